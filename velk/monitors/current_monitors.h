// The running station monitors, in the order they were started, and the ids they run under. At most
// one item runs per station monitor name, node and data type; every user that asks for the same
// triple shares it.
#pragma once

#include "velk/monitors/monitor_id_manager.h"
#include "velk/monitors/monitor_item.h"

#include <memory>
#include <vector>

class CCurrentMonitors
{
public:
    CCurrentMonitors() = default;
    CCurrentMonitors(const CCurrentMonitors&) = delete;
    CCurrentMonitors& operator=(const CCurrentMonitors&) = delete;

    // Joins the user to the running monitor of the triple, or starts a new item with a new id; the
    // same user twice is refused.
    ServiceResult AddMonitor(const CString& monitorName, OMS_kolm_node_type node,
                             MonitorObjectType objectType, BYTE instance, int monitorType,
                             OMS_kolm_mon_datatype_type dataType, const CString& parameterName,
                             WORD& monitorId);
    // Removes the user; the item goes with its last user.
    ServiceResult DeleteMonitor(const CString& monitorName, OMS_kolm_node_type node,
                                MonitorObjectType objectType, BYTE instance, int monitorType,
                                OMS_kolm_mon_datatype_type dataType, const CString& parameterName);
    // The item of the triple (first in list order) and whether the user is among its users.
    struct Found
    {
        CMonitorItem* item = nullptr;
        int position = -1;
        bool userFound = false;
    };
    Found FindUserMonitor(const CString& monitorName, OMS_kolm_node_type node,
                          OMS_kolm_mon_datatype_type dataType, const UserInfo& user) const;
    // srUndefined when no such monitor runs.
    ServiceResult GetMonitorID(const CString& monitorName, OMS_kolm_node_type node,
                               OMS_kolm_mon_datatype_type dataType, WORD& monitorId) const;
    void IsCurrentMonitor(const CString& monitorName, OMS_kolm_node_type node,
                          OMS_kolm_mon_datatype_type dataType, bool& running) const;
    // One station report, routed by its id. An error result ends the monitor after its users heard.
    ServiceResult HandleReport(WORD monitorId, OMS_kolm_result_type result, BYTE length, const char* data);

    int GetCount() const { return static_cast<int>(m_items.size()); }

private:
    // Takes the item at the position off the running list. It is freed at once unless a delivery of
    // its reports is under way; then it is freed when the last one ends.
    void Remove(int position);
    void FreeFinished();
    // Runs `call` on the item as a delivery (see CMonitorItem::BeginDelivery).
    template <class Call> ServiceResult Deliver(CMonitorItem* item, Call call);

    std::vector<std::unique_ptr<CMonitorItem>> m_items;
    std::vector<std::unique_ptr<CMonitorItem>> m_finished; // off the list, still delivering
    CMonitorID_Manager m_idManager;
};
