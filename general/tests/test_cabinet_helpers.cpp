// Cabinet, unit and radio classification.
#include "general/general.h"

#include "error_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Checks free functions that sort cabinets, units and radios by number or text, mostly from tables
// of input and expected result. The cast to the cabinet type lets the tables use plain numbers,
// including values at and beyond the edges of a range. Alarm inlets need more preparation: a
// helper fills the parallel lists of a port configuration, and the result is both a text and a
// port number. Two fixtures write a log or trace file, close it and search its text.
CabinetType Cabinet(int type)
{
    return static_cast<CabinetType>(type);
}

} // namespace

// The family changes from 0 to 1 between 47 and 48 and stays 1 for large numbers such as 1000. In
// these rows a cabinet of family 1 is either RUG or CPRI, never both, and one of family 0 is
// neither.
TEST(CabinetHelpers, FamilyRugCpriAndShu)
{
    struct Case
    {
        int cabinet;
        int family;
        bool rug;
        bool cpri;
        int shu;
    };
    const Case cases[] = {
        {0, 0, false, false, 1},  {20, 0, false, false, 1},  {47, 0, false, false, 1},
        {48, 1, false, true, 1},  {49, 1, false, true, 1},   {50, 1, true, false, 1},
        {51, 1, false, true, 2},  {54, 1, true, false, 1},   {55, 1, true, false, 1},
        {56, 1, false, true, 3},  {58, 1, true, false, 3},   {60, 1, true, false, 1},
        {62, 1, true, false, 1},  {63, 1, false, true, 1},   {64, 1, false, true, 1},
        {-5, 0, false, false, 1}, {1000, 1, false, true, 1},
    };
    for (const Case& c : cases)
    {
        // Names the cabinet in a failure, as the four expectations print only values.
        SCOPED_TRACE(c.cabinet);
        EXPECT_EQ(GetKolm_Family(Cabinet(c.cabinet)), c.family);
        EXPECT_EQ(IsDUGwithRUG(Cabinet(c.cabinet)), c.rug);
        EXPECT_EQ(IsDUGwithCPRI_Kolm(Cabinet(c.cabinet)), c.cpri);
        EXPECT_EQ(GetSHU_Type(Cabinet(c.cabinet)), c.shu);
    }
}

TEST(CabinetHelpers, FrequencyOfProductTexts)
{
    struct Case
    {
        const char* text;
        int band;
    };
    // For radio names the digit after the "B" decides: 0 and 8 give 8, 3 gives 1, 2 gives 2 and 5
    // gives 16. Anything else gives -1. A text starting with "Unrecognized" gives -1 although two
    // known parts follow.
    const Case cases[] = {
        {"RUS ka B8", 8},
        {"RUS ka B0 x", 8},
        {"Radio Liba B3", 1},
        {"RUS 32A B2", 2},
        {"RRULupiB5", 16},
        {"RUS ka B", -1}, // the text ends after the unit name
        {"RUS ka B4", -1},
        {"RUS ke B3 Ovra 21 B8", 8}, // "Ovra 21 B" is tried before "RUS ke B"
        {"xxRUS 14s B2", 2},         // "RUS 14 B" is not a part of "RUS 14s B"
        {"GSM 1800", 1},
        {"GSM 800", 16},
        {"GSM 1900", 2},
        {"GSM 900", 8},
        {"GSM 450", 4},
        {"no band here", -1},
        {"", -1},
        {"Unrecognized RUS ka B8 GSM 1800", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConvertFrequencyToSystemType(c.text), c.band) << c.text;
}

class CabinetHelpersLog : public velk_test::ErrorReportingTest
{
};

TEST_F(CabinetHelpersLog, FrequencyIsWrittenToTheGeneralLog)
{
    InitLogFile(m_logPath.c_str());
    // The level is set after the log is opened and before the conversions, whose results are
    // ignored because the log lines are what is tested.
    SetTraceLevel(5);
    ConvertFrequencyToSystemType("Radio Liba B3");
    ConvertFrequencyToSystemType("nothing");
    // Closed before reading, so that the file is complete.
    CloseLogFile();
    const std::string log = LogFile();
    EXPECT_NE(log.find("[ConvertFrequencyToSystemType] systemType: 1"), std::string::npos) << log;
    EXPECT_NE(log.find("[ConvertFrequencyToSystemType] systemType: -1"), std::string::npos) << log;
}

// Feeds one argument to both conversions. They are not inverse: "Radio Mozu B8" becomes "RRU Mozu"
// and loses its band, and "RRU Liba 2" becomes "Radio Liba" and loses its number. Names of neither
// kind, and the empty text, pass through unchanged.
TEST(CabinetHelpers, MarketAndUnitNames)
{
    struct Case
    {
        const char* argument;
        const char* toUnitName;
        const char* toMarketName;
    };
    const Case cases[] = {
        {"Radio Liba", "RRU Liba", "Radio Liba"},
        {"Radio Mozu B8", "RRU Mozu", "Radio Mozu B8"},
        {"Radio Lodu", "RRU Lodu", "Radio Lodu"},
        {"Radio Lupi", "RRU Lupi", "Radio Lupi"},
        {"RRU Liba 2", "RRU Liba 2", "Radio Liba"},
        {"RRU Lupi", "RRU Lupi", "Radio Lupi"},
        {"RUS 01", "RUS 01", "RUS 01"},
        {"", "", ""},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Convert_marketName_to_ruName(c.argument), c.toUnitName) << c.argument;
        EXPECT_EQ(Convert_ruName_to_marketName(c.argument), c.toMarketName) << c.argument;
    }
}

