/*
 * Lists the objects for which one menu command is offered and enabled, and runs that command on
 * the picked row. OnInitDialog collects the objects, filters them through IsListed and lets AddRow
 * keep each object's pointer as item data. Run treats that pointer as possibly outdated and looks
 * it up among the current objects before using it. The run button, Enter and a double click all
 * lead to Run, and m_running blocks both a nested run and closing by hand while an operation is
 * under way.
 */
#include "velk/shell/object_selection_dialog.h"

#include "platform/ui/data_exchange.h"
#include "platform/ui/resources.h"
#include "platform/ui/win_app.h"
#include "velk/facade/app.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/site_objects.h"
#include "velk/objects/station/station_objects.h"
#include "velk/objects/units/radio_objects.h"
#include "velk/objects/units/ru_active.h"
#include "velk/resources/velk_resources.h"
#include "velk/shell/main_frame_window.h"
#include "velk/shell/object_list_sort.h"
#include "velk/shell/object_path_check.h"
#include "velk/shell/shell_constants.h"
#include "velk/shell/view_manager.h"
#include "velk/resources/command_ids.h"

#include <algorithm>
#include <cctype>

using namespace velk::resources;
using namespace velk::ui;

namespace
{

bool Contains(const CString& text, const char* part)
{
    return text.Find(part) >= 0;
}

bool ContainsAny(const CString& text, std::initializer_list<const char*> parts)
{
    return std::any_of(parts.begin(), parts.end(),
                       [&text](const char* part) { return Contains(text, part); });
}

// Gives -1 instead of a cabinet type when there is no object manager or no IDB object.
int CabinetType0()
{
    CObjectManager* const objects = CObjectManager::Get();
    CIDB_Obj* const idb = objects != nullptr ? objects->GetIDB_Obj() : nullptr;
    return idb != nullptr ? idb->GetCurrentCabinetType(kMainCabinet) : -1;
}

// Without an object manager the state counts as not connected, so Run takes a manager that has
// gone for a lost link.
int TerminalState()
{
    CObjectManager* const objects = CObjectManager::Get();
    return objects != nullptr ? objects->GetVelk_State() : oms_kolm_velk_state_init;
}

// The fallback 0 lies below both revision limits tested in IsListed, 173 and 180.
StructRev CurrentStructRev()
{
    CObjectManager* const objects = CObjectManager::Get();
    CIDB_Obj* const idb = objects != nullptr ? objects->GetIDB_Obj() : nullptr;
    return idb != nullptr ? idb->GetStructRev() : 0;
}

// The first entry of the object's table under the command (or its alternative); -1 for none.
int EntryOf(CBaseObject* object, int commandId)
{
    const UINT command = static_cast<UINT>(commandId);
    const UINT alternative = static_cast<UINT>(CObjectSelectionDialog::AlternativeCommand(commandId));
    for (int i = 0; i < object->GetNoOfOperations(); ++i)
    {
        // The table's order decides, not the order of the two ids: an alternative in entry 1 wins
        // over the command itself in entry 4.
        const UINT footer = object->GetOperationFooterText(i);
        if (footer == command || footer == alternative)
            return i;
    }
    return -1;
}

// The TRXs of a stored MCTR configuration: words 38 to 49 map each TRX to its MCTR (255: none).
// Normalised, every MCTR that carries a TRX has a power level, so each mapped TRX counts.
int MappedTRX_Count(const Kolm_MCTR_Configuration& configuration)
{
    // Words 0 to 11 count and 255 drops out: the words 0, 0 and 1 followed by nine times 255 give
    // 3.
    int count = 0;
    for (int trx = 0; trx < 12; ++trx)
        count += configuration.value[38 + trx] <= 11 ? 1 : 0;
    return count;
}

// Whether the TRX the managed object's name ends in is one the station has.
bool TrxNumberPasses(const CString& name)
{
    CApp* const app = CObjectManager::GetApp();
    if (app == nullptr)
        return false;
    BYTE ruType = 255;
    app->GetRU_Type(ftDX, 0, ruType, "");
    // The number is the text after the last dash, so "TRXC-5" gives "5"; a name without a dash is
    // taken whole.
    const int dash = name.ReverseFind('-');
    const CString suffix = dash >= 0 ? name.Mid(dash + 1) : name;
    int number = 0;
    int count = 0;
    if (ruType == rutDUG_Zuna)
    {
        number = std::atoi(suffix.GetString());
        // The TRXs of the station's MCTR configuration: one per mapped TRX of a defined MCTR.
        Kolm_MCTR_Configuration configuration;
        if (app->GetKolm_MCTR_Configuration(configuration) != srOK)
            return false;
        count = MappedTRX_Count(configuration);
    }
    else
    {
        CArray<FuncId, FuncId> expected;
        app->GetFuncs(ftTRX, 3, expected, "");
        count = static_cast<int>(expected.GetSize());
    }
    // TRX numbers start at 0: with a count of 4, number 3 passes and 4 does not.
    return number < count;
}

} // namespace

