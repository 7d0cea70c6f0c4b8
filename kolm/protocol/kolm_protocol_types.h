// The types that the station protocol interface shares with the in-memory IDB and with its callers: the
// result and struct-revision enumerations, the unit identities, the function types with a fixed
// meaning (general's station types re-exported) and the progress callback of long operations.
// One header, so that the IDB accessors and the protocol interface speak the same types.
#pragma once

#include "general/kolm_types.h"
#include "kolm/dbh/oms_kolm_types.h"
#include "platform/core/cstring.h"

#include <functional>

// Function types with a fixed meaning in the IDB (the station reports many more; every 32-bit value is
// a FuncType).
constexpr FuncType ftDX = static_cast<FuncType>(0); // the central main unit
constexpr FuncType ftTRX = static_cast<FuncType>(1);
constexpr FuncType ftCableset = static_cast<FuncType>(17);
constexpr FuncType ftCABINET_SUB = static_cast<FuncType>(102);
constexpr FuncType ftMCTR = static_cast<FuncType>(153);
// Answered where there is no unit.
constexpr FuncType ftNoUnit = static_cast<FuncType>(163);
// A pseudo unit without a function DB of its own; it counts as expected wherever it is asked for.
constexpr FuncType ftPseudoUnit = static_cast<FuncType>(5004);

// The progress of a long operation: a text and a percentage from 0 to 100. 0 goes on, any other answer
// cancels. The callback may pump window messages.
using Kolm_ProgressCallback = std::function<DWORD(const CString& text, int percent)>;
