/*
 * Reads the transmission settings of a station's PCM object, shows them in a dialog or takes them
 * from an automation block, checks them against each other and writes them back. UpdateControls
 * decides from the revision, the connection, the hardware and the held interface which controls
 * are live, and fills a list the first time it is needed. List selections are held as conversion
 * table positions while the object and the block use ids; the interface and the Qorv equipment are
 * held as ids throughout. Both routes end in Apply: the window through StoreControls, automation
 * without one through OnMacroOK. Apply refuses bad combinations before its first write and then
 * writes in a fixed order.
 */
#include "velk/dialogs/transmission/define_pcm_dialog.h"

#include "velk/facade/app_call.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/units/dxu.h"
#include "velk/resources/define_dialog_resources.h"
#include "velk/resources/velk_resources.h"

#include "general/conv_tables.h"
#include "platform/ui/cursors.h"

#include <cstring>
#include <initializer_list>
#include <optional>

using namespace velk::resources;

namespace
{

constexpr UINT kEnabledMask = 18;
constexpr int kE1 = 0;
constexpr int kT1 = 1;
// The internal interface has two ids. Held folds both into 2 for the dialog's own tests, and Apply
// turns 2 into 3 when it writes.
constexpr int kInternal = 2;
constexpr int kInternalStored = 3;
constexpr int kUnknownInterface = 4;
constexpr int kStandAlone = 1;
constexpr int kCascade = 2;
constexpr int kUnknownTopology = 3;
// The unknown ids that take the place of a value whose read failed. They make FillRows add the
// table's last row, so the list can show that state.
constexpr int kUnknownLBO = 25;
constexpr int kUnknownSensitivity = 3;
constexpr int kUnknownFDL = 3;
// Spare bits are a text of five characters. The block's field has a size of its own, so its text
// is measured before it is compared with this length.
constexpr int kSpareBits = 5;
constexpr int kBlockSpareBits = sizeof(VelkDefinePCM_Run::spareBits);
constexpr int kLastT1Timeslot = 24;
// Revisions from which the parts exist.
constexpr int kSyncAndLBORevision = 3;
constexpr int kFDLRevision = 4;
constexpr int kTnomRevision = 14;
constexpr int kSensitivityRevision = 34;
constexpr int kFourPortsRevision = 74;
constexpr int kQorvRevision = 168;

const char* const kProgressTitle = "Define Transmission parameters";
const char* const kPortsCDFailure = "Couldn't Set Parameters for Transmission Ports C and D\n    ";

// The index in these arrays is the port, 0 for A to 3 for D, and is the same index as in m_sync,
// m_lbo and m_sensitivity. A reordered row would attach a port's value to another port's control.
const int kSyncBoxes[] = {IDC_PCM_SYNC_A, IDC_PCM_SYNC_B, IDC_PCM_SYNC_C, IDC_PCM_SYNC_D};
const int kLBOLists[] = {IDC_PCM_LBO_A, IDC_PCM_LBO_B, IDC_PCM_LBO_C, IDC_PCM_LBO_D};
const int kLBOLabels[] = {IDC_PCM_LBO_A_LABEL, IDC_PCM_LBO_B_LABEL, IDC_PCM_LBO_C_LABEL, IDC_PCM_LBO_D_LABEL};
const int kSensitivityLists[] = {IDC_PCM_RX_A, IDC_PCM_RX_B, IDC_PCM_RX_C, IDC_PCM_RX_D};
const int kSensitivityLabels[] = {IDC_PCM_RX_A_LABEL, IDC_PCM_RX_B_LABEL, IDC_PCM_RX_C_LABEL,
                                  IDC_PCM_RX_D_LABEL};
const char* const kLetters[] = {"A", "B", "C", "D"};

// Pairs a control with the control that stands for its group: labels go with their field, and
// ports B, C and D go with port A's control.
const define_dialog::HelpGroup kHelpGroups[] = {
    {IDC_PCM_SYNC_A, IDC_PCM_SYNC_A},
    {IDC_PCM_SYNC_B, IDC_PCM_SYNC_A},
    {IDC_PCM_SYNC_C, IDC_PCM_SYNC_A},
    {IDC_PCM_SYNC_D, IDC_PCM_SYNC_A},
    {IDC_PCM_SYNC_LABEL, IDC_PCM_SYNC_A},
    {IDC_PCM_CRC4, IDC_PCM_CRC4},
    {IDC_PCM_CRC4_LABEL, IDC_PCM_CRC4},
    {IDC_PCM_FDL, IDC_PCM_FDL},
    {IDC_PCM_FDL_LABEL, IDC_PCM_FDL},
    {IDC_PCM_LBO_A, IDC_PCM_LBO_A},
    {IDC_PCM_LBO_A_LABEL, IDC_PCM_LBO_A},
    {IDC_PCM_LBO_B, IDC_PCM_LBO_A},
    {IDC_PCM_LBO_B_LABEL, IDC_PCM_LBO_A},
    {IDC_PCM_LBO_C, IDC_PCM_LBO_A},
    {IDC_PCM_LBO_C_LABEL, IDC_PCM_LBO_A},
    {IDC_PCM_LBO_D, IDC_PCM_LBO_A},
    {IDC_PCM_LBO_D_LABEL, IDC_PCM_LBO_A},
    {IDC_PCM_TOPOLOGY_LABEL, IDC_PCM_TOPOLOGY},
    {IDC_PCM_TOPOLOGY, IDC_PCM_TOPOLOGY},
    {IDC_PCM_RX_A, IDC_PCM_RX_A},
    {IDC_PCM_RX_A_LABEL, IDC_PCM_RX_A},
    {IDC_PCM_RX_B, IDC_PCM_RX_A},
    {IDC_PCM_RX_B_LABEL, IDC_PCM_RX_A},
    {IDC_PCM_RX_C, IDC_PCM_RX_A},
    {IDC_PCM_RX_C_LABEL, IDC_PCM_RX_A},
    {IDC_PCM_RX_D, IDC_PCM_RX_A},
    {IDC_PCM_RX_D_LABEL, IDC_PCM_RX_A},
    {IDC_PCM_SPARE_BITS, IDC_PCM_SPARE_BITS},
    {IDC_PCM_SPARE_BITS_LABEL, IDC_PCM_SPARE_BITS},
    {IDC_PCM_INTERFACE_LABEL, IDC_PCM_INTERFACE},
    {IDC_PCM_INTERFACE, IDC_PCM_INTERFACE},
    {IDC_PCM_QORV, IDC_PCM_QORV},
    {IDC_PCM_QORV_LABEL, IDC_PCM_QORV},
};

// The table gives "Unknown" for the id: its last row, or an id it does not hold.
bool IsUnknown(CConversionTable& table, int id)
{
    // With a table of four rows, an id found at index 3 counts as unknown, and so does an id the
    // table lacks, since the table answers with the last index for it.
    return table.ID_ToIndex(id) == table.GetSize(allRows) - 1;
}

// The three cabinet types whose only synchronisation source is PCM A when stand alone.
bool SmallCabinet(int cabinetType)
{
    return cabinetType == ctGoba || cabinetType == ctGupa || cabinetType == ctHiva;
}

// A failed read leaves its error status; the dialog goes on with the unknown value.
bool ReadFailed(ServiceResult result)
{
    // The argument is evaluated before this body runs, so a status left behind by the call itself
    // is seen here. It is cleared so that the next read is not taken for a failed one. A call that
    // returned srOK but left a status still counts as failed.
    const bool pending = VELK_FAILED();
    if (pending)
        ::ClearErrorStatus();
    return result != srOK || pending;
}

} // namespace

