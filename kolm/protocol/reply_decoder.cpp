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

// Decodes the data of one reply into the store; false when the reply ran past the PDU or a slot.
// `result` holds the result byte (or the result the layout gives) on entry and may be changed.
bool DecodeData(HWND hwnd, int code, PduReader& in, int& result)
{
    ReplyStore& s = Replies();
    const Signal signal = static_cast<Signal>(code);
    switch (signal)
    {
    case Signal::revisions:
    {
        const WORD component = in.U16();
        const WORD function = in.U16();
        if (!in.Ok())
            return false;
        result = component >> 8; // the result byte is the component revision's high byte
        s.componentRevision = component;
        s.functionRevision = function;
        return true;
    }
    case Signal::startIdbReadReply:
        in.Skip(1);
        s.imageSize = in.U32();
        return in.Ok();
    case Signal::idbSegmentFromStation:
    {
        in.Skip(1);
        const WORD length = in.U16();
        if (!in.Ok() || length > kMaxSegmentData || !in.Has(length))
            return false;
        s.segmentLength = length;
        std::memcpy(s.segment, in.Here(), length);
        return true;
    }
    case Signal::timeslotUsagePcmABReply:
    case Signal::timeslotUsagePcmCDReply:
    {
        in.Skip(1);
        const int n = in.U8();
        if (!in.Ok() || n > kTimeslots - 1 || !in.Has(2 * n))
            return false;
        int* a = signal == Signal::timeslotUsagePcmABReply ? s.tsUsage.pcmA : s.tsUsageCD.pcmC;
        int* b = signal == Signal::timeslotUsagePcmABReply ? s.tsUsage.pcmB : s.tsUsageCD.pcmD;
        a[0] = 7;
        b[0] = 7;
        for (int i = 1; i <= n; ++i)
            a[i] = in.U8();
        for (int i = 1; i <= n; ++i)
            b[i] = in.U8();
        if (signal == Signal::timeslotUsagePcmABReply)
            s.tsUsage.count = static_cast<BYTE>(n + 1);
        else
            s.tsUsageCD.count = n + 1;
        return true;
    }
    case Signal::faultNames48Reply:
    case Signal::faultNames96Reply:
        in.Skip(1);
        return DecodeNames(in, s.faultNames, signal == Signal::faultNames48Reply ? 48 : 96);
    case Signal::unitNames48Reply:
    case Signal::unitNames96Reply:
        in.Skip(1);
        return DecodeNames(in, s.unitNames, signal == Signal::unitNames48Reply ? 48 : 96);
    case Signal::capabilitiesReply:
    {
        s.capabilities.RemoveAll();
        in.Skip(3);
        const int count = in.U8();
        for (int i = 0; i < count && in.Ok(); ++i)
        {
            const BYTE number = in.U8();
            in.Skip(in.U8());
            if (in.Ok())
                s.capabilities[number] = 1;
        }
        if (result != 0)
            StopLinkAfterRefusedCapabilities(hwnd);
        return in.Ok();
    }
    case Signal::stationSoftwareInformationReply:
        result = oms_kolm_result_ok;
        s.swInformation.swFunctionality = in.U8();
        s.swInformation.ramFilePackage += in.CountedText();
        s.swInformation.flashFilePackage += in.CountedText();
        s.swInformation.flashBackupFilePackage += in.CountedText();
        return in.Ok();
    case Signal::detectedHardwareReply:
    case Signal::detectedHardwareNextPartReply:
    {
        in.Skip(1);
        const int count = in.U8();
        for (int i = 0; i < count && in.Ok(); ++i)
        {
            if (!in.Has(83))
                return false;
            s.detectedHW.Add(DecodeDetectedHW(in));
        }
        return in.Ok();
    }
    case Signal::specificDynamicDataReply:
    {
        in.Skip(1);
        const int count = in.U8();
        for (int i = 0; i < count && in.Ok(); ++i)
        {
            if (!in.Has(8))
                return false;
            const BYTE type = in.U8();
            const BYTE instance = in.U8();
            const unsigned char* id = in.Here();
            in.Skip(4);
            const WORD length = in.U16();
            if (!in.Has(length))
                return false;
            s.specificDynamic.unitTypes.Add(type);
            s.specificDynamic.instances.Add(instance);
            for (int k = 0; k < 4; ++k)
                s.specificDynamic.parameterIds.Add(id[k]);
            s.specificDynamic.dataLengths.Add(length);
            for (int k = 0; k < length; ++k)
                s.specificDynamic.data.Add(in.U8());
        }
        s.specificDynamic.count = static_cast<BYTE>(count);
        return in.Ok();
    }
    case Signal::readOneElementReply:
    {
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
            result = oms_kolm_result_not_implemented;
            return true;
        }
        if (!in.Ok())
            return false;
        s.element = element;
        return true;
    }
    case Signal::extendedCabinetCapabilitiesReply:
    {
        s.extCabinetCapabilities.RemoveAll();
        in.Skip(1);
        const int count = in.U8();
        for (int i = 0; i < count && in.Ok(); ++i)
        {
            ExtendedCabinetCapability c;
            c.capabilityId = in.U8();
            c.dataLength = in.U16();
            if (!in.Has(c.dataLength))
                return false;
            for (int k = 0; k < c.dataLength; ++k)
                c.data.Add(in.U8());
            s.extCabinetCapabilities.Add(c);
        }
        return in.Ok();
    }
    case Signal::rxPathImbalanceHistogramReply:
        s.imbalance = RXPathImbalanceHistogram();
        in.Skip(1);
        if (result != 0)
            return in.Ok();
        if (!in.Has(2 + 8 * kImbalanceCounters))
            return false;
        s.imbalance.value = in.U16();
        ConvertImbalanceRows(in.Here(), s.imbalance.rowA, s.imbalance.rowB);
        return true;
    case Signal::radioFrequenciesReply:
    {
        in.Skip(1);
        const int count = in.U8();
        for (int i = 0; i < count && in.Ok(); ++i)
        {
            if (!in.Has(3))
                return false;
            RU_Frequency f;
            f.funcType = in.U8();
            f.instance = in.U8();
            f.frequencySystem = in.U8();
            s.frequencies.Add(f);
        }
        return in.Ok();
    }
    case Signal::trxUcHcSwitchInformationReply:
    {
        in.Skip(1);
        const int count = in.U8();
        for (int i = 0; i < count && in.Ok(); ++i)
        {
            if (!in.Has(2))
                return false;
            TRX_UCHC_SwitchInformation u;
            u.value1 = in.U8();
            u.value2 = in.U8();
            s.uchcSwitch.Add(u);
        }
        return in.Ok();
    }
    case Signal::alarmPortCapabilitiesReply:
    {
        ClearAlarmPortConfiguration(s.alarmPortCapabilities);
        in.Skip(1);
        const int count = in.U8();
        for (int i = 0; i < count && in.Ok(); ++i)
        {
            if (!in.Has(6))
                return false;
            FuncId unit{static_cast<FuncType>(in.U8()), 0};
            unit.instance = in.U8();
            s.alarmPortCapabilities.funcList.Add(unit);
            s.alarmPortCapabilities.portInstanceList.Add(in.U8());
            s.alarmPortCapabilities.portIdList.Add(in.U8());
            s.alarmPortCapabilities.capabilityList.Add(in.U16());
        }
        return in.Ok();
    }
    case Signal::rusHardwareInformationReply:
    {
        s.rusHW.RemoveAll();
        in.Skip(1);
        const int count = in.U8();
        for (int i = 0; i < count && in.Ok(); ++i)
        {
            RUS_HW_Info r;
            r.reNumber = in.U8();
            r.mctrCount = in.U8();
            if (!in.Ok() || r.mctrCount > kMaxMctrPerRus || !in.Has(4 * r.mctrCount))
                return false;
            for (int m = 0; m < r.mctrCount; ++m)
            {
                r.mctr[m].mctrNumber = in.U8();
                r.mctr[m].maxPower = in.U16();
                r.mctr[m].maxTrx = in.U8();
            }
            s.rusHW.Add(r);
        }
        return in.Ok();
    }
    case Signal::rusSoftwareInformationReply:
        in.Skip(1);
        s.rusSW.text1 += in.CountedText();
        s.rusSW.text2 += in.CountedText();
        return in.Ok();
    case Signal::extendedRusSoftwareInformationReply:
        in.Skip(1);
        s.extRusSW.byte1 = in.U8();
        s.extRusSW.byte2 = in.U8();
        s.extRusSW.text1 += in.CountedText();
        s.extRusSW.text2 += in.CountedText();
        return in.Ok();
    case Signal::alarmPortConfigurationStatusReply:
        in.Skip(1);
        if (!in.Has(kAlarmPortStatusSize))
            return false;
        std::memcpy(s.alarmPortStatus, in.Here(), kAlarmPortStatusSize);
        return true;
    case Signal::unitConfigurationDataReply:
        in.Skip(1);
        s.configAnswer = in.CountedText();
        return in.Ok();
    case Signal::hardwareProductNamesReply:
        in.Skip(1);
        return DecodeProductNames(in, s.prodNames, 20);
    case Signal::hardwareMarketNamesReply:
        in.Skip(1);
        return DecodeProductNames(in, s.marketNames, 32);
    case Signal::detectedHardwareCountReply:
        in.Skip(1);
        s.detectedHWCount = in.U16();
        return in.Ok();
    default:
        return false;
    }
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
