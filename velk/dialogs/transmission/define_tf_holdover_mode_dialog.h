// The TF holdover mode dialog: intra cell or inter cell, kept in the IDB and written to the station
// when connected; a connected station must offer the holdover mode.
#pragma once

#include "velk/dialogs/define_dialog.h"

class CDefineTF_HoldoverModeDialog : public CDefineDialog<CDefineTF_HoldoverModeDialog, CKolm_Obj>
{
public:
    static constexpr const char* kClassName = "CDefineTF_HoldoverModeDialog";
    static constexpr Kolm_CapabilitieType kCapability = kcTF_HoldoverMode;
    static constexpr int kUnknownMode = 2;

    CDefineTF_HoldoverModeDialog();

    // At every update of the operation manager.
    static void InitOperations(int argument);
    static void Operate(CBaseObject* object);
    // The automation entry: true when the mode was stored or the window ended with OK.
    static bool Operate(CKolm_Obj* object, int mode);
    static void InstallAutomationEntries();

    bool CheckMacroData() override;
    ServiceResult OnMacroOK() override;

protected:
    CString TitleText() const override { return "Define TF Holdover Mode"; }
    BOOL OnInitDialog() override;
    void ShowValues() override;
    void StoreControls() override;
    std::span<const define_dialog::HelpGroup> HelpGroups() const override;

private:
    velk::ui::CComboBox* List();

    int m_macroMode = 0;
};
