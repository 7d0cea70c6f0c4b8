// Multi-carrier transceiver (MCTR), relation and hub elements of the station-level block.
#pragma once

#include "kolm/dbh/elements/elements_common.h"

// Its TRX part is filed only when the number of MCTRs is not 0.
class CDBH_Kolm_MCTR_Configuration_Obj : public CDBH_Record_Element
{
public:
    explicit CDBH_Kolm_MCTR_Configuration_Obj(CDBH_IDB_Obj* idb) : CDBH_Record_Element(idb) {}
    const DBH_ElementDef& Def() const override;
    static const DBH_TableSpec& Spec();

protected:
    bool OpenSaveFields(FilehObj* file, int mode, OMS_kolm_struct_rev_type structRev) override;
};

class CDBH_Kolm_MCTR_Capabilities_Obj : public CDBH_Record_Element
{
public:
    static constexpr OMS_kolm_struct_rev_type m_elementStructRev = oms_kolm_struct_rev_31_0;

    explicit CDBH_Kolm_MCTR_Capabilities_Obj(CDBH_IDB_Obj* idb) : CDBH_Record_Element(idb) {}
    const DBH_ElementDef& Def() const override;
    static const DBH_TableSpec& Spec();

protected:
    bool OpenSaveFields(FilehObj* file, int mode, OMS_kolm_struct_rev_type structRev) override;
};

DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_MCTR_Configuration_31_0_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_MCTR_RE_MCPA_Relation_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_SSHWU_HubPosition_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_REG_Configuration_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_DU_IDL2Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_EC_CascadingOrderObj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_SECTOR_RE_Relation_Obj);
