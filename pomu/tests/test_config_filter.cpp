// The filters of the Create-IDB dialogs over a small list of hand-made basic configurations: the site
// lists in the standard and the expert methods, the row tests they share and the separate filter's
// candidate list.
#include "pomu_test_support.h"

#include "pomu/engine/basic_configs.h"
#include "pomu/engine/config_filter.h"
#include "pomu/engine/config_registry.h"
#include "pomu/engine/pomu_context.h"

#include <gmock/gmock.h>

#include <climits>
#include <cstring>

using namespace pomu;
using namespace pomu_test;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace
{

struct RowSpec
{
    int method;
    int transmission;
    int master;
    int per_cabinet;
    std::vector<int> cabinets;
    std::vector<int> power;   // up to eight entries
    std::vector<int> climate; // up to eight entries
    int cable;
    std::vector<int> dbb;
    std::vector<int> trx; // up to twelve codes
};

class ConfigFilters : public LoadedPomu
{
protected:
    void SetUp() override
    {
        LoadedPomu::SetUp();
        clear_basic_configs();
        // Oldest first; the list is read newest first.
        const RowSpec kRows[] = {
            {0, 2, 0, 0, {9}, {3, -3, 5}, {6}, 0, {5}, {}},                 // A
            {0, 3, 0, 0, {1}, {1, 2, 3, 4, 5, 6, 7, 8}, {2}, 1, {5}, {}},   // B
            {0, 2, 0, 1, {9, 9}, {3, -3, 8}, {6, -3, 9}, 2, {6}, {}},       // C
            {0, 2, 0, 2, {9, 12}, {3, -3, 8, 10}, {6, -3, 11}, 3, {5}, {}}, // D
            {2, 2, 0, 0, {5}, {3}, {6}, 0, {5}, {}},                        // E: expert only
            {0, 0, 0, 0, {48}, {3}, {6}, 0, {3, 7}, {}},                    // F
            {0, 2, 0, 0, {1, 1}, {4, -3, 11}, {2, -3, 3}, 0, {5}, {}},      // G
            {0, 2, 1, 0, {9}, {3}, {6, 8}, 0, {5}, {}},                     // H: master 1
        };
        for (const RowSpec& row : kRows)
            Add(row);
        ResetFilter();
    }

    static void Add(const RowSpec& row, int more_than_three_sectors = 0)
    {
        BasicConfigEntry entry;
        ResetConfigDefineCodes(entry.codes);
        int* v = entry.codes.values;
        v[ConfigDefineCodes::more_than_three_sectors] = more_than_three_sectors;
        v[ConfigDefineCodes::build_method] = row.method;
        v[ConfigDefineCodes::transmission] = row.transmission;
        v[ConfigDefineCodes::master_cabinet_type] = row.master;
        v[ConfigDefineCodes::per_cabinet] = row.per_cabinet;
        v[ConfigDefineCodes::cabinets] = static_cast<int>(row.cabinets.size());
        std::copy(row.cabinets.begin(), row.cabinets.end(), v + ConfigDefineCodes::cabinet_type);
        std::copy(row.power.begin(), row.power.end(), v + ConfigDefineCodes::power_list);
        std::copy(row.climate.begin(), row.climate.end(), v + ConfigDefineCodes::climate_list);
        v[ConfigDefineCodes::cable_length] = row.cable;
        std::copy(row.dbb.begin(), row.dbb.end(), v + ConfigDefineCodes::dbb_types);
        std::copy(row.trx.begin(), row.trx.end(), v + ConfigDefineCodes::trx_config);
        SetAntennaText(entry.codes, "2");
        add_basic_config_record(entry.codes, nullptr);
    }

    void ResetFilter()
    {
        std::fill(std::begin(filter_.values), std::end(filter_.values), -1);
        filter_.values[ConfigFilter::more_than_three_sectors] = 0;
        filter_.values[ConfigFilter::transmission] = 2;
        filter_.values[ConfigFilter::index] = 0;
        filter_.values[ConfigFilter::master_cabinet_type] = 0;
        filter_.values[ConfigFilter::dbb_type] = 0;
        std::memset(&filter_.values[ConfigFilter::antenna_text], 0, 16);
        for (int s = 0; s < 3; ++s)
        {
            filter_.values[ConfigFilter::antenna_system_count + s] = 0;
            // An RBB not chosen is all zero.
            for (int i = 0; i < 16; ++i)
                filter_
                    .values[ConfigFilter::kHeader + ConfigFilter::kSectorInts * s + ConfigFilter::rbb + i] =
                    0;
        }
    }

    void Cabinet(int k, int type, int power = -2, int climate = -2)
    {
        filter_.values[ConfigFilter::cabinet_type + 4 * k] = type;
        filter_.values[ConfigFilter::cabinet_type + 4 * k + 1] = power;
        filter_.values[ConfigFilter::cabinet_type + 4 * k + 2] = climate;
    }

    std::vector<int> List(int mode, int wanted, int index)
    {
        filter_.values[ConfigFilter::index] = index;
        std::vector<int> out(12680, -7);
        void* result = out.data();
        const int n = pomu_filter_config_params(mode, wanted, &filter_, 0, &result);
        EXPECT_GE(n, 0);
        out.resize(static_cast<std::size_t>(std::max(n, 0)));
        return out;
    }

    ConfigFilter filter_;
};

TEST_F(ConfigFilters, CabinetTypesByTheCabinetAskedAndTheClassOfTheFirst)
{
    // Transmission 2, or a row whose first transmission is 3; expert-only rows take no part.
    EXPECT_THAT(List(0, kWantCabinetType, 0), ElementsAre(1, 9));
    Cabinet(0, 9, 3, 6);
    EXPECT_THAT(List(0, kWantCabinetType, 1), ElementsAre(9, 12)); // C and D
    Cabinet(0, 9, 5, 6);
    EXPECT_THAT(List(0, kWantCabinetType, 1), ElementsAre()); // C and D do not offer power 5
    Cabinet(0, 9, 3, 6);
    EXPECT_THAT(List(0, kWantCabinetType, 7), ElementsAre());
    // The expert methods keep to the class of the first cabinet.
    Cabinet(0, -1);
    EXPECT_THAT(List(1, kWantCabinetType, 0), ElementsAre(1, 5, 9, 48));
    Cabinet(0, 9);
    EXPECT_THAT(List(1, kWantCabinetType, 0), ElementsAre(1, 9, 48));
    Cabinet(0, 5);
    EXPECT_THAT(List(2, kWantCabinetType, 0), ElementsAre(5));
    filter_.values[ConfigFilter::index] = 0;
    void* none = nullptr;
    EXPECT_EQ(pomu_filter_config_params(3, kWantCabinetType, &filter_, 0, &none), -1);
}

TEST_F(ConfigFilters, PowerAndClimateSystemsFollowTheSharingRule)
{
    Cabinet(0, 9);
    EXPECT_THAT(List(0, kWantPowerSystem, 0), ElementsAre(3)); // first parts of A, C and D
    Cabinet(0, 1);
    filter_.values[ConfigFilter::transmission] = 3;
    // B's list has no separator: its first seven entries.
    EXPECT_THAT(List(0, kWantPowerSystem, 0), ElementsAre(1, 2, 3, 4, 5, 6, 7));
    filter_.values[ConfigFilter::transmission] = 2;
    Cabinet(0, 1, 4, 2);
    Cabinet(1, 1);
    EXPECT_THAT(List(0, kWantPowerSystem, 1), ElementsAre(4)); // rule 0: cabinet 0's choice
    Cabinet(0, 9, 3, 6);
    Cabinet(1, 9);
    EXPECT_THAT(List(0, kWantPowerSystem, 1), ElementsAre(3)); // rule 1, same type: first part
    Cabinet(1, 12);
    EXPECT_THAT(List(0, kWantPowerSystem, 1), ElementsAre(8, 10)); // rule 2: second part
    EXPECT_THAT(List(0, kWantPowerSystem, 5), ElementsAre());
    // A single cabinet of a master-1 station: climate system 7 alone.
    Cabinet(1, -1);
    Cabinet(0, 9, 3);
    filter_.values[ConfigFilter::master_cabinet_type] = 1;
    EXPECT_THAT(List(0, kWantClimateSystem, 0), ElementsAre(7));
    filter_.values[ConfigFilter::master_cabinet_type] = 0;
    EXPECT_THAT(List(0, kWantClimateSystem, 0), ElementsAre(6));
    // The expert methods list every entry of the rows with the type; mode 2 adds 0.
    Cabinet(0, 9);
    EXPECT_THAT(List(1, kWantPowerSystem, 0), ElementsAre(3, 5, 8, 10));
    EXPECT_THAT(List(2, kWantClimateSystem, 0), ElementsAre(0, 6, 8, 9, 11));
}

TEST_F(ConfigFilters, CableLengthsTransmissionsAndDbbTypes)
{
    Cabinet(0, 9, 3, 6);
    EXPECT_THAT(List(0, kWantCableLength, 0), ElementsAre(0)); // A fits the one-cabinet site
    Cabinet(1, 9, 3, 6);
    EXPECT_THAT(List(0, kWantCableLength, 0), ElementsAre(2)); // C
    // The expert methods: rows with a position of that type, power and climate system; mode 2 adds 0.
    EXPECT_THAT(List(2, kWantCableLength, 1), ElementsAre(0, 2, 3));
    Cabinet(1, -1);
    filter_.values[ConfigFilter::transmission] = 0;
    EXPECT_THAT(List(0, kWantTransmission, 0), ElementsAre(2)); // rows whose first cabinet is 9

    // The DBB list clears the caller's choice first.
    filter_.values[ConfigFilter::dbb_type] = 6;
    Cabinet(0, 48, 3, 6);
    EXPECT_EQ(List(1, kWantDbbType, 0).size(), 38u);
    EXPECT_EQ(filter_.values[ConfigFilter::dbb_type], 0);
    Cabinet(0, 9, 3, 6);
    EXPECT_THAT(List(1, kWantDbbType, 0), ElementsAre(0));
    EXPECT_THAT(List(0, kWantDbbType, 0), ElementsAre(5, 6)); // the first DBB codes of A, C, D, H
    Cabinet(0, 48);
    EXPECT_THAT(List(0, kWantDbbType, 0), ElementsAre(3));

    std::vector<int> untouched(4, -7);
    void* result = untouched.data();
    EXPECT_GE(pomu_filter_config_params(0, kWantNuboCount, &filter_, 0, &result), 0);
    EXPECT_THAT(untouched, ElementsAre(-7, -7, -7, -7));
    for (int unknown : {9, 19, 26, -1})
        EXPECT_EQ(pomu_filter_config_params(0, unknown, &filter_, 0, &result), -1) << unknown;
}

TEST_F(ConfigFilters, SiteFitChecksEveryChoiceOfTheSite)
{
    Cabinet(0, 9, 3, 6);
    const ConfigDefineCodes a = basic_config_at(basic_config_count() - 1).Expand(); // the oldest
    EXPECT_TRUE(row_fits_site(filter_, a, 0));
    EXPECT_FALSE(row_fits_site(filter_, a, 2)); // the row's method
    filter_.values[ConfigFilter::dbb_type] = 5;
    EXPECT_TRUE(row_fits_site(filter_, a, 0));
    filter_.values[ConfigFilter::dbb_type] = 6;
    EXPECT_FALSE(row_fits_site(filter_, a, 0));
    filter_.values[ConfigFilter::dbb_type] = 0;
    Cabinet(0, 9, -2, -2); // any power and climate system
    EXPECT_TRUE(row_fits_site(filter_, a, 0));
    Cabinet(0, 9, 4, 6);
    EXPECT_FALSE(row_fits_site(filter_, a, 0));
    Cabinet(0, 9, 3, 6);
    Cabinet(1, 9, 3, 6);
    EXPECT_FALSE(row_fits_site(filter_, a, 0)); // two cabinets asked, one in the row
}

TEST_F(ConfigFilters, SlotTestsCompareTheChosenSlots)
{
    // Parameter 11 compares the codes themselves.
    const int row[4] = {100, 200, -1, -1};
    const struct
    {
        bool exact;
        int n;
        int w[4];
        bool passes;
    } kCases[] = {
        {false, 4, {-1, -1, -1, -1}, true},    {false, 4, {100, -1, -1, -1}, true},
        {false, 4, {100, 300, -1, -1}, false}, {false, 1, {100, 300, -1, -1}, true},
        {true, 4, {100, 200, -1, -1}, true},   {true, 4, {100, -1, -1, -1}, false},
        {false, 0, {1, 2, 3, 4}, true},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(match_slot_attributes(c.exact, c.n, kWantBasicConfig, c.w, row), c.passes)
            << c.exact << " " << c.n << " " << c.w[0] << " " << c.w[1];
    const int no_code[4] = {-1, 12680, 5, -1};
    EXPECT_EQ(property_of(no_code[0], kWantBand), -1);
    EXPECT_EQ(property_of(no_code[1], kWantBasicConfig), -1);
    EXPECT_EQ(property_of(no_code[2], 31), -1);
}

TEST_F(ConfigFilters, TheSeparateFilterNarrowsItsCandidates)
{
    EXPECT_EQ(pomu_filter_config_params_separate(0, &filter_, 0, 0), 8); // nothing chosen: every row
    Cabinet(0, 9, 3, 6);
    EXPECT_EQ(pomu_filter_config_params_separate(0, &filter_, 0, 0), 4); // A, C, D, H
    Cabinet(0, 1, 3, 6);
    EXPECT_EQ(pomu_filter_config_params_separate(0, &filter_, 0, 1), 0); // kept: none of them is a 1
    EXPECT_EQ(pomu_filter_config_params_separate(0, &filter_, 0, 0), 2); // from all rows: B and G
    // A -1 entry of a row's list accepts any choice.
    Cabinet(0, 1, 99, 99);
    EXPECT_EQ(pomu_filter_config_params_separate(0, &filter_, 0, 0), 1); // G's lists have room, B's power not
    Cabinet(0, 9, 3, 6);
    EXPECT_EQ(pomu_filter_config_params_separate(0, &filter_, 0, 0), 4);
    filter_.values[ConfigFilter::antenna_system_count] = 1; // one sector: rows with one sector code
    EXPECT_EQ(pomu_filter_config_params_separate(0, &filter_, 0, 0), 0);
    // Counts no sector can hold are no count to add up: summed as they stand, the first two cases wrap
    // round to -1 and to 1.
    const struct
    {
        int counts[3];
        int left;
    } kCounts[] = {
        {{INT_MAX, INT_MAX, 1}, 0},
        {{INT_MIN, INT_MIN, 1}, 4},
    };
    for (const auto& c : kCounts)
    {
        for (int s = 0; s < 3; ++s)
            filter_.values[ConfigFilter::antenna_system_count + s] = c.counts[s];
        EXPECT_EQ(pomu_filter_config_params_separate(0, &filter_, 0, 0), c.left) << c.counts[0];
    }
    for (int s = 0; s < 3; ++s)
        filter_.values[ConfigFilter::antenna_system_count + s] = 0;
    // The registry candidates: one row per TRX configuration and cabinet type it allows.
    const int code = lookup_code_by_name(kTableTrx, "G9d_2.2/1");
    for (auto& list : context().registry)
        for (RegistryEntry& entry : list)
            if (entry.code == code)
                entry.allowed_cabinets[1] = entry.allowed_cabinets[9] = true;
    ResetFilter();
    EXPECT_EQ(pomu_filter_config_params_separate(1, &filter_, 0, 0), 2);
    Cabinet(0, 9, -1, -1);
    EXPECT_EQ(pomu_filter_config_params_separate(2, &filter_, 0, 0), 1);
    ASSERT_EQ(context().filters.candidates.size(), 1u);
    EXPECT_EQ(context().filters.candidates[0].values[ConfigDefineCodes::trx_config], code);
}

} // namespace

namespace
{

// Rows of one Bemi-like site whose sector 0 holds one TRX configuration each.
class RadioFilters : public ConfigFilters
{
protected:
    void SetUp() override
    {
        ConfigFilters::SetUp();
        clear_basic_configs();
        for (const char* name : {"A9d_4.4", "C18_5.6", "J8d_2.2/71", "G9dh_4.8/1", "A9d_4.4"})
            Add({0, 2, 0, 0, {9}, {3}, {6}, 0, {5}, {Trx(name)}});
        Cabinet(0, 9, 3, 6);
        filter_.values[ConfigFilter::antenna_system_count] = 1;
    }

    static int Trx(const char* name) { return lookup_code_by_name(kTableTrx, name); }

    void Choose(int field, int slot, int value)
    {
        filter_.values[ConfigFilter::kHeader + field + slot] = value; // sector 0
    }
};

TEST_F(RadioFilters, EachRowOffersTheValueOfItsNextSlot)
{
    ASSERT_EQ(Trx("A9d_4.4"), 1);
    EXPECT_THAT(List(0, kWantBand, 0), ElementsAre(1, 8, 16));
    // The CDU types: the positive families ascending, then the negative ones.
    EXPECT_THAT(List(0, kWantCduType, 0), ElementsAre(1, 2, 8, -4));
    Choose(ConfigFilter::freq_band, 0, 8);
    EXPECT_THAT(List(0, kWantCduType, 0), ElementsAre(1, 8));
    Choose(ConfigFilter::cdu_type, 0, 1);
    EXPECT_THAT(List(0, kWantDuplexer, 0), ElementsAre(1));
    EXPECT_THAT(List(0, kWantMaxTrx, 0), ElementsAre(4));
    // A row whose chosen slot differs offers nothing, even where its next slot would fit.
    Choose(ConfigFilter::cdu_type, 0, 9);
    EXPECT_THAT(List(0, kWantDuplexer, 0), ElementsAre());
}

TEST_F(RadioFilters, BasicConfigurationsRepeatUnlessOneBandIsChosen)
{
    // Newest first, repeated as the rows hold them.
    EXPECT_THAT(List(0, kWantBasicConfig, 0),
                ElementsAre(1, Trx("G9dh_4.8/1"), Trx("J8d_2.2/71"), Trx("C18_5.6"), 1));
    Choose(ConfigFilter::freq_band, 0, 8);
    EXPECT_THAT(List(0, kWantBasicConfig, 0), ElementsAre(1, Trx("G9dh_4.8/1")));
    filter_.values[ConfigFilter::antenna_system_count] = 2; // no row has two antenna systems in sector 0
    EXPECT_THAT(List(0, kWantBasicConfig, 0), ElementsAre());
}

TEST_F(RadioFilters, TxCombiningAboveTheThirdSectorIsAskedAsTheThird)
{
    filter_.values[ConfigFilter::index] = 4;
    std::vector<int> out(16, -7);
    void* result = out.data();
    EXPECT_EQ(pomu_filter_config_params(0, kWantTxCombining, &filter_, 0, &result), 0);
    EXPECT_EQ(filter_.values[ConfigFilter::index], 2);
}

TEST_F(RadioFilters, TheExpertMethodsAnswerFromTheRegistry)
{
    EXPECT_THAT(List(1, kWantBand, 0), ElementsAre(1, 2, 4, 7, 8, 16));
    Cabinet(0, 50);
    EXPECT_THAT(List(1, kWantBand, 0), ElementsAre(1, 2, 7, 8, 16));
    // CDU families that a Bemi-class cabinet offers, among the configurations of band 8.
    Cabinet(0, 9);
    Choose(ConfigFilter::freq_band, 0, 8);
    const std::vector<int> cdus = List(1, kWantCduType, 0);
    for (int family : cdus)
        EXPECT_THAT((std::vector<int>{9, 8, 5, 6, -9}), ::testing::Contains(family));
    filter_.values[ConfigFilter::index] = 0;
    void* none = nullptr;
    EXPECT_EQ(pomu_filter_config_params(5, kWantCduType, &filter_, 0, &none), -1);
}

} // namespace

namespace
{

TEST_F(RadioFilters, IntegerResultsListSmallValuesFirst)
{
    EXPECT_EQ(pomu_filter_config_params_separate(0, &filter_, 0, 0), 5);
    int out[16];
    EXPECT_EQ(pomu_filter_config_params_int_result(4, out, 16, 0, 0), 3);
    EXPECT_THAT(std::vector<int>(out, out + 3), ElementsAre(1, 8, 16));
    // Codes above 255 follow in the order first met, each once.
    EXPECT_EQ(pomu_filter_config_params_int_result(11, out, 16, 0, 0), 4);
    EXPECT_THAT(std::vector<int>(out, out + 4),
                ElementsAre(1, Trx("G9dh_4.8/1"), Trx("J8d_2.2/71"), Trx("C18_5.6")));
    EXPECT_EQ(pomu_filter_config_params_int_result(11, out, 2, 0, 0), 2); // the caller's room
    EXPECT_EQ(pomu_filter_config_params_int_result(24, out, 16, 0, 0), 1);
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(pomu_filter_config_params_int_result(5, out, 16, 0, 0), -1);
    EXPECT_EQ(pomu_filter_config_params_int_result(18, out, 16, 0, 0), 1);
    EXPECT_EQ(out[0], 5);
    // Another sector than the rows hold: no code, no property.
    EXPECT_EQ(pomu_filter_config_params_int_result(4, out, 16, 7, 0), 1);
    EXPECT_EQ(out[0], -1);
}

TEST_F(RadioFilters, TextResultsAreDeduplicated)
{
    clear_basic_configs();
    Add({0, 2, 0, 0, {9}, {3}, {6}, 0, {5}, {11390}});
    Add({0, 2, 0, 0, {9}, {3}, {6}, 0, {5}, {11391}});
    Add({0, 2, 0, 0, {9}, {3}, {6}, 0, {5}, {11390}});
    ASSERT_EQ(pomu_filter_config_params_separate(0, &filter_, 0, 0), 3);
    char* texts[8] = {};
    const int n = pomu_filter_config_params_string_result(31, texts, 8, 0, 0);
    ASSERT_GE(n, 1);
    ASSERT_LE(n, 2);
    for (int i = 0; i < n; ++i)
        EXPECT_TRUE(std::strncmp(texts[i], "RBB ", 4) == 0 || std::strcmp(texts[i], "undefined") == 0)
            << texts[i];
    EXPECT_EQ(pomu_filter_config_params_string_result(22, texts, 8, 0, 0), 0);
    EXPECT_EQ(pomu_filter_config_params_string_result(18, texts, 8, 0, 0), -1);
}

TEST_F(RadioFilters, TheUpdateFindsTheFirstRowThatFitsTheRadioChoices)
{
    // Every RBB second digit the rows' codes have must be chosen.
    for (int s = 0; s < 3; ++s)
        filter_.values[ConfigFilter::kHeader + ConfigFilter::kSectorInts * s + ConfigFilter::rbb + 1] =
            trx_property(Trx("A9d_4.4"), TrxConfigProperties::rbb_second);
    Choose(ConfigFilter::freq_band, 0, 8);
    Choose(ConfigFilter::cdu_type, 0, 8);
    EXPECT_EQ(pomu_filter_update_basic_config(&filter_), 1);
    EXPECT_EQ(context().filters.updated_trx_codes[0], Trx("G9dh_4.8/1"));
    Choose(ConfigFilter::cdu_type, 0, 7);
    EXPECT_EQ(pomu_filter_update_basic_config(&filter_), 0);
    EXPECT_EQ(context().filters.updated_trx_codes[0], 0);
}

TEST_F(RadioFilters, SiteConfigurationsAreRecordsOfTheFittingRows)
{
    for (int s = 0; s < 3; ++s)
        filter_.values[ConfigFilter::kHeader + ConfigFilter::kSectorInts * s + ConfigFilter::rbb + 1] =
            trx_property(Trx("A9d_4.4"), TrxConfigProperties::rbb_second);
    filter_.values[ConfigFilter::cable_length] = 0;
    Choose(ConfigFilter::freq_band, 0, 8);
    filter_.values[ConfigFilter::index] = 0;
    SccRecord* head = nullptr;
    const int n =
        pomu_filter_config_params(0, kWantSiteConfigurations, &filter_, 0, reinterpret_cast<void**>(&head));
    ASSERT_EQ(n, 3); // A9d_4.4 twice and G9dh_4.8/1
    int seen = 0;
    for (const SccRecord* r = head; r; r = r->next, ++seen)
    {
        EXPECT_STREQ(r->name, "2");
        EXPECT_EQ(r->ids[1][0], -1);
        EXPECT_STREQ(r->text, "");
    }
    EXPECT_EQ(seen, 3);
    EXPECT_EQ(
        pomu_filter_config_params(1, kWantSiteConfigurations, &filter_, 0, reinterpret_cast<void**>(&head)),
        0);
    EXPECT_EQ(head, nullptr);
    EXPECT_EQ(
        pomu_filter_config_params(4, kWantSiteConfigurations, &filter_, 0, reinterpret_cast<void**>(&head)),
        -1);
}

TEST_F(RadioFilters, MoreThanThreeSectorsUnfoldIntoTheirOwnSectors)
{
    clear_basic_configs();
    RowSpec six{0, 2, 0, 0, {9}, {3}, {6}, 0, {5}, {1, -1, -1, -1, 1, -1, -1, -1, 1, 1, 1, 1}};
    Add(six, 1);
    for (int s = 0; s < 3; ++s)
    {
        filter_.values[ConfigFilter::kHeader + ConfigFilter::kSectorInts * s + ConfigFilter::rbb + 1] =
            trx_property(1, TrxConfigProperties::rbb_second);
        filter_.values[ConfigFilter::antenna_system_count + s] = s == 2 ? 4 : 1;
    }
    filter_.values[ConfigFilter::cable_length] = 0;
    filter_.values[ConfigFilter::index] = 0;
    SccRecord* head = nullptr;
    ASSERT_EQ(
        pomu_filter_config_params(0, kWantSiteConfigurations, &filter_, 0, reinterpret_cast<void**>(&head)),
        1);
    for (int s = 0; s < 6; ++s)
        EXPECT_EQ(head->ids[s][0], 1) << s;
    EXPECT_THAT(head->ids[2], ElementsAre(1, -1, -1, -1));
    EXPECT_EQ(head->next, nullptr);
}

} // namespace

namespace
{

TEST_F(RadioFilters, ARowOf6007FitsWithItsSectorsSwapped)
{
    clear_basic_configs();
    const int other = Trx("C18_5.6");
    Add({0, 2, 0, 0, {9}, {3}, {6}, 0, {5}, {1, -1, -1, -1, 6007, -1, -1, -1, other}});
    ASSERT_NE(property_of(6007, kWantBand), property_of(other, kWantBand));
    auto block = [&](int s, int field) -> std::int32_t&
    { return filter_.values[ConfigFilter::kHeader + ConfigFilter::kSectorInts * s + field]; };
    // RBB second digits as the row's codes have them, in their own places.
    block(0, ConfigFilter::rbb + 1) = trx_property(1, TrxConfigProperties::rbb_second);
    block(1, ConfigFilter::rbb + 1) = trx_property(6007, TrxConfigProperties::rbb_second);
    block(2, ConfigFilter::rbb + 1) = trx_property(other, TrxConfigProperties::rbb_second);
    for (int s = 0; s < 3; ++s)
        filter_.values[ConfigFilter::antenna_system_count + s] = s < 2 ? 1 : 0;
    block(1, ConfigFilter::freq_band) = property_of(other, kWantBand); // the row's sector 2
    block(2, ConfigFilter::freq_band) = property_of(6007, kWantBand);  // the row's sector 1
    EXPECT_EQ(pomu_filter_update_basic_config(&filter_), 1);
    std::swap(block(1, ConfigFilter::freq_band), block(2, ConfigFilter::freq_band));
    EXPECT_EQ(pomu_filter_update_basic_config(&filter_), 0);
}

TEST_F(RadioFilters, RbbTextsOfCandidatesWithoutDigitsAreUndefined)
{
    clear_basic_configs();
    int plain = -1;
    for (int code = 11388; code <= 11395 && plain < 0; ++code)
        if (trx_property(code, TrxConfigProperties::rbb_first) == 0)
            plain = code;
    if (plain < 0)
        GTEST_SKIP() << "every code of the group has RBB digits";
    Add({0, 2, 0, 0, {9}, {3}, {6}, 0, {5}, {plain}});
    Add({0, 2, 0, 0, {9}, {3}, {6}, 0, {5}, {plain}});
    ASSERT_EQ(pomu_filter_config_params_separate(0, &filter_, 0, 0), 2);
    char* texts[4] = {};
    ASSERT_EQ(pomu_filter_config_params_string_result(31, texts, 4, 0, 0), 1);
    EXPECT_STREQ(texts[0], "undefined");
}

} // namespace

namespace
{

// Sectors 3 to 5 are folded into sector 2 by the caller: asked directly, they have no values, and the
// record is never read beyond its three blocks.
TEST_F(RadioFilters, SectorsBeyondTheRecordHaveNoValues)
{
    for (int wanted : {kWantCduType, kWantDuplexer, kWantTma, kWantMaxTrx, kWantTmaKind, kWantRxSharing,
                       kWantRxDiversity, kWantSplitter})
        for (int index : {3, 5, 9, 1000, -1})
            EXPECT_EQ(List(0, wanted, index).size(), 0u) << wanted << " " << index;
    int out[4];
    EXPECT_EQ(pomu_filter_config_params_separate(0, &filter_, 0, 0), 5);
    EXPECT_EQ(pomu_filter_config_params_int_result(8, out, 4, 1000, 1000), 1);
    EXPECT_EQ(out[0], -1);
}

} // namespace

namespace
{

// Every flag-built list comes out ascending and without repetitions, in every mode, whatever the
// order of the rows (the CDU types end in their negative families).
TEST_F(RadioFilters, FlagListsAreAscendingWithoutRepetitions)
{
    const int code = Trx("G9dh_4.8/1");
    for (auto& list : context().registry)
        for (RegistryEntry& entry : list)
            if (entry.code == code || entry.code == 1)
                entry.allowed_cabinets[9] = true;
    for (int mode : {0, 1, 2})
        for (int wanted : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 16, 17, 18})
            for (int index : {0, 1, 2})
            {
                if (mode == 0 && wanted == kWantBasicConfig)
                    continue; // row order, repeated
                ResetFilter();
                Cabinet(0, 9, 3, 6);
                filter_.values[ConfigFilter::antenna_system_count] = 1;
                std::vector<int> values = List(mode, wanted, index);
                std::vector<int> positives;
                for (int v : values)
                    if (v >= 0)
                        positives.push_back(v);
                EXPECT_TRUE(std::is_sorted(positives.begin(), positives.end()))
                    << mode << " " << wanted << " " << index;
                EXPECT_EQ(std::adjacent_find(positives.begin(), positives.end()), positives.end())
                    << mode << " " << wanted << " " << index;
                EXPECT_EQ(positives.size() == values.size(),
                          wanted != kWantCduType || positives.size() == values.size());
            }
    // The expert methods offer the TRX configurations whose whole chain of properties was chosen; in
    // mode 1 only those the cabinet allows.
    ResetFilter();
    Cabinet(0, 9, 3, 6);
    const std::pair<int, int> kChain[] = {
        {kWantBand, ConfigFilter::freq_band},           {kWantCduType, ConfigFilter::cdu_type},
        {kWantDuplexer, ConfigFilter::duplexer},        {kWantTma, ConfigFilter::tma},
        {kWantTxCombining, ConfigFilter::tx_combining}, {kWantRxSharing, ConfigFilter::rx_sharing},
        {kWantRxDiversity, ConfigFilter::rx_diversity}, {kWantSplitter, ConfigFilter::splitter},
        {kWantMaxTrx, ConfigFilter::max_trx},           {kWantTmaKind, ConfigFilter::tma_kind}};
    for (const auto& [param, field] : kChain)
        Choose(field, 0, property_of(code, param));
    EXPECT_THAT(List(2, kWantBasicConfig, 0), ::testing::Contains(code));
    EXPECT_THAT(List(1, kWantBasicConfig, 0), ::testing::Contains(code));
    Cabinet(0, 1, 3, 6); // a cabinet the configuration is not allowed in
    EXPECT_THAT(List(1, kWantBasicConfig, 0), ::testing::Not(::testing::Contains(code)));
    Choose(ConfigFilter::max_trx, 0, 99);
    EXPECT_THAT(List(2, kWantBasicConfig, 0), ::testing::Not(::testing::Contains(code)));
}

} // namespace
