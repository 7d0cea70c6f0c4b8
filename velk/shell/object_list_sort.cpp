/*
 * Sorts a report-view list in place, with the control itself holding the texts, item data and
 * state throughout. A click flips the caller's flag and starts a quicksort over the rows.
 * Comparisons go through CompareObjectRows, which reads the texts anew, so a swap counts from the
 * next comparison on.
 */
#include "velk/shell/object_list_sort.h"

#include "general/general.h"
#include "platform/ui/list_ctrl.h"

#include <vector>

namespace velk::shell
{
namespace
{

using velk::ui::CListCtrl;

constexpr int kComparedLength = 49;

int CompareTexts(const CString& a, const CString& b)
{
    // An empty text comes below any other.
    if (a.IsEmpty() || b.IsEmpty())
        return (a.IsEmpty() ? 0 : 1) - (b.IsEmpty() ? 0 : 1);
    return CompareNoCase1252(a.Left(kComparedLength).GetString(), b.Left(kComparedLength).GetString());
}

void SwapRows(CListCtrl& list, int a, int b)
{
    const int columns = list.GetColumnCount() > 0 ? list.GetColumnCount() : 1;
    // Both rows are copied out before the first write, which would otherwise destroy a text still
    // needed.
    std::vector<CString> first;
    std::vector<CString> second;
    for (int c = 0; c < columns; ++c)
    {
        first.push_back(list.GetItemText(a, c));
        second.push_back(list.GetItemText(b, c));
    }
    for (int c = 0; c < columns; ++c)
    {
        list.SetItemText(a, c, second[c].GetString());
        list.SetItemText(b, c, first[c].GetString());
    }
    // Data goes before state: selecting a row can notify the owner, which then reads that row's
    // item data.
    const DWORD_PTR dataA = list.GetItemData(a);
    list.SetItemData(a, list.GetItemData(b));
    list.SetItemData(b, dataA);
    const UINT stateA = list.GetItemState(a, ~0u);
    const UINT stateB = list.GetItemState(b, ~0u);
    list.SetItemState(a, stateB, ~0u);
    list.SetItemState(b, stateA, ~0u);
}

void QuickSort(CListCtrl& list, int low, int high, int column, bool ascending)
{
    if (low >= high)
        return;
    int lo = low;
    int hi = high;
    // The pivot is a row index, not a copy of the text, so it has to follow its row through swaps:
    // with lo 2, hi 4 and pivot 2, it becomes 4.
    int pivot = (low + high) / 2;
    // Ascending: row lo moves up while it comes before the pivot row, row hi down while it comes
    // after it; descending the other way round.
    auto before = [&](int row)
    { return CompareObjectRows(list, row, pivot, column) * (ascending ? 1 : -1) < 0; };
    auto after = [&](int row)
    { return CompareObjectRows(list, row, pivot, column) * (ascending ? 1 : -1) > 0; };
    while (lo <= hi)
    {
        while (lo < high && before(lo))
            ++lo;
        while (hi > low && after(hi))
            --hi;
        if (lo <= hi)
        {
            if (CompareObjectRows(list, lo, hi, column) != 0)
            {
                SwapRows(list, lo, hi);
                if (pivot == lo)
                    pivot = hi;
                else if (pivot == hi)
                    pivot = lo;
            }
            ++lo;
            --hi;
        }
    }
    // The scans have crossed, so the two parts are sorted separately; a row left between them is
    // already in place.
    if (low < hi)
        QuickSort(list, low, hi, column, ascending);
    if (lo < high)
        QuickSort(list, lo, high, column, ascending);
}

} // namespace

int CompareObjectRows(const CListCtrl& list, int a, int b, int column)
{
    if (column != 0)
        if (const int byColumn = CompareTexts(list.GetItemText(a, column), list.GetItemText(b, column)))
            return byColumn;
    return CompareTexts(list.GetItemText(a, 0), list.GetItemText(b, 0));
}

void SortObjectRows(CListCtrl& list, int column, bool ascending)
{
    // An empty list gives 0 and -1, which QuickSort returns from at once.
    QuickSort(list, 0, list.GetItemCount() - 1, column, ascending);
}

void SortObjectRowsByClick(CListCtrl& list, int column, bool& ascending)
{
    ascending = !ascending;
    SortObjectRows(list, column, ascending);
}

} // namespace velk::shell
