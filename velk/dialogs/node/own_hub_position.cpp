/*
 * Edits the station's own node straight in the working data shared with the other pages: role, hub
 * position, cascading order and the HDLC address that follows from them. A selection handler
 * writes its choice to that data first and then refreshes the page, which refills the controls
 * from the data and may settle the order and address once more. `m_currentOwnOrder` carries
 * between these calls whether the node has an order of its own or takes the recommended one. The
 * two names go another way: they stay in their boxes through refreshes until
 * UpdateLogicAndFullName reads them.
 */
#include "velk/dialogs/node/own_hub_position.h"

#include "velk/dialogs/node/node_parameter_tab_ctrl.h"
#include "velk/resources/node_dialog_resources.h"
#include "velk/resources/velk_resources.h"

#include "platform/ui/command_map.h"

using namespace velk::resources;

namespace
{

// The full distinguished name comes with 31:0.
constexpr StructRev kFullNameStructRev = 176;

CString Trimmed(const CString& text)
{
    CString trimmed = text;
    trimmed.Trim();
    return trimmed;
}

} // namespace

Own_Hub_Position::Own_Hub_Position(CNodeParameterTabCtrl* tabs)
    : Hub_Position(IDD_OWN_HUB_POSITION), m_tabs(tabs)
{
    RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_OWN_HUB_POSITION);
}

const velk::ui::CommandMap* Own_Hub_Position::GetCommandMap() const
{
    using Self = Own_Hub_Position;
    static const velk::ui::CommandMap map{
        CDialog::GetCommandMap(),
        {
            velk::ui::OnClicked<Self>(IDC_SUPPORT_SYSTEM_TRUE, &Self::OnSCC),
            velk::ui::OnClicked<Self>(IDC_SUPPORT_SYSTEM_FALSE, &Self::OnSCC),
            velk::ui::OnCommandOf<Self>(IDC_OWN_HUB_POSITION, CBN_SELCHANGE, &Self::OnSelectOwnHubPosition),
            velk::ui::OnCommandOf<Self>(IDC_OWN_CASCADING_ORDER, CBN_SELCHANGE,
                                        &Self::OnCbnSelchangeComboOwnCascadingOrder),
        }};
    return &map;
}

BOOL Own_Hub_Position::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_dugWithRug = IsDUGwithRUG(CabinetTypeOfCabinet0());
    UpdateRecommendedCascadingOrder();
    Update(0);
    return TRUE;
}

void Own_Hub_Position::ResetHubPosition()
{
    for (int id : {IDC_OWN_LOGICAL_NAME, IDC_OWN_FULL_NAME, IDC_SHARED_CABINET_ID})
        SetDlgItemText(id, "");
}

void Own_Hub_Position::Update(BYTE flag)
{
    // The hub position goes before the cascading order, which is chosen from the row then selected
    // in the hub combo. The lock at the end has to come last, as UpdateOwnHubPosition enables the
    // combo again.
    UpdateSSC();
    UpdateOwnHubPosition();
    UpdateOwnCascadingOrder();
    UpdateLogicalName(flag);
    UpdatePrimaryDistinguishedName(flag);
    updateOwnSharedCabinetParameters(0);
    // Connected to a station that cannot take a new role or position: they stay as they are.
    if (IsNodeControlFixed(StationObject()))
        EnableControls({IDC_SUPPORT_SYSTEM_TRUE, IDC_SUPPORT_SYSTEM_FALSE, IDC_OWN_HUB_POSITION}, false);
}

void Own_Hub_Position::UpdateRecommendedCascadingOrder()
{
    // Away from EC X and EC Y, or without cascading, the node counts as having no order, even
    // though the data holds a number such as 0. Only external nodes are collected below, so the
    // own node does not block its own order in the recommendation.
    m_currentOwnOrder = IsECPosition(OwnHubPosition()) ? OwnCascadingOrder() : kNoOrder;
    HubNodeEntries collected;
    for (int i = 0; i < ExternalNodeCount(); ++i)
        collected.push_back(
            {int(Data().nodeControl->m_externalNodes[i].hubPosition), ExternalCascadingOrder(i)});
    RecommendFrom(collected);
}

void Own_Hub_Position::UpdateSSC()
{
    const bool controller = Data().nodeControl->m_supportSystemControl == 1;
    CheckDlgButton(IDC_SUPPORT_SYSTEM_TRUE, controller ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_SUPPORT_SYSTEM_FALSE, controller ? BST_UNCHECKED : BST_CHECKED);
}

