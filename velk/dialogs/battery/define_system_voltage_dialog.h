// The "System Voltage" page (6030): the system voltage of up to two cabinets, each checked against
// the charging mode of the batteries that stand in the cabinet. It works on the cabinet-sub objects
// when the station keeps its voltages there, else on the cabinet objects; a station that keeps none
// leaves the page with nothing to check.
#pragma once

#include "velk/dialogs/battery/battery_parameters_dialog.h"

#include <vector>

class CBaseObject;

class CDefineSystemVoltageDialog : public CBatteryParametersDialog
{
public:
    CDefineSystemVoltageDialog(BatteryPassiveDataMap* records, SystemVoltageMap* systemVoltages,
                               ServiceDate* serviceDates, velk::ui::CWnd* parent = nullptr);

    void SetCabinetObj(const SystemVoltageObjects& objects);
    bool SaveData() override;
    bool CheckUserInput() override;
    // The charging mode of the batteries of the energy control unit `slot`: -1 for none, or for
    // batteries whose modes differ.
    int GetChargingMode(int slot, BatteryPassiveData& scratch);
    // The field's text as the system voltage of cabinet `cabinet`; the message and the focus when it
    // is refused.
    bool ValidValue(int cabinet, int mode, const CString& text, int controlId, float& value);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(velk::ui::CDataExchange* dx) override;
    const velk::ui::CommandMap* GetCommandMap() const override;
    void OnReset() override;

private:
    // The cabinet-sub objects when there are any, else the cabinet objects.
    std::vector<CBaseObject*> List() const;

    SystemVoltageObjects m_objects;
};
