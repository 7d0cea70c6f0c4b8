// The TRX configuration modules: every registered module built in a site of a cabinet type it fits
// and read back from the model against its family's row (letters, way functions, way numbers, RUs,
// lists, CONNECTIONLIST_8), with every RU in its kind's bank, nothing logged and every port code of its
// ways known; the representative, the multi-instance form, the argument tests and the faults mended.
#include "trx_families.h"

#include <gmock/gmock.h>

#include <cctype>
#include <cstring>
#include <sstream>
#include <set>
#include <string>
#include <vector>

using namespace pomu;
using namespace pomu_test;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace
{

// The registered TRX configurations with a module, in registry order.
std::vector<std::string> ModuleNames()
{
    std::vector<std::string> names;
    for (int table = kTableTrxFirst; table <= kTableTrx; ++table)
        for (const RegistryEntry& entry : *registry_list(table))
            if (content_module_of(entry))
                names.push_back(entry.name);
    return names;
}

class TrxModules : public TrxModuleSite
{
protected:
    // Builds the module alone in slot 0 of its family's site and checks it against the family's row.
    void ExpectFamilyModule(const Family& family, const std::string& name)
    {
        SCOPED_TRACE(name);
        TrxSite site = family.site;
        site.systems = {{0, name}};
        ASSERT_EQ(Build(site), 1);
        EXPECT_EQ(ContentFaultLines(BuiltLog()), "");
        ExpectBuiltAsFamily(family, name);
    }
};

TEST_F(TrxModules, RegisteredModulesAreTheOwnNamesOfTheRegistryByFamily)
{
    std::map<std::string, int> counts;
    for (const std::string& name : ModuleNames())
        ++counts[FamilyOf(name)];
    std::map<std::string, int> expected;
    for (const Family& family : kFamilies)
        expected[family.prefix] = family.modules;
    EXPECT_EQ(counts, expected);

    // The names registered without a module build nothing.
    int without = 0;
    for (int table = kTableTrxFirst; table <= kTableTrx; ++table)
        for (const RegistryEntry& entry : *registry_list(table))
            if (!content_module_of(entry))
            {
                ++without;
                EXPECT_EQ(entry.builder.kind, ModuleKind::None) << entry.name;
            }
    EXPECT_EQ(without, 589);
}

class TrxFamilies : public TrxModules, public ::testing::WithParamInterface<Family>
{
};

TEST_P(TrxFamilies, EveryModuleBuildsAsItsFamilyRowSays)
{
    const Family& family = GetParam();
    int built = 0;
    for (const std::string& name : ModuleNames())
        if (FamilyOf(name) == family.prefix)
        {
            ExpectFamilyModule(family, name);
            ++built;
        }
    EXPECT_EQ(built, family.modules);
}

INSTANTIATE_TEST_SUITE_P(Content, TrxFamilies, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<Family>& info)
                         { return std::string(info.param.prefix); });

// A row as "UNIT instance".
std::string Describe(const std::string& row_id)
{
    const HardwareRow* row = find_row_by_id(row_id.c_str());
    return row ? row->ru_name + " " + std::to_string(row->instance) : "? " + row_id;
}

// A transceiver's ways, "number: units", and the port codes along them, "way unit codes".
std::vector<std::string> Ways(const HardwareRow& row)
{
    std::vector<std::string> out;
    if (row.way_list)
        for (const DependencyWay& way : row.way_list->ways)
        {
            std::string text = std::to_string(way.number) + ":";
            for (const WayMember& member : way.members)
                text += " " + Describe(member.row_id);
            out.push_back(text);
        }
    if (const WayPortTable* ports = way_ports_of(row.row_id.c_str()))
        for (int i = 0; i < ports->count; ++i)
        {
            const WayPortEntry& entry = ports->entries[static_cast<std::size_t>(i)];
            out.push_back(std::to_string(entry.way) + " " + Describe(entry.row_id) + " " + entry.text);
        }
    return out;
}

// The module's units of a build: "UNIT instance bank letter", sorted.
std::vector<std::string> Units()
{
    std::vector<std::string> out;
    for (const HardwareRow& row : ModelRows())
        if (!row.row_id.empty() && kRuBanks.count(row.ru_name))
            out.push_back(row.ru_name + " " + std::to_string(row.instance) + " " + row.row_id[0]);
    std::sort(out.begin(), out.end());
    return out;
}

const TrxSite kHami{"Hami+Hami+Hami+Hami", {"Hami"}};

