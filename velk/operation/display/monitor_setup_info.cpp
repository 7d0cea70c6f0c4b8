/*
 * Fills a modeless dialog with the monitored objects of a view and handles its two ways to end.
 * Close or Escape destroys the window, PostNcDestroy then deletes the object, and the destructor
 * tells the view. When the object is deleted directly, the destructor destroys the window itself,
 * with m_deleting set so that PostNcDestroy does not delete a second time.
 */
#include "velk/operation/display/monitor_setup_info.h"

#include "velk/resources/result_view_resources.h"
#include "velk/resources/velk_resources.h"

#include "general/trace.h"
#include "platform/ui/controls.h"

using velk::resources::IDC_MONITOR_SETUP_CLOSE;
using velk::resources::IDC_MONITOR_SETUP_LIST;
using velk::resources::IDD_MONITOR_SETUP;

CMonitorSetupInfo::CMonitorSetupInfo(CDisplayMonitorView* ownerView)
    : CDialog(IDD_MONITOR_SETUP), m_pOwnerView(ownerView)
{
    velk::resources::RegisterVelkResources();
}

CMonitorSetupInfo::~CMonitorSetupInfo()
{
    VELK_TRACE_FUNCTION("CMonitorSetupInfo::~CMonitorSetupInfo()");
    m_deleting = true;
    if (GetSafeHwnd() != nullptr)
        DestroyWindow();
    // Runs on both paths, also when the view deletes the dialog, so MonitorSetupClosed must not
    // delete it again.
    if (m_pOwnerView != nullptr)
        m_pOwnerView->MonitorSetupClosed();
    m_pOwnerView = nullptr;
    m_monitoredObjectList = nullptr;
}

// Only the pointer is kept, and it has to be set before the window is created, because
// OnInitDialog reads it.
void CMonitorSetupInfo::SetParameters(const CArray<Quil_MonitoredObject*>* monitoredObjects)
{
    m_monitoredObjectList = monitoredObjects;
}

BOOL CMonitorSetupInfo::OnInitDialog()
{
    VELK_TRACE_FUNCTION("CMonitorSetupInfo::OnInitDialog()");
    CDialog::OnInitDialog();
    auto* const list = dynamic_cast<velk::ui::CListBox*>(GetDlgItem(IDC_MONITOR_SETUP_LIST));
    // Without records or a list box the window still opens, with nothing filled in.
    if (!VELK_REQUIRE_TEXT(m_monitoredObjectList != nullptr, "m_monitoredObjectList != NULL") ||
        list == nullptr)
        VELK_RETURN(TRUE);
    for (INT_PTR i = 0; i < m_monitoredObjectList->GetSize(); ++i)
    {
        const Quil_MonitoredObject* const entry = (*m_monitoredObjectList)[i];
        CString name;
        if (entry->object != nullptr)
            entry->object->GetName(name);
        // An object "A 0" with one monitor "Load" gives three rows: "A 0:", "  Load" and an empty
        // one as separator. A record without an object is headed by ":" alone.
        list->AddString(name + ":");
        for (INT_PTR m = 0; m < entry->monitors.GetSize(); ++m)
            list->AddString("  " + entry->monitors[m].displayName);
        list->AddString("");
    }
    VELK_RETURN(TRUE);
}

void CMonitorSetupInfo::OnClose()
{
    // Ends in PostNcDestroy, which deletes the object.
    DestroyWindow();
}

void CMonitorSetupInfo::PostNcDestroy()
{
    if (!m_deleting)
        delete this;
}

const velk::ui::CommandMap* CMonitorSetupInfo::GetCommandMap() const
{
    static const velk::ui::CommandMap map{
        DialogCommandMap(),
        {velk::ui::OnClicked<CMonitorSetupInfo>(IDC_MONITOR_SETUP_CLOSE, &CMonitorSetupInfo::OnClose)}};
    return &map;
}
