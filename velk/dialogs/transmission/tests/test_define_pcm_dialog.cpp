// The transmission dialog on the transmission object: its form against the template, the lists and
// their enabling by revision, interface, cabinet type and Qorv equipment, the checks of OK with the
// synchronisation-source rules, the writes into the IDB without link (the TNOM timeslot limited on
// T1), the automation entry by run style, and connected the question and the writes to the station.
#include "../../tests/define_fixture.h"
#include "sound_transmission.h"

#include "velk/dialogs/transmission/define_pcm_dialog.h"
#include "velk/objects/units/dxu.h"
#include "velk/resources/define_dialog_resources.h"

#include "kolm/dbh/elements/element_numbers.h"
#include "kolm/protocol/signal_catalogue.h"
#include "tools/station_sim/station_model.h"
#include "velk/operation/operation_support.h"
#include "velk/operation/progress_dialog.h"

#include <QTimer>

#include "platform/ui/controls.h"
#include "platform/ui/ui_script.h"
#include "test_support/dialog_table.h"
#include "test_support/golden.h"
#include "test_support/golden_image.h"
#include "ui_fixture.h"

#include <cstring>
#include <string>
#include <vector>

namespace
{

using namespace velk::resources;

constexpr int kE1 = 0;
constexpr int kT1 = 1;

// Tests run in three steps: Pcm() builds the IDB and the managers, Run() drives the dialog with a
// script, and Stored() or `texts` shows what came of it. A test that calls Pcm() again first
// deletes the COperationManager, so that the next call can create its own.
class DefinePcmTest : public define_test::DefineTest
{
protected:
    void SetUp() override
    {
        // The base comes first. The registrant is then bound under the dialog's class name, before
        // Pcm() creates the manager, so that the transmission entry can be found in the operation
        // table.
        DefineTest::SetUp();
        ASSERT_TRUE(
            operation::BindRegistrant(CDefinePCM_Dialog::kClassName, &CDefinePCM_Dialog::InitOperations));
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: leftover scripts and the binding go before the
        // base takes down what they refer to, so neither reaches the next test.
        velk::ui::ClearScripts();
        operation::BindRegistrant(CDefinePCM_Dialog::kClassName, nullptr);
        DefineTest::TearDown();
    }
    // The station of the cabinet type and revision in the state local with sound transmission records,
    // on the interface given (0 E1, 1 T1, other ids as the IDB's interface byte), and the managers.
    void Pcm(int cabinetType, OMS_kolm_struct_rev_type rev, int interfaceType = kE1)
    {
        const auto units = UnitsOf({{0, 0, 'E'}, {7, 0, 'E'}, {7, 1, 'E'}, {1, 0, 'E'}});
        // The builder's cabinet records start at revision 4.
        if (rev >= oms_kolm_struct_rev_3_0)
            HoldStation(cabinetType, 0, rev, units);
        else
            Hold(units, false, rev);
        // The records follow the revision. From 10.0 the full sound transmission set is made, from
        // 6.0 up to there just a receiver sensitivity of 1 for ports A and B, and below 6.0
        // nothing, because those revisions have no receiver sensitivity to show.
        if (rev >= oms_kolm_struct_rev_10_0)
            objects_test::MakeTransmissionSound();
        else if (rev >= oms_kolm_struct_rev_6_0)
        {
            OMS_kolm_Receiver_Sensitivity_element_type sensitivity{1, 1};
            ASSERT_EQ(Kolm_SetReceiver_Sensitivity_Element(&sensitivity, 1), oms_kolm_result_ok);
        }
        // Set after the records are made and before CreateObjects(), so that the objects start
        // from the interface the test asked for.
        SetInterfaceByte(interfaceType);
        // A known start from 23.0 on: no Qorv. A test that wants other equipment sets it on the
        // object after this function returns.
        if (rev >= oms_kolm_struct_rev_23_0)
        {
            ASSERT_EQ(app->SetQorv_Equipment(qeNoQorv), srOK);
        }
        manager->CreateObjects();
        ASSERT_NE(COperationManager::Create(Nothing, Nothing, Nothing, NoFooter, NoViews, CountRebuild, 4001),
                  nullptr);
        // An ASSERT in a helper leaves the helper and not the calling test, so after a failure
        // here the test still runs on and may report further failures that follow from the first.
        ASSERT_NE(Object(), nullptr);
    }
    // Reads the record before changing it, so that fields other than the spare bits and the
    // interface byte keep their IDB values. The spare bits are five characters without a
    // terminating zero. Any byte value may be given; 3, for instance, is an interface the dialog's
    // list does not offer.
    static void SetInterfaceByte(int interfaceType)
    {
        OMS_kolm_transmission_interf_conf_type conf;
        Kolm_GetTransInterf(&conf);
        std::memcpy(conf.spareBits, "11111", 5);
        conf.interfaceType = BYTE(interfaceType);
        ASSERT_EQ(Kolm_SetTransInterf(&conf, 1), oms_kolm_result_ok);
    }
    CPCM_Obj* Object() const { return manager->GetPCM_Obj(); }

