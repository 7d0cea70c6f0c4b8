// Reset: the "&Reset" entries by cabinet type, the confirmation answered No (nothing asked, everything
// refreshed), the main unit's reset keeping the terminal busy until the disconnection is handled, a
// failed request ending the busy state at once, the combined message of the station and DUG resets,
// the transceiver pre-reset of an E or X DUG, the radio group named by its first radio unit, a support
// unit without a reset left alone, and automation without a box.
#include "operation_fixture.h"

#include "velk/facade/app.h"
#include "velk/objects/config/config_obj.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/station/site_objects.h"
#include "velk/objects/station/station_objects.h"
#include "velk/objects/units/bfu.h"
#include "velk/objects/units/dxu.h"
#include "velk/objects/units/ecu.h"
#include "velk/objects/units/pdu.h"
#include "velk/objects/units/psu.h"
#include "velk/objects/units/reg.h"
#include "velk/objects/units/rus.h"
#include "velk/objects/units/sau.h"
#include "velk/objects/units/scu.h"
#include "velk/objects/units/tru.h"
#include "velk/operation/maintenance/reset_operation.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace
{

using operation_test::OperationTest;
using Op = CResetOperation;

// The "&Reset" entry's mask in one class's own table; -1 when it has none.
int ResetMask(COperationTable& table)
{
    int mask = -1;
    // The loop runs through the whole table instead of stopping at the first match, so that a
    // doubled entry reaches the check on mask below and fails the test.
    for (int i = 0; i < table.OwnCount(); ++i)
        if (table.Own(i).nameID == 46280)
        {
            EXPECT_EQ(table.Own(i).footerID, 46279u);
            EXPECT_EQ(table.Own(i).itemType, 0);
            // Both masks must agree, so the single number handed back stands for either of them in
            // the tables of expected values.
            EXPECT_EQ(table.Own(i).enabledMask, table.Own(i).expectedMask);
            EXPECT_EQ(mask, -1) << "one entry only";
            mask = static_cast<int>(table.Own(i).enabledMask);
        }
    return mask;
}

// The "&Reset" entry of the micro stations: its mask on the main unit's cabinet, whether the other
// cabinets have it and their mask; none when it is missing or there twice.
std::optional<CKolm_MicroObjOperStruct> MicroResetEntry()
{
    // The micro stations' table holds entries of its own type, with the fields for the other
    // cabinets, so it has to be seen as its derived class to reach Entry and EntryCount.
    auto& table = static_cast<CKolm_MicroOperTable&>(CKolm_MicroObj::OperTable());
    std::optional<CKolm_MicroObjOperStruct> found;
    for (int i = 0; i < table.EntryCount(); ++i)
        if (table.Entry(i).nameID == 46280)
        {
            // A second match gives up what was found, so the caller's one has_value check covers
            // both the missing and the doubled entry.
            if (found.has_value())
                return std::nullopt;
            found = table.Entry(i);
        }
    return found;
}

TEST(ResetMessages, CombinedMessageOfTheStationAndDugResets)
{
    struct Row
    {
        ServiceResult pre;
        const char* failed;
        ServiceResult reset;
        const char* message;
    };
    // The list of failed transceivers carries a leading ", ". After a failed station reset it
    // continues the word, "Kolm" + ", TRX 2"; after a successful one the word is left out and the
    // separator with it, giving "TRX 2". The last row is the odd case: the pre-reset failed
    // without naming anyone, so the word alone is told although the station's own reset went
    // through.
    const Row rows[] = {
        {srOK, "", srOK, ""},
        {srOK, "", srL1Down, "Unable to reset Kolm"},
        {srL1Down, ", TRX 2", srL1Down, "Unable to reset Kolm, TRX 2"},
        {srL1Down, ", TRX 2", srOK, "Unable to reset TRX 2"},
        {srL1Down, ", TRX 2, TRX 4", srOK, "Unable to reset TRX 2, TRX 4"},
        {srL1Down, "", srOK, "Unable to reset Kolm"},
    };
    for (const Row& row : rows)
        EXPECT_STREQ(Op::CombinedMessage(row.pre, row.failed, row.reset, "Kolm").GetString(), row.message)
            << row.failed << " " << row.reset;
}

// The Quil link as the double answers it, but the resets of the transceivers named here fail.
struct FailingTransceivers : objects_test::QuilClientDouble
{
    // Instances of function type 1 whose reset is to fail; an empty set leaves the double's
    // answers as they are.
    std::set<int> failing;
    ServiceResult Reset(FuncType unit, int instance) override
    {
        // The double is called first even for a reset that is to fail, so the request still goes
        // through its bookkeeping and the test can count it; only the answer is replaced
        // afterwards.
        const ServiceResult result = QuilClientDouble::Reset(unit, instance);
        return unit == FuncType(1) && failing.count(instance) != 0 ? srL1Down : result;
    }
};

class ResetTest : public OperationTest
{
protected:
    void SetUp() override
    {
        OperationTest::SetUp();
        ASSERT_NE(MakeManagers(), nullptr);
        BuildStation({{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}}, 5);
        quil.quilState = dstConnected;
        quil.scriptUnits = true;
        // Building the station comes before the records are emptied, so each test counts only the
        // calls and frame updates it causes itself.
        quil.calls.clear();
        journal = operation_test::FrameJournal{};
    }
    // Writes a unit's name into the IDB, as BuildStation numbered it among the units of its kind.
    static void NameUnit(const std::vector<std::tuple<int, int, char>>& functions, int funcType, int instance,
                         const char* name, BYTE ruType = 1)
    {
        // The using declaration makes the inherited setter callable from here, without this class
        // being a fixture for it.
        struct Types : IdbTest
        {
            using IdbTest::SetType;
        };
        // A function type without a kind of its own in the IDB is filed as a passive function.
        // Such types share one numbering, so the same mapping has to be applied to the wanted unit
        // and to each unit counted below.
        const int kind =
            KindOf(FuncType(funcType)) == dbh_NoFunction ? dbh_PassiveFunction : KindOf(FuncType(funcType));
        // The number is the unit's place among the units of its kind, in list order, so the list
        // must be the one given to BuildStation and must contain the unit. If it did not, the loop
        // would run out and leave the number of the last unit of that kind.
        int number = 0;
        for (const auto& [type, index, mark] : functions)
        {
            const int k =
                KindOf(FuncType(type)) == dbh_NoFunction ? dbh_PassiveFunction : KindOf(FuncType(type));
            // The unit is counted before it is compared, so numbers start at 1: for unit 0,0 at
            // the head of the list the loop stops with number 1.
            number += k == kind ? 1 : 0;
            if (type == funcType && index == instance)
                break;
        }
        Types::SetType(*global_IDB, kind, number, name, ruType);
    }
    int QuilResets() const
    {
        // A prefix test on the fixture's own link double; calls of other names are passed over,
        // and a test that installs another double has to look at that one's record.
        return static_cast<int>(std::count_if(quil.calls.begin(), quil.calls.end(),
                                              [](const std::string& c)
                                              { return c.rfind("Reset(", 0) == 0; }));
    }
};

TEST_F(ResetTest, EntriesByCabinetType)
{
    struct Row
    {
        int cabinet;
        int dxu, tru, ecu, kolm, supportUnits, rus, reg, dug;
    };
    // A value of -1 means the class must have no entry at all. The five support unit classes share
    // one column because they are expected to agree for each cabinet type.
    const Row rows[] = {
        {2, 24, 16, 16, 28, -1, -1, -1, -1},
        {5, -1, -1, -1, 28, -1, -1, -1, -1},
        {41, -1, -1, -1, 28, -1, -1, -1, -1},
        {48, 24, 16, 16, 28, 16, 16, 16, 24},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.cabinet);
        SetCabinetType(row.cabinet);
        ASSERT_EQ(CIDB_Obj::Get()->GetCurrentCabinetType(0), row.cabinet);
        // Twice: the entries are replaced, never doubled.
        Op::InitOperations();
        Op::InitOperations();
        EXPECT_EQ(ResetMask(CDXU_Obj::OperTable()), row.dxu);
        EXPECT_EQ(ResetMask(CTRU_Obj::OperTable()), row.tru);
        EXPECT_EQ(ResetMask(CECU_Obj::OperTable()), row.ecu);
        EXPECT_EQ(ResetMask(CKolm_Obj::OperTable()), row.kolm);
        for (COperationTable* table : {&CBFU_Obj::OperTable(), &CPDU_Obj::OperTable(), &CPSU_Obj::OperTable(),
                                       &CSAU_Obj::OperTable(), &CSCU_Obj::OperTable()})
            EXPECT_EQ(ResetMask(*table), row.supportUnits) << table->ClassName();
        EXPECT_EQ(ResetMask(CRUS_Obj::OperTable()), row.rus);
        EXPECT_EQ(ResetMask(CREG_Obj::OperTable()), row.reg);
        EXPECT_EQ(ResetMask(CDUG_Obj::OperTable()), row.dug);
    }
    // The micro stations on every cabinet type: 28 on the main unit's cabinet, 16 on the others.
    const std::optional<CKolm_MicroObjOperStruct> micro = MicroResetEntry();
    ASSERT_TRUE(micro.has_value());
    EXPECT_EQ(micro->enabledMask, 28u);
    EXPECT_EQ(micro->otherCabinet, 1);
    EXPECT_EQ(micro->otherCabinetMask, 16u);
    EXPECT_EQ(micro->itemType, 0);
    // Without an IDB (64) the main unit, transceivers and ECU keep their entries.
    SetState(1);
    // The last row, cabinet type 48, gave the DUG its entry. Running the setup again in the new
    // state must take it away, so this checks that entries are removed as well as added.
    Op::InitOperations();
    EXPECT_EQ(ResetMask(CDXU_Obj::OperTable()), 24);
    EXPECT_EQ(ResetMask(CDUG_Obj::OperTable()), -1);
}

