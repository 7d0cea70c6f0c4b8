// The main of a benchmark program that measures its subjects beside anchors in the same run: after the
// usual table it prints each subject's time as a multiple of its anchor's, beside the goal, so that a
// loaded machine, which slows both, does not hide or invent a regression. Run with
// --benchmark_repetitions and --benchmark_enable_random_interleaving to interleave the two.
//
//     VELK_BENCH_MAIN_WITH_RATIOS({"BM_OpenBinary", "BM_RawRead", 10.0}, {"BM_OpenText", "BM_RawLines", 2.5})
//
// Names are the benchmarks' full names as the table prints them ("BM_Traced/threads:8"). With
// repetitions the ratio is taken of the medians. A ratio that names a counter compares the two
// benchmarks' values of that counter instead of their times ({"BM_A", "BM_B", 1.5, "resident_MiB"}).
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace velk_bench
{

struct Ratio
{
    const char* subject;
    const char* anchor;
    double goal; // the subject may take at most this many times the anchor's time; 0 for none
    const char* counter = nullptr; // the counter compared instead of the time; nullptr for the time
};

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // A benchmark timed by the wall clock (".../real_time") or by its own measure of it
        // (".../manual_time") is compared by it; the others by the time their own thread ran, which a
        // machine busy with other work disturbs less.
        for (const Run& run : runs)
        {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const bool wall = run.benchmark_name().find("/real_time") != std::string::npos ||
                              run.benchmark_name().find("/manual_time") != std::string::npos;
            m_values[{run.benchmark_name(), ""}].push_back(
                (wall ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime()) /
                benchmark::GetTimeUnitMultiplier(run.time_unit));
            for (const auto& [name, counter] : run.counters)
                m_values[{run.benchmark_name(), name}].push_back(counter.value);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The median time per iteration of a benchmark in seconds, or the median of its counter; 0 when
    // it did not run.
    double Median(const std::string& name, const char* counter = nullptr) const
    {
        const auto found = m_values.find({name, counter != nullptr ? counter : ""});
        if (found == m_values.end() || found->second.empty())
            return 0;
        std::vector<double> times = found->second;
        std::sort(times.begin(), times.end());
        const size_t n = times.size();
        return n % 2 == 1 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
    }

private:
    // By benchmark and counter; the counter's name is empty for the time.
    std::map<std::pair<std::string, std::string>, std::vector<double>> m_values;
};

inline int RunWithRatios(int argc, char** argv, std::initializer_list<Ratio> ratios)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const Ratio& ratio : ratios)
    {
        const double subject = reporter.Median(ratio.subject, ratio.counter);
        const double anchor = reporter.Median(ratio.anchor, ratio.counter);
        const std::string what = ratio.counter != nullptr ? std::string(" ") + ratio.counter : std::string();
        char line[400];
        if (subject == 0 || anchor == 0)
            std::snprintf(line, sizeof line, "ratio%s %s / %s: not measured\n", what.c_str(), ratio.subject,
                          ratio.anchor);
        else if (ratio.goal <= 0)
            std::snprintf(line, sizeof line, "ratio%s %s / %s = %.2fx\n", what.c_str(), ratio.subject,
                          ratio.anchor, subject / anchor);
        else
            std::snprintf(line, sizeof line, "ratio%s %s / %s = %.2fx (goal %.2fx: %s)\n", what.c_str(),
                          ratio.subject, ratio.anchor, subject / anchor, ratio.goal,
                          subject / anchor <= ratio.goal ? "met" : "NOT MET");
        std::fputs(line, stdout);
    }
    std::fflush(stdout);
    benchmark::Shutdown();
    return 0;
}

} // namespace velk_bench

#define VELK_BENCH_MAIN_WITH_RATIOS(...)                                                                     \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        return ::velk_bench::RunWithRatios(argc, argv, {__VA_ARGS__});                                       \
    }
