/*
 * Places station software objects in group "SO"; their information text is CMO_Obj's.
 */
#include "so.h"

CSO_Obj::CSO_Obj(const CString& typeText, int index, int monObjectKind, Velk_ObjectType velkObjectType)
    : TOperTable(typeText, index, "SO", monObjectKind, velkObjectType)
{
}

void CSO_Obj::GetInfo(CString& info)
{
    CMO_Obj::GetInfo(info);
}
