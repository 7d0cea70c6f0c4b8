// Opening and saving a full IDB of 0x40000 bytes (struct revision 55:0, built by the tests' image
// builder) as a binary and as a text IDB file, beside a raw write and read of the same bytes in the
// same run. The raw write takes the same safe road as a save (a new file beside the target, synced,
// renamed over it), so that the figures compare the IDB work, not the disk's. The error handler
// exists, so every operation opens its trace frame. The opens are also measured beside their floors:
// the binary file read and its elements bound without a tree, and fgets over the same text.
#include "bench_ratios.h"
#include "general/error_handler.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/dbh/storage.h"

#include "test_support/idb_builder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

constexpr size_t kImageSize = 0x40000;

struct Setup
{
    std::string folder;
    Bytes image;
    Kolm_ProgressCallback progress = [](const CString&, int) -> DWORD { return 0; };

    Setup()
    {
        char pattern[] = "/tmp/bench_idb_files_XXXXXX";
        folder = mkdtemp(pattern);
        ErrorHandlerCreate(0, (folder + "/velk.err").c_str());
        idb_builder::ImageRequest request;
        request.rev = oms_kolm_struct_rev_55_0;
        for (int n = 1; n <= 150; ++n)
            request.units.push_back({dbh_SubFunction, n, ftBFU, BYTE(n)});
        for (int n = 1; n <= 10; ++n)
            request.units.push_back({dbh_MainFunction, n, ftDX, BYTE(n)});
        request.totalSize = kImageSize;
        image = idb_builder::Build(request).image;
        DBH_ResetModuleState();
    }

    ~Setup()
    {
        ErrorHandlerDelete();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    std::string Path(const char* name) const { return folder + "/" + name; }
};

Setup& Bench()
{
    static Setup setup;
    return setup;
}

// An idle IDB of the image, as a station read leaves it.
bool Load(CDBH_IDB_Obj& idb, const Bytes& image)
{
    idb.DBH_PrepareWriteIDBX(DWORD(image.size()));
    for (size_t at = 0; at < image.size(); at += 60000)
        idb.SetPacket(WORD(std::min<size_t>(60000, image.size() - at)), image.data() + at, false);
    return idb.DBH_WriteIDBX_Done() == oms_kolm_result_ok;
}

// The image saved as a file of the format (1 binary, 0 text) for a benchmark that reads it; false,
// with the benchmark skipped, when it cannot be made.
bool SavedFile(benchmark::State& state, const std::string& path, int binary)
{
    Setup& s = Bench();
    CDBH_IDB_Obj idb;
    if (!Load(idb, s.image) || idb.Save(path.c_str(), s.progress, binary) != oms_kolm_result_ok)
    {
        state.SkipWithError("no file to read");
        return false;
    }
    return true;
}

void Save(benchmark::State& state, int binary, const char* name)
{
    Setup& s = Bench();
    CDBH_IDB_Obj idb;
    if (!Load(idb, s.image))
    {
        state.SkipWithError("the image does not assemble");
        return;
    }
    const std::string path = s.Path(name);
    for (auto _ : state)
    {
        if (idb.Save(path.c_str(), s.progress, binary) != oms_kolm_result_ok)
            state.SkipWithError("saving failed");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(s.image.size()));
}

void Open(benchmark::State& state, int binary, const char* name)
{
    Setup& s = Bench();
    const std::string path = s.Path(name);
    if (!SavedFile(state, path, binary))
        return;
    CDBH_IDB_Obj idb;
    for (auto _ : state)
    {
        idb.ClearIDB();
        if (idb.Open(path.c_str(), s.progress, false) != oms_kolm_result_ok)
            state.SkipWithError("opening failed");
    }
    idb.ClearIDB();
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(s.image.size()));
}

void BM_SaveBinary(benchmark::State& state)
{
    Save(state, 1, "image.dbb");
}
void BM_OpenBinary(benchmark::State& state)
{
    Open(state, 1, "image.dbb");
}
void BM_SaveText(benchmark::State& state)
{
    Save(state, 0, "image.dbt");
}
void BM_OpenText(benchmark::State& state)
{
    Open(state, 0, "image.dbt");
}

void BM_RawWrite(benchmark::State& state)
{
    Setup& s = Bench();
    const std::string path = s.Path("image.raw");
    const std::string temp = path + ".new";
    for (auto _ : state)
    {
        FILE* out = fopen(temp.c_str(), "wb");
        fwrite(s.image.data(), 1, s.image.size(), out);
        fflush(out);
        fsync(fileno(out));
        fclose(out);
        rename(temp.c_str(), path.c_str());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(s.image.size()));
}

