// The RUS antenna sector dialog of Create IDB (template 6096): the sectors of a station whose first
// cabinet holds radio units, one row of choices a sector. Every choice refills all rows through the
// configuration database in their fixed order and resets the RE data of the sectors whose radio
// choices changed, so that the RE setup starts again from values that fit. The dialog edits the
// caller's record in place; Cancel puts it back.
#pragma once

#include "velk/dialogs/create_idb/create_idb_antenna_sector_rus_rows.h"
#include "velk/dialogs/create_idb/create_idb_filter.h"

#include "general/config_params.h"
#include "platform/ui/dialog.h"

#include <memory>
#include <vector>

class CCreateIDB_AntennaSectorRUS_Dialog : public velk::ui::CDialog
{
public:
    using Parameter = create_idb_rus::Parameter;
    using ParameterObject = create_idb_rus::ParameterObject;
    using CrossCableParameterObject = create_idb_rus::CrossCableParameterObject;
    using RBBParameterObject = create_idb_rus::RBBParameterObject;
    using RBBComboParameterObject = create_idb_rus::RBBComboParameterObject;

    // `idb` answers the configuration database's questions (unless a test installed its own).
    CCreateIDB_AntennaSectorRUS_Dialog(CIDB_Obj* idb, ConfigParams* config, int method);
    ~CCreateIDB_AntennaSectorRUS_Dialog() override;

    void SetStartSector(int sector);
    const std::vector<std::unique_ptr<Parameter>>& Rows() const { return m_parameters; }
    // One selection processing: every row refilled, the RE data of changed sectors reset.
    void OnSelchangeParameter();

    bool TestNumSectorChange();
    bool isVAVvimDSCutOff(int prevNumAntennaSectors);
    bool ResetAllSectorsPara();
    bool ResetSectorsPara(char SectorBitMap);
    void GetDefaultREValues(int totalRE, int& trxPerRE, int& reType, int sector);
    void PrintConfigParams();
    bool RESetupPending() const { return m_bRESetupPending != 0; }
    // The two rule chains of a pass, judged against the snapshot of the pass before.
    bool IsSectorREResetNeeded(int total, const AntennaSystemParams& as, RBB_Id rbb, bool& anotherPass,
                               int sector);
    bool IsFurtherPassNeeded(int total, bool anotherPass, const AntennaSystemParams& as,
                             const REParams& record, int sector);

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;
    BOOL OnHelpInfo(HELPINFO* helpInfo) override;
    const velk::ui::CommandMap* GetCommandMap() const override;
    virtual void RunRESetup();

private:
    void OnClickedOK();
    void OnClickedRESetup();
    // The radio equipment dialog on the record, shown when `run`; it sets the SCC text either way.
    void RunRadioEquipment(bool run);
    void AddRow(std::unique_ptr<Parameter> row, bool showStored);
    void HideControl(int id);
    void SetFocusToSector(int sector);
    // The sum of the sectors' RE counts below the sector count; -1 counted as 1 where `countUnset`.
    int TotalRE(char sectorBitMap, bool countUnset) const;
    void TakeSnapshot();
    bool ResetSectors(char sectorBitMap);
    void RunPass();
    void ExpertPass(bool& anotherPass);
    void StandardPass(bool& anotherPass);
    void ClearSectorChoices();
    void LimitFirstSectorREs();
    void UpdateDBBChoice();
    AntennaSystemParams& AS(int sector) { return m_config->antennaSector[sector].antennaSystem[0]; }
    int SectorCount() const;

    std::vector<std::unique_ptr<Parameter>> m_parameters;
    ConfigParams* m_config;
    std::unique_ptr<ConfigParams> m_pSavedConfig;
    int m_focusSector = -1;
    int m_method;
    int m_bRESetupPending = 0;
    int m_bKeepSnapshot = 0;
    int m_prevTotalRE = 0;
    int m_prevRxDiversity = 0;
    int m_prevAntennaSharing[MAX_NO_OF_ANTENNA_SECTORS] = {};
    int m_prevRing[MAX_NO_OF_ANTENNA_SECTORS] = {};
    int m_prevCascading[MAX_NO_OF_ANTENNA_SECTORS] = {};
    int m_prevCrossCable[MAX_NO_OF_ANTENNA_SECTORS] = {};
    bool m_inPass = false;
    CIDB_ConfigFilter m_idbFilter;
    ICreateIDB_Filter* m_filter;
};

// The program's RUS antenna sector dialog in the Create-IDB main dialog's slot, installed at start-up.
void InstallCreateIDB_AntennaSectorRUS_Dialog();
