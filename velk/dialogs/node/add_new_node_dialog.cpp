#include "velk/dialogs/node/add_new_node_dialog.h"

#include "velk/resources/node_dialog_resources.h"
#include "velk/resources/velk_resources.h"
#include "velk/shell/common/verify.h"

#include "general/user_info.h"
#include "platform/ui/command_map.h"
#include "platform/ui/controls.h"

using namespace velk::resources;

namespace
{

bool IsCascadingHub(int hubPosition)
{
    return hubPosition == hpECX || hubPosition == hpECY;
}

// Whether one of the A5 to A7 positions is where a new node goes first on this cabinet type.
bool PrefersA5ToA7(CabinetType type)
{
    return type == ctJokaRUS || type == ctKevoRUG || type == ctKevoRUS || type == ctJokaRUG;
}

} // namespace

CAddNewNode_Dialog::CAddNewNode_Dialog(BYTE allHubPositions, velk::ui::CWnd* parent)
    : Hub_Position(IDD_ADD_NEW_NODE, parent), m_allHubPositions(allHubPositions)
{
    RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_ADD_NEW_NODE);
}

const velk::ui::CommandMap* CAddNewNode_Dialog::GetCommandMap() const
{
    using Self = CAddNewNode_Dialog;
    static const velk::ui::CommandMap map{
        CDialog::GetCommandMap(),
        {
            velk::ui::OnClicked<Self>(IDC_ALL_HUB_POSITIONS_NEW_NODE, &Self::OnBnClickedAllHubositions),
            velk::ui::OnCommandOf<Self>(IDC_HUB_ADDRESS, CBN_SELCHANGE, &Self::OnSelectHubAddress),
            velk::ui::OnCommandOf<Self>(IDC_CASCADING_ORDER, CBN_SELCHANGE, &Self::OnSelectCascadingOrder),
        }};
    return &map;
}

BOOL CAddNewNode_Dialog::OnInitDialog()
{
    CheckDlgButton(IDC_ALL_HUB_POSITIONS_NEW_NODE, m_allHubPositions == 1 ? BST_CHECKED : BST_UNCHECKED);
    if (IsCascading())
        UpdateRecommendedCascadingOrder();
    Update(0);
    SetDlgItemText(IDC_NEW_NODE_FULL_NAME, m_fullDistinguishedName);
    SetDlgItemText(IDC_NEW_NODE_LOGICAL_NAME, m_logicalName);
    for (int id : {IDC_NEW_NODE_FULL_NAME, IDC_NEW_NODE_LOGICAL_NAME})
        if (velk::ui::CWnd* const edit = GetDlgItem(id))
            edit->EnableWindow(FALSE);
    CDialog::OnInitDialog();
    return TRUE;
}

void CAddNewNode_Dialog::Update(BYTE)
{
    UpdateHubAddress();
    UpdateCascadingOrder();
    velk::ui::CComboBox* const hubs = Combo(IDC_HUB_ADDRESS);
    CString text;
    const int selected = hubs != nullptr ? hubs->GetCurSel() : CB_ERR;
    if (selected != CB_ERR)
        hubs->GetLBText(selected, text);
    if (velk::ui::CWnd* const ok = GetDlgItem(IDOK))
        ok->EnableWindow(text.IsEmpty() ? FALSE : TRUE);
}

void CAddNewNode_Dialog::UpdateHubAddress()
{
    const bool prefersA5 = PrefersA5ToA7(CabinetTypeOfCabinet0());
    int preferred = -1;
    FillHubPositionCombo(
        IDC_HUB_ADDRESS, HubRequest::kNewNode, m_allHubPositions != 0, m_cascadingOrder.value,
        [&](const HDLC_AddressTableEntry_t& row)
        {
            if (prefersA5 && preferred == -1 &&
                (row.hubPosition == hpA5 || row.hubPosition == hpA6 || row.hubPosition == hpA7))
                preferred = row.hubPosition;
        });
    velk::ui::CComboBox* const hubs = Combo(IDC_HUB_ADDRESS);
    if (hubs == nullptr)
        return;
    if (preferred != -1)
        SelectComboItem(preferred, IDC_HUB_ADDRESS);
    else if (hubs->GetCount() > 0)
        hubs->SetCurSel(0);
    if (m_hubPosition.hubPosition != -1)
        SelectComboItem(m_hubPosition.hubPosition, IDC_HUB_ADDRESS);
}

