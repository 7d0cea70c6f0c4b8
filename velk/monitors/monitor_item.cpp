#include "velk/monitors/monitor_item.h"

#include "velk/monitors/monitor_manager.h"

#include "general/general.h"

#include <algorithm>
#include <cstring>

namespace
{

struct ResultText
{
    int result;
    const char* text;
};

// What the users read when the station refuses or ends a monitor; the last row answers every other
// result.
const ResultText kResultTexts[] = {
    {2, "Too many monitors started."},        {10, "Illegal monitor."},
    {11, "Could not start monitor in Kolm."}, {16, "This operation/monitor is not implemented in the Kolm."},
    {-1, "Unknown monitor error in Kolm."},
};

const char* ResultErrorText(int result)
{
    for (const ResultText& row : kResultTexts)
        if (row.result == result || row.result < 0)
            return row.text;
    return kResultTexts[std::size(kResultTexts) - 1].text;
}

bool IsFaultMapType(OMS_kolm_mon_datatype_type type)
{
    return type == 0 || type == 2 || type == 4 || type == 5 || type == 7;
}

const CString kMO_State = "MO State";

} // namespace

CMonitorItem::CMonitorItem(const CString& monitorName, OMS_kolm_node_type node, WORD monitorId,
                           OMS_kolm_mon_datatype_type dataType)
    : m_monitorId(monitorId), m_monitorName(monitorName), m_node(node), m_dataType(dataType)
{
}

ServiceResult CMonitorItem::AddUser(const UserInfo& user)
{
    VELK_TRACE_FUNCTION("CMonitorItem::AddUser()");
    m_users.push_back(user);
    // A newcomer sees the state the station reported last, not only the next change.
    auto stored = m_faultMaps.find(user.ruIndex);
    if (stored == m_faultMaps.end())
        VELK_RETURN(srOK);
    CString text;
    stored->second->GetMO_State(text);
    CFaultMap copy(*stored->second);
    VELK_RETURN(ReportToUser(user, OMS_kolm_result_type(0), text, copy, 0, true));
}

ServiceResult CMonitorItem::DeleteUser(const UserInfo& user)
{
    VELK_TRACE_FUNCTION("CMonitorItem::DeleteUser()");
    auto found = std::find(m_users.begin(), m_users.end(), user);
    if (found == m_users.end())
    {
        VELK_RAISE("Monitor to delete was not started for this object.");
        VELK_ERROR_RETURN(srError);
    }
    m_users.erase(found);
    VELK_RETURN(srOK);
}

ServiceResult CMonitorItem::IsUser(const UserInfo& user, bool& found) const
{
    found = std::find(m_users.begin(), m_users.end(), user) != m_users.end();
    return srOK;
}

void CMonitorItem::IsMonitorItemFor(const CString& monitorName, OMS_kolm_node_type node,
                                    OMS_kolm_mon_datatype_type dataType, bool& match) const
{
    match = m_monitorName == monitorName && m_node == node && m_dataType == dataType;
}

