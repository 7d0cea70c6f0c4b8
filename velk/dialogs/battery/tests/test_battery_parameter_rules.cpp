// The battery parameter rules as tables: tenths from texts and automation values, the date texts,
// the voltage page's check by last-focused field, the charging modes against the system voltage,
// and the automation block's check line by line.
#include "velk/dialogs/battery/battery_parameter_rules.h"

#include "general/conv_tables.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{

// The mode texts come from the conversion tables.
class BatteryParameterRules : public ::testing::Test
{
protected:
    // GoogleTest runs this once, before the suite's first test, so all the tests share the same
    // tables. Expected messages that name a mode, such as "Fixed Voltage charging requires", can
    // only match after it has run.
    static void SetUpTestSuite() { InitGeneral(); }
};

// Cutting, not rounding, turns "23.85" into 238. A negative number counts as valid and gives 0,
// and a number too large for a WORD stops at 65535, which "6553.5" reaches exactly. A comma, a
// letter or a missing digit before the point makes the text invalid.
TEST_F(BatteryParameterRules, TenthsComeFromTheDecimalDigitsAndTheDigitsPastTheTenthAreCut)
{
    struct Row
    {
        const char* text;
        bool valid;
        // Rows with an invalid text expect 7 here, the value the loop puts in before the call: a
        // refused text must leave the caller's variable as it was.
        WORD tenths;
    };
    const Row rows[] = {
        {"23.3", true, 233}, {"23.85", true, 238}, {"20", true, 200},       {"5.", true, 50},
        {"0.09", true, 0},   {"-1.5", true, 0},    {"6553.5", true, 65535}, {"99999999999", true, 65535},
        {"23,8", false, 7},  {"2a", false, 7},     {".5", false, 7},
    };
    for (const Row& row : rows)
    {
        WORD tenths = 7;
        EXPECT_EQ(TenthsFromText(row.text, tenths), row.valid) << row.text;
        EXPECT_EQ(tenths, row.tenths) << row.text;
    }
}

// Most tenths have no exact binary form, so a conversion that cuts digits can lose one. The loop
// walks each tenth from 20.0 to 28.5 through both ways in, the shown text and the automation
// number.
TEST_F(BatteryParameterRules, EveryOneDecimalValueOfTheRangesKeepsItsTenths)
{
    // Voltages 20.0-26.0 V and system voltages 25.5-28.5 V, as the pages show them from a float and
    // as the automation block carries them.
    for (int expected = 200; expected <= 285; ++expected)
    {
        CString shown;
        // The float nearest 23.3 lies slightly below it, about 23.2999992, and cutting its digits
        // directly would give 232. Formatting with one decimal rounds first, so the text is "23.3"
        // and the tenths are 233.
        shown.Format("%.1f", static_cast<double>(static_cast<float>(expected) / 10.0f));
        WORD tenths = 0;
        ASSERT_TRUE(TenthsFromText(shown, tenths));
        EXPECT_EQ(tenths, expected) << shown.GetString();
        EXPECT_EQ(TenthsFromVolts(expected / 10.0), expected) << expected;
    }
}

// Year, month and day take one byte each, year highest: "991231" becomes 0x63, 0x0C, 0x1F. A wrong
// length and a wrong character both pack as 0xFFFFFFFF, but only the wrong character returns 25. A
// text that is too short or too long returns 0 like a good date, so callers must look at the
// packed value too.
TEST_F(BatteryParameterRules, DateTextsPackAsYearMonthDayOrGiveTheirFault)
{
    struct Row
    {
        const char* text;
        int result;
        DWORD packed;
    };
    const Row rows[] = {
        {"991231", 0, 0x630C1F},    {"000101", 0, 0x000101},    {"99123", 0, 0xFFFFFFFF},
        {"9912310", 0, 0xFFFFFFFF}, {"9a1231", 25, 0xFFFFFFFF}, {"9912 1", 25, 0xFFFFFFFF},
    };
    for (const Row& row : rows)
    {
        // Starting from 0 shows that the faulty texts really write 0xFFFFFFFF and do not just
        // leave the variable alone.
        DWORD packed = 0;
        EXPECT_EQ(ConvertDate(row.text, packed), row.result) << row.text;
        EXPECT_EQ(packed, row.packed) << row.text;
    }
}

