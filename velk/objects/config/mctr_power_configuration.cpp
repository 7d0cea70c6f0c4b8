/*
 * Keeps a TRX count and a power level for each MCTR and converts them to texts, table rows and the
 * station's configuration record. Constructors fill the entries from a record, from defaults or
 * from a block, and the level tables then lead from the power of one TRX to that of the whole
 * MCTR. BuildMCTR_Configuration writes the entries back with a newly derived TRX map, not the one
 * read from a record, and BuildTRX_PowerConfiguration starts from its result to limit high powers.
 * Radio types come from the application, so several answers depend on the IDB it holds.
 */
#include "mctr_power_configuration.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"

#include "general/general_log.h"

#include <algorithm>
#include <iterator>

namespace
{

// The level rows: code (0.1 dBm), W, dBm, 0.1 dBm. Row 17 stands for no level.
constexpr int kLevels[18][4] = {
    {0, 0, 0, 0},        {380, 6, 38, 380},   {400, 10, 40, 400}, {411, 13, 41, 411}, {418, 15, 42, 418},
    {430, 20, 43, 430},  {439, 25, 44, 439},  {448, 30, 45, 448}, {460, 40, 46, 460}, {469, 50, 47, 469},
    {478, 60, 48, 478},  {489, 75, 49, 489},  {490, 80, 49, 490}, {495, 90, 50, 495}, {500, 100, 50, 500},
    {507, 120, 51, 507}, {520, 160, 52, 520}, {65535, 0, 0, 0},
};

// The level row of a whole MCTR by the level row of one TRX (rows 0 to 15) and the TRX count (1 to 8);
// 17: not possible.
constexpr int kDistribution[16][8] = {
    {0, 0, 0, 0, 0, 0, 0, 0},         {1, 4, 6, 6, 17, 17, 17, 17},     {2, 5, 7, 8, 9, 10, 17, 12},
    {3, 17, 17, 17, 17, 11, 17, 14},  {4, 7, 17, 10, 17, 13, 17, 17},   {5, 8, 10, 12, 17, 17, 17, 17},
    {6, 9, 11, 14, 17, 17, 17, 17},   {7, 10, 13, 17, 17, 17, 17, 17},  {8, 12, 17, 17, 17, 17, 17, 17},
    {9, 14, 17, 17, 17, 17, 17, 17},  {10, 15, 17, 17, 17, 17, 17, 17}, {11, 17, 17, 17, 17, 17, 17, 17},
    {12, 16, 17, 17, 17, 17, 17, 17}, {13, 17, 17, 17, 17, 17, 17, 17}, {14, 17, 17, 17, 17, 17, 17, 17},
    {17, 17, 17, 17, 17, 17, 17, 17},
};

// The level rows a radio type allows for an MCTR of 1, 2, 3, 4, 6 and 8 TRX (5 and 7 allow none).
struct AllowedRow
{
    // Type -1 has a row of its own, because GetRE_Type gives -1 when no radio can be named.
    std::initializer_list<int> reTypes;
    std::initializer_list<int> byTrx[6];
};
const AllowedRow kAllowed[] = {
    {{0, 1}, {{5, 10}, {5, 7, 8}, {5, 6}, {4, 5}, {}, {}}},
    {{2, 3, 10}, {{5, 10}, {5, 7, 9}, {5, 7}, {4, 5, 6}, {3, 4}, {2, 3}}},
    {{12}, {{5, 10}, {5, 7}, {5}, {4, 5}, {3}, {2}}},
    {{4, 9}, {{5, 10}, {5, 7}, {5}, {4}, {}, {}}},
    {{11}, {{5, 10}, {5, 7}, {5}, {4, 5}, {}, {}}},
    {{5, 14, 16}, {{2, 5, 7, 8}, {2, 5}, {2}, {2}, {}, {}}},
    {{13, 15, 17}, {{5}, {5}, {5}, {4, 5}, {}, {}}},
    {{6, 7, 8}, {{2, 7}, {2, 4}, {2}, {1}, {}, {}}},
    {{-1}, {{2, 5, 7, 8, 10}, {2, 4, 5, 7, 8, 9}, {2, 5, 6, 7}, {1, 2, 4, 5, 6}, {3, 4}, {2, 3}}},
};

// The default level rows for 1 to 8 TRX.
constexpr int kDefaultIntegrated[8] = {7, 4, 2, 1, 0, 0, 0, 0};
// Like the integrated defaults, these drop to row 0, no power, from five TRX on; the defaults for
// other radios go on to eight.
constexpr int kDefaultHighPower[8] = {8, 5, 2, 2, 0, 0, 0, 0};
constexpr int kDefaultOther[8] = {5, 5, 5, 4, 3, 3, 2, 2};

// The TRX allocation patterns of a sector with four MCTRs (and the default for two): per running TRX
// two MCTR digits (column 0 or 1) and two antenna-way letters.
constexpr const char* kPattern23[12] = {"00AB", "12CD", "01AB", "13CD", "12CD", "01AB",
                                        "13CD", "00AB", "01AB", "13CD", "00AB", "12CD"};
constexpr const char* kPattern32[12] = {"00AB", "12CD", "01AB", "12CD", "12CD", "00AB",
                                        "13CD", "01AB", "00AB", "13CD", "00AB", "13CD"};
constexpr const char* kPattern24[12] = {"00AB", "13CD", "01AB", "13CD", "12CD", "01AB",
                                        "13CD", "01AB", "00AB", "12CD", "01AB", "13CD"};
constexpr const char* kPattern42[12] = {"00AB", "12CD", "11AB", "12CD", "12CD", "00AB",
                                        "13CD", "00AB", "00AB", "12CD", "01AB", "13CD"};
constexpr const char* kPatternDefault[12] = {"00AB", "12CD", "13CD", "01AB", "01AB", "13CD",
                                             "12CD", "00AB", "00AB", "12CD", "13CD", "01AB"};

// Chosen by the TRX counts of the sector's first two MCTRs; any pair not listed takes the default
// pattern.
const char* const* PatternFor(int first, int second)
{
    if (first == 2 && second == 3)
        return kPattern23;
    if (first == 3 && second == 2)
        return kPattern32;
    if (first == 2 && second == 4)
        return kPattern24;
    if (first == 4 && second == 2)
        return kPattern42;
    return kPatternDefault;
}

// The radio types whose MCTRs take the second column of a pattern, and whose powers are split.
bool TakesSecondColumn(int reType)
{
    switch (reType)
    {
    case 4:
    case 5:
    case 8:
    case 9:
    case 11:
    case 13:
    case 14:
    case 15:
    case 17:
        return true;
    default:
        return false;
    }
}

// Type 8 is the one difference: it takes the second pattern column, but its type alone does not
// cause a split.
bool SplitsPower(int reType)
{
    return reType != 8 && TakesSecondColumn(reType);
}

bool IsIntegratedAntenna(int reType)
{
    return reType == 6 || reType == 7 || reType == 8;
}

// A null application counts as the undefined state and gives false, so callers need no null test
// of their own for this.
bool HoldsIdb(CApp* app)
{
    const int state = app != nullptr ? app->GetVelk_State() : oms_kolm_velk_state_undefined;
    return state == oms_kolm_velk_state_local || state == oms_kolm_velk_state_connected_local_IDB ||
           state == oms_kolm_velk_state_connected;
}

// Keeps the count usable as a table index: 0 or less becomes 3, and 10 becomes 8.
int ClampTrx(int trxCount)
{
    if (trxCount < 1)
        return 3;
    return std::min(trxCount, 8);
}

// The first word of a table text: the family of the radios named so.
CString FirstWord(const CString& text)
{
    const int blank = text.Find(' ');
    return blank < 0 ? text : text.Left(blank);
}

void LogOutOfRange(const char* what, int value)
{
    CString line;
    line.Format("MCTR power configuration: %s %d is out of range", what, value);
    WriteLog(TRACEH, VELK_SOURCE_FILE, __LINE__, line.GetString());
}

} // namespace