    // Only for ids of combo boxes: the cast gives null for any other control, and the result is
    // used at once.
    static velk::ui::CComboBox& List(velk::ui::CDialog& d, int id)
    {
        return *dynamic_cast<velk::ui::CComboBox*>(d.GetDlgItem(id));
    }
    // A list's rows, the selected one marked "*".
    static std::string Rows(velk::ui::CDialog& d, int id)
    {
        // Two rows with the second selected give "E1|*T1|". Without a selection GetCurSel() is -1,
        // no index matches, and the result is "E1|T1|", which is how a stored interface missing
        // from the list shows up.
        velk::ui::CComboBox& list = List(d, id);
        std::string rows;
        for (int i = 0; i < list.GetCount(); ++i)
        {
            CString text;
            list.GetLBText(i, text);
            rows += std::string(i == list.GetCurSel() ? "*" : "") + text.GetString() + "|";
        }
        return rows;
    }
    static void Choose(velk::ui::CDialog& d, int id, const char* text)
    {
        // Selecting from code sends no CBN_SELCHANGE, so a test that needs the dialog to react
        // sends the message itself afterwards. The text must match a whole row; -1 starts the
        // search at the first row.
        velk::ui::CComboBox& list = List(d, id);
        list.SetCurSel(list.FindStringExact(-1, text));
    }
    static void Tick(velk::ui::CDialog& d, std::initializer_list<int> ticked)
    {
        // All four boxes are cleared first, so the ticked set is exactly the one given, whatever
        // the IDB had put into the form.
        for (const int box : {IDC_PCM_SYNC_A, IDC_PCM_SYNC_B, IDC_PCM_SYNC_C, IDC_PCM_SYNC_D})
            d.CheckDlgButton(box, BST_UNCHECKED);
        for (const int box : ticked)
            d.CheckDlgButton(box, BST_CHECKED);
    }
    // The controls and every list's rows, for a golden file.
    static std::string Form(velk::ui::CDialog& d)
    {
        std::string form = "title \"" + std::string(d.GetWindowText().GetString()) + "\"\n" +
                           velk_test::DialogControlTable(d);
        // The order of the ids is the order of the "list" lines in the golden files, so reordering
        // or adding one changes the expected files too.
        for (const int id : {IDC_PCM_QORV, IDC_PCM_INTERFACE, IDC_PCM_TOPOLOGY, IDC_PCM_CRC4, IDC_PCM_RX_A,
                             IDC_PCM_RX_B, IDC_PCM_RX_C, IDC_PCM_RX_D, IDC_PCM_LBO_A, IDC_PCM_LBO_B,
                             IDC_PCM_LBO_C, IDC_PCM_LBO_D, IDC_PCM_FDL})
            form += "list " + std::to_string(id) + " " + Rows(d, id) + "\n";
        form += "spare bits \"" + std::string(d.GetDlgItemText(IDC_PCM_SPARE_BITS).GetString()) + "\"\n";
        return form;
    }
    // The enabled parts, in the order the enabling rules name them.
    static std::string Enabled(velk::ui::CDialog& d)
    {
        // One control stands for each part: "rxAB" is read from the list of port A alone, "syncCD"
        // from the box of port C. The tests compare the joined names as one string, so their
        // expected texts must keep this order.
        const std::pair<int, const char*> parts[] = {
            {IDC_PCM_QORV, "qorv"},        {IDC_PCM_INTERFACE, "interface"},
            {IDC_PCM_E1_GROUP, "E1"},      {IDC_PCM_CRC4, "crc"},
            {IDC_PCM_SPARE_BITS, "spare"}, {IDC_PCM_RX_A, "rxAB"},
            {IDC_PCM_RX_C, "rxCD"},        {IDC_PCM_T1_GROUP, "T1"},
            {IDC_PCM_LBO_A, "lboAB"},      {IDC_PCM_LBO_C, "lboCD"},
            {IDC_PCM_FDL, "fdl"},          {IDC_PCM_SYNC_A, "syncAB"},
            {IDC_PCM_SYNC_C, "syncCD"},    {IDC_PCM_TOPOLOGY, "topology"},
        };
        std::string enabled;
        for (const auto& [id, name] : parts)
            if (d.GetDlgItem(id)->IsWindowEnabled())
                enabled += std::string(enabled.empty() ? "" : " ") + name;
        return enabled;
    }
    // The dialog from the menu with the script; the boxes it shows noted (answered by `answers`, then
    // OK). Answers whether the dialog stayed open after the script.
    bool Run(const std::function<void(velk::ui::CDialog&)>& script, std::vector<int> answers = {})
    {
        // Emptied here, so that after a run `texts` holds the boxes of that run and of no earlier
        // one.
        texts.clear();
        // Boxes left unanswered by an earlier run would answer this one's.
        velk::ui::ClearScripts();
        velk::ui::NoteMessageBoxes(texts, 8, std::move(answers));
        // Stays false if the script never runs. A false answer therefore means either that the
        // dialog ended by itself or that it never showed, as when No is given to a warning on
        // opening; a test that must tell these apart sets a flag in its script.
        bool open = false;
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                script(d);
                // Read before Cancel is pressed, since Cancel would end the dialog and hide the
                // difference. Cancel is needed when OK was refused, because otherwise the dialog
                // would remain open and Operate() would not return.
                open = !dynamic_cast<CDefinePCM_Dialog&>(d).HasEnded();
                if (open)
                    d.ClickDlgButton(IDCANCEL);
            });
        CDefinePCM_Dialog::Operate(Object());
        return open;
    }
    // Reads the settings back through the object's getters into one line, so that a test can
    // compare all of them at once. The four digits after "sync" and "rx" are ports A to D: A and B
    // come from getters of their own, C and D from the ports C and D record.
    std::string Stored()
    {
        CPCM_Obj* const pcm = Object();
        int type = -1;
        pcm->GetTransmInterfType(type);
        G703_Settings g703;
        pcm->GetTransmissionInterfG703(g703);
        int sources[2] = {};
        pcm->GetSynchSource(sources);
        int topology = 0;
        pcm->GetNetworkTopology(topology);
        int rx[2] = {};
        pcm->GetReceiver_Sensitivity(rx);
        PCM_C_D_Parameters cd;
        pcm->GetPCM_C_D_Parameters(cd);
        // The reads may leave an error status behind; it is cleared so that it does not carry over
        // into the steps that follow.
        ClearErrorStatus();
        // The length 5 is given explicitly because the spare bits are not taken to end in a zero.
        return "type " + std::to_string(type) + " bits " + std::string(g703.spareBits, 5) + " crc " +
               std::to_string(g703.crc4) + " sync " + std::to_string(sources[0]) +
               std::to_string(sources[1]) + std::to_string(cd.pcmC) + std::to_string(cd.pcmD) + " topology " +
               std::to_string(topology) + " rx " + std::to_string(rx[0]) + std::to_string(rx[1]) +
               std::to_string(cd.rxSensitivityC) + std::to_string(cd.rxSensitivityD);
    }
    // The message boxes of the last Run(), in the order they were shown.
    std::vector<std::string> texts;
};

