// The TNOM dialog on the station object: its form against the template, the entry by revision and
// exclusion, the field rules of OK by interface, the store without link, and connected the timeslot
// usage the station reports refusing a taken timeslot, the question, the store in the station, and
// the automation entry by run style.
#include "../../tests/define_fixture.h"

#include "kolm/kolm_exports_transmission.h"
#include "velk/dialogs/transmission/define_tnom_dialog.h"
#include "velk/facade/app.h"
#include "velk/objects/station/pcm.h"
#include "velk/resources/define_dialog_resources.h"

#include "platform/ui/dialog_units.h"
#include "platform/ui/ui_script.h"
#include "test_support/golden.h"
#include "test_support/golden_image.h"
#include "ui_fixture.h"

#include <string>
#include <vector>

namespace
{

using namespace velk::resources;

constexpr int kE1 = 0;
constexpr int kT1 = 1;

class DefineTnomTest : public define_test::DefineTest
{
protected:
    void TearDown() override
    {
        velk::ui::ClearScripts();
        DefineTest::TearDown();
    }
    // The station of cabinet type 9 with the interface and the TNOM record given.
    void Tnom(int interfaceType, TNOM_Information tnom)
    {
        Station(9, 40);
        SetInterface(interfaceType);
        ASSERT_EQ(app->SetTNOM_Info(tnom, 1), srOK);
    }
    void SetInterface(int interfaceType)
    {
        CPCM_Obj* const pcm = manager->GetPCM_Obj();
        ASSERT_NE(pcm, nullptr);
        if (interfaceType == kT1)
            ASSERT_EQ(pcm->SetTransmissionInterfDS1(), srOK);
        else
        {
            G703_Settings settings;
            ASSERT_EQ(pcm->GetTransmissionInterfG703(settings), srOK);
            ASSERT_EQ(pcm->SetTransmissionInterfG703(settings), srOK);
        }
        int type = -1;
        ASSERT_EQ(pcm->GetTransmInterfType(type), srOK);
        ASSERT_EQ(type, interfaceType);
    }
    static TNOM_Information Stored()
    {
        TNOM_Information tnom;
        CObjectManager::GetApp()->GetTNOM_Info(tnom);
        return tnom;
    }
    static std::string Text(const TNOM_Information& t)
    {
        return std::to_string(t.tnomUse) + "/" + std::to_string(t.tnomTimeslot) + "/" +
               std::to_string(t.tnomNodeId);
    }
    // The dialog from the menu: the fields typed, On or Off clicked, OK; whether it stayed open.
    bool TypeAndOK(const char* timeslot, const char* nodeId, int useButton = IDC_TNOM_ON)
    {
        bool open = false;
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                d.ClickDlgButton(useButton);
                d.SetDlgItemText(IDC_TNOM_TIMESLOT_EDIT, timeslot);
                d.SetDlgItemText(IDC_TNOM_NODE_ID_EDIT, nodeId);
                d.ClickDlgButton(IDOK);
                open = !dynamic_cast<CDefineTNOM_Dialog&>(d).HasEnded();
                if (open)
                    d.ClickDlgButton(IDCANCEL);
            });
        CDefineTNOM_Dialog::Operate(manager->GetKolmObj());
        return open;
    }
};

