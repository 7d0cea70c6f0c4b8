// Node control: three IDB elements of growing revision behind one record, and the station's copy
// written element by element while the terminal holds the station's IDB. The station needs up to a
// minute after the last node element it is sent, so that write waits out the delay.
#include "kolm/protocol/exports_radio.h"
#include "kolm/dbh/elements/element_numbers.h"

#include "kolm/protocol/element_writes.h"
#include "kolm/protocol/export_shapes.h"
#include "kolm/protocol/exports_radio_internal.h"

#include <algorithm>

namespace kolm::radio
{
namespace
{

constexpr int kNodeTextWidth = 255;
constexpr DWORD kMaxExternalNodes = 7;
constexpr DWORD kMaxSecondaryNodes = 2;
// The radio access technology of the empty external-node element.
constexpr BYTE kNoRadioAccessTechnology = 255;

// A node text as the station and the IDB hold it: its characters, then zero bytes to the width.
void NodeText(ElementData& data, const CString& text)
{
    // Starting from zeros gives the padding: a text of 3 characters is followed by 252 zero bytes.
    // A text of 300 is cut to its first 255, and one that fills the width has no closing zero.
    BYTE field[kNodeTextWidth] = {};
    const int length = std::min(text.GetLength(), kNodeTextWidth);
    std::copy_n(text.GetString(), length, field);
    data.Bytes(field, kNodeTextWidth);
}

// The count names no more nodes than the elements hold and the record has.
bool NodesFit(const Kolm_NodeControl& nodeControl)
{
    // Both limits are needed before the writers index m_externalNodes: seven is the elements' own,
    // and the array must hold as many records as the count names. Five nodes with four records are
    // refused.
    return nodeControl.m_noOfExternalNodes <= kMaxExternalNodes &&
           INT_PTR(nodeControl.m_noOfExternalNodes) <= nodeControl.m_externalNodes.GetSize();
}

OMS_kolm_result_type WriteNodeElement(BYTE elementId, const ElementData& data, bool delay)
{
    const OMS_kolm_result_type result =
        TCOM_WriteElement(elementId, data.Size(), data.Data().data(), delay ? kolm::NodeControlDelayMs() : 0);
    // An error raised during the write outranks the result the call returned.
    return VELK_FAILED() ? R12 : result;
}

// A failure replaces the result so far; a success leaves it.
void Replace(OMS_kolm_result_type& soFar, OMS_kolm_result_type result)
{
    // So the last failure is the one reported: 10, then 12, then ok gives 12.
    if (result != R0)
        soFar = result;
}

} // namespace
} // namespace kolm::radio

using namespace kolm::radio;
using namespace kolm::radio_guards;
using kolm::ElementData;

OMS_kolm_result_type WriteElement_NodeControl_26_0(Kolm_NodeControl& nodeControl, bool delay)
{
    VELK_TRACE_FUNCTION("WriteElement_NodeControl_26_0()");
    if (!NodesFit(nodeControl))
        VELK_RETURN(R10);
    // This element describes two secondary nodes at most; more are sent as none.
    const DWORD n =
        nodeControl.m_noOfExternalNodes <= kMaxSecondaryNodes ? nodeControl.m_noOfExternalNodes : 0;
    ElementData data;
    data.Byte(nodeControl.m_supportSystemControl).Byte(nodeControl.m_hubPosition);
    NodeText(data, nodeControl.m_logicalName);
    // With three external nodes the count goes out as 0 and no node follows, while the node's own
    // fields are sent as usual.
    data.Byte(n);
    for (DWORD k = 0; k < n; ++k)
    {
        data.Byte(nodeControl.m_externalNodes[k].hubPosition);
        NodeText(data, nodeControl.m_externalNodes[k].logicalName);
    }
    VELK_RETURN(WriteNodeElement(dbh_element::NodeControl26.Station(), data, delay));
}

