// The view bar's resources: its empty dialog (8010), the tab captions and the View menu's names and
// prompts of the pages. They belong to the program's own module, which RegisterVelkResources
// registers.
#pragma once

#include "platform/ui/resources.h"
#include "platform/ui/ui_defs.h"

namespace velk::resources
{

inline constexpr UINT kViewBarTemplate = 8010; // the empty dialog the bar is made of
inline constexpr UINT kViewBarId = 8168;
// The object page's template, its controls and the tree's two item pictures.
inline constexpr UINT kObjectViewTemplate = 8019;
inline constexpr UINT kObjectTypesLabel = 8274;
inline constexpr UINT kObjectTree = 8271;
inline constexpr UINT kObjectList = 8272;
inline constexpr UINT kObjectItemIcon = 8134;
inline constexpr UINT kObjectSelectedItemIcon = 8138;

inline constexpr UINT kSystemViewName = 8159;
inline constexpr UINT kSystemViewCommand = 8160;
inline constexpr UINT kCabinetViewName = 8152;
inline constexpr UINT kCabinetViewCommand = 8158;
inline constexpr UINT kRadioViewName = 8188;
inline constexpr UINT kRadioViewCommand = 8191;
inline constexpr UINT kObjectViewName = 8166;
inline constexpr UINT kObjectViewCommand = 8171;
inline constexpr UINT kCabinetCaption = 8202; // "Cabinet", followed by the cabinet number
inline constexpr UINT kRadioCaption = 8196;   // "Radio"

// A cabinet page's name and command. The names "Cabinet &0" to "Cabinet &4" stand at 8153 to 8157 and
// the prompts of cabinets 0 to 3 at 8173, 8175, 8177 and 8179; the other cabinets have a block of
// their own, so that no two pages share a command.
inline constexpr UINT kCabinetNameFirst = 8153;
inline constexpr int kCabinetNamesInFirstBlock = 5;
inline constexpr UINT kCabinetNameBlock = 8600;    // + N for cabinet N of 5 and more
inline constexpr UINT kCabinetCommandBlock = 8650; // + N for cabinet N of 4 and more
inline constexpr int kCabinetCommandsInFirstBlock = 4;
// Cabinet numbers a page can be named for: the station's cabinets 0 to 31.
inline constexpr int kMaxCabinetPageNumber = 31;

constexpr UINT CabinetViewName(int cabinet)
{
    return cabinet < kCabinetNamesInFirstBlock ? kCabinetNameFirst + static_cast<UINT>(cabinet)
                                               : kCabinetNameBlock + static_cast<UINT>(cabinet);
}
constexpr UINT CabinetViewCommand(int cabinet)
{
    return cabinet < kCabinetCommandsInFirstBlock ? 8173u + 2u * static_cast<UINT>(cabinet)
                                                  : kCabinetCommandBlock + static_cast<UINT>(cabinet);
}

// Help contexts of the pages (131072 plus the template of a page of the kind).
inline constexpr DWORD kSystemViewHelp = 139072;
inline constexpr DWORD kCabinetViewHelp = 139086;
inline constexpr DWORD kRadioViewHelp = 139087;
inline constexpr DWORD kObjectViewHelp = 139091;

// The bar's tables; they live as long as the program.
velk::ui::ResourceModule ViewBarTables();

} // namespace velk::resources
