// Calibrate Oscillator from the running terminal against the station simulator: the station object's
// entry, the measured frequency typed, the adjustment stored; and a station that refuses the start.
#include "program_fixture.h"

#include "velk/dialogs/tests/calibration_requests.h"
#include "velk/resources/define_dialog_resources.h"

#include "kolm/protocol/signal_catalogue.h"

namespace
{

using namespace velk::resources;
using kolm::Signal;
using shell_test::ProgramTest;
using shell_test::RunEntry;

TEST_F(ProgramTest, CalibrateOscillatorStepsAndStoresOnTheConnectedStation)
{
    StationHolding(StationImage(9, {{7, 0, 'E'}, {0, 0, 'E'}, {1, 0, 'E'}}, {{0, 0, 0, 1}}));
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    ConnectAndRead(frame);
    CKolm_Obj* const kolm = CObjectManager::Get()->GetKolmObj();
    ASSERT_NE(kolm, nullptr);

    auto calibrations = [this](std::size_t from)
    { return calibrate_test::CalibrationRequests(station, from); };

    std::size_t from = station.Requests().size();
    NoteBoxes(1, {IDYES});
    velk::ui::ScriptDialog(
        [](velk::ui::CDialog& d)
        {
            d.SetDlgItemText(IDC_CALIBRATE_FREQUENCY, "13000000.5");
            d.ClickDlgButton(IDOK);
        });
    ASSERT_TRUE(RunEntry(kolm, ID_CALIBRATE_OSCILLATOR));
    velk::ui::ClearScripts();
    EXPECT_EQ(boxes, std::vector<std::string>{"Do you really want to store the new adjustment?"});
    EXPECT_EQ(calibrations(from), "start;step -38;stop 1;");

    // A station whose hardware cannot calibrate refuses the start.
    station.SetResult(int(Signal::startOscillatorCalibration), 12);
    from = station.Requests().size();
    boxes.clear();
    NoteBoxes(1);
    ASSERT_TRUE(RunEntry(CObjectManager::Get()->GetKolmObj(), ID_CALIBRATE_OSCILLATOR));
    EXPECT_EQ(boxes, std::vector<std::string>{"Couldn't initialize the calibration!\r\n\r\nMake sure that "
                                              "installed DXU HW supports calibration of the oscillator."});
    EXPECT_EQ(calibrations(from), "start;");
    EXPECT_EQ(State(), 5) << "still connected";
}

} // namespace