TEST_F(DefineTnomTest, TheFormShowsTheStoredRecordAndResetBringsItBack)
{
    Tnom(kE1, {1, 7, 300});
    std::string form;
    std::string afterReset;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            RECT client{};
            d.GetClientRect(&client);
            const QRect size = velk::ui::DialogUnitsToPixels(0, 0, 186, 127);
            EXPECT_EQ(client.right - client.left, size.width());
            EXPECT_EQ(client.bottom - client.top, size.height());
            form = "title \"" + std::string(d.GetWindowText().GetString()) + "\"\n";
            for (const velk::ui::DialogControl& control : d.GetTemplate()->controls)
            {
                velk::ui::CWnd* const w = d.GetDlgItem(control.id);
                ASSERT_NE(w, nullptr) << control.id;
                form += std::to_string(control.id) + " \"" + w->GetWindowText().GetString() + "\" " +
                        (w->IsWindowEnabled() ? "enabled" : "disabled") + " " +
                        (w->IsWindowVisible() ? "visible" : "hidden") +
                        (d.IsDlgButtonChecked(control.id) == BST_CHECKED ? " checked" : "") + "\n";
            }
            EXPECT_IMAGE_GOLDEN(
                d.Grab(), "define_tnom.png",
                velk::ui::test::SamplesOf({{7, 7, 172, 88}, {7, 106, 50, 14}, {129, 106, 50, 14}}));
            d.ClickDlgButton(IDC_TNOM_OFF);
            d.SetDlgItemText(IDC_TNOM_TIMESLOT_EDIT, "9");
            d.ClickDlgButton(IDC_DEFINE_RESET);
            afterReset = std::string(d.GetDlgItemText(IDC_TNOM_TIMESLOT_EDIT).GetString()) +
                         (d.IsDlgButtonChecked(IDC_TNOM_ON) == BST_CHECKED ? " on" : " off");
            d.ClickDlgButton(IDCANCEL);
        });
    CDefineTNOM_Dialog::Operate(manager->GetKolmObj());
    EXPECT_GOLDEN(form, "define_tnom_form.txt");
    EXPECT_EQ(afterReset, "7 on");
    EXPECT_EQ(Text(Stored()), "1/7/300") << "Cancel stores nothing";
}

TEST_F(DefineTnomTest, TheEntryFromRevisionFourteenUnlessIP_EnabledOrQorvFrom168)
{
    struct Row
    {
        const char* what;
        OMS_kolm_struct_rev_type revision;
        int ip;
        int qorv;
        bool offered;
    };
    const Row rows[] = {
        {"revision 13", oms_kolm_struct_rev_3_9, -1, -1, false},
        {"revision 14", oms_kolm_struct_rev_4_0, -1, -1, true},
        {"IP on", oms_kolm_struct_rev_55_0, 1, 0, false},
        {"Qorv before 168", oms_kolm_struct_rev_22_0, 0, 1, true},
        {"Qorv from 168", oms_kolm_struct_rev_23_0, 0, 1, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        std::map<std::pair<int, int>, idb_builder::ParameterValues> parameters;
        if (row.ip >= 0)
            parameters[{0, 0}] = {{"PX0001", {static_cast<std::uint8_t>(row.ip)}}};
        HoldStation(9, 0, row.revision, UnitsOf({{0, 0, 'E'}, {7, 0, 'E'}}), nullptr, parameters);
        if (row.qorv >= 0)
            Kolm_SetQorv_Equipment(static_cast<Qorv_EquipmentType>(row.qorv));
        CDefineTNOM_Dialog::InitOperations(0);
        CDefineTNOM_Dialog::InitOperations(0);
        EXPECT_EQ(CKolm_Obj::OperTable().HoldsName(ID_DEFINE_TNOM), row.offered);
        ClearErrorStatus();
    }
}

TEST_F(DefineTnomTest, OkTakesTheInterfacesTimeslotsAndNodeIdsAndRefusesTheRest)
{
    const std::string t1 = "Please enter an integer between 1 and 24 for TNOM Timeslot.";
    const std::string e1 = "Please enter an integer between 1 and 31 for TNOM Timeslot.";
    const std::string node = "Please enter an integer between 1 and 65534 for TNOM Node ID.";
    struct Row
    {
        int interfaceType;
        const char* timeslot;
        const char* nodeId;
        std::vector<std::string> texts; // empty: stored
    };
    const Row rows[] = {
        {kE1, "31", "65534", {}},    {kE1, "32", "12", {e1}},     {kT1, "24", "1", {}},
        {kT1, "25", "12", {t1}},     {kE1, "031", "12", {e1}},    {kE1, "", "12", {e1}},
        {kE1, "5", "65535", {node}}, {kE1, "5", "0", {node}},     {kE1, "5", "012345", {node}},
        {kE1, "5", "", {node}},      {kT1, "0", "0", {t1, node}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::string(row.timeslot) + " " + row.nodeId);
        Tnom(row.interfaceType, {0, 3, 77});
        std::vector<std::string> texts;
        velk::ui::NoteMessageBoxes(texts, 3);
        const bool open = TypeAndOK(row.timeslot, row.nodeId);
        EXPECT_EQ(texts, row.texts);
        EXPECT_EQ(open, !row.texts.empty());
        const std::string want =
            row.texts.empty() ? "1/" + std::string(row.timeslot) + "/" + row.nodeId : std::string("0/3/77");
        EXPECT_EQ(Text(Stored()), want);
        delete COperationManager::Get();
    }
}

TEST_F(DefineTnomTest, AutomationChecksItsOwnRangesAndStoresWithoutAWindowInRunStylesZeroAndTwo)
{
    Tnom(kE1, {0, 3, 77});
    int windows = 0;
    auto run = [&](int style, VelkDefineTNOM_Run values)
    {
        g_visualMode = static_cast<std::uint32_t>(style);
        operationUpdates = 0;
        const bool done = CDefineTNOM_Dialog::Operate(manager->GetKolmObj(), values);
        g_visualMode = 1;
        return done;
    };
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            ++windows;
            d.ClickDlgButton(IDCANCEL);
        });
    EXPECT_TRUE(run(0, {5, 20, 400}));
    EXPECT_EQ(Text(Stored()), "1/20/400") << "nonzero use is on";
    EXPECT_EQ(operationUpdates, 0) << "no manager update after a windowless store";
    EXPECT_TRUE(run(2, {0, 21, 401}));
    EXPECT_EQ(Text(Stored()), "0/21/401");
    EXPECT_EQ(windows, 0);

    // 28 passes the dialog on E1 but not the automation's 1 to 24; node id 0 neither.
    NewErrors();
    EXPECT_FALSE(run(0, {1, 28, 400}));
    EXPECT_FALSE(run(0, {1, 5, 0}));
    const std::string errors = NewErrors();
    EXPECT_NE(errors.find("Please enter an integer between 1 and 24 for TNOM Timeslot."), std::string::npos);
    EXPECT_NE(errors.find("Please enter an integer between 1 and 65534 for TNOM Node ID."),
              std::string::npos);
    EXPECT_EQ(Text(Stored()), "0/21/401");
    EXPECT_EQ(windows, 0);
    velk::ui::ClearScripts();
}

