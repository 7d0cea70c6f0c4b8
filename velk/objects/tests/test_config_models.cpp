// The cabinet models' configuration objects and the RBB names of older configurations.
#include "config_fixture.h"

#include "velk/objects/config/idb_utils_operations.h"
#include "velk/objects/config/kolm_doka_config_obj.h"
#include "velk/objects/config/kolm_gilu_config_obj.h"

#include <gtest/gtest.h>

#include <string>

using namespace objects_test;

// Each old name goes through ConvertRBB together with an operating mode, and the result must match
// to the letter. The mode decides for names such as RBB 12 2A, which stays under "Single" and
// becomes RBB 12 1A otherwise.
TEST(ConfigModels, ConvertRBB)
{
    struct Case
    {
        const char* name;
        // Compared with case: "Dual" and "single" both turn RBB 12 2A into RBB 12 1A, while
        // "Single" leaves it alone.
        const char* mode;
        const char* converted;
    };
    const Case cases[] = {
        {"RBB 11 1B", "Single", "RBB 11 1A"},
        {"RBB 12 1B", "", "RBB 12 1A"},
        {"RBB 12 2A", "Dual", "RBB 12 1A"},
        {"RBB 12 2A", "Single", "RBB 12 2A"},
        {"RBB 22 2C", "", "RBB 22 1B"},
        {"RBB 22 2C", "Single", "RBB 22 2C"},
        {"RBB 22 4B", "Single", "RBB 22 2B"},
        {"RBB 22 2G", "", "RBB 22 2B"},
        {"RBB 24 2C", "", "RBB 24 2A"},
        {"RBB 42 4A", "Single", "RBB 42 2D"},
        // Exact and case-sensitive: anything else stays.
        {"rbb 11 1B", "", "rbb 11 1B"},
        {"RBB 11 1B ", "", "RBB 11 1B "},
        {"RBB 12 2A", "single", "RBB 12 1A"},
        {"RBB 11 1A", "", "RBB 11 1A"},
    };
    for (const Case& c : cases)
    {
        // ConvertRBB rewrites its argument in place, so every case works on its own copy and
        // c.name stays intact for the failure message.
        CString name = c.name;
        CIDBUtils_Operations::ConvertRBB(name, c.mode);
        EXPECT_STREQ(name.GetString(), c.converted) << c.name << " / " << c.mode;
    }
}

// Checks that position, instance and cabinet sub-type agree in both directions for the Gilu model,
// then contrasts this with the answers of the base object.
TEST(ConfigModels, GiluPositionsCapacitiesAndSubTypes)
{
    CKolm_Gilu_ConfigObj gilu{CabinetType(20)};
    struct Capacity
    {
        int funcType;
        int capacity;
    };
    // The model answers 0 for types 5 and 151, which differs from the -1 the base object gives at
    // the end of this test.
    for (const Capacity c : {Capacity{0, 1}, {4, 1}, {107, 1}, {118, 1}, {1, 12}, {123, 2}, {5, 0}, {151, 0}})
        EXPECT_EQ(gilu.GetRU_Capacity(FuncType(c.funcType)), c.capacity) << c.funcType;

    // Instance by shelf 3, 6, 9, the second unit of a shelf at 10; the code is shelf + 256 * slot.
    const int codes[] = {3, 2563, 6, 2566, 9, 2569};
    // Instance 3 shows the round trip: shelf 6 and slot 10 give 6 + 256 * 10 = 2566, the position
    // leads back to instance 3, and the general types 20 and 26 become 23 and 29.
    for (int instance = 0; instance < 6; ++instance)
    {
        Position position;
        gilu.GetRU_Position(0, instance, position);
        EXPECT_EQ(position.cabinet, 0);
        EXPECT_EQ(position.rackPosition, 6);
        EXPECT_EQ(position.shelf + 256 * position.slot, codes[instance]) << instance;
        EXPECT_EQ(gilu.GetRU_InstanceByPosition(0, position), instance);
        EXPECT_EQ(int(gilu.TranslateCabinetType(CabinetType(20), position)), 20 + instance);
        EXPECT_EQ(int(gilu.TranslateCabinetType(CabinetType(26), position)), 26 + instance);
        // Type 32 lies just past the second range of sub-types, so a valid position must not shift
        // it.
        EXPECT_EQ(int(gilu.TranslateCabinetType(CabinetType(32), position)), 32);
        // The same position asked for in cabinet 1 finds no instance, because the cabinet number
        // takes part in the lookup.
        EXPECT_EQ(gilu.GetRU_InstanceByPosition(1, position), -1);
    }
    // The two ways to miss: instance 6 is one past the last in cabinet 0, and cabinet 1 has no
    // position even for instance 0.
    for (const auto& [cabinet, instance] : {std::pair{0, 6}, {1, 0}})
    {
        Position position;
        gilu.GetRU_Position(BYTE(cabinet), instance, position);
        // 45 is the character code of '-', the mark also used for shelf and slot. A bad instance
        // in cabinet 0 still keeps its cabinet and rack position.
        EXPECT_EQ(position.cabinet, cabinet == 0 ? 0 : 45);
        EXPECT_EQ(position.rackPosition, cabinet == 0 ? 6 : 9);
        EXPECT_EQ(position.shelf, '-');
        EXPECT_EQ(position.slot, '-');
        EXPECT_EQ(gilu.GetRU_InstanceByPosition(0, position), -1);
        // A position that yields no instance leaves the general type as it is, so the -1 of the
        // lookup is not added to 20.
        EXPECT_EQ(int(gilu.TranslateCabinetType(CabinetType(20), position)), 20);
    }
    // Shelf 4 falls between the shelves 3 and 6; the lookup has to match exactly and not round to
    // a neighbour.
    Position between;
    between.shelf = 4;
    between.slot = 0;
    EXPECT_EQ(gilu.GetRU_InstanceByPosition(0, between), -1);
    // Without a position the translation runs the other way, from sub-type to general type: 23
    // gives 20 and 31 gives 26. The range starts and ends outside 20 to 31 to show that neighbours
    // such as 19 and 32 stay.
    for (int type = 18; type <= 34; ++type)
    {
        const int general = type >= 20 && type <= 25 ? 20 : type >= 26 && type <= 31 ? 26 : type;
        EXPECT_EQ(int(gilu.TranslateCabinetType(CabinetType(type))), general) << type;
    }
    // The base model knows neither.
    CConfigObj base{CabinetType(20)};
    Position unset;
    base.GetRU_Position(0, 0, unset);
    // The cabinet still reads 255 after the base call, so a caller can tell that no position was
    // given.
    EXPECT_EQ(unset.cabinet, 255);
    EXPECT_EQ(base.GetRU_Capacity(FuncType(1)), -1);
    EXPECT_EQ(base.GetRU_InstanceByPosition(0, unset), -1);
    EXPECT_EQ(int(base.TranslateCabinetType(CabinetType(23))), 23);
}

