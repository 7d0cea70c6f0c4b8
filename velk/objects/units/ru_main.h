// CRU_MainObj: the base of the main units, the units with software of their own (the DXU and DUG,
// the transceivers and radio units, the TCB and the ECU). It keeps the unit's software-revision
// parameters with one station status monitor each, and the users that get the collected text
// whenever a value is reported; and it asks the second link for the unit's log areas.
#pragma once

#include "ru_active.h"

class CRU_MainObj : public TOperTable<CRU_MainObj, CRU_ActiveObj>
{
public:
    static constexpr const char* kClassName = "CRU_MainObj";

    // One software parameter: the station monitor, the label shown before its value, the value.
    struct SW_ParamStruct
    {
        CString name;
        CString label;
        CString value;
    };
    // Who watches the software revisions: a window (the software-information view), or a main unit
    // named by its FuncType and instance (the station objects). Compared whole.
    struct SW_MonitorUser
    {
        const void* window = nullptr;
        FuncType funcType = FuncType(-1);
        int instance = -1;

        static SW_MonitorUser Window(const void* window) { return {window, FuncType(-1), -1}; }
        static SW_MonitorUser MainUnit(FuncType funcType, int instance)
        {
            return {nullptr, funcType, instance};
        }
        friend bool operator==(const SW_MonitorUser&, const SW_MonitorUser&) = default;
    };
    using SW_MonitorFunc = void (*)(const SW_MonitorUser& user, const CString& text);
    struct SW_MonitorStruct
    {
        SW_MonitorUser user;
        SW_MonitorFunc callback = nullptr;
        // The user's start completed: it is counted among the started software monitors.
        bool counted = false;
    };

    CRU_MainObj(const CString& typeText, int instance, FuncType funcType, int monObjectKind,
                Velk_ObjectType velkObjectType);
    ~CRU_MainObj() override; // 0

    void StopAllMonitors(bool keepSoftwareMonitors, bool linkMonitorsStopped, bool direct) override;    // 25
    void MonitorReport(int monitorType, const CString& name, const CString& value, bool flag) override; // 26
    bool IsAnyMonitorStarted() const override;

    void AddSW_Param(const CString& name, const CString& label);
    // Registers the user and (re)starts every parameter's station monitor, so that every user gets
    // fresh reports.
    void StartSW_Mon(const SW_MonitorUser& user, SW_MonitorFunc callback);
    // Removes the user; the last one leaving stops the monitors.
    void StopSW_Mon(const SW_MonitorUser& user);
    void UpdateSW_Mon(INT_PTR i);
    void UpdateSW_Param(const CString& name, const CString& value);
    ServiceResult GetKolm_LogAreas(int number, int& areas, ProgressRptFunc progress);

    const CArray<SW_ParamStruct*>& GetSW_Params() const { return m_swParams; }
    INT_PTR GetNoOfSW_Users() const { return m_swUsers.GetSize(); }
    // The users of all main units whose start completed and who have not left.
    static int GetNoOfStartedSW_Monitors() { return m_nStartedSW_Monitors; }

protected:
private:
    // Every parameter's monitor started (or stopped); false with the error raised at the first that
    // fails.
    bool StartParams();
    bool StopParams();
    void SW_MonitorsStopped();

    CArray<SW_ParamStruct*> m_swParams;
    CArray<SW_MonitorStruct*> m_swUsers;
    static int m_nStartedSW_Monitors;
};
