// The basic-configuration decoder: every name of the table against an independent parse, the worked
// examples, the description texts and the names its trace frames carry.
#include "general/basic_config_info.h"

#include "error_test_support.h"
#include "general/conv_tables.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <regex>
#include <string>

namespace
{

// Checks a decoder that takes a configuration id and reads the properties out of the name that id
// has in the global table. Names become ids through the table, twelve getters are gathered into
// one comparable value, and the results are held against a separate regular-expression parse,
// fixed examples and two kinds of text output. The last test repeats the calls with the error
// handler on and searches the written trace. The table must be filled beforehand; a name it lacks
// comes back as 12680, which is reported as a failure while the test goes on.
BasicConfigType IdOf(const char* name)
{
    const int id = g_basicConfigTypeConvTableObj.TextToID(name);
    EXPECT_NE(id, 12680) << name << " is not in the table";
    return static_cast<BasicConfigType>(id);
}

struct Decoded
{
    // The order is part of the contract: Decode and the worked examples fill these members by
    // position. All of them are int, so two swapped members would still compile.
    int cdu, band, duplexer, tma, txCombining, rxSharing, rxDiversity, trx, antennas, cascading, ring,
        splitter;

    bool operator==(const Decoded&) const = default;
};

// GoogleTest finds this operator through the namespace of its argument and prints a failed
// comparison with member names; without it the message would show raw bytes.
std::ostream& operator<<(std::ostream& out, const Decoded& d)
{
    return out << "{cdu " << d.cdu << ", band " << d.band << ", duplexer " << d.duplexer << ", tma " << d.tma
               << ", txCombining " << d.txCombining << ", rxSharing " << d.rxSharing << ", rxDiversity "
               << d.rxDiversity << ", trx " << d.trx << ", antennas " << d.antennas << ", cascading "
               << d.cascading << ", ring " << d.ring << ", splitter " << d.splitter << "}";
}

// Braces evaluate from left to right, so the getters run in the order of the members, all on one
// decoder object. The cabinet text goes to TX combining alone; the other eleven getters take just
// the id.
Decoded Decode(BasicConfigType id, const char* cabinetText = "")
{
    CBasicConfig_Info info;
    return {info.GetCDU(id),
            info.GetFrequency(id),
            info.GetDuplexer(id),
            info.GetTMA(id),
            info.GetTX_Combining(id, cabinetText),
            info.GetRX_AntSharing(id),
            info.GetRX_Diversity(id),
            info.GetMaxNrTRX(id),
            info.GetMaxNrAntennas(id),
            info.GetRBBCascIntern(id),
            info.GetRing(id),
            info.GetSplitter(id)};
}

} // namespace

