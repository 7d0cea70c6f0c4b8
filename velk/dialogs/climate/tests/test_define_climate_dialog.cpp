// The climate dialog on a cabinet sub-unit of both station families: the entry by cabinet type,
// revision and node control, the climate tables, the form of each family, the older family's record
// and its store, the newer family's climate system store with its unchanged rule, the automation
// entry's exact name check, and the refusals of what the record or the station cannot take.
#include "../../tests/define_fixture.h"

#include "velk/dialogs/climate/define_climate_dialog.h"
#include "velk/facade/pomu_app.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/operation/registrations.h"
#include "velk/resources/define_dialog_resources.h"

#include "platform/ui/input.h"
#include "platform/ui/ui_script.h"
#include "test_support/golden.h"
#include "test_support/golden_image.h"
#include "ui_fixture.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace
{

using namespace velk::resources;

// The older cabinet's climate system, whose sets the test gives the configuration database's tables.
constexpr int kOlderSystem = clsHeatExchanger_3;
// A climate system with no sets.
constexpr int kBareSystem = clsOutdoorEnclosure;

// The sets of kOlderSystem as the configuration database hands them over, once per test program.
void FillTestSets()
{
    static bool filled = false;
    if (filled)
        return;
    filled = true;
    static pomu::ClimateParameterSet a, b, longSet;
    a.climate_code = kOlderSystem;
    std::snprintf(a.set_name, sizeof a.set_name, "TEST HEX A");
    // One parameter of one byte each: what the sample IDB has room for in place of its COOL.
    a.param_count = 1;
    std::snprintf(a.param_ids[0], sizeof a.param_ids[0], "ED3001");
    std::snprintf(a.param_values[0], sizeof a.param_values[0], "1E");
    a.next = &b;
    b.climate_code = kOlderSystem;
    std::snprintf(b.set_name, sizeof b.set_name, "TEST HEX B");
    b.param_count = 1;
    std::snprintf(b.param_ids[0], sizeof b.param_ids[0], "ED3010");
    std::snprintf(b.param_values[0], sizeof b.param_values[0], "05");
    b.next = &longSet;
    // An id that fills its whole field: no room for the record's terminating zero.
    longSet.climate_code = kOlderSystem;
    std::snprintf(longSet.set_name, sizeof longSet.set_name, "TEST LONG");
    longSet.param_count = 1;
    std::memset(longSet.param_ids[0], 'E', sizeof longSet.param_ids[0]);
    std::snprintf(longSet.param_values[0], sizeof longSet.param_values[0], "01");
    facade::FillClimateTables(&a, g_climateControlNameConvTableObj, g_climateControlParamIdConvTableObj,
                              g_climateControlParamDataConvTableObj);
}

class DefineClimateTest : public define_test::DefineTest
{
protected:
    void SetUp() override
    {
        DefineTest::SetUp();
        FillTestSets();
        ASSERT_TRUE(operation::BindRegistrant("CDefineClimateDialog", &CDefineClimateDialog::InitOperations));
    }
    void TearDown() override
    {
        DefineTest::TearDown();
        operation::BindRegistrant("CDefineClimateDialog", nullptr);
    }
    // The types that share a model name with another (50, 55, 60, 62) cannot be told from the IDB here.
    // Cabinet 0 of the type with its cabinet sub-unit, the climate system of every cabinet, the node
    // control's support-system controller, and the managers.
    // With `climateRoom` the climate element has room for more climate control values than the sample's;
    // without `fans` the IDB holds none of the fans a climate system names but fan 0.
    void Cabinet(int cabinetType, OMS_kolm_struct_rev_type rev, int climateSystem, DWORD supportSystem = 1,
                 bool climateRoom = false, bool fans = true)
    {
        delete COperationManager::Get();
        std::vector<idb_builder::Unit> units = objects_test::StationUnits();
        units.push_back({KindOf(FuncType(102)), 1, FuncType(102), 0});
        units.push_back({dbh_MainFunction, 1, FuncType(0), 0});
        // The fans a climate system makes expected or prepared (the station units hold fan 0).
        for (BYTE fan = 1; fan < 8 && fans; ++fan)
            units.push_back({dbh_PassiveFunction, 6 + fan, ftFAN, fan});
        // The cabinet sub-unit's model names the cabinet type.
        const CString model = g_cabinetTypeConvTableObj.ID_ToGI_Text(cabinetType);
        HoldStation(cabinetType, 0, rev, units, model.GetString());
        if (climateRoom)
        {
            struct Roomy : IdbTest
            {
                using IdbTest::WithClimateRoom;
            };
            HoldImage(Roomy::WithClimateRoom(*global_IDB, 60));
        }
        SetClimateSystems(BYTE(climateSystem));
        if (rev > oms_kolm_struct_rev_25_0)
        {
            Kolm_NodeControl nodeControl;
            app->GetKolm_NodeControl(nodeControl);
            nodeControl.m_supportSystemControl = supportSystem;
            ASSERT_EQ(app->SetKolm_NodeControl(nodeControl), srOK);
        }
        Place(FuncType(0), 0, 0, 0, 0, 0);
        Place(FuncType(102), 0, 0, 0, 0, 1);
        ClearErrorStatus();
        manager->CreateObjects();
        ASSERT_NE(
            COperationManager::Create(Nothing, Nothing, Nothing, NoteFooter, NoViews, CountRebuild, 4001),
            nullptr);
        sub = manager->GetCabinetSub_Obj(0);
        ASSERT_NE(sub, nullptr);
    }
    static velk::ui::CComboBox& List(velk::ui::CDialog& d)
    {
        return *dynamic_cast<velk::ui::CComboBox*>(d.GetDlgItem(IDC_CLIMATE_LIST));
    }
    std::string ClimateName()
    {
        CString name;
        app->GetClimateName(name, 0);
        ClearErrorStatus();
        return name.GetString();
    }
    // The automation entry in the run style; true when stored or the window ended with OK.
    bool Run(int style, const char* name)
    {
        g_visualMode = static_cast<std::uint32_t>(style);
        const bool done = CDefineClimateDialog::Operate(sub, name);
        g_visualMode = 1;
        return done;
    }

    // The dialog from the menu, the list item chosen and OK pressed, then closed if still open; true
    // when OK ended it. The boxes shown meanwhile are noted in `texts`.
    bool StoreChoosing(int item, std::vector<std::string>& texts)
    {
        velk::ui::NoteMessageBoxes(texts, 3);
        bool ended = true;
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                List(d).SetCurSel(item);
                d.ClickDlgButton(IDOK);
                ended = dynamic_cast<CDefineClimateDialog&>(d).HasEnded();
                if (!ended)
                    d.ClickDlgButton(IDCANCEL);
            });
        CDefineClimateDialog::Operate(sub);
        return ended;
    }

    // The footer texts shown: a station write shows its own.
    static void NoteFooter(CString* text)
    {
        if (text != nullptr && !text->IsEmpty())
            footers.push_back(text->GetString());
    }

    CCabinetSub_Obj* sub = nullptr;
    static inline std::vector<std::string> footers;
};

