// The alarm sections of the site-specific data report: the external alarms (with the smoke alarm of
// the newer family) and the ARAE faults, each inlet named by the unit and port that carry it. The
// lists the accessors hand over are the writers' own and are freed on every way out.
#include "general/conv_tables.h"
#include "general/general.h"
#include "kolm/dbh/dbh_trace.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"

#include <ostream>

namespace
{

// Frees the records of a list on the way out.
struct ExtalListOwner
{
    // The destructor deletes the records and their texts, so no pointer taken from this list may
    // outlive the owner.
    ExternalAlarmList list;
    ~ExtalListOwner()
    {
        for (INT_PTR i = 0; i < list.GetSize(); ++i)
        {
            // The text is a separate allocation and is deleted first, while its record can still
            // be read. The null test guards that access; deleting a null record would do nothing
            // by itself.
            if (list[i] != nullptr)
                delete list[i]->text;
            delete list[i];
        }
        list.RemoveAll();
    }
};

// The same ownership for ARAE faults. Here just the record itself is deleted.
struct AraeListOwner
{
    ARAE_FaultList list;
    ~AraeListOwner()
    {
        for (INT_PTR i = 0; i < list.GetSize(); ++i)
            delete list[i];
        list.RemoveAll();
    }
};

// Builds the heading line of one alarm or fault. GetHW_Unit returns the unit's name and sets the
// port through its last argument, so it must run before the text is formatted. A unit "SCU" with
// port 3 would give "Alarm Inlet SCU/3".
CString InletTitle(AlarmPortConfiguration& ports, CabinetType cabinetType, bool mixed, int inlet)
{
    int port = 0;
    const CString unit = GetHW_Unit(ports, cabinetType, mixed, inlet, port);
    CString title;
    title.Format("Alarm Inlet %s/%i", unit.GetString(), port);
    return title;
}

} // namespace

// Reads the alarms and the cabinet type first, so a failure in either leaves nothing of the
// section in the report. The smoke alarm lines, the heading and the alarms then follow in that
// order.
void CDBH_IDB_Obj::DBH_SaveExternalAlarms(std::ostream& out)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::DBH_SaveExternalAlarms()");
    ExtalListOwner alarms;
    GetExtal(alarms.list);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    const CabinetType cabinetType = GetCabinetType(kMainCabinet);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();

    // Stays empty for the older family and for ctLafe, and is still passed on to InletTitle in
    // that state.
    AlarmPortConfiguration ports;
    if (ReportFamily(cabinetType) == kfNewerSeries)
    {
        if (cabinetType != ctLafe)
        {
            GetAlarmPortConfiguration(ports);
            if (VELK_FAILED())
                DBH_FAILURE_RETURN();
        }
        bool smoke = false;
        // The two lists are read as pairs, entry e of one with entry e of the other, up to the end
        // of the shorter. An ftSCU entry with port instance 1 means that the smoke alarm is
        // installed. An empty configuration, as with ctLafe, gives "Not installed".
        for (INT_PTR e = 0; e < ports.funcList.GetSize() && e < ports.portInstanceList.GetSize(); ++e)
            smoke = smoke || (ports.funcList[e].funcType == ftSCU && ports.portInstanceList[e] == 1);
        out << (smoke ? "Smoke alarm: Installed\r\n" : "Smoke alarm: Not installed\r\n") << std::endl;
    }

    out << (alarms.list.GetSize() > 0 ? "External alarms:" : "No external alarms defined") << std::endl
        << std::endl;
    // Worked out once for the whole section, since it depends on the cabinets and not on the
    // single alarm.
    const bool mixed = MixedCabinets(cabinetType);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    // A null record is skipped, although the heading above has counted it through the list size.
    for (INT_PTR i = 0; i < alarms.list.GetSize(); ++i)
    {
        const ExternalAlarm* alarm = alarms.list[i];
        if (alarm == nullptr)
            continue;
        out << InletTitle(ports, cabinetType, mixed, alarm->inletNo) << std::endl;
        out << "  Id       : " << g_alarmID_ConvTableObj.ID_ToText(int(alarm->alarmId), CT_PLAIN_LOOKUP)
            << std::endl;
        out << "  Severity : "
            << g_severityLevTypeConvTableObj.ID_ToText(int(alarm->severity), CT_PLAIN_LOOKUP) << std::endl;
        out << "  Type     : " << g_alarmTypeConvTableObj.ID_ToText(int(alarm->type), CT_PLAIN_LOOKUP)
            << std::endl;
        // A record may come without a text; its line is then written with nothing after the colon.
        out << "  Text     : " << (alarm->text != nullptr ? alarm->text->GetString() : "") << std::endl
            << std::endl;
    }
    out << std::endl;
    VELK_RETURN();
}

// Works like the external alarm section, but the heading goes out before the cabinet type is read,
// so a failure there leaves the heading in the report.
void CDBH_IDB_Obj::DBH_SaveARAE_Faults(std::ostream& out)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::DBH_SaveARAE_Faults()");
    AraeListOwner faults;
    GetARAE_Faults(faults.list);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    out << (faults.list.GetSize() > 0 ? "ARAE faults:" : "No ARAE faults defined") << std::endl << std::endl;
    const CabinetType cabinetType = GetCabinetType(kMainCabinet);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    const bool mixed = MixedCabinets(cabinetType);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    const bool newer = ReportFamily(cabinetType) == kfNewerSeries;
    AlarmPortConfiguration ports;
    for (INT_PTR i = 0; i < faults.list.GetSize(); ++i)
    {
        const ARAE_Fault* fault = faults.list[i];
        if (fault == nullptr)
            continue;
        // The port configuration is read just when a fault is to be titled. For the older family
        // the empty one goes to InletTitle.
        if (newer)
        {
            GetAlarmPortConfiguration(ports);
            if (VELK_FAILED())
                DBH_FAILURE_RETURN();
        }
        out << InletTitle(ports, cabinetType, mixed, fault->inletNo) << std::endl;
        out << "  Type            : " << g_alarmTypeConvTableObj.ID_ToText(int(fault->type), CT_PLAIN_LOOKUP)
            << std::endl;
        out << "  Functionality   : "
            << g_araeFunctionalityTypeConvTableObj.ID_ToText(int(fault->functionality), CT_PLAIN_LOOKUP)
            << std::endl;
        out << "  Fault class     : "
            << g_araeFaultClassTypeConvTableObj.ID_ToText(int(fault->faultClass), CT_PLAIN_LOOKUP)
            << std::endl;
        CString line;
        // The number takes at least two places, so 3 is written as " 3" and lines up with 12.
        line.Format("  Antenna instance: %2d", int(fault->antennaInstance));
        out << line << std::endl << std::endl;
    }
    out << std::endl;
    VELK_RETURN();
}
