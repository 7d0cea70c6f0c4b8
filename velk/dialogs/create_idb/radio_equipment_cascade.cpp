// The radio equipment dialog's update cascade: after every choice the whole setup is recomputed in one
// fixed order of steps, row by row, so that a rule one choice forces on another always holds.
#include "velk/dialogs/create_idb/radio_equipment_setup_dialog.h"

#include "general/conv_tables.h"

#include <algorithm>

using Dialog = CCreateIDB_RadioEquipmentDialog;
using Row = Dialog::REConfigParameter;
using velk::resources::kRadioEquipmentLists;

namespace
{

// These two types form pairs within a sector, see VAVPartner, and have radio mode rules of their
// own.
bool IsVAV(int type)
{
    return type == retOvra11 || type == retOvra21;
}

} // namespace

// The dialog works on the first antenna system of a sector only, so a sector stands for one system
// throughout the cascade.
const AntennaSystemParams& Dialog::SystemOf(const Row& row) const
{
    return m_pConfig->antennaSector[row.m_nSector].antennaSystem[0];
}

// Reads the choice from the list itself, which can be newer than the row's field. As a side effect
// the row points at that control afterwards, and a later GetSelection on the row refers to the
// same column.
int Dialog::Selection(Row& row, int column)
{
    row.m_nControlId = kRadioEquipmentLists[column][row.m_nRow];
    return row.GetSelection();
}

// Rebuilds a column's list and takes over what it then shows, which need not be the value asked
// for. The RE type is not written back, because a secondary row shows a unit id there instead of a
// type; UpdateREType interprets the entry itself.
void Dialog::RefillColumn(Row& row, int column)
{
    row.m_nControlId = kRadioEquipmentLists[column][row.m_nRow];
    const bool unitEntry = column == colREType && row.IsSecondary();
    const int shown = row.Refill(unitEntry ? row.m_unitId : row.Value(column), 0, row.m_nSector);
    if (column != colREType)
        row.Value(column) = shown;
}

void Dialog::Enable(int row, int column, bool enabled)
{
    List(row, column).EnableWindow(enabled ? TRUE : FALSE);
}

bool Dialog::IsCascadedPair(const Row& row) const
{
    const AntennaSystemParams& system = SystemOf(row);
    return system.maxNoOfRE == 2 && system.cascading == casYes && system.ring != rtYes;
}

// Pairs the first row of a sector with the next one and any other row with the one before: rows 4
// and 5 of one sector name each other. The result is -1 when there is no partner.
int Dialog::VAVPartner(const Row& row) const
{
    if (!IsVAV(row.m_nREType) || SystemOf(row).rbbCPRI != 2)
        return -1;
    // The partner is the sector's other RE: one outside the sector makes no pair.
    const int partner = row.IsFirstRow() ? row.m_nRow + 1 : row.m_nRow - 1;
    if (partner < 0 || partner >= RowCount())
        return -1;
    return m_REParams[static_cast<std::size_t>(partner)]->m_nSector == row.m_nSector ? partner : -1;
}

// The order carries the rules. Mode options come first because they look at the lists as the user
// left them; then each row settles its type, the TX count that follows from it, the mode, and the
// port that depends on the mode. The TRX sum is complete only after the last row, so the station
// limit is applied after the loop.
void Dialog::OnSelchangeRE()
{
    if (m_bExpert)
        UpdateRadioModeOptionsExpert();
    else
        UpdateRadioModeOptions();
    int trx = 0;
    for (int r = 0; r < RowCount(); ++r)
    {
        UpdateREType(r);
        UpdateNumberOfTX(r);
        UpdateRadioMode(r);
        UpdateREPort(r);
        // The ring mapping reads the port from the record.
        RowAt(r).Record().rePort = RowAt(r).m_nREPort;
        trx += UpdateTRX(r);
    }
    UpdateTermRE();
    UpdateRingLabel();
    if (trx > kStationTRX)
        LimitTotalTRX(trx - kStationTRX);
    UpdateTotal();
    for (int r = 0; r < RowCount(); ++r)
        if (RowAt(r).IsPrimary() && FindSecondaryRowOfUnit(RowAt(r).m_unitId) > 0)
            Enable(r, colREType, false);
    // The first pass handles a row before the rows below it are settled. Repeating type and TRX
    // works on the values that pass has left; the TRX results are not summed again.
    for (int r = 0; r < RowCount(); ++r)
    {
        UpdateREType(r);
        UpdateTRX(r);
    }
    OnSelchangeMCTRMode();
    UpdateSccString();
}

