// The RU type definitions: their census against what the content says of them (shapes, definitions
// per RU name, FuncTypes, the telling rows, the parameter vocabulary, the product numbers), the order
// every definition keeps, and what they give a unit in a written IDB.
#include "content_site.h"

#include "general/error_handler.h"
#include "pomu/data/ru_types.h"
#include "pomu/engine/unit_records.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace pomu;
using namespace pomu_test;
using ::testing::HasSubstr;

namespace
{

// Compares the characters, not the pointers. Neither argument may be null, since both are read as
// C strings.
bool Is(const char* text, const char* word)
{
    return std::string(text) == word;
}

// Gives the RU name of a definition by cutting its key at the last dot, so "CU.02" becomes "CU".
// The id must lie between 0 and ru_type_count() - 1, because the vector is indexed without a
// check.
const char* RuNameOf(int id)
{
    // Filled once, on the first call, and not changed afterwards, so the pointers handed out stay
    // valid for the rest of the run.
    static std::vector<std::string> names;
    if (names.empty())
        for (int i = 0; i < ru_type_count(); ++i)
        {
            const std::string key = ru_type_key(i);
            names.push_back(key.substr(0, key.rfind('.')));
        }
    return names[static_cast<std::size_t>(id)].c_str();
}

// "NAME 12, NAME 7" -> {NAME: 12, NAME: 7}
std::map<std::string, int> Pairs(const std::string& text)
{
    // A name given twice keeps its last number only, which is why the callers also compare the
    // size of the map.
    std::map<std::string, int> out;
    std::istringstream items(text);
    for (std::string item; std::getline(items, item, ',');)
    {
        // Items after the first begin with the blank that followed the comma; it must go, or it
        // would become part of the name.
        item.erase(0, item.find_first_not_of(" \n"));
        // Split at the last blank: "CDU 35" gives the name "CDU" and the number 35. An item
        // without a number makes std::stoi throw, so a list must not end in a comma and a blank.
        const std::size_t blank = item.rfind(' ');
        out[item.substr(0, blank)] = std::stoi(item.substr(blank + 1));
    }
    return out;
}

// What one definition does, read from its calls.
struct Summary
{
    // The text fields stay empty when no call sets them, and ShapeOf and the telling rows read an
    // empty field as "not given".
    std::string ru_name;
    std::string func_type, name_text, ru_type;
    std::vector<std::pair<std::string, std::string>> delays; // value, band
    // id -> label, digits per call, calls, data
    struct Parameter
    {
        // One parameter may be spread over many calls that carry the same id. More than one entry
        // in digits means that those calls differ in length.
        std::string label;
        std::set<std::size_t> digits;
        int calls = 0;
        std::string data;
    };
    // Ordered by id. The ids are padded with zeros to one width, so text order is also number
    // order.
    std::map<std::string, Parameter> parameters;
    std::string product;
    bool cable = false;
};

// Folds the calls of one definition into a Summary. Operations that are not named here, such as
// the closing call of a cable, are passed over.
Summary Summarise(int id)
{
    Summary s;
    s.ru_name = RuNameOf(id);
    for (const RuTypeCall& call : ru_type_calls(id))
    {
        if (Is(call.operation, "set_ru_type_data"))
        {
            // A set_ru_type_data call leaves the fields it does not set as empty strings. Copying
            // those would wipe what an earlier call gave, such as the FuncType from the first
            // call.
            if (*call.a)
                s.name_text = call.a;
            if (*call.b)
                s.ru_type = call.b;
            if (*call.c)
                s.func_type = call.c;
        }
        else if (Is(call.operation, "add_passive_value"))
            s.delays.emplace_back(call.a, call.b);
        else if (Is(call.operation, "add_passive_parameter"))
        {
            // The first call for an id creates the entry and later calls add to it. The pieces are
            // joined in call order, so three calls of two digits become six digits of data.
            Summary::Parameter& p = s.parameters[std::string(call.b)];
            p.label = call.a;
            p.digits.insert(std::string(call.c).size());
            ++p.calls;
            p.data += call.c;
        }
        else if (Is(call.operation, "add_cable"))
        {
            s.cable = true;
            s.product = call.a;
        }
    }
    return s;
}

// The position in the result is the definition id. The list is built anew on every call.
std::vector<Summary> All()
{
    std::vector<Summary> all;
    for (int id = 0; id < ru_type_count(); ++id)
        all.push_back(Summarise(id));
    return all;
}

// The RU names counted as feeders. The census takes their shape from this list, and the vocabulary
// test takes from it the delay and loss parameters they must have.
const char* const kFeeders[] = {"ASU_CDU_RXA", "ASU_CDU_RXB",  "FEED_RXA", "FEED_RXB",     "FEED_RXC",
                                "FEED_TXA",    "FEED_TXA_RXA", "FEED_TXB", "FEED_TXB_RXB", "FEED_TXC"};

// Sorts a definition into one shape; the first test that fits wins, so the order matters. Cables,
// feeders, antennas, amplifiers, TRX and TRU all carry passive parameters as well and must be
// taken out before the general parameter test.
std::string ShapeOf(const Summary& s)
{
    if (s.cable)
        return "cable";
    if (std::find(std::begin(kFeeders), std::end(kFeeders), s.ru_name) != std::end(kFeeders))
        return "feeder";
    if (s.ru_name == "ANTENNA")
        return "antenna";
    if (s.ru_name == "ALNA_A" || s.ru_name == "ALNA_B")
        return "tower-mounted amplifier";
    if (s.ru_name == "TRX" || s.ru_name == "TRU")
        return "TRX and TRU";
    if (!s.parameters.empty())
        return "unit with passive parameters";
    // Reached only without parameters. An empty name text then means that the definition gives its
    // FuncType and no name; one of the two FAN definitions is such a case.
    if (s.name_text.empty())
        return "FuncType only";
    // The label grows by what the definition sets. CU_9E with delay 645 becomes "unit: name, TX
    // delay", and FU_9DE with RU type 2 and delay 130 becomes "unit: name, RU type, TX delay".
    std::string shape = "unit: name";
    if (!s.ru_type.empty())
        shape += ", RU type";
    if (!s.delays.empty())
        shape += ", TX delay";
    return shape;
}

TEST(RuTypes, CensusByShapeAndByRuName)
{
    const std::vector<Summary> all = All();
    ASSERT_EQ(all.size(), 796u);
    std::map<std::string, int> shapes, names;
    for (const Summary& s : all)
    {
        ++shapes[ShapeOf(s)];
        ++names[s.ru_name];
    }
    // The eleven counts add up to 796, so each definition falls into one shape. The 42 units with
    // name, RU type and delay are the 35 CDU, the 5 FU and the two dummies of RXD and HCOMB.
    EXPECT_EQ(shapes, (std::map<std::string, int>{{"cable", 492},
                                                  {"unit: name, RU type", 75},
                                                  {"unit: name, RU type, TX delay", 42},
                                                  {"unit: name", 37},
                                                  {"FuncType only", 8},
                                                  {"unit: name, TX delay", 3},
                                                  {"feeder", 26},
                                                  {"antenna", 20},
                                                  {"tower-mounted amplifier", 24},
                                                  {"TRX and TRU", 19},
                                                  {"unit with passive parameters", 50}}));
    // Sets, because a name with several definitions should count once: the 492 cables share 62
    // names.
    std::set<std::string> cable_names, only_func_type;
    for (const Summary& s : all)
    {
        if (s.cable)
            cable_names.insert(s.ru_name);
        if (ShapeOf(s) == "FuncType only")
            only_func_type.insert(s.ru_name);
    }
    EXPECT_EQ(cable_names.size(), 62u);
    EXPECT_EQ(only_func_type,
              (std::set<std::string>{"ACCU", "EACU", "IDM", "PBC", "PSA", "SUBRACK", "TIM", "FAN"}));

    // Lists the names with three or more definitions. Neighbouring string literals are joined by
    // the compiler, so a break between a name and its number does no harm as long as the blank is
    // kept.
    std::map<std::string, int> expected = Pairs(
        "CAB_RXB 42, CAB_RXA 37, CDU 35, CAB_TXA 31, CAB_TXA_RXA 29, CABINET_SUB 27, CDU_TRU_TX 25, CAB_TXB "
        "24, "
        "CAB_TXB_RXB 24, CDU_TRU_RXA 21, CDU_TRU_RXB 21, ANTENNA 20, TRX 17, CABINET 16, CAB_CAB_HLIO 15, "
        "ALNA_A 12, "
        "ALNA_B 12, CAB_HLIN 11, CAB_HLOUT 11, CXU_TRU_RXA 11, CDU_SPLITTER_RXA 10, CDU_SPLITTER_RXB 10, "
        "CDU_CXU_RXB 9, CXU_TRU_RXB 9, EC 9, RXD 9, CAB_TXC 8, CDU_HCU_TX 8, MCTR 8, SPLITTER_TRU_RXA 8, DX "
        "7, "
        "MCPA_CDU_TX 7, SPLITTER 7, CDU_CDU_PREF 6, DPX_RXIN 6, FU_CU_PFWD 6, FU_CU_PREFL 6, HCU_TRU_TX 6, "
        "SPLITTER_TRU_RXB 6, CDU_CXU_RXA 5, CDU_MCPA_TX 5, FEED_RXA 5, FEED_RXB 5, FU 5, RU_EXTERNAL 5, "
        "CDU_CDU_PFWD 4, CD_EXTERNAL 4, FEED_TXA_RXA 4, FEED_TXB_RXB 4, HCOMB 4, HLOUT_HLIN 4, PS 4, RXBP 4, "
        "SPLITTER_CXU_RXA 4, SPLITTER_CXU_RXB 4, TRU_TRU_TX1 4, TRU_TRU_TX2 4, CDU_TRU_PFWD 3, CDU_TRU_PREF "
        "3, CU 3, "
        "DU 3, HC 3, RE 3");
    // The names with two definitions each are added to the same table.
    for (const char* two : {"BATTERY",
                            "BF",
                            "CDU_ASU_RXA",
                            "CDU_ASU_RXB",
                            "CDU_CDU_RXA",
                            "CDU_CDU_RXB",
                            "CDU_RXBP_RXB",
                            "CDU_TX_TX",
                            "CN",
                            "CU_TX_TX",
                            "DRU_DRU_RXA",
                            "DRU_DRU_RXB",
                            "DRU_SPLITTER_RXA",
                            "DRU_SPLITTER_RXB",
                            "DUG_RUS",
                            "FAN",
                            "FEED_TXA",
                            "FEED_TXB",
                            "INT_TEMP_SENSOR",
                            "MCPA",
                            "PSU",
                            "REG",
                            "RUG_RUG_RXA",
                            "RUG_RUG_RXB",
                            "RUS_RUS_RXA",
                            "RUS_RUS_RXB",
                            "RXBP_DRU_RXA",
                            "RXBP_DRU_RXB",
                            "SC",
                            "SPLITTER_DRU_RXA",
                            "SPLITTER_DRU_RXB",
                            "TRU"})
        expected[two] = 2;
    // The tables name 63 RU names with 682 definitions and 32 with two each. The remaining 50
    // names have one each: 682 + 64 + 50 = 796.
    ASSERT_EQ(names.size(), 145u);
    // A name that is in neither table must have exactly one definition. The count is asked first
    // so that the lookup does not insert a zero for it.
    for (const auto& [name, count] : names)
        EXPECT_EQ(count, expected.count(name) ? expected[name] : 1) << name;
}

// Every definition of an RU name sets the name's FuncType, first and alone; two FuncTypes serve two
// names each.
TEST(RuTypes, EachRuNameSetsItsFuncType)
{
    const std::map<std::string, int> kFuncTypes = Pairs(
        "DX 0, TRU 1, TRX 1, EC 2, CDU 4, PS 5, PSU 5, BF 6, CABINET 7, HEATING_UNIT 8, ACTIVE_COOLER 9, "
        "ACCU 10, "
        "SUBRACK 11, FAN 12, BATTERY 13, INT_TEMP_SENSOR 14, HUM_SENSOR 15, FEED_RXA 18, FEED_RXB 19, ALNA_A "
        "20, "
        "ALNA_B 21, CDU_TRU_RXA 22, CDU_TRU_RXB 23, CDU_TRU_TX 24, CDU_TRU_PFWD 25, CDU_TRU_PREF 26, CAB_RXA "
        "27, "
        "CAB_RXB 28, BATTERY_BOX 29, HEAT_EXCHANGER 30, DC/DC_CONVERTER 31, IDM 32, EACU 33, H/E_EXT_FAN 34, "
        "H/E_INT_FAN 35, PBC 36, A/C_EXT_FAN 37, FEED_TXA_RXA 38, FEED_TXB_RXB 39, FEED_TXA 40, FEED_TXB 41, "
        "CAB_TXA_RXA 42, CAB_TXB_RXB 43, CAB_TXA 44, CAB_TXB 45, BDM 46, ANTENNA 47, FEED_TXC 49, CAB_TXC "
        "50, "
        "DPX_RXIN 55, PSU_MICRO 56, HLOUT_HLIN 57, TXU 59, RXU 60, CU_TX_TX 61, FU_CU_PFWD 62, FU_CU_PREFL "
        "63, DU 64, "
        "FU 65, CU 66, CAB_HLIN 67, CAB_HLOUT 68, CAB_CAB_HLIO 69, FEED_RXC 71, EXT_TEMP_SENSOR 75, "
        "A/C_INT_FAN 76, "
        "PSA 77, CX 79, FC 80, CC 82, ACCU_CON_BOX 83, ACT_COOL_FAN 85, CXU_TRU_RXA 88, CXU_TRU_RXB 89, "
        "CDU_CDU_PFWD 90, CDU_CDU_PREF 91, TRU_TRU_TX1 92, TRU_TRU_TX2 93, CDU_CXU_RXA 94, CDU_CXU_RXB 95, "
        "CDU_TX_TX 96, AC 97, RXD 98, TMA_CM 99, HCOMB 100, CN 101, CABINET_SUB 102, TIM 103, RXBP 104, "
        "RRU_RXBP_RXA 105, RRU_RXBP_RXB 106, HC 107, AS 108, CD_EXTERNAL 109, CDU_HCU_TX 110, HCU_TRU_TX "
        "111, "
        "CDU_ASU_RXA 112, CDU_ASU_RXB 113, ASU_CDU_RXB 114, ASU_CXU_RXA 115, ASU_CXU_RXB 116, ASU_CDU_RXA "
        "117, "
        "SPLITTER 118, SPLITTER_TRU_RXA 119, SPLITTER_TRU_RXB 120, CDU_SPLITTER_RXA 121, CDU_SPLITTER_RXB "
        "122, "
        "MCPA 123, MCPA_CDU_TX 124, CDU_MCPA_TX 125, CDU_CDU_RXA 126, CDU_CDU_RXB 127, SPLITTER_CXU_RXA 128, "
        "SPLITTER_CXU_RXB 129, DRU_DRU_RXA 130, DRU_DRU_RXB 131, DRU_SPLITTER_RXA 132, DRU_SPLITTER_RXB 133, "
        "SPLITTER_DRU_RXA 134, SPLITTER_DRU_RXB 135, PSU_A 136, RU_EXTERNAL 137, RXBP_DRU_RXA 138, "
        "RXBP_DRU_RXB 139, CDU_RXBP_RXB 141, SC 142, SA 143, PD 144, SH 145, PF 146, RIU 147, ATMA 148, "
        "RUG_RUG_RXA 149, RUG_RUG_RXB 150, RE 151, REC 152, MCTR 153, RUS_RUS_RXA 154, RUS_RUS_RXB 155, "
        "DUG_RUS 156, "
        "RUS_RUS_CPRI 157, REG 158, SX 159, ECM 161, SU 162");
    // Also guards the list itself: a name written twice would fall together in the map and make it
    // smaller.
    ASSERT_EQ(kFuncTypes.size(), 145u);
    // Collects the RU names behind each FuncType, to find numbers that are shared.
    std::map<int, std::set<std::string>> names_of;
    for (int id = 0; id < ru_type_count(); ++id)
    {
        const std::span<const RuTypeCall> calls = ru_type_calls(id);
        // The next line takes the first call, so an empty definition has to end the test here.
        ASSERT_FALSE(calls.empty());
        const RuTypeCall& first = calls[0];
        // The FuncType stands in the third argument; the other two must be empty for the call to
        // set it alone.
        EXPECT_TRUE(Is(first.operation, "set_ru_type_data") && Is(first.a, "") && Is(first.b, ""))
            << ru_type_key(id);
        // Without this stop the at() below would throw for a name missing from the list and hide
        // which one it was.
        ASSERT_TRUE(kFuncTypes.count(RuNameOf(id))) << ru_type_key(id);
        // Compared as text, so the definition must write the number plainly, without leading zeros
        // or blanks.
        EXPECT_EQ(std::string(first.c), std::to_string(kFuncTypes.at(RuNameOf(id)))) << ru_type_key(id);
        names_of[std::stoi(std::string(first.c))].insert(RuNameOf(id));
        int func_types = 0;
        // The conditional takes the whole && expression, so a call adds 1 only when it is a
        // set_ru_type_data call with a FuncType.
        for (const RuTypeCall& call : calls)
            func_types += Is(call.operation, "set_ru_type_data") && *call.c ? 1 : 0;
        EXPECT_EQ(func_types, 1) << ru_type_key(id);
    }
    // FuncType 1 serves TRU and TRX, and 5 serves PS and PSU. With 145 names this leaves 143
    // different FuncTypes.
    for (const auto& [func_type, names] : names_of)
        EXPECT_EQ(names.size(), func_type == 1 || func_type == 5 ? 2u : 1u) << func_type;
}

// The calls of every definition in their order: FuncType; for ANTENNA the antenna-system id; name;
// RU type; TX delays; the parameters by ascending id, the calls of one id together; a cable's loss,
// product number and closing call. Only FEED_RXC's name follows its parameters.
TEST(RuTypes, EveryDefinitionKeepsTheOrderOfItsCalls)
{
    for (int id = 0; id < ru_type_count(); ++id)
    {
        SCOPED_TRACE(ru_type_key(id));
        // FEED_RXC is the one name whose name text comes last, so its name call gets rank 6,
        // behind the parameters, instead of 2.
        const bool feed_rxc = Is(RuNameOf(id), "FEED_RXC");
        // Each call is turned into the rank of its place in the order, and the list of ranks must
        // then be ascending. Equal neighbours are allowed, since TX delays and parameters may take
        // several calls.
        std::vector<int> ranks;
        std::vector<std::string> ids;
        for (const RuTypeCall& call : ru_type_calls(id))
        {
            int rank = 0;
            // The field that is filled tells what the call sets: the third is the FuncType (0),
            // the first the name (2, or 6 for FEED_RXC), and otherwise it is the RU type (3).
            if (Is(call.operation, "set_ru_type_data"))
                rank = *call.c ? 0 : *call.a ? (feed_rxc ? 6 : 2) : 3;
            else if (Is(call.operation, "add_passive_parameter"))
                rank = Is(call.a, "ANTENNA_SYSTEM_ID") ? 1 : 5;
            else if (Is(call.operation, "add_passive_value"))
                rank = 4;
            else
                rank = Is(call.operation, "add_cable") ? 7 : 8;
            ranks.push_back(rank);
            if (Is(call.operation, "add_passive_parameter"))
            {
                // Repeated ids side by side are kept once. An id that came back after another one
                // would be stored again and break the order checked below.
                if (ids.empty() || ids.back() != std::string(call.b))
                    ids.emplace_back(call.b);
            }
        }
        EXPECT_TRUE(std::is_sorted(ranks.begin(), ranks.end()));
        // Text order serves as number order here because the ids have a fixed width: "RX0009"
        // comes before "RX0010".
        EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
        EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size()); // one run per id
        // Rank 7 is add_cable, so only cables enter this branch.
        if (std::find(ranks.begin(), ranks.end(), 7) != ranks.end())
        {
            // The FuncType and the three closing calls make at least four, which also keeps the
            // index ranks.size() - 3 valid.
            ASSERT_GE(ranks.size(), 4u);
            EXPECT_EQ(ranks.back(), 8);
            // The loss is third from the end. As the ranks ascend and the last is 8, the call
            // between them is the one add_cable: four calls give the ranks 0, 5, 7, 8.
            const RuTypeCall& loss = ru_type_calls(id)[ranks.size() - 3];
            EXPECT_TRUE(Is(loss.a, "CABLE_LOSS") && Is(loss.b, "RX0001"));
        }
        // Holds both ways: FEED_RXC must end with its name, and no other definition may.
        EXPECT_EQ(ranks.back() == 6, feed_rxc);
    }
}

