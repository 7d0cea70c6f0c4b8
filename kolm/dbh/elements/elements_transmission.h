// Transmission interface elements of the station-level block.
#pragma once

#include "kolm/dbh/elements/elements_common.h"

// Interface types of "Trans. Interface Type" that the settings area knows.
constexpr BYTE DBH_TRANSM_E1 = 0;
constexpr BYTE DBH_TRANSM_T1 = 1; // titT1
constexpr BYTE DBH_TRANSM_INTERNAL_2 = 2;
constexpr BYTE DBH_TRANSM_INTERNAL_3 = 3;

// Its 10-byte settings area is laid out by the interface type and the struct revision.
class CDBH_Kolm_Transm_Interf_Conf_Obj : public CDBH_Record_Element
{
public:
    explicit CDBH_Kolm_Transm_Interf_Conf_Obj(CDBH_IDB_Obj* idb) : CDBH_Record_Element(idb) {}
    const DBH_ElementDef& Def() const override;
    static const DBH_TableSpec& Spec();

protected:
    bool OpenSaveFields(FilehObj* file, int mode, OMS_kolm_struct_rev_type structRev) override;
};

DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_Remote_Connection_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_Tr_If_Conf_Add_3_0_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_Tr_If_Conf_Add_6_0_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_Tr_If_Conf_Add_10_0_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_Qorv_Obj);
