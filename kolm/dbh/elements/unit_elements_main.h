// Elements of a main unit's function DB (and one of a sub unit's) that describe the unit itself: its
// RU mode, its system information, its type record in three generations (the oldest with its
// connected sub units and dependency ways), its test information and the technician-present flag.
#pragma once

#include "kolm/dbh/elements/unit_elements_common.h"

constexpr WORD MAX_CON_SUBUNIT_DATA = 10;
constexpr WORD MAX_NO_OF_DEP_WAY = 10;
constexpr WORD MAX_DEP_WAY_DEPTH = 10;
constexpr DWORD MAX_TEST_ELEM_LEN_RU = 512;
constexpr DWORD MAX_TEST_DATA_RU = 511;
constexpr DWORD MAX_RU_TEST_INFO = 5;

DBH_DECLARE_UNIT_ELEMENT(CDBH_MF_LocalRemoteButtonObj);
DBH_DECLARE_UNIT_ELEMENT(CDBH_MF_SystemInfo_MainObj);
DBH_DECLARE_COMPARED_UNIT_ELEMENT(CDBH_MF_TypeMainObj);
DBH_DECLARE_COMPARED_UNIT_ELEMENT(CDBH_MF_Type3_0_Obj);
DBH_DECLARE_COMPARED_UNIT_ELEMENT(CDBH_MF_Type_28_0_Obj);
DBH_DECLARE_UNIT_ELEMENT(CDBH_MF_TechnicianPresent_Obj);
DBH_DECLARE_UNIT_ELEMENT(CDBH_SF_SystemInfo_Obj);

class CDBH_MF_TestObj : public CDBH_Record_Element
{
public:
    explicit CDBH_MF_TestObj(CDBH_IDB_Obj* idb) : CDBH_Record_Element(idb) {}
    DBH_DECLARE_VARIABLE_ELEMENT_MEMBERS();
};
