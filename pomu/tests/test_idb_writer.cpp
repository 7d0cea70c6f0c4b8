// The text IDB writer over three small models of hand-written builders (a Bemi site with K-type
// CDUs, cables, passive data and climate sets, a Gilu site, a Hami+Hami+Gupa site). The files are
// compared with golden files and opened with kolm's own text reader, which binds them as an IDB
// image and saves them back as text.
#include "pomu_test_support.h"

#include "general/error_handler.h"
#include "kolm/dbh/dbh_state.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "pomu/data/config_content.h"
#include "pomu/engine/basic_configs.h"
#include "pomu/engine/idb_writer.h"
#include "pomu/engine/model_building.h"
#include "pomu/engine/pomu_context.h"
#include "pomu/engine/station_model.h"

#include <gmock/gmock.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <sstream>

using namespace pomu;
using namespace pomu_test;

namespace
{

// Shared by every test of the binary that builds with Progress or ReenteringProgress, so it grows
// across builds. SetUp empties it, and a test that checks the steps of several builds clears it
// before each one.
std::vector<std::pair<int, int>> g_progress;

void Progress(int percent, int state)
{
    g_progress.emplace_back(percent, state);
}

int Code(int table, const char* name)
{
    return lookup_code_by_name(table, name);
}

// The Bemi site with two more CDUs (instances 1 and 4), an unplaced PSU and a cable.
void BemiSite(int cabinets, int, int, int)
{
    set_cabinet_count(cabinets);
    run_cabinet_table(cabinet_table_id("Bemi"));
    // CDU 0 has no row here although it is used below: the cabinet table run just before places
    // it. The table therefore has to run before the add_ru and type calls that name CDU 0.
    add_hardware_row("CDU", "1", 1, "0", "L", "01", "10");
    add_hardware_row("CDU", "4", 1, "0", "L", "01", "20");
    add_hardware_row("FEEDER", "0", 3, "0", "", "", "");
    add_ru("DX", "0", 1, 0, 0, 1, "", nullptr);
    add_ru("EC", "0", 1, 0, 0, 1, "", nullptr);
    add_ru("CABINET", "0", 1, 2, 0, 1, "", nullptr);
    add_ru("CDU", "0", 1, 1, 0, 1, "", nullptr);
    add_ru("CDU", "1", 1, 1, 0, 1, "", nullptr);
    add_ru("CDU", "4", 1, 1, 0, 1, "", nullptr);
    add_ru("PSU", "2", 2, 1, 0, 1, "", nullptr);
    add_ru("FEEDER", "0", 1, 3, 0, 1, "", nullptr);
    // Instance 0 is the G-type and instances 1 and 4 are the K-types. The gaps are deliberate
    // input for the K numbering, which has to give 1 and 4 the numbers 0 and 1, while the G-type
    // keeps its own instance.
    set_ru_type_data("CDU", "0", "CDU_G9", "3", "4");
    set_ru_type_data("CDU", "1", "CDU_K9", "3", "4");
    set_ru_type_data("CDU", "4", "CDU_K9", "3", "4");
    set_ru_type_data("DX", "0", "DXU_21", "1", "0");
    add_cable("FEEDER", "0", "", 0, 0, 0, "RPM 777 123/2/05");
    add_passive_parameter("CABINET", "0", "CAB", "EX0001", "0A1B", -1);
    // Three hex digits make one and a half bytes, so this entry runs the padding of passive data:
    // the writer puts out two bytes, ABC0. An even text here would leave the golden file without
    // that case.
    add_passive_parameter("CABINET", "0", "CAB", "EX0002", "ABC", -1);
    add_passive_parameter("CDU", "0", "CDU", "RX0001", "01", -1);
}

// Stands in for the content's TRX module of G9d_2.2/1. Both units get type data before TRX 0 is
// selected, since the list and way calls that follow name no owner and work on the unit selected
// last.
void TrxModule(const char*, int, int, int, int, int, int, int, int, int, int, TrxBuildContext*)
{
    add_ru("TRX", "0", 1, 0, -1, 0, "G9d_2.2/1", nullptr);
    add_ru("TRX", "1", 1, 0, -1, 0, "G9d_2.2/1", nullptr);
    set_ru_type_data("TRX", "0", "TRU9", "3", "1");
    set_ru_type_data("TRX", "1", "TRU9", "3", "1");
    select_list_ru("TRX", "0");
    add_to_connection_list("CDU", "0");
    add_to_connection_list("PSU", "0");
    select_way_instance("TRX", "0");
    // The way members below belong to the way started here, which in turn belongs to the unit
    // picked by select_way_instance. Moving a member call above either line would change its
    // owner.
    start_dependency_way("1");
    add_way_instance("TRX", "0", "", 1);
    add_way_instance("CDU", "0", "G", 0);
    add_way_instance("CDU", "1", "", 1);
    raise_sw_revision('E');
}

// Unlike the TRX module, which passes a fixed -1, this one hands its sixth argument on as the
// fifth of add_ru, so the build decides which hardware the two PSUs are matched to.
void PowerModule(const char*, int, int, int, int, int match, int, int, int, int, int, TrxBuildContext*)
{
    add_ru("PSU", "0", 1, 1, match, 1, "", nullptr);
    add_ru("PSU", "1", 1, 1, match, 1, "", nullptr);
}

void ClimateModule(const char*, int, int, int, int, int, int, int, int, int, int, TrxBuildContext*)
{
    // The index chosen here is repeated in both add_climate_value calls; the three numbers have to
    // stay equal for the values to land in the chosen set.
    set_climate_values_index(2);
    add_climate_value(2, "VersionNumber", "1");
    add_climate_value(2, "FanSpeed", "40");
}

// A site without CDU, PSU or feeder calls of its own. The TRX module of its row still names CDUs,
// so this model shows the writer with far less hardware behind the same module.
void GiluSite(int cabinets, int, int, int)
{
    set_cabinet_count(cabinets);
    run_cabinet_table(cabinet_table_id("Gilu/2+Gilu/8"));
    add_ru("DX", "0", 1, 0, 0, 1, "", nullptr);
    add_ru("CABINET", "0", 1, 2, 0, 1, "", nullptr);
}

void HamiGupaSite(int cabinets, int, int, int)
{
    set_cabinet_count(cabinets);
    // The table covers four cabinets while HamiRequest asks for three, two Hami and one Gupa. The
    // cabinet count is set first so that it is known when the table is run.
    run_cabinet_table(cabinet_table_id("Hami+Hami+Gupa+Gupa"));
    add_ru("DX", "0", 1, 0, 0, 1, "", nullptr);
    // The second DX differs from the first in its instance and in its fifth argument, 1 instead of
    // 0, which is where PowerModule passes its match. The golden file thus holds two DX units in
    // one station.
    add_ru("DX", "1", 1, 0, 1, 1, "", nullptr);
}

// Each test gets a library whose builders, configurations and climate set are the ones registered
// in SetUp. The request helpers describe those configurations, BuildTo and Written run the real
// export into the test's folder, and ReadBack gives the result to kolm's reader. Changing a row, a
// template or a request changes the golden files too.
class IdbWriter : public LoadedPomu
{
protected:
    void SetUp() override
    {
        LoadedPomu::SetUp();
        // The base fixture has already started the library with its content. It is closed and
        // started again without it, so that the golden files depend on the builders above and not
        // on the content's data. The callback goes in with this start.
        pomu_exit();
        StartWithoutContent(Progress);
        g_progress.clear();
        // These names have to be the ones the rows and requests use: a TRX configuration whose
        // name has no module is emptied from its slot during the build, as the unbuilt case
        // further down shows.
        register_content_module("G9d_2.2/1", TrxModule);
        register_content_module("AC230V_None/1", PowerModule);
        register_content_module("Clim_Fan/2", ClimateModule);
        // A template holds for the rows added after it, so each one stands directly before its
        // AddRow. Swapping two of these pairs halfway would run the wrong site callback for a
        // cabinet type.
        const int bemi[] = {2, 0, 2, 0, 1, 1, 1, 6};
        set_basic_config_template(BemiSite, bemi);
        AddRow(1, "Bemi", 0, "-", 0, 0, "1x2+1x2+1x2");
        const int gilu[] = {1, 2, 0, 1, 1, 1, 6};
        set_basic_config_template(GiluSite, gilu);
        AddRow(1, "Gilu/2", 0, "-", 0, 0, "2|4|2");
        const int hami[] = {1, 0, 1, 3, 3, -3, 5, 1, 6};
        set_basic_config_template(HamiGupaSite, hami);
        AddRow(2, "Hami", 1, "Gupa", 1, 0, "4");
        // The two parameters below belong to this set. They are two and three bytes long, which
        // gives the climate element its length of 35; the 5308 of revision 168 and the golden
        // files rest on that as well.
        add_climate_set("NORM_FAN", "Clim_Fan/2");
        add_climate_param("EC0001", "0A0B");
        // Seven digits on purpose: the writer keeps whole bytes, so 123456 goes out as three bytes
        // and the last digit is dropped. Passive data is treated the other way and padded with a
        // zero.
        add_climate_param("EC0002", "1234567");
        // Neither array has an initialiser, and the export gets both as plain pointers, so all
        // twelve places are filled before the first build.
        std::fill(std::begin(band_), std::end(band_), 8);
        std::fill(std::begin(keep_t_), std::end(keep_t_), 1);
        reader_ = std::make_unique<KolmTextReader>(folder_.Path());
    }

