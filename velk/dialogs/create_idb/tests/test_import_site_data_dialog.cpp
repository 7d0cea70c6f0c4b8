// The import of site-specific data: which categories a pair of stations allows, the mask, "All
// Parameters", the automation's file check, the re-use dialog of the configuration lists in its
// window, and the automated import without one.
#include "create_idb_fixture.h"
#include "standard_list_data.h"

#include "velk/dialogs/create_idb/import_site_data_dialog.h"
#include "velk/operation/automation_dispatch.h"
#include "velk/operation/idb/open_save_dialogs.h"
#include "velk/operation/operation_support.h"
#include "velk/operation/registrations.h"

#include "outside/configure/configure.h"

#include "general/conv_tables.h"
#include "test_support/idb_builder.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "platform/ui/ui_script.h"
#include "test_support/dialog_table.h"
#include "test_support/golden.h"
#include "test_support/golden_image.h"
#include "ui_fixture.h"

#include <fstream>
#include <string>
#include <vector>

namespace
{

using namespace site_data;
using create_idb_test::CreateIdbTest;
using Dialog = CImportSiteSpecificDataDialog;
using velk::resources::IDC_SITE_DATA_DISPLAY;
using velk::resources::kSiteDataCheckBoxIds;

// These tests call the rule functions directly on plain data and open no dialog. All they need is
// the general tables.
class SiteDataRules : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite; the radio names used below are looked up in
    // the conversion tables.
    static void SetUpTestSuite() { InitGeneral(); }
};

// Two stations of the newer family at the newest revision, every Define operation offered.
Sides NewPair()
{
    Sides s;
    // 200 lies above each revision limit the cases below try, so a case only has to lower one side
    // to cross a limit.
    s.idbRev = s.dataRev = 200;
    s.idbCabinetType = s.dataCabinetType = 48;
    s.idbPowerSystem = s.dataPowerSystem = 37;
    s.idbDX_Type = s.dataDX_Type = 4;
    // A row with operation 0 depends on no Define operation and adds nothing to the list. With the
    // others all present, no category is refused for want of one until a case clears the list.
    for (const CategoryRow& row : Categories())
        if (row.defineOperation != 0)
            s.defineOperations.push_back(row.defineOperation);
    return s;
}

