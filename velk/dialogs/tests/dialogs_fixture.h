// What the connection dialogs' tests share: the shell's fixture (own folder with the data-files
// folder, the error file, message boxes scripted), the dialogs' ids, and a reader of the most recently
// used connection's file as its text.
#pragma once

#include "view_bar_fixture.h"

#include "velk/dialogs/connection/connect_kolm_dialog.h"
#include "velk/dialogs/connection/connect_rvelkip_dialog.h"
#include "velk/dialogs/connection/connection_parameter_post.h"
#include "velk/resources/connect_dialog_resources.h"

#include "platform/ui/tree_ctrl.h"
#include "platform/ui/ui_script.h"

#include <QMessageBox>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace dialogs_test
{

using namespace velk::resources;

inline velk::ui::CTreeCtrl& TreeOf(velk::ui::CDialog& d)
{
    return *dynamic_cast<velk::ui::CTreeCtrl*>(d.GetDlgItem(IDC_PARAMETER_SET_TREE));
}

// The tree's items, indented by depth, "*" before a bold one.
inline std::string Items(velk::ui::CTreeCtrl& tree, HTREEITEM item = nullptr, int depth = 0)
{
    std::string text;
    for (HTREEITEM at = item != nullptr ? item : tree.GetRootItem(); at != nullptr;
         at = tree.GetNextSiblingItem(at))
    {
        text += std::string(static_cast<std::size_t>(depth) * 2, ' ') +
                (tree.GetItemState(at, TVIS_BOLD) != 0 ? "*" : "") + tree.GetItemText(at).GetString() + "\n";
        if (const HTREEITEM child = tree.GetChildItem(at))
            text += Items(tree, child, depth + 1);
    }
    return text;
}

// The item at a "/"-separated path of item texts below the root item ("" is the root item).
inline HTREEITEM ItemAt(velk::ui::CTreeCtrl& tree, const std::string& path)
{
    HTREEITEM at = tree.GetRootItem();
    std::size_t start = 0;
    while (at != nullptr && start < path.size())
    {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string step = path.substr(start, end - start);
        HTREEITEM child = tree.GetChildItem(at);
        while (child != nullptr && tree.GetItemText(child) != step.c_str())
            child = tree.GetNextSiblingItem(child);
        at = child;
        start = end + 1;
    }
    return at;
}

class DialogsTest : public shell_test::ViewBarTest
{
protected:
    void SetUp() override
    {
        shell_test::ViewBarTest::SetUp();
        g_visualMode = 1;
    }
    void TearDown() override
    {
        g_visualMode = 1;
        shell_test::ViewBarTest::TearDown();
    }
    // Every box shown from here on: its text noted, answered OK.
    void NoteBoxes(std::vector<std::string>& texts, int count) { velk::ui::NoteMessageBoxes(texts, count); }
    static std::string ReadBytes(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    static void WriteBytes(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Every entry below a folder, as relative paths: what a step made or left.
    static std::set<std::string> Entries(const std::filesystem::path& top)
    {
        std::set<std::string> entries;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(top))
            entries.insert(std::filesystem::relative(entry.path(), top).string());
        return entries;
    }
    // A file's text as written before it was scrambled.
    static std::string MruText()
    {
        return ConnectionParameterPost::Scramble(ReadBytes(CConnectRVELKIP_Dialog::MruPath()));
    }
};

} // namespace dialogs_test
