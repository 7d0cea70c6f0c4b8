// The station's frequency-band system type, the climate profile and identifier of each node, the
// shared cabinet's identifier and the attributes of the support units.
//
// Counts of the support units come from the image; they are held to the room of each unit's 136 bytes,
// so a damaged count stops at the limit instead of reading the next unit.
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/dbh_trace.h"
#include "kolm/dbh/element_fields.h"
#include "kolm/dbh/format_dbh.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"

#include <algorithm>

namespace
{

// Answered when the system type cannot be read.
constexpr SystemType kNoSystemType = SystemType(32);

constexpr DWORD kFirstCabinetEntry = DBH_CabinetParameters::Number_of_Entries.offset + 1;
constexpr WORD kCabinetEntrySize =
    DBH_CabinetEntry::Cabinet_Identifier.offset + DBH_CabinetEntry::Cabinet_Identifier.width;

// The support units have no count field: the first starts right after the element header.
constexpr DWORD kFirstSU = 3;
constexpr WORD kReservedBySize = DBH_ReservedBy::Instance.offset + DBH_ReservedBy::Instance.width;
constexpr WORD kFirstReservedBy = DBH_SU_Entry::Number_of_Reserved_by.offset + 1;
constexpr WORD kAddressInfoSize =
    DBH_AddressInfo::SU_host_Port_number.offset + DBH_AddressInfo::SU_host_Port_number.width;
constexpr WORD kFirstAddressInfo = DBH_SU_Entry::Number_of_Address_Info.offset + 1;
constexpr WORD kSU_EntrySize = kFirstAddressInfo + SU_ADDRESSINFO_LEN * kAddressInfoSize;
// The object reference is read at 32 characters; the row's 33rd byte belongs to the port number.
constexpr WORD kHostedObjRefWidth = 32;

static_assert(kSU_EntrySize == 136, "a support unit takes 136 bytes");
static_assert(kCabinetEntrySize == 41, "a node entry takes 41 bytes");

} // namespace

SystemType CDBH_IDB_Obj::GetSystemType()
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetSystemType()");
    if (!StateGate(dbh_gate_idle_or_reading))
        DBH_FAILURE_RETURN(kNoSystemType);
    DWORD value = 0;
    if (!GetValue(m_cdb->m_data.kolm_System_Type, DBH_SystemType::System_Type, &value))
        DBH_FAILURE_RETURN(kNoSystemType);
    VELK_RETURN(SystemType(value));
}

