// The connection dialogs' templates: the PCM connect dialog (6015), the IP connect dialog (6016), its
// Favorite List (6081) and the name of a new folder or saved connection (6082), with the control ids
// the dialogs and their tests drive. They belong to the program's own
// module, which RegisterVelkResources registers.
#pragma once

#include "platform/ui/resources.h"
#include "platform/ui/ui_defs.h"
#include "velk/resources/command_ids.h"

namespace velk::resources
{

enum : UINT
{
    IDD_CONNECT_KOLM = 6015,
    IDC_STAND_ALONE = 6655,
    IDC_CASCADE = 6386,
    IDC_TEI_LABEL = 6710,
    IDC_TEI_VALUE = 6487,
    IDC_TIMESLOT = 6492,

    IDD_CONNECT_RVELKIP = 6016,
    IDC_CONNECTION_NAME = 6511,
    IDC_DREL_USER = 6828,
    IDC_DREL_ADDRESS = 6824,
    IDC_DREL_PORT = 6827,
    IDC_BSC_ADDRESS = 6823,
    IDC_BSC_PORT = 6826,
    IDC_MO_INDEX = 6570,
    IDC_BSC_PASSWORD = 6825,
    IDC_FAVORITES = 7125,
    IDC_INTERFACE_GROUP = 6534,
    IDC_BSC_GROUP = 6735,
    IDC_DREL = 6821,
    IDC_SARN = 6822,
    IDC_RESET = 6793,

    IDD_CONNECTION_PARAMETERS = 6081,
    IDC_SAVE_CONNECTION = 6968,
    IDC_REMOVE = 6635,
    IDC_ADD_FOLDER = 6963,
    IDC_PARAMETER_SET_TREE = 6967,

    IDD_ADD_NEW = 6082,
    IDC_NEW_LOCATION = 6964,
    IDC_NEW_NAME_LABEL = 6658,
    IDC_NEW_NAME = 6976,

    IDD_DREL_BSC_PASSWORD = 6119,
    IDC_DREL_PASSWORD = 6975,
    IDC_STATION_BSC_PASSWORD = 6976,
    IDC_CONNECTION_FAILED = 7229,
    IDC_SKIP_KOLM = 7228,
    IDC_SKIP_ALL = IDABORT,

    IDD_SET_KOLM_PASSWORD = 6118,
    IDC_CONNECTION_FILE = 6978,
    IDC_SELECT_FILE = 7231,
    IDC_PASSWORD_CONFIRMATION = 7230,
    IDC_SET_PASSWORD = 7232,
    IDC_NEW_PASSWORD_LABEL = 7224,
    IDC_NEW_PASSWORD = 7222,
    IDC_CONFIRM_LABEL = 7225,
    IDC_CONFIRM_PASSWORD = 7223,
    IDC_CLEAR_PASSWORD = 7233,
    IDC_PROGRESS_INFORMATION = 6969,
    IDC_WIZARD_OK = 7227,
};

// Help contexts: 131072 plus the template.
inline constexpr DWORD kConnectKolmHelp = 137087;
inline constexpr DWORD kConnectRvelkipHelp = 137088;
inline constexpr DWORD kSetKolmPasswordHelp = 137190;
inline constexpr DWORD kDrelBscPasswordHelp = 137191;

// The dialogs' tables; they live as long as the program.
velk::ui::ResourceModule ConnectDialogTables();

} // namespace velk::resources