// What tells the units of one RU name apart: name text / RU type (TX delay, "b" per band) of every
// definition, in definition order.
TEST(RuTypes, TheTellingRows)
{
    const std::vector<Summary> all = All();
    // Joins the rows of one RU name in definition order, so a swapped, added or missing definition
    // changes the text.
    auto told = [&](const char* ru_name)
    {
        std::string out;
        for (const Summary& s : all)
        {
            if (s.ru_name != ru_name)
                continue;
            out += out.empty() ? "" : ", ";
            // A missing name text shows as "-", and the RU type follows a slash only when one is
            // set. "CU_9E" therefore has no RU type, while "CDU-Dummy/0" has the RU type 0.
            out += (s.name_text.empty() ? "-" : s.name_text) + (s.ru_type.empty() ? "" : "/" + s.ru_type);
            std::string delays;
            // A delay without a band is written alone, as in "(645)"; with a band it becomes
            // "17784b8", that is 17784 for band 8.
            for (const auto& [value, band] : s.delays)
                delays += (delays.empty() ? "" : " ") + (band.empty() ? value : value + "b" + band);
            if (!delays.empty())
                out += " (" + delays + ")";
        }
        return out;
    };
    // The delays shared by most TRX rows: 17784 in each of the four bands.
    const std::string plain = " (17784b8 17784b9 17784b18 17784b19)";
    std::string trx;
    // Nine DRU rows, then three RUG rows and the five single ones below give the 17 TRX
    // definitions of the census. The DTRU row differs from the rest: it lists band 4 as well and
    // has 17798 in band 9.
    for (int i = 0; i < 9; ++i)
        trx += "DRU/6" + plain + ", ";
    for (int i = 0; i < 3; ++i)
        trx += "RUG/6" + plain + ", ";
    trx += "BSU/7" + plain + ", DUG/8" + plain +
           ", DTRU/3 (17784b4 17784b8 17798b9 17784b18 17784b19), RRU/4" + plain + ", RRU/5" + plain;
    // The names whose definitions differ, or that need their whole row spelled out. Repeated
    // entries such as ANTENNA/0 are separate definitions that name text and RU type do not tell
    // apart.
    const struct
    {
        const char* ru_name;
        std::string definitions;
    } kTold[] = {
        {"CU", "CU_9E (645), CU_18 (500), CU_19 (500)"},
        {"DU", "DU_9E, DU_18, DU_19"},
        {"FU", "FU_9DE/2 (130), FU_18/1 (45), FU_18D/2 (60), FU_19/1 (45), FU_19D/2 (60)"},
        {"CDU", "CDU-Dummy/0 (0), CDUC+18D/4 (138), CDUC+19D/4 (138), CDU_C+9D/4 (138), CDUC+9DR/4 (138), "
                "CDU_A9D/1 (105), CDU_A18/1 (105), CDU_A19/1 (105), CDU_M9D/7 (105), CDU_M9/7 (105), "
                "CDU_M18D/7 (105), CDU_M18/7 (105), CDU_M19D/7 (105), CDU_M19/7 (105), CDU_G9/8 (105), "
                "CDU_G18/8 (105), CDU_G19/8 (105), CDU_G8/8 (105), CDU_J9/8 (105), CDU_J18/8 (105), "
                "CDU_J19/8 (105), CDU_J8/8 (105), CDU_K9/8 (105), CDU_K18/8 (105), CDU_K19/8 (105), "
                "CDU_K8/8 (105), CDU_G4/8 (380), CDU_F9/9 (960), CDU_F18/9 (914), CDU_F19/9 (914), "
                "CDU_C9D/2 (105), CDU_C18/2 (105), CDU_C19/2 (105), CDU_L8/10 (105), CDU_L19/10 (105)"},
        {"TRX", trx},
        {"TRU", "TCB/1 (17798b9 17784b18 17784b19), TRU/0 (17798b9 17784b18 17784b19)"},
        {"EC", "DXU/1, IXU/2, RRU/3, RRU/4, MU/1, BSU/5, DUG/1, DUG/6, ECU/0"},
        {"DX", "DXU/0, DXB/1, IXU/2, MU/0, BSU/3, DUG/0, DUG/4"},
        {"RXD", "RXD-Dummy/0 (0), RUG/3, RRU/4, RRU/5, RRU/6, DTRU/0, RRU/0, RRU/2, DRU/3"},
        {"HCOMB", "HCOMB-Dummy/0 (0), DRU/1, DTRU/0, RUG/1"},
        {"RE", "RRU/0, RRU/1, RRU/2"},
        {"MCTR", "RRU/0, RRU/1, RRU/2, RRU/0, RRU/1, RRU/2, RRU/0, RRU/1"},
        {"PS", "PSU/9, PSU/10, PSU/11, PSU/0"},
        {"PSU", "PSU_230/7, PSU_48/8"},
        {"ANTENNA", "ANTENNA/0, ANTENNA/0, ANTENNA/0, ANTENNA/0, ANTENNA/0, ANTENNA/0, ANTENNA/0, ANTENNA/0, "
                    "ANTENNA/0, ANTENNA/0, ANTENNA/0, ANTENNA/0, ANTENNA/0, ANTENNA/0, ANTENNA/0, ANTENNA/0, "
                    "AAU 500W/1, AAU 500W/1, AAU 1250W/1, CEU/1"},
        {"ALNA_B", "TMA_B, TMA_B, TMA_B, TMA_B, TMA_B, TMA_B, TMA_B, TMA_B, TMA_B, TMA_B, TMA_B, TMA_B"},
        {"CABINET",
         "Kolm_Diro, Kolm_GiluMCPA, Kolm_Dezu, Kolm_Hodu, Kolm_Jemi, Kolm_Gexo, Kolm_Jabo, Kolm_Bemi, "
         "Kolm_Bira, Kolm_Goba, Kolm_Bolu, Kolm_Feso, Kolm_Gupa, Kolm_Hiva, Kolm_Hami, Kolm_Heko"},
        {"CABINET_SUB",
         "Kolm_Fuvo_V2/0, Kolm_Fipo_V2/0, Kolm_Buxe_V3/1, Kolm_Fipo_V3/0, Kolm_Fazo_V2/1, "
         "Kolm_Gexo_V2/0, Kolm_Hupe_V2/1, Kolm_Jabo_V2/0, Kolm_Doka_V2/0, Kolm Joka/6, Kolm_Fuvo/0, "
         "Kolm Kevo/6, Kolm Lafe/7, Kolm Jiru/6, Kolm Kixa/6, Kolm Koru/6, Kolm Kalu/6, Kolm Jufe/6, "
         "Kolm Kusi/6, Kolm_Buxe/1, Kolm_Gavi/2, Kolm_Dafo/3, Kolm_Duvi/2, Kolm_Fipo/4, "
         "Kolm_BuxeI/1, Kolm_GiluTRX/5, Kolm_Doka/0"},
        {"SPLITTER",
         "SPLITTER/0, SPLITTER/0, SPLITTER/0, SPLITTER_03/0, SPLITTER_03/0, EXT_SPLITTER/0, EHCU/0"},
        {"HC", "HCU/0, HCU/0, EHCU/0"},
        {"RU_EXTERNAL", "EXTERNAL_DRU/0, EXTERNAL_RUG/0, EXTERNAL_RUG/0, EXTERNAL_RU/1, EXTERNAL_RU/1"},
        {"CD_EXTERNAL", "EXTERNAL_CDU/0, EXTERNAL_CDU/0, EXTERNAL_CDU/0, EXTERNAL_RRU/0"},
        {"BF", "BFU/1, BFU/0"},
        {"BATTERY", "BATTERY/0, BATTERY/1"},
        {"INT_TEMP_SENSOR", "TEMP INLET/0, TEMP OUTLET/1"},
        {"MCPA", "MCPA, SCPA/0"},
        {"REG", "ULVO/0, ULVO32/1"},
        {"SC", "SCU/0, SUP/1"},
        {"FAN", "-, FAN GROUP"},
        {"FEED_RXC", "CDU_SPL_LOSS"},
    };
    for (const auto& row : kTold)
        EXPECT_EQ(told(row.ru_name), row.definitions) << row.ru_name;
    // The other units with one name text.
    const std::map<std::string, std::string> kOneName = {{"AS", "ASU"},
                                                         {"ATMA", "ATMA"},
                                                         {"BATTERY_BOX", "BATTERY BOX"},
                                                         {"BDM", "BDM/0"},
                                                         {"CC", "CCU_01/0"},
                                                         {"CX", "CXU/0"},
                                                         {"DC/DC_CONVERTER", "DC/DC CONV"},
                                                         {"ECM", "ECM/0"},
                                                         {"FC", "FCU/0"},
                                                         {"HEAT_EXCHANGER", "HEAT EXCHG"},
                                                         {"HEATING_UNIT", "HEATING UNIT"},
                                                         {"HUM_SENSOR", "HUM SENSOR"},
                                                         {"H/E_EXT_FAN", "H/E EXT FAN"},
                                                         {"H/E_INT_FAN", "H/E INT FAN"},
                                                         {"A/C_EXT_FAN", "A/C EXT FAN"},
                                                         {"A/C_INT_FAN", "A/C INT FAN"},
                                                         {"AC", "ACCU_02_DU/0"},
                                                         {"ACCU_CON_BOX", "ACCU_02_CU"},
                                                         {"ACTIVE_COOLER", "ACTIVECOOLER"},
                                                         {"ACT_COOL_FAN", "ACT_COOL_FAN"},
                                                         {"EXT_TEMP_SENSOR", "TEMP OUTSIDE"},
                                                         {"PD", "PDU/0"},
                                                         {"PF", "PFU"},
                                                         {"PSU_A", "PSU"},
                                                         {"PSU_MICRO", "PSU MICRO"},
                                                         {"REC", "DUG/0"},
                                                         {"RIU", "RIU"},
                                                         {"RXU", "RXU/0"},
                                                         {"SA", "SAU/0"},
                                                         {"SH", "SHU"},
                                                         {"SU", "SU/0"},
                                                         {"SX", "SXU"},
                                                         {"TMA_CM", "TMA_CM"},
                                                         {"TXU", "TXU/0"}};
    // The expected text has no comma, so each of these names must also have exactly one
    // definition.
    for (const auto& [ru_name, name] : kOneName)
        EXPECT_EQ(told(ru_name.c_str()), name) << ru_name;
    // Several definitions with the same name text and neither RU type nor TX delay; only their
    // number shows here.
    EXPECT_EQ(told("RXBP"), "RXBP, RXBP, RXBP, RXBP");
    EXPECT_EQ(told("CN"), "CNU, CNU");
}