CDefinePCM_Dialog::CDefinePCM_Dialog() : CDefineDialog(IDD_DEFINE_PCM)
{
    // The resources are registered before the template is looked up by its id, because the lookup
    // depends on them.
    RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_DEFINE_PCM);
    m_due.fill(true);
}

void CDefinePCM_Dialog::InitOperations(int)
{
    CIDB_Obj* const idb = CIDB_Obj::Get();
    // Without an IDB, or with a master cabinet of type ctHodu, the entry is registered with `add`
    // false.
    const bool add = idb != nullptr && idb->GetCurrentCabinetType(CIDB_Obj::kMasterCabinet) != ctHodu;
    (void)facade::NoErrorPending();
    define_dialog::RegisterEntry<CPCM_Obj>(
        Row(), {ID_DEFINE_TRANSMISSION, ID_DEFINE_TRANSMISSION_FOOTER, &Operate, kEnabledMask}, add);
    InstallAutomationEntries();
}

void CDefinePCM_Dialog::Operate(CBaseObject* object)
{
    ShowFor(dynamic_cast<CPCM_Obj*>(object), CString());
}

bool CDefinePCM_Dialog::Operate(CPCM_Obj* object, const VelkDefinePCM_Run& values)
{
    // The callback loads the block into the dialog. The sync flags are copied here as well because
    // OnMacroOK does not read them from the block: PositionsFromBlock leaves m_sync alone, and
    // Apply writes what is set here. Any nonzero flag becomes 1.
    return Automate(object, CString(),
                    [&values](CDefinePCM_Dialog& dialog)
                    {
                        dialog.m_block = values;
                        for (std::size_t i = 0; i < dialog.m_sync.size(); ++i)
                            dialog.m_sync[i] = values.sync[i] != 0 ? 1 : 0;
                    });
}

void CDefinePCM_Dialog::InstallAutomationEntries()
{
    SetAutomationEntry(AutomationTarget::kDefinePCM,
                       [](CBaseObject* object, VelkRun& block, VelkResult&)
                       {
                           // The pointer form of any_cast gives null instead of throwing when the
                           // block holds another type. A block or an object of the wrong kind
                           // makes the entry return false without starting the dialog.
                           const auto* values = std::any_cast<VelkDefinePCM_Run>(&block.values);
                           auto* const pcm = dynamic_cast<CPCM_Obj*>(object);
                           return values != nullptr && pcm != nullptr && Operate(pcm, *values);
                       });
}

CDefinePCM_Dialog::Facts CDefinePCM_Dialog::ReadFacts()
{
    // The facts are gathered anew at each call rather than kept, so UpdateControls and Apply each
    // decide on the state of the moment.
    Facts facts;
    facts.connected = define_dialog::StationConnected();
    if (CIDB_Obj* const idb = CIDB_Obj::Get())
    {
        facts.revision = int(idb->GetStructRev());
        facts.cabinetType = int(idb->GetCurrentCabinetType(CIDB_Obj::kMasterCabinet));
    }
    if (m_object != nullptr)
    {
        facts.fourPorts = m_object->IsKolm_4_PCM_Capable();
        // Receiver sensitivity and the DXU type are asked for only while the station is connected.
        // Offline, the revision and the cabinet type of the IDB have to decide alone.
        if (facts.connected)
            facts.sensitivityCapable = m_object->IsKolm_Receiver_Sensitivity_Capable();
    }
    if (facts.connected)
    {
        CObjectManager* const manager = CObjectManager::Get();
        if (CDXU_Obj* const dxu = manager != nullptr ? manager->GetDXU_Obj() : nullptr)
        {
            facts.zaq = dxu->IsDXU_zaq_zyq();
            facts.zeq = dxu->IsDXU_zeq();
        }
    }
    (void)facade::NoErrorPending();
    return facts;
}

// Folds a stored interface id into the values m_interface may have: 0 and 1 stay, 2 and 3 both
// give 2, and anything else, such as 7, gives 4. The other methods rely on this and test for
// kInternal alone.
int CDefinePCM_Dialog::Held(int interfaceType)
{
    switch (interfaceType)
    {
    case kE1:
    case kT1:
        return interfaceType;
    case kInternal:
    case kInternalStored:
        return kInternal;
    default:
        return kUnknownInterface;
    }
}

// Gives the id as stored, so 3 can come back; callers that set m_interface pass it through Held.
// The value is set again after a failed read, whatever the call may have left in it.
int CDefinePCM_Dialog::ObjectInterface()
{
    int type = kUnknownInterface;
    if (ReadFailed(m_object->GetTransmInterfType(type)))
        type = kUnknownInterface;
    return type;
}

int CDefinePCM_Dialog::ObjectQorv()
{
    Qorv_EquipmentType qorv = qeUnknown;
    if (ReadFailed(m_object->GetQorv_Equipment(qorv)))
        qorv = qeUnknown;
    return int(qorv);
}

CString CDefinePCM_Dialog::BlockSpareBits() const
{
    // The field's text ends at its first zero or at the field's end.
    return CString(m_block.spareBits, int(strnlen(m_block.spareBits, kBlockSpareBits)));
}

BOOL CDefinePCM_Dialog::OnInitDialog()
{
    VELK_TRACE_FUNCTION("CDefinePCM_Dialog::OnInitDialog()");
    if (!VELK_CHECK(m_object != NULL))
        VELK_ERROR_RETURN(FALSE);
    // A new opening has new, empty lists, so each of them is due for filling again.
    m_due.fill(true);
    velk::ui::CDialog::OnInitDialog();
    SetWindowText(TitleText());
    const Facts facts = ReadFacts();
    const int type = ObjectInterface();
    if (facts.connected)
    {
        // The warning uses the stored interface id. With a zaq DXU, T1 at revision 4 or later
        // warns of LBO and FDL, T1 at exactly revision 3 of LBO alone, and E1 from revision 34 on
        // of receiver sensitivity. An internal interface gives no warning in that branch.
        CString warning;
        if (facts.zaq)
        {
            if (type == kT1 && facts.revision >= kFDLRevision)
                warning = "Installed DXU hardware doesn\xB4t support LBO and FDL use.\r\n";
            else if (type == kT1 && facts.revision == kSyncAndLBORevision)
                warning = "Installed DXU hardware doesn\xB4t support LBO.\r\n";
            else if (type == kE1 && facts.revision >= kSensitivityRevision)
                warning = "Installed DXU hardware doesn\xB4t support\r\nReceiver Sensitivity.\r\n";
        }
        else if (facts.cabinetType != ctGoba && facts.cabinetType != ctGupa && facts.cabinetType != ctHiva &&
                 !facts.fourPorts && !facts.zeq && facts.revision >= kFourPortsRevision)
            warning = "Installed Kolm SW  doesn\xB4t support\r\n4 transmission ports\r\n";
        // No warning means no question. Any answer but No lets the dialog open with the settings
        // the hardware lacks.
        if (!warning.IsEmpty() &&
            DisplayUserInfo((warning + "\r\nDo you really want to continue ?\r\n").GetString(),
                            MB_ICONQUESTION | MB_YESNO) == IDNO)
        {
            // Before the modal loop runs: the dialog never shows.
            EndDialog(IDCANCEL);
            VELK_RETURN(TRUE);
        }
    }
    if (m_macro == 0)
        OnReset();
    else
    {
        // While connected the interface and the equipment come from the object, because Apply does
        // not write them in that state. Offline the block supplies them.
        if (facts.connected)
        {
            m_interface = Held(type);
            if (facts.revision >= kQorvRevision)
                m_qorv = ObjectQorv();
        }
        else
        {
            m_interface = Held(m_block.interfaceType);
            m_qorv = m_block.qorv;
            // The box is set before UpdateControls, which puts a default into an empty one.
            SetDlgItemText(IDC_PCM_SPARE_BITS, BlockSpareBits());
        }
        UpdateControls();
    }
    VELK_RETURN(TRUE);
}

