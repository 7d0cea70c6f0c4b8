// What the configuration record and the configuration report both read the same way: an MCTR's mode
// by its capability word, the sector of a running antenna-system index, and the antenna system an
// MCTR's TX way ends at.
#pragma once

#include "idb_obj.h"

namespace current_config
{

// 2 when the MCTR can carry two technologies, 1 for one mixed mode, else 0.
int ModeOf(DWORD capability);

// The sector that holds the antenna system of a running index, counted over the non-zero codes of the
// sectors; -1 for none.
int SectorOfAntennaSystem(const int (&grid)[MAX_NO_OF_ANTENNA_SECTORS][MAX_NO_OF_ANTENNA_SYSTEMS],
                          int system);

// The antenna system of the first antenna on MCTR k's TX way (-1 for none); false when a call raised.
// An MCTR the IDB does not hold, or one without a TX way, carries no antenna.
bool MctrAntennaSystem(CIDB_Obj& idb, CApp& app, int k, int& antennaSystem);

} // namespace current_config
