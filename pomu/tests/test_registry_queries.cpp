// The exports that answer descriptions, walks and the site-configuration comment from the registry.
#include "pomu_test_support.h"

#include "pomu/engine/config_registry.h"

#include <string>
#include <vector>

using namespace pomu;
using namespace pomu_test;

namespace
{

using RegistryQueries = LoadedPomu;

// The buffer starts as "stale", so a call that handed it back unwritten would return that word and
// fail the rows that expect an empty text.
std::string BlockComment(int table, int code)
{
    char out[kPomuCommentBufferSize] = "stale";
    return pomu_get_block_comment(table, code, out);
}

TEST_F(RegistryQueries, BlockComments)
{
    set_entry_text(1, "F9d_2.12", "Twelve TRX");
    set_allowed_trx_text("F9d_2.12", "2-12");
    set_min_cdu_text("F9d_2.12", "1");
    // This entry gets a text but no limits, so its table 22 comment is the text and a line end,
    // without the two limit lines that 5300 shows.
    set_entry_text(1, "G9dh_4.8/1", "Hybrid");
    set_entry_text(0, "Kevo", "Kevo cabinet");
    set_allowed_trx_text("Kevo", "only TRX configurations have these");

    // Code 5300 stands here twice: table 22 builds the text with its limit lines, each ended by CR
    // LF, while table 17 gives the bare text. In table 22 a known code without text still yields
    // one CR LF, and an unknown code yields nothing.
    const struct
    {
        int table;
        int code;
        const char* text;
    } kComments[] = {
        {22, 5300, "Twelve TRX\r\n Allowed Nr of TRX's: 2-12\r\n Min Nr of CDUs's: 1\r\n"},
        {22, 5500, "Hybrid\r\n"},
        {22, 1, "\r\n"}, // a TRX configuration without any text
        {22, 9999, ""},  // no such code
        {3, 49, "Kevo cabinet"},
        {3, 8, ""},
        {17, 5300, "Twelve TRX"}, // a single TRX list answers like any other table
    };
    for (const auto& row : kComments)
        EXPECT_EQ(BlockComment(row.table, row.code), row.text) << row.table << " " << row.code;
}

TEST_F(RegistryQueries, AlternativesWalkOneTableInRegistrationOrder)
{
    // 77 is a marker: result 3 must leave the caller's variable as it was.
    int code = 77;
    EXPECT_EQ(pomu_get_alt_next(5, &code), 3); // no walk started
    EXPECT_EQ(code, 77);
    EXPECT_EQ(pomu_get_alt_first(0, &code), 3); // an empty table
    EXPECT_EQ(code, 77);

    std::vector<int> walked;
    // Result 1 means that code holds an entry; any other result ends the walk.
    for (int result = pomu_get_alt_first(22, &code); result == 1; result = pomu_get_alt_next(22, &code))
        walked.push_back(code);
    std::vector<int> list22;
    for (const RegistryEntry& entry : *registry_list(22))
        list22.push_back(entry.code);
    EXPECT_EQ(walked, list22); // list 22 alone, not every TRX configuration
    EXPECT_EQ(walked.size(), 347u);

    // Walks of different tables are independent.
    ASSERT_EQ(pomu_get_alt_first(8, &code), 1);
    EXPECT_EQ(code, 8);
    ASSERT_EQ(pomu_get_alt_first(7, &code), 1);
    EXPECT_EQ(code, 0);
    // Table 7 was started in between, yet table 8 goes on from its own place. Its codes come as 8,
    // then 1, which is registration order and not numeric order.
    ASSERT_EQ(pomu_get_alt_next(8, &code), 1);
    EXPECT_EQ(code, 1);
}

// Builds a site request from the antenna text and the named TRX configurations. Each name is
// looked up and its code stored at trx_config + slot; slots that are not named keep what the reset
// gave them.
ConfigDefineCodes Request(const char* antennas, std::initializer_list<std::pair<int, const char*>> slots)
{
    ConfigDefineCodes q;
    ResetConfigDefineCodes(q);
    SetAntennaText(q, antennas);
    for (const auto& [slot, name] : slots)
        pomu_get_config_code(kTableTrx, &q.values[ConfigDefineCodes::trx_config + slot], name);
    return q;
}

std::string SccComment(const ConfigDefineCodes& q)
{
    char out[kPomuCommentBufferSize];
    return pomu_get_scc_comment(&q, out);
}

// Both texts are shared by the expected comments below. kMapping brings its own leading line end
// and has none after it.
const char* const kHead = "The selected configuration data are valid for maximum Site Cell Configuration: ";
const char* const kMapping = "\r\nThe antenna systems are mapped on cabinet positions from left to right "
                             "with increasing antenna system "
                             "numbers.";

TEST_F(RegistryQueries, SiteCommentListsTheMinimumCdusPerSector)
{
    set_min_cdu_text("G9dh_4.8/1", "2");
    set_entry_numbers("A9d_4.4", 2, 1, 3);
    // Slots 0 and 1 fall in sector 0 and slot 4 opens sector 1, while the system letters run on
    // from B to C. The numbers 2, 1, 3 set above come out as FUs 2, CUs 1 and DUs 3. Slot 1 has no
    // minimum, so system B keeps an empty value.
    const ConfigDefineCodes q = Request("3x2", {{0, "G9dh_4.8/1"}, {1, "F9d_2.12"}, {4, "A9d_4.4"}});
    EXPECT_EQ(SccComment(q), std::string(kHead) + "3x2\r\n\r\n" +
                                 "The selected configuration uses TRU internal hybrid combiner.\r\n\r\n" +
                                 "Minimum numbers of CDUs required: \r\n" + "In Antenna Sector 0: \r\n" +
                                 "  Antenna System A: 2\r\n" + "  Antenna System B: \r\n" +
                                 "In Antenna Sector 1: \r\n" +
                                 "  Antenna System C: \r\n\tMin_NO_Of_CUs\t1\t\r\n\tMin_NO_Of_FUs\t2\t\r\n"
                                 "\tMin_NO_Of_DUs\t3\t\r\n" +
                                 kMapping);
}

TEST_F(RegistryQueries, SiteCommentOfTheOtherFamilies)
{
    // The one-sector 1x2 request ends without the mapping sentence, while the one-sector 1x4
    // request has it, so the number of sectors alone does not decide that.
    const struct
    {
        ConfigDefineCodes request;
        std::string comment;
    } kCases[] = {
        {Request("1x2", {{0, "MG8d_2.1/1"}, {1, "N8h_2.2/1"}}),
         std::string(kHead) + "1x2\r\n\r\nThe selected configuration requires RXBP.\r\n\r\n"},
        {Request("2x4", {{0, "G9dh_2.3/1"}, {1, "MA18dhtas_4.4/21"}, {4, "G9dh_2.3/1"}}),
         std::string(kHead) +
             "2x4\r\n\r\nThe selected configuration uses TRU internal hybrid combiner on TRU 2 and TRU 3. "
             "TRU 0 is "
             "uncombined.\r\n\r\nCabinet Positioning: Side-by-side" +
             kMapping},
        {Request("2x2", {{0, "MF8d_2.2/2"}, {4, "T8d_2.1/1"}}),
         std::string(kHead) +
             "2x2\r\n\r\nThe selected configuration requires RXBP.\r\n\r\nCabinet Positioning: "
             "Right adjusted" +
             kMapping},
        {Request("1x4", {{0, "MF8d_4.4/1"}}), std::string(kHead) + "1x4\r\n\r\n" + kMapping},
    };
    for (const auto& row : kCases)
        EXPECT_EQ(SccComment(row.request), row.comment);
}

TEST_F(RegistryQueries, SiteCommentLongerThanTheBufferIsCut)
{
    const std::string long_text(1023, 'c');
    // The list owns no elements; its backing array lives as long as this variable, so it can be
    // walked here and passed on to Request below.
    std::initializer_list<std::pair<int, const char*>> slots = {
        {0, "A9d_4.4"}, {1, "A9d_2.2"}, {2, "A18_4.2"}};
    for (const auto& slot : slots)
        set_min_cdu_text(slot.second, long_text.c_str());
    char out[kPomuCommentBufferSize + 1];
    // A guard character just past the size the export may use; it must survive the cut.
    out[kPomuCommentBufferSize] = '#';
    const ConfigDefineCodes q = Request("1x6", slots);
    pomu_get_scc_comment(&q, out);
    EXPECT_EQ(std::strlen(out), static_cast<std::size_t>(kPomuCommentBufferSize - 1));
    EXPECT_EQ(out[kPomuCommentBufferSize], '#');
    // The three texts take 3 * 1023 = 3069 of the 3392 characters, and the fixed wording takes the
    // other 323. The log must be the loading messages and this one warning, nothing more.
    EXPECT_EQ(Log(), std::string(ReadGolden("init.err")) +
                         "WARNING: Site configuration comment of 3392 characters cut to 2047\r\n");
}

} // namespace
