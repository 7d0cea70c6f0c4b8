// Every builder follows one road: link up, reply slots cleared, PDU built, sent, waited for, copied
// out. Sizes are checked before a PDU is built, so that a request that cannot be expressed in its
// count or length fields is refused (10) rather than sent cut.
#include "kolm/protocol/request_builders.h"

#include "general/error_handler.h"
#include "general/trace.h"
#include "general/user_info.h"
#include "kolm/protocol/reply_decoder.h"
#include "kolm/protocol/signal_catalogue.h"
#include "kolm/protocol/tcom.h"

#include <vector>

namespace
{

using kolm::Signal;

constexpr OMS_kolm_result_type R11 = oms_kolm_result_undefined;
constexpr OMS_kolm_result_type R12 = oms_kolm_result_not_ok;

class Pdu
{
public:
    explicit Pdu(Signal code) { m_bytes.push_back(static_cast<unsigned char>(kolm::Code(code))); }
    Pdu& U8(int value)
    {
        m_bytes.push_back(static_cast<unsigned char>(value));
        return *this;
    }
    Pdu& U16(int value)
    {
        U8(value >> 8);
        return U8(value);
    }
    // A unit travels as the low byte of its function type and its instance.
    Pdu& Unit(const FuncId& unit)
    {
        U8(static_cast<int>(unit.funcType) & 0xFF);
        return U8(unit.instance);
    }
    Pdu& Bytes(const BYTE* data, int length)
    {
        m_bytes.insert(m_bytes.end(), data, data + length);
        return *this;
    }
    int Code() const { return m_bytes[0]; }
    int Size() const { return static_cast<int>(m_bytes.size()); }
    char* Chars() { return reinterpret_cast<char*>(m_bytes.data()); }

private:
    std::vector<unsigned char> m_bytes;
};

// Sends the PDU; false when the send raised an error (the builder then ends without waiting).
bool Send(Pdu& pdu, int reply = -1)
{
    kolm::ExpectReply(pdu.Code(), reply);
    SendUdata(0, static_cast<unsigned short>(pdu.Size()), pdu.Chars());
    if (VELK_FAILED())
    {
        kolm::ForgetExpectedReply();
        return false;
    }
    return true;
}

// Send and wait: the wait's result, or `failValue` when the send failed.
OMS_kolm_result_type Exchange(Pdu& pdu, OMS_kolm_result_type failValue, const char* waitText = nullptr)
{
    if (!Send(pdu))
        return failValue;
    if (waitText)
        VELK_TRACE_MSG(waitText);
    return StartTCOM_WaitLoop();
}

// A request of its code alone whose reply carries only the result.
OMS_kolm_result_type Plain(Signal code, OMS_kolm_result_type notConnected, const char* waitText = nullptr)
{
    if (!TCOM_LinkUp())
        return notConnected;
    Pdu pdu(code);
    return Exchange(pdu, notConnected, waitText);
}

// The two connect-step requests warn the user before they give up on a lost link.
bool ConnectedAfterWarning()
{
    if (g_tcom_state != state_connected)
        DisplayUserInfo("Velk has unexpectedly lost communication with the Kolm.\r\n"
                        "An internal error will cause the Velk to terminate.\r\n"
                        "Please restart the Velk and try again.",
                        64);
    return VELK_REQUIRE(g_tcom_state == state_connected);
}

void EmptyNames(CStringArray& names, int count)
{
    names.RemoveAll();
    for (int i = 0; i < count; ++i)
        names.Add(CString());
}

OMS_kolm_result_type GetNames(Signal code, BYTE moClass, int faultClass, CStringArray& names, bool fault)
{
    if (!TCOM_LinkUp())
        return R12;
    kolm::ReplyStore& s = kolm::Replies();
    CStringArray& slot = fault ? s.faultNames : s.unitNames;
    EmptyNames(slot, code == Signal::faultNames48 || code == Signal::unitNames48 ? 48 : 96);
    Pdu pdu(code);
    pdu.U8(moClass);
    if (faultClass >= 0)
        pdu.U8(faultClass);
    if (!Send(pdu))
        return R12;
    const OMS_kolm_result_type result = StartTCOM_WaitLoop();
    names.Copy(slot);
    return result;
}

template <typename T> void CopyOut(CArray<T, const T&>& out, const CArray<T, const T&>& slot)
{
    out.Copy(slot);
}

bool TooLong(int bytes)
{
    return bytes > PLS_YLDA_MAX_DATA_LEN;
}

} // namespace

