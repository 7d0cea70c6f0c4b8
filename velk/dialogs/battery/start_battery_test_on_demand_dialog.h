// Starts the newer family's battery test on demand (form 6108): the technician chooses whether the
// test is forced, then the station is asked under a progress dialog.
// Not on the define-dialog engine's field rows: it has no number field, and its one request is no
// store of values.
#pragma once

#include "velk/operation/operation_instance.h"

#include "platform/ui/dialog.h"

class CBaseObject;

class CStartBatteryTestOnDemandDialog
    : public velk::ui::CDialog,
      public COperationInstance<CStartBatteryTestOnDemandDialog, NoProgressDialog::kFault>
{
public:
    static constexpr const char* kClassName = "CStartBatteryTestOnDemandDialog";

    CStartBatteryTestOnDemandDialog();
    ~CStartBatteryTestOnDemandDialog() override;

    static void InitOperations(int argument);
    static void Operate(CBaseObject* object);

    int GetForced() const { return m_forced; }
    int GetStarted() const { return m_started; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnHelpInfo(HELPINFO* helpInfo) override;

private:
    int m_forced = 0;
    int m_started = 0;
};