TEST_F(DefineClimateTest, TheEntryByCabinetTypeRevisionAndSupportSystemController)
{
    struct Case
    {
        int cabinetType;
        OMS_kolm_struct_rev_type rev;
        DWORD supportSystem;
        const char* local;
        const char* connected;
    };
    const Case cases[] = {
        {11, oms_kolm_struct_rev_55_0, 0, "E2", "D2"}, {14, oms_kolm_struct_rev_55_0, 0, "E2", "D2"},
        {19, oms_kolm_struct_rev_55_0, 0, "E2", "D2"}, {39, oms_kolm_struct_rev_55_0, 0, "E2", "D2"},
        {48, oms_kolm_struct_rev_25_0, 0, "E2", "E2"}, {48, oms_kolm_struct_rev_26_0, 0, "-", "-"},
        {48, oms_kolm_struct_rev_26_0, 1, "E2", "E2"}, {53, oms_kolm_struct_rev_55_0, 1, "E2", "E2"},
        {59, oms_kolm_struct_rev_55_0, 1, "E2", "E2"}, {61, oms_kolm_struct_rev_55_0, 1, "E2", "E2"},
        {61, oms_kolm_struct_rev_55_0, 0, "-", "-"},   {12, oms_kolm_struct_rev_55_0, 0, "-", "-"},
        {57, oms_kolm_struct_rev_55_0, 1, "-", "-"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << c.cabinetType << " rev " << int(c.rev) << " controller " << c.supportSystem);
        Cabinet(c.cabinetType, c.rev, 16, c.supportSystem);
        ASSERT_NE(sub, nullptr);
        EXPECT_EQ(EntryOf(sub, ID_DEFINE_CLIMATE), c.local);
        if (std::string(c.local) == "-" && c.cabinetType != 12 && c.cabinetType != 57)
        {
            EXPECT_EQ(EntryOf(sub, ID_DEFINE_POPUP), "E1") << "the header all the same";
        }
        SetState(5);
        EXPECT_EQ(EntryOf(sub, ID_DEFINE_CLIMATE), c.connected);
        SetState(2);
    }
}

