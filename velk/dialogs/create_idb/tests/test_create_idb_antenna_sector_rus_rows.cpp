// The RUS sector rows against the recording filter, on the lists of template 6096: a refill's entries,
// choice, enabling and stored field, the fixed rules of each column as tables, and the filter run a
// row stores.
#include "create_idb_fixture.h"

#include "velk/dialogs/create_idb/create_idb_antenna_sector_rus_rows.h"

#include "general/conv_table.h"
#include "platform/ui/controls.h"
#include "test_support/dialog_table.h"

namespace
{

using create_idb_test::CreateIdbTest;
using create_idb_test::FilterCall;
using namespace create_idb_rus;
using namespace velk::resources;

// The enumerators index RusSectorColumns() directly, so their order has to match that table. The
// text-fit test also loops from kFrequency to kCrossConnect, so these two must stay first and
// last.
enum Column
{
    kFrequency,
    kRxDiversity,
    kAntennaSharing,
    kRECount,
    kTma,
    kCascading,
    kRing,
    kCrossConnect,
};

// Tests set fields of config, tell the recording filter what to answer, build a row on the real
// dialog, and then check four things: the list's entries, its enabling, the stored field and the
// calls the filter recorded.
class RusRowsTest : public CreateIdbTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first and the dialog's controls must exist before a row is made.
        // Three sectors are in use unless a test changes the count, so sectors 0 to 2 count as
        // used.
        CreateIdbTest::SetUp();
        ASSERT_TRUE(dialog.Create(IDD_CREATE_IDB_ANTENNA_SECTOR_RUS, nullptr));
        config.noOfAntennaSectors = 3;
    }
    void TearDown() override
    {
        // The window goes before the base fixture is torn down, the reverse of SetUp.
        dialog.DestroyWindow();
        CreateIdbTest::TearDown();
    }

    // A row as the dialog makes it, showing its stored value.
    std::unique_ptr<ParameterObject> Row(Column column, int sector, int method = 0)
    {
        // Method 0 is the standard method and 1 the expert one. The row is handed the addresses of
        // the fixture's dialog, config and filter, so it must not outlive the test.
        auto row = MakeSectorRow(RusSectorColumns()[column], sector, method, &dialog, &config, &filter);
        row->ShowStored();
        return row;
    }
    // The id must belong to a combo box of the dialog, because the result of the cast is
    // dereferenced at once.
    velk::ui::CComboBox& List(int id) { return *dynamic_cast<velk::ui::CComboBox*>(dialog.GetDlgItem(id)); }
    // The entries of a list as "text=value", the current one marked with "*".
    std::string Entries(int id)
    {
        velk::ui::CComboBox& list = List(id);
        std::string text;
        for (int at = 0; at < list.GetCount(); ++at)
        {
            CString entry;
            list.GetLBText(at, entry);
            // With no selection GetCurSel gives -1, so no entry gets the star, and an empty list
            // gives an empty string. Two entries with the second current read "No=0;*Yes=1;".
            text += std::string(at == list.GetCurSel() ? "*" : "") + entry.GetString() + "=" +
                    std::to_string(static_cast<int>(list.GetItemData(at))) + ";";
        }
        return text;
    }
    // A list holding one current entry of the value, as sector 0's choice stands before the other rows.
    void Choose(int id, int value)
    {
        velk::ui::CComboBox& list = List(id);
        list.ResetContent();
        // AddString returns the index that SetItemData needs. The text stays blank because rows
        // that look at sector 0's choice go by the value in the item data.
        list.SetItemData(list.AddString(""), static_cast<DWORD_PTR>(value));
        list.SetCurSel(0);
    }
    // The filter's results, the same for every parameter and sector.
    void Restore(std::vector<int> values)
    {
        // The lambda holds its own copy of the values, so the answer stays valid after this call,
        // until the next Restore replaces it.
        filter.restored = [values](const FilterCall&) { return values; };
    }
    AntennaSystemParams& AS(int sector) { return config.antennaSector[sector].antennaSystem[0]; }
    std::vector<int> Listed(Column column, int sector, int method = 0)
    {
        // The 99 is there to be removed: ListValues has to replace what the vector held. If it
        // appended instead, 99 would lead the result and the comparisons would fail.
        std::vector<int> out{99};
        Row(column, sector, method)->ListValues(out);
        return out;
    }

    velk::ui::CDialog dialog{IDD_CREATE_IDB_ANTENNA_SECTOR_RUS};
    ConfigParams config;
};

TEST_F(RusRowsTest, RefillKeepsAnAllowedValueTakesTheFirstOtherwiseAndEmptiesUnusedSectors)
{
    AS(1).rxAntennaSharing = rasYes;
    AS(2).rxAntennaSharing = rasYes;
    Restore({rasNo, rasYes});
    // The argument is the number of sectors in use. Sector 1 is below 3, so the filter's two
    // values are listed, and the stored Yes stays current because it is among them.
    Row(kAntennaSharing, 1)->Refill(3);
    EXPECT_EQ(Entries(kRusAntennaSharingIds[1]), "No=0;*Yes=1;");
    EXPECT_TRUE(List(kRusAntennaSharingIds[1]).IsWindowEnabled());
    EXPECT_EQ(AS(1).rxAntennaSharing, rasYes);

    // One value left: shown, but not to be chosen.
    Restore({rasNo});
    Row(kAntennaSharing, 1)->Refill(3);
    EXPECT_EQ(Entries(kRusAntennaSharingIds[1]), "*No=0;");
    EXPECT_FALSE(List(kRusAntennaSharingIds[1]).IsWindowEnabled());
    EXPECT_EQ(AS(1).rxAntennaSharing, rasNo);

    // A sector at the count, whatever it held and whatever the filter offers.
    Restore({rasNo, rasYes});
    Row(kAntennaSharing, 2)->Refill(2);
    EXPECT_EQ(Entries(kRusAntennaSharingIds[2]), "");
    EXPECT_FALSE(List(kRusAntennaSharingIds[2]).IsWindowEnabled());
    // -1 is the field's "no value". The Yes stored at the start is dropped although the filter
    // still offers it.
    EXPECT_EQ(AS(2).rxAntennaSharing, -1);
}