// Answers true once per opening for each part and clears the flag as it does so. The fill methods
// also set the selected positions, so a second fill after a change of interface would throw away
// what the user had chosen.
bool CDefinePCM_Dialog::Due(Fill fill)
{
    if (!VELK_CHECK(m_object != NULL))
        return false;
    if (!m_due[fill])
        return false;
    m_due[fill] = false;
    return true;
}

namespace
{

// Null both when the dialog has no such control and when the control is not a combo box, so
// callers test the result.
velk::ui::CComboBox* ListOf(velk::ui::CDialog& dialog, int id)
{
    return dynamic_cast<velk::ui::CComboBox*>(dialog.GetDlgItem(id));
}

// The table's rows in order into each list, the id as item data; the last row ("Unknown") only when
// one of the current values is unknown; `offered` may leave rows out.
void FillRows(velk::ui::CDialog& dialog, std::initializer_list<int> lists, CConversionTable& table,
              std::initializer_list<int> current, const std::function<bool(int)>& offered = {})
{
    // An empty `current` leaves the flag false, so the "Unknown" row is left out whatever the
    // value is; FillCRC4 relies on that.
    bool unknown = false;
    for (const int id : current)
        unknown = unknown || IsUnknown(table, id);
    // One unknown value adds the last row to all lists of the call. Two ports filled together
    // therefore have the same rows, and a table position means the same in both.
    const int rows = table.GetSize(unknown ? allRows : withoutLastRow);
    for (const int listId : lists)
    {
        velk::ui::CComboBox* const list = ListOf(dialog, listId);
        if (list == nullptr)
            continue;
        // Clearing the list also drops its selection, which is why UpdateControls calls Push again
        // after the fills.
        list->ResetContent();
        for (int i = 0; i < rows; ++i)
        {
            const int id = table.IndexToID(i);
            if (offered && !offered(id))
                continue;
            // When no row is left out, the item's position is the table's index, and Push and Take
            // count on that. Where `offered` drops a row the two differ, so such lists have to be
            // selected by their item data.
            const int item = list->AddString(table.IndexToText(i).GetString());
            list->SetItemData(item, DWORD_PTR(id));
        }
    }
}

// The item whose id is `id` selected; none when the list lacks it.
void SelectId(velk::ui::CComboBox* list, int id)
{
    if (list == nullptr)
        return;
    // The old selection goes first, so an id without a row leaves the list blank instead of
    // showing a value that is not held.
    list->SetCurSel(-1);
    for (int i = 0; i < list->GetCount(); ++i)
        if (int(list->GetItemData(i)) == id)
            list->SetCurSel(i);
}

} // namespace

void CDefinePCM_Dialog::FillQorv(const Facts& facts)
{
    // The order of the test uses up the flag even when the revision is too low. The list then
    // stays empty for this opening, and UpdateControls keeps it disabled.
    if (!Due(kFillQorv) || facts.revision < kQorvRevision)
        return;
    const int stored = ObjectQorv();
    const int current = m_macro != 0 && !facts.connected ? m_block.qorv : stored;
    // qeIntegrated is never offered, and qePSTU only to an object that already holds it. An
    // equipment without a row shows as no selection and stays in m_qorv.
    FillRows(*this, {IDC_PCM_QORV}, g_qorvEquipment_ConvTableObj, {current},
             [stored](int id) { return id != qeIntegrated && (id != qePSTU || stored == qePSTU); });
    // The first fill settles m_qorv itself. UpdateControls therefore calls this before it tests
    // for qePSTU.
    m_qorv = current;
}

void CDefinePCM_Dialog::FillInterface(const Facts& facts)
{
    if (!Due(kFillInterface))
        return;
    const int current = m_macro != 0 && !facts.connected ? m_block.interfaceType : ObjectInterface();
    // A ctBolu cabinet is not offered T1. If that leaves a single row there is nothing to choose,
    // and UpdateControls keeps the list disabled.
    const bool onlyE1 = facts.cabinetType == ctBolu;
    // The internal ids are left out for every cabinet. An object that holds one shows no selection
    // here, while m_interface goes on holding kInternal.
    FillRows(*this, {IDC_PCM_INTERFACE}, g_transmissionInterfTypeConvTableObj, {current},
             [onlyE1](int id) { return id != kInternal && id != kInternalStored && (id != kT1 || !onlyE1); });
}

void CDefinePCM_Dialog::FillTopology()
{
    if (!Due(kFillTopology))
        return;
    // With an automation block its value stands and the object is not read. Otherwise a failed
    // read is reported at once and the unknown row becomes the selection.
    int current = m_block.topology;
    if (m_macro == 0 && ReadFailed(m_object->GetNetworkTopology(current)))
    {
        DisplayUserInfo(IDS_NO_NETWORK_TOPOLOGY, MB_ICONEXCLAMATION);
        current = kUnknownTopology;
    }
    FillRows(*this, {IDC_PCM_TOPOLOGY}, g_networkTopologyTypeConvTableObj, {current});
    m_topology = g_networkTopologyTypeConvTableObj.ID_ToIndex(current);
}

void CDefinePCM_Dialog::FillCRC4()
{
    if (!Due(kFillCRC4))
        return;
    // Nothing is read from the object here. In a run without a block, m_crc4 keeps its position
    // until ShowValues takes it from the G.703 settings.
    FillRows(*this, {IDC_PCM_CRC4}, g_CRC_4_TypeConvTableObj, {});
    if (m_macro != 0)
        m_crc4 = g_CRC_4_TypeConvTableObj.ID_ToIndex(m_block.crc4);
    // The dedicated transport unit takes CRC-4 on.
    if (m_qorv == qePSTU)
        m_crc4 = 1;
}

void CDefinePCM_Dialog::FillFDL()
{
    if (!Due(kFillFDL))
        return;
    // An IDB that holds another interface has no T1 values: the first row stands for them.
    int current = m_macro != 0 ? m_block.fdlUse : g_fdlUseTypeConvTableObj.IndexToID(0);
    // The tests run from left to right, so the object is asked for FDL only when it holds T1. A
    // user who has just switched an E1 object to T1 gets no message about a missing value.
    if (m_macro == 0 && ObjectInterface() == kT1 && ReadFailed(m_object->GetFDL_Use(current)))
    {
        DisplayUserInfo(IDS_NO_FDL_USE, MB_ICONEXCLAMATION);
        current = kUnknownFDL;
    }
    FillRows(*this, {IDC_PCM_FDL}, g_fdlUseTypeConvTableObj, {current});
    m_fdl = g_fdlUseTypeConvTableObj.ID_ToIndex(current);
}