CObjectSelectionDialog::CObjectSelectionDialog(int commandId, int captionId, CWnd* parent)
    : CDialog(kTemplate, parent), m_commandId(commandId), m_captionId(captionId)
{
    // Registration comes before the lookup, so that the template is there to be found.
    velk::resources::RegisterVelkResources();
    m_template = FindDialogTemplate(nullptr, kTemplate);
}

// The display commands for information and status also match the IDB's own footers, so one menu
// command reaches objects whose tables carry either id. For other commands both ids are the same
// and EntryOf simply compares twice.
int CObjectSelectionDialog::AlternativeCommand(int commandId)
{
    if (commandId == ID_DISPLAY_INFORMATION_FOOTER)
        return ID_IDB_INFORMATION_FOOTER;
    if (commandId == ID_DISPLAY_STATUS_FOOTER)
        return ID_IDB_STATUS_FOOTER;
    return commandId;
}

// A menu text "&Reset..." becomes "Reset"; dots inside the text go as well, not just those at its
// end.
CString CObjectSelectionDialog::CaptionOf(const CString& menuText)
{
    CString caption = menuText;
    caption.Remove('&');
    caption.Remove('.');
    return caption;
}

// The order of the rules matters, since each return ends the decision: a rule added further down
// does not see the objects decided above it. The rules that query the station can leave an error
// raised, and the bare false or true does not show it, so the caller has to test for a pending
// error after the call.
bool CObjectSelectionDialog::IsListed(CBaseObject* object, int commandId)
{
    CObjectManager* const objects = CObjectManager::Get();
    if (object == nullptr || objects == nullptr ||
        object == static_cast<CBaseObject*>(objects->GetMisc_OperationsObject()))
        return false;
    // The entry is an index into this object's own table, so it must be found before the enabled
    // state can be asked.
    const int entry = EntryOf(object, commandId);
    if (entry < 0 || !object->IsOperationEnabled(entry))
        return false;
    CString name;
    object->GetName(name);
    const int cabinetType = CabinetType0();
    // This bars active RU objects from the information command alone; for other commands they go
    // on to the rules below.
    if (cabinetType == ctHodu && commandId == ID_DISPLAY_INFORMATION_FOOTER && Contains(name, "Kolm Hodu") &&
        dynamic_cast<CRU_ActiveObj*>(object) != nullptr)
        return false;
    const bool connected = TerminalState() == oms_kolm_velk_state_connected;
    // While connected, the VSWR limits of an antenna system depend solely on its expected TX
    // antennas, and the name rules below are not reached.
    if (connected && object->GetOperationFooterText(entry) == ID_DEFINE_VSWR_LIMITS_FOOTER &&
        Contains(name, "ANTENNA SYSTEM"))
    {
        CAntennaSystemObj* const system = objects->GetAntennaSystemObj(object->GetIndex());
        return system != nullptr && system->HasExpectedTX_Antennas();
    }
    // The PRU group test belongs to the Hodu names alone, and the radio group word bars an object
    // unless its type is 32.
    if (ContainsAny(name, {"CDU_SPL_LOSS", "BSU"}) ||
        (ContainsAny(name, {"Kolm Hodu", "Kolm_Hodu"}) && Contains(object->GetObjectGroup(), "PRU")) ||
        (object->GetVelk_ObjectType() != 32 && Contains(name, velk::constants::kRadioGroupTypeWord)))
        return false;
    // From revision 180 a cable is left out when the REG configuration holds a CPRI unit with the
    // cable's digit as its instance. If the configuration cannot be read, the cable stays listed.
    if (Contains(name, "RUS_RUS_CPRI") && CurrentStructRev() >= 180)
    {
        const int n = velk::shell::NameDigit(name);
        REG_ConfigurationType reg;
        CApp* const app = CObjectManager::GetApp();
        if (app == nullptr || app->getKolm_REG_Configuration(reg) != srOK)
            return true;
        // The counts come from the station's answer, so they are capped before they serve as
        // indexes: a reported 9 groups reads groups 0 to 5.
        const DWORD groups = std::min<DWORD>(reg.noOfGroups, 6);
        for (DWORD g = 0; g < groups; ++g)
            for (DWORD u = 0; u < std::min<DWORD>(reg.groups[g].noOfUnits, 16); ++u)
                if (reg.groups[g].units[u].funcType == ftRUS_RUS_CPRI && reg.groups[g].units[u].instance == n)
                    return false;
        return true;
    }
    // A failed check also answers false here; it differs from "not found" only by the error left
    // raised.
    if (velk::shell::IsPathCheckedName(name))
        return velk::shell::SelectionDialogPathCheck(name) == velk::shell::PathCheck::kFound;
    // Without a connection these names skip the rule and are listed; with one, a revision below
    // 173 bars them before the TRX count is queried.
    if (connected && ContainsAny(name, {"TRXC-", "RX-", "TX-", "TS0-", "TS1-", "TS2-", "TS3-", "TS4-", "TS5-",
                                        "TS6-", "TS7-"}))
        return CurrentStructRev() >= 173 && TrxNumberPasses(name);
    return true;
}

