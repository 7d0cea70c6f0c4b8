/*
 * Lets the user move monitors from a tree of what the station offers to a tree of what to start,
 * and hands the second tree over to the display monitor operation. Both trees have one shape: a
 * root, a group per monitor whose item data is the monitor's id, and under it the objects, whose
 * item data is the object's pointer. OnInitDialog fills the first tree, AddMonitor asks the
 * station before it moves an item, RemoveMonitor moves it back, and OnStartMonitors turns the
 * groups into one record per object. While AddMonitor waits, the object model's progress callback
 * reaches the progress dialog through the static ProgressRpt.
 */
#include "velk/monitors/views/monitor_selection_dialog.h"

#include "velk/facade/app.h"
#include "velk/facade/app_call.h"
#include "velk/facade/quil_app.h"
#include "velk/monitors/views/monitor_dialog_support.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/misc_operations.h"
#include "velk/objects/station/station_objects.h"
#include "velk/operation/display/display_monitor_operation.h"
#include "velk/operation/operation_manager.h"
#include "velk/operation/operation_support.h"
#include "velk/operation/progress_dialog.h"
#include "velk/operation/registrations.h"
#include "velk/resources/command_ids.h"
#include "velk/resources/monitor_dialog_resources.h"
#include "velk/resources/velk_resources.h"
#include "velk/shell/common/verify.h"

#include "common/monitor_object_table.h"
#include "general/trace.h"
#include "general/user_info.h"
#include "platform/ui/command_map.h"
#include "platform/ui/cursors.h"
#include "platform/ui/help.h"
#include "platform/ui/tree_ctrl.h"

#include <cstdint>

using namespace velk::resources;

namespace
{

constexpr UINT kConnected = 16;
constexpr DWORD kHelpContext = 137124;
// This path is looked up in the list of the Quil application even when the station knows short
// names; see IsMonitorPresentInKolm.
constexpr char kExternalAlarmStatus[] = "OMS/EXTAL/STATUS";

// Use it on a group only: an object's item holds a pointer in the same place.
int GroupIdOf(const velk::ui::CTreeCtrl& tree, HTREEITEM group)
{
    return static_cast<int>(static_cast<std::intptr_t>(tree.GetItemData(group)));
}

// The counterpart of GroupIdOf; both go through the signed pointer-sized integer, so a negative id
// comes back unchanged.
DWORD_PTR DataOfId(int id)
{
    return static_cast<DWORD_PTR>(static_cast<std::intptr_t>(id));
}

// An object's item: under a group, not the root nor a group.
bool IsObjectItem(const velk::ui::CTreeCtrl& tree, HTREEITEM item)
{
    if (item == nullptr || item == tree.GetRootItem())
        return false;
    // The depth decides how the item data may be read: an item that passes here holds an object
    // pointer, while a group, whose parent is the root, holds an id.
    const HTREEITEM parent = tree.GetParentItem(item);
    return parent != nullptr && parent != tree.GetRootItem();
}

// The first group of the tree that stands for the monitor: the same id, and for a station parameter
// the same name too.
HTREEITEM FindGroup(const velk::ui::CTreeCtrl& tree, int id, const CString& text)
{
    // The groups of station parameters all carry the one id kStationParameter, so for them the id
    // alone would find whichever parameter comes first; the group's text tells them apart.
    for (HTREEITEM group = tree.GetChildItem(tree.GetRootItem()); group != nullptr;
         group = tree.GetNextSiblingItem(group))
        if (GroupIdOf(tree, group) == id &&
            (id != CMonitorSelectionDialog::kStationParameter || tree.GetItemText(group) == text))
            return group;
    return nullptr;
}

CString NameOf(CBaseObject* object)
{
    CString name;
    if (object != nullptr)
        object->GetName(name);
    return name;
}

// Without an application object the answer is false, and the monitors then go by their full paths.
// It is asked both when a monitor is checked and when it is started.
bool ShortNamesCapable()
{
    CApp* const app = CObjectManager::GetApp();
    return app != nullptr && app->GetKolm_Capabilities(kcShortMonitorNames);
}

} // namespace

