/*
 * Drives a package parser and a flash card copy handler against real files in a temporary folder.
 * A test writes a text description of the package and binary load files into "package", prepares a
 * parser or handler on that folder, and compares the lists it returns or the files left in "card"
 * with expected bytes. Results are plain numbers: 0 is success, and the others tell one refusal
 * from another. The space query, the card file hook and the message box recorder outlive a single
 * handler, so the fixtures reset what they install between tests. The later fixture repeats the
 * copy with files over 1 MiB and damages or links the card's files to see the copy refuse.
 */
#include "common/file_info_parser.h"
#include "common/kolm_sw_handler.h"
#include "common/registry_helpers.h"
#include "general/error_handler.h"
#include "general/user_info.h"
#include "platform/core/settings_store.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{

// Lets the tests name a unit by the enum's number, so a loop can run over them and a result can be
// compared as a list of ints.
LoadableDXU_Type Unit(int u)
{
    return static_cast<LoadableDXU_Type>(u);
}

// A file that cannot be opened gives an empty string, the same as an empty file, so comparisons
// should be made against known, non-empty content.
std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces what the file held. The temporary stream is closed at the end of the statement, so the
// bytes can be read back as soon as this returns. The parent folder must already exist.
void WriteFile(const fs::path& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary) << content;
}

// Distinct bytes, so that a sub-file copied from the wrong place shows.
std::string Pattern(size_t size, int seed)
{
    // Byte i is (7 * i + 31 * seed) modulo 256: seed 1 starts 31, 38, 45. Since 7 is odd, any 256
    // neighbouring bytes are all different, and another seed starts at another value.
    std::string s(size, '\0');
    for (size_t i = 0; i < size; ++i)
        s[i] = static_cast<char>((i * 7 + static_cast<size_t>(seed) * 31) & 0xFF);
    return s;
}

class SwFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char name[] = "/tmp/velk-swfiles-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        m_dir = name;
        fs::create_directories(m_dir / "package");
        fs::create_directories(m_dir / "card");
        // Both variables are set before the resets below, so that a store opened after them finds
        // this test's folders and not those of an earlier test.
        setenv("VELK_CONFIG_DIR", (m_dir / "user").c_str(), 1);
        setenv("VELK_MACHINE_CONFIG_DIR", (m_dir / "machine").c_str(), 1);
        velk::ResetSettingsStore();
        velk::ResetRegistryHelpers();
        velk::ResetErrorReporting();
    }
    void TearDown() override
    {
        // The query belongs to the class and not to a handler, so without this line a test's
        // made-up free space would carry over into the next test.
        CKolm_SW_Handler::SetSpaceQuery(nullptr);
        velk::ResetErrorReporting();
        velk::ResetRegistryHelpers();
        velk::ResetSettingsStore();
        unsetenv("VELK_CONFIG_DIR");
        unsetenv("VELK_MACHINE_CONFIG_DIR");
        // Runs last, after the stores that were pointed at this folder have been reset. Links
        // inside the tree are removed themselves and not followed.
        fs::remove_all(m_dir);
    }

    // The result ends in a slash, as the parser and handler are given their folders here. The
    // folder need not exist, which the test of a missing package relies on.
    CString Folder(const char* name) const { return CString(((m_dir / name).string() + "/").c_str()); }

    // A file-information file: header, body and trailer.
    void WriteInfo(const std::string& body, const char* name = "ZFI1234.TXT")
    {
        // The body sits between 12 bytes of header and 4 of trailer, which the parser strips.
        // Calling this again with the same name replaces the description, and the parser sees the
        // change at its next Prepare.
        WriteFile(m_dir / "package" / name, "HEADER012345" + body + "TRLR");
    }

    // A load file: the 12-byte header, then the sub-files back to back.
    void WriteLoadFile(const char* name, const std::vector<std::string>& subFiles)
    {
        // A sub-file has no marker of its own: its place is 12 plus the sizes of those before it.
        // The sizes in the description must therefore match the strings passed here, or the later
        // sub-files are read from the wrong offset.
        std::string content = "LOADHEADER12";
        for (const std::string& sub : subFiles)
            content += sub;
        WriteFile(m_dir / "package" / name, content);
    }

    fs::path m_dir;
};

