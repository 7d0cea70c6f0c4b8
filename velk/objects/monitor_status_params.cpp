// The second-link status parameters the monitor-table pass gives the objects: every object is
// cleared of its second-link parameters before its first one is added, and they are added in the
// order of its status view. Names are data, one parameter a line.
#include "monitor_table_pass.h"
#include "object_call.h"

#include "velk/objects/config/config_obj.h"
#include "idb/idb_obj.h"
#include "station/managed_objects.h"
#include "station/site_objects.h"
#include "station/station_objects.h"
#include "units/radio_objects.h"
#include "units/unit_classes.h"

#include <utility>

namespace
{

// A parameter of a fixed list: monitor name, short name, display name.
struct ParamRow
{
    // The method that walks the table decides whether a "%d" in here is filled in. Rows of
    // kDP_Alarms go through FormatNumber, while rows of kRadioUnitLeds are handed over as they
    // stand, so a "%d" added to such a table would stay in the name.
    const char* monitorName;
    // Empty for a parameter without a short name, but not null: EcuParams and CombinerParams read
    // its first character to decide how to build the names.
    const char* shortName;
    const char* displayName;
};

// clang-format off
// The alarms of the transmission object's DPs, "%d" the DP.
const ParamRow kDP_Alarms[] = {
    {"OMS/AO/DP-%d/ALARM_COND/LOF", "O5-%d", "Fault Status for LOF DP %d"},
    {"OMS/AO/DP-%d/ALARM_COND/LOS", "O6-%d", "Fault Status for LOS DP %d"},
    {"OMS/AO/DP-%d/ALARM_COND/AIS", "O7-%d", "Fault Status for AIS DP %d"},
    {"OMS/AO/DP-%d/ALARM_COND/ERATE", "O8-%d", "Fault Status for ERATE DP %d"},
    {"OMS/AO/DP-%d/ALARM_COND/CSES", "O12-%d", "Fault Status for CSES DP %d"},
    {"OMS/AO/DP-%d/ALARM_COND/RAI", "O9-%d", "Fault Status for RAI DP %d"},
    {"OMS/AO/DP-%d/ALARM_COND/UAST_OUTG", "O11-%d", "Fault Status for UAST-OUTG DP %d"},
    {"OMS/AO/DP-%d/ALARM_COND/UAST_INCOM", "O10-%d", "Fault Status for UAST-INCOM DP %d"},
};

// The paging-queue counters of a TRX: the counter's monitor and short name, then the same of a
// timeslot ("%d" the timeslot), and the display name.
struct PagingCounter
{
    // Used as it stands for the counter's own parameter; it takes no number.
    const char* monitorName;
    const char* shortName;
    // Needs exactly one "%d", as does timeslotShortName, because PagingQueueParams formats both
    // with the same timeslot number.
    const char* timeslotMonitorName;
    const char* timeslotShortName;
    // Shared by the counter and its timeslot parameters, so the display name alone does not tell
    // these apart; the monitor and short names do.
    const char* displayName;
};

// Ten counters. Each gives one parameter of its own and one for each of three timeslots, so a TRX
// ends up with 40. They are added in row order, which is not the order of the short names: T10
// comes before T9, and T12 before T11.
const PagingCounter kPagingCounters[] = {
    {"TFS/CCH/discarded_pagings", "T8", "TFS/CCH/TN%d/discarded_pagings", "T8-%d", "Number of discarded pagings"},
    {"TFS/CCH/max_pagings_in_PQ", "T10", "TFS/CCH/TN%d/max_pagings_in_PQ", "T10-%d", "The maximum pagings in PQ"},
    {"TFS/CCH/max_pag_in_PQ_ever", "T9", "TFS/CCH/TN%d/max_pag_in_PQ_ever", "T9-%d", "The maximum pagings in PQ ever"},
    {"TFS/CCH/PQ_length", "T12", "TFS/CCH/TN%d/PQ_length", "T12-%d", "Length of PQ"},
    {"TFS/CCH/no_of_PGs", "T11", "TFS/CCH/TN%d/no_of_PGs", "T11-%d", "Number of paging groups"},
    {"TFS/CCH/discarded_edrx_pages", "T15", "TFS/CCH/TN%d/discarded_edrx_pages", "T15-%d", "Discarded edrx pages"},
    {"TFS/CCH/discarded_old_edrx_pages", "T16", "TFS/CCH/TN%d/discarded_old_edrx_pages", "T16-%d",
     "Discarded old edrx pages"},
    {"TFS/CCH/messages_in_edrx_PQ", "T17", "TFS/CCH/TN%d/messages_in_edrx_PQ", "T17-%d", "Messages in edrx PQ"},
    {"TFS/CCH/discarded_edrx_imm_ass", "T18", "TFS/CCH/TN%d/discarded_edrx_imm_ass", "T18-%d",
     "Discarded edrx imm ass"},
    {"TFS/CCH/messages_in_edrx_IAPGQ", "T19", "TFS/CCH/TN%d/messages_in_edrx_IAPGQ", "T19-%d",
     "Messages in edrx IAPGQ"},
};

// A FuncType's one fault-status parameter for every expected object.
struct ListParam
{
    // A plain number, cast to FuncType where the row is used.
    int funcType;
    // Handed on with its "%d" still in it: AddRU_StatusParams gets the format and not a finished
    // name, as one row stands for several objects.
    const char* monitorFormat;
    // This and instanceRule are passed unchanged to AddRU_StatusParams; nothing in this file's
    // loops interprets them.
    int funcTypeField;
    int instanceRule;
};

// Walked from top to bottom by ListParams24, one call a row, so the row order is the order of the
// calls.
const ListParam kListParams24[] = {
    {34, "OMS/RU/HEAT_EXCHANGER_EXT_FAN-%d/FAULT_STATUS", 2, 1},
    {35, "OMS/RU/HEAT_EXCHANGER_INT_FAN-%d/FAULT_STATUS", 2, 0},
    {14, "OMS/RU/TEMP_SENSOR-%d/FAULT_STATUS", 2, 1},
    {59, "OMS/RU/MICRO_TXU-%d/FAULT_STATUS", 1, 0},
    {60, "OMS/RU/MICRO_RXU-%d/FAULT_STATUS", 1, 0},
};

// Walked by AsuAndListParams45 after the ASU objects are done. The rows are not sorted by function
// type (26 stands before 25, and 24 after 89), so sorting them would change the order in which the
// parameters are added.
const ListParam kListParams45[] = {
    {97, "KOLM/KOLM_STATUS/AC-%d/FAULT_STATUS", 0, 0},
    {83, "KOLM/KOLM_STATUS/ACCU_CON_BOX-%d/FAULT_STATUS", 0, 0},
    {85, "KOLM/KOLM_STATUS/ACT_COOL_FAN-%d/FAULT_STATUS", 0, 0},
    {10, "OMS/RU/ACCU-%d/FAULT_STATUS", 2, 0},
    {9, "OMS/RU/ACTIVE_COOLER-%d/FAULT_STATUS", 2, 0},
    {117, "KOLM/KOLM_STATUS/ASU_CDU_RXA-%d/FAULT_STATUS", 0, 0},
    {114, "KOLM/KOLM_STATUS/ASU_CDU_RXB-%d/FAULT_STATUS", 0, 0},
    {82, "KOLM/KOLM_STATUS/CC-%d/FAULT_STATUS", 0, 0},
    {67, "OMS/RU/CAB_HLIN_CABLE-%d/FAULT_STATUS", 0, 0},
    {90, "KOLM/KOLM_STATUS/CDU_CDU_PFWD_CABLE-%d/FAULT_STATUS", 0, 0},
    {91, "KOLM/KOLM_STATUS/CDU_CDU_PREFL_CABLE-%d/FAULT_STATUS", 0, 0},
    {94, "KOLM/KOLM_STATUS/CDU_CXU_RXA_CABLE-%d/FAULT_STATUS", 0, 0},
    {95, "KOLM/KOLM_STATUS/CDU_CXU_RXB_CABLE-%d/FAULT_STATUS", 0, 0},
    {26, "OMS/RU/CDU_TRU_PREFL_CABLE-%d/FAULT_STATUS", 1, 0},
    {25, "OMS/RU/CDU_TRU_PFWD_CABLE-%d/FAULT_STATUS", 1, 0},
    {22, "OMS/RU/CDU_TRU_RXA_CABLE-%d/FAULT_STATUS", 1, 0},
    {23, "OMS/RU/CDU_TRU_RXB_CABLE-%d/FAULT_STATUS", 1, 0},
    {88, "KOLM/KOLM_STATUS/CXU_TRU_RXA_CABLE-%d/FAULT_STATUS", 0, 0},
    {89, "KOLM/KOLM_STATUS/CXU_TRU_RXB_CABLE-%d/FAULT_STATUS", 0, 0},
    {24, "KOLM/KOLM_STATUS/CDU_TRU_TX_CABLE-%d/FAULT_STATUS", 0, 0},
    {55, "OMS/RU/CDU_RX_IN_CABLE-%d/FAULT_STATUS", 0, 0},
    {62, "OMS/RU/FU_CU_PFWD_CABLE-%d/FAULT_STATUS", 0, 0},
    {63, "OMS/RU/FU_CU_PREFL_CABLE-%d/FAULT_STATUS", 0, 0},
    {8, "OMS/RU/HEATER-%d/FAULT_STATUS", 2, 0},
    {57, "OMS/RU/CDU_HLOUT_HLIN_CABLE-%d/FAULT_STATUS", 0, 0},
    {15, "OMS/RU/HUM_SENSOR-%d/FAULT_STATUS", 2, 0},
    {56, "OMS/RU/MICRO_PSU-%d/FAULT_STATUS", 0, 0},
    {119, "KOLM/KOLM_STATUS/SPLITTER_TRU_RXA_CABLE-%d/FAULT_STATUS", 0, 0},
    {120, "KOLM/KOLM_STATUS/SPLITTER_TRU_RXB_CABLE-%d/FAULT_STATUS", 0, 0},
    {128, "KOLM/KOLM_STATUS/SPLITTER_CXU_RXA_CABLE-%d/FAULT_STATUS", 0, 0},
    {129, "KOLM/KOLM_STATUS/SPLITTER_CXU_RXB_CABLE-%d/FAULT_STATUS", 0, 0},
    {103, "KOLM/KOLM_STATUS/TIM-%d/FAULT_STATUS", 0, 0},
    {130, "KOLM/KOLM_STATUS/DRU_DRU_RXA_CABLE-%d/FAULT_STATUS", 0, 0},
    {131, "KOLM/KOLM_STATUS/DRU_DRU_RXB_CABLE-%d/FAULT_STATUS", 0, 0},
    {134, "KOLM/KOLM_STATUS/SPLITTER_DRU_RXA_CABLE-%d/FAULT_STATUS", 0, 0},
    {135, "KOLM/KOLM_STATUS/SPLITTER_DRU_RXB_CABLE-%d/FAULT_STATUS", 0, 0},
    {136, "KOLM/KOLM_STATUS/PSU_A-%d/FAULT_STATUS", 2, 0},
    {149, "KOLM/KOLM_STATUS/RUG_RUG_RXA_CABLE-%d/FAULT_STATUS", 0, 0},
    {150, "KOLM/KOLM_STATUS/RUG_RUG_RXB_CABLE-%d/FAULT_STATUS", 0, 0},
};

// The combiner and filter units: their fixed parameters (with "%d" the unit's index) and the two LED
// parameters per TRX they serve.
struct CombinerUnit
{
    // A plain number, cast to FuncType both to count the units and to fetch them.
    int funcType;
    // Room for the longest list. A shorter list leaves the remaining rows with null pointers,
    // which must not be read.
    ParamRow fixed[5];
    // Has to match the number of rows filled in above. If it were larger, CombinerParams would
    // read the first character of a null short name; if smaller, the last rows would be dropped
    // silently.
    int fixedCount;
    // The "%d" here is the unit's index and not the TRX's number. The TRX goes along as the
    // instance of the parameter, so two TRXs on one unit share the same names.
    ParamRow leds[2];
};

// The outer order of CombinerParams: all units of one row are finished before the next row starts.
// For unit 1 of the first row the fourth fixed parameter becomes "CREC/CDU1_FAULT_LED" with the
// short name "R16-1".
const CombinerUnit kCombiners[] = {
    {4,
     {{"OMS/RU/CDU-%d/FAULT_STATUS", "", "Fault Status"},
      {"KOLM/KOLM_STATUS/CDU_BUS_IOM-%d/FAULT_STATUS", "", "Fault Status for IOM Bus"},
      {"OMS/RU/CDU_BUS-%d/FAULT_STATUS", "", "Fault Status for CDU Bus"},
      {"CREC/CDU%d_FAULT_LED", "R16-%d", "Fault LED"},
      {"CREC/CDU%d_OPERATIONAL_LED", "R18-%d", "Operational LED"}},
     5,
     {{"LREC/CDU%d_FAULT_LED", "R17-%d", "Fault LED"}, {"LREC/CDU%d_OPERATIONAL_LED", "R19-%d", "Operational LED"}}},
    {66,
     {{"OMS/RU/CU-%d/FAULT_STATUS", "", "Fault Status"},
      {"OMS/RU/CDU_BUS-%d/FAULT_STATUS", "", "Fault Status for CDU Bus"}},
     2,
     {{"LREC/CU%d_FAULT_LED", "R25-%d", "Fault LED"}, {"LREC/CU%d_OPERATIONAL_LED", "R26-%d", "Operational LED"}}},
    {65,
     {{"OMS/RU/FU-%d/FAULT_STATUS", "", "Fault Status"}},
     1,
     {{"LREC/FU%d_FAULT_LED", "R29-%d", "Fault LED"}, {"LREC/FU%d_OPERATIONAL_LED", "R30-%d", "Operational LED"}}},
    {64,
     {{"OMS/RU/DU-%d/FAULT_STATUS", "", "Fault Status"}},
     1,
     {{"LREC/DU%d_FAULT_LED", "R27-%d", "Fault LED"}, {"LREC/DU%d_OPERATIONAL_LED", "R28-%d", "Operational LED"}}},
};

// Added at the end of MainUnitLedParams, and just for the main types 'E' and 'X'. The names are
// complete and are not formatted.
const ParamRow kMainUnitRadioInterfaceLeds[] = {
    {"CTRP/MMI/LEDS/LED_RADIO_INTERFACEA", "P21-0", "RI A LED"},
    {"CTRP/MMI/LEDS/LED_RADIO_INTERFACEB", "P21-1", "RI B LED"},
    {"CTRP/MMI/LEDS/LED_RADIO_INTERFACEC", "P21-2", "RI C LED"},
    {"CTRP/MMI/LEDS/LED_RADIO_INTERFACED", "P21-3", "RI D LED"},
    {"CTRP/MMI/LEDS/LED_RADIO_INTERFACEE", "P21-4", "RI E LED"},
    {"CTRP/MMI/LEDS/LED_RADIO_INTERFACEF", "P21-5", "RI F LED"},
};

// EcuParams tells the two kinds of row apart by the short name: an empty one means that the
// monitor name holds a "%d" for the ECU, any other that the name is complete. A new row that has
// both a short name and a "%d" would not be formatted.
const ParamRow kEcuParams[] = {
    {"OMS/RU/ECU-%d/FAULT_STATUS", "", "Fault Status"},
    {"OMS/RU/ENV-%d/FAULT_STATUS", "", "Fault Status for Environment"},
    {"OMS/RU/POWER_COM_LOOP-%d/FAULT_STATUS", "", "Fault Status for Power Com Loop"},
    {"PLS/SSU/MMI/LEDS/LED_Fault", "P7", "Fault LED"},
    {"PLS/SSU/MMI/LEDS/LED_Operational", "P9", "Operational LED"},
    {"PLS/SSU/MMI/LEDS/LED_BatteryMode", "P3", "Battery mode LED"},
    {"PLS/SSU/MMI/LEDS/LED_DC_Disconnect", "P4", "DC disconnect LED"},
    {"PLS/SSU/MMI/LEDS/LED_AC_Fault", "P1", "AC fault LED"},
};

// Shared by RusParams and RegParams. The names carry no number, so the radio unit is told by the
// instance that goes with function type 151.
const ParamRow kRadioUnitLeds[] = {
    {"PLS/SSU/MMI/LEDS/LED_Operational", "P9", "Operational LED"},
    {"PLS/SSU/MMI/LEDS/LED_Maintenance", "P19", "Maintenance LED"},
    {"PLS/SSU/MMI/LEDS/LED_Fault", "P7", "Fault LED"},
};

// Read by position and not in a loop: the first row is added without a function type, the other
// two with type 2 and instance 0. Keep the fault status first. ClimateParams uses the rows for the
// SCU, CabinetSubAndCxuParams for the sub-cabinets of a ctLafe cabinet.
const ParamRow kScuParams[] = {
    {"KOLM/KOLM_STATUS/SCU-0/FAULT_STATUS", "", "Fault Status"},
    {"EC/CLIMATECTRL/SCU_FAULT_LED", "E34", "Fault LED"},
    {"EC/CLIMATECTRL/SCU_OPERATIONAL_LED", "E33", "Operational LED"},
};

// For the sub-cabinets of cabinet types other than ctLafe, which gets kScuParams instead.
const ParamRow kCabinetSubLeds[] = {
    {"PLS/SSU/MMI/LEDS/LED_BatteryMode", "P3", "Battery mode LED"},
    {"PLS/SSU/MMI/LEDS/LED_ExternalAlarms", "P5", "External alarms LED"},
    {"PLS/SSU/MMI/LEDS/LED_KOLM_Fault", "P10", "Kolm fault LED"},
};

// The first index is 0 for the CXU with index 0 and 1 for a later one. The two sets are written
// out because their names differ in more than a number: the LEDs of the second have the extra
// level "CXU1".
const ParamRow kCxuParams[2][3] = {
    {{"KOLM/KOLM_STATUS/CX-0/FAULT_STATUS", "", "Fault Status"},
     {"CREC/CXU_FAULT_LED", "R22-0", "Fault LED"},
     {"CREC/CXU_OPERATIONAL_LED", "R23-0", "Operational LED"}},
    {{"KOLM/KOLM_STATUS/CX-1/FAULT_STATUS", "", "Fault Status"},
     {"CREC/CXU1/CXU_FAULT_LED", "R22-1", "Fault LED"},
     {"CREC/CXU1/CXU_OPERATIONAL_LED", "R23-1", "Operational LED"}},
};

// The micro station of the main unit's cabinet on the smallest cabinet, and on the others.
const ParamRow kMicroOwnCabinet41[] = {
    {"OMS/RU/DXU-0/FAULT_STATUS", "", "Fault Status"},
    {"PLS/SSU/MMI/LEDS/LOCAL_MODE", "P16", "Local/Remote Status"},
    {"PLS/SSU/MMI/LEDS/LED_Operational", "P9", "Operational LED"},
    {"PLS/SSU/MMI/LEDS/LED_Fault", "P7", "Fault LED"},
};

// The seventh line only for the main unit's own cabinet.
const ParamRow kMicroLeds[] = {
    {"PLS/SSU/MMI/LEDS/LOCAL_MODE", "P16", "Local/Remote Status"},
    {"PLS/SSU/MMI/LEDS/LED_Fault", "P7", "Fault LED"},
    {"PLS/SSU/MMI/LEDS/LED_Operational", "P9", "Operational LED"},
    {"PLS/SSU/MMI/LEDS/LED_Local", "P8", "Local Mode LED"},
    {"PLS/SSU/MMI/LEDS/LED_ReducedCapacity", "P11", "Reduced Capacity LED"},
    {"PLS/SSU/MMI/LEDS/LED_BatteryFault", "P2", "Battery fault LED"},
    {"PLS/SSU/MMI/LEDS/LED_ExternalAlarms", "P5", "External alarm LED"},
};

// For the ctHodu cabinets that are not the main unit's own; MicroParams adds these two with
// function type 1 and the instance it works out for the cabinet.
const ParamRow kMicroOtherCabinet41[] = {
    {"PLS/SSU/MMI/LEDS/LED_MasterSlaveConnection", "P17", "Transmission LED"},
    {"PLS/SSU/MMI/LEDS/LOCAL_MODE", "P16", "Local/Remote Status"},
};
// clang-format on

} // namespace

