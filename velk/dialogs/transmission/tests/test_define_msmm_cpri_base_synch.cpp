// The node group synchronization dialog on the IDB of a DUG station: its entry by revision and main-unit
// type, the capable radio equipment and their ports from the connected units, the lists, selections and
// enabling by NGS configuration, revision and DBB, the selection handlers and the moves, and what OK
// stores below and from revision 199, with the candidate list's limit and a refused store.
#include "../../tests/define_fixture.h"

#include "velk/dialogs/transmission/define_msmm_cpri_base_synch_reference_parameters.h"
#include "velk/operation/operation_support.h"
#include "velk/resources/define_dialog_resources.h"

#include "kolm/dbh/elements/elements_identity.h"
#include "kolm/dbh/elements/elements_nodes.h"
#include "platform/ui/ui_script.h"
#include "test_support/dialog_table.h"
#include "test_support/golden.h"
#include "test_support/golden_image.h"
#include "ui_fixture.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace
{

using namespace velk::resources;
using Dialog = CDefineMSMMCPRIBaseSynch_Dialog;
using Radio = Dialog::CapableRadio;

// DBB kinds of the IDB's configuration element.
constexpr DWORD kDBB_10 = 1;  // "DBB_10_01"
constexpr DWORD kDBB_11 = 17; // "DBB_11_01"
constexpr DWORD kDBB_12 = 26; // "DBB_12_01"

// The dialog over radios given, as if the IDB had given them.
struct Given : Dialog
{
    using Dialog::m_object;
    // ReadCapableRadios is the dialog's way to its radios; overriding it leaves the rest of the
    // dialog unchanged and spares the tests the connected units and capabilities in the IDB.
    std::vector<Radio> radios;
    std::vector<Radio> ReadCapableRadios() override { return radios; }
};

// A test builds a station with NgsStation, opens the dialog over given radios with Run, and
// compares Stored with an earlier reading or an expected text. The controls are worked through
// Choose and MoveRows and written out by State. Revision 54_0 is what the case names call 199 and
// 53_0 what they call 198; the difference decides whether the NGS configuration is held by the IDB
// or follows from the priority.
class NGS_Test : public define_test::DefineTest
{
protected:
    void SetUp() override
    {
        DefineTest::SetUp();
        ASSERT_TRUE(operation::BindRegistrant(Dialog::kClassName, &Dialog::InitOperations));
        // The models are static and outlive a dialog, so they are cleared both before and after a
        // test; a test that stops half way must not leave its names to the next.
        Dialog::SetRadioModels("", CStringArray());
    }
    void TearDown() override
    {
        Dialog::SetRadioModels("", CStringArray());
        DefineTest::TearDown();
        operation::BindRegistrant(Dialog::kClassName, nullptr);
    }

    // A station of the newer family at the revision, with the DBB kind, the main unit of the RU type,
    // the priority and NGS configuration (from 199) and the candidate ports given, and the managers.
    void NgsStation(OMS_kolm_struct_rev_type rev, DWORD dbb, BYTE priority = 0, int configuration = 0,
                    std::vector<BYTE> candidates = {}, BYTE ruType = 4, bool withRec = true)
    {
        std::vector<std::tuple<int, int, char>> functions = {{0, 0, 'E'}, {7, 0, 'E'}, {7, 1, 'E'}};
        // The REC holds the connected units; a station without it is what the test for empty lists
        // needs.
        if (withRec)
            functions.push_back({152, 0, 'E'});
        HoldStation(53, 0, rev, UnitsOf(functions));
        struct Namer : IdbTest
        {
            using IdbTest::SetType;
        };
        Namer::SetType(*global_IDB, dbh_MainFunction, 1, "DUG 20 01", ruType);
        CDBH_IDB_Element* const config = global_IDB->GetCDB()->m_data.kolm_Config_Id_28_0;
        ASSERT_NE(config, nullptr);
        ASSERT_TRUE(config->Bound().SetValue(DBH_ConfigId_28_0::Kolm_DBB.offset,
                                             DBH_ConfigId_28_0::Kolm_DBB.width, dbb));
        // The priority and the candidates are set from revision 48_0 on, so at 47_0 these
        // arguments are ignored.
        if (rev > oms_kolm_struct_rev_47_0)
        {
            ASSERT_EQ(app->SetKolm_Sync_Node_Priority(priority), srOK);
            Cadidate_RI_Port_List_Data list;
            // The candidates go in with instance 0: {206, 211} gives two entries that differ in
            // the port alone. The count is kept beside the array and has to be set to its size.
            for (const BYTE port : candidates)
                list.entries.Add(Cadidate_RI_Port{ftRUS, 0, port});
            list.numberOfEntries = DWORD(list.entries.GetSize());
            ASSERT_EQ(app->SetKolm_Cadidate_RI_Port_List(list), srOK);
        }
        if (rev >= oms_kolm_struct_rev_54_0)
        {
            // Written to the element itself: the IDB takes no value outside the four.
            CDBH_IDB_Element* const ngs = global_IDB->GetCDB()->m_data.kolm_NGS_Configuration;
            ASSERT_NE(ngs, nullptr);
            ASSERT_TRUE(ngs->Bound().SetValue(DBH_NGS_Configuration::Kolm_NGS_configuration.offset,
                                              DBH_NGS_Configuration::Kolm_NGS_configuration.width,
                                              DWORD(configuration)));
        }
        manager->CreateObjects();
        delete COperationManager::Get();
        ASSERT_NE(COperationManager::Create(Nothing, Nothing, Nothing, NoFooter, NoViews, CountRebuild, 4001),
                  nullptr);
    }
    CIDB_Obj* Idb() { return manager->GetIDB_Obj(); }

    // What the IDB holds: "N<configuration> V<priority> [instance@port ...]".
    std::string Stored(bool withConfiguration)
    {
        // Below 199 the caller leaves the configuration out, since NgsStation writes none there.
        // The values start from 0, so a read that fills in nothing shows as 0 and not as an
        // undefined value.
        std::string out;
        if (withConfiguration)
        {
            NGS_ConfigurationType configuration = NGS_ConfigurationType(0);
            app->GetKolm_NGS_Configuration(&configuration);
            out += "N" + std::to_string(int(configuration)) + " ";
        }
        BYTE priority = 0;
        app->GetKolm_Sync_Node_Priority(&priority);
        out += "V" + std::to_string(priority) + " [";
        Cadidate_RI_Port_List_Data list;
        app->GetKolm_Cadidate_RI_Port_List(list);
        for (INT_PTR i = 0; i < list.entries.GetSize(); ++i)
            out += (i ? " " : "") + std::to_string(int(list.entries[i].funcType)) + ":" +
                   std::to_string(list.entries[i].instance) + "@" +
                   std::to_string(list.entries[i].candidatePort);
        return out + "]";
    }

    // The dialog over `radios` with `script`; answers the modal result.
    INT_PTR Run(std::vector<Radio> radios, const std::function<void(velk::ui::CDialog&)>& script)
    {
        // Opened with DoModal and not through Operate, which would build the dialog itself and
        // read the radios from the IDB; the object therefore has to be set by hand.
        Given dialog;
        dialog.m_object = Idb();
        dialog.radios = std::move(radios);
        velk::ui::ScriptDialog(script);
        return dialog.DoModal();
    }

    // The controls with the two port lists' items.
    static std::string State(velk::ui::CDialog& d)
    {
        std::string out = Controls(d);
        for (const int id : {IDC_NGS_UNDEFINED, IDC_NGS_DEFINED})
        {
            auto* const list = dynamic_cast<velk::ui::CListBox*>(d.GetDlgItem(id));
            out += std::to_string(id) + " [";
            for (int i = 0; i < list->GetCount(); ++i)
            {
                CString text;
                list->GetText(i, text);
                out += std::string(i ? ", " : "") + text.GetString();
            }
            out += "]\n";
        }
        return out;
    }
    static void Choose(velk::ui::CDialog& d, int id, int row)
    {
        // SetCurSel alone sends no CBN_SELCHANGE under Win32. The notification is sent by hand,
        // because the handlers that fill and enable the other controls run on it.
        dynamic_cast<velk::ui::CComboBox*>(d.GetDlgItem(id))->SetCurSel(row);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), LPARAM(d.GetDlgItem(id)->GetSafeHwnd()));
    }
    static void MoveRows(velk::ui::CDialog& d, int list, std::initializer_list<int> rows,
                         bool doubleClick = false)
    {
        auto* const box = dynamic_cast<velk::ui::CListBox*>(d.GetDlgItem(list));
        // Index -1 with FALSE clears a multi-selection list, so that rows left selected by an
        // earlier move are not moved along. The row numbers count the list as it stands now: with
        // A and F defined, F is row 1 there.
        box->SetSel(-1, FALSE);
        for (const int row : rows)
            box->SetSel(row);
        if (doubleClick)
            d.SendMessage(WM_COMMAND, MAKEWPARAM(list, LBN_DBLCLK), LPARAM(box->GetSafeHwnd()));
        else
            d.ClickDlgButton(list == IDC_NGS_UNDEFINED ? IDC_NGS_TO_DEFINED : IDC_NGS_TO_UNDEFINED);
    }

    // Radios 0 to 3: 0 and 1 on port 206 ("A"), 2 on 208 ("C"), 3 on 211 ("F").
    const std::vector<Radio> radios = {{206, 0}, {206, 1}, {208, 2}, {211, 3}};
};

