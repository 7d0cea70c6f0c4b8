// The synchronisation, identity, MCBS and NGS sections of the site-specific data report.
#include "general/conv_tables.h"
#include "general/general.h"
#include "kolm/dbh/dbh_trace.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"

#include <algorithm>
#include <iterator>
#include <ostream>

namespace
{

// The lines of the NGS configuration values, in value order.
const char* const kNgsConfigurationLines[] = {
    "  No ngs configuration configured ",
    "  Basic NGS ",
    "  Master DUG zev with NGS-Out ",
    "  Slave DUG zev with NGS-Out ",
};

} // namespace

// Prints the compensation first and the ESB delay second, each only after its own read has
// succeeded. If the second read fails, the compensation lines are already in the report.
void CDBH_IDB_Obj::SaveTF_Compensation(const DBH_ReportContext& report, std::ostream& out)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SaveTF_Compensation()");
    OMS_kolm_TF_Compensation_element_type compensation;
    GetTF_CompensationElement(compensation);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    out << "TF Compensation Value:" << std::endl;
    // The cast makes the stream print a decimal number whatever integer type the element uses for
    // the value.
    out << "  Value (ns) : " << long(compensation.value) << std::endl;
    out << "  Source     : "
        << g_ConfigurationSourceTypeConvTableObj.ID_ToText(compensation.configurationSource, CT_PLAIN_LOOKUP)
        << std::endl;
    out << std::endl;
    // Both conditions must hold to stop here: a newer-family cabinet that is not a DUG with RUG
    // gets no ESB line. An older-family cabinet goes on whatever its type, and so does a newer one
    // with RUG.
    if (report.family == kfNewerSeries && !IsDUGwithRUG(report.cabinetType))
        VELK_RETURN();
    WORD delay = 0;
    GetESB_Delay(&delay);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    out << "ESB Delay (ns) : " << unsigned(delay) << std::endl << std::endl;
    VELK_RETURN();
}

// The list is read before the heading is written, so a failed read adds nothing to the report. An
// empty list gives the heading and a blank line.
void CDBH_IDB_Obj::SaveESB_DelayList(std::ostream& out)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SaveESB_DelayList()");
    ESB_DelayArray list;
    GetESB_DelayList(list);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    out << "ESB Delay List:" << std::endl;
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
    {
        CString line;
        // The format string carries its own line end, so the loop adds none. The casts give %u the
        // unsigned int it takes from the variable arguments.
        line.Format("   Instance %u: Delay: %u ns\r\n", unsigned(list[i].masterTG_Instance),
                    unsigned(list[i].esbDelay));
        out << line;
    }
    out << std::endl;
    VELK_RETURN();
}

void CDBH_IDB_Obj::SaveGPS_Data(const DBH_ReportContext& report, std::ostream& out)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SaveGPS_Data()");
    const int type = report.cabinetType;
    // The family is tested before the cabinet type, so type 12 in the newer family is still
    // labelled DUG. In other families 12, 15 and 16 give IXU, and a type such as 13 falls through
    // to DXU.
    const char* mainUnit = report.family == kfNewerSeries           ? "DUG"
                           : type == 12 || type == 15 || type == 16 ? "IXU"
                                                                    : "DXU";
    GPS_Data gps;
    GetGPS_Data(gps);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    out << "Kolm GPS Data:" << std::endl;
    out << (gps.gpsPresent != 0 ? "  GPS present           : Yes" : "  GPS present           : No")
        << std::endl;
    CString line;
    line.Format("  GPS RX delay (ns)     : %d", int(gps.gpsRxDelay));
    out << line << std::endl;
    line.Format("  GPS RX %s delay (ns) : %d", mainUnit, int(gps.gpsRxDxuDelay));
    out << line << std::endl << std::endl;
    VELK_RETURN();
}

void CDBH_IDB_Obj::SaveTF_HoldoverMode(std::ostream& out)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SaveTF_HoldoverMode()");
    BYTE mode = 0;
    GetKolm_TF_HoldoverMode(&mode);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    out << "Kolm TF holdover mode: "
        << g_Kolm_TF_HoldoverModeTypeConvTableObj.ID_ToText(mode, CT_PLAIN_LOOKUP) << std::endl
        << std::endl;
    VELK_RETURN();
}

void CDBH_IDB_Obj::SaveKolm_Identity(std::ostream& out)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SaveKolm_Identity()");
    Kolm_Identity identity;
    GetKolm_Identity(&identity);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    out << "Kolm name: " << identity.name << std::endl;
    out << "Kolm description: " << identity.description << std::endl << std::endl;
    VELK_RETURN();
}

// The heading goes out before the first read, so a failure leaves it standing alone in the report.
// The port list is read only once the priority shows that MCBS is in use.
void CDBH_IDB_Obj::SaveMCBS_Configuration(std::ostream& out)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SaveMCBS_Configuration()");
    out << "MCBS configuration: " << std::endl;
    BYTE priority = 0;
    GetKolm_Sync_Node_Priority(&priority);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    // Priority 0 means that no MCBS is configured. It ends the section normally, without touching
    // the port list.
    if (priority == 0)
    {
        out << "  No MCBS configured " << std::endl << std::endl;
        VELK_RETURN();
    }
    Cadidate_RI_Port_List_Data ports;
    GetKolm_Cadidate_RI_Port_List_Data(ports);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    out << "  Sync Node Priority : " << unsigned(priority) << std::endl;
    // The count is the image's; the entries are what the accessor could read.
    const INT_PTR count = std::min<INT_PTR>(INT_PTR(ports.numberOfEntries), ports.entries.GetSize());
    // The smaller of the two numbers bounds the loop: a count of 5 with 3 entries prints entries 0
    // to 2, and a count of 2 with 3 entries prints 0 and 1.
    for (INT_PTR i = 0; i < count; ++i)
    {
        const Cadidate_RI_Port& port = ports.entries[i];
        out << "  RE instance: " << unsigned(port.instance) << std::endl;
        out << "  RI Port: " << g_portCodeTypeConvTableObj.ID_ToText(int(port.candidatePort), CT_PLAIN_LOOKUP)
            << std::endl
            << std::endl;
    }
    VELK_RETURN();
}

// The stored value is used directly as an index into kNgsConfigurationLines, so the order of that
// table must follow the values of NGS_ConfigurationType.
void CDBH_IDB_Obj::SaveNGS_Configuration(std::ostream& out)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SaveNGS_Configuration()");
    out << "NGS configuration: " << std::endl;
    NGS_ConfigurationType config = NGS_ConfigurationType(0);
    GetKolm_NGS_Configuration(&config);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    // Converting to unsigned lets one comparison guard both ends of the table, since a negative
    // value becomes a very large one. With four lines, 3 prints the last of them and 4 takes the
    // else branch.
    const unsigned value = unsigned(config);
    if (value < std::size(kNgsConfigurationLines))
        out << kNgsConfigurationLines[value] << std::endl << std::endl;
    else
    {
        // A value the station does not know is the image's fault: said so, and the report goes on.
        VELK_TRACE_MSG("Unknown NGS Configuration value!");
        out << "  Unknown NGS Configuration value! " << std::endl << std::endl;
    }
    VELK_RETURN();
}
