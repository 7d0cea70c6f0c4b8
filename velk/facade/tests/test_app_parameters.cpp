// The station parameters by identifier through the facade, on the real kolm holding an IDB whose units
// carry the parameters the tests give them, opened from its file (the state local).
#include "station_fixture.h"

#include <cmath>

namespace
{

using facade_test::StationAppTest;
using Bytes = idb_builder::Bytes;

// The IDB tests' parameter lists, reached from outside their fixture.
struct ParameterImages : IdbTest
{
    using IdbTest::WithParameters;
};
using Lists = std::map<std::pair<int, int>, idb_builder::ParameterValues>;

// Unit types given by number. As FuncType they convert to the int that, together with the
// instance, keys a Lists entry: {kCable, 0} names the first cable, whose unit number in the list
// of units is 1.
constexpr FuncType kAntenna = static_cast<FuncType>(47);
constexpr FuncType kCable = static_cast<FuncType>(22);
constexpr FuncType kBattery = static_cast<FuncType>(13);
constexpr FuncType kAmplifier = static_cast<FuncType>(20);

// Each test opens a fresh terminal with OpenWith, calls the facade, and checks writes through
// Stored, which reads the raw bytes and so does not depend on the facade's own conversions.
class ParametersTest : public StationAppTest
{
protected:
    // The terminal in the state local, holding an IDB of the revision with the units and parameters.
    void OpenWith(OMS_kolm_struct_rev_type rev, const std::vector<idb_builder::Unit>& units,
                  const Lists& lists)
    {
        idb_builder::ImageRequest request;
        request.rev = rev;
        request.units = units;
        NewApp();
        const std::string path = File(ParameterImages::WithParameters(request, lists), "parameters.dbb");
        CString name(path.c_str());
        // A failed ASSERT leaves only this helper, not the test that called it, which is also why
        // the function has to return void.
        ASSERT_EQ(app->OpenIDB(name, 0, false), srOK);
        ASSERT_EQ(app->GetVelk_State(), facade_test::kLocal);
    }

