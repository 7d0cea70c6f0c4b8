/*
 * Halves two phase percentages into one bar and picks the message for a failed result.
 */
#include "velk/dialogs/create_idb/create_idb_build.h"

#include "velk/operation/progress_dialog.h"
#include "velk/resources/command_ids.h"

int ReportBuildProgress(CProgressDialog& progress, bool buildPhase, int percent, const CString& text)
{
    // Build at 80 shows 40, opening at 80 shows 90, so the bar never steps back between phases.
    const int value = static_cast<BYTE>(percent) / 2 + (buildPhase ? 0 : 50);
    return progress.SetValue(static_cast<BYTE>(value), text);
}

UINT BuildFailureText(ServiceResult result)
{
    using namespace velk::resources;
    return result == srInsufficientFilePermission ? IDS_SAVE_IDB_NO_PERMISSION
           : result == srIllegalFilename          ? IDS_SAVE_IDB_ILLEGAL_NAME
                                                  : IDS_COULD_NOT_SAVE_IDB;
}
