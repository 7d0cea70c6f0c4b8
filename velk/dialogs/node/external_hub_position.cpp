#include "velk/dialogs/node/external_hub_position.h"

#include "velk/dialogs/node/add_new_node_dialog.h"
#include "velk/resources/node_dialog_resources.h"
#include "velk/resources/velk_resources.h"

#include "general/user_info.h"
#include "platform/ui/command_map.h"
#include "platform/ui/controls.h"

using namespace velk::resources;

namespace
{

constexpr int kMaxExternalNodes = 7;
// What a node moved or added in the dialog is called until the station tells its name.
constexpr const char* kNotAvailable = "NOT AVAILABLE";

CString Trimmed(const CString& text)
{
    CString trimmed = text;
    trimmed.Trim();
    return trimmed;
}

} // namespace

External_Hub_Position::External_Hub_Position() : Hub_Position(IDD_EXTERNAL_HUB_POSITION)
{
    RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_EXTERNAL_HUB_POSITION);
}

void External_Hub_Position::InitData(const HubPositionData& data)
{
    CHubPositionRules::InitData(data);
    m_placeholder = data.selectedNode != nullptr ? *data.selectedNode : nullptr;
}

const velk::ui::CommandMap* External_Hub_Position::GetCommandMap() const
{
    using Self = External_Hub_Position;
    static const velk::ui::CommandMap map{
        CDialog::GetCommandMap(),
        {
            velk::ui::OnClicked<Self>(IDC_ADD_NODE, &Self::OnAddNode),
            velk::ui::OnClicked<Self>(IDC_DELETE_NODE, &Self::OnRemoveNode),
            velk::ui::OnCommandOf<Self>(IDC_EXTERNAL_NODES, LBN_SELCHANGE, &Self::OnSelectNode),
            velk::ui::OnCommandOf<Self>(IDC_EXTERNAL_HUB_POSITION, CBN_SELCHANGE, &Self::OnSelectHubPosition),
            velk::ui::OnCommandOf<Self>(IDC_EXTERNAL_CASCADING_ORDER, CBN_SELCHANGE,
                                        &Self::OnSelectCascadingOrder),
        }};
    return &map;
}

BOOL External_Hub_Position::OnInitDialog()
{
    CDialog::OnInitDialog();
    UpdateRecommendedCascadingOrder();
    Update(0);
    return TRUE;
}

ExternalNodeDataType* External_Hub_Position::SelectedNode() const
{
    ExternalNodeDataType* const node = *Data().selectedNode;
    return node != m_placeholder ? node : nullptr;
}

int External_Hub_Position::SelectedIndex() const
{
    const ExternalNodeDataType* const node = SelectedNode();
    if (node == nullptr)
        return -1;
    const CArray<ExternalNodeDataType, const ExternalNodeDataType&>& nodes =
        Data().nodeControl->m_externalNodes;
    for (int i = 0; i < ExternalNodeCount(); ++i)
        if (&nodes[i] == node)
            return i;
    return -1;
}

void External_Hub_Position::ForgetSelectedNode()
{
    *Data().selectedNode = m_placeholder;
    *Data().selectedCascadingOrder = kNoOrder;
}

void External_Hub_Position::SetNodeOrder(int index, int order)
{
    Kolm_EC_CascadingOrder& cascading = *Data().cascadingOrder;
    if (index < 0 || index >= cascading.entries.GetSize())
        return;
    cascading.entries[index] = DWORD(order);
    *Data().selectedCascadingOrder = order;
}

void External_Hub_Position::Update(BYTE)
{
    UpdateExternalNodes();
    UpdateExtLogicalName();
    UpdateExternalDistinguishedName();
    UpdateHubPosition();
    UpdateExternalCascadingOrder();
}

void External_Hub_Position::UpdateRecommendedCascadingOrder()
{
    const ExternalNodeDataType* const node = SelectedNode();
    m_currentSelectedOrder =
        node == nullptr || IsECPosition(int(node->hubPosition)) ? *Data().selectedCascadingOrder : kNoOrder;
    RecommendFrom(OtherNodes(HubRequest::kExternal));
}

