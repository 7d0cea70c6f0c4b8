// The structure of a text IDB above the single field line: the file head, the start of a DB block, the
// head of every element, the length checks after an element and after a block, the composite groups
// of configuration parameters and test information, the struct revision of a text file, and the report
// of a text IDB error with its line number. Every operation serves both directions through its mode.
#pragma once

#include "kolm/dbh/file_bas.h"

constexpr int MAX_CONFIGURATION_PAR = 50;
// The file error (reading) or the refusal (writing) of a group of fields that the element's bytes
// cannot hold, where its own counts or lengths would place it past them.
inline constexpr char DBH_NO_ROOM_TEXT[] = "Too much data for the element.";
// The largest body length that its 2-byte field can hold.
constexpr DWORD DBH_MAX_BODY_LENGTH = 0xFFFF;

bool FileIDB_FileHead(FilehObj* file, int mode);
bool FileDB_Start(FilehObj* file, const char* name, int mode);
bool FileElementStart(FilehObj* file, BYTE* elementId, BYTE* elementLength, const char* name, int mode);
bool FileVerifyElementLength(FilehObj* file, const BYTE* nextFreePos, BYTE* elementLength, int mode);
bool FileVerifyBodyLength(FilehObj* file, const BYTE* nextFreePos, BYTE* bodyLength,
                          OMS_kolm_struct_rev_type structRev, int mode);
// The cursor moves past what was filed. In write mode, end is the end of the bytes the element holds:
// a configuration parameter or test information running past it is refused, not read beyond.
// noRoomText is the IDB file error of a group that would pass end in read mode.
bool FileConfigurationPar(FilehObj* file, BYTE** cursor, const BYTE* end, int mode,
                          const char* noRoomText = DBH_NO_ROOM_TEXT);
bool FileTestStatus(FilehObj* file, BYTE* record, const char* title, int mode);
bool FileTestInfo(FilehObj* file, BYTE** cursor, const BYTE* end, int mode,
                  const char* noRoomText = DBH_NO_ROOM_TEXT);
OMS_kolm_struct_rev_type FileGetKolm_DB_StructRev(FilehObj* file);
void HandleIDB_FileError(FilehObj* file, const char* message);

// The literal lines of the format.
bool FileWriteStarLine(FilehObj* file);
bool FileWriteSeparatorLine(FilehObj* file);
