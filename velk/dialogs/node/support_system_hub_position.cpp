/*
 * Lets the user give a controller's support-system units their hub positions. List rows carry
 * pointers into the shared `entries` array, so a choice in the combo changes the working data at
 * once. Update rebuilds the list first, which also picks the selected unit, and then fills the
 * combo for that unit. UpdateExternalVisible closes the controls for a node that is not the
 * controller, and for a controller with an empty list it fetches default positions before
 * refreshing.
 */
#include "velk/dialogs/node/support_system_hub_position.h"

#include "velk/resources/node_dialog_resources.h"
#include "velk/resources/velk_resources.h"

#include "velk/objects/config/config_obj.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/station_objects.h"

#include "platform/ui/command_map.h"
#include "platform/ui/controls.h"

using namespace velk::resources;

namespace
{

CConfigObj* ConfigObject()
{
    CObjectManager* const manager = CObjectManager::Get();
    return manager != nullptr ? manager->GetConfigObj() : nullptr;
}

bool Holds(const CArray<int, int>& positions, int position)
{
    for (INT_PTR i = 0; i < positions.GetSize(); ++i)
        if (positions[i] == position)
            return true;
    return false;
}

} // namespace

Support_System_Hub_Position::Support_System_Hub_Position() : Hub_Position(IDD_SUPPORT_SYSTEM_HUB_POSITION)
{
    RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_SUPPORT_SYSTEM_HUB_POSITION);
}

const velk::ui::CommandMap* Support_System_Hub_Position::GetCommandMap() const
{
    using Self = Support_System_Hub_Position;
    static const velk::ui::CommandMap map{
        CDialog::GetCommandMap(),
        {
            velk::ui::OnCommandOf<Self>(IDC_SUPPORT_SYSTEM_UNITS, LBN_SELCHANGE,
                                        &Self::OnSelectSupportSystem),
            velk::ui::OnCommandOf<Self>(IDC_UNIT_HUB_POSITION, CBN_SELCHANGE,
                                        &Self::OnSelectHubSupportSystem),
        }};
    return &map;
}

BOOL Support_System_Hub_Position::OnInitDialog()
{
    CDialog::OnInitDialog();
    Update(0);
    return TRUE;
}

void Support_System_Hub_Position::SelectUnit(ECUHubPosition* unit)
{
    // The pointer and the shared number are set together: the number, -1 with no unit, is what the
    // position rules see of this page's selection.
    m_selectedUnit = unit;
    *Data().selectedUnitHubPosition = unit != nullptr ? int(unit->hubPosition) : -1;
}

void Support_System_Hub_Position::Update(BYTE)
{
    UpdateSSHUHubPositionList();
    UpdateSHHuHubPosition();
}

void Support_System_Hub_Position::UpdateSSHUHubPositionList()
{
    auto* const list = dynamic_cast<velk::ui::CListBox*>(GetDlgItem(IDC_SUPPORT_SYSTEM_UNITS));
    CKolm_Obj* const kolm = StationObject();
    CObjectManager* const manager = CObjectManager::Get();
    if (list == nullptr)
        return;
    const int selected = list->GetCurSel();
    const auto* const remembered =
        selected >= 0 ? static_cast<const ECUHubPosition*>(list->GetItemDataPtr(selected)) : nullptr;
    // The number is taken before the list is emptied, because the selection goes with its rows;
    // SelectSSHuNodes finds the unit again by it. With nothing selected, 0 is searched for.
    const int rememberedHub = remembered != nullptr ? int(remembered->hubPosition) : 0;
    list->ResetContent();
    SSHWU_HubPosition& units = *Data().supportSystemHubPositions;
    const DWORD control = Data().nodeControl->m_supportSystemControl;
    if (kolm != nullptr && manager != nullptr && control != 0)
    {
        CStringArray lines;
        kolm->AppendExternalNodeUnits(lines, units, int(control));
        // One line for each entry whose unit the object model holds, in the entries' order.
        const INT_PTR count = std::min<INT_PTR>(INT_PTR(units.numberOfEntries), units.entries.GetSize());
        INT_PTR line = 0;
        for (INT_PTR i = 0; i < count && line < lines.GetSize(); ++i)
        {
            ECUHubPosition& entry = units.entries[i];
            if (manager->GetRU_Obj(entry.funcType, int(entry.instance)) == nullptr)
                continue;
            const int item = list->AddString(lines[line++]);
            // The row points at the entry itself: `entries` must not be resized or reloaded while
            // rows exist, or their pointers dangle.
            list->SetItemData(item, DWORD_PTR(&entry));
        }
    }
    SelectSSHuNodes(rememberedHub);
}

void Support_System_Hub_Position::SelectSSHuNodes(int hubPosition)
{
    auto* const list = dynamic_cast<velk::ui::CListBox*>(GetDlgItem(IDC_SUPPORT_SYSTEM_UNITS));
    if (list == nullptr || list->GetCount() == 0)
    {
        SelectUnit(nullptr);
        return;
    }
    // The first row is the fallback when no unit sits at `hubPosition`; otherwise the first match
    // is selected.
    list->SetCurSel(0);
    for (int i = 0; i < list->GetCount(); ++i)
        if (int(static_cast<const ECUHubPosition*>(list->GetItemDataPtr(i))->hubPosition) == hubPosition)
        {
            list->SetCurSel(i);
            break;
        }
    SelectUnit(static_cast<ECUHubPosition*>(list->GetItemDataPtr(list->GetCurSel())));
}

