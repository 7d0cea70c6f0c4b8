// The station-level classes whose text a table alone cannot say: the settings area of the transmission
// interface by type and revision, the label switch of "Kolm Config. Id", the variable records "Kolm Test"
// and "Kolm Climate Control 9:0", the climate profiles, the conditional TRX part of the MCTR
// configuration, the alarm families, records filed out of byte order and the overlapping SU address.
#include "kolm/dbh/elements/elements_alarm.h"
#include "kolm/dbh/elements/elements_cabinet.h"
#include "kolm/dbh/elements/elements_climate.h"
#include "kolm/dbh/elements/elements_identity.h"
#include "kolm/dbh/elements/elements_install.h"
#include "kolm/dbh/elements/elements_relations.h"
#include "kolm/dbh/elements/elements_transmission.h"
#include "kolm/dbh/elements/elements_units.h"

#include "element_test_support.h"

#include <cstdio>
#include <cstring>

namespace
{

using IrregularElementTest = ElementTest;

// ---- transmission interface ----

struct TransmCase
{
    // Stored at record[4]. Types 0 to 3 have layouts of their own, while 4 and 200 both stand for
    // a type without one.
    BYTE type;
    // Given to both Save and Open, because the layout depends on it as well as on the type: type 1
    // files two settings at 2_0 and five at 2_1.
    OMS_kolm_struct_rev_type rev;
    const char* settings;   // the setting lines after the type line
    // Offsets count from the start of the record, not of the settings area, so 5 is the byte right
    // after the type at offset 4.
    std::vector<int> filed; // offsets of the settings area that are filed
};

// Saves one record per case, collects the labels written after the type line, then reads the text
// back and compares it with a record whose unfiled bytes are cleared. Labels and bytes are checked
// separately, so a setting with the right label but the wrong offset still fails.
TEST_F(IrregularElementTest, TransmissionSettingsFollowTheInterfaceTypeAndRevision)
{
    const TransmCase cases[] = {
        {0, oms_kolm_struct_rev_2_0, "PCM A|PCM B|CRC 4|Spare Bits", {5, 6, 7, 8, 9, 10, 11, 12}},
        {2,
         oms_kolm_struct_rev_2_1,
         "PCM A|PCM B|CRC 4|Spare Bits|Network topology",
         {5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {3,
         oms_kolm_struct_rev_3_0,
         "PCM A|PCM B|CRC 4|Spare Bits|Network topology",
         {5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {1, oms_kolm_struct_rev_2_0, "PCM A|PCM B", {5, 6}},
        {1, oms_kolm_struct_rev_2_1, "PCM A|PCM B|LBO-A|LBO-B|Network topology", {5, 6, 7, 8, 9}},
        {4, oms_kolm_struct_rev_3_0, "Config. par Unknown", {5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {200, oms_kolm_struct_rev_2_0, "Config. par Unknown", {5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    };
    for (const TransmCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.type) + " at " + std::to_string(c.rev));
        Bytes record = Record(15);
        record[3] = 9;
        record[4] = c.type;
        // Each settings byte gets a different nonzero value, so a byte that is dropped or moved
        // shows up. Offsets 8 to 12 hold letters, 'I' for 8 up to 'M' for 12; the others hold
        // their own offset.
        for (int i = 5; i < 15; ++i)
            record[i] = static_cast<BYTE>(i >= 8 && i <= 12 ? 'A' + i : i);
        CDBH_Kolm_Transm_Interf_Conf_Obj element(&m_idb);
        const std::string text = Save(element, record, c.rev);
        std::string labels;
        // The scan starts at the text of the type label, which lies behind that line's own "// ",
        // so the first hit is the next line's label. If the type label were absent, npos + 1 would
        // wrap to 0 and the labels of the whole text would be collected, which fails the
        // comparison.
        for (std::size_t at = text.find("Trans. Interface Type");
             (at = text.find("// ", at + 1)) != std::string::npos;)
            labels += (labels.empty() ? "" : "|") + text.substr(at + 3, text.find('\r', at) - at - 3);
        // The labels are joined with '|' in the order they are written, so this checks their order
        // and number as well as their wording.
        EXPECT_EQ(labels, c.settings);
        // What is not filed reads back as zero.
        Bytes expected = record;
        // For type 1 at 2_0 only offsets 5 and 6 are filed, so 7 to 14 are expected as zero
        // although the saved record held values there.
        for (int i = 5; i < 15; ++i)
            if (std::find(c.filed.begin(), c.filed.end(), i) == c.filed.end())
                expected[i] = 0;
        EXPECT_EQ(Open(Info("CDBH_Kolm_Transm_Interf_Conf_Obj"), text, c.rev), expected);
    }
}

// Fixes the complete text of three layouts at one revision, where the test above compares only
// labels. Each golden name carries a layout suffix because one class has several texts.
TEST_F(IrregularElementTest, TransmissionGoldenTexts)
{
    struct Golden
    {
        const char* name;
        BYTE type;
    } goldens[] = {{"CDBH_Kolm_Transm_Interf_Conf_Obj.E1", 0},
                   {"CDBH_Kolm_Transm_Interf_Conf_Obj.T1", 1},
                   {"CDBH_Kolm_Transm_Interf_Conf_Obj.Unknown", 4}};
    for (const Golden& g : goldens)
    {
        Bytes record = Record(15);
        // Twelve values for offsets 3 to 14, which fill the record behind its three header bytes;
        // the type is the second of them and so lands at offset 4.
        const BYTE bytes[] = {12, g.type, 1, 0, 1, 'A', 'B', 'C', 'D', 'E', 2, 0};
        std::copy(std::begin(bytes), std::end(bytes), record.begin() + 3);
        // The unknown layout files the settings area up to offset 14, so a nonzero last byte shows
        // in the golden text that the area is written to its end.
        if (g.type == 4)
            record[14] = 0xEE;
        CDBH_Kolm_Transm_Interf_Conf_Obj element(&m_idb);
        ExpectGolden(g.name, Save(element, record, oms_kolm_struct_rev_3_0));
    }
}

// ---- configuration identity ----

TEST_F(IrregularElementTest, ConfigIdLabelsFollowTheContentOfItsLastFields)
{
    // The accepted position texts here use only blanks and the digits 0 to 5. One '6', a letter or
    // zero bytes are enough to select the sector labels instead.
    struct Case
    {
        const char* fields; // the 36 characters from offset 58, blank-padded; "" for zero bytes
        bool positions;
    } cases[] = {
        {"012345 012345 0123", true}, {"     5", true}, {"0126", false}, {"AB", false}, {"", false},
        {"5 4 3 2 1 0", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fields);
        Bytes record = Record(94);
        memcpy(record.data() + 3, "CONFIG NAME     ", 16);
        // An empty string leaves the 36 bytes at zero, which is a different content from 36 blanks
        // and has to be tested as such.
        if (*c.fields != 0)
        {
            // Blanks go in first and the text is copied over them without its terminator, so no
            // zero byte gets into the field. 58 + 36 = 94 ends exactly at the end of the record.
            memset(record.data() + 58, ' ', 36);
            memcpy(record.data() + 58, c.fields, strlen(c.fields));
        }
        CDBH_Kolm_Config_Id_Obj element(&m_idb);
        const std::string text = Save(element, record, oms_kolm_struct_rev_3_0);
        // The three labels must all be present. Together with the two expectations below, a text
        // that mixes position and sector labels fails: both flags would be false, and one of them
        // has to be true.
        const bool positions = text.find("// Position for antenna systems 1-12\r\n") != std::string::npos &&
                               text.find("// Position for antenna systems 13-24\r\n") != std::string::npos &&
                               text.find("// Position for antenna systems 25-36\r\n") != std::string::npos;
        const bool sectors = text.find("// Kolm Basic Conf. Sect. A (or Omni)\r\n") != std::string::npos &&
                             text.find("// Kolm basic conf. Sect. B\r\n") != std::string::npos &&
                             text.find("// Kolm basic conf. Sect. C\r\n") != std::string::npos;
        EXPECT_EQ(positions, c.positions);
        EXPECT_EQ(sectors, !c.positions);
        // The labels differ between the cases but the bytes must come back the same, so the choice
        // of label may not influence reading.
        EXPECT_EQ(Open(Info("CDBH_Kolm_Config_Id_Obj"), text, oms_kolm_struct_rev_3_0), record);
        // Only the 18-character case is longer than 12, so exactly one case supplies this golden
        // text. A further position case of more than 12 characters would be compared with the same
        // file.
        if (c.positions && strlen(c.fields) > 12)
            ExpectGolden("CDBH_Kolm_Config_Id_Obj.Positions", text);
        if (!c.positions && *c.fields == 'A')
            ExpectGolden("CDBH_Kolm_Config_Id_Obj.BasicConf", text);
    }
}

// ---- Kolm Test ----

// One test information entry with one configuration parameter of the given data length.
Bytes TestInfo(WORD dataLength)
{
    // The parts add up to 80 + dataLength: 30 bytes up to the parameter data, the data itself, and
    // 50 bytes behind it. With 3 data bytes an entry takes 83.
    Bytes info(74 + 6 + dataLength, 0);
    const BYTE type[16] = {'P', 'C', 0x00, 0x01, 'T', 'E', 'S', 'T', ' ', ' ', ' ', ' ', 1, 0, 1, 0};
    std::copy(std::begin(type), std::end(type), info.begin());
    info[23] = 1; // one configuration parameter
    const BYTE parameterId[4] = {'E', 'B', 0x12, 0x34};
    std::copy(std::begin(parameterId), std::end(parameterId), info.begin() + 24);
    // The length is stored high byte first, directly after the four id bytes at offsets 24 to 27.
    info[28] = static_cast<BYTE>(dataLength >> 8);
    info[29] = static_cast<BYTE>(dataLength & 0xFF);
    for (WORD i = 0; i < dataLength; ++i)
        info[30 + i] = static_cast<BYTE>(i);
    // What follows the parameter data has no fixed offset; it moves with dataLength, so the
    // remaining fields are addressed from here.
    BYTE* rest = info.data() + 30 + dataLength;
    memcpy(rest, "CIRC ", 5);
    // Five groups of 5 bytes fill offsets 5 to 29 of this part, directly behind the five
    // characters of "CIRC ".
    for (int s = 0; s < 5; ++s)
    {
        rest[5 + 5 * s] = 1;
        rest[6 + 5 * s] = 'H';
    }
    // Five groups of 4 bytes, each starting with a sign, fill offsets 30 to 49 and complete the 50
    // bytes.
    for (int r = 0; r < 5; ++r)
        rest[30 + 4 * r] = '+';
    return info;
}

// Builds a complete record: a three-byte header, the entry count and then equal entries. The count
// is stored in one byte, so entries must not exceed 255.
Bytes TestRecord(int entries, WORD dataLength)
{
    Bytes record{77, 0, 0, static_cast<BYTE>(entries)};
    for (int i = 0; i < entries; ++i)
    {
        const Bytes info = TestInfo(dataLength);
        record.insert(record.end(), info.begin(), info.end());
    }
    // The Element Length excludes the three header bytes and can be set only once all entries are
    // in place. One entry with 3 data bytes gives 4 + 83 = 87 bytes and a length of 84.
    record[1] = static_cast<BYTE>((record.size() - 3) >> 8);
    record[2] = static_cast<BYTE>((record.size() - 3) & 0xFF);
    return record;
}

// Checks that a variable record takes only the space its content needs. With 3 data bytes per
// entry the sizes for 0, 1 and 2 entries are 4, 87 and 170.
TEST_F(IrregularElementTest, KolmTestIsReservedAtExactlyItsBytes)
{
    for (int entries : {0, 1, 2})
    {
        SCOPED_TRACE(entries);
        const Bytes record = TestRecord(entries, 3);
        CDBH_Kolm_Test_Obj element(&m_idb);
        const std::string text = Save(element, record, oms_kolm_struct_rev_3_0);
        ASSERT_FALSE(text.empty());
        if (entries == 1)
            ExpectGolden("CDBH_Kolm_Test_Obj", text);
        EXPECT_EQ(Open(Info("CDBH_Kolm_Test_Obj"), text, oms_kolm_struct_rev_3_0), record);
        // The reservation has to match this record on each pass of the loop, not the largest size
        // the class allows.
        EXPECT_EQ(m_nextFree, record.size());
    }
    EXPECT_EQ(TestRecord(0, 0).size(), 4u);
}

// Goes through the limits in the order reading meets them: the declared length, the entry count,
// and then the bytes gathered from the entries. Each text is built to pass the earlier checks so
// that the intended one refuses it.
TEST_F(IrregularElementTest, KolmTestRefusesWhatItsWorkBufferCannotHold)
{
    const std::string one =
        Save(*std::make_unique<CDBH_Kolm_Test_Obj>(&m_idb), TestRecord(1, 3), oms_kolm_struct_rev_3_0);
    const std::size_t lengthAt = one.find(TextLine(84, "Element Length"));
    // Later steps replace text at this position, and std::string::replace throws on npos, so the
    // test stops here if the line is not found.
    ASSERT_NE(lengthAt, std::string::npos);

    // An Element Length one larger than the entries: refused, nothing reserved.
    std::string longer = one;
    longer.replace(lengthAt, TextLine(84, "Element Length").size(), TextLine(85, "Element Length"));
    EXPECT_TRUE(Open(Info("CDBH_Kolm_Test_Obj"), longer, oms_kolm_struct_rev_3_0).empty());
    EXPECT_TRUE(LogHas("ERROR: Wrong Element length for Kolm Test data."));
    EXPECT_TRUE(LogHas("len= 85 exp_len= 84"));
    // The length can be compared only after the entries are read, so this confirms that space is
    // reserved after that comparison and not before it.
    EXPECT_EQ(m_nextFree, 0u);

    std::string tooLong = one;
    tooLong.replace(lengthAt, TextLine(84, "Element Length").size(), TextLine(4097, "Element Length"));
    EXPECT_TRUE(Open(Info("CDBH_Kolm_Test_Obj"), tooLong, oms_kolm_struct_rev_3_0).empty());
    EXPECT_TRUE(HasFileError(5, "Too long Kolm Test Element."));

    // 21 entries are refused on the count line, before any entry is read.
    std::string many = ElementHead("Kolm Test", 77, 1) + TextLine(21, "Number of Entries");
    EXPECT_TRUE(Open(Info("CDBH_Kolm_Test_Obj"), many, oms_kolm_struct_rev_3_0).empty());
    EXPECT_TRUE(HasFileError(6, "Too much Kolm Test Info."));

    // 20 entries whose parameters pass the 4095 data bytes stop before a byte beyond them is stored.
    const Bytes big = TestRecord(20, 200);
    // Twenty entries of 280 bytes and the 4 leading bytes make 5604, well past the 4099 of the
    // largest record. The Element Length is then 5601.
    ASSERT_GT(big.size(), 4099u);
    CDBH_Kolm_Test_Obj writer(&m_idb);
    // Bound from a file, such a record is refused when saved: its Element Length passes 4096.
    EXPECT_TRUE(Save(writer, big, oms_kolm_struct_rev_3_0).empty());
    EXPECT_TRUE(LogHas("element_length <= MAX_TEST_ELEM_LEN_KOLM"));
    // The head declares the largest length allowed and the largest count allowed, so neither check
    // stops the reading and the entries themselves have to run over the limit.
    std::string text = ElementHead("Kolm Test", 77, 4096) + TextLine(20, "Number of Entries");
    {
        CDBH_Kolm_Test_Obj entry(&m_idb);
        const std::string oneBig = Save(entry, TestRecord(1, 200), oms_kolm_struct_rev_3_0);
        // Keeps only the text behind the count line, which is a single entry that can be repeated.
        // Fourteen such entries take 3920 bytes, and the fifteenth would bring the total to 4200,
        // past 4095.
        const std::string body = oneBig.substr(oneBig.find(TextLine(1, "Number of Entries")) +
                                               TextLine(1, "Number of Entries").size());
        for (int i = 0; i < 20; ++i)
            text += body;
    }
    EXPECT_TRUE(Open(Info("CDBH_Kolm_Test_Obj"), text, oms_kolm_struct_rev_3_0).empty());
    EXPECT_TRUE(LogHas("ERROR: Too much Kolm Test data."));
}

// ---- climate control ----

Bytes ClimateRecord()
{
    // Two entries: the first with one parameter of 3 data bytes, the second with none.
    Bytes r{49, 0, 44, 2};
    // Names are exactly 16 characters with blanks at the end, and the inserts copy 16 characters
    // without the terminator. The record comes to 4 + 16 + 1 + 9 + 16 + 1 = 47 bytes, which gives
    // the Element Length of 44 in its header.
    const char* name1 = "COOL            ";
    r.insert(r.end(), name1, name1 + 16);
    r.push_back(1);
    // Four id bytes, a two-byte length with the high byte first, then the 3 data bytes it
    // announces. In the text the id reads EB1234: two letters followed by two bytes in
    // hexadecimal.
    const BYTE parameter[] = {'E', 'B', 0x12, 0x34, 0, 3, 0xAA, 0xBB, 0xCC};
    r.insert(r.end(), std::begin(parameter), std::end(parameter));
    const char* name2 = "HEAT            ";
    r.insert(r.end(), name2, name2 + 16);
    r.push_back(0);
    return r;
}

TEST_F(IrregularElementTest, ClimateControlTextAndExactRecord)
{
    const Bytes record = ClimateRecord();
    ASSERT_EQ(record.size(), 47u);
    CDBH_Kolm_ClimateControl_9_0_Obj element(&m_idb);
    const std::string text = Save(element, record, oms_kolm_struct_rev_9_0);
    // Written out by hand so that the test does not depend on the golden file alone. A line with a
    // single blank stands before and after the parameter, and the second entry, which has no
    // parameter, gets neither.
    const std::string expected =
        ElementHead("Kolm Climate Control 9:0", 49, 44) + TextLine(2, "No of Entries") +
        TextLine("\"COOL            \"", "Climate Name") + TextLine(1, "No of entries") + " \r\n" +
        TextLine("EB1234", "Parameter Id") + TextLine(3, "Length") + TextLine("aabbcc", "Parameter Data") +
        " \r\n" + TextLine("\"HEAT            \"", "Climate Name") + TextLine(0, "No of entries");
    EXPECT_EQ(text, expected);
    ExpectGolden("CDBH_Kolm_ClimateControl_9_0_Obj", text);
    EXPECT_EQ(Open(Info("CDBH_Kolm_ClimateControl_9_0_Obj"), text, oms_kolm_struct_rev_9_0), record);
    EXPECT_EQ(m_nextFree, 47u);

    // The smallest valid record: the Element Length of 1 covers just the count byte.
    const Bytes empty{49, 0, 1, 0};
    CDBH_Kolm_ClimateControl_9_0_Obj none(&m_idb);
    const std::string noneText = Save(none, empty, oms_kolm_struct_rev_9_0);
    EXPECT_EQ(noneText, ElementHead("Kolm Climate Control 9:0", 49, 1) + TextLine(0, "No of Entries"));
    EXPECT_EQ(Open(Info("CDBH_Kolm_ClimateControl_9_0_Obj"), noneText, oms_kolm_struct_rev_9_0), empty);
}

TEST_F(IrregularElementTest, ClimateControlRefusesALengthOtherThanItsEntries)
{
    CDBH_Kolm_ClimateControl_9_0_Obj element(&m_idb);
    const std::string text = Save(element, ClimateRecord(), oms_kolm_struct_rev_9_0);
    // 43 and 45 lie on either side of the true 44. 703 is the length of a full record of 706
    // bytes, which must be refused too, because the length has to match the entries and not the
    // largest size.
    for (unsigned length : {43u, 45u, 703u})
    {
        SCOPED_TRACE(length);
        std::string wrong = text;
        wrong.replace(wrong.find(TextLine(44, "Element Length")), TextLine(44, "Element Length").size(),
                      TextLine(length, "Element Length"));
        EXPECT_TRUE(Open(Info("CDBH_Kolm_ClimateControl_9_0_Obj"), wrong, oms_kolm_struct_rev_9_0).empty());
        EXPECT_TRUE(LogHas("ERROR: Wrong Element length"));
    }
}

TEST_F(IrregularElementTest, ClimateControlEntriesStopAtTheStagingBuffer)
{
    // Forty entries of 17 bytes and a parameter of 20 bytes pass the 706 bytes of the staging buffer.
    std::string text = ElementHead("Kolm Climate Control 9:0", 49, 700) + TextLine(41, "No of Entries");
    // These entries reach 4 + 40 * 17 = 684 bytes. The name and count of the last one bring that
    // to 701, so its parameter, with 4 id bytes and 2 length bytes ahead of the data, cannot fit
    // below 706.
    for (int c = 0; c < 40; ++c)
        text += TextLine("\"NAME\"", "Climate Name") + TextLine(0, "No of entries");
    text += TextLine("\"LAST\"", "Climate Name") + TextLine(1, "No of entries") +
            TextLine("EB1234", "Parameter Id") + TextLine(20, "Length") +
            "\r\n// Parameter Data\r\n00112233445566778899001122334455-\r\n0011223344\r\n \r\n";
    EXPECT_TRUE(Open(Info("CDBH_Kolm_ClimateControl_9_0_Obj"), text, oms_kolm_struct_rev_9_0).empty());
    EXPECT_TRUE(LogHas("ERROR: Too much data for the element."));
}

// ---- cabinet profiles ----

TEST_F(IrregularElementTest, ProfilesAreFiledOnlyWithTwoProfiles)
{
    Bytes record = Record(304, 94);
    record[3] = 2;
    // Two profiles of 50 values at 3 bytes each fill offsets 4 to 303. A value is a sign byte
    // followed by its magnitude, of which only the low byte is set here, so value i reads as i
    // when even and as -i when odd.
    for (int i = 0; i < 100; ++i)
    {
        record[4 + 3 * i] = (i % 2) ? '-' : '+';
        record[6 + 3 * i] = static_cast<BYTE>(i);
    }
    CDBH_Kolm_CabinetParametersProfiles_26_0_Obj element(&m_idb);
    const std::string text = Save(element, record, oms_kolm_struct_rev_26_0);
    ExpectGolden("CDBH_Kolm_CabinetParametersProfiles_26_0_Obj", text);
    EXPECT_NE(text.find(TextLine("0", "VersionNumber") + TextLine("-1", "NumberOfFanGroups")),
              std::string::npos);
    // Value 49 ends the first profile and value 50 starts the second, so this pair of lines shows
    // that the names start again at the profile boundary.
    EXPECT_NE(text.find(TextLine("-49", "InternalFanGroup1TurnOff") + TextLine("50", "VersionNumber")),
              std::string::npos);
    EXPECT_EQ(Open(Info("CDBH_Kolm_CabinetParametersProfiles_26_0_Obj"), text, oms_kolm_struct_rev_26_0),
              record);

    // The second profile's "VersionNumber" is stored at offset 154.
    std::string changed = text;
    changed.replace(changed.find(TextLine("50", "VersionNumber")), TextLine("50", "VersionNumber").size(),
                    TextLine("-7", "VersionNumber"));
    const Bytes read =
        Open(Info("CDBH_Kolm_CabinetParametersProfiles_26_0_Obj"), changed, oms_kolm_struct_rev_26_0);
    // The offsets below are read only if the record came back whole; a refused text gives an empty
    // result. Value 50 starts at 4 + 3 * 50 = 154, with its sign there and its low byte at 156.
    ASSERT_EQ(read.size(), 304u);
    EXPECT_EQ(read[154], '-');
    EXPECT_EQ(read[156], 7);

    CDBH_Kolm_CabinetParametersProfiles2_Obj second(&m_idb);
    ExpectGolden("CDBH_Kolm_CabinetParametersProfiles2_Obj", Save(second, record, oms_kolm_struct_rev_30_0));
}

TEST_F(IrregularElementTest, ProfilesWithFewerThanTwoKeepOnlyTheirCount)
{
    for (BYTE count : {0, 1})
    {
        SCOPED_TRACE(count);
        Bytes record = Record(304, 94);
        record[3] = count;
        // A nonzero byte inside the values, which has to disappear: the expected record below is
        // built without it.
        record[10] = 5;
        CDBH_Kolm_CabinetParametersProfiles_26_0_Obj element(&m_idb);
        const std::string text = Save(element, record, oms_kolm_struct_rev_26_0);
        // The Element Length still names the full 301 bytes although no value lines follow, and
        // reading fills the missing values with zeros.
        EXPECT_EQ(text, ElementHead("Kolm Cabinet Parameters Profiles 26:0", 94, 301) +
                            TextLine(count, "Number of Entries"));
        Bytes expected = Record(304, 94);
        expected[3] = count;
        EXPECT_EQ(Open(Info("CDBH_Kolm_CabinetParametersProfiles_26_0_Obj"), text, oms_kolm_struct_rev_26_0),
                  expected);
    }
    // A single profile with values cannot reach the text: the save says so.
    EXPECT_TRUE(LogHas("Warning: Kolm Cabinet Parameters Profiles 26:0 holds 1 profile"));

    const std::string three =
        ElementHead("Kolm Cabinet Parameters Profiles2", 115, 301) + TextLine(3, "Number of Entries");
    EXPECT_TRUE(
        Open(Info("CDBH_Kolm_CabinetParametersProfiles2_Obj"), three, oms_kolm_struct_rev_30_0).empty());
    EXPECT_TRUE(HasFileError(6, "Wrong no of entries defined."));
    Bytes record = Record(304, 115);
    record[3] = 3;
    CDBH_Kolm_CabinetParametersProfiles2_Obj writer(&m_idb);
    EXPECT_TRUE(Save(writer, record, oms_kolm_struct_rev_30_0).empty());
    EXPECT_TRUE(LogHas("noOfEntries <= MAX_NO_OF_ENTRIES"));
}

TEST_F(IrregularElementTest, ProfileNameTables)
{
    CDBH_Kolm_CabinetParametersProfiles_26_0_Obj a(&m_idb);
    CDBH_Kolm_CabinetParametersProfiles_26_0_Obj b(&m_idb);
    // Each object is asked for its own table, and the strings are compared rather than the
    // pointers, so creating a second object must not change the names.
    for (int i = 0; i < DBH_PROFILE_PARAMETERS; ++i)
        EXPECT_STREQ(a.m_parameterNames[i], b.m_parameterNames[i]);
    EXPECT_STREQ(a.m_parameterNames[10], "Spare");
    EXPECT_STREQ(a.m_parameterNames[22], "FanGroup3Control");
    EXPECT_STREQ(a.m_parameterNames[24], "InternalFanGroupsAutonomusOperation");
    CDBH_Kolm_CabinetParametersProfiles2_Obj c(&m_idb);
    int spare = 0;
    // The comparison yields 0 or 1, so the sum is the number of parameters named "Spare".
    for (int i = 0; i < DBH_PROFILE_PARAMETERS; ++i)
        spare += std::string(c.m_parameterNames[i]) == "Spare";
    EXPECT_EQ(spare, 44);
    EXPECT_STREQ(c.m_parameterNames[5], "NumberOfFansInFanGroup4");
}

// ---- MCTR configuration ----

TEST_F(IrregularElementTest, MctrTrxPartIsFiledOnlyWithMctrsIn28_0)
{
    Bytes record = Record(65);
    // The TRX count stands at offset 28, and its entries are three bytes apart, with the power
    // setting at 30 + 3t and the instance at 31 + 3t.
    record[28] = 3; // three TRXs
    for (int t = 0; t < 3; ++t)
    {
        record[30 + 3 * t] = static_cast<BYTE>(10 + t);
        record[31 + 3 * t] = static_cast<BYTE>(t);
    }
    CDBH_Kolm_MCTR_Configuration_Obj none(&m_idb);
    const std::string noMctr = Save(none, record, oms_kolm_struct_rev_28_0);
    EXPECT_EQ(noMctr, ElementHead("Kolm MCTR Configuration", 77, 62) + TextLine(0, "Number of Entries"));
    // With no MCTRs the three TRX entries are left out of the text, so they are lost on the way
    // and an otherwise empty record comes back.
    EXPECT_EQ(Open(Info("CDBH_Kolm_MCTR_Configuration_Obj"), noMctr, oms_kolm_struct_rev_28_0), Record(65));

    record[3] = 2;
    record[5] = 40;
    record[7] = 41;
    const std::string trxPart = TextLine(10, "Max Power Setting") + TextLine(0, "Instance Data") +
                                TextLine(11, "Max Power Setting") + TextLine(1, "Instance Data") +
                                TextLine(12, "Max Power Setting") + TextLine(2, "Instance Data");
    CDBH_Kolm_MCTR_Configuration_Obj two(&m_idb);
    const std::string text = Save(two, record, oms_kolm_struct_rev_28_0);
    EXPECT_EQ(text, ElementHead("Kolm MCTR Configuration", 77, 62) + TextLine(2, "Number of Entries") +
                        TextLine(40, "Max Power Setting") + TextLine(41, "Max Power Setting") +
                        TextLine(3, "Number of Entries") + trxPart);
    EXPECT_EQ(Open(Info("CDBH_Kolm_MCTR_Configuration_Obj"), text, oms_kolm_struct_rev_28_0), record);
    ExpectGolden("CDBH_Kolm_MCTR_Configuration_Obj", text);

    // The 31:0 layout files its TRX part whatever the number of MCTRs, with "instance data".
    record[3] = 0;
    CDBH_Kolm_MCTR_Configuration_31_0_Obj later(&m_idb);
    std::string lower = trxPart;
    // The search is case-sensitive and each pass turns one label to lower case, so the loop ends
    // when no capitalised one is left. Both spellings have 13 characters.
    for (std::size_t at; (at = lower.find("Instance Data")) != std::string::npos;)
        lower.replace(at, 13, "instance data");
    EXPECT_EQ(Save(later, record, oms_kolm_struct_rev_31_0), ElementHead("MCTR Configuration 31:0", 77, 62) +
                                                                 TextLine(0, "Number of Entries") +
                                                                 TextLine(3, "Number of Entries") + lower);
}

// ---- alarm families ----

TEST_F(IrregularElementTest, AlarmFamiliesShareTheirLayoutUnderTheirOwnNames)
{
    struct Member
    {
        const char* className;
        const char* name;
        // The full record size, which also selects the entry layout below: 4 + 16 * 66 = 1060, 4 +
        // 32 * 66 = 2116 and 4 + 16 * 5 = 84.
        WORD size;
    } members[] = {
        {"CDBH_Kolm_External_Alarms_Obj", "Kolm External Alarm", 1060},
        {"CDBH_Kolm_External_Alarms_5_0_Obj", "Kolm External Alarm 5:0", 1060},
        {"CDBH_Kolm_External_Alarms_26_0_Obj", "Kolm External Alarm 26:0", 1060},
        {"CDBH_Kolm_External_Alarms_30_0_Obj", "Kolm External Alarm 30:0", 1060},
        {"CDBH_Kolm_External_Alarms_RE1_Obj", "Kolm External Alarm RE1", 2116},
        {"CDBH_Kolm_External_Alarms_RE2_Obj", "Kolm External Alarm RE2", 2116},
        {"CDBH_Kolm_External_Alarms_RE3_Obj", "Kolm External Alarm RE3", 2116},
        {"CDBH_Kolm_ARAE_Supervision_4_0_Obj", "Kolm ARAE Supervision 4:0", 84},
        {"CDBH_Kolm_ARAE_Supervision_5_0_Obj", "Kolm ARAE Supervision 5:0", 84},
        {"CDBH_Kolm_ARAE_Supervision_26_0_Obj", "Kolm ARAE Supervision 26:0", 84},
        {"CDBH_Kolm_ARAE_Supervision_30_0_Obj", "Kolm ARAE Supervision 30:0", 84},
    };
    std::string firstText;
    for (const Member& m : members)
    {
        SCOPED_TRACE(m.className);
        const bool arae = m.size == 84;
        const int entrySize = arae ? 5 : 66;
        Bytes record = Record(m.size);
        record[3] = 3;
        for (int i = 0; i < 3; ++i)
        {
            BYTE* e = record.data() + 4 + entrySize * i;
            e[0] = static_cast<BYTE>(16 + i);
            e[1] = 1;
            e[2] = 7;
            e[3] = 2;
            e[4] = 1;
            // For the alarm classes the text starts at entry offset 4 and runs for 62 bytes up to
            // 66, so it replaces the byte set just above. The ARAE entry keeps that byte as its
            // fifth and last.
            if (!arae)
            {
                memset(e + 4, ' ', 62);
                memcpy(e + 4, "DOOR OPEN", 9);
            }
        }
        std::unique_ptr<CDBH_Record_Element> element(Info(m.className).create(&m_idb));
        const std::string text = Save(*element, record, oms_kolm_struct_rev_35_0);
        EXPECT_EQ(text.find(ElementHead(m.name, 77, m.size - 3)), 0u);
        int comments = 0;
        // Moving on by one after each hit makes the search find the next separator and label
        // instead of the same one again.
        for (std::size_t at = 0; (at = text.find(" \r\n// Inlet Info\r\n", at)) != std::string::npos; ++at)
            ++comments;
        EXPECT_EQ(comments, 3);
        EXPECT_EQ(Open(Info(m.className), text, oms_kolm_struct_rev_35_0), record);
        ExpectGolden(m.className, text);
        if (m.size == 1060 && firstText.empty())
            firstText = text;
        if (m.size == 1060 && text != firstText)
        {
            // Equal bytes give equal lines apart from the text name.
            EXPECT_EQ(text.substr(text.find("Element ID")), firstText.substr(firstText.find("Element ID")));
        }
    }
}

TEST_F(IrregularElementTest, AlarmFamilyLimits)
{
    struct Case
    {
        const char* className;
        // The Element Length of a full record, three less than its size, because these classes
        // keep a fixed length whatever the count.
        unsigned length;
        unsigned count;
        const char* message; // empty: accepted
    } cases[] = {
        {"CDBH_Kolm_External_Alarms_Obj", 1057, 16, ""},
        {"CDBH_Kolm_External_Alarms_Obj", 1057, 17, "Too much Inlet Info."},
        {"CDBH_Kolm_External_Alarms_RE2_Obj", 2113, 32, ""},
        {"CDBH_Kolm_External_Alarms_RE2_Obj", 2113, 33, "Too much Inlet Info."},
        {"CDBH_Kolm_ARAE_Supervision_26_0_Obj", 81, 16, ""},
        {"CDBH_Kolm_ARAE_Supervision_26_0_Obj", 81, 17, "Too much ARAE Inlet Info."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.className) + " " + std::to_string(c.count));
        const bool arae = c.length == 81;
        // The name and id are arbitrary, and the accepted cases read correctly with them, so the
        // outcome depends on the class, length and count.
        std::string text = ElementHead("any", 7, c.length) + TextLine(c.count, "Number of Entries");
        if (*c.message == 0)
        {
            for (unsigned i = 0; i < c.count; ++i)
            {
                text += TextLine(i, "Inlet no") + TextLine(0, "Closing/Breaking (0/1)");
                text += arae ? TextLine(1, "ARAE functionality") + TextLine(2, "ARAE fault class") +
                                   TextLine(3, "ARAE antenna inst no")
                             : TextLine(1, "Alarm Id") + TextLine(2, "Alarm Severity") +
                                   TextLine("\"\"", "Alarm Data");
            }
            EXPECT_EQ(Open(Info(c.className), text, oms_kolm_struct_rev_35_0).size(), c.length + 3);
        }
        else
        {
            EXPECT_TRUE(Open(Info(c.className), text, oms_kolm_struct_rev_35_0).empty());
            EXPECT_TRUE(HasFileError(6, c.message));
        }
    }
}

// A counted list whose entries run past the bytes its Element Length gives (a damaged image) is not
// written with zeros for the missing entries: the save fails with its text. Exactly the entries the
// bytes hold save, and read back.
TEST_F(IrregularElementTest, DamagedCountedListsFailToSave)
{
    struct Case
    {
        const char* className;
        WORD entrySize;
    } cases[] = {
        {"CDBH_Kolm_External_Alarms_Obj", 66},
        {"CDBH_Kolm_External_Alarms_RE1_Obj", 66},
        {"CDBH_Kolm_ARAE_Supervision_4_0_Obj", 5},
        {"CDBH_Kolm_AlarmPortConfiguration_26_0_obj", 4},
        {"CDBH_Kolm_AlarmPortConfiguration_35_0_obj", 4},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.className);
        const DBH_StationElementInfo& info = Info(c.className);
        // Room for two entries, a count of three.
        Bytes record = Record(WORD(4 + 2 * c.entrySize));
        record[3] = 3;
        std::unique_ptr<CDBH_Record_Element> damaged(info.create(&m_idb));
        // The same message is expected for each class, so the log is marked first to keep an
        // earlier pass from satisfying the check.
        MarkLog();
        EXPECT_EQ(Save(*damaged, record, oms_kolm_struct_rev_55_0), "");
        EXPECT_TRUE(LogHas(DBH_NO_ROOM_TEXT));
        EXPECT_EQ(GetErrorStatus(), 0);

        record[3] = 2;
        std::unique_ptr<CDBH_Record_Element> whole(info.create(&m_idb));
        const std::string text = Save(*whole, record, oms_kolm_struct_rev_55_0);
        ASSERT_NE(text, "");
        // Read back at the full record size, the text is that of the same two entries.
        std::string full = text;
        // The shortened record saves with its own length, 133 for two entries of 66 bytes, but
        // reading wants the full length of the class, so the line is exchanged before the text is
        // opened.
        const std::string length = TextLine(unsigned(record.size() - 3), "Element Length");
        full.replace(full.find(length), length.size(),
                     TextLine(unsigned(whole->Def().recordSize - 3), "Element Length"));
        const Bytes back = Open(info, full, oms_kolm_struct_rev_55_0);
        ASSERT_EQ(back.size(), whole->Def().recordSize);
        // The comparison starts behind the three header bytes, since the Element Length was
        // changed on purpose.
        EXPECT_EQ(Bytes(back.begin() + 3, back.begin() + long(record.size())),
                  Bytes(record.begin() + 3, record.end()));
    }
}

// ---- records filed out of byte order ----

TEST_F(IrregularElementTest, CandidatePortsAndSectorRelationsAreFiledOutOfByteOrder)
{
    Bytes ports = Record(22);
    ports[3] = 1;
    // The port comes first in the record but last in its entry's text. The three values differ, so
    // a reader or writer that followed byte order would be caught.
    ports[4] = 5; // port
    ports[5] = 1; // function type
    ports[6] = 0; // instance
    std::unique_ptr<CDBH_Record_Element> portList(Info("CDBH_Kolm_Cadidate_RI_Port_List_Obj").create(&m_idb));
    const std::string portText = Save(*portList, ports, oms_kolm_struct_rev_48_0);
    EXPECT_EQ(portText, ElementHead("Kolm cadidate RI ports", 77, 19) + TextLine(1, "Number of Entries") +
                            TextLine(1, "Function type") + TextLine(0, "Instance data") +
                            TextLine(5, "Cadidate port"));
    EXPECT_EQ(Open(Info("CDBH_Kolm_Cadidate_RI_Port_List_Obj"), portText, oms_kolm_struct_rev_48_0), ports);

    Bytes relation = Record(52);
    relation[3] = 1;
    // The record holds the sector before the RE, while the text gives the RE first.
    relation[4] = 3; // sector
    relation[5] = 7; // RE
    std::unique_ptr<CDBH_Record_Element> sectors(Info("CDBH_Kolm_SECTOR_RE_Relation_Obj").create(&m_idb));
    const std::string relationText = Save(*sectors, relation, oms_kolm_struct_rev_55_0);
    EXPECT_EQ(relationText, ElementHead("SECTOR RE Relation", 77, 49) + TextLine(1, "Number of Entries") +
                                TextLine(7, "RE instance Setting") + TextLine(3, "Sector index data"));
    EXPECT_EQ(Open(Info("CDBH_Kolm_SECTOR_RE_Relation_Obj"), relationText, oms_kolm_struct_rev_55_0),
              relation);
}

// ---- the overlapping SU address fields ----

TEST_F(IrregularElementTest, HostedObjectReferenceNeverCarriesThePortByte)
{
    Bytes record = Record(4083);
    BYTE* su = record.data() + 3;
    su[9] = 1; // one address entry
    BYTE* address = su + 10;
    // The reference occupies address offsets 2 to 33 in full, leaving no terminator between it and
    // the port number at 34.
    memcpy(address + 2, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", 32);
    address[34] = 'Q'; // the port number's first byte: it must stay out of the reference's text
    address[35] = 0x01;
    CDBH_Kolm_SU_Attributes element(&m_idb);
    const std::string text = Save(element, record, oms_kolm_struct_rev_55_0);
    // The 32 characters are split after 30, with '-' marking the continuation. 'Q' is 0x51, so
    // together with the 0x01 behind it the port reads 0x5101.
    EXPECT_NE(text.find("\r\n\n// Hosted obj ref\r\n\"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123\"-\r\n\"45\"\r\n \r\n" +
                        TextLine(0x5101, "Hosted Port number")),
              std::string::npos);
    EXPECT_EQ(Open(Info("CDBH_Kolm_SU_Attributes"), text, oms_kolm_struct_rev_55_0), record);

    // Older files wrote the reference 33 wide; they still read, the port line setting the shared byte.
    std::string older = text;
    // The added 'Z' is the 33rd character and falls on the first port byte. The port line is read
    // afterwards and sets that byte back to 0x51, so the same record results.
    older.replace(older.find("\"45\"\r\n"), 6, "\"45Z\"\r\n");
    EXPECT_EQ(Open(Info("CDBH_Kolm_SU_Attributes"), older, oms_kolm_struct_rev_55_0), record);
}

} // namespace

namespace
{

// The fixed-size flag moves the cursor by the declared record size whatever the Element Length says,
// the variable records included.
TEST_F(IrregularElementTest, FixedSizeBindingStepsByTheDeclaredRecord)
{
    const struct
    {
        const char* className;
        DWORD step;
    } cases[] = {{"CDBH_Kolm_Test_Obj", 4099},
                 {"CDBH_Kolm_ClimateControl_9_0_Obj", 706},
                 {"CDBH_Kolm_External_Alarms_Obj", 1060},
                 {"CDBH_Kolm_GPS_Data_Obj", 8}};
    // Larger than the biggest step of 4099, so the fixed-size move stays inside the image for each
    // class listed.
    Bytes image(5000, 0);
    image[2] = 1; // Element Length 1
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.className);
        std::unique_ptr<CDBH_Record_Element> element(Info(c.className).create(&m_idb));
        CDBH_Cursor cursor{image.data(), image.data() + image.size()};
        ASSERT_TRUE(element->Assign(&cursor, oms_kolm_struct_rev_2_1, true));
        EXPECT_EQ(static_cast<DWORD>(cursor.pos - image.data()), c.step);
        // The same image bound by its length serves as the contrast: three header bytes and an
        // Element Length of 1 move the cursor by 4, whatever the class.
        CDBH_Cursor byLength{image.data(), image.data() + image.size()};
        ASSERT_TRUE(element->Assign(&byLength, oms_kolm_struct_rev_3_0, false));
        EXPECT_EQ(byLength.pos - image.data(), 4);
    }
}

} // namespace
