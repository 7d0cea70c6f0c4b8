// The session state every export shares: the terminal state, the long operation running, the
// station's capabilities, and the guards an export tests before it does anything.
#pragma once

#include "kolm/kolm.h"
#include "platform/core/win_types.h"

#include <initializer_list>
#include <string>

extern OMS_kolm_velk_state_type global_state;
extern OMS_kolm_operation_type global_function;

void SetCapabilities(const Kolm_CapabilitieType& capability, const bool& value);
void ChangeStateAfterConnect();

namespace kolm
{

// What moves the terminal state; the table in kolm_session.cpp says from where to where.
enum class StateEvent
{
    initSucceeded,
    exitOrInitFailed,
    connectEnded,
    fileOpened,
    readFromStation,
    writeTimedOut,
    disconnected,
};

// The state after `event` in `from`; `from` itself when the event does not apply there.
OMS_kolm_velk_state_type NextState(OMS_kolm_velk_state_type from, StateEvent event);
// Applies an event to global_state; false (and nothing changed) when it does not apply.
bool ApplyStateEvent(StateEvent event);

// A broken calling contract: the condition's text is raised and logged (source "tmain") with the
// stored trace-back. Answers `holds`.
bool GuardContract(bool holds, const char* text, int line);
// The thread guard: the exports run on the thread that called Kolm_Init, where the terminal's window
// messages and the error handler's state are; another thread is a broken calling contract, raised as
// GuardContract does. Passes before Kolm_Init and after Kolm_Exit.
bool GuardThread(int line);
// Whether the thread guard passes, reported nowhere.
bool ThreadAdmits();
// The thread that called Kolm_Init last with success; 0 when none.
void SetInitThread(DWORD thread);
// The text the thread guard raises.
constexpr const char* kThreadGuardText = "GetCurrentThreadId() == kolm_init_thread";
// The busy guard: another long operation runs (the export was called from inside a nested wait).
// That is no broken contract, so it is logged with the trace-back and refused, never raised.
bool GuardNothingRunning(int line);
// The same for an export that also runs inside some long operations of its own: `idle` says whether
// this one may start now, `text` names the operations it admits.
bool GuardNotBusy(bool idle, const char* text, int line);
// The state guard whose text names the states it allows ("global_state == oms_kolm_velk_state_local ||
// ..."): passes when global_state is one of them, else raises the text as GuardContract does.
bool GuardStates(const char* text, int line);
// The states a state guard's text names, one bit each, for a holder that reads a text fixed for the
// run once; StatesAdmit tells whether they hold global_state, reported nowhere.
unsigned StatesNamedBy(const char* text);
bool StatesAdmit(unsigned states);
// The text of a state guard composed from its states in order: each term "global_state ==
// oms_kolm_velk_state_<name>", joined by " || ", each in parentheses when `parenthesized`.
std::string StateGuardText(std::initializer_list<OMS_kolm_velk_state_type> states, bool parenthesized);
// The revision gate: `text` names the gate, as "global_IDB->GetStructRev() >= oms_kolm_struct_rev_13_0".
bool GuardRevision(OMS_kolm_struct_rev_type revision, OMS_kolm_struct_rev_type gate, const char* text,
                   int line);

// Back to the start state (tests).
void ResetSession();

} // namespace kolm
