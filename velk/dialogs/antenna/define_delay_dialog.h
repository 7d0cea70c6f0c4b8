// The delay dialog: the signal delay in nanoseconds (0 to 10000) of a feeder or of an ASU/CDU RX link,
// kept in the IDB with the unit. Offered with an IDB open and no link, from structure revision 44 on
// and not on cabinet types 5, 6, 7 and 41. The ESB delays have a list dialog of their own behind the
// same menu texts and automation command.
#pragma once

#include "velk/dialogs/define_dialog.h"
#include "velk/objects/units/feeder.h"

class CDefineDelayDialog : public CDefineDialog<CDefineDelayDialog, CRU_PassiveObj>
{
public:
    static constexpr const char* kClassName = "CDefineDelayDialog";
    static constexpr UINT kMaxDelay = 10000;

    // Which unit the dialog works on: it chooses the getter and the setter.
    enum Kind
    {
        kFeeder = 0,
        kRX_Link = 2,
    };

    CDefineDelayDialog();

    // At every update of the operation manager.
    static void InitOperations(int argument);
    // The menu callbacks.
    static void OperateFeeder(CBaseObject* object);
    static void OperateRX_Link(CBaseObject* object);
    // The automation entry on a feeder: true when the delay was stored or the window ended with OK.
    static bool Operate(CFeederObj* object, DWORD delay);
    // The automation target kDefineDelay.
    static void InstallAutomationEntries();

    bool CheckMacroData() override;
    ServiceResult OnMacroOK() override;

protected:
    CString TitleText() const override { return "Define Delay for "; }
    void ShowValues() override;
    void StoreControls() override;
    void DoDataExchange(velk::ui::CDataExchange* dx) override;
    std::span<const define_dialog::HelpGroup> HelpGroups() const override;

private:
    Kind KindOf() const;
    // The setter of the kind with the delay held; the result reported.
    ServiceResult Store();

    UINT m_delay = 0;
    DWORD m_macroDelay = 0;
};
