/*
 * Answers text commands the way a group of station servers would, out of state that tests set
 * beforehand. Answer takes the unit's prefix off a command and passes the rest to the monitor,
 * antenna line device or power handler, which reads or changes the stored state and builds the
 * reply lines. Lines that nobody asked for gather in m_pushed until TakePushed collects them. Each
 * public method takes m_mutex once; the private helpers take no lock and rely on their caller
 * holding it. That mutex is not recursive, so a helper must not call a public method.
 */
#include "tools/station_sim/quil_new_dialect.h"

#include "tools/station_sim/quil_server.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace station_sim
{
namespace
{

// The acknowledgement that closes most replies. The ONCE and first-value reports come after it,
// while the power reads and the SFP replies get none added.
const std::string kAck = "C:Ok\r\n";

// A text shorter than the head compares unequal, so no length check is needed before the call.
bool Begins(const std::string& text, const std::string& head)
{
    return text.compare(0, head.size(), head) == 0;
}

bool CutSuffix(std::string& text, const std::string& suffix)
{
    // The size test has to come first: with a text shorter than the suffix the subtraction would
    // wrap round.
    if (text.size() < suffix.size() || text.compare(text.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    text.erase(text.size() - suffix.size());
    return true;
}

QuilReply Lines(std::vector<std::string> lines)
{
    QuilReply reply;
    reply.lines = std::move(lines);
    return reply;
}

// An error is a complete reply by itself, with no acknowledgement after it.
QuilReply Error(const std::string& text)
{
    return Lines({"E:" + text + "\r\n"});
}

// A whole decimal number, or none.
std::optional<int> Number(const std::string& text)
{
    // Nine digits at most keep the value at 999999999 or below, which fits a 32-bit int, so
    // std::stoi cannot throw. A sign or a blank makes the text no number; SetTilt therefore takes
    // off its minus before calling.
    if (text.empty() || text.size() > 9 ||
        !std::all_of(text.begin(), text.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    return std::stoi(text);
}

std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < text.size())
    {
        // When no blank is left, find gives npos, the largest size, and min turns that into the
        // end of the text. The last word then ends there and the loop stops.
        const std::size_t blank = std::min(text.find(' ', at), text.size());
        // Leading, trailing and doubled blanks give empty stretches, which are dropped: "a  b"
        // yields two words.
        if (blank > at)
            words.push_back(text.substr(at, blank - at));
        at = blank + 1;
    }
    return words;
}

// Text placed into a row at its column, cut to the column's width.
void Place(std::string& row, std::size_t at, std::size_t width, const std::string& text, bool right = false)
{
    // Cutting to the width keeps the padding from going below zero, and replacing as many
    // characters as are written keeps the row's length and its later columns in place. The row
    // must already reach past the column. Right-aligned, "7" in a width of 2 at column 11 lands on
    // column 12.
    const std::string cut = text.substr(0, width);
    const std::size_t pad = width - cut.size();
    row.replace(at + (right ? pad : 0), cut.size(), cut);
}

// A log text's lines, each without its line end (LF or CR LF); a last line without one counts.
std::vector<std::string> TextLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size())
    {
        // An empty line between two line ends is kept as an empty entry, but a line end at the
        // very end of the text opens no further line: "a\n\nb\n" gives "a", "" and "b".
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        at = end + 1;
    }
    return lines;
}

} // namespace

// ---- Set-up ----

QuilNewServer::Unit& QuilNewServer::UnitOf(const std::string& unit)
{
    // Creates the unit with its default state on first use, so no unit has to be registered.
    // References into a std::map stay valid when other units are added.
    return m_units[unit];
}

// The monitor must be set here, if only to an empty value, before a command can enable it. The
// value is stored first; a report is queued only when the monitor runs, the unit is in detailed
// mode and the value is not empty. Setting the same value again queues another report.
void QuilNewServer::SetMonitor(const std::string& unit, const std::string& path, const std::string& value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Unit& u = UnitOf(unit);
    u.monitors[path] = value;
    if (u.running.count(path) && u.detailed && !value.empty())
        m_pushed.push_back(Report(unit, path, value));
}

void QuilNewServer::SetUnreachable(const std::string& unit, bool unreachable)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    UnitOf(unit).unreachable = unreachable;
}

