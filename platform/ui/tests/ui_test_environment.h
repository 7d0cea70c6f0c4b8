// The user-interface thread of the test program: a QApplication on the offscreen platform, the Qt
// waiter and the message-box presenter, for the whole run.
#pragma once

#include "platform/core/messages.h"

#include <functional>

namespace velk::ui::test
{

// Runs the thread's messages (and so Qt's events) until the predicate holds; false after `limitMs`.
bool PumpUntil(const std::function<bool()>& done, DWORD limitMs = 10000);

} // namespace velk::ui::test
