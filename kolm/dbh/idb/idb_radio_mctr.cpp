// MCTR elements and the MF ring: the capabilities, the configuration in its 28:0 and 31:0 elements, the
// RE-MCPA relation with the RE instance of each MCTR unit, an information block per MCTR unit, and the
// ring of the main unit 152/0. The MCTR units are those the expectation lists name, whatever their
// instances; counts never lead past the slots of an element or a record.
#include "general/config_params.h"
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/dbh_misc.h"
#include "kolm/dbh/dbh_trace.h"
#include "kolm/dbh/idb/idb_radio_internal.h"
#include "kolm/dbh/unit_blocks.h"

#include <algorithm>

namespace
{

constexpr DWORD kMctrSlots = DWORD(MAX_NO_OF_MCTR);
constexpr DWORD kCapabilityFirst = 4;
constexpr DWORD kCapabilityStep = 2;
constexpr DWORD kPowerFirst = 4;
constexpr DWORD kPowerStep = 2;
constexpr DWORD kTrxFirst = 29;
constexpr DWORD kTrxStep = 3;
constexpr DWORD kRelationFirst = 4;
constexpr DWORD kRelationStep = 2;
constexpr DWORD kRingFirst = 4;
constexpr DWORD kRingStep = 4;
// Where the record's values lie.
constexpr int kMctrCount = 0;
constexpr int kMctrPower = 1;
constexpr int kTrxCount = 25;
constexpr int kTrxPower = 26;
constexpr int kTrxInstance = 38;

const char kCapabilitiesGate[] = "GetStructRev() >= m_cdb->m_data.kolm_MCTR_Capabilities->m_elementStructRev";
const char kRingGate[] = "GetStructRev() >= oms_kolm_struct_rev_36_0";
const char kRelationGate[] = "GetStructRev() >= oms_kolm_struct_rev_32_0";

// The two configuration elements, one row each.
struct ConfigurationLayout
{
    OMS_kolm_struct_rev_type from;
    const char* gate;
    const DBH_FieldRow* mctrCount;
    const DBH_FieldRow* trxCount;
    const DBH_FieldRow* trxPower;
    const DBH_FieldRow* trxInstance;
};
const ConfigurationLayout kConfigurationLayouts[] = {
    {oms_kolm_struct_rev_28_0, "GetStructRev() >= oms_kolm_struct_rev_28_0",
     &DBH_MCTR_ConfigurationMCTR::Number_of_Entries, &DBH_MCTR_ConfigurationTRX::Number_of_Entries,
     &DBH_MCTR_TRX::Max_Power_Setting, &DBH_MCTR_TRX::Instance_Data},
    {oms_kolm_struct_rev_31_0, "GetStructRev() >= oms_kolm_struct_rev_31_0",
     &DBH_MCTR_Configuration_31_0::Number_of_Entries, &DBH_MCTR_Configuration_31_0::Number_of_TRX_Entries,
     &DBH_MCTR_TRX_31_0::Max_Power_Setting, &DBH_MCTR_TRX_31_0::instance_data},
};

CDBH_IDB_Element* ConfigurationElement(CDBH_CDB_Obj* cdb, int row)
{
    return row == 0 ? static_cast<CDBH_IDB_Element*>(cdb->m_data.kolm_MCTR_Configuration)
                    : cdb->m_data.kolm_MCTR_Configuration_31_0;
}

DBH_FieldRow Ring(const DBH_FieldRow& field, DWORD d)
{
    return DBH_EntryField(field, kRingFirst, kRingStep, d);
}

} // namespace

