// The climate dialog from the running terminal against the station simulator: the cabinet sub-unit's
// "Define &Climate..." of a newer-family station offers the cabinet type's climate systems, and OK with
// another system chosen writes the regulation system to the station and the system to the IDB; an
// older-family IDB opened from its file stores the configuration database's parameter set chosen.
#include "program_fixture.h"

#include "velk/dialogs/climate/define_climate_dialog.h"
#include "velk/facade/app.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/resources/define_dialog_resources.h"

#include "kolm/dbh/elements/element_numbers.h"
#include "platform/ui/controls.h"

namespace
{

using namespace velk::resources;
using shell_test::ProgramTest;
using shell_test::RunEntry;

constexpr BYTE kCabinetSub = 102;

// Opens the cabinet sub-unit's climate entry, chooses the list's item (-1 the last) and presses OK
// (Cancel after it when the store kept the dialog open); the items offered, the preselected marked.
std::string Choose(int item)
{
    std::string offered;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            auto* const list = dynamic_cast<velk::ui::CComboBox*>(d.GetDlgItem(IDC_CLIMATE_LIST));
            for (int i = 0; i < list->GetCount(); ++i)
            {
                CString text;
                list->GetLBText(i, text);
                offered += std::string(i == list->GetCurSel() ? "*" : "") + text.GetString() + "\n";
            }
            list->SetCurSel(item < 0 ? list->GetCount() - 1 : item);
            d.ClickDlgButton(IDOK);
            if (!dynamic_cast<CDefineClimateDialog&>(d).HasEnded())
                d.ClickDlgButton(IDCANCEL);
        });
    EXPECT_TRUE(RunEntry(CObjectManager::Get()->GetCabinetSub_Obj(0), ID_DEFINE_CLIMATE));
    velk::ui::ClearScripts();
    return offered;
}

TEST_F(ProgramTest, TheCabinetSubsClimateEntryWritesTheChosenClimateSystemToTheStation)
{
    const CString model = g_cabinetTypeConvTableObj.ID_ToGI_Text(48);
    // The fans a climate system makes expected or prepared stand in the IDB.
    std::vector<std::tuple<int, int, char>> units{{7, 0, 'E'}, {0, 0, 'E'}, {kCabinetSub, 0, 'E'}};
    for (int fan = 0; fan < 8; ++fan)
        units.push_back({ftFAN, fan, 'P'});
    StationHolding(StationImage(
        48, units, {{0, 0, 0, 0}, {kCabinetSub, 0, 0, 1}}, {},
        [&]
        {
            SetClimateSystems(16);
            // The station is the support-system controller.
            Kolm_NodeControl nodeControl;
            app->GetKolm_NodeControl(nodeControl);
            nodeControl.m_supportSystemControl = 1;
            ASSERT_EQ(app->SetKolm_NodeControl(nodeControl), srOK);
        },
        {}, model.GetString()));
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    ASSERT_NO_FATAL_FAILURE(ConnectAndRead(frame));
    CIDB_Obj* const idb = CObjectManager::Get()->GetIDB_Obj();
    ASSERT_EQ(int(idb->GetClimateSystem(0)), 17);
    const int regulation = dbh_element::ClimateRegulationSystem.Station();
    ASSERT_EQ(station.Elements().count(regulation), 0u);

    NoteBoxes(4);
    const std::string offered = Choose(0);
    EXPECT_TRUE(boxes.empty()) << boxes.front() << DataFile("velk.err");
    EXPECT_FALSE(offered.empty());
    EXPECT_EQ(int(CObjectManager::Get()->GetIDB_Obj()->GetClimateSystem(0)), 16) << offered;
    EXPECT_EQ(station.Elements().count(regulation), 1u) << "the regulation system written to the station";
}

// The configuration database's set for the cabinet's climate system is offered after the IDB's own.
TEST_F(ProgramTest, AnOlderFamilyIdbOpenedWithoutALinkStoresTheChosenParameterSet)
{
    OlderFamilyClimateImage();
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    shell_test::OpenIdbFile(frame, (folder / "station.dbb").string());
    ASSERT_EQ(State(), 2) << DataFile("velk.err");

    NoteBoxes(4);
    const std::string offered = Choose(-1);
    EXPECT_TRUE(boxes.empty()) << boxes.front() << DataFile("velk.err");
    CString name;
    CObjectManager::GetApp()->GetClimateName(name, 0);
    EXPECT_EQ(offered, "*COOL\nCLIM_NORM\n");
    EXPECT_EQ(name, "CLIM_NORM");
    EXPECT_TRUE(global_IDB->DBH_IsChanged());
}

} // namespace
