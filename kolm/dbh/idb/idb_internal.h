// What the files of the in-memory IDB share and nobody else needs.
#pragma once

#include "general/shared_constants.h"
#include "kolm/dbh/dbh_state.h"

#include <cstdint>
#include <filesystem>
#include <functional>

// The limit of every image: one slot of the IDB storage.
constexpr DWORD DBH_MAX_IDB_SIZE = MAX_TOTAL_KOLM_DB_SIZE;

// A new, empty image slot; nullptr with a level-7 complaint when both slots hold an image, so that a
// third image is refused instead of ending the program in the storage.
BYTE* DBH_NewImageSlot();
// Whether a new image slot can be had.
bool DBH_ImageSlotFree();
// The level-7 complaint about an image of size bytes past the limit: "IDB-file of size ..." for a
// binary file, "IDB of size ..." otherwise.
void DBH_TraceTooLargeIDB(bool binaryFile, DWORD size);

// True when the folder that is to hold path has too little free space for an image of size bytes
// (size + 12, for either format; exactly that much is too little). A folder whose free space cannot be
// asked is warned about and counts as enough.
bool IsNotEnoughDiskSpace(const char* path, DWORD size);
// How the free space of a folder is asked (std::filesystem::space unless a test sets another); false
// when it cannot be told. Answers the query it replaces; an empty one restores the default.
using DBH_FreeSpaceQuery =
    std::function<bool(const std::filesystem::path& folder, std::uintmax_t* available)>;
DBH_FreeSpaceQuery DBH_SetFreeSpaceQuery(DBH_FreeSpaceQuery query);

// The progress texts of the file operations.
inline constexpr const char* DBH_OPENING_IDB_TEXT = velk::constants::kOpeningIdb;
inline constexpr const char* DBH_SAVING_IDB_TEXT = velk::constants::kSavingIdb;
// A cancel from the progress callback: logged with the condition text (kind 1), never raised.
void DBH_LogCancel(int line);
