// The battery parameters of the older family as the battery parameters dialog and its pages share
// them: one record per battery group (key 0 for batteries 0 and 1, key 2 for batteries 2 and 3), the
// system voltage per cabinet, and the rules that decide which values the station may be given.
// Nothing here needs a window, so the rules run as tables in the tests.
#pragma once

#include "general/general.h"
#include "velk/facade/app_records.h"
#include "velk/operation/automation_dispatch.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

// The parameter record of one battery group, field for field the battery's "EX0001" to "EX0012".
using BatteryPassiveData = BatteryParameterRecord;
// Battery group key (0 or 2) to the group's record, owned by the dialog.
using BatteryPassiveDataMap = std::map<int, std::unique_ptr<BatteryPassiveData>>;
// Cabinet index (or the automation block's slot) to the cabinet's system voltage in volts.
using SystemVoltageMap = std::map<int, float>;

// The system voltages in volts of cabinet slot 0 and slot 1 as last taken from the System Voltage
// page; the charging page checks its modes against them.
extern float g_systemVoltage[2];

// The battery group of a battery: the index of the group's first battery.
inline int BatteryGroupKey(int batteryIndex)
{
    return batteryIndex < 2 ? 0 : 2;
}

// A number's tenths from its decimal digits, the digits past the tenth cut: "23.3" gives 233, where
// the binary product of a single-precision 23.3 would give 232. False, and `tenths` untouched, for
// a text that is not a valid number. A negative number gives 0 and one beyond 6553.5 gives 65535,
// both outside every range of the battery rules.
bool TenthsFromText(const CString& text, WORD& tenths);
// The same over a value of the automation block, taken at its shortest decimal form.
WORD TenthsFromVolts(double volts);

// Millivolts of a voltage in volts, the digits past the millivolt cut: 22.6 gives 22600, where the
// binary product 22.6 * 1000 would cut to 22599. Below 0 gives 0, beyond 65.535 V 65535.
WORD MillivoltsFromVolts(double volts);

// A date text of six digits yymmdd into (yy << 16) + (mm << 8) + dd: 0 with the packed value for
// digits, 25 with -1 when a pair is not two digits, 0 with -1 for a text of another length (which
// every date rule then rejects).
int ConvertDate(const CString& text, DWORD& packed);

// The charging modes the dialog accepts; the first four of them are temperature compensated.
bool IsOfferedChargingMode(int mode);

// Whether the charging mode fits the system voltage: an empty text, or the reason it does not
// ("...charging requires system voltage values\r\nbetween ... V.").
CString ChargingModeVoltageFault(int mode, float systemVoltage);

// The station's battery backup time test as the disconnect rules see it: the stop-test voltage in
// millivolts applies to the group when the test is enabled and the group's key battery is expected.
struct BackupTestStop
{
    bool applies = false;
    WORD stopVoltage = 0;
};
// Whether `stop` asks for disconnect level main (tenths) 0.3 V below the stop-test voltage.
bool MainTooCloseToStopVoltage(const BackupTestStop& stop, WORD main);

// The last-focused field of the voltage page: 1-3 prioritized, main, reconnect of the first group,
// 4-6 the same of the second.
enum VoltageField : int
{
    vfPrioritized = 1,
    vfMain = 2,
    vfReconnect = 3,
    vfPrioritized2 = 4,
    vfMain2 = 5,
    vfReconnect2 = 6,
};

struct VoltageValues
{
    WORD prioritized = 0;
    WORD main = 0;
    WORD reconnect = 0;
};

// What the voltage page's check says: legal, or the message and the field (a VoltageField) to focus.
struct VoltageVerdict
{
    bool legal = true;
    CString message;
    int focus = 0;
};

// The voltage page's rules for the group of key `groupKey`; `lastFocused` picks the margin text and,
// for a margin fault, the field to focus (it may belong to the other group). `stop` is the backup
// test as read (revision 94 or above), none below.
VoltageVerdict CheckLegalVoltages(const VoltageValues& values, int groupKey, int lastFocused, bool bdm,
                                  const std::optional<BackupTestStop>& stop);

