// The station takes an element only whole: sizes are checked before anything is built, and a
// sequence of element-28 PDUs reports its first refusal rather than the answer to its last piece.
#include "kolm/protocol/element_writes.h"

#include "general/trace.h"
#include "kolm/protocol/tcom.h"
#include "kolm/protocol/signal_catalogue.h"

#include <algorithm>

namespace
{

using Bytes = std::vector<unsigned char>;

constexpr OMS_kolm_result_type R11 = oms_kolm_result_undefined;
constexpr OMS_kolm_result_type R12 = oms_kolm_result_not_ok;

void PutU8(Bytes& out, DWORD value)
{
    out.push_back(static_cast<unsigned char>(value & 0xFF));
}

// The text's characters cut to the width, then `fill` up to it.
void PutText(Bytes& out, const CString& text, int width, unsigned char fill)
{
    const int used = std::min(text.GetLength(), width);
    const char* chars = text.GetString();
    out.insert(out.end(), chars, chars + used);
    out.insert(out.end(), static_cast<std::size_t>(width - used), fill);
}

// Sends one PDU and waits for its reply; `failValue` when the send raised an error.
OMS_kolm_result_type Exchange(Bytes& pdu, OMS_kolm_result_type failValue, UINT delayMs = 0)
{
    kolm::ExpectReply(pdu[0]);
    SendUdata(0, static_cast<unsigned short>(pdu.size()), reinterpret_cast<char*>(pdu.data()));
    if (VELK_FAILED())
    {
        kolm::ForgetExpectedReply();
        return failValue;
    }
    if (delayMs != 0)
        return StartTCOM_KolmDelay(tcom_delay_tmo, delayMs);
    return StartTCOM_WaitLoop();
}

Bytes WriteElementPdu(BYTE elementId, const unsigned char* data, int length)
{
    Bytes pdu = {kolm::Code(kolm::Signal::writeElement), elementId, static_cast<unsigned char>(length >> 8),
                 static_cast<unsigned char>(length)};
    pdu.insert(pdu.end(), data, data + length);
    return pdu;
}

void PutAlarms(Bytes& out, const ExternalAlarmList& alarms, int first, int count)
{
    PutU8(out, static_cast<DWORD>(count));
    for (int i = first; i < first + count; ++i)
    {
        const Bytes entry = kolm::ExternalAlarmEntry(*alarms[i]);
        out.insert(out.end(), entry.begin(), entry.end());
    }
}

void PutFaults(Bytes& out, const ARAE_FaultList& faults, int first, int count)
{
    PutU8(out, static_cast<DWORD>(count));
    for (int i = first; i < first + count; ++i)
    {
        const Bytes entry = kolm::AraeEntry(*faults[i]);
        out.insert(out.end(), entry.begin(), entry.end());
    }
}

bool AllRecords(const ExternalAlarmList& alarms, const ARAE_FaultList& faults)
{
    for (const ExternalAlarm* alarm : alarms)
        if (!VELK_REQUIRE(alarm != nullptr))
            return false;
    for (const ARAE_Fault* fault : faults)
        if (!VELK_REQUIRE(fault != nullptr))
            return false;
    return true;
}

} // namespace

