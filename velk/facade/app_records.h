// The records of the station queries and settings on the caller's side of the application facade:
// what CApp's members read into and take from the object model, each field as the station library's
// own record or parameter holds it.
#pragma once

#include "general/general.h"

// The configuration identity of an IDB, field for field as the station library's record holds it:
// each text zero-terminated in its own width.
struct IDB_ConfigIdentity
{
    char configName[17] = {};
    char initContRev[8] = {};
    char scc[9] = {};
    char cabinetConfig[25] = {};
    char basicConfigs[37] = {};
};

// TNOM use, the TNOM timeslot and the TNOM node id, as the terminal's dialogs hold them.
struct TNOM_Information
{
    int tnomUse = 0;
    BYTE tnomTimeslot = 0;
    WORD tnomNodeId = 0;
};

// The G.703 settings of an E1 line: the five spare-bit characters, then the CRC-4 setting (an id of
// the CRC-4 table).
struct G703_Settings
{
    char spareBits[5] = {};
    int crc4 = 0;
};

// The battery parameters "EX0001" to "EX0012" of one battery, field for field: each the low bits of
// its parameter's value read as a big-endian unsigned number.
struct BatteryParameterRecord
{
    WORD field1 = 0;
    WORD field2 = 0;
    WORD field3 = 0;
    WORD field4 = 0;
    WORD field5 = 0;
    BYTE field6 = 0;
    BYTE field7 = 0;
    WORD field8 = 0;
    WORD field9 = 0;
    BYTE field10 = 0;
    BYTE field11 = 0;
    DWORD field12 = 0;
};

// The ways of one unit instance to set expected or prepared: the low byte of each entry is a way id.
struct DepWay
{
    BYTE instance = 0;
    CWordArray wayIds;
};