TEST(ClimateTables, SystemsOfferedByCabinetTypeAndWhatASystemMeans)
{
    struct Offer
    {
        int cabinetType;
        int current;
        std::vector<int> offered;
    };
    const Offer offers[] = {{48, 16, {16, 17}}, {55, 0, {16, 17}},  {50, 19, {18, 19}}, {53, 3, {18, 19}},
                            {59, 26, {26, 27}}, {60, 27, {26, 27}}, {59, 29, {28}},     {60, 28, {28}},
                            {61, 31, {30, 31}}, {62, 29, {32}},     {11, 16, {}},       {57, 16, {}}};
    for (const Offer& o : offers)
    {
        std::vector<int> got;
        for (ClimateSystemType s :
             climate::OfferedSystems(CabinetType(o.cabinetType), ClimateSystemType(o.current)))
            got.push_back(s);
        EXPECT_EQ(got, o.offered) << o.cabinetType << " with " << o.current;
    }
    struct Meaning
    {
        int system;
        int extended;
        int regulation;
    };
    const Meaning meanings[] = {{16, 0, 0}, {18, 0, 0}, {17, 1, 0}, {19, 1, 0}, {26, 0, 1}, {30, 0, 1},
                                {27, 1, 1}, {31, 1, 1}, {28, 1, 2}, {32, 1, 2}, {29, 0, 0}, {3, 0, 0}};
    for (const Meaning& m : meanings)
    {
        const climate::SystemMeaning got = climate::MeaningOf(ClimateSystemType(m.system));
        EXPECT_EQ(int(got.extended), m.extended) << m.system;
        EXPECT_EQ(int(got.regulation), m.regulation) << m.system;
    }
}

