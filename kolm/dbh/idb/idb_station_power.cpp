// The power system of the station: battery parameters of three generations, the battery test and
// backup-time test schedules, power supply and distribution limits, the set-up value, one system
// voltage per cabinet and the supply voltage of each antenna system.
//
// The image keeps voltages and temperatures in tenths, the compensation slope in thousandths and system
// voltages in thousandths of a volt; the records hold volts. Products are truncated toward zero after a
// tiny lift (1e-6), so that 27.3 V, which binary floating point makes 272.99999999999997 tenths, is
// stored as 273 and not 272; a product that really lies below the integer (272.9999) still truncates.
#include "general/conv_table.h"
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/dbh_trace.h"
#include "kolm/dbh/element_fields.h"
#include "kolm/dbh/format_dbh.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace
{

// Names the scaling between a stored integer and a record value. BatteryTypeRow carries one of
// these, and both the getter and the setter of the 26.0 battery parameters switch on it, so a new
// enumerator needs a case in both switches; without one the value would pass through as 0.
enum class Conversion
{
    AsIs,            // integer to integer; the setter writes the low bits of the field's width
    Tenths,          // / 10 in; x 10 out, truncated
    ThousandthsRound // / 1000 in; x 1000 out, rounded to nearest as "%.0f" formats it
};

// Measured in units of the scaled product, not in volts: on a product in tenths it amounts to 1e-7
// V. It must stay far below 1, or a real fraction would be pushed up to the next integer.
constexpr double kTruncateLift = 1e-6;

// Single precision carries about seven digits: its lift is as much wider.
constexpr double kTruncateLiftSingle = 1e-4;

// The lift takes the sign of the product, so it moves the value away from zero on both sides:
// -4.9999999999 becomes -5.0000009999 and truncates to -5. A positive lift on a negative product
// would push it the wrong way. The wider single-precision lift is needed because floats near 273
// lie about 0.00003 apart: the neighbour 272.99997 plus 1e-6 still truncates to 272, while plus
// 1e-4 it reaches 273.
LONG TruncateProduct(double product, double lift = kTruncateLift)
{
    return LONG(std::trunc(product + (product < 0 ? -lift : lift)));
}

// Rounds by formatting without decimals and parsing the digits back, so the result follows the
// rounding of the C library's printf. A slope of -0.072 V gives a product near -72, the text "-72"
// and the value -72, even when the binary product falls slightly short of it. No lift is needed
// here, since rounding absorbs such small errors in both directions.
LONG RoundProduct(double product)
{
    char text[64];
    snprintf(text, sizeof text, "%.0f", product);
    // Stays 0 if the text holds no number that sscanf can read.
    int value = 0;
    sscanf(text, "%d", &value);
    return LONG(value);
}

// The battery type entry, in the order of the entry.
struct BatteryTypeRow
{
    // The offset in this row counts from the start of one battery type entry, not from the start
    // of the element; callers add the base of the entry. The row is held by reference, so it has
    // to outlive the table.
    const DBH_FieldRow& field;
    Conversion conversion;
    // Exactly one of the two member pointers is set in a row, and the conversion decides which:
    // AsIs goes through whole, the two scaled conversions go through real. The loops dereference
    // the chosen pointer without a test, so a row whose pointer does not fit its conversion would
    // dereference a null member pointer.
    double Kolm_BatteryType::*real;
    int Kolm_BatteryType::*whole;
};

// One table drives both directions, so a field added here is read and written with the same place
// and scale. Addressing comes from the offset of the row, so the order of the rows sets the order
// of access and not the layout.
const BatteryTypeRow kBatteryTypeRows[] = {
    {DBH_BatteryType::Charging_Voltage, Conversion::Tenths, &Kolm_BatteryType::chargingVoltage, nullptr},
    {DBH_BatteryType::Temp_Comp_Voltage_Slope, Conversion::ThousandthsRound,
     &Kolm_BatteryType::tempCompVoltageSlope, nullptr},
    {DBH_BatteryType::Nominal_Temp, Conversion::Tenths, &Kolm_BatteryType::nominalTemp, nullptr},
    {DBH_BatteryType::Temp_Comp_Min_Voltage, Conversion::Tenths, &Kolm_BatteryType::tempCompMinVoltage,
     nullptr},
    {DBH_BatteryType::Temp_Comp_Max_Voltage, Conversion::Tenths, &Kolm_BatteryType::tempCompMaxVoltage,
     nullptr},
    {DBH_BatteryType::Increased_Charge_Voltage, Conversion::Tenths, &Kolm_BatteryType::increasedChargeVoltage,
     nullptr},
    {DBH_BatteryType::Boost_Charge_Time, Conversion::AsIs, nullptr, &Kolm_BatteryType::boostChargeTime},
    {DBH_BatteryType::Boost_Charge_Trigger_Voltage, Conversion::Tenths,
     &Kolm_BatteryType::boostChargeTriggerVoltage, nullptr},
    {DBH_BatteryType::Equalize_Charge_Time, Conversion::AsIs, nullptr, &Kolm_BatteryType::equalizeChargeTime},
    {DBH_BatteryType::Equalize_Charge_Cyclic_Interval, Conversion::AsIs, nullptr,
     &Kolm_BatteryType::equalizeChargeCyclicInterval},
    {DBH_BatteryType::Intermittent_Charge_Connect_Voltage, Conversion::Tenths,
     &Kolm_BatteryType::intermittentChargeConnectVoltage, nullptr},
    {DBH_BatteryType::Intermittent_Charge_Connect_Time, Conversion::AsIs, nullptr,
     &Kolm_BatteryType::intermittentChargeConnectTime},
    {DBH_BatteryType::Intermittent_Charge_Disonnect_Time, Conversion::AsIs, nullptr,
     &Kolm_BatteryType::intermittentChargeDisconnectTime},
};

// The parameter set of "Kolm Battery Parameters 26:0" after its count, as they are.
struct BatterySetRow
{
    // Unlike in BatteryTypeRow, this offset counts from the start of the element and is used
    // without a base.
    const DBH_FieldRow& field;
    int Kolm_BatteryParameters::*member;
};

// The last row fills noOfBatteryTypes, which the getter checks right after its loop over this
// table. Dropping that row would leave the check looking at whatever the caller's record held
// before.
const BatterySetRow kBatterySetRows[] = {
    {DBH_BatteryParameters_26_0::Charging_Mode, &Kolm_BatteryParameters::chargingMode},
    {DBH_BatteryParameters_26_0::Charge_Max_Current, &Kolm_BatteryParameters::chargeMaxCurrent},
    {DBH_BatteryParameters_26_0::Battery_Disconnect_Temp, &Kolm_BatteryParameters::disconnectTemp},
    {DBH_BatteryParameters_26_0::Battery_Disconnect_Temp_Cease_Offset,
     &Kolm_BatteryParameters::disconnectTempCeaseOffset},
    {DBH_BatteryParameters_26_0::Battery_Type, &Kolm_BatteryParameters::batteryType},
    {DBH_BatteryParameters_26_0::Number_of_Battery_Types, &Kolm_BatteryParameters::noOfBatteryTypes},
};

// The stride from one battery type to the next, taken as the end of the last field in the entry.
// If a field is ever placed behind Intermittent_Charge_Disonnect_Time, this sum has to move to it,
// or neighbouring entries would overlap.
constexpr WORD kBatteryTypeSize = DBH_BatteryType::Intermittent_Charge_Disonnect_Time.offset +
                                  DBH_BatteryType::Intermittent_Charge_Disonnect_Time.width;
// The entries start directly behind the number of battery types, which is taken to fill one byte.
constexpr DWORD kFirstBatteryType = DBH_BatteryParameters_26_0::Number_of_Battery_Types.offset + 1;

// Power supply and distribution: every field in tenths of a volt, signed or not as its row says.
template <class Record> struct TenthsRow
{
    // Its op selects the signed or the unsigned accessor in the two lambdas further down; the
    // scale is not in the row because ReadTenths and WriteTenths apply the same factor of ten to
    // each row.
    const DBH_FieldRow& field;
    double Record::*member;
};

// Used by GetPowerSupply and SetPowerSupply alike, which keeps the two directions in step. A row
// with the wrong member would still compile, since the members share the type double.
const TenthsRow<Kolm_PowerSupply> kPowerSupplyRows[] = {
    {DBH_PowerSupply::Nominal_Voltage, &Kolm_PowerSupply::nominalVoltage},
    {DBH_PowerSupply::System_Overvoltage_Alarm_Cease_Offset, &Kolm_PowerSupply::overvoltageCeaseOffset},
    {DBH_PowerSupply::System_Overvoltage_Alarm_Level, &Kolm_PowerSupply::overvoltageLevel},
    {DBH_PowerSupply::System_Undervoltage_Alarm_Cease_Offset, &Kolm_PowerSupply::undervoltageCeaseOffset},
    {DBH_PowerSupply::System_Undervoltage_Alarm_Level, &Kolm_PowerSupply::undervoltageLevel},
};

const TenthsRow<Kolm_PowerDistribution> kPowerDistributionRows[] = {
    {DBH_PowerDistribution::Main_Load_Undervoltage_Disconnect,
     &Kolm_PowerDistribution::mainLoadUndervoltageDisconnect},
    {DBH_PowerDistribution::Priority_Load_Undervoltage_Disconnect,
     &Kolm_PowerDistribution::priorityLoadUndervoltageDisconnect},
    {DBH_PowerDistribution::Undervoltage_Disconnect_Cease_Offset,
     &Kolm_PowerDistribution::undervoltageDisconnectCeaseOffset},
};

// Pointers, because an array cannot hold references. The position in this list is the index into
// expectedBackupTime of the record, so reordering it would swap backup times between the slots.
// Its length also sets the loop bounds and the size of the getter's local buffer.
const DBH_FieldRow* const kExpectedBackupTimes[] = {
    &DBH_BatteryTimeTest::Expected_backup_time_0, &DBH_BatteryTimeTest::Expected_backup_time_1,
    &DBH_BatteryTimeTest::Expected_backup_time_2, &DBH_BatteryTimeTest::Expected_backup_time_3,
    &DBH_BatteryTimeTest::Expected_backup_time_4, &DBH_BatteryTimeTest::Expected_backup_time_5,
};

// In these three lists a one-byte count comes first and the entries follow directly, hence the + 1
// after the offset of the count.
constexpr DWORD kFirstMonth = DBH_BatteryTestParameters::Number_of_Entries.offset + 1;
constexpr DWORD kFirstSystemVoltage = DBH_SystemVoltage::No_of_Entries.offset + 1;
constexpr DWORD kFirstAntennaVoltage = DBH_RUS_AntennaSystemVoltage::Number_of_Entries.offset + 1;
// The end of TMA_Voltage serves as the stride between antenna entries, so TMA_Voltage has to
// remain the last field of an entry.
constexpr WORD kAntennaVoltageEntrySize =
    DBH_TMA_VoltageEntry::TMA_Voltage.offset + DBH_TMA_VoltageEntry::TMA_Voltage.width;

// Any other op counts as unsigned. Reading a signed field as unsigned would turn a small negative
// number into a large positive one, so the getters and setters ask this before they pick an
// accessor.
bool IsSigned(const DBH_FieldRow& field)
{
    return field.op == DBH_FieldOp::SignedValue;
}

} // namespace