TEST_F(ResetTest, MainUnitBusyUntilTheDisconnectionAndAFailureEndsItAtOnce)
{
    CDXU_Obj* const dxu = CObjectManager::Get()->GetDXU_Obj();
    ASSERT_NE(dxu, nullptr);
    // The name is fetched for the current cabinet type, as the expected texts have to follow it.
    const std::string name = CConfigObj::GetDX_Name(CIDB_Obj::Get()->GetCurrentCabinetType(0)).GetString();

    // No: nothing asked of the station, but refreshed.
    AnswerBoxes({IDNO}, 1);
    Op::OperateDXU(dxu);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Do you really want to reset the " + name + " ?");
    EXPECT_EQ(QuilResets(), 0);
    EXPECT_EQ(journal.Count("update"), 1);

    // Yes: busy with "Resetting..." until the object manager reports the disconnection.
    velk::ui::ClearScripts();
    boxes.clear();
    // Two boxes are provided for although one is expected, so that a failure message would be
    // noted and show up in the count.
    AnswerBoxes({IDYES}, 2);
    Op::OperateDXU(dxu);
    EXPECT_EQ(QuilResets(), 1);
    EXPECT_EQ(boxes.size(), 1u) << "no failure told";
    EXPECT_EQ(journal.busy, 1);
    EXPECT_EQ(journal.Last("footer"), "footer Resetting...");
    // The test plays the object manager's part here. The busy state outlives OperateDXU, as the
    // check above shows, and it is this call that ends it and puts "Ready" back.
    Op::Disconnected(0);
    EXPECT_EQ(journal.busy, 0);
    EXPECT_EQ(journal.Last("footer"), "footer Ready");

    // A failed request leaves no disconnection to wait for: Ready at once.
    velk::ui::ClearScripts();
    boxes.clear();
    // From here the link refuses unit resets, so the confirmed request fails and the busy state
    // has to end without any call to Disconnected.
    quil.unitResult = srL1Down;
    AnswerBoxes({IDYES}, 2);
    Op::OperateDXU(dxu);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1], "Unable to reset the " + name);
    EXPECT_EQ(journal.busy, 0);
    EXPECT_EQ(journal.Last("footer"), "footer Ready");
    velk::ui::ClearScripts();
}

