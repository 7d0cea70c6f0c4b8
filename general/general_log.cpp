// The general log. Its singleton is made on first use and deleted by CloseLogFile, so the threshold
// survives InitLogFile but not CloseLogFile.
#include "general/general_log.h"

#include "general/internal/log_text.h"
#include "platform/core/safe_save.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

namespace
{

constexpr int kTextLength = 201; // a line keeps this much of its text
constexpr int kLineLimit = 299;  // the line after its time stamp, line end included

struct GeneralLog
{
    bool present = false;
    FILE* file = nullptr;
    int level = 0;
};

// One lock for the log: a line written on one thread must not meet the close on another.
std::mutex g_logLock;
GeneralLog g_log;

void MakeIfNeeded()
{
    if (!g_log.present)
    {
        g_log = GeneralLog();
        g_log.present = true;
    }
}

const char* TagOf(int level)
{
    switch (level)
    {
    case TRACEH:
        return " TRACEH:";
    case TRACEM:
        return " TRACEM:";
    case TRACEL:
        return " TRACEL:";
    case TRACED:
        return " TRACED:";
    default:
        return "";
    }
}

void WriteAndFlush(const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), g_log.file);
    std::fflush(g_log.file);
}

} // namespace

void InitLogFile(const char* path)
{
    std::lock_guard<std::mutex> guard(g_logLock);
    MakeIfNeeded();
    // A second open replaces the first file; the first one is closed without its footer.
    if (g_log.file)
        std::fclose(g_log.file);
    g_log.file =
        path && *path
            ? velk::StartLogFile(path, "************************Velk general log************************\n")
            : nullptr;
}

void SetTraceLevel(unsigned char level)
{
    std::lock_guard<std::mutex> guard(g_logLock);
    MakeIfNeeded();
    g_log.level = level;
}

void WriteLog(Tracelevel level, const char* sourceFile, unsigned int line, const char* text)
{
    std::lock_guard<std::mutex> guard(g_logLock);
    MakeIfNeeded();
    const int remainder = static_cast<int>(level) % 4;
    if (remainder > g_log.level || !g_log.file)
        return;
    try
    {
        std::string rest = " ";
        rest += velk::AfterLastSeparator(sourceFile);
        rest += ' ';
        rest += std::to_string(line);
        rest += TagOf(level);
        if (text)
            rest.append(text, strnlen(text, kTextLength));
        if (static_cast<int>(rest.size()) > kLineLimit - 1)
            rest.resize(kLineLimit - 1);
        rest += '\n';

        std::string line;
        velk::AppendTimeStamp(line);
        WriteAndFlush(line + rest);
    }
    catch (...)
    {
        // A line that cannot be built is dropped; the log never fails its caller.
    }
}

void CloseLogFile()
{
    std::lock_guard<std::mutex> guard(g_logLock);
    if (g_log.file)
    {
        WriteAndFlush("************************end Velk general log************************\n");
        std::fclose(g_log.file);
    }
    g_log = GeneralLog();
}

namespace velk
{

void ResetGeneralLog()
{
    std::lock_guard<std::mutex> guard(g_logLock);
    if (g_log.file)
        std::fclose(g_log.file);
    g_log = GeneralLog();
}

} // namespace velk