// ---- The capable radio equipment and their ports ----

// Sector 0 holds radios 0 and 1 in its first antenna system; sector 1 radio 2 alone in its first and
// radio 3 in its second, so that radio 3 has no sector of its own.
Dialog::RadioFacts Facts()
{
    Dialog::RadioFacts facts;
    facts.config.noOfAntennaSectors = 2;
    facts.config.antennaSector[0].noOfAntennaSystems = 1;
    facts.config.antennaSector[0].antennaSystem[0].maxNoOfRE = 2;
    facts.config.antennaSector[1].noOfAntennaSystems = 2;
    facts.config.antennaSector[1].antennaSystem[0].maxNoOfRE = 1;
    facts.config.antennaSector[1].antennaSystem[1].maxNoOfRE = 1;
    int number = 0;
    // Instances are dealt out in this order: sector 0 system 0 gets 0 and 1, sector 1 system 0
    // gets 2, sector 1 system 1 gets 3.
    for (const auto& [s, a, k] : {std::tuple{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 1, 0}})
        facts.config.antennaSector[s].antennaSystem[a].re[k].instanceID = number++;
    // No relation entries are filled in, so the radios are looked up at position 0, and its word 1
    // has the multi-mode bit. This makes the four radios capable unless a test changes the words.
    facts.capabilities.number = 3;
    facts.capabilities.capability[0] = 1;
    return facts;
}

