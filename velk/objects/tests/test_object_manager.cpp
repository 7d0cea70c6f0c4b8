// The object manager: its creation over the real facades, a failed facade, the communication mode,
// the terminal-state texts and the disconnect report in every state.
#include "objects_fixture.h"

#include "velk/objects/unit_class_table.h"
#include "velk/objects/units/unit_classes.h"

#include "kolm/protocol/tcom.h"

namespace
{

using objects_test::ObjectsTest;

// Finds the row by its display name, so its position in the status list does not matter. When no
// row has that name the result is "(none)", which equals no state text, so the comparing test
// fails with a readable value.
CString VelkStateShown(CObjectManager& manager)
{
    const CArray<StatusParamStruct*>& params = manager.GetVelkObj()->GetStatusParamDefs();
    for (INT_PTR i = 0; i < params.GetSize(); ++i)
        if (params[i]->displayName == "Velk State")
            return params[i]->value;
    return "(none)";
}

class ObjectManagerTest : public ObjectsTest
{
};

TEST_F(ObjectManagerTest, CreateMakesTheFacadesAndFixedObjectsOnceAndRefreshesOnEveryCall)
{
    // The manager is reached through a static pointer, so the test first makes sure that none is
    // left from elsewhere; otherwise the creation below would hand back the old one.
    EXPECT_EQ(CObjectManager::Get(), nullptr);
    CObjectManager* const manager = MakeManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(CObjectManager::Get(), manager);
    EXPECT_EQ(CObjectManager::GetApp(), CApp::GetAppObj());
    EXPECT_EQ(manager->GetQuilApp(), CQuil_App::GetQuil_Obj());
    ASSERT_NE(manager->GetVelkObj(), nullptr);
    ASSERT_NE(manager->GetIDB_Obj(), nullptr);
    ASSERT_NE(manager->GetKolmObj(), nullptr);
    EXPECT_EQ(manager->GetKolmObj(), CKolm_Obj::Get());
    ASSERT_NE(manager->GetFlashCardObj(), nullptr);
    ASSERT_NE(manager->GetMiscOperationsObj(), nullptr);
    // Only the fixed objects exist after creation. A function type gets its array when its objects
    // are created, so type 12 has none yet.
    EXPECT_EQ(manager->GetObjectArray(FuncType(12)), nullptr);
    EXPECT_EQ(VelkStateShown(*manager), "Init");
    CString name;
    manager->GetVelkObj()->GetName(name);
    EXPECT_EQ(name, "Velk");
    manager->GetKolmObj()->GetName(name);
    EXPECT_EQ(name, "Kolm");
    manager->GetMiscOperationsObj()->GetName(name);
    EXPECT_EQ(name, "Misc Operation object");

    // The state changes between the two calls. The same pointer shows that nothing was made anew,
    // and the text going from "Init" to "Local IDB" shows that the second call still refreshed the
    // fixed objects.
    SetState(2);
    EXPECT_EQ(MakeManager(), manager);
    EXPECT_EQ(VelkStateShown(*manager), "Local IDB");
    EXPECT_TRUE(NewErrors().find("m_pMySelf") == std::string::npos);
    // Deleting the manager also takes down the facades it made: their own static pointers must be
    // null afterwards, or the next creation would meet leftovers.
    delete manager;
    EXPECT_EQ(CObjectManager::Get(), nullptr);
    EXPECT_EQ(CApp::GetAppObj(), nullptr);
    EXPECT_EQ(CQuil_App::GetQuil_Obj(), nullptr);
    EXPECT_EQ(CKolm_Obj::Get(), nullptr);
}

TEST_F(ObjectManagerTest, AFailedStationFacadeLeavesTheLaterPartsUnmade)
{
    // Must be set before the creation, which is where the station facade is made. The manager
    // itself still comes into being, so callers get a non-null manager whose parts are null.
    monitors.raiseOnCreate = true;
    CObjectManager* const manager = MakeManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetQuilApp(), nullptr);
    EXPECT_EQ(manager->GetVelkObj(), nullptr);
    EXPECT_EQ(manager->GetIDB_Obj(), nullptr);
    EXPECT_EQ(manager->GetKolmObj(), nullptr);
    EXPECT_NE(NewErrors().find("m_mySelf == NULL"), std::string::npos);
    ClearErrorStatus();
    // Nothing missing is reached: a second Create, an update, a report of a drop, the end.
    EXPECT_EQ(MakeManager(), manager);
    manager->Update();
    CObjectManager::DisconnectedReport(-1);
    ClearErrorStatus();
    delete manager;
    EXPECT_EQ(CObjectManager::Get(), nullptr);
}

