// A unit log through the newer Quil dialect's reply parser, beside the least a log read must do with
// the same bytes, in one run: "L:" lines beside appending their text to one CString, and "K:" pieces
// of zlib segments beside joining each segment's pieces and inflating it with CZlib_Manager. Each at
// 1 MiB and 2 MiB of log text: the parser within 3x of its baseline, 2 MiB within 2.2x of 1 MiB.
// Run with --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true.
#include "bench/bench_ratios.h"
#include "quil_client/internal/quil_com_new.h"

#include "general/general.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <string>
#include <vector>

namespace
{

constexpr std::size_t kMiB = 1024 * 1024;
// A log line as a unit writes it, and the log text of one compressed segment.
constexpr std::size_t kLineText = 78;
constexpr std::size_t kSegmentText = 16 * 1024;
// zlib bytes a "K:" line carries.
constexpr std::size_t kPieceBytes = 1000;

std::string LogText(std::size_t bytes)
{
    std::string text;
    text.reserve(bytes + kLineText + 2);
    for (unsigned line = 0; text.size() < bytes; ++line)
    {
        std::string one = "12:00:" + std::to_string(line % 60) + " unit event " + std::to_string(line);
        one.resize(kLineText, '.');
        text += one + "\r\n";
    }
    return text;
}

std::vector<CString> PlainLines(std::size_t bytes)
{
    const std::string text = LogText(bytes);
    std::vector<CString> lines;
    for (std::size_t at = 0; at < text.size(); at += kLineText + 2)
        lines.emplace_back("L:" + text.substr(at, kLineText + 2));
    return lines;
}

struct Segments
{
    std::vector<CString> lines;               // the "K:" pieces, in order
    std::vector<std::vector<CString>> pieces; // each segment's zlib bytes, piece by piece
};

Segments CompressedLines(std::size_t bytes)
{
    const std::string text = LogText(bytes);
    Segments out;
    for (std::size_t at = 0; at < text.size(); at += kSegmentText)
    {
        const std::string chunk = text.substr(at, kSegmentText);
        uLongf size = compressBound(static_cast<uLong>(chunk.size()));
        std::string packed(size, '\0');
        compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(chunk.data()),
                 static_cast<uLong>(chunk.size()));
        packed.resize(size);
        out.pieces.emplace_back();
        for (std::size_t p = 0; p < packed.size(); p += kPieceBytes)
        {
            const std::string piece = packed.substr(p, kPieceBytes);
            out.lines.emplace_back(std::string(p + kPieceBytes >= packed.size() ? "K:1000" : "K:0000") +
                                   piece);
            out.pieces.back().emplace_back(piece);
        }
    }
    return out;
}

ProgressRptResponse Progress(BYTE, CString&)
{
    return prrGoOn;
}

void Parse(CQuil_ComNew& dialect, int pending, const std::vector<CString>& lines)
{
    CQuil_Com::m_logText.Empty();
    dialect.m_pendingRequest = pending;
    for (const CString& line : lines)
        dialect.HandleUdataMessage(static_cast<unsigned short>(line.GetLength()), line);
    benchmark::DoNotOptimize(CQuil_Com::m_logText.GetLength());
}

void BM_PlainLogParsed(benchmark::State& state)
{
    const std::vector<CString> lines = PlainLines(static_cast<std::size_t>(state.range(0)) * kMiB);
    CQuil_ComNew dialect;
    CQuil_Com::m_progressFunction = Progress;
    for (auto _ : state)
        Parse(dialect, quil::prPlainLog, lines);
    state.SetBytesProcessed(state.iterations() * state.range(0) * static_cast<std::int64_t>(kMiB));
}
BENCHMARK(BM_PlainLogParsed)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_PlainLogAppended(benchmark::State& state)
{
    const std::vector<CString> lines = PlainLines(static_cast<std::size_t>(state.range(0)) * kMiB);
    for (auto _ : state)
    {
        CString log;
        for (const CString& line : lines)
            log.Append(line.GetString() + 2, line.GetLength() - 2);
        benchmark::DoNotOptimize(log.GetLength());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0) * static_cast<std::int64_t>(kMiB));
}
BENCHMARK(BM_PlainLogAppended)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_CompressedLogParsed(benchmark::State& state)
{
    const Segments segments = CompressedLines(static_cast<std::size_t>(state.range(0)) * kMiB);
    CQuil_ComNew dialect;
    CQuil_Com::m_progressFunction = Progress;
    for (auto _ : state)
        Parse(dialect, quil::prCompressedLog, segments.lines);
    state.SetBytesProcessed(state.iterations() * state.range(0) * static_cast<std::int64_t>(kMiB));
}
BENCHMARK(BM_CompressedLogParsed)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_CompressedLogInflated(benchmark::State& state)
{
    const Segments segments = CompressedLines(static_cast<std::size_t>(state.range(0)) * kMiB);
    const CZlib_Manager zlib;
    for (auto _ : state)
    {
        CString log;
        for (const std::vector<CString>& pieces : segments.pieces)
        {
            CString segment;
            for (const CString& piece : pieces)
                segment += piece;
            CString inflated;
            zlib.Uncompress(segment, inflated);
            log += inflated;
        }
        benchmark::DoNotOptimize(log.GetLength());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0) * static_cast<std::int64_t>(kMiB));
}
BENCHMARK(BM_CompressedLogInflated)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

VELK_BENCH_MAIN_WITH_RATIOS({"BM_PlainLogParsed/1", "BM_PlainLogAppended/1", 3.0},
                            {"BM_PlainLogParsed/2", "BM_PlainLogAppended/2", 3.0},
                            {"BM_CompressedLogParsed/1", "BM_CompressedLogInflated/1", 3.0},
                            {"BM_CompressedLogParsed/2", "BM_CompressedLogInflated/2", 3.0},
                            {"BM_PlainLogParsed/2", "BM_PlainLogParsed/1", 2.2},
                            {"BM_CompressedLogParsed/2", "BM_CompressedLogParsed/1", 2.2});
