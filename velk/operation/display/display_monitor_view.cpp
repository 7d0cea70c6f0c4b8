#include "velk/operation/display/display_monitor_view.h"

#include "velk/facade/app_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/aorx.h"
#include "velk/objects/station/aotx.h"
#include "velk/objects/station/sotrxc.h"
#include "velk/objects/station/station_objects.h"
#include "velk/operation/display/monitor_log_file.h"
#include "velk/operation/display/monitor_setup_info.h"
#include "velk/operation/operation_instance.h"
#include "velk/operation/operation_support.h"
#include "velk/operation/progress_dialog.h"
#include "velk/resources/command_ids.h"
#include "velk/resources/result_view_resources.h"
#include "velk/resources/velk_resources.h"

#include "common/monitor_object_table.h"
#include "general/trace.h"
#include "general/user_info.h"
#include "platform/ui/locale_date.h"
#include "platform/ui/wnd.h"

#include <algorithm>
#include <cstring>

using velk::resources::IDC_MONITOR_SHOW_SETUP;
using velk::resources::IDC_MONITOR_STOP;
using velk::resources::IDC_MONITOR_TEXT;

namespace
{

// The start of one object's monitors under the progress dialog "Starting the monitors...".
class CMonitorStart : public COperationInstance<CMonitorStart, NoProgressDialog::kFault>
{
public:
    CMonitorStart()
    {
        m_progressDialog = CProgressDialog::Create(10000, 30, 1);
        if (m_progressDialog != nullptr)
        {
            m_progressDialog->Show(nullptr, 1, 0);
            m_progressDialog->SetWindowText("Starting the monitors...");
        }
        CBaseObject::SetProgressFunc(&CMonitorStart::ProgressRpt);
    }
    ~CMonitorStart() { CBaseObject::SetProgressFunc(nullptr); }
};

// The block ends in exactly one empty line.
void EndWithOneEmptyLine(CString& block)
{
    const std::string_view text(block.GetString(), static_cast<std::size_t>(block.GetLength()));
    if (text.ends_with("\r\n\r\n\r\n"))
        block = block.Left(block.GetLength() - 2);
    else if (text.ends_with("\r\n\r\n"))
        return;
    else
        block += text.ends_with("\r\n") ? "\r\n" : "\r\n\r\n";
}

} // namespace

void AppendBoundedBlock(velk::ui::CEdit& edit, const CString& block, int limit)
{
    const int room = std::max(limit, block.GetLength());
    edit.SetLimitText(static_cast<UINT>(room));
    const int length = edit.GetWindowTextLength();
    int cut = 0;
    if (length > limit * 9 / 10)
    {
        const int lines = edit.GetLineCount();
        int line = lines / 10;
        cut = edit.LineIndex(line);
        while (length - cut + block.GetLength() > room && line < lines)
        {
            ++line;
            cut = line < lines ? edit.LineIndex(line) : length;
        }
    }
    edit.AppendText(block.GetString(), cut);
}

IMPLEMENT_DYNCREATE(CDisplayMonitorView, CBaseDisplayView)

CDisplayMonitorView::CDisplayMonitorView() : CBaseDisplayView(velk::resources::IDD_MONITOR_FORM)
{
    m_viewKind = 1;
    m_singleObject = 0;
}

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
    {
        const Quil_MonitoredObject& record = *m_monitoredObjects[i];
        if (record.object != nullptr && ObjectExists(record))
            record.object->StopMonitor(this);
        if (!facade::NoErrorPending())
            return;
    }
}

bool CDisplayMonitorView::EndMonitoring()
{
    // Cleared first: a stop notice that arrives while the objects stop finds the view stopped.
    m_bMonitorStarted = 0;
    StopObjectMonitors();
    if (!facade::NoErrorPending())
        return false;
    if (m_bLogToFile && m_logFile)
        (void)CloseLogFile();
    return true;
}