OMS_kolm_result_type TCOM_GetCompRevAndFuncRev(int& componentRevision, int& functionRevision)
{
    VELK_TRACE_FUNCTION("TCOM_GetCompRevAndFuncRev()");
    if (!ConnectedAfterWarning())
        VELK_ERROR_RETURN(R11);
    Pdu pdu(Signal::componentAndFunctionRevision);
    if (!Send(pdu))
        VELK_ERROR_RETURN(R11);
    const OMS_kolm_result_type result = StartTCOM_WaitLoop();
    componentRevision = kolm::Replies().componentRevision;
    functionRevision = kolm::Replies().functionRevision;
    VELK_RETURN(result);
}

OMS_kolm_result_type TCOM_GetCapabilities(KolmCapabilityMap& capabilities)
{
    VELK_TRACE_FUNCTION("TCOM_GetCapabilities()");
    if (!ConnectedAfterWarning())
        VELK_ERROR_RETURN(R11);
    Pdu pdu(Signal::capabilities);
    const OMS_kolm_result_type result = Exchange(pdu, R11);
    if (result == oms_kolm_result_ok)
    {
        capabilities.RemoveAll();
        const auto& slot = kolm::Replies().capabilities;
        for (POSITION pos = slot.GetStartPosition(); pos != nullptr;)
        {
            BYTE number = 0, value = 0;
            slot.GetNextAssoc(pos, number, value);
            capabilities[static_cast<Kolm_CapabilitieType>(number)] = value != 0;
        }
    }
    VELK_RETURN(result);
}

OMS_kolm_result_type TCOM_UseCompressedIDB()
{
    VELK_TRACE_FUNCTION("TCOM_UseCompressedIDB()");
    VELK_RETURN(Plain(Signal::useCompressedIdbTransfer, R11, "Start wait loop for data sending"));
}

OMS_kolm_result_type TCOM_AutoResetAfterInstall(BYTE flag)
{
    VELK_TRACE_FUNCTION("TCOM_AutoResetAfterInstall()");
    if (!TCOM_LinkUp())
        VELK_FAILURE_RETURN(R11);
    Pdu pdu(Signal::resetByItselfAfterInstall);
    pdu.U8(1).U8(flag);
    VELK_RETURN(Exchange(pdu, R11));
}

OMS_kolm_result_type TCOM_SetIDB_ExpectedList(const CArray<FuncId, FuncId>& expected,
                                              const CArray<FuncId, FuncId>& prepared)
{
    VELK_TRACE_FUNCTION("TCOM_SetIDB_ExpectedList()");
    if (!TCOM_LinkUp())
        VELK_FAILURE_RETURN(R12);
    const INT_PTR units = expected.GetSize() + prepared.GetSize();
    // Each list's count is one byte: a longer list cannot be said.
    if (2 * units > kMaxExpectedListBytes || expected.GetSize() > 255 || prepared.GetSize() > 255)
        VELK_RETURN(oms_kolm_result_illegal_value);
    Pdu pdu(Signal::expectedUnitList);
    pdu.U8(static_cast<int>(expected.GetSize()));
    for (const FuncId& unit : expected)
        pdu.Unit(unit);
    pdu.U8(static_cast<int>(prepared.GetSize()));
    for (const FuncId& unit : prepared)
        pdu.Unit(unit);
    VELK_RETURN(Exchange(pdu, R12));
}

OMS_kolm_result_type TCOM_CDU_PowerSupervisionControl(BYTE onOff, const OMS_kolm_cable_list_type* cable_list)
{
    VELK_TRACE_FUNCTION("TCOM_CDU_PowerSupervisionControl()");
    if (!TCOM_LinkUp() || !VELK_REQUIRE(cable_list != NULL))
        VELK_FAILURE_RETURN(R12);
    const INT_PTR n = cable_list->units.GetSize();
    if (2 * n > kMaxExpectedListBytes || n > 255)
        VELK_RETURN(oms_kolm_result_illegal_value);
    Pdu pdu(Signal::cduPowerSupervision);
    pdu.U8(onOff).U8(static_cast<int>(n));
    for (const FuncId& unit : cable_list->units)
        pdu.Unit(unit);
    VELK_RETURN(Exchange(pdu, R12));
}

OMS_kolm_result_type TCOM_StartOscAdjust()
{
    VELK_TRACE_FUNCTION("TCOM_StartOscAdjust()");
    VELK_RETURN(Plain(Signal::startOscillatorCalibration, R11, "Start a wait loop"));
}