// Looks at the whole station, since here a mixed or dual mode in one sector restricts the others.
// Any mixed row rules out dual, while a dual row rules out mixed only if no RRU type is present.
void Dialog::UpdateRadioModeOptions()
{
    bool rruPresent = false;
    int users = 0;
    int lastUser = -1;
    bool anyDual = false;
    bool anyMixed = false;
    for (int r = 0; r < RowCount(); ++r)
    {
        Row& row = RowAt(r);
        // Counted before the next test, so rows without a unit of their own still tell whether an
        // RRU is present.
        rruPresent = rruPresent ||
                     IsOneOf(Selection(row, colREType), {retRRULiba, retRRUMozu, retRRULodu, retRRULupi});
        if (!row.m_bOwnUnit)
            continue;
        const int mode = Selection(row, colRadioMode);
        if (mode == mixMixed || mode == mixDualDUG)
        {
            ++users;
            lastUser = r;
        }
        anyDual = anyDual || mode == mixDualDUG;
        anyMixed = anyMixed || mode == mixMixed;
    }
    const bool mixedOK = !(anyDual && !rruPresent);
    const bool dualOK = !anyMixed;
    // The single row using such a mode is told so, because its own choice must not block it: a
    // lone dual row could otherwise not be switched to mixed.
    for (int r = 0; r < RowCount(); ++r)
        SetRadioModeOptions(RowAt(r), mixedOK, dualOK, users == 1 && lastUser == r);
}

// The same exclusion as in the standard method, but applied within each sector and without the
// exception for RRU types.
void Dialog::UpdateRadioModeOptionsExpert()
{
    for (int s = 0; s < std::min(m_pConfig->noOfAntennaSectors, MAX_NO_OF_ANTENNA_SECTORS); ++s)
    {
        bool anyDual = false;
        bool anyMixed = false;
        int users = 0;
        int lastUser = -1;
        for (int r = 0; r < RowCount(); ++r)
        {
            if (RowAt(r).m_nSector != s)
                continue;
            const int mode = Selection(RowAt(r), colRadioMode);
            anyDual = anyDual || mode == mixDualDUG;
            anyMixed = anyMixed || mode == mixMixed;
            if (mode == mixMixed || mode == mixDualDUG)
            {
                ++users;
                lastUser = r;
            }
        }
        for (int r = 0; r < RowCount(); ++r)
            if (RowAt(r).m_nSector == s)
                SetRadioModeOptions(RowAt(r), !anyDual, !anyMixed, users == 1 && lastUser == r);
    }
}

// Sets just the two permission flags; UpdateRadioMode refills the list later. Types are read from
// the lists because the rows' fields are updated only in the steps that follow.
void Dialog::SetRadioModeOptions(Row& row, bool mixedOK, bool dualOK, bool onlyUser)
{
    const Row& first = RowAt(GetFirstReInSector(row.m_nSector));
    const bool vavFirst = IsVAV(Selection(RowAt(first.m_nRow), colREType));
    if (IsVAV(Selection(row, colREType)))
    {
        row.m_bMixedAllowed = mixedOK;
        row.m_bDualDUGAllowed = false;
    }
    else if (SystemOf(row).cascading == casYes)
    {
        row.m_bMixedAllowed = mixedOK;
        row.m_bDualDUGAllowed = false;
    }
    else if (onlyUser)
        row.m_bMixedAllowed = row.m_bDualDUGAllowed = true;
    else
    {
        row.m_bMixedAllowed = mixedOK;
        row.m_bDualDUGAllowed = dualOK;
    }
    // Overrides whatever was decided above for rows after the first. The freedom of an only user
    // therefore holds for a sector's first row alone, and dual is barred below a first row of the
    // VAV types.
    if (!row.IsFirstRow())
    {
        row.m_bMixedAllowed = mixedOK;
        row.m_bDualDUGAllowed = !vavFirst && dualOK;
    }
}

