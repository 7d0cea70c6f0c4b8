// The station's replies are outside data: every read is checked against the received length and every
// slot against its capacity before a byte lands, so that no reply can write past the store or read
// past the PDU. A reply that does not fit is reported on the recoverable road and answers 12. A reply
// ends the wait only when it is the one the wait asked for.
#include "kolm/protocol/reply_decoder.h"

#include "general/conv_tables.h"
#include "general/error_handler.h"
#include "general/trace.h"
#include "kolm/protocol/signal_catalogue.h"
#include "kolm/protocol/tcom.h"

#include <cstring>

namespace kolm
{
namespace
{

ReplyStore* g_store = nullptr;

// A bounded reader over one PDU: a read past the end answers 0 and marks the reader failed.
class PduReader
{
public:
    PduReader(const unsigned char* data, int length) : m_data(data), m_length(length) {}

    bool Has(int n) const { return m_ok && n >= 0 && m_pos + n <= m_length; }
    bool Ok() const { return m_ok; }
    void Fail() { m_ok = false; }
    int Pos() const { return m_pos; }
    void Seek(int pos)
    {
        if (pos > m_length)
            m_ok = false;
        else
            m_pos = pos;
    }
    void Skip(int n)
    {
        if (!Has(n))
            m_ok = false;
        else
            m_pos += n;
    }
    BYTE U8()
    {
        if (!Has(1))
        {
            m_ok = false;
            return 0;
        }
        return m_data[m_pos++];
    }
    WORD U16()
    {
        const WORD high = U8();
        return static_cast<WORD>((high << 8) | U8());
    }
    DWORD U32()
    {
        const DWORD high = U16();
        return (high << 16) | U16();
    }
    // n characters as they stand, trailing blanks and zero bytes included.
    CString Text(int n)
    {
        if (!Has(n))
        {
            m_ok = false;
            return CString();
        }
        CString text(reinterpret_cast<const char*>(m_data + m_pos), n);
        m_pos += n;
        return text;
    }
    CString CountedText() { return Text(U8()); }
    const unsigned char* Here() const { return m_data + m_pos; }

private:
    const unsigned char* m_data;
    int m_length;
    int m_pos = 0;
    bool m_ok = true;
};

void Info(const char* text)
{
    VELK_TRACE_MSG(text);
}

// The result of a reply reaches the shared result only when the waiting request asked for it.
void Finish(int code, int result)
{
    if (code == ExpectedReply())
        g_tcom_result = static_cast<OMS_kolm_result_type>(result);
    else
        Info(BuildString("Reply %d received while it was not awaited", code));
}

void StopLinkAfterRefusedCapabilities(HWND hwnd)
{
    const LinkSeam& seam = GetLinkSeam();
    if (g_tcp_ip_mode)
    {
        if (seam.ipStopLink)
            seam.ipStopLink(129, 0);
    }
    else if (seam.plsStopLink)
    {
        seam.plsStopLink(hwnd, 0);
    }
    g_tcom_state = state_disconnected;
}

// Appends the entries of a name reply; false (result 12) for an index outside the names.
bool DecodeNames(PduReader& in, CStringArray& names, int limit)
{
    const int count = in.U8();
    for (int i = 0; i < count && in.Ok(); ++i)
    {
        const int index = in.U8();
        const int length = in.U8();
        CString part = in.Text(length);
        if (!in.Ok())
            return false;
        if (index >= limit || index >= names.GetSize())
            return false;
        names[index] += part;
    }
    return in.Ok();
}

DetectedHW_Info DecodeDetectedHW(PduReader& in)
{
    DetectedHW_Info e;
    e.firstValue = in.U8();
    e.funcType = static_cast<FuncType>(in.U8());
    e.unitIndex = in.U8();
    e.variantCode = in.U16();
    e.unitType = in.Text(12);
    e.productNumber = in.Text(22);
    e.revision = in.Text(7);
    e.serialNumber = in.Text(13);
    e.lastText = in.Text(20);
    e.cabinet = in.U8();
    const char rack = static_cast<char>(in.U8());
    e.rackPosition = g_rackPosTypeConvTableObj.TextToID(CString(rack, 1));
    e.shelf = in.U8();
    e.slot = in.U8();
    return e;
}

template <typename Name> bool DecodeProductNames(PduReader& in, CArray<Name, const Name&>& out, int width)
{
    const int count = in.U8();
    for (int i = 0; i < count && in.Ok(); ++i)
    {
        Name n;
        n.firstValue = in.U8();
        n.funcType = static_cast<FuncType>(in.U8());
        n.unitIndex = in.U8();
        n.name = in.Text(width);
        if (in.Ok())
            out.Add(n);
    }
    return in.Ok();
}

// One reply being decoded: its signal, its reader, the result it will answer (the result byte, or the
// result the layout gives, on entry; a handler may change it) and the store its data goes to.
struct Reply
{
    HWND hwnd;
    Signal signal;
    PduReader& in;
    int& result;
    ReplyStore& s;
};

// After the result byte, a count of entries of at least `size` bytes each, decoded by `entry`; false
// when an entry runs past the PDU or `entry` refuses it. `announced` takes the count the reply gives
// when every entry was taken.
template <typename Entry> bool CountedEntries(PduReader& in, int size, Entry entry, int* announced = nullptr)
{
    in.Skip(1);
    const int count = in.U8();
    for (int i = 0; i < count && in.Ok(); ++i)
        if (!in.Has(size) || !entry())
            return false;
    if (announced != nullptr)
        *announced = count;
    return in.Ok();
}

bool DecodeRevisions(Reply& r)
{
    const WORD component = r.in.U16();
    const WORD function = r.in.U16();
    if (!r.in.Ok())
        return false;
    r.result = component >> 8; // the result byte is the component revision's high byte
    r.s.componentRevision = component;
    r.s.functionRevision = function;
    return true;
}

bool DecodeStartIdbRead(Reply& r)
{
    r.in.Skip(1);
    r.s.imageSize = r.in.U32();
    return r.in.Ok();
}

bool DecodeIdbSegment(Reply& r)
{
    r.in.Skip(1);
    const WORD length = r.in.U16();
    if (!r.in.Ok() || length > kMaxSegmentData || !r.in.Has(length))
        return false;
    r.s.segmentLength = length;
    std::memcpy(r.s.segment, r.in.Here(), length);
    return true;
}

bool DecodeTimeslotUsage(Reply& r)
{
    PduReader& in = r.in;
    in.Skip(1);
    const int n = in.U8();
    if (!in.Ok() || n > kTimeslots - 1 || !in.Has(2 * n))
        return false;
    const bool ab = r.signal == Signal::timeslotUsagePcmABReply;
    int* a = ab ? r.s.tsUsage.pcmA : r.s.tsUsageCD.pcmC;
    int* b = ab ? r.s.tsUsage.pcmB : r.s.tsUsageCD.pcmD;
    a[0] = 7;
    b[0] = 7;
    for (int i = 1; i <= n; ++i)
        a[i] = in.U8();
    for (int i = 1; i <= n; ++i)
        b[i] = in.U8();
    if (ab)
        r.s.tsUsage.count = static_cast<BYTE>(n + 1);
    else
        r.s.tsUsageCD.count = n + 1;
    return true;
}

bool DecodeFaultNames(Reply& r)
{
    r.in.Skip(1);
    return DecodeNames(r.in, r.s.faultNames, r.signal == Signal::faultNames48Reply ? 48 : 96);
}

bool DecodeUnitNames(Reply& r)
{
    r.in.Skip(1);
    return DecodeNames(r.in, r.s.unitNames, r.signal == Signal::unitNames48Reply ? 48 : 96);
}

bool DecodeCapabilities(Reply& r)
{
    PduReader& in = r.in;
    r.s.capabilities.RemoveAll();
    in.Skip(3);
    const int count = in.U8();
    for (int i = 0; i < count && in.Ok(); ++i)
    {
        const BYTE number = in.U8();
        in.Skip(in.U8());
        if (in.Ok())
            r.s.capabilities[number] = 1;
    }
    if (r.result != 0)
        StopLinkAfterRefusedCapabilities(r.hwnd);
    return in.Ok();
}

bool DecodeStationSoftware(Reply& r)
{
    r.result = oms_kolm_result_ok;
    r.s.swInformation.swFunctionality = r.in.U8();
    r.s.swInformation.ramFilePackage += r.in.CountedText();
    r.s.swInformation.flashFilePackage += r.in.CountedText();
    r.s.swInformation.flashBackupFilePackage += r.in.CountedText();
    return r.in.Ok();
}

bool DecodeDetectedHardware(Reply& r)
{
    return CountedEntries(r.in, 83,
                          [&r]
                          {
                              r.s.detectedHW.Add(DecodeDetectedHW(r.in));
                              return true;
                          });
}

bool DecodeSpecificDynamicData(Reply& r)
{
    PduReader& in = r.in;
    SpecificDynamic_EC_Parameters& d = r.s.specificDynamic;
    int count = -1; // stays -1 when an entry was refused
    const bool ok = CountedEntries(
        in, 8,
        [&]
        {
            const BYTE type = in.U8();
            const BYTE instance = in.U8();
            const unsigned char* id = in.Here();
            in.Skip(4);
            const WORD length = in.U16();
            if (!in.Has(length))
                return false;
            d.unitTypes.Add(type);
            d.instances.Add(instance);
            for (int k = 0; k < 4; ++k)
                d.parameterIds.Add(id[k]);
            d.dataLengths.Add(length);
            for (int k = 0; k < length; ++k)
                d.data.Add(in.U8());
            return true;
        },
        &count);
    if (count >= 0)
        d.count = static_cast<BYTE>(count);
    return ok;
}

bool DecodeOneElement(Reply& r)
{
    PduReader& in = r.in;
    in.Skip(1);
    const BYTE id = in.U8();
    if (!in.Ok())
        return false;
    IDB_Element element;
    element.id = id;
    if (id == 90)
    {
        element.length = in.U16();
        element.data[0] = in.U8();
    }
    else if (id == 31)
    {
        element.length = in.U16();
        element.data[0] = in.U8();
        const BYTE t = in.U8();
        element.data[1] = t;
        const int more = t == 0 ? 9 : t == 1 ? 5 : 0;
        if (t > 1)
            element.data[2] = 4;
        for (int k = 0; k < more; ++k)
            element.data[2 + k] = in.U8();
    }
    else
    {
        Info(BuildString("Unknown ElementId %d received", id));
        r.result = oms_kolm_result_not_implemented;
        return true;
    }
    if (!in.Ok())
        return false;
    r.s.element = element;
    return true;
}

bool DecodeExtendedCabinetCapabilities(Reply& r)
{
    r.s.extCabinetCapabilities.RemoveAll();
    return CountedEntries(r.in, 0,
                          [&r]
                          {
                              ExtendedCabinetCapability c;
                              c.capabilityId = r.in.U8();
                              c.dataLength = r.in.U16();
                              if (!r.in.Has(c.dataLength))
                                  return false;
                              for (int k = 0; k < c.dataLength; ++k)
                                  c.data.Add(r.in.U8());
                              r.s.extCabinetCapabilities.Add(c);
                              return true;
                          });
}

bool DecodeImbalanceHistogram(Reply& r)
{
    r.s.imbalance = RXPathImbalanceHistogram();
    r.in.Skip(1);
    if (r.result != 0)
        return r.in.Ok();
    if (!r.in.Has(2 + 8 * kImbalanceCounters))
        return false;
    r.s.imbalance.value = r.in.U16();
    ConvertImbalanceRows(r.in.Here(), r.s.imbalance.rowA, r.s.imbalance.rowB);
    return true;
}

bool DecodeRadioFrequencies(Reply& r)
{
    return CountedEntries(r.in, 3,
                          [&r]
                          {
                              RU_Frequency f;
                              f.funcType = r.in.U8();
                              f.instance = r.in.U8();
                              f.frequencySystem = r.in.U8();
                              r.s.frequencies.Add(f);
                              return true;
                          });
}

bool DecodeUcHcSwitches(Reply& r)
{
    return CountedEntries(r.in, 2,
                          [&r]
                          {
                              TRX_UCHC_SwitchInformation u;
                              u.value1 = r.in.U8();
                              u.value2 = r.in.U8();
                              r.s.uchcSwitch.Add(u);
                              return true;
                          });
}

bool DecodeAlarmPortCapabilities(Reply& r)
{
    AlarmPortConfiguration& ports = r.s.alarmPortCapabilities;
    ClearAlarmPortConfiguration(ports);
    return CountedEntries(r.in, 6,
                          [&]
                          {
                              FuncId unit{static_cast<FuncType>(r.in.U8()), 0};
                              unit.instance = r.in.U8();
                              ports.funcList.Add(unit);
                              ports.portInstanceList.Add(r.in.U8());
                              ports.portIdList.Add(r.in.U8());
                              ports.capabilityList.Add(r.in.U16());
                              return true;
                          });
}

bool DecodeRusHardware(Reply& r)
{
    r.s.rusHW.RemoveAll();
    return CountedEntries(r.in, 0,
                          [&r]
                          {
                              PduReader& in = r.in;
                              RUS_HW_Info rus;
                              rus.reNumber = in.U8();
                              rus.mctrCount = in.U8();
                              if (!in.Ok() || rus.mctrCount > kMaxMctrPerRus || !in.Has(4 * rus.mctrCount))
                                  return false;
                              for (int m = 0; m < rus.mctrCount; ++m)
                              {
                                  rus.mctr[m].mctrNumber = in.U8();
                                  rus.mctr[m].maxPower = in.U16();
                                  rus.mctr[m].maxTrx = in.U8();
                              }
                              r.s.rusHW.Add(rus);
                              return true;
                          });
}

bool DecodeRusSoftware(Reply& r)
{
    r.in.Skip(1);
    r.s.rusSW.text1 += r.in.CountedText();
    r.s.rusSW.text2 += r.in.CountedText();
    return r.in.Ok();
}

bool DecodeExtendedRusSoftware(Reply& r)
{
    r.in.Skip(1);
    r.s.extRusSW.byte1 = r.in.U8();
    r.s.extRusSW.byte2 = r.in.U8();
    r.s.extRusSW.text1 += r.in.CountedText();
    r.s.extRusSW.text2 += r.in.CountedText();
    return r.in.Ok();
}

bool DecodeAlarmPortStatus(Reply& r)
{
    r.in.Skip(1);
    if (!r.in.Has(kAlarmPortStatusSize))
        return false;
    std::memcpy(r.s.alarmPortStatus, r.in.Here(), kAlarmPortStatusSize);
    return true;
}

bool DecodeUnitConfiguration(Reply& r)
{
    r.in.Skip(1);
    r.s.configAnswer = r.in.CountedText();
    return r.in.Ok();
}

bool DecodeProductNameReply(Reply& r)
{
    r.in.Skip(1);
    return DecodeProductNames(r.in, r.s.prodNames, 20);
}

bool DecodeMarketNameReply(Reply& r)
{
    r.in.Skip(1);
    return DecodeProductNames(r.in, r.s.marketNames, 32);
}

bool DecodeDetectedHardwareCount(Reply& r)
{
    r.in.Skip(1);
    r.s.detectedHWCount = r.in.U16();
    return r.in.Ok();
}

// The data replies, each with its handler.
struct DataHandler
{
    Signal signal;
    bool (*decode)(Reply& reply);
};
constexpr DataHandler kDataHandlers[] = {
    {Signal::revisions, DecodeRevisions},
    {Signal::startIdbReadReply, DecodeStartIdbRead},
    {Signal::idbSegmentFromStation, DecodeIdbSegment},
    {Signal::timeslotUsagePcmABReply, DecodeTimeslotUsage},
    {Signal::timeslotUsagePcmCDReply, DecodeTimeslotUsage},
    {Signal::faultNames48Reply, DecodeFaultNames},
    {Signal::faultNames96Reply, DecodeFaultNames},
    {Signal::unitNames48Reply, DecodeUnitNames},
    {Signal::unitNames96Reply, DecodeUnitNames},
    {Signal::capabilitiesReply, DecodeCapabilities},
    {Signal::stationSoftwareInformationReply, DecodeStationSoftware},
    {Signal::detectedHardwareReply, DecodeDetectedHardware},
    {Signal::detectedHardwareNextPartReply, DecodeDetectedHardware},
    {Signal::specificDynamicDataReply, DecodeSpecificDynamicData},
    {Signal::readOneElementReply, DecodeOneElement},
    {Signal::extendedCabinetCapabilitiesReply, DecodeExtendedCabinetCapabilities},
    {Signal::rxPathImbalanceHistogramReply, DecodeImbalanceHistogram},
    {Signal::radioFrequenciesReply, DecodeRadioFrequencies},
    {Signal::trxUcHcSwitchInformationReply, DecodeUcHcSwitches},
    {Signal::alarmPortCapabilitiesReply, DecodeAlarmPortCapabilities},
    {Signal::rusHardwareInformationReply, DecodeRusHardware},
    {Signal::rusSoftwareInformationReply, DecodeRusSoftware},
    {Signal::extendedRusSoftwareInformationReply, DecodeExtendedRusSoftware},
    {Signal::alarmPortConfigurationStatusReply, DecodeAlarmPortStatus},
    {Signal::unitConfigurationDataReply, DecodeUnitConfiguration},
    {Signal::hardwareProductNamesReply, DecodeProductNameReply},
    {Signal::hardwareMarketNamesReply, DecodeMarketNameReply},
    {Signal::detectedHardwareCountReply, DecodeDetectedHardwareCount},
};

// Decodes the data of one reply into the store by its signal's handler; false when the reply ran past
// the PDU or a slot, or its signal has no handler.
bool DecodeData(HWND hwnd, int code, PduReader& in, int& result)
{
    const Signal signal = static_cast<Signal>(code);
    for (const DataHandler& handler : kDataHandlers)
        if (handler.signal == signal)
        {
            Reply reply{hwnd, signal, in, result, Replies()};
            return handler.decode(reply);
        }
    return false;
}

} // namespace

ReplyStore& Replies()
{
    if (g_store == nullptr)
        g_store = new ReplyStore();
    return *g_store;
}

void ResetReplyStore()
{
    delete g_store;
    g_store = new ReplyStore();
}

} // namespace kolm

