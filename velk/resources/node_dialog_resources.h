// The node dialogs' templates: the node parameters dialog (6092) with its three pages (6103 the own
// node, 6104 the external nodes, 6105 the support-system units) and the add-node dialog (6095), with
// the control ids the dialogs and their tests drive. They belong to the program's own module, which
// RegisterVelkResources registers.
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

    IDD_DEFINE_NODE_PARAMETERS = 6092,
    IDC_NODE_TAB = 7146,
    IDC_ALL_HUB_POSITIONS = 7134,
    IDC_NODE_RESET = 6365,

    IDD_OWN_HUB_POSITION = 6103,
    IDC_SUPPORT_SYSTEM_LABEL = 7039,
    IDC_SUPPORT_SYSTEM_TRUE = 7037,
    IDC_SUPPORT_SYSTEM_FALSE = 7038,
    IDC_OWN_HUB_LABEL = 7020,
    IDC_OWN_HUB_POSITION = 7080,
    IDC_OWN_HUB_TEXT = 7140,
    IDC_OWN_ORDER_LABEL = 7347,
    IDC_OWN_CASCADING_ORDER = 7349,
    IDC_SHARED_CABINET_ID = 6969,
    IDC_OWN_LOGICAL_LABEL = 7029,
    IDC_OWN_LOGICAL_NAME = 6972,
    IDC_OWN_FULL_LABEL = 7030,
    IDC_OWN_FULL_NAME = 7141,

    IDD_EXTERNAL_HUB_POSITION = 6104,
    IDC_EXTERNAL_NODES = 6567,
    IDC_EXTERNAL_HUB_LABEL = 7018,
    IDC_EXTERNAL_HUB_POSITION = 7065,
    IDC_EXTERNAL_HUB_TEXT = 7143,
    IDC_ADD_NODE = 7086,
    IDC_DELETE_NODE = 7012,
    IDC_EXTERNAL_ORDER_LABEL = 7348,
    IDC_EXTERNAL_CASCADING_ORDER = 6857,
    IDC_EXTERNAL_LOGICAL_LABEL = 7138,
    IDC_EXTERNAL_LOGICAL_NAME = 6978,
    IDC_EXTERNAL_FULL_LABEL = 7139,
    IDC_EXTERNAL_FULL_NAME = 7144,

    IDD_SUPPORT_SYSTEM_HUB_POSITION = 6105,
    IDC_SUPPORT_SYSTEM_UNITS = 6562,
    IDC_UNIT_HUB_LABEL = 7019,
    IDC_UNIT_HUB_POSITION = 7085,
    IDC_UNIT_HUB_TEXT = 7145,
};

// The dialogs' tables; they live as long as the program.
velk::ui::ResourceModule NodeDialogTables();

} // namespace velk::resources
