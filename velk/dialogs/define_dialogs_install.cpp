#include "velk/dialogs/define_dialogs_install.h"

#include "velk/dialogs/define_tei_dialog.h"
#include "velk/operation/registrations.h"

void InstallDefineDialogs()
{
    VELK_CHECK(operation::BindRegistrant(CDefineTEI_Dialog::kClassName, &CDefineTEI_Dialog::InitOperations));
}