void Support_System_Hub_Position::OnSelectSupportSystem()
{
    auto* const list = dynamic_cast<velk::ui::CListBox*>(GetDlgItem(IDC_SUPPORT_SYSTEM_UNITS));
    const int selected = list != nullptr ? list->GetCurSel() : LB_ERR;
    SelectUnit(selected >= 0 ? static_cast<ECUHubPosition*>(list->GetItemDataPtr(selected)) : nullptr);
    UpdateSHHuHubPosition();
}

void Support_System_Hub_Position::GetAvaliableShuHubPosition(CArray<int, int>& out, FuncType funcType)
{
    out.RemoveAll();
    CConfigObj* const config = ConfigObject();
    if (config == nullptr)
        return;
    const int wanted = *Data().selectedUnitHubPosition;
    config->GetAvailableShuHubPosition(out, funcType, *Data().nodeControl, *Data().supportSystemHubPositions,
                                       *Data().allHubPositions != 0, wanted);
    // With only recommended positions listed, the unit's current position may be missing from
    // them. It is remembered rather than added to `out`, so UpdateSHHuHubPosition can list it
    // while UpdateSupportSysRecommendTxt still sees that it is not recommended.
    if (*Data().allHubPositions == 0 && wanted != -1 && !Holds(out, wanted))
        m_rememberedRow = wanted;
}

void Support_System_Hub_Position::UpdateSHHuHubPosition()
{
    // GetAvaliableShuHubPosition sets this field but does not clear it, so the row remembered for
    // the unit shown before has to go here.
    m_rememberedRow = -1;
    velk::ui::CComboBox* const combo = Combo(IDC_UNIT_HUB_POSITION);
    if (combo == nullptr)
        return;
    if (m_selectedUnit == nullptr)
    {
        combo->EnableWindow(FALSE);
        UpdateSupportSysRecommendTxt();
        return;
    }
    CArray<int, int> rows;
    GetAvaliableShuHubPosition(rows, m_selectedUnit->funcType);
    if (m_rememberedRow != -1)
        rows.Add(m_rememberedRow);
    combo->ResetContent();
    // The outer loop keeps the order of the positions offered, the remembered one last; the table
    // supplies the names. A position without a table row gets no line.
    for (INT_PTR i = 0; i < rows.GetSize(); ++i)
        for (const HDLC_AddressTableEntry_t& row : HubPositionTable())
            if (row.hubPosition == rows[i])
            {
                const int item = combo->AddString(row.name);
                combo->SetItemData(item, DWORD_PTR(row.hubPosition));
            }
    SelectComboItem(int(m_selectedUnit->hubPosition), IDC_UNIT_HUB_POSITION);
    UpdateSupportSysRecommendTxt();
}

void Support_System_Hub_Position::UpdateSupportSysRecommendTxt()
{
    velk::ui::CWnd* const text = GetDlgItem(IDC_UNIT_HUB_TEXT);
    if (text == nullptr)
        return;
    const HDLC_AddressTableEntry_t* const row =
        m_selectedUnit != nullptr ? HubRowOf(IDC_UNIT_HUB_POSITION, SelectedItem(IDC_UNIT_HUB_POSITION))
                                  : nullptr;
    if (row == nullptr)
    {
        text->ShowWindow(SW_HIDE);
        return;
    }
    // The setting is switched off for one call to get the recommended positions alone, whatever
    // the user chose. It is shared with the dialog, so nothing may return before it is put back.
    const BYTE all = *Data().allHubPositions;
    *Data().allHubPositions = 0;
    CArray<int, int> recommended;
    GetAvaliableShuHubPosition(recommended, m_selectedUnit->funcType);
    *Data().allHubPositions = all;
    if (Holds(recommended, row->hubPosition))
    {
        text->ShowWindow(SW_HIDE);
        return;
    }
    text->SetWindowText("Hub Position is not recommended");
    text->ShowWindow(SW_SHOW);
}

void Support_System_Hub_Position::OnSelectHubSupportSystem()
{
    const HDLC_AddressTableEntry_t* const row =
        HubRowOf(IDC_UNIT_HUB_POSITION, SelectedItem(IDC_UNIT_HUB_POSITION));
    if (m_selectedUnit != nullptr && row != nullptr)
    {
        // `m_selectedUnit` points into the shared entries, so the refill in Update(0) reads the
        // new position from the selected row and searches the rebuilt list by it.
        m_selectedUnit->hubPosition = DWORD(row->hubPosition);
        *Data().selectedUnitHubPosition = row->hubPosition;
    }
    Update(0);
}

void Support_System_Hub_Position::UpdateExternalVisible()
{
    const bool controller = Data().nodeControl->m_supportSystemControl == 1;
    EnableControls({IDC_UNIT_HUB_POSITION, IDC_SUPPORT_SYSTEM_UNITS, IDC_UNIT_HUB_LABEL, IDC_UNIT_HUB_TEXT},
                   controller);
    auto* const list = dynamic_cast<velk::ui::CListBox*>(GetDlgItem(IDC_SUPPORT_SYSTEM_UNITS));
    CConfigObj* const config = ConfigObject();
    CKolm_Obj* const kolm = StationObject();
    // Default positions are fetched only while the list is empty: then no row and no
    // `m_selectedUnit` points into the entries that the reload replaces. If the read fails, the
    // page is not refreshed and the list stays empty.
    if (!controller || list == nullptr || list->GetCount() != 0 || config == nullptr || kolm == nullptr)
        return;
    // A controller whose IDB holds no positions for its units gets the defaults.
    config->PostCreateSSHWU_HubPosition(0, nullptr);
    if (kolm->GetKolm_SSHWUHubPosition(*Data().supportSystemHubPositions) == srOK)
        Update(0);
}