// Row 17 is accepted, and its column 0 gives 65535, the code for no level.
int CMCTR_PowerConfiguration::LevelValue(int row, int column)
{
    if (row < 0 || row > kUndefinedRow || column < 0 || column > 3)
        return kNone;
    return kLevels[row][column];
}

CString CMCTR_PowerConfiguration::PatternCell(int first, int second, int n)
{
    if (n < 0 || n > 11)
        return "-";
    return PatternFor(first, second)[n];
}

CMCTR_PowerConfiguration::CMCTR_PowerConfiguration()
{
    std::fill(std::begin(m_trxMap), std::end(m_trxMap), kNoMCTR);
}

// Reads the record by TRX: value[38 + t] names the MCTR, value[26 + t] holds the TRX power level,
// and value[1 + mctr] and value[13 + mctr] hold the MCTR's whole power in 0.1 dBm and mW.
CMCTR_PowerConfiguration::CMCTR_PowerConfiguration(const Kolm_MCTR_Configuration& record, int mode,
                                                   bool normalise)
    : CMCTR_PowerConfiguration()
{
    // The mode is used as a column of the level table, so a value outside 0 to 3 falls back to the
    // code column.
    m_mode = mode >= 0 && mode <= 3 ? mode : 0;
    for (int t = 0; t < kTRXs; ++t)
    {
        const DWORD mctr = record.value[38 + t];
        // A TRX on no MCTR is normal and passes silently; only other values out of range are
        // logged.
        if (mctr == DWORD(kNoMCTR))
            continue;
        // A map entry the record cannot mean leaves the TRX on no MCTR.
        if (mctr >= DWORD(kMCTRs))
        {
            LogOutOfRange("the MCTR of a TRX", int(mctr));
            continue;
        }
        m_trxMap[t] = int(mctr);
        MCTR_PowerEntry& entry = m_entry[mctr];
        // The TRX count is not stored for an MCTR but counted from the map. The level is taken
        // from each TRX in turn, so the last one decides.
        ++entry.noOfTRX;
        entry.powerLevel = int(record.value[26 + t]);
        if (entry.power_dBm10 == kNone || m_mode == 3)
        {
            entry.power_dBm10 = int(record.value[1 + mctr]);
            entry.power_mW = int(record.value[13 + mctr]);
        }
    }
    // Normalise relies on the entries being complete, so it comes last.
    CountDefined();
    if (normalise)
        Normalise();
}