TEST_F(RusRowsTest, ShowStoredShowsTheFieldWithoutAskingAndRowsWithoutTableShowNumbers)
{
    AS(0).maxNoOfRE = 2;
    const auto row = Row(kRECount, 0);
    row->ShowStored();
    // The entry's text is blank here and just the item data carries the 2. Refill is what writes
    // the numbers as texts, as the next check of the list shows.
    EXPECT_EQ(Entries(kRusRECountIds[0]), "*=2;");
    // ShowStored works from the stored field alone. Had it asked the filter, opening the dialog on
    // stored values could already narrow them.
    EXPECT_TRUE(filter.calls.empty());
    EXPECT_EQ(row->GetSelectedValue(), 2);

    Restore({1, 2, 3});
    row->Refill(3);
    EXPECT_EQ(Entries(kRusRECountIds[0]), "1=1;*2=2;3=3;");

    // A stored -1 leaves the list empty, and the selected value then reads as -1 too, the same "no
    // value" as in the field.
    AS(0).maxNoOfRE = -1;
    row->ShowStored();
    EXPECT_EQ(Entries(kRusRECountIds[0]), "");
    EXPECT_EQ(row->GetSelectedValue(), -1);
}

TEST_F(RusRowsTest, FrequenciesAreFixedInTheStandardMethodAndSingleBandsInTheExpertOne)
{
    // The filter's answer is deliberately out of order and holds a combined band and GSM 450, so a
    // list taken from it would be easy to tell from the fixed one.
    Restore({stGSM900_1800, stGSM1900, stGSM450, stGSM900});
    Row(kFrequency, 0)->Refill(3);
    EXPECT_EQ(Entries(kRusFrequencyIds[0]),
              "*GSM 800 (B5)=16;GSM 900 (B0/B8)=8;GSM 1800 (B3)=1;GSM 1900 (B2)=2;");
    EXPECT_TRUE(filter.Of("FiltrateRestore").empty());
    // The standard method's frequency runs no filter; the expert one does.
    EXPECT_TRUE(filter.Of("FiltrateStore").empty());

    // The expert method does use the filter's answer: the combined stGSM900_1800 is dropped, and
    // 1900, 450, 900 come out as 450, 900, 1900.
    EXPECT_EQ(Listed(kFrequency, 1, 1), (std::vector<int>{stGSM450, stGSM900, stGSM1900}));
    ASSERT_FALSE(filter.Of("FiltrateRestore").empty());
    EXPECT_EQ(filter.Of("FiltrateRestore").back().index, 0) << "the expert method asks sector 0";
    Row(kFrequency, 1, 1)->Refill(3);
    // The standard refill recorded no store call, so the single one counted here comes from this
    // expert refill.
    EXPECT_EQ(filter.Of("FiltrateStore").size(), 1u);
}

// Every text a sector's list can hold shows whole in its closed list: the bands each method lists, the
// texts of every other column's table and the RE counts.
TEST_F(RusRowsTest, EveryTextOfEachColumnFitsItsList)
{
    for (const int method : {0, 1})
    {
        SCOPED_TRACE("method " + std::to_string(method));
        for (int column = kFrequency; column <= kCrossConnect; ++column)
        {
            CConversionTable* const table = RusSectorColumns()[column].table;
            std::vector<int> values;
            // A column with a table supplies its IDs without the table's last row. A column
            // without one, such as the RE count, is tried with the numbers 1 to 12.
            for (int i = 0; i < (table != nullptr ? table->GetSize(withoutLastRow) : 12); ++i)
                values.push_back(table != nullptr ? table->IndexToID(i) : i + 1);
            if (column == kFrequency)
            {
                // Frequencies are narrowed by the method, so the filter offers the whole table and
                // ListValues picks what that method can show. The other columns put their full set
                // of values straight into the list.
                Restore(values);
                values = Listed(kFrequency, 0, method);
            }
            const auto row = Row(Column(column), 0, method);
            // Row has already shown the stored value. Without this reset that entry would be
            // counted along with the added ones.
            List(RusSectorColumns()[column].controlIds[0]).ResetContent();
            row->AddValues(values);
            EXPECT_EQ(List(RusSectorColumns()[column].controlIds[0]).GetCount(), int(values.size()))
                << column;
        }
        // The check runs once per method, when the lists of all columns are filled, so a text that
        // is too wide in one column is found together with the others.
        velk_test::ExpectCaptionsFit(dialog, false);
    }
}

