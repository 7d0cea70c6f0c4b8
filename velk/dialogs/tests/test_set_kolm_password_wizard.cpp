// The station password wizard's rules for a new password and the name its result file gets.
#include "velk/dialogs/set_kolm_password_wizard_dialog.h"

#include "velk/dialogs/kolm_connection.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace
{

TEST(CPassword, EightToFiftyLettersAndDigitsAreTakenAsTyped)
{
    const struct
    {
        std::string text;
        bool valid;
    } cases[] = {
        {"Abc12345", true},
        {std::string(50, 'z'), true},
        {"Abc1234", false},
        {std::string(51, 'Z'), false},
        {"Abc 12345", false},
        {"Abc_12345", false},
        {"Abc\xe9"
         "12345",
         false}, // a letter of the code page beyond A to Z
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CPassword(8, 50, c.text.c_str()).IsValid(), c.valid) << c.text;

    const CPassword password(8, 50, "MiXed123");
    EXPECT_EQ(password, "MiXed123") << "the case is kept";
    EXPECT_TRUE(password.Matches("MiXed123"));
    EXPECT_FALSE(password.Matches("mixed123"));
    EXPECT_FALSE(password.Matches("MiXed1234"));
}

TEST(ResultFile, TheFirstFreeNumberIsClaimedAndNoEarlierFileIsReplaced)
{
    std::string pattern = (fs::temp_directory_path() / "velk-result-file-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    std::ofstream(folder / "setkolmpassword1.xml", std::ios::binary) << "first run";
    fs::create_symlink(folder / "gone.xml", folder / "setkolmpassword2.xml");

    const std::string claimed = ClaimResultFile(folder.string());
    EXPECT_EQ(claimed, (folder / "setkolmpassword3.xml").string());
    KolmConnectionArray stations;
    stations.Add(KolmConnection("00000001", "3000", "10.0.0.2", "", "", ""));
    ASSERT_TRUE(KolmConnectionWriter(stations).Write(claimed));
    EXPECT_EQ(ClaimResultFile(folder.string()), (folder / "setkolmpassword4.xml").string());

    std::ifstream first(folder / "setkolmpassword1.xml", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(first), {}), "first run");
    EXPECT_FALSE(fs::exists(folder / "gone.xml")) << "a link in the way is never followed";
    EXPECT_EQ(ClaimResultFile((folder / "missing").string()), "");
    fs::remove_all(folder);
}

} // namespace
