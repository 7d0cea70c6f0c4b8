#include "velk/dialogs/transmission/define_tf_comp_dialog.h"

#include "velk/facade/app.h"
#include "velk/objects/station/esb.h"
#include "velk/operation/operation_support.h"
#include "velk/resources/define_dialog_resources.h"
#include "velk/resources/velk_resources.h"
#include "velk/shell/common/verify.h"

#include "general/conv_tables.h"
#include "platform/ui/cursors.h"
#include "platform/ui/data_exchange.h"

using namespace velk::resources;

namespace
{

constexpr UINT kLocal = 2;
// The configuration source of a value the BSC set.
constexpr int kSourceBSC = 0;
constexpr int kSourceNotDefined = 2;

const define_dialog::HelpGroup kHelpGroups[] = {
    {IDC_TF_ESB_LABEL, IDC_TF_ESB_LABEL},
    {IDC_TF_ESB_UNIT, IDC_TF_ESB_LABEL},
    {IDC_TF_ESB_DELAY, IDC_TF_ESB_LABEL},
    {IDC_TF_NEW_LABEL, IDC_TF_NEW_LABEL},
    {IDC_TF_NEW_UNIT, IDC_TF_NEW_LABEL},
    {IDC_TF_NEW_VALUE, IDC_TF_NEW_LABEL},
    {IDC_TF_COMBINER, IDC_TF_COMBINER},
    {IDC_TF_COMBINER_LABEL, IDC_TF_COMBINER},
    {IDC_TF_FEEDER_DELAY, IDC_TF_FEEDER_DELAY},
    {IDC_TF_FEEDER_LABEL, IDC_TF_FEEDER_DELAY},
    {IDC_TF_FEEDER_UNIT, IDC_TF_FEEDER_DELAY},
    {IDC_TF_MASTER_DELAY_INPUT, IDC_TF_MASTER_DELAY_INPUT},
    {IDC_TF_MASTER_DELAY_LABEL, IDC_TF_MASTER_DELAY_INPUT},
    {IDC_TF_MASTER_DELAY_UNIT, IDC_TF_MASTER_DELAY_INPUT},
    {IDC_TF_MASTER_KOLM, IDC_TF_MASTER_KOLM},
    {IDC_TF_MASTER_KOLM_LABEL, IDC_TF_MASTER_KOLM},
    {IDC_TF_TMA, IDC_TF_TMA},
    {IDC_TF_TMA_LABEL, IDC_TF_TMA},
};

// The rows the master-type, TMA and combiner lists show, in table order.
struct ListRows
{
    int id;
    CConversionTable& table;
    int rows;
};

CString Decimal(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}

} // namespace

CDefineTF_CompensationDialog::CDefineTF_CompensationDialog() : CDefineDialog(IDD_DEFINE_TF_COMPENSATION)
{
    RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_DEFINE_TF_COMPENSATION);
    m_textSource = g_ConfigurationSourceTypeConvTableObj.IndexToText(kSourceNotDefined);
}

void CDefineTF_CompensationDialog::InitOperations(int)
{
    CObjectManager* const manager = CObjectManager::Get();
    const bool add = MainStructRevision() > 43 && manager != nullptr && manager->GetESB_Obj() != nullptr;
    define_dialog::RegisterEntry<CKolm_Obj>(
        Row(), {ID_DEFINE_TF_COMPENSATION, ID_DEFINE_TF_COMPENSATION_FOOTER, &Operate, kLocal}, add);
    InstallAutomationEntries();
}

void CDefineTF_CompensationDialog::Operate(CBaseObject* object)
{
    ShowFor(dynamic_cast<CKolm_Obj*>(object), define_dialog::ObjectName(object));
}

bool CDefineTF_CompensationDialog::Operate(CKolm_Obj* object, const VelkDefineTF_CompensationRun& block)
{
    return Automate(object, define_dialog::ObjectName(object),
                    [&block](CDefineTF_CompensationDialog& dialog) { dialog.m_block = block; });
}

void CDefineTF_CompensationDialog::InstallAutomationEntries()
{
    SetAutomationEntry(AutomationTarget::kDefineTF_Compensation,
                       [](CBaseObject* object, VelkRun& block, VelkResult&)
                       {
                           const auto* values = std::any_cast<VelkDefineTF_CompensationRun>(&block.values);
                           auto* const kolm = dynamic_cast<CKolm_Obj*>(object);
                           return values != nullptr && kolm != nullptr && Operate(kolm, *values);
                       });
}

