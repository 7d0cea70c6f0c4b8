// The names the configuration object gives units and ports, the main unit's port tables and the
// units expected by default.
#include "config_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace objects_test;

namespace
{

bool In(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

} // namespace

// Restates the naming rules as two lookup chains and compares them with the static call by type
// and with the call on an object of that type.
TEST(ConfigNaming, MainUnitAndTransceiverNamesForEveryCabinetType)
{
    InitGeneral();
    for (int type = 1; type <= 64; ++type)
    {
        // The first match wins and the last entry is the fallback: type 35 gives MU and RRU, type
        // 20 gives DXU and dTRU, and type 64 gives DUG but TRU, as no transceiver list holds it.
        const char* dx = type >= 48               ? "DUG"
                         : In(type, {5, 6, 7})    ? "DXB"
                         : In(type, {12, 15, 16}) ? "IXU"
                         : In(type, {34, 35, 47}) ? "MU"
                         : type == 41             ? "BSU"
                                                  : "DXU";
        const char* trx = In(type, {9, 10, 11, 13, 14, 17, 18, 19, 20, 36, 37, 39, 40}) ? "dTRU"
                          : In(type, {12, 15, 16, 34, 35, 47})                          ? "RRU"
                          : In(type, {32, 33, 38, 42, 43, 44, 45, 46})                  ? "DRU"
                          : type == 41                                                  ? "BSU"
                          : In(type, {48, 52, 53, 56, 59, 61})                          ? "RUS"
                          : In(type, {50, 54, 55, 58, 60, 62})                          ? "RUG"
                          : In(type, {51, 57, 63})                                      ? "Tesk"
                                                                                        : "TRU";
        EXPECT_STREQ(CConfigObj::GetDX_Name(CabinetType(type)).GetString(), dx) << type;
        EXPECT_STREQ(CConfigObj::GetTRX_Name(CabinetType(type)).GetString(), trx) << type;
        // -1 is the object's own type.
        CConfigObj own{CabinetType(type)};
        // Passing -1 must lead to the same name as passing the type itself, so both forms are held
        // against one expected value.
        EXPECT_STREQ(own.GetDX_Name(-1).GetString(), dx) << type;
        EXPECT_STREQ(own.GetTRX_Name(-1).GetString(), trx) << type;
    }
}

// Runs both port tables over every type from 0 to 40, which takes in unknown types at either end,
// and checks every cell of the buffers.
TEST(ConfigNaming, PortTablesForEveryDbbType)
{
    using Rows4 = std::vector<std::vector<int>>;
    // Expected port numbers by row. Rows may be shorter than the four cells of the buffer, the
    // rest being zero; an empty result means the type is unknown to this table.
    auto ports = [](int dbb) -> Rows4
    {
        if (In(dbb, {1, 6, 17, 27}))
            return {{206, 209}, {207, 210}, {208, 211}};
        if (In(dbb, {2, 7, 16, 26}))
            return {{206}, {207}, {208}, {209}, {210}, {211}};
        if (In(dbb, {3, 18, 28}))
            return {{206, 207, 208}, {209, 210, 211}};
        if (In(dbb, {4, 19, 29}))
            return {{206, 207, 208, 209}, {210, 211}};
        if (dbb == 30)
            return {{206, 208}, {207, 209}};
        return {};
    };
    // Cascade rows are written out to all six cells, zeros included, so the comparison below needs
    // no check on the column.
    auto cascades = [](int dbb) -> Rows4
    {
        if (In(dbb, {9, 20, 31}))
            return {{206, 207, 207, 207, 207, 207}};
        if (In(dbb, {10, 21, 32}))
            return {{206, 207, 207, 0, 0, 0}, {0, 0, 0, 207, 207, 207}};
        if (In(dbb, {11, 22, 33}))
            return {{206, 207, 0, 0, 0, 0}, {0, 0, 207, 207, 0, 0}, {0, 0, 0, 0, 208, 207}};
        if (dbb == 12)
            return {{206, 0, 0, 207, 0, 0}, {0, 207, 0, 0, 207, 0}, {0, 0, 208, 0, 0, 207}};
        return {};
    };
    for (int dbb = 0; dbb <= 40; ++dbb)
    {
        BYTE rows[6][4];
        // The fill value differs from zero and from every port number, which makes an untouched
        // cell distinguishable from one cleared on purpose. A known type therefore has to write
        // all 24 cells.
        std::memset(rows, 0x5A, sizeof rows);
        CConfigObj::GetPortConfig(dbb, rows);
        const Rows4 want = ports(dbb);
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 4; ++c)
            {
                // An unknown type leaves the buffer as it was.
                int expected = want.empty() ? 0x5A : 0;
                // Guards the shorter rows. For type 3, row 0 expects 206, 207, 208 and 0, and rows
                // 2 to 5 expect zeros.
                if (r < int(want.size()) && c < int(want[r].size()))
                    expected = want[r][c];
                EXPECT_EQ(rows[r][c], expected) << "DBB " << dbb << " row " << r << " cell " << c;
            }
        // The two tables know different types: type 9 fills this buffer but leaves the previous
        // one untouched, and type 1 does the opposite.
        BYTE cascade[6][6];
        std::memset(cascade, 0x5A, sizeof cascade);
        CConfigObj::GetPortCascConfig(dbb, cascade);
        const Rows4 wantCascade = cascades(dbb);
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 6; ++c)
            {
                int expected = wantCascade.empty() ? 0x5A : 0;
                if (r < int(wantCascade.size()))
                    expected = wantCascade[r][c];
                EXPECT_EQ(cascade[r][c], expected) << "DBB " << dbb << " cascade row " << r << " cell " << c;
            }
    }
}

