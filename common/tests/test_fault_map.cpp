/*
 * Tests how binary fault-map reports are decoded, merged into a kept map and turned into text
 * lines, and how the table of fault names is filled and read. A report goes through Decode into a
 * temporary CFaultMap; UpdateFaultMap merges that into a kept map, and GetFaultMaps then gives
 * lines for what the last merge raised or ceased. Bytes 0 to 4 of a report hold the object type,
 * the instance, a second number, the state and the length L of the map area. The name table is one
 * shared object, so the tests that create it also delete it.
 */
#include "common/fault_map.h"
#include "common/monitor_rpt_texts.h"
#include "general/conv_tables.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace
{

using Bytes = std::vector<unsigned char>;

OMS_kolm_mon_datatype_type DataType(int t)
{
    return static_cast<OMS_kolm_mon_datatype_type>(t);
}

CFaultMap Decode(const Bytes& report, int type)
{
    // The size is narrowed to one byte, so a report may have at most 255 bytes before it wraps.
    // The longest one built here has 45.
    return CFaultMap(reinterpret_cast<const char*>(report.data()), static_cast<unsigned char>(report.size()),
                     DataType(type));
}

// A data-type-0 report of SO TRXC 3 carrying one I1A map (7 bytes) whose first bit byte is given.
Bytes TrxcI1A(unsigned char firstBits, unsigned char instance = 3)
{
    return {1, instance, 0, 2, 7, 35, firstBits, 0, 0, 0, 0, 0};
}

// Receives the output of GetFaultMaps. The items are heap objects that pass to the caller, so the
// destructor deletes them, also when a failed ASSERT leaves the test early.
struct Lines
{
    CArray<CString> texts;
    CArray<FaultMapItem*> items;
    ~Lines()
    {
        for (INT_PTR i = 0; i < items.GetSize(); ++i)
            delete items[i];
    }
    std::string Text(int i) const { return texts[i].GetString(); }
};

class FaultMapTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The expected stamps, such as 01:00:00 for 3600 s, are in UTC, so the zone is fixed
        // before any is formatted. tzset makes the C library read the new TZ.
        setenv("TZ", "UTC", 1);
        tzset();
        InitGeneral();
    }
};

} // namespace

TEST_F(FaultMapTest, EmptyMapsAreSizedByDataType)
{
    const struct
    {
        int type;
        // Sizes in FaultMapType order, identifier byte included: 13 means 12 bit bytes or 96
        // faults, 7 means 48 faults and 3 means 16.
        int sizes[6];
    } cases[] = {
        {7, {13, 13, 17, 3, 9, 13}}, {5, {13, 13, 13, 3, 7, 13}}, {4, {13, 13, 13, 3, 7, 13}},
        {2, {13, 13, 13, 3, 3, 13}}, {0, {7, 7, 7, 3, 3, 7}},     {3, {7, 7, 7, 3, 3, 7}},
    };
    const BYTE identifiers[6] = {35, 36, 37, 20, 21, 52};
    for (const auto& c : cases)
    {
        CFaultMap map(DataType(c.type));
        EXPECT_FALSE(map.IsValid());
        for (int m = 0; m < 6; ++m)
        {
            const CByteArray& bits = map.Map(static_cast<FaultMapType>(m));
            ASSERT_EQ(bits.GetSize(), c.sizes[m]) << c.type << " " << m;
            // Byte 0 holds the identifier even in an empty map, so fault n is bit n % 8 of byte 1
            // + n / 8.
            EXPECT_EQ(bits[0], identifiers[m]);
        }
    }
    CFaultMap defaulted;
    EXPECT_EQ(defaulted.DataType(), 7);
}

