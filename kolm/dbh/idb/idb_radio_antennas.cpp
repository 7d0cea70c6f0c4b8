// Antenna systems and supervision: 4-way receiver diversity, the antenna system type per TRX, the
// supervision parameters per sector, the RX antenna way mappings, the receiver sensitivity, the RIU and
// ATMA devices of the RUS units in both layouts, the RUS antenna configuration and the TMA port of a main
// unit. Most have no state gate of their own (GetStructRev's applies) and leave the changed flag alone.
// The revision gates compare numbers only: an older IDB has no element to ask.
#include "general/conv_tables.h"
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/dbh_misc.h"
#include "kolm/dbh/dbh_trace.h"
#include "kolm/dbh/idb/idb_radio_internal.h"
#include "kolm/dbh/unit_blocks.h"

#include <cstring>

namespace
{

// These texts are the conditions handed to the revision gate beside the number it compares. For
// the first three that number is a constant of the element's class, so no element has to exist for
// the comparison.
const char k4WRD_Gate[] = "GetStructRev() >= m_cdb->m_data.kolm_4wrd_capability->m_elementStructRev";
const char kSystemTypeGate[] =
    "GetStructRev() >= m_cdb->m_data.kolm_antennaSystemType_17_0->m_elementStructRev";
const char kRxMappingGate[] =
    "GetStructRev() >= m_cdb->m_data.kolm_RX_AntennaWayMappings->m_elementStructRev";
const char kSupervisionGate[] = "GetStructRev() >= oms_kolm_struct_rev_24_0";
const char kRusConfigGate[] = "GetStructRev() >= oms_kolm_struct_rev_37_0";

// The supervision element: 79 bytes; three sector blocks of 25 from offset 4, each a count and four
// entries of 6.
constexpr DWORD kSupervisionSize = 79;
// Counted from 0, so the sectors are 0, 1 and 2. SupervisionEntry gives higher numbers a meaning
// of their own.
constexpr DWORD kLastSector = 2;
constexpr DWORD kSectorFirst = 4;
constexpr DWORD kSectorStep = 25;
// Behind the sector's count byte. Entry 3 covers bytes 19 to 24 of the block, which makes up its
// 25 bytes.
constexpr DWORD kEntryFirst = 1;
constexpr DWORD kEntryStep = 6;
constexpr DWORD kEntriesPerSector = 4;

// Receiver sensitivity of an IDB older than 6:0: what the terminal shows as "Unknown".
constexpr BYTE kSensitivityUnknown = 3;

// The two layouts of the RUS antenna system devices, one row each.
constexpr DWORD MAX_NO_OF_RUS_DATA = 6;
// Carries what differs between the two layouts, so that one set of methods serves both. The block
// size follows from the ports as 1 + 2 * ports: 5 bytes for two ports and 17 for eight.
struct RusLayout
{
    // The lowest structure revision that has this layout; the RUS methods gate on it before they
    // touch the element.
    OMS_kolm_struct_rev_type from;
    const char* gate;
    // The text of the index and port count check made in GetRusDevice. It has to agree with the
    // ports below.
    const char* check;
    DWORD ports;     // MAX_NO_OF_PORT_DATA, MAX_NO_OF_PORT_DATA_45_0
    DWORD blockSize; // the count byte and two bytes a port
};
const RusLayout kRus31_0 = {oms_kolm_struct_rev_31_0, "GetStructRev() >= oms_kolm_struct_rev_31_0",
                            "ru_instance < MAX_NO_OF_RUS_DATA && nofPorts <= MAX_NO_OF_PORT_DATA", 2, 5};
const RusLayout kRus45_0 = {oms_kolm_struct_rev_45_0, "GetStructRev() >= oms_kolm_struct_rev_45_0",
                            "ru_instance < MAX_NO_OF_RUS_DATA && nofPorts <= MAX_NO_OF_PORT_DATA_45_0", 8,
                            17};
// The six blocks end at byte 4 + 6 * 5 = 34 in the first layout and at 4 + 6 * 17 = 106 in the
// second.
constexpr DWORD kRusFirst = 4;
constexpr DWORD kPortFirst = 1;
constexpr DWORD kPortStep = 2;

// The layout is recognised by its address, not by its contents. Callers must pass a reference to
// one of the two constants; a copy of kRus31_0 would select the 45:0 element. The cast gives both
// branches one pointer type.
CDBH_IDB_Element* RusElement(CDBH_CDB_Obj* cdb, const RusLayout& layout)
{
    return &layout == &kRus31_0 ? static_cast<CDBH_IDB_Element*>(cdb->m_data.kolm_RUS_Antenna_System_Devices)
                                : cdb->m_data.kolm_RUS_Antenna_System_Devices_45_0;
}

// Shifts first to the port within its block and then to the block. Port 3 of block 2 in the 45:0
// layout starts at 4 + 2 * 17 + 1 + 3 * 2 = 45.
DBH_FieldRow PortField(const RusLayout& layout, const DBH_FieldRow& field, DWORD block, DWORD port)
{
    return DBH_EntryField(DBH_EntryField(field, kPortFirst, kPortStep, port), kRusFirst, layout.blockSize,
                          block);
}

// The count is the first byte of a block: for block 2 of the 31:0 layout that is byte 4 + 2 * 5 =
// 14.
DBH_FieldRow PortCount(const RusLayout& layout, DWORD block)
{
    return DBH_EntryField(DBH_RUS_Entry::Number_of_Port_Entries, kRusFirst, layout.blockSize, block);
}

// Entry 2 of sector 1 starts at 4 + 25 + 1 + 2 * 6 = 42, to which the offset of the field itself
// is added.
DBH_FieldRow SupervisionField(const DBH_FieldRow& field, DWORD sector, DWORD entry)
{
    return DBH_EntryField(DBH_EntryField(field, kEntryFirst, kEntryStep, entry), kSectorFirst, kSectorStep,
                          sector);
}

} // namespace

