// The unit classes the object manager builds from the unit lists of an IDB, each with its fixed type
// text, FuncType and kinds (the unit-class table says which class serves which FuncType). Each keeps a
// table of its own, save the cable set, the MCPA and the generic cable, which use the passive units'.
// The passive units and cables without members of their own have one header each, named after the
// unit; the active units without members are declared here.
#pragma once

#include "unit_objects.h"

#include "accu.h"
#include "accu_con_box.h"
#include "act_cool_fan.h"
#include "active_cooler.h"
#include "alna.h"
#include "asu.h"
#include "asu_cdu_rx.h"
#include "battery.h"
#include "bfu.h"
#include "cabcabhl.h"
#include "cabhlin.h"
#include "cabhlout.h"
#include "cabinet.h"
#include "cabinet_sub.h"
#include "cableset.h"
#include "cdu.h"
#include "cdu_cdu_pfwd.h"
#include "cdu_cdu_prefl.h"
#include "cdu_cxu_rxa.h"
#include "cdu_cxu_rxb.h"
#include "cdu_tru_pfwd.h"
#include "cdu_tru_prefl.h"
#include "cdu_tru_rxa.h"
#include "cdu_tru_rxb.h"
#include "cdu_tru_tx.h"
#include "cxu_tru_rxa.h"
#include "cxu_tru_rxb.h"
#include "dpx_rxin.h"
#include "dru_dru_rxa.h"
#include "dru_dru_rxb.h"
#include "dru_splitter_rxa.h"
#include "dru_splitter_rxb.h"
#include "dug_rus.h"
#include "ecm.h"
#include "ecu.h"
#include "fan.h"
#include "feeder.h"
#include "feeder_cable.h"
#include "fu.h"
#include "fu_cu_prefl.h"
#include "heat_ext_fan.h"
#include "heat_int_fan.h"
#include "heating_unit.h"
#include "hlouhlin.h"
#include "hum_sensor.h"
#include "ifb.h"
#include "int_temp_sensor.h"
#include "mcpa.h"
#include "pbc.h"
#include "pdu.h"
#include "psa.h"
#include "psu.h"
#include "psu_a.h"
#include "psu_micro.h"
#include "rru_rxbp_cable.h"
#include "rug_rug_rxa.h"
#include "rug_rug_rxb.h"
#include "rus_rus_cpri.h"
#include "rus_rus_rxa.h"
#include "rus_rus_rxb.h"
#include "sau.h"
#include "scu.h"
#include "shu.h"
#include "splitter.h"
#include "splitter_cxu_rxa.h"
#include "splitter_cxu_rxb.h"
#include "splitter_dru_rxa.h"
#include "splitter_dru_rxb.h"
#include "splitter_tru_rxa.h"
#include "splitter_tru_rxb.h"
#include "su.h"
#include "sxu.h"
#include "tim.h"
#include "unit_class_macros.h"

// ---- Active units ----
VELK_UNIT_CLASS(CCU_Obj, CRU_ActiveObj, "CU", 66, -1, 17);
VELK_UNIT_CLASS(CDU_Obj, CRU_ActiveObj, "DU", 64, -1, -1);
VELK_UNIT_CLASS(CTXU_Obj, CRU_ActiveObj, "TXU", 59, -1, 20);
VELK_UNIT_CLASS(CRXU_Obj, CRU_ActiveObj, "RXU", 60, -1, 19);
VELK_UNIT_CLASS(CBDM_Obj, CRU_ActiveObj, "BDM", 46, -1, 27);
VELK_UNIT_CLASS(CCXU_Obj, CRU_ActiveObj, "CXU", 79, -1, -1);
VELK_UNIT_CLASS(CFCU_Obj, CRU_ActiveObj, "FCU", 80, -1, -1);
VELK_UNIT_CLASS(CCCU_01_Obj, CRU_ActiveObj, "CCU_01", 82, -1, -1);
VELK_UNIT_CLASS(CACCU_02_DU_Obj, CRU_ActiveObj, "ACCU_02_DU", 97, -1, -1);
VELK_UNIT_CLASS(CTMA_CM_Obj, CRU_ActiveObj, "TMA_CM", 99, -1, 28);

// ---- Cables ----
// The FU-CU forward-power cable: the object manager builds a plain cable for its FuncType (62), but the
// status display registers on this class too.
VELK_CABLE_CLASS(CFU_CU_PFWD_CableObj);
