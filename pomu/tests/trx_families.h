// The families of the TRX configuration modules: each family's row (the letters its modules ask for,
// the way functions and numbers, the units on the ways, the RU count, the plain lists and the DXU's
// CONNECTIONLIST_8) and the one check of a built model against it, shared by the modules' own sites
// and the basic configurations that name them.
#pragma once

#include "trx_site.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace pomu_test
{

// The RU names of the modules and their kind (the hardware bank, the letter of the IDB id).
inline const std::map<std::string, char> kRuBanks = []
{
    std::map<std::string, char> banks;
    const struct
    {
        char letter;
        const char* names;
    } kKinds[] = {
        {'M', "MCTR RE TRU TRX"},
        {'S', "CDU CU CX DU FU HCOMB REG RXD RXU TMA_CM TXU"},
        {'P',
         "ALNA_A ALNA_B ANTENNA AS ASU_CDU_RXA ASU_CDU_RXB ATMA CD_EXTERNAL CN FEED_RXA FEED_RXB FEED_RXC "
         "FEED_TXA FEED_TXA_RXA FEED_TXB FEED_TXB_RXB FEED_TXC HC MCPA RIU RU_EXTERNAL RXBP SPLITTER"},
        {'C',
         "ASU_CXU_RXA ASU_CXU_RXB CAB_CAB_HLIO CAB_HLIN CAB_HLOUT CAB_RXA CAB_RXB CAB_TXA CAB_TXA_RXA "
         "CAB_TXB "
         "CAB_TXB_RXB CAB_TXC CDU_ASU_RXA CDU_ASU_RXB CDU_CDU_PFWD CDU_CDU_PREF CDU_CDU_RXA CDU_CDU_RXB "
         "CDU_CXU_RXA CDU_CXU_RXB CDU_HCU_TX CDU_MCPA_TX CDU_RXBP_RXB CDU_SPLITTER_RXA CDU_SPLITTER_RXB "
         "CDU_TRU_PFWD CDU_TRU_PREF CDU_TRU_RXA CDU_TRU_RXB CDU_TRU_TX CDU_TX_TX CU_TX_TX CXU_TRU_RXA "
         "CXU_TRU_RXB DPX_RXIN DRU_DRU_RXA DRU_DRU_RXB DRU_SPLITTER_RXA DRU_SPLITTER_RXB FU_CU_PFWD "
         "FU_CU_PREFL "
         "HCU_TRU_TX HLOUT_HLIN MCPA_CDU_TX RRU_RXBP_RXA RRU_RXBP_RXB RUG_RUG_RXA RUG_RUG_RXB RUS_RUS_CPRI "
         "RUS_RUS_RXA RUS_RUS_RXB RXBP_DRU_RXA RXBP_DRU_RXB SPLITTER_CXU_RXA SPLITTER_CXU_RXB "
         "SPLITTER_DRU_RXA "
         "SPLITTER_DRU_RXB SPLITTER_TRU_RXA SPLITTER_TRU_RXB TRU_TRU_TX1 TRU_TRU_TX2"},
    };
    for (const auto& kind : kKinds)
    {
        std::istringstream names(kind.names);
        for (std::string name; names >> name;)
            banks[name] = kind.letter;
    }
    return banks;
}();

// A family's row: the letters its modules ask for, the way functions of a module (ways) and the way
// numbers, the unit of the ways, the RUs of a module, whose plain list is filled with which units, and
// whether the DXU's CONNECTIONLIST_8 is filled; with the site its modules are built in here.
struct Family
{
    const char* prefix;
    int modules;
    const char* letters;
    std::set<int> ways;
    int last_way;
    std::set<std::string> units;
    int fewest_rus, most_rus;
    const char* owner;
    std::set<std::string> members;
    char list8; // 'y' yes, 'n' no, 'p' every module but the single-TRU ones
    TrxSite site;
};

// A family shows as its prefix in the test list.
inline void PrintTo(const Family& family, std::ostream* out)
{
    *out << family.prefix;
}

inline std::set<int> Range(int first, int last)
{
    std::set<int> out;
    for (int i = first; i <= last; ++i)
        out.insert(i);
    return out;
}

inline const TrxSite kFeso{"Feso", {"Feso", "Feso"}};
inline const TrxSite kBuxe{"Buxe", {"Buxe"}};
inline const Family kFamilies[] = {
    {"A", 12, "EGN", {2, 4}, 5, {"TRU"}, 19, 50, "TRU", {"CDU"}, 'n', kFeso},
    {"X", 4, "J", {0}, 0, {}, 3, 6, nullptr, {}, 'n', kFeso},
    {"XY", 1, "Z", {0}, 0, {}, 9, 9, nullptr, {}, 'n', kBuxe},
    {"C", 26, "E", {1, 4, 6}, 5, {"TRU"}, 20, 56, "TRU", {"CDU"}, 'n', kFeso},
    {"PC", 20, "J", {2}, 5, {"TRU"}, 18, 36, "TRU", {"CDU"}, 'n', kFeso},
    {"D", 11, "G", {6, 12}, 5, {"TRU"}, 50, 102, "TRU", {"CU", "DU", "FU"}, 'n', kFeso},
    {"PD", 10, "J", {6}, 5, {"TRU"}, 49, 97, "TRU", {"CU", "DU", "FU"}, 'n', kFeso},
    {"Cp", 30, "GN", {2, 4, 6}, 5, {"TRU"}, 19, 56, "TRU", {"CDU"}, 'n', kFeso},
    {"PCp", 20, "JN", {2}, 5, {"TRU"}, 19, 40, "TRU", {"CDU"}, 'n', kFeso},
    {"M",
     30,
     "JFP",
     {2, 4, 6},
     3,
     {"TRU"},
     10,
     39,
     "TRU",
     {"CDU", "RXU", "TXU"},
     'n',
     {"Gupa", {"Gupa", "Gupa", "Gupa"}}},
    {"F", 68, "Z", {4, 6, 8, 12}, 5, {"TRX"}, 27, 69, "TRX", {"CDU"}, 'y', kBuxe},
    {"G", 858, "Z", Range(1, 12), 5, {"TRX"}, 12, 98, "TRX", {"CDU"}, 'y', kBuxe},
    {"PV", 34, "ZJ", {1, 2}, 5, {"TRX", "TRU"}, 1, 14, nullptr, {}, 'p', kBuxe},
    {"N",
     38,
     "Z",
     Range(2, 12),
     3,
     {"TRX"},
     5,
     48,
     "TRX",
     {"RXD"},
     'y',
     {"Hami+Hami+Hami+Hami", {"Hami", "Hami", "Hami"}}},
    {"J", 204, "Z", Range(1, 6), 5, {"TRX"}, 12, 43, "TRX", {"CDU"}, 'y', {"Fipo", {"Fipo"}}},
    {"T", 32, "Z", {1, 2}, 3, {"TRX"}, 4, 12, "TRX", {"RXD"}, 'y', {"x+y+z", {"Heko"}}},
    {"MB", 1, "Z", {1}, 5, {"TRU"}, 6, 6, nullptr, {}, 'n', {"Dezu", {"Dezu"}}},
    {"MD", 2, "Z", {2}, 5, {"TRX"}, 6, 6, nullptr, {}, 'n', {"Hodu", {"Hodu", "Hodu"}}},
    {"K", 248, "Z", Range(1, 12), 5, {"TRX"}, 16, 90, "TRX", {"CDU"}, 'y', kBuxe},
    {"L",
     72,
     "Z",
     {4, 8, 12},
     5,
     {"TRX"},
     37,
     67,
     "TRX",
     {"CDU"},
     'y',
     {"Gilu/1+Gilu/7", {"Gilu/1", "Gilu/7"}}},
    {"MA", 968, "Z", Range(1, 12), 3, {"TRX"}, 7, 52, nullptr, {}, 'y', {"Gexo", {"Gexo"}}},
    {"MC", 38, "Z", {2, 4, 6}, 5, {"TRX"}, 8, 28, nullptr, {}, 'n', {"Doka/1", {"Doka/1"}}},
    {"MF", 512, "Z", Range(2, 12), 3, {"TRX"}, 7, 56, nullptr, {}, 'y', {"Jiru/1", {"Jiru/1"}}},
    {"MG", 160, "Z", Range(1, 4), 3, {"MCTR"}, 12, 44, nullptr, {}, 'y', {"Jiru", {"Jiru"}}},
};

inline const char* const kPrefixes[] = {"PCp", "Cp", "PC", "PD", "PV", "XY", "MA", "MB",
                                        "MC",  "MD", "MF", "MG", "A",  "C",  "D",  "F",
                                        "G",   "J",  "K",  "L",  "M",  "N",  "T",  "X"};

inline std::string FamilyOf(const std::string& name)
{
    for (const char* prefix : kPrefixes)
    {
        const std::size_t n = std::strlen(prefix);
        if (name.compare(0, n, prefix) == 0 && (name.size() == n || name[n] == '_' || std::isdigit(name[n])))
            return prefix;
    }
    return "";
}

// The first TRX position an MF suffix stands for, by TRX count; the positions run on from it.
inline int MfFirstPosition(int trx, const std::string& suffix)
{
    static const std::map<int, std::map<std::string, int>> kFirst = {
        {2,
         {{"1", 0},
          {"2", 2},
          {"3", 4},
          {"4", 6},
          {"5", 8},
          {"6", 10},
          {"7", 4},
          {"8", 10},
          {"9", 6},
          {"10", 6}}},
        {3, {{"1", 0}, {"2", 3}, {"3", 4}, {"4", 7}}},
        {4, {{"1", 0}, {"2", 4}, {"3", 8}, {"4", 6}, {"5", 6}, {"6", 2}}},
        {6, {{"1", 0}, {"2", 6}}},
        {8, {{"102", 0}, {"203", 4}}},
        {12, {{"1", 0}}},
    };
    const auto count = kFirst.find(trx);
    if (count == kFirst.end())
        return -1;
    const auto first = count->second.find(suffix);
    return first == count->second.end() ? -1 : first->second;
}

// The model of the last build against the family's row of the module name, its letter too unless
// `letter` is false (where the rest of a configuration may raise it).
inline void ExpectBuiltAsFamily(const Family& family, const std::string& name, bool letter = true)
{
    using namespace pomu;
    if (letter)
    {
        EXPECT_NE(std::strchr(family.letters, sw_revision()), nullptr) << sw_revision();
    }
    int rus = 0;
    int transceivers = 0;
    const bool trus = family.units.count("TRU") == 1 && family.units.count("TRX") == 0;
    for (const Instance& instance : Instances(trus))
    {
        const HardwareRow* row = instance.row;
        const auto bank = kRuBanks.find(instance.unit);
        if (bank == kRuBanks.end())
            continue;
        ++rus;
        EXPECT_EQ(row->row_id[0], bank->second) << instance.unit;
        if (row->way_list)
        {
            ++transceivers;
            EXPECT_EQ(family.units.count(instance.unit), 1u) << instance.unit;
            for (const DependencyWay& way : row->way_list->ways)
                EXPECT_TRUE(way.number >= 1 && way.number <= family.last_way) << way.number;
            // Every port code of the ways is a code of the port-name table, the connection fields
            // resolved.
            const WayPortTable* ports = way_ports_of(row->row_id.c_str());
            for (int i = 0; ports && i < ports->count; ++i)
            {
                const std::string& text = ports->entries[static_cast<std::size_t>(i)].text;
                ASSERT_EQ(text.size() % 2, 0u) << text;
                for (std::size_t at = 0; at < text.size(); at += 2)
                    EXPECT_NE(find_port_by_code(text.substr(at, 2).c_str()), nullptr) << text;
            }
        }
        if (row->connections)
        {
            EXPECT_EQ(instance.unit, family.owner ? family.owner : "(none)");
            for (const std::string& member : Members(row->connections->ids, trus))
                EXPECT_EQ(family.members.count(member.substr(0, member.find(' '))), 1u) << member;
        }
    }
    EXPECT_TRUE(rus >= family.fewest_rus && rus <= family.most_rus) << rus << " RUs";
    EXPECT_EQ(family.ways.count(transceivers), 1u) << transceivers << " transceivers with ways";
    if (family.owner)
    {
        const std::vector<const HardwareRow*> owners = Claimed(family.owner);
        EXPECT_TRUE(std::any_of(owners.begin(), owners.end(),
                                [](const HardwareRow* row) { return row->connections != nullptr; }));
    }
    const HardwareRow* dx = find_row_by_name("DX", 0);
    ASSERT_NE(dx, nullptr);
    const bool single = name.find("_0.1") != std::string::npos;
    EXPECT_EQ(dx->connections8 != nullptr, family.list8 == 'y' || (family.list8 == 'p' && !single));
    if (std::string(family.prefix) == "MF")
    {
        // "MF9dh_4.8/203": eight TRXs from the suffix's first position on.
        const std::size_t dot = name.find('.');
        const std::size_t slash = name.find('/');
        const int trx = std::atoi(name.c_str() + dot + 1);
        const int first = MfFirstPosition(trx, name.substr(slash + 1));
        ASSERT_GE(first, 0) << "no position for the suffix";
        std::vector<int> instances, expected;
        for (const HardwareRow* row : Claimed("TRX"))
            instances.push_back(row->instance);
        for (int i = 0; i < trx; ++i)
            expected.push_back(first + i);
        EXPECT_EQ(instances, expected);
    }
}

} // namespace pomu_test
