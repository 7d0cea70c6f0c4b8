/*
 * Exercises the conversion between test information records in memory and their commented text
 * form, along with the struct revision lookup and the length checks. DBH_WRITE_MODE turns bytes
 * into text and DBH_READ_MODE turns text back into bytes, both moving a caller's cursor towards an
 * end pointer. Most record tests build bytes by hand, write them out, then read or alter the
 * resulting text. Each file object is closed before the next is opened, because fileh refuses a
 * second open file.
 */
#include "kolm/dbh/file_com.h"

#include "dbh_test_support.h"

#include <vector>

namespace
{

using Bytes = std::vector<BYTE>;

class FileCom : public DbhTest
{
protected:
    // A test information with the given configuration parameters (id number, data bytes).
    static Bytes TestInfo(const std::vector<std::pair<BYTE, Bytes>>& parameters)
    {
        Bytes b = {'T', 'X', 0x00, 0x01, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 1, 0, 1, 0};
        for (BYTE x : {0x00, 0x00, 0x0E, 0x10, 1, 1, 0})
            b.push_back(x);
        // The count lands at offset 23, after 16 + 7 fixed bytes, and the limit test overwrites it
        // there. One byte holds at most 255.
        b.push_back(static_cast<BYTE>(parameters.size()));
        for (const auto& [number, data] : parameters)
        {
            // A six-byte header precedes the data. The high byte of the length is fixed at 0, so
            // data must stay below 256 bytes.
            for (BYTE x : {BYTE('R'), BYTE('X'), BYTE(0x00), number, BYTE(0), static_cast<BYTE>(data.size())})
                b.push_back(x);
            b.insert(b.end(), data.begin(), data.end());
        }
        for (char c : std::string("CIRC1"))
            b.push_back(static_cast<BYTE>(c));
        // Five entries of five bytes; the first, 0 'H' 24 1 1, appears in the text as 0, "H" and
        // 240101.
        for (int i = 0; i < 5; ++i)
            for (BYTE x : {BYTE(i % 2), BYTE('H'), BYTE(24), BYTE(1), BYTE(i + 1)})
                b.push_back(x);
        // A sign and a three-byte magnitude, high byte first: i = 1 gives '-' 0 0 1, printed as
        // -1.
        for (int i = 0; i < 5; ++i)
            for (BYTE x : {BYTE(i % 2 ? '-' : '+'), BYTE(0), BYTE(0), BYTE(i)})
                b.push_back(x);
        return b;
    }

