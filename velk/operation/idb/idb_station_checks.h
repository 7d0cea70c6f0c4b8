// The station object's IDB checks as the IDB operations use them: the station object's own where it
// offers them (the IDB type, the independent checks, the hardware comparison, the key attributes); the
// others "not checked" until it does.
#pragma once

#include "general/general.h"

#include <functional>

class CBaseObject;

// The station object's IDB checks and the ALNA supply voltage, as the IDB operations ask them. Each answers a
// ServiceResult (29: inconsistencies, with their text). A member left empty answers 11 (not checked)
// with no text; the voltage answers -1 (unknown) and the capability attributes count as unavailable.
struct IdbStationChecks
{
    // The IDB against the check rules (mode 0 before, 1 after the install): type, result and details;
    // srError when the check raised on the way, the error told.
    std::function<ServiceResult(int mode, CString& type, CString& result, CString& details)> checkIdbInfo;
    // The checks that need no station.
    std::function<ServiceResult(CString& text)> checkIndependent;
    // The detected hardware against the IDB (mode 1 before, 0 after the install); text A and text B.
    std::function<ServiceResult(int mode, CString& details, CString& text)> compareHardware;
    // The station software's capability attributes against the IDB.
    std::function<ServiceResult(CString& details)> checkKeyAttribute;
    std::function<bool()> keyAttributesAvailable;
    std::function<int(int number)> keyAttribute;
    // The TMA supply voltage code of an ALNA object (1: 12 V, 2: 17 V), -1 when unknown.
    std::function<int(CBaseObject* alna)> tmaVoltage;
    // The station's transceiver mapping loaded after a successful install.
    std::function<void()> loadTrxMapping;
};

// The checks the operations use; the previous set is answered.
IdbStationChecks SetIdbStationChecks(IdbStationChecks checks);
const IdbStationChecks& GetIdbStationChecks();
// CKolm_Obj::GetCheckIDBInfo's answer, or 11 when the check is not offered.
ServiceResult CheckIdbInfo(int mode, CString& text);