// The passive parameters of all 796 definitions: per RU name the ids, their labels, the hexadecimal
// digits of one call and the calls a definition makes.
TEST(RuTypes, ThePassiveParameterVocabulary)
{
    // What one parameter id must look like in the definitions that carry it.
    struct Word
    {
        const char* label;
        const char* id;
        // The length of one call's data, not of the whole parameter: ALNA_GAIN has two digits per
        // call, and 1026 calls make 2052 digits.
        std::size_t digits;
        // The allowed numbers of calls. A definition must match one of them, and all of them must
        // turn up somewhere among the definitions.
        std::set<int> calls;
    };
    const std::vector<Word> kCable = {{"CABLE_LOSS", "RX0001", 4, {1}}};
    const std::vector<Word> kFeeder = {{"FEEDER_DELAY", "RX0001", 4, {1}}, {"FEEDER_LOSS", "RX0002", 4, {1}}};
    // The order counts: the first nine are what every antenna has, and the last six come only with
    // the full set of fifteen.
    const std::vector<Word> kAntenna = {{"ANTENNA_SYSTEM_ID", "RX0001", 2, {1}},
                                        {"ALNA_SUPPORT", "RX0002", 2, {1}},
                                        {"VSWR_SUPERVISION", "RX0003", 2, {1}},
                                        {"VSWR_CLASS1", "RX0004", 8, {1}},
                                        {"VSWR_CLASS2", "RX0005", 8, {1}},
                                        {"MEASURED_VSWR_VALUE", "RX0006", 8, {1}},
                                        {"TX_POWER_REDUCED", "RX0007", 2, {1}},
                                        {"EXPECTED_LOSS", "RX0008", 4, {1, 60}},
                                        {"GAIN_ESTIMATION_CRITERIA", "RX0009", 2, {1}},
                                        {"AAU_DELAY", "RX0010", 4, {2}},
                                        {"AAU_RX_GAIN", "RX0011", 2, {64, 152, 189}},
                                        {"AAU_ARFCN_INFO", "RX0012", 4, {2}},
                                        {"AAU_TX_GAIN_COMP", "RX0013", 4, {15, 32, 40}},
                                        {"AAU_TX_COMPRESSION_P0", "RX0014", 4, {1}},
                                        {"AAU_LNA_SUPPORT", "RX0015", 2, {1}}};
    // Shared by ALNA_A and ALNA_B, which must follow the same vocabulary.
    const std::vector<Word> kAlna = {{"ALNA_DELAY", "RX0001", 4, {1}},
                                     {"ALNA_TYP_CURRENT", "RX0002", 4, {1}},
                                     {"ALNA_GAIN", "RX0003", 2, {126, 176, 301, 376, 1026}},
                                     {"ALNA_ARFCN_INFO", "RX0004", 4, {2}},
                                     {"ALNA_SUP_LIMITS", "RX0005", 4, {4}},
                                     {"ALNA_TX_DELAY", "RX0006", 4, {1}},
                                     {"ALNA_TYPE", "RX0007", 2, {1}}};
    // Builds the two-word list of units that have just a delay and a loss, always under RX0001 and
    // RX0002.
    auto delay_loss = [](const char* delay, const char* loss) {
        return std::vector<Word>{{delay, "RX0001", 4, {1}}, {loss, "RX0002", 4, {1}}};
    };
    // Cables, feeders and BATTERY are missing here on purpose of the loop below, which handles
    // them before it looks in this map.
    std::map<std::string, std::vector<Word>> vocabulary = {
        {"ANTENNA", kAntenna},
        {"ALNA_A", kAlna},
        {"ALNA_B", kAlna},
        {"RXBP",
         {{"RXBP_DELAY", "RX0001", 4, {1}},
          {"RXBP_LOSS", "RX0002", 2, {126, 176, 301, 376}},
          {"RXBP_ARFCN_INFO", "RX0003", 4, {2}}}},
        {"AS",
         {{"AS_PATH_DESC", "RX0001", 2, {108}},
          {"AS_LOSS_1", "RX0002", 4, {1}},
          {"AS_LOSS_2", "RX0003", 4, {1}},
          {"AS_LOSS_3", "RX0004", 4, {1}},
          {"AS_DELAY_1", "RX0005", 4, {1}},
          {"AS_DELAY_2", "RX0006", 4, {1}}}},
        {"HC",
         {{"HC_PATH_DESC", "RX0001", 2, {24, 36, 96}},
          {"HC_LOSS", "RX0002", 4, {1}},
          {"HC_DELAY", "RX0003", 4, {1}}}},
        {"CN",
         {{"CN_PATH_DESCR", "RX0001", 2, {18}},
          {"CN_LOSS", "RX0002", 4, {1}},
          {"CN_DELAY", "RX0003", 4, {1}}}},
        {"SPLITTER",
         {{"SPLITTER_DELAY", "RX0001", 4, {1}},
          {"SPLITTER_LOSS", "RX0002", 4, {1}},
          {"SPLITTER_DC_TRANSPARENT_PORT", "RX0003", 2, {5, 9, 13, 17}}}},
        {"MCPA",
         {{"MCPA_DELAY", "RX0001", 4, {1}},
          {"MCPA_LOSS", "RX0002", 4, {1}},
          {"MCPA_TX_REDUNDANCY_SWITCH", "RX0003", 4, {1}}}},
        {"ATMA", delay_loss("ATMA_DELAY", "ATMA_LOSS")},
        {"RIU", delay_loss("RIU_DELAY", "RIU_LOSS")},
        {"RU_EXTERNAL", delay_loss("RU_EXTERNAL_DELAY", "RU_EXTERNAL_LOSS")},
        {"CD_EXTERNAL", delay_loss("CD_EXTERNAL_DELAY", "CD_EXTERNAL_LOSS")},
        {"MCTR", {{"CC_PORT_CTRL", "RX0001", 2, {1, 3, 5, 7}}}},
        {"TRX", {{"RX_OUT_LOSS_IDB", "RX0001", 2, {1, 5}}}},
        {"TRU", {{"RX_OUT_LOSS_IDB", "RX0001", 2, {1}}}},
        {"DX", {{"IP_PSTU_E1", "PX0001", 2, {1}}}},
        {"INT_TEMP_SENSOR", {{"TEMP_DATA", "EX0001", 8, {1}}}},
        {"EXT_TEMP_SENSOR", {{"TEMP_DATA", "EX0001", 8, {1}}}},
        {"HUM_SENSOR", {{"HUM_DATA", "EX0001", 8, {1}}}},
    };
    // Label and data in the order of the ids EX0001 to EX0012. The data differ in length, from two
    // to six digits, so they are compared as a whole.
    const char* const kBattery[][2] = {{"DISCONNECT_VOLTAGE_PRIO", "00D0"},
                                       {"DISCONNECT_VOLTAGE_MAIN", "00D2"},
                                       {"RECONNECT_VOLTAGE", "00FF"},
                                       {"TEMP_ALARM_RAISE_LIMIT", "0037"},
                                       {"TEMP_ALARM_CEASE_LIMIT", "0005"},
                                       {"CHARGING_CONTROL_MODE", "05"},
                                       {"BATTERY_TYPE", "00"},
                                       {"EXPECTED_BACKUP_TIME", "0100"},
                                       {"DAYS_BETWEEN_BOOST_CHARGING", "00AF"},
                                       {"CHARGE_TIME_EVENT", "06"},
                                       {"CHARGE_TIME_TIME", "06"},
                                       {"PERFORM_FIRST_BOOST_CHARGING", "000000"}};
    // Parameters with the same data in every definition that has them, keyed by label and not by
    // id, since ids are reused from unit to unit.
    const std::map<std::string, std::string> kFixed = {{"ANTENNA_SYSTEM_ID", "41"},
                                                       {"MEASURED_VSWR_VALUE", "00000000"},
                                                       {"IP_PSTU_E1", "00"},
                                                       {"TEMP_DATA", "3F800000"},
                                                       {"HUM_DATA", "41200000"}};
    std::map<std::string, std::set<int>> runs; // label -> the call counts met
    int with_parameters = 0, batteries = 0;
    for (const Summary& s : All())
    {
        SCOPED_TRACE(s.ru_name);
        // Definitions without parameters are left out here and from the count as well; the total
        // below shows that none is missing.
        if (s.parameters.empty())
            continue;
        ++with_parameters;
        std::vector<Word> words;
        // The order of the branches follows ShapeOf: cable first, then feeder.
        if (s.cable)
            words = kCable;
        else if (std::find(std::begin(kFeeders), std::end(kFeeders), s.ru_name) != std::end(kFeeders))
            words = kFeeder;
        else if (s.ru_name == "BATTERY")
        {
            // BATTERY has two definitions, but only one carries parameters, so this branch runs
            // once.
            ++batteries;
            ASSERT_EQ(s.parameters.size(), 12u);
            int i = 0;
            // The map runs through the ids in ascending order, so i keeps step with the rows of
            // kBattery.
            for (const auto& [id, p] : s.parameters)
            {
                // Pads the number to four digits: i = 0 gives "EX0001" and i = 9 gives "EX0010".
                EXPECT_EQ(id, "EX" + std::string(i < 9 ? "000" : "00") + std::to_string(i + 1));
                EXPECT_EQ(p.label, kBattery[i][0]);
                EXPECT_EQ(p.data, kBattery[i][1]);
                EXPECT_EQ(p.calls, 1);
                ++i;
            }
            continue;
        }
        else
        {
            // Must come before the lookup, because operator[] would otherwise insert an empty list
            // for an unknown name.
            ASSERT_TRUE(vocabulary.count(s.ru_name)) << "parameters of " << s.ru_name;
            words = vocabulary[s.ru_name];
        }
        // An antenna with all fifteen parameters is held to the whole list, any other to its first
        // nine. A number in between fails the size check below.
        const bool active = s.ru_name == "ANTENNA" && s.parameters.size() == 15;
        if (s.ru_name == "ANTENNA" && !active)
            words.resize(9);
        // Equal sizes and the presence of every listed id together leave no room for an extra
        // parameter.
        ASSERT_EQ(s.parameters.size(), words.size());
        for (const Word& word : words)
        {
            ASSERT_TRUE(s.parameters.count(word.id)) << word.id;
            const Summary::Parameter& p = s.parameters.at(word.id);
            EXPECT_EQ(p.label, word.label);
            // Compared with a set of one length, so every single call must have it, not only the
            // sum.
            EXPECT_EQ(p.digits, std::set<std::size_t>{word.digits}) << word.label;
            EXPECT_TRUE(word.calls.count(p.calls)) << word.label << " " << p.calls;
            // Gathered over all definitions and checked after the loop.
            runs[word.label].insert(p.calls);
            // RXBP data may contain small hexadecimal letters, except in its delay. The comparison
            // with a std::string compares the characters and not the pointers.
            const bool lower_allowed = s.ru_name == "RXBP" && word.label != std::string("RXBP_DELAY");
            EXPECT_TRUE(std::all_of(p.data.begin(), p.data.end(),
                                    [&](char c)
                                    {
                                        // std::isdigit is undefined for negative values, hence the
                                        // cast.
                                        return std::isdigit(static_cast<unsigned char>(c)) ||
                                               (c >= 'A' && c <= 'F') ||
                                               (lower_allowed && c >= 'a' && c <= 'f');
                                    }))
                << word.label << " " << p.data;
            if (kFixed.count(word.label))
            {
                EXPECT_EQ(p.data, kFixed.at(word.label));
            }
        }
    }
    // The sum is 631, so every cable, feeder, antenna, amplifier, TRX and TRU has parameters. The
    // other 165 are the name units without parameters and the eight with a FuncType only.
    EXPECT_EQ(with_parameters, 492 + 26 + 20 + 24 + 19 + 50);
    EXPECT_EQ(batteries, 1);
    // Every length the content names occurs.
    for (const auto& [name, words] : vocabulary)
        for (const Word& word : words)
            EXPECT_EQ(runs[word.label].size() >= word.calls.size(), true) << word.label;
    EXPECT_EQ(runs["ALNA_GAIN"], (std::set<int>{126, 176, 301, 376, 1026}));
}

