// The station writes of the node elements behind the node-control exports (kolm/kolm.h).
#pragma once

#include "kolm/kolm.h"
#include "platform/core/cstring.h"

// The node elements themselves, for the library's own use: no session guard (the message layer refuses
// them when not connected); with delay the call also waits out the station's 60 s.
OMS_kolm_result_type WriteElement_NodeControl_26_0(Kolm_NodeControl& nodeControl, bool delay);
OMS_kolm_result_type WriteElement_NodeControl_28_0(Kolm_NodeControl& nodeControl, bool delay);
OMS_kolm_result_type WriteElement_NodeInformation(Kolm_NodeControl& nodeControl);
OMS_kolm_result_type WriteElement_ExternalNodeInformation(Kolm_NodeControl& nodeControl);
