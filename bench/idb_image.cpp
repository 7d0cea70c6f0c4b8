// A 256 KiB IDB image of unit function DBs (main units of struct revision 55:0, every element
// present): binding it, saving it as text and reading the text back, beside a raw write and read of
// the same bytes, in one run. The error handler exists, so every operation opens its trace frame.
#include "bench_ratios.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/dbh/storage.h"
#include "kolm/dbh/unit_blocks.h"
#include "general/error_handler.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

constexpr OMS_kolm_struct_rev_type kRev = oms_kolm_struct_rev_55_0;
constexpr size_t kImageSize = 256 * 1024;

// The record sizes of an MFDB's rows in table order (the records of variable length empty).
constexpr WORD kMainRows[] = {4, 49, 17, 9, 65, 15, 9,   284, 260, 4,  4, 18, 4,
                              4, 5,  19, 4, 4,  4,  154, 28,  4,   16, 5, 23, 35};

// Builds one block: a four-byte head (the letter, the unit number, a two-byte length), then 26
// records of 1047 bytes in all, so every block is 1051 bytes long. Lengths are stored high byte
// first.
std::vector<BYTE> MainBlock(BYTE number)
{
    std::vector<BYTE> b = {'M', number, 0, 0};
    BYTE id = 1;
    for (WORD size : kMainRows)
    {
        // The length in a record leaves out its own three-byte head: the 284-byte row stores 281,
        // as the bytes 1 and 25. Record ids run from 1 in table order, so a row's place in the
        // table decides its id.
        std::vector<BYTE> r(size, 0);
        r[0] = id++;
        r[1] = BYTE((size - 3) >> 8);
        r[2] = BYTE(size - 3);
        b.insert(b.end(), r.begin(), r.end());
    }
    // The physical position (row 4) names its unit.
    const size_t position = 4 + 4 + 49 + 17;
    // The row starts at 74, after the block head and three rows; its body starts three bytes on,
    // so the unit's letter and number land at 77 and 78.
    b[position + 3] = 'M';
    b[position + 4] = number;
    // Unlike a record's length, this one counts its own two bytes: 1051 - 2 = 1049. It can only be
    // set once all rows are appended.
    b[2] = BYTE((b.size() - 2) >> 8);
    b[3] = BYTE(b.size() - 2);
    return b;
}

struct Setup
{
    std::string folder;
    std::string textFile;
    std::string rawFile;
    std::vector<BYTE> image;
    int blocks = 0;

    Setup()
    {
        char pattern[] = "/tmp/bench_idb_image_XXXXXX";
        folder = mkdtemp(pattern);
        textFile = folder + "/image.dbt";
        rawFile = folder + "/image.raw";
        ErrorHandlerCreate(0, (folder + "/velk.err").c_str());
        // Numbers the blocks from 1 and stops before the first that would not fit: 249 blocks take
        // 261699 bytes, so the number stays within a BYTE.
        for (BYTE n = 1;; ++n)
        {
            const std::vector<BYTE> block = MainBlock(n);
            if (image.size() + block.size() > kImageSize)
                break;
            image.insert(image.end(), block.begin(), block.end());
            ++blocks;
        }
        // Zeros fill the last 445 bytes, which belong to no block; walking the image must
        // therefore go by the block count, not by its size.
        image.resize(kImageSize, 0);
    }