TEST_F(ResetTest, StationAndTransceiverResets)
{
    quil.unitResult = srL1Down;
    // One script serves both operations: confirmation and failure for the station, then the same
    // pair for the transceiver. The boxes are not cleared in between, so the transceiver's are at
    // 2 and 3.
    AnswerBoxes({IDYES, IDOK, IDYES, IDOK}, 4);
    Op::OperateKolm(CKolm_Obj::Get());
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "Do you really want to reset the cabinet ?");
    EXPECT_EQ(boxes[1], "Unable to reset Kolm") << "no transceiver failed: the word alone";
    EXPECT_EQ(journal.busy, 0);

    CTRU_Obj* const tru = CObjectManager::Get()->GetTRU_Obj(0);
    ASSERT_NE(tru, nullptr);
    const std::string name = CConfigObj::GetTRX_Name(CIDB_Obj::Get()->GetCurrentCabinetType(0)).GetString();
    Op::OperateTRU(tru);
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[2], "All running monitors on the " + name +
                            " will be stopped !\r\nDo you really want to reset the " + name + " ?");
    // The transceiver's text ends in a full stop, which the main unit's and the station's failure
    // texts do not have.
    EXPECT_EQ(boxes[3], "Unable to reset the " + name + ".");
    velk::ui::ClearScripts();
}