OMS_kolm_result_type WriteElement_NodeControl_28_0(Kolm_NodeControl& nodeControl, bool delay)
{
    VELK_TRACE_FUNCTION("WriteElement_NodeControl_28_0()");
    if (!NodesFit(nodeControl))
        VELK_RETURN(R10);
    ElementData data;
    // This layout adds the HDLC address and carries the external nodes' positions and addresses
    // without their names. Unlike the 26:0 element it sends every node that NodesFit admits, up to
    // seven.
    data.Byte(nodeControl.m_supportSystemControl)
        .Byte(nodeControl.m_hubPosition)
        .Byte(nodeControl.m_hdlcAddress);
    NodeText(data, nodeControl.m_logicalName);
    data.Byte(nodeControl.m_noOfExternalNodes);
    for (DWORD k = 0; k < nodeControl.m_noOfExternalNodes; ++k)
    {
        const ExternalNodeDataType& node = nodeControl.m_externalNodes[k];
        data.Byte(node.externalSupportSystemControl).Byte(node.hubPosition).Byte(node.hdlcAddress);
    }
    VELK_RETURN(WriteNodeElement(dbh_element::NodeControl28.Station(), data, delay));
}

OMS_kolm_result_type WriteElement_NodeInformation(Kolm_NodeControl& nodeControl)
{
    VELK_TRACE_FUNCTION("WriteElement_NodeInformation()");
    // Only the node's own full name is sent, so the node count is not tested. No delay is asked
    // for: Kolm_SetKolm_NodeControl sends the external-node element next, and that one waits.
    ElementData data;
    NodeText(data, nodeControl.m_fullDistinguishedName);
    VELK_RETURN(WriteNodeElement(dbh_element::NodeInformation.Station(), data, false));
}