TEST_F(TrxModules, RepresentativeN19h_2_2_1)
{
    TrxSite site = kHami;
    site.systems = {{0, "N19h_2.2/1"}};
    ASSERT_EQ(Build(site), 1);
    EXPECT_EQ(ContentFaultLines(BuiltLog()), "");
    EXPECT_EQ(sw_revision(), 'Z');
    EXPECT_THAT(Units(), ElementsAre("ANTENNA 0 P", "ANTENNA 1 P", "FEED_RXA 0 P", "FEED_TXA 0 P",
                                     "RRU_RXBP_RXA 0 C", "RXBP 0 P", "RXD 0 S", "TRX 0 M", "TRX 1 M"));
    const char* second_codes[] = {"9756", "9758"};
    for (int t = 0; t < 2; ++t)
    {
        SCOPED_TRACE(t);
        const HardwareRow* trx = Claimed("TRX")[static_cast<std::size_t>(t)];
        ASSERT_NE(trx->connections, nullptr);
        EXPECT_THAT(Members(trx->connections->ids), ElementsAre("RXD 0"));
        EXPECT_THAT(Ways(*trx), ElementsAre("1: FEED_TXA 0 ANTENNA 0",
                                            "2: RXD 0 RRU_RXBP_RXA 0 RXBP 0 FEED_RXA 0 ANTENNA 1",
                                            "3:", std::string("2 RXD 0 ") + second_codes[t]));
    }
    const HardwareRow* dx = find_row_by_name("DX", 0);
    ASSERT_NE(dx->connections8, nullptr);
    for (const std::vector<ConnectionNode>& list : dx->connections8->lists)
        EXPECT_TRUE(list.empty());
}

TEST_F(TrxModules, MultiInstanceBuildsIndependentCopies)
{
    TrxSite site{"Gupa", {"Gupa", "Gupa", "Gupa"}};
    site.systems = {{0, "M9d_6.6"}};
    ASSERT_EQ(Build(site), 1);
    EXPECT_EQ(ContentFaultLines(BuiltLog()), "");
    EXPECT_EQ(sw_revision(), 'J');
    // Three copies of M9d_2.2: each copy's TRU "0" and "1" are TRUs of their own, on a CDU of their own.
    const std::vector<const HardwareRow*> trus = Claimed("TRX");
    ASSERT_EQ(trus.size(), 6u);
    std::set<std::string> cdus;
    for (const HardwareRow* tru : trus)
    {
        ASSERT_NE(tru->way_list, nullptr);
        ASSERT_NE(tru->connections, nullptr);
        cdus.insert(Members(tru->connections->ids)[0]);
    }
    EXPECT_THAT(cdus, ElementsAre("CDU 0", "CDU 1", "CDU 2"));
    EXPECT_EQ(Claimed("CDU").size(), 3u);
}

TEST_F(TrxModules, GModuleCablesItsConnectionFieldOnlyInBuxe)
{
    struct Case
    {
        TrxSite site;
        std::vector<std::string> cables;
        const char* tx_way;
        const char* field; // the port codes of the cabinet cable on the TX way
    } kCases[] = {
        {kBuxe,
         {"CAB_TXA_RXA 0 C", "CAB_TXB_RXB 0 C"},
         "1: CDU_TRU_TX 0 CDU 0 CAB_TXA_RXA 0 FEED_TXA_RXA 0 ANTENNA 0",
         "1 CAB_TXA_RXA 0 01"},
        {{"Fuvo", {"Fuvo"}}, {}, "1: CDU_TRU_TX 0 CDU 0 FEED_TXA_RXA 0 ANTENNA 0", nullptr},
    };
    for (Case& c : kCases)
    {
        SCOPED_TRACE(c.site.table);
        c.site.systems = {{0, "G9d_2.2/1"}};
        ASSERT_EQ(Build(c.site), 1);
        EXPECT_EQ(ContentFaultLines(BuiltLog()), "");
        std::vector<std::string> cables;
        for (const std::string& unit : Units())
            if (unit.compare(0, 4, "CAB_") == 0)
                cables.push_back(unit);
        EXPECT_EQ(cables, c.cables);
        const std::vector<std::string> ways = Ways(*Claimed("TRX")[0]);
        EXPECT_EQ(ways[0], c.tx_way);
        const bool field = std::find(ways.begin(), ways.end(), c.field ? c.field : "") != ways.end();
        EXPECT_EQ(field, c.field != nullptr);
    }
}

