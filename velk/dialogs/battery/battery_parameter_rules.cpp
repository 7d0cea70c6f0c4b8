#include "battery_parameter_rules.h"

#include "general/conv_tables.h"
#include "velk/shell/common/verify.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

float g_systemVoltage[2] = {};

namespace
{

constexpr const char* kIllegalValue = "Illegal value.\r\n";
constexpr const char* kMainBelowReconnect = "Disconnect level main must be at least 1.0 V lower\r\n"
                                            "than reconnect level.";
constexpr const char* kReconnectAboveMain = "Reconnect level must be at least 1.0 V higher\r\n"
                                            "than disconnect level main.";
constexpr const char* kPrioritizedBelowMain = "Disconnect level prioritized must be at least 0.2 V lower\r\n"
                                              "than disconnect level main.";
constexpr const char* kMainAbovePrioritized = "Disconnect level main must be at least 0.2 V higher\r\n"
                                              "than disconnect level prioritized.";
constexpr const char* kMainBelowStop = "Disconnect level main must be at least 0.3 V\r\n"
                                       "lower than Stop at system voltage.";

enum VoltageRole : int
{
    vrPrioritized = 0,
    vrMain = 1,
    vrReconnect = 2,
};

// The legal range of each voltage in tenths, with what the page and the automation check say.
struct VoltageRange
{
    VoltageRole role;
    WORD low;
    WORD high;
    const char* pageText;
    const char* macroLine;
};
constexpr VoltageRange kVoltageRanges[] = {
    {vrPrioritized, 200, 238, "Legal values for disconnect level prioritized are 20.0 to 23.8 V.",
     "Disconnect level prioritized is out of range.\r\n"},
    {vrMain, 202, 240, "Legal values for disconnect level main are 20.2 to 24.0 V.",
     "Disconnect level main is out of range.\r\n"},
    {vrReconnect, 240, 260, "Legal values for reconnect level are 24.0 to 26.0 V.",
     "Reconnect level is out of range.\r\n"},
};

WORD Voltage(const VoltageValues& values, VoltageRole role)
{
    return role == vrPrioritized ? values.prioritized : role == vrMain ? values.main : values.reconnect;
}

bool OutOfRange(const VoltageRange& range, const VoltageValues& values)
{
    const WORD value = Voltage(values, range.role);
    return value < range.low || value > range.high;
}

VoltageVerdict Illegal(CString message, int focus)
{
    return {false, CString(kIllegalValue) + message, focus};
}

// The three voltages' roles by the field codes: 1 and 4 prioritized, 2 and 5 main, 3 and 6 reconnect.
VoltageRole RoleOf(int field)
{
    return static_cast<VoltageRole>((field - 1) % 3);
}

} // namespace

bool TenthsFromText(const CString& text, WORD& tenths)
{
    if (!IsValidNumber(text))
        return false;
    int i = 0;
    const bool negative = text.GetLength() > 0 && text[0] == '-';
    if (negative)
        ++i;
    std::uint64_t value = 0;
    for (; i < text.GetLength() && text[i] != '.'; ++i)
        value = std::min<std::uint64_t>(value * 10 + static_cast<unsigned>(text[i] - '0'), 0xFFFFFFu);
    value *= 10;
    if (i + 1 < text.GetLength())
        value += static_cast<unsigned>(text[i + 1] - '0');
    tenths = negative ? 0 : static_cast<WORD>(std::min<std::uint64_t>(value, 0xFFFF));
    return true;
}

WORD TenthsFromVolts(double volts)
{
    char digits[400] = {};
    const auto written = std::to_chars(digits, digits + sizeof digits - 1, volts, std::chars_format::fixed);
    WORD tenths = 0;
    if (written.ec == std::errc())
        TenthsFromText(CString(digits), tenths);
    return tenths;
}

int ConvertDate(const CString& text, DWORD& packed)
{
    packed = static_cast<DWORD>(-1);
    if (text.GetLength() != 6)
        return 0;
    DWORD value = 0;
    for (int pair = 0; pair < 3; ++pair)
    {
        const char high = text[pair * 2];
        const char low = text[pair * 2 + 1];
        if (high < '0' || high > '9' || low < '0' || low > '9')
            return 25;
        value = (value << 8) | static_cast<DWORD>((high - '0') * 10 + (low - '0'));
    }
    packed = value;
    return 0;
}

bool IsOfferedChargingMode(int mode)
{
    return mode == chmTempCompensated || mode == chmFixedVoltage || mode == chmTempCompensatedBoostEvent ||
           mode == chmTempCompensatedBoostTime || mode == chmTempCompensatedBoostEventTime;
}

