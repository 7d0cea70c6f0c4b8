// The CPRI link dialog on the DUG of a station of the newer family: its form, its entry, the list lines
// and the drop-down lists of the selected link, Reset, the slave warning from the connected units, the
// store after OK, the refusal of a configuration that is not six links, and the automation entry by
// run style through the operation manager's launcher.
#include "../../tests/define_fixture.h"

#include "kolm/kolm_exports_units.h"
#include "velk/dialogs/transmission/define_cpri_dialog.h"
#include "velk/operation/operation_support.h"
#include "velk/resources/define_dialog_resources.h"

#include "platform/ui/ui_script.h"
#include "test_support/dialog_table.h"
#include "test_support/golden.h"
#include "test_support/golden_image.h"
#include "ui_fixture.h"

#include <string>
#include <vector>

namespace
{

using namespace velk::resources;

// Both texts are compared whole with the boxes that appear, so a changed word or blank in the
// dialog's warning fails the test. The singular one is expected when one port with a unit turns
// slave, the plural one when two do.
const std::string kSingular = "RI port is defined as slave, if connects to a radio unit there will be no "
                              "communication on that CPRI link!";
const std::string kPlural =
    "RI ports are defined as slave, if connects to a radio unit there will be no communication on that CPRI "
    "link!";

// A test first builds its station with DugStation, which fills the IDB and then creates the
// objects and the operation manager. It then drives the dialog through Run, or through the
// automation entry, and reads the result back with Stored, which asks the IDB and not the dialog.
// The station and the managers are shared state, so a test that needs a clean start calls
// DugStation again.
class DefineCPRITest : public define_test::DefineTest
{
protected:
    void SetUp() override
    {
        DefineTest::SetUp();
        ASSERT_TRUE(
            operation::BindRegistrant(CDefineCPRIDialog::kClassName, &CDefineCPRIDialog::InitOperations));
    }
    void TearDown() override
    {
        DefineTest::TearDown();
        operation::BindRegistrant(CDefineCPRIDialog::kClassName, nullptr);
    }

    // A station of the cabinet type whose main unit is a DUG, with the unit that holds the CPRI links
    // when asked, the links given (modes by port) and the managers.
    void DugStation(int cabinetType = 53, bool linkUnit = true, std::vector<LONG> modes = {0, 0, 0, 0, 0, 0})
    {
        std::vector<std::tuple<int, int, char>> functions = {{0, 0, 'E'}, {7, 0, 'E'}, {7, 1, 'E'}};
        // Without this unit the IDB has no place for the links and the store fails, which the last
        // test uses to see a failed store reported.
        if (linkUnit)
            functions.push_back({152, 0, 'E'});
        HoldStation(cabinetType, 0, oms_kolm_struct_rev_55_0, UnitsOf(functions));
        struct Namer : IdbTest
        {
            using IdbTest::SetType;
        };
        Namer::SetType(*global_IDB, dbh_MainFunction, 1, "DUG 20 01", 4);
        Place(FuncType(0), 0, 0, 0, 0, 0);
        if (linkUnit)
        {
            CPRI_LinkArray links;
            // The number of modes decides the number of links, so five modes give the five-link
            // configuration that the dialog refuses. Link n sits on port 206 + n with line speed 0
            // and port type 1: modes {0, 1, 0, 0, 0, 0} make port 207 the slave and read back as
            // "0/1/0 0/1/1 0/1/0 ...".
            for (size_t n = 0; n < modes.size(); ++n)
                links.Add(CPRI_LinkData{0, 1, modes[n], DWORD(206 + n)});
            ASSERT_EQ(app->SetCPRILinkConfiguration(links), srOK);
        }
        // The objects are created after the IDB has its units and links, and the operation manager
        // after the objects, since its entries belong to them. The manager of an earlier station
        // is deleted first; if there is none yet the pointer is null, which delete accepts.
        manager->CreateObjects();
        delete COperationManager::Get();
        ASSERT_NE(COperationManager::Create(Nothing, Nothing, Nothing, NoFooter, NoViews, CountRebuild, 4001),
                  nullptr);
        ASSERT_NE(Dug(), nullptr);
    }
    // Asked of the manager at each call, because a test may build several stations and an object
    // kept from an earlier one must not be used. The cast gives null when the main unit is no DUG,
    // which the last assertion of DugStation catches.
    CDUG_Obj* Dug() { return dynamic_cast<CDUG_Obj*>(manager->GetDXU_Obj()); }

