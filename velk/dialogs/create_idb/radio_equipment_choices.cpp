// What each list of a radio equipment row offers, how it shows it and whether it stays enabled.
#include "velk/dialogs/create_idb/radio_equipment_setup_dialog.h"

#include "general/conv_tables.h"
#include "general/general.h"

#include <algorithm>
#include <cstdint>

using Dialog = CCreateIDB_RadioEquipmentDialog;
using Row = Dialog::REConfigParameter;

namespace
{

bool IsTRXColumn(int column)
{
    return column >= Dialog::colTRX_A && column <= Dialog::colTRX_D;
}

bool IsModeColumn(int column)
{
    return column >= Dialog::colMCTRMode_A && column <= Dialog::colMCTRMode_D;
}

// The cabinets whose stations take none of the RE types 0, 2 and 10.
bool ExcludesRUS(int cabinetType)
{
    return Dialog::IsOneOf(cabinetType, {ctLafe, ctKoru, ctKusi});
}

// Most TRX an RE may carry and most on one MCTR column, by RE type.
struct TRXRoom
{
    int capacity;
    int cap;
};
// A secondary half gets its own room whatever its type, so that test has to come first. A type in
// none of the lists falls through to 4 and 4.
TRXRoom TRXRoomOf(int reType, bool secondary)
{
    if (secondary)
        return {12, 4};
    if (Dialog::IsOneOf(reType, {retRUSKe, retTesk02, retRUSKi, retRUSKo}))
        return {8, 8};
    if (Dialog::IsOneOf(reType, {retTesk12, retTesk13, retTesk14, retRRULiba, retRRULodu, retRRULupi}))
        return {8, 4};
    if (Dialog::IsOneOf(reType, {retTesk32, retOvra32, retRRUMozu, retTesk32DS}))
        return {12, 4};
    return {4, 4};
}

// The texts of a column's values; a null table shows the number.
CConversionTable* const kColumnTables[Dialog::kColumns] = {
    &g_reTypeConvTableObj,
    nullptr,
    &g_mixedTypeConvTableObj,
    &g_termREConvTableObj,
    &g_rePortConvTableObj,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    &g_mixedTypeConvTableObj,
    &g_mixedTypeConvTableObj,
    &g_mixedTypeConvTableObj,
    &g_mixedTypeConvTableObj,
};

} // namespace

// The sector is clamped, so -1 reads sector 0 and a number past the end reads the last one instead
// of running off the array.
const AntennaSystemParams& Row::System(int sector) const
{
    return m_pConfig->antennaSector[std::clamp(sector, 0, MAX_NO_OF_ANTENNA_SECTORS - 1)].antennaSystem[0];
}

// Rebuilds the row's current list and returns what ended up selected. That can differ from
// `current`: a value no longer offered gives way to the first entry, and an empty list yields -1,
// so callers store the result back. A locked row bypasses BuildChoices and offers its present
// value alone.
int Row::Refill(int current, int total, int sector)
{
    FillCombo(m_bLocked ? std::vector<int>{current} : BuildChoices(total, sector));
    return GetSelection();
}

int Row::GetSelection() const
{
    const CComboxNew& list = m_pDialog->List(m_nRow, ColumnOfControl());
    const int at = list.GetCurSel();
    return at >= 0 ? static_cast<int>(static_cast<std::intptr_t>(list.GetItemData(at))) : -1;
}

std::vector<int> Row::BuildChoices(int total, int sector)
{
    const int column = ColumnOfControl();
    switch (column)
    {
    case Dialog::colREType:
        return RETypeChoices(sector);
    case Dialog::colNoOfTX:
        if (Dialog::IsOneOf(m_nREType, {retTesk32, retOvra32, retRRUMozu}))
            return {1, 2, 4};
        return {1, 2};
    case Dialog::colRadioMode:
    {
        std::vector<int> modes{mixSingle};
        if (m_bMixedAllowed)
            modes.push_back(mixMixed);
        if (m_bDualDUGAllowed)
            modes.push_back(mixDualDUG);
        return modes;
    }
    case Dialog::colTermRE:
        return {treNo, treYes};
    case Dialog::colREPort:
    {
        const AntennaSystemParams& system = System(sector);
        // Two cascaded REs without a ring split the ports. The first entry is also the fallback
        // selection, so by default the pair becomes Data1 and NA.
        if (system.maxNoOfRE == 2 && system.cascading == casYes && system.ring != rtYes)
            return IsFirstRow() ? std::vector<int>{rpData1, rpNA} : std::vector<int>{rpNA, rpData2};
        return {rpData1, rpData2};
    }
    default:
        break;
    }
    if (IsTRXColumn(column))
        return TRXChoices(column - Dialog::colTRX_A, total);
    if (IsModeColumn(column))
        return MCTRModeChoices(column - Dialog::colMCTRMode_A);
    return {};
}

