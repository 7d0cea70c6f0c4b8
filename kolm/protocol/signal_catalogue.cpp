#include "kolm/protocol/signal_catalogue.h"

#include <algorithm>
#include <iterator>

namespace kolm
{
namespace
{

using D = SignalDir;
using K = Decode;
constexpr D T = D::toStation;
constexpr D S = D::toTerminal;

constexpr SignalRow kSignals[] = {
    {6, S, "monitor report", -1, K::monitor, false},
    {12, T, "start monitor", -1, K::none, false},
    {13, T, "stop monitor", -1, K::none, false},
    {14, T, "component and function revision", 15, K::none, false},
    {15, S, "revisions", -1, K::data, false},
    {16, T, "write element", 17, K::none, true},
    {17, S, "write element reply", -1, K::resultOnly, false},
    {18, S, "rejection", -1, K::rejection, false},
    {19, T, "expected unit list", 20, K::none, true},
    {20, S, "expected unit list reply", -1, K::resultOnly, false},
    {21, T, "CDU power supervision", 22, K::none, true},
    {22, S, "CDU power supervision reply", -1, K::resultOnly, false},
    {23, T, "start IDB install", 24, K::none, false},
    {24, S, "start IDB install reply", -1, K::resultOnly, false},
    {25, T, "end IDB install", 26, K::none, false},
    {26, S, "end IDB install reply", -1, K::resultOnly, false},
    {27, T, "IDB segment to the station", 28, K::none, false},
    {28, S, "IDB segment reply", -1, K::resultOnly, false},
    {29, T, "start IDB read", 30, K::none, false},
    {30, S, "start IDB read reply", -1, K::data, false},
    {31, T, "end IDB read", 32, K::none, false},
    {32, S, "end IDB read reply", -1, K::resultOnly, false},
    {33, T, "next IDB segment from the station", 34, K::none, false},
    {34, S, "IDB segment from the station", -1, K::data, false},
    {35, T, "start oscillator calibration", 36, K::none, false},
    {36, S, "start oscillator calibration reply", -1, K::resultOnly, false},
    {37, T, "step oscillator calibration", 38, K::none, false},
    {38, S, "step oscillator calibration reply", -1, K::resultOnly, false},
    {39, T, "end oscillator calibration", 40, K::none, false},
    {40, S, "end oscillator calibration reply", -1, K::resultOnly, false},
    {41, T, "timeslot usage, PCM A and B", 42, K::none, false},
    {42, S, "timeslot usage, PCM A and B reply", -1, K::data, false},
    {43, T, "fault names (48)", 44, K::none, true},
    {44, S, "fault names (48) reply", -1, K::data, false},
    {45, T, "unit names (48)", 46, K::none, true},
    {46, S, "unit names (48) reply", -1, K::data, false},
    {47, T, "capabilities", 48, K::none, true},
    {48, S, "capabilities reply", -1, K::data, false},
    {49, T, "reset by itself after install", 50, K::none, true},
    {50, S, "reset by itself after install reply", -1, K::resultOnly, false},
    {51, T, "passive unit parameters", 52, K::none, true},
    {52, S, "passive unit parameters reply", -1, K::resultOnly, false},
    {53, T, "station software information", 54, K::none, true},
    {54, S, "station software information reply", -1, K::data, false},
    {55, T, "timeslot usage, PCM C and D", 56, K::none, true},
    {56, S, "timeslot usage, PCM C and D reply", -1, K::data, false},
    {57, T, "fault names (96)", 58, K::none, true},
    {58, S, "fault names (96) reply", -1, K::data, false},
    {59, T, "unit names (96)", 60, K::none, true},
    {60, S, "unit names (96) reply", -1, K::data, false},
    {61, T, "detected hardware, all at once", 62, K::none, true},
    {62, S, "detected hardware reply", -1, K::data, false},
    {63, T, "specific dynamic data", 64, K::none, false},
    {64, S, "specific dynamic data reply", -1, K::data, false},
    {65, T, "write specific dynamic parameters", 66, K::none, false},
    {66, S, "write specific dynamic parameters reply", -1, K::resultOnly, false},
    {67, T, "disconnect battery", 68, K::none, false},
    {68, S, "disconnect battery reply", -1, K::resultOnly, false},
    {69, T, "reconnect battery", 70, K::none, false},
    {70, S, "reconnect battery reply", -1, K::resultOnly, false},
    {71, T, "use compressed IDB transfer", 72, K::none, true},
    {72, S, "use compressed IDB transfer reply", -1, K::resultOnly, false},
    {73, T, "read one element", 74, K::none, false},
    {74, S, "read one element reply", -1, K::data, false},
    {75, T, "extended cabinet capabilities", 76, K::none, true},
    {76, S, "extended cabinet capabilities reply", -1, K::data, false},
    {77, T, "set extended cabinet capabilities", 78, K::none, true},
    {78, S, "set extended cabinet capabilities reply", -1, K::resultOnly, false},
    {79, T, "RX path imbalance histogram", 80, K::none, true},
    {80, S, "RX path imbalance histogram reply", -1, K::data, false},
    {81, T, "radio frequencies", 82, K::none, true},
    {82, S, "radio frequencies reply", -1, K::data, false},
    {83, T, "TRX UC/HC switch information", 84, K::none, true},
    {84, S, "TRX UC/HC switch information reply", -1, K::data, false},
    {85, D::both, "start battery backup time check", 86, K::resultOnly, false},
    {86, S, "start battery backup time check reply", -1, K::resultOnly, false},
    {87, S, "battery backup time report", -1, K::resultOnly, false},
    {88, D::both, "abort battery backup time check", -1, K::resultOnly, false},
    {89, T, "alarm port capabilities", 90, K::none, false},
    {90, S, "alarm port capabilities reply", -1, K::data, false},
    {91, T, "climate parameters of a cabinet", 92, K::none, false},
    {92, S, "climate parameters of a cabinet reply", -1, K::resultOnly, false},
    {93, T, "reset support-system unit", 94, K::none, false},
    {94, S, "reset support-system unit reply", -1, K::resultOnly, false},
    {95, T, "hardware information of a unit", 96, K::none, false},
    {96, S, "hardware information of a unit reply", -1, K::resultOnly, false},
    {97, T, "RUS hardware information", 98, K::none, false},
    {98, S, "RUS hardware information reply", -1, K::data, false},
    {99, T, "RUS software information", 100, K::none, true},
    {100, S, "RUS software information reply", -1, K::data, false},
    {101, T, "extended RUS software information", 102, K::none, true},
    {102, S, "extended RUS software information reply", -1, K::data, false},
    {103, T, "start battery test on demand", 104, K::none, false},
    {104, S, "start battery test on demand reply", -1, K::resultOnly, false},
    {105, T, "stop battery test on demand", 106, K::none, false},
    {106, S, "stop battery test on demand reply", -1, K::resultOnly, false},
    {107, T, "alarm port configuration status", 108, K::none, false},
    {108, S, "alarm port configuration status reply", -1, K::data, false},
    {109, T, "set station password", 110, K::none, false},
    {110, S, "set station password reply", -1, K::resultOnly, false},
    {111, T, "verify station password", 112, K::none, false},
    {112, S, "verify station password reply", -1, K::resultOnly, false},
    {115, T, "configuration data to a unit", 116, K::none, false},
    {116, S, "configuration data to a unit reply", -1, K::data, false},
    {117, T, "hardware product names", 118, K::none, false},
    {118, S, "hardware product names reply", -1, K::data, false},
    {119, T, "detected hardware, count", 120, K::none, false},
    {120, S, "detected hardware, count reply", -1, K::data, false},
    {121, T, "detected hardware, next part", 122, K::none, false},
    {122, S, "detected hardware, next part reply", -1, K::data, false},
    {123, T, "hardware market names", 124, K::none, false},
    {124, S, "hardware market names reply", -1, K::data, false},
};

} // namespace

const SignalRow* FindSignal(int code)
{
    const SignalRow* it = std::lower_bound(std::begin(kSignals), std::end(kSignals), code,
                                           [](const SignalRow& row, int c) { return row.code < c; });
    return it != std::end(kSignals) && it->code == code ? it : nullptr;
}

const SignalRow* SignalRowsBegin()
{
    return std::begin(kSignals);
}

const SignalRow* SignalRowsEnd()
{
    return std::end(kSignals);
}

} // namespace kolm