void External_Hub_Position::UpdateExternalNodes()
{
    auto* const list = dynamic_cast<velk::ui::CListBox*>(GetDlgItem(IDC_EXTERNAL_NODES));
    if (list == nullptr)
        return;
    const int remembered = list->GetCurSel();
    list->ResetContent();
    if (Data().nodeControl->m_supportSystemControl == 0)
    {
        // Nothing shown, nothing selected: the records may move before the list shows again.
        SelectNode(-1);
        return;
    }
    Kolm_NodeControl& node = *Data().nodeControl;
    for (int i = 0; i < ExternalNodeCount(); ++i)
    {
        ExternalNodeDataType& external = node.m_externalNodes[i];
        const int hub = int(external.hubPosition);
        CString hubName = "NA";
        if (node.m_supportSystemControl == 1)
            for (const HDLC_AddressTableEntry_t& row : HubPositionTable())
                if (row.hubPosition == hub)
                    hubName = row.name;
        CString cascadingText;
        if (IsECPosition(hub))
        {
            const int order = ExternalCascadingOrder(i);
            CString orderName;
            orderName.Format("%d", order);
            for (const Cascading_Order_t& row : CascadingTable())
                if (row.value == order)
                    orderName = row.name;
            cascadingText.Format("Cascading order: %s, ", orderName.GetString());
        }
        CString line;
        line.Format("Hub pos:%s, %sLN:%s, FDN:%s", hubName.GetString(), cascadingText.GetString(),
                    Trimmed(external.logicalName).GetString(),
                    Trimmed(external.externalFullDistinguishedName).GetString());
        const int item = list->AddString(line);
        list->SetItemData(item, DWORD_PTR(&external));
    }
    SelectNode(remembered);
}

void External_Hub_Position::SelectNode(int index)
{
    auto* const list = dynamic_cast<velk::ui::CListBox*>(GetDlgItem(IDC_EXTERNAL_NODES));
    if (list == nullptr || list->GetCount() == 0)
    {
        ForgetSelectedNode();
        return;
    }
    if (index < 0 || index >= list->GetCount())
        index = 0;
    list->SetCurSel(index);
    *Data().selectedNode = static_cast<ExternalNodeDataType*>(list->GetItemDataPtr(index));
    if (IsCascading())
        *Data().selectedCascadingOrder = ExternalCascadingOrder(index);
    UpdateRecommendedCascadingOrder();
}

void External_Hub_Position::OnSelectNode()
{
    auto* const list = dynamic_cast<velk::ui::CListBox*>(GetDlgItem(IDC_EXTERNAL_NODES));
    const int index = list != nullptr ? list->GetCurSel() : LB_ERR;
    if (index < 0)
        ForgetSelectedNode();
    else
    {
        *Data().selectedNode = static_cast<ExternalNodeDataType*>(list->GetItemDataPtr(index));
        if (IsCascading())
            *Data().selectedCascadingOrder = ExternalCascadingOrder(index);
    }
    UpdateRecommendedCascadingOrder();
    UpdateHubPosition();
    UpdateExternalCascadingOrder();
    UpdateExternalDistinguishedName();
    UpdateExtLogicalName();
}

void External_Hub_Position::UpdateExtLogicalName()
{
    if (auto* const edit = dynamic_cast<velk::ui::CEdit*>(GetDlgItem(IDC_EXTERNAL_LOGICAL_NAME)))
        edit->LimitText(kNodeNameWidth);
    const ExternalNodeDataType* const node = SelectedNode();
    SetDlgItemText(IDC_EXTERNAL_LOGICAL_NAME, node != nullptr ? Trimmed(node->logicalName) : CString());
}

void External_Hub_Position::UpdateExternalDistinguishedName()
{
    if (auto* const edit = dynamic_cast<velk::ui::CEdit*>(GetDlgItem(IDC_EXTERNAL_FULL_NAME)))
        edit->LimitText(kNodeNameWidth);
    const ExternalNodeDataType* const node = SelectedNode();
    SetDlgItemText(IDC_EXTERNAL_FULL_NAME,
                   node != nullptr ? Trimmed(node->externalFullDistinguishedName) : CString());
}

void External_Hub_Position::UpdateHubPosition()
{
    velk::ui::CComboBox* const combo = Combo(IDC_EXTERNAL_HUB_POSITION);
    if (combo == nullptr)
        return;
    combo->ResetContent();
    if (Data().nodeControl->m_supportSystemControl != 0)
    {
        FillHubPositionCombo(IDC_EXTERNAL_HUB_POSITION, HubRequest::kExternal, *Data().allHubPositions != 0,
                             m_currentSelectedOrder);
        const ExternalNodeDataType* const node = SelectedNode();
        if (node != nullptr)
            SelectComboItem(int(node->hubPosition), IDC_EXTERNAL_HUB_POSITION);
        combo->EnableWindow(node != nullptr && !IsNodeControlFixed(StationObject()) ? TRUE : FALSE);
    }
    ShowRecommendText(IDC_EXTERNAL_HUB_POSITION, IDC_EXTERNAL_HUB_TEXT);
}