void CDefinePCM_Dialog::FillLBO()
{
    if (!Due(kFillLBO))
        return;
    const int first = g_LBO_T1_TypeConvTableObj.IndexToID(0);
    // Ports A and B have a call of their own; C and D come from the combined record that
    // FillLBO_CD reads.
    int lbo[2] = {m_macro != 0 ? m_block.lbo[0] : first, m_macro != 0 ? m_block.lbo[1] : first};
    if (m_macro == 0 && ObjectInterface() == kT1 && ReadFailed(m_object->GetLBO_T1(lbo)))
    {
        DisplayUserInfo(IDS_NO_LBO, MB_ICONEXCLAMATION);
        lbo[0] = lbo[1] = kUnknownLBO;
    }
    FillRows(*this, {IDC_PCM_LBO_A, IDC_PCM_LBO_B}, g_LBO_T1_TypeConvTableObj, {lbo[0], lbo[1]});
    for (int i = 0; i < 2; ++i)
        m_lbo[i] = g_LBO_T1_TypeConvTableObj.ID_ToIndex(lbo[i]);
}

void CDefinePCM_Dialog::FillLBO_CD()
{
    if (!Due(kFillLBO_CD))
        return;
    const int first = g_LBO_T1_TypeConvTableObj.IndexToID(0);
    int lbo[2] = {m_macro != 0 ? m_block.lbo[2] : first, m_macro != 0 ? m_block.lbo[3] : first};
    PCM_C_D_Parameters cd;
    // The record gives C and D together, so one failed read makes both unknown and shows one
    // message. As in FillLBO, an object without T1 is not asked, and the table's first row stands
    // for both ports.
    if (m_macro == 0 && ObjectInterface() == kT1)
    {
        if (ReadFailed(m_object->GetPCM_C_D_Parameters(cd)))
        {
            DisplayUserInfo(IDS_NO_LBO, MB_ICONEXCLAMATION);
            lbo[0] = lbo[1] = kUnknownLBO;
        }
        else
        {
            lbo[0] = int(cd.lboC);
            lbo[1] = int(cd.lboD);
        }
    }
    FillRows(*this, {IDC_PCM_LBO_C, IDC_PCM_LBO_D}, g_LBO_T1_TypeConvTableObj, {lbo[0], lbo[1]});
    for (int i = 0; i < 2; ++i)
        m_lbo[2 + i] = g_LBO_T1_TypeConvTableObj.ID_ToIndex(lbo[i]);
}

void CDefinePCM_Dialog::FillSensitivity()
{
    if (!Due(kFillSensitivity))
        return;
    int values[2] = {m_block.receiverSensitivity[0], m_block.receiverSensitivity[1]};
    // A failed read shows as unknown without a message, unlike the topology, FDL and LBO reads.
    if (m_macro == 0 && ReadFailed(m_object->GetReceiver_Sensitivity(values)))
        values[0] = values[1] = kUnknownSensitivity;
    FillRows(*this, {IDC_PCM_RX_A, IDC_PCM_RX_B}, g_Receiver_Sensitivity_TypeConvTableObj,
             {values[0], values[1]});
    for (int i = 0; i < 2; ++i)
        m_sensitivity[i] = g_Receiver_Sensitivity_TypeConvTableObj.ID_ToIndex(values[i]);
}

void CDefinePCM_Dialog::FillSensitivityCD()
{
    if (!Due(kFillSensitivityCD))
        return;
    int values[2] = {m_block.receiverSensitivity[2], m_block.receiverSensitivity[3]};
    PCM_C_D_Parameters cd;
    if (m_macro == 0)
    {
        // The record's fields are used only after a good read; otherwise both ports get the
        // unknown id.
        const bool failed = ReadFailed(m_object->GetPCM_C_D_Parameters(cd));
        values[0] = failed ? kUnknownSensitivity : int(cd.rxSensitivityC);
        values[1] = failed ? kUnknownSensitivity : int(cd.rxSensitivityD);
    }
    FillRows(*this, {IDC_PCM_RX_C, IDC_PCM_RX_D}, g_Receiver_Sensitivity_TypeConvTableObj,
             {values[0], values[1]});
    for (int i = 0; i < 2; ++i)
        m_sensitivity[2 + i] = g_Receiver_Sensitivity_TypeConvTableObj.ID_ToIndex(values[i]);
}

void CDefinePCM_Dialog::Push()
{
    for (std::size_t i = 0; i < m_sync.size(); ++i)
        CheckDlgButton(kSyncBoxes[i], m_sync[i] != 0 ? BST_CHECKED : BST_UNCHECKED);
    auto select = [this](int id, int position)
    {
        // A position beyond the list's end selects nothing. Position 3 in a list of three rows,
        // for instance, which is the "Unknown" row of a list filled without it, gives -1.
        if (velk::ui::CComboBox* const list = ListOf(*this, id))
            list->SetCurSel(position < list->GetCount() ? position : -1);
    };
    select(IDC_PCM_CRC4, m_crc4);
    select(IDC_PCM_FDL, m_fdl);
    select(IDC_PCM_TOPOLOGY, m_topology);
    for (int i = 0; i < 4; ++i)
    {
        select(kLBOLists[i], m_lbo[i]);
        select(kSensitivityLists[i], m_sensitivity[i]);
    }
    // These two lists may lack rows of their tables, so a table position would pick the wrong
    // item. They are selected by id.
    SelectId(ListOf(*this, IDC_PCM_INTERFACE), m_interface);
    SelectId(ListOf(*this, IDC_PCM_QORV), m_qorv);
}

// The counterpart of Push: brings the members up to date with the controls. A missing list or one
// without a selection gives position -1.
void CDefinePCM_Dialog::Take()
{
    for (std::size_t i = 0; i < m_sync.size(); ++i)
        m_sync[i] = IsDlgButtonChecked(kSyncBoxes[i]) == BST_CHECKED ? 1 : 0;
    auto position = [this](int id)
    {
        velk::ui::CComboBox* const list = ListOf(*this, id);
        return list != nullptr ? list->GetCurSel() : -1;
    };
    m_crc4 = position(IDC_PCM_CRC4);
    m_fdl = position(IDC_PCM_FDL);
    m_topology = position(IDC_PCM_TOPOLOGY);
    for (int i = 0; i < 4; ++i)
    {
        m_lbo[i] = position(kLBOLists[i]);
        m_sensitivity[i] = position(kSensitivityLists[i]);
    }
    // An interface or equipment the list does not offer stays as held.
    if (velk::ui::CComboBox* const list = ListOf(*this, IDC_PCM_INTERFACE); list && list->GetCurSel() >= 0)
        m_interface = Held(int(list->GetItemData(list->GetCurSel())));
    if (velk::ui::CComboBox* const list = ListOf(*this, IDC_PCM_QORV); list && list->GetCurSel() >= 0)
        m_qorv = int(list->GetItemData(list->GetCurSel()));
}

