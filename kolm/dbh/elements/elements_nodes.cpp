#include "kolm/dbh/elements/elements_nodes.h"

namespace
{

constexpr DBH_FieldRow kSecondaryNodeRows[] = {
    DBH_Value(0, 1, "Hub Position"),
    DBH_Ascii(1, 255, "Logical Name"),
};
constexpr DBH_FieldRow kNodeControl_26_0Rows[] = {
    DBH_Value(3, 1, "Support System Control"),
    DBH_Value(4, 1, "Hub Position"),
    DBH_Ascii(5, 255, "Logical Name"),
    DBH_List(260, "Number of Entries", 2, 261, 256, kSecondaryNodeRows, "Too many Secondary Nodes defined.",
             "noOfEntries <= MAX_NO_SECONDARY_NODE_DATA"),
};
constexpr DBH_FieldRow kExternalNodeRows[] = {
    DBH_Value(0, 1, "External Support System Control"),
    DBH_Value(1, 1, "Hub Position"),
    DBH_Value(2, 1, "HDLC Address"),
    DBH_Ascii(3, 255, "Logical Name"),
};
constexpr DBH_FieldRow kNodeControl_28_0Rows[] = {
    DBH_Value(3, 1, "Support System Control"),
    DBH_Value(4, 1, "Hub Position"),
    DBH_Value(5, 1, "HDLC Address"),
    DBH_Ascii(6, 255, "Logical Name"),
    DBH_List(261, "Number of Entries", 7, 262, 258, kExternalNodeRows, "Too many External Nodes defined.",
             "noOfEntries <= MAX_NO_EXTERNAL_NODE_DATA"),
};
constexpr DBH_FieldRow kNodeInformationRows[] = {
    DBH_Ascii(3, 255, "Full Distinguished Name"),
};
constexpr DBH_FieldRow kExternalNodeInfoRows[] = {
    DBH_Ascii(0, 255, "External Full Distinguished Name"),
    DBH_Value(255, 1, "Radio Access Technology"),
};
constexpr DBH_FieldRow kExternalNodeInformationRows[] = {
    DBH_List(3, "Number of Entries", 7, 4, 256, kExternalNodeInfoRows,
             "Too much External Node Information Info.", "no_of_entries <= NO_MAX_EXTERNALNODE"),
};
// The text files an entry's lines out of byte order: function type, instance, then the port at byte 0.
constexpr DBH_FieldRow kCandidatePortRows[] = {
    DBH_Value(1, 1, "Function type"),
    DBH_Value(2, 1, "Instance data"),
    DBH_Value(0, 1, "Cadidate port"),
};
constexpr DBH_FieldRow kCandidateRI_PortListRows[] = {
    DBH_List(3, "Number of Entries", 6, 4, 3, kCandidatePortRows, "Too many cadidate RI port entries!",
             "noOfEntries <= MAX_NO_ENTRY_LEN"),
};
constexpr DBH_FieldRow kNGS_ConfigurationRows[] = {
    DBH_Value(3, 1, "Kolm NGS configuration"),
};

constexpr DBH_TableSpec kNodeControl_26_0{"Kolm Node Control 26:0", 773, DBH_ALWAYS, kNodeControl_26_0Rows};
constexpr DBH_TableSpec kNodeControl_28_0{"Kolm Node Control 28:0", 2068, DBH_ALWAYS, kNodeControl_28_0Rows};
constexpr DBH_TableSpec kNodeInformation{"Kolm Node Information", 258, DBH_ALWAYS, kNodeInformationRows};
constexpr DBH_TableSpec kExternalNodeInformation{"Kolm External Node Information", 1796, DBH_ALWAYS,
                                                 kExternalNodeInformationRows};
constexpr DBH_TableSpec kCandidateRI_PortList{"Kolm cadidate RI ports", 22, DBH_ALWAYS,
                                              kCandidateRI_PortListRows};
constexpr DBH_TableSpec kNGS_Configuration{"Kolm NGS configuration", 4, DBH_ALWAYS, kNGS_ConfigurationRows};

} // namespace

DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_NodeControl_26_0_Obj, kNodeControl_26_0)
DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_NodeControl_28_0_Obj, kNodeControl_28_0)
DBH_DEFINE_TABLE_ELEMENT(CDHB_Kolm_Node_Information_30_0_Obj, kNodeInformation)
DBH_DEFINE_TABLE_ELEMENT(CDHB_Kolm_ExternalNode_Information_30_0_Obj, kExternalNodeInformation)
DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_Cadidate_RI_Port_List_Obj, kCandidateRI_PortList)
DBH_DEFINE_TABLE_ELEMENT(CDBH_Kolm_NGS_Configuration_Obj, kNGS_Configuration)
