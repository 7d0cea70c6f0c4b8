// The terminal object: both connects of both links, the parameters of the last connect as a status
// text, the station password and the terminal menu.
#include "station_objects.h"

#include "velk/objects/object_call.h"

#include "common/common.h"
#include "outside/configure/configure.h"

namespace
{

constexpr ServiceResult kRefused = srError;
const char kSerialKey[] = "SOFTWARE\\Halvex AB\\Ylda\\Communication\\Serial";

} // namespace

void WipeSecret(CString& secret)
{
    const int length = secret.GetLength();
    if (length > 0)
    {
        volatile char* p = secret.GetBuffer(length);
        for (int i = 0; i < length; ++i)
            p[i] = 0;
        secret.ReleaseBuffer(0);
    }
    secret.Empty();
}

void WipeSecrets(RVELKIP_Connection& connection)
{
    WipeSecret(connection.bscPassword);
    WipeSecret(connection.drelPassword);
}

CVelk_Obj::CVelk_Obj() : TOperTable("Velk", -1, -1, votNone)
{
    m_pObjectManager = CObjectManager::Get();
    AddStatusParam("Velk_State", "", "Velk State", 0, ftDX, -1);
    AddStatusParam("Connect_Params", "", "Connect parameters", 0, ftDX, -1);
    for (INT_PTR i = 0; i < m_statusParamDefs.GetSize(); ++i)
        m_statusParamDefs[i]->value = "Unknown";
}

CVelk_Obj::~CVelk_Obj()
{
    WipeSecret(m_kolmPassword);
    WipeSecrets(m_connection);
    m_pObjectManager = nullptr;
}

void CVelk_Obj::SetKolm_Password(const CString& password)
{
    WipeSecret(m_kolmPassword);
    m_kolmPassword = password;
}

CVelk_Obj::PasswordAskFunc CVelk_Obj::m_pPasswordAskFunc = nullptr;

int CVelk_Obj::GetKolm_PasswordFromUser(CString& password, const CString& message)
{
    // The frame holds neither argument: the message may name the user, the password is a secret.
    VELK_TRACE_FUNCTION("CVelk_Obj::GetKolm_PasswordFromUser()");
    if (!VELK_CHECK(m_pPasswordAskFunc != NULL))
        VELK_ERROR_RETURN(2);
    VELK_RETURN(m_pPasswordAskFunc(password, message) == 0 ? 0 : 2);
}

ServiceResult CVelk_Obj::Connect(unsigned int tei, BOOL secondLink, int unused, unsigned int timeslot,
                                 int increasedSpeed, int quilFlag, int kolmFlag)
{
    // The station password goes to the station library alone: the frame holds no argument.
    VELK_TRACE_FUNCTION("CVelk_Obj::Connect()");
    (void)unused;
    if (!VELK_CHECK(m_pApp != NULL && m_pQuilApp != NULL && m_pObjectManager != NULL))
        VELK_ERROR_RETURN(kRefused);
    ServiceResult result = kRefused;
    const bool ready = MayConnect(secondLink != FALSE);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(kRefused);
    if (ready && secondLink)
        result = m_pQuilApp->ConnectKolm(tei, 0, timeslot, increasedSpeed, quilFlag);
    else if (ready)
        result = m_pApp->ConnectKolm(tei, timeslot, increasedSpeed, kolmFlag, m_kolmPassword);
    m_tei = int(tei);
    m_timeslot = int(timeslot);
    m_increasedSpeed = increasedSpeed;
    const DWORD port = GetRegDword(kSerialKey, "COM Port", 0, 0);
    m_comPort = port != 0 ? CString(BuildString("COM%u", unsigned(port))) : CString("Scanning COM1 & COM2");
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    VELK_RETURN(result);
}