OMS_kolm_result_type TCOM_StepOscAdjust(short step)
{
    VELK_TRACE_FUNCTION("TCOM_StepOscAdjust()");
    if (!TCOM_LinkUp())
        VELK_FAILURE_RETURN(R11);
    Pdu pdu(Signal::stepOscillatorCalibration);
    pdu.U16(static_cast<unsigned short>(step));
    VELK_RETURN(Exchange(pdu, R11, "Start a wait loop for data sending"));
}

OMS_kolm_result_type send_comp_rev_req(BYTE saveFlag)
{
    VELK_TRACE_FUNCTION("send_comp_rev_req()");
    if (!TCOM_LinkUp())
        VELK_FAILURE_RETURN(R11);
    Pdu pdu(Signal::endOscillatorCalibration);
    pdu.U8(saveFlag);
    VELK_RETURN(Exchange(pdu, R11, "Start a wait loop for data sending"));
}

OMS_kolm_result_type TCOM_GetTimeslotUsage(OMS_kolm_ts_usage_list* timeslot_usage)
{
    VELK_TRACE_FUNCTION("TCOM_GetTimeslotUsage()");
    if (!TCOM_LinkUp() || !VELK_REQUIRE(timeslot_usage != NULL))
        VELK_FAILURE_RETURN(R12);
    Pdu pdu(Signal::timeslotUsagePcmAB);
    if (!Send(pdu))
        VELK_ERROR_RETURN(R12);
    const OMS_kolm_result_type result = StartTCOM_WaitLoop();
    *timeslot_usage = kolm::Replies().tsUsage;
    VELK_RETURN(result);
}

OMS_kolm_result_type TCOM_GetFaultNames(BYTE moClass, BYTE faultClass, CStringArray& names)
{
    VELK_TRACE_FUNCTION("TCOM_GetFaultNames()");
    VELK_RETURN(GetNames(Signal::faultNames48, moClass, faultClass, names, true));
}

OMS_kolm_result_type TCOM_GetRU_Names(BYTE moClass, CStringArray& names)
{
    VELK_TRACE_FUNCTION("TCOM_GetRU_Names()");
    VELK_RETURN(GetNames(Signal::unitNames48, moClass, -1, names, false));
}

OMS_kolm_result_type TCOM_GetFaultNamesXFR(BYTE moClass, BYTE faultClass, CStringArray& names)
{
    VELK_TRACE_FUNCTION("TCOM_GetFaultNamesXFR()");
    VELK_RETURN(GetNames(Signal::faultNames96, moClass, faultClass, names, true));
}

OMS_kolm_result_type TCOM_GetRU_NamesXFR(BYTE moClass, CStringArray& names)
{
    VELK_TRACE_FUNCTION("TCOM_GetRU_NamesXFR()");
    VELK_RETURN(GetNames(Signal::unitNames96, moClass, -1, names, false));
}

OMS_kolm_result_type
TCOM_WritePassiveDataParameters(const CArray<RU_PassiveData, const RU_PassiveData&>& data)
{
    VELK_TRACE_FUNCTION("TCOM_WritePassiveDataParameters()");
    if (!TCOM_LinkUp())
        VELK_FAILURE_RETURN(R11);
    long length = 1;
    for (const RU_PassiveData& entry : data)
    {
        if (entry.data.GetSize() > 0xFFFF)
            VELK_RETURN(oms_kolm_result_illegal_value);
        length += 8 + static_cast<long>(entry.data.GetSize());
    }
    if (data.GetSize() > 255 || length > 0xFFFF || TooLong(3 + static_cast<int>(length)))
        VELK_RETURN(oms_kolm_result_illegal_value);
    Pdu pdu(Signal::passiveUnitParameters);
    pdu.U16(static_cast<int>(length)).U8(static_cast<int>(data.GetSize()));
    for (const RU_PassiveData& entry : data)
    {
        pdu.U8(static_cast<int>(entry.funcType) & 0xFF).U8(entry.instance).Bytes(entry.parameterId, 4);
        pdu.U16(static_cast<int>(entry.data.GetSize()))
            .Bytes(entry.data.GetData(), static_cast<int>(entry.data.GetSize()));
    }
    VELK_RETURN(Exchange(pdu, R11));
}

