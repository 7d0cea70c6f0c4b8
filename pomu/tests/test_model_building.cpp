// Matching a request to a basic configuration and building its model, over a small content of
// hand-written builders: a Bemi site and a Hami+Hami+Gupa site, one TRX module, one power and one
// climate module. Every builder call is recorded with its arguments, so the order and the arguments
// of the calls are checked as the content relies on them.
#include "pomu_test_support.h"

#include "pomu/data/config_content.h"
#include "pomu/engine/basic_configs.h"
#include "pomu/engine/model_building.h"
#include "pomu/engine/pomu_context.h"
#include "pomu/engine/state_dump.h"
#include "pomu/engine/station_model.h"

#include <gmock/gmock.h>

#include <array>
#include <cstdarg>
#include <cstdio>

using namespace pomu;
using namespace pomu_test;
using ::testing::ElementsAre;

namespace
{

// The builders are registered as plain function pointers and cannot carry a test object, so they
// share this file-level list. SetUp empties it, which lets a test rely on index 0 being the first
// call of its own build.
std::vector<std::string> g_calls;

// The format attribute makes the compiler check the arguments against the format string at each
// call, as it does for printf.
void Record(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Record(const char* format, ...)
{
    // One call gives one line of text. vsnprintf cuts a line at 511 characters plus the
    // terminator, so a long name cannot overrun the buffer.
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    g_calls.push_back(text);
}

// Site builder for the Bemi rows. It sets the cabinet count, then runs the table, and adds its own
// two units last. The four arguments end up in the recorded line, for example "site bemi 1 0 0 0"
// for a single Bemi cabinet.
void BemiSite(int cabinets, int n, int count6, int zero)
{
    Record("site bemi %d %d %d %d", cabinets, n, count6, zero);
    set_cabinet_count(cabinets);
    run_cabinet_table(cabinet_table_id("Bemi"));
    add_ru("DX", "0", 1, 0, 0, 1, "", nullptr);
    add_ru("CABINET", "0", 1, 2, 0, 1, "", nullptr);
}

// Site builder for the Hami and Gupa row. The table it runs is named for two Gupa cabinets,
// although the row asks for one; the real numbers arrive as arguments, as in "site hami 3 2 1 0".
void HamiGupaSite(int cabinets, int n, int count6, int zero)
{
    Record("site hami %d %d %d %d", cabinets, n, count6, zero);
    set_cabinet_count(cabinets);
    run_cabinet_table(cabinet_table_id("Hami+Hami+Gupa+Gupa"));
}

void GiluSite(int cabinets, int n, int count6, int zero)
{
    Record("site gilu %d %d %d %d", cabinets, n, count6, zero);
    set_cabinet_count(cabinets);
    run_cabinet_table(cabinet_table_id("Gilu/2+Gilu/8"));
}

// Stands for both registered TRX configurations, so the recorded name tells which one was built.
// The build context is read without a check and must not be null. Its sector list may be null,
// which is recorded as -9.
void TrxModule(const char* name, int cabinet_number, int position, int sector_mode, int cable, int match,
               int flag, int as_value, int as_kind, int site, int raw_kind, TrxBuildContext* build)
{
    Record("trx %s %d %d %d %d %d %d %d %d %d %d %d %d", name, cabinet_number, position, sector_mode, cable,
           match, flag, as_value, as_kind, site, raw_kind, build->special_cabinet,
           build->sector_re ? build->sector_re[0] : -9);
    // The instance numbers here are relative to the configuration. When the model has an instance
    // offset set, "0" lands on a later TRX; the Gupa test finds it on TRX 8.
    add_ru("TRU", "0", 1, 0, -1, 0, "G9d_2.2/1", nullptr);
    add_ru("TRU", "1", 1, 0, -1, 0, "G9d_2.2/1", nullptr);
    // The first test reads this type back as the subtype of the row that TRX 0 took, which proves
    // that the type data follows the unit to its row.
    set_ru_type_data("TRU", "0", "TRU9", "3", "1");
    select_way_instance("TRU", "0");
    start_dependency_way("1");
    add_way_instance("TRU", "0", "", 1);
    raise_sw_revision('E');
}

// Power builder. It is handed the cabinet's name, not the name it was registered under, so its
// line begins with "power Bemi". The context is recorded merely as present or not, since the
// expected line ends in 0 for a null pointer.
void PowerModule(const char* name, int cabinet_number, int position, int sector_mode, int cable, int match,
                 int flag, int as_value, int as_kind, int site, int rx_flag, TrxBuildContext* build)
{
    Record("power %s %d %d %d %d %d %d %d %d %d %d %d", name, cabinet_number, position, sector_mode, cable,
           match, flag, as_value, as_kind, site, rx_flag, build != nullptr);
    // The match argument is passed on to both units, so a wrong value from the engine would alter
    // the model as well as the recorded line.
    add_ru("PSU", "0", 1, 1, match, 1, "", nullptr);
    add_ru("PSU", "1", 1, 1, match, 1, "", nullptr);
}

// Climate builder. It records just the name, the cabinet number and the match; the unnamed
// parameters are there to fit the common module signature. The index 2 it sets is read back
// through climate_profile_index().
void ClimateModule(const char* name, int cabinet_number, int, int, int, int match, int, int, int, int, int,
                   TrxBuildContext*)
{
    Record("climate %s %d %d", name, cabinet_number, match);
    set_climate_values_index(2);
    add_climate_value(2, "VersionNumber", "1");
}

int Code(int table, const char* name)
{
    return lookup_code_by_name(table, name);
}

// Fixture with a small content loaded afresh for each test. A test usually takes BemiRequest(),
// changes a few fields and calls Build(), then looks at g_calls and the model.
class ModelBuilding : public LoadedPomu
{
protected:
    void SetUp() override
    {
        LoadedPomu::SetUp();
        g_calls.clear();
        register_content_module("G9d_2.2/1", TrxModule);
        register_content_module("MA9d_4.4/1", TrxModule);
        register_content_module("AC230V_None/1", PowerModule);
        register_content_module("Clim_Fan/2", ClimateModule);
        // Transmissions G703 and IP, one power system, one climate system.
        const int bemi[] = {2, 0, 2, 0, 1, 1, 1, 6};
        // The list holds counts followed by values: 2 transmissions (0 and 2), and near the end 1
        // power system (1) and 1 climate system (6). The template applies to the rows added after
        // it, so it has to be set before them.
        set_basic_config_template(BemiSite, bemi);
        AddRow(1, "Bemi", 0, "-", 0, 0, {"G9d_2.2/1"}, "1", "DBB_10_01"); // the older fitting row
        AddRow(1, "Bemi", 0, "-", 0, 0, {"G9d_2.2/1"}, "2", "DBB_10_02"); // the newer one
        AddRow(1, "Bemi", 0, "-", 0, 1, {"G9d_2.2/1"}, "3", "DBB_10_01"); // cable length 1
        const int hami[] = {1, 0, 1, 3, 3, -3, 5, 1, 6};
        set_basic_config_template(HamiGupaSite, hami);
        AddRow(2, "Hami", 1, "Gupa", 1, 0, {"G9d_2.2/1"}, "4", "DBB_10_01");
        // Taken once the rows are in and before any build, so a later dump can show whether a
        // build or an enumeration altered the stored content.
        stored_ = dump_state();
        std::fill(std::begin(band_), std::end(band_), 8);
        std::fill(std::begin(keep_t_), std::end(keep_t_), 1);
    }

    static void AddRow(int count1, const char* cabinet1, int count2, const char* cabinet2, int per_cabinet,
                       int cable, std::initializer_list<const char*> trx, const char* antenna,
                       const char* dbb)
    {
        // A row has twelve TRX names, and unused places hold "-". The copy does not check the
        // length, so a caller must pass at most twelve names.
        const char* names[12];
        std::fill(std::begin(names), std::end(names), "-");
        std::copy(trx.begin(), trx.end(), names);
        add_basic_config_row(count1, Code(kTableCabinet, cabinet1), count2, Code(kTableCabinet, cabinet2), 0,
                             per_cabinet, cable, 3, 0, names, antenna, '0', dbb);
    }

    // A standard request for one Bemi cabinet with G9d_2.2/1 in sector 0.
    static ConfigDefineCodes BemiRequest()
    {
        ConfigDefineCodes q;
        ResetConfigDefineCodes(q);
        q.values[ConfigDefineCodes::build_method] = 0;
        q.values[ConfigDefineCodes::transmission] = 2;
        q.values[ConfigDefineCodes::cabinets] = 1;
        q.values[ConfigDefineCodes::cabinet_type] = Code(kTableCabinet, "Bemi");
        q.values[ConfigDefineCodes::power_system] = Code(kTablePower, "AC230V_None/1");
        q.values[ConfigDefineCodes::climate_system] = Code(kTableClimate, "Clim_Fan/2");
        q.values[ConfigDefineCodes::cable_length] = 0;
        q.values[ConfigDefineCodes::trx_config] = Code(kTableTrx, "G9d_2.2/1");
        // 77, 5, 2 and 13 are easy to tell apart in the recorded TRX line, where they return as
        // site 77, as_value 5, as_kind 2 and raw_kind 13. A swapped argument would therefore show.
        q.values[ConfigDefineCodes::cabinet_value] = 77;
        q.values[ConfigDefineCodes::as_value] = 5;
        q.values[ConfigDefineCodes::as_kind_code] = 2;
        q.values[ConfigDefineCodes::as_kind] = 13;
        SetAntennaText(q, "");
        return q;
    }

    // band_ and keep_t_ are read at the time of the call, so a test can change them after SetUp
    // and before it builds.
    int Build(const ConfigDefineCodes& q) { return build_station_model(q, band_, keep_t_); }

    std::string stored_;
    int band_[12];
    int keep_t_[12];
};

TEST_F(ModelBuilding, TheLaterRowWinsAndBuildersRunInTheirOrder)
{
    ASSERT_EQ(Build(BemiRequest()), kPomuDone);
    // The rows with antennas "1" and "2" fit equally well and the later one is taken. Row "3" is
    // newer still, but its cable length 1 does not fit the requested 0.
    EXPECT_EQ(model_antenna_text(), "2");
    EXPECT_EQ(model_code2(), 2); // the request's transmission moved first
    EXPECT_EQ(model_codes().values[ConfigDefineCodes::transmission_alt], 0);
    EXPECT_EQ(model_codes().values[ConfigDefineCodes::dbb_types],
              -1); // the request's DBB type replaces the row's
    const int bemi = cabinet_model_value("Bemi");
    // The order is site, TRX, power, climate. The TRX module gets match -1 while the power module
    // gets 0, and the cabinet value 77 reaches both.
    EXPECT_THAT(g_calls, ElementsAre("site bemi 1 0 0 0", "trx G9d_2.2/1 1 0 0 0 -1 0 5 2 77 13 0 -9",
                                     "power Bemi 1 0 0 0 0 0 0 0 77 1 0", "climate Bemi 1 0"));
    EXPECT_EQ(bemi, 1);
    EXPECT_EQ(sw_revision(), 'E');
    EXPECT_EQ(climate_profile_index(), 2);
    // The builders' units took rows of the Bemi table.
    EXPECT_EQ(find_row_by_name("TRX", 0)->assigned_level, 1);
    EXPECT_EQ(find_row_by_name("PSU", 1)->row_id, "S0002");
    EXPECT_EQ(row_type_data_of(find_row_by_name("TRX", 0)->row_id.c_str())->subtype, "TRU9");
    EXPECT_EQ(context().model.instances.size(), 0u); // emptied at the end of the build
    // The stored rows are as they were loaded.
    finish_build();
    // The comparison comes after finish_build(), because the dump also covers the build state,
    // which a finished build must leave as it was before.
    EXPECT_EQ(dump_state(), stored_);
}

// One field at a time is varied against the same rows. The request is reset between groups, but
// the cable length steps share one request and overwrite the same field.
TEST_F(ModelBuilding, RequestFieldsDecideTheMatch)
{
    ConfigDefineCodes q = BemiRequest();
    q.values[ConfigDefineCodes::cable_length] = -2; // open: only rows with -1 or 0
    ASSERT_EQ(Build(q), kPomuDone);
    EXPECT_EQ(model_antenna_text(), "2");
    // An exact 1 finds row "3", which the open value -2 had passed over. No row holds 2, so the
    // next build finds nothing.
    q.values[ConfigDefineCodes::cable_length] = 1;
    ASSERT_EQ(Build(q), kPomuDone);
    EXPECT_EQ(model_antenna_text(), "3");
    q.values[ConfigDefineCodes::cable_length] = 2;
    EXPECT_EQ(Build(q), kPomuNotFound);

    q = BemiRequest();
    q.values[ConfigDefineCodes::power_system] = -2;
    EXPECT_EQ(Build(q), kPomuDone);
    q.values[ConfigDefineCodes::power_system] = 2; // not in the rows' lists
    EXPECT_EQ(Build(q), kPomuNotFound);
    q = BemiRequest();
    q.values[ConfigDefineCodes::transmission] = 1;
    EXPECT_EQ(Build(q), kPomuNotFound);
    q = BemiRequest();
    q.values[ConfigDefineCodes::build_method] = 3;
    EXPECT_EQ(Build(q), kPomuNotFound);

    // The first argument is the row's value and the second the request's. For a build, an open
    // request of -2 accepts -1 or 0, yet not 1; for a selection, -2 accepts 1 too. In the row's
    // place, -2 is no wildcard.
    EXPECT_TRUE(build_value_fits(-1, -2));
    EXPECT_TRUE(build_value_fits(0, -2));
    EXPECT_FALSE(build_value_fits(1, -2));
    EXPECT_FALSE(build_value_fits(-2, 1));
    EXPECT_TRUE(selection_value_fits(1, -2));
    EXPECT_FALSE(selection_value_fits(1, 0));
}

TEST_F(ModelBuilding, ExpertMethodBuildsTheRequestWithTheCabinetsCallback)
{
    ConfigDefineCodes q = BemiRequest();
    q.values[ConfigDefineCodes::build_method] = 1;
    q.values[ConfigDefineCodes::cabinet_type] = Code(kTableCabinet, "Kusi");
    // Even the expert method needs a loaded row for the cabinet type, because the row supplies the
    // site callback. No row has Kusi here, and the build stops before any builder runs.
    EXPECT_EQ(Build(q), kPomuNotFound);
    EXPECT_TRUE(g_calls.empty());

    q.values[ConfigDefineCodes::cabinet_type] = Code(kTableCabinet, "Bemi");
    SetAntennaText(q, "9+9");
    ASSERT_EQ(Build(q), kPomuDone);
    // "9+9" is in none of the rows, so the model was built from the request itself and not from a
    // matched row.
    EXPECT_EQ(model_antenna_text(), "9+9");
    EXPECT_EQ(model_codes().values[ConfigDefineCodes::build_method], 1);
    EXPECT_EQ(g_calls.front(), "site bemi 1 0 0 0");
}

TEST_F(ModelBuilding, GupaCabinetsCountAndOffsetTheirTrxInstances)
{
    ConfigDefineCodes q = BemiRequest();
    q.values[ConfigDefineCodes::cabinets] = 3;
    q.values[ConfigDefineCodes::transmission] = 0;
    q.values[ConfigDefineCodes::cabinet_type] = Code(kTableCabinet, "Hami");
    q.values[ConfigDefineCodes::cabinet_type + 1] = Code(kTableCabinet, "Hami");
    q.values[ConfigDefineCodes::cabinet_type + 2] = Code(kTableCabinet, "Gupa");
    q.values[ConfigDefineCodes::power_system] = 3;
    q.values[ConfigDefineCodes::per_cabinet] = 0;
    q.values[ConfigDefineCodes::climate_system] = 6;
    ASSERT_EQ(Build(q), kPomuDone);
    ASSERT_FALSE(g_calls.empty());
    // Two Hami cabinets counted (none less: field 7 is 0), one Gupa cabinet.
    EXPECT_EQ(g_calls[0], "site hami 3 2 1 0");
    // The TRX configuration allows no Hami or Heko cabinet: it is built for the Gupa cabinet, with the
    // instance offset on while it runs.
    EXPECT_EQ(g_calls[1], "trx G9d_2.2/1 6 0 0 0 -1 0 5 2 77 13 0 -9");
    // The module asked for instance 0 and the unit landed on TRX 8, so the offset was 8 during the
    // call. TRX 0 stays free.
    EXPECT_EQ(find_row_by_name("TRX", 8)->assigned_level, 1);
    EXPECT_EQ(find_row_by_name("TRX", 0)->assigned_level, 0);
    // The offset must be back at 0 after the module has run, or units added later would be shifted
    // too.
    EXPECT_EQ(context().model.instance_offset, 0);
}

TEST_F(ModelBuilding, GenericAndDerivedTrxNames)
{
    // The generic name replaces the band digit, adds the "t" and takes variant 1, so MA9d_4.4/6
    // becomes MA8dt_4.4/1.
    EXPECT_EQ(generic_trx_code(Code(kTableTrx, "MA9d_4.4/6")), Code(kTableTrx, "MA8dt_4.4/1"));
    EXPECT_EQ(generic_trx_code(Code(kTableTrx, "G9d_2.2/1")), -1); // not an "M" configuration
    int code = -1;
    const RegistryEntry* entry = derive_trx_config(Code(kTableTrx, "MA8dt_4.4/1"), 8, 1, &code);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->name, "MA9dt_4.4/1");
    EXPECT_EQ(code, Code(kTableTrx, "MA9dt_4.4/1"));
    entry = derive_trx_config(Code(kTableTrx, "MA8dt_4.4/1"), 8, 0, &code);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->name, "MA9d_4.4/1");
    // With 4 in place of 8 nothing can be derived: the result is null and the code is set to 0, so
    // the value of the previous call does not linger.
    EXPECT_EQ(derive_trx_config(Code(kTableTrx, "MA8dt_4.4/1"), 4, 1, &code), nullptr);
    EXPECT_EQ(code, 0);

