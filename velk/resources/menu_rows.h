// The rows of the main window's "&Maintenance" and "&Configuration" menus and of the "&Define" popup,
// with their menu texts and prompts: one table each, read by the operation manager for its lists and
// by the string table for the texts.
#pragma once

#include "platform/core/win_handles.h"
#include "platform/ui/ui_defs.h"

#include <span>

namespace velk::resources
{

// When a row is in its list.
enum class MenuRowWhen
{
    kAlways,
    kProduction,      // Production Mode on
    kNotProduction,   // Production Mode off
    kMaintenanceMode, // the station or IDB speaks of maintenance modes (entry 2)
    kLocalRemote,     // the station or IDB speaks of local/remote states (entry 2)
    kStructRevAbove168,
};

struct MenuRowData
{
    int nameID;
    const char* text;
    int footerID;
    const char* prompt;
    int itemType;
    int popupType;
    unsigned char single;
    MenuRowWhen when = MenuRowWhen::kAlways;
};

std::span<const MenuRowData> MaintenanceRows();
// The configuration rows before the define list, the define list, and those after it.
std::span<const MenuRowData> ConfigurationRowsBefore();
std::span<const MenuRowData> DefineRows();
std::span<const MenuRowData> ConfigurationRowsAfter();

} // namespace velk::resources
