// The application facade: CApp, the one gateway of the object model to the station library. It binds
// kolm and pomu at start-up (through CKolm_App and CPomu_App) and releases them when it goes, makes
// the station monitor manager and the monitor-report text table, carries the link services, and
// turns the libraries' results into ServiceResult. The members of later groups keep the call pattern
// of app_call.h.
#pragma once

#include "facade_callbacks.h"

#include "kolm/kolm.h"
#include "pomu/pomu.h"

class CKolm_App;
class CPomu_App;
class CTableOfMonitorRptInTxt;
class IMonitorManager;

// The conversions open no frame, so that what they raise is still pending at their caller's next test.

// The station library's results, as the object model sees them; a value the station library does not
// give becomes srError with a trace message.
ServiceResult ConvertServiceResult(OMS_kolm_result_type result);
// The configuration database's results; any other value is srError.
ServiceResult ConvRC_Result(ReturnCode_e result);
// The revisions the station library knows; 146 to 154 and everything above 201 are unknown (201).
StructRev ConvertStructRev(OMS_kolm_struct_rev_type revision);
// The managed-object class and the fault-map kind of a station report; any other value raises and
// gives 0.
MO_Type ConvertMO_Type(OMS_kolm_mo_class_type moClass);
FaultMapType ConvertFaultMap(OMS_kolm_fault_class_type faultMap);

class CApp
{
public:
    // Made once, by the object manager, with its report functions. A second call reports
    // "m_pMySelf == NULL" and answers the instance there is.
    static CApp* Create(ProgressRptFunc progress, DisconnectedRptFunc disconnected,
                        MonitorValueRptFunc monitorValueReport, FaultMapRptFunc faultMapReport);
    static CApp* GetAppObj() { return m_pMySelf; }
    // Deletes the monitor manager, then ends kolm and pomu, then the text table.
    ~CApp();
    CApp(const CApp&) = delete;
    CApp& operator=(const CApp&) = delete;

    // ---- The link ----
    // Serial or PCM; the password reaches kolm only.
    ServiceResult ConnectKolm(unsigned int linkParam1, unsigned int linkParam2, int linkParam3,
                              int linkParam4, CString password);
    // TCP/IP; `outcome` is what the connect to the controller answered.
    ServiceResult ConnectKolm(RVELKIP_Connection* connection, ConnectResultType& outcome,
                              int installInProgress);
    // Releases the link; a nonzero flag makes kolm forget the station password of the last connect.
    ServiceResult DisconnectKolm(int forgetPassword);
    ServiceResult WaitDisconnectKolm();
    ServiceResult DisconnectBattery();
    // Nonzero: TCP/IP for the next connect.
    void SetCommunicationMode(int mode);
    void SetCancelStatus(int cancel);
    int GetSocketError();
    // 0 undefined, 1 initialised, 2 local IDB, 3 connected without IDB, 4 connected with a local IDB,
    // 5 connected.
    int GetVelk_State();
    // The unit in the IDB in memory (empty file name) or in the named IDB file.
    bool IsPrepared(FuncType funcType, BYTE instance, const CString& fileName);

    // ---- Conversions ----
    // 0 to 255 as a byte; any other value raises and gives 0, with which the caller goes on.
    static BYTE IntToBYTE(int value);
    static BYTE UIntToBYTE(unsigned int value);
    // One decimal integer ("%d") from the text; without one it raises "res == 1" and `value` keeps what
    // it held.
    static void StringToInt(const CString& text, int& value);
    // "RX0001" as the four bytes of a station parameter identifier: the two letters, then the digits
    // packed two to a byte. A non-digit raises and leaves the bytes not yet written as they were.
    static void GetParameterID(const CString& text, BYTE id[4]);

    // ---- Element records passed straight through ----
    ServiceResult GetAntennaSystemType17_0(AntennaSystemType17_0Data& data);
    ServiceResult SetAntennaSystemType17_0(const AntennaSystemType17_0Data& data);
    ServiceResult Get4WRD(TRX_4WRD& flags);
    ServiceResult Set4WRD(const TRX_4WRD& flags);
    ServiceResult GetRX_AntennaWayMappings(RX_AntennaWayMappings& mappings);
    ServiceResult SetRX_AntennaWayMappings(RX_AntennaWayMappings& mappings);
    bool GetCompareDB_Result(DB_Compare_t selector);

private:
    CApp(ProgressRptFunc progress, DisconnectedRptFunc disconnected, MonitorValueRptFunc monitorValueReport,
         FaultMapRptFunc faultMapReport);

    // Owned. One whose creation failed stays null, and so do those after it: a member that needs
    // one checks it first and answers srError.
    IMonitorManager* m_pMonitorManager = nullptr;
    CKolm_App* m_pKolmApp = nullptr;
    CPomu_App* m_pPomuApp = nullptr;
    CTableOfMonitorRptInTxt* m_pMonitorRptTxt = nullptr;

    static CApp* m_pMySelf;
};