void CDefineTF_CompensationDialog::InitDelayData()
{
    g_masterChainDelayTable = {
        {"Kolm Tavi:No:HCOMB", 15871},  {"Kolm Tavi:No:FCOMB", 16453},  {"Kolm Tavi:Yes:HCOMB", 15903},
        {"Kolm Tavi:Yes:FCOMB", 16485}, {"Kolm Bavo:No:HCOMB", 15788},  {"Kolm Bavo:No:FCOMB", 16201},
        {"Kolm Bavo:Yes:HCOMB", 15808}, {"Kolm Bavo:Yes:FCOMB", 16221},
    };
}

bool CDefineTF_CompensationDialog::GetKolm_Tavi_Bavo_TransmissionChainDelay(const CString& key, int& delay)
{
    InitDelayData();
    const auto found = g_masterChainDelayTable.find(key.GetString());
    if (found == g_masterChainDelayTable.end())
        return false;
    delay = found->second;
    return true;
}

bool CDefineTF_CompensationDialog::CheckMacroData()
{
    CString lines;
    if (m_block.tma != 0 && m_block.tma != 1)
        lines += "Unknown value for TMA. \r\n";
    if (m_block.masterKolm < 0 || m_block.masterKolm > 2)
        lines += "Unknown value for Master Kolm.\r\n";
    if (m_block.combiner != 0 && m_block.combiner != 1)
        lines += "Unknown value for Combiner. \r\n";
    if (m_block.tfCompensation > kMaxNewValue)
        lines += "Current TF Compensation value > 10000 . \r\n";
    else if (m_block.tfCompensation < -kMaxNewValue)
        lines += "Current TF Compensation value < -10000 . \r\n";
    if (m_block.feederDelay > int(kMaxDelay))
        lines += "Feeder Delay > 10000 . \r\n";
    else if (m_block.feederDelay < 0)
        lines += "Feeder Delay < 0 . \r\n";
    if (m_block.masterDelay > int(kMaxMasterDelay))
        lines += "Master Transmitter Chain Delay > 65535 . \r\n";
    else if (m_block.masterDelay < 0)
        lines += "Master Transmitter Chain Delay < 0 . \r\n";
    if (!lines.IsEmpty())
        return RefuseMacroData("\r\n\r\nThe following parameters were not correct:\r\n" + lines);
    // Valid values become the kept ones, whatever the run style then does.
    s_kept.masterIndex = g_Kolm_TypeConvTableObj.ID_ToIndex(m_block.masterKolm);
    s_kept.tmaIndex = g_TMA_TypeConvTableObj.ID_ToIndex(m_block.tma);
    s_kept.combinerIndex = g_CombinerTypeConvTableObj.ID_ToIndex(m_block.combiner);
    s_kept.masterDelay = UINT(m_block.masterDelay);
    s_kept.feederDelay = UINT(m_block.feederDelay);
    m_newValue = m_block.tfCompensation;
    return true;
}

ServiceResult CDefineTF_CompensationDialog::OnMacroOK()
{
    VELK_TRACE_FUNCTION("CDefineTF_CompensationDialog::OnMacroOK()");
    if (!VELK_CHECK(m_object != NULL))
        VELK_ERROR_RETURN(srError);
    VELK_RETURN(EndByResult(m_object->SetTF_Compensation(m_block.tfCompensation),
                            "Could not set TF Compensation value\r\n"));
}

