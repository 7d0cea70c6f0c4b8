// The templates, pictures and strings of the dialog parts the operations and the program's dialogs
// share (velk/shell/common): the TG delay dialog (6034), the field-configuration dialog (6044) with
// its two tree pictures, and the messages of the cancel dialog and the spare-bits check. They belong
// to the program's own module, which RegisterVelkResources registers.
#pragma once

#include "platform/ui/resources.h"
#include "platform/ui/ui_defs.h"
#include "velk/resources/command_ids.h"

namespace velk::resources
{

enum : UINT
{
    IDD_DEFINE_TG_DELAY = 6034,
    IDC_TG_INSTANCE_LABEL = 6727,
    IDC_TG_INSTANCE = 6490,
    IDC_TG_DELAY_LABEL = 6986,
    IDC_TG_DELAY = 6489,

    IDD_FIELD_CONFIG = 6044,
    IDC_FIELD_TREE = 6514,
    IDC_FIELD_OPEN = 6583,
    IDC_FIELD_NAME_LABEL = 6418,
    IDC_FIELD_NAME = 6417,
    IDC_FIELD_DESCRIPTION = 6650,
    IDI_FIELD_CONFIGURATION = 6795,
    IDI_FIELD_FOLDER = 6798,
};

// The tables; they live as long as the program.
velk::ui::ResourceModule SharedDialogTables();

} // namespace velk::resources