// ---- Battery parameters ----

OMS_kolm_result_type CDBH_IDB_Obj::GetBatteryParameters_26_0(Kolm_BatteryParameters* data)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetBatteryParameters_26_0()");
    // The conditions run from left to right and stop at the first that fails, so the element is
    // not looked up and data is not touched unless state, struct revision and pointer have passed.
    if (!StateGate(dbh_gate_idle) ||
        !RevisionGate(oms_kolm_struct_rev_26_0, "GetStructRev() >= oms_kolm_struct_rev_26_0") ||
        !VELK_REQUIRE_TEXT(data != NULL, "data != NULL"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    CDBH_IDB_Element* element = m_cdb->m_data.kolm_BatteryParameters_26_0;
    DWORD sets = 0;
    if (!GetValue(element, DBH_BatteryParameters_26_0::Number_of_Entries, &sets))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // Stored before the check, so the caller can see the count that was found even when the call
    // then fails. From here on the record is filled step by step, and its contents as a whole
    // count only when the result is ok.
    data->noOfParameterSets = int(sets);
    // The offsets used below describe a single parameter set. With another count the battery types
    // could not be located by them, so the call stops here.
    if (!VELK_REQUIRE_TEXT(sets == 1, "1 == noOfBatteryParameters"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    for (const BatterySetRow& row : kBatterySetRows)
    {
        DWORD value = 0;
        if (!GetValue(element, row.field, &value))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        data->*row.member = int(value);
    }
    // Has to follow the loop, which has just read this number from the element. The fixed loop
    // below relies on it: it walks MAX_NO_BATTERY_DATA entries in the element and in the record's
    // array.
    if (!VELK_REQUIRE_TEXT(data->noOfBatteryTypes == MAX_NO_BATTERY_DATA, "3 == noOfBatteryTypes"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    for (int t = 0; t < MAX_NO_BATTERY_DATA; ++t)
    {
        Kolm_BatteryType& type = data->batteryTypes[t];
        // Type 0 begins at kFirstBatteryType, type 1 one entry size further and type 2 two entry
        // sizes further; the row offsets are then added to this base.
        const DWORD base = kFirstBatteryType + kBatteryTypeSize * DWORD(t);
        for (const BatteryTypeRow& row : kBatteryTypeRows)
        {
            LONG value = 0;
            DWORD plain = 0;
            // The signed and the unsigned accessor take different output types, so the result
            // lands in value or in plain. An unsigned result is moved into value below, and the
            // switch then has one source to work from.
            const bool ok = IsSigned(row.field)
                                ? GetSignedValue(element, base + row.field.offset, row.field.width, &value)
                                : GetValue(element, base + row.field.offset, row.field.width, &plain);
            if (!ok)
                DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
            if (!IsSigned(row.field))
                value = LONG(plain);
            // The reverse of the switch in the setter. A stored 545 becomes 54.5 as Tenths, a
            // stored -72 becomes -0.072 as ThousandthsRound, and an AsIs value goes into the int
            // member unchanged.
            switch (row.conversion)
            {
            case Conversion::AsIs:
                type.*row.whole = int(value);
                break;
            case Conversion::Tenths:
                type.*row.real = double(value) / 10.0;
                break;
            case Conversion::ThousandthsRound:
                type.*row.real = double(value) / 1000.0;
                break;
            }
        }
    }
    VELK_RETURN(oms_kolm_result_ok);
}

// Mirrors the getter over the same two tables: count, set fields, then the battery types. The
// order of the checks matters, since the counts are read through data and so come after the null
// test.
OMS_kolm_result_type CDBH_IDB_Obj::SetBatteryParameters_26_0(Kolm_BatteryParameters* data)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetBatteryParameters_26_0()");
    if (!StateGate(dbh_gate_idle) ||
        !RevisionGate(oms_kolm_struct_rev_26_0, "GetStructRev() >= oms_kolm_struct_rev_26_0") ||
        !VELK_REQUIRE(data != NULL))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // Both counts are checked before the first byte: a refused record leaves the element as it was.
    if (!VELK_REQUIRE_TEXT(data->noOfParameterSets == 1, "1 == noOfBatteryParameters") ||
        !VELK_REQUIRE_TEXT(data->noOfBatteryTypes == MAX_NO_BATTERY_DATA, "3 == noOfBatteryTypes"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    CDBH_IDB_Element* element = m_cdb->m_data.kolm_BatteryParameters_26_0;
    if (!SetValue(element, DBH_BatteryParameters_26_0::Number_of_Entries, DWORD(data->noOfParameterSets)))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // Also writes the number of battery types, through the last row of the table; the check above
    // has already tied it to MAX_NO_BATTERY_DATA, the number of entries written below.
    for (const BatterySetRow& row : kBatterySetRows)
        if (!SetValue(element, row.field, DWORD(data->*row.member)))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    for (int t = 0; t < MAX_NO_BATTERY_DATA; ++t)
    {
        const Kolm_BatteryType& type = data->batteryTypes[t];
        const DWORD base = kFirstBatteryType + kBatteryTypeSize * DWORD(t);
        for (const BatteryTypeRow& row : kBatteryTypeRows)
        {
            // Holds the scaled integer for both accessors, so scaling and signedness stay
            // independent of each other: the switch settles the first and IsSigned the second.
            LONG value = 0;
            switch (row.conversion)
            {
            case Conversion::AsIs:
                value = LONG(type.*row.whole);
                break;
            case Conversion::Tenths:
                // 54.5 V becomes 545. A value with more than one decimal loses the rest: 54.57 V
                // gives about 545.7 and is stored as 545, which the getter returns as 54.5.
                value = TruncateProduct(type.*row.real * 10.0);
                break;
            case Conversion::ThousandthsRound:
                // The slope is rounded instead of truncated: 0.0727 gives about 72.7 and is stored
                // as 73, where truncation would give 72.
                value = RoundProduct(type.*row.real * 1000.0);
                break;
            }
            const bool ok = IsSigned(row.field)
                                ? SetSignedValue(element, base + row.field.offset, row.field.width, value)
                                : SetValue(element, base + row.field.offset, row.field.width, DWORD(value));
            if (!ok)
                DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        }
    }
    // Reached only when each write has succeeded; a failure on the way returns without setting the
    // changed flag here.
    MarkChanged();
    VELK_RETURN(oms_kolm_result_ok);
}

// Reads a second maximum charge current from an element of its own, which needs struct revision
// 34.0. The first one belongs to the 26.0 set and is not touched here.
OMS_kolm_result_type CDBH_IDB_Obj::GetBatteryParameters_34_0(Kolm_BatteryParameter2* data)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetBatteryParameters_34_0()");
    if (!StateGate(dbh_gate_idle) ||
        !RevisionGate(oms_kolm_struct_rev_34_0, "GetStructRev() >= oms_kolm_struct_rev_34_0") ||
        !VELK_REQUIRE_TEXT(data != NULL, "data != NULL"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    DWORD value = 0;
    if (!GetValue(m_cdb->m_data.kolm_BatteryParameters_34_0, DBH_BatteryParameters_34_0::Charge_Max_Current_2,
                  &value))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // Assigned after the read has succeeded, so a failed call leaves the caller's record as it
    // was.
    data->chargeMaxCurrent2 = int(value);
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::SetBatteryParameters_34_0(Kolm_BatteryParameter2* data)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetBatteryParameters_34_0()");
    if (!StateGate(dbh_gate_idle) ||
        !RevisionGate(oms_kolm_struct_rev_34_0, "GetStructRev() >= oms_kolm_struct_rev_34_0") ||
        !VELK_REQUIRE(data != NULL))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // Keeps the low 16 bits, so values from 0 to 65535 come back unchanged from the getter. A
    // larger one wraps: 70000 would be stored as 4464.
    if (!SetValue(m_cdb->m_data.kolm_BatteryParameters_34_0, DBH_BatteryParameters_34_0::Charge_Max_Current_2,
                  DWORD(data->chargeMaxCurrent2) & 0xFFFF))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    MarkChanged();
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::GetKolm_Battery_Parameters_52(Kolm_BatteryParameters52& data)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetKolm_Battery_Parameters_52()");
    // No idle-state gate here, in contrast to the 26.0 and 34.0 accessors; the struct revision
    // alone decides. The record comes by reference, so there is no pointer to test.
    if (!RevisionGate(oms_kolm_struct_rev_52_0, "GetStructRev() >= oms_kolm_struct_rev_52_0"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    CDBH_IDB_Element* element = m_cdb->m_data.kolm_BatteryParameters_52_0;
    DWORD temp = 0;
    LONG elevated = 0, floating = 0;
    // The three reads go into locals and the record is filled afterwards, so it changes completely
    // or not at all.
    if (!GetValue(element, DBH_BatteryParameters_52_0::Battery_Disconnect_High_Temp, &temp) ||
        !GetSignedValue(element, DBH_BatteryParameters_52_0::Elevated_Charge_Voltage, &elevated) ||
        !GetSignedValue(element, DBH_BatteryParameters_52_0::Float_Charge_Voltage, &floating))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    data.disconnectHighTemp = int(temp);
    // The record holds float here, not double as in the older battery types, so the division is
    // done in single precision: a stored 545 gives 54.5f.
    data.elevatedChargeVoltage = float(elevated) / 10.0f;
    data.floatChargeVoltage = float(floating) / 10.0f;
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::SetKolm_Battery_Parameters_52(Kolm_BatteryParameters52& data)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetKolm_Battery_Parameters_52()");
    if (!RevisionGate(oms_kolm_struct_rev_52_0, "GetStructRev() >= oms_kolm_struct_rev_52_0"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // The temperature is cut to its low 8 bits, which leaves 0 to 255 unchanged, while the two
    // voltages go through the signed accessor in tenths.
    CDBH_IDB_Element* element = m_cdb->m_data.kolm_BatteryParameters_52_0;
    // The product in single precision, as the record holds it; this setter leaves the changed flag.
    if (!SetValue(element, DBH_BatteryParameters_52_0::Battery_Disconnect_High_Temp,
                  DWORD(data.disconnectHighTemp) & 0xFF) ||
        !SetSignedValue(element, DBH_BatteryParameters_52_0::Elevated_Charge_Voltage,
                        TruncateProduct(double(data.elevatedChargeVoltage * 10.0f), kTruncateLiftSingle)) ||
        !SetSignedValue(element, DBH_BatteryParameters_52_0::Float_Charge_Voltage,
                        TruncateProduct(double(data.floatChargeVoltage * 10.0f), kTruncateLiftSingle)))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    VELK_RETURN(oms_kolm_result_ok);
}

// Reads the battery test schedule: fixed fields first, then as many start months as the count
// says. The individual read results are not looked at; VELK_FAILED() near the end decides for the
// whole call, so the record may already be partly filled when the call fails.
OMS_kolm_result_type CDBH_IDB_Obj::GetKolm_BatteryTestParameters(BatteryTestParameters& data)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetKolm_BatteryTestParameters()");
    if (!RevisionGate(oms_kolm_struct_rev_33_0, "GetStructRev() >= oms_kolm_struct_rev_33_0"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    CDBH_IDB_Element* element = m_cdb->m_data.kolm_BatteryTestParameters;
    // Start at zero because the reads below are not checked one by one; the code goes on with
    // these variables until the count test.
    DWORD backup = 0, health = 0, mode = 0, day = 0, months = 0, time = 0;
    GetValue(element, DBH_BatteryTestParameters::Minimum_backup_time, &backup);
    GetValue(element, DBH_BatteryTestParameters::Minimum_State_of_Health, &health);
    GetValue(element, DBH_BatteryTestParameters::Test_Mode, &mode);
    GetValue(element, DBH_BatteryTestParameters::Test_Start_Day, &day);
    GetValue(element, DBH_BatteryTestParameters::Number_of_Entries, &months);
    // A month count past the twelve the element and the record hold only comes with a damaged image.
    if (!DBH_CHECK_TEXT(months <= DWORD(MAX_NO_OF_TEST_START_MONTHS_DATA),
                        "noOfMonths <= MAX_NO_OF_TEST_START_MONTHS_DATA"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    data.minimumBackupTime = int(backup);
    data.minimumStateOfHealth = int(health);
    data.testMode = int(mode);
    data.testStartDay = int(day);
    data.noOfMonths = int(months);
    // The check above bounds months by the size of the record's array, so the index stays inside
    // it. With a count of 0 the loop does not run and the months already in the record stay as
    // they are; callers have to go by noOfMonths.
    for (DWORD m = 0; m < months; ++m)
    {
        DWORD month = 0;
        // Month entries lie one byte apart, since m is added without a factor: month 3 sits at
        // kFirstMonth + 3 plus the offset inside the entry.
        GetValue(element, kFirstMonth + m + DBH_TestStartMonth::Test_Start_Months.offset,
                 DBH_TestStartMonth::Test_Start_Months.width, &month);
        data.months[m] = int(month);
    }
    GetValue(element, DBH_BatteryTestParameters::Test_Start_Time, &time);
    data.testStartTime = int(time);
    // Collects the outcome of the unchecked reads above; without it a failed read would be
    // reported as ok.
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::SetKolm_BatteryTestParameters(BatteryTestParameters& data)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetKolm_BatteryTestParameters()");
    if (!RevisionGate(oms_kolm_struct_rev_33_0, "GetStructRev() >= oms_kolm_struct_rev_33_0"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // A negative count is refused too: cast to DWORD it would turn into a huge number, and the
    // getter would reject it when reading back.
    if (!VELK_REQUIRE_TEXT(data.noOfMonths >= 0 && data.noOfMonths <= MAX_NO_OF_TEST_START_MONTHS_DATA,
                           "noOfMonths <= MAX_NO_OF_TEST_START_MONTHS_DATA"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    CDBH_IDB_Element* element = m_cdb->m_data.kolm_BatteryTestParameters;
    if (!SetValue(element, DBH_BatteryTestParameters::Minimum_backup_time, DWORD(data.minimumBackupTime)) ||
        !SetValue(element, DBH_BatteryTestParameters::Minimum_State_of_Health,
                  DWORD(data.minimumStateOfHealth)) ||
        !SetValue(element, DBH_BatteryTestParameters::Test_Mode, DWORD(data.testMode)) ||
        !SetValue(element, DBH_BatteryTestParameters::Test_Start_Day, DWORD(data.testStartDay)) ||
        !SetValue(element, DBH_BatteryTestParameters::Number_of_Entries, DWORD(data.noOfMonths)))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // Writes just the months in use. Slots behind the count keep their former bytes, which does no
    // harm to reading because the getter stops at the count.
    for (int m = 0; m < data.noOfMonths; ++m)
        if (!SetValue(element, kFirstMonth + DWORD(m) + DBH_TestStartMonth::Test_Start_Months.offset,
                      DBH_TestStartMonth::Test_Start_Months.width, DWORD(data.months[m])))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // Lies at a fixed place given by its field row, independent of how many months were written.
    if (!SetValue(element, DBH_BatteryTestParameters::Test_Start_Time, DWORD(data.testStartTime)))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    MarkChanged();
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::GetBatteryBackupTimeTestParameters(BatteryBackupTimeTestParameters& data)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetBatteryBackupTimeTestParameters()");
    if (!StateGate(dbh_gate_idle) ||
        !RevisionGate(oms_kolm_struct_rev_12_0, "GetStructRev() >= oms_kolm_struct_rev_12_0"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    CDBH_IDB_Element* element = m_cdb->m_data.kolm_BatteryTimeTest;
    // Numbers and texts are gathered in locals first, and the record is filled after the last
    // check, so a failed read or conversion leaves the caller's data unchanged.
    DWORD enabled = 0, interval = 0, stop = 0;
    DWORD backup[std::size(kExpectedBackupTimes)] = {};
    if (!GetValue(element, DBH_BatteryTimeTest::Test_enabled, &enabled) ||
        !GetValue(element, DBH_BatteryTimeTest::Perform_test_every_n_day, &interval) ||
        !GetValue(element, DBH_BatteryTimeTest::Stop_test_at_voltage, &stop))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    for (size_t i = 0; i < std::size(kExpectedBackupTimes); ++i)
        if (!GetValue(element, *kExpectedBackupTimes[i], &backup[i]))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const DBH_FieldRow& dateField = DBH_BatteryTimeTest::Date_of_first_battery_backup_time_test;
    const DBH_FieldRow& timeField = DBH_BatteryTimeTest::Time_of_first_battery_backup_time_test;
    // Shared by the date and the time. That works because DateCharToStr has finished with the
    // first field before the second call uses the buffer again.
    BYTE scratch[8];
    char date[8] = {};
    DateCharToStr(element->Bound().FieldOrZeros(dateField.offset, dateField.width, scratch), date);
    // The time keeps its blanks: four characters as the station holds them.
    char time[8] = {};
    AsciiCharToStr(element->Bound().FieldOrZeros(timeField.offset, timeField.width, scratch), timeField.width,
                   time);
    // The two text conversions return nothing that is tested here, so the error state is asked
    // once after both.
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    data.testEnabled = BYTE(enabled);
    data.startDate = date;
    data.startTime = time;
    data.intervalDays = WORD(interval);
    // Taken over as the raw number without division by ten, unlike the voltages in the battery
    // type, supply and distribution records. The setter writes it back just as raw.
    data.stopVoltage = WORD(stop);
    for (size_t i = 0; i < std::size(kExpectedBackupTimes); ++i)
        data.expectedBackupTime[i] = WORD(backup[i]);
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::SetBatteryBackupTimeTestParameters(BatteryBackupTimeTestParameters& data)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetBatteryBackupTimeTestParameters()");
    if (!StateGate(dbh_gate_idle) ||
        !RevisionGate(oms_kolm_struct_rev_12_0, "GetStructRev() >= oms_kolm_struct_rev_12_0"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    CDBH_IDB_Element* element = m_cdb->m_data.kolm_BatteryTimeTest;
    const DBH_FieldRow& dateField = DBH_BatteryTimeTest::Date_of_first_battery_backup_time_test;
    const DBH_FieldRow& timeField = DBH_BatteryTimeTest::Time_of_first_battery_backup_time_test;
    // Both texts are converted before the first write. If a conversion reports an error, the call
    // ends at the VELK_FAILED() test with the element untouched.
    BYTE date[3] = {};
    DateStrToChar(data.startDate.GetString(), date);
    // The conversion and the write below both take the width from the field row, so this buffer
    // has to be at least as long as that width; the same goes for the date buffer.
    BYTE time[4] = {};
    AsciiStrToChar(data.startTime.GetString(), time, timeField.width);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // Date and time are written as ready-made bytes through Bound(), past the numeric SetValue.
    // The chain stops at the first write that fails.
    if (!SetValue(element, DBH_BatteryTimeTest::Test_enabled, data.testEnabled) ||
        !element->Bound().Write(dateField.offset, dateField.width, date) ||
        !element->Bound().Write(timeField.offset, timeField.width, time) ||
        !SetValue(element, DBH_BatteryTimeTest::Perform_test_every_n_day, data.intervalDays))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    for (size_t i = 0; i < std::size(kExpectedBackupTimes); ++i)
        if (!SetValue(element, *kExpectedBackupTimes[i], data.expectedBackupTime[i]))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    if (!SetValue(element, DBH_BatteryTimeTest::Stop_test_at_voltage, data.stopVoltage))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    MarkChanged();
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::GetKolm_SharedBattery(int& sharedBattery)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetKolm_SharedBattery()");
    if (!RevisionGate(oms_kolm_struct_rev_33_0, "GetStructRev() >= oms_kolm_struct_rev_33_0"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // The value passes through a local, so sharedBattery keeps its old content when the read
    // fails.
    DWORD value = 0;
    if (!GetValue(m_cdb->m_data.kolm_BatteryParameters_33_0, DBH_BatteryParameters_33_0::Shared_Battery,
                  &value))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    sharedBattery = int(value);
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::SetKolm_SharedBattery(int sharedBattery)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetKolm_SharedBattery()");
    // The write is part of the condition, so it does not happen unless the revision gate has
    // passed. The value is cut to 8 bits: 1 stays 1, while -1 would be stored as 255 and read back
    // as 255.
    if (!RevisionGate(oms_kolm_struct_rev_33_0, "GetStructRev() >= oms_kolm_struct_rev_33_0") ||
        !SetValue(m_cdb->m_data.kolm_BatteryParameters_33_0, DBH_BatteryParameters_33_0::Shared_Battery,
                  DWORD(sharedBattery) & 0xFF))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    MarkChanged();
    VELK_RETURN(oms_kolm_result_ok);
}

// ---- Power supply, distribution and set-up ----

namespace
{

// Reads or writes the tenths rows of one record through the object's field helpers.
template <class Record, size_t N, class Get>
bool ReadTenths(const TenthsRow<Record> (&rows)[N], Record& record, Get&& get)
{
    // The accessor passed in knows the element and the signedness; this loop knows the scale. It
    // stops at the first failing row, with the earlier members already set, which is why the
    // callers pass a local record and copy it after success.
    for (const TenthsRow<Record>& row : rows)
    {
        LONG value = 0;
        if (!get(row.field, &value))
            return false;
        record.*row.member = double(value) / 10.0;
    }
    return true;
}

// The counterpart of ReadTenths: scales by ten, truncates with the lift and hands the integer to
// the setter given. It stops at the first row that cannot be written; the rows before it have been
// written by then.
template <class Record, size_t N, class Set>
bool WriteTenths(const TenthsRow<Record> (&rows)[N], const Record& record, Set&& set)
{
    for (const TenthsRow<Record>& row : rows)
        if (!set(row.field, TruncateProduct(record.*row.member * 10.0)))
            return false;
    return true;
}

} // namespace

// A macro, so that the lambda is created inside the calling method: it captures that method's
// local variable named element and reaches the object's own GetValue and GetSignedValue. It can
// therefore be used only in a member function that has declared element beforehand. An unsigned
// value goes through plain, since GetValue delivers a DWORD.
#define DBH_TENTHS_GET                                                                                       \
    [&](const DBH_FieldRow& field, LONG* value)                                                              \
    {                                                                                                        \
        DWORD plain = 0;                                                                                     \
        if (IsSigned(field))                                                                                 \
            return GetSignedValue(element, field, value);                                                    \
        if (!GetValue(element, field, &plain))                                                               \
            return false;                                                                                    \
        *value = LONG(plain);                                                                                \
        return true;                                                                                         \
    }
// Depends on a local named element in the same way. Unsigned fields keep 8 bits, so their values
// have to lie between 0 and 25.5 V to come back unchanged: 25.5 V is stored as 255, whereas 25.6 V
// gives 256, whose low byte is 0. Signed fields are passed on without a mask.
#define DBH_TENTHS_SET                                                                                       \
    [&](const DBH_FieldRow& field, LONG value)                                                               \
    {                                                                                                        \
        return IsSigned(field) ? SetSignedValue(element, field, value)                                       \
                               : SetValue(element, field, DWORD(value) & 0xFF);                              \
    }

OMS_kolm_result_type CDBH_IDB_Obj::GetPowerSupply(Kolm_PowerSupply* data)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetPowerSupply()");
    if (!StateGate(dbh_gate_idle) ||
        !RevisionGate(oms_kolm_struct_rev_26_0, "GetStructRev() >= oms_kolm_struct_rev_26_0") ||
        !VELK_REQUIRE_TEXT(data != NULL, "data != NULL"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    CDBH_IDB_Element* element = m_cdb->m_data.kolm_PowerSupply_26_0;
    // Receives the rows one by one and is copied to the caller only after the last has been read,
    // so a failure halfway leaves *data unchanged.
    Kolm_PowerSupply read;
    if (!ReadTenths(kPowerSupplyRows, read, DBH_TENTHS_GET))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    *data = read;
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::SetPowerSupply(Kolm_PowerSupply* data)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetPowerSupply()");
    if (!StateGate(dbh_gate_idle) ||
        !RevisionGate(oms_kolm_struct_rev_26_0, "GetStructRev() >= oms_kolm_struct_rev_26_0") ||
        !VELK_REQUIRE_TEXT(data != NULL, "data != NULL"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // The name of this variable is fixed by DBH_TENTHS_SET, which refers to it in its body;
    // renaming it would break the expansion in the next statement.
    CDBH_IDB_Element* element = m_cdb->m_data.kolm_PowerSupply_26_0;
    // With an overvoltage level of 57.6 V, WriteTenths computes a product of about 576 and stores
    // 576; GetPowerSupply divides it back to 57.6.
    if (!WriteTenths(kPowerSupplyRows, *data, DBH_TENTHS_SET))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    MarkChanged();
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::GetPowerDistribution(Kolm_PowerDistribution* data)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetPowerDistribution()");
    if (!StateGate(dbh_gate_idle) ||
        !RevisionGate(oms_kolm_struct_rev_26_0, "GetStructRev() >= oms_kolm_struct_rev_26_0") ||
        !VELK_REQUIRE_TEXT(data != NULL, "data != NULL"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // Same path as GetPowerSupply, with another element and table; the macro picks up this local.
    CDBH_IDB_Element* element = m_cdb->m_data.kolm_PowerDistribution_26_0;
    Kolm_PowerDistribution read;
    if (!ReadTenths(kPowerDistributionRows, read, DBH_TENTHS_GET))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    *data = read;
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::SetPowerDistribution(Kolm_PowerDistribution* data)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetPowerDistribution()");
    if (!StateGate(dbh_gate_idle) ||
        !RevisionGate(oms_kolm_struct_rev_26_0, "GetStructRev() >= oms_kolm_struct_rev_26_0") ||
        !VELK_REQUIRE_TEXT(data != NULL, "data != NULL"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    CDBH_IDB_Element* element = m_cdb->m_data.kolm_PowerDistribution_26_0;
    // The changed flag is set below only if all rows of the table were written; a failing row ends
    // the call first.
    if (!WriteTenths(kPowerDistributionRows, *data, DBH_TENTHS_SET))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    MarkChanged();
    VELK_RETURN(oms_kolm_result_ok);
}

#undef DBH_TENTHS_GET
#undef DBH_TENTHS_SET

OMS_kolm_result_type CDBH_IDB_Obj::GetKolm_PowerSystemSetup(Kolm_PowerSystemSetup* data)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetKolm_PowerSystemSetup()");
    if (!RevisionGate(oms_kolm_struct_rev_51_0, "GetStructRev() >= oms_kolm_struct_rev_51_0") ||
        !VELK_REQUIRE_TEXT(data != NULL, "data != NULL"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // The set-up value is a plain number without a scale, held in an element of its own from
    // struct revision 51.0 on.
    DWORD value = 0;
    if (!GetValue(m_cdb->m_data.kolm_PowerSystemSetup, DBH_PowerSystemSetup::Kolm_Power_System_Setup_Value,
                  &value))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    data->setupValue = int(value);
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::SetKolm_PowerSystemSetup(Kolm_PowerSystemSetup* data)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetKolm_PowerSystemSetup()");
    // The order of the chain is needed: data->setupValue is evaluated in the last condition, after
    // the null test has passed. The value keeps 8 bits, so 0 to 255 survive a round trip.
    if (!RevisionGate(oms_kolm_struct_rev_51_0, "GetStructRev() >= oms_kolm_struct_rev_51_0") ||
        !VELK_REQUIRE(data != NULL) ||
        !SetValue(m_cdb->m_data.kolm_PowerSystemSetup, DBH_PowerSystemSetup::Kolm_Power_System_Setup_Value,
                  DWORD(data->setupValue) & 0xFF))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    MarkChanged();
    VELK_RETURN(oms_kolm_result_ok);
}

// ---- System voltage ----

OMS_kolm_result_type CDBH_IDB_Obj::GetSystemVoltage(float& volts, BYTE cabinet)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetSystemVoltage()");
    // The revision is fetched directly instead of through RevisionGate, because this method tells
    // two cases apart: a revision that cannot be determined is a failure, while a known one that
    // is too old gets its own result.
    const OMS_kolm_struct_rev_type rev = GetStructRev();
    if (VELK_FAILED() || rev == oms_kolm_struct_rev_unknown)
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // Below 11.0 the answer is "not applicable" and not an error. volts is left unset by this
    // path, so callers have to look at the result before using it.
    if (rev < oms_kolm_struct_rev_11_0)
        VELK_RETURN(oms_kolm_result_not_applicable);
    // The element holds one voltage per cabinet; a larger index would read the next element.
    if (!VELK_REQUIRE_TEXT(cabinet < MAX_NO_OF_CABINETS, "cabinet < MAX_NO_OF_CABINETS"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const DBH_FieldRow& field = DBH_SystemVoltageEntry::System_Voltage;
    DWORD value = 0;
    // An entry consists of this single field, so its width doubles as the stride: cabinet 0 reads
    // at the first entry and cabinet 2 two field widths further on.
    if (!GetValue(m_cdb->m_data.kolm_SystemVoltage,
                  kFirstSystemVoltage + field.width * cabinet + field.offset, field.width, &value))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // A stored 54500 becomes 54.5 V.
    volts = float(double(value)) / 1000.0f;
    VELK_RETURN(oms_kolm_result_ok);
}

// Takes tenths of a volt, while GetSystemVoltage returns volts: to have 54.5 read back, the caller
// passes 545. Passing 54.5 here would store 5400, which reads back as 5.4 V.
OMS_kolm_result_type CDBH_IDB_Obj::SetSystemVoltage(float tenths, BYTE cabinet)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetSystemVoltage()");
    // No gate of its own, but never a write without an IDB or past the cabinets the element holds.
    if (!VELK_REQUIRE_TEXT(m_cdb != NULL && m_cdb->m_data.kolm_SystemVoltage != NULL,
                           "NULL != m_cdb->m_data.kolm_SystemVoltage") ||
        !VELK_REQUIRE_TEXT(cabinet < MAX_NO_OF_CABINETS, "cabinet < MAX_NO_OF_CABINETS"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const DBH_FieldRow& field = DBH_SystemVoltageEntry::System_Voltage;
    // Truncates to whole tenths first and then scales to thousandths, so 545.9 gives 545 and is
    // stored as 54500. The 16-bit mask sets the upper limit: 655 tenths become 65500 and fit, but
    // 656 would become 65600 and wrap to 64.
    const DWORD thousandths = DWORD(LONG(std::trunc(double(tenths))) * 100) & 0xFFFF;
    if (!SetValue(m_cdb->m_data.kolm_SystemVoltage,
                  kFirstSystemVoltage + field.width * cabinet + field.offset, field.width, thousandths))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    MarkChanged();
    VELK_RETURN(oms_kolm_result_ok);
}

// ---- Antenna-system voltage ----

OMS_kolm_result_type
CDBH_IDB_Obj::GetAntennaSystemVoltageConfig(Kolm_RUS_AntennaSysVoltageConfig* ant_sysvoltage_conf)
{
    // Each stored voltage is a plain number that goes through the conversion table to become an
    // enumerated value in the record. As in the battery test getter, the reads are not checked
    // singly, and VELK_FAILED() at the end decides.
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetAntennaSystemVoltageConfig()");
    if (!VELK_REQUIRE_TEXT(ant_sysvoltage_conf != NULL, "ant_sysvoltage_conf != NULL") ||
        !RevisionGate(oms_kolm_struct_rev_36_0, "GetStructRev() >= oms_kolm_struct_rev_36_0"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    CDBH_IDB_Element* element = m_cdb->m_data.kolm_RUS_AntennaSystemVoltage;
    DWORD count = 0;
    GetValue(element, DBH_RUS_AntennaSystemVoltage::Number_of_Entries, &count);
    // Has to come before the loop, since the count read from the element bounds the index into the
    // entries array of the record.
    if (!DBH_CHECK_TEXT(count <= DWORD(MAX_NO_ENTRIES_OF_TMAVOLTAGE),
                        "noOfEntries <= MAX_NO_ENTRIES_OF_TMAVOLTAGE"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    ant_sysvoltage_conf->noOfEntries = int(count);
    for (DWORD e = 0; e < count; ++e)
    {
        // The start of entry e; the three field offsets below count from here.
        const DWORD at = kFirstAntennaVoltage + kAntennaVoltageEntrySize * e;
        DWORD funcType = 0, instance = 0, volts = 0;
        GetValue(element, at + DBH_TMA_VoltageEntry::Function_Type.offset,
                 DBH_TMA_VoltageEntry::Function_Type.width, &funcType);
        GetValue(element, at + DBH_TMA_VoltageEntry::Instance_data.offset,
                 DBH_TMA_VoltageEntry::Instance_data.width, &instance);
        GetValue(element, at + DBH_TMA_VoltageEntry::TMA_Voltage.offset,
                 DBH_TMA_VoltageEntry::TMA_Voltage.width, &volts);
        CString text;
        // The table is searched by text, so the number is turned into its decimal digits first: a
        // stored 12 is looked up as "12". The texts in the table therefore have to be bare numbers
        // for this to match.
        text.Format("%d", int(volts));
        Kolm_RUS_AntennaSysVoltageEntry& entry = ant_sysvoltage_conf->entries[e];
        entry.funcType = int(funcType);
        entry.instance = int(instance);
        entry.voltage = TMAvoltage_type(g_rusAntennaSystemVoltageConvTableObj.TextToID(text));
    }
    // Covers the count as well as the fields of the entries. The record has been written by now,
    // so on failure its contents must not be used.
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type
CDBH_IDB_Obj::SetAntennaSystemVoltageConfig(Kolm_RUS_AntennaSysVoltageConfig* ant_sysvoltage_conf)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetAntennaSystemVoltageConfig()");
    // The pointer test stands before the count test, which reads through the pointer. The limits
    // on the count keep the loop below inside the entries array and the list inside what the
    // getter accepts.
    if (!StateGate(dbh_gate_idle) ||
        !RevisionGate(oms_kolm_struct_rev_36_0, "GetStructRev() >= oms_kolm_struct_rev_36_0") ||
        !VELK_REQUIRE(ant_sysvoltage_conf != NULL) ||
        !VELK_REQUIRE_TEXT(ant_sysvoltage_conf->noOfEntries >= 0 &&
                               ant_sysvoltage_conf->noOfEntries <= MAX_NO_ENTRIES_OF_TMAVOLTAGE,
                           "noOfEntries <= MAX_NO_ENTRIES_OF_TMAVOLTAGE"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    CDBH_IDB_Element* element = m_cdb->m_data.kolm_RUS_AntennaSystemVoltage;
    if (!SetValue(element, DBH_RUS_AntennaSystemVoltage::Number_of_Entries,
                  DWORD(ant_sysvoltage_conf->noOfEntries)))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // Writes the entries in use; with a count of 0 only the count itself is stored, and the bytes
    // of former entries stay behind it unread by the getter.
    for (int e = 0; e < ant_sysvoltage_conf->noOfEntries; ++e)
    {
        const Kolm_RUS_AntennaSysVoltageEntry& entry = ant_sysvoltage_conf->entries[e];
        const DWORD at = kFirstAntennaVoltage + kAntennaVoltageEntrySize * DWORD(e);
        // The way back from the getter: the enumerated voltage is turned into its table text and
        // then into a number, so an identifier with the text "12" is stored as 12.
        const CString text =
            g_rusAntennaSystemVoltageConvTableObj.ID_ToText(int(entry.voltage), CT_PLAIN_LOOKUP);
        // atoi reads the leading digits and gives 0 for a text that does not begin with a number,
        // so such a text would be stored as a voltage of 0.
        const int volts = atoi(text.GetString());
        // Function type, instance and voltage are cut to one byte, so each has to lie between 0
        // and 255 to be read back as it was. A failing write ends the call, with the count and the
        // earlier entries already in the element.
        if (!SetValue(element, at + DBH_TMA_VoltageEntry::Function_Type.offset,
                      DBH_TMA_VoltageEntry::Function_Type.width, DWORD(entry.funcType) & 0xFF) ||
            !SetValue(element, at + DBH_TMA_VoltageEntry::Instance_data.offset,
                      DBH_TMA_VoltageEntry::Instance_data.width, DWORD(entry.instance) & 0xFF) ||
            !SetValue(element, at + DBH_TMA_VoltageEntry::TMA_Voltage.offset,
                      DBH_TMA_VoltageEntry::TMA_Voltage.width, DWORD(volts) & 0xFF))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    VELK_RETURN(oms_kolm_result_ok);
}
