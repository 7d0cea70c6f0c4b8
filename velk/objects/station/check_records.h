// The records of one hardware-versus-IDB comparison of the newer cabinet series: what each side (the
// IDB or the station) says of one unit instance, both sides of one instance, and per category the
// counts and instances. The map from category text to record is owned by one comparison run.
#pragma once

#include "general/general.h"

#include <map>
#include <memory>
#include <string>

struct CheckIdbRuSideInfo
{
    CString name;
    CString productNo;
    CString serialNo;
    Position position{0, 9, 0, 0};
    CString positionText;
    int systemType = -1; // the band of a radio; -1 undetermined
    CString bandText;
    BYTE expected = 0; // IDB side: the object is expected (present)
    int ucHc = 2;      // 0 uncombined, 1 hybrid combiner, 2 no switch
    BYTE smokeDetector = 0;
    int alarmPortCount = 0; // carried, not compared
    CString ruTypeName;
    CString groupId; // station side: "158_" and a number for the radio parts of one VAV unit
};

// The kinds of the records: each belongs to one category text.
enum CheckIdbRuKind : int
{
    ckRadio = 0,
    ckRUG = 1,
    ckBFU = 5,
    ckTMA_CM = 8,
    ckPSU_AC = 10,
    ckPSU_DC = 11,
    ckPSU = 12,
    ckSCU = 16,
    ckSAU = 17,
    ckPDU = 18,
    ckTMA = 19,
    ckTMA_ExtPowered = 20,
    ckTMA_MayExist = 21,
    ckAlarm = 22,
    ckECM = 24,
    ckSU = 25,
    ckNotSet = 26,
};

struct CheckIdbRuInstanceInfo
{
    // The sides filled: bit 0 the IDB's, bit 1 the station's.
    static constexpr BYTE kIdbSide = 1;
    static constexpr BYTE kHwSide = 2;
    int kind = ckNotSet;
    BYTE sides = 0;
    BYTE instance = 255;
    CheckIdbRuSideInfo hwSide;
    CheckIdbRuSideInfo idbSide;
    // The records each side merged into this instance: a VAV unit's radio parts share their group's
    // first RE, so a missing part shows only here.
    BYTE hwParts = 0;
    BYTE idbParts = 0;
};

struct CheckIdbRuInfo
{
    int idbCount = 0;
    int hwCount = 0;
    int idbExtPoweredCount = 0;
    int hwMayExistCount = 0;
    CArray<CheckIdbRuInstanceInfo, const CheckIdbRuInstanceInfo&> instances;
    BYTE compareByCount = 0; // the category is reported by its counts
    int createdOrder = 0;    // the how-manyth category of its map this one was
    // Ascending instance numbers; equal numbers keep their order.
    void SortInstances();
};

// Category text to its record; the run that fills it owns the records.
using CheckIdbRuMap = std::map<std::string, std::unique_ptr<CheckIdbRuInfo>>;