TEST_F(RusRowsTest, RxDiversityOfLaterSectorsFollowsSectorZero)
{
    // Of these five values sector 0 keeps no, 2-way and 4-way diversity, in that order; the
    // combined 2/4-way and the unknown one are dropped.
    Restore({rxd2_4Way, rxdNo, rxd2Way, rxd4Way, rxdUnknown});
    EXPECT_EQ(Listed(kRxDiversity, 0), (std::vector<int>{rxdNo, rxd2Way, rxd4Way}));
    EXPECT_EQ(filter.Of("FiltrateRestore", kParamRxDiversity).back().index, 0);
    EXPECT_EQ(Listed(kRxDiversity, 3), (std::vector<int>{rxd2Way})) << "sector 0 has no choice yet";
    // This sets the list and not the config field, so the later sectors are shown to follow the
    // current choice in sector 0's list. Without such a choice they fall back to 2-way.
    Choose(kRusRxDiversityIds[0], rxd4Way);
    for (int sector = 1; sector < MAX_NO_OF_ANTENNA_SECTORS; ++sector)
        EXPECT_EQ(Listed(kRxDiversity, sector), (std::vector<int>{rxd4Way})) << sector;
}

TEST_F(RusRowsTest, StoreFilterMarksTheSectorsInUseAndTheTmaOfTheDevice)
{
    config.noOfAntennaSectors = 2;
    // Sector 4 starts marked as in use although the count is 2. The loop after the cases expects
    // StoreFilter to have cleared it: sectors 0 and 1 get one antenna system, the rest none.
    config.antennaSector[4].noOfAntennaSystems = 1;
    const struct
    {
        int device;
        int tma;
    } cases[] = {{asdNo, 0},  {asd12VCWA, 1}, {asd17VCWA, 1}, {asd30VTMA, 1},  {asdRIUTMA, 1},
                 {asdRIU, 0}, {asdATMA, 0},   {asdEXTTMA, 1}, {asdUnknown, -1}};
    for (const auto& c : cases)
    {
        // Resetting the TMA makes each result come from this pass. Otherwise a value left by the
        // previous device could pass for the right one.
        AS(1).tma = -1;
        AS(1).antennaSystemDevice = c.device;
        Row(kTma, 1)->StoreFilter();
        EXPECT_EQ(AS(1).tma, c.tma) << c.device;
        const FilterCall& call = filter.calls.back();
        EXPECT_EQ(call.name, "FiltrateStore");
        // The config recorded with the call must already hold the derived TMA, so the field has to
        // be set before the filter is run.
        EXPECT_EQ(call.config.antennaSector[1].antennaSystem[0].tma, c.tma) << "the filter sees the TMA";
        EXPECT_EQ(call.index, 1);
        EXPECT_EQ(call.flag, 1);
    }
    for (int k = 0; k < MAX_NO_OF_ANTENNA_SECTORS; ++k)
        EXPECT_EQ(config.antennaSector[k].noOfAntennaSystems, k < 2 ? 1 : 0) << k;

    // A sector beyond the count keeps its TMA in the standard method, not in the expert one.
    AS(3).antennaSystemDevice = asdRIU;
    // With a count of 2, sector 3 is out of use. The standard method leaves its TMA at -1, while
    // the expert call below derives 0 from the same device.
    Row(kTma, 3)->StoreFilter();
    EXPECT_EQ(AS(3).tma, -1);
    Row(kTma, 3, 1)->StoreFilter();
    EXPECT_EQ(AS(3).tma, 0);
    // The cross connect narrows nothing.
    const std::size_t before = filter.calls.size();
    Row(kCrossConnect, 0)->Refill(2);
    EXPECT_EQ(filter.calls.size(), before);
}