void Dialog::UpdateREType(int r)
{
    Row& row = RowAt(r);
    AntennaSystemParams& system = m_pConfig->antennaSector[row.m_nSector].antennaSystem[0];
    const int sel = Selection(row, colREType);
    // Compared before TakeREType receives the new choice. A secondary row is compared by unit id,
    // because that is what its list shows.
    const bool changed = sel != (row.IsSecondary() ? row.m_unitId : row.m_nREType);
    bool reset = false;
    // Notes that the row's radio mode may have to change; in the expert method it also asks for
    // the defaults at the end of this step.
    const auto markChanged = [&]
    {
        m_bRadioModeChanged[r] = true;
        reset = reset || m_bExpert;
    };
    if (changed)
        markChanged();
    row.TakeREType(sel);
    // 1 for a row that shares another row's unit, 0 for a row of the shareable type with its own
    // unit, and -1 for types that cannot be shared.
    system.sharedRus = row.IsSecondary() ? 1 : sel == retTesk32DS ? 0 : -1;

    const int f = GetFirstReInSector(row.m_nSector);
    Row& first = RowAt(f);
    const int tf = first.m_nREType;
    // With one of these types in the first row, the other rows of the sector must have the same
    // type.
    const bool fixedFirst =
        IsOneOf(tf, {retTesk12, retTesk32, retOvra11, retOvra21, retOvra32, retTesk13, retTesk14, retRRULiba,
                     retRRUMozu, retRRULodu, retTesk32DS, retRRULupi});
    const bool own = r == f;
    if (!fixedFirst)
    {
        if (!own &&
            IsOneOf(row.m_nREType, {retTesk12, retTesk32, retOvra11, retOvra21, retOvra32, retTesk13,
                                    retTesk14, retRRULiba, retRRUMozu, retRRULodu, retTesk32DS, retRRULupi}))
            markChanged();
        // The other rows normally choose freely here, but with 4-way diversity and, say, 6 TRX in
        // the first row they are held to its type.
        if (!own && system.rxDiversity == rxd4Way && first.m_nTRX[0] > 4)
        {
            row.m_nREType = tf;
            row.m_bLocked = true;
            Enable(r, colREType, false);
        }
        else
        {
            row.m_bLocked = false;
            Enable(r, colREType, true);
        }
    }
    else
    {
        if (IsOneOf(tf, {retTesk32, retOvra11, retOvra21, retOvra32, retRRUMozu, retTesk32DS}) &&
            system.maxNoOfRE == 2 && system.cascading == casNo)
        {
            if (!own && row.m_nREType != tf)
            {
                // A pair without cascading runs on two separate ports, so both are set together
                // with the type.
                row.m_nREType = tf;
                first.m_nREPort = rpData1;
                row.m_nREPort = rpData2;
                RefillColumn(first, colREPort);
                RefillColumn(row, colREPort);
            }
            else if (own && tf != retOvra21 && r + 1 < RowCount() && row.m_nRadioMode == mixMixed &&
                     RowAt(r + 1).m_nRadioMode == mixMixed)
            {
                // Two mixed REs side by side are not kept in such a pair; both fall back to
                // single. The next row belongs to the same sector, because the system has two REs.
                row.m_nRadioMode = RowAt(r + 1).m_nRadioMode = mixSingle;
                RefillColumn(row, colRadioMode);
                RefillColumn(RowAt(r + 1), colRadioMode);
            }
        }
        if (own)
        {
            row.m_bLocked = false;
            Enable(r, colREType, true);
        }
        else
        {
            // A row aligned in the block above already has the first row's type, so this test does
            // not mark it and the ports just set are not reset on its account.
            if (row.m_nREType != tf)
                markChanged();
            row.m_nREType = tf;
            row.m_bLocked = true;
            Enable(r, colREType, false);
        }
    }

    RefillColumn(row, colREType);
    // Works because RefillColumn has just pointed the row at the RE type list. The list may have
    // settled on another entry, so type and sharing are derived again from what it shows.
    const int shown = row.GetSelection();
    // Entries from kUnitIdBase upwards are unit ids, not types; choosing one means sharing that
    // unit, which is possible for one type only.
    if (shown >= kUnitIdBase)
    {
        row.m_nREType = retTesk32DS;
        system.sharedRus = 1;
    }
    else
    {
        row.m_nREType = shown;
        system.sharedRus = shown == retTesk32DS ? 0 : -1;
    }

    if (!reset)
        return;
    // Defaults after a change in the expert method: 4, 2 or 1 TX depending on the type, single
    // mode and the first data port.
    row.m_nNoOfTX = IsOneOf(row.m_nREType, {retTesk32, retOvra32, retRRUMozu}) ? 4
                    : IsOneOf(row.m_nREType, {retTesk12, retTesk13, retTesk14, retRRULiba, retRRULodu,
                                              retTesk32DS, retRRULupi})
                        ? 2
                        : 1;
    RefillColumn(row, colNoOfTX);
    row.m_nRadioMode = mixSingle;
    RefillColumn(row, colRadioMode);
    row.m_nREPort = rpData1;
    RefillColumn(row, colREPort);
}

