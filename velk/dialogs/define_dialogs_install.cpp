#include "velk/dialogs/define_dialogs_install.h"

#include "velk/dialogs/define_node_parameters_dialog.h"
#include "velk/dialogs/define_tei_dialog.h"
#include "velk/operation/registrations.h"

void InstallDefineDialogs()
{
    VELK_CHECK(operation::BindRegistrant(CDefineTEI_Dialog::kClassName, &CDefineTEI_Dialog::InitOperations));
    VELK_CHECK(operation::BindRegistrant(CDefineNodeParametersDialog::kClassName,
                                         &CDefineNodeParametersDialog::InitOperations));
}