TEST_F(RusRowsTest, AntennaSystemDevicesCascadingAndAntennaSharing)
{
    // 7 and 8 serve as markers: where a list comes back as {7, 8}, the filter's answer passed
    // through, and where it does not, a rule of the row itself decided. The device column does not
    // take them up at all.
    Restore({7, 8});
    const std::vector<int> allButRiu{asdNo, asd12VCWA, asd17VCWA, asd30VTMA, asdRIUTMA, asdATMA, asdEXTTMA};
    EXPECT_EQ(Listed(kTma, 1), allButRiu);
    // The second half of a dual-sector unit follows the first half's device.
    AS(0).antennaSystemDevice = asdATMA;
    // This RE type together with a parentID of 3 marks sector 1 as the second half of a
    // dual-sector unit, which leaves sector 0's device as the sole choice.
    AS(1).re[0].reType = retTesk32DS;
    AS(1).re[0].parentID = 3;
    EXPECT_EQ(Listed(kTma, 1), (std::vector<int>{asdATMA}));
    // Sector 0 has no sector before it.
    AS(0).re[0] = AS(1).re[0];
    EXPECT_EQ(Listed(kTma, 0), allButRiu);
    // The dual-sector mark is removed from sector 0 again so that it does not affect the rules
    // tested below.
    AS(0).re[0].Clear();
    AS(2).cascading = casYes;
    // The 4-way diversity is set on sector 0 while the row asked is sector 2's, so the rule looks
    // at sector 0's diversity. Combined with cascading in sector 2, it leaves no device but asdNo.
    AS(0).rxDiversity = rxd4Way;
    EXPECT_EQ(Listed(kTma, 2), (std::vector<int>{asdNo}));

    // Cascading: a device with 4-way diversity refuses it; two ring patterns require it.
    AS(2).antennaSystemDevice = asdATMA;
    EXPECT_EQ(Listed(kCascading, 2), (std::vector<int>{casNo}));
    // Changing sector 0's diversity alone lifts the refusal for sector 2, whose own device stays
    // asdATMA.
    AS(0).rxDiversity = rxd2Way;
    EXPECT_EQ(Listed(kCascading, 2), (std::vector<int>{7, 8}));
    // First ring pattern: sector 0 has one RE and a ring, sector 2 has two REs, and three sectors
    // are in use. Cascading is then forced to yes for sector 2.
    AS(0).maxNoOfRE = 1;
    AS(2).maxNoOfRE = 2;
    AS(0).ring = rtYes;
    EXPECT_EQ(Listed(kCascading, 2), (std::vector<int>{casYes}));
    AS(0).ring = rtNo;
    // Second pattern: four sectors, with the single RE and the ring now in sector 1 and two REs in
    // sectors 0 and 2. Sector 2 is forced to cascade, while sector 1 itself still gets the
    // filter's answer.
    AS(0).maxNoOfRE = 2;
    AS(1).maxNoOfRE = 1;
    AS(1).ring = rtYes;
    config.noOfAntennaSectors = 4;
    EXPECT_EQ(Listed(kCascading, 2), (std::vector<int>{casYes}));
    EXPECT_EQ(Listed(kCascading, 1), (std::vector<int>{7, 8}));

    // Antenna sharing: beyond three sectors on a ring, sector 0's choice for all.
    EXPECT_EQ(Listed(kAntennaSharing, 1), (std::vector<int>{7, 8}));
    // Sector 1 already had a ring and four sectors were in use, yet the filter's answer stood. It
    // takes sector 0's ring to bind the later sectors, and they get rasNo while sector 0's list
    // has no choice.
    AS(0).ring = rtYes;
    EXPECT_EQ(Listed(kAntennaSharing, 1), (std::vector<int>{rasNo}));
    Choose(kRusAntennaSharingIds[0], rasYes);
    EXPECT_EQ(Listed(kAntennaSharing, 3), (std::vector<int>{rasYes}));
    EXPECT_EQ(Listed(kAntennaSharing, 0), (std::vector<int>{7, 8}));
    // Back at three sectors the rule no longer applies, although sector 0's ring is still on.
    config.noOfAntennaSectors = 3;
    EXPECT_EQ(Listed(kAntennaSharing, 1), (std::vector<int>{7, 8}));
}

// In the first two cases the filter offers 1 to 5: without a ring 4 is the limit, with one it is
// 2. With four sectors just the 1 remains if it is offered; {2} stays {2}, and the first half of a
// dual-sector unit lifts the restriction.
TEST_F(RusRowsTest, RECounts)
{
    const struct
    {
        std::vector<int> filtered;
        int sectors;
        bool ring;
        bool dualFirstHalf;
        // These diversities decide whether a 1 survives, by its position in the filter's list. In
        // {2, 1, 3} the 1 is at position 1, so sector 1's diversity counts: 2-way keeps it, 4-way
        // drops it. With a single sector the 1 stays even at 4-way.
        int diversity0;
        int diversity1;
        std::vector<int> offered;
    } cases[] = {
        {{1, 2, 3, 4, 5}, 3, false, false, rxd2Way, rxd2Way, {1, 2, 3, 4}},
        {{1, 2, 3, 4, 5}, 3, true, false, rxd2Way, rxd2Way, {1, 2}},
        {{1, 2, 3}, 4, false, false, rxd2Way, rxd2Way, {1}},
        {{1, 2, 3}, 4, false, true, rxd2Way, rxd2Way, {1, 2, 3}},
        {{2}, 4, false, false, rxd2Way, rxd2Way, {2}},
        // A 1 is dropped by the diversity of the sector at its position.
        {{1, 2, 3}, 2, false, false, rxd4Way, rxd2Way, {2, 3}},
        {{2, 1, 3}, 2, false, false, rxd4Way, rxd2Way, {2, 1, 3}},
        {{2, 1, 3}, 2, false, false, rxd2Way, rxd4Way, {2, 3}},
        {{1, 2}, 1, false, false, rxd4Way, rxd4Way, {1, 2}},
    };
    for (const auto& c : cases)
    {
        // A fresh config keeps the ring or dual-sector mark of one case from leaking into the
        // next.
        config = ConfigParams();
        config.noOfAntennaSectors = c.sectors;
        // The ring goes on the last sector in use while sector 0's row is asked, so the limit of 2
        // does not depend on sector 0 having the ring itself.
        AS(c.sectors - 1).ring = c.ring ? rtYes : rtNo;
        if (c.dualFirstHalf)
        {
            AS(1).re[0].reType = retTesk32DS;
            // A sharedRusType of 0 marks the first half of the unit. The second half is recognised
            // by parentID instead, as in the device test above.
            AS(1).re[0].sharedRusType = 0;
        }
        AS(0).rxDiversity = c.diversity0;
        AS(1).rxDiversity = c.diversity1;
        Restore(c.filtered);
        EXPECT_EQ(Listed(kRECount, 0), c.offered)
            << c.sectors << " sectors, " << c.filtered.size() << " values";
    }
}

