// The TRX controller of one TRX (service object "TRXC"): it switches the measurement reports and the
// SSQIU reports of the TRX's timeslots over the second link, keeping each timeslot's state in its
// timeslot handler, and runs the TRX's paging-queue status monitor for any number of client windows.
#pragma once

#include "so.h"

class CSOTRXC_Obj : public TOperTable<CSOTRXC_Obj, CSO_Obj>
{
public:
    static constexpr const char* kClassName = "CSOTRXC_Obj";
    explicit CSOTRXC_Obj(BYTE trx);
    ~CSOTRXC_Obj() override;

    void GetInfo(CString& info) override;
    void GetMacroInfo(CMapStringToString& info) override;
    void StopAllMonitors(bool secondLink, bool linkMonitorsStopped, bool direct) override;
    void Quil_MonitorReport(void* handle, const CString& name, const CString& value) override;
    void Update() override;

    // ---- Timeslot reports (0 on, 1 off) ----
    // The states of timeslot 0, 1, ... up to the first one without a handler.
    void GetMeasReportStatus(CArray<int>& states);
    void GetSSQIU_Status(CArray<int>& states);
    // Switches one timeslot's reports; its state changes only when the station answered 0.
    ServiceResult SetMeasReports(FuncType funcType, BYTE timeslot, int on);
    ServiceResult SetSSQIU(FuncType funcType, BYTE timeslot, int on);
    // Switches the reports of every timeslot on; the timeslots are marked on when the station
    // answered 0.
    void TurnOnAllMeasReport();
    void TurnOnAllSSQIU();

    // ---- The paging-queue monitor ----
    // Starts the TRX's paging-queue monitors for the client (or lets it share the running ones, with
    // the current text at once): 2 when the availability check was cancelled, 25 when the station
    // offers none of the definitions, else the last start's result.
    ServiceResult StartPagingQueueMon(void* client, MonitorUpdateFunc update, MonitorStopFunc stop);
    // The client leaves; the monitors stop with the last one.
    void StopPagingQueueMonitor(void* client);
    // The definitions, filled by the monitor object table's pass.
    void AddStatusParam(CString monitorName, CString shortName, CString displayName, int kind,
                        FuncType funcType, int ruInstance);
    void ClearQuil_PQ_StatusParam();
    const CArray<StatusParamStruct*>& GetPQ_StatusParams() const { return m_pqStatusParams; }
    // The value of the first current parameter of the name (or short name); every client then gets
    // the new text.
    void UpdatePQ_StatusParam(const CString& name, const CString& value);
    // Builds the status text and hands it to client `index`, when there is one.
    void UpdatePQ_StatusMon(int index, const CString& fallback);
    static CString FormatPQ_MonitorResult(const CString& label, const CString& value);

private:
    void RemoveClient(void* client, MonitorUpdateFunc update);
    // Empties the current values and stops the monitors (unless the link stopped them already).
    void StopPQ_Monitors();

    BYTE m_linkStopped = 0;
    CArray<StatusParamStruct*> m_pqStatusParams;
    CArray<StatusParamStruct*> m_pqCurrentParams;
    CArray<StatusMonitorStruct*> m_pqClients;
    // The client whose start made the running monitors: they are stopped under its handle.
    void* m_pqMonitorHandle = nullptr;
};