// Turns the sector's antenna settings into a few shared conditions and offers types under them.
// The order of the add calls is the order in the list, and FillCombo falls back to the first
// entry, so moving a line can change the default type.
std::vector<int> Row::RETypeChoices(int sector) const
{
    const AntennaSystemParams& s = System(sector);
    const int n = m_pConfig->noOfAntennaSectors;
    const int count = s.maxNoOfRE;
    const int sharing = s.rxAntennaSharing;
    const int diversity = s.rxDiversity;
    const int cascade = s.cascading;
    const int ring = s.ring;
    const int cross = s.crossCable;
    const int device = s.antennaSystemDevice;
    const bool first = IsFirstRow();
    const bool rus = !ExcludesRUS(m_pConfig->cabinet[0].cabinetType);
    const bool fourWay = diversity == rxd4Way;
    const bool notFourWayStation = n < 2 || !fourWay;

    // Fails for a plain sector (no sharing, cascade, ring or cross cable, two-way diversity) and
    // for a lone RE with four-way diversity.
    const bool y =
        !(sharing == rasNo && cascade == casNo && ring == rtNo && cross == cctNo && diversity == rxd2Way) &&
        !(fourWay && count == 1);
    const bool x = y && device != asd12VCWA;
    const bool p = first && count <= 2 && sharing == rasNo && !(cascade == casYes && fourWay) &&
                   notFourWayStation &&
                   !(count == 2 && diversity == rxd2Way && cascade == casYes && cross == cctNo) &&
                   !(fourWay && count == 1);
    // Secondary rows are subtracted because they share a unit with their primary: five sectors
    // with two secondary rows give 3 and pass, with one they give 4 and fail.
    const bool q = count <= 1 && ring != rtYes && sharing == rasNo && notFourWayStation &&
                   n - m_pDialog->CountSecondaryRows() <= 3;
    const bool r = count <= 1 && n >= 2 && n <= 6 && ring != rtYes && sharing == rasNo && notFourWayStation;

    std::vector<int> types;
    const auto add = [&types](bool offered, int type)
    {
        if (offered)
            types.push_back(type);
    };
    add(rus && x, retRUSKa);
    add(rus && y, retRUSKe);
    add(rus && y, retRUSKi);
    add(x, retTesk01);
    add(y, retTesk02);
    add(p, retTesk12);
    add(q, retTesk32);
    if (r)
    {
        // A primary pairs with the row after it, so the last sector is not offered this type.
        add(sector != n - 1, retTesk32DS);
        // Only the row just before can be a primary still free for this row to pair with.
        const int before = m_nRow - 1;
        if (before >= 0)
        {
            const Row& candidate = m_pDialog->RowAt(before);
            // The value added here is a unit id, not an RE type. EntryText and FillCombo tell the
            // two apart by kUnitIdBase, so type values have to stay below it.
            if (candidate.IsPrimary() && m_pDialog->CountRowsOfUnit(candidate.m_unitId, m_nRow) == 1 &&
                candidate.System(candidate.m_nSector).frequency == s.frequency)
                types.push_back(candidate.m_unitId);
        }
    }
    add(p, retTesk13);
    add(p, retTesk14);
    add(first && count <= 2 && ring != rtYes && cross != cctNo && !fourWay &&
            (sharing != rasNo || count != 1) && device == asdNo,
        retOvra11);
    add(first && count <= 2 && ring != rtYes && sharing != rasYes && cross != cctYes && device == asdNo &&
            !(fourWay && count == 1),
        retOvra21);
    add(count <= 1 && n <= 3 && cross != cctYes && device == asdNo && ring != rtYes && sharing == rasNo &&
            notFourWayStation,
        retOvra32);
    add(p && cross != cctYes, retRRULiba);
    add(p && cross != cctYes, retRRULodu);
    add(q, retRRUMozu);
    add(count <= 1 && ring != rtYes && sharing == rasNo, retRRULupi);
    return types;
}

// `total` includes this column's own count, which is taken out again before the room is worked
// out. Also sets m_nTRXCapacity, ahead of the early returns, so it is up to date even when no
// choice remains.
std::vector<int> Row::TRXChoices(int mctr, int total)
{
    const bool secondary = IsSecondary();
    const TRXRoom room = TRXRoomOf(m_nREType, secondary);
    m_nTRXCapacity = room.capacity;
    const int own = m_nTRX[mctr];
    int others = 0;
    for (int c = 0; c < 4; ++c)
        if (c != mctr)
            others += m_nTRX[c];
    // With a total of 10, of which 4 are in this column, the others hold 6 and 12 - 6 = 6 are
    // left. A negative result means the others alone exceed the station.
    int left = Dialog::kStationTRX - (total - own);
    if (left < 0)
        return {};
    // With four-way diversity in the first sector every TRX counts twice against the station's twelve.
    const bool doubled = m_pConfig->antennaSector[0].antennaSystem[0].rxDiversity == rxd4Way;
    // The column's own count leaves `total` twice here and the rest is halved: own 2 and total 8
    // give (4 + 12 - 8) / 2 = 4.
    if (doubled && left > 0)
        left = (2 * own + Dialog::kStationTRX - total) / 2;
    const int limit = std::min({left, room.capacity - others, room.cap});
    // An unused column offers 0 alone, except MCTR A of a row that is not a secondary, which goes
    // on to the real counts.
    if (own == 0 && (mctr > 0 || secondary))
        return {0};
    std::vector<int> values;
    // A limit of 8 gives 1, 2, 3, 4, 6 and 8. With four-way diversity a limit of 4 gives 2, 3 and
    // 4, and a limit of 1 gives an empty list.
    for (int v = 1; v <= limit; ++v)
        if (v != 5 && v != 7 && !(v == 1 && doubled))
            values.push_back(v);
    return values;
}

