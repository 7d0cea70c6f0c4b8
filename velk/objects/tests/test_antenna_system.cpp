// The antenna system object over IDBs in memory: no object without antennas, its name by station
// family, the antennas or the radio group that carries its first antenna, and its macro map.
#include "chain_station.h"
#include "current_config_station.h"

#include "velk/objects/station/antenna_system.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>
#include <string>

namespace
{

using objects_test::CableTest;
using Bytes = idb_builder::Bytes;

struct Sectors : objects_test::CurrentConfigStationTest
{
    using CurrentConfigStationTest::Code;
    using CurrentConfigStationTest::WriteSectors;
};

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
    // The text from the mark to the supervision block.
    static std::string From(const CString& text, const char* mark)
    {
        const std::string all = text.GetString();
        const size_t at = all.find(mark);
        if (at == std::string::npos)
            return "(no " + std::string(mark) + ")";
        return all.substr(at, all.find("\r\nAntenna Supervision", at) - at);
    }
    static std::string Supervision(CAntennaSystemObj& system)
    {
        CString info;
        system.GetInfo(info);
        const std::string all = info.GetString();
        const size_t at = all.find("\r\nAntenna Supervision");
        return at == std::string::npos ? "(no supervision)" : all.substr(at);
    }
    static Bytes Stored(int antenna, const char* id)
    {
        BYTE packed[4] = {};
        CApp::GetParameterID(id, packed);
        CByteArray value;
        Kolm_GetParameter(FuncType(47), BYTE(antenna), packed, value);
        return Bytes(value.GetData(), value.GetData() + value.GetSize());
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

// The supervision block: only from 169 on and where a sector's RX diversity asks for supervision; the
// record written for the system is read back at its first antenna's position.
TEST_F(AntennaSystemTest, SupervisionBlock)
{
    const auto hold = [this](OMS_kolm_struct_rev_type rev, const char* code)
    {
        chainRev = rev;
        HoldChain(9, {{47, 0}, {47, 1}}, {}, {}, {}, {}, InSystem({{0, 'A'}, {1, 'A'}}));
        int codes[3][4] = {};
        for (auto& sector : codes)
            for (int& slot : sector)
                slot = Sectors::Code("N8h_2.2/1");
        codes[2][3] = Sectors::Code(code);
        Sectors::WriteSectors(codes);
        NewErrors();
        ClearErrorStatus();
        return std::unique_ptr<CAntennaSystemObj>(CAntennaSystemObj::Create(0));
    };
    std::unique_ptr<CAntennaSystemObj> system = hold(oms_kolm_struct_rev_55_0, "A18_2.2");
    ASSERT_NE(system, nullptr);
    ASSERT_EQ(system->SetAntennaSupervisionInfo(255, 35, 3, 12), srOK);
    EXPECT_EQ(Supervision(*system),
              "\r\nAntenna Supervision parameters\r\nClass 1 Alarm: Off\r\nClass 2 Alarm: "
              "3.5 (dB)\r\nSupervision Window Time: 15 minutes\r\nMinimum Number of "
              "Samples: 12\r\n");
    Kolm_AntennaSupervisionEntry record;
    EXPECT_EQ(system->GetAntennaSupervisionInfo(&record), &record);
    EXPECT_EQ(record.pathImbalanceClass2, 35u);
    EXPECT_EQ(NewErrors().find("*** ERROR MESSAGE ***"), std::string::npos);
    system.reset();
    manager->DeleteObjects();

    // No sector with RX diversity, or an IDB before 169: no block.
    for (const auto& [rev, code] :
         {std::pair{oms_kolm_struct_rev_55_0, "N8h_2.2/1"}, std::pair{oms_kolm_struct_rev_23_0, "A18_2.2"}})
    {
        SCOPED_TRACE(code);
        system = hold(rev, code);
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(Supervision(*system), "(no supervision)");
        system.reset();
        manager->DeleteObjects();
    }
}

// The VSWR values come from the first TX antenna; the limits go to each TX antenna in turn, and the
// first refusal stops the walk. A system without TX antennas answers supervision 2 and classes 0.
TEST_F(AntennaSystemTest, VSWR_LimitsOverTheTX_Antennas)
{
    const idb_builder::ParameterValues vswr = {
        {"RX0001", {BYTE('A')}}, {"RX0003", {0}}, {"RX0004", {0, 0, 0, 2}}, {"RX0005", {0, 0, 0, 3}}};
    HoldChain(9, {{1, 0}, {47, 0}, {47, 1}, {47, 2}, {47, 3}}, {{1, 0, 1, {{47, 0}, {47, 1}, {47, 2}}}}, {},
              {}, {},
              {{{47, 0}, vswr},
               {{47, 1}, {{"RX0001", {BYTE('A')}}}},
               {{47, 2}, vswr},
               {{47, 3}, {{"RX0001", {BYTE('B')}}}}});
    std::unique_ptr<CAntennaSystemObj> system(CAntennaSystemObj::Create(0));
    ASSERT_NE(system, nullptr);
    ASSERT_TRUE(system->HasTX_Antennas());
    EXPECT_EQ(system->GetVSWR_Class1(), 2);
    EXPECT_EQ(system->GetVSWR_Class2(), 3);
    EXPECT_EQ(system->GetVSWR_Supervision(), 0);
    WatchBoxes(4);
    const ServiceResult refused = system->SetVSWR_Limits(1, 4, 6);
    EXPECT_NE(refused, srOK);
    EXPECT_EQ(Stored(0, "RX0004"), (Bytes{0, 0, 0, 4}));
    EXPECT_EQ(Stored(0, "RX0003"), (Bytes{1}));
    EXPECT_EQ(Stored(2, "RX0004"), (Bytes{0, 0, 0, 2}));
    NewErrors();
    ClearErrorStatus();

    std::unique_ptr<CAntennaSystemObj> receiving(CAntennaSystemObj::Create(1));
    ASSERT_NE(receiving, nullptr);
    EXPECT_FALSE(receiving->HasTX_Antennas());
    EXPECT_EQ(receiving->GetVSWR_Supervision(), 2);
    EXPECT_EQ(receiving->GetVSWR_Class1(), 0);
    EXPECT_EQ(receiving->GetVSWR_Class2(), 0);
    EXPECT_EQ(receiving->SetVSWR_Limits(1, 4, 6), srOK);
}

} // namespace
