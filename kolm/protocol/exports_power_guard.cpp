#include "kolm/protocol/exports_power_guard.h"

#include "general/error_handler.h"
#include "general/trace.h"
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

bool PassRevision(const ExportGuard& guard, int line)
{
    if (guard.revision == kNoRevisionGate)
        return true;
    if (!GuardContract(global_IDB != nullptr, "global_IDB != NULL", line))
        return false;
    const OMS_kolm_struct_rev_type revision = global_IDB->GetStructRev();
    if (VELK_FAILED())
        return false;
    const std::string text = RevisionGateText(guard.revision, guard.form);
    return GuardCondition(revision >= guard.revision, text.c_str(), guard.revisionLevel, line);
}

bool PassStates(const ExportGuard& guard, int line)
{
    if (guard.states.empty())
        return true;
    return GuardStates(StatesText(guard).c_str(), line);
}

bool PassIdle(const ExportGuard& guard, int line)
{
    return !guard.idle || GuardNothingRunning(line);
}

} // namespace

std::string RevisionGateText(OMS_kolm_struct_rev_type revision, RevisionForm form)
{
    std::string name = DBH_StructRevEnumToStr(revision) ? DBH_StructRevEnumToStr(revision) : "unknown";
    for (char& c : name)
        if (c == ':')
            c = '_';
    for (const FormRow& row : kForms)
        if (row.form == form)
            return row.prefix + name;
    return name;
}

std::string StatesText(const ExportGuard& guard)
{
    std::string text;
    for (OMS_kolm_velk_state_type state : guard.states)
    {
        if (!text.empty())
            text += " || ";
        text += StateGuardText({state}, guard.parenthesized);
    }
    return text;
}

bool PassGuard(const ExportGuard& guard, int line)
{
    if (guard.order == GuardOrder::stateIdleRevision)
        return PassStates(guard, line) && PassIdle(guard, line) && PassRevision(guard, line);
    return PassRevision(guard, line) && PassStates(guard, line) && PassIdle(guard, line);
}

bool GuardCondition(bool holds, const char* text, int level, int line)
{
    if (level == TRACE_REQUIRE_FAILED)
        return GuardContract(holds, text, line);
    if (holds)
        return true;
    if (ErrorHandlerExists())
        velk::ReportError(level, "tmain", line, text);
    return false;
}

} // namespace kolm