// Each case takes a fresh pair, changes as little as it can and looks at one category, so a
// failure points at one rule. The limits are tried close to the edge: 13 for a rule that starts at
// 14, 177 for one that starts at 178.
TEST_F(SiteDataRules, TheEnableRulesOverPairsOfStations)
{
    struct Case
    {
        const char* label;
        // Edits the pair in place; an empty function means that the unchanged pair is the case.
        std::function<void(Sides&)> change;
        Category category;
        bool enabled;
    };
    const Case cases[] = {
        {"TNOM from 14", [](Sides& s) { s.dataRev = 13; }, catTNOM, false},
        {"TNOM not for cabinet 41", [](Sides& s) { s.dataCabinetType = 41; }, catTNOM, false},
        {"TNOM needs its Define operation", [](Sides& s) { s.defineOperations.clear(); }, catTNOM, false},
        {"climate classes 48 and 55", [](Sides& s) { s.dataCabinetType = 55; }, catClimateControl, true},
        {"climate classes 48 and 50", [](Sides& s) { s.dataCabinetType = 50; }, catClimateControl, false},
        {"VSWR: a newer station over an IDB without a DUG", [](Sides& s) { s.idbDX_Type = 0; }, catVSWR,
         false},
        {"GPS not for cabinet 47", [](Sides& s) { s.dataCabinetType = 47; }, catGPS, false},
        {"battery parameters: older family only", [](Sides&) {}, catBattery, false},
        {"battery test on both newer stations", [](Sides&) {}, catBatteryTest, true},
        {"battery test from 178", [](Sides& s) { s.idbRev = 177; }, catBatteryTest, false},
        {"battery test power systems", [](Sides& s) { s.dataPowerSystem = 39; }, catBatteryTest, false},
        {"power and battery: equal power systems", [](Sides& s) { s.dataPowerSystem = 38; }, catPowerBattery,
         false},
        {"node parameters from 171", [](Sides& s) { s.dataRev = 171; }, catNode, true},
        {"node parameters: equal cabinet types", [](Sides& s) { s.dataCabinetType = 49; }, catNode, false},
        {"CPRI needs two DUGs", [](Sides& s) { s.dataDX_Type = 0; }, catCPRI, false},
        {"RU position from 173", [](Sides& s) { s.dataRev = 172; }, catRU_Position, false},
        {"climate control mode from 175", [](Sides& s) { s.idbRev = 175; }, catClimateMode, true},
        {"ALD never in import mode", [](Sides&) {}, catALD, false},
        {"NGS never in import mode", [](Sides&) {}, catNGS, false},
        {"ALD re-used", [](Sides& s) { s.reuse = true, s.aldReuse = 1; }, catALD, true},
        {"ALD re-used with other radios",
         [](Sides& s) { s.reuse = true, s.aldReuse = 1, s.dataREs = {"RUS ka"}; }, catALD, false},
        {"NGS re-used", [](Sides& s) { s.reuse = true, s.mcbsReuse = 1; }, catNGS, true},
        {"re-use: transmission 2", [](Sides& s) { s.reuse = true, s.transmission = 2; }, catTransmission,
         false},
        {"re-use: no TMA data", [](Sides& s) { s.reuse = true; }, catALNA_TMA, false},
        {"re-use: alarms not for cabinet 7", [](Sides& s) { s.reuse = true, s.dataCabinetType = 7; },
         catExternalAlarms, false},
        {"loss values always", [](Sides& s) { s.defineOperations.clear(), s.dataRev = 0; }, catLoss, true},
    };
    for (const Case& c : cases)
    {
        // Built anew for each case, since the changes are not undone and would otherwise add up.
        Sides s = NewPair();
        c.change(s);
        EXPECT_EQ(EnabledCategories(s)[c.category], c.enabled) << c.label;
    }
    // The older family: system voltage and battery by their capabilities.
    Sides older = NewPair();
    // The older pair keeps revision 200 on both sides, so only the cabinet type and the power
    // system differ from the pair above. Power system 3 is one of those that the battery check in
    // the next test accepts.
    older.idbCabinetType = older.dataCabinetType = 11;
    older.idbPowerSystem = older.dataPowerSystem = 3;
    EXPECT_TRUE(EnabledCategories(older)[catSystemVoltage]);
    EXPECT_TRUE(EnabledCategories(older)[catBattery]);
    // Only the data side drops to 83 while the IDB stays at 200; one side that is too old is
    // enough to lose both categories.
    older.dataRev = 83;
    EXPECT_FALSE(EnabledCategories(older)[catSystemVoltage]);
    EXPECT_FALSE(EnabledCategories(older)[catBattery]);
}

