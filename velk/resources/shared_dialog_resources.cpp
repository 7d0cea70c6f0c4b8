#include "velk/resources/shared_dialog_resources.h"

#include "platform/ui/resources.h"

#include "platform/ui/tree_ctrl.h"

#include <QImage>
#include <QPainter>

namespace velk::resources
{
namespace
{

using velk::ui::ControlKind;
using velk::ui::DialogControl;
using velk::ui::DialogTemplate;

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kNumberEdit = kChild | ES_NUMBER | ES_RIGHT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

const DialogControl kTgDelayControls[] = {
    {IDC_TG_INSTANCE_LABEL, ControlKind::kStatic, "TG Instance:", kChild | SS_LEFT, 7, 12, 48, 8},
    {IDC_TG_INSTANCE, ControlKind::kEdit, "", kNumberEdit, 67, 9, 47, 14},
    {IDC_TG_DELAY_LABEL, ControlKind::kStatic, "Delay (ns):", kChild | SS_LEFT, 7, 33, 36, 8},
    {IDC_TG_DELAY, ControlKind::kEdit, "", kNumberEdit, 67, 28, 47, 14},
    {IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 18, 57, 39, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kChild | BS_PUSHBUTTON | WS_TABSTOP, 74, 57, 39, 14},
};

// The folder tree on the left; the buttons, the name and the description on the right.
const DialogControl kFieldConfigControls[] = {
    {IDC_FIELD_TREE, ControlKind::kTreeView, "",
     kChild | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 7,
     7, 150, 186},
    {IDC_FIELD_OPEN, ControlKind::kButton, "&Open", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 165, 7, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kChild | BS_PUSHBUTTON | WS_TABSTOP, 221, 7, 50, 14},
    {IDC_FIELD_NAME_LABEL, ControlKind::kStatic, "Configuration name:", kChild | SS_LEFT, 165, 32, 106, 8},
    {IDC_FIELD_NAME, ControlKind::kEdit, "", kChild | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 165, 42, 106,
     14},
    {-1, ControlKind::kStatic, "Configuration description:", kChild | SS_LEFT, 165, 64, 106, 8},
    {IDC_FIELD_DESCRIPTION, ControlKind::kEdit, "",
     kChild | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_BORDER | WS_VSCROLL | WS_TABSTOP, 165, 74,
     106, 119},
};

const DialogTemplate kDialogs[] = {
    {IDD_DEFINE_TG_DELAY, "Define ESB Delay", "MS Shell Dlg", 8, kModal, 128, 84, kTgDelayControls},
    {IDD_FIELD_CONFIG, "Field Configuration", "MS Shell Dlg", 8, kModal, 278, 200, kFieldConfigControls},
};

const velk::ui::StringResource kStrings[] = {
    {IDS_SPARE_BITS_VALUE, "Invalid spare bits value.\nOnly zero and one is valid."},
    {IDS_SPARE_BITS_LENGTH, "Spare bits must be five (5) digits!"},
};

// A field configuration: a sheet with lines of text; a folder: a closed folder.
QImage TreePicture(bool configuration)
{
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setPen(QColor(0, 0, 0));
    if (configuration)
    {
        p.setBrush(QColor(255, 255, 255));
        p.drawRect(3, 1, 10, 13);
        p.setPen(QColor(0, 0, 160));
        for (int y = 4; y <= 11; y += 3)
            p.drawLine(5, y, 11, y);
    }
    else
    {
        p.setPen(QColor(128, 96, 0));
        p.setBrush(QColor(224, 192, 64));
        p.drawRect(1, 4, 13, 9);
        p.drawRect(1, 2, 5, 2);
    }
    return icon;
}

const velk::ui::BinaryResource kBinaries[] = {
    {velk::ui::ResourceType::kIcon, IDI_FIELD_CONFIGURATION, {}, [] { return TreePicture(true); }},
    {velk::ui::ResourceType::kIcon, IDI_FIELD_FOLDER, {}, [] { return TreePicture(false); }},
};

} // namespace

velk::ui::ResourceModule SharedDialogTables()
{
    return {"", kDialogs, kStrings, kBinaries};
}

} // namespace velk::resources
