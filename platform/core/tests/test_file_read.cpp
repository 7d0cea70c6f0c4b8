// The one road by which files from outside are read: without waiting, regular files only, within the
// reader's bound.
#include "platform/core/file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace
{

TEST(FileRead, OnlyARegularFileWithinTheBoundIsReadAndNothingWaits)
{
    alarm(60); // an open that hangs ends the test program instead of the test run
    char pattern[] = "/tmp/velk_file_read_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path dir = pattern;
    std::ofstream(dir / "ten") << "0123456789";
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir / "zero");
    fs::create_directory(dir / "folder");
    using R = velk::FileReadResult;
    const struct
    {
        const char* name;
        std::uint64_t bound;
        R result;
        const char* text;
    } cases[] = {
        {"ten", 10, R::Read, ""},
        {"ten", UINT64_MAX, R::Read, ""},
        {"ten", 9, R::TooLarge, "larger than 9 bytes"},
        {"missing", 10, R::Missing, "No such file or directory"},
        {"folder", 10, R::Folder, "Is a directory"},
        {"fifo", 10, R::NotRegular, "not a regular file"},
        {"zero", 10, R::NotRegular, "not a regular file"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.bound));
        const std::string path = (dir / c.name).string();
        std::string bytes = "stale";
        int osError = -1;
        EXPECT_EQ(velk::ReadRegularFile(path.c_str(), c.bound, bytes, &osError), c.result);
        EXPECT_EQ(bytes, c.result == R::Read ? "0123456789" : "");
        EXPECT_EQ(velk::FileReadText(c.result, osError, c.bound), c.text);
        velk::FileReadResult streamed = R::Read;
        std::FILE* stream = velk::OpenRegularStream(path.c_str(), c.bound, &streamed);
        EXPECT_EQ(streamed, c.result);
        EXPECT_EQ(stream != nullptr, c.result == R::Read);
        if (stream != nullptr)
            std::fclose(stream);
    }
    // Whether a name can be opened at all is asked without waiting for a FIFO's writer.
    EXPECT_TRUE(velk::CanOpenForReading((dir / "fifo").c_str()));
    EXPECT_FALSE(velk::CanOpenForReading((dir / "missing").c_str()));
    // A copy takes regular files only.
    EXPECT_FALSE(CopyFile((dir / "fifo").c_str(), (dir / "copy").c_str(), FALSE));
    EXPECT_FALSE(fs::exists(dir / "copy"));
    alarm(0);
    fs::remove_all(dir);
}

} // namespace