// A margin fault is worded from the side of the last-focused field, while a range fault names the
// field that is out of range. In the rows the margins are tested before the ranges: {210, 211,
// 300} reports its 0.1 V margin and says nothing about the 30.0 V reconnect level.
TEST_F(BatteryParameterRules, VoltagePageRulesFollowTheLastFocusedField)
{
    // This opens each refusal. It stands alone when the last-focused field has no part in the
    // broken margin, for example the reconnect field when main and prioritized are too close.
    const CString illegal = "Illegal value.\r\n";
    const CString mainAbovePrioritized = "Disconnect level main must be at least 0.2 V higher\r\n"
                                         "than disconnect level prioritized.";
    const CString prioritizedBelowMain = "Disconnect level prioritized must be at least 0.2 V lower\r\n"
                                         "than disconnect level main.";
    // The margin is 10 tenths and may be met exactly: 249 against 240 leaves 9 and fails. When the
    // 0.2 V margin fails as well, both texts appear, joined by a line break.
    const CString mainBelowReconnect = "Disconnect level main must be at least 1.0 V lower\r\n"
                                       "than reconnect level.";
    const CString reconnectAboveMain = "Reconnect level must be at least 1.0 V higher\r\n"
                                       "than disconnect level main.";
    const CString stopText = "Disconnect level main must be at least 0.3 V\r\n"
                             "lower than Stop at system voltage.";
    // The stop voltage is in millivolts while the page's values are tenths of a volt. Against
    // 23500, a main level of 233 leaves 0.2 V and fails, and 232 leaves exactly 0.3 V and passes.
    // With the flag false the voltage is ignored.
    const BackupTestStop stop23500{true, 23500};
    struct Row
    {
        // Tenths of a volt in the order prioritized, main, reconnect.
        VoltageValues values;
        // Key battery of the group being checked. A range fault under key 2 puts the focus on that
        // group's own field, such as vfPrioritized2, whichever field had it last.
        int key;
        int lastFocused;
        // With a BDM the 0.2 V margin between main and prioritized does not apply, so 208 and 209
        // pass together.
        bool bdm;
        // An empty value means there is no backup test stop to compare with, and the rule is
        // skipped just as it is for a stop whose flag is false.
        std::optional<BackupTestStop> stop;
        bool legal;
        CString message;
        // Field that gets the focus after a refusal, or 0 when the values are legal.
        int focus;
    };
    const Row rows[] = {
        {{208, 209, 255}, 0, vfMain, false, {}, false, illegal + mainAbovePrioritized, vfMain},
        {{208, 209, 255}, 0, vfPrioritized, false, {}, false, illegal + prioritizedBelowMain, vfPrioritized},
        {{208, 209, 255}, 0, vfReconnect, false, {}, false, illegal, vfReconnect},
        {{208, 209, 255}, 0, vfMain, true, {}, true, "", 0},
        {{208, 209, 215},
         2,
         vfMain2,
         false,
         {},
         false,
         illegal + mainAbovePrioritized + "\r\n" + mainBelowReconnect,
         vfMain2},
        {{238, 240, 249}, 0, vfReconnect, false, {}, false, illegal + reconnectAboveMain, vfReconnect},
        {{238, 240, 249}, 0, vfPrioritized, false, {}, false, illegal, vfPrioritized},
        {{238, 240, 249}, 0, vfMain, false, {}, false, illegal + mainBelowReconnect, vfMain},
        // The margin fault focuses the last-focused field even in the other group.
        {{238, 240, 249}, 2, vfReconnect, false, {}, false, illegal + reconnectAboveMain, vfReconnect},
        {{210, 233, 250}, 0, vfMain, false, stop23500, false, illegal + stopText, vfMain},
        {{210, 232, 250}, 2, vfMain, false, stop23500, true, "", 0},
        {{210, 233, 250}, 0, vfMain, false, BackupTestStop{false, 23500}, true, "", 0},
        {{210, 233, 250}, 0, vfMain, false, {}, true, "", 0},
        {{199, 233, 250},
         2,
         vfMain,
         false,
         {},
         false,
         illegal + "Legal values for disconnect level prioritized are 20.0 to 23.8 V.",
         vfPrioritized2},
        {{210, 241, 255},
         0,
         vfReconnect,
         false,
         {},
         false,
         illegal + "Legal values for disconnect level main are 20.2 to 24.0 V.",
         vfMain},
        {{210, 230, 261},
         2,
         vfPrioritized,
         false,
         {},
         false,
         illegal + "Legal values for reconnect level are 24.0 to 26.0 V.",
         vfReconnect2},
        // Without the 0.2 V margin and no BDM the reconnect range is not tested.
        {{210, 211, 300}, 0, vfReconnect, false, {}, false, illegal, vfReconnect},
    };
    for (size_t i = 0; i < std::size(rows); ++i)
    {
        const Row& row = rows[i];
        const VoltageVerdict verdict =
            CheckLegalVoltages(row.values, row.key, row.lastFocused, row.bdm, row.stop);
        EXPECT_EQ(verdict.legal, row.legal) << i;
        EXPECT_EQ(verdict.message, row.message) << i;
        EXPECT_EQ(verdict.focus, row.focus) << i;
    }
}