// $ALL refers to the symbol in the SYMB block, which stands for XA1 and XC1. BOOT=Y is a value
// that fits no unit. The text is already in its cleaned form, so the clean-up test can also use it
// as the expected result.
const char* const kSample = "{SYMB=DEST;ALL=XA1,XC1;}{FP=PKG;REV=R1A;{LF=FILE1;SIZE=100;"
                            "{F=SUB1;SIZE=60;DEST=XA1;BOOT=XA1;}{F=SUB2;SIZE=40;DEST=$ALL;BOOT=Y;}}}";

// Tries units 0 to 8 and returns the matching ones in rising order. It needs the parser that read
// the list, because a symbol such as $ALL stays in the list by name and is only resolved during
// the match.
std::vector<int> UnitsFitting(CFileInfoParser& parser, const CArray<CString>* list)
{
    std::vector<int> units;
    for (int u = 0; u <= 8; ++u)
        if (parser.IsDestValidForHW(list, Unit(u)))
            units.push_back(u);
    return units;
}

} // namespace

TEST_F(SwFilesTest, PackageOfTheSample)
{
    WriteInfo(kSample);
    CFileInfoParser parser;
    ASSERT_EQ(parser.Prepare(Folder("package")), 0);
    const FilePackageInfoStruct info = parser.GetFilePackageInfo();
    EXPECT_STREQ(info.name, "PKG");
    EXPECT_STREQ(info.revision, "R1A");

    CArray<LoadFileStruct> files;
    ASSERT_EQ(parser.GetLoadFiles(files), 0);
    ASSERT_EQ(files.GetSize(), 1);
    EXPECT_STREQ(files[0].name, "FILE1");
    EXPECT_EQ(files[0].size, 100);
    ASSERT_EQ(files[0].subFiles->GetSize(), 2);
    // These references point into memory that FreeLoadFiles gives back, so they must not be used
    // after that call.
    const SubFileStruct& sub1 = (*files[0].subFiles)[0];
    const SubFileStruct& sub2 = (*files[0].subFiles)[1];
    EXPECT_STREQ(sub1.name, "SUB1");
    EXPECT_EQ(sub1.size, 60);
    EXPECT_EQ(sub2.size, 40);
    // XA1 alone fits five units. $ALL adds XC1, and with it unit 2, which is the one difference
    // between this list and the destinations of SUB2 below.
    EXPECT_EQ(UnitsFitting(parser, sub1.destinations), (std::vector<int>{0, 4, 6, 7, 8}));
    EXPECT_EQ(UnitsFitting(parser, sub1.boot), (std::vector<int>{0, 4, 6, 7, 8}));
    EXPECT_EQ(UnitsFitting(parser, sub2.destinations), (std::vector<int>{0, 2, 4, 6, 7, 8}));
    EXPECT_TRUE(UnitsFitting(parser, sub2.boot).empty());
    // The sub-file lists are held by pointer, so the array is emptied through this call before it
    // is filled again from the next description.
    FreeLoadFiles(files);
    EXPECT_EQ(files.GetSize(), 0);

    // A name that contains a key is not read as that key.
    WriteInfo("{FP=PKG;{LF=SIZEFILE;SIZE=7;{F=BOOT1;SIZE=300;DEST=XA1;BOOT=XB1;}}}");
    ASSERT_EQ(parser.Prepare(Folder("package")), 0);
    ASSERT_EQ(parser.GetLoadFiles(files), 0);
    EXPECT_EQ(files[0].size, 7);
    EXPECT_EQ((*files[0].subFiles)[0].size, 300);
    EXPECT_STREQ((*(*files[0].subFiles)[0].boot)[0], "XB1");
    FreeLoadFiles(files);
}

