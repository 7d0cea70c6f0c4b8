// A session bus of the tests' own: one dbus-daemon for the test program, started at the first call,
// its address put into DBUS_SESSION_BUS_ADDRESS before Qt first reaches for the session bus (Qt keeps
// that connection for the process), and ended when the program ends.
#pragma once

#include <string>

namespace shell_test
{

// The bus's address; empty (and the test's failure said) when no bus could be started.
const std::string& PrivateSessionBus();

} // namespace shell_test
