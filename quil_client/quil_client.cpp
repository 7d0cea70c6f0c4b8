// The exported client: unit prefixes, every command text, and the logic that spans several requests.
// A command built from a caller's text (a monitor name, a group, device data, a state) is refused
// when the text holds a NUL, CR or LF: a line end would make the server read a second command, a
// NUL would cut this one short.
#include "quil_client/quil_client.h"

#include "general/general.h"
#include "quil_client/internal/quil_com.h"
#include "quil_client/internal/quil_com_new.h"
#include "quil_client/internal/quil_com_old.h"
#include "quil_client/internal/quil_commands.h"

#include <dlfcn.h>

#include <atomic>
#include <string_view>

CQuil_Client g_Quil_Client;

// At the program's end the dialect goes while the thread that made it still has its message queue
// and clock, which its destructor pumps to join the old dialect's worker, and before the module state
// it uses goes with the other statics.
void DeleteDialectAtExit()
{
    delete g_Quil_Client.m_CQuil_Com;
    g_Quil_Client.m_CQuil_Com = nullptr;
}

namespace
{

std::atomic<DWORD> g_dialectThread{0};

void DeleteDialectAtThreadEnd()
{
    if (g_dialectThread == GetCurrentThreadId())
        DeleteDialectAtExit();
}

CQuil_Com* AdoptDialect(int dialect)
{
    velk::AtThreadEnd(DeleteDialectAtThreadEnd);
    g_dialectThread = GetCurrentThreadId();
    return CQuil_Com::Create(dialect);
}

// The unit prefix of each unit kind the link knows: short and long form, and whether its number follows.
struct UnitRow
{
    FuncType funcType;
    const char* shortForm;
    const char* longForm;
    bool numbered;
};
constexpr UnitRow kUnits[] = {
    {ftDX, quil::kMainUnitShort, quil::kMainUnitLong, false},
    {ftTRX, quil::kTransceiverShort, quil::kTransceiverLong, true},
    {ftECU, quil::kEnergyControlShort, quil::kEnergyControlLong, true},
    {ftRUS, quil::kRadioUnitShort, quil::kRadioUnitLong, true},
};

// The letters of the main unit's SFP ports 0 to 5.
constexpr const char* kSfpPortLetters[] = {"a", "b", "c", "d", "e", "f"};

// The names of the electronic-fuse settings, by Efuse_SettingType.
constexpr const char* kEfuseSettingNames[] = {"ColdStart", "LoadType", "RemoteControllable"};

// The maintenance button by terminal type and mode.
const char* MaintenanceButton(Velk_Type velkType, MaintenanceModeType mode)
{
    const bool shortTime = mode == mmtAlarmSuppressed;
    if (velkType == vtLocal)
        return shortTime ? quil::kButtonLocalShort : quil::kButtonLocalMedium;
    return shortTime ? quil::kButtonRemoteShort : quil::kButtonRemoteMedium;
}

// The constant without its trailing blank: the all-timeslot form of a report switch.
CString AllTimeslots(const char* constant)
{
    CString text(constant);
    return text.Left(text.GetLength() - 1);
}

CString WithNul(CString text)
{
    text += '\0';
    return text;
}

bool PlainText(const CString& text)
{
    return text.str().find_first_of(std::string_view("\0\r\n", 3)) == std::string::npos;
}

ServiceResult RefuseText()
{
    VELK_TRACE_MSG("A text with a NUL, CR or LF is not sent to the Quil link");
    return srIllegalValue;
}

bool LongAddressing()
{
    return CQuil_Com::AddressFunctions() != 1;
}

bool KeptFaultMonitor(const FaultMonitorStruct& entry)
{
    return entry.monitorName.Find("FAULT_STATUS") >= 0 || entry.monitorName.Find("OMS/AO/DP") >= 0 ||
           entry.monitorName == quil::kFaultStatusMonitor;
}

const CString& FaultMonitorName(const FaultMonitorStruct& entry)
{
    return entry.alternativeName.IsEmpty() ? entry.monitorName : entry.alternativeName;
}

// The text up to the next line feed; empty when there is none.
CString LineOf(const CString& text)
{
    const int lf = text.Find('\n');
    return lf >= 0 ? text.Left(lf) : CString();
}

// The text after its first line feed; the whole text when there is none.
CString AfterLine(const CString& text)
{
    const int lf = text.Find('\n');
    return lf >= 0 ? text.Mid(lf + 1) : text;
}

// Stands in for the library's entry point: the process attaches the library when it loads it.
struct ModuleAttach
{
    ModuleAttach()
    {
        Dl_info info{};
        void* base = dladdr(reinterpret_cast<void*>(&QuilClientMain), &info) != 0 ? info.dli_fbase : nullptr;
        QuilClientMain(static_cast<HINSTANCE>(base), DLL_PROCESS_ATTACH, nullptr);
    }
    ~ModuleAttach() { QuilClientMain(nullptr, DLL_PROCESS_DETACH, nullptr); }
};
const ModuleAttach g_moduleAttach;

} // namespace

