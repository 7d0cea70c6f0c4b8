/*
 * Holds the settings of one parameter and answers queries from them. The setters store what they
 * are given without checking it, so a missing name, description or data type shows up only when
 * its getter is called. Queries by object kind search the address list, and both of them pass the
 * monitor type through ServesMonitorType, so a listing and an address lookup agree on it.
 */
#include "velk/monitors/parameter_definition.h"

#include "general/general.h"

void CParameterDefinition::SetDataType(OMS_kolm_mon_datatype_type dataType)
{
    m_dataType = dataType;
    // The start value 0 is also the value a FAULTM parameter can report, so only this flag tells
    // GetDataType that a type was really set.
    m_dataTypeSet = true;
}

void CParameterDefinition::AddObjectAddress(int objectType, int activeRU, const CString& monitorName)
{
    m_addressList.push_back(Address{objectType, activeRU, monitorName});
}

void CParameterDefinition::GetName(CString& name) const
{
    VELK_TRACE_FUNCTION("CParameterDefinition::GetName()");
    name.Empty();
    if (!VELK_REQUIRE_TEXT(m_parameterName.GetLength() > 0, "m_parameterNamePtr->GetLength() > 0"))
        VELK_ERROR_RETURN();
    name = m_parameterName;
    VELK_RETURN();
}

void CParameterDefinition::GetDescription(CString& description) const
{
    VELK_TRACE_FUNCTION("CParameterDefinition::GetDescription()");
    description.Empty();
    // The description comes from the file, so an empty one is a fault of the file, not of the caller.
    if (!VELK_DATA_REQUIRE_TEXT(m_description.GetLength() > 0, "m_descriptionPtr->GetLength() > 0"))
        VELK_ERROR_RETURN();
    description = m_description;
    VELK_RETURN();
}

OMS_kolm_mon_datatype_type CParameterDefinition::GetDataType() const
{
    VELK_TRACE_FUNCTION("CParameterDefinition::GetDataType()");
    if (!VELK_REQUIRE(m_dataTypeSet == true))
        VELK_ERROR_RETURN(m_dataType);
    VELK_RETURN(m_dataType);
}

bool CParameterDefinition::ServesMonitorType(int monitorType) const
{
    if (monitorType == 1)
        return m_monTypeEvent != 0;
    if (monitorType == 0)
        return m_monTypeValue != 0;
    return true;
}

bool CParameterDefinition::HasAddressFor(int objectType) const
{
    for (const Address& address : m_addressList)
        if (address.objectType == objectType)
            return true;
    return false;
}

bool CParameterDefinition::GetObjectAddress(int objectType, int monitorType, int& activeRU,
                                            CString& monitorName) const
{
    VELK_TRACE_FUNCTION("CParameterDefinition::GetObjectAddress()");
    if (!ServesMonitorType(monitorType))
    {
        // Only 0 and 1 can get here, because ServesMonitorType accepts other types; the second
        // text is therefore right for 0.
        VELK_TRACE_MSG(BuildString(monitorType == 1 ? "Parameter %s is not event monitor"
                                                    : "Parameter %s is not value monitor",
                                   m_parameterName.GetString()));
        VELK_RETURN(false);
    }
    // The first match in file order wins, so a second address for the same kind is not returned.
    // Without a match both outputs keep the caller's values.
    for (const Address& address : m_addressList)
    {
        if (address.objectType == objectType)
        {
            activeRU = address.activeRU;
            monitorName = address.monitorName;
            VELK_RETURN(true);
        }
    }
    // The caller asked for an object kind the file gives this parameter no address for.
    const bool found = false;
    VELK_DATA_ENSURE(found);
    VELK_ERROR_RETURN(false);
}

bool CParameterDefinition::IsMonitorForObject(int objectType, int monitorType, int usage) const
{
    // A usage such as 7 skips both flags, leaving the monitor type and the address to decide.
    const bool usable = usage == 0 ? m_usageInternal != 0 : usage == 1 ? m_usageMonitor != 0 : true;
    return ServesMonitorType(monitorType) && usable && HasAddressFor(objectType);
}