namespace
{

// Flattens alarm rows into one string so that a whole table is compared at once, order included.
// Every row ends in "; ", hence the trailing blank in the expected strings.
std::string Rows(const std::vector<CKolm_Gilu_ConfigObj::AlarmRow>& rows)
{
    std::string text;
    for (const auto& row : rows)
    {
        text += std::to_string(row.inlet) + " {";
        for (int v = 0; v < 4; ++v)
            text += std::to_string(row.values[v]) + (v == 3 ? "" : ",");
        text += "}";
        // The text is a pointer and may be null; a row without one ends right after the closing
        // brace.
        if (row.text)
            text += std::string(" ") + row.text->GetString();
        text += "; ";
    }
    return text;
}

// The inlet numbers of the IDB's external alarms, then of its ARAE faults.
std::string Inlets(CApp* app)
{
    ExternalAlarmList alarms;
    ARAE_FaultList faults;
    // EXPECT rather than ASSERT, since the fatal form of GoogleTest cannot be used in a function
    // that returns a value.
    EXPECT_EQ(app->GetExtal(alarms), srOK);
    EXPECT_EQ(app->GetARAE_Faults(faults), srOK);
    std::string inlets;
    for (INT_PTR n = 0; n < alarms.GetSize(); ++n)
    {
        inlets += std::to_string(alarms[n]->inletNo) + " ";
        // The list hands out raw pointers that are released here. The text is a separate
        // allocation and has to go before the alarm that points to it.
        delete alarms[n]->text;
        delete alarms[n];
    }
    // The slash keeps the two lists apart: external inlet 9 with fault inlets 7 and 8 reads "9 / 7
    // 8 ".
    inlets += "/ ";
    for (INT_PTR n = 0; n < faults.GetSize(); ++n)
    {
        inlets += std::to_string(faults[n]->inletNo) + " ";
        delete faults[n];
    }
    return inlets;
}

} // namespace

