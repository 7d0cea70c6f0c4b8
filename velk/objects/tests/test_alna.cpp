// The ALNA (TMA) objects on the real kolm: their parameters written and read back in the station's
// resolution, what one write hands over by terminal state, revision and capability (against the
// station simulator when connected), the RX frequency range of each band, the TMA port, the supply
// voltage and the texts.
#include "chain_station.h"

#include "velk/objects/units/alna.h"

#include "test_support/golden.h"

#include <cmath>
#include <string>
#include <vector>

namespace
{

using objects_test::CableTest;
using objects_test::Fn;
using Bytes = idb_builder::Bytes;

// The packed ids of the parameters the ALNA writes, in the order it writes them.
const char* const kIds[] = {"RX0001", "RX0003", "RX0004", "RX0005", "RX0006", "RX0007"};

class AlnaTest : public CableTest
{
protected:
    // An ALNA A 20:0 with the gain table given, on way 1 of transceiver 1:0 (the port codes given, when
    // any), and the units and ways given; `onTransceiver` false: no transceiver.
    void HoldAlna(int cabinetType = 9, const Bytes& gainTable = {7, 9},
                  const std::vector<BYTE>& portCodes = {}, std::vector<Fn> units = {},
                  std::vector<idb_builder::UnitWay> ways = {},
                  const std::vector<objects_test::TypeOf>& types = {}, bool onTransceiver = true)
    {
        units.insert(units.begin(), {20, 0});
        if (onTransceiver)
        {
            units.insert(units.begin(), {1, 0});
            ways.push_back({1, 0, 1, {{20, 0}}});
        }
        std::vector<idb_builder::UnitPorts> ports;
        if (!portCodes.empty())
            ports.push_back({1, 0, 1, {20, 0}, portCodes});
        Bytes gain = gainTable;
        gain.insert(gain.end(), {0, 0});
        HoldChain(cabinetType, units, ways, ports, types, {},
                  {{{20, 0},
                    {{"RX0001", {0, 0}},
                     {"RX0003", gain},
                     {"RX0004", {0, 0, 0, 0}},
                     {"RX0005", Bytes(8, 0)},
                     {"RX0006", {0, 0}},
                     {"RX0007", {0}}}}});
        // What the build of an old IDB notes is not the ALNA's concern; its quit would end the next
        // station request at once.
        NewErrors();
        ClearErrorStatus();
        MSG quit;
        while (PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
        {
        }
    }
    CALNA_A_Obj& Alna()
    {
        auto* alna = manager->GetALNA_A_Obj(0);
        if (alna == nullptr)
        {
            ADD_FAILURE() << "no ALNA object";
            static CALNA_A_Obj none(0);
            return none;
        }
        return *alna;
    }
    static Bytes Stored(const char* id)
    {
        BYTE packed[4] = {};
        CApp::GetParameterID(id, packed);
        CByteArray value;
        Kolm_GetParameter(FuncType(20), 0, packed, value);
        return Bytes(value.GetData(), value.GetData() + value.GetSize());
    }
    // Every value the ALNA writes set to bytes it never writes, so that what a write changed shows.
    static void Mark()
    {
        for (const char* id : kIds)
        {
            Bytes marked = Stored(id);
            std::fill(marked.begin(), marked.end(), BYTE(0xEE));
            BYTE packed[4] = {};
            CApp::GetParameterID(id, packed);
            CByteArray value;
            for (BYTE b : marked)
                value.Add(b);
            ASSERT_EQ(Kolm_SetParameter(FuncType(20), 0, packed, value), oms_kolm_result_ok) << id;
        }
    }
    // The ids whose values differ from the mark.
    static std::string Changed()
    {
        std::string changed;
        for (const char* id : kIds)
        {
            const Bytes value = Stored(id);
            if (std::count(value.begin(), value.end(), BYTE(0xEE)) != std::ptrdiff_t(value.size()))
                changed += std::string(changed.empty() ? "" : " ") + id;
        }
        return changed;
    }
    ServiceResult Write(int tmaType, float gain = 2.5f)
    {
        CByteArray prefix;
        prefix.Add(7);
        prefix.Add(9);
        return Alna().SetALNA_Parameters(100, 1000, prefix, gain, 10, 1, 50, 500, 3, 4, tmaType);
    }
    std::string Info()
    {
        CString info;
        Alna().GetInfo(info);
        return info.GetString();
    }
};

// 100 ns is 28 steps of 375/104 ns (101 ns), 1000 ns 277 steps (999 ns); 2.5 dB is 213 steps of
// 3/256 dB (2.496 dB), -1.0 dB -85 steps (-0.996 dB); the gain table comes back as it was.
TEST_F(AlnaTest, ParametersRoundTripInTheStationsResolution)
{
    HoldAlna();
    ASSERT_EQ(Write(1), srOK);
    EXPECT_EQ(Stored("RX0001"), (Bytes{0, 28}));
    EXPECT_EQ(Stored("RX0006"), (Bytes{1, 21}));
    EXPECT_EQ(Stored("RX0003"), (Bytes{7, 9, 0, 213}));
    EXPECT_EQ(Stored("RX0004"), (Bytes{0, 10, 0, 1}));
    EXPECT_EQ(Stored("RX0005"), (Bytes{0, 50, 1, 0xF4, 0, 3, 0, 4}));
    EXPECT_EQ(Stored("RX0007"), (Bytes{1}));
    WORD rx = 0, tx = 0;
    EXPECT_EQ(Alna().GetALNA_Delay(rx), srOK);
    EXPECT_EQ(Alna().GetALNA_TX_Delay(tx), srOK);
    EXPECT_EQ(rx, 101);
    EXPECT_EQ(tx, 999);
    CByteArray prefix;
    float gain = 0;
    ASSERT_EQ(Alna().GetALNA_Gain(prefix, gain), srOK);
    EXPECT_EQ(Bytes(prefix.GetData(), prefix.GetData() + prefix.GetSize()), (Bytes{7, 9}));
    EXPECT_NEAR(gain, 2.496, 0.0005);
    short count = 0, first = 0, low = 0, high = 0, v3 = 0, v4 = 0;
    EXPECT_EQ(Alna().GetALNA_ARFCN_Info(count, first), srOK);
    EXPECT_EQ(Alna().GetALNA_SUP_Limits(low, high, v3, v4), srOK);
    EXPECT_EQ(std::vector<int>({count, first, low, high, v3, v4}), std::vector<int>({10, 1, 50, 500, 3, 4}));
    int type = -1;
    EXPECT_EQ(Alna().GetTMA_Type(type), srOK);
    EXPECT_EQ(type, 1);

    ASSERT_EQ(Write(1, -1.0f), srOK);
    EXPECT_EQ(Stored("RX0003"), (Bytes{7, 9, 0xFF, 0xAB}));
    ASSERT_EQ(Alna().GetALNA_Gain(prefix, gain), srOK);
    EXPECT_NEAR(gain, -0.996, 0.0005);
    // A stored type the table lacks reads as its last row.
    BYTE packed[4] = {};
    CApp::GetParameterID("RX0007", packed);
    CByteArray nine;
    nine.Add(9);
    ASSERT_EQ(Kolm_SetParameter(FuncType(20), 0, packed, nine), oms_kolm_result_ok);
    EXPECT_EQ(Alna().GetTMA_Type(type), srOK);
    EXPECT_EQ(type, 5);
    ExpectNoErrors();
}

// The local IDB takes every value the revision holds: the TX delay from 44, the TMA type from 64;
// an externally powered TMA has no supervision limits.
TEST_F(AlnaTest, ALocalWriteTakesWhatTheRevisionHolds)
{
    struct Case
    {
        int rev;
        int tmaType;
        const char* written;
    };
    const Case cases[] = {
        {43, 0, "RX0001 RX0003 RX0004 RX0005"},        {44, 0, "RX0001 RX0003 RX0004 RX0005 RX0006"},
        {63, 2, "RX0001 RX0003 RX0004 RX0005 RX0006"}, {64, 0, "RX0001 RX0003 RX0004 RX0005 RX0006 RX0007"},
        {64, 4, "RX0001 RX0003 RX0004 RX0006 RX0007"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.rev) + " type " + std::to_string(c.tmaType));
        chainRev = static_cast<OMS_kolm_struct_rev_type>(c.rev);
        HoldAlna();
        Mark();
        EXPECT_EQ(Write(c.tmaType), srOK);
        EXPECT_EQ(Changed(), c.written);
        ExpectNoErrors();
        manager->DeleteObjects();
    }
}

// Connected, only the limits and (where revision and capability allow) the type reach the station,
// in one request; an empty list is still handed over.
TEST_F(AlnaTest, AConnectedWriteSendsWhatTheStationTakesInService)
{
    struct Case
    {
        int rev;
        int tmaType;
        std::vector<std::uint8_t> capabilities;
        const char* sent;
    };
    const Case cases[] = {
        {64, 4, {21}, "RX0007"},        {64, 4, {7, 19}, ""},           {63, 0, {7, 19, 21}, "RX0005"},
        {63, 2, {19}, "RX0005"},        {64, 0, {7}, "RX0005 RX0007"},  {64, 1, {19, 21}, "RX0005"},
        {64, 3, {19}, "RX0005 RX0007"}, {64, 6, {7, 19, 21}, "RX0005"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.rev) + " type " + std::to_string(c.tmaType));
        chainRev = static_cast<OMS_kolm_struct_rev_type>(c.rev);
        // A transceiver of a connected station asks for units this small IDB lacks.
        HoldAlna(9, {7, 9}, {}, {}, {}, {}, false);
        station.SetCapabilities(c.capabilities);
        ConnectStationHoldingTheIdb();
        const size_t before = station.Requests().size();
        EXPECT_EQ(Write(c.tmaType), srOK) << NewErrors().substr(0, 1500);
        const std::vector<Bytes> requests = station.Requests();
        ASSERT_EQ(requests.size(), before + 1);
        const Bytes& sent = requests.back();
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent[0], 51) << "the parameter write";
        std::string ids;
        for (const char* id : kIds)
        {
            BYTE packed[4] = {};
            CApp::GetParameterID(id, packed);
            if (std::search(sent.begin(), sent.end(), packed, packed + 4) != sent.end())
                ids += std::string(ids.empty() ? "" : " ") + id;
        }
        EXPECT_EQ(ids, c.sent);
        ExpectNoErrors();
        manager->DeleteObjects();
        DisconnectStation();
    }
}