// Both ends of a range are allowed. The boost event mode takes the wider 25.5 to 28.5 V range
// although it is temperature compensated, so 28.0 V passes there and fails for plain temperature
// compensation. The float 27.7f is slightly above the decimal 27.7 and must still count as the
// limit.
TEST_F(BatteryParameterRules, ChargingModesFitTheirSystemVoltageRanges)
{
    const CString tempText = "Temperature compensated charging requires system voltage values\r\n"
                             "between 26.7 V and 27.7 V.";
    struct Row
    {
        int mode;
        float voltage;
        CString fault;
    };
    const Row rows[] = {
        {chmTempCompensated, 26.7f, ""},
        {chmTempCompensated, 27.7f, ""},
        {chmTempCompensated, 26.6f, tempText},
        {chmTempCompensated, 28.0f, tempText},
        {chmFixedVoltage, 25.5f, ""},
        {chmFixedVoltage, 28.5f, ""},
        {chmFixedVoltage, 28.6f,
         "Fixed Voltage charging requires system voltage values\r\nbetween 25.5 V and 28.5 V."},
        {chmTempCompensatedBoostEvent, 28.0f, ""},
        {chmTempCompensatedBoostEvent, 25.4f,
         "Temp. compensated + Boost event charging requires system voltage values\r\nbetween 25.5 V and 28.5 "
         "V."},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ChargingModeVoltageFault(row.mode, row.voltage), row.fault)
            << row.mode << " " << row.voltage;
}

// A group every rule accepts.
BatteryPassiveData GoodRecord()
{
    // As the rule rows below show, field1 to field3 are the prioritized, main and reconnect levels
    // in tenths of a volt, field4 the alarm raise limit, field6 the charging mode, field9 the days
    // between boost charges, field10 and field11 the boost event and boost time, and field12 the
    // packed first boost date. The levels 210, 220 and 250 leave margins of 1.0 V and 3.0 V, so a
    // row can move one value without breaking a second rule by accident.
    BatteryPassiveData record;
    record.field1 = 210;
    record.field2 = 220;
    record.field3 = 250;
    record.field4 = 58;
    record.field6 = chmFixedVoltage;
    record.field9 = 100;
    record.field10 = 4;
    record.field11 = 5;
    // Packed as ConvertDate does it: 0x15, 0x0A, 0x0B is 21-10-11.
    record.field12 = 0x150A0B;
    return record;
}

