// The climate settings of the station: the climate system of each cabinet, the climate profile of the
// node and the value of a profile parameter by name, the named climates of the variable-length climate
// element (rebuilt in place), the climate control mode, the regulation system and the environment values.
//
// The climate element is walked climate by climate from its count; every step is held to the element's
// bytes, so a damaged parameter length ends the walk instead of reading past the element.
#include "general/user_info.h"
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/dbh_misc.h"
#include "kolm/dbh/dbh_trace.h"
#include "kolm/dbh/element_fields.h"
#include "kolm/dbh/format_dbh.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/kolm.h"
#include "kolm/dbh/storage.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{

constexpr BYTE kFanFuncType = BYTE(ftFAN);

constexpr DWORD kFirstConfigCabinet = DBH_ConfigId_3_0::Number_of_Entries.offset + 1;
constexpr WORD kConfigCabinetSize =
    DBH_CabinetInfo::Kolm_Power_System.offset + DBH_CabinetInfo::Kolm_Power_System.width;

constexpr DWORD kFirstNode = DBH_CabinetParameters::Number_of_Entries.offset + 1;
constexpr DWORD kFirstProfile = DBH_CabinetParametersProfiles::Number_of_Entries.offset + 1;
constexpr WORD kProfileSize = DBH_PROFILE_PARAMETERS * DBH_ProfileValue::Value.width;

constexpr DWORD kFirstClimate = DBH_ClimateControl::No_of_Entries.offset + 1;
constexpr WORD kClimateHead = DBH_ClimateEntry::No_of_entries.offset + DBH_ClimateEntry::No_of_entries.width;
constexpr WORD kParameterHead = DBH_ClimateParameter::Length.offset + DBH_ClimateParameter::Length.width;
constexpr char kTooMuchClimateData[] = "Too much climate control data !";

// The cabinet types whose environment this station sets.
constexpr int kEnvironmentCabinets[] = {ctBuxe, ctBuxeI, ctBuxeV3};

// Entry 0 of "Kolm Environment": the values with the environment on and off.
struct EnvironmentRow
{
    const DBH_FieldRow& field;
    DWORD on;
    DWORD off;
};

const EnvironmentRow kEnvironmentRows[] = {
    {DBH_EnvironmentEntry::Climate_System, 255, 255},
    {DBH_EnvironmentEntry::Power_System, 1, 255},
    {DBH_EnvironmentEntry::Under_Voltage_Raise_Class_1, 0xFFFF, 0xFFFF},
    {DBH_EnvironmentEntry::Under_Voltage_Cease_Class_1, 0xFFFF, 0xFFFF},
    {DBH_EnvironmentEntry::Under_Voltage_Raise_Class_2, 0xFFFF, 0xFFFF},
    {DBH_EnvironmentEntry::Under_Voltage_Cease_Class_2, 0xFFFF, 0xFFFF},
    {DBH_EnvironmentEntry::Over_Voltage_Raise_Class_2, 290, 0xFFFF},
    {DBH_EnvironmentEntry::Over_Voltage_Cease_Class_2, 280, 0xFFFF},
    {DBH_EnvironmentEntry::Cabinet_Factor, 41, 0xFFFF},
    {DBH_EnvironmentEntry::Cabinet_K_Max, 32, 0xFFFF},
    {DBH_EnvironmentEntry::Fan_Algorithm, 0, 255},
    {DBH_EnvironmentEntry::Charging_Algorithm, 255, 255},
    {DBH_EnvironmentEntry::Max_Fan_Voltage, 27, 0xFFFF},
    {DBH_EnvironmentEntry::Min_Fan_Voltage, 17, 0xFFFF},
};

constexpr DWORD kFirstEnvironment = DBH_Environment::Number_of_Entries.offset + 1;

// The climates of the element: where each starts and how many bytes it takes, as far as the element's
// bytes carry them. False when a climate runs past them.
bool WalkClimates(const DBH_Extent& bound, DWORD count, std::vector<std::pair<DWORD, DWORD>>& climates,
                  DWORD* end = nullptr)
{
    DWORD at = kFirstClimate;
    for (DWORD c = 0; c < count; ++c)
    {
        if (!bound.Contains(at, kClimateHead))
            return false;
        const DWORD parameters = bound.GetValue(at + DBH_ClimateEntry::No_of_entries.offset,
                                                DBH_ClimateEntry::No_of_entries.width);
        DWORD next = at + kClimateHead;
        for (DWORD j = 0; j < parameters; ++j)
        {
            if (!bound.Contains(next, kParameterHead))
                return false;
            next += kParameterHead + bound.GetValue(next + DBH_ClimateParameter::Length.offset,
                                                    DBH_ClimateParameter::Length.width);
            if (next > bound.length)
                return false;
        }
        climates.emplace_back(at, next - at);
        at = next;
    }
    if (end != nullptr)
        *end = at;
    return true;
}

} // namespace