// The element does the reading. Its getter hands back no result that is used here, so a failure
// shows only in VELK_FAILED().
OMS_kolm_result_type CDBH_IDB_Obj::Get4WRD(TRX_4WRD& flags)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::Get4WRD()");
    if (!RevisionGate(CDBH_Kolm_4WRD_Obj::m_elementStructRev, k4WRD_Gate) ||
        !VELK_REQUIRE(GetCDB()->m_data.kolm_4wrd_capability != NULL))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    GetCDB()->m_data.kolm_4wrd_capability->Get4WRD(flags);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    VELK_RETURN(oms_kolm_result_ok);
}

// The revision is checked before the pointer, and the element is asked to write only when both
// hold. Its own refusal comes back as not ok.
OMS_kolm_result_type CDBH_IDB_Obj::Set4WRD(const TRX_4WRD& flags)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::Set4WRD()");
    if (!RevisionGate(CDBH_Kolm_4WRD_Obj::m_elementStructRev, k4WRD_Gate) ||
        !VELK_REQUIRE(GetCDB()->m_data.kolm_4wrd_capability != NULL) ||
        !GetCDB()->m_data.kolm_4wrd_capability->Set4WRD(flags))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    VELK_RETURN(oms_kolm_result_ok);
}

// Unlike Get4WRD, the element's getter returns whether it succeeded, so it can close the chain of
// conditions.
OMS_kolm_result_type CDBH_IDB_Obj::GetAntennaSystemType17_0(AntennaSystemType17_0Data& data)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetAntennaSystemType17_0()");
    if (!RevisionGate(CDBH_Kolm_AntennaSystemType_17_0_Obj::m_elementStructRev, kSystemTypeGate) ||
        !VELK_REQUIRE(GetCDB()->m_data.kolm_antennaSystemType_17_0 != NULL) ||
        !GetCDB()->m_data.kolm_antennaSystemType_17_0->GetAntennaSystemType_17_0(data))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::SetAntennaSystemType17_0(const AntennaSystemType17_0Data& data)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetAntennaSystemType17_0()");
    if (!RevisionGate(CDBH_Kolm_AntennaSystemType_17_0_Obj::m_elementStructRev, kSystemTypeGate) ||
        !VELK_REQUIRE(GetCDB()->m_data.kolm_antennaSystemType_17_0 != NULL) ||
        !GetCDB()->m_data.kolm_antennaSystemType_17_0->SetAntennaSystemType_17_0(data))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    VELK_RETURN(oms_kolm_result_ok);
}

