// The safe save every file of the system is written with: through links, with long names, killed
// part-way and cleared up by the next save, modes, and what it refuses to replace.
#include "platform/core/safe_save.h"

#include "platform/core/file.h"

#include <gtest/gtest.h>

#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

class SafeSaveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/velk_safe_save_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
    }
    void TearDown() override
    {
        velk::SetSafeSaveHook(nullptr);
        fs::remove_all(m_dir);
    }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path m_dir;
};

velk::SafeSaveStep g_dieAt;

bool DieAt(velk::SafeSaveStep step)
{
    if (step == g_dieAt)
        _exit(3);
    return true;
}

TEST_F(SafeSaveTest, ThroughALinkTheTargetIsWrittenAndTheLinkStays)
{
    fs::create_directories(m_dir / "real");
    WriteFile(m_dir / "real" / "idb.dbb", "old");
    fs::create_symlink(m_dir / "real" / "idb.dbb", m_dir / "absolute");
    fs::create_symlink("real/idb.dbb", m_dir / "relative");
    fs::create_symlink("relative", m_dir / "second");
    fs::create_symlink("real/new.dbb", m_dir / "dangling");
    const struct
    {
        const char* link;
        const char* target;
    } cases[] = {{"absolute", "real/idb.dbb"},
                 {"relative", "real/idb.dbb"},
                 {"second", "real/idb.dbb"},
                 {"dangling", "real/new.dbb"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.link);
        const std::string content = std::string("through ") + c.link;
        ASSERT_TRUE(velk::SaveWholeFile(m_dir / c.link, content));
        EXPECT_TRUE(fs::is_symlink(m_dir / c.link));
        EXPECT_EQ(ReadFile(m_dir / c.target), content);
        EXPECT_EQ(fs::canonical(m_dir / c.link), fs::canonical(m_dir / c.target));
    }
    EXPECT_EQ(Names(), (std::vector<std::string>{"absolute", "dangling", "real", "relative", "second"}));
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir / "real"), {}), 2);
}

// The temporary name must stay within the 255 bytes of a file name, whatever the file's name.
// In a folder every user may write, such as /tmp, another user's link at the name of the error file
// or the log must not make the save write over a file of ours.
TEST_F(SafeSaveTest, ALinkAnotherUserPlantedIsNotFollowed)
{
    ASSERT_EQ(chmod(m_dir.c_str(), 01777), 0);
    WriteFile(m_dir / "mine", "mine");
    fs::create_symlink(m_dir / "mine", m_dir / "velk.err");
    if (lchown((m_dir / "velk.err").c_str(), 65534, 65534) != 0)
        GTEST_SKIP() << "giving a link to another user needs the right to change owners";
    EXPECT_FALSE(velk::SaveWholeFile(m_dir / "velk.err", "new"));
    EXPECT_EQ(ReadFile(m_dir / "mine"), "mine");
    EXPECT_EQ(velk::StartLogFile(m_dir / "velk.err", "head"), nullptr);
    EXPECT_EQ(ReadFile(m_dir / "mine"), "mine");
    EXPECT_TRUE(fs::is_symlink(m_dir / "velk.err"));
    EXPECT_EQ(Names(), (std::vector<std::string>{"mine", "velk.err"}));

    // A link of the user's own beside it is followed as ever.
    fs::create_symlink(m_dir / "mine", m_dir / "own.err");
    EXPECT_TRUE(velk::SaveWholeFile(m_dir / "own.err", "new"));
    EXPECT_EQ(ReadFile(m_dir / "mine"), "new");
}

