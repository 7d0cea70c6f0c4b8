// CMCTR_PowerConfiguration: the output power of the twelve MCTRs of a station and the mapping of its
// twelve TRX onto them. It turns a stored MCTR configuration record into power texts, checks a power
// distribution against what a radio type allows, chooses default levels, and builds the two records
// the station stores: the MCTR configuration and the per-TRX power configuration.
#pragma once

#include "general/config_params.h"
#include "kolm/kolm_idb_records.h"
#include "platform/core/cstring.h"

class CMCTR_PowerConfiguration
{
public:
    static constexpr int kMCTRs = 12;
    static constexpr int kTRXs = 12;
    // The level row that stands for no level.
    static constexpr int kUndefinedRow = 17;
    // A power level or power value that is not set.
    static constexpr int kNone = 0xFFFF;
    // A TRX on no MCTR.
    static constexpr int kNoMCTR = 255;

    // No MCTR defined, every TRX on none, mode 0.
    CMCTR_PowerConfiguration();
    // From a stored record; `mode` the level table's column the levels use (3: the station's values);
    // with `normalise` a level the radio type does not allow becomes the default level.
    CMCTR_PowerConfiguration(const Kolm_MCTR_Configuration& record, int mode, bool normalise);
    // MCTRs 0 to n - 1 at the default level of `trxCount` TRX each.
    CMCTR_PowerConfiguration(int n, int trxCount);
    // The count and entries as a configuration record carries them, and back (mode 0, no TRX map).
    MCTR_PowerBlock ToBlock() const;
    explicit CMCTR_PowerConfiguration(const MCTR_PowerBlock& block);

    int GetNoOfMCTR() const { return m_count; }
    int GetMode() const { return m_mode; }
    // The MCTR of TRX t; kNoMCTR for none.
    int GetTrxMCTR(int t) const { return t >= 0 && t < kTRXs ? m_trxMap[t] : kNoMCTR; }
    const MCTR_PowerEntry& GetEntry(int i) const { return m_entry[i]; }
    // The TRX count of a defined MCTR, else 0.
    int GetNoOfTRX(int i) const;
    // A level or a power and at least one TRX.
    bool IsMCTR_Defined(int i) const;
    // The index of the n-th (from 0) defined MCTR; -1 when there are fewer.
    int GetDefinedMCTR(int n) const;
    // The level row of the MCTR's level; 17 when undefined.
    int GetPowerLevelRow(int i) const;
    // The level row of the whole MCTR: its level row spread over its TRX; 17 when undefined or when
    // the distribution table has no such row or TRX count.
    int GetPowerLevelIndex(int i) const;
    int FindPowerLevel(int value) const;
    static int FindPowerLevelByCode(int value);
    // The column-0 level of the per-TRX row that spreads to `row` over `trxCount` TRX; 0xFFFF when none.
    static int LookupPowerLevel(int row, int trxCount);
    static bool IsPowerLevelAllowed(int levelRow, int trxCount, int reType);
    // MCTRs 0 to count - 1 defined, each at a level the radio type allows for its TRX count.
    bool IsValidFor(int reType) const;
    bool SetPowerLevel(int i, int level);
    // The RE-type id of the radio that carries MCTR i (by its name in the IDB); -1 when no radio can
    // be told.
    int GetRE_Type(int i) const;
    CString GetTrxListText(int i) const;
    CString GetPowerLevelText(int i) const;
    CString GetPowerDistributionText(int i) const;
    // Every defined MCTR without a power value whose level its radio type does not allow for its TRX
    // count takes the default level.
    void Normalise();
    // The default level for `trxCount` TRX (below 1 counts as 3, above 8 as 8) by the radio's name.
    void SetDefaultLevel(int i, int trxCount);

    void BuildMCTR_Configuration(Kolm_MCTR_Configuration& record) const;
    // False when no MCTR needs its power split: the powers and the map copied unchanged.
    bool BuildTRX_PowerConfiguration(Kolm_MCTR_Configuration& record) const;

    // The allocation pattern's cell of the running TRX n of a sector whose first two MCTRs carry
    // `first` and `second` TRX: two MCTR digits (columns 0 and 1) and two antenna-way letters; "-"
    // past the twelfth TRX.
    static CString PatternCell(int first, int second, int n);
    // The level table's value in a column (0 code, 1 W, 2 dBm, 3 0.1 dBm) of a row; 0xFFFF beyond it.
    static int LevelValue(int row, int column);
    // The name of the radio that carries MCTR i; empty when it cannot be told.
    static CString RE_NameOfMCTR(int i);

private:
    void CountDefined();

    int m_count = 0;
    MCTR_PowerEntry m_entry[kMCTRs];
    int m_mode = 0;
    int m_trxMap[kTRXs];
};
