// The Create IDB commands of the built terminal (as the toolbar sends them) open the Create-IDB main
// dialog, in the expert method from the production entry, and its detected-hardware button asks the
// connected station.
#include "program_fixture.h"

#include "velk/resources/create_idb_resources.h"

#include "common/common.h"

namespace
{

using shell_test::ProgramTest;
using namespace velk::resources;

class CreateIdbProgramTest : public ProgramTest
{
protected:
    // The next dialog: its template and caption noted, then what `inside` does, then Cancel.
    void NoteDialog(std::vector<std::string>& seen, std::function<void(velk::ui::CDialog&)> inside = {})
    {
        velk::ui::ScriptDialog(
            [&seen, inside](velk::ui::CDialog& d)
            {
                seen.push_back(std::to_string(d.GetTemplateId()) + " " + d.GetWindowText().GetString());
                if (inside)
                    inside(d);
                if (d.GetSafeHwnd() != nullptr && d.IsModalLoopRunning())
                    d.ClickDlgButton(IDCANCEL);
            });
    }
};

TEST_F(CreateIdbProgramTest, CreateIdbOpensTheMainDialogAndItsButtonTellsTheUnconnectedTerminal)
{
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    std::vector<std::string> seen;
    bool enabled = true;
    NoteDialog(seen,
               [&](velk::ui::CDialog& d)
               {
                   velk::ui::CWnd* button = d.GetDlgItem(IDC_DISPLAY_DETECTED_HW);
                   enabled = button->IsWindowEnabled() != FALSE;
                   // Off while unconnected; its command all the same says why.
                   d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_DISPLAY_DETECTED_HW, BN_CLICKED),
                                 reinterpret_cast<LPARAM>(button->GetSafeHwnd()));
               });
    NoteBoxes(2);
    frame->SendMessage(WM_COMMAND, ID_CREATE_IDB_STANDARD_METHOD_FOOTER);
    EXPECT_EQ(seen, std::vector<std::string>{"6000 Create IDB"});
    EXPECT_FALSE(enabled);
    EXPECT_EQ(boxes, std::vector<std::string>{"\r\nThe Velk is not connected to the Kolm\r\n"});
}

TEST_F(CreateIdbProgramTest, TheProductionEntryOpensTheExpertMethod)
{
    ASSERT_NO_FATAL_FAILURE(SetProgramProductionMode());
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    std::vector<std::string> seen;
    NoteDialog(seen);
    NoteBoxes(2);
    frame->SendMessage(WM_COMMAND, ID_CREATE_IDB_EXPERT_METHOD_FOOTER);
    EXPECT_EQ(seen, std::vector<std::string>{"6000 Create IDB - Expert Method"});
    EXPECT_TRUE(boxes.empty()) << boxes.front();
}

// Connected to the station without reading its IDB (state 3), the dialog's detected-hardware button
// is on; the answer: whether the station has the capability of reading its detected hardware.
class DetectedHardwareTest : public CreateIdbProgramTest
{
protected:
    void Press(bool capable)
    {
        StationHolding(StationImage(2, {{7, 0, 'E'}, {0, 0, 'E'}}, {}));
        station.SetCapabilities(capable ? std::vector<std::uint8_t>{14} : std::vector<std::uint8_t>{});
        CMainFrame* const frame = StartProgram();
        ASSERT_NE(frame, nullptr);
        AnswerIpDialog("secret7pw");
        frame->SendMessage(WM_COMMAND, shell_test::kConnect);
        ASSERT_EQ(State(), 3);
        NoteDialog(seen,
                   [this](velk::ui::CDialog& d)
                   {
                       enabled = d.GetDlgItem(IDC_DISPLAY_DETECTED_HW)->IsWindowEnabled() != FALSE;
                       d.ClickDlgButton(IDC_DISPLAY_DETECTED_HW);
                   });
        NoteBoxes(2);
        frame->SendMessage(WM_COMMAND, ID_CREATE_IDB_STANDARD_METHOD_FOOTER);
    }
    bool Told() const
    {
        return std::any_of(boxes.begin(), boxes.end(),
                           [](const std::string& b)
                           { return b.find("not capable of getting the hardware") != std::string::npos; });
    }
    std::vector<std::string> seen;
    bool enabled = false;
};

TEST_F(DetectedHardwareTest, AStationWithTheCapabilityShowsItsDetectedHardware)
{
    Press(true);
    EXPECT_EQ(seen, std::vector<std::string>{"6000 Create IDB"});
    EXPECT_TRUE(enabled);
    EXPECT_FALSE(Told()) << (boxes.empty() ? "" : boxes.front());
}

TEST_F(DetectedHardwareTest, AStationWithoutItIsNamedNotCapable)
{
    Press(false);
    EXPECT_TRUE(enabled);
    EXPECT_TRUE(Told());
}

} // namespace
