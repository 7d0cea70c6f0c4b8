// The configuration members of CApp against the real pomu and its content, with a basic configuration
// of the test's own, and the real kolm that opens what was built.
#include "facade_fixture.h"

#include "velk/facade/app_config.h"
#include "velk/facade/pomu_app.h"
#include "velk/facade/read_hold.h"

#include "pomu/data/config_content.h"
#include "pomu/engine/basic_configs.h"
#include "pomu/engine/config_registry.h"
#include "pomu/engine/model_building.h"
#include "pomu/engine/pomu_context.h"
#include "pomu/engine/station_model.h"
#include "pomu/engine/unit_records.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace facade_test
{
namespace
{

using ::testing::HasSubstr;

// One string serves three places: it names the module that SetUp registers, the first name slot of
// the basic configuration row, and the entry whose code antenna system 0 asks for. They have to
// stay equal, or the site no longer matches its own configuration.
constexpr const char* kTrx = "MA8dt_4.4/1";
constexpr int kNoSystem = 99; // a power and climate code without a module: the IDB carries it as it is

int Code(int table, const char* name)
{
    return pomu::lookup_code_by_name(table, name);
}

// At namespace scope so that the progress lambda can reach it without a capture. It outlives a
// test, so SetUp empties it.
std::vector<std::string> g_progress;

// SetUp leaves an app and a freshly restarted pomu, but no site yet. Each test adds the site
// itself through AddSite or Opened, so the row lands in the database that was just loaded.
class ConfigCallsTest : public FacadeTest
{
protected:
    void SetUp() override
    {
        FacadeTest::SetUp();
        // The conversion tables, which the program fills once at start-up.
        static const bool filled = (InitGeneral(), true);
        // The comma expression turns the finished InitGeneral() into true, and the static local
        // runs it for the first test of the process only.
        ASSERT_TRUE(filled);
        g_progress.clear();
        app = MakeApp(
            [](BYTE percent, CString& text)
            {
                // std::to_string takes the BYTE as a number, so a percent of 100 is stored as "100
                // Creating IDB" and not as a character.
                g_progress.push_back(std::to_string(percent) + " " + text.str());
                return prrGoOn;
            });
        ASSERT_NE(app, nullptr);
        // The content has a module of its own for kTrx, and the first registration of a name wins:
        // pomu starts again, as the program started it, with the test's module registered first.
        pomu::start_pomu(CPomu_App::progressReport,
                         []
                         {
                             pomu::register_content_module(kTrx, TrxModule);
                             pomu::load_config_database();
                         });
    }

    void TearDown() override
    {
        // A log that a test started lies in the test's folder, so it is closed before the base
        // class cleans up.
        CloseLogFile();
        FacadeTest::TearDown();
    }

    // Deliberately empty: the TRX configuration adds no unit of its own, which lets the first test
    // expect the main unit alone.
    static void TrxModule(const char*, int, int, int, int, int, int, int, int, int, int,
                          pomu::TrxBuildContext*)
    {
    }

    // The site of the basic configuration: the cabinet's hardware table and the main unit.
    static void SiteCallback(int cabinets, int, int, int)
    {
        pomu::set_cabinet_count(cabinets);
        pomu::run_cabinet_table(pomu::cabinet_table_id("Bemi"));
        pomu::run_common_kind_table();
        pomu::add_ru("DX", "0", 2, 0, 0, 0, "", nullptr);
        // The main unit as FuncType 0 of RU type 4.
        pomu::set_ru_type_data("DX", "0", "", "4", "0");
        // The EC unit is added only where a row of that name is found, so the callback also runs
        // for a cabinet table without one.
        if (pomu::find_row_by_name("EC", 0))
            pomu::add_ru("EC", "A0", 2, 0, 0, 1, "", nullptr);
    }

    // One basic configuration of one cabinet with the TRX configuration in sector 0, and the
    // ConfigParams that chooses it.
    ConfigParams AddSite()
    {
        const int power = kNoSystem;
        const int climate = kNoSystem;
        // Power and climate stand here with the same codes that cabinet 0 of the ConfigParams gets
        // below, so both sides of the match agree.
        const int templ[] = {1, 2, 0, 1, power, 1, climate};
        pomu::set_basic_config_template(SiteCallback, templ);
        const char* names[12];
        // The array starts with indeterminate pointers. All twelve are pointed at an empty string
        // before slot 0 takes the TRX name, so the eleven others can be read.
        std::fill(std::begin(names), std::end(names), "");
        names[0] = kTrx;
        pomu::add_basic_config_row(1, Code(pomu::kTableCabinet, "Bemi"), 0, -1, 0, 0, 0, 1, 0, names, "1x4",
                                   '0', "");

        // sccString is not set here; a test that needs the site's text puts "1x4" there itself,
        // the same text as in the row above.
        ConfigParams config;
        // The value 2 fits the row. AFailedBuildLeavesNoFile changes it to 1 and gets srNoMatch.
        config.transmissionType = 2;
        config.qorvType = 0;
        config.masterCabinetType = 0;
        config.extraCode = 0;
        config.noOfCabinets = 1;
        config.cabinet[0].cabinetType = Code(pomu::kTableCabinet, "Bemi");
        config.cabinet[0].powerSystem = power;
        config.cabinet[0].climateSystem = climate;
        config.cabinet[0].cableLength = 0;
        config.noOfAntennaSectors = 1;
        config.antennaSector[0].noOfAntennaSystems = 1;
        config.antennaSector[0].antennaSystem[0].basicConfig = Code(pomu::kTableTrx, kTrx);
        config.dbb = 0;
        return config;
    }

    // The log is closed before it is read, so that the file holds everything written so far, and
    // opened again so that the test can go on. The path has to be the one StartLog uses.
    std::string Log()
    {
        CloseLogFile();
        const std::string text = ReadFile(folder / "velk.log");
        InitLogFile((folder / "velk.log").c_str());
        return text;
    }

    // Has to run before the calls whose trace a test wants to read, since Log() only returns what
    // reached this file.
    void StartLog()
    {
        SetTraceLevel(5);
        InitLogFile((folder / "velk.log").c_str());
    }

    // The fixture does not delete it. WithoutPomuEveryCallAnswersAnError deletes the object
    // through CApp::GetAppObj() and then assigns a new one here.
    CApp* app = nullptr;
};

TEST_F(ConfigCallsTest, BuiltIdbOpensInKolmWithItsUnits)
{
    const ConfigParams config = AddSite();
    const std::string path = (folder / "site.dbt").string();
    ASSERT_EQ(app->BuildConfiguration(config, path.c_str(), 0), srOK);
    // Stops the test on an empty list, because back() on an empty vector is undefined.
    ASSERT_FALSE(g_progress.empty());
    EXPECT_EQ(g_progress.back(), "100 Creating IDB");

    // The open call takes a pointer to non-const characters, so it gets a copy, and path stays
    // intact for the failure text.
    std::string name = path;
    ASSERT_EQ(Kolm_OpenIDB_File(name.data(), 0, false), oms_kolm_result_ok)
        << NewErrors() << ReadFile(path).substr(0, 600);
    std::string units;
    // All function types from 0 to 162 are asked, not just the expected one, so that a surplus
    // unit fails the test as surely as a missing one.
    for (int type = 0; type <= 162; ++type)
    {
        CArray<FuncId, FuncId> expected;
        CArray<FuncId, FuncId> prepared;
        Kolm_GetFuncs(static_cast<FuncType>(type), expected, prepared, CString());
        // Each unit adds "type:instance " with its trailing blank, and a prepared one gets a "p"
        // in front. Type 0 with instance 0 gives "0:0 ", while a prepared unit of type 3 with
        // instance 1 would add "p3:1 ".
        for (int i = 0; i < expected.GetSize(); ++i)
            units += std::to_string(type) + ":" + std::to_string(expected[i].instance) + " ";
        for (int i = 0; i < prepared.GetSize(); ++i)
            units += "p" + std::to_string(type) + ":" + std::to_string(prepared[i].instance) + " ";
    }
    EXPECT_EQ(units, "0:0 ") << "the main unit";
}

TEST_F(ConfigCallsTest, AFailedBuildLeavesNoFile)
{
    ConfigParams config = AddSite();
    // The folder "no" is not created by the test, so the file cannot be opened there although the
    // configuration itself fits.
    const std::string unwritable = (folder / "no" / "such.dbt").string();
    EXPECT_EQ(app->BuildConfiguration(config, unwritable.c_str(), 0), srUnableToOpenFile);
    EXPECT_FALSE(std::filesystem::exists(unwritable));

    config.transmissionType = 1; // no basic configuration has it
    // The path is the one that works in the other tests, so only the changed transmission type can
    // make this build fail.
    const std::string path = (folder / "site.dbt").string();
    EXPECT_EQ(app->BuildConfiguration(config, path.c_str(), 0), srNoMatch);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(ConfigCallsTest, SiteConfigurationsBecomeSccDataAndAreLogged)
{
    StartLog();
    ConfigParams config = AddSite();
    config.sccString = "1x4";
    CArray<SCC_Data, SCC_Data&> found;
    // With 16 the answers arrive as SCC_Data records. The returned number has to agree with both
    // the logged count and the size of the array.
    const int n = app->FilterConfigParams(0, 16, config, 0, 0, found);
    ASSERT_GE(n, 1);
    EXPECT_EQ(found[0].m_name.str(), "1x4");
    EXPECT_EQ(found[0].m_basicConfig[0][0], Code(pomu::kTableTrx, kTrx));
    const std::string log = Log();
    EXPECT_THAT(log,
                HasSubstr("FilterConfigParams(wantedParam: 16, noOfFiltered: " + std::to_string(n) + ")\n"));
    // An assertion that ends the test, since the loop below indexes the array up to n.
    ASSERT_EQ(found.GetSize(), n);
    for (int i = 0; i < n; ++i)
    {
        EXPECT_THAT(log, HasSubstr("SCC: " + found[i].m_name.str() + "\n"));
        CString line;
        // Rebuilds the expected log line from the returned record: the first index runs from 0 to
        // 5 while the second stays 0.
        line.Format("BasicConfig(%d, %d, %d, %d, %d, %d)\n", found[i].m_basicConfig[0][0],
                    found[i].m_basicConfig[1][0], found[i].m_basicConfig[2][0], found[i].m_basicConfig[3][0],
                    found[i].m_basicConfig[4][0], found[i].m_basicConfig[5][0]);
        EXPECT_THAT(log, HasSubstr(line.str()));
    }
}

TEST_F(ConfigCallsTest, AnUnknownWantedParameterRaisesOrAnswersMinusOne)
{
    ConfigParams config = AddSite();
    CArray<SCC_Data, SCC_Data&> found;
    // Two ways of refusing are told apart here: FilterConfigParams records an error and returns 0,
    // while FiltrateRestore further down returns -1 and records nothing.
    EXPECT_EQ(app->FilterConfigParams(0, 15, config, 0, 0, found), 0);
    EXPECT_THAT(NewErrors(), HasSubstr("Invalid enum in FilterConfigParams()"));
    // Resets the error state between the two calls, so that the second check and the VELK_FAILED()
    // at the end do not see an earlier failure.
    ClearErrorStatus();
    // The pointer is null, so the call has to refuse parameter 32 before it stores anything
    // through it.
    void* list = nullptr;
    EXPECT_EQ(app->FilterConfigParams(0, 32, config, 0, 0, &list), 0);
    EXPECT_THAT(NewErrors(), HasSubstr("Invalid enum in FilterConfigParams()"));
    ClearErrorStatus();

    // The sevens are marks: a call that wrote results despite the unknown parameter would change
    // them.
    int values[4] = {7, 7, 7, 7};
    char* texts[4] = {};
    EXPECT_EQ(app->FiltrateRestore(32, values, 4, 0, 0), -1);
    EXPECT_EQ(app->FiltrateRestore(-1, texts, 4, 0, 0), -1);
    EXPECT_EQ(values[0], 7);
    // The errors of the first half were already fetched, so an empty text means that the two calls
    // above added none.
    EXPECT_EQ(NewErrors(), "");
    EXPECT_FALSE(VELK_FAILED());
}

TEST_F(ConfigCallsTest, ValuesOfOneParameterAndTheSeparateFilterPassPomusAnswers)
{
    StartLog();
    ConfigParams config = AddSite();
    int list[256] = {};
    // The call receives the address of this pointer, which leads to the test's own buffer of 256
    // integers.
    void* into = list;
    // The cabinet types still possible: the facade's 1 is pomu's 0.
    const int n = app->FilterConfigParams(0, 1, config, 0, 0, &into);
    ASSERT_GE(n, 1);
    // Only the first n entries are searched; the rest of the buffer still holds its initial zeros.
    EXPECT_NE(std::find(list, list + n, config.cabinet[0].cabinetType), list + n);

    // Every configuration of the site's cabinet type fits so far: the content's and the test's.
    const int bemi =
        static_cast<int>(pomu::basic_configs_with_first_cabinet(Code(pomu::kTableCabinet, "Bemi")).size());
    ASSERT_GE(bemi, 2);
    // Has to come before FiltrateRestore, which takes no configuration and therefore answers from
    // what was stored here.
    EXPECT_EQ(app->FiltrateStore(0, config, 0, 0, 0), bemi);
    int values[64] = {};
    const int m = app->FiltrateRestore(12, values, 64, 0, 0); // pomu's 11, the basic configurations
    ASSERT_GE(m, 1);
    EXPECT_NE(std::find(values, values + m, Code(pomu::kTableTrx, kTrx)), values + m);

    // Either answer is accepted. What counts is that the log shows the one that was returned, as
    // "1" or "0".
    const bool updated = app->FilterUpdateBasicConfig(config);
    EXPECT_THAT(Log(), HasSubstr(std::string("update basic config: ") + (updated ? "1" : "0") + "\n"));
}

TEST_F(ConfigCallsTest, BlockCommentsComeFromTheirTables)
{
    // Each pair is a configuration parameter and the registry table its comment comes from:
    // parameter 12 reads table 22, parameter 25 table 14. Parameters without a pair, such as 4 and
    // 13, are tried at the end.
    const int kTables[][2] = {{0, 1},  {1, 3},   {2, 5},   {3, 6},   {5, 8},   {6, 9},   {7, 10}, {8, 11},
                              {9, 12}, {10, 13}, {11, 15}, {12, 22}, {18, 23}, {25, 14}, {29, 16}};
    // Every entry of a table described by its table's number, so that a wrong table shows; the TRX
    // comment of table 22 looks through lists 17 to 22.
    auto describe = [](int table, const std::string& text)
    {
        for (pomu::RegistryEntry& entry : pomu::context().registry[static_cast<std::size_t>(table)])
        {
            entry.description = text;
            // The two texts are cleared so that the description is all the entry has left to show
            // in the comment.
            entry.allowed_trx_text.clear();
            entry.min_cdu_text.clear();
        }
    };
    // All tables are prepared before the first comment is asked for, so that a lookup in the wrong
    // table finds that table's number and not its original text.
    for (const auto& row : kTables)
    {
        std::vector<pomu::RegistryEntry>& list = pomu::context().registry[static_cast<std::size_t>(row[1])];
        // The check below reads front(), so an empty table gets one entry. Table 5, for example,
        // would receive code 905 and the name "T5".
        if (list.empty())
        {
            list.emplace_back();
            list.back().code = 900 + row[1];
            list.back().name = "T" + std::to_string(row[1]);
        }
        describe(row[1], "table " + std::to_string(row[1]));
    }
    // None of the lists 17 to 21 has a pair in kTables, so this overwrites no text that another
    // row expects.
    for (int table = 17; table < 22; ++table)
        describe(table, "table 22");
    for (const auto& row : kTables)
    {
        const int code = pomu::context().registry[static_cast<std::size_t>(row[1])].front().code;
        // The initial text shows that the comment is replaced and not appended to.
        CString comment = "before";
        EXPECT_EQ(app->GetBlockComment(row[0], code, comment), srOK);
        // The comment from table 22 ends with a line break, so parameter 12 expects "table
        // 22\r\n", while the others expect the bare description.
        const std::string expected = "table " + std::to_string(row[1]) + (row[1] == 22 ? "\r\n" : "");
        EXPECT_EQ(comment.str(), expected) << "configuration parameter " << row[0];
    }
    for (int configParam : {4, 13, 30, -1})
    {
        CString comment;
        app->GetBlockComment(configParam, 1, comment);
        EXPECT_EQ(comment.str(), "Debug info : Invalid enum value") << configParam;
    }
}

TEST_F(ConfigCallsTest, TheSccCommentExplainsTheChosenConfiguration)
{
    ConfigParams config = AddSite();
    config.sccString = "1x4";
    CString comment;
    EXPECT_EQ(app->GetSCC_Comment(config, comment), srOK);
    // Compared as a whole, so the blank lines between the two sentences count as well, and so does
    // the missing line break at the end.
    EXPECT_EQ(comment.str(),
              "The selected configuration data are valid for maximum Site Cell Configuration: 1x4\r\n\r\n"
              "\r\nThe antenna systems are mapped on cabinet positions from left to right with "
              "increasing antenna system numbers.");
}

TEST_F(ConfigCallsTest, WithoutPomuEveryCallAnswersAnError)
{
    // The app that SetUp made has a running pomu, so it has to go before an app without one can
    // take its place.
    delete CApp::GetAppObj();
    // The monitor manager fails, so the facade never starts pomu.
    monitors.raiseOnCreate = true;
    app = MakeApp();
    // Creating the app already left errors behind. They are dropped here so that the count at the
    // end covers only the six calls below.
    ClearErrorStatus();
    NewErrors();
    ConfigParams config;
    // A text that must survive: the two calls that receive it fail without touching it.
    CString text = "kept";
    int values[2] = {};
    EXPECT_EQ(app->BuildConfiguration(config, (folder / "x.dbt").string().c_str(), 0), srError);
    EXPECT_EQ(app->GetSCC_Comment(config, text), srError);
    EXPECT_EQ(app->GetBlockComment(0, 1, text), srError);
    EXPECT_FALSE(app->FilterUpdateBasicConfig(config));
    EXPECT_EQ(app->FiltrateStore(0, config, 0, 0, 0), 0);
    EXPECT_EQ(app->FiltrateRestore(1, values, 2, 0, 0), -1);
    EXPECT_EQ(text.str(), "kept");
    // Each of the six calls records the failed check once, whether it answers srError, false, 0 or
    // -1.
    EXPECT_EQ(Count(NewErrors(), "m_pPomuApp != NULL"), 6);
    EXPECT_FALSE(std::filesystem::exists(folder / "x.dbt"));
}

// ---- The IDB in memory back into the configuration ----

class ConfigRestoreFromIdbTest : public ConfigCallsTest
{
protected:
    // The site built at the revision and opened as the IDB in memory; the configuration as the dialogs
    // hold it, with two RE entries in sector 0.
    ConfigParams Opened(int revision = oms_kolm_struct_rev_55_0,
                        const std::function<void(std::string&)>& edit = nullptr)
    {
        ConfigParams config = AddSite();
        config.sccString = "1x4";
        ConfigDefineCodes codes;
        ResetConfigDefineCodes(codes);
        CApp::ConfigParamsToConfigDefineCodes(config, codes, 0);
        // Runs after the fill, because it works on words the fill left undefined, turning their -1
        // into -2, "any".
        CApp::ConfigDefineCodesConvertUndefinedToAll(codes);
        const std::string path = (folder / "site.dbt").string();
        // Called directly with the structure revision, which is how AnOlderIdbKeepsItsReEntries
        // gets an IDB of revision 199. The checks are EXPECT and not ASSERT because a function
        // that returns a value cannot use ASSERT.
        EXPECT_EQ(pomu_build_idb(&codes, nullptr, nullptr, path.c_str(), revision), kPomuDone);
        if (edit)
        {
            std::string text = ReadFile(path);
            edit(text);
            // The stream is a temporary, so the file is flushed and closed at the end of this
            // statement, before Kolm opens it. Binary mode keeps the line ends as they were read.
            std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        }
        std::string name = path;
        EXPECT_EQ(Kolm_OpenIDB_File(name.data(), 0, false), oms_kolm_result_ok);
        // The sector count starts at 0 and the RE numbers at 99, so that a test can tell what the
        // restore wrote from what it left alone.
        config.noOfAntennaSectors = 0;
        AntennaSystemParams& system = config.antennaSector[0].antennaSystem[0];
        system.maxNoOfRE = 2;
        system.re[0].instanceID = system.re[1].instanceID = 99;
        return config;
    }

    static int Re(const ConfigParams& config, int sector, int entry)
    {
        return config.antennaSector[sector].antennaSystem[0].re[entry].instanceID;
    }
};

TEST_F(ConfigRestoreFromIdbTest, WithoutRelationTheRunningNumberIsWritten)
{
    ConfigParams config = Opened();
    int grid[MAX_NO_OF_ANTENNA_SECTORS][MAX_NO_OF_ANTENNA_SYSTEMS];
    ASSERT_EQ(app->GetSectorConfigs(grid), srOK);
    EXPECT_EQ(grid[0][0], Code(pomu::kTableTrx, kTrx));
    // A sector the site does not use reads as 0.
    EXPECT_EQ(grid[1][0], 0);

    // The test content's build gives every IDB a relation (of zero pairs); this site has none.
    Kolm_Sector_ReRelation none;
    ASSERT_EQ(Kolm_SetSector_ReRelation(none), oms_kolm_result_ok);
    char hasRelation = 0;
    EXPECT_EQ(app->restoreREInstanceIDtoConfigParams(&config, &hasRelation), srOK);
    EXPECT_EQ(hasRelation, 0);
    EXPECT_EQ(config.noOfAntennaSectors, 1);
    EXPECT_EQ(config.antennaSector[0].noOfAntennaSystems, 1);
    // Both entries held 99 before the call; without a relation they are numbered 0 and 1 in their
    // order.
    EXPECT_EQ(Re(config, 0, 0), 0);
    EXPECT_EQ(Re(config, 0, 1), 1);
    // From "55:0" on, the RE number of an entry is its stored instance.
    EXPECT_EQ(app->GetSector(&config, 1, -1), 0);
    // Only instances 0 and 1 are stored by now, so RE 2 belongs to no sector.
    EXPECT_EQ(app->GetSector(&config, 2, -1), -1);
}

TEST_F(ConfigRestoreFromIdbTest, TheRelationGivesTheNumbersAndTheSectors)
{
    ConfigParams config = Opened();
    Kolm_Sector_ReRelation relation;
    // The pairs are sector and RE number: sector 0 has RE 5 and 7, and sector 1 uses RE 5 as well.
    relation.noOfEntries = 3;
    relation.entries[0] = {0, 5};
    relation.entries[1] = {0, 7};
    relation.entries[2] = {1, 5};
    ASSERT_EQ(Kolm_SetSector_ReRelation(relation), oms_kolm_result_ok);

    char hasRelation = 0;
    EXPECT_EQ(app->restoreREInstanceIDtoConfigParams(&config, &hasRelation), srOK);
    EXPECT_EQ(hasRelation, 1);
    EXPECT_EQ(Re(config, 0, 0), 5);
    EXPECT_EQ(Re(config, 0, 1), 7);
    EXPECT_EQ(Re(config, 1, 0), 5);
    // Sector 1 shares RE 5 with sector 0, so its entry names 5 as its parent too.
    EXPECT_EQ(config.antennaSector[1].antennaSystem[0].re[0].parentID, 5);

    // The sector of an RE is the first pair's, one further for the second sector of a shared radio.
    struct Case
    {
        int mark;
        int shared;
        int expected;
    };
    // RE 7 has the single pair {0, 7}, so its base is sector 0. A mark of -1 adds nothing, a mark
    // of 0 adds one only with a shared value other than -1, and the marks 1 and 2 add one in
    // either case tried.
    for (const Case& c : {Case{-1, 0, 0}, Case{0, -1, 0}, Case{0, 0, 1}, Case{1, -1, 1}, Case{2, 5, 1}})
    {
        config.antennaSector[0].antennaSystem[0].re[0].sharedRusType = c.mark;
        EXPECT_EQ(app->GetSector(&config, 7, c.shared), c.expected) << c.mark << " " << c.shared;
    }
    // The mark is still 2 from the last case, so the first pair {0, 5} gives sector 0 plus one.
    EXPECT_EQ(app->GetSector(&config, 5, -1), 1) << "the first pair with RE 5, marked";
    config.antennaSector[0].antennaSystem[0].re[0].sharedRusType = -1;
    // No pair names RE 9, so there is no sector to start from.
    EXPECT_EQ(app->GetSector(&config, 9, 0), -1);
}

TEST_F(ConfigRestoreFromIdbTest, AnOlderIdbKeepsItsReEntries)
{
    ConfigParams config = Opened(199);
    char hasRelation = 0;
    EXPECT_EQ(app->restoreREInstanceIDtoConfigParams(&config, &hasRelation), srNotForStructRev);
    EXPECT_EQ(config.noOfAntennaSectors, 1) << "steps 1 to 3 ran";
    EXPECT_EQ(Re(config, 0, 0), 99);
    // Before "55:0" the RE number of an entry is its place in the count of all entries.
    EXPECT_EQ(app->GetSector(&config, 1, -1), 0);
    // Both entries still store 99, yet the answer is -1: the count has two places, so 1 is found
    // and 99 is not.
    EXPECT_EQ(app->GetSector(&config, 99, -1), -1);
}

// The first sector's basic configuration replaced by a code the table lacks.
void WithAnUnknownFirstCode(std::string& text)
{
    const std::string known =
        std::to_string(Code(pomu::kTableTrx, kTrx)) + "\t\t\t// Kolm basic conf. Sect. 1 (2)";
    const std::size_t at = text.find(known);
    ASSERT_NE(at, std::string::npos);
    // The position of the first tab equals the length of the code, so only its digits are
    // exchanged, and the tabs and the remark behind them stay.
    text.replace(at, known.find('\t'), "12999");
}

TEST_F(ConfigRestoreFromIdbTest, ACodeTheTableLacksBecomesItsLastId)
{
    Opened(oms_kolm_struct_rev_55_0, WithAnUnknownFirstCode);
    int grid[MAX_NO_OF_ANTENNA_SECTORS][MAX_NO_OF_ANTENNA_SYSTEMS];
    ASSERT_EQ(app->GetSectorConfigs(grid), srOK);
    // "Unknown", the table's last row.
    EXPECT_EQ(grid[0][0], g_basicConfigTypeConvTableObj.TextToID("Unknown"));
    // The number is pinned as well, because the read hold test below compares against it.
    EXPECT_EQ(grid[0][0], 12680);
}

// A read hold answers the grid of its first reading: an IDB opened while it lives is not seen until
// it goes.
TEST_F(ConfigRestoreFromIdbTest, AReadHoldKeepsTheSectorGridOfItsFirstReading)
{
    Opened();
    int first[MAX_NO_OF_ANTENNA_SECTORS][MAX_NO_OF_ANTENNA_SYSTEMS];
    int grid[MAX_NO_OF_ANTENNA_SECTORS][MAX_NO_OF_ANTENNA_SYSTEMS];
    {
        // The hold has to begin before the first reading and end before the last one, hence the
        // inner block.
        const CReadHold hold;
        ASSERT_EQ(app->GetSectorConfigs(first), srOK);
        // If the first IDB already gave the replacement code, the comparison below would hold with
        // or without a kept grid.
        ASSERT_NE(first[0][0], 12680);
        Opened(oms_kolm_struct_rev_55_0, WithAnUnknownFirstCode);
        ASSERT_EQ(app->GetSectorConfigs(grid), srOK);
        // The rows lie one after another in memory, so the whole grid is compared as one run of
        // kSectorGridEntries numbers.
        EXPECT_TRUE(std::equal(&grid[0][0], &grid[0][0] + CReadHold::kSectorGridEntries, &first[0][0]));
    }
    ASSERT_EQ(app->GetSectorConfigs(grid), srOK);
    EXPECT_EQ(grid[0][0], 12680);
}

TEST_F(ConfigRestoreFromIdbTest, TheSccTextOfTheIdb)
{
    Opened();
    EXPECT_EQ(app->GetSCCString().str(), "1x4");
}

TEST_F(ConfigRestoreFromIdbTest, WithoutAnIdbNothingIsRead)
{
    StartLog();
    ConfigParams config;
    // The 4 here and the 42 in the grid are marks: a failing call has to leave the caller's data
    // as it was.
    config.noOfAntennaSectors = 4;
    char hasRelation = 0;
    EXPECT_EQ(app->restoreREInstanceIDtoConfigParams(&config, &hasRelation), srError);
    EXPECT_EQ(config.noOfAntennaSectors, 4);
    EXPECT_THAT(Log(), HasSubstr("CApp::restoreREInstanceIDtoConfigParams() return with error\n"));
    int grid[MAX_NO_OF_ANTENNA_SECTORS][MAX_NO_OF_ANTENNA_SYSTEMS] = {{42}};
    EXPECT_EQ(app->GetSectorConfigs(grid), srError);
    EXPECT_EQ(grid[0][0], 42);
    EXPECT_EQ(app->GetSCCString().str(), "");
}

} // namespace
} // namespace facade_test
