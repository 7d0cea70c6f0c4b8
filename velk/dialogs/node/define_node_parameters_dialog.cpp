#include "velk/dialogs/node/define_node_parameters_dialog.h"

#include "velk/resources/node_dialog_resources.h"
#include "velk/resources/velk_resources.h"

#include "velk/facade/app.h"
#include "velk/objects/config/config_obj.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/station/external_alarms.h"
#include "velk/operation/operation_support.h"

#include "general/shared_constants.h"

#include <cstring>

using namespace velk::resources;
using velk::constants::HubPositionRow;
using velk::constants::kHubPositions;

namespace
{

// Local IDB or connected.
constexpr UINT kLocalOrConnected = 18;
constexpr int kMaxExternalNodes = 7;
// The support-system units' hub positions come with 32:0.
constexpr StructRev kSupportSystemStructRev = 177;
// From 35:0 a change of role also clears the primary node's alarms.
constexpr StructRev kNodeAlarmsStructRev = 180;
// The misc objects of the external nodes.
constexpr int kExternalNodeObjects = 9;
constexpr const char* kAlarmInlets = "Alarm Inlets";
constexpr const char* kRetrieveFailed = "Could not retrieve Node Control configuration data.";
constexpr const char* kStoreFailed = "Could not store Node Control configuration data.\r\n";
constexpr const char* kUpdating = "Updating node parameters...";
constexpr int kViewOfObject = 0;

const define_dialog::HelpGroup kHelpGroups[] = {
    {IDC_EXTERNAL_NODES, IDC_ADD_NODE},
    {IDC_DELETE_NODE, IDC_ADD_NODE},
    {IDC_ADD_NODE, IDC_ADD_NODE},
    {IDC_OWN_LOGICAL_NAME, IDC_OWN_LOGICAL_LABEL},
    {IDC_OWN_LOGICAL_LABEL, IDC_OWN_LOGICAL_LABEL},
    {IDC_EXTERNAL_HUB_LABEL, IDC_EXTERNAL_HUB_LABEL},
    {IDC_OWN_HUB_LABEL, IDC_EXTERNAL_HUB_LABEL},
    {IDC_EXTERNAL_HUB_POSITION, IDC_EXTERNAL_HUB_LABEL},
    {IDC_OWN_HUB_POSITION, IDC_EXTERNAL_HUB_LABEL},
    {IDC_SUPPORT_SYSTEM_TRUE, IDC_SUPPORT_SYSTEM_LABEL},
    {IDC_SUPPORT_SYSTEM_FALSE, IDC_SUPPORT_SYSTEM_LABEL},
    {IDC_SUPPORT_SYSTEM_LABEL, IDC_SUPPORT_SYSTEM_LABEL},
    {IDC_ALL_HUB_POSITIONS, IDC_ALL_HUB_POSITIONS},
};

// The row of a hub-position number; none for a number the table does not hold, or for N/A.
const HubPositionRow* HubRow(int hubPosition)
{
    for (const HubPositionRow& row : kHubPositions)
        if (row.number == hubPosition && row.number != hpNA)
            return &row;
    return nullptr;
}

CIDB_Obj* IdbObject()
{
    CObjectManager* const manager = CObjectManager::Get();
    return manager != nullptr ? manager->GetIDB_Obj() : nullptr;
}

} // namespace

CDefineNodeParametersDialog::CDefineNodeParametersDialog() : CDefineDialog(IDD_DEFINE_NODE_PARAMETERS)
{
    RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_DEFINE_NODE_PARAMETERS);
    if (CIDB_Obj* const idb = IdbObject())
    {
        m_structRev = idb->GetStructRev();
        m_cabinetType = idb->GetCurrentCabinetType(kMainCabinet);
    }
    m_tabs.InitData(Data());
}

CDefineNodeParametersDialog::~CDefineNodeParametersDialog() = default;

HubPositionData CDefineNodeParametersDialog::Data()
{
    return {&m_nodeControl,
            &m_selectedNode,
            &m_cascadingOrder,
            &m_selectedCascadingOrder,
            &m_supportSystemHubPositions,
            &m_selectedUnitHubPosition,
            &m_allHubPositions,
            &m_maxExternalNodes,
            &m_sharedCabinet};
}