TEST_F(SiteDataRules, CapabilitiesAndTheRadioPairs)
{
    // Both arguments count: 11 as the second passes with 1 as the first but not with 0 or -1, and
    // 1 as the first passes with 11, 45 and 20 but not with 64, 33, 47 or 48.
    const std::pair<std::pair<int, int>, bool> voltage[] = {
        {{1, 64}, false}, {{0, 11}, false}, {{-1, 11}, false}, {{1, 11}, true},  {{1, 45}, true},
        {{1, 33}, false}, {{1, 47}, false}, {{1, 20}, true},   {{1, 48}, false}, {{23, 9}, false},
    };
    for (const auto& [args, capable] : voltage)
        EXPECT_EQ(IsSystemVoltageCapable(args.first, args.second), capable)
            << args.first << "/" << args.second;
    // The range starts at -1, the undefined value, and runs past the highest accepted type, 25, so
    // that a value wrongly let in between or beyond the eight is found too.
    for (int power = -1; power < 30; ++power)
        EXPECT_EQ(IsBatteryParametersCapable(power), power == 3 || power == 4 || power == 5 || power == 7 ||
                                                         power == 14 || power == 18 || power == 24 ||
                                                         power == 25)
            << power;
    // The functions under test compare lists of radio names and not of type numbers, so the names
    // are taken from the conversion table and given two trailing blanks.
    const auto name = [](int type) { return g_reTypeConvTableObj.ID_ToText(type, CT_PLAIN_LOOKUP) + "  "; };
    struct Case
    {
        std::vector<int> idb, data;
        bool ald, mctr;
    };
    // In these cases ALD data needs equal lists, while the MCTR parameters also pass for some
    // unequal ones, such as {0, 2} with {1, 12} or {9} with {15}. One radio against two of the
    // same type fails both.
    const Case cases[] = {
        {{0, 2}, {0, 2}, true, true}, {{0, 2}, {1, 12}, false, true}, {{2}, {4}, false, false},
        {{9}, {15}, false, true},     {{15}, {4}, false, false},      {{0}, {0, 0}, false, false},
    };
    for (const Case& c : cases)
    {
        std::vector<CString> idb, data;
        for (const int t : c.idb)
            idb.push_back(name(t));
        for (const int t : c.data)
            data.push_back(name(t));
        EXPECT_EQ(IsALD_DataSupported(idb, data), c.ald) << c.idb.size() << " " << c.idb[0];
        EXPECT_EQ(IsMCTRParametersSupported(idb, data), c.mctr) << c.idb.size() << " " << c.idb[0];
    }
}

TEST_F(SiteDataRules, TheMaskHoldsOnlyEnabledCategoriesAndAllChecksOnlyEnabledBoxes)
{
    Flags flags;
    flags.fill(1);
    Enabled enabled;
    enabled.fill(true);
    // With every flag set and every category enabled, the mask shows which bits can occur at all.
    const unsigned long every = SelectedMask(flags, enabled);
    EXPECT_EQ(every & (1ul << 26), 0u);
    EXPECT_EQ(every & 0xE0000000ul, 0u);
    // 0x1BFFFFFF is bits 0 to 25 together with 27 and 28. The two checks above follow from this
    // one, but they tell which part is wrong when it fails: the gap at bit 26 or the unused top
    // three bits.
    EXPECT_EQ(every, 0x1BFFFFFFul);
    // System voltage is bit 12, hence 0x1000. Its flag stays 1 here, so only the enabled state can
    // take the bit away.
    enabled[catSystemVoltage] = false;
    EXPECT_EQ(SelectedMask(flags, enabled) & 0x1000u, 0u) << "a disabled box keeps its flag, not its bit";

    Sides older = NewPair();
    older.idbCabinetType = older.dataCabinetType = 11;
    older.idbPowerSystem = older.dataPowerSystem = 3;
    const Enabled allowed = EnabledCategories(older);
    // The copy differs from what the two stations allow by this one category. CheckAll therefore
    // has to follow the enabled array it is given and cannot just work the rules out again from
    // the stations.
    Enabled off = allowed;
    off[catSystemVoltage] = false;
    Flags checked{};
    CheckAll(checked, off, older);
    EXPECT_EQ(checked[catSystemVoltage], 0) << "not ticked while disabled";
    EXPECT_EQ(checked[catBattery], 1);
    // The box for all categories is not ticked by CheckAll itself; only the single categories are.
    EXPECT_EQ(checked[catAll], 0);
    for (const CategoryRow& row : Categories())
    {
        if (!off[row.category])
        {
            EXPECT_EQ(checked[row.category], 0) << row.checkBox;
        }
    }
    // The enabled array still comes from revision 200, so the lower revision can reach CheckAll
    // only through the stations passed as its third argument.
    older.dataRev = 168;
    Flags early{};
    CheckAll(early, allowed, older);
    EXPECT_EQ(early[catAntennaSupervision], 0);
}

TEST_F(SiteDataRules, AFileTooOldForACategoryLosesIt)
{
    Flags flags;
    flags.fill(1);
    // At revision 145 five of the categories looked at here lose their flag while the identity
    // keeps it, so the function clears by category and does not empty the whole set.
    ClearForRevision(flags, 145);
    EXPECT_EQ(flags[catESB_DelayList], 0);
    EXPECT_EQ(flags[catIdentity], 1);
    for (const Category c : {catMCTR, catNode, catCPRI, catRU_Position})
        EXPECT_EQ(flags[c], 0) << c;
    Flags one{};
    one[catNode] = 1;
    ClearForRevision(one, 172);
    EXPECT_EQ(one[catNode], 0);
}