TEST(CabinetHelpers, StructRevToSoftwareStep)
{
    // Pairs on both sides of a step fix its edge: 73 gives 0 and 74 gives 1, 87 gives 1 and 88
    // gives 2. The results do not simply rise, because 174, 176 and 178 fall back to 0. From 189
    // on the listed results stay at 19.
    const std::pair<int, int> cases[] = {
        {-1, 0},   {0, 0},    {73, 0},   {74, 1},   {87, 1},   {88, 2},   {113, 2},  {114, 3},     {154, 3},
        {155, 4},  {156, 5},  {157, 6},  {167, 6},  {168, 7},  {169, 7},  {170, 8},  {171, 9},     {172, 10},
        {173, 11}, {174, 0},  {175, 12}, {176, 0},  {177, 13}, {178, 0},  {179, 14}, {180, 15},    {181, 15},
        {182, 16}, {183, 17}, {185, 17}, {186, 18}, {188, 18}, {189, 19}, {201, 19}, {100000, 19},
    };
    for (const auto& [rev, step] : cases)
        EXPECT_EQ(ConvertStructRevToKolm_SW_Revision(rev), step) << rev;
}

TEST(CabinetHelpers, AntennaSystemVoltage)
{
    // Devices 0 to 7 have a value, and 0 is a valid one; numbers outside that range give -1.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2},  {3, 3},   {4, 2}, {5, 2},
                                         {6, 2}, {7, 0}, {8, -1}, {-1, -1}, {9, -1}};
    for (const auto& [device, voltage] : cases)
        EXPECT_EQ(GetAntennaSysVol(static_cast<AntennaSystemDeviceType>(device)), voltage) << device;
}

TEST(CabinetHelpers, ClimateTwins)
{
    struct Case
    {
        int system;
        int profile;
        int expected;
    };
    // The profile picks one member of a pair, whichever member is passed in: 16 and 17 both give
    // 16 for profile 0. The direction differs between pairs: profile 0 picks the lower number of
    // 30 and 31 but the higher of 28 and 29 and of 32 and 33. Systems such as 20 or 35 are
    // returned unchanged.
    const Case cases[] = {
        {16, 0, 16}, {17, 0, 16}, {16, 1, 17}, {18, 1, 19}, {19, 0, 18}, {26, 2, 27},
        {27, 0, 26}, {28, 0, 29}, {29, 1, 28}, {30, 1, 31}, {31, 0, 30}, {32, 0, 33},
        {33, 2, 32}, {20, 1, 20}, {25, 0, 25}, {0, 1, 0},   {35, 1, 35},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RemapClimateSystem(static_cast<ClimateSystemType>(c.system),
                                     static_cast<ClimateProfile>(c.profile)),
                  c.expected)
            << c.system << " profile " << c.profile;
}

