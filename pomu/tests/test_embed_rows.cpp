// The build step that turns a data file into rows: a good file gives one initialiser a row, and any
// damaged line stops it, so a broken table never reaches the library.
#include "pomu_test_support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

using namespace pomu_test;

namespace
{

const char* const kColumns = "int,int,text,-|own|empty|hw,-|common";

// Runs the script on a file of the given text; the exit status of cmake.
int Embed(const DataFolder& folder, const std::string& text, std::string* rows = nullptr,
          const char* columns = kColumns)
{
    const std::filesystem::path in = folder.Path() / "rows.tsv";
    const std::filesystem::path out = folder.Path() / "rows.inc";
    std::ofstream(in, std::ios::binary) << text;
    std::filesystem::remove(out);
    const std::string inArg = "-DIN=" + in.string();
    const std::string outArg = "-DOUT=" + out.string();
    const std::string columnsArg = std::string("-DCOLUMNS=") + columns;
    std::vector<const char*> argv = {
        POMU_CMAKE_COMMAND, inArg.c_str(), outArg.c_str(), columnsArg.c_str(), "-P",
        POMU_EMBED_SCRIPT,  nullptr};
    const pid_t child = fork();
    if (child == 0)
    {
        // cmake's complaint about the line is expected; keep the test output readable.
        std::freopen("/dev/null", "w", stderr);
        execv(argv[0], const_cast<char* const*>(argv.data()));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (rows)
        *rows = ReadFile(out);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(EmbedRows, GoodRowsBecomeInitialisers)
{
    DataFolder folder;
    std::string rows;
    ASSERT_EQ(Embed(folder, "# a note\n22\t1\tA9d_4.4\town\t-\n\n3\t-1\tBemi\thw\tcommon\n", &rows), 0);
    EXPECT_EQ(rows, "// Generated from pomu/data/rows.tsv by embed_rows.cmake (2 rows); edit the data file.\n"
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
    EXPECT_EQ(rows, "// Generated from pomu/data/rows.tsv by embed_rows.cmake (2 rows); edit the data file.\n"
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
        "22\t1\tA9d\"4.4\town\t-\n",       // a quote would break the source
        "22\t1\tA9d\\4.4\town\t-\n",       // so would a backslash
        "# only notes\n",                  // no rows at all
    };
    for (const char* text : kDamaged)
        EXPECT_NE(Embed(folder, text), 0) << text;
}

} // namespace