// Brings the whole window in line with m_interface and m_qorv: it fills the lists now needed,
// enables or disables the controls and records in m_inUse what Apply may write. Those two members
// must be set before the call, and choices made in the controls must have been taken, because Push
// overwrites them.
void CDefinePCM_Dialog::UpdateControls()
{
    VELK_TRACE_FUNCTION("CDefinePCM_Dialog::UpdateControls()");
    if (!VELK_CHECK(m_object != NULL))
        VELK_ERROR_RETURN();
    const Facts facts = ReadFacts();
    auto enable = [this](std::initializer_list<int> ids, bool on)
    {
        for (const int id : ids)
            if (velk::ui::CWnd* const control = GetDlgItem(id))
                control->EnableWindow(on ? TRUE : FALSE);
    };
    Push();
    // The equipment is filled first because that may set m_qorv, which FillCRC4 and the enabling
    // below depend on.
    FillQorv(facts);
    FillInterface(facts);
    // The flags are worked out from nothing each time, so a part that belonged to the previous
    // interface does not stay marked for writing.
    m_inUse.fill(false);

    const bool e1 = m_interface == kE1 || m_interface == kInternal;
    bool e1Settings = false;
    if (e1)
    {
        // While connected, spare bits and CRC-4 are not written, so those controls are neither
        // filled nor enabled. Sensitivity then needs a capable object, revision 34 and a DXU other
        // than zaq.
        if (facts.connected)
        {
            if (facts.sensitivityCapable && facts.revision >= kSensitivityRevision && !facts.zaq)
            {
                FillSensitivity();
                m_inUse[kSensitivityAB] = true;
            }
        }
        else
        {
            // An empty box gets five characters, the length Apply asks for. A text already there
            // is kept when the interface changes back and forth.
            if (GetDlgItemText(IDC_PCM_SPARE_BITS).IsEmpty())
                SetDlgItemText(IDC_PCM_SPARE_BITS, "11111");
            FillCRC4();
            if (facts.revision >= kSensitivityRevision)
            {
                FillSensitivity();
                m_inUse[kSensitivityAB] = true;
            }
            e1Settings = true;
        }
        // Ports C and D depend on the four port capability alone, both online and offline.
        if (facts.fourPorts)
        {
            FillSensitivityCD();
            m_inUse[kSensitivityCD] = true;
        }
    }
    enable({IDC_PCM_E1_GROUP}, e1);
    velk::ui::CComboBox* const interfaces = ListOf(*this, IDC_PCM_INTERFACE);
    const bool pstu = m_qorv == qePSTU;
    // A list with a single row offers no choice. With qePSTU the interface is fixed too, as
    // OnChangeQorv sets it to E1.
    const bool interfaceOn = !pstu && interfaces != nullptr && interfaces->GetCount() > 1;
    enable({IDC_PCM_CRC4, IDC_PCM_CRC4_LABEL}, e1Settings && !pstu);
    enable({IDC_PCM_SPARE_BITS, IDC_PCM_SPARE_BITS_LABEL}, e1Settings);
    for (int i = 0; i < 4; ++i)
        enable({kSensitivityLists[i], kSensitivityLabels[i]},
               m_inUse[i < 2 ? kSensitivityAB : kSensitivityCD]);

    const bool t1 = m_interface == kT1;
    bool lbo = false;
    bool fdl = false;
    if (t1)
    {
        // At revision 2 neither part exists, at 3 only LBO, and from 4 on both LBO and FDL. A
        // connected zaq DXU turns both off for ports A and B.
        if (!(facts.connected && facts.zaq))
        {
            if (facts.revision >= kSyncAndLBORevision)
            {
                FillLBO();
                lbo = true;
            }
            if (facts.revision >= kFDLRevision)
            {
                FillFDL();
                fdl = true;
            }
        }
        if (facts.fourPorts)
        {
            FillLBO_CD();
            m_inUse[kLBO_CD] = true;
        }
    }
    enable({IDC_PCM_T1_GROUP}, t1);
    for (int i = 0; i < 4; ++i)
        enable({kLBOLists[i], kLBOLabels[i]}, i < 2 ? lbo : m_inUse[kLBO_CD]);
    enable({IDC_PCM_FDL, IDC_PCM_FDL_LABEL}, fdl);

    // For ports C and D this flag covers the sync boxes. Apply also uses it to choose between the
    // two port and the four port set of sync rules.
    m_inUse[kPortsCD] = facts.fourPorts && m_interface != kUnknownInterface;
    enable({IDC_PCM_SYNC_C, IDC_PCM_SYNC_D}, m_inUse[kPortsCD]);
    const bool sync = facts.revision >= kSyncAndLBORevision && m_interface != kUnknownInterface;
    if (sync)
        FillTopology();
    enable({IDC_PCM_SYNC_A, IDC_PCM_SYNC_B, IDC_PCM_SYNC_LABEL, IDC_PCM_SYNC_GROUP}, sync);
    velk::ui::CComboBox* const topology = ListOf(*this, IDC_PCM_TOPOLOGY);
    // The topology list gets its rows in the call above, so its count is asked for only now. An
    // unfilled list has none and stays disabled.
    enable({IDC_PCM_TOPOLOGY, IDC_PCM_TOPOLOGY_LABEL},
           sync && topology != nullptr && topology->GetCount() > 1);

    velk::ui::CComboBox* const qorv = ListOf(*this, IDC_PCM_QORV);
    const bool qorvCabinet = facts.cabinetType != ctBolu && !SmallCabinet(facts.cabinetType);
    // The equipment can be changed offline only, from revision 168 on, and not on ctBolu or the
    // three small cabinets.
    enable({IDC_PCM_QORV}, !facts.connected && facts.revision >= kQorvRevision && qorvCabinet &&
                               qorv != nullptr && qorv->GetCount() > 1);
    enable({IDC_PCM_INTERFACE}, !facts.connected && interfaceOn);
    // The lists filled above are still without a selection; this second Push sets it from the
    // members.
    Push();
    VELK_RETURN();
}

void CDefinePCM_Dialog::OnChangeTransmissionInterface()
{
    // Take comes first because UpdateControls starts with Push, which would otherwise put the old
    // interface back over the user's choice.
    Take();
    UpdateControls();
}

void CDefinePCM_Dialog::OnChangeQorv()
{
    // The other controls are taken too, so that the change keeps what was chosen in them.
    Take();
    // This follows Take, which would otherwise replace it with the interface still selected in the
    // list. UpdateControls then shows E1 and disables the list.
    if (m_qorv == qePSTU)
        m_interface = kE1;
    UpdateControls();
}

