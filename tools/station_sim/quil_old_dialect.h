// The station's Quil servers as the older dialect answers: no monitor reports of their own, every
// command completed by its own line. A monitor is read with its enable command and " ONCE": the
// value line ("M:name: value") and the completion "C:Ok" come in the order a test chose, or the
// other completion "C:OK" alone; a monitor's stop, the report switches and the monitor list are
// completed with "C:Ok"; the unit log comes as "L:F:" lines. On demand a monitor is silent: its
// reads get no answer. Thread-safe: the line's thread answers while a test sets values.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace station_sim
{

struct QuilReply;

enum class QuilValueOrder
{
    valueFirst, // "M:" then "C:Ok"
    okFirst,    // "C:Ok" then "M:"
    loneOK,     // "C:OK" and no value
};

class QuilOldServer
{
public:
    // A monitor of the unit (its prefix as the commands give it, "DX:", "TRX1:") by its name.
    void SetMonitor(const std::string& unit, const std::string& name, const std::string& value);
    void SetSilent(const std::string& unit, const std::string& name, bool silent);
    void SetValueOrder(QuilValueOrder order);
    // The text of "PLS>LOG READ FILE", one "L:F:" line per line of it.
    void SetLog(const std::string& unit, const std::string& text);
    // How often the monitor has been read and stopped.
    int Reads(const std::string& unit, const std::string& name) const;
    int Stops(const std::string& unit, const std::string& name) const;

    // The answer to a command of the old dialect; none for the commands the common answers take.
    std::optional<QuilReply> Answer(const std::string& command);

private:
    struct Monitor
    {
        std::string value;
        bool silent = false;
        int reads = 0;
        int stops = 0;
    };
    using Key = std::pair<std::string, std::string>;

    mutable std::mutex m_mutex;
    std::map<Key, Monitor> m_monitors;
    std::map<std::string, std::string> m_logs;
    QuilValueOrder m_order = QuilValueOrder::valueFirst;
};

} // namespace station_sim
