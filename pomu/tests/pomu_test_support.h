// A configuration database over a fresh data-files folder of its own, so that "pomu.err" of one test
// never meets another's: started with the registry alone for the engine's tests, which bring their own
// small content, or loaded whole for the tests of the content.
#pragma once

#include "pomu/data/config_content.h"
#include "pomu/engine/pomu_context.h"
#include "pomu/pomu.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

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

// Runs a program of the build (the embedder, a generator) with its standard output into `out` and its
// complaints dropped; its exit status, -1 when it did not end by itself.
inline int RunProgram(const std::vector<std::string>& arguments, const std::filesystem::path& out)
{
    std::vector<const char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    argv.push_back(nullptr);
    std::fflush(nullptr); // what this process still buffers is not the child's to write
    const pid_t child = fork();
    if (child == 0)
    {
        if (!std::freopen(out.c_str(), "w", stdout) || !std::freopen("/dev/null", "w", stderr))
            _exit(126);
        execv(argv[0], const_cast<char* const*>(argv.data()));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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

// pomu_init with the registry of configuration names in place of the whole content: no descriptions,
// cables, ports, climate sets or modules, so that what a test adds is all there is of them.
inline void StartWithoutContent(PomuProgressCallback progress = nullptr)
{
    pomu::start_pomu(progress, pomu::register_config_names);
}

class LoadedPomu : public ::testing::Test
{
protected:
    void SetUp() override { StartWithoutContent(); }
    void TearDown() override { pomu_exit(); }
    // The log as written so far (each line is flushed as it is written).
    std::string Log() const { return folder_.Log(); }

    DataFolder folder_;
};

// The whole content, loaded by pomu_init for each test.
class LoadedContent : public LoadedPomu
{
protected:
    void SetUp() override { pomu_init(nullptr); }
};

// The whole content, loaded once for all the tests of a suite that only read it. (Under ctest every
// test runs in a process of its own, so each still loads once.)
class SharedContent : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        folder_ = new DataFolder;
        pomu_init(nullptr);
    }
    static void TearDownTestSuite()
    {
        pomu_exit();
        delete folder_;
        folder_ = nullptr;
    }
    static std::string Log() { return folder_->Log(); }

    static inline DataFolder* folder_ = nullptr;
};

} // namespace pomu_test