// The caller's buffer must have room for 79 bytes; its size cannot be checked here. There is no
// return value, so success has to be asked for through VELK_FAILED().
void CDBH_IDB_Obj::GetAntennaSupervisionElement(BYTE* AntennaSupervisionElement)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetAntennaSupervisionElement()");
    if (!VELK_REQUIRE_TEXT(AntennaSupervisionElement != NULL, "AntennaSupervisionElement != NULL") ||
        !RevisionGate(oms_kolm_struct_rev_24_0, kSupervisionGate))
        DBH_FAILURE_RETURN();
    const CDBH_IDB_Element* e = GetCDB()->m_data.kolm_AntennaSupervision;
    // The element is used directly below, not through GetValue, so the pointer has to be tested
    // here.
    if (!VELK_REQUIRE(e != NULL))
        DBH_FAILURE_RETURN();
    // The 79 bytes of the element; what a short element lacks reads as zeros.
    e->Bound().Read(0, kSupervisionSize, AntennaSupervisionElement);
    VELK_RETURN();
}

// Turns the caller's two numbers into a block and a slot and tells whether that entry exists.
// Sector 1 with entry 2 is block 1, slot 2. Sector 3 is block 2, slot 1, and sector 5 is block 2,
// slot 3; in that form the entry argument is ignored. False also stands for a failed read, so
// callers must ask VELK_FAILED() before they trust it.
bool CDBH_IDB_Obj::SupervisionEntry(BYTE sector, BYTE entry, CDBH_IDB_Element** element, DWORD* block,
                                    DWORD* slot)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SupervisionEntry()");
    // A sector past the last one names an entry of the last block.
    *block = sector <= kLastSector ? sector : kLastSector;
    *slot = sector <= kLastSector ? entry : DWORD(sector) - kLastSector;
    CDBH_IDB_Element* e = GetCDB()->m_data.kolm_AntennaSupervision;
    DWORD sectors = 0;
    DWORD entries = 0;
    // Both counts are read before either is compared, so an unreadable count is a failure and not
    // a missing entry. *element is set only after both reads have worked.
    if (!GetValue(e, DBH_AntennaSupervision::Kolm_No_of_Sectors, &sectors) ||
        !GetValue(
            e, DBH_EntryField(DBH_AntennaSupervisionSector::No_of_entries, kSectorFirst, kSectorStep, *block),
            &entries))
        DBH_FAILURE_RETURN(false);
    *element = e;
    // A count above the four slots of a block reads as four.
    VELK_RETURN(*block < sectors && *slot < entries && *slot < kEntriesPerSector);
}

// Returns 1 when the entry was there and 0 when it was not or something failed; VELK_FAILED()
// tells the last two apart.
int CDBH_IDB_Obj::GetAntennaSupervisionInfo(BYTE sector, BYTE entry,
                                            AntennaSupervisionEntry* ant_supervision_info)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetAntennaSupervisionInfo()");
    if (!VELK_REQUIRE_TEXT(ant_supervision_info != NULL, "ant_supervision_info != NULL") ||
        !RevisionGate(oms_kolm_struct_rev_24_0, kSupervisionGate))
        DBH_FAILURE_RETURN(0);
    CDBH_IDB_Element* e = nullptr;
    DWORD block = 0;
    DWORD slot = 0;
    const bool present = SupervisionEntry(sector, entry, &e, &block, &slot);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(0);
    // A missing entry is no failure, and the caller's record is left untouched.
    if (!present)
        VELK_RETURN(0);
    DWORD p1 = 0;
    DWORD p2 = 0;
    // Both values are read before the record is written, so a failure here leaves it unchanged.
    if (!GetValue(e, SupervisionField(DBH_AntennaSupervisionEntry::RX_PathImbalance1, block, slot), &p1) ||
        !GetValue(e, SupervisionField(DBH_AntennaSupervisionEntry::RX_PathImbalance2, block, slot), &p2))
        DBH_FAILURE_RETURN(0);
    ant_supervision_info->pathImbalance1 = BYTE(p1);
    ant_supervision_info->pathImbalance2 = BYTE(p2);
    // The two 2-byte fields go over as their bytes, unconverted.
    const DBH_FieldRow window =
        SupervisionField(DBH_AntennaSupervisionEntry::SuperVisionWindowsSize, block, slot);
    const DBH_FieldRow minimum =
        SupervisionField(DBH_AntennaSupervisionEntry::MinimumNumberOfMeasurements, block, slot);
    e->Bound().Read(window.offset, window.width,
                    reinterpret_cast<BYTE*>(&ant_supervision_info->supervisionWindowSize));
    e->Bound().Read(minimum.offset, minimum.width,
                    reinterpret_cast<BYTE*>(&ant_supervision_info->minimumNumberOfMeasurements));
    VELK_RETURN(1);
}

