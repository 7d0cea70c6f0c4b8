// CBaseObject: the root of every station object of the main program (the terminal, the IDB, the
// station, every unit, cable and antenna, the managed objects ...). It carries the object's name,
// index, kinds, group and flags, the facades, its status parameters and monitors, and the class-wide
// operation table with its enabling rule. Its 31 virtual operations stand in slot order.
#pragma once

#include "oper_table.h"

#include "common/common.h"
#include "general/general.h"
#include "velk/facade/facade_callbacks.h"

#include <stdexcept>

// The facades are reached through pointers only: the sources that call them include their headers.
class CApp;
class CQuil_App;
class CTableOfMonitorRptInTxt;

// A status parameter an object defines or shows live: kind 2 is read over the second link.
struct StatusParamStruct
{
    CString monitorName;
    CString shortName;
    CString displayName;
    int kind = 0;
    FuncType funcType = ftDX;
    int ruInstance = -1;
    CString value;
};

// A second-link monitor as the object offers it for selection.
struct Quil_Monitor
{
    CString name; // the name it is started under
    CString displayName;
    // A station event monitor has no monitor name; it is started, matched and stopped under its display
    // name.
    const CString& StartName() const { return name.IsEmpty() ? displayName : name; }
};

using MonitorStopFunc = void (*)(void* handle);
using MonitorUpdateFunc = void (*)(void* handle, const CString& text);
class CBaseObject;
class CFaultMap;
// A second-link monitor's report, and its start failure with the failure's text as the value.
using MonitorReportFunc = void (*)(void* handle, CBaseObject* object, const CString& name,
                                   const CString& value);
// An event monitor's report: the fault map belongs to the monitor manager and is read during the
// call only.
using EventReportFunc = void (*)(void* handle, CBaseObject* object, const CString& name, CFaultMap* faultMap);

// A started second-link monitor.
struct Quil_MonitorStruct
{
    void* handle = nullptr;
    CArray<CString*> names;
    MonitorStopFunc stopFunc = nullptr;
    MonitorReportFunc reportFunc = nullptr;
};

// The second-link monitors available on a unit, shared by all objects: a list of names per key.
using CMonitorCache = CMap<CString, const char*, CStringArray*, CStringArray*>;

// One unit whose second-link monitors are listed: the path is the monitor group under the unit.
struct MonitorMainRU
{
    FuncType funcType = ftDX;
    int ruInstance = -1;
    CString path;
    CString shortName;
};

// The progress function of the running operation: 0 go on, 1 cancel.
using ObjectProgressFunc = int (*)(int percent, const CString& text);

class CBaseObject
{
public:
    // A started station event monitor.
    struct EventMonitorStruct
    {
        void* handle = nullptr;
        CArray<CString*> names;
        MonitorStopFunc stopFunc = nullptr;
        EventReportFunc reportFunc = nullptr;
    };
    // A started status monitor.
    struct StatusMonitorStruct
    {
        void* handle = nullptr;
        MonitorUpdateFunc updateFunc = nullptr;
        MonitorStopFunc stopFunc = nullptr;
    };
    using CBaseObjectOperStruct = OperStruct;

    // Objects of which only one exists pass index -1.
    CBaseObject(const CString& typeText, int index, int monObjectKind, Velk_ObjectType velkObjectType);
    CBaseObject(const CBaseObject&) = delete;
    CBaseObject& operator=(const CBaseObject&) = delete;

