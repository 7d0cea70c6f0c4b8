// One whole pomu_build_idb (reset, build of a Bemi site with every unit of its table claimed, the text
// IDB written, the model freed) beside writing a buffer of the same size, so that the writer's own
// share of the time shows; and the same over the whole content for the largest module of the G, K and
// MA families. The goal is under 100 ms per file.
#include "pomu/data/config_content.h"
#include "pomu/engine/basic_configs.h"
#include "pomu/engine/config_registry.h"
#include "pomu/engine/model_building.h"
#include "pomu/engine/pomu_context.h"
#include "pomu/engine/station_model.h"
#include "pomu/pomu.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{

// Rows are claimed from top to bottom by BemiSite. The instance is text because add_ru and
// set_ru_type_data are given it as it stands here, and a unit with several instances has one row
// for each: PSU has ten, "0" to "9".
const struct
{
    const char* unit;
    const char* instance;
    // The bank the unit is claimed in, 0 to 2 in this table, passed straight on to add_ru.
    int bank;
} kBemiUnits[] = {
    {"TRX", "0", 0},
    {"TRX", "1", 0},
    {"EC", "0", 0},
    {"DX", "0", 0},
    {"CDU", "0", 1},
    {"PSU", "0", 1},
    {"PSU", "1", 1},
    {"BDM", "0", 1},
    {"PSU", "2", 1},
    {"PSU", "3", 1},
    {"PSU", "4", 1},
    {"PSU", "5", 1},
    {"PSU", "6", 1},
    {"PSU", "7", 1},
    {"PSU", "8", 1},
    {"PSU", "9", 1},
    {"BFU", "0", 1},
    {"BFU", "1", 1},
    {"CABINET", "0", 2},
    {"SUBRACK", "0", 2},
    {"EACU", "0", 2},
    {"ACTIVE_COOLER", "0", 2},
    {"A/C_INT_FAN", "0", 2},
    {"A/C_EXT_FAN", "0", 2},
    {"A/C_EXT_FAN", "1", 2},
    {"HEAT_EXCHANGER", "0", 2},
    {"H/E_INT_FAN", "0", 2},
    {"H/E_EXT_FAN", "0", 2},
    {"H/E_EXT_FAN", "1", 2},
    {"HEATING_UNIT", "0", 2},
    {"FAN", "0", 2},
    {"FAN", "1", 2},
    {"INT_TEMP_SENSOR", "0", 2},
    {"INT_TEMP_SENSOR", "1", 2},
    {"EXT_TEMP_SENSOR", "0", 2},
    {"HUM_SENSOR", "0", 2},
    {"ACCU", "0", 2},
    {"IDM", "0", 2},
    {"BATTERY", "0", 2},
    {"DC/DC_CONVERTER", "0", 2},
    {"FAN", "2", 2},
    {"FAN", "3", 2},
    {"BATTERY", "1", 2},
    {"BATTERY_BOX", "0", 2},
    {"BATTERY_BOX", "1", 2},
    {"BATT_TEMP_SENSOR", "0", 2},
    {"BATT_TEMP_SENSOR", "1", 2},
};

// Site callback that Fixture registers with its template; the build calls it to fill the model. Of
// the four numbers only the cabinet count is used. The cabinet's hardware table is run first, so
// that its rows are in the model when the loop claims units from them.
void BemiSite(int cabinets, int, int, int)
{
    pomu::set_cabinet_count(cabinets);
    pomu::run_cabinet_table(pomu::cabinet_table_id("Bemi"));
    for (const auto& unit : kBemiUnits)
    {
        pomu::add_ru(unit.unit, unit.instance, 1, unit.bank, 0, 1, "", nullptr);
        pomu::set_ru_type_data(unit.unit, unit.instance, unit.unit, "3", "7");
    }
    // The order of these calls matters: an add names only its own unit, so the list or way it goes
    // to is the one chosen by the select and start calls before it. Here TRX 0 is selected before
    // CDU 0 is added to its list, and way "1" is started before its two instances are added.
    pomu::select_list_ru("TRX", "0");
    pomu::add_to_connection_list("CDU", "0");
    pomu::select_way_instance("TRX", "0");
    pomu::start_dependency_way("1");
    pomu::add_way_instance("TRX", "0", "", 1);
    pomu::add_way_instance("CDU", "0", "", 1);
}

