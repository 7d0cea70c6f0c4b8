// The guard of the power, battery, antenna, climate and alarm exports: a revision gate, the allowed
// terminal states and the idle check, tested in the export's own order; the first one that fails is
// raised (or, for the idle check, logged) with the condition's text, and the export returns its failure
// value without touching the IDB or the station.
#pragma once

#include "kolm/protocol/kolm_protocol_defs.h"

#include <string>
#include <vector>

namespace kolm
{

// How a revision gate names the revision it reads.
enum class RevisionForm
{
    db,        // "db_revision >= oms_kolm_struct_rev_26_0"
    global,    // "global_IDB->GetStructRev() >= oms_kolm_struct_rev_26_0"
    structRev, // "struct_rev >= oms_kolm_struct_rev_26_0"
};

enum class GuardOrder
{
    revisionStateIdle, // the usual order
    stateIdleRevision,
};

// No revision gate.
inline constexpr OMS_kolm_struct_rev_type kNoRevisionGate = oms_kolm_struct_rev_base;

struct ExportGuard
{
    OMS_kolm_struct_rev_type revision = kNoRevisionGate;
    RevisionForm form = RevisionForm::db;
    // The allowed states in the order the text names them; empty admits every state.
    std::vector<OMS_kolm_velk_state_type> states{};
    bool parenthesized = true;
    bool idle = true; // refuses while a long operation runs
    GuardOrder order = GuardOrder::revisionStateIdle;
    int revisionLevel = 0; // the error kind the revision text is raised with: 0 Require, 1 Check
    OMS_kolm_result_type failure = oms_kolm_result_not_ok;
};

// "db_revision >= oms_kolm_struct_rev_26_0" and its other forms.
std::string RevisionGateText(OMS_kolm_struct_rev_type revision, RevisionForm form);
// The state text of a guard: kolm::StateGuardText of its states.
std::string StatesText(const ExportGuard& guard);

// True when every check of the guard passes. The revision is read from global_IDB first; without an
// IDB a guard with a revision gate fails on "global_IDB != NULL".
bool PassGuard(const ExportGuard& guard, int line);

// One further condition of an export (a null pointer, a range), raised at `level` when it fails.
bool GuardCondition(bool holds, const char* text, int level, int line);

} // namespace kolm
