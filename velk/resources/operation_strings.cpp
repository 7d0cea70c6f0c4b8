// The strings of the link and IDB operations: their terminal-menu and IDB-menu entries and the texts
// they show, each as the system words it (the IDB menu's own rows are the main menu's), and the units'
// monitor entry.
#include "velk/resources/operation_strings.h"

#include "velk/resources/command_ids.h"

#include <iterator>

namespace velk::resources
{
namespace
{

using velk::ui::StringResource;

// Each row pairs an id with its text, so rows can be reordered freely as far as this file goes. An
// ampersand marks the menu letter: "Connect &Velk Link" answers to V and "Disconnect V&elk Link"
// to E, which keeps the two apart. Some rows are file names such as cable_list.txt rather than
// messages, so rewording one changes a name. Long texts are split into adjacent literals that the
// compiler joins, and the space at the end of "could not " is what separates it from "handle". The
// automatic reset text ends in a blank line, which sets any text appended to it apart.
const StringResource kOperationStrings[] = {
    {IDS_ECU_MONITORS_STOPPED, "All running monitors on the ECU will be stopped !"},
    {IDS_MONITORS_STOPPED, "All running monitors will be stopped!"},
    {IDS_CABLE_LIST_FILE, "cable_list.txt"},
    {ID_CONNECT_LINK_FOOTER, "Connect to Kolm with a Velk link"},
    {ID_CONNECT_LINK, "Connect &Velk Link"},
    {ID_CONNECT_FOOTER, "Connect the Velk and the Kolm\nConnect"},
    {ID_CONNECT, "&Connect"},
    {IDS_DISCONNECT_FAILED, "Could not disconnect the Velk from the Kolm"},
    {IDS_COULD_NOT_OPEN_FILE, "Could not open file!"},
    {IDS_BATTERY_LOG_TEXT_FILE, "battery_log.txt"},
    {IDS_BATTERY_LOG_XML_FILE, "battery_log.xml"},
    {IDS_COULD_NOT_OPEN_IDB, "Could Not Open the IDB!"},
    {IDS_COULD_NOT_SAVE_FILE, "Could not save file!"},
    {IDS_COULD_NOT_SAVE_IDB, "Could Not Save the IDB!"},
    {ID_DISCONNECT_LINK_FOOTER, "Disconnect the Velk link from Kolm"},
    {ID_DISCONNECT_LINK, "Disconnect V&elk Link"},
    {ID_DISCONNECT_FOOTER, "Disconnect the Velk from the Kolm\nDisconnect"},
    {ID_DISCONNECT, "&Disconnect"},
    {IDS_REPORTS_WILL_BE_ON, "Measurement reports will be set to on!"},
    {IDS_SSQIU_WILL_BE_ON, "SSQIU will be set to on!"},
    {IDS_OVERWRITE_KOLM_IDB, "Do you really want to overwrite the IDB data in the Kolm ?"},
    {ID_IDB_INFORMATION_FOOTER, "Display IDB Information\nDisplay IDB Information"},
    {ID_IDB_INFORMATION, "&Information"},
    {ID_IDB_STATUS_FOOTER, "Display status for the selected object"},
    {ID_IDB_STATUS, "&Status"},
    {IDS_INVENTORY_LIST_FILE, "inventory_list.txt"},
    {IDS_KOLM_MUST_BE_RESET,
     "The Kolm must be reset.\r\n\r\nOtherwise the installation will have no effect."},
    // The units' monitor entry.
    {ID_UNIT_MONITOR_FOOTER, "Start an event monitor."},
    {ID_UNIT_MONITOR, "&Monitor..."},
    {IDS_VELK_OLDER_THAN_KOLM, "The Velk revision is older than the Kolm!"},
    {IDS_OPEN_IDB_MISSING, "Could not open the IDB!\r\n\r\nThe file is missing!"},
    {IDS_OPEN_IDB_ILLEGAL_NAME, "Could not open the IDB!\r\n\r\nIllegal filename!"},
    {IDS_OPEN_IDB_NO_PERMISSION, "Could not open the IDB!\r\n\r\nInsufficient file permission!"},
    {IDS_OVERWRITE_VELK_IDB, "Do you really want to overwrite the IDB data in the Velk ?"},
    {IDS_KOLM_CANNOT_HANDLE_REVISION,
     "It is not possible to install this configuration into the Kolm.\r\n\r\nThe Kolm could not "
     "handle this revision of the configuration."},
    {IDS_AUTOMATIC_RESET_AFTER_INSTALL,
     "The Kolm will do an automatic reset after the IDB has been installed.\r\n\r\n"},
    {IDS_COULD_NOT_READ_KOLM_IDB,
     "Could not Read the Kolm IDB!\r\n\r\nThe Velk and Kolm has been disconnected!"},
    {IDS_TAKES_A_FEW_MINUTES, "This operation may take a few minutes."},
    {IDS_SAVE_IDB_ILLEGAL_NAME, "Could Not Save the IDB!\r\n\r\nIllegal Filename!"},
    {IDS_SAVE_IDB_NO_PERMISSION, "Could not save the IDB!\r\n\r\nInsufficient file permission!"},
    {IDS_SITE_DATA_FILE, "site_specific_data.txt"},
    {IDS_IDB_UNKNOWN_CONTENT,
     "The IDB contains information that is unknown to this version of the Velk.\r\nTo access this "
     "information, please upgrade to newer version of the Velk."},
    {IDS_KOLM_NO_SPLITTERS,
     "It is not possible to install this configuration into the Kolm.\r\n\r\nThe Kolm SW does not "
     "support SPLITTER configurations."},
    {IDS_SW_DOWNLOAD_RUNNING, "The Kolm Software Download is already running, please close it and try again"},
    {IDS_CANCELLED_DISCONNECT, "Operation cancelled.\r\nThe Velk will be disconnected."},
    {IDS_CANCELLED_DATA_SENT,
     "Operation cancelled.\r\nData may have been sent to the Kolm.\r\nThe IDB in the Kolm might be "
     "different from the IDB in Velk.\r\nThe Velk will be disconnected."},
    {IDS_OPEN_IDB_INCOMPATIBLE, "Could not open the IDB!\r\n\r\nIncompatible IDB!"},
};

} // namespace

// The table has internal linkage, so other files reach it through this function. The span is a
// view and not a copy: the caller owns nothing and frees nothing, and the rows it points at have
// static storage. The elements are const, so a caller that wants to change a text has to make its
// own copy.
std::span<const velk::ui::StringResource> OperationStrings()
{
    // The two pointers give the span its start and its length, the length coming from the array's
    // own type. A row added to or removed from the table is therefore picked up here without a
    // count to maintain.
    return {std::begin(kOperationStrings), std::end(kOperationStrings)};
}

} // namespace velk::resources
