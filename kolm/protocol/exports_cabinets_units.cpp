// Expected and prepared units and dependency ways. While the terminal holds the station's IDB the
// station hears of a change first, so a refused write leaves every mark as it was.
#include "kolm/protocol/exports_cabinets.h"

#include "general/conv_tables.h"
#include "general/general.h"
#include "general/trace.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/protocol/export_guards.h"
#include "kolm/protocol/export_shapes.h"
#include "kolm/protocol/exports_cabinets_checks.h"
#include "kolm/protocol/exports_unit_guards.h"
#include "kolm/protocol/kolm_connection.h"
#include "kolm/protocol/request_builders.h"

#include <cstdlib>
#include <cstring>
#include <vector>

using namespace kolm::cabinets;
namespace guards = kolm::unit_guards;

namespace
{

using DepListEntry = Kolm_DepListEntry;

// The caller's packed list of dependency ways (Kolm_PackDepList writes it).
std::vector<DepListEntry> ReadDepList(const void* list)
{
    const auto* bytes = static_cast<const BYTE*>(list);
    std::vector<DepListEntry> entries(bytes[0]);
    std::size_t at = 1;
    for (DepListEntry& entry : entries)
    {
        int32_t funcType = 0;
        memcpy(&funcType, bytes + at, sizeof funcType);
        entry.funcType = static_cast<FuncType>(funcType);
        entry.instance = bytes[at + 4];
        const BYTE ways = bytes[at + 8];
        entry.wayIds.assign(bytes + at + kDepListEntryHead, bytes + at + kDepListEntryHead + ways);
        at += kDepListEntryHead + ways;
    }
    return entries;
}

// The units of one way as the IDB hands them out; false after a failed check (raised).
bool WayUnits(const DepListEntry& entry, BYTE wayId, std::vector<FuncId>& units, int line)
{
    OMS_kolm_dep_way_type* way = nullptr;
    const OMS_kolm_result_type result =
        global_IDB->GetDependencyWayId(entry.funcType, entry.instance, wayId, &way);
    if (VELK_FAILED() ||
        !kolm::ExportGuards(line).Check(result == R0, "result == oms_kolm_result_ok").Passed())
    {
        free(way);
        return false;
    }
    const auto* record = reinterpret_cast<const BYTE*>(way);
    units.clear();
    for (BYTE i = 0; i < record[1]; ++i)
    {
        FuncId unit{};
        memcpy(&unit, record + DBH_DEP_WAY_HEAD + DBH_PACKED_FUNC_ID * i, DBH_PACKED_FUNC_ID);
        units.push_back(unit);
    }
    free(way);
    return true;
}

// Every unit a way names must already be marked; false after a failed check (raised).
bool UnitMarked(const FuncId& unit, int line)
{
    const bool marked = global_IDB->IsExpected_RU(unit.funcType, unit.instance) != 0 ||
                        global_IDB->IsPrepared_RU(unit.funcType, unit.instance) != 0;
    if (VELK_FAILED())
        return false;
    const OMS_kolm_bool_type prep_or_exp = marked ? oms_kolm_bool_true : oms_kolm_bool_false;
    return kolm::ExportGuards(line)
        .Check(prep_or_exp == oms_kolm_bool_true, "prep_or_exp == oms_kolm_bool_true")
        .Passed();
}

// Counts the units the ways of both lists name, checking each way and unit as the station write
// will. The counts are wide, so long lists cannot wrap them.
bool TMAIN_GetNoOfDependencies(const std::vector<DepListEntry>& expectedList,
                               const std::vector<DepListEntry>& preparedList, int& expectedCount,
                               int& preparedCount)
{
    VELK_TRACE_FUNCTION("TMAIN_GetNoOfDependencies()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(guards::G12), false);
    for (const auto* list : {&expectedList, &preparedList})
    {
        int& count = list == &expectedList ? expectedCount : preparedCount;
        for (const DepListEntry& entry : *list)
            for (BYTE wayId : entry.wayIds)
            {
                std::vector<FuncId> units;
                if (!WayUnits(entry, wayId, units, __LINE__))
                    VELK_ERROR_RETURN(false);
                for (const FuncId& unit : units)
                {
                    if (!UnitMarked(unit, __LINE__))
                        VELK_ERROR_RETURN(false);
                    ++count;
                }
            }
    }
    VELK_RETURN(true);
}

// Whether cabinet 0 belongs to the newer series, which keeps the batteries of an expected BFU expected.
bool NewerSeries()
{
    OMS_kolm_cabinet_info_3_0_type info;
    global_IDB->GetCabinetInfo_3_0(0, &info);
    if (VELK_FAILED())
        return false;
    const int index = g_cabinetTypeConvTableObj.ID_ToIndex(info.cabinetType);
    const auto type = static_cast<CabinetType>(g_cabinetTypeConvTableObj.IndexToID(index));
    return GetKolm_Family(type) == kfNewerSeries;
}

// The station's side of a way-state change: the units of the ways as the station's expected list.
OMS_kolm_result_type SendDepWayLists(const std::vector<DepListEntry>& expectedList,
                                     const std::vector<DepListEntry>& preparedList)
{
    VELK_TRACE_FUNCTION("SendDepWayLists()");
    int expectedCount = 0;
    int preparedCount = 0;
    if (!TMAIN_GetNoOfDependencies(expectedList, preparedList, expectedCount, preparedCount))
        VELK_ERROR_RETURN(R12);
    const bool newer = NewerSeries();
    KOLM_UNLESS_SOUND(R12);
    CArray<FuncId, FuncId> expectedUnits;
    CArray<FuncId, FuncId> preparedUnits;
    for (const auto* list : {&expectedList, &preparedList})
    {
        const bool expectedWays = list == &expectedList;
        for (const DepListEntry& entry : *list)
            for (BYTE wayId : entry.wayIds)
            {
                std::vector<FuncId> units;
                if (!WayUnits(entry, wayId, units, __LINE__))
                    VELK_ERROR_RETURN(R12);
                for (const FuncId& unit : units)
                {
                    if (!UnitMarked(unit, __LINE__))
                        VELK_ERROR_RETURN(R12);
                    if (expectedWays)
                    {
                        if (unit.funcType == ftBFU && newer)
                            global_IDB->SetExpBFUstate();
                        expectedUnits.Add(unit);
                    }
                    else if (unit.funcType == ftBATTERY && newer && global_IDB->GetExpBFUstate() != 0)
                        expectedUnits.Add(unit);
                    else
                        preparedUnits.Add(unit);
                }
            }
    }
    const OMS_kolm_result_type result = TCOM_SetIDB_ExpectedList(expectedUnits, preparedUnits);
    global_IDB->ClearExpBFUstate();
    KOLM_UNLESS_SOUND(R12);
    VELK_RETURN(result);
}

} // namespace

void* Kolm_PackDepList(const std::vector<Kolm_DepListEntry>& entries)
{
    if (entries.size() > 255)
        return nullptr;
    std::size_t size = 1;
    for (const Kolm_DepListEntry& entry : entries)
    {
        if (entry.wayIds.size() > 255)
            return nullptr;
        size += kDepListEntryHead + entry.wayIds.size();
    }
    auto* bytes = static_cast<BYTE*>(malloc(size));
    if (bytes == nullptr)
        return nullptr;
    memset(bytes, 0, size);
    bytes[0] = static_cast<BYTE>(entries.size());
    std::size_t at = 1;
    for (const Kolm_DepListEntry& entry : entries)
    {
        const int32_t funcType = entry.funcType;
        memcpy(bytes + at, &funcType, sizeof funcType);
        bytes[at + 4] = entry.instance;
        bytes[at + 8] = static_cast<BYTE>(entry.wayIds.size());
        if (!entry.wayIds.empty())
            memcpy(bytes + at + kDepListEntryHead, entry.wayIds.data(), entry.wayIds.size());
        at += kDepListEntryHead + entry.wayIds.size();
    }
    return bytes;
}

void Kolm_GetFuncs(FuncType funcType, CArray<FuncId, FuncId>& expected, CArray<FuncId, FuncId>& prepared,
                   CString fileName)
{
    VELK_TRACE_FUNCTION("Kolm_GetFuncs()");
    if (!fileName.IsEmpty())
    {
        kolm::WithFileIdb(fileName.GetString(),
                          [&](CDBH_IDB_Obj& idb)
                          {
                              idb.GetExpectedFuncs(funcType, expected);
                              if (!VELK_FAILED())
                                  idb.GetPreparedFuncs(funcType, prepared);
                          });
        KOLM_UNLESS_SOUND();
        VELK_RETURN();
    }
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(guards::G1).Idle(), );
    global_IDB->GetExpectedFuncs(funcType, expected);
    KOLM_UNLESS_SOUND();
    global_IDB->GetPreparedFuncs(funcType, prepared);
    KOLM_UNLESS_SOUND();
    VELK_RETURN();
}

