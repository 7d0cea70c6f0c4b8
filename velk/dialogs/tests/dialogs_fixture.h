// What the connection dialogs' tests share: the shell's fixture (own folder with the data-files
// folder, the error file, message boxes scripted), the dialogs' ids, and a reader of the most recently
// used connection's file as its text.
#pragma once

#include "view_bar_fixture.h"

#include "velk/dialogs/connect_kolm_dialog.h"
#include "velk/dialogs/connect_rvelkip_dialog.h"
#include "velk/dialogs/connection_parameter_post.h"
#include "velk/resources/connect_dialog_resources.h"

#include "platform/ui/ui_script.h"

#include <QMessageBox>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace dialogs_test
{

using namespace velk::resources;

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
