// The site-specific data report file. The report's writers end their lines with "\n" (std::endl) and a
// few of their literals carry "\r\n" themselves; the file holds CR LF for every line end either way,
// so viewers that show a lone CR as a line break (or a CR CR LF as an empty line) read it right.
//
// DBH_CrLfStreambuf is the one place of that rule: every "\n" goes out as CR LF, and a CR already in
// front of its LF is not doubled. A CR that no LF follows goes out as it is.
#pragma once

#include "platform/core/safe_save.h"

#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

class DBH_CrLfStreambuf : public std::streambuf
{
public:
    // Writes into target, which stays the caller's.
    explicit DBH_CrLfStreambuf(std::streambuf* target) : m_target(target) {}
    ~DBH_CrLfStreambuf() override { Flush(); }

    // Writes a CR still held back and flushes the target; false when the target refuses a byte.
    bool Flush();

protected:
    int_type overflow(int_type ch) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override { return Flush() ? 0 : -1; }

private:
    bool Put(const char* s, std::streamsize n);

    std::streambuf* m_target;
    bool m_pendingCR = false;
    bool m_failed = false;
};

// The report file: written as bytes (no translation underneath) through the system's safe save, every
// line end written as CR LF. The export opens it, writes the caller's head lines and hands it to
// SaveSiteSpecificData as the stream; the report is held until it is closed (or destroyed), which puts
// the whole of it in place of the old file at once; a report that fails leaves the old file as it was.
class DBH_ReportFile : public std::ostream
{
public:
    DBH_ReportFile();
    ~DBH_ReportFile() override;

    // mode adds to std::ios::out | std::ios::binary (std::ios::trunc by default, std::ios::app to go on
    // with a file begun elsewhere: its bytes start the new one). False, with the stream failed, when the
    // file cannot be opened.
    bool Open(const std::string& path, std::ios::openmode mode = std::ios::trunc);
    // Writes the report and puts it in place; false when any byte could not be written.
    bool Close();
    bool IsOpen() const { return m_save.IsOpen(); }

private:
    velk::CSafeSave m_save;
    std::stringbuf m_bytes;
    DBH_CrLfStreambuf m_lines;
};
