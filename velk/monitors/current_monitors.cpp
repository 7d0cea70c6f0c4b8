#include "velk/monitors/current_monitors.h"

#include "general/general.h"

#include <algorithm>

template <class Call> ServiceResult CCurrentMonitors::Deliver(CMonitorItem* item, Call call)
{
    item->BeginDelivery();
    const ServiceResult result = call();
    item->EndDelivery();
    FreeFinished();
    return result;
}

void CCurrentMonitors::Remove(int position)
{
    std::unique_ptr<CMonitorItem> item = std::move(m_items[position]);
    m_items.erase(m_items.begin() + position);
    if (item->InDelivery())
        m_finished.push_back(std::move(item));
}

void CCurrentMonitors::FreeFinished()
{
    std::erase_if(m_finished, [](const std::unique_ptr<CMonitorItem>& item) { return !item->InDelivery(); });
}

CCurrentMonitors::Found CCurrentMonitors::FindUserMonitor(const CString& monitorName, OMS_kolm_node_type node,
                                                          OMS_kolm_mon_datatype_type dataType,
                                                          const UserInfo& user) const
{
    Found found;
    for (int i = 0; i < static_cast<int>(m_items.size()); ++i)
    {
        bool match = false;
        m_items[i]->IsMonitorItemFor(monitorName, node, dataType, match);
        if (match)
        {
            found.item = m_items[i].get();
            found.position = i;
            found.item->IsUser(user, found.userFound);
            break;
        }
    }
    return found;
}

ServiceResult CCurrentMonitors::AddMonitor(const CString& monitorName, OMS_kolm_node_type node,
                                           MonitorObjectType objectType, BYTE instance, int monitorType,
                                           OMS_kolm_mon_datatype_type dataType, const CString& parameterName,
                                           WORD& monitorId)
{
    VELK_TRACE_FUNCTION("CCurrentMonitors::AddMonitor()");
    const UserInfo user{objectType, instance, monitorType, parameterName};
    const Found found = FindUserMonitor(monitorName, node, dataType, user);
    CMonitorItem* item = found.item;
    if (found.userFound)
    {
        VELK_RAISE("Monitor for monitor object already started.");
        VELK_ERROR_RETURN(srError);
    }
    if (item != nullptr)
    {
        monitorId = item->GetMonitorID();
        VELK_RETURN(Deliver(item, [&] { return item->AddUser(user); }));
    }
    WORD id = 0;
    const auto inUse = [this](WORD candidate)
    {
        return std::any_of(m_items.begin(), m_items.end(),
                           [candidate](const auto& running) { return running->GetMonitorID() == candidate; });
    };
    if (m_idManager.GetID(id, inUse) != srOK)
        VELK_RETURN(srError);
    m_items.push_back(std::make_unique<CMonitorItem>(monitorName, node, id, dataType));
    monitorId = id;
    // A new item holds no fault map, so nothing is delivered while the user joins.
    VELK_RETURN(m_items.back()->AddUser(user));
}

ServiceResult CCurrentMonitors::DeleteMonitor(const CString& monitorName, OMS_kolm_node_type node,
                                              MonitorObjectType objectType, BYTE instance, int monitorType,
                                              OMS_kolm_mon_datatype_type dataType,
                                              const CString& parameterName)
{
    VELK_TRACE_FUNCTION("CCurrentMonitors::DeleteMonitor()");
    const UserInfo user{objectType, instance, monitorType, parameterName};
    const Found found = FindUserMonitor(monitorName, node, dataType, user);
    if (found.item == nullptr || !found.userFound)
    {
        VELK_RAISE("Monitor for monitor object not started.");
        VELK_ERROR_RETURN(srError);
    }
    if (found.item->DeleteUser(user) != srOK)
        VELK_RETURN(srError);
    WORD users = 0;
    found.item->getNoOfUsers(users);
    if (users == 0)
        Remove(found.position);
    VELK_RETURN(srOK);
}

ServiceResult CCurrentMonitors::GetMonitorID(const CString& monitorName, OMS_kolm_node_type node,
                                             OMS_kolm_mon_datatype_type dataType, WORD& monitorId) const
{
    for (const auto& item : m_items)
    {
        bool match = false;
        item->IsMonitorItemFor(monitorName, node, dataType, match);
        if (match)
        {
            monitorId = item->GetMonitorID();
            return srOK;
        }
    }
    return srUndefined;
}

void CCurrentMonitors::IsCurrentMonitor(const CString& monitorName, OMS_kolm_node_type node,
                                        OMS_kolm_mon_datatype_type dataType, bool& running) const
{
    WORD id = 0;
    running = GetMonitorID(monitorName, node, dataType, id) == srOK;
}

ServiceResult CCurrentMonitors::HandleReport(WORD monitorId, OMS_kolm_result_type result, BYTE length,
                                             const char* data)
{
    VELK_TRACE_FUNCTION("CCurrentMonitors::HandleReport()");
    const auto found =
        std::find_if(m_items.begin(), m_items.end(),
                     [monitorId](const auto& item) { return item->GetMonitorID() == monitorId; });
    if (found == m_items.end())
    {
        VELK_TRACE_MSG("Received monitor report for not started monitor.");
        VELK_RETURN(srOK);
    }
    CMonitorItem* item = found->get();
    if (result == 0)
        VELK_RETURN(Deliver(item, [&] { return item->HandleReport(length, data, result); }));
    // The station has ended the monitor. It leaves the running list before its users hear, so that a
    // user who starts it again from its callback gets a monitor of its own.
    const CString monitorName = item->GetMonName();
    const int position = static_cast<int>(found - m_items.begin());
    const ServiceResult delivered = Deliver(item,
                                            [&]
                                            {
                                                Remove(position);
                                                return item->HandleReport(length, data, result);
                                            });
    VELK_TRACE_MSG(
        BuildString("Monitor %s was not started or was stopped in the Kolm.", monitorName.GetString()));
    VELK_RETURN(delivered);
}