// In the standard method the type dictates the count. In the expert method some types stay at 2,
// others such as retTesk12 keep the user's choice, and the rest have 1. The lock flag belongs to
// the row and is overwritten by the later steps, so it describes the column handled last.
void Dialog::UpdateNumberOfTX(int r)
{
    Row& row = RowAt(r);
    const int type = row.m_nREType;
    int tx = 1;
    bool free = false;
    if (!m_bExpert)
        tx = IsOneOf(type, {retTesk32, retOvra32, retRRUMozu}) ? 4
             : IsOneOf(type,
                       {retTesk12, retTesk13, retTesk14, retRRULiba, retRRULodu, retTesk32DS, retRRULupi})
                 ? 2
                 : 1;
    else if (IsOneOf(type, {retTesk13, retTesk14, retRRULiba, retRRULodu, retRRULupi}))
        tx = 2;
    else if (IsOneOf(type, {retTesk12, retTesk32, retOvra32, retRRUMozu, retTesk32DS}))
    {
        free = true;
        tx = Selection(row, colNoOfTX);
    }
    row.m_nNoOfTX = tx;
    row.m_bLocked = !free;
    Enable(r, colNoOfTX, free);
    RefillColumn(row, colNoOfTX);
}

void Dialog::UpdateRadioMode(int r)
{
    Row& row = RowAt(r);
    const AntennaSystemParams& system = SystemOf(row);
    // A shared unit has one radio mode, so the row copies permissions and mode from the row that
    // owns the unit and cannot be edited. The change mark is passed on too.
    if (row.IsSecondary())
    {
        const int p = FindOwnRowOfUnit(row.m_unitId);
        if (p < 0)
            return;
        const Row& primary = RowAt(p);
        row.m_bDualDUGAllowed = primary.m_bDualDUGAllowed;
        row.m_bMixedAllowed = primary.m_bMixedAllowed;
        row.m_nRadioMode = primary.m_nRadioMode;
        RefillColumn(row, colRadioMode);
        m_bRadioModeChanged[r] = m_bRadioModeChanged[r] || m_bRadioModeChanged[p];
        Enable(r, colRadioMode, false);
        return;
    }
    bool oneREEach = true;
    for (int s = 0; s < std::min(m_pConfig->noOfAntennaSectors, MAX_NO_OF_ANTENNA_SECTORS); ++s)
        oneREEach = oneREEach && m_pConfig->antennaSector[s].antennaSystem[0].maxNoOfRE == 1;
    // Secondary rows bring no unit of their own and are subtracted: 4 sectors with one secondary
    // row count as 3 and leave the mode free.
    const bool freeStation = m_pConfig->noOfAntennaSectors - CountSecondaryRows() <= 3 || oneREEach;
    bool changedNow = false;
    // A ring forces single mode in both methods, while the station's size matters only in the
    // standard one.
    if ((!freeStation && !m_bExpert) || system.ring == rtYes)
    {
        row.m_nRadioMode = mixSingle;
        row.m_bLocked = true;
        Enable(r, colRadioMode, false);
    }
    else
    {
        const int sel = Selection(row, colRadioMode);
        if (sel != row.m_nRadioMode)
        {
            m_bRadioModeChanged[r] = true;
            changedNow = true;
        }
        row.m_nRadioMode = sel;
        row.m_bLocked = false;
        Enable(r, colRadioMode, true);
    }
    RefillColumn(row, colRadioMode);

    const int f = GetFirstReInSector(row.m_nSector);
    if (IsCascadedPair(row))
    {
        if (r == f && changedNow && row.m_nRadioMode == mixMixed && row.m_nREPort != rpNA)
        {
            row.m_nREPort = rpNA;
            RefillColumn(row, colREPort);
        }
        else if (r != f && !changedNow && (row.m_nREType != retOvra21 || RowAt(f).m_nRadioMode == mixSingle))
        {
            row.m_nRadioMode = mixSingle;
            RefillColumn(row, colRadioMode);
            Enable(r, colRadioMode, false);
        }
        // The port of a cascaded pair is settled above and in UpdateREPort; clearing the flag
        // keeps the general port rule below from overwriting it.
        changedNow = false;
    }
    const int partner = VAVPartner(row);
    if (partner >= 0 && !changedNow)
    {
        if (row.m_nREType == retOvra11 && RowAt(partner).m_nRadioMode == mixMixed)
        {
            row.m_bLocked = true;
            Enable(r, colRadioMode, false);
        }
    }
    else
    {
        // A partner here implies that the choice has just changed. A row switched to mixed takes
        // Data2 and its partner is held at Data1; switched to single, the row takes Data1 and the
        // partner gets Data2.
        if (partner >= 0)
        {
            Row& other = RowAt(partner);
            const bool mixed = row.m_nRadioMode == mixMixed;
            if (row.m_nREType == retOvra11)
                Enable(partner, colRadioMode, !mixed);
            other.m_bLocked = mixed;
            Enable(partner, colREPort, !mixed);
            other.m_nREPort = mixed ? rpData1 : rpData2;
            RefillColumn(other, colREPort);
        }
        if (changedNow)
        {
            row.m_nREPort = row.m_nRadioMode == mixSingle  ? rpData1
                            : row.m_nRadioMode == mixMixed ? rpData2
                                                           : rpNA;
            RefillColumn(row, colREPort);
        }
    }
    // Comes last so that it wins over the steps that enabled the list: one entry leaves nothing to
    // choose.
    if (List(r, colRadioMode).GetCount() == 1)
        Enable(r, colRadioMode, false);
}