OMS_kolm_result_type TCOM_GetKolm_SW_Information(Kolm_SW_Information& info)
{
    VELK_TRACE_FUNCTION("TCOM_GetKolm_SW_Information()");
    if (!TCOM_LinkUp())
        VELK_FAILURE_RETURN(R11);
    kolm::Replies().swInformation = Kolm_SW_Information();
    Pdu pdu(Signal::stationSoftwareInformation);
    const OMS_kolm_result_type result = Exchange(pdu, R11);
    if (result == oms_kolm_result_ok)
        info = kolm::Replies().swInformation;
    VELK_RETURN(result);
}

OMS_kolm_result_type TCOM_GetTimeslotUsagePCM_C_D(TimeslotUsagePCM_C_D_List& usage)
{
    VELK_TRACE_FUNCTION("TCOM_GetTimeslotUsagePCM_C_D()");
    if (!TCOM_LinkUp())
        VELK_FAILURE_RETURN(R12);
    Pdu pdu(Signal::timeslotUsagePcmCD);
    if (!Send(pdu))
        VELK_ERROR_RETURN(R12);
    const OMS_kolm_result_type result = StartTCOM_WaitLoop();
    usage = kolm::Replies().tsUsageCD;
    VELK_RETURN(result);
}

namespace
{

OMS_kolm_result_type GetDetectedHW(Signal code, CArray<DetectedHW_Info, const DetectedHW_Info&>& hw)
{
    if (!TCOM_LinkUp())
        return R11;
    kolm::Replies().detectedHW.RemoveAll();
    Pdu pdu(code);
    const OMS_kolm_result_type result = Exchange(pdu, R11);
    if (result == oms_kolm_result_ok)
        CopyOut(hw, kolm::Replies().detectedHW);
    return result;
}

} // namespace

OMS_kolm_result_type TCOM_GetHW_Information(CArray<DetectedHW_Info, const DetectedHW_Info&>& hw)
{
    VELK_TRACE_FUNCTION("TCOM_GetHW_Information()");
    VELK_RETURN(GetDetectedHW(Signal::detectedHardwareAllAtOnce, hw));
}

OMS_kolm_result_type TCOM_GetHW_InformationX(CArray<DetectedHW_Info, const DetectedHW_Info&>& hw)
{
    VELK_TRACE_FUNCTION("TCOM_GetHW_InformationX()");
    VELK_RETURN(GetDetectedHW(Signal::detectedHardwareNextPart, hw));
}

OMS_kolm_result_type TCOM_GetSpecificDynamicData(FuncType funcType, BYTE instance,
                                                 const CByteArray& parameterIds,
                                                 SpecificDynamic_EC_Parameters& out)
{
    VELK_TRACE_FUNCTION("TCOM_GetSpecificDynamicData()");
    if (!TCOM_LinkUp())
        VELK_FAILURE_RETURN(R11);
    const int ids = static_cast<int>(parameterIds.GetSize() / 4);
    if (ids == 0)
        VELK_RETURN(R11);
    if (ids > kMaxSpecificDynamicIds)
        VELK_RETURN(oms_kolm_result_illegal_value);
    kolm::ReplyStore& s = kolm::Replies();
    s.specificDynamic = SpecificDynamic_EC_Parameters();
    out.count = 0;
    OMS_kolm_result_type first = oms_kolm_result_ok;
    OMS_kolm_result_type result = R11;
    for (int start = 0; start < ids; start += kSpecificDynamicChunk)
    {
        const int m = std::min(kSpecificDynamicChunk, ids - start);
        Pdu pdu(Signal::specificDynamicData);
        pdu.U8(m);
        for (int i = start; i < start + m; ++i)
            pdu.U8(static_cast<int>(funcType) & 0xFF).U8(instance).Bytes(parameterIds.GetData() + 4 * i, 4);
        if (!Send(pdu))
            VELK_ERROR_RETURN(first != oms_kolm_result_ok ? first : result);
        result = StartTCOM_WaitLoop();
        if (result == oms_kolm_result_ok)
        {
            const BYTE count = out.count;
            out = s.specificDynamic;
            out.count = static_cast<BYTE>(count + s.specificDynamic.count);
        }
        else if (first == oms_kolm_result_ok)
        {
            // The remaining chunks still go out, but the caller learns of the first that failed.
            first = result;
        }
    }
    VELK_RETURN(first != oms_kolm_result_ok ? first : result);
}

