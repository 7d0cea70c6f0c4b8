#include "tools/station_sim/quil_server.h"

namespace station_sim
{
namespace
{

bool Begins(const std::string& text, const std::string& head)
{
    return text.compare(0, head.size(), head) == 0;
}

} // namespace

std::optional<QuilDialect> ParseQuilDialect(const std::string& text)
{
    if (text == "new")
        return QuilDialect::newDialect;
    if (text == "old")
        return QuilDialect::oldDialect;
    return std::nullopt;
}

std::optional<QuilAddressing> ParseQuilAddressing(const std::string& text)
{
    if (text == "short")
        return QuilAddressing::shortForm;
    if (text == "long")
        return QuilAddressing::longForm;
    if (text == "none")
        return QuilAddressing::none;
    return std::nullopt;
}

void QuilServer::SetDialect(QuilDialect dialect)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_dialect = dialect;
}

void QuilServer::SetAddressing(QuilAddressing addressing)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_addressing = addressing;
}

void QuilServer::Script(const std::string& command, QuilReply reply, int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_scripts.push_back({command, std::move(reply), count});
}

void QuilServer::ClearScripts()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_scripts.clear();
}

std::vector<Bytes> QuilServer::Commands() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_commands;
}

void QuilServer::ClearCommands()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_commands.clear();
}

unsigned long QuilServer::BaudRate() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_baudRate;
}

std::vector<std::string> QuilServer::TakePushed()
{
    return m_new.TakePushed();
}

QuilReply QuilServer::Answer(const Bytes& data)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_commands.push_back(data);
    std::string command(data.begin(), data.end());
    while (!command.empty() && command.back() == '\0')
        command.pop_back();
    for (auto row = m_scripts.begin(); row != m_scripts.end(); ++row)
    {
        if (row->count == 0 || !Begins(command, row->command))
            continue;
        QuilReply reply = row->reply;
        if (row->count > 0 && --row->count == 0)
            m_scripts.erase(row);
        return reply;
    }
    return DefaultAnswer(command);
}

QuilReply QuilServer::DefaultAnswer(const std::string& command)
{
    QuilReply reply;
    if (command == "SELF:PLS>INIT")
    {
        m_new.NewSession();
        reply.lines = {m_addressing == QuilAddressing::shortForm  ? "OK\r\n"
                       : m_addressing == QuilAddressing::longForm ? "D:\r\n"
                                                                  : "C:Ok\r\n"};
    }
    else if (command == "DX:PLS> mon_all on" || command == "DXU:PLS> mon_all on")
    {
        reply.lines = {m_dialect == QuilDialect::newDialect ? "C:Ok\r\n" : "E:Unknown command\r\n"};
    }
    else if (command == "DX:SIO>baudrate 115200")
    {
        m_baudRate = 115200;
        reply.lines = {"Ok! Baudrate\r\n"};
    }
    else if (auto answer =
                 m_dialect == QuilDialect::newDialect ? m_new.Answer(command) : m_old.Answer(command))
    {
        reply = std::move(*answer);
    }
    else if (command.find("PLS>HARDWARE RESET") == std::string::npos)
    {
        // A unit that resets answers nothing.
        reply.lines = {"C:Ok\r\n"};
    }
    return reply;
}

} // namespace station_sim