    // The connected units of the link unit: one entry per port given, its first item on that port.
    void ConnectUnitsOn(std::initializer_list<BYTE> ports)
    {
        ConnectedUnits units;
        for (const BYTE port : ports)
        {
            ConnectedUnitsSlot& slot = units.slots[units.noOfSlots++];
            slot.noOfEntries = 1;
            slot.entries[0] = {port, 206, 151, BYTE(units.noOfSlots - 1)};
        }
        ASSERT_EQ(app->Kolm_SetConnectedUnits(ftREC, 0, units), srOK);
    }

    // The links in the IDB, "speed/type/mode" per port.
    std::string Stored()
    {
        CPRI_LinkArray links;
        app->GetCPRILinkConfiguration(links);
        std::string out;
        for (INT_PTR i = 0; i < links.GetCount(); ++i)
            out += std::to_string(links[i].lineSpeed) + "/" + std::to_string(links[i].interfacePortType) +
                   "/" + std::to_string(links[i].linkMode) + " ";
        return out;
    }

    static std::string Lines(velk::ui::CDialog& d)
    {
        auto* const list = dynamic_cast<velk::ui::CListBox*>(d.GetDlgItem(IDC_CPRI_LINKS));
        std::string out;
        for (int i = 0; i < list->GetCount(); ++i)
        {
            CString line;
            list->GetText(i, line);
            out += std::string(i == list->GetCurSel() ? "*" : "") + line.GetString() + "\n";
        }
        return out;
    }
    static void Select(velk::ui::CDialog& d, int link)
    {
        // Under Win32 a selection set from code sends no notification, so the LBN_SELCHANGE that a
        // click would cause is sent by hand. Without it the dialog would go on editing the link
        // selected before.
        dynamic_cast<velk::ui::CListBox*>(d.GetDlgItem(IDC_CPRI_LINKS))->SetCurSel(link);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CPRI_LINKS, LBN_SELCHANGE),
                      LPARAM(d.GetDlgItem(IDC_CPRI_LINKS)->GetSafeHwnd()));
    }
    static void ChooseMode(velk::ui::CDialog& d, int mode)
    {
        // Row 0 is master and row 1 slave. The mode goes to the link selected in the list, so
        // Select comes first unless the first link is meant.
        dynamic_cast<velk::ui::CComboBox*>(d.GetDlgItem(IDC_CPRI_MODE))->SetCurSel(mode);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CPRI_MODE, CBN_SELCHANGE),
                      LPARAM(d.GetDlgItem(IDC_CPRI_MODE)->GetSafeHwnd()));
    }

    // The menu callback with `script` in the dialog; the boxes noted and answered.
    INT_PTR Run(const std::function<void(velk::ui::CDialog&)>& script, std::vector<std::string>& boxes,
                int count = 3, std::vector<int> answers = {})
    {
        // Boxes and script are queued before ShowFor, because that call is modal and comes back
        // only once the dialog has ended. If the dialog is refused before it opens, the script
        // stays queued and the test has to clear it.
        velk::ui::NoteMessageBoxes(boxes, count, std::move(answers));
        velk::ui::ScriptDialog(script);
        return CDefineCPRIDialog::ShowFor(Dug(), "DUG");
    }
};

