// The objects of a station's site that the object manager makes per IDB: the transmission, the ESB,
// the alarm inlets, the external nodes, the antenna systems and the micro stations.
#pragma once

#include "velk/objects/base_object.h"
#include "antenna_system.h"
#include "esb.h"
#include "external_alarms.h"
#include "external_node.h"
#include "kolm_micro.h"
#include "pcm.h"

class CAntennaObj;