// Gives the default level to MCTRs whose level their radio type does not allow. An MCTR with a
// stated whole power is left alone, since that power counts as given.
void CMCTR_PowerConfiguration::Normalise()
{
    for (int i = 0; i < kMCTRs; ++i)
        if (IsMCTR_Defined(i) && m_entry[i].power_dBm10 == kNone &&
            !IsPowerLevelAllowed(GetPowerLevelRow(i), m_entry[i].noOfTRX, GetRE_Type(i)))
            SetDefaultLevel(i, m_entry[i].noOfTRX);
}

CMCTR_PowerConfiguration::CMCTR_PowerConfiguration(int n, int trxCount) : CMCTR_PowerConfiguration()
{
    // Too large a number is logged and cut to the table size; a negative one defines no MCTR.
    if (n > kMCTRs)
        LogOutOfRange("the number of MCTRs", n);
    for (int i = 0; i < std::min(n, kMCTRs); ++i)
        SetDefaultLevel(i, trxCount);
}

// A block carries no TRX map, so each TRX stays on no MCTR and GetTrxListText gives an empty text.
// The count is worked out again, not taken from the block.
CMCTR_PowerConfiguration::CMCTR_PowerConfiguration(const MCTR_PowerBlock& block) : CMCTR_PowerConfiguration()
{
    for (int i = 0; i < kMCTRs; ++i)
        m_entry[i] = block.entry[i];
    CountDefined();
}

MCTR_PowerBlock CMCTR_PowerConfiguration::ToBlock() const
{
    MCTR_PowerBlock block;
    block.count = m_count;
    for (int i = 0; i < kMCTRs; ++i)
        block.entry[i] = m_entry[i];
    return block;
}