    // A special first cabinet type matches the generic code and builds the derived one.
    add_basic_config_row(
        1, Code(kTableCabinet, "Kusi"), 0, -1, 0, 0, 0, 3, 0,
        std::array<const char*, 12>{"MA8dt_4.4/1", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-", "-"}
            .data(),
        "1", '0', "DBB_10_01");
    ConfigDefineCodes q = BemiRequest();
    q.values[ConfigDefineCodes::cabinet_type] = Code(kTableCabinet, "Kusi");
    // The Kusi row was added while the Hami template was in force, whose transmission list holds
    // just 0. The Bemi request's value 2 would not match it.
    q.values[ConfigDefineCodes::transmission] = 0;
    q.values[ConfigDefineCodes::power_system] = -2;
    q.values[ConfigDefineCodes::trx_config] = Code(kTableTrx, "MA9d_4.4/6");
    q.values[ConfigDefineCodes::sector_count] = 1;
    q.values[ConfigDefineCodes::sector_re] = 41;
    // Together with band_[0] = 8 this drops the "t". The requested MA9d_4.4/6 matches the row as
    // MA8dt_4.4/1 and is then built as MA9d_4.4/1.
    keep_t_[0] = 0;
    ASSERT_EQ(Build(q), kPomuDone);
    EXPECT_EQ(model_codes().values[ConfigDefineCodes::trx_config], Code(kTableTrx, "MA9d_4.4/1"));
    EXPECT_EQ(g_calls[1].substr(0, 14), "trx MA9d_4.4/1");
    EXPECT_EQ(g_calls[1].substr(g_calls[1].size() - 5), " 1 41"); // special flag and the sector's record
    finish_build();
    EXPECT_FALSE(has_selected_basic_config());
}

// A different build, of row "3", is put between two equal ones, so anything it left behind would
// change the second dump. Both dumps are taken before finish_build().
TEST_F(ModelBuilding, TheSameBuildGivesTheSameModel)
{
    ASSERT_EQ(Build(BemiRequest()), kPomuDone);
    const std::string first = dump_model_state();
    finish_build();
    ConfigDefineCodes other = BemiRequest();
    other.values[ConfigDefineCodes::cable_length] = 1;
    ASSERT_EQ(Build(other), kPomuDone);
    finish_build();
    ASSERT_EQ(Build(BemiRequest()), kPomuDone);
    EXPECT_EQ(dump_model_state(), first);
    EXPECT_GOLDEN(first, "bemi_model.txt"); // as a fresh process builds it
}

// In these Gilu cabinets a configuration's TRXs stand in the places of the last TRXs of the table.
TEST_F(ModelBuilding, GiluTrxsTakeThePlacesOfTheLastOnes)
{
    const int gilu[] = {1, 2, 0, 1, 1, 1, 6};
    set_basic_config_template(GiluSite, gilu);
    AddRow(1, "Gilu/2", 0, "-", 0, 0, {"G9d_2.2/1"}, "5", "DBB_10_01");
    ConfigDefineCodes q = BemiRequest();
    q.values[ConfigDefineCodes::cabinet_type] = Code(kTableCabinet, "Gilu/2");
    ASSERT_EQ(Build(q), kPomuDone);
    EXPECT_EQ(model_antenna_text(), "5");
    EXPECT_EQ(g_calls[1].substr(0, 18), "trx G9d_2.2/1 2002"); // Gilu's model number, variant 2
    // The loop below relies on this count: the two TRXs of the configuration, 0 and 1, are
    // compared with TRX 10 and 11.
    ASSERT_EQ(trx_property(Code(kTableTrx, "G9d_2.2/1"), TrxConfigProperties::max_trx), 2);
    for (int c = 0; c < 2; ++c)
    {
        const HardwareRow* moved = find_row_by_name("TRX", c);
        const HardwareRow* last = find_row_by_name("TRX", c + 10);
        // Two characters are taken explicitly, so the check does not depend on a terminator in the
        // slot field.
        EXPECT_EQ(std::string(moved->slot.data(), 2), "76") << c;
        EXPECT_EQ(moved->shelf, last->shelf);
        EXPECT_EQ(moved->rack, 'C');
    }
    EXPECT_EQ(std::string(find_row_by_name("TRX", 2)->slot.data(), 2),
              "44"); // beyond the configuration's TRXs
}

// A selection in which -2 leaves a field open. Fields 2 and 6 are fixed at 0 instead; the
// enumeration test shows that a 1 in field 2 finds no configuration.
std::vector<std::int32_t> AnySelection()
{
    std::vector<std::int32_t> s(160, -2);
    s[2] = 0;
    s[6] = 0;
    return s;
}

TEST_F(ModelBuilding, EnumerationYieldsTheOldestFirstAndHandsOutChangedCopies)
{
    std::vector<std::int32_t> s = AnySelection();
    s[15] = Code(kTableCabinet, "Bemi");
    // This limits the cable length to 0, which leaves out row "3"; the list therefore ends after
    // "1" and "2".
    s[76] = 0;
    ConfigDefineCodes out;
    ASSERT_EQ(pomu_get_config_first(s.data(), &out), kPomuDone);
    EXPECT_EQ(GetAntennaText(out), "1");
    // The position is kept inside the library between calls, so each new selection has to start
    // with pomu_get_config_first.
    ASSERT_EQ(pomu_get_config_next(s.data(), &out), kPomuDone);
    EXPECT_EQ(GetAntennaText(out), "2");
    EXPECT_EQ(out.values[ConfigDefineCodes::power_system], 1);
    EXPECT_EQ(out.values[ConfigDefineCodes::climate_system], 6);
    EXPECT_EQ(pomu_get_config_next(s.data(), &out), kPomuEndOfList);
    // The stored records are as they were loaded.
    auto records = [](const std::string& dump)
    { return dump.substr(dump.find("basic "), dump.find("\nbuild ") - dump.find("basic ")); };
    // Just the part of the dump with the basic configuration records is compared, from "basic " up
    // to the "build" line.
    EXPECT_EQ(records(dump_state()), records(stored_));

    // Per cabinet: the main cabinet type takes the list's first value, the others the one after -3.
    s = AnySelection();
    s[7] = 3;
    ASSERT_EQ(pomu_get_config_first(s.data(), &out), kPomuDone);
    EXPECT_EQ(GetAntennaText(out), "4");
    // The Hami list is 3, -3, 5: the two Hami cabinets get 3 and the Gupa cabinet gets 5.
    EXPECT_THAT(std::vector<int>(out.values + ConfigDefineCodes::power_system,
                                 out.values + ConfigDefineCodes::power_system + 3),
                ElementsAre(3, 3, 5));
    EXPECT_EQ(pomu_get_config_next(s.data(), &out), kPomuEndOfList);

    s = AnySelection();
    s[2] = 1;
    EXPECT_EQ(pomu_get_config_first(s.data(), &out), kPomuEndOfList);
}

// Runs outside the fixture, since it needs the library started with no content. It therefore has
// to call pomu_exit() itself at the end.
TEST(ModelBuildingExports, NextBeforeFirstEndsAndClimateSetsAreTheList)
{
    DataFolder folder;
    StartWithoutContent();
    ConfigDefineCodes out;
    EXPECT_EQ(pomu_get_config_next(nullptr, &out), kPomuEndOfList);
    // A pointer that is not null to begin with, so the null seen afterwards must have been written
    // by the call. It is never dereferenced.
    ClimateParameterSet* head = reinterpret_cast<ClimateParameterSet*>(1);
    EXPECT_EQ(pomu_GetClimateParameters(&head), &head);
    EXPECT_EQ(head, nullptr);
    add_climate_set("CLIM_NORM", "Clim_Fan/2");
    add_climate_set("CLIM_HOT", "Clim_Fan/2");
    pomu_GetClimateParameters(&head);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head, climate_set_list());
    // A new set is put at the head of the list, so the one added last comes first.
    EXPECT_STREQ(head->set_name, "CLIM_HOT");
    EXPECT_STREQ(head->next->set_name, "CLIM_NORM");
    pomu_exit();
}

} // namespace
