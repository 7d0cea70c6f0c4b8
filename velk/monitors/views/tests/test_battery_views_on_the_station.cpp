// The battery result views against the station simulator over TCP/IP: the backup-time result read
// through a DXU and through an ECU (as the cabinet types that the Display entry offers them), a
// station without the test's capability, the battery test without its capability, a user's Cancel
// and a link dropped while the station is asked.
#include "station_link_fixture.h"

#include "velk/monitors/views/display_battery_backup_time_test_parameters_view.h"
#include "velk/monitors/views/display_battery_backup_time_test_result_view.h"
#include "velk/monitors/views/display_battery_test_result_view.h"
#include "velk/monitors/views/install_display_views.h"
#include "velk/objects/units/dxu.h"
#include "velk/objects/units/ecu.h"
#include "velk/operation/display/display_battery_backup_time_test_parameters_operation.h"
#include "velk/operation/display/display_battery_backup_time_test_result_operation.h"
#include "velk/operation/display/display_operation.h"

#include "platform/ui/cursors.h"
#include "tools/station_sim/station_replies.h"

#include <QLocale>

#include <string>
#include <vector>

namespace
{

using station_sim::PackedParameter;

// Both cabinet values go to the station fixture's constructor and are kept in m_cabinet.
// OpenBackupResult compares with kEcuCabinet alone, so a fixture built with another value takes
// the DXU road.
constexpr int kDxuCabinet = 9;
constexpr int kEcuCabinet = 1;

// The simulator gets its capabilities and parameters before the base SetUp runs, and the main
// window and the display views come after it. A test then opens a view through the same operation
// classes the program uses, pumps the messages and compares the text of the newest view. A test
// that needs other parameters replaces them before it opens its view.
class BatteryStationTest : public operation_test::StationLinkTest
{
protected:
    // The unit list is the same for both cabinets and contains an ECU either way, so the presence
    // of an ECU object alone cannot tell which road to take.
    explicit BatteryStationTest(int cabinetType,
                                std::vector<std::uint8_t> capabilities = {kcBackupTimeTest,
                                                                          kcBackupTimeCheckConnected,
                                                                          kcBatteryVariants})
        : StationLinkTest({{0, 0, 'E'}, {7, 0, 'E'}, {ftECU, 0, 'E'}}, cabinetType), m_cabinet(cabinetType),
          m_capabilities(std::move(capabilities))
    {
    }
    void SetUp() override
    {
        // The expected dates are fixed text, so the default locale is pinned instead of following
        // the machine. It is set for the whole process, which is why TearDown puts the system
        // locale back.
        QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
        station.SetCapabilities(m_capabilities);
        station_sim::StationData data = station.Data();
        // The values reappear in kPassed: 17, 5, 3 as 2017-05-03 and 2, 41 as 2 hours 41 minutes.
        // The assignment replaces the whole parameter list, while the rest of the station data
        // stays as it was.
        data.parameters = {
            PackedParameter(ftECU, 0, "EE0028", {0}),
            PackedParameter(ftECU, 0, "EE0026", {17, 5, 3}),
            PackedParameter(ftECU, 0, "EE0027", {2, 41}),
        };
        station.SetData(data);
        StationLinkTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // check the window would open on a fixture that failed.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(window.Open(800, 600));
        InstallDisplayViews();
        Pump();
    }
    void TearDown() override
    {
        // Views go first, while the window and the link are still there, and the base fixture goes
        // after both. GoogleTest calls TearDown after a failed SetUp too, so these calls may run
        // without an opened window.
        RemoveDisplayViews();
        COperationManager::RemoveAllViews();
        window.Close([] { Pump(); });
        StationLinkTest::TearDown();
        QLocale::setDefault(QLocale::system());
    }
    template <class View> static View* Newest()
    {
        // The view opened last has the highest index. Null means either that there is no view or
        // that the last one is of another class.
        const int count = COperationManager::GetNoOfViews();
        return count > 0 ? dynamic_cast<View*>(COperationManager::GetView(count - 1)) : nullptr;
    }
    static std::string TextOf(CRuledDisplayView* view) { return view->Text().GetString(); }
    void ExpectNothingHeld()
    {
        EXPECT_EQ(GetCapture(), nullptr);
        EXPECT_EQ(CProgressDialog::GetProgressDialog(), nullptr);
        EXPECT_EQ(CBaseObject::GetProgressFunc(), nullptr);
    }
    // The backup-time result as the Display entry of the cabinet type opens it.
    CDisplayBatteryBackupTimeTestResultView* OpenBackupResult()
    {
        // Both conditions have to hold: the ECU object exists under the DXU cabinet as well, and
        // there the cabinet type sends the test to OperateDXU.
        if (CECU_Obj* const ecu = dynamic_cast<CECU_Obj*>(CObjectManager::Get()->GetRU_Obj(ftECU, 0));
            ecu != nullptr && m_cabinet == kEcuCabinet)
            CDisplayBatteryBackupTimeTestResultOperation::OperateECU(ecu);
        else
            CDisplayBatteryBackupTimeTestResultOperation::OperateDXU(
                CObjectManager::Get()->GetRU_Obj(ftDX, 0));
        Pump();
        return Newest<CDisplayBatteryBackupTimeTestResultView>();
    }