// Connected to the simulator holding the IDB, with the timeslot usage it reports.
class DefineTnomConnectedTest : public DefineTnomTest
{
protected:
    // The columns as the simulator holds them (from timeslot 1); C and D as long as their count.
    struct Usage
    {
        std::vector<std::uint8_t> a, b, c, d;
        int topology = 0;
        bool fourPorts = false;
    };
    void Connect(std::vector<std::uint8_t> pcmA) { Connect(Usage{std::move(pcmA), {}, {}, {}}); }
    void Connect(Usage usage)
    {
        Tnom(kE1, {0, 3, 77});
        ASSERT_EQ(manager->GetPCM_Obj()->SetNetworkTopology(usage.topology), srOK);
        station_sim::StationData data = station.Data();
        usage.a.resize(31, 0);
        usage.b.resize(31, 0);
        data.timeslotsA = usage.a;
        data.timeslotsB = usage.b;
        data.timeslotsC = usage.c;
        data.timeslotsD = usage.d;
        station.SetData(data);
        if (usage.fourPorts)
            station.SetCapabilities({6});
        ConnectStationHoldingTheIdb();
        ASSERT_EQ(manager->GetVelk_State(), oms_kolm_velk_state_connected);
    }
    std::size_t Writes() const { return station.Elements().size(); }
};