// Overwrites an entry that exists. It does not add one and does not raise the counts, so for a
// missing entry no field is written.
void CDBH_IDB_Obj::SetAntennaSupervisionInfo(BYTE sector, BYTE entry,
                                             AntennaSupervisionEntry* ant_supervision_info)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetAntennaSupervisionInfo()");
    if (!VELK_REQUIRE_TEXT(ant_supervision_info != NULL, "ant_supervision_info != NULL") ||
        !RevisionGate(oms_kolm_struct_rev_24_0, kSupervisionGate))
        DBH_FAILURE_RETURN();
    CDBH_IDB_Element* e = nullptr;
    DWORD block = 0;
    DWORD slot = 0;
    const bool present = SupervisionEntry(sector, entry, &e, &block, &slot);
    // Must be asked before present is used. Otherwise a failed lookup would pass for a missing
    // entry and the IDB would be marked changed.
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    if (present)
    {
        // These two fields are written as raw bytes, the counterpart of the raw read in
        // GetAntennaSupervisionInfo. Converting on one side only would change the value on a round
        // trip.
        const DBH_FieldRow window =
            SupervisionField(DBH_AntennaSupervisionEntry::SuperVisionWindowsSize, block, slot);
        const DBH_FieldRow minimum =
            SupervisionField(DBH_AntennaSupervisionEntry::MinimumNumberOfMeasurements, block, slot);
        if (!SetValue(e, SupervisionField(DBH_AntennaSupervisionEntry::RX_PathImbalance1, block, slot),
                      ant_supervision_info->pathImbalance1) ||
            !SetValue(e, SupervisionField(DBH_AntennaSupervisionEntry::RX_PathImbalance2, block, slot),
                      ant_supervision_info->pathImbalance2) ||
            !e->Bound().Write(window.offset, window.width,
                              reinterpret_cast<const BYTE*>(&ant_supervision_info->supervisionWindowSize)) ||
            !e->Bound().Write(
                minimum.offset, minimum.width,
                reinterpret_cast<const BYTE*>(&ant_supervision_info->minimumNumberOfMeasurements)))
            DBH_FAILURE_RETURN();
    }
    // Marked changed whether or not an entry was there to write.
    MarkChanged();
    VELK_RETURN();
}

// Follows Get4WRD: the element fills the record, and a failure is seen only through VELK_FAILED().
OMS_kolm_result_type CDBH_IDB_Obj::GetRX_AntennaWayMappings(RX_AntennaWayMappings& mappings)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetRX_AntennaWayMappings()");
    if (!RevisionGate(CDBH_Kolm_RX_AntennaWayMappings_Obj::m_elementStructRev, kRxMappingGate) ||
        !VELK_REQUIRE(GetCDB()->m_data.kolm_RX_AntennaWayMappings != NULL))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    GetCDB()->m_data.kolm_RX_AntennaWayMappings->GetRX_AntennaWayMappings(mappings);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    VELK_RETURN(oms_kolm_result_ok);
}

// The three conditions are tried in order, so the element is not touched when the revision or the
// pointer is refused.
OMS_kolm_result_type CDBH_IDB_Obj::SetRX_AntennaWayMappings(const RX_AntennaWayMappings& mappings)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetRX_AntennaWayMappings()");
    if (!RevisionGate(CDBH_Kolm_RX_AntennaWayMappings_Obj::m_elementStructRev, kRxMappingGate) ||
        !VELK_REQUIRE(GetCDB()->m_data.kolm_RX_AntennaWayMappings != NULL) ||
        !GetCDB()->m_data.kolm_RX_AntennaWayMappings->SetRX_AntennaWayMappings(mappings))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    VELK_RETURN(oms_kolm_result_ok);
}