Quil_MonitoredObject* CDisplayMonitorView::AdoptCopy(const Quil_MonitoredObject& record)
{
    auto* const copy = new Quil_MonitoredObject;
    copy->object = record.object;
    copy->objectType = record.objectType;
    copy->index = record.index;
    copy->monitors.Copy(record.monitors);
    m_monitoredObjects.Add(copy);
    return copy;
}

void CDisplayMonitorView::SetObject(CArray<Quil_MonitoredObject*>& objects, int logToFile,
                                    const CString& logFileName)
{
    VELK_TRACE_FUNCTION("CDisplayMonitorView::SetObject()");
    m_bLogToFile = logToFile;
    m_fileName = logFileName;
    if (!OpenLogOrClose(objects))
        VELK_RETURN();
    m_bMonitorStarted = 1;
    m_bReady = 1;
    velk::ui::CRect client;
    GetClientRect(&client);
    OnSize(SIZE_MAXIMIZED, client.Width(), client.Height());
    // The caller's records are consumed on every road.
    const auto release = [&objects]
    {
        for (INT_PTR i = 0; i < objects.GetSize(); ++i)
            delete objects[i];
        objects.RemoveAll();
    };
    for (INT_PTR i = 0; i < objects.GetSize(); ++i)
    {
        // In the list before its start: reports that arrive while it waits find it.
        Quil_MonitoredObject* const copy = AdoptCopy(*objects[i]);
        CArray<CString*> names;
        for (INT_PTR m = 0; m < copy->monitors.GetSize(); ++m)
            if (g_monitorObjectTable.MonitorExists(copy->monitors[m].name))
                names.Add(new CString(copy->monitors[m].name));
        if (names.GetSize() == 0 || copy->object == nullptr)
        {
            for (INT_PTR n = 0; n < names.GetSize(); ++n)
                delete names[n];
            continue;
        }
        ServiceResult result = srOK;
        {
            CMonitorStart start;
            m_startingObject = copy->object;
            m_startReportName.Empty();
            m_startReportText.Empty();
            result = copy->object->StartQuil_Mon(this, names, &CDisplayMonitorView::StopMonitor,
                                                 &CDisplayMonitorView::MonitorReport);
            m_startingObject = nullptr;
        }
        for (INT_PTR n = 0; n < names.GetSize(); ++n)
            delete names[n];
        if (!facade::NoErrorPending())
        {
            release();
            VELK_FAILURE_RETURN();
        }
        // A cancelled start leaves its exchange unfinished: no further start may run over it.
        if (result == srCancel)
        {
            release();
            CObjectManager* const manager = CObjectManager::Get();
            CancelAndDisconnect(velk::resources::IDS_CANCELLED_DISCONNECT,
                                manager != nullptr ? static_cast<CBaseObject*>(manager->GetVelk_Obj())
                                                   : nullptr);
            VELK_RETURN();
        }
    }
    release();
    VELK_RETURN();
}

bool CDisplayMonitorView::OpenLogOrClose(CArray<Quil_MonitoredObject*>& objects)
{
    if (!m_bLogToFile || CreateLogFile())
        return true;
    m_bLogToFile = 0;
    for (INT_PTR i = 0; i < objects.GetSize(); ++i)
        delete objects[i];
    objects.RemoveAll();
    if (velk::ui::CFrameWnd* const frame = GetParentFrame())
        frame->PostMessage(WM_CLOSE);
    return false;
}

int CDisplayMonitorView::ProgressReport(int percent, const CString& text)
{
    return CMonitorStart::ProgressRpt(percent, text);
}

