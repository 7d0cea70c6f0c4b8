// The station's Quil servers as the newer dialect answers: a monitor tree per unit whose monitors
// report with "M:" lines once the unit is switched to detailed reports and the monitor is enabled
// (values set by tests, each change reported to a running monitor), read-once monitors, the unit logs
// plain ("L:" or "L:F:") and compressed ("K:" pieces of zlib segments, one segment damaged on demand),
// the radio unit's logs, "LOG DIR", the key-attribute file in hexadecimal, the antenna line devices
// with their AISG data, tilt and alarms, SFP information, electronic fuses and support units. On
// demand a unit does not answer ("Destination error") and lines are pushed unasked (a stray
// acknowledgement, a report). Thread-safe: the line's thread answers while a test sets values.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace station_sim
{

struct QuilReply;

// One antenna line device as the station lists it, and what it answers about itself.
struct QuilAld
{
    int reInstance = 0;
    std::string rePort = "RF A";
    int aldInstance = 0;
    std::string uniqueId;
    std::string deviceType = "sRET";
    int subUnits = 1;
    std::string connection = "YES";
    std::vector<std::string> information; // "SerialNumber=..." lines of GetInformation
    std::vector<std::string> deviceData;  // "AntennaModelNumber=..." lines of GetDeviceData
    int tilt = 0;
    std::vector<std::string> alarms;
    // What the terminal did to it.
    std::string setData;
    int calibrations = 0;
    int resets = 0;
    int selfTests = 0;
};

struct QuilFuse
{
    std::string state = "ON";
    int coldStart = 0;
    int loadType = 0;
    int remoteControllable = 0;
};

class QuilNewServer
{
public:
    // A monitor of the unit (its prefix as the commands give it, "DX:", "TRX1:") at the path, "O19"
    // or "RADIO/TEMP"; a value set while the monitor runs is reported at once.
    void SetMonitor(const std::string& unit, const std::string& path, const std::string& value);
    // Every command for the unit is answered "Destination error".
    void SetUnreachable(const std::string& unit, bool unreachable);
    // The text a log command answers with, by the command after "PLS>" ("LOG READ FILE", "LOG READ
    // DETAILED FILE", "te log read", "pmd", "lmclist", "fm getfaults" ...): one line a line of text.
    // The compressed reads answer with the text of the plain read of their area.
    void SetLog(const std::string& unit, const std::string& command, const std::string& text);
    void SetLogTag(const std::string& tag); // "L:" (the default) or "L:F:"
    // Whether the compressed reads are known (an "E:" line when not).
    void SetCompressedLogs(bool offered);
    // Lines of log text per compressed segment, and zlib bytes per "K:" piece.
    void SetSegmentShape(int linesPerSegment, int bytesPerPiece);
    // The n-th segment (from 1) of every compressed log goes out damaged; 0: none.
    void DamageSegment(int n);
    void SetLogAreas(const std::string& unit, const std::string& line);
    void SetKeyAttributes(const std::vector<std::uint8_t>& bytes);
    void SetAlds(const std::vector<QuilAld>& devices);
    QuilAld Ald(std::size_t index) const;
    void SetFuse(int fuse, const QuilFuse& settings);
    QuilFuse Fuse(int fuse) const;
    // The efuses of an ECM (by its unit index, PDU x 32 + module) as the efuse read reports them, one
    // letter a fuse, "Y" where there is one; and the efuse of a PDU's controller, its number and
    // whether it is there. A read that asks for such ECMs (or for PDU x 32 of a PDU whose controller
    // is set) is answered in the ECM form: "C:PDUCtrl<number><Y|N>", then per ECM asked its three-digit
    // index and its letters.
    void SetEcmEfuses(int ecm, const std::string& letters);
    void SetPduController(int pdu, int efuse, bool present);
    void SetSupportUnit(int unit, const std::string& state);
    std::string SupportUnit(int unit) const;
    // The lines the SFP command of the unit and port ("DX:" and "c", "RE1:" and "0") answers with.
    void SetSfp(const std::string& unit, const std::string& port, const std::vector<std::string>& lines);
    // A line sent unasked, as soon as the line is free.
    void Push(const std::string& line);

    // What the terminal has switched on.
    bool Detailed(const std::string& unit) const;
    std::set<std::string> Running(const std::string& unit) const;
    bool Frozen(const std::string& unit) const;

    // ---- For the carriers ----
    // A new session (the handshake's INIT): nothing switched, nothing running.
    void NewSession();
    // The answer to one command (its NULs at the end cut off); none for a command it does not know.
    std::optional<QuilReply> Answer(const std::string& command);
    std::vector<std::string> TakePushed();

private:
    struct Unit
    {
        std::map<std::string, std::string> monitors; // path -> value
        std::set<std::string> running;
        bool detailed = false;
        bool unreachable = false;
        bool frozen = false;
        std::map<std::string, std::string> logs;
        std::string logAreas = "general detailed";
    };
    Unit& UnitOf(const std::string& unit);
    std::string Report(const std::string& unit, const std::string& name, const std::string& value) const;
    std::vector<std::string> ListDirectory(const Unit& unit, const std::string& group, bool& found) const;
    std::vector<std::string> LogLines(const std::string& text) const;
    std::vector<std::string> CompressedLines(const std::string& text) const;
    std::optional<QuilReply> AnswerMonitor(Unit& unit, const std::string& prefix, const std::string& rest);
    std::optional<QuilReply> AnswerAld(const std::string& rest);
    std::optional<QuilReply> AnswerPower(const std::string& rest);

    mutable std::mutex m_mutex;
    std::map<std::string, Unit> m_units;
    std::string m_logTag = "L:";
    bool m_compressed = true;
    int m_linesPerSegment = 3;
    int m_bytesPerPiece = 100;
    int m_damaged = 0;
    std::vector<std::uint8_t> m_keyAttributes;
    std::vector<QuilAld> m_alds;
    std::map<int, QuilFuse> m_fuses;
    std::map<int, std::string> m_ecmEfuses;
    std::map<int, std::pair<int, bool>> m_pduControllers;
    std::map<int, std::string> m_supportUnits;
    std::map<std::string, std::vector<std::string>> m_sfp;
    std::vector<std::string> m_pushed;
};

} // namespace station_sim