// Compares the whole form with a golden file for five stations. The revision 22.0 and 23.0 forms
// differ in the Qorv list, and the last case stores PSTU so that its effect on the form is
// recorded as well.
TEST_F(DefinePcmTest, TheFormsOfE1AndT1WithoutLinkRevisionTwoAnd167AndQorvOne)
{
    struct Case
    {
        const char* golden;
        int cabinetType;
        OMS_kolm_struct_rev_type rev;
        int interfaceType;
        int qorv;
    };
    const Case cases[] = {
        {"define_pcm_e1.txt", ctFuvo, oms_kolm_struct_rev_23_0, kE1, qeNoQorv},
        {"define_pcm_t1.txt", ctFuvo, oms_kolm_struct_rev_23_0, kT1, qeNoQorv},
        {"define_pcm_rev2.txt", ctFuvo, oms_kolm_struct_rev_2_0, kE1, qeNoQorv},
        {"define_pcm_rev167.txt", ctFuvo, oms_kolm_struct_rev_22_0, kE1, qeNoQorv},
        {"define_pcm_qorv1.txt", ctFuvo, oms_kolm_struct_rev_23_0, kE1, qePSTU},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.golden);
        Pcm(c.cabinetType, c.rev, c.interfaceType);
        if (c.rev >= oms_kolm_struct_rev_23_0)
        {
            // Set on the object after Pcm(), which has just stored no Qorv; doing it earlier would
            // be overwritten. Below 23.0 the setting is left alone.
            ASSERT_EQ(Object()->SetQorv_Equipment(Qorv_EquipmentType(c.qorv)), srOK);
        }
        const bool first = &c == &cases[0];
        Run(
            [&](velk::ui::CDialog& d)
            {
                velk_test::ExpectTemplateGeometry(d);
                EXPECT_GOLDEN(Form(d), c.golden);
                // The picture is compared for the first case alone; the other forms are covered by
                // their control tables.
                if (first)
                {
                    EXPECT_IMAGE_GOLDEN(d.Grab(), "define_pcm_e1.png",
                                        velk::ui::test::SamplesOf({{7, 7, 336, 190}, {108, 205, 50, 14}}));
                }
            });
        EXPECT_TRUE(texts.empty()) << texts[0];
        // Deleted inside the loop, because the next Pcm() creates a new manager.
        delete COperationManager::Get();
    }
}

TEST_F(DefinePcmTest, TheListsAndTheirEnablingByRevisionInterfaceCabinetAndQorv)
{
    struct Case
    {
        const char* what;
        int cabinetType;
        OMS_kolm_struct_rev_type rev;
        int interfaceType;
        int qorv;
        std::string enabled;
        std::string interfaces; // the rows of the interface list
    };
    // The labels use running revision numbers where the enumerators use release names: rev 34 is
    // 6.0, rev 74 is 10.0, rev 168 is 23.0. Several cases sit in pairs on both sides of a limit.
    // Going from 5.9 to 6.0 adds rxAB, from 9.9 to 10.0 adds the C and D parts, and from 22.0 to
    // 23.0 adds the Qorv list, so a limit moved by one revision fails a case.
    const Case cases[] = {
        {"rev 2: no sync, no topology", ctFuvo, oms_kolm_struct_rev_2_0, kE1, 0, "interface E1 crc spare",
         "*E1|T1|"},
        {"rev 3 T1: LBO A and B", ctFuvo, oms_kolm_struct_rev_2_1, kT1, 0,
         "interface T1 lboAB syncAB topology", "E1|*T1|"},
        {"rev 4 T1: FDL", ctFuvo, oms_kolm_struct_rev_3_0, kT1, 0, "interface T1 lboAB fdl syncAB topology",
         "E1|*T1|"},
        {"rev 33 E1: no receiver sensitivity", ctFuvo, oms_kolm_struct_rev_5_9, kE1, 0,
         "interface E1 crc spare syncAB topology", "*E1|T1|"},
        {"rev 34 E1: receiver sensitivity A and B", ctFuvo, oms_kolm_struct_rev_6_0, kE1, 0,
         "interface E1 crc spare rxAB syncAB topology", "*E1|T1|"},
        {"rev 73: two ports", ctFuvo, oms_kolm_struct_rev_9_9, kE1, 0,
         "interface E1 crc spare rxAB syncAB topology", "*E1|T1|"},
        {"rev 74: four ports", ctFuvo, oms_kolm_struct_rev_10_0, kE1, 0,
         "interface E1 crc spare rxAB rxCD syncAB syncCD topology", "*E1|T1|"},
        {"rev 74 T1: LBO C and D", ctFuvo, oms_kolm_struct_rev_10_0, kT1, 0,
         "interface T1 lboAB lboCD fdl syncAB syncCD topology", "E1|*T1|"},
        {"cabinet type 5: two ports", ctGoba, oms_kolm_struct_rev_10_0, kE1, 0,
         "interface E1 crc spare rxAB syncAB topology", "*E1|T1|"},
        {"rev 167: no Qorv list", ctFuvo, oms_kolm_struct_rev_22_0, kE1, 0,
         "interface E1 crc spare rxAB rxCD syncAB syncCD topology", "*E1|T1|"},
        {"rev 168: the Qorv list", ctFuvo, oms_kolm_struct_rev_23_0, kE1, 0,
         "qorv interface E1 crc spare rxAB rxCD syncAB syncCD topology", "*E1|T1|"},
        {"rev 168 cabinet type 5: Qorv disabled", ctGoba, oms_kolm_struct_rev_23_0, kE1, 0,
         "interface E1 crc spare rxAB syncAB topology", "*E1|T1|"},
        {"cabinet type 3: E1 only", ctBolu, oms_kolm_struct_rev_23_0, kE1, 0,
         "E1 crc spare rxAB rxCD syncAB syncCD topology", "*E1|"},
        {"Qorv 1: no CRC-4, no interface choice", ctFuvo, oms_kolm_struct_rev_23_0, kE1, qePSTU,
         "qorv E1 spare rxAB rxCD syncAB syncCD topology", "*E1|T1|"},
        {"internal 3: shown as E1-like, not offered", ctFuvo, oms_kolm_struct_rev_23_0, 3, 0,
         "qorv interface E1 crc spare rxAB rxCD syncAB syncCD topology", "E1|T1|"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Pcm(c.cabinetType, c.rev, c.interfaceType);
        // Needed just for equipment other than none, which Pcm() has already stored where the
        // revision knows it. The older revisions are not asked to store any.
        if (c.qorv != 0)
        {
            ASSERT_EQ(Object()->SetQorv_Equipment(Qorv_EquipmentType(c.qorv)), srOK);
        }
        // Filled by the script and compared after the run. If the dialog does not open they stay
        // empty and the case fails.
        std::string enabled;
        std::string interfaces;
        Run(
            [&](velk::ui::CDialog& d)
            {
                enabled = Enabled(d);
                interfaces = Rows(d, IDC_PCM_INTERFACE);
            });
        EXPECT_EQ(enabled, c.enabled);
        EXPECT_EQ(interfaces, c.interfaces);
        delete COperationManager::Get();
    }
}

TEST_F(DefinePcmTest, ChangingTheInterfaceRedoesTheEnablingAndFillsTheT1Lists)
{
    Pcm(ctFuvo, oms_kolm_struct_rev_23_0, kE1);
    std::vector<std::string> steps;
    Run(
        [&](velk::ui::CDialog& d)
        {
            Choose(d, IDC_PCM_INTERFACE, "T1");
            // Choosing a row in code does not notify the dialog, so the message a user's choice
            // would send is sent by hand: the control id in the low word, the notification code in
            // the high word.
            d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PCM_INTERFACE, CBN_SELCHANGE),
                          LPARAM(d.GetDlgItem(IDC_PCM_INTERFACE)->GetSafeHwnd()));
            steps.push_back(Enabled(d));
            steps.push_back(Rows(d, IDC_PCM_LBO_A));
            steps.push_back(Rows(d, IDC_PCM_QORV));
        });
    EXPECT_EQ(steps[0], "qorv interface T1 lboAB lboCD fdl syncAB syncCD topology");
    // The 16 characters are the first row with its mark and separator, so this checks that the
    // switch to T1 fills the LBO list and selects its first entry. The remaining rows are not
    // compared here.
    EXPECT_EQ(steps[1].substr(0, 16), "*Long h.,  0 dB|");
    EXPECT_EQ(steps[2], "*No Qorv|Other|Moqa|") << "PSTU only when the IDB holds it";
}

