// Whether an antenna, feeder, RUS cable or external-RU object lies on a dependency way of one of the
// station's RUS units: the object lists show such an object only then. The object selection dialog
// and the object page ask it in two variants that differ in the units counted and how a missing RUS
// object counts.
#pragma once

#include "general/general.h"

namespace velk::shell
{

enum class PathCheck
{
    kNotFound,
    kFound,
    kFailed, // a query failed: its error stays raised and the list ends here
};

// The object selection dialog's check: with no RUS unit every such object is found.
PathCheck SelectionDialogPathCheck(const CString& name);
// The object page's check: over the TRU count (the RUS count without TRUs); without units nothing is
// found, and a unit index without a RUS object counts as found.
PathCheck ObjectPagePathCheck(const CString& name);
// The names the check decides: "ANTENNA" (but not "ANTENNA SECTOR"), the feeders, the RUS cables and
// "EXTERNAL_RU".
bool IsPathCheckedName(const CString& name);
// The number a name ends in: the value of its last character, 0 for a non-digit.
int NameDigit(const CString& name);

} // namespace velk::shell
