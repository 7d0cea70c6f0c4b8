#include "velk/resources/velk_resources.h"

#include "velk/resources/cabinet_resources.h"
#include "velk/resources/radio_resources.h"
#include "velk/resources/connect_dialog_resources.h"
#include "velk/resources/define_dialog_resources.h"
#include "velk/resources/create_idb_resources.h"
#include "velk/resources/tools_dialog_resources.h"
#include "velk/resources/shared_dialog_resources.h"
#include "velk/resources/frame_resources.h"
#include "velk/resources/log_operation_strings.h"
#include "velk/resources/operation_strings.h"
#include "velk/resources/result_view_resources.h"
#include "velk/resources/menu_rows.h"
#include "velk/resources/monitor_dialog_resources.h"
#include "velk/resources/node_dialog_resources.h"
#include "velk/resources/backup_time_test_resources.h"
#include "velk/resources/battery_test_resources.h"
#include "velk/resources/power_battery_resources.h"
#include "velk/resources/battery_parameters_resources.h"
#include "velk/resources/view_bar_resources.h"
#include "velk/resources/view_resources.h"

#include "platform/ui/ui_defs.h"

#include <array>
#include <cstdint>
#include <vector>

namespace velk::resources
{
namespace
{

using velk::ui::ControlKind;
using velk::ui::DialogControl;
using velk::ui::DialogTemplate;

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

const DialogControl kProgressControls[] = {
    {IDC_PROGRESS_TEXT, ControlKind::kStatic, "", kChild | SS_LEFT, 5, 7, 186, 15},
    {IDC_PROGRESS_BAR, ControlKind::kProgress, "", kChild | WS_BORDER, 3, 29, 134, 11},
    {IDC_PROGRESS_SLIDE, ControlKind::kBitmap, "6077", WS_CHILD | SS_BITMAP, 5, 30, 28, 9},
    {IDCANCEL, ControlKind::kButton, "Cancel", kChild | BS_PUSHBUTTON | WS_TABSTOP, 144, 27, 47, 15},
};

const DialogControl kPasswordControls[] = {
    {-1, ControlKind::kStatic, "Kolm Password:", kChild | SS_LEFT, 11, 14, 50, 8},
    {IDC_PASSWORD_EDIT, ControlKind::kEdit, "",
     kChild | ES_PASSWORD | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 62, 12, 198, 14},
    {IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 75, 50, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kChild | BS_PUSHBUTTON | WS_TABSTOP, 141, 50, 50, 14},
    {IDC_PASSWORD_USER, ControlKind::kStatic, "", WS_CHILD | SS_LEFT, 11, 31, 170, 8},
};

const DialogControl kDisplayFormControls[] = {
    {IDC_DISPLAY_TEXT, ControlKind::kEdit, "",
     kChild | ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY | WS_BORDER | WS_VSCROLL | WS_TABSTOP, 4, 1, 64,
     12},
};

const DialogControl kFieldConfigInfoControls[] = {
    {-1, ControlKind::kStatic, "Select which file to view:", kChild | SS_LEFT, 7, 7, 170, 8},
    {IDC_FIELD_INFO_IDB, ControlKind::kButton, "&IDB Info", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 7, 22, 54,
     14},
    {IDC_FIELD_INFO_ATTACHED, ControlKind::kButton, "&Attached File", kChild | BS_PUSHBUTTON | WS_TABSTOP, 66,
     22, 54, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kChild | BS_PUSHBUTTON | WS_TABSTOP, 125, 22, 54, 14},
};

const DialogTemplate kDialogs[] = {
    {IDD_DISPLAY_FORM, "", "MS Sans Serif", 8, WS_CHILD, 70, 15, kDisplayFormControls},
    // A popup with a caption bar and a modal frame, no caption text and no system menu.
    {IDD_PROGRESS, "", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION | DS_MODALFRAME, 198, 46, kProgressControls},
    {IDD_PASSWORD, "Password", "MS Shell Dlg", 8, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 267, 71,
     kPasswordControls},
    {IDD_FIELD_CONFIG_INFO, "Field Configuration Information", "MS Shell Dlg", 8,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 186, 43, kFieldConfigInfoControls},
};

// One slide image per colour scheme: a bar of the scheme's caption colour fading towards its ends.
std::vector<unsigned char> SlideImage(COLORREF colour)
{
    constexpr int rowBytes = (kSlideWidth * 3 + 3) & ~3;
    constexpr int pixelBytes = rowBytes * kSlideHeight;
    std::vector<unsigned char> bmp(54 + pixelBytes, 0);
    auto put32 = [&bmp](std::size_t at, std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            bmp[at + i] = static_cast<unsigned char>(v >> (8 * i));
    };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(2, static_cast<std::uint32_t>(bmp.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, kSlideWidth);
    put32(22, kSlideHeight);
    bmp[26] = 1;
    bmp[28] = 24;
    put32(34, pixelBytes);
    const int r = GetRValue(colour);
    const int g = GetGValue(colour);
    const int b = GetBValue(colour);
    for (int y = 0; y < kSlideHeight; ++y)
        for (int x = 0; x < kSlideWidth; ++x)
        {
            // Full colour in the middle, half way to white at the ends.
            const int distance = x < kSlideWidth / 2 ? kSlideWidth / 2 - x : x - kSlideWidth / 2 + 1;
            auto mix = [distance](int c) { return c + (255 - c) * distance / kSlideWidth; };
            unsigned char* const pixel = &bmp[54 + static_cast<std::size_t>(y) * rowBytes + x * 3];
            pixel[0] = static_cast<unsigned char>(mix(b));
            pixel[1] = static_cast<unsigned char>(mix(g));
            pixel[2] = static_cast<unsigned char>(mix(r));
        }
    return bmp;
}

// The caption colours of the schemes and their images; the last row takes every other colour.
struct SlideRow
{
    COLORREF caption;
    UINT bitmap;
    COLORREF picture;
};
const SlideRow kSlides[] = {
    {RGB(139, 161, 105), 6078, RGB(139, 161, 105)}, {RGB(10, 36, 106), 6076, RGB(10, 36, 106)},
    {RGB(0, 0, 128), 6075, RGB(0, 0, 128)},         {RGB(192, 192, 192), 6079, RGB(128, 128, 128)},
    {0xFFFFFFFFu, 6077, RGB(0, 84, 227)},
};

// The keys of the main window and every display frame (the menu 4001 is the frame's menu bar): the
// class library's standard keys and Select All.
const velk::ui::AcceleratorRow kFrameKeys[] = {
    {FVIRTKEY | FCONTROL, 'C', ID_EDIT_COPY},       {FVIRTKEY | FCONTROL, 'A', ID_EDIT_SELECT_ALL},
    {FVIRTKEY | FCONTROL, VK_INSERT, ID_EDIT_COPY}, {FVIRTKEY | FCONTROL, 'X', ID_EDIT_CUT},
    {FVIRTKEY | FSHIFT, VK_DELETE, ID_EDIT_CUT},    {FVIRTKEY | FCONTROL, 'V', ID_EDIT_PASTE},
    {FVIRTKEY | FSHIFT, VK_INSERT, ID_EDIT_PASTE},  {FVIRTKEY | FCONTROL, 'Z', ID_EDIT_UNDO},
    {FVIRTKEY | FALT, VK_BACK, ID_EDIT_UNDO},       {FVIRTKEY | FCONTROL, 'N', ID_FILE_NEW},
    {FVIRTKEY | FCONTROL, 'O', ID_FILE_OPEN},       {FVIRTKEY | FCONTROL, 'S', ID_FILE_SAVE},
    {FVIRTKEY | FCONTROL, 'P', ID_FILE_PRINT},      {FVIRTKEY, VK_F1, ID_HELP},
    {FVIRTKEY | FSHIFT, VK_F1, ID_CONTEXT_HELP},    {FVIRTKEY, VK_F6, ID_NEXT_PANE},
    {FVIRTKEY | FSHIFT, VK_F6, ID_PREV_PANE},
};
const velk::ui::AcceleratorResource kAccelerators[] = {{IDR_DISPLAY_FRAME, kFrameKeys}};

// The main window's strings, then the menu texts and prompts of the main-menu rows, each id once.
// The tables of the program's own module, the frame's first.
std::vector<velk::ui::ResourceModule> ModuleTables(const velk::ui::ResourceModule& frame)
{
    return {frame,
            ViewTables(),
            ViewBarTables(),
            CabinetTables(),
            RadioTables(),
            ConnectDialogTables(),
            DefineDialogTables(),
            ToolsDialogTables(),
            SharedDialogTables(),
            ResultViewTables(),
            MonitorDialogTables(),
            NodeDialogTables(),
            PowerBatteryTables(),
            CreateIdbDialogTables(),
            BackupTimeTestTables(),
            BatteryTestTables(),
            BatteryParametersTables()};
}

std::span<const velk::ui::StringResource> MenuStrings()
{
    static const std::vector<velk::ui::StringResource> strings = []
    {
        std::vector<velk::ui::StringResource> all;
        auto add = [&all](int id, const char* text)
        {
            for (const velk::ui::StringResource& known : all)
                if (known.id == static_cast<UINT>(id))
                    return;
            all.push_back({static_cast<UINT>(id), text});
        };
        for (const velk::ui::ResourceModule& part : ModuleTables(FrameTables()))
            for (const velk::ui::StringResource& string : part.strings)
                add(static_cast<int>(string.id), string.text);
        for (const velk::ui::StringResource& text : OperationStrings())
            add(static_cast<int>(text.id), text.text);
        for (const velk::ui::StringResource& text : LogOperationStrings())
            add(static_cast<int>(text.id), text.text);
        for (auto rows :
             {MaintenanceRows(), ConfigurationRowsBefore(), DefineRows(), ConfigurationRowsAfter()})
            for (const MenuRowData& row : rows)
            {
                add(row.nameID, row.text);
                add(row.footerID, row.prompt);
            }
        return all;
    }();
    return strings;
}

} // namespace

UINT SlideBitmapFor(COLORREF activeCaption)
{
    for (const SlideRow& row : kSlides)
        if (row.caption == activeCaption)
            return row.bitmap;
    return kSlides[std::size(kSlides) - 1].bitmap;
}

HINSTANCE RegisterVelkResources()
{
    // The tables are made once; registering them again (after a test took them down) gives the same.
    static const velk::ui::ResourceModule tables = []
    {
        static std::vector<std::vector<unsigned char>> images;
        static std::vector<velk::ui::BinaryResource> binaries;
        for (const SlideRow& row : kSlides)
            images.push_back(SlideImage(row.picture));
        for (std::size_t i = 0; i < std::size(kSlides); ++i)
            binaries.push_back({velk::ui::ResourceType::kBitmap, kSlides[i].bitmap, images[i]});
        const velk::ui::ResourceModule frame = FrameTables();
        static std::vector<velk::ui::DialogTemplate> dialogs(std::begin(kDialogs), std::end(kDialogs));
        for (const velk::ui::ResourceModule& part : ModuleTables(frame))
        {
            binaries.insert(binaries.end(), part.binaries.begin(), part.binaries.end());
            dialogs.insert(dialogs.end(), part.dialogs.begin(), part.dialogs.end());
        }
        return velk::ui::ResourceModule{"",          dialogs,       MenuStrings(), binaries,
                                        frame.menus, kAccelerators, frame.toolbars};
    }();
    return velk::ui::RegisterResources(tables);
}

} // namespace velk::resources