TEST(CabinetHelpers, FanGroupList)
{
    struct Case
    {
        int cabinet;
        int profile;
        int regulation;
        std::vector<int> expected; // 9: left as the caller set it
    };
    // How many entries are written depends on the case: eight for cabinets 59 to 62, usually four
    // for the others, two for 63 with profile 1, and none for 61 with regulation 3. Callers
    // therefore cannot count on a full list.
    const Case cases[] = {
        {48, 0, 0, {3, 3, 2, 2, 9, 9, 9, 9}}, {55, 1, 0, {3, 3, 3, 3, 9, 9, 9, 9}},
        {49, 0, 2, {3, 3, 3, 2, 9, 9, 9, 9}}, {53, 2, 0, {3, 3, 3, 3, 9, 9, 9, 9}},
        {51, 1, 1, {3, 1, 1, 1, 9, 9, 9, 9}}, {52, 0, 0, {3, 3, 2, 2, 9, 9, 9, 9}},
        {58, 1, 0, {3, 3, 2, 2, 9, 9, 9, 9}}, {57, 0, 0, {3, 3, 3, 3, 9, 9, 9, 9}},
        {59, 0, 0, {3, 3, 2, 2, 1, 1, 1, 1}}, {60, 0, 2, {3, 3, 2, 2, 2, 2, 2, 2}},
        {61, 1, 0, {3, 3, 3, 3, 1, 1, 1, 1}}, {62, 1, 1, {3, 3, 3, 3, 2, 2, 2, 2}},
        {59, 2, 2, {3, 3, 3, 3, 3, 3, 3, 3}}, {61, 1, 3, {9, 9, 9, 9, 9, 9, 9, 9}},
        {63, 0, 1, {3, 3, 1, 1, 9, 9, 9, 9}}, {63, 1, 0, {3, 3, 9, 9, 9, 9, 9, 9}},
        {47, 0, 0, {0, 0, 0, 0, 9, 9, 9, 9}}, {64, 1, 1, {0, 0, 0, 0, 9, 9, 9, 9}},
    };
    for (const Case& c : cases)
    {
        FuncStateType list[8];
        // Fills the list with a value that no expected result uses, so entries the function leaves
        // alone can be told apart from a written 0.
        for (FuncStateType& entry : list)
            entry = static_cast<FuncStateType>(9);
        GetFanGroupList(list, Cabinet(c.cabinet), static_cast<ClimateProfile>(c.profile),
                        static_cast<Kolm_ClimateRegulationSystem>(c.regulation));
        EXPECT_EQ(std::vector<int>(list, list + 8), c.expected)
            << "cabinet " << c.cabinet << " profile " << c.profile << " regulation " << c.regulation;
    }
}

TEST(CabinetHelpers, UnitTextOfAlarmCarryingUnits)
{
    struct Case
    {
        int funcType;
        int instance;
        int cabinet;
        const char* expected;
    };
    // Type 142 reads "SCU 0" even for instance 7, and cabinet 51 gives it another name. Type 151
    // keeps its instance up to 255, the largest BYTE. Types 1 and 12 give an empty text.
    const Case cases[] = {
        {142, 0, 51, "Kolm Lafe 0"}, {142, 0, 50, "SCU 0"},      {142, 7, 50, "SCU 0"}, {143, 0, 52, "SAU 0"},
        {151, 3, 52, "Tesk 3"},      {151, 255, 52, "Tesk 255"}, {1, 0, 52, ""},        {12, 0, 52, ""},
    };
    for (const Case& c : cases)
    {
        const FuncId id{static_cast<FuncType>(c.funcType), static_cast<BYTE>(c.instance)};
        EXPECT_EQ(FormatHW_UnitString(id, Cabinet(c.cabinet)), c.expected) << c.funcType << "/" << c.instance;
    }
}

