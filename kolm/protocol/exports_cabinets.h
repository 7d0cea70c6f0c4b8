// The station writes of single cabinet and site elements behind the cabinet exports (kolm/kolm.h).
#pragma once

#include "kolm/kolm.h"
#include "platform/core/cstring.h"

OMS_kolm_result_type WirteElement_SSHWU_HubPosition(SSHWU_HubPosition& hubPositions);
OMS_kolm_result_type WriteElement_EC_CascadingOder(Kolm_EC_CascadingOrder& order);
