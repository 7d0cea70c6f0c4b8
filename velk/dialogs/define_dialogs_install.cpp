#include "velk/dialogs/define_dialogs_install.h"

#include "velk/dialogs/define_tei_dialog.h"
#include "velk/dialogs/define_tnom_dialog.h"
#include "velk/operation/registrations.h"

void InstallDefineDialogs()
{
    VELK_CHECK(operation::BindRegistrant(CDefineTEI_Dialog::kClassName, &CDefineTEI_Dialog::InitOperations));
    VELK_CHECK(
        operation::BindRegistrant(CDefineTNOM_Dialog::kClassName, &CDefineTNOM_Dialog::InitOperations));
}
