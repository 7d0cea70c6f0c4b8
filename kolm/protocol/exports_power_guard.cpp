/*
 * Turns an export's guard row into checks on a guard chain. RowGuards starts a chain at the
 * caller's line and hands it to AddRow, which adds the revision gate and the state and idle checks
 * in the row's order. The texts of the gate and of the states are built from the row itself, so a
 * check and its wording come from the same data. Nothing is kept between calls.
 */
#include "kolm/protocol/exports_power_guard.h"

#include "kolm/dbh/dbh_misc.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/protocol/kolm_connection.h"
#include "kolm/protocol/kolm_session.h"

namespace kolm
{
namespace
{

struct FormRow
{
    RevisionForm form;
    const char* prefix;
};
constexpr FormRow kForms[] = {
    {RevisionForm::db, "db_revision >= oms_kolm_struct_rev_"},
    {RevisionForm::global, "global_IDB->GetStructRev() >= oms_kolm_struct_rev_"},
    {RevisionForm::structRev, "struct_rev >= oms_kolm_struct_rev_"},
};

void AddRevision(ExportGuards& guards, const ExportGuard& row)
{
    if (row.revision == kNoRevisionGate)
        return;
    // The missing IDB is raised from the export's line, as its other guards are.
    guards.Require(global_IDB != nullptr, "global_IDB != NULL")
        .Revision(row.revision, RevisionGateText(row.revision, row.form), row.revisionKind);
}

void AddStatesAndIdle(ExportGuards& guards, const ExportGuard& row)
{
    guards.StateUnless(row.states.empty(), StatesText(row).c_str());
    if (row.idle)
        guards.Idle();
}

} // namespace

std::string RevisionGateText(OMS_kolm_struct_rev_type revision, RevisionForm form)
{
    // The revision's name has a colon where the enumerator has an underscore: 26:0 becomes 26_0,
    // and the db form then gives db_revision >= oms_kolm_struct_rev_26_0.
    std::string name = DBH_StructRevEnumToStr(revision) ? DBH_StructRevEnumToStr(revision) : "unknown";
    for (char& c : name)
        if (c == ':')
            c = '_';
    for (const FormRow& row : kForms)
        if (row.form == form)
            return row.prefix + name;
    return name;
}

std::string StatesText(const ExportGuard& row)
{
    std::string text;
    for (OMS_kolm_velk_state_type state : row.states)
    {
        if (!text.empty())
            text += " || ";
        text += StateGuardText({state}, row.parenthesized);
    }
    return text;
}

ExportGuards& AddRow(ExportGuards& guards, const ExportGuard& row)
{
    // When several conditions are unmet, this order decides which one is come upon first.
    if (row.order == GuardOrder::stateIdleRevision)
    {
        AddStatesAndIdle(guards, row);
        AddRevision(guards, row);
    }
    else
    {
        AddRevision(guards, row);
        AddStatesAndIdle(guards, row);
    }
    return guards;
}

ExportGuards RowGuards(const ExportGuard& row, int line)
{
    ExportGuards guards(line);
    AddRow(guards, row);
    return guards;
}

} // namespace kolm