CMonitorSelectionDialog::CMonitorSelectionDialog() : CDialog(IDD_MONITOR_SELECTION_DIALOG)
{
    RegisterVelkResources();
}

// To be called only while the dialog's window and its tree exist, since the control is
// dereferenced at once; the same holds for StartTree.
velk::ui::CTreeCtrl& CMonitorSelectionDialog::MonitorTree() const
{
    return *dynamic_cast<velk::ui::CTreeCtrl*>(GetDlgItem(IDC_AVAILABLE_MONITORS));
}

velk::ui::CTreeCtrl& CMonitorSelectionDialog::StartTree() const
{
    return *dynamic_cast<velk::ui::CTreeCtrl*>(GetDlgItem(IDC_MONITORS_TO_START));
}

// ---- Entry ----

void CMonitorSelectionDialog::InitOperations(int)
{
    RegisterOperFunc<CMisc_OperationsObj>(true, ID_MONITOR, ID_MONITOR_FOOTER, &Operate, kConnected,
                                          kConnected, 0, 0);
}

void CMonitorSelectionDialog::Install()
{
    VELK_CHECK(operation::BindRegistrant(kClassName, &InitOperations));
}

// Binds null under the name that Install used, which takes InitOperations out again.
void CMonitorSelectionDialog::Remove()
{
    operation::BindRegistrant(kClassName, nullptr);
}

void CMonitorSelectionDialog::Operate(CBaseObject*)
{
    VELK_TRACE_FUNCTION("CMonitorSelectionDialog::Operate()");
    // One selection dialog at a time: the command does nothing while another is running.
    if (IsRunning())
        VELK_RETURN();
    {
        // The inner block destroys the dialog before the managers are refreshed.
        CMonitorSelectionDialog dialog;
        dialog.DoModal();
    }
    RefreshManagers();
    VELK_RETURN();
}

// ---- The trees ----

BOOL CMonitorSelectionDialog::OnInitDialog()
{
    VELK_TRACE_FUNCTION("CMonitorSelectionDialog::OnInitDialog()");
    CDialog::OnInitDialog();
    velk::ui::CWaitCursor wait;
    SetCapture();
    // The dialog opens with the log box clear and the name and Browse disabled.
    monitor_dialog::ShowLogChoice(*this, false, IDC_MONITOR_LOG_TO_FILE, IDC_MONITOR_LOG_FILE_NAME,
                                  IDC_MONITOR_BROWSE);
    velk::ui::CTreeCtrl& available = MonitorTree();
    // Both trees need their root from the start: AddMonitor hangs new groups under the second one,
    // and FindGroup searches below it.
    const HTREEITEM root = available.InsertItem("Monitors");
    StartTree().InsertItem("Monitors");
    CObjectManager* const manager = CObjectManager::Get();
    if (CKolm_Obj* const station = manager != nullptr ? manager->GetKolm_Obj() : nullptr)
    {
        CStringArray names;
        station->GetParamNames(1, names);
        // Each parameter name becomes a group of its own with the station as its single object, so
        // one parameter is added or removed like any other monitor.
        for (INT_PTR i = 0; i < names.GetSize(); ++i)
        {
            const HTREEITEM group = available.InsertItem(names[i], root);
            available.SetItemData(group, DataOfId(kStationParameter));
            const HTREEITEM item = available.InsertItem(NameOf(station), group);
            // The cast to CBaseObject comes before the pointer is stored as a number, because the
            // other methods read it back as a CBaseObject pointer, and the address of a base part
            // need not be that of the whole object.
            available.SetItemData(item, reinterpret_cast<DWORD_PTR>(static_cast<CBaseObject*>(station)));
        }
    }
    CArray<int, int> ids;
    g_monitorObjectTable.GetAllInternalIDs(ids, MainCabinetType());
    for (INT_PTR i = 0; i < ids.GetSize() && manager != nullptr; ++i)
    {
        int id = ids[i];
        CArray<Velk_ObjectId, const Velk_ObjectId&> carriers;
        g_monitorObjectTable.GetVelkObjectsForInternalID(id, carriers);
        if (carriers.GetSize() == 0)
            continue;
        CString name;
        g_monitorObjectTable.GetMonitorName(ids[i], name);
        const HTREEITEM group = available.InsertItem(name, root);
        available.SetItemData(group, DataOfId(ids[i]));
        for (INT_PTR c = 0; c < carriers.GetSize(); ++c)
        {
            // The table names the objects that could carry the monitor; those the manager does not
            // have, or that are not expected, get no item.
            CBaseObject* const object = manager->GetObject(carriers[c]);
            if (object == nullptr || !object->IsExpected())
                continue;
            const HTREEITEM item = available.InsertItem(NameOf(object), group);
            available.SetItemData(item, reinterpret_cast<DWORD_PTR>(object));
        }
        // The group is made before its objects are known, so one whose carriers were all skipped
        // is taken out again. With three carriers, none of them expected, no group remains.
        if (!available.ItemHasChildren(group))
            available.DeleteItem(group);
    }
    available.Expand(root, TVE_EXPAND);
    available.SortChildren(root);
    ReleaseCapture();
    VELK_RETURN(TRUE);
}

