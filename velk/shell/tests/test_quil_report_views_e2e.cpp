// The station's Quil monitor views end to end: the program started as main starts it (terminal type
// 2, remote over TCP/IP) against the station simulator, Connect and Read IDB by id, then the five
// Display entries of the station object sent as its menu sends them: each view opens under its
// caption, shows the reports of its monitor, and its monitor stops with Stop Monitor or the close.
#include "program_fixture.h"

#include "velk/monitors/views/display_kolm_sw_download_view.h"
#include "velk/objects/station/station_objects.h"
#include "velk/operation/operation_manager.h"
#include "velk/resources/command_ids.h"
#include "velk/resources/result_view_resources.h"

#include <algorithm>
#include <string>

namespace
{

using namespace velk::resources;
using shell_test::OpenedView;
using shell_test::ProgramTest;

TEST_F(ProgramTest, TheStationsMonitorViewsOpenFromTheirDisplayEntries)
{
    // A station with a radio unit and two antenna line devices in its IDB: all five entries offered.
    Kolm_ALD_DependencyWay way;
    way.noOfDevices = 2;
    StationHolding(StationImage(2, {{7, 0, 'E'}, {0, 0, 'E'}, {1, 0, 'E'}, {ftRUS, 0, 'E'}}, {}, {},
                                [&] { ASSERT_EQ(global_IDB->DBH_SetKolm_ALD_DependencyWay(way), 0); }));
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    ASSERT_NO_FATAL_FAILURE(ConnectAndRead(frame));
    CKolm_Obj* const kolm = CKolm_Obj::Get();
    ASSERT_NE(kolm, nullptr);
    m_quil.scriptMonitors = true;
    m_quil.offered[""] = {"O16", "O18", "O19", "R79"};
    m_quil.offered["MPSR/CSM"] = {"MPSR/CSM/LOADIND"};
    const auto stops = [this]
    { return std::count(m_quil.calls.begin(), m_quil.calls.end(), std::string("StopMonitor")); };

    struct Entry
    {
        UINT command;
        const char* caption;
        const char* monitor; // the one started
        const char* report;
        const char* shown; // the end of the text after the report
    };
    const Entry entries[] = {
        {ID_DISPLAY_TRXC_HW_ALLOCATION_FOOTER, "TRXC HW Allocation", "O16", "no allocation labels",
         "The Velk was unable to read the monitor report.\r\n"},
        {ID_DISPLAY_COMBINED_CELL_CONFIGURATION_FOOTER, "Combined Cell Configuration", "O19",
         "Sector 0: MCTR 0,1\r\n", "Sector 0: MCTR 0,1\r\n"},
        {ID_DISPLAY_MCTR_CONFIGURATION_FOOTER, "MCTR Configuration", "O18",
         "TRX to MCTR Mapping: 0,-,-,-,-,-,-,-,-,-,-,-\r\n*0.1dBm: 430,-,-,-,-,-,-,-,-,-,-,-\r\n",
         "Mod.\tMCTR\tPower level\t\tTRXs\t\tTRX power level\r\n"},
        {ID_DISPLAY_ALD_STATUS_FOOTER, "ALD Status", "R79", "ALD 0: OK", "\tALD 0: OK\r\n"},
    };
    for (const Entry& entry : entries)
    {
        SCOPED_TRACE(entry.caption);
        m_quil.calls.clear();
        const OpenedView opened = OpenByMenu(frame, kolm, entry.command);
        ASSERT_NE(opened.view, nullptr) << NewErrors();
        EXPECT_EQ(opened.caption, entry.caption);
        EXPECT_NE(std::find(m_quil.calls.begin(), m_quil.calls.end(),
                            std::string("StartMonitor(0,0,") + entry.monitor + ")"),
                  m_quil.calls.end())
            << testing::PrintToString(m_quil.calls);
        kolm->UpdateQuil_Mon(opened.view, entry.monitor, entry.report);
        CString text;
        opened.view->GetDlgItem(IDC_DISPLAY_TEXT)->GetWindowText(text);
        EXPECT_TRUE(std::string(text.GetString()).ends_with(entry.shown)) << text.GetString();
        COperationManager::RemoveAllViews();
        EXPECT_EQ(stops(), 1) << "the close stops the monitor";
    }

    m_quil.calls.clear();
    const OpenedView download = OpenByMenu(frame, kolm, ID_DISPLAY_KOLM_SOFTWARE_DOWNLOAD_FOOTER);
    auto* const view = dynamic_cast<CDisplayKolm_SW_DownloadView*>(download.view);
    ASSERT_NE(view, nullptr) << NewErrors();
    EXPECT_EQ(download.caption, "Kolm Software Download");
    kolm->UpdateQuil_Mon(view, "MPSR/CSM/LOADIND", "f3.bin;45;1; f1.bin,0,0;");
    EXPECT_EQ(view->GetDownloadStatus(), "In progress");
    EXPECT_EQ(view->GetDownloadedFiles(), "f1.bin: Succeeded\r\n");
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SW_DOWNLOAD_STOP, BN_CLICKED), 0);
    EXPECT_EQ(view->GetDownloadStatus(), "Monitor stopped");
    EXPECT_EQ(stops(), 1);
    COperationManager::RemoveAllViews();
    EXPECT_EQ(stops(), 1) << "nothing more to stop";
}

} // namespace
