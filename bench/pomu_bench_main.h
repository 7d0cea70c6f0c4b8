// What the configuration database's benchmarks share: the resident memory they report, and their
// main, which sends "pomu.err" to a folder of the benchmark's own, removed at the end.
#pragma once

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace velk_bench
{

// Resident set of the process in bytes.
inline double ResidentBytes()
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

inline int RunInOwnDataFolder(int argc, char** argv)
{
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

} // namespace velk_bench