void Own_Hub_Position::UpdateOwnHubPosition()
{
    FillHubPositionCombo(IDC_OWN_HUB_POSITION, HubRequest::kOwn, *Data().allHubPositions != 0,
                         m_currentOwnOrder);
    velk::ui::CComboBox* const combo = Combo(IDC_OWN_HUB_POSITION);
    if (combo == nullptr)
        return;
    if (OwnHubPosition() == hpNA)
    {
        combo->SetCurSel(-1);
        combo->EnableWindow(FALSE);
    }
    else
    {
        SelectComboItem(OwnHubPosition(), IDC_OWN_HUB_POSITION);
        combo->EnableWindow(TRUE);
    }
    ShowRecommendText(IDC_OWN_HUB_POSITION, IDC_OWN_HUB_TEXT);
}

void Own_Hub_Position::UpdateOwnCascadingOrder()
{
    velk::ui::CComboBox* const orders = Combo(IDC_OWN_CASCADING_ORDER);
    if (orders == nullptr)
        return;
    if (!IsCascading())
    {
        ShowControls({IDC_OWN_CASCADING_ORDER, IDC_OWN_ORDER_LABEL}, false);
        return;
    }
    ShowControls({IDC_OWN_CASCADING_ORDER, IDC_OWN_ORDER_LABEL}, true);
    const HDLC_AddressTableEntry_t* const hub =
        HubRowOf(IDC_OWN_HUB_POSITION, SelectedItem(IDC_OWN_HUB_POSITION));
    if (hub == nullptr || !IsECPosition(hub->hubPosition))
    {
        orders->ResetContent();
        orders->EnableWindow(FALSE);
        return;
    }
    Kolm_EC_CascadingOrder& cascading = *Data().cascadingOrder;
    FillCascadingCombo(IDC_OWN_CASCADING_ORDER, HubRequest::kOwn, hub->hubPosition);
    // A node without an order takes the recommended one; an order it already has is not
    // overwritten here. With 3 recommended at EC X, a node coming from a hub that does not cascade
    // goes from 0 to 3, while one holding 2 keeps 2.
    if (m_currentOwnOrder == kNoOrder && RecommendedOrderAt(hub->hubPosition) != kNoOrder)
        cascading.nodeCascadingOrder = DWORD(RecommendedOrderAt(hub->hubPosition));
    SelectComboItem(int(cascading.nodeCascadingOrder), IDC_OWN_CASCADING_ORDER);
    // The order is read back from the row the combo shows, because the stored one may not be
    // offered when its address belongs to an external node. The address below then fits the order
    // on display.
    if (const Cascading_Order_t* const shown = CascadingRowOf(IDC_OWN_CASCADING_ORDER, orders->GetCurSel()))
        cascading.nodeCascadingOrder = DWORD(shown->value);
    Data().nodeControl->m_hdlcAddress =
        DWORD(GetHDLCAddress(int(cascading.nodeCascadingOrder), hub->hubPosition));
    orders->EnableWindow(TRUE);
}

void Own_Hub_Position::UpdateLogicalName(BYTE flag)
{
    velk::ui::CWnd* const edit = GetDlgItem(IDC_OWN_LOGICAL_NAME);
    // With flag 0, text in the box wins over the stored name. Update(0) follows a selection on
    // this page, when a typed name is not in the data yet, so rewriting the box would lose it. An
    // empty box is filled from the data again.
    if (edit == nullptr || (!GetDlgItemText(IDC_OWN_LOGICAL_NAME).IsEmpty() && flag == 0))
        return;
    if (auto* const text = dynamic_cast<velk::ui::CEdit*>(edit))
        text->LimitText(kNodeNameWidth);
    SetDlgItemText(IDC_OWN_LOGICAL_NAME, Trimmed(Data().nodeControl->m_logicalName));
}

void Own_Hub_Position::UpdatePrimaryDistinguishedName(BYTE flag)
{
    velk::ui::CWnd* const edit = GetDlgItem(IDC_OWN_FULL_NAME);
    if (edit == nullptr)
        return;
    if (GetDlgItemText(IDC_OWN_FULL_NAME).IsEmpty() || flag != 0)
    {
        if (auto* const text = dynamic_cast<velk::ui::CEdit*>(edit))
            text->LimitText(kNodeNameWidth);
        SetDlgItemText(IDC_OWN_FULL_NAME, Trimmed(Data().nodeControl->m_fullDistinguishedName));
    }
    // This stands outside the block above, so that older revisions close the box even when its
    // text is left alone.
    if (GetStructRev() < kFullNameStructRev)
        edit->EnableWindow(FALSE);
}

