#include "velk/operation/quil_wizard_operation.h"

#include "velk/operation/archive_password.h"

#include "velk/facade/quil_app.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/station_objects.h"

#include "general/conv_tables.h"
#include "general/trace.h"
#include "general/user_info.h"
#include "platform/core/clock.h"
#include "platform/core/file.h"
#include "platform/core/messages.h"
#include "velk/resources/command_ids.h"

#include <cstdlib>
#include <deque>
#include <mutex>
#include <unistd.h>

using namespace velk::resources;

namespace
{

constexpr int kAutomationOnly = 4;
constexpr UINT kHandedText = WM_APP + 67;
constexpr const char* kWindowClass = "VelkQuilWizardSession";

// The station's texts on their way from the Quil link's thread to the user-interface thread.
std::mutex g_lock;
std::deque<CString> g_handed;
HWND g_window = nullptr;
DWORD g_userInterfaceThread = 0;

LRESULT HandOffWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The window that receives the hand-over; made once, on the user-interface thread.
void MakeHandOffWindow()
{
    std::lock_guard<std::mutex> lock(g_lock);
    if (g_window != nullptr && IsWindow(g_window))
        return;
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = HandOffWindow;
    windowClass.lpszClassName = kWindowClass;
    RegisterClass(&windowClass);
    g_window = CreateWindow(kWindowClass, "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    g_userInterfaceThread = GetCurrentThreadId();
}

// A temporary file of the user's own (0600) in the temporary folder, its name beginning with "~".
CString MakeTemporaryLog()
{
    const char* folder = std::getenv("TMPDIR");
    std::string pattern = std::string(folder != nullptr && *folder != '\0' ? folder : "/tmp") + "/~XXXXXX";
    const int descriptor = ::mkstemp(pattern.data());
    if (descriptor < 0)
        return CString();
    ::close(descriptor);
    return CString(pattern);
}

} // namespace

CFile* CQuil_wizard_operation::m_pLogFile = nullptr;

namespace
{

LRESULT HandOffWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kHandedText)
    {
        CQuil_wizard_operation::Quil_Log(CString());
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

} // namespace

void CQuil_wizard_operation::InitOperations()
{
    VELK_TRACE_FUNCTION("CQuil_wizard_operation::InitOperations()");
    RegisterOperFunc<CVelk_Obj>(true, ID_QUIL_WIZARD, ID_QUIL_WIZARD_FOOTER, &CQuil_wizard_operation::Operate,
                                255, 0, kAutomationOnly, 0);
    VELK_RETURN();
}

void CQuil_wizard_operation::Operate(CBaseObject*) {}

bool CQuil_wizard_operation::Operate(CBaseObject*, automation::QuilWizardParameters& parameters)
{
    VELK_TRACE_FUNCTION("CQuil_wizard_operation::Operate()");
    TakeHandedTexts();
    switch (parameters.operation)
    {
    case automation::QuilWizardParameters::kStart:
    {
        if (IsRunning())
            VELK_RETURN(false);
        auto* const session = new CQuil_wizard_operation();
        CString error;
        if (!session->Start(parameters.text, error))
        {
            delete session;
            parameters.errorText = error.IsEmpty() ? CString("Could not create logfile!") : error;
            VELK_RETURN(false);
        }
        VELK_RETURN(true);
    }
    case automation::QuilWizardParameters::kSend:
    {
        if (!IsRunning())
            VELK_RETURN(false);
        if (!Get()->Internal_Quil_Log(parameters.text, kSentMarker))
        {
            parameters.errorText = "Logfile error, unable to continue";
            VELK_RETURN(false);
        }
        const ServiceResult result = Get()->m_pQuilApp != nullptr
                                         ? Get()->m_pQuilApp->SendMsg(parameters.text, parameters.number)
                                         : srQuilLinkNotEstablished;
        (void)facade::NoErrorPending();
        // What the station said while the command ran stands in the log before the result.
        TakeHandedTexts();
        if (result == srOK)
            VELK_RETURN(true);
        if (result == srQuilLinkNotEstablished)
        {
            parameters.errorText = "The Velk has been disconnected!";
            if (IsRunning())
                Get()->Internal_Quil_Log(parameters.errorText, kReceivedMarker);
            VELK_RETURN(false);
        }
        parameters.errorText =
            "The command failed: " + g_serviceResultTypeConvTableObj.ID_ToText(result, CT_PLAIN_LOOKUP);
        VELK_RETURN(false);
    }
    case automation::QuilWizardParameters::kEnd:
        if (IsRunning())
        {
            if (Get()->m_pQuilApp != nullptr)
                Get()->m_pQuilApp->EndQuilWizardSession();
            TakeHandedTexts();
            Get()->Internal_Quil_Log("Session closed", kSentMarker);
            delete Get();
        }
        VELK_RETURN(true);
    default:
        parameters.errorText = "Unknown operation";
        VELK_RETURN(false);
    }
}

bool CQuil_wizard_operation::Start(const CString& archivePath, CString& error)
{
    VELK_TRACE_FUNCTION("CQuil_wizard_operation::Start()");
    CString password;
    if (!velk::operation::GetArchivePassword(password))
    {
        error = velk::operation::ArchivePasswordMissingText();
        VELK_RETURN(false);
    }
    const bool opened = m_zip.OpenZip(archivePath.GetString(), 0, password.GetString());
    password.Empty();
    if (!opened)
        VELK_RETURN(false);
    const CString logPath = MakeTemporaryLog();
    auto file = std::make_unique<CFile>();
    if (logPath.IsEmpty() ||
        !file->Open(logPath.GetString(), CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive))
    {
        if (!logPath.IsEmpty())
            ::unlink(logPath.GetString());
        m_zip.CloseZip();
        ::unlink(archivePath.GetString());
        VELK_RETURN(false);
    }
    MakeHandOffWindow();
    m_pLogFile = file.release();
    m_pQuilApp = CQuil_App::GetQuil_Obj();
    if (m_pQuilApp != nullptr)
        m_pQuilApp->StartQuilWizardSession(&Quil_Log, &DisconnectedReport);
    m_archivePath = archivePath;
    m_logPath = logPath;
    VELK_RETURN(Internal_Quil_Log("Session started", kSentMarker));
}

CQuil_wizard_operation::CQuil_wizard_operation() = default;

CQuil_wizard_operation::~CQuil_wizard_operation()
{
    VELK_TRACE_FUNCTION("CQuil_wizard_operation::~CQuil_wizard_operation()");
    if (Get() == this && m_pLogFile != nullptr)
    {
        const bool holdsLines = m_pLogFile->IsOpen() && m_pLogFile->GetLength() > 0;
        m_pLogFile->Abort();
        if (holdsLines && !m_zip.AddFileToZip(m_logPath.GetString(), kEntryName, nullptr))
            VELK_TRACE_MSG("the session log could not be added to its archive");
        // Empty or not, the temporary log goes: it must not outlive the session.
        ::unlink(m_logPath.GetString());
        delete m_pLogFile;
        m_pLogFile = nullptr;
    }
    if (m_zip.IsOpen())
        m_zip.CloseZip();
    VELK_RETURN();
}

bool CQuil_wizard_operation::Internal_Quil_Log(const CString& text, const char* marker)
{
    if (m_pLogFile == nullptr || !m_pLogFile->IsOpen())
        return true;
    SYSTEMTIME now{};
    GetLocalTime(&now);
    CString line;
    line.Format("%s\t%02d:%02d:%02d:%03d:\t%s\r\n", marker, int(now.wHour), int(now.wMinute),
                int(now.wSecond), int(now.wMilliseconds), text.GetString());
    try
    {
        m_pLogFile->Write(line.GetString(), static_cast<UINT>(line.GetLength()));
        m_pLogFile->Flush();
    }
    catch (const CFileException& failure)
    {
        DisplayUserInfo(failure.GetErrorMessage().GetString(), MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}

void CQuil_wizard_operation::Quil_Log(CString text)
{
    {
        std::lock_guard<std::mutex> lock(g_lock);
        if (!text.IsEmpty())
            g_handed.push_back(text);
        if (g_window == nullptr)
        {
            g_handed.clear();
            return;
        }
        if (GetCurrentThreadId() != g_userInterfaceThread)
        {
            PostMessage(g_window, kHandedText, 0, 0);
            return;
        }
    }
    TakeHandedTexts();
}

void CQuil_wizard_operation::DisconnectedReport(int)
{
    Quil_Log("Error! unexpected disconnection!");
}

void CQuil_wizard_operation::TakeHandedTexts()
{
    std::deque<CString> texts;
    {
        std::lock_guard<std::mutex> lock(g_lock);
        if (g_window == nullptr || GetCurrentThreadId() != g_userInterfaceThread)
            return;
        texts.swap(g_handed);
    }
    for (const CString& text : texts)
        if (IsRunning())
            Get()->Internal_Quil_Log(text, kReceivedMarker);
}