    ~Setup()
    {
        // The handler goes before the folder that holds its error file. The error_code overload
        // keeps a failed removal from throwing out of the destructor.
        ErrorHandlerDelete();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

Setup& Bench()
{
    static Setup setup;
    return setup;
}

// Binds every block of the image, one after the other by its body length.
std::vector<std::unique_ptr<CDBH_MFDB_Obj>> Bind(CDBH_IDB_Obj& idb, std::vector<BYTE>& image, int blocks)
{
    std::vector<std::unique_ptr<CDBH_MFDB_Obj>> bound;
    BYTE* pos = image.data();
    for (int i = 0; i < blocks; ++i)
    {
        auto block = std::make_unique<CDBH_MFDB_Obj>(&idb);
        // The cursor's end is that of the whole image, not of this block.
        CDBH_Cursor cursor{pos, image.data() + image.size()};
        if (!block->Assign(&cursor, kRev, false))
            break;
        // The stored length starts counting at byte 2, hence the added 2: 2 + 1049 leads to the
        // next block. A failed Assign ends the walk early, so callers can compare the number bound
        // with the number built.
        pos += 2 + (size_t(pos[2]) << 8 | pos[3]);
        bound.push_back(std::move(block));
    }
    return bound;
}

bool Save(std::vector<std::unique_ptr<CDBH_MFDB_Obj>>& bound, BYTE* image, const std::string& path)
{
    FilehObj* file = nullptr;
    if (PrepareFileWrite(&file, path.c_str()) != oms_kolm_result_ok)
        return false;
    bool ok = true;
    for (auto& block : bound)
        ok = ok && block->Save(file, &image, kRev);
    // ExitFile stands first so that the file is closed even after a block failed; the loop above
    // skips the remaining blocks after a failure.
    return ExitFile(&file) && ok;
}

void BM_BindImage(benchmark::State& state)
{
    Setup& s = Bench();
    for (auto _ : state)
    {
        // Made anew in each pass, so the time includes destroying the blocks, which go before the
        // IDB they were given.
        CDBH_IDB_Obj idb;
        auto bound = Bind(idb, s.image, s.blocks);
        if (int(bound.size()) != s.blocks)
            state.SkipWithError("binding failed");
        benchmark::DoNotOptimize(bound.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(s.image.size()));
}

void BM_SaveImageAsText(benchmark::State& state)
{
    Setup& s = Bench();
    CDBH_IDB_Obj idb;
    // Bound once, outside the timed loop: only opening, writing and closing the text file count.
    auto bound = Bind(idb, s.image, s.blocks);
    for (auto _ : state)
    {
        if (!Save(bound, s.image.data(), s.textFile))
            state.SkipWithError("saving failed");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(s.image.size()));
}

void BM_ReadTextBack(benchmark::State& state)
{
    Setup& s = Bench();
    {
        CDBH_IDB_Obj idb;
        auto bound = Bind(idb, s.image, s.blocks);
        // Writes its own text, so that this benchmark also works when run alone through a filter.
        Save(bound, s.image.data(), s.textFile);
    }
    for (auto _ : state)
    {
        CDBH_IDB_Obj idb;
        std::vector<std::unique_ptr<CDBH_MFDB_Obj>> read;
        FilehObj* file = nullptr;
        if (PrepareFileRead(&file, s.textFile.c_str()) != oms_kolm_result_ok)
        {
            state.SkipWithError("no text");
            break;
        }
        // One base pointer is handed to every Open of the pass and released once, after the blocks
        // read with it are destroyed.
        BYTE* base = nullptr;
        bool ok = true;
        for (int i = 0; i < s.blocks && ok; ++i)
        {
            read.push_back(std::make_unique<CDBH_MFDB_Obj>(&idb));
            ok = read.back()->Open(file, &base, kRev);
        }
        ExitFile(&file);
        if (!ok)
            state.SkipWithError("reading failed");
        read.clear();
        if (base != nullptr)
            StorageFree(base);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(s.image.size()));
}

void BM_RawWriteAndRead(benchmark::State& state)
{
    Setup& s = Bench();
    std::vector<BYTE> back(s.image.size());
    for (auto _ : state)
    {
        FILE* out = fopen(s.rawFile.c_str(), "wb");
        fwrite(s.image.data(), 1, s.image.size(), out);
        // Closing flushes the C runtime's buffer, so the read that follows finds all the bytes.
        // Nothing is synced, so the figure need not include the disk.
        fclose(out);
        FILE* in = fopen(s.rawFile.c_str(), "rb");
        const size_t n = fread(back.data(), 1, back.size(), in);
        fclose(in);
        benchmark::DoNotOptimize(n);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(s.image.size()));
}

BENCHMARK(BM_BindImage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveImageAsText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadTextBack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawWriteAndRead)->Unit(benchmark::kMicrosecond);

} // namespace

VELK_BENCH_MAIN_WITH_RATIOS({"BM_BindImage", "BM_RawWriteAndRead", 2.0})
