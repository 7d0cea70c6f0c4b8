// The cabinet dialog and its option picker against the recording filter: the type list with its folded
// families, the master-cabinet and transceiver-group choices, the narrowing lists, OK's recount and the
// pair's second cabinet, Cancel, and the dialog run by the main dialog's New.
#include "create_idb_fixture.h"

#include "velk/dialogs/create_idb/create_idb_cabinet_dialog.h"

#include "general/conv_tables.h"
#include "platform/ui/input.h"
#include "test_support/dialog_table.h"
#include "test_support/golden.h"
#include "test_support/golden_image.h"
#include "ui_fixture.h"

#include <QComboBox>
#include <QEvent>

#include <map>

namespace
{

using create_idb_test::CreateIdbTest;
using create_idb_test::FilterCall;
using namespace velk::resources;

using Script = std::function<void(velk::ui::CDialog&)>;

// Takes a real cabinet dialog through Create, PrepareDialog and, when the preparation returns 1,
// RunModalLoop, with queued scripts acting as the user. The filter supplies the choices by list
// number: 1 for cabinet types, 2 for power systems and 3 for climate systems. The dialog edits the
// caller's ConfigParams while it is open, so scripts check the record during the run and tests
// check it again after OK or Cancel. A script has to be queued before the action that opens its
// window, because that action does not return until the window is closed.
class CabinetDialogTest : public CreateIdbTest
{
protected:
    // `result` stays at -1 when the modal loop was never entered, which no button gives.
    // `prepared` is the return of PrepareDialog: 1 asks for the loop, 2 means the dialog is
    // already over.
    struct Outcome
    {
        int prepared = 0;
        INT_PTR result = -1;
        int shows = 0;
    };

    // The dialog as its owner runs it: created, prepared, and its modal loop run with the script when the
    // preparation asks for it (a dialog still shown after the script is cancelled). Scripts for the
    // pickers that the preparation opens are queued before, in `pickers`.
    Outcome Run(ConfigParams& config, int index, const Script& script, int method = 0,
                const std::vector<Script>& pickers = {})
    {
        // The scripts are queued in the order in which the pickers will open, and ahead of the one
        // for the cabinet dialog itself.
        for (const Script& picker : pickers)
            velk::ui::ScriptDialog(picker);
        CCreateIDB_CabinetDialog dialog(nullptr, &config, method, index);
        Outcome out;
        EXPECT_TRUE(dialog.Create(IDD_CREATE_IDB_CABINET, nullptr));
        ShowCounter counter;
        // Installed before the preparation, so a window that flashes up during it is counted too.
        // The counter is destroyed before the dialog, and Qt drops a destroyed filter by itself.
        dialog.GetWidget()->installEventFilter(&counter);
        out.prepared = dialog.PrepareDialog();
        if (out.prepared == 1)
        {
            velk::ui::ScriptDialog(
                [&](velk::ui::CDialog& d)
                {
                    script(d);
                    // A script that pressed OK or Cancel has already closed the dialog, and its
                    // result must stand. Any other script leaves it open, and without this click
                    // the modal loop would not end.
                    if (d.GetWidget()->isVisible())
                        d.ClickDlgButton(IDCANCEL);
                });
            out.result = dialog.RunModalLoop();
        }
        out.shows = counter.shows;
        return out;
    }

