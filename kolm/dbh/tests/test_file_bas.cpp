#include "kolm/dbh/file_bas.h"

#include "dbh_test_support.h"

#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{

using Bytes = std::vector<BYTE>;

enum class Kind
{
    Value,
    Signed,
    Ascii,
    Parameter,
    Date,
    Time,
    ParameterId,
    ItemId,
};

bool File(Kind kind, FilehObj* file, BYTE* data, WORD width, const char* label, int mode)
{
    switch (kind)
    {
    case Kind::Value:
        return FileValue(file, data, width, label, mode);
    case Kind::Signed:
        return FileSignedValue(file, data, width, label, mode);
    case Kind::Ascii:
        return FileAscii(file, data, width, label, mode);
    case Kind::Parameter:
        return FileParameter(file, data, width, label, mode);
    case Kind::Date:
        return FileDate(file, data, label, mode);
    case Kind::Time:
        return FileTime(file, data, label, mode);
    case Kind::ParameterId:
        return FileParameterId(file, data, label, mode);
    case Kind::ItemId:
        return FileRU_ItemId(file, data, label, mode);
    }
    return false;
}

struct Field
{
    Kind kind;
    Bytes bytes; // the width is the size
    const char* label;
};

Bytes Text(const std::string& s)
{
    return Bytes(s.begin(), s.end());
}

// One field of every kind and form, in the order of the golden file.
std::vector<Field> GoldenFields()
{
    Bytes hex20(20);
    for (int i = 0; i < 20; ++i)
        hex20[i] = static_cast<BYTE>(i * 13);
    return {
        {Kind::Value, {7}, "GPS present"},
        {Kind::Value, {0x01, 0x2C}, "GPS RX delay"},
        {Kind::Value, {0xFF, 0xFF, 0xFF, 0xFF}, "Largest"},
        {Kind::Ascii, Text("R1A    "), "File Format Rev."},
        {Kind::Ascii, Bytes(12, 0), "Undefined text"},
        {Kind::Ascii, Text("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ01"), "Long text"},
        {Kind::Signed, {'-', 0x00, 0x05}, "Signed"},
        {Kind::Signed, {'+', 0x00, 0x01, 0x00}, "Signed wide"},
        {Kind::Date, {24, 1, 2}, "Perf. Date"},
        {Kind::Date, {0, 0, 0}, "No date"},
        {Kind::Time, {9, 30}, "Time"},
        {Kind::ParameterId, {'R', 'X', 0x00, 0x01}, "Config. Par. Id"},
        {Kind::ItemId, {'M', 7}, "Main Function Item Id"},
        {Kind::ItemId, {0, 0}, "No unit"},
        {Kind::Parameter, {0x0A, 0xFF}, "Interval"},
        {Kind::Parameter, hex20, "Data"},
        {Kind::Parameter, {}, "Empty data"},
        {Kind::Value, {5}, "After the empty data"},
    };
}

class FileBas : public DbhTest
{
protected:
    std::string Golden() { return velk_test::ReadGolden("fields.dbt"); }
};

TEST_F(FileBas, EveryFieldKindIsWrittenAsTheGoldenLines)
{
    FilehObj* file = OpenWrite();
    for (Field f : GoldenFields())
        ASSERT_TRUE(
            File(f.kind, file, f.bytes.data(), static_cast<WORD>(f.bytes.size()), f.label, DBH_WRITE_MODE))
            << f.label;
    EXPECT_GOLDEN(CloseWritten(file), "fields.dbt");
}

TEST_F(FileBas, EveryFieldKindReadsBackByteForByte)
{
    FilehObj* file = OpenText(Golden());
    for (const Field& f : GoldenFields())
    {
        Bytes back(f.bytes.size(), 0xEE);
        ASSERT_TRUE(File(f.kind, file, back.data(), static_cast<WORD>(back.size()), "", DBH_READ_MODE))
            << f.label;
        EXPECT_EQ(back, f.bytes) << f.label;
    }
    EXPECT_TRUE(IsEmptyFile(file));
    Close(file);
}