// A ring needs more than one sector, and 4-way diversity or antenna sharing rules it out for a
// sector with one RE. Neighbours matter too: sector 0 with one RE may choose when sector 1 has 2
// REs, but gets just 0 when it has 3.
TEST_F(RusRowsTest, RingRules)
{
    // RE counts of sectors 0 to 2, the sector's cascading, diversity and sharing, the rings of sectors 0
    // and 1, sector 0's current ring choice.
    const struct
    {
        int sectors;
        int sector;
        int re[3];
        int cascading;
        int diversity;
        int sharing;
        int ring0;
        int ring1;
        // Sector 0's current list choice is separate from its stored ring0, and the two differ in
        // several cases. With two sectors and RE counts 2 and 1, a choice of 0 offers sector 1
        // just {0}, while a choice of 1 offers {0, 1}.
        int sel0;
        std::vector<int> offered;
    } cases[] = {
        {3, 1, {1, 2, 1}, casNo, rxd2Way, rasNo, rtNo, rtNo, 0, {0}},
        {3, 1, {1, 2, 1}, casYes, rxd4Way, rasNo, rtNo, rtNo, 0, {0}},
        {3, 1, {1, 2, 1}, casYes, rxd2Way, rasNo, rtYes, rtNo, 0, {1}},
        {4, 2, {2, 1, 2}, casYes, rxd2Way, rasNo, rtNo, rtYes, 0, {1}},
        {2, 1, {3, 2, 0}, casYes, rxd2Way, rasNo, rtNo, rtNo, 0, {0}},
        {2, 1, {2, 2, 0}, casYes, rxd2Way, rasNo, rtNo, rtNo, 0, {0, 1}},
        {3, 1, {1, 1, 1}, casNo, rxd4Way, rasNo, rtNo, rtNo, 1, {0}},
        {3, 1, {1, 1, 1}, casNo, rxd2Way, rasYes, rtNo, rtNo, 1, {0}},
        {1, 0, {1, 0, 0}, casNo, rxd2Way, rasNo, rtNo, rtNo, 1, {0}},
        {3, 0, {1, 3, 1}, casNo, rxd2Way, rasNo, rtNo, rtNo, 1, {0}},
        {3, 0, {1, 2, 1}, casNo, rxd2Way, rasNo, rtNo, rtNo, 1, {0, 1}},
        {4, 3, {1, 1, 1}, casNo, rxd2Way, rasNo, rtNo, rtNo, 1, {1}},
        {2, 1, {1, 1, 0}, casNo, rxd2Way, rasNo, rtNo, rtNo, 1, {1}},
        {2, 1, {2, 1, 0}, casNo, rxd2Way, rasNo, rtNo, rtNo, 0, {0}},
        {2, 1, {2, 1, 0}, casNo, rxd2Way, rasNo, rtNo, rtNo, 1, {0, 1}},
        {3, 2, {1, 1, 1}, casNo, rxd2Way, rasNo, rtNo, rtNo, 1, {1}},
        {3, 2, {1, 2, 1}, casNo, rxd2Way, rasNo, rtYes, rtNo, 1, {1}},
        {3, 2, {2, 1, 1}, casNo, rxd2Way, rasNo, rtNo, rtNo, 1, {1}},
        {3, 1, {3, 1, 1}, casNo, rxd2Way, rasNo, rtNo, rtNo, 1, {1}},
        {3, 1, {3, 1, 1}, casNo, rxd2Way, rasNo, rtYes, rtNo, 1, {0, 1}},
        {3, 2, {3, 2, 1}, casNo, rxd2Way, rasNo, rtNo, rtNo, 1, {0}},
        {3, 2, {3, 3, 1}, casNo, rxd2Way, rasNo, rtYes, rtNo, 1, {0}},
        {3, 2, {2, 1, 1}, casNo, rxd2Way, rasNo, rtYes, rtYes, 0, {1}},
        {3, 2, {3, 3, 1}, casNo, rxd2Way, rasNo, rtYes, rtYes, 0, {0, 1}},
    };
    for (const auto& c : cases)
    {
        config = ConfigParams();
        config.noOfAntennaSectors = c.sectors;
        // RE counts are given for sectors 0 to 2 only. In the case that asks sector 3 its own
        // count keeps the default of a fresh config.
        for (int k = 0; k < 3; ++k)
            AS(k).maxNoOfRE = c.re[k];
        AS(0).ring = c.ring0;
        AS(1).ring = c.ring1;
        AS(c.sector).cascading = c.cascading;
        AS(c.sector).rxDiversity = c.diversity;
        AS(c.sector).rxAntennaSharing = c.sharing;
        Choose(kRusRingIds[0], c.sel0);
        EXPECT_EQ(Listed(kRing, c.sector), c.offered)
            << "n " << c.sectors << " S " << c.sector << " RE " << c.re[0] << c.re[1] << c.re[2] << " rings "
            << c.ring0 << c.ring1 << " sel0 " << c.sel0;
    }
    // The recorded calls pile up over all cases, so this one check proves that ring choices come
    // from the config and sector 0's list without the filter.
    EXPECT_TRUE(filter.Of("FiltrateRestore").empty());
}