void QuilNewServer::SetLog(const std::string& unit, const std::string& command, const std::string& text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    UnitOf(unit).logs[command] = text;
}

void QuilNewServer::SetLogTag(const std::string& tag)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_logTag = tag;
}

void QuilNewServer::SetCompressedLogs(bool offered)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_compressed = offered;
}

// Both shapes are held at 1 or more because they are the loop steps in CompressedLines; a step of
// 0 would never end.
void QuilNewServer::SetSegmentShape(int linesPerSegment, int bytesPerPiece)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_linesPerSegment = std::max(1, linesPerSegment);
    m_bytesPerPiece = std::max(1, bytesPerPiece);
}

void QuilNewServer::DamageSegment(int n)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_damaged = n;
}

void QuilNewServer::SetLogAreas(const std::string& unit, const std::string& line)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    UnitOf(unit).logAreas = line;
}

void QuilNewServer::SetKeyAttributes(const std::vector<std::uint8_t>& bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_keyAttributes = bytes;
}

// Replaces the whole list, and with it the tilt, alarms and counters that commands have changed on
// the earlier devices.
void QuilNewServer::SetAlds(const std::vector<QuilAld>& devices)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_alds = devices;
}

// The index is the position in the list given to SetAlds, not the instance number that commands
// use. The result is a copy taken under the lock; past the end it is a default device.
QuilAld QuilNewServer::Ald(std::size_t index) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return index < m_alds.size() ? m_alds[index] : QuilAld{};
}

void QuilNewServer::SetFuse(int fuse, const QuilFuse& settings)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fuses[fuse] = settings;
}

void QuilNewServer::SetEcmEfuses(int ecm, const std::string& letters)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_ecmEfuses[ecm] = letters;
}

void QuilNewServer::SetPduController(int pdu, int efuse, bool present)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pduControllers[pdu] = {efuse, present};
}

QuilFuse QuilNewServer::Fuse(int fuse) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_fuses.find(fuse);
    return it != m_fuses.end() ? it->second : QuilFuse{};
}

void QuilNewServer::SetSupportUnit(int unit, const std::string& state)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_supportUnits[unit] = state;
}

std::string QuilNewServer::SupportUnit(int unit) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_supportUnits.find(unit);
    return it != m_supportUnits.end() ? it->second : std::string();
}

// The key joins the unit's prefix, colon included, and the port, as in "DX: c"; both SFP commands
// build the same key. The lines go out exactly as given, so they must carry their own line ends
// and any acknowledgement.
void QuilNewServer::SetSfp(const std::string& unit, const std::string& port,
                           const std::vector<std::string>& lines)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sfp[unit + " " + port] = lines;
}

// Shares the queue with the monitor reports, so order is kept between them. The line is sent as it
// stands, without an added line end.
void QuilNewServer::Push(const std::string& line)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pushed.push_back(line);
}

// Looks the unit up with find rather than UnitOf, so asking about an unknown unit does not create
// it.
bool QuilNewServer::Detailed(const std::string& unit) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_units.find(unit);
    return it != m_units.end() && it->second.detailed;
}

std::set<std::string> QuilNewServer::Running(const std::string& unit) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_units.find(unit);
    return it != m_units.end() ? it->second.running : std::set<std::string>{};
}

bool QuilNewServer::Frozen(const std::string& unit) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_units.find(unit);
    return it != m_units.end() && it->second.frozen;
}

// Resets only what a session switches on, and drops lines still waiting from the session before.
// Monitor values, logs, the unreachable flag and the device and fuse settings stay, so a test can
// prepare them before the connection.
void QuilNewServer::NewSession()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto& [name, unit] : m_units)
    {
        unit.running.clear();
        unit.detailed = false;
        unit.frozen = false;
    }
    m_pushed.clear();
}