CQuil_Client::~CQuil_Client()
{
    delete m_CQuil_Com;
    m_CQuil_Com = nullptr;
}

void ResetQuilClientModule()
{
    delete g_Quil_Client.m_CQuil_Com;
    g_Quil_Client.m_CQuil_Com = nullptr;
    quil::ResetNewDialect();
    quil::ResetOldDialect();
    quil::ResetSession();
}

// ---- Session ----

ServiceResult CQuil_Client::Init(QuilProgressFunction progress, QuilReleaseFunction release,
                                 QuilMonitorReportFunction monitorReport)
{
    VELK_TRACE_FUNCTION("CQuil_Client::Init()");
    if (!VELK_REQUIRE_TEXT(m_CQuil_Com == nullptr, "m_CQuil_Com == NULL"))
        VELK_ERROR_RETURN(srError);
    CQuil_Com::Init(progress, release, monitorReport, quil::ModuleInstance());
    if (VELK_FAILED())
        VELK_ERROR_RETURN(srError);
    // The session's raised error has ended with its frame; what it left undone has not.
    VELK_RETURN(CQuil_Com::m_hWnd == nullptr ? srError : srOK);
}

ServiceResult CQuil_Client::Connect(unsigned int linkParam1, int ignored, unsigned int linkParam2,
                                    int linkParam3, int baudRateRequest)
{
    VELK_TRACE_FUNCTION("CQuil_Client::Connect()");
    const velk::LinkSeam& seam = quil::GetLinkSeam();
    // A remote terminal reaches the station through the controller: the line's speed is not its own.
    if (seam.checkVelkType && seam.checkVelkType() == vtRemote)
    {
        linkParam3 = 0;
        baudRateRequest = 0;
    }
    // The live dialect stays while the link is up.
    if (!VELK_REQUIRE_TEXT(CQuil_Com::State() == dstDisconnected, "m_state == dstDisconnected"))
        VELK_ERROR_RETURN(srUndefined);
    delete m_CQuil_Com;
    m_CQuil_Com = nullptr;
    int dialect = 0;
    const ServiceResult result =
        CQuil_Com::Connect(linkParam1, 6000000, ignored, linkParam2, &dialect, linkParam3, baudRateRequest);
    if (result == srOK)
        m_CQuil_Com = AdoptDialect(dialect);
    VELK_RETURN(result);
}

ServiceResult CQuil_Client::Connect(RVELKIP_Connection* connection)
{
    VELK_TRACE_FUNCTION("CQuil_Client::Connect()");
    if (!VELK_REQUIRE_TEXT(CQuil_Com::State() == dstDisconnected, "m_state == dstDisconnected"))
        VELK_ERROR_RETURN(srUndefined);
    delete m_CQuil_Com;
    m_CQuil_Com = nullptr;
    int dialect = 0;
    const ServiceResult result = CQuil_Com::Connect(connection, &dialect);
    if (result == srOK)
        m_CQuil_Com = AdoptDialect(dialect);
    VELK_RETURN(result);
}

void CQuil_Client::Disconnect(int force)
{
    VELK_TRACE_FUNCTION("CQuil_Client::Disconnect()");
    if (m_CQuil_Com)
        CQuil_Com::Disconnect(force);
    VELK_RETURN();
}

void CQuil_Client::SetCommunicationMode(int tcpIp)
{
    CQuil_Com::SetCommunicationMode(tcpIp);
}

Quil_StateType CQuil_Client::GetQuil_State()
{
    return m_CQuil_Com ? m_CQuil_Com->GetQuil_State() : dstDisconnected;
}

void CQuil_Client::SetCancel(int cancel)
{
    CQuil_Com::SetCancel(cancel);
}

void CQuil_Client::NoMore()
{
    if (m_CQuil_Com)
        m_CQuil_Com->NoMore();
}

CString CQuil_Client::GetMainFunction(FuncType funcType, int instance)
{
    VELK_TRACE_FUNCTION("CQuil_Client::GetMainFunction()");
    if (!m_CQuil_Com)
        VELK_RETURN(CString());
    const bool shortForm = !LongAddressing();
    for (const UnitRow& row : kUnits)
    {
        if (row.funcType != funcType)
            continue;
        CString prefix = shortForm ? row.shortForm : row.longForm;
        if (row.numbered)
            prefix.AppendFormat("%d:", instance);
        VELK_RETURN(prefix);
    }
    // The command then goes out without a unit address.
    VELK_TRACE_MSG(BuildString("Default statement reached! ARU = %d", static_cast<int>(funcType)));
    VELK_RETURN(CString());
}