// ---- Entries ----

void CDefineNodeParametersDialog::InitOperations(int)
{
    const bool newerFamily = GetKolm_Family(MainCabinetType()) == kfNewerSeries;
    define_dialog::RegisterEntry<CKolm_Obj>(
        Row(), {ID_DEFINE_NODE_PARAMETERS, ID_DEFINE_NODE_PARAMETERS_FOOTER, &Operate, kLocalOrConnected},
        newerFamily);
    InstallAutomationEntries();
}

void CDefineNodeParametersDialog::Operate(CBaseObject* object)
{
    VELK_TRACE_FUNCTION("CDefineNodeParametersDialog::Operate()");
    CDefineNodeParametersDialog dialog;
    dialog.m_object = dynamic_cast<CKolm_Obj*>(object);
    if (dialog.m_object == nullptr || !dialog.ReadFromIDB())
    {
        DisplayUserInfo(kRetrieveFailed, 0);
        VELK_RETURN();
    }
    dialog.RunAndStore();
    VELK_RETURN();
}

bool CDefineNodeParametersDialog::Operate(CKolm_Obj* object, const VelkDefineNodeParameters_Run& values)
{
    VELK_TRACE_FUNCTION("CDefineNodeParametersDialog::Operate()");
    if (Row().validRun[define_dialog::RunStyle()] == define_dialog::Run::kNothing)
    {
        define_dialog::LogAutomationFailure(kClassName, "this run style neither stores nor opens the dialog");
        VELK_RETURN(false);
    }
    CDefineNodeParametersDialog dialog;
    dialog.m_object = object;
    // What the automation does not carry comes from the IDB, and the backups hold what it does.
    if (object == nullptr || !dialog.ReadFromIDB())
    {
        define_dialog::LogAutomationFailure(kClassName, "the node data could not be read");
        VELK_RETURN(false);
    }
    const bool valid = dialog.SetMacroParameters(values);
    dialog.m_macro = valid ? 1 : 0;
    const bool stored = dialog.RunAndStore();
    if (!valid || !stored)
        define_dialog::LogAutomationFailure(kClassName, !valid ? "the automation values were refused"
                                                               : "the node data were not stored");
    VELK_RETURN(valid && stored);
}

void CDefineNodeParametersDialog::InstallAutomationEntries()
{
    SetAutomationEntry(AutomationTarget::kDefineNodeParameters,
                       [](CBaseObject* object, VelkRun& block, VelkResult&)
                       {
                           const auto* values = std::any_cast<VelkDefineNodeParameters_Run>(&block.values);
                           auto* const kolm = dynamic_cast<CKolm_Obj*>(object);
                           return values != nullptr && kolm != nullptr && Operate(kolm, *values);
                       });
}

bool CDefineNodeParametersDialog::RunAndStore()
{
    DoModal();
    if (m_store == 0)
        return false;
    if (!SetNodeControlDataInIDB())
    {
        DisplayUserInfo(define_dialog::FailureText(kStoreFailed, m_storeResult).GetString(), 0);
        return false;
    }
    return m_storeResult == srOK;
}

// ---- Automation values ----

namespace
{

// The block's fixed text, to its width or its first zero.
CString LogicalNameOf(const VelkDefineNodeParameters_Run& values)
{
    return CString(values.logicalName, int(strnlen(values.logicalName, sizeof values.logicalName)));
}

} // namespace