void CMonitorSelectionDialog::OnSelchangedMonitorTree(NMHDR*, LRESULT* result)
{
    VELK_TRACE_FUNCTION("CMonitorSelectionDialog::OnSelchangedMonitorTree()");
    velk::ui::CTreeCtrl& tree = MonitorTree();
    // The blank stays when nothing or the root is selected, which clears the text of the item
    // before.
    CString description = " ";
    const HTREEITEM item = tree.GetSelectedItem();
    if (item != nullptr && item != tree.GetRootItem())
    {
        // An object is described by its group, so selecting a group or one of its objects shows
        // the same text.
        const HTREEITEM group =
            tree.GetParentItem(item) == tree.GetRootItem() ? item : tree.GetParentItem(item);
        const int id = GroupIdOf(tree, group);
        // A station parameter is described by the application, asked by the group's text, because
        // its id is shared; for the others the id is enough for the table.
        if (id == kStationParameter)
        {
            if (CApp* const app = CObjectManager::GetApp())
                (void)app->GetParamInfo(tree.GetItemText(group), description);
        }
        else
        {
            g_monitorObjectTable.GetMonitorDescription(id, description);
        }
    }
    UpdateMonitorDescription(description);
    if (result != nullptr)
        *result = 0;
    VELK_RETURN();
}

void CMonitorSelectionDialog::UpdateMonitorDescription(const CString& text)
{
    SetDlgItemText(IDC_SELECTION_DESCRIPTION, monitor_dialog::CleanDescription(text));
}

void CMonitorSelectionDialog::OnDoubleClickMonitorTree(NMHDR*, LRESULT* result)
{
    // AddMonitor checks the selected item itself, so a double click on the root or a group moves
    // nothing.
    AddMonitor();
    *result = 0;
}

void CMonitorSelectionDialog::OnDoubleclickSelectedMonitorTree(NMHDR*, LRESULT* result)
{
    RemoveMonitor();
    *result = 0;
}