// ---- Monitors ----

ServiceResult CQuil_Client::StartMonitor(FuncType funcType, int instance, void* owner, void* handle,
                                         const CString& name, const bool& fast)
{
    VELK_TRACE_FUNCTION("CQuil_Client::StartMonitor()");
    if (!m_CQuil_Com)
        VELK_RETURN(srQuilLinkNotEstablished);
    if (!PlainText(name))
        VELK_RETURN(RefuseText());
    const CString prefix = GetMainFunction(funcType, instance);
    CString command = prefix + quil::kMonitorEnable + name;
    if (fast)
        command += quil::kFast;
    VELK_RETURN(m_CQuil_Com->AddMonitor(owner, handle, name, command, prefix));
}

ServiceResult CQuil_Client::StopMonitor(void* handle)
{
    VELK_TRACE_FUNCTION("CQuil_Client::StopMonitor()");
    if (m_CQuil_Com)
        m_CQuil_Com->RemoveMonitor(handle);
    VELK_RETURN(srOK);
}

ServiceResult CQuil_Client::StopAllMonitors()
{
    VELK_TRACE_FUNCTION("CQuil_Client::StopAllMonitors()");
    if (m_CQuil_Com)
        m_CQuil_Com->RemoveAllMonitors();
    VELK_RETURN(srOK);
}

ServiceResult CQuil_Client::GetMonitorValue(FuncType funcType, int instance, const CString& name,
                                            CString& value)
{
    VELK_TRACE_FUNCTION("CQuil_Client::GetMonitorValue()");
    if (!m_CQuil_Com)
        VELK_RETURN(srQuilLinkNotEstablished);
    if (!PlainText(name))
        VELK_RETURN(RefuseText());
    const CString prefix = GetMainFunction(funcType, instance);
    const CString command = WithNul(prefix + quil::kMonitorEnable + name + quil::kOnce);
    VELK_RETURN(m_CQuil_Com->GetMonitorValue(command, name, prefix, value));
}

// The server answers one directory per request: its first line names it, each further line is a
// monitor or, ending in "/", a subdirectory. A named group is walked breadth-first.
ServiceResult CQuil_Client::GetMonitorList(FuncType funcType, int instance, const CString& group,
                                           CArray<CString>& list)
{
    VELK_TRACE_FUNCTION("CQuil_Client::GetMonitorList()");
    ServiceResult result = srUndefined;
    if (!m_CQuil_Com)
        VELK_RETURN(srQuilLinkNotEstablished);
    if (!PlainText(group))
        VELK_RETURN(RefuseText());
    const CString prefix = GetMainFunction(funcType, instance);
    CString reply;
    result = m_CQuil_Com->GetMonitorList(WithNul(prefix + quil::kMonitorList + group), reply);
    if (VELK_FAILED())
        VELK_ERROR_RETURN(result);
    CArray<CString> pending;
    CString text;
    bool done = false;
    while (result == srOK && !done)
    {
        const CString header = LineOf(reply);
        reply = AfterLine(reply);
        CString line = LineOf(reply);
        while (reply.Find('\n') >= 0)
        {
            if (group.IsEmpty())
            {
                list.Add(line);
            }
            else if (line.Find('/') < 0)
            {
                if (!line.IsEmpty())
                    text = header + "/" + line;
                else if (!header.IsEmpty())
                    text = header;
                list.Add(text);
            }
            else
            {
                const CString directory = line.Left(line.GetLength() - 1);
                // A pending name already ends in the NUL or the blank that its request needs.
                text = header == "/" ? directory + " " : WithNul(header + "/" + directory);
                pending.Add(text);
            }
            reply = AfterLine(reply);
            line = LineOf(reply);
        }
        if (pending.IsEmpty())
        {
            if (!reply.IsEmpty() && reply.Find('/') < 0)
                list.Add(reply);
            done = true;
        }
        else
        {
            const CString command = prefix + quil::kMonitorList + pending[0];
            pending.RemoveAt(0);
            reply.Empty();
            result = m_CQuil_Com->GetMonitorList(command, reply);
            if (VELK_FAILED())
                VELK_ERROR_RETURN(result);
        }
    }
    VELK_RETURN(result);
}

ServiceResult CQuil_Client::GetFaultyRUs(FaultMonitorArray& entries, CArray<CString>& rejectedUnits)
{
    VELK_TRACE_FUNCTION("CQuil_Client::GetFaultyRUs()");
    if (!m_CQuil_Com)
        VELK_RETURN(srQuilLinkNotEstablished);
    for (const FaultMonitorStruct& entry : entries)
        if (KeptFaultMonitor(entry) && !PlainText(FaultMonitorName(entry)))
            VELK_RETURN(RefuseText());
    for (INT_PTR i = entries.GetSize() - 1; i >= 0; --i)
    {
        FaultMonitorStruct& entry = entries[i];
        if (!KeptFaultMonitor(entry))
        {
            entries.RemoveAt(i);
            continue;
        }
        entry.unit = GetMainFunction(entry.funcType, entry.instance);
        entry.command = WithNul(entry.unit + quil::kMonitorEnable + FaultMonitorName(entry) + quil::kOnce);
    }
    VELK_RETURN(m_CQuil_Com->GetFaultyRUs(entries, rejectedUnits));
}