void CMCTR_PowerConfiguration::CountDefined()
{
    m_count = 0;
    for (int i = 0; i < kMCTRs; ++i)
        if (IsMCTR_Defined(i))
            ++m_count;
}

// An MCTR needs at least one TRX and either a level per TRX or a whole power. Nearly all methods
// here depend on this test, which also checks the index.
bool CMCTR_PowerConfiguration::IsMCTR_Defined(int i) const
{
    if (i < 0 || i >= kMCTRs)
        return false;
    const MCTR_PowerEntry& entry = m_entry[i];
    return (entry.powerLevel != kNone || entry.power_dBm10 != kNone) && entry.noOfTRX > 0;
}

int CMCTR_PowerConfiguration::GetNoOfTRX(int i) const
{
    return IsMCTR_Defined(i) ? m_entry[i].noOfTRX : 0;
}

// n counts from 0 over defined MCTRs only: with 0, 2 and 3 defined, n = 1 gives 2. When there are
// too few, the result is -1.
int CMCTR_PowerConfiguration::GetDefinedMCTR(int n) const
{
    int seen = 0;
    for (int i = 0; i < kMCTRs; ++i)
        if (IsMCTR_Defined(i) && seen++ == n)
            return i;
    return -1;
}

// Searches the column of the current mode and takes the first match. Whole dBm values repeat, so
// 49 in mode 2 gives row 11, never row 12.
int CMCTR_PowerConfiguration::FindPowerLevel(int value) const
{
    for (int row = 0; row <= kUndefinedRow; ++row)
        if (kLevels[row][m_mode] == value)
            return row;
    return kUndefinedRow;
}

// Searches the code column whatever the mode.
int CMCTR_PowerConfiguration::FindPowerLevelByCode(int value)
{
    for (int row = 0; row <= kUndefinedRow; ++row)
        if (kLevels[row][0] == value)
            return row;
    return kUndefinedRow;
}

// The row for one TRX; GetPowerLevelIndex gives the row for the MCTR as a whole.
int CMCTR_PowerConfiguration::GetPowerLevelRow(int i) const
{
    if (!IsMCTR_Defined(i))
        return kUndefinedRow;
    return FindPowerLevel(m_entry[i].powerLevel);
}

// Level 430 is row 5, and with three TRX the distribution table gives row 10, 60 W in all. Without
// a level per TRX the stated whole power is looked up directly.
int CMCTR_PowerConfiguration::GetPowerLevelIndex(int i) const
{
    if (!IsMCTR_Defined(i))
        return kUndefinedRow;
    const MCTR_PowerEntry& entry = m_entry[i];
    if (entry.powerLevel == kNone)
        return FindPowerLevel(entry.power_dBm10);
    const int row = FindPowerLevel(entry.powerLevel);
    // The table holds one-TRX rows 0 to 15 and one to eight TRX: anything else is no level.
    if (row > 15 || entry.noOfTRX > 8)
    {
        if (row != kUndefinedRow)
            LogOutOfRange(row > 15 ? "the level row" : "the TRX count", row > 15 ? row : entry.noOfTRX);
        return kUndefinedRow;
    }
    return kDistribution[row][entry.noOfTRX - 1];
}

// The inverse of the distribution table: row 8, 40 W, with two TRX is found at row 5, so each TRX
// gets 430. A total that cannot be reached with this count gives kNone.
int CMCTR_PowerConfiguration::LookupPowerLevel(int row, int trxCount)
{
    // Row 17 is "not possible" in the table: it names no level.
    if (trxCount < 1 || trxCount > 8 || row < 0 || row >= kUndefinedRow)
        return kNone;
    for (int d = 0; d < 16; ++d)
        if (kDistribution[d][trxCount - 1] == row)
            return kLevels[d][0];
    return kNone;
}

