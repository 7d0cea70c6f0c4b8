// The battery change on the connected station (form 6005): the battery is disconnected first, then,
// once replaced, reconnected. While disconnected the dialog stays open until the reconnect succeeds,
// so the station is never left on its battery's absence unasked.
#pragma once

#include "velk/dialogs/define_dialog.h"
#include "velk/objects/units/battery.h"

class CChangeBatteryDialog : public CDefineDialog<CChangeBatteryDialog, CBatteryObj>
{
public:
    static constexpr const char* kClassName = "CChangeBatteryDialog";

    CChangeBatteryDialog();
    ~CChangeBatteryDialog() override;

    // From the operation manager's constructor and at every update.
    static void InitOperations(int argument);
    // The menu callback.
    static void Operate(CBaseObject* object);

    // The dialog takes no automation values.
    bool CheckMacroData() override { return false; }
    // 1 while the next action disconnects, 0 while the battery is disconnected.
    int DisconnectPending() const { return m_disconnectPending; }

protected:
    CString TitleText() const override { return "Change Battery"; }
    void ShowValues() override { UpdateDialogState(); }
    // Neither button is the dialog's OK.
    void StoreControls() override {}
    void OnCancel() override;
    const velk::ui::CommandMap* GetCommandMap() const override;

private:
    void UpdateDialogState();
    // Disconnect or Reconnect, by the state.
    void OnChangeBatteryState();
    void DisableButtons();

    int m_disconnectPending = 1;
    bool m_changing = false;
};