TEST_F(FaultMapTest, DecodingChecksEveryLength)
{
    // L = 0 with a matching length: valid and faultless.
    CFaultMap empty = Decode({10, 0, 0, 1, 0}, 0);
    EXPECT_TRUE(empty.IsValid());
    // Preset to true so that the check proves IsFault writes the flag.
    bool fault = true;
    EXPECT_EQ(empty.IsFault(fault), 0);
    EXPECT_FALSE(fault);

    EXPECT_TRUE(Decode(TrxcI1A(1), 0).IsValid());
    // A report one byte short or long, a map running past the area, an unknown identifier.
    Bytes shortReport = TrxcI1A(1);
    shortReport.pop_back();
    EXPECT_FALSE(Decode(shortReport, 0).IsValid());
    Bytes longReport = TrxcI1A(1);
    longReport.push_back(0);
    EXPECT_FALSE(Decode(longReport, 0).IsValid());
    // The total length agrees with L (5 + 4 = 9), but an I1A map takes 7 bytes in data type 0 and
    // only 4 are announced.
    EXPECT_FALSE(Decode({1, 3, 0, 2, 4, 35, 1, 0, 0}, 0).IsValid());
    // 25 is none of the six identifiers, so the report is refused although its lengths agree.
    // GetMO_State then gives a fixed text, and IsFault returns 11 instead of 0.
    CFaultMap unknown = Decode({1, 3, 0, 2, 3, 25, 0, 0}, 0);
    EXPECT_FALSE(unknown.IsValid());
    CString state;
    unknown.GetMO_State(state);
    EXPECT_STREQ(state, "Corrupt data from Kolm (No MO state)");
    EXPECT_EQ(unknown.IsFault(fault), 11);
    // A fault-map length above all six maps together.
    Bytes tooLong = {1, 3, 0, 2, 40};
    // Pads to 5 + 40 bytes so that the total length matches L. The six maps of data type 0 take 7
    // + 7 + 7 + 3 + 3 + 7 = 34 bytes, which 40 exceeds.
    tooLong.resize(45, 0);
    EXPECT_FALSE(Decode(tooLong, 0).IsValid());

    // Every truncation of a valid stamped report is refused without reading past it.
    const Bytes stamped = {1, 0, 0, 1, 3, 20, 0x01, 0x00, 0, 0, 0, 100, 1, 3, 0, 0, 0, 0, 42};
    EXPECT_TRUE(Decode(stamped, 5).IsValid());
    // At n = 8 the header and the map are complete, but data type 5 also needs the report time and
    // the entry count, so that cut is refused too.
    for (size_t n = 0; n < stamped.size(); ++n)
    {
        Bytes cut(stamped.begin(), stamped.begin() + static_cast<long>(n));
        EXPECT_FALSE(Decode(cut, 5).IsValid()) << n;
    }
}

TEST_F(FaultMapTest, StampedReportsCarryTimes)
{
    // EC1 map with faults 0 and 9 set, report time 100 s, one entry for fault 0 at 3600 s.
    const Bytes report = {1, 0, 0, 1, 3, 20, 0x01, 0x02, 0, 0, 0, 100, 1, 3, 0, 0, 0, 0x0E, 0x10};
    CFaultMap decoded = Decode(report, 5);
    ASSERT_TRUE(decoded.IsValid());
    EXPECT_EQ(decoded.ReportTime(), 100u);
    ASSERT_EQ(decoded.Stamps().GetSize(), 1);
    // 0x0E10 is 14 * 256 + 16 = 3600.
    EXPECT_EQ(decoded.Stamps()[0].seconds, 3600u);

    CFaultMap kept(DataType(5));
    kept.UpdateFaultMap(decoded);
    Lines lines;
    kept.GetFaultMaps(lines.texts, lines.items);
    ASSERT_EQ(lines.texts.GetSize(), 2);
    // Seconds count from the start of 1990, so 3600 gives 01:00:00 and, further down, 100 gives
    // 00:01:40.
    EXPECT_EQ(lines.Text(0), "1990-01-01 01:00:00 SO TRXC-0 EC1:0 RAISED");
    // Fault 9 is bit 1 of the second bit byte (8 + 1). The report has an entry for fault 0 but
    // none for fault 9, so 19 blanks fill the place of the stamp.
    EXPECT_EQ(lines.Text(1), std::string(19, ' ') + " SO TRXC-0 EC1:9 RAISED");

    // With no entries every line carries the report time.
    CFaultMap plain = Decode({1, 0, 0, 1, 3, 20, 0x01, 0x00, 0, 0, 0, 100, 0}, 5);
    CFaultMap keptPlain(DataType(5));
    keptPlain.UpdateFaultMap(plain);
    Lines plainLines;
    keptPlain.GetFaultMaps(plainLines.texts, plainLines.items);
    ASSERT_EQ(plainLines.texts.GetSize(), 1);
    EXPECT_EQ(plainLines.Text(0), "1990-01-01 00:01:40 SO TRXC-0 EC1:0 RAISED");
}