    const display_operation::DisplayKind kBatteryTestResult{
        .kind = 14, .viewClass = "CDisplayBatteryTestResultView", .title = "Battery Test Result for %s"};
    // The stop-voltage line of the backup-time parameters as the station entry opens them.
    std::string StopVoltageLine()
    {
        CDisplayBatteryBackupTimeTestParametersOperation::Operate(CKolm_Obj::Get());
        Pump();
        auto* const view = Newest<CDisplayBatteryBackupTimeTestParametersView>();
        // ASSERT macros need a function returning void, so a missing view comes back as text that
        // makes the caller's comparison fail readably.
        if (view == nullptr)
            return "no view";
        const std::string text = TextOf(view);
        const std::size_t at = text.find("Stop at system voltage: ");
        // The count includes the line feed: with the label at 100 and the line feed at 127 it is
        // 28. Without a line feed npos + 1 wraps to 0, the subtraction gives a huge count and
        // substr stops at the end of the text. If the label is missing, the whole text is returned
        // so that the failure shows it.
        return at == std::string::npos ? text : text.substr(at, text.find('\n', at) + 1 - at);
    }

    operation_test::MainWindow window;

private:
    int m_cabinet;
    std::vector<std::uint8_t> m_capabilities;
};

const std::string kPassed = "Date for test: 2017-05-03\r\nResult: Test passed\r\n"
                            "Measured backup time: 2 hours 41 minutes\r\n";

struct DxuStationTest : BatteryStationTest
{
    DxuStationTest() : BatteryStationTest(kDxuCabinet) {}
};
struct EcuStationTest : BatteryStationTest
{
    EcuStationTest() : BatteryStationTest(kEcuCabinet) {}
};

TEST_F(DxuStationTest, TheBackupTimeResultThroughTheDxu)
{
    auto* const view = OpenBackupResult();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view), kPassed) << NewErrors();
    ExpectNothingHeld();
    EXPECT_TRUE(Connected());
}

TEST_F(EcuStationTest, TheBackupTimeResultThroughTheEcu)
{
    auto* const view = OpenBackupResult();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view), kPassed) << NewErrors();
    ExpectNothingHeld();
}

// The default capabilities include kcBackupTimeCheckConnected, and on this connected station the
// line shows a dash where a voltage would stand.
TEST_F(DxuStationTest, AConnectedStationThatChecksTheBackupTimeOwnsTheStopVoltage)
{
    EXPECT_EQ(StopVoltageLine(), "Stop at system voltage: - \r\n");
}

