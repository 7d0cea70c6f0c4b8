// The active antenna step of Create IDB's OK (form 6008): every combination of active antenna types
// for sectors 0 to 2 that the configuration database still allows, one a row; the chosen one is
// written into the first antenna system of each sector. A single possible combination is taken
// without a window, and the caller's show flag says so.
#pragma once

#include "velk/dialogs/create_idb/create_idb_filter.h"
#include "velk/operation/operation_instance.h"
#include "velk/shell/common/config_list_ctrl.h"

#include "general/config_params.h"
#include "platform/ui/dialog.h"

#include <vector>

class CIDB_Obj;

// One row of the list: the types of sectors 0, 1 and 2; -1 where the row covers no such sector.
struct Active_Antenna_Data
{
    int sector0Type = -1;
    int sector1Type = -1;
    int sector2Type = -1;

    bool operator==(const Active_Antenna_Data&) const = default;
};

class CCreateIDB_ActiveAntennaDialog : public velk::ui::CDialog,
                                       public COperationInstance<CCreateIDB_ActiveAntennaDialog>
{
public:
    // The one dialog on the record; null, after raising, while another exists.
    static CCreateIDB_ActiveAntennaDialog* Create(CIDB_Obj* object, int method, bool* showActiveAntenna,
                                                  ConfigParams* params);

    // 1: the row of the types the record already holds is current (automation).
    void SetMacro(int macro) { m_bMacro = macro; }
    const std::vector<Active_Antenna_Data>& Combinations() const { return m_combinations; }

protected:
    void DoDataExchange(velk::ui::CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnHelpInfo(HELPINFO* helpInfo) override;

private:
    CCreateIDB_ActiveAntennaDialog(CIDB_Obj* object, int method, bool* showActiveAntenna,
                                   ConfigParams* params);

    // The types the database allows for `sector` with the types written so far.
    std::vector<int> TypesOf(int sector);
    void BuildCombinations();
    // The type into the antenna systems of a sector: the first only, or all it has.
    void SetSectorType(int sector, int type, bool allSystems);
    void WriteCombination(const Active_Antenna_Data& row);
    void RestoreTypes();

    CConfigListCtrl m_list;
    std::vector<Active_Antenna_Data> m_combinations;
    CIDB_Obj* m_object;
    ConfigParams* m_params;
    int m_method;
    bool* m_pbShowActiveAntenna;
    CConfigListCtrl* m_activeAntenna = nullptr;
    int m_bMacro = 0;
    // The record's types before the walk tried its own in it.
    int m_keptTypes[MAX_NO_OF_ANTENNA_SECTORS][MAX_NO_OF_ANTENNA_SYSTEMS] = {};
    CIDB_ConfigFilter m_idbFilter;
    ICreateIDB_Filter* m_filter;
};

// Puts the dialog into the Create-IDB main dialog's active antenna slot.
void InstallCreateIDB_ActiveAntennaDialog();