// The file dialog answering with one path, every request noted.
class FileDialogDouble : public IOpenSaveDialog
{
public:
    // The list is held by reference and belongs to the caller, so it must outlive the dialog. Here
    // it is a member of the fixture.
    FileDialogDouble(std::string path, std::vector<std::string>& seen) : m_path(std::move(path)), m_seen(seen)
    {
    }
    void SetTitle(const CString& title) override { m_seen.push_back(title.GetString()); }
    // Takes part in no check and leaves no entry, so the noted list holds just the request and the
    // title.
    void SetFilterIndex(int) override {}
    // An empty path stands for a user who cancels; any other path is accepted at once, whether or
    // not the file exists.
    INT_PTR DoModal() override { return m_path.empty() ? IDCANCEL : IDOK; }
    CString GetPathName() const override { return m_path.c_str(); }
    CString GetFileExt() const override { return "ssb"; }

private:
    std::string m_path;
    std::vector<std::string>& m_seen;
};

// The tests replace process-wide state: the file dialog factory, the dialog scripts, the
// automation entries and the operation's binding. The fixture puts all of these back, so a test
// may install what it needs without cleaning up.
class ImportSiteDataTest : public CreateIdbTest
{
protected:
    void TearDown() override
    {
        // The factory set by AnswerFileDialog captures this fixture, so it must be gone before the
        // fixture is destroyed.
        SetOpenSaveDialogFactory(nullptr);
        // A script that no dialog used up would otherwise run in a later test, with references to
        // locals that no longer exist.
        velk::ui::ClearScripts();
        ResetAutomationEntries();
        // The row is unbound again, as the operation manager of the other tests knows it.
        operation::BindRegistrant("CImportSiteSpecificDataDialog", nullptr);
        // The base class comes last, so its own state is still there while the steps above run.
        CreateIdbTest::TearDown();
    }
    // The file dialog answers `path` (cancelled when empty).
    void AnswerFileDialog(const std::string& path)
    {
        // The path is captured by value because the factory is called long after this method has
        // returned; the noted list is reached through the fixture.
        SetOpenSaveDialogFactory(
            [this, path](bool open, const CString& filter, const CString& ext, const CString& name)
            {
                // One entry per request, its parts parted by bars: open or save, the filter, the
                // default extension and the proposed name. The filter has bars of its own, so
                // expected texts show several in a row.
                fileDialogs.push_back(std::string(open ? "open|" : "save|") + filter.GetString() + "|" +
                                      ext.GetString() + "|" + name.GetString());
                // The dialog gets the same list, so its title lands right after the request that
                // created it.
                return std::make_unique<FileDialogDouble>(path, fileDialogs);
            });
    }
    // Gives control ids in the order of the category table, with the box for all categories
    // included, so two results can be compared as plain vectors.
    static std::vector<int> CheckedBoxes(velk::ui::CDialog& d)
    {
        std::vector<int> checked;
        for (const CategoryRow& row : Categories())
            if (d.IsDlgButtonChecked(row.checkBox) == BST_CHECKED)
                checked.push_back(row.checkBox);
        return checked;
    }
    std::vector<std::string> fileDialogs;

    // An IDB file of the revision in the test's folder, written as the station library writes one.
    std::string SsbFile(const char* name, OMS_kolm_struct_rev_type rev)
    {
        idb_builder::ImageRequest request;
        request.rev = rev;
        // One main function unit is all the file holds; it can be opened and has a revision, but
        // it is no complete station.
        request.units = {{dbh_MainFunction, 1, FuncType(0), 0}};
        const idb_builder::Bytes image = idb_builder::Build(request).image;
        const std::string path = (folder / name).string();
        CDBH_IDB_Obj held;
        // The three calls belong in this order: announce the total size, hand over the data,
        // finish. The whole image goes as a single packet whose length is a WORD, so it has to
        // stay below 65536 bytes.
        held.DBH_PrepareWriteIDBX(static_cast<DWORD>(image.size()));
        held.SetPacket(static_cast<WORD>(image.size()), image.data(), false);
        EXPECT_EQ(held.DBH_WriteIDBX_Done(), oms_kolm_result_ok);
        EXPECT_EQ(held.Save(path.c_str(), nullptr, 1), oms_kolm_result_ok);
        return path;
    }
};