OMS_kolm_result_type TCOM_WriteSpecificDynamicParameters(const SpecificDynamic_EC_Parameters& p)
{
    VELK_TRACE_FUNCTION("TCOM_WriteSpecificDynamicParameters()");
    if (!TCOM_LinkUp())
        VELK_FAILURE_RETURN(R11);
    // The arrays must hold every entry the count names, with all its data, and the PDU must fit.
    const int n = p.count;
    long dataBytes = 0;
    bool fits = p.unitTypes.GetSize() >= n && p.instances.GetSize() >= n &&
                p.parameterIds.GetSize() >= 4 * n && p.dataLengths.GetSize() >= n;
    for (int i = 0; fits && i < n; ++i)
        dataBytes += p.dataLengths[i];
    fits = fits && dataBytes <= p.data.GetSize() && !TooLong(2 + 8 * n + static_cast<int>(dataBytes));
    if (!fits)
        VELK_RETURN(oms_kolm_result_illegal_value);
    Pdu pdu(Signal::writeSpecificDynamicParameters);
    pdu.U8(n);
    int offset = 0;
    for (int i = 0; i < n; ++i)
    {
        pdu.U8(p.unitTypes[i]).U8(p.instances[i]).Bytes(p.parameterIds.GetData() + 4 * i, 4);
        pdu.U16(p.dataLengths[i]).Bytes(p.data.GetData() + offset, p.dataLengths[i]);
        offset += p.dataLengths[i];
    }
    VELK_RETURN(Exchange(pdu, R11));
}

OMS_kolm_result_type TCOM_DisconnectBattery()
{
    VELK_TRACE_FUNCTION("TCOM_DisconnectBattery()");
    VELK_RETURN(Plain(Signal::disconnectBattery, R11, "Start wait loop for data sending"));
}

OMS_kolm_result_type TCOM_ReconnectBattery()
{
    VELK_TRACE_FUNCTION("TCOM_ReconnectBattery()");
    VELK_RETURN(Plain(Signal::reconnectBattery, R11, "Start wait loop for data sending"));
}

OMS_kolm_result_type
TCOM_GetExtendedCabinetCapabilities(CArray<ExtendedCabinetCapability, const ExtendedCabinetCapability&>& out)
{
    VELK_TRACE_FUNCTION("TCOM_GetExtendedCabinetCapabilities()");
    if (!TCOM_LinkUp())
        VELK_FAILURE_RETURN(R11);
    Pdu pdu(Signal::extendedCabinetCapabilities);
    const OMS_kolm_result_type result = Exchange(pdu, R11, "Start wait loop for data sending");
    if (result == oms_kolm_result_ok)
        CopyOut(out, kolm::Replies().extCabinetCapabilities);
    VELK_RETURN(result);
}

OMS_kolm_result_type TCOM_SetExtendedCabinetCapabilities(
    const CArray<ExtendedCabinetCapability, const ExtendedCabinetCapability&>& in)
{
    VELK_TRACE_FUNCTION("TCOM_SetExtendedCabinetCapabilities()");
    if (!TCOM_LinkUp())
        VELK_FAILURE_RETURN(R11);
    int total = 2;
    for (const ExtendedCabinetCapability& c : in)
    {
        if (c.data.GetSize() > 0xFFFF)
            VELK_RETURN(oms_kolm_result_illegal_value);
        total += 3 + static_cast<int>(c.data.GetSize());
    }
    if (in.GetSize() > 255 || TooLong(total))
        VELK_RETURN(oms_kolm_result_illegal_value);
    Pdu pdu(Signal::setExtendedCabinetCapabilities);
    pdu.U8(static_cast<int>(in.GetSize()));
    for (const ExtendedCabinetCapability& c : in)
        pdu.U8(c.capabilityId)
            .U16(static_cast<int>(c.data.GetSize()))
            .Bytes(c.data.GetData(), static_cast<int>(c.data.GetSize()));
    VELK_RETURN(Exchange(pdu, R11));
}

OMS_kolm_result_type TCOM_GetRXPathImbalanceHistogram(BYTE TRXno, RXPathImbalanceHistogram& histogram)
{
    VELK_TRACE_FUNCTION("TCOM_GetRXPathImbalanceHistogram()");
    if (!TCOM_LinkUp() || !VELK_REQUIRE(TRXno < 12))
        VELK_FAILURE_RETURN(R11);
    Pdu pdu(Signal::rxPathImbalanceHistogram);
    pdu.U8(TRXno);
    const OMS_kolm_result_type result = Exchange(pdu, R11);
    if (result == oms_kolm_result_ok)
        histogram = kolm::Replies().imbalance;
    VELK_RETURN(result);
}

