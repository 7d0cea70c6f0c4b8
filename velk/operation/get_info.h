// Get Info for macro: the automation interface's read of any station object's named texts (the
// object's macro information). Its hidden entry names the operation on every object class.
#pragma once

#include "general/general.h"

class CBaseObject;

class CGetInfo
{
public:
    static void InitOperations();
    static void InitOperations(int) { InitOperations(); }
    // The hidden entry's callback: the work is OperateMacro's.
    static void Operate(CBaseObject* object);
    // The object's texts into `info`; true when it holds at least one.
    static bool OperateMacro(CBaseObject* object, CMapStringToString& info);
};