OMS_kolm_result_type CDBH_IDB_Obj::GetMCTR_Capability(Kolm_MCTR_Capabilities& capabilities)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetMCTR_Capability()");
    if (!RevisionGate(CDBH_Kolm_MCTR_Capabilities_Obj::m_elementStructRev, kCapabilitiesGate))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const CDBH_IDB_Element* e = GetCDB()->m_data.kolm_MCTR_Capabilities;
    if (!GetValue(e, DBH_MCTR_Capabilities::Number_of_Entries, &capabilities.number))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    for (DWORD i = 0; i < kMctrSlots; ++i)
    {
        if (!GetValue(
                e,
                DBH_EntryField(DBH_MCTR_Capability::MCTR_Capabilities, kCapabilityFirst, kCapabilityStep, i),
                &capabilities.capability[i]))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::SetMCTR_Capability(const Kolm_MCTR_Capabilities& capabilities)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetMCTR_Capability()");
    if (!RevisionGate(CDBH_Kolm_MCTR_Capabilities_Obj::m_elementStructRev, kCapabilitiesGate))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    CDBH_IDB_Element* e = GetCDB()->m_data.kolm_MCTR_Capabilities;
    if (!SetValue(e, DBH_MCTR_Capabilities::Number_of_Entries, capabilities.number & 0xFF))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    for (DWORD i = 0; i < kMctrSlots; ++i)
    {
        if (!SetValue(
                e,
                DBH_EntryField(DBH_MCTR_Capability::MCTR_Capabilities, kCapabilityFirst, kCapabilityStep, i),
                capabilities.capability[i] & 0xFFFF))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::GetConfiguration(int row, Kolm_MCTR_Configuration& configuration)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetConfiguration()");
    const ConfigurationLayout& layout = kConfigurationLayouts[row];
    if (!StateGate(dbh_gate_idle) || !RevisionGate(layout.from, layout.gate))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const CDBH_IDB_Element* e = ConfigurationElement(GetCDB(), row);
    DWORD* v = configuration.value;
    if (!GetValue(e, *layout.mctrCount, &v[kMctrCount]) || !GetValue(e, *layout.trxCount, &v[kTrxCount]))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    for (DWORD i = 0; i < kMctrSlots; ++i)
    {
        if (!GetValue(e, DBH_EntryField(DBH_MCTR_Power::Max_Power_Setting, kPowerFirst, kPowerStep, i),
                      &v[kMctrPower + i]) ||
            !GetValue(e, DBH_EntryField(*layout.trxPower, kTrxFirst, kTrxStep, i), &v[kTrxPower + i]) ||
            !GetValue(e, DBH_EntryField(*layout.trxInstance, kTrxFirst, kTrxStep, i), &v[kTrxInstance + i]))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::SetConfiguration(int row, const Kolm_MCTR_Configuration& configuration)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetConfiguration()");
    const ConfigurationLayout& layout = kConfigurationLayouts[row];
    if (!StateGate(dbh_gate_idle) || !RevisionGate(layout.from, layout.gate))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    CDBH_IDB_Element* e = ConfigurationElement(GetCDB(), row);
    const DWORD* v = configuration.value;
    if (!SetValue(e, *layout.mctrCount, v[kMctrCount] & 0xFF) ||
        !SetValue(e, *layout.trxCount, v[kTrxCount] & 0xFF))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    for (DWORD i = 0; i < kMctrSlots; ++i)
    {
        if (!SetValue(e, DBH_EntryField(DBH_MCTR_Power::Max_Power_Setting, kPowerFirst, kPowerStep, i),
                      v[kMctrPower + i] & 0xFFFF) ||
            !SetValue(e, DBH_EntryField(*layout.trxPower, kTrxFirst, kTrxStep, i),
                      v[kTrxPower + i] & 0xFFFF) ||
            !SetValue(e, DBH_EntryField(*layout.trxInstance, kTrxFirst, kTrxStep, i),
                      v[kTrxInstance + i] & 0xFF))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    MarkChanged();
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::GetMCTR_Configuration(Kolm_MCTR_Configuration& configuration)
{
    return GetConfiguration(0, configuration);
}
OMS_kolm_result_type CDBH_IDB_Obj::GetMCTR_Configuration31_0(Kolm_MCTR_Configuration& configuration)
{
    return GetConfiguration(1, configuration);
}
OMS_kolm_result_type CDBH_IDB_Obj::SetMCTR_Configuration(const Kolm_MCTR_Configuration& configuration)
{
    return SetConfiguration(0, configuration);
}
OMS_kolm_result_type CDBH_IDB_Obj::SetMCTR_Configuration31_0(const Kolm_MCTR_Configuration& configuration)
{
    return SetConfiguration(1, configuration);
}

OMS_kolm_result_type CDBH_IDB_Obj::GetMCTRReMCPARelation(Kolm_MCTR_ReMCPARelation& relation)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetMCTRReMCPARelation()");
    if (!RevisionGate(oms_kolm_struct_rev_32_0, kRelationGate))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const CDBH_IDB_Element* e = GetCDB()->m_data.kolm_MCTR_RE_MCPA_Relation;
    if (!GetValue(e, DBH_MCTR_RE_MCPA_Relation::Number_of_Entries, &relation.number))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    for (DWORD k = 0; k < kMctrSlots; ++k)
    {
        if (!GetValue(
                e,
                DBH_EntryField(DBH_MCTR_RE_MCPA_Entry::RE_instance_Setting, kRelationFirst, kRelationStep, k),
                &relation.entry[k].reInstance) ||
            !GetValue(
                e, DBH_EntryField(DBH_MCTR_RE_MCPA_Entry::MCPA_index_data, kRelationFirst, kRelationStep, k),
                &relation.entry[k].mcpaIndex))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    VELK_RETURN(oms_kolm_result_ok);
}

bool CDBH_IDB_Obj::ListMCTR_Units(DBH_FuncIdList& units)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::ListMCTR_Units()");
    DBH_FuncIdList prepared;
    GetExpectedFuncs(ftMCTR, units);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    GetPreparedFuncs(ftMCTR, prepared);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    units.Append(prepared);
    VELK_RETURN(true);
}

OMS_kolm_result_type CDBH_IDB_Obj::SetMCTRReMCPARelation(const Kolm_MCTR_ReMCPARelation& relation)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetMCTRReMCPARelation()");
    DBH_FuncIdList units;
    if (!ListMCTR_Units(units) || !RevisionGate(oms_kolm_struct_rev_32_0, kRelationGate) ||
        !StateGate(dbh_gate_idle_or_reading))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    CDBH_IDB_Element* e = GetCDB()->m_data.kolm_MCTR_RE_MCPA_Relation;
    if (!SetValue(e, DBH_MCTR_RE_MCPA_Relation::Number_of_Entries, relation.number & 0xFF))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    for (DWORD k = 0; k < kMctrSlots; ++k)
    {
        if (!SetValue(
                e,
                DBH_EntryField(DBH_MCTR_RE_MCPA_Entry::RE_instance_Setting, kRelationFirst, kRelationStep, k),
                relation.entry[k].reInstance & 0xFF) ||
            !SetValue(
                e, DBH_EntryField(DBH_MCTR_RE_MCPA_Entry::MCPA_index_data, kRelationFirst, kRelationStep, k),
                relation.entry[k].mcpaIndex & 0xFF))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    // Relation entry j belongs to the j-th listed MCTR unit, whatever its instance.
    const INT_PTR n = std::min<INT_PTR>(units.GetSize(), kMctrSlots);
    for (INT_PTR j = 0; j < n; ++j)
    {
        CDBH_MFDB_Obj* db = DBH_MainUnitDB(*this, units[j].funcType, units[j].instance);
        if (db == nullptr || !SetValue(db->m_data.type28_0, DBH_UnitType28_0::RU_Instance_Data,
                                       relation.entry[j].reInstance & 0xFF))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::GetMCTRInfor(Kolm_MCTR_Infor& info)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetMCTRInfor()");
    DBH_FuncIdList units;
    if (!RevisionGate(oms_kolm_struct_rev_32_0, kRelationGate) || !ListMCTR_Units(units) ||
        !StateGate(dbh_gate_idle_or_reading))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // No more units than the record has entries.
    const INT_PTR n = std::min<INT_PTR>(units.GetSize(), INT_PTR(std::size(info.entry)));
    for (INT_PTR j = 0; j < n; ++j)
    {
        CDBH_MFDB_Obj* db = DBH_MainUnitDB(*this, units[j].funcType, units[j].instance);
        if (db == nullptr || db->m_data.itemID == nullptr || db->m_data.dependentRU_Info == nullptr)
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        Kolm_MCTR_InforEntry& entry = info.entry[j];
        db->m_data.itemID->Bound().Read(0, sizeof entry.itemId, entry.itemId);
        // What a shorter element lacks of the 511 bytes reads as zeros.
        const DWORD after = DBH_UnitDependentRU_Info::Number_of_Entries.offset +
                            DBH_UnitDependentRU_Info::Number_of_Entries.width;
        db->m_data.dependentRU_Info->Bound().Read(after, sizeof entry.data, entry.data);
    }
    info.number = DWORD(n);
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::GetMFRing(MFRing& ring)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetMFRing()");
    if (!RevisionGate(oms_kolm_struct_rev_36_0, kRingGate))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    CDBH_MFDB_Obj* db = DBH_MainUnitDB(*this, ftREC, 0);
    const CDBH_IDB_Element* e = db != nullptr ? db->m_data.ring : nullptr;
    DWORD n = 0;
    if (e == nullptr || !GetValue(e, DBH_UnitRing::No_of_Entries, &n))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    if (n > DWORD(MAX_NO_OF_RING_ENTRIES))
    {
        VELK_TRACE_MSG("Too much/little data in IDB");
        n = DWORD(MAX_NO_OF_RING_ENTRIES);
    }
    ring.number = n;
    for (DWORD d = 0; d < n; ++d)
    {
        DWORD active = 0;
        DWORD redundant = 0;
        DWORD type = 0;
        if (!GetValue(e, Ring(DBH_UnitRingEntry::Active_path_to_TermRE, d), &active) ||
            !GetValue(e, Ring(DBH_UnitRingEntry::Redundant_path_to_TermRE, d), &redundant) ||
            !GetValue(e, Ring(DBH_UnitRingEntry::Functype, d), &type) ||
            !GetValue(e, Ring(DBH_UnitRingEntry::Instance, d), &ring.entry[d].instance))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        ring.entry[d].activePath = BYTE(active);
        ring.entry[d].redundantPath = BYTE(redundant);
        ring.entry[d].funcType = BYTE(type);
    }
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::SetMFRing(const MFRing& ring)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetMFRing()");
    if (!RevisionGate(oms_kolm_struct_rev_36_0, kRingGate) ||
        !VELK_REQUIRE_TEXT(ring.number <= DWORD(MAX_NO_OF_RING_ENTRIES),
                           "ring.number <= MAX_NO_OF_RING_ENTRIES"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    CDBH_MFDB_Obj* db = DBH_MainUnitDB(*this, ftREC, 0);
    CDBH_IDB_Element* e = db != nullptr ? db->m_data.ring : nullptr;
    if (e == nullptr || !SetValue(e, DBH_UnitRing::No_of_Entries, ring.number))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    for (DWORD d = 0; d < ring.number; ++d)
    {
        const MFRingEntry& entry = ring.entry[d];
        if (!SetValue(e, Ring(DBH_UnitRingEntry::Active_path_to_TermRE, d), entry.activePath) ||
            !SetValue(e, Ring(DBH_UnitRingEntry::Redundant_path_to_TermRE, d), entry.redundantPath) ||
            !SetValue(e, Ring(DBH_UnitRingEntry::Functype, d), entry.funcType) ||
            !SetValue(e, Ring(DBH_UnitRingEntry::Instance, d), entry.instance & 0xFF))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    VELK_RETURN(oms_kolm_result_ok);
}
