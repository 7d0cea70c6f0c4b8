// The CPRI rings of the radio equipment rows: which rows may terminate a ring, the values all-ring
// layouts force, the ring labels and the checks OK runs.
#include "velk/dialogs/create_idb/radio_equipment_setup_dialog.h"

#include "general/conv_tables.h"
#include "general/general.h"
#include "general/user_info.h"

#include <algorithm>
#include <string>

using Dialog = CCreateIDB_RadioEquipmentDialog;
using Row = Dialog::REConfigParameter;
using namespace velk::resources;

namespace
{

constexpr BYTE kNoRing = 255;
constexpr int kMostTermREs = 3;

// A message string with its "%d" places filled in order: the text is a resource, never a format.
CString Message(UINT id, std::initializer_list<int> values)
{
    CString text;
    velk::ui::LoadResourceString(nullptr, id, text);
    std::string filled(text.GetString());
    std::size_t at = 0;
    for (const int value : values)
    {
        at = filled.find("%d", at);
        // Surplus values are dropped, and surplus places keep their "%d". Moving `at` past each
        // inserted number keeps the search from going over it again.
        if (at == std::string::npos)
            break;
        const std::string number = std::to_string(value);
        filled.replace(at, 2, number);
        at += number.size();
    }
    return filled.c_str();
}

bool Fail(const CString& message)
{
    DisplayUserInfo(message.GetString(), MB_OK | MB_ICONEXCLAMATION);
    return false;
}

} // namespace

bool Dialog::IsLayout121() const
{
    const auto res = [this](int s) { return m_pConfig->antennaSector[s].antennaSystem[0].maxNoOfRE; };
    return res(0) == 1 && res(1) == 2 && res(2) == 1;
}

void Dialog::UpdateRingLabel()
{
    BYTE rings[6];
    GetRE_RingMapping(m_pConfig, rings);
    for (int r = 0; r < RowCount(); ++r)
    {
        CString text = "Ring N/A";
        if (rings[r] != kNoRing)
            text.Format("Ring %d", rings[r]);
        SetDlgItemText(kRadioEquipmentRingLabels[r], text.GetString());
    }
}

// Counts what the lists show, not the stored m_nTermRE. As a side effect each row's m_nControlId
// is left on the TermRE list, so code that needs another column must set it again.
int Dialog::GetNumberTermRE()
{
    int count = 0;
    for (int r = 0; r < RowCount(); ++r)
    {
        Row& row = RowAt(r);
        row.m_nControlId = kRadioEquipmentLists[colTermRE][r];
        count += row.GetSelection() == treYes ? 1 : 0;
    }
    return count;
}

// The sectors one ring may span: six sectors shared by 2 terminating REs give 3 each, by 3 give 2.
// Counts above 3 also land on 6, but CheckValueForTermRE rejects them before it uses the limit.
int Dialog::GetMaxNumberOfSector()
{
    switch (GetNumberTermRE())
    {
    case 0:
        return 0;
    case 2:
        return 3;
    case 3:
        return 2;
    default:
        return 6;
    }
}

// Without a ring the row is locked even for an expert. In a sector that already has a terminating
// RE, that RE alone stays free so it can be switched off. The lock must be set before Refill,
// which then offers just the present value; the result goes to both the row and the record.
void Dialog::ApplyTermRELock(Row& row, int termCount, int totalRE, const SectorRings& rings)
{
    const int s = row.m_nSector;
    bool locked = false;
    if (rings.ring[s] == rtNo)
        locked = true;
    else if (rings.hasTerm[s])
        locked = row.m_nTermRE != treYes && !m_bExpert;
    else
    {
        // With 6 REs a third termination can still be added when two are set. With 4 or 5 REs a
        // second one is possible unless the layout is 1-2-1, and with 3 REs one is the limit.
        const bool free = termCount == 0 || (termCount < kMostTermREs && totalRE == 6) ||
                          (termCount == 1 && (totalRE == 4 || totalRE == 5) && !IsLayout121());
        locked = !free && !m_bExpert;
    }
    row.m_bLocked = locked;
    List(row.m_nRow, colTermRE).EnableWindow(locked ? FALSE : TRUE);
    row.m_nControlId = kRadioEquipmentLists[colTermRE][row.m_nRow];
    row.m_nTermRE = row.Refill(row.m_nTermRE, 0, s);
    row.Record().termRE = row.m_nTermRE;
}

