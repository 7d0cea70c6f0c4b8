// Field value encodings of IDB elements: the byte form of each field kind in the image, its text form
// in a text IDB, the conversions between them and the validity checks. Plain functions without state.
//
// Multi-byte numbers are big-endian. Text arguments are NUL-terminated; the caller gives room for the
// longest text of the kind (Value 10, SignedValue 11, Ascii its width, Date 6, Time 4, ParameterId 6,
// RU_ItemId 5, Parameter 32 per 16 bytes, each plus the terminator).
#pragma once

#include "kolm/kolm.h"

// Value: an unsigned number of 1 to 4 bytes.
bool ValueCharToDWORD(const BYTE* field, WORD value_len, DWORD* value);
void ValueDWORD_ToChar(DWORD value, BYTE* field, WORD width);
void ValueDWORD_ToStr(DWORD value, char* text);
OMS_kolm_bool_type ValueStrToDWORD(const char* text, DWORD* value);
bool ValueCharToStr(const BYTE* field, WORD width, char* text);
// Refuses a number that does not fit the width (the field is then left unchanged).
OMS_kolm_bool_type ValueStrToChar(const char* text, BYTE* field, WORD width);

// SignedValue: a sign character ('+' or '-') and the magnitude in width-1 bytes.
bool SignedValueCharToLONG(const BYTE* field, WORD signed_value_len, LONG* value);
bool SignedValueLONG_ToChar(LONG value, BYTE* field, WORD signed_value_len);
void SignedValueLONG_ToStr(LONG value, char* text);
OMS_kolm_bool_type SignedValueStrToLONG(const char* text, LONG* value);
OMS_kolm_bool_type SignedValueStrToSHORT(const char* text, short* value);
bool SignedValueCharToStr(const BYTE* field, WORD width, char* text);
// Refuses a number whose magnitude does not fit width-1 bytes (the field is then left unchanged).
OMS_kolm_bool_type SignedValueStrToChar(const char* text, BYTE* field, WORD width);
OMS_kolm_bool_type CheckSignedValue(const BYTE* field, WORD width);

// Ascii: fixed-width text, blank-padded, no terminator; all zero bytes mean undefined.
void AsciiCharToStr(const BYTE* field, WORD width, char* text);
void AsciiStrToChar(const char* text, BYTE* field, WORD width);
OMS_kolm_bool_type IsDefinedAscii(const BYTE* field);
OMS_kolm_bool_type CheckAscii(const BYTE* field, WORD width);
// True for the characters that CheckAscii accepts.
bool IsLegalAsciiChar(BYTE ch);

// Date (year, month, day) and Time (hour, minute).
void DateCharToStr(const BYTE* date, char* text);
void DateStrToChar(const char* text, BYTE* date);
OMS_kolm_bool_type CheckDate(const BYTE* date);
void TimeCharToStr(const BYTE* time, char* text);
void TimeStrToChar(const char* text, BYTE* time);
OMS_kolm_bool_type CheckTime(const BYTE* time);

// ParameterId: two letters and four decimal digits packed one per half byte.
void ParameterIdCharToStr(const BYTE* id, char* text);
void ParameterIdStrToChar(const char* text, BYTE* id);
OMS_kolm_bool_type CheckParameterId(const BYTE* id);

// RU_ItemId: unit kind letter and unit number.
void RuItemIdCharToStr(const BYTE* id, char* text);
OMS_kolm_bool_type RuItemIdStrToChar(const char* text, BYTE* id);
OMS_kolm_bool_type CheckRU_ItemId(const BYTE* id);

// Parameter: raw bytes as two lower-case hexadecimal digits each.
bool ParameterCharToStr(const BYTE* field, WORD parameter_len, char* text);
OMS_kolm_bool_type ParameterStrToChar(const char* text, BYTE* field, WORD parameter_len);
OMS_kolm_bool_type HexValueStrToDWORD(const char* text, DWORD* value);
