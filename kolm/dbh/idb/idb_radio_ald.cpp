// Antenna line devices: the devices on the antenna lines with their sub units, and the antenna data the
// sub units refer to. Every accessor is gated by idle and 39:0; the setters mark the IDB changed. Counts
// from the image are read within the 50 devices, 4 sub units and 50 antenna entries the elements and the
// records have; larger counts given by a caller are refused before a byte is written.
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/dbh_misc.h"
#include "kolm/dbh/dbh_trace.h"
#include "kolm/dbh/idb/idb_radio_internal.h"

namespace
{

// The getters cut a stored count down to these limits, and the setters refuse a larger one,
// because the arrays in the records are indexed up to the count.
constexpr DWORD MAX_NO_OF_ALD_DEVICES = 50;
constexpr DWORD MAX_NO_OF_SUB_UNITS = 4;
constexpr DWORD MAX_NO_ENTRIES_OF_ANTENNA_DATA = 50;
constexpr DWORD kDeviceFirst = 4;
// 25 bytes of device fields and four sub units of 3 bytes: 25 + 4 * 3 = 37. A change to the sub
// unit layout has to change this step too.
constexpr DWORD kDeviceStep = 37;
// Counted from the start of the device block, not of the element.
constexpr DWORD kSubUnitFirst = 25;
constexpr DWORD kSubUnitStep = 3;
constexpr DWORD kAntennaFirst = 4;
// Fifty entries of this size end at byte 4 + 50 * 12 = 604.
constexpr DWORD kAntennaStep = 12;

// The condition as text, handed to the gate beside the revision it compares; the two must name the
// same revision.
const char kRevisionGate[] = "GetStructRev() >= oms_kolm_struct_rev_39_0";

// Moves a field given relative to a device block to its place in the element. The block of device
// 2 starts at 4 + 2 * 37 = 78.
DBH_FieldRow Device(const DBH_FieldRow& field, DWORD d)
{
    return DBH_EntryField(field, kDeviceFirst, kDeviceStep, d);
}

// Shifts twice, first to the sub unit within the device block and then to the device. Sub unit 1
// of device 2 starts at 78 + 25 + 3 = 106.
DBH_FieldRow SubUnit(const DBH_FieldRow& field, DWORD d, DWORD g)
{
    return Device(DBH_EntryField(field, kSubUnitFirst, kSubUnitStep, g), d);
}

// Entry 3 starts at 4 + 3 * 12 = 40.
DBH_FieldRow Antenna(const DBH_FieldRow& field, DWORD i)
{
    return DBH_EntryField(field, kAntennaFirst, kAntennaStep, i);
}

// A count that is too large is traced and cut, not failed: 60 devices read as 50, so an image with
// a wrong count can still be read.
DWORD Bounded(DWORD count, DWORD limit)
{
    if (count <= limit)
        return count;
    VELK_TRACE_MSG("Too much/little data in IDB");
    return limit;
}

} // namespace

// The state is asked first; the revision gate is not reached when the state gate refuses.
bool CDBH_IDB_Obj::ALD_Gates()
{
    return StateGate(dbh_gate_idle) && RevisionGate(oms_kolm_struct_rev_39_0, kRevisionGate);
}

// Gives the count as it is stored, without the limit: a stored 60 is reported as 60 here, while
// DBH_GetKolm_ALD_DependencyWay delivers 50 devices.
OMS_kolm_result_type CDBH_IDB_Obj::GetKolm_ALD_Entries(DWORD* count)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetKolm_ALD_Entries()");
    if (!VELK_REQUIRE(count != NULL) || !ALD_Gates() ||
        !GetValue(GetCDB()->m_data.kolm_ALD_DependencyWay, DBH_ALD_DependencyWay::No_of_ALD_devices, count))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    VELK_RETURN(oms_kolm_result_ok);
}