// Works in passes over the lists: collect the terminating sectors, lock each row by them, apply
// the forced values of all-ring layouts, then close the secondaries. The last pass must stay last,
// because the earlier ones may enable a secondary's list again.
void Dialog::UpdateTermRE()
{
    std::vector<int> termSectors;
    for (int r = 0; r < RowCount(); ++r)
    {
        Row& row = RowAt(r);
        row.m_nControlId = kRadioEquipmentLists[colTermRE][r];
        if (row.GetSelection() == treYes)
            termSectors.push_back(row.m_nSector);
    }
    int termCount = static_cast<int>(termSectors.size());
    const int totalRE = RowCount();
    SectorRings rings;
    for (int s = 0; s < std::min(m_pConfig->noOfAntennaSectors, MAX_NO_OF_ANTENNA_SECTORS); ++s)
    {
        rings.ring[s] = m_pConfig->antennaSector[s].antennaSystem[0].ring;
        // At most the first three terminating rows mark their sectors; a fourth still counts in
        // termCount.
        const auto firstThree =
            termSectors.begin() + std::min<std::ptrdiff_t>(termSectors.size(), kMostTermREs);
        rings.hasTerm[s] = std::find(termSectors.begin(), firstThree, s) != firstThree;
    }
    for (int r = 0; r < RowCount(); ++r)
    {
        Row& row = RowAt(r);
        row.m_nControlId = kRadioEquipmentLists[colTermRE][r];
        row.m_nTermRE = row.GetSelection();
        ApplyTermRELock(row, termCount, totalRE, rings);
    }
    ExcludeSingleRUSRing(termCount, totalRE, rings);
    for (int r = 0; r < RowCount(); ++r)
    {
        Row& row = RowAt(r);
        if (!row.IsSecondary() || FindOwnRowOfUnit(row.m_unitId) < 0)
            continue;
        row.m_nControlId = kRadioEquipmentLists[colTermRE][r];
        row.m_nTermRE = row.Refill(row.m_nTermRE, 0, row.m_nSector);
        List(r, colTermRE).EnableWindow(FALSE);
    }
}

void Dialog::UpdateTermREEnableAttributes(int termCount, int sectors, int totalRE, const SectorRings& rings)
{
    for (int r = 0; r < RowCount(); ++r)
        if (RowAt(r).m_nSector < sectors)
            ApplyTermRELock(RowAt(r), termCount, totalRE, rings);
}

// A row number out of range is ignored, so callers may name fixed rows. m_bLocked is set before
// Refill to reduce the list to `value`. The flag belongs to the row, not to the column, so it also
// governs later refills of the row's other lists until it is assigned again.
void Dialog::ForceRowValue(int r, int column, int value)
{
    if (r < 0 || r >= RowCount())
        return;
    Row& row = RowAt(r);
    row.Value(column) = value;
    row.m_bLocked = true;
    List(r, column).EnableWindow(FALSE);
    row.m_nControlId = kRadioEquipmentLists[column][r];
    row.Refill(value, 0, row.m_nSector);
    (column == colTermRE ? row.Record().termRE : row.Record().rePort) = value;
}

void Dialog::UpdatePaticularTermRE(int r, int value)
{
    ForceRowValue(r, colTermRE, value);
}

void Dialog::UpdatePaticularREport(int r, int value)
{
    ForceRowValue(r, colREPort, value);
}

// Acts on stations with more than three REs where each sector has a ring, other than 1-2-1.
// `rings` stays a snapshot from before the forcing, while termCount goes down with each
// reEvaluate, and the caller sees the new count.
void Dialog::ExcludeSingleRUSRing(int& termCount, int totalRE, const SectorRings& rings)
{
    const int n = std::min(m_pConfig->noOfAntennaSectors, MAX_NO_OF_ANTENNA_SECTORS);
    bool allRing = n > 0;
    for (int s = 0; s < n; ++s)
        allRing = allRing && rings.ring[s] == rtYes;
    if (totalRE <= 3 || !allRing || IsLayout121())
        return;
    const bool* const term = rings.hasTerm;
    const auto res = [this](int s) { return m_pConfig->antennaSector[s].antennaSystem[0].maxNoOfRE; };
    const auto reEvaluate = [&]
    {
        --termCount;
        UpdateTermREEnableAttributes(termCount, n, totalRE, rings);
    };
    const auto rowsOf = [this, n, &res](int s, auto&& each)
    {
        if (s < 0 || s >= n)
            return;
        const int first = GetFirstReInSector(s);
        for (int r = first; r < first + res(s) && r < RowCount(); ++r)
            each(r);
    };
    const int lastRow = RowCount() - 1;
    // Read before any forcing, since UpdatePaticularTermRE overwrites the record.
    const bool lastWasTerm = RowAt(lastRow).Record().termRE == treYes;

    if (n == 6)
    {
        for (int j = 1; j <= 4; ++j)
        {
            // Looks for neighbouring sectors that both terminate. With sectors 0, 1 and 2
            // terminating, j = 1 matches and row 1 is set to treNo. The numbers passed to the
            // update calls are rows, while `term` is indexed by sector.
            if (!(term[j] && term[j + 1]))
                continue;
            if (j == 1 && term[0])
            {
                UpdatePaticularTermRE(1, treNo);
                reEvaluate();
            }
            else if (j == 2)
            {
                UpdatePaticularTermRE(4, treNo);
                UpdatePaticularTermRE(5, treNo);
                for (const int s : {0, 1})
                    if (term[s])
                    {
                        UpdatePaticularTermRE(3, treNo);
                        reEvaluate();
                    }
            }
            else if (j == 3 && term[2])
            {
                UpdatePaticularTermRE(3, treNo);
                reEvaluate();
            }
        }
        if ((term[0] || term[1]) && term[2])
        {
            UpdatePaticularTermRE(3, treNo);
            if (term[4])
                UpdatePaticularREport(3, rpData2);
        }
    }
    // When the single RE of sector 0 terminates, the rows of sector 1 may not, and they take
    // Data2.
    if (term[0] && res(0) == 1)
    {
        rowsOf(1,
               [this](int r)
               {
                   UpdatePaticularTermRE(r, treNo);
                   UpdatePaticularREport(r, rpData2);
               });
        if (n >= 3 && term[1])
            reEvaluate();
    }
    if (n < 2)
        return;
    const int last = n - 1;
    if (term[last] && !term[last - 1] && res(last) == 1)
        rowsOf(last - 1, [this](int r) { UpdatePaticularREport(r, rpData1); });
    if (term[last - 1] && res(last) == 1)
    {
        UpdatePaticularTermRE(lastRow, treNo);
        if (n >= 3 && lastWasTerm)
        {
            --termCount;
            // Stops short of the last two sectors, so the last row keeps the lock it has just been
            // given: with four sectors, sectors 0 and 1 are evaluated again.
            UpdateTermREEnableAttributes(termCount, n - 2, totalRE, rings);
        }
        if (n == 4 && (term[0] || term[1]))
            UpdatePaticularREport(2, rpData1);
    }
}

