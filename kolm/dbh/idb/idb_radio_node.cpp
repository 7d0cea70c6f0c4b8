// Node, identity and configuration id: the node control of 26:0 and 28:0 with the node information of
// 31:0, NGS, the station's name, the configuration identity, the configuration id of 28:0 with the DBB
// kind, and the Qorv flag. Texts here are copied as they stand (no blanks cut, none padded).
#include "general/config_params.h"
#include "general/conv_tables.h"
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/dbh_misc.h"
#include "kolm/dbh/dbh_trace.h"
#include "kolm/dbh/idb/idb_radio_internal.h"

#include <cstring>

namespace
{

// Secondary nodes of 26:0: two slots of 256 bytes from offset 261.
constexpr DWORD MAX_NO_SECONDARY_NODE_DATA = 2;
// Slot i begins at 261 + 256 * i: the first at 261, the second at 517, and the pair ends before
// offset 773. The rows of DBH_SecondaryNode are offsets inside one slot and mean nothing for the
// element until Secondary() has moved them.
constexpr DWORD kSecondaryFirst = 261;
constexpr DWORD kSecondaryStep = 256;
// External nodes of 28:0: seven slots of 258 bytes from offset 262.
constexpr DWORD MAX_NO_EXTERNAL_NODE_DATA = 7;
// Slot i begins at 262 + 258 * i, so slot 1 is at 520 and slot 6, the last, runs from 1810 up to
// but not including 2068. An index of 7 or more would point past the slots, which is why the
// readers and writers of 28:0 refuse larger counts before they loop.
constexpr DWORD kExternalFirst = 262;
constexpr DWORD kExternalStep = 258;
// External node information of 31:0: seven slots of 256 bytes from offset 4.
constexpr DWORD kExternalInfoFirst = 4;
// Slot i begins at 4 + 256 * i; the last slot, 6, is at 1540 and ends before 1796. These slots run
// parallel to those of 28:0: index i in both elements lands in the same entry of the record's node
// list.
constexpr DWORD kExternalInfoStep = 256;
// Configuration id of 28:0: three sectors of 37 bytes from offset 4, each a count and four RBBs of 9
// (MAX_NO_OF_ANTENNA_SYSTEMS).
constexpr DWORD MAX_NO_OF_SECTORS = 3;
constexpr DWORD kSectorFirst = 4;
// The step follows from the sector's own layout: 1 byte of count plus 4 * 9 bytes of RBBs makes
// 37. The sectors therefore begin at 4, 41 and 78, and the last one ends before 115. A change to
// the RBB step or to the number of RBBs has to change this value too.
constexpr DWORD kSectorStep = 37;
constexpr DWORD kRbbFirst = 1;
// Inside a sector the RBBs begin at 1, 10, 19 and 28, right behind the count byte.
constexpr DWORD kRbbStep = 9;
// The highest NGS configuration.
constexpr DWORD kMaxNGS = 3;

// The condition as text for the failed requirement, shared by the getters and by
// ExternalNodesFit(). The 7 is written out here, so it must be kept in step with
// MAX_NO_EXTERNAL_NODE_DATA by hand.
const char kExternalNodesText[] = "nodeControl.m_noOfExternalNodes <= 7";

// The DBB kinds by their stored byte; any other value is "Unknown".
// clang-format off
const char* const kDBB_Texts[] = {
    "Undefined",
    "DBB_10_01",
    "DBB_10_02",
    "DBB_10_44",
    "DBB_10_45",
    "DBB_10_99",
    "DBB_20_01",
    "DBB_20_06",
    "DBB_20_99",
    "DBB_10_21",
    "DBB_10_22",
    "DBB_10_23",
    "DBB_10_24",
    "DBB_10_50",
    "DBB_10_51",
    "DBB_10_52",
    "DBB_11_01",
    "DBB_11_02",
    "DBB_11_03",
    "DBB_11_04",
    "DBB_11_21",
    "DBB_11_22",
    "DBB_11_23",
    "DBB_11_24",
    "DBB_11_25",
    "DBB_11_26",
    "DBB_12_01",
    "DBB_12_02",
    "DBB_12_03",
    "DBB_12_04",
    "DBB_12_05",
    "DBB_12_21",
    "DBB_12_22",
    "DBB_12_23",
    "DBB_12_24",
    "DBB_12_25",
    "DBB_12_26",
};
// clang-format on
const char kDBB_Unknown[] = "Unknown";

// A count of entries that the image holds for a list of limit slots: a larger one is the image's
// fault and reads as the slots there are.
DWORD Bounded(DWORD count, DWORD limit)
{
    // A count equal to the limit is still good: with a limit of 2, a count of 2 stays 2 and a
    // count of 5 goes on to the trace and becomes 2.
    if (count <= limit)
        return count;
    // Only a trace is left here and the caller carries on with the slots there are. The external
    // nodes of 28:0 and 31:0 do not use this; there a count that is too large fails the whole
    // call.
    VELK_TRACE_MSG("Too much/little data in IDB");
    return limit;
}

// Moves a row from its place inside a slot to its place in the element, for slot i. The index is
// not checked here, so the caller must have limited it to the slots first.
DBH_FieldRow Secondary(const DBH_FieldRow& field, DWORD i)
{
    return DBH_EntryField(field, kSecondaryFirst, kSecondaryStep, i);
}
DBH_FieldRow External(const DBH_FieldRow& field, DWORD i)
{
    return DBH_EntryField(field, kExternalFirst, kExternalStep, i);
}
// Needed as a helper of its own since the 31:0 slots start at 4 and are 256 long, while those of
// 28:0 start at 262 and are 258 long; a row moved with the wrong pair would hit the middle of
// another slot.
DBH_FieldRow ExternalInfo(const DBH_FieldRow& field, DWORD i)
{
    return DBH_EntryField(field, kExternalInfoFirst, kExternalInfoStep, i);
}
// Places one RBB text by two moves, first to its place in the sector and then to the sector's
// place in the element. For sector 2, RBB 3 that is 1 + 9 * 3 = 28 in the sector and 4 + 37 * 2 +
// 28 = 106 in the element, whose 9 bytes end before 115.
DBH_FieldRow Rbb(DWORD sector, DWORD j)
{
    const DBH_FieldRow inSector = DBH_EntryField(DBH_Rbb::Kolm_RBB, kRbbFirst, kRbbStep, j);
    return DBH_EntryField(inSector, kSectorFirst, kSectorStep, sector);
}
// The count stands in front of the sector's RBBs, so only the sector has to be applied: the counts
// are found from 4, 41 and 78 on.
DBH_FieldRow SectorCount(DWORD sector)
{
    return DBH_EntryField(DBH_Sector_28_0::No_of_Entries, kSectorFirst, kSectorStep, sector);
}

} // namespace

