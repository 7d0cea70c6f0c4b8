#include "common/fault_code_parser.h"
#include "general/error_handler.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace
{

const std::string kFixture = std::string(VELK_TEST_DATA_DIR) + "/fault_codes.xml";

CabinetType Cabinet(int c)
{
    return static_cast<CabinetType>(c);
}

} // namespace

TEST(FaultCodeParserTest, FixtureIsWellFormed)
{
    const std::string command = "xmllint --noout '" + kFixture + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST(FaultCodeParserTest, LoadsAndLaysOutTheTexts)
{
    CFaultCodeParser parser;
    EXPECT_EQ(parser.GetDescription("SO TRXC", "", "SO TRXC I1A:5", Cabinet(1)), nullptr); // nothing loaded
    EXPECT_EQ(parser.Init(nullptr), 0);
    EXPECT_EQ(parser.Init("/nonexistent/file.xml"), 0);
    ASSERT_EQ(parser.Init(kFixture.c_str()), 1);

    std::unique_ptr<CFaultCodeDescription> d(
        parser.GetDescription("SO TRXC", "", "SO TRXC I1A:5", Cabinet(1)));
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->m_description, "Reset of the transceiver.\r\n"
                                   "  - First item.\r\n"
                                   "      - Nested item.\r\n"
                                   "A second description.\r\n");
    EXPECT_STREQ(d->m_action, "Replace the unit; see \x93"
                              "Chapter 4\x94.\r\n");
    ASSERT_EQ(d->m_relatedFaults.GetSize(), 2);
    EXPECT_STREQ(d->m_relatedFaults[0], "SO TRXC RU:0");
    EXPECT_STREQ(d->m_relatedFaults[1], "AO TX I2A:12");

    // The family decides which texts count.
    std::unique_ptr<CFaultCodeDescription> micro(parser.GetDescription("SO", "", "SO CF I1A:5", Cabinet(34)));
    ASSERT_NE(micro, nullptr);
    EXPECT_STREQ(micro->m_description, "Only for the small cabinets.\r\n");
    EXPECT_STREQ(micro->m_action, "");
    EXPECT_EQ(micro->m_relatedFaults.GetSize(), 0);
    std::unique_ptr<CFaultCodeDescription> pico(
        parser.GetDescription("SO", "", "SO:CF  I1A::5", Cabinet(41)));
    ASSERT_NE(pico, nullptr);
    ASSERT_EQ(pico->m_relatedFaults.GetSize(), 1);
    EXPECT_STREQ(pico->m_relatedFaults[0], "SO CF EC1:3");
}

TEST(FaultCodeParserTest, LookupsThatFindNothing)
{
    CFaultCodeParser parser;
    ASSERT_EQ(parser.Init(kFixture.c_str()), 1);
    for (int cabinet : {0, 8, 61, 64})
        EXPECT_EQ(parser.GetDescription("SO", "", "SO TRXC I1A:5", Cabinet(cabinet)), nullptr) << cabinet;
    EXPECT_EQ(parser.GetDescription(nullptr, "", "SO TRXC I1A:5", Cabinet(1)), nullptr);
    EXPECT_EQ(parser.GetDescription("SO", "", nullptr, Cabinet(1)), nullptr);
    EXPECT_EQ(parser.GetDescription("SO", "", "SO TRXC I1A:6", Cabinet(1)), nullptr);

    // A missing id matches only a code whose id is empty.
    std::unique_ptr<CFaultCodeDescription> noId(parser.GetDescription("SO", "", "SO TRXC I1A", Cabinet(41)));
    ASSERT_NE(noId, nullptr);
    EXPECT_STREQ(noId->m_description, "No number.\r\n");

    // Values with either quote character are data, never part of the query.
    std::unique_ptr<CFaultCodeDescription> quoted(
        parser.GetDescription("SO", "", "SO it's\"odd\" I1A:1", Cabinet(1)));
    ASSERT_NE(quoted, nullptr);
    EXPECT_STREQ(quoted->m_description, "Quotes.\r\n");
    EXPECT_EQ(parser.GetDescription("SO", "", "SO ']|//*[' I1A:1", Cabinet(1)), nullptr);
    EXPECT_EQ(parser.GetDescription("SO", "", "SO \"]|//fault[\" I1A:5", Cabinet(1)), nullptr);
}