TEST_F(DefineCPRITest, TheFormWithALinkSelectedItsHelpAndItsEntry)
{
    DugStation(53, true, {0, 1, 0, 0, 0, 0});
    EXPECT_EQ(EntryOf(Dug(), ID_DEFINE_CPRI), "E2");
    EXPECT_EQ(EntryOf(Dug(), ID_DEFINE_POPUP), "E1");
    // Every update registers it again, once.
    COperationManager::Get()->Update();
    int entries = 0;
    for (int i = 0; i < Dug()->GetNoOfOperations(); ++i)
        entries += Dug()->GetOperationNameID(i) == ID_DEFINE_CPRI ? 1 : 0;
    EXPECT_EQ(entries, 1);
    SetState(5);
    EXPECT_EQ(EntryOf(Dug(), ID_DEFINE_CPRI), "D2") << "connected: grey";
    SetState(2);

    std::string form;
    const std::vector<std::string> opened = HelpOpened(
        {"137161.html", "72571.html"},
        [&]
        {
            std::vector<std::string> boxes;
            Run(
                [&](velk::ui::CDialog& d)
                {
                    Select(d, 1);
                    form = "title \"" + std::string(d.GetWindowText().GetString()) + "\"\n" +
                           velk_test::DialogControlTable(d) + Controls(d) + Lines(d);
                    velk_test::ExpectTemplateGeometry(d);
                    EXPECT_IMAGE_GOLDEN(d.Grab(), "define_cpri.png",
                                        velk::ui::test::SamplesOf({{10, 118, 50, 14}, {126, 118, 50, 14}}));
                    // Asked in this order, the two mode controls lead to their own page 72571 and
                    // the list and the line speed to the dialog's page 137161, which gives the
                    // order of the expected vector.
                    AskHelp(d, {IDC_CPRI_MODE, IDC_CPRI_MODE_LABEL, IDC_CPRI_LINKS, IDC_CPRI_LINE_SPEED});
                    d.ClickDlgButton(IDCANCEL);
                },
                boxes, 0);
        });
    EXPECT_EQ(opened, (std::vector<std::string>{"72571.html", "72571.html", "137161.html", "137161.html"}));
    EXPECT_GOLDEN(form, "define_cpri_form.txt");

    // Only where the main cabinet has a DUG with CPRI radios: not on a cabinet of the older family.
    DugStation(12);
    EXPECT_EQ(EntryOf(Dug(), ID_DEFINE_CPRI), "-");
}

TEST_F(DefineCPRITest, ListLinesSelectionEditsAndReset)
{
    DugStation();
    // The third link with a mode outside the options, the fourth on a port without a name.
    CPRI_LinkArray links;
    // These six replace the links of DugStation: the fifth has line speed 1, the third mode 2,
    // which is neither master nor slave, and the fourth port 99 in place of 209.
    for (DWORD n = 0; n < 6; ++n)
        links.Add(CPRI_LinkData{n == 4 ? 1 : 0, 0, n == 2 ? 2 : 0, n == 3 ? 99 : 206 + n});
    ASSERT_EQ(app->SetCPRILinkConfiguration(links), srOK);
    std::vector<std::string> boxes;
    std::string opening, selected, edited, reset;
    const INT_PTR answer = Run(
        [&](velk::ui::CDialog& d)
        {
            opening = Lines(d);
            Select(d, 2);
            selected = Lines(d);
            ChooseMode(d, 1);
            Select(d, 4);
            ChooseMode(d, 1);
            edited = Lines(d);
            d.ClickDlgButton(IDC_DEFINE_RESET);
            reset = Lines(d) + Controls(d).substr(Controls(d).find("7035"));
            d.ClickDlgButton(IDCANCEL);
        },
        boxes, 0);
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_GOLDEN("== opening\n" + opening + "== third selected\n" + selected + "== two set to slave\n" +
                      edited + "== reset\n" + reset,
                  "define_cpri_lines.txt");
    EXPECT_EQ(Stored(), "0/0/0 0/0/0 0/0/2 0/0/0 1/0/0 0/0/0 ") << "Cancel stores nothing";
}