    // A picker's answer: the option chosen, then OK; or Cancel.
    static Script Pick(const char* option, std::vector<std::string>* seen = nullptr)
    {
        // The lambda runs after Pick has returned, so it copies both pointers. The text and the
        // vector they point to must outlive the picker.
        return [option, seen](velk::ui::CDialog& d)
        {
            if (seen != nullptr)
            {
                // `seen` receives the group title, then the entries, then the description of the
                // choice. The master picker thus gives "Master Cabinet Type", "IXU/RRU", "IXU" and
                // last "IXU and RRU", which is a description and not a third entry.
                seen->push_back(d.GetDlgItemText(IDC_OPTION_GROUP).GetString());
                for (const std::string& entry : Entries(d, IDC_OPTION_LIST))
                    seen->push_back(entry);
            }
            // A null option stands for Cancel, and then no description is noted: a cancelled
            // picker with three entries adds four strings, an answered one five.
            if (option == nullptr)
            {
                d.ClickDlgButton(IDCANCEL);
                return;
            }
            Choose(d, IDC_OPTION_LIST, option);
            // Read after the choice, because the description follows the selected option.
            if (seen != nullptr)
                seen->push_back(d.GetDlgItemText(IDC_OPTION_TEXT).GetString());
            d.ClickDlgButton(IDOK);
        };
    }
    static std::string CabinetText(int type)
    {
        return g_cabinetTypeConvTableObj.ID_ToText(type, CT_PLAIN_LOOKUP).GetString();
    }

private:
    // Counts the show events of the widget it is installed on. It has no signals or slots, so it
    // does without Q_OBJECT.
    struct ShowCounter : QObject
    {
        bool eventFilter(QObject*, QEvent* event) override
        {
            shows += event->type() == QEvent::Show ? 1 : 0;
            // False lets the event go on to the widget; true would swallow it and the dialog would
            // not be shown normally.
            return false;
        }
        int shows = 0;
    };
};

TEST_F(CabinetDialogTest, FoldedFamiliesGiveOneEntryThatAlwaysAsksTheTransceiverGroup)
{
    // Three members of the Gilu family lie scattered among the other types. The type list must
    // fold them into one entry, while the picker keeps them in the order offered here.
    Offer({{1, {ctBemi, ctGilu_2, ctHami, ctGilu_7, ctUnknown, ctGilu_1, ctJabo}}, {2, {1}}, {3, {1}}});
    // The answer repeats the table and the code it was asked for, so the text on screen tells
    // which lookup was made.
    filter.comment = [](int table, int code)
    { return "comment " + std::to_string(table) + "/" + std::to_string(code); };
    ConfigParams config;
    AddCabinet(config, ctBemi, 1, 1);
    AddCabinet(config, ctGilu_2, 1, 1);
    std::vector<std::string> seen;
    const Outcome out = Run(config, 1,
                            [&](velk::ui::CDialog& d)
                            {
                                // Descending; the unknown model is left out; one entry for both families.
                                EXPECT_EQ(Entries(d, IDC_CABINET_TYPE),
                                          (std::vector<std::string>{"Jabo", "Hami", "Gilu", "Bemi"}));
                                EXPECT_EQ(Selected(d, IDC_CABINET_TYPE), "Gilu");
                                // Queued first, since choosing the entry opens the picker at once.
                                // "Gilu" is already selected at this point, and choosing it again
                                // must still ask for the group.
                                velk::ui::ScriptDialog(Pick("Gilu/7", &seen));
                                Choose(d, IDC_CABINET_TYPE, "Gilu");
                                d.ClickDlgButton(IDOK);
                            },
                            1, {Pick(nullptr, &seen)});
    // The preparation asked first (the record's member chosen), cancelled: the old type stays.
    ASSERT_EQ(seen.size(), 9u);
    EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 4),
              (std::vector<std::string>{"Transceiver Group (DXU)", "Gilu/2", "Gilu/7", "Gilu/1"}));
    EXPECT_EQ(
        std::vector<std::string>(seen.begin() + 4, seen.end()),
        (std::vector<std::string>{"Transceiver Group (DXU)", "Gilu/2", "Gilu/7", "Gilu/1", "comment 1/26"}));
    EXPECT_EQ(out.result, IDOK);
    EXPECT_EQ(config.cabinet[1].cabinetType, ctGilu_7);
    EXPECT_EQ(config.noOfCabinets, 2) << "the expert method adds no second cabinet";
}

