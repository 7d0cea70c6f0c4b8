// The monitor-fed display views end to end: the program started as main starts it (terminal type 2,
// remote over TCP/IP) against the station simulator, Connect and Read IDB by id, then each view's
// Display entry sent as its menu sends it: status on the main unit and on the terminal object, the
// paging-queue status of a TRX, software information and detected hardware on the station; a report
// changes a status text, and Disconnect appends the stop text once to the unit's status.
#include "program_fixture.h"

#include "velk/facade/app.h"
#include "velk/monitors/views/display_status_view.h"
#include "velk/objects/station/sotrxc.h"
#include "velk/objects/station/station_objects.h"
#include "velk/resources/command_ids.h"

namespace
{

using namespace velk::resources;
using shell_test::kDisconnect;
using shell_test::OpenedView;
using shell_test::ProgramTest;

TEST_F(ProgramTest, TheMonitorViewsOpenFromTheirDisplayEntries)
{
    StationHolding(StationImage(2, {{7, 0, 'E'}, {0, 0, 'E'}, {1, 0, 'E'}}, {{1, 0, 0, 0}}));
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    ASSERT_NO_FATAL_FAILURE(ConnectAndRead(frame));
    CObjectManager* const objects = CObjectManager::Get();
    CKolm_Obj* const kolm = CKolm_Obj::Get();
    ASSERT_NE(kolm, nullptr);
    CBaseObject* const terminal = objects->GetVelk_Obj();
    CBaseObject* const mainUnit = objects->GetRU_Obj(ftDX, 0);
    CBaseObject* const trxc = objects->GetSOTRXC_Obj(0);
    ASSERT_NE(mainUnit, nullptr);
    ASSERT_NE(trxc, nullptr);
    // The Quil link offers the main unit's fault status and the TRX's paging-queue length.
    m_quil.scriptMonitors = true;
    m_quil.offered["OMS/RU/DXU-0"] = {"OMS/RU/DXU-0/FAULT_STATUS"};
    m_quil.offered["TFS/CCH"] = {"TFS/CCH/PQ_length"};
    const auto nameOf = [](CBaseObject* object)
    {
        CString name;
        object->GetName(name);
        return std::string(name.GetString());
    };
    struct Entry
    {
        CBaseObject* object;
        UINT command;
        std::string caption;
    };
    const Entry entries[] = {
        {terminal, ID_DISPLAY_STATUS_FOOTER, nameOf(terminal) + " Status"},
        {mainUnit, ID_DISPLAY_STATUS_FOOTER, nameOf(mainUnit) + " Status"},
        {trxc, ID_DISPLAY_PAGING_QUEUE_STATUS_FOOTER, nameOf(trxc) + " PQ Status"},
        {kolm, ID_DISPLAY_SOFTWARE_INFORMATION_FOOTER, nameOf(kolm) + " Software Information"},
        {kolm, ID_DISPLAY_DETECTED_HW_INFORMATION_FOOTER, "Detected HW Information"},
    };
    std::vector<CBaseDisplayView*> views;
    for (const Entry& entry : entries)
    {
        SCOPED_TRACE(entry.caption);
        NoteBoxes(2);
        const OpenedView opened = OpenByMenu(frame, entry.object, entry.command);
        ASSERT_NE(opened.view, nullptr) << (boxes.empty() ? DataFile("velk.err") : boxes.front());
        EXPECT_EQ(opened.caption, entry.caption);
        views.push_back(opened.view);
    }
    auto* const terminalStatus = dynamic_cast<CDisplayStatusView*>(views[0]);
    auto* const unitStatus = dynamic_cast<CDisplayStatusView*>(views[1]);
    ASSERT_NE(terminalStatus, nullptr);
    ASSERT_NE(unitStatus, nullptr);
    EXPECT_NE(terminalStatus->Text().Find("Velk State: Connected"), -1) << terminalStatus->Text().GetString();
    EXPECT_EQ(std::string(views[4]->GetRuntimeClass()->m_lpszClassName), "CDisplayDetectedHW_InfoView");

    // The link's report of the unit's monitor rewrites the unit's status text.
    mainUnit->Quil_MonitorReport(unitStatus, "OMS/RU/DXU-0/FAULT_STATUS", "FAULTY 3");
    const std::string reported = unitStatus->Text().GetString();
    EXPECT_NE(reported.find("FAULTY"), std::string::npos) << reported;

    // Disconnect: the unit's status view is told once.
    NoteBoxes(4);
    frame->SendMessage(WM_COMMAND, kDisconnect);
    CObjectManager::GetApp()->WaitDisconnectKolm();
    ASSERT_LT(State(), 3);
    const std::string told = unitStatus->Text().GetString();
    EXPECT_EQ(told, reported + CMonitorDisplayView::kStopText);
    EXPECT_FALSE(unitStatus->IsMonitorStarted());
    // The terminal object's own status is the terminal's, not the link's: it runs on.
    EXPECT_TRUE(terminalStatus->IsMonitorStarted());
    EXPECT_EQ(terminalStatus->Text().Find(CMonitorDisplayView::kStopText), -1);
    COperationManager::RemoveAllViews();
    EXPECT_EQ(CBaseObject::NoOfStatusMonitors(), 0);
}

} // namespace
