// The antenna system dialog of Create IDB (form 6011): one antenna system's band, CDU, duplexer, TMA,
// TX combining, RX antenna sharing, RX diversity, splitter and, in the expert method, its transceivers.
// The nine lists are one cascade over a table of stages: each offers what the configuration database
// still allows for the record filled so far, and a change clears and refills every list after it,
// keeping each earlier choice where it is still offered. Cancel puts the slot back, letter included.
#pragma once

#include "velk/dialogs/create_idb/combox_new.h"
#include "velk/dialogs/create_idb/create_idb_filter.h"

#include "general/config_params.h"
#include "platform/ui/dialog.h"

#include <vector>

class CIDB_Obj;

class CCreateIDB_AntennaSystemDialog : public velk::ui::CDialog
{
public:
    static constexpr int kStages = 9;
    static constexpr int kTrxStage = 8;

    // Slot `system` of sector `sector`, lettered with the antenna-system table's row `letter`.
    CCreateIDB_AntennaSystemDialog(CIDB_Obj* idb, ConfigParams* config, int method, int sector, int system,
                                   int letter, bool isNew, bool showSplitter);
    ~CCreateIDB_AntennaSystemDialog() override;

    // The code a "No CDU" entry stands for on a station whose first cabinet is of the type; the first fill
    // of a new antenna system leaves the CDU type undefined for the types no family names.
    static int NoCduCode(int cabinetType, bool firstFill);

protected:
    void DoDataExchange(velk::ui::CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnHelpInfo(HELPINFO* helpInfo) override;
    const velk::ui::CommandMap* GetCommandMap() const override;

private:
    void OnSelchangeFrequency() { OnSelchange(0); }
    void OnSelchangeCduType() { OnSelchange(1); }
    void OnSelchangeDuplexer() { OnSelchange(2); }
    void OnSelchangeTma() { OnSelchange(3); }
    void OnSelchangeTX_Combining() { OnSelchange(4); }
    void OnSelchangeRX_AntSharing() { OnSelchange(5); }
    void OnSelchangeRX_Diversity() { OnSelchange(6); }
    void OnSelchangeSplitter() { OnSelchange(7); }
    void OnSelchangeTrx() { OnSelchange(kTrxStage); }
    // The fields after the stage cleared, then the lists after it refilled.
    void OnSelchange(int stage);
    void ReFilterConfigParams(int stage);
    void InitFilterConfigParams();
    void UpdateButtonState();
    // The list of a stage emptied and filled from the database, its placeholder and enabled state.
    void Fill(int stage, bool firstFill);
    // A later list refilled, its former choice (or the old value) reselected where still offered.
    void Refill(int stage);
    // The list's choice stored in its field.
    void Commit(int stage);
    // The stored value of a chosen text (a "No CDU" entry as the station's code).
    int ValueOf(int stage, const CString& text, bool firstFill);
    CString OldText(int stage) const;
    AntennaSystemParams& System()
    {
        return m_ConfigData->antennaSector[m_sectorIndex].antennaSystem[m_antennaSystemIndex];
    }
    int FirstCabinetType() const { return m_ConfigData->cabinet[0].cabinetType; }

    int m_method;
    int m_sectorIndex;
    int m_antennaSystemIndex;
    ConfigParams* m_ConfigData;
    AntennaSystemParams m_oldAntennaSystem;
    CIDB_Obj* m_pIDB_Obj;
    std::vector<int> m_filterValues;
    bool m_bShowSplitter;
    bool m_bNewAntennaSystem;
    CComboxNew m_combos[kStages];
    CIDB_ConfigFilter m_idbFilter;
    ICreateIDB_Filter* m_filter;
};

// The program's antenna system dialog in the antenna sector dialog's slot, installed at start-up.
void InstallCreateIDB_AntennaSystemDialog();