// Builder that adds nothing. Fixture registers it under its TRX, power and climate names, so those
// names get codes while the units come from BemiSite alone.
void NoModule(const char*, int, int, int, int, int, int, int, int, int, int, pomu::TrxBuildContext*) {}

// One hand-made site, ready to build: a private data folder, a registry holding only the names it
// needs, one basic configuration, and a request that matches it. Benchmarks construct it before
// their loop, so the setup is not timed.
struct Fixture
{
    std::string folder;
    std::string path;
    ConfigDefineCodes request{};
    int band[12];
    int keep_t[12];

    Fixture()
    {
        char pattern[] = "/tmp/pomu_bench_XXXXXX";
        folder = mkdtemp(pattern);
        // Set before the database starts, so that its files go to the folder the destructor
        // removes.
        setenv("VELK_DATA_DIR", folder.c_str(), 1);
        path = folder + "/config.cfg";
        // The registry alone: the site and its builders are the benchmark's own.
        pomu::start_pomu(nullptr, pomu::register_config_names);
        // Registered before the lookups below, which turn these same names into the codes the
        // request carries.
        for (const char* name : {"G9d_2.2/1", "AC230V_None/1", "Clim_Fan/2"})
            pomu::register_content_module(name, NoModule);
        const int bemi[] = {2, 0, 2, 0, 1, 1, 1, 6};
        pomu::set_basic_config_template(BemiSite, bemi);
        const char* names[12];
        std::fill(std::begin(names), std::end(names), "-");
        names[0] = "G9d_2.2/1";
        // The one code goes into both the configuration row and the request; if the two differed,
        // the request would not match the row.
        const int cabinet = pomu::lookup_code_by_name(pomu::kTableCabinet, "Bemi");
        pomu::add_basic_config_row(1, cabinet, 0, -1, 0, 0, 0, 3, 0, names, "2+2+2", '0', "DBB_10_01");
        ResetConfigDefineCodes(request);
        request.values[ConfigDefineCodes::build_method] = 0;
        request.values[ConfigDefineCodes::transmission] = 2;
        request.values[ConfigDefineCodes::cabinets] = 1;
        request.values[ConfigDefineCodes::qorv_equipment] = 0;
        request.values[ConfigDefineCodes::cabinet_type] = cabinet;
        request.values[ConfigDefineCodes::power_system] =
            pomu::lookup_code_by_name(pomu::kTablePower, "AC230V_None/1");
        request.values[ConfigDefineCodes::climate_system] =
            pomu::lookup_code_by_name(pomu::kTableClimate, "Clim_Fan/2");
        request.values[ConfigDefineCodes::cable_length] = 0;
        request.values[ConfigDefineCodes::trx_config] =
            pomu::lookup_code_by_name(pomu::kTableTrx, "G9d_2.2/1");
        request.values[ConfigDefineCodes::dbb_types] =
            pomu::lookup_code_by_name(pomu::kTableDbb, "DBB_10_01");
        SetAntennaText(request, "");
        std::fill(std::begin(band), std::end(band), 8);
        std::fill(std::begin(keep_t), std::end(keep_t), 1);
    }
    ~Fixture()
    {
        // The database is closed before its folder is deleted and the variable that points there
        // is cleared.
        pomu_exit();
        std::error_code error;
        std::filesystem::remove_all(folder, error);
        unsetenv("VELK_DATA_DIR");
    }
};