TEST(ClimateTables, TheRecordOfASetAndWhatDoesNotFitIt)
{
    FillTestSets();
    CString reason;
    // Three parameters as the configuration database's rows give them.
    CConversionTable threeIds, threeValues;
    const char* ids[] = {"ED3001", "ED3002", "ED3003"};
    const char* values[] = {"1E", "0102", "FF00AA"};
    for (int i = 0; i < 3; ++i)
    {
        threeIds.AddElement(ClimateElementType{kOlderSystem, "THREE", ids[i]});
        threeValues.AddElement(ClimateElementType{kOlderSystem, "THREE", values[i]});
    }
    const std::optional<Kolm_ClimateControlData> data =
        climate::ControlData(ClimateSystemType(kOlderSystem), "THREE", reason, threeIds, threeValues);
    ASSERT_TRUE(data);
    Kolm_ClimateControlData want;
    std::memcpy(want.climateName, "THREE", 6);
    want.noOfParameters = 3;
    for (int i = 0; i < 3; ++i)
    {
        std::memcpy(want.parameterId[i], ids[i], std::strlen(ids[i]) + 1);
        std::memcpy(want.parameterData[i], values[i], std::strlen(values[i]) + 1);
        want.parameterLength[i] = int(std::strlen(values[i]) / 2);
    }
    EXPECT_EQ(std::memcmp(&*data, &want, sizeof want), 0) << "byte for byte";

    // Tables built for the test: fifteen parameters fit, sixteen do not.
    CConversionTable idTable, dataTable;
    for (int i = 0; i < 16; ++i)
    {
        CString id;
        id.Format("ED%04d", i);
        for (const char* set : {"FIFTEEN", "SIXTEEN"})
        {
            if (i == 15 && std::string(set) == "FIFTEEN")
                continue;
            idTable.AddElement(ClimateElementType{kOlderSystem, set, id});
            dataTable.AddElement(ClimateElementType{kOlderSystem, set, "01"});
        }
    }
    const std::optional<Kolm_ClimateControlData> fifteen =
        climate::ControlData(ClimateSystemType(kOlderSystem), "FIFTEEN", reason, idTable, dataTable);
    ASSERT_TRUE(fifteen);
    EXPECT_EQ(fifteen->noOfParameters, 15);
    EXPECT_FALSE(
        climate::ControlData(ClimateSystemType(kOlderSystem), "SIXTEEN", reason, idTable, dataTable));
    EXPECT_EQ(std::string(reason.GetString()), "it has more than 15 parameters");
    EXPECT_FALSE(climate::ControlData(ClimateSystemType(kOlderSystem), "TEST LONG", reason)) << "id of 10";
    EXPECT_FALSE(climate::ControlData(ClimateSystemType(kOlderSystem), "NAME OF TWENTY CHARS", reason));
    EXPECT_TRUE(climate::ControlData(ClimateSystemType(kOlderSystem), "NAME OF NINETEEN CH", reason))
        << "19 characters fit";
}

TEST_F(DefineClimateTest, TheOlderFamilyOffersItsSetsAndTellsAStoreTheIdbRefuses)
{
    Cabinet(11, oms_kolm_struct_rev_55_0, kOlderSystem);
    std::string forms;
    std::vector<std::string> texts;
    velk::ui::NoteMessageBoxes(texts, 3);
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            forms += "== older family\n" + Controls(d, true);
            EXPECT_IMAGE_GOLDEN(
                d.Grab(), "define_climate_older.png",
                velk::ui::test::SamplesOf({{14, 21, 60, 12}, {78, 19, 128, 12}, {28, 98, 50, 14}}));
            List(d).SetCurSel(1);
            d.ClickDlgButton(IDOK);
            if (!dynamic_cast<CDefineClimateDialog&>(d).HasEnded())
                d.ClickDlgButton(IDCANCEL);
        });
    CDefineClimateDialog::Operate(sub);
    // The sample IDB has no room for another climate: the store is told, the dialog stayed open.
    EXPECT_EQ(texts, (std::vector<std::string>{"Too much climate control data !",
                                               "Unable to set Climate Control Values\r\n Illegal value"}));
    EXPECT_EQ(ClimateName(), "COOL");
    texts.clear();

    // Reset comes back to the current name.
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            List(d).SetCurSel(2);
            d.ClickDlgButton(IDC_DEFINE_RESET);
            EXPECT_EQ(List(d).GetCurSel(), 0);
            d.ClickDlgButton(IDCANCEL);
        });
    CDefineClimateDialog::Operate(sub);

    // A set that does not fit the record is refused and nothing is sent.
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            List(d).SetCurSel(List(d).GetCount() - 1);
            d.ClickDlgButton(IDOK);
            EXPECT_FALSE(dynamic_cast<CDefineClimateDialog&>(d).HasEnded());
            d.ClickDlgButton(IDCANCEL);
        });
    CDefineClimateDialog::Operate(sub);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("TEST LONG"), std::string::npos) << texts[0];
    EXPECT_EQ(ClimateName(), "COOL");

    // No sets for the climate system: the one item, the text, OK disabled.
    Cabinet(11, oms_kolm_struct_rev_55_0, kBareSystem);
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            forms += "== no climate control\n" + Controls(d, true);
            d.ClickDlgButton(IDCANCEL);
        });
    CDefineClimateDialog::Operate(sub);
    EXPECT_GOLDEN(forms, "define_climate_older_forms.txt");
}