// The one place where nearly all parameters of this pass go through; PagingQueueParams and the
// AddRU_StatusParams calls go round it. Callers that leave out the last two arguments get the
// defaults of the declaration. The same short name may sit on several objects: "P7" is given to
// the main unit, the TRUs and the ECUs alike.
void CMonitorTablePass::Param(CBaseObject& object, CString monitorName, CString shortName,
                              CString displayName, int funcType, int ruInstance)
{
    // The strings are taken by value and moved on, so they must not be used after this call. The
    // constant 2 is the same for every parameter added here, and PagingQueueParams passes it too.
    object.AddStatusParam(std::move(monitorName), std::move(shortName), std::move(displayName), 2,
                          FuncType(funcType), ruInstance);
}

// Adds eight alarms for four DPs, 32 parameters in all. The alarm is the outer loop, so the list
// runs LOF for DP 0 to 3, then LOS for DP 0 to 3, and so on. The first is
// "OMS/AO/DP-0/ALARM_COND/LOF" with the short name "O5-0". Without a transmission object there is
// nothing to do, and that is no error.
void CMonitorTablePass::TransmissionParams()
{
    CPCM_Obj* const pcm = m_manager.m_pPCM_Obj;
    if (pcm == nullptr)
        return;
    pcm->ClearQuil_StatusParam();
    for (const ParamRow& alarm : kDP_Alarms)
        for (int n = 0; n < 4; ++n)
            Param(*pcm, FormatNumber(alarm.monitorName, n), FormatNumber(alarm.shortName, n),
                  FormatNumber(alarm.displayName, n));
}