// Entries of the connected units: each {port, instance} item list.
ConnectedUnits Units(std::initializer_list<std::vector<std::pair<BYTE, BYTE>>> entries)
{
    ConnectedUnits units;
    for (const auto& items : entries)
    {
        ConnectedUnitsSlot& slot = units.slots[units.noOfSlots++];
        // The order of the items is kept, and it matters: in an entry of two the second is the one
        // whose radio counts.
        for (const auto& [port, instance] : items)
            slot.entries[slot.noOfEntries++] = {port, 206, 151, instance};
    }
    return units;
}

std::string Ports(const std::vector<Radio>& radios)
{
    std::string out;
    for (const Radio& radio : radios)
        out += std::to_string(radio.instance) + "@" + std::to_string(radio.port) + " ";
    return out;
}

TEST(NGS_Radios, TheCapabilityWordAtTheRadiosPositionInTheRelationList)
{
    Dialog::SetRadioModels("", CStringArray());
    Dialog::RadioFacts facts = Facts();
    // Radio 0 is missing (position 0 at first), radio 1 at position 2, radio 2 missing (radio 1's
    // position), radio 3 at position 1; only the word at position 0 lacks the multi-mode bit.
    facts.relation.number = 3;
    facts.relation.entry[0].reInstance = 9;
    facts.relation.entry[1].reInstance = 3;
    facts.relation.entry[2].reInstance = 1;
    facts.capabilities.capability[0] = 2;
    facts.capabilities.capability[1] = 1;
    facts.capabilities.capability[2] = 3;
    // Radio 0 reads word 2 at position 0, which lacks the bit of value 1, and drops out. Radio 1
    // reads word 3 at position 2, radio 2 stays at that position, and radio 3 reads word 1 at
    // position 1. No units are connected, so the ports are 0.
    EXPECT_EQ(Ports(Dialog::CapableRadios(facts)), "1@0 2@0 3@0 ");
}