// ---- Measurement and SSQIU reports ----

namespace
{

using ReportSwitch = ServiceResult (CQuil_Com::*)(const CString&);

// One command per timeslot, in order, until one fails; an empty list sends nothing.
ServiceResult PerTimeslot(CQuil_Com* dialect, const CString& prefix, const char* constant,
                          CByteArray& timeslots, ReportSwitch operation)
{
    VELK_TRACE_FUNCTION("PerTimeslot()");
    ServiceResult result = srOK;
    for (INT_PTR i = 0; i < timeslots.GetSize() && result == srOK; ++i)
    {
        CString command = prefix + constant;
        command.AppendFormat("%d", static_cast<int>(timeslots[i]));
        result = (dialect->*operation)(WithNul(command));
        if (VELK_FAILED())
            VELK_ERROR_RETURN(result);
    }
    VELK_RETURN(result);
}

} // namespace

ServiceResult CQuil_Client::SetMeasurementReports(FuncType funcType, int instance, BYTE timeslot, int on)
{
    VELK_TRACE_FUNCTION("CQuil_Client::SetMeasurementReports()");
    if (!m_CQuil_Com)
        VELK_RETURN(srQuilLinkNotEstablished);
    CByteArray one;
    one.Add(timeslot);
    VELK_RETURN(
        PerTimeslot(m_CQuil_Com, GetMainFunction(funcType, instance), on ? quil::kReportOn : quil::kReportOff,
                    one, on ? &CQuil_Com::EnableMeasurementReports : &CQuil_Com::DisableMeasurementReports));
}

ServiceResult CQuil_Client::EnableMeasurementReports(FuncType funcType, int instance, CByteArray& timeslots)
{
    VELK_TRACE_FUNCTION("CQuil_Client::EnableMeasurementReports()");
    if (!m_CQuil_Com)
        VELK_RETURN(srQuilLinkNotEstablished);
    VELK_RETURN(PerTimeslot(m_CQuil_Com, GetMainFunction(funcType, instance), quil::kReportOn, timeslots,
                            &CQuil_Com::EnableMeasurementReports));
}

ServiceResult CQuil_Client::DisableMeasurementReports(FuncType funcType, int instance, CByteArray& timeslots)
{
    VELK_TRACE_FUNCTION("CQuil_Client::DisableMeasurementReports()");
    if (!m_CQuil_Com)
        VELK_RETURN(srQuilLinkNotEstablished);
    VELK_RETURN(PerTimeslot(m_CQuil_Com, GetMainFunction(funcType, instance), quil::kReportOff, timeslots,
                            &CQuil_Com::DisableMeasurementReports));
}

ServiceResult CQuil_Client::EnableAllMeasurementReports(FuncType funcType, int instance)
{
    VELK_TRACE_FUNCTION("CQuil_Client::EnableAllMeasurementReports()");
    if (!m_CQuil_Com)
        VELK_RETURN(srQuilLinkNotEstablished);
    VELK_RETURN(m_CQuil_Com->EnableMeasurementReports(GetMainFunction(funcType, instance) +
                                                      AllTimeslots(quil::kReportOn)));
}

ServiceResult CQuil_Client::DisableAllMeasurementReports(FuncType funcType, int instance)
{
    VELK_TRACE_FUNCTION("CQuil_Client::DisableAllMeasurementReports()");
    if (!m_CQuil_Com)
        VELK_RETURN(srQuilLinkNotEstablished);
    VELK_RETURN(m_CQuil_Com->DisableMeasurementReports(GetMainFunction(funcType, instance) +
                                                       AllTimeslots(quil::kReportOff)));
}

ServiceResult CQuil_Client::SetSSQIU(FuncType funcType, int instance, BYTE timeslot, int on)
{
    VELK_TRACE_FUNCTION("CQuil_Client::SetSSQIU()");
    if (!m_CQuil_Com)
        VELK_RETURN(srQuilLinkNotEstablished);
    CByteArray one;
    one.Add(timeslot);
    VELK_RETURN(PerTimeslot(m_CQuil_Com, GetMainFunction(funcType, instance),
                            on ? quil::kSsqiuOn : quil::kSsqiuOff, one,
                            on ? &CQuil_Com::EnableSSQIU : &CQuil_Com::DisableSSQIU));
}

