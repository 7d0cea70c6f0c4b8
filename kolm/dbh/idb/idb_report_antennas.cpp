// The antenna supervision and ALD sections of the site-specific data report.
#include "general/conv_tables.h"
#include "kolm/dbh/dbh_trace.h"
#include "kolm/dbh/format_dbh.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"

#include <algorithm>
#include <memory>
#include <ostream>

namespace
{

// Together with kAntennaSystems this bounds the walk through the sector matrix, 24 places in all.
constexpr int kSectors = 6;
constexpr int kAntennaSystems = 4;
constexpr DWORD kAlarmOff = 255;
// A device of this type is printed without a sub unit line and without the extra indent.
constexpr DWORD kSingleAntennaDevice = 1;
// A function type in the antenna data that makes the report print words in place of an instance
// number.
constexpr LONG kExternalAntenna = 253;
// This and the two limits below cap the counts stored in the ALD records before they are used as
// loop ends.
constexpr DWORD kMaxAldDevices = 50;
constexpr DWORD kMaxAldSubUnits = 4;
constexpr DWORD kMaxAldAntennas = 50;

// A supervision field as the image holds it (big-endian, whatever the record's own byte order).
DWORD FieldValue(const void* field, WORD width)
{
    DWORD value = 0;
    ValueCharToDWORD(static_cast<const BYTE*>(field), width, &value);
    return value;
}

// Limits are held in tenths of a dB: 15 is written as "1.5 (dB)", and 255 as "Off".
void AlarmLine(std::ostream& out, const char* label, DWORD limit)
{
    out << label;
    if (limit == kAlarmOff)
        out << "Off";
    else
    {
        CString value;
        value.Format("%.1f (dB)", double(limit) / 10);
        out << value;
    }
    out << std::endl;
}

} // namespace

// Goes through the sectors and, within each, the antenna systems. Places holding 0 in the sector
// configuration are passed over, and the rest are looked up one by one. If no system has an alarm
// to show, the section writes nothing, not even its heading.
void CDBH_IDB_Obj::SaveAntennaSupervision(std::ostream& out)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SaveAntennaSupervision()");
    OMS_kolm_sector_configs_type sectors;
    GetSectorConfigs15_0(&sectors);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    // Starts below the first index because it is raised before use. With two systems in sector 0
    // and one in sector 1 the indices are 0, 1 and 2; the last stays 2 even if the second system
    // is not printed.
    int antennaSystem = -1;
    bool headed = false;
    for (int s = 0; s < kSectors; ++s)
        for (int a = 0; a < kAntennaSystems; ++a)
        {
            if (sectors.sector[s][a] == 0)
                continue;
            // Every configured antenna system takes its letter, printed or not.
            ++antennaSystem;
            AntennaSupervisionEntry entry;
            GetAntennaSupervisionInfo(BYTE(s), BYTE(a), &entry);
            if (VELK_FAILED())
                DBH_FAILURE_RETURN();
            const DWORD class1 = FieldValue(&entry.pathImbalance1, 1);
            const DWORD class2 = FieldValue(&entry.pathImbalance2, 1);
            // A single class set to off is not enough to skip the system: 255 and 30 still print,
            // as "Off" and "3.0 (dB)".
            if (class1 == 0 || (class1 == kAlarmOff && class2 == kAlarmOff))
                continue;
            // The heading waits for the first system that is really printed.
            if (!headed)
                out << "Antenna Supervision parameters: " << std::endl;
            headed = true;
            out << "  Antenna sector " << s << ", antenna system "
                << g_antennaSystemConvTableObj.ID_ToText(antennaSystem, CT_PLAIN_LOOKUP) << std::endl;
            AlarmLine(out, "    Class 1 Alarm: ", class1);
            AlarmLine(out, "    Class 2 Alarm: ", class2);
            // The window is stored in steps of five minutes, so 12 is shown as 60 minutes.
            out << "    Supervision Window Time: " << 5 * FieldValue(&entry.supervisionWindowSize, 2)
                << " minutes" << std::endl;
            out << "    Minimum Number of Samples: " << FieldValue(&entry.minimumNumberOfMeasurements, 2)
                << std::endl
                << std::endl;
        }
    VELK_RETURN();
}

// Joins two records: the dependency way lists the devices with their sub units, and the antenna
// data holds the tilts. The link between them is antennaDataRef. Both are read before the heading
// is written, so a failed read adds nothing to the report.
void CDBH_IDB_Obj::SaveALD_Data(std::ostream& out)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SaveALD_Data()");
    // Two records of some 10 kB each: off the stack.
    auto way = std::make_unique<Kolm_ALD_DependencyWay>();
    auto antennas = std::make_unique<Kolm_ALD_AntennaData>();
    DBH_GetKolm_ALD_DependencyWay(*way);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    GetKolm_ALD_AntennaData(*antennas);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    out << "ALD data: " << std::endl;
    // The count comes from the IDB and the array is walked with it, so a count of 60 is cut to 50.
    const DWORD devices = std::min(way->noOfDevices, kMaxAldDevices);
    const DWORD antennaCount = std::min(antennas->noOfEntries, kMaxAldAntennas);
    // With no devices the loop below does not run, and this line with its blank line is the whole
    // body of the section.
    if (devices == 0)
        out << "  No ALDs configured " << std::endl << std::endl;
    for (DWORD d = 0; d < devices; ++d)
    {
        const Kolm_ALD_Device& device = way->device[d];
        // The cast gives a number even where the field is a byte type, which a stream would write
        // as a character.
        out << "  ALD " << int(device.aldInstance) << ":" << std::endl;
        out << "    Unique id: " << device.uniqueId << std::endl;
        out << "    Device type: "
            << g_deviceTypeALDConvTableObj.ID_ToText(int(device.deviceType), CT_PLAIN_LOOKUP) << std::endl;
        out << "    RE instance: " << int(device.reInstance) << std::endl;
        out << "    Port: " << g_rePortALDConvTableObj.ID_ToText(int(device.rePort), CT_PLAIN_LOOKUP)
            << std::endl;
        // Devices with several sub units name each one and push its antenna lines in by two more
        // spaces.
        const bool multi = device.deviceType != kSingleAntennaDevice;
        const char* indent = multi ? "  " : "";
        for (DWORD u = 0; u < std::min(device.noOfSubUnits, kMaxAldSubUnits); ++u)
        {
            const Kolm_ALD_SubUnit& sub = device.subUnit[u];
            if (multi)
                out << "    Sub unit: " << int(sub.subUnitInstance) << std::endl;
            const Kolm_ALD_AntennaEntry* antenna = nullptr;
            // The second condition ends the search at the first match, so of two entries with the
            // same reference the earlier one counts.
            for (DWORD i = 0; i < antennaCount && antenna == nullptr; ++i)
                if (DWORD(antennas->entry[i].antennaDataRef) == sub.antennaDataRef)
                    antenna = &antennas->entry[i];
            // A reference without an antenna entry is no error. The sub unit keeps its own line,
            // if it has one, and the tilt lines are left out.
            if (antenna == nullptr)
                continue;
            if (antenna->funcType == kExternalAntenna)
                out << indent << "    Antenna: External antenna" << std::endl;
            else
                out << indent << "    Antenna: " << long(antenna->instance) << std::endl;
            out << indent << "    Mechanical tilt: " << long(antenna->mechanicalTilt) << std::endl;
            out << indent << "    Max total tilt: " << long(antenna->maxTotalTilt) << std::endl;
            out << indent << "    Min total tilt: " << long(antenna->minTotalTilt) << std::endl;
        }
    }
    out << std::endl;
    VELK_RETURN();
}