TEST_F(DefinePcmTest, SpareBitsAndTheSynchronisationSourceRulesRefuseBeforeAnythingIsWritten)
{
    const std::string none = "At least one of the PCM link must be used as synch. source.";
    const std::string onlyA =
        "Only PCM A is available as synch. source for Kolm Goba, Kolm Gupa and Kolm Hiva\r\n"
        " when Network Topology is Stand alone .";
    const std::string cascadeB =
        "Network topology can't be cascade\r\nbecause PCM B is used as sync. source.";
    const std::string cascadeBD =
        "PCM B and PCM D are not available as synch source when Network Topology is "
        "Cascade.";
    // The spare bits come last with a valid default, so that the cases about synchronisation
    // sources can leave them out.
    struct Case
    {
        const char* what;
        int cabinetType;
        OMS_kolm_struct_rev_type rev;
        const char* topology;
        std::initializer_list<int> ticked;
        std::string refusal; // empty: accepted
        const char* spareBits = "11111";
    };
    // With two ports, B is refused under Cascade on both cabinet types, and under Stand alone on
    // ctGoba but not on ctFuvo. With four ports, B and D are refused under Cascade and accepted
    // under Stand alone, while C counts as a source by itself. No source at all is refused in both
    // layouts, except at revision 2.0, whose form has its synchronisation boxes disabled. The
    // spare-bit cases tick A, so that no source rule can be the cause of their refusal.
    const Case cases[] = {
        {"two ports, none", ctFuvo, oms_kolm_struct_rev_6_0, "Stand alone", {}, none},
        {"two ports, A", ctFuvo, oms_kolm_struct_rev_6_0, "Cascade", {IDC_PCM_SYNC_A}, ""},
        {"two ports, B, cascade", ctFuvo, oms_kolm_struct_rev_6_0, "Cascade", {IDC_PCM_SYNC_B}, cascadeB},
        {"cabinet 5, B, stand alone",
         ctGoba,
         oms_kolm_struct_rev_6_0,
         "Stand alone",
         {IDC_PCM_SYNC_B},
         onlyA},
        {"cabinet 9, B, stand alone", ctFuvo, oms_kolm_struct_rev_6_0, "Stand alone", {IDC_PCM_SYNC_B}, ""},
        {"cabinet 5, B, cascade", ctGoba, oms_kolm_struct_rev_6_0, "Cascade", {IDC_PCM_SYNC_B}, cascadeB},
        {"four ports, none", ctFuvo, oms_kolm_struct_rev_10_0, "Stand alone", {}, none},
        {"four ports, C alone", ctFuvo, oms_kolm_struct_rev_10_0, "Cascade", {IDC_PCM_SYNC_C}, ""},
        {"four ports, D, cascade", ctFuvo, oms_kolm_struct_rev_10_0, "Cascade", {IDC_PCM_SYNC_D}, cascadeBD},
        {"four ports, B, cascade", ctFuvo, oms_kolm_struct_rev_10_0, "Cascade", {IDC_PCM_SYNC_B}, cascadeBD},
        {"four ports, D, stand alone", ctFuvo, oms_kolm_struct_rev_10_0, "Stand alone", {IDC_PCM_SYNC_D}, ""},
        {"revision 2: no rule", ctFuvo, oms_kolm_struct_rev_2_0, "Stand alone", {}, ""},
        {"four spare bits",
         ctFuvo,
         oms_kolm_struct_rev_6_0,
         "Stand alone",
         {IDC_PCM_SYNC_A},
         "Spare bits must be five (5) digits!",
         "1101"},
        {"a spare bit 2",
         ctFuvo,
         oms_kolm_struct_rev_6_0,
         "Stand alone",
         {IDC_PCM_SYNC_A},
         "Invalid spare bits value.\nOnly zero and one is valid.",
         "11021"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Pcm(c.cabinetType, c.rev, kE1);
        // Taken before the dialog runs, as the reference that a refused OK must leave unchanged.
        const std::string before = Stored();
        const bool open = Run(
            [&](velk::ui::CDialog& d)
            {
                Choose(d, IDC_PCM_TOPOLOGY, c.topology);
                Tick(d, c.ticked);
                d.SetDlgItemText(IDC_PCM_SPARE_BITS, c.spareBits);
                d.ClickDlgButton(IDOK);
            });
        if (c.refusal.empty())
        {
            EXPECT_FALSE(open);
            EXPECT_TRUE(texts.empty()) << texts[0];
        }
        else
        {
            EXPECT_TRUE(open);
            // Exactly one box: the first check that fails ends OK, and the question of a connected
            // station does not appear without a link.
            EXPECT_EQ(texts, (std::vector<std::string>{c.refusal}));
            EXPECT_EQ(Stored(), before) << "nothing written";
        }
        delete COperationManager::Get();
    }
}

TEST_F(DefinePcmTest, OkWritesTheE1SettingsSyncTopologyAndThePortsC_D_Record)
{
    Pcm(ctFuvo, oms_kolm_struct_rev_10_0, kE1);
    EXPECT_FALSE(Run(
        [&](velk::ui::CDialog& d)
        {
            Choose(d, IDC_PCM_TOPOLOGY, "Cascade");
            Choose(d, IDC_PCM_CRC4, "Activated");
            Choose(d, IDC_PCM_RX_B, "Short haul");
            Choose(d, IDC_PCM_RX_D, "Short haul");
            Tick(d, {IDC_PCM_SYNC_A, IDC_PCM_SYNC_C});
            d.SetDlgItemText(IDC_PCM_SPARE_BITS, "10101");
            d.ClickDlgButton(IDOK);
        }));
    EXPECT_TRUE(texts.empty()) << texts[0];
    // Traced from the script: A and C ticked give "1010", Cascade is stored as 2 and Activated as
    // 1. Short haul is 2 and was chosen for B and D, while A and C keep the 1 they had, hence
    // "1212".
    EXPECT_EQ(Stored(), "type 0 bits 10101 crc 1 sync 1010 topology 2 rx 1212");
}

TEST_F(DefinePcmTest, T1WithoutLinkLimitsAStoredTnomTimeslotTo24WhereTheIdbHoldsOne)
{
    Pcm(ctFuvo, oms_kolm_struct_rev_10_0, kE1);
    // The timeslot is 30, which exists on E1 but not on T1 with its 24 timeslots. The node id 300
    // is there to show that the rest of the record survives.
    TNOM_Information tnom{1, 30, 300};
    ASSERT_EQ(app->SetTNOM_Info(tnom, 1), srOK);
    // One script for both stations below, so that the revision alone accounts for the different
    // outcome.
    auto toT1 = [&]
    {
        return Run(
            [&](velk::ui::CDialog& d)
            {
                Choose(d, IDC_PCM_INTERFACE, "T1");
                // Must come before the LBO choice: the T1 lists are filled when the dialog handles
                // this change, and until then there is no T1 row to find.
                d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PCM_INTERFACE, CBN_SELCHANGE),
                              LPARAM(d.GetDlgItem(IDC_PCM_INTERFACE)->GetSafeHwnd()));
                Choose(d, IDC_PCM_TOPOLOGY, "Stand alone");
                Tick(d, {IDC_PCM_SYNC_A});
                Choose(d, IDC_PCM_LBO_A, "Long h., -15 dB");
                d.ClickDlgButton(IDOK);
            });
    };
    EXPECT_FALSE(toT1());
    // A notice and not a refusal: the dialog closes and the interface is stored as T1.
    EXPECT_EQ(texts, (std::vector<std::string>{"TNOM Timeslot will be set to 24"}));
    int type = -1;
    Object()->GetTransmInterfType(type);
    EXPECT_EQ(type, kT1);
    int lbo[2] = {};
    Object()->GetLBO_T1(lbo);
    // "Long h., -15 dB" is stored as 3.
    EXPECT_EQ(lbo[0], 3);
    app->GetTNOM_Info(tnom);
    // 30 is cut to 24, while the node id below stays 300: the record is written back with just the
    // timeslot changed.
    EXPECT_EQ(tnom.tnomTimeslot, 24);
    EXPECT_EQ(tnom.tnomNodeId, 300);
    delete COperationManager::Get();

    // Below revision 14 the IDB holds no TNOM information: nothing to read, no error.
    Pcm(ctFuvo, oms_kolm_struct_rev_3_0, kE1);
    EXPECT_FALSE(toT1());
    EXPECT_TRUE(texts.empty()) << texts[0];
    Object()->GetTransmInterfType(type);
    EXPECT_EQ(type, kT1);
}

