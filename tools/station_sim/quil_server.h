// The station's Quil servers on link 1: they answer the terminal's connect handshake in the dialect
// and addressing a test or the command line chose, switch the line speed when asked, keep the exact
// bytes of every command, and answer each command as a test scripts it (lines, a delay, nothing, an
// error, or a release of the link). Every other command is completed with "C:Ok".
// Thread-safe: the line's thread answers while a test changes the scripts.
#pragma once

#include "tools/station_sim/quil_new_dialect.h"
#include "tools/station_sim/quil_old_dialect.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace station_sim
{

using Bytes = std::vector<std::uint8_t>;

enum class QuilDialect
{
    newDialect, // the probe "mon_all on" is completed with "C:Ok"
    oldDialect, // the probe is not known: an "E:" line
};

enum class QuilAddressing
{
    shortForm, // INIT answered "OK": "DX:", "TRX1:" ...
    longForm,  // INIT answered "D:": "DXU:", "TRU1:" ...
    none,      // INIT answered "C:Ok": the terminal keeps the addressing it had
};

// "new" or "old"; "short", "long" or "none".
std::optional<QuilDialect> ParseQuilDialect(const std::string& text);
std::optional<QuilAddressing> ParseQuilAddressing(const std::string& text);

struct QuilReply
{
    std::vector<std::string> lines; // each one data unit of link 1, its bytes as given; none: no answer
    unsigned delayMs = 0;           // before the first line
    bool release = false;           // after the lines the server drops link 1
};

class QuilServer
{
public:
    void SetDialect(QuilDialect dialect);
    void SetAddressing(QuilAddressing addressing);
    // The answer to the commands that begin with `command` (their NULs at the end not counted), the
    // next `count` times (-1: every time). A script set later for the same command comes after.
    void Script(const std::string& command, QuilReply reply, int count = -1);
    void ClearScripts();

    // The answer to one data unit of link 1.
    QuilReply Answer(const Bytes& data);

    // Every data unit received, exactly as it came.
    std::vector<Bytes> Commands() const;
    void ClearCommands();
    // The line speed the handshake switched to; 0 until it asked.
    unsigned long BaudRate() const;

    // The newer dialect's own answers (monitors, logs, devices), which the scripts come before.
    QuilNewServer& NewDialect() { return m_new; }
    // The older dialect's own answers (read-once monitors, their stops, the list, the log).
    QuilOldServer& OldDialect() { return m_old; }
    // Lines sent unasked on link 1 (reports, stray lines), for the carriers to send.
    std::vector<std::string> TakePushed();

private:
    struct ScriptRow
    {
        std::string command;
        QuilReply reply;
        int count;
    };
    QuilReply DefaultAnswer(const std::string& command);

    mutable std::mutex m_mutex;
    QuilDialect m_dialect = QuilDialect::newDialect;
    QuilAddressing m_addressing = QuilAddressing::shortForm;
    std::vector<ScriptRow> m_scripts;
    std::vector<Bytes> m_commands;
    unsigned long m_baudRate = 0;
    QuilNewServer m_new;
    QuilOldServer m_old;
};

} // namespace station_sim