OMS_kolm_result_type Kolm_SetFuncs(CArray<FuncId, FuncId>& expected, CArray<FuncId, FuncId>& prepared,
                                   int force)
{
    VELK_TRACE_FUNCTION("Kolm_SetFuncs()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).StateUnless(force != 0, guards::G13).Idle(), R12);
    KOLM_RETURN_RESULT(kolm::WriteThrough(
        [&]
        {
            const OMS_kolm_result_type sent = TCOM_SetIDB_ExpectedList(expected, prepared);
            return VELK_FAILED() ? R12 : sent;
        },
        [&]
        {
            bool mctr = false;
            for (INT_PTR i = 0; i < expected.GetSize(); ++i)
            {
                mctr = mctr || expected[i].funcType == ftMCTR;
                global_IDB->SetExpected(expected[i].funcType, expected[i].instance);
                if (VELK_FAILED())
                    return R12;
            }
            for (INT_PTR i = 0; i < prepared.GetSize(); ++i)
            {
                mctr = mctr || prepared[i].funcType == ftMCTR;
                global_IDB->SetPrepared(prepared[i].funcType, prepared[i].instance);
                if (VELK_FAILED())
                    return R12;
            }
            // A sub unit shared with a prepared main unit was just marked prepared along with it; marking
            // the expected main units once more puts their sub units back to expected.
            CArray<FuncId, FuncId> mains;
            global_IDB->GetExpectedFuncs(mctr ? ftMCTR : ftTRX, mains);
            if (VELK_FAILED())
                return R12;
            for (INT_PTR i = 0; i < mains.GetSize(); ++i)
            {
                global_IDB->SetExpected(mains[i].funcType, mains[i].instance);
                if (VELK_FAILED())
                    return R12;
            }
            return R0;
        },
        kolm::OnTimeout::dropToLocalIdb));
}

namespace
{

// The mark of a unit in the file's IDB, or in the library's when no file is named.
OMS_kolm_bool_type QueryMark(FuncType funcType, BYTE instance, const CString& fileName, bool expected)
{
    const auto query = [&](CDBH_IDB_Obj& idb)
    {
        const DWORD marked =
            expected ? idb.IsExpected_RU(funcType, instance) : idb.IsPrepared_RU(funcType, instance);
        return marked != 0 ? oms_kolm_bool_true : oms_kolm_bool_false;
    };
    OMS_kolm_bool_type marked = oms_kolm_bool_false;
    if (!fileName.IsEmpty())
        kolm::WithFileIdb(fileName.GetString(), [&](CDBH_IDB_Obj& idb) { marked = query(idb); });
    else
        marked = query(*global_IDB);
    return VELK_FAILED() ? oms_kolm_bool_false : marked;
}

} // namespace

OMS_kolm_bool_type Kolm_IsExpected(FuncType funcType, BYTE instance, const CString& fileName)
{
    VELK_TRACE_FUNCTION("Kolm_IsExpected()");
    // The state matters only for the library's own IDB.
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).Idle().StateUnless(!fileName.IsEmpty(), guards::G1),
                       oms_kolm_bool_false);
    const OMS_kolm_bool_type marked = QueryMark(funcType, instance, fileName, true);
    KOLM_UNLESS_SOUND(oms_kolm_bool_false);
    VELK_RETURN(marked);
}