// Reads the 26:0 element into the general record, where the secondary nodes become entries of
// m_externalNodes. Fields are filled as they are read, so after a result other than ok the record
// may hold a part of them and should not be used.
OMS_kolm_result_type CDBH_IDB_Obj::GetKolm_NodeControl_26_0(Kolm_NodeControl& nodeControl)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetKolm_NodeControl_26_0()");
    if (!RevisionGate(oms_kolm_struct_rev_26_0, "GetStructRev() >= oms_kolm_struct_rev_26_0") ||
        !StateGate(dbh_gate_idle_or_reading))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const CDBH_IDB_Element* e = GetCDB()->m_data.kolm_NodeControl_26_0;
    // The count is read into a local and limited before it reaches the record, so the record does
    // not show a number larger than the slots that were read.
    DWORD n = 0;
    if (!GetValue(e, DBH_NodeControl_26_0::Support_System_Control, &nodeControl.m_supportSystemControl) ||
        !GetValue(e, DBH_NodeControl_26_0::Hub_Position, &nodeControl.m_hubPosition) ||
        !DBH_GetPlainText(e, DBH_NodeControl_26_0::Logical_Name, nodeControl.m_logicalName) ||
        !GetValue(e, DBH_NodeControl_26_0::Number_of_Entries, &n))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // With a stored count of 5 the record gets 2 nodes and the call still ends ok.
    n = Bounded(n, MAX_NO_SECONDARY_NODE_DATA);
    nodeControl.m_noOfExternalNodes = n;
    for (DWORD i = 0; i < n; ++i)
    {
        ExternalNodeDataType node;
        // A secondary node has just a hub position and a name in 26:0. The other members of the
        // entry stay as ExternalNodeDataType sets them up.
        if (!GetValue(e, Secondary(DBH_SecondaryNode::Hub_Position, i), &node.hubPosition) ||
            !DBH_GetPlainText(e, Secondary(DBH_SecondaryNode::Logical_Name, i), node.logicalName))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        nodeControl.m_externalNodes.Add(node);
    }
    VELK_RETURN(oms_kolm_result_ok);
}