namespace kolm
{

std::vector<unsigned char> ExternalAlarmEntry(const ExternalAlarm& alarm)
{
    Bytes out;
    PutU8(out, alarm.inletNo);
    PutU8(out, alarm.type);
    PutU8(out, alarm.alarmId);
    PutU8(out, alarm.severity);
    const CString empty;
    const CString& text = alarm.text ? *alarm.text : empty;
    // An empty text is all zeros, a short one padded with blanks.
    PutText(out, text, kAlarmTextWidth, text.GetLength() == 0 ? 0 : ' ');
    return out;
}

std::vector<unsigned char> AraeEntry(const ARAE_Fault& fault)
{
    Bytes out;
    PutU8(out, fault.inletNo);
    PutU8(out, fault.type);
    PutU8(out, fault.functionality);
    PutU8(out, fault.faultClass);
    PutU8(out, fault.antennaInstance);
    return out;
}

std::vector<unsigned char> KolmIdentityElement(const Kolm_Identity& identity)
{
    Bytes out;
    PutText(out, identity.name, 20, 0);
    PutText(out, identity.description, 100, 0);
    return out;
}

std::vector<unsigned char> HwInfoElement(FuncType funcType, BYTE instance, const CString& productNumber,
                                         const CString& revision, const CString& serialNumber,
                                         const CString& freeText)
{
    Bytes out;
    PutU8(out, static_cast<DWORD>(funcType));
    PutU8(out, instance);
    PutText(out, productNumber, 22, 0);
    PutText(out, revision, 7, 0);
    PutText(out, serialNumber, 13, 0);
    PutText(out, freeText, 20, 0);
    return out;
}

std::vector<AlarmInletSegment> SegmentAlarmInlets(int alarms, int faults)
{
    std::vector<AlarmInletSegment> segments;
    do
    {
        AlarmInletSegment s;
        s.alarms = std::min(alarms, kMaxAlarmsPerPdu);
        s.faults = std::min(faults, (kMaxElementData - 4 - kExternalAlarmEntry * s.alarms) / kAraeEntry);
        alarms -= s.alarms;
        faults -= s.faults;
        segments.push_back(s);
    } while (alarms > 0 || faults > 0);
    return segments;
}

} // namespace kolm

OMS_kolm_result_type TCOM_WriteElement(BYTE elementId, int length, const BYTE* data, UINT delayMs)
{
    VELK_TRACE_FUNCTION("TCOM_WriteElement()");
    if (!TCOM_LinkUp() || !VELK_REQUIRE(length <= 0 || data != nullptr))
        VELK_FAILURE_RETURN(R12);
    if (length < 0 || length > kMaxElementData)
        VELK_RETURN(oms_kolm_result_illegal_value);
    Bytes pdu = WriteElementPdu(elementId, data, length);
    VELK_RETURN(Exchange(pdu, R12, delayMs));
}

OMS_kolm_result_type TCOM_WriteKolmElement(BYTE elementId, int length, const Kolm_Identity& identity)
{
    VELK_TRACE_FUNCTION("TCOM_WriteKolmElement()");
    if (!TCOM_LinkUp())
        VELK_FAILURE_RETURN(R12);
    if (length < 0 || length > kMaxElementData)
        VELK_RETURN(oms_kolm_result_illegal_value);
    Bytes data = kolm::KolmIdentityElement(identity);
    data.resize(static_cast<std::size_t>(length), 0);
    Bytes pdu = WriteElementPdu(elementId, data.data(), length);
    VELK_RETURN(Exchange(pdu, R12));
}

OMS_kolm_result_type TCOM_SetAlarmInlets_Element7(const ExternalAlarmList& alarms,
                                                  const ARAE_FaultList& faults)
{
    VELK_TRACE_FUNCTION("TCOM_SetAlarmInlets_Element7()");
    if (!TCOM_LinkUp() || !AllRecords(alarms, faults))
        VELK_FAILURE_RETURN(R11);
    const int e = static_cast<int>(alarms.GetSize());
    const int a = static_cast<int>(faults.GetSize());
    if (2 + kExternalAlarmEntry * e + kAraeEntry * a > kMaxElementData)
        VELK_RETURN(oms_kolm_result_illegal_value);
    Bytes data;
    PutAlarms(data, alarms, 0, e);
    PutFaults(data, faults, 0, a);
    Bytes pdu = WriteElementPdu(7, data.data(), static_cast<int>(data.size()));
    VELK_RETURN(Exchange(pdu, R11));
}

