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

// The exit of a failed operation (general/trace.h's VELK_FAILURE_RETURN).
#define DBH_FAILURE_RETURN(...) VELK_FAILURE_RETURN(__VA_ARGS__)