CString ChargingModeVoltageFault(int mode, float systemVoltage)
{
    if (mode == chmTempCompensated)
    {
        if (systemVoltage < 26.7f || systemVoltage > 27.71f)
            return "Temperature compensated charging requires system voltage values\r\n"
                   "between 26.7 V and 27.7 V.";
        return CString();
    }
    if (systemVoltage < 25.5f || systemVoltage > 28.51f)
        return g_ChargingModeConvTableObj.IndexToText(mode) + " charging requires system voltage values\r\n"
                                                              "between 25.5 V and 28.5 V.";
    return CString();
}

WORD MillivoltsFromVolts(double volts)
{
    // At the microvolt first: a value of a few decimals lies a hair below its digits in binary.
    const double micro = std::round(volts * 1e6);
    if (!(micro > 0))
        return 0;
    return micro >= 65535e3 ? WORD(65535) : static_cast<WORD>(static_cast<long long>(micro) / 1000);
}

bool MainTooCloseToStopVoltage(const BackupTestStop& stop, WORD main)
{
    return stop.applies && stop.stopVoltage < (main + 3) * 100;
}

VoltageVerdict CheckLegalVoltages(const VoltageValues& values, int groupKey, int lastFocused, bool bdm,
                                  const std::optional<BackupTestStop>& stop)
{
    const int first = groupKey > 1 ? vfPrioritized2 : vfPrioritized;
    const auto field = [first](VoltageRole role) { return first + role; };
    const auto rangeFault = [&](VoltageRole role) -> std::optional<VoltageVerdict>
    {
        if (OutOfRange(kVoltageRanges[role], values))
            return Illegal(kVoltageRanges[role].pageText, field(role));
        return std::nullopt;
    };

    if (auto fault = rangeFault(vrPrioritized))
        return *fault;
    if (stop && MainTooCloseToStopVoltage(*stop, values.main))
        return Illegal(kMainBelowStop, field(vrMain));
    if (auto fault = rangeFault(vrMain))
        return *fault;

    const int mainOverPrioritized = values.main - values.prioritized;
    const int reconnectOverMain = values.reconnect - values.main;
    const VoltageRole focused = RoleOf(lastFocused);
    if (mainOverPrioritized >= 2 || bdm)
    {
        if (auto fault = rangeFault(vrReconnect))
            return *fault;
        if (reconnectOverMain >= 10)
            return {};
        return Illegal(focused == vrMain        ? kMainBelowReconnect
                       : focused == vrReconnect ? kReconnectAboveMain
                                                : "",
                       lastFocused);
    }
    CString margin;
    if (focused == vrPrioritized)
        margin = kPrioritizedBelowMain;
    else if (focused == vrMain)
        margin = reconnectOverMain < 10 ? CString(kMainAbovePrioritized) + "\r\n" + kMainBelowReconnect
                                        : CString(kMainAbovePrioritized);
    return Illegal(margin, lastFocused);
}

namespace
{

// One rule of the automation check: whether the group breaks it, its line, whether it rejects.
struct MacroRule
{
    bool (*breaks)(const MacroGroup& group);
    const char* line;
    bool rejects;
};

VoltageValues VoltagesOf(const BatteryPassiveData& record)
{
    return {record.field1, record.field2, record.field3};
}

template <VoltageRole role> bool VoltageOutOfRange(const MacroGroup& group)
{
    return OutOfRange(kVoltageRanges[role], VoltagesOf(*group.record));
}

bool DateOutOfRange(DWORD packed)
{
    return (packed & 0xFF) > 31 || ((packed >> 8) & 0xFF) > 12 || ((packed >> 16) & 0xFF) > 99;
}

const MacroRule kMacroRules[] = {
    {VoltageOutOfRange<vrPrioritized>, kVoltageRanges[vrPrioritized].macroLine, true},
    {VoltageOutOfRange<vrMain>, kVoltageRanges[vrMain].macroLine, true},
    {VoltageOutOfRange<vrReconnect>, kVoltageRanges[vrReconnect].macroLine, true},
    {[](const MacroGroup& g) { return g.record->field4 < 55 || g.record->field4 > 60; },
     "Alarm raise limit is out of range.\r\n", true},
    {[](const MacroGroup& g) { return !IsOfferedChargingMode(g.record->field6); },
     "Charging mode is out of range.\r\n", true},
    {[](const MacroGroup& g)
     {
         if (!g.serviceDate)
             return false;
         const MacroGroup::Date& d = *g.serviceDate;
         return !d.valid || d.day > 31 || d.month > 12 || d.year - 2000 < 0 || d.year - 2000 > 99;
     },
     "In service date is out of range.\r\n", true},
    {[](const MacroGroup& g) { return DateOutOfRange(g.record->field12); },
     "Perform first boost charging date is out of range.\r\n", true},
    {[](const MacroGroup& g) { return g.record->field9 < 30 || g.record->field9 > 365; },
     "Days between boost charging is out of range.\r\n", true},
    {[](const MacroGroup& g) { return g.record->field11 > 24; },
     "Boost charge time, boost time is out of range.\r\n", true},
    {[](const MacroGroup& g) { return g.record->field10 > 24; },
     "Boost charge time, boost event is out of range.\r\n", true},
    // The system-voltage line is the mode's own (below).
    {[](const MacroGroup& g)
     { return g.systemVoltage && !ChargingModeVoltageFault(g.record->field6, *g.systemVoltage).IsEmpty(); },
     nullptr, false},
    {[](const MacroGroup& g) { return g.record->field3 - g.record->field2 < 10; }, kReconnectAboveMain, true},
    {[](const MacroGroup& g) { return g.stop && MainTooCloseToStopVoltage(*g.stop, g.record->field2); },
     kMainBelowStop, false},
    {[](const MacroGroup& g) { return g.record->field2 - g.record->field1 < 2 && !g.bdm; },
     kMainAbovePrioritized, false},
};

} // namespace

