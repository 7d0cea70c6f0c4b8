// What the shared dialog parts' tests share: the operations' fixture (object model, virtual clock, the
// real boxes offscreen answered by script) with the program's resources registered, and a fresh
// temporary folder removed at the end.
#pragma once

#include "operation_fixture.h"

#include "velk/resources/velk_resources.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace common_test
{

class CommonTest : public operation_test::OperationTest
{
protected:
    void SetUp() override
    {
        OperationTest::SetUp();
        velk::resources::RegisterVelkResources();
        folder = std::filesystem::temp_directory_path() /
                 ("velk-common-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(folder, ignored);
        OperationTest::TearDown();
    }

    std::string Path(const std::string& name) const { return (folder / name).string(); }
    void Write(const std::string& name, const std::string& text) const
    {
        std::filesystem::create_directories((folder / name).parent_path());
        std::ofstream(folder / name, std::ios::binary) << text;
    }
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path folder;
};

} // namespace common_test