bool CDefineNodeParametersDialog::CheckMacroData()
{
    const VelkDefineNodeParameters_Run& values = m_macroValues;
    const auto hubText = [](int hubPosition)
    { return g_hubPositionConvTableObj.ID_ToText(hubPosition, CT_PLAIN_LOOKUP); };
    CString message;
    if (!IsFreeText(LogicalNameOf(values)))
        message = "Logical name is not valid.\r\n";
    if (hubText(values.hubPositionGSM_Node) == "NA")
        message += "Hub position is not valid.\r\n";
    const DWORD count = DWORD(values.noOfExternalNodes);
    if (count > kMaxExternalNodes)
        message += "Number of external nodes is not valid.\r\n";
    else
        for (DWORD i = 0; i < count; ++i)
            if (hubText(values.hubPositionExtNode[i]) == "NA")
            {
                CString line;
                line.Format("Hub position for external node %d is not valid.\r\n", int(i));
                message += line;
            }
    if (message.IsEmpty())
        return true;
    message += "\r\nDefault values from the IDB will be used.\r\n";
    if (g_visualMode != 0)
        DisplayUserInfo(message, 0);
    return false;
}

bool CDefineNodeParametersDialog::SetMacroParameters(const VelkDefineNodeParameters_Run& values)
{
    m_macroValues = values;
    if (!CheckMacroData())
        return false;
    const DWORD count = DWORD(values.noOfExternalNodes);
    const auto address = [](int hubPosition)
    {
        const HubPositionRow* const row = HubRow(hubPosition);
        return row != nullptr ? DWORD(row->code) : DWORD(0);
    };
    m_nodeControl.m_supportSystemControl = values.supportSystemControl != 0 ? 1 : 0;
    m_nodeControl.m_logicalName = LogicalNameOf(values);
    m_nodeControl.m_hubPosition = DWORD(values.hubPositionGSM_Node);
    m_nodeControl.m_hdlcAddress = address(values.hubPositionGSM_Node);
    m_nodeControl.m_noOfExternalNodes = count;
    // The automation's nodes take the place of the IDB's.
    m_nodeControl.m_externalNodes.RemoveAll();
    for (DWORD i = 0; i < count; ++i)
        m_nodeControl.m_externalNodes.Add(ExternalNodeDataType{2, DWORD(values.hubPositionExtNode[i]),
                                                               address(values.hubPositionExtNode[i]),
                                                               CString(), CString(), 0});
    if (m_structRev >= kCascadingStructRev)
    {
        m_cascadingOrder.nodeCascadingOrder =
            DWORD(CalcCascadingOrder(int(m_nodeControl.m_hubPosition), int(m_nodeControl.m_hdlcAddress)));
        m_cascadingOrder.numberOfEntries = m_nodeControl.m_supportSystemControl != 0 ? count : 0;
        m_cascadingOrder.entries.RemoveAll();
        for (DWORD i = 0; i < count; ++i)
            m_cascadingOrder.entries.Add(
                DWORD(CalcCascadingOrder(int(m_nodeControl.m_externalNodes[i].hubPosition),
                                         int(m_nodeControl.m_externalNodes[i].hdlcAddress))));
        m_backupCascadingOrder = m_cascadingOrder;
    }
    m_backupNodeControl = m_nodeControl;
    if (m_nodeControl.m_supportSystemControl == 0)
        m_nodeControl.m_noOfExternalNodes = 0;
    return true;
}

// ---- Reads ----

bool CDefineNodeParametersDialog::ReadFromIDB()
{
    return GetNodeControlDataFromIDB() && GetSSHWUHubPositions() && GetSharedCabinetParameters();
}

int CDefineNodeParametersDialog::CalcCascadingOrder(int hubPosition, int hdlcAddress)
{
    return CHubPositionRules::CascadingOrderOf(hubPosition, hdlcAddress);
}

