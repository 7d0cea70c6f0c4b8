// The Favorite List's folder tree on disk: saved connections written under their names (a name taken
// or no plain entry name refused), folders made and removed, the tree built from the names alone and
// its items found again without regard to case.
#include "../../tests/dialogs_fixture.h"

#include "velk/dialogs/connection/connection_parameter_directory.h"

#include "platform/core/safe_save.h"
#include "platform/core/read_bounds.h"

#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>

namespace
{

namespace fs = std::filesystem;
using dialogs_test::DialogsTest;

class FavoriteTreeTest : public DialogsTest
{
protected:
    void SetUp() override
    {
        DialogsTest::SetUp();
        favorites = folder / "top" / "Favorite List";
        fs::create_directories(favorites);
        root.SetLocation(favorites.parent_path().string().c_str());
    }
    fs::path Under(const std::string& name) const { return favorites / name; }

    fs::path favorites;
    CConnectionParameterDirectory root{"Favorite List"};
};

TEST_F(FavoriteTreeTest, SavingUnderANameWritesItsFileOnlyWhenTheNameIsFreeAndPlain)
{
    dialogs_test::DialogsTest::WriteBytes(Under("taken.rcp").string(), "x");
    fs::create_directory(Under("folder"));
    WriteBytes(Under("other").string(), "x");
    const std::set<std::string> before = Entries(folder);
    for (const char* name : {"taken", "TAKEN.rcp", "folder", "other", "..", ".", "a/b", "..\\x", ".hidden",
                             "tab\tin", "del\x7f", ""})
    {
        auto* post = new ConnectionParameterPost;
        post->SetName(name);
        post->Record().bscAddress = "10.0.0.1";
        root.AddConnectionParameters(post);
        EXPECT_FALSE(post->Save()) << name;
        EXPECT_EQ(Entries(folder), before) << "nothing made anywhere for \"" << name << "\"";
        post->DetachFromParent();
        EXPECT_EQ(post->GetParent(), nullptr);
        delete post;
    }
    EXPECT_EQ(root.GetPostCount(), 0);

    auto* post = new ConnectionParameterPost;
    post->SetName("Site 1.RCP");
    EXPECT_EQ(post->GetName(), "Site 1");
    EXPECT_FALSE(post->Save()) << "no parent, no folder";
    root.AddConnectionParameters(post);
    EXPECT_EQ(post->GetPath(), Under("Site 1.rcp").string());
    post->Record().bscAddress = "10.0.0.2";
    post->Record().bscPassword = "NOTKEPT1";
    ASSERT_TRUE(post->Save());
    EXPECT_TRUE(post->IsLoaded());
    EXPECT_FALSE(post->Save()) << "its own name is taken now";
    EXPECT_TRUE(post->DeleteFile());
    EXPECT_FALSE(fs::exists(Under("Site 1.rcp")));
    ASSERT_TRUE(post->Save(post->GetPath())) << "a path given: written whatever was there";

    ConnectionParameterPost back;
    back.SetName("site 1");
    root.AddConnectionParameters(&back);
    EXPECT_FALSE(back.Load()) << "the path is built from the name as given";
    back.DetachFromParent();
    back.SetName("Site 1");
    root.AddConnectionParameters(&back);
    ASSERT_TRUE(back.Load());
    EXPECT_EQ(back.LoadedPath(), Under("Site 1.rcp").string());
    EXPECT_EQ(back.Record().bscAddress, "10.0.0.2");
    EXPECT_TRUE(back.Record().bscPassword.IsEmpty());
    back.DetachFromParent();
}

// Each saving program stops before its file goes in place until both have found the name free.
int g_reachedFd = -1;
int g_goFd = -1;
bool MeetBeforeRename(velk::SafeSaveStep step)
{
    if (step != velk::SafeSaveStep::BeforeRename)
        return true;
    char byte = 'r';
    return write(g_reachedFd, &byte, 1) == 1 && read(g_goFd, &byte, 1) == 1;
}

// Two programs saving a new connection of one name into the same folder at once: one saves it, the
// other is refused, and the file is the one the first wrote.
TEST_F(FavoriteTreeTest, OfTwoProgramsSavingOneNewNameAtOnceOneIsRefused)
{
    int reached[2];
    int go[2];
    ASSERT_EQ(pipe(reached), 0);
    ASSERT_EQ(pipe(go), 0);
    pid_t children[2] = {};
    for (int n = 0; n < 2; ++n)
    {
        children[n] = fork();
        ASSERT_GE(children[n], 0);
        if (children[n] == 0)
        {
            g_reachedFd = reached[1];
            g_goFd = go[0];
            velk::SetSafeSaveHook(&MeetBeforeRename);
            auto* post = new ConnectionParameterPost;
            post->SetName("Race");
            post->Record().bscAddress = ("10.0.0." + std::to_string(n + 1)).c_str();
            root.AddConnectionParameters(post);
            _exit(post->Save() ? 0 : 1);
        }
    }
    // Both found the name free and wrote their files before either goes on.
    for (int n = 0; n < 2; ++n)
    {
        char byte = 0;
        ASSERT_EQ(read(reached[0], &byte, 1), 1);
    }
    EXPECT_EQ(write(go[1], "gg", 2), 2);
    int saved = -1;
    int refused = 0;
    for (int n = 0; n < 2; ++n)
    {
        int status = 0;
        ASSERT_EQ(waitpid(children[n], &status, 0), children[n]);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 0)
            saved = n;
        else
            ++refused;
    }
    for (int fd : {reached[0], reached[1], go[0], go[1]})
        close(fd);
    EXPECT_EQ(refused, 1);
    ASSERT_GE(saved, 0);
    ConnectionParameterPost back;
    ASSERT_TRUE(back.Load(Under("Race.rcp").string()));
    EXPECT_EQ(back.Record().bscAddress, ("10.0.0." + std::to_string(saved + 1)).c_str());
}

