// The radio equipment step of a newer-family station's Create IDB (form 6101): one row per radio
// equipment (RE) of the whole station, at most six, with its type, TX, radio mode, term RE, port, TRX
// on the four MCTR columns and their mixed modes. The dialog edits the caller's record in place; Cancel
// puts back the copy made at construction, OK checks the dual-sector pairs, numbers the units and writes
// every row back with the SCC text.
#pragma once

#include "velk/dialogs/create_idb/combox_new.h"
#include "velk/resources/create_idb_resources.h"

#include "general/config_params.h"
#include "platform/core/cstring.h"
#include "platform/ui/dialog.h"

#include <initializer_list>
#include <memory>
#include <vector>

class CCreateIDB_RadioEquipmentDialog : public velk::ui::CDialog
{
public:
    static constexpr int kRows = velk::resources::kRadioEquipmentRows;
    static constexpr int kColumns = velk::resources::kRadioEquipmentColumns;
    // The lists of a row in column order.
    enum Column : int
    {
        colREType,
        colNoOfTX,
        colRadioMode,
        colTermRE,
        colREPort,
        colTRX_A,
        colTRX_B,
        colTRX_C,
        colTRX_D,
        colMCTRMode_A,
        colMCTRMode_B,
        colMCTRMode_C,
        colMCTRMode_D,
    };
    // Unit identifiers of rows start here; RE-type list entries from here on name a primary's unit.
    static constexpr int kUnitIdBase = 100;
    // Most TRX of a station.
    static constexpr int kStationTRX = 12;
    // The RE-type sets of the rules.
    static bool IsOneOf(int value, std::initializer_list<int> set);

    // The working record of one row.
    class REConfigParameter
    {
    public:
        // Refills the list m_nControlId names: only `current` when locked, else the column's choices;
        // answers the selected entry's value, -1 when the list is empty.
        int Refill(int current, int total, int sector);
        // The value of the selected entry of the list m_nControlId names; -1 when none is selected.
        int GetSelection() const;
        // The TRX lists also set m_nTRXCapacity.
        std::vector<int> BuildChoices(int total, int sector);
        void FillCombo(const std::vector<int>& values);

        // The column of m_nControlId; -1 when it names none of the row's lists.
        int ColumnOfControl() const;
        bool IsFirstRow() const;
        bool IsPrimary() const;   // a dual-sector unit's own row
        bool IsSecondary() const; // a dual-sector unit's row in the following sector
        // Takes an RE-type list's value: a type makes the row its own unit, a unit identifier the
        // secondary of that unit.
        void TakeREType(int value);
        int& Value(int column);
        REParams& Record() const;

        bool m_bExpert = false;
        int m_unitId = 0;
        bool m_bOwnUnit = true;
        int m_nControlId = 0;
        int m_nRow = 0;
        int m_nParentRow = -1;
        int m_nREType = 0;
        int m_nRadioMode = 0;
        int m_nTermRE = 0;
        int m_nREPort = 0;
        int m_nNoOfTX = 0;
        int m_nTRXCapacity = 0;
        int m_nTRX[4] = {0, 0, 0, 0};
        int m_nMCTRMode[4] = {0, 0, 0, 0};
        int m_nSector = 0;
        int m_nPosInSector = 0;
        ConfigParams* m_pConfig = nullptr;
        bool m_bLocked = false;
        bool m_bMixedAllowed = true;
        bool m_bDualDUGAllowed = true;
        CCreateIDB_RadioEquipmentDialog* m_pDialog = nullptr;

    private:
        std::vector<int> RETypeChoices(int sector) const;
        std::vector<int> TRXChoices(int mctr, int total);
        std::vector<int> MCTRModeChoices(int mctr) const;
        CString EntryText(int column, int value) const;
        const AntennaSystemParams& System(int sector) const;
    };

    CCreateIDB_RadioEquipmentDialog(ConfigParams* config, int expert);
    ~CCreateIDB_RadioEquipmentDialog() override;

    // The SCC text of the record's own TRX counts, stored in its sccString.
    CString StoreSccStringFromConfig();

    int GetFirstReInSector(int sector) const;
    int GetSectorOfRe(int row) const;
    // The TRX of rows 0 to `row`, or of every row for -1.
    int GetTotalTRX(int row) const;
    int GetRowOfUnit(int id) const;
    int CountRowsOfUnit(int id, int rows) const;
    int FindOwnRowOfUnit(int id) const;
    int FindSecondaryRowOfUnit(int id) const;
    int CountSecondaryRows() const;
    CString BuildSccString() const;
    // The dual-sector primaries and secondaries pair up in a number the station's sectors can take.
    bool CheckDualSectorPairs() const;
    void UpdateSccString();
    void UpdateTotal();

