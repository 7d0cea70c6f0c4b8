// The three copies from another IDB whose rules are their own: the marks of the support units, the
// battery parameters, and the system voltages with the windows the batteries of this IDB allow. Only
// units this IDB holds are touched; the copy changes marks and values, never the set of units.
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/dbh_misc.h"
#include "kolm/dbh/dbh_trace.h"
#include "kolm/dbh/format_dbh.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/dbh/unit_blocks.h"

#include "general/config_params.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <utility>

namespace
{

// The unit types whose marks are carried over, in order; the node units only when asked for.
struct MarkRow
{
    FuncType funcType;
    bool nodeUnit;
};
// The loop in CopyRU_ExpectedState runs down this table. With nodeUnits false it takes three rows
// (DC/DC converter, PDU and SAU), with nodeUnits true all seven.
const MarkRow kMarkRows[] = {
    {ftDC_DC_CONVERTER, false},
    {ftCABINET_SUB, true}, // CabinetSub
    {ftSCU, true},         // SCU
    {ftFAN, true},         // FAN
    {ftSHU, true},         // SHU
    {ftPDU, false},        // PDU
    {ftSAU, false},        // SAU
};

// Both limits belong to the range, so six dependency ways of an ECU are compared, 10 through 15.
constexpr BYTE kFirstEcuWay = 10;
constexpr BYTE kLastEcuWay = 15;

// The first byte of this parameter's value is the kind of the battery. Kind 0 ties a battery to
// the narrow voltage window, while in CopySystemVoltage a kind above 0 can open the wide one.
constexpr char kBatteryKindId[] = "EX0006";
// Batteries of the other kind must not get this value over a six-entry battery.
constexpr DWORD kSixEntries = 6;

// Voltage windows in volts, both limits included.
struct VoltageWindow
{
    float low;
    float high;
};
constexpr VoltageWindow kNarrowWindow = {26.7f, 27.7f};
// It contains the narrow window on both sides, so a voltage of 28.0 passes here and fails there,
// while 27.0 passes both.
constexpr VoltageWindow kWideWindow = {26.2f, 28.5f};

// Power systems that take the system voltages unchecked.
constexpr BYTE kUncheckedPowerSystems[] = {1, 2, 19, 26};
// Set in the mask given to CopySystemVoltage, this bit lifts the window check, provided the
// source's power system is not itself in the list above.
constexpr DWORD kBatteryMaskBit = 0x2000;

// A plain search of the list: 19 is found and gives true, 3 is not and gives false.
bool IsUnchecked(BYTE powerSystem)
{
    return std::find(std::begin(kUncheckedPowerSystems), std::end(kUncheckedPowerSystems), powerSystem) !=
           std::end(kUncheckedPowerSystems);
}

// A voltage equal to a limit passes. The comparison is made in float, with the limits rounded to
// float as well.
bool InWindow(float volts, const VoltageWindow& window)
{
    return volts >= window.low && volts <= window.high;
}

// The battery's data parameter k: "EX000k" below 10, "EX00kk" from 10.
void BatteryParameterId(DWORD k, BYTE* id)
{
    // Six characters and the terminator take seven of the eight bytes for any k up to 99.
    char text[8];
    // The number is padded with zeros to four digits: 7 gives "EX0007" and 12 gives "EX0012".
    snprintf(text, sizeof text, "EX%04u", unsigned(k));
    ParameterIdStrToChar(text, id);
}

// The highest data parameter number an id of four digits with two leading zeros can name.
constexpr DWORD kLastBatteryParameter = 99;

} // namespace

// The answer is in *marked; the return value only says whether the lookups worked. After a failure
// *marked is false, so a caller that ignored the return value would take the unit for one not held
// here.
bool CDBH_IDB_Obj::MarkedHere(FuncType unit, BYTE instance, bool* marked)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::MarkedHere()");
    *marked = false;
    const DWORD expected = IsExpected_RU(unit, instance);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    // The prepared mark is asked for only when the unit is not expected, since one of the two is
    // enough.
    const DWORD prepared = expected != 0 ? 0 : IsPrepared_RU(unit, instance);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    *marked = expected != 0 || prepared != 0;
    VELK_RETURN(true);
}

// Adds to the caller's list without clearing it, expected units first and prepared ones after
// them. If the second lookup fails, the expected units are already in the list.
bool CDBH_IDB_Obj::MarkedUnits(FuncType funcType, DBH_FuncIdList& units)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::MarkedUnits()");
    DBH_FuncIdList part;
    GetExpectedFuncs(funcType, part);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    units.Append(part);
    GetPreparedFuncs(funcType, part);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    units.Append(part);
    VELK_RETURN(true);
}

