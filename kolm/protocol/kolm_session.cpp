#include "kolm/protocol/kolm_session.h"

#include "general/error_handler.h"
#include "general/trace.h"
#include "platform/core/messages.h"

#include <atomic>
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>

OMS_kolm_velk_state_type global_state = oms_kolm_velk_state_undefined;
OMS_kolm_operation_type global_function = oms_kolm_operation_no;

namespace kolm
{
namespace
{

struct TransitionRow
{
    StateEvent event;
    OMS_kolm_velk_state_type from; // undefined in a row of `anyFrom` means every state
    bool anyFrom;
    OMS_kolm_velk_state_type to;
};

constexpr auto U = oms_kolm_velk_state_undefined;
constexpr auto I = oms_kolm_velk_state_init;
constexpr auto L = oms_kolm_velk_state_local;
constexpr auto CN = oms_kolm_velk_state_connected_no_IDB;
constexpr auto CL = oms_kolm_velk_state_connected_local_IDB;
constexpr auto C = oms_kolm_velk_state_connected;

constexpr TransitionRow kTransitions[] = {
    {StateEvent::initSucceeded, U, false, I},    {StateEvent::exitOrInitFailed, U, true, U},
    {StateEvent::connectEnded, I, false, CN},    {StateEvent::connectEnded, L, false, CL},
    {StateEvent::fileOpened, I, false, L},       {StateEvent::fileOpened, CN, false, CL},
    {StateEvent::readFromStation, CN, false, C}, {StateEvent::readFromStation, CL, false, C},
    {StateEvent::readFromStation, C, false, C},  {StateEvent::writeTimedOut, C, false, CL},
    {StateEvent::disconnected, CN, false, I},    {StateEvent::disconnected, CL, false, L},
    {StateEvent::disconnected, C, false, L},
};

const TransitionRow* FindTransition(OMS_kolm_velk_state_type from, StateEvent event)
{
    for (const TransitionRow& row : kTransitions)
        if (row.event == event && (row.anyFrom || row.from == from))
            return &row;
    return nullptr;
}

} // namespace

OMS_kolm_velk_state_type NextState(OMS_kolm_velk_state_type from, StateEvent event)
{
    const TransitionRow* row = FindTransition(from, event);
    return row ? row->to : from;
}

bool ApplyStateEvent(StateEvent event)
{
    const TransitionRow* row = FindTransition(global_state, event);
    if (row == nullptr)
        return false;
    global_state = row->to;
    return true;
}

bool GuardContract(bool holds, const char* text, int line)
{
    if (holds)
        return true;
    if (ErrorHandlerExists())
        velk::ReportError(TRACE_REQUIRE_FAILED, "tmain", line, text);
    return false;
}

namespace
{
std::atomic<DWORD> g_initThread{0};
} // namespace

void SetInitThread(DWORD thread)
{
    g_initThread.store(thread, std::memory_order_relaxed);
}

bool ThreadAdmits()
{
    const DWORD init = g_initThread.load(std::memory_order_relaxed);
    return init == 0 || init == GetCurrentThreadId();
}

bool GuardThread(int line)
{
    return GuardContract(ThreadAdmits(), kThreadGuardText, line);
}

bool GuardNothingRunning(int line)
{
    return GuardNotBusy(global_function == oms_kolm_operation_no, "global_function == oms_kolm_operation_no",
                        line);
}

bool GuardNotBusy(bool idle, const char* text, int line)
{
    if (idle)
        return true;
    if (ErrorHandlerExists())
    {
        LogError(TRACE_REQUIRE_FAILED, "tmain", line, text);
        LogStoredMessages();
    }
    return false;
}

namespace
{

constexpr char kStatePrefix[] = "oms_kolm_velk_state_";

struct StateName
{
    OMS_kolm_velk_state_type state;
    const char* name;
};
constexpr StateName kStateNames[] = {
    {oms_kolm_velk_state_init, "init"},
    {oms_kolm_velk_state_local, "local"},
    {oms_kolm_velk_state_connected_no_IDB, "connected_no_IDB"},
    {oms_kolm_velk_state_connected_local_IDB, "connected_local_IDB"},
    {oms_kolm_velk_state_connected, "connected"},
};

const char* StateName(OMS_kolm_velk_state_type state)
{
    for (const auto& row : kStateNames)
        if (row.state == state)
            return row.name;
    return "undefined";
}

// Whether the guard text names the state as a whole word after the prefix. Every export asks this,
// so the text is searched where it lies.
bool TextNamesState(std::string_view text, OMS_kolm_velk_state_type state)
{
    const std::string_view prefix = kStatePrefix;
    const std::string_view name = StateName(state);
    for (std::size_t at = text.find(prefix); at != std::string_view::npos; at = text.find(prefix, at + 1))
    {
        if (text.compare(at + prefix.size(), name.size(), name) != 0)
            continue;
        const std::size_t end = at + prefix.size() + name.size();
        const bool wordEnds =
            end == text.size() || !(std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_');
        if (wordEnds)
            return true;
    }
    return false;
}

// The states a guard text names, one bit each by state value; a value past the table is named as
// "undefined", as TextNamesState names it.
constexpr int kUnnamedStateBit = 6;

int StateBit(OMS_kolm_velk_state_type state)
{
    for (const auto& row : kStateNames)
        if (row.state == state)
            return int(state);
    return state == oms_kolm_velk_state_undefined ? int(state) : kUnnamedStateBit;
}

} // namespace

unsigned StatesNamedBy(const char* text)
{
    unsigned states = 0;
    if (TextNamesState(text, oms_kolm_velk_state_undefined))
        states |= 1u << int(oms_kolm_velk_state_undefined);
    for (const auto& row : kStateNames)
        if (TextNamesState(text, row.state))
            states |= 1u << int(row.state);
    if (states & (1u << int(oms_kolm_velk_state_undefined)))
        states |= 1u << kUnnamedStateBit;
    return states;
}

namespace
{

// The exports ask with a few dozen fixed texts, thousands of times a list, so the states each names are
// kept per thread. A text is known by its address and confirmed by its characters: a buffer that holds
// another text at the same address is read anew. The entries hold their copies in place, so the table
// needs no destruction and serves an export called while the thread's other objects go.
struct KnownGuardText
{
    static constexpr std::size_t kLength = 319;
    const char* at;
    unsigned states;
    char text[kLength + 1];
};

unsigned KnownStatesNamedBy(const char* text)
{
    constexpr std::size_t kKept = 32;
    thread_local KnownGuardText known[kKept];
    thread_local std::size_t next = 0;
    KnownGuardText* slot = nullptr;
    for (KnownGuardText& guard : known)
        if (guard.at == text)
        {
            if (std::strcmp(guard.text, text) == 0)
                return guard.states;
            slot = &guard;
            break;
        }
    const unsigned states = StatesNamedBy(text);
    // A text longer than an entry holds is read each time.
    if (std::strlen(text) > KnownGuardText::kLength)
        return states;
    if (slot == nullptr)
    {
        slot = &known[next];
        next = (next + 1) % kKept;
    }
    slot->at = text;
    slot->states = states;
    std::strcpy(slot->text, text);
    return states;
}

} // namespace

bool StatesAdmit(unsigned states)
{
    return (states >> StateBit(global_state)) & 1u;
}

bool GuardStates(const char* text, int line)
{
    return GuardContract(StatesAdmit(KnownStatesNamedBy(text)), text, line);
}

std::string StateGuardText(std::initializer_list<OMS_kolm_velk_state_type> states, bool parenthesized)
{
    std::string text;
    for (OMS_kolm_velk_state_type state : states)
    {
        if (!text.empty())
            text += " || ";
        const std::string term = std::string("global_state == ") + kStatePrefix + StateName(state);
        text += parenthesized ? "(" + term + ")" : term;
    }
    return text;
}

bool GuardRevision(OMS_kolm_struct_rev_type revision, OMS_kolm_struct_rev_type gate, const char* text,
                   int line)
{
    return GuardContract(revision >= gate, text, line);
}

void ResetSession()
{
    global_state = oms_kolm_velk_state_undefined;
    global_function = oms_kolm_operation_no;
    g_Kolm_HasCapabilities.RemoveAll();
    SetInitThread(0);
}

} // namespace kolm

OMS_kolm_velk_state_type Kolm_GetVelk_State()
{
    return global_state;
}

bool Kolm_GetKolm_Capabilities(Kolm_CapabilitieType capability)
{
    bool value = false;
    return g_Kolm_HasCapabilities.Lookup(capability, value) && value;
}

void Kolm_ClearGlobalFunction()
{
    global_function = oms_kolm_operation_no;
}

void SetCapabilities(const Kolm_CapabilitieType& capability, const bool& value)
{
    g_Kolm_HasCapabilities[capability] = value;
}

void ChangeStateAfterConnect()
{
    VELK_TRACE_FUNCTION("ChangeStateAfterConnect()");
    if (!kolm::GuardContract(global_function == oms_kolm_operation_connect,
                             "global_function == oms_kolm_operation_connect", __LINE__) ||
        !kolm::GuardContract(global_state == oms_kolm_velk_state_init ||
                                 global_state == oms_kolm_velk_state_local,
                             "(global_state == oms_kolm_velk_state_init) || (global_state == "
                             "oms_kolm_velk_state_local)",
                             __LINE__))
        VELK_ERROR_RETURN();
    kolm::ApplyStateEvent(kolm::StateEvent::connectEnded);
    VELK_RETURN();
}
