// Reading and writing 100,000 text IDB field lines, beside reading the same file's bytes raw, in one
// run. The error handler exists, so every operation opens its trace frame as in the terminal.
#include "bench_ratios.h"
#include "kolm/dbh/file_com.h"
#include "general/error_handler.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

// Four timed loops share one Setup, built at the first Bench() call, which holds a text file of
// two-byte fields and the byte image they were written from. Two loops read that file raw, one
// parses it with FileValue and compares the result with the image, and one runs the Write that
// made the file. The closing line pairs the field read with the line read at a ratio of 3.0.
constexpr int kLines = 100000;

struct Setup
{
    std::string folder;
    std::string textFile;
    std::string outFile;
    std::vector<BYTE> image;

    Setup()
    {
        // mkdtemp puts the final name into this array, so it must be writable and not a pointer to
        // a literal.
        char pattern[] = "/tmp/bench_idb_text_XXXXXX";
        folder = mkdtemp(pattern);
        textFile = folder + "/fields.dbt";
        outFile = folder + "/out.dbt";
        ErrorHandlerCreate(0, (folder + "/velk.err").c_str());
        image.resize(2 * kLines);
        for (int i = 0; i < kLines; ++i)
        {
            // High byte first, cut to 16 bits: i = 258 gives 1, 2, while i = 65536 gives 0, 0
            // again.
            image[2 * i] = static_cast<BYTE>(i >> 8);
            image[2 * i + 1] = static_cast<BYTE>(i);
        }
        Write(textFile);
    }

    ~Setup()
    {
        ErrorHandlerDelete();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    bool Write(const std::string& path)
    {
        FilehObj* file = nullptr;
        if (PrepareFileWrite(&file, path.c_str()) != oms_kolm_result_ok)
            return false;
        bool ok = true;
        for (int i = 0; i < kLines && ok; ++i)
            ok = FileValue(file, &image[2 * i], 2, "GPS RX delay", DBH_WRITE_MODE);
        // ExitFile stands first so that it also runs after a failed line; with ok first, && would
        // skip it.
        return ExitFile(&file) && ok;
    }
};

Setup& Bench()
{
    static Setup setup;
    return setup;
}

void BM_ReadRawBytes(benchmark::State& state)
{
    // One fread takes at most 16 MiB, about 167 bytes for each line.
    std::vector<char> buffer(16 * 1024 * 1024);
    size_t total = 0;
    for (auto _ : state)
    {
        FILE* f = fopen(Bench().textFile.c_str(), "rb");
        total = fread(buffer.data(), 1, buffer.size(), f);
        fclose(f);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * total));
    state.SetItemsProcessed(state.iterations() * kLines);
}

// The same bytes line by line through the C runtime, without a field being parsed.
void BM_ReadRawLines(benchmark::State& state)
{
    char line[2500];
    for (auto _ : state)
    {
        FILE* f = fopen(Bench().textFile.c_str(), "rb");
        while (fgets(line, sizeof line, f) != nullptr)
            benchmark::DoNotOptimize(line);
        fclose(f);
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}

void BM_ReadFieldLines(benchmark::State& state)
{
    std::vector<BYTE> image(2 * kLines);
    for (auto _ : state)
    {
        FilehObj* file = nullptr;
        PrepareFileRead(&file, Bench().textFile.c_str());
        for (int i = 0; i < kLines; ++i)
            FileValue(file, &image[2 * i], 2, "", DBH_READ_MODE);
        ExitFile(&file);
        benchmark::DoNotOptimize(image.data());
    }
    // Compared after the loop, so the check stays out of the measured time.
    if (image != Bench().image)
        state.SkipWithError("the lines did not read back");
    state.SetItemsProcessed(state.iterations() * kLines);
}

void BM_WriteFieldLines(benchmark::State& state)
{
    for (auto _ : state)
    {
        // A separate path keeps the file that the read loops use unchanged.
        if (!Bench().Write(Bench().outFile))
            state.SkipWithError("the save failed");
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}

} // namespace

BENCHMARK(BM_ReadRawBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRawLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFieldLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFieldLines)->Unit(benchmark::kMillisecond);

VELK_BENCH_MAIN_WITH_RATIOS({"BM_ReadFieldLines", "BM_ReadRawLines", 3.0})
