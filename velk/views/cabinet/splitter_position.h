// Where a cabinet page draws a receiver splitter: under DRUs 0-1, 2-3 or 4-5 (positions 0, 1 and 2),
// by the DRUs its DRU-splitter cables reach, or nowhere (-1) when it serves the external DRU or a query
// failed. The pages that show splitter positions share these; nothing is kept between calls.
#pragma once

#include "general/general.h"

#include <optional>

class CObjectManager;

namespace velk::views::cabinet
{

// The number of a unit in a cable's connection list: the text after its first blank (the whole text
// without one) read as a decimal number from its leading digits, 0 without any; none when it does not fit
// in 32 bits.
std::optional<int> ConnectionNumber(const CString& name);

// The splitter lies on the RX A way of a main unit that depends on the external DRU.
bool IsExternalSplitter(CObjectManager& manager, int splitter);
// The DRU a cable of the type joins to the splitter; 0 when none does (of several, the last).
int GetDRU_Inst(CObjectManager& manager, FuncType cableType, int splitter);
// 0, 1 or 2; -1 for an external splitter or when an error is left pending.
int GetSplitterPos(CObjectManager& manager, int splitter);

} // namespace velk::views::cabinet
