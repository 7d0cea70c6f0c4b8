// What starting and stopping the newer family's battery test on demand share: the station call under
// a modeless progress dialog with the caller's progress hook, the texts of its result, and the refresh
// of the managers and views afterwards.
#pragma once

#include "velk/operation/progress_dialog.h"

#include "general/conv_tables.h"

#include <functional>

namespace battery_test
{

using ProgressHook = int (*)(int percent, const CString& text);

// `call` under a progress dialog (sliding, 30 ms tick, Cancel shown) that shows after `showDelayMs`;
// `hook` is the objects' progress hook only while the call runs. The dialog is closed after it.
ServiceResult CallUnderProgress(CProgressDialog*& progress, int showDelayMs, const CString& title,
                                const CString& message, ProgressHook hook,
                                const std::function<ServiceResult()>& call);

// The texts of a result: `succeeded` for 0, "Operation is canceled." for 2, `failed` alone for 25, and
// `failed`, "\r\n" and the result's own text for any other, so that no failure passes unsaid.
CString OnDemandResultText(ServiceResult result, const char* succeeded, const char* failed);

// The object and operation managers and the views anew, the status bar's command state cleared.
void RefreshAfterOnDemand();

} // namespace battery_test