TEST(NGS_Radios, ThePortOfEachRadioFromTheConnectedUnits)
{
    CStringArray models;
    models.Add("FAM 11");
    models.Add("FAM 22");
    struct Case
    {
        const char* name;
        const char* familyWord;
        std::vector<const char*> names; // by radio
        ConnectedUnits units;
        const char* ports;
    };
    // In the first case radio 1 appears on 207 and again on 209 and keeps 207, the first. In the
    // second, radio 1 is the second item and gets 206, while radio 0 before it gets nothing; radio
    // 2 is a first item as well, and the second one there, 5, is none of the four.
    const Case cases[] = {
        {"single items: the first entry that holds the radio; a port once per radio",
         "FAM",
         {"", "", "", ""},
         Units({{{206, 7}}, {{207, 1}, {207, 2}, {207, 3}}, {{209, 1}}}),
         "0@0 1@207 2@207 3@207 "},
        {"two items: only the second counts and gives the first's port",
         "FAM",
         {"", "", "", ""},
         Units({{{206, 0}, {206, 1}}, {{208, 2}, {209, 5}}}),
         "0@0 1@206 2@0 3@0 "},
        {"two items of the family: not behind a capable radio",
         "FAM",
         {"FAM 33", "FAM 33", "FAM 33", ""},
         Units({{{206, 0}, {206, 1}}, {{208, 9}, {208, 2}}}),
         "0@0 1@0 2@208 3@0 "},
        {"the two models: only alone in the sector's first antenna system",
         "FAM",
         {"FAM 11", "", "FAM 22 B", "FAM 11"},
         Units({{{206, 0}}, {{209, 2}}, {{210, 3}}, {{211, 1}}}),
         "0@0 1@211 2@209 3@0 "},
        {"no family or models known: the names change nothing",
         "",
         {"FAM 11", "", "FAM 22 B", "FAM 11"},
         Units({{{206, 0}}, {{209, 2}}, {{210, 3}}, {{211, 1}}}),
         "0@206 1@211 2@209 3@210 "},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Dialog::SetRadioModels(c.familyWord, *c.familyWord != 0 ? models : CStringArray());
        // With the models known, radio 0 of the fourth case shares its antenna system with radio 1
        // and gets no port for its model FAM 11. Radio 2 is alone in the first system of sector 1
        // and gets 209, and radio 3 sits in the second system and gets none. Without models the
        // same units give four ports.
        Dialog::RadioFacts facts = Facts();
        facts.units = c.units;
        // at() throws for a number beyond 3, so the test also fails if the name of a radio outside
        // the four is asked for, such as 9 in the third case.
        facts.nameOf = [&c](int n) { return CString(c.names.at(size_t(n))); };
        EXPECT_EQ(Ports(Dialog::CapableRadios(facts)), c.ports);
    }
    Dialog::SetRadioModels("", CStringArray());
}

TEST_F(NGS_Test, TheModelsFileNamesTheFamilyAndTwoModels)
{
    const std::filesystem::path file = folder / "ngs_radio_models.txt";
    std::ofstream(file) << "# comment\nfamily\tFAM\nmodel\tFAM 11\nmodel\tFAM 22\nmodel\tFAM 33\n";
    ASSERT_TRUE(Dialog::LoadRadioModels(file.c_str()));
    Dialog::RadioFacts facts = Facts();
    facts.units = Units({{{206, 0}}, {{209, 2}}, {{210, 3}}, {{211, 1}}});
    const char* const names[] = {"FAM 33", "FAM 22", "FAM 11", "FAM 11"};
    facts.nameOf = [&names](int n) { return CString(names[n]); };
    // FAM 33 is the third model, so radio 0 is not held to the rule for models and keeps 206.
    // Radio 1, FAM 22, shares its system and gets 0; radio 2, FAM 11, is alone and gets 209; radio
    // 3, FAM 11, is in a second system and gets 0.
    EXPECT_EQ(Ports(Dialog::CapableRadios(facts)), "0@206 1@0 2@209 3@0 ") << "a third model is not read";
    EXPECT_FALSE(Dialog::LoadRadioModels((file.string() + ".missing").c_str()));
    // The failed load has also emptied the models, as the ports of radios 1 and 3 show; a missing
    // file thus leaves no old names in force.
    EXPECT_EQ(Ports(Dialog::CapableRadios(facts)), "0@206 1@211 2@209 3@210 ");
}

