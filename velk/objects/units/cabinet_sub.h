// The cabinet sub-unit: the cabinet-level support data of the IDB (hardware information and
// production data, system voltage, climate control values) of the cabinet whose number is the
// object's instance. On cabinet type 51 the one object also carries the cabinet's SCU function.
#pragma once

#include "info_rows.h"
#include "ru_active.h"
#include "kolm/kolm_idb_records.h"

#include <vector>

struct Kolm_ClimateControlData;

class CCabinetSub_Obj : public TOperTable<CCabinetSub_Obj, CRU_ActiveObj>
{
public:
    static constexpr const char* kClassName = "CCabinetSub_Obj";
    explicit CCabinetSub_Obj(int instance) : TOperTable("CabinetSub", instance, ftCABINET_SUB, -1, votNone) {}

    void GetInfo(CString& info) override;
    void GetMacroInfo(CMapStringToString& info) override;

    ServiceResult GetHW_Info(CString& productNo, CString& revision, CString& serialNo, CString& freeText,
                             CString& unitName);
    // The two YYMMDD texts, set only on success; 25 otherwise.
    ServiceResult GetProduction(CString& production, CString& service);
    // To every function; stops at the first write that raised an error. 25 when nothing was written.
    ServiceResult SetHW_Info(const CString& productNo, const CString& revision, const CString& serialNo,
                             const CString& freeText);
    // The same, to the cabinet sub-unit functions (FuncType 102) only.
    ServiceResult SetHW_Info(const CString& productNo, const CString& revision, const CString& serialNo,
                             const CString& freeText, const CString& productName, int unitType,
                             const CString& productionDate);
    ServiceResult GetSystemVoltage(float& volts);
    ServiceResult SetSystemVoltage(float volts);
    ServiceResult SetClimateControlValues(Kolm_ClimateControlData& data);

private:
    // The climate name and the system voltage as the text or the map shows them.
    std::vector<InfoRow> InfoRows(bool forText, CabinetType cabinetType);
    BYTE Cabinet() const { return static_cast<BYTE>(m_index & 0xFF); }
};