// 492 cables: 54 look their number up, four give their own RU name, one "HCU", and 433 a number of the
// maker's form (three letters, three digits, two to four digits, and mostly a revision of one to five).
TEST(RuTypes, ProductNumberCensus)
{
    // Group 1 holds the two to four digits and group 3 the revision without its slash.
    const std::regex form("[A-Z]{3} [0-9]{3} ([0-9]{2,4})(/([0-9]{1,5}))?");
    int undefined = 0, own = 0, hcu = 0, maker = 0;
    std::map<std::string, int> forms;
    std::set<std::string> numbers;
    for (const Summary& s : All())
    {
        if (!s.cable)
            continue;
        std::smatch m;
        // The special values are taken out first, so that only the rest is measured against the
        // form.
        if (s.product == "UNDEFINED")
            ++undefined;
        else if (s.product == s.ru_name)
        {
            ++own;
            // These two names have two definitions each, which makes the four.
            EXPECT_TRUE(s.ru_name == "CDU_CDU_RXA" || s.ru_name == "CDU_CDU_RXB") << s.ru_name;
        }
        else if (s.product == "HCU")
            ++hcu;
        else if (std::regex_match(s.product, m, form))
        {
            ++maker;
            // The key is the two group lengths: four digits with a revision of five count as
            // "4-5". Without a revision the third group is unmatched and has length 0, as in
            // "4-0".
            ++forms[std::to_string(m[1].length()) + "-" + std::to_string(m[3].length())];
            // The form itself allows at most 3 + 1 + 3 + 1 + 4 + 1 + 5 = 18 characters, so a
            // matching number stays within this limit.
            EXPECT_LE(s.product.size(), 22u);
            numbers.insert(s.product);
        }
        else
            ADD_FAILURE() << s.ru_name << " " << s.product;
    }
    EXPECT_EQ(undefined, 54);
    EXPECT_EQ(own, 4);
    EXPECT_EQ(hcu, 1);
    // 54 + 4 + 1 + 433 = 492, the number of cables in the census.
    EXPECT_EQ(maker, 433);
    // As many different numbers as cables that have one, so no two cables share a number.
    EXPECT_EQ(numbers.size(), 433u);
    EXPECT_EQ(forms["4-5"], 192);
    EXPECT_EQ(forms["3-5"], 138);
    EXPECT_EQ(forms["2-5"], 76);
    EXPECT_EQ(maker - forms["4-5"] - forms["3-5"] - forms["2-5"], 27); // the shorter ones
}