// Each row spoils one thing in an otherwise good group and expects that rule's text exactly, so a
// second rule firing unnoticed would fail the row. The 201 row is the exception: it is below the
// main range and only 0.1 V above prioritized, so it gives two texts.
TEST_F(BatteryParameterRules, EachAutomationRuleAloneGivesItsLineAndRejectsOrNot)
{
    struct Row
    {
        // Gets both the record and the group, since some rules read the stored record and others
        // the group's service date, system voltage or backup test stop.
        void (*change)(BatteryPassiveData& record, MacroGroup& group);
        const char* line;
        // False for the lines that are reported without refusing the block: the system voltage
        // against the charging mode, the stop voltage margin and the 0.2 V margin. The 1.0 V
        // reconnect margin does refuse it.
        bool rejects;
    };
    const Row rows[] = {
        {[](BatteryPassiveData& r, MacroGroup&) { r.field1 = 199; },
         "Disconnect level prioritized is out of range.\r\n", true},
        // Main below prioritized also breaks the 0.2 V margin.
        {[](BatteryPassiveData& r, MacroGroup&) { r.field2 = 201; },
         "Disconnect level main is out of range.\r\n"
         "Disconnect level main must be at least 0.2 V higher\r\nthan disconnect level prioritized.",
         true},
        {[](BatteryPassiveData& r, MacroGroup&) { r.field3 = 261; }, "Reconnect level is out of range.\r\n",
         true},
        {[](BatteryPassiveData& r, MacroGroup&) { r.field4 = 61; }, "Alarm raise limit is out of range.\r\n",
         true},
        {[](BatteryPassiveData& r, MacroGroup&) { r.field6 = chmFixedVoltageBoostTime; },
         "Charging mode is out of range.\r\n", true},
        {[](BatteryPassiveData&, MacroGroup& g) {
             // The date itself is plausible; the false flag alone makes it out of range.
             g.serviceDate = MacroGroup::Date{false, 2020, 1, 1};
         },
         "In service date is out of range.\r\n", true},
        {[](BatteryPassiveData&, MacroGroup& g) {
             // Here the flag is true, so the year 1999 is what fails.
             g.serviceDate = MacroGroup::Date{true, 1999, 1, 1};
         },
         "In service date is out of range.\r\n", true},
        {[](BatteryPassiveData& r, MacroGroup&) { r.field12 = 0x150D01; },
         "Perform first boost charging date is out of range.\r\n", true},
        {[](BatteryPassiveData& r, MacroGroup&) { r.field12 = 0xFFFFFFFF; },
         "Perform first boost charging date is out of range.\r\n", true},
        {[](BatteryPassiveData& r, MacroGroup&) { r.field9 = 29; },
         "Days between boost charging is out of range.\r\n", true},
        {[](BatteryPassiveData& r, MacroGroup&) { r.field11 = 25; },
         "Boost charge time, boost time is out of range.\r\n", true},
        {[](BatteryPassiveData& r, MacroGroup&) { r.field10 = 25; },
         "Boost charge time, boost event is out of range.\r\n", true},
        {[](BatteryPassiveData&, MacroGroup& g) { g.systemVoltage = 28.6f; },
         "Fixed Voltage charging requires system voltage values\r\nbetween 25.5 V and 28.5 V.", false},
        {[](BatteryPassiveData& r, MacroGroup&) { r.field3 = 240, r.field2 = 231; },
         "Reconnect level must be at least 1.0 V higher\r\nthan disconnect level main.", true},
        {[](BatteryPassiveData&, MacroGroup& g) {
             // 22.2 V is only 0.2 V above the good record's main level of 22.0 V, where 0.3 V is
             // required.
             g.stop = BackupTestStop{true, 22200};
         },
         "Disconnect level main must be at least 0.3 V\r\nlower than Stop at system voltage.", false},
        {[](BatteryPassiveData& r, MacroGroup&) { r.field2 = 211; },
         "Disconnect level main must be at least 0.2 V higher\r\nthan disconnect level prioritized.", false},
    };
    for (size_t i = 0; i < std::size(rows); ++i)
    {
        BatteryPassiveData record = GoodRecord();
        MacroGroup group;
        // The group only points at the record, so changes made to the record afterwards are seen
        // by the check, and the record has to outlive it.
        group.record = &record;
        // 30.0 V is far above the main level, so the stop rule runs in each row but stays silent.
        // It must be set before the row's change, which may replace it.
        group.stop = BackupTestStop{true, 30000};
        rows[i].change(record, group);
        const MacroVerdict verdict = CheckMacroGroups({group});
        EXPECT_EQ(verdict.lines, rows[i].line) << i;
        EXPECT_EQ(verdict.rejected, rows[i].rejects) << i;
    }
}