TEST_F(ImportSiteDataTest, TheAutomationCheckTakesOnlyAnExistingSsbFileOfAFittingName)
{
    const std::string good = SsbFile("site.ssb", oms_kolm_struct_rev_18_0);
    const std::string capitals = SsbFile("SITE.SSB", oms_kolm_struct_rev_18_0);
    struct Case
    {
        std::string file;
        bool accepted;
    };
    // The second file exists, so it can only fail for its extension in capitals. The last name has
    // five characters more than kMaxFileName: the slash, then kMaxFileName letters filling the
    // limit, then the four of the extension.
    const Case cases[] = {
        {good, true},
        {capitals, false},
        {(folder / "gone.ssb").string(), false},
        {"/" + std::string(Dialog::kMaxFileName, 'a') + ".ssb", false},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<Dialog> dialog(Dialog::Create(CObjectManager::Get()->GetIDB_Obj()));
        VelkSiteSpecDataImportRun block;
        // All flags are set beforehand, so a 0 after the check can only come from the check having
        // read the file's revision.
        std::fill(std::begin(block.flags), std::end(block.flags), 1);
        block.fileName = c.file.c_str();
        // The parameters have to be in the dialog before the check, which works on the stored file
        // name and flags. No window is opened for either call.
        dialog->SetMacroParameters(block);
        EXPECT_EQ(dialog->CheckMacroData(), c.accepted) << c.file.substr(0, 60);
        // The flags are looked at for an accepted file only; a rejected name yields no revision to
        // judge them by.
        if (c.accepted)
        {
            EXPECT_EQ(dialog->Flags()[catESB_DelayList], 0) << "a revision-145 file has no ESB delay list";
            EXPECT_EQ(dialog->Flags()[catBatteryTest], 0);
            EXPECT_EQ(dialog->Flags()[catIdentity], 1);
        }
    }
    // The rejected names may leave an error status behind; it is expected here and must not reach
    // the code that runs next.
    ClearErrorStatus();
}

TEST_F(ImportSiteDataTest, BadAutomationInputWithoutAWindowFailsAndImportsNothing)
{
    // Mode 0 runs the operation without a window, so bad input can only be answered by failing and
    // not by letting a user correct it.
    g_visualMode = 0;
    InstallImportSiteSpecificDataDialog();
    CImportSiteSpecificDataDialog::InitOperations(0);
    bool windowOpened = false;
    // The script is a trap: if a dialog did open, it would be noted and closed at once, and the
    // test would fail instead of waiting for input.
    velk::ui::ScriptDialog([&](velk::ui::CDialog& d) { windowOpened = true, d.EndDialog(IDCANCEL); });
    VelkRun run;
    VelkSiteSpecDataImportRun block;
    block.fileName = (folder / "site.SSB").c_str();
    run.values = block;
    VelkResult result;
    EXPECT_FALSE(RunAutomationEntry(AutomationTarget::kImportSiteSpecificData,
                                    CObjectManager::Get()->GetIDB_Obj(), run, result));
    EXPECT_FALSE(windowOpened);
    velk::ui::ClearScripts();
    ClearErrorStatus();
    ResetAutomationEntries();
}