TEST_F(FavoriteTreeTest, AFileFarLargerThanASavedConnectionIsRefusedUnread)
{
    const std::string document = "<connectionparameters><bscparameters><ipaddress>1.2.3.4</ipaddress>"
                                 "<portno>12000</portno><moindex>1</moindex></bscparameters>"
                                 "</connectionparameters>";
    for (const std::uint64_t size : {velk::ReadBound(velk::ReadKind::SavedConnection),
                                     velk::ReadBound(velk::ReadKind::SavedConnection) + 1})
    {
        // The document padded with blanks to the size, the line break last.
        std::string text = document + std::string(size - document.size() - 2, ' ') + "\r\n";
        WriteBytes(Under("big.rcp").string(), ConnectionParameterPost::Scramble(text));
        ConnectionParameterPost post;
        post.Record().bscAddress = "kept";
        const bool reads = size == velk::ReadBound(velk::ReadKind::SavedConnection);
        EXPECT_EQ(post.Load(Under("big.rcp").string()), reads) << size;
        EXPECT_EQ(post.Record().bscAddress, reads ? "1.2.3.4" : "kept") << size;
    }
}

TEST_F(FavoriteTreeTest, FoldersAreMadeOneLevelWhereNothingOfTheirNameIsAndRemovedOnlyWhenEmpty)
{
    WriteBytes(Under("beside.xml").string(), "x");
    WriteBytes(Under("saved.rcp").string(), "x");
    WriteBytes(Under("file").string(), "x");
    const std::set<std::string> before = Entries(folder);
    for (const char* name : {"beside", "BESIDE", "File", "..", "a/b", "a\\b", ".hidden", "bell\a", ""})
    {
        auto* directory = new CConnectionParameterDirectory(name);
        root.AddSubDirectory(directory);
        EXPECT_EQ(directory->CreateFileSystemFolder(), 0) << name;
        EXPECT_EQ(Entries(folder), before) << name;
        directory->DetachFromParent();
        delete directory;
    }
    auto* saved = new CConnectionParameterDirectory("saved");
    root.AddSubDirectory(saved);
    ASSERT_EQ(saved->CreateFileSystemFolder(), 1) << "a saved connection of the name does not stop it";
    EXPECT_TRUE(fs::is_directory(Under("saved")));
    EXPECT_EQ(saved->CreateFileSystemFolder(), 0) << "made already";
    WriteBytes(Under("saved/notes.txt").string(), "x");
    EXPECT_FALSE(saved->DeleteFromFileSystem()) << "a file the tree does not show keeps it";
    fs::remove(Under("saved/notes.txt"));
    EXPECT_TRUE(saved->DeleteFromFileSystem());
    EXPECT_FALSE(fs::exists(Under("saved")));
    EXPECT_FALSE(root.DeleteFromFileSystem()) << "the root is never removed";
    EXPECT_TRUE(fs::is_directory(favorites));

    // The root: made when missing, one level only; anywhere the settings point.
    CConnectionParameterDirectory elsewhere("Favs");
    elsewhere.SetLocation((folder / "else").string().c_str());
    EXPECT_FALSE(elsewhere.VerifyAndCreateRootDirectory());
    EXPECT_FALSE(fs::exists(folder / "else"));
    fs::create_directory(folder / "else");
    EXPECT_TRUE(elsewhere.VerifyAndCreateRootDirectory());
    EXPECT_TRUE(fs::is_directory(folder / "else" / "Favs"));
    EXPECT_TRUE(elsewhere.VerifyAndCreateRootDirectory()) << "there already";
}

