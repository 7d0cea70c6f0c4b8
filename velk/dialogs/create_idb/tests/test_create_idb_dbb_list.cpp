// The DBB choice of the Create-IDB main dialog: the sector summary, the kinds the standard method
// admits, and the list as the dialog fills it and follows its selection.
#include "create_idb_fixture.h"

#include "velk/dialogs/create_idb/create_idb_dbb_list.h"

#include "general/conv_tables.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace create_idb_test
{
namespace
{

// Turns the whole summary into one line of named values, so one EXPECT_EQ checks it all and a
// failure shows which name differs. The summary tests compare nothing but this text: a field that
// is not written here can change without any case failing.
std::string Describe(const DBB_SectorSummary& s)
{
    std::ostringstream out;
    out << "M=" << s.maxSectorsPerRing << " R=" << s.ringCount << " plain=" << s.plainRadioEquipment
        << " ring1=" << s.allSectorsOnRingOne << " mixed=" << s.mixedModeFound
        << " multi=" << s.multiStandardRE << " g17=" << s.allowDbbGroup17 << " g27=" << s.allowDbbGroup27
        << " 19=" << s.allowDbb19 << " 28=" << s.allowDbb28 << " 29=" << s.allowDbb29
        << " 30=" << s.allowDbb30 << " shared=" << s.sharedRusSectors;
    return out.str();
}

// A radio-unit sector of one antenna system whose first RE is of the type, on `cpri` CPRI links.
void AddRusSector(ConfigParams& config, int cpri, int reType = 0)
{
    // The old count is the index of the new sector and is raised in the same step, so sectors fill
    // from 0 upwards without gaps. The caller must stay within the array, as the count is not
    // checked here.
    AntennaSectorParams& sector = config.antennaSector[config.noOfAntennaSectors++];
    sector.noOfAntennaSystems = 1;
    sector.antennaSystem[0].rbbTX = 1;
    sector.antennaSystem[0].rbbCPRI = cpri;
    sector.antennaSystem[0].re[0].reType = reType;
}

// One sector per number, in order: Sectors({3, 2}) gives sector 0 three CPRI links and sector 1
// two, both with reType 0.
ConfigParams Sectors(std::initializer_list<int> cpri)
{
    ConfigParams config;
    for (int c : cpri)
        AddRusSector(config, c);
    return config;
}

// A summary with no ring and every allowance given: the starting point of the admission cases.
DBB_SectorSummary Plain()
{
    // The ring values, mixed mode, multi-standard and shared sectors keep the type's defaults; a
    // case that needs them sets them itself.
    DBB_SectorSummary s;
    s.plainRadioEquipment = true;
    s.allowDbbGroup17 = s.allowDbbGroup27 = s.allowDbb19 = s.allowDbb28 = s.allowDbb30 = true;
    // Set apart from the chain of flags because it takes a number: the cases use 1 for allowed and
    // 0 for not allowed.
    s.allowDbb29 = 1;
    return s;
}

// The list tests compare combo entries with texts from the conversion table, so they name a DBB by
// its id and do not repeat its wording.
std::string DBB_Text(int dbb)
{
    return g_DBB_TypeConvTableObj.ID_ToText(dbb, CT_PLAIN_LOOKUP).GetString();
}

} // namespace

TEST(CreateIdbDbbSummary, SectorsAndTheirLinksDecideTheAllowances)
{
    struct Case
    {
        const char* label;
        ConfigParams config;
        // Whether the filter answers the radio equipment query (param 26) with {1} or with
        // nothing.
        bool databasePlain;
        // Holds only the differences from Plain(), so whatever a case does not mention is still
        // checked against the starting value.
        std::function<void(DBB_SectorSummary&)> expect; // changes to Plain()
    };
    ConfigParams mixed = Sectors({1});
    mixed.antennaSector[0].antennaSystem[0].re[0].mixedMode = 1;
    ConfigParams shared = Sectors({1, 1});
    // Both sectors get the shared type, and the case expects sharedRusSectors to be 2: the count
    // goes by sector.
    for (int s = 0; s < 2; ++s)
    {
        shared.antennaSector[s].antennaSystem[0].re[0].reType = 16;
        shared.antennaSector[s].antennaSystem[0].re[0].sharedRusType = 1;
    }
    // A multi-standard RE in the second entry counts only when sector 0 has a second antenna system.
    ConfigParams multi = Sectors({1});
    multi.antennaSector[0].noOfAntennaSystems = 2;
    multi.antennaSector[0].antennaSystem[0].re[1].reType = 7;
    // Keeps the multi-standard RE in re[1] and lowers only the number of antenna systems. The
    // expected result falls back to Plain(), which shows that the count decides, not the data left
    // in the array.
    ConfigParams multiUnseen = multi;
    multiUnseen.antennaSector[0].noOfAntennaSystems = 1;
    ConfigParams onRingOne;
    onRingOne.noOfAntennaSectors = 0;

    const Case cases[] = {
        {"one sector on one link", Sectors({1}), true, [](DBB_SectorSummary&) {}},
        {"no sector", onRingOne, true,
         [](DBB_SectorSummary& s)
         {
             // With no sector there is none off ring one, so this flag is expected to be true.
             // allowDbb30 is the one allowance that stays.
             s.allSectorsOnRingOne = true;
             s.allowDbbGroup17 = s.allowDbbGroup27 = s.allowDbb19 = s.allowDbb28 = false;
             s.allowDbb29 = 0;
         }},
        {"two sectors, c0 3 and c1 2", Sectors({3, 2}), true,
         [](DBB_SectorSummary& s)
         {
             // Three links on the first sector and two on the second leave only group 17 of the
             // allowances. The case {1, 2, 1} further down expects the same.
             s.allowDbbGroup27 = s.allowDbb19 = s.allowDbb28 = s.allowDbb30 = false;
             s.allowDbb29 = 0;
         }},
        {"two sectors on one link each", Sectors({1, 1}), true,
         [](DBB_SectorSummary& s) { s.allowDbb29 = 0; }},
        {"three sectors, c2 2", Sectors({1, 1, 2}), true,
         [](DBB_SectorSummary& s)
         {
             // Here group 17 goes as well. Compared with {1, 2, 1}, the second link has only moved
             // from sector 1 to sector 2, so it matters which sector has it.
             s.allowDbbGroup17 = s.allowDbbGroup27 = s.allowDbb19 = s.allowDbb28 = s.allowDbb30 = false;
             s.allowDbb29 = 0;
         }},
        {"three sectors, c1 2", Sectors({1, 2, 1}), true,
         [](DBB_SectorSummary& s)
         {
             s.allowDbbGroup27 = s.allowDbb19 = s.allowDbb28 = s.allowDbb30 = false;
             s.allowDbb29 = 0;
         }},
        {"the database says no", Sectors({1}), false,
         [](DBB_SectorSummary& s) { s.plainRadioEquipment = false; }},
        {"mixed mode", mixed, true,
         [](DBB_SectorSummary& s)
         {
             // The filter still answers {1} here, so it is the RE's mixed mode that takes the
             // plain flag away. DBB 29 goes too, although a single sector on one link would
             // otherwise keep it.
             s.plainRadioEquipment = false;
             s.mixedModeFound = true;
             s.allowDbb29 = 0;
         }},
        {"shared RUS", shared, true,
         [](DBB_SectorSummary& s)
         {
             s.plainRadioEquipment = false;
             s.sharedRusSectors = 2;
             s.allowDbb29 = 0;
         }},
        {"multi-standard RE", multi, true, [](DBB_SectorSummary& s) { s.multiStandardRE = true; }},
        {"multi-standard RE beyond the count", multiUnseen, true, [](DBB_SectorSummary&) {}},
    };
    for (const Case& c : cases)
    {
        RecordingFilter filter;
        // Only param 26 can get a value; any other restore query gets an empty answer. The lambda
        // holds c by reference, which is enough because the filter lives no longer than the loop
        // pass.
        filter.restored = [&](const FilterCall& call)
        { return call.param == 26 && c.databasePlain ? std::vector<int>{1} : std::vector<int>{}; };
        DBB_SectorSummary expected = Plain();
        c.expect(expected);
        // Summary and filter are new in each pass, so no case can inherit flags or recorded calls
        // from the one before.
        DBB_SectorSummary summary;
        EXPECT_EQ(Describe(GetDBBSectorSummary(summary, c.config, filter)), Describe(expected)) << c.label;
    }
}

TEST(CreateIdbDbbSummary, TheWalkStopsAtTheFirstSectorThatIsNotPlain)
{
    ConfigParams config = Sectors({1, 1, 1});
    // The filter gives the same answer for each sector, so only this RE type makes sector 1 differ
    // from its neighbours.
    config.antennaSector[1].antennaSystem[0].re[0].reType = 16;
    RecordingFilter filter;
    filter.restored = [](const FilterCall&) { return std::vector<int>{1}; };
    DBB_SectorSummary summary;
    GetDBBSectorSummary(summary, config, filter);
    EXPECT_FALSE(summary.plainRadioEquipment);
    // Two queries for three sectors: sector 0 passes, sector 1 is asked and ends the walk, sector
    // 2 is never asked. The ASSERT also guards the access to element 1 below.
    ASSERT_EQ(filter.Of("FiltrateRestore", 26).size(), 2U);
    EXPECT_EQ(filter.Of("FiltrateRestore", 26)[1].index, 1);
}

TEST(CreateIdbDbbAdmission, TheSummaryAndTheUnsharedSectorsPickTheKinds)
{
    struct Case
    {
        const char* label;
        std::function<void(DBB_SectorSummary&)> change;
        // The total handed to IsDBBAdmitted, shared sectors included. Four sectors with one shared
        // admit the same kinds as three unshared ones, so the limits apply to the difference.
        int sectors;
        std::vector<int> admitted;
    };
    // Of the ids 1 to 36 this leaves out 5 to 8, which no case admits, and 13 to 15, 23 to 25 and
    // 34 to 36, which only the ring cases admit. Three unshared sectors take 3 and 4 away from
    // this list, a fourth takes 1, 17 and 27 as well.
    const std::vector<int> plainOne = {1,  2,  3,  4,  9,  10, 11, 12, 16, 17, 18, 19,
                                       20, 21, 22, 26, 27, 28, 29, 30, 31, 32, 33};
    const Case cases[] = {
        {"plain, one sector", [](DBB_SectorSummary&) {}, 1, plainOne},
        {"four unshared sectors",
         [](DBB_SectorSummary&) {},
         4,
         {2, 9, 10, 11, 12, 16, 18, 19, 20, 21, 22, 26, 28, 29, 30, 31, 32, 33}},
        {"three unshared sectors", [](DBB_SectorSummary&) {}, 3, {1,  2,  9,  10, 11, 12, 16, 17, 18, 19, 20,
                                                                  21, 22, 26, 27, 28, 29, 30, 31, 32, 33}},
        {"four sectors, one shared",
         [](DBB_SectorSummary& s) { s.sharedRusSectors = 1; },
         4,
         {1, 2, 9, 10, 11, 12, 16, 17, 18, 19, 20, 21, 22, 26, 27, 28, 29, 30, 31, 32, 33}},
        {"mixed mode",
         [](DBB_SectorSummary& s)
         {
             // The allowances for 19 and 28 stay given from Plain(), yet both kinds are refused
             // here while 30 remains: an allowance alone does not admit a kind.
             s.mixedModeFound = true;
             s.plainRadioEquipment = false;
             s.allowDbb29 = 0;
         },
         1,
         {1, 2, 16, 17, 26, 27, 30}},
        {"no group allowances, multi-standard",
         [](DBB_SectorSummary& s)
         {
             s.multiStandardRE = true;
             s.allowDbbGroup17 = s.allowDbbGroup27 = s.allowDbb19 = s.allowDbb28 = s.allowDbb30 = false;
             s.allowDbb29 = 0;
         },
         1,
         {1, 2, 3, 4, 16, 18, 26}},
        {"one ring of two sectors per ring",
         [](DBB_SectorSummary& s)
         {
             // Starts again from the type's defaults and so drops the allowances that Plain()
             // gave. What is admitted now comes from the three ring values set below.
             s = DBB_SectorSummary();
             s.allSectorsOnRingOne = true;
             s.ringCount = 1;
             s.maxSectorsPerRing = 2;
         },
         2,
         {13, 15, 23, 25, 34, 36}},
        {"two rings of three",
         [](DBB_SectorSummary& s)
         {
             s = DBB_SectorSummary();
             s.allSectorsOnRingOne = true;
             s.ringCount = 2;
             s.maxSectorsPerRing = 3;
         },
         3,
         {14, 24, 35}},
        {"rings, not all sectors on ring one",
         [](DBB_SectorSummary& s)
         {
             s = DBB_SectorSummary();
             // The same ring values as in the case of one ring with two sectors, but without
             // allSectorsOnRingOne. Nothing is admitted, so that flag is a condition for the ring
             // kinds.
             s.ringCount = 1;
             s.maxSectorsPerRing = 2;
         },
         2,
         {}},
    };
    for (const Case& c : cases)
    {
        DBB_SectorSummary summary = Plain();
        c.change(summary);
        std::vector<int> admitted;
        // Runs one past the admitted ids at both ends, so 0 and 37 are shown to be refused. Ids
        // are collected in rising order, and the expected lists must be written that way too.
        for (int dbb = 0; dbb <= 37; ++dbb)
            if (IsDBBAdmitted(dbb, summary, c.sectors))
                admitted.push_back(dbb);
        EXPECT_EQ(admitted, c.admitted) << c.label;
    }
}

TEST(CreateIdbDbbList, SectorsBeyondTheCountLoseTheirAntennaSystems)
{
    ConfigParams full = Sectors({1, 2, 3, 1, 2, 3});
    // Marks the second antenna system as well, so a clearing that stopped at the first one would
    // fail the comparison.
    for (int s = 0; s < 6; ++s)
        full.antennaSector[s].antennaSystem[1].basicConfig = 7;
    for (int count : {0, 2, 6})
    {
        ConfigParams config = full;
        config.noOfAntennaSectors = count;
        ClearSectorsBeyondCount(config);
        for (int s = 0; s < 6; ++s)
        {
            // Count 2 clears sectors 2 to 5. Count 6 has nothing beyond it, and count 0 is the
            // special case: it leaves all six sectors as they were instead of clearing them.
            const bool cleared = count == 2 && s >= 2;
            AntennaSectorParams expected = full.antennaSector[s];
            if (cleared)
                expected.Clear();
            EXPECT_TRUE(config.antennaSector[s] == expected) << count << " sectors, sector " << s;
        }
    }
}

class CreateIdbDbbDialog : public CreateIdbTest
{
protected:
    // A RUS first cabinet over the sectors of one link each.
    static ConfigParams RusConfig(int sectors, int dbb)
    {
        ConfigParams config;
        AddCabinet(config, ctJokaRUS, 2, 3, rutRUS);
        for (int s = 0; s < sectors; ++s)
            AddRusSector(config, 1);
        // The DBB stored before the dialog opens; 0 stands for undefined.
        config.dbb = dbb;
        return config;
    }
    // The database's answers: the DBB ids, and every sector's radio equipment plain.
    void OfferDBB(std::vector<int> ids)
    {
        // The ids are captured by value because the filter calls the lambda long after this
        // function has returned. Param 18 asks for the DBB ids; any other query gets {1}, which
        // keeps the sectors plain.
        filter.restored = [ids](const FilterCall& call)
        { return call.param == 18 ? ids : std::vector<int>{1}; };
    }
};

TEST_F(CreateIdbDbbDialog, WithoutChoiceTheListHoldsOneDisabledEntry)
{
    struct Case
    {
        const char* label;
        ConfigParams config;
        std::string entry;
    };
    ConfigParams classic;
    AddCabinet(classic, ctJokaRUS, 2, 3, 0);
    // The classic case expects one entry with an empty text, which is not the same as the empty
    // list of AnEmptyAnswerLeavesTheListEmptyAndTheDBBAsItWas.
    const Case cases[] = {
        {"classic transceivers", classic, ""},
        {"RUS, no sector yet", RusConfig(0, 0), "Undefined"},
        {"RUS sectors, DBB undefined", RusConfig(2, 0), "Undefined"},
    };
    for (const Case& c : cases)
        Open(c.config,
             [&](CCreateIDB_Dialog& d)
             {
                 EXPECT_EQ(Entries(d, IDC_DBB_COMBO), std::vector<std::string>{c.entry}) << c.label;
                 EXPECT_EQ(Selected(d, IDC_DBB_COMBO), c.entry) << c.label;
                 EXPECT_FALSE(Enabled(d, IDC_DBB_COMBO)) << c.label;
             });
}

TEST_F(CreateIdbDbbDialog, TheExpertMethodOffersEveryRegularKindInTextOrder)
{
    Open(
        RusConfig(1, 0),
        [&](CCreateIDB_Dialog& d)
        {
            const std::vector<std::string> entries = Entries(d, IDC_DBB_COMBO);
            ASSERT_EQ(entries.size(), 31U);
            EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end()));
            // 12 is missing here although the standard method's admission accepts it; the two
            // methods do not share one set of kinds.
            for (int gone : {5, 6, 7, 8, 12})
                EXPECT_EQ(std::count(entries.begin(), entries.end(), DBB_Text(gone)), 0) << gone;
            EXPECT_EQ(Selected(d, IDC_DBB_COMBO), entries.front());
            // Opening the dialog is enough to change the configuration: the stored 0 is replaced
            // by the entry that the list preselects, without any choice by the user.
            EXPECT_EQ(DBB_Text(d.Config().dbb), entries.front()) << "the undefined DBB becomes the first";
            EXPECT_TRUE(Enabled(d, IDC_DBB_COMBO));
        },
        1);
}

