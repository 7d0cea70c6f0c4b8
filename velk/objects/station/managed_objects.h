// The managed objects of a connected station: the service objects SO CF (the station) and SO TRXC
// (one TRX), and the application objects on them (TX, RX, the eight timeslots of a TRX; TF, IS, CON,
// the digital paths and the MCTRs of the station).
#pragma once

#include "aocon.h"
#include "aodp.h"
#include "aois.h"
#include "aomctr.h"
#include "aorx.h"
#include "aotf.h"
#include "aots.h"
#include "aotx.h"
#include "socf.h"
#include "sotrxc.h"