TEST_F(CabinetDialogTest, AnOrdinaryFirstCabinetStandsAloneUntilCancelPutsTheStationBack)
{
    Offer({{1, {ctHami, ctBemi}}, {2, {1}}, {3, {1}}});
    ConfigParams config;
    AddCabinet(config, ctHami, 1, 1);
    AddCabinet(config, ctGupa, 1, 1);
    AddCabinet(config, ctGupa, 1, 1);
    config.masterCabinetType = 1;
    // A full copy, because the dialog works directly on `config` and Cancel has to bring back each
    // cabinet, not only the count.
    const ConfigParams before = config;
    std::vector<std::string> seen;
    const Outcome out = Run(config, 0,
                            [&](velk::ui::CDialog& d)
                            {
                                // The answer given during the preparation is already in the
                                // record, long before OK: the 1 set above has become 0.
                                EXPECT_EQ(config.masterCabinetType, 0) << "IXU/RRU chosen";
                                Choose(d, IDC_CABINET_TYPE, "Bemi");
                                // Choosing Bemi for the first cabinet cuts the station from three
                                // cabinets to one, and the slots after it go back to their
                                // defaults.
                                EXPECT_EQ(config.noOfCabinets, 1);
                                EXPECT_EQ(config.cabinet[0].cabinetType, ctBemi);
                                for (int i = 1; i < MAX_NO_OF_CABINETS; ++i)
                                    EXPECT_EQ(config.cabinet[i], CabinetParams()) << i;
                                d.ClickDlgButton(IDCANCEL);
                            },
                            0, {Pick("IXU/RRU", &seen)});
    EXPECT_EQ(seen, (std::vector<std::string>{"Master Cabinet Type", "IXU/RRU", "IXU", "IXU and RRU"}));
    EXPECT_EQ(out.result, IDCANCEL);
    EXPECT_EQ(config.noOfCabinets, 3);
    EXPECT_EQ(config.masterCabinetType, 1);
    for (int i = 0; i < MAX_NO_OF_CABINETS; ++i)
        EXPECT_EQ(config.cabinet[i], before.cabinet[i]) << i;
}

TEST_F(CabinetDialogTest, MasterChoiceCancelledWithNothingElseToChooseEndsTheDialogUnseen)
{
    // One choice in each list means that the master cabinet type is the only open question, so
    // cancelling it leaves nothing to show.
    Offer({{1, {ctHami}}, {2, {1}}, {3, {1}}});
    ConfigParams config;
    bool looped = false;
    const Outcome out = Run(config, 0, [&](velk::ui::CDialog&) { looped = true; }, 0, {Pick(nullptr)});
    // With 2 the owner must not run the modal loop. The record is then as empty as before, without
    // the ctHami that was the only type on offer.
    EXPECT_EQ(out.prepared, 2);
    EXPECT_FALSE(looped);
    EXPECT_EQ(out.shows, 0);
    EXPECT_EQ(config.cabinet[0], CabinetParams());
    EXPECT_EQ(config.noOfCabinets, 0);
}

