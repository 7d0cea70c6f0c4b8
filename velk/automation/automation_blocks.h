// The parameter blocks that the automation objects fill and the automation-only operations read:
// what a client asked for, and what the operation hands back. Plain records, no behaviour, so that
// the dispatcher, the operations and the automation objects share them without depending on one
// another.
#pragma once

#include "platform/core/containers.h"
#include "platform/core/cstring.h"

namespace automation
{

// The longest path or file name a block holds.
inline constexpr int kMaxPathLength = 260;

// The information operation: the object's named texts.
struct InfoParameters
{
    CMapStringToString info;
};

// The zip operation: the archive to make and the files to put into it, in order.
struct ZipParameters
{
    CString archivePath;
    CStringArray files;
};

// The unzip operation, one call per request.
struct UnzipParameters
{
    enum Code
    {
        kOpen = 0,
        kNextEntry = 1,
        kClose = 2,
    };
    int operation = kOpen;
    CString archivePath;      // open
    CString password;         // open; empty: the archive is not encrypted
    unsigned int entries = 0; // out, open
    CString content;          // out, next entry: its bytes whole, NULs kept
    CString errorText;        // out
};

// The Quil wizard session, one call per request.
struct QuilWizardParameters
{
    enum Code
    {
        kStart = 0,
        kSend = 1,
        kEnd = 2,
    };
    int operation = kStart;
    CString text;      // start: the archive's path; send: the command
    long number = 0;   // send: the command's time-out in milliseconds
    CString errorText; // out
};

} // namespace automation
