// The automation server: the registration records of the automation classes and the program path in
// the user's settings, the bus's service file, and the class objects. These are one well-known name
// on the user's session bus, owned by the terminal the user started, with the automation record and
// one object per automation class and per request block under it. A request runs on the user-interface
// thread, one at a time, and only for a caller of the terminal's own user: a client answers the
// terminal's station-changing questions with Yes.
#pragma once

#include "platform/core/cstring.h"

#include <filesystem>
#include <string>
#include <sys/types.h>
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

// The name on the session bus, the automation record's path (the classes' and blocks' objects stand
// below it, named after them) and the interfaces' common prefix (".Application" for the record).
inline constexpr const char* kAutomationService = "se.halvex.VelkAutomation";
inline constexpr const char* kAutomationPath = "/VelkAutomation";
inline constexpr const char* kAutomationInterface = "se.halvex.VelkAutomation";

// The AppID record: the AppID's name, and the program's file name bound to it.
bool ApplyAppIdScript();
void RemoveAppIdScript();
// The record of every automation class and of the type library, and the bus's service file that
// starts the program for a client; removed again.
bool RegisterAutomationServer();
void UnregisterAutomationServer();
// $XDG_DATA_HOME/dbus-1/services/<name>.service
std::filesystem::path AutomationServiceFile();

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

// Takes the name on the session bus and serves it. Without a session bus, or while another terminal
// of the user owns the name, this one serves none and says so once in its log; that is no failure.
int RegisterAutomationClassObjects();
void RevokeAutomationClassObjects();
// This terminal owns the name.
bool AutomationServed();
// The user whose clients are served; the terminal's own unless a test poses as another.
void SetAutomationUser(uid_t user);

} // namespace velk::shell