TEST(FaultCodeParserTest, FamiliesByCabinetType)
{
    // Every cabinet type gets its family: a description exists for Macro (1..4 and the rest).
    CFaultCodeParser parser;
    ASSERT_EQ(parser.Init(kFixture.c_str()), 1);
    const char* expected[61] = {};
    for (int c = 0; c <= 60; ++c)
    {
        const bool macro = (c >= 1 && c <= 4) || (c >= 9 && c <= 11) || c == 13 || c == 14 ||
                           (c >= 17 && c <= 33) || (c >= 36 && c <= 40) || (c >= 42 && c <= 46);
        const bool micro =
            (c >= 5 && c <= 7) || c == 12 || c == 15 || c == 16 || c == 34 || c == 35 || c == 47;
        expected[c] = macro ? "Reset" : micro ? "Only" : nullptr;
        std::unique_ptr<CFaultCodeDescription> d(
            parser.GetDescription("SO", "", "SO TRXC I1A:5", Cabinet(c)));
        const bool known = macro || micro || c == 41 || (c >= 48 && c <= 60);
        ASSERT_EQ(d != nullptr, known) << c;
        if (expected[c] != nullptr)
        {
            EXPECT_EQ(std::string(d->m_description).rfind(expected[c], 0), 0u) << c;
        }
        else if (d)
        {
            EXPECT_STREQ(d->m_description, "") << c;
        }
    }
}

// A description nested lists deep, its innermost paragraph the deepest element: depth elements from the
// document's root down (four and two a list), plus extra elements inside the paragraph.
std::string NestedFile(int depth, int extra = 0)
{
    const int lists = (depth - 4) / 2;
    std::string text = "<faultcodedescription><fault><code><category>SO</category><function>TRXC</function>"
                       "<map>I1A</map><id>5</id></code><description><type>Macro</type>";
    for (int i = 0; i < lists; ++i)
        text += "<list><li>";
    text += "<p>";
    for (int i = 0; i < extra; ++i)
        text += "<b>";
    text += "deep.";
    for (int i = 0; i < extra; ++i)
        text += "</b>";
    text += "</p>";
    for (int i = 0; i < lists; ++i)
        text += "</li></list>";
    return text + "</description></fault></faultcodedescription>";
}

// A fault-description file lists every fault code of every unit: one of 120,000 faults, some 24 MB,
// is loaded whole, its last fault found.
TEST(FaultCodeParserTest, AFileOfAHundredAndTwentyThousandFaultsIsLoaded)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("velk_fault_codes_large_" + std::to_string(getpid()) + ".xml");
    {
        std::ofstream out(path, std::ios::binary);
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<faultcodedescription>\n";
        const std::string padding(100, 'x');
        for (int i = 0; i < 120000; ++i)
            out << "<fault><code><category>SO</category><function>TRXC</function><map>I1A</map><id>" << i
                << "</id></code><description><type>Macro</type><p>Fault " << i << " " << padding
                << "</p></description></fault>\n";
        out << "</faultcodedescription>\n";
    }
    EXPECT_GT(std::filesystem::file_size(path), 16u * 1024 * 1024 + 1);
    CFaultCodeParser parser;
    EXPECT_EQ(parser.Init(path.string().c_str()), 1);
    std::filesystem::remove(path);
    std::unique_ptr<CFaultCodeDescription> d(
        parser.GetDescription("SO TRXC", "", "SO TRXC I1A:119999", Cabinet(1)));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(std::string(d->m_description.GetString()).rfind("Fault 119999 ", 0), 0u);
}

// Laying a description out walks its lists; a file nested past the bound (here, at most, 20,000 lists
// deep) is refused when it is loaded, with its error, and never walked.
TEST(FaultCodeParserTest, AFileNestedDeeperThanTheBoundIsRefusedWithItsError)
{
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("velk_fault_codes_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string errors = (dir / "velk.err").string();
    ErrorHandlerCreate(2, errors.c_str());
    const struct
    {
        int depth;
        int extra;
        bool loads;
    } cases[] = {{256, 0, true}, {256, 1, false}, {40004, 0, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.depth + c.extra);
        const std::string path = (dir / "nested.xml").string();
        std::ofstream(path, std::ios::binary) << NestedFile(c.depth, c.extra);
        CFaultCodeParser parser;
        EXPECT_EQ(parser.Init(path.c_str()), c.loads ? 1 : 0);
        std::unique_ptr<CFaultCodeDescription> d(
            parser.GetDescription("SO", "", "SO TRXC I1A:5", Cabinet(1)));
        EXPECT_EQ(d != nullptr, c.loads);
        std::ifstream in(errors, std::ios::binary);
        const std::string logged((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const bool refused =
            logged.find("The fault code description file nests its elements deeper than 256 levels; it is "
                        "not loaded.") != std::string::npos;
        EXPECT_EQ(refused, !c.loads);
        if (d)
        {
            const std::string text = d->m_description.GetString();
            EXPECT_EQ(text.substr(text.size() - 11), "  - deep.\r\n");
        }
        ClearErrorStatus();
        velk::ResetErrorHandler();
        std::filesystem::remove(errors);
        ErrorHandlerCreate(2, errors.c_str());
    }
    velk::ResetErrorHandler();
    std::filesystem::remove_all(dir);
}
