#include "velk/monitors/views/display_kolm_sw_download_view.h"

#include "velk/objects/object_manager.h"
#include "velk/operation/display/display_frame_window.h"
#include "velk/operation/operation_support.h"
#include "velk/resources/command_ids.h"
#include "velk/resources/result_view_resources.h"

#include "general/conv_tables.h"
#include "general/error_handler.h"
#include "general/trace.h"
#include "platform/ui/command_map.h"
#include "platform/ui/data_exchange.h"
#include "velk/facade/app_call.h"

#include <cctype>
#include <cstdlib>

IMPLEMENT_DYNCREATE(CDisplayKolm_SW_DownloadView, CBaseDisplayView)

using namespace velk::resources;

namespace
{
// Where the frame stands: its row of the display frames at the left edge, this size.
constexpr int kRowHeight = 20;
constexpr int kFrameWidth = 255;
constexpr int kFrameHeight = 400;

// The class library's integer reading: the leading decimal digits, 0 without any.
int NumberIn(const CString& text)
{
    return std::atoi(text.GetString());
}
} // namespace

CDisplayKolm_SW_DownloadView::CDisplayKolm_SW_DownloadView()
{
    CObjectManager* const objects = CObjectManager::Get();
    m_object = objects != nullptr ? objects->GetKolm_Obj() : nullptr;
}

CDisplayKolm_SW_DownloadView::~CDisplayKolm_SW_DownloadView()
{
    m_object = nullptr;
}

void CDisplayKolm_SW_DownloadView::DoDataExchange(velk::ui::CDataExchange* dx)
{
    CDisplayViewOf::DoDataExchange(dx);
    velk::ui::DDX_Control(dx, IDC_SW_DOWNLOAD_STOP, m_stopButton);
    velk::ui::DDX_Control(dx, IDC_SW_DOWNLOAD_PROGRESS, m_progress);
    velk::ui::DDX_Text(dx, IDC_SW_DOWNLOAD_FILE_NAME, m_fileName);
    velk::ui::DDX_Text(dx, IDC_SW_DOWNLOAD_STATUS, m_downloadStatus);
    velk::ui::DDX_Text(dx, IDC_SW_DOWNLOAD_FILES, m_downloadedFiles);
}

const velk::ui::CommandMap* CDisplayKolm_SW_DownloadView::GetCommandMap() const
{
    static const velk::ui::CommandMap map{
        CDisplayViewOf::GetCommandMap(),
        {velk::ui::OnClicked<CDisplayKolm_SW_DownloadView>(IDC_SW_DOWNLOAD_STOP,
                                                           &CDisplayKolm_SW_DownloadView::OnStopMonitor)}};
    return &map;
}

int CDisplayKolm_SW_DownloadView::SetObject(CBaseObject* object)
{
    VELK_TRACE_FUNCTION("CDisplayKolm_SW_DownloadView::SetObject()");
    SetObj(object);
    if (!facade::NoErrorPending())
        VELK_ERROR_RETURN(int(srError));
    if (velk::ui::CFrameWnd* const frame = GetParentFrame())
        frame->SetWindowPos(HWND_TOP, 0, kRowHeight * (CDisplayFrameWindow::GetVerticalPlacement() - 1),
                            kFrameWidth, kFrameHeight, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    velk::ui::CRect client;
    GetClientRect(&client);
    OnSize(SIZE_RESTORED, client.Width(), client.Height());
    if (m_object == nullptr)
    {
        LogError(TRACE_CHECK_FAILED, VELK_SOURCE_FILE, __LINE__, "m_object != NULL");
        VELK_RETURN(int(srError));
    }
    const LongCall start =
        RunLong([&] { return m_object->StartKolm_SW_DownloadMonitor(this, &MonitorReport, &StopMonitor); });
    if (start.refused)
        VELK_RETURN(int(srError));
    if (start.storedError)
        VELK_ERROR_RETURN(int(start.result));
    // A failure has reached the view already as a report of the station object.
    if (start.result == srCancel)
        CancelAndDisconnect(start, m_object);
    VELK_RETURN(int(start.result));
}

void CDisplayKolm_SW_DownloadView::MonitorReport(void* view, CBaseObject*, const CString&,
                                                 const CString& text)
{
    static_cast<CDisplayKolm_SW_DownloadView*>(view)->UpdateWindow(text);
}

void CDisplayKolm_SW_DownloadView::StopMonitor(void* view)
{
    static_cast<CDisplayKolm_SW_DownloadView*>(view)->OnStopMonitor();
}

void CDisplayKolm_SW_DownloadView::UpdateWindow(const CString& report)
{
    VELK_TRACE_FUNCTION("CDisplayKolm_SW_DownloadView::UpdateWindow()");
    VELK_TRACE_MSG(BuildString("Kolm SW download monitor report: %s", report.GetString()));
    const int first = report.Find(';');
    const int second = first < 0 ? -1 : report.Find(';', first + 1);
    const int third = second < 0 ? -1 : report.Find(';', second + 1);
    if (first < 0)
        m_downloadStatus = report;
    else
    {
        m_fileName = report.Left(first);
        if (second >= 0)
        {
            m_progress.SetRange(0, 100);
            m_progress.SetPos(NumberIn(report.Mid(first + 1, second - first - 1)));
        }
        if (third < 0)
            m_downloadStatus = "Incorrect monitor report: " + report;
        else
        {
            m_downloadStatus = g_Kolm_SW_DownloadStatusConvTableObj.ID_ToText(
                NumberIn(report.Mid(second + 1, third - second - 1)), CT_PLAIN_LOOKUP);
            m_downloadedFiles.Empty();
            // The station puts a blank before the first entry; a report without it keeps its first letter.
            int entry = third + 1;
            if (entry < report.GetLength() && std::isspace(static_cast<unsigned char>(report[entry])) != 0)
                ++entry;
            for (;;)
            {
                const int comma = report.Find(',', entry);
                if (comma < 0)
                    break;
                m_downloadedFiles += report.Mid(entry, comma - entry);
                const int resultEnd = report.Find(',', comma + 1);
                if (resultEnd < 0)
                    break;
                m_downloadedFiles +=
                    ": " +
                    g_Kolm_SW_DownloadResultConvTableObj.ID_ToText(
                        NumberIn(report.Mid(comma + 1, resultEnd - comma - 1)), CT_PLAIN_LOOKUP) +
                    "\r\n";
                const int end = report.Find(';', resultEnd + 1);
                if (end < 0)
                    break;
                entry = end + 1;
            }
        }
    }
    UpdateData(FALSE);
    VELK_RETURN();
}

void CDisplayKolm_SW_DownloadView::OnStopMonitor()
{
    VELK_TRACE_FUNCTION("CDisplayKolm_SW_DownloadView::OnStopMonitor()");
    if (m_object == nullptr)
    {
        LogError(TRACE_CHECK_FAILED, VELK_SOURCE_FILE, __LINE__, "m_object != NULL");
        VELK_RETURN();
    }
    m_downloadStatus = "Monitor stopped";
    if (GetSafeHwnd() != nullptr)
        UpdateData(FALSE);
    m_object->StopMonitor(this);
    if (!facade::NoErrorPending())
        VELK_ERROR_RETURN();
    if (m_stopButton.GetSafeHwnd() != nullptr)
        m_stopButton.EnableWindow(FALSE);
    VELK_RETURN();
}

void CDisplayKolm_SW_DownloadView::OnDestroy()
{
    CDisplayViewOf::OnDestroy();
    // Also when the button stopped it already: the station object then finds nothing to stop.
    OnStopMonitor();
}