// A null result has two meanings: a failed lookup, or a unit without passive data, which is no
// failure. Callers therefore have to ask VELK_FAILED() before they test the pointer, as
// CopyBatteryParameters does.
CDBH_IDB_Element* CDBH_IDB_Obj::PassiveDataElement(FuncType unit, BYTE instance)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::PassiveDataElement()");
    const int kind = DBH_GetKindOfFunction(unit);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(nullptr);
    const int ix = DBH_GetIx(unit, instance);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(nullptr);
    // The cast below holds only for the blocks of passive and cable functions, so other kinds
    // leave here with null and no failure.
    if (kind != dbh_PassiveFunction && kind != dbh_CableFunction)
        VELK_RETURN(nullptr);
    // Unit blocks are asked for by a number one above the index: index 0 is block 1.
    auto* block = static_cast<CDBH_PFDB_Obj*>(GetUnitDB(kind, ix + 1));
    VELK_RETURN(block != nullptr ? block->m_data.passiveData : nullptr);
}

// Works in three steps: collect the source's marks by kMarkRows and set them here, align the ways
// of the ECUs, then clear the BFU state. A failure ends the copy at once, and nothing here takes
// back the marks already set.
bool CDBH_IDB_Obj::CopyRU_ExpectedState(CDBH_IDB_Obj* source, bool nodeUnits)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::CopyRU_ExpectedState()");
    if (!VELK_REQUIRE(source != NULL))
        DBH_FAILURE_RETURN(false);
    DBH_FuncIdList expected, prepared, part;
    for (const MarkRow& row : kMarkRows)
    {
        if (row.nodeUnit && !nodeUnits)
            continue;
        // The list calls report trouble through VELK_FAILED() alone, so it is asked after each
        // one, before the part is appended.
        source->GetExpectedFuncs(row.funcType, part);
        if (VELK_FAILED())
            DBH_FAILURE_RETURN(false);
        expected.Append(part);
        source->GetPreparedFuncs(row.funcType, part);
        if (VELK_FAILED())
            DBH_FAILURE_RETURN(false);
        prepared.Append(part);
    }
    // The pairs hold pointers, so the lists are not copied. Expected marks are set before prepared
    // ones; for a unit found in both lists SetPrepared would be the later call.
    for (const auto& [list, letter] : {std::pair{&expected, 'E'}, std::pair{&prepared, 'P'}})
    {
        for (const FuncId& unit : *list)
        {
            bool marked = false;
            if (!MarkedHere(unit.funcType, unit.instance, &marked))
                DBH_FAILURE_RETURN(false);
            // Skipping a unit that is neither expected nor prepared here is what keeps the set of
            // units unchanged. Without it, a mark of the source would add the unit to this IDB.
            if (!marked)
                continue;
            if (letter == 'E')
                SetExpected(unit.funcType, unit.instance);
            else
                SetPrepared(unit.funcType, unit.instance);
            if (VELK_FAILED())
                DBH_FAILURE_RETURN(false);
        }
    }
    DBH_FuncIdList ecus;
    // The ECU's own marks are not copied. The list only tells which ECUs to compare way by way,
    // under the same instance number on both sides.
    if (!source->MarkedUnits(ftECU, ecus))
        DBH_FAILURE_RETURN(false);
    for (const FuncId& ecu : ecus)
    {
        bool marked = false;
        if (!MarkedHere(ecu.funcType, ecu.instance, &marked))
            DBH_FAILURE_RETURN(false);
        if (!marked)
            continue;
        for (BYTE way = kFirstEcuWay; way <= kLastEcuWay; ++way)
        {
            const OMS_kolm_dep_way_state_type mine = DBH_GetDepWayState(ftECU, ecu.instance, way);
            if (VELK_FAILED())
                DBH_FAILURE_RETURN(false);
            const OMS_kolm_dep_way_state_type theirs = source->DBH_GetDepWayState(ftECU, ecu.instance, way);
            if (VELK_FAILED())
                DBH_FAILURE_RETURN(false);
            // Only a way that is expected or prepared on both sides changes.
            const auto inUse = [](OMS_kolm_dep_way_state_type s)
            { return s == oms_kolm_dep_way_state_prepared || s == oms_kolm_dep_way_state_expected; };
            // With prepared here and expected in the source the way becomes expected. If either
            // side has another state, this IDB keeps its own.
            if (!inUse(mine) || !inUse(theirs))
                continue;
            SetDepWayState(ftECU, ecu.instance, way, theirs);
            if (VELK_FAILED())
                DBH_FAILURE_RETURN(false);
        }
    }
    // Comes last, once the marks and ways are final, and is reached even when no unit matched.
    ClearExpBFUstate();
    VELK_RETURN(true);
}

