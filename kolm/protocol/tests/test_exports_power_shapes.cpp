// The power and battery exports at work: the element data they send (signed fields, tenths truncated
// toward zero, the slope in thousandths, dates as bytes), the station first and the IDB only after it
// accepted, the capability that decides whether the station hears of a change, and the abort of the
// backup-time check from inside its own wait.
#include "test_exports_power_fixture.h"

#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/protocol/exports_power.h"
#include "kolm/protocol/exports_power_battery.h"
#include "platform/core/clock.h"

#include <functional>
#include <memory>

namespace kolmtest
{
namespace
{

constexpr auto L = oms_kolm_velk_state_local;
constexpr auto CL = oms_kolm_velk_state_connected_local_IDB;
constexpr auto C = oms_kolm_velk_state_connected;
// The shared battery and battery test setters look at this capability: while it is off, a
// connected terminal stores the value and answers ok without telling the station.
const auto kBatteryCapability = static_cast<Kolm_CapabilitieType>(62);

// Builds the write request a test expects: code 16, the element id, the data length in two bytes
// with the high byte first, then the data. The 98-byte battery element 24 therefore starts 16, 24,
// 0, 98.
Bytes Element(unsigned char id, const Bytes& data)
{
    Bytes pdu = {16, id, static_cast<unsigned char>(data.size() >> 8),
                 static_cast<unsigned char>(data.size())};
    pdu.insert(pdu.end(), data.begin(), data.end());
    return pdu;
}

class PowerShapeTest : public PowerExportTest
{
protected:
    void SetUp() override
    {
        PowerExportTest::SetUp();
        Connect();
        LoadIdb(oms_kolm_struct_rev_55_0);
        // Unless a test scripts the answer, the station accepts whatever waits for a reply.
        link.onSend = [this](const Bytes& pdu)
        {
            const auto scripted = link.answers.find(pdu[0]);
            // Request 88 is left unanswered because the abort test needs its wait to go on until
            // the user ends it. A script that has run out counts as no script, so StationAnswers
            // governs one write and the writes after it are accepted again.
            if (pdu[0] != 88 && (scripted == link.answers.end() || scripted->second.empty()))
                PostReply({static_cast<unsigned char>(pdu[0] + 1), 0});
        };
    }
    // The station answers the next write of an element with `result`.
    void StationAnswers(unsigned char result) { link.answers[16] = {{17, result}}; }
    bool Changed() { return global_IDB->DBH_IsChanged() != 0; }
};

// Takes one setter through four situations in turn: local, refused, accepted and timed out. Each
// step starts from what the one before stored, so the order matters: -48.5 must be in the IDB
// before the refusal can show that it stays.
TEST_F(PowerShapeTest, PowerSupplyGoesToTheStationFirstAndToTheIdbOnlyWhenAccepted)
{
    // Signed fields carry the sign of the scaled value; 53.56 V truncates to 535 tenths.
    Kolm_PowerSupply first{-48.5, 1.0, 0.0, 2.5, 53.56};
    // -48.5 becomes '-' and 485, which is 0x01E5; 53.56 becomes 535, 0x0217. Zero goes out with a
    // plus. The second and fourth fields have no sign and take one byte of tenths, so 1.0 is 10
    // and 2.5 is 25.
    EXPECT_EQ(kolm::PowerSupplyElement(first), (Bytes{'-', 0x01, 0xE5, 10, '+', 0, 0, 25, '+', 0x02, 0x17}));

    global_state = L;
    EXPECT_EQ(Kolm_SetPowerSupply(&first), oms_kolm_result_ok);
    EXPECT_TRUE(link.sent.empty());
    EXPECT_TRUE(Changed());
    Kolm_PowerSupply read;
    ASSERT_EQ(Kolm_GetPowerSupply(&read), oms_kolm_result_ok);
    EXPECT_DOUBLE_EQ(read.nominalVoltage, -48.5);

    global_state = C;
    // The local write above set the flag. Without clearing it the check after the refusal could
    // not tell an old change from a new one.
    global_IDB->SetIsChanged(false);
    Kolm_PowerSupply second{27.0, 0.5, 29.5, 0.5, 21.0};
    StationAnswers(16);
    EXPECT_EQ(Kolm_SetPowerSupply(&second), 16);
    ASSERT_EQ(link.sent.size(), 1u);
    EXPECT_EQ(link.sent[0], Element(22, kolm::PowerSupplyElement(second)));
    EXPECT_FALSE(Changed());
    ASSERT_EQ(Kolm_GetPowerSupply(&read), oms_kolm_result_ok);
    EXPECT_DOUBLE_EQ(read.nominalVoltage, -48.5);

    StationAnswers(0);
    EXPECT_EQ(Kolm_SetPowerSupply(&second), oms_kolm_result_ok);
    ASSERT_EQ(Kolm_GetPowerSupply(&read), oms_kolm_result_ok);
    EXPECT_DOUBLE_EQ(read.nominalVoltage, 27.0);
    EXPECT_EQ(global_state, C);

    // A time-out leaves the two IDBs possibly different: the terminal's becomes a local one.
    StationAnswers(15);
    EXPECT_EQ(Kolm_SetPowerSupply(&first), oms_kolm_result_timeout);
    EXPECT_EQ(global_state, CL);
}

TEST_F(PowerShapeTest, DistributionSetupAnd34And52Elements)
{
    global_state = C;
    // Picked for the encoding: -43.2 gives '-' and 432 (0x01B0), 44.09 loses its last digit and
    // gives 440 (0x01B8), and 1.5 is the single byte 15.
    Kolm_PowerDistribution distribution{-43.2, 44.09, 1.5};
    Kolm_PowerSystemSetup setup{1};
    Kolm_BatteryParameter2 battery34{0x1234};
    Kolm_BatteryParameters52 battery52{45, 56.4f, -1.0f};
    EXPECT_EQ(Kolm_SetPowerDistribution(&distribution), oms_kolm_result_ok);
    EXPECT_EQ(Kolm_SetKolm_PowerSystemSetup(&setup), oms_kolm_result_ok);
    EXPECT_EQ(Kolm_SetBatteryParameters_34_0(&battery34), oms_kolm_result_ok);
    EXPECT_EQ(Kolm_SetKolm_Battery_Parameters_52(battery52), oms_kolm_result_ok);
    const std::vector<Bytes> expected = {
        Element(23, {'-', 0x01, 0xB0, '+', 0x01, 0xB8, 15}),
        Element(43, {1}),
        Element(36, {0x12, 0x34}),
        Element(44, {45, '+', 0x02, 0x34, '-', 0x00, 0x0A}),
    };
    EXPECT_EQ(link.sent, expected);
    Kolm_BatteryParameters52 read;
    ASSERT_EQ(Kolm_GetKolm_Battery_Parameters_52(read), oms_kolm_result_ok);
    EXPECT_EQ(read.disconnectHighTemp, 45);

    // The element writer tests the revision once more.
    LoadIdb(oms_kolm_struct_rev_51_0);
    // Called directly, the writer refuses revision 51:0 on its own, before the link: the number of
    // requests stays at four.
    EXPECT_EQ(WriteElement_BattertParameters52(battery52), oms_kolm_result_not_ok);
    EXPECT_EQ(link.sent.size(), expected.size());
    ClearErrorStatus();
}

// Parameters that pass the count checks, one set and three types, with some values wider than
// their fields, so that the expected bytes show which part is dropped. The three types are
// identical, which lets the test build one block and repeat it.
Kolm_BatteryParameters Battery()
{
    Kolm_BatteryParameters b;
    b.noOfParameterSets = 1;
    b.chargingMode = 1;
    b.chargeMaxCurrent = 0x1234;
    b.disconnectTemp = 55;
    b.disconnectTempCeaseOffset = 5;
    b.batteryType = 2;
    b.noOfBatteryTypes = 3;
    for (Kolm_BatteryType& t : b.batteryTypes)
    {
        t.chargingVoltage = 27.35;
        t.tempCompVoltageSlope = -0.0036;
        t.nominalTemp = 25.0;
        t.tempCompMinVoltage = -1.5;
        t.tempCompMaxVoltage = 1.5;
        t.increasedChargeVoltage = 27.3;
        // 0x105 does not fit the one byte this field gets and goes out as 0x05; the interval
        // 0x10203 below keeps its low two bytes, 0x0203.
        t.boostChargeTime = 0x105;
        t.boostChargeTriggerVoltage = 24.0;
        t.equalizeChargeTime = 3;
        t.equalizeChargeCyclicInterval = 0x10203;
        t.intermittentChargeConnectVoltage = 26.1;
        t.intermittentChargeConnectTime = 9;
        t.intermittentChargeDisconnectTime = 300;
    }
    return b;
}

TEST_F(PowerShapeTest, BatteryParametersOneSetOfThreeTypesAndNothingElse)
{
    Kolm_BatteryParameters battery = Battery();
    Bytes expected = {1, 1, 0x12, 0x34, 55, 5, 2, 3};
    const Bytes type = {
        '+',  0x01, 0x11, // 27.35 V: 273 tenths, truncated
        '-',  0x00, 0x03, // -0.0036 V/degree: -3 thousandths, truncated toward zero
        0x00, 0xFA,       // 25.0 degrees, no sign
        '-',  0x00, 0x0F, '+',  0x00, 0x0F, '+', 0x01, 0x11, // -1.5, 1.5, 27.3
        0x05,                                                // boost time: the low byte
        '+',  0x00, 0xF0, 0x03, 0x02, 0x03,                  // 24.0; 3 h; every 0x0203 days
        '+',  0x01, 0x05, 0x09, 0x01, 0x2C,                  // 26.1; 9 h; 300 h
    };
    for (int n = 0; n < 3; ++n)
        expected.insert(expected.end(), type.begin(), type.end());
    // Eight bytes of head and three blocks of 30 make 98. The check guards the hand-written table
    // itself before it is held against the sent element.
    ASSERT_EQ(expected.size(), 98u);

    global_state = C;
    EXPECT_EQ(Kolm_SetBatteryParameters_26_0(&battery), oms_kolm_result_ok);
    ASSERT_EQ(link.sent.size(), 1u);
    EXPECT_EQ(link.sent[0], Element(24, expected));
    EXPECT_TRUE(Changed());

    // Other counts are refused before the station hears of them.
    global_IDB->SetIsChanged(false);
    // Each row breaks one count and keeps the other right, so the logged text must come from the
    // check of that count: four types with one set, then two sets with three types.
    for (const auto& [sets, types, text] :
         {std::tuple{1, 4, "3 == noOfBatteryTypes"}, std::tuple{2, 3, "1 == noOfBatteryParameters"}})
    {
        Kolm_BatteryParameters odd = Battery();
        odd.noOfParameterSets = sets;
        odd.noOfBatteryTypes = types;
        EXPECT_EQ(Kolm_SetBatteryParameters_26_0(&odd), oms_kolm_result_not_ok);
        EXPECT_NE(NewErrors().find(text), std::string::npos);
        ClearErrorStatus();
    }
    EXPECT_EQ(link.sent.size(), 1u);
    EXPECT_FALSE(Changed());
}

// The setter takes tenths of a volt and the getter gives volts: 272.9 is cut to 272 and read as
// 27.2. To the station the same value goes as 27200 mV.
TEST_F(PowerShapeTest, SystemVoltageStoresWholeTenthsAndResendsEveryCabinet)
{
    global_state = L;
    EXPECT_EQ(Kolm_SetSystemVoltage(272.9f, 0), oms_kolm_result_ok);
    float volts = 0;
    ASSERT_EQ(Kolm_GetSystemVoltage(volts, 0), oms_kolm_result_ok);
    EXPECT_FLOAT_EQ(volts, 27.2f);
    EXPECT_TRUE(link.sent.empty());

    // Two cabinets in the element: the change of one sends both.
    global_IDB->GetCDB()->m_data.kolm_SystemVoltage->Bound().data[3] = 2;
    // The setter takes cabinet numbers below the entry count just written into the element's data:
    // with 2, cabinets 0 and 1 pass and 2 is refused further down. The state is still local here,
    // so this stores 27.0 V, which the connected call must then replace.
    ASSERT_EQ(Kolm_SetSystemVoltage(270.0f, 1), oms_kolm_result_ok);
    global_state = C;
    EXPECT_EQ(Kolm_SetSystemVoltage(480.0f, 1), oms_kolm_result_ok);
    ASSERT_EQ(link.sent.size(), 1u);
    EXPECT_EQ(link.sent[0], Element(12, {2, 0x6A, 0x40, 0xBB, 0x80})); // 27200 and 48000 mV
    ASSERT_EQ(Kolm_GetSystemVoltage(volts, 1), oms_kolm_result_ok);
    EXPECT_FLOAT_EQ(volts, 48.0f);

    // A cabinet the element has no entry for, and one past every cabinet.
    EXPECT_EQ(Kolm_SetSystemVoltage(480.0f, 2), oms_kolm_result_not_ok);
    EXPECT_NE(NewErrors().find("no_Of_Entries > cabinetNo"), std::string::npos);
    ClearErrorStatus();
    // Cabinet 2 is a legal number without an entry, while 6 fails the limit on the number itself.
    // The two logged texts tell the checks apart.
    EXPECT_EQ(Kolm_SetSystemVoltage(480.0f, 6), oms_kolm_result_not_ok);
    EXPECT_NE(NewErrors().find("cabinetNo < MAX_NO_OF_CABINETS"), std::string::npos);
    ClearErrorStatus();
    EXPECT_EQ(link.sent.size(), 1u);
}

TEST_F(PowerShapeTest, SharedBatteryAndCabinetFollowCapabilityAndState)
{
    global_state = C;
    // Connected but without the capability: ok is answered and the value is stored, though nothing
    // is sent. With the capability on, the next call goes to the station, whose refusal leaves the
    // stored 1 in place.
    EXPECT_EQ(Kolm_SetKolm_SharedBattery(1), oms_kolm_result_ok);
    EXPECT_TRUE(link.sent.empty());
    int shared = 0;
    ASSERT_EQ(Kolm_GetKolm_SharedBattery(shared), oms_kolm_result_ok);
    EXPECT_EQ(shared, 1);
    SetCapabilities(kBatteryCapability, true);
    StationAnswers(16);
    EXPECT_EQ(Kolm_SetKolm_SharedBattery(0), 16);
    ASSERT_EQ(link.sent.size(), 1u);
    EXPECT_EQ(link.sent[0], Element(34, {0}));
    ASSERT_EQ(Kolm_GetKolm_SharedBattery(shared), oms_kolm_result_ok);
    EXPECT_EQ(shared, 1);

    Kolm_SharedCabinetParameters cabinet{CString("CAB-7")};
    EXPECT_EQ(Kolm_SetSharedCabinetParameters(cabinet), oms_kolm_result_ok);
    // The identifier has a fixed width of 38 bytes: five characters followed by 33 zeros.
    Bytes identifier(38, 0);
    std::copy_n("CAB-7", 5, identifier.begin());
    EXPECT_EQ(link.sent.back(), Element(42, identifier));
    Kolm_SharedCabinetParameters read;
    ASSERT_EQ(Kolm_GetSharedCabinetParameters(read), oms_kolm_result_ok);
    EXPECT_STREQ(read.identifier.GetString(), "CAB-7");

    // Connected to a local IDB, and without an IDB: neither sent nor stored, and the wrong state
    // answered, so the caller does not take it for stored.
    global_IDB->SetIsChanged(false);
    const size_t sent = link.sent.size();
    Kolm_SharedCabinetParameters other{CString("OTHER")};
    for (OMS_kolm_velk_state_type state : {CL, CN, I})
    {
        global_state = state;
        EXPECT_EQ(Kolm_SetSharedCabinetParameters(other), oms_kolm_result_wrong_kolm_state) << state;
    }
    EXPECT_EQ(link.sent.size(), sent);
    EXPECT_FALSE(Changed());
    global_state = L;
    ASSERT_EQ(Kolm_GetSharedCabinetParameters(read), oms_kolm_result_ok);
    EXPECT_STREQ(read.identifier.GetString(), "CAB-7");
}

// The date goes out as three binary bytes, one for each pair of digits, while the time keeps its
// four characters. Then come the interval in two bytes, six backup times and the stop voltage,
// 47300 or 0xB8C4.
TEST_F(PowerShapeTest, BackupTimeTestElementPutsTheStopVoltageLast)
{
    BatteryBackupTimeTestParameters test;
    test.testEnabled = 1;
    test.startDate = "000000";
    test.startTime = "0830";
    test.intervalDays = 7;
    test.stopVoltage = 47300;
    for (WORD& expected : test.expectedBackupTime)
        expected = 0x021E; // 2 h 30 min
    Bytes expected = {1, 0, 0, 0, '0', '8', '3', '0', 0, 7};
    for (int n = 0; n < 6; ++n)
        expected.insert(expected.end(), {0x02, 0x1E});
    expected.insert(expected.end(), {0xB8, 0xC4});
    EXPECT_EQ(kolm::BatteryBackupTimeTestElement(test), expected);
    // A date of zeros cannot show the order of the pairs; 240315 must give 24 first and 15 last.
    test.startDate = "240315";
    EXPECT_EQ(Bytes(kolm::BatteryBackupTimeTestElement(test)).at(1), 24);
    EXPECT_EQ(Bytes(kolm::BatteryBackupTimeTestElement(test)).at(3), 15);

    global_state = C;
    StationAnswers(16);
    EXPECT_EQ(Kolm_SetBatteryBackupTimeTestParameters(test), 16);
    EXPECT_FALSE(Changed());
    EXPECT_EQ(Kolm_SetBatteryBackupTimeTestParameters(test), oms_kolm_result_ok);
    EXPECT_TRUE(Changed());
    EXPECT_EQ(link.sent.back(), Element(14, kolm::BatteryBackupTimeTestElement(test)));
    BatteryBackupTimeTestParameters read;
    ASSERT_EQ(Kolm_GetBatteryBackupTimeTestParameters(read), oms_kolm_result_ok);
    EXPECT_EQ(read.stopVoltage, 47300);
    StationAnswers(15);
    EXPECT_EQ(Kolm_SetBatteryBackupTimeTestParameters(test), oms_kolm_result_timeout);
    EXPECT_EQ(global_state, CL);
}

TEST_F(PowerShapeTest, BatteryTestParametersByMonthCountAndCapability)
{
    BatteryTestParameters test;
    // The element has 16 bits for this: 0x10078 goes out as 0x0078.
    test.minimumBackupTime = 0x10078;
    test.minimumStateOfHealth = 80;
    test.testMode = 2;
    test.testStartDay = 15;
    test.noOfMonths = 3;
    test.months[0] = 1;
    test.months[1] = 5;
    test.months[2] = 9;
    test.testStartTime = 0x1730; // 23:48
    global_state = C;
    // Without the capability the station is not told.
    EXPECT_EQ(Kolm_SetKolm_BatteryTestParameters(test), oms_kolm_result_ok);
    EXPECT_TRUE(link.sent.empty());
    SetCapabilities(kBatteryCapability, true);
    EXPECT_EQ(Kolm_SetKolm_BatteryTestParameters(test), oms_kolm_result_ok);
    // The months array still holds 1, 5 and 9. With a count of 0 the start time follows the count
    // at once, and the element shrinks from 11 bytes to 8.
    test.noOfMonths = 0;
    EXPECT_EQ(Kolm_SetKolm_BatteryTestParameters(test), oms_kolm_result_ok);
    const std::vector<Bytes> expected = {
        Element(35, {0x00, 0x78, 80, 2, 15, 3, 1, 5, 9, 0x17, 0x30}),
        Element(35, {0x00, 0x78, 80, 2, 15, 0, 0x17, 0x30}),
    };
    EXPECT_EQ(link.sent, expected);
    // More months than the record holds: refused, nothing sent or stored.
    global_IDB->SetIsChanged(false);
    test.noOfMonths = 13;
    EXPECT_EQ(Kolm_SetKolm_BatteryTestParameters(test), oms_kolm_result_illegal_value);
    EXPECT_EQ(link.sent.size(), expected.size());
    EXPECT_FALSE(Changed());
}

TEST_F(PowerShapeTest, StationRequestsAndTheirResults)
{
    global_state = C;
    CheckBatteryBackupTimeParameters backup = 0x0230;
    OMS_kolm_cable_list_type cables;
    cables.units.Add(FuncId{static_cast<FuncType>(4), 2});
    link.answers[67] = {{68, 16}};
    link.answers[85] = {{86, 0}};
    link.answers[103] = {{104, 0}};
    link.answers[105] = {{106, 0}};
    link.answers[69] = {{70, 0}};
    link.answers[21] = {{22, 0}};
    EXPECT_EQ(Kolm_SetBatteryBackupTime_Data(backup), oms_kolm_result_ok);
    EXPECT_EQ(Kolm_StartBatteryTestOnDemand(1), oms_kolm_result_ok);
    EXPECT_EQ(Kolm_StopBatteryTestOnDemand(), oms_kolm_result_ok);
    EXPECT_EQ(Kolm_DisconnectBattery(), 16); // the station's rejection comes back as it is
    EXPECT_EQ(Kolm_ReconnectBattery(), oms_kolm_result_ok);
    EXPECT_EQ(Kolm_SetCDU_PowerSupervisionControl(oms_kolm_bool_true, &cables), oms_kolm_result_ok);
    // In the order of the calls above. The backup time 0x0230 is split high byte first, and the
    // cable's unit, function 4 instance 2, ends the last request.
    const std::vector<Bytes> expected = {{85, 0x02, 0x30}, {103, 1}, {105}, {67}, {69}, {21, 1, 1, 4, 2}};
    EXPECT_EQ(link.sent, expected);

    EXPECT_EQ(Kolm_SetCDU_PowerSupervisionControl(oms_kolm_bool_true, nullptr), oms_kolm_result_not_ok);
    EXPECT_NE(NewErrors().find("cable_list != NULL"), std::string::npos);
    ClearErrorStatus();
}

// The user's abort, 60 s into the wait for the backup-time report, on the virtual clock.
std::function<void()> g_during;
// A Win32 timer callback is a plain function without captures, so what it should do reaches it
// through the global g_during.
void DuringTimer(HWND, UINT, UINT_PTR id, DWORD)
{
    // Win32 timers repeat. Without this the callback would come back every 60 s, also in the
    // test's second wait.
    KillTimer(nullptr, id);
    if (g_during)
        g_during();
}

class BackupCheckAbortTest : public PowerShapeTest
{
protected:
    void SetUp() override
    {
        // The virtual clock goes in before the base fixture sets anything up and comes out after
        // it has been torn down, so that nothing in between starts on one clock and ends on
        // another.
        scoped = std::make_unique<velk::CScopedClock>(clock);
        PowerShapeTest::SetUp();
    }
    void TearDown() override
    {
        PowerShapeTest::TearDown();
        g_during = nullptr;
        scoped.reset();
    }
    velk::CVirtualClock clock;
    std::unique_ptr<velk::CScopedClock> scoped;
};

TEST_F(BackupCheckAbortTest, AbortFromInsideTheReportWaitEndsItCancelled)
{
    global_state = C;
    g_during = [] { Kolm_CheckBatteryBackupTimeAbort(); };
    SetTimer(nullptr, 0, 60000, DuringTimer);
    const std::uint64_t start = GetTickCount64();
    EXPECT_EQ(Kolm_GetBatteryBackupTime_Data(), oms_kolm_result_cancel);
    // Virtual time makes this exact: the wait ends at the abort itself, not at some later poll.
    EXPECT_EQ(GetTickCount64() - start, 60000u);
    EXPECT_EQ(link.sent, std::vector<Bytes>{Bytes{88}});
    EXPECT_EQ(GetErrorStatus(), 0);

    // The report ends the next wait with its own result.
    PostReply({87, 0});
    // The report is already posted when the call starts. Ok here also shows that the earlier abort
    // does not carry over into a new check.
    EXPECT_EQ(Kolm_GetBatteryBackupTime_Data(), oms_kolm_result_ok);
}

} // namespace
} // namespace kolmtest
