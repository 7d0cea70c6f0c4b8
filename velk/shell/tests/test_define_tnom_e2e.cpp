// The TNOM dialog from the running terminal connected over TCP/IP to the simulator: the Define menu's
// entry on the station object, a timeslot the station's column gives the Quil link refused with the
// conflict text, a free one asked for and stored in the station.
#include "program_fixture.h"

#include "velk/dialogs/transmission/define_tnom_dialog.h"
#include "velk/facade/app.h"
#include "velk/objects/station/station_objects.h"
#include "velk/operation/operation_manager.h"
#include "velk/resources/define_dialog_resources.h"
#include "velk/shell/object_selection_dialog.h"

namespace
{

using namespace velk::resources;
using shell_test::ProgramTest;

TEST_F(ProgramTest, TheTnomDialogRefusesATakenTimeslotAndStoresAFreeOneInTheStation)
{
    // Neither IP-enabled nor with Qorv equipment: such a station has no TNOM entry.
    const idb_builder::Bytes image = StationImage(
        9, {{7, 0, 'E'}, {0, 0, 'E'}, {1, 0, 'E'}}, {{0, 0, 0, 1}}, {{{0, 0}, {{"PX0001", {0}}}}},
        [] { Kolm_SetQorv_Equipment(static_cast<Qorv_EquipmentType>(0)); });
    station_sim::StationData data = station.Data();
    // The simulator's column starts at timeslot 1: timeslot 5 carries the Quil link.
    data.timeslotsA.assign(31, 0);
    data.timeslotsA[5 - 1] = 5;
    data.timeslotsB.assign(31, 0);
    station.SetData(data);
    StationHolding(image);
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    ConnectAndRead(frame);
    CKolm_Obj* const kolm = CObjectManager::Get()->GetKolmObj();
    ASSERT_NE(kolm, nullptr);
    const std::size_t writesBefore = station.Elements().size();

    NoteBoxes(2);
    std::string conflict;
    bool closed = false;
    frame->GetViewManager()->SelectObject(kolm);
    // The object selection dialog, where the entry asks for one, then the TNOM dialog.
    const auto script = shell_test::AfterObjectSelection(
        [&](velk::ui::CDialog& d)
        {
            EXPECT_EQ(d.GetTemplateId(), IDD_DEFINE_TNOM);
            (void)shell_test::AnswerTnomDialog(d, "5", "12");
            conflict = boxes.empty() ? "" : boxes.front();
            closed = shell_test::AnswerTnomDialog(d, "6", "12");
            if (!closed)
                d.ClickDlgButton(IDCANCEL);
        });
    velk::ui::ScriptDialog(script);
    velk::ui::ScriptDialog(script);
    CMainFrame::SetMainMenuMode(true);
    EXPECT_TRUE(COperationManager::Get()->IsMenuEnabled(ID_DEFINE_TNOM_FOOTER));
    frame->SendMessage(WM_COMMAND, ID_DEFINE_TNOM_FOOTER);
    velk::ui::ClearScripts();
    EXPECT_EQ(conflict, "The selected TNOM timeslot is already in use: \r\nPCM A: TS is used for Quil "
                        "communication\r\n\r\nThe TNOM timeslot cannot be used.");
    ASSERT_EQ(boxes.size(), 2u) << DataFile("velk.err");
    EXPECT_EQ(boxes[1], "Do you really want to change the TNOM information ?");
    EXPECT_TRUE(closed);
    EXPECT_GT(station.Elements().size(), writesBefore) << "written to the station";
    TNOM_Information tnom;
    CObjectManager::GetApp()->GetTNOM_Info(tnom);
    EXPECT_EQ(tnom.tnomUse, 1);
    EXPECT_EQ(tnom.tnomTimeslot, 6);
    EXPECT_EQ(tnom.tnomNodeId, 12);
}

} // namespace
