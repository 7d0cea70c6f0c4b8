#include "tools/station_sim/quil_old_dialect.h"

#include "tools/station_sim/quil_server.h"

#include <sstream>

namespace station_sim
{
namespace
{

constexpr char kEnable[] = "PLS>MONITOR ENABLE ";
constexpr char kDisable[] = "PLS>MONITOR DISABLE ";
constexpr char kList[] = "PLS>MONITOR LIST";
constexpr char kLogRead[] = "PLS>LOG READ FILE";
constexpr char kOnce[] = " ONCE";
constexpr char kFast[] = " FAST";

bool EndsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

void DropTail(std::string& text, const std::string& tail)
{
    if (EndsWith(text, tail))
        text.resize(text.size() - tail.size());
}

QuilReply Lines(std::vector<std::string> lines)
{
    QuilReply reply;
    reply.lines = std::move(lines);
    return reply;
}

} // namespace

void QuilOldServer::SetMonitor(const std::string& unit, const std::string& name, const std::string& value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_monitors[{unit, name}].value = value;
}

void QuilOldServer::SetSilent(const std::string& unit, const std::string& name, bool silent)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_monitors[{unit, name}].silent = silent;
}

void QuilOldServer::SetValueOrder(QuilValueOrder order)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_order = order;
}

void QuilOldServer::SetLog(const std::string& unit, const std::string& text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_logs[unit] = text;
}

int QuilOldServer::Reads(const std::string& unit, const std::string& name) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_monitors.find({unit, name});
    return found == m_monitors.end() ? 0 : found->second.reads;
}

int QuilOldServer::Stops(const std::string& unit, const std::string& name) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_monitors.find({unit, name});
    return found == m_monitors.end() ? 0 : found->second.stops;
}

std::optional<QuilReply> QuilOldServer::Answer(const std::string& command)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::size_t colon = command.find(':');
    if (colon == std::string::npos)
        return std::nullopt;
    const std::string unit = command.substr(0, colon + 1);
    const std::string rest = command.substr(colon + 1);
    if (rest.rfind(kEnable, 0) == 0)
    {
        std::string name = rest.substr(sizeof kEnable - 1);
        // Without " ONCE" the old server would start a monitor it never reports: it knows no such thing.
        if (!EndsWith(name, kOnce))
            return Lines({"E:Unknown command\r\n"});
        DropTail(name, kOnce);
        DropTail(name, kFast);
        const auto found = m_monitors.find({unit, name});
        if (found == m_monitors.end())
            return Lines({"E:Could not start monitor, not found\r\n"});
        Monitor& monitor = found->second;
        ++monitor.reads;
        if (monitor.silent)
            return QuilReply{};
        const std::string value = "M:" + name + ": " + monitor.value + "\r\n";
        switch (m_order)
        {
        case QuilValueOrder::valueFirst:
            return Lines({value, "C:Ok\r\n"});
        case QuilValueOrder::okFirst:
            return Lines({"C:Ok\r\n", value});
        case QuilValueOrder::loneOK:
            return Lines({"C:OK\r\n"});
        }
    }
    if (rest.rfind(kDisable, 0) == 0)
    {
        std::string name = rest.substr(sizeof kDisable - 1);
        DropTail(name, kFast);
        const auto found = m_monitors.find({unit, name});
        if (found == m_monitors.end())
            return Lines({"E:Could not disable monitor, not found\r\n"});
        ++found->second.stops;
        return Lines({"C:Ok\r\n"});
    }
    if (rest.rfind(kList, 0) == 0)
    {
        std::string directory = "Directory: /\n";
        for (const auto& [key, monitor] : m_monitors)
            if (key.first == unit)
                directory += key.second + "\n";
        return Lines({directory, "C:Ok\r\n"});
    }
    if (rest.rfind(kLogRead, 0) == 0)
    {
        std::vector<std::string> lines;
        std::istringstream in(m_logs[unit]);
        for (std::string line; std::getline(in, line);)
            lines.push_back("L:F:" + line + "\r\n");
        lines.push_back("C:Ok\r\n");
        return Lines(std::move(lines));
    }
    return std::nullopt;
}

} // namespace station_sim