BOOL CDefineTF_CompensationDialog::OnInitDialog()
{
    VELK_TRACE_FUNCTION("CDefineTF_CompensationDialog::OnInitDialog()");
    if (!VELK_CHECK(m_object != NULL))
        VELK_ERROR_RETURN(CDialog::OnInitDialog());
    BYTE ruType = 0;
    CObjectManager::GetApp()->GetRU_Type(ftDX, 0, ruType, CString());
    CString notes;
    m_S = ruType == rutDUG_Zuna ? m_object->GetRUSTransmissionChainDelay(notes)
                                : m_object->GetTransmissionChainDelay(notes);
    m_textS = Decimal(m_S);

    const ListRows lists[] = {
        {IDC_TF_MASTER_KOLM, g_Kolm_TypeConvTableObj, 3},
        {IDC_TF_TMA, g_TMA_TypeConvTableObj, 2},
        {IDC_TF_COMBINER, g_CombinerTypeConvTableObj, 2},
    };
    const int kept[] = {s_kept.masterIndex, s_kept.tmaIndex, s_kept.combinerIndex};
    for (std::size_t i = 0; i < std::size(lists); ++i)
        if (auto* box = dynamic_cast<velk::ui::CComboBox*>(GetDlgItem(lists[i].id)))
        {
            box->ResetContent();
            for (int row = 0; row < lists[i].rows; ++row)
                box->AddString(lists[i].table.IndexToText(row));
            box->SetCurSel(kept[i]);
        }
    m_previousMaster = s_kept.masterIndex;

    InitDelayData();
    OnSelchangeMasterKolm();
    CDefineDialog::OnInitDialog();
    // The family leaves Reset out for automation values under the data exchange; this dialog reads
    // the stored value and the ESB delay beside them all the same.
    if (m_macro != 0)
        OnReset();
    if (m_macro != 0)
        OnApply();
    else if (!notes.IsEmpty() &&
             DisplayUserInfo(("Note:\r\n" + notes + "\r\nDo you really want to continue ?\r\n").GetString(),
                             MB_YESNO | MB_ICONQUESTION) == IDNO)
    {
        // As Cancel does; the modal loop has not begun to run yet.
        KeepValues();
        EndDialog(IDCANCEL);
    }
    VELK_RETURN(TRUE);
}

int CDefineTF_CompensationDialog::Selection(int id)
{
    auto* const box = dynamic_cast<velk::ui::CComboBox*>(GetDlgItem(id));
    return box != nullptr ? box->GetCurSel() : -1;
}

