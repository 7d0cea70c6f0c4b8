// The system voltages as the station takes them back: the element's own entry count and values, so
// that a change of one cabinet resends the others unchanged.
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/dbh_trace.h"
#include "kolm/dbh/element_fields.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"

namespace
{

constexpr DWORD kFirstEntry =
    DBH_SystemVoltage::No_of_Entries.offset + DBH_SystemVoltage::No_of_Entries.width;

} // namespace

OMS_kolm_result_type CDBH_IDB_Obj::GetSystemVoltageEntries(std::vector<WORD>& millivolts)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetSystemVoltageEntries()");
    millivolts.clear();
    if (!StateGate(dbh_gate_idle_or_reading) ||
        !RevisionGate(oms_kolm_struct_rev_11_0, "GetStructRev() >= oms_kolm_struct_rev_11_0") ||
        !VELK_REQUIRE_TEXT(m_cdb != NULL && m_cdb->m_data.kolm_SystemVoltage != NULL,
                           "NULL != m_cdb->m_data.kolm_SystemVoltage"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const CDBH_IDB_Element* element = m_cdb->m_data.kolm_SystemVoltage;
    DWORD count = 0;
    if (!GetValue(element, DBH_SystemVoltage::No_of_Entries, &count))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // The count comes from a file or the station: the element holds one entry a cabinet at most.
    if (count > DWORD(MAX_NO_OF_CABINETS))
    {
        VELK_DATA_ERROR("System Voltage: more entries than cabinets");
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    const DBH_FieldRow& field = DBH_SystemVoltageEntry::System_Voltage;
    for (DWORD entry = 0; entry < count; ++entry)
    {
        DWORD value = 0;
        if (!GetValue(element, kFirstEntry + field.width * entry + field.offset, field.width, &value))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        millivolts.push_back(WORD(value));
    }
    VELK_RETURN(oms_kolm_result_ok);
}
