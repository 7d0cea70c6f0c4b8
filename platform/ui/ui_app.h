// The user-interface thread: the thread of the QApplication, whose message-core waiter runs Qt's
// dispatcher and on which every window and box of the process is shown. A box or dialog raised on
// another thread is handed over to it, and the raising thread waits for the answer (meanwhile it still
// runs what other threads send to it, so two threads sending to each other do not lock up).
#pragma once

#include <functional>
#include <optional>

namespace velk::ui
{

// Called on the QApplication's thread once the application exists: installs the Qt waiter for this
// thread, and the message-box presenter and string resolver (the main program's string table) of
// the error handler and DisplayUserInfo. RemoveUi undoes all three; call it before the application goes.
// It also puts the style's proxy in place that reads the bars' extension icons at their first use.
void InstallUi();
void RemoveUi();
// The presenter and resolver alone again (tests that reset error reporting drop them).
void InstallMessageBoxPresenter();

bool HasGuiThread();
bool IsGuiThread();
// Runs `work` on the user-interface thread and waits for it; false (work not run) without one. The
// hand-over finishes once that thread takes Qt's events (in a pump, a wait or a Qt loop): a thread
// that blocks it otherwise (a plain read, a join) holds the raising thread as well.
bool RunOnGuiThread(const std::function<void()>& work);

// Nobody can answer: no display (the offscreen or minimal platform) unless set otherwise. Boxes and
// modal dialogs then take their script or their default answer at once and are logged.
bool IsUnattended();
void SetUnattended(std::optional<bool> unattended);

// A line of the general log about a box or dialog nobody answered.
void LogUnanswered(const char* text);

} // namespace velk::ui