TEST_F(DxuStationTest, TheBatteryTestResultAsTheStationHoldsIt)
{
    station_sim::StationData data = station.Data();
    // Compare with the expected text below: 17, 5, 3 give the date, and 7 and 5 the time 07:05.
    // The three 32-bit values follow as 40 Ah, 180 minutes and 200 Ah, then 95 as the percentage
    // and 1 as PASSED. The order of the bytes matters.
    station_sim::Bytes periodic = {2, 17, 5, 3, 0, 7, 0, 5};
    for (std::int32_t value : {40, 180, 200})
        station_sim::PutBigEndian32(periodic, value);
    periodic.push_back(95);
    periodic.push_back(1);
    // The sixteen leading zero bytes yield no line in the report. After them come 190 as the
    // reference capacity and 18, 3, 15, which are printed as 180315 without the century or dashes
    // of the test date.
    station_sim::Bytes used(16, 0);
    station_sim::PutBigEndian32(used, 190);
    used.insert(used.end(), {18, 3, 15});
    data.parameters = {PackedParameter(ftECU, 0, "EE0053", periodic),
                       PackedParameter(ftECU, 0, "EE0055", used)};
    station.SetData(data);
    display_operation::OperateDisplay(kBatteryTestResult, CObjectManager::Get()->GetRU_Obj(ftDX, 0), ftDX);
    Pump();
    auto* const view = Newest<CDisplayBatteryTestResultView>();
    ASSERT_NE(view, nullptr);
    // The station has no on-demand result: it leaves the item out of its answer.
    EXPECT_EQ(TextOf(view), "Periodic Battery Test Result: \r\n"
                            "Initiation: CONFIGURED_PERIODIC\r\n"
                            "Date for test: 2017-05-03\r\n"
                            "Time for test: 07:05\r\n"
                            "Measured consumed capacity for test: 40 Ah\r\n"
                            "Measured backup time for test: 180 minute(s)\r\n"
                            "Estimated nominal battery capacity for test: 200 Ah\r\n"
                            "Estimated battery state of health for test: 95%\r\n"
                            "Outcome for test: PASSED\r\n"
                            "\r\nParameter used in Battery Test: \r\n"
                            "Next schedule test date: 180315\r\n"
                            "Reference battery capacity: 190 Ah\r\n")
        << NewErrors();
    ExpectNothingHeld();
}

struct NoCapabilitiesTest : BatteryStationTest
{
    // The explicit empty list overrides the default argument. SetUp still loads the backup-time
    // parameters, so it is the missing capability and not missing data that produces the refusal.
    NoCapabilitiesTest() : BatteryStationTest(kDxuCabinet, {}) {}
};

TEST_F(NoCapabilitiesTest, AStationWithoutTheTestsSaysSo)
{
    auto* const backup = OpenBackupResult();
    ASSERT_NE(backup, nullptr);
    EXPECT_EQ(
        TextOf(backup),
        "Could not display Battery backup time test result: The function is not implemented in the Kolm");
    COperationManager::RemoveAllViews();
    display_operation::OperateDisplay(kBatteryTestResult, CObjectManager::Get()->GetRU_Obj(ftDX, 0), ftDX);
    Pump();
    auto* const test = Newest<CDisplayBatteryTestResultView>();
    ASSERT_NE(test, nullptr);
    // Here both sections are printed with their own "No available data", unlike the report of a
    // station that holds just the periodic result.
    EXPECT_EQ(TextOf(test), "\r\nPeriodic Battery Test Result: No available data\r\n"
                            "\r\nOn Demand Battery Test Result: No available data\r\n");
    ExpectNothingHeld();
    EXPECT_TRUE(Connected());
}

TEST_F(DxuStationTest, ACancelTellsTheUserAndTakesTheLinksDown)
{
    station.AddFault(*station_sim::ParseFault("late:3000"));
    AnswerBoxes({});
    // The user's press on the progress dialog while the station is asked.
    const UINT_PTR press =
        SetTimer(nullptr, 0, 200,
                 [](HWND, UINT, UINT_PTR, DWORD)
                 {
                     // The timer repeats every 200 ms until it is killed, and a tick that finds no
                     // dialog does nothing. Posting sends the press through the message queue like
                     // a real click. The lambda captures nothing, as a timer callback must be a
                     // plain function.
                     if (CProgressDialog* dialog = CProgressDialog::GetProgressDialog())
                         PostMessage(dialog->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                 });
    auto* const view = OpenBackupResult();
    // The timer is killed before the first assertion, since a failing ASSERT returns at once and
    // would leave it ticking into later tests. With no window given, the id to kill is the one
    // SetTimer returned.
    KillTimer(nullptr, press);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextOf(view), "");
    // This has to be fatal, because back() on an empty vector is undefined.
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back(), "Operation cancelled.\r\nThe Velk will be disconnected.");
    ExpectNothingHeld();
    EXPECT_FALSE(Connected());
}

TEST_F(DxuStationTest, ALinkDroppedWhileTheStationIsAskedEndsTheRead)
{
    station.AddFault(*station_sim::ParseFault("release"));
    AnswerBoxes({});
    auto* const view = OpenBackupResult();
    ASSERT_NE(view, nullptr);
    // rfind with position 0 tests for a prefix. The reason that follows the colon is left open,
    // and the full text is printed on failure.
    EXPECT_EQ(TextOf(view).rfind("Could not display Battery backup time test result: ", 0), 0u)
        << TextOf(view);
    ExpectNothingHeld();
    EXPECT_FALSE(Connected());
}

} // namespace