TEST_F(FaultMapTest, MergeRaisesAndCeases)
{
    CTableOfMonitorRptInTxt* names = CTableOfMonitorRptInTxt::Create();
    CArray<CString> faultNames;
    faultNames.Add("Reset, automatic recovery");
    names->StoreMonitorRpt(motSOTRXC, fmtI1A, faultNames);

    // The kept map has data type 7 with a 13-byte I1A map, while the reports have data type 0 with
    // 7 bytes. The merge must cope with the shorter map.
    CFaultMap kept(DataType(7));
    kept.UpdateFaultMap(Decode(TrxcI1A(0x01), 0));
    EXPECT_TRUE(kept.IsChanged());
    bool fault = false;
    EXPECT_EQ(kept.IsFault(fault), 0);
    EXPECT_TRUE(fault);
    {
        Lines lines;
        kept.GetFaultMaps(lines.texts, lines.items);
        ASSERT_EQ(lines.texts.GetSize(), 1);
        // substr(19) drops the stamp, since a data-type-0 report carries no time that the test
        // could expect.
        EXPECT_EQ(lines.Text(0).substr(19), " SO TRXC-3 I1A:0 RAISED");
        EXPECT_STREQ(lines.items[0]->moTypeText, "SO TRXC");
        EXPECT_STREQ(lines.items[0]->mapName, "Internal Fault Map Class 1A");
        EXPECT_STREQ(lines.items[0]->mapLabelAndNumber, "I1A:0");
        EXPECT_STREQ(lines.items[0]->faultName, "Reset, automatic recovery");
    }

    kept.UpdateFaultMap(Decode(TrxcI1A(0x01), 0));
    // The same bits again raise and cease nothing, so there are no lines although fault 0 still
    // stands.
    EXPECT_FALSE(kept.IsChanged());
    {
        Lines lines;
        kept.GetFaultMaps(lines.texts, lines.items);
        EXPECT_EQ(lines.texts.GetSize(), 0);
    }

    // Going from 0x01 to 0x06 raises faults 1 and 2 and ceases fault 0. Raised lines come before
    // ceased ones, so fault 0 is last in spite of its lower number.
    kept.UpdateFaultMap(Decode(TrxcI1A(0x06), 0));
    EXPECT_EQ(kept.Raised(fmtI1A).GetSize(), 2);
    ASSERT_EQ(kept.Ceased(fmtI1A).GetSize(), 1);
    {
        Lines lines;
        kept.GetFaultMaps(lines.texts, lines.items);
        ASSERT_EQ(lines.texts.GetSize(), 3);
        EXPECT_EQ(lines.Text(0).substr(19), " SO TRXC-3 I1A:1 RAISED");
        EXPECT_EQ(lines.Text(1).substr(19), " SO TRXC-3 I1A:2 RAISED");
        EXPECT_EQ(lines.Text(2).substr(19), " SO TRXC-3 I1A:0 CEASED");
    }
    // The kept bits equal the newer report's.
    EXPECT_EQ(kept.Map(fmtI1A)[1], 0x06);

    // A copy never carries the changed flag.
    CFaultMap copy(kept);
    EXPECT_FALSE(copy.IsChanged());
    CFaultMap pointerCopy(&kept);
    EXPECT_FALSE(pointerCopy.IsChanged());
    EXPECT_EQ(pointerCopy.Map(fmtI1A)[1], 0x06);
    delete names;
    EXPECT_EQ(CTableOfMonitorRptInTxt::Get(), nullptr);
}