// A dTRU module with hybrid combiners ("h" among the letters after the band) sends from each TRX
// through its dTRU's HCOMB first, then the TX cable, with the combiner's ports on the way.
TEST_F(TrxModules, HybridCombinedDtrusSendThroughTheirHcombBeforeTheTxCable)
{
    std::map<std::string, int> checked;
    for (const Family& family : kFamilies)
    {
        const std::string prefix = family.prefix;
        if (prefix != "F" && prefix != "G" && prefix != "J" && prefix != "K")
            continue;
        for (const std::string& name : ModuleNames())
        {
            std::size_t flags = prefix.size();
            while (flags < name.size() && std::isdigit(static_cast<unsigned char>(name[flags])))
                ++flags;
            if (FamilyOf(name) != prefix ||
                name.substr(flags, name.find('_') - flags).find('h') == std::string::npos)
                continue;
            SCOPED_TRACE(name);
            TrxSite site = family.site;
            site.systems = {{0, name}};
            ASSERT_EQ(Build(site), 1);
            for (const HardwareRow* trx : Claimed("TRX"))
            {
                ASSERT_NE(trx->way_list, nullptr);
                const DependencyWay& tx = trx->way_list->ways.at(0);
                ASSERT_EQ(tx.number, 1);
                ASSERT_GE(tx.members.size(), 3u);
                const std::string hcomb = Describe(tx.members[0].row_id);
                const std::string cable = Describe(tx.members[1].row_id);
                EXPECT_EQ(hcomb.compare(0, 6, "HCOMB "), 0) << hcomb;
                EXPECT_TRUE(cable.compare(0, 11, "CDU_TRU_TX ") == 0 ||
                            cable.compare(0, 11, "HCU_TRU_TX ") == 0)
                    << cable;
                const std::vector<std::string> ways = Ways(*trx);
                EXPECT_EQ(
                    std::count_if(ways.begin(), ways.end(),
                                  [&](const std::string& entry)
                                  { return entry.compare(0, hcomb.size() + 3, "1 " + hcomb + " ") == 0; }),
                    1)
                    << hcomb;
            }
            ++checked[prefix];
        }
    }
    EXPECT_EQ(checked, (std::map<std::string, int>{{"G", 526}, {"J", 108}, {"K", 120}}));
}

TEST_F(TrxModules, ALetterIsNeverLowered)
{
    const struct
    {
        const char* first;
        const char* second;
        char letter;
    } kCases[] = {{"PV4_0.1", "A9d_2.2", 'Z'}, {"A9d_2.2", "A18_4.4", 'G'}, {"A18_4.4", "A9d_2.2", 'G'}};
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(std::string(c.first) + " " + c.second);
        TrxSite site = kFeso;
        site.systems = {{0, c.first}, {4, c.second}};
        ASSERT_EQ(Build(site), 1);
        EXPECT_EQ(ContentFaultLines(BuiltLog()), "");
        EXPECT_EQ(sw_revision(), c.letter);
    }
}

// The module arguments of one call, cabinets by their type names.
struct Arguments
{
    const char* cabinet;
    int position = 0;
    int sector_mode = 0;
    int cable_length = 0;
    int as_kind = -1;
    int as_value = -1;
    int as_raw_kind = -1;
};

class TrxArguments : public TrxModules
{
protected:
    // The module run by itself, with the arguments given, in a model that holds the site's hardware
    // and central units.
    void Run(const TrxSite& hardware, const char* name, const Arguments& a)
    {
        const RegistryEntry* entry = find_trx_entry_by_code(lookup_code_by_name(kTableTrx, name));
        ASSERT_NE(entry, nullptr);
        const ContentModule module = content_module_of(*entry);
        ASSERT_NE(module, nullptr);
        const bool special =
            is_special_cabinet_type(lookup_code_by_name(kTableCabinet, hardware.cabinets[0].c_str()));
        in_callback_ = [&]
        {
            const std::int32_t record[7] = {4, 0, 1, 2, 3, -1, -1};
            TrxBuildContext build;
            build.special_cabinet = special ? 1 : 0;
            build.sector_re = special ? record : nullptr;
            module("shared text", cabinet_model_value(a.cabinet), a.position, a.sector_mode, a.cable_length,
                   -1, 0, a.as_value, a.as_kind, -1, a.as_raw_kind, &build);
            mark_multi_instance();
        };
        TrxSite site = hardware;
        site.systems.clear();
        ASSERT_EQ(Build(site), 1);
        in_callback_ = nullptr;
        EXPECT_EQ(ContentFaultLines(BuiltLog()), "");
    }

