// What the configuration members of CApp (app_config_build.cpp, app_config_restore.cpp) share, and the
// steps of theirs that work on plain values, so that they can be tried without a library behind them.
#pragma once

#include "app.h"

namespace facade
{

// The filter record as the facade starts one: every word undefined.
inline void ResetConfigFilter(ConfigFilter& filter)
{
    for (std::int32_t& value : filter.values)
        value = kCodeUndefined;
}

// The mode pomu is given: the caller's 1 is expert mode, production expert mode when the setting
// "Production Mode" under "File" is nonzero; everything else the standard mode.
int PomuMode(int mode);

// The configuration database's parameter of the dialogs' configuration parameter 0 to 31: 0 is the
// transmission (17), 1 to 17 are 0 to 16, 18 to 31 keep their number; -1 for any other.
int DatabaseParameter(int configParam);

// The RE-position arrays of an IDB build, twelve words each, -1 where nothing is placed: for the newer
// family the band (word 1) and the TMA (word 4) of each sector's antenna system 0, at 0, 4, 8, 9, 10
// and 11 for sectors 0 to 5.
void FillRePositions(const ConfigParams& config, int (&bands)[12], int (&tmas)[12]);

// The filter's index (word 2) for a parameter's list: lowered to 2 except for the head parameters and
// the TX combining, and the basic configurations in expert mode.
int FilterIndex(int parameter, int mode, int index);

// The IDB's SCC text as it is shown: trailing blanks cut, a capital X in the second place made small,
// and the two-sector forms spelt out.
CString SccDisplayText(const char* scc);

// Restore step 3: a second sector that starts with the marker 6007 takes the third sector's first
// code, which becomes 0.
void MoveMarkedSector(int (&grid)[MAX_NO_OF_ANTENNA_SECTORS][MAX_NO_OF_ANTENNA_SYSTEMS]);

// Restore step 6: each sector's antenna-system count stored, and with main unit type 4 the RE entries
// of the antenna systems whose basic configuration has an antenna numbered 0, 1, 2 across the site;
// the numbers are written only without a relation.
void NumberReEntries(ConfigParams& config,
                     const int (&grid)[MAX_NO_OF_ANTENNA_SECTORS][MAX_NO_OF_ANTENNA_SYSTEMS],
                     const int (&systems)[MAX_NO_OF_ANTENNA_SECTORS], BYTE mainUnitType, bool withRelation);

} // namespace facade