void CDBH_IDB_Obj::SetClimateKolmConfigId_15_0(BYTE cabinet, BYTE value)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetClimateKolmConfigId_15_0()");
    if (!StateGate(dbh_gate_idle_or_reading) ||
        !RevisionGate(oms_kolm_struct_rev_15_0, "GetStructRev() >= oms_kolm_struct_rev_15_0"))
        DBH_FAILURE_RETURN();
    CDBH_IDB_Element* config = m_cdb->m_data.kolm_Config_Id_15_0;
    DWORD count = 0;
    if (!GetValue(config, DBH_ConfigId_3_0::Number_of_Entries, &count))
        DBH_FAILURE_RETURN();
    // Only a climate system of 0 or 1, only a cabinet the element lists; anything else changes nothing.
    if (value > 1 || cabinet >= count || cabinet >= MAX_NO_OF_CABINETS)
        VELK_RETURN();
    const DWORD at = kFirstConfigCabinet + kConfigCabinetSize * DWORD(cabinet);
    if (!SetValue(config, at + DBH_CabinetInfo::Kolm_Climate_System.offset,
                  DBH_CabinetInfo::Kolm_Climate_System.width, value))
        DBH_FAILURE_RETURN();
    MarkChanged();
    VELK_RETURN();
}

OMS_kolm_result_type CDBH_IDB_Obj::SetClimateCabinetParameters_26_0(BYTE cabinet,
                                                                    ClimateSystemType climateSystem,
                                                                    BYTE climate,
                                                                    const DBH_FuncIdList& expectedFans,
                                                                    const DBH_FuncIdList& preparedFans)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetClimateCabinetParameters_26_0()");
    if (!StateGate(dbh_gate_idle_or_reading) ||
        !RevisionGate(oms_kolm_struct_rev_26_0, "GetStructRev() >= oms_kolm_struct_rev_26_0"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    OMS_kolm_cabinet_info_3_0_type info;
    GetCabinetInfo_3_0(cabinet, &info);
    info.climateSystem = BYTE(climateSystem);
    SetCabinetInfo_3_0(cabinet, &info);
    SetClimateKolmConfigId_15_0(cabinet, BYTE(climateSystem));
    if (climate > 1)
        VELK_RETURN(oms_kolm_result_ok);
    // The node's profile: always entry 0, whichever cabinet is set.
    if (!SetValue(m_cdb->m_data.kolm_CabinetParameters_26_0,
                  kFirstNode + DBH_CabinetEntry::Climate_Profile.offset,
                  DBH_CabinetEntry::Climate_Profile.width, climate))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // The fans come from the climate tables, not from this IDB: one it does not hold has no mark to
    // set, and is passed over rather than taken for a broken program.
    const int fanKind = DBH_GetKindOfFunction(FuncType(kFanFuncType));
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const auto held = [&](BYTE instance)
    {
        const bool found =
            IsExpectedIsPrepared(fanKind, FuncType(kFanFuncType), instance, 'E') != 0 ||
            (!VELK_FAILED() && IsExpectedIsPrepared(fanKind, FuncType(kFanFuncType), instance, 'P') != 0);
        if (!found && !VELK_FAILED())
            VELK_TRACE_MSG("Fan not in IDB: not marked");
        return found;
    };
    for (const auto& [fans, letter] : {std::pair{&expectedFans, 'E'}, std::pair{&preparedFans, 'P'}})
        for (const FuncId& fan : *fans)
        {
            if (held(fan.instance))
                SetExpOrPrep(FuncType(kFanFuncType), fan.instance, letter);
            if (VELK_FAILED())
                DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        }
    MarkChanged();
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::GetCabinetParameterInProfile(const CString& name, LONG& value)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetCabinetParameterInProfile()");
    if (!StateGate(dbh_gate_idle) ||
        !RevisionGate(oms_kolm_struct_rev_26_0, "GetStructRev() >= oms_kolm_struct_rev_26_0"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    auto* profiles = m_cdb->m_data.kolm_CabinetParametersProfiles_26_0;
    DWORD profile = 0, count = 0;
    if (!GetValue(m_cdb->m_data.kolm_CabinetParameters_26_0,
                  kFirstNode + DBH_CabinetEntry::Climate_Profile.offset,
                  DBH_CabinetEntry::Climate_Profile.width, &profile) ||
        !GetValue(profiles, DBH_CabinetParametersProfiles::Number_of_Entries, &count))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // The element holds two profiles whatever a damaged count says.
    if (count == 0 || profile >= count || profile >= DWORD(MAX_NO_OF_ENTRIES))
        VELK_RETURN(oms_kolm_result_illegal_value);
    for (int k = 0; k < DBH_PROFILE_PARAMETERS; ++k)
    {
        if (name != profiles->m_parameterNames[k])
            continue;
        LONG read = 0;
        if (!GetSignedValue(profiles,
                            kFirstProfile + kProfileSize * profile + DBH_ProfileValue::Value.width * DWORD(k),
                            DBH_ProfileValue::Value.width, &read))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        value = read;
        VELK_RETURN(oms_kolm_result_ok);
    }
    VELK_RETURN(oms_kolm_result_illegal_value);
}

OMS_kolm_result_type CDBH_IDB_Obj::GetClimateName(CString& name, int index)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetClimateName()");
    name.Empty();
    const OMS_kolm_struct_rev_type rev = GetStructRev();
    if (VELK_FAILED() || rev == oms_kolm_struct_rev_unknown)
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    if (rev < oms_kolm_struct_rev_9_0)
        VELK_RETURN(oms_kolm_result_not_applicable);
    CDBH_IDB_Element* element = m_cdb->m_data.kolm_ClimateControl_9_0;
    DWORD count = 0;
    if (!GetValue(element, DBH_ClimateControl::No_of_Entries, &count))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    if (index < 0 || DWORD(index) >= count)
        VELK_RETURN(oms_kolm_result_not_applicable);
    // Only the climates before it are walked: the name is all that is read of this one.
    std::vector<std::pair<DWORD, DWORD>> climates;
    DWORD at = 0;
    if (!WalkClimates(element->Bound(), DWORD(index), climates, &at) ||
        !element->Bound().Contains(at, DBH_ClimateEntry::Climate_Name.width))
    {
        VELK_TRACE_MSG("Too little data in IDB");
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    char text[DBH_ClimateEntry::Climate_Name.width + 1];
    if (!GetText(element, at + DBH_ClimateEntry::Climate_Name.offset, DBH_ClimateEntry::Climate_Name.width,
                 text))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    name = text;
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::DBH_SetClimateControlValues(const Kolm_ClimateControlData& data, int index)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::DBH_SetClimateControlValues()");
    if (!StateGate(dbh_gate_idle) ||
        !RevisionGate(oms_kolm_struct_rev_9_0, "GetStructRev() >= oms_kolm_struct_rev_9_0"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // The record's own bounds: at most 15 parameters of at most their 10-byte slot.
    bool sound = data.noOfParameters >= 0 && data.noOfParameters <= DBH_CLIMATE_PARAMETERS;
    for (int j = 0; sound && j < data.noOfParameters; ++j)
        sound = data.parameterLength[j] >= 0 && data.parameterLength[j] <= DBH_CLIMATE_SLOT;
    if (!VELK_REQUIRE_TEXT(sound, "(data.noOfParameters <= 15) && (data.parameterLength[j] <= 10)"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);

    CDBH_IDB_Element* element = m_cdb->m_data.kolm_ClimateControl_9_0;
    DBH_Extent& bound = element->Bound();
    DWORD count = 0, length = 0;
    if (!GetValue(element, DBH_ClimateControl::No_of_Entries, &count) || !GetValue(element, 1, 2, &length))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    std::vector<std::pair<DWORD, DWORD>> climates;
    if (!WalkClimates(bound, count, climates))
    {
        VELK_TRACE_MSG("Too little data in IDB");
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }

    BYTE* work = static_cast<BYTE*>(StorageAlloc(DBH_CLIMATE_CONTROL_BUFFER));
    if (!VELK_REQUIRE(work != NULL))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    DWORD pos = 0;
    bool fits = true;
    auto put = [&](const BYTE* bytes, DWORD n)
    {
        if (!fits || pos + n > DBH_CLIMATE_CONTROL_BUFFER)
        {
            fits = false;
            return;
        }
        memcpy(work + pos, bytes, n);
        pos += n;
    };
    auto putValue = [&](DWORD value, WORD width)
    {
        BYTE field[4];
        ValueDWORD_ToChar(value, field, width);
        put(field, width);
    };
    auto putNew = [&]()
    {
        char name[DBH_ClimateEntry::Climate_Name.width + 1] = {};
        memcpy(name, data.climateName, strnlen(data.climateName, DBH_ClimateEntry::Climate_Name.width));
        DBH_PadWithSpace(name, DBH_ClimateEntry::Climate_Name.width);
        put(reinterpret_cast<const BYTE*>(name), DBH_ClimateEntry::Climate_Name.width);
        putValue(DWORD(data.noOfParameters), DBH_ClimateEntry::No_of_entries.width);
        for (int j = 0; j < data.noOfParameters; ++j)
        {
            put(data.parameterId[j], DBH_ClimateParameter::Parameter_Id.width);
            putValue(DWORD(data.parameterLength[j]), DBH_ClimateParameter::Length.width);
            put(data.parameterData[j], DWORD(data.parameterLength[j]));
        }
    };

    // The head, then every climate: the new one in its place, the others as they are.
    const bool adding = index >= 0 && DWORD(index) == count;
    BYTE head[kFirstClimate];
    bound.Read(0, kFirstClimate, head);
    if (adding)
        head[DBH_ClimateControl::No_of_Entries.offset] = BYTE(count + 1);
    put(head, kFirstClimate);
    for (DWORD c = 0; c < climates.size(); ++c)
    {
        if (index >= 0 && c == DWORD(index))
            putNew();
        else
            put(bound.data + climates[c].first, climates[c].second);
    }
    if (adding && count < 255)
        putNew();

    // The length field counts the data bytes; the content may not pass it nor the element's bytes.
    const bool tooMuch = !fits || (adding && count >= 255) || pos > length || pos > bound.length;
    if (!tooMuch)
        bound.Write(0, pos, work);
    StorageDealloc(work);
    if (tooMuch)
    {
        DisplayUserInfo(kTooMuchClimateData, MB_ICONEXCLAMATION);
        VELK_RETURN(oms_kolm_result_illegal_value);
    }
    MarkChanged();
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::GetKolm_ClimateControlMode(BYTE& value)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetKolm_ClimateControlMode()");
    DWORD read = 0;
    if (!RevisionGate(oms_kolm_struct_rev_30_0, "GetStructRev() >= oms_kolm_struct_rev_30_0") ||
        !GetValue(m_cdb->m_data.kolm_ClimateControlMode,
                  DBH_ClimateControlMode::Kolm_Climate_Control_Mode_Value, &read))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    value = BYTE(read);
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::SetKolm_ClimateControlMode(BYTE value)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetKolm_ClimateControlMode()");
    if (!RevisionGate(oms_kolm_struct_rev_30_0, "GetStructRev() >= oms_kolm_struct_rev_30_0") ||
        !SetValue(m_cdb->m_data.kolm_ClimateControlMode,
                  DBH_ClimateControlMode::Kolm_Climate_Control_Mode_Value, value))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    MarkChanged();
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::GetKolm_ClimateRegulationSystem(BYTE& value)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetKolm_ClimateRegulationSystem()");
    DWORD read = 0;
    if (!RevisionGate(oms_kolm_struct_rev_46_0, "GetStructRev() >= oms_kolm_struct_rev_46_0") ||
        !GetValue(m_cdb->m_data.kolm_ClimateRegulationSystem,
                  DBH_ClimateRegulationSystem::Climate_Regulation_System, &read))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    value = BYTE(read);
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::SetKolm_ClimateRegulationSystem(BYTE value)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetKolm_ClimateRegulationSystem()");
    if (!VELK_REQUIRE_TEXT(m_cdb != NULL, "NULL != m_cdb") ||
        !VELK_REQUIRE_TEXT(m_cdb->m_data.kolm_ClimateRegulationSystem != NULL,
                           "NULL != m_cdb->m_data.kolm_ClimateRegulationSystem") ||
        !RevisionGate(oms_kolm_struct_rev_46_0, "GetStructRev() >= oms_kolm_struct_rev_46_0") ||
        !SetValue(m_cdb->m_data.kolm_ClimateRegulationSystem,
                  DBH_ClimateRegulationSystem::Climate_Regulation_System, value))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    MarkChanged();
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::SetKolm_Environment(bool& environment, CabinetType& cabinetType)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetKolm_Environment()");
    if (!StateGate(dbh_gate_idle) ||
        !RevisionGate(oms_kolm_struct_rev_21_0, "GetStructRev() >= oms_kolm_struct_rev_21_0"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    if (std::find(std::begin(kEnvironmentCabinets), std::end(kEnvironmentCabinets), int(cabinetType)) ==
        std::end(kEnvironmentCabinets))
        VELK_RETURN(oms_kolm_result_ok);
    CDBH_IDB_Element* element = m_cdb->m_data.kolm_Environment;
    if (!SetValue(element, DBH_Environment::Number_of_Entries, environment ? 1 : 0))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    for (const EnvironmentRow& row : kEnvironmentRows)
        if (!SetValue(element, kFirstEnvironment + row.field.offset, row.field.width,
                      environment ? row.on : row.off))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // Written as the station's defaults, not as a change of the user's.
    VELK_RETURN(oms_kolm_result_ok);
}
