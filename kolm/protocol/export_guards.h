// The guards of every station export, tested in the export's own order: the calling thread, the allowed
// terminal states, the idle check, the structure-revision gate and the export's further conditions. Each
// check runs only while every earlier one passed, so the first that fails decides the text. A busy session
// (another long operation running) is logged and refused without ending the program; every other failed check
// is a broken calling contract and is raised with its text.
#pragma once

#include "general/error_handler.h"
#include "general/trace.h"
#include "kolm/kolm.h"

#include <string>

namespace kolm
{

class ExportGuards
{
public:
    // The thread guard comes first: an export called off the thread that called Kolm_Init is a broken
    // contract whatever its other guards say.
    explicit ExportGuards(int line);

    // The states the text names ("(global_state == oms_kolm_velk_state_local) || ...").
    ExportGuards& State(const char* text);
    ExportGuards& State(const std::string& text) { return State(text.c_str()); }
    // The same with the states the text names (StatesNamedBy), read by the caller once.
    ExportGuards& State(const char* text, unsigned states);
    // Skipped when `skip`.
    ExportGuards& StateUnless(bool skip, const char* text) { return skip ? *this : State(text); }
    // "global_function == oms_kolm_operation_no".
    ExportGuards& Idle();
    // An export that also runs inside some long operations: `idle` says whether it may start now,
    // `text` names what it admits ("(global_function == oms_kolm_operation_no) || ...").
    ExportGuards& Idle(bool idle, const char* text);
    // The revision of global_IDB at least `gate`; `text` is the gate's condition as it is raised
    // ("global_IDB->GetStructRev() >= oms_kolm_struct_rev_13_0"). Without an IDB it fails on
    // "global_IDB != NULL". `kind` is the error kind the text is raised with.
    ExportGuards& Revision(OMS_kolm_struct_rev_type gate, const std::string& text,
                           int kind = TRACE_REQUIRE_FAILED);
    // The same with the text as a prefix and the revision's name ("db_revision >= oms_kolm_struct_rev_",
    // "13_0"); KOLM_REV(13_0) gives the gate and its name.
    ExportGuards& Revision(const char* prefix, OMS_kolm_struct_rev_type gate, const char* name)
    {
        return Revision(gate, std::string(prefix) + name);
    }
    // A further condition (a null pointer, a range), raised as a failed requirement or a failed check.
    ExportGuards& Require(bool holds, const char* text);
    ExportGuards& Check(bool holds, const char* text);

    // Whether the guards of ExportGuards(line).State(text).Idle() pass, tested without a report, with
    // the states the text names (StatesNamedBy).
    static bool Hold(unsigned states);

    bool Passed() const { return m_outcome == passed; }
    bool Busy() const { return m_outcome == busy; }

private:
    ExportGuards& Raise(bool holds, const char* text, int kind);

    enum Outcome
    {
        passed,
        raised,
        busy,
    };
    int m_line;
    Outcome m_outcome = passed;
};

// global_IDB's revision; false when there is no IDB or it refused the question (both raised).
bool ReadRevision(OMS_kolm_struct_rev_type& revision);

} // namespace kolm

// A gate's revision and its name, for ExportGuards::Revision.
#define KOLM_REV(r) oms_kolm_struct_rev_##r, #r

// Ends the export with the failure value when a guard failed: through the error exit after a raised
// guard, by a plain return for a busy session. The guards are copied: they are often a temporary.
#define KOLM_UNLESS_GUARDS(guards, ...)                                                                      \
    do                                                                                                       \
    {                                                                                                        \
        const ::kolm::ExportGuards kolm_guards_ = (guards);                                                  \
        if (kolm_guards_.Busy())                                                                             \
            VELK_RETURN(__VA_ARGS__);                                                                        \
        if (!kolm_guards_.Passed())                                                                          \
            VELK_ERROR_RETURN(__VA_ARGS__);                                                                  \
    } while (0)

// Ends the export with the failure value (or nothing) when the last callee raised.
#define KOLM_UNLESS_SOUND(...)                                                                               \
    do                                                                                                       \
    {                                                                                                        \
        if (VELK_FAILED())                                                                                   \
            VELK_ERROR_RETURN(__VA_ARGS__);                                                                  \
    } while (0)

// The callee's result as the export's, 12 when it raised.
#define KOLM_RETURN_RESULT(call)                                                                             \
    do                                                                                                       \
    {                                                                                                        \
        const OMS_kolm_result_type kolm_result_ = (call);                                                    \
        KOLM_UNLESS_SOUND(oms_kolm_result_not_ok);                                                           \
        VELK_RETURN(kolm_result_);                                                                           \
    } while (0)
