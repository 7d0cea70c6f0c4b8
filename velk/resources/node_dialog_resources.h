// The node dialogs' templates: the add-node dialog (6095), with the control ids the dialog and its
// tests drive. They belong to the program's own module, which RegisterVelkResources registers.
#pragma once

#include "platform/ui/resources.h"
#include "platform/ui/ui_defs.h"

namespace velk::resources
{

enum : UINT
{
    IDD_ADD_NEW_NODE = 6095,
    IDC_HUB_ADDRESS = 7070,
    IDC_ALL_HUB_POSITIONS_NEW_NODE = 7136,
    IDC_CASCADING_ORDER_LABEL = 7350,
    IDC_CASCADING_ORDER = 6857,
    IDC_NEW_NODE_LOGICAL_NAME = 7135,
    IDC_FULL_NAME_LABEL = 7031,
    IDC_NEW_NODE_FULL_NAME = 7137,
    IDC_HUB_ADDRESS_TEXT = 7143,
    IDC_CASCADING_ORDER_TEXT = 7140,
};

// The dialogs' tables; they live as long as the program.
velk::ui::ResourceModule NodeDialogTables();

} // namespace velk::resources