void CDefineTF_CompensationDialog::Show(int id, bool shown)
{
    if (velk::ui::CWnd* control = GetDlgItem(id))
        control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

void CDefineTF_CompensationDialog::Redisplay()
{
    m_rangeCheck = false;
    UpdateData(FALSE);
    m_rangeCheck = true;
}

void CDefineTF_CompensationDialog::InputChanged()
{
    if (velk::ui::CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(FALSE);
    SetDefID(IDC_TF_APPLY);
}

void CDefineTF_CompensationDialog::OnInputChanged()
{
    InputChanged();
}

void CDefineTF_CompensationDialog::OnSelchangeMasterKolm()
{
    InputChanged();
    for (const int id :
         {IDC_TF_MASTER_DELAY_INPUT, IDC_TF_MASTER_DELAY_LABEL, IDC_TF_COMBINER, IDC_TF_COMBINER_LABEL,
          IDC_TF_TMA, IDC_TF_TMA_LABEL, IDC_TF_FEEDER_DELAY, IDC_TF_FEEDER_LABEL, IDC_TF_FEEDER_UNIT})
        Show(id, false);
    const int selected = Selection(IDC_TF_MASTER_KOLM);
    if (IsGSM_Master(selected))
    {
        Show(IDC_TF_MASTER_DELAY_INPUT, true);
        Show(IDC_TF_MASTER_DELAY_LABEL, true);
        m_masterDelayInput = s_kept.masterDelay;
        if (!IsGSM_Master(m_previousMaster))
        {
            s_kept.feederDelay = m_feederDelayInput;
            m_feederDelayInput = 0;
        }
    }
    else
    {
        for (const int id : {IDC_TF_COMBINER, IDC_TF_COMBINER_LABEL, IDC_TF_TMA, IDC_TF_TMA_LABEL,
                             IDC_TF_FEEDER_DELAY, IDC_TF_FEEDER_LABEL, IDC_TF_FEEDER_UNIT})
            Show(id, true);
        m_feederDelayInput = s_kept.feederDelay;
        if (IsGSM_Master(m_previousMaster))
        {
            s_kept.masterDelay = m_masterDelayInput;
            m_masterDelayInput = 0;
        }
    }
    m_previousMaster = selected;
    Redisplay();
}

void CDefineTF_CompensationDialog::ShowValues()
{
    int value = 0;
    int source = 0;
    const ServiceResult stored = m_object->GetTF_Compensation(value, source);
    ServiceResult esb = srOK;
    if (CESB_Obj* const esbObject = CObjectManager::Get()->GetESB_Obj())
    {
        WORD delay = 0;
        esb = esbObject->GetDelay(delay);
        if (esb == srOK)
            m_esbDelayInput = delay;
    }
    if (stored != srOK || esb != srOK)
        return;
    const int shown = m_macro != 0 ? m_block.tfCompensation : value;
    m_textPresent = Decimal(shown);
    m_newValue = shown;
    m_textSource = g_ConfigurationSourceTypeConvTableObj.ID_ToText(source, CT_PLAIN_LOOKUP);
    Redisplay();
}

void CDefineTF_CompensationDialog::FocusNewValue()
{
    if (auto* edit = dynamic_cast<velk::ui::CEdit*>(GetDlgItem(IDC_TF_NEW_VALUE)))
    {
        GotoDlgCtrl(edit);
        edit->SetSel(0, -1);
    }
}

void CDefineTF_CompensationDialog::OnApply()
{
    VELK_TRACE_FUNCTION("CDefineTF_CompensationDialog::OnApply()");
    m_rangeCheck = false;
    const bool read = UpdateData(TRUE) != FALSE;
    m_rangeCheck = true;
    velk::ui::CWnd* const ok = GetDlgItem(IDOK);
    if (!read)
    {
        m_textM = "Unknown";
        m_textTF = "Unknown";
        m_newValue = 0;
        if (ok != nullptr)
            ok->EnableWindow(FALSE);
        Redisplay();
        VELK_RETURN();
    }
    bool focusMoved = false;
    if (m_esbDelayInput == 0 && m_macro == 0)
    {
        const CString note = CString("    Delay for ESB") + ": 0 ns\r\n";
        DisplayUserInfo(("Note:\r\n" + note + "\r\nPlease enter a valid value.\r\n").GetString(),
                        MB_ICONINFORMATION);
        GotoDlgCtrl(GetDlgItem(IDC_TF_ESB_DELAY));
        focusMoved = true;
    }
    const int master = Selection(IDC_TF_MASTER_KOLM);
    bool found = true;
    if (IsGSM_Master(master))
    {
        m_M = int(m_masterDelayInput);
        s_kept.masterDelay = m_masterDelayInput;
    }
    else
    {
        s_kept.feederDelay = m_feederDelayInput;
        auto textOf = [this](int id)
        {
            CString text;
            if (auto* box = dynamic_cast<velk::ui::CComboBox*>(GetDlgItem(id));
                box != nullptr && box->GetCurSel() >= 0)
                box->GetLBText(box->GetCurSel(), text);
            return text;
        };
        int delay = 0;
        found = GetKolm_Tavi_Bavo_TransmissionChainDelay(
            textOf(IDC_TF_MASTER_KOLM) + ":" + textOf(IDC_TF_TMA) + ":" + textOf(IDC_TF_COMBINER), delay);
        if (found)
            m_M = delay + int(m_feederDelayInput);
    }
    if (!found)
    {
        // No master delay to recommend from: nothing to accept until an Apply finds one.
        m_textM = g_serviceResultTypeConvTableObj.ID_ToText(srError, CT_PLAIN_LOOKUP);
        m_textTF = "Unknown";
        if (ok != nullptr)
            ok->EnableWindow(FALSE);
        Redisplay();
        VELK_RETURN();
    }
    const int tf = m_M - int(m_S) - int(m_esbDelayInput);
    m_textM = Decimal(m_M);
    m_textTF = Decimal(tf);
    m_newValue = tf;
    Redisplay();
    if (ok != nullptr)
        ok->EnableWindow(TRUE);
    if (!focusMoved)
        FocusNewValue();
    else if (auto* edit = dynamic_cast<velk::ui::CEdit*>(GetDlgItem(IDC_TF_NEW_VALUE)))
        edit->SetSel(0, -1);
    SetDefID(IDOK);
    VELK_RETURN();
}

void CDefineTF_CompensationDialog::StoreControls()
{
    VELK_TRACE_FUNCTION("CDefineTF_CompensationDialog::StoreControls()");
    struct KeepOnLeaving
    {
        CDefineTF_CompensationDialog& dialog;
        ~KeepOnLeaving() { dialog.KeepValues(); }
    } keep{*this};
    const bool number = IsValidNumber(GetDlgItemText(IDC_TF_NEW_VALUE));
    if (!UpdateData(TRUE))
    {
        FocusNewValue();
        VELK_RETURN();
    }
    if (!number)
    {
        DisplayUserInfo("Please enter a valid value.", MB_ICONEXCLAMATION);
        FocusNewValue();
        VELK_RETURN();
    }
    velk::ui::CWaitCursor wait;
    int value = 0;
    int source = 0;
    const ServiceResult read = m_object->GetTF_Compensation(value, source);
    if (read != srOK)
    {
        DisplayUserInfo(
            define_dialog::FailureText("Could not get TF Compensation value\r\n", read).GetString(),
            MB_ICONEXCLAMATION);
        VELK_RETURN();
    }
    if (source == kSourceBSC && DisplayUserInfo("BSC is configuration source for TF Compensation.\r\n\r\n"
                                                "Do you really want to define TF Compensation value ?\r\n"
                                                "TF Compensation value might not be used by the Kolm.\r\n",
                                                MB_YESNO | MB_ICONQUESTION) == IDNO)
        VELK_RETURN();
    if (CESB_Obj* const esb = CObjectManager::Get()->GetESB_Obj())
    {
        // A refused ESB delay is not stored beside a TF compensation computed from it.
        const ServiceResult esbResult = esb->SetDelay(static_cast<WORD>(m_esbDelayInput));
        if (esbResult != srOK)
        {
            EndByResult(esbResult, "Could not set delay value\r\n");
            VELK_RETURN();
        }
    }
    EndByResult(m_object->SetTF_Compensation(m_newValue), "Could not set TF Compensation value\r\n");
    VELK_RETURN();
}

void CDefineTF_CompensationDialog::OnCancel()
{
    if (IsWriting())
        return;
    KeepValues();
    CDefineDialog::OnCancel();
}

void CDefineTF_CompensationDialog::KeepValues()
{
    s_kept.masterIndex = Selection(IDC_TF_MASTER_KOLM);
    s_kept.combinerIndex = Selection(IDC_TF_COMBINER);
    s_kept.tmaIndex = Selection(IDC_TF_TMA);
    if (s_kept.masterDelay > kMaxMasterDelay)
        s_kept.masterDelay = 0;
    if (s_kept.feederDelay > kMaxDelay)
        s_kept.feederDelay = 0;
}

void CDefineTF_CompensationDialog::DoDataExchange(velk::ui::CDataExchange* dx)
{
    using namespace velk::ui;
    DDX_Text(dx, IDC_TF_MASTER_DELAY_INPUT, m_masterDelayInput);
    DDV_MinMaxUInt(dx, m_masterDelayInput, 0, kMaxMasterDelay);
    DDX_Text(dx, IDC_TF_FEEDER_DELAY, m_feederDelayInput);
    DDV_MinMaxUInt(dx, m_feederDelayInput, 0, kMaxDelay);
    DDX_Text(dx, IDC_TF_ESB_DELAY, m_esbDelayInput);
    DDV_MinMaxUInt(dx, m_esbDelayInput, 0, kMaxDelay);
    DDX_Text(dx, IDC_TF_M, m_textM);
    DDX_Text(dx, IDC_TF_S, m_textS);
    DDX_Text(dx, IDC_TF_TF, m_textTF);
    DDX_Text(dx, IDC_TF_SOURCE, m_textSource);
    DDX_Text(dx, IDC_TF_PRESENT_VALUE, m_textPresent);
    DDX_Text(dx, IDC_TF_NEW_VALUE, m_newValue);
    if (m_rangeCheck)
        DDV_MinMaxInt(dx, m_newValue, -kMaxNewValue, kMaxNewValue);
}

std::span<const define_dialog::HelpGroup> CDefineTF_CompensationDialog::HelpGroups() const
{
    return kHelpGroups;
}

const velk::ui::CommandMap* CDefineTF_CompensationDialog::GetCommandMap() const
{
    using D = CDefineTF_CompensationDialog;
    using namespace velk::ui;
    // Neither the combiner nor the ESB delay marks the input changed.
    static const CommandMap map{CDefineDialog::GetCommandMap(),
                                {OnClicked<D>(IDC_TF_APPLY, &D::OnApply),
                                 OnCommandOf<D>(IDC_TF_MASTER_KOLM, CBN_SELCHANGE, &D::OnSelchangeMasterKolm),
                                 OnCommandOf<D>(IDC_TF_TMA, CBN_SELCHANGE, &D::OnInputChanged),
                                 OnCommandOf<D>(IDC_TF_MASTER_DELAY_INPUT, EN_CHANGE, &D::OnInputChanged),
                                 OnCommandOf<D>(IDC_TF_FEEDER_DELAY, EN_CHANGE, &D::OnInputChanged)}};
    return &map;
}