// The lines run group by group, and within a group in the order of the rules: the second group's
// voltage text follows the first group's margin text. Texts without a closing line break run
// straight into the next one.
TEST_F(BatteryParameterRules, AutomationLinesComeInRuleOrderOverTheGroupsInKeyOrder)
{
    BatteryPassiveData first = GoodRecord();
    first.field4 = 54;
    first.field2 = 211;
    BatteryPassiveData second = GoodRecord();
    second.field6 = chmTempCompensated;
    MacroGroup one;
    one.record = &first;
    one.systemVoltage = 28.6f;
    MacroGroup two;
    two.record = &second;
    two.systemVoltage = 28.0f;
    two.bdm = true;
    // A record the station's backup test could not be read for still runs every other rule.
    const MacroVerdict verdict = CheckMacroGroups({one, two});
    // The alarm limit of 54 causes this; the table above shows that the fixed voltage and 0.2 V
    // margin lines refuse nothing by themselves.
    EXPECT_TRUE(verdict.rejected);
    EXPECT_EQ(verdict.lines, CString("Alarm raise limit is out of range.\r\n"
                                     "Fixed Voltage charging requires system voltage values\r\n"
                                     "between 25.5 V and 28.5 V."
                                     "Disconnect level main must be at least 0.2 V higher\r\n"
                                     "than disconnect level prioritized."
                                     "Temperature compensated charging requires system voltage values\r\n"
                                     "between 26.7 V and 27.7 V."));

    // The 0.2 V margin arises only without a BDM.
    one.bdm = true;
    EXPECT_EQ(CheckMacroGroups({one}).lines,
              CString("Alarm raise limit is out of range.\r\n"
                      "Fixed Voltage charging requires system voltage values\r\n"
                      "between 25.5 V and 28.5 V."));
    // With no groups there is nothing to refuse.
    EXPECT_FALSE(CheckMacroGroups({}).rejected);
}

// Limits are tenths of a volt. Mode -1, which stands for no common mode, gets the narrow
// temperature compensated range of 26.7 to 27.7 V, a range that also lies inside the fixed voltage
// one.
TEST_F(BatteryParameterRules, SystemVoltageRangesFollowTheCabinetsChargingMode)
{
    struct Row
    {
        bool expected;
        int mode;
        WORD low;
        WORD high;
    };
    const Row rows[] = {
        {false, chmTempCompensated, 240, 285},
        {true, chmTempCompensated, 267, 277},
        {true, chmTempCompensatedBoostTime, 267, 277},
        {true, -1, 267, 277},
        {true, chmFixedVoltage, 255, 285},
        // A stored mode no page offers still gets the fixed-voltage range.
        {true, chmFixedVoltageBoostEvent, 255, 285},
        {true, chmFixedVoltageBoostEventTime, 255, 285},
    };
    for (const Row& row : rows)
    {
        const SystemVoltageBounds range = SystemVoltageRange(row.expected, row.mode);
        EXPECT_EQ(range.low, row.low) << row.mode;
        EXPECT_EQ(range.high, row.high) << row.mode;
    }

    // Each row holds two batteries' modes and the result. A -1 input gives way to the other
    // battery's mode, and two different modes give -1, so a result of -1 can mean either no mode
    // at all or a disagreement.
    const int combined[][3] = {{-1, -1, -1}, {0, -1, 0}, {-1, 1, 1}, {5, 5, 5}, {0, 1, -1}};
    for (const auto& row : combined)
        EXPECT_EQ(CombinedChargingMode(row[0], row[1]), row[2]) << row[0] << " " << row[1];
}