// The dialog object is driven by hand through the steps of an automated run: parameters, check,
// OK. Then each category's mask bit is compared with the enabled state and flag the object holds.
TEST_F(ImportSiteDataTest, WithoutAWindowTheRulesStillDecideWhatIsImported)
{
    g_visualMode = 0;
    const std::string good = SsbFile("site.ssb", oms_kolm_struct_rev_55_0);
    std::unique_ptr<Dialog> dialog(Dialog::Create(CObjectManager::Get()->GetIDB_Obj()));
    VelkSiteSpecDataImportRun block;
    std::fill(std::begin(block.flags), std::end(block.flags), 1);
    block.fileName = good.c_str();
    dialog->SetMacroParameters(block);
    // Stops the test here on failure, because MacroOK is meant to run on data that has passed the
    // check.
    ASSERT_TRUE(dialog->CheckMacroData());
    std::vector<std::string> boxes;
    NoteBoxes(boxes, 5);
    dialog->MacroOK();
    ClearErrorStatus();
    const unsigned long mask = dialog->GetSelectedData();
    int disabledButSet = 0;
    for (const CategoryRow& row : Categories())
    {
        // Categories with a negative bit number do not appear in the mask, and shifting by a
        // negative count is undefined in C++.
        if (row.maskBit < 0)
            continue;
        const bool inMask = (mask >> row.maskBit) & 1u;
        // The bit must be set exactly when the category is both enabled and flagged; a bit too
        // many fails just as one too few does.
        EXPECT_EQ(inMask, dialog->EnabledNow()[row.category] && dialog->Flags()[row.category] == 1)
            << row.checkBox;
        disabledButSet += !dialog->EnabledNow()[row.category] && dialog->Flags()[row.category] == 1 ? 1 : 0;
    }
    // Without at least one such category, a mask made from the flags alone would pass the loop
    // above as well. The check on the mask below likewise rules out that everything is simply off.
    EXPECT_GT(disabledButSet, 0) << "some category is set but not allowed between these stations";
    EXPECT_NE(mask, 0u);
}

TEST_F(ImportSiteDataTest, TheReuseDialogOffersWhatTheNewConfigurationAllows)
{
    InstallImportSiteSpecificDataDialog();
    create_idb_test::HelpTopics help(folder);
    CreateIDB_ReuseRequest request;
    request.idb = CObjectManager::Get()->GetIDB_Obj();
    request.powerSystem = 3;
    request.cabinetType = 11;
    // Disables the VSWR category, which the script ticks nevertheless.
    request.allCduJ = true;
    request.title = Dialog::kReuseTitle;
    std::vector<std::string> enabled;
    // Registered before the request, because the dialog is modal: siteDataReuse returns only after
    // the script has closed it. The checks inside therefore run during that call.
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            EXPECT_GOLDEN(velk_test::DialogControlTable(d), "create_idb/import_site_data_reuse.txt");
            // The image is compared in three sample rectangles and not as a whole; the complete
            // set of controls is covered by the table above.
            EXPECT_IMAGE_GOLDEN(
                d.Grab(), "create_idb/import_site_data_reuse.png",
                velk::ui::test::SamplesOf({{10, 8, 195, 10}, {215, 8, 195, 10}, {120, 254, 50, 14}}));
            EXPECT_STREQ(d.GetWindowText().GetString(), "Re-use Site Specific Data");
            d.SendMessage(WM_HELP, 0, 0);
            d.CheckDlgButton(kSiteDataCheckBoxIds[catLoss], BST_CHECKED);
            d.CheckDlgButton(kSiteDataCheckBoxIds[catVSWR], BST_CHECKED); // disabled: CDU J everywhere
            d.ClickDlgButton(IDOK);
        });
    const CreateIDB_ReuseAnswer answer = GetCreateIDB_SubDialogs().siteDataReuse(request);
    EXPECT_EQ(answer.result, IDOK);
    // Loss is bit 4, so the mask is 16. VSWR was ticked as well, but its box is disabled and adds
    // no bit.
    EXPECT_EQ(answer.mask, 1ul << 4);
    EXPECT_EQ(help.Last(), "137072.html");
    ClearErrorStatus();
}

