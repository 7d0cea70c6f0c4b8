// Starting the configuration database: pomu_init with the whole content (the 4,204 registrations with
// their TRX properties, the attribute table with the TRX records, the modules, and the 55 basic
// configuration lists: 913,992 rows making 191,499 configurations), beside reading the registrations
// raw from their data file, so that the cost of the engine's own work stands apart from the cost of the
// data; and the lists' making at their first use, from the image the build made of them, beside one
// pass over their text, the least that any reading of the text would cost. Each reports the
// heap its tables hold and the process's resident memory with them loaded. The goal: under 1 s and 200 MB.
#include "pomu/data/basic_config_lists.h"
#include "pomu/engine/basic_configs.h"
#include "pomu/pomu.h"
#include "pomu_bench_main.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <charconv>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace
{

// Heap bytes in use: what the loaded tables hold, whatever the allocator keeps for later.
double HeapBytes()
{
    return static_cast<double>(mallinfo2().uordblks);
}

void BM_PomuInit(benchmark::State& state)
{
    double held = 0, resident = 0;
    for (auto _ : state)
    {
        const double before = HeapBytes();
        pomu_init(nullptr);
        state.PauseTiming();
        held = HeapBytes() - before;
        resident = velk_bench::ResidentBytes();
        pomu_exit();
        state.ResumeTiming();
    }
    state.counters["held_MB"] = held / 1e6;
    state.counters["resident_MB"] = resident / 1e6;
    state.counters["configurations"] = 191499;
}

struct RawRow
{
    int table;
    int code;
    std::string name;
    std::string builder;
    std::string extra;
};

const std::filesystem::path kDataFile =
    std::filesystem::path(__FILE__).parent_path().parent_path() / "pomu" / "data" / "config_names.tsv";

void BM_ReadRawFile(benchmark::State& state)
{
    double held = 0, resident = 0;
    std::size_t rows = 0;
    for (auto _ : state)
    {
        const double before = HeapBytes();
        std::vector<RawRow> table;
        std::ifstream in(kDataFile);
        std::string line;
        while (std::getline(in, line))
        {
            if (line.empty() || line[0] == '#')
                continue;
            std::istringstream fields(line);
            RawRow row;
            std::string table_id, code;
            std::getline(fields, table_id, '\t');
            std::getline(fields, code, '\t');
            std::getline(fields, row.name, '\t');
            std::getline(fields, row.builder, '\t');
            std::getline(fields, row.extra, '\t');
            row.table = std::atoi(table_id.c_str());
            row.code = std::atoi(code.c_str());
            table.push_back(std::move(row));
        }
        state.PauseTiming();
        held = HeapBytes() - before;
        resident = velk_bench::ResidentBytes();
        rows = table.size();
        benchmark::DoNotOptimize(table.data());
        state.ResumeTiming();
    }
    if (rows == 0)
        state.SkipWithError("the data file was not found");
    state.counters["held_MB"] = held / 1e6;
    state.counters["resident_MB"] = resident / 1e6;
    state.counters["rows"] = static_cast<double>(rows);
}

// The lists are made at their first use, not by pomu_init: their making is timed on its own, with the
// start and the end of the database outside the timed region.
void BM_BasicConfigListsMade(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        pomu_init(nullptr);
        state.ResumeTiming();
        pomu::make_deferred_basic_config_lists();
        state.PauseTiming();
        pomu_exit();
        state.ResumeTiming();
    }
}

// The floor of any making of the lists from their text: one pass over the compiled-in text, every word
// taken in place and every number parsed, into storage kept from one pass to the next. Any reader of
// the text must at least look at each of its bytes once; nothing is allocated or freed while timed.
// The library reads the image instead, so its making stands below this.
void BM_BasicConfigListsFloor(benchmark::State& state)
{
    const std::string_view text = pomu::basic_config_list_text();
    std::vector<int> numbers;
    std::vector<std::string_view> words;
    numbers.reserve(text.size() / 2);
    words.reserve(text.size() / 2);
    for (auto _ : state)
    {
        numbers.clear();
        words.clear();
        const char* at = text.data();
        const char* const end = at + text.size();
        while (at < end)
        {
            const char* stop = at;
            while (stop < end && *stop != ' ' && *stop != ':' && *stop != '\n')
                ++stop;
            int value = 0;
            if (std::from_chars(at, stop, value).ptr == stop && stop != at)
                numbers.push_back(value);
            else
                words.emplace_back(at, std::size_t(stop - at));
            at = stop + 1;
        }
        benchmark::DoNotOptimize(numbers.data());
        benchmark::DoNotOptimize(words.data());
    }
    state.counters["numbers"] = static_cast<double>(numbers.size());
    state.counters["words"] = static_cast<double>(words.size());
}

BENCHMARK(BM_PomuInit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRawFile)->Unit(benchmark::kMillisecond);
// Made from the image the lists take microseconds, against a start of the database around each:
// a fixed count keeps the run short.
BENCHMARK(BM_BasicConfigListsMade)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_BasicConfigListsFloor)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return velk_bench::RunInOwnDataFolder(argc, argv);
}
