// The records the station's replies fill, owned by the caller: detected hardware, names, frequencies,
// RUS information, histograms and test parameters.
#pragma once

#include "general/general.h"
#include "kolm_results.h"

// ==== Records the station's replies fill (the caller owns them) ====

struct DetectedHW_Info
{
    int firstValue = 0;
    FuncType funcType = ftDX;
    BYTE unitIndex = 0;
    WORD variantCode = 0;
    CString unitType;      // 12 characters
    CString productNumber; // 22
    CString revision;      // 7
    CString serialNumber;  // 13
    CString lastText;      // 20
    BYTE cabinet = 255;
    int rackPosition = 9; // id of the rack-position table
    BYTE shelf = 255;
    BYTE slot = 255;
};

// Product names (20 characters) and market names (32) of the detected units.
struct HW_ProdName
{
    int firstValue = 0;
    FuncType funcType = ftDX;
    BYTE unitIndex = 0;
    CString name;
};
struct HW_MarketName
{
    int firstValue = 0;
    FuncType funcType = ftDX;
    BYTE unitIndex = 0;
    CString name;
};

constexpr int kMaxMctrPerRus = 4;
struct RUS_MCTR_Entry
{
    int mctrNumber = 0;
    int maxPower = 0;
    int maxTrx = 0;
};
struct RUS_HW_Info
{
    int reNumber = 0;
    int mctrCount = 0;
    RUS_MCTR_Entry mctr[kMaxMctrPerRus];
};

struct Kolm_SW_Information
{
    CString ramFilePackage;
    CString flashFilePackage;
    CString flashBackupFilePackage;
    int swFunctionality = 0;
};

struct RUS_SW_Info
{
    CString text1;
    CString text2;
};
struct ExtRUS_SW_Info
{
    BYTE byte1 = 0;
    BYTE byte2 = 0;
    CString text1;
    CString text2;
};

struct RU_Frequency
{
    int funcType = 0;
    int instance = 0;
    int frequencySystem = 0;
};

struct TRX_UCHC_SwitchInformation
{
    int value1 = 0;
    int value2 = 0;
};

struct ExtendedCabinetCapability
{
    int capabilityId = 0;
    WORD dataLength = 0;
    CByteArray data;
};

constexpr int kImbalanceCounters = 64;
struct RXPathImbalanceHistogram
{
    WORD value = 0;
    DWORD rowA[kImbalanceCounters] = {};
    DWORD rowB[kImbalanceCounters] = {};
};

// Entry i: unitTypes[i], instances[i], parameterIds[4i..4i+3], dataLengths[i] bytes of data after those
// of the entries before it.
struct SpecificDynamic_EC_Parameters
{
    CByteArray unitTypes;
    CByteArray instances;
    CByteArray parameterIds;
    CWordArray dataLengths;
    CByteArray data;
    BYTE count = 0;
};

constexpr int kTimeslots = 32;
struct OMS_kolm_ts_usage_list
{
    BYTE count = 0;
    int pcmA[kTimeslots] = {};
    int pcmB[kTimeslots] = {};
};
struct TimeslotUsagePCM_C_D_List
{
    int count = 0;
    int pcmC[kTimeslots] = {};
    int pcmD[kTimeslots] = {};
};

constexpr int kElementRecordData = 12;
struct IDB_Element
{
    BYTE id = 0;
    WORD length = 0;
    BYTE data[kElementRecordData] = {};
};

struct RU_PassiveData
{
    FuncType funcType = ftDX;
    BYTE instance = 0;
    BYTE parameterId[4] = {};
    CByteArray data;
};

// A count and the units of a CDU cable list.
struct OMS_kolm_cable_list_type
{
    BYTE count = 0;
    CArray<FuncId, FuncId> units;
};

// Hours * 256 + minutes.
using CheckBatteryBackupTimeParameters = WORD;