// The object gets a single parameter. The result of GetIDB_Obj is used directly, so the manager
// must already have its IDB object when this runs.
void CMonitorTablePass::IdbParams()
{
    CIDB_Obj* const idb = m_manager.GetIDB_Obj();
    idb->ClearQuil_StatusParam();
    Param(*idb, "OMS/RU/KOLM_DB-0/FAULT_STATUS", "", "Kolm-DB");
}

// Clears the main unit and starts its list. MainUnitPowerParams and MainUnitLedParams add to the
// same object without clearing, so they have to come after this method; running it later would
// throw away what they added. m_dxu must be set for all three.
void CMonitorTablePass::MainUnitParams()
{
    CDXU_Obj& dxu = *m_dxu;
    // These three main types leave out the local mode and the X bus and local bus. The timing bus
    // depends on the cabinet alone.
    const bool newMainUnit = MainTypeIs({'J', 'E', 'X'});
    dxu.ClearQuil_StatusParam();
    Param(dxu, "OMS/RU/DXU-0/FAULT_STATUS", "", "Fault Status");
    if (!newMainUnit)
        Param(dxu, "PLS/SSU/MMI/LEDS/LOCAL_MODE", "P16", "Local/Remote Status");
    // The cabinets in kDokaCabinets get none of the three bus parameters, whatever the main type.
    if (!IsIn(kDokaCabinets, m_cabinetType))
    {
        if (!newMainUnit)
        {
            Param(dxu, "OMS/RU/XBUS-0/FAULT_STATUS", "", "Fault Status for X Bus");
            Param(dxu, "OMS/RU/LB-0/FAULT_STATUS", "", "Fault Status for Local Bus");
        }
        Param(dxu, "OMS/RU/TIMING_BUS-0/FAULT_STATUS", "", "Fault Status for Timing Bus");
    }
    Param(dxu, "KOLM/KOLM_STATUS/FLASH_CARD-0/FAULT_STATUS", "", "Fault Status for Flash Card");
    // The environments of the micro stations are watched through the main unit.
    const CArray<CKolm_MicroObj*>* const micros = m_manager.m_pAllMicroKolm_Obj;
    // A missing array just means no environments here, while MicroParams treats it as a failure.
    // ctHodu is left out whether or not there are micro stations.
    if (m_cabinetType != ctHodu && micros != nullptr)
        for (INT_PTR j = 0; j < micros->GetSize(); ++j)
        {
            if (micros->GetAt(j) == nullptr)
                continue;
            // The number comes from the object and not from its place in the array, which may have
            // gaps: an object with index 3 gives "OMS/RU/MICRO_ENV-3/FAULT_STATUS" wherever it
            // stands.
            const int e = micros->GetAt(j)->GetIndex();
            Param(dxu, FormatNumber("OMS/RU/MICRO_ENV-%d/FAULT_STATUS", e), "",
                  FormatNumber("Fault Status for Environment-%d", e));
        }
    // Main type 'J' also shows the TMA_CM functions found among its own functions, one parameter
    // for each, numbered by the function's instance.
    if (m_mainType == 'J')
    {
        CArray<FuncId, FuncId> functions;
        dxu.GetFuncIdList(functions, ftNoUnit);
        for (INT_PTR f = 0; f < functions.GetSize(); ++f)
            if (functions[f].funcType == ftTMA_CM)
            {
                const int m = functions[f].instance;
                Param(dxu, FormatNumber("KOLM/KOLM_STATUS/TMA_CM-%d/FAULT_STATUS", m), "",
                      FormatNumber("Fault Status for TMA_CM %d", m));
            }
    }
}

