// Node control of CApp: the station as one node of a site of the newer series, and the external nodes
// its IDB names, as single values for the object model.
#include "app_call.h"

#include <algorithm>

namespace
{

// The hub position of a node that has none ("NA").
constexpr int kNoHubPosition = 99;

// Whether the IDB can hold node control: a station of the newer series on an IDB of "26:0" or later.
// An IDB before "26:0" has no node-control element at all, so it answers as the older series does,
// also when its cabinet model is unknown (64, which counts with the newer series): reading the
// element would only fail the library's revision check and leave that error to every caller.
bool NewerSeries(CApp& app)
{
    if (GetKolm_Family(app.GetCabinetType(kMainCabinet, CString())) != kfNewerSeries)
        return false;
    return app.GetStructRev() >= StructRev(oms_kolm_struct_rev_26_0);
}

// The node control of the IDB; its defaults (no external nodes) when it cannot be read.
Kolm_NodeControl ReadNodeControl(CApp& app)
{
    Kolm_NodeControl nodeControl;
    if (app.GetKolm_NodeControl(nodeControl) != srOK)
        nodeControl = Kolm_NodeControl();
    return nodeControl;
}

INT_PTR ExternalNodeCount(const Kolm_NodeControl& nodeControl)
{
    return std::min<INT_PTR>(nodeControl.m_noOfExternalNodes, nodeControl.m_externalNodes.GetSize());
}

} // namespace

void CApp::GetExternalNodes(CArray<ExternalNodeDataType, const ExternalNodeDataType&>& nodes)
{
    VELK_TRACE_FUNCTION("CApp::GetExternalNodes()");
    if (!NewerSeries(*this))
        VELK_RETURN();
    const Kolm_NodeControl nodeControl = ReadNodeControl(*this);
    for (INT_PTR i = 0; i < ExternalNodeCount(nodeControl); ++i)
        nodes.Add(nodeControl.m_externalNodes[i]);
    VELK_RETURN();
}

ExternalNodeDataType CApp::GetExternalNodes(int index)
{
    VELK_TRACE_FUNCTION("CApp::GetExternalNodes()");
    ExternalNodeDataType node;
    node.hubPosition = kNoHubPosition;
    if (!NewerSeries(*this))
        VELK_RETURN(node);
    const Kolm_NodeControl nodeControl = ReadNodeControl(*this);
    if (index >= 0 && index < ExternalNodeCount(nodeControl))
        node = nodeControl.m_externalNodes[index];
    VELK_RETURN(node);
}

CString CApp::GetLogicalName(int index)
{
    VELK_TRACE_FUNCTION("CApp::GetLogicalName()");
    if (!NewerSeries(*this))
        VELK_RETURN(CString());
    if (index == -1)
        VELK_RETURN(ReadNodeControl(*this).m_logicalName);
    VELK_RETURN(GetExternalNodes(index).logicalName);
}

CString CApp::GetFullDistinguishedName(int index)
{
    VELK_TRACE_FUNCTION("CApp::GetFullDistinguishedName()");
    if (!NewerSeries(*this))
        VELK_RETURN(CString());
    if (index == -1)
        VELK_RETURN(ReadNodeControl(*this).m_fullDistinguishedName);
    VELK_RETURN(GetExternalNodes(index).externalFullDistinguishedName);
}

int CApp::GetHubPosition(int index)
{
    VELK_TRACE_FUNCTION("CApp::GetHubPosition()");
    if (!NewerSeries(*this))
        VELK_RETURN(kNoHubPosition);
    if (index == -1)
        VELK_RETURN(static_cast<int>(ReadNodeControl(*this).m_hubPosition));
    VELK_RETURN(static_cast<int>(GetExternalNodes(index).hubPosition));
}

int CApp::GetSupportSystemControl(int index)
{
    VELK_TRACE_FUNCTION("CApp::GetSupportSystemControl()");
    if (!NewerSeries(*this))
        VELK_RETURN(0);
    if (index == -1)
    {
        // The station's own control is in the node control from "28:0" on.
        if (GetStructRev() < 173)
            VELK_RETURN(0);
        VELK_RETURN(static_cast<int>(ReadNodeControl(*this).m_supportSystemControl));
    }
    VELK_RETURN(static_cast<int>(GetExternalNodes(index).externalSupportSystemControl));
}

bool CApp::IsSupportSystemController()
{
    VELK_TRACE_FUNCTION("CApp::IsSupportSystemController()");
    const int state = GetVelk_State();
    if (state != oms_kolm_velk_state_local && state != oms_kolm_velk_state_connected_local_IDB &&
        state != oms_kolm_velk_state_connected)
        VELK_RETURN(true);
    if (!NewerSeries(*this))
        VELK_RETURN(true);
    Kolm_NodeControl_26_0 nodeControl;
    if (GetKolm_NodeControl_26_0(nodeControl) != srOK)
        nodeControl = Kolm_NodeControl_26_0();
    VELK_RETURN(nodeControl.supportSystemControl != 0);
}

int CApp::GetRadioAccessTechnology(int index)
{
    VELK_TRACE_FUNCTION("CApp::GetRadioAccessTechnology()");
    if (!NewerSeries(*this))
        VELK_RETURN(0);
    VELK_RETURN(static_cast<int>(GetExternalNodes(index).radioAccessTechnology));
}