// Levels are rows for one TRX. With six TRX the column is 4, and radio type 2 then allows rows 3
// and 4.
bool CMCTR_PowerConfiguration::IsPowerLevelAllowed(int levelRow, int trxCount, int reType)
{
    // Maps a TRX count to its column in the allowed table; -1 marks the counts 5 and 7, which have
    // none.
    static constexpr int kColumnOfTrx[9] = {-1, 0, 1, 2, 3, -1, 4, -1, 5};
    if (trxCount < 1 || trxCount > 8 || kColumnOfTrx[trxCount] < 0)
        return false;
    for (const AllowedRow& row : kAllowed)
    {
        if (std::find(row.reTypes.begin(), row.reTypes.end(), reType) == row.reTypes.end())
            continue;
        const std::initializer_list<int>& rows = row.byTrx[kColumnOfTrx[trxCount]];
        return std::find(rows.begin(), rows.end(), levelRow) != rows.end();
    }
    return false;
}

// Checks the first m_count indexes, so the defined MCTRs must lie together from 0: with only 0 and
// 2 defined, index 1 fails and the result is false.
bool CMCTR_PowerConfiguration::IsValidFor(int reType) const
{
    if (m_count <= 0)
        return false;
    for (int i = 0; i < m_count; ++i)
        if (!IsMCTR_Defined(i) || !IsPowerLevelAllowed(GetPowerLevelRow(i), m_entry[i].noOfTRX, reType))
            return false;
    return true;
}

// Changes the level of a defined MCTR only. The level must be in the unit of the current mode, as
// it is looked up in that column.
bool CMCTR_PowerConfiguration::SetPowerLevel(int i, int level)
{
    if (!IsMCTR_Defined(i) || FindPowerLevel(level) == kUndefinedRow)
        return false;
    m_entry[i].powerLevel = level;
    return true;
}

// Gives an empty name whenever the radio cannot be determined, and callers treat that as no radio.
CString CMCTR_PowerConfiguration::RE_NameOfMCTR(int i)
{
    VELK_TRACE_FUNCTION("CMCTR_PowerConfiguration::RE_NameOfMCTR()");
    CApp* const app = CObjectManager::GetApp();
    if (app == nullptr || !HoldsIdb(app) || i < 0 || i >= kMCTRs)
        VELK_RETURN(CString());
    int reInstance = i;
    // Before revision 177 MCTR i belongs to radio i; from then on a relation in the IDB names the
    // radio.
    if (app->GetStructRev() >= 177)
    {
        Kolm_MCTR_ReMCPARelation relation;
        const ServiceResult sr = app->GetMCTR_ReMCPARelation(relation);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(CString());
        // The relation's own count is limited to the table size before the index is compared with
        // it.
        if (sr != srOK || DWORD(i) >= std::min<DWORD>(relation.number, kMCTRs))
            VELK_RETURN(CString());
        reInstance = int(relation.entry[i].reInstance);
    }
    // A relation that names no radio of the IDB for the MCTR leaves it without a name: the station
    // library refuses the name of a radio it does not hold.
    const bool held = app->IsExpected(ftRUS, BYTE(reInstance), CString()) ||
                      app->IsPrepared(ftRUS, BYTE(reInstance), CString());
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(CString());
    if (!held)
        VELK_RETURN(CString());
    CString name;
    app->GetRU_Name(ftRUS, reInstance, name, BYTE(-1), CString());
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(CString());
    name.Trim();
    VELK_RETURN(name);
}

// Looks up the radio name in the type table, so it depends on the application's current IDB and
// can change between calls.
int CMCTR_PowerConfiguration::GetRE_Type(int i) const
{
    CString name = RE_NameOfMCTR(i);
    // No radio to tell: no RE type.
    if (name.IsEmpty())
        return -1;
    // The bare family names stand for their first type.
    if (name == "RUS")
        name = g_reTypeConvTableObj.ID_ToText(0, CT_PLAIN_LOOKUP);
    else if (name == FirstWord(g_reTypeConvTableObj.ID_ToText(1, CT_PLAIN_LOOKUP)))
        name = g_reTypeConvTableObj.ID_ToText(1, CT_PLAIN_LOOKUP);
    return g_reTypeConvTableObj.TextToID(name);
}