// The names an IDB read accepts for its radio units are those the definitions give the radio units
// (FuncType 151), as the writer writes them: every IDB the configuration database creates reads back.
TEST(RuTypes, TheAcceptedRadioUnitNamesAreThoseOfTheRadioUnitDefinitions)
{
    // Each name once, in the order of its first definition. The three RE definitions all say "RRU"
    // and leave one entry.
    std::vector<std::string> given;
    for (const Summary& s : All())
        if (s.func_type == "151" && !s.name_text.empty())
        {
            std::string name = s.name_text;
            // The names are compared in capitals, the form in which the written IDB shows them.
            for (char& c : name)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            if (std::find(given.begin(), given.end(), name) == given.end())
                given.push_back(name);
        }
    std::vector<std::string> listed;
    std::istringstream lines(ReadFile(VELK_SOURCE_DIR "/kolm/protocol/data/radio_unit_names.txt"));
    // Blank lines and lines that begin with '#' are not names.
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] != '#')
            listed.push_back(line);
    // The order counts too: the file must list the names in definition order.
    EXPECT_EQ(listed, given);
    EXPECT_EQ(given, std::vector<std::string>{"RRU"});
}

TEST(RuTypes, KeysNameTheirDefinitions)
{
    EXPECT_EQ(ru_type_count(), 796);
    EXPECT_EQ(ru_type_key(ru_type_id("CU.02")), std::string("CU.02"));
    // CU has three definitions, so number 04 is unknown and answers -1, as a null key does.
    EXPECT_EQ(ru_type_id("CU.04"), -1);
    EXPECT_EQ(ru_type_id(nullptr), -1);
    // 796 is one past the last id. It gives an empty string and not null, and an id of -1 gives an
    // empty span, so both results can be used without a check.
    EXPECT_STREQ(ru_type_key(796), "");
    EXPECT_TRUE(ru_type_calls(-1).empty());
}