// Reading is allowed while idle or while the IDB is being read, whereas the setter needs idle.
void CDBH_IDB_Obj::GetReceiver_Sensitivity(BYTE* aUse, BYTE* bUse)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetReceiver_Sensitivity()");
    if (!VELK_REQUIRE(aUse != NULL) || !VELK_REQUIRE(bUse != NULL) || !StateGate(dbh_gate_idle_or_reading))
        DBH_FAILURE_RETURN();
    const OMS_kolm_struct_rev_type rev = GetStructRev();
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    // An old IDB still gets an answer: both outputs become 3 and no failure is reported.
    if (rev < oms_kolm_struct_rev_6_0)
    {
        *aUse = kSensitivityUnknown;
        *bUse = kSensitivityUnknown;
        VELK_RETURN();
    }
    const CDBH_IDB_Element* e = GetCDB()->m_data.kolm_Tr_If_Conf_Add_6_0;
    // Locals hold the two values until both reads have worked, so on a failure neither output
    // changes.
    DWORD a = 0;
    DWORD b = 0;
    if (!GetValue(e, DBH_TrIfConfAdd_6_0::Receiver_Sensitivity_A_use, &a) ||
        !GetValue(e, DBH_TrIfConfAdd_6_0::Receiver_Sensitivity_B_use, &b))
        DBH_FAILURE_RETURN();
    *aUse = BYTE(a);
    *bUse = BYTE(b);
    VELK_RETURN();
}

// An IDB older than 6:0 has no place for the values. The result is then not applicable, without a
// failure, a write or a changed mark, so callers should tell it apart from not ok.
OMS_kolm_result_type
CDBH_IDB_Obj::SetReceiver_Sensitivity(OMS_kolm_Receiver_Sensitivity_element_type* rec_sens)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetReceiver_Sensitivity()");
    if (!VELK_REQUIRE_TEXT(rec_sens != NULL, "rec_sens != NULL") || !StateGate(dbh_gate_idle))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const OMS_kolm_struct_rev_type rev = GetStructRev();
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    if (rev < oms_kolm_struct_rev_6_0)
        VELK_RETURN(oms_kolm_result_not_applicable);
    CDBH_IDB_Element* e = GetCDB()->m_data.kolm_Tr_If_Conf_Add_6_0;
    if (!SetValue(e, DBH_TrIfConfAdd_6_0::Receiver_Sensitivity_A_use, rec_sens->aUse) ||
        !SetValue(e, DBH_TrIfConfAdd_6_0::Receiver_Sensitivity_B_use, rec_sens->bUse))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    MarkChanged();
    VELK_RETURN(oms_kolm_result_ok);
}

// Row 0 means the 31:0 layout, and any other number means 45:0. The record must have room for the
// ports of the chosen layout, up to eight.
OMS_kolm_result_type CDBH_IDB_Obj::GetRusDevice(int layoutRow, BYTE ru_instance, RUS_AntennaDevice& device)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetRusDevice()");
    const RusLayout& layout = layoutRow == 0 ? kRus31_0 : kRus45_0;
    if (!RevisionGate(layout.from, layout.gate))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const CDBH_IDB_Element* e = RusElement(GetCDB(), layout);
    // The stored number of units must be readable, but its value is not used further.
    DWORD rus = 0;
    if (!GetValue(e, DBH_RUS_AntennaSystemDevices::Number_of_RUS_Entries, &rus))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // The index is not compared with the stored count, only with the blocks there are.
    DWORD ports = 0;
    // The port count is read only for an index that has a block. For index 6 ports stays 0 and the
    // check below refuses the index.
    if (ru_instance < MAX_NO_OF_RUS_DATA && !GetValue(e, PortCount(layout, ru_instance), &ports))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // Also refuses a stored port count above the layout's: 3 ports fail in 31:0 but pass in 45:0.
    if (!VELK_REQUIRE_TEXT(ru_instance < MAX_NO_OF_RUS_DATA && ports <= layout.ports, layout.check))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    device.numberOfPorts = ports;
    // Runs over the ports of the layout, not over the stored count. With a count of 1 in the 31:0
    // layout both port pairs are still read.
    for (DWORD p = 0; p < layout.ports; ++p)
    {
        if (!GetValue(e, PortField(layout, DBH_Port::ATMA_Present, ru_instance, p),
                      &device.port[p].atmaPresent) ||
            !GetValue(e, PortField(layout, DBH_Port::RIU_Present, ru_instance, p),
                      &device.port[p].riuPresent))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    VELK_RETURN(oms_kolm_result_ok);
}