    void TearDown() override
    {
        // Released in the reverse order of SetUp, before the base fixture it was built on is taken
        // down.
        reader_.reset();
        LoadedPomu::TearDown();
    }

    // The row is what a request is matched with. Count and type of the cabinets have to agree with
    // the request helpers; a cabinet type without a row makes the build end with kPomuNotFound.
    static void AddRow(int count1, const char* cabinet1, int count2, const char* cabinet2, int per_cabinet,
                       int cable, const char* antenna)
    {
        const char* names[12];
        // The row takes all twelve TRX names, so the unused places are filled with a dash. Only
        // the first place names a configuration, which is the one TrxModule is registered for.
        std::fill(std::begin(names), std::end(names), "-");
        names[0] = "G9d_2.2/1";
        add_basic_config_row(count1, Code(kTableCabinet, cabinet1), count2, Code(kTableCabinet, cabinet2), 0,
                             per_cabinet, cable, 3, 0, names, antenna, '0', "DBB_10_01");
    }

    static ConfigDefineCodes BemiRequest()
    {
        ConfigDefineCodes q;
        // The codes are reset first because only some of them are set below; the rest keep their
        // reset value. The other two requests start from this one, so a change here reaches all
        // three golden files.
        ResetConfigDefineCodes(q);
        q.values[ConfigDefineCodes::build_method] = 0;
        q.values[ConfigDefineCodes::transmission] = 2;
        q.values[ConfigDefineCodes::cabinets] = 1;
        q.values[ConfigDefineCodes::qorv_equipment] = 0;
        q.values[ConfigDefineCodes::dbb_types] = Code(kTableDbb, "DBB_10_01");
        q.values[ConfigDefineCodes::cabinet_type] = Code(kTableCabinet, "Bemi");
        q.values[ConfigDefineCodes::power_system] = Code(kTablePower, "AC230V_None/1");
        q.values[ConfigDefineCodes::climate_system] = Code(kTableClimate, "Clim_Fan/2");
        q.values[ConfigDefineCodes::cable_length] = 0;
        q.values[ConfigDefineCodes::trx_config] = Code(kTableTrx, "G9d_2.2/1");
        q.values[ConfigDefineCodes::cabinet_value] = 77;
        q.values[ConfigDefineCodes::as_value] = 5;
        q.values[ConfigDefineCodes::as_kind_code] = 2;
        q.values[ConfigDefineCodes::as_kind] = 13;
        SetAntennaText(q, "");
        return q;
    }

    static ConfigDefineCodes GiluRequest()
    {
        ConfigDefineCodes q = BemiRequest();
        q.values[ConfigDefineCodes::cabinet_type] = Code(kTableCabinet, "Gilu/2");
        return q;
    }

    static ConfigDefineCodes HamiRequest()
    {
        ConfigDefineCodes q = BemiRequest();
        q.values[ConfigDefineCodes::cabinets] = 3;
        q.values[ConfigDefineCodes::transmission] = 0;
        // The cabinet types stand in consecutive places of the values, one for each cabinet. Their
        // order, two Hami and then a Gupa, follows the row added with AddRow(2, "Hami", 1,
        // "Gupa").
        q.values[ConfigDefineCodes::cabinet_type] = Code(kTableCabinet, "Hami");
        q.values[ConfigDefineCodes::cabinet_type + 1] = Code(kTableCabinet, "Hami");
        q.values[ConfigDefineCodes::cabinet_type + 2] = Code(kTableCabinet, "Gupa");
        q.values[ConfigDefineCodes::per_cabinet] = 0;
        // Power and climate codes are also kept one to a cabinet. All three places are filled,
        // because the base request set only the first.
        for (int k = 0; k < 3; ++k)
        {
            q.values[ConfigDefineCodes::power_system + k] = 3;
            q.values[ConfigDefineCodes::climate_system + k] = 6;
        }
        return q;
    }

    std::string Path(const char* name) const { return (folder_.Path() / name).string(); }

    int BuildTo(const ConfigDefineCodes& q, const char* name, int rev = kStructRevCurrent)
    {
        // The text made by Path is a temporary that lives to the end of this whole statement, so
        // the pointer stays good while the export runs. It must not be kept beyond it.
        return pomu_build_idb(&q, band_, keep_t_, Path(name).c_str(), rev);
    }

