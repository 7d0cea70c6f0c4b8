// The face of the station library kolm: every export the main program calls, named Kolm_ and a
// family, with the types and records they take and fill. Nothing else of the library is visible
// outside it; its internal headers are those of kolm/dbh/ and kolm/protocol/. This header gathers the
// subject headers below; a caller that needs one subject only includes that one.
//
// All exports run on the caller's user-interface thread. No exception leaves them, save those the
// class library's containers throw on purpose: CArray and CString throw std::invalid_argument for an
// index out of range, which callers may catch (its type information is the C++ runtime's, so it is
// caught in any module).
#pragma once

#include "general/general.h"
#include "rvelk_ip/rvelk_ip.h"

#include "kolm_api.h"
#include "kolm_results.h"
#include "kolm_reply_records.h"
#include "kolm_idb_records.h"

// ==== The exports ====
// Each tests its guards first (the terminal state, no long operation running, the IDB's structure
// revision); a broken calling contract is raised as an error, ordinary failures come back as results.

#include "kolm_exports_link.h"
#include "kolm_exports_idb.h"
#include "kolm_exports_units.h"
#include "kolm_exports_power.h"
#include "kolm_exports_antenna.h"
#include "kolm_exports_climate_alarms.h"
#include "kolm_exports_transmission.h"
#include "kolm_exports_node.h"
#include "kolm_exports_monitors.h"

#include <functional>
#include <ostream>
#include <vector>