bool CDefineNodeParametersDialog::GetNodeControlDataFromIDB()
{
    VELK_TRACE_FUNCTION("CDefineNodeParametersDialog::GetNodeControlDataFromIDB()");
    if (!VELK_CHECK(m_object != NULL))
        VELK_ERROR_RETURN(false);
    const ServiceResult node = m_object->GetKolm_NodeControl(m_nodeControl);
    m_backupNodeControl = m_nodeControl;
    if (m_nodeControl.m_supportSystemControl == 0)
        m_nodeControl.m_noOfExternalNodes = 0;
    if (m_structRev < kCascadingStructRev)
        VELK_RETURN(node == srOK);
    const ServiceResult cascading = m_object->GetKolm_ECCascadingOrder(m_cascadingOrder);
    if (m_nodeControl.m_supportSystemControl != 0)
    {
        // The orders follow from where the nodes sit, whatever the IDB held.
        const DWORD count = m_nodeControl.m_noOfExternalNodes;
        m_cascadingOrder.numberOfEntries = count;
        m_cascadingOrder.entries.SetSize(INT_PTR(count));
        for (INT_PTR i = 0; i < INT_PTR(count); ++i)
            m_cascadingOrder.entries[i] =
                i < m_nodeControl.m_externalNodes.GetSize()
                    ? DWORD(CalcCascadingOrder(int(m_nodeControl.m_externalNodes[i].hubPosition),
                                               int(m_nodeControl.m_externalNodes[i].hdlcAddress)))
                    : 0;
    }
    // The backup keeps a node's stored orders for the store, which writes them back unchanged while
    // the node does not control the support system; the dialog shows none.
    m_backupCascadingOrder = m_cascadingOrder;
    if (m_nodeControl.m_supportSystemControl == 0)
        m_cascadingOrder.numberOfEntries = 0;
    VELK_RETURN(node == srOK && cascading == srOK);
}

bool CDefineNodeParametersDialog::GetSSHWUHubPositions()
{
    VELK_TRACE_FUNCTION("CDefineNodeParametersDialog::GetSSHWUHubPositions()");
    if (!VELK_CHECK(m_object != NULL))
        VELK_ERROR_RETURN(false);
    const ServiceResult read = m_object->GetKolm_SSHWUHubPosition(m_supportSystemHubPositions);
    if (read != srOK && read != srIDB_NotConforming)
        VELK_RETURN(false);
    const INT_PTR count = std::min<INT_PTR>(INT_PTR(m_supportSystemHubPositions.numberOfEntries),
                                            m_supportSystemHubPositions.entries.GetSize());
    if (count == 0)
        m_allHubPositions = 0;
    for (INT_PTR i = 0; i < count; ++i)
    {
        const ECUHubPosition& entry = m_supportSystemHubPositions.entries[i];
        const BYTE all = m_allHubPositions;
        m_allHubPositions = 0;
        m_selectedUnitHubPosition = int(entry.hubPosition);
        CArray<int, int> offered;
        m_tabs.GetAvaliableShuHubPosition(offered, entry.funcType);
        m_allHubPositions = all;
        bool held = false;
        for (INT_PTR k = 0; k < offered.GetSize() && !held; ++k)
            held = offered[k] == int(entry.hubPosition);
        if (!held)
        {
            // A unit already where the recommendations do not put it: every position is shown.
            m_allHubPositions = 1;
            break;
        }
    }
    m_backupSupportSystemHubPositions = m_supportSystemHubPositions;
    VELK_RETURN(true);
}

bool CDefineNodeParametersDialog::GetSharedCabinetParameters()
{
    VELK_TRACE_FUNCTION("CDefineNodeParametersDialog::GetSharedCabinetParameters()");
    if (!VELK_CHECK(m_object != NULL))
        VELK_ERROR_RETURN(false);
    VELK_RETURN(m_object->GetKolm_SharedCabinetParameters(m_sharedCabinet) == srOK);
}

int CDefineNodeParametersDialog::GetMaxNoOfExternalNodes()
{
    return m_tabs.GetMaxNoOfExternalNodes(m_cabinetType);
}

// ---- The dialog ----

const velk::ui::CommandMap* CDefineNodeParametersDialog::GetCommandMap() const
{
    using Self = CDefineNodeParametersDialog;
    static const velk::ui::CommandMap map{
        CDefineDialog::GetCommandMap(),
        {
            velk::ui::OnClicked<Self>(IDC_NODE_RESET, &Self::OnReset),
            velk::ui::OnClicked<Self>(IDC_ALL_HUB_POSITIONS, &Self::OnAllHubPositions),
            velk::ui::OnNotifyOf<Self>(TCN_SELCHANGING, IDC_NODE_TAB, &Self::OnTabSelChanging),
            velk::ui::OnNotifyOf<Self>(TCN_SELCHANGE, IDC_NODE_TAB, &Self::OnTabSelChange),
        }};
    return &map;
}