// The automation block of a valid E1 request on a four-port station.
VelkDefinePCM_Run E1Block()
{
    // The tests change single fields of this block and count on the rest being accepted. They also
    // rely on a new block starting as zeros: five spare bits are copied without a terminator, and
    // of the four sources only A is set.
    VelkDefinePCM_Run block;
    block.interfaceType = 0;
    block.qorv = 0;
    block.topology = 1;
    block.crc4 = 1;
    std::memcpy(block.spareBits, "00110", 5);
    for (int& rx : block.receiverSensitivity)
        rx = 2;
    for (int& lbo : block.lbo)
        lbo = 1;
    block.fdlUse = 1;
    block.sync[0] = 1;
    return block;
}

TEST_F(DefinePcmTest, CheckMacroDataNamesEveryUnknownValueInOrder)
{
    Pcm(ctFuvo, oms_kolm_struct_rev_10_0, kE1);
    VelkDefinePCM_Run e1 = E1Block();
    e1.interfaceType = 0;
    // 256 turns into 0 when cut to a byte, and 0 is a valid value, so the check has to look at the
    // number before any narrowing.
    e1.qorv = 256;
    e1.topology = 3;
    e1.crc4 = 7;
    // The index gives the port letter in the message: 1 is B and 3 is D. In the T1 block below,
    // indexes 0 and 2 of `lbo` are A and C in the same way.
    e1.receiverSensitivity[1] = 3;
    e1.receiverSensitivity[3] = 9;
    VelkDefinePCM_Run t1 = E1Block();
    t1.interfaceType = 1;
    t1.lbo[0] = 25;
    t1.lbo[2] = 9;
    t1.fdlUse = 0;
    t1.crc4 = 7; // not asked on T1
    VelkDefinePCM_Run unknown = E1Block();
    // An unknown interface is reported alone. Which other fields are checked depends on the
    // interface, so the wrong CRC-4 value here must not be named.
    unknown.interfaceType = 4;
    unknown.crc4 = 7;
    const std::string lead = "\r\n\r\nThe following parameters were not correct:\r\n";
    const std::pair<VelkDefinePCM_Run, std::string> cases[] = {
        {e1, "Unknown value for Qorv equipment. \r\nUnknown value forNetwork Topology.\r\n"
             "Unknown value for CRC-4.\r\nUnknown value for Receiver Sensitivity B.\r\n"
             "Unknown value for Receiver Sensitivity D.\r\n"},
        {t1, "Unknown value for LBO A.\r\nUnknown value for LBO C.\r\nUnknown value for FDL Use.\r\n"},
        {unknown, "Unknown value for Transmission Interface. \r\n"},
    };
    for (const auto& [block, lines] : cases)
    {
        SCOPED_TRACE(lines);
        // Reading the errors first discards what earlier steps logged, so that the search below
        // sees the messages of this call.
        NewErrors();
        // The run style is global. It is put back to 1 straight after the call, and the check in
        // between is an EXPECT, which does not leave the function on failure, so the other tests
        // never see the changed style.
        g_visualMode = 0;
        EXPECT_FALSE(CDefinePCM_Dialog::Operate(Object(), block));
        g_visualMode = 1;
        // The lead and the lines are searched as one text, so a missing line, a wrong order or an
        // extra line between them fails the case.
        EXPECT_NE(NewErrors().find(lead + lines), std::string::npos);
    }
}