void Own_Hub_Position::updateOwnSharedCabinetParameters(BYTE flag)
{
    auto* const edit = dynamic_cast<velk::ui::CEdit*>(GetDlgItem(IDC_SHARED_CABINET_ID));
    if (edit == nullptr || Data().sharedCabinetParameters == nullptr)
        return;
    Kolm_SharedCabinetParameters& shared = *Data().sharedCabinetParameters;
    edit->LimitText(kSharedCabinetIdWidth);
    if (Data().nodeControl->m_supportSystemControl != 0 || m_dugWithRug)
    {
        // A controller shares no cabinet: what was typed is kept, the box emptied.
        const CString typed = GetDlgItemText(IDC_SHARED_CABINET_ID);
        // Refreshes repeat while the box is empty and closed, so an empty text must not replace
        // the identifier. A typed `A1` is stored here on the switch to controller and the box
        // emptied; the switch back finds it empty and shows `A1` again.
        if (!typed.IsEmpty())
            shared.identifier = typed;
        SetDlgItemText(IDC_SHARED_CABINET_ID, "");
        edit->EnableWindow(FALSE);
        return;
    }
    edit->EnableWindow(TRUE);
    if (GetDlgItemText(IDC_SHARED_CABINET_ID).IsEmpty() || flag != 0)
        SetDlgItemText(IDC_SHARED_CABINET_ID, Trimmed(shared.identifier));
}

void Own_Hub_Position::UpdateLogicAndFullName()
{
    Kolm_NodeControl& node = *Data().nodeControl;
    // The full name is read only after the logical name was accepted; a refused logical name
    // leaves both stored names as they were.
    if (TakeFreeText(GetDlgItemText(IDC_OWN_LOGICAL_NAME), kNodeNameWidth, "Invalid Logical Name text.\r\n",
                     node.m_logicalName))
        TakeFreeText(GetDlgItemText(IDC_OWN_FULL_NAME), kNodeNameWidth,
                     "Invalid Full Distinguished Name text.\r\n", node.m_fullDistinguishedName);
}

void Own_Hub_Position::UpdateSharedCabinetIdentifier()
{
    // A closed box (a controller, a DUG with RUG) holds no identifier: the stored one stays.
    velk::ui::CWnd* const edit = GetDlgItem(IDC_SHARED_CABINET_ID);
    if (Data().sharedCabinetParameters != nullptr && edit != nullptr && edit->IsWindowEnabled())
        TakeFreeText(Trimmed(GetDlgItemText(IDC_SHARED_CABINET_ID)), kSharedCabinetIdWidth,
                     "Invalid Shared Cabinet Identifier text.\r\n",
                     Data().sharedCabinetParameters->identifier);
}

// Cascading orders are matched to external nodes by index, so both arrays lose entry k together.
// The order list may be shorter than the node list, hence the check of its size, and its count
// stops at 0. `k` must be a valid node index; later nodes move down by one, so a loop must look at
// k again after a removal.
void Own_Hub_Position::RemoveExternalNode(int k)
{
    Kolm_NodeControl& node = *Data().nodeControl;
    node.m_externalNodes.RemoveAt(k);
    --node.m_noOfExternalNodes;
    Kolm_EC_CascadingOrder& cascading = *Data().cascadingOrder;
    if (k < cascading.entries.GetSize())
        cascading.entries.RemoveAt(k);
    if (cascading.numberOfEntries > 0)
        --cascading.numberOfEntries;
}