void BM_RawRead(benchmark::State& state)
{
    Setup& s = Bench();
    const std::string path = s.Path("image.raw");
    FILE* out = fopen(path.c_str(), "wb");
    fwrite(s.image.data(), 1, s.image.size(), out);
    fclose(out);
    std::vector<BYTE> back(s.image.size());
    for (auto _ : state)
    {
        FILE* in = fopen(path.c_str(), "rb");
        const size_t n = fread(back.data(), 1, back.size(), in);
        fclose(in);
        benchmark::DoNotOptimize(n);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(s.image.size()));
}

// One element as the floor below binds it: where its record lies in the image.
struct BoundElement
{
    BYTE id;
    size_t at;
    size_t length;
};

// The elements of one block, [id][length, two bytes, high first][body] one after the other from `at`
// to `end`, appended to `bound`; false unless they end exactly at the block's end.
bool WalkElements(const std::vector<BYTE>& image, size_t at, size_t end, std::vector<BoundElement>& bound)
{
    while (at < end)
    {
        if (end - at < 3)
            return false;
        const size_t length = 3 + ((size_t(image[at + 1]) << 8) | image[at + 2]);
        if (length > end - at)
            return false;
        bound.push_back({image[at], at, length});
        at += length;
    }
    return true;
}

// The floor of a binary open: the file read whole into storage kept from one pass to the next, its
// head and byte sum checked, and every element of the station block and of each unit block bound to
// its bytes (id, place and length, each length checked against its block), as the open binds the
// same elements into its tree. Nothing is allocated or freed while timed.
void BM_ReadAndBindElements(benchmark::State& state)
{
    Setup& s = Bench();
    const std::string path = s.Path("image.dbb");
    if (!SavedFile(state, path, 1))
        return;
    constexpr size_t kHead = 7;
    constexpr size_t kSum = 4;
    constexpr size_t kUnitHead = 4; // the item id and the block length
    std::vector<BYTE> file(kHead + s.image.size() + kSum + 1);
    std::vector<BYTE> image(s.image.size());
    std::vector<BoundElement> bound;
    bound.reserve(s.image.size() / 3);
    for (auto _ : state)
    {
        bound.clear();
        FILE* in = fopen(path.c_str(), "rb");
        const size_t n = in != nullptr ? fread(file.data(), 1, file.size(), in) : 0;
        if (in != nullptr)
            fclose(in);
        if (n != kHead + image.size() + kSum || std::memcmp(file.data(), "R1B    ", kHead) != 0)
        {
            state.SkipWithError("the file is not the image");
            return;
        }
        std::memcpy(image.data(), file.data() + kHead, image.size());
        DWORD sum = 0;
        for (const BYTE b : image)
            sum += b;
        const BYTE* stored = file.data() + kHead + image.size();
        const DWORD storedSum =
            DWORD(stored[0]) | DWORD(stored[1]) << 8 | DWORD(stored[2]) << 16 | DWORD(stored[3]) << 24;
        // The station block: its length, then its elements; then the unit blocks to the end.
        const size_t cdbEnd = (size_t(image[0]) << 8) | image[1];
        bool whole = sum == storedSum && cdbEnd <= image.size() && WalkElements(image, 2, cdbEnd, bound);
        for (size_t at = cdbEnd; whole && at < image.size();)
        {
            const size_t end = at + 2 + ((size_t(image[at + 2]) << 8) | image[at + 3]);
            whole = image.size() - at >= kUnitHead && end <= image.size() &&
                    WalkElements(image, at + kUnitHead, end, bound);
            at = end;
        }
        if (!whole)
        {
            state.SkipWithError("the image's elements do not end at their blocks' ends");
            return;
        }
        benchmark::DoNotOptimize(bound.data());
    }
    state.counters["elements"] = static_cast<double>(bound.size());
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(s.image.size()));
}

// The text IDB file line by line through the C runtime, nothing parsed: the floor of a text open.
void BM_FgetsText(benchmark::State& state)
{
    Setup& s = Bench();
    const std::string path = s.Path("image.dbt");
    if (!SavedFile(state, path, 0))
        return;
    char line[2500];
    for (auto _ : state)
    {
        FILE* in = fopen(path.c_str(), "rb");
        while (fgets(line, sizeof line, in) != nullptr)
            benchmark::DoNotOptimize(line);
        fclose(in);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(s.image.size()));
}

// The saves wait for the disk: they are timed by the wall clock.
BENCHMARK(BM_RawWrite)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_SaveBinary)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_SaveText)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_RawRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadAndBindElements)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenBinary)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FgetsText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenText)->Unit(benchmark::kMicrosecond);

} // namespace

VELK_BENCH_MAIN_WITH_RATIOS({"BM_SaveBinary/real_time", "BM_RawWrite/real_time", 0},
                            {"BM_SaveText/real_time", "BM_RawWrite/real_time", 0},
                            {"BM_OpenBinary", "BM_RawRead", 0},
                            {"BM_OpenBinary", "BM_ReadAndBindElements", 8.0},
                            {"BM_OpenText", "BM_FgetsText", 2.5})