TEST_F(ImportSiteDataTest, TheIDBsImportEntryAsksTheFileAndTheCategoriesAndTellsAFailure)
{
    const std::string good = SsbFile("site.ssb", oms_kolm_struct_rev_55_0);
    const std::string foreign = (folder / "foreign.ssb").string();
    // The stream is a temporary and is closed at the end of this statement, so the text is on disk
    // before any dialog looks at the file.
    std::ofstream(foreign) << "not an IDB";
    struct Case
    {
        const char* label;
        std::string chosen;
        bool categories;
        std::vector<std::string> boxes;
    };
    // A cancelled file dialog ends the run before the categories are asked. For a missing or
    // foreign file they are still shown, since the failure is told only after the user has
    // confirmed them.
    const Case cases[] = {
        {"the file dialog cancelled", "", false, {}},
        {"a sound file", good, true, {}},
        {"a missing file",
         (folder / "gone.ssb").string(),
         true,
         {OperationText(velk::resources::IDS_OPEN_IDB_MISSING).GetString()}},
        {"a foreign file",
         foreign,
         true,
         {OperationText(velk::resources::IDS_COULD_NOT_OPEN_FILE).GetString()}},
    };
    for (const Case& c : cases)
    {
        fileDialogs.clear();
        AnswerFileDialog(c.chosen);
        const StructRev before = CObjectManager::Get()->GetIDB_Obj()->GetStructRev();
        bool shown = false;
        std::string caption;
        // In the cancelled case this script is never used; the flag then stays false, and the
        // script is dropped at the end of the pass.
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                shown = true;
                caption = d.GetWindowText().GetString();
                d.CheckDlgButton(kSiteDataCheckBoxIds[catLoss], BST_CHECKED);
                d.ClickDlgButton(IDOK);
            });
        std::vector<std::string> noted;
        NoteBoxes(noted, 20);
        CImportSiteSpecificDataDialog::Operate(CObjectManager::Get()->GetIDB_Obj());
        ClearErrorStatus();
        // The PCM check after every run speaks of the IDB in memory, and a foreign file raises first.
        std::vector<std::string> boxes;
        // Searching backwards from position 0 is a test for a prefix: a text that starts otherwise
        // gives npos. Boxes with these two openings are left out and the rest must match the case
        // exactly and in order.
        for (const std::string& box : noted)
            if (box.rfind("The following PCM", 0) != 0 && box.rfind("Error message", 0) != 0)
                boxes.push_back(box);
        // The filter itself ends in two bars and a third parts it from the extension, which
        // explains the three in a row. The text ends in a bar because no name is proposed.
        EXPECT_EQ(fileDialogs, (std::vector<std::string>{"open|Site Specific Data files (*.ssb)|*.ssb|||ssb|",
                                                         "Import Site Specific Data"}))
            << c.label;
        EXPECT_EQ(shown, c.categories) << c.label;
        if (c.categories)
        {
            EXPECT_EQ(caption, "Import Site Specific Data") << c.label;
        }
        EXPECT_EQ(boxes, c.boxes) << c.label;
        // After a failed import the revision of the IDB in memory must be the one noted before the
        // run. A successful import is not held to that.
        if (!c.boxes.empty())
        {
            EXPECT_EQ(CObjectManager::Get()->GetIDB_Obj()->GetStructRev(), before)
                << c.label << ": the IDB as it was";
        }
        // Without this, the unused script of the cancelled case would answer the dialog of the
        // next case before that case's own script.
        velk::ui::ClearScripts();
    }
}

