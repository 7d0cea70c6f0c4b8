// The display views against the station simulator over TCP/IP, the real Quil client on link 1: one
// faulty unit, none, a unit that does not answer; the SFP text port by port; a search ended by the
// dropped link or by Cancel; the software read once; the report of the simulator's detected units, RUS
// hardware and alarm ports.
#include "station_views_fixture.h"

#include "velk/monitors/views/display_detected_hw_info_view.h"
#include "velk/monitors/views/display_faulty_ru_view.h"
#include "velk/monitors/views/display_sfp_info_view.h"
#include "velk/monitors/views/display_status_view.h"
#include "velk/monitors/views/display_sw_information_view.h"
#include "velk/monitors/views/install_display_views.h"
#include "velk/objects/units/dxu.h"
#include "velk/objects/units/rus.h"
#include "velk/operation/display/display_detected_hw_info_operation.h"
#include "velk/operation/display/object_display_operations.h"

#include "platform/ui/cursors.h"
#include "test_support/golden.h"

#include <chrono>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace
{

using station_sim::QuilReply;

class StationViewsTest : public views_test::StationViewsBase
{
protected:
    StationViewsTest() : StationViewsBase({{0, 0, 'E'}, {7, 0, 'E'}, {1, 0, 'E'}}) {}
    void SetUp() override
    {
        StationViewsBase::SetUp();
        // A fatal failure in the base SetUp ends that function alone. Without this check the
        // lookup below would go on without a usable station.
        if (HasFatalFailure())
            return;
        // The transceiver's fault-status monitor, which the search asks the station for.
        trx = CObjectManager::Get()->GetRU_Obj(ftTRX, 0);
        ASSERT_NE(trx, nullptr);
        trx->AddStatusParam("OMS/RU/TRU-0/FAULT_STATUS", "TRU0", "Fault status", 2, ftTRX, 0);
        // The definition was appended, so it is the last one; the unit's parameters get a copy of
        // their own.
        trx->GetStatusParams().Add(
            new StatusParamStruct(*trx->GetStatusParamDefs().GetAt(trx->GetStatusParamDefs().GetSize() - 1)));
        Pump();
    }

    // Looked up in SetUp and null until then. The object manager hands it out and the fixture does
    // not delete it.
    CRU_Obj* trx = nullptr;
};

TEST_F(StationViewsTest, FaultyUnitsAsTheStationReportsThem)
{
    CString name;
    trx->GetName(name);
    // What the simulated unit reports, whether it can be reached, and the whole text of the view.
    struct Row
    {
        const char* what;
        const char* value; // of the fault-status monitor
        bool unreachable;
        std::string text;
    };
    // The unit that does not answer first: a unit is switched to its detailed reports once a link.
    const Row rows[] = {
        {"a unit that does not answer", "OK", true,
         "No faults found on checked RUs\r\n\r\nCould not check faultstatus for RUs handled                  "
         "\r\nby the following main RUs:\r\nTRX 0\r\n"},
        {"one faulty", "FAULTY", false, std::string(name.GetString()) + "\r\n  in Cabinet: 0\r\n"},
        {"none", "OK", false, "No faults found"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        COperationManager::RemoveAllViews();
        station.Quil().NewDialect().SetMonitor("TRX0:", "TRU0", row.value);
        // Set for every row, so the unit that was out of reach in the first row answers again in
        // the second.
        station.Quil().NewDialect().SetUnreachable("TRX0:", row.unreachable);
        CDisplayFaultyRU_Operation::Operate(CKolm_Obj::Get());
        Pump();
        auto* const view = Newest<CDisplayFaultyRU_View>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(TextOf(view), row.text) << NewErrors();
        ExpectNothingHeld();
        // A unit that does not answer is no failure of the link: the station must still be
        // connected after it.
        EXPECT_TRUE(Connected());
    }
}

// The search ends cancelled either way; only the user's Cancel is answered with the cancel message and
// the disconnect, a dropped link having told its own message once.
struct SearchEnd
{
    const char* what;
    // The two rows' replies differ in the last value, which is true where the station drops the
    // link.
    QuilReply reply; // to the search's monitor request
    bool pressCancel;
    // Compared as a whole list, so a message told twice or an extra one fails the test.
    std::vector<std::string> boxes;
};
const SearchEnd kSearchEnds[] = {
    {"TheStationDropsTheLink", QuilReply{{}, 0, true}, false, {"The Velk has been disconnected"}},
    {"TheUserPressesCancel",
     QuilReply{{}, 0, false},
     true,
     {"Operation cancelled.\r\nThe Velk will be disconnected."}},
};
// googletest finds this function by argument lookup and prints the row's name in place of its raw
// bytes.
void PrintTo(const SearchEnd& end, std::ostream* out)
{
    *out << end.what;
}

// Adds the parameter to the existing fixture, so the connected station and the transceiver's
// monitor are set up as for the plain tests.
class SearchEndTest : public StationViewsTest, public testing::WithParamInterface<SearchEnd>
{
};

TEST_P(SearchEndTest, IsToldOnceAndLeavesBothLinksDown)
{
    const SearchEnd& row = GetParam();
    station.Quil().NewDialect().SetMonitor("TRX0:", "TRU0", "OK");
    // The scripted reply is for the request that switches the monitor on, so the search ends while
    // it waits for that unit.
    station.Quil().Script("TRX0:PLS>MONITOR ENABLE", row.reply, 1);
    AnswerBoxes({});
    // The operation does not return before the search ends, so the test cannot press Cancel after
    // calling it. A timer does it 300 ms later, from the messages handled during the wait. Zero
    // means that this row has no timer.
    const UINT_PTR timer = row.pressCancel ? SetTimer(nullptr, 0, 300, &operation_test::PressCancel) : 0;
    CDisplayFaultyRU_Operation::Operate(CKolm_Obj::Get());
    if (timer != 0)
        KillTimer(nullptr, timer);
    Pump();
    auto* const view = Newest<CDisplayFaultyRU_View>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view), "Searching for faulty RUs ...");
    EXPECT_EQ(boxes, row.boxes);
    ExpectNothingHeld();
    EXPECT_FALSE(Connected());
    EXPECT_EQ(QuilClientAdapter().GetQuil_State(), dstDisconnected);
}

