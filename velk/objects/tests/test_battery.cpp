// The battery on the real kolm: its parameters in the information text and the macro map by
// revision, charging mode and cabinet type; what a write sends; the gates of the station operations
// and the in-service date against the station simulator over TCP/IP.
#include "chain_station.h"

#include "velk/objects/units/unit_classes.h"

#include "test_support/golden.h"

#include <map>
#include <string>
#include <vector>

namespace
{

using objects_test::CableTest;
using Bytes = idb_builder::Bytes;

constexpr int kECU = 2;

class BatteryTest : public CableTest
{
protected:
    // Battery 0 on the battery way of energy control unit 0, its parameters: the voltages 48.1, 46.0
    // and 48.0 V, the raise limit and hysteresis given, the charging mode, boost every 30 days for 4
    // (event) or 6 (time) hours from 9 March 2016.
    void HoldBattery(OMS_kolm_struct_rev_type rev, int cabinetType, BYTE mode, BYTE raise = 45,
                     BYTE hysteresis = 5)
    {
        chainRev = rev;
        HoldChain(cabinetType, {{kECU, 0}, {13, 0}}, {{kECU, 0, 10, {{13, 0}}}}, {}, {}, {},
                  {{{13, 0},
                    {{"EX0001", {0x01, 0xE1}},
                     {"EX0002", {0x01, 0xCC}},
                     {"EX0003", {0x01, 0xE0}},
                     {"EX0004", {0, raise}},
                     {"EX0005", {0, hysteresis}},
                     {"EX0006", {mode}},
                     {"EX0007", {0x77}},
                     {"EX0008", {0x88, 0x88}},
                     {"EX0009", {0, 30}},
                     {"EX0010", {4}},
                     {"EX0011", {6}},
                     {"EX0012", {16, 3, 9}}}}});
        // What the build of an old IDB notes is not the battery's concern.
        NewErrors();
        ClearErrorStatus();
        ASSERT_EQ(int(app->GetCabinetType(0, CString())), cabinetType);
    }
    CBatteryObj& Battery()
    {
        auto* battery = dynamic_cast<CBatteryObj*>(manager->GetRU_Obj(FuncType(13), 0));
        if (battery == nullptr)
        {
            ADD_FAILURE() << "no battery object";
            static CBatteryObj none(0);
            return none;
        }
        return *battery;
    }
    // The text from the battery lines on, then the map's battery keys.
    std::string Shown()
    {
        CString info;
        Battery().GetInfo(info);
        const std::string text = info.GetString();
        const size_t at = text.find("Battery Parameters: ");
        std::string shown = at == std::string::npos ? "(no battery lines)\r\n" : text.substr(at);
        CMapStringToString macro;
        Battery().GetMacroInfo(macro);
        for (const char* key :
             {"Prioritized Disconnect voltage", "Main Disconnect voltage", "Reconnect voltage",
              "Alarm raise limit", "Alarm cease limit", "Charging mode", "Perform first boost charging",
              "Days between boost charging", "Boost charge time, boost time",
              "Boost charge time, boost event", "In service date"})
        {
            CString value;
            if (macro.Lookup(key, value))
                shown += std::string("[") + key + "=" + value.GetString() + "]\r\n";
        }
        return shown;
    }
    // The battery's parameter as the IDB holds it.
    static Bytes Stored(const char* id)
    {
        BYTE packed[4] = {};
        CApp::GetParameterID(id, packed);
        CByteArray value;
        Kolm_GetParameter(FuncType(13), 0, packed, value);
        return Bytes(value.GetData(), value.GetData() + value.GetSize());
    }
};

// The texts by revision, charging mode and cabinet type, byte for byte in one golden: revision 90
// shows no boost lines; from 94 on mode 7 all four, 6 the three boost-time lines, 5 the boost-event
// line, 2 to 4 none; cabinet types 5 to 7 nothing; the newer family (48) only the map.
TEST_F(BatteryTest, TextsAndMaps)
{
    struct Case
    {
        OMS_kolm_struct_rev_type rev;
        int cabinetType;
        BYTE mode;
        BYTE raise, hysteresis;
    };
    const Case cases[] = {
        {oms_kolm_struct_rev_11_6, 1, 1, 45, 5},  {oms_kolm_struct_rev_11_6, 1, 7, 45, 5},
        {oms_kolm_struct_rev_12_0, 1, 7, 45, 5},  {oms_kolm_struct_rev_12_0, 1, 6, 45, 5},
        {oms_kolm_struct_rev_12_0, 1, 5, 45, 5},  {oms_kolm_struct_rev_12_0, 1, 2, 45, 5},
        {oms_kolm_struct_rev_12_0, 1, 1, 2, 5},   {oms_kolm_struct_rev_12_0, 5, 7, 45, 5},
        {oms_kolm_struct_rev_12_0, 6, 7, 45, 5},  {oms_kolm_struct_rev_12_0, 7, 7, 45, 5},
        {oms_kolm_struct_rev_12_0, 48, 7, 45, 5}, {oms_kolm_struct_rev_10_9, 1, 7, 45, 5},
    };
    std::string all;
    for (const Case& c : cases)
    {
        HoldBattery(c.rev, c.cabinetType, c.mode, c.raise, c.hysteresis);
        all += "== revision " + std::to_string(int(c.rev)) + ", cabinet type " +
               std::to_string(c.cabinetType) + ", mode " + std::to_string(c.mode) + ", raise " +
               std::to_string(c.raise) + ", hysteresis " + std::to_string(c.hysteresis) + "\r\n" + Shown();
        ExpectNoErrors();
        manager->DeleteObjects();
    }
    EXPECT_GOLDEN(all, "battery_texts.txt");
}

// A write sends six parameters before revision 94 and ten from it on, never "EX0007" or "EX0008";
// the first boost charging date as year, month and day.
TEST_F(BatteryTest, WritesByRevision)
{
    for (const auto rev : {oms_kolm_struct_rev_11_9, oms_kolm_struct_rev_12_0})
    {
        SCOPED_TRACE(int(rev));
        HoldBattery(rev, 1, 1);
        const bool ten = rev == oms_kolm_struct_rev_12_0;
        BatteryParams params;
        ASSERT_EQ(Battery().GetBatteryParameters(params), srOK);
        // The later fields are read from revision 94 on only.
        EXPECT_EQ(params.field12, ten ? (16u << 16) | (3u << 8) | 9u : 0u);
        params = {};
        params.field1 = 0x0102;
        params.field6 = 3;
        params.field7 = 1;
        params.field8 = 1;
        params.field9 = 0x0A0B;
        params.field10 = 2;
        params.field11 = 5;
        params.field12 = (17u << 16) | (12u << 8) | 24u;
        ASSERT_EQ(Battery().SetBatteryParameters(params), srOK);
        EXPECT_EQ(Stored("EX0001"), (Bytes{1, 2}));
        EXPECT_EQ(Stored("EX0006"), (Bytes{3}));
        EXPECT_EQ(Stored("EX0007"), (Bytes{0x77}));
        EXPECT_EQ(Stored("EX0008"), (Bytes{0x88, 0x88}));
        EXPECT_EQ(Stored("EX0009"), ten ? (Bytes{10, 11}) : (Bytes{0, 30}));
        EXPECT_EQ(Stored("EX0010"), ten ? Bytes{2} : Bytes{4});
        EXPECT_EQ(Stored("EX0011"), ten ? Bytes{5} : Bytes{6});
        EXPECT_EQ(Stored("EX0012"), ten ? (Bytes{17, 12, 24}) : (Bytes{16, 3, 9}));
        ExpectNoErrors();
        manager->DeleteObjects();
    }
}

// Not connected: 17 for the four station operations, the station not asked.
TEST_F(BatteryTest, StationOperationsNeedAConnection)
{
    HoldBattery(oms_kolm_struct_rev_12_0, 1, 1);
    BYTE year = 1, month = 2, day = 3;
    EXPECT_EQ(Battery().GetInServiceDate(year, month, day), srUnitsNotPulledOut);
    EXPECT_EQ(year, 1);
    EXPECT_EQ(Battery().SetInServiceDate(16, 3, 9), srUnitsNotPulledOut);
    EXPECT_EQ(Battery().DisconnectBattery(), srUnitsNotPulledOut);
    EXPECT_EQ(Battery().ReconnectBattery(), srUnitsNotPulledOut);
    ExpectNoErrors();
}

// Connected to the station simulator: without capability 22 the in-service date is 11 while the
// battery is still disconnected; with it the date is the station's "EE0039" and shows in the texts.
TEST_F(BatteryTest, StationGatesOverTcpIp)
{
    for (const bool withDate : {false, true})
    {
        SCOPED_TRACE(withDate);
        HoldBattery(oms_kolm_struct_rev_12_0, 1, 1);
        station.SetCapabilities(withDate ? std::vector<std::uint8_t>{7, 19, 21, 22}
                                         : std::vector<std::uint8_t>{7, 19, 21});
        station_sim::StationData data = station.Data();
        station_sim::DynamicParameter date;
        date.funcType = kECU;
        date.id = {'E', 'E', 0x00, 0x39};
        date.data = {11, 3, 31};
        data.parameters = {date};
        station.SetData(data);
        ConnectStationHoldingTheIdb();
        manager->CreateObjects();
        BYTE year = 0, month = 0, day = 0;
        const size_t asked = station.Requests().size();
        EXPECT_EQ(Battery().GetInServiceDate(year, month, day), withDate ? srOK : srUndefined);
        EXPECT_EQ(station.Requests().size() > asked, withDate);
        if (withDate)
        {
            EXPECT_EQ(year, 11);
            EXPECT_EQ(month, 3);
            EXPECT_EQ(day, 31);
            CString info;
            Battery().GetInfo(info);
            EXPECT_NE(std::string(info.GetString()).find("  In service date: 110331\r\n"), std::string::npos);
        }
        const size_t before = station.Requests().size();
        Battery().DisconnectBattery();
        EXPECT_GT(station.Requests().size(), before); // the station is asked, capability or not
        ExpectNoErrors();
        manager->DeleteObjects();
        DisconnectStation();
    }
}

} // namespace
