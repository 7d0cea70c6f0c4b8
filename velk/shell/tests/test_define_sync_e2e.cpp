// The synchronisation define dialogs from the running terminal against the station simulator: the
// ESB delay list, the GPS parameters and the TF holdover mode written to the connected station; then,
// disconnected with the IDB kept, the feeder delay and the TF compensation stored into the IDB, which
// keeps them through Save and Open.
#include "program_fixture.h"

#include "velk/facade/app.h"
#include "velk/objects/station/esb.h"
#include "velk/objects/units/feeder.h"
#include "velk/resources/define_dialog_resources.h"
#include "velk/resources/shared_dialog_resources.h"

#include "kolm/dbh/elements/element_numbers.h"

namespace
{

using namespace velk::resources;
using shell_test::kDisconnect;
using shell_test::ProgramTest;
using shell_test::RunEntry;
using shell_test::SaveAndOpen;

// Goes through five dialogs in two phases on one program run. While connected, three of them must
// each leave a non-empty element in the simulator; after the disconnect, two more change the IDB
// that stayed in memory. Saving and reopening that IDB then checks the later changes together with
// the delay list entry from the connected phase. The order matters: the final checks rely on both
// phases having stored into the same IDB.
TEST_F(ProgramTest, TheSynchronisationDialogsWriteTheStationAndStoreIntoTheIdb)
{
    // The ftFEED_TXB unit is there for the second phase, which looks it up to set its delay.
    const idb_builder::Bytes image =
        StationImage(9, {{7, 0, 'E'}, {0, 0, 'E'}, {1, 0, 'E'}, {ftFEED_TXB, 0, 'E'}}, {{0, 0, 0, 1}});
    // One capability for each of the three dialogs used while connected, set before the program
    // connects.
    station.SetCapabilities({kcGPS_ParametersConnected, kcTF_HoldoverMode, kcESB_DelayList});
    StationHolding(image);
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    ConnectAndRead(frame);
    CObjectManager* const objects = CObjectManager::Get();
    ASSERT_NE(objects->GetESB_Obj(), nullptr);
    NoteBoxes(8);

    // The ESB delay list gets an entry, written to the station.
    velk::ui::ScriptDialog(
        [](velk::ui::CDialog& d)
        {
            // The inner script is registered before Add is clicked, because that click opens the
            // second dialog and does not return until it closes. The list dialog's own OK comes
            // after, with the new entry already in the list.
            velk::ui::ScriptDialog(
                [](velk::ui::CDialog& ask)
                {
                    ask.SetDlgItemText(IDC_TG_INSTANCE, "12");
                    ask.SetDlgItemText(IDC_TG_DELAY, "345");
                    ask.ClickDlgButton(IDOK);
                });
            d.ClickDlgButton(IDC_ESB_DELAY_ADD);
            d.ClickDlgButton(IDOK);
        });
    ASSERT_TRUE(RunEntry(objects->GetESB_Obj(), ID_DEFINE_DELAY));
    // GPS parameters and the holdover mode likewise.
    velk::ui::ScriptDialog(
        [](velk::ui::CDialog& d)
        {
            // Setting one button by CheckDlgButton does not clear its partner, so Yes and No are
            // both set explicitly.
            d.CheckDlgButton(IDC_GPS_YES, BST_CHECKED);
            d.CheckDlgButton(IDC_GPS_NO, BST_UNCHECKED);
            d.SetDlgItemText(IDC_GPS_RX_DELAY, "77");
            d.ClickDlgButton(IDOK);
        });
    ASSERT_TRUE(RunEntry(objects->GetKolmObj(), ID_DEFINE_GPS_PARAMETERS));
    velk::ui::ScriptDialog(
        [](velk::ui::CDialog& d)
        {
            // Selects the second entry; the mode read back below must be 1 as well.
            dynamic_cast<velk::ui::CComboBox*>(d.GetDlgItem(IDC_TF_HOLDOVER_MODE_LIST))->SetCurSel(1);
            d.ClickDlgButton(IDOK);
        });
    ASSERT_TRUE(RunEntry(objects->GetKolmObj(), ID_DEFINE_TF_HOLDOVER_MODE));
    velk::ui::ClearScripts();
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    const std::map<int, idb_builder::Bytes> written = station.Elements();
    // The count is tested before at(), which would throw for an element the station never
    // received. The element number is printed to tell which of the three dialogs failed.
    for (const int element :
         {dbh_element::EsbDelayList.stationElementNumber, dbh_element::GpsData.stationElementNumber,
          dbh_element::TfHoldoverMode.stationElementNumber})
        EXPECT_TRUE(written.count(element) != 0 && !written.at(element).empty()) << element;
    // Starts at -1 so that a call which leaves it untouched is not taken for mode 1.
    int mode = -1;
    EXPECT_EQ(objects->GetKolmObj()->GetKolm_TF_HoldoverMode(mode), srOK);
    EXPECT_EQ(mode, 1);

    // Disconnected, the IDB kept: the feeder delay and the TF compensation go into it.
    NoteBoxes(4);
    frame->SendMessage(WM_COMMAND, kDisconnect);
    // The command starts the disconnect; the state is settled only once this wait returns, so
    // State() is checked after it.
    CObjectManager::GetApp()->WaitDisconnectKolm();
    velk::ui::ClearScripts();
    // State 2 is an IDB without a link. The two dialogs that follow need it, as they store into
    // the IDB.
    ASSERT_EQ(State(), 2);
    CBaseObject* feeder = CObjectManager::Get()->GetRU_Obj(ftFEED_TXB, 0);
    velk::ui::ScriptDialog(
        [](velk::ui::CDialog& d)
        {
            d.SetDlgItemText(IDC_DELAY_EDIT, "1000");
            d.ClickDlgButton(IDOK);
        });
    ASSERT_TRUE(RunEntry(feeder, ID_DEFINE_DELAY));
    velk::ui::ScriptDialog(
        [](velk::ui::CDialog& d)
        {
            d.ClickDlgButton(IDC_TF_APPLY);
            d.SetDlgItemText(IDC_TF_NEW_VALUE, "-321");
            d.ClickDlgButton(IDOK);
        });
    ASSERT_TRUE(RunEntry(CObjectManager::Get()->GetKolmObj(), ID_DEFINE_TF_COMPENSATION));
    velk::ui::ClearScripts();

    const std::string idb = (folder / "synchronised.dbb").string();
    NoteBoxes(4);
    // Both dialogs' values now go through the file. The objects are looked up again afterwards, so
    // the checks read what was opened and not what was typed.
    SaveAndOpen(frame, idb);
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    auto* const opened = dynamic_cast<CFeederObj*>(CObjectManager::Get()->GetRU_Obj(ftFEED_TXB, 0));
    ASSERT_NE(opened, nullptr);
    WORD delay = 0;
    EXPECT_EQ(opened->GetDelay(delay), srOK);
    // The delay is kept in coarser steps than the dialog accepts, so 1000 may come back slightly
    // off; 997 to 1003 passes.
    EXPECT_NEAR(delay, 1000, 3) << "in the station's resolution";
    int value = 0;
    int source = -1;
    EXPECT_EQ(CObjectManager::Get()->GetKolmObj()->GetTF_Compensation(value, source), srOK);
    EXPECT_EQ(value, -321);
    EXPECT_EQ(source, 1) << "set by the terminal";
    ESB_DelayArray list;
    EXPECT_EQ(CObjectManager::Get()->GetESB_Obj()->GetDelayList(list), srOK);
    // Searches for the pair 12 and 345 in one entry, wherever it stands, since the list may hold
    // others. Finding it shows that the write made while connected also reached the IDB and
    // outlived both the disconnect and the save.
    bool found = false;
    for (int i = 0; i < list.GetSize(); ++i)
        found = found || (list[i].masterTG_Instance == 12 && list[i].esbDelay == 345);
    EXPECT_TRUE(found) << "the entry written while connected";
}

} // namespace
