// The write-element requests: one IDB element sent to the station with request 16, and the element
// data that the message layer composes itself (alarm inlets, hardware information, station identity,
// ALD unique id); and the newer hardware-information request 95.
#pragma once

#include "kolm/kolm.h"

#include <vector>

// Element data of one request 16 is at most this long.
constexpr int kMaxElementData = 1200;
constexpr int kExternalAlarmEntry = 66;
constexpr int kAlarmTextWidth = 62;
constexpr int kAraeEntry = 5;
constexpr int kMaxAlarmsPerPdu = 18;
constexpr int kHwInfoElement = 64;
constexpr int kKolmIdentityElement = 120;
constexpr int kAldUniqueIdElement = 20;
constexpr int kHwInfoRequest = 87;
// A node-control element needs the station's longer time to answer.
constexpr UINT kNodeControlDelayMs = 60000;

namespace kolm
{
// The wait after the last node-control element (ms): the setting "Node Control Delay" under the reply
// limit's key, read at each wait; kNodeControlDelayMs without it, 0 waits for the answer alone.
UINT NodeControlDelayMs();
} // namespace kolm

// The two 3-byte dates of a unit's production data, as the station takes them.
struct HW_ProductionData
{
    BYTE firstDate[3] = {};
    BYTE secondDate[3] = {};
};

// delayMs 0 waits for the reply as every request does; otherwise the wait is the delay wait on timer 7.
OMS_kolm_result_type TCOM_WriteElement(BYTE elementId, int length, const BYTE* data, UINT delayMs = 0);
OMS_kolm_result_type TCOM_WriteKolmElement(BYTE elementId, int length, const Kolm_Identity& identity);
// Element 28 in as many PDUs as the entries need, each awaited before the next.
OMS_kolm_result_type TCOM_SetAlarmInlets(const ExternalAlarmList& alarms, const ARAE_FaultList& faults);
// Element 7 in one PDU; 10 when it would be longer than an element may be.
OMS_kolm_result_type TCOM_SetAlarmInlets_Element7(const ExternalAlarmList& alarms,
                                                  const ARAE_FaultList& faults);
// Element 8.
OMS_kolm_result_type TCOM_SetHW_Info(FuncType funcType, BYTE instance, const CString& productNumber,
                                     const CString& revision, const CString& serialNumber,
                                     const CString& freeText);
// Request 95.
OMS_kolm_result_type TCOM_SetHW_Info(FuncType funcType, BYTE instance, const CString& productNumber,
                                     const CString& revision, const CString& serialNumber,
                                     const CString& freeText, const HW_ProductionData& production,
                                     const CString& fdTypeText, WORD ruType8_0);
// Element 38.
OMS_kolm_result_type TCOM_Set_ALD_UniqueId(BYTE aldNumber, const CString& uniqueId);

namespace kolm
{

// The element data composed here, for the builders and for a peer that reads them back.
std::vector<unsigned char> ExternalAlarmEntry(const ExternalAlarm& alarm);
std::vector<unsigned char> AraeEntry(const ARAE_Fault& fault);
std::vector<unsigned char> KolmIdentityElement(const Kolm_Identity& identity);
std::vector<unsigned char> HwInfoElement(FuncType funcType, BYTE instance, const CString& productNumber,
                                         const CString& revision, const CString& serialNumber,
                                         const CString& freeText);

// How element 28 is cut: the number of alarms and ARAE entries of each PDU.
struct AlarmInletSegment
{
    int alarms = 0;
    int faults = 0;
};
std::vector<AlarmInletSegment> SegmentAlarmInlets(int alarms, int faults);

} // namespace kolm
