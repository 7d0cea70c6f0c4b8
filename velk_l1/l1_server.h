// The layer-1 server's window: found by its title from other processes, it answers the availability
// question and passes a line failure on to the terminal it serves.
#pragma once

#include "platform/core/messages.h"

namespace velk_l1
{

// The question and the "busy" answer; "free" is the question posted back.
constexpr UINT WM_L1_QUERY = 32763;
constexpr UINT WM_L1_ACTIVE = 32762;

constexpr char kWindowClass[] = "TL1-Server";
constexpr char kWindowTitle[] = "L1-Server";
constexpr char kConnectionFailureMessage[] = "wm_connection_failure_event";

// What the server is told from outside its window (by the program's command reader).
enum class Command
{
    busy,        // the client entry is active: a terminal is being served
    free,        // the client entry is not active
    lineFailure, // the line failed: tell the client
    quit,
};
// The command of one input line ("busy", "free", "line-failure", "quit"); false for any other text.
bool ParseCommand(const char* line, Command& command);

// Makes the window; null when it cannot be made. `busy` starts with the client entry active.
HWND CreateServerWindow(HINSTANCE instance, bool busy);
void DestroyServerWindow();
// Posts a command to the server window; safe from any thread.
bool PostCommand(Command command);

// The window the server serves (the last one that asked); null before the first question.
HWND ClientWindow();
bool ClientActive();

} // namespace velk_l1
