// The two records of the configuration database as the facade fills them from a ConfigParams: the
// define-codes record of a whole configuration and the filter record of a partly chosen one, word by
// word, and the small maps around them.
#include "facade_fixture.h"

#include "velk/facade/app_config.h"
#include "velk/facade/field_text.h"

#include "common/common.h"

#include "test_support/golden.h"

#include <cstring>
#include <string>

namespace facade_test
{
namespace
{

// One RE entry: its kind, RE number, shared RE (-1 none), TX count, and the words 4, 9, 14 and 17.
REParams Re(int kind, int number, int shared = -1, int tx = 1)
{
    REParams re;
    re.reType = kind;
    re.instanceID = number;
    re.parentID = shared;
    re.noOfTXInRE = tx;
    // Different offsets keep the words apart: RE 4 gets 14 TRX, mixed mode 24 and port 34, so two
    // exchanged words show in a dump.
    re.noOfTRXInRE = 10 + number;
    re.mixedMode = 20 + number;
    re.rePort = 30 + number;
    re.sharedRusType = -1;
    return re;
}

// An antenna system whose words carry their sector, slot and word, so that a word in the wrong place
// shows: word n of antenna system a of sector s is 1000 s + 100 a + n.
AntennaSystemParams System(int s, int a, std::vector<REParams> entries)
{
    AntennaSystemParams system;
    // Word 17 is passed over and keeps its default. The assignments below follow the loop so that
    // their values win over any number it may have written.
    for (int word = 0; word < 20; ++word)
        if (word != 17)
            system.*config_words::kAntennaSystem[word] = 1000 * s + 100 * a + word;
    system.rbbTX = 0;
    system.rbbRX = 0;
    system.rbbCPRI = 0;
    system.rbbVariation = 'c';
    // The count always follows the list that was passed. The copy below has no bound of its own,
    // so a caller may give no more entries than re holds.
    system.maxNoOfRE = static_cast<int>(entries.size());
    for (std::size_t k = 0; k < entries.size(); ++k)
        system.re[k] = entries[k];
    // The endings 70 to 72 lie above the word numbers 0 to 19 and so cannot be mistaken for one.
    // System 0 of sector 0 gets 72 in sharedRus, which KindSixteenMarksWhetherTheEntryShares finds
    // again.
    system.ring = 1000 * s + 100 * a + 70;
    system.crossCable = 1000 * s + 100 * a + 71;
    system.sharedRus = 1000 * s + 100 * a + 72;
    return system;
}

ConfigParams Head(int cabinetType, int cabinets)
{
    ConfigParams config;
    config.transmissionType = 1;
    config.qorvType = 2;
    config.masterCabinetType = 0;
    config.extraCode = 0;
    config.noOfCabinets = cabinets;
    for (int k = 0; k < cabinets; ++k)
    {
        CabinetParams& cabinet = config.cabinet[k];
        cabinet.cabinetType = cabinetType;
        // Power counts from 20 and climate from 30, so cabinet 1 has 21 and 31, and a value from
        // the wrong cabinet or field is noticed.
        cabinet.powerSystem = 20 + k;
        cabinet.climateSystem = 30 + k;
        cabinet.radioUnitTypeID = 2;
        // Needs more than 16 bits: cut to 16, the value would become plain k.
        cabinet.pduWithEcm = 0x10000 + k; // full 32 bits
    }
    return config;
}

// Three sectors, sector 0 with two antenna systems; the second cabinet has a cable, the first none.
ConfigParams ThreeSectors()
{
    ConfigParams config = Head(5, 2);
    config.cabinet[1].cableLength = 3;
    config.noOfAntennaSectors = 3;
    config.sccString = "3x2";
    config.dbb = 7;
    config.antennaSector[0].noOfAntennaSystems = 2;
    // The RE numbers run on through the sectors from 0 to 5. Only RE 4 shares, with RE 3 of its
    // own sector.
    config.antennaSector[0].antennaSystem[0] = System(0, 0, {Re(7, 0), Re(7, 1)});
    config.antennaSector[0].antennaSystem[1] = System(0, 1, {Re(6, 2)});
    config.antennaSector[1].noOfAntennaSystems = 1;
    config.antennaSector[1].antennaSystem[0] = System(1, 0, {Re(8, 3), Re(16, 4, 3)});
    config.antennaSector[2].noOfAntennaSystems = 1;
    config.antennaSector[2].antennaSystem[0] = System(2, 0, {Re(16, 5)});
    return config;
}

// Six sectors of one antenna system each; sectors 3 to 5 are folded into sector 2 for the filter.
ConfigParams SixSectors(int cabinetType = 5)
{
    ConfigParams config = Head(cabinetType, 1);
    config.noOfAntennaSectors = 6;
    config.sccString = "1+1+1+1+1+1";
    config.dbb = 7;
    // Row s holds the kinds of the two entries of sector s. The rows differ, so a folded sector
    // can be recognised by its kinds.
    const int kinds[6][2] = {{7, 7}, {8, 8}, {16, 16}, {7, 8}, {16, 6}, {8, 16}};
    for (int s = 0; s < 6; ++s)
    {
        config.antennaSector[s].noOfAntennaSystems = 1;
        // Sector s gets the RE numbers 2s and 2s + 1, with one TX in the first and two in the
        // second. Sector 4 has RE 8 and 9, and RE 9 is the only one that shares, with RE 8.
        config.antennaSector[s].antennaSystem[0] =
            System(s, 0, {Re(kinds[s][0], 2 * s), Re(kinds[s][1], 2 * s + 1, s == 4 ? 8 : -1, 2)});
    }
    return config;
}

std::string Dump(const std::int32_t* values, int size)
{
    // One line for each word, with its index in front, so that a difference from the golden file
    // names the word at once.
    std::string text;
    for (int i = 0; i < size; ++i)
        text += std::to_string(i) + ": " + std::to_string(values[i]) + "\n";
    return text;
}

ConfigDefineCodes DefineCodes(const ConfigParams& config, int mode = 0)
{
    ConfigDefineCodes codes;
    // The fill does not write every word, as the 77 kept in word 20 by the test of long texts
    // shows, so the record is reset first.
    ResetConfigDefineCodes(codes);
    CApp::ConfigParamsToConfigDefineCodes(config, codes, mode);
    return codes;
}

// Takes the configuration by non-const reference because the conversion may change its dbb. A test
// that needs the old value has to read it before this call.
ConfigFilter Filter(ConfigParams& config, int index = 1)
{
    ConfigFilter filter;
    facade::ResetConfigFilter(filter);
    CApp::ConfigParamsToFilterConfigParams(config, filter, index);
    return filter;
}

// Word `offset` of a sector block.
int SectorWord(const ConfigFilter& filter, int sector, int offset)
{
    // The sector is 0 to 2 here, since the later ones are folded into sector 2 and are found
    // through its further slots.
    return filter.values[ConfigFilter::kHeader + ConfigFilter::kSectorInts * sector + offset];
}

using ConfigRecordsTest = FacadeTest;

TEST_F(ConfigRecordsTest, DefineCodesAndFilterOfThreeSectorsWordByWord)
{
    ConfigParams config = ThreeSectors();
    // Mode 2 and not the default 0, so that the mode can be told from an empty word in the dump.
    ConfigDefineCodes codes = DefineCodes(config, 2);
    EXPECT_GOLDEN(Dump(codes.values, ConfigDefineCodes::kSize), "config_define_codes_3_sectors.txt");
    EXPECT_EQ(GetAntennaText(codes), "3x2");
    EXPECT_GOLDEN(Dump(Filter(config).values, ConfigFilter::kSize), "config_filter_3_sectors.txt");
    EXPECT_EQ(config.dbb, 7) << "three sectors keep their DBB";
}

TEST_F(ConfigRecordsTest, SixSectorsFoldIntoSectorTwoWithPerEntryCombinationCodes)
{
    ConfigParams config = SixSectors();
    // Dumped before the filter is built, because that step turns the dbb of 7 into 2 in the same
    // configuration.
    EXPECT_GOLDEN(Dump(DefineCodes(config).values, ConfigDefineCodes::kSize),
                  "config_define_codes_6_sectors.txt");
    const ConfigFilter filter = Filter(config);
    EXPECT_GOLDEN(Dump(filter.values, ConfigFilter::kSize), "config_filter_6_sectors.txt");
    // Sector 2 brings one antenna system of its own and the three folded sectors add one each.
    EXPECT_EQ(filter.values[ConfigFilter::antenna_system_count + 2], 4) << "word 35 grows by sectors 3 to 5";
    // Sector 4's system in sector 2's slot 2: kinds 16 and 6, so combination 0 for both entries, and the
    // first entry of kind 16 shares nothing.
    const int slot2 = ConfigFilter::radio_equipment + 36 * 2;
    EXPECT_EQ(SectorWord(filter, 2, slot2 + 12), 0);
    EXPECT_EQ(SectorWord(filter, 2, slot2 + 13), 0);
    EXPECT_EQ(SectorWord(filter, 2, slot2 + 30), 1) << "entry 0's own word 3";
    EXPECT_EQ(SectorWord(filter, 2, slot2 + 31), 2) << "entry 1's own word 3";
    const int slot1 = ConfigFilter::radio_equipment + 36;
    EXPECT_EQ(SectorWord(filter, 2, slot1 + 12), 1) << "kind 7";
    EXPECT_EQ(SectorWord(filter, 2, slot1 + 13), 3) << "kind 8";
    EXPECT_EQ(config.dbb, 2) << "a DBB of 7 with more than three sectors";
}

TEST_F(ConfigRecordsTest, TheNewerFamilyPlacesTheRadiosAtTheirPositionsOnly)
{
    // The cabinet type decides the family: 48 belongs to the newer one, and the 5 used further
    // down to the older one.
    ConfigParams config = SixSectors(48);
    int bands[12];
    int tmas[12];
    facade::FillRePositions(config, bands, tmas);
    std::string text;
    for (int i = 0; i < 12; ++i)
        text += std::to_string(bands[i]) + " " + std::to_string(tmas[i]) + "\n";
    EXPECT_GOLDEN(text, "config_re_positions_newer_family.txt");
    ConfigFilter filter = Filter(config);
    EXPECT_GOLDEN(Dump(filter.values, ConfigFilter::kSize), "config_filter_newer_family.txt");
    // A DUG with CPRI radios counts its RE entries where the others count TRX.
    EXPECT_EQ(SectorWord(filter, 0, ConfigFilter::max_trx), 2);

    config = SixSectors(5);
    facade::FillRePositions(config, bands, tmas);
    // A position without a radio holds -1 in both arrays, so their sum of -2 checks the two at
    // once.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(bands[i] + tmas[i], -2) << "the older family places nothing, " << i;
}

TEST_F(ConfigRecordsTest, WideningMakesAnyOfTheComparedWordsOnly)
{
    ConfigParams config = ThreeSectors();
    // The first cabinet has no cable anyway. With the second one undefined too, word 48 joins the
    // words that can be widened.
    config.cabinet[1].cableLength = -1;
    ConfigDefineCodes codes = DefineCodes(config);
    // Taken before the widening, so that the -2 below is known to come from that step and not from
    // the fill.
    for (int word : {48, 58, 59, 60, 107, 108, 109, 119, 120, 121, 131, 132, 133, 161, 162, 163})
        EXPECT_EQ(codes.values[word], -1) << word;
    CApp::ConfigDefineCodesConvertUndefinedToAll(codes);
    for (int word : {3, 4, 48, 58, 59, 60, 161, 162, 163})
        EXPECT_EQ(codes.values[word], -2) << word;
    // These words stay at -1. Word 185, from 164 + 7 * 3, closes the block of sector 2, whose RE
    // count stands in word 179 with six RE numbers after it.
    for (int word : {1, 107, 108, 109, 119, 131, 164 + 7 * 3, 206})
        EXPECT_EQ(codes.values[word], -1) << word;
    EXPECT_EQ(GetAntennaText(codes), "3x2");
    EXPECT_EQ(codes.values[6], 0) << "the mode";
}

TEST_F(ConfigRecordsTest, LongTextsAndCountsAreCutToWhatTheRecordsHold)
{
    ConfigParams config = SixSectors();
    // The text has 17 characters and its field 16 bytes. With the closing NUL only 15 characters
    // fit, which drops the last "+1".
    config.sccString = "1+1+1+1+1+1+1+1+1";
    config.noOfAntennaSectors = 9;
    // Eight entries are announced but a sector's block holds six, so the count is written as 6.
    // The sector count of 9 is passed on uncut.
    config.antennaSector[5].antennaSystem[0].maxNoOfRE = 8;
    config.antennaSector[5].antennaSystem[0].re[5].instanceID = 55;
    ConfigDefineCodes codes;
    ResetConfigDefineCodes(codes);
    // A mark in the word directly behind the text: it would be overwritten if the longer text were
    // copied whole.
    codes.values[20] = 77; // the power list after the text
    CApp::ConfigParamsToConfigDefineCodes(config, codes, 0);
    EXPECT_EQ(GetAntennaText(codes), "1+1+1+1+1+1+1+1");
    EXPECT_EQ(codes.values[20], 77);
    EXPECT_EQ(codes.values[ConfigDefineCodes::sector_count], 9);
    EXPECT_EQ(codes.values[165 + 7 * 5], 6);
    EXPECT_EQ(codes.values[206], 55) << "sector 5's sixth RE closes the record";
    ConfigFilter filter = Filter(config);
    // One byte longer than the field and filled with zeros, so that the text ends even if all 16
    // bytes were used.
    char text[17] = {};
    std::memcpy(text, &filter.values[ConfigFilter::antenna_text], 16);
    EXPECT_STREQ(text, "1+1+1+1+1+1+1+1");
}

TEST_F(ConfigRecordsTest, TheLetterGroupCorrections)
{
    // The numbers from cpri to rx and the letter are written into the antenna system; group and
    // expected are what the filter must hold afterwards.
    struct Case
    {
        const char* what;
        int cpri, diversity, entries, firstTx, sharing, cascading, crossCable, tx, rx;
        char letter;
        int group[3];
        char expected;
    };
    // Two corrections are covered. With two REs, cascading and cross cable 2, the group 3 3 1 c
    // becomes 2 2 1 a. With cascading, 4 2 1 b becomes 4 2 2 e. The remaining rows change one
    // condition each, such as cascading 0 or diversity 2, and keep their group.
    const Case kCases[] = {
        {"two REs, cross cable 2", 1, 0, 2, 1, 0, 1, 2, 3, 3, 'c', {2, 2, 1}, 'a'},
        {"two REs, no cascading", 1, 0, 2, 1, 0, 0, 2, 3, 3, 'c', {3, 3, 1}, 'c'},
        {"two REs, other cable", 1, 0, 2, 1, 0, 1, 1, 4, 2, 'b', {4, 2, 1}, 'b'},
        {"4 2 1 b", 1, 0, 1, 1, 0, 1, 0, 4, 2, 'b', {4, 2, 2}, 'e'},
        {"4 2 1 b, RX sharing 1", 1, 0, 2, 1, 1, 1, 0, 4, 2, 'b', {4, 2, 2}, 'e'},
        {"4 2 1 b without cascading", 1, 0, 1, 1, 0, 0, 0, 4, 2, 'b', {4, 2, 1}, 'b'},
        {"4 2 1 c", 1, 0, 1, 1, 0, 1, 0, 4, 2, 'c', {4, 2, 1}, 'c'},
        {"diversity 2", 1, 2, 2, 1, 0, 1, 2, 4, 2, 'b', {4, 2, 1}, 'b'},
        {"no CPRI digit", 0, 0, 2, 1, 0, 1, 2, 4, 2, 'b', {4, 2, 0}, 'b'},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.what);
        // Each case runs twice: in sector 0, slot 0 of a site with three sectors, and in sector 3
        // of a site with six, which lands in slot 1 of sector 2.
        for (bool folded : {false, true})
        {
            // Built anew for each pass, since the conversion may change the configuration and the
            // unfolded pass shortens it.
            ConfigParams config = SixSectors();
            if (!folded)
                config.noOfAntennaSectors = 3;
            AntennaSystemParams& system = config.antennaSector[folded ? 3 : 0].antennaSystem[0];
            system.rbbTX = c.tx;
            system.rbbRX = c.rx;
            system.rbbCPRI = c.cpri;
            system.rbbVariation = c.letter;
            system.rxDiversity = c.diversity;
            system.maxNoOfRE = c.entries;
            system.re[0].noOfTXInRE = c.firstTx;
            system.rxAntennaSharing = c.sharing;
            system.cascading = c.cascading;
            system.crossCable = c.crossCable;
            const ConfigFilter filter = Filter(config);
            const int sector = folded ? 2 : 0;
            const int slot = folded ? 1 : 0;
            // Each slot has four words here: TX, RX, the CPRI digit and the letter.
            const int at = ConfigFilter::rbb + 4 * slot;
            // A folded antenna system knows the first correction only.
            const bool secondCorrection = c.expected == 'e';
            const int unchanged[3] = {c.tx, c.rx, c.cpri};
            const int* group = folded && secondCorrection ? unchanged : c.group;
            const char letter = folded && secondCorrection ? c.letter : c.expected;
            EXPECT_EQ(SectorWord(filter, sector, at), group[0]) << folded;
            EXPECT_EQ(SectorWord(filter, sector, at + 1), group[1]) << folded;
            EXPECT_EQ(SectorWord(filter, sector, at + 2), group[2]) << folded;
            const int fourth = SectorWord(filter, sector, at + 3);
            char stored;
            // The letter fills only the first byte of the word, so it is copied out as a single
            // byte.
            std::memcpy(&stored, &fourth, 1);
            EXPECT_EQ(stored, letter) << folded;
            // The reset left -1 in the word. With "c", which is 0x63, it becomes 0xFFFFFF63, and
            // without the low byte both sides are 0xFFFFFF00.
            EXPECT_EQ(fourth & ~0xFF, -1 & ~0xFF) << "the other bytes keep what the record held";
        }
    }
}

TEST_F(ConfigRecordsTest, TheCombinationCodeOfTheFirstEntry)
{
    struct Case
    {
        int kind, entries, cascading, diversity, crossCable, systems;
        int expected;
    };
    // Exactly two entries and at least one system are needed, otherwise the word stays -1. Kind 7
    // then gives 1, kind 8 gives 3 and kind 16 gives 0. Kind 6 gives 1 only with cascading and
    // either diversity 2 or cross cable 1, and 0 otherwise.
    const Case kCases[] = {
        {7, 2, 0, 0, 0, 1, 1},  {8, 2, 0, 0, 0, 1, 3},  {6, 2, 1, 2, 0, 1, 1},  {6, 2, 1, 0, 1, 1, 1},
        {6, 2, 1, 0, 2, 1, 0},  {6, 2, 0, 2, 1, 1, 0},  {16, 2, 0, 0, 0, 1, 0}, {7, 1, 0, 0, 0, 1, -1},
        {7, 3, 0, 0, 0, 1, -1}, {7, 2, 0, 0, 0, 0, -1},
    };
    for (const Case& c : kCases)
    {
        ConfigParams config = ThreeSectors();
        config.antennaSector[1].noOfAntennaSystems = c.systems;
        AntennaSystemParams& system = config.antennaSector[1].antennaSystem[0];
        // Only the first entry's kind is changed. The second remains 16 from ThreeSectors, so the
        // expected code follows the first entry alone.
        system.re[0].reType = c.kind;
        system.maxNoOfRE = c.entries;
        system.cascading = c.cascading;
        system.rxDiversity = c.diversity;
        system.crossCable = c.crossCable;
        const ConfigFilter filter = Filter(config);
        const int re = ConfigFilter::radio_equipment;
        EXPECT_EQ(SectorWord(filter, 1, re + 12), c.expected)
            << c.kind << " " << c.entries << " " << c.cascading << " " << c.diversity << " " << c.crossCable;
        EXPECT_EQ(SectorWord(filter, 1, re + 13), -1) << "only the first entry outside the folding";
    }
}

TEST_F(ConfigRecordsTest, KindSixteenMarksWhetherTheEntryShares)
{
    ConfigParams config = ThreeSectors();
    ConfigFilter filter = Filter(config);
    const int re = ConfigFilter::radio_equipment;
    // Sector 1: kinds 8 and 16, the second sharing RE 3.
    EXPECT_EQ(SectorWord(filter, 1, re + 24), -1);
    // The entry words take three values: -1 for another kind, 0 for kind 16 on its own and 1 for
    // kind 16 that shares. The sector's slash5x word repeats the 1 or 0 of its entry of kind 16.
    EXPECT_EQ(SectorWord(filter, 1, re + 25), 1);
    EXPECT_EQ(SectorWord(filter, 1, ConfigFilter::slash5x), 1);
    // Sector 2: one entry of kind 16 of its own.
    EXPECT_EQ(SectorWord(filter, 2, re + 24), 0);
    EXPECT_EQ(SectorWord(filter, 2, ConfigFilter::slash5x), 0);
    // Sector 0 has none: its system's last word stands.
    EXPECT_EQ(SectorWord(filter, 0, ConfigFilter::slash5x), 72);
    // A sector without antenna systems marks nothing.
    config.antennaSector[2].noOfAntennaSystems = 0;
    // The entries themselves are still in the configuration. Only the system count is 0, and that
    // alone has to keep their words out of the record.
    filter = Filter(config);
    EXPECT_EQ(SectorWord(filter, 2, re + 24), -1);
    EXPECT_EQ(SectorWord(filter, 2, ConfigFilter::slash5x), -1);
    EXPECT_EQ(SectorWord(filter, 2, re + 30), -1) << "nor takes its first entry's word 3";
}

TEST_F(ConfigRecordsTest, TheDbbOfALargerSiteBecomesTwoInTheCallersRecord)
{
    // With six sectors both 6 and 7 turn into 2, while 5 passes unchanged, in the record as well
    // as in the caller's configuration.
    for (int dbb : {6, 7, 5})
    {
        ConfigParams config = SixSectors();
        config.dbb = dbb;
        const ConfigFilter filter = Filter(config);
        const int expected = dbb == 5 ? 5 : 2;
        EXPECT_EQ(config.dbb, expected) << dbb;
        EXPECT_EQ(filter.values[ConfigFilter::dbb_type], expected) << dbb;
        EXPECT_EQ(filter.values[ConfigFilter::more_than_three_sectors], 1);
    }
    ConfigParams config = SixSectors();
    // The configuration still announces six sectors; the mark depends on sector 3 having an
    // antenna system.
    config.antennaSector[3].noOfAntennaSystems = 0;
    EXPECT_EQ(Filter(config).values[ConfigFilter::more_than_three_sectors], 0) << "sector 3 has no system";
}

TEST_F(ConfigRecordsTest, ParameterMapsAndTheIndexForALongList)
{
    // Parameter 0 moves to 17 and 1 to 17 each move down by one, so the numbers 0 to 17 are only
    // rearranged. From 18 to 31 nothing changes, and anything outside gives -1.
    EXPECT_EQ(facade::DatabaseParameter(0), 17);
    for (int p = 1; p <= 17; ++p)
        EXPECT_EQ(facade::DatabaseParameter(p), p - 1) << p;
    for (int p = 18; p <= 31; ++p)
        EXPECT_EQ(facade::DatabaseParameter(p), p) << p;
    for (int p : {-1, 32, 100})
        EXPECT_EQ(facade::DatabaseParameter(p), -1) << p;

    struct Case
    {
        int parameter, mode, index, expected;
    };
    // Parameters 3, 11 and 13 have their index limited to 2, so 5 becomes 2 while 1 and 2 stay.
    // Parameter 11 is limited in mode 0 only, and the parameters 0, 1, 2, 4 and 12 keep 5.
    const Case kCases[] = {
        {0, 0, 5, 5},  {1, 0, 5, 5},  {2, 0, 5, 5},  {4, 0, 5, 5},  {12, 0, 5, 5}, {3, 0, 5, 2},
        {11, 0, 5, 2}, {11, 1, 5, 5}, {11, 2, 3, 3}, {13, 1, 5, 2}, {3, 0, 2, 2},  {3, 0, 1, 1},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(facade::FilterIndex(c.parameter, c.mode, c.index), c.expected)
            << c.parameter << " " << c.mode << " " << c.index;
}

TEST_F(ConfigRecordsTest, ExpertModeIsProductionModeWhenTheSettingSaysSo)
{
    // Every mode other than 1 becomes 0 here, even 2, which is also the answer for expert mode
    // with the setting switched on.
    for (int mode : {0, 2, 5, -1})
        EXPECT_EQ(facade::PomuMode(mode), 0) << mode;
    const std::string base = "Software\\Velk\\Facade Test";
    SetRegPath(base.c_str());
    EXPECT_EQ(facade::PomuMode(1), 1) << "no setting";
    HKEY key = nullptr;
    // Creates the "File" key below the test's own path before a value is written to it. Closing
    // the handle leaves the key in place.
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, (base + "\\File").c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                             nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(key);
    // Any value other than 0 switches the setting on, so 7 gives mode 2 just as 1 does.
    for (DWORD production : {0u, 1u, 7u})
    {
        SetRegValue("File", "Production Mode", production, 1);
        EXPECT_EQ(facade::PomuMode(1), production != 0 ? 2 : 1) << production;
    }
    // The path set above is state shared beyond this test, so it is put back for the tests that
    // follow.
    velk::ResetRegistryHelpers();
}

// pomu's texts fill their fields: a field of 16 characters without NUL is a text of 16.
TEST_F(ConfigRecordsTest, FieldTextsAreCutByWidth)
{
    // Written letter by letter because a string literal of 16 characters brings a NUL and does not
    // fit into 16 elements.
    const char full[16] = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 'P'};
    EXPECT_EQ(facade::FieldText(full).str(), "ABCDEFGHIJKLMNOP");
    // Here the rest of the field is filled with NULs, so the text ends after its three characters.
    const char shorter[16] = "1x4";
    EXPECT_EQ(facade::FieldText(shorter).str(), "1x4");
}

} // namespace
} // namespace facade_test