BOOL CDefineNodeParametersDialog::OnInitDialog()
{
    if (!VELK_CHECK(m_object != NULL))
        return FALSE;
    CDialog::OnInitDialog();
    m_tabs.SubclassDlgItem(IDC_NODE_TAB, this);
    // The positions the own node may take, its external nodes apart.
    m_nodeControl.m_externalNodes.RemoveAll();
    m_nodeControl.m_noOfExternalNodes = 0;
    std::vector<const HDLC_AddressTableEntry_t*> offered;
    m_tabs.GetAvailableHubPositions(offered, true, true, false, m_allHubPositions != 0, false);
    m_nodeControl.m_externalNodes = m_backupNodeControl.m_externalNodes;
    if (m_nodeControl.m_supportSystemControl != 0)
        m_nodeControl.m_noOfExternalNodes = m_backupNodeControl.m_noOfExternalNodes;
    if (m_structRev >= kCascadingStructRev)
    {
        m_cascadingOrder.nodeCascadingOrder = m_backupCascadingOrder.nodeCascadingOrder;
        m_cascadingOrder.entries = m_backupCascadingOrder.entries;
        m_cascadingOrder.numberOfEntries =
            m_nodeControl.m_supportSystemControl != 0 ? m_backupCascadingOrder.numberOfEntries : 0;
    }
    const auto isOffered = [&offered](DWORD hubPosition)
    {
        return std::any_of(offered.begin(), offered.end(),
                           [hubPosition](const HDLC_AddressTableEntry_t* row)
                           { return DWORD(row->hubPosition) == hubPosition; });
    };
    bool notOffered = !isOffered(m_nodeControl.m_hubPosition);
    const INT_PTR externals = std::min<INT_PTR>(INT_PTR(m_nodeControl.m_noOfExternalNodes),
                                                m_nodeControl.m_externalNodes.GetSize());
    for (INT_PTR i = 0; i < externals && !notOffered; ++i)
        notOffered = !isOffered(m_nodeControl.m_externalNodes[i].hubPosition);
    if (notOffered)
        m_allHubPositions = 1;
    m_maxExternalNodes = GetMaxNoOfExternalNodes();
    m_tabs.InitPages(this);
    CheckDlgButton(IDC_ALL_HUB_POSITIONS, m_allHubPositions != 0 ? BST_CHECKED : BST_UNCHECKED);
    m_tabs.UpdatePages();
    m_tabs.ShowCurrentPage();
    m_store = 0;
    return TRUE;
}

void CDefineNodeParametersDialog::StoreControls()
{
    m_tabs.UpdateOwnNames();
    m_tabs.UpdateOwnSharedCabinetIdentifier();
    const bool fixed = IsNodeControlFixed(m_object);
    if (!fixed && m_nodeControl.m_hubPosition == DWORD(hpNA))
    {
        if (m_nodeControl.m_supportSystemControl == 0)
        {
            DisplayUserInfo("Hub position must be defined.", 0, 0, true);
            return;
        }
        if (DisplayUserInfo("Hub position is undefined.\r\nDo you want to define it ? ",
                            MB_YESNO | MB_ICONINFORMATION, 0, true) == IDYES)
            return;
    }
    m_store = 1;
    EndDialog(IDOK);
}

void CDefineNodeParametersDialog::ShowValues()
{
    m_nodeControl = m_backupNodeControl;
    if (m_nodeControl.m_supportSystemControl == 0)
        m_nodeControl.m_noOfExternalNodes = 0;
    m_supportSystemHubPositions = m_backupSupportSystemHubPositions;
    if (m_structRev >= kCascadingStructRev)
    {
        m_cascadingOrder = m_backupCascadingOrder;
        if (m_nodeControl.m_supportSystemControl == 0)
            m_cascadingOrder.numberOfEntries = 0;
    }
    // The records were replaced: the pages point at them anew.
    m_tabs.ForgetSelectedNode();
    m_tabs.ResetPages();
}

