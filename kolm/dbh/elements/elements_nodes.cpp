#include "kolm/dbh/elements/elements_nodes.h"

namespace
{

constexpr DBH_FieldRow kSecondaryNodeRows[] = {
    DBH_SecondaryNode::Hub_Position,
    DBH_SecondaryNode::Logical_Name,
};
constexpr DBH_FieldRow kNodeControl_26_0Rows[] = {
    DBH_NodeControl_26_0::Support_System_Control,
    DBH_NodeControl_26_0::Hub_Position,
    DBH_NodeControl_26_0::Logical_Name,
    DBH_List(DBH_NodeControl_26_0::Number_of_Entries, 2, 261, 256, kSecondaryNodeRows,
             "Too many Secondary Nodes defined.", "noOfEntries <= MAX_NO_SECONDARY_NODE_DATA"),
};
constexpr DBH_FieldRow kExternalNodeRows[] = {
    DBH_ExternalNode::External_Support_System_Control,
    DBH_ExternalNode::Hub_Position,
    DBH_ExternalNode::HDLC_Address,
    DBH_ExternalNode::Logical_Name,
};
constexpr DBH_FieldRow kNodeControl_28_0Rows[] = {
    DBH_NodeControl_28_0::Support_System_Control,
    DBH_NodeControl_28_0::Hub_Position,
    DBH_NodeControl_28_0::HDLC_Address,
    DBH_NodeControl_28_0::Logical_Name,
    DBH_List(DBH_NodeControl_28_0::Number_of_Entries, 7, 262, 258, kExternalNodeRows,
             "Too many External Nodes defined.", "noOfEntries <= MAX_NO_EXTERNAL_NODE_DATA"),
};
constexpr DBH_FieldRow kNodeInformationRows[] = {
    DBH_NodeInformation::Full_Distinguished_Name,
};
constexpr DBH_FieldRow kExternalNodeInfoRows[] = {
    DBH_ExternalNodeInfo::External_Full_Distinguished_Name,
    DBH_ExternalNodeInfo::Radio_Access_Technology,
};
constexpr DBH_FieldRow kExternalNodeInformationRows[] = {
    DBH_List(DBH_ExternalNodeInformation::Number_of_Entries, 7, 4, 256, kExternalNodeInfoRows,
             "Too much External Node Information Info.", "no_of_entries <= NO_MAX_EXTERNALNODE"),
};
// The text files an entry's lines out of byte order: function type, instance, then the port at byte 0.
constexpr DBH_FieldRow kCandidatePortRows[] = {
    DBH_CandidatePort::Function_type,
    DBH_CandidatePort::Instance_data,
    DBH_CandidatePort::Cadidate_port,
};
constexpr DBH_FieldRow kCandidateRI_PortListRows[] = {
    DBH_List(DBH_CandidateRI_PortList::Number_of_Entries, 6, 4, 3, kCandidatePortRows,
             "Too many cadidate RI port entries!", "noOfEntries <= MAX_NO_ENTRY_LEN"),
};
constexpr DBH_FieldRow kNGS_ConfigurationRows[] = {
    DBH_NGS_Configuration::Kolm_NGS_configuration,
};

constexpr DBH_ElementDef kNodeControl_26_0{"Kolm Node Control 26:0", 773, DBH_ALWAYS, kNodeControl_26_0Rows};
constexpr DBH_ElementDef kNodeControl_28_0{"Kolm Node Control 28:0", 2068, DBH_ALWAYS, kNodeControl_28_0Rows};
constexpr DBH_ElementDef kNodeInformation{"Kolm Node Information", 258, DBH_ALWAYS, kNodeInformationRows};
constexpr DBH_ElementDef kExternalNodeInformation{"Kolm External Node Information", 1796, DBH_ALWAYS,
                                                  kExternalNodeInformationRows};
constexpr DBH_ElementDef kCandidateRI_PortList{"Kolm cadidate RI ports", 22, DBH_ALWAYS,
                                               kCandidateRI_PortListRows};
constexpr DBH_ElementDef kNGS_Configuration{"Kolm NGS configuration", 4, DBH_ALWAYS, kNGS_ConfigurationRows};

} // namespace

DBH_DEFINE_ELEMENT(CDBH_Kolm_NodeControl_26_0_Obj, kNodeControl_26_0)
DBH_DEFINE_ELEMENT(CDBH_Kolm_NodeControl_28_0_Obj, kNodeControl_28_0)
DBH_DEFINE_ELEMENT(CDHB_Kolm_Node_Information_30_0_Obj, kNodeInformation)
DBH_DEFINE_ELEMENT(CDHB_Kolm_ExternalNode_Information_30_0_Obj, kExternalNodeInformation)
DBH_DEFINE_ELEMENT(CDBH_Kolm_Cadidate_RI_Port_List_Obj, kCandidateRI_PortList)
DBH_DEFINE_ELEMENT(CDBH_Kolm_NGS_Configuration_Obj, kNGS_Configuration)