TEST_F(ObjectManagerTest, AFailedSecondLinkFacadeLeavesTheFixedObjectsUnmade)
{
    // Here the station facade succeeds and the next step fails, which fixes the order of creation:
    // station facade, second link, fixed objects. Whatever follows the failed step stays null.
    SetQuil_Client(nullptr);
    CObjectManager* const manager = MakeManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_NE(CObjectManager::GetApp(), nullptr);
    EXPECT_EQ(manager->GetVelkObj(), nullptr);
    EXPECT_EQ(manager->GetFlashCardObj(), nullptr);
    EXPECT_NE(NewErrors().find("GetQuil_Client() != NULL"), std::string::npos);
    ClearErrorStatus();
    manager->Update();
    ClearErrorStatus();
    delete manager;
}

TEST_F(ObjectManagerTest, ATcpIpTerminalSetsBothFacadesToTcpIpBeforeAnyObject)
{
    // Only type 2 selects TCP/IP; 0 and 1 both end in mode 0.
    for (const int terminalType : {0, 1, 2})
    {
        SCOPED_TRACE(terminalType);
        // The terminal type has to be in the environment before the manager is created, since the
        // creation sets the modes.
        setenv("VELK_TERMINAL_TYPE", std::to_string(terminalType).c_str(), 1);
        quil.modes.clear();
        // Neither 0 nor 1, so a creation that left the mode alone would be noticed.
        g_tcp_ip_mode = -1;
        CObjectManager* const manager = MakeManager();
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(g_tcp_ip_mode, terminalType == 2 ? 1 : 0);
        // The second link's mode was set after the station's, before the first fixed object.
        EXPECT_EQ(quil.modes,
                  (std::vector<std::string>{terminalType == 2 ? "1 before objects" : "0 before objects"}));
        // A living manager would be returned by the next MakeManager, and the next terminal type
        // would then never be applied.
        delete manager;
    }
}

TEST_F(ObjectManagerTest, TheFooterTextNamesEachTerminalState)
{
    CObjectManager* const manager = MakeManager();
    // The index is the state number: state 3 must give "Connected (No IDB)".
    const char* const texts[] = {
        "Undefined", "Init", "Local IDB", "Connected (No IDB)", "Connected (Local IDB)", "Connected"};
    for (int state = 0; state <= 5; ++state)
    {
        SetState(state);
        CString text;
        manager->GetVelk_StateFooterText(text);
        EXPECT_EQ(text, texts[state]) << state;
    }
    // A state the facade does not know is its error; the text stays.
    NewErrors();
    SetState(6);
    // Filled beforehand to tell an untouched text from one that was emptied: in state 6, the first
    // past the table, the call must not write to it.
    CString text = "kept";
    manager->GetVelk_StateFooterText(text);
    EXPECT_EQ(text, "kept");
    EXPECT_NE(NewErrors().find("Default statement reached !"), std::string::npos);
    ClearErrorStatus();
}

// -99 stands for "not called", as no report in these tests passes that reason.
int g_resetReason = -99;
void ResetHeard(int reason)
{
    g_resetReason = reason;
}

// The report acts by state. State 1 drops the objects, state 2 keeps them, and both update the
// views and pass the reason to the reset callback. State 0 does none of this and logs an error,
// yet still releases the second link.
TEST_F(ObjectManagerTest, ADisconnectReportReleasesTheLinksAndKeepsOrDropsTheObjectsByState)
{
    CObjectManager* const manager = MakeManager();
    manager->ResetStarted(ResetHeard);
    struct Case
    {
        int state;
        bool objectsGo;
        bool viewsUpdated;
        const char* error;
    };
    const Case cases[] = {
        {1, true, true, nullptr},
        {2, false, true, nullptr},
        // Undefined: the terminal is in no state the report knows.
        {0, false, false, "Illegal Velk State !"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.state);
        // The cases share one manager, and those that keep their object would leave it for the
        // next one. Starting from none, the single object created next makes the list size 1 if
        // kept and 0 if dropped.
        manager->DeleteObjects();
        manager->CreateFuncType<CFAN_Obj, 1>(FuncType(12), 1);
        SetState(c.state);
        // Reset after the objects are set up, so that only what the report itself does is counted.
        removedCalls = 0;
        viewUpdates = 0;
        g_resetReason = -99;
        quil.quilState = dstConnected;
        quil.calls.clear();
        NewErrors();
        CObjectManager::DisconnectedReport(2);
        EXPECT_EQ(removedCalls, c.objectsGo ? 1 : 0);
        EXPECT_EQ(manager->GetPassiveList().GetSize(), c.objectsGo ? 0 : 1);
        EXPECT_EQ(viewUpdates, c.viewsUpdated ? 1 : 0);
        // The reason given to the report, 2, arrives unchanged; -99 shows that the callback stayed
        // silent.
        EXPECT_EQ(g_resetReason, c.viewsUpdated ? 2 : -99);
        // The second link was up: it is released too.
        EXPECT_NE(std::find(quil.calls.begin(), quil.calls.end(), "Disconnect(0)"), quil.calls.end());
        const std::string errors = NewErrors();
        // Only the case with an error text is checked for messages; the others make no claim about
        // the log.
        if (c.error != nullptr)
        {
            EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
        }
        ClearErrorStatus();
    }
}