// Walks the table and compares eight properties with what the regular expression finds in the same
// name. TMA, TX combining and RX diversity are not derived here; the worked examples cover them.
TEST(BasicConfigInfo, EveryNameAgreesWithAnIndependentParse)
{
    // The groups are 1 letters, 2 band, 3 flags, 4 antennas, 5 TRX and 6 variant with its slash.
    // "MG8do_4.2/31" splits into MG, 8, do, 4, 2 and /31. The leading P lies outside the groups,
    // so "PV4h4_4.2/1" is looked up under V.
    const std::regex coded(
        R"(^P?(C\+|M[ABCDFG]|[ACDFGJKLMNTVX])?(18|19|4|8|9)([a-zH4]*)_(\d{1,2})\.(\d{1,2})(/\d+)?$)");
    // The empty key serves names without letters, such as "P4_0.1", because an unmatched group
    // reads as an empty string. A lookup with at() throws for letters missing here, so a new
    // family cannot pass unnoticed.
    const std::map<std::string, int> cduOfLetters = {
        {"A", 1},    {"C", 2},    {"C+", 4}, {"D", 3},   {"F", 9},   {"G", 8},   {"J", -4},
        {"K", -9},   {"L", 10},   {"M", 7},  {"MA", -6}, {"MB", -7}, {"MC", -8}, {"MD", -10},
        {"MF", -11}, {"MG", -12}, {"N", -3}, {"T", -5},  {"V", 5},   {"X", 6},   {"", 11}};
    const std::map<std::string, int> bandOfDigits = {{"4", 4}, {"8", 16}, {"9", 8}, {"18", 1}, {"19", 2}};

    CBasicConfig_Info info;
    int decoded = 0;
    int shadowed = 0;
    // Index 0, "No basic config.", and the fallback row at the end do not follow the coded form,
    // so the loop leaves out both.
    const int size = g_basicConfigTypeConvTableObj.GetSize(withoutLastRow);
    for (int index = 1; index < size; ++index)
    {
        const BasicConfigType id =
            static_cast<BasicConfigType>(g_basicConfigTypeConvTableObj.IndexToID(index));
        const std::string name = g_basicConfigTypeConvTableObj.IndexToText(index).str();
        // A repeated id decodes the name of its first row.
        if (g_basicConfigTypeConvTableObj.ID_ToText(id, CT_PLAIN_LOOKUP) != name.c_str())
        {
            // This happens for the second rows of ids 10057 and 10058: "G4dh_2.3/5" has id 10057,
            // whose text is "G4dh_2.3/4". Parsing the later name would test the wrong row.
            ++shadowed;
            continue;
        }
        SCOPED_TRACE(name);
        std::smatch m;
        // The Y stands where the expression wants band digits, so this name is checked by hand
        // before the match is asserted.
        if (name == "XY_0.0/4")
        {
            EXPECT_EQ(info.GetFrequency(id), 32);
            EXPECT_EQ(info.GetCDU(id), 6);
            ++decoded;
            continue;
        }
        // Stops the test at the first name that does not match, since the groups read below would
        // be empty and std::stoi would throw.
        ASSERT_TRUE(std::regex_match(name, m, coded));
        const std::string flags = m[3].str();
        EXPECT_EQ(info.GetCDU(id), cduOfLetters.at(m[1].str()));
        EXPECT_EQ(info.GetFrequency(id), bandOfDigits.at(m[2].str()));
        EXPECT_EQ(info.GetMaxNrAntennas(id), std::stoi(m[4].str()));
        EXPECT_EQ(info.GetMaxNrTRX(id), std::stoi(m[5].str()));
        EXPECT_EQ(info.GetDuplexer(id), flags.find('d') != std::string::npos ? 1 : 0);
        EXPECT_EQ(info.GetRX_AntSharing(id), flags.find('a') != std::string::npos ? 1 : 0);
        EXPECT_EQ(info.GetSplitter(id), flags.find('s') != std::string::npos ? 1 : 0);
        // Both conditions are needed: the worked example "MA9dha_2.2/31" has the same variant but
        // decodes to 0. Cascading and ring share this one expectation.
        const int cascaded = m[1].str() == "MG" && m[6].str() == "/31" ? 1 : 0;
        EXPECT_EQ(info.GetRBBCascIntern(id), cascaded);
        EXPECT_EQ(info.GetRing(id), cascaded);
        ++decoded;
    }
    // The two counts add up to 3988, the rows from index 1 up to the fallback row. They catch a
    // loop that silently skips names.
    EXPECT_EQ(decoded, 3986);
    EXPECT_EQ(shadowed, 2);
}