// Adds the parameters of ECU 0 to the main unit, each with function type 2 and instance 0. It does
// not clear the object, as MainUnitParams has already begun the list.
void CMonitorTablePass::MainUnitPowerParams()
{
    CDXU_Obj& dxu = *m_dxu;
    const bool newMainUnit = MainTypeIs({'E', 'J', 'X'});
    if (!newMainUnit)
        Param(dxu, FormatNumber("OMS/RU/ENV-%d/FAULT_STATUS", 0), "",
              FormatNumber("Fault Status for Environment-%d", 0), 2, 0);
    // Two conditions must hold here, an older main type and a cabinet outside
    // kSharedSectorCabinets, while the environment above needs just the first and the ECU status
    // below needs neither.
    if (!IsIn(kSharedSectorCabinets, m_cabinetType) && !newMainUnit)
        Param(dxu, FormatNumber("OMS/RU/POWER_COM_LOOP-%d/FAULT_STATUS", 0), "",
              "Fault Status for Power Com Loop", 2, 0);
    // The monitor name is the same for all cabinets; just the display name carries the number for
    // those in kIxuCabinets, "Fault Status EC-0" instead of "Fault Status EC".
    Param(dxu, FormatNumber("OMS/RU/ECU-%d/FAULT_STATUS", 0), "",
          IsIn(kIxuCabinets, m_cabinetType) ? FormatNumber("Fault Status EC-%d", 0)
                                            : CString("Fault Status EC"),
          2, 0);
}

// Ends the main unit's list with its LEDs. The result tells whether an error is pending at the
// end; there is no early return, so the LEDs have been added even when it is false.
bool CMonitorTablePass::MainUnitLedParams()
{
    CDXU_Obj& dxu = *m_dxu;
    const bool newMainUnit = MainTypeIs({'J', 'E', 'X'});
    Param(dxu, "PLS/SSU/MMI/LEDS/LED_Fault", "P7", "Fault LED");
    Param(dxu, "PLS/SSU/MMI/LEDS/LED_Operational", "P9", "Operational LED");
    // Both kinds of main unit have the fault and operational LEDs above. The older types then get
    // local, Kolm fault and external alarm, the newer ones status and maintenance.
    if (!newMainUnit)
    {
        Param(dxu, "PLS/SSU/MMI/LEDS/LED_Local", "P8", "Local LED");
        Param(dxu, "PLS/SSU/MMI/LEDS/LED_KOLM_Fault", "P10", "Kolm fault LED");
        Param(dxu, "PLS/SSU/MMI/LEDS/LED_ExternalAlarms", "P5", "Ext alarm LED");
    }
    else
    {
        Param(dxu, "PLS/SSU/MMI/LEDS/LED_Status", "P18", "Status LED");
        Param(dxu, "PLS/SSU/MMI/LEDS/LED_Maintenance", "P19", "Maintenance LED");
    }
    // The exclusion here is wider than newMainUnit: main types 40 and 53 also go without these two
    // LEDs, though they keep the older set above. The battery LED needs a battery as well, the EPC
    // bus LED does not.
    const bool oldPowerLeds = !MainTypeIs({'J', 40, 53, 'E', 'X'}) && !IsIn(kDokaCabinets, m_cabinetType);
    if (oldPowerLeds && Has(ftBATTERY))
        Param(dxu, "PLS/SSU/MMI/LEDS/LED_BatteryMode", "P3", "Battery Mode LED");
    if (oldPowerLeds)
        Param(dxu, "PLS/SSU/MMI/LEDS/LED_EPC_BusFault", "P6", "EPC bus Fault LED");
    // The family changes the display name alone. Monitor name and short name stay the same, so
    // port 0 is "P13-0" whether it is shown as "Port ETA LED 1" or as "Port A LED".
    Param(dxu, "PLS/SSU/MMI/LEDS/LED_TransmissionOK0", "P13-0",
          m_newerFamily ? "Transmission OK Port ETA LED 1" : "Transmission OK Port A LED");
    Param(dxu, "PLS/SSU/MMI/LEDS/LED_TransmissionOK1", "P13-1",
          m_newerFamily ? "Transmission OK Port ETA LED 2" : "Transmission OK Port B LED");
    // Cabinets in kDokaCabinets stop at two transmission ports and have no GPS receiver
    // parameters.
    if (!IsIn(kDokaCabinets, m_cabinetType))
    {
        Param(dxu, "PLS/SSU/MMI/LEDS/LED_TransmissionOK2", "P13-2",
              m_newerFamily ? "Transmission OK Port ETB LED 1" : "Transmission OK Port C LED");
        Param(dxu, "PLS/SSU/MMI/LEDS/LED_TransmissionOK3", "P13-3",
              m_newerFamily ? "Transmission OK Port ETB LED 2" : "Transmission OK Port D LED");
        Param(dxu, "KOLM/KOLM_STATUS/GPS_RECEIVER-0/FAULT_STATUS", "", "Fault status for GPS RX");
        // The unit's name is an argument, never a format.
        CString cableName;
        cableName.Format("Fault status for GPS RX %s",
                         CConfigObj::GetDX_Name(CabinetType(m_cabinetType)).GetString());
        Param(dxu, "KOLM/KOLM_STATUS/GPS_RECEIVER_DXU_CABLE-0/FAULT_STATUS", "", cableName);
    }
    // Narrower than newMainUnit: main type 'J' does not get the radio interface LEDs.
    if (MainTypeIs({'E', 'X'}))
        for (const ParamRow& row : kMainUnitRadioInterfaceLeds)
            Param(dxu, row.monitorName, row.shortName, row.displayName);
    return facade::NoErrorPending();
}

// Numbers the PSUs while walking them. Unlike BfuParams, which uses the list index, it counts the
// PSUs it finds, so a missing one uses up no number. Each PSU gets a table row and its parameters
// with the same n and e, which keeps the two in step.
void CMonitorTablePass::PsuParams()
{
    int present = 0;
    for (int i = 0; i < m_manager.GetNoOfRU(ftPSU); ++i)
    {
        CRU_Obj* const psu = At(ftPSU, i);
        if (psu == nullptr)
            continue;
        // The older series has four PSUs per ECU: the fifth is PSU 0 of ECU 1.
        const int n = m_newerFamily ? present : present % 4;
        // The ECU follows the list index i. With no PSU missing, i = 5 on the older series gives n
        // = 1 and e = 1, so the status is "OMS/RU/PSU-1/FAULT_STATUS" on instance 1; on the newer
        // series it gives n = 5 and e = 0.
        const int e = m_newerFamily ? 0 : i > 3 ? 1 : 0;
        ++present;
        Row(60, 6, n, 2, e, n);
        psu->ClearQuil_StatusParam();
        Param(*psu, FormatNumber("OMS/RU/PSU-%d/FAULT_STATUS", n), "", "Fault Status", 2, e);
        // The DC cable is a parameter of the older series alone.
        if (!m_newerFamily)
            Param(*psu, FormatNumber("OMS/RU/PSU_DC_CABLE-%d/FAULT_STATUS", n), "",
                  "Fault Status for PSU DC Cable", 2, e);
        Param(*psu, FormatNumber("EC/POWERCTRL/PSU_%d_FAULT_LED", n), FormatNumber("E2-%d", n), "Fault LED",
              2, e);
        Param(*psu, FormatNumber("EC/POWERCTRL/PSU_%d_OPERATIONAL_LED", n), FormatNumber("E1-%d", n),
              "Operational LED", 2, e);
    }
}

