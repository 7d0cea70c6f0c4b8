// The expert configuration list of Create IDB (form 6014): the record's cabinets and antenna systems
// shown read-only, one list of the basic configurations the database allows for each antenna system,
// the description of the one in focus, and OK, which builds "config.cfg" from the record in expert
// mode and opens it as the IDB, carrying site data of the IDB it replaces when asked. One instance at
// a time (Create).
#pragma once

#include "velk/dialogs/create_idb/create_idb_filter.h"
#include "velk/dialogs/create_idb/create_idb_system_list.h"

#include "general/config_params.h"
#include "general/general.h"
#include "platform/core/cstring.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_ctrl.h"

class CIDB_Obj;
class CProgressDialog;

class CCreateIDB_ExpertListDialog : public velk::ui::CDialog
{
public:
    static constexpr int kSectors = MAX_NO_OF_ANTENNA_SECTORS;
    static constexpr int kSystems = MAX_NO_OF_ANTENNA_SYSTEMS;
    static constexpr int kMaxCodes = ICreateIDB_Filter::kValueRoom;

    // The one list for the record (the integer is not used); null, after raising, when one exists.
    static CCreateIDB_ExpertListDialog* Create(CIDB_Obj* idb, int unused, ConfigParams* config);
    ~CCreateIDB_ExpertListDialog() override;

    // Whether OK built the IDB and opened it; IDOK alone also follows a failed build.
    bool Built() const { return m_bBuilt; }
    // The codes the database allows for a radio-unit sector: the record reduced to that sector.
    int FilterSectorBasicConfigs(int sector, int* codes);
    // The selected code of list (sector, system) into the record, when the list is enabled and has one.
    void StoreSelectedBasicConfig(velk::ui::CComboBox& list, int sector, int system);
    // The progress callback of the build and the opening.
    static int ProgressRpt(int percent, const CString& text);

protected:
    void DoDataExchange(velk::ui::CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnHelpInfo(HELPINFO* helpInfo) override;
    const velk::ui::CommandMap* GetCommandMap() const override;

private:
    CCreateIDB_ExpertListDialog(CIDB_Obj* idb, ConfigParams* config);
    int ProgressReport(int percent, const CString& text);
    // The selection and focus handlers of list (sector, system).
    void OnSelchangeAntSyst(int sector, int system);
    void OnSetfocusAntSyst(int sector, int system);
    void Describe(int code);
    velk::ui::CComboBox& List(int sector, int system) const;
    void FillCabinetRows();
    void InitAntennaSystemListColumns();
    // The re-use question and dialog; the mask of the categories chosen (0 for none).
    unsigned long AskReuse();

    static CCreateIDB_ExpertListDialog* m_mySelf;

    CreateIDB_SystemList m_systemList;
    CreateIDB_SystemList::ColumnSet m_antennaColumns;
    CIDB_Obj* m_pIDB_Obj;
    ConfigParams* m_filterParams;
    bool m_bBuildPhase = false;
    CProgressDialog* m_progressDialog = nullptr;
    velk::ui::CListCtrl m_cabinetList;
    velk::ui::CListCtrl m_antennaSectorList;
    // The codes as the dialog found them, which Cancel puts back.
    int m_openedBasicConfig[kSectors][kSystems] = {};
    bool m_bBuilt = false;
    CIDB_ConfigFilter m_idbFilter;
    ICreateIDB_Filter* m_filter;
};

// Puts the list into the Create-IDB main dialog's configuration list slot for the expert method; the
// standard method keeps the list installed before.
void InstallCreateIDB_ExpertListDialog();
