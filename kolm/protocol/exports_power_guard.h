// The guard rows of the power, battery, antenna, climate and alarm exports: per export a revision gate,
// the allowed terminal states and the idle check, in the export's own order, as data. The export guard
// chain runs a row; the export adds its further conditions to the chain and ends through its macros.
#pragma once

#include "kolm/protocol/export_guards.h"
#include "kolm/kolm.h"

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
    int revisionKind = TRACE_REQUIRE_FAILED; // the error kind the revision text is raised with
};

// "db_revision >= oms_kolm_struct_rev_26_0" and its other forms.
std::string RevisionGateText(OMS_kolm_struct_rev_type revision, RevisionForm form);
// The state text of a row: kolm::StateGuardText of its states.
std::string StatesText(const ExportGuard& row);

// The row's checks added to the chain in the row's order. A revision gate without an IDB fails on
// "global_IDB != NULL".
ExportGuards& AddRow(ExportGuards& guards, const ExportGuard& row);
// A chain of the row's checks alone, raised from `line`.
ExportGuards RowGuards(const ExportGuard& row, int line);

} // namespace kolm