TEST_F(ObjectManagerTest, ADisconnectReportWithoutAManagerIsAnError)
{
    // The report is static and can be called with no manager; the missing manager must end in a
    // logged check, not in a crash.
    CObjectManager::DisconnectedReport(-1);
    EXPECT_NE(NewErrors().find("m_pMySelf != NULL"), std::string::npos);
    ClearErrorStatus();
}

TEST_F(ObjectManagerTest, WithoutALinkTheUpdateSetsTheCduPowerSupervisionOnAgain)
{
    CObjectManager* const manager = MakeManager();
    // Two units of type 65 that differ in their last field, 'E' and 'P', one unit of type 4 and a
    // main unit. The update treats the 'P' unit differently below.
    Hold({{KindOf(FuncType(65)), 1, FuncType(65), 0, 'E'},
          {KindOf(FuncType(65)), 2, FuncType(65), 1, 'P'},
          {KindOf(FuncType(4)), 3, FuncType(4), 0, 'E'},
          {dbh_MainFunction, 9, FuncType(0), 0, 'E'}});
    CreateBoundFuncType(*manager, FuncType(65));
    CreateBoundFuncType(*manager, FuncType(4));
    auto* const fu = dynamic_cast<CFU_Obj*>(manager->GetRU_Obj(FuncType(65), 0));
    auto* const prepared = dynamic_cast<CFU_Obj*>(manager->GetRU_Obj(FuncType(65), 1));
    auto* const cdu = dynamic_cast<CCDU_Obj*>(manager->GetRU_Obj(FuncType(4), 0));
    ASSERT_TRUE(fu != nullptr && prepared != nullptr && cdu != nullptr);
    // Switched off by a connected station that takes the setting.
    ConnectStationHoldingTheIdb();
    const auto switchOff = [&]
    {
        SetState(5);
        // The units are of two classes, so they are handled through the power supervision base
        // they share.
        for (CDU_PowerSupervision* unit : std::initializer_list<CDU_PowerSupervision*>{fu, prepared, cdu})
        {
            EXPECT_EQ(unit->SetCDU_PowerSupervision(0), srOK);
            EXPECT_EQ(unit->IsCDU_PowerSupervisionOn(), 0);
        }
    };
    switchOff();
    // Connected (without the station's IDB: with no main unit object in state 5 the monitor-table
    // pass of the update would report its failed check), the units keep the setting.
    SetState(4);
    manager->Update();
    EXPECT_EQ(fu->IsCDU_PowerSupervisionOn() + prepared->IsCDU_PowerSupervisionOn() +
                  cdu->IsCDU_PowerSupervisionOn(),
              0);
    for (const int state : {2, 1})
    {
        // Needed in each pass: the update for state 2 leaves two units switched on, and without
        // switching them off again state 1 would pass even if its update did nothing.
        switchOff();
        SetState(state);
        manager->Update();
        EXPECT_EQ(fu->IsCDU_PowerSupervisionOn(), 1);
        // The 'P' unit stays off without a link, while both 'E' units come back on.
        EXPECT_EQ(prepared->IsCDU_PowerSupervisionOn(), 0);
        EXPECT_EQ(cdu->IsCDU_PowerSupervisionOn(), 1);
        // In state 1 the station library holds no IDB and refuses the lookups' queries.
        ClearErrorStatus();
    }
    SetState(5);
    manager->DeleteObjects();
}

} // namespace