// Compares all twelve properties at once for chosen names. Neighbouring rows isolate one
// influence: "A18_4.2" and "A18_2.2" differ in antennas and give TMA 0 and 1, while "M9d_2.2"
// changes its combining from 1 to 8 when the cabinet text is "Hami".
TEST(BasicConfigInfo, WorkedExamples)
{
    struct Case
    {
        const char* name; // nullptr: decode `id`
        // Read when the name is null. Ids such as 6156 or -1 have no name to look up, and IdOf
        // would report 12680 as a failure.
        int id;
        const char* cabinetText;
        Decoded expected;
    };
    // cdu, band, duplexer, tma, txCombining, rxSharing, rxDiversity, trx, antennas, cascading, ring, splitter
    const Case cases[] = {
        {"C+18_2.4/1", 0, "", {4, 1, 0, 1, 8, 0, 1, 4, 2, 0, 0, 0}},
        {"MG8do_4.2/31", 0, "", {-12, 16, 1, 0, -1, 0, -2, 2, 4, 1, 1, 0}},
        {"MA9dha_2.2/31", 0, "", {-6, 8, 1, 0, 8, 1, 1, 2, 2, 0, 0, 0}},
        {"G8dhtH_2.8/1", 0, "", {8, 16, 1, 1, 5, 0, 1, 8, 2, 0, 0, 0}},
        {"G8dhtH_2.8/1", 0, "DokaV2", {8, 16, 1, 1, 11, 0, 1, 8, 2, 0, 0, 0}},
        {"M9d_2.2", 0, "", {7, 8, 1, 0, 1, 0, 1, 2, 2, 0, 0, 0}},
        {"M9d_2.2", 0, "Hami", {7, 8, 1, 0, 8, 0, 1, 2, 2, 0, 0, 0}},
        {"A18_4.2", 0, "", {1, 1, 0, 0, 1, 0, 1, 2, 4, 0, 0, 0}},
        {"A18_2.2", 0, "", {1, 1, 0, 1, 1, 0, 1, 2, 2, 0, 0, 0}},
        {"N8h_2.2/1", 0, "", {-3, 16, 0, 0, 8, 0, 0, 2, 2, 0, 0, 0}},
        {"PV4h4_4.2/1", 0, "", {5, 4, 0, 1, -1, 0, 2, 2, 4, 0, 0, 0}},
        {"XY_0.0/4", 0, "", {6, 32, 0, 1, -1, 0, 1, 0, 0, 0, 0, 0}},
        {"P4_0.1", 0, "", {11, 4, 0, 1, -1, 0, 1, 1, 0, 0, 0, 0}},
        // "No basic config." is decoded letter by letter; the end of the name follows its ".".
        {nullptr, 0, "", {-3, 32, 0, 0, 8, 1, 1, 0, -1, 0, 0, 1}},
        // An id that the table lacks, and its fallback row, decode the name "Unknown".
        {nullptr, 6156, "", {11, 32, 0, 1, -1, 0, 1, -1, -1, 0, 0, 0}},
        {nullptr, 12680, "", {11, 32, 0, 1, -1, 0, 1, -1, -1, 0, 0, 0}},
        {nullptr, -1, "", {11, 32, 0, 1, -1, 0, 1, -1, -1, 0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        const BasicConfigType id = c.name ? IdOf(c.name) : static_cast<BasicConfigType>(c.id);
        EXPECT_EQ(Decode(id, c.cabinetText), c.expected)
            << (c.name ? c.name : "") << " id " << id << " cabinet '" << c.cabinetText << "'";
    }
}

// Shows that the name alone does not settle the diversity: these six ids give rxdNo, and the
// antenna count is checked alongside to show that they are two-antenna configurations.
TEST(BasicConfigInfo, DiversityOfTwoAntennaConfigurationsIsTestedOnTheId)
{
    CBasicConfig_Info info;
    for (const char* name : {"N8h_2.2/1", "N8h_2.2/2", "N19h_2.2/1", "N19h_2.2/2", "MD18d_2.2", "MD19d_2.2"})
    {
        const BasicConfigType id = IdOf(name);
        EXPECT_EQ(info.GetMaxNrAntennas(id), 2) << name;
        EXPECT_EQ(info.GetRX_Diversity(id), rxdNo) << name;
    }
    // The same properties under another id give 2-way diversity.
    EXPECT_EQ(info.GetRX_Diversity(IdOf("N8dh_2.4")), rxd2Way);
}

TEST(BasicConfigInfo, InfoTexts)
{
    struct Case
    {
        const char* name; // nullptr: id 12680
        const char* cabinetText;
        // Replaces the diversity text where the decoder cannot choose between 2-way and 4-way.
        // "MG8do_4.2/31" decodes to -2, and the caller's "4-Way" appears in the output.
        const char* rxDiversityText;
        // Selects the layout: 0 and 1 give the full list with CDU, duplexer and combining, 4 gives
        // the shorter list that counts radio units.
        unsigned char mainUnitType;
        const char* radioName;
        const char* expected;
    };
    // The whole text is compared, so the order of the lines, the four leading spaces and the CR LF
    // endings are all fixed by these strings.
    const Case cases[] = {
        {"C+18_2.4/1", "", "2-Way", 0, "",
         "    CDU type: CDU C+\r\n"
         "    Frequency: GSM 1800\r\n"
         "    Duplexer: No\r\n"
         "    TMA: Yes\r\n"
         "    TX combining: Hybrid combiner\r\n"
         "    RX antenna sharing: No\r\n"
         "    RX Diversity: 2-Way\r\n"
         "    Max TRX: 4\r\n"
         "    Max antennas: 2\r\n"},
        // The caller's text stands for the "2/4-Way" diversity; an undecodable combining is "Unknown".
        {"MG8do_4.2/31", "", "4-Way", 0, "",
         "    CDU type: No CDU\r\n"
         "    Frequency: GSM 800\r\n"
         "    Duplexer: Yes\r\n"
         "    TMA: No\r\n"
         "    TX combining: Unknown\r\n"
         "    RX antenna sharing: No\r\n"
         "    RX Diversity: 4-Way\r\n"
         "    Max TRX: 2\r\n"
         "    Max antennas: 4\r\n"},
        {"G8dhtH_2.8/1", "DokaV2", "2-Way", 1, "",
         "    CDU type: CDU G\r\n"
         "    Frequency: GSM 800\r\n"
         "    Duplexer: Yes\r\n"
         "    TMA: Yes\r\n"
         "    TX combining: EHCU\r\n"
         "    RX antenna sharing: No\r\n"
         "    RX Diversity: 2-Way\r\n"
         "    Max TRX: 8\r\n"
         "    Max antennas: 2\r\n"},
        // A DUG station: no CDU lines, radio units instead of TRX, none for an Ovra radio.
        {"MA9dha_2.2/31", "", "2-Way", 4, "RUS 01",
         "    Frequency: GSM 900\r\n"
         "    TMA: No\r\n"
         "    RX antenna sharing: Yes\r\n"
         "    RX Diversity: 2-Way\r\n"
         "    Max RUS: 2\r\n"},
        {"MA9dha_2.2/31", "", "2-Way", 4, "Ovra 21 B8",
         "    Frequency: GSM 900\r\n"
         "    TMA: No\r\n"
         "    RX antenna sharing: Yes\r\n"
         "    RX Diversity: 2-Way\r\n"},
        {nullptr, "", "2-Way", 0, "",
         "    CDU type: Unknown\r\n"
         "    Frequency: Unknown\r\n"
         "    Duplexer: No\r\n"
         "    TMA: Yes\r\n"
         "    TX combining: Unknown\r\n"
         "    RX antenna sharing: No\r\n"
         "    RX Diversity: 2-Way\r\n"
         "    Max TRX: Unknown\r\n"
         "    Max antennas: Unknown\r\n"},
    };
    CBasicConfig_Info info;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name ? c.name : "12680");
        const BasicConfigType id = c.name ? IdOf(c.name) : bcUnknown;
        // Starts with foreign text so that appending to the caller's string, instead of replacing
        // it, would fail the comparison.
        CString text = "whatever the caller held";
        info.GetInfo(id, c.cabinetText, text, c.rxDiversityText, c.mainUnitType, c.radioName);
        EXPECT_EQ(text.str(), c.expected);
    }
}