TEST_F(SwFilesTest, CleanUpOfTheText)
{
    // Blanks, line ends, comments and dots anywhere do not change what is read.
    WriteInfo("# a comment line\r\n{ SYMB = DEST ; ALL = XA1 , XC1 ; }\n{FP=PKG;REV=R1A; # revision\n"
              "{LF=FI.LE1;SIZE=1 00;{F=SUB1;SIZE=60;DEST=XA1;BOOT=XA1;}{F=SUB2;SIZE=40;DEST=$ALL;BOOT=Y;}}\n"
              "{LF=ZFI0001;SIZE=5;}}# last comment without a line end");
    CFileInfoParser parser;
    ASSERT_EQ(parser.Prepare(Folder("package")), 0);
    std::string expected = kSample;
    // The extra load file goes in front of the last brace, the one that closes the FP block. It
    // stays in the prepared text although GetLoadFiles leaves it out.
    expected.insert(expected.size() - 1, "{LF=ZFI0001;SIZE=5;}");
    EXPECT_EQ(std::string(parser.PreparedText().GetString()), expected);
    CArray<LoadFileStruct> files;
    ASSERT_EQ(parser.GetLoadFiles(files), 0);
    ASSERT_EQ(files.GetSize(), 1); // the ZFI load file is not listed
    FreeLoadFiles(files);

    // Empty items of a list are left out; an undefined symbol fits nothing; a part of a code fits.
    WriteInfo("{FP=P;{LF=L;{F=S;SIZE=1;DEST=,XB1,,$NONE;BOOT=XA;}}}");
    ASSERT_EQ(parser.Prepare(Folder("package")), 0);
    ASSERT_EQ(parser.GetLoadFiles(files), 0);
    const SubFileStruct& sub = (*files[0].subFiles)[0];
    // The list ",XB1,,$NONE" has four items, two of them empty, so two remain. The unknown symbol
    // is kept as an entry and simply matches nothing, leaving the units of XB1.
    ASSERT_EQ(sub.destinations->GetSize(), 2);
    EXPECT_STREQ((*sub.destinations)[0], "XB1");
    EXPECT_STREQ((*sub.destinations)[1], "$NONE");
    EXPECT_EQ(UnitsFitting(parser, sub.destinations), (std::vector<int>{1, 4, 6}));
    // The shorter code XA fits the same units as XA1 does in the sample.
    EXPECT_EQ(UnitsFitting(parser, sub.boot), (std::vector<int>{0, 4, 6, 7, 8}));
    FreeLoadFiles(files);
}

TEST_F(SwFilesTest, MissingShortAndMalformedFiles)
{
    CFileInfoParser parser;
    // An empty folder and a folder that does not exist give the same answer, 26. Asking for load
    // files without a prepared text gives 25 instead.
    EXPECT_EQ(parser.Prepare(Folder("package")), 26);
    EXPECT_EQ(parser.Prepare(Folder("nowhere")), 26);
    CArray<LoadFileStruct> files;
    EXPECT_EQ(parser.GetLoadFiles(files), 25);
    EXPECT_STREQ(parser.GetFilePackageInfo().name, "");

    // A file shorter than its header and trailer holds nothing.
    WriteFile(m_dir / "package" / "zfj_short", "HEADER{FP=X}");
    // The file has 12 bytes where header and trailer alone take 16. Prepare still succeeds with an
    // empty text, and the failure only shows when the load files are asked for. The name also
    // shows that a file other than ZFI1234.TXT is picked up.
    ASSERT_EQ(parser.Prepare(Folder("package")), 0);
    EXPECT_STREQ(parser.PreparedText(), "");
    EXPECT_EQ(parser.GetLoadFiles(files), 25);

    // Braces that never close end the walk where they start.
    fs::remove(m_dir / "package" / "zfj_short");
    WriteInfo("{FP=P;REV=1;{LF=A;SIZE=3;}{LF=B;SIZE=4;");
    ASSERT_EQ(parser.Prepare(Folder("package")), 0);
    // Load file A is complete, yet the whole call fails, because the braces of B and of the
    // package around it stay open.
    EXPECT_EQ(parser.GetLoadFiles(files), 25);
    WriteInfo("{FP=P;REV=1;{LF=A;SIZE=3;}{LF=B;SIZE=4;}");
    ASSERT_EQ(parser.Prepare(Folder("package")), 0);
    // Here both load files are closed and only the package's own brace is missing, which is enough
    // for the same answer.
    EXPECT_EQ(parser.GetLoadFiles(files), 25);

    CString card = Folder("card");
    EXPECT_EQ(parser.IsFlashCardPresent(card), 0);
    WriteFile(m_dir / "card" / "DXL", "x");
    // The presence check turns on the DXL file being there; a single byte of content is enough for
    // it.
    EXPECT_NE(parser.IsFlashCardPresent(card), 0);
}

