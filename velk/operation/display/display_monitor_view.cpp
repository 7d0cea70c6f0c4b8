#include "velk/operation/display/display_monitor_view.h"

#include "velk/operation/display/monitor_setup_info.h"
#include "velk/resources/result_view_resources.h"

#include "general/trace.h"

IMPLEMENT_DYNAMIC(CDisplayMonitorView, CBaseDisplayView)

CDisplayMonitorView::CDisplayMonitorView(UINT formId) : CBaseDisplayView(formId) {}

CDisplayMonitorView::~CDisplayMonitorView()
{
    // The setup window reads this view's records; it does not outlive them.
    if (m_monitorSetup != nullptr)
        m_monitorSetup->OnClose();
    if (m_bMonitorStarted)
    {
        m_bMonitorStarted = 0;
        StopObjectMonitors();
        if (m_bLogToFile)
            (void)CloseLogFile();
    }
    for (INT_PTR i = 0; i < m_monitoredObjects.GetSize(); ++i)
        delete m_monitoredObjects[i];
    m_monitoredObjects.RemoveAll();
}

void CDisplayMonitorView::StopObjectMonitors()
{
    for (INT_PTR i = 0; i < m_monitoredObjects.GetSize(); ++i)
        if (CBaseObject* const object = m_monitoredObjects[i]->object; object != nullptr)
            object->StopMonitor(this);
}

bool CDisplayMonitorView::CreateLogFile()
{
    VELK_TRACE_FUNCTION("CDisplayMonitorView::CreateLogFile()");
    if (!VELK_CHECK(m_fileName.IsEmpty() == false))
        VELK_ERROR_RETURN(false);
    auto file = std::make_unique<CFile>();
    if (!file->Open(m_fileName.GetString(),
                    CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite | CFile::shareDenyNone))
    {
        RaiseError(BuildString("The log file %s could not be opened", m_fileName.GetString()));
        VELK_ERROR_RETURN(false);
    }
    file->SeekToEnd();
    file->Write("\r\n", 2);
    m_logFile = std::move(file);
    VELK_RETURN(true);
}

bool CDisplayMonitorView::WriteToLogFile(const CString& text)
{
    VELK_TRACE_FUNCTION("CDisplayMonitorView::WriteToLogFile()");
    if (!m_logFile)
        VELK_RETURN(false);
    m_logFile->SeekToEnd();
    m_logFile->Write(text.GetString(), static_cast<UINT>(text.GetLength()));
    VELK_RETURN(true);
}

bool CDisplayMonitorView::CloseLogFile()
{
    VELK_TRACE_FUNCTION("CDisplayMonitorView::CloseLogFile()");
    if (m_logFile)
    {
        m_logFile->Flush();
        m_logFile->Close();
        m_logFile.reset();
    }
    VELK_RETURN(true);
}

void CDisplayMonitorView::OnShowSetup()
{
    VELK_TRACE_FUNCTION("CDisplayMonitorView::OnShowSetup()");
    if (m_monitorSetup != nullptr)
    {
        // A window of its own: the focus comes with its activation.
        m_monitorSetup->SetActiveWindow();
        m_monitorSetup->SetFocus();
        VELK_RETURN();
    }
    auto* const setup = new CMonitorSetupInfo(this);
    setup->SetParameters(&m_monitoredObjects);
    m_monitorSetup = setup;
    if (!setup->Create(velk::resources::IDD_MONITOR_SETUP, nullptr))
        delete setup;
    if (!VELK_REQUIRE_TEXT(m_monitorSetup != nullptr, "m_monitorSetup != NULL"))
        VELK_ERROR_RETURN();
    VELK_RETURN();
}