TEST(BasicConfigInfo, MacroInfoSetsNineKeysInOrderAndKeepsOthers)
{
    CBasicConfig_Info info;
    CMapStringToString map;
    // One foreign key and one stale key: the first must survive, the second must be overwritten.
    map.SetAt("Remark", "kept");
    map.SetAt("TMA", "replaced");
    info.GetMacroInfo(IdOf("MG8do_4.2/31"), "", map);

    std::vector<std::pair<std::string, std::string>> entries;
    POSITION pos = map.GetStartPosition();
    while (pos != nullptr)
    {
        CString key, value;
        map.GetNextAssoc(pos, key, value);
        entries.emplace_back(key.str(), value.str());
    }
    // "TMA" keeps its second place because it was in the map before the call; the other eight keys
    // follow in the order they are set. No caller text exists here, so the open diversity reads
    // "2/4-Way".
    const std::vector<std::pair<std::string, std::string>> expected = {{"Remark", "kept"},
                                                                       {"TMA", "No"},
                                                                       {"CDU", "No CDU"},
                                                                       {"Frequency", "GSM 800"},
                                                                       {"Duplexer", "Yes"},
                                                                       {"TXCombining", "Unknown"},
                                                                       {"RXAntennaSharing", "No"},
                                                                       {"RXDiversity", "2/4-Way"},
                                                                       {"MaxTRX", "2"},
                                                                       {"MaxAntennas", "4"}};
    EXPECT_EQ(entries, expected);

    // For the unknown configuration the macro values are lower-case "unknown", whereas GetInfo
    // writes "Unknown".
    CMapStringToString unknown;
    info.GetMacroInfo(bcUnknown, "", unknown);
    CString value;
    ASSERT_TRUE(unknown.Lookup("MaxTRX", value));
    EXPECT_EQ(value, "unknown");
    ASSERT_TRUE(unknown.Lookup("MaxAntennas", value));
    EXPECT_EQ(value, "unknown");
    EXPECT_EQ(unknown.GetCount(), 9);
}

