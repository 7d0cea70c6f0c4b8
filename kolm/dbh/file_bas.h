// The line and field layer of text IDB files: preparing and closing a file, one field operation per
// field kind serving both directions (mode 1 reads the file into the image, mode 0 writes the image into
// the file), comment lines, the reader that passes over comment and blank lines, and the byte-sum
// checksum of binary IDB files.
//
// Line syntax as written: the value text padded with blanks to 10 characters, two blanks, "//", a blank
// and the label; comment lines "// text"; the separator line " "; every line ends in CR LF.
#pragma once

#include "kolm/dbh/fileh.h"

constexpr int DBH_READ_MODE = 1;
constexpr int DBH_WRITE_MODE = 0;

OMS_kolm_result_type PrepareFileRead(FilehObj** file, const char* filename);
OMS_kolm_result_type PrepareFileWrite(FilehObj** file, const char* filename);
bool ExitFile(FilehObj** file);
OMS_kolm_bool_type IsEmptyFile(FilehObj* file);

// Field operations; any mode other than 0 reads.
bool FileValue(FilehObj* file, BYTE* data, WORD data_len, const char* label, int mode);
bool FileSignedValue(FilehObj* file, BYTE* data, WORD data_len, const char* label, int mode);
bool FileAscii(FilehObj* file, BYTE* data, WORD data_len, const char* label, int mode);
bool FileParameter(FilehObj* file, BYTE* data, WORD data_len, const char* label, int mode);
bool FileDate(FilehObj* file, BYTE* data, const char* label, int mode);
bool FileTime(FilehObj* file, BYTE* data, const char* label, int mode);
bool FileParameterId(FilehObj* file, BYTE* data, const char* label, int mode);
bool FileRU_ItemId(FilehObj* file, BYTE* data, const char* label, int mode);

bool ReadValue(FilehObj* file, BYTE* data, WORD data_len);
bool ReadSignedValue(FilehObj* file, BYTE* data, WORD data_len);
bool ReadAscii(FilehObj* file, BYTE* data, WORD data_len);
bool ReadParameter(FilehObj* file, BYTE* data, WORD data_len);
bool ReadDate(FilehObj* file, BYTE* data);
bool ReadTime(FilehObj* file, BYTE* data);
bool ReadParameterId(FilehObj* file, BYTE* data);
bool ReadRU_ItemId(FilehObj* file, BYTE* data);

bool WriteValue(FilehObj* file, const BYTE* data, WORD data_len, const char* label);
bool WriteSignedValue(FilehObj* file, const BYTE* data, WORD data_len, const char* label);
bool WriteAscii(FilehObj* file, const BYTE* data, WORD data_len, const char* label);
bool WriteParameter(FilehObj* file, const BYTE* data, WORD data_len, const char* label);
bool WriteDate(FilehObj* file, const BYTE* data, const char* label);
bool WriteTime(FilehObj* file, const BYTE* data, const char* label);
bool WriteParameterId(FilehObj* file, const BYTE* data, const char* label);
bool WriteRU_ItemId(FilehObj* file, const BYTE* data, const char* label);

// Lines.
bool WriteComment(FilehObj* file, const char* text);
// The next line that is neither comment nor blank, valid until the next read; nullptr after the IDB file
// error "Could not read line from file.".
char* GetNonEmptyLine(FilehObj* file);
void GetVarElement(const char* line, char* value, bool* continued);
bool GetAsciiElement(FilehObj* file, const char* line, char* value, bool* continued);
bool IsCommentLine(const char* line);
bool IsEmptyLine(const char* line);
void AddSpace(BYTE* buffer, WORD length);

// Checksum of a binary IDB file.
DWORD CountChecksum(DWORD buffer_length, const BYTE* buffer);
bool VerifyChecksum(FilehObj* file, DWORD expected);