TEST_F(CreateIdbDbbDialog, TheStandardMethodOffersWhatTheDatabaseAndTheSectorsAllow)
{
    // Four unshared sectors: of 1, 2, 3 and 9 only 2 and 9 remain; the stored 9 stays chosen.
    OfferDBB({1, 2, 3, 9});
    Open(RusConfig(4, 9),
         [&](CCreateIDB_Dialog& d)
         {
             EXPECT_EQ(Entries(d, IDC_DBB_COMBO), (std::vector<std::string>{DBB_Text(2), DBB_Text(9)}));
             EXPECT_EQ(Selected(d, IDC_DBB_COMBO), DBB_Text(9));
             EXPECT_EQ(d.Config().dbb, 9);
             EXPECT_TRUE(Enabled(d, IDC_DBB_COMBO));
         });
    ASSERT_FALSE(filter.Of("FiltrateRestore", 18).empty());
    EXPECT_EQ(filter.Of("FiltrateRestore", 18).back().index, 0);
}

TEST_F(CreateIdbDbbDialog, OneSurvivingKindIsSelectedStoredAndLeftDisabled)
{
    // With three unshared sectors 3 is refused and 9 is admitted. The stored 1 is not in the
    // answer at all, so it has to give way to the 9.
    OfferDBB({3, 9});
    Open(RusConfig(3, 1),
         [&](CCreateIDB_Dialog& d)
         {
             EXPECT_EQ(Entries(d, IDC_DBB_COMBO), std::vector<std::string>{DBB_Text(9)});
             EXPECT_EQ(Selected(d, IDC_DBB_COMBO), DBB_Text(9));
             EXPECT_EQ(d.Config().dbb, 9);
             // The list stays disabled because a single entry leaves nothing to choose.
             EXPECT_FALSE(Enabled(d, IDC_DBB_COMBO));
         });
}

