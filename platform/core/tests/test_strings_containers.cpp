/*
 * Pins the contracts of the string, container, file and row-index classes with worked inputs and
 * expected results. The plain string cases fix clamping, return values and byte-wise case folding,
 * and a fixture then repeats formatting and folding under several process locales, restoring the
 * earlier one after each test. Container cases start from empty objects and build on their own
 * earlier steps, so statement order matters there. File cases work in a temporary folder named
 * after the process id, which keeps parallel runs apart, check results through the standard
 * library or system calls, and remove the folder last.
 */
#include "platform/core/containers.h"
#include "platform/core/cstring.h"
#include "platform/core/file.h"
#include "platform/core/first_row_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// Out-of-range arguments are clamped and never throw. A negative start becomes 0 without
// shortening the count, so Mid(-3,2) gives "AB"; a count past the end stops there, so Mid(4,99)
// gives "EF"; a negative count gives an empty string.
TEST(CString, ExtractionClampsItsArguments)
{
    const CString s("ABCDEF");
    struct Case
    {
        const char* what;
        CString got;
        const char* want;
    } cases[] = {
        {"Mid(2)", s.Mid(2), "CDEF"},      {"Mid(2,3)", s.Mid(2, 3), "CDE"},
        {"Mid(-3,2)", s.Mid(-3, 2), "AB"}, {"Mid(4,99)", s.Mid(4, 99), "EF"},
        {"Mid(9,2)", s.Mid(9, 2), ""},     {"Mid(1,-1)", s.Mid(1, -1), ""},
        {"Left(-1)", s.Left(-1), ""},      {"Left(99)", s.Left(99), "ABCDEF"},
        {"Right(2)", s.Right(2), "EF"},    {"Right(99)", s.Right(99), "ABCDEF"},
        {"Right(-2)", s.Right(-2), ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.got, c.want) << c.what;
}

// Positions are zero-based: in "a,b,,c" the commas sit at 1, 3 and 4. A start at or beyond the
// length of 6 finds nothing and does not throw.
TEST(CString, FindAnswersMinusOneWithoutAMatch)
{
    const CString s("a,b,,c");
    EXPECT_EQ(s.Find(','), 1);
    EXPECT_EQ(s.Find(',', 2), 3);
    EXPECT_EQ(s.Find(",,"), 3);
    EXPECT_EQ(s.Find('x'), -1);
    EXPECT_EQ(s.Find(',', 99), -1);
    EXPECT_EQ(s.Find("c", 6), -1);
    EXPECT_EQ(s.ReverseFind(','), 4);
    // The result is the earliest position in the text holding any of the characters, not the first
    // character of the set: 'b' at 2 wins over 'c' at 5.
    EXPECT_EQ(s.FindOneOf("cb"), 2);
    EXPECT_EQ(CString().Find('a'), -1);
}

TEST(CString, FormatIsPrintfExactAndGrowsPastSmallBuffers)
{
    CString s;
    // 1.005 has no exact binary form and is stored slightly below that value, so two decimals give
    // 1.00 and not 1.01.
    s.Format("%3d|%-4s|%02X|%.2f", -1, "ab", 0xD5, 1.005);
    EXPECT_STREQ(s, " -1|ab  |D5|1.00");
    s.Format("%s", std::string(1000, 'x').c_str());
    EXPECT_EQ(s.GetLength(), 1000);
    s.AppendFormat("%d", 42);
    // The appended digits must follow the last of the 1000 characters, which shows that growing
    // the buffer kept the existing text.
    EXPECT_EQ(s.Right(3), CString("x42"));
}

TEST(CString, EditingAndTrimming)
{
    CString s("  HCU   ");
    EXPECT_EQ(s.GetLength(), 8);
    s.TrimRight();
    EXPECT_STREQ(s, "  HCU");
    s.TrimLeft();
    EXPECT_STREQ(s, "HCU");
    CString r("RRU-RRU");
    // Replace and Remove return how many matches they handled, while Insert and Delete return the
    // new length.
    EXPECT_EQ(r.Replace("RRU", "RUS"), 2);
    EXPECT_STREQ(r, "RUS-RUS");
    EXPECT_EQ(r.Remove('-'), 1);
    // An index past the end inserts at the end: "RUSRUS" becomes "RUSRUS!", length 7.
    EXPECT_EQ(r.Insert(99, "!"), 7);
    // The negative index is taken as 0 and the count stays 3, so the first "RUS" goes and "RUS!"
    // with length 4 remains.
    EXPECT_EQ(r.Delete(-5, 3), 4);
    EXPECT_STREQ(r, "RUS!");
    EXPECT_EQ(CString("abc").CompareNoCase("ABC"), 0);
    EXPECT_LT(CString("abc").Compare("abd"), 0);
    CString text("x;y;;z");
    // Tokenize keeps its place in pos, so the same variable must be passed to each call. Runs of
    // separators count as one, which is why no empty token appears between y and z; the end is
    // told by pos being -1, along with an empty result.
    int pos = 0;
    EXPECT_STREQ(text.Tokenize(";", pos), "x");
    EXPECT_STREQ(text.Tokenize(";", pos), "y");
    EXPECT_STREQ(text.Tokenize(";", pos), "z");
    EXPECT_STREQ(text.Tokenize(";", pos), "");
    EXPECT_EQ(pos, -1);
}

TEST(CString, BuffersAndEmbeddedNulBytes)
{
    CString s;
    char* p = s.GetBuffer(10);
    std::strcpy(p, "abc");
    // Writing through the raw pointer does not update the length. ReleaseBuffer without an
    // argument finds it from the terminator, here 3, so the text must be terminated before this
    // call.
    s.ReleaseBuffer();
    EXPECT_EQ(s.GetLength(), 3);
    const char raw[] = {'a', 0, 'b'};
    // The length given here is kept as it is, so the zero byte in the middle counts as text
    // instead of ending the string.
    CString withNul(raw, 3);
    EXPECT_EQ(withNul.GetLength(), 3);
    EXPECT_EQ(withNul[2], 'b');
    // The index equal to the length may be read and gives the terminator, but SetAt refuses it,
    // since writing there would destroy the terminator. Reading one further, at 4, throws.
    EXPECT_EQ(withNul[3], '\0');
    EXPECT_THROW(withNul.GetAt(4), std::invalid_argument);
    EXPECT_THROW(withNul.SetAt(3, 'x'), std::invalid_argument);
}

TEST(CString, CaseOfCodePage1252)
{
    // (lower, upper); the bytes without a partner map to themselves both ways.
    const unsigned char pairs[][2] = {
        {'a', 'A'},   {'i', 'I'},   {'z', 'Z'},   {0xE0, 0xC0}, {0xE4, 0xC4}, {0xF6, 0xD6},
        {0xF8, 0xD8}, {0xFE, 0xDE}, {0x9A, 0x8A}, {0x9C, 0x8C}, {0x9E, 0x8E}, {0xFF, 0x9F},
    };
    // Each pair is checked in four directions, so a letter already in the wanted case must stay
    // put. The distance between cases is not constant: 0xE0 and 0xC0 differ by 0x20, 0x9A and 0x8A
    // by 0x10, and 0xFF and 0x9F by 0x60.
    for (const auto& p : pairs)
    {
        EXPECT_EQ(velk::ToUpper1252(char(p[0])), char(p[1])) << int(p[0]);
        EXPECT_EQ(velk::ToLower1252(char(p[1])), char(p[0])) << int(p[1]);
        EXPECT_EQ(velk::ToUpper1252(char(p[1])), char(p[1])) << int(p[1]);
        EXPECT_EQ(velk::ToLower1252(char(p[0])), char(p[0])) << int(p[0]);
    }
    // Multiplication and division signs, sharp s, micro, f hook, the bytes around the ASCII letters.
    for (unsigned char c : {0xD7, 0xF7, 0xDF, 0xB5, 0x83, 0x8B, 0x9B, 0x40, 0x5B, 0x60, 0x7B, 0x00})
    {
        // Several of these lie inside or next to letter ranges, so a plain range test would fold
        // them wrongly: 0xD7 and 0xF7 are 0x20 apart just as real letter pairs are, and 0x8B and
        // 0x9B are 0x10 apart like 0x8A and 0x9A.
        EXPECT_EQ(velk::ToUpper1252(char(c)), char(c)) << int(c);
        EXPECT_EQ(velk::ToLower1252(char(c)), char(c)) << int(c);
    }
    // Upper and lower case are each other's inverse on every byte.
    for (int c = 0; c < 256; ++c)
    {
        // Folding through the other case first must not change the outcome. A byte mapped one way
        // only, such as a sharp s raised to some other letter, would break one of the two
        // equalities.
        EXPECT_EQ(velk::ToLower1252(velk::ToUpper1252(char(c))), velk::ToLower1252(char(c))) << c;
        EXPECT_EQ(velk::ToUpper1252(velk::ToLower1252(char(c))), velk::ToUpper1252(char(c))) << c;
    }
    // Order as strcasecmp in the "C" locale: on the lower-case forms, bytes unsigned.
    EXPECT_LT(CString("_").CompareNoCase("A"), 0);
    // As a signed char 0xE9 would be negative and sort before 'z' (0x7A). The '_' check above
    // tells which case is compared: 0x5F lies below 'a' (0x61) but above 'A' (0x41).
    EXPECT_GT(CString("\xE9").CompareNoCase("z"), 0);
    EXPECT_LT(CString("ab").CompareNoCase("ABC"), 0);
    // A null argument is accepted and sorts below any text with characters in it, here "abc".
    EXPECT_GT(CString("abc").CompareNoCase(nullptr), 0);
}

// The text functions under the locales a Qt program may set at start (setlocale(LC_ALL, "")).
class CStringUnderLocale : public ::testing::TestWithParam<const char*>
{
protected:
    // A locale that is not installed makes setlocale return null and change nothing, so the test
    // is skipped, not failed. GoogleTest still calls TearDown after a skip, which is harmless
    // because the saved name is set first.
    void SetUp() override
    {
        // With a null name setlocale only reports the current setting. The returned text may be
        // overwritten by the next setlocale call, so it is copied into a string before the locale
        // changes.
        m_saved = std::setlocale(LC_ALL, nullptr);
        if (std::setlocale(LC_ALL, GetParam()) == nullptr)
            GTEST_SKIP() << GetParam() << " is not installed";
    }
    void TearDown() override { std::setlocale(LC_ALL, m_saved.c_str()); }

    std::string m_saved;
};

// Format must write a point even where the C library's printf would write a comma, and it must do
// so without altering the locale that other code sees.
TEST_P(CStringUnderLocale, FormatWritesADecimalPoint)
{
    CString s;
    // The values 3.25 and 0.75 are exact in binary, so one decimal is a true tie and goes to the
    // even digit: 3.2 here and 0.8 in the append below. The width of 10 pads 3.2 with seven
    // spaces.
    s.Format("%f|%.2f|%e|%g|%G|%.3g|%10.1f|%a", 1.5, -2.25, 12345.678, 0.5, 1e-10, 2.5e6, 3.25, 1.0);
    EXPECT_STREQ(s, "1.500000|-2.25|1.234568e+04|0.5|1E-10|2.5e+06|       3.2|0x1p+0");
    s.AppendFormat("|%.1f", 0.75);
    EXPECT_STREQ(s.Right(4), "|0.8");
    // Long enough to take the second formatting pass.
    s.Format("%s%.3f", std::string(300, 'x').c_str(), 9.5);
    EXPECT_STREQ(s.Right(6), "x9.500");
    // Nothing of the thread's locale is left changed.
    char own[32];
    std::snprintf(own, sizeof own, "%.1f", 1.5);
    // German and Turkish locales use a decimal comma, so plain snprintf must still write "1,5"
    // after the calls above. The rfind from position 0 is a test for the prefix of the locale
    // name.
    const bool comma =
        std::string(GetParam()).rfind("de_DE", 0) == 0 || std::string(GetParam()).rfind("tr_TR", 0) == 0;
    EXPECT_STREQ(own, comma ? "1,5" : "1.5");
}

TEST_P(CStringUnderLocale, CaseFunctionsFoldCodePage1252)
{
    // Turkish case rules pair 'i' with a dotted capital, so folding that followed the locale would
    // not give "I" there. The last four bytes must come through unchanged in both directions.
    CString upper("i kolm \xE0\xE9\xF6\xFC\xFE\x9A\x9C\x9E\xFF \xD7\xF7\xDF\xB5");
    upper.MakeUpper();
    EXPECT_STREQ(upper, "I KOLM \xC0\xC9\xD6\xDC\xDE\x8A\x8C\x8E\x9F \xD7\xF7\xDF\xB5");
    CString lower("I KOLM \xC0\xC9\xD6\xDC\xDE\x8A\x8C\x8E\x9F \xD7\xF7\xDF\xB5");
    lower.MakeLower();
    EXPECT_STREQ(lower, "i kolm \xE0\xE9\xF6\xFC\xFE\x9A\x9C\x9E\xFF \xD7\xF7\xDF\xB5");

    EXPECT_EQ(CString("Velk Windows").CompareNoCase("VELK WINDOWS"), 0);
    EXPECT_EQ(CString("mix i").CompareNoCase("MIX I"), 0);
    // A hex escape takes in as many hex digits as follow it. It ends after \xC4 because 'r' is not
    // one; a following letter from a to f would be swallowed and would need a split literal.
    EXPECT_EQ(CString("\xC4rger \x8A").CompareNoCase("\xE4RGER \x9A"), 0);
    EXPECT_NE(CString("\xD7").CompareNoCase("\xF7"), 0);
    // Folding works byte for byte, so a sharp s is never widened to two letters.
    EXPECT_NE(CString("\xDF").CompareNoCase("SS"), 0);
}

// Formatting must stay right while other threads format at the same moment; a locale switched for
// the whole process during a call could let one thread's text pick up another's decimal sign.
TEST_P(CStringUnderLocale, FormatOnManyThreadsAtOnce)
{
    std::vector<std::thread> threads;
    // Each thread writes only its own element and the vector is never resized, so no lock is
    // needed. The counts are read after the joins.
    std::vector<int> wrong(4, 0);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back(
            [t, &wrong]
            {
                for (int i = 0; i < 500; ++i)
                {
                    CString s;
                    // t + 0.5 is exact in binary and the expected text is built from an integer,
                    // so neither rounding nor the locale can affect the comparison.
                    s.Format("%.1f", t + 0.5);
                    if (s != CString(std::to_string(t) + ".5"))
                        ++wrong[t];
                }
            });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

INSTANTIATE_TEST_SUITE_P(Locales, CStringUnderLocale,
                         ::testing::Values("C", "de_DE.UTF-8", "tr_TR.UTF-8", "de_DE.ISO-8859-1",
                                           "tr_TR.ISO-8859-9"),
                         [](const auto& info)
                         {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names and they must be unique, so "de_DE.UTF-8" becomes
                             // "de_DE_UTF_8". The cast is needed because isalnum is undefined for
                             // negative values.
                             std::string name;
                             for (const char* p = info.param; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

TEST(CArray, IndexOutOfRangeThrowsInvalidArgument)
{
    CArray<int> a;
    a.Add(1);
    a.Add(2);
    EXPECT_EQ(a[1], 2);
    EXPECT_THROW(a[2], std::invalid_argument);
    EXPECT_THROW(a.GetAt(-1), std::invalid_argument);
    // The whole range is checked, not just its start: index 1 is valid, but two elements from
    // there would end at 3 in an array of 2. The size check further down shows that nothing was
    // removed.
    EXPECT_THROW(a.RemoveAt(1, 2), std::invalid_argument);
    // The inserted value comes from the array itself and must survive the shifting of elements:
    // [1, 2] becomes [2, 1, 2].
    a.InsertAt(0, a[1]);
    EXPECT_EQ(a.GetSize(), 3);
    EXPECT_EQ(a[0], 2);
    // Setting beyond the end grows the array from 3 to 6 elements, and the skipped indices 3 and 4
    // hold zero.
    a.SetAtGrow(5, 9);
    EXPECT_EQ(a.GetSize(), 6);
    EXPECT_EQ(a[4], 0);
    // Appending an array to itself must stop at the size it had on entry, so 6 elements become 12.
    a.Append(a);
    EXPECT_EQ(a.GetSize(), 12);
    CStringArray names;
    names.Add("A");
    names.Add(CString("B"));
    EXPECT_STREQ(names[1], "B");
}

TEST(CList, PositionsWalkBothWaysAndSurviveRemoval)
{
    CList<int> list;
    list.AddTail(2);
    list.AddHead(1);
    POSITION three = list.AddTail(3);
    // A position names an element, not an index, so the new value lands directly before 3 and the
    // list reads 1, 2, 25, 3.
    list.InsertBefore(three, 25);
    std::vector<int> seen;
    // GetNext returns the element at pos and moves pos on; pos turns null after the tail, which
    // ends the loop. An empty list would give a null head position and skip it.
    for (POSITION pos = list.GetHeadPosition(); pos;)
        seen.push_back(list.GetNext(pos));
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 25, 3}));
    list.RemoveAt(list.Find(25));
    EXPECT_EQ(list.GetCount(), 3);
    // FindIndex counts from zero, so with 25 gone index 2 is the tail, 3.
    EXPECT_EQ(list.GetAt(list.FindIndex(2)), 3);
    EXPECT_EQ(list.RemoveHead(), 1);
    EXPECT_EQ(list.RemoveTail(), 3);
    EXPECT_EQ(list.GetHead(), 2);
    // The copy owns its elements: emptying the source afterwards leaves the copy's single element
    // in place.
    CList<int> copy(list);
    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_THROW(list.GetHead(), std::invalid_argument);
    EXPECT_EQ(copy.GetCount(), 1);
}

TEST(CMap, LooksUpAndIteratesInInsertionOrder)
{
    CMapStringToString map;
    map.SetAt("b", "2");
    map.SetAt("a", "1");
    // Indexing with a key that is not there adds it, which is what lets this line act as an
    // insertion.
    map["c"] = "3";
    // Setting an existing key replaces its value but keeps its place, so "b" still comes first in
    // the walk below.
    map.SetAt("b", "22");
    CString value;
    ASSERT_TRUE(map.Lookup("b", value));
    EXPECT_STREQ(value, "22");
    EXPECT_FALSE(map.Lookup("z", value));
    EXPECT_TRUE(map.RemoveKey("a"));
    std::vector<std::string> order;
    CString key;
    for (POSITION pos = map.GetStartPosition(); pos;)
    {
        // Both the key and the value are filled in, and pos moves to the next entry or to null
        // after the last. The removed "a" leaves no gap in the order.
        map.GetNextAssoc(pos, key, value);
        order.push_back(key.str() + "=" + value.str());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"b=22", "c=3"}));
}

