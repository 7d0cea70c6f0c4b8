// The automation dispatch: which class's entry every command of the parameterised-entry table reaches
// for which object, the choice between the plain menu operation and the entry, the wizard-step skip,
// and the result codes the client reads.
#include "operation_fixture.h"

#include "velk/objects/units/ru.h"
#include "velk/objects/units/tx_antenna.h"
#include "velk/operation/automation_dispatch.h"

#include <set>

namespace
{

using T = AutomationTarget;
using operation_test::OperationTest;

// Runs a row's member on the manager. The call through the member pointer stands out of the test
// bodies: made inside one, GCC's stack instrumentation under the address sanitizer loses the
// fixture's own pointer after it (the program's own call, in RunParameterDlg, is not affected).
[[gnu::noinline]] bool RunRow(COperationManager* manager, AutomationMember member, VelkRun& block,
                              VelkResult& result, CBaseObject* object)
{
    // Nothing is checked here: the caller must pass a living manager and a member taken from a row
    // that was found, as the tests do with FindParameterEntry.
    return (manager->*member)(block, result, object);
}

// A replaceable unit of any FuncType, and an object that is none, each with a table of its own.
class CProbeUnit : public TOperTable<CProbeUnit, CRU_Obj>
{
public:
    static constexpr const char* kClassName = "CProbeUnit";
    // The object's own name is "PROBE" whatever it stands for. The name a test wants the dispatch
    // to see travels in the request block, so name and FuncType can be paired freely, even against
    // each other.
    explicit CProbeUnit(FuncType funcType) : TOperTable("PROBE", 0, funcType, -1, Velk_ObjectType(-1))
    {
        AddFuncId(funcType, 0);
    }
};

// Derives straight from CBaseObject, so the dispatch cannot take it for a replaceable unit. It
// stands in for the IDB, the station, the cabinets and the antenna system, told apart by the name
// in the block.
class CProbeObject : public TOperTable<CProbeObject, CBaseObject>
{
public:
    static constexpr const char* kClassName = "CProbeObject";
    CProbeObject() : TOperTable("PROBE", -1, -1, Velk_ObjectType(-1)) {}
};

// What ran: the targets' entries and the menu callbacks, in order.
std::vector<std::string> g_ran;

// The plain menu operation. It leaves a different word from the entries' target names, so g_ran
// shows which of the two roads a request took.
void MenuCallback(CBaseObject*)
{
    g_ran.push_back("menu");
}

// Records a word of its own, so that a request for 46200 can be seen to end in the operation
// registered as 46192 and not in another menu operation.
void InformationCallback(CBaseObject*)
{
    g_ran.push_back("information");
}

// Cancels from inside the operation, as a user would during the run. A callback is a plain
// function without access to the fixture, hence the manager is fetched through Get().
void CancellingCallback(CBaseObject*)
{
    g_ran.push_back("menu");
    COperationManager::Get()->SetCancel();
}

// Replaces the entry of each target with a recorder, so the tests see where the dispatch goes
// without opening a dialog or talking to a station. The tests steer the recorders through
// entryAnswer and logStatus and read the outcome from g_ran and the result block.
class AutomationDispatch : public OperationTest
{
protected:
    void SetUp() override
    {
        OperationTest::SetUp();
        manager = MakeManagers();
        SetState(1);
        // The journal is a global and outlives the fixture, so what an earlier test recorded has
        // to go.
        g_ran.clear();
        // Every target records itself and answers `entryAnswer`.
        for (int i = 0; i < static_cast<int>(T::kCount); ++i)
        {
            const T target = static_cast<T>(i);
            // The target is captured by value because it changes with each turn of the loop. The
            // fixture is captured by pointer, so entryAnswer and logStatus are read when the entry
            // runs and a test may change them between two requests. It also means the entries must
            // not outlive the fixture.
            SetAutomationEntry(target,
                               [this, target](CBaseObject*, VelkRun&, VelkResult& result)
                               {
                                   g_ran.push_back(AutomationTargetName(target));
                                   // One target is enough to play a log read that left something
                                   // out. With logStatus empty, nothing is stored and the log
                                   // counts as complete.
                                   if (target == T::kLogDXU && !logStatus.IsEmpty())
                                       StoreLogReadStatus(logStatus);
                                   // A fixed text lets a test check that the result block filled
                                   // by the entry is the one the caller gets back.
                                   result.text = "from the entry";
                                   return entryAnswer;
                               });
        }
    }

