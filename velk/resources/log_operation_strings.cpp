// Each text as the system words it; the log file name's pattern is one of them.
#include "velk/resources/log_operation_strings.h"
#include "velk/resources/command_ids.h"

namespace velk::resources
{
namespace
{

using velk::ui::StringResource;

const StringResource kLogOperationStrings[] = {
    {ID_CREATE_ZIP_FOOTER, "Create a Zip file"},
    {ID_CREATE_ZIP, "Create Zip..."},
    {IDS_LOG_FILE_NAME, "%s%s_log.txt"},
    {IDS_DISPLAY_LOG_PROGRESS, "Display %s Log..."},
    {ID_DISPLAY_LOG_FOOTER, "Display a log from the Kolm"},
    {ID_DISPLAY_LOG, "Display &Log"},
    {ID_QUIL_WIZARD_FOOTER, "Quil Wizard"},
    {ID_QUIL_WIZARD, "Quil Wizard"},
    {ID_GET_INFO, "Get Info for macro"},
    {IDS_RECEIVING_LOG, "Receiving %s Log..."},
    {ID_UNZIP_FOOTER, "Unzip operation"},
    {ID_UNZIP, "Unzip Operation"},
    {ID_DISPLAY_POST_MORTEM_LOG, ""},
    {ID_DISPLAY_POST_MORTEM_LOG_FOOTER, ""},
    {ID_DISPLAY_RE_ADDITIONAL_LOG, "Display RE additional log"},
    {ID_DISPLAY_RE_ADDITIONAL_LOG_FOOTER, "Display RE additional log"},
};

} // namespace

std::span<const velk::ui::StringResource> LogOperationStrings()
{
    return kLogOperationStrings;
}

} // namespace velk::resources