namespace
{

// Adds an entry to all four lists per unit, since the lists belong together by index. Port
// instance and capability are set to 0 in these tests.
AlarmPortConfiguration Ports(std::vector<std::pair<FuncId, int>> units)
{
    AlarmPortConfiguration config;
    for (const auto& [id, portId] : units)
    {
        config.funcList.Add(id);
        config.portInstanceList.Add(0);
        config.portIdList.Add(static_cast<BYTE>(portId));
        config.capabilityList.Add(0);
    }
    return config;
}

} // namespace

TEST(CabinetHelpers, AlarmInletUnits)
{
    const FuncId scu{ftSCU, 0};
    const FuncId sau{ftSAU, 0};
    const FuncId tesk2{ftRUS, 2};
    const CString gupa = g_cabinetTypeConvTableObj.ID_ToText(ctGupa, CT_PLAIN_LOOKUP);
    const CString hami = g_cabinetTypeConvTableObj.ID_ToText(ctHami, CT_PLAIN_LOOKUP);
    // Id 99 stands for a cabinet the table does not name, so this is the text expected for cabinet
    // 8 below.
    const CString unknown = g_cabinetTypeConvTableObj.ID_ToText(99, CT_PLAIN_LOOKUP);
    // Some cases below spell "Gupa 3" and "Gupa 4" out, so they make sense only if the table uses
    // this name.
    ASSERT_EQ(gupa, "Gupa");

    struct Case
    {
        std::vector<std::pair<FuncId, int>> units;
        int cabinet;
        bool mixedMicro;
        int inlet;
        std::string text;
        // Counted from 1 within the unit: inlet 5 is port 6 of the unit with port id 0, and inlet
        // 20 is port 5 of the one with port id 1, as 20 - 16 + 1.
        int port;
    };
    const std::vector<std::pair<FuncId, int>> station = {{scu, 0}, {sau, 1}, {tesk2, 6}};
    // When no unit covers the inlet, the port can exceed the unit's size: 150 gives 150 - 16 + 1 =
    // 135. Without units, cabinet 6 is split into groups of eight: inlet 13 is 8 + 5, so instance
    // 1 and port 6. With the flag set the instance is 2 higher, and it is 4 for both inlet 16 and
    // inlet 31.
    const Case cases[] = {
        {station, 52, false, 5, "SCU 0", 6},
        {station, 52, false, 20, "SAU 0", 5},
        {station, 52, false, 99, "Tesk 2", 4},
        {station, 52, false, 150, "SCU 0", 135}, // no unit covers it: the first one
        {station, 52, false, 15, "SCU 0", 16},
        {station, 52, false, 16, "SAU 0", 1},
        // The last unit in list order that covers the inlet.
        {{{scu, 0}, {sau, 0}}, 52, false, 3, "SAU 0", 4},
        // Port ids of 12 and above cover nothing.
        {{{sau, 0}, {tesk2, 12}}, 52, false, 96, "SAU 0", 81},
        {{{scu, 11}}, 51, false, 143, "Kolm Lafe 0", 128},
        // The flag counts only for the older series.
        {station, 52, true, 5, "SCU 0", 6},
        {{}, 6, false, 13, std::string(gupa) + " 1", 6},
        {{}, 6, false, 0, std::string(gupa) + " 0", 1},
        {{}, 6, true, 13, "Gupa 3", 6},
        {{}, 12, true, 3, std::string(hami) + " 0", 4},
        {{}, 12, true, 9, "Gupa 3", 2},
        {{}, 12, true, 16, "Gupa 4", 1},
        {{}, 12, true, 31, "Gupa 4", 8},
        {{}, 12, false, 13, std::string(hami) + " 0", 14},
        {{}, 8, false, 2, std::string(unknown) + " 0", 3},
    };
    for (const Case& c : cases)
    {
        AlarmPortConfiguration config = Ports(c.units);
        // A value no case expects, so a port that was never set shows up as a failure.
        int port = -99;
        EXPECT_EQ(GetHW_Unit(config, Cabinet(c.cabinet), c.mixedMicro, c.inlet, port).str(), c.text)
            << "cabinet " << c.cabinet << " inlet " << c.inlet;
        EXPECT_EQ(port, c.port) << "cabinet " << c.cabinet << " inlet " << c.inlet;
    }
}