void CMCTR_PowerConfiguration::SetDefaultLevel(int i, int trxCount)
{
    if (i < 0 || i >= kMCTRs)
    {
        LogOutOfRange("the MCTR", i);
        return;
    }
    // Must come before the entry is written, since afterwards the MCTR would already count as
    // defined and m_count would miss it.
    if (!IsMCTR_Defined(i))
        ++m_count;
    const int n = ClampTrx(trxCount);
    m_entry[i].noOfTRX = n;
    CString name;
    CApp* const app = CObjectManager::GetApp();
    // Without a usable IDB, or before revision 177, the name stays empty and the general defaults
    // apply.
    if (app != nullptr && HoldsIdb(app) && app->GetStructRev() > 176)
        name = RE_NameOfMCTR(i);
    const CString integrated = FirstWord(g_reTypeConvTableObj.ID_ToText(6, CT_PLAIN_LOOKUP));
    const CString highPower = g_reTypeConvTableObj.ID_ToText(5, CT_PLAIN_LOOKUP);
    const int* rows = kDefaultOther;
    // A match at position 0 means that the name starts with the family word. Integrated radios are
    // tested before the high-power ones.
    if (!name.IsEmpty() && name.Find(integrated) == 0)
        rows = kDefaultIntegrated;
    else if (!name.IsEmpty() && (name.Find(highPower) == 0 || name.Find("RRU Mozu") == 0))
        rows = kDefaultHighPower;
    // Stored as a code from column 0, whatever the mode. Two TRX on an ordinary radio take row 5,
    // which is 430 for each.
    m_entry[i].powerLevel = kLevels[rows[n - 1]][0];
}

// Each number is followed by a comma, the last one too: TRX 0 and 3 give "0,3,".
CString CMCTR_PowerConfiguration::GetTrxListText(int i) const
{
    CString text;
    for (int t = 0; t < kTRXs; ++t)
        if (m_trxMap[t] == i)
            text.AppendFormat("%d,", t);
    return text;
}

// Mode 3 shows the whole power stated in the record, mode 0 the one worked out from level and TRX
// count; modes 1 and 2 stay undefined.
CString CMCTR_PowerConfiguration::GetPowerLevelText(int i) const
{
    CString text = "Undefined                 ";
    if (i < 0 || i >= kMCTRs)
        return text;
    const MCTR_PowerEntry& entry = m_entry[i];
    if (m_mode == 3)
    {
        if (entry.power_dBm10 == kNone)
            return text;
        CString watts = "Unavailable";
        if (entry.power_mW != kNone)
        {
            int w = entry.power_mW / 1000;
            // Integrated antennas are shown with 24 W where the calculation gives 25, here and in
            // mode 0 below.
            if (w == 25 && IsIntegratedAntenna(GetRE_Type(i)))
                w = 24;
            watts.Format("%3d W", w);
        }
        text.Format("%3d (dBm) (%s)            ", entry.power_dBm10 / 10, watts.GetString());
        return text;
    }
    if (m_mode != 0)
        return text;
    const int row = GetPowerLevelIndex(i);
    if (row == kUndefinedRow)
        return text;
    int w = kLevels[row][1];
    if (w == 25 && IsIntegratedAntenna(GetRE_Type(i)))
        w = 24;
    text.Format("%3d (dBm) (%3d W)       ", kLevels[row][2], w);
    return text;
}

// Shows the share of each TRX instead of the sum: two TRX at level 430 give "2x43 dBm (2x20 W)".
CString CMCTR_PowerConfiguration::GetPowerDistributionText(int i) const
{
    CString text = "Undefined";
    if (i < 0 || i >= kMCTRs)
        return text;
    if (m_mode == 3)
        return m_entry[i].power_dBm10 != kNone ? CString("Unavailable") : text;
    if (m_mode != 0)
        return text;
    const int row = GetPowerLevelRow(i);
    if (row == kUndefinedRow)
        return text;
    const int n = m_entry[i].noOfTRX;
    CString watts;
    // The table holds whole watts, so the 12.5 W level is stored as 13 and put right for display.
    if (kLevels[row][1] == 13)
        watts = "12.5";
    else
        watts.Format("%d", kLevels[row][1]);
    text.Format("%dx%d dBm (%dx%s W)", n, kLevels[row][2], n, watts.GetString());
    return text;
}