TEST_F(ImportSiteDataTest, AnAutomatedAllInVisualModeOneChecksTheEnabledBoxes)
{
    const std::string good = SsbFile("site.ssb", oms_kolm_struct_rev_55_0);
    AnswerFileDialog(good);
    InstallImportSiteSpecificDataDialog();
    // Follows the installation and comes before the run, so that the automation target has its
    // dialog and its operation in place when the entry is called.
    CImportSiteSpecificDataDialog::InitOperations(0);
    std::vector<int> checked, enabled;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            // Taken as the dialog comes up, before the script touches anything, so the ticks are
            // those the automated run has set.
            checked = CheckedBoxes(d);
            // The box for all categories is kept apart: it is expected to be ticked in any case
            // and would blur the list of those that are merely enabled.
            for (const CategoryRow& row : Categories())
                if (d.GetDlgItem(row.checkBox)->IsWindowEnabled() && row.category != catAll)
                    enabled.push_back(row.checkBox);
            // Cancelling keeps the import itself out of the test; it is also why the run below has
            // to report false.
            d.ClickDlgButton(IDCANCEL);
        });
    VelkRun run;
    VelkSiteSpecDataImportRun block;
    block.flags[9] = 1; // All
    block.fileName = good.c_str();
    run.values = block;
    VelkResult result;
    EXPECT_FALSE(RunAutomationEntry(AutomationTarget::kImportSiteSpecificData,
                                    CObjectManager::Get()->GetIDB_Obj(), run, result))
        << "cancelled";
    // If no box were enabled, the expected list would shrink to the box for all and the comparison
    // would prove little.
    ASSERT_FALSE(enabled.empty());
    std::vector<int> expected;
    // Built by walking the same table as CheckedBoxes, so both lists have the same order and can
    // be compared directly.
    for (const CategoryRow& row : Categories())
        if (row.category == catAll ||
            std::find(enabled.begin(), enabled.end(), row.checkBox) != enabled.end())
            expected.push_back(row.checkBox);
    EXPECT_EQ(checked, expected);
    // The automation's file name arrives as the proposed name, the last part of the noted request;
    // elsewhere in these tests that part is empty.
    EXPECT_EQ(fileDialogs.front(), "open|Site Specific Data files (*.ssb)|*.ssb|||ssb|" + good)
        << "pre-filled";
    ClearErrorStatus();
}

TEST_F(ImportSiteDataTest, DisplayWritesTheReportAndHandsItToTheDesktopsOpener)
{
    // A station the configuration database built: the report needs a whole IDB.
    CIDB_Obj* idb = CObjectManager::Get()->GetIDB_Obj();
    // The station is built into a file first and then opened from it, so the IDB in memory has
    // complete contents. Both steps stop the test on failure, since the report would have nothing
    // sound to show.
    ConfigParams config = create_idb_test::BuildableStation();
    CString built;
    COperationManager::Get()->GetVelk_Path(built);
    built += "config.cfg";
    ASSERT_EQ(idb->BuildConfig(nullptr, config, built, 0), srOK) << NewErrors();
    ASSERT_EQ(idb->Open(nullptr, built, 0, false, false, &config), srOK) << NewErrors();
    InstallImportSiteSpecificDataDialog();
    create_idb_test::HelpTopics launches(folder);
    CreateIDB_ReuseRequest request;
    request.idb = CObjectManager::Get()->GetIDB_Obj();
    // A title other than Dialog::kReuseTitle; this is what leads to a help topic different from
    // that of the re-use test.
    request.title = "Import";
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            // The report is asked for first and the help second; the checks below rely on that
            // order of the two launches.
            d.ClickDlgButton(IDC_SITE_DATA_DISPLAY);
            d.SendMessage(WM_HELP, 0, 0);
            d.ClickDlgButton(IDCANCEL);
        });
    // Puts a page for the topic into the help folder before the dialog runs, since the help is
    // called while the script is running.
    std::ofstream(folder / "velk.chm" / "137121.html") << "<html></html>";
    // Launches are counted from here, so earlier ones do not matter: the report is at this index
    // and the help is the last.
    const std::size_t before = launches.Count();
    GetCreateIDB_SubDialogs().siteDataReuse(request);
    ClearErrorStatus();
    const std::string report = std::string(GetVelkDataFilesPath()) + "site_specific_data.txt";
    EXPECT_TRUE(std::filesystem::exists(report)) << report;
    // Must hold before the launch is read by index below, so it stops the test instead of reading
    // past the list.
    ASSERT_EQ(launches.Count(), before + 2);
    const std::vector<std::string>& opened = launches.Launched()[before];
    ASSERT_EQ(opened.size(), 2u) << "the opener and the report, no shell";
    EXPECT_EQ(opened[1], report);
    EXPECT_EQ(launches.Last(), "137121.html") << "its own topic unless re-used";
}

} // namespace
