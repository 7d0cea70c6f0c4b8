// One parameter of the monitor definition file: its name, where it may be used (internally, in the
// monitor lists), whether it runs as an event or a value monitor, the data type its reports carry,
// the station addresses per kind of monitor object, and its description.
#pragma once

#include "general/general.h"

#include <vector>

// Where the station runs a parameter for one kind of monitor object.
struct Address
{
    int objectType = 0;  // a MonitorObjectType
    int activeRU = 0;    // 1 DXU, 2 TRU, 3 ECU
    CString monitorName; // the station's name of the monitor; may be empty
};

class CParameterDefinition
{
public:
    CParameterDefinition() = default;

    void SetName(const CString& name) { m_parameterName = name; }
    void SetUsageMonitor(int flag) { m_usageMonitor = flag; }
    void SetUsageInternal(int flag) { m_usageInternal = flag; }
    void SetMonTypeValue(int flag) { m_monTypeValue = flag; }
    void SetMonitorTypeEvent(int flag) { m_monTypeEvent = flag; }
    void SetDataType(OMS_kolm_mon_datatype_type dataType);
    void SetDescription(const CString& description) { m_description = description; }
    void AddObjectAddress(int objectType, int activeRU, const CString& monitorName);

    void GetName(CString& name) const;
    void GetDescription(CString& description) const;
    OMS_kolm_mon_datatype_type GetDataType() const;
    // The first address of the object kind, for a monitor type of 1 (event) or 0 (value) only when
    // the parameter may run so; any other monitor type asks for neither.
    bool GetObjectAddress(int objectType, int monitorType, int& activeRU, CString& monitorName) const;
    // Whether the parameter serves the object kind, monitor type and usage (0 internal, 1 the monitor
    // lists; any other value either).
    bool IsMonitorForObject(int objectType, int monitorType, int usage) const;
    // Whether it may run as the monitor type asks.
    bool ServesMonitorType(int monitorType) const;

    // The name as read, without the checks of GetName (the reader's error texts use it).
    const CString& Name() const { return m_parameterName; }

private:
    bool HasAddressFor(int objectType) const;

    int m_usageMonitor = 0;
    int m_usageInternal = 0;
    int m_monTypeValue = 0;
    int m_monTypeEvent = 0;
    bool m_dataTypeSet = false;
    OMS_kolm_mon_datatype_type m_dataType = OMS_kolm_mon_datatype_type(0);
    CString m_parameterName;
    CString m_description;
    std::vector<Address> m_addressList; // in file order
};
