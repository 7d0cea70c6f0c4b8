// The FU (filter unit) and the CDU power-supervision flag that the FU and the CDU keep: on (1) from
// construction, written to the station's units on the unit's power ways, on again once the link is down.
#pragma once

#include "ru_active.h"

class CDU_PowerSupervision
{
public:
    int IsCDU_PowerSupervisionOn() const { return m_on; }
    // Through the first function of the unit; the flag keeps its value unless the station took it.
    ServiceResult SetCDU_PowerSupervision(int on);
    void ResetCDU_PowerSupervision() { m_on = 1; }

protected:
    explicit CDU_PowerSupervision(CRU_Obj* unit) : m_unit(*unit) {}

private:
    CRU_Obj& m_unit;
    int m_on = 1;
};

class CFU_Obj : public TOperTable<CFU_Obj, CRU_ActiveObj>, public CDU_PowerSupervision
{
public:
    static constexpr const char* kClassName = "CFU_Obj";
    explicit CFU_Obj(int instance) : TOperTable("FU", instance, ftFU, -1, votNone), CDU_PowerSupervision(this)
    {
    }
};