OMS_kolm_result_type TCOM_GetFrequencies(CArray<RU_Frequency, const RU_Frequency&>& out)
{
    VELK_TRACE_FUNCTION("TCOM_GetFrequencies()");
    if (!TCOM_LinkUp())
        VELK_FAILURE_RETURN(R11);
    kolm::Replies().frequencies.RemoveAll();
    Pdu pdu(Signal::radioFrequencies);
    const OMS_kolm_result_type result = Exchange(pdu, R11);
    if (result == oms_kolm_result_ok)
        CopyOut(out, kolm::Replies().frequencies);
    VELK_RETURN(result);
}

OMS_kolm_result_type
TCOM_GetUCHC_SwitchInformation(CArray<TRX_UCHC_SwitchInformation, const TRX_UCHC_SwitchInformation&>& out)
{
    VELK_TRACE_FUNCTION("TCOM_GetUCHC_SwitchInformation()");
    if (!TCOM_LinkUp())
        VELK_FAILURE_RETURN(R11);
    kolm::Replies().uchcSwitch.RemoveAll();
    Pdu pdu(Signal::trxUcHcSwitchInformation);
    const OMS_kolm_result_type result = Exchange(pdu, R11);
    if (result == oms_kolm_result_ok)
        CopyOut(out, kolm::Replies().uchcSwitch);
    VELK_RETURN(result);
}

OMS_kolm_result_type TCOM_SetBatteryBackupTime_Data(CheckBatteryBackupTimeParameters parameters)
{
    VELK_TRACE_FUNCTION("TCOM_SetBatteryBackupTime_Data()");
    if (!TCOM_LinkUp())
        VELK_FAILURE_RETURN(R11);
    Pdu pdu(Signal::startBatteryBackupTimeCheck);
    pdu.U8(parameters >> 8).U8(parameters & 0xFF);
    VELK_RETURN(Exchange(pdu, R11));
}

OMS_kolm_result_type TCOM_GetBatteryBackupTime()
{
    VELK_TRACE_FUNCTION("TCOM_GetBatteryBackupTime()");
    if (!TCOM_LinkUp())
        VELK_FAILURE_RETURN(R12);
    // Nothing is sent: the report comes when the station's check ends, as long as that takes.
    kolm::ExpectReply(-1, kolm::Code(Signal::batteryBackupTimeReport));
    VELK_RETURN(StartTCOM_UnlimitedWaitLoop());
}

void TCOM_CheckBatteryBackupTimeAbort()
{
    VELK_TRACE_FUNCTION("TCOM_CheckBatteryBackupTimeAbort()");
    if (!TCOM_LinkUp())
        VELK_FAILURE_RETURN();
    Pdu pdu(Signal::abortBatteryBackupTimeCheck);
    SendUdata(0, static_cast<unsigned short>(pdu.Size()), pdu.Chars());
    // Ends the report wait that this call interrupts.
    g_tcom_result = oms_kolm_result_cancel;
    VELK_RETURN();
}

OMS_kolm_result_type TCOM_GetAlarmPortCapabilities(AlarmPortConfiguration& out)
{
    VELK_TRACE_FUNCTION("TCOM_GetAlarmPortCapabilities()");
    if (!TCOM_LinkUp())
        VELK_FAILURE_RETURN(R11);
    Pdu pdu(Signal::alarmPortCapabilities);
    const OMS_kolm_result_type result = Exchange(pdu, R11);
    if (result == oms_kolm_result_ok)
    {
        const AlarmPortConfiguration& slot = kolm::Replies().alarmPortCapabilities;
        out.funcList.Copy(slot.funcList);
        out.portInstanceList.Copy(slot.portInstanceList);
        out.portIdList.Copy(slot.portIdList);
        out.capabilityList.Copy(slot.capabilityList);
    }
    VELK_RETURN(result);
}

