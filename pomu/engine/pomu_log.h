// The error log of the configuration database, "pomu.err" in the data-files folder: created empty by
// pomu_init with its header line, then one diagnostic line per event, in the order of the events.
// When the file cannot be made, pomu runs without a log and every line is skipped.
#pragma once

#include <cstdio>
#include <string>

namespace pomu
{

constexpr const char* kLogFileName = "pomu.err";
constexpr const char* kLogHeader = "This is a error log file for velk/pomu\r\n";

// Lines of the engine's own guards, written where a size or index from a caller or from the
// content would not fit. Each ends in CR LF like every line of the log.
constexpr const char* kLogTableOutOfRange = "ERROR: Registry table %d does not exist (%s)\r\n";
constexpr const char* kLogNameTooLong =
    "ERROR: Name of %zu characters not registered in table %d: %.39s...\r\n";
constexpr const char* kLogTrxCodeOutOfRange =
    "ERROR: TRX configuration code %d out of range, no properties for %s\r\n";
constexpr const char* kLogTextCut = "WARNING: Text of %zu characters cut to %zu (%s)\r\n";
constexpr const char* kLogCommentCut = "WARNING: Comment of %zu characters cut to %d (table %d code %d)\r\n";
constexpr const char* kLogSccCommentCut =
    "WARNING: Site configuration comment of %zu characters cut to %d\r\n";
// Lines of the bounded tables of a build and of the basic-configuration lists.
constexpr const char* kLogTableFull = "ERROR: %s holds %d, %s not added\r\n";
constexpr const char* kLogNoSuchBank = "ERROR: Hardware bank %d does not exist (%s)\r\n";
constexpr const char* kLogListIndexOutOfRange = "ERROR: Connection list %d does not exist (%s_%s)\r\n";
constexpr const char* kLogDbbWithoutConfig = "ERROR: DBB type %s without a basic configuration before it\r\n";
constexpr const char* kLogParamWithoutSet = "ERROR: Climate parameter %s without a climate set\r\n";
constexpr const char* kLogNoCurrentWay = "ERROR: No dependency way started for %s_%s\r\n";
// A row of the content for which no memory is left: dropped, and loading goes on.
constexpr const char* kLogRowNotStored = "ERROR: Out of memory, %s %s not stored\r\n";
// The same for any other row of the content: loading ends there.
constexpr const char* kLogLoadStopped = "ERROR: Out of memory, loading of the content stopped\r\n";
// An export entered from the progress callback of a build.
constexpr const char* kLogRefusedDuringBuild = "ERROR: %s called while an IDB is being built, refused\r\n";
// A power or climate system of a cabinet for which no entry of its code passes the first cabinet.
constexpr const char* kLogNoSystemEntry =
    "WARNING: No %s system %d for cabinet type %s, cabinet %d built without it\r\n";

class PomuLog
{
public:
    PomuLog() = default;
    PomuLog(const PomuLog&) = delete;
    PomuLog& operator=(const PomuLog&) = delete;
    ~PomuLog() { Close(); }

    // Creates or empties folder + "pomu.err" and writes the header; false when it cannot be made.
    bool Open(const std::string& folder);
    void Close();
    bool IsOpen() const { return file_ != nullptr; }

    // One formatted line (the format carries its own CR LF).
    void Write(const char* format, ...) __attribute__((format(printf, 2, 3)));

private:
    std::FILE* file_ = nullptr;
};

} // namespace pomu
