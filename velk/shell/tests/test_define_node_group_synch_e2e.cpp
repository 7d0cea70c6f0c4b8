// The IDB's node group synchronization dialog from the running terminal, on the IDB of a newer-family
// station whose main unit is a DUG: three radios on the REC's ports A to C, each behind an MCTR of its
// own, the third MCTR not able to serve as reference. The simulator serves that IDB and Read IDB brings
// it; once the link is down it is saved and opened without a link, and the dialog offers ports A and B.
// Basic NGS with both as candidates is stored, and after Save and Open the IDB and the dialog give them
// back.
#include "program_fixture.h"

#include "velk/dialogs/transmission/define_msmm_cpri_base_synch_reference_parameters.h"
#include "velk/facade/app.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/resources/define_dialog_resources.h"

#include "general/conv_tables.h"
#include "kolm/dbh/elements/elements_identity.h"
#include "platform/ui/controls.h"

namespace
{

using namespace velk::resources;
using shell_test::ProgramTest;
using shell_test::RunEntry;

constexpr int kRadios = 3;
// The DBB kind "DBB_10_01" of the configuration element.
constexpr DWORD kDBB_10 = 1;

// A list box's rows, or a drop-down list's selected row, as text.
std::string Rows(velk::ui::CDialog& d, int id)
{
    auto* const list = dynamic_cast<velk::ui::CListBox*>(d.GetDlgItem(id));
    std::string out;
    for (int i = 0; list != nullptr && i < list->GetCount(); ++i)
    {
        CString text;
        list->GetText(i, text);
        out += std::string(i ? " " : "") + text.GetString();
    }
    return out;
}

std::string Selected(velk::ui::CDialog& d, int id)
{
    auto* const box = dynamic_cast<velk::ui::CComboBox*>(d.GetDlgItem(id));
    CString text;
    if (box != nullptr && box->GetCurSel() != CB_ERR)
        box->GetLBText(box->GetCurSel(), text);
    return text.GetString();
}

// The two port lists and the three selections.
std::string Form(velk::ui::CDialog& d)
{
    return "undefined [" + Rows(d, IDC_NGS_UNDEFINED) + "] defined [" + Rows(d, IDC_NGS_DEFINED) + "] " +
           Selected(d, IDC_NGS_MODE) + " du [" + Selected(d, IDC_NGS_DU_MODE) + "] priority [" +
           Selected(d, IDC_NGS_PRIORITY) + "]";
}

void Choose(velk::ui::CDialog& d, int id, const char* text)
{
    auto* const box = dynamic_cast<velk::ui::CComboBox*>(d.GetDlgItem(id));
    ASSERT_NE(box, nullptr);
    box->SetCurSel(box->FindStringExact(-1, text));
    d.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), LPARAM(box->GetSafeHwnd()));
}

// What the IDB holds: "N<configuration> V<priority> [FuncType:instance@port ...]".
std::string Stored(CApp& app)
{
    NGS_ConfigurationType configuration = NGS_ConfigurationType(0);
    BYTE priority = 0;
    Cadidate_RI_Port_List_Data list;
    EXPECT_EQ(app.GetKolm_NGS_Configuration(&configuration), srOK);
    EXPECT_EQ(app.GetKolm_Sync_Node_Priority(&priority), srOK);
    EXPECT_EQ(app.GetKolm_Cadidate_RI_Port_List(list), srOK);
    std::string out = "N" + std::to_string(int(configuration)) + " V" + std::to_string(priority) + " [";
    for (INT_PTR i = 0; i < list.entries.GetSize(); ++i)
        out += (i ? " " : "") + std::to_string(int(list.entries[i].funcType)) + ":" +
               std::to_string(list.entries[i].instance) + "@" + std::to_string(list.entries[i].candidatePort);
    return out + "]";
}

