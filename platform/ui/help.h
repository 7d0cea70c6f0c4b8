// Help as the program opens it. The application's help file is a folder of HTML pages, one per
// topic: topic `context` is "<help file>/<context>.html", the default topic "index.html". A topic
// that is there opens in the desktop's browser (the opener of launcher.h, no shell); one that is not
// leaves one line in the general log.
#pragma once

#include "platform/ui/ui_defs.h"

#include <string>

#define HH_DISPLAY_TOPIC 0x0000u
#define HH_HELP_FINDER 0x0000u
#define HH_DISPLAY_TOC 0x0001u
#define HH_DISPLAY_INDEX 0x0002u
#define HH_DISPLAY_SEARCH 0x0003u
#define HH_HELP_CONTEXT 0x000Fu
#define HELP_CONTEXT 0x0001u
#define HELP_QUIT 0x0002u
#define HELP_INDEX 0x0003u
#define HELP_CONTENTS 0x0003u
#define HELP_FINDER 0x000Bu

// The Win32 forms (HtmlHelp answers `caller` when the topic opened, null when not): the topic of `file`
// (null: the application's help file) for a command and its data (HH_HELP_CONTEXT / HELP_CONTEXT: a context
// id; HH_DISPLAY_TOPIC: a page name, or 0 for the default topic; the finder, index and search: the default
// topic).
HWND HtmlHelp(HWND caller, LPCSTR file, UINT command, DWORD_PTR data);
BOOL WinHelp(HWND caller, LPCSTR file, UINT command, DWORD_PTR data);

namespace velk::ui
{

// By default the folder beside the program named like it with ".chm" ("velk.chm").
void SetApplicationHelpFile(const std::string& path);
std::string GetApplicationHelpFile();
// The page of the application's help that its contents, index and search open.
std::string ApplicationHelpContents();
// A help path as the user is told it: relative to the program's folder, "velk.chm/index.html beside
// the program", when it lies in that folder; as it is otherwise.
std::string HelpPlace(const std::string& path);
// The application's help at a context id (the class library's WinHelp of the application).
bool ShowApplicationHelp(DWORD context, UINT command = HH_HELP_CONTEXT);

} // namespace velk::ui