// One RE gives "not applicable" whatever the other fields say. With two REs the choice is open at
// 2-way diversity without sharing or ring; 4-way without a ring leaves No, cascading on a ring
// leaves Yes, and sharing leaves nothing. A count of -1 is treated like 4 here, giving Yes.
TEST_F(RusRowsTest, CrossConnectRules)
{
    const struct
    {
        int re;
        int diversity;
        int sharing;
        int cascading;
        int ring;
        std::vector<int> offered;
    } cases[] = {
        {1, rxd4Way, rasYes, casYes, rtYes, {cctNA}},
        {2, rxd2Way, rasNo, casNo, rtNo, {cctNo, cctYes}},
        {2, rxd2Way, rasNo, casYes, rtNo, {cctNo, cctYes}},
        {2, rxd4Way, rasNo, casYes, rtNo, {cctNo}},
        {2, rxd2Way, rasNo, casYes, rtYes, {cctYes}},
        {2, rxd4Way, rasNo, casNo, rtNo, {cctNo}},
        {2, rxd2Way, rasYes, casNo, rtNo, {}},
        {2, rxd4Way, rasNo, casNo, rtYes, {}},
        {3, rxd2Way, rasYes, casNo, rtNo, {cctYes}},
        {3, rxd2Way, rasNo, casYes, rtNo, {}},
        {4, rxd2Way, rasNo, casNo, rtNo, {cctYes}},
        {-1, rxd2Way, rasNo, casNo, rtNo, {cctYes}},
        {0, rxd2Way, rasYes, casNo, rtNo, {}},
    };
    for (const auto& c : cases)
    {
        // The config is not renewed between cases, so each of the five inputs has to be written on
        // every pass.
        AS(0).maxNoOfRE = c.re;
        AS(0).rxDiversity = c.diversity;
        AS(0).rxAntennaSharing = c.sharing;
        AS(0).cascading = c.cascading;
        AS(0).ring = c.ring;
        EXPECT_EQ(Listed(kCrossConnect, 0), c.offered)
            << c.re << " " << c.diversity << c.sharing << c.cascading << c.ring;
    }
    // Nothing offered: the list empty and disabled, the field -1.
    AS(0).crossCable = cctYes;
    // This relies on the last case of the table still being in the config: 0 REs with sharing
    // offers nothing. Putting another case last would change what this refill shows.
    Row(kCrossConnect, 0)->Refill(3);
    EXPECT_EQ(Entries(kRusCrossConnectIds[0]), "");
    EXPECT_FALSE(List(kRusCrossConnectIds[0]).IsWindowEnabled());
    EXPECT_EQ(AS(0).crossCable, -1);
    // Two REs without sharing, with the 2-way diversity left from the last case, open both choices
    // again. The stored -1 is not among them, so the first one, No, becomes current.
    AS(0).maxNoOfRE = 2;
    AS(0).rxAntennaSharing = rasNo;
    Row(kCrossConnect, 0)->Refill(3);
    EXPECT_EQ(Entries(kRusCrossConnectIds[0]), "*No=1;Yes=2;");
}