TEST(CabinetHelpers, AlarmInletUnitsWithoutPortIds)
{
    // No unit: the text is empty and the port stays.
    AlarmPortConfiguration empty;
    // Any recognisable number would do; it must still be there after the call.
    int port = 42;
    EXPECT_TRUE(GetHW_Unit(empty, ctKevo, false, 5, port).IsEmpty());
    EXPECT_EQ(port, 42);

    // Units beyond the port-id list cover nothing, so the first unit carries the inlet.
    AlarmPortConfiguration shortList = Ports({{{ftSCU, 0}, 0}});
    // Extends the function list alone, leaving three units with a single port id. Inlet 100 then
    // falls to the first unit as port 100 - 16 + 1 = 85.
    shortList.funcList.Add(FuncId{ftRUS, 4});
    shortList.funcList.Add(FuncId{ftSAU, 0});
    EXPECT_EQ(GetHW_Unit(shortList, ctJiruRUS, false, 100, port), "SCU 0");
    EXPECT_EQ(port, 85);
    AlarmPortConfiguration noPortIds;
    // With no port id at all, the first unit is still used. For this unit type the result is 9 - 8
    // + 1 = 2.
    noPortIds.funcList.Add(FuncId{ftRUS, 4});
    EXPECT_EQ(GetHW_Unit(noPortIds, ctJiruRUS, false, 9, port), "Tesk 4");
    EXPECT_EQ(port, 2);
}

class CabinetHelpersTrace : public velk_test::ErrorReportingTest
{
};

TEST_F(CabinetHelpersTrace, RugAndCpriFramesCloseBeforeTheFamilyIsAsked)
{
    ErrorHandlerCreate(0, m_errPath.c_str());
    IsDUGwithRUG(ctKevoRUG);
    IsDUGwithCPRI_Kolm(ctKevo);
    // This call and the next one are made to show that they leave no frame, which the last two
    // expectations check.
    GetSHU_Type(ctLafe);
    GetAntennaSysVol(asdRIU);
    LogStoredMessages();
    ErrorHandlerDelete();
    const std::string err = ErrFile();
    // Each frame is left before the next one is entered, all at the same level.
    for (const char* frame : {"IsDUGwithRUG()", "IsDUGwithCPRI_Kolm()"})
    {
        const size_t entering = err.find(std::string("Entering ") + frame);
        // Must stop here on failure, because the later searches start from this position.
        ASSERT_NE(entering, std::string::npos) << err;
        const size_t leaving = err.find("Leaving", entering);
        const size_t family = err.find("Entering GetKolm_Family()", entering);
        ASSERT_NE(family, std::string::npos);
        // Also fails when no "Leaving" was found, as npos is larger than any position.
        EXPECT_LT(leaving, family);
        // If the frame is on the first line, rfind returns npos and adding 1 wraps to 0, the start
        // of the text.
        const size_t lineStart = err.rfind('\n', family) + 1;
        // At the outer level the word follows a prefix of 12 characters; a nested frame would not
        // have it at this column.
        EXPECT_EQ(err.substr(lineStart + 12, 9), "Entering ") << "not nested: " << err.substr(lineStart, 60);
    }
    EXPECT_EQ(err.find("GetSHU_Type"), std::string::npos);
    EXPECT_EQ(err.find("GetAntennaSysVol"), std::string::npos);
}
