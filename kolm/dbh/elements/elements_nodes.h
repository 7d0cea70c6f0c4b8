// Node elements of the station-level block: node control (26:0, 28:0), node information, external
// node information, candidate RI ports and the NGS configuration.
#pragma once

#include "kolm/dbh/elements/elements_common.h"

DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_NodeControl_26_0_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_NodeControl_28_0_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDHB_Kolm_Node_Information_30_0_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDHB_Kolm_ExternalNode_Information_30_0_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_Cadidate_RI_Port_List_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_NGS_Configuration_Obj);

// The fields of the records, by table: the rows the tables of elements_nodes.cpp list.
namespace DBH_SecondaryNode
{
inline constexpr DBH_FieldRow Hub_Position = DBH_Value(0, 1, "Hub Position");
inline constexpr DBH_FieldRow Logical_Name = DBH_Ascii(1, 255, "Logical Name");
} // namespace DBH_SecondaryNode

namespace DBH_NodeControl_26_0
{
inline constexpr DBH_FieldRow Support_System_Control = DBH_Value(3, 1, "Support System Control");
inline constexpr DBH_FieldRow Hub_Position = DBH_Value(4, 1, "Hub Position");
inline constexpr DBH_FieldRow Logical_Name = DBH_Ascii(5, 255, "Logical Name");
inline constexpr DBH_FieldRow Number_of_Entries = DBH_Value(260, 1, "Number of Entries");
} // namespace DBH_NodeControl_26_0

namespace DBH_ExternalNode
{
inline constexpr DBH_FieldRow External_Support_System_Control =
    DBH_Value(0, 1, "External Support System Control");
inline constexpr DBH_FieldRow Hub_Position = DBH_Value(1, 1, "Hub Position");
inline constexpr DBH_FieldRow HDLC_Address = DBH_Value(2, 1, "HDLC Address");
inline constexpr DBH_FieldRow Logical_Name = DBH_Ascii(3, 255, "Logical Name");
} // namespace DBH_ExternalNode

namespace DBH_NodeControl_28_0
{
inline constexpr DBH_FieldRow Support_System_Control = DBH_Value(3, 1, "Support System Control");
inline constexpr DBH_FieldRow Hub_Position = DBH_Value(4, 1, "Hub Position");
inline constexpr DBH_FieldRow HDLC_Address = DBH_Value(5, 1, "HDLC Address");
inline constexpr DBH_FieldRow Logical_Name = DBH_Ascii(6, 255, "Logical Name");
inline constexpr DBH_FieldRow Number_of_Entries = DBH_Value(261, 1, "Number of Entries");
} // namespace DBH_NodeControl_28_0

namespace DBH_NodeInformation
{
inline constexpr DBH_FieldRow Full_Distinguished_Name = DBH_Ascii(3, 255, "Full Distinguished Name");
} // namespace DBH_NodeInformation

namespace DBH_ExternalNodeInfo
{
inline constexpr DBH_FieldRow External_Full_Distinguished_Name =
    DBH_Ascii(0, 255, "External Full Distinguished Name");
inline constexpr DBH_FieldRow Radio_Access_Technology = DBH_Value(255, 1, "Radio Access Technology");
} // namespace DBH_ExternalNodeInfo

namespace DBH_ExternalNodeInformation
{
inline constexpr DBH_FieldRow Number_of_Entries = DBH_Value(3, 1, "Number of Entries");
} // namespace DBH_ExternalNodeInformation

namespace DBH_CandidatePort
{
inline constexpr DBH_FieldRow Function_type = DBH_Value(1, 1, "Function type");
inline constexpr DBH_FieldRow Instance_data = DBH_Value(2, 1, "Instance data");
inline constexpr DBH_FieldRow Cadidate_port = DBH_Value(0, 1, "Cadidate port");
} // namespace DBH_CandidatePort

namespace DBH_CandidateRI_PortList
{
inline constexpr DBH_FieldRow Number_of_Entries = DBH_Value(3, 1, "Number of Entries");
} // namespace DBH_CandidateRI_PortList

namespace DBH_NGS_Configuration
{
inline constexpr DBH_FieldRow Kolm_NGS_configuration = DBH_Value(3, 1, "Kolm NGS configuration");
} // namespace DBH_NGS_Configuration
