// Copying a 64 MiB software package to a flash card (here a folder), beside `cp` of the same bytes.
#include "common/kolm_sw_handler.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace
{

constexpr int kSubFiles = 16;
constexpr int kSubFileSize = 4 * 1024 * 1024;

struct Package
{
    fs::path dir;
    Package()
    {
        char name[] = "/tmp/velk-bench-card-XXXXXX";
        dir = mkdtemp(name);
        fs::create_directories(dir / "package");
        std::string info = "HEADER012345{FP=PKG;REV=R1A;{LF=LOAD1;";
        std::ofstream load(dir / "package" / "LOAD1", std::ios::binary);
        load << "LOADHEADER12";
        std::string chunk(kSubFileSize, '\0');
        for (int i = 0; i < kSubFiles; ++i)
        {
            for (size_t k = 0; k < chunk.size(); ++k)
                chunk[k] = static_cast<char>((k * 13 + static_cast<size_t>(i)) & 0xFF);
            load << chunk;
            // Two image sub-files; the rest go to GLOBAL.
            info += "{F=SUB" + std::to_string(i) + ";SIZE=" + std::to_string(kSubFileSize) +
                    (i < 2 ? ";DEST=XA1;BOOT=XA1;}" : ";DEST=XA1;BOOT=NONE;}");
        }
        info += "}}TRLR";
        std::ofstream(dir / "package" / "ZFI0001", std::ios::binary) << info;
        load.close();
        // The card as the handler leaves it: what cp copies for comparison.
        fs::create_directories(dir / "reference");
        CKolm_SW_Handler handler;
        handler.Init(CString(((dir / "package").string() + "/").c_str()), false);
        handler.CopyFilesToFlashCard(CString(((dir / "reference").string() + "/").c_str()),
                                     static_cast<LoadableDXU_Type>(0), nullptr);
    }
    ~Package() { fs::remove_all(dir); }
};

Package& ThePackage()
{
    static Package package;
    return package;
}

void BM_CopyFilesToFlashCard(benchmark::State& state)
{
    Package& package = ThePackage();
    for (auto _ : state)
    {
        state.PauseTiming();
        fs::remove_all(package.dir / "card");
        fs::create_directories(package.dir / "card");
        state.ResumeTiming();
        CKolm_SW_Handler handler;
        handler.Init(CString(((package.dir / "package").string() + "/").c_str()), false);
        const ServiceResult result =
            handler.CopyFilesToFlashCard(CString(((package.dir / "card").string() + "/").c_str()),
                                         static_cast<LoadableDXU_Type>(0), nullptr);
        if (result != 0)
            state.SkipWithError("copy failed");
    }
    state.SetBytesProcessed(state.iterations() * int64_t(kSubFiles + 2) * kSubFileSize);
}
BENCHMARK(BM_CopyFilesToFlashCard)->Unit(benchmark::kMillisecond)->UseRealTime();

// The card's files as cp copies them, synced as the handler syncs its copies.
void BM_CpSameFiles(benchmark::State& state)
{
    Package& package = ThePackage();
    const std::string command = "cp -r '" + (package.dir / "reference").string() + "' '" +
                                (package.dir / "cpcard").string() + "' && sync -f '" +
                                (package.dir / "cpcard").string() + "'";
    for (auto _ : state)
    {
        state.PauseTiming();
        fs::remove_all(package.dir / "cpcard");
        state.ResumeTiming();
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("cp failed");
    }
    state.SetBytesProcessed(state.iterations() * int64_t(kSubFiles + 2) * kSubFileSize);
}
BENCHMARK(BM_CpSameFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