// Appends to the caller's array without emptying it, so a second call with the same array adds the
// devices again. After a failure, those read before it stay in the array.
OMS_kolm_result_type CDBH_IDB_Obj::GetRusDevices(int layoutRow, RUS_AntennaDeviceArray& devices)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetRusDevices()");
    const RusLayout& layout = layoutRow == 0 ? kRus31_0 : kRus45_0;
    if (!RevisionGate(layout.from, layout.gate))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    DWORD rus = 0;
    if (!GetValue(RusElement(GetCDB(), layout), DBH_RUS_AntennaSystemDevices::Number_of_RUS_Entries, &rus))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // A stored 9 is traced and read as 6, because GetRusDevice would refuse index 6 and fail the
    // whole list.
    if (rus > MAX_NO_OF_RUS_DATA)
    {
        VELK_TRACE_MSG("Too much/little data in IDB");
        rus = MAX_NO_OF_RUS_DATA;
    }
    for (DWORD r = 0; r < rus; ++r)
    {
        RUS_AntennaDevice device;
        // The returned result is dropped; the failure state asked for next carries the same news.
        GetRusDevice(layoutRow, BYTE(r), device);
        if (VELK_FAILED())
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        devices.Add(device);
    }
    VELK_RETURN(oms_kolm_result_ok);
}

// Writes one block of those already counted. It never raises the stored count, which SetRusDevices
// does.
OMS_kolm_result_type CDBH_IDB_Obj::SetRusDevice(int layoutRow, BYTE ru_instance,
                                                const RUS_AntennaDevice& device)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetRusDevice()");
    const RusLayout& layout = layoutRow == 0 ? kRus31_0 : kRus45_0;
    if (!RevisionGate(layout.from, layout.gate))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    CDBH_IDB_Element* e = RusElement(GetCDB(), layout);
    DWORD rus = 0;
    if (!GetValue(e, DBH_RUS_AntennaSystemDevices::Number_of_RUS_Entries, &rus))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // With a stored count of 2, index 2 writes nothing and still returns ok, so a caller does not
    // learn that the device was skipped.
    if (ru_instance >= rus || ru_instance >= MAX_NO_OF_RUS_DATA)
        VELK_RETURN(oms_kolm_result_ok);
    if (!SetValue(e, PortCount(layout, ru_instance), device.numberOfPorts & 0xFF))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // Both flags are written for each port of the layout, whatever numberOfPorts says, so the
    // caller has to fill the port array that far.
    for (DWORD p = 0; p < layout.ports; ++p)
    {
        if (!SetValue(e, PortField(layout, DBH_Port::RIU_Present, ru_instance, p),
                      device.port[p].riuPresent & 0xFF) ||
            !SetValue(e, PortField(layout, DBH_Port::ATMA_Present, ru_instance, p),
                      device.port[p].atmaPresent & 0xFF))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    VELK_RETURN(oms_kolm_result_ok);
}

// Writes the count and then the blocks through SetRusDevice. An empty array sets the count to 0
// and leaves the blocks as they are.
OMS_kolm_result_type CDBH_IDB_Obj::SetRusDevices(int layoutRow, RUS_AntennaDeviceArray& devices)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetRusDevices()");
    const RusLayout& layout = layoutRow == 0 ? kRus31_0 : kRus45_0;
    if (!RevisionGate(layout.from, layout.gate))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // At most the six blocks the element has.
    const DWORD n = DWORD(std::min<INT_PTR>(devices.GetSize(), MAX_NO_OF_RUS_DATA));
    // Has to come before the loop: SetRusDevice skips an index that the stored count does not
    // cover, so with the old count new devices would be lost without a failure.
    if (!SetValue(RusElement(GetCDB(), layout), DBH_RUS_AntennaSystemDevices::Number_of_RUS_Entries, n))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    for (DWORD r = 0; r < n; ++r)
    {
        // Each block gets the full port count of its layout, and the caller's array is changed
        // along with it. This is why the array is not const.
        devices[INT_PTR(r)].numberOfPorts = layout.ports;
        if (SetRusDevice(layoutRow, BYTE(r), devices[INT_PTR(r)]) != oms_kolm_result_ok)
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    VELK_RETURN(oms_kolm_result_ok);
}

