// The previous configuration of the Create-IDB dialogs: the station confirmed last, kept in the user's
// settings below the product's base path ("Config" for the standard method, "Expert Config" for the
// expert one), and the three texts with which the standard configuration list remembers its row.
//
// Each value is a number, a text or a character list (one character per entry, the value plus 48);
// one table names every value with its kind, its list and its field, and drives both directions.
// Stores are outside data: a list of another length, a character of no meaning or a count past the
// record is skipped and logged, never followed.
#pragma once

#include "general/config_params.h"
#include "platform/core/cstring.h"

class CConfigListCtrl;

namespace previous_config
{

// What a character list can carry: the reader takes a signed character and subtracts 48, and NUL
// would end the stored text.
inline constexpr int kLowestValue = -176;
inline constexpr int kHighestValue = 79;

// The whole record under `key`, as the main dialog's OK confirms it (`method` 1: expert).
void SetPreviousConfig(const char* key, int method, const ConfigParams& config);
// The record rebuilt from `key`; when no cabinet can be read it stays exactly as it was.
void GetPreviousConfig(const char* key, int method, ConfigParams& config);

// The standard list's row chosen last: the texts of its columns SCC, number of antennas and SCC
// information, all under "Config".
struct RememberedRow
{
    CString scc;
    CString noOfAnt;
    CString sccInfo;
};
// Empty texts where nothing is stored.
RememberedRow GetPreviousListConfig();
// The list's current row into `row` and the store; without the list, raises and writes nothing.
void SetPreviousListConfig(const CConfigListCtrl* list, RememberedRow& row);

} // namespace previous_config

// Puts the store into the Create-IDB main dialog's slots.
void InstallPreviousConfigStore();
