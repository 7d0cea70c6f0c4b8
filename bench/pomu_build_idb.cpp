// One whole pomu_build_idb (reset, build of a Bemi site with every unit of its table claimed, the text
// IDB written, the model freed) beside writing a buffer of the same size, so that the writer's own
// share of the time shows. The goal is under 100 ms per file.
#include "pomu/data/config_content.h"
#include "pomu/engine/basic_configs.h"
#include "pomu/engine/config_registry.h"
#include "pomu/engine/model_building.h"
#include "pomu/engine/pomu_context.h"
#include "pomu/engine/station_model.h"
#include "pomu/pomu.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{

const struct
{
    const char* unit;
    const char* instance;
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

void BemiSite(int cabinets, int, int, int)
{
    pomu::set_cabinet_count(cabinets);
    pomu::run_cabinet_table(pomu::cabinet_table_id("Bemi"));
    for (const auto& unit : kBemiUnits)
    {
        pomu::add_ru(unit.unit, unit.instance, 1, unit.bank, 0, 1, "", nullptr);
        pomu::set_ru_type_data(unit.unit, unit.instance, unit.unit, "3", "7");
    }
    pomu::select_list_ru("TRX", "0");
    pomu::add_to_connection_list("CDU", "0");
    pomu::select_way_instance("TRX", "0");
    pomu::start_dependency_way("1");
    pomu::add_way_instance("TRX", "0", "", 1);
    pomu::add_way_instance("CDU", "0", "", 1);
}

void NoModule(const char*, int, int, int, int, int, int, int, int, int, int, pomu::TrxBuildContext*) {}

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
        setenv("VELK_DATA_DIR", folder.c_str(), 1);
        path = folder + "/config.cfg";
        // The registry alone: the site and its builders are the benchmark's own.
        pomu::start_pomu(nullptr, pomu::register_config_names);
        for (const char* name : {"G9d_2.2/1", "AC230V_None/1", "Clim_Fan/2"})
            pomu::register_content_module(name, NoModule);
        const int bemi[] = {2, 0, 2, 0, 1, 1, 1, 6};
        pomu::set_basic_config_template(BemiSite, bemi);
        const char* names[12];
        std::fill(std::begin(names), std::end(names), "-");
        names[0] = "G9d_2.2/1";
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
        pomu_exit();
        std::error_code error;
        std::filesystem::remove_all(folder, error);
        unsetenv("VELK_DATA_DIR");
    }
};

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
    pomu_build_idb(&f.request, f.band, f.keep_t, f.path.c_str(), 200);
    const std::string buffer(std::filesystem::file_size(f.path), 'x');
    for (auto _ : state)
    {
        std::FILE* file = std::fopen(f.path.c_str(), "wb");
        std::fwrite(buffer.data(), 1, buffer.size(), file);
        std::fclose(file);
    }
    state.counters["bytes"] = static_cast<double>(buffer.size());
}
BENCHMARK(BM_WriteBufferOfTheSameSize)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