// The eight methods from here on only choose the layout, row 0 for 31:0 and row 1 for 45:0. Gates,
// limits and failure handling are in the shared methods they call.
OMS_kolm_result_type CDBH_IDB_Obj::GetRUS_AntennaSystemDevice(BYTE ru_instance, RUS_AntennaDevice& device)
{
    return GetRusDevice(0, ru_instance, device);
}
OMS_kolm_result_type CDBH_IDB_Obj::GetRUS_AntennaSystemDevice_45_0(BYTE ru_instance,
                                                                   RUS_AntennaDevice& device)
{
    return GetRusDevice(1, ru_instance, device);
}
OMS_kolm_result_type CDBH_IDB_Obj::GetRUS_AntennaSystemDevices(RUS_AntennaDeviceArray& devices)
{
    return GetRusDevices(0, devices);
}
OMS_kolm_result_type CDBH_IDB_Obj::GetRUS_AntennaSystemDevices_45_0(RUS_AntennaDeviceArray& devices)
{
    return GetRusDevices(1, devices);
}
OMS_kolm_result_type CDBH_IDB_Obj::SetRUS_AntennaSystemDevice(BYTE ru_instance,
                                                              const RUS_AntennaDevice& device)
{
    return SetRusDevice(0, ru_instance, device);
}
OMS_kolm_result_type CDBH_IDB_Obj::SetRUS_AntennaSystemDevice_45_0(BYTE ru_instance,
                                                                   const RUS_AntennaDevice& device)
{
    return SetRusDevice(1, ru_instance, device);
}
OMS_kolm_result_type CDBH_IDB_Obj::SetRUS_AntennaSystemDevices(RUS_AntennaDeviceArray& devices)
{
    return SetRusDevices(0, devices);
}
OMS_kolm_result_type CDBH_IDB_Obj::SetRUS_AntennaSystemDevices_45_0(RUS_AntennaDeviceArray& devices)
{
    return SetRusDevices(1, devices);
}

// The values lie in the unit's own block, not in the common part of the IDB. A missing block or
// element is a failure here, not an empty answer.
OMS_kolm_result_type CDBH_IDB_Obj::GetMF_RUS_AntennaConfiguration(FuncType unit, BYTE instance,
                                                                  MF_RUS_AntennaConfiguration& configuration)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetMF_RUS_AntennaConfiguration()");
    if (!RevisionGate(oms_kolm_struct_rev_37_0, kRusConfigGate))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    CDBH_MFDB_Obj* db = DBH_MainUnitDB(*this, unit, instance);
    const CDBH_IDB_Element* e = db != nullptr ? db->m_data.rusAntennaConfiguration : nullptr;
    // The null test stands first, so nothing is read without an element. The first value may
    // already be in the record when the second read fails.
    if (e == nullptr || !GetValue(e, DBH_UnitRusAntenna::External_Antenna, &configuration.externalAntenna) ||
        !GetValue(e, DBH_UnitRusAntenna::Feeder_Supervision, &configuration.feederSupervision))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    VELK_RETURN(oms_kolm_result_ok);
}

// The counterpart of the getter, with the same gate and the same lookup of the unit's block. Both
// values are cut to their low byte.
OMS_kolm_result_type
CDBH_IDB_Obj::SetMF_RUS_AntennaConfiguration(FuncType unit, BYTE instance,
                                             const MF_RUS_AntennaConfiguration& configuration)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetMF_RUS_AntennaConfiguration()");
    if (!RevisionGate(oms_kolm_struct_rev_37_0, kRusConfigGate))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    CDBH_MFDB_Obj* db = DBH_MainUnitDB(*this, unit, instance);
    CDBH_IDB_Element* e = db != nullptr ? db->m_data.rusAntennaConfiguration : nullptr;
    if (e == nullptr ||
        !SetValue(e, DBH_UnitRusAntenna::External_Antenna, configuration.externalAntenna & 0xFF) ||
        !SetValue(e, DBH_UnitRusAntenna::Feeder_Supervision, configuration.feederSupervision & 0xFF))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    VELK_RETURN(oms_kolm_result_ok);
}

