// CZlib_Manager's Compress and Uncompress beside zlib's own compress2 and uncompress on the same data:
// a 256 KiB image shaped like an IDB, and 16 MiB of zeros (a thousandfold inflation). zlib's calls
// get their output buffer made once, outside the loop; ours allocate theirs on every call, as
// callers get them. On a busy machine compare with --benchmark_enable_random_interleaving=true
// --benchmark_repetitions=20, which puts the two sides under the same load.
#include "general/zlib_manager.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdio>
#include <random>
#include <vector>

namespace
{

using Bytes = std::vector<std::uint8_t>;

// Element records of an IDB image: a type and instance number, attribute words that are mostly
// small or zero, a unit name padded with zeros, and a few measured values that vary freely.
Bytes IdbImage()
{
    const size_t size = 256 * 1024;
    Bytes image;
    image.reserve(size + 96);
    std::mt19937 values(2024);
    for (unsigned element = 0; image.size() < size; ++element)
    {
        const std::uint8_t type = std::uint8_t(1 + element % 41);
        image.insert(image.end(),
                     {type, 0x00, std::uint8_t(element >> 8), std::uint8_t(element), 0x00, 0x2c});
        for (int word = 0; word < 12; ++word)
        {
            const unsigned value = word % 4 == 0 ? values() % 256 : (word % 3 == 0 ? element % 8 : 0);
            image.insert(image.end(), {std::uint8_t(value), std::uint8_t(value >> 8), 0x00, 0x00});
        }
        char name[20] = {};
        std::snprintf(name, sizeof name, "TRU %u-%u", element % 6, element % 12);
        image.insert(image.end(), name, name + sizeof name);
    }
    image.resize(size);
    return image;
}

const Bytes& Data(int which)
{
    static const Bytes idb = IdbImage();
    static const Bytes zeros(16 * 1024 * 1024, 0);
    return which == 0 ? idb : zeros;
}

Bytes ZlibCompress(const Bytes& data)
{
    uLongf length = compressBound(data.size());
    Bytes out(length);
    compress2(out.data(), &length, data.data(), data.size(), Z_DEFAULT_COMPRESSION);
    out.resize(length);
    return out;
}

const Bytes& Packed(int which)
{
    static const Bytes packed[2] = {ZlibCompress(Data(0)), ZlibCompress(Data(1))};
    return packed[which];
}

void Label(benchmark::State& state, const Bytes& data)
{
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(data.size()));
    state.SetLabel(state.range(0) == 0 ? "idb 256 KiB" : "zeros 16 MiB");
}

void BM_Compress(benchmark::State& state)
{
    const Bytes& data = Data(static_cast<int>(state.range(0)));
    const CZlib_Manager zlib;
    for (auto _ : state)
    {
        BYTE* result = nullptr;
        unsigned long length = 0;
        if (!zlib.Compress(data.data(), data.size(), result, length))
            state.SkipWithError("Compress failed");
        benchmark::DoNotOptimize(result);
        delete[] result;
    }
    Label(state, data);
}

void BM_zlib_compress2(benchmark::State& state)
{
    const Bytes& data = Data(static_cast<int>(state.range(0)));
    Bytes out(compressBound(data.size()));
    for (auto _ : state)
    {
        uLongf length = out.size();
        if (compress2(out.data(), &length, data.data(), data.size(), Z_DEFAULT_COMPRESSION) != Z_OK)
            state.SkipWithError("compress2 failed");
        benchmark::DoNotOptimize(out.data());
    }
    Label(state, data);
}

void BM_Uncompress(benchmark::State& state)
{
    const int which = static_cast<int>(state.range(0));
    const Bytes& packed = Packed(which);
    const CZlib_Manager zlib;
    for (auto _ : state)
    {
        BYTE* result = nullptr;
        unsigned long length = 0;
        if (!zlib.Uncompress(packed.data(), packed.size(), result, length) || length != Data(which).size())
            state.SkipWithError("Uncompress failed");
        benchmark::DoNotOptimize(result);
        delete[] result;
    }
    Label(state, Data(which));
}

// zlib is told the exact size in advance, which the zlib format does not carry: its best case.
void BM_zlib_uncompress(benchmark::State& state)
{
    const int which = static_cast<int>(state.range(0));
    const Bytes& packed = Packed(which);
    Bytes out(Data(which).size());
    for (auto _ : state)
    {
        uLongf length = out.size();
        if (uncompress(out.data(), &length, packed.data(), packed.size()) != Z_OK)
            state.SkipWithError("uncompress failed");
        benchmark::DoNotOptimize(out.data());
    }
    Label(state, Data(which));
}

} // namespace

BENCHMARK(BM_Compress)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_zlib_compress2)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Uncompress)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_zlib_uncompress)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