TEST_F(SwFilesTest, CopiesPackageToCard)
{
    // FILE1: an image sub-file (boot), a GLOBAL sub-file of 5000 bytes, and one for another unit.
    const std::string boot = Pattern(300, 1), global = Pattern(5000, 2), other = Pattern(50, 3);
    const std::string boot2 = Pattern(100, 4);
    WriteInfo("{FP=PKG;REV=R2B;{LF=FILE1;SIZE=5362;{F=BOOT1;SIZE=300;DEST=XA1;BOOT=XA1;}"
              "{F=GLOB1;SIZE=5000;DEST=XA1;BOOT=NONE;}{F=OTHER;SIZE=50;DEST=XF1;BOOT=XF1;}}"
              "{LF=FILE2;SIZE=112;{F=BOOT2;SIZE=100;DEST=XA1;BOOT=XA1;}}}");
    // FILE1 is 12 + 300 + 5000 + 50 = 5362 bytes and FILE2 is 12 + 100 = 112, the sizes given in
    // the description.
    WriteLoadFile("FILE1", {boot, global, other});
    WriteLoadFile("FILE2", {boot2});
    // What the card held before: an old image, a stale GLOBAL file, a folder and a link in GLOBAL.
    fs::create_directories(m_dir / "card" / "GLOBAL" / "KEEPDIR");
    WriteFile(m_dir / "card" / "GLOBAL" / "STALE", "old");
    WriteFile(m_dir / "outside", "must stay");
    fs::create_symlink(m_dir / "outside", m_dir / "card" / "GLOBAL" / "LINK");
    WriteFile(m_dir / "card" / "DXL", std::string(1000, 'o'));

    // Static, so that the callback can reach it without a capture. It keeps its content if the
    // test is run again in the same process, hence the clear.
    static std::vector<int> progress;
    progress.clear();
    // Room for exactly the copy: the old image's 1000 bytes count as free.
    CKolm_SW_Handler::SetSpaceQuery([](const CString&) -> std::uint64_t { return 5000 + 2 * 400 - 1000; });
    CKolm_SW_Handler handler;
    ASSERT_EQ(handler.Init(Folder("package"), false), 0);
    ASSERT_EQ(handler.CopyFilesToFlashCard(Folder("card"), Unit(0), [](int p) { progress.push_back(p); }), 0);

    // The image is the boot sub-files of both load files joined in package order, and DXL and DXB
    // get the same bytes.
    EXPECT_EQ(ReadFile(m_dir / "card" / "DXL"), boot + boot2);
    EXPECT_EQ(ReadFile(m_dir / "card" / "DXB"), boot + boot2);
    EXPECT_EQ(ReadFile(m_dir / "card" / "GLOBAL" / "GLOB1"), global);
    // The same, as an outside tool sees it: the slice of the load file and the card's file.
    const std::string cmp = "dd if='" + (m_dir / "package" / "FILE1").string() +
                            "' bs=1 skip=312 count=5000 status=none | cmp -s - '" +
                            (m_dir / "card" / "GLOBAL" / "GLOB1").string() + "'";
    // The slice starts at 312, past the 12-byte header and the 300 bytes of BOOT1.
    EXPECT_EQ(std::system(cmp.c_str()), 0);
    EXPECT_FALSE(fs::exists(m_dir / "card" / "GLOBAL" / "STALE"));
    // OTHER is meant for XF1, which does not fit unit 0, so its bytes are skipped and no file is
    // made.
    EXPECT_FALSE(fs::exists(m_dir / "card" / "GLOBAL" / "OTHER"));
    // Clearing GLOBAL removes plain files such as STALE but leaves folders and links, and does not
    // touch what a link points at.
    EXPECT_TRUE(fs::is_directory(m_dir / "card" / "GLOBAL" / "KEEPDIR"));
    EXPECT_TRUE(fs::is_symlink(m_dir / "card" / "GLOBAL" / "LINK"));
    EXPECT_EQ(ReadFile(m_dir / "outside"), "must stay");
    // 5000 of 5800, then 600 and 200 more.
    EXPECT_EQ(progress, (std::vector<int>{86, 96, 100}));

    // The card now carries the software.
    CKolm_SW_Handler card;
    // With true, the card's folder is accepted although it holds no description file. With false,
    // Init answers 26 for such a folder.
    ASSERT_EQ(card.Init(Folder("card"), true), 0);
    EXPECT_EQ(card.VerifyKolm_SW_OnFlashCard(), 0);
    CString cardFolder = Folder("card");
    EXPECT_NE(card.IsFlashCardPresent(cardFolder), 0);
}