ServiceResult CVelk_Obj::Connect(BOOL secondLink, RVELKIP_Connection* connection, ConnectResultType* outcome,
                                 int unused, int installInProgress)
{
    // The record's passwords reach the links alone: the frame holds no argument.
    VELK_TRACE_FUNCTION("CVelk_Obj::Connect()");
    (void)unused;
    if (!VELK_CHECK(m_pApp != NULL && m_pQuilApp != NULL && m_pObjectManager != NULL))
        VELK_ERROR_RETURN(kRefused);
    if (!secondLink && !VELK_CHECK(connection != NULL && outcome != NULL))
        VELK_ERROR_RETURN(kRefused);
    ServiceResult result = kRefused;
    const bool ready = MayConnect(secondLink != FALSE);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(kRefused);
    if (ready && secondLink)
        result = m_pQuilApp->ConnectKolm(connection);
    else if (ready)
        result = m_pApp->ConnectKolm(connection, *outcome, installInProgress);
    if (connection != NULL)
    {
        WipeSecrets(m_connection);
        m_connection = *connection;
    }
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    VELK_RETURN(result);
}

bool CVelk_Obj::MayConnect(bool secondLink)
{
    VELK_TRACE_FUNCTION("CVelk_Obj::MayConnect()");
    bool ready = false;
    if (secondLink)
    {
        const Quil_StateType quilState = m_pQuilApp->GetQuil_State();
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(false);
        ready = quilState == dstDisconnected;
    }
    else
    {
        const bool connected = IsConnected();
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(false);
        ready = !connected;
    }
    if (ready)
        m_pObjectManager->StopAllMonitors(secondLink ? 1 : 0);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    VELK_RETURN(ready);
}

bool CVelk_Obj::IsConnected()
{
    return IsConnected(false);
}

bool CVelk_Obj::IsConnected(bool secondLink)
{
    VELK_TRACE_FUNCTION("CVelk_Obj::IsConnected()");
    if (secondLink)
    {
        if (!VELK_CHECK(m_pQuilApp != NULL))
            VELK_ERROR_RETURN(false);
        const Quil_StateType quilState = m_pQuilApp->GetQuil_State();
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(false);
        VELK_RETURN(quilState == dstConnected);
    }
    VELK_RETURN(TerminalStateIs(3, 4, 5));
}

bool CVelk_Obj::HasIDB()
{
    return TerminalStateIs(2, 4, 5);
}

