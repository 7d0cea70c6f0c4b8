// The station's side of the reply layouts that the terminal's decoder reads: one builder per layout
// the simulator answers with. The reply code of a request always comes from the signal catalogue.
// Counts are one byte on the wire and a PDU holds at most 8000 bytes, so every list builder sends the
// entries that fit and leaves the rest out rather than send a count that lies.
#pragma once

#include "kolm/kolm.h"
#include "kolm/protocol/reply_decoder.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace station_sim
{

using Bytes = std::vector<std::uint8_t>;

// The password field of requests 109 and 111: the characters, then blanks to this width.
constexpr std::size_t kPasswordField = 50;
// Detected-hardware entries in one reply 122 unless a test sets another part size.
constexpr std::size_t kDefaultHardwarePart = 10;

// Whether the terminal may send this code to the station.
bool IsRequest(int code);
// The catalogue's answer to a request; -1 when the request has none (or is not one).
int AnswerCode(int request);
// Whether that answer carries the result byte alone.
bool AnswerIsResultOnly(int request);
// [answer][r], for a request whose answer carries only the result.
Bytes ResultReply(int request, std::uint8_t result);
// 18: the station does not take this request.
Bytes Rejection(int request);
// 15: the component and function revisions (the result is the component revision's high byte).
Bytes RevisionsReply(std::uint16_t component, std::uint16_t function);
// 48: the result, two bytes not read, then each capability number with no data.
Bytes CapabilitiesReply(std::uint8_t result, const std::vector<std::uint8_t>& capabilities);
// 30: the result and the image size.
Bytes ImageSizeReply(std::uint8_t result, std::uint32_t size);
// 34: the result and one segment of the image.
Bytes SegmentReply(std::uint8_t result, const std::uint8_t* data, std::uint16_t length);

// ---- What the station reports, as it puts it on the wire ----

struct DetectedUnit
{
    std::uint8_t firstValue = 0;
    std::uint8_t funcType = 0;
    std::uint8_t unitIndex = 0;
    std::uint16_t variantCode = 0;
    // Fixed widths 12, 22, 7, 13 and 20: cut or filled with blanks.
    std::string unitType, productNumber, revision, serialNumber, lastText;
    std::uint8_t cabinet = 0;
    char rackPosition = 'A'; // the one-character rack-position code
    std::uint8_t shelf = 0;
    std::uint8_t slot = 0;
};

// Product names (117, 20 characters) and market names (123, 32 characters).
struct UnitName
{
    std::uint8_t firstValue = 0;
    std::uint8_t funcType = 0;
    std::uint8_t unitIndex = 0;
    std::string name;
};

struct SoftwareInformation
{
    std::uint8_t functionality = 0;
    std::string ramPackage, flashPackage, flashBackupPackage;
};

// One parameter of a unit: asked for by 63, written by 65.
struct DynamicParameter
{
    std::uint8_t funcType = 0;
    std::uint8_t instance = 0;
    std::array<std::uint8_t, 4> id{};
    Bytes data;
};
// A parameter from its id text ("EE0026": two letters, then four digits sent two to a byte) and its
// value bytes.
DynamicParameter PackedParameter(std::uint8_t funcType, std::uint8_t instance, const std::string& idText,
                                 Bytes value);
// A value as the station sends it, high byte first, appended to `out`.
void PutBigEndian32(Bytes& out, std::int32_t value);
void PutBigEndian16(Bytes& out, std::uint16_t value);
// Values as the station sends them, one after another.
Bytes Words32(std::initializer_list<std::int32_t> values);
Bytes Words16(std::initializer_list<std::uint16_t> values);
// The record the station library fills from an answer holding these parameters, for the decoders'
// tests that need no link.
SpecificDynamic_EC_Parameters RecordOf(const std::vector<DynamicParameter>& parameters);

struct CabinetCapability
{
    std::uint8_t id = 0;
    Bytes data;
};

struct ImbalanceHistogram
{
    std::uint16_t value = 0;
    std::array<std::uint32_t, kImbalanceCounters> rowA{};
    std::array<std::uint32_t, kImbalanceCounters> rowB{};
};

struct Frequency
{
    std::uint8_t funcType = 0;
    std::uint8_t instance = 0;
    std::uint8_t system = 0;
};

struct SwitchEntry
{
    std::uint8_t value1 = 0;
    std::uint8_t value2 = 0;
};

struct AlarmPort
{
    std::uint8_t funcType = 0;
    std::uint8_t instance = 0;
    std::uint8_t kind = 0;
    std::uint8_t number = 0;
    std::uint16_t inletMask = 0;
};

struct RusMctr
{
    std::uint8_t number = 0;
    std::uint16_t maxPower = 0;
    std::uint8_t maxTrx = 0;
};

struct RusHardware
{
    std::uint8_t reNumber = 0;
    std::vector<RusMctr> mctr; // at most kMaxMctrPerRus travel
};

struct RusSoftware
{
    std::string text1, text2;
};

struct ExtRusSoftware
{
    std::uint8_t byte1 = 0;
    std::uint8_t byte2 = 0;
    std::string text1, text2;
};

// ---- The layouts ----

// 42 (request 41) or 56 (request 55): n usage codes of each PCM, timeslots 1 to n (at most 31).
Bytes TimeslotUsageReply(int request, std::uint8_t result, const std::vector<std::uint8_t>& first,
                         const std::vector<std::uint8_t>& second);
// 44, 46, 58 or 60: name i as entries for index i, names longer than 255 characters in several
// entries; empty names and indexes at or past the reply's limit (48 or 96) are not sent.
Bytes NamesReply(int request, std::uint8_t result, const std::vector<std::string>& names);
// 54: no result byte.
Bytes SoftwareInformationReply(const SoftwareInformation& info);
// 62 (request 61) or 122 (request 121): entries of 83 bytes.
Bytes DetectedHardwareReply(int request, std::uint8_t result, const std::vector<DetectedUnit>& units);
// 120: the number of entries the 121 loop will bring.
Bytes DetectedHardwareCountReply(std::uint8_t result, std::uint16_t count);
// 64.
Bytes SpecificDynamicReply(std::uint8_t result, const std::vector<DynamicParameter>& parameters);
// 74: the element's record from its Element ID on (id, 16-bit length, data).
Bytes ElementReply(std::uint8_t result, const Bytes& record);
// 76.
Bytes CabinetCapabilitiesReply(std::uint8_t result, const std::vector<CabinetCapability>& capabilities);
// 80: the histogram follows only a result of 0.
Bytes ImbalanceReply(std::uint8_t result, const ImbalanceHistogram& histogram);
// 82.
Bytes FrequenciesReply(std::uint8_t result, const std::vector<Frequency>& frequencies);
// 84.
Bytes SwitchInformationReply(std::uint8_t result, const std::vector<SwitchEntry>& entries);
// 90.
Bytes AlarmPortCapabilitiesReply(std::uint8_t result, const std::vector<AlarmPort>& ports);
// 98.
Bytes RusHardwareReply(std::uint8_t result, const std::vector<RusHardware>& units);
// 100.
Bytes RusSoftwareReply(std::uint8_t result, const RusSoftware& info);
// 102.
Bytes ExtRusSoftwareReply(std::uint8_t result, const ExtRusSoftware& info);
// 108: one status byte per alarm port.
Bytes AlarmPortStatusReply(std::uint8_t result,
                           const std::array<std::uint8_t, kolm::kAlarmPortStatusSize>& status);
// 116: the unit's answer, at most 255 characters.
Bytes ConfigurationAnswerReply(std::uint8_t result, const std::string& answer);
// 118 (request 117) or 124 (request 123).
Bytes UnitNamesReply(int request, std::uint8_t result, const std::vector<UnitName>& names);
// 6: a report of a started monitor.
Bytes MonitorReport(std::uint16_t monitorId, std::uint8_t result, const Bytes& data);

} // namespace station_sim