OMS_kolm_result_type TCOM_SetClimateCabinetParameters_26_0(BYTE cabinet, BYTE climateSystem, BYTE climate,
                                                           const CArray<FuncId, FuncId>& listA,
                                                           const CArray<FuncId, FuncId>& listB)
{
    VELK_TRACE_FUNCTION("TCOM_SetClimateCabinetParameters_26_0()");
    if (!TCOM_LinkUp())
        VELK_FAILURE_RETURN(R11);
    const INT_PTR index = 6 + 2 * (listA.GetSize() + listB.GetSize());
    const INT_PTR size = kMaxClimatePdu;
    if (!VELK_REQUIRE(index <= size))
        VELK_ERROR_RETURN(R11);
    Pdu pdu(Signal::cabinetClimateParameters);
    pdu.U8(climate).U8(cabinet).U8(climateSystem).U8(static_cast<int>(listA.GetSize()));
    for (const FuncId& unit : listA)
        pdu.U8(ftFAN).U8(unit.instance);
    pdu.U8(static_cast<int>(listB.GetSize()));
    for (const FuncId& unit : listB)
        pdu.U8(ftFAN).U8(unit.instance);
    VELK_RETURN(Exchange(pdu, R11));
}

OMS_kolm_result_type TCOM_ResetSupportSystemUnit(FuncId unit)
{
    VELK_TRACE_FUNCTION("TCOM_ResetSupportSystemUnit()");
    if (!TCOM_LinkUp())
        VELK_FAILURE_RETURN(R11);
    Pdu pdu(Signal::resetSupportSystemUnit);
    pdu.Unit(unit);
    VELK_RETURN(Exchange(pdu, R11));
}

OMS_kolm_result_type TCOM_GetRUS_HW_Information(CArray<RUS_HW_Info, const RUS_HW_Info&>& out)
{
    VELK_TRACE_FUNCTION("TCOM_GetRUS_HW_Information()");
    if (!TCOM_LinkUp())
        VELK_FAILURE_RETURN(R11);
    Pdu pdu(Signal::rusHardwareInformation);
    if (!Send(pdu))
        VELK_ERROR_RETURN(R11);
    const OMS_kolm_result_type result = StartTCOM_WaitLoop();
    out.RemoveAll();
    if (result == oms_kolm_result_ok)
        CopyOut(out, kolm::Replies().rusHW);
    VELK_RETURN(result);
}

OMS_kolm_result_type TCOM_GetRUS_SW_Information(RUS_SW_Info& out)
{
    VELK_TRACE_FUNCTION("TCOM_GetRUS_SW_Information()");
    if (!TCOM_LinkUp())
        VELK_FAILURE_RETURN(R11);
    kolm::Replies().rusSW = RUS_SW_Info();
    Pdu pdu(Signal::rusSoftwareInformation);
    const OMS_kolm_result_type result = Exchange(pdu, R11);
    if (result == oms_kolm_result_ok)
        out = kolm::Replies().rusSW;
    VELK_RETURN(result);
}

OMS_kolm_result_type TCOM_GetExtRUS_SW_Information(BYTE unitNumber, ExtRUS_SW_Info& out)
{
    VELK_TRACE_FUNCTION("TCOM_GetExtRUS_SW_Information()");
    if (!TCOM_LinkUp())
        VELK_FAILURE_RETURN(R11);
    kolm::Replies().extRusSW.text1.Empty();
    kolm::Replies().extRusSW.text2.Empty();
    Pdu pdu(Signal::extendedRusSoftwareInformation);
    pdu.U8(unitNumber);
    const OMS_kolm_result_type result = Exchange(pdu, R11);
    if (result == oms_kolm_result_ok)
        out = kolm::Replies().extRusSW;
    VELK_RETURN(result);
}

OMS_kolm_result_type TCOM_StartBatteryTestOnDemand(int forced)
{
    VELK_TRACE_FUNCTION("TCOM_StartBatteryTestOnDemand()");
    if (!TCOM_LinkUp())
        VELK_FAILURE_RETURN(R11);
    Pdu pdu(Signal::startBatteryTestOnDemand);
    pdu.U8(forced ? 1 : 0);
    VELK_RETURN(Exchange(pdu, R11, "Start wait loop for data sending"));
}

OMS_kolm_result_type TCOM_StopBatteryTestOnDemand()
{
    VELK_TRACE_FUNCTION("TCOM_StopBatteryTestOnDemand()");
    VELK_RETURN(Plain(Signal::stopBatteryTestOnDemand, R11, "Start wait loop for data sending"));
}

OMS_kolm_result_type TCOM_GetAlarmportPortConfigStatus(CByteArray& out)
{
    VELK_TRACE_FUNCTION("TCOM_GetAlarmportPortConfigStatus()");
    if (!TCOM_LinkUp())
        VELK_FAILURE_RETURN(R11);
    Pdu pdu(Signal::alarmPortConfigurationStatus);
    const OMS_kolm_result_type result = Exchange(pdu, R11);
    if (result == oms_kolm_result_ok)
        for (BYTE status : kolm::Replies().alarmPortStatus)
            out.Add(status);
    VELK_RETURN(result);
}

