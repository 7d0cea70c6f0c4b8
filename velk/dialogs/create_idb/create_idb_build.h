// What the configuration lists share of building and opening a new IDB.
#pragma once

#include "general/general.h"
#include "platform/core/cstring.h"
#include "platform/core/win_types.h"

class CProgressDialog;

// The build fills the first half of the bar, the opening the second; the progress dialog's cancel flag.
int ReportBuildProgress(CProgressDialog& progress, bool buildPhase, int percent, const CString& text);
// The message of a failed build or opening.
UINT BuildFailureText(ServiceResult result);