std::vector<std::string> QuilNewServer::TakePushed()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> out;
    // The swap hands over the waiting lines in order and leaves the queue empty in one step under
    // the lock, so no line is delivered twice.
    out.swap(m_pushed);
    return out;
}

// ---- Replies ----

// "M:", the unit as the servers write it (in lower case), the time, the name, ":", a blank, the value.
std::string QuilNewServer::Report(const std::string& unit, const std::string& name,
                                  const std::string& value) const
{
    // The unit's name already ends in its colon, so "DX:" with monitor O19 and value 5 at five
    // past nine gives "M:dx: [09:05]  O19: 5".
    std::string lower = unit;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[16];
    std::snprintf(stamp, sizeof stamp, "[%02d:%02d]", local.tm_hour, local.tm_min);
    return "M:" + lower + " " + stamp + "  " + name + ": " + value + "\r\n";
}

// One directory: its name ("/" at the top), then its monitors and, ending in "/", its subdirectories.
std::vector<std::string> QuilNewServer::ListDirectory(const Unit& unit, const std::string& group,
                                                      bool& found) const
{
    // Trailing blanks are dropped, so a request for the top directory that holds only blanks
    // becomes the empty name.
    std::string name = group;
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    // The added slash keeps "RADIO" from matching a path such as "RADIO2/TEMP". At the top the
    // prefix is empty and every path matches.
    const std::string under = name.empty() ? std::string() : name + "/";
    std::vector<std::string> children;
    for (const auto& [path, value] : unit.monitors)
    {
        if (!Begins(path, under))
            continue;
        const std::string rest = path.substr(under.size());
        const std::size_t slash = rest.find('/');
        // Only the next level is shown: from the top "RADIO/TEMP" appears as "RADIO/", and from
        // "RADIO" it appears as "TEMP".
        const std::string child = slash == std::string::npos ? rest : rest.substr(0, slash + 1);
        // Several monitors below one subdirectory give the same child, which is listed once.
        if (std::find(children.begin(), children.end(), child) == children.end())
            children.push_back(child);
    }
    // Directories exist only through the paths of their monitors, so one without children is not
    // found. The top counts as found even when the unit has no monitors.
    found = name.empty() || !children.empty();
    std::string text = "Directory: " + (name.empty() ? std::string("/") : name) + "\n";
    for (const std::string& child : children)
        text += child + "\n";
    // The whole listing is one entry with bare LF ends inside it; the acknowledgement is the
    // second entry.
    return {text, kAck};
}

std::vector<std::string> QuilNewServer::LogLines(const std::string& text) const
{
    std::vector<std::string> lines;
    for (const std::string& line : TextLines(text))
        lines.push_back(m_logTag + line + "\r\n");
    return lines;
}

// Segments of a few lines each, every one a zlib stream of its own, sent in pieces: "K:", "1" on the
// segment's last piece ("0" before), three digits counting the pieces, then the bytes.
std::vector<std::string> QuilNewServer::CompressedLines(const std::string& text) const
{
    const std::vector<std::string> plain = TextLines(text);
    std::vector<std::string> out;
    int segment = 0;
    // The piece count runs on across segments, so only the "1" flag tells where a segment ends. It
    // goes back to 000 after 999.
    int piece = 0;
    for (std::size_t first = 0; first < plain.size(); first += static_cast<std::size_t>(m_linesPerSegment))
    {
        // Counted up before the comparison with m_damaged, so segments start at 1 and a setting of
        // 0 matches none.
        ++segment;
        std::string chunk;
        // CR LF stands between the lines of a segment but not after its last one. With three lines
        // a segment, seven lines of text make segments of 3, 3 and 1.
        for (std::size_t i = first; i < std::min(plain.size(), first + m_linesPerSegment); ++i)
            chunk += (i > first ? "\r\n" : "") + plain[i];
        // compress2 reads size as the room available and writes back the bytes used, so the buffer
        // starts at the worst-case bound and is cut down afterwards.
        uLongf size = compressBound(static_cast<uLong>(chunk.size()));
        std::string packed(size, '\0');
        compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                  reinterpret_cast<const Bytef*>(chunk.data()), static_cast<uLong>(chunk.size()), 6);
        // The cut must come before the damage: a zlib stream ends in its Adler-32 checksum, and
        // only after the cut is the string's last byte part of it.
        packed.resize(size);
        // A damaged segment fails its checksum.
        if (segment == m_damaged)
            packed.back() = static_cast<char>(packed.back() ^ 0x5A);
        for (std::size_t p = 0; p < packed.size(); p += static_cast<std::size_t>(m_bytesPerPiece))
        {
            // A segment of 250 packed bytes in pieces of 100 goes out as 100, 100 and 50 bytes,
            // headed "K:0000", "K:0001" and "K:1002" if it is the first. No line end follows the
            // bytes.
            const bool last = p + m_bytesPerPiece >= packed.size();
            char head[8];
            std::snprintf(head, sizeof head, "K:%c%03d", last ? '1' : '0', piece++ % 1000);
            out.push_back(head + packed.substr(p, static_cast<std::size_t>(m_bytesPerPiece)));
        }
    }
    return out;
}

