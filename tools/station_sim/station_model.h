// What the simulated station knows and how it answers one request: its IDB image, its revisions and
// capabilities, what it reports (StationData), the elements written to it, an install in progress,
// its password and its reset after an install; and the faults a test asks for. Its Quil servers
// answer link 1.
// Thread-safe: the line's thread answers while a test changes the faults and the data.
#pragma once

#include "tools/station_sim/quil_server.h"
#include "tools/station_sim/station_replies.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace station_sim
{

// What each monitor of a station's own units reads until a test sets another value.
inline constexpr char kMonitorValue[] = "0";

// The most of the IDB image that one reply 34 of a read carries.
inline constexpr std::size_t kImageBlock = 7996;

enum class FaultKind
{
    noReply,     // the request is taken and never answered
    lateReply,   // the answer comes after delayMs
    release,     // the station drops the link instead of answering
    rejection,   // 18 naming the request
    wrongReply,  // the answer of another request
    corruptPdu,  // the answer cut to its code, shorter than its layout
    lineFailure, // the line goes dead
};

struct Fault
{
    FaultKind kind = FaultKind::noReply;
    int request = -1; // -1: every request
    unsigned delayMs = 0;
    int count = -1;   // how many requests it hits; -1: all
    int element = -1; // of a write-element request, the element it hits; -1: every element
};

// "no-reply", "late:MS", "release", "reject", "wrong", "corrupt", "line-failure", each optionally
// followed by "@CODE" for one request code only, and "@16/ELEMENT" for the writes of one element;
// empty when the text is none of them.
std::optional<Fault> ParseFault(const std::string& text);

// "N,N,...": each a capability number from 0 to 255; empty when the text is not such a list.
std::optional<std::vector<std::uint8_t>> ParseCapabilities(const std::string& text);

// What the line does with a request's outcome.
struct Outcome
{
    std::vector<Bytes> replies;
    unsigned delayMs = 0;
    bool release = false;
    bool lineFailure = false;
    // After the replies: the station resets, drops the link and is deaf until StationModel::Up().
    bool reset = false;
};

// Everything the station reports, as it reports it. The defaults describe a small station, so that
// the program answers every request out of the box.
struct StationData
{
    std::vector<std::uint8_t> timeslotsA, timeslotsB;                       // request 41, timeslots 1 to n
    std::vector<std::uint8_t> timeslotsC, timeslotsD;                       // request 55
    std::vector<std::string> faultNames;                                    // requests 43 and 57, by index
    std::vector<std::string> unitNames;                                     // requests 45 and 59
    SoftwareInformation software;                                           // 53
    std::vector<DetectedUnit> hardware;                                     // 61, and the loop 119/121
    std::size_t hardwarePart = kDefaultHardwarePart;                        // entries per reply 122
    std::vector<DynamicParameter> parameters;                               // 63 reads them, 65 writes them
    std::vector<CabinetCapability> cabinetCapabilities;                     // 75
    ImbalanceHistogram imbalance;                                           // 79, every TRX alike
    std::vector<Frequency> frequencies;                                     // 81
    std::vector<SwitchEntry> switchInformation;                             // 83
    std::vector<AlarmPort> alarmPorts;                                      // 89
    std::vector<RusHardware> rusHardware;                                   // 97
    RusSoftware rusSoftware;                                                // 99
    ExtRusSoftware extRusSoftware;                                          // 101, every unit alike
    std::array<std::uint8_t, kolm::kAlarmPortStatusSize> alarmPortStatus{}; // 107
    std::string configurationAnswer;                                        // 115
    std::vector<UnitName> productNames;                                     // 117
    std::vector<UnitName> marketNames;                                      // 123
    std::uint8_t monitorResult = 0; // reports 6 after a start monitor 12
    Bytes monitorData;
    std::uint8_t backupTimeResult = 0; // report 87, this long after a check started with 85
    std::chrono::milliseconds backupTimeDelay{1000};
    // The report waits for EndBackupTimeCheck instead of the delay: an hours-long check on a test's clock.
    bool backupTimeHeld = false;

    StationData();
};

class StationModel
{
public:
    StationModel();

    void SetImage(Bytes image);
    // A binary or text IDB file read through the in-memory IDB; false when it cannot be read.
    bool LoadImageFile(const std::string& path);
    Bytes Image() const;
    // The station's hardware becomes the units of its IDB as a station holding it reports them: the
    // detected hardware, the radios' bands, the software's key list (which supports them all) and
    // the monitors of each unit on link 1 (every one the catalogue knows, reading kMonitorValue).
    // False when the image is no IDB; the hardware then stays as it was.
    bool ReportHardwareOfImage();
    void SetRevisions(std::uint16_t component, std::uint16_t function);
    void SetCapabilities(std::vector<std::uint8_t> capabilities);
    // The result the station gives to every request of this code (0 unless set).
    void SetResult(int request, std::uint8_t result);
    void AddFault(const Fault& fault);
    void ClearFaults();

    StationData Data() const;
    void SetData(StationData data);

    // The station password: 111 with another one makes the station drop the link; 109 sets it.
    // Empty unless set, and then only an all-blank password matches.
    void SetPassword(const std::string& password);
    std::string Password() const;
    // The result the controller gives in its confirm of every connect over TCP/IP (0: connected; 194:
    // the password refused, and so on).
    void SetConnectRefusal(std::uint8_t result);
    // The BSC password the controller expects in a connect request, compared as sent, case and all;
    // any password is taken while none is set.
    void SetBscPassword(std::optional<std::string> password);
    // The result of the controller's confirm of a connect request that carries `bscPassword`: the
    // refusal set for every connect, else 194 for a password other than the one expected, else 0.
    std::uint8_t ConnectAnswer(const std::string& bscPassword) const;
    // How long the station is away after the reset that follows an accepted install, once 49 asked
    // for it. While away it answers nothing, neither requests nor link opens or connects.
    void SetResetDelay(std::chrono::milliseconds delay);
    // Whether the station is back from its last reset (true when it never reset).
    bool Up() const;
    int Resets() const;

    Outcome Answer(const Bytes& request);
    // What the station sends on its own and is due by now (the battery backup time report), in order.
    std::vector<Bytes> TakeDue();
    // Ends a check that 85 started and that waits (backupTimeHeld): report 87 with the result goes
    // out now. False when no check runs.
    bool EndBackupTimeCheck(std::uint8_t result);
    // A monitor report the station sends on its own as soon as the link serves it, after the ones
    // queued before: any id, result and data, beside the report that answers each start.
    void SendMonitorReport(std::uint16_t monitorId, std::uint8_t result, const Bytes& data);

    // Every request taken, in order, and the last data written to each element.
    std::vector<Bytes> Requests() const;
    std::map<int, Bytes> Elements() const;
    // Whether a check started with 85 runs (neither ended nor aborted).
    bool BackupTimeCheckRunning() const;

    // The Quil servers on link 1 of the same connection.
    QuilServer& Quil() { return m_quil; }

private:
    Bytes NormalReply(const Bytes& request, Outcome& outcome);
    std::uint8_t ResultFor(int request) const;
    Bytes ElementRecord(std::uint8_t id);
    bool UpLocked() const;

    mutable std::mutex m_mutex;
    Bytes m_image;
    std::uint16_t m_component = 7;
    std::uint16_t m_function = 3;
    std::vector<std::uint8_t> m_capabilities;
    std::map<int, std::uint8_t> m_results;
    std::vector<Fault> m_faults;
    std::vector<Bytes> m_requests;
    std::map<int, Bytes> m_elements;
    std::size_t m_readAt = 0;
    Bytes m_install;
    std::uint32_t m_installSize = 0;
    StationData m_data;
    std::size_t m_hardwareAt = 0;
    // The element records of m_image, read through the in-memory IDB when first asked for.
    std::optional<std::map<int, Bytes>> m_imageElements;
    std::string m_password;
    std::uint8_t m_connectRefusal = 0;
    std::optional<std::string> m_bscPassword;
    bool m_resetAfterInstall = false;
    std::chrono::milliseconds m_resetDelay{2000};
    std::chrono::steady_clock::time_point m_upAt{};
    int m_resets = 0;
    std::vector<std::pair<std::chrono::steady_clock::time_point, Bytes>> m_later;
    bool m_backupTimeRunning = false;
    QuilServer m_quil;
};

} // namespace station_sim