// One battery group of the automation block as its rules see it.
struct MacroGroup
{
    const BatteryPassiveData* record = nullptr;
    // The group's in-service date when the block gave one: validity and its parts.
    struct Date
    {
        bool valid = false;
        int year = 0;
        int month = 0;
        int day = 0;
    };
    std::optional<Date> serviceDate;
    // The system voltage of the key battery's cabinet, when the block gave one.
    std::optional<float> systemVoltage;
    // None when the station's backup test record could not be read: the 0.3 V rule is skipped.
    std::optional<BackupTestStop> stop;
    bool bdm = false;
};

// The automation block's rules over every group in key order: the lines in order, and whether a
// rejecting rule failed. The non-rejecting lines matter only when `rejected` is set.
struct MacroVerdict
{
    bool rejected = false;
    CString lines;
};
MacroVerdict CheckMacroGroups(const std::vector<MacroGroup>& groups);

// The system voltage range in tenths of a volt a cabinet may take.
struct SystemVoltageBounds
{
    WORD low = 0;
    WORD high = 0;
};
// By the charging mode of the cabinet's expected batteries (-1 when their modes differ); any
// voltage from 24.0 to 28.5 V for a cabinet without expected batteries.
SystemVoltageBounds SystemVoltageRange(bool batteriesExpected, int mode);
// The one charging mode of a cabinet's batteries on its two dependency ways: -1 for none on either,
// or for two that differ.
int CombinedChargingMode(int firstWay, int secondWay);

// What the System Voltage page says of a field: accepted with its volts, or the message.
struct SystemVoltageVerdict
{
    bool accepted = false;
    float volts = 0.0f;
    CString message;
};
// `mayBeSet`: the link allows a system voltage to be set (connected with capability 11, or an IDB
// open without a link).
SystemVoltageVerdict CheckSystemVoltage(const CString& text, const SystemVoltageBounds& range, int mode,
                                        bool mayBeSet);

// Where the system voltages of a station live: nowhere, on its cabinet-sub objects (FuncType 102)
// or on its cabinet objects (FuncType 7).
enum class SystemVoltageSource
{
    kNone,
    kCabinetSub,
    kCabinet,
};
// By the IDB's structure revision, the power system of cabinet 0 (-1 when not found) and the
// cabinet type of cabinet 0.
SystemVoltageSource SystemVoltageSourceOf(int structRev, int powerSystem, int cabinetType);

// The help context of a control of the battery parameters dialog or its pages: the dialog's own
// with F1 held or for a control not listed, else that of the control's field (a label's is its
// field's).
DWORD BatteryParametersHelpContext(int controlId, bool f1Held);

// The charging modes the charging page lists, in order: 0, 1, 5, 6 and 7, only 0 and 1 below
// structure revision 94; a stored mode the list lacks is added last, so that it is kept unless the
// user picks another. The list is selected by id.
std::vector<int> ChargingModeChoices(int structRev, int storedMode);

// Which boost controls of a group the charging mode enables.
struct BoostControls
{
    bool firstBoostDate = false;
    bool daysBetween = false;
    bool boostEvent = false;
    bool boostTime = false;
};
BoostControls BoostControlsOf(int mode);

// The batteries a group's record is written to, in list order: those standing in the cabinet of the
// group's key battery. `cabinets` gives each battery's index and cabinet number in list order.
struct BatteryCabinet
{
    int index = 0;
    int cabinet = 0;
};
std::vector<int> BatteriesOfGroup(int groupKey, const std::vector<BatteryCabinet>& cabinets);

// The automation block into the maps, per cabinet slot below the block's count (at most two): the
// group's record under its key (0, 2) and the slot's system voltage under the slot. A first boost
// date whose pairs are not digits leaves the record's date 0; one of another length gives -1, which
// the automation rules reject.
void FillBatteryMapsFromBlock(const VelkBatteryParametersRun& block, BatteryPassiveDataMap& records,
                              SystemVoltageMap& systemVoltages);