OMS_kolm_result_type TCOM_SetAlarmInlets(const ExternalAlarmList& alarms, const ARAE_FaultList& faults)
{
    VELK_TRACE_FUNCTION("TCOM_SetAlarmInlets()");
    if (!TCOM_LinkUp() || !AllRecords(alarms, faults))
        VELK_FAILURE_RETURN(R11);
    const std::vector<kolm::AlarmInletSegment> segments =
        kolm::SegmentAlarmInlets(static_cast<int>(alarms.GetSize()), static_cast<int>(faults.GetSize()));
    OMS_kolm_result_type firstFailure = oms_kolm_result_ok;
    int nextAlarm = 0;
    int nextFault = 0;
    std::size_t answered = 0;
    for (const kolm::AlarmInletSegment& s : segments)
    {
        Bytes data = {static_cast<unsigned char>(answered == 0),
                      static_cast<unsigned char>(answered + 1 == segments.size())};
        PutAlarms(data, alarms, nextAlarm, s.alarms);
        PutFaults(data, faults, nextFault, s.faults);
        nextAlarm += s.alarms;
        nextFault += s.faults;
        Bytes pdu = WriteElementPdu(28, data.data(), static_cast<int>(data.size()));
        const OMS_kolm_result_type result = Exchange(pdu, R11);
        if (VELK_FAILED())
            break;
        ++answered;
        if (result != oms_kolm_result_ok && firstFailure == oms_kolm_result_ok)
            firstFailure = result;
        // The station goes on with the rest after a refused piece; with the link gone nothing more can go.
        if (g_tcom_state != state_connected)
            break;
    }
    // Pieces left unsent leave the element incomplete in the station: that is never a success.
    if (answered < segments.size() && firstFailure == oms_kolm_result_ok)
        firstFailure = R11;
    if (VELK_FAILED())
        VELK_ERROR_RETURN(firstFailure);
    VELK_RETURN(firstFailure);
}

OMS_kolm_result_type TCOM_SetHW_Info(FuncType funcType, BYTE instance, const CString& productNumber,
                                     const CString& revision, const CString& serialNumber,
                                     const CString& freeText)
{
    VELK_TRACE_FUNCTION("TCOM_SetHW_Info()");
    if (!TCOM_LinkUp())
        VELK_FAILURE_RETURN(R11);
    Bytes data = kolm::HwInfoElement(funcType, instance, productNumber, revision, serialNumber, freeText);
    Bytes pdu = WriteElementPdu(8, data.data(), static_cast<int>(data.size()));
    VELK_RETURN(Exchange(pdu, R11));
}

OMS_kolm_result_type TCOM_SetHW_Info(FuncType funcType, BYTE instance, const CString& productNumber,
                                     const CString& revision, const CString& serialNumber,
                                     const CString& freeText, const HW_ProductionData& production,
                                     const CString& fdTypeText, WORD ruType8_0)
{
    VELK_TRACE_FUNCTION("TCOM_SetHW_Info()");
    if (!TCOM_LinkUp())
        VELK_FAILURE_RETURN(R11);
    Bytes pdu = {kolm::Code(kolm::Signal::unitHardwareInformation)};
    const Bytes info =
        kolm::HwInfoElement(funcType, instance, productNumber, revision, serialNumber, freeText);
    pdu.insert(pdu.end(), info.begin(), info.end());
    pdu.insert(pdu.end(), production.firstDate, production.firstDate + 3);
    pdu.insert(pdu.end(), production.secondDate, production.secondDate + 3);
    PutU8(pdu, static_cast<DWORD>(ruType8_0 >> 8));
    PutU8(pdu, ruType8_0);
    PutU8(pdu, static_cast<DWORD>(funcType));
    PutText(pdu, fdTypeText, 12, ' ');
    PutU8(pdu, 0);
    VELK_RETURN(Exchange(pdu, R11));
}

OMS_kolm_result_type TCOM_Set_ALD_UniqueId(BYTE aldNumber, const CString& uniqueId)
{
    VELK_TRACE_FUNCTION("TCOM_Set_ALD_UniqueId()");
    if (!TCOM_LinkUp())
        VELK_FAILURE_RETURN(R11);
    Bytes data = {aldNumber};
    PutText(data, uniqueId, kAldUniqueIdElement - 1, 0);
    Bytes pdu = WriteElementPdu(38, data.data(), static_cast<int>(data.size()));
    VELK_RETURN(Exchange(pdu, R11));
}