// Moves the selected object to the tree to start, once the station has been asked for its monitor.
// Each way out gives the mouse capture back; after the wait, the progress dialog and the callback
// are cleared before the outcome is looked at.
void CMonitorSelectionDialog::AddMonitor()
{
    VELK_TRACE_FUNCTION("CMonitorSelectionDialog::AddMonitor()");
    velk::ui::CWaitCursor wait;
    SetCapture();
    velk::ui::CTreeCtrl& available = MonitorTree();
    velk::ui::CTreeCtrl& start = StartTree();
    const HTREEITEM item = available.GetSelectedItem();
    if (!IsObjectItem(available, item))
    {
        ReleaseCapture();
        VELK_RETURN();
    }
    const HTREEITEM group = available.GetParentItem(item);
    const int id = GroupIdOf(available, group);
    const CString groupText = available.GetItemText(group);
    // May be null, when this is the first object of its monitor; the group is then made further
    // down, after the check, so a monitor that is not found leaves no empty group behind.
    HTREEITEM target = FindGroup(start, id, groupText);
    auto* const object = reinterpret_cast<CBaseObject*>(available.GetItemData(item));
    bool found = false;
    m_progressDialog = CProgressDialog::Create(10000, 30, 1);
    m_progressDialog->SetTitle("Monitor");
    m_progressDialog->Show(nullptr, 1, 0);
    m_progressDialog->SetValue("Checking if selected monitor is present in the Kolm...");
    // Set only now that the progress dialog exists: ProgressReport asserts when it is called
    // without one.
    CBaseObject::SetProgressFunc(&CMonitorSelectionDialog::ProgressRpt);
    const ServiceResult result = IsMonitorPresentInKolm(id, object, found);
    CloseProgress(m_progressDialog);
    CBaseObject::SetProgressFunc(nullptr);
    ReleaseCapture();
    // Tested after the cleanup above, so a pending error cannot leave the progress dialog, the
    // callback or the capture behind.
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    // Cancelling the wait gives up the whole selection, not just this monitor: the dialog is
    // cancelled as well.
    if (result == srCancel)
    {
        OnCancel();
        CObjectManager* const manager = CObjectManager::Get();
        CancelAndDisconnect(IDS_CANCELLED_DISCONNECT,
                            manager != nullptr ? static_cast<CBaseObject*>(manager->GetVelk_Obj()) : nullptr);
        VELK_RETURN();
    }
    // Both are tested because a query can succeed with a list that lacks the monitor: the result
    // is then srOK and `found` is still false.
    if (result != srOK || !found)
    {
        DisplayUserInfo("The selected monitor was not found in the Kolm.", MB_ICONINFORMATION);
        VELK_RETURN();
    }
    if (target == nullptr)
    {
        target = start.InsertItem(groupText, start.GetRootItem());
        start.SetItemData(target, DataOfId(id));
    }
    // The new item is made first, since its text is read from the old one, which is deleted last.
    // The group in the available tree stays even when it is left empty, so that RemoveMonitor can
    // find it and put the object back.
    const HTREEITEM moved = start.InsertItem(available.GetItemText(item), target);
    start.SetItemData(moved, reinterpret_cast<DWORD_PTR>(object));
    start.Expand(start.GetRootItem(), TVE_EXPAND);
    start.Expand(target, TVE_EXPAND);
    start.SelectItem(moved);
    available.DeleteItem(item);
    VELK_RETURN();
}