// Runs in two passes. The first compares the system voltages of this IDB with the kinds of the
// source's batteries and may end the copy before anything is written; the second copies the
// parameters battery by battery.
bool CDBH_IDB_Obj::CopyBatteryParameters(CDBH_IDB_Obj* source)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::CopyBatteryParameters()");
    if (!VELK_REQUIRE(source != NULL))
        DBH_FAILURE_RETURN(false);
    DBH_FuncIdList batteries;
    if (!source->MarkedUnits(ftBATTERY, batteries))
        DBH_FAILURE_RETURN(false);
    BYTE kindId[4];
    ParameterIdStrToChar(kBatteryKindId, kindId);

    // A source battery of kind 0 needs every system voltage of this IDB in the narrow window.
    DWORD voltages = 0;
    if (!GetValue(m_cdb->m_data.kolm_SystemVoltage, DBH_SystemVoltage::No_of_Entries, &voltages))
        DBH_FAILURE_RETURN(false);
    // The cap also keeps the index within what the voltage accessor addresses. With no voltages
    // stored the loop does not run, and the copy goes ahead unchecked.
    for (DWORD v = 0; v < voltages && v < DWORD(MAX_NO_OF_CABINETS); ++v)
    {
        float volts = 0;
        const OMS_kolm_result_type got = GetSystemVoltage(volts, BYTE(v));
        if (VELK_FAILED() || got != oms_kolm_result_ok)
            DBH_FAILURE_RETURN(false);
        // The whole source list is tested against each voltage, including batteries this IDB does
        // not hold, so one of those can stop the copy too.
        for (const FuncId& battery : batteries)
        {
            CByteArray value;
            const OMS_kolm_result_type result =
                source->GetParameter(ftBATTERY, battery.instance, kindId, value);
            if (VELK_FAILED())
                DBH_FAILURE_RETURN(false);
            // A battery that does not give its kind makes no demand on the voltage.
            if (result != oms_kolm_result_ok || value.GetSize() == 0)
                continue;
            // These limits are doubles, unlike the floats of kNarrowWindow. 27.7 held as a float
            // is about 27.7000008, so it lies outside here but inside for InWindow.
            const double narrowLow = 26.7, narrowHigh = 27.7;
            // For example 28.0 volts and a battery of kind 0 end the copy, while kind 1 lets the
            // loop go on. The result is still true, so the caller cannot tell this case from a
            // finished copy.
            if (value[0] == 0 && (double(volts) < narrowLow || double(volts) > narrowHigh))
                VELK_RETURN(true); // the voltages do not suit these batteries: nothing is copied
        }
    }

    DBH_FuncIdList mine;
    if (!MarkedUnits(ftBATTERY, mine))
        DBH_FAILURE_RETURN(false);
    // The list of this IDB gives only its length; the instances come from the source. With five
    // batteries there and three here, the first three of the source are looked at, and one that is
    // skipped is not made up for by a later one.
    for (INT_PTR b = 0; b < batteries.GetSize() && b < mine.GetSize(); ++b)
    {
        const BYTE instance = batteries[b].instance;
        // A battery this IDB does not hold is passed over instead of failing the lookup.
        bool marked = false;
        if (!MarkedHere(ftBATTERY, instance, &marked))
            DBH_FAILURE_RETURN(false);
        if (!marked)
            continue;
        BYTE ruType = 0;
        // The type is that of the source's battery. It is tested only after the data elements have
        // been read, so a failed read there fails the copy for other types as well.
        source->GetRU_Type(ftBATTERY, instance, &ruType);
        if (VELK_FAILED())
            DBH_FAILURE_RETURN(false);
        CDBH_IDB_Element* theirData = source->PassiveDataElement(ftBATTERY, instance);
        if (VELK_FAILED())
            DBH_FAILURE_RETURN(false);
        CDBH_IDB_Element* myData = PassiveDataElement(ftBATTERY, instance);
        if (VELK_FAILED())
            DBH_FAILURE_RETURN(false);
        // No failure was reported, so one side simply has no passive data for this battery and
        // there is nothing to copy from or to.
        if (theirData == nullptr || myData == nullptr)
            continue;
        DWORD theirEntries = 0, myEntries = 0;
        if (!GetValue(theirData, DBH_UnitPassiveData::Number_of_Entries, &theirEntries) ||
            !GetValue(myData, DBH_UnitPassiveData::Number_of_Entries, &myEntries))
            DBH_FAILURE_RETURN(false);
        if (ruType != 0)
            continue;
        // Stays within the entries both sides have: with 12 there and 6 here, parameters 1 to 6
        // are copied.
        const DWORD last = std::min({theirEntries, myEntries, kLastBatteryParameter});
        for (DWORD k = 1; k <= last; ++k)
        {
            BYTE id[4];
            BatteryParameterId(k, id);
            CByteArray value;
            const OMS_kolm_result_type result = source->GetParameter(ftBATTERY, instance, id, value);
            if (VELK_FAILED())
                DBH_FAILURE_RETURN(false);
            // A parameter the source cannot give leaves the value of this IDB as it was.
            if (result != oms_kolm_result_ok)
                continue;
            // Parameter 6 is the battery kind. With six entries here a first byte of 0 or 1 is
            // copied and 2 is not; with ten entries 2 is copied as well.
            if (k == 6 && myEntries == kSixEntries && value.GetSize() > 0 && value[0] > 1)
                continue;
            DBH_SetParameter(ftBATTERY, instance, id, value);
            if (VELK_FAILED())
                DBH_FAILURE_RETURN(false);
        }
    }
    VELK_RETURN(true);
}