TEST_F(SwFilesTest, ProgressOfTwoImageSubFiles)
{
    // The load file has no SIZE and the package no REV; the copy works from the sub-file sizes
    // alone.
    WriteInfo("{FP=PKG;{LF=FILE1;{F=A;SIZE=100;DEST=XA1;BOOT=XA1;}{F=B;SIZE=300;DEST=XA1;BOOT=XA1;}}}");
    WriteLoadFile("FILE1", {Pattern(100, 5), Pattern(300, 6)});
    static std::vector<int> progress;
    progress.clear();
    CKolm_SW_Handler handler;
    ASSERT_EQ(handler.Init(Folder("package"), false), 0);
    ASSERT_EQ(handler.CopyFilesToFlashCard(Folder("card"), Unit(0), [](int p) { progress.push_back(p); }), 0);
    // Both images together take 800 bytes. After A, 200 of them are written, which is 25 percent,
    // and B brings the remaining 600.
    EXPECT_EQ(progress, (std::vector<int>{25, 100}));
    // The folder is created even though no sub-file of this package goes into it.
    EXPECT_TRUE(fs::is_directory(m_dir / "card" / "GLOBAL"));
}

TEST_F(SwFilesTest, RefusalsOfTheCopy)
{
    WriteInfo("{FP=PKG;{LF=FILE1;{F=A;SIZE=100;DEST=XF1;BOOT=XF1;}}}");
    WriteLoadFile("FILE1", {Pattern(100, 7)});
    fs::create_directories(m_dir / "card" / "GLOBAL");
    WriteFile(m_dir / "card" / "GLOBAL" / "STALE", "old");

    CKolm_SW_Handler notReady;
    // A handler that was never initialised refuses before anything else. A null progress callback
    // is accepted here and in the copies below.
    EXPECT_EQ(notReady.CopyFilesToFlashCard(Folder("card"), Unit(0), nullptr), 25);

    CKolm_SW_Handler noMatch;
    ASSERT_EQ(noMatch.Init(Folder("package"), false), 0);
    EXPECT_EQ(noMatch.CopyFilesToFlashCard(Folder("card"), Unit(0), nullptr), 28);
    // The old GLOBAL files are already gone when the copy finds that nothing fits unit 0, so a
    // refusal with 28 does not leave the card as it was.
    EXPECT_FALSE(fs::exists(m_dir / "card" / "GLOBAL" / "STALE"));

    CKolm_SW_Handler::SetSpaceQuery([](const CString&) -> std::uint64_t { return 199; });
    CKolm_SW_Handler tooSmall;
    ASSERT_EQ(tooSmall.Init(Folder("package"), false), 0);
    // Unit 4 gets past the match that stopped unit 0. The 100-byte sub-file goes into two images
    // and needs 200 bytes, one more than the query reports, and no image is started.
    EXPECT_EQ(tooSmall.CopyFilesToFlashCard(Folder("card"), Unit(4), nullptr), 40);
    EXPECT_FALSE(fs::exists(m_dir / "card" / "DXL"));

    // A load file missing from the package.
    fs::remove(m_dir / "package" / "FILE1");
    WriteInfo("{FP=PKG;{LF=FILE1;{F=A;SIZE=100;DEST=XA1;BOOT=NONE;}}}");
    // Goes back to the built-in query; the answer of 199 would otherwise stay in force for the
    // next handler too.
    CKolm_SW_Handler::SetSpaceQuery(nullptr);
    CKolm_SW_Handler missing;
    ASSERT_EQ(missing.Init(Folder("package"), false), 0);
    // The description is found, so Init succeeds, and the absent load file is only noticed during
    // the copy.
    EXPECT_EQ(missing.CopyFilesToFlashCard(Folder("card"), Unit(0), nullptr), 26);

    CKolm_SW_Handler nothing;
    EXPECT_EQ(nothing.Init(Folder("card"), false), 26);
    EXPECT_EQ(nothing.VerifyKolm_SW_OnFlashCard(), 25);
}

