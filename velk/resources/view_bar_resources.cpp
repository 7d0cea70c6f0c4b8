/*
 * Holds the view bar's and the object page's dialog templates, two folder icons painted in code,
 * and the page names, prompts and captions. The string table is built at run time, because the
 * cabinet rows are numbered. ViewBarTables joins the tables into one module under the empty name.
 */
#include "velk/resources/view_bar_resources.h"

#include "platform/ui/resources.h"

#include "platform/ui/list_ctrl.h"
#include "platform/ui/tree_ctrl.h"

#include <QImage>
#include <QPainter>

#include <string>
#include <vector>

namespace velk::resources
{
namespace
{

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

// The object page: the tree of object groups beside the list of the selected group's objects.
const velk::ui::DialogControl kObjectControls[] = {
    {kObjectTypesLabel, velk::ui::ControlKind::kStatic, " Object types", kChild | SS_LEFT, 7, 6, 97, 14},
    {kObjectTree, velk::ui::ControlKind::kTreeView, "",
     kChild | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_DISABLEDRAGDROP |
         TVS_SHOWSELALWAYS,
     7, 25, 86, 165},
    {kObjectList, velk::ui::ControlKind::kListView, "",
     kChild | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_SORTASCENDING, 95,
     26, 117, 160},
};

const velk::ui::DialogTemplate kDialogs[] = {
    {kViewBarTemplate, "", "MS Sans Serif", 8, WS_CHILD, 236, 323, {}},
    {kObjectViewTemplate, "Object", "MS Sans Serif", 8, WS_CHILD | WS_CAPTION, 220, 199, kObjectControls},
};

// The tree's item pictures: a closed folder, and an open one for the selected item.
QImage FolderIcon(bool open)
{
    // A new QImage has undefined pixels, so the transparent fill has to come before the painting.
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setPen(QColor(128, 96, 0));
    p.setBrush(open ? QColor(255, 236, 140) : QColor(224, 192, 64));
    // With this pen a rectangle covers one pixel more than its size: the folder's body spans x 1
    // to 14 and y 4 to 13.
    p.drawRect(1, 4, 13, 9);
    p.drawRect(1, 2, 5, 2);
    return icon;
}

const velk::ui::BinaryResource kBinaries[] = {
    {velk::ui::ResourceType::kIcon, kObjectItemIcon, {}, [] { return FolderIcon(false); }},
    {velk::ui::ResourceType::kIcon, kObjectSelectedItemIcon, {}, [] { return FolderIcon(true); }},
};

// Owns the texts that the table points to. A copy's table would still point into the first
// object's texts.
struct Strings
{
    std::vector<std::string> texts;
    std::vector<velk::ui::StringResource> table;
    Strings()
    {
        std::vector<std::pair<UINT, std::string>> rows = {
            {kCabinetViewName, "&Cabinet"}, {kCabinetViewCommand, "Cabinet\nCabinet"},
            {kSystemViewName, "&System"},   {kSystemViewCommand, "System\nSystem"},
            {kObjectViewName, "&Object"},   {kObjectViewCommand, "Object\nObject"},
            {kRadioViewName, "&Radio"},     {kRadioViewCommand, "Radio\nRadio"},
            {kCabinetCaption, "Cabinet"},   {kRadioCaption, "Radio"},
        };
        // Cabinet 3 gets name 8156 and command 8179, cabinet 4 gets 8157 and 8654, cabinet 5 gets
        // 8605 and 8655.
        for (int n = 0; n <= kMaxCabinetPageNumber; ++n)
        {
            const std::string number = std::to_string(n);
            rows.emplace_back(CabinetViewName(n), "Cabinet &" + number);
            rows.emplace_back(CabinetViewCommand(n), "Cabinet " + number + "\nCabinet " + number);
        }
        texts.reserve(rows.size());
        for (const auto& row : rows)
            texts.push_back(row.second);
        // Runs after the last text is stored: a vector that grows moves its strings, and the
        // pointers taken earlier would dangle.
        for (std::size_t i = 0; i < rows.size(); ++i)
            table.push_back({rows[i].first, texts[i].c_str()});
    }
};

} // namespace

velk::ui::ResourceModule ViewBarTables()
{
    // Built at the first call and kept, so the pointers in the table stay valid.
    static const Strings strings;
    return {"", kDialogs, strings.table, kBinaries};
}

} // namespace velk::resources