// The right to set the voltage is tested before the text: "99" is out of range too, yet gets only
// the not-capable message. A text that is no number gets the range hint without "Illegal value.",
// and mode -1 adds the sentence about unequal charging modes.
TEST_F(BatteryParameterRules, SystemVoltageFieldsAreCheckedForNumberLinkAndRange)
{
    const SystemVoltageBounds temp{267, 277};
    const SystemVoltageBounds any{240, 285};
    const CString notCapable = "The Kolm is not capable of setting System voltage in Connected State.\r\n";
    struct Row
    {
        const char* text;
        SystemVoltageBounds range;
        int mode;
        bool mayBeSet;
        bool accepted;
        CString message;
    };
    const Row rows[] = {
        {"27.7", temp, chmTempCompensatedBoostTime, true, true, ""},
        {"26.7", temp, chmTempCompensatedBoostTime, true, true, ""},
        {"27.8", temp, chmTempCompensatedBoostTime, true, false,
         "Illegal value.\r\nPlease enter a value between 26.7 and 27.7."},
        {"27.0", temp, -1, true, true, ""},
        {"28.0", temp, -1, true, false,
         "Illegal value.\r\nThe charging control modes for the batteries are not equal.\r\n"
         "Please enter a value between 26.7 and 27.7."},
        {"24.0", any, chmTempCompensated, true, true, ""},
        {"28.6", any, chmTempCompensated, true, false,
         "Illegal value.\r\nPlease enter a value between 24.0 and 28.5."},
        {"27,0", any, chmTempCompensated, true, false, "Please enter a value between 24.0 and 28.5."},
        {"27.0", any, chmTempCompensated, false, false, notCapable},
        {"99", any, chmTempCompensated, false, false, notCapable},
    };
    for (const Row& row : rows)
    {
        const SystemVoltageVerdict verdict = CheckSystemVoltage(row.text, row.range, row.mode, row.mayBeSet);
        EXPECT_EQ(verdict.accepted, row.accepted) << row.text;
        EXPECT_EQ(verdict.message, row.message) << row.text;
        // The voltage is compared only for accepted texts; for a refused one the verdict's number
        // is not part of what is tested.
        if (row.accepted)
        {
            EXPECT_FLOAT_EQ(verdict.volts, std::strtof(row.text, nullptr)) << row.text;
        }
    }
}

// The structure revision and the power system can rule out a source altogether, and the cabinet
// type decides which one is used. Fuvo shows the revision limit: nothing at 83, kCabinetSub from
// 84. An unknown power system, -1, gives kNone.
TEST_F(BatteryParameterRules, SystemVoltagesLiveWhereThePowerSystemAndCabinetTypeSay)
{
    using enum SystemVoltageSource;
    struct Row
    {
        int structRev;
        int powerSystem;
        int cabinetType;
        SystemVoltageSource source;
    };
    const Row rows[] = {
        {94, pst230VACIndoorBattery, ctFuvo, kCabinetSub},
        {94, pst230VACIndoorBattery, ctJaboV2, kCabinetSub},
        {94, pst230VACIndoorBattery, ctBira, kCabinet},
        {94, pst230VACIndoorBattery, ctHodu, kCabinet},
        {94, pst230VACIndoorBattery, ctHami, kNone},
        {94, pst230VACIndoorBattery, ctDokaV2, kNone},
        {83, pst230VACIndoorBattery, ctFuvo, kNone},
        {84, pst230VACIndoorBattery, ctFuvo, kCabinetSub},
        {94, -1, ctFuvo, kNone},
        {94, pstMinus48VDC_9, ctFuvo, kNone},
        {94, pstMinus48VDC_29, ctBira, kNone},
        {94, pst230_115VACNoBackup_20, ctBira, kNone},
        // Not every direct-current system is left out.
        {94, pstMinus48VDC_30, ctBira, kCabinet},
    };
    for (const Row& row : rows)
        EXPECT_EQ(SystemVoltageSourceOf(row.structRev, row.powerSystem, row.cabinetType), row.source)
            << row.structRev << " " << row.powerSystem << " " << row.cabinetType;
}

