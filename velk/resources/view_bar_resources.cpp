#include "velk/resources/view_bar_resources.h"

#include <string>
#include <vector>

namespace velk::resources
{
namespace
{

const velk::ui::DialogTemplate kDialogs[] = {
    {kViewBarTemplate, "", "MS Sans Serif", 8, WS_CHILD, 236, 323, {}},
};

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
        for (int n = 0; n <= kMaxCabinetPageNumber; ++n)
        {
            const std::string number = std::to_string(n);
            rows.emplace_back(CabinetViewName(n), "Cabinet &" + number);
            rows.emplace_back(CabinetViewCommand(n), "Cabinet " + number + "\nCabinet " + number);
        }
        texts.reserve(rows.size());
        for (const auto& row : rows)
            texts.push_back(row.second);
        for (std::size_t i = 0; i < rows.size(); ++i)
            table.push_back({rows[i].first, texts[i].c_str()});
    }
};

} // namespace

velk::ui::ResourceModule ViewBarTables()
{
    static const Strings strings;
    return {"", kDialogs, strings.table, {}};
}

} // namespace velk::resources
