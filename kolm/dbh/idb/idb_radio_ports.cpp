// RI ports, shelves and hub positions: the CPRI links of the main unit 152/0, the shelves, the hub
// positions of the support-system units, the DU IDL2 ports, the EC cascading order and the candidate RI
// ports. Each element is a count and fixed slots; a count the image holds never leads past the slots,
// and a record's count never past its own array. Several setters here leave the changed flag alone.
#include "general/conv_tables.h"
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/dbh_misc.h"
#include "kolm/dbh/dbh_trace.h"
#include "kolm/dbh/idb/idb_radio_internal.h"
#include "kolm/dbh/unit_blocks.h"

namespace
{

// The slots of each list: first entry, step, number.
constexpr DWORD kCpriFirst = 4;
constexpr DWORD kCpriStep = 4;
constexpr DWORD MAX_NO_OF_ELEMENT_DATA = 50;
constexpr DWORD kShelfFirst = 4;
constexpr DWORD kShelfStep = 41;
constexpr DWORD MAX_NO_ENTRIES_OF_HUBPOSITION = 36;
constexpr DWORD kHubFirst = 4;
constexpr DWORD kHubStep = 3;
constexpr DWORD MAX_NO_OF_DU_IDL2 = 2;
constexpr DWORD kIdl2First = 4;
constexpr DWORD kIdl2Step = 1;
constexpr DWORD MAX_NO_OF_EXTERNAL_NODES = 7;
constexpr DWORD kCascadeFirst = 5;
constexpr DWORD kCascadeStep = 1;
constexpr DWORD MAX_NO_ENTRY_LEN = 6;
constexpr DWORD kCandidateFirst = 4;
constexpr DWORD kCandidateStep = 3;

DWORD Bounded(DWORD count, DWORD limit)
{
    if (count <= limit)
        return count;
    VELK_TRACE_MSG("Too much/little data in IDB");
    return limit;
}

LONG SignedByte(DWORD value)
{
    return LONG(static_cast<signed char>(BYTE(value)));
}

// The CPRI links of the main unit 152/0.
CDBH_IDB_Element* CPRI_Element(CDBH_IDB_Obj& idb)
{
    VELK_TRACE_FUNCTION("CPRI_Element()");
    // The links exist from 28:0 in the main unit 152/0; an IDB without them is answered with 12.
    const OMS_kolm_struct_rev_type rev = idb.GetStructRev();
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(nullptr);
    const bool marked = rev >= oms_kolm_struct_rev_28_0 && rev != oms_kolm_struct_rev_unknown &&
                        (idb.IsExpected_RU(ftREC, 0) != 0 || idb.IsPrepared_RU(ftREC, 0) != 0);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(nullptr);
    CDBH_MFDB_Obj* db = marked ? DBH_MainUnitDB(idb, ftREC, 0) : nullptr;
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(nullptr);
    if (db == nullptr || db->m_data.cpriLinkConfiguration == nullptr)
    {
        VELK_TRACE_MSG("No CPRI link configuration in IDB");
        DBH_FAILURE_RETURN(nullptr);
    }
    VELK_RETURN(db->m_data.cpriLinkConfiguration);
}

} // namespace