ServiceResult CMonitorItem::HandleReport(BYTE length, const char* data, OMS_kolm_result_type result)
{
    VELK_TRACE_FUNCTION("CMonitorItem::HandleReport()");
    if (!VELK_CHECK(CMonitorManager::m_monRepFunc != NULL))
        VELK_ERROR_RETURN(srError);
    if (data == nullptr)
        length = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    // Every read below is of a byte the station sent: a shorter report is bad data from the station.
    auto tooShort = [&](int needed)
    {
        if (length >= needed)
            return false;
        VELK_DATA_ERROR(BuildString("Monitor report of %s with data type %d has %d bytes, %d needed",
                                    m_monitorName.GetString(), int(m_dataType), int(length), needed));
        return true;
    };

    CString text;
    int status = 0;
    bool changed = false;
    bool newFaultMap = false;
    CFaultMap faultMap(m_dataType);
    if (result != 0)
    {
        text = ResultErrorText(result);
        status = 2;
        changed = true;
    }
    else
    {
        VELK_TRACE_MSG(BuildString("Got report: %d", int(m_dataType)));
        if (m_dataType == 3)
        {
            // The managed object's state is the report's fourth byte.
            if (tooShort(4))
                VELK_ERROR_RETURN(srError);
            text = g_mo_StateTypeConvTableObj.ID_ToText(static_cast<signed char>(bytes[3]), CT_PLAIN_LOOKUP);
            changed = true;
        }
        else if (IsFaultMapType(m_dataType))
        {
            if (!VELK_CHECK(CMonitorManager::m_faultmRepFunc != NULL))
                VELK_ERROR_RETURN(srError);
            // The maps merge per associated SO, the report's third byte.
            if (tooShort(3))
                VELK_ERROR_RETURN(srError);
            const CFaultMap decoded(data, length, m_dataType);
            const short key = static_cast<signed char>(bytes[2]);
            CString keyText;
            keyText.Format("%d", key);
            auto stored = m_faultMaps.find(key);
            if (stored == m_faultMaps.end())
            {
                auto fresh = std::make_unique<CFaultMap>(m_dataType);
                fresh->UpdateFaultMap(decoded);
                stored = m_faultMaps.emplace(key, std::move(fresh)).first;
                newFaultMap = true;
                VELK_TRACE_MSG(BuildString("Got new faultmap: %c", keyText[0]));
            }
            else
            {
                stored->second->UpdateFaultMap(decoded);
                VELK_TRACE_MSG(BuildString("Got existing faultmap: %c", keyText[0]));
            }
            faultMap = *stored->second;
            changed = stored->second->IsChanged();
            const ServiceResult sr = faultMap.GetMO_State(text);
            if (!VELK_CHECK(sr == srOK))
                VELK_ERROR_RETURN(srError);
        }
        else
        {
            // A software revision: the text ends at its terminator or at the end of the report.
            text = CString(data, static_cast<int>(strnlen(data != nullptr ? data : "", length)));
            changed = true;
        }
    }
    VELK_RETURN(Deliver(result, text, faultMap, status, changed, newFaultMap));
}

ServiceResult CMonitorItem::Deliver(OMS_kolm_result_type result, const CString& text, CFaultMap& faultMap,
                                    int status, bool changed, bool newFaultMap)
{
    VELK_TRACE_FUNCTION("CMonitorItem::Deliver()");
    // A callback may stop monitors, its own among them: the walk goes over a copy of the users, and
    // one that left meanwhile gets nothing more.
    const std::vector<UserInfo> users = m_users;
    for (const UserInfo& user : users)
    {
        bool stillUser = false;
        IsUser(user, stillUser);
        if (!stillUser)
            continue;
        if (user.monitorType == 0 || (user.monitorType == 1 && changed) || user.parameterName == kMO_State)
        {
            if (ReportToUser(user, result, text, faultMap, status, newFaultMap) != srOK)
                VELK_RETURN(srError);
        }
    }
    VELK_RETURN(srOK);
}

ServiceResult CMonitorItem::ReportToUser(const UserInfo& user, OMS_kolm_result_type result,
                                         const CString& text, CFaultMap& faultMap, int status,
                                         bool newFaultMap)
{
    VELK_TRACE_FUNCTION("CMonitorItem::ReportToUser()");
    bool asValue = false;
    if (m_dataType == 1)
        asValue = true;
    else if (m_dataType == 3 || IsFaultMapType(m_dataType))
        asValue = result != 0 || user.parameterName == kMO_State;
    else
    {
        VELK_RAISE("Unknown monitor datatype.");
        VELK_ERROR_RETURN(srError);
    }
    if (asValue)
    {
        if (!VELK_CHECK(CMonitorManager::m_monRepFunc != NULL))
            VELK_ERROR_RETURN(srError);
        CMonitorManager::m_monRepFunc(user.objectType, user.ruIndex, user.monitorType, user.parameterName,
                                      text, status);
        VELK_RETURN(srOK);
    }
    // A first map for its key goes out only when it shows a fault; one that cannot tell goes out.
    bool hasFault = false;
    if (newFaultMap && faultMap.IsFault(hasFault) == srOK && !hasFault)
        VELK_RETURN(srOK);
    if (!VELK_CHECK(CMonitorManager::m_faultmRepFunc != NULL))
        VELK_ERROR_RETURN(srError);
    CMonitorManager::m_faultmRepFunc(user.objectType, user.ruIndex, user.monitorType, user.parameterName,
                                     &faultMap);
    VELK_RETURN(srOK);
}
