#include "common/fault_code_parser.h"

#include <gtest/gtest.h>

#include <cstdlib>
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