void External_Hub_Position::UpdateExternalCascadingOrder()
{
    velk::ui::CComboBox* const orders = Combo(IDC_EXTERNAL_CASCADING_ORDER);
    if (orders == nullptr)
        return;
    if (!IsCascading())
    {
        ShowControls({IDC_EXTERNAL_CASCADING_ORDER, IDC_EXTERNAL_ORDER_LABEL}, false);
        return;
    }
    ShowControls({IDC_EXTERNAL_CASCADING_ORDER, IDC_EXTERNAL_ORDER_LABEL}, true);
    orders->ResetContent();
    ExternalNodeDataType* const node = SelectedNode();
    const int index = SelectedIndex();
    if (Data().nodeControl->m_supportSystemControl == 0 || node == nullptr || index < 0 ||
        !IsECPosition(int(node->hubPosition)))
    {
        orders->EnableWindow(FALSE);
        return;
    }
    const int hub = int(node->hubPosition);
    FillCascadingCombo(IDC_EXTERNAL_CASCADING_ORDER, HubRequest::kExternal, hub);
    if (m_currentSelectedOrder == kNoOrder && RecommendedOrderAt(hub) != kNoOrder)
        SetNodeOrder(index, RecommendedOrderAt(hub));
    SelectComboItem(ExternalCascadingOrder(index), IDC_EXTERNAL_CASCADING_ORDER);
    if (const Cascading_Order_t* const shown =
            CascadingRowOf(IDC_EXTERNAL_CASCADING_ORDER, orders->GetCurSel()))
        SetNodeOrder(index, shown->value);
    node->hdlcAddress = DWORD(GetHDLCAddress(ExternalCascadingOrder(index), hub));
    orders->EnableWindow(TRUE);
}

void External_Hub_Position::OnSelectHubPosition()
{
    ExternalNodeDataType* const selected = SelectedNode();
    const HDLC_AddressTableEntry_t* const row =
        HubRowOf(IDC_EXTERNAL_HUB_POSITION, SelectedItem(IDC_EXTERNAL_HUB_POSITION));
    if (selected == nullptr || row == nullptr)
    {
        Update(0);
        return;
    }
    const int hub = row->hubPosition;
    selected->hubPosition = DWORD(hub);
    const int selectedOrder = *Data().selectedCascadingOrder;
    Kolm_NodeControl& node = *Data().nodeControl;
    for (int i = 0; i < ExternalNodeCount(); ++i)
    {
        ExternalNodeDataType& external = node.m_externalNodes[i];
        if (int(external.hubPosition) != hub || (IsCascading() && ExternalCascadingOrder(i) != selectedOrder))
            continue;
        if (IsCascading())
        {
            if (!IsECPosition(hub))
            {
                SetNodeOrder(i, 0);
                m_currentSelectedOrder = kNoOrder;
            }
            else if (m_currentSelectedOrder == kNoOrder && RecommendedOrderAt(hub) != kNoOrder)
                SetNodeOrder(i, RecommendedOrderAt(hub));
            external.hdlcAddress = DWORD(GetHDLCAddress(ExternalCascadingOrder(i), hub));
        }
        else
            external.hdlcAddress = DWORD(row->hdlcAddress);
        // The station has not told the name of the node now at this position.
        external.logicalName = PaddedText(kNotAvailable, kNodeNameWidth);
        external.externalSupportSystemControl = 2;
    }
    Update(0);
}

void External_Hub_Position::OnSelectCascadingOrder()
{
    const int index = SelectedIndex();
    const Cascading_Order_t* const row =
        CascadingRowOf(IDC_EXTERNAL_CASCADING_ORDER, SelectedItem(IDC_EXTERNAL_CASCADING_ORDER));
    if (index < 0 || row == nullptr)
        m_currentSelectedOrder = kNoOrder;
    else
    {
        SetNodeOrder(index, row->value);
        m_currentSelectedOrder = row->value;
        ExternalNodeDataType& node = Data().nodeControl->m_externalNodes[index];
        node.hdlcAddress = DWORD(GetHDLCAddress(row->value, int(node.hubPosition)));
    }
    Update(0);
}