TEST_F(ResetTest, PreResetOnlyForAnEorXMainUnitWithTheStationsIdb)
{
    CDXU_Obj* const dxu = CObjectManager::Get()->GetDXU_Obj();
    ASSERT_NE(dxu, nullptr);
    CString failed;
    // Three ways to have nothing to do, each answered with srOK: no main unit, a state other than
    // 5, and in state 5 a main unit of another type. The counts at the end cover all three
    // together.
    EXPECT_EQ(Op::PreResetDX(nullptr, failed), srOK);
    SetState(4);
    EXPECT_EQ(Op::PreResetDX(dxu, failed), srOK);
    SetState(5);
    BYTE type = 0;
    CObjectManager::GetApp()->GetRU_Type8_0(FuncType(0), 0, type);
    // The 'E' in the fixture's function list is not this type. The two checks make sure of that,
    // since with a type of E or X the call below would no longer be the case meant here.
    ASSERT_NE(type, 'E');
    ASSERT_NE(type, 'X');
    EXPECT_EQ(Op::PreResetDX(dxu, failed), srOK);
    EXPECT_EQ(QuilResets(), 0);
    EXPECT_TRUE(failed.IsEmpty());
}

TEST_F(ResetTest, RadioGroupNamedByItsFirstRadioUnit)
{
    const std::vector<std::tuple<int, int, char>> functions = {
        {0, 0, 'E'}, {7, 0, 'E'}, {151, 0, 'E'}, {153, 0, 'E'}, {158, 0, 'E'}};
    BuildStation(functions, 5, {}, oms_kolm_struct_rev_35_0);
    SetCabinetType(48);
    NameUnit(functions, 0, 0, "DUG", 4);
    NameUnit(functions, 151, 0, "Ovra 11");
    CApp* const app = CObjectManager::GetApp();
    // The relations are written to a local IDB.
    SetState(2);
    Kolm_MCTR_ReMCPARelation relation;
    relation.number = 1;
    relation.entry[0].reInstance = 0;
    ASSERT_EQ(app->SetMCTR_ReMCPARelation(relation), srOK);
    REG_ConfigurationType reg;
    // The radio unit, type 151, stands second in the group, behind a unit of type 47. The name in
    // the box therefore shows that the first radio unit is looked up, not simply the first entry.
    reg.noOfGroups = 1;
    reg.groups[0].noOfUnits = 2;
    reg.groups[0].units[0] = FuncId{FuncType(47), 0};
    reg.groups[0].units[1] = FuncId{FuncType(151), 0};
    ASSERT_EQ(app->SetKolm_REG_Configuration(reg), srOK);
    // The group is only in the IDB so far. The state goes back to 5 and the objects are made anew,
    // so that the group can be fetched as an object below.
    SetState(5);
    RemakeObjects();
    CREG_Obj* const group = CObjectManager::Get()->GetREG_Obj(0);
    ASSERT_NE(group, nullptr);
    ASSERT_NE(CObjectManager::Get()->GetRUS_Obj(0), nullptr);

    quil.unitResult = srL1Down;
    AnswerBoxes({IDYES}, 2);
    Op::OperateREG(group);
    velk::ui::ClearScripts();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0],
              "All running monitors on the Ovra 11 will be stopped !\r\nDo you really want to reset "
              "the Ovra 11 ?");
    EXPECT_EQ(boxes[1], "Unable to reset the Ovra 11.");
    EXPECT_EQ(QuilResets(), 1) << "the group's radio unit";
    // The display is refreshed once even though the reset failed.
    EXPECT_EQ(journal.Count("update"), 1);
}