// The same element read into the record made for 26:0, which keeps the nodes in two parallel
// arrays instead of a list. Index i of both arrays belongs to the same slot.
OMS_kolm_result_type CDBH_IDB_Obj::GetKolm_NodeControl_26_0(Kolm_NodeControl_26_0& nodeControl)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetKolm_NodeControl_26_0()");
    if (!RevisionGate(oms_kolm_struct_rev_26_0, "GetStructRev() >= oms_kolm_struct_rev_26_0") ||
        !StateGate(dbh_gate_idle_or_reading))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const CDBH_IDB_Element* e = GetCDB()->m_data.kolm_NodeControl_26_0;
    DWORD n = 0;
    if (!GetValue(e, DBH_NodeControl_26_0::Support_System_Control, &nodeControl.supportSystemControl) ||
        !GetValue(e, DBH_NodeControl_26_0::Hub_Position, &nodeControl.hubPosition) ||
        !DBH_GetPlainText(e, DBH_NodeControl_26_0::Logical_Name, nodeControl.logicalName) ||
        !GetValue(e, DBH_NodeControl_26_0::Number_of_Entries, &n))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // This limit also keeps the array indexes below at 0 and 1, whatever count the image holds.
    n = Bounded(n, MAX_NO_SECONDARY_NODE_DATA);
    nodeControl.noOfSecondaryNodes = n;
    for (DWORD i = 0; i < n; ++i)
    {
        if (!GetValue(e, Secondary(DBH_SecondaryNode::Hub_Position, i),
                      &nodeControl.secondaryNodeHubPosition[i]) ||
            !DBH_GetPlainText(e, Secondary(DBH_SecondaryNode::Logical_Name, i),
                              nodeControl.secondaryNodeName[i]))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    VELK_RETURN(oms_kolm_result_ok);
}