// Uses two numbers for a unit: the fault statuses take the list index i, the LEDs and the software
// control take q, its place within the ECU. On the older series i = 3 gives e = 1 and q = 1, so
// "OMS/RU/BFU-3/FAULT_STATUS" stands next to "E4-1", both on instance 1.
void CMonitorTablePass::BfuParams()
{
    for (int i = 0; i < m_manager.GetNoOfRU(ftBFU); ++i)
    {
        CRU_Obj* const bfu = At(ftBFU, i);
        if (bfu == nullptr)
            continue;
        // The newer series keeps everything on ECU 0. On the older one BFU 0 and 1 belong to ECU 0
        // and later ones to ECU 1.
        const int e = m_newerFamily || i == 0 || i == 1 ? 0 : 1;
        Row(59, 7, i, 2, e, i);
        Row(129, 7, i, 2, e, i);
        Row(130, 7, i, 2, e, i);
        // The LEDs are numbered per ECU: four BFUs to an ECU on the newer series, two on the older.
        const int q = m_newerFamily ? i % 4 : i % 2;
        bfu->ClearQuil_StatusParam();
        Param(*bfu, FormatNumber("OMS/RU/BFU-%d/FAULT_STATUS", i), "", "Fault Status", 2, e);
        // The temperature sensor and the fuse are added without a function type, unlike the other
        // parameters here, which belong to ECU e.
        Param(*bfu, FormatNumber("KOLM/KOLM_STATUS/BATT_TEMP_SENSOR-%d/FAULT_STATUS", i), "",
              "Fault Status for Battery Temp Sensor");
        Param(*bfu, FormatNumber("KOLM/KOLM_STATUS/BFU_FUSE_OR_CIRCUIT_BREAKER-%d/FAULT_STATUS", i), "",
              "Fault Status for BFU Fuse or Circuit Breaker");
        Param(*bfu, FormatNumber("EC/POWERCTRL/BFU_%d_FAULT_LED", q), FormatNumber("E4-%d", q), "Fault LED",
              2, e);
        Param(*bfu, FormatNumber("EC/POWERCTRL/BFU_%d_OPERATIONAL_LED", q), FormatNumber("E3-%d", q),
              "Operational LED", 2, e);
        Param(*bfu, FormatNumber("EC/POWERCTRL/BFU_%d_BATTERYFAULT_LED", q), FormatNumber("E44-%d", q),
              "Battery Fault LED", 2, e);
        Param(*bfu, FormatNumber("EC/POWERCTRL/BFU_%d_ESC_MOD", q), FormatNumber("E45-%d", q),
              "Extended Software Control", 2, e);
    }
}

void CMonitorTablePass::BdmParams()
{
    for (int i = 0; i < m_manager.GetNoOfRU(ftBDM); ++i)
    {
        CRU_Obj* const bdm = At(ftBDM, i);
        if (bdm == nullptr)
            continue;
        // The LED names below carry no number, so this instance is what tells the LEDs of BDM 0
        // from those of a later one.
        const int e = i == 0 ? 0 : 1;
        Row(58, 27, i, 2, e, i);
        bdm->ClearQuil_StatusParam();
        Param(*bdm, FormatNumber("OMS/RU/BDM-%d/FAULT_STATUS", i), "", "Fault Status", 2, i);
        Param(*bdm, "EC/POWERCTRL/BDM_FAULT_LED", "E6", "Fault LED", 2, e);
        Param(*bdm, "EC/POWERCTRL/BDM_OPERATIONAL_LED", "E5", "Operational LED", 2, e);
    }
}

// The object must really be a CSOTRXC_Obj, as the cast is not checked. The paging-queue parameters
// have a clear of their own, separate from ClearQuil_StatusParam, and are added directly with the
// TRX's number as the instance.
void CMonitorTablePass::PagingQueueParams(CBaseObject& object, int trx)
{
    auto& trxc = static_cast<CSOTRXC_Obj&>(object);
    trxc.ClearQuil_PQ_StatusParam();
    for (const PagingCounter& counter : kPagingCounters)
    {
        trxc.AddStatusParam(counter.monitorName, counter.shortName, counter.displayName, 2, ftTRX, trx);
        // Each counter is followed at once by its timeslots. For the first row this gives "T8",
        // then "T8-2", "T8-4" and "T8-6", the last with the monitor name
        // "TFS/CCH/TN6/discarded_pagings".
        for (const int timeslot : {2, 4, 6})
            trxc.AddStatusParam(FormatNumber(counter.timeslotMonitorName, timeslot),
                                FormatNumber(counter.timeslotShortName, timeslot), counter.displayName, 2,
                                ftTRX, trx);
    }
}

// Goes through the functions of each TRU and adds their statuses, remembering the first TRX on the
// way; the LEDs follow once per TRU, on that TRX. A failed read returns false at once and leaves
// the current TRU with the part of its list added so far.
bool CMonitorTablePass::TruParams()
{
    for (int c = 0; c < m_manager.GetNoOfRU(ftTRX); ++c)
    {
        CTRU_Obj* const tru = Tru(c);
        // Looked at before the null test, so that a failed lookup ends the pass and is not taken
        // for an absent TRU.
        if (!facade::NoErrorPending())
            return false;
        if (tru == nullptr)
            continue;
        tru->ClearQuil_StatusParam();
        CArray<FuncId, FuncId> functions;
        tru->GetFuncIdList(functions, ftNoUnit);
        // Stays negative while no TRX function has been seen; instance 0 is a valid TRX, so 0
        // cannot serve as the mark.
        int firstTrx = -1;
        // The first TRX's type also chooses the LEDs below.
        BYTE y = 0;
        for (INT_PTR f = 0; f < functions.GetSize(); ++f)
        {
            const int u = functions[f].instance;
            switch (static_cast<int>(functions[f].funcType))
            {
            case 1:
            {
                Param(*tru, FormatNumber("OMS/RU/TRU-%d/FAULT_STATUS", u), "",
                      FormatNumber("Fault Status TRX-%d", u), 1, u);
                BYTE type = 0;
                // Read for every TRX function, not just the first, because the Y link below
                // depends on each one's own type.
                m_app.GetRU_Type8_0(ftTRX, u, type);
                if (!facade::NoErrorPending())
                    return false;
                if (firstTrx < 0)
                {
                    firstTrx = u;
                    y = type;
                }
                // A TRX of type 2 gets no Y link parameter.
                if (type != 2)
                    Param(*tru, FormatNumber("KOLM/KOLM_STATUS/Y_LINK-%d/FAULT_STATUS", u), "",
                          FormatNumber("Fault Status for Y Link-%d", u));
                break;
            }
            case 100:
                // Numbered by the TRU's index c, while the other statuses in this switch use the
                // function's instance u.
                Param(*tru, FormatNumber("KOLM/KOLM_STATUS/HCOMB-%d/FAULT_STATUS", c), "",
                      "Fault Status for HCOMB");
                break;
            // A TRU that holds an ECU function also shows that ECU and its environment, both with
            // function type 2 and the ECU's instance.
            case 2:
                Param(*tru, FormatNumber("OMS/RU/ENV-%d/FAULT_STATUS", u), "",
                      FormatNumber("Fault Status for Environment-%d", u), 2, u);
                Param(*tru, FormatNumber("OMS/RU/ECU-%d/FAULT_STATUS", u), "",
                      FormatNumber("Fault Status EC-%d", u), 2, u);
                break;
            default:
                break;
            }
        }
        // A TRU without a TRX function keeps its statuses but gets no LEDs, as there is no TRX to
        // ask for them.
        if (firstTrx < 0)
            continue;
        const int u = firstTrx;
        // Type 'I' goes without local mode, RF off and local, and gets the maintenance LED further
        // down. The uncombined LED has the same monitor name for both, with just the display name
        // changed.
        if (y != 'I')
        {
            Param(*tru, "PLS/SSU/MMI/LEDS/LOCAL_MODE", "P16", "Local/Remote Status", 1, u);
            Param(*tru, "PLS/SSU/MMI/LEDS/LED_RF_Off", "P12", "RF off / TX not enabled LED", 1, u);
            Param(*tru, "PLS/SSU/MMI/LEDS/LED_Local", "P8", "Local LED", 1, u);
        }
        Param(*tru, "PLS/SSU/MMI/LEDS/LED_Fault", "P7", "Fault LED", 1, u);
        Param(*tru, "PLS/SSU/MMI/LEDS/LED_Operational", "P9", "Operational LED", 1, u);
        if (y == 'I')
            Param(*tru, "PLS/SSU/MMI/LEDS/LED_Maintenance", "P19", "Maintenance LED", 1, u);
        Param(*tru, "RC/TX/UNCOMB_LED", "R66", y == 'I' ? "Uncombined LED" : "Uncomb LED", 1, u);
    }
    return true;
}

