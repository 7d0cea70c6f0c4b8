// Movable global-memory blocks: how the link libraries hand an indication to the receiving window.
// The sender allocates and fills a block and posts its handle; the receiver locks, reads, unlocks and
// frees it. Handles pass freely between threads. A handle is never the block's address, also for
// GMEM_FIXED: always lock it. A freed or unknown handle is refused by every call (null, 0 or FALSE),
// so a second free or a late lock is caught instead of touching freed memory.
#pragma once

#include "platform/core/export.h"
#include "platform/core/win_handles.h"

#include <cstddef>

using SIZE_T = std::size_t;

#define GMEM_FIXED 0x0000u
#define GMEM_MOVEABLE 0x0002u
#define GMEM_ZEROINIT 0x0040u
#define GMEM_DDESHARE 0x2000u
#define GMEM_SHARE 0x2000u
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)

// Null when the memory cannot be had. Every block starts zeroed, whether or not GMEM_ZEROINIT is given.
VELK_GENERAL_API HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);
// The block's memory, and one more lock on it; null for a bad handle.
VELK_GENERAL_API LPVOID GlobalLock(HGLOBAL block);
// One lock less; nonzero while the block is still locked, FALSE once unlocked or for a bad handle.
VELK_GENERAL_API BOOL GlobalUnlock(HGLOBAL block);
// Null when freed; the handle itself when it was not a live block (freed already, or never allocated).
VELK_GENERAL_API HGLOBAL GlobalFree(HGLOBAL block);
// The size asked for at allocation; 0 for a bad handle.
VELK_GENERAL_API SIZE_T GlobalSize(HGLOBAL block);

namespace velk
{

// Live blocks of the process, so that tests can see that every posted block was freed.
VELK_GENERAL_API std::size_t GlobalBlockCount();

} // namespace velk