// A warning is due for a link that was master at opening, is slave at OK and has a connected unit
// on its port. Link n is on port 206 + n: changing link 1 with a unit on 207 warns, while changing
// link 2 would need one on 208 and so passes silently. A link that was slave from the start does
// not count, even with a unit connected.
TEST_F(DefineCPRITest, TheSlaveWarningFromTheConnectedUnits)
{
    struct Case
    {
        const char* name;
        std::vector<LONG> opening;
        std::vector<std::pair<int, int>> changes; // link, mode
        std::initializer_list<BYTE> connected;
        std::vector<int> answers;
        std::vector<std::string> boxes;
        INT_PTR result;
        const char* modes; // stored afterwards
    };
    const Case cases[] = {
        {"one port to slave, a unit there",
         {0, 0, 0, 0, 0, 0},
         {{1, 1}},
         {207},
         {IDOK},
         {kSingular},
         IDOK,
         "0 1 0 0 0 0 "},
        {"two ports to slave, units there",
         {0, 0, 0, 0, 0, 0},
         {{1, 1}, {3, 1}},
         {207, 209},
         {IDOK},
         {kPlural},
         IDOK,
         "0 1 0 1 0 0 "},
        {"Cancel keeps the dialog open",
         {0, 0, 0, 0, 0, 0},
         {{0, 1}},
         {206},
         {IDCANCEL},
         {kSingular},
         IDCANCEL,
         "0 0 0 0 0 0 "},
        {"to slave, no unit there", {0, 0, 0, 0, 0, 0}, {{2, 1}}, {207}, {}, {}, IDOK, "0 0 1 0 0 0 "},
        {"slave to master", {0, 1, 0, 0, 0, 0}, {{1, 0}}, {207}, {}, {}, IDOK, "0 0 0 0 0 0 "},
        {"slave at opening", {0, 1, 0, 0, 0, 0}, {{2, 0}}, {207}, {}, {}, IDOK, "0 1 0 0 0 0 "},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        DugStation(53, true, c.opening);
        ConnectUnitsOn(c.connected);
        std::vector<std::string> boxes;
        bool stillOpen = false;
        const INT_PTR answer = Run(
            [&](velk::ui::CDialog& d)
            {
                for (const auto& [link, mode] : c.changes)
                {
                    Select(d, link);
                    ChooseMode(d, mode);
                }
                d.ClickDlgButton(IDOK);
                // Cancel in the warning leaves the dialog open, so the script has to close it or
                // the modal call would not return. The IDCANCEL of that case is therefore the
                // answer of the second click and not of the box.
                stillOpen = !dynamic_cast<CDefineCPRIDialog&>(d).HasEnded();
                if (stillOpen)
                    d.ClickDlgButton(IDCANCEL);
            },
            boxes, int(c.boxes.size()), c.answers);
        EXPECT_EQ(answer, c.result);
        EXPECT_EQ(stillOpen, c.result == IDCANCEL);
        EXPECT_EQ(boxes, c.boxes);
        std::string modes;
        CPRI_LinkArray links;
        app->GetCPRILinkConfiguration(links);
        for (INT_PTR i = 0; i < links.GetCount(); ++i)
            modes += std::to_string(links[i].linkMode) + " ";
        EXPECT_EQ(modes, c.modes);
    }
}

TEST_F(DefineCPRITest, AConfigurationOfOtherThanSixLinksIsRefused)
{
    DugStation(53, true, {0, 0, 0, 0, 0});
    std::vector<std::string> boxes;
    bool shown = false;
    // The script must not run: ShowFor reads the links, shows the box and returns without a
    // dialog. The script is then still queued and is cleared, or it would be taken by the dialog
    // opened below.
    Run([&](velk::ui::CDialog&) { shown = true; }, boxes, 1);
    EXPECT_FALSE(shown);
    velk::ui::ClearScripts();
    EXPECT_EQ(boxes, std::vector<std::string>{"Could not retrieve CPRI configuration data."});

    // Opened or stored with five links: the assertion, nothing stored.
    struct Opened : CDefineCPRIDialog
    {
        using CDefineCPRIDialog::m_object;
    } dialog;
    dialog.m_object = Dug();
    EXPECT_FALSE(dialog.GetCPRIDataFromIDB());
    // The read reports failure but leaves the five links in the array, so the next call meets a
    // wrong count and not an empty array.
    ASSERT_EQ(dialog.m_cpriArray.GetCount(), 5);
    NewErrors();
    EXPECT_FALSE(dialog.SetCPRIDataInIDB());
    EXPECT_NE(NewErrors().find("m_cpriArray.GetCount() == NUM_CPRI_PORTS"), std::string::npos);
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            EXPECT_EQ(Lines(d), "");
            d.ClickDlgButton(IDCANCEL);
        });
    dialog.DoModal();
    EXPECT_NE(NewErrors().find("m_cpriArray.GetCount() == NUM_CPRI_PORTS"), std::string::npos);
}

