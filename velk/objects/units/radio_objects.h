// The unit classes the object manager makes by hand rather than through the unit-class table: the
// main unit, the transceiver units of a slot (TRU, TCB), the radio units of the newer series (RUS),
// their radio groups (REG), the ECMs, the antennas and the logical units of the logical monitors.
// Their own issues give them their operations; here they have what building and finding them needs.
#pragma once

#include "antenna.h"
#include "dxu.h"
#include "ecm.h"
#include "unit_objects.h"

// One transceiver slot: every TRX function (FuncType 1) of the slot, and the units on its ways.
class CTRU_Obj : public TOperTable<CTRU_Obj, CRU_MainObj>
{
public:
    static constexpr const char* kClassName = "CTRU_Obj";
    explicit CTRU_Obj(int index) : TOperTable("TRU", index, FuncType(1), 2, Velk_ObjectType(1)) {}
    // Sets the frequency band of the CDUs and FUs on the unit's ways; the unit objects' own issue
    // gives it its work.
    virtual void SetFreqForRUs() {}

protected:
    CTRU_Obj(const CString& typeText, int instance, FuncType funcType, int monObjectKind,
             Velk_ObjectType velkObjectType)
        : TOperTable(typeText, instance, funcType, monObjectKind, velkObjectType)
    {
    }
};

// A transceiver slot of a cabinet of type 6. Its menu is the main units' and its own, none of the TRU's.
class CTCB_Obj : public TOperTable<CTCB_Obj, CTRU_Obj, CRU_MainObj>
{
public:
    static constexpr const char* kClassName = "CTCB_Obj";
    explicit CTCB_Obj(int index) : TOperTable(index) {}
};

// A radio group (FuncType 158) with its radio units, their MCTRs and receive antennas.
class CREG_Obj : public TOperTable<CREG_Obj, CRU_ActiveObj>
{
public:
    static constexpr const char* kClassName = "CREG_Obj";
    explicit CREG_Obj(BYTE instance) : TOperTable("REG", instance, FuncType(158), -1, Velk_ObjectType(-1)) {}
};

// A unit as one logical monitor shows it; its key is the logical-monitor id, its index the position.
class CRU_LogicalObj : public TOperTable<CRU_LogicalObj, CRU_Obj>
{
public:
    static constexpr const char* kClassName = "CRU_LogicalObj";
    CRU_LogicalObj(FuncType key, int instance, const CString& typeText, int monObjectKind, int objectType)
        : TOperTable(typeText, instance, key, monObjectKind, Velk_ObjectType(objectType))
    {
    }
};

// The radio unit stands on the TRU class above.
#include "rus.h"
