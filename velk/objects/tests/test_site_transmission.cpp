// The transmission and ESB objects over IDBs in memory: their texts by IDB revision, interface type
// and cabinet type, the four-PCM decision connected and local, and the written settings read back.
#include "unit_station.h"

#include "velk/objects/station/esb.h"
#include "velk/objects/station/pcm.h"

#include <map>
#include <string>

namespace
{

using objects_test::UnitStationTest;

std::map<std::string, std::string> MapOf(CMapStringToString& map)
{
    std::map<std::string, std::string> out;
    POSITION position = map.GetStartPosition();
    while (position != nullptr)
    {
        CString key, value;
        map.GetNextAssoc(position, key, value);
        out[key.GetString()] = value.GetString();
    }
    return out;
}

class SiteTransmissionTest : public UnitStationTest
{
protected:
    void TearDown() override
    {
        ::SetCapabilities(Kolm_CapabilitieType(6), false);
        UnitStationTest::TearDown();
    }

    // A station of the cabinet type at the revision; the line interface E1 (with spare bits "01010",
    // A and B synchronisation sources) or T1.
    // A cabinet type of -1: an IDB too old for cabinet entries (its type unknown).
    void HoldLine(int cabinetType, OMS_kolm_struct_rev_type rev, bool t1)
    {
        if (cabinetType < 0)
            Hold({{dbh_MainFunction, 1, FuncType(0), 0}}, false, rev);
        else
            HoldStation(cabinetType, 0, rev);
        G703_Settings g703;
        std::memcpy(g703.spareBits, "01010", 5);
        ASSERT_EQ(app->SetTransmissionInterfG703(g703, BYTE(t1 ? 1 : 0), 1), srOK) << NewErrors();
        const int sources[2] = {1, 1};
        ASSERT_EQ(app->SetSynchSource(sources, 1), srOK) << NewErrors();
    }

