// The node parameters (GSM node, external nodes, hub positions of the support units) and the CPRI
// sections of the site-specific data report. Each builds one text and writes it with one line end.
#include "general/conv_tables.h"
#include "kolm/dbh/dbh_trace.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"

#include <algorithm>
#include <ostream>

namespace
{

// The unit names of the hub-position lines; a unit not listed keeps the name of the line before.
struct HubUnitRow
{
    // Compared with the function type of a hub position entry.
    int funcType;
    const char* name;
};
const HubUnitRow kHubUnitRows[] = {
    {5, "PSU"}, {6, "BFU"}, {142, "SCU"}, {144, "PDU"}, {145, "SHU"},
};

} // namespace

// Gathers the section in one string and writes it at the end, so a failed read on the way leaves
// nothing of it in the report. The node's own data come first, then the external nodes, then the
// support system hub positions.
void CDBH_IDB_Obj::SaveNodeParameters(const DBH_ReportContext& report, std::ostream& out)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SaveNodeParameters()");
    Kolm_NodeControl node;
    GetKolm_NodeControl_26_0(node);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    // From revision 28.0 a second getter works on the node that the first one has filled. The
    // first call's status is tested before that.
    if (report.rev >= oms_kolm_struct_rev_28_0)
    {
        GetKolm_NodeControl_28_0(node);
        if (VELK_FAILED())
            DBH_FAILURE_RETURN();
    }
    CString text = "\r\nGSM node information:\r\n";
    // The node's own control and hub position are looked up as table indices, whereas the external
    // nodes and support units carry table IDs. The two lookups are not interchangeable.
    text.AppendFormat(
        "  Support system control: %s\r\n",
        g_supportSystemControllerTypeConvTableObj.IndexToText(int(node.m_supportSystemControl)).GetString());
    text.AppendFormat("  Logical name: %s\r\n", node.m_logicalName.GetString());
    text.AppendFormat("  Hub position: %s\r\n",
                      g_hubPositionConvTableObj.IndexToText(int(node.m_hubPosition)).GetString());
    // With a support system control of 0 the section ends after the node's own three lines;
    // neither external nodes nor hub positions are written.
    if (node.m_supportSystemControl != 0)
    {
        for (INT_PTR k = 0; k < node.m_externalNodes.GetSize(); ++k)
        {
            const ExternalNodeDataType& external = node.m_externalNodes[k];
            // The list counts from 0 and the report from 1.
            text.AppendFormat("\r\nExternal node %d information:\r\n", int(k + 1));
            text.AppendFormat("  Logical name: %s\r\n", external.logicalName.GetString());
            text.AppendFormat(
                "  Hub position: %s\r\n",
                g_hubPositionConvTableObj.ID_ToText(int(external.hubPosition), CT_PLAIN_LOOKUP).GetString());
        }
        if (report.rev >= oms_kolm_struct_rev_32_0)
        {
            SSHWU_HubPosition hubs;
            const OMS_kolm_result_type result = GetSSHWU_HubPosition(hubs);
            if (VELK_FAILED())
                DBH_FAILURE_RETURN();
            // The stored count is capped by the entries really present: 8 announced with 5 in the
            // array gives 5 lines.
            const INT_PTR count = std::min<INT_PTR>(INT_PTR(hubs.numberOfEntries), hubs.entries.GetSize());
            // A result other than ok without a raised failure means that the hub part is left out
            // and the rest of the section is still written.
            if (result == oms_kolm_result_ok && count > 0)
            {
                text += "\r\nSupport system hub positions:\r\n";
                // Declared outside the loop so that it carries over from line to line. Types 5, 99
                // and 142 give PSU, PSU and SCU; an unlisted type in the first entry gives an
                // empty name.
                const char* name = "";
                for (INT_PTR i = 0; i < count; ++i)
                {
                    const ECUHubPosition& hub = hubs.entries[i];
                    for (const HubUnitRow& row : kHubUnitRows)
                        if (row.funcType == int(hub.funcType))
                            name = row.name;
                    text.AppendFormat(
                        "  %s %i: %s\r\n", name, int(hub.instance),
                        g_hubPositionConvTableObj.ID_ToText(int(hub.hubPosition), CT_PLAIN_LOOKUP)
                            .GetString());
                }
            }
        }
    }
    // The text already ends with a line end, so this one leaves a blank line after the section.
    out << text << std::endl;
    VELK_RETURN();
}

// Writes the port table for sites whose first ftDX unit is of type rutDUG_Zuna. For other types
// the method returns before any output, so the caller's extra text is left out as well.
void CDBH_IDB_Obj::SaveCPRI_Characteristics(const CArray<CString, CString>& extraTexts, std::ostream& out)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SaveCPRI_Characteristics()");
    BYTE ruType = 255;
    GetRU_Type(ftDX, 0, &ruType);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    if (ruType != rutDUG_Zuna)
        VELK_RETURN();
    CPRI_LinkArray links;
    const OMS_kolm_result_type result = DBH_GetCPRILinkConfiguration(links);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    CString text;
    // If the links cannot be had but no failure is raised, the text stays empty. A blank line and
    // the extra text still follow.
    if (result == oms_kolm_result_ok)
    {
        text = "\r\nCPRI Characteristics:\r\n  Port\tLine speed\tMode\r\n";
        // With no links the two heading lines stand alone.
        for (INT_PTR i = 0; i < links.GetSize(); ++i)
            text.AppendFormat(
                "  %s\t%s\t%s\r\n",
                g_portCodeTypeConvTableObj.ID_ToText(int(links[i].port), CT_PLAIN_LOOKUP).GetString(),
                g_lineSpeedTypeConvTableObj.ID_ToText(int(links[i].lineSpeed), CT_PLAIN_LOOKUP).GetString(),
                g_modeTypeConvTableObj.ID_ToText(int(links[i].linkMode), CT_PLAIN_LOOKUP).GetString());
    }
    out << text << std::endl;
    // The first element is the one written here, and the size test keeps an empty array from being
    // indexed.
    if (extraTexts.GetSize() > 0)
        out << extraTexts[0] << std::endl;
    VELK_RETURN();
}
