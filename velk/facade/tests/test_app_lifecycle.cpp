// CApp's life on the real kolm and pomu: what it owns made and deleted in order, a half-built
// facade, the singletons made once, the tables of general filled from pomu's content once per
// process, and pomu's progress passed on.
#include "facade_fixture.h"

#include "velk/facade/kolm_app.h"
#include "velk/facade/pomu_app.h"

#include "common/common.h"

#include <cstring>

namespace facade_test
{
namespace
{

using AppLifecycleTest = FacadeTest;

// The checks lean on NewErrors handing back just what was logged since its previous call. The
// facade and the kolm binding log the same text, so the counts of 1 and then 2 add up only because
// the earlier report has already been taken.
TEST_F(AppLifecycleTest, CreateMakesEverythingOnceAndASecondCreateReportsAndAnswersTheSame)
{
    CApp* app = MakeApp();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(CApp::GetAppObj(), app);
    EXPECT_EQ(app->GetVelk_State(), oms_kolm_velk_state_init);
    EXPECT_TRUE(PomuRuns());
    EXPECT_NE(CTableOfMonitorRptInTxt::Get(), nullptr);
    EXPECT_EQ(monitors.events, std::vector<std::string>{"create"});
    EXPECT_EQ(monitors.valueReport, &FacadeTest::Value);
    EXPECT_EQ(monitors.faultMapReport, &FacadeTest::FaultMap);
    EXPECT_EQ(NewErrors(), "");

    EXPECT_EQ(MakeApp(), app);
    EXPECT_EQ(Count(NewErrors(), "Require failed : m_pMySelf == NULL"), 1);
    EXPECT_EQ(monitors.events, std::vector<std::string>{"create"});
    // The bindings are made once too: kolm and pomu are not started again.
    CKolm_App* kolm = CKolm_App::Create(GoOn, Dropped, MonitorManagerDouble::ReportMonitorValue);
    // MakeApp has already created this binding, so both calls here meet an existing object and
    // both report, which gives the count of 2. The pomu pair below works the same way.
    EXPECT_EQ(CKolm_App::Create(GoOn, Dropped, MonitorManagerDouble::ReportMonitorValue), kolm);
    EXPECT_EQ(Count(NewErrors(), "Require failed : m_pMySelf == NULL"), 2);
    CPomu_App* pomu = CPomu_App::Create(GoOn);
    EXPECT_EQ(CPomu_App::Create(GoOn), pomu);
    EXPECT_EQ(Count(NewErrors(), "Error raised : An object of class CPomu_App is already created"), 2);
    EXPECT_EQ(app->GetVelk_State(), oms_kolm_velk_state_init);
    EXPECT_TRUE(PomuRuns());
}

TEST_F(AppLifecycleTest, DeletionEndsKolmAndPomuOnceAfterTheMonitorManager)
{
    MakeApp();
    // The result is dropped on purpose: it takes away what creation logged, so that the later read
    // starts from here.
    NewErrors();
    delete CApp::GetAppObj();
    EXPECT_EQ(CApp::GetAppObj(), nullptr);
    EXPECT_EQ(monitors.events, (std::vector<std::string>{"create", "delete"}));
    // The monitor manager went while both libraries still ran.
    EXPECT_EQ(monitors.kolmStateAtDelete, oms_kolm_velk_state_init);
    // The double notes both library states while it is being deleted. Asked afterwards, kolm is
    // already undefined and pomu stopped, so the order could no longer be seen.
    EXPECT_TRUE(monitors.pomuRanAtDelete);
    EXPECT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_undefined);
    EXPECT_FALSE(PomuRuns());
    EXPECT_EQ(CTableOfMonitorRptInTxt::Get(), nullptr);
    // The trace ring holds the deletion: each library was ended once.
    LogStoredMessages();
    const std::string trace = NewErrors();
    EXPECT_EQ(Count(trace, "Entering CApp::~CApp()"), 1) << trace;
    EXPECT_EQ(Count(trace, "Entering Kolm_Exit()"), 1) << trace;
    EXPECT_EQ(Count(trace, "Entering CPomu_App::~CPomu_App()"), 1) << trace;
    // Kolm ends before pomu. A missing kolm line would give npos, the largest position, and fail
    // here; a missing pomu line would slip through this comparison but is caught by the count
    // above it.
    EXPECT_LT(trace.find("Entering CKolm_App::~CKolm_App()"), trace.find("Entering CPomu_App::~CPomu_App()"));
}

TEST_F(AppLifecycleTest, AFailedStepLeavesTheLaterOnesAbsent)
{
    const struct
    {
        const char* name;
        // False swaps the double for an empty binding, so its Create is never reached and the
        // journal stays empty.
        bool binding;
        int kolmState;
        const char* logged;
    } cases[] = {
        // The monitor manager's creation fails: kolm runs, pomu is never started.
        {"the manager raises", true, oms_kolm_velk_state_init, "Error raised : m_mySelf == NULL"},
        // No manager installed: the facade stops at the manager.
        {"no manager", false, oms_kolm_velk_state_init,
         "Require failed : monitors.Create != NULL && monitors.ReportMonitorValue != NULL"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A fresh journal for each case, otherwise the create and delete of the first case would
        // show up in the second.
        monitors = MonitorManagerDouble::Journal{};
        monitors.raiseOnCreate = true;
        if (!c.binding)
            SetMonitorManagerBinding(MonitorManagerBinding{});
        CApp* app = MakeApp();
        // The facade object stays registered although its creation stopped halfway, so the caller
        // still has something to delete.
        EXPECT_EQ(CApp::GetAppObj(), app);
        EXPECT_EQ(Kolm_GetVelk_State(), c.kolmState);
        EXPECT_FALSE(PomuRuns());
        EXPECT_EQ(CTableOfMonitorRptInTxt::Get(), nullptr);
        EXPECT_EQ(Count(NewErrors(), c.logged), 1);
        // Clears the status left by the failed creation, so that neither the deletion nor the next
        // case starts with a pending error.
        ClearErrorStatus();
        delete app;
        EXPECT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_undefined);
        EXPECT_EQ(CApp::GetAppObj(), nullptr);
        // What was made is deleted, and only that.
        const std::vector<std::string> made =
            c.binding ? std::vector<std::string>{"create", "delete"} : std::vector<std::string>{};
        // In the first case the manager whose creation raised is still deleted along with the
        // facade, hence both events.
        EXPECT_EQ(monitors.events, made);
        // Puts the double back after the case that emptied the binding, so that later code finds a
        // manager installed.
        SetMonitorManagerBinding({MonitorManagerDouble::Create, MonitorManagerDouble::ReportMonitorValue});
    }
}

TEST_F(AppLifecycleTest, TheTerminalStateOfKolmPassesThroughAndOnlyItsOwnValues)
{
    CApp* app = MakeApp();
    // 1 is the value of oms_kolm_velk_state_init, the state kolm has after a successful creation.
    EXPECT_EQ(app->GetVelk_State(), 1);
    // With an error pending the state is not asked for.
    CApp::IntToBYTE(256);
    // 256 is one more than a BYTE holds, so the conversion raised an error. The answer is now 0
    // although kolm itself is still in state 1.
    EXPECT_EQ(app->GetVelk_State(), 0);
    ClearErrorStatus();
    NewErrors();
    // Writes kolm's own state variable directly, with a value the facade's translation has no case
    // for; it must answer 0 and raise an error.
    global_state = static_cast<OMS_kolm_velk_state_type>(6);
    EXPECT_EQ(app->GetVelk_State(), 0);
    EXPECT_EQ(Count(NewErrors(), "Error raised : Default statement reached !"), 1);
    // Kolm gets its real state back before the fixture tears the facade down.
    global_state = oms_kolm_velk_state_init;
    ClearErrorStatus();
}

// A code's row, or the table's last one ("Unknown").
CString PortName(int code)
{
    return g_portCodeTypeConvTableObj.ID_ToText(code, CT_PLAIN_LOOKUP);
}

// Every text of a climate table for one set, in table order.
std::vector<std::string> ClimateTexts(CConversionTable& table, int climateSystem, const CString& key)
{
    std::vector<std::string> texts;
    // ID_ToText moves this cursor forward on each call; the same arguments therefore yield the
    // next matching text until "Unknown" ends the walk. A stored text that reads "Unknown" would
    // end it early.
    int position = -1;
    for (CString text = table.ID_ToText(position, static_cast<ClimateSystemType>(climateSystem), key);
         text != "Unknown";
         text = table.ID_ToText(position, static_cast<ClimateSystemType>(climateSystem), key))
        texts.push_back(text.str());
    return texts;
}

TEST_F(AppLifecycleTest, ThePortAndClimateTablesHoldPomusContentOncePerProcess)
{
    MakeApp();
    int named = 0;
    for (int code = 1; code <= 213; ++code)
    {
        // Room for two hexadecimal digits and the NUL; the highest code, 213, is D5.
        char text[3];
        std::snprintf(text, sizeof text, "%02X", code);
        const char* name = pomu_getPortHwName(text);
        // A null name and an empty one count alike: the code gets no row and its lookup falls to
        // "Unknown".
        const bool has = name != nullptr && name[0] != '\0';
        named += has ? 1 : 0;
        EXPECT_EQ(PortName(code), has ? CString(name) : CString("Unknown")) << code;
    }
    EXPECT_EQ(PortName(0), "Unknown");
    EXPECT_EQ(PortName(214), "Unknown");
    // The content names ports and climate sets: the walks below are not empty.
    EXPECT_GT(named, 0);
    // One row per named code plus the closing "Unknown" row. Indexes start at 0, so that row sits
    // at index named, and its ID is 214, one past the last code.
    EXPECT_EQ(g_portCodeTypeConvTableObj.GetSize(allRows), named + 1);
    EXPECT_EQ(g_portCodeTypeConvTableObj.IndexToID(named), 214);

    pomu::ClimateParameterSet* first = nullptr;
    pomu_GetClimateParameters(&first);
    int sets = 0;
    for (const pomu::ClimateParameterSet* set = first; set != nullptr; set = set->next, ++sets)
    {
        const CString name(set->set_name);
        EXPECT_EQ(g_climateControlNameConvTableObj.IndexToID(sets), set->climate_code);
        EXPECT_EQ(g_climateControlNameConvTableObj.IndexToText(sets), name);
        std::vector<std::string> ids, values;
        for (int i = 0; i < set->param_count; ++i)
        {
            ids.push_back(set->param_ids[i]);
            values.push_back(set->param_values[i]);
        }
        // Parameter rows are found by climate code and set name together, and must come in the
        // order of the set's arrays.
        EXPECT_EQ(ClimateTexts(g_climateControlParamIdConvTableObj, set->climate_code, name), ids);
        EXPECT_EQ(ClimateTexts(g_climateControlParamDataConvTableObj, set->climate_code, name), values);
    }
    EXPECT_GT(sets, 0);
    // Unlike the port table, this one has no closing row, so its size equals the number of sets.
    EXPECT_EQ(g_climateControlNameConvTableObj.GetSize(allRows), sets);

    // A second facade adds nothing.
    delete CApp::GetAppObj();
    MakeApp();
    // The tables are global and outlive the facade; a second filling would show as a larger size.
    EXPECT_EQ(g_portCodeTypeConvTableObj.GetSize(allRows), named + 1);
    EXPECT_EQ(g_climateControlNameConvTableObj.GetSize(allRows), sets);
}

TEST(ClimateTables, FieldsAreReadByTheirWidthAndAtMostFifteenParameters)
{
    pomu::ClimateParameterSet full, empty;
    full.climate_code = 26;
    std::memset(full.set_name, 'N', sizeof full.set_name); // no NUL in the whole field
    // The count is out of range on purpose: 99 must be cut to 15, and the -3 of the other set must
    // give no parameters.
    full.param_count = 99;
    for (int i = 0; i < pomu::kClimateParams; ++i)
    {
        // Fills the whole field with one letter and no NUL, so a read not bound by the width would
        // run into the next field. The last ID becomes ten times 'A' + 14, the letter O.
        std::memset(full.param_ids[i], 'A' + i, sizeof full.param_ids[i]);
        std::snprintf(full.param_values[i], sizeof full.param_values[i], "%d", i);
    }
    full.next = &empty;
    empty.climate_code = 27;
    std::snprintf(empty.set_name, sizeof empty.set_name, "EMPTY");
    empty.param_count = -3;

    CConversionTable names, ids, data;
    facade::FillClimateTables(&full, names, ids, data);
    const CString fullName(std::string(20, 'N').c_str());
    // The set without parameters still gets its row in the name table.
    EXPECT_EQ(names.GetSize(allRows), 2);
    EXPECT_EQ(names.IndexToID(0), 26);
    EXPECT_EQ(names.IndexToText(0), fullName);
    EXPECT_EQ(names.IndexToID(1), 27);
    EXPECT_EQ(names.IndexToText(1), "EMPTY");
    const std::vector<std::string> idTexts = ClimateTexts(ids, 26, fullName);
    // An assertion, because front and back below must not be called on an empty vector.
    ASSERT_EQ(idTexts.size(), 15u);
    EXPECT_EQ(idTexts.front(), std::string(10, 'A'));
    EXPECT_EQ(idTexts.back(), std::string(10, 'A' + 14));
    EXPECT_EQ(ClimateTexts(data, 26, fullName).back(), "14");
    EXPECT_TRUE(ClimateTexts(ids, 27, "EMPTY").empty());
    EXPECT_TRUE(ClimateTexts(data, 27, "EMPTY").empty());
}

TEST(PortCodeTable, EachCodeIsAskedByItsHexadecimalTextAndOnlyNamedCodesGetARow)
{
    // Static, so that the lambda can use it without a capture and still convert to a plain
    // function pointer. It is cleared next because it would keep its content if the test ran
    // again.
    static std::vector<std::string> asked;
    asked.clear();
    CConversionTable table;
    facade::FillPortCodeTable(table,
                              [](const char* code) -> const char*
                              {
                                  asked.push_back(code);
                                  const std::string text(code);
                                  if (text == "01")
                                      return "RF A";
                                  if (text == "0F")
                                      return "";
                                  return text == "D5" ? "RX IN" : nullptr;
                              });
    ASSERT_EQ(asked.size(), 213u);
    EXPECT_EQ(asked[0], "01");
    EXPECT_EQ(asked[14], "0F");
    // The index is the code minus 1, so this is code 16; "10" shows that the text is hexadecimal,
    // not decimal.
    EXPECT_EQ(asked[15], "10");
    EXPECT_EQ(asked[212], "D5");
    // 01 and D5 have names, which makes two rows, and "Unknown" is the third. The empty name of 0F
    // adds none.
    EXPECT_EQ(table.GetSize(allRows), 3);
    EXPECT_EQ(table.ID_ToText(1, CT_PLAIN_LOOKUP), "RF A");
    EXPECT_EQ(table.ID_ToText(213, CT_PLAIN_LOOKUP), "RX IN");
    EXPECT_EQ(table.ID_ToText(15, CT_PLAIN_LOOKUP), "Unknown");
    EXPECT_EQ(table.IndexToID(2), 214);
}

struct ProgressSeen
{
    int percent;
    std::string text;
    bool operator==(const ProgressSeen&) const = default;
};
// At namespace scope because the callback has no captures and no other place to leave what it saw.
std::vector<ProgressSeen> g_progress;

TEST_F(AppLifecycleTest, AnIdbBuildReportsCreatingIdbAndCannotBeCancelled)
{
    g_progress.clear();
    MakeApp(
        [](BYTE percent, CString& text)
        {
            g_progress.push_back({percent, text.str()});
            return prrCancel;
        });
    const std::string path = (folder / "built.dbt").string();
    // The callback answered prrCancel, yet the result is the build's own code and not a
    // cancellation.
    EXPECT_EQ(pomu_build_idb(nullptr, nullptr, nullptr, path.c_str(), 201), kPomuNotFound);
    const std::string unwritable = (folder / "no" / "such.dbt").string();
    EXPECT_EQ(pomu_build_idb(nullptr, nullptr, nullptr, unwritable.c_str(), 201), kPomuCannotOpenFile);
    // One report per call, at 100 percent, even for the build whose file could not be opened.
    EXPECT_EQ(g_progress, (std::vector<ProgressSeen>{{100, "Creating IDB"}, {100, "Creating IDB"}}));
}

} // namespace
} // namespace facade_test