TEST_F(CabinetDialogTest, PduChoiceIsOfferedToTheNewerSeriesSaveFourTypes)
{
    // `selected` is the entry in the list and `text` the description beside it; they differ in the
    // capital of "With" and "Without".
    struct Case
    {
        int type;
        int pdu; // the record's before
        bool offered;
        const char* selected;
        const char* text;
    };
    const Case cases[] = {
        {ctJokaRUS, -1, true, "PDU With ECM", "PDU with ECM"},
        {ctJokaRUS, 0, true, "PDU Without ECM", "PDU without ECM"},
        {ctLafe, -1, false, "PDU Without ECM", "PDU without ECM"},
        {ctKixaRUS, -1, false, "PDU Without ECM", "PDU without ECM"},
        {ctKixaRUG, 1, false, "PDU Without ECM", "PDU without ECM"},
        {ctKusi, -1, false, "PDU Without ECM", "PDU without ECM"},
        {ctGupa, -1, false, "PDU Without ECM", "PDU without ECM"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(CabinetText(c.type));
        Offer({{1, {c.type}}, {2, {1}}, {3, {1}}});
        ConfigParams config;
        AddCabinet(config, ctBemi, 1, 1);
        // The station counts one cabinet, so index 1 is the one about to be added. Its slot can
        // hold a value before it is counted.
        config.cabinet[1].pduWithEcm = c.pdu;
        Run(config, 1,
            [&](velk::ui::CDialog& d)
            {
                EXPECT_EQ(Enabled(d, IDC_PDU_WITH_ECM), c.offered);
                EXPECT_EQ(Entries(d, IDC_PDU_WITH_ECM).size(), c.offered ? 2u : 1u);
                EXPECT_EQ(Selected(d, IDC_PDU_WITH_ECM), c.selected);
                EXPECT_EQ(d.GetDlgItemText(IDC_PDU_WITH_ECM_TEXT), c.text);
                // Checked inside the script, because Run cancels the dialog afterwards and Cancel
                // puts the old record back. The value is written on opening, without any click.
                EXPECT_EQ(config.cabinet[1].pduWithEcm, std::string(c.text) == "PDU with ECM" ? 1 : 0);
            });
    }
}

TEST_F(CabinetDialogTest, PowerSystemDescriptionAndTheListsThatOneValueLeavesDisabled)
{
    // `shared` marks the cases that show the common "120 to 250 VAC" text in place of the
    // database's comment. Type and power system decide together: ctDoka has it with the _19 system
    // but not with _14, and ctDuvi the other way round.
    struct Case
    {
        int type;
        int power;
        bool shared;
    };
    const Case cases[] = {
        {ctDezu, pstMinus48VDC_9, true},
        {ctDoka, pst200_250VACNoBackup_19, true},
        {ctDokaV2, pst200_250VACNoBackup_19, true},
        {ctDuvi, pst120_250VACOptionalBackup_14, true},
        {ctDoka, pst120_250VACOptionalBackup_14, false},
        {ctDuvi, pst200_250VACNoBackup_19, false},
    };
    filter.comment = [](int table, int code)
    { return "comment " + std::to_string(table) + "/" + std::to_string(code); };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(CabinetText(c.type) + " " + std::to_string(c.power));
        // One power system against two climate systems, so one run shows both a disabled and an
        // enabled list.
        Offer({{1, {c.type}}, {2, {c.power}}, {3, {clsFanFilter_1, clsHeatExchanger_2}}});
        ConfigParams config;
        AddCabinet(config, ctBemi, 1, 1);
        Run(config, 1,
            [&](velk::ui::CDialog& d)
            {
                EXPECT_EQ(d.GetDlgItemText(IDC_POWER_SYSTEM_TEXT),
                          c.shared ? "120 to 250 VAC Power System" : "comment 2/" + std::to_string(c.power));
                EXPECT_FALSE(Enabled(d, IDC_POWER_SYSTEM)) << "one power system";
                EXPECT_TRUE(Enabled(d, IDC_CLIMATE_SYSTEM)) << "two climate systems";
                EXPECT_EQ(config.cabinet[1].powerSystem, c.power);
            });
    }
}

TEST_F(CabinetDialogTest, TheOnePowerSystemLeftReadsBlackInItsDisabledList)
{
    Offer({{1, {ctBemi}}, {2, {pst230VACNoBackup_1}}, {3, {1}}});
    ConfigParams config;
    Run(config, 0,
        [&](velk::ui::CDialog& d)
        {
            // The test needs the Qt widget itself to draw it. A failed ASSERT leaves only this
            // lambda; Run then cancels the dialog.
            auto* combo = qobject_cast<QComboBox*>(d.GetDlgItem(IDC_POWER_SYSTEM)->GetWidget());
            ASSERT_NE(combo, nullptr);
            ASSERT_FALSE(combo->isEnabled());
            const QImage closed = combo->grab().toImage();
            int dark = 0;
            // Looks only at the left half, where the text begins, and skips the first four columns
            // at the edge. A pixel counts as dark when its brightness is below 60 of 255, which
            // greyed text should not reach.
            for (int y = 0; y < closed.height(); ++y)
                for (int x = 4; x < closed.width() / 2; ++x)
                    dark += closed.pixelColor(x, y).value() < 60;
            EXPECT_GT(dark, 10) << "the text is black, not greyed";
        });
}

TEST_F(CabinetDialogTest, ListsAreAskedWithTheEditedCabinetCountedAndOkShowsOnlyWithEveryChoice)
{
    // The empty power system list is the one choice that cannot be made, and it alone must keep OK
    // hidden.
    Offer({{1, {ctBemi}}, {2, {}}, {3, {1}}});
    ConfigParams config;
    AddCabinet(config, ctBemi, 1, 1);
    Run(config, 1,
        [&](velk::ui::CDialog& d)
        {
            EXPECT_FALSE(Shown(d, IDOK)) << "no power system to choose";
            EXPECT_TRUE(Shown(d, IDCANCEL));
        });
    // While the lists were refilled the count was raised to 2 to include the cabinet being edited.
    // After the cancelled run it must be back at 1.
    EXPECT_EQ(config.noOfCabinets, 1) << "lowered after the refills";
    bool refilled = false;
    for (const FilterCall& call : filter.Of("Filter"))
    {
        EXPECT_EQ(call.index, 1);
        // The first fill counts the cabinets as they are; every refill counts the edited one too.
        if (call.param == 1)
            EXPECT_EQ(call.config.noOfCabinets, 1);
        else if (call.config.noOfCabinets == 2)
            refilled = true;
    }
    EXPECT_TRUE(refilled);

    // The same record with a power system on offer: now each list has a choice and OK appears.
    Offer({{1, {ctBemi}}, {2, {1}}, {3, {1}}});
    Run(config, 1, [&](velk::ui::CDialog& d) { EXPECT_TRUE(Shown(d, IDOK)); });
}