// ---- OK's setting and candidate list ----

TEST(NGS_Rules, OKsConfigurationAndPriorityBySelection)
{
    struct Case
    {
        int ngs, du;
        const char* priority;
        std::optional<Dialog::Setting> setting;
    };
    // A selection of -1 means nothing chosen. NGS Off gives {0, 0} whatever the priority text
    // says. Basic NGS takes the text and ignores the DU mode. NGS-Out gives configuration 2 with
    // the text as master, also with no DU mode chosen, and 3 with the fixed priority 15 as slave,
    // so the "3" of that case is dropped. Rows outside the lists give no setting.
    const Case cases[] = {
        {-1, -1, "4", Dialog::Setting{0, 0}},
        {0, 0, "4", Dialog::Setting{0, 0}},
        {1, -1, "7", Dialog::Setting{1, 7}},
        {1, 1, "0", Dialog::Setting{1, 0}},
        {2, 1, "3", Dialog::Setting{3, 15}},
        {2, 0, "4", Dialog::Setting{2, 4}},
        {2, -1, "9", Dialog::Setting{2, 9}},
        {2, 5, "9", std::nullopt},
        {3, 0, "9", std::nullopt},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Dialog::SettingOf(c.ngs, c.du, c.priority), c.setting) << c.ngs << "," << c.du;
    }
    // Below 199 the configuration is worked out from the priority, 0 giving 0 and 5 giving 1, and
    // the 3 of the reader is not used; from 199 the reader decides and the priority 5 does not.
    EXPECT_EQ(Dialog::ConfigurationOf(198, 0, [] { return 3; }), 0);
    EXPECT_EQ(Dialog::ConfigurationOf(198, 5, [] { return 3; }), 1);
    EXPECT_EQ(Dialog::ConfigurationOf(199, 5, [] { return 3; }), 3);
}

TEST(NGS_Rules, TheCandidatesOfTheDefinedPortsByAscendingInstance)
{
    const std::vector<Radio> radios = {{208, 4}, {206, 2}, {208, 1}, {209, 0}, {206, 3}};
    auto text = [](const Cadidate_RI_Port_List_Data& list)
    {
        std::string out = std::to_string(list.numberOfEntries) + ":";
        for (INT_PTR i = 0; i < list.entries.GetSize(); ++i)
            out += " " + std::to_string(int(list.entries[i].funcType)) + "/" +
                   std::to_string(list.entries[i].instance) + "/" +
                   std::to_string(list.entries[i].candidatePort);
        return out;
    };
    // Radio 0 is on 209, which is not defined, and is left out. The other four come by instance
    // and not by the order of the radios or ports; the first argument is the priority.
    EXPECT_EQ(text(Dialog::CandidatesOf(5, radios, {208, 206})),
              "4: 151/1/208 151/2/206 151/3/206 151/4/208");
    EXPECT_EQ(text(Dialog::CandidatesOf(5, radios, {208, 208})), "2: 151/1/208 151/4/208")
        << "each radio once";
    EXPECT_EQ(text(Dialog::CandidatesOf(0, radios, {208})), "0:") << "priority 0: none";
    // Letters and ports count from A at 206: C is 206 + 2 = 208 and F is 211. Outside A to F the
    // answer is an empty text one way and port 0 the other.
    EXPECT_EQ(Dialog::PortLetter(206), "A");
    EXPECT_EQ(Dialog::PortLetter(211), "F");
    EXPECT_EQ(Dialog::PortLetter(212), "");
    EXPECT_EQ(Dialog::PortOfText("C"), 208);
    EXPECT_EQ(Dialog::PortOfText("G"), 0);
}