    std::string Written(const ConfigDefineCodes& q, const char* name, int rev = kStructRevCurrent)
    {
        // A failed build is recorded but does not stop the test, so callers then compare the text
        // of a file that may not be there. The first message in the output is the one to look at.
        EXPECT_EQ(BuildTo(q, name, rev), kPomuDone);
        return ReadFile(Path(name));
    }

    // Opens the file with kolm's text reader, binds it and saves it back as text.
    void ReadBack(const char* name) { reader_->ExpectReadsBack(Path(name)); }

    int band_[12];
    int keep_t_[12];
    std::unique_ptr<KolmTextReader> reader_;
};

// Counts occurrences that do not overlap, going on behind each find. The piece must not be empty:
// the search would then find the same place again and never end.
std::size_t Count(const std::string& text, const std::string& piece)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size()))
        ++n;
    return n;
}

TEST_F(IdbWriter, ThreeModelsMatchTheirGoldenFilesAndReadBack)
{
    const struct
    {
        const char* name;
        // Requests are copied into the table, and one name serves as both the written file and its
        // golden file.
        ConfigDefineCodes request;
    } kModels[] = {{"bemi.cfg", BemiRequest()}, {"gilu.cfg", GiluRequest()}, {"hami.cfg", HamiRequest()}};
    for (const auto& model : kModels)
    {
        SCOPED_TRACE(model.name);
        const std::string text = Written(model.request, model.name);
        EXPECT_GOLDEN(text, model.name);
        // The comparison with the golden file proves the bytes stayed the same; reading back
        // proves that kolm accepts them. A golden file that was renewed with a mistake can still
        // be caught here.
        ReadBack(model.name);
    }
}

} // namespace

namespace
{

TEST_F(IdbWriter, SpecificLengthChecksTheFixedSizes)
{
    // At 168 the fixed sizes add up to the table's 5270: the line carries it plus the climate element
    // (one cabinet with a NORM set of two parameters: 1 + 17 + 8 + 9, and 3).
    const std::string text = Written(BemiRequest(), "rev168.cfg", 168);
    // 5270 from the table plus 35 for the climate element and 3 for its head makes 5308. The line
    // is taken at a fixed distance behind the head, and 26 is exactly its length including CR LF.
    EXPECT_EQ(text.substr(kCentralHeadChars, 26), "5308\t\t// Specific Length\r\n");
    EXPECT_EQ(Log().find("Specific Length(="), std::string::npos);
    EXPECT_NE(text.find("\"23:0\"\t\t// Kolm DB struct revision (7)"), std::string::npos);
    EXPECT_EQ(text.find("Kolm Antenna Supervision"), std::string::npos); // from 169 on
    ReadBack("rev168.cfg");

    const std::string current = Written(BemiRequest(), "rev200.cfg");
    // At the current revision the line carries the table's 32520 as it is, with nothing added for
    // the climate element, and the difference from the counted sum is only logged. The build still
    // succeeds.
    EXPECT_EQ(current.substr(kCentralHeadChars, 27), "32520\t\t// Specific Length\r\n");
    EXPECT_NE(Log().find("The Specific Length(=32520) is not equal to the check sum(="), std::string::npos);
}

} // namespace