// The folder of a user without a home: the user's own, closed to others, never one planted for it.
TEST_F(SafeSaveTest, APrivateFolderIsTheUsersOwnAndClosedToOthers)
{
    ASSERT_EQ(chmod(m_dir.c_str(), 01777), 0);
    const fs::path fixed = m_dir / ("velk-" + std::to_string(geteuid()));
    auto isPrivate = [](const fs::path& folder)
    {
        struct stat st = {};
        return lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() &&
               (st.st_mode & 0777) == 0700;
    };
    EXPECT_EQ(velk::PrivateFolder(m_dir), fixed);
    EXPECT_TRUE(isPrivate(fixed));
    EXPECT_EQ(velk::PrivateFolder(m_dir), fixed) << "the same folder from one start to the next";

    const struct
    {
        const char* what;
        void (*plant)(const fs::path& at, const fs::path& elsewhere);
    } cases[] = {
        {"a link to another folder",
         [](const fs::path& at, const fs::path& elsewhere) { fs::create_symlink(elsewhere, at); }},
        {"a folder open to all",
         [](const fs::path& at, const fs::path&) { fs::create_directory(at), chmod(at.c_str(), 0777); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        fs::remove_all(fixed);
        fs::create_directory(m_dir / "elsewhere");
        c.plant(fixed, m_dir / "elsewhere");
        const fs::path folder = velk::PrivateFolder(m_dir);
        EXPECT_NE(folder, fixed);
        EXPECT_EQ(folder.parent_path(), m_dir);
        EXPECT_TRUE(isPrivate(folder));
        fs::remove_all(folder);
        fs::remove_all(m_dir / "elsewhere");
    }
}

TEST_F(SafeSaveTest, NamesUpTo255BytesSaveNewAndOverAnOldFile)
{
    for (size_t length = 243; length <= 255; ++length)
    {
        SCOPED_TRACE(length);
        const fs::path path = m_dir / std::string(length, 'n');
        ASSERT_TRUE(velk::SaveWholeFile(path, "new")) << strerror(errno);
        ASSERT_TRUE(velk::SaveWholeFile(path, "over the old"));
        EXPECT_EQ(ReadFile(path), "over the old");
        EXPECT_EQ(Names(), std::vector<std::string>{path.filename().string()});
        fs::remove(path);
    }
}

// A save killed at any step leaves the old file whole and its temporary behind; the next save of the
// file removes that temporary, and nothing that only looks like one.
TEST_F(SafeSaveTest, ASaveKilledPartWayIsClearedByTheNextSave)
{
    const fs::path path = m_dir / "site.txt";
    WriteFile(path, "old");
    // Not leftovers of this file: another file's, a name one letter too long, one that is a link, and
    // one that a living save still holds locked.
    const std::vector<std::string> others = {".other.txt.tmp-Ab3dE6", ".site.txt.tmp-Ab3dE6x",
                                             ".site.txt.tmp-Li9kEd", ".site.txt.tmp-Lock3d",
                                             "site.txt.tmp-Ab3dE6"};
    for (const std::string& name : others)
        if (name != ".site.txt.tmp-Li9kEd")
            WriteFile(m_dir / name, "not ours");
    fs::create_symlink("site.txt", m_dir / ".site.txt.tmp-Li9kEd");
    const int living = open((m_dir / ".site.txt.tmp-Lock3d").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(living, 0);
    ASSERT_EQ(flock(living, LOCK_EX), 0);

    for (const velk::SafeSaveStep step : {velk::SafeSaveStep::TemporaryCreated, velk::SafeSaveStep::Written,
                                          velk::SafeSaveStep::BeforeRename})
    {
        SCOPED_TRACE(static_cast<int>(step));
        const std::string before = ReadFile(path);
        g_dieAt = step;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            close(living);
            velk::SetSafeSaveHook(&DieAt);
            velk::CSafeSave save;
            const bool begun = save.Begin(path);
            save.Write(std::string(100000, 'h'));
            save.Write(std::string(100000, 'i'));
            save.Commit();
            _exit(begun ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 3);
        EXPECT_EQ(ReadFile(path), before);
        EXPECT_EQ(Names().size(), others.size() + 2) << "the killed save's temporary is left";

        ASSERT_TRUE(velk::SaveWholeFile(path, "saved after " + std::to_string(static_cast<int>(step))));
        std::vector<std::string> expected = others;
        expected.push_back("site.txt");
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Names(), expected);
    }
    for (const std::string& name : others)
    {
        if (name != ".site.txt.tmp-Li9kEd")
        {
            EXPECT_EQ(ReadFile(m_dir / name), "not ours") << name;
        }
    }
    EXPECT_TRUE(fs::is_symlink(m_dir / ".site.txt.tmp-Li9kEd"));
    close(living);
}

TEST_F(SafeSaveTest, ModesAndWhatIsNotReplaced)
{
    const mode_t oldMask = umask(022);
    const fs::path kept = m_dir / "kept";
    WriteFile(kept, "old");
    chmod(kept.c_str(), 0640);
    ASSERT_TRUE(velk::SaveWholeFile(kept, "new"));
    ASSERT_TRUE(velk::SaveWholeFile(m_dir / "fresh", "new"));
    ASSERT_TRUE(velk::SaveWholeFile(m_dir / "secret", "new", 0600));
    umask(oldMask);
    const auto mode = [](const fs::path& p)
    {
        struct stat st = {};
        stat(p.c_str(), &st);
        return st.st_mode & 07777;
    };
    EXPECT_EQ(mode(kept), 0640u);
    EXPECT_EQ(mode(m_dir / "fresh"), 0644u);
    EXPECT_EQ(mode(m_dir / "secret"), 0600u);

    // A folder or a FIFO in the file's place is refused (at once: nothing waits for a reader).
    fs::create_directories(m_dir / "folder");
    ASSERT_EQ(mkfifo((m_dir / "fifo").c_str(), 0600), 0);
    for (const char* name : {"folder", "fifo"})
    {
        velk::CSafeSave save;
        EXPECT_FALSE(save.Begin(m_dir / name)) << name;
        EXPECT_NE(save.Error(), 0) << name;
    }
    // A device is written in place.
    EXPECT_TRUE(velk::SaveWholeFile("/dev/null", "gone"));
    velk::CSafeSave full;
    ASSERT_TRUE(full.Begin("/dev/full"));
    EXPECT_FALSE(full.Write("no room"));
    EXPECT_EQ(std::vector<std::string>(Names()),
              (std::vector<std::string>{"fifo", "folder", "fresh", "kept", "secret"}));
}

TEST_F(SafeSaveTest, AFailedOrAbandonedSaveLeavesTheOldFileAndNothingBeside)
{
    const fs::path path = m_dir / "velk.log";
    WriteFile(path, "old");
    for (const velk::SafeSaveStep step : {velk::SafeSaveStep::TemporaryCreated, velk::SafeSaveStep::Written,
                                          velk::SafeSaveStep::BeforeRename})
    {
        g_dieAt = step;
        velk::SetSafeSaveHook([](velk::SafeSaveStep at) { return at != g_dieAt; });
        EXPECT_FALSE(velk::SaveWholeFile(path, "new"));
        velk::SetSafeSaveHook(nullptr);
        EXPECT_EQ(ReadFile(path), "old");
        EXPECT_EQ(Names(), std::vector<std::string>{"velk.log"});
    }
    {
        velk::CSafeSave dropped;
        ASSERT_TRUE(dropped.Begin(m_dir / "never"));
        ASSERT_TRUE(dropped.Write("x"));
    }
    EXPECT_EQ(Names(), std::vector<std::string>{"velk.log"});

    // A save left to the system's write-back (a log, a window entry) fails and succeeds whole all
    // the same.
    const velk::SafeSaveHook refuseRename = [](velk::SafeSaveStep at)
    { return at != velk::SafeSaveStep::BeforeRename; };
    for (const bool fails : {true, false})
    {
        velk::SetSafeSaveHook(fails ? refuseRename : nullptr);
        velk::CSafeSave save;
        save.LeaveToWriteBack();
        ASSERT_TRUE(save.Begin(path));
        ASSERT_TRUE(save.Write("whole"));
        EXPECT_EQ(save.Commit(), !fails);
        velk::SetSafeSaveHook(nullptr);
        EXPECT_EQ(ReadFile(path), fails ? "old" : "whole");
        EXPECT_EQ(Names(), std::vector<std::string>{"velk.log"});
    }

    // A log: the old one replaced by its head at once, then written on.
    fs::create_symlink("velk.log", m_dir / "link.log");
    FILE* log = velk::StartLogFile(m_dir / "link.log", "head\n");
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(ReadFile(path), "head\n");
    std::fputs("line\n", log);
    std::fflush(log);
    EXPECT_EQ(ReadFile(path), "head\nline\n");
    std::fclose(log);
    EXPECT_TRUE(fs::is_symlink(m_dir / "link.log"));
}

} // namespace