    void TearDown() override
    {
        // The recorders hold a pointer to this fixture, so they are taken out before it is
        // destroyed.
        ResetAutomationEntries();
        // Operations are registered per class, not per object, and so stay after the probe objects
        // of a test are gone. Left in place, they would be offered to the probes of the next test.
        CProbeUnit::DeleteAllOper();
        CProbeObject::DeleteAllOper();
        CArray<CString> left;
        // The fetched list is thrown away. The call is made to take out any status a test stored,
        // which would otherwise reach the next test's log command.
        GetLogReadStatus(left);
        OperationTest::TearDown();
    }

    // The block of the command's row.
    static VelkRun Request(UINT commandId, const char* objectName)
    {
        VelkRun block;
        // The block names its command by position in the automation table, not by command id. The
        // last test checks that the two conversions undo each other.
        block.operationIndex = AutomationOperationIndex(commandId);
        block.objectName = objectName;
        // The style stays the same for all requests. Tests that need another way of running set
        // g_visualMode instead.
        block.runStyle = VELK_RUN_WITHDIALOG;
        return block;
    }

    // Not owned by the fixture: the base TearDown deletes the manager through
    // COperationManager::Get().
    COperationManager* manager = nullptr;
    // What each recorder returns. GoogleTest makes a new fixture for each test, so it starts as
    // true again every time.
    bool entryAnswer = true;
    CString logStatus;
};

// Every row of the table, and every branch of the rows that choose by object name or FuncType.
TEST_F(AutomationDispatch, EveryCommandReachesItsClassEntryForItsObject)
{
    constexpr int kNoUnit = -1;
    struct Case
    {
        UINT command;
        const char* objectName;
        int funcType; // kNoUnit: an object that is no replaceable unit; 99: a TX antenna
        T expected;   // kCount: nothing runs
        bool handled;
    };
    // The count value is no real target, which leaves it free to mean that no entry is expected to
    // run.
    constexpr T None = T::kCount;
    // The recorders answer true throughout this test, so a false in the last column means that the
    // dispatch itself found no target. For 46074 the name decides: with the same FuncType 27,
    // "FEED_RXA" goes to kLossFeeder and "CAB_RXA" to kLossFeederCable, while "feed_txa" finds
    // nothing because case counts. For 46280 the FuncType tells the units apart: 0 with "DXU", 1
    // with "TRU", 151 with "RRU".
    const Case cases[] = {
        {46010, "IDB", kNoUnit, T::kAttachDocument, true},
        {46022, "DXU", 0, T::kChangeLocalRemoteDXU, true},
        {46022, "IXU", 0, T::kChangeLocalRemoteDXU, true},
        {46022, "DUG", 0, T::kChangeLocalRemoteDUG, true},
        {46022, "TRU", 1, T::kChangeLocalRemoteTRU, true},
        {46022, "RRU", 151, T::kChangeLocalRemoteTRU, true},
        {46022, "DRU", 151, T::kChangeLocalRemoteTRU, true},
        {46022, "Kolm", kNoUnit, T::kChangeLocalRemoteKolm, true},
        {46022, "MICRO Kolm", kNoUnit, T::kChangeLocalRemoteMicro, true},
        {46022, "ECU", 2, None, false},
        {46024, "Kolm", kNoUnit, T::kCompareHW_AndIDB, true},
        {46034, "IDB", kNoUnit, T::kCreateIDB_Standard, true},
        {46043, "Velk", kNoUnit, T::kConnectKolm, true},
        {46064, "Velk", kNoUnit, T::kCreateZip, true},
        // The unit's FuncType chooses the amplifier's side, whatever the name says.
        {46066, "TMA_B", 20, T::kDefineTMA_A, true},
        {46066, "TMA_A", 21, T::kDefineTMA_B, true},
        {46066, "TMA_A", 1, None, false},
        {46068, "BATTERY", 0, T::kDefineBatteryParameters, true},
        {46070, "BATTERY", 0, T::kDefineBatteryBackupTimeTest, true},
        {46074, "HLOUT_HLIN", 57, T::kLossHLOUT_HLIN, true},
        {46074, "CAB_CAB_HLIO", 69, T::kLossCAB_CAB_HLIO, true},
        {46074, "FEED_RXA", 27, T::kLossFeeder, true},
        {46074, "FEED_RXB", 27, T::kLossFeeder, true},
        {46074, "FEED_RXC", 27, T::kLossFeeder, true},
        {46074, "FEED_TXA_RXA", 27, T::kLossFeeder, true},
        {46074, "FEED_TXB_RXB", 27, T::kLossFeeder, true},
        {46074, "FEED_TXC_RXC", 27, T::kLossFeeder, true},
        {46074, "FEED_TXA", 27, T::kLossFeeder, true},
        {46074, "FEED_TXB", 27, T::kLossFeeder, true},
        {46074, "FEED_TXC", 27, T::kLossFeeder, true},
        {46074, "CAB_HLIN", 67, T::kLossCAB_HLIN, true},
        {46074, "CAB_HLOUT", 68, T::kLossCAB_HLOUT, true},
        {46074, "CAB_RXA", 27, T::kLossFeederCable, true},
        {46074, "CAB_RXB", 27, T::kLossFeederCable, true},
        {46074, "CAB_RXC", 27, T::kLossFeederCable, true},
        {46074, "CAB_TXA_RXA", 27, T::kLossFeederCable, true},
        {46074, "CAB_TXB_RXB", 27, T::kLossFeederCable, true},
        {46074, "CAB_TXC_RXC", 27, T::kLossFeederCable, true},
        {46074, "CAB_TXA", 27, T::kLossFeederCable, true},
        {46074, "CAB_TXB", 27, T::kLossFeederCable, true},
        {46074, "CAB_TXC", 27, T::kLossFeederCable, true},
        {46074, "RRU_RXBP_RXA", 27, T::kLossRRU_RXBP, true},
        {46074, "RRU_RXBP_RXB", 27, T::kLossRRU_RXBP, true},
        {46074, "FEED_TXD", 27, None, false},
        {46074, "feed_txa", 27, None, false},
        {46076, "CLIMATE", kNoUnit, T::kDefineClimate, true},
        {46078, "FEED_TXA", 27, T::kDefineDelay, true},
        {46078, "FEED_TXA_RXA", 27, T::kDefineDelay, true},
        {46078, "FEED_TXB", 27, T::kDefineDelay, true},
        {46078, "FEED_TXB_RXB", 27, T::kDefineDelay, true},
        {46078, "ESB", kNoUnit, T::kDefineESBDelay, true},
        {46078, "FEED_TXC", 27, None, false},
        {46084, "GPS", kNoUnit, T::kDefineGPS, true},
        {46091, "Kolm_Buxe", kNoUnit, T::kDefineHW_CabinetSub, true},
        {46091, "Kolm_BuxeI", kNoUnit, T::kDefineHW_CabinetSub, true},
        {46091, "Kolm_Fuvo", kNoUnit, T::kDefineHW_CabinetSub, true},
        {46091, "Kolm_Fipo", kNoUnit, T::kDefineHW_CabinetSub, true},
        {46091, "FEED_TXA", 27, T::kDefineHW, true},
        {46093, "Kolm", kNoUnit, T::kDefineAlarmInlets, true},
        {46097, "Kolm", kNoUnit, T::kDefinePCM, true},
        {46116, "DXU", 0, T::kDefineTEI, true},
        {46116, "DUG", 0, T::kDefineTEI, true},
        {46116, "MICRO Kolm", kNoUnit, T::kDefineTEI_Micro, true},
        {46116, "TRU", 1, None, false},
        {46118, "Kolm", kNoUnit, T::kDefineTF_Compensation, true},
        {46122, "Kolm", kNoUnit, T::kDefineTNOM, true},
        {46125, "ANTENNA SYSTEM", kNoUnit, T::kVSWR_AntennaSystem, true},
        {46125, "ANTENNA", 99, T::kVSWR_TX_Antenna, true},
        {46125, "ANTENNA", 27, None, false},
        {46125, "FEED_TXA", 27, None, false},
        {46131, "Kolm", kNoUnit, T::kDefinePresentRUs, true},
        {46133, "Kolm", kNoUnit, T::kDefineKolmIdentity, true},
        {46135, "Kolm", kNoUnit, T::kDefineTF_HoldoverMode, true},
        {46166, "DXU", 0, T::kLogDXU, true},
        {46166, "TRU", 1, T::kLogTRU, true},
        {46166, "ECU", 2, T::kLogECU, true},
        {46166, "RRU", 151, T::kLogRUS, true},
        {46166, "REG", 158, T::kLogREG, true},
        {46166, "FAN", 12, None, false},
        {46166, "Kolm", kNoUnit, None, false},
        {46173, "Velk", kNoUnit, T::kQuilWizard, true},
        {46186, "IDB", kNoUnit, T::kOpenFieldConfig, true},
        {46190, "DXU", 0, T::kGetInfo, true},
        {46198, "IDB", kNoUnit, T::kImportSiteSpecificData, true},
        {46225, "TMA_A", 20, T::kMonitorSetup, true},
        {46244, "IDB", kNoUnit, T::kOpenIDB, true},
        {46280, "DXU", 0, T::kResetDXU, true},
        {46280, "DUG", 0, T::kResetDUG, true},
        {46280, "TRU", 1, T::kResetTRU, true},
        {46280, "RRU", 151, T::kResetRUS, true},
        {46280, "Kolm", kNoUnit, T::kResetKolm, true},
        {46280, "MICRO Kolm", kNoUnit, T::kResetMicro, true},
        {46280, "ECU", 2, None, false},
        {46284, "IDB", kNoUnit, T::kSaveFieldConfig, true},
        {46288, "IDB", kNoUnit, T::kSaveIDB, true},
        {46294, "Kolm", kNoUnit, T::kSetMeasReport, true},
        {46298, "Kolm", kNoUnit, T::kSetSSQIU, true},
        {46318, "Velk", kNoUnit, T::kUnzip, true},
        {46334, "ANTENNA SYSTEM", kNoUnit, T::kAntennaSupervision, true},
        {46336, "ANTENNA SYSTEM", kNoUnit, T::kRXPathImbalance, true},
        {46342, "BATTERY", 0, T::kCheckBatteryBackupTime, true},
        {46386, "Kolm", kNoUnit, T::kDefineCPRI, true},
        {46392, "Kolm", kNoUnit, T::kDefineMCTR, true},
        {46393, "TRU", 1, None, false},
        {46395, "Kolm", kNoUnit, T::kDefineNodeParameters, true},
        {46400, "Kolm", kNoUnit, T::kDefineCabinetLayout, true},
        {46411, "Kolm", kNoUnit, T::kListLoadModuleContainersLog, true},
        {47003, "BATTERY", 0, T::kDefineBatteryTestParameters, true},
        {47022, "ANTENNA SYSTEM", kNoUnit, T::kALDSystemSetup, true},
        {47024, "ANTENNA SYSTEM", kNoUnit, T::kDisplayALDData, true},
        {47026, "ANTENNA SYSTEM", kNoUnit, T::kDefineALDData, true},
        {47030, "DXU", 0, None, false},
        {47036, "Kolm", kNoUnit, T::kDefineECMandEfuses, true},
        {47037, "Kolm", kNoUnit, T::kMSMMCPRIBaseSynch, true},
    };
    // A set, because several cases share a command and each command must count once for the
    // comparison with the table's size.
    std::set<UINT> covered;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.command) + " " + c.objectName);
        const ParameterEntry* row = FindParameterEntry(c.command);
        // Ends the test here, since the row is dereferenced below.
        ASSERT_NE(row, nullptr);
        covered.insert(c.command);
        std::unique_ptr<CBaseObject> object;
        // The marker 99 is never used as a FuncType; it asks for a real TX antenna object. Command
        // 46125 with the name "ANTENNA" reaches kVSWR_TX_Antenna for that object but nothing for a
        // probe unit of FuncType 27, so the object's class matters there and not just its name.
        if (c.funcType == kNoUnit)
            object = std::make_unique<CProbeObject>();
        else if (c.funcType == 99)
            object = std::make_unique<CTX_AntennaObj>(BYTE(1));
        else
            object = std::make_unique<CProbeUnit>(FuncType(c.funcType));
        VelkRun block = Request(c.command, c.objectName);
        VelkResult result;
        g_ran.clear();
        // Calls the row's member directly and so goes round AutomationCommand: whether the
        // operation is offered, the visual mode and the wizard steps play no part here.
        EXPECT_EQ(RunRow(manager, row->member, block, result, object.get()), c.handled);
        // The whole journal is compared, so a second entry running after the right one fails the
        // case as well.
        const std::vector<std::string> expected =
            c.expected == None ? std::vector<std::string>{}
                               : std::vector<std::string>{AutomationTargetName(c.expected)};
        EXPECT_EQ(g_ran, expected);
    }
    // Each command in the set was found in the table, so equal sizes mean that no row is without a
    // case. A new row therefore needs a case above and the count below raised.
    EXPECT_EQ(covered.size(), ParameterEntries().size());
    EXPECT_EQ(ParameterEntries().size(), 52u);
}

