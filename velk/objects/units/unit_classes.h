// The unit classes the object manager builds from the unit lists of an IDB, each with its fixed type
// text, FuncType and kinds (the unit-class table says which class serves which FuncType). Each keeps a
// table of its own, save the cable set, the MCPA and the generic cable, which use the passive units'.
// Their own issues give them their operations.
#pragma once

#include "unit_objects.h"

#include "alna.h"
#include "asu_cdu_rx.h"
#include "battery.h"
#include "bfu.h"
#include "cabcabhl.h"
#include "cabhlin.h"
#include "cabhlout.h"
#include "cableset.h"
#include "cabinet.h"
#include "cabinet_sub.h"
#include "cdu.h"
#include "ecm.h"
#include "dug_rus.h"
#include "ecu.h"
#include "feeder_cable.h"
#include "feeder.h"
#include "fu.h"
#include "hlouhlin.h"
#include "ifb.h"
#include "mcpa.h"
#include "pdu.h"
#include "psu.h"
#include "psu_a.h"
#include "rru_rxbp_cable.h"
#include "rus_rus_cpri.h"
#include "sau.h"
#include "scu.h"
#include "shu.h"
#include "su.h"

// A unit class of one FuncType, built from the instance alone.
#define VELK_UNIT_CLASS(Class, Base, typeText, funcType, monObjectKind, velkObjectType)                      \
    class Class : public TOperTable<Class, Base>                                                             \
    {                                                                                                        \
    public:                                                                                                  \
        static constexpr const char* kClassName = #Class;                                                    \
        explicit Class(int instance)                                                                         \
            : TOperTable(typeText, instance, FuncType(funcType), monObjectKind,                              \
                         Velk_ObjectType(velkObjectType))                                                    \
        {                                                                                                    \
        }                                                                                                    \
    }

// A cable class: the FuncType comes from the creator.
#define VELK_CABLE_CLASS(Class)                                                                              \
    class Class : public TOperTable<Class, CCableObj>                                                        \
    {                                                                                                        \
    public:                                                                                                  \
        static constexpr const char* kClassName = #Class;                                                    \
        using TOperTable::TOperTable;                                                                        \
    }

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

// ---- Passive units ----
VELK_UNIT_CLASS(CASU_Obj, CRU_PassiveObj, "ASU", 108, -1, -1);
VELK_UNIT_CLASS(CFAN_Obj, CRU_PassiveObj, "FAN", 12, -1, -1);
VELK_UNIT_CLASS(CSplitterObj, CRU_PassiveObj, "Splitter", 118, -1, -1);
VELK_UNIT_CLASS(CACCU_Obj, CRU_PassiveObj, "ACCU", 10, -1, 24);
VELK_UNIT_CLASS(CActiveCoolerObj, CRU_PassiveObj, "ACTIVE COOLER", 9, -1, -1);
VELK_UNIT_CLASS(CHeatExtFanObj, CRU_PassiveObj, "Heat ext. fan", 34, -1, -1);
VELK_UNIT_CLASS(CHumSensorObj, CRU_PassiveObj, "HUM Sensor", 15, -1, -1);
VELK_UNIT_CLASS(CIntTempSensorObj, CRU_PassiveObj, "Int. Temp Sensor", 14, -1, -1);
VELK_UNIT_CLASS(CHeatingUnitObj, CRU_PassiveObj, "Heating unit", 8, -1, -1);
VELK_UNIT_CLASS(CHeatIntFanObj, CRU_PassiveObj, "H/E Int Fan", 35, -1, -1);
VELK_UNIT_CLASS(CPSA_Obj, CRU_PassiveObj, "PSA", 77, -1, 22);
VELK_UNIT_CLASS(CPBC_Obj, CRU_PassiveObj, "PBC", 36, -1, 21);
VELK_UNIT_CLASS(CPSU_MicroObj, CRU_PassiveObj, "PSU-Micro", 56, -1, 23);
VELK_UNIT_CLASS(CACCU_CON_BOX_Obj, CRU_PassiveObj, "ACCU_02_CU", 83, -1, -1);
VELK_UNIT_CLASS(CACT_COOL_FAN_Obj, CRU_PassiveObj, "ACT_COOL_FAN", 85, -1, -1);
VELK_UNIT_CLASS(CTIM_Obj, CRU_PassiveObj, "TIM", 103, -1, -1);
VELK_UNIT_CLASS(CSXU_Obj, CRU_PassiveObj, "SXU", 159, -1, -1);

// ---- Cables ----
VELK_CABLE_CLASS(CCDU_TRU_RXA_CableObj);
VELK_CABLE_CLASS(CCDU_TRU_RXB_CableObj);
VELK_CABLE_CLASS(CCDU_TRU_TX_CableObj);
VELK_CABLE_CLASS(CCDU_TRU_PFWD_CableObj);
VELK_CABLE_CLASS(CCDU_TRU_PREF_CableObj);
VELK_CABLE_CLASS(CDPX_RXIN_CableObj);
VELK_CABLE_CLASS(CFU_CU_PREFL_CableObj);
VELK_CABLE_CLASS(CFU_CU_PFWD_CableObj);
VELK_CABLE_CLASS(CCXU_TRU_RXA_CableObj);
VELK_CABLE_CLASS(CCXU_TRU_RXB_CableObj);
VELK_CABLE_CLASS(CCDU_CDU_PFWD_CableObj);
VELK_CABLE_CLASS(CCDU_CDU_PREF_CableObj);
VELK_CABLE_CLASS(CCDU_CXU_RXA_CableObj);
VELK_CABLE_CLASS(CCDU_CXU_RXB_CableObj);
VELK_CABLE_CLASS(CSPLITTER_TRU_RXA_CableObj);
VELK_CABLE_CLASS(CSPLITTER_TRU_RXB_CableObj);
VELK_CABLE_CLASS(CSPLITTER_CXU_RXA_CableObj);
VELK_CABLE_CLASS(CSPLITTER_CXU_RXB_CableObj);
VELK_CABLE_CLASS(CDRU_DRU_RXA_CableObj);
VELK_CABLE_CLASS(CDRU_DRU_RXB_CableObj);
VELK_CABLE_CLASS(CDRU_SPLITTER_RXA_CableObj);
VELK_CABLE_CLASS(CDRU_SPLITTER_RXB_CableObj);
VELK_CABLE_CLASS(CSPLITTER_DRU_RXA_CableObj);
VELK_CABLE_CLASS(CSPLITTER_DRU_RXB_CableObj);
VELK_CABLE_CLASS(CRUG_RUG_RXA_CableObj);
VELK_CABLE_CLASS(CRUG_RUG_RXB_CableObj);
VELK_CABLE_CLASS(CRUS_RUS_RXA_CableObj);
VELK_CABLE_CLASS(CRUS_RUS_RXB_CableObj);