    // What the IDB in memory holds for a parameter.
    static Bytes Stored(FuncType funcType, BYTE instance, const char* id)
    {
        // The library takes the identifier packed into four bytes, not as text, so it is converted
        // first.
        BYTE packed[4] = {};
        CApp::GetParameterID(id, packed);
        CByteArray value;
        // EXPECT rather than ASSERT, as a function that returns a value cannot use ASSERT. After a
        // failure the caller still gets whatever bytes the array holds.
        EXPECT_EQ(Kolm_GetParameter(funcType, instance, packed, value), oms_kolm_result_ok);
        return Bytes(value.GetData(), value.GetData() + value.GetSize());
    }
};

// Four cables, a feeder, an amplifier branch and three antennas, each with the values under test.
const std::vector<idb_builder::Unit> kPassiveUnits = {
    {dbh_MainFunction, 1, ftDX, 0},        {dbh_CableFunction, 1, kCable, 0},
    {dbh_CableFunction, 2, kCable, 1},     {dbh_CableFunction, 3, kCable, 2},
    {dbh_CableFunction, 4, kCable, 3},     {dbh_PassiveFunction, 1, kAmplifier, 0},
    {dbh_PassiveFunction, 2, kAntenna, 0}, {dbh_PassiveFunction, 3, kAntenna, 1},
    {dbh_PassiveFunction, 4, kAntenna, 2},
};
// The lengths differ on purpose, since the getters decide by length. What an identifier holds
// depends on the unit type: RX0003 is the gain table of the amplifier but the supervision of an
// antenna. Several tests share a value: RX0001 of cable 0 is read both as a loss and as a delay,
// so a change here can shift the results of more than one test.
const Lists kPassiveLists = {
    {{kCable, 0}, {{"RX0001", {0x01, 0x00}}, {"RX0002", {0x00, 0x68}}}},
    {{kCable, 1}, {{"RX0001", {0xFF, 0xFF}}, {"RX0002", {0x00}}}},
    {{kCable, 2}, {{"RX0001", {0xFF}}, {"RX0002", {0x00, 0x00}}}},
    {{kCable, 3}, {{"RX0001", {0x01, 0x02, 0x03}}}},
    {{kAmplifier, 0}, {{"RX0003", {0x01, 0x02, 0x03, 0x00, 0x80}}, {"RX0006", {0x00, 0x68}}}},
    {{kAntenna, 0},
     {{"RX0001", {'C'}}, {"RX0003", {0x01}}, {"RX0004", {0, 0, 0, 5}}, {"RX0005", {0, 0, 0, 9}}}},
    {{kAntenna, 1}, {{"RX0001", {'M'}}, {"RX0003", {0x07}}, {"RX0004", {0, 1, 0, 5}}, {"RX0005", {0, 0, 5}}}},
    {{kAntenna, 2}, {{"RX0003", {}}}},
};

// A loss is stored in steps of 3/256. Two bytes are a signed big-endian number: 01 00 is 256
// steps, or 3.0, and FF FF is -1 step. One byte is unsigned: FF is 255 steps, or 765/256. Three
// bytes give srUndefined.
TEST_F(ParametersTest, LossReadsByTheValuesLength)
{
    OpenWith(oms_kolm_struct_rev_55_0, kPassiveUnits, kPassiveLists);
    struct Case
    {
        BYTE instance;
        double loss;
        ServiceResult result;
    } const cases[] = {
        {0, 3.0, srOK},
        {1, -3.0 / 256, srOK},
        {2, 765.0 / 256, srOK},
        {3, 0.0, srUndefined},
    };
    for (const Case& c : cases)
    {
        // Starts at a value no case expects, which shows that the refused three-byte value still
        // sets the caller's loss to 0.
        double loss = 99;
        EXPECT_EQ(app->GetCableLoss(kCable, c.instance, loss), c.result) << int(c.instance);
        EXPECT_DOUBLE_EQ(loss, c.loss) << int(c.instance);
    }
    // The feeder loss is the second parameter of the same units.
    double feeder = 99;
    EXPECT_EQ(app->GetFeederLoss(kCable, 1, feeder), srOK);
    EXPECT_DOUBLE_EQ(feeder, 0.0);
}

// The inverse scale: 1.0 * 256 / 3 is 85.33, stored as 85 (00 55), and -1.0 becomes -85 (FF AB).
// 500.0 would be 42667 steps, beyond a signed 16-bit number, so it is held at 7F FF, and -500.0 at
// 80 00.
TEST_F(ParametersTest, LossWritesRoundHalfAwayFromZeroAndSaturate)
{
    OpenWith(oms_kolm_struct_rev_55_0, kPassiveUnits, kPassiveLists);
    struct Case
    {
        double loss;
        Bytes stored;
    } const cases[] = {
        {1.0, {0x00, 0x55}},
        {-1.0, {0xFF, 0xAB}},
        {500.0, {0x7F, 0xFF}},
        {-500.0, {0x80, 0x00}},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(app->SetCableLoss(kCable, 0u, c.loss), srOK) << c.loss;
        EXPECT_EQ(Stored(kCable, 0, "RX0001"), c.stored) << c.loss;
        EXPECT_EQ(app->SetFeederLoss(kCable, 0, c.loss), srOK) << c.loss;
        EXPECT_EQ(Stored(kCable, 0, "RX0002"), c.stored) << c.loss;
    }
}

// 104 stored units make a delay of 375. The 256 units of cable 0 give 923.08, read as 923, and
// writing 375 stores 104, which is 00 68.
TEST_F(ParametersTest, DelaysBothWaysAndAShortValueLeavesTheCallersDelay)
{
    OpenWith(oms_kolm_struct_rev_55_0, kPassiveUnits, kPassiveLists);
    WORD delay = 7;
    EXPECT_EQ(app->GetDelay(kCable, 0, delay), srOK); // RX0001 of cable 0 is 01 00: 256 units
    EXPECT_EQ(delay, WORD(256 * 375 / 104.0 + 0.5));
    EXPECT_EQ(app->GetALNA_TX_Delay(kAmplifier, 0, delay), srOK);
    EXPECT_EQ(delay, 375);
    EXPECT_EQ(app->SetDelay(kCable, 0, 375), srOK);
    EXPECT_EQ(Stored(kCable, 0, "RX0001"), (Bytes{0x00, 0x68}));
    EXPECT_EQ(app->SetDelay(kCable, 0, 0), srOK);
    EXPECT_EQ(app->GetDelay(kCable, 0, delay), srOK);
    EXPECT_EQ(delay, 0);

    // The same single byte that reads as a valid loss is refused as a delay, and unlike a refused
    // loss it leaves the caller's variable alone.
    delay = 7;
    EXPECT_EQ(app->GetDelay(kCable, 2, delay), srUndefined); // one byte
    EXPECT_EQ(delay, 7);
}

// The value 01 02 03 00 80 splits into the table 01 02 03 and a gain of 00 80: 128 steps of 3/256,
// or 1.5.
TEST_F(ParametersTest, GainTableIsExactlyTheValueButItsLastTwoBytes)
{
    OpenWith(oms_kolm_struct_rev_55_0, kPassiveUnits, kPassiveLists);
    CByteArray table;
    // Six old entries, more than the new table has, so leftovers would show if the call appended
    // or only overwrote the start.
    for (BYTE b : {9, 9, 9, 9, 9, 9})
        table.Add(b);
    float gain = 0;
    EXPECT_EQ(app->GetALNA_Gain(kAmplifier, 0, table, gain), srOK);
    EXPECT_EQ(Bytes(table.GetData(), table.GetData() + table.GetSize()), (Bytes{1, 2, 3}));
    EXPECT_FLOAT_EQ(gain, 1.5f);
    // A value of fewer than two bytes: srError, the caller's table as it was.
    EXPECT_EQ(app->GetALNA_Gain(kAntenna, 1, table, gain), srError);
    EXPECT_EQ(table.GetSize(), 3);
}

TEST_F(ParametersTest, AntennaSystemAndVSWR)
{
    OpenWith(oms_kolm_struct_rev_55_0, kPassiveUnits, kPassiveLists);
    int system = -1;
    // The stored letter reads as its distance from 'A': 'C' gives 2 and 'M' gives 12.
    EXPECT_EQ(app->GetAntennaSystem(0, system), srOK);
    EXPECT_EQ(system, 2);
    EXPECT_EQ(app->GetAntennaSystem(1, system), srOK);
    EXPECT_EQ(system, 12);

    int vswrClass = -1;
    EXPECT_EQ(app->GetVSWR_Class1(0, vswrClass), srOK);
    EXPECT_EQ(vswrClass, 5);
    // The stored 9 reads as 8 here, whereas the 5 of the first class above comes back unchanged.
    EXPECT_EQ(app->GetVSWR_Class2(0, vswrClass), srOK);
    EXPECT_EQ(vswrClass, 8);
    // Empties the error log first, so that the text found below comes from the next call. The
    // value 00 01 00 05 has a nonzero second byte: the call still answers srOK, and only the log
    // and the untouched variable show that no class was read.
    NewErrors();
    vswrClass = -1;
    EXPECT_EQ(app->GetVSWR_Class1(1, vswrClass), srOK);
    EXPECT_EQ(vswrClass, -1);
    EXPECT_NE(NewErrors().find("data[1] == 0"), std::string::npos);
    // Three bytes are no class.
    EXPECT_EQ(app->GetVSWR_Class2(1, vswrClass), srUndefined);
    EXPECT_EQ(vswrClass, -1);

    // A stored 1 reads as 1 and a stored 7 as 2. An empty value is an error that leaves the
    // variable as it was.
    int supervision = -1;
    EXPECT_EQ(app->GetVSWR_Supervision(0, supervision), srOK);
    EXPECT_EQ(supervision, 1);
    EXPECT_EQ(app->GetVSWR_Supervision(1, supervision), srOK);
    EXPECT_EQ(supervision, 2);
    supervision = -1;
    EXPECT_EQ(app->GetVSWR_Supervision(2, supervision), srError); // no byte
    EXPECT_EQ(supervision, -1);
}

// The arguments 3, 6 and 1 go to three separate parameters: the two classes as four bytes each,
// the supervision as one.
TEST_F(ParametersTest, VSWR_LimitsAreWrittenInOneCall)
{
    OpenWith(oms_kolm_struct_rev_55_0, kPassiveUnits, kPassiveLists);
    EXPECT_EQ(app->SetVSWR_Limits(kAntenna, 0, 3, 6, 1), srOK);
    EXPECT_EQ(Stored(kAntenna, 0, "RX0004"), (Bytes{0, 0, 0, 3}));
    EXPECT_EQ(Stored(kAntenna, 0, "RX0005"), (Bytes{0, 0, 0, 6}));
    EXPECT_EQ(Stored(kAntenna, 0, "RX0003"), (Bytes{1}));
}

TEST_F(ParametersTest, VSWR_LimitsReachTheStationInOneRequest)
{
    idb_builder::ImageRequest request;
    request.units = kPassiveUnits;
    NewApp();
    model.SetImage(ParameterImages::WithParameters(request, kPassiveLists));
    ConnectResultType outcome = crProtocolError;
    ASSERT_EQ(app->ConnectKolm(&record, outcome, 0), srOK);
    ASSERT_EQ(app->ReadIDB(), srOK);
    // Counted after the connection and the IDB read, so that their own requests stay out of the
    // comparison.
    const std::size_t before = model.Requests().size();
    EXPECT_EQ(app->SetVSWR_Limits(kAntenna, 0, 3, 6, 1), srOK);
    EXPECT_EQ(model.Requests().size(), before + 1);
    // The IDB held in the terminal has the new limit as well, without being read again.
    EXPECT_EQ(Stored(kAntenna, 0, "RX0005"), (Bytes{0, 0, 0, 6}));
}

// The switch is the parameter PX0001 of the ftDX unit.
TEST_F(ParametersTest, IP_SwitchOfTheFirstExpectedMainUnit)
{
    const std::vector<idb_builder::Unit> units = {{dbh_MainFunction, 1, ftDX, 0}};
    OpenWith(oms_kolm_struct_rev_55_0, units, {{{ftDX, 0}, {{"PX0001", {0x01}}}}});
    int enabled = -1;
    EXPECT_EQ(app->IsIPEnabled(enabled), srOK);
    EXPECT_EQ(enabled, 1);
    EXPECT_EQ(app->EnableIP(0), srOK);
    EXPECT_EQ(app->IsIPEnabled(enabled), srOK);
    EXPECT_EQ(enabled, 0);

    // Without a main unit nothing is read or written.
    OpenWith(oms_kolm_struct_rev_55_0, {{dbh_MainFunction, 1, ftTRX, 0}}, {});
    // The whole image is kept, so that a write to any unit would show, not just one to the switch.
    const Bytes before = HeldImage();
    enabled = -1;
    EXPECT_EQ(app->IsIPEnabled(enabled), srError);
    // Despite the error the caller's value is set, from -1 to 0.
    EXPECT_EQ(enabled, 0);
    EXPECT_EQ(app->EnableIP(1), srError);
    EXPECT_EQ(HeldImage(), before);
}

// Both revisions get a file with all twelve parameters, so the revision alone decides how many are
// read, not which ones are present.
TEST_F(ParametersTest, BatteryRecordHasTwelveFieldsFromRevision12AndSixBefore)
{
    idb_builder::ParameterValues parameters = {
        {"EX0001", {0x01, 0x02}}, {"EX0002", {0x03}},       {"EX0003", {0x00, 0x04}},
        {"EX0004", {0x05, 0x06}}, {"EX0005", {0x07, 0x08}}, {"EX0006", {0x09}},
        {"EX0007", {0x0A}},       {"EX0008", {0x0B, 0x0C}}, {"EX0009", {0x0D, 0x0E}},
        {"EX0010", {0x0F}},       {"EX0011", {0x10, 0x11}}, {"EX0012", {0x01, 0x02, 0x03, 0x04}},
    };
    const std::vector<idb_builder::Unit> units = {{dbh_MainFunction, 1, ftDX, 0},
                                                  {dbh_PassiveFunction, 1, kBattery, 0}};

    OpenWith(oms_kolm_struct_rev_12_0, units, {{{kBattery, 0}, parameters}});
    BatteryParameterRecord record;
    EXPECT_EQ(app->GetBatteryParameters(0, &record), srOK);
    EXPECT_EQ(record.field1, 0x0102);
    EXPECT_EQ(record.field2, 0x03);
    EXPECT_EQ(record.field6, 0x09);
    EXPECT_EQ(record.field8, 0x0B0C);
    EXPECT_EQ(record.field11, 0x11); // the low bits of a two-byte value
    EXPECT_EQ(record.field12, 0x01020304u);

    OpenWith(oms_kolm_struct_rev_11_0, units, {{{kBattery, 0}, parameters}});
    BatteryParameterRecord older;
    // Marks that must survive: at revision 11 the fields from the seventh on are not written, not
    // even with zero.
    older.field7 = 77;
    older.field12 = 1212;
    EXPECT_EQ(app->GetBatteryParameters(0, &older), srOK);
    EXPECT_EQ(older.field5, 0x0708);
    EXPECT_EQ(older.field6, 0x09);
    EXPECT_EQ(older.field7, 77);
    EXPECT_EQ(older.field12, 1212u);

    // A parameter the battery lacks ends the reads and leaves the record.
    parameters.erase(parameters.begin() + 2);
    // EX0003 is now gone. EX0001 is still there with 01 02, yet field1 stays 0, so values read
    // before the failure do not reach the record.
    OpenWith(oms_kolm_struct_rev_12_0, units, {{{kBattery, 0}, parameters}});
    BatteryParameterRecord missing;
    EXPECT_NE(app->GetBatteryParameters(0, &missing), srOK);
    EXPECT_EQ(missing.field1, 0);
}

} // namespace