// Sets members and controls from the block in an automation run and from the object otherwise. In
// both cases UpdateControls runs first, as the lists need their rows before a position can be
// selected, and the final Push shows the result.
void CDefinePCM_Dialog::ShowValues()
{
    const Facts facts = ReadFacts();
    const int r = facts.revision;
    if (m_macro != 0)
    {
        if (facts.connected)
        {
            m_interface = Held(ObjectInterface());
            if (r >= kQorvRevision)
                m_qorv = ObjectQorv();
        }
        else
        {
            m_interface = Held(m_block.interfaceType);
            m_qorv = m_block.qorv;
        }
        UpdateControls();
        for (std::size_t i = 0; i < m_sync.size(); ++i)
            m_sync[i] = m_block.sync[i] != 0 ? 1 : 0;
        SetDlgItemText(IDC_PCM_SPARE_BITS, BlockSpareBits());
        // The block's positions are set after UpdateControls, so they win over what a fill or an
        // earlier Take left in the members.
        PositionsFromBlock();
        Push();
        return;
    }

    CString errors;
    m_interface = Held(ObjectInterface());
    if (r >= kQorvRevision)
        m_qorv = ObjectQorv();
    // On a first call the fills read the object themselves. On a later one the lists are no longer
    // due, and it is the reads below that bring the stored values back.
    UpdateControls();
    PCM_C_D_Parameters cd;
    // False also for an object without four ports, so the fields of `cd` are used only when they
    // were really read.
    const bool cdRead = facts.fourPorts && !ReadFailed(m_object->GetPCM_C_D_Parameters(cd));
    if (m_interface == kE1 || m_interface == kInternal)
    {
        G703_Settings g703;
        if (!facts.connected && !ReadFailed(m_object->GetTransmissionInterfG703(g703)))
        {
            // The stored field need not end in a zero, so its length is bounded. A text shorter
            // than five characters is ignored and the box keeps what it shows.
            const CString bits(g703.spareBits, int(strnlen(g703.spareBits, kSpareBits)));
            if (bits.GetLength() == kSpareBits)
                SetDlgItemText(IDC_PCM_SPARE_BITS, bits);
            m_crc4 = g_CRC_4_TypeConvTableObj.ID_ToIndex(g703.crc4);
        }
        if (r >= kSensitivityRevision)
        {
            int values[2] = {};
            if (ReadFailed(m_object->GetReceiver_Sensitivity(values)))
                values[0] = values[1] = kUnknownSensitivity;
            for (int i = 0; i < 2; ++i)
                m_sensitivity[i] = g_Receiver_Sensitivity_TypeConvTableObj.ID_ToIndex(values[i]);
            if (facts.fourPorts)
            {
                // An unread record gives the unknown position. Push then selects the "Unknown"
                // row, or nothing if the list was filled without it.
                m_sensitivity[2] = g_Receiver_Sensitivity_TypeConvTableObj.ID_ToIndex(
                    cdRead ? int(cd.rxSensitivityC) : kUnknownSensitivity);
                m_sensitivity[3] = g_Receiver_Sensitivity_TypeConvTableObj.ID_ToIndex(
                    cdRead ? int(cd.rxSensitivityD) : kUnknownSensitivity);
            }
        }
    }
    else if (m_interface == kT1)
    {
        if (r >= kFDLRevision)
        {
            // A failed read leaves m_fdl as it was and adds a line to `errors`. The lines are
            // shown in one message at the end; LBO and topology do the same.
            int fdl = kUnknownFDL;
            if (ReadFailed(m_object->GetFDL_Use(fdl)))
                errors += "Could not get FDL_use\n";
            else
                m_fdl = g_fdlUseTypeConvTableObj.ID_ToIndex(fdl);
        }
        if (r >= kSyncAndLBORevision)
        {
            int lbo[2] = {};
            if (ReadFailed(m_object->GetLBO_T1(lbo)))
                errors += "Could not get LBO\n";
            else
                for (int i = 0; i < 2; ++i)
                    m_lbo[i] = g_LBO_T1_TypeConvTableObj.ID_ToIndex(lbo[i]);
            if (cdRead)
            {
                m_lbo[2] = g_LBO_T1_TypeConvTableObj.ID_ToIndex(int(cd.lboC));
                m_lbo[3] = g_LBO_T1_TypeConvTableObj.ID_ToIndex(int(cd.lboD));
            }
        }
    }
    if (r >= kSyncAndLBORevision && m_interface != kUnknownInterface)
    {
        int topology = kUnknownTopology;
        if (ReadFailed(m_object->GetNetworkTopology(topology)))
            errors += "Could not get network topology\n";
        else
            m_topology = g_networkTopologyTypeConvTableObj.ID_ToIndex(topology);
        int sources[2] = {};
        // Sync sources that cannot be read show as unticked, without a message.
        if (ReadFailed(m_object->GetSynchSource(sources)))
            sources[0] = sources[1] = 0;
        m_sync[0] = sources[0] != 0 ? 1 : 0;
        m_sync[1] = sources[1] != 0 ? 1 : 0;
        if (facts.fourPorts)
        {
            // The record holds numbers while the boxes know two states: any nonzero value ticks
            // the box.
            m_sync[2] = cdRead && cd.pcmC != 0 ? 1 : 0;
            m_sync[3] = cdRead && cd.pcmD != 0 ? 1 : 0;
        }
    }
    if (!errors.IsEmpty())
        DisplayUserInfo(errors.GetString(), MB_ICONEXCLAMATION);
    Push();
}

// Collects a line for each wrong value before it refuses, so one run reports all of them. The
// values are ids and are checked against the tables, where the "Unknown" row counts as wrong.
bool CDefinePCM_Dialog::CheckMacroData()
{
    const VelkDefinePCM_Run& b = m_block;
    CString lines;
    if (IsUnknown(g_transmissionInterfTypeConvTableObj, b.interfaceType))
        lines += "Unknown value for Transmission Interface. \r\n";
    if (IsUnknown(g_qorvEquipment_ConvTableObj, b.qorv))
        lines += "Unknown value for Qorv equipment. \r\n";
    if (IsUnknown(g_networkTopologyTypeConvTableObj, b.topology))
        lines += "Unknown value forNetwork Topology.\r\n";
    if (define_dialog::StationConnected() && m_object != nullptr)
    {
        // The stored id is compared as it is, without Held's folding: an object that holds 3 is
        // matched by 3, not by 2.
        if (ObjectInterface() != b.interfaceType)
            lines += "Not allowed to change transmission interface in Connected state.\r\n";
        // Below the revision that holds it there is no equipment to change.
        const CIDB_Obj* const idb = CIDB_Obj::Get();
        if (idb != nullptr && int(CIDB_Obj::Get()->GetStructRev()) >= kQorvRevision && ObjectQorv() != b.qorv)
            lines += "Not allowed to change Qorv equipment in Connected state.\r\n";
    }
    // Only the values of the block's own interface are checked, so a T1 block may hold any CRC-4
    // value. Within that interface all four ports must be valid, even on a station with two.
    if (b.interfaceType == kE1)
    {
        if (IsUnknown(g_CRC_4_TypeConvTableObj, b.crc4))
            lines += "Unknown value for CRC-4.\r\n";
        for (int i = 0; i < 4; ++i)
            if (IsUnknown(g_Receiver_Sensitivity_TypeConvTableObj, b.receiverSensitivity[i]))
                lines += CString("Unknown value for Receiver Sensitivity ") + kLetters[i] + ".\r\n";
    }
    else if (b.interfaceType == kT1)
    {
        for (int i = 0; i < 4; ++i)
            if (IsUnknown(g_LBO_T1_TypeConvTableObj, b.lbo[i]))
                lines += CString("Unknown value for LBO ") + kLetters[i] + ".\r\n";
        if (IsUnknown(g_fdlUseTypeConvTableObj, b.fdlUse))
            lines += "Unknown value for FDL Use.\r\n";
    }
    if (!lines.IsEmpty())
        return RefuseMacroData("\r\n\r\nThe following parameters were not correct:\r\n" + lines);
    return true;
}

// Turns the block's ids into the table positions the members hold; Apply turns them back with
// IndexToID. The sync flags, the interface and the equipment are not positions and are set by the
// callers.
void CDefinePCM_Dialog::PositionsFromBlock()
{
    m_crc4 = g_CRC_4_TypeConvTableObj.ID_ToIndex(m_block.crc4);
    m_fdl = g_fdlUseTypeConvTableObj.ID_ToIndex(m_block.fdlUse);
    m_topology = g_networkTopologyTypeConvTableObj.ID_ToIndex(m_block.topology);
    for (int i = 0; i < 4; ++i)
    {
        m_sensitivity[i] = g_Receiver_Sensitivity_TypeConvTableObj.ID_ToIndex(m_block.receiverSensitivity[i]);
        m_lbo[i] = g_LBO_T1_TypeConvTableObj.ID_ToIndex(m_block.lbo[i]);
    }
}