OMS_kolm_bool_type Kolm_IsPrepared(FuncType funcType, BYTE instance, const CString& fileName)
{
    VELK_TRACE_FUNCTION("Kolm_IsPrepared()");
    // The state matters only for the library's own IDB.
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).Idle().StateUnless(!fileName.IsEmpty(), guards::G1),
                       oms_kolm_bool_false);
    const OMS_kolm_bool_type marked = QueryMark(funcType, instance, fileName, false);
    KOLM_UNLESS_SOUND(oms_kolm_bool_false);
    VELK_RETURN(marked);
}

OMS_kolm_dep_way_state_type Kolm_GetDepWayState(FuncType funcType, BYTE instance, BYTE depWayId)
{
    VELK_TRACE_FUNCTION("Kolm_GetDepWayState()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(guards::G2).Idle(), oms_kolm_dep_way_state_none);
    const OMS_kolm_dep_way_state_type state = global_IDB->DBH_GetDepWayState(funcType, instance, depWayId);
    KOLM_UNLESS_SOUND(oms_kolm_dep_way_state_none);
    VELK_RETURN(state);
}

OMS_kolm_result_type Kolm_GetDependencyWay(FuncType funcType, BYTE instance, BYTE depWayId,
                                           OMS_kolm_dep_way_type** dep_way_info)
{
    VELK_TRACE_FUNCTION("Kolm_GetDependencyWay()");
    // A record of an earlier call is never overwritten.
    KOLM_UNLESS_GUARDS(
        kolm::ExportGuards(__LINE__)
            .State(guards::G1)
            .Idle()
            .Require(dep_way_info != nullptr && *dep_way_info == nullptr, "*dep_way_info == NULL"),
        R12);
    KOLM_RETURN_RESULT(global_IDB->GetDependencyWayId(funcType, instance, depWayId, dep_way_info));
}

void Kolm_GetDependentMainRUs(FuncType funcType, BYTE instance, OMS_kolm_dep_RU_list_type** dep_list)
{
    VELK_TRACE_FUNCTION("Kolm_GetDependentMainRUs()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__)
                           .State(guards::G1)
                           .Idle()
                           .Require(dep_list != nullptr && *dep_list == nullptr, "*dep_list == NULL"), );
    global_IDB->GetDependentMainRUs(funcType, instance, dep_list);
    KOLM_UNLESS_SOUND();
    VELK_RETURN();
}

OMS_kolm_result_type Kolm_SetDepWayState(OMS_kolm_exp_RU_dep_list_type* expected_list,
                                         OMS_kolm_prep_RU_dep_list_type* prepared_list)
{
    VELK_TRACE_FUNCTION("Kolm_SetDepWayState()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__)
                           .State(guards::G12)
                           .Require(expected_list != nullptr, "expected_list != NULL")
                           .Require(prepared_list != nullptr, "prepared_list != NULL"),
                       R12);
    const std::vector<DepListEntry> expectedWays = ReadDepList(expected_list);
    const std::vector<DepListEntry> preparedWays = ReadDepList(prepared_list);
    KOLM_RETURN_RESULT(kolm::WriteThrough(
        [&] { return SendDepWayLists(expectedWays, preparedWays); },
        [&]
        {
            for (const auto* list : {&expectedWays, &preparedWays})
            {
                const OMS_kolm_dep_way_state_type state =
                    list == &expectedWays ? oms_kolm_dep_way_state_expected : oms_kolm_dep_way_state_prepared;
                for (const DepListEntry& entry : *list)
                    for (BYTE wayId : entry.wayIds)
                    {
                        global_IDB->SetDepWayState(entry.funcType, entry.instance, wayId, state);
                        if (VELK_FAILED())
                        {
                            global_IDB->ClearExpBFUstate();
                            return R12;
                        }
                    }
            }
            global_IDB->ClearExpBFUstate();
            return R0;
        },
        kolm::OnTimeout::dropToLocalIdb));
}