TEST_F(BatteryParameterRules, HelpGoesToTheFieldOfALabelOrFieldAndElseToTheDialog)
{
    // Label first, then the field it belongs to. Either number must lead to the field's help.
    const int pairs[][2] = {
        {6674, 6458}, {6673, 6457}, {6697, 6634}, {6675, 6459}, {6676, 6460}, {6698, 6635},
        {6667, 6395}, {6516, 6515}, {6438, 6437}, {6394, 6393}, {6392, 6391}, {6668, 6396},
        {6518, 6517}, {6440, 6439}, {6400, 6397}, {6399, 6398}, {6660, 6310}, {7002, 6544},
        {6661, 6312}, {7003, 6545}, {6708, 6737}, {6709, 6969},
    };
    for (const auto& pair : pairs)
    {
        EXPECT_EQ(BatteryParametersHelpContext(pair[0], false), 65536u + pair[1]) << pair[0];
        EXPECT_EQ(BatteryParametersHelpContext(pair[1], false), 65536u + pair[1]) << pair[1];
        // With the flag set, even a known field leads to the dialog's help.
        EXPECT_EQ(BatteryParametersHelpContext(pair[1], true), 137090u) << pair[1];
    }
    // A written-out number, 65536 + 6458, checks the sum used in the loop. The two numbers after
    // it are not in the pairs and fall back to the dialog.
    EXPECT_EQ(BatteryParametersHelpContext(6458, false), 71994u);
    EXPECT_EQ(BatteryParametersHelpContext(6637, false), 137090u);
    EXPECT_EQ(BatteryParametersHelpContext(1, false), 137090u);
}

TEST_F(BatteryParameterRules, ChargingModeListsKeepAStoredModeTheyDoNotOffer)
{
    using Modes = std::vector<int>;
    // The stored mode is already offered here, so it is not listed twice. At revision 94 the boost
    // modes 5, 6 and 7 join 0 and 1; a stored mode outside the list is appended at its end, as 2
    // is below.
    EXPECT_EQ(ChargingModeChoices(94, chmTempCompensatedBoostTime), (Modes{0, 1, 5, 6, 7}));
    EXPECT_EQ(ChargingModeChoices(93, chmFixedVoltage), (Modes{0, 1}));
    EXPECT_EQ(ChargingModeChoices(94, chmFixedVoltageBoostEvent), (Modes{0, 1, 5, 6, 7, 2}));
    EXPECT_EQ(ChargingModeChoices(93, chmTempCompensatedBoostEventTime), (Modes{0, 1, 7}));

    struct Row
    {
        int mode;
        BoostControls enabled;
    };
    // Modes without boost enable nothing, and the temperature compensated boost event mode enables
    // a single control. The fixed voltage boost event mode differs from it and enables all four.
    const Row rows[] = {
        {chmTempCompensated, {false, false, false, false}},
        {chmFixedVoltage, {false, false, false, false}},
        {chmTempCompensatedBoostEvent, {false, false, true, false}},
        {chmTempCompensatedBoostTime, {true, true, false, true}},
        {chmTempCompensatedBoostEventTime, {true, true, true, true}},
        {chmFixedVoltageBoostEvent, {true, true, true, true}},
    };
    for (const Row& row : rows)
    {
        const BoostControls controls = BoostControlsOf(row.mode);
        EXPECT_EQ(controls.firstBoostDate, row.enabled.firstBoostDate) << row.mode;
        EXPECT_EQ(controls.daysBetween, row.enabled.daysBetween) << row.mode;
        EXPECT_EQ(controls.boostEvent, row.enabled.boostEvent) << row.mode;
        EXPECT_EQ(controls.boostTime, row.enabled.boostTime) << row.mode;
    }
}

