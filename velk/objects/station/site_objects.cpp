#include "site_objects.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/radio_objects.h"

CExternalAlarmsObj::CExternalAlarmsObj() : TOperTable("Alarm Inlets", -1, -1, Velk_ObjectType(5)) {}

CExternalNodeObj::CExternalNodeObj(int index) : TOperTable("External Node", index, -1, Velk_ObjectType(-1)) {}

CKolm_MicroObj::CKolm_MicroObj(int index, const CString& typeText)
    : TOperTable(typeText, index, -1, Velk_ObjectType(-1))
{
}