TEST(AlnaFrequencyRange, ByBand)
{
    struct Case
    {
        int band;
        int first;
        int count;
        double low;
        double high;
    };
    const Case cases[] = {
        {8, 1, 10, 890.2, 892.0},
        {0, 975, 5, 880.2, 881.0},
        {8, 124, 900, 914.8, 1094.6},
        {0, 125, 1, 0, 0},
        {1, 512, 374, 1710.2, 1784.8},
        {1, 512, 375, 0, 0},
        {1, 511, 2, 0, 0},
        {2, 512, 299, 1850.2, 1909.8},
        {2, 600, 212, 0, 0},
        {4, 259, 35, 450.6, 457.4},
        {4, 259, 36, 0, 0},
        {16, 128, 124, 824.2, 848.8},
        {16, 127, 1, 0, 0},
        {8, 1023, 1, 889.8, 889.8},
        {1, 60000, 10, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.band) + " " + std::to_string(c.first) + "+" + std::to_string(c.count));
        double low = -1, high = -1;
        ASSERT_TRUE(CALNA_Obj::RX_FrequencyRange(c.band, WORD(c.first), WORD(c.count), low, high));
        EXPECT_NEAR(low, c.low, 1e-9);
        EXPECT_NEAR(high, c.high, 1e-9);
        // The frequencies shown give the range back.
        WORD first = 0, count = 0;
        EXPECT_EQ(CALNA_Obj::ARFCN_Range(c.band, c.low, c.high, first, count), c.low != 0);
        if (c.low != 0)
        {
            EXPECT_EQ(std::make_pair(int(first), int(count)), std::make_pair(c.first, c.count));
        }
    }
    double low = 0, high = 0;
    WORD first = 0, count = 0;
    for (const int band : {-1, 3, 5, 32})
    {
        EXPECT_FALSE(CALNA_Obj::RX_FrequencyRange(band, 1, 1, low, high)) << band;
        EXPECT_FALSE(CALNA_Obj::ARFCN_Range(band, 890.2, 892.0, first, count)) << band;
    }
    // A range that runs backwards, or leaves the band, is none.
    EXPECT_FALSE(CALNA_Obj::ARFCN_Range(8, 892.0, 890.2, first, count));
    EXPECT_FALSE(CALNA_Obj::ARFCN_Range(1, 1700.0, 1710.2, first, count));
    EXPECT_FALSE(CALNA_Obj::ARFCN_Range(1, 1710.2, 1e300, first, count));
    EXPECT_FALSE(CALNA_Obj::ARFCN_Range(1, std::nan(""), 1784.8, first, count));
}