ServiceResult CQuil_Client::EnableSSQIU(FuncType funcType, int instance, CByteArray& timeslots)
{
    VELK_TRACE_FUNCTION("CQuil_Client::EnableSSQIU()");
    if (!m_CQuil_Com)
        VELK_RETURN(srQuilLinkNotEstablished);
    VELK_RETURN(PerTimeslot(m_CQuil_Com, GetMainFunction(funcType, instance), quil::kSsqiuOn, timeslots,
                            &CQuil_Com::EnableSSQIU));
}

ServiceResult CQuil_Client::DisableSSQIU(FuncType funcType, int instance, CByteArray& timeslots)
{
    VELK_TRACE_FUNCTION("CQuil_Client::DisableSSQIU()");
    if (!m_CQuil_Com)
        VELK_RETURN(srQuilLinkNotEstablished);
    VELK_RETURN(PerTimeslot(m_CQuil_Com, GetMainFunction(funcType, instance), quil::kSsqiuOff, timeslots,
                            &CQuil_Com::DisableSSQIU));
}

ServiceResult CQuil_Client::EnableAllSSQIU(FuncType funcType, int instance)
{
    VELK_TRACE_FUNCTION("CQuil_Client::EnableAllSSQIU()");
    if (!m_CQuil_Com)
        VELK_RETURN(srQuilLinkNotEstablished);
    VELK_RETURN(m_CQuil_Com->EnableSSQIU(GetMainFunction(funcType, instance) + AllTimeslots(quil::kSsqiuOn)));
}

ServiceResult CQuil_Client::DisableAllSSQIU(FuncType funcType, int instance)
{
    VELK_TRACE_FUNCTION("CQuil_Client::DisableAllSSQIU()");
    if (!m_CQuil_Com)
        VELK_RETURN(srQuilLinkNotEstablished);
    VELK_RETURN(
        m_CQuil_Com->DisableSSQIU(GetMainFunction(funcType, instance) + AllTimeslots(quil::kSsqiuOff)));
}

// ---- Reset and buttons ----

ServiceResult CQuil_Client::Reset(FuncType funcType, int instance)
{
    VELK_TRACE_FUNCTION("CQuil_Client::Reset()");
    if (!m_CQuil_Com)
        VELK_RETURN(srQuilLinkNotEstablished);
    VELK_RETURN(m_CQuil_Com->Reset(WithNul(GetMainFunction(funcType, instance) + GetStartCause(funcType))));
}

CString CQuil_Client::GetStartCause(FuncType funcType)
{
    return funcType == ftRUS ? quil::kHardwareResetRadio : quil::kHardwareReset;
}

ServiceResult CQuil_Client::SetLocalRemoteMode(FuncType funcType, int instance)
{
    VELK_TRACE_FUNCTION("CQuil_Client::SetLocalRemoteMode()");
    if (!m_CQuil_Com)
        VELK_RETURN(srQuilLinkNotEstablished);
    VELK_RETURN(
        m_CQuil_Com->SetLocalRemoteMode(WithNul(GetMainFunction(funcType, instance) + quil::kButtonLocal)));
}

ServiceResult CQuil_Client::SetMaintenanceMode(Velk_Type velkType, MaintenanceModeType mode,
                                               FuncType funcType, int instance)
{
    VELK_TRACE_FUNCTION("CQuil_Client::SetMaintenanceMode()");
    if (!m_CQuil_Com)
        VELK_RETURN(srQuilLinkNotEstablished);
    VELK_RETURN(m_CQuil_Com->SetLocalRemoteMode(
        WithNul(GetMainFunction(funcType, instance) + MaintenanceButton(velkType, mode))));
}

// ---- Logs ----

ServiceResult CQuil_Client::ReadKolm_Log(FuncType funcType, int instance, CString& log,
                                         QuilProgressFunction progress, LogAreaType area, bool extraCommand)
{
    VELK_TRACE_FUNCTION("CQuil_Client::ReadKolm_Log()");
    if (!m_CQuil_Com)
        VELK_RETURN(srQuilLinkNotEstablished);
    const CString prefix = GetMainFunction(funcType, instance);
    if (funcType == ftRUS)
        VELK_RETURN(m_CQuil_Com->ReadRE_Log(WithNul(prefix + quil::kRadioLogRead), log, progress));
    const bool detailed = area != latGeneral;
    const CString extra = extraCommand ? prefix + quil::kRpa : CString();
    ServiceResult result = m_CQuil_Com->ReadCompressedKolm_Log(
        WithNul(prefix + (detailed ? quil::kLogReadDetailedCompress : quil::kLogReadCompress)), extra, log,
        progress);
    if (VELK_FAILED())
        VELK_ERROR_RETURN(result);
    // A server that cannot send the compressed log sends the plain one.
    if (result == srError)
        result = m_CQuil_Com->ReadKolm_Log(
            WithNul(prefix + (detailed ? quil::kLogReadDetailedFile : quil::kLogReadFile)), log, progress);
    VELK_RETURN(result);
}