OMS_kolm_result_type CDBH_IDB_Obj::GetCabinetParameters_26_0(BYTE& entry, BYTE& climateProfile,
                                                             CString& identifier)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetCabinetParameters_26_0()");
    if (!StateGate(dbh_gate_idle_or_reading) ||
        !RevisionGate(oms_kolm_struct_rev_26_0, "GetStructRev() >= oms_kolm_struct_rev_26_0"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // The element holds eight nodes; a larger number would read the element after it.
    if (!VELK_REQUIRE_TEXT(entry < MAX_NO_OF_CABINETS_EX, "entry < MAX_NO_OF_CABINETS_EX"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    CDBH_IDB_Element* element = m_cdb->m_data.kolm_CabinetParameters_26_0;
    const DWORD at = kFirstCabinetEntry + kCabinetEntrySize * DWORD(entry);
    DWORD profile = 0;
    if (!GetValue(element, at + DBH_CabinetEntry::Climate_Profile.offset,
                  DBH_CabinetEntry::Climate_Profile.width, &profile))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const DBH_FieldRow& field = DBH_CabinetEntry::Cabinet_Identifier;
    BYTE scratch[DBH_CabinetEntry::Cabinet_Identifier.width];
    char text[DBH_CabinetEntry::Cabinet_Identifier.width + 1];
    AsciiCharToStr(element->Bound().FieldOrZeros(at + field.offset, field.width, scratch), field.width, text);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    climateProfile = BYTE(profile);
    identifier = text;
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::GetKolm_SharedCabinetParameters(Kolm_SharedCabinetParameters& data)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetKolm_SharedCabinetParameters()");
    if (!RevisionGate(oms_kolm_struct_rev_50_0, "GetStructRev() >= oms_kolm_struct_rev_50_0") ||
        !VELK_REQUIRE(m_cdb->m_data.kolm_Shared_Cabinet_Identifier != NULL))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const DBH_FieldRow& field = DBH_SharedCabinet::Kolm_Shared_Cabinet_identifier;
    BYTE scratch[DBH_SharedCabinet::Kolm_Shared_Cabinet_identifier.width];
    char text[DBH_SharedCabinet::Kolm_Shared_Cabinet_identifier.width + 1];
    AsciiCharToStr(m_cdb->m_data.kolm_Shared_Cabinet_Identifier->Bound().FieldOrZeros(field.offset,
                                                                                      field.width, scratch),
                   field.width, text);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    data.identifier = text;
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::SetKolm_SharedCabinetParameters(const CString& identifier)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetKolm_SharedCabinetParameters()");
    if (!VELK_REQUIRE_TEXT(m_cdb != NULL, "NULL != m_cdb") ||
        !VELK_REQUIRE_TEXT(m_cdb->m_data.kolm_Shared_Cabinet_Identifier != NULL,
                           "NULL != m_cdb->m_data.kolm_Shared_Cabinet_Identifier") ||
        !RevisionGate(oms_kolm_struct_rev_50_0, "GetStructRev() >= oms_kolm_struct_rev_50_0"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // Stored as given: no padding and no character check, a shorter text followed by zero bytes.
    const DBH_FieldRow& field = DBH_SharedCabinet::Kolm_Shared_Cabinet_identifier;
    BYTE bytes[DBH_SharedCabinet::Kolm_Shared_Cabinet_identifier.width];
    AsciiStrToChar(identifier.GetString(), bytes, field.width);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    if (!m_cdb->m_data.kolm_Shared_Cabinet_Identifier->Bound().Write(field.offset, field.width, bytes))
    {
        VELK_TRACE_MSG("Too little data in IDB");
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    MarkChanged();
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::GetKolm_SU_Attributes(SU_Attributes* data)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetKolm_SU_Attributes()");
    if (!RevisionGate(oms_kolm_struct_rev_55_0, "oms_kolm_struct_rev_55_0 <= GetStructRev()") ||
        !VELK_REQUIRE(data != NULL) ||
        !VELK_REQUIRE_TEXT(data->entries.GetSize() >= DBH_SU_ENTRIES, "data->entries.GetSize() >= 30"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    CDBH_IDB_Element* element = m_cdb->m_data.kolm_SU_Attributes;
    for (int k = 0; k < DBH_SU_ENTRIES; ++k)
    {
        SU_Attributes_Entry& entry = data->entries[k];
        const DWORD su = kFirstSU + kSU_EntrySize * DWORD(k);
        DWORD instance = 0, service = 0, reserved = 0, addresses = 0;
        if (!GetValue(element, su + DBH_SU_Entry::SU_Instance.offset, DBH_SU_Entry::SU_Instance.width,
                      &instance) ||
            !GetValue(element, su + DBH_SU_Entry::Provided_Service.offset,
                      DBH_SU_Entry::Provided_Service.width, &service) ||
            !GetValue(element, su + DBH_SU_Entry::Number_of_Reserved_by.offset,
                      DBH_SU_Entry::Number_of_Reserved_by.width, &reserved))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        entry.suInstance = int(instance);
        entry.providedService = int(service);
        // The counts handed out are those of the lists, so a caller never indexes past them.
        reserved = std::min<DWORD>(reserved, RESERVEDBY_LEN);
        entry.noOfReservedBy = int(reserved);
        for (DWORD r = 0; r < reserved; ++r)
        {
            const DWORD at = su + kFirstReservedBy + kReservedBySize * r;
            DWORD funcType = 0, unitInstance = 0;
            if (!GetValue(element, at + DBH_ReservedBy::Functype.offset, DBH_ReservedBy::Functype.width,
                          &funcType) ||
                !GetValue(element, at + DBH_ReservedBy::Instance.offset, DBH_ReservedBy::Instance.width,
                          &unitInstance))
                DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
            entry.reservedBy.Add(SU_reservedby_info{int(funcType), int(unitInstance)});
        }
        if (!GetValue(element, su + DBH_SU_Entry::Number_of_Address_Info.offset,
                      DBH_SU_Entry::Number_of_Address_Info.width, &addresses))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        addresses = std::min<DWORD>(addresses, SU_ADDRESSINFO_LEN);
        entry.noOfAddressInfo = int(addresses);
        for (DWORD a = 0; a < addresses; ++a)
        {
            const DWORD at = su + kFirstAddressInfo + kAddressInfoSize * a;
            DWORD ref = 0, port = 0, bus = 0, hostPort = 0;
            if (!GetValue(element, at + DBH_AddressInfo::Hosted_SU_ref.offset,
                          DBH_AddressInfo::Hosted_SU_ref.width, &ref) ||
                !GetValue(element, at + DBH_AddressInfo::Hosted_Port_number.offset,
                          DBH_AddressInfo::Hosted_Port_number.width, &port) ||
                !GetValue(element, at + DBH_AddressInfo::SU_bus_address.offset,
                          DBH_AddressInfo::SU_bus_address.width, &bus) ||
                !GetValue(element, at + DBH_AddressInfo::SU_host_Port_number.offset,
                          DBH_AddressInfo::SU_host_Port_number.width, &hostPort))
                DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
            BYTE scratch[kHostedObjRefWidth];
            char text[kHostedObjRefWidth + 1];
            AsciiCharToStr(element->Bound().FieldOrZeros(at + DBH_AddressInfo::Hosted_obj_ref.offset,
                                                         kHostedObjRefWidth, scratch),
                           kHostedObjRefWidth, text);
            if (VELK_FAILED())
                DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
            SU_address_info info;
            info.hostedSU_Ref = int(ref);
            info.hostedObjRef = text;
            info.hostedPortNumber = int(port);
            info.suBusAddress = int(bus);
            info.suHostPortNumber = int(hostPort);
            entry.addressInfo.Add(info);
        }
    }
    VELK_RETURN(oms_kolm_result_ok);
}