MacroVerdict CheckMacroGroups(const std::vector<MacroGroup>& groups)
{
    MacroVerdict verdict;
    for (const MacroGroup& group : groups)
    {
        for (const MacroRule& rule : kMacroRules)
        {
            if (!rule.breaks(group))
                continue;
            verdict.lines += rule.line ? CString(rule.line)
                                       : ChargingModeVoltageFault(group.record->field6, *group.systemVoltage);
            verdict.rejected = verdict.rejected || rule.rejects;
        }
    }
    return verdict;
}

namespace
{

bool IsTempCompensated(int mode)
{
    return mode == chmTempCompensated || mode == chmTempCompensatedBoostEvent ||
           mode == chmTempCompensatedBoostTime || mode == chmTempCompensatedBoostEventTime;
}

float Volts(WORD tenths)
{
    return static_cast<float>(tenths) / 10.0f;
}

} // namespace

SystemVoltageBounds SystemVoltageRange(bool batteriesExpected, int mode)
{
    if (!batteriesExpected)
        return {240, 285};
    if (mode == -1 || IsTempCompensated(mode))
        return {267, 277};
    // Fixed voltage, and the fixed-voltage boost modes a station may hold though no page offers them.
    return {255, 285};
}

int CombinedChargingMode(int firstWay, int secondWay)
{
    if (secondWay == -1 || secondWay == firstWay)
        return firstWay;
    return firstWay == -1 ? secondWay : -1;
}

SystemVoltageVerdict CheckSystemVoltage(const CString& text, const SystemVoltageBounds& range, int mode,
                                        bool mayBeSet)
{
    SystemVoltageVerdict verdict;
    CString between;
    between.Format("Please enter a value between %.1f and %.1f.", static_cast<double>(Volts(range.low)),
                   static_cast<double>(Volts(range.high)));
    if (!IsValidNumber(text))
    {
        verdict.message = between;
        return verdict;
    }
    if (!mayBeSet)
    {
        verdict.message = "The Kolm is not capable of setting System voltage in Connected State.\r\n";
        return verdict;
    }
    const float volts = std::strtof(text.GetString(), nullptr);
    if (volts < Volts(range.low) || volts > Volts(range.high))
    {
        verdict.message = mode == -1
                              ? CString("Illegal value.\r\n"
                                        "The charging control modes for the batteries are not equal.\r\n"
                                        "Please enter a value between 26.7 and 27.7.")
                              : CString("Illegal value.\r\n") + between;
        return verdict;
    }
    verdict.accepted = true;
    verdict.volts = volts;
    return verdict;
}