    // ---- The virtual operations, in slot order ----
    virtual ~CBaseObject();                                                                             // 0
    virtual void GetName(CString& name);                                                                // 1
    virtual void DoubleClick();                                                                         // 2
    virtual int GetNoOfOperations();                                                                    // 3
    virtual UINT GetOperationNameID(int i);                                                             // 4
    virtual OperFunc GetOperationID(int i);                                                             // 5
    virtual UINT GetOperationFooterText(int i);                                                         // 6
    virtual int GetItemType(int i);                                                                     // 7
    virtual int GetPopupType(int i);                                                                    // 8
    virtual bool IsOperationEnabled(int i);                                                             // 9
    virtual void Operate(int i);                                                                        // 10
    virtual bool IsExpected();                                                                          // 11
    virtual void SetExpected(bool expected);                                                            // 12
    virtual void GetInfo(CString& info);                                                                // 13
    virtual void GetMacroInfo(CMapStringToString& info);                                                // 14
    virtual CTableOfMonitorRptInTxt* GetMonitorRptTranslationTable();                                   // 15
    virtual void GetParamNames(int selector, CStringArray& names);                                      // 16
    virtual ServiceResult GetQuil_ParamNames(CArray<Quil_Monitor>& monitors, ProgressRptFunc progress); // 17
    virtual void GetParamInfo(const CString& displayName, CString& description);                        // 18
    virtual void StartEventMon(void* handle, CArray<CString*>& names, MonitorStopFunc stop,
                               EventReportFunc report); // 19
    virtual ServiceResult StartQuil_Mon(void* handle, CArray<CString*>& names, MonitorStopFunc stop,
                                        MonitorReportFunc report); // 20
    virtual ServiceResult StartStatusMon(void* handle, MonitorUpdateFunc update, MonitorStopFunc stop,
                                         CString& notStarted);                                         // 21
    virtual ServiceResult GetSfpInfo(FuncId unit, BYTE port, CString& information, CString& error);    // 22
    virtual void StopMonitor(void* handle);                                                            // 23
    virtual void StopStatusMon(void* handle);                                                          // 24
    virtual void StopAllMonitors(bool secondLink, bool linkMonitorsStopped, bool direct);              // 25
    virtual void MonitorReport(int monitorType, const CString& name, const CString& value, bool flag); // 26
    virtual void Quil_MonitorReport(void* handle, const CString& name, const CString& value);          // 27
    virtual CString GetObjectGroup();                                                                  // 28
    virtual void Update();                                                                             // 29
    virtual ServiceResult Disconnect(bool secondLink, int quilArgument, bool forgetPassword);          // 30
    // A station fault map of the object's event monitors: type 1 goes to every event-monitor request.
    virtual void FaultMapReport(int monitorType, const CString& name, CFaultMap* faultMap);

    // ---- Plain operations ----
    int GetIndex() const { return m_index; }
    // Any station, second-link or status monitor of this object is running.
    virtual bool IsAnyMonitorStarted() const
    {
        return m_eventMonitors.GetSize() > 0 || m_quilMonitors.GetSize() > 0 ||
               m_statusMonitors.GetSize() > 0;
    }
    int GetMonObjectKind() const { return m_monObjectKind; }
    Velk_ObjectType GetVelk_ObjectType() const { return m_velkObjectType; }
    bool GetFaulty() const { return m_bFaulty; }
    void SetFaulty(bool faulty) { m_bFaulty = faulty; }
    const CString& GetFaultText() const { return m_faultText; }
    // Reads the second-link status parameters: true when one of them says "FAULTY".
    bool IsFaulty();
    // The terminal state as its bit: 1 init, 2 local IDB, 4 connected without IDB, 8 connected with a
    // local IDB, 16 connected.
    int GetCurrentState();
    CArray<StatusParamStruct*>& GetStatusParams() { return m_statusParams; }
    const CArray<StatusParamStruct*>& GetStatusParamDefs() const { return m_statusParamDefs; }
    CArray<Quil_MonitorStruct*>& GetQuil_MonitorList() { return m_quilMonitors; }
    // Appends a status parameter the object defines; the object owns it. The names are taken over:
    // the monitor-table pass gives hundreds of them at a time.
    void AddStatusParam(CString monitorName, CString shortName, CString displayName, int kind,
                        FuncType funcType, int ruInstance);
    // Deletes every second-link definition (they are added again from the monitor object table).
    void ClearQuil_StatusParam();
    // Sets the first live parameter reported under the name (monitor or short name) and shows the new
    // text in every status view of the object; nothing happens for a name no live parameter has.
    void UpdateStatusParam(const CString& name, const CString& value);
    // Hands the text to the report callback of every second-link monitor of the handle; a raised
    // error ends the walk.
    void UpdateQuil_Mon(void* handle, const CString& name, const CString& value);
    // Builds the status text and hands it to status view `index`, when there is one.
    void UpdateStatusMon(int index, const CString& extraText);
    // Whether the unit offers the short monitor: with it the list holds exactly that name and the
    // answer is 0; 11 for an empty short name; otherwise the query's answer or 1.
    ServiceResult CheckShortMon(FuncType funcType, int ruInstance, const CString& shortName,
                                CStringArray& list, bool refresh);
    // The monitors under a path of the unit: from the long cache, else asked and cached. The answer is
    // the number of link queries made (0 or 1); a failed query raises its error and answers 0.
    int CheckLongMonitor(FuncType funcType, int ruInstance, const CString& path, CStringArray& list);
    // Asks the unit for every monitor it offers and replaces its short-cache entry with a non-empty
    // answer.
    ServiceResult UpdateAvailableMonitors(FuncType funcType, int ruInstance);
    // How many link queries listing the units will take, at least 1: 1 when every expected unit has
    // its short monitor cached, else one per distinct unit.
    int GetTotalMonitorListCalls(CArray<MonitorMainRU>& units, bool shortMonitors, bool refresh);

