// The checks of what the user types into the dialogs before it goes to the IDB or the station: the
// product data of a unit, free texts, digits, decimal numbers, PCM spare bits, a drive and file names.
// A letter is an upper-case A to Z, a digit 0 to 9, a blank the space. The prefix tests look at their
// fixed number of leading characters only. Every check answers quietly but IsSpareBits, which tells the
// user itself why it refuses.
#pragma once

#include "general/general.h"

#include <cstdint>

bool IsDigit(char c);
bool IsLetter(char c);
bool IsDigitOrLetter(char c);
bool IsSpace(char c);

bool IsEmpty(const CString& text);
bool IsTwoDigits(const CString& text);
bool IsThreeDigits(const CString& text);
bool IsTwoLetters(const CString& text);
bool IsThreeLetters(const CString& text);
bool IsTwoDigitsOrLetters(const CString& text);
bool IsThreeDigitsOrLetters(const CString& text);
bool IsFourDigitsOrLetters(const CString& text);
bool IsFiveDigitsOrLetters(const CString& text);

// "!", "#" to "?", letters of either case, "_" and blanks; empty passes.
bool IsFreeText(const CString& text);
// The same without lower-case letters.
bool IsProductName(const CString& text);
// At most 13 digits and letters, no I and no O; empty passes.
bool IsSerialNo(const CString& text);
// A letter, one to three letters or digits, optionally "/" and one or two digits or one letter; no I,
// O, P, Q, R or W after the first letter.
bool IsHardwareRev(const CString& text);
// Optionally one to three digits or letters and "/"; "AAA 999 99" and up to two more digits;
// optionally "/" and one to five digits or letters.
bool IsProductNo(const CString& text);
// YYMMDD, month 01 to 12, day 01 to 31 in every month.
bool IsProductionDate(const CString& text);
// Five characters of "0" and "1"; shows the user why it refuses.
bool IsSpareBits(const CString& text);
// An optional leading "-", digits and at most one "." after a digit. "", "-" and "5." pass: the
// dialogs that take a number refuse those themselves.
bool IsValidNumber(const CString& text);

// The file can be opened for reading.
bool FileExist(const CString& path);
// The text names, ignoring case, one of the mounted file systems' roots ("/media/card" or
// "/media/card/"): the drives of this system.
bool DriveExist(const CString& root);
bool Variant_Bool_To_Bool(std::int16_t value);
