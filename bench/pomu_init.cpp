// Starting the configuration database: pomu_init with the whole content (the 4,204 registrations with
// their TRX properties, the attribute table with the TRX records, the modules, and the 55 basic
// configuration lists: 913,992 rows making 191,499 configurations), beside reading the same data raw
// from their data files (the registrations, and the lists' compact text split into its numbers), so
// that the cost of the engine's own work stands apart from the cost of the data. Each reports the heap
// its tables hold and the process's resident memory with them loaded. The goal: under 1 s and 200 MB.
#include "pomu/pomu.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// Resident set of the process in bytes.
double ResidentBytes()
{
    long pages = 0, resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r"))
    {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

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
        resident = ResidentBytes();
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
        resident = ResidentBytes();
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

const std::filesystem::path kListsFile = kDataFile.parent_path() / "basic_config_lists.txt";

// The lists' text read whole and every line split into its words, the numbers parsed: what any reader
// of the same data must do at the least.
void BM_ReadRawLists(benchmark::State& state)
{
    double held = 0, resident = 0;
    std::size_t lines = 0;
    for (auto _ : state)
    {
        const double before = HeapBytes();
        std::ifstream in(kListsFile, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::vector<int>> rows;
        std::size_t at = 0;
        while (at < text.size())
        {
            std::size_t end = text.find('\n', at);
            if (end == std::string::npos)
                end = text.size();
            std::vector<int> numbers;
            for (std::size_t word = at; word < end;)
            {
                std::size_t stop = text.find_first_of(" :", word);
                if (stop == std::string::npos || stop > end)
                    stop = end;
                numbers.push_back(std::atoi(text.c_str() + word));
                word = stop + 1;
            }
            rows.push_back(std::move(numbers));
            at = end + 1;
        }
        state.PauseTiming();
        held = HeapBytes() - before;
        resident = ResidentBytes();
        lines = rows.size();
        benchmark::DoNotOptimize(rows.data());
        state.ResumeTiming();
    }
    if (lines == 0)
        state.SkipWithError("the data file was not found");
    state.counters["held_MB"] = held / 1e6;
    state.counters["resident_MB"] = resident / 1e6;
    state.counters["lines"] = static_cast<double>(lines);
}

BENCHMARK(BM_PomuInit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRawFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRawLists)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // "pomu.err" goes to a folder of the benchmark's own.
    std::string folder = (std::filesystem::temp_directory_path() / "pomu_bench_XXXXXX").string();
    if (mkdtemp(folder.data()))
        setenv("VELK_DATA_DIR", folder.c_str(), 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    return 0;
}
