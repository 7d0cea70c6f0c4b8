// IDB image storage: two fixed-size image slots that grow by bump allocation, named by their base
// address, and two plain heap helpers for temporary buffers.
#pragma once

#include "kolm/dbh/dbh_state.h"

int GetIDB_No(const BYTE* base_address);
// Reserves length bytes at the end of the slot named by base_address; an empty base takes a free slot
// (length 0 then only creates it). Answers the reserved bytes, or nullptr.
BYTE* StorageNew(BYTE* base_address, DWORD length);
// The same without a trace frame of its own, for a caller inside a frame that reserves often (every
// element of a file read); a fault it reports ends at that frame's exit.
BYTE* StorageTake(BYTE* base_address, DWORD length);
BYTE* StorageGetNextFreePos(const BYTE* base_address);
void StorageFree(BYTE* base_address);
void* StorageAlloc(DWORD length);
void StorageDealloc(void* block);
