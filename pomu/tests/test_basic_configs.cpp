// The basic-configuration lists, the texts and band code derived from the selected record, and the
// climate data.
#include "pomu_test_support.h"

#include "pomu/engine/basic_configs.h"
#include "pomu/engine/pomu_context.h"
#include "pomu/engine/station_model.h"

#include <gmock/gmock.h>

using namespace pomu;
using namespace pomu_test;

namespace
{

void Callback(int, int, int, int) {}

class BasicConfigs : public LoadedPomu
{
protected:
    void SetUp() override
    {
        LoadedPomu::SetUp();
        reset_model();
        header_ = Log().size();
    }

    std::string Lines() const { return Log().substr(header_); }

    // A row of one or two cabinet types with up to three sectors' first TRX configurations.
    static void AddRow(const char* cabinet, int cabinets, const char* s0, const char* s1 = "-",
                       const char* s2 = "-", const char* antenna = "1+1+1", const char* dbb = "DBB_10_01")
    {
        const char* names[12] = {s0, "-", "-", "-", s1, "-", "-", "-", s2, "-", "-", "-"};
        add_basic_config_row(cabinets, lookup_code_by_name(kTableCabinet, cabinet), 0, -1, 1, 2, 0, 3, 1,
                             names, antenna, 'C', dbb);
    }

    static void SelectNewest() { select_basic_config(basic_config_at(0).Expand()); }

    std::size_t header_ = 0;
};

TEST_F(BasicConfigs, TemplateAndRowFillTheRecord)
{
    const int values[] = {3, 11, 12, 13, 7, 2, 20, 21, 1, 30};
    set_basic_config_template(Callback, values);
    AddRow("Bemi", 2, "G9d_2.2/1", "G18d_2.2/1");
    ASSERT_EQ(basic_config_count(), 1);
    const ConfigDefineCodes r = basic_config_at(0).Expand();
    EXPECT_EQ(basic_config_callback(0), &Callback);
    EXPECT_THAT(std::vector<int>(r.values + 2, r.values + 6), ::testing::ElementsAre(11, 12, 13, -1));
    EXPECT_EQ(r.values[ConfigDefineCodes::per_cabinet], 2); // the row's field 8 replaces the template's 7
    EXPECT_EQ(r.values[ConfigDefineCodes::power_list], 20);
    EXPECT_EQ(r.values[ConfigDefineCodes::power_list + 1], 21);
    EXPECT_EQ(r.values[ConfigDefineCodes::power_list + 2], -1);
    EXPECT_EQ(r.values[ConfigDefineCodes::climate_list], 30);
    EXPECT_EQ(r.values[ConfigDefineCodes::cabinets], 2);
    EXPECT_EQ(r.values[ConfigDefineCodes::cabinet_type], 1);
    EXPECT_EQ(r.values[ConfigDefineCodes::cabinet_type + 1], 1);
    EXPECT_EQ(r.values[ConfigDefineCodes::cabinet_type + 2], -1);
    EXPECT_EQ(r.values[ConfigDefineCodes::master_cabinet_type], 1);
    EXPECT_EQ(r.values[ConfigDefineCodes::more_than_three_sectors], 0);
    EXPECT_EQ(r.values[ConfigDefineCodes::build_method], 2);
    EXPECT_EQ(r.values[ConfigDefineCodes::trx_config], 5600);
    EXPECT_EQ(r.values[ConfigDefineCodes::trx_config + 1], -1);
    EXPECT_EQ(r.values[ConfigDefineCodes::trx_config + 4], 5616);
    EXPECT_EQ(r.values[ConfigDefineCodes::dbb_types], 1);
    EXPECT_EQ(GetRevisionLetter(r), 'C');
    EXPECT_EQ(GetAntennaText(r), "1+1+1");
}

TEST_F(BasicConfigs, DbbRowsContinueTheNewestEntry)
{
    AddRow("Bemi", 1, "G9d_2.2/1");
    AddRow("Bira", 1, "G9d_2.2/1");
    AddRow("Bira", 1, "DBB_11_21");
    AddRow("Bira", 1, "DBB_12_26");
    ASSERT_EQ(basic_config_count(), 2);
    const ConfigDefineCodes newest = basic_config_at(0).Expand();
    EXPECT_EQ(newest.values[ConfigDefineCodes::cabinet_type], lookup_code_by_name(kTableCabinet, "Bira"));
    EXPECT_THAT(std::vector<int>(newest.values + ConfigDefineCodes::dbb_types,
                                 newest.values + ConfigDefineCodes::dbb_types + 4),
                ::testing::ElementsAre(1, 20, 36, -1));
    EXPECT_EQ(basic_config_at(1).values[ConfigDefineCodes::dbb_types + 1], -1);
    EXPECT_EQ(count_basic_configs(0), 2);
    EXPECT_EQ(count_basic_configs(1), 1);
    const std::vector<BasicConfigEntry> copies = copy_basic_configs(0);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0].codes.values[ConfigDefineCodes::dbb_types + 1], 20);

    // The record holds 37 DBB types; more are dropped with a line.
    for (int i = 3; i < kDbbFields; ++i)
        AddRow("Bira", 1, "DBB_10_02");
    EXPECT_EQ(Lines(), "");
    AddRow("Bira", 1, "DBB_10_44");
    EXPECT_EQ(basic_config_at(0).values[ConfigDefineCodes::dbb_types + kDbbFields - 1], 2);
    EXPECT_EQ(Lines(), "ERROR: DBB list of a basic configuration holds 37, DBB_10_44 not added\r\n");
    EXPECT_EQ(dbb_index_of("DBB_99_99"), 0);
}