// The automation route without a window. UpdateControls does not run here, so this method sets
// m_inUse itself before Apply reads it.
ServiceResult CDefinePCM_Dialog::OnMacroOK()
{
    VELK_TRACE_FUNCTION("CDefinePCM_Dialog::OnMacroOK()");
    if (!VELK_CHECK(m_object != NULL))
        VELK_ERROR_RETURN(srError);
    const Facts facts = ReadFacts();
    PositionsFromBlock();
    // While connected the object's own interface and equipment are used, whatever the block says.
    m_interface = Held(facts.connected ? ObjectInterface() : m_block.interfaceType);
    m_qorv = facts.connected ? ObjectQorv() : m_block.qorv;
    m_inUse.fill(false);
    // The three C and D flags follow the port count alone. Apply looks at the interface type again
    // and writes either the sensitivities or the LBO values.
    m_inUse[kSensitivityCD] = m_inUse[kLBO_CD] = m_inUse[kPortsCD] = facts.fourPorts;
    m_inUse[kSensitivityAB] = facts.revision >= kSensitivityRevision &&
                              (!facts.connected || (facts.sensitivityCapable && !facts.zaq));
    VELK_RETURN(Apply(false));
}

void CDefinePCM_Dialog::StoreControls()
{
    // The result is not needed here: when Apply refuses, it returns before it ends the dialog, so
    // the window stays open for a correction.
    Apply(true);
}

// Lowers the TNOM timeslot to what a T1 line has. False means that the user cancelled and Apply
// must stop. Any other failure is put in `failure` and gives true, as does a missing Kolm object,
// for which there is nothing to limit.
bool CDefinePCM_Dialog::LimitTnomTimeslot(bool windowed, ServiceResult& failure)
{
    CObjectManager* const manager = CObjectManager::Get();
    CKolm_Obj* const kolm = manager != nullptr ? manager->GetKolmObj() : nullptr;
    if (kolm == nullptr)
        return true;
    TNOM_Information tnom;
    kolm->GetTNOM_Info(tnom);
    // A record that could not be read is not written back.
    if (ReadFailed(srOK))
    {
        DisplayUserInfo(define_dialog::FailureLine("Could not get TNOM parameter\r\n", srError).GetString(),
                        MB_ICONEXCLAMATION, 0, !windowed);
        failure = srError;
        return true;
    }
    // Timeslot 24 or lower is left alone and nothing is written; 31, for example, becomes 24.
    if (tnom.tnomTimeslot <= kLastT1Timeslot)
        return true;
    if (windowed)
        DisplayUserInfo("TNOM Timeslot will be set to 24", MB_ICONEXCLAMATION);
    // The record is written back as it was read, with this one field changed.
    tnom.tnomTimeslot = kLastT1Timeslot;
    const ServiceResult written = kolm->SetTNOM_Info(tnom);
    (void)ReadFailed(written);
    if (written == srCancel)
        return false;
    if (written != srOK)
    {
        DisplayUserInfo(define_dialog::FailureLine("Could not set TNOM parameter\r\n", written).GetString(),
                        MB_ICONEXCLAMATION, 0, !windowed);
        failure = written;
    }
    return true;
}