// Returns no value when the command has no colon, is addressed to "SELF:", or is not known here,
// which leaves the reply to the caller. That differs from an "E:" line, which is a reply of its
// own.
std::optional<QuilReply> QuilNewServer::Answer(const std::string& command)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::size_t colon = command.find(':');
    if (colon == std::string::npos || Begins(command, "SELF:"))
        return std::nullopt;
    // The colon stays in the prefix, since units are stored under names such as "DX:".
    const std::string prefix = command.substr(0, colon + 1);
    const std::string rest = command.substr(colon + 1);
    Unit& unit = UnitOf(prefix);
    // Checked before the command is looked at, so an unreachable unit gives this answer to unknown
    // commands too and changes no state.
    if (unit.unreachable)
        return Lines({"Destination error\r\n"});
    if (Begins(rest, "PLS>"))
        return AnswerMonitor(unit, prefix, rest.substr(4));
    if (Begins(rest, "ALD>"))
        return AnswerAld(rest.substr(4));
    if (Begins(rest, "EPS>") || Begins(rest, "SUCS>"))
        return AnswerPower(rest);
    if (Begins(rest, "RIG>sfp "))
    {
        const auto it = m_sfp.find(prefix + " " + rest.substr(8));
        return it != m_sfp.end() ? Lines(it->second) : Error("No SFP in the port");
    }
    return std::nullopt;
}

