// The views of the station's named Quil monitors and the software download view against the station
// simulator over TCP/IP, the real Quil client on link 1: each view started and reporting, stopped by
// the station when the link drops, a monitor the station does not offer, one that never reports, and
// a station that does not answer.
#include "station_views_fixture.h"

#include "velk/facade/app_call.h"
#include "velk/monitors/views/display_ald_status_view.h"
#include "velk/monitors/views/display_cc_configuration_view.h"
#include "velk/monitors/views/display_kolm_sw_download_view.h"
#include "velk/monitors/views/display_mctr_configuration_view.h"
#include "velk/monitors/views/display_trxc_hw_allocation_view.h"
#include "velk/objects/config/mctr_power_configuration.h"
#include "velk/operation/display/display_kolm_sw_download_operation.h"
#include "velk/operation/display/station_monitor_display_operations.h"
#include "velk/resources/result_view_resources.h"

#include <string>
#include <vector>

namespace
{

// Runs the views against the simulator, so reports and stops arrive with a delay: results that
// cross the link are awaited with PumpUntil instead of being read at once.
class QuilViewsOnTheStationTest : public views_test::StationViewsBase
{
protected:
    QuilViewsOnTheStationTest() : StationViewsBase({{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}}) {}
    // Searches for the name as the start of what follows the command, so a shorter name matches
    // too: "O1" would be found in "MONITOR ENABLE O19". Pass the full name.
    bool HeardEnable(const std::string& name)
    {
        for (const std::string& command : Heard())
            if (command.find("MONITOR ENABLE " + name) != std::string::npos)
                return true;
        return false;
    }
};

// The first report is in place before the view opens; the second is set while the monitor runs.
struct ViewRow
{
    const char* view;
    void (*operate)(CBaseObject*);
    const char* monitor;
    const char* first;  // the station's first report
    const char* second; // its next one
    // What the view shows after the second report, found in its text.
    const char* shown;
};

// "Not configured" is an answer the TRXC and MCTR views must accept as readable, and the MCTR
// table then consists of its header.
const ViewRow kViews[] = {
    {"TRXC", &CDisplayTRXC_HW_AllocationOperation::Operate, "O16", "Not configured",
     "TRX to MCTR Mapping: 1,0,-,-,-,-,-,-,-,-,-,- *0.1dBm: 430,400,-,-,-,-,-,-,-,-,-,-", ""},
    {"CC", &CDisplayCC_ConfigurationOperation::Operate, "O19", "Sector 0: MCTR 0,1", "Sector 1: none",
     "Sector 0: MCTR 0,1Sector 1: none"},
    {"MCTR", &CDisplayMCTR_ConfigurationOperation::Operate, "O18", "Not configured", "Not configured",
     "Mod.\tMCTR\tPower level\t\tTRXs\t\tTRX power level\r\n"},
    {"ALD", &CDisplayALD_StatusOperation::Operate, "R79", "ALD 0: OK", "ALD 0: FAULTY",
     "\tALD 0: FAULTY\r\n"},
};

TEST_F(QuilViewsOnTheStationTest, EachViewReportsUntilTheStationGoes)
{
    for (const ViewRow& row : kViews)
    {
        SCOPED_TRACE(row.view);
        // Set before the view is opened, because the view asks the station which monitors it
        // offers before it starts one.
        station.Quil().NewDialect().SetMonitor("DX:", row.monitor, row.first);
        row.operate(CKolm_Obj::Get());
        Pump();
        CRuledDisplayView* const view = Newest();
        ASSERT_NE(view, nullptr) << NewErrors();
        EXPECT_TRUE(dynamic_cast<CMonitorDisplayView*>(view)->IsMonitorStarted()) << NewErrors();
        EXPECT_TRUE(HeardEnable(row.monitor)) << testing::PrintToString(Heard());
        ExpectNothingHeld();
        station.Quil().NewDialect().SetMonitor("DX:", row.monitor, row.second);
        EXPECT_TRUE(PumpUntil([&] { return TextOf(view).find(row.shown) != std::string::npos; }))
            << TextOf(view);
        // Holds for both reports of the row, since the text is checked after the second has been
        // sent.
        EXPECT_EQ(TextOf(view).find("unable to read"), std::string::npos) << TextOf(view);
        if (std::string(row.view) == "TRXC")
        {
            // The allocation is stored in the station object as reported.
            const auto mapped = []
            {
                // Reads a fresh copy on each poll, as the station object changes only when the
                // report arrives. The mapping "1,0,-,..." puts TRXC 0 on MCTR 1, hence the 1
                // awaited below.
                Kolm_MCTR_Configuration record;
                CKolm_Obj::Get()->GetMCTR_Configuration(record);
                return CMCTR_PowerConfiguration(record, 0, false).GetTrxMCTR(0);
            };
            EXPECT_TRUE(PumpUntil([&] { return mapped() == 1; })) << mapped();
        }
        COperationManager::RemoveAllViews();
        // The stop has to travel to the station, so its list of running monitors empties some time
        // after the views are gone.
        EXPECT_TRUE(PumpUntil([&] { return station.Quil().NewDialect().Running("DX:").empty(); }))
            << "the close stops the monitor on the station";
    }

    // The station goes while a view runs: the stop text once, nothing left running or held.
    station.Quil().NewDialect().SetMonitor("DX:", "O19", "Sector 0: MCTR 0,1");
    CDisplayCC_ConfigurationOperation::Operate(CKolm_Obj::Get());
    Pump();
    CRuledDisplayView* const view = Newest();
    ASSERT_NE(view, nullptr);
    // The first report must be in before the text is remembered; if it came later, it would be
    // mistaken for part of the stop text.
    ASSERT_TRUE(PumpUntil([&] { return !TextOf(view).empty(); }));
    const std::string last = TextOf(view);
    AnswerBoxes({});
    stationTcp.reset();
    EXPECT_TRUE(PumpUntil([] { return !Connected(); }));
    // The condition is never met, so this pumps for the full wait and gives a second stop text the
    // time to appear.
    PumpUntil([] { return false; });
    EXPECT_EQ(TextOf(view), last + CMonitorDisplayView::kStopText);
    EXPECT_EQ(CBaseObject::NoOfMonitors(), 0);
    ExpectNothingHeld();
}

// Separates the one notice the lost link gives from anything the later query might add to it.
TEST_F(QuilViewsOnTheStationTest, AListingAfterTheLinkDropsRaisesNothingBeyondTheLinkLostNotice)
{
    station.Quil().NewDialect().SetMonitor("DX:", "O19", "Sector 0: MCTR 0,1");
    CDisplayCC_ConfigurationOperation::Operate(CKolm_Obj::Get());
    Pump();
    ASSERT_NE(Newest(), nullptr);
    AnswerBoxes({});
    stationTcp.reset();
    ASSERT_TRUE(PumpUntil([] { return !Connected(); }));
    // The box may come after the link already counts as down. The result is not checked here
    // because the comparison below fails if no box came.
    PumpUntil([&] { return !boxes.empty(); });
    const std::vector<std::string> linkLost = boxes;
    EXPECT_EQ(linkLost, std::vector<std::string>{"The Velk has been disconnected"});
    // Takes out the errors noted while the link dropped, so the check further down sees only those
    // of the query.
    NewErrors();
    // A dropped link is no program fault: no internal error, nothing cached, the next listing asks again.
    CStringArray list;
    // Without a link the query gives 0 and leaves the list empty instead of reporting a failure.
    EXPECT_EQ(CKolm_Obj::Get()->CheckLongMonitor(ftDX, 0, "OMS/AO", list), 0);
    EXPECT_EQ(list.GetSize(), 0);
    EXPECT_TRUE(facade::NoErrorPending());
    ClearErrorStatus();
    EXPECT_EQ(NewErrors(), "");
    EXPECT_EQ(boxes, linkLost);
    ExpectNothingHeld();
}

// Two starts that bring no report: one has no monitor to start, the other has one that stays
// silent.
TEST_F(QuilViewsOnTheStationTest, AMonitorNotOfferedOrNeverReportingHoldsNothing)
{
    // Nothing offered: the station's notice, and for the allocation view the box.
    AnswerBoxes({});
    CDisplayTRXC_HW_AllocationOperation::Operate(CKolm_Obj::Get());
    Pump();
    ASSERT_NE(Newest(), nullptr);
    EXPECT_EQ(TextOf(Newest()), "The Kolm does not support this function.");
    EXPECT_EQ(boxes, std::vector<std::string>{"Could not start monitor."});
    ExpectNothingHeld();
    COperationManager::RemoveAllViews();

    // Offered, started, and silent: the view waits without holding the program.
    station.Quil().NewDialect().SetMonitor("DX:", "R79", "");
    CDisplayALD_StatusOperation::Operate(CKolm_Obj::Get());
    Pump();
    ASSERT_NE(Newest(), nullptr);
    EXPECT_TRUE(dynamic_cast<CMonitorDisplayView*>(Newest())->IsMonitorStarted());
    // Waits the full time without an expected event, to show that the waiting text remains and is
    // not replaced by an error.
    PumpUntil([] { return false; });
    EXPECT_EQ(TextOf(Newest()), CDisplayALD_StatusView::kWaitingText);
    ExpectNothingHeld();
    COperationManager::RemoveAllViews();
}

// The monitor is defined on the station, so the missing start is due to the station not answering
// and not to an unknown name.
TEST_F(QuilViewsOnTheStationTest, AStationThatDoesNotAnswerStartsNothing)
{
    station.Quil().NewDialect().SetMonitor("DX:", "O19", "Sector 0: MCTR 0,1");
    station.Quil().NewDialect().SetUnreachable("DX:", true);
    AnswerBoxes({});
    CDisplayCC_ConfigurationOperation::Operate(CKolm_Obj::Get());
    Pump();
    ASSERT_NE(Newest(), nullptr);
    EXPECT_FALSE(HeardEnable("O19"));
    EXPECT_TRUE(station.Quil().NewDialect().Running("DX:").empty());
    ExpectNothingHeld();
}

// Follows a download from a running report to the finished one, then stops the monitor with the
// view's own button.
TEST_F(QuilViewsOnTheStationTest, TheDownloadViewShowsTheStationsReports)
{
    station.Quil().NewDialect().SetMonitor("DX:", "MPSR/CSM/LOADIND", "f3.bin;45;1; f1.bin,0,0;");
    CDisplayKolm_SW_DownloadOperation::OperateOnKolm(CKolm_Obj::Get());
    Pump();
    auto* const view = dynamic_cast<CDisplayKolm_SW_DownloadView*>(Newest());
    ASSERT_NE(view, nullptr) << NewErrors();
    EXPECT_TRUE(HeardEnable("MPSR/CSM/LOADIND")) << testing::PrintToString(Heard());
    // The leading fields give "f4.bin" as the file name and, with 100 and 2, the status
    // "Completed". In the entries after them "f1.bin,0,0" reads as succeeded and "f3.bin,1,4" as
    // failed.
    station.Quil().NewDialect().SetMonitor("DX:", "MPSR/CSM/LOADIND", "f4.bin;100;2; f1.bin,0,0;f3.bin,1,4;");
    EXPECT_TRUE(PumpUntil([&] { return view->GetDownloadStatus() == "Completed"; }))
        << view->GetDownloadStatus();
    // The name and the list come from the same report as the status, so they need no wait of their
    // own.
    EXPECT_EQ(view->GetFileName(), "f4.bin");
    EXPECT_EQ(view->GetDownloadedFiles(), "f1.bin: Succeeded\r\nf3.bin: Failed\r\n");
    ExpectNothingHeld();
    // SendMessage returns after the click has been handled, so the view's status can be read
    // directly, while the stop on the station is awaited.
    view->SendMessage(WM_COMMAND, MAKEWPARAM(velk::resources::IDC_SW_DOWNLOAD_STOP, BN_CLICKED), 0);
    EXPECT_EQ(view->GetDownloadStatus(), "Monitor stopped");
    EXPECT_TRUE(PumpUntil([&] { return station.Quil().NewDialect().Running("DX:").empty(); }));
}

} // namespace