// Times the whole build and write. Every iteration overwrites the same file, so the size read
// after the loop is that of the last one.
void BM_BuildIdb(benchmark::State& state)
{
    Fixture f;
    for (auto _ : state)
        if (pomu_build_idb(&f.request, f.band, f.keep_t, f.path.c_str(), 200) != kPomuDone)
            state.SkipWithError("no file written");
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(f.path));
}
BENCHMARK(BM_BuildIdb)->Unit(benchmark::kMillisecond);

// The same number of bytes written to the same kind of file in one call.
void BM_WriteBufferOfTheSameSize(benchmark::State& state)
{
    Fixture f;
    // Built once, untimed, only to learn how many bytes the comparison has to write.
    pomu_build_idb(&f.request, f.band, f.keep_t, f.path.c_str(), 200);
    const std::string buffer(std::filesystem::file_size(f.path), 'x');
    for (auto _ : state)
    {
        // Opening with "wb" empties the file, so each iteration writes it from the start; the
        // close is timed too, since it flushes what stdio still buffers.
        std::FILE* file = std::fopen(f.path.c_str(), "wb");
        std::fwrite(buffer.data(), 1, buffer.size(), file);
        std::fclose(file);
    }
    state.counters["bytes"] = static_cast<double>(buffer.size());
}
BENCHMARK(BM_WriteBufferOfTheSameSize)->Unit(benchmark::kMillisecond);

// The whole content: the largest module of a family (the one of most units), alone in a site of a
// cabinet type it fits, built and written. The site's callback claims the cabinet table's units, the
// common kinds and the central units; no power or climate system is asked for.
struct LargestModule
{
    const char* family;
    const char* cabinet;
};
const LargestModule kLargest[] = {{"G", "Buxe"}, {"K", "Buxe"}, {"MA", "Gexo"}};
// The site callback has a fixed signature with no room for a cabinet name, so ContentFixture
// leaves the name here before any build runs.
const char* g_site_cabinet = nullptr;

void ContentSite(int cabinets, int, int, int)
{
    pomu::set_cabinet_count(cabinets);
    pomu::run_cabinet_table(pomu::cabinet_table_id(g_site_cabinet));
    pomu::run_common_kind_table();
    pomu::add_ru("DX", "0", 2, 0, 0, 0, "", nullptr);
}

// True when the family is followed directly by a digit: "G9d_2.2/1" belongs to "G", but a name
// with another letter after the G does not. The size test comes before the index, so a name equal
// to the family is rejected.
bool OfFamily(const std::string& name, const std::string& family)
{
    return name.compare(0, family.size(), family) == 0 && name.size() > family.size() &&
           std::isdigit(static_cast<unsigned char>(name[family.size()]));
}

struct ContentFixture
{
    std::string folder;
    std::string path;
    std::string chosen;
    ConfigDefineCodes request{};
    int band[12];
    int keep_t[12];

    // Finds the largest module by building every candidate of the family and counting its units,
    // then leaves the request set for the winner. The search is repeated whenever the benchmark
    // function is called, but outside the timed loop.
    explicit ContentFixture(const LargestModule& largest)
    {
        char pattern[] = "/tmp/pomu_bench_XXXXXX";
        folder = mkdtemp(pattern);
        setenv("VELK_DATA_DIR", folder.c_str(), 1);
        path = folder + "/config.cfg";
        pomu_init(nullptr);
        g_site_cabinet = largest.cabinet;
        // The same 99 that Ask writes for the power and climate systems.
        const int no_system = 99;
        const int templ[] = {1, 2, 0, 1, no_system, 1, no_system};
        pomu::set_basic_config_template(ContentSite, templ);
        const int cabinet = pomu::lookup_code_by_name(pomu::kTableCabinet, largest.cabinet);
        std::fill(std::begin(band), std::end(band), 16);
        std::fill(std::begin(keep_t), std::end(keep_t), 0);
        std::size_t most = 0;
        for (int table = pomu::kTableTrxFirst; table <= pomu::kTableTrx; ++table)
            for (const pomu::RegistryEntry& entry : *pomu::registry_list(table))
                if (OfFamily(entry.name, largest.family) && pomu::content_module_of(entry))
                {
                    Ask(entry.name, cabinet);
                    // build_config_model is called directly here, so the model is emptied first to
                    // count one module's units alone.
                    pomu::reset_model();
                    // A module that does not build in this cabinet is passed over, not reported.
                    if (pomu::build_config_model(request, band, keep_t) != kPomuDone)
                        continue;
                    std::size_t units = 0;
                    // Rows with an empty id are not counted as units.
                    for (int bank = 0; bank < pomu::kBanks; ++bank)
                        for (const pomu::HardwareRow& row : pomu::context().model.Bank(bank))
                            units += row.row_id.empty() ? 0 : 1;
                    // Strictly greater, so the first of several equally large modules is kept.
                    if (units > most)
                    {
                        most = units;
                        chosen = entry.name;
                    }
                }
        pomu::reset_model();
        // The last candidate tried left its own row, request, band and keep_t behind; asking again
        // for the chosen one makes its row the newest and restores its values.
        Ask(chosen, cabinet);
    }
    ~ContentFixture()
    {
        pomu_exit();
        std::error_code error;
        std::filesystem::remove_all(folder, error);
        unsetenv("VELK_DATA_DIR");
    }