// The index i fills the "%d" of the status names and is also the instance of each parameter. The
// LED names are the same for every ECU, so there the instance alone makes the difference.
void CMonitorTablePass::EcuParams(CBaseObject& ecu, int i)
{
    ecu.ClearQuil_StatusParam();
    for (const ParamRow& row : kEcuParams)
        Param(ecu, row.shortName[0] == '\0' ? FormatNumber(row.monitorName, i) : CString(row.monitorName),
              row.shortName, row.displayName, 2, i);
}

// Gives a status and three LEDs for each radio unit function and one status for each MCTR
// function. Functions of other types are passed over. The LEDs come after the status here, while
// RegParams puts them first.
void CMonitorTablePass::RusParams(CRU_Obj& rus)
{
    rus.ClearQuil_StatusParam();
    CArray<FuncId, FuncId> functions;
    rus.GetFuncIdList(functions, ftNoUnit);
    for (INT_PTR f = 0; f < functions.GetSize(); ++f)
    {
        const int u = functions[f].instance;
        if (functions[f].funcType == ftRUS)
        {
            Param(rus, FormatNumber("KOLM/KOLM_STATUS/RE-%d/FAULT_STATUS", u), "", "Fault Status");
            for (const ParamRow& row : kRadioUnitLeds)
                Param(rus, row.monitorName, row.shortName, row.displayName, 151, u);
        }
        else if (functions[f].funcType == ftMCTR)
            Param(rus, FormatNumber("KOLM/KOLM_STATUS/MCTR-%d/FAULT_STATUS", u), "",
                  FormatNumber("Fault Status MCTR-%d", u));
    }
}

// Like RusParams, but for a group that can hold several radio units, so the display names carry
// the unit's number.
void CMonitorTablePass::RegParams()
{
    for (int g = 0; g < m_manager.GetNoOfRU(ftREG); ++g)
    {
        CRU_Obj* const reg = At(ftREG, g);
        if (reg == nullptr)
            continue;
        reg->ClearQuil_StatusParam();
        CArray<FuncId, FuncId> functions;
        reg->GetFuncIdList(functions, ftNoUnit);
        bool firstUnit = true;
        for (INT_PTR f = 0; f < functions.GetSize(); ++f)
        {
            const int u = functions[f].instance;
            switch (static_cast<int>(functions[f].funcType))
            {
            case 151:
                // The group's LEDs are those of its first radio unit.
                if (firstUnit)
                    for (const ParamRow& row : kRadioUnitLeds)
                        Param(*reg, row.monitorName, row.shortName, row.displayName, 151, u);
                // Set after any radio unit, so a second one adds its status but no further LEDs.
                // With units 4 and 5 the LEDs are added on instance 4, followed by the statuses of
                // RE-4 and RE-5.
                firstUnit = false;
                Param(*reg, FormatNumber("KOLM/KOLM_STATUS/RE-%d/FAULT_STATUS", u), "",
                      FormatNumber("Fault Status RE-%d", u));
                break;
            case 153:
                Param(*reg, FormatNumber("KOLM/KOLM_STATUS/MCTR-%d/FAULT_STATUS", u), "",
                      FormatNumber("Fault Status MCTR-%d", u));
                break;
            case 47:
                Param(*reg, FormatNumber("OMS/RU/ANTENNA-%d/FAULT_STATUS", u), "",
                      FormatNumber("Fault Status Antenna-%d", u));
                break;
            default:
                break;
            }
        }
    }
}

// Keeps the answer for each cabinet, as batteries and fans ask for the same cabinets again and
// again and the search may run through every ECU and TRU. The answer 0 for a cabinet where no ECU
// was found is kept as well.
int CMonitorTablePass::EcuOfCabinet(int cabinet)
{
    if (const auto kept = m_ecuOfCabinet.find(cabinet); kept != m_ecuOfCabinet.end())
        return kept->second;
    const int ecu = FindEcuOfCabinet(cabinet);
    // An answer found while an error is pending is returned but not kept, so it cannot be given
    // out again later.
    if (facade::NoErrorPending())
        m_ecuOfCabinet.emplace(cabinet, ecu);
    return ecu;
}

// Searches in a fixed order: an ECU object standing in the cabinet, then the main unit, then the
// TRUs. The first gives its list index, the others the instance of their ECU function. The result
// 0 means either ECU 0 or that none was found; callers cannot tell which.
int CMonitorTablePass::FindEcuOfCabinet(int cabinet)
{
    for (int i = 0; i < m_manager.GetNoOfRU(ftECU); ++i)
        if (CRU_Obj* const ecu = At(ftECU, i); ecu != nullptr && ecu->GetCabinetNo() == cabinet)
            return i;
    CArray<FuncId, FuncId> functions;
    // Once the cabinet is the main unit's, the answer is settled here: without an ECU function it
    // is 0, and the TRUs of that cabinet are not searched.
    if (cabinet == m_dxu->GetCabinetNo())
    {
        m_dxu->GetFuncIdList(functions, ftNoUnit);
        for (INT_PTR f = 0; f < functions.GetSize(); ++f)
            if (functions[f].funcType == ftECU)
                return functions[f].instance;
        return 0;
    }
    for (int c = 0; c < m_manager.GetNoOfRU(ftTRX); ++c)
    {
        CTRU_Obj* const tru = Tru(c);
        if (tru == nullptr || tru->GetCabinetNo() != cabinet)
            continue;
        // The list is shared by all turns of the loop, so it is emptied first; otherwise an ECU
        // function of an earlier TRU could be matched.
        functions.RemoveAll();
        tru->GetFuncIdList(functions, ftNoUnit);
        // A TRU in the right cabinet but without an ECU function does not end the search; the next
        // TRU may still have one.
        for (INT_PTR f = 0; f < functions.GetSize(); ++f)
            if (functions[f].funcType == ftECU)
                return functions[f].instance;
    }
    return 0;
}

// Batteries first, then fans. A battery's monitor name and instance depend on the cabinet, while a
// fan is always tied to the ECU of the cabinet it stands in.
bool CMonitorTablePass::BatteryAndFanParams()
{
    for (int b = 0; b < m_manager.GetNoOfRU(ftBATTERY); ++b)
    {
        CRU_Obj* const battery = At(ftBATTERY, b);
        if (battery == nullptr)
            continue;
        const int cabinet = battery->GetCabinetNo();
        const int batteryCabinetType = m_manager.GetIDB_Obj()->GetCurrentCabinetType(cabinet);
        // Checked before the battery is cleared, so a failed read leaves that battery's parameters
        // as they were.
        if (!facade::NoErrorPending())
            return false;
        battery->ClearQuil_StatusParam();
        // The first test is on the pass's own cabinet type, the second on that of the battery's
        // cabinet. The order matters: in a compact cabinet the MICRO_BATTERY name is used even if
        // the battery's cabinet is ctGupa. Just the last case looks for an ECU; the other two use
        // type 0 and instance 0.
        if (IsIn(kCompactCabinets, m_cabinetType))
            Param(*battery, FormatNumber("OMS/RU/MICRO_BATTERY-%d/FAULT_STATUS", b), "", "Fault Status", 0,
                  0);
        else if (batteryCabinetType == ctGupa)
            Param(*battery, FormatNumber("OMS/RU/BATTERY-%d/FAULT_STATUS", b), "", "Fault Status", 0, 0);
        else
            Param(*battery, FormatNumber("OMS/RU/BATTERY-%d/FAULT_STATUS", b), "", "Fault Status", 2,
                  EcuOfCabinet(cabinet));
    }
    for (int f = 0; f < m_manager.GetNoOfRU(ftFAN); ++f)
    {
        CRU_Obj* const fan = At(ftFAN, f);
        if (fan == nullptr)
            continue;
        fan->ClearQuil_StatusParam();
        Param(*fan, FormatNumber("OMS/RU/FAN-%d/FAULT_STATUS", f), "", "Fault Status", 2,
              EcuOfCabinet(fan->GetCabinetNo()));
    }
    return facade::NoErrorPending();
}

// One call a row, with an empty short name and the same display name throughout. No object is
// fetched or cleared here; that is left to AddRU_StatusParams.
void CMonitorTablePass::ListParams24()
{
    for (const ListParam& row : kListParams24)
        m_manager.AddRU_StatusParams(FuncType(row.funcType), row.monitorFormat, "", row.funcTypeField,
                                     row.instanceRule, "Fault Status");
}

