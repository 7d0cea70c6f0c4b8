// Unit topology of CApp: the dependency ways of the main units, the units on them, the REGs of the
// radio units and their numbering, the cable sets, CDU power supervision, unit names and positions.
//
// Records the station library allocates are held by an owner that frees them on every path.
#include "app_call.h"
#include "read_hold.h"
#include "kolm/kolm_exports_power.h"
#include "kolm/kolm_exports_units.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace
{

// Deleter for records the station library allocates. They are released with free, so only memory
// from the malloc family may be put in a KolmRecord, never something made with new.
struct FreeRecord
{
    // Taking void* lets one deleter serve the typed records and the untyped packed lists alike.
    // unique_ptr does not call it for a null pointer.
    void operator()(void* record) const { std::free(record); }
};
template <class T> using KolmRecord = std::unique_ptr<T, FreeRecord>;

// The most units a cable list holds, and the most entries of a way that are looked at.
constexpr int kMaxCables = 40;

// The units of a way record (byte 0 the way, byte 1 the count, then packed unit identities), or of a
// list of dependent main units (byte 0 the count).
std::vector<FuncId> PackedUnits(const void* record, DWORD head)
{
    // The record must not be null, since the count is read at once; the callers test for null
    // first.
    const auto* bytes = static_cast<const BYTE*>(record);
    // The count is the last byte of the head: byte 1 of a way record, whose head is two bytes, and
    // byte 0 of a list of main units, whose head is one.
    const BYTE count = bytes[head - 1];
    std::vector<FuncId> units(count);
    // A BYTE index is enough: with the largest count, 255, the loop ends when i reaches 255 and
    // does not wrap. Units are copied bytewise because packed entries need not be aligned for a
    // FuncId.
    for (BYTE i = 0; i < count; ++i)
        std::memcpy(&units[i], bytes + head + DBH_PACKED_FUNC_ID * i, DBH_PACKED_FUNC_ID);
    return units;
}

// Two units are the same when type and instance both match; other fields of FuncId, if it has
// them, play no part.
bool SameUnit(const FuncId& unit, FuncType funcType, BYTE instance)
{
    return unit.funcType == funcType && unit.instance == instance;
}

bool Holds(const CArray<FuncId, FuncId>& units, FuncType funcType, BYTE instance)
{
    for (INT_PTR i = 0; i < units.GetSize(); ++i)
        if (SameUnit(units[i], funcType, instance))
            return true;
    return false;
}

// The station library's way record of a unit; null when the unit has no such way.
KolmRecord<OMS_kolm_dep_way_type> ReadWay(FuncType funcType, BYTE instance, BYTE wayId,
                                          OMS_kolm_result_type& result)
{
    // Starts as null so that a call that delivers no record leaves an empty owner. The record is
    // owned from the return on, also when the library raised an error, so callers may leave early
    // without freeing it.
    OMS_kolm_dep_way_type* record = nullptr;
    result = Kolm_GetDependencyWay(funcType, instance, wayId, &record);
    return KolmRecord<OMS_kolm_dep_way_type>(record);
}

// The way as the station library gives it, without a hold.
ServiceResult ReadDependencyWay(FuncType funcType, unsigned int instance, BYTE wayId,
                                CArray<FuncId, FuncId>& units)
{
    VELK_TRACE_FUNCTION("CApp::GetDependencyWay()");
    // Only the library call uses the narrowed instance; the hold in GetDependencyWay is keyed by
    // the caller's full value.
    const BYTE unit = CApp::UIntToBYTE(instance);
    OMS_kolm_result_type result = oms_kolm_result_ok;
    const KolmRecord<OMS_kolm_dep_way_type> way = ReadWay(funcType, unit, wayId, result);
    if (!facade::NoErrorPending())
        VELK_RETURN(ConvertServiceResult(result));
    // A missing way is an ordinary answer: srCancel without a raised error, and units left as it
    // was. Callers that walk over many ways count on this to go on with the next one.
    if (way == nullptr)
        VELK_RETURN(srCancel);
    // The members are appended, so whatever the caller already had in units stays in front of
    // them.
    for (const FuncId& member : PackedUnits(way.get(), DBH_DEP_WAY_HEAD))
        units.Add(member);
    VELK_RETURN(ConvertServiceResult(result));
}

// The dependent main units as the station library gives them, without a hold.
ServiceResult ReadDependentMainRU(FuncType funcType, unsigned int instance, CArray<FuncId, FuncId>& units)
{
    VELK_TRACE_FUNCTION("CApp::GetDependentMainRU()");
    const BYTE unit = CApp::UIntToBYTE(instance);
    OMS_kolm_dep_RU_list_type* list = nullptr;
    Kolm_GetDependentMainRUs(funcType, unit, &list);
    const KolmRecord<OMS_kolm_dep_RU_list_type> dep_list(list);
    if (!VELK_CHECK(dep_list != NULL))
        VELK_ERROR_RETURN(srError);
    const std::vector<FuncId> mains = PackedUnits(dep_list.get(), DBH_DEP_RU_LIST_HEAD);
    // Replaces the contents of units, unlike ReadDependencyWay, which appends. The cached path of
    // GetDependentMainRU has to imitate this.
    units.SetSize(static_cast<INT_PTR>(mains.size()));
    for (std::size_t i = 0; i < mains.size(); ++i)
        units[static_cast<INT_PTR>(i)] = mains[i];
    VELK_RETURN(srOK);
}

} // namespace