OMS_kolm_result_type CDBH_IDB_Obj::DBH_GetCPRILinkConfiguration(CPRI_LinkArray& links)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::DBH_GetCPRILinkConfiguration()");
    if (!StateGate(dbh_gate_idle))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const CDBH_IDB_Element* e = CPRI_Element(*this);
    DWORD n = 0;
    if (e == nullptr || !GetValue(e, DBH_UnitCpri::Number_of_Entries, &n))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    n = Bounded(n, MAX_NO_OF_CPRI_RI_PORTS);
    for (DWORD i = 0; i < n; ++i)
    {
        DWORD speed = 0;
        DWORD type = 0;
        DWORD mode = 0;
        CPRI_LinkData link;
        if (!GetValue(e, DBH_EntryField(DBH_UnitCpriLink::LineSpeed, kCpriFirst, kCpriStep, i), &speed) ||
            !GetValue(e, DBH_EntryField(DBH_UnitCpriLink::InterfacePortType, kCpriFirst, kCpriStep, i),
                      &type) ||
            !GetValue(e, DBH_EntryField(DBH_UnitCpriLink::LinkMode, kCpriFirst, kCpriStep, i), &mode) ||
            !GetValue(e, DBH_EntryField(DBH_UnitCpriLink::Port, kCpriFirst, kCpriStep, i), &link.port))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        link.lineSpeed = SignedByte(speed);
        link.interfacePortType = SignedByte(type);
        link.linkMode = SignedByte(mode);
        links.Add(link);
    }
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::DBH_SetCPRILinkConfiguration(CPRI_LinkArray& links)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::DBH_SetCPRILinkConfiguration()");
    if (!StateGate(dbh_gate_idle))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    CDBH_IDB_Element* e = CPRI_Element(*this);
    // At most the six links the element has room for.
    const DWORD n = DWORD(std::min<INT_PTR>(links.GetSize(), MAX_NO_OF_CPRI_RI_PORTS));
    if (e == nullptr || !SetValue(e, DBH_UnitCpri::Number_of_Entries, n))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    for (DWORD i = 0; i < n; ++i)
    {
        const CPRI_LinkData& link = links[INT_PTR(i)];
        if (!SetValue(e, DBH_EntryField(DBH_UnitCpriLink::LineSpeed, kCpriFirst, kCpriStep, i),
                      DWORD(link.lineSpeed) & 0xFF) ||
            !SetValue(e, DBH_EntryField(DBH_UnitCpriLink::InterfacePortType, kCpriFirst, kCpriStep, i),
                      DWORD(link.interfacePortType) & 0xFF) ||
            !SetValue(e, DBH_EntryField(DBH_UnitCpriLink::LinkMode, kCpriFirst, kCpriStep, i),
                      DWORD(link.linkMode) & 0xFF) ||
            !SetValue(e, DBH_EntryField(DBH_UnitCpriLink::Port, kCpriFirst, kCpriStep, i), link.port & 0xFF))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    MarkChanged();
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::GetKolm_ShelfInfo(ShelfInfoArray& shelves)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetKolm_ShelfInfo()");
    if (!RevisionGate(oms_kolm_struct_rev_27_0, "GetStructRev() >= oms_kolm_struct_rev_27_0"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const CDBH_IDB_Element* e = GetCDB()->m_data.kolm_ShelfInfo;
    DWORD n = 0;
    if (!GetValue(e, DBH_ShelfInfo::Number_of_Shelf_Elements, &n))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    n = Bounded(n, MAX_NO_OF_ELEMENT_DATA);
    for (DWORD i = 0; i < n; ++i)
    {
        ShelfInfoType shelf;
        auto at = [i](const DBH_FieldRow& field)
        { return DBH_EntryField(field, kShelfFirst, kShelfStep, i); };
        if (!GetValue(e, at(DBH_Shelf::Shelf_Board_Orientation), &shelf.boardOrientation) ||
            !DBH_GetPlainText(e, at(DBH_Shelf::Shelf_Content), shelf.shelfContent) ||
            !GetValue(e, at(DBH_Shelf::Shelf_Number_of_Positions), &shelf.numberOfPositions) ||
            !GetValue(e, at(DBH_Shelf::Shelf_Position_in_Cabinet), &shelf.positionInCabinet) ||
            !GetValue(e, at(DBH_Shelf::Cabinet_Identifier), &shelf.cabinetIdentifier) ||
            !GetValue(e, at(DBH_Shelf::Shelf_Identifier), &shelf.shelfIdentifier))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        shelves.Add(shelf);
    }
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::GetSSHWU_HubPosition(SSHWU_HubPosition& hubPositions)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetSSHWU_HubPosition()");
    if (!RevisionGate(oms_kolm_struct_rev_32_0, "GetStructRev() >= oms_kolm_struct_rev_32_0"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const CDBH_IDB_Element* e = GetCDB()->m_data.kolm_SSHWU_HubPosition;
    DWORD n = 0;
    if (!GetValue(e, DBH_SSHWU_HubPosition::Number_of_Entries, &n))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const CabinetType cabinet = GetCabinetType(kMainCabinet);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    n = Bounded(n, MAX_NO_ENTRIES_OF_HUBPOSITION);
    DWORD taken = 0;
    for (DWORD i = 0; i < n; ++i)
    {
        auto at = [i](const DBH_FieldRow& field) { return DBH_EntryField(field, kHubFirst, kHubStep, i); };
        DWORD hub = 0;
        DWORD type = 0;
        DWORD instance = 0;
        if (!GetValue(e, at(DBH_HubPositionEntry::Hub_Position), &hub) ||
            !GetValue(e, at(DBH_HubPositionEntry::Function_Type), &type) ||
            !GetValue(e, at(DBH_HubPositionEntry::Instance_data), &instance))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        const FuncType unit = FuncType(type);
        const bool marked =
            IsExpected_RU(unit, BYTE(instance)) != 0 || IsPrepared_RU(unit, BYTE(instance)) != 0;
        if (VELK_FAILED())
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        // The SCU of a cabinet of type 51 has no hub position.
        if (!marked || (unit == ftSCU && cabinet == ctLafe))
            continue;
        hubPositions.entries.Add(ECUHubPosition{hub, unit, instance});
        ++taken;
    }
    hubPositions.numberOfEntries = taken;
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::SetSSHWU_HubPosition(SSHWU_HubPosition& hubPositions)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetSSHWU_HubPosition()");
    const DWORD n = hubPositions.numberOfEntries;
    if (!RevisionGate(oms_kolm_struct_rev_32_0, "GetStructRev() >= oms_kolm_struct_rev_32_0") ||
        !VELK_REQUIRE_TEXT(n <= MAX_NO_ENTRIES_OF_HUBPOSITION,
                           "hubPositions.numberOfEntries <= MAX_NO_ENTRIES_OF_HUBPOSITION") ||
        !VELK_REQUIRE_TEXT(INT_PTR(n) <= hubPositions.entries.GetSize(),
                           "hubPositions.numberOfEntries <= hubPositions.entries.GetSize()"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    CDBH_IDB_Element* e = GetCDB()->m_data.kolm_SSHWU_HubPosition;
    if (!SetValue(e, DBH_SSHWU_HubPosition::Number_of_Entries, n))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    for (DWORD i = 0; i < n; ++i)
    {
        auto at = [i](const DBH_FieldRow& field) { return DBH_EntryField(field, kHubFirst, kHubStep, i); };
        const ECUHubPosition& entry = hubPositions.entries[INT_PTR(i)];
        if (!SetValue(e, at(DBH_HubPositionEntry::Hub_Position), entry.hubPosition & 0xFF) ||
            !SetValue(e, at(DBH_HubPositionEntry::Function_Type), DWORD(entry.funcType) & 0xFF) ||
            !SetValue(e, at(DBH_HubPositionEntry::Instance_data), entry.instance & 0xFF))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::GetKolm_DU_IDL2_Data(Kolm_DU_IDL2_Data& data)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetKolm_DU_IDL2_Data()");
    if (!StateGate(dbh_gate_idle) ||
        !RevisionGate(oms_kolm_struct_rev_41_0, "GetStructRev() >= oms_kolm_struct_rev_41_0"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const CDBH_IDB_Element* e = GetCDB()->m_data.kolm_DU_IDL2;
    DWORD n = 0;
    if (!GetValue(e, DBH_DU_IDL2::Number_of_DU_IDL2_Entries, &n))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // The record has two ports, as the element.
    n = Bounded(n, MAX_NO_OF_DU_IDL2);
    data.numberOfEntries = n;
    for (DWORD i = 0; i < n; ++i)
    {
        if (!GetValue(e, DBH_EntryField(DBH_DU_IDL2_Port::DU_IDL2_Port, kIdl2First, kIdl2Step, i),
                      &data.port[i]))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::SetKolm_DU_IDL2_Data(Kolm_DU_IDL2_Data& data)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetKolm_DU_IDL2_Data()");
    if (!StateGate(dbh_gate_idle) ||
        !RevisionGate(oms_kolm_struct_rev_41_0, "GetStructRev() >= oms_kolm_struct_rev_41_0") ||
        !VELK_REQUIRE_TEXT(data.numberOfEntries <= MAX_NO_OF_DU_IDL2,
                           "data.numberOfEntries <= MAX_NO_OF_DU_IDL2"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    CDBH_IDB_Element* e = GetCDB()->m_data.kolm_DU_IDL2;
    if (!SetValue(e, DBH_DU_IDL2::Number_of_DU_IDL2_Entries, data.numberOfEntries))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    for (DWORD i = 0; i < data.numberOfEntries; ++i)
    {
        if (!SetValue(e, DBH_EntryField(DBH_DU_IDL2_Port::DU_IDL2_Port, kIdl2First, kIdl2Step, i),
                      data.port[i] & 0xFF))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::GetKolm_EC_CascadingOrder_Data(Kolm_EC_CascadingOrder& order)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetKolm_EC_CascadingOrder_Data()");
    if (!RevisionGate(oms_kolm_struct_rev_44_0, "GetStructRev() >= oms_kolm_struct_rev_44_0"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const CDBH_IDB_Element* e = GetCDB()->m_data.kolm_EC_CascadingOrder;
    DWORD n = 0;
    if (!GetValue(e, DBH_EC_CascadingOrder::Node_Cascading_order, &order.nodeCascadingOrder) ||
        !GetValue(e, DBH_EC_CascadingOrder::Number_of_EC_Cascading_Order_Entries, &n))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    n = Bounded(n, MAX_NO_OF_EXTERNAL_NODES);
    order.numberOfEntries = n;
    order.entries.RemoveAll();
    order.entries.SetSize(INT_PTR(n));
    for (DWORD i = 0; i < n; ++i)
    {
        if (!GetValue(e,
                      DBH_EntryField(DBH_EC_CascadingEntry::Kolm_EC_Cascading_Order, kCascadeFirst,
                                     kCascadeStep, i),
                      &order.entries[INT_PTR(i)]))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::SetKolm_EC_CascadingOrder_Data(Kolm_EC_CascadingOrder& order)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetKolm_EC_CascadingOrder_Data()");
    const DWORD n = order.numberOfEntries;
    if (!RevisionGate(oms_kolm_struct_rev_44_0, "GetStructRev() >= oms_kolm_struct_rev_44_0") ||
        !VELK_REQUIRE_TEXT(n <= MAX_NO_OF_EXTERNAL_NODES,
                           "order.numberOfEntries <= MAX_NO_OF_EXTERNAL_NODES"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    CDBH_IDB_Element* e = GetCDB()->m_data.kolm_EC_CascadingOrder;
    if (!SetValue(e, DBH_EC_CascadingOrder::Node_Cascading_order, order.nodeCascadingOrder & 0xFF) ||
        !SetValue(e, DBH_EC_CascadingOrder::Number_of_EC_Cascading_Order_Entries, n))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // The caller's array is made as long as its count; new entries are 0.
    const INT_PTR had = order.entries.GetSize();
    order.entries.SetSize(INT_PTR(n));
    for (INT_PTR i = had; i < INT_PTR(n); ++i)
        order.entries[i] = 0;
    for (DWORD i = 0; i < n; ++i)
    {
        if (!SetValue(e,
                      DBH_EntryField(DBH_EC_CascadingEntry::Kolm_EC_Cascading_Order, kCascadeFirst,
                                     kCascadeStep, i),
                      order.entries[INT_PTR(i)] & 0xFF))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::GetKolm_Cadidate_RI_Port_List_Data(Cadidate_RI_Port_List_Data& ports)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetKolm_Cadidate_RI_Port_List_Data()");
    if (!RevisionGate(oms_kolm_struct_rev_48_0, "GetStructRev() >= oms_kolm_struct_rev_48_0"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const CDBH_IDB_Element* e = GetCDB()->m_data.kolm_Cadidate_RI_Port_List;
    DWORD n = 0;
    if (!GetValue(e, DBH_CandidateRI_PortList::Number_of_Entries, &n))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    n = Bounded(n, MAX_NO_ENTRY_LEN);
    ports.numberOfEntries = n;
    for (DWORD i = 0; i < n; ++i)
    {
        auto at = [i](const DBH_FieldRow& field)
        { return DBH_EntryField(field, kCandidateFirst, kCandidateStep, i); };
        DWORD type = 0;
        Cadidate_RI_Port port;
        if (!GetValue(e, at(DBH_CandidatePort::Function_type), &type) ||
            !GetValue(e, at(DBH_CandidatePort::Instance_data), &port.instance) ||
            !GetValue(e, at(DBH_CandidatePort::Cadidate_port), &port.candidatePort))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        port.funcType = FuncType(type);
        ports.entries.Add(port);
    }
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::SetKolm_Cadidate_RI_Port_List_Data(Cadidate_RI_Port_List_Data& ports)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetKolm_Cadidate_RI_Port_List_Data()");
    const DWORD n = ports.numberOfEntries;
    if (!RevisionGate(oms_kolm_struct_rev_48_0, "GetStructRev() >= oms_kolm_struct_rev_48_0") ||
        !VELK_REQUIRE_TEXT(n <= MAX_NO_ENTRY_LEN, "ports.numberOfEntries <= MAX_NO_ENTRY_LEN") ||
        !VELK_REQUIRE_TEXT(INT_PTR(n) <= ports.entries.GetSize(),
                           "ports.numberOfEntries <= ports.entries.GetSize()"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    CDBH_IDB_Element* e = GetCDB()->m_data.kolm_Cadidate_RI_Port_List;
    if (!SetValue(e, DBH_CandidateRI_PortList::Number_of_Entries, n))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    for (DWORD i = 0; i < n; ++i)
    {
        auto at = [i](const DBH_FieldRow& field)
        { return DBH_EntryField(field, kCandidateFirst, kCandidateStep, i); };
        const Cadidate_RI_Port& port = ports.entries[INT_PTR(i)];
        if (!SetValue(e, at(DBH_CandidatePort::Function_type), DWORD(port.funcType) & 0xFF) ||
            !SetValue(e, at(DBH_CandidatePort::Instance_data), port.instance & 0xFF) ||
            !SetValue(e, at(DBH_CandidatePort::Cadidate_port), port.candidatePort & 0xFF))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    VELK_RETURN(oms_kolm_result_ok);
}