void CDefineNodeParametersDialog::OnAllHubPositions()
{
    m_allHubPositions = IsDlgButtonChecked(IDC_ALL_HUB_POSITIONS) == BST_CHECKED ? 1 : 0;
    m_tabs.UpdatePages();
}

void CDefineNodeParametersDialog::OnTabSelChanging(NMHDR*, LRESULT* result)
{
    *result = m_tabs.OnSelChanging() ? TRUE : FALSE;
}

void CDefineNodeParametersDialog::OnTabSelChange(NMHDR*, LRESULT* result)
{
    m_tabs.OnSelChange();
    *result = 0;
}

std::span<const define_dialog::HelpGroup> CDefineNodeParametersDialog::HelpGroups() const
{
    return kHelpGroups;
}

// ---- The store ----

int CDefineNodeParametersDialog::LargestCascadingOrder() const
{
    if (m_structRev < kCascadingStructRev)
        return 0;
    int largest = int(m_cascadingOrder.nodeCascadingOrder);
    const INT_PTR count =
        std::min<INT_PTR>(INT_PTR(m_cascadingOrder.numberOfEntries), m_cascadingOrder.entries.GetSize());
    for (INT_PTR i = 0; i < count; ++i)
        largest = std::max(largest, int(m_cascadingOrder.entries[i]));
    return largest;
}

void CDefineNodeParametersDialog::Progress(const CString& text)
{
    if (m_progressDialog != nullptr)
        m_progressDialog->SetValue(text);
}

bool CDefineNodeParametersDialog::SetNodeControlDataInIDB()
{
    VELK_TRACE_FUNCTION("CDefineNodeParametersDialog::SetNodeControlDataInIDB()");
    CApp* const app = CApp::GetAppObj();
    CObjectManager* const manager = CObjectManager::Get();
    if (!VELK_CHECK(m_object != NULL) || !VELK_CHECK(app != NULL) || !VELK_CHECK(manager != NULL))
        VELK_ERROR_RETURN(false);
    const bool newRole = m_nodeControl.m_supportSystemControl != 0;
    const bool oldRole = app->IsSupportSystemController();
    const bool cascading = m_structRev >= kCascadingStructRev;
    if (!newRole)
    {
        if (!oldRole)
        {
            // The nodes the IDB holds go back as they were, although the dialog showed none.
            m_nodeControl.m_noOfExternalNodes = m_backupNodeControl.m_noOfExternalNodes;
            if (cascading)
                m_cascadingOrder.numberOfEntries = m_backupCascadingOrder.numberOfEntries;
        }
        else
        {
            m_nodeControl.m_externalNodes.RemoveAll();
            m_nodeControl.m_noOfExternalNodes = 0;
            if (cascading)
            {
                m_cascadingOrder.entries.RemoveAll();
                m_cascadingOrder.numberOfEntries = 0;
            }
        }
        m_supportSystemHubPositions.entries.RemoveAll();
        m_supportSystemHubPositions.numberOfEntries = 0;
    }
    CArray<CBaseObject*> externals;
    manager->GetMiscObjs(kExternalNodeObjects, externals);
    int index = 0;
    for (INT_PTR i = 0; i < externals.GetSize(); ++i)
    {
        CString name;
        externals[i]->GetName(name);
        COperationManager::RemoveView(name, index, kViewOfObject);
    }
    if (oldRole && !newRole)
        COperationManager::RemoveView(kAlarmInlets, index, kViewOfObject);
    bool errorStatus = false;
    m_storeResult = WriteWithProgress("Define Node parameters", "Updating Present/Not present information...",
                                      [&] { return WriteNodeData(newRole, oldRole, errorStatus); });
    if (errorStatus)
        VELK_ERROR_RETURN(false);
    // A cancelled write has taken the links down and refreshed everything.
    if (m_storeResult == srCancel)
        VELK_RETURN(true);
    if (COperationManager* const operations = COperationManager::Get())
        operations->Update();
    COperationManager::RebuildViews();
    VELK_RETURN(m_storeResult == srOK);
}