void CObjectSelectionDialog::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kList, m_list);
}

BOOL CObjectSelectionDialog::OnInitDialog()
{
    // The base call runs the data exchange that attaches m_list, so the list must not be used
    // before it.
    CDialog::OnInitDialog();
    VELK_TRACE_FUNCTION("CObjectSelectionDialog::OnInitDialog()");
    const int cabinetType = CabinetType0();
    CRect listRect;
    m_list.GetWindowRect(&listRect);
    // The name takes half and the other two columns a quarter each: a list 400 wide gives 200, 100
    // and 100.
    const int width = listRect.Width();
    m_list.InsertColumn(0, "Name", LVCFMT_LEFT, width / 2);
    m_list.InsertColumn(1, "Type", LVCFMT_LEFT, width / 4);
    m_list.InsertColumn(2, "Present", LVCFMT_LEFT, width / 4);

    // Without a parent of its own the dialog belongs to the main window.
    CWnd* parent = m_parentWnd != nullptr ? m_parentWnd : AfxGetMainWnd();
    if (parent == nullptr)
        parent = CMainFrame::Get();
    if (parent != nullptr)
    {
        CRect parentRect;
        parent->GetWindowRect(&parentRect);
        // The two zeros are no size: SWP_NOSIZE makes the call ignore them and only move the
        // dialog.
        SetWindowPos(nullptr, parentRect.left + 30, parentRect.top + 55, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    CString menuText;
    LoadResourceString(nullptr, static_cast<UINT>(m_captionId), menuText);
    SetWindowText(CaptionOf(menuText));

    CObjectManager* const objects = CObjectManager::Get();
    if (objects == nullptr)
        VELK_RETURN(TRUE);
    CArray<CBaseObject*> all;
    objects->GetAllObjects(all, cabinetType == ctHodu &&
                                    (m_commandId == ID_DISPLAY_LOG_FOOTER || m_commandId == ID_RESET_FOOTER));
    // Runs from the end because RemoveAt moves the later entries down; going forward would skip
    // the entry after a removed one.
    for (INT_PTR i = all.GetSize() - 1; i >= 0; --i)
        if (all[i] != nullptr && all[i]->GetVelk_ObjectType() == 33)
            all.RemoveAt(i);
    for (INT_PTR i = 0; i < all.GetSize(); ++i)
    {
        if (IsListed(all[i], m_commandId))
            AddRow(all[i]);
        // A failed query ends the list where it stands, with no row selected.
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(TRUE);
    }
    m_list.SetFocus();
    // Row 0 is the default; the object selected in the main window is marked afterwards if it has
    // a row here.
    m_list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    CBaseObject* const selected =
        CViewManager::Get() != nullptr ? CViewManager::Get()->GetSelectedObject() : nullptr;
    for (int row = 0; selected != nullptr && row < m_list.GetItemCount(); ++row)
        if (reinterpret_cast<CBaseObject*>(m_list.GetItemData(row)) == selected)
            m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // FALSE tells the dialog manager that the focus was set here and must stay on the list.
    VELK_RETURN(FALSE);
}

// Needs an object manager, which OnInitDialog has made sure of before the first row.
void CObjectSelectionDialog::AddRow(CBaseObject* object)
{
    CString name;
    object->GetName(name);
    bool present = object->IsExpected();
    // Hodu objects show the state of their TRU, not their own. A negative index falls back to TRU
    // 0, and without a TRU object the row says "No".
    if (Contains(name, "Hodu"))
    {
        CTRU_Obj* const tru = CObjectManager::Get()->GetTRU_Obj(std::max(object->GetIndex(), 0));
        present = tru != nullptr && tru->IsExpected();
    }
    const int row = m_list.InsertItem(m_list.GetItemCount(), name);
    m_list.SetItemText(row, 1, object->GetObjectGroup());
    m_list.SetItemText(row, 2, present ? "Yes" : "No");
    m_list.SetItemData(row, reinterpret_cast<DWORD_PTR>(object));
}

void CObjectSelectionDialog::Run()
{
    // Messages handled during Operate can lead back here, and a second operation must not start
    // inside the first.
    if (m_running)
        return;
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    // Taken before the operation, so that a link that was already down does not close the dialog.
    const int stateBefore = TerminalState();
    CBaseObject* object = nullptr;
    if (row >= 0)
    {
        // An earlier run may have lost the link, and the objects with it: the row's object is found
        // again by its name; a row whose object is gone leaves the list.
        const CString name = m_list.GetItemText(row, 0);
        // This pointer may belong to a deleted object, so it is only compared until it turns up
        // among the current objects.
        auto* const held = reinterpret_cast<CBaseObject*>(m_list.GetItemData(row));
        CArray<CBaseObject*> all;
        if (CObjectManager::Get() != nullptr)
            CObjectManager::Get()->GetAllObjects(all, false);
        // The pointer is tried first, so the name decides only when the held object no longer
        // exists.
        for (INT_PTR i = 0; i < all.GetSize() && object == nullptr; ++i)
            if (all[i] == held)
                object = held;
        for (INT_PTR i = 0; i < all.GetSize() && object == nullptr; ++i)
        {
            CString other;
            all[i]->GetName(other);
            if (other == name)
                object = all[i];
        }
        if (object == nullptr)
            m_list.DeleteItem(row);
        else
            m_list.SetItemData(row, reinterpret_cast<DWORD_PTR>(object));
    }
    if (object != nullptr)
    {
        // The row may now stand for another object than the one listed, so the entry is looked up
        // afresh; -1 runs nothing.
        const int entry = EntryOf(object, m_commandId);
        if (entry >= 0)
        {
            m_running = true;
            object->Operate(entry);
            m_running = false;
        }
    }
    bool closed = false;
    if (stateBefore == oms_kolm_velk_state_connected && TerminalState() != oms_kolm_velk_state_connected)
    {
        EndDialog(IDCANCEL);
        closed = true;
    }
    if (CViewManager::Get() != nullptr)
        CViewManager::Get()->SelectObject(object);
    // The flag keeps a dialog that is already ending with IDCANCEL from being ended again with
    // IDOK.
    if (m_list.GetItemCount() == 1 && !closed)
        EndDialog(IDOK);
    EnableWindow(TRUE);
}

void CObjectSelectionDialog::OnOK()
{
    // Enter runs the operation, as the default button does.
    Run();
}

void CObjectSelectionDialog::OnCancel()
{
    // Run still uses the list after Operate returns, so the dialog must not end under it. Closing
    // by hand answers IDOK; IDCANCEL stands for the lost link.
    if (!m_running)
        EndDialog(IDOK);
}

void CObjectSelectionDialog::OnDoubleClick(NMHDR*, LRESULT* result)
{
    Run();
    if (result != nullptr)
        *result = 0;
}

void CObjectSelectionDialog::OnColumnClick(NMHDR* header, LRESULT* result)
{
    const auto* const info = reinterpret_cast<const NMLISTVIEW*>(header);
    // The column indexes the three direction flags, so anything outside 0 to 2 is ignored. Each
    // column keeps its own direction.
    if (info->iSubItem >= 0 && info->iSubItem < 3)
        velk::shell::SortObjectRowsByClick(m_list, info->iSubItem, m_ascending[info->iSubItem]);
    if (result != nullptr)
        *result = 0;
}

// The map is built at the first call and shared by all instances. It starts with the base class's
// map, so commands not named here still reach CDialog.
const CommandMap* CObjectSelectionDialog::GetCommandMap() const
{
    static const CommandMap map{
        CDialog::GetCommandMap(),
        {
            OnCommandId<CObjectSelectionDialog>(kRun, &CObjectSelectionDialog::OnRun),
            OnNotifyOf<CObjectSelectionDialog>(NM_DBLCLK, kList, &CObjectSelectionDialog::OnDoubleClick),
            OnNotifyOf<CObjectSelectionDialog>(LVN_COLUMNCLICK, kList,
                                               &CObjectSelectionDialog::OnColumnClick),
        }};
    return &map;
}