TEST_F(FaultMapTest, IdentitiesAndStates)
{
    const struct
    {
        Bytes head;
        // The line without its 19-character stamp and the blank after it; nullptr means the object
        // type yields no line. The instance is read as a signed byte, so 250 prints as -6 and
        // gives "TRXC--6". TF and CF print no number.
        const char* line;
    } cases[] = {
        {{1, 250, 0, 0}, "SO TRXC--6 I1A:0 RAISED"},
        {{3, 2, 5, 0}, "AO TS2-5 I1A:0 RAISED"},
        {{4, 2, 5, 0}, "AO TF I1A:0 RAISED"},
        {{7, 1, 0, 0}, "AO DP1 I1A:0 RAISED"},
        {{8, 4, 0, 0}, "AO MCTR-4 I1A:0 RAISED"},
        {{10, 0, 0, 0}, "SO CF I1A:0 RAISED"},
        {{11, 1, 0, 0}, "AO TX-1 I1A:0 RAISED"},
        {{12, 1, 0, 0}, "AO RX-1 I1A:0 RAISED"},
        {{2, 1, 0, 0}, nullptr},
        {{9, 1, 0, 0}, nullptr},
    };
    for (const auto& c : cases)
    {
        Bytes report = c.head;
        report.insert(report.end(), {7, 35, 1, 0, 0, 0, 0, 0});
        CFaultMap kept(DataType(0));
        kept.UpdateFaultMap(Decode(report, 0));
        Lines lines;
        kept.GetFaultMaps(lines.texts, lines.items);
        if (c.line == nullptr)
        {
            EXPECT_EQ(lines.texts.GetSize(), 0);
            continue;
        }
        ASSERT_EQ(lines.texts.GetSize(), 1);
        EXPECT_EQ(lines.Text(0).substr(20), c.line);
    }

    const struct
    {
        unsigned char state;
        const char* text;
    } states[] = {{0, "RESET"},
                  {1, "STARTED"},
                  {2, "ENABLED"},
                  {3, "DISABLED"},
                  {4, "Corrupt data from Kolm (Invalid MO state)"}};
    for (const auto& s : states)
    {
        CString text;
        // A state above 3 does not make the call fail: it still returns 0, and only the text tells
        // that the state is invalid.
        EXPECT_EQ(Decode({1, 0, 0, s.state, 0}, 0).GetMO_State(text), 0);
        EXPECT_STREQ(text, s.text);
    }

    // An invalid report after a valid one leaves only the corrupt-data line.
    CFaultMap kept(DataType(0));
    kept.UpdateFaultMap(Decode(TrxcI1A(1), 0));
    kept.UpdateFaultMap(Decode({1, 3, 0, 2, 3, 25, 0, 0}, 0));
    Lines lines;
    kept.GetFaultMaps(lines.texts, lines.items);
    ASSERT_EQ(lines.texts.GetSize(), 1);
    EXPECT_EQ(lines.Text(0), "Corrupt data from Kolm");
    EXPECT_STREQ(lines.items[0]->moTypeText, "Unknown");
    EXPECT_STREQ(lines.items[0]->faultName, "");
}

TEST_F(FaultMapTest, LargestMapsHoldTheirHighestFault)
{
    // A data-type-7 I2A map of 17 bytes holds faults up to 127.
    Bytes report = {1, 0, 0, 1, 17, 37};
    report.resize(5 + 17, 0);
    // The top bit of map byte 16 is fault (16 - 1) * 8 + 7 = 127. The five zero bytes added next
    // are the report time and an entry count of 0.
    report.back() = 0x80;
    report.insert(report.end(), {0, 0, 0, 0, 0});
    CFaultMap kept(DataType(7));
    kept.UpdateFaultMap(Decode(report, 7));
    ASSERT_EQ(kept.Raised(fmtI2A).GetSize(), 1);
    EXPECT_EQ(kept.Raised(fmtI2A)[0], 127);
}