TEST_F(FileBas, EdgeValuesRoundTrip)
{
    Bytes hex16(16, 0xA5), hex17(17, 0x5A), hex32(32, 0x01);
    const std::vector<Field> fields = {
        {Kind::Value, {0}, "zero"},
        {Kind::Value, {255}, "255"},
        {Kind::Value, {0xFF, 0xFF}, "65535"},
        {Kind::Value, {0xFF, 0xFF, 0xFF}, "16777215"},
        {Kind::Signed, {'-', 0xFF, 0xFF}, "-65535"},
        {Kind::Signed, {'+', 0xFF}, "255"},
        {Kind::Signed, {'-', 0xFF, 0xFF, 0xFF}, "-16777215"},
        {Kind::Ascii, Text("A"), "width 1"},
        {Kind::Ascii, Text(std::string(30, 'X')), "width 30"},
        {Kind::Ascii, Text(std::string(31, 'Y')), "width 31"},
        {Kind::Ascii, Text(std::string(60, 'Z')), "width 60"},
        {Kind::Ascii, Text(std::string(351, 'W')), "width 351"},
        {Kind::Time, {0, 0}, "midnight"},
        {Kind::Time, {23, 59}, "last minute"},
        {Kind::Date, {99, 12, 31}, "last day"},
        {Kind::ParameterId, {'E', 'B', 0x99, 0x99}, "largest id"},
        {Kind::ItemId, {'T', 255}, "sub unit 511"},
        {Kind::ItemId, {'C', 0}, "cable 0"},
        {Kind::Parameter, {0x00}, "one byte"},
        {Kind::Parameter, hex16, "16"},
        {Kind::Parameter, hex17, "17"},
        {Kind::Parameter, hex32, "32"},
    };
    FilehObj* file = OpenWrite();
    for (Field f : fields)
        ASSERT_TRUE(
            File(f.kind, file, f.bytes.data(), static_cast<WORD>(f.bytes.size()), f.label, DBH_WRITE_MODE))
            << f.label;
    const std::string text = CloseWritten(file);
    file = OpenText(text);
    for (const Field& f : fields)
    {
        Bytes back(f.bytes.size(), 0xEE);
        ASSERT_TRUE(File(f.kind, file, back.data(), static_cast<WORD>(back.size()), "", DBH_READ_MODE))
            << f.label;
        EXPECT_EQ(back, f.bytes) << f.label;
    }
    Close(file);
}

