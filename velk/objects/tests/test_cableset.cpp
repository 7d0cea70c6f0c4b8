// The cable set on the real kolm: the cables that name the set, by their logical ids, in the IDB's
// order, in the information text and the macro map; no position of its own.
#include "chain_station.h"

#include "velk/objects/units/unit_classes.h"

#include "test_support/golden.h"

#include <string>

namespace
{

using objects_test::CableTest;

class CablesetTest : public CableTest
{
protected:
    // Set 2 holds three cables, set 1 one, set 3 none.
    void HoldSets()
    {
        HoldChain(
            9, {{17, 1}, {17, 2}, {17, 3}, {55, 0}, {55, 1}, {23, 0}, {22, 0}}, {}, {},
            {{{55, 0}, "W-ONE", 0}, {{23, 0}, "W-TWO", 0}, {{22, 0}, "W-THREE", 0}, {{55, 1}, "W-FOUR", 0}},
            {{{55, 0}, 2}, {{23, 0}, 2}, {{22, 0}, 2}, {{55, 1}, 1}});
    }
    CCablesetObj& Set(int instance)
    {
        auto* set = dynamic_cast<CCablesetObj*>(manager->GetRU_Obj(FuncType(17), instance));
        if (set == nullptr)
        {
            ADD_FAILURE() << "no cable set " << instance;
            static CCablesetObj none(0);
            return none;
        }
        return *set;
    }
    // The information text from the cable list on, and the key.
    std::string Listed(int instance, std::string* key = nullptr)
    {
        CString info;
        Set(instance).GetInfo(info);
        const std::string text = info.GetString();
        CMapStringToString macro;
        Set(instance).GetMacroInfo(macro);
        CString value("(none)");
        macro.Lookup("Cables in set", value);
        if (key != nullptr)
            *key = value.GetString();
        const size_t at = text.find("Cables in set: ");
        return at == std::string::npos ? text : text.substr(at);
    }
};

TEST_F(CablesetTest, ListsTheCablesOfItsOwnSet)
{
    HoldSets();
    std::string key;
    // The builder numbers the cables of the IDB in the order of the request: 55:0, 23:0, 22:0.
    const std::string a = LogicalId(55, 0), b = LogicalId(23, 0), c = LogicalId(22, 0);
    ASSERT_NE(a, b);
    ASSERT_NE(b, c);
    EXPECT_EQ(Listed(2, &key), "Cables in set: \r\n" + a + "\r\n" + b + "\r\n" + c + "\r\n");
    EXPECT_EQ(key, a + "," + b + "," + c);
    EXPECT_EQ(Listed(1, &key), "Cables in set: \r\n" + LogicalId(55, 1) + "\r\n");
    EXPECT_EQ(key, LogicalId(55, 1));
    EXPECT_EQ(Listed(3, &key), "Cables in set: \r\n");
    EXPECT_EQ(key, "");
    CString position("unchanged");
    Set(2).GetPositionInfo(position);
    EXPECT_EQ(position, "unchanged");
    ExpectNoErrors();
}

// The whole information text, byte for byte.
TEST_F(CablesetTest, InformationTextGolden)
{
    HoldSets();
    CString info;
    Set(2).GetInfo(info);
    EXPECT_GOLDEN(std::string(info.GetString()), "cableset_info.txt");
    ExpectNoErrors();
}

} // namespace
