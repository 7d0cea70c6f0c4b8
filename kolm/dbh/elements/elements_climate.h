// Climate elements of the station-level block: the climate control data (variable length), the
// environment of each cabinet, the climate control mode and the climate regulation system.
#pragma once

#include "kolm/dbh/elements/elements_common.h"

// The staging buffer of the climate control element, header included.
constexpr WORD DBH_CLIMATE_CONTROL_BUFFER = 706;

// Named climate entries, each a list of parameters of any length, one after the other.
class CDBH_Kolm_ClimateControl_9_0_Obj : public CDBH_Record_Element
{
public:
    explicit CDBH_Kolm_ClimateControl_9_0_Obj(CDBH_IDB_Obj* idb) : CDBH_Record_Element(idb) {}
    const DBH_ElementDef& Def() const override;

protected:
    bool OpenSaveFields(FilehObj* file, int mode, OMS_kolm_struct_rev_type structRev) override;
    DWORD UsedLength(OMS_kolm_struct_rev_type structRev) const override;

private:
    DWORD m_usedLength = 4;
};

DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_EnvironmentObj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_ClimateControlMode_Obj);
DBH_DECLARE_TABLE_ELEMENT(CDBH_Kolm_ClimateRegulationSystem_Obj);