TEST(CStdioFile, NoLineEndTranslationAndBothLineEndsRead)
{
    const auto dir = std::filesystem::temp_directory_path() / ("velk_file_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "lines.txt").string();
    {
        CStdioFile f;
        ASSERT_TRUE(f.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText));
        // The file is opened as text, yet both kinds of line end must reach the disk unchanged: 5
        // + 4 + 5 gives the 14 bytes checked below.
        f.WriteString("one\r\ntwo\nthree");
        f.Close();
    }
    std::ifstream raw(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(raw)), {});
    EXPECT_EQ(bytes, "one\r\ntwo\nthree");
    CStdioFile f;
    ASSERT_TRUE(f.Open(path.c_str(), CFile::modeRead));
    EXPECT_EQ(f.GetLength(), 14u);
    CString line;
    std::vector<std::string> lines;
    // ReadString drops either line end, including the '\r', and still returns the last line, which
    // has none. It answers false only when nothing is left.
    while (f.ReadString(line))
        lines.push_back(line.str());
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three"}));
    CFileException error;
    CFile missing;
    // The folder "none" does not exist either, and a missing parent folder is reported as
    // fileNotFound too.
    EXPECT_FALSE(missing.Open((dir / "none" / "x").string().c_str(), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    // On a POSIX system files may be removed while still open, so the streams above need not be
    // closed first.
    std::filesystem::remove_all(dir);
}

TEST(CFile, StatusTellsFoldersFilesAndTheReadOnlyBit)
{
    const auto dir = std::filesystem::temp_directory_path() / ("velk_status_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "sub");
    const std::string file = (dir / ".hidden.txt").string();
    // The temporary stream is destroyed at the end of this statement, so the five bytes are on
    // file before the read-only bit is set and the size is read.
    std::ofstream(file, std::ios::binary) << "12345";
    ASSERT_TRUE(CFile::SetReadOnly(file.c_str(), true));

    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(file.c_str(), status));
    EXPECT_EQ(status.m_size, 5u);
    // The comparison is exact, so no other bit may be set. The hidden bit follows from the leading
    // dot in the name, the read-only bit from the call above.
    EXPECT_EQ(status.m_attribute, CFile::readOnly | CFile::hidden);
    EXPECT_EQ(status.m_szFullName.str(), file);
    EXPECT_GT(status.m_mtime, 0);
    ASSERT_TRUE(CFile::GetStatus((dir / "sub").string().c_str(), status));
    EXPECT_EQ(status.m_attribute, CFile::directory);
    EXPECT_FALSE(CFile::GetStatus((dir / "none").string().c_str(), status));
    EXPECT_FALSE(CFile::GetStatus(nullptr, status));
    std::filesystem::remove_all(dir);
}

TEST(CFile, CreateNewClaimsOnlyAFreeNameAndLeavesAnyExistingFileAlone)
{
    const auto dir =
        std::filesystem::temp_directory_path() / ("velk_create_new_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "taken.xml").string();
    std::ofstream(file, std::ios::binary) << "earlier";
    // A link whose target does not exist: an existence check that follows links would call this
    // name free, although the folder entry is taken.
    std::filesystem::create_symlink(dir / "nowhere", dir / "dangling.xml");

    CFileException error;
    EXPECT_FALSE(CFile::CreateNew(file.c_str(), &error));
    EXPECT_EQ(error.m_lOsError, EEXIST);
    EXPECT_FALSE(CFile::CreateNew((dir / "dangling.xml").string().c_str(), &error));
    EXPECT_EQ(error.m_lOsError, EEXIST);
    EXPECT_FALSE(std::filesystem::exists(dir / "nowhere")) << "a link is never followed to make its target";
    EXPECT_FALSE(CFile::CreateNew((dir / "no" / "such.xml").string().c_str(), &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_FALSE(CFile::CreateNew("", &error));

    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "earlier");
    const std::string fresh = (dir / "fresh.xml").string();
    ASSERT_TRUE(CFile::CreateNew(fresh.c_str(), &error));
    // The same error object still held the failure from the calls above, so a success has to reset
    // the cause to none.
    EXPECT_EQ(error.m_cause, CFileException::none);
    EXPECT_EQ(std::filesystem::file_size(fresh), 0u);
    EXPECT_FALSE(CFile::CreateNew(fresh.c_str())) << "the second claim of one name fails";
    std::filesystem::remove_all(dir);
}

TEST(CopyFile, CopiesBytesAndModeAndKeepsTheTargetWhenAskedOrWhenTheSourceFails)
{
    const auto dir = std::filesystem::temp_directory_path() / ("velk_copy_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "folder");
    const std::string source = (dir / "source.bin").string();
    const std::string target = (dir / "target.bin").string();
    std::string bytes(200000, '\0');
    // The pattern repeats every 251 bytes, and 251 is an odd prime, so blocks of a power-of-two
    // size never line up with it. A block copied twice or out of place would therefore change the
    // content.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 31 % 251);
    std::ofstream(source, std::ios::binary) << bytes;
    ::chmod(source.c_str(), 0640);
    auto read = [](const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    };

    ASSERT_TRUE(CopyFile(source.c_str(), target.c_str(), FALSE));
    EXPECT_EQ(read(target), bytes);
    struct stat st = {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    // 0640 differs from the 0644 a new file commonly gets under umask 022, so a match points to
    // the mode being copied from the source.
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    std::ofstream(target, std::ios::binary) << "old";
    // The last argument means "fail if the target exists": TRUE must refuse and leave "old"
    // untouched, while FALSE replaces the content.
    EXPECT_FALSE(CopyFile(source.c_str(), target.c_str(), TRUE));
    EXPECT_EQ(read(target), "old");
    // A missing source or a folder as the source leaves the target as it was.
    EXPECT_FALSE(CopyFile((dir / "none").string().c_str(), target.c_str(), FALSE));
    // POSIX lets a folder be opened for reading and fails only at the read itself, so a successful
    // open of the source is not reason enough to empty the target.
    EXPECT_FALSE(CopyFile((dir / "folder").string().c_str(), target.c_str(), FALSE));
    EXPECT_EQ(read(target), "old");
    EXPECT_TRUE(CopyFile(source.c_str(), target.c_str(), FALSE));
    EXPECT_EQ(read(target), bytes);
    std::filesystem::remove_all(dir);
}

// The index answers as a scan of the rows in order would: the first row of a key, however often the
// key comes again and however the table grew meanwhile, and -1 for a key no row has; keys whose hashes
// collide are told apart by the rows themselves.
TEST(FirstRowIndex, AnswersTheFirstRowOfAKeyAsAScanWould)
{
    // Squeezes all keys into three hash values by length: "k249" and "k250" both give 4 % 3 = 1,
    // and the empty key shares 0 with "k42". Only comparing the keys themselves can separate them.
    struct Colliding
    {
        std::size_t operator()(const std::string& key) const { return key.size() % 3; }
    };
    std::vector<std::string> rows;
    velk::FirstRowIndex<std::string> hashed;
    velk::FirstRowIndex<std::string, Colliding> colliding;
    // Turns a row number into its key for the index. It looks into rows at the time of the call,
    // so growth of the vector does no harm, and the explicit return type avoids copying the
    // string.
    const auto keyOf = [&rows](int row) -> const std::string& { return rows[static_cast<size_t>(row)]; };
    const auto scan = [&rows](const std::string& key)
    {
        const auto at = std::find(rows.begin(), rows.end(), key);
        return at == rows.end() ? -1 : static_cast<int>(at - rows.begin());
    };
    for (int i = 0; i < 700; ++i)
    {
        // 7 and 250 share no factor, so the first 250 rows hold 250 different keys and later rows
        // repeat them: "k42" first appears at row 6 (6 * 7), "k1" at row 143 (1001 % 250). The row
        // is stored before Add so that keyOf can already reach it.
        rows.push_back("k" + std::to_string(i * 7 % 250));
        hashed.Add(i, rows.back(), keyOf);
        colliding.Add(i, rows.back(), keyOf);
    }
    // The last three keys are in no row and must give -1, even where their hash matches that of
    // stored keys.
    for (const std::string key : {"k0", "k1", "k249", "k42", "k250", "", "k"})
    {
        SCOPED_TRACE(key);
        EXPECT_EQ(hashed.Find(key, keyOf), scan(key));
        EXPECT_EQ(colliding.Find(key, keyOf), scan(key));
    }
    hashed.Clear();
    // Row 0 still holds "k0", so the -1 shows that Clear emptied the index itself.
    EXPECT_EQ(hashed.Find("k0", keyOf), -1);
    velk::FirstRowIndex<std::string> empty;
    EXPECT_EQ(empty.Find("k0", keyOf), -1);
}