TEST_F(SwFilesTest, NameAndRevisionOnTheCard)
{
    CKolm_SW_Handler card;
    EXPECT_STREQ(card.GetKolm_SW_Rev_OnFlashCard(), "Not Defined"); // not ready
    ASSERT_EQ(card.Init(Folder("card"), true), 0);
    EXPECT_STREQ(card.GetKolm_SW_Rev_OnFlashCard(), "Not Defined"); // no DXL
    WriteFile(m_dir / "card" / "DXL", "ABCDEFGHIJK");
    // Eleven bytes are too few for a revision. The longer file below yields the five characters
    // from offset 3, D to H.
    EXPECT_STREQ(card.GetKolm_SW_Rev_OnFlashCard(), "Not Defined");
    WriteFile(m_dir / "card" / "DXL", "ABCDEFGHIJKL and more");
    EXPECT_STREQ(card.GetKolm_SW_Rev_OnFlashCard(), "DEFGH");

    // Without the product-number prefixes the name is not read.
    WriteFile(m_dir / "card" / "DXL", "xxxxFFP=QRS1234567_ABCDE;yyyyFP=TUV1234567_ABCDEF;zz");
    // Both FP entries in this text are well formed, but no prefix is stored yet for the name to be
    // matched against.
    EXPECT_STREQ(card.GetKolm_SW_Name_OnFlashCard(), "Not Defined");

    SetRegPath("SOFTWARE\\Test");
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "SOFTWARE\\Test\\Flash Card", 0, nullptr, 0, KEY_ALL_ACCESS,
                             nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(key);
    SetRegValue("Flash Card", "Software Name Prefix 2", "TUV", 1);
    // Only TUV is known at this point, so the first entry is passed over. Once QRS is stored as
    // well, the earlier entry is the one returned.
    EXPECT_STREQ(card.GetKolm_SW_Name_OnFlashCard(), "TUV1234567_ABCDEF");
    SetRegValue("Flash Card", "Software Name Prefix 1", "QRS", 1);
    EXPECT_STREQ(card.GetKolm_SW_Name_OnFlashCard(), "QRS1234567_ABCDE");
    WriteFile(m_dir / "card" / "DXL", "FP=QRS1234567-ABCDE;");
    // The prefix and digits match, but a hyphen stands where the underscore is expected, so the
    // name is refused.
    EXPECT_STREQ(card.GetKolm_SW_Name_OnFlashCard(), "Not Defined");
}

namespace
{

// The boxes shown while a test runs.
std::vector<std::string>& Boxes()
{
    // Kept inside a function so that the presenter, which captures nothing, can reach it.
    static std::vector<std::string> boxes;
    return boxes;
}

void RecordBoxes()
{
    // Clears earlier boxes as well as installing the presenter, so a loop can call it per round
    // and then count only that round's boxes. A box is answered with OK at once, and a null
    // caption is recorded as "(null)".
    Boxes().clear();
    velk::SetMessageBoxPresenter(
        [](const char* text, const char* caption, unsigned int, unsigned int) -> int
        {
            Boxes().push_back(std::string(caption ? caption : "(null)") + ": " + text);
            return IDOK;
        });
}

// How many pages of the file the system holds in memory.
size_t ResidentPages(const fs::path& path)
{
    const int fd = open(path.c_str(), O_RDONLY);
    struct stat st;
    // An empty file is turned away here because a mapping of length zero fails. A result of 0
    // therefore also covers a file that is empty or cannot be opened.
    if (fd < 0 || fstat(fd, &st) != 0 || st.st_size == 0)
    {
        if (fd >= 0)
            close(fd);
        return 0;
    }
    const size_t size = static_cast<size_t>(st.st_size);
    // Mapping a file does not read its pages in, so the measurement does not change what it
    // measures. The mapping stays valid after the descriptor is closed.
    void* map = mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0);
    close(fd);
    if (map == MAP_FAILED)
        return 0;
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    // One entry per page, rounded up: with pages of 4096 bytes, a 10-byte file needs one entry.
    std::vector<unsigned char> resident((size + page - 1) / page);
    size_t count = 0;
    // Only the lowest bit of an entry says whether the page is in memory; the other bits carry no
    // promise and are masked off.
    if (mincore(map, size, resident.data()) == 0)
        for (unsigned char r : resident)
            count += r & 1;
    munmap(map, size);
    return count;
}

