// Copying a software package of 72 MiB to a flash card (here a folder), beside a plain copy of the same
// files that syncs each of them and nothing else. The handler also reads every file back from the card
// to check it, which is the price of a check that can fail.
#include "bench_ratios.h"
#include "common/kolm_sw_handler.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

// The card's files copied as they are, in large pieces, each synced as the handler syncs its copies.
bool CopySynced(const fs::path& from, const fs::path& to, std::vector<char>& buffer)
{
    const int in = open(from.c_str(), O_RDONLY | O_CLOEXEC);
    const int out = open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = in >= 0 && out >= 0;
    for (ssize_t got; ok && (got = read(in, buffer.data(), buffer.size())) != 0;)
        ok = got > 0 && write(out, buffer.data(), size_t(got)) == got;
    ok = ok && fsync(out) == 0;
    if (in >= 0)
        close(in);
    if (out >= 0)
        ok = close(out) == 0 && ok;
    return ok;
}

void BM_CopySameFilesSynced(benchmark::State& state)
{
    Package& package = ThePackage();
    const fs::path reference = package.dir / "reference";
    const fs::path copy = package.dir / "plaincard";
    std::vector<char> buffer(1 << 20);
    for (auto _ : state)
    {
        state.PauseTiming();
        fs::remove_all(copy);
        state.ResumeTiming();
        bool ok = fs::create_directories(copy / "GLOBAL");
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(reference))
            if (entry.is_regular_file())
                ok = ok && CopySynced(entry.path(), copy / fs::relative(entry.path(), reference), buffer);
        if (!ok)
            state.SkipWithError("copy failed");
    }
    state.SetBytesProcessed(state.iterations() * int64_t(kSubFiles + 2) * kSubFileSize);
}
BENCHMARK(BM_CopySameFilesSynced)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

VELK_BENCH_MAIN_WITH_RATIOS({"BM_CopyFilesToFlashCard/real_time", "BM_CopySameFilesSynced/real_time", 1.5})
