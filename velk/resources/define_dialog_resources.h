// The define dialogs' templates and messages, with the control ids the dialogs and their tests drive:
// the TEI dialog (6031) and the TNOM dialog (6036). They belong to the program's own module, which
// RegisterVelkResources registers.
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

    IDD_DEFINE_TNOM = 6036,
    IDC_TNOM_GROUP = 6729,
    IDC_TNOM_USE_LABEL = 6730,
    IDC_TNOM_ON = 6582,
    IDC_TNOM_OFF = 6581,
    IDC_TNOM_TIMESLOT_LABEL = 6728,
    IDC_TNOM_TIMESLOT_EDIT = 6491,
    IDC_TNOM_NODE_ID_LABEL = 6691,
    IDC_TNOM_NODE_ID_EDIT = 6477,
};

// The dialogs' tables; they live as long as the program.
velk::ui::ResourceModule DefineDialogTables();

} // namespace velk::resources
