#include "kolm/protocol/export_guards.h"

#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/protocol/kolm_connection.h"
#include "kolm/protocol/kolm_session.h"

namespace kolm
{

ExportGuards::ExportGuards(int line) : m_line(line)
{
    if (!GuardThread(line))
        m_outcome = raised;
}

bool ExportGuards::Hold(unsigned states)
{
    return ThreadAdmits() && StatesAdmit(states) && global_function == oms_kolm_operation_no;
}

ExportGuards& ExportGuards::State(const char* text)
{
    if (Passed() && !GuardStates(text, m_line))
        m_outcome = raised;
    return *this;
}

ExportGuards& ExportGuards::State(const char* text, unsigned states)
{
    if (Passed() && !GuardContract(StatesAdmit(states), text, m_line))
        m_outcome = raised;
    return *this;
}

ExportGuards& ExportGuards::Idle()
{
    if (Passed() && !GuardNothingRunning(m_line))
        m_outcome = busy;
    return *this;
}

ExportGuards& ExportGuards::Idle(bool idle, const char* text)
{
    if (Passed() && !GuardNotBusy(idle, text, m_line))
        m_outcome = busy;
    return *this;
}

ExportGuards& ExportGuards::Revision(OMS_kolm_struct_rev_type gate, const std::string& text, int kind)
{
    if (!Passed())
        return *this;
    OMS_kolm_struct_rev_type revision = oms_kolm_struct_rev_unknown;
    if (!ReadRevision(revision))
    {
        m_outcome = raised;
        return *this;
    }
    return Raise(revision >= gate, text.c_str(), kind);
}

ExportGuards& ExportGuards::Require(bool holds, const char* text)
{
    return Raise(holds, text, TRACE_REQUIRE_FAILED);
}

ExportGuards& ExportGuards::Check(bool holds, const char* text)
{
    return Raise(holds, text, TRACE_CHECK_FAILED);
}

ExportGuards& ExportGuards::Raise(bool holds, const char* text, int kind)
{
    if (!Passed() || holds)
        return *this;
    if (ErrorHandlerExists())
        velk::ReportError(kind, "tmain", m_line, text);
    m_outcome = raised;
    return *this;
}

bool ReadRevision(OMS_kolm_struct_rev_type& revision)
{
    if (!VELK_REQUIRE_TEXT(global_IDB != nullptr, "global_IDB != NULL"))
        return false;
    revision = global_IDB->GetStructRev();
    return !VELK_FAILED();
}

} // namespace kolm