TEST_F(DefinePcmTest, RunStyleZeroStoresOrOpensOnARefusalAndRunStyleTwoStoresNothing)
{
    Pcm(ctFuvo, oms_kolm_struct_rev_10_0, kE1);
    const std::string before = Stored();
    int windows = 0;
    // Offers a script that counts the dialog and cancels it, runs the block in the given style and
    // restores style 1. `windows` is never reset, so the counts below add up over the calls. A
    // script left over because no dialog opened is cleared by the next call.
    auto automate = [&](int style, const VelkDefinePCM_Run& block)
    {
        velk::ui::ClearScripts();
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                ++windows;
                d.ClickDlgButton(IDCANCEL);
            });
        g_visualMode = static_cast<std::uint32_t>(style);
        const bool done = CDefinePCM_Dialog::Operate(Object(), block);
        g_visualMode = 1;
        return done;
    };
    NewErrors();
    // Style 2 gets a fully valid block, so the false answer comes from the style itself: nothing
    // stored, no dialog, one line in the error file.
    EXPECT_FALSE(automate(2, E1Block()));
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(windows, 0);
    EXPECT_NE(NewErrors().find("CDefinePCM_Dialog: automation not carried out"), std::string::npos);

    // Cascade with PCM D: the check refuses, the refusal goes to the error file and the dialog opens.
    VelkDefinePCM_Run refused = E1Block();
    refused.topology = 2;
    refused.sync[3] = 1;
    // False because the script cancels the dialog that the refusal opened; the stored settings
    // stay as they were.
    EXPECT_FALSE(automate(0, refused));
    EXPECT_EQ(windows, 1);
    EXPECT_EQ(Stored(), before);
    EXPECT_NE(NewErrors().find("PCM B and PCM D are not available as synch source"), std::string::npos);

    // A field without its zero: its 64 characters are the text, refused as not five.
    VelkDefinePCM_Run full = E1Block();
    std::memset(full.spareBits, '1', sizeof(full.spareBits));
    EXPECT_FALSE(automate(0, full));
    EXPECT_EQ(windows, 2);
    EXPECT_NE(NewErrors().find("Spare bits must be five (5) digits!"), std::string::npos);

    // The unchanged block is accepted, which shows that the two refusals came from the altered
    // fields. The count stays at 2, so the settings were stored without a dialog.
    EXPECT_TRUE(automate(0, E1Block()));
    EXPECT_EQ(windows, 2);
    EXPECT_EQ(Stored(), "type 0 bits 00110 crc 1 sync 1000 topology 1 rx 2222");
}

TEST_F(DefinePcmTest, NoEntryOnTheHoduModelAndItsAutomationFails)
{
    // The operation table is reached without an object and follows the station last built, so the
    // same lookup gives different answers before and after the second Pcm(). The block is the same
    // both times; on ctFuvo it is accepted, so the E_FAIL is due to the cabinet type.
    Pcm(ctHodu, oms_kolm_struct_rev_10_0, kE1);
    EXPECT_FALSE(CPCM_Obj::OperTable().HoldsName(ID_DEFINE_TRANSMISSION));
    EXPECT_EQ(Request(ID_DEFINE_TRANSMISSION, Object(), "Transmission", 0, E1Block()), E_FAIL);
    delete COperationManager::Get();
    Pcm(ctFuvo, oms_kolm_struct_rev_10_0, kE1);
    EXPECT_TRUE(CPCM_Obj::OperTable().HoldsName(ID_DEFINE_TRANSMISSION));
    EXPECT_EQ(Request(ID_DEFINE_TRANSMISSION, Object(), "Transmission", 0, E1Block()), S_OK);
}

// Connected to the simulator holding the IDB.
class DefinePcmConnectedTest : public DefinePcmTest
{
protected:
    void TearDown() override
    {
        // The list of product numbers belongs to the class and outlives the test, so it is emptied
        // for the next one. Otherwise a main unit named by one test would still count as that
        // variant later.
        CDXU_Obj::SetVariantProductNumbers(CDXU_Obj::kZaqZyq, CStringArray());
        DefinePcmTest::TearDown();
    }
    void Connect(bool fourPorts, int interfaceType = kE1)
    {
        Pcm(ctFuvo, oms_kolm_struct_rev_10_0, interfaceType);
        // The IDB has four ports either way. Without this capability the station does not report
        // them, and the dialog warns on opening and leaves ports C and D disabled. It is set
        // before connecting.
        if (fourPorts)
            station.SetCapabilities({6});
        ConnectStationHoldingTheIdb();
        ASSERT_EQ(manager->GetVelk_State(), oms_kolm_velk_state_connected);
    }
};

