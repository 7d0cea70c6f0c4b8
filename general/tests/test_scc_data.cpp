// The site cell configuration record: its grids from the decoder and its antenna-count text.
#include "general/scc_data.h"

#include "error_test_support.h"
#include "general/conv_tables.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

int Id(const char* name)
{
    const int id = g_basicConfigTypeConvTableObj.TextToID(name);
    EXPECT_NE(id, 12680) << name;
    return id;
}

// Six sectors of four slots, every slot empty unless set.
struct Grid
{
    int ids[6][4];

    Grid()
    {
        for (auto& sector : ids)
            for (int& slot : sector)
                slot = -1;
    }
};

// The names by antenna count: 2, 4 and the placeholder that counts for nothing.
const char* const TWO = "C+18_2.4/1";
const char* const FOUR = "MG8do_4.2/31";
const char* const NONE = "XY_0.0/4";

class SCC_DataTest : public velk_test::ErrorReportingTest
{
};

} // namespace

TEST_F(SCC_DataTest, DefaultRecordIsEmpty)
{
    const SCC_Data record;
    EXPECT_TRUE(record.m_name.IsEmpty());
    EXPECT_TRUE(record.m_noOfAntString.IsEmpty());
    EXPECT_TRUE(record.m_remark.IsEmpty());
    for (int s = 0; s < 6; ++s)
        for (int k = 0; k < 4; ++k)
        {
            EXPECT_EQ(record.m_basicConfig[s][k], -1);
            EXPECT_EQ(record.m_maxNrTRX[s][k], -1);
            EXPECT_EQ(record.m_maxNrAntennas[s][k], -1);
        }
}

TEST_F(SCC_DataTest, GridsComeFromTheDecoder)
{
    Grid grid;
    grid.ids[0][0] = Id(TWO);
    grid.ids[5][3] = Id(FOUR);
    const SCC_Data record("3x2", grid.ids, "Side-by-side");
    EXPECT_EQ(record.m_name, "3x2");
    EXPECT_EQ(record.m_remark, "Side-by-side");
    EXPECT_EQ(record.m_basicConfig[0][0], Id(TWO));
    EXPECT_EQ(record.m_maxNrTRX[0][0], 4);
    EXPECT_EQ(record.m_maxNrAntennas[0][0], 2);
    EXPECT_EQ(record.m_basicConfig[5][3], Id(FOUR));
    EXPECT_EQ(record.m_maxNrTRX[5][3], 2);
    EXPECT_EQ(record.m_maxNrAntennas[5][3], 4);
    // An empty slot decodes as an unknown id: -1 in both number grids.
    EXPECT_EQ(record.m_basicConfig[2][1], -1);
    EXPECT_EQ(record.m_maxNrTRX[2][1], -1);
    EXPECT_EQ(record.m_maxNrAntennas[2][1], -1);
}

TEST_F(SCC_DataTest, AntennaCountText)
{
    struct Slot
    {
        int sector;
        int slot;
        const char* name;
    };
    struct Case
    {
        std::vector<Slot> slots;
        const char* expected;
    };
    const Case cases[] = {
        {{{0, 0, TWO}, {0, 1, TWO}}, "1x4"},
        {{{0, 0, TWO}, {1, 0, TWO}}, "2x2"},
        {{{0, 0, TWO}, {1, 0, FOUR}}, "2+4"},
        // Sector 1 empty: its 0 is passed over for the second sum, but not for the "2x" test.
        {{{0, 0, TWO}, {2, 0, FOUR}}, "2+4"},
        {{{0, 0, TWO}, {2, 0, TWO}}, "2+2"},
        {{{0, 0, FOUR}, {1, 0, FOUR}, {2, 0, FOUR}}, "3x4"},
        {{{0, 0, FOUR}, {1, 0, TWO}, {2, 0, FOUR}}, "4 + 2 + 4"},
        {{{0, 0, TWO}, {1, 0, TWO}, {2, 0, TWO}, {3, 0, TWO}, {4, 0, TWO}, {5, 0, TWO}}, "6x2"},
        {{{0, 0, TWO}, {1, 0, FOUR}, {2, 0, TWO}, {3, 0, TWO}, {4, 0, TWO}, {5, 0, FOUR}},
         "2 + 4 + 2 + 2 + 2 + 4"},
        // The sums are shown by position: one used sector shows sector 0's sum.
        {{{3, 0, FOUR}}, "1x0"},
        // The placeholder does not count.
        {{{0, 0, TWO}, {0, 1, NONE}, {1, 0, NONE}}, "1x2"},
    };
    for (const Case& c : cases)
    {
        Grid grid;
        for (const Slot& slot : c.slots)
            grid.ids[slot.sector][slot.slot] = Id(slot.name);
        const SCC_Data record("n", grid.ids, "");
        EXPECT_EQ(record.m_noOfAntString, c.expected) << c.expected;
    }
}