// Rows for inlets 7, 8 and 9 appear in every case. With ALNAs three more follow, and the instance
// picks their numbers: 10, 11 and 12 for instance 2, but 13, 14 and 15 for instance 3.
TEST(ConfigModels, GiluAlarmRowsByAlnasAndMainUnitSide)
{
    struct Case
    {
        bool alna;
        int instance;
        const char* external;
        const char* faults;
    };
    const Case cases[] = {
        {false, 0, "9 {0,2,0,0} MCPA-FAN; ", "7 {3,2,0,1}; 8 {3,2,1,1}; "},
        {false, 1, "9 {0,2,0,0} MCPA-FAN; ", "7 {3,2,0,1}; 8 {3,2,1,1}; "},
        {true, 2, "9 {0,2,0,0} MCPA-FAN; 10 {1,2,0,0} TMA-CM; ",
         "7 {3,2,0,1}; 8 {3,2,1,1}; 11 {0,2,0,0}; 12 {0,2,1,0}; "},
        {true, 3, "9 {0,2,0,0} MCPA-FAN; 13 {1,2,0,0} TMA-CM; ",
         "7 {3,2,0,1}; 8 {3,2,1,1}; 14 {0,2,0,0}; 15 {0,2,1,0}; "},
    };
    // One object serves all cases, so InitAlarms has to replace the rows of the call before; if it
    // appended, the second case would already fail.
    CKolm_Gilu_ConfigObj gilu{CabinetType(20)};
    for (const Case& c : cases)
    {
        gilu.InitAlarms(c.alna, c.instance);
        EXPECT_EQ(Rows(gilu.ExternalAlarms()), c.external) << c.alna << c.instance;
        EXPECT_EQ(Rows(gilu.FaultAlarms()), c.faults) << c.alna << c.instance;
    }
}

TEST_F(ConfigObjTest, TheFacadeTranslatesSubTypesThroughTheModelObjects)
{
    // The object manager installed the maker.
    EXPECT_EQ(int(app->TranslateCabinetType(CabinetType(23))), 20);
    EXPECT_EQ(int(app->TranslateCabinetType(CabinetType(31))), 26);
    EXPECT_EQ(int(app->TranslateCabinetType(CabinetType(32))), 32);
    // Shelf 6 and slot 10 belong to instance 3, so 26 becomes 29. Type 12 below has no sub-types
    // and ignores the same position.
    EXPECT_EQ(int(app->TranslateCabinetType(CabinetType(26), BYTE(6), BYTE(10))), 29);
    EXPECT_EQ(int(app->TranslateCabinetType(CabinetType(12), BYTE(6), BYTE(10))), 12);
    EXPECT_EQ(NewErrors(), "");
}

// The IDB object's post-creation of a Gilu IDB: a created one gets the model's delays and alarm
// inlets after the steps; an opened or a read one keeps the values it came with, unchanged. The
// model's own form writes them whatever the IDB.
TEST_F(ConfigObjTest, GiluSettingsGoIntoACreatedIdbOnlyAndTheModelsOwnFormWritesThem)
{
    // The ways an IDB reaches the end of its creation; the loop below picks the call to make from
    // this value.
    enum Road
    {
        created,
        opened,
        read,
        modelsOwn
    };
    struct Case
    {
        const char* what;
        Road road;
        bool alna;
        BYTE slot; // of the main unit on shelf 6: 0 the even side, 10 the odd one
        WORD delay;
        // In these cases the compensation is the delay with its sign turned, 4554 with -4554 and
        // 100 with -100.
        int compensation;
        const char* inlets; // null: the inlets the IDB came with
    };
    const Case cases[] = {
        {"created, even side", created, false, 0, 4554, -4554, "9 / 7 8 "},
        {"created, odd side", created, false, 10, 4554, -4554, "9 / 7 8 "},
        {"created with ALNAs, even side", created, true, 0, 4554, -4554, "9 10 / 7 8 11 12 "},
        {"created with ALNAs, odd side", created, true, 10, 4554, -4554, "9 13 / 7 8 14 15 "},
        {"opened", opened, true, 10, 100, -100, nullptr},
        {"read from the station", read, true, 10, 100, -100, nullptr},
        {"the model's own form", modelsOwn, true, 10, 4554, -4554, "9 13 / 7 8 14 15 "},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<std::tuple<int, int, char>> units = {{4, 0, 'E'}};
        if (c.alna)
            units.push_back({21, 0, 'P'});
        HoldModel(20, units);
        // On shelf 6, slot 0 means instance 2 and slot 10 means instance 3. That parity selects
        // the alarm inlets once ALNAs are held: 10, 11, 12 or 13, 14, 15.
        Place(FuncType(0), 0, 0, 6, 6, c.slot);
        // The values the IDB came with.
        ASSERT_EQ(app->SetESB_Delay(100, 1), srOK);
        ASSERT_EQ(app->SetTF_Compensation(-100, 1), srOK);
        // Has to be taken before the post-creation step, as the opened and read cases are compared
        // with it afterwards.
        const std::string before = Inlets(app);
        // Sets the flag the check further down expects to find again: post-creation must neither
        // clear it for a created IDB nor raise it on the other roads, even where the model's own
        // form writes values.
        app->Set_IsChanged(c.road == created);
        CIDB_Obj* const idb = manager->GetIDB_Obj();
        ConfigParams params;
        params.noOfCabinets = 2;
        params.cabinet[0].cabinetType = 20; // Gilu/1
        params.cabinet[1].cabinetType = 26; // Gilu/7
        if (c.road == created)
            idb->PostCreateIDB(false, &params, 0);
        else if (c.road == opened)
            idb->PostCreateIDB(true, nullptr, 0);
        else if (c.road == read)
        {
            // A fatal failure inside a helper merely leaves the helper; this wrapper also ends the
            // test, so Read is not tried without a connection.
            ASSERT_NO_FATAL_FAILURE(ConnectStationHoldingTheIdb(false));
            ASSERT_EQ(manager->GetIDB_Obj()->Read(nullptr), srOK) << NewErrors();
        }
        else
        {
            // The cast doubles as a check that holding cabinet type 20 produced the Gilu object
            // and not the plain base.
            auto* const gilu = dynamic_cast<CKolm_Gilu_ConfigObj*>(Config());
            ASSERT_NE(gilu, nullptr);
            gilu->PostCreateIDB(true);
        }
        EXPECT_EQ(NewErrors(), "");
        EXPECT_EQ(manager->GetIDB_Obj()->IsChanged(), c.road == created);
        WORD delay = 0;
        ASSERT_EQ(app->GetESB_Delay(delay), srOK);
        EXPECT_EQ(delay, c.delay);
        int compensation = 0, source = 0;
        ASSERT_EQ(app->GetTF_Compensation(compensation, source), srOK);
        EXPECT_EQ(compensation, c.compensation);
        const std::string inlets = Inlets(app);
        EXPECT_EQ(inlets, c.inlets != nullptr ? std::string(c.inlets) : before);
        DisconnectStation();
        // The next case holds its model anew, so the objects of this one are removed first.
        manager->DeleteObjects();
    }
}