namespace
{

TEST_F(IdbWriter, FileEndsEveryLineInCrLfAsGrepCountsThem)
{
    Written(HamiRequest(), "crlf.cfg");
    const std::string text = ReadFile(Path("crlf.cfg"));
    // The $'\r' form is a bash quoting, while popen starts the plain shell, so the command is
    // wrapped in bash -c. The path stands in single quotes and must not contain one.
    const std::string command = "grep -c $'\\r' '" + Path("crlf.cfg") + "'";
    std::FILE* pipe = popen(("bash -c \"" + command + "\"").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char answer[32] = {};
    ASSERT_NE(std::fgets(answer, sizeof answer, pipe), nullptr);
    pclose(pipe);
    // grep counts the lines that hold a CR, so an equal number of line feeds means no line lacks
    // one. The next check adds that the CR stands directly before the LF, and the last that the
    // file does not end in an open line.
    EXPECT_EQ(std::stoul(answer), Count(text, "\n"));
    EXPECT_EQ(Count(text, "\r\n"), Count(text, "\n"));
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

TEST_F(IdbWriter, ABuildReportsItsProgressAndFailuresLeaveNoEmptyFile)
{
    EXPECT_EQ(BuildTo(BemiRequest(), "ok.cfg"), kPomuDone);
    // The state is 2 while the build runs, 1 with the final 100 of a good build and 0 with the 100
    // of a failed one. A failure reports none of the steps between.
    EXPECT_EQ(g_progress,
              (std::vector<std::pair<int, int>>{{40, 2}, {50, 2}, {65, 2}, {80, 2}, {98, 2}, {100, 1}}));

    g_progress.clear();
    ConfigDefineCodes none = BemiRequest();
    // A cabinet type for which SetUp adds no row, so the search for a configuration comes back
    // empty.
    none.values[ConfigDefineCodes::cabinet_type] = Code(kTableCabinet, "Kusi");
    EXPECT_EQ(BuildTo(none, "none.cfg"), kPomuNotFound);
    EXPECT_FALSE(std::filesystem::exists(Path("none.cfg")));
    EXPECT_EQ(g_progress, (std::vector<std::pair<int, int>>{{100, 0}}));

    g_progress.clear();
    const std::string missing = Path("no/such/folder.cfg");
    // The request is still the one that finds nothing, yet the answer is about the file: the path
    // is tried before the configuration is looked up. Exchanging the two steps in the export would
    // change this result.
    EXPECT_EQ(pomu_build_idb(&none, band_, keep_t_, missing.c_str(), kStructRevCurrent), kPomuCannotOpenFile);
    EXPECT_NE(Log().find("No file generated, unable to open file \r\n" + missing + "\r\n"),
              std::string::npos);
    EXPECT_EQ(g_progress, (std::vector<std::pair<int, int>>{{100, 0}}));
    EXPECT_FALSE(has_selected_basic_config()); // the model is freed after every build
}

// The main program's progress callback pumps its messages, so any export may be entered during a
// build: each refuses with its failure value and a line, and the build goes on undisturbed.
std::vector<int> g_reentered;

void ReenteringProgress(int percent, int state)
{
    g_progress.emplace_back(percent, state);
    // A good build reports 40 once, as its first step. Acting on that step alone makes the calls
    // run a single time, in the middle of a build.
    if (percent != 40)
        return;
    ConfigDefineCodes request;
    ResetConfigDefineCodes(request);
    int band[12] = {}, keep[12] = {};
    // The text starts as x and the code as 7, so the empty text and the -1 expected later can only
    // have been written by the refused calls.
    char text[kPomuCommentBufferSize] = "x";
    int code = 7;
    ConfigFilter filter{};
    ConfigSelection selection[160] = {};
    // Any address that is not null will do. It is there so that the null checked below cannot be
    // the starting value.
    pomu::ClimateParameterSet* sets = reinterpret_cast<pomu::ClimateParameterSet*>(&code);
    void* result = nullptr;
    char* texts[1];
    // These two give no result to collect. That they were refused shows in their log lines and in
    // the build running to its end with its content still loaded.
    pomu_init(Progress);
    pomu_exit();
    // The elements of a braced list are evaluated from left to right. So text[0] is read after
    // pomu_get_config_str and code after pomu_get_config_code, and the expected list depends on
    // this order.
    g_reentered = {pomu_build_idb(&request, band, keep, "/dev/null", kStructRevCurrent),
                   pomu_get_config_str(kTableCabinet, 1, text),
                   text[0],
                   pomu_get_config_code(kTableCabinet, &code, "Bemi"),
                   code,
                   pomu_get_alt_first(kTableCabinet, &code),
                   pomu_get_alt_next(kTableCabinet, &code),
                   pomu_get_block_comment(kTableCabinet, 1, text)[0],
                   pomu_get_scc_comment(&request, text)[0],
                   pomu_getPortHwName("01") == nullptr,
                   pomu_GetRxWayMapInfo(1, text),
                   *pomu_GetClimateParameters(&sets) == nullptr,
                   pomu_filter_config_params(0, kWantCabinetType, &filter, 0, &result),
                   pomu_filter_config_params_separate(0, &filter, 0, 0),
                   pomu_filter_config_params_int_result(8, &code, 1, 0, 0),
                   pomu_filter_config_params_string_result(19, texts, 1, 0, 0),
                   pomu_filter_update_basic_config(&filter),
                   pomu_get_config_first(selection, &request),
                   pomu_get_config_next(selection, &request)};
}

TEST_F(IdbWriter, ExportsEnteredFromTheProgressOfABuildAreRefused)
{
    // The callback is exchanged in the running library. Starting it again with another callback
    // would lose the modules and rows that SetUp registered.
    context().progress = ReenteringProgress;
    EXPECT_EQ(BuildTo(BemiRequest(), "ok.cfg"), kPomuDone);
    EXPECT_EQ(g_progress.back(), std::make_pair(100, 1));
    // One value for each element collected in the callback, in the same order: a refused build
    // gives 0, the lookups kPomuNotFound, the walks kPomuEndOfList. An export added there needs
    // its value here and its name in the list below.
    EXPECT_EQ(g_reentered,
              (std::vector<int>{0, kPomuNotFound, 0, kPomuNotFound, -1, kPomuEndOfList, kPomuEndOfList, 0, 0,
                                1, 0, 1, -1, 0, 0, 0, 0, kPomuEndOfList, kPomuEndOfList}));
    for (const char* name :
         {"pomu_init", "pomu_exit", "pomu_build_idb", "pomu_get_config_str", "pomu_get_config_code",
          "pomu_get_alt_first", "pomu_get_alt_next", "pomu_get_block_comment", "pomu_get_scc_comment",
          "pomu_getPortHwName", "pomu_GetRxWayMapInfo", "pomu_GetClimateParameters",
          "pomu_filter_config_params", "pomu_filter_config_params_separate",
          "pomu_filter_config_params_int_result", "pomu_filter_config_params_string_result",
          "pomu_filter_update_basic_config", "pomu_get_config_first", "pomu_get_config_next"})
        EXPECT_NE(
            Log().find(std::string("ERROR: ") + name + " called while an IDB is being built, refused\r\n"),
            std::string::npos)
            << name;
    // After the build every export works again.
    int code = -1;
    EXPECT_EQ(pomu_get_config_code(kTableCabinet, &code, "Bemi"), kPomuDone);
    EXPECT_EQ(code, 1);
}

// The basic hardware of a site whose cabinet has more rows than a bank holds.
void OverfullSite(int cabinets, int, int, int)
{
    set_cabinet_count(cabinets);
    // The condition is "up to and including", so the loop adds kBankRows + 1 rows to bank 1 and
    // the last one finds no room.
    for (int i = 0; i <= kBankRows; ++i)
        add_hardware_row("ECM", "0", 1, "0", "", "", "");
    add_ru("DX", "0", 1, 0, 0, 1, "", nullptr);
}

TEST_F(IdbWriter, AModelShortOfItsHardwareOrWithoutSystemTypeIsAFailedBuild)
{
    // Both failing rows use these template numbers; only the site callback differs between them.
    const int overfull[] = {2, 0, 2, 0, 1, 1, 1, 6};
    set_basic_config_template(OverfullSite, overfull);
    AddRow(1, "Jabo", 0, "-", 0, 0, "1x2");
    // A TRX configuration that no module builds: its slot is emptied, and the station has no band.
    const char* names[12];
    std::fill(std::begin(names), std::end(names), "-");
    // No module is registered under this name. The request below has to carry the same TRX
    // configuration as the row, or the build would test something else than a missing module.
    names[0] = "A9d_4.4";
    set_basic_config_template(BemiSite, overfull);
    add_basic_config_row(1, Code(kTableCabinet, "Hodu"), 0, -1, 0, 0, 0, 3, 0, names, "1x2", '0',
                         "DBB_10_01");

    ConfigDefineCodes full = BemiRequest();
    full.values[ConfigDefineCodes::cabinet_type] = Code(kTableCabinet, "Jabo");
    ConfigDefineCodes unbuilt = BemiRequest();
    unbuilt.values[ConfigDefineCodes::cabinet_type] = Code(kTableCabinet, "Hodu");
    unbuilt.values[ConfigDefineCodes::trx_config] = Code(kTableTrx, "A9d_4.4");
    const struct
    {
        // Only a reference is kept, so the two requests above have to outlive this table.
        const ConfigDefineCodes& request;
        const char* file;
        const char* line;
    } kCases[] = {
        {full, "full.cfg", "ERROR: hardcoded database (db) too small\r\n"},
        {unbuilt, "unbuilt.cfg",
         "No file generated, the configuration has no system type the IDB can hold (-1)\r\n"},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.file);
        g_progress.clear();
        // The log keeps growing over the whole test. Its length is noted before the build, and the
        // message is searched from there, so a line of the case before cannot satisfy this one.
        const std::string before = Log();
        EXPECT_EQ(BuildTo(c.request, c.file), 0);
        EXPECT_FALSE(std::filesystem::exists(Path(c.file)));
        EXPECT_NE(Log().find(c.line, before.size()), std::string::npos) << Log().substr(before.size());
        EXPECT_EQ(g_progress, (std::vector<std::pair<int, int>>{{100, 0}}));
        EXPECT_FALSE(has_selected_basic_config());
    }
    // The next build is whole again.
    EXPECT_EQ(BuildTo(BemiRequest(), "ok.cfg"), kPomuDone);
}

// The created IDB goes through the system's safe save: a link keeps its place and its target takes the
// file; a build that finds nothing leaves the file that was there and nothing beside it.
TEST_F(IdbWriter, ABuildWritesThroughALinkAndOneThatFindsNothingLeavesTheOldFile)
{
    std::filesystem::create_directories(Path("site"));
    std::ofstream(Path("site/old.cfg"), std::ios::binary) << "the technician's last IDB";
    // The target is given relative to the folder that holds the link, not to the working directory
    // of the test.
    std::filesystem::create_symlink("site/old.cfg", Path("link.cfg"));
    ConfigDefineCodes none = BemiRequest();
    none.values[ConfigDefineCodes::cabinet_type] = Code(kTableCabinet, "Kusi");
    EXPECT_EQ(BuildTo(none, "link.cfg"), kPomuNotFound);
    EXPECT_EQ(ReadFile(Path("site/old.cfg")), "the technician's last IDB");
    EXPECT_EQ(BuildTo(BemiRequest(), "link.cfg"), kPomuDone);
    EXPECT_TRUE(std::filesystem::is_symlink(Path("link.cfg")));
    // The target is compared with a second build of the same request into a plain file. That works
    // because the path does not enter the text of the IDB.
    EXPECT_EQ(ReadFile(Path("site/old.cfg")), Written(BemiRequest(), "plain.cfg"));
    // One entry in the folder means the save left no helper file beside the target.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Path("site")), {}), 1);
}

TEST(IdbWriterFrame, ElementHeadsAndItemHeaders)
{
    std::string out;
    // Codes below ten are written with two digits, the length without a leading zero. Each call
    // replaces the text, so the same string can be used for the next one.
    EXPECT_EQ(format_element_head(out, 4, 6),
              "\t// FD Physical position\r\n04\t\t// Element Code (1)\r\n6\t\t// Element Length (2)\r\n");
    EXPECT_EQ(format_element_head(out, 148, 32).substr(0, 40),
              "\t// FD Market Name 53:0\r\n148\t\t// Element");
    // Codes without a name of their own are written as spare. The count below pins how many have
    // one, so naming another element means changing that number as well.
    EXPECT_EQ(format_element_head(out, 55, 1).substr(0, 10), "\t// spare\r");
    int named = 0;
    for (const char* name : element_name_table)
        named += std::strcmp(name, "spare") != 0 ? 1 : 0;
    EXPECT_EQ(named, 125);
    EXPECT_STREQ(element_name_table[152], "Kolm SECTOR RE Relation");
}

TEST(IdbWriterFrame, RevisionTextsAndSpecificLengths)
{
    // From 166 on the number in the text is the revision less 145, as 168 gives 23 and 200 gives
    // 55. The older rows do not follow this: 156 gives 20 and 94 gives 12, and 95 gets the text
    // and length of 200.
    const struct
    {
        int rev;
        const char* text;
        int length;
    } kRows[] = {{94, "12:0", 4798},   {95, "55:0", 32520},  {156, "20:0", 5100},
                 {166, "21:0", 5262},  {168, "23:0", 5270},  {175, "30:0", 15332},
                 {183, "38:0", 24276}, {199, "54:0", 27450}, {200, "55:0", 32520}};
    for (const auto& row : kRows)
    {
        char text[8];
        struct_rev_text(row.rev, text);
        EXPECT_STREQ(text, row.text) << row.rev;
        EXPECT_EQ(central_specific_length(row.rev), row.length) << row.rev;
    }
    // The version is what follows "Ver ", wherever that stands, up to the next blank and at most
    // seven characters: R12A_LONG becomes R12A_LO. Without "Ver " the result is empty.
    const struct
    {
        const char* revision;
        const char* version;
    } kVersions[] = {{"Ver R12A Build 5", "R12A"},
                     {"Ver R12A", "R12A"},
                     {"Ver R12A_LONG Build 1", "R12A_LO"},
                     {"Ver XBuild 1", ""},
                     {"Velk R12A", ""},
                     {"Velk Ver R01_00 Build 1", "R01_00"},
                     {"Ver Build", ""},
                     {"Build 3 Ver R9", "R9"}};
    for (const auto& row : kVersions)
        EXPECT_EQ(version_text_of(row.revision), row.version) << row.revision;
}

TEST_F(IdbWriter, SccTextsAreShortenedToEightCharacters)
{
    // Shortening goes only as far as it must. Dropping 1x turns eleven characters into 2+2+2; nine
    // characters of 2+2+2+2+2 become one plus and the five digits. A bar becomes a blank even in a
    // short text. What no rule shortens stays whole, all ten characters, and is logged.
    const struct
    {
        const char* in;
        const char* out;
    } kRows[] = {{"1x2+1x2+1x2", "2+2+2"},    {"1x2+1x4+1x2", "2+4+2"},
                 {"2|4|2", "2 4 2"},          {"2+2+2+2+2", "+22222"},
                 {"2+2+2", "2+2+2"},          {"ABCDEFGHIJ", "ABCDEFGHIJ"},
                 {"1x2|1x2|1x2", "12 12 12"}, {"", ""}};
    for (const auto& row : kRows)
    {
        std::string text = row.in;
        shorten_scc_text(text);
        EXPECT_EQ(text, row.out) << row.in;
    }
    EXPECT_NE(Log().find("\r\n WARNING: SCC string longer than 8 characters (ABCDEFGHIJ)."),
              std::string::npos);
    EXPECT_EQ(Count(Log(), "SCC string longer"), 1u);
}

TEST_F(IdbWriter, ExpectedFunctionListsContinueEveryTwentyLetters)
{
    // The model is empty, so no unit claims a function and every letter is N.
    reset_model();
    std::string out;
    // 254 letters are twelve full lines of twenty and one of fourteen, thirteen lines in all. The
    // leading P is not counted among the twenty.
    format_expected_functions(31, 63, out, 2); // 254 passive letters
    EXPECT_EQ(Count(out, "\r\n"), 14u);        // the comment and 13 lines
    EXPECT_EQ(out.substr(0, 59), "\t\t\t// Expected Passive Function\r\n\"PNNNNNNNNNNNNNNNNNNNN\"-\r\n");
    EXPECT_EQ(out.substr(out.size() - 19), " \"NNNNNNNNNNNNNN\"\r\n");
    // Exactly twenty letters need no continuation; with 21 the first line gets the trailing dash
    // and the last letter a line of its own.
    format_expected_functions(31, 20, out, 1);
    EXPECT_EQ(out, "\t\t\t// Expected Sub Function\r\n\"SNNNNNNNNNNNNNNNNNNNN\"\r\n");
    format_expected_functions(31, 21, out, 1);
    EXPECT_EQ(out, "\t\t\t// Expected Sub Function\r\n\"SNNNNNNNNNNNNNNNNNNNN\"-\r\n \"N\"\r\n");
}

TEST_F(IdbWriter, KTypeCdusAreNumberedInTheirVisitingOrder)
{
    // Unlike the export, this call leaves the model standing so that it can be looked at. The test
    // has to end the build itself further down.
    ASSERT_EQ(build_station_model(BemiRequest(), band_, keep_t_), kPomuDone);
    const CduKNumbers numbers = number_k_cdus();
    ASSERT_TRUE(numbers.has);
    // The place in the list is the instance of the CDU and the value is its number among the
    // K-types: instance 1 gets 0, instance 4 gets 1, and -1 marks the places without one.
    EXPECT_THAT(numbers.numbers, ::testing::ElementsAre(-1, 0, -1, -1, 1, -1));
    std::string out;
    write_unit_type(out, *find_row_by_name("CDU", 4), false, numbers);
    EXPECT_NE(out.find("\"CDU_K9\"\t// RU Name (12)\r\n1\t\t// Instance Data (1)\r\n"), std::string::npos);
    write_unit_type(out, *find_row_by_name("CDU", 0), false, numbers); // a G-type CDU keeps its instance
    EXPECT_NE(out.find("\"CDU_G9\"\t// RU Name (12)\r\n0\t\t// Instance Data (1)\r\n"), std::string::npos);
    finish_build();
    reset_model();
    EXPECT_FALSE(number_k_cdus().has);
}

} // namespace

namespace
{

// A model of hand-made rows, written without a build.
class IdbWriterRows : public IdbWriter
{
protected:
    void SetUp() override
    {
        IdbWriter::SetUp();
        // The base SetUp only registers; the rows of a test are added to an empty model here. A
        // configuration is selected all the same, because the writer takes the cabinet, TRX and
        // climate names from its codes.
        reset_model();
        set_cabinet_count(2);
        ConfigDefineCodes codes = BemiRequest();
        // This is the offset that an empty slot adds to the cabinet position: cabinet 1 becomes 4
        // in the slot test.
        codes.values[ConfigDefineCodes::master_cabinet_type] = 3;
        select_basic_config(codes);
    }