TEST(MonitorRptTextsTest, StoreAndTranslate)
{
    CTableOfMonitorRptInTxt* table = CTableOfMonitorRptInTxt::Create();
    EXPECT_EQ(CTableOfMonitorRptInTxt::Create(), table);
    EXPECT_EQ(CTableOfMonitorRptInTxt::Get(), table);

    CArray<CString> texts;
    texts.Add("first");
    texts.Add("");
    texts.Add("third");
    table->StoreMonitorRpt(motSOTRXC, fmtI1A, texts);
    EXPECT_STREQ(table->TranslateHexToTxt(motSOTRXC, fmtI1A, BYTE(0)), "first");
    // Three answers must stay apart: a name stored as empty reads "Unknown", a cell that got no
    // name reads "", and a number or type outside the table reads "Unknown fault name". The last
    // fault number inside is 95.
    EXPECT_STREQ(table->TranslateHexToTxt(motSOTRXC, fmtI1A, BYTE(1)), "Unknown");
    EXPECT_STREQ(table->TranslateHexToTxt(motSOTRXC, fmtI1A, BYTE(95)), "");
    EXPECT_STREQ(table->TranslateHexToTxt(motSOTRXC, fmtI1A, BYTE(96)), "Unknown fault name");
    EXPECT_STREQ(table->TranslateHexToTxt(motUnknown, fmtI1A, BYTE(0)), "Unknown fault name");
    EXPECT_STREQ(table->TranslateHexToTxt(motSOTRXC, fmtUnknown, BYTE(0)), "Unknown fault name");
    // The faults of a pair that got no report have empty names, as unfilled cells of a stored one.
    CByteArray third;
    third.Add(0x08);
    EXPECT_STREQ(table->TranslateHexToTxt(motSOCF, fmtI2A, BYTE(3)), "");
    EXPECT_STREQ(table->TranslateHexToTxt(motSOCF, fmtI2A, third), "   3: \r\n");

    // A list longer than the table, and a type outside it, store nothing outside.
    CArray<CString> many;
    for (int i = 0; i < 120; ++i)
        many.Add("x");
    // Of the 120 names the first 96 fit; the other 24 must be dropped, not written behind the row.
    table->StoreMonitorRpt(motSOCF, fmtRUMap, many);
    table->StoreMonitorRpt(motUnknown, fmtRUMap, many);
    EXPECT_STREQ(table->TranslateHexToTxt(motSOCF, fmtRUMap, BYTE(95)), "x");

    CByteArray bits;
    bits.Add(0x05);
    bits.Add(0x80);
    // Unlike the maps in CFaultMap, this array has no identifier byte: 0x05 gives faults 0 and 2,
    // and 0x80 in byte 1 gives 8 + 7 = 15. Numbers are padded to four places.
    EXPECT_STREQ(table->TranslateHexToTxt(motSOTRXC, fmtI1A, bits),
                 "   0: first\r\n   2: third\r\n  15: \r\n");
    CByteArray none;
    none.Add(0);
    EXPECT_STREQ(table->TranslateHexToTxt(motSOTRXC, fmtI1A, none), "");
    CByteArray wide;
    wide.SetSize(13);
    wide[12] = 0x01; // fault 96
    EXPECT_STREQ(table->TranslateHexToTxt(motSOTRXC, fmtI1A, wide), "  96: Unknown fault name\r\n");
    delete table;
    // Deleting must also clear what Get returns, because Create hands back an existing table and
    // would otherwise return the deleted one.
    EXPECT_EQ(CTableOfMonitorRptInTxt::Get(), nullptr);
}