    // ---- Class-wide ----
    static int ProgressReport(int percent, const CString& text);
    static void DisconnectedReport(int reason);
    static void SetProgressFunc(ObjectProgressFunc progress) { m_pProgressFunc = progress; }
    static ObjectProgressFunc GetProgressFunc() { return m_pProgressFunc; }
    // A link is up again: the next drop is told to the user.
    static void ForgetToldDrop() { m_bDropTold = false; }
    static int NoOfMonitors() { return m_nStartedMonitors + m_nStartedStatusMonitors; }
    // The started status views: the newest object's own records when it holds more than the count.
    static int NoOfStatusMonitors();

    // The root table: its entries come first on every object.
    static COperationTable& OperTable();
    static void AddOperFunc(UINT nameID, UINT footerID, OperFunc fn, UINT enabledMask, UINT expectedMask,
                            BOOL hasItemType, int itemType, int popupType);
    static void AddPopupFunc(UINT nameID, UINT footerID, OperFunc fn, UINT enabledMask, int popupType);
    static void AddPopupHeader(UINT nameID, UINT footerID, int popupType);
    static void AddDoubleClickFunc(UINT footerID) { m_doubleClickFooterID = footerID; }
    static bool FindPopupHeader(UINT nameID) { return OperTable().FindPopupHeader(nameID); }
    static void DeleteAllOper() { OperTable().DeleteAllOper(); }

protected:
    // The enabling rule of one entry, with the expected flag the caller reads.
    bool EnabledBy(const OperStruct& entry, bool expected);
    // Whether an event (station) or second-link monitor of the object carries the parameter name.
    bool EventMonitorCarries(const CString& name) const;
    bool Quil_MonitorCarries(const CString& name) const;
    // Whether a station monitor of the name runs for the object's status views.
    bool StatusViewCarries(const CString& name) const;
    // Whether the station monitor of the name is still needed, the event record `except` aside.
    bool StationMonitorNeeded(const CString& name, const EventMonitorStruct* except) const;
    // Removes the status views of the handle and update callback (a start that did not complete).
    void DropStatusMonitor(void* handle, MonitorUpdateFunc update);
    // The instance the station monitors of the object are started under: a single object's -1 is 0.
    int MonitorInstance() const { return m_index == -1 ? 0 : m_index; }

    int m_monObjectKind;
    Velk_ObjectType m_velkObjectType;
    int m_index;
    bool m_bExpected;
    CString m_objectGroup;
    CApp* m_pApp;
    CString m_faultText;
    CQuil_App* m_pQuilApp;
    CArray<StatusParamStruct*> m_statusParams;
    CArray<StatusParamStruct*> m_statusParamDefs;
    // Second-link definitions cleared, for the next ones to reuse: the monitor-table pass clears and
    // adds them again after every change of the objects.
    CArray<StatusParamStruct*> m_spareStatusParamDefs;
    CArray<StatusMonitorStruct*> m_statusMonitors;
    CArray<Quil_MonitorStruct*> m_quilMonitors;
    CString m_name;
    CArray<EventMonitorStruct*> m_eventMonitors;
    bool m_bStoppingAll;
    bool m_bFaulty;