bool CVelk_Obj::TerminalStateIs(int a, int b, int c)
{
    VELK_TRACE_FUNCTION("CVelk_Obj::TerminalStateIs()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    const int state = m_pApp->GetVelk_State();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    VELK_RETURN(state == a || state == b || state == c);
}

int CVelk_Obj::GetSocketError()
{
    VELK_TRACE_FUNCTION("CVelk_Obj::GetSocketError()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(0);
    VELK_RETURN(m_pApp->GetSocketError());
}

ServiceResult CVelk_Obj::WaitLAPDDisconnect()
{
    VELK_TRACE_FUNCTION("CVelk_Obj::WaitLAPDDisconnect()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    const ServiceResult result = m_pApp->WaitDisconnectKolm();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    VELK_RETURN(result);
}

void CVelk_Obj::GetInfo(CString& info)
{
    char revision[256] = {};
    if (GetFromFunc(6, revision, sizeof revision))
        info += revision;
    info += "\r\n\r\n";
}

void CVelk_Obj::Update()
{
    VELK_TRACE_FUNCTION("CVelk_Obj::Update()");
    if (!VELK_CHECK(m_pObjectManager != NULL))
        VELK_ERROR_RETURN();
    CString stateText;
    m_pObjectManager->GetVelk_StateFooterText(stateText);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    CString params;
    const bool connected = IsConnected();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (!connected)
        params = "\r\n  Not connected";
    else
        switch (CheckVelk_Type())
        {
        case 0:
            params = "\r\n  COM port = " + m_comPort +
                     (m_increasedSpeed == 1 ? "\r\n  Transmission speed = 115 200 bits per second"
                                            : "\r\n  Transmission speed = 19 200 bits per second");
            break;
        case 1:
            params = CString(
                BuildString("\r\n  TEI = %u\r\n  Timeslot = %u", unsigned(m_tei), unsigned(m_timeslot)));
            break;
        case 2:
            params = "\r\n  IP address = " + m_connection.bscAddress +
                     "\r\n  Port = " + m_connection.bscPort +
                     "\r\n  MO id = " + Convert_RVELKIP_MOID_to_MO_index(m_connection.bscMOIndex);
            if (!m_connection.drelAddress.IsEmpty())
                params += "\r\n  Drel IP address = " + m_connection.drelAddress +
                          "\r\n  Drel Port = " + m_connection.drelSshPort +
                          "\r\n  Drel User Name = " + m_connection.drelUserName;
            break;
        default:
            params = "Undefined";
            break;
        }
    for (INT_PTR i = 0; i < m_statusParamDefs.GetSize(); ++i)
    {
        if (m_statusParamDefs[i]->monitorName == "Velk_State")
            m_statusParamDefs[i]->value = stateText;
        else if (m_statusParamDefs[i]->monitorName == "Connect_Params")
            m_statusParamDefs[i]->value = params;
    }
    VELK_RETURN();
}

// ---- Terminal menu ----

int CVelk_Obj::GetNoOfVelk_Operations()
{
    const COperationTable& table = OperTable();
    int count = 0;
    for (int i = 0; i < table.OwnCount(); ++i)
        if (table.Own(i).expectedMask != 0)
            ++count;
    return count;
}

const OperStruct* CVelk_Obj::FindVelk_Operation(int i)
{
    VELK_TRACE_FUNCTION("CVelk_Obj::FindVelk_Operation()");
    const COperationTable& table = OperTable();
    int count = 0;
    for (int k = 0; k < table.OwnCount(); ++k)
        if (table.Own(k).expectedMask != 0 && count++ == i)
            VELK_RETURN(&table.Own(k));
    VELK_RAISE(BuildString("Could not find the operation with index %d ", i));
    VELK_ERROR_RETURN(nullptr);
}

UINT CVelk_Obj::GetVelk_OperationNameID(int i)
{
    const OperStruct* entry = FindVelk_Operation(i);
    return entry != nullptr ? entry->nameID : 0;
}

UINT CVelk_Obj::GetVelk_OperationFooterText(int i)
{
    const OperStruct* entry = FindVelk_Operation(i);
    return entry != nullptr ? entry->footerID : 0;
}

DWORD CVelk_Obj::ProductionMode()
{
    // The setting is read once a run: changing it takes effect at the next start.
    static const DWORD mode = GetRegDword("File", "Production Mode", 0, 1);
    return mode;
}

bool CVelk_Obj::IsVelk_OperationEnabled(int i)
{
    const OperStruct* entry = FindVelk_Operation(i);
    if (entry == nullptr)
        return false;
    if (ProductionMode() != 1)
        return (GetCurrentState() & entry->enabledMask) != 0;
    const bool mainLink = IsConnected(false);
    const bool secondLink = IsConnected(true);
    switch (i)
    {
    case 0:
        return !mainLink && !secondLink;
    case 1:
        return mainLink && secondLink;
    case 2:
        return !mainLink;
    case 3:
        return mainLink && !secondLink;
    case 4:
        return !secondLink;
    case 5:
        return secondLink;
    default:
        return false;
    }
}

void CVelk_Obj::Velk_Operate(int i)
{
    const OperStruct* entry = FindVelk_Operation(i);
    if (entry == nullptr)
        return;
    if (entry->fn != nullptr)
        entry->fn(this);
    if (CObjectManager* const manager = CObjectManager::Get())
        manager->Update();
}

bool CVelk_Obj::IsOperationEnabled(int i)
{
    const int parents = CBaseObject::GetNoOfOperations();
    if (i < parents)
        return CBaseObject::IsOperationEnabled(i);
    return EnabledBy(OperTable().Own(i - parents), true);
}

void CVelk_Obj::Operate(int i)
{
    const int parents = CBaseObject::GetNoOfOperations();
    if (i < parents)
    {
        CBaseObject::Operate(i);
        return;
    }
    if (const OperFunc fn = OperTable().Own(i - parents).fn)
        fn(this);
    if (CObjectManager* const manager = CObjectManager::Get())
        manager->Update();
}