void Own_Hub_Position::OnSCC()
{
    Kolm_NodeControl& node = *Data().nodeControl;
    // The role is stored first, because ExternalNodeCount, which bounds the loop below, counts
    // external nodes only for a controller. Giving the role up removes nothing: the nodes stay in
    // the data, uncounted.
    node.m_supportSystemControl = IsDlgButtonChecked(IDC_SUPPORT_SYSTEM_TRUE) == BST_CHECKED ? 1 : 0;
    UpdateMaxNoOfExternalNodes();
    if (node.m_supportSystemControl == 1)
    {
        const int own = OwnHubPosition();
        const DWORD ownAddress = node.m_hdlcAddress;
        for (int k = 0; k < ExternalNodeCount();)
        {
            const ExternalNodeDataType& external = node.m_externalNodes[k];
            const int hub = int(external.hubPosition);
            const int order = ExternalCascadingOrder(k);
            bool remove = external.hdlcAddress == ownAddress;
            if (!remove && IsCascading())
            {
                if ((IsECPosition(own) && OwnCascadingOrder() == 0) || (IsECPosition(hub) && order == 0))
                {
                    // A node at order 0 takes its hub's first address: no node cascades beside it.
                    node.m_externalNodes.RemoveAll();
                    node.m_noOfExternalNodes = 0;
                    Data().cascadingOrder->entries.RemoveAll();
                    Data().cascadingOrder->numberOfEntries = 0;
                    break;
                }
                // These tests work from positions and orders instead of stored addresses. An
                // external node goes if its hub is exclusive with the own one, or if both work out
                // to the same address: the own node at EC X with order 1 has 252, and so would an
                // external node at EC X with order 1.
                remove = CountExclusiveConflicts({hub}, own) > 0 ||
                         IsHDLCAddressUsed({{hub, order}}, own, OwnCascadingOrder());
            }
            if (remove)
                RemoveExternalNode(k);
            else
                ++k;
        }
    }
    // The selection is dropped before the pages refresh, since a removal shifts or frees the array
    // entry it may point to. ShowCurrentPage comes last and has the page shown work out its
    // recommendations for the nodes left.
    m_tabs->ForgetSelectedNode();
    m_tabs->UpdatePages();
    m_tabs->ShowCurrentPage();
}

void Own_Hub_Position::OnSelectOwnHubPosition()
{
    const HDLC_AddressTableEntry_t* const row =
        HubRowOf(IDC_OWN_HUB_POSITION, SelectedItem(IDC_OWN_HUB_POSITION));
    if (row == nullptr)
        return;
    Kolm_NodeControl& node = *Data().nodeControl;
    node.m_hubPosition = DWORD(row->hubPosition);
    if (!IsCascading())
        node.m_hdlcAddress = DWORD(row->hdlcAddress);
    else
    {
        Kolm_EC_CascadingOrder& cascading = *Data().cascadingOrder;
        if (!IsECPosition(row->hubPosition))
        {
            // Clearing `m_currentOwnOrder` as well lets a later move to EC X or EC Y start from
            // the recommendation. On a move between EC X and EC Y the order is kept here and only
            // the address is worked out anew.
            cascading.nodeCascadingOrder = 0;
            m_currentOwnOrder = kNoOrder;
        }
        else if (m_currentOwnOrder == kNoOrder && RecommendedOrderAt(row->hubPosition) != kNoOrder)
            cascading.nodeCascadingOrder = DWORD(RecommendedOrderAt(row->hubPosition));
        node.m_hdlcAddress = DWORD(GetHDLCAddress(int(cascading.nodeCascadingOrder), row->hubPosition));
    }
    Update(0);
    UpdateMaxNoOfExternalNodes();
}

void Own_Hub_Position::OnCbnSelchangeComboOwnCascadingOrder()
{
    Kolm_EC_CascadingOrder& cascading = *Data().cascadingOrder;
    const Cascading_Order_t* const row =
        CascadingRowOf(IDC_OWN_CASCADING_ORDER, SelectedItem(IDC_OWN_CASCADING_ORDER));
    // Without a row the node counts as having no order, and Update(0) puts in the recommended one
    // if there is one. A chosen row sets `m_currentOwnOrder` too, which stops Update from
    // replacing the choice by the recommendation.
    if (row == nullptr)
    {
        cascading.nodeCascadingOrder = 0;
        m_currentOwnOrder = kNoOrder;
    }
    else
    {
        cascading.nodeCascadingOrder = DWORD(row->value);
        m_currentOwnOrder = row->value;
        Data().nodeControl->m_hdlcAddress = DWORD(GetHDLCAddress(row->value, OwnHubPosition()));
    }
    Update(0);
    UpdateMaxNoOfExternalNodes();
}

void Own_Hub_Position::UpdateMaxNoOfExternalNodes()
{
    *Data().maxExternalNodes = MaxNoOfExternalNodes(CabinetTypeOfCabinet0());
}
