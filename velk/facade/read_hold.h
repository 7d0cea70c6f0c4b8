// CReadHold: while one lives, the IDB in memory is only read, so CApp's GetStructRev, GetCabinetType,
// GetDependencyWay and GetDependentMainRU, and the IDB object's IsRX4way, answer each question from
// its first answer. A list writer asks them for every unit and every cable; the answers go with the
// last hold.
#pragma once

#include "general/general.h"

#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

class CReadHold
{
public:
    CReadHold();
    ~CReadHold();
    CReadHold(const CReadHold&) = delete;
    CReadHold& operator=(const CReadHold&) = delete;

    // The answers kept; null while no hold lives. An answer read with an error pending is not kept,
    // so the next question reads, and reports, again.
    struct Answers
    {
        struct Units
        {
            ServiceResult result;
            std::vector<FuncId> units;
        };
        std::map<BYTE, CabinetType> cabinetTypes;
        std::map<std::tuple<int, unsigned int, BYTE>, Units> ways;
        std::map<std::pair<int, unsigned int>, Units> dependentMains;
        std::optional<bool> rx4way;
        std::optional<StructRev> structRev;
    };
    static Answers* Held();
};