std::vector<int> Row::MCTRModeChoices(int mctr) const
{
    if (m_nTRX[mctr] <= 0)
        return {mixNA};
    if (m_nRadioMode != mixMixed)
        return {m_nRadioMode};
    // In a Mixed RE one column carrying TRX stays Mixed: Single only once another is.
    const auto mixedAt = [this](int y, bool needTRX)
    { return m_nMCTRMode[y] == mixMixed && (!needTRX || m_nTRX[y] > 0); };
    bool otherMixed = false;
    for (int y = 0; y < 4; ++y)
    {
        if (y == mctr)
            continue;
        const bool lowPair = y < 2;
        // Columns of the pair the other half drives count as Mixed by their mode alone: C and D
        // for a primary, A and B for a secondary. The remaining columns must carry TRX as well. So
        // a primary with TRX in A alone may still go Single when C is Mixed.
        const bool needTRX = IsSecondary() ? !lowPair : IsPrimary() ? lowPair : true;
        otherMixed = otherMixed || mixedAt(y, needTRX);
    }
    if (!otherMixed)
        return {mixMixed};
    // A dual-sector unit's free pair of columns is the one its other half does not drive.
    const bool free = IsSecondary() ? mctr >= 2 : IsPrimary() ? mctr < 2 : true;
    return free ? std::vector<int>{mixSingle, mixMixed} : std::vector<int>{mixMixed};
}

CString Row::EntryText(int column, int value) const
{
    CString text;
    if (column == Dialog::colREType && value >= Dialog::kUnitIdBase)
        text.Format("DADI vimDS (RE %d)", m_pDialog->GetRowOfUnit(value));
    else if (column == Dialog::colREType)
        text = Convert_ruName_to_marketName(g_reTypeConvTableObj.ID_ToText(value, CT_PLAIN_LOOKUP));
    else if (kColumnTables[column] != nullptr)
        text = kColumnTables[column]->ID_ToText(value, CT_PLAIN_LOOKUP);
    else
        text.Format("%d", value);
    return text;
}

void Row::FillCombo(const std::vector<int>& values)
{
    const int column = ColumnOfControl();
    CComboxNew& list = m_pDialog->List(m_nRow, column);
    list.ResetContent();
    for (const int value : values)
    {
        const int at = list.AddString(EntryText(column, value).GetString());
        list.SetItemData(at, static_cast<DWORD_PTR>(static_cast<std::intptr_t>(value)));
    }
    const int current = Value(column);
    // A secondary's entry names its primary's unit and wins over the plain type it also matches.
    int selected = 0;
    bool unitFound = false;
    // For a secondary whose parent is row 2, the list can hold both its plain type and kUnitIdBase
    // + 2; the unit entry is chosen in whichever order they come.
    for (std::size_t i = 0; i < values.size(); ++i)
    {
        const int value = values[i];
        if (column == Dialog::colREType && value >= Dialog::kUnitIdBase)
        {
            if (value == Dialog::kUnitIdBase + m_nParentRow)
            {
                selected = static_cast<int>(i);
                unitFound = true;
            }
        }
        else if (value == current && !unitFound)
            selected = static_cast<int>(i);
    }
    if (!values.empty())
        list.SetCurSel(selected);

    const bool onlyZero = values.size() == 1 && values[0] == 0;
    const bool doubled = m_pConfig->antennaSector[0].antennaSystem[0].rxDiversity == rxd4Way;
    if (column == Dialog::colREType && values.size() == 1 && values[0] == retOvra11)
        list.EnableWindow(FALSE);
    if (!IsTRXColumn(column))
        return;
    const int mctr = column - Dialog::colTRX_A;
    if (IsSecondary())
    {
        if (mctr < 2 && !values.empty())
            list.SetCurSel(0);
        list.EnableWindow(mctr >= 2 ? TRUE : FALSE);
        return;
    }
    // In a row that is not a secondary, MCTR A stays enabled. Four-way diversity shuts C and D,
    // and also B unless IsFirstRow() holds; a list with just 0 shuts B, C and D.
    bool enabled = true;
    if (mctr == 1)
        enabled = !onlyZero && !(doubled && !IsFirstRow());
    else if (mctr >= 2)
        enabled = !onlyZero && !doubled;
    list.EnableWindow(enabled ? TRUE : FALSE);
}
