// The unit bases of the object model: CRU_Obj (a unit with its list of functions), the active units
// (with a processor), the main units and the passive units (shown by the logical id the IDB gives
// them). Their own issues grow them; here they have their constructors, the name and group reads and
// the function list.
#pragma once

#include "velk/objects/base_object.h"

class CRU_Obj : public TOperTable<CRU_Obj, CBaseObject>
{
public:
    static constexpr const char* kClassName = "CRU_Obj";
    CRU_Obj(const CString& typeText, int instance, FuncType funcType, int monObjectKind,
            Velk_ObjectType velkObjectType);

    // No check for duplicates.
    void AddFuncId(FuncType funcType, unsigned char instance);
    // 163: the whole list in place of `list`; any other FuncType: its functions appended.
    void GetFuncIdList(CArray<FuncId, FuncId>& list, FuncType funcType);
    // The cabinet of the unit's first function.
    int GetCabinetNo();

protected:
    CArray<FuncId, FuncId> m_funcIdList;
};

class CRU_ActiveObj : public TOperTable<CRU_ActiveObj, CRU_Obj>
{
public:
    static constexpr const char* kClassName = "CRU_ActiveObj";
    CRU_ActiveObj(const CString& typeText, int instance, FuncType funcType, int monObjectKind,
                  Velk_ObjectType velkObjectType);
    void GetName(CString& name) override;
    CString GetObjectGroup() override { return m_objectGroup; }

protected:
    CString m_displayName;
};

class CRU_MainObj : public TOperTable<CRU_MainObj, CRU_ActiveObj>
{
public:
    static constexpr const char* kClassName = "CRU_MainObj";
    using TOperTable::TOperTable;
};

class CRU_PassiveObj : public TOperTable<CRU_PassiveObj, CRU_Obj>
{
public:
    static constexpr const char* kClassName = "CRU_PassiveObj";
    CRU_PassiveObj(const CString& typeText, int instance, FuncType funcType, int monObjectKind,
                   Velk_ObjectType velkObjectType);
    void GetName(CString& name) override { name = m_displayName; }
    CString GetObjectGroup() override { return m_objectGroup; }

protected:
    CString m_displayName;
};

// The cables: type text "CABLE", no station monitors, no monitor-table kind. They use the passive
// units' table.
class CCableObj : public CRU_PassiveObj
{
public:
    CCableObj(FuncType funcType, int instance)
        : CRU_PassiveObj("CABLE", instance, funcType, -1, Velk_ObjectType(-1))
    {
    }
};
