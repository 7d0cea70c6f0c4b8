// The station's alarm inlets: the external alarms the site connects, the ARAE and MCPA fault inlets
// and the smoke alarm. Their definitions and the units' alarm-port configuration are read and written
// through the facade on every call; the object keeps nothing of its own between calls.
#pragma once

#include "kolm/kolm_idb_records.h"
#include "velk/objects/base_object.h"

// The inlet records of one read: the facade hands over new records (and alarm texts), freed here.
struct AlarmInletLists
{
    AlarmInletLists() = default;
    AlarmInletLists(const AlarmInletLists&) = delete;
    AlarmInletLists& operator=(const AlarmInletLists&) = delete;
    ~AlarmInletLists();

    ExternalAlarmList alarms;
    ARAE_FaultList faults;
};

class CExternalAlarmsObj : public TOperTable<CExternalAlarmsObj, CBaseObject>
{
public:
    static constexpr const char* kClassName = "CExternalAlarmsObj";
    CExternalAlarmsObj();

    // ---- The facade's reads and writes (the records read are the caller's to free) ----
    ServiceResult GetExtal(ExternalAlarmList& alarms);
    ServiceResult GetARAE_Faults(ARAE_FaultList& faults);
    ServiceResult SetAlarmInlets(const ExternalAlarmList& alarms, const ARAE_FaultList& faults);
    // What the connected station's units offer.
    ServiceResult GetAlarmPortCapabilities(AlarmPortConfiguration& capabilities);
    ServiceResult GetAlarmPortConfigStatus(CByteArray& status);
    // The IDB's configuration: the 26:0 units, from revision 35:0 on followed by the 35:0 units.
    static ServiceResult GetAlarmPortConfiguration(AlarmPortConfiguration& configuration);
    // Radio units (FuncType 151) go to the 35:0 element, written only from revision 35:0 on; the
    // other units to the 26:0 element.
    ServiceResult SetAlarmPortConfiguration(const AlarmPortConfiguration& configuration);
    // Appends the names of the hardware units that carry alarm inlets.
    static void GetHW_Units(CStringArray& names);

    // One block per inlet, in inlet order, the smoke alarm first.
    void GetInfo(CString& info) override;
    void GetMacroInfo(CMapStringToString& map) override;
    // The station's alarm-inlet states ("O2") or ARAE fault states ("O1") as readable lines.
    void Quil_MonitorReport(void* handle, const CString& name, const CString& value) override;
};
