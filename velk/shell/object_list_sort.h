// The column sort of the object lists in report view (the object page's list and the object
// selection dialog's): a header click flips the column's direction and sorts the rows by it. Rows
// compare on the clicked column's text, ties by the name (column 0), without regard to case on the
// first 49 characters; an empty text comes below any other.
#pragma once

namespace velk::ui
{
class CListCtrl;
}

namespace velk::shell
{

// Below 0, 0 or above 0 as row `a` comes before, with or after row `b` ascending by `column`.
int CompareObjectRows(const velk::ui::CListCtrl& list, int a, int b, int column);
// Sorts every row by the column (a quicksort; swapping two rows exchanges the texts of all
// columns, the item data and the item state).
void SortObjectRows(velk::ui::CListCtrl& list, int column, bool ascending);
// The header click: the flag of the column flips, then the rows are sorted in its new direction. The
// lists insert by name ascending, so the first click on any column sorts descending.
void SortObjectRowsByClick(velk::ui::CListCtrl& list, int column, bool& ascending);

} // namespace velk::shell