// Entries that answer with their class's result, and the codes they set.
TEST_F(AutomationDispatch, EntriesPassOnTheirResultAndSetTheirCodes)
{
    CProbeObject object;
    struct Case
    {
        UINT command;
        bool entryAnswer;
        bool handled;
        int code;
    };
    // Members differ in how they report a refusal. 46064 returns the entry's false as its own.
    // 46190 returns true either way and puts the answer in the code: true gives 0, false gives 1.
    // 46034 does both, giving true with 0 or false with 1. 46294 stays handled although its entry
    // answered false.
    const Case cases[] = {
        {46064, false, false, 1},
        {46173, false, false, 1},
        {46318, false, false, 1},
        {46043, false, false, 1},
        {46411, false, false, 1},
        {46190, true, true, 0},
        {46190, false, true, 1},
        // Create IDB: a refused block or a failed build is the command's failure.
        {46034, true, true, 0},
        {46034, false, false, 1},
        // A define dialog's block that was not stored is the command's failure; the outcome of a dialog
        // that only shows is the dialog's business: the command was carried out.
        {46068, false, false, 1},
        {46068, true, true, 1},
        {46294, false, true, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.command);
        // Set before the call, since the recorder reads it while it runs.
        entryAnswer = c.entryAnswer;
        VelkRun block = Request(c.command, "Kolm");
        VelkResult result;
        EXPECT_EQ(RunRow(manager, FindParameterEntry(c.command)->member, block, result, &object), c.handled);
        EXPECT_EQ(result.code, c.code);
    }
    // A class that is not there serves nothing.
    SetAutomationEntry(T::kDefineBatteryParameters, {});
    VelkRun block = Request(46068, "BATTERY");
    VelkResult result;
    EXPECT_FALSE(manager->DefineBatteryParameters(block, result, &object));
}