// Sets `found` when the monitor is offered but never clears it, so the caller must pass it in as
// false. The result tells how the query went, and srCancel is kept in every branch for AddMonitor
// to act on.
ServiceResult CMonitorSelectionDialog::IsMonitorPresentInKolm(int internalId, CBaseObject* object,
                                                              bool& found)
{
    VELK_TRACE_FUNCTION("CMonitorSelectionDialog::IsMonitorPresentInKolm()");
    if (!VELK_CHECK(object != NULL))
        VELK_ERROR_RETURN(srError);
    // A station parameter came from the station's own list, so its presence is not asked again;
    // only the texts for its reports are loaded.
    if (internalId == kStationParameter)
    {
        ServiceResult result = srOK;
        // Only the station loads the texts in which its reports are shown.
        if (auto* const station = dynamic_cast<CKolm_Obj*>(object))
            result = station->FillMonitorRptTranslationTable();
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(result);
        // Missing texts do not keep the monitor out. A load that returns srError shows the
        // message, then `found` becomes true and srOK is returned, so AddMonitor still moves the
        // item.
        if (result != srOK && result != srCancel)
            DisplayUserInfo(monitor_dialog::kReportsNotAsText, MB_ICONINFORMATION);
        found = true;
        VELK_RETURN(result == srCancel ? srCancel : srOK);
    }
    const FuncType unit =
        g_monitorObjectTable.GetRU_Type(internalId, object->GetVelk_ObjectType(), object->GetIndex());
    const int instance =
        g_monitorObjectTable.GetRuInstance(internalId, object->GetVelk_ObjectType(), object->GetIndex());
    CString path;
    CString internalName;
    g_monitorObjectTable.GetMonitorInternalName(internalId, path, internalName);
    CStringArray list;
    ServiceResult result = srOK;
    // Chooses who is asked: the object itself by short name, or the Quil application by the path's
    // parent. The short way needs a capable station and a monitor that has an internal name.
    if (ShortNamesCapable() && !internalName.IsEmpty() && path != kExternalAlarmStatus)
    {
        result = object->CheckShortMon(unit, instance, internalName, list, true);
    }
    else if (path.Find('/') < 0)
    {
        // Without a slash there is no parent path to list; the list stays empty and AddMonitor
        // reports the monitor as not found.
        result = srUndefined;
    }
    else
    {
        CQuil_App* const quil = CQuil_App::GetQuil_Obj();
        CArray<CString> offered;
        // Asks for everything below the parent: "OMS/EXTAL/STATUS" is cut at its last slash, and
        // the list of "OMS/EXTAL" is fetched. Without a Quil application the result is srError.
        result = quil != nullptr
                     ? quil->GetAvailableMonitors(unit, instance, path.Left(path.ReverseFind('/')), offered)
                     : srError;
        for (INT_PTR i = 0; i < offered.GetSize(); ++i)
            list.Add(offered[i]);
    }
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    // Either form of the name counts as a match, since the two queries fill the same list.
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        if (list[i] == path || list[i] == internalName)
        {
            found = true;
            // A match outweighs a failed query: srError with the monitor in the list becomes srOK.
            // A cancel stays a cancel, even when the monitor was already listed.
            if (result != srCancel)
                result = srOK;
        }
    VELK_RETURN(result);
}

// Undoes AddMonitor for the selected object without asking the station.
void CMonitorSelectionDialog::RemoveMonitor()
{
    VELK_TRACE_FUNCTION("CMonitorSelectionDialog::RemoveMonitor()");
    velk::ui::CTreeCtrl& start = StartTree();
    velk::ui::CTreeCtrl& available = MonitorTree();
    const HTREEITEM item = start.GetSelectedItem();
    if (!IsObjectItem(start, item))
        VELK_RETURN();
    const HTREEITEM group = start.GetParentItem(item);
    // The pointer, the id and the text are read before the deletions, which may take the group
    // away as well.
    auto* const object = reinterpret_cast<CBaseObject*>(start.GetItemData(item));
    const int id = GroupIdOf(start, group);
    const CString groupText = start.GetItemText(group);
    start.DeleteItem(item);
    // A group without objects is dropped, so the tree to start shows no monitor that nothing would
    // run.
    if (!start.ItemHasChildren(group))
        start.DeleteItem(group);
    if (const HTREEITEM back = FindGroup(available, id, groupText))
    {
        const HTREEITEM again = available.InsertItem(NameOf(object), back);
        available.SetItemData(again, reinterpret_cast<DWORD_PTR>(object));
        // The object returns to its group in name order rather than wherever the insertion put it.
        available.SortChildren(back);
    }
    VELK_RETURN();
}

// ---- Log file ----

void CMonitorSelectionDialog::OnLogToFile()
{
    m_logToFile = IsDlgButtonChecked(IDC_MONITOR_LOG_TO_FILE) == BST_CHECKED ? 1 : 0;
    monitor_dialog::ShowLogChoice(*this, m_logToFile != 0, IDC_MONITOR_LOG_TO_FILE, IDC_MONITOR_LOG_FILE_NAME,
                                  IDC_MONITOR_BROWSE);
}

