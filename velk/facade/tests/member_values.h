// The member table's view of out-values: MarkOut fills a record as a caller would before the call,
// with values no export gives, and ShowOut writes a record's values as text, so that what a member left
// in its caller's objects can be compared with what the caller put there or with what kolm gives.
// They stand beside the records' own (global) namespace, where the lists' templates find them.
#pragma once

#include "velk/facade/app.h"

#include <cstring>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

// ---- Plain records: their bytes ----

template <class T>
concept PlainRecord = std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>;

template <PlainRecord T> void MarkOut(T& value)
{
    std::memset(static_cast<void*>(&value), 0x5A, sizeof value);
}

template <PlainRecord T> std::string ShowOut(const T& value)
{
    static const char digits[] = "0123456789abcdef";
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    std::string text;
    for (std::size_t i = 0; i < sizeof value; ++i)
    {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    return text;
}

// Arrays element by element, so that a record with padding shows its fields only.
template <class T, std::size_t N> void MarkOut(T (&values)[N])
{
    for (T& value : values)
        MarkOut(value);
}
template <class T, std::size_t N> std::string ShowOut(const T (&values)[N])
{
    std::string text = "(";
    for (std::size_t i = 0; i < N; ++i)
        text += (i ? "," : "") + ShowOut(values[i]);
    return text + ")";
}

// ---- Texts and lists ----

inline void MarkOut(CString& text)
{
    text = "caller";
}
inline std::string ShowOut(const CString& text)
{
    return "\"" + text.str() + "\"";
}

template <class T, class A> void MarkOut(CArray<T, A>& list)
{
    T entry{};
    MarkOut(entry);
    list.RemoveAll();
    list.Add(entry);
}
template <class T, class A> std::string ShowOut(const CArray<T, A>& list)
{
    std::string text = "[";
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        text += (i ? "," : "") + ShowOut(list[i]);
    return text + "]";
}

template <class T> std::string ShowOut(const std::vector<T>& list)
{
    std::string text = "[";
    for (std::size_t i = 0; i < list.size(); ++i)
        text += (i ? "," : "") + ShowOut(list[i]);
    return text + "]";
}

inline void MarkOut(CStringArray& list)
{
    list.RemoveAll();
    list.Add("caller");
}
inline std::string ShowOut(const CStringArray& list)
{
    std::string text = "[";
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        text += (i ? "," : "") + ShowOut(list[i]);
    return text + "]";
}

// ---- Records with texts or lists ----

#define FACADE_TEST_RECORD(Type, ...)                                                                        \
    inline void MarkOut(Type& r)                                                                             \
    {                                                                                                        \
        MarkAll(__VA_ARGS__);                                                                                \
    }                                                                                                        \
    inline std::string ShowOut(const Type& r)                                                                \
    {                                                                                                        \
        return "{" + ShowAll(__VA_ARGS__) + "}";                                                             \
    }

template <class... F> void MarkAll(F&... fields)
{
    (MarkOut(fields), ...);
}
template <class F, class... G> std::string ShowAll(const F& first, const G&... rest)
{
    return (ShowOut(first) + ... + ("," + ShowOut(rest)));
}

// Records with padding, field by field.
FACADE_TEST_RECORD(FuncId, r.funcType, r.instance)
FACADE_TEST_RECORD(ARAE_Fault, r.inletNo, r.functionality, r.faultClass, r.antennaInstance, r.type)
FACADE_TEST_RECORD(GPS_Data, r.gpsPresent, r.gpsRxDelay, r.gpsRxDxuDelay)
FACADE_TEST_RECORD(MFRingEntry, r.activePath, r.redundantPath, r.funcType, r.instance)
FACADE_TEST_RECORD(MFRing, r.number, r.entry)
FACADE_TEST_RECORD(OMS_kolm_TF_Compensation_element_type, r.value, r.configurationSource)
FACADE_TEST_RECORD(Kolm_BatteryType, r.chargingVoltage, r.tempCompVoltageSlope, r.nominalTemp,
                   r.tempCompMinVoltage, r.tempCompMaxVoltage, r.increasedChargeVoltage, r.boostChargeTime,
                   r.boostChargeTriggerVoltage, r.equalizeChargeTime, r.equalizeChargeCyclicInterval,
                   r.intermittentChargeConnectVoltage, r.intermittentChargeConnectTime,
                   r.intermittentChargeDisconnectTime)
FACADE_TEST_RECORD(Kolm_BatteryParameters, r.noOfParameterSets, r.chargingMode, r.chargeMaxCurrent,
                   r.disconnectTemp, r.disconnectTempCeaseOffset, r.batteryType, r.noOfBatteryTypes,
                   r.batteryTypes)
FACADE_TEST_RECORD(RXPathImbalanceHistogram, r.value, r.rowA, r.rowB)
FACADE_TEST_RECORD(IDB_Element, r.id, r.length, r.data)
FACADE_TEST_RECORD(REG_ConfigurationGroup, r.noOfUnits, r.units)
FACADE_TEST_RECORD(REG_ConfigurationType, r.noOfGroups, r.groups)

FACADE_TEST_RECORD(HW_ProdName, r.firstValue, r.funcType, r.unitIndex, r.name)
FACADE_TEST_RECORD(HW_MarketName, r.firstValue, r.funcType, r.unitIndex, r.name)
FACADE_TEST_RECORD(DetectedHW_Info, r.firstValue, r.funcType, r.unitIndex, r.variantCode, r.unitType,
                   r.productNumber, r.revision, r.serialNumber, r.lastText, r.cabinet, r.rackPosition,
                   r.shelf, r.slot)
FACADE_TEST_RECORD(Kolm_SW_Information, r.ramFilePackage, r.flashFilePackage, r.flashBackupFilePackage,
                   r.swFunctionality)
FACADE_TEST_RECORD(RUS_SW_Info, r.text1, r.text2)
FACADE_TEST_RECORD(ExtRUS_SW_Info, r.byte1, r.byte2, r.text1, r.text2)
FACADE_TEST_RECORD(ExtendedCabinetCapability, r.capabilityId, r.dataLength, r.data)
FACADE_TEST_RECORD(ShelfInfoType, r.boardOrientation, r.shelfContent, r.numberOfPositions,
                   r.positionInCabinet, r.cabinetIdentifier, r.shelfIdentifier)
FACADE_TEST_RECORD(SSHWU_HubPosition, r.numberOfEntries, r.entries)
FACADE_TEST_RECORD(Cadidate_RI_Port_List_Data, r.numberOfEntries, r.entries)
FACADE_TEST_RECORD(SU_Attributes_Entry, r.suInstance, r.providedService, r.noOfReservedBy, r.reservedBy,
                   r.noOfAddressInfo, r.addressInfo)
FACADE_TEST_RECORD(SU_address_info, r.hostedSU_Ref, r.hostedObjRef, r.hostedPortNumber, r.suBusAddress,
                   r.suHostPortNumber)
FACADE_TEST_RECORD(SU_Attributes, r.entries)
FACADE_TEST_RECORD(Kolm_EC_CascadingOrder, r.nodeCascadingOrder, r.numberOfEntries, r.entries)
FACADE_TEST_RECORD(Kolm_SharedCabinetParameters, r.identifier)
FACADE_TEST_RECORD(Kolm_ALD_Device, r.uniqueId, r.deviceType, r.aldInstance, r.funcType, r.reInstance,
                   r.rePort, r.noOfSubUnits, r.subUnit)
FACADE_TEST_RECORD(ConfigId_28_0_Sector, r.noOfRBBs, r.rbb[0], r.rbb[1], r.rbb[2], r.rbb[3])
FACADE_TEST_RECORD(ConfigId_28_0_type, r.noOfSectors, r.sector[0], r.sector[1], r.sector[2], r.dbbKind)
FACADE_TEST_RECORD(Kolm_Identity, r.name, r.description)
FACADE_TEST_RECORD(ExternalNodeDataType, r.externalSupportSystemControl, r.hubPosition, r.hdlcAddress,
                   r.logicalName, r.externalFullDistinguishedName, r.radioAccessTechnology)
FACADE_TEST_RECORD(Kolm_NodeControl, r.m_supportSystemControl, r.m_hubPosition, r.m_hdlcAddress,
                   r.m_logicalName, r.m_fullDistinguishedName, r.m_noOfExternalNodes, r.m_externalNodes)
FACADE_TEST_RECORD(Kolm_NodeControl_26_0, r.supportSystemControl, r.hubPosition, r.logicalName,
                   r.noOfSecondaryNodes, r.secondaryNodeName[0], r.secondaryNodeName[1],
                   r.secondaryNodeName[2], r.secondaryNodeHubPosition)
FACADE_TEST_RECORD(BatteryBackupTimeTestParameters, r.testEnabled, r.startDate, r.startTime, r.intervalDays,
                   r.stopVoltage, r.expectedBackupTime)
FACADE_TEST_RECORD(AlarmPortConfiguration, r.funcList, r.portInstanceList, r.portIdList, r.capabilityList)
FACADE_TEST_RECORD(TNOM_Information, r.tnomUse, r.tnomTimeslot, r.tnomNodeId)
FACADE_TEST_RECORD(Position, r.cabinet, r.rackPosition, r.shelf, r.slot)

// Kolm_ALD_DependencyWay holds 50 devices with texts.
inline void MarkOut(Kolm_ALD_DependencyWay& way)
{
    MarkOut(way.noOfDevices);
    for (Kolm_ALD_Device& device : way.device)
        MarkOut(device);
}
inline std::string ShowOut(const Kolm_ALD_DependencyWay& way)
{
    std::string text = ShowOut(way.noOfDevices);
    for (const Kolm_ALD_Device& device : way.device)
        text += "," + ShowOut(device);
    return text;
}

inline void MarkOut(IDB_ConfigIdentity& identity)
{
    std::strcpy(identity.configName, "caller");
    std::strcpy(identity.initContRev, "caller");
    std::strcpy(identity.scc, "caller");
    std::strcpy(identity.cabinetConfig, "caller");
    std::strcpy(identity.basicConfigs, "caller");
}
inline std::string ShowOut(const IDB_ConfigIdentity& identity)
{
    return std::string(identity.configName) + "|" + identity.initContRev + "|" + identity.scc + "|" +
           identity.cabinetConfig + "|" + identity.basicConfigs;
}

// Alarm lists hold records the holder owns.
inline std::string ShowOut(const ExternalAlarm* alarm)
{
    return "{" + ShowOut(alarm->inletNo) + "," + ShowOut(alarm->alarmId) + "," + ShowOut(alarm->severity) +
           "," + (alarm->text ? ShowOut(*alarm->text) : "null") + "," + ShowOut(alarm->type) + "}";
}
inline std::string ShowOut(const ARAE_Fault* fault)
{
    return ShowOut(*fault);
}
inline std::string ShowOut(ExternalAlarm* alarm)
{
    return ShowOut(static_cast<const ExternalAlarm*>(alarm));
}
inline std::string ShowOut(ARAE_Fault* fault)
{
    return ShowOut(static_cast<const ARAE_Fault*>(fault));
}
