// The objects of a station's site that the object manager makes per IDB: the transmission, the ESB,
// the alarm inlets, the external nodes, the antenna systems and the micro stations. Their own issues
// give them their operations; here they have what building and finding them needs.
#pragma once

#include "velk/objects/base_object.h"
#include "antenna_system.h"

class CAntennaObj;

class CPCM_Obj : public TOperTable<CPCM_Obj, CBaseObject>
{
public:
    static constexpr const char* kClassName = "CPCM_Obj";
    CPCM_Obj();
    // Whether the station can take four PCM lines: by cabinet type, IDB revision and main-unit name.
    bool IsKolm_4_PCM_Capable();
    // The transmission settings of the IDB in memory, each the facade's result.
    ServiceResult GetTransmInterfType(int& interfaceType);
    ServiceResult GetTransmissionInterfG703(G703_Settings& settings);
    ServiceResult GetQorv_Equipment(Qorv_EquipmentType& qorv);
};

class CESB_Obj : public TOperTable<CESB_Obj, CBaseObject>
{
public:
    static constexpr const char* kClassName = "CESB_Obj";
    CESB_Obj();
};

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