// Answers from the current hold if there is one, so repeated questions about a way cost one
// library read. Without a hold every call reads afresh. Either way the units are appended to the
// caller's list. A kept answer returns before the traced read, so it leaves no frame for this
// method.
ServiceResult CApp::GetDependencyWay(FuncType funcType, unsigned int instance, BYTE wayId,
                                     CArray<FuncId, FuncId>& units)
{
    CReadHold::Answers* held = CReadHold::Held();
    if (held == nullptr)
        return ReadDependencyWay(funcType, instance, wayId, units);
    // Type, instance and way together name the answer; leaving one out would give a unit the
    // members of another way.
    const auto key = std::make_tuple(int(funcType), instance, wayId);
    if (const auto* kept = held->ways.Find(key))
    {
        held->ways.AppendTo(*kept, units);
        return kept->result;
    }
    // units may already hold entries from the caller. Only those from this index on belong to the
    // answer: with 3 there before and 5 after, the last 2 are kept.
    const INT_PTR before = units.GetSize();
    const ServiceResult result = ReadDependencyWay(funcType, instance, wayId, units);
    // An answer is kept only when no error is pending, so a failed read is tried again next time.
    // A missing way is kept too, as srCancel with no units.
    if (facade::NoErrorPending())
        held->ways.Keep(key, result, units.GetData() + before, size_t(units.GetSize() - before));
    return result;
}

// Reads the way directly, past any hold, and passes on only units of five types. Unlike
// GetDependencyWay it treats a missing way as an error.
ServiceResult CApp::GetDependentRUs(FuncType funcType, int instance, BYTE wayId,
                                    CArray<FuncId, FuncId>& units)
{
    VELK_TRACE_FUNCTION("CApp::GetDependentRUs()");
    const BYTE unit = IntToBYTE(instance);
    OMS_kolm_result_type result = oms_kolm_result_ok;
    const KolmRecord<OMS_kolm_dep_way_type> dep_way = ReadWay(funcType, unit, wayId, result);
    if (!facade::NoErrorPending())
        VELK_RETURN(ConvertServiceResult(result));
    if (!VELK_CHECK(dep_way != NULL))
        VELK_ERROR_RETURN(ConvertServiceResult(result));
    // CDU, antenna, DU, FU and CU.
    for (const FuncId& member : PackedUnits(dep_way.get(), DBH_DEP_WAY_HEAD))
    {
        const int type = member.funcType;
        if (type == 4 || type == 47 || type == 64 || type == 65 || type == 66)
            units.Add(member);
    }
    VELK_RETURN(ConvertServiceResult(result));
}

