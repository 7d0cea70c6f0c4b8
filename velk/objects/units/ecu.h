// The energy control unit (ECU, FuncType 2): its software revisions, the battery backup-time test
// result, its station log and its reset.
#pragma once

#include "ru_main.h"
#include "kolm/kolm_reply_records.h"

class CECU_Obj : public TOperTable<CECU_Obj, CRU_MainObj>
{
public:
    static constexpr const char* kClassName = "CECU_Obj";
    explicit CECU_Obj(int instance);

    // 15 ("not implemented") without asking when the station lacks the backup-time capability.
    ServiceResult GetBatteryBackupTimeTestResult(SpecificDynamic_EC_Parameters& result);
    ServiceResult GetKolm_Log(int instance, CString& log, ProgressRptFunc progress, LogAreaType area,
                              bool firstRead, FuncType funcType);
    // Stops the monitors that read through ECU `instance`, then this unit's, and resets it.
    ServiceResult Reset(int instance);

private:
    CString m_ramLabel;
    CString m_flashInitLabel;
    CString m_flashApplLabel;
};