// Fills the caller's record directly while reading. After a failure it may hold the new count and
// only some of the devices, so it must not be used then.
OMS_kolm_result_type CDBH_IDB_Obj::DBH_GetKolm_ALD_DependencyWay(Kolm_ALD_DependencyWay& way)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::DBH_GetKolm_ALD_DependencyWay()");
    if (!ALD_Gates())
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const CDBH_IDB_Element* e = GetCDB()->m_data.kolm_ALD_DependencyWay;
    DWORD n = 0;
    if (!GetValue(e, DBH_ALD_DependencyWay::No_of_ALD_devices, &n))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // Must come before the loop, which uses the count to index way.device.
    n = Bounded(n, MAX_NO_OF_ALD_DEVICES);
    way.noOfDevices = n;
    for (DWORD d = 0; d < n; ++d)
    {
        Kolm_ALD_Device& device = way.device[d];
        DWORD subUnits = 0;
        // The chain stops at the first field that cannot be read, and the fields after it keep
        // what the record held before.
        if (!DBH_GetPlainText(e, Device(DBH_ALD_Device::Unique_ID, d), device.uniqueId) ||
            !GetValue(e, Device(DBH_ALD_Device::Device_Type, d), &device.deviceType) ||
            !GetValue(e, Device(DBH_ALD_Device::ALD_Instance, d), &device.aldInstance) ||
            !GetValue(e, Device(DBH_ALD_Device::FuncType, d), &device.funcType) ||
            !GetValue(e, Device(DBH_ALD_Device::RE_Instance, d), &device.reInstance) ||
            !GetValue(e, Device(DBH_ALD_Device::RE_Port, d), &device.rePort) ||
            !GetValue(e, Device(DBH_ALD_Device::No_of_Sub_Units, d), &subUnits))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        // A fifth sub unit would start at 25 + 4 * 3 = 37, which is the first byte of the next
        // device block.
        subUnits = Bounded(subUnits, MAX_NO_OF_SUB_UNITS);
        device.noOfSubUnits = subUnits;
        for (DWORD g = 0; g < subUnits; ++g)
        {
            Kolm_ALD_SubUnit& sub = device.subUnit[g];
            if (!GetValue(e, SubUnit(DBH_ALD_SubUnit::Instance_Data, d, g), &sub.instanceData) ||
                !GetValue(e, SubUnit(DBH_ALD_SubUnit::Sub_Unit_Instance, d, g), &sub.subUnitInstance) ||
                !GetValue(e, SubUnit(DBH_ALD_SubUnit::Antenna_Data_Ref, d, g), &sub.antennaDataRef))
                DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        }
    }
    VELK_RETURN(oms_kolm_result_ok);
}

// Checks the device count and each sub unit count before the first write, so a record refused for
// its counts leaves the element as it was.
OMS_kolm_result_type CDBH_IDB_Obj::DBH_SetKolm_ALD_DependencyWay(const Kolm_ALD_DependencyWay& way)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::DBH_SetKolm_ALD_DependencyWay()");
    if (!ALD_Gates())
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // The device count has to be checked first, because the loop below indexes way.device with it.
    // Once fits is false the loop ends without looking at further devices.
    bool fits = VELK_REQUIRE_TEXT(way.noOfDevices <= MAX_NO_OF_ALD_DEVICES,
                                  "way.noOfDevices <= MAX_NO_OF_ALD_DEVICES");
    for (DWORD d = 0; fits && d < way.noOfDevices; ++d)
        fits = VELK_REQUIRE_TEXT(way.device[d].noOfSubUnits <= MAX_NO_OF_SUB_UNITS,
                                 "way.device[d].noOfSubUnits <= MAX_NO_OF_SUB_UNITS");
    if (!fits)
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    CDBH_IDB_Element* e = GetCDB()->m_data.kolm_ALD_DependencyWay;
    if (!SetValue(e, DBH_ALD_DependencyWay::No_of_ALD_devices, way.noOfDevices))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // Only the blocks within the count are written; those behind it keep their old bytes, which
    // the getter does not reach.
    for (DWORD d = 0; d < way.noOfDevices; ++d)
    {
        const Kolm_ALD_Device& device = way.device[d];
        // The numeric fields are cut to their low byte, so 0x1FF is stored as 0xFF. The sub unit
        // count needs no mask, as it was found to be at most 4.
        if (!DBH_SetPlainText(e, Device(DBH_ALD_Device::Unique_ID, d), device.uniqueId) ||
            !SetValue(e, Device(DBH_ALD_Device::Device_Type, d), device.deviceType & 0xFF) ||
            !SetValue(e, Device(DBH_ALD_Device::ALD_Instance, d), device.aldInstance & 0xFF) ||
            !SetValue(e, Device(DBH_ALD_Device::FuncType, d), device.funcType & 0xFF) ||
            !SetValue(e, Device(DBH_ALD_Device::RE_Instance, d), device.reInstance & 0xFF) ||
            !SetValue(e, Device(DBH_ALD_Device::RE_Port, d), device.rePort & 0xFF) ||
            !SetValue(e, Device(DBH_ALD_Device::No_of_Sub_Units, d), device.noOfSubUnits))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        for (DWORD g = 0; g < device.noOfSubUnits; ++g)
        {
            const Kolm_ALD_SubUnit& sub = device.subUnit[g];
            if (!SetValue(e, SubUnit(DBH_ALD_SubUnit::Instance_Data, d, g), sub.instanceData & 0xFF) ||
                !SetValue(e, SubUnit(DBH_ALD_SubUnit::Sub_Unit_Instance, d, g), sub.subUnitInstance & 0xFF) ||
                !SetValue(e, SubUnit(DBH_ALD_SubUnit::Antenna_Data_Ref, d, g), sub.antennaDataRef & 0xFF))
                DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        }
    }
    // Reached only after the last write has succeeded.
    MarkChanged();
    VELK_RETURN(oms_kolm_result_ok);
}