// The same scheme of held answers as GetDependencyWay, but the list is replaced and not extended.
ServiceResult CApp::GetDependentMainRU(FuncType funcType, unsigned int instance,
                                       CArray<FuncId, FuncId>& units)
{
    CReadHold::Answers* held = CReadHold::Held();
    if (held == nullptr)
        return ReadDependentMainRU(funcType, instance, units);
    const auto key = std::make_pair(int(funcType), instance);
    if (const auto* kept = held->dependentMains.Find(key))
    {
        // The direct read sets the size of units and overwrites it, so the old entries must go
        // here as well; otherwise the result would depend on whether the answer was held.
        units.RemoveAll();
        held->dependentMains.AppendTo(*kept, units);
        return kept->result;
    }
    const ServiceResult result = ReadDependentMainRU(funcType, instance, units);
    // The whole list is the answer here, so no starting index is needed as in GetDependencyWay.
    if (facade::NoErrorPending())
        held->dependentMains.Keep(key, result, units.GetData(), size_t(units.GetSize()));
    return result;
}

// Finds the ways a unit sits on by going through its main units and searching each of their ways
// for it. mainUnits and wayIds grow in step: entries added together at the same place in both form
// a pair. Both are appended to, and pairs found before an error stay in them although false is
// returned. False therefore means either no way or an error, and the pending error tells which.
bool CApp::GetDependencyWaysForRU(FuncType funcType, BYTE instance, CArray<FuncId, const FuncId&>& mainUnits,
                                  CArray<DepWayID, const DepWayID&>& wayIds)
{
    VELK_TRACE_FUNCTION("CApp::GetDependencyWaysForRU()");
    CArray<FuncId, FuncId> mains;
    GetDependentMainRU(funcType, instance, mains);
    if (!facade::NoErrorPending())
        VELK_RETURN(false);
    bool found = false;
    for (INT_PTR m = 0; m < mains.GetSize(); ++m)
    {
        // TX, RXA, RXB, PFWD, PREF, RXC and RXD.
        for (int way = dwTX; way <= dwRXD; ++way)
        {
            // Must be a new list for each way: GetDependencyWay appends, so a shared one would
            // still hold the units of earlier ways and report them on later ones.
            CArray<FuncId, FuncId> members;
            GetDependencyWay(mains[m].funcType, mains[m].instance, static_cast<BYTE>(way), members);
            // The return value is left aside on purpose of the loop: srCancel for a way the main
            // unit lacks gives an empty list and the search goes on. Only a raised error ends it.
            if (!facade::NoErrorPending())
                VELK_RETURN(false);
            if (Holds(members, funcType, instance))
            {
                mainUnits.Add(mains[m]);
                wayIds.Add(static_cast<DepWayID>(way));
                found = true;
            }
        }
    }
    VELK_RETURN(found);
}

int CApp::GetDepwayState(FuncType funcType, int instance, BYTE wayId)
{
    VELK_TRACE_FUNCTION("CApp::GetDepwayState()");
    const BYTE unit = IntToBYTE(instance);
    const OMS_kolm_dep_way_state_type state = Kolm_GetDepWayState(funcType, unit, wayId);
    if (!facade::NoErrorPending())
        VELK_RETURN(0);
    // The states are listed one by one so that a value outside the known set is raised and does
    // not reach the caller as a plain number. A new state needs its own case here.
    switch (state)
    {
    case oms_kolm_dep_way_state_none:
    case oms_kolm_dep_way_state_neither:
    case oms_kolm_dep_way_state_prepared:
    case oms_kolm_dep_way_state_expected:
        VELK_RETURN(static_cast<int>(state));
    default:
        VELK_RAISE("Default statement reached !");
        VELK_ERROR_RETURN(0);
    }
}