TEST_F(CreateIdbDbbDialog, AnEmptyAnswerLeavesTheListEmptyAndTheDBBAsItWas)
{
    OfferDBB({});
    Open(RusConfig(1, 2),
         [&](CCreateIDB_Dialog& d)
         {
             EXPECT_TRUE(Entries(d, IDC_DBB_COMBO).empty());
             // With no entry to select, the stored 2 is kept, unlike the case of one surviving
             // kind, where the stored value is overwritten.
             EXPECT_EQ(d.Config().dbb, 2);
             EXPECT_FALSE(Enabled(d, IDC_DBB_COMBO));
         });
}

TEST_F(CreateIdbDbbDialog, ANewChoiceRefreshesTheSiteListsPortSetup)
{
    OfferDBB({1, 9});
    Open(RusConfig(1, 1),
         [&](CCreateIDB_Dialog& d)
         {
             // Searches each row of the site list for a part of its text. The list is read anew at
             // every call, so the same lambda serves before and after the choice.
             const auto shows = [&](const char* text)
             {
                 for (const std::string& row : Rows(d, IDC_SITE_CONFIG_LIST))
                     if (row.find(text) != std::string::npos)
                         return true;
                 return false;
             };
             EXPECT_TRUE(shows("No External Cascaded RBB"));
             Choose(d, IDC_DBB_COMBO, DBB_Text(9).c_str());
             EXPECT_EQ(d.Config().dbb, 9);
             // The text is given with its RIA part because "External Cascaded RBB" alone would
             // also be found in "No External Cascaded RBB". The check below then makes sure that
             // the old row has gone.
             EXPECT_TRUE(shows("External Cascaded RBB, RIA=S0..S5"));
             EXPECT_FALSE(shows("No External Cascaded RBB"));
         });
}

} // namespace create_idb_test