TEST_F(FavoriteTreeTest, TheTreeHoldsTheSavedConnectionsAndFoldersByNameAndFindsTheirItemsWithoutRegardToCase)
{
    fs::create_directories(Under("Depot/Yard"));
    fs::create_directories(Under("Empty"));
    fs::create_directories(Under("dir.rcp"));
    for (const char* file : {"b.rcp", "a.rcp", "notes.txt", "c.rcp.bak", "Depot/x.rcp", "Depot/Yard/y.rcp"})
        WriteBytes(Under(file).string(), "not read");
    // A link back up the tree is not followed round and round.
    fs::create_directory_symlink(favorites, Under("Depot/Yard/loop"));
    root.BuildDirectoryStructure();

    ASSERT_EQ(root.GetPostCount(), 2);
    EXPECT_EQ(root.GetPost(0)->GetName(), "a");
    EXPECT_EQ(root.GetPost(1)->GetName(), "b");
    EXPECT_FALSE(root.GetPost(0)->IsLoaded());
    ASSERT_EQ(root.GetSubDirectoryCount(), 3);
    EXPECT_EQ(root.GetSubDirectory(0)->GetName(), "Depot");
    EXPECT_EQ(root.GetSubDirectory(1)->GetName(), "Empty");
    EXPECT_EQ(root.GetSubDirectory(2)->GetName(), "dir.rcp") << "a folder, not a saved connection";
    CConnectionParameterDirectory* const yard = root.GetSubDirectory(0)->GetSubDirectory(0);
    EXPECT_EQ(yard->GetPath(), Under("Depot/Yard").string());
    EXPECT_EQ(yard->GetSubDirectoryCount(), 0);
    ASSERT_EQ(yard->GetPostCount(), 1);
    EXPECT_EQ(yard->GetPost(0)->GetPath(), Under("Depot/Yard/y.rcp").string());

    EXPECT_EQ(root.GetChild("DEPOT").directory, root.GetSubDirectory(0));
    EXPECT_EQ(root.GetChild("B").post, root.GetPost(1));
    EXPECT_EQ(root.GetChild("notes").post, nullptr);

    // The dialog keeps its template: it outlives it.
    static const velk::ui::DialogTemplate kHost{1, "Host", "MS Shell Dlg", 8, WS_POPUP, 200, 200, {}};
    velk::ui::CDialog host(kHost);
    ASSERT_TRUE(host.Create());
    velk::ui::CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | TVS_HASLINES, RECT{0, 0, 100, 100}, &host, 1));
    const HTREEITEM top = tree.InsertItem("favorite list");
    const HTREEITEM depot = tree.InsertItem("depot", top);
    const HTREEITEM y = tree.InsertItem("Y", tree.InsertItem("yard", depot));
    const HTREEITEM stray = tree.InsertItem("y", tree.InsertItem("nowhere", top));
    EXPECT_EQ(root.Find(tree, top).directory, &root);
    EXPECT_EQ(root.Find(tree, depot).directory, root.GetSubDirectory(0));
    EXPECT_EQ(root.Find(tree, y).post, yard->GetPost(0));
    const CConnectionParameterDirectory::Found none = root.Find(tree, stray);
    EXPECT_TRUE(none.directory == nullptr && none.post == nullptr);
    EXPECT_EQ(root.Find(tree, tree.InsertItem("Another Root")).directory, nullptr);
    host.DestroyWindow();
}

// The tree of a large Favorite List is made from the folders' listings: the kernel is asked which
// saved connections were opened while it was built, and when one is chosen.
TEST_F(FavoriteTreeTest, BuildingTheTreeOfAThousandSavedConnectionsOpensNoneOfThem)
{
    const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(fd, 0);
    for (int f = 0; f < 50; ++f)
    {
        const fs::path sub = Under("site " + std::to_string(f));
        fs::create_directory(sub);
        for (int c = 0; c < 20; ++c)
            WriteBytes((sub / ("bts " + std::to_string(c) + ".rcp")).string(), "x");
        ASSERT_GE(inotify_add_watch(fd, sub.c_str(), IN_OPEN), 0);
    }
    auto opened = [fd]
    {
        int files = 0;
        alignas(inotify_event) char buffer[64 * 1024];
        for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
            for (char* at = buffer; at < buffer + n;)
            {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len > 0 && std::string(event->name).ends_with(".rcp"))
                    ++files;
                at += sizeof(inotify_event) + event->len;
            }
        return files;
    };
    EXPECT_EQ(opened(), 0) << "the files' own writing is not counted";
    root.BuildDirectoryStructure();
    ASSERT_EQ(root.GetSubDirectoryCount(), 50);
    int posts = 0;
    for (int f = 0; f < 50; ++f)
        posts += root.GetSubDirectory(f)->GetPostCount();
    EXPECT_EQ(posts, 1000);
    EXPECT_EQ(opened(), 0);
    root.GetSubDirectory(7)->GetPost(3)->Load();
    EXPECT_EQ(opened(), 1) << "only the chosen one";
    close(fd);
}

} // namespace
