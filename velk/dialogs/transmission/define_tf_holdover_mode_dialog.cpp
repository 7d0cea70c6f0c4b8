/*
 * Chooses the Kolm's TF holdover mode, either in a window or from an automation run, and hands it
 * to SetKolm_TF_HoldoverMode. In the window, OnInitDialog fills the list, ShowValues selects the
 * current mode and StoreControls writes the chosen one. In an automation run the mode travels in
 * m_macroMode, which CheckMacroData judges and OnMacroOK stores. Both routes rely on the mode
 * conversion table: list rows stand in table order, so a row number converts straight to a mode id
 * and back.
 */
#include "velk/dialogs/transmission/define_tf_holdover_mode_dialog.h"

#include "velk/operation/operation_support.h"
#include "velk/resources/define_dialog_resources.h"
#include "velk/resources/velk_resources.h"

#include "general/conv_tables.h"

using namespace velk::resources;

namespace
{

// IDB open without link, connected with the station's IDB.
constexpr UINT kLocalOrStationIdb = 18;

const define_dialog::HelpGroup kHelpGroups[] = {
    {IDC_TF_HOLDOVER_MODE_LABEL, IDC_TF_HOLDOVER_MODE_LIST},
    {IDC_TF_HOLDOVER_MODE_LIST, IDC_TF_HOLDOVER_MODE_LIST},
};

} // namespace

CDefineTF_HoldoverModeDialog::CDefineTF_HoldoverModeDialog() : CDefineDialog(IDD_DEFINE_TF_HOLDOVER_MODE)
{
    RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_DEFINE_TF_HOLDOVER_MODE);
}

void CDefineTF_HoldoverModeDialog::InitOperations(int)
{
    CObjectManager* const manager = CObjectManager::Get();
    // The entry needs a structure revision of 114 or higher and an ESB object. Both are judged
    // again at each call, so the result follows the IDB that is open at the time.
    const bool add = MainStructRevision() > 113 && manager != nullptr && manager->GetESB_Obj() != nullptr;
    define_dialog::RegisterEntry<CKolm_Obj>(
        Row(), {ID_DEFINE_TF_HOLDOVER_MODE, ID_DEFINE_TF_HOLDOVER_MODE_FOOTER, &Operate, kLocalOrStationIdb},
        add);
    InstallAutomationEntries();
}

void CDefineTF_HoldoverModeDialog::Operate(CBaseObject* object)
{
    ShowFor(dynamic_cast<CKolm_Obj*>(object), define_dialog::ObjectName(object));
}

bool CDefineTF_HoldoverModeDialog::Operate(CKolm_Obj* object, int mode)
{
    return Automate(object, define_dialog::ObjectName(object),
                    [mode](CDefineTF_HoldoverModeDialog& dialog) { dialog.m_macroMode = mode; });
}

void CDefineTF_HoldoverModeDialog::InstallAutomationEntries()
{
    SetAutomationEntry(AutomationTarget::kDefineTF_HoldoverMode,
                       [](CBaseObject* object, VelkRun& block, VelkResult&)
                       {
                           // The pointer form of any_cast yields null for a block of another type
                           // instead of throwing, so a mismatched block or object just returns
                           // false.
                           const auto* values = std::any_cast<VelkDefineTF_HoldoverModeRun>(&block.values);
                           auto* const kolm = dynamic_cast<CKolm_Obj*>(object);
                           return values != nullptr && kolm != nullptr && Operate(kolm, values->mode);
                       });
}

bool CDefineTF_HoldoverModeDialog::CheckMacroData()
{
    // The capability is asked only while a terminal is connected; without one the mode goes to the
    // IDB alone and any station passes.
    const bool capable = !define_dialog::TerminalConnected() || define_dialog::StationHas(kCapability);
    if (!capable)
        DisplayUserInfo("The Kolm is not capable of setting TF holdover mode in connected state",
                        MB_ICONEXCLAMATION, 0, true);
    // An id the table lacks reads "Unknown" as well.
    if (g_Kolm_TF_HoldoverModeTypeConvTableObj.ID_ToText(m_macroMode, CT_PLAIN_LOOKUP) ==
        g_Kolm_TF_HoldoverModeTypeConvTableObj.ID_ToText(kUnknownMode, CT_PLAIN_LOOKUP))
        return RefuseMacroData("\r\nTF holdover mode is unknown.\r\n");
    // The reason was already shown above, so this refusal carries no text. An incapable station
    // combined with an unknown mode is refused with the mode text instead, because that test comes
    // first.
    if (!capable)
        return RefuseMacroData("");
    return true;
}

