// The properties a TRX configuration gets from its name, over real names of every family, the codes
// that break their family's rules and the variant numbers that carry meaning.
#include "pomu_test_support.h"

#include "pomu/engine/config_registry.h"

#include <array>

using namespace pomu;
using namespace pomu_test;

namespace
{

using TrxProperties = LoadedPomu;

// One expected registration result. The fields are compared by index with the configuration's
// property record, so their order must follow the property numbering: for "A9d_4.4" index 0 holds
// band 8, index 1 holds CDU type 1 and index 8 holds a highest TRX count of 4.
struct PropertyRow
{
    const char* name;
    int code;
    // A row with too many values does not compile, but a row with too few is silently filled up
    // with zeros. When a property is added, each row therefore needs its value written by hand,
    // above all where the expected value is -1.
    std::array<int, kTrxPropertyFields> fields;
};

// band, CDU, duplexer, TMA, TX combining, RX sharing, RX diversity, splitter, max TRX, TRX group,
// TMA kind, /31, yes flag 2, Nubo, MG group, RBB first, second, third, letter, /51 or /52
// clang-format off
const PropertyRow kRows[] = {
    {"A9d_4.4", 1, { 8,  1,  1,  0,  1,  0,  1,  0,  4,  1,  0,  0,  0,  0, -1,  0,  0,  0,  0, -1}},
    {"A18_4.2", 3, { 1,  1,  0,  0,  1,  0,  1,  0,  2,  1,  0,  0,  0,  0, -1,  0,  0,  0,  0, -1}},
    {"C9d_3.6", 1000, { 8,  2,  1,  0,  8,  0,  1,  0,  6,  1,  0,  0,  0,  0, -1,  0,  0,  0,  0, -1}},
    {"C18_5.6", 1002, { 1,  2,  0,  0,  8,  0,  1,  0,  6,  1,  0,  0,  0,  0, -1,  0,  0,  0,  0, -1}},
    {"C18_4.4", 1007, { 1,  2,  0,  0,  8,  0,  1,  0,  4,  1,  0,  0,  0,  0, -1,  0,  0,  0,  0, -1}},
    {"Cp18_2.2", 4002, { 1,  4,  0,  1,  8,  0,  1,  0,  2,  1,  0,  0,  0,  0, -1,  0,  0,  0,  0, -1}},
    {"PCp9d_2.4", 4061, { 8,  4,  1,  0,  8,  0,  1,  0,  4,  1,  0,  0,  0,  0, -1,  0,  0,  0,  0, -1}},
    {"PC18_2.4", 1046, { 1,  2,  0,  1,  8,  0,  1,  0,  4,  1,  0,  0,  0,  0, -1,  0,  0,  0,  0, -1}},
    {"D9_3.6", 3011, { 8,  3,  0,  0,  2,  0,  1,  0,  6,  1,  0,  0,  0,  0, -1,  0,  0,  0,  0, -1}},
    {"D19_2.12", 3014, { 2,  3,  0,  1,  2,  0,  1,  0, 12,  1,  0,  0,  0,  0, -1,  0,  0,  0,  0, -1}},
    {"PD18_2.12", 3024, { 1,  3,  0,  1,  2,  0,  1,  0, 12,  1,  0,  0,  0,  0, -1,  0,  0,  0,  0, -1}},
    {"F9d_2.12", 5300, { 8,  9,  1,  0,  2,  0,  1,  0, 12,  1,  0,  0,  0,  0, -1,  0,  0,  0,  0, -1}},
    {"F9da_2.4/11", 5428, { 8,  9,  1,  0,  2,  1,  1,  0,  4,  1,  0,  0,  0,  0, -1,  0,  0,  0,  0, -1}},
    {"F18dt_2.4/1", 5417, { 1,  9,  1,  1,  2,  0,  1,  0,  4,  1,  0,  0,  0,  0, -1,  0,  0,  0,  0, -1}},
    {"G9dh_4.8/1", 5500, { 8,  8,  1,  0,  4,  0,  1,  0,  8,  1,  0,  0,  0,  0, -1,  0,  0,  0,  0, -1}},
    {"G8dhH_2.8/11", 5540, {16,  8,  1,  0,  5,  0,  1,  0,  8,  1,  0,  0,  0,  0, -1,  0,  0,  0,  0, -1}},
    {"G9dh_2.3/1", 5672, { 8,  8,  1,  0,  9,  0,  1,  0,  3,  1,  0,  0,  0,  0, -1,  0,  0,  0,  0, -1}},
    {"G8dhta4_4.4/81", 5862, {16,  8,  1,  1,  4,  1,  2,  0,  4,  1,  0,  0,  0,  0, -1,  0,  0,  0,  0, -1}},
    {"G4dh_2.3/4", 10057, { 4,  8,  1,  0,  9,  0,  1,  0,  3,  1,  0,  0,  0,  0, -1,  0,  0,  0,  0, -1}},
    {"J8d_2.2/71", 7200, {16, -4,  1,  0,  3,  0,  1,  0,  2,  1,  0,  0,  0,  0, -1,  0,  0,  0,  0, -1}},
    {"K8dh_2.4/1", 10950, {16, -9,  1,  0,  4,  0,  1,  0,  4,  1,  0,  0,  0,  0, -1,  0,  0,  0,  0, -1}},
    {"L8dhtH_2.4/1", 7801, {16, 10,  1,  1,  5,  0,  1,  0,  4,  1,  0,  0,  0,  0, -1,  0,  0,  0,  0, -1}},
    {"M9_4.2", 5001, { 8,  7,  0,  1,  1,  0,  1,  0,  2,  1,  0,  0,  0,  0, -1,  0,  0,  0,  0, -1}},
    {"M18d_2.2/1", 5009, { 1,  7,  1,  0,  1,  0,  1,  0,  2,  1,  0,  0,  0,  0, -1,  0,  0,  0,  0, -1}},
    {"MA9d_2.2/1", 8000, { 8, -6,  1,  0,  3,  0,  1,  0,  2,  1,  0,  0,  0,  0, -1,  0,  0,  0,  0, -1}},
    {"MA18dhts_2.3/11", 9150, { 1, -6,  1,  1, 10,  0,  1,  1,  3,  1,  0,  0,  0,  0, -1,  0,  0,  0,  0, -1}},
    {"MB9d_2.1", 6100, { 8, -7,  1,  0,  1,  0,  1,  0,  1,  1,  0,  0,  0,  0, -1,  0,  0,  0,  0, -1}},
    {"MC9dh_2.4", 6122, { 8, -8,  1,  0,  8,  0,  1,  0,  4,  1,  0,  0,  0,  0, -1,  0,  0,  0,  0, -1}},
    {"MC8dH_2.2/1", 6138, {16, -8,  1,  0, 11,  0,  1,  0,  2,  1,  0,  0,  0,  0, -1,  0,  0,  0,  0, -1}},
    {"MC18ds_4.2", 6166, { 1, -8,  1,  0,  3,  0,  1,  1,  2,  1,  0,  0,  0,  0, -1,  0,  0,  0,  0, -1}},
    {"MD18d_2.2", 10101, { 1, -10,  1,  0,  1,  0,  0,  0,  2,  1,  0,  0,  0,  0, -1,  0,  0,  0,  0, -1}},
    {"MF8d_12.12/1", 11492, {16, -11,  1,  0,  3,  0,  1,  0, 12,  1,  0,  0,  0,  0, -1,  0,  0,  0,  0, -1}},
    {"MF19dht_2.4/6", 12679, { 2, -11,  1,  1,  8,  0,  1,  0,  4,  1,  0,  0,  0,  0, -1,  0,  0,  0,  0, -1}},
    {"MG8do_4.1/21", 11388, {16, -12,  1,  0,  3,  0, -2,  0,  1,  2,  0,  0,  0,  0,  0,  0,  0,  0,  0, -1}},
    {"MG8dt_2.1/52", 11396, {16, -12,  1,  1,  3,  0,  1,  0,  1,  2,  0,  0,  0,  0,  0,  0,  0,  0,  0,  1}},
    {"MG8dt_2.1/51", 11400, {16, -12,  1,  1,  3,  0,  1,  0,  1,  2,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0}},
    {"MG8do_4.1/41", 11412, {16, -12,  1,  0,  3,  0, -2,  0,  1,  4,  0,  0,  0,  0,  0,  0,  0,  0,  0, -1}},
    {"MG8do_4.2/21", 11420, {16, -12,  1,  0,  3,  0, -2,  0,  2,  2,  0,  0,  0,  0,  1,  0,  0,  0,  0, -1}},
    {"MG8do_4.2/31", 11436, {16, -12,  1,  0,  3,  0, -2,  0,  2,  1,  0,  1,  0,  1,  1,  0,  0,  0,  0, -1}},
    {"MG8d_4.2/31", 11444, {16, -12,  1,  0,  3,  0,  1,  0,  2,  2,  0,  1,  0,  0,  2,  0,  0,  0,  0, -1}},
    {"MG8d_2.2/31", 11452, {16, -12,  1,  0,  3,  0,  1,  0,  2,  1,  0,  1,  0,  0,  2,  0,  0,  0,  0, -1}},
    {"MG8do_4.2/1", 11460, {16, -12,  1,  0,  3,  0, -2,  0,  2,  1,  0,  0,  0,  1,  1,  0,  0,  0,  0, -1}},
    {"MG8d_2.1/21", 11468, {16, -12,  1,  0,  3,  0,  1,  0,  1,  2,  0,  0,  0,  0,  0,  0,  0,  0,  0, -1}},
    {"MG8d_4.2/21", 11476, {16, -12,  1,  0,  3,  0,  1,  0,  2,  2,  0,  0,  0,  0,  2,  0,  0,  0,  0, -1}},
    {"MG8d_2.1/1", 11764, {16, -12,  1,  0,  3,  0,  1,  0,  1,  1,  0,  0,  0,  0,  0,  0,  0,  0,  0, -1}},
    {"MG8d_2.2/1", 11908, {16, -12,  1,  0,  3,  0,  1,  0,  2,  1,  0,  0,  0,  0,  2,  0,  0,  0,  0, -1}},
    {"MG18d_3.3/1", 12248, { 1, -12,  1,  0,  3,  0,  1,  0,  3,  1,  0,  0,  0,  0,  2,  0,  0,  0,  0, -1}},
    {"MG8d4_4.2/1", 12392, {16, -12,  1,  0,  3,  0,  2,  0,  2,  1,  0,  0,  0,  0,  1,  0,  0,  0,  0, -1}},
    {"N8h_2.2/1", 5104, {16, -3,  0,  0,  8,  0,  0,  0,  2,  1,  0,  0,  0,  0, -1,  0,  0,  0,  0, -1}},
    {"N19dh_2.4", 5130, { 2, -3,  1,  0,  8,  0,  1,  0,  4,  1,  0,  0,  0,  0, -1,  0,  0,  0,  0, -1}},
    {"T8d_2.1/1", 7602, {16, -5,  1,  0,  1,  0,  1,  0,  1,  1,  0,  0,  0,  0, -1,  0,  0,  0,  0, -1}},
    {"X9_0.0/2", 6000, { 8,  6,  0,  0,  0,  0,  0,  0,  0,  1,  0,  0,  0,  0, -1,  0,  0,  0,  0, -1}},
    {"XY_0.0/4", 6007, {-1,  6,  0, -1, -1, -1, -1, -1,  0,  1,  0,  0,  0,  0, -1,  0,  0,  0,  0, -1}},
    {"PV9_0.1", 6002, { 8,  5,  0,  0,  3,  0,  0,  0,  1,  1,  0,  0,  0,  0, -1,  0,  0,  0,  0, -1}},
    {"PV9_0.2/2", 6018, { 8,  5,  0,  0,  4,  0,  0,  0,  2,  1,  0,  0,  0,  0, -1,  0,  0,  0,  0, -1}},
    {"PV4h4_4.2/1", 10052, { 4,  5,  0,  0,  4,  0,  2,  0,  2,  1,  0,  0,  0,  0, -1,  0,  0,  0,  0, -1}},
    {"P4_0.1", 6010, { 4, -1,  0,  0, -1,  0,  0,  0,  1,  1,  0,  0,  0,  0, -1,  0,  0,  0,  0, -1}},
};
// clang-format on

TEST_F(TrxProperties, DerivedFromTheNameAtRegistration)
{
    // The rows describe the state before the attribute records are applied. "M18d_2.2/1" has TMA
    // kind 0 and "MG8d_2.2/31" has yes flag 2 and its RBB digits at 0 here, while the tests over
    // the whole content expect 1, 1 and "RBB 22 1a". The rows would not hold under a fixture that
    // loads those records.
    for (const PropertyRow& row : kRows)
    {
        // No row expects -1, so a lookup that reports success without writing a code is caught by
        // the code comparison.
        int code = -1;
        ASSERT_EQ(pomu_get_config_code(kTableTrx, &code, row.name), 1) << row.name;
        // A fatal check, since with a wrong code the field comparisons below would run against
        // another configuration's record and report differences that mean nothing.
        ASSERT_EQ(code, row.code) << row.name;
        const TrxConfigProperties* properties = trx_properties_of(code);
        // The lookup by code answers null outside its table, so the pointer has to be tested
        // before it is dereferenced.
        ASSERT_NE(properties, nullptr);
        // Non-fatal checks inside the loop let one run report all differing fields of all rows.
        // The printed field number counts from 0 in the order given above the table.
        for (int field = 0; field < kTrxPropertyFields; ++field)
            EXPECT_EQ((*properties)[field], row.fields[static_cast<std::size_t>(field)])
                << row.name << " field " << field;
    }
}

// The property table marks these configurations in its Nubo field, and this test covers the
// matching mark on the registry entry. "MG8d_4.2/31" has the same antennas, TRX count and suffix
// as the first name but lacks the "o" flag, so its bits stay 0.
TEST_F(TrxProperties, NuboCodesMarkTheirEntry)
{
    // Scans list 21, the list that trx_table_of gives for names starting with 'M', and takes the
    // first entry of that name.
    auto kindBits = [](const char* name)
    {
        for (const RegistryEntry& entry : *registry_list(21))
            if (entry.name == name)
                return entry.rbb_kind_bits;
        // A missing name must not look like an entry without bits: with 0 here the last
        // expectation would pass even if its configuration were not registered.
        return -1;
    };
    EXPECT_EQ(kindBits("MG8do_4.2/31"), kRbbNubo); // 11436
    EXPECT_EQ(kindBits("MG8do_4.2/1"), kRbbNubo);  // 11460
    EXPECT_EQ(kindBits("MG8d_4.2/31"), 0);         // 11444
}

// Code and field are each tried one step below and one step above their valid range, with the
// other argument valid, so each of the four bounds is tested by itself.
TEST_F(TrxProperties, ReadsOutsideTheTableAnswerMinusOne)
{
    EXPECT_EQ(trx_property(-1, TrxConfigProperties::cdu_type), -1);
    // kTrxPropertyCodes is a count, so the last valid code is one less and this is the first value
    // past the end.
    EXPECT_EQ(trx_property(kTrxPropertyCodes, TrxConfigProperties::cdu_type), -1);
    EXPECT_EQ(trx_property(1, -1), -1);
    EXPECT_EQ(trx_property(1, kTrxPropertyFields), -1);
    // The counter-check: code 1 is "A9d_4.4", whose CDU type is 1. Without it a function that
    // answers -1 to everything would pass.
    EXPECT_EQ(trx_property(1, TrxConfigProperties::cdu_type), 1);
    EXPECT_EQ(trx_properties_of(-1), nullptr);
}

// Only the codes written hold a record; every other code reads as the empty one, up to the last code.
TEST(TrxPropertyTable, CodesWithoutARecordReadEmptyAndEachRecordStaysWithItsCode)
{
    TrxPropertyTable table;
    // The highest code the table has to accept. Writing there shows that the range is covered to
    // its end.
    constexpr std::size_t kLast = kTrxPropertyCodes - 1;
    EXPECT_EQ(table[0], TrxConfigProperties{});
    // Make hands out a writable record for the code and creates it when there is none, while
    // indexing the table only reads.
    table.Make(7)[TrxConfigProperties::max_trx] = 4;
    table.Make(kLast)[TrxConfigProperties::tma] = 1;
    // Asking again for an existing record must not reset it: the 4 written to max_trx above has to
    // survive next to the 2 written here.
    table.Make(7)[TrxConfigProperties::trx_group] = 2; // the same record again
    EXPECT_EQ(table[7][TrxConfigProperties::max_trx], 4);
    EXPECT_EQ(table[7][TrxConfigProperties::trx_group], 2);
    EXPECT_EQ(table[kLast][TrxConfigProperties::tma], 1);
    // This field was written for code 7 but never for the last code, so a 4 here would mean that
    // two codes share one record.
    EXPECT_EQ(table[kLast][TrxConfigProperties::max_trx], 0);
    // The neighbours on both sides of code 7 must read as empty, which would catch a record stored
    // one place off.
    EXPECT_EQ(table[6], TrxConfigProperties{});
    EXPECT_EQ(table[8], TrxConfigProperties{});
    // Clearing must drop the codes' links to their records too. Both codes written before are read
    // again, because a link left behind would still reach old values.
    table.clear();
    EXPECT_EQ(table[7], TrxConfigProperties{});
    EXPECT_EQ(table[kLast], TrxConfigProperties{});
}

// Any letter without a list of its own falls to list 22. The match is by exact case, so 'm' goes
// there while 'M' goes to 21, and '\0', the first character of an empty name, is accepted as well.
TEST(TrxTableOf, FirstLetterChoosesTheList)
{
    const struct
    {
        char letter;
        int table;
    } kLetters[] = {{'F', 17}, {'G', 18}, {'J', 19}, {'K', 20}, {'M', 21},
                    {'P', 22}, {'A', 22}, {'m', 22}, {'\0', 22}};
    for (const auto& row : kLetters)
        EXPECT_EQ(trx_table_of(row.letter), row.table) << row.letter;
}

} // namespace
