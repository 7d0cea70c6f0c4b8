// The command-id list against every table that names an id of its range: the menu rows, the string
// tables, the menu bar, the toolbar and the automation tables. Each id has one name and one text;
// a table that writes an id the list does not hold, or two texts for one id, fails here.
#include "velk/operation/automation_dispatch.h"
#include "velk/resources/cabinet_resources.h"
#include "velk/resources/command_ids.h"
#include "velk/resources/connect_dialog_resources.h"
#include "velk/resources/create_idb_resources.h"
#include "velk/resources/frame_resources.h"
#include "velk/resources/log_operation_strings.h"
#include "velk/resources/menu_rows.h"
#include "velk/resources/operation_strings.h"
#include "velk/resources/result_view_resources.h"
#include "velk/resources/shared_dialog_resources.h"
#include "velk/resources/tools_dialog_resources.h"
#include "velk/resources/velk_resources.h"
#include "velk/resources/view_bar_resources.h"
#include "velk/resources/view_resources.h"

#include "platform/ui/resources.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{

using namespace velk::resources;

bool InRange(UINT id)
{
    return id >= 44000 && id <= 47999;
}

const char* NameOf(UINT id)
{
    for (const CommandIdName& row : kCommandIds)
        if (row.id == id)
            return row.name;
    return nullptr;
}

// Every text that a table gives an id of the range, with the table's name.
std::multimap<UINT, std::pair<std::string, std::string>> TableTexts()
{
    std::multimap<UINT, std::pair<std::string, std::string>> texts;
    auto add = [&texts](const char* table, UINT id, const char* text)
    {
        if (InRange(id))
            texts.emplace(id, std::make_pair(std::string(table), std::string(text)));
    };
    const std::pair<const char*, velk::ui::ResourceModule> parts[] = {
        {"frame", FrameTables()},
        {"views", ViewTables()},
        {"view bar", ViewBarTables()},
        {"cabinets", CabinetTables()},
        {"connect", ConnectDialogTables()},
        {"tools", ToolsDialogTables()},
        {"shared", SharedDialogTables()},
        {"result views", ResultViewTables()},
        {"create idb", CreateIdbDialogTables()},
    };
    for (const auto& [table, part] : parts)
        for (const velk::ui::StringResource& string : part.strings)
            add(table, string.id, string.text);
    for (const velk::ui::StringResource& string : OperationStrings())
        add("operations", string.id, string.text);
    for (const velk::ui::StringResource& string : LogOperationStrings())
        add("log operations", string.id, string.text);
    for (auto rows : {MaintenanceRows(), ConfigurationRowsBefore(), DefineRows(), ConfigurationRowsAfter()})
        for (const MenuRowData& row : rows)
        {
            add("menu row text", static_cast<UINT>(row.nameID), row.text);
            add("menu row prompt", static_cast<UINT>(row.footerID), row.prompt);
        }
    return texts;
}

// The commands of the range that the menu bar, the toolbar and the automation tables send.
std::map<UINT, std::string> TableCommands()
{
    std::map<UINT, std::string> commands;
    for (const velk::ui::MenuResource& menu : FrameTables().menus)
        for (const velk::ui::MenuRow& row : menu.rows)
            if (InRange(row.id))
                commands.emplace(row.id, "menu bar");
    for (const velk::ui::ToolbarResource& toolbar : FrameTables().toolbars)
        for (UINT id : toolbar.items)
            if (id != 0)
                commands.emplace(id, "toolbar");
    for (const AutomationOperation& row : AutomationOperations())
        commands.emplace(row.commandId, std::string("automation operation ") + row.name);
    for (const ParameterEntry& row : ParameterEntries())
        commands.emplace(row.commandId, std::string("automation entry ") + row.entry);
    return commands;
}

TEST(CommandIds, EachIdHasOneNameInTheRange)
{
    std::set<UINT> ids;
    std::set<std::string> names;
    for (const CommandIdName& row : kCommandIds)
    {
        EXPECT_TRUE(InRange(row.id)) << row.name;
        EXPECT_TRUE(ids.insert(row.id).second) << row.id << " named again as " << row.name;
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
    }
}

TEST(CommandIds, EveryTableWritesNamedIdsWithOneTextEach)
{
    RegisterVelkResources();
    const auto texts = TableTexts();
    for (auto it = texts.begin(); it != texts.end(); ++it)
    {
        const auto& [id, where] = *it;
        EXPECT_NE(NameOf(id), nullptr) << id << " of the " << where.first << " table has no name";
        // The module keeps the first text of an id; a second, different one would be lost.
        CString loaded;
        ASSERT_TRUE(velk::ui::LoadResourceString(nullptr, id, loaded)) << id;
        EXPECT_EQ(where.second, loaded.GetString()) << id << " of the " << where.first << " table";
    }
    for (const auto& [id, where] : TableCommands())
    {
        EXPECT_TRUE(InRange(id)) << where;
        EXPECT_NE(NameOf(id), nullptr) << id << " of the " << where << " has no name";
    }
}

TEST(CommandIds, EveryNamedIdHoldsItsText)
{
    RegisterVelkResources();
    // Commands whose text is the menu bar's, and ids the string table gives no text: the remote
    // Options command is appended with its text, the load-module log has none, the transceiver
    // note's rows are read from their file.
    std::set<UINT> withoutString = {ID_REMOTE_OPTIONS, ID_DISPLAY_LOAD_MODULE_CONTAINERS_LOG,
                                    ID_DISPLAY_LOAD_MODULE_CONTAINERS_LOG_FOOTER, IDS_TRU_TX_CABLE_NOTE,
                                    IDS_TRU_TX_CABLE_NOTE_CONTINUED};
    for (const velk::ui::MenuResource& menu : FrameTables().menus)
        for (const velk::ui::MenuRow& row : menu.rows)
            if (InRange(row.id))
                withoutString.insert(row.id);
    for (const CommandIdName& row : kCommandIds)
    {
        CString text;
        EXPECT_EQ(velk::ui::LoadResourceString(nullptr, row.id, text), withoutString.count(row.id) == 0)
            << row.name;
    }
}

} // namespace