bool Dialog::CheckValueForREPort()
{
    BYTE rings[6];
    GetRE_RingMapping(m_pConfig, rings);
    int previous = 0;
    for (int r = 0; r < RowCount(); ++r)
    {
        const Row& row = RowAt(r);
        const bool ringSector = m_pConfig->antennaSector[row.m_nSector].antennaSystem[0].ring == rtYes;
        if (ringSector && rings[r] == kNoRing && !m_bExpert)
            return Fail(Message(IDS_ACTIVE_RE_PORT_INVALID, {r}));
        // Each later row is compared with the row just before it, so `previous` has to be updated
        // for rows outside rings too.
        if (!row.IsFirstRow() && ringSector && rings[r] != kNoRing && rings[r] != previous && !m_bExpert)
            return Fail(Message(IDS_RE_NOT_IN_SAME_RING, {row.m_nSector}));
        previous = rings[r];
    }
    return true;
}

bool Dialog::CheckValueForTermRE()
{
    const int most = GetMaxNumberOfSector();
    const int terms = GetNumberTermRE();
    BYTE rings[6];
    GetRE_RingMapping(m_pConfig, rings);
    const int n = std::min(m_pConfig->noOfAntennaSectors, MAX_NO_OF_ANTENNA_SECTORS);
    bool anyRing = false;
    bool allRing = n > 0;
    for (int s = 0; s < n; ++s)
    {
        const bool ring = m_pConfig->antennaSector[s].antennaSystem[0].ring == rtYes;
        anyRing = anyRing || ring;
        allRing = allRing && ring;
    }
    if (terms > kMostTermREs)
        return Fail(Message(IDS_TERM_RE_OVER_3, {}));
    if (anyRing && terms == 0)
        return Fail(Message(IDS_NO_TERM_RE_SELECTED, {}));
    if (m_bExpert)
        return true;

    // Walks the rows and counts the sectors of the current ring. A ring is judged when a row of
    // another ring or one without a ring follows, so the tests come before the counters change and
    // are repeated after the loop for the last ring. Three sectors in ring 0 pass with two
    // terminating REs, where the limit is 3, and fail with three, where it is 2.
    int current = 0;
    int sectors = 0;
    int previousSector = -1;
    for (int r = 0; r < RowCount(); ++r)
    {
        const Row& row = RowAt(r);
        const bool ringSector = m_pConfig->antennaSector[row.m_nSector].antennaSystem[0].ring == rtYes;
        if (ringSector && rings[r] != kNoRing)
        {
            if (rings[r] != current && sectors > most)
                return Fail(Message(IDS_SECTORS_IN_RING, {current, most + 1}));
            if (!allRing && sectors > 1)
                return Fail(Message(IDS_SECTORS_IN_RING, {current, 2}));
            if (rings[r] != current)
            {
                current = rings[r];
                sectors = 1;
            }
            else if (row.m_nSector != previousSector)
                ++sectors;
        }
        else
        {
            if (!allRing && sectors > 1)
                return Fail(Message(IDS_SECTORS_IN_RING, {current, 2}));
            sectors = 0;
        }
        previousSector = row.m_nSector;
    }
    if (anyRing && sectors > most)
        return Fail(Message(IDS_SECTORS_IN_RING, {current, most + 1}));
    if (!allRing && sectors > 1)
        return Fail(Message(IDS_SECTORS_IN_RING, {current, 2}));
    // Rings are numbered from 0 and `current` holds the last one met, so rings 0 and 1 call for
    // exactly two terminating REs.
    if (anyRing && terms != 0 && terms != current + 1)
        return Fail(Message(IDS_TERM_RE_RING_MISMATCH, {terms, current + 1}));
    return true;
}