TEST_F(CabinetDialogTest, OkRecountsAndTheStandardMethodAddsThePairsSecondCabinetWhereARecordIsLeft)
{
    // `before` is also the index of the edited cabinet, since the records are counted from 0.
    struct Case
    {
        const char* name;
        int method;
        int before; // cabinets before the edited one
        int cabinets;
        bool second;
    };
    const Case cases[] = {
        {"standard, only cabinet", 0, 0, 2, true},
        {"expert, only cabinet", 1, 0, 1, false},
        {"standard, sixth record", 0, 5, 6, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The filter keeps its calls for the whole test. Without clearing them, the index check at
        // the end would also go through those of earlier cases.
        filter.calls.clear();
        filter.answer = [](const FilterCall&) { return 1; };
        // The second cabinet's record gets the database's first choice of each list.
        filter.values = [](const FilterCall& call)
        {
            // The inner vector is indexed by the list number: 1 gives the type, 2 the power
            // system, 3 the climate system. The leading 0 only fills the unused place, and a
            // number above 3 would run past the end.
            if (call.index == 1)
                return std::vector<int>{
                    std::vector<int>{0, ctGupa, pst230VACOutdoorBattery_3, clsHeatExchanger_2}[call.param]};
            return std::vector<int>{
                std::vector<int>{0, ctGilu_1, pst230VACNoBackup_1, clsFanFilter_1}[call.param]};
        };
        ConfigParams config;
        for (int i = 0; i < c.before; ++i)
            AddCabinet(config, ctBemi, 1, 1);
        // ctGilu_1 belongs to a folded family, so the preparation asks for the group even though
        // only one member is offered. That is why each case queues a picker.
        const Outcome out = Run(config, c.before, [](velk::ui::CDialog& d) { d.ClickDlgButton(IDOK); },
                                c.method, {Pick("Gilu/1")});
        EXPECT_EQ(out.result, IDOK);
        // The standard method turns one cabinet into two and the expert method leaves one. With
        // five before it, the edited cabinet has index 5 and the count stops at 6, because no
        // record follows for a second one.
        EXPECT_EQ(config.noOfCabinets, c.cabinets);
        EXPECT_EQ(config.cabinet[c.before].cabinetType, ctGilu_1);
        EXPECT_EQ(config.cabinet[c.before].radioUnitTypeID, 0);
        if (c.second)
        {
            const CabinetParams second = config.cabinet[1];
            EXPECT_EQ(second.cabinetType, ctGupa);
            EXPECT_EQ(second.powerSystem, pst230VACOutdoorBattery_3);
            EXPECT_EQ(second.climateSystem, clsHeatExchanger_2);
            // The pair's second cabinet gets type, power and climate only. Its cable length stays
            // unset here.
            EXPECT_EQ(second.cableLength, -1);
        }
        else if (c.before == 0)
        {
            // Only the expert case comes here. In the sixth-record case slot 1 is an ordinary
            // ctBemi from the set-up, so it cannot be compared with an empty one.
            EXPECT_EQ(config.cabinet[1], CabinetParams());
        }
        // No list may be asked for a cabinet beyond the last record, which matters most in the
        // sixth-record case.
        for (const FilterCall& call : filter.Of("Filter"))
            EXPECT_LT(call.index, MAX_NO_OF_CABINETS);
    }
}

TEST_F(CabinetDialogTest, BothFormsShowTheirControlsAndOpenTheCreateIdbTopic)
{
    const create_idb_test::HelpTopics topics(folder);

    Offer({{1, {ctBemi, ctHami, ctJokaRUS}},
           {2, {pst230VACNoBackup_1, pst230VACOutdoorBattery_3}},
           {3, {clsFanFilter_1}}});
    filter.comment = [](int table, int)
    { return table == 1 ? "The cabinet's description" : "A description"; };
    // Collects the control tables of both windows, the picker's from the nested script. It is
    // compared once after the run, so a picker that never opened shows up as a lost section.
    std::string golden;
    ConfigParams config;
    Run(config, 0,
        [&](velk::ui::CDialog& d)
        {
            golden += "== 6013 \"" + std::string(d.GetWindowText().GetString()) + "\"\n" +
                      velk_test::DialogControlTable(d);
            velk_test::ExpectTemplateGeometry(d);
            EXPECT_IMAGE_GOLDEN(
                d.Grab(), "create_idb/cabinet_dialog.png",
                velk::ui::test::SamplesOf(
                    {{14, 20, 120, 12}, {140, 19, 146, 22}, {14, 64, 120, 12}, {186, 164, 50, 14}}));
            const std::size_t before = topics.Count();
            velk::ui::SimulateKey(*d.GetDlgItem(IDC_CABINET_TYPE), VK_F1);
            // Asserted before the topic is read, so that Last() is the one opened by this key
            // press and not an older one.
            ASSERT_EQ(topics.Count(), before + 1);
            EXPECT_EQ(topics.Last(), "137072.html");
            // Has to be queued before "Hami" is chosen below: that choice brings up the master
            // cabinet picker, and its script runs inside Choose.
            velk::ui::ScriptDialog(
                [&](velk::ui::CDialog& picker)
                {
                    golden += "== 6002 \"" + std::string(picker.GetWindowText().GetString()) + "\"\n" +
                              velk_test::DialogControlTable(picker);
                    velk_test::ExpectTemplateGeometry(picker);
                    EXPECT_IMAGE_GOLDEN(
                        picker.Grab(), "create_idb/cabinet_options.png",
                        velk::ui::test::SamplesOf({{14, 20, 172, 12}, {14, 38, 172, 30}, {86, 82, 50, 14}}));
                    const std::size_t opened = topics.Count();
                    velk::ui::SimulateKey(*picker.GetDlgItem(IDC_OPTION_LIST), VK_F1);
                    ASSERT_EQ(topics.Count(), opened + 1);
                    EXPECT_EQ(topics.Last(), "137072.html");
                    // OK without choosing anything accepts the option that the picker has
                    // preselected.
                    picker.ClickDlgButton(IDOK);
                });
            Choose(d, IDC_CABINET_TYPE, "Hami");
        });
    EXPECT_GOLDEN(golden, "create_idb/cabinet_dialog_controls.txt");
}

TEST_F(CabinetDialogTest, MainDialogsNewRunsTheCabinetDialogAndListsTheCabinetEntered)
{
    // Registers the cabinet dialog as the one the main dialog runs for New.
    InstallCreateIDB_CabinetDialog();
    Offer({{1, {ctBemi, ctGupa}}, {2, {pst230VACNoBackup_1}}, {3, {clsFanFilter_1}}});
    ConfigParams config;
    Open(config,
         [&](CCreateIDB_Dialog& d)
         {
             // The click on New returns only when the cabinet dialog has closed, so its script is
             // queued first and the checks after the click see the finished result.
             velk::ui::ScriptDialog(
                 [&](velk::ui::CDialog& cabinet)
                 {
                     EXPECT_FALSE(d.IsWindowEnabled()) << "the main dialog waits";
                     Choose(cabinet, IDC_CABINET_TYPE, "Gupa");
                     cabinet.ClickDlgButton(IDOK);
                 });
             d.ClickDlgButton(IDC_CABINET_NEW);
             EXPECT_TRUE(d.IsWindowEnabled());
             // The main dialog's own record is read here, not the local `config` that it was
             // opened with.
             EXPECT_EQ(d.Config().noOfCabinets, 1);
             const std::vector<std::string> rows = Rows(d, IDC_CABINET_LIST);
             ASSERT_EQ(rows.size(), 1u);
             // Searching within the row keeps the test independent of what else the row contains.
             EXPECT_NE(rows[0].find("Gupa"), std::string::npos) << rows[0];
         });
}

} // namespace