    std::string Info(CBaseObject& object)
    {
        CString text;
        object.GetInfo(text);
        return text.GetString();
    }
};

TEST_F(SiteTransmissionTest, TransmissionTextByRevisionInterfaceAndCabinet)
{
    struct Case
    {
        const char* what;
        int cabinetType;
        OMS_kolm_struct_rev_type rev;
        bool t1;
        std::vector<std::string> shown;
        std::vector<std::string> absent;
    };
    const Case cases[] = {
        {"E1 at 60: no lines C and D",
         1,
         oms_kolm_struct_rev_8_6,
         false,
         {"Transmission Interface:\r\n     E1\r\n",
          "Available Synch. Source:\r\n     PCM A\r\n     PCM B\r\n", "Network Topology:\r\n",
          "Spare Bits (sa4-sa8):\r\n     01010\r\n", "CRC-4:\r\n", "Receiver Sensitivity-A:\r\n",
          "Receiver Sensitivity-B:\r\n"},
         {"PCM C", "Sensitivity-C", "Ports C and D", "Qorv", "LBO", "FDL"}},
        {"T1 at 3: the line build-out without the FDL use",
         -1,
         oms_kolm_struct_rev_2_1,
         true,
         {"Transmission Interface:\r\n     T1\r\n", "LBO-A:\r\n", "LBO-B:\r\n"},
         {"FDL", "Spare Bits", "CRC-4"}},
        {"T1 at 4: both", -1, oms_kolm_struct_rev_3_0, true, {"FDL_use:\r\n", "LBO-A:\r\n"}, {"Spare Bits"}},
        {"E1 at 80, four lines",
         1,
         oms_kolm_struct_rev_10_6,
         false,
         {"Receiver Sensitivity-C:\r\n", "Receiver Sensitivity-D:\r\n"},
         {"Qorv"}},
        {"type 41 at 170: no equipment, no spare bits",
         41,
         oms_kolm_struct_rev_25_0,
         false,
         {"Transmission Interface:\r\n     E1\r\n", "Network Topology:\r\n"},
         {"Qorv", "Spare Bits", "CRC-4", "Receiver Sensitivity"}},
        {"type 1 at 170: the equipment",
         1,
         oms_kolm_struct_rev_25_0,
         false,
         {"Qorv Equipment:\r\n     "},
         {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        HoldLine(c.cabinetType, c.rev, c.t1);
        CPCM_Obj pcm;
        const std::string text = Info(pcm);
        for (const std::string& line : c.shown)
            EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
        for (const std::string& word : c.absent)
            EXPECT_EQ(text.find(word), std::string::npos) << word << " in\n" << text;
    }
}

// Four PCM lines by cabinet type and revision; connected with the station's IDB the station must
// also offer capability 6. Types 2 and 9 look at their cabinet unit's name; type 9 here comes from the
// cabinet information of an IDB without a cabinet sub-unit, which has no name to read.
TEST_F(SiteTransmissionTest, FourLinesByCabinetRevisionAndCapability)
{
    struct Case
    {
        int cabinetType;
        OMS_kolm_struct_rev_type rev;
        int state;
        bool capability6;
        bool four;
    };
    const Case cases[] = {
        {1, oms_kolm_struct_rev_10_6, 2, false, true},   {1, oms_kolm_struct_rev_10_0, 2, false, true},
        {1, oms_kolm_struct_rev_9_9, 2, false, false},   {5, oms_kolm_struct_rev_10_6, 2, false, false},
        {6, oms_kolm_struct_rev_10_6, 2, false, false},  {41, oms_kolm_struct_rev_10_6, 2, false, false},
        {47, oms_kolm_struct_rev_10_6, 2, false, false}, {1, oms_kolm_struct_rev_10_6, 5, false, false},
        {1, oms_kolm_struct_rev_10_6, 5, true, true},    {41, oms_kolm_struct_rev_10_6, 5, true, false},
        {1, oms_kolm_struct_rev_10_6, 1, false, false},  {2, oms_kolm_struct_rev_10_6, 2, false, true},
        {9, oms_kolm_struct_rev_10_6, 2, false, true},   {9, oms_kolm_struct_rev_10_6, 5, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "cabinet " << c.cabinetType << " rev " << int(c.rev) << " state "
                                        << c.state << " capability 6 " << c.capability6);
        HoldStation(c.cabinetType, 0, c.rev);
        ::SetCapabilities(Kolm_CapabilitieType(6), c.capability6);
        SetState(c.state);
        CPCM_Obj pcm;
        EXPECT_EQ(pcm.IsKolm_4_PCM_Capable(), c.four);
        EXPECT_EQ(NewErrors(), "");
    }
}

TEST_F(SiteTransmissionTest, TransmissionMacroKeys)
{
    HoldLine(1, oms_kolm_struct_rev_8_6, false);
    CPCM_Obj pcm;
    CMapStringToString map;
    pcm.GetMacroInfo(map);
    const auto keys = MapOf(map);
    EXPECT_EQ(keys.at("Transmission Interface Type"), "E1");
    EXPECT_EQ(keys.at("Synch Source PCM A"), "Available");
    EXPECT_EQ(keys.at("Synch Source PCM B"), "Avaliable");
    EXPECT_EQ(keys.at("Spare Bits"), "01010");
    EXPECT_EQ(keys.count("Object Name"), 0u);
    EXPECT_EQ(keys.count("LBO-C"), 0u);
    EXPECT_EQ(keys.count("Receiver Sensitivity C"), 0u);

    // A T1 station from 10.0 on names the lines C and D.
    HoldLine(1, oms_kolm_struct_rev_10_6, true);
    map.RemoveAll();
    pcm.GetMacroInfo(map);
    const auto t1 = MapOf(map);
    EXPECT_EQ(t1.at("Transmission Interface Type"), "T1");
    EXPECT_EQ(t1.count("LBO-A"), 1u);
    EXPECT_EQ(t1.count("LBO-C"), 1u);
    EXPECT_EQ(t1.count("FDL Use"), 1u);
    EXPECT_EQ(t1.count("Spare Bits"), 0u);
}

// What the wrappers write, the texts read back.
TEST_F(SiteTransmissionTest, WrittenSettingsReadBack)
{
    HoldStation(1, 0, oms_kolm_struct_rev_10_6);
    CPCM_Obj pcm;
    G703_Settings g703;
    std::memcpy(g703.spareBits, "11011", 5);
    EXPECT_EQ(pcm.SetTransmissionInterfG703(g703), srOK) << NewErrors();
    int type = -1;
    EXPECT_EQ(pcm.GetTransmInterfType(type), srOK);
    EXPECT_EQ(type, 0);
    G703_Settings back;
    EXPECT_EQ(pcm.GetTransmissionInterfG703(back), srOK);
    EXPECT_EQ(std::string(back.spareBits, 5), "11011");
    EXPECT_EQ(pcm.SetTransmissionInterfDS1(), srOK) << NewErrors();
    EXPECT_EQ(pcm.GetTransmInterfType(type), srOK);
    EXPECT_EQ(type, 1);
    const int sources[2] = {0, 1};
    EXPECT_EQ(pcm.SetSynchSource(sources), srOK);
    int read[2] = {1, 0};
    EXPECT_EQ(pcm.GetSynchSource(read), srOK);
    EXPECT_EQ(read[0], 0);
    EXPECT_EQ(read[1], 1);
    const std::string text = Info(pcm);
    EXPECT_NE(text.find("Available Synch. Source:\r\n     PCM B\r\n"), std::string::npos) << text;
    EXPECT_EQ(NewErrors(), "");
}

TEST_F(SiteTransmissionTest, EsbTextByRevision)
{
    struct Case
    {
        OMS_kolm_struct_rev_type rev;
        WORD delay;
        std::vector<std::pair<DWORD, DWORD>> list;
        const char* info;
        const char* macro; // null: no key
    };
    const Case cases[] = {
        {oms_kolm_struct_rev_6_9, 250, {}, "", nullptr},
        {oms_kolm_struct_rev_12_6, 250, {}, "ESB Delay: 250 ns\r\n", "250 ns"},
        {oms_kolm_struct_rev_19_0, 250, {}, "ESB Delay: 250 ns\r\nESB Delay List:\r\n", "250 ns"},
        {oms_kolm_struct_rev_19_0,
         7,
         {{0, 120}, {3, 65000}},
         "ESB Delay: 7 ns\r\nESB Delay List:\r\n   Instance 0: Delay: 120 ns\r\n   Instance 3: Delay: 65000 "
         "ns\r\n",
         "7 ns"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(int(c.rev));
        HoldStation(1, 0, c.rev);
        CESB_Obj esb;
        if (c.rev > 43)
        {
            ASSERT_EQ(esb.SetDelay(c.delay), srOK) << NewErrors();
        }
        if (c.rev > 154)
        {
            ESB_DelayArray list;
            for (const auto& [instance, delay] : c.list)
                list.Add(ESB_delay{instance, delay});
            ASSERT_EQ(esb.SetDelayList(list), srOK) << NewErrors();
        }
        EXPECT_EQ(Info(esb), c.info);
        CMapStringToString map;
        esb.GetMacroInfo(map);
        const auto keys = MapOf(map);
        EXPECT_EQ(keys.at("Object Name"), "ESB");
        if (c.macro == nullptr)
        {
            EXPECT_EQ(keys.size(), 1u);
        }
        else
        {
            EXPECT_EQ(keys.at("ESB Delay"), c.macro);
        }
        EXPECT_EQ(NewErrors(), "");
    }
}

} // namespace