ServiceResult CDefineNodeParametersDialog::WriteNodeData(bool newRole, bool oldRole, bool& errorStatus)
{
    CObjectManager* const manager = CObjectManager::Get();
    CConfigObj* const config = manager->GetConfigObj();
    CApp* const app = CApp::GetAppObj();
    const bool roleChanges = newRole != oldRole;
    if (roleChanges)
    {
        if (config == nullptr)
            return srError;
        const ServiceResult prepared = config->PostFixSecondaryNode(newRole, false, LargestCascadingOrder());
        if (prepared != srOK)
            return prepared;
    }
    Progress(kUpdating);
    ServiceResult result = m_object->SetKolm_NodeControl(m_nodeControl);
    if (result == srOK && m_structRev >= kCascadingStructRev)
        result = m_object->SetKolm_ECCascadingOrder(m_cascadingOrder);
    if (result == srOK)
    {
        Progress(kUpdating);
        result = m_object->SetKolm_SSHWUHubPosition(m_supportSystemHubPositions, 1);
        // Before 32:0 the IDB has no support-system positions: nothing to write is no failure.
        if (result == srIDB_NotConforming && m_structRev < kSupportSystemStructRev)
            result = srOK;
    }
    if (result == srOK && m_structRev >= kSharedCabinetStructRev)
    {
        Progress(kUpdating);
        result = m_object->SetKolm_SharedCabinetParameters(m_sharedCabinet);
    }
    if (result != srOK)
        return result;
    manager->HandleNodeRoleDependantObjects(newRole);
    if (roleChanges && !newRole && m_structRev >= kNodeAlarmsStructRev)
    {
        result = app->ClearPrimaryNodeAlarmsInIDB();
        CExternalAlarmsObj* const alarms = manager->GetExternalAlarmsObj();
        if (result == srOK && alarms != nullptr)
        {
            AlarmInletLists lists;
            alarms->GetExtal(lists.alarms);
            if (VELK_FAILED())
            {
                errorStatus = true;
                return srError;
            }
            result = alarms->SetAlarmInlets(lists.alarms, ARAE_FaultList());
        }
    }
    if (result != srOK)
        return result;
    if (roleChanges)
        return config->PostFixSecondaryNode(newRole, true, 0);
    if (newRole && m_structRev >= kCascadingStructRev)
        return MoveSCUs(errorStatus);
    return srOK;
}

ServiceResult CDefineNodeParametersDialog::MoveSCUs(bool& errorStatus)
{
    CApp* const app = CApp::GetAppObj();
    CConfigObj* const config = CObjectManager::Get()->GetConfigObj();
    // One SCU serves the cabinets of each cascading order; order 0 is one cabinet too.
    const int needed = std::max(1, LargestCascadingOrder());
    CArray<FuncId, FuncId> expected;
    CArray<FuncId, FuncId> prepared;
    app->GetFuncs(ftSCU, 3, expected, CString());
    app->GetFuncs(ftSCU, 2, prepared, CString());
    CArray<FuncId, FuncId> toExpect;
    CArray<FuncId, FuncId> toPrepare;
    if (needed < expected.GetSize())
    {
        for (INT_PTR i = 0; i < expected.GetSize(); ++i)
            if (expected[i].instance >= needed)
                toPrepare.Add(expected[i]);
    }
    else if (needed > expected.GetSize())
    {
        for (INT_PTR i = 0; i < prepared.GetSize(); ++i)
            if (prepared[i].instance <= needed - 1)
                toExpect.Add(prepared[i]);
    }
    // Nothing to move: the unit lists stay as they are.
    if (toExpect.GetSize() == 0 && toPrepare.GetSize() == 0)
        return srOK;
    const ServiceResult result = app->SetFuncs(toExpect, toPrepare, 0);
    if (VELK_FAILED())
    {
        errorStatus = true;
        return srError;
    }
    if (config != nullptr)
        config->UpdateObjectState(toExpect, toPrepare);
    return result;
}