ServiceResult CQuil_Client::ReadPostMortemLog(FuncType funcType, int instance, CString& log,
                                              QuilProgressFunction progress)
{
    VELK_TRACE_FUNCTION("CQuil_Client::ReadPostMortemLog()");
    if (!m_CQuil_Com || funcType != ftRUS)
        VELK_RETURN(srQuilLinkNotEstablished);
    VELK_RETURN(m_CQuil_Com->ReadPostMortemLog(
        WithNul(GetMainFunction(funcType, instance) + quil::kPostMortem), log, progress));
}

ServiceResult CQuil_Client::ReadListLoadModuleContainersLog(FuncType funcType, int instance, CString& log,
                                                            QuilProgressFunction progress)
{
    VELK_TRACE_FUNCTION("CQuil_Client::ReadListLoadModuleContainersLog()");
    if (!m_CQuil_Com || funcType != ftRUS)
        VELK_RETURN(srQuilLinkNotEstablished);
    VELK_RETURN(m_CQuil_Com->ReadListLoadModuleContainersLog(
        WithNul(GetMainFunction(funcType, instance) + quil::kLoadModuleList), log, progress));
}

ServiceResult CQuil_Client::ReadREAdditionalLog(FuncType funcType, int instance, CString& log,
                                                QuilProgressFunction progress)
{
    VELK_TRACE_FUNCTION("CQuil_Client::ReadREAdditionalLog()");
    ServiceResult result = srQuilLinkNotEstablished;
    if (!m_CQuil_Com || funcType != ftRUS)
        VELK_RETURN(result);
    const CString prefix = GetMainFunction(funcType, instance);
    // Each log stands on its own: one that fails does not keep the others back.
    for (const char* command : quil::kRadioAdditionalLogs)
    {
        CString part;
        result = m_CQuil_Com->ReadREAdditionalLog(prefix + command, part, progress);
        if (VELK_FAILED())
            VELK_ERROR_RETURN(result);
        if (result == srOK)
            log += "\n\n" + part;
    }
    VELK_RETURN(result);
}

ServiceResult CQuil_Client::GetKolm_LogAreas(FuncType funcType, int instance, int& areas,
                                             QuilProgressFunction progress)
{
    VELK_TRACE_FUNCTION("CQuil_Client::GetKolm_LogAreas()");
    areas = 0;
    if (!m_CQuil_Com)
        VELK_RETURN(srQuilLinkNotEstablished);
    CString text;
    const ServiceResult result =
        m_CQuil_Com->GetLogDir(WithNul(GetMainFunction(funcType, instance) + quil::kLogDir), text, progress);
    if (VELK_FAILED())
        VELK_ERROR_RETURN(result);
    if (result == srOK)
        areas = 1 | (text.Find("detailed") >= 0 ? 2 : 0);
    VELK_RETURN(result);
}

ServiceResult CQuil_Client::ReadKeyAttribute(int first, int last, unsigned char* buffer, int size)
{
    VELK_TRACE_FUNCTION("CQuil_Client::ReadKeyAttribute()");
    if (LongAddressing())
        VELK_RETURN(srNotImplemented);
    if (!m_CQuil_Com)
        VELK_RETURN(srQuilLinkNotEstablished);
    CString command = CString(quil::kMainUnitShort) + quil::kKeyAttributeRead;
    command.AppendFormat(quil::kKeyAttributeRange, first, last);
    VELK_RETURN(m_CQuil_Com->ReadDXL(command, buffer, size));
}

// ---- Antenna line devices ----

namespace
{

// "DX:" followed by the command, "." and the device number.
CString DeviceCommand(const char* command, int device)
{
    CString text;
    text.Format("%s%s.%d", quil::kMainUnitShort, command, device);
    return text;
}

} // namespace

ServiceResult CQuil_Client::GetConnectedALDs(Kolm_ALD_DependencyWay& devices, CString& errorText)
{
    VELK_TRACE_FUNCTION("CQuil_Client::GetConnectedALDs()");
    if (LongAddressing())
        VELK_RETURN(srNotImplemented);
    if (!m_CQuil_Com)
        VELK_RETURN(srQuilLinkNotEstablished);
    VELK_RETURN(m_CQuil_Com->GetConnectedALDs(CString(quil::kMainUnitShort) + quil::kAldPrintSystem, devices,
                                              errorText));
}

ServiceResult CQuil_Client::GetAISGDevInfo(ALD_DevInfo& info, int device, CString& errorText)
{
    VELK_TRACE_FUNCTION("CQuil_Client::GetAISGDevInfo()");
    if (!m_CQuil_Com)
        VELK_RETURN(srQuilLinkNotEstablished);
    VELK_RETURN(
        m_CQuil_Com->GetAISGDevInfo(DeviceCommand(quil::kAldGetInformation, device), info, errorText));
}

