// The configuration object of the model whose transceivers share RX paths through RRU-to-RRU
// cables: it supplements the transceivers' RX dependency ways, names the cable pseudo-units and maps
// its port names.
#pragma once

#include "velk/objects/config/config_obj.h"

class CKolm_Doka_ConfigObj : public CConfigObj
{
public:
    using CConfigObj::CConfigObj;

    ServiceResult GetDependentMainRUs(FuncType funcType, int instance,
                                      CArray<FuncId, FuncId>& units) override;
    ServiceResult GetDependencyWay(FuncType funcType, int instance, BYTE wayId,
                                   CArray<FuncId, FuncId>& units) override;
    ServiceResult GetLogicalId(FuncType funcType, int instance, CString& logicalId) override;
    ServiceResult GetPortNames(FuncType funcType, int instance, BYTE way, FuncType elementType,
                               int elementInstance, CStringArray& names, CStringArray& codes,
                               CStringArray& texts) override;
    bool IsDependencyWayDataCorrect(int instance) override;

    // The sector configurations the supplements depend on; false when they cannot be read.
    bool is1x6();
    bool is1x4();
    bool is1x2_1x4();
    bool is1x4_1x2();
    bool isRX_Sharing();

private:
    // The basic configurations of sectors 1 and 2 (0 for a sector not configured).
    bool ReadSectors(int& first, int& second);
};