// Adds the table rows, then the status and the two LEDs of each PDU, and for PDUs of one type the
// LEDs of their ECMs. The LEDs are on ECU 0. An error in reading the type or the ECMs ends the
// method with the current PDU only partly filled.
bool CMonitorTablePass::PduParams()
{
    for (int p = 0; p < m_manager.GetNoOfRU(ftPDU); ++p)
    {
        CRU_Obj* const pdu = At(ftPDU, p);
        if (pdu == nullptr)
            continue;
        // This extra row comes before the PDU's own row, so the order of the two calls is the
        // order in the table.
        if (Ssc())
            Row(99, 0, p, 2, 0, p);
        Row(98, 30, p, 2, 0, p);
        pdu->ClearQuil_StatusParam();
        Param(*pdu, FormatNumber("KOLM/KOLM_STATUS/PDU-%d/FAULT_STATUS", p), "", "Fault Status");
        Param(*pdu, FormatNumber("EC/POWERCTRL/PDU_%d_FAULT_LED", p), FormatNumber("E41-%d", p), "Fault LED",
              2, 0);
        Param(*pdu, FormatNumber("EC/POWERCTRL/PDU_%d_OPERATIONAL_LED", p), FormatNumber("E40-%d", p),
              "Operational LED", 2, 0);
        BYTE type = 0;
        m_app.GetRU_Type8_0(ftPDU, p, type);
        if (!facade::NoErrorPending())
            return false;
        // Other types are finished at this point and need no ECM list.
        if (type != '_')
            continue;
        // The PDU's ECMs: 32 to a PDU.
        CArray<FuncId, FuncId> ecms;
        // Fetches the ECMs without regard to the PDU; the loop below picks out those that belong
        // to PDU p.
        m_app.GetFuncs(ftECM, 3, ecms, "");
        if (!facade::NoErrorPending())
            return false;
        for (INT_PTR n = 0; n < ecms.GetSize(); ++n)
        {
            const int v = ecms[n].instance;
            // The PDU is the instance divided by 32: ECM 31 belongs to PDU 0, ECM 37 to PDU 1. The
            // names keep the full instance, so the latter becomes "EC/POWERCTRL/ECM_37_FAULT_LED"
            // with the short name "E45-37".
            if ((v >> 5) != p)
                continue;
            Param(*pdu, FormatNumber("EC/POWERCTRL/ECM_%d_FAULT_LED", v), FormatNumber("E45-%d", v),
                  "ECM_FaultLED", 2, 0);
            Param(*pdu, FormatNumber("EC/POWERCTRL/ECM_%d_EFUSE_OUTPUT_LED", v), FormatNumber("E46-%d", v),
                  "ECM_EfuseOutput_LED", 2, 0);
        }
    }
    return facade::NoErrorPending();
}

bool CMonitorTablePass::ClimateParams()
{
    for (int s = 0; s < m_manager.GetNoOfRU(ftSAU); ++s)
        if (CRU_Obj* const sau = At(ftSAU, s); sau != nullptr)
        {
            sau->ClearQuil_StatusParam();
            Param(*sau, "KOLM/KOLM_STATUS/SAU-0/FAULT_STATUS", "", "Fault Status");
            Param(*sau, "EC/CLIMATECTRL/SAU_FAULT_LED", "E37", "Fault LED", 2, 0);
            Param(*sau, "EC/CLIMATECTRL/SAU_OPERATIONAL_LED", "E36", "Operational LED", 2, 0);
        }
    for (int s = 0; s < m_manager.GetNoOfRU(ftSU); ++s)
        if (CRU_Obj* const su = At(ftSU, s); su != nullptr)
        {
            su->ClearQuil_StatusParam();
            Param(*su, FormatNumber("EC/SUCTRL/SU_%d_FAULT_STATUS", s), "", "Fault Status", 2, 0);
            Param(*su, FormatNumber("EC/SUCTRL/SU_%d_FAULT_LED", s), FormatNumber("E47-%d", s), "Fault LED",
                  2, 0);
            Param(*su, FormatNumber("EC/SUCTRL/SU_%d_OPERATIONAL_LED", s), FormatNumber("E48-%d", s),
                  "Operational LED", 2, 0);
            Param(*su, FormatNumber("EC/SUCTRL/SU_%d_SPECIAL_LED", s), FormatNumber("E49-%d", s),
                  "Special LED", 2, 0);
        }
    // Just the SCU with index 0 is looked at, which is why the rows of kScuParams need no number.
    if (CRU_Obj* const scu = At(ftSCU, 0); scu != nullptr)
    {
        scu->ClearQuil_StatusParam();
        Param(*scu, kScuParams[0].monitorName, kScuParams[0].shortName, kScuParams[0].displayName);
        Param(*scu, kScuParams[1].monitorName, kScuParams[1].shortName, kScuParams[1].displayName, 2, 0);
        Param(*scu, kScuParams[2].monitorName, kScuParams[2].shortName, kScuParams[2].displayName, 2, 0);
        BYTE type = 0;
        m_app.GetRU_Type8_0(ftSCU, 0, type);
        if (!facade::NoErrorPending())
            return false;
        // An SCU of type 'T' also shows a fault LED for each fan that is expected. The number is
        // the fan's list index, so leaving out a fan that is not expected does not shift the
        // others.
        if (type == 'T')
            for (int f = 0; f < m_manager.GetNoOfRU(ftFAN); ++f)
                if (CRU_Obj* const fan = At(ftFAN, f); fan != nullptr && fan->IsExpected())
                    Param(*scu, FormatNumber("EC/CLIMATECTRL/SCU_FANGRP_%d_FAULT_LED", f),
                          FormatNumber("E35-%d", f), FormatNumber("Fan Group %d Fault LED", f), 2, 0);
    }
    for (int c = 0; c < m_manager.GetNoOfRU(ftFCU); ++c)
        if (CRU_Obj* const fcu = At(ftFCU, c); fcu != nullptr)
        {
            fcu->ClearQuil_StatusParam();
            Param(*fcu, "KOLM/KOLM_STATUS/FC-0/FAULT_STATUS", "", "Fault Status");
            // The monitor and short names count the fans from 0, the display name from 1. For c =
            // 1 and fanNo = 2 this gives "EC/CLIMATECTRL/FCU_1_FAN_2_FAULT_LED", "E9-12" and "FAN
            // 3 Fault LED", on instance 1.
            for (int fanNo = 0; fanNo < 4; ++fanNo)
                Param(*fcu, FormatNumbers("EC/CLIMATECTRL/FCU_%d_FAN_%d_FAULT_LED", c, fanNo),
                      FormatNumbers("E9-%d%d", c, fanNo), FormatNumber("FAN %d Fault LED", fanNo + 1), 2, c);
            Param(*fcu, FormatNumber("EC/CLIMATECTRL/FCU_%d_FAULT_LED", c), FormatNumber("E8-%d", c),
                  "Fault LED", 2, c);
            Param(*fcu, FormatNumber("EC/CLIMATECTRL/FCU_%d_OPERATIONAL_LED", c), FormatNumber("E7-%d", c),
                  "Operational LED", 2, c);
        }
    return true;
}

// Adds ten parameters to one TMA_CM: two statuses, two LEDs and one LED for each of six TMAs. The
// count of units decides the form of the LED names: a single unit has them without a unit number,
// several have the level "TMA_CM" with the number k.
void CMonitorTablePass::TmaCmParams(CBaseObject& tmaCm, int k, int count)
{
    tmaCm.ClearQuil_StatusParam();
    Param(tmaCm, FormatNumber("KOLM/KOLM_STATUS/TMA_CM-%d/FAULT_STATUS", k), "", "Fault Status");
    if (count == 1)
    {
        Param(tmaCm, "CREC/TMA_CM_FAULT_LED", "R20-0", "Fault LED");
        Param(tmaCm, "CREC/TMA_CM_OPERATIONAL_LED", "R21-0", "Operational LED");
    }
    else
    {
        Param(tmaCm, FormatNumber("CREC/TMA_CM%d/TMA_CM_FAULT_LED", k), FormatNumber("R20-%d", k),
              "Fault LED");
        Param(tmaCm, FormatNumber("CREC/TMA_CM%d/TMA_CM_OPERATIONAL_LED", k), FormatNumber("R21-%d", k),
              "Operational LED");
    }
    Param(tmaCm, FormatNumber("KOLM/KOLM_STATUS/TMA_CM_CABLE-%d/FAULT_STATUS", k), "",
          "Fault Status for TMA CM Cable");
    // With count 2, k = 1 and t = 2 give "CREC/TMA_CM1/TMA2_OK_LED", "R24-12" and "TMA 3 OK LED";
    // a single unit with k = 0 gives "CREC/TMA2_OK_LED" and "R24-02". The display name counts from
    // 1.
    for (int t = 0; t <= 5; ++t)
        Param(tmaCm,
              count == 1 ? FormatNumber("CREC/TMA%d_OK_LED", t)
                         : FormatNumbers("CREC/TMA_CM%d/TMA%d_OK_LED", k, t),
              FormatNumbers("R24-%d%d", k, t), FormatNumber("TMA %d OK LED", t + 1));
}