TEST_F(DefineClimateTest, TheOlderFamilyStoresTheChosenSetInTheIdb)
{
    Cabinet(11, oms_kolm_struct_rev_55_0, kOlderSystem, 0, true);
    std::vector<std::string> texts;
    velk::ui::NoteMessageBoxes(texts, 2);
    bool ended = false;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            for (int i = 0; i < List(d).GetCount(); ++i)
            {
                CString text;
                List(d).GetLBText(i, text);
                if (text == "TEST HEX B")
                    List(d).SetCurSel(i);
            }
            d.ClickDlgButton(IDOK);
            ended = dynamic_cast<CDefineClimateDialog&>(d).HasEnded();
            if (!ended)
                d.ClickDlgButton(IDCANCEL);
        });
    CDefineClimateDialog::Operate(sub);
    EXPECT_TRUE(texts.empty()) << texts.front();
    EXPECT_TRUE(ended);
    EXPECT_EQ(ClimateName(), "TEST HEX B");
    EXPECT_TRUE(global_IDB->DBH_IsChanged());

    // The windowless store of the automation entry writes the same way.
    EXPECT_TRUE(Run(0, "TEST HEX A"));
    EXPECT_EQ(ClimateName(), "TEST HEX A");
    EXPECT_TRUE(texts.empty());
}

TEST_F(DefineClimateTest, HelpGivesTheDialogsContextWithF1AndTheListsGroupWithout)
{
    Cabinet(11, oms_kolm_struct_rev_55_0, kOlderSystem);
    const std::vector<std::string> opened =
        HelpOpened({"137091.html", "71943.html"},
                   [&]
                   {
                       velk::ui::ScriptDialog(
                           [&](velk::ui::CDialog& d)
                           {
                               AskHelp(d, {IDC_CLIMATE_LIST, IDC_CLIMATE_LIST_HELP, IDOK});
                               velk::ui::SimulateKey(*d.GetDlgItem(IDC_CLIMATE_LIST), VK_F1);
                               d.ClickDlgButton(IDCANCEL);
                           });
                       CDefineClimateDialog::Operate(sub);
                   });
    EXPECT_EQ(opened, (std::vector<std::string>{"71943.html", "71943.html", "137091.html", "137091.html"}));
}

TEST_F(DefineClimateTest, AutomationTakesOnlyANameOfTheCabinetAndNeverSendsValuesToTheNewerFamily)
{
    Cabinet(11, oms_kolm_struct_rev_55_0, kOlderSystem);
    int windows = 0;
    velk::ui::ScriptDialog([&](velk::ui::CDialog&) { ++windows; });
    std::vector<std::string> texts;
    velk::ui::NoteMessageBoxes(texts, 4);
    EXPECT_FALSE(Run(0, "TEST HEX")) << "a prefix is refused";
    EXPECT_FALSE(Run(0, "Unknown"));
    EXPECT_TRUE(texts.empty()) << "refused without a message";
    // A listed name reaches the store, which the sample IDB refuses for room.
    EXPECT_FALSE(Run(0, "TEST HEX A"));
    EXPECT_EQ(ClimateName(), "COOL");
    EXPECT_EQ(windows, 0);
    velk::ui::ClearScripts();

    // Run style 1: the dialog opens on the automation name.
    std::string chosen;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            CString text;
            List(d).GetLBText(List(d).GetCurSel(), text);
            chosen = text.GetString();
            d.ClickDlgButton(IDCANCEL);
        });
    EXPECT_FALSE(Run(1, "TEST HEX B"));
    EXPECT_EQ(chosen, "TEST HEX B");

    // The newer family keeps a climate system: values are not sent, and the error file says so.
    Cabinet(48, oms_kolm_struct_rev_55_0, 16);
    NewErrors();
    texts.clear();
    // The sample IDB's current name is valid on any cabinet.
    EXPECT_FALSE(Run(0, "COOL"));
    EXPECT_TRUE(texts.empty());
    EXPECT_NE(NewErrors().find("not sent to a station of the newer family"), std::string::npos);
    ClearErrorStatus();
}

