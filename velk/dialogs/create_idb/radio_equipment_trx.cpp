// The radio equipment rows' TRX on MCTR columns A to D, the station's twelve TRX, and the mixed mode of
// each MCTR column.
#include "velk/dialogs/create_idb/radio_equipment_setup_dialog.h"

#include "general/conv_tables.h"

#include <algorithm>

using Dialog = CCreateIDB_RadioEquipmentDialog;
using Row = Dialog::REConfigParameter;
using velk::resources::kRadioEquipmentLists;

namespace
{

enum : int
{
    A,
    B,
    C,
    D,
};

// How many MCTR columns an RE type drives.
bool IsTwoColumn(int type)
{
    return Dialog::IsOneOf(
        type, {retTesk12, retTesk13, retTesk14, retRRULiba, retRRULodu, retTesk32DS, retRRULupi});
}

bool IsFourColumn(int type)
{
    return Dialog::IsOneOf(type, {retTesk32, retOvra32, retRRUMozu});
}

bool IsFourWay(const Row& row)
{
    return row.m_pConfig->antennaSector[row.m_nSector].antennaSystem[0].rxDiversity == rxd4Way;
}

int Sum(const Row& row)
{
    return row.m_nTRX[A] + row.m_nTRX[B] + row.m_nTRX[C] + row.m_nTRX[D];
}

// What the record held for the RE's TRX; an RE never confirmed (-1) counts one.
int RecordTRX(const Row& row)
{
    return std::max(row.Record().noOfTRXInRE, 1);
}

// Lowers one column by one while it keeps at least one and excess is left.
void Lower(int& column, int& excess)
{
    while (column >= 2 && excess > 0)
    {
        --column;
        --excess;
    }
}

} // namespace

int Dialog::RefillTRX(Row& row, int mctr)
{
    row.m_nControlId = kRadioEquipmentLists[colTRX_A + mctr][row.m_nRow];
    return row.Refill(row.m_nTRX[mctr], GetTotalTRX(-1), row.m_nSector);
}

int Dialog::UpdateTRX(int r)
{
    Row& row = RowAt(r);
    const Row& first = RowAt(GetFirstReInSector(row.m_nSector));
    int* const trx = row.m_nTRX;
    const int type = row.m_nREType;
    const bool fourWay = IsFourWay(row);
    const bool t01 = IsOneOf(type, {retRUSKa, retTesk01});
    const bool t23 = IsOneOf(type, {retRUSKe, retTesk02});
    const bool vav = IsOneOf(type, {retOvra11, retOvra21});
    const bool othersEmpty = trx[B] <= 0 && trx[C] <= 0 && trx[D] <= 0;
    const int sum = Sum(row);

    if (fourWay && &row != &first)
    {
        std::copy(first.m_nTRX, first.m_nTRX + 4, trx);
        row.m_bLocked = true;
        if (first.m_nTRX[A] > 4)
            row.m_nREType = first.m_nREType;
    }
    else if (!(!(t01 || t23 || vav) || (t23 && othersEmpty) || ((t01 || vav) && trx[A] <= 4 && othersEmpty)))
    {
        trx[A] = std::min(sum, t23 ? 8 : 4);
        trx[B] = trx[C] = trx[D] = 0;
    }
    else if (IsTwoColumn(row.m_nREType) && row.IsSecondary() && (trx[A] > 0 || trx[B] > 0))
    {
        row.m_bLocked = false;
        trx[C] = std::min((sum + 1) / 2, 4);
        trx[D] = std::max(std::min(sum / 2, 4), 1);
        trx[A] = trx[B] = 0;
    }
    else if (IsTwoColumn(row.m_nREType) && (trx[B] == 0 || trx[C] > 0 || trx[D] > 0))
    {
        row.m_bLocked = false;
        trx[A] = std::min((sum + 1) / 2, 4);
        trx[B] = std::max(std::min(sum / 2, 4), 1);
        trx[C] = trx[D] = 0;
    }
    else if (IsFourColumn(row.m_nREType) && !(trx[B] > 0 && trx[C] > 0 && trx[D] > 0))
    {
        const int q = sum / 4;
        const int rest = sum % 4;
        trx[A] = q + (rest > 0 ? 1 : 0);
        trx[B] = q + (rest > 1 ? 1 : 0);
        trx[C] = q + (rest == 3 ? 1 : 0);
        trx[D] = q;
        for (int c = B; c <= D; ++c)
            trx[c] = std::max(trx[c], 1);
    }
    else
    {
        for (int c = A; c <= D; ++c)
        {
            row.m_nControlId = kRadioEquipmentLists[colTRX_A + c][r];
            trx[c] = row.GetSelection();
        }
        row.m_bLocked = false;
    }

    // The refills by the columns the type drives.
    if (IsFourColumn(row.m_nREType))
    {
        if (fourWay)
        {
            trx[A] = std::max(first.m_nTRX[A], 2);
            trx[B] = std::max(first.m_nTRX[B], 2);
            trx[C] = trx[A];
            trx[D] = trx[B];
        }
        const int total = GetTotalTRX(-1);
        int shown[4];
        for (int c = A; c <= D; ++c)
        {
            row.m_nControlId = kRadioEquipmentLists[colTRX_A + c][r];
            shown[c] = row.Refill(trx[c], total, row.m_nSector);
        }
        for (int c = A; c <= D; ++c)
            trx[c] = std::max(shown[c], 1);
        return Sum(row);
    }
    if (row.m_nREType == retTesk32DS)
    {
        const int own = row.IsSecondary() ? C : A;
        const int other = row.IsSecondary() ? A : C;
        for (int c = own; c <= own + 1; ++c)
            trx[c] = !fourWay ? std::max(trx[c], 1) : first.m_nTRX[c] > 1 ? first.m_nTRX[c] : 2;
        trx[other] = trx[other + 1] = 0;
        const int ownSum = trx[own] + trx[own + 1];
        for (const int c : {own, own + 1, other, other + 1})
            trx[c] = std::max(RefillTRX(row, c), c == own || c == own + 1 ? 1 : 0);
        return ownSum;
    }
    if (!fourWay)
    {
        trx[A] = std::max(trx[A], 1);
        trx[B] = std::max(trx[B], 1);
    }
    else
    {
        trx[A] = first.m_nTRX[A] > 1 ? first.m_nTRX[A] : 2;
        trx[B] = first.m_nTRX[B] > 1 ? first.m_nTRX[B] : 2;
    }
    const bool twoColumn = IsTwoColumn(row.m_nREType);
    if (!twoColumn)
        trx[B] = 0;
    trx[C] = trx[D] = 0;
    for (int c = A; c <= D; ++c)
        trx[c] = std::max(RefillTRX(row, c), c == A || (c == B && twoColumn) ? 1 : 0);
    return trx[A] + trx[B];
}