// Replaces voltages index by index. Either each one is taken as it is, or a voltage must lie in
// the window that the batteries of this IDB allow. The stored entry count is not changed.
bool CDBH_IDB_Obj::CopySystemVoltage(CDBH_IDB_Obj* source, BYTE powerSystem, BYTE sourcePowerSystem,
                                     DWORD mask)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::CopySystemVoltage()");
    if (!VELK_REQUIRE(source != NULL))
        DBH_FAILURE_RETURN(false);
    DWORD myCount = 0, theirCount = 0;
    if (!GetValue(m_cdb->m_data.kolm_SystemVoltage, DBH_SystemVoltage::No_of_Entries, &myCount) ||
        !GetValue(source->m_cdb->m_data.kolm_SystemVoltage, DBH_SystemVoltage::No_of_Entries, &theirCount))
        DBH_FAILURE_RETURN(false);
    // The accessors address at most one voltage a cabinet.
    const DWORD count = std::min({myCount, theirCount, DWORD(MAX_NO_OF_CABINETS)});
    // Power system 19 is unchecked whatever the mask says. Power system 3 with the mask bit set is
    // unchecked for source system 5, but checked for source system 19.
    const bool unchecked =
        IsUnchecked(powerSystem) || ((mask & kBatteryMaskBit) != 0 && !IsUnchecked(sourcePowerSystem));
    DBH_FuncIdList batteries;
    // The batteries are only needed for choosing a window, so an unchecked copy does not look them
    // up and cannot fail on them.
    if (!unchecked && !MarkedUnits(ftBATTERY, batteries))
        DBH_FAILURE_RETURN(false);
    BYTE kindId[4];
    ParameterIdStrToChar(kBatteryKindId, kindId);

    // What the batteries seen so far tell; kept over all indexes, as the station's rules have it.
    bool kindZeroSeen = false, otherKindSeen = false;
    // A kind is one byte, 0 to 255, so -1 cannot be mistaken for one.
    int lastKind = -1; // none
    for (DWORD v = 0; v < count; ++v)
    {
        float volts = 0;
        const OMS_kolm_result_type got = source->GetSystemVoltage(volts, BYTE(v));
        if (VELK_FAILED() || got != oms_kolm_result_ok)
            DBH_FAILURE_RETURN(false);
        bool take = unchecked;
        if (!unchecked)
        {
            for (const FuncId& battery : batteries)
            {
                OMS_kolm_position_type position;
                GetPosition(ftBATTERY, battery.instance, &position);
                if (VELK_FAILED())
                    DBH_FAILURE_RETURN(false);
                // A battery speaks for the voltage whose index equals its cabinet position and is
                // passed over for the others.
                if (position.cabinetPosition != v)
                    continue;
                CByteArray value;
                const OMS_kolm_result_type result = GetParameter(ftBATTERY, battery.instance, kindId, value);
                if (VELK_FAILED())
                    DBH_FAILURE_RETURN(false);
                if (result != oms_kolm_result_ok || value.GetSize() == 0)
                    continue;
                if (value[0] == 0)
                    kindZeroSeen = true;
                else
                    otherKindSeen = true;
                lastKind = value[0];
            }
            // Narrow unless only kinds above 0 were seen. With kind 2 in cabinet 0 and no battery
            // in cabinet 1, both indexes get the wide window, as the kind carries over. If cabinet
            // 1 has kind 0 instead, it and all later indexes get the narrow one.
            VoltageWindow window = kNarrowWindow;
            if (kindZeroSeen && otherKindSeen)
                lastKind = -1;
            else if (lastKind > 0)
                window = kWideWindow;
            take = InWindow(volts, window);
        }
        // A refused voltage is no failure: this IDB keeps its own value at that index and the next
        // one is tried.
        if (!take)
            continue;
        // The getter gives volts, but the setter is handed ten times that: 27.2 goes over as 272.
        SetSystemVoltage(volts * 10, BYTE(v));
        if (VELK_FAILED())
            DBH_FAILURE_RETURN(false);
    }
    VELK_RETURN(true);
}
