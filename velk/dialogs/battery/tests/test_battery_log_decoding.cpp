// The battery log's decoding: the two families' id tables from hand-built replies (ids as BCD, values
// high byte first) to their texts, every parameter read within its own length whatever its row, the
// evaluation lists' limit, a cut reply, and the duration text.
#include "velk/dialogs/battery/display_battery_log_operation.h"

#include "tools/station_sim/station_replies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using station_sim::Bytes;
using station_sim::DynamicParameter;
using station_sim::Words16;
using station_sim::Words32;

// Each parameter built here gets the same first two arguments, so the tests vary only the id and
// the value bytes.
DynamicParameter P(const std::string& id, Bytes value)
{
    return station_sim::PackedParameter(13, 0, id, std::move(value));
}

// Mostly pads a row with zeros so that a distinct value lands in its last place:
// Repeated(Words16({0}), 19) is 38 bytes, and the word joined after it is element 19.
Bytes Repeated(Bytes unit, int times)
{
    Bytes out;
    for (int i = 0; i < times; ++i)
        out.insert(out.end(), unit.begin(), unit.end());
    return out;
}

// Lays the parts end to end with no length or separator between them, so their order and widths
// are the parameter's layout.
Bytes Join(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

std::string S(const CString& text)
{
    return text.GetString();
}

// FormatMinutes writes into its second argument; this turns that into a value the table below can
// compare.
std::string Minutes(DWORD minutes)
{
    CString text;
    CDisplayBatteryLogOperation::FormatMinutes(minutes, text);
    return S(text);
}

// The expected texts fix a month at 31 days and a year at 12 such months. 64800 minutes are 45
// days, hence 1 month and 14 days; 535680 are 372 days, exactly 1 year. Units above the largest
// nonzero one are left out, while the smaller ones stay even at zero.
TEST(BatteryLogDuration, FormatsMinutesByTheLargestUnit)
{
    // The last row is the largest DWORD: 8017 years of 535680 minutes leave 420735, 9 months of
    // 44640 leave 18975, and 13 days leave 255, which is 4 h 15 min. A signed conversion on the
    // way would break it.
    const struct
    {
        DWORD minutes;
        const char* text;
    } cases[] = {
        {0, " 0 min"},
        {59, "59 min"},
        {61, " 1 h,  1 min"},
        {1500, " 1 days,  1 h,  0 min"},
        {64800, " 1 months, 14 days,  0 h,  0 min"},
        {535680, "   1 years,  0 months,  0 days,  0 h,  0 min"},
        {4294967295u, "8017 years,  9 months, 13 days,  4 h, 15 min"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Minutes(c.minutes), c.text) << c.minutes;
}

// EE0029 to EE0034 fill the previous installation and EE0035 to EE0039 the current one. The marked
// values sit at the first or last element of a row, so a wrong row length or a shifted index shows
// up.
TEST(BatteryLogDecoding, OlderFamilyFillsEveryRowOfItsTable)
{
    const auto reply = station_sim::RecordOf({
        P("EE0029", Words32({-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 70000})),
        P("EE0030", Words16({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 65535})),
        P("EE0031", Join({Words16({3, 61}), Repeated(Words16({0, 0}), 7), Words16({9, 1500})})),
        P("EE0032", Words32({59})),
        P("EE0033", {20, 1, 2}),
        P("EE0034", {23, 12, 31}),
        P("EE0035", Words32({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 64800})),
        P("EE0036", Join({Repeated(Words16({0}), 19), Words16({12})})),
        P("EE0037", Join({Repeated(Words16({0, 0}), 8), Words16({2, 120})})),
        P("EE0038", Words32({535680})),
        P("EE0039", {24, 3, 15}),
    });
    OlderBatteryLog log;
    ASSERT_TRUE(CDisplayBatteryLogOperation::DecodeOlder(reply, log));
    const auto& previous = log.installation[0];
    const auto& current = log.installation[1];
    // The previous installation's temperature row is printed as plain signed numbers, unlike the
    // current one's below, which comes out as durations.
    EXPECT_EQ(S(previous.temperature[0]), "-1");
    EXPECT_EQ(S(previous.temperature[13]), "70000");
    EXPECT_EQ(S(previous.floatCharging[0]), "    1 h");
    EXPECT_EQ(S(previous.floatCharging[19]), "65535 h");
    // The discharge row alternates a count and a duration in minutes, nine pairs in 18 words. The
    // first pair {3, 61} gives "    3" and " 1 h,  1 min"; the ninth is at 16 and 17.
    EXPECT_EQ(S(previous.discharge[0]) + "|" + S(previous.discharge[1]), "    3| 1 h,  1 min");
    EXPECT_EQ(S(previous.discharge[16]) + "|" + S(previous.discharge[17]), "    9| 1 days,  1 h,  0 min");
    EXPECT_EQ(S(previous.maxDisconnect[0]), "59 min");
    EXPECT_EQ(S(previous.inServiceDate[0]), "200102");
    EXPECT_EQ(S(previous.outOfServiceDate[0]), "231231");
    EXPECT_EQ(S(current.temperature[0]), " 0 min");
    EXPECT_EQ(S(current.temperature[13]), " 1 months, 14 days,  0 h,  0 min");
    EXPECT_EQ(S(current.floatCharging[19]), "   12 h");
    EXPECT_EQ(S(current.discharge[16]) + "|" + S(current.discharge[17]), "    2| 2 h,  0 min");
    EXPECT_EQ(S(current.maxDisconnect[0]), "   1 years,  0 months,  0 days,  0 h,  0 min");
    EXPECT_EQ(S(current.inServiceDate[0]), "240315");
    // The reply carries an out-of-service date for the previous installation only, so the current
    // one's text must stay empty.
    EXPECT_TRUE(current.outOfServiceDate[0].IsEmpty());
}

// Each parameter is read from its own bytes: an unknown id, one longer than its row and one shorter
// leave the parameters after them where they are.
TEST(BatteryLogDecoding, EveryParameterIsReadWithinItsOwnLength)
{
    // EE0032 has two bytes beyond its 32-bit value: 61 is still read and the surplus skipped.
    // EE0033 lacks the third byte of its date and leaves the text empty. EE0039 decodes properly
    // only if the decoder steps by each parameter's own length.
    const auto older = station_sim::RecordOf({
        P("EE0099", {1, 2, 3, 4}),
        P("EE0032", Join({Words32({61}), Bytes{7, 7}})),
        P("EE0033", {20, 1}),
        P("EE0039", {24, 3, 15}),
    });
    OlderBatteryLog log;
    ASSERT_TRUE(CDisplayBatteryLogOperation::DecodeOlder(older, log));
    EXPECT_EQ(S(log.installation[0].maxDisconnect[0]), " 1 h,  1 min");
    EXPECT_TRUE(log.installation[0].inServiceDate[0].IsEmpty());
    EXPECT_EQ(S(log.installation[1].inServiceDate[0]), "240315");

    // The same three cases for the newer family: an unknown id, a word with another behind it, and
    // one byte where a word is needed. The short one leaves outcome[1] empty without moving EE0045
    // out of outcome[2].
    const auto newer = station_sim::RecordOf({
        P("EE0054", {9, 9}),
        P("EE0043", Words16({5, 0xFFFF})),
        P("EE0044", {1}),
        P("EE0045", Words16({65535})),
    });
    BatteryLogData::Battery battery;
    ASSERT_TRUE(CDisplayBatteryLogOperation::DecodeNewer(newer, true, battery));
    const auto& outcome = battery.installation[1].outcome;
    EXPECT_EQ(S(outcome[0]) + "|" + S(outcome[1]) + "|" + S(outcome[2]), "5||65535");
}

TEST(BatteryLogDecoding, NewerFamilyFillsEveryRowOfItsTable)
{
    // One information record with bytes and words mixed, numbered so that a misplaced field is
    // visible. 0xFE, 0xFFFF and 0x80 must come out as -2, -1 and -128, which pins sign extension
    // at both widths.
    Bytes general = {24, 6, 30, 0xFE, 3};
    for (std::uint16_t v : {0xFFFF, 2, 3, 4, 5, 6, 7})
        station_sim::PutBigEndian16(general, v);
    general =
        Join({general, {0x80}, Words16({8}), {9}, Words16({10, 11}), {12}, Words16({13, 14, 15}), {0x7F}});
    // The length matters to the test: 35 bytes are a record without mode bytes, and the three
    // joined on for EE0027 and EE0028 make 38. Adding a field above would blur that difference.
    ASSERT_EQ(general.size(), 35u);
    // Three date bytes, hour and minute as words, then a signed 32-bit value. The undated record
    // has month and day zero.
    const Bytes thermal = Join({{24, 1, 2}, Words16({7, 5}), Words32({-3})});
    const Bytes undated = Join({{24, 0, 0}, Words16({0, 0}), Words32({0})});
    const auto reply = station_sim::RecordOf({
        P("EE0026", general),
        P("EE0027", Join({general, {1, 2, 1}})),
        P("EE0028", Join({general, {2, 3, 2}})),
        P("EE0029", Join({Words32({-1}), Repeated(Words32({0}), 17)})),
        P("EE0030", Join({Words16({7}), Repeated(Words16({0}), 6)})),
        P("EE0031", Join({Words16({1, 2}), Repeated(Words16({0}), 14)})),
        P("EE0032", Join({Words32({100}), Words16({2, 3, 4})})),
        P("EE0033", {19, 5, 6}),
        P("EE0034", Join({Repeated(Words16({0}), 5), Words16({6})})),
        P("EE0035", {1, 2, 3}),
        P("EE0036", Join({Repeated(Words32({0}), 17), Words32({18})})),
        P("EE0037", Join({Words32({200}), Words16({5, 6, 7})})),
        P("EE0038", Join({Repeated(Words16({0}), 6), Words16({77})})),
        P("EE0039", Join({Repeated(Words16({0}), 14), Words16({15, 16})})),
        P("EE0040", Join({Words16({40}), Repeated(Words16({0}), 5)})),
        P("EE0041", {24, 2, 29}),
        P("EE0043", Words16({1})),
        P("EE0044", Words16({2})),
        P("EE0045", Words16({3})),
        P("EE0046", Words16({4})),
        P("EE0047", Words16({5})),
        P("EE0048", Words16({6})),
        P("EE0049", Words16({7})),
        P("EE0050", Words16({8})),
        P("EE0056", Words16({11})),
        P("EE0057", Words16({12})),
        P("EE0058", Words16({13})),
        P("EE0059", Words16({14})),
        P("EE0060", Words16({15})),
        P("EE0061", Words16({16})),
        P("EE0062", Words16({17})),
        P("EE0063", Words16({18})),
        P("EE0066", thermal),
        P("EE0067", undated),
    });
    BatteryLogData::Battery battery;
    ASSERT_TRUE(CDisplayBatteryLogOperation::DecodeNewer(reply, true, battery));
    const auto& previous = battery.installation[0];
    const auto& current = battery.installation[1];

    const auto& oldest = battery.information[0];
    const std::vector<std::string> oldestTexts(oldest.texts.begin(), oldest.texts.end());
    EXPECT_EQ(oldestTexts,
              (std::vector<std::string>{"24",   "6", "30", "-2", "3",  "-1", "2",  "3",  "4",  "5",  "6", "7",
                                        "-128", "8", "9",  "10", "11", "12", "13", "14", "15", "127"}));
    // 35 bytes with the extended data: the mode bytes are not there and stay 0.
    EXPECT_EQ(oldest.modes, (std::array<BYTE, 3>{0, 0, 0}));
    // Bytes 36 to 38 of the longer records are the modes, and EE0026 to EE0028 go to information 0
    // to 2 in that order.
    EXPECT_EQ(battery.information[1].modes, (std::array<BYTE, 3>{1, 2, 1}));
    EXPECT_EQ(battery.information[2].modes, (std::array<BYTE, 3>{2, 3, 2}));

    // All 32 bits set print as 4294967295 here, whereas the older family's previous temperature
    // shows the same bytes as -1.
    EXPECT_EQ(S(previous.temperature[0]), "4294967295");
    EXPECT_EQ(S(previous.depthOfDischarge[0]), "    7");
    EXPECT_EQ(S(previous.dischargeDuration[0]) + S(previous.dischargeDuration[1]), "    1    2");
    // This row mixes widths: one 32-bit value followed by three words, 10 bytes for four texts.
    EXPECT_EQ(S(previous.disconnect[0]) + "," + S(previous.disconnect[1]) + "," + S(previous.disconnect[2]) +
                  "," + S(previous.disconnect[3]),
              "100,2,3,4");
    EXPECT_EQ(S(previous.installationDate[0]), "190506");
    EXPECT_EQ(S(previous.recharge[5]), "    6");
    EXPECT_TRUE(previous.timeOfDisconnect.IsEmpty());
    EXPECT_EQ(S(current.temperature[17]), "18");
    EXPECT_EQ(S(current.disconnect[0]) + "," + S(current.disconnect[3]), "200,7");
    EXPECT_EQ(S(current.depthOfDischarge[6]), "   77");
    EXPECT_EQ(S(current.dischargeDuration[14]) + S(current.dischargeDuration[15]), "   15   16");
    EXPECT_EQ(S(current.recharge[0]), "   40");
    EXPECT_EQ(S(current.installationDate[0]), "240229");

    // The current installation is walked first because the lower ids belong to it here: EE0043 to
    // EE0050 hold its 1 to 8, and EE0056 to EE0063 the previous one's 11 to 18. For EE0029 to
    // EE0041 it is the other way round, previous first.
    std::string counts;
    for (const auto* installation : {&current, &previous})
    {
        for (const CString& text : installation->outcome)
            counts += S(text) + ",";
        for (const CString& text : installation->initiation)
            counts += S(text) + ",";
    }
    EXPECT_EQ(counts, "1,2,3,4,5,6,7,8,11,12,13,14,15,16,17,18,");

    EXPECT_EQ(S(current.thermalRunaway[0]) + " " + S(current.thermalRunaway[1]) + " " +
                  S(current.thermalRunaway[2]),
              "20240102 07:05 -3");
    // With month and day zero the year is printed without its century, so 24 becomes 0024 and not
    // 2024.
    EXPECT_EQ(S(previous.thermalRunaway[0]) + " " + S(previous.thermalRunaway[1]), "00240000 00:00");
}

// Builds a count byte and then 12 bytes per entry: a date, a number, its negative and 90. Entry n
// carries first + n, so the texts reveal both order and origin. The day wraps after 28 to remain a
// real January date however long the list.
Bytes Evaluations(int count, int first)
{
    Bytes out = {static_cast<std::uint8_t>(count)};
    for (int n = 0; n < count; ++n)
        out = Join(
            {out, {24, 1, static_cast<std::uint8_t>(1 + n % 28)}, Words32({first + n, -(first + n)}), {90}});
    return out;
}

// EE0051 and EE0052 join into the current list as 1 to 5. For the previous one EE0064 alone offers
// 150 entries, so the list stops at 100 and the entry numbered 500 from EE0065 finds no room.
TEST(BatteryLogDecoding, EvaluationListsJoinInReplyOrderUpToAHundred)
{
    const auto reply = station_sim::RecordOf({
        P("EE0051", Evaluations(3, 1)),
        P("EE0052", Evaluations(2, 4)),
        P("EE0064", Evaluations(150, 1)),
        P("EE0065", Evaluations(1, 500)),
    });
    BatteryLogData::Battery battery;
    ASSERT_TRUE(CDisplayBatteryLogOperation::DecodeNewer(reply, true, battery));
    const auto& current = battery.installation[1].evaluation;
    ASSERT_EQ(current.size(), 5u);
    std::string order;
    for (const auto& entry : current)
        order += S(entry.texts[1]) + ",";
    EXPECT_EQ(order, "1,2,3,4,5,");
    // The fifth entry is the second of EE0052: n is 1, so its day is 2 and its numbers are 5 and
    // -5.
    EXPECT_EQ(S(current[4].texts[0]) + " " + S(current[4].texts[2]) + " " + S(current[4].texts[3]),
              "240102 -5 90");
    const auto& previous = battery.installation[0].evaluation;
    ASSERT_EQ(previous.size(), kMaxEvaluationEntries);
    EXPECT_EQ(S(previous.back().texts[1]), "100");
}

TEST(BatteryLogDecoding, AReplyCutShortOfItsCountIsRefused)
{
    const auto whole = station_sim::RecordOf({P("EE0032", Words32({1})), P("EE0033", {20, 1, 2})});
    // Three ways for a reply to disagree with itself: too few id bytes, too few data bytes, and a
    // count of 3 over two parameters. The unary plus turns each lambda into a plain function
    // pointer, giving the braced list the single element type it needs.
    for (const auto& cut : {+[](SpecificDynamic_EC_Parameters& r) { r.parameterIds.SetSize(6); },
                            +[](SpecificDynamic_EC_Parameters& r) { r.data.SetSize(5); },
                            +[](SpecificDynamic_EC_Parameters& r) { r.count = 3; }})
    {
        // Each cut works on a fresh copy, so one kind of damage is tested at a time and both
        // decoders must refuse it.
        SpecificDynamic_EC_Parameters record = whole;
        cut(record);
        OlderBatteryLog older;
        EXPECT_FALSE(CDisplayBatteryLogOperation::DecodeOlder(record, older));
        BatteryLogData::Battery newer;
        EXPECT_FALSE(CDisplayBatteryLogOperation::DecodeNewer(record, false, newer));
    }
}

} // namespace