ServiceResult CDefineTF_HoldoverModeDialog::OnMacroOK()
{
    VELK_TRACE_FUNCTION("CDefineTF_HoldoverModeDialog::OnMacroOK()");
    if (!VELK_CHECK(m_object != NULL))
        VELK_ERROR_RETURN(srError);
    // The result goes back to the caller even after the message, so an automation run sees the
    // failure too.
    const ServiceResult result = m_object->SetKolm_TF_HoldoverMode(m_macroMode);
    if (result != srOK)
        DisplayUserInfo(
            define_dialog::FailureLine("Unable to set Kolm TF holdover mode\r\n ", result).GetString(),
            MB_OK);
    VELK_RETURN(result);
}

velk::ui::CComboBox* CDefineTF_HoldoverModeDialog::List()
{
    return dynamic_cast<velk::ui::CComboBox*>(GetDlgItem(IDC_TF_HOLDOVER_MODE_LIST));
}

BOOL CDefineTF_HoldoverModeDialog::OnInitDialog()
{
    VELK_TRACE_FUNCTION("CDefineTF_HoldoverModeDialog::OnInitDialog()");
    if (!VELK_CHECK(m_object != NULL))
        VELK_ERROR_RETURN(FALSE);
    // This test comes before the list is filled: an incapable station ends the dialog with
    // IDCANCEL and skips the rest of the set-up, including the base class's.
    if (define_dialog::TerminalConnected() && !define_dialog::StationHas(kCapability))
    {
        DisplayUserInfo("The Kolm is not capable of setting TF holdover mode in connected state.",
                        MB_ICONEXCLAMATION);
        EndDialog(IDCANCEL);
        VELK_RETURN(TRUE);
    }
    velk::ui::CComboBox* const list = List();
    list->ResetContent();
    // When the stored mode can't be read the list stays empty, which disables OK further down.
    int stored = 0;
    if (m_object->GetKolm_TF_HoldoverMode(stored) == srOK)
    {
        // "Unknown" only for a stored mode that is unknown.
        const int rows = stored == kUnknownMode ? 3 : 2;
        // Rows are added from table index 0 upwards without gaps or sorting here. ShowValues and
        // StoreControls use the row number as table index, so a changed order would store the
        // wrong mode.
        for (int i = 0; i < rows; ++i)
            list->AddString(g_Kolm_TF_HoldoverModeTypeConvTableObj.IndexToText(i));
    }
    // An empty list has no mode to write.
    if (velk::ui::CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(list->GetCount() > 0);
    VELK_RETURN(CDefineDialog::OnInitDialog());
}

void CDefineTF_HoldoverModeDialog::ShowValues()
{
    int mode = m_macroMode;
    // An automation run shows the mode it was given; otherwise the stored mode is read, and a
    // failed read leaves the selection as it is.
    if (m_macro == 0 && m_object->GetKolm_TF_HoldoverMode(mode) != srOK)
        return;
    List()->SetCurSel(g_Kolm_TF_HoldoverModeTypeConvTableObj.ID_ToIndex(mode));
}

void CDefineTF_HoldoverModeDialog::StoreControls()
{
    // GetCurSel is negative when no row is selected; nothing is written then and the window stays
    // open.
    const int index = List()->GetCurSel();
    if (index < 0)
        return;
    const int mode = g_Kolm_TF_HoldoverModeTypeConvTableObj.IndexToID(index);
    const ServiceResult result =
        WriteWithProgress("Define TF Holdover mode", "Setting TF Holdover mode parameters...",
                          [&] { return m_object->SetKolm_TF_HoldoverMode(mode); });
    // Success ends the dialog. A cancelled write returns to the window without a message, and
    // another failure is reported there, so the user can try again.
    if (result == srOK)
        EndByResult(result, CString());
    else if (result != srCancel)
        DisplayUserInfo(
            define_dialog::FailureLine("Unable to set TF holdover mode \r\n ", result).GetString(), MB_OK);
}

std::span<const define_dialog::HelpGroup> CDefineTF_HoldoverModeDialog::HelpGroups() const
{
    return kHelpGroups;
}
