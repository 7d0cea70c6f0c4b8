// The VSWR limits dialog: the two VSWR alarm classes and the supervision (default or user defined) of
// a TX antenna, or of every TX antenna of an antenna system, kept in the IDB and written to the
// station when connected. Class 1 must lie below class 2, and no value may be "Unknown".
#pragma once

#include "velk/dialogs/define_dialog.h"

class CDefineVSWR_LimitsDialog : public CDefineDialog<CDefineVSWR_LimitsDialog, CBaseObject>
{
public:
    static constexpr const char* kClassName = "CDefineVSWR_LimitsDialog";

    CDefineVSWR_LimitsDialog();

    // At the operation manager's start and at each of its updates.
    static void InitOperations(int argument);
    static void Operate(CBaseObject* object);
    // The automation entry on a TX antenna or an antenna system: true when the limits were stored or
    // the window ended with OK.
    static bool Operate(CBaseObject* object, int class1, int class2, int supervision);
    static void InstallAutomationEntries();

    // The values' rule: the id of the message that refuses them, 0 when they may be written.
    static UINT Refusal(int class1, int class2, int supervision);

    bool CheckMacroData() override;
    ServiceResult OnMacroOK() override;

protected:
    CString TitleText() const override { return "Define VSWR Limits for "; }
    BOOL OnInitDialog() override;
    void ShowValues() override;
    void StoreControls() override;
    std::span<const define_dialog::HelpGroup> HelpGroups() const override;

private:
    velk::ui::CComboBox* List(int controlId);
    // The write of the object's kind; the dialog closes on success, otherwise the user is told why.
    ServiceResult Store(int class1, int class2, int supervision);

    int m_macroClass1 = 0;
    int m_macroClass2 = 0;
    int m_macroSupervision = 0;
};