// Checks the settings, then writes them. Checks that fail return srIllegalValue with nothing
// written. After that a failed write is noted and the sequence goes on, while a cancel stops it.
// The result is the first failure noted, or srOK.
ServiceResult CDefinePCM_Dialog::Apply(bool windowed)
{
    VELK_TRACE_FUNCTION("CDefinePCM_Dialog::Apply()");
    if (windowed)
        Take();
    const Facts facts = ReadFacts();
    const int r = facts.revision;
    const int type = m_interface == kInternal ? kInternalStored : m_interface;
    const bool e1 = type == kE1 || type == kInternalStored;
    const int topology = g_networkTopologyTypeConvTableObj.IndexToID(m_topology);
    // Without a window nobody reads a box: the refusal goes to the error file.
    auto refuse = [windowed](UINT id)
    {
        DisplayUserInfo(id, MB_ICONEXCLAMATION, 0, !windowed);
        return srIllegalValue;
    };

    G703_Settings g703;
    // The spare bits and CRC-4 are written only offline, so a connected station is not refused
    // because of them.
    if (e1 && !facts.connected)
    {
        const CString bits = windowed ? GetDlgItemText(IDC_PCM_SPARE_BITS) : BlockSpareBits();
        if (!IsSpareBits(bits))
        {
            if (!windowed)
                DisplayUserInfo(bits.GetLength() != kSpareBits ? IDS_SPARE_BITS_LENGTH : IDS_SPARE_BITS_VALUE,
                                MB_ICONEXCLAMATION, 0, true);
            VELK_RETURN(srIllegalValue);
        }
        // Exactly five characters are copied, without a closing zero; ShowValues reads the field
        // with the same bound.
        std::memcpy(g703.spareBits, bits.GetString(), kSpareBits);
        g703.crc4 = g_CRC_4_TypeConvTableObj.IndexToID(m_crc4);
    }
    const int lbo[2] = {g_LBO_T1_TypeConvTableObj.IndexToID(m_lbo[0]),
                        g_LBO_T1_TypeConvTableObj.IndexToID(m_lbo[1])};
    const int fdl = g_fdlUseTypeConvTableObj.IndexToID(m_fdl);
    // Below revision 3 there is no topology to choose.
    if ((r >= kSyncAndLBORevision && topology == kUnknownTopology) || type == kUnknownInterface)
        VELK_RETURN(refuse(IDS_UNKNOWN_ILLEGAL));
    if (r >= kSyncAndLBORevision)
    {
        const bool a = m_sync[0] != 0;
        const bool b = m_sync[1] != 0;
        const bool c = m_sync[2] != 0;
        const bool d = m_sync[3] != 0;
        const bool small = SmallCabinet(facts.cabinetType);
        // With two ports, ticks on C and D do not count, so C alone is refused as no source. With
        // four ports in cascade, A with C passes but B with C is refused because of B. A small
        // cabinet that stands alone may use A only. The cascade and stand alone rules need
        // different topologies, so they cannot both apply.
        UINT rule = 0;
        if (!m_inUse[kPortsCD])
        {
            if (!a && !b)
                rule = IDS_NO_SYNC_SOURCE;
            else if (small && b && topology == kStandAlone)
                rule = IDS_SYNC_ONLY_PCM_A;
            else if (b && topology == kCascade)
                rule = IDS_CASCADE_SYNC_B;
        }
        else if (!a && !b && !c && !d)
            rule = IDS_NO_SYNC_SOURCE;
        else if ((b || d) && topology == kCascade)
            rule = IDS_SYNC_B_D_CASCADE;
        else if (small && (b || c || d) && topology == kStandAlone)
            rule = IDS_SYNC_ONLY_PCM_A;
        if (rule != 0)
            VELK_RETURN(refuse(rule));
    }
    // The second button, No, is the default. Any answer but Yes returns before the first write and
    // leaves the dialog open.
    if (facts.connected && windowed &&
        DisplayUserInfo(IDS_CHANGE_TRANSMISSION, MB_ICONQUESTION | MB_YESNO | MB_DEFBUTTON2) != IDYES)
        VELK_RETURN(srIllegalValue);

    // Held in an optional so that the wait cursor can be ended before the closing message, and is
    // not created at all without a window.
    std::optional<velk::ui::CWaitCursor> wait;
    if (windowed)
        wait.emplace();
    CString errors;
    ServiceResult failure = srOK;
    bool cancelled = false;
    ServiceResult last = srOK;
    // One result noted; false when the user cancelled, which ends the sequence.
    auto note = [&](ServiceResult result, const char* failureText, bool withResult)
    {
        (void)ReadFailed(result);
        // `note` returns true after an ordinary failure too, so that the sequence continues. A
        // step that needs its predecessor to have succeeded tests `last` instead.
        last = result;
        if (result == srCancel)
        {
            cancelled = true;
            return false;
        }
        if (result != srOK)
        {
            errors += withResult ? define_dialog::FailureText(failureText, result) : CString(failureText);
            // Later failures add their text, but the first one stays the result.
            if (failure == srOK)
                failure = result;
        }
        return true;
    };
    auto write = [&](const char* progress, const char* failureText, bool withResult, auto call)
    {
        // The writes made before BeginProgress pass no text. The progress dialog may also be
        // missing, in which case the write is made without a text.
        if (progress != nullptr && m_progressDialog != nullptr)
            m_progressDialog->SetValue(progress);
        return note(call(), failureText, withResult);
    };

    bool go = true;
    // The interface and its basic settings cannot change while connected.
    if (!facts.connected)
    {
        if (r >= kQorvRevision)
            go = write(nullptr, "Couldn't Set Qorv equipment flag!\r\n", false,
                       [&] { return m_object->SetQorv_Equipment(Qorv_EquipmentType(m_qorv)); });
        // `type` is 0 for E1 or 3 for the internal interface here. The unknown one was refused
        // above, so the other branch is T1.
        if (go && e1)
            go = write(nullptr, "Couldn't Set Spare bits And CRC-4!\r\n", false,
                       [&] { return m_object->SetTransmissionInterfG703(g703, BYTE(type)); });
        else if (go)
        {
            go = write(nullptr, "Couldn't Set DS1!\r\n", false,
                       [&] { return m_object->SetTransmissionInterfDS1(); });
            // Below the revision that holds the TNOM information there is no timeslot to limit.
            if (go && last == srOK && r >= kTnomRevision)
            {
                go = LimitTnomTimeslot(windowed, failure);
                cancelled = !go;
            }
        }
    }
    if (go)
    {
        // The window is disabled while the writes run, so that no second OK or change in a control
        // can reach it in the middle of the sequence.
        if (windowed && g_visualMode != 0)
            EnableWindow(FALSE);
        BeginProgress(kProgressTitle, "");
        // Unlike the interface itself, the parameters from here on are written while connected as
        // well.
        if (type == kT1)
        {
            if (r >= kSyncAndLBORevision)
                go = write("Setting LBO parameters...", "Couldn't Set LBO Values\n    ", true,
                           [&] { return m_object->SetLBO_T1(lbo); });
            if (go && r >= kFDLRevision)
                go = write("Setting FDL Use parameters...", "Couldn't Set FDL Use Parameter\n    ", true,
                           [&] { return m_object->SetFDL_Use(fdl); });
        }
        if (go && r >= kSyncAndLBORevision)
        {
            const int sources[2] = {m_sync[0], m_sync[1]};
            go = write("Setting Sync. source...", "Couldn't Set Sync. Source\n    ", true,
                       [&] { return m_object->SetSynchSource(sources); });
            // The topology is written even if the sync source failed; only a cancel skips it.
            if (go)
                go = write("Setting Network topology...", "Couldn't Set Network Topology\n    ", true,
                           [&] { return m_object->SetNetworkTopology(topology); });
        }
        // The interface is tested again because OnMacroOK sets the flag from the revision and the
        // hardware alone. A T1 run with the flag set writes no sensitivity.
        if (go && m_inUse[kSensitivityAB] && r >= kSensitivityRevision && e1)
        {
            const int values[2] = {g_Receiver_Sensitivity_TypeConvTableObj.IndexToID(m_sensitivity[0]),
                                   g_Receiver_Sensitivity_TypeConvTableObj.IndexToID(m_sensitivity[1])};
            go = write("Setting receiver sensitivity...", "Couldn't Set Receiver_Sensitivity Values\n    ",
                       true, [&] { return m_object->SetReceiver_Sensitivity(values); });
        }
        if (go && (m_inUse[kSensitivityCD] || m_inUse[kLBO_CD] || m_inUse[kPortsCD]))
        {
            const char* const progress = "Setting parameters for transmission ports C and D...";
            PCM_C_D_Parameters cd;
            // The record is written whole: without its read the fields the dialog does not set would
            // be written as whatever the record held.
            go = write(progress, kPortsCDFailure, true, [&] { return m_object->GetPCM_C_D_Parameters(cd); });
            // After a failed read nothing is written to ports C and D, since `cd` would not hold
            // the station's values.
            if (go && last == srOK)
            {
                if (m_inUse[kPortsCD])
                {
                    cd.pcmC = DWORD(m_sync[2]);
                    cd.pcmD = DWORD(m_sync[3]);
                }
                // Sensitivity and LBO share the record. The type decides which pair is replaced,
                // and the other keeps the values just read.
                if (m_inUse[kSensitivityCD] && type == kE1)
                {
                    cd.rxSensitivityC =
                        DWORD(g_Receiver_Sensitivity_TypeConvTableObj.IndexToID(m_sensitivity[2]));
                    cd.rxSensitivityD =
                        DWORD(g_Receiver_Sensitivity_TypeConvTableObj.IndexToID(m_sensitivity[3]));
                }
                if (m_inUse[kLBO_CD] && type == kT1)
                {
                    cd.lboC = DWORD(g_LBO_T1_TypeConvTableObj.IndexToID(m_lbo[2]));
                    cd.lboD = DWORD(g_LBO_T1_TypeConvTableObj.IndexToID(m_lbo[3]));
                }
                go = write(progress, kPortsCDFailure, true,
                           [&] { return m_object->SetPCM_C_D_Parameters(cd); });
            }
        }
    }
    // Ended before the message, so the user does not answer it under a wait cursor.
    wait.reset();
    // After a cancel the collected failures are not shown. A TNOM failure has already been shown
    // by LimitTnomTimeslot and is not in this text.
    if (!errors.IsEmpty() && !cancelled)
        DisplayUserInfo(errors.GetString(), MB_ICONEXCLAMATION, 0, !windowed);
    // Enabled again before the progress ends, as a disabled window cannot take the activation
    // back.
    if (windowed && g_visualMode != 0)
        EnableWindow(TRUE);
    EndProgress();
    if (cancelled)
    {
        CancelWrite(IDOK);
        VELK_RETURN(srCancel);
    }
    // Reached after failed writes too: once they have been reported the dialog closes, unlike
    // after a refusal.
    if (windowed)
        End(IDOK);
    VELK_RETURN(failure);
}

std::span<const define_dialog::HelpGroup> CDefinePCM_Dialog::HelpGroups() const
{
    // The returned span points at the file's constant table, which lives as long as the program.
    return kHelpGroups;
}

const velk::ui::CommandMap* CDefinePCM_Dialog::GetCommandMap() const
{
    // Built at the first call and kept for all dialogs of this class. The base class's map is
    // handed in as well, so its commands go on working beside the two added here.
    static const velk::ui::CommandMap map{
        CDefineDialog::GetCommandMap(),
        {velk::ui::OnCommandOf<CDefinePCM_Dialog>(IDC_PCM_INTERFACE, CBN_SELCHANGE,
                                                  &CDefinePCM_Dialog::OnChangeTransmissionInterface),
         velk::ui::OnCommandOf<CDefinePCM_Dialog>(IDC_PCM_QORV, CBN_SELCHANGE,
                                                  &CDefinePCM_Dialog::OnChangeQorv)}};
    return &map;
}