TEST_F(RusRowsTest, NumberOfSectorsIsFilteredInTheStandardMethodAndOneToSixInTheExpertOne)
{
    Restore({2, 3});
    config.noOfAntennaSectors = 3;
    const auto standard = MakeNumberOfSectorsRow(0, &dialog, &config, &filter);
    EXPECT_TRUE(standard->StoresFilter());
    standard->ShowStored();
    // A count of 0 would empty a sector's row, but this row belongs to no sector and is filled all
    // the same. That is also why the filter is asked with index -1.
    standard->Refill(0);
    EXPECT_EQ(Entries(IDC_RUS_NUMBER_OF_SECTORS), "2=2;*3=3;");
    EXPECT_EQ(filter.Of("FiltrateRestore").back().index, -1);
    EXPECT_EQ(filter.Of("FiltrateStore").back().index, -1);

    const auto expert = MakeNumberOfSectorsRow(1, &dialog, &config, &filter);
    EXPECT_FALSE(expert->StoresFilter());
    std::vector<int> out;
    // The filter would still answer {2, 3}. The expert list of 1 to 6 does not depend on it.
    expert->ListValues(out);
    EXPECT_EQ(out, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

// RBB rows deal in names instead of numbers, so this fixture adds a text answer for the filter and
// readers for the edit box and for the four stored RBB fields.
class RusRBBRowsTest : public RusRowsTest
{
protected:
    void Names(std::vector<std::string> names)
    {
        filter.restoredTexts = [names](const FilterCall&) { return names; };
    }
    std::string Box(int sector)
    {
        CString text;
        dialog.GetDlgItem(kRusRBBEditIds[sector])->GetWindowText(text);
        return text.GetString();
    }
    std::string Rbb(int sector)
    {
        // The stored fields are formatted back into a name so that they can be compared with the
        // shown text: 2, 2, 1 and 'b' read "RBB 22 1b".
        const AntennaSystemParams& as = AS(sector);
        return RBB_Id{as.rbbTX, as.rbbRX, as.rbbCPRI, static_cast<unsigned char>(as.rbbVariation)}
            .Format()
            .GetString();
    }
    void SetRbb(int sector, int tx, int rx, int cpri, char letter)
    {
        AS(sector).rbbTX = tx;
        AS(sector).rbbRX = rx;
        AS(sector).rbbCPRI = cpri;
        AS(sector).rbbVariation = letter;
    }
    // The row writes to the edit box of the standard method. Nothing is shown until a test calls
    // Refill, because this helper does not call ShowStored.
    RBBParameterObject Standard(int sector)
    {
        return RBBParameterObject(kRusRBBEditIds[sector], sector, 0, &dialog, &config, false, &filter);
    }
};

// Without a ring a double-link name turns into its single-link form, "RBB 12 2a" to "RBB 12 1a",
// and with a ring the reverse happens. A name that already fits stays, and so does "RBB 22 1b" on
// a ring in mixed mode.
TEST_F(RusRBBRowsTest, TheDatabaseNameIsRewrittenForTheRingAndTheRESetup)
{
    const struct
    {
        const char* name;
        int ring;
        int reType;
        // For retTesk32DS the positions in use pick the letter of "RBB 22 2c": the last two alone
        // give 1g, the first two alone 1f, and three in use 1b.
        int trx[4];
        int mixed;
        int tx;
        int diversity;
        int crossCable;
        int cascading;
        const char* shown;
    } cases[] = {
        {"RBB 12 2a", rtNo, retRUSKa, {1, 0, 0, 0}, 0, 1, rxd2Way, cctNA, casNo, "RBB 12 1a"},
        {"RBB 22 2d", rtNo, retRUSKa, {1, 0, 0, 0}, 0, 1, rxd2Way, cctNA, casNo, "RBB 22 1a"},
        {"RBB 22 2c", rtNo, retTesk32DS, {0, 0, 1, 1}, 0, 2, rxd2Way, cctNA, casNo, "RBB 22 1g"},
        {"RBB 22 2c", rtNo, retTesk32DS, {1, 1, 0, 0}, 0, 2, rxd2Way, cctNA, casNo, "RBB 22 1f"},
        {"RBB 22 2c", rtNo, retTesk32DS, {1, 1, 1, 0}, 0, 2, rxd2Way, cctNA, casNo, "RBB 22 1b"},
        {"RBB 22 2c", rtNo, retRRULupi, {1, 0, 0, 0}, 0, 2, rxd2Way, cctNA, casNo, "RBB 24 1c"},
        {"RBB 22 2c", rtNo, retRUSKa, {1, 0, 0, 0}, 0, 1, rxd2Way, cctNA, casNo, "RBB 22 1b"},
        {"RBB 42 2e", rtNo, retTesk12, {1, 0, 0, 0}, 0, 2, rxd2Way, cctYes, casNo, "RBB 42 2d"},
        {"RBB 42 2e", rtNo, retTesk12, {1, 0, 0, 0}, 0, 2, rxd2Way, cctYes, casYes, "RBB 42 1b"},
        {"RBB 42 2e", rtNo, retTesk12, {1, 0, 0, 0}, 0, 2, rxd2Way, cctNo, casYes, "RBB 44 2c"},
        {"RBB 42 2e", rtNo, retTesk12, {1, 0, 0, 0}, 0, 1, rxd2Way, cctNo, casNo, "RBB 42 1b"},
        {"RBB 12 1a", rtYes, retRUSKa, {1, 0, 0, 0}, 0, 1, rxd2Way, cctNA, casNo, "RBB 12 2a"},
        {"RBB 22 1a", rtYes, retRUSKa, {1, 0, 0, 0}, 0, 1, rxd2Way, cctNA, casNo, "RBB 22 2d"},
        {"RBB 22 1b", rtYes, retRUSKa, {1, 0, 0, 0}, 0, 1, rxd2Way, cctNA, casNo, "RBB 22 2c"},
        {"RBB 42 1b", rtYes, retRUSKa, {1, 0, 0, 0}, 0, 1, rxd2Way, cctNA, casNo, "RBB 42 2e"},
        {"RBB 22 1b", rtYes, retRUSKa, {1, 0, 0, 0}, 1, 1, rxd2Way, cctNA, casNo, "RBB 22 1b"},
        {"RBB 22 1a", rtNo, retRUSKa, {1, 0, 0, 0}, 0, 1, rxd2Way, cctNA, casNo, "RBB 22 1a"},
        {"RBB 12 2a", rtYes, retRUSKa, {1, 0, 0, 0}, 0, 1, rxd2Way, cctNA, casNo, "RBB 12 2a"},
    };
    for (const auto& c : cases)
    {
        // Sector 1's fields carry over from case to case, so a new input column in the table also
        // needs an assignment here.
        AntennaSystemParams& as = AS(1);
        as.ring = c.ring;
        as.rxDiversity = c.diversity;
        as.crossCable = c.crossCable;
        as.cascading = c.cascading;
        as.re[0].reType = c.reType;
        std::copy(std::begin(c.trx), std::end(c.trx), as.re[0].noOfTRXInMCTR);
        as.re[0].mixedMode = c.mixed;
        as.re[0].noOfTXInRE = c.tx;
        Names({c.name});
        Standard(1).Refill(3);
        EXPECT_EQ(Box(1), c.shown) << c.name << " ring " << c.ring << " type " << c.reType;
        // Refill stores what it shows, so the rewritten name and not the database's one must be
        // found in the fields.
        EXPECT_EQ(Rbb(1), c.shown);
    }
}

// With sharedRusType at -1 the TX count, RE count, type and diversity choose the parameter: one TX
// and two REs give the two-RE one for retOvra21 or 4-way diversity, else the plain one. A value of
// 0 or 1 gives the shared or split one, even though two TX and one RE otherwise mean
// kParamRBBTwoTX.
TEST_F(RusRBBRowsTest, TheFilterParameterFollowsTheFirstRE)
{
    const struct
    {
        int tx;
        int res;
        int reType;
        int diversity;
        int shared;
        int param;
    } cases[] = {
        {1, 1, retRUSKa, rxd2Way, -1, kParamRBB},         {2, 1, retRUSKa, rxd2Way, -1, kParamRBBTwoTX},
        {1, 2, retOvra21, rxd2Way, -1, kParamRBBTwoRE},   {1, 2, retRUSKa, rxd4Way, -1, kParamRBBTwoRE},
        {1, 2, retRUSKa, rxd2Way, -1, kParamRBB},         {2, 2, retRRUMozu, rxd4Way, -1, kParamRBBFourTX},
        {2, 1, retTesk32DS, rxd2Way, 0, kParamRBBShared}, {2, 1, retRRULupi, rxd2Way, 1, kParamRBBSplit},
    };
    for (const auto& c : cases)
    {
        AS(2).maxNoOfRE = c.res;
        AS(2).rxDiversity = c.diversity;
        AS(2).re[0].noOfTXInRE = c.tx;
        AS(2).re[0].reType = c.reType;
        AS(2).re[0].sharedRusType = c.shared;
        Standard(2).Refill(3);
        // The text request is the last call recorded, so no store filter follows it here. It
        // carries the row's own sector, unlike the expert list, which asks sector 0.
        const FilterCall& call = filter.calls.back();
        EXPECT_EQ(call.name, "FiltrateRestoreText");
        EXPECT_EQ(call.param, c.param) << c.tx << " TX, type " << c.reType;
        EXPECT_EQ(call.index, 2);
    }
}

TEST_F(RusRBBRowsTest, OnlyASingleNameSetsTheStandardRBB)
{
    SetRbb(0, 2, 2, 1, 'b');
    // Two different names leave no single answer, so the box shows how many there were and the
    // stored RBB is left alone by the refill.
    Names({"RBB 22 1a", "RBB 12 1a"});
    RBBParameterObject row = Standard(0);
    row.Refill(3);
    EXPECT_EQ(Box(0), "Err: 2 opts");
    EXPECT_EQ(Rbb(0), "RBB 22 1b") << "kept until the next store";
    row.Store();
    EXPECT_EQ(AS(0).rbbTX, 0);
    EXPECT_EQ(AS(0).rbbVariation, 0) << "the error text is no RBB";

    // Before the names are counted, "undefined" gives way to a real name, "RBB 10 1a" is left out
    // and duplicates count once. So the three names of the fourth case come down to one.
    const struct
    {
        std::vector<std::string> names;
        const char* shown;
    } cases[] = {
        {{"undefined", "RBB 22 1a"}, "RBB 22 1a"},
        {{"undefined"}, "undefined"},
        {{"RBB 10 1a"}, ""},
        {{"RBB 10 1a", "RBB 22 1a", "RBB 22 1a"}, "RBB 22 1a"},
        {{}, ""},
    };
    for (const auto& c : cases)
    {
        Names(c.names);
        row.Refill(3);
        EXPECT_EQ(Box(0), c.shown) << c.names.size() << " names";
    }
    // The last case had no names and left the box empty, and storing an empty box gives a zero RBB
    // just as the error text did.
    row.Store();
    EXPECT_EQ(AS(0).rbbTX, 0);
    // A sector out of use asks nothing and shows nothing.
    Names({"RBB 22 1a"});
    const std::size_t asked = filter.Of("FiltrateRestoreText").size();
    // With a count of 0 even sector 0 is out of use, so the name on offer is not fetched.
    Standard(0).Refill(0);
    EXPECT_EQ(Box(0), "");
    EXPECT_EQ(filter.Of("FiltrateRestoreText").size(), asked);
}

TEST_F(RusRBBRowsTest, TheExpertListKeepsAnAllowedRBBElseItsFirstSortedName)
{
    SetRbb(0, 2, 2, 1, 'b');
    RBBComboParameterObject row(kRusRBBListIds[0], 0, 1, &dialog, &config, true, &filter);
    row.ShowStored();
    // The item data is 0 for these entries, so the text alone tells one RBB from another.
    EXPECT_EQ(Entries(kRusRBBListIds[0]), "*RBB 22 1b=0;");
    // The names come unsorted. After sorting, the stored "RBB 22 1b" is second, so its staying
    // current shows that it was kept and not merely taken as the first entry.
    Names({"RBB 42 1b", "RBB 22 1b", "RBB 12 1a"});
    row.Refill(3);
    EXPECT_EQ(Entries(kRusRBBListIds[0]), "RBB 12 1a=0;*RBB 22 1b=0;RBB 42 1b=0;");
    EXPECT_EQ(Rbb(0), "RBB 22 1b");
    EXPECT_TRUE(List(kRusRBBListIds[0]).IsWindowEnabled());
    EXPECT_EQ(filter.calls.back().name, "FiltrateStore");
    EXPECT_EQ(filter.Of("FiltrateRestoreText").back().index, 0) << "the expert method asks sector 0";

    // "RBB 22 1b" is no longer offered, so the first sorted name is selected and also written to
    // the stored fields.
    Names({"RBB 42 1b", "RBB 44 2c"});
    row.Refill(3);
    EXPECT_EQ(row.GetSelectedText(), "RBB 42 1b");
    EXPECT_EQ(Rbb(0), "RBB 42 1b");

    // With no names the list is disabled and the stored RBB is cleared to zero, so the earlier
    // "RBB 42 1b" does not linger in the config.
    Names({});
    row.Refill(3);
    EXPECT_FALSE(List(kRusRBBListIds[0]).IsWindowEnabled());
    EXPECT_EQ(AS(0).rbbTX, 0);
}

} // namespace