// Writes powers, map and levels but not the mW values from value[13] on, which stay as the caller
// had them. On a failed sector lookup it returns before the map and the levels are written.
void CMCTR_PowerConfiguration::BuildMCTR_Configuration(Kolm_MCTR_Configuration& record) const
{
    VELK_TRACE_FUNCTION("CMCTR_PowerConfiguration::BuildMCTR_Configuration()");
    record.value[0] = kMCTRs;
    // The whole power of each MCTR goes in as a code; an undefined one gets 65535 from row 17.
    for (int i = 0; i < kMCTRs; ++i)
        record.value[1 + i] = DWORD(LevelValue(GetPowerLevelIndex(i), 0));
    int map[kTRXs];
    std::fill(std::begin(map), std::end(map), kNoMCTR);

    CApp* const app = CObjectManager::GetApp();
    TRX_4WRD diversity;
    bool fourWay = false;
    // One set flag in any group is enough to switch to the pattern allocation.
    if (app != nullptr && app->Get4WRD(diversity) == srOK && facade::NoErrorPending())
        for (const auto& group : diversity.trx)
            for (const bool set : group)
                fourWay = fourWay || set;
    CIDB_Obj* const idb = CIDB_Obj::Get();
    if (fourWay && idb != nullptr)
    {
        // 4-way receiver diversity: the TRX of a sector's MCTRs by the sector's allocation pattern.
        int perSector[6] = {};
        for (int i = 0; i < kMCTRs; ++i)
        {
            if (!IsMCTR_Defined(i))
                continue;
            const int sector = idb->GetSector(ftMCTR, i);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN();
            if (sector >= 0 && sector < 6)
                ++perSector[sector];
        }
        // A sector's MCTRs follow those of the sectors before it, so that a sector of four never
        // shares its last two with the next one.
        int t = 0;
        int first = 0;
        for (int s = 0; s < 6; ++s)
        {
            const int c = perSector[s];
            const int base = first;
            first += c;
            // Only sectors of two or four MCTRs have a pattern. Others add no TRX to the map, but
            // first has already moved past them, so the next sector's base is right.
            if (c != 2 && c != 4)
                continue;
            const char* const* pattern =
                c == 2 ? kPatternDefault : PatternFor(GetNoOfTRX(base), GetNoOfTRX(base + 1));
            // n counts TRX within the sector and selects the pattern cell, while t counts across
            // all sectors and selects the TRX.
            int n = 0;
            for (int m = base; m < base + c; ++m)
            {
                if (m >= kMCTRs)
                {
                    LogOutOfRange("the MCTR of a sector", m);
                    break;
                }
                if (!IsMCTR_Defined(m))
                    continue;
                // The second column names MCTRs 2 and 3 of the sector: only a sector of four has them.
                const int column = c == 4 && TakesSecondColumn(GetRE_Type(m)) ? 1 : 0;
                for (int k = 0; k < m_entry[m].noOfTRX; ++k, ++n, ++t)
                {
                    if (t >= kTRXs)
                        break;
                    // Past the pattern's twelve cells the TRX stays on no MCTR.
                    if (n > 11)
                        continue;
                    // The digit is relative to the sector's first MCTR. Two MCTRs with two TRX
                    // each use the default cells 00, 12, 13 and 01, whose first column puts the
                    // four TRX on base + 0, 1, 1 and 0.
                    map[t] = base + (pattern[n][column] - '0');
                }
            }
        }
    }
    else
    {
        // Without diversity the TRX are dealt out in MCTR order: counts 2 and 3 give the map 0, 0,
        // 1, 1, 1.
        int t = 0;
        for (int i = 0; i < kMCTRs; ++i)
            for (int k = 0; k < GetNoOfTRX(i) && t < kTRXs; ++k)
                map[t++] = i;
    }
    record.value[25] = kTRXs;
    for (int t = 0; t < kTRXs; ++t)
    {
        record.value[38 + t] = DWORD(map[t]);
        const int mctr = map[t];
        // A TRX on no MCTR gets no level, which also keeps the index within the entries.
        record.value[26 + t] = DWORD(mctr >= 0 && mctr < kMCTRs ? m_entry[mctr].powerLevel : kNone);
    }
    VELK_RETURN();
}