TEST_F(BatteryParameterRules, AGroupsRecordGoesToEveryBatteryInItsKeyBatterysCabinet)
{
    using Batteries = std::vector<int>;
    // Each pair is a battery and its cabinet. Key battery 2 sits in cabinet 1, so its record goes
    // to batteries 2 and 3.
    const std::vector<BatteryCabinet> twoCabinets = {{0, 0}, {1, 0}, {2, 1}, {3, 1}};
    EXPECT_EQ(BatteriesOfGroup(0, twoCabinets), (Batteries{0, 1}));
    EXPECT_EQ(BatteriesOfGroup(2, twoCabinets), (Batteries{2, 3}));
    const std::vector<BatteryCabinet> oneCabinet = {{0, 0}, {1, 0}, {2, 0}};
    // The key battery need not be the first of its cabinet: the batteries before it get the record
    // as well.
    EXPECT_EQ(BatteriesOfGroup(2, oneCabinet), (Batteries{0, 1, 2}));
    // A key battery that is not in the list has no cabinet to match, so no battery gets the
    // record.
    EXPECT_EQ(BatteriesOfGroup(2, {{0, 0}, {1, 0}}), Batteries{});
}

// Records are keyed by the slot's first battery, 0 and 2, but voltages by the slot itself, 0 and
// 1. A cabinet count of 3 still gives two records.
TEST_F(BatteryParameterRules, TheAutomationBlockFillsOneRecordAndVoltagePerCabinetSlot)
{
    VelkBatteryParametersRun block;
    block.cabinetCount = 3;
    const double prioritized[] = {21.0, 23.3};
    for (int slot = 0; slot < 2; ++slot)
    {
        block.disconnectLevelPrioritized[slot] = prioritized[slot];
        block.disconnectLevelMain[slot] = 23.3;
        // The second decimal is there to be cut: 25.55 V has to arrive as 255, not 256.
        block.reconnectLevel[slot] = 25.55;
        block.alarmRaiseLimit[slot] = 57;
        block.chargingMode[slot] = chmTempCompensatedBoostTime;
        block.boostChargeTimeBoostTime[slot] = 5;
        block.boostChargeTimeBoostEvent[slot] = 4;
        block.daysBetweenBoostCharging[slot] = 100;
        block.systemVoltage[slot] = 27.1f + static_cast<float>(slot);
    }
    std::strcpy(block.performFirstBoostCharging[0], "210311");
    // The letter makes this date unreadable while its length is right, which sets it apart from
    // the short date used further down.
    std::strcpy(block.performFirstBoostCharging[1], "21a311");
    BatteryPassiveDataMap records;
    SystemVoltageMap voltages;
    FillBatteryMapsFromBlock(block, records, voltages);

    ASSERT_EQ(records.size(), 2u);
    // Stops the test here if a record is missing, because the lines below dereference both.
    ASSERT_TRUE(records.count(0) && records.count(2));
    const BatteryPassiveData& first = *records[0];
    EXPECT_EQ(first.field1, 210);
    EXPECT_EQ(first.field2, 233);
    EXPECT_EQ(first.field3, 255);
    EXPECT_EQ(first.field4, 57);
    EXPECT_EQ(first.field5, 0);
    EXPECT_EQ(first.field6, chmTempCompensatedBoostTime);
    EXPECT_EQ(first.field9, 100);
    EXPECT_EQ(first.field10, 4);
    EXPECT_EQ(first.field11, 5);
    EXPECT_EQ(first.field12, 0x15030Bu);
    EXPECT_EQ(records[2]->field1, 233);
    // An unreadable date is stored as 0, although ConvertDate itself packs such a text as
    // 0xFFFFFFFF.
    EXPECT_EQ(records[2]->field12, 0u);
    EXPECT_EQ(voltages, (SystemVoltageMap{{0, 27.1f}, {1, 28.1f}}));

    block.cabinetCount = 1;
    std::strcpy(block.performFirstBoostCharging[0], "21031");
    // Both maps are emptied so that the counts below come from the second fill alone.
    records.clear();
    voltages.clear();
    FillBatteryMapsFromBlock(block, records, voltages);
    ASSERT_EQ(records.size(), 1u);
    // A date of the wrong length keeps ConvertDate's 0xFFFFFFFF, which the automation check then
    // reports as out of range.
    EXPECT_EQ(records[0]->field12, 0xFFFFFFFFu);
    EXPECT_EQ(voltages.size(), 1u);
}

} // namespace
