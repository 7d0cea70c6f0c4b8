// CRU_ActiveObj: the units with a processor of their own (transceivers, radio units, the main unit,
// power and climate units ...), named from the unit type and the cabinet model; the transceiver-type
// units are grouped under "DMRU". They can reset a support-system unit.
#pragma once

#include "ru.h"

class CRU_ActiveObj : public TOperTable<CRU_ActiveObj, CRU_Obj>
{
public:
    static constexpr const char* kClassName = "CRU_ActiveObj";
    CRU_ActiveObj(const CString& typeText, int instance, FuncType funcType, int monObjectKind,
                  Velk_ObjectType velkObjectType);

    void GetName(CString& name) override;                       // 1
    void GetInfo(CString& info) override;                       // 13
    CString GetObjectGroup() override { return m_objectGroup; } // 28
    void GetInventoryInfo(CString& info) override;              // 34
    // Stops the monitors that the unit serves (and its own), then resets it.
    virtual ServiceResult ResetSupportSystemUnit(); // 39
    virtual bool ResetSupported() { return false; } // 40

protected:
    // Stops the second-link and status monitors of every other started object that reads
    // through one of the units of the FuncType: a second-link status parameter naming it, or a
    // second-link monitor the monitor object table places on it.
    void StopMonitorsReadingThrough(FuncType funcType, const CArray<FuncId, FuncId>& units);

    CString m_displayName;

private:
    void NameRadioUnit(FuncType funcType, int instance);
    void NameREG(int instance);
    void NameFromLogicalId(FuncType funcType, int instance);
    static bool ReadsThrough(CBaseObject& object, FuncType funcType, const CArray<FuncId, FuncId>& units);
};