// The row's name becomes part of the test's name. googletest takes letters, digits and underscores
// there, hence names without spaces in the table.
INSTANTIATE_TEST_SUITE_P(StationViews, SearchEndTest, testing::ValuesIn(kSearchEnds),
                         [](const testing::TestParamInfo<SearchEnd>& info) { return info.param.what; });

TEST_F(StationViewsTest, SfpInformationPortByPort)
{
    station_sim::QuilNewServer& sim = station.Quil().NewDialect();
    // Port c is left out on purpose: the station then has nothing for it, and the view must say
    // that there is no link.
    for (const char* port : {"a", "b", "d", "e", "f"})
        sim.SetSfp("DX:", port, {std::string("L:Port ") + port + "\n", "L:Vendor: ACME\n", "C:Ok\r\n"});
    // Port 1 of the radio unit gets no text, which gives the destination error of the second row.
    sim.SetSfp("RE2:", "0", {"L:Radio port 0\n", "C:Ok\r\n"});
    CDUG_Obj dug;
    CRUS_Obj rus(2);
    struct Row
    {
        const char* what;
        CBaseObject* object;
        std::string text;
        // The commands that the station must have received, in this order. The one for port c is
        // among them, and d to f follow although c failed.
        std::vector<std::string> heard;
    };
    // The station's two lines keep their line ends and the view adds one more, so a blank line
    // follows each port that answered.
    const Row rows[] = {
        {"a DUG without a link on c",
         &dug,
         "Port a\r\nVendor: ACME\r\n\r\nPort b\r\nVendor: ACME\r\n\r\n\r\n There is no CPRI Link for this "
         "DUG: c\r\n"
         "Port d\r\nVendor: ACME\r\n\r\nPort e\r\nVendor: ACME\r\n\r\nPort f\r\nVendor: ACME\r\n\r\n",
         {"DX:RIG>sfp a", "DX:RIG>sfp b", "DX:RIG>sfp c", "DX:RIG>sfp d", "DX:RIG>sfp e", "DX:RIG>sfp f"}},
        {"radio unit 2 whose port 1 does not answer",
         &rus,
         "Radio port 0\r\n\r\n\r\n Destination error RE:2 Port:1\r\n",
         {"RE2:PLS>sfp 0", "RE2:PLS>sfp 1"}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        COperationManager::RemoveAllViews();
        // Drops what the station heard during the setup or the previous row, so the comparison
        // below covers this row's commands alone.
        station.Quil().ClearCommands();
        CDisplaySfpInfoOperation::Operate(row.object);
        Pump();
        auto* const view = Newest<CDisplaySfpInfoView>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(TextOf(view), row.text) << NewErrors();
        EXPECT_EQ(Heard(), row.heard);
        ExpectNothingHeld();
    }
    // The view is bound to a local object and must be closed before that goes out of scope.
    COperationManager::RemoveAllViews();
}

TEST_F(StationViewsTest, TheStatusTextFollowsTheUnitsMonitorUntilTheLinkDrops)
{
    station.Quil().NewDialect().SetMonitor("TRX0:", "OMS/RU/TRU-0/FAULT_STATUS", "OK");
    CDisplayStatusOperation::Operate(trx);
    Pump();
    auto* const view = Newest<CDisplayStatusView>();
    ASSERT_NE(view, nullptr) << NewErrors() << testing::PrintToString(Heard())
                             << testing::PrintToString(boxes);
    ASSERT_TRUE(view->IsMonitorStarted());
    ExpectNothingHeld();
    // Looks for the one line with the value, so that the rest of the status text does not matter
    // here.
    const auto shows = [view](const char* value)
    { return TextOf(view).find(std::string("Fault Status TRX-0: ") + value) != std::string::npos; };
    // The report comes from the station at some later moment, so the test pumps messages until it
    // shows.
    EXPECT_TRUE(PumpUntil([&] { return shows("OK"); })) << TextOf(view);
    station.Quil().NewDialect().SetMonitor("TRX0:", "OMS/RU/TRU-0/FAULT_STATUS", "FAULTY");
    EXPECT_TRUE(PumpUntil([&] { return shows("FAULTY"); })) << TextOf(view);
    // Kept before the link goes, so that the final text can be compared in full and not just
    // searched for the stop text.
    const std::string last = TextOf(view);

    // The station goes: the stop text once, and nothing left running or held.
    AnswerBoxes({});
    // Destroying the server end takes the connection away from outside, with no action by the
    // user.
    stationTcp.reset();
    EXPECT_TRUE(PumpUntil([] { return !Connected(); }));
    // The condition is never met, so this pumps for the whole waiting time. A second stop text
    // would have time to arrive and fail the comparison below.
    PumpUntil([] { return false; });
    EXPECT_EQ(TextOf(view), last + CMonitorDisplayView::kStopText);
    EXPECT_FALSE(view->IsMonitorStarted());
    // The count is kept for all objects together, so a monitor left behind on another unit would
    // show as well.
    EXPECT_EQ(CBaseObject::NoOfStatusMonitors(), 0);
    ExpectNothingHeld();
    COperationManager::RemoveAllViews();
}

TEST_F(StationViewsTest, WithoutSoftwareOnRequestTheViewRunsTheMainUnitsSoftwareMonitorsWhileOpen)
{
    CDisplaySW_InformationOperation::OperateOnKolm(CKolm_Obj::Get());
    Pump();
    auto* const view = Newest<CDisplaySW_InformationView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view), "") << "nothing until the first report";
    // The empty text alone could also mean that nothing was started; the count shows that the
    // monitors do run.
    EXPECT_GT(CRU_MainObj::GetNoOfStartedSW_Monitors(), 0);
    COperationManager::RemoveAllViews();
    // Closing the view is what stops them, with no other call in between.
    EXPECT_EQ(CRU_MainObj::GetNoOfStartedSW_Monitors(), 0);
}