TEST_F(ProgramTest, TheNodeGroupDialogStoresBasicNgsWithTwoCandidatePortsOfAStationsIdb)
{
    // The radios, their MCTRs, and a DUG cable for each of the REC's three links, which opening the IDB
    // marks expected; the fans of the cabinet's fan group.
    std::vector<std::tuple<int, int, char>> functions = {{7, 0, 'E'}, {0, 0, 'E'}, {int(ftREC), 0, 'E'}};
    std::vector<idb_builder::UnitPorts> ports;
    for (int r = 0; r < kRadios; ++r)
    {
        functions.push_back({int(ftRUS), r, 'E'});
        functions.push_back({int(ftMCTR), r, 'E'});
        functions.push_back({int(ftDUG_RUS), r, 'P'});
        // Port word 200 (port A of its radio first): the MCTR is its radio's first, so that the relation
        // gives MCTR r to radio r.
        ports.push_back({int(ftMCTR), r, 1, {int(ftRUS), r}, {200, 0xCA}});
    }
    for (int fan = 0; fan < 8; ++fan)
        functions.push_back({int(ftFAN), fan, 'P'});
    StationHolding(StationImage(
        53, functions, {{0, 0, 0, 1}}, {},
        [&]
        {
            NameUnits(functions, {{ftDX, {"DUG 20 01", 4}}});
            // Sector 0 of two radios, sector 1 of one and room for a second the IDB does not hold.
            struct Sectors : IdbTest
            {
                using IdbTest::WriteSectorConfigs;
            };
            const int code = int(g_basicConfigTypeConvTableObj.TextToID("A18_2.2"));
            const int sectors[3][4] = {{code}, {code}, {}};
            Sectors::WriteSectorConfigs(*global_IDB, sectors);
            CDBH_IDB_Element* const config = global_IDB->GetCDB()->m_data.kolm_Config_Id_28_0;
            ASSERT_NE(config, nullptr);
            ASSERT_TRUE(config->Bound().SetValue(DBH_ConfigId_28_0::Kolm_DBB.offset,
                                                 DBH_ConfigId_28_0::Kolm_DBB.width, kDBB_10));
            // Node group synchronization off.
            ASSERT_EQ(app->SetKolm_NGS_Configuration(NGS_ConfigurationType(0)), srOK);
            ASSERT_EQ(app->SetKolm_Sync_Node_Priority(0), srOK);
            Kolm_MCTR_Capabilities capabilities;
            capabilities.number = kRadios;
            capabilities.capability[0] = 1;
            capabilities.capability[1] = 1;
            ASSERT_EQ(app->SetMCTR_Capabilities(capabilities), srOK);
            ConnectedUnits units;
            units.noOfSlots = kRadios;
            for (int r = 0; r < kRadios; ++r)
            {
                units.slots[r].noOfEntries = 1;
                units.slots[r].entries[0] = {BYTE(206 + r), 206, BYTE(ftRUS), BYTE(r)};
            }
            ASSERT_EQ(app->Kolm_SetConnectedUnits(ftREC, 0, units), srOK);
        },
        {}, nullptr, ports));
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    ASSERT_NO_FATAL_FAILURE(ConnectAndRead(frame));
    CIDB_Obj* idb = CObjectManager::Get()->GetIDB_Obj();
    ASSERT_NE(idb, nullptr);
    EXPECT_FALSE(RunEntry(idb, ID_DEFINE_NODE_GROUP)) << "not offered while connected";

    NoteBoxes(4);
    frame->SendMessage(WM_COMMAND, shell_test::kDisconnect);
    CObjectManager::GetApp()->WaitDisconnectKolm();
    velk::ui::ClearScripts();
    ASSERT_EQ(State(), 2);
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    // Kept in a file and opened from there, as a technician edits it away from the station.
    const std::string path = (folder / "station.dbb").string();
    shell_test::SaveAndOpen(frame, path);
    ASSERT_EQ(State(), 2) << DataFile("velk.err");
    idb = CObjectManager::Get()->GetIDB_Obj();
    ASSERT_NE(idb, nullptr);

    std::vector<UINT> opened;
    std::string shown;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            opened.push_back(d.GetTemplateId());
            shown = Form(d);
            Choose(d, IDC_NGS_MODE, "Basic NGS");
            Choose(d, IDC_NGS_PRIORITY, "3");
            auto* const undefined = dynamic_cast<velk::ui::CListBox*>(d.GetDlgItem(IDC_NGS_UNDEFINED));
            ASSERT_NE(undefined, nullptr);
            for (int row = 0; row < undefined->GetCount(); ++row)
                undefined->SetSel(row);
            d.ClickDlgButton(IDC_NGS_TO_DEFINED);
            d.ClickDlgButton(IDOK);
            if (d.GetSafeHwnd() != nullptr && !dynamic_cast<CDefineMSMMCPRIBaseSynch_Dialog&>(d).HasEnded())
                d.ClickDlgButton(IDCANCEL);
        });
    ASSERT_TRUE(RunEntry(idb, ID_DEFINE_NODE_GROUP));
    velk::ui::ClearScripts();
    EXPECT_EQ(opened, std::vector<UINT>{IDD_DEFINE_NODE_GROUP_SYNCH});
    EXPECT_EQ(shown, "undefined [A B] defined [] NGS Off du [] priority []");
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    EXPECT_EQ(Stored(*CObjectManager::GetApp()), "N1 V3 [151:0@206 151:1@207]");

    EXPECT_TRUE(global_IDB->DBH_IsChanged());
    shell_test::SaveAndOpen(frame, path);
    ASSERT_EQ(State(), 2) << DataFile("velk.err");
    EXPECT_EQ(Stored(*CObjectManager::GetApp()), "N1 V3 [151:0@206 151:1@207]");
    opened.clear();
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            opened.push_back(d.GetTemplateId());
            shown = Form(d);
            d.ClickDlgButton(IDCANCEL);
        });
    ASSERT_TRUE(RunEntry(CObjectManager::Get()->GetIDB_Obj(), ID_DEFINE_NODE_GROUP));
    velk::ui::ClearScripts();
    EXPECT_EQ(opened, std::vector<UINT>{IDD_DEFINE_NODE_GROUP_SYNCH});
    EXPECT_EQ(shown, "undefined [] defined [A B] Basic NGS du [] priority [3]");
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    EXPECT_EQ(DataFile("velk.err"), "");
}

} // namespace