// Changes the text of one device and leaves the stored count alone. A block behind the count can
// thus be filled, but DBH_GetKolm_ALD_DependencyWay does not show it until the count covers it.
OMS_kolm_result_type CDBH_IDB_Obj::SetKolm_ALD_UniqueId(BYTE index, CString uniqueId)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetKolm_ALD_UniqueId()");
    // Any block of the element, whatever the stored count; none past the fiftieth.
    if (!ALD_Gates() || !VELK_REQUIRE_TEXT(index < MAX_NO_OF_ALD_DEVICES, "index < MAX_NO_OF_ALD_DEVICES") ||
        !DBH_SetPlainText(GetCDB()->m_data.kolm_ALD_DependencyWay, Device(DBH_ALD_Device::Unique_ID, index),
                          uniqueId))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    MarkChanged();
    VELK_RETURN(oms_kolm_result_ok);
}

// Works like the device getter: gates, a count cut to the limit, then the entries straight into
// the caller's record.
OMS_kolm_result_type CDBH_IDB_Obj::GetKolm_ALD_AntennaData(Kolm_ALD_AntennaData& data)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetKolm_ALD_AntennaData()");
    if (!ALD_Gates())
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const CDBH_IDB_Element* e = GetCDB()->m_data.kolm_ALD_AntennaData;
    DWORD n = 0;
    if (!GetValue(e, DBH_ALD_AntennaData::Number_of_Entries, &n))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    n = Bounded(n, MAX_NO_ENTRIES_OF_ANTENNA_DATA);
    data.noOfEntries = n;
    for (DWORD i = 0; i < n; ++i)
    {
        Kolm_ALD_AntennaEntry& entry = data.entry[i];
        // The three unsigned fields go through locals and are converted only after the whole entry
        // has been read. The tilts are written into the record as they are read.
        DWORD ref = 0;
        DWORD type = 0;
        DWORD instance = 0;
        // The tilts can be negative and need the signed read; the other three fields are read
        // unsigned.
        if (!GetValue(e, Antenna(DBH_ALD_AntennaDataEntry::Antenna_Data_Ref, i), &ref) ||
            !GetSignedValue(e, Antenna(DBH_ALD_AntennaDataEntry::Max_Total_Tilt, i), &entry.maxTotalTilt) ||
            !GetSignedValue(e, Antenna(DBH_ALD_AntennaDataEntry::Min_Total_Tilt, i), &entry.minTotalTilt) ||
            !GetSignedValue(e, Antenna(DBH_ALD_AntennaDataEntry::Mechanical_Tilt, i),
                            &entry.mechanicalTilt) ||
            !GetValue(e, Antenna(DBH_ALD_AntennaDataEntry::FuncType, i), &type) ||
            !GetValue(e, Antenna(DBH_ALD_AntennaDataEntry::Instance_Data, i), &instance))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        entry.antennaDataRef = LONG(ref);
        entry.funcType = LONG(type);
        entry.instance = LONG(instance);
    }
    VELK_RETURN(oms_kolm_result_ok);
}

// The count is checked before anything is written, then stored ahead of the entries. Entries
// behind it keep their old bytes.
OMS_kolm_result_type CDBH_IDB_Obj::SetKolm_ALD_AntennaData(const Kolm_ALD_AntennaData& data)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetKolm_ALD_AntennaData()");
    if (!ALD_Gates() || !VELK_REQUIRE_TEXT(data.noOfEntries <= MAX_NO_ENTRIES_OF_ANTENNA_DATA,
                                           "data.noOfEntries <= MAX_NO_ENTRIES_OF_ANTENNA_DATA"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    CDBH_IDB_Element* e = GetCDB()->m_data.kolm_ALD_AntennaData;
    if (!SetValue(e, DBH_ALD_AntennaData::Number_of_Entries, data.noOfEntries))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    for (DWORD i = 0; i < data.noOfEntries; ++i)
    {
        const Kolm_ALD_AntennaEntry& entry = data.entry[i];
        // The conversion to DWORD comes before the mask, so -1 is stored as 0xFF and read back as
        // 255. The tilts go through the signed setter without a mask and keep their sign.
        if (!SetValue(e, Antenna(DBH_ALD_AntennaDataEntry::Antenna_Data_Ref, i),
                      DWORD(entry.antennaDataRef) & 0xFF) ||
            !SetSignedValue(e, Antenna(DBH_ALD_AntennaDataEntry::Max_Total_Tilt, i), entry.maxTotalTilt) ||
            !SetSignedValue(e, Antenna(DBH_ALD_AntennaDataEntry::Min_Total_Tilt, i), entry.minTotalTilt) ||
            !SetSignedValue(e, Antenna(DBH_ALD_AntennaDataEntry::Mechanical_Tilt, i), entry.mechanicalTilt) ||
            !SetValue(e, Antenna(DBH_ALD_AntennaDataEntry::FuncType, i), DWORD(entry.funcType) & 0xFF) ||
            !SetValue(e, Antenna(DBH_ALD_AntennaDataEntry::Instance_Data, i), DWORD(entry.instance) & 0xFF))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    MarkChanged();
    VELK_RETURN(oms_kolm_result_ok);
}