TEST_F(ResetTest, DugResetsItsExpectedTransceiversFirstWhenOfTypeEorX)
{
    struct Row
    {
        BYTE type;
        int transceiverResets;
        const char* message;
    };
    // Transceiver 1 fails, the DUG's own reset succeeds: the failed one alone is told.
    const Row rows[] = {{'E', 2, "Unable to reset TRX 1"}, {'X', 2, "Unable to reset TRX 1"}, {'B', 0, ""}};
    FailingTransceivers failing;
    // SetUp prepared only the fixture's own double, so this one needs the same settings before it
    // takes over the link.
    failing.scriptUnits = true;
    failing.quilState = dstConnected;
    failing.failing = {1};
    SetQuil_Client(&failing);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.type);
        // Three transceivers, of which the two marked 'E' count as expected and the one marked 'P'
        // as prepared; that is where the 2 in the rows comes from.
        const std::vector<std::tuple<int, int, char>> functions = {
            {0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}, {1, 1, 'E'}, {1, 2, 'P'}};
        BuildStation(functions, 5);
        SetCabinetType(48);
        // The name, its unit type and the cabinet type must be in place before the objects are
        // remade, because the main unit has to come out as a CDUG_Obj; the cast below checks that
        // it did.
        NameUnit(functions, 0, 0, "DUG", 4);
        RemakeObjects();
        auto* const dug = dynamic_cast<CDUG_Obj*>(CObjectManager::Get()->GetDXU_Obj());
        ASSERT_NE(dug, nullptr);
        struct Types : IdbTest
        {
            using IdbTest::SetType8_0;
        };
        // Number 1 is right because the main unit is the first unit in the list above.
        Types::SetType8_0(*global_IDB, KindOf(FuncType(0)), 1, row.type);
        failing.resets.clear();
        boxes.clear();
        AnswerBoxes({IDYES}, 2);
        Op::OperateDUG(dug);
        velk::ui::ClearScripts();
        // The last record is the DUG's own reset, so what precedes it belongs to the transceivers.
        // For type E three records leave two; for type B the single record "0,0" leaves none.
        const std::vector<std::string> transceivers(failing.resets.begin(), failing.resets.end() - 1);
        EXPECT_EQ(static_cast<int>(transceivers.size()), row.transceiverResets) << "the prepared one is left";
        EXPECT_EQ(failing.resets.back(), "0,0") << "the DUG itself last";
        // The first box is the confirmation, so a failure can only be the second; with one box
        // nothing was told, which matches the empty text of the last row.
        const std::string told = boxes.size() == 2 ? boxes[1] : "";
        EXPECT_EQ(told, row.message);
        // The DUG's own reset succeeded, so the wait for its disconnection is ended here before
        // the next row starts.
        Op::Disconnected(0);
    }
    // The other double lives only as long as this test, so the link goes back to the fixture's.
    SetQuil_Client(&quil);
}