TEST_F(FileBas, BadTextGivesItsFileErrorWithTheLineNumber)
{
    struct Case
    {
        Kind kind;
        WORD width;
        const char* line;
        const char* message;
    };
    const Case cases[] = {
        {Kind::Value, 1, "12-", "Value must not continue on next line."},
        {Kind::Value, 4, "9999999999", "Error in value"},
        {Kind::Value, 4, "4294967296", "Error in value"},
        {Kind::Value, 1, "256", "Error in value"},
        {Kind::Value, 2, "65536", "Error in value"},
        {Kind::Value, 1, "abc", "Error in value"},
        {Kind::Value, 1, "+5", "Error in value"},
        {Kind::Signed, 3, "5-", "Signed value must not continue on next line."},
        {Kind::Signed, 3, "abc", "Error in signed value"},
        {Kind::Signed, 3, "70000", "Error in signed value"},
        {Kind::Signed, 4, "-16777216", "Error in signed value"},
        {Kind::Date, 3, "24-01-02", "Wrong length of date."},
        {Kind::Date, 3, "240102-", "Date must not continue on next line."},
        {Kind::Date, 3, "AB0000", "Illegal date."},
        {Kind::Date, 3, "24+102", "Illegal date."},
        {Kind::Date, 3, "241301", "Illegal date."},
        {Kind::Time, 2, "093", "Wrong length of time."},
        {Kind::Time, 2, "0930-", "Time must not continue on next line."},
        {Kind::Time, 2, "2400", "Illegal time."},
        {Kind::Time, 2, "09x0", "Illegal time."},
        {Kind::ParameterId, 4, "RX001", "Wrong length of parameter Id"},
        {Kind::ParameterId, 4, "RX0001-", "Param. Id must not continue on next line."},
        {Kind::ParameterId, 4, "000000", "Illegal parameter Id"},
        {Kind::ParameterId, 4, "RX00A1", "Illegal parameter Id"},
        {Kind::ParameterId, 4, "AX0001", "Illegal parameter Id"},
        {Kind::ItemId, 2, "M001", "Wrong length of RU item Id."},
        {Kind::ItemId, 2, "M0001-", "RU item Id must not continue on next line."},
        {Kind::ItemId, 2, "X0001", "Error in RU item Id"},
        {Kind::ItemId, 2, "M0300", "Error in RU item Id"},
        {Kind::ItemId, 2, "M00x1", "Error in RU item Id"},
        {Kind::Parameter, 2, "0A0", "Every byte must be indicated in the file using two digits."},
        {Kind::Parameter, 2, "0g11", "Every byte must be indicated in the file using two digits."},
        {Kind::Parameter, 2, "0A", "Shorter parameter than expected."},
        {Kind::Parameter, 2, "0A0B0C", "Shorter parameter than expected."},
        {Kind::Ascii, 3, "abc", "Expected ascii element."},
        {Kind::Ascii, 3, "\"abc", "Error in ascii element."},
        {Kind::Ascii, 3, "\"\"-", "Undef. ascii element may not continue."},
        {Kind::Ascii, 3, "\"ABCD\"", "Longer ascii element than expected."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        MarkLog();
        // The bad value stands on line 4, after a comment, a blank line and a good field.
        FilehObj* file =
            OpenText(std::string("// Element\r\n \r\n0          // good\r\n") + c.line + "  // label\r\n");
        BYTE good = 9;
        ASSERT_TRUE(FileValue(file, &good, 1, "", DBH_READ_MODE));
        Bytes field(c.width, 0xEE);
        EXPECT_FALSE(File(c.kind, file, field.data(), c.width, "", DBH_READ_MODE));
        EXPECT_TRUE(HasFileError(4, c.message));
        EXPECT_TRUE(LogHas("An error has been detected in an IDB file"));
        if (c.kind != Kind::Parameter && c.kind != Kind::Ascii)
        {
            EXPECT_EQ(field, Bytes(c.width, 0xEE)) << "a refused value leaves the field";
        }
        EXPECT_EQ(GetErrorStatus(), 0) << "the file error is recoverable";
        Close(file);
    }
}

TEST_F(FileBas, TheEndOfTheFileIsReportedOnTheLineAfterTheLast)
{
    FilehObj* file = OpenText("// only comments\r\n\r\n   // and blanks\r\n");
    BYTE field = 0;
    EXPECT_FALSE(FileValue(file, &field, 1, "", DBH_READ_MODE));
    EXPECT_TRUE(HasFileError(4, "Could not read line from file."));
    Close(file);
    file = OpenText("// only comments\r\n\r\n   // and blanks\r\n");
    EXPECT_TRUE(IsEmptyFile(file));
    Close(file);
    file = OpenText("// comment\r\n5\r\n");
    EXPECT_FALSE(IsEmptyFile(file));
    Close(file);
}

TEST_F(FileBas, ValueTokensAndLabels)
{
    FilehObj* file =
        OpenText("5//no blank\r\n\t  7\t// tabs\r\n-5 // minus five\r\n12 45 // first token only\r\n"
                 "\"AB\"C\"  // cut at the second quote\r\n  x  \"Q\"-  // continued\r\n\"R\"\r\n");
    BYTE v = 0;
    ASSERT_TRUE(FileValue(file, &v, 1, "ignored", DBH_READ_MODE));
    EXPECT_EQ(v, 5);
    ASSERT_TRUE(FileValue(file, &v, 1, "", DBH_READ_MODE));
    EXPECT_EQ(v, 7);
    BYTE s[3] = {};
    ASSERT_TRUE(FileSignedValue(file, s, 3, "", DBH_READ_MODE));
    EXPECT_EQ(Bytes(s, s + 3), (Bytes{'-', 0, 5}));
    ASSERT_TRUE(FileValue(file, &v, 1, "", DBH_READ_MODE));
    EXPECT_EQ(v, 12);
    BYTE a[5] = {};
    ASSERT_TRUE(FileAscii(file, a, 5, "", DBH_READ_MODE));
    EXPECT_EQ(Bytes(a, a + 5), Text("AB   "));
    ASSERT_TRUE(FileAscii(file, a, 5, "", DBH_READ_MODE));
    EXPECT_EQ(Bytes(a, a + 5), Text("QR   "));
    Close(file);
}

TEST_F(FileBas, ZeroBytesInTextsWriteSoThatTheyReadBack)
{
    struct Case
    {
        Bytes field;
        const char* text; // the written lines after the label line
        std::string back; // what reading gives
    };
    const Case cases[] = {
        {{'A', 'B', 0, 'C', 'D'}, "\"AB\"        //  label\r\n", "AB   "},
        {Text(std::string(30, 'A') + std::string(34, '\0')), "", std::string(30, 'A') + std::string(34, ' ')},
        {Text("ABC" + std::string(61, '\0')), "", "ABC" + std::string(61, ' ')},
        {Text(std::string(60, 'A') + std::string(4, '\0')), "", std::string(60, 'A') + std::string(4, ' ')},
    };
    for (const Case& c : cases)
    {
        Bytes field = c.field;
        FilehObj* file = OpenWrite();
        ASSERT_TRUE(FileAscii(file, field.data(), static_cast<WORD>(field.size()), " label", DBH_WRITE_MODE));
        const std::string written = CloseWritten(file);
        if (*c.text != '\0')
        {
            EXPECT_EQ(written, c.text);
        }
        file = OpenText(written);
        Bytes back(field.size(), 0xEE);
        ASSERT_TRUE(FileAscii(file, back.data(), static_cast<WORD>(back.size()), "", DBH_READ_MODE))
            << written;
        EXPECT_EQ(back, Text(c.back)) << written;
        Close(file);
    }
    // The writer ends with the chunk that holds the first zero byte.
    Bytes field = Text(std::string(30, 'A') + std::string(34, '\0'));
    FilehObj* file = OpenWrite();
    ASSERT_TRUE(FileAscii(file, field.data(), 64, "Long", DBH_WRITE_MODE));
    EXPECT_EQ(CloseWritten(file), "\n// Long\r\n\"" + std::string(30, 'A') + "\"-\r\n\"\"\r\n \r\n");
    // Files of older writers carry empty chunks up to the width; they are read alike.
    file = OpenText("\n// Long\r\n\"" + std::string(30, 'A') + "\"-\r\n\"\"-\r\n\"\"\r\n \r\n");
    Bytes back(64, 0xEE);
    ASSERT_TRUE(FileAscii(file, back.data(), 64, "", DBH_READ_MODE));
    EXPECT_EQ(back, Text(std::string(30, 'A') + std::string(34, ' ')));
    Close(file);
}

TEST_F(FileBas, ParametersOfWidthZeroReadNoLineAndWideValuesReadWithUpperZeros)
{
    FilehObj* file = OpenText("5  // value after an empty parameter\r\n42\r\n");
    BYTE none = 0xEE;
    ASSERT_TRUE(FileParameter(file, &none, 0, "", DBH_READ_MODE));
    EXPECT_EQ(none, 0xEE);
    BYTE v = 0;
    ASSERT_TRUE(FileValue(file, &v, 1, "", DBH_READ_MODE));
    EXPECT_EQ(v, 5);
    Bytes wide(6, 0xEE);
    ASSERT_TRUE(FileValue(file, wide.data(), 6, "", DBH_READ_MODE));
    EXPECT_EQ(wide, (Bytes{0, 0, 0, 0, 0, 42}));
    Close(file);

    file = OpenWrite();
    EXPECT_FALSE(FileValue(file, wide.data(), 6, "too wide", DBH_WRITE_MODE));
    EXPECT_TRUE(LogHas("value_len <= 4"));
    BYTE a[1] = {};
    Close(file);
    file = OpenText("\"A\"\r\n");
    EXPECT_FALSE(FileAscii(file, a, 0, "", DBH_READ_MODE));
    EXPECT_TRUE(LogHas("data_len > 0"));
    Close(file);
}

TEST_F(FileBas, InvalidImageFieldsAreRefusedOnWritingAndNothingIsWritten)
{
    struct Case
    {
        Kind kind;
        Bytes field;
        const char* check;
    };
    const Case cases[] = {
        {Kind::Signed, {'0', 0, 1}, "CheckSignedValue(data, data_len)"},
        {Kind::Date, {24, 13, 1}, "CheckDate(data)"},
        {Kind::Time, {24, 0}, "CheckTime(data)"},
        {Kind::ParameterId, {0, 0, 0, 0}, "CheckParameterId(data)"},
        {Kind::ItemId, {'X', 1}, "CheckRU_ItemId(data)"},
    };
    for (Case c : cases)
    {
        FilehObj* file = OpenWrite();
        EXPECT_FALSE(
            File(c.kind, file, c.field.data(), static_cast<WORD>(c.field.size()), "label", DBH_WRITE_MODE));
        EXPECT_TRUE(LogHas(c.check)) << c.check;
        EXPECT_EQ(GetErrorStatus(), 0) << "station content is a recoverable fault";
        EXPECT_EQ(CloseWritten(file), "");
    }
}

TEST_F(FileBas, CommentsAndChecksums)
{
    FilehObj* file = OpenWrite();
    ASSERT_TRUE(WriteComment(file, "Kolm GPS Data"));
    EXPECT_EQ(CloseWritten(file), "// Kolm GPS Data\r\n");
    for (const char* line : {"// c", "   //c", "\t//"})
        EXPECT_TRUE(IsCommentLine(line)) << line;
    for (const char* line : {"/ /", "x //", "/"})
        EXPECT_FALSE(IsCommentLine(line)) << line;
    for (const char* line : {"", " ", "\t\r\n\v\f"})
        EXPECT_TRUE(IsEmptyLine(line));
    EXPECT_FALSE(IsEmptyLine(" x"));

    const BYTE bytes[] = {0xFF, 0x01};
    EXPECT_EQ(CountChecksum(2, bytes), 256u);
    EXPECT_EQ(CountChecksum(0, bytes), 0u);
    EXPECT_TRUE(LogHas("buffer_length > 0"));
    WriteFile(Path("sum"), std::string("\x00\x01\x00\x00", 4));
    file = nullptr;
    ASSERT_EQ(PrepareFileRead(&file, Path("sum").c_str()), oms_kolm_result_ok);
    EXPECT_TRUE(VerifyChecksum(file, 256));
    EXPECT_FALSE(VerifyChecksum(file, 256)) << "only 4 bytes read count";
    Close(file);
}

// The checksum of every length and start an image can have is the plain byte sum.
TEST_F(FileBas, ChecksumsOfEveryLengthAndAlignment)
{
    std::vector<BYTE> bytes(0x40000 + 64);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = BYTE(i * 131 + (i >> 7));
    for (size_t start = 0; start < 16; ++start)
    {
        for (DWORD length : {1u, 15u, 16u, 17u, 31u, 33u, 1000u, 0x40000u})
        {
            DWORD expected = 0;
            for (DWORD i = 0; i < length; ++i)
                expected += bytes[start + i];
            EXPECT_EQ(CountChecksum(length, bytes.data() + start), expected) << start << " " << length;
        }
    }
}

TEST_F(FileBas, PreparingFiles)
{
    FilehObj* file = nullptr;
    EXPECT_EQ(PrepareFileRead(&file, Path("missing").c_str()), oms_kolm_result_file_is_missing);
    EXPECT_EQ(file, nullptr);
    EXPECT_EQ(PrepareFileWrite(&file, Path("new.dbt").c_str()), oms_kolm_result_ok);
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(FileValue(file, std::vector<BYTE>{3}.data(), 1, "three", DBH_WRITE_MODE));
    EXPECT_TRUE(ExitFile(&file));
    EXPECT_EQ(file, nullptr);
    EXPECT_EQ(ReadFile(Path("new.dbt")), "3           // three\r\n");
}

TEST_F(FileBas, SavingToAFullDeviceFailsCleanly)
{
    FilehObj* file = nullptr;
    ASSERT_EQ(PrepareFileWrite(&file, "/dev/full"), oms_kolm_result_ok);
    BYTE v = 1;
    EXPECT_TRUE(FileValue(file, &v, 1, "value", DBH_WRITE_MODE));
    EXPECT_FALSE(ExitFile(&file));
    EXPECT_EQ(file, nullptr);
    EXPECT_EQ(GetErrorStatus(), 0);
    EXPECT_TRUE(LogHas("Could not write to file"));
}

// Saving into a folder that takes no new files: refused before anything is written, the old file whole.
// Run as an ordinary user, since the superuser passes every permission check.
int SaveInReadOnlyFolder(const std::string& folder)
{
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
        return 10;
    FilehObj* file = nullptr;
    if (PrepareFileWrite(&file, (folder + "/old.dbt").c_str()) !=
        oms_kolm_result_insufficient_file_permission)
        return 11;
    if (file != nullptr)
        return 12;
    if (PrepareFileWrite(&file, (folder + "/missing.dbt").c_str()) != oms_kolm_result_not_ok ||
        file != nullptr)
        return 13;
    return 0;
}

TEST_F(FileBas, SavingIntoAReadOnlyFolderFailsAndKeepsTheOldFile)
{
    const std::string folder = Path("ro");
    std::filesystem::create_directory(folder);
    WriteFile(folder + "/old.dbt", "old\r\n");
    chmod((folder + "/old.dbt").c_str(), 0666);
    chmod(folder.c_str(), 0555);
    chmod(m_dir.c_str(), 0755);
    EXPECT_EXIT(exit(SaveInReadOnlyFolder(folder)), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadFile(folder + "/old.dbt"), "old\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

} // namespace
