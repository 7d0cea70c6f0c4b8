// The define dialogs' templates and messages, with the control ids the dialogs and their tests drive:
// the TEI dialog (6031). They belong to the program's own module, which RegisterVelkResources
// registers.
#pragma once

#include "platform/ui/resources.h"
#include "platform/ui/ui_defs.h"
#include "velk/resources/command_ids.h"

namespace velk::resources
{

enum : UINT
{
    // The "Reset" button of every define dialog.
    IDC_DEFINE_RESET = 6637,

    IDD_DEFINE_TEI = 6031,
    IDC_TEI_VALUE_LABEL = 6709,
    IDC_TEI_EDIT = 6738,
};

// The dialogs' tables; they live as long as the program.
velk::ui::ResourceModule DefineDialogTables();

} // namespace velk::resources