// The station also offers its software on request, its detected hardware, its alarm ports and its
// RUS hardware.
class StationCapableViewsTest : public StationViewsTest
{
protected:
    // googletest runs the constructor before SetUp, so the station has these capabilities before
    // the fixture is set up.
    StationCapableViewsTest() { station.SetCapabilities({4, 14, 42, 49}); }
    // The station answers the request late, and Cancel is pressed while the terminal waits for it:
    // the view shows nothing, the user is told, both links go down and nothing is left held.
    void ExpectCancelLeavesTheViewEmpty(int request, DWORD pressAfterMs, void (*operate)(CBaseObject*))
    {
        station.AddFault({station_sim::FaultKind::lateReply, request, 3000, 1});
        AnswerBoxes({});
        // The operation waits for the station, so Cancel has to come from a timer. The press must
        // fall after the request is sent and before the late reply, which is held back by 3000 ms.
        const UINT_PTR timer = SetTimer(nullptr, 0, pressAfterMs, &operation_test::PressCancel);
        operate(CKolm_Obj::Get());
        // Stops the repeating timer, so that Cancel is pressed no more once the operation is back.
        KillTimer(nullptr, timer);
        Pump();
        auto* const view = Newest<CRuledDisplayView>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(TextOf(view), "");
        EXPECT_EQ(boxes, std::vector<std::string>{"Operation cancelled.\r\nThe Velk will be disconnected."});
        EXPECT_FALSE(Connected());
        ExpectNothingHeld();
    }
};