// Returns true when powers had to be split. Otherwise the record holds only the whole powers and
// the map, and its TRX levels stay at kNone.
bool CMCTR_PowerConfiguration::BuildTRX_PowerConfiguration(Kolm_MCTR_Configuration& record) const
{
    VELK_TRACE_FUNCTION("CMCTR_PowerConfiguration::BuildTRX_PowerConfiguration()");
    constexpr DWORD kCap = 480;
    record = Kolm_MCTR_Configuration();
    record.value[0] = kMCTRs;
    for (int w = 1; w <= 24; ++w)
        record.value[w] = kNone;
    record.value[25] = kTRXs;
    for (int t = 0; t < kTRXs; ++t)
    {
        record.value[26 + t] = kNone;
        record.value[38 + t] = kNoMCTR;
    }
    // Built in a copy, so that the record keeps its empty values for each MCTR and TRX not taken
    // over below.
    Kolm_MCTR_Configuration work = record;
    BuildMCTR_Configuration(work);

    // Either reason is enough: a whole power above 480, or a radio type whose powers are split at
    // any level.
    bool split = false;
    for (int i = 0; i < kMCTRs; ++i)
    {
        const DWORD power = work.value[1 + i];
        if (power != DWORD(kNone) && power > kCap)
            split = true;
        if (IsMCTR_Defined(i) && SplitsPower(GetRE_Type(i)))
            split = true;
    }
    if (!split)
    {
        for (int i = 0; i < kMCTRs; ++i)
            record.value[1 + i] = work.value[1 + i];
        for (int t = 0; t < kTRXs; ++t)
            record.value[38 + t] = work.value[38 + t];
        VELK_RETURN(false);
    }

    // Past revision 176 an MCTR behind an MCPA port from 2 on is not the station's to split.
    Kolm_MCTR_ReMCPARelation relation;
    bool withRelation = false;
    CApp* const app = CObjectManager::GetApp();
    // If the relation cannot be read, no MCTR is left out below.
    if (app != nullptr && HoldsIdb(app) && app->GetStructRev() > 176)
        withRelation = app->GetMCTR_ReMCPARelation(relation) == srOK && facade::NoErrorPending();
    // The level per TRX of a capped MCTR by its TRX count: two TRX at 490 make 520 in all, which
    // becomes 480 with 450 for each.
    static constexpr DWORD kSplit[4] = {480, 450, 430, 420};
    for (int j = 0; j < kMCTRs; ++j)
    {
        if (!IsMCTR_Defined(j))
            continue;
        // Such an MCTR is skipped whole: its power stays at kNone and its TRX stay on no MCTR.
        if (withRelation && DWORD(j) < std::min<DWORD>(relation.number, kMCTRs) &&
            relation.entry[j].mcpaIndex >= 2)
            continue;
        const DWORD power = work.value[1 + j];
        const bool capped = power != DWORD(kNone) && power > kCap;
        record.value[1 + j] = capped ? kCap : power;
        const int n = m_entry[j].noOfTRX;
        int k = 0;
        for (int t = 0; t < kTRXs; ++t)
        {
            if (work.value[38 + t] != DWORD(j))
                continue;
            // In a split record an MCTR within the limit keeps its map and levels as they were
            // built.
            if (!capped)
            {
                record.value[38 + t] = DWORD(j);
                record.value[26 + t] = work.value[26 + t];
            }
            else if (k < 4)
            {
                record.value[38 + t] = DWORD(j);
                // Four TRX at most stay on a capped MCTR. With six, the first four get 420 each
                // and the last two remain on no MCTR.
                record.value[26 + t] = n <= 4 ? kSplit[n - 1] : kSplit[3];
            }
            ++k;
        }
    }
    for (int t = 0; t < kTRXs; ++t)
        if (record.value[38 + t] == DWORD(kNoMCTR))
            record.value[26 + t] = kNone;
    record.value[25] = kTRXs;
    VELK_RETURN(true);
}