// ---- The dialog ----

TEST_F(NGS_Test, TheEntryByRevisionAndMainUnitTypeAndItsHelp)
{
    struct Case
    {
        OMS_kolm_struct_rev_type rev;
        BYTE ruType;
        const char* entry;
    };
    // Two conditions have to hold together: revision 47_0 fails the first with RU type 4, and
    // revision 54_0 fails the second with RU type 1. The entry is then grey and not absent.
    const Case cases[] = {
        {oms_kolm_struct_rev_47_0, 4, "D2"},
        {oms_kolm_struct_rev_48_0, 4, "E2"},
        {oms_kolm_struct_rev_54_0, 1, "D2"},
        {oms_kolm_struct_rev_54_0, 4, "E2"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(int(c.rev));
        NgsStation(c.rev, kDBB_10, 0, 0, {}, c.ruType);
        EXPECT_EQ(EntryOf(Idb(), ID_DEFINE_NODE_GROUP), c.entry);
        EXPECT_EQ(EntryOf(Idb(), ID_DEFINE_POPUP), "E1");
    }
    SetState(5);
    COperationManager::Get()->Update();
    EXPECT_EQ(EntryOf(Idb(), ID_DEFINE_NODE_GROUP), "D2") << "connected: grey";
    SetState(2);
    COperationManager::Get()->Update();

    // Automation only opens it, whatever the run style.
    bool shown = false;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            shown = true;
            d.ClickDlgButton(IDCANCEL);
        });
    Request(ID_DEFINE_NODE_GROUP, Idb(), "IDB", 0, 0);
    EXPECT_TRUE(shown);

    // The menu callback: every control's help is the dialog's; Cancel stores nothing.
    const std::string before = Stored(true);
    const std::vector<std::string> opened =
        HelpOpened({"137200.html"},
                   [&]
                   {
                       velk::ui::ScriptDialog(
                           [&](velk::ui::CDialog& d)
                           {
                               AskHelp(d, {IDC_NGS_MODE, IDC_NGS_DEFINED, IDOK});
                               // The mode is changed before Cancel, so that an unchanged store
                               // shows the edit was thrown away and not merely that there was
                               // none.
                               Choose(d, IDC_NGS_MODE, 1);
                               d.ClickDlgButton(IDCANCEL);
                           });
                       Dialog::Operate(Idb());
                   });
    EXPECT_EQ(opened, std::vector<std::string>(3, "137200.html"));
    EXPECT_EQ(Stored(true), before);
    EXPECT_GE(viewRebuilds, 1) << "the views are rebuilt after the dialog";
}

TEST_F(NGS_Test, TheFormsByConfigurationRevisionAndDBB)
{
    struct Case
    {
        const char* name;
        OMS_kolm_struct_rev_type rev;
        DWORD dbb;
        BYTE priority;
        int configuration;
        std::vector<BYTE> candidates;
    };
    const Case cases[] = {
        {"198, priority 0: NGS Off", oms_kolm_struct_rev_53_0, kDBB_10, 0, 0, {}},
        {"198, priority 5: Basic NGS", oms_kolm_struct_rev_53_0, kDBB_11, 5, 0, {208}},
        {"199, NGS Off", oms_kolm_struct_rev_54_0, kDBB_11, 0, 0, {}},
        {"199, Basic NGS, priority 0 is the row 15", oms_kolm_struct_rev_54_0, kDBB_10, 0, 1, {206}},
        {"199, Basic NGS, priority 3", oms_kolm_struct_rev_54_0, kDBB_10, 3, 1, {206, 211}},
        {"199, NGS-Out master, DBB_11", oms_kolm_struct_rev_54_0, kDBB_11, 4, 2, {208}},
        {"199, NGS-Out master, DBB_12", oms_kolm_struct_rev_54_0, kDBB_12, 4, 2, {208}},
        {"199, NGS-Out slave", oms_kolm_struct_rev_54_0, kDBB_12, 15, 3, {211}},
        {"199, an unknown configuration", oms_kolm_struct_rev_54_0, kDBB_12, 1, 7, {}},
    };
    std::string all;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        NgsStation(c.rev, c.dbb, c.priority, c.configuration, c.candidates);
        NewErrors();
        Run(radios,
            [&](velk::ui::CDialog& d)
            {
                all += std::string("== ") + c.name + "\n" + State(d);
                // The address picks one case for the control table and the image, which works
                // because c is a reference into cases. A case inserted before "NGS-Out master,
                // DBB_11" moves the index.
                if (&c == &cases[5])
                {
                    all += velk_test::DialogControlTable(d);
                    velk_test::ExpectTemplateGeometry(d);
                    EXPECT_IMAGE_GOLDEN(d.Grab(), "define_node_group_synch.png",
                                        velk::ui::test::SamplesOf({{36, 160, 50, 14}, {7, 64, 169, 88}}));
                }
                d.ClickDlgButton(IDCANCEL);
            });
        const std::string errors = NewErrors();
        EXPECT_EQ(errors.find("Unknown NGS Configuration value!") != std::string::npos, c.configuration == 7)
            << errors;
    }
    EXPECT_GOLDEN(all, "define_node_group_synch_forms.txt");
}