// Whether the file system under `folder` gives up the pages of a synced file when told to; a file
// system in memory keeps them, and there the check's read has no other place to read from.
bool DropsCachedPages(const fs::path& folder)
{
    const fs::path probe = folder / "probe";
    WriteFile(probe, Pattern(3 * 4096, 9));
    const int fd = open(probe.c_str(), O_RDONLY);
    // The fsync has to come first, because the advice does not drop pages that are still waiting
    // to be written.
    const bool dropped = fd >= 0 && fsync(fd) == 0 && posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) == 0 &&
                         ResidentPages(probe) == 0;
    if (fd >= 0)
        close(fd);
    fs::remove(probe);
    return dropped;
}

} // namespace

// A package of two image sub-files and two GLOBAL sub-files in two load files; the first of each kind
// is larger than the pieces the copy moves (1 MiB), so that it crosses them.
constexpr size_t kBootSize = (1 << 20) + 9000;
// 2621440 + 20000 = 2641440 bytes, so this sub-file takes two full pieces of 1 MiB and a third of
// 544288 bytes.
constexpr size_t kGlobalSize = (5 << 19) + 20000;

class CardCopyTest : public SwFilesTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first because the package and the error log below are written
        // into the folder it makes.
        SwFilesTest::SetUp();
        m_boot = Pattern(kBootSize, 11);
        m_global = Pattern(kGlobalSize, 12);
        WriteInfo("{FP=PKG;REV=R3A;{LF=FILE1;{F=BOOT1;SIZE=" + std::to_string(kBootSize) +
                  ";DEST=XA1;BOOT=XA1;}{F=GLOB1;SIZE=" + std::to_string(kGlobalSize) +
                  ";DEST=XA1;BOOT=NONE;}}{LF=FILE2;{F=GLOB2;SIZE=10;DEST=XA1;BOOT=NONE;}"
                  "{F=BOOT2;SIZE=300;DEST=XA1;BOOT=XA1;}}}");
        WriteLoadFile("FILE1", {m_boot, m_global});
        WriteLoadFile("FILE2", {Pattern(10, 13), Pattern(300, 14)});
        ErrorHandlerCreate(0, (m_dir / "velk.err").c_str());
        RecordBoxes();
    }
    void TearDown() override
    {
        // The hook is held by the class, and those set by the tests refer to files in this folder,
        // so it is cleared before the base fixture deletes them.
        CKolm_SW_Handler::SetCardFileHook(nullptr);
        SwFilesTest::TearDown();
    }

    // Builds a new handler per call, so repeated copies share nothing but the files and the hooks.
    // EXPECT is used because ASSERT cannot be used in a function that returns a value.
    ServiceResult Copy()
    {
        CKolm_SW_Handler handler;
        EXPECT_EQ(handler.Init(Folder("package"), false), 0);
        return handler.CopyFilesToFlashCard(Folder("card"), Unit(0), nullptr);
    }

    std::string m_boot;
    std::string m_global;
};