TEST_F(ResetTest, MicroStationOnAndOffTheMainUnitsCabinet)
{
    CKolm_MicroObj main(0);
    CKolm_MicroObj other(1);
    ASSERT_TRUE(main.IsMainUnitCabinet());
    ASSERT_FALSE(other.IsMainUnitCabinet());
    // The main unit's cabinet drops the link: busy at once, no wait, until the disconnection.
    AnswerBoxes({IDYES}, 2);
    // The operation is timed on the fixture's clock: an unchanged reading afterwards means that it
    // did not wait at all.
    const std::uint64_t before = clock->MonotonicMs();
    Op::OperateMicro(&main);
    EXPECT_EQ(clock->MonotonicMs(), before);
    EXPECT_EQ(boxes, std::vector<std::string>{"Do you really want to reset the cabinet ?"});
    EXPECT_EQ(QuilResets(), 1);
    EXPECT_EQ(journal.busy, 1);
    EXPECT_EQ(journal.Last("footer"), "footer Resetting...");
    Op::Disconnected(0);
    velk::ui::ClearScripts();

    // Another cabinet: "Resetting..." for 3 s, never busy; without a transceiver there it fails.
    boxes.clear();
    // A fresh journal, so that the busy and footer calls of the first half do not count in the
    // checks below.
    journal = operation_test::FrameJournal{};
    AnswerBoxes({IDYES}, 2);
    const std::uint64_t start = clock->MonotonicMs();
    Op::OperateMicro(&other);
    velk::ui::ClearScripts();
    EXPECT_GE(clock->MonotonicMs() - start, 3000u);
    EXPECT_EQ(journal.Count("busy 1"), 0);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1], "Unable to reset the cabinet");
    // Only the footer calls are kept, in their order, so the comparison is exact while other frame
    // calls may come in between. The last one empties the footer, where the main unit's cabinet
    // ends with "Ready".
    const std::vector<std::string> footers = [this]
    {
        std::vector<std::string> seen;
        for (const std::string& call : journal.calls)
            if (call.rfind("footer", 0) == 0)
                seen.push_back(call);
        return seen;
    }();
    EXPECT_EQ(footers, (std::vector<std::string>{"footer Resetting...", "footer "}));
}

TEST_F(ResetTest, SupportUnitWithoutResetDoesNothing)
{
    // This station replaces the one from SetUp, because the test needs a unit of type 6 for
    // GetBFU_Obj to find.
    BuildStation({{0, 0, 'E'}, {7, 0, 'E'}, {6, 0, 'E'}}, 5);
    SetCabinetType(2);
    CBFU_Obj* const bfu = CObjectManager::Get()->GetBFU_Obj(0);
    ASSERT_NE(bfu, nullptr);
    ASSERT_FALSE(bfu->ResetSupported());
    // An answer of Yes is ready although no box is expected: if the question did come up, it would
    // be noted and the check for no boxes would fail.
    AnswerBoxes({IDYES}, 2);
    Op::OperateBFU(bfu);
    velk::ui::ClearScripts();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(journal.Count("update"), 0) << "not even refreshed";
    EXPECT_EQ(journal.busy, 0);
}

TEST_F(ResetTest, AutomationShowsNoBox)
{
    g_visualMode = 0;
    // The reset is made to fail so that both boxes have their occasion, the confirmation and the
    // failure message, and neither may appear.
    quil.unitResult = srL1Down;
    // The scripted answer is No on purpose. If a box were asked after all, the reset would not be
    // sent, so the one reset counted below cannot come from an answered box.
    AnswerBoxes({IDNO}, 2);
    Op::OperateDXU(CObjectManager::Get()->GetDXU_Obj());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(QuilResets(), 1) << "the confirmation counts as Yes";
    velk::ui::ClearScripts();
}

} // namespace