TEST_F(DefinePcmConnectedTest, TheQuestionGuardsTheStationAndYesWritesSyncTopologyAndPortsC_D)
{
    Connect(true);
    // The elements held by the simulated station itself, so the comparison shows whether anything
    // was sent and not just whether the IDB changed.
    const auto before = station.Elements();
    std::string enabled;
    // No to the question: nothing written, the dialog stays open.
    EXPECT_TRUE(Run(
        [&](velk::ui::CDialog& d)
        {
            enabled = Enabled(d);
            EXPECT_GOLDEN(Form(d), "define_pcm_e1_connected_four_ports.txt");
            EXPECT_IMAGE_GOLDEN(d.Grab(), "define_pcm_four_ports.png",
                                velk::ui::test::SamplesOf({{7, 7, 336, 190}, {108, 205, 50, 14}}));
            Choose(d, IDC_PCM_TOPOLOGY, "Stand alone");
            Tick(d, {IDC_PCM_SYNC_B});
            d.ClickDlgButton(IDOK);
        },
        {IDNO}));
    // Receiver sensitivity A and B is disabled too: this station reports capability 6 alone. The
    // cancel tests add kcReceiverSensitivity and there expect that element to be written.
    EXPECT_EQ(enabled, "E1 rxCD syncAB syncCD topology") << "interface, Qorv and CRC-4 fixed while connected";
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0],
              "Do you really want to change the parameters?\r\n\r\n Note: incorrectly set parameters "
              "may lead to loss of communiction between the Kolm and the BSC.");
    EXPECT_EQ(station.Elements(), before);

    EXPECT_FALSE(Run(
        [&](velk::ui::CDialog& d)
        {
            Choose(d, IDC_PCM_TOPOLOGY, "Stand alone");
            Tick(d, {IDC_PCM_SYNC_B, IDC_PCM_SYNC_C});
            d.ClickDlgButton(IDOK);
        },
        {IDYES}));
    // The question is the single box; a failed write would have added a second one.
    EXPECT_EQ(texts.size(), 1u) << ::testing::PrintToString(texts);
    EXPECT_NE(station.Elements(), before) << "written to the station";
    const std::string stored = Stored();
    // B and C ticked read back as 0, 1, 1, 0 for A to D. B is allowed because the topology is
    // Stand alone.
    EXPECT_NE(stored.find("sync 0110"), std::string::npos) << stored;
}

TEST_F(DefinePcmConnectedTest, TheTwoPortWarningThenFailedWritesCollectedIntoOneTextAndTheDialogCloses)
{
    Connect(false);
    // Every element write refused.
    station.SetResult(int(kolm::Signal::writeElement), 1);
    // The first Yes passes the port warning on opening, the second the question after OK. The
    // third box, with the failures, has no answer in the list and gets OK. The dialog then closes
    // although the writes failed.
    EXPECT_FALSE(Run(
        [&](velk::ui::CDialog& d)
        {
            Choose(d, IDC_PCM_TOPOLOGY, "Stand alone");
            Tick(d, {IDC_PCM_SYNC_A});
            d.ClickDlgButton(IDOK);
        },
        {IDYES, IDYES}));
    ClearErrorStatus();
    ASSERT_EQ(texts.size(), 3u) << ::testing::PrintToString(texts);
    EXPECT_EQ(texts[0], "Installed Kolm SW  doesn\xC2\xB4t support\r\n4 transmission ports\r\n"
                        "\r\nDo you really want to continue ?\r\n");
    // The 30 characters are the first heading, its line break and the indent; the reason that
    // follows is not compared.
    EXPECT_EQ(texts[2].substr(0, 30), "Couldn't Set Sync. Source\n    ");
    // A second heading in the same box shows that a refused write does not stop the next one,
    // unlike a cancelled write.
    EXPECT_NE(texts[2].find("\r\nCouldn't Set Network Topology\n    "), std::string::npos) << texts[2];

    // Without a window the failed writes fail the call and open nothing.
    int windows = 0;
    velk::ui::ClearScripts();
    // Would count a dialog if one opened. It must stay at zero, since a failed write is no refused
    // check and does not bring up the form.
    velk::ui::ScriptDialog([&](velk::ui::CDialog&) { ++windows; });
    NewErrors();
    g_visualMode = 0;
    EXPECT_FALSE(CDefinePCM_Dialog::Operate(Object(), E1Block()));
    g_visualMode = 1;
    ClearErrorStatus();
    EXPECT_EQ(windows, 0);
    const std::string errors = NewErrors();
    EXPECT_NE(errors.find("Couldn't Set Sync. Source"), std::string::npos) << errors;
    velk::ui::ClearScripts();
}

// A write answered late, its progress text shown, and Cancel pressed meanwhile.
struct CancelledWrite
{
    // Chooses the path through OK: the T1 cases reach the LBO and FDL writes, the E1 cases
    // receiver sensitivity and the ports C and D record.
    int interfaceType;
    unsigned char element;
    const char* progress;
    std::vector<int> written; // the element writes sent, the cancelled one last
};

class DefinePcmCancelTest : public DefinePcmConnectedTest,
                            public ::testing::WithParamInterface<CancelledWrite>
{
};