// The port's number is the one after "TMA" ("TMA2", code 0x5B); a port named otherwise gives 0 while
// the CM number is set; an ALNA no transceiver's way holds has neither.
TEST_F(AlnaTest, TheTMA_PortOfTheTransceiverFeedingIt)
{
    struct Case
    {
        std::vector<BYTE> codes;
        int port;
        int cm;
    };
    const Case cases[] = {{{0x5B, 0x00}, 2, 1}, {{0x5F}, 6, 0}, {{0x2C, 0x00}, 0, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(int(c.codes[0]));
        HoldAlna(9, {7, 9}, c.codes);
        int port = -1, cm = -1;
        Alna().GetTMAPortInfo(port, cm);
        EXPECT_EQ(port, c.port);
        EXPECT_EQ(cm, c.cm);
        ExpectNoErrors();
        manager->DeleteObjects();
    }
    // The transceiver's way holds another unit only.
    HoldAlna(9, {7, 9}, {}, {{20, 1}});
    auto* other = manager->GetALNA_A_Obj(1);
    ASSERT_NE(other, nullptr);
    int port = -1, cm = -1;
    other->GetTMAPortInfo(port, cm);
    EXPECT_EQ(port, 0);
    EXPECT_EQ(cm, 0);
}

// The texts of a GSM 900 ALNA with its port (older series), then of an externally powered one; an
// ALNA whose band is not set yet ends its text after the loss, the fault reported.
TEST_F(AlnaTest, InformationTextsAndMaps)
{
    HoldAlna(9, {7, 9}, {0x5B, 0x00});
    ASSERT_EQ(Write(0), srOK);
    Alna().SetFrequency(8);
    std::string shown = Info();
    CMapStringToString macro;
    Alna().GetMacroInfo(macro);
    for (const char* key : {"TMA Port", "TMA CM", "TMA Type", "TX Group Delay", "RX Group Delay", "Loss",
                            "RX Frequency Low", "RX Frequency High", "Current Supervision Limits Low",
                            "Current Supervision Limits High", "Current Supervision Limits"})
    {
        CString value("(none)");
        macro.Lookup(key, value);
        shown += std::string("\n") + key + "=" + value.GetString();
    }
    ASSERT_EQ(Write(4), srOK);
    shown += "\n----\n" + Info();
    macro.RemoveAll();
    Alna().GetMacroInfo(macro);
    CString limits;
    EXPECT_TRUE(macro.Lookup("Current Supervision Limits", limits));
    EXPECT_EQ(std::string(limits.GetString()), "Not applicable for Externally powered TMAs.");
    EXPECT_FALSE(macro.Lookup("Current Supervision Limits Low", limits));
    ExpectNoErrors();
    EXPECT_GOLDEN(shown, "alna_info.txt");

    Alna().SetFrequency(-1);
    WatchBoxes(1);
    const std::string cut = Info();
    EXPECT_EQ(cut.substr(cut.size() - 16), "Loss: 2.496 dB\r\n");
    EXPECT_NE(NewErrors().find("Unhandled SystemType"), std::string::npos);
    ClearErrorStatus();
}

// A unit of FuncType 137 on way 2 or 3 of a main unit, up to two entries before the ALNA or after it,
// gives 0 with the flag; farther before, it is not next to the TMA. Otherwise the MCTR's radio
// equipment names the antenna system whose voltage is given; an MCTR the relation lacks gives -1; an
// externally powered TMA 0.
TEST_F(AlnaTest, TheSupplyVoltage)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<int, int>> way;
        BYTE wayId;
        int mctr; // the MCTR instance the way belongs to
        int tmaType;
        int result;
        bool flag;
        int voltage;
    };
    const Case cases[] = {
        {"137 two before", {{137, 0}, {47, 0}, {20, 0}}, 2, 0, 0, 0, true, -1},
        {"137 after", {{20, 0}, {47, 0}, {137, 0}}, 3, 0, 0, 0, true, -1},
        {"137 first, ALNA second", {{137, 0}, {20, 0}}, 2, 0, 0, 0, true, -1},
        {"137 three before", {{137, 0}, {47, 0}, {47, 1}, {20, 0}}, 2, 0, 0, 2, false, 2},
        {"137 on way 1", {{137, 0}, {20, 0}}, 1, 0, 0, 2, false, 2},
        {"MCTR voltage", {{47, 0}, {20, 0}}, 2, 0, 0, 2, false, 2},
        {"externally powered", {{47, 0}, {20, 0}}, 2, 0, 4, 0, false, 2},
        {"MCTR beyond the relation", {{47, 0}, {20, 0}}, 2, 1, 0, -1, false, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        HoldAlna(48, {7, 9}, {}, {{153, 0}, {153, 1}, {137, 0}, {47, 0}, {47, 1}},
                 {{153, c.mctr, c.wayId, c.way}}, {{{0, 0}, "DUG", 4}});
        Kolm_MCTR_ReMCPARelation relation;
        relation.number = 1;
        relation.entry[0].reInstance = 3;
        ASSERT_EQ(Kolm_SetKolm_MCTR_ReMCPARelation(relation), oms_kolm_result_ok);
        Kolm_RUS_AntennaSysVoltageConfig voltages;
        voltages.noOfEntries = 2;
        voltages.entries[0] = {151, 1, TMAvoltage_type(1)};
        voltages.entries[1] = {151, 3, TMAvoltage_type(2)};
        ASSERT_EQ(Kolm_SetAntennaSystemVoltageConfig(&voltages), oms_kolm_result_ok);
        ASSERT_EQ(Write(c.tmaType), srOK);
        bool flag = false;
        int voltage = -1;
        EXPECT_EQ(Alna().GetTMA_Voltage(flag, voltage), c.result);
        EXPECT_EQ(flag, c.flag);
        EXPECT_EQ(voltage, c.voltage);
        // The newer series with a DUG shows the voltage the TMA is fed with.
        Alna().SetFrequency(1);
        const std::string info = Info();
        const std::string line = "\r\nRUS Atenna System Voltage:\r\n  ";
        if (c.result == -1)
            EXPECT_EQ(info.find(line), std::string::npos);
        else
        {
            const std::string expected = line + (c.result == 2 ? "17 V" : "0 V");
            ASSERT_GE(info.size(), expected.size());
            EXPECT_EQ(info.substr(info.size() - expected.size()), expected);
        }
        ExpectNoErrors();
        manager->DeleteObjects();
    }
}

} // namespace