// Reads the HDLC address and the external nodes of 28:0; the other members of the record are left
// as they came in. Call it before GetKolm_NodeInformation(), which adds the names of 31:0 to the
// nodes listed here.
OMS_kolm_result_type CDBH_IDB_Obj::GetKolm_NodeControl_28_0(Kolm_NodeControl& nodeControl)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetKolm_NodeControl_28_0()");
    if (!StateGate(dbh_gate_idle) ||
        !RevisionGate(oms_kolm_struct_rev_28_0, "GetStructRev() >= oms_kolm_struct_rev_28_0"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const CDBH_IDB_Element* e = GetCDB()->m_data.kolm_NodeControl_28_0;
    // The count goes straight into the record and is judged afterwards, so on a refusal the record
    // already holds it. The record's contents count only after ok.
    if (!GetValue(e, DBH_NodeControl_28_0::HDLC_Address, &nodeControl.m_hdlcAddress) ||
        !GetValue(e, DBH_NodeControl_28_0::Number_of_Entries, &nodeControl.m_noOfExternalNodes))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const DWORD n = nodeControl.m_noOfExternalNodes;
    // Seven passes and eight is refused. Nothing is cut down to the slots here, so a caller gets
    // either the full number of nodes or a failure.
    if (!VELK_REQUIRE_TEXT(n <= MAX_NO_EXTERNAL_NODE_DATA, kExternalNodesText))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // The old nodes go before the new ones are added, so that the node read from slot i ends up at
    // index i. GetKolm_NodeInformation() relies on that match, as it finds its entries by index
    // alone.
    if (n > 0)
        nodeControl.m_externalNodes.RemoveAll();
    for (DWORD i = 0; i < n; ++i)
    {
        ExternalNodeDataType node;
        if (!GetValue(e, External(DBH_ExternalNode::External_Support_System_Control, i),
                      &node.externalSupportSystemControl) ||
            !GetValue(e, External(DBH_ExternalNode::Hub_Position, i), &node.hubPosition) ||
            !GetValue(e, External(DBH_ExternalNode::HDLC_Address, i), &node.hdlcAddress) ||
            !DBH_GetPlainText(e, External(DBH_ExternalNode::Logical_Name, i), node.logicalName))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        nodeControl.m_externalNodes.Add(node);
    }
    VELK_RETURN(oms_kolm_result_ok);
}

// Adds the full distinguished names and radio access technologies of 31:0 to a record that may
// already hold nodes. The nodes are matched by position and not by name or address, so the list
// must be in slot order when it comes in. The count in the record is replaced by the one stored in
// this element.
OMS_kolm_result_type CDBH_IDB_Obj::GetKolm_NodeInformation(Kolm_NodeControl& nodeControl)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetKolm_NodeInformation()");
    if (!StateGate(dbh_gate_idle) ||
        !RevisionGate(oms_kolm_struct_rev_31_0, "GetStructRev() >= oms_kolm_struct_rev_31_0"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const CDBH_IDB_Element* info = GetCDB()->m_data.kolm_Node_Information_30_0;
    const CDBH_IDB_Element* ext = GetCDB()->m_data.kolm_ExternalNode_Information_30_0;
    if (!DBH_GetPlainText(info, DBH_NodeInformation::Full_Distinguished_Name,
                          nodeControl.m_fullDistinguishedName) ||
        !GetValue(ext, DBH_ExternalNodeInformation::Number_of_Entries, &nodeControl.m_noOfExternalNodes))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const DWORD n = nodeControl.m_noOfExternalNodes;
    if (!VELK_REQUIRE_TEXT(n <= MAX_NO_EXTERNAL_NODE_DATA, kExternalNodesText))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    for (DWORD i = 0; i < n; ++i)
    {
        // Both fields are read into locals first, so an entry of the list is changed or added only
        // when its name and its technology were both read.
        CString name;
        DWORD rat = 0;
        if (!DBH_GetPlainText(ext, ExternalInfo(DBH_ExternalNodeInfo::External_Full_Distinguished_Name, i),
                              name) ||
            !GetValue(ext, ExternalInfo(DBH_ExternalNodeInfo::Radio_Access_Technology, i), &rat))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        // Existing entries keep their hub position, HDLC address and logical name and get the two
        // new values only. With 2 nodes in the list and a count of 3, entries 0 and 1 are
        // completed and a third is appended. As i rises by one, an appended entry lands at index
        // i, and after ok the list has at least as many entries as the count says.
        if (INT_PTR(i) < nodeControl.m_externalNodes.GetSize())
        {
            ExternalNodeDataType& node = nodeControl.m_externalNodes[INT_PTR(i)];
            node.externalFullDistinguishedName = name;
            node.radioAccessTechnology = rat;
        }
        else
        {
            // A node without an entry from 28:0: apart from the two values set here it holds what
            // ExternalNodeDataType starts with.
            ExternalNodeDataType node;
            node.externalFullDistinguishedName = name;
            node.radioAccessTechnology = rat;
            nodeControl.m_externalNodes.Add(node);
        }
    }
    VELK_RETURN(oms_kolm_result_ok);
}

// Writes the general record to the 26:0 element. A count of 2 is stored with both nodes, while a
// count of 3 is stored as 0 with no node at all and the call can still end ok.
OMS_kolm_result_type CDBH_IDB_Obj::SetKolm_NodeControl_26_0(Kolm_NodeControl& nodeControl)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetKolm_NodeControl_26_0()");
    if (!StateGate(dbh_gate_idle) ||
        !RevisionGate(oms_kolm_struct_rev_26_0, "GetStructRev() >= oms_kolm_struct_rev_26_0"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // More nodes than the element has slots are stored as none.
    const DWORD n =
        nodeControl.m_noOfExternalNodes > MAX_NO_SECONDARY_NODE_DATA ? 0 : nodeControl.m_noOfExternalNodes;
    // Guards the indexing of the list in the loop below: a count of 2 with one entry in the list
    // is refused before anything is written. A count that has just been turned into 0 passes with
    // a list of whatever size.
    if (!VELK_REQUIRE_TEXT(INT_PTR(n) <= nodeControl.m_externalNodes.GetSize(),
                           "nodeControl.m_noOfExternalNodes <= nodeControl.m_externalNodes.GetSize()"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    CDBH_IDB_Element* e = GetCDB()->m_data.kolm_NodeControl_26_0;
    // The count goes in ahead of the nodes. Slots from n on are not cleared; the getters read as
    // many slots as the count says, so old bytes behind it do not show up as nodes.
    if (!SetValue(e, DBH_NodeControl_26_0::Support_System_Control, nodeControl.m_supportSystemControl) ||
        !SetValue(e, DBH_NodeControl_26_0::Hub_Position, nodeControl.m_hubPosition) ||
        !DBH_SetPlainText(e, DBH_NodeControl_26_0::Logical_Name, nodeControl.m_logicalName) ||
        !SetValue(e, DBH_NodeControl_26_0::Number_of_Entries, n))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    for (DWORD i = 0; i < n; ++i)
    {
        const ExternalNodeDataType& node = nodeControl.m_externalNodes[INT_PTR(i)];
        if (!SetValue(e, Secondary(DBH_SecondaryNode::Hub_Position, i), node.hubPosition) ||
            !DBH_SetPlainText(e, Secondary(DBH_SecondaryNode::Logical_Name, i), node.logicalName))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    // Reached only when each write above went through; a failed write returns before the element
    // is marked.
    MarkChanged();
    VELK_RETURN(oms_kolm_result_ok);
}

// The form for the 26:0 record. It needs no test against a list size, since the nodes come from
// arrays and n is 2 at most, which limits the indexes to 0 and 1.
OMS_kolm_result_type CDBH_IDB_Obj::SetKolm_NodeControl_26_0(Kolm_NodeControl_26_0& nodeControl)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetKolm_NodeControl_26_0()");
    if (!StateGate(dbh_gate_idle) ||
        !RevisionGate(oms_kolm_struct_rev_26_0, "GetStructRev() >= oms_kolm_struct_rev_26_0"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // As the first form: more nodes than the element has slots are stored as none.
    const DWORD n =
        nodeControl.noOfSecondaryNodes > MAX_NO_SECONDARY_NODE_DATA ? 0 : nodeControl.noOfSecondaryNodes;
    CDBH_IDB_Element* e = GetCDB()->m_data.kolm_NodeControl_26_0;
    if (!SetValue(e, DBH_NodeControl_26_0::Support_System_Control, nodeControl.supportSystemControl) ||
        !SetValue(e, DBH_NodeControl_26_0::Hub_Position, nodeControl.hubPosition) ||
        !DBH_SetPlainText(e, DBH_NodeControl_26_0::Logical_Name, nodeControl.logicalName) ||
        !SetValue(e, DBH_NodeControl_26_0::Number_of_Entries, n))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    for (DWORD i = 0; i < n; ++i)
    {
        if (!SetValue(e, Secondary(DBH_SecondaryNode::Hub_Position, i),
                      nodeControl.secondaryNodeHubPosition[i]) ||
            !DBH_SetPlainText(e, Secondary(DBH_SecondaryNode::Logical_Name, i),
                              nodeControl.secondaryNodeName[i]))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    MarkChanged();
    VELK_RETURN(oms_kolm_result_ok);
}

namespace
{

// Refused before a byte is written: the external-node elements have seven slots, the record its array.
bool ExternalNodesFit(const Kolm_NodeControl& nodeControl)
{
    // The element is tested first and the list second, and a failure of the first keeps the second
    // from being tested and reported. Count 7 with 7 entries fits, 8 does not, and 3 with 2
    // entries does not either, since the write loops would then index an entry that is not there.
    // Count 0 with an empty list fits.
    const DWORD n = nodeControl.m_noOfExternalNodes;
    return VELK_REQUIRE_TEXT(n <= MAX_NO_EXTERNAL_NODE_DATA, kExternalNodesText) &&
           VELK_REQUIRE_TEXT(INT_PTR(n) <= nodeControl.m_externalNodes.GetSize(),
                             "nodeControl.m_noOfExternalNodes <= nodeControl.m_externalNodes.GetSize()");
}

} // namespace

// Writes the station's own node data and its external nodes to the 28:0 element. In contrast to
// the 26:0 setters, too many nodes are refused and not stored as none.
OMS_kolm_result_type CDBH_IDB_Obj::SetKolm_NodeControl_28_0(Kolm_NodeControl& nodeControl)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetKolm_NodeControl_28_0()");
    if (!StateGate(dbh_gate_idle) ||
        !RevisionGate(oms_kolm_struct_rev_28_0, "GetStructRev() >= oms_kolm_struct_rev_28_0"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const DWORD n = nodeControl.m_noOfExternalNodes;
    // Has to come before the first SetValue(): the count is written before the nodes, and a
    // refusal after that would leave a count in the element that its slots do not bear out.
    if (!ExternalNodesFit(nodeControl))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    CDBH_IDB_Element* e = GetCDB()->m_data.kolm_NodeControl_28_0;
    if (!SetValue(e, DBH_NodeControl_28_0::Support_System_Control, nodeControl.m_supportSystemControl) ||
        !SetValue(e, DBH_NodeControl_28_0::Hub_Position, nodeControl.m_hubPosition) ||
        !SetValue(e, DBH_NodeControl_28_0::HDLC_Address, nodeControl.m_hdlcAddress) ||
        !DBH_SetPlainText(e, DBH_NodeControl_28_0::Logical_Name, nodeControl.m_logicalName) ||
        !SetValue(e, DBH_NodeControl_28_0::Number_of_Entries, n))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    for (DWORD i = 0; i < n; ++i)
    {
        const ExternalNodeDataType& node = nodeControl.m_externalNodes[INT_PTR(i)];
        if (!SetValue(e, External(DBH_ExternalNode::External_Support_System_Control, i),
                      node.externalSupportSystemControl) ||
            !SetValue(e, External(DBH_ExternalNode::Hub_Position, i), node.hubPosition) ||
            !SetValue(e, External(DBH_ExternalNode::HDLC_Address, i), node.hdlcAddress) ||
            !DBH_SetPlainText(e, External(DBH_ExternalNode::Logical_Name, i), node.logicalName))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    MarkChanged();
    VELK_RETURN(oms_kolm_result_ok);
}

// The counterpart of GetKolm_NodeInformation(): the station's own name goes to one element, the
// count and the nodes' names and technologies to another. The remaining node data, such as hub
// position and HDLC address, is stored by SetKolm_NodeControl_28_0(), so a complete record takes
// both calls.
OMS_kolm_result_type CDBH_IDB_Obj::SetKolm_NodeInformation(Kolm_NodeControl& nodeControl)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetKolm_NodeInformation()");
    if (!StateGate(dbh_gate_idle) ||
        !RevisionGate(oms_kolm_struct_rev_31_0, "GetStructRev() >= oms_kolm_struct_rev_31_0"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const DWORD n = nodeControl.m_noOfExternalNodes;
    if (!ExternalNodesFit(nodeControl))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    CDBH_IDB_Element* info = GetCDB()->m_data.kolm_Node_Information_30_0;
    CDBH_IDB_Element* ext = GetCDB()->m_data.kolm_ExternalNode_Information_30_0;
    // Two elements are written in turn without a way back: if the count fails, the name in the
    // first element has already been handed over.
    if (!DBH_SetPlainText(info, DBH_NodeInformation::Full_Distinguished_Name,
                          nodeControl.m_fullDistinguishedName) ||
        !SetValue(ext, DBH_ExternalNodeInformation::Number_of_Entries, n))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    for (DWORD i = 0; i < n; ++i)
    {
        const ExternalNodeDataType& node = nodeControl.m_externalNodes[INT_PTR(i)];
        if (!DBH_SetPlainText(ext, ExternalInfo(DBH_ExternalNodeInfo::External_Full_Distinguished_Name, i),
                              node.externalFullDistinguishedName) ||
            !SetValue(ext, ExternalInfo(DBH_ExternalNodeInfo::Radio_Access_Technology, i),
                      node.radioAccessTechnology))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    MarkChanged();
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::GetKolm_NGS_Configuration(NGS_ConfigurationType* config)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetKolm_NGS_Configuration()");
    // Read into a local, so that the caller's variable is assigned only after the pointer, the
    // revision and the read have all passed.
    DWORD value = 0;
    if (!VELK_REQUIRE(config != NULL) ||
        !RevisionGate(oms_kolm_struct_rev_54_0, "oms_kolm_struct_rev_54_0 <= GetStructRev()") ||
        !GetValue(GetCDB()->m_data.kolm_NGS_Configuration, DBH_NGS_Configuration::Kolm_NGS_configuration,
                  &value))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    *config = NGS_ConfigurationType(value);
    VELK_RETURN(oms_kolm_result_ok);
}

// Accepts the configurations 0 to 3. The comparison is made on the DWORD, so a negative value
// would turn into a very large one and be refused as well.
OMS_kolm_result_type CDBH_IDB_Obj::SetKolm_NGS_Configuration(NGS_ConfigurationType config)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetKolm_NGS_Configuration()");
    if (!RevisionGate(oms_kolm_struct_rev_54_0, "oms_kolm_struct_rev_54_0 <= GetStructRev()"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // A value past the last configuration: the empty catch-all report.
    if (DWORD(config) > kMaxNGS)
        VELK_ERROR_RETURN(oms_kolm_result_not_ok);
    if (!SetValue(GetCDB()->m_data.kolm_NGS_Configuration, DBH_NGS_Configuration::Kolm_NGS_configuration,
                  DWORD(config)))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    MarkChanged();
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::GetKolm_Identity(Kolm_Identity* identity)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetKolm_Identity()");
    // The pointer is tested first and the || chain stops there, so a NULL fails before the
    // revision is looked at.
    if (!VELK_REQUIRE(identity != NULL) ||
        !RevisionGate(oms_kolm_struct_rev_16_0, "GetStructRev() >= oms_kolm_struct_rev_16_0"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const CDBH_IDB_Element* e = GetCDB()->m_data.kolm_Identity;
    if (!DBH_GetPlainText(e, DBH_Identity::Kolm_Name, identity->name) ||
        !DBH_GetPlainText(e, DBH_Identity::Kolm_Identity_Description, identity->description))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::SetKolm_Identity(Kolm_Identity& identity)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetKolm_Identity()");
    if (!StateGate(dbh_gate_idle) ||
        !RevisionGate(oms_kolm_struct_rev_16_0, "GetStructRev() >= oms_kolm_struct_rev_16_0"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    CDBH_IDB_Element* e = GetCDB()->m_data.kolm_Identity;
    // The two texts are written one after the other, and a failure of the description leaves the
    // name as already written. MarkChanged() follows only when both went in.
    if (!DBH_SetPlainText(e, DBH_Identity::Kolm_Name, identity.name) ||
        !DBH_SetPlainText(e, DBH_Identity::Kolm_Identity_Description, identity.description))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    MarkChanged();
    VELK_RETURN(oms_kolm_result_ok);
}

// Gathers the texts of the old configuration id into one block of characters at fixed places.
// There is no result code; a caller learns of a failure from the error state, and texts copied
// before it stay in the block.
void CDBH_IDB_Obj::GetConfigIdElement(OMS_kolm_IDB_config_type* kolm_Config_Id)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetConfigIdElement()");
    if (!VELK_REQUIRE_TEXT(kolm_Config_Id != NULL, "kolm_Config_Id != NULL") ||
        !StateGate(dbh_gate_idle_or_reading))
        DBH_FAILURE_RETURN();
    // The three basic configurations are read as one text of 36.
    DBH_FieldRow basic = DBH_ConfigId::Kolm_Basic_Conf_Sect_A_or_Omni;
    // Only this local copy of the row is widened. The read starts at the first basic configuration
    // and runs on over the two behind it, which works as long as the three stand next to each
    // other in the element.
    basic.width = 36;
    struct Placed
    {
        const DBH_FieldRow* field;
        size_t at;
    };
    // The gaps between the places are the room for each text with its terminator: 17, 8, 9 and 25
    // bytes, so at most 16, 7, 8 and 24 characters. The last text of up to 36 characters needs 37
    // bytes from 59 on, so the block must hold at least 96.
    const Placed placed[] = {
        {&DBH_ConfigId::Kolm_Config_Name, 0},
        {&DBH_ConfigId::Kolm_Init_Cont_Rev, 17},
        {&DBH_ConfigId::Kolm_SCC, 25},
        {&DBH_ConfigId::Kolm_Cabinet_Conf, 34},
        {&basic, 59},
    };
    const CDBH_IDB_Element* e = GetCDB()->m_data.kolm_Config_Id;
    for (const Placed& p : placed)
    {
        CString text;
        if (!DBH_GetPlainText(e, *p.field, text))
            DBH_FAILURE_RETURN();
        // The extra byte copies the terminator, so each part of the block can be read as a string
        // of its own.
        memcpy(kolm_Config_Id->block + p.at, text.GetString(), size_t(text.GetLength()) + 1);
    }
    VELK_RETURN();
}

// Fetches the SCC from the configuration id that fits the revision. The caller's buffer must have
// room for the whole text and its terminator, as no size is passed in.
void CDBH_IDB_Obj::GetSCC(char* scc)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetSCC()");
    if (!VELK_REQUIRE(scc != NULL) || !StateGate(dbh_gate_idle_or_reading))
        DBH_FAILURE_RETURN();
    const OMS_kolm_struct_rev_type rev = GetStructRev();
    // GetStructRev() tells a failure through the error state, so that has to be asked before the
    // revision is used to choose an element.
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    CString text;
    // The SCC moved to another element with 3:0: revisions below it use the old row, 3:0 itself
    // and later ones the new row.
    const bool ok =
        rev < oms_kolm_struct_rev_3_0
            ? DBH_GetPlainText(GetCDB()->m_data.kolm_Config_Id, DBH_ConfigId::Kolm_SCC, text)
            : DBH_GetPlainText(GetCDB()->m_data.kolm_Config_Id_3_0, DBH_ConfigId_3_0::Kolm_SCC, text);
    if (!ok)
        DBH_FAILURE_RETURN();
    memcpy(scc, text.GetString(), size_t(text.GetLength()) + 1);
    VELK_RETURN();
}

// Reads the DBB kind and, for each sector, its list of RBB texts. Both levels of counts are
// limited to their slots and not refused, so an image with counts that are too large still gives a
// result. Sectors and RBBs behind the counts are left untouched in the record.
OMS_kolm_result_type CDBH_IDB_Obj::GetKolm_ConfigId_28_0(ConfigId_28_0_type& configId)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetKolm_ConfigId_28_0()");
    if (!RevisionGate(oms_kolm_struct_rev_28_0, "db_revision >= oms_kolm_struct_rev_28_0"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const CDBH_IDB_Element* e = GetCDB()->m_data.kolm_Config_Id_28_0;
    DWORD sectors = 0;
    if (!GetValue(e, DBH_ConfigId_28_0::No_of_Entries, &sectors) ||
        !GetValue(e, DBH_ConfigId_28_0::Kolm_DBB, &configId.dbbKind))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    sectors = Bounded(sectors, MAX_NO_OF_SECTORS);
    configId.noOfSectors = sectors;
    for (DWORD k = 0; k < sectors; ++k)
    {
        ConfigId_28_0_Sector& sector = configId.sector[k];
        DWORD rbbs = 0;
        if (!GetValue(e, SectorCount(k), &rbbs))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        // The limit keeps j inside the sector in both directions: in the record's rbb array and in
        // the element, where a fifth RBB would already be the count byte of the next sector.
        rbbs = Bounded(rbbs, DWORD(MAX_NO_OF_ANTENNA_SYSTEMS));
        sector.noOfRBBs = rbbs;
        for (DWORD j = 0; j < rbbs; ++j)
        {
            if (!DBH_GetPlainText(e, Rbb(k, j), sector.rbb[j]))
                DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        }
    }
    VELK_RETURN(oms_kolm_result_ok);
}

OMS_kolm_result_type CDBH_IDB_Obj::SetConfig_id_28_0(ConfigId_28_0_type& configId)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetConfig_id_28_0()");
    if (!RevisionGate(oms_kolm_struct_rev_28_0, "GetStructRev() >= oms_kolm_struct_rev_28_0"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // Counts past the slots of the element and the record are refused before a byte is written.
    bool fits = VELK_REQUIRE_TEXT(configId.noOfSectors <= MAX_NO_OF_SECTORS,
                                  "configId.noOfSectors <= MAX_NO_OF_SECTORS");
    // The test of fits in the loop condition matters: when the number of sectors was refused the
    // loop does not start, so sector[k] is not indexed past the slots. It also stops the loop at
    // the first sector with too many RBBs, which gives one report and not several.
    for (DWORD k = 0; fits && k < configId.noOfSectors; ++k)
        fits = VELK_REQUIRE_TEXT(configId.sector[k].noOfRBBs <= DWORD(MAX_NO_OF_ANTENNA_SYSTEMS),
                                 "configId.sector[k].noOfRBBs <= MAX_NO_OF_ANTENNA_SYSTEMS");
    if (!fits)
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    CDBH_IDB_Element* e = GetCDB()->m_data.kolm_Config_Id_28_0;
    if (!SetValue(e, DBH_ConfigId_28_0::No_of_Entries, configId.noOfSectors))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // From here on the counts are known to fit, so the loops can use them as they are: at most 3
    // sectors with 4 RBBs each.
    for (DWORD k = 0; k < configId.noOfSectors; ++k)
    {
        const ConfigId_28_0_Sector& sector = configId.sector[k];
        if (!SetValue(e, SectorCount(k), sector.noOfRBBs))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        for (DWORD j = 0; j < sector.noOfRBBs; ++j)
        {
            if (!DBH_SetPlainText(e, Rbb(k, j), sector.rbb[j]))
                DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        }
    }
    if (!SetValue(e, DBH_ConfigId_28_0::Kolm_DBB, configId.dbbKind))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    VELK_RETURN(oms_kolm_result_ok);
}

// Turns the stored DBB kind into its text by using the byte as an index: 0 gives "Undefined", 6
// gives "DBB_20_01" and 36, the last, "DBB_12_26". The order of kDBB_Texts is therefore part of
// the stored format, and new kinds may only be added at its end.
void CDBH_IDB_Obj::GetDBB(CString& dbb)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetDBB()");
    if (!StateGate(dbh_gate_idle_or_reading))
        DBH_FAILURE_RETURN();
    const OMS_kolm_struct_rev_type rev = GetStructRev();
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    // An IDB older than 28:0 has no DBB kind to tell.
    DWORD kind = DWORD(std::size(kDBB_Texts));
    // When the revision is too old or unknown the && chain stops before the read and kind keeps
    // its starting value, which is one past the table. The unknown revision is excluded by name
    // and not left to the order of the enum.
    if (rev >= oms_kolm_struct_rev_28_0 && rev != oms_kolm_struct_rev_unknown &&
        !GetValue(GetCDB()->m_data.kolm_Config_Id_28_0, DBH_ConfigId_28_0::Kolm_DBB, &kind))
        DBH_FAILURE_RETURN();
    // Serves two cases with one test: a stored kind of 37 or more, and the starting value of an
    // IDB without a kind.
    dbb = kind < std::size(kDBB_Texts) ? kDBB_Texts[kind] : kDBB_Unknown;
    VELK_RETURN();
}

// Reads the flag of 23:0 and later. On a failure qorv keeps the value it came with, and the caller
// has to look at the error state, as there is no result code.
void CDBH_IDB_Obj::GetQorv_Equipment(Qorv_EquipmentType& qorv)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetQorv_Equipment()");
    DWORD value = 0;
    if (!StateGate(dbh_gate_idle_or_reading) ||
        !RevisionGate(oms_kolm_struct_rev_23_0, "GetStructRev() >= oms_kolm_struct_rev_23_0") ||
        !GetValue(GetCDB()->m_data.kolm_Qorv, DBH_Qorv::Flag, &value))
        DBH_FAILURE_RETURN();
    qorv = Qorv_EquipmentType(value);
    VELK_RETURN();
}

OMS_kolm_result_type CDBH_IDB_Obj::SetQorv_Equipment(Qorv_EquipmentType qorv)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetQorv_Equipment()");
    // The mask keeps the low byte of the value, so 0x101 would be stored as 0x01. The write is the
    // last link of the || chain and is not tried when the state or the revision is refused.
    if (!StateGate(dbh_gate_idle) ||
        !RevisionGate(oms_kolm_struct_rev_23_0, "GetStructRev() >= oms_kolm_struct_rev_23_0") ||
        !SetValue(GetCDB()->m_data.kolm_Qorv, DBH_Qorv::Flag, DWORD(qorv) & 0xFF))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    VELK_RETURN(oms_kolm_result_ok);
}