    // What a case looks at.
    static std::string Letter() { return std::string(1, sw_revision()); }
    static std::string Product(const char* unit)
    {
        const std::vector<const HardwareRow*> rows = Claimed(unit);
        return rows.empty() ? "none" : rows[0]->product_number;
    }
    static std::string NameText(const char* unit)
    {
        const std::vector<const HardwareRow*> rows = Claimed(unit);
        return rows.empty() || !rows[0]->type_data ? "none" : rows[0]->type_data->subtype;
    }
    static std::string Count(const char* unit) { return std::to_string(Claimed(unit).size()); }
    static std::string ParameterLength(const char* unit)
    {
        const std::vector<const HardwareRow*> rows = Claimed(unit);
        if (rows.empty() || !rows[0]->passive_params || rows[0]->passive_params->params.empty())
            return "none";
        return std::to_string(rows[0]->passive_params->params[0].value.size());
    }
};

// The argument tests of the families, each row of their table: the arguments, and what the module
// then builds differently.
TEST_F(TrxArguments, EachArgumentTestOfTheFamilies)
{
    const TrxSite kGupa{"Gupa", {"Gupa"}};
    const TrxSite kJiru{"Jiru", {"Jiru"}};
    const struct
    {
        const char* test;
        TrxSite hardware;
        const char* module;
        Arguments arguments;
        std::string (*observe)();
        const char* expected;
    } kCases[] = {
        // F, G, K: the cabinet cables only for Buxe and its variants.
        {"G in Buxe/1", kBuxe, "G9d_2.2/1", {"Buxe/1"}, [] { return Count("CAB_TXA_RXA"); }, "1"},
        {"G in Fuvo", kBuxe, "G9d_2.2/1", {"Fuvo"}, [] { return Count("CAB_TXA_RXA"); }, "0"},
        // A, C, PC, D, PD, Cp, PCp: a cable's definition by Bemi, Bira, Bolu or Feso, none for others.
        {"C in Bolu",
         kFeso,
         "C9d_2.4",
         {"Bolu"},
         [] { return Product("CAB_TXA_RXA"); },
         "XXX 000 0015/00001"},
        {"C in Feso", kFeso, "C9d_2.4", {"Feso"}, [] { return Product("CAB_TXA_RXA"); }, "XXX 000 017/00001"},
        {"C in Bemi",
         kFeso,
         "C9d_2.4",
         {"Bemi"},
         [] { return Product("CAB_TXA_RXA"); },
         "XXX 101 0143/00003"},
        {"C in Hiva", kFeso, "C9d_2.4", {"Hiva"}, [] { return Product("CAB_TXA_RXA"); }, ""},
        // D, Cp: in Bira or Feso also by the cable length code 1 or 3.
        {"D, 3 m",
         kFeso,
         "D9d_2.12",
         {"Feso", 0, 0, 1},
         [] { return Product("CAB_CAB_HLIO"); },
         "XXX 102 070/00002"},
        {"D, 0 m",
         kFeso,
         "D9d_2.12",
         {"Feso", 0, 0, 0},
         [] { return Product("CAB_CAB_HLIO"); },
         "XXX 102 071/00003"},
        // C: the cabinet's hybrid link cables for the antenna system at position 1 in Bemi, Bira, Feso.
        {"C at 1",
         kFeso,
         "C9d_2.4",
         {"Feso", 1},
         [] { return Count("CAB_HLIN") + Count("CAB_HLOUT"); },
         "11"},
        {"C at 0",
         kFeso,
         "C9d_2.4",
         {"Feso", 0},
         [] { return Count("CAB_HLIN") + Count("CAB_HLOUT"); },
         "00"},
        {"C in Bolu at 1",
         kFeso,
         "C9d_2.4",
         {"Bolu", 1},
         [] { return Count("CAB_HLIN") + Count("CAB_HLOUT"); },
         "00"},
        // Cp, PCp: sector mode 2, the R-GSM sector: letter N and the R-GSM CDU.
        {"Cp, mode 2",
         kFeso,
         "Cp9d_2.2",
         {"Feso", 0, 2},
         [] { return Letter() + NameText("CDU"); },
         "NCDUC+9DR"},
        {"Cp, mode 0",
         kFeso,
         "Cp9d_2.2",
         {"Feso", 0, 0},
         [] { return Letter() + NameText("CDU"); },
         "GCDU_C+9D"},
        {"PCp, mode 2",
         kFeso,
         "PCp9d_2.4",
         {"Feso", 0, 2},
         [] { return Letter() + NameText("CDU"); },
         "NCDUC+9DR"},
        // M: Goba, Gupa, Hiva: the letter and the TRUs' definition.
        {"M in Goba", kGupa, "M9d_2.2", {"Goba"}, [] { return Letter() + NameText("TRX"); }, "FTCB"},
        {"M in Gupa", kGupa, "M9d_2.2", {"Gupa"}, [] { return Letter() + NameText("TRX"); }, "JTRU"},
        {"M in Hiva", kGupa, "M9d_2.2", {"Hiva"}, [] { return Letter() + NameText("TRX"); }, "DTCB"},
        // MG: the antenna system's kind: the MCTRs' variant, the REGs only for 1, 2 and 3.
        {"MG kind 1",
         kJiru,
         "MG18d_2.2/1",
         {"Jiru", 0, 0, 0, 1},
         [] { return ParameterLength("MCTR") + Count("REG"); },
         "22"},
        {"MG kind 2",
         kJiru,
         "MG18d_2.2/1",
         {"Jiru", 0, 0, 0, 2},
         [] { return ParameterLength("MCTR") + Count("REG"); },
         "62"},
        {"MG kind 3",
         kJiru,
         "MG18d_2.2/1",
         {"Jiru", 0, 0, 0, 3},
         [] { return ParameterLength("MCTR") + Count("REG"); },
         "102"},
        {"MG kind 7",
         kJiru,
         "MG18d_2.2/1",
         {"Jiru", 0, 0, 0, 7},
         [] { return ParameterLength("MCTR") + Count("REG"); },
         "140"},
        // MG: its value: the RIUs for 2 or 3, the ATMAs for 4.
        {"MG value 2",
         kJiru,
         "MG18d_2.2/1",
         {"Jiru", 0, 0, 0, 1, 2},
         [] { return Count("RIU") + Count("ATMA"); },
         "20"},
        {"MG value 3",
         kJiru,
         "MG18d_2.2/1",
         {"Jiru", 0, 0, 0, 1, 3},
         [] { return Count("RIU") + Count("ATMA"); },
         "20"},
        {"MG value 4",
         kJiru,
         "MG18d_2.2/1",
         {"Jiru", 0, 0, 0, 1, 4},
         [] { return Count("RIU") + Count("ATMA"); },
         "02"},
        {"MG value 1",
         kJiru,
         "MG18d_2.2/1",
         {"Jiru", 0, 0, 0, 1, 1},
         [] { return Count("RIU") + Count("ATMA"); },
         "00"},
        // MG: the raw kind: the antennas' definition.
        {"MG raw 13",
         kJiru,
         "MG18d_2.2/1",
         {"Jiru", 0, 0, 0, 1, -1, 13},
         [] { return NameText("ANTENNA"); },
         "AAU 500W"},
        {"MG raw 15",
         kJiru,
         "MG18d_2.2/1",
         {"Jiru", 0, 0, 0, 1, -1, 15},
         [] { return NameText("ANTENNA"); },
         "AAU 1250W"},
        {"MG raw 17",
         kJiru,
         "MG18d_2.2/1",
         {"Jiru", 0, 0, 0, 1, -1, 17},
         [] { return NameText("ANTENNA"); },
         "CEU"},
        {"MG raw 14",
         kJiru,
         "MG18d_2.2/1",
         {"Jiru", 0, 0, 0, 1, -1, 14},
         [] { return NameText("ANTENNA"); },
         "ANTENNA"},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.test);
        Run(c.hardware, c.module, c.arguments);
        EXPECT_EQ(c.observe(), c.expected);
    }
}