TEST_F(BasicConfigs, ADbbRowBeforeAnyConfigurationOfItsListIsDropped)
{
    AddRow("Bira", 1, "DBB_11_21");
    EXPECT_EQ(basic_config_count(), 0);
    // The first row of a list never continues the last configuration of the list before.
    const int values[] = {1, 0, 0, 0, 0};
    set_basic_config_template(Callback, values);
    AddRow("Bira", 1, "G9d_2.2/1");
    set_basic_config_template(Callback, values);
    AddRow("Bira", 1, "DBB_12_26");
    EXPECT_EQ(basic_config_at(0).values[ConfigDefineCodes::dbb_types + 1], -1);
    EXPECT_EQ(Lines(), "ERROR: DBB type DBB_11_21 without a basic configuration before it\r\n"
                       "ERROR: DBB type DBB_12_26 without a basic configuration before it\r\n");
    AddRow("Bira", 1, "G9d_2.2/1");
    AddRow("Bira", 1, "DBB_12_26");
    EXPECT_EQ(basic_config_at(0).values[ConfigDefineCodes::dbb_types + 1], 36);
}

// A configuration is kept small over its list's template, or whole where a value does not fit; read
// value by value or copied, it is the record its row made.
TEST_F(BasicConfigs, StoredConfigurationsReadBackAsTheirRowsMadeThem)
{
    const int values[] = {2, 0, 1, 1, 2, 3, -3, 2, 5, 7};
    set_basic_config_template(Callback, values);
    const char* names[12] = {"G9d_2.2/1", "", "", "", "G18d_2.2/1", "", "", "", "", "", "", ""};
    add_basic_config_row(2, 11, 1, 40000, 1, 0, 3, 4, 0, names, "4+2|2", 'N', "DBB_10_44");
    add_basic_config_row(1, 11, 0, -1, 0, 1, 2, 2, 0, names, "2x2", 'H', "");
    AddRow("Bira", 1, "DBB_11_21");
    ConfigDefineCodes whole;
    ResetConfigDefineCodes(whole);
    for (int i = 0; i < ConfigDefineCodes::kSize; ++i)
        whole.values[i] = 1000 * i - 70000;
    add_basic_config_record(whole, nullptr);
    ASSERT_EQ(basic_config_count(), 3);
    EXPECT_EQ(basic_config_callback(2), &Callback);
    EXPECT_EQ(basic_config_callback(0), nullptr);

    const ConfigDefineCodes wide = basic_config_at(2).Expand(); // an extension code beyond 16 bits
    EXPECT_EQ(wide.values[ConfigDefineCodes::cabinet_type + 2], 40000);
    EXPECT_EQ(wide.values[ConfigDefineCodes::cabinets], 3);
    EXPECT_EQ(wide.values[ConfigDefineCodes::more_than_three_sectors], 1);
    EXPECT_EQ(wide.values[ConfigDefineCodes::dbb_types], 3);
    EXPECT_EQ(GetAntennaText(wide), "4+2|2");
    EXPECT_EQ(GetRevisionLetter(wide), 'N');
    const ConfigDefineCodes small = basic_config_at(1).Expand();
    EXPECT_EQ(small.values[ConfigDefineCodes::per_cabinet], 1);
    EXPECT_EQ(small.values[ConfigDefineCodes::cable_length], 2);
    EXPECT_EQ(small.values[ConfigDefineCodes::power_list + 1], -3);
    EXPECT_EQ(small.values[ConfigDefineCodes::trx_config + 4], lookup_code_by_name(kTableTrx, "G18d_2.2/1"));
    EXPECT_THAT(std::vector<int>(small.values + ConfigDefineCodes::dbb_types,
                                 small.values + ConfigDefineCodes::dbb_types + 3),
                ::testing::ElementsAre(0, 20, -1));
    EXPECT_EQ(GetRevisionLetter(small), 'H');
    EXPECT_EQ(basic_config_at(1).AntennaText(), "2x2");
    const ConfigDefineCodes kept = basic_config_at(0).Expand();
    EXPECT_EQ(std::memcmp(&kept, &whole, sizeof whole), 0);
    // Value by value as copied, every field of every kind of record.
    for (int index = 0; index < 3; ++index)
    {
        const ConfigRecordView view = basic_config_at(index);
        const ConfigDefineCodes copy = view.Expand();
        for (int i = 0; i < ConfigDefineCodes::kSize; ++i)
            ASSERT_EQ(view.values[i], copy.values[i]) << index << " " << i;
    }
    clear_basic_configs();
    EXPECT_EQ(basic_config_count(), 0);
}