TEST_P(DefinePcmCancelTest, CancelInTheProgressDialogEndsTheWritesThereAndTakesBothLinksDown)
{
    const CancelledWrite& c = GetParam();
    Pcm(ctFuvo, oms_kolm_struct_rev_10_0, c.interfaceType);
    // Both capabilities are needed for the E1 cases: without them the writes for ports C and D and
    // for receiver sensitivity could not be reached. Connect() sets just one, so the steps are
    // written out here.
    station.SetCapabilities({kcFourPCM, kcReceiverSensitivity});
    ConnectStationHoldingTheIdb();
    ASSERT_EQ(manager->GetVelk_State(), oms_kolm_velk_state_connected);
    // Delays the answer to the write of this one element, which keeps its progress dialog up long
    // enough to be cancelled. The other writes are answered as usual.
    station.AddFault(*station_sim::ParseFault("late:1500@" + std::to_string(int(kolm::Signal::writeElement)) +
                                              "/" + std::to_string(c.element)));
    // Connecting has already sent requests; counting from here leaves them out of the comparison
    // at the end.
    const std::size_t requests = station.Requests().size();
    std::string shown;
    // Looks at the progress dialog while the writes run. False lets an earlier write pass, and
    // true on the expected text presses Cancel, so the cancel hits the write under test and none
    // before it.
    define_test::ProgressCanceller poll(
        [&](CProgressDialog& progress)
        {
            const std::string text = progress.GetDlgItemText(IDC_PROGRESS_TEXT).GetString();
            if (text != c.progress)
                return false;
            shown = text;
            return true;
        });
    EXPECT_FALSE(Run(
        [&](velk::ui::CDialog& d)
        {
            Choose(d, IDC_PCM_TOPOLOGY, "Stand alone");
            Tick(d, {IDC_PCM_SYNC_A, IDC_PCM_SYNC_C});
            // Started just before OK, because the click does not return until the writes have
            // ended.
            poll.Start();
            d.ClickDlgButton(IDOK);
        },
        {IDYES}));
    poll.Stop();
    ClearErrorStatus();
    EXPECT_EQ(shown, c.progress);
    // The question and the cancel notice. A cancelled write must not also be reported as failed.
    ASSERT_EQ(texts.size(), 2u) << ::testing::PrintToString(texts);
    EXPECT_EQ(texts[1], OperationText(IDS_CANCELLED_DATA_SENT).GetString()) << "and no failure text";
    EXPECT_LT(manager->GetVelk_State(), 3) << "both links down";
    std::vector<int> written;
    const std::vector<station_sim::Bytes> all = station.Requests();
    // The first byte of a request is its signal and, for an element write, the second is the
    // element number. The remaining requests are skipped.
    for (std::size_t i = requests; i < all.size(); ++i)
        if (all[i][0] == int(kolm::Signal::writeElement))
            written.push_back(all[i][1]);
    EXPECT_EQ(written, c.written) << "no write after the cancelled one";
}

// These must stay constexpr: the table below puts them in braces into an unsigned char, which is
// allowed for an int only when it is a constant that fits.
constexpr int kSync = dbh_element::PcmElement.Station();
constexpr int kTopology = dbh_element::NetworkTopology.Station();
constexpr int kSensitivity = dbh_element::ReceiverSensitivity.Station();
constexpr int kPortsCD = dbh_element::PcmCD.Station();
constexpr int kLbo = dbh_element::LboT1Element.Station();
constexpr int kFdl = dbh_element::FdlUse.Station();

// Each list of writes shows the order in OK up to the cancelled one. On E1 it is synchronisation
// source, topology, receiver sensitivity, then ports C and D. On T1 LBO and FDL use come first, so
// neither list holds a synchronisation write. Changing the order of the writes means changing
// these rows.
INSTANTIATE_TEST_SUITE_P(
    EachWrite, DefinePcmCancelTest,
    ::testing::Values(CancelledWrite{kE1, kSync, "Setting Sync. source...", {kSync}},
                      CancelledWrite{kE1, kTopology, "Setting Network topology...", {kSync, kTopology}},
                      CancelledWrite{kE1,
                                     kSensitivity,
                                     "Setting receiver sensitivity...",
                                     {kSync, kTopology, kSensitivity}},
                      CancelledWrite{kE1,
                                     kPortsCD,
                                     "Setting parameters for transmission ports C and D...",
                                     {kSync, kTopology, kSensitivity, kPortsCD}},
                      CancelledWrite{kT1, kLbo, "Setting LBO parameters...", {kLbo}},
                      CancelledWrite{kT1, kFdl, "Setting FDL Use parameters...", {kLbo, kFdl}}));

TEST_F(DefinePcmConnectedTest, AT1StationOnAnOlderMainUnitWarnsAndNoCancelsTheDialog)
{
    Connect(false, kT1);
    CString productNo, revision, serialNo, comment;
    ASSERT_EQ(manager->GetDXU_Obj()->GetHW_Info(productNo, revision, serialNo, comment), srOK);
    CStringArray numbers;
    numbers.Add(productNo);
    // The station's own product number is entered in the list of the variant, which makes the
    // connected main unit count as one without LBO and FDL use. No other unit has to be simulated.
    CDXU_Obj::SetVariantProductNumbers(CDXU_Obj::kZaqZyq, numbers);
    const auto before = station.Elements();
    bool ran = false;
    // The warning comes before the dialog, so after No the script does not run. `ran` is needed
    // because the false from Run() would look the same if the dialog had opened and closed.
    EXPECT_FALSE(Run([&](velk::ui::CDialog&) { ran = true; }, {IDNO}));
    EXPECT_FALSE(ran) << "No ends the dialog before it shows";
    EXPECT_EQ(texts,
              (std::vector<std::string>{"Installed DXU hardware doesn\xC2\xB4t support LBO and FDL use.\r\n"
                                        "\r\nDo you really want to continue ?\r\n"}));
    std::string enabled;
    EXPECT_TRUE(Run(
        [&](velk::ui::CDialog& d)
        {
            enabled = Enabled(d);
            EXPECT_GOLDEN(Form(d), "define_pcm_t1_connected_zaq.txt");
            EXPECT_IMAGE_GOLDEN(d.Grab(), "define_pcm_t1_connected.png",
                                velk::ui::test::SamplesOf({{7, 7, 336, 190}, {108, 205, 50, 14}}));
        },
        {IDYES}));
    // Compared with a T1 station without link, the interface list is fixed by the connection, LBO
    // and FDL use by the main unit, and the C and D parts are missing because the station reports
    // two ports.
    EXPECT_EQ(enabled, "T1 syncAB topology") << "neither LBO nor FDL use on that main unit";
    // Neither the warning nor opening and cancelling the dialog may write anything to the station.
    EXPECT_EQ(station.Elements(), before);
}

} // namespace