namespace
{

bool In(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

} // namespace

SystemVoltageSource SystemVoltageSourceOf(int structRev, int powerSystem, int cabinetType)
{
    // The power systems without a system voltage to set: none, or direct current only.
    const bool noSystemVoltage = In(powerSystem, {-1, pstNoPowerSystem, pstPlus24VDC_8, pstMinus48VDC_9,
                                                  pstMinus48VDC_15, pstPlus24VDC_17, pst230_115VACNoBackup_20,
                                                  pstMinus48VDC_22, pstMinus48VDC_23, pstMinus48VDC_29});
    if (structRev < 84 || noSystemVoltage)
        return SystemVoltageSource::kNone;
    if (In(cabinetType, {ctGoba, ctGupa, ctHiva, ctHami, ctHeko, ctDiro, ctFazo, ctGexo, ctDezu, ctDoka,
                         ctJabo, ctHupe, ctDokaV2}))
        return SystemVoltageSource::kNone;
    if (In(cabinetType, {ctFuvo, ctBuxe, ctGavi, ctDafo, ctFipo, ctBuxeI, ctFuvoV2, ctFipoV2, ctBuxeV3,
                         ctFipoV3, ctFazoV2, ctGexoV2, ctHupeV2, ctJaboV2}))
        return SystemVoltageSource::kCabinetSub;
    return SystemVoltageSource::kCabinet;
}

DWORD BatteryParametersHelpContext(int controlId, bool f1Held)
{
    constexpr DWORD kDialogContext = 131072 + 6018;
    // Label and field of each page's values.
    constexpr int kPairs[][2] = {
        {6674, 6458}, {6673, 6457}, {6697, 6634}, {6675, 6459}, {6676, 6460}, {6698, 6635},
        {6667, 6395}, {6516, 6515}, {6438, 6437}, {6394, 6393}, {6392, 6391}, {6668, 6396},
        {6518, 6517}, {6440, 6439}, {6400, 6397}, {6399, 6398}, {6660, 6310}, {7002, 6544},
        {6661, 6312}, {7003, 6545}, {6708, 6737}, {6709, 6969},
    };
    if (f1Held)
        return kDialogContext;
    for (const auto& pair : kPairs)
    {
        if (controlId == pair[0] || controlId == pair[1])
            return 65536 + static_cast<DWORD>(pair[1]);
    }
    return kDialogContext;
}

std::vector<int> ChargingModeChoices(int structRev, int storedMode)
{
    std::vector<int> modes = {chmTempCompensated, chmFixedVoltage};
    if (structRev >= 94)
        modes.insert(modes.end(), {chmTempCompensatedBoostEvent, chmTempCompensatedBoostTime,
                                   chmTempCompensatedBoostEventTime});
    if (std::find(modes.begin(), modes.end(), storedMode) == modes.end())
        modes.push_back(storedMode);
    return modes;
}

BoostControls BoostControlsOf(int mode)
{
    switch (mode)
    {
    case chmTempCompensated:
    case chmFixedVoltage:
        return {};
    case chmTempCompensatedBoostEvent:
        return {false, false, true, false};
    case chmTempCompensatedBoostTime:
        return {true, true, false, true};
    default:
        return {true, true, true, true};
    }
}

std::vector<int> BatteriesOfGroup(int groupKey, const std::vector<BatteryCabinet>& cabinets)
{
    const auto key =
        std::find_if(cabinets.begin(), cabinets.end(),
                     [groupKey](const BatteryCabinet& battery) { return battery.index == groupKey; });
    std::vector<int> batteries;
    if (key == cabinets.end())
        return batteries;
    for (const BatteryCabinet& battery : cabinets)
    {
        if (battery.cabinet == key->cabinet)
            batteries.push_back(battery.index);
    }
    return batteries;
}

void FillBatteryMapsFromBlock(const VelkBatteryParametersRun& block, BatteryPassiveDataMap& records,
                              SystemVoltageMap& systemVoltages)
{
    const int slots = std::clamp(block.cabinetCount, 0, VelkBatteryParametersRun::kSlots);
    for (int slot = 0; slot < slots; ++slot)
    {
        auto record = std::make_unique<BatteryPassiveData>();
        record->field1 = TenthsFromVolts(block.disconnectLevelPrioritized[slot]);
        record->field2 = TenthsFromVolts(block.disconnectLevelMain[slot]);
        record->field3 = TenthsFromVolts(block.reconnectLevel[slot]);
        record->field4 = static_cast<WORD>(block.alarmRaiseLimit[slot]);
        record->field6 = static_cast<BYTE>(block.chargingMode[slot]);
        record->field9 = static_cast<WORD>(block.daysBetweenBoostCharging[slot]);
        record->field10 = static_cast<BYTE>(block.boostChargeTimeBoostEvent[slot]);
        record->field11 = static_cast<BYTE>(block.boostChargeTimeBoostTime[slot]);
        // The texts are fixed fields; one without its terminator ends at the field's end.
        const char* firstBoost = block.performFirstBoostCharging[slot];
        DWORD packed = 0;
        const int length =
            static_cast<int>(strnlen(firstBoost, sizeof block.performFirstBoostCharging[slot]));
        if (ConvertDate(CString(firstBoost, length), packed) == 0)
            record->field12 = packed;
        records[slot * 2] = std::move(record);
        systemVoltages[slot] = block.systemVoltage[slot];
    }
}
