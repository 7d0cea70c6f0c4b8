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
    {46005, "All running monitors will be stopped!"},
    {46040, "Connect to Kolm with a Velk link"},
    {46041, "Connect &Velk Link"},
    {46042, "Connect the Velk and the Kolm\nConnect"},
    {46043, "&Connect"},
    {46048, "Could not disconnect the Velk from the Kolm"},
    {46139, "Disconnect the Velk link from Kolm"},
    {46140, "Disconnect V&elk Link"},
    {46141, "Disconnect the Velk from the Kolm\nDisconnect"},
    {46142, "&Disconnect"},
    {46143, "Measurement reports will be set to on!"},
    {46144, "SSQIU will be set to on!"},
    {46239, "The Velk revision is older than the Kolm!"},
    {46247, "Do you really want to overwrite the IDB data in the Velk ?"},
    {46271, "Could not Read the Kolm IDB!\r\n\r\nThe Velk and Kolm has been disconnected!"},
    {46278, "This operation may take a few minutes."},
    {46339, "Operation cancelled.\r\nThe Velk will be disconnected."},
};

} // namespace

std::span<const velk::ui::StringResource> OperationStrings()
{
    return {std::begin(kOperationStrings), std::end(kOperationStrings)};
}

} // namespace velk::resources
