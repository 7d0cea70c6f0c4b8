// The build step that turns a data file into rows: a good file gives one initialiser a row, and any
// damaged line stops it, so a broken table never reaches the library.
#include "pomu_test_support.h"

#include <string>

using namespace pomu_test;

namespace
{

const char* const kColumns = "int,int,text,-|own|empty|hw,-|common";

// Runs the embedder on a file of the given text; its exit status.
int Embed(const DataFolder& folder, const std::string& text, std::string* rows = nullptr,
          const char* columns = kColumns)
{
    const std::filesystem::path in = folder.Path() / "rows.tsv";
    const std::filesystem::path out = folder.Path() / "rows.inc";
    std::ofstream(in, std::ios::binary) << text;
    std::filesystem::remove(out);
    const int status =
        RunProgram({POMU_EMBED_TOOL, in.string(), out.string(), columns}, folder.Path() / "said");
    if (rows)
        *rows = ReadFile(out);
    return status;
}

TEST(EmbedRows, GoodRowsBecomeInitialisers)
{
    DataFolder folder;
    std::string rows;
    ASSERT_EQ(Embed(folder, "# a note\n22\t1\tA9d_4.4\town\t-\n\n3\t-1\tBemi\thw\tcommon\n", &rows), 0);
    EXPECT_EQ(rows, "// Generated from pomu/data/rows.tsv by pomu_embed_rows (2 rows); edit the data file.\n"
                    "    {22, 1, \"A9d_4.4\", \"own\", \"-\"},\n"
                    "    {3, -1, \"Bemi\", \"hw\", \"common\"},\n");
}

TEST(EmbedRows, AnyColumnsMayBeEmptyToTheEndOfTheLine)
{
    DataFolder folder;
    std::string rows;
    ASSERT_EQ(
        Embed(folder, "Bemi\tCABINET\t2\t\t\t\nBemi\tPSU\t1\t-\tL\t01\n", &rows, "text,text,int,any,any,any"),
        0);
    EXPECT_EQ(rows, "// Generated from pomu/data/rows.tsv by pomu_embed_rows (2 rows); edit the data file.\n"
                    "    {\"Bemi\", \"CABINET\", 2, \"\", \"\", \"\"},\n"
                    "    {\"Bemi\", \"PSU\", 1, \"-\", \"L\", \"01\"},\n");
    EXPECT_NE(Embed(folder, "Bemi\tCABINET\t2\t\t\n", nullptr, "text,text,int,any,any,any"), 0);
    EXPECT_NE(Embed(folder, "Bemi\t\t2\t\t\t\n", nullptr, "text,text,int,any,any,any"), 0);
}

TEST(EmbedRows, ADamagedLineStopsTheBuild)
{
    DataFolder folder;
    const char* const kDamaged[] = {
        "22\t1\tA9d_4.4\town\n",           // a column missing
        "22\t1\tA9d_4.4\town\t-\textra\n", // one too many
        "22\tx\tA9d_4.4\town\t-\n",        // not a number
        "22\t1\t\town\t-\n",               // an empty name
        "22\t1\tA9d_4.4\tbuilder\t-\n",    // not a builder word
        "22\t1\tA9d\\4.4\town\t-\n",       // a backslash that is no escape
        "# only notes\n",                  // no rows at all
    };
    for (const char* text : kDamaged)
        EXPECT_NE(Embed(folder, text), 0) << text;
}

// A byte that cannot stand in a line is written \xHH and reaches the source as an octal escape that
// no digit after it can lengthen; the row stays one row (file(STRINGS) once split it at 0x01 and 0x04).
TEST(EmbedRows, BytesOutsidePrintableAsciiTakeTheOneEscape)
{
    DataFolder folder;
    std::string rows;
    ASSERT_EQ(Embed(folder,
                    "set_entry_text\tPCp18_2.4/1\tC18_2.4\\x01. 2 TRU\n"
                    "set_entry_text\tPCp18_2.4/2\tCp18_2.4\\x04\\x041\n"
                    "set_entry_text\ta \"quoted\" name?\ta\\x5Cb\\x09c\\xe9\n",
                    &rows, "text,text,any"),
              0);
    EXPECT_EQ(rows, "// Generated from pomu/data/rows.tsv by pomu_embed_rows (3 rows); edit the data file.\n"
                    "    {\"set_entry_text\", \"PCp18_2.4/1\", \"C18_2.4\\001. 2 TRU\"},\n"
                    "    {\"set_entry_text\", \"PCp18_2.4/2\", \"Cp18_2.4\\004\\0041\"},\n"
                    "    {\"set_entry_text\", \"a \\042quoted\\042 name\\077\", \"a\\134b\\011c\\351\"},\n");

    const char* const kDamaged[] = {
        "a\tb\001c\n",      // a control byte as it is
        "a\tb\\x00\n",      // a byte no text can hold
        "a\tb\\x4\n",       // half an escape
        "a\tb\\y41\n",      // not the escape
        "a\tb\\\n",         // a backslash at the end
        "a\tcaf\xc3\xa9\n", // bytes above 0x7F as they are
        "a\tb\r\n",         // a line of a CR LF file
    };
    for (const char* text : kDamaged)
        EXPECT_NE(Embed(folder, text, nullptr, "text,any"), 0) << text;
}

} // namespace
