// The cabinet dialog of Create IDB (form 6013): one cabinet record's type, power system, climate system
// and PDU kind, each list narrowed by the configuration database as the choices before it are made;
// and the option picker (form 6002) it asks the master-cabinet type and the transceiver group with.
// The cabinet dialog is modeless with a modal loop of its own: its owner creates it, prepares it and
// runs the loop only when the preparation asks for it.
#pragma once

#include "velk/dialogs/create_idb/combox_new.h"
#include "velk/dialogs/create_idb/create_idb_filter.h"
#include "velk/dialogs/create_idb/create_idb_sub_dialogs.h"

#include "general/config_params.h"
#include "general/conv_tables.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

#include <vector>

class CIDB_Obj;

class CMasterCabinetSetup : public velk::ui::CDialog
{
public:
    // `selected` gives the first choice (read once; out of range: the first option); descriptions are
    // padded with empty texts to the options.
    CMasterCabinetSetup(const CString& title, const CStringArray& options, const CStringArray& descriptions,
                        const int* selected, velk::ui::CWnd* parent);
    CString GetSelectedValue() const { return m_selectedValue; }

protected:
    BOOL OnInitDialog() override;
    BOOL OnHelpInfo(HELPINFO* helpInfo) override;
    const velk::ui::CommandMap* GetCommandMap() const override;

private:
    void OnSelchangeOption();

    CString m_selectedValue;
    CString m_title;
    CStringArray m_options;
    CStringArray m_descriptions;
    int m_selectedIndex;
};

class CCreateIDB_CabinetDialog : public velk::ui::CDialog, public ICreateIDB_CabinetDialog
{
public:
    CCreateIDB_CabinetDialog(CIDB_Obj* idb, ConfigParams* config, int method, int cabinetIndex);
    ~CCreateIDB_CabinetDialog() override;

    // Made hidden: the window shows when its modal loop runs, so a dialog that its preparation ends
    // never flashes up.
    BOOL Create(UINT templateId, velk::ui::CWnd* owner) override;
    // 1: run the modal loop; 2: the technician cancelled a choice there was no way past (the dialog
    // has ended as cancelled).
    int PrepareDialog() override;
    INT_PTR RunModalLoop() override;
    void CCreateIDB_SaveOldType(const CabinetParams (&saved)[MAX_NO_OF_CABINETS]) override;

protected:
    void DoDataExchange(velk::ui::CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnHelpInfo(HELPINFO* helpInfo) override;
    const velk::ui::CommandMap* GetCommandMap() const override;

private:
    void OnSelchangeCabinet();
    void OnSelchangePowerSystem();
    void OnSelchangeClimateSystem();
    void OnSelchangePDUWithECM();
    // After a change of the type (0), the power system (1) or the climate system (2): the lists after it
    // refilled for the record as it now stands.
    void ReFilterConfigParams(int stage);
    void FillPduList();
    void ShowPowerSystemText();
    void UpdateOkButton();
    // The possible values of a parameter for a cabinet record, at most as many as `table` has choices.
    int Filter(int param, int index, CConversionTable& table);
    // The master-cabinet choice of a first cabinet of type 12, 15 or 16; false when cancelled.
    bool ChooseMasterCabinet();
    // The member of a folded family; false when cancelled.
    bool ChooseTransceiverGroup();
    // The entry of the type list that stands for `type` (the family's for a folded family's member).
    static CString ListTextOf(int type);
    CString BlockComment(int table, int code);
    CabinetParams& Record() { return m_ConfigData->cabinet[m_cabinetIndex]; }

    ConfigParams* m_ConfigData;
    bool m_bPDU_Unset;
    CabinetParams m_oldCabinets[MAX_NO_OF_CABINETS];
    // Cancel puts back the master-cabinet choice too, which the type list's choice may have changed.
    int m_oldMasterCabinetType;
    int m_method;
    int m_cabinetIndex;
    CIDB_Obj* m_pIDB_Obj;
    std::vector<int> m_filterValues;
    bool m_bNewCabinet;
    int m_prepareResult = 1;
    std::vector<CabinetType> m_groupTypes;
    CComboxNew m_climateCombo;
    CComboxNew m_powerCombo;
    velk::ui::CComboBox m_cabinetCombo;
    velk::ui::CComboBox m_pduCombo;
    CIDB_ConfigFilter m_idbFilter;
    ICreateIDB_Filter* m_filter;
};

// The program's cabinet dialog in the Create-IDB main dialog's slot, installed at start-up.
void InstallCreateIDB_CabinetDialog();
