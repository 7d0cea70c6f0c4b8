// What the two monitor dialogs do alike with the log file and the descriptions: the ".log" rule, the
// append question for a file that is there, the save-file dialog of Browse, the log box's controls,
// and the description text as the station gives it, cleaned for the box.
#pragma once

#include "general/general.h"

namespace velk::ui
{
class CDialog;
}

namespace monitor_dialog
{

// When the station cannot give the texts in which its reports are shown.
inline constexpr char kReportsNotAsText[] = "The monitor reports will not be shown in text format!";

// The name with ".log" appended unless it ends in exactly ".log" (".LOG" gets one too).
CString WithLogSuffix(const CString& name);
// True when the log may go to `name`: no file is there, or the user agreed to append to it
// (`IDS_MONITOR_LOG_FILE_EXISTS`).
bool MayAppendTo(const CString& name);
// Browse: the save-file dialog "Log to file"; false when cancelled, else the chosen path with the
// ".log" rule applied.
bool ChooseLogFile(CString& name);
// The log box as `on` says: "Log to File:" marked or not, and the name and Browse enabled with it.
void ShowLogChoice(velk::ui::CDialog& dialog, bool on, UINT checkId, UINT nameId, UINT browseId);
// Whether a log file of that name can be made where none is: one is created exclusively and removed
// again, so a file that another program makes meanwhile is never touched. False with the system's
// reason when it cannot be made; when something has the name by then, nothing is made and the answer
// is whether that is a log the monitors may append to (a regular file, no link of another user's, no
// link whose file is missing).
bool ProbeNewFile(const CString& name, CString& reason);
// A station description for the box: every "\r" a blank, then every double blank one, one pass each.
CString CleanDescription(const CString& text);

} // namespace monitor_dialog