// Works through kCombiners: the fixed parameters of a unit first, then its LEDs for the TRXs it is
// connected to. If a read fails it returns false, and the unit at hand keeps its fixed parameters
// without the full set of LEDs.
bool CMonitorTablePass::CombinerParams()
{
    for (const CombinerUnit& unit : kCombiners)
        for (int d = 0; d < m_manager.GetNoOfRU(FuncType(unit.funcType)); ++d)
        {
            CRU_Obj* const object = At(FuncType(unit.funcType), d);
            if (object == nullptr)
                continue;
            object->ClearQuil_StatusParam();
            for (int n = 0; n < unit.fixedCount; ++n)
            {
                const ParamRow& row = unit.fixed[n];
                Param(*object, FormatNumber(row.monitorName, d),
                      row.shortName[0] != '\0' ? FormatNumber(row.shortName, d) : CString(), row.displayName);
            }
            // The LEDs are per TRX the unit serves; a unit without functions has none.
            CArray<FuncId, FuncId> functions;
            object->GetFuncIdList(functions, ftNoUnit);
            if (functions.GetSize() == 0)
                continue;
            CArray<FuncId, FuncId> mains;
            // Asks with the unit's first function alone, so the TRXs connected to that one stand
            // for the whole unit.
            m_app.GetConnectedMainFuncs(functions[0].funcType, functions[0].instance, mains);
            if (!facade::NoErrorPending())
                return false;
            for (INT_PTR i = 0; i < mains.GetSize(); ++i)
            {
                if (mains[i].funcType != ftTRX)
                    continue;
                const int x = mains[i].instance;
                // The TRX's sub units are only checked to be readable, once for each TRX: a failed
                // read ends the pass.
                if (!m_trxSubsRead.test(std::size_t(x)))
                {
                    CArray<FuncId, FuncId> subs;
                    m_app.GetConnectedSubFuncs(ftTRX, x, subs);
                    if (!facade::NoErrorPending())
                        return false;
                    // Set after the read has succeeded, so that a TRX counts as read just when it
                    // was. Later units connected to the same TRX then skip the call.
                    m_trxSubsRead.set(std::size_t(x));
                }
                // For unit 0 of the first type with TRX 0 and 1, "R17-0" and "R19-0" are added
                // twice, first with instance 0 and then with instance 1.
                for (const ParamRow& led : unit.leds)
                    Param(*object, FormatNumber(led.monitorName, d), FormatNumber(led.shortName, d),
                          led.displayName, 1, x);
            }
        }
    return true;
}

// The antennas go through AddRU_StatusParams in one call; the sub-cabinets and CXUs are fetched,
// cleared and filled one by one. A missing object is passed over.
void CMonitorTablePass::CabinetSubAndCxuParams()
{
    m_manager.AddRU_StatusParams(ftANTENNA, "OMS/RU/ANTENNA-%d/FAULT_STATUS", "", 0, 0, "Fault Status");
    for (int i = 0; i < m_manager.GetNoOfRU(ftCABINET_SUB); ++i)
        if (CRU_Obj* const sub = At(ftCABINET_SUB, i); sub != nullptr)
        {
            sub->ClearQuil_StatusParam();
            if (m_cabinetType == ctLafe)
            {
                Param(*sub, kScuParams[0].monitorName, kScuParams[0].shortName, kScuParams[0].displayName);
                Param(*sub, kScuParams[1].monitorName, kScuParams[1].shortName, kScuParams[1].displayName, 2,
                      0);
                Param(*sub, kScuParams[2].monitorName, kScuParams[2].shortName, kScuParams[2].displayName, 2,
                      0);
            }
            else
                for (const ParamRow& row : kCabinetSubLeds)
                    Param(*sub, row.monitorName, row.shortName, row.displayName);
        }
    for (int i = 0; i < m_manager.GetNoOfRU(ftCXU); ++i)
        if (CRU_Obj* const cxu = At(ftCXU, i); cxu != nullptr)
        {
            cxu->ClearQuil_StatusParam();
            for (const ParamRow& row : kCxuParams[i == 0 ? 0 : 1])
                Param(*cxu, row.monitorName, row.shortName, row.displayName);
        }
}

// Fills the micro station objects. The one whose index equals the main unit's cabinet number gets
// the main unit's LEDs; the others get theirs through a TRX, with function type 1.
bool CMonitorTablePass::MicroParams()
{
    const CArray<CKolm_MicroObj*>* const micros = m_manager.m_pAllMicroKolm_Obj;
    // The array is required here: without it the method reports failure and touches no object.
    if (!VELK_CHECK(micros != NULL))
        return false;
    const int mainCabinet = m_dxu->GetCabinetNo();
    for (INT_PTR j = 0; j < micros->GetSize(); ++j)
    {
        if (micros->GetAt(j) == nullptr)
            continue;
        const int m = micros->GetAt(j)->GetIndex();
        CKolm_MicroObj* const micro = m_manager.GetKolm_MicroObj(m);
        if (micro == nullptr)
            continue;
        micro->ClearQuil_StatusParam();
        // On ctHodu there is no cabinet status of its own; the main unit's cabinet gets the status
        // of DXU-0 from its table instead.
        if (m_cabinetType != ctHodu)
            Param(*micro, FormatNumber("OMS/RU/MICRO_CABINET-%d/FAULT_STATUS", m), "", "Fault Status");
        if (m == mainCabinet)
        {
            if (m_cabinetType == ctHodu)
                for (const ParamRow& row : kMicroOwnCabinet41)
                    Param(*micro, row.monitorName, row.shortName, row.displayName);
            else
                for (const ParamRow& row : kMicroLeds)
                    Param(*micro, row.monitorName, row.shortName, row.displayName);
            continue;
        }
        // The other micro cabinets answer through their TRXs.
        const int position = static_cast<int>(j);
        // The TRX is worked out from the place in the array, not from the index m, so empty places
        // and the main cabinet count too. Position 1 gives 10 for ctHami and ctHeko, 1 for ctHodu
        // and 2 for the other types.
        const int q = CabinetIs({ctHami, ctHeko}) ? 2 * position + 8
                      : m_cabinetType == ctHodu   ? position
                                                  : 2 * position;
        // The loop for the other types stops at six rows, which leaves out the external alarm LED;
        // the order of kMicroLeds therefore matters.
        if (m_cabinetType == ctHodu)
            for (const ParamRow& row : kMicroOtherCabinet41)
                Param(*micro, row.monitorName, row.shortName, row.displayName, 1, q);
        else
            for (int n = 0; n < 6; ++n)
                Param(*micro, kMicroLeds[n].monitorName, kMicroLeds[n].shortName, kMicroLeds[n].displayName,
                      1, q);
    }
    return facade::NoErrorPending();
}

// An ASU that is not expected is neither cleared nor filled. The number in the two ASU names is a
// fixed 0 and does not follow the index i.
void CMonitorTablePass::AsuAndListParams45()
{
    for (int i = 0; i < m_manager.GetNoOfRU(ftASU); ++i)
        if (CRU_Obj* const asu = At(ftASU, i); asu != nullptr && asu->IsExpected())
        {
            asu->ClearQuil_StatusParam();
            Param(*asu, FormatNumber("KOLM/KOLM_STATUS/ASU_RXA_UNITS_OR_CABLES-%d/FAULT_STATUS", 0), "",
                  "Fault Status for ASU RXA units or cables");
            Param(*asu, FormatNumber("KOLM/KOLM_STATUS/ASU_RXB_UNITS_OR_CABLES-%d/FAULT_STATUS", 0), "",
                  "Fault Status for ASU RXB units or cables");
        }
    for (const ListParam& row : kListParams45)
        m_manager.AddRU_StatusParams(FuncType(row.funcType), row.monitorFormat, "", row.funcTypeField,
                                     row.instanceRule, "Fault Status");
}