// Searches the dependent units of a main unit for one TMA and gives the name of the port and a
// flag. When no entry matches, both outputs keep the caller's values and no failure is reported,
// so the caller should set them beforehand.
void CDBH_IDB_Obj::GetTMAPortInfo(FuncType unit, BYTE instance, FuncType tmaUnit, BYTE tmaInstance,
                                  CString& portName, DWORD& flag)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetTMAPortInfo()");
    const int kind = DBH_GetKindOfFunction(unit);
    // The unit has to be a main function and be expected or prepared before its block is looked
    // up.
    if (VELK_FAILED() ||
        !DBH_CHECK_TEXT(kind == dbh_MainFunction, "GetKindOfFunction(unit) == dbh_MainFunction") ||
        !UnitGate(unit, instance, "(IsExpected(unit, instance)) || (IsPrepared( unit, instance))"))
        DBH_FAILURE_RETURN();
    CDBH_MFDB_Obj* db = DBH_MainUnitDB(*this, unit, instance);
    const int tmaIx = DBH_GetIx(tmaUnit, tmaInstance);
    if (VELK_FAILED() || db == nullptr || db->m_data.dependentRU_Info == nullptr)
        DBH_FAILURE_RETURN();
    // Entries name a unit by its number, which is one above its index: index 4 is looked for as 5.
    const WORD tmaNumber = WORD(tmaIx + 1);
    const CDBH_IDB_Element* e = db->m_data.dependentRU_Info;
    DWORD n = 0;
    if (!GetValue(e, DBH_UnitDependentRU_Info::Number_of_Entries, &n))
        DBH_FAILURE_RETURN();
    // The first entry follows the count directly. The entries differ in length, so they can only
    // be reached by walking from one to the next.
    DWORD p = DBH_UnitDependentRU_Info::Number_of_Entries.offset +
              DBH_UnitDependentRU_Info::Number_of_Entries.width;
    for (DWORD i = 0; i < n; ++i)
    {
        const DWORD dataAt = p + DBH_UnitDependentRU_Entry::Dep_RU_Data.offset;
        // A copy of the field row is moved to the current entry; the shared row itself must stay
        // relative to the start of an entry.
        DBH_FieldRow length = DBH_UnitDependentRU_Entry::Length;
        length.offset = WORD(p + length.offset);
        DWORD l = 0;
        // An entry that runs past the element ends the walk: the image's fault.
        if (!e->Bound().Contains(p, dataAt - p) || !GetValue(e, length, &l) ||
            !e->Bound().Contains(dataAt, l))
        {
            VELK_TRACE_MSG("Too much/little data in IDB");
            DBH_FAILURE_RETURN();
        }
        BYTE itemId[2];
        // The test above has already shown that the bytes from the start of the entry up to its
        // data lie within the element.
        e->Bound().Read(p + DBH_UnitDependentRU_Entry::Item_Id.offset, 2, itemId);
        int itemKind = dbh_NoFunction;
        WORD number = 0;
        // An entry of length 0 has no data byte to take the port code from, so it is passed over.
        // The kind must match as well as the number, since the number alone does not tell a
        // passive function from another kind.
        if (l != 0 && DBH_SplitRU_ItemId(itemId, &itemKind, &number) && itemKind == dbh_PassiveFunction &&
            number == tmaNumber)
        {
            // The code is taken as signed: a byte of 0xFF is looked up as -1, not as 255.
            const int code = static_cast<signed char>(e->Bound().GetByte(dataAt));
            portName = g_portCodeTypeConvTableObj.ID_ToText(code, CT_PLAIN_LOOKUP);
            // The flag depends on the length of the data and not on its contents: two bytes give
            // 1, one byte gives 0. The walk goes on after a match, so the last matching entry
            // decides.
            flag = (l & 0xFF) == 2 ? 1 : 0;
        }
        // Catches a failure from splitting the id or from the table lookup before the walk moves
        // on.
        if (VELK_FAILED())
            DBH_FAILURE_RETURN();
        // Even an entry without data moves the position on, by the length of its header.
        p = dataAt + l;
    }
    VELK_RETURN();
}