TEST_F(SCC_DataTest, UnknownIdCountsAsAUsedSectorOfMinusOne)
{
    Grid grid;
    grid.ids[0][0] = 6156; // not in the table
    grid.ids[1][0] = Id(TWO);
    const SCC_Data record("n", grid.ids, "");
    EXPECT_EQ(record.m_noOfAntString, "-1+2");
}

TEST_F(SCC_DataTest, NoUsedSectorShowsTheMessageAndKeepsTheRecord)
{
    RecordBoxes();
    Grid grid;
    grid.ids[0][0] = Id(NONE);
    grid.ids[4][2] = Id(NONE);
    const SCC_Data record("empty", grid.ids, "r");
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, "Invalid configuration, SetNoOfAnt_String()");
    EXPECT_EQ(m_boxes[0].type, 0u);
    EXPECT_EQ(m_boxes[0].helpId, 0u);
    EXPECT_TRUE(record.m_noOfAntString.IsEmpty());
    EXPECT_EQ(record.m_name, "empty");
    EXPECT_EQ(record.m_maxNrAntennas[0][0], 0);
}

TEST_F(SCC_DataTest, AssignmentAndCopyReplaceEverything)
{
    Grid grid;
    grid.ids[0][0] = Id(TWO);
    grid.ids[1][0] = Id(FOUR);
    const SCC_Data source("2x", grid.ids, "remark");

    Grid other;
    other.ids[3][3] = Id(FOUR);
    SCC_Data target("old", other.ids, "old remark");
    target = source;
    const SCC_Data copy(source);
    for (const SCC_Data* record : {static_cast<const SCC_Data*>(&target), &copy})
    {
        EXPECT_EQ(record->m_name, "2x");
        EXPECT_EQ(record->m_noOfAntString, "2+4");
        EXPECT_EQ(record->m_remark, "remark");
        for (int s = 0; s < 6; ++s)
            for (int k = 0; k < 4; ++k)
            {
                EXPECT_EQ(record->m_basicConfig[s][k], source.m_basicConfig[s][k]);
                EXPECT_EQ(record->m_maxNrTRX[s][k], source.m_maxNrTRX[s][k]);
                EXPECT_EQ(record->m_maxNrAntennas[s][k], source.m_maxNrAntennas[s][k]);
            }
    }
}

TEST_F(SCC_DataTest, TraceEntriesNameTheGeneralSource)
{
    ErrorHandlerCreate(0, m_errPath.c_str());
    {
        Grid grid;
        grid.ids[0][0] = Id(TWO);
        const SCC_Data record("n", grid.ids, "");
    }
    LogStoredMessages();
    ErrorHandlerDelete();
    const std::string err = ErrFile();
    EXPECT_NE(err.find("Entering SCC_Data::SetNoOfAnt_String() at line "), std::string::npos) << err;
    EXPECT_NE(err.find("Entering SCC_Data::~SCC_Data() at line "), std::string::npos);
    EXPECT_EQ(err.find("scc_data.cpp"), std::string::npos);
    EXPECT_NE(err.find("in file general.cpp"), std::string::npos);
}