OMS_kolm_result_type WriteElement_ExternalNodeInformation(Kolm_NodeControl& nodeControl)
{
    VELK_TRACE_FUNCTION("WriteElement_ExternalNodeInformation()");
    if (!NodesFit(nodeControl))
        VELK_RETURN(R10);
    const DWORD n = nodeControl.m_noOfExternalNodes;
    // No external nodes still means one write, with count 0, index 0, an empty name and technology
    // 255; skipping it would leave the station's element as it was.
    if (n == 0)
    {
        ElementData empty;
        empty.Byte(0).Byte(0);
        NodeText(empty, CString());
        empty.Byte(kNoRadioAccessTechnology);
        VELK_RETURN(WriteNodeElement(dbh_element::ExternalNodeInformation.Station(), empty, true));
    }
    OMS_kolm_result_type result = R0;
    // Each write carries the total and its own index from 0. With three nodes, indexes 0 and 1 go
    // out without delay and index 2 waits. A failure ends the series before later nodes are sent.
    for (DWORD k = 0; k < n && result == R0; ++k)
    {
        const ExternalNodeDataType& node = nodeControl.m_externalNodes[k];
        ElementData data;
        data.Byte(n).Byte(k);
        NodeText(data, node.externalFullDistinguishedName);
        data.Byte(node.radioAccessTechnology);
        result = WriteNodeElement(dbh_element::ExternalNodeInformation.Station(), data, k + 1 == n);
    }
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_GetKolm_NodeControl(Kolm_NodeControl& nodeControl)
{
    VELK_TRACE_FUNCTION("Kolm_GetKolm_NodeControl()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).State(S5).Idle().Revision(Rd, KOLM_REV(26_0)), R12);
    OMS_kolm_struct_rev_type revision = oms_kolm_struct_rev_unknown;
    if (!kolm::ReadRevision(revision))
        VELK_ERROR_RETURN(R12);
    // The reads fill the same record one after the other, oldest element first. Revision 26:0
    // makes one read, 28:0 two and 31:0 three; an error raised in one keeps the next from running.
    OMS_kolm_result_type result = global_IDB->GetKolm_NodeControl_26_0(nodeControl);
    KOLM_UNLESS_SOUND(R12);
    if (revision >= oms_kolm_struct_rev_28_0)
    {
        result = global_IDB->GetKolm_NodeControl_28_0(nodeControl);
        KOLM_UNLESS_SOUND(R12);
    }
    if (revision >= oms_kolm_struct_rev_31_0)
    {
        result = global_IDB->GetKolm_NodeInformation(nodeControl);
        KOLM_UNLESS_SOUND(R12);
    }
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_SetKolm_NodeControl(Kolm_NodeControl& nodeControl)
{
    VELK_TRACE_FUNCTION("Kolm_SetKolm_NodeControl()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).Revision(Rd, KOLM_REV(26_0)), R12);
    OMS_kolm_struct_rev_type revision = oms_kolm_struct_rev_unknown;
    if (!kolm::ReadRevision(revision))
        VELK_ERROR_RETURN(R12);
    // Tested ahead of both paths, so a refused count changes neither the station nor the IDB.
    if (!NodesFit(nodeControl))
        VELK_RETURN(R10);
    const bool from28 = revision >= oms_kolm_struct_rev_28_0;
    const bool from31 = revision >= oms_kolm_struct_rev_31_0;

    if (global_state == oms_kolm_velk_state_local || global_state == oms_kolm_velk_state_connected_local_IDB)
    {
        // Without the station's IDB the local copy is all there is to change; every part is tried.
        OMS_kolm_result_type result = R0;
        // A plain refusal is only remembered and the next part is still tried; a raised error ends
        // the call.
        Replace(result, global_IDB->SetKolm_NodeControl_26_0(nodeControl));
        KOLM_UNLESS_SOUND(R12);
        if (from28)
        {
            Replace(result, global_IDB->SetKolm_NodeControl_28_0(nodeControl));
            KOLM_UNLESS_SOUND(R12);
        }
        if (from31)
        {
            Replace(result, global_IDB->SetKolm_NodeInformation(nodeControl));
            KOLM_UNLESS_SOUND(R12);
        }
        VELK_RETURN(result);
    }
    if (global_state != oms_kolm_velk_state_connected)
        VELK_RETURN(R0);

    // The revision comes first, so the capability is not asked for on an IDB too old for the
    // element. Where control28 is false, the 26:0 write is the one that waits.
    const bool control28 = from28 && Kolm_GetKolm_Capabilities(kcNodeControl);
    const bool information = from31 && Kolm_GetKolm_Capabilities(kcNodeInformation);
    // The last element of the series waits out the station's delay.
    OMS_kolm_result_type result = WriteElement_NodeControl_26_0(nodeControl, !control28);
    KOLM_UNLESS_SOUND(R12);
    // The IDB copy follows the station's: stored after a refusal, it would claim values the
    // station does not hold.
    if (result == R0)
    {
        result = global_IDB->SetKolm_NodeControl_26_0(nodeControl);
        KOLM_UNLESS_SOUND(R12);
    }
    if (control28)
    {
        // Sent even when the 26:0 write returned a failure, but its IDB copy is stored only while
        // result is still ok, so an earlier failure holds back this one as well.
        Replace(result, WriteElement_NodeControl_28_0(nodeControl, !from31));
        KOLM_UNLESS_SOUND(R12);
        if (result == R0)
        {
            result = global_IDB->SetKolm_NodeControl_28_0(nodeControl);
            KOLM_UNLESS_SOUND(R12);
        }
    }
    if (information)
    {
        OMS_kolm_result_type written = WriteElement_NodeInformation(nodeControl);
        KOLM_UNLESS_SOUND(R12);
        if (written == R0)
        {
            written = WriteElement_ExternalNodeInformation(nodeControl);
            KOLM_UNLESS_SOUND(R12);
        }
        Replace(result, written);
        // Any failure so far, also one of the older elements, keeps the names out of the IDB.
        if (result == R0)
        {
            result = global_IDB->SetKolm_NodeInformation(nodeControl);
            KOLM_UNLESS_SOUND(R12);
        }
    }
    VELK_RETURN(result);
}

OMS_kolm_result_type Kolm_GetKolm_NodeControl_26_0(Kolm_NodeControl_26_0& nodeControl)
{
    VELK_TRACE_FUNCTION("Kolm_GetKolm_NodeControl_26_0()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).Revision(Rd, KOLM_REV(26_0)).State(S5).Idle(), R12);
    KOLM_RETURN_RESULT(global_IDB->GetKolm_NodeControl_26_0(nodeControl));
}

OMS_kolm_result_type Kolm_SetKolm_NodeControl_26_0(Kolm_NodeControl_26_0& nodeControl)
{
    VELK_TRACE_FUNCTION("Kolm_SetKolm_NodeControl_26_0()");
    KOLM_UNLESS_GUARDS(kolm::ExportGuards(__LINE__).Revision(Rd, KOLM_REV(26_0)).State(S11).Idle(), R12);
    // This record belongs to the older element, which has room for two secondary nodes, and it
    // goes to the IDB alone: S11 admits just the two states with a local IDB.
    if (nodeControl.noOfSecondaryNodes > kMaxSecondaryNodes)
        VELK_RETURN(R10);
    KOLM_RETURN_RESULT(global_IDB->SetKolm_NodeControl_26_0(nodeControl));
}
