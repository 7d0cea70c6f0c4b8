// The ALNA units (A and B): amplifiers in the receive path, fed and measured through the TMA port of
// the transceiver they hang on.
#pragma once

#include "ru_passive.h"

// The TMA port a transceiver feeds the unit through: its number (the digits after "TMA" in the port's
// name) and the TMA CM instance; both 0 when no transceiver's way holds the unit.
void FindTMA_Port(CApp& app, FuncType funcType, int instance, int& port, int& cmInstance);

class CALNA_A_Obj : public TOperTable<CALNA_A_Obj, CRU_PassiveObj>
{
public:
    static constexpr const char* kClassName = "CALNA_A_Obj";
    explicit CALNA_A_Obj(int instance) : TOperTable("ALNA-A", instance, FuncType(20), -1, Velk_ObjectType(9))
    {
    }
    virtual void GetTMAPortInfo(int& port, int& cmInstance); // 39
};

class CALNA_B_Obj : public TOperTable<CALNA_B_Obj, CRU_PassiveObj>
{
public:
    static constexpr const char* kClassName = "CALNA_B_Obj";
    explicit CALNA_B_Obj(int instance) : TOperTable("ALNA-B", instance, FuncType(21), -1, Velk_ObjectType(10))
    {
    }
    virtual void GetTMAPortInfo(int& port, int& cmInstance); // 39
};
