// Each text as the system words it; the log file name's pattern is one of them.
#include "velk/resources/log_operation_strings.h"

namespace velk::resources
{
namespace
{

using velk::ui::StringResource;

const StringResource kLogOperationStrings[] = {
    {46063, "Create a Zip file"},
    {46064, "Create Zip..."},
    {46163, "%s%s_log.txt"},
    {46164, "Display %s Log..."},
    {46165, "Display a log from the Kolm"},
    {46166, "Display &Log"},
    {46172, "Quil Wizard"},
    {46173, "Quil Wizard"},
    {46190, "Get Info for macro"},
    {46276, "Receiving %s Log..."},
    {46317, "Unzip operation"},
    {46318, "Unzip Operation"},
    {46393, ""},
    {46394, ""},
    {47030, "Display RE additional log"},
    {47031, "Display RE additional log"},
};

} // namespace

std::span<const velk::ui::StringResource> LogOperationStrings()
{
    return kLogOperationStrings;
}

} // namespace velk::resources