    std::string WriteTestInfo(Bytes& record)
    {
        FilehObj* file = OpenWrite();
        BYTE* cursor = record.data();
        EXPECT_TRUE(FileTestInfo(file, &cursor, record.data() + record.size(), DBH_WRITE_MODE));
        // The writer must consume the record exactly; stopping early would mean some bytes never
        // reached the text.
        EXPECT_EQ(cursor, record.data() + record.size());
        return CloseWritten(file);
    }
};

TEST_F(FileCom, TestInformationRoundTripsWithItsConfigurationParameters)
{
    Bytes record = TestInfo({{2, {0xAA, 0xBB, 0xCC}}, {3, {}}});
    // 24 bytes up to the count plus 50 after the parameters make 74; the parameters add 6 + 3 and
    // 6 + 0.
    ASSERT_EQ(record.size(), 74u + 9u + 6u);
    const std::string text = WriteTestInfo(record);
    for (const char* line : {" \r\n// Test Info\r\n \r\n// Test Type\r\nTX0001      // Test Id\r\n",
                             " \r\n// Config. Par\r\nRX0002      // Config. Par. Id\r\n3           // "
                             "Config. Par. Data Length\r\n"
                             "aabbcc      // Data\r\n",
                             "0           // Config. Par. Data Length\r\n\n// Data\r\n \r\n",
                             " \r\n// Production Test Status\r\n0           // Perf. / Not Perf.\r\n",
                             "\"H\"         // By Halvex / By oper.\r\n240101      // Perf. Date\r\n",
                             " \r\n// Test Result.\r\n0           // Production test result\r\n",
                             "-1          // Installation test result\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;

    FilehObj* file = OpenText(text);
    // The 100 spare bytes let the cursor check catch a reader that runs past the record's true
    // length.
    Bytes back(record.size() + 100, 0);
    BYTE* cursor = back.data();
    ASSERT_TRUE(FileTestInfo(file, &cursor, back.data() + back.size(), DBH_READ_MODE));
    Close(file);
    EXPECT_EQ(cursor, back.data() + record.size());
    EXPECT_EQ(Bytes(back.begin(), back.begin() + record.size()), record);
}

TEST_F(FileCom, TheConfigurationParameterCountIsLimited)
{
    std::vector<std::pair<BYTE, Bytes>> fifty(50, {1, {0x01}});
    Bytes record = TestInfo(fifty);
    const std::string text = WriteTestInfo(record);
    FilehObj* file = OpenText(text);
    // No spare room here: a record that exactly fills the buffer must still be accepted.
    Bytes back(record.size(), 0);
    BYTE* cursor = back.data();
    EXPECT_TRUE(FileTestInfo(file, &cursor, back.data() + back.size(), DBH_READ_MODE));
    Close(file);
    EXPECT_EQ(back, record);

    // 51 is refused on the count's line, before any configuration parameter is read.
    std::string tooMany = text;
    const size_t at = tooMany.find("50          // No Of Entries");
    ASSERT_NE(at, std::string::npos);
    tooMany.replace(at, 2, "51");
    // Line numbers start at 1, hence the newlines before the match plus one.
    const int countLine = static_cast<int>(std::count(tooMany.begin(), tooMany.begin() + at, '\n')) + 1;
    file = OpenText(tooMany);
    cursor = back.data();
    EXPECT_FALSE(FileTestInfo(file, &cursor, back.data() + back.size(), DBH_READ_MODE));
    EXPECT_TRUE(HasFileError(countLine, "Too many config. par."));
    Close(file);

    // Only the count changes; the bytes still hold 50 parameters.
    record[23] = 51;
    file = OpenWrite();
    cursor = record.data();
    EXPECT_FALSE(FileTestInfo(file, &cursor, record.data() + record.size(), DBH_WRITE_MODE));
    EXPECT_TRUE(LogHas("Check failed : no_of_entries <= MAX_CONFIGURATION_PAR"));
    EXPECT_EQ(GetErrorStatus(), 0);
    Close(file);
}

TEST_F(FileCom, GroupsThatDoNotFitTheElementAreRefused)
{
    Bytes record = TestInfo({{2, {0xAA, 0xBB, 0xCC}}});
    const std::string text = WriteTestInfo(record);
    // Reading into room that ends inside the configuration parameter's data.
    FilehObj* file = OpenText(text);
    Bytes back(record.size(), 0);
    BYTE* cursor = back.data();
    // 24 bytes, the six-byte header and one data byte fit, so the room ends after 0xAA.
    EXPECT_FALSE(FileTestInfo(file, &cursor, back.data() + 24 + 7, DBH_READ_MODE));
    EXPECT_TRUE(LogHas("ERROR: Too much data for the element."));
    Close(file);
    // Writing a record whose bytes end early.
    file = OpenWrite();
    cursor = record.data();
    // The parameter ends at 33 and CIRC1 at 38, so the record stops two bytes into the first
    // five-byte entry.
    EXPECT_FALSE(FileTestInfo(file, &cursor, record.data() + 40, DBH_WRITE_MODE));
    EXPECT_TRUE(LogHas("Too much data for the element."));
    EXPECT_EQ(GetErrorStatus(), 0);
    Close(file);
}

TEST_F(FileCom, TheStructRevisionIsTheFirstQuotedRevisionOrTextWithAColon)
{
    struct Case
    {
        std::string content;
        int revision;
    };
    const std::string head = "// IDB File\r\n\"R1A    \"   // File Format Rev.\r\n";
    // Quoted "KOLM" and unquoted numbers are passed over, while "BASE" counts without a colon. In
    // the fourth case "12:a" already settles the result, so the later "3:0" does not turn it into
    // 4.
    const Case cases[] = {
        {head + "\"KOLM\"\r\n7\r\n\"3:0    \"  // Kolm DB struct revision\r\n", 4},
        {head + "\"55:0   \"\r\n", 200},
        {head + "\"BASE\"\r\n", 0},
        {head + "\"12:a\"\r\n\"3:0\"\r\n", 201},
        {head + "12\r\n\"29:0\"\r\n", 201},
    };
    for (const Case& c : cases)
    {
        FilehObj* file = OpenText(c.content);
        EXPECT_EQ(FileGetKolm_DB_StructRev(file), c.revision) << c.content;
        Close(file);
    }
    FilehObj* file = OpenText(head + "\"NO REV\"\r\n");
    EXPECT_EQ(FileGetKolm_DB_StructRev(file), oms_kolm_struct_rev_unknown);
    // The text has three lines; the failed read at the end counts as the fourth.
    EXPECT_TRUE(HasFileError(4, "Could not read line from file."));
    Close(file);
}

TEST_F(FileCom, LengthChecksAndBlockStarts)
{
    FilehObj* file = OpenWrite();
    ASSERT_TRUE(FileDB_Start(file, "Central Configuration Data", DBH_WRITE_MODE));
    const std::string star = "// **************************************************\r\n";
    EXPECT_EQ(CloseWritten(file), " \r\n" + star + star + "// Central Configuration Data\r\n");

    // Large enough to keep the 65536 end pointer inside the vector; the 0xEE filler shows whether
    // a length was stored.
    std::vector<BYTE> block(70000, 0xEE);
    file = OpenText("1\r\n");
    EXPECT_TRUE(FileVerifyBodyLength(file, block.data() + 300, block.data(), oms_kolm_struct_rev_55_0,
                                     DBH_WRITE_MODE));
    EXPECT_TRUE(FileVerifyElementLength(file, block.data() + 300, block.data(), DBH_WRITE_MODE));
    EXPECT_EQ(block[0], 0xEE) << "write mode changes nothing";
    EXPECT_TRUE(FileVerifyBodyLength(file, block.data() + 300, block.data(), oms_kolm_struct_rev_55_0,
                                     DBH_READ_MODE));
    // 300 is 0x012C, stored high byte first, and covers the whole distance from start to end.
    EXPECT_EQ(block[0], 0x01);
    EXPECT_EQ(block[1], 0x2C);
    EXPECT_TRUE(FileVerifyBodyLength(file, block.data() + 65535, block.data(), oms_kolm_struct_rev_55_0,
                                     DBH_READ_MODE));
    EXPECT_FALSE(FileVerifyBodyLength(file, block.data() + 65536, block.data(), oms_kolm_struct_rev_55_0,
                                      DBH_READ_MODE));
    EXPECT_TRUE(LogHas("ERROR: body_length <= 65535"));
    // 65535 left 0xFF here; the low 16 bits of 65536 would have made it 0.
    EXPECT_EQ(block[0], 0xFF) << "a refused length is not stored";
    // Offsets 1 and 2 now spell 5, high byte first, and block + 8 lies five bytes beyond that
    // two-byte field.
    block[1] = 0;
    block[2] = 5;
    EXPECT_TRUE(FileVerifyElementLength(file, block.data() + 8, block.data() + 1, DBH_READ_MODE));
    Close(file);
}

} // namespace