TEST_F(BasicConfigs, CabinetConfigurationText)
{
    const struct
    {
        int cabinets;
        const char* s0;
        const char* s1;
        const char* s2;
        const char* text;
    } kCases[] = {
        {1, "C18_3.1", "A9d_4.4", "-", "Bemi1CA18"},
        {1, "C18_3.1", "C18_3.1", "-", "Bemi1C18"},
        {2, "A9d_4.4", "-", "C18_3.1", "Bemi2AC9"},
        {3, "G9d_2.2/1", "-", "-", "Bemi9"},
        {1, "-", "-", "-", "Bemi1"},
    };
    for (const auto& c : kCases)
    {
        AddRow("Bemi", c.cabinets, c.s0, c.s1, c.s2);
        SelectNewest();
        EXPECT_EQ(cabinet_conf_text(), c.text) << c.s0 << " " << c.s1;
    }
    raise_sw_revision('G');
    EXPECT_EQ(cabinet_conf_text(), "NOT USED, R>= 3.0");
    AddRow("Nothing", 1, "-");
    SelectNewest();
    reset_model();
    EXPECT_EQ(cabinet_conf_text(), "ERROR NO INFO");
}

TEST_F(BasicConfigs, ConfigurationNameText)
{
    AddRow("Bira", 2, "C18_3.1", "A9d_4.4");
    SelectNewest();
    EXPECT_EQ(config_name_text(), "Bira 18 CA2");
    AddRow("Bira", 1, "C18_3.1", "C18_3.1", "-", "1+1");
    SelectNewest();
    EXPECT_EQ(config_name_text(), "Bira 18 CCA");
    AddRow("Bira", 1, "MA9d_2.2/1");
    SelectNewest();
    EXPECT_EQ(config_name_text(), "Bira 9 M2");
    raise_sw_revision('G');
    EXPECT_EQ(config_name_text(), "Bira");
}

TEST_F(BasicConfigs, StationBandCode)
{
    const struct
    {
        const char* s0;
        const char* s1;
        const char* s2;
        int code;
    } kCases[] = {
        {"G9d_2.2/1", "G9d_2.2/1", "-", 8},  {"G18d_2.2/1", "-", "G9d_2.2/1", 9},
        {"G9d_2.2/1", "-", "-", 8},          {"-", "-", "-", -1},
        {"G18d_2.2/1", "G9d_2.2/1", "-", 9},
    };
    for (const auto& c : kCases)
    {
        AddRow("Bemi", 1, c.s0, c.s1, c.s2);
        SelectNewest();
        EXPECT_EQ(station_band_code(), c.code) << c.s0 << " " << c.s1 << " " << c.s2;
    }
}

TEST_F(BasicConfigs, ClimateSetsAreBoundedAndNewestFirst)
{
    add_climate_param("ED3001", "0028");
    add_climate_set("CLIM_NORM", "Clim_Fan/2");
    for (int i = 0; i < kClimateParams; ++i)
        add_climate_param(("ED30" + std::to_string(10 + i)).c_str(), "0028");
    add_climate_set("CLIM_OTHER_NAME_OF_MANY", "Nothing");
    add_climate_param("ED3001_LONG", "1");
    const ClimateParameterSet* set = climate_set_list();
    ASSERT_NE(set, nullptr);
    EXPECT_STREQ(set->set_name, "CLIM_OTHER_NAME_OF_");
    EXPECT_EQ(set->climate_code, -1);
    EXPECT_STREQ(set->param_ids[0], "ED3001_LO");
    ASSERT_NE(set->next, nullptr);
    EXPECT_STREQ(set->next->set_name, "CLIM_NORM");
    EXPECT_EQ(set->next->climate_code, 6);
    EXPECT_EQ(set->next->param_count, kClimateParams);
    EXPECT_EQ(set->next->limit_c, 65535);
    EXPECT_EQ(set->next->next, nullptr);

    add_climate_set("CLIM_NORM", "Clim_Fan/2");
    EXPECT_EQ(Lines(), "ERROR: Climate parameter ED3001 without a climate set\r\n"
                       "WARNING: Text of 23 characters cut to 19 (climate set name)\r\n"
                       "WARNING: Text of 11 characters cut to 9 (climate parameter id)\r\n");
    for (int i = 0; i <= kClimateParams; ++i)
        add_climate_param("A", "B");
    EXPECT_THAT(Lines(), ::testing::HasSubstr("ERROR: Climate parameter set holds 15, A not added\r\n"));

    add_climate_value(1, "VersionNumber", "2");
    add_climate_value(1, "FlowFactor", "10");
    set_climate_values_index(4);
    EXPECT_EQ(climate_value_list()[0].name, "FlowFactor");
    reset_model(); // profile values belong to one build; the sets stay
    EXPECT_TRUE(climate_value_list().empty());
    EXPECT_EQ(climate_profile_index(), 0);
    EXPECT_NE(climate_set_list(), nullptr);
}

} // namespace
