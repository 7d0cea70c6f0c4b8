#include "platform/core/containers.h"
#include "platform/core/cstring.h"
#include "platform/core/file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

TEST(CString, ExtractionClampsItsArguments)
{
    const CString s("ABCDEF");
    struct Case
    {
        const char* what;
        CString got;
        const char* want;
    } cases[] = {
        {"Mid(2)", s.Mid(2), "CDEF"},         {"Mid(2,3)", s.Mid(2, 3), "CDE"},
        {"Mid(-3,2)", s.Mid(-3, 2), "AB"},    {"Mid(4,99)", s.Mid(4, 99), "EF"},
        {"Mid(9,2)", s.Mid(9, 2), ""},        {"Mid(1,-1)", s.Mid(1, -1), ""},
        {"Left(-1)", s.Left(-1), ""},         {"Left(99)", s.Left(99), "ABCDEF"},
        {"Right(2)", s.Right(2), "EF"},       {"Right(99)", s.Right(99), "ABCDEF"},
        {"Right(-2)", s.Right(-2), ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.got, c.want) << c.what;
}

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
    EXPECT_EQ(s.FindOneOf("cb"), 2);
    EXPECT_EQ(CString().Find('a'), -1);
}

TEST(CString, FormatIsPrintfExactAndGrowsPastSmallBuffers)
{
    CString s;
    s.Format("%3d|%-4s|%02X|%.2f", -1, "ab", 0xD5, 1.005);
    EXPECT_STREQ(s, " -1|ab  |D5|1.00");
    s.Format("%s", std::string(1000, 'x').c_str());
    EXPECT_EQ(s.GetLength(), 1000);
    s.AppendFormat("%d", 42);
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
    EXPECT_EQ(r.Replace("RRU", "RUS"), 2);
    EXPECT_STREQ(r, "RUS-RUS");
    EXPECT_EQ(r.Remove('-'), 1);
    EXPECT_EQ(r.Insert(99, "!"), 7);
    EXPECT_EQ(r.Delete(-5, 3), 4);
    EXPECT_STREQ(r, "RUS!");
    EXPECT_EQ(CString("abc").CompareNoCase("ABC"), 0);
    EXPECT_LT(CString("abc").Compare("abd"), 0);
    CString text("x;y;;z");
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
    s.ReleaseBuffer();
    EXPECT_EQ(s.GetLength(), 3);
    const char raw[] = {'a', 0, 'b'};
    CString withNul(raw, 3);
    EXPECT_EQ(withNul.GetLength(), 3);
    EXPECT_EQ(withNul[2], 'b');
    EXPECT_EQ(withNul[3], '\0');
    EXPECT_THROW(withNul.GetAt(4), std::invalid_argument);
    EXPECT_THROW(withNul.SetAt(3, 'x'), std::invalid_argument);
}

TEST(CArray, IndexOutOfRangeThrowsInvalidArgument)
{
    CArray<int> a;
    a.Add(1);
    a.Add(2);
    EXPECT_EQ(a[1], 2);
    EXPECT_THROW(a[2], std::invalid_argument);
    EXPECT_THROW(a.GetAt(-1), std::invalid_argument);
    EXPECT_THROW(a.RemoveAt(1, 2), std::invalid_argument);
    a.InsertAt(0, a[1]);
    EXPECT_EQ(a.GetSize(), 3);
    EXPECT_EQ(a[0], 2);
    a.SetAtGrow(5, 9);
    EXPECT_EQ(a.GetSize(), 6);
    EXPECT_EQ(a[4], 0);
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
    list.InsertBefore(three, 25);
    std::vector<int> seen;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        seen.push_back(list.GetNext(pos));
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 25, 3}));
    list.RemoveAt(list.Find(25));
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetAt(list.FindIndex(2)), 3);
    EXPECT_EQ(list.RemoveHead(), 1);
    EXPECT_EQ(list.RemoveTail(), 3);
    EXPECT_EQ(list.GetHead(), 2);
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
    map["c"] = "3";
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
    while (f.ReadString(line))
        lines.push_back(line.str());
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three"}));
    CFileException error;
    CFile missing;
    EXPECT_FALSE(missing.Open((dir / "none" / "x").string().c_str(), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    std::filesystem::remove_all(dir);
}
