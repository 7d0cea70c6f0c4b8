// Field values of station-level elements as the station lays them out in the bytes: signed values as a
// sign character and a 16-bit magnitude, plain counts that bound nothing, volts stored as volts.
#include "element_test_support.h"

#include <cstdio>

namespace
{

using ElementValueTest = ElementTest;

TEST_F(ElementValueTest, SignedValuesAreASignAndA16BitMagnitude)
{
    struct Case
    {
        const char* text;
        Bytes bytes; // offsets 3 to 5; empty: refused
    } cases[] = {
        {"-1", {'-', 0, 1}},          {"0", {'+', 0, 0}}, {"-65535", {'-', 0xFF, 0xFF}},
        {"65535", {'+', 0xFF, 0xFF}}, {"65536", {}},      {"-65536", {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        const std::string text = ElementHead("Kolm TF Compensation 7:0", 9, 4) +
                                 TextLine(c.text, "TF Compensation value") +
                                 TextLine("1", "Configuration Source");
        const Bytes read = Open(Info("CDBH_Kolm_TF_Compensation_7_0_Obj"), text, oms_kolm_struct_rev_7_0);
        if (c.bytes.empty())
        {
            EXPECT_TRUE(read.empty());
            EXPECT_TRUE(LogHas("ERROR: Error in signed value"));
            continue;
        }
        ASSERT_EQ(read.size(), 7u);
        EXPECT_EQ(Bytes(read.begin() + 3, read.begin() + 6), c.bytes);
        EXPECT_EQ(read[6], 1);
    }
}

TEST_F(ElementValueTest, PlainValuesAreStoredAsRead)
{
    // The first "Number of Entries" of the battery parameters bounds nothing; the TMA voltage is in volts.
    std::string battery =
        ElementHead("Kolm Battery Parameters 26:0", 9, 98) + TextLine("9", "Number of Entries");
    for (const char* label : {"Charging Mode", "Charge Max Current", "Battery Disconnect Temp",
                              "Battery Disconnect Temp Cease Offset", "Battery Type"})
        battery += TextLine("1", label);
    battery += TextLine("0", "Number of Entries");
    const Bytes b = Open(Info("CDBH_Kolm_BatteryParameters_26_0_Obj"), battery, oms_kolm_struct_rev_26_0);
    ASSERT_EQ(b.size(), 101u);
    EXPECT_EQ(b[3], 9);
    EXPECT_EQ(b[10], 0);

    const std::string voltage = ElementHead("Kolm RUS Antenna System Voltage Infomation", 9, 19) +
                                TextLine("1", "Number of Entries") + TextLine("47", "Function Type") +
                                TextLine("2", "Instance data") + TextLine("30", "TMA Voltage");
    const Bytes v = Open(Info("CDBH_Kolm_RUS_AntennaSystemVoltage_obj"), voltage, oms_kolm_struct_rev_36_0);
    ASSERT_EQ(v.size(), 22u);
    EXPECT_EQ(Bytes(v.begin() + 3, v.begin() + 7), (Bytes{1, 47, 2, 30}));

    // "Charge Max Current 2" is two bytes wide.
    const std::string current =
        ElementHead("Kolm BatteryParameters 34:0", 9, 2) + TextLine("300", "Charge Max Current 2");
    const Bytes c = Open(Info("CDBH_Kolm_BatteryParameters_34_0_Obj"), current, oms_kolm_struct_rev_34_0);
    ASSERT_EQ(c.size(), 5u);
    EXPECT_EQ(c[3], 1);
    EXPECT_EQ(c[4], 44);
}

// Counts below the maximum leave the entries beyond them zero and keep the full Element Length.
TEST_F(ElementValueTest, EntriesBeyondTheCountStayZero)
{
    const std::string text = ElementHead("Kolm External Inlets", 9, 7) + TextLine("2", "Number of Entries") +
                             TextLine("5", "Nr Of Inlets") + TextLine("6", "Nr Of Inlets");
    EXPECT_EQ(Open(Info("CDBH_Kolm_ExternalInletsObj"), text, oms_kolm_struct_rev_21_0),
              (Bytes{9, 0, 7, 2, 5, 6, 0, 0, 0, 0}));
    const std::string months = ElementHead("Kolm Battery Test Parameters", 9, 20) +
                               TextLine("10", "Minimum backup time") +
                               TextLine("1", "Minimum State of Health") + TextLine("2", "Test Mode") +
                               TextLine("3", "Test Start Day") + TextLine("0", "Number of Entries") +
                               TextLine("1230", "Test Start Time");
    const Bytes m = Open(Info("CDBH_Kolm_BatteryTestParameters_Obj"), months, oms_kolm_struct_rev_33_0);
    ASSERT_EQ(m.size(), 23u);
    EXPECT_EQ(Bytes(m.begin() + 9, m.begin() + 21), Bytes(12, 0));
    EXPECT_EQ(m[21], 12);
    EXPECT_EQ(m[22], 30);
}

} // namespace