TEST_F(DefineCPRITest, TheAutomationEntryByRunStyle)
{
    VelkDefineCPRI_Run values;
    for (int i = 0; i < 6; ++i)
    {
        values.lineSpeed[i] = 1;
        values.interfacePortType[i] = 1;
        values.linkMode[i] = i % 2;
    }
    const std::string automated = "1/1/0 1/1/1 1/1/0 1/1/1 1/1/0 1/1/1 ";
    const std::string fromIdb = "0/1/0 0/1/0 0/1/0 0/1/0 0/1/0 0/1/0 ";

    // Valid values: run style 0 stores at once, 2 opens the dialog with them and stores after OK.
    DugStation();
    EXPECT_EQ(Request(ID_DEFINE_CPRI, Dug(), "DUG", 0, values), S_OK);
    EXPECT_EQ(Stored(), automated);
    // Built anew, so that the links read after run style 2 are those of this run and not left over
    // from run style 0, which stored the same values.
    DugStation();
    std::string lines;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            lines = Lines(d);
            d.ClickDlgButton(IDOK);
        });
    EXPECT_EQ(Request(ID_DEFINE_CPRI, Dug(), "DUG", 2, values), S_OK);
    EXPECT_EQ(Stored(), automated);
    EXPECT_NE(lines.find("2.46 Gbps, Slave"), std::string::npos) << lines;

    // A line speed id of 7 on the third port: named, then the dialog with the IDB's links.
    VelkDefineCPRI_Run wrong = values;
    wrong.lineSpeed[2] = 7;
    DugStation();
    const CString third = g_portCodeTypeConvTableObj.ID_ToText(208, CT_PLAIN_LOOKUP);
    const std::string refused = "Parameters for port " + std::string(third.GetString()) +
                                " are not valid.\r\n\r\nDefault values from the IDB will be used.\r\n";
    std::vector<std::string> boxes;
    velk::ui::NoteMessageBoxes(boxes, 1);
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            lines = Lines(d);
            // No Select before it: the first link is selected when the dialog opens, and so it is
            // the one that reads back as 0/1/1.
            ChooseMode(d, 1);
            d.ClickDlgButton(IDOK);
        });
    Request(ID_DEFINE_CPRI, Dug(), "DUG", 2, wrong);
    EXPECT_EQ(boxes, std::vector<std::string>{refused});
    EXPECT_NE(lines.find("1.23 Gbps, Master"), std::string::npos) << lines;
    EXPECT_EQ(Stored(), "0/1/1 0/1/0 0/1/0 0/1/0 0/1/0 0/1/0 ") << "the IDB's links, edited, stored after OK";

    // Run style 0 (the launcher reports every dialog command as carried out; the entry answers): a
    // wrong value goes to the error file and nothing is stored; a failed store is told and fails.
    g_visualMode = 0;
    DugStation();
    NewErrors();
    EXPECT_FALSE(CDefineCPRIDialog::Operate(Dug(), wrong));
    EXPECT_NE(NewErrors().find("Default values from the IDB will be used."), std::string::npos);
    EXPECT_EQ(Stored(), fromIdb);
    DugStation(53, false);
    NewErrors();
    EXPECT_FALSE(CDefineCPRIDialog::Operate(Dug(), values));
    EXPECT_NE(NewErrors().find("Could not store CPRI configuration data."), std::string::npos);
    DugStation();
    EXPECT_TRUE(CDefineCPRIDialog::Operate(Dug(), values));
    // Operate was called directly above, without Request and its run style, so the global mode was
    // set by hand. It has to be put back here, or later tests would start in the mode without
    // windows.
    g_visualMode = 1;
}

} // namespace