void CMonitorSelectionDialog::OnBrowseFile()
{
    CString name;
    // The append question comes only after a file was chosen. Leaving either dialog with Cancel
    // keeps the earlier name and the log box as they were.
    if (!monitor_dialog::ChooseLogFile(name) || !monitor_dialog::MayAppendTo(name))
        return;
    SetDlgItemText(IDC_MONITOR_LOG_FILE_NAME, name);
    // Choosing a file means logging is wanted, so the flag and the box are switched on together.
    if (m_logToFile == 0)
    {
        m_logToFile = 1;
        monitor_dialog::ShowLogChoice(*this, true, IDC_MONITOR_LOG_TO_FILE, IDC_MONITOR_LOG_FILE_NAME,
                                      IDC_MONITOR_BROWSE);
    }
}

// Answers whether the start may go on, which is not the same as whether a log will be written.
// `name` comes back with the ".log" ending applied.
bool CMonitorSelectionDialog::IsFileValid(CString& name)
{
    VELK_TRACE_FUNCTION("CMonitorSelectionDialog::IsFileValid()");
    if (name.IsEmpty())
    {
        DisplayUserInfo(IDS_INVALID_LOG_FILENAME, 0);
        VELK_RETURN(false);
    }
    name = monitor_dialog::WithLogSuffix(name);
    // An existing file needs the user's consent; a refusal still returns true, with m_logToFile
    // cleared, so OnStartMonitors goes on and hands over 0 for the log.
    if (FileExist(name))
    {
        if (!monitor_dialog::MayAppendTo(name))
        {
            // The monitors start without a log; the box must not promise one.
            m_logToFile = 0;
            monitor_dialog::ShowLogChoice(*this, false, IDC_MONITOR_LOG_TO_FILE, IDC_MONITOR_LOG_FILE_NAME,
                                          IDC_MONITOR_BROWSE);
        }
        VELK_RETURN(true);
    }
    CString reason;
    // For a name not yet taken, the probe finds out now whether the file can be made, while the
    // user can still correct it.
    if (!monitor_dialog::ProbeNewFile(name, reason))
    {
        DisplayUserInfo(("log file name is invalid: \n" + reason.Left(1024)).GetString(), 0);
        VELK_RETURN(false);
    }
    VELK_RETURN(true);
}

// ---- Start ----

void CMonitorSelectionDialog::OnStartMonitors()
{
    // Turns the tree from "monitor, then its objects" into records of "object, then its monitors"
    // and hands them to the operation.
    VELK_TRACE_FUNCTION("CMonitorSelectionDialog::OnStartMonitors()");
    const bool capable = ShortNamesCapable();
    bool alreadyRunning = false;
    velk::ui::CWaitCursor wait;
    SetCapture();
    CString name;
    if (m_logToFile != 0)
    {
        name = GetDlgItemText(IDC_MONITOR_LOG_FILE_NAME);
        // An unusable name stops the start and leaves the dialog open for a better one.
        if (!IsFileValid(name))
        {
            ReleaseCapture();
            VELK_RETURN();
        }
    }
    velk::ui::CTreeCtrl& start = StartTree();
    CArray<Quil_MonitoredObject*> records;
    for (HTREEITEM group = start.GetChildItem(start.GetRootItem()); group != nullptr;
         group = start.GetNextSiblingItem(group))
    {
        CString path;
        CString internalName;
        g_monitorObjectTable.GetMonitorInternalName(GroupIdOf(start, group), path, internalName);
        // The monitor goes by its short name when the station is capable and the table has one,
        // otherwise by its path; the group's text is passed along as the second member.
        const Quil_Monitor monitor{capable && !internalName.IsEmpty() ? internalName : path,
                                   start.GetItemText(group)};
        for (HTREEITEM item = start.GetChildItem(group); item != nullptr;
             item = start.GetNextSiblingItem(item))
        {
            auto* const object = reinterpret_cast<CBaseObject*>(start.GetItemData(item));
            Quil_MonitoredObject* record = nullptr;
            // One record per object: an object that stands under two groups gets its record at the
            // first and is found again at the second, ending with one record and two monitors.
            for (INT_PTR r = 0; r < records.GetSize() && record == nullptr; ++r)
                if (records[r]->object == object)
                    record = records[r];
            if (record == nullptr)
            {
                record = new Quil_MonitoredObject;
                record->object = object;
                record->objectType = int(object->GetVelk_ObjectType());
                record->index = object->GetIndex();
                records.Add(record);
            }
            record->monitors.Add(monitor);
        }
    }
    // The hand-over happens in the constructor, and the operation object is gone at the end of
    // this statement. With no monitor chosen it is left out, and the dialog then simply closes.
    if (records.GetSize() > 0)
        CDisplayMonitorOperation handOver(records, m_logToFile, name, alreadyRunning);
    // The records belong to this method and are freed on both roads, before the pending error is
    // looked at.
    for (INT_PTR r = 0; r < records.GetSize(); ++r)
        delete records[r];
    ReleaseCapture();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    // When the operation reports that monitors are already running, the dialog stays open with the
    // selection kept.
    if (!alreadyRunning)
        EndDialog(IDOK);
    VELK_RETURN();
}