// GoogleTest does not allow TEST and TEST_F in one suite, so the trace test needs a fixture name
// of its own.
class BasicConfigInfoTrace : public velk_test::ErrorReportingTest
{
};

TEST_F(BasicConfigInfoTrace, FramesCarryTheOperationsNames)
{
    const BasicConfigType id = IdOf("C+18_2.4/1");
    struct Case
    {
        // The label expected in the trace, which is not always the method's name: GetDuplexer is
        // traced as "GetDuplex()" and GetMaxNrTRX as "GetMaxNrTRC()". Renaming a method must leave
        // these strings alone unless the trace changes too.
        const char* frame;
        std::function<void(CBasicConfig_Info&)> call;
    };
    const Case cases[] = {
        {"CBasicConfig_Info::GetCDU()", [&](CBasicConfig_Info& i) { i.GetCDU(id); }},
        {"CBasicConfig_Info::GetFrequency()", [&](CBasicConfig_Info& i) { i.GetFrequency(id); }},
        {"CBasicConfig_Info::GetDuplex()", [&](CBasicConfig_Info& i) { i.GetDuplexer(id); }},
        {"CBasicConfig_Info::GetTMA()", [&](CBasicConfig_Info& i) { i.GetTMA(id); }},
        {"CBasicConfig_Info::GetTX_Combining()", [&](CBasicConfig_Info& i) { i.GetTX_Combining(id, ""); }},
        {"CBasicConfig_Info::GetRX_AntSharing()", [&](CBasicConfig_Info& i) { i.GetRX_AntSharing(id); }},
        {"CBasicConfig_Info::GetRX_Diversity()", [&](CBasicConfig_Info& i) { i.GetRX_Diversity(id); }},
        {"CBasicConfig_Info::GetMaxNrTRC()", [&](CBasicConfig_Info& i) { i.GetMaxNrTRX(id); }},
        {"CBasicConfig_Info::GetMaxNrAntenna()", [&](CBasicConfig_Info& i) { i.GetMaxNrAntennas(id); }},
        {"CBasicConfig_Info::GetRBBCascIntern()", [&](CBasicConfig_Info& i) { i.GetRBBCascIntern(id); }},
        {"CBasicConfig_Info::GetRing()", [&](CBasicConfig_Info& i) { i.GetRing(id); }},
        {"CBasicConfig_Info::GetSplitter()", [&](CBasicConfig_Info& i) { i.GetSplitter(id); }},
        {"CBasicConfig_Info::GetMacroInfo()",
         [&](CBasicConfig_Info& i)
         {
             CMapStringToString map;
             i.GetMacroInfo(id, "", map);
         }},
        {"CBasicConfig_Info::GetInfo()",
         [&](CBasicConfig_Info& i)
         {
             CString text;
             i.GetInfo(id, "", text, "2-Way", 0, "");
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.frame);
        ErrorHandlerCreate(0, m_errPath.c_str());
        {
            // The inner block ends the object's life before the messages are written out;
            // otherwise the destructor's frame could not be found below.
            CBasicConfig_Info info;
            c.call(info);
        }
        // The stored messages have to be written and the handler deleted before the file is read.
        LogStoredMessages();
        ErrorHandlerDelete();
        const std::string err = ErrFile();
        // The search stops before the line number, so edits that move code in the decoder do not
        // break the test.
        EXPECT_NE(err.find(std::string("Entering ") + c.frame + " at line "), std::string::npos) << err;
        EXPECT_NE(err.find("Entering CBasicConfig_Info::CBasicConfig_Info() at line "), std::string::npos);
        EXPECT_NE(err.find("Entering CBasicConfig_Info::~CBasicConfig_Info() at line "), std::string::npos);
        EXPECT_NE(err.find(" in file basic_config_info.cpp"), std::string::npos);
    }
}