    HardwareRow& Row(const char* unit, const char* instance, int bank, const char* slot,
                     const char* subtype = nullptr, const char* second = "7")
    {
        // The hardware row comes first, then the unit that is placed on it, then its type data.
        // Without a subtype no type data is set at all, which is not the same as an empty one: the
        // empty one still sets RU type 4 and the function type.
        add_hardware_row(unit, instance, bank, "1", "R", "02", slot);
        add_ru(unit, instance, 1, bank, 1, 1, "", nullptr);
        if (subtype)
            set_ru_type_data(unit, instance, subtype, "4", second);
        HardwareRow* row = find_row_by_name(unit, std::atoi(instance));
        EXPECT_NE(row, nullptr) << unit << instance;
        return *row;
    }

    std::string Central()
    {
        std::string out;
        EXPECT_EQ(write_central_config(out, kStructRevCurrent), 1);
        return out;
    }
};

TEST_F(IdbWriterRows, SlotsThatAreNoNumberAreWrittenAs255)
{
    const struct
    {
        const char* slot;
        const char* position; // cabinet, rack, shelf and slot lines
    } kRows[] = {
        {"07", "1\t\t// Cabinet Position (1)\r\n\"R\"\t\t// Rack Position (1)\r\n02\t\t// Shelf Position "
               "(1)\r\n07"},
        {"", "4\t\t// Cabinet Position (1)\r\n\"R\"\t\t// Rack Position (1)\r\n02\t\t// Shelf Position "
             "(1)\r\n255"},
        {"-", "1\t\t// Cabinet Position (1)\r\n\"R\"\t\t// Rack Position (1)\r\n02\t\t// Shelf Position "
              "(1)\r\n255"},
        {"-5", "1\t\t// Cabinet Position (1)\r\n\"R\"\t\t// Rack Position (1)\r\n02\t\t// Shelf Position "
               "(1)\r\n255"},
        {"A", "1\t\t// Cabinet Position (1)\r\n\"R\"\t\t// Rack Position (1)\r\n02\t\t// Shelf Position "
              "(1)\r\n255"},
    };
    // Every case takes a new TRX instance, since Row finds its row again by unit and instance.
    int n = 0;
    for (const auto& row : kRows)
    {
        // FuncType 1 of RU type 4: an empty slot takes the master cabinet offset (3).
        HardwareRow& unit = Row("TRX", std::to_string(n++).c_str(), 0, row.slot, "TRU", "1");
        std::string out;
        write_physical_position(out, unit);
        // The slot text is kept as it stands when it is a number, so 07 keeps its zero. A minus
        // sign does not count as part of a number, so -5 becomes 255 like a letter. Only the empty
        // slot also moves the cabinet position.
        EXPECT_NE(
            out.find(std::string("00000\t\t// item id.\r\n") + row.position + "\t\t// Slot Position (1)\r\n"),
            std::string::npos)
            << row.slot << "\n"
            << out;
        EXPECT_EQ(out.find('"' + std::string(row.slot) + "\"\t\t// Slot"), std::string::npos);
    }
}

TEST_F(IdbWriterRows, UnitTypesNameAndNumberTheUnit)
{
    std::string out;
    // No type data was set, so the RU type is 0 and the function type depends on the name: 99 for
    // this unit, 255 for the PSU below. Lower-case names come out in upper case.
    HardwareRow& tma = Row("tma_cm", "0", 0, "01");
    write_unit_type(out, tma, false, CduKNumbers{});
    EXPECT_NE(out.find("0\t\t// RU Type (1)\r\n99\t\t// Functype (1)\r\n\"TMA_CM\"\t// RU Name (12)"),
              std::string::npos);
    HardwareRow& plain = Row("psu", "0", 1, "01");
    write_unit_type(out, plain, false, CduKNumbers{});
    // The length 15 is one byte each for RU type, function type and instance, and twelve for the
    // name.
    EXPECT_NE(
        out.find(
            "14\t\t// Element Code (1)\r\n15\t\t// Element Length (2)\r\n0\t\t// RU Type (1)\r\n255\t\t// "
            "Functype (1)\r\n\"PSU\"\t\t// RU Name (12)"),
        std::string::npos)
        << out;
    // The third argument true asks for the split part of the unit. Its name is made from the
    // function type, 121 giving CDUSPLIT_RXA, since the subtype is empty.
    HardwareRow& split = Row("CDU", "2", 1, "01", "", "121");
    write_unit_type(out, split, true, CduKNumbers{});
    EXPECT_NE(
        out.find(
            "08\t\t// Element Code (1)\r\n15\t\t// Element Length (2)\r\n4\t\t// RU Type (1)\r\n121\t\t// "
            "Functype (1)\r\n\"CDUSPLIT_RXA\"\t// RU Name (12)"),
        std::string::npos);
    // The reader's RU name holds twelve characters.
    HardwareRow& longer = Row("AU", "0", 1, "01", "ABCDEFGHIJKLMNO");
    write_unit_type(out, longer, false, CduKNumbers{});
    EXPECT_NE(out.find("\"ABCDEFGHIJKL\"\t// RU Name (12)"), std::string::npos);
    EXPECT_NE(Log().find("RU name ABCDEFGHIJKLMNO of S"), std::string::npos);
}

TEST_F(IdbWriterRows, OldListsKeepToTheirTenEntries)
{
    ConnectionList list;
    // The ids run from S0010 to S0021. S0020 is the eleventh, the first one the old list has no
    // room for, and appears there as a comment that the reader skips.
    for (int i = 0; i < 12; ++i)
        list.ids.push_back("S00" + std::to_string(10 + i));
    std::string out;
    write_connection_data(out, &list, false, true);
    EXPECT_EQ(out.substr(0, 26), "10\t\t// No of entries (1)\r\n"); // what the reader finds
    EXPECT_EQ(Count(out, "// WARNING more than 10 items, not allowed for rev < 3.0\r\n//S0020\t\t// "
                         "Connected Subunit Data # 10"),
              1u);
    // One line for each of the two ids left out, not one for the list.
    EXPECT_EQ(Count(Log(), "ERROR: More than 10 connection data in old part (rev < 3:0)"), 2u);
    write_connection_data(out, &list, true, true); // the new list holds them all
    // One byte for the count and two for each of the twelve ids make 25.
    EXPECT_NE(out.find("\r\n25\t\t// Element Length (2)\r\n"), std::string::npos);
    EXPECT_NE(out.find("12\t\t// No of Entries (1)\r\n"), std::string::npos);

    DependencyWayList ways;
    for (int w = 0; w < 11; ++w)
    {
        // Way 0 has two members too many and the eleventh way is itself one too many, so both
        // limits of the old list are passed in one call: two messages for members, one for ways.
        DependencyWay way{w, {}};
        for (int m = 0; m < (w == 0 ? 12 : 1); ++m)
            way.members.push_back(WayMember{"S0001", 0, 1});
        ways.ways.push_back(way);
    }
    ways.ways[1].members.push_back(WayMember{"S0002", 1, 0}); // G flag: not in either list
    ways.ways[1].members.push_back(WayMember{"S0003", 1, 1}); // G and TRX flags: only in the new list
    write_dependency_data(out, &ways, false, true);
    EXPECT_EQ(out.substr(0, 45), "\t\t// Dep Rel Data\r\n10\t\t// No of entries (1)\r\n");
    EXPECT_NE(out.find(" 0\t\t// Dep Way Id (1)\r\n  10\t\t// No of Entries (1)\r\n"), std::string::npos);
    EXPECT_EQ(Count(out, "// ERROR: More than 10 element in dep way!\r\n"), 2u);
    EXPECT_EQ(Count(out, "// ERROR: More than 10 dependency ways!\r\n"), 1u);
    EXPECT_NE(out.find(" 1\t\t// Dep Way Id (1)\r\n  1\t\t// No of Entries (1)\r\n   S0001"),
              std::string::npos);
    write_dependency_data(out, &ways, true, true);
    EXPECT_NE(
        out.find(
            " 1\t\t// Dep Way Id (1)\r\n  2\t\t// No of Entries (1)\r\n   S0001\t\t// Item Id # 0 (2)\r\n   "
            "S0003\t\t// Item Id # 1 (2)\r\n"),
        std::string::npos);
    // 1 + 11 ways of 2 + members 12 + 2 + 9, two bytes each
    EXPECT_NE(out.find("\r\n69\t\t// Element Length (2)\r\n11\t\t// No of Entries (1)"), std::string::npos);
}

TEST_F(IdbWriterRows, ClimateControlCountsTheBytesWritten)
{
    std::string central = Central();
    const std::size_t at = central.find("\t// Kolm Climate Control\r\n");
    ASSERT_NE(at, std::string::npos);
    const std::string head =
        "49\t\t// Element Code (1)\r\n35\t\t// Element Length (2)\r\n1\t\t// No of Entries (1)\r\n\"NO";
    // The first 26 characters are the title line with its CR LF; the head of the element is
    // compared from behind it.
    EXPECT_EQ(central.substr(at + 26, head.size()), head);
    EXPECT_NE(central.find("123456\t\t// Parameter Data (3) \r\n"),
              std::string::npos); // the odd digit left out
    ConfigDefineCodes codes = model_codes();
    // With no matching set the element is still written, with a length of 1 for the count alone
    // and no entries.
    codes.values[ConfigDefineCodes::climate_system] = 99; // no NORM set for it
    select_basic_config(codes);
    central = Central();
    EXPECT_NE(
        central.find("49\t\t// Element Code (1)\r\n1\t\t// Element Length (2)\r\n0\t\t// No of Entries"),
        std::string::npos);
}

TEST_F(IdbWriterRows, TextsWiderThanTheirFieldsAreCut)
{
    // A code of the test's own with empty module references: only the name is needed to fill the
    // two fields.
    register_config_entry(kTableCabinet, 70, "Averyverylongcabinetname", ModuleRef{}, ModuleRef{});
    ConfigDefineCodes codes = model_codes();
    codes.values[ConfigDefineCodes::cabinet_type] = 70;
    select_basic_config(codes);
    const std::string central = Central();
    // This field holds sixteen characters, so the name is cut after CAB. The cabinet field is
    // wider and keeps all 24 letters of it.
    EXPECT_NE(central.find("\"AVERYVERYLONGCAB\"\t\t// Kolm config name\r\n"), std::string::npos);
    EXPECT_NE(central.find("\"AVERYVERYLONGCABINETNAME\"\t\t// Kolm Cabinet Conf\r\n"), std::string::npos);
    EXPECT_NE(Log().find("(configuration name)"), std::string::npos);
    EXPECT_NE(Log().find("(cabinet configuration)"), std::string::npos);
}

TEST_F(IdbWriterRows, UnitsBeyondTheRoomOfTheirElementsAreRefused)
{
    // The 4WRD line has twelve letters, for the instances 0 to 11, so 12 is the first without a
    // place. The units are numbered in the order they are added, which is why the messages speak
    // of M0001 and M0002.
    Row("TRX", "12", 0, "01", "TRU", "1");
    Row("RUS", "13", 0, "02", "RUS", "153");
    Row("TRX", "3", 0, "03", "TRU", "1");
    for (int i = 0; i < 4; ++i)
        Row("SAU", std::to_string(i).c_str(), 1, "04", "SAU", "143");
    const std::string central = Central();
    EXPECT_NE(Log().find("ERROR: M0001 of instance 12 has no place in the 4WRD capability"),
              std::string::npos);
    EXPECT_NE(Log().find("ERROR: M0002 of instance 13 has no place in the antenna system types"),
              std::string::npos);
    EXPECT_NE(Log().find("ERROR: 8 alarm ports, the first 6 written"), std::string::npos);
    EXPECT_NE(central.find(" \"NNNNNNNNNNNN\"\t\t//Kolm 4WRD Capability"), std::string::npos);
    // Four SAU units bring two alarm ports each, eight in all, and six are written: one byte for
    // the count and four for each port make 25.
    EXPECT_NE(central.find("25\t\t// Element Length (2)\r\n6\t\t// No of Entries (1)\r\n143"),
              std::string::npos);
}

} // namespace

namespace
{

TEST_F(IdbWriterRows, ConnectedUnitsComeFromTheCeTextsOfTheConfiguration)
{
    // The function type decides whether the CE text is used: 152 gets the connected units, while
    // 153 with the same text gets none.
    const RuTypeData mctr{0, 152, ""};
    std::string out;
    write_connected_units(out, &mctr);
    // The length stays 151 even with no entries: one byte for the count and room for thirty
    // connections of five bytes.
    EXPECT_NE(out.find("151\t\t// Element Length (2)\r\n0\t\t// No of Entries (1)\r\n"), std::string::npos);
    // The text hangs on the name of the TRX configuration that the selected codes carry. CE:1
    // becomes port 206 out and in with instance 0, and CF gives port 207.
    set_entry_ce_text("G9d_2.2/1", "CE:1,CF:2");
    write_connected_units(out, &mctr);
    EXPECT_NE(
        out.find(
            "2\t\t// No of Entries (1)\r\n1\t\t// No of Connections (1)\r\n206\t\t// Out port "
            "(1)\r\n206\t\t// In "
            "port (1)\r\n151\t\t// FuncType (1)\r\n0\t\t// Instance Data (1)\r\n1\t\t// No of Connections "
            "(1)\r\n207\t\t// Out port (1)\r\n"),
        std::string::npos)
        << out;
    const RuTypeData other{0, 153, ""};
    write_connected_units(out, &other);
    EXPECT_NE(out.find("\r\n0\t\t// No of Entries (1)\r\n"), std::string::npos);
    // The element has room for 30 connections.
    std::string many;
    // One connection more than the thirty there is room for. The surplus is left out and logged;
    // the count written is 30.
    for (int i = 0; i < 31; ++i)
        many += (i ? "," : "") + std::string("CE:1");
    set_entry_ce_text("G9d_2.2/1", many.c_str());
    write_connected_units(out, &mctr);
    EXPECT_NE(out.find("\r\n30\t\t// No of Entries (1)\r\n"), std::string::npos);
    EXPECT_NE(Log().find("ERROR: 31 connected units, 30 written"), std::string::npos);
}

} // namespace

namespace
{

TEST_F(IdbWriterRows, PassiveDataIsWrittenInWholeBytes)
{
    PassiveParameterBlock block;
    block.params = {{"EX0001", "0A1B"}, {"EX0002", "ABC"}, {"EX0003", ""}};
    std::string out;
    write_passive_data(out, &block);
    // 1 + 6 per entry + the data bytes 2 and 2; the empty entry adds none.
    EXPECT_NE(
        out.find("20\t\t// Element Code (1)\r\n23\t\t// Element Length (2)\r\n3\t\t// No of Entries (1)\r\n"),
        std::string::npos);
    EXPECT_NE(
        out.find("  EX0002\t\t// Id (2?)\r\n  2\t\t\t// Length (2?)\r\n  ABC0\t\t\t// Passive Data\r\n"),
        std::string::npos);
    EXPECT_NE(out.find("  WARNING\t\t// Id (1)\r\n  ZERO\t\t\t// Length\r\n  NO DATA!!"), std::string::npos);
    EXPECT_NE(Log().find("\r\nWARNING: Passive Info Length field not a factor of two (2)!\r\n"),
              std::string::npos);
    // Entries are counted from zero in this message, so number 2 is EX0003.
    EXPECT_NE(Log().find("\r\n WARNING: Passive data empty (lenght 0) for specific info no 2\r\n"),
              std::string::npos);
    // No data at all still gives a complete element with a length of 1 and no entries.
    write_data_parameters(out, nullptr);
    EXPECT_EQ(
        out,
        "\t// FD Data Parameters\r\n84\t\t// Element Code (1)\r\n1\t\t// Element Length (2)\r\n0\t\t// No of "
        "Entries (1)\r\n");
}

// A Qt program takes the user's locale at start: the names a created IDB holds must not follow it
// (under tr_TR the C library upper-cases "i" to "i" or to the byte 0xDD).
class IdbWriterUnderLocale : public IdbWriterRows, public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        // The name is copied, because a later setlocale call may overwrite the text the returned
        // pointer leads to.
        m_saved = std::setlocale(LC_ALL, nullptr);
        if (std::setlocale(LC_ALL, GetParam()) == nullptr)
            GTEST_SKIP() << GetParam() << " is not installed";
        // The locale is already in place here, so registering the names and setting up the model
        // run under it as well.
        IdbWriterRows::SetUp();
    }
    void TearDown() override
    {
        // The base is taken down first, still under the tested locale, and only then does the old
        // one return for the tests that follow.
        IdbWriterRows::TearDown();
        std::setlocale(LC_ALL, m_saved.c_str());
    }

private:
    std::string m_saved;
};

TEST_P(IdbWriterUnderLocale, NamesAreUpperCasedByTheCodePage)
{
    std::string name = "cdu_split_rxi \xE9\xFF\xD7";
    // Beyond ASCII the upper case is that of Windows-1252: E9 becomes C9 and FF becomes 9F, while
    // D7, the multiplication sign, has no case and stays.
    EXPECT_EQ(upper_case_text(name), "CDU_SPLIT_RXI \xC9\x9F\xD7");
    std::string out;
    HardwareRow& unit = Row("CDU", "3", 1, "01", "cdu_rxi", "121");
    write_unit_type(out, unit, false, CduKNumbers{});
    EXPECT_NE(out.find("\"CDU_RXI\"\t// RU Name (12)"), std::string::npos) << out;
}

INSTANTIATE_TEST_SUITE_P(Locales, IdbWriterUnderLocale,
                         ::testing::Values("C", "tr_TR.UTF-8", "tr_TR.ISO-8859-9"),
                         [](const auto& info)
                         {
                             std::string name;
                             // A test name may hold only letters, digits and underscores, so
                             // tr_TR.UTF-8 becomes tr_TR_UTF_8. The cast keeps isalnum from being
                             // handed a negative value.
                             for (const char* p = info.param; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

} // namespace
