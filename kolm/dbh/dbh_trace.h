// Condition macros of the IDB file layer where the written condition differs from the text the
// error file must show, and the IDB file error (its message with the file's line number, then the
// internal error of IDB files). Internal to kolm/dbh.
#pragma once

#include "general/trace.h"

#define DBH_CHECK_TEXT(cond, text)                                                                           \
    (static_cast<bool>(cond) || ::velk::ReportError(1, VELK_SOURCE_FILE, __LINE__, text))
#define DBH_ENSURE_TEXT(cond, text)                                                                          \
    (static_cast<bool>(cond) || ::velk::ReportError(2, VELK_SOURCE_FILE, __LINE__, text))

// Bad text in a text IDB: the three trace entries of HandleIDB_FileError, then internal error 1. The
// error status is 2, so the program goes on; the caller answers its failure result.
#define DBH_FILE_ERROR(file, message)                                                                        \
    do                                                                                                       \
    {                                                                                                        \
        HandleIDB_FileError((file), (message));                                                              \
        VELK_INTERNAL_ERROR(INTERNAL_ERROR_IDB_FILE);                                                        \
    } while (0)

// The exit of a failed operation. While an error status is pending the error section records it;
// once the frame of the operation that reported the fault has cleared it (as every frame at the
// outermost level does), the failure travels on as the plain failure result, so that a recoverable
// fault never turns into a "Fall through error" on its way up.
#define DBH_FAILURE_RETURN(...)                                                                              \
    do                                                                                                       \
    {                                                                                                        \
        if (VELK_FAILED())                                                                                   \
            VELK_ERROR_RETURN(__VA_ARGS__);                                                                  \
        VELK_RETURN(__VA_ARGS__);                                                                            \
    } while (0)
