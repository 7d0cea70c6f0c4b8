// The strings of the link and IDB operations: their terminal-menu and IDB-menu entries and the texts
// they show, each as the system words it (the IDB menu's own rows are the main menu's).
#include "velk/resources/operation_strings.h"

#include <iterator>

namespace velk::resources
{
namespace
{

using velk::ui::StringResource;

const StringResource kOperationStrings[] = {
    {46002, "All running monitors on the ECU will be stopped !"},
    {46005, "All running monitors will be stopped!"},
    {46014, "cable_list.txt"},
    {46040, "Connect to Kolm with a Velk link"},
    {46041, "Connect &Velk Link"},
    {46042, "Connect the Velk and the Kolm\nConnect"},
    {46043, "&Connect"},
    {46048, "Could not disconnect the Velk from the Kolm"},
    {46056, "Could not open file!"},
    {46057, "Could Not Open the IDB!"},
    {46060, "Could not save file!"},
    {46061, "Could Not Save the IDB!"},
    {46139, "Disconnect the Velk link from Kolm"},
    {46140, "Disconnect V&elk Link"},
    {46141, "Disconnect the Velk from the Kolm\nDisconnect"},
    {46142, "&Disconnect"},
    {46143, "Measurement reports will be set to on!"},
    {46144, "SSQIU will be set to on!"},
    {46171, "Do you really want to overwrite the IDB data in the Kolm ?"},
    {46191, "Display IDB Information\nDisplay IDB Information"},
    {46192, "&Information"},
    {46194, "Display status for the selected object"},
    {46195, "&Status"},
    {46209, "inventory_list.txt"},
    {46216, "The Kolm must be reset.\r\n\r\nOtherwise the installation will have no effect."},
    {46239, "The Velk revision is older than the Kolm!"},
    {46240, "Could not open the IDB!\r\n\r\nThe file is missing!"},
    {46241, "Could not open the IDB!\r\n\r\nIllegal filename!"},
    {46242, "Could not open the IDB!\r\n\r\nInsufficient file permission!"},
    {46247, "Do you really want to overwrite the IDB data in the Velk ?"},
    {46265, "It is not possible to install this configuration into the Kolm.\r\n\r\nThe Kolm could not "
            "handle this revision of the configuration."},
    {46270, "The Kolm will do an automatic reset after the IDB has been installed.\r\n\r\n"},
    {46271, "Could not Read the Kolm IDB!\r\n\r\nThe Velk and Kolm has been disconnected!"},
    {46278, "This operation may take a few minutes."},
    {46285, "Could Not Save the IDB!\r\n\r\nIllegal Filename!"},
    {46286, "Could not save the IDB!\r\n\r\nInsufficient file permission!"},
    {46301, "site_specific_data.txt"},
    {46325, "The IDB contains information that is unknown to this version of the Velk.\r\nTo access this "
            "information, please upgrade to newer version of the Velk."},
    {46329, "It is not possible to install this configuration into the Kolm.\r\n\r\nThe Kolm SW does not "
            "support SPLITTER configurations."},
    {46331, "The Kolm Software Download is already running, please close it and try again"},
    {46339, "Operation cancelled.\r\nThe Velk will be disconnected."},
    {46340, "Operation cancelled.\r\nData may have been sent to the Kolm.\r\nThe IDB in the Kolm might be "
            "different from the IDB in Velk.\r\nThe Velk will be disconnected."},
    {47013, "Could not open the IDB!\r\n\r\nIncompatible IDB!"},
};

} // namespace

std::span<const velk::ui::StringResource> OperationStrings()
{
    return {std::begin(kOperationStrings), std::end(kOperationStrings)};
}

} // namespace velk::resources
