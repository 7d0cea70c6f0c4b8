#include "velk/dialogs/define_dialogs_install.h"

#include "velk/dialogs/define_tei_dialog.h"
#include "velk/dialogs/display_battery_log_operation.h"
#include "velk/operation/registrations.h"

void InstallDefineDialogs()
{
    VELK_CHECK(operation::BindRegistrant(CDefineTEI_Dialog::kClassName, &CDefineTEI_Dialog::InitOperations));
    VELK_CHECK(operation::BindRegistrant("CDisplayBatteryLogOperation",
                                         &CDisplayBatteryLogOperation::InitOperations));
}
