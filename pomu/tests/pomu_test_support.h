// A loaded configuration database over a fresh data-files folder of its own, so that "pomu.err" of one
// test never meets another's.
#pragma once

#include "pomu/pomu.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace pomu_test
{

inline std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::string Golden(const char* name)
{
    return ReadFile(std::filesystem::path(VELK_TEST_DATA_DIR) / name);
}

class DataFolder
{
public:
    DataFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "pomu_test_XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        setenv("VELK_DATA_DIR", folder_.c_str(), 1);
    }
    ~DataFolder()
    {
        unsetenv("VELK_DATA_DIR");
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }
    const std::filesystem::path& Path() const { return folder_; }
    std::string Log() const { return ReadFile(folder_ / "pomu.err"); }

private:
    std::filesystem::path folder_;
};

class LoadedPomu : public ::testing::Test
{
protected:
    void SetUp() override { pomu_init(nullptr); }
    void TearDown() override { pomu_exit(); }
    // The log as written so far (each line is flushed as it is written).
    std::string Log() const { return folder_.Log(); }

    DataFolder folder_;
};

} // namespace pomu_test