// An MF module puts its TRXs at the positions its suffix stands for, running on from the first.
TEST_F(TrxModules, MfTransceiversStandAtTheirSuffixsPositions)
{
    const struct
    {
        const char* name;
        int first;
        int count;
    } kCases[] = {{"MF9d_2.2/1", 0, 2},   {"MF9d_2.2/7", 4, 2}, {"MF9d_3.3/4", 7, 3},
                  {"MF9dh_2.4/6", 2, 4},  {"MF9d_6.6/2", 6, 6}, {"MF9dh_4.8/203", 4, 8},
                  {"MF9d_12.12/1", 0, 12}};
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.name);
        TrxSite site{"Jiru/1", {"Jiru/1"}};
        site.systems = {{0, c.name}};
        ASSERT_EQ(Build(site), 1);
        EXPECT_EQ(ContentFaultLines(BuiltLog()), "");
        std::vector<int> instances, expected;
        for (const HardwareRow* row : Claimed("TRX"))
            instances.push_back(row->instance);
        for (int i = 0; i < c.count; ++i)
            expected.push_back(c.first + i);
        EXPECT_EQ(instances, expected);
    }
}

// Behind a first cabinet of Hami, the module a configuration builds for a Gupa cabinet takes its TRUs
// (and TX and RX units) from instance 8 on.
TEST_F(TrxModules, ModuleBuiltForGupaBehindHamiTakesItsTrusFromEight)
{
    TrxSite site{"Hami+Hami+Gupa+Gupa", {"Hami", "Hami", "Gupa", "Gupa"}};
    site.systems = {{0, "N19h_2.2/1"}, {4, "M9d_2.2"}};
    ASSERT_EQ(Build(site), 1);
    EXPECT_EQ(ContentFaultLines(BuiltLog()), "");
    std::vector<int> trx, txu;
    for (const HardwareRow* row : Claimed("TRX"))
        trx.push_back(row->instance);
    for (const HardwareRow* row : Claimed("TXU"))
        txu.push_back(row->instance);
    EXPECT_THAT(trx, ElementsAre(0, 1, 8, 9));
    EXPECT_THAT(txu, ElementsAre(8, 9));
}