void CAddNewNode_Dialog::UpdateCascadingOrder()
{
    velk::ui::CComboBox* const orders = Combo(IDC_CASCADING_ORDER);
    if (orders == nullptr)
        return;
    if (!IsCascading())
    {
        orders->ShowWindow(SW_HIDE);
        if (velk::ui::CWnd* const label = GetDlgItem(IDC_CASCADING_ORDER_LABEL))
            label->ShowWindow(SW_HIDE);
        return;
    }
    orders->ShowWindow(SW_SHOW);
    orders->EnableWindow(FALSE);
    orders->SetCurSel(-1);
    const HDLC_AddressTableEntry_t* const hub = HubRowOf(IDC_HUB_ADDRESS, SelectedItem(IDC_HUB_ADDRESS));
    if (hub == nullptr || !IsCascadingHub(hub->hubPosition))
        return;
    FillCascadingCombo(IDC_CASCADING_ORDER, HubRequest::kNewNode, hub->hubPosition);
    orders->EnableWindow(TRUE);
    SelectComboItem(m_cascadingOrder.value != kNoOrder ? m_cascadingOrder.value
                                                       : RecommendedOrderAt(hub->hubPosition),
                    IDC_CASCADING_ORDER);
}

void CAddNewNode_Dialog::UpdateRecommendedCascadingOrder()
{
    HubNodeEntries collected;
    const Kolm_NodeControl* const node = Data().nodeControl;
    const Kolm_EC_CascadingOrder* const order = Data().cascadingOrder;
    const bool ownEC = IsECPosition(OwnHubPosition());
    if (node != nullptr && (ownEC || ExternalNodeCount() > 0))
    {
        collected.push_back({OwnHubPosition(), OwnCascadingOrder()});
        const INT_PTR entries = order != nullptr ? std::min<INT_PTR>(INT_PTR(order->numberOfEntries),
                                                                     node->m_externalNodes.GetSize())
                                                 : 0;
        for (INT_PTR i = 0; i < entries; ++i)
            collected.push_back({int(node->m_externalNodes[i].hubPosition), ExternalCascadingOrder(int(i))});
    }
    if (RecommendFrom(collected) == CascadeUse::kNone)
        m_cascadingOrder = CascadingTable().front();
}

void CAddNewNode_Dialog::OnSelectHubAddress()
{
    if (const HDLC_AddressTableEntry_t* const hub = HubRowOf(IDC_HUB_ADDRESS, SelectedItem(IDC_HUB_ADDRESS)))
    {
        m_hubPosition = *hub;
        if (!IsCascadingHub(hub->hubPosition))
            m_cascadingOrder = Cascading_Order_t{kNoOrder, CString()};
    }
    Update(0);
}

void CAddNewNode_Dialog::OnSelectCascadingOrder()
{
    if (!IsCascading())
        return;
    const Cascading_Order_t* const order =
        CascadingRowOf(IDC_CASCADING_ORDER, SelectedItem(IDC_CASCADING_ORDER));
    m_cascadingOrder = order != nullptr ? *order : Cascading_Order_t{kNoOrder, CString()};
    Update(0);
}

void CAddNewNode_Dialog::OnBnClickedAllHubositions()
{
    m_allHubPositions = IsDlgButtonChecked(IDC_ALL_HUB_POSITIONS_NEW_NODE) == BST_CHECKED ? 1 : 0;
    Update(0);
}

void CAddNewNode_Dialog::OnOK()
{
    velk::ui::CComboBox* const hubs = Combo(IDC_HUB_ADDRESS);
    if (hubs != nullptr && hubs->GetCount() > 0)
    {
        if (const HDLC_AddressTableEntry_t* const hub = HubRowOf(IDC_HUB_ADDRESS, hubs->GetCurSel()))
            m_hubPosition = *hub;
        m_fullDistinguishedName = GetDlgItemText(IDC_NEW_NODE_FULL_NAME);
        m_logicalName = GetDlgItemText(IDC_NEW_NODE_LOGICAL_NAME);
    }
    if (IsCascading())
    {
        const Cascading_Order_t* const order =
            CascadingRowOf(IDC_CASCADING_ORDER, SelectedItem(IDC_CASCADING_ORDER));
        m_cascadingOrder = order != nullptr ? *order : CascadingTable().front();
    }
    const struct
    {
        CString* text;
        const char* refusal;
    } names[] = {
        {&m_logicalName, "Invalid Logical Name text.\r\n"},
        {&m_fullDistinguishedName, "Invalid Full Distinguished Name text.\r\n"},
    };
    for (const auto& name : names)
        if (!TakeFreeText(*name.text, kNodeNameWidth, name.refusal, *name.text))
            return;
    m_result = IDOK;
    EndDialog(IDOK);
}

void CAddNewNode_Dialog::OnCancel()
{
    m_result = IDCANCEL;
    EndDialog(IDCANCEL);
}

BOOL CAddNewNode_Dialog::PreTranslateMessage(MSG* msg)
{
    // Modal on its own: Escape is its Cancel, not a close request to the window under it.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE)
    {
        OnCancel();
        return TRUE;
    }
    return Hub_Position::PreTranslateMessage(msg);
}