TEST_F(NGS_Test, TheSelectionHandlersAndTheMovesDriveTheEnabling)
{
    NgsStation(oms_kolm_struct_rev_54_0, kDBB_11, 0, 0, {});
    std::string steps;
    Run(radios,
        [&](velk::ui::CDialog& d)
        {
            steps += "== NGS Off\n" + State(d);
            Choose(d, IDC_NGS_MODE, 1);
            steps += "== Basic NGS: row 15, OK waits for a defined port\n" + State(d);
            MoveRows(d, IDC_NGS_UNDEFINED, {0, 3});
            steps += "== A and F defined\n" + State(d);
            MoveRows(d, IDC_NGS_DEFINED, {1}, true);
            steps += "== F back by a double click\n" + State(d);
            Choose(d, IDC_NGS_MODE, 2);
            steps += "== NGS-Out: master, DU mode open on DBB_11\n" + State(d);
            Choose(d, IDC_NGS_DU_MODE, 1);
            steps += "== slave DUG: no priority\n" + State(d);
            Choose(d, IDC_NGS_MODE, 0);
            steps += "== NGS Off again\n" + State(d);
            d.ClickDlgButton(IDCANCEL);
        });
    EXPECT_GOLDEN(steps, "define_node_group_synch_steps.txt");

    // Before 199 the NGS mode follows the priority.
    NgsStation(oms_kolm_struct_rev_53_0, kDBB_10, 5);
    std::string follows;
    Run(radios,
        [&](velk::ui::CDialog& d)
        {
            Choose(d, IDC_NGS_PRIORITY, 0);
            follows += Controls(d).substr(0, Controls(d).find("6596"));
            Choose(d, IDC_NGS_PRIORITY, 2);
            follows += Controls(d).substr(0, Controls(d).find("6596"));
            d.ClickDlgButton(IDCANCEL);
        });
    EXPECT_NE(follows.find("[*NGS Off, Basic NGS] disabled"), std::string::npos) << follows;
    EXPECT_NE(follows.find("[NGS Off, *Basic NGS] disabled"), std::string::npos) << follows;
}