// The entries of one list with the FuncType, for the station library's packed layout.
static std::vector<Kolm_DepListEntry> DepListEntries(FuncType funcType, const CArray<DepWay*, DepWay*>& ways)
{
    std::vector<Kolm_DepListEntry> entries;
    for (INT_PTR i = 0; i < ways.GetSize(); ++i)
    {
        // Null entries are skipped, so the result can be shorter than ways and its indexes need
        // not match.
        if (ways[i] == nullptr)
            continue;
        Kolm_DepListEntry entry;
        entry.funcType = funcType;
        entry.instance = ways[i]->instance;
        // Way ids are cut to their low byte, as the packed list carries bytes.
        for (INT_PTR w = 0; w < ways[i]->wayIds.GetSize(); ++w)
            entry.wayIds.push_back(static_cast<BYTE>(ways[i]->wayIds[w] & 0xFF));
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Sends the expected and the prepared ways of one unit type in a single call. Both lists are
// packed and tested before anything is sent, so a failure to pack the second leaves the station
// library untouched.
ServiceResult CApp::SetDepwayState(FuncType funcType, CArray<DepWay*, DepWay*>& expected,
                                   CArray<DepWay*, DepWay*>& prepared)
{
    VELK_TRACE_FUNCTION("CApp::SetDepwayState()");
    const KolmRecord<void> expected_list(Kolm_PackDepList(DepListEntries(funcType, expected)));
    if (!VELK_CHECK(expected_list != NULL))
        VELK_ERROR_RETURN(srError);
    const KolmRecord<void> prepared_list(Kolm_PackDepList(DepListEntries(funcType, prepared)));
    if (!VELK_CHECK(prepared_list != NULL))
        VELK_ERROR_RETURN(srError);
    // The owners keep both packed lists alive through the call and free them on return; the
    // pointers passed here are only borrowed.
    const OMS_kolm_result_type result =
        Kolm_SetDepWayState(static_cast<OMS_kolm_exp_RU_dep_list_type*>(expected_list.get()),
                            static_cast<OMS_kolm_prep_RU_dep_list_type*>(prepared_list.get()));
    VELK_RETURN(ConvertServiceResult(result));
}

// Collects the antennas that stand on a TX way. Two selections of antennas are joined, the ways of
// each antenna are looked up, and matches are appended to antennas. One entry is added per TX way
// found, so an antenna on the TX way of two main units appears twice.
ServiceResult CApp::GetTX_Funcs(FuncType funcType, CArray<FuncId, FuncId>& antennas)
{
    VELK_TRACE_FUNCTION("CApp::GetTX_Funcs()");
    CArray<FuncId, FuncId> all;
    CArray<FuncId, FuncId> expected;
    GetFuncs(ftANTENNA, 2, all, CString());
    if (!facade::NoErrorPending())
        VELK_RETURN(srError);
    GetFuncs(ftANTENNA, 3, expected, CString());
    if (!facade::NoErrorPending())
        VELK_RETURN(srError);
    all.Append(expected);
    for (INT_PTR a = 0; a < all.GetSize(); ++a)
    {
        CArray<FuncId, const FuncId&> mains;
        CArray<DepWayID, const DepWayID&> ways;
        GetDependencyWaysForRU(ftANTENNA, all[a].instance, mains, ways);
        if (!facade::NoErrorPending())
            VELK_RETURN(srError);
        for (INT_PTR w = 0; w < ways.GetSize(); ++w)
        {
            // Only ftANTENNA units are asked for above, so the type test decides whether the
            // caller's type selects them at all.
            if (ways[w] == dwTX && all[a].funcType == funcType)
                antennas.Add(all[a]);
        }
    }
    VELK_RETURN(srOK);
}

// Finds the energy control unit that has the battery on one of its battery ways. The first match
// ends the search, in the order GetFuncs gives the units and then in the order of the ways. When
// none matches, srError is returned and energyControlUnit keeps its old value.
ServiceResult CApp::GetEC_Instance(BYTE battery, BYTE& energyControlUnit)
{
    VELK_TRACE_FUNCTION("CApp::GetEC_Instance()");
    CArray<FuncId, FuncId> units;
    GetFuncs(ftECU, 3, units, CString());
    if (!facade::NoErrorPending())
        VELK_RETURN(srError);
    // The battery ways: the two the way table names, then two more.
    static const BYTE kBatteryWays[] = {10, 11, 27, 28};
    for (INT_PTR u = 0; u < units.GetSize(); ++u)
    {
        for (const BYTE way : kBatteryWays)
        {
            // Fresh for each way, because GetDependencyWay adds to the list it is given.
            CArray<FuncId, FuncId> members;
            GetDependencyWay(ftECU, units[u].instance, way, members);
            if (!facade::NoErrorPending())
                VELK_RETURN(srError);
            if (Holds(members, ftBATTERY, battery))
            {
                energyControlUnit = units[u].instance;
                VELK_RETURN(srOK);
            }
        }
    }
    VELK_RETURN(srError);
}

bool CApp::GetContainingREG_Instance(FuncType funcType, BYTE instance, int& index)
{
    VELK_TRACE_FUNCTION("CApp::GetContainingREG_Instance()");
    // Set before the first possible return, so index is -1 whenever the method returns false. A
    // configuration that cannot be read without an error raised counts as the unit being in no
    // REG.
    index = -1;
    REG_ConfigurationType reg;
    const ServiceResult read = getKolm_REG_Configuration(reg);
    if (!facade::NoErrorPending())
        VELK_RETURN(false);
    if (read == srOK)
    {
        // The stored counts are limited to the array sizes, here and for the members below, so a
        // count larger than the array cannot lead the loops past its end.
        const DWORD groups = std::min<DWORD>(reg.noOfGroups, std::size(reg.groups));
        for (DWORD g = 0; g < groups; ++g)
        {
            const REG_ConfigurationGroup& group = reg.groups[g];
            const DWORD members = std::min<DWORD>(group.noOfUnits, std::size(group.units));
            for (DWORD m = 0; m < members; ++m)
            {
                // The last group that holds the unit wins.
                if (SameUnit(group.units[m], funcType, instance))
                    index = static_cast<int>(g);
            }
        }
    }
    VELK_RETURN(index != -1);
}

// Numbers the radio units so that units sharing a REG share a number. With four units and one REG
// listing instances 1 and 3, positions 0 to 3 get 0, 1, 2 and 1. Returns -1 when there are no
// radio units or position lies outside them.
int CApp::GetRESequenceNumber(int position)
{
    VELK_TRACE_FUNCTION("CApp::GetRESequenceNumber()");
    CArray<FuncId, FuncId> units;
    CArray<FuncId, FuncId> prepared;
    GetFuncs(ftRUS, 3, units, CString());
    GetFuncs(ftRUS, 2, prepared, CString());
    // Only the number of units is used from here on; their own types and instances are not looked
    // at.
    units.Append(prepared);
    const int count = static_cast<int>(units.GetSize());
    if (count == 0)
        VELK_RETURN(-1);

    // Each position's leader: the lowest position of a REG that lists it, or the position itself.
    std::vector<int> leader(static_cast<std::size_t>(count));
    // Each position starts as its own leader, so a unit in no REG gets a number to itself.
    for (int i = 0; i < count; ++i)
        leader[i] = i;
    REG_ConfigurationType reg;
    // After a failed read a fresh value replaces whatever may have been filled in, so no half-read
    // groups take part in the numbering.
    if (getKolm_REG_Configuration(reg) != srOK)
        reg = REG_ConfigurationType();
    const DWORD groups = std::min<DWORD>(reg.noOfGroups, std::size(reg.groups));
    for (DWORD g = 0; g < groups; ++g)
    {
        const REG_ConfigurationGroup& group = reg.groups[g];
        const DWORD members = std::min<DWORD>(group.noOfUnits, std::size(group.units));
        std::vector<int> listed;
        for (DWORD m = 0; m < members; ++m)
        {
            if (group.units[m].funcType != ftRUS)
                continue;
            // A member's instance is its position among the radio units.
            const int at = group.units[m].instance;
            // Without this test an instance beyond the created units would index past leader. The
            // entry is traced and dropped, and the rest of its REG still counts.
            if (at >= count)
            {
                CString message;
                message.Format("REG %u lists radio unit %d, beyond the %d radio units", unsigned(g), at,
                               count);
                VELK_TRACE_MSG(message.GetString());
                continue;
            }
            listed.push_back(at);
        }
        // min_element on an empty list gives the end iterator, which must not be read; a REG with
        // no usable radio unit is passed over.
        if (listed.empty())
            continue;
        const int lowest = *std::min_element(listed.begin(), listed.end());
        for (const int at : listed)
            leader[at] = lowest;
    }
    // Positions in order: a leader takes the next number, a member its leader's.
    std::vector<int> number(static_cast<std::size_t>(count));
    int next = 0;
    for (int i = 0; i < count; ++i)
    {
        int lead = leader[i];
        // Overlapping REGs can form chains. With REG 0 listing 2 and 3 and REG 1 listing 1 and 2,
        // leader[3] is 2 and leader[2] is 1, so position 3 ends at 1. The walk ends because a
        // leader is never above its position.
        while (leader[lead] != lead)
            lead = leader[lead];
        // The final leader lies below i, so its number is already set. This is why the positions
        // must be taken in rising order.
        number[i] = lead == i ? next++ : number[lead];
    }
    if (position >= 0 && position < count)
        VELK_RETURN(number[position]);
    CString line;
    line.Format(
        "Created radio unit is less than real hardware, created radio number:%d, real radio unit number:%d",
        count, position + 1);
    WriteLog(2, VELK_SOURCE_FILE, __LINE__, line.GetString());
    VELK_RETURN(-1);
}

ServiceResult CApp::GetCablesRUs(int cabinet, CArray<FuncId, FuncId>& units)
{
    VELK_TRACE_FUNCTION("CApp::GetCablesRUs()");
    const BYTE cableSet = IntToBYTE(cabinet);
    OMS_kolm_cable_list_type cables;
    Kolm_GetCables(cableSet, &cables);
    if (!facade::NoErrorPending())
        VELK_RETURN(srError);
    // Copy replaces the caller's list, and the local cable list goes out of scope afterwards
    // without affecting it.
    units.Copy(cables.units);
    VELK_RETURN(srOK);
}

// Switches supervision for the units that share a power way with the given unit. Each
// transceiver's PFWD and PREF ways are read; from those that contain the unit, the units of the
// supervised types are gathered once each and sent in one call. If no way contains it, the call
// still goes out with an empty list.
ServiceResult CApp::SetCDU_PowerSupervision(FuncType funcType, BYTE instance, int on)
{
    VELK_TRACE_FUNCTION("CApp::SetCDU_PowerSupervision()");
    CArray<FuncId, FuncId> transceivers;
    CArray<FuncId, FuncId> prepared;
    Kolm_GetFuncs(ftTRX, transceivers, prepared, CString());
    OMS_kolm_cable_list_type cables;
    bool full = false;
    for (INT_PTR t = 0; t < transceivers.GetSize(); ++t)
    {
        for (const BYTE wayId : {BYTE(dwPFWD), BYTE(dwPREF)})
        {
            OMS_kolm_result_type result = oms_kolm_result_ok;
            const KolmRecord<OMS_kolm_dep_way_type> dep_way =
                ReadWay(ftTRX, transceivers[t].instance, wayId, result);
            // A transceiver without one of the two ways ends the whole call with srError before
            // anything is sent.
            if (!VELK_CHECK(dep_way != NULL))
                VELK_ERROR_RETURN(srError);
            std::vector<FuncId> members = PackedUnits(dep_way.get(), DBH_DEP_WAY_HEAD);
            if (std::none_of(members.begin(), members.end(),
                             [&](const FuncId& m) { return SameUnit(m, funcType, instance); }))
                continue;
            // The unit was searched for in the full way just above; the cut to 40 entries limits
            // only what is gathered.
            if (members.size() > kMaxCables)
                members.resize(kMaxCables);
            // CDU, the CDU cables of the power ways, the FU and its PREFL cable.
            for (const FuncId& member : members)
            {
                const int type = member.funcType;
                const bool supervised = type == 4 || type == 25 || type == 26 || type == 62 || type == 63 ||
                                        type == 65 || type == 90 || type == 91;
                // The two ways of a transceiver can share units, so one already in the list is not
                // added again and does not use up a place.
                if (!supervised || Holds(cables.units, member.funcType, member.instance))
                    continue;
                if (cables.units.GetSize() >= kMaxCables)
                {
                    // Traced on the first overflow only; the loops run on, and later units are
                    // dropped without another message.
                    if (!full)
                        VELK_TRACE_MSG("The CDU cable list is full: further units stay as they are");
                    full = true;
                    continue;
                }
                cables.units.Add(member);
            }
        }
    }
    // The list never grows beyond kMaxCables, 40, so the count fits a byte. It has to be set after
    // the loops, when the list is complete.
    cables.count = static_cast<BYTE>(cables.units.GetSize());
    const OMS_kolm_result_type result =
        Kolm_SetCDU_PowerSupervisionControl(on != 0 ? oms_kolm_bool_true : oms_kolm_bool_false, &cables);
    VELK_RETURN(ConvertServiceResult(result));
}

ServiceResult CApp::GetRU_Name(FuncType funcType, int instance, CString& name, BYTE selector,
                               const CString& fileName)
{
    VELK_TRACE_FUNCTION("CApp::GetRU_Name()");
    const BYTE unit = IntToBYTE(instance);
    // One place more than the name's width, all zeros, so a name that fills the width still ends
    // in a terminator.
    char text[kRuNameWidth + 1] = {};
    Kolm_GetRU_Name(funcType, unit, text, selector, fileName);
    if (!facade::NoErrorPending())
        VELK_RETURN(srError);
    // The IDB keeps the name blank-filled to its width.
    CString found(text);
    found.TrimRight(' ');
    // Underscores become blanks unless the first one is the second character: \"AB_1\" turns into
    // \"AB 1\", while \"A_1\" stays. The test looks at the first underscore alone, but the
    // replacement takes all of them.
    if (found.Find('_') != 1)
        found.Replace('_', ' ');
    // Names with this start are cut to seven characters, after the trimming and replacing above. A
    // shorter name is left whole by Left.
    if (found.Left(4) == "KAVU")
        found = found.Left(7);
    // name is assigned only here, so it keeps its old value when the read fails.
    name = found;
    VELK_RETURN(srOK);
}

ServiceResult CApp::SetPosition(FuncType funcType, int instance, Position* position)
{
    VELK_TRACE_FUNCTION("CApp::SetPosition()");
    const BYTE unit = IntToBYTE(instance);
    // Tested before the record is read below; a null position ends in srError and nothing is
    // stored.
    if (!VELK_CHECK(position != NULL))
        VELK_ERROR_RETURN(srError);
    OMS_kolm_position_type stored;
    stored.cabinetPosition = position->cabinet;
    const CString side = g_rackPosTypeConvTableObj.ID_ToText(position->rackPosition, CT_PLAIN_LOOKUP);
    // Only the first character of the table's text is stored. A rack position the table has no
    // text for gives an empty string, which has no first character to read, so a zero is stored.
    stored.rackPosition = side.IsEmpty() ? '\0' : side[0];
    stored.shelfPosition = position->shelf;
    stored.slotPosition = position->slot;
    Kolm_SetPosition(funcType, unit, &stored);
    // The export's outcome is taken from the pending error state and not from a result code.
    VELK_RETURN(facade::StatusResult());
}