TEST_F(AutomationDispatch, DisplayLogOnTheMicroStationReadsItsLog)
{
    // Must come before SetCabinetType, which writes into the IDB that this call creates. The unit
    // of FuncType 7 is the one whose type SetCabinetType rewrites.
    BuildStation({{7, 0, 'E'}}, 2);
    SetCabinetType(41);
    // FuncType 12 finds no log entry in the big table above ("FAN"), so reaching kLogMicro here
    // cannot be due to the unit's type.
    CProbeUnit unit(FuncType(12));
    VelkRun block = Request(46166, "MICRO Kolm");
    VelkResult result;
    EXPECT_TRUE(manager->DisplayLog(block, result, &unit));
    EXPECT_EQ(g_ran, std::vector<std::string>{AutomationTargetName(T::kLogMicro)});
}

// The road of a request through AutomationCommand.
TEST_F(AutomationDispatch, RequestRunsTheEntryThePlainOperationOrNothing)
{
    CProbeUnit unit(ftDX);
    // All four get a menu operation, including those with an entry of their own. If the dispatch
    // chose the wrong road, the journal would show "menu" in place of a target name.
    for (UINT id : {46074u, 46382u, 46166u, 46280u})
        CProbeUnit::AddOperFunc(id, id, &MenuCallback, 255, 0, 4, 0);
    CProbeUnit::AddOperFunc(46116, 46116, &MenuCallback, 0, 0, 4, 0); // offered, never enabled
    // Registered as 46192 but requested below as 46200, to show that the dispatch maps one to the
    // other for the IDB.
    CProbeUnit::AddOperFunc(46192, 46192, &InformationCallback, 255, 0, 4, 0);
    // 46298 has an entry as well, so its case runs in visual mode 2, where the menu operation is
    // taken and this callback gets its turn.
    CProbeUnit::AddOperFunc(46298, 46298, &CancellingCallback, 255, 0, 4, 0);

    struct Case
    {
        const char* what;
        UINT command;
        const char* objectName;
        std::uint32_t visualMode;
        bool handled;
        int code;
        std::vector<std::string> ran;
    };
    // Code and return value must be read together: 1 comes back both for a request that ran and
    // for one that was not offered, and the return value separates them. "CAB_TXD" shows that a
    // command with an entry does not fall back to its menu operation when the name is unknown.
    // 46024 has an entry too, yet does not run, because the unit does not offer the operation.
    const Case cases[] = {
        {"the entry", 46074, "CAB_TXB", 1, true, 1, {AutomationTargetName(T::kLossFeederCable)}},
        {"the entry without dialog", 46074, "FEED_TXB", 0, true, 1, {AutomationTargetName(T::kLossFeeder)}},
        {"style 2: the menu dialog, the block unused", 46074, "CAB_TXB", 2, true, 1, {"menu"}},
        {"a name outside the lists", 46074, "CAB_TXD", 1, false, 1, {}},
        {"no entry: the menu operation", 46382, "DXU", 1, true, 1, {"menu"}},
        {"Display Information on the IDB is its Information", 46200, "IDB", 1, true, 1, {"information"}},
        {"disabled", 46116, "DXU", 1, false, 2, {}},
        {"not offered", 46024, "DXU", 1, false, 1, {}},
        {"cancelled in the plain run", 46298, "DXU", 2, true, 5, {"menu"}},
        {"reset by FuncType", 46280, "DXU", 0, true, 1, {AutomationTargetName(T::kResetDXU)}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        g_ran.clear();
        g_visualMode = c.visualMode;
        VelkRun block = Request(c.command, c.objectName);
        VelkResult result;
        // The cases share one manager, and the cancelled one is followed by a reset that expects
        // code 1: a cancel must not carry over to the next request.
        EXPECT_EQ(manager->AutomationCommand(&unit, block, result), c.handled);
        EXPECT_EQ(result.code, c.code);
        EXPECT_EQ(g_ran, c.ran);
    }
    // The last case left the mode at 0.
    g_visualMode = 1;
    VelkRun block = Request(46074, "CAB_TXB");
    VelkResult result;
    // A request whose object was not found is refused instead of being run on a null pointer.
    EXPECT_FALSE(manager->AutomationCommand(nullptr, block, result));
}

TEST_F(AutomationDispatch, LogCommandsTellAnIncompleteLog)
{
    CProbeUnit unit(ftDX);
    // AutomationCommand wants the operation offered before it turns to the entry; the callback
    // itself is not expected to run.
    CProbeUnit::AddOperFunc(46166, 46166, &MenuCallback, 255, 0, 4, 0);
    for (const char* status : {"", "DXU"})
    {
        logStatus = status;
        VelkRun block = Request(46166, "DXU");
        VelkResult result;
        ASSERT_TRUE(manager->AutomationCommand(&unit, block, result));
        // The empty status expects 1 and "DXU" expects 6. The command still counts as handled in
        // both, so the code alone tells the client that the log is incomplete.
        EXPECT_EQ(result.code, *status != '\0' ? 6 : 1) << status;
        EXPECT_STREQ(result.text.GetString(), "from the entry");
        CArray<CString> left;
        GetLogReadStatus(left);
        // The command has already taken the stored status out, so an incomplete log marks its own
        // request and not the next one.
        EXPECT_EQ(left.GetSize(), 0) << "the list is emptied";
    }
}

TEST_F(AutomationDispatch, UntickedWizardStepsAreSkippedUntilTheWizardRunsFromCreate)
{
    CProbeUnit unit(ftDX);
    CProbeUnit::AddOperFunc(46074, 46074, &MenuCallback, 255, 0, 4, 0);
    CProbeObject idb;
    CProbeObject::AddOperFunc(46034, 46034, &MenuCallback, 255, 0, 4, 0);
    // These are the manager's own step objects, so the change lasts for the rest of the test and
    // goes with the manager in TearDown.
    for (int i = 0; i < manager->GetWizardSteps().GetSize(); ++i)
        manager->GetWizardSteps()[i]->run = 0;
    auto run = [&](CBaseObject* object, UINT command, const char* name)
    {
        g_ran.clear();
        VelkRun block = Request(command, name);
        VelkResult result;
        // A skipped step is reported as handled too, so that a client's script goes on. Whether
        // anything ran can be seen in the returned journal alone.
        EXPECT_TRUE(manager->AutomationCommand(object, block, result));
        return g_ran;
    };
    const std::vector<std::string> loss{AutomationTargetName(T::kLossFeeder)};
    const std::vector<std::string> create{AutomationTargetName(T::kCreateIDB_Standard)};
    // The step is unticked and no wizard is running, so neither the entry nor the menu operation
    // is called.
    EXPECT_EQ(run(&unit, 46074, "FEED_TXA"), std::vector<std::string>{});
    // Without an IDB Create IDB is no step to skip.
    ASSERT_FALSE(CObjectManager::Get()->GetVelkObj()->HasIDB());
    EXPECT_EQ(run(&idb, 46034, "IDB"), create);
    // Now there is an IDB, and the same unticked Create IDB becomes a step that can be skipped.
    // The manager is kept: BuildStation remakes the object tree, not the operation manager.
    BuildStation({{0, 0, 'E'}}, 2);
    EXPECT_EQ(run(&idb, 46034, "IDB"), std::vector<std::string>{});

    // After a Create IDB the station configuration wizard runs every step.
    static int starts = 0;
    // The counter is static so that the starter lambda can use it without a capture, and it is set
    // to zero here because a repeated run of the test in the same process would find the old
    // count.
    starts = 0;
    COperationManager::SetConfigWizardStarter([] { ++starts; });
    manager->WizardRunning(true);
    manager->RunKolmConfigWizard();
    EXPECT_EQ(starts, 0) << "a wizard is attached already";
    manager->WizardRunning(false);
    // With no wizard attached the same call does start one, once.
    manager->RunKolmConfigWizard();
    EXPECT_EQ(starts, 1);
    manager->WizardRunning(true);
    // While this wizard runs, the steps are carried out although their run flags are still 0, and
    // Create IDB runs although an IDB is present. Once WizardRunning(false) is called, the flags
    // count again and the loss step is skipped as before.
    EXPECT_EQ(run(&unit, 46074, "FEED_TXA"), loss);
    EXPECT_EQ(run(&idb, 46034, "IDB"), create);
    manager->WizardRunning(false);
    EXPECT_EQ(run(&unit, 46074, "FEED_TXA"), std::vector<std::string>{});
    // The starter is set on the class and not on the manager, so it is taken away here to keep it
    // from later tests.
    COperationManager::SetConfigWizardStarter(nullptr);
}

TEST_F(AutomationDispatch, WizardStepsAreTheWizardRowsOfTheAutomationTable)
{
    const CArray<WizardSteps*>& steps = manager->GetWizardSteps();
    std::vector<std::pair<int, std::string>> listed;
    for (int i = 0; i < steps.GetSize(); ++i)
        listed.emplace_back(steps[i]->nameID, steps[i]->name.GetString());
    // The order is part of the check and does not follow the command ids: 46093 stands before
    // 46066. 46382 is a step although it has no parameterised entry, so the steps cannot be
    // derived from ParameterEntries().
    const std::vector<std::pair<int, std::string>> expected = {
        {46034, "Create IDB"},
        {46093, "Define Alarm Inlets"},
        {46066, "Define ALNA/TMA"},
        {46078, "Define Delay"},
        {46091, "Define Hardware Info"},
        {46074, "Define Loss"},
        {46097, "Define Transmission"},
        {46116, "Define TEI"},
        {46118, "Define TF Compensation"},
        {46382, "Define Power and Battery parameters"},
        {46386, "Define CPRI parameters"},
        {46392, "Define MCTR configuration"},
        {46395, "Define Node parameters"},
        {46400, "Define RU Position"},
        {47003, "Define Battery Test Parameters"},
    };
    EXPECT_EQ(listed, expected);
    // Every command with an entry has its row, and every row's index leads back to its command.
    for (const ParameterEntry& row : ParameterEntries())
        EXPECT_GE(AutomationOperationIndex(row.commandId), 0) << row.entry;
    // Going from index to command and back must give the same index, which also proves that no two
    // rows share a command id.
    for (int i = 0; i < static_cast<int>(AutomationOperations().size()); ++i)
        EXPECT_EQ(AutomationOperationIndex(AutomationCommandId(i)), i);
    // One index before the first row and one after the last both give 0 rather than reading
    // outside the table.
    EXPECT_EQ(AutomationCommandId(-1), 0u);
    EXPECT_EQ(AutomationCommandId(static_cast<int>(AutomationOperations().size())), 0u);
}

} // namespace