void External_Hub_Position::OnAddNode()
{
    std::vector<const HDLC_AddressTableEntry_t*> free;
    GetAvailableHubPositions(free, false, true, true, false, true);
    Kolm_NodeControl& node = *Data().nodeControl;
    int inUse = 0;
    for (int i = 0; i < ExternalNodeCount(); ++i)
        for (const HDLC_AddressTableEntry_t* row : free)
            if (row->hubPosition == int(node.m_externalNodes[i].hubPosition))
            {
                ++inUse;
                break;
            }
    if (ExternalNodeCount() >= kMaxExternalNodes)
    {
        CString text;
        text.Format("Maximum number of external nodes is %d.", kMaxExternalNodes);
        DisplayUserInfo(text, 0);
        return;
    }
    const int own = OwnHubPosition();
    const bool cascadingCabinet = CabinetTypeOfCabinet0() == ctLafe && (own == hpECX || own == hpECY) &&
                                  IsCascading() && OwnCascadingOrder() != 0;
    if (*Data().allHubPositions == 0 && inUse >= *Data().maxExternalNodes && !cascadingCabinet)
    {
        DisplayUserInfo("No more recommended hub position.", 0);
        return;
    }
    CAddNewNode_Dialog dialog(*Data().allHubPositions, this);
    dialog.InitData(Data());
    if (dialog.DoModal() != IDOK)
        return;
    const HDLC_AddressTableEntry_t& hub = dialog.GetHubPosition();
    const int order = IsECPosition(hub.hubPosition) ? dialog.GetCascadingOrder().value : 0;
    const int address = IsCascading() ? GetHDLCAddress(order, hub.hubPosition) : hub.hdlcAddress;
    // Records past the count are left overs of the IDB: the new node follows the ones that count.
    node.m_externalNodes.SetSize(ExternalNodeCount());
    node.m_externalNodes.Add(ExternalNodeDataType{2, DWORD(hub.hubPosition), DWORD(address),
                                                  dialog.GetLogicalName(), dialog.GetFullDistinguishedName(),
                                                  0});
    node.m_noOfExternalNodes = DWORD(node.m_externalNodes.GetSize());
    if (IsCascading())
    {
        Kolm_EC_CascadingOrder& cascading = *Data().cascadingOrder;
        cascading.entries.SetSize(
            std::min<INT_PTR>(INT_PTR(cascading.numberOfEntries), cascading.entries.GetSize()));
        cascading.entries.Add(DWORD(std::max(order, 0)));
        cascading.numberOfEntries = DWORD(cascading.entries.GetSize());
    }
    ForgetSelectedNode();
    Update(0);
}

void External_Hub_Position::OnRemoveNode()
{
    const ExternalNodeDataType* const selected = SelectedNode();
    auto* const list = dynamic_cast<velk::ui::CListBox*>(GetDlgItem(IDC_EXTERNAL_NODES));
    if (selected == nullptr || list == nullptr)
        return;
    const int hub = int(selected->hubPosition);
    const int order = ExternalCascadingOrder(list->GetCurSel());
    Kolm_NodeControl& node = *Data().nodeControl;
    for (int i = 0; i < ExternalNodeCount(); ++i)
    {
        if (int(node.m_externalNodes[i].hubPosition) != hub ||
            (IsCascading() && ExternalCascadingOrder(i) != order))
            continue;
        node.m_externalNodes.RemoveAt(i);
        --node.m_noOfExternalNodes;
        Kolm_EC_CascadingOrder& cascading = *Data().cascadingOrder;
        if (i < cascading.entries.GetSize())
            cascading.entries.RemoveAt(i);
        if (cascading.numberOfEntries > 0)
            --cascading.numberOfEntries;
        break;
    }
    ForgetSelectedNode();
    Update(0);
}

void External_Hub_Position::UpdateExternalVisible()
{
    const bool controller = Data().nodeControl->m_supportSystemControl == 1;
    EnableControls({IDC_EXTERNAL_NODES, IDC_EXTERNAL_HUB_POSITION, IDC_EXTERNAL_CASCADING_ORDER,
                    IDC_EXTERNAL_HUB_LABEL, IDC_EXTERNAL_ORDER_LABEL, IDC_EXTERNAL_LOGICAL_LABEL,
                    IDC_EXTERNAL_FULL_LABEL, IDC_ADD_NODE, IDC_DELETE_NODE, IDC_EXTERNAL_HUB_TEXT,
                    IDC_EXTERNAL_LOGICAL_NAME, IDC_EXTERNAL_FULL_NAME},
                   controller);
    const ExternalNodeDataType* const node = SelectedNode();
    if (node == nullptr)
        EnableControls({IDC_EXTERNAL_HUB_POSITION}, false);
    EnableControls({IDC_EXTERNAL_CASCADING_ORDER},
                   controller && node != nullptr && IsECPosition(int(node->hubPosition)));
    // Connected to a station that cannot take new nodes: the list stays as it is.
    if (IsNodeControlFixed(StationObject()))
        EnableControls({IDC_EXTERNAL_HUB_POSITION, IDC_ADD_NODE, IDC_DELETE_NODE}, false);
}
