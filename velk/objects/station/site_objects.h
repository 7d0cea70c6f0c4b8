// The objects of a station's site that the object manager makes per IDB: the transmission, the ESB,
// the alarm inlets, the external nodes, the antenna systems and the micro stations. Their own issues
// give them their operations; here they have what building and finding them needs.
#pragma once

#include "velk/objects/base_object.h"
#include "antenna_system.h"
#include "esb.h"
#include "pcm.h"

class CAntennaObj;

class CExternalAlarmsObj : public TOperTable<CExternalAlarmsObj, CBaseObject>
{
public:
    static constexpr const char* kClassName = "CExternalAlarmsObj";
    CExternalAlarmsObj();
};

// External node `index` of the site; its name counts from 1.
class CExternalNodeObj : public TOperTable<CExternalNodeObj, CBaseObject>
{
public:
    static constexpr const char* kClassName = "CExternalNodeObj";
    explicit CExternalNodeObj(int index);
};

class CKolm_MicroObj : public TOperTable<CKolm_MicroObj, CBaseObject>
{
public:
    static constexpr const char* kClassName = "CKolm_MicroObj";
    explicit CKolm_MicroObj(int index) : CKolm_MicroObj(index, "MICRO KOLM") {}
    CKolm_MicroObj(int index, const CString& typeText);
};