void Dialog::UpdateREPort(int r)
{
    Row& row = RowAt(r);
    const AntennaSystemParams& system = SystemOf(row);
    int termFirst = -1;
    int termLast = -1;
    // Finds the first and last row marked as terminating. The lists are asked because UpdateTermRE
    // runs only after all ports are done.
    for (int t = 0; t < RowCount(); ++t)
        if (Selection(RowAt(t), colTermRE) == treYes)
        {
            termFirst = termFirst < 0 ? t : termFirst;
            termLast = t;
        }
    if (row.IsSecondary())
    {
        const int p = FindOwnRowOfUnit(row.m_unitId);
        if (p >= 0)
        {
            row.m_nREPort = RowAt(p).m_nREPort;
            RefillColumn(row, colREPort);
            Enable(r, colREPort, false);
            return;
        }
    }
    const int partner = VAVPartner(row);
    const int sel = Selection(row, colREPort);
    if (!IsCascadedPair(row) && partner < 0)
    {
        int forced = -1;
        if ((m_bExpert || system.ring != rtNo) && system.ring == rtYes && termFirst >= 0)
            forced = r < termFirst ? rpData1 : r > termLast ? rpData2 : -1;
        if (forced >= 0)
        {
            row.m_nREPort = forced;
            row.m_bLocked = true;
            Enable(r, colREPort, false);
        }
        else
        {
            row.m_nREPort = sel;
            row.m_bLocked = false;
            Enable(r, colREPort, true);
        }
    }
    else if (partner >= 0)
    {
        Row& other = RowAt(partner);
        if (sel != row.m_nREPort)
        {
            row.m_nREPort = sel;
            // The two rows of a pair may not use the same port, so the partner always gets the
            // other one.
            other.m_nREPort = row.m_nREPort == rpData1 ? rpData2 : rpData1;
            RefillColumn(other, colREPort);
        }
        else if (row.m_nRadioMode == mixMixed || other.m_nRadioMode == mixMixed)
        {
            const bool rowMixed = row.m_nRadioMode == mixMixed;
            row.m_nREPort = rowMixed ? rpData2 : rpData1;
            other.m_nREPort = rowMixed ? rpData1 : rpData2;
            row.m_bLocked = other.m_bLocked = true;
            Enable(r, colREPort, false);
            Enable(partner, colREPort, false);
            RefillColumn(other, colREPort);
        }
        else
        {
            row.m_bLocked = false;
            Enable(r, colREPort, true);
        }
    }
    else
    {
        // In a cascade two combinations are allowed for first and second row: Data1 with NA, or NA
        // with Data2.
        const int f = GetFirstReInSector(row.m_nSector);
        Row& first = RowAt(f);
        // Limited to the last row so that the index stays valid.
        Row& second = RowAt(std::min(f + 1, RowCount() - 1));
        const bool mixed = row.m_nRadioMode == mixMixed;
        if (sel == row.m_nREPort)
        {
            if (r == f)
            {
                // Without a new choice, a combination that is not allowed is repaired row by row.
                // From Data1 and Data1, with neither row mixed, the first row keeps Data1 and the
                // second then becomes NA.
                if (!(row.m_nREPort == rpData1 && second.m_nREPort == rpNA) &&
                    !(row.m_nREPort == rpNA && second.m_nREPort == rpData2))
                    row.m_nREPort = mixed || row.m_nREPort == rpData2 ? rpNA : rpData1;
            }
            else if (!(row.m_nREPort == rpNA && first.m_nREPort == rpData1) &&
                     !(row.m_nREPort == rpData2 && first.m_nREPort == rpNA))
                row.m_nREPort = mixed || first.m_nREPort == rpNA ? rpData2 : rpNA;
        }
        else
        {
            row.m_nREPort = sel;
            Row& other = r == f ? second : first;
            // The row just changed leads and the other follows: Data1 in the first row gives NA in
            // the second, and any other choice there gives Data2.
            if (r == f)
                second.m_nREPort = row.m_nREPort != rpData1 ? rpData2 : rpNA;
            else
                first.m_nREPort = row.m_nREPort != rpData2 ? rpData1 : rpNA;
            RefillColumn(other, colREPort);
        }
        const bool lockSecond = r != f && !m_bExpert && first.m_nRadioMode == mixMixed;
        row.m_bLocked = lockSecond;
        Enable(r, colREPort, !lockSecond);
    }
    RefillColumn(row, colREPort);
}