void CDisplayMonitorView::MonitorReport(void* handle, CBaseObject* object, const CString& name,
                                        const CString& text)
{
    auto* const view = static_cast<CDisplayMonitorView*>(handle);
    if (view == nullptr)
        return;
    const bool known = g_monitorObjectTable.MonitorExists(name);
    CString displayName = name;
    if (known)
        g_monitorObjectTable.GetMonitorName(g_monitorObjectTable.GetInternalIdFromInternalName(name),
                                            displayName);
    else if (CObjectManager* const manager = CObjectManager::Get())
        object = static_cast<CBaseObject*>(manager->GetKolm_Obj());
    const Quil_MonitoredObject* record = nullptr;
    for (INT_PTR i = 0; i < view->m_monitoredObjects.GetSize() && record == nullptr; ++i)
        if (view->m_monitoredObjects[i]->object == object)
            record = view->m_monitoredObjects[i];
    if (record == nullptr)
        return;
    bool found = false;
    for (INT_PTR m = 0; m < record->monitors.GetSize() && !found; ++m)
        found = record->monitors[m].displayName == displayName;
    if (!found)
        return;
    if (object != nullptr && object == view->m_startingObject)
    {
        if (name == view->m_startReportName && text == view->m_startReportText)
            return;
        view->m_startReportName = name;
        view->m_startReportText = text;
    }
    CString block = velk::ui::CurrentDateTimeText() + "\r\n";
    if (known && object != nullptr)
    {
        CString objectName;
        object->GetName(objectName);
        block += objectName + ":\r\n  " + displayName + ":\r\n";
    }
    block += text;
    EndWithOneEmptyLine(block);
    if (auto* const edit = dynamic_cast<velk::ui::CEdit*>(view->GetDlgItem(IDC_MONITOR_TEXT)))
        AppendBoundedBlock(*edit, block, kTextLimit);
    if (view->m_bLogToFile && view->m_logFile)
        (void)view->WriteToLogFile(block);
}

void CDisplayMonitorView::AppendBlock(const CString& block)
{
    auto* const edit = dynamic_cast<velk::ui::CEdit*>(GetDlgItem(IDC_MONITOR_TEXT));
    if (edit == nullptr)
        return;
    edit->AppendText(block.GetString());
}

CString CDisplayMonitorView::Text() const
{
    CString text;
    if (velk::ui::CWnd* const edit = GetDlgItem(IDC_MONITOR_TEXT))
        edit->GetWindowText(text);
    return text;
}

void CDisplayMonitorView::StopMonitor(void* handle)
{
    if (auto* const view = static_cast<CDisplayMonitorView*>(handle); view != nullptr)
        view->OnStopMonitor();
}

void CDisplayMonitorView::OnStopMonitor()
{
    VELK_TRACE_FUNCTION("CDisplayMonitorView::OnStopMonitor()");
    if (m_bMonitorStarted)
    {
        if (!EndMonitoring())
            VELK_FAILURE_RETURN();
        AppendBlock("\r\n");
        AppendBlock(kStopText);
    }
    if (velk::ui::CWnd* const stop = GetDlgItem(IDC_MONITOR_STOP))
        stop->EnableWindow(FALSE);
    VELK_RETURN();
}

void CDisplayMonitorView::OnDestroy()
{
    CBaseDisplayView::OnDestroy();
    // A view stopped before keeps its one stop text.
    if (m_bMonitorStarted)
        OnStopMonitor();
}

void CDisplayMonitorView::OnSize(UINT type, int cx, int cy)
{
    CBaseDisplayView::OnSize(type, cx, cy);
    if (!m_bReady)
        return;
    velk::ui::CWnd* const edit = GetDlgItem(IDC_MONITOR_TEXT);
    velk::ui::CWnd* const stop = GetDlgItem(IDC_MONITOR_STOP);
    velk::ui::CWnd* const setup = GetDlgItem(IDC_MONITOR_SHOW_SETUP);
    if (edit == nullptr || stop == nullptr || setup == nullptr)
        return;
    velk::ui::CRect button;
    stop->GetWindowRect(&button);
    velk::ui::CRect client;
    GetClientRect(&client);
    velk::ui::CRect text;
    edit->GetWindowRect(&text);
    const int w = button.Width();
    const int h = button.Height();
    const int width = client.Width();
    const int height = client.Height();
    if (width == text.Width() + 10 && height == h + text.Height() + 15)
        return;
    edit->MoveWindow(5, 5, width - 10, height - h - 15, TRUE);
    const int gap = (width - 10 - 2 * w) / 3;
    stop->SetWindowPos(HWND_TOP, gap + 5, height - h - 5, 0, 0, SWP_NOSIZE);
    setup->SetWindowPos(HWND_TOP, width - 5 - w - gap, height - h - 5, 0, 0, SWP_NOSIZE);
}

