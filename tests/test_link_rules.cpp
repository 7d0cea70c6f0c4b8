// The configure's link rule: only general (and the core's own tests) link the class library's core.
// A small build of its own is configured with the project's rules, once as it should be and once with
// a program that links the core beside general, as a test program once did.
#include "built_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace faces_test;

namespace
{

// A fresh folder for one configure, removed afterwards.
class BuildFolder
{
public:
    BuildFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "velk-link-rules-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~BuildFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

ToolRun Configure(bool secondCore)
{
    BuildFolder build;
    EXPECT_FALSE(build.Path().empty());
    return RunTool({VELK_CMAKE_COMMAND, "-S", VELK_TEST_DATA_DIR "/link_rules", "-B", build.Path().string(),
                    "-DVELK_SOURCE_DIR=" VELK_SOURCE_DIR,
                    secondCore ? "-DSECOND_CORE=ON" : "-DSECOND_CORE=OFF"});
}

} // namespace

TEST(LinkRules, OnlyGeneralAndTheCoresTestsLinkTheCore)
{
    const ToolRun good = Configure(false);
    EXPECT_EQ(good.exitCode, 0) << good.output;

    const ToolRun bad = Configure(true);
    EXPECT_NE(bad.exitCode, 0);
    EXPECT_NE(bad.output.find("second_core links platform_core directly"), std::string::npos) << bad.output;
}