TEST_F(CardCopyTest, TheCheckReadsEachFileBackFromTheCard)
{
    // Each file the copy wrote is on the medium, and none of it is left in memory when it is read back.
    static std::vector<std::pair<std::string, size_t>> checked;
    checked.clear();
    CKolm_SW_Handler::SetCardFileHook(
        [](const CString& file) {
            checked.emplace_back(fs::path(file.GetString()).filename().string(),
                                 ResidentPages(file.GetString()));
        });
    ASSERT_EQ(Copy(), 0);
    EXPECT_TRUE(Boxes().empty());
    ASSERT_EQ(checked.size(), 4u);
    // GLOBAL files come first, in load file order, and the images last, although BOOT1 stands
    // first in FILE1.
    EXPECT_EQ(checked[0].first, "GLOB1");
    EXPECT_EQ(checked[1].first, "GLOB2");
    EXPECT_EQ(checked[2].first, "DXB");
    EXPECT_EQ(checked[3].first, "DXL");
    // The page counts are only judged where the file system can really drop pages; elsewhere a
    // count above zero would say nothing about the copy.
    if (DropsCachedPages(m_dir))
    {
        for (const auto& [name, pages] : checked)
            EXPECT_EQ(pages, 0u) << name << " was read back from memory";
    }
    EXPECT_EQ(ReadFile(m_dir / "card" / "GLOBAL" / "GLOB1"), m_global);
    EXPECT_EQ(ReadFile(m_dir / "card" / "GLOBAL" / "GLOB2"), Pattern(10, 13));
    EXPECT_EQ(ReadFile(m_dir / "card" / "DXB"), m_boot + Pattern(300, 14));
    EXPECT_EQ(ReadFile(m_dir / "card" / "DXL"), m_boot + Pattern(300, 14));

    // A card that lost or changed what it was given after the sync fails the check: the user is told
    // once and the copy answers 25.
    struct Damage
    {
        const char* file;
        const char* what;
        void (*apply)(const fs::path&);
    };
    const Damage damages[] = {
        {"GLOBAL/GLOB1", "one byte changed",
         [](const fs::path& p)
         {
             const int fd = open(p.c_str(), O_WRONLY);
             // Offset 1060921 lies in the second 1 MiB piece. The pattern has the value 3 there,
             // so writing 255 is a real change while the size stays the same.
             ASSERT_EQ(pwrite(fd, "\xFF", 1, (1 << 20) + 12345), 1);
             close(fd);
         }},
        {"GLOBAL/GLOB2", "cut short", [](const fs::path& p) { fs::resize_file(p, 9); }},
        {"DXB", "one byte more",
         [](const fs::path& p) { std::ofstream(p, std::ios::app | std::ios::binary) << 'x'; }},
        {"DXL", "last byte changed",
         [](const fs::path& p)
         {
             const int fd = open(p.c_str(), O_WRONLY);
             // This is the image's last byte, at the end of BOOT2. The pattern gives 223 there, so
             // the zero differs.
             ASSERT_EQ(pwrite(fd, "\x00", 1, kBootSize + 299), 1);
             close(fd);
         }},
    };
    // Static because the hook has no captures; it finds the current damage and the card's folder
    // through these two.
    static const Damage* now = nullptr;
    static fs::path card;
    card = m_dir / "card";
    for (const Damage& damage : damages)
    {
        SCOPED_TRACE(std::string(damage.file) + ": " + damage.what);
        now = &damage;
        RecordBoxes();
        CKolm_SW_Handler::SetCardFileHook(
            [](const CString& file)
            {
                // The hook runs for each file written, so the path is compared to damage just the
                // one named in this round.
                if (fs::path(file.GetString()) == card / now->file)
                    now->apply(card / now->file);
            });
        EXPECT_EQ(Copy(), 25);
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0], "(null): An error occurred while writing files to the Flash Card!   \r\n"
                              "Please try again.\r\n\r\nIf the problem reoccurs, replace the Flash Card.");
    }
}

TEST_F(CardCopyTest, ALoadFileShorterThanItsSubFilesGives25)
{
    // FILE1 now ends one byte before GLOB1 does. The answer is the same 25 as for a damaged card,
    // but no box appears, which is how the two cases are told apart here.
    WriteLoadFile("FILE1", {m_boot, m_global.substr(0, kGlobalSize - 1)});
    EXPECT_EQ(Copy(), 25);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(CardCopyTest, LinksOnTheCardAreNeverWrittenThrough)
{
    // A link on the card where the copy writes a file: it stays, and so does the file it points at.
    struct Case
    {
        const char* link;
        const char* boxText; // the start of the data error's text
    };
    const Case cases[] = {
        {"GLOBAL/GLOB1", "The GLOBAL folder of the flash card holds a link named GLOB1"},
        {"DXL", "The image DXL on the flash card is a link"},
        {"DXB", "The image DXB on the flash card is a link"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.link);
        // Starts each case with a fresh card, so the link of the case before does not stop the
        // copy first.
        fs::remove_all(m_dir / "card");
        fs::create_directories(m_dir / "card" / "GLOBAL");
        WriteFile(m_dir / "outside", "must stay");
        fs::create_symlink(m_dir / "outside", m_dir / "card" / c.link);
        RecordBoxes();

        EXPECT_EQ(Copy(), 25);
        // The data error is shown in a box but leaves the error status at 0.
        EXPECT_EQ(GetErrorStatus(), 0);
        ASSERT_EQ(Boxes().size(), 1u);
        // rfind with position 0 can only match at the start, so this tests the beginning of the
        // text and leaves the rest of the message free.
        EXPECT_EQ(Boxes()[0].rfind(std::string("Internal Error: Error message : \n") + c.boxText, 0), 0u)
            << Boxes()[0];
        EXPECT_EQ(ReadFile(m_dir / "outside"), "must stay");
        EXPECT_TRUE(fs::is_symlink(m_dir / "card" / c.link));
    }
}