TEST_F(ConfigObjTest, DokaPseudoUnitsAndNamesWithoutSectorConfigurations)
{
    HoldModel(35, {{1, 0, 'E'}, {1, 1, 'E'}});
    auto* const doka = dynamic_cast<CKolm_Doka_ConfigObj*>(Config());
    ASSERT_NE(doka, nullptr);
    // Neither sector layout applies, which is the precondition for the fixed transceiver pairs
    // expected below.
    EXPECT_FALSE(doka->is1x6());
    EXPECT_FALSE(doka->is1x4());
    // Without a configuration of its own the RRU-to-RRU pseudo-units feed transceivers 1 and 3.
    struct Case
    {
        int funcType;
        int instance;
        std::vector<int> trx;
    };
    // The order within a pair counts: instance 0 lists 1 before 3 and instance 1 the reverse.
    // Instance 2 gives an empty list, yet the call still returns srOK.
    const Case cases[] = {
        {5001, 0, {1, 3}}, {5001, 1, {3, 1}}, {5002, 0, {1, 3}}, {5002, 1, {3, 1}}, {5001, 2, {}}};
    for (const Case& c : cases)
    {
        // Declared inside the loop so that units from one case cannot show up in the next.
        CArray<FuncId, FuncId> units;
        EXPECT_EQ(doka->GetDependentMainRUs(FuncType(c.funcType), c.instance, units), srOK);
        std::vector<int> got;
        for (INT_PTR n = 0; n < units.GetSize(); ++n)
        {
            EXPECT_EQ(units[n].funcType, FuncType(1));
            got.push_back(units[n].instance);
        }
        EXPECT_EQ(got, c.trx) << c.funcType << " " << c.instance;
    }
    struct Name
    {
        int funcType;
        int instance;
        const char* id;
    };
    // The pseudo-unit types 5001 and 5002 differ by the A or B at the end of their name, and the
    // instance follows after a blank.
    for (const Name n : {Name{5001, 1, "RRU_RRU_RXA 1"}, {5002, 0, "RRU_RRU_RXB 0"}, {98, 3, "RRU 3"}})
    {
        CString id;
        EXPECT_EQ(doka->GetLogicalId(FuncType(n.funcType), n.instance, id), srOK);
        EXPECT_STREQ(id.GetString(), n.id);
    }
    // The IDB's ways are whole: a transceiver's RX way is the facade's.
    EXPECT_TRUE(doka->IsDependencyWayDataCorrect(0));
    CArray<FuncId, FuncId> way;
    EXPECT_EQ(doka->GetDependencyWay(FuncType(1), 0, 2, way), srOK);
    // An empty way comes back with srOK, so the status alone does not tell whether there are units
    // in it.
    EXPECT_EQ(way.GetSize(), 0);
    EXPECT_EQ(NewErrors(), "");
}
