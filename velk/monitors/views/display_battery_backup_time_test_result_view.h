// The result of the station's last battery backup-time test, read once through the unit that runs
// it (a DXU, or an ECU where the cabinet has one) under the progress dialog.
#pragma once

#include "kolm/kolm_reply_records.h"
#include "velk/monitors/views/display_view_engine.h"

class CDXU_Obj;
class CECU_Obj;

class CDisplayBatteryBackupTimeTestResultView : public CDisplayViewOf<CDisplayBatteryBackupTimeTestResultView>
{
    DECLARE_DYNCREATE(CDisplayBatteryBackupTimeTestResultView)
public:
    ~CDisplayBatteryBackupTimeTestResultView() override;
    // The unit's FuncType picks the class: 0 the DXU, any other the ECU.
    int BindObject(CBaseObject* object, int funcType) override;
    int SetObject(CBaseObject* object) override;
    int SetObject(CBaseObject* object, int funcType);
    void UpdateView();
    // Read once, when the view opens.
    void Update() override {}

    // The view's text for the read's result and the record it filled.
    static CString ResultText(ServiceResult read, const SpecificDynamic_EC_Parameters& record);

private:
    CDXU_Obj* m_dxu_object = nullptr;
    CECU_Obj* m_ecu_object = nullptr;
    CBaseObject* m_object = nullptr;
};