TEST_F(DefineClimateTest, TheNewerFamilyWritesAChangedSystemAndAnUnchangedOneWritesNothingButRebuilds)
{
    Cabinet(48, oms_kolm_struct_rev_55_0, 16);
    CIDB_Obj* const idb = manager->GetIDB_Obj();
    ASSERT_EQ(int(idb->GetClimateSystem(0)), 17);
    // The sample IDB's profile (15) is neither of the two: the first OK writes even the current system.
    struct Opening
    {
        int choose; // the list item chosen, -1 the one preselected
        bool written;
        int system;
        int profile;
    };
    const Opening openings[] = {{-1, true, 17, 1}, {-1, false, 17, 1}, {0, true, 16, 0}, {0, false, 16, 0}};
    std::string forms;
    for (const Opening& o : openings)
    {
        SCOPED_TRACE(testing::Message() << "choose " << o.choose << " system " << o.system);
        // Every store made the objects anew: the cabinet sub-unit is asked for again.
        sub = manager->GetCabinetSub_Obj(0);
        ASSERT_NE(sub, nullptr);
        viewRebuilds = 0;
        footers.clear();
        bool ended = false;
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                if (forms.empty())
                {
                    forms += "== newer family\n" + Controls(d, true);
                    EXPECT_IMAGE_GOLDEN(
                        d.Grab(), "define_climate_newer.png",
                        velk::ui::test::SamplesOf({{14, 21, 60, 12}, {78, 19, 128, 12}, {28, 98, 50, 14}}));
                }
                if (o.choose >= 0)
                    List(d).SetCurSel(o.choose);
                d.ClickDlgButton(IDOK);
                ended = dynamic_cast<CDefineClimateDialog&>(d).HasEnded();
                if (!ended)
                    d.ClickDlgButton(IDCANCEL);
            });
        CDefineClimateDialog::Operate(sub);
        EXPECT_TRUE(ended);
        EXPECT_EQ(viewRebuilds, 1);
        EXPECT_EQ(!footers.empty(), o.written);
        EXPECT_EQ(int(idb->GetClimateSystem(0)), o.system);
        BYTE profile = 9;
        CString identifier;
        ASSERT_EQ(app->GetCabinetParameters_26_0(0, profile, identifier, CString()), srOK);
        EXPECT_EQ(int(profile), o.profile);
        EXPECT_EQ(velk::ui::PendingScripts(), 0);
    }
    EXPECT_GOLDEN(forms, "define_climate_newer_forms.txt");

    // Connected to no station: the write fails, is told, and the dialog stays open.
    SetState(5);
    sub = manager->GetCabinetSub_Obj(0);
    ASSERT_NE(sub, nullptr);
    std::vector<std::string> texts;
    EXPECT_FALSE(StoreChoosing(1, texts));
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].rfind("Unable to set Climate Control Values\r\n ", 0), 0u) << texts[0];
    SetState(2);
    EXPECT_EQ(int(idb->GetClimateSystem(0)), 16);
}

TEST_F(DefineClimateTest, TheNewerFamilyStoresIntoAnIdbWithoutTheFansItsSystemNamesAndGoesOn)
{
    Cabinet(48, oms_kolm_struct_rev_55_0, 16, 1, false, false);
    CIDB_Obj* const idb = manager->GetIDB_Obj();
    ASSERT_EQ(int(idb->GetClimateSystem(0)), 17);
    std::vector<std::string> texts;
    EXPECT_TRUE(StoreChoosing(0, texts));
    EXPECT_TRUE(texts.empty()) << ::testing::PrintToString(texts);
    EXPECT_EQ(NewErrors(), "");
    EXPECT_EQ(int(idb->GetClimateSystem(0)), 16);
    BYTE profile = 9;
    CString identifier;
    ASSERT_EQ(app->GetCabinetParameters_26_0(0, profile, identifier, CString()), srOK);
    EXPECT_EQ(int(profile), 0);
}

} // namespace