bool CDisplayMonitorView::ObjectExists(const Quil_MonitoredObject& record)
{
    CObjectManager* const manager = CObjectManager::Get();
    if (manager == nullptr)
        return false;
    switch (record.objectType)
    {
    case votAO_RX:
        return static_cast<CBaseObject*>(manager->GetAORX_Obj(record.index)) == record.object;
    case votAO_TX:
        return static_cast<CBaseObject*>(manager->GetAOTX_Obj(record.index)) == record.object;
    case votSO_TRXC:
        return static_cast<CBaseObject*>(manager->GetSOTRXC_Obj(record.index)) == record.object;
    default:
        return true;
    }
}

bool CDisplayMonitorView::CreateLogFile()
{
    VELK_TRACE_FUNCTION("CDisplayMonitorView::CreateLogFile()");
    if (!VELK_CHECK(m_fileName.IsEmpty() == false))
        VELK_ERROR_RETURN(false);
    // Other views may append to the same file: each write reaches it before the next end is sought.
    m_logFile = OpenMonitorLog(m_fileName);
    VELK_RETURN(m_logFile != nullptr);
}

bool CDisplayMonitorView::WriteToLogFile(const CString& text)
{
    VELK_TRACE_FUNCTION("CDisplayMonitorView::WriteToLogFile()");
    if (!m_logFile)
        VELK_RETURN(false);
    AppendToMonitorLog(*m_logFile, text);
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

velk::ui::CEdit* CDisplayMonitorView::FocusedText() const
{
    if (GetSafeHwnd() == nullptr)
        return nullptr;
    velk::ui::CWnd* const edit = GetDlgItem(IDC_MONITOR_TEXT);
    return edit != nullptr && edit == velk::ui::CWnd::GetFocus() ? dynamic_cast<velk::ui::CEdit*>(edit)
                                                                 : nullptr;
}

bool CDisplayMonitorView::IsSelectAllTextAvailable()
{
    return IsSelectAllTextAvailableIn(FocusedText());
}

bool CDisplayMonitorView::IsTextSelected()
{
    return IsTextSelectedIn(FocusedText());
}

void CDisplayMonitorView::OnEditCopy()
{
    if (GetSafeHwnd() != nullptr)
        if (auto* const edit = dynamic_cast<velk::ui::CEdit*>(GetDlgItem(IDC_MONITOR_TEXT)))
            edit->Copy();
}

void CDisplayMonitorView::OnSelectAll()
{
    // SetSel scrolls the caret into view.
    if (GetSafeHwnd() != nullptr)
        if (auto* const edit = dynamic_cast<velk::ui::CEdit*>(GetDlgItem(IDC_MONITOR_TEXT)))
            edit->SetSel(0, -1);
}

const velk::ui::CommandMap* CDisplayMonitorView::GetCommandMap() const
{
    static const velk::ui::CommandMap map{
        CBaseDisplayView::GetCommandMap(),
        {
            velk::ui::OnClicked<CDisplayMonitorView>(IDC_MONITOR_STOP, &CDisplayMonitorView::StopCommand),
            velk::ui::OnClicked<CDisplayMonitorView>(IDC_MONITOR_SHOW_SETUP,
                                                     &CDisplayMonitorView::ShowSetupCommand),
        }};
    return &map;
}