// Fixed cases come first, by unit type, instance and SCU count; the fans follow, whose state
// depends on settings held in the IDB.
TEST_F(ConfigObjTest, DefaultObjectStatesByFuncTypeAndNumberOfSCUs)
{
    HoldModel(48);
    CConfigObj* const config = Config();
    ASSERT_NE(config, nullptr);
    struct Case
    {
        int funcType;
        int instance;
        int scus;
        int state;
    };
    // For type 142 the instance is measured against the SCU count: with 2, instance 1 gives 3 and
    // instance 2 gives 2. A count of 0 still gives 3 for instance 0, whereas -1 gives 2.
    const Case cases[] = {
        {5, 0, 0, 3},   {5, 1, 0, 3},   {5, 2, 0, 2},   {12, 8, 0, 2},  {102, 4, 0, 3},  {145, 9, 0, 3},
        {142, 0, 0, 3}, {142, 1, 0, 2}, {142, 1, 2, 3}, {142, 2, 2, 2}, {142, 0, -1, 2}, {144, 0, 0, 3},
        {144, 1, 0, 2}, {6, 0, 0, 2},   {13, 0, 0, 2},  {1, 0, 0, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(config->GetDefaultObjectState(FuncId{FuncType(c.funcType), BYTE(c.instance)}, c.scus),
                  c.state)
            << c.funcType << " " << c.instance << " " << c.scus;
    // The fans follow the fan groups of the model, its climate profile and the regulation system
    // the IDB holds.
    BYTE profile = 9;
    CString identifier;
    // The profile is read back from the IDB so that the expected fan list below is worked out from
    // the same input as the object's answer.
    ASSERT_EQ(app->GetCabinetParameters_26_0(BYTE(0), profile, identifier, CString()), srOK);
    for (const int regulation : {0, 1, 2})
    {
        // Has to precede the queries, since the object takes the regulation system from the IDB
        // and not from an argument.
        ASSERT_EQ(app->SetKolm_ClimateRegulationSystem(BYTE(regulation)), srOK);
        FuncStateType fans[8] = {};
        GetFanGroupList(fans, CabinetType(48), ClimateProfile(profile),
                        Kolm_ClimateRegulationSystem(regulation));
        // The index in the fan list is the instance of type 12. Instance 8, one past this list, is
        // covered in the table above and gives 2.
        for (int fan = 0; fan < 8; ++fan)
            EXPECT_EQ(config->GetDefaultObjectState(FuncId{FuncType(12), BYTE(fan)}, 0), int(fans[fan]))
                << fan << " " << regulation;
    }
    EXPECT_EQ(NewErrors(), "");
}

// Four radios with different names and two groups show which names are kept, how the family is
// derived and how a radio is found through its group.
TEST_F(ConfigObjTest, RadioNamesFamiliesAndGroups)
{
    HoldModel(48,
              {{151, 0, 'E'},
               {151, 1, 'E'},
               {151, 2, 'E'},
               {151, 3, 'E'},
               {158, 0, 'E'},
               {153, 0, 'E'},
               {153, 1, 'E'},
               {153, 2, 'E'},
               {153, 3, 'E'}},
              oms_kolm_struct_rev_35_0);
    Name(0, 0, "DUG", 4);
    RelateMCTRs({0, 1, 2, 3});
    Name(151, 0, "RRU Liba");
    Name(151, 1, "Ovra 11");
    Name(151, 2, "Tesk 01");
    Name(151, 3, "RUS ka");
    REG_ConfigurationType reg;
    reg.noOfGroups = 2;
    // Group 0 starts with a unit that is not a radio, so the searches below must go by type and
    // not by place. Group 1 holds no radio at all.
    reg.groups[0].noOfUnits = 3;
    reg.groups[0].units[0] = FuncId{FuncType(47), 0};
    reg.groups[0].units[1] = FuncId{FuncType(151), 1};
    reg.groups[0].units[2] = FuncId{FuncType(151), 3};
    reg.groups[1].noOfUnits = 1;
    reg.groups[1].units[0] = FuncId{FuncType(47), 1};
    ASSERT_EQ(app->SetKolm_REG_Configuration(reg), srOK);
    // Names, relations and groups are all in the IDB before the objects are created; the queries
    // below run on the finished objects.
    manager->CreateObjects();
    CConfigObj* const config = Config();
    ASSERT_NE(config, nullptr);
    ASSERT_EQ(manager->GetNoOfRU(FuncType(151)), 4);
    struct Case
    {
        int instance;
        const char* name;
        const char* family;
    };
    // Only the radio families keep their names; an instance beyond the objects is " ".
    const Case cases[] = {{0, "RRU Liba", "RRU"}, {1, "Ovra 11", "Ovra"}, {2, " ", " "},
                          {3, "RUS ka", "RUS"},   {4, " ", " "},          {-1, " ", " "}};
    for (const Case& c : cases)
    {
        CString name;
        config->GetRE_Name(name, c.instance);
        EXPECT_STREQ(name.GetString(), c.name) << c.instance;
        // The family is the first word of a kept name, "RUS ka" giving "RUS"; where the name is a
        // blank, so is the family.
        EXPECT_STREQ(config->GetRU_TypeName(c.instance).GetString(), c.family) << c.instance;
    }
    EXPECT_EQ(config->GetREGIndex(3), 0);
    // Radio 0 exists but is in neither group, and that gives -1 just like a failed search.
    EXPECT_EQ(config->GetREGIndex(0), -1);
    EXPECT_EQ(config->GetFirstREinREG(0), 1);
    // The pair works both ways: from radio 1 the other is 3, from radio 3 it is 1.
    EXPECT_EQ(config->GetOtherREinREG(0, 1), 3);
    EXPECT_EQ(config->GetOtherREinREG(0, 3), 1);
    EXPECT_EQ(config->GetFirstREinREG(1), -1);
    // Index 2 is one past the last group and -1 lies before the first; both are answered with -1
    // instead of being used as an index.
    EXPECT_EQ(config->GetOtherREinREG(2, 1), -1);
    EXPECT_EQ(config->GetOtherREinREG(-1, 1), -1);
    // A group takes the name of its first radio, here instance 1. Without a radio the name is
    // empty, not the single blank that GetRE_Name gives.
    EXPECT_STREQ(config->GetREG_Name(0).GetString(), "Ovra 11");
    EXPECT_STREQ(config->GetREG_Name(1).GetString(), "");
    EXPECT_EQ(NewErrors(), "");
}

// No group configuration is set here, and the stored name "Ovra 21" is replaced by "Tesk 01". In
// the grouped test above, "Ovra 11" keeps its own name.
TEST_F(ConfigObjTest, AnIntegratedAntennaRadioWithoutGroupsIsNamedAsTheFirstRemoteModel)
{
    // The outcome must not depend on the structure revision, so an earlier and a later one are
    // tried.
    for (const auto rev : {oms_kolm_struct_rev_34_0, oms_kolm_struct_rev_55_0})
    {
        HoldModel(48, {{151, 0, 'E'}, {153, 0, 'E'}}, rev);
        Name(0, 0, "DUG", 4);
        RelateMCTRs({0});
        Name(151, 0, "Ovra 21");
        manager->CreateObjects();
        CString name;
        Config()->GetRE_Name(name, 0);
        EXPECT_STREQ(name.GetString(), "Tesk 01") << rev;
        // Clears the objects of this revision before the next round holds its own model.
        manager->DeleteObjects();
    }
}

TEST_F(ConfigObjTest, TheTransceiverHoldingAUnit)
{
    // The radios stand for the transceivers when there are any.
    HoldModel(48, {{151, 0, 'E'}, {151, 1, 'E'}, {153, 0, 'E'}, {153, 1, 'E'}});
    Name(0, 0, "DUG", 4);
    RelateMCTRs({0, 1});
    manager->CreateObjects();
    CConfigObj* const config = Config();
    // Radio 1 answers for transceiver 1, and so does the type 153 unit with the same instance.
    EXPECT_EQ(config->GetTRU_Instance(FuncType(151), 1), 1);
    EXPECT_EQ(config->GetTRU_Instance(FuncType(151), 0), 0);
    EXPECT_EQ(config->GetTRU_Instance(FuncType(153), 1), 1);
    // An instance that was not held and a unit type that belongs to no transceiver both give -1.
    EXPECT_EQ(config->GetTRU_Instance(FuncType(151), 5), -1);
    EXPECT_EQ(config->GetTRU_Instance(FuncType(5), 0), -1);
}

// One call takes both lists, and afterwards unit 0 must count as expected and unit 1 as not
// expected.
TEST_F(ConfigObjTest, UpdateObjectStateMarksTheObjectsOfBothLists)
{
    HoldModel(48, {{5, 0, 'P'}, {5, 1, 'E'}});
    manager->CreateObjects();
    CConfigObj* const config = Config();
    CArray<FuncId, FuncId> expected, notExpected;
    expected.Add(FuncId{FuncType(5), 0});
    expected.Add(FuncId{FuncType(5), 7}); // no object: passed over
    notExpected.Add(FuncId{FuncType(5), 1});
    config->UpdateObjectState(expected, notExpected);
    EXPECT_TRUE(manager->GetRU_Obj(FuncType(5), 0)->IsExpected());
    EXPECT_FALSE(manager->GetRU_Obj(FuncType(5), 1)->IsExpected());
    // Also confirms that the missing instance 7 was skipped without an error being reported.
    EXPECT_EQ(NewErrors(), "");
}