TEST_F(DefineTnomConnectedTest, ATakenTimeslotIsRefusedAFreeOneIsAskedForAndStoredInTheStation)
{
    // The simulator's columns start at timeslot 1.
    std::vector<std::uint8_t> pcmA(31, 0);
    pcmA[5 - 1] = 5; // the Quil link
    pcmA[6 - 1] = 6; // cascade: usable
    Connect(pcmA);
    const std::size_t before = Writes();
    std::vector<std::string> texts;
    velk::ui::NoteMessageBoxes(texts, 1);
    EXPECT_TRUE(TypeAndOK("5", "12"));
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0],
              "The selected TNOM timeslot is already in use: \r\nPCM A: TS is used for Quil communication\r\n"
              "\r\nThe TNOM timeslot cannot be used.");
    EXPECT_EQ(Writes(), before) << "nothing written";

    // Cancel to the question: nothing written, the dialog stays open.
    texts.clear();
    velk::ui::NoteMessageBoxes(texts, 1, {IDCANCEL});
    EXPECT_TRUE(TypeAndOK("6", "12"));
    EXPECT_EQ(texts, (std::vector<std::string>{"Do you really want to change the TNOM information ?"}));
    EXPECT_EQ(Writes(), before);

    texts.clear();
    velk::ui::NoteMessageBoxes(texts, 1, {IDOK});
    EXPECT_FALSE(TypeAndOK("6", "12"));
    EXPECT_EQ(texts, (std::vector<std::string>{"Do you really want to change the TNOM information ?"}));
    EXPECT_GT(Writes(), before) << "written to the station";
    EXPECT_EQ(Text(Stored()), "1/6/12");

    // TNOM off: neither the check nor the question, even on the taken timeslot.
    texts.clear();
    velk::ui::NoteMessageBoxes(texts, 1);
    EXPECT_FALSE(TypeAndOK("5", "13", IDC_TNOM_OFF));
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(Text(Stored()), "0/5/13");
}

TEST_F(DefineTnomConnectedTest, TheConflictListByTopologyPortsAndCount)
{
    const std::string quil = "TS is used for Quil communication";
    const std::string reserved = "TS is reserved                   ";
    std::vector<std::uint8_t> taken(31, 0);
    taken[5 - 1] = 5;
    std::vector<std::uint8_t> free(31, 0);
    free[5 - 1] = 1; // TNOM itself
    const std::vector<std::uint8_t> cdLong = {0, 0, 0, 0, 7};
    struct Case
    {
        const char* what;
        Usage usage;
        std::string lines; // empty: no conflict, the question comes
    };
    const Case cases[] = {
        {"stand alone, B taken", {free, taken, {}, {}, 0, false}, "PCM B: " + quil + "\r\n"},
        {"cascade skips B", {free, taken, {}, {}, 2, false}, ""},
        {"A and B", {taken, taken, {}, {}, 1, false}, "PCM A: " + quil + "\r\nPCM B: " + quil + "\r\n"},
        {"C and D below the count",
         {free, free, cdLong, cdLong, 0, true},
         "PCM C: " + reserved + "\r\nPCM D: " + reserved + "\r\n"},
        {"cascade skips D", {free, free, cdLong, cdLong, 2, true}, "PCM C: " + reserved + "\r\n"},
        {"two ports: C and D not asked", {free, free, cdLong, cdLong, 0, false}, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Connect(c.usage);
        std::vector<std::string> texts;
        velk::ui::NoteMessageBoxes(texts, 1, {IDCANCEL});
        EXPECT_TRUE(TypeAndOK("5", "12"));
        const std::string want = c.lines.empty() ? "Do you really want to change the TNOM information ?"
                                                 : "The selected TNOM timeslot is already in use: \r\n" +
                                                       c.lines + "\r\nThe TNOM timeslot cannot be used.";
        EXPECT_EQ(texts, (std::vector<std::string>{want}));
        DisconnectStation();
        station.SetCapabilities({});
        delete COperationManager::Get();
    }
}

TEST_F(DefineTnomConnectedTest, AFailedUsageReadStoresNothingAndKeepsTheDialogOpen)
{
    Connect(Usage{});
    station.SetResult(41, 1);
    const std::size_t before = Writes();
    std::vector<std::string> texts;
    velk::ui::NoteMessageBoxes(texts, 1);
    EXPECT_TRUE(TypeAndOK("5", "12"));
    ClearErrorStatus();
    EXPECT_EQ(texts, (std::vector<std::string>{"Couldn't check timeslot usage!\r\nTNOM was not set."}));
    EXPECT_EQ(Writes(), before);
    EXPECT_EQ(Text(Stored()), "0/3/77");
}

TEST_F(DefineTnomConnectedTest, RunStyleZeroStoresWithoutTheQuestion)
{
    Connect(Usage{});
    g_visualMode = 0;
    std::vector<std::string> texts;
    velk::ui::NoteMessageBoxes(texts, 1);
    EXPECT_TRUE(CDefineTNOM_Dialog::Operate(manager->GetKolmObj(), VelkDefineTNOM_Run{1, 9, 44}));
    g_visualMode = 1;
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(Text(Stored()), "1/9/44");
}

} // namespace