TEST_F(NGS_Test, OKStoresBelowAndFrom199)
{
    struct Case
    {
        const char* name;
        OMS_kolm_struct_rev_type rev;
        std::function<void(velk::ui::CDialog&)> choose;
        const char* stored;
    };
    // Where the priority is not chosen it still reads 15: for Basic NGS because a stored 0 selects
    // the row 15, and for a slave DUG because that setting fixes it. A row number is not the
    // priority itself: from 199 row 1 is stored as 2, while at 198 row 4 is stored as 4.
    const Case cases[] = {
        {"199: Basic NGS on A", oms_kolm_struct_rev_54_0,
         [](velk::ui::CDialog& d)
         {
             Choose(d, IDC_NGS_MODE, 1);
             MoveRows(d, IDC_NGS_UNDEFINED, {0, 1});
         },
         "N1 V15 [151:0@206 151:1@206]"},
        {"199: NGS-Out and Slave DUG on C and F", oms_kolm_struct_rev_54_0,
         [](velk::ui::CDialog& d)
         {
             Choose(d, IDC_NGS_MODE, 2);
             Choose(d, IDC_NGS_DU_MODE, 1);
             MoveRows(d, IDC_NGS_UNDEFINED, {2, 3});
         },
         "N3 V15 [151:2@208 151:3@211]"},
        {"199: NGS-Out master, priority 2", oms_kolm_struct_rev_54_0,
         [](velk::ui::CDialog& d)
         {
             Choose(d, IDC_NGS_MODE, 2);
             Choose(d, IDC_NGS_PRIORITY, 1);
             MoveRows(d, IDC_NGS_UNDEFINED, {3});
         },
         "N2 V2 [151:3@211]"},
        {"199: NGS Off stores nothing in the list", oms_kolm_struct_rev_54_0,
         [](velk::ui::CDialog& d) { MoveRows(d, IDC_NGS_UNDEFINED, {3}); }, "N0 V0 []"},
        {"198: priority 4 without a configuration", oms_kolm_struct_rev_53_0,
         [](velk::ui::CDialog& d)
         {
             Choose(d, IDC_NGS_PRIORITY, 4);
             MoveRows(d, IDC_NGS_UNDEFINED, {2});
         },
         "V4 [151:2@208]"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        NgsStation(c.rev, kDBB_11, 0, 0, {});
        const INT_PTR answer = Run(radios,
                                   [&](velk::ui::CDialog& d)
                                   {
                                       c.choose(d);
                                       d.ClickDlgButton(IDOK);
                                   });
        EXPECT_EQ(answer, IDOK);
        EXPECT_EQ(Stored(c.rev >= oms_kolm_struct_rev_54_0), c.stored);
    }
}

// The radios' ports come from the REC's connected units: a DUG without a REC has none to offer, and the
// dialog opens with empty lists rather than asking the IDB for a unit it does not hold.
TEST_F(NGS_Test, ADugWithoutARecOffersNoPorts)
{
    NgsStation(oms_kolm_struct_rev_55_0, kDBB_10, 0, 0, {}, 4, false);
    NewErrors();
    std::string shown;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            shown = State(d).substr(State(d).find("7351 ["));
            d.ClickDlgButton(IDCANCEL);
        });
    // Operate and not Run, because Run would put given radios in place of those read from the IDB,
    // and that reading is what is tested here.
    Dialog::Operate(Idb());
    // Had the dialog not opened, the script would still be queued and would run in the next test's
    // dialog.
    velk::ui::ClearScripts();
    EXPECT_EQ(shown, "7351 []\n7352 []\n");
    EXPECT_EQ(NewErrors(), "");
    EXPECT_FALSE(velk::IsQuitRequested());
}

TEST_F(NGS_Test, MoreThanSixCandidatesAreRefusedBeforeAnythingIsStored)
{
    NgsStation(oms_kolm_struct_rev_54_0, kDBB_11, 3, 1, {206});
    // Port 206 is the stored candidate, so A is defined when the dialog opens and the seven radios
    // on it become seven candidates, one more than the list takes. The number of radios counts,
    // not that of the ports.
    std::vector<Radio> seven;
    for (BYTE n = 0; n < 7; ++n)
        seven.push_back({206, n});
    const std::string before = Stored(true);
    std::vector<std::string> boxes;
    velk::ui::NoteMessageBoxes(boxes, 1);
    bool stillOpen = false;
    Run(seven,
        [&](velk::ui::CDialog& d)
        {
            d.ClickDlgButton(IDOK);
            // The refusal has to leave the dialog open so that the selection can be corrected, and
            // the script then cancels it. The store is compared as a whole afterwards, since
            // priority and configuration must not have been written before the list was refused.
            stillOpen = !dynamic_cast<Dialog&>(d).HasEnded();
            d.ClickDlgButton(IDCANCEL);
        });
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("at most 6"), std::string::npos) << boxes[0];
    EXPECT_EQ(Stored(true), before);
}

} // namespace