// ---- Progress and help ----

int CMonitorSelectionDialog::ProgressRpt(int, const CString&)
{
    // A plain function, as the object model takes no object with its callback; it finds the
    // running dialog through Get. With none running it answers 0, and the call goes on.
    CMonitorSelectionDialog* const dialog = Get();
    return dialog != nullptr ? dialog->ProgressReport() : 0;
}

ProgressRptResponse CMonitorSelectionDialog::QuilProgressRpt(BYTE percent, CString& text)
{
    // The same answer in the Quil application's terms: 1 is Cancel, anything else lets the call go
    // on.
    return ProgressRpt(percent, text) == 1 ? prrCancel : prrGoOn;
}

int CMonitorSelectionDialog::ProgressReport()
{
    VELK_TRACE_FUNCTION("CMonitorSelectionDialog::ProgressReport()");
    // There is a progress dialog only while AddMonitor waits; a call at another time raises the
    // assertion and answers 0, which does not cancel.
    if (!VELK_REQUIRE_TEXT(m_progressDialog != nullptr, "m_progressDialog != NULL"))
        VELK_ERROR_RETURN(0);
    VELK_RETURN(m_progressDialog->GetResponse());
}

BOOL CMonitorSelectionDialog::OnHelpInfo(HELPINFO*)
{
    velk::ui::ShowApplicationHelp(kHelpContext);
    return TRUE;
}

const velk::ui::CommandMap* CMonitorSelectionDialog::GetCommandMap() const
{
    using D = CMonitorSelectionDialog;
    // Built at the first call and kept for the rest of the run, so the returned pointer stays
    // valid and all dialogs of the class share it.
    static const velk::ui::CommandMap map{
        DialogCommandMap(),
        {velk::ui::OnNotifyOf<D>(TVN_SELCHANGED, IDC_AVAILABLE_MONITORS, &D::OnSelchangedMonitorTree),
         velk::ui::OnNotifyOf<D>(NM_DBLCLK, IDC_AVAILABLE_MONITORS, &D::OnDoubleClickMonitorTree),
         velk::ui::OnClicked<D>(IDC_ADD_MONITOR, &D::OnAddMonitor),
         velk::ui::OnClicked<D>(IDC_REMOVE_MONITOR, &D::OnRemoveMonitor),
         velk::ui::OnNotifyOf<D>(NM_DBLCLK, IDC_MONITORS_TO_START, &D::OnDoubleclickSelectedMonitorTree),
         velk::ui::OnClicked<D>(IDC_MONITOR_LOG_TO_FILE, &D::OnLogToFile),
         velk::ui::OnClicked<D>(IDC_MONITOR_BROWSE, &D::OnBrowseFile)}};
    return &map;
}