// A definition run on an instance of its own in a model, the registry alone loaded: the cable table is
// empty, so a cable that looks its number up keeps "UNDEFINED"; the antenna takes 41 + position as its
// antenna-system id; an instance nobody added is reported by the engine and changes nothing.
TEST(RuTypeRuns, WhatADefinitionLeavesOnItsInstance)
{
    DataFolder folder;
    StartWithoutContent();
    reset_model();
    add_hardware_row("CU_TX_TX", "0", 3, "", "", "", "");
    add_hardware_row("ANTENNA", "-1", 2, "", "", "", "");
    add_ru("CU_TX_TX", "0", 1, 3, -1, 0, "D18d_2_12", nullptr);
    // The definition is run on an instance that add_ru has already made, with the same unit name
    // and instance text.
    run_ru_type(ru_type_id("CU_TX_TX.01"), "CU_TX_TX", "0", RuTypeArguments{"D18d_2_12", 77, 2, 3});
    const HardwareRow* cable = find_instance("CU_TX_TX", 0, kInstanceOfBlock);
    // An assertion and not an expectation, because the pointer is used right after it.
    ASSERT_NE(cable, nullptr);
    EXPECT_EQ(cable->product_number, "UNDEFINED");
    ASSERT_TRUE(cable->passive_params);
    EXPECT_EQ(cable->passive_params->params[0].id, "RX0001");
    EXPECT_EQ(cable->passive_params->params[0].value, "0009");

    // The first position, one in between, the last that counts and the first beyond: they give 41,
    // 44, 52 and, for 12, 41 again.
    for (int position : {0, 3, 11, 12})
    {
        const std::string instance = std::to_string(position);
        add_ru("ANTENNA", instance.c_str(), 1, 2, -1, 0, "", nullptr);
        RuTypeArguments arguments;
        arguments.position = position;
        run_ru_type(ru_type_id("ANTENNA.01"), "ANTENNA", instance.c_str(), arguments);
        const HardwareRow* antenna = find_instance("ANTENNA", position, kInstanceOfBlock);
        ASSERT_NE(antenna, nullptr);
        EXPECT_EQ(antenna->passive_params->params[0].value,
                  position < 12 ? std::to_string(41 + position) : "41");
        EXPECT_EQ(antenna->type_data->subtype, "ANTENNA");
        // 47 is the FuncType that the list above gives for ANTENNA.
        EXPECT_EQ(antenna->type_data->second, 47);
    }
    // Two parameters for an instance nobody added: two lines, and nothing made.
    const std::string before = folder.Log();
    // The FEED_RXA instance was never added. Its definition has a delay and a loss, and each of
    // the two is reported on its own line.
    run_ru_type(ru_type_id("FEED_RXA.01"), "FEED_RXA", "0", RuTypeArguments{});
    EXPECT_EQ(folder.Log().substr(before.size()),
              "ERROR: Unable to create passive data, no such instance, FEED_RXA_0\r\n"
              "ERROR: Unable to create passive data, no such instance, FEED_RXA_0\r\n");
    pomu_exit();
}