    // The update cascade, run after every choice: the radio-mode permissions, then row by row the RE
    // type, number of TX, radio mode and RE port steps, the rings, the TRX and the MCTR modes.
    void OnSelchangeRE();
    void UpdateRadioModeOptions();
    void UpdateRadioModeOptionsExpert();
    void UpdateREType(int row);
    void UpdateNumberOfTX(int row);
    void UpdateRadioMode(int row);
    void UpdateREPort(int row);

    // The TRX and MCTR-mode steps of the update cascade: the row's TRX spread over its MCTR columns (what
    // it adds to the station), the station brought back within twelve TRX, one row's columns lowered by
    // up to `excess` (what is left of it), and every row's MCTR modes.
    int UpdateTRX(int row);
    void LimitTotalTRX(int excess);
    int ReduceTRX(int row, int excess);
    void OnSelchangeMCTRMode();

    // The CPRI ring and terminating-RE steps: the term-RE lists' locks, the values forced for all-ring
    // layouts, single rows' forced term RE or port, the ring labels, and OK's two checks (each shows its
    // message and answers false on failure).
    // Per sector: its ring value and whether it holds one of the first three terminating REs.
    struct SectorRings
    {
        int ring[MAX_NO_OF_ANTENNA_SECTORS] = {};
        bool hasTerm[MAX_NO_OF_ANTENNA_SECTORS] = {};
    };
    void UpdateTermRE();
    void UpdateTermREEnableAttributes(int termCount, int sectors, int totalRE, const SectorRings& rings);
    void ExcludeSingleRUSRing(int& termCount, int totalRE, const SectorRings& rings);
    void UpdatePaticularTermRE(int row, int value);
    void UpdatePaticularREport(int row, int value);
    void UpdateRingLabel();
    int GetNumberTermRE();
    int GetMaxNumberOfSector();
    bool CheckValueForREPort();
    bool CheckValueForTermRE();

    int RowCount() const { return static_cast<int>(m_REParams.size()); }
    REConfigParameter& RowAt(int row) { return *m_REParams[static_cast<std::size_t>(row)]; }
    CComboxNew& List(int row, int column) { return m_lists[column][row]; }
    ConfigParams& Config() { return *m_pConfig; }
    // The row's RE type or radio mode changed since its MCTR modes were last refreshed.
    bool& RadioModeChanged(int row) { return m_bRadioModeChanged[row]; }

protected:
    void DoDataExchange(velk::ui::CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // The start before its first cascade: the rows, their labels and each list's first fill.
    void InitRows();
    void OnOK() override;
    void OnCancel() override;
    BOOL OnHelpInfo(HELPINFO* helpInfo) override;
    const velk::ui::CommandMap* GetCommandMap() const override;

private:
    void CreateRows();
    void InitControl(REConfigParameter& row, int column);
    void FillTRXLists();
    const AntennaSystemParams& SystemOf(const REConfigParameter& row) const;
    int Selection(REConfigParameter& row, int column);
    // Refills the row's list of the column with its value and stores what it selects.
    void RefillColumn(REConfigParameter& row, int column);
    void Enable(int row, int column, bool enabled);
    // A sector of two REs on one internally cascaded RBB connection, off any ring.
    bool IsCascadedPair(const REConfigParameter& row) const;
    // The other row of a VAV pair in the row's own sector; -1 when the row is in none.
    int VAVPartner(const REConfigParameter& row) const;
    void SetRadioModeOptions(REConfigParameter& row, bool mixedOK, bool dualOK, bool onlyUser);
    // Refills one TRX list of the row against the station total; answers its selection.
    int RefillTRX(REConfigParameter& row, int mctr);
    // The term-RE lock of a row from the working values of UpdateTermRE; refills and records it.
    void ApplyTermRELock(REConfigParameter& row, int termCount, int totalRE, const SectorRings& rings);
    bool IsLayout121() const;
    // Sets, locks and shows one row's term RE or port, and writes it into the row's record.
    void ForceRowValue(int row, int column, int value);
    void RenumberUnits();
    void WriteBack();

    ConfigParams* m_pConfig;
    std::unique_ptr<ConfigParams> m_pSavedConfig;
    std::vector<std::unique_ptr<REConfigParameter>> m_REParams;
    int m_nLastRow = 0;
    bool m_bExpert;
    bool m_bRadioModeChanged[kRows] = {};
    CComboxNew m_lists[kColumns][kRows];
};

// The SCC text of per-sector TRX sums: "%dx%d" when all are equal, else joined by "+"; "-" when none
// lies in 1 to 12. Sums of a sector with RX diversity 2 count half.
CString SccStringOfSectors(const ConfigParams& config, const std::vector<int>& sectorTRX);

// Puts the dialog into the Create-IDB sub-dialogs' radio equipment slot.
void InstallCreateIDB_RadioEquipmentDialog();
