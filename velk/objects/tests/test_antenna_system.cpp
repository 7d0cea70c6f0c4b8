// The antenna system object over IDBs in memory: no object without antennas, its name by station
// family, the antennas or the radio group that carries its first antenna, and its macro map.
#include "chain_station.h"

#include "velk/objects/station/antenna_system.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>
#include <string>

namespace
{

using objects_test::CableTest;

class AntennaSystemTest : public CableTest
{
protected:
    // The antennas' system letters in their parameter lists.
    static std::map<std::pair<int, int>, idb_builder::ParameterValues>
    InSystem(const std::vector<std::pair<int, char>>& antennas)
    {
        std::map<std::pair<int, int>, idb_builder::ParameterValues> lists;
        for (const auto& [instance, letter] : antennas)
            lists[{47, instance}] = {{"RX0001", {BYTE(letter)}}};
        return lists;
    }
    std::string NameOf(CBaseObject* object)
    {
        CString name;
        if (object != nullptr)
            object->GetName(name);
        return name.GetString();
    }
    static std::string From(const CString& text, const char* mark)
    {
        const std::string all = text.GetString();
        const size_t at = all.find(mark);
        return at == std::string::npos ? "(no " + std::string(mark) + ")" : all.substr(at);
    }
};

TEST_F(AntennaSystemTest, AntennasOfTheOlderFamily)
{
    HoldChain(9, {{47, 0}, {47, 1}, {47, 2}}, {}, {}, {}, {}, InSystem({{0, 'A'}, {1, 'C'}, {2, 'A'}}));
    ASSERT_EQ(CAntennaSystemObj::Create(1), nullptr);
    std::unique_ptr<CAntennaSystemObj> system(CAntennaSystemObj::Create(0));
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(NameOf(system.get()), "ANTENNA SYSTEM-A");
    EXPECT_FALSE(system->HasTX_Antennas());
    const std::string first = NameOf(manager->GetAntennaObj(0));
    const std::string last = NameOf(manager->GetAntennaObj(2));
    CString info;
    system->GetInfo(info);
    EXPECT_EQ(From(info, "Antennas"),
              "Antennas in the antenna System:\r\n  " + first + "\r\n  " + last + "\r\n");
    CMapStringToString macro;
    system->GetMacroInfo(macro);
    CString id, start, end;
    EXPECT_TRUE(macro.Lookup("Antenna System ID", id));
    EXPECT_TRUE(macro.Lookup("Antenna Logical ID Start", start));
    EXPECT_TRUE(macro.Lookup("Antenna Logical ID End", end));
    EXPECT_EQ(std::string(id.GetString()) + "|" + start.GetString() + "|" + end.GetString(),
              "A|" + first + "|" + last);
    EXPECT_EQ(NewErrors().find("*** ERROR MESSAGE ***"), std::string::npos);
}

// On the newer family the system is a sector; of two radio groups that carry its first antenna the
// later one is named.
TEST_F(AntennaSystemTest, TheLaterRadioGroupOfTheFirstAntenna)
{
    HoldRadios({{158, 0}, {158, 1}, {47, 0}, {47, 1}}, InSystem({{0, 'A'}, {1, 'A'}}));
    REG_ConfigurationType reg;
    reg.noOfGroups = 2;
    for (BYTE g = 0; g < 2; ++g)
    {
        reg.groups[g].noOfUnits = 1;
        reg.groups[g].units[0] = FuncId{FuncType(151), g};
    }
    ASSERT_EQ(app->SetKolm_REG_Configuration(reg), srOK);
    manager->DeleteObjects();
    manager->CreateObjects();
    ASSERT_NE(manager->GetREG_Obj(0), nullptr);
    ASSERT_NE(manager->GetREG_Obj(1), nullptr);
    ASSERT_NE(NameOf(manager->GetREG_Obj(0)), NameOf(manager->GetREG_Obj(1)));
    manager->GetREG_Obj(0)->AddFuncId(FuncType(47), 0);
    manager->GetREG_Obj(1)->AddFuncId(FuncType(47), 0);
    std::unique_ptr<CAntennaSystemObj> system(CAntennaSystemObj::Create(0));
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(NameOf(system.get()), "ANTENNA SECTOR-0");
    CString info;
    system->GetInfo(info);
    EXPECT_EQ(From(info, "VAV in"),
              "VAV in the antenna System:\r\n  " + NameOf(manager->GetREG_Obj(1)) + "\r\n");
    EXPECT_EQ(NewErrors().find("*** ERROR MESSAGE ***"), std::string::npos);
}

} // namespace
