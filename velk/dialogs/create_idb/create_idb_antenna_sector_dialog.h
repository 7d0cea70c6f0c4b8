// The antenna sector dialog of Create IDB (form 6012): the antenna systems of one classic sector, each
// added, changed or removed through the antenna system dialog. Which buttons are enabled asks the
// configuration database whether one more antenna system, one more sector or the configuration so far
// is still possible, beside a few fixed rules of the cabinet families. Cancel puts the sector back as
// it was; OK letters the station's antenna systems afresh.
#pragma once

#include "velk/dialogs/create_idb/create_idb_filter.h"
#include "velk/dialogs/create_idb/create_idb_system_list.h"
#include "velk/shell/common/config_list_ctrl.h"

#include "general/config_params.h"
#include "platform/ui/dialog.h"

#include <memory>

class CIDB_Obj;

class CCreateIDB_AntennaSectorDialog : public velk::ui::CDialog
{
public:
    // `currentRow`: the antenna system to make current, -1 for the last.
    CCreateIDB_AntennaSectorDialog(CIDB_Obj* idb, ConfigParams* config, int method, int sectorIndex,
                                   int currentRow, bool showSplitter);
    ~CCreateIDB_AntennaSectorDialog() override;

protected:
    void DoDataExchange(velk::ui::CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnHelpInfo(HELPINFO* helpInfo) override;
    const velk::ui::CommandMap* GetCommandMap() const override;

private:
    void UpdateCtrlLists();
    void UpdateButtonState();
    void UpdateModifyButtonState(int row);
    void OnConfigureAntennaSystemListNew();
    void OnConfigureAntennaSystemListModify();
    void OnConfigureAntennaSystemListDelete();
    void OnSelChangeAntennaSystem(NMHDR* header, LRESULT* result);
    void OnDblclkConfigureAntennaSystemList(NMHDR* header, LRESULT* result);
    // The antenna system dialog on the sector's last slot; its result.
    INT_PTR RunAntennaSystemDialog(int letter, bool isNew);
    // How many values of parameter `param` remain for `sector` with the matching flag.
    int Ask(int param, int sector, int flag);
    void Enable(int id, bool enable);
    bool IsEnabled(int id) const;
    void MoveFocus(int from, int to);
    AntennaSectorParams& Sector() { return m_ConfigData->antennaSector[m_sectorIndex]; }

    CConfigListCtrl m_antennaSystemList;
    CreateIDB_SystemList m_systemList;
    CreateIDB_SystemList::ColumnSet m_columns;
    int m_method;
    int m_sectorIndex;
    ConfigParams* m_ConfigData;
    CIDB_Obj* m_pIDB_Obj;
    bool m_bShowSplitter;
    std::unique_ptr<AntennaSectorParams> m_oldSector;
    int m_currentRow;
    CIDB_ConfigFilter m_idbFilter;
    ICreateIDB_Filter* m_filter;
};

// The program's antenna sector dialog in the Create-IDB main dialog's slot, installed at start-up.
void InstallCreateIDB_AntennaSectorDialog();