// Exact commands and fixed prefixes are tried first and the unit's log texts last, so a log stored
// under one of the commands handled above is not reached by this lookup. What matches nothing
// gives no value, unlike the device and power commands, which answer "Unknown command".
std::optional<QuilReply> QuilNewServer::AnswerMonitor(Unit& unit, const std::string& prefix,
                                                      const std::string& rest)
{
    if (rest == "monitor disable *")
    {
        // Disabling everything while nothing runs is an error, not an empty success. Detailed mode
        // is left as it was.
        if (unit.running.empty())
            return Error("Could not disable monitor, not found");
        unit.running.clear();
        return Lines({kAck});
    }
    if (rest == "mon_all on")
    {
        // Monitors that already run are not reported at this moment; their next SetMonitor with a
        // value is.
        unit.detailed = true;
        return Lines({kAck});
    }
    if (Begins(rest, "MONITOR LIST "))
    {
        bool found = false;
        std::vector<std::string> lines = ListDirectory(unit, rest.substr(13), found);
        return found ? Lines(lines) : Error("No such directory");
    }
    if (Begins(rest, "MONITOR ENABLE "))
    {
        std::string name = rest.substr(15);
        // The suffixes are cut from the end inwards, so a name with both must have " FAST" before
        // " ONCE". FAST changes nothing else in the answer.
        const bool once = CutSuffix(name, " ONCE");
        CutSuffix(name, " FAST");
        const auto it = unit.monitors.find(name);
        if (it == unit.monitors.end())
            return Error("Could not start monitor, not found");
        QuilReply reply = Lines({kAck});
        if (once)
        {
            // A single read reports in any mode, even an empty value, and does not mark the
            // monitor as running.
            reply.lines.push_back(Report(prefix, name, it->second));
            return reply;
        }
        // The monitor counts as running even when no first report goes out. Enabling it again
        // changes nothing in the set but repeats the report.
        unit.running.insert(name);
        if (unit.detailed && !it->second.empty())
            reply.lines.push_back(Report(prefix, name, it->second));
        return reply;
    }
    if (Begins(rest, "MONITOR DISABLE "))
    {
        std::string name = rest.substr(16);
        CutSuffix(name, " FAST");
        if (unit.running.erase(name) == 0)
            return Error("Could not disable monitor, not found");
        return Lines({kAck});
    }
    if (rest == "LOG DEST OFF" || rest == "RPA")
        return Lines({kAck});
    if (rest == "LOG READ COMPRESS" || rest == "LOG READ DETAILED COMPRESS")
    {
        if (!m_compressed)
            return Error("Unknown command");
        const std::string plain = rest == "LOG READ COMPRESS" ? "LOG READ FILE" : "LOG READ DETAILED FILE";
        // A log that was never set is taken as empty, so the reply is then the acknowledgement
        // alone.
        QuilReply reply = Lines(CompressedLines(unit.logs[plain]));
        reply.lines.push_back(kAck);
        return reply;
    }
    if (rest == "LOG DIR")
        return Lines({unit.logAreas + "\r\n", kAck});
    if (rest == "te log freeze" || rest == "te log resume")
    {
        // The flag is only recorded for Frozen to return; reading the logs does not depend on it.
        unit.frozen = rest == "te log freeze";
        return Lines({kAck});
    }
    if (Begins(rest, "FILE READ DXL "))
    {
        int first = 0;
        int last = 0;
        char hex[4] = {};
        // All three fields must be read, and %3s matches the four-byte buffer. Both ends of the
        // range are included, so the last index must lie below the file's size; with no bytes set
        // every range is refused.
        if (std::sscanf(rest.c_str() + 14, "%d-%d %3s", &first, &last, hex) != 3 ||
            std::string(hex) != "hex" || first < 0 || last < first ||
            static_cast<std::size_t>(last) >= m_keyAttributes.size())
            return Error("Range out of the file");
        QuilReply reply;
        std::string line;
        for (int i = first; i <= last; ++i)
        {
            char byte[4];
            std::snprintf(byte, sizeof byte, "%02X ", m_keyAttributes[static_cast<std::size_t>(i)]);
            line += byte;
            // Sixteen bytes to a line, counted from the start of the range and not from the
            // file's: "0-17 hex" gives a line of 16 and a line of 2. The blank after each byte
            // stays before the line end too.
            if ((i - first) % 16 == 15 || i == last)
            {
                reply.lines.push_back(line + "\r\n");
                line.clear();
            }
        }
        reply.lines.push_back(kAck);
        return reply;
    }
    if (Begins(rest, "sfp "))
    {
        const auto it = m_sfp.find(prefix + " " + rest.substr(4));
        return it != m_sfp.end() ? Lines(it->second) : Error("No SFP in the port");
    }
    const auto log = unit.logs.find(rest);
    if (log != unit.logs.end())
    {
        QuilReply reply = Lines(LogLines(log->second));
        reply.lines.push_back(kAck);
        return reply;
    }
    return std::nullopt;
}