ServiceResult CQuil_Client::GetAISGDevData(ALD_DevData& data, int device, CString& errorText)
{
    VELK_TRACE_FUNCTION("CQuil_Client::GetAISGDevData()");
    if (!m_CQuil_Com)
        VELK_RETURN(srQuilLinkNotEstablished);
    VELK_RETURN(m_CQuil_Com->GetAISGDevData(DeviceCommand(quil::kAldGetDeviceData, device), data, errorText));
}

ServiceResult CQuil_Client::SetAISGDevData(CString& data, int device, CString& errorText)
{
    VELK_TRACE_FUNCTION("CQuil_Client::SetAISGDevData()");
    if (!m_CQuil_Com)
        VELK_RETURN(srQuilLinkNotEstablished);
    if (!PlainText(data))
        VELK_RETURN(RefuseText());
    VELK_RETURN(
        m_CQuil_Com->SetAISGDevData(DeviceCommand(quil::kAldSetDeviceData, device) + " " + data, errorText));
}

ServiceResult CQuil_Client::ALD_Calibrate(BYTE device, CString& errorText)
{
    VELK_TRACE_FUNCTION("CQuil_Client::ALD_Calibrate()");
    if (!m_CQuil_Com)
        VELK_RETURN(srQuilLinkNotEstablished);
    VELK_RETURN(m_CQuil_Com->ALD_Calibrate(DeviceCommand(quil::kAldCalibrate, device), errorText));
}

ServiceResult CQuil_Client::SetTilt(BYTE device, int tilt, CString& errorText)
{
    VELK_TRACE_FUNCTION("CQuil_Client::SetTilt()");
    if (!m_CQuil_Com)
        VELK_RETURN(srQuilLinkNotEstablished);
    CString command = DeviceCommand(quil::kAldSetTilt, device);
    command.AppendFormat(" %d", tilt);
    VELK_RETURN(m_CQuil_Com->SetTilt(command, errorText));
}

ServiceResult CQuil_Client::GetTilt(BYTE device, int& tilt, CString& errorText)
{
    VELK_TRACE_FUNCTION("CQuil_Client::GetTilt()");
    if (!m_CQuil_Com)
        VELK_RETURN(srQuilLinkNotEstablished);
    VELK_RETURN(m_CQuil_Com->GetTilt(DeviceCommand(quil::kAldGetTilt, device), tilt, errorText));
}

ServiceResult CQuil_Client::AisgResetSoftware(int device, CString& errorText)
{
    VELK_TRACE_FUNCTION("CQuil_Client::AisgResetSoftware()");
    if (!m_CQuil_Com)
        VELK_RETURN(srQuilLinkNotEstablished);
    VELK_RETURN(m_CQuil_Com->AisgResetSoftware(DeviceCommand(quil::kAldResetDevice, device), errorText));
}

ServiceResult CQuil_Client::AisgSelfTest(int device, CString& errorText)
{
    VELK_TRACE_FUNCTION("CQuil_Client::AisgSelfTest()");
    if (!m_CQuil_Com)
        VELK_RETURN(srQuilLinkNotEstablished);
    VELK_RETURN(m_CQuil_Com->AisgSelfTest(DeviceCommand(quil::kAldSelfTest, device), errorText));
}

ServiceResult CQuil_Client::ClearActiveAlarms(int device, CString& errorText)
{
    VELK_TRACE_FUNCTION("CQuil_Client::ClearActiveAlarms()");
    if (LongAddressing())
        VELK_RETURN(srUndefined);
    if (!m_CQuil_Com)
        VELK_RETURN(srQuilLinkNotEstablished);
    VELK_RETURN(
        m_CQuil_Com->ClearActiveAlarms(DeviceCommand(quil::kAldClearActiveAlarms, device), errorText));
}

ServiceResult CQuil_Client::GetAlarmStatus(CString& status, int device, CString& errorText)
{
    VELK_TRACE_FUNCTION("CQuil_Client::GetAlarmStatus()");
    if (LongAddressing())
        VELK_RETURN(srUndefined);
    if (!m_CQuil_Com)
        VELK_RETURN(srQuilLinkNotEstablished);
    VELK_RETURN(
        m_CQuil_Com->GetAlarmStatus(DeviceCommand(quil::kAldGetAlarmStatus, device), status, errorText));
}