// The engine hands the modules of a sector one shared text of names; each module builds under its own
// name, so the TRXs of both antenna systems get their own configuration's band.
TEST_F(TrxModules, EachModuleOfASectorBuildsUnderItsOwnName)
{
    TrxSite site = kBuxe;
    site.systems = {{0, "G9d_2.2/1"}, {1, "G18d_2.2/3"}};
    ASSERT_EQ(Build(site), 1);
    EXPECT_EQ(ContentFaultLines(BuiltLog()), "");
    std::vector<int> bands;
    for (const HardwareRow* row : Claimed("TRX"))
        bands.push_back(row->band_code);
    const int gsm900 = band_code_of("TRX", "G9d_2_2_1");
    const int gsm1800 = band_code_of("TRX", "G18d_2_2_3");
    ASSERT_NE(gsm900, gsm1800);
    EXPECT_THAT(bands, ElementsAre(gsm900, gsm900, gsm1800, gsm1800));
}

// End to end: the first and the last module of every family, and of every letter the families ask
// for, created as a text IDB through the export and read back by kolm's own reader without a complaint.
TEST_F(TrxModules, CreatedIdbsOfEveryFamilyReadBackInKolmsReader)
{
    std::map<std::string, std::vector<std::string>> spread; // by family, then by letter
    for (const std::string& name : ModuleNames())
        spread[FamilyOf(name)].push_back(name);
    const KolmTextReader reader(folder_.Path());
    int written = 0;
    for (const Family& family : kFamilies)
    {
        const std::vector<std::string>& names = spread[family.prefix];
        ASSERT_FALSE(names.empty()) << family.prefix;
        std::set<std::string> chosen = {names.front(), names.back()};
        std::set<char> letters;
        for (const std::string& name : names)
        {
            TrxSite site = family.site;
            site.systems = {{0, name}};
            if (chosen.count(name) == 0 && std::strlen(family.letters) > 1)
            {
                // One module of each letter of the family.
                ASSERT_EQ(Build(site), 1) << name;
                if (letters.insert(sw_revision()).second)
                    chosen.insert(name);
            }
            if (chosen.count(name) == 0)
                continue;
            SCOPED_TRACE(name);
            const std::filesystem::path path = folder_.Path() / "created.dbt";
            if (std::string(family.prefix) == "XY")
            {
                // The gap's units alone give the station no system type: no file, and the log says why.
                EXPECT_EQ(Write(site, path), 0);
                EXPECT_THAT(BuiltLog(), HasSubstr("the configuration has no system type the IDB can hold"));
                continue;
            }
            ASSERT_EQ(Write(site, path), kPomuDone) << BuiltLog();
            EXPECT_EQ(ContentFaultLines(BuiltLog()), "");
            reader.ExpectReadsBack(path);
            ++written;
        }
    }
    EXPECT_GE(written, 2 * static_cast<int>(std::size(kFamilies)) - 3);
}

} // namespace