OMS_kolm_result_type TCOM_SendConfigurationData(BYTE address1, BYTE address2, const BYTE* data, int length,
                                                CString& answer)
{
    VELK_TRACE_FUNCTION("TCOM_SendConfigurationData()");
    if (!TCOM_LinkUp())
        VELK_FAILURE_RETURN(R11);
    // The length travels in one byte.
    if (length < 0 || length > kMaxConfigurationData || (length > 0 && data == nullptr))
        VELK_RETURN(oms_kolm_result_illegal_value);
    kolm::Replies().configAnswer.Empty();
    Pdu pdu(Signal::unitConfigurationData);
    pdu.U8(address1).U8(address2).U8(length).Bytes(data, length);
    if (!Send(pdu))
        VELK_ERROR_RETURN(R11);
    const OMS_kolm_result_type result = StartTCOM_WaitLoop();
    answer = kolm::Replies().configAnswer;
    VELK_RETURN(result);
}

OMS_kolm_result_type TCOM_GetHW_ProdName(CArray<HW_ProdName, const HW_ProdName&>& out)
{
    VELK_TRACE_FUNCTION("TCOM_GetHW_ProdName()");
    if (!TCOM_LinkUp())
        VELK_FAILURE_RETURN(R11);
    kolm::Replies().prodNames.RemoveAll();
    Pdu pdu(Signal::hardwareProductNames);
    const OMS_kolm_result_type result = Exchange(pdu, R11);
    if (result == oms_kolm_result_ok)
        CopyOut(out, kolm::Replies().prodNames);
    VELK_RETURN(result);
}

OMS_kolm_result_type TCOM_GetHW_InformationX_Init(WORD& count)
{
    VELK_TRACE_FUNCTION("TCOM_GetHW_InformationX_Init()");
    if (!TCOM_LinkUp())
        VELK_FAILURE_RETURN(R12);
    kolm::Replies().detectedHWCount = 0;
    Pdu pdu(Signal::detectedHardwareCount);
    if (!Send(pdu))
        VELK_ERROR_RETURN(R12);
    const OMS_kolm_result_type result = StartTCOM_WaitLoop();
    count = kolm::Replies().detectedHWCount;
    VELK_RETURN(result);
}

OMS_kolm_result_type TCOM_GetHW_MarketName(CArray<HW_MarketName, const HW_MarketName&>& out)
{
    VELK_TRACE_FUNCTION("TCOM_GetHW_MarketName()");
    if (!TCOM_LinkUp())
        VELK_FAILURE_RETURN(R11);
    kolm::Replies().marketNames.RemoveAll();
    Pdu pdu(Signal::hardwareMarketNames);
    const OMS_kolm_result_type result = Exchange(pdu, R11);
    if (result == oms_kolm_result_ok)
        CopyOut(out, kolm::Replies().marketNames);
    VELK_RETURN(result);
}

OMS_kolm_result_type TCOM_StartMonitor(const CString& name, BYTE node, WORD monitorId, BYTE dataType)
{
    VELK_TRACE_FUNCTION("TCOM_StartMonitor()");
    if (!TCOM_LinkUp())
        VELK_FAILURE_RETURN(R11);
    if (name.GetLength() > kMaxMonitorName)
        VELK_RETURN(oms_kolm_result_illegal_value);
    Pdu pdu(Signal::startMonitor);
    pdu.U8(node).U16(monitorId).U8(dataType).U8(name.GetLength());
    pdu.Bytes(reinterpret_cast<const BYTE*>(name.GetString()), name.GetLength());
    SendUdata(0, static_cast<unsigned short>(pdu.Size()), pdu.Chars());
    if (VELK_FAILED())
        VELK_ERROR_RETURN(R11);
    VELK_RETURN(oms_kolm_result_ok);
}

void TCOM_StopMonitor(WORD monitorId, BYTE node)
{
    VELK_TRACE_FUNCTION("TCOM_StopMonitor()");
    if (!TCOM_LinkUp())
        VELK_FAILURE_RETURN();
    Pdu pdu(Signal::stopMonitor);
    pdu.U8(node).U16(monitorId);
    SendUdata(0, static_cast<unsigned short>(pdu.Size()), pdu.Chars());
    VELK_RETURN();
}