ServiceResult CQuil_Client::GetSfpInfo(FuncId unit, BYTE port, CString& information, CString& errorText)
{
    VELK_TRACE_FUNCTION("CQuil_Client::GetSfpInfo()");
    if (!m_CQuil_Com)
        VELK_RETURN(srQuilLinkNotEstablished);
    CString command;
    if (unit.funcType == ftDX)
    {
        // The main unit has six ports, a to f.
        if (port >= std::size(kSfpPortLetters))
            VELK_RETURN(srIllegalValue);
        command.Format("%s%s %s", quil::kMainUnitShort, quil::kSfpMainUnit, kSfpPortLetters[port]);
    }
    else if (unit.funcType == ftRUS)
    {
        command.Format("%s%d:%s %d", quil::kRadioUnitShort, static_cast<int>(unit.instance),
                       quil::kSfpRadioUnit, static_cast<int>(port));
    }
    VELK_RETURN(m_CQuil_Com->GetSfpInfo(command, information, errorText));
}

// ---- Electronic fuses and support units ----

ServiceResult CQuil_Client::GetEfuse(const CArray<int>& fuses, CString& fuseText, CString& errorText)
{
    VELK_TRACE_FUNCTION("CQuil_Client::GetEfuse()");
    if (!m_CQuil_Com)
        VELK_RETURN(srQuilLinkNotEstablished);
    CString command;
    command.Format("%s%s ", quil::kEnergyControlZero, quil::kGetEfuse);
    for (int fuse : fuses)
        command.AppendFormat("%d ", fuse);
    VELK_RETURN(m_CQuil_Com->GetEfuse(command, fuseText, errorText));
}

ServiceResult CQuil_Client::SetEfuseSettings(int fuse, Efuse_SettingType setting, int value,
                                             CString& errorText)
{
    VELK_TRACE_FUNCTION("CQuil_Client::SetEfuseSettings()");
    if (!m_CQuil_Com)
        VELK_RETURN(srQuilLinkNotEstablished);
    const char* name = setting >= 0 && setting < static_cast<int>(std::size(kEfuseSettingNames))
                           ? kEfuseSettingNames[setting]
                           : "";
    CString command;
    command.Format("%s%s %d %s %d", quil::kEnergyControlZero, quil::kSetEfuseSettings, fuse, name, value);
    VELK_RETURN(m_CQuil_Com->SetEfuseSettings(command, errorText));
}

ServiceResult CQuil_Client::GetEfuseSettings(int fuse, EfuseStatus_data& settings, CString& errorText)
{
    VELK_TRACE_FUNCTION("CQuil_Client::GetEfuseSettings()");
    if (!m_CQuil_Com)
        VELK_RETURN(srQuilLinkNotEstablished);
    CString command;
    command.Format("%s%s %d", quil::kEnergyControlZero, quil::kGetEfuseSettings, fuse);
    VELK_RETURN(m_CQuil_Com->GetEfuseSettings(command, settings, errorText));
}

ServiceResult CQuil_Client::SetSUAdminState(int supportUnit, CString& state, CString& errorText)
{
    VELK_TRACE_FUNCTION("CQuil_Client::SetSUAdminState()");
    if (!m_CQuil_Com)
        VELK_RETURN(srQuilLinkNotEstablished);
    if (!PlainText(state))
        VELK_RETURN(RefuseText());
    CString command;
    command.Format("%s%s %d %s", quil::kEnergyControlZero, quil::kSetSUAdminState, supportUnit,
                   state.GetString());
    VELK_RETURN(m_CQuil_Com->SetSUAdminState(command, errorText));
}

ServiceResult CQuil_Client::GetSUAdminState(int supportUnit, CString& state, CString& errorText)
{
    VELK_TRACE_FUNCTION("CQuil_Client::GetSUAdminState()");
    if (!m_CQuil_Com)
        VELK_RETURN(srQuilLinkNotEstablished);
    CString command;
    command.Format("%s%s %d", quil::kEnergyControlZero, quil::kGetSUAdminState, supportUnit);
    VELK_RETURN(m_CQuil_Com->GetSUAdminState(command, state, errorText));
}

// ---- The wizard session ----

bool CQuil_Client::StartQuilWizardSession(QuilWizardFunction text, QuilReleaseFunction end)
{
    VELK_TRACE_FUNCTION("CQuil_Client::StartQuilWizardSession()");
    if (!m_CQuil_Com)
        VELK_RETURN(false);
    VELK_RETURN(CQuil_Com::start_Quil_wizardSession(text, end));
}

void CQuil_Client::EndQuilWizardSession()
{
    VELK_TRACE_FUNCTION("CQuil_Client::EndQuilWizardSession()");
    if (m_CQuil_Com)
        m_CQuil_Com->EndQuilWizardSession();
    VELK_RETURN();
}

ServiceResult CQuil_Client::SendMsg(const CString& command, long timeoutMs)
{
    VELK_TRACE_FUNCTION("CQuil_Client::SendMsg()");
    if (!m_CQuil_Com)
        VELK_RETURN(srQuilLinkNotEstablished);
    VELK_RETURN(m_CQuil_Com->SendMsg(command, timeoutMs));
}