// The units of the content's edge cases in one written site, read back by kolm's reader.
class RuTypeSite : public ContentSite
{
protected:
    // Adds a unit to the site and then runs the definition on that same instance; the definition
    // needs the instance to exist, as the run test above shows.
    static void Add(const char* unit, const char* instance, int bank, const char* key, int position = 0)
    {
        add_ru(unit, instance, 2, bank, 0, 0, "", nullptr);
        RuTypeArguments arguments;
        arguments.position = position;
        run_ru_type(ru_type_id(key), unit, instance, arguments);
    }

    // Finds the first definition of an RU name that fits, by what it does and not by its number,
    // and gives an empty string when none fits. The name is tested first, so a predicate may use
    // at() on parameters that other units lack.
    static std::string Key(const char* ru_name, const std::function<bool(const Summary&)>& fits)
    {
        for (int id = 0; id < ru_type_count(); ++id)
            if (RuNameOf(id) == std::string(ru_name) && fits(Summarise(id)))
                return ru_type_key(id);
        return "";
    }
};

TEST_F(RuTypeSite, TheEdgeCasesInAWrittenIdb)
{
    // Static, so that the lambda below can use the keys although it captures nothing.
    static const std::string kThreeCalls =
        Key("MCTR", [](const Summary& s) { return s.parameters.at("RX0001").calls == 3; });
    static const std::string kLongGain =
        Key("ALNA_A", [](const Summary& s) { return s.parameters.at("RX0003").calls == 1026; });
    static const std::string kGilu =
        Key("CABINET", [](const Summary& s) { return s.name_text == "Kolm_GiluMCPA"; });
    ASSERT_FALSE(kThreeCalls.empty() || kLongGain.empty() || kGilu.empty());
    extra_ = []
    {
        Add("ACCU", "0", 2, "ACCU.01");
        Add("SPLITTER_TRU_RXA", "0", 3, "SPLITTER_TRU_RXA.01");
        Add("CAB_RXA", "0", 3, "CAB_RXA.10");
        Add("MCTR", "0", 0, kThreeCalls.c_str());
        Add("ALNA_A", "0", 2, kLongGain.c_str());
        Add("ANTENNA", "0", 2, "ANTENNA.01", 0);
        // Same definition as the instance before, but at position 3, so the two antennas differ
        // only in their antenna-system id: 41 and 44.
        Add("ANTENNA", "1", 2, "ANTENNA.01", 3);
        Add("CABINET", "0", 2, kGilu.c_str());
        Add("TRU", "0", 0, "TRU.02");
    };
    const std::string text = Written(Request({"Bemi", {"Bemi"}, kNoSystem, kNoSystem, kTrx8}), "edges.cfg");
    auto has = [&](const std::string& piece) { return text.find(piece) != std::string::npos; };
    // A unit whose definition sets its FuncType only: RU type 0 and its own name.
    EXPECT_TRUE(has("0\t\t// RU Type (1)\r\n10\t\t// Functype (1)\r\n\"ACCU\"\t\t// RU Name (12)"));
    // A splitter cable without a name text is written by its FuncType's name; another cable by its own.
    EXPECT_TRUE(has("0\t\t// RU Type (1)\r\n119\t\t// Functype (1)\r\n\"SPLITTRU_RXA\"\t// RU Name (12)"));
    EXPECT_TRUE(has("0\t\t// RU Type (1)\r\n27\t\t// Functype (1)\r\n\"CAB_RXA\"\t// RU Name (12)"));
    // Three calls of one id: one parameter of three bytes.
    EXPECT_TRUE(has("  RX0001\t\t// Id (2?)\r\n  3\t\t\t// Length (2?)\r\n  01C8CA\t\t\t// Data\r\n"));
    // 1026 calls of two digits: one parameter of 1026 bytes.
    const std::size_t gain = text.find("  RX0003\t\t// Id (2?)\r\n  1026\t\t\t// Length (2?)\r\n  ");
    ASSERT_NE(gain, std::string::npos);
    // Starting 40 characters on skips the indents of the id and length lines, so the next double
    // blank is the indent of the data line, and the data begin right behind it.
    const std::size_t data = text.find("  ", gain + 40) + 2;
    // The data end at the first tab: 1026 bytes of two digits are 2052 characters.
    EXPECT_EQ(text.find('\t', data) - data, 2052u);
    // The antenna systems by position.
    EXPECT_TRUE(has("  RX0001\t\t// Id (2?)\r\n  1\t\t\t// Length (2?)\r\n  41\t\t\t// Passive Data\r\n"));
    // 41 + 3, from the antenna added at position 3.
    EXPECT_TRUE(has("  RX0001\t\t// Id (2?)\r\n  1\t\t\t// Length (2?)\r\n  44\t\t\t// Passive Data\r\n"));
    // A name longer than the IDB's twelve characters is cut, and the cut is logged.
    EXPECT_TRUE(has("\"KOLM_GILUMCP\"\t// RU Name (12)"));
    // The name in capitals has 13 characters, so its final A is lost in the IDB, while the warning
    // still gives it in full.
    EXPECT_THAT(Log(), HasSubstr("WARNING: RU name KOLM_GILUMCPA of "));
}

