// One running station monitor: the station monitor name, node and data type it was started with,
// the id the station reports it under, the fault maps merged so far per key, and its users in the
// order they joined. A report is decoded once and handed to each user by the report callbacks of
// the station monitor manager.
#pragma once

#include "kolm/kolm_exports_monitors.h"
#include "kolm/kolm_results.h"
#include "velk/monitors/monitor_object_type.h"

#include "common/common.h"
#include "general/general.h"

#include <map>
#include <memory>
#include <vector>

// One user of a running monitor; all four fields tell it from another.
struct UserInfo
{
    MonitorObjectType objectType = motKolm;
    BYTE ruIndex = 0;    // the instance of the user's object
    int monitorType = 0; // 1 event, 0 value
    CString parameterName;

    bool operator==(const UserInfo& other) const
    {
        return objectType == other.objectType && ruIndex == other.ruIndex &&
               monitorType == other.monitorType && parameterName == other.parameterName;
    }
};

class CMonitorItem
{
public:
    CMonitorItem(const CString& monitorName, OMS_kolm_node_type node, WORD monitorId,
                 OMS_kolm_mon_datatype_type dataType);
    CMonitorItem(const CMonitorItem&) = delete;
    CMonitorItem& operator=(const CMonitorItem&) = delete;

    // Joins the user; a fault map already held under the user's instance reaches it at once.
    ServiceResult AddUser(const UserInfo& user);
    ServiceResult DeleteUser(const UserInfo& user);
    ServiceResult IsUser(const UserInfo& user, bool& found) const;
    WORD GetMonitorID() const { return m_monitorId; }
    const CString& GetMonName() const { return m_monitorName; }
    OMS_kolm_node_type GetNode() const { return m_node; }
    OMS_kolm_mon_datatype_type GetDataType() const { return m_dataType; }
    void getNoOfUsers(WORD& count) const { count = static_cast<WORD>(m_users.size()); }
    void IsMonitorItemFor(const CString& monitorName, OMS_kolm_node_type node,
                          OMS_kolm_mon_datatype_type dataType, bool& match) const;
    // One station report: decoded by the item's data type and delivered to its users. A report too
    // short for what its data type reads is a fault of the station's data and reaches nobody.
    ServiceResult HandleReport(BYTE length, const char* data, OMS_kolm_result_type result);

    // While a report is being delivered the item must outlive its users' callbacks, which may stop
    // the monitor and so take the item off the running list.
    void BeginDelivery() { ++m_deliveries; }
    void EndDelivery() { --m_deliveries; }
    bool InDelivery() const { return m_deliveries > 0; }

private:
    ServiceResult ReportToUser(const UserInfo& user, OMS_kolm_result_type result, const CString& text,
                               CFaultMap& faultMap, int status, bool newFaultMap);
    ServiceResult Deliver(OMS_kolm_result_type result, const CString& text, CFaultMap& faultMap, int status,
                          bool changed, bool newFaultMap);

    WORD m_monitorId;
    CString m_monitorName;
    OMS_kolm_node_type m_node;
    std::map<short, std::unique_ptr<CFaultMap>> m_faultMaps; // by the report's associated SO
    OMS_kolm_mon_datatype_type m_dataType;
    std::vector<UserInfo> m_users; // in join order
    int m_deliveries = 0;
};