// Reads return from their own branch, while the commands that change a device run on to one shared
// acknowledgement. The device is looked up before the verb is judged, so an unknown verb on an
// unknown device reports the device.
std::optional<QuilReply> QuilNewServer::AnswerAld(const std::string& rest)
{
    if (rest == "PrintSystem")
    {
        QuilReply reply = Lines({"C:RE RE Port ALD Unique ID            Type Sub   Connected\n"});
        for (const QuilAld& ald : m_alds)
        {
            // The row starts as 53 blanks, which is where the last column ends (45 + 8), so every
            // Place call stays inside it.
            std::string row(53, ' ');
            Place(row, 0, 2, "C:");
            Place(row, 3, 1, std::to_string(ald.reInstance));
            Place(row, 5, 4, ald.rePort);
            Place(row, 11, 2, std::to_string(ald.aldInstance), true);
            Place(row, 14, 19, ald.uniqueId);
            Place(row, 34, 4, ald.deviceType);
            Place(row, 39, 3, std::to_string(ald.subUnits), true);
            Place(row, 45, 8, ald.connection);
            reply.lines.push_back(row + "\n");
        }
        reply.lines.push_back(kAck);
        return reply;
    }
    // "Verb.device" and perhaps a blank and an argument.
    const std::size_t dot = rest.find('.');
    if (dot == std::string::npos)
        return Error("Unknown command");
    const std::string verb = rest.substr(0, dot);
    // The search starts at the dot. "SetTilt.3 -25" splits into the verb "SetTilt", device 3 and
    // the argument "-25".
    const std::size_t blank = rest.find(' ', dot);
    const std::optional<int> device =
        Number(rest.substr(dot + 1, blank == std::string::npos ? std::string::npos : blank - dot - 1));
    const std::string argument = blank == std::string::npos ? std::string() : rest.substr(blank + 1);
    // A device part that is no number matches nothing and so ends in "Device not found". If two
    // devices share an instance number, the first in the list answers.
    auto it = std::find_if(m_alds.begin(), m_alds.end(),
                           [&](const QuilAld& ald) { return device && ald.aldInstance == *device; });
    if (it == m_alds.end())
        return Error("Device not found");
    // A reference into the list, so changes made by the commands below show up in later reads and
    // in Ald.
    QuilAld& ald = *it;
    auto dataLines = [](const std::vector<std::string>& values)
    {
        QuilReply reply;
        for (const std::string& value : values)
            reply.lines.push_back("C:" + value + "\r\n");
        reply.lines.push_back(kAck);
        return reply;
    };
    if (verb == "GetInformation")
        return dataLines(ald.information);
    if (verb == "GetDeviceData")
        return dataLines(ald.deviceData);
    if (verb == "GetTilt")
        return dataLines({"Tilt=" + std::to_string(ald.tilt)});
    if (verb == "GetAlarmStatus")
    {
        QuilReply reply;
        for (const std::string& alarm : ald.alarms)
            reply.lines.push_back("C:" + alarm + "\n");
        reply.lines.push_back(kAck);
        return reply;
    }
    if (verb == "SetDeviceData")
        ald.setData = argument;
    else if (verb == "SetTilt")
    {
        // Number takes digits only, so the sign is handled apart: "-25" becomes 25 and is then
        // negated. A lone "-" leaves an empty text and is refused, with the tilt unchanged.
        const bool negative = Begins(argument, "-");
        const std::optional<int> tilt = Number(negative ? argument.substr(1) : argument);
        if (!tilt)
            return Error("Illegal tilt");
        ald.tilt = negative ? -*tilt : *tilt;
    }
    else if (verb == "Calibrate")
        ++ald.calibrations;
    else if (verb == "ResetDevice")
        ++ald.resets;
    else if (verb == "SelfTest")
        ++ald.selfTests;
    else if (verb == "ClearActiveAlarms")
        ald.alarms.clear();
    else
        return Error("Unknown command");
    return Lines({kAck});
}