// A TRU of the bands 9, 18 and 19 gets the delay of the station's band, and none in band 8.
TEST_F(RuTypeSite, TheTxDelayOfTheStationsBand)
{
    extra_ = [] { Add("TRU", "0", 0, "TRU.02"); };
    // TRU.02 lists 17798 for band 9 and 17784 for bands 18 and 19. Band 8 is not among them, and
    // the IDB then shows 0.
    const struct
    {
        const char* trx;
        const char* file;
        const char* delay;
    } kBands[] = {{kTrx8, "band8.cfg", "0"}, {kTrx9, "band9.cfg", "17798"}, {kTrx18, "band18.cfg", "17784"}};
    for (const auto& band : kBands)
    {
        SCOPED_TRACE(band.trx);
        const std::string text =
            Written(Request({"Bemi", {"Bemi"}, kNoSystem, kNoSystem, band.trx}), band.file);
        // The search starts from the unit's own name, because other units in the IDB may have
        // delay lines too.
        const std::size_t tru = text.find("\"TRU\"\t\t// RU Name (12)");
        ASSERT_NE(tru, std::string::npos);
        const std::size_t delay = text.find("\t\t// TX Delay Value (0)", tru);
        ASSERT_NE(delay, std::string::npos);
        // The value stands before its remark on the same line, so the line start is looked up
        // backwards and the text between the two is the delay.
        const std::size_t line = text.rfind("\n", delay) + 1;
        EXPECT_EQ(text.substr(line, delay - line), band.delay);
    }
}

} // namespace