    // A basic configuration of the module alone (the newest row is matched first) and its request.
    void Ask(const std::string& name, int cabinet)
    {
        const char* names[12];
        std::fill(std::begin(names), std::end(names), "");
        names[0] = name.c_str();
        pomu::add_basic_config_row(1, cabinet, 0, -1, 0, 0, 0, 1, 0, names, "", '0', "");
        ResetConfigDefineCodes(request);
        request.values[ConfigDefineCodes::build_method] = 0;
        request.values[ConfigDefineCodes::transmission] = 2;
        request.values[ConfigDefineCodes::cabinets] = 1;
        request.values[ConfigDefineCodes::per_cabinet] = 0;
        request.values[ConfigDefineCodes::cable_length] = 0;
        request.values[ConfigDefineCodes::qorv_equipment] = 0;
        request.values[ConfigDefineCodes::dbb_types] = 0;
        request.values[ConfigDefineCodes::cabinet_type] = cabinet;
        request.values[ConfigDefineCodes::power_system] = 99;
        request.values[ConfigDefineCodes::climate_system] = 99;
        request.values[ConfigDefineCodes::trx_config] =
            pomu::lookup_code_by_name(pomu::kTableTrx, name.c_str());
        SetAntennaText(request, "");
        // Takes the first run of digits as the band: "G9d_2.2/1" gives "9", hence 8, "18" gives 1,
        // "19" gives 2, and other digits give 16. Only entry 0 is set, for the one module in
        // names[0]; the other eleven keep the constructor's fill.
        const std::size_t digits = name.find_first_of("0123456789");
        const std::string band_digits =
            name.substr(digits, name.find_first_not_of("0123456789", digits) - digits);
        band[0] = band_digits == "18" ? 1 : band_digits == "19" ? 2 : band_digits == "9" ? 8 : 16;
        // A lower-case t anywhere in the name sets the flag; "G9d_2.2/1" has none and gets 0.
        keep_t[0] = name.find('t') != std::string::npos ? 1 : 0;
    }
};

void BM_BuildIdbOfTheLargestModule(benchmark::State& state)
{
    ContentFixture f(kLargest[state.range(0)]);
    if (f.chosen.empty())
    {
        state.SkipWithError("no module of the family builds");
        return;
    }
    // The label shows which module the search picked, since the benchmark's own name carries only
    // the index.
    state.SetLabel(f.chosen);
    for (auto _ : state)
        if (pomu_build_idb(&f.request, f.band, f.keep_t, f.path.c_str(), 200) != kPomuDone)
            state.SkipWithError("no file written");
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(f.path));
}
// The arguments 0, 1 and 2 index kLargest, so the range has to follow the array's size.
BENCHMARK(BM_BuildIdbOfTheLargestModule)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