int Dialog::ReduceTRX(int r, int excess)
{
    Row& row = RowAt(r);
    Lower(row.m_nTRX[A], excess);
    if (IsTwoColumn(row.m_nREType) || IsFourColumn(row.m_nREType))
        Lower(row.m_nTRX[B], excess);
    if (IsOneOf(row.m_nREType, {retTesk32, retOvra32, retRRUMozu, retTesk32DS}))
    {
        Lower(row.m_nTRX[C], excess);
        Lower(row.m_nTRX[D], excess);
    }
    return excess;
}

void Dialog::LimitTotalTRX(int excess)
{
    for (int r = 0; r < RowCount(); ++r)
    {
        Row& row = RowAt(r);
        int* const trx = row.m_nTRX;
        if (IsFourColumn(row.m_nREType))
        {
            for (int c = B; c <= D; ++c)
                if (trx[c] == 0)
                {
                    trx[c] = 1;
                    ++excess;
                }
            if (excess > 0)
                excess = ReduceTRX(r, excess) + 1;
        }
        else if (IsTwoColumn(row.m_nREType))
        {
            const int own = row.IsSecondary() ? C : A;
            const int other = row.IsSecondary() ? A : C;
            const int before = trx[own] + trx[own + 1];
            trx[own] = (RecordTRX(row) + 1) / 2;
            trx[own + 1] = RecordTRX(row) / 2;
            excess += trx[own] + trx[own + 1] - before;
            if (trx[own + 1] == 0)
            {
                trx[own + 1] = 1;
                ++excess;
            }
            if (excess > 0)
                excess = ReduceTRX(r, excess);
            excess -= trx[other] + trx[other + 1];
            trx[other] = trx[other + 1] = 0;
        }
        else
        {
            const int before = trx[A];
            trx[A] = RecordTRX(row);
            excess += trx[A] - before;
            if (excess > 0)
                excess = ReduceTRX(r, excess);
            excess -= trx[B] + trx[C] + trx[D];
            trx[B] = trx[C] = trx[D] = 0;
        }
    }
    for (int r = 0; r < RowCount(); ++r)
        for (int c = A; c <= D; ++c)
            RowAt(r).m_nTRX[c] = RefillTRX(RowAt(r), c);
}

void Dialog::OnSelchangeMCTRMode()
{
    for (int r = 0; r < RowCount(); ++r)
    {
        Row& row = RowAt(r);
        const bool changed = m_bRadioModeChanged[r];
        const bool secondary = row.IsSecondary();
        const int order[4] = {secondary ? C : A, secondary ? D : B, secondary ? A : C, secondary ? B : D};
        // The n-th column in this order needs more than n TX to carry a mode of its own.
        for (int n = 0; n < 4; ++n)
        {
            const int c = order[n];
            if (n > 0 && row.m_nNoOfTX <= n)
            {
                row.m_nMCTRMode[c] = mixNA;
                continue;
            }
            row.m_nControlId = kRadioEquipmentLists[colMCTRMode_A + c][r];
            row.m_nMCTRMode[c] = changed ? row.m_nRadioMode : row.GetSelection();
        }
        // A dual-sector unit's halves show each other's pair: a primary reads only its own secondary.
        const int partner = secondary         ? FindOwnRowOfUnit(row.m_unitId)
                            : row.IsPrimary() ? FindSecondaryRowOfUnit(row.m_unitId)
                                              : -1;
        const int shared = secondary ? A : C;
        if (partner >= 0)
            for (const int c : {shared, shared + 1})
            {
                Row& other = RowAt(partner);
                other.m_nControlId = kRadioEquipmentLists[colMCTRMode_A + c][partner];
                row.m_nMCTRMode[c] = other.GetSelection();
            }
        for (int c = A; c <= D; ++c)
        {
            row.m_nControlId = kRadioEquipmentLists[colMCTRMode_A + c][r];
            row.m_nMCTRMode[c] = row.Refill(row.m_nMCTRMode[c], 0, row.m_nSector);
            List(r, colMCTRMode_A + c)
                .EnableWindow(List(r, colMCTRMode_A + c).GetCount() != 1 ? TRUE : FALSE);
        }
        m_bRadioModeChanged[r] = false;
        if (secondary || row.IsPrimary())
            row.m_nMCTRMode[shared] = row.m_nMCTRMode[shared + 1] = mixNA;
    }
}
