#include "tools/station_sim/station_replies.h"

#include "kolm/protocol/signal_catalogue.h"
#include "kolm/protocol/tcom.h"

#include <algorithm>

namespace station_sim
{

using kolm::Code;
using kolm::Signal;
namespace
{

constexpr std::size_t kMaxPdu = PLS_YLDA_MAX_DATA_LEN;

void Put16(Bytes& out, std::uint32_t value)
{
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

void Put32(Bytes& out, std::uint32_t value)
{
    Put16(out, value >> 16);
    Put16(out, value & 0xFFFF);
}

// Exactly `width` characters: the text cut, or filled with blanks.
void PutFixed(Bytes& out, const std::string& text, std::size_t width)
{
    for (std::size_t i = 0; i < width; ++i)
        out.push_back(i < text.size() ? static_cast<std::uint8_t>(text[i]) : ' ');
}

// A length byte and at most 255 characters.
void PutCounted(Bytes& out, const std::string& text)
{
    const std::size_t n = std::min<std::size_t>(text.size(), 255);
    out.push_back(static_cast<std::uint8_t>(n));
    out.insert(out.end(), text.begin(), text.begin() + static_cast<long>(n));
}

// [answer][r] and the count byte after it; entries are added while the count and the PDU allow.
class CountedList
{
public:
    CountedList(int request, std::uint8_t result)
        : m_out{static_cast<std::uint8_t>(AnswerCode(request)), result, 0}
    {
    }
    bool Add(const Bytes& entry)
    {
        if (m_out[2] == 255 || m_out.size() + entry.size() > kMaxPdu)
            return false;
        m_out.insert(m_out.end(), entry.begin(), entry.end());
        ++m_out[2];
        return true;
    }
    Bytes Done() { return std::move(m_out); }

private:
    Bytes m_out;
};

} // namespace

bool IsRequest(int code)
{
    const kolm::SignalRow* row = kolm::FindSignal(code);
    return row != nullptr && row->dir != kolm::SignalDir::toTerminal;
}

int AnswerCode(int request)
{
    return IsRequest(request) ? kolm::FindSignal(request)->answer : -1;
}

bool AnswerIsResultOnly(int request)
{
    const int answer = AnswerCode(request);
    const kolm::SignalRow* row = answer < 0 ? nullptr : kolm::FindSignal(answer);
    return row != nullptr && row->decode == kolm::Decode::resultOnly;
}

Bytes ResultReply(int request, std::uint8_t result)
{
    const int answer = AnswerCode(request);
    if (answer < 0)
        return Rejection(request);
    return {static_cast<std::uint8_t>(answer), result};
}

Bytes Rejection(int request)
{
    return {Code(Signal::rejection), static_cast<std::uint8_t>(request)};
}

Bytes RevisionsReply(std::uint16_t component, std::uint16_t function)
{
    Bytes out = {static_cast<std::uint8_t>(AnswerCode(Code(Signal::componentAndFunctionRevision)))};
    Put16(out, component);
    Put16(out, function);
    return out;
}

Bytes CapabilitiesReply(std::uint8_t result, const std::vector<std::uint8_t>& capabilities)
{
    Bytes out = {static_cast<std::uint8_t>(AnswerCode(Code(Signal::capabilities))), result, 0, 0,
                 static_cast<std::uint8_t>(capabilities.size())};
    for (std::uint8_t number : capabilities)
    {
        out.push_back(number);
        out.push_back(0);
    }
    return out;
}

Bytes ImageSizeReply(std::uint8_t result, std::uint32_t size)
{
    Bytes out = {static_cast<std::uint8_t>(AnswerCode(Code(Signal::startIdbRead))), result};
    Put32(out, size);
    return out;
}

Bytes SegmentReply(std::uint8_t result, const std::uint8_t* data, std::uint16_t length)
{
    Bytes out = {static_cast<std::uint8_t>(AnswerCode(Code(Signal::nextIdbSegment))), result};
    Put16(out, length);
    out.insert(out.end(), data, data + length);
    return out;
}

Bytes TimeslotUsageReply(int request, std::uint8_t result, const std::vector<std::uint8_t>& first,
                         const std::vector<std::uint8_t>& second)
{
    // Timeslot 0 is the terminal's own; the station reports 1 to n, the same n for both columns.
    const std::size_t n = std::min<std::size_t>({first.size(), second.size(), kTimeslots - 1});
    Bytes out = {static_cast<std::uint8_t>(AnswerCode(request)), result, static_cast<std::uint8_t>(n)};
    out.insert(out.end(), first.begin(), first.begin() + static_cast<long>(n));
    out.insert(out.end(), second.begin(), second.begin() + static_cast<long>(n));
    return out;
}

Bytes NamesReply(int request, std::uint8_t result, const std::vector<std::string>& names)
{
    const std::size_t limit =
        request == Code(Signal::faultNames48) || request == Code(Signal::unitNames48) ? 48 : 96;
    CountedList list(request, result);
    for (std::size_t index = 0; index < names.size() && index < limit; ++index)
        for (std::size_t at = 0; at < names[index].size(); at += 255)
        {
            Bytes entry = {static_cast<std::uint8_t>(index)};
            PutCounted(entry, names[index].substr(at, 255));
            if (!list.Add(entry))
                return list.Done();
        }
    return list.Done();
}

Bytes SoftwareInformationReply(const SoftwareInformation& info)
{
    Bytes out = {static_cast<std::uint8_t>(AnswerCode(Code(Signal::stationSoftwareInformation))),
                 info.functionality};
    PutCounted(out, info.ramPackage);
    PutCounted(out, info.flashPackage);
    PutCounted(out, info.flashBackupPackage);
    return out;
}

Bytes DetectedHardwareReply(int request, std::uint8_t result, const std::vector<DetectedUnit>& units)
{
    CountedList list(request, result);
    for (const DetectedUnit& u : units)
    {
        Bytes entry = {u.firstValue, u.funcType, u.unitIndex};
        Put16(entry, u.variantCode);
        PutFixed(entry, u.unitType, 12);
        PutFixed(entry, u.productNumber, 22);
        PutFixed(entry, u.revision, 7);
        PutFixed(entry, u.serialNumber, 13);
        PutFixed(entry, u.lastText, 20);
        entry.push_back(u.cabinet);
        entry.push_back(static_cast<std::uint8_t>(u.rackPosition));
        entry.push_back(u.shelf);
        entry.push_back(u.slot);
        if (!list.Add(entry))
            break;
    }
    return list.Done();
}

Bytes DetectedHardwareCountReply(std::uint8_t result, std::uint16_t count)
{
    Bytes out = {static_cast<std::uint8_t>(AnswerCode(Code(Signal::detectedHardwareCount))), result};
    Put16(out, count);
    return out;
}

DynamicParameter PackedParameter(std::uint8_t funcType, std::uint8_t instance, const std::string& idText,
                                 Bytes value)
{
    DynamicParameter p;
    p.funcType = funcType;
    p.instance = instance;
    const auto digit = [&idText](std::size_t at)
    { return at < idText.size() ? static_cast<std::uint8_t>(idText[at] - '0') : std::uint8_t(0); };
    p.id = {static_cast<std::uint8_t>(idText.size() > 0 ? idText[0] : 0),
            static_cast<std::uint8_t>(idText.size() > 1 ? idText[1] : 0),
            static_cast<std::uint8_t>(digit(2) << 4 | digit(3)),
            static_cast<std::uint8_t>(digit(4) << 4 | digit(5))};
    p.data = std::move(value);
    return p;
}

void PutBigEndian32(Bytes& out, std::int32_t value)
{
    Put32(out, static_cast<std::uint32_t>(value));
}

void PutBigEndian16(Bytes& out, std::uint16_t value)
{
    Put16(out, value);
}

Bytes Words32(std::initializer_list<std::int32_t> values)
{
    Bytes out;
    for (const std::int32_t v : values)
        Put32(out, static_cast<std::uint32_t>(v));
    return out;
}

Bytes Words16(std::initializer_list<std::uint16_t> values)
{
    Bytes out;
    for (const std::uint16_t v : values)
        Put16(out, v);
    return out;
}

SpecificDynamic_EC_Parameters RecordOf(const std::vector<DynamicParameter>& parameters)
{
    SpecificDynamic_EC_Parameters record;
    for (const DynamicParameter& p : parameters)
    {
        record.unitTypes.Add(p.funcType);
        record.instances.Add(p.instance);
        for (std::uint8_t b : p.id)
            record.parameterIds.Add(b);
        record.dataLengths.Add(static_cast<WORD>(p.data.size()));
        for (std::uint8_t b : p.data)
            record.data.Add(b);
    }
    record.count = static_cast<BYTE>(parameters.size());
    return record;
}

Bytes SpecificDynamicReply(std::uint8_t result, const std::vector<DynamicParameter>& parameters)
{
    CountedList list(Code(Signal::specificDynamicData), result);
    for (const DynamicParameter& p : parameters)
    {
        Bytes entry = {p.funcType, p.instance};
        entry.insert(entry.end(), p.id.begin(), p.id.end());
        Put16(entry, static_cast<std::uint32_t>(p.data.size()));
        entry.insert(entry.end(), p.data.begin(), p.data.end());
        if (p.data.size() > 0xFFFF || !list.Add(entry))
            break;
    }
    return list.Done();
}

Bytes ElementReply(std::uint8_t result, const Bytes& record)
{
    Bytes out = {static_cast<std::uint8_t>(AnswerCode(Code(Signal::readOneElement))), result};
    out.insert(out.end(), record.begin(),
               record.begin() + static_cast<long>(std::min(record.size(), kMaxPdu - 2)));
    return out;
}

Bytes CabinetCapabilitiesReply(std::uint8_t result, const std::vector<CabinetCapability>& capabilities)
{
    CountedList list(Code(Signal::extendedCabinetCapabilities), result);
    for (const CabinetCapability& c : capabilities)
    {
        Bytes entry = {c.id};
        Put16(entry, static_cast<std::uint32_t>(c.data.size()));
        entry.insert(entry.end(), c.data.begin(), c.data.end());
        if (!list.Add(entry))
            break;
    }
    return list.Done();
}

Bytes ImbalanceReply(std::uint8_t result, const ImbalanceHistogram& histogram)
{
    Bytes out = {static_cast<std::uint8_t>(AnswerCode(Code(Signal::rxPathImbalanceHistogram))), result};
    if (result != 0)
        return out;
    Put16(out, histogram.value);
    for (std::uint32_t counter : histogram.rowA)
        Put32(out, counter);
    for (std::uint32_t counter : histogram.rowB)
        Put32(out, counter);
    return out;
}

Bytes FrequenciesReply(std::uint8_t result, const std::vector<Frequency>& frequencies)
{
    CountedList list(Code(Signal::radioFrequencies), result);
    for (const Frequency& f : frequencies)
        if (!list.Add({f.funcType, f.instance, f.system}))
            break;
    return list.Done();
}

Bytes SwitchInformationReply(std::uint8_t result, const std::vector<SwitchEntry>& entries)
{
    CountedList list(Code(Signal::trxUcHcSwitchInformation), result);
    for (const SwitchEntry& e : entries)
        if (!list.Add({e.value1, e.value2}))
            break;
    return list.Done();
}

Bytes AlarmPortCapabilitiesReply(std::uint8_t result, const std::vector<AlarmPort>& ports)
{
    CountedList list(Code(Signal::alarmPortCapabilities), result);
    for (const AlarmPort& p : ports)
    {
        Bytes entry = {p.funcType, p.instance, p.kind, p.number};
        Put16(entry, p.inletMask);
        if (!list.Add(entry))
            break;
    }
    return list.Done();
}

Bytes RusHardwareReply(std::uint8_t result, const std::vector<RusHardware>& units)
{
    CountedList list(Code(Signal::rusHardwareInformation), result);
    for (const RusHardware& u : units)
    {
        const std::size_t m = std::min<std::size_t>(u.mctr.size(), kMaxMctrPerRus);
        Bytes entry = {u.reNumber, static_cast<std::uint8_t>(m)};
        for (std::size_t i = 0; i < m; ++i)
        {
            entry.push_back(u.mctr[i].number);
            Put16(entry, u.mctr[i].maxPower);
            entry.push_back(u.mctr[i].maxTrx);
        }
        if (!list.Add(entry))
            break;
    }
    return list.Done();
}

Bytes RusSoftwareReply(std::uint8_t result, const RusSoftware& info)
{
    Bytes out = {static_cast<std::uint8_t>(AnswerCode(Code(Signal::rusSoftwareInformation))), result};
    PutCounted(out, info.text1);
    PutCounted(out, info.text2);
    return out;
}

Bytes ExtRusSoftwareReply(std::uint8_t result, const ExtRusSoftware& info)
{
    Bytes out = {static_cast<std::uint8_t>(AnswerCode(Code(Signal::extendedRusSoftwareInformation))), result,
                 info.byte1, info.byte2};
    PutCounted(out, info.text1);
    PutCounted(out, info.text2);
    return out;
}

Bytes AlarmPortStatusReply(std::uint8_t result,
                           const std::array<std::uint8_t, kolm::kAlarmPortStatusSize>& status)
{
    Bytes out = {static_cast<std::uint8_t>(AnswerCode(Code(Signal::alarmPortConfigurationStatus))), result};
    out.insert(out.end(), status.begin(), status.end());
    return out;
}

Bytes ConfigurationAnswerReply(std::uint8_t result, const std::string& answer)
{
    Bytes out = {static_cast<std::uint8_t>(AnswerCode(Code(Signal::unitConfigurationData))), result};
    PutCounted(out, answer.substr(0, kolm::kMaxConfigAnswer));
    return out;
}

Bytes UnitNamesReply(int request, std::uint8_t result, const std::vector<UnitName>& names)
{
    const std::size_t width = request == Code(Signal::hardwareProductNames) ? 20 : 32;
    CountedList list(request, result);
    for (const UnitName& n : names)
    {
        Bytes entry = {n.firstValue, n.funcType, n.unitIndex};
        PutFixed(entry, n.name, width);
        if (!list.Add(entry))
            break;
    }
    return list.Done();
}

Bytes MonitorReport(std::uint16_t monitorId, std::uint8_t result, const Bytes& data)
{
    Bytes out = {6};
    Put16(out, monitorId);
    out.push_back(result);
    const std::size_t n = std::min<std::size_t>(data.size(), 255);
    out.push_back(static_cast<std::uint8_t>(n));
    out.insert(out.end(), data.begin(), data.begin() + static_cast<long>(n));
    return out;
}

} // namespace station_sim
