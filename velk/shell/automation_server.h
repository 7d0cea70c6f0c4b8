// The automation server as far as the terminal's start, the Wizards command and the exit need it:
// the registration records of the automation classes and the program path in the user's settings,
// and the class objects: one endpoint per user (a Unix socket in the runtime folder, mode 0600) on
// which the terminal the user started takes automation clients of the same user only. What the
// clients send over it is the automation interface's own and is not served here.
#pragma once

#include "platform/core/cstring.h"

#include <string>
#include <vector>

namespace velk::shell
{

// The automation classes and the keys their records live under (below the user's "SOFTWARE\Classes").
const std::vector<std::string>& AutomationClasses();
inline constexpr const char* kClassesKey = "SOFTWARE\\Classes";
inline constexpr const char* kAppIdKey = "SOFTWARE\\Classes\\AppID\\Velk.Application";
inline constexpr const char* kProgramAppIdKey = "SOFTWARE\\Classes\\AppID\\velk";
inline constexpr const char* kTypeLibKey = "SOFTWARE\\Classes\\TypeLib\\Velk\\1.0\\0\\win32";
std::string ServerKeyOf(const std::string& automationClass); // ...\Velk.<class>\LocalServer32

// The AppID record: the AppID's name, and the program's file name bound to it.
bool ApplyAppIdScript();
void RemoveAppIdScript();
// The record of every automation class and of the type library; removed again.
bool RegisterAutomationServer();
void UnregisterAutomationServer();

class CMFCAppModule
{
public:
    // Makes the LocalServer32 key of every class and the type library's win32 key, for the later
    // rewrite of the program path; false when one cannot be made.
    static bool OpenServerKeys();
    // The quoted program path as every class's server, the plain path as the type library's; false
    // (and the others still written) when a record could not be written.
    static bool WriteServerPaths(const CString& programPath);
};

// The per-user endpoint: $XDG_RUNTIME_DIR/velk-automation. A stale endpoint of an ended terminal is
// taken over; while another terminal of the user holds it, or without a runtime folder (logged), this
// one registers none and answers 0. Negative when the endpoint cannot be made.
int RegisterAutomationClassObjects();
void RevokeAutomationClassObjects();
// The endpoint's path while registered, empty otherwise; the clients admitted so far (tests).
std::string AutomationEndpointPath();
int AdmittedAutomationClients();

} // namespace velk::shell