    static UINT m_doubleClickFooterID;
    static ObjectProgressFunc m_pProgressFunc;
    static CBaseObject* m_pLastObject;
    static int m_nStartedMonitors;
    static int m_nStartedStatusMonitors;
    static CMonitorCache* m_pShortMonCache;
    static CMonitorCache* m_pLongMonCache;

private:
    static bool m_bDropTold;
};

// The table of a class of its own: `Self` the class, `Base` its base class, `TableParent` the class
// whose lookups come first (the base, unless the class names another). An object's operations are the
// root's entries first, then each class's own down its chain.
template <class Self, class Base, class TableParent = Base> class TOperTable : public Base
{
public:
    using Base::Base;

    static COperationTable& OperTable()
    {
        static COperationTable table(Self::kClassName, &TableParent::OperTable());
        return table;
    }
    static void AddOperFunc(UINT nameID, UINT footerID, OperFunc fn, UINT enabledMask, UINT expectedMask,
                            int itemType, int popupType)
    {
        OperTable().Add({nameID, footerID, fn, enabledMask, expectedMask, itemType, popupType});
    }
    static void AddOperFunc(UINT nameID, UINT footerID, OperFunc fn, UINT enabledMask, UINT expectedMask,
                            BOOL hasItemType, int itemType, int popupType)
    {
        AddOperFunc(nameID, footerID, fn, enabledMask, expectedMask, hasItemType ? itemType : oitHidden,
                    popupType);
    }
    static void AddPopupFunc(UINT nameID, UINT footerID, OperFunc fn, UINT enabledMask, int popupType)
    {
        OperTable().Add({nameID, footerID, fn, enabledMask, 0, oitPopupEntry, popupType});
    }
    static void AddPopupHeader(UINT nameID, UINT footerID, int popupType)
    {
        OperTable().Add({nameID, footerID, nullptr, 255, 0, oitPopupHeader, popupType});
    }
    static void DeleteOperFunc(UINT nameID, UINT footerID, OperFunc fn)
    {
        OperTable().Delete(nameID, footerID, fn);
    }
    static bool FindPopupHeader(UINT nameID) { return OperTable().FindPopupHeader(nameID); }
    static void DeleteAllOper() { OperTable().DeleteAllOper(); }

    int GetNoOfOperations() override { return ParentCount() + OperTable().OwnCount(); }
    UINT GetOperationNameID(int i) override
    {
        return i < ParentCount() ? TableParent::GetOperationNameID(i) : OwnEntry(i).nameID;
    }
    OperFunc GetOperationID(int i) override
    {
        if (i < ParentCount())
            return TableParent::GetOperationID(i);
        const OperStruct& entry = OwnEntry(i);
        return this->IsOperationEnabled(i) ? entry.fn : nullptr;
    }
    UINT GetOperationFooterText(int i) override
    {
        return i < ParentCount() ? TableParent::GetOperationFooterText(i) : OwnEntry(i).footerID;
    }
    int GetItemType(int i) override
    {
        return i < ParentCount() ? TableParent::GetItemType(i) : OwnEntry(i).itemType;
    }
    int GetPopupType(int i) override
    {
        return i < ParentCount() ? TableParent::GetPopupType(i) : OwnEntry(i).popupType;
    }
    bool IsOperationEnabled(int i) override
    {
        if (i < ParentCount())
            return TableParent::IsOperationEnabled(i);
        return this->EnabledBy(OwnEntry(i), this->IsExpected());
    }
    void Operate(int i) override
    {
        if (i < ParentCount())
        {
            TableParent::Operate(i);
            return;
        }
        if (const OperFunc fn = OwnEntry(i).fn)
            fn(this);
    }

private:
    int ParentCount() { return TableParent::GetNoOfOperations(); }
    const OperStruct& OwnEntry(int i) { return OperTable().Own(i - ParentCount()); }
};