TEST_F(StationCapableViewsTest, TheDetectedHardwareOfTheSimulatorIsItsGoldenReport)
{
    CDisplayDetectedHW_InfoOperation::Operate(CKolm_Obj::Get());
    Pump();
    auto* const view = Newest<CDisplayDetectedHW_InfoView>();
    ASSERT_NE(view, nullptr);
    // The report is long, so it is compared with a stored file and not with a text written here.
    EXPECT_TRUE(velk_test::MatchesGolden(TextOf(view), "detected_hw/simulator.txt")) << NewErrors();
    ExpectNothingHeld();
}

TEST_F(StationCapableViewsTest, SoftwareInformationIsReadOnceFromTheStation)
{
    CDisplaySW_InformationOperation::OperateOnKolm(CKolm_Obj::Get());
    Pump();
    auto* const view = Newest<CDisplaySW_InformationView>();
    ASSERT_NE(view, nullptr);
    const std::string text = TextOf(view);
    // Just one line of the station's answer is looked for, which is enough to tell that its
    // software was read.
    EXPECT_NE(text.find("RAM package R1A"), std::string::npos) << text << NewErrors();
    ExpectNothingHeld();
}

TEST_F(StationCapableViewsTest, TheLinkDroppedDuringTheDetectedHardwareReadIsTheReportsReason)
{
    // The station drops the link instead of answering the detected-hardware request.
    station.AddFault({station_sim::FaultKind::release, 61, 0, 1});
    AnswerBoxes({});
    CDisplayDetectedHW_InfoOperation::Operate(CKolm_Obj::Get());
    Pump();
    auto* const view = Newest<CDisplayDetectedHW_InfoView>();
    ASSERT_NE(view, nullptr);
    // The reason is given twice, as the report's text here and as a single message box below.
    EXPECT_EQ(TextOf(view), "Could not detect HW information: The Velk has been disconnected\r\n");
    EXPECT_EQ(boxes, std::vector<std::string>{"The Velk has been disconnected"});
    EXPECT_FALSE(Connected());
    ExpectNothingHeld();
}

TEST_F(StationCapableViewsTest, ACancelDuringTheDetectedHardwareReadLeavesTheReportEmpty)
{
    // The press is timed from the view's settle time plus 500 ms, so that it does not come during
    // the settling but while the reply is awaited.
    ExpectCancelLeavesTheViewEmpty(61, CDisplayDetectedHW_InfoView::kSettleMs + 500,
                                   &CDisplayDetectedHW_InfoOperation::Operate);
}

TEST_F(StationCapableViewsTest, ACancelDuringTheSoftwareReadLeavesTheTextEmpty)
{
    // No settle time is added here: 500 ms after the start, the reply held back by 3000 ms is
    // still to come.
    ExpectCancelLeavesTheViewEmpty(53, 500, &CDisplaySW_InformationOperation::OperateOnKolm);
}

} // namespace
