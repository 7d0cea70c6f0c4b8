// The CR LF rule of the report file; see idb_report_file.h.
#include "kolm/dbh/idb/idb_report_file.h"
#include "platform/core/file.h"

#include <cstring>
#include <iterator>

// Each byte for the target passes through here. One short write sets m_failed, and from then on
// nothing more is sent and the callers get false. A length of 0 is no write and reports the
// present state.
bool DBH_CrLfStreambuf::Put(const char* s, std::streamsize n)
{
    if (!m_failed && n > 0 && m_target->sputn(s, n) != n)
        m_failed = true;
    return !m_failed;
}

bool DBH_CrLfStreambuf::Flush()
{
    // A held CR has to go out before the target is synced. Since a flush ends the wait for its LF,
    // CR and LF must reach the buffer without a flush between them.
    if (m_pendingCR)
    {
        m_pendingCR = false;
        Put("\r", 1);
    }
    if (!m_failed && m_target->pubsync() != 0)
        m_failed = true;
    return !m_failed;
}

// The buffer has no put area, so single characters arrive here and share the rule in xsputn. An
// eof argument carries no character and counts as success.
DBH_CrLfStreambuf::int_type DBH_CrLfStreambuf::overflow(int_type ch)
{
    if (traits_type::eq_int_type(ch, traits_type::eof()))
        return traits_type::not_eof(ch);
    const char c = traits_type::to_char_type(ch);
    return xsputn(&c, 1) == 1 ? ch : traits_type::eof();
}

std::streamsize DBH_CrLfStreambuf::xsputn(const char* s, std::streamsize n)
{
    // Runs without a line end go out in one piece; only CR and LF are looked at.
    std::streamsize done = 0;
    while (done < n)
    {
        // The CR may stem from an earlier call, so "a\r" followed by "\n" still gives one CR LF.
        if (m_pendingCR)
        {
            m_pendingCR = false;
            if (s[done] == '\n')
            {
                if (!Put("\r\n", 2))
                    return done;
                ++done;
                continue;
            }
            if (!Put("\r", 1))
                return done;
        }
        const char* from = s + done;
        const std::streamsize left = n - done;
        std::streamsize run = 0;
        while (run < left && from[run] != '\n' && from[run] != '\r')
            ++run;
        if (!Put(from, run))
            return done;
        done += run;
        if (done == n)
            break;
        // The CR is held and counted as taken, because the next character decides its form. A lone
        // LF goes out as CR LF at once.
        if (s[done] == '\r')
            m_pendingCR = true;
        else if (!Put("\r\n", 2))
            return done;
        ++done;
    }
    return done;
}

// The base starts without a buffer since m_lines is not built yet. Attaching the buffer clears the
// stream state, so badbit must be set after it; it keeps writes out until Open succeeds.
DBH_ReportFile::DBH_ReportFile() : std::ostream(nullptr), m_lines(&m_bytes)
{
    rdbuf(&m_lines);
    setstate(std::ios::badbit);
}

DBH_ReportFile::~DBH_ReportFile()
{
    Close();
}

bool DBH_ReportFile::Open(const std::string& path, std::ios::openmode mode)
{
    m_save.Abandon();
    // Empties a held CR into the old bytes, which the next line throws away; otherwise it would
    // turn up in the new report.
    m_lines.Flush();
    m_bytes.str(std::string());
    if ((mode & std::ios::app) != 0)
    {
        // What is there already is kept whole or the report is not opened: a report that could not be
        // read would otherwise be replaced by its new lines alone.
        std::string old;
        const velk::FileReadResult read = velk::ReadRegularFile(path.c_str(), UINT64_MAX, old);
        if (read != velk::FileReadResult::Read && read != velk::FileReadResult::Missing)
        {
            setstate(std::ios::failbit);
            return false;
        }
        m_bytes.str(old);
        // Setting the text leaves the write position at the start, so without this seek the new
        // lines would overwrite the old ones.
        m_bytes.pubseekoff(0, std::ios::end, std::ios::out);
    }
    if (!m_save.Begin(path))
    {
        setstate(std::ios::failbit);
        return false;
    }
    clear();
    return true;
}

bool DBH_ReportFile::Close()
{
    if (!m_save.IsOpen())
        return false;
    // Flushing comes first so that a held CR is among the bytes that are saved.
    const bool written = m_lines.Flush() && !bad() && m_save.Write(m_bytes.view());
    const bool committed = written ? m_save.Commit() : (m_save.Abandon(), false);
    m_bytes.str(std::string());
    setstate(std::ios::badbit);
    return written && committed;
}
