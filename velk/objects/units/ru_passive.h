// CRU_PassiveObj: the units without a processor (cabinets, fans, sensors, batteries, filters,
// splitters, cables, antennas, feeders), shown by the logical id the IDB gives them and grouped by
// the IDB's unit group; their hardware information can be read and written.
#pragma once

#include "ru.h"

class CRU_PassiveObj : public TOperTable<CRU_PassiveObj, CRU_Obj>
{
public:
    static constexpr const char* kClassName = "CRU_PassiveObj";
    CRU_PassiveObj(const CString& typeText, int instance, FuncType funcType, int monObjectKind,
                   Velk_ObjectType velkObjectType);

    void GetName(CString& name) override { name = m_displayName; } // 1
    void GetInfo(CString& info) override;                          // 13
    CString GetObjectGroup() override { return m_objectGroup; }    // 28
    void GetInventoryInfo(CString& info) override;                 // 34

    // The first function's, without its type text; 25 when the unit has no function.
    ServiceResult GetHW_Info(CString& productNo, CString& revision, CString& serialNo, CString& comment);
    // Written to every function; the last result, 25 when the unit has no function.
    ServiceResult SetHW_Info(const CString& productNo, const CString& revision, const CString& serialNo,
                             const CString& comment);

protected:
    CString m_displayName;
};
