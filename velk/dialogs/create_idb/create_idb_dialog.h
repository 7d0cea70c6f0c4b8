// The Create-IDB main dialog (form 6000): the station being configured as a cabinet list and an
// antenna-sector list, the transmission interface, the Qorv equipment and the DBB choice. Every list
// and button rule asks the configuration database through the filter interface; OK stores the
// configuration and runs the chain of active antenna, cable length and configuration list, whose OK
// builds and opens the IDB. One instance at a time (Create).
#pragma once

#include "velk/dialogs/create_idb/combox_new.h"
#include "velk/dialogs/create_idb/create_idb_filter.h"
#include "velk/dialogs/create_idb/create_idb_system_list.h"
#include "velk/operation/idb/create_idb_operations.h"
#include "velk/shell/common/config_list_ctrl.h"

#include "general/config_params.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/tooltip_ctrl.h"

#include <memory>

class CIDB_Obj;

class CCreateIDB_Dialog : public velk::ui::CDialog, public ICreateIDB_Dialog
{
public:
    // The one dialog for the IDB object and the method (0 standard, 1 expert); null, after raising,
    // when one exists already. The integer has no effect.
    static CCreateIDB_Dialog* Create(CIDB_Obj* idb, int unused, int method);
    ~CCreateIDB_Dialog() override;

    INT_PTR DoModal() override;
    void SetMacro(int macro) override { m_macro = macro; }
    bool CheckMacroData(VelkCreateIDBRun& block) override;
    bool CreateMacro_IDB() override;
    CString MacroMessage() const override { return m_macroMessage; }

    // The configuration being edited (owned by the dialog).
    ConfigParams& Config() { return *m_ConfigData; }
    int Method() const { return m_method; }
    bool ShowsSplitter() const { return m_bShowSplitter; }
    // The sector part of the configuration in the general log.
    void PrintConfigParams();

    // ---- The automation path ----
    // Fills `config` from the block, every value stored; one line per wrong value (empty: none), the
    // counts out of range corrected to 1.
    CString VelkCreateIDBRunToConfigParams(ConfigParams& config, const VelkCreateIDBRun& block);
    // The most cabinets (kind 0) or antenna sectors (kind 1) of a station whose first cabinet has the type.
    int MaxNoOfCabsAndSectors(int cabinetType, int kind) const;
    static void SetConfigParamsToUndefined(ConfigParams& config) { config.Clear(); }
    static void SetMacroParameters(ConfigParams& target, const ConfigParams& source)
    {
        target.Clear();
        target = source;
    }
    const CString& SccString() const { return m_sccString; }

protected:
    void DoDataExchange(velk::ui::CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnHelpInfo(HELPINFO* helpInfo) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    const velk::ui::CommandMap* GetCommandMap() const override;

private:
    CCreateIDB_Dialog(CIDB_Obj* idb, int method);

    // ---- The present setup, transmission and Qorv ----
    void OnClickDefaultIDB();
    void OnClickCurrentIDB();
    void FillQorvEquipmentCombo();
    void OnSelchangeQorvEquipment();
    void UpdateTransmissionControls();
    void OnTransmissionE1_Click();
    void OnTransmissionT1_Click();
    void OnTransmissionInternalClick();
    void OnClearAll();
    void OnClickDisplayDetectedHWInfo();
    void GetPreviousConfig();
    void SetPreviousConfig();
    // The configuration from the IDB in memory; a read that fails half-way is told once.
    void GetCurrentConfig();
    void FillDBBCombo();
    void OnSelchangeDBB();

    // ---- The lists ----
    void UpdateCtrlLists();
    void InitAntennaSystemListColumns();
    void OnConfigureCabinetNew();
    void OnConfigureCabinetModify();
    void OnConfigureCabinetDelete();
    void OnConfigureAntennaSystemNew();
    void OnConfigureAntennaSystemModify();
    void OnConfigureAntennaSystemDelete();
    void OnClickConfigureCabinet(NMHDR* header, LRESULT* result);
    void OnClickConfigureAntennaSystem(NMHDR* header, LRESULT* result);
    void OnDblclkConfigureCabinet(NMHDR* header, LRESULT* result);
    void OnDblclkConfigureAntennaSystem(NMHDR* header, LRESULT* result);
    // Runs the cabinet dialog for a cabinet: its modal result (IDCANCEL when it is not available).
    INT_PTR RunCabinetDialog(int cabinet, const CabinetParams* saved);

    // ---- The button rules ----
    void UpdateButtonState();
    void UpdateCabinetButtonState();
    void UpdateCabModifyButtonState(int row);
    void UpdateButtonStateRUS();
    void UpdateButtonStateClassic();
    void UpdateAntennaModifyButtonState(int row);
    // The question of kind `param` at `index` with the flag: how many values remain.
    int Ask(int param, int index, int flag);
    bool IsRadioUnitConfig() const;
    bool FirstCabinetHasRadioUnits() const;
    // The cabinet a row of the cabinet list stands for; -1 for none.
    int CabinetOfRow(int row) const;
    // The sector whose antenna systems cover row `row` of the antenna list, and the system's place in it.
    bool SectorOfRow(int row, int& sector, int& system) const;
    void Enable(int id, bool enable);
    bool IsEnabled(int id) const;
    // The focus moves from `from` to `to` when it is on `from`.
    void MoveFocus(int from, int to);
    // The terminal state; false when reading it raised.
    bool ReadVelkState(int& state) const;

    // ---- OK's chain ----
    bool RunActiveAntennaStep(bool& showActiveAntenna);
    bool RunCableLengthStep();
    bool RunConfigurationListStep(bool showActiveAntenna, bool& runWizard);

    static CCreateIDB_Dialog* m_mySelf;

    CConfigListCtrl m_cabinetList;
    CConfigListCtrl m_antennaSectorList;
    CConfigListCtrl m_siteConfigList;
    velk::ui::CButton m_e1Button;
    velk::ui::CButton m_t1Button;
    velk::ui::CButton m_internalButton;
    velk::ui::CComboBox m_qorvCombo;
    CComboxNew m_dbbCombo;
    CreateIDB_SystemList m_systemList;
    CreateIDB_SystemList::ColumnSet m_antennaColumns;
    CreateIDB_SystemList::ColumnSet m_siteColumns;
    bool m_bCabinetNewAllowed = true;
    bool m_bSectorNewAllowed = true;
    CIDB_Obj* m_pIDB_Obj;
    std::unique_ptr<ConfigParams> m_ConfigData;
    int m_method;
    const char* m_previousConfigKey;
    int m_macro = 0;
    CString m_sccString;
    CString m_macroMessage;
    bool m_bShowSplitter = false;
    bool m_bCurrentIDB = false;
    velk::ui::CToolTipCtrl m_toolTip;
    CIDB_ConfigFilter m_idbFilter;
    ICreateIDB_Filter* m_filter;
};

// The sectors of a record and their RE records, written to the general log under the heading.
void PrintCreateIDB_Config(const ConfigParams& config, const char* heading);
// The program's Create-IDB dialog for the Create IDB operations, installed at start-up.
void InstallCreateIDB_Dialog();
