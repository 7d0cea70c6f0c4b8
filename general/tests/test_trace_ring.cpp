// The trace ring under threads that append at the same moment: every entry lands whole in a slot of
// its own. Runs under ThreadSanitizer too.
#include "error_test_support.h"

#include "general/trace.h"

#include <atomic>
#include <barrier>
#include <cstdio>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace velk_test
{
namespace
{

using TraceRingTest = ErrorReportingTest;

constexpr int kThreads = 8;
constexpr int kEntriesPerThread = 12; // 96 entries: the ring of 100 holds them all
constexpr int kRounds = 200;

// The text of one entry: its thread and number over and over, so that words of two entries mixed
// in one slot show. 150 characters, most of the 200 a slot keeps.
std::string EntryText(int thread, int entry)
{
    char unit[8];
    std::snprintf(unit, sizeof unit, "t%de%02d;", thread, entry);
    std::string text;
    while (text.size() < 150)
        text += unit;
    return text.substr(0, 150);
}

int EntryLine(int thread, int entry)
{
    return thread * 100 + entry + 1;
}

TEST_F(TraceRingTest, EightThreadsAppendingAtOnceLoseNoEntryAndMixNone)
{
    std::vector<std::string> files;
    std::vector<std::vector<std::string>> texts(kThreads);
    for (int t = 0; t < kThreads; ++t)
    {
        files.push_back("thread" + std::to_string(t) + ".cpp");
        for (int e = 0; e < kEntriesPerThread; ++e)
            texts[t].push_back(EntryText(t, e));
    }

    std::barrier<> start(kThreads + 1);
    std::barrier<> done(kThreads + 1);
    std::atomic<bool> stop{false};
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t)
        writers.emplace_back(
            [&, t]
            {
                for (;;)
                {
                    start.arrive_and_wait();
                    if (stop.load())
                        return;
                    for (int e = 0; e < kEntriesPerThread; ++e)
                        StoreError(TRACE_MESSAGE, files[t].c_str(), EntryLine(t, e), texts[t][e].c_str());
                    done.arrive_and_wait();
                }
            });

    int lost = 0;
    int mixed = 0;
    for (int round = 0; round < kRounds && lost == 0 && mixed == 0; ++round)
    {
        ErrorHandlerCreate(0, m_errPath.c_str()); // an empty ring and an empty file
        start.arrive_and_wait();
        done.arrive_and_wait();
        LogStoredMessages();

        // Each line of the traceback must be one entry as a thread wrote it.
        const std::string written = ErrFile();
        std::set<std::pair<int, int>> found;
        for (size_t at = written.find("Trace message : "); at != std::string::npos;
             at = written.find("Trace message : ", at + 1))
        {
            const size_t end = written.find('\n', at);
            const std::string line = written.substr(at, end - at);
            int t = -1, e = -1;
            if (std::sscanf(line.c_str(), "Trace message : t%de%d;", &t, &e) != 2 || t < 0 || t >= kThreads ||
                e < 0 || e >= kEntriesPerThread ||
                line != "Trace message : " + texts[t][e] + " at line " + std::to_string(EntryLine(t, e)) +
                            " in file " + files[t] ||
                !found.emplace(t, e).second)
            {
                ++mixed;
                ADD_FAILURE() << "round " << round << ": not an entry as written: " << line;
            }
        }
        lost = kThreads * kEntriesPerThread - static_cast<int>(found.size());
        EXPECT_EQ(lost, 0) << "round " << round << ": entries lost";
    }
    stop.store(true);
    start.arrive_and_wait();
    for (std::thread& writer : writers)
        writer.join();
}

} // namespace
} // namespace velk_test