std::optional<QuilReply> QuilNewServer::AnswerPower(const std::string& rest)
{
    const std::vector<std::string> words = Words(rest);
    if (words.empty())
        return Error("Unknown command");
    const std::string& verb = words[0];
    // A missing word and a word that is no number both give none, so the checks below cover the
    // two cases at once.
    auto number = [&](std::size_t i) { return i < words.size() ? Number(words[i]) : std::nullopt; };
    if (verb == "EPS>GetEfuse")
    {
        constexpr int kPerPDU = 32;
        // The ECM form is used only if every id asked for is a known ECM, or is 32 times a PDU
        // whose controller is set. One other id, or no id at all, leads to the fuse form.
        bool ecmForm = words.size() > 1;
        for (std::size_t i = 1; i < words.size() && ecmForm; ++i)
        {
            const std::optional<int> id = number(i);
            ecmForm = id && (m_ecmEfuses.count(*id) ||
                             (*id % kPerPDU == 0 && m_pduControllers.count(*id / kPerPDU)));
        }
        if (ecmForm)
        {
            // number(1) can be read without a check because ecmForm has shown that every word is a
            // number. The controller is that of the first id's PDU: 65 / 32 gives PDU 2.
            const auto controller = m_pduControllers.find(*number(1) / kPerPDU);
            std::string line = "C:PDUCtrl";
            line += controller != m_pduControllers.end()
                        ? std::to_string(controller->second.first) + (controller->second.second ? "Y" : "N")
                        : "0N";
            for (std::size_t i = 1; i < words.size(); ++i)
            {
                const auto ecm = m_ecmEfuses.find(*number(i));
                // An id that stands only for a PDU's controller has no letters and adds nothing.
                // With controller 5 present on PDU 2 and letters "YY" for ECM 65, asking for 64
                // and 65 gives "C:PDUCtrl5Y 065YY".
                if (ecm == m_ecmEfuses.end())
                    continue;
                char index[8];
                std::snprintf(index, sizeof index, "%03d", ecm->first % 1000);
                line += std::string(" ") + index + ecm->second;
            }
            return Lines({line + "\r\n"});
        }
        std::string line = "C:";
        for (std::size_t i = 1; i < words.size(); ++i)
        {
            const std::optional<int> fuse = number(i);
            // One unknown fuse turns the whole reply into an error. Otherwise two fuses give, for
            // example, "C:1:ON 2:ON".
            if (!fuse || !m_fuses.count(*fuse))
                return Error("Fuse not found");
            line += std::to_string(*fuse) + ":" + m_fuses[*fuse].state + (i + 1 < words.size() ? " " : "");
        }
        return Lines({line + "\r\n"});
    }
    if (verb == "EPS>GetEfuseSettings" || verb == "EPS>SetEfuseSettings")
    {
        const std::optional<int> fuse = number(1);
        if (!fuse || !m_fuses.count(*fuse))
            return Error("Fuse not found");
        // The count above has shown that the fuse exists, so the index operator adds no entry
        // here.
        QuilFuse& settings = m_fuses[*fuse];
        if (verb == "EPS>GetEfuseSettings")
            return Lines({"C:RemoteControllable=" + std::to_string(settings.remoteControllable) +
                          " ColdStart=" + std::to_string(settings.coldStart) +
                          " LoadType=" + std::to_string(settings.loadType) + "\r\n"});
        const std::optional<int> value = number(3);
        // A change needs exactly four words, such as "EPS>SetEfuseSettings 3 ColdStart 1". It is
        // checked before anything is stored, so a refused command leaves the fuse as it was.
        if (words.size() != 4 || !value)
            return Error("Illegal setting");
        if (words[2] == "ColdStart")
            settings.coldStart = *value;
        else if (words[2] == "LoadType")
            settings.loadType = *value;
        else if (words[2] == "RemoteControllable")
            settings.remoteControllable = *value;
        else
            return Error("Illegal setting");
        return Lines({kAck});
    }
    if (verb == "SUCS>GetSUAdminState" || verb == "SUCS>SetSUAdminState")
    {
        const std::optional<int> unit = number(1);
        if (!unit || !m_supportUnits.count(*unit))
            return Error("Support unit not found");
        if (verb == "SUCS>GetSUAdminState")
            return Lines({"C:" + m_supportUnits[*unit] + "\r\n"});
        if (words.size() != 3)
            return Error("Illegal state");
        // Any single word is stored as the state, and the next read returns it unchanged. Only
        // support units set up through SetSupportUnit can be changed.
        m_supportUnits[*unit] = words[2];
        return Lines({kAck});
    }
    return Error("Unknown command");
}

} // namespace station_sim
