// The Tools menu's dialogs: the two Options dialogs (4016 local, 4026 remote) and the Wizards dialog
// (4036), with the control ids the dialogs and their tests use, and the message of a second running
// terminal (IDS_OTHER_VELK_RUNNING). They belong to the program's own module, which RegisterVelkResources
// registers.
#pragma once

#include "platform/ui/resources.h"
#include "platform/ui/ui_defs.h"
#include "velk/resources/command_ids.h"

namespace velk::resources
{

enum : UINT
{
    IDD_VELK_SETUP = 4016,
    IDD_REMOTE_VELK_SETUP = 4026,
    IDD_VELK_WIZARD = 4036,

    IDC_SERIAL_GROUP = 4020,
    IDC_COM_PORT_LABEL = 4019,
    IDC_COM_PORT = 4024,
    IDC_SPEED_LABEL = 4029,
    IDC_SPEED = 4030,
    IDC_FIELD_GROUP = 4017,
    IDC_FIELD_PATH = 4010,
    IDC_TRACE_LOG = 4034,
    IDC_CONNECTION_GROUP = 4033,
    IDC_CONNECTION_PATH = 4032,

    IDC_WIZARD_LIST = 4025,
    IDC_WIZARD_TEXT = 4026,
};

// The dialogs' tables; they live as long as the program.
velk::ui::ResourceModule ToolsDialogTables();

} // namespace velk::resources
