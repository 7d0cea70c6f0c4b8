// The Create-IDB main dialog's "Current IDB": the configuration record rebuilt from the IDB in memory
// (cabinets, sector codes, RBB ids, MCTRs and, on a station of RUS units, every radio equipment), so that
// a new IDB can start from the station's present setup. The newer records are asked only from the
// structure revision that holds them, as one table says.
#pragma once

#include "general/config_params.h"
#include "platform/core/win_types.h"

class CApp;
class CIDB_Obj;
class CObjectManager;

// What the read-back asks only from a structure revision on.
enum class CurrentIDB_Gate
{
    QorvEquipment,   // the Qorv equipment (below it, whether IP is enabled)
    ConfigurationId, // the configuration id (DBB and RBB names) and the connected units
    MctrModes,       // MCTR capability words, antenna-system devices, the second RE port
    MctrReRelation,  // the TRX spread over an RE's MCTRs, the cross cables
    MfRing,          // ring, terminating RE, antenna-system voltage
    SectorReRelation // the RE instances restored, the half-band RBB flags
};

struct CurrentIDB_GateRow
{
    CurrentIDB_Gate gate;
    int fromRevision;
};

inline constexpr CurrentIDB_GateRow kCurrentIDB_Gates[] = {
    {CurrentIDB_Gate::QorvEquipment, 168}, {CurrentIDB_Gate::ConfigurationId, 173},
    {CurrentIDB_Gate::MctrModes, 176},     {CurrentIDB_Gate::MctrReRelation, 177},
    {CurrentIDB_Gate::MfRing, 181},        {CurrentIDB_Gate::SectorReRelation, 200},
};

// Whether an IDB of structure revision `revision` holds what the gate stands for.
bool IsGateOpen(CurrentIDB_Gate gate, int revision);

// The station's SCC text as the record holds it: a text led by "+" becomes its other characters
// joined by "+" ("+112" is "1+1+2"), whatever its length; any other text stays.
CString ExpandSccString(const CString& scc);

// Rebuilds `config` (cleared first) from the IDB in memory for the method (0 standard, 1 expert).
// False when a query raised: the record keeps what was read before it and the error stays raised.
bool ReadCurrentIDB(ConfigParams& config, int method, CIDB_Obj& idb, CObjectManager& manager, CApp& app);

// The cross cables of the antenna systems of a station whose main RU type is `mainRuType`: 10 when the
// record has no cabinet or no antenna sector, else 0.
int UpdateCrossCable(ConfigParams& config, BYTE mainRuType, CApp& app);