void ClearAlarmPortConfiguration(AlarmPortConfiguration& config)
{
    config.funcList.RemoveAll();
    config.portInstanceList.RemoveAll();
    config.portIdList.RemoveAll();
    config.capabilityList.RemoveAll();
}

void ConvertImbalanceRows(const unsigned char* wire, DWORD* rowA, DWORD* rowB)
{
    auto get = [wire](int i)
    {
        const unsigned char* p = wire + 4 * i;
        return (DWORD(p[0]) << 24) | (DWORD(p[1]) << 16) | (DWORD(p[2]) << 8) | DWORD(p[3]);
    };
    for (int i = 0; i < kImbalanceCounters; ++i)
    {
        rowA[i] = get(i);
        rowB[i] = get(kImbalanceCounters + i);
    }
}

void HandleUdataInd(HWND hwnd, const unsigned char* pdu, int length)
{
    VELK_TRACE_FUNCTION("HandleUdataInd()");
    if (pdu == nullptr || length < 1)
        VELK_RETURN();
    const int code = pdu[0];
    const kolm::SignalRow* row = kolm::FindSignal(code);
    if (row == nullptr || row->decode == kolm::Decode::none)
    {
        kolm::Info(BuildString("Strange signal %d received", code));
        VELK_RETURN();
    }
    kolm::PduReader in(pdu, length);
    in.Skip(1);
    switch (row->decode)
    {
    case kolm::Decode::monitor:
    {
        const WORD monitorId = in.U16();
        const BYTE result = in.U8();
        const BYTE dataLength = in.U8();
        if (!in.Has(dataLength))
        {
            VELK_DATA_ERROR(BuildString("Reply %d is shorter than its layout", code));
            VELK_RETURN();
        }
        if (TCOM_MonitorCallback callback = TCOM_MonitorFunc())
            callback(monitorId, static_cast<OMS_kolm_result_type>(result), dataLength,
                     reinterpret_cast<char*>(const_cast<unsigned char*>(in.Here())));
        VELK_RETURN();
    }
    case kolm::Decode::rejection:
    {
        const int refused = in.U8();
        if (!in.Ok())
        {
            VELK_DATA_ERROR(BuildString("Reply %d is shorter than its layout", code));
            VELK_RETURN();
        }
        const kolm::SignalRow* refusedRow = kolm::FindSignal(refused);
        if (refusedRow == nullptr || !refusedRow->silentRejection)
            kolm::Info(BuildString("Unknown signal %d received", refused));
        if (refused == kolm::ExpectedRequest())
            g_tcom_result = oms_kolm_result_not_implemented;
        else
            kolm::Info(BuildString("Rejection of %d received while it was not awaited", refused));
        VELK_RETURN();
    }
    case kolm::Decode::resultOnly:
    {
        const int result = in.U8();
        if (!in.Ok())
            VELK_DATA_ERROR(BuildString("Reply %d is shorter than its layout", code));
        kolm::Finish(code, in.Ok() ? result : oms_kolm_result_not_ok);
        VELK_RETURN();
    }
    default:
        break;
    }
    int result = length > 1 ? static_cast<int>(pdu[1]) : static_cast<int>(oms_kolm_result_not_ok);
    if (!kolm::DecodeData(hwnd, code, in, result))
    {
        VELK_DATA_ERROR(BuildString("Reply %d does not fit its layout or its store", code));
        result = oms_kolm_result_not_ok;
    }
    kolm::Finish(code, result);
    VELK_RETURN();
}
