// Every request builder against the station: the PDUs it sends, compared with a golden file, the
// result it returns and what it copies out of the reply; and what it does with the link down.
#include "protocol_fixture.h"

#include "kolm/protocol/request_builders.h"
#include "test_support/golden.h"

#include <cstdio>
#include <string>

namespace kolmtest
{
namespace
{

std::string Hex(const Bytes& bytes)
{
    std::string out;
    char buffer[4];
    for (std::size_t i = 0; i < bytes.size(); ++i)
    {
        std::snprintf(buffer, sizeof buffer, i ? " %02X" : "%02X", bytes[i]);
        out += buffer;
    }
    return out;
}

Bytes Concat(Bytes head, const Bytes& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

Bytes Text(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

CArray<FuncId, FuncId> Units(int count, int type = 1)
{
    CArray<FuncId, FuncId> units;
    for (int i = 0; i < count; ++i)
        units.Add(FuncId{static_cast<FuncType>(type), static_cast<BYTE>(i)});
    return units;
}

Bytes DetectedEntry()
{
    Bytes e = {1, 2, 3, 0x01, 0x02};
    e = Concat(e, Text("TYPE        "));
    e = Concat(e, Text("PRODUCTNUMBER 12345678"));
    e = Concat(e, Text("R1A    "));
    e = Concat(e, Text("SERIAL0000001"));
    e = Concat(e, Text("LAST TEXT           "));
    return Concat(e, {0, 'A', 2, 3});
}

struct Case
{
    const char* name;
    std::vector<Bytes> answers; // posted in turn, one per PDU sent
    std::function<std::string(int& result)> call;
    int notConnected;
};

std::vector<Case> Cases()
{
    std::vector<Case> c;
    c.push_back({"GetCompRevAndFuncRev",
                 {{15, 0, 7, 0, 3}},
                 [](int& r)
                 {
                     int comp = 0, func = 0;
                     r = TCOM_GetCompRevAndFuncRev(comp, func);
                     return "comp=" + std::to_string(comp) + " func=" + std::to_string(func);
                 },
                 11});
    c.push_back(
        {"GetCapabilities",
         {{48, 0, 0, 0, 2, 26, 0, 66, 1, 9}},
         [](int& r)
         {
             KolmCapabilityMap map;
             map[static_cast<Kolm_CapabilitieType>(3)] = true;
             r = TCOM_GetCapabilities(map);
             bool v = false;
             return "count=" + std::to_string(map.GetCount()) +
                    " has26=" + std::to_string(map.Lookup(static_cast<Kolm_CapabilitieType>(26), v) && v) +
                    " has66=" + std::to_string(map.Lookup(static_cast<Kolm_CapabilitieType>(66), v) && v);
         },
         11});
    c.push_back({"UseCompressedIDB",
                 {{72, 0}},
                 [](int& r)
                 {
                     r = TCOM_UseCompressedIDB();
                     return std::string();
                 },
                 11});
    c.push_back({"AutoResetAfterInstall",
                 {{50, 0}},
                 [](int& r)
                 {
                     r = TCOM_AutoResetAfterInstall(1);
                     return std::string();
                 },
                 11});
    c.push_back({"SetIDB_ExpectedList",
                 {{20, 0}},
                 [](int& r)
                 {
                     r = TCOM_SetIDB_ExpectedList(Units(2), Units(1, 4));
                     return std::string();
                 },
                 12});
    c.push_back({"CDU_PowerSupervisionControl",
                 {{22, 0}},
                 [](int& r)
                 {
                     OMS_kolm_cable_list_type list;
                     list.units = Units(3, 4);
                     list.count = 3;
                     r = TCOM_CDU_PowerSupervisionControl(1, &list);
                     return std::string();
                 },
                 12});
    c.push_back({"StartOscAdjust",
                 {{36, 0}},
                 [](int& r)
                 {
                     r = TCOM_StartOscAdjust();
                     return std::string();
                 },
                 11});
    c.push_back({"StepOscAdjust",
                 {{38, 0}},
                 [](int& r)
                 {
                     r = TCOM_StepOscAdjust(-1);
                     return std::string();
                 },
                 11});
    c.push_back({"send_comp_rev_req",
                 {{40, 0}},
                 [](int& r)
                 {
                     r = send_comp_rev_req(1);
                     return std::string();
                 },
                 11});
    c.push_back({"GetTimeslotUsage",
                 {{42, 0, 2, 1, 2, 3, 4}},
                 [](int& r)
                 {
                     OMS_kolm_ts_usage_list list;
                     r = TCOM_GetTimeslotUsage(&list);
                     return "count=" + std::to_string(list.count) + " A=" + std::to_string(list.pcmA[0]) +
                            std::to_string(list.pcmA[1]) + std::to_string(list.pcmA[2]) +
                            " B=" + std::to_string(list.pcmB[0]) + std::to_string(list.pcmB[1]) +
                            std::to_string(list.pcmB[2]);
                 },
                 12});
    c.push_back({"GetFaultNames",
                 {{44, 0, 2, 5, 2, 'A', 'B', 5, 1, 'C'}},
                 [](int& r)
                 {
                     CStringArray names;
                     r = TCOM_GetFaultNames(3, 1, names);
                     return "size=" + std::to_string(names.GetSize()) +
                            " name5=" + std::string(names[5].GetString());
                 },
                 12});
    c.push_back({"GetRU_Names",
                 {{46, 0, 1, 0, 1, 'X'}},
                 [](int& r)
                 {
                     CStringArray names;
                     r = TCOM_GetRU_Names(3, names);
                     return "size=" + std::to_string(names.GetSize()) +
                            " name0=" + std::string(names[0].GetString());
                 },
                 12});
    c.push_back({"WritePassiveDataParameters",
                 {{52, 0}},
                 [](int& r)
                 {
                     CArray<RU_PassiveData, const RU_PassiveData&> data;
                     RU_PassiveData entry;
                     entry.funcType = static_cast<FuncType>(4);
                     entry.instance = 1;
                     const BYTE id[4] = {1, 2, 3, 4};
                     std::copy(id, id + 4, entry.parameterId);
                     entry.data.Add(9);
                     entry.data.Add(8);
                     data.Add(entry);
                     r = TCOM_WritePassiveDataParameters(data);
                     return std::string();
                 },
                 11});
    c.push_back({"GetKolm_SW_Information",
                 {{54, 3, 1, 'R', 1, 'F', 1, 'B'}},
                 [](int& r)
                 {
                     Kolm_SW_Information info;
                     r = TCOM_GetKolm_SW_Information(info);
                     return "func=" + std::to_string(info.swFunctionality) + " " +
                            info.ramFilePackage.GetString() + info.flashFilePackage.GetString() +
                            info.flashBackupFilePackage.GetString();
                 },
                 11});
    c.push_back({"GetTimeslotUsagePCM_C_D",
                 {{56, 0, 1, 5, 6}},
                 [](int& r)
                 {
                     TimeslotUsagePCM_C_D_List list;
                     r = TCOM_GetTimeslotUsagePCM_C_D(list);
                     return "count=" + std::to_string(list.count) + " C1=" + std::to_string(list.pcmC[1]) +
                            " D1=" + std::to_string(list.pcmD[1]);
                 },
                 12});
    c.push_back({"GetFaultNamesXFR",
                 {{58, 0, 1, 95, 1, 'Z'}},
                 [](int& r)
                 {
                     CStringArray names;
                     r = TCOM_GetFaultNamesXFR(3, 1, names);
                     return "size=" + std::to_string(names.GetSize()) +
                            " name95=" + std::string(names[95].GetString());
                 },
                 12});
    c.push_back({"GetRU_NamesXFR",
                 {{60, 0, 0}},
                 [](int& r)
                 {
                     CStringArray names;
                     r = TCOM_GetRU_NamesXFR(3, names);
                     return "size=" + std::to_string(names.GetSize());
                 },
                 12});
    c.push_back({"GetHW_Information",
                 {Concat({62, 0, 1}, DetectedEntry())},
                 [](int& r)
                 {
                     CArray<DetectedHW_Info, const DetectedHW_Info&> hw;
                     r = TCOM_GetHW_Information(hw);
                     return "size=" + std::to_string(hw.GetSize()) +
                            " serial=" + hw[0].serialNumber.GetString();
                 },
                 11});
    c.push_back({"GetSpecificDynamicData",
                 {{64, 0, 1, 4, 1, 1, 2, 3, 4, 0, 1, 7}, {64, 0, 1, 4, 1, 5, 6, 7, 8, 0, 2, 8, 9}},
                 [](int& r)
                 {
                     CByteArray ids;
                     for (int i = 0; i < 16 * 4; ++i)
                         ids.Add(static_cast<BYTE>(i));
                     SpecificDynamic_EC_Parameters out;
                     r = TCOM_GetSpecificDynamicData(static_cast<FuncType>(4), 1, ids, out);
                     return "count=" + std::to_string(out.count) +
                            " data=" + std::to_string(out.data.GetSize());
                 },
                 11});
    c.push_back({"WriteSpecificDynamicParameters",
                 {{66, 0}},
                 [](int& r)
                 {
                     SpecificDynamic_EC_Parameters p;
                     p.count = 2;
                     p.unitTypes.Add(4);
                     p.unitTypes.Add(5);
                     p.instances.Add(0);
                     p.instances.Add(1);
                     for (int i = 0; i < 8; ++i)
                         p.parameterIds.Add(static_cast<BYTE>(0x10 + i));
                     p.dataLengths.Add(1);
                     p.dataLengths.Add(2);
                     p.data.Add(0xA1);
                     p.data.Add(0xB1);
                     p.data.Add(0xB2);
                     r = TCOM_WriteSpecificDynamicParameters(p);
                     return std::string();
                 },
                 11});
    c.push_back({"DisconnectBattery",
                 {{68, 0}},
                 [](int& r)
                 {
                     r = TCOM_DisconnectBattery();
                     return std::string();
                 },
                 11});
    c.push_back({"ReconnectBattery",
                 {{70, 0}},
                 [](int& r)
                 {
                     r = TCOM_ReconnectBattery();
                     return std::string();
                 },
                 11});
    c.push_back({"GetExtendedCabinetCapabilities",
                 {{76, 0, 1, 3, 0, 2, 8, 9}},
                 [](int& r)
                 {
                     CArray<ExtendedCabinetCapability, const ExtendedCabinetCapability&> caps;
                     r = TCOM_GetExtendedCabinetCapabilities(caps);
                     return "size=" + std::to_string(caps.GetSize()) +
                            " id=" + std::to_string(caps[0].capabilityId) +
                            " len=" + std::to_string(caps[0].dataLength);
                 },
                 11});
    c.push_back({"SetExtendedCabinetCapabilities",
                 {{78, 0}},
                 [](int& r)
                 {
                     CArray<ExtendedCabinetCapability, const ExtendedCabinetCapability&> caps;
                     ExtendedCabinetCapability cap;
                     cap.capabilityId = 3;
                     cap.data.Add(1);
                     cap.data.Add(2);
                     caps.Add(cap);
                     r = TCOM_SetExtendedCabinetCapabilities(caps);
                     return std::string();
                 },
                 11});
    Bytes histogram = {80, 0, 0x01, 0x02};
    for (int i = 0; i < 128; ++i)
        histogram = Concat(histogram, {0, 0, 0, static_cast<unsigned char>(i)});
    c.push_back({"GetRXPathImbalanceHistogram",
                 {histogram},
                 [](int& r)
                 {
                     RXPathImbalanceHistogram h;
                     r = TCOM_GetRXPathImbalanceHistogram(2, h);
                     return "value=" + std::to_string(h.value) + " A63=" + std::to_string(h.rowA[63]) +
                            " B0=" + std::to_string(h.rowB[0]);
                 },
                 11});
    c.push_back({"GetFrequencies",
                 {{82, 0, 1, 1, 0, 2}},
                 [](int& r)
                 {
                     CArray<RU_Frequency, const RU_Frequency&> f;
                     r = TCOM_GetFrequencies(f);
                     return "size=" + std::to_string(f.GetSize()) +
                            " system=" + std::to_string(f[0].frequencySystem);
                 },
                 11});
    c.push_back({"GetUCHC_SwitchInformation",
                 {{84, 0, 1, 3, 4}},
                 [](int& r)
                 {
                     CArray<TRX_UCHC_SwitchInformation, const TRX_UCHC_SwitchInformation&> u;
                     r = TCOM_GetUCHC_SwitchInformation(u);
                     return "size=" + std::to_string(u.GetSize()) + " v2=" + std::to_string(u[0].value2);
                 },
                 11});
    c.push_back({"SetBatteryBackupTime_Data",
                 {{86, 0}},
                 [](int& r)
                 {
                     r = TCOM_SetBatteryBackupTime_Data(0x0230);
                     return std::string();
                 },
                 11});
    c.push_back({"GetAlarmPortCapabilities",
                 {{90, 0, 1, 5, 0, 1, 2, 0x80, 3}},
                 [](int& r)
                 {
                     AlarmPortConfiguration a;
                     r = TCOM_GetAlarmPortCapabilities(a);
                     return "size=" + std::to_string(a.funcList.GetSize()) +
                            " mask=" + std::to_string(a.capabilityList[0]);
                 },
                 11});
    c.push_back({"SetClimateCabinetParameters_26_0",
                 {{92, 0}},
                 [](int& r)
                 {
                     r = TCOM_SetClimateCabinetParameters_26_0(1, 2, 1, Units(4, 12), Units(4, 12));
                     return std::string();
                 },
                 11});
    c.push_back({"ResetSupportSystemUnit",
                 {{94, 0}},
                 [](int& r)
                 {
                     r = TCOM_ResetSupportSystemUnit(FuncId{static_cast<FuncType>(142), 0});
                     return std::string();
                 },
                 11});
    c.push_back({"GetRUS_HW_Information",
                 {{98, 0, 1, 1, 1, 2, 0, 40, 6}},
                 [](int& r)
                 {
                     CArray<RUS_HW_Info, const RUS_HW_Info&> rus;
                     r = TCOM_GetRUS_HW_Information(rus);
                     return "size=" + std::to_string(rus.GetSize()) +
                            " power=" + std::to_string(rus[0].mctr[0].maxPower);
                 },
                 11});
    c.push_back({"GetRUS_SW_Information",
                 {{100, 0, 1, 'a', 1, 'b'}},
                 [](int& r)
                 {
                     RUS_SW_Info sw;
                     r = TCOM_GetRUS_SW_Information(sw);
                     return std::string(sw.text1.GetString()) + sw.text2.GetString();
                 },
                 11});
    c.push_back({"GetExtRUS_SW_Information",
                 {{102, 0, 7, 8, 1, 'c', 1, 'd'}},
                 [](int& r)
                 {
                     ExtRUS_SW_Info sw;
                     r = TCOM_GetExtRUS_SW_Information(3, sw);
                     return std::to_string(sw.byte1) + std::to_string(sw.byte2) + sw.text1.GetString() +
                            sw.text2.GetString();
                 },
                 11});
    c.push_back({"StartBatteryTestOnDemand",
                 {{104, 0}},
                 [](int& r)
                 {
                     r = TCOM_StartBatteryTestOnDemand(5);
                     return std::string();
                 },
                 11});
    c.push_back({"StopBatteryTestOnDemand",
                 {{106, 0}},
                 [](int& r)
                 {
                     r = TCOM_StopBatteryTestOnDemand();
                     return std::string();
                 },
                 11});
    Bytes status = {108, 0};
    for (int i = 0; i < 192; ++i)
        status.push_back(static_cast<unsigned char>(i));
    c.push_back({"GetAlarmportPortConfigStatus",
                 {status},
                 [](int& r)
                 {
                     CByteArray out;
                     out.Add(99);
                     r = TCOM_GetAlarmportPortConfigStatus(out);
                     return "size=" + std::to_string(out.GetSize()) + " last=" + std::to_string(out[192]);
                 },
                 11});
    c.push_back({"SendConfigurationData",
                 {{116, 0, 2, 'O', 'K'}},
                 [](int& r)
                 {
                     const BYTE data[3] = {1, 2, 3};
                     CString answer;
                     r = TCOM_SendConfigurationData(4, 1, data, 3, answer);
                     return std::string(answer.GetString());
                 },
                 11});
    c.push_back({"GetHW_ProdName",
                 {Concat({118, 0, 1, 1, 2, 3}, Text("PRODUCT NAME 20 CHAR"))},
                 [](int& r)
                 {
                     CArray<HW_ProdName, const HW_ProdName&> names;
                     r = TCOM_GetHW_ProdName(names);
                     return std::string(names[0].name.GetString());
                 },
                 11});
    c.push_back({"GetHW_InformationX_Init",
                 {{120, 0, 0, 5}},
                 [](int& r)
                 {
                     WORD count = 0;
                     r = TCOM_GetHW_InformationX_Init(count);
                     return "count=" + std::to_string(count);
                 },
                 12});
    c.push_back({"GetHW_InformationX",
                 {{122, 0, 0}},
                 [](int& r)
                 {
                     CArray<DetectedHW_Info, const DetectedHW_Info&> hw;
                     r = TCOM_GetHW_InformationX(hw);
                     return "size=" + std::to_string(hw.GetSize());
                 },
                 11});
    c.push_back({"GetHW_MarketName",
                 {Concat({124, 0, 1, 1, 2, 3}, Text("MARKET NAME OF THIRTY-TWO CHARS."))},
                 [](int& r)
                 {
                     CArray<HW_MarketName, const HW_MarketName&> names;
                     r = TCOM_GetHW_MarketName(names);
                     return std::string(names[0].name.GetString());
                 },
                 11});
    c.push_back({"StartMonitor",
                 {},
                 [](int& r)
                 {
                     r = TCOM_StartMonitor("ABCD", 1, 0x0102, 3);
                     return std::string();
                 },
                 11});
    c.push_back({"StopMonitor",
                 {},
                 [](int& r)
                 {
                     TCOM_StopMonitor(0x0102, 1);
                     r = 0;
                     return std::string();
                 },
                 0});
    c.push_back({"CheckBatteryBackupTimeAbort",
                 {},
                 [](int& r)
                 {
                     g_tcom_result = oms_kolm_result_undefined;
                     TCOM_CheckBatteryBackupTimeAbort();
                     r = g_tcom_result;
                     return std::string();
                 },
                 11});
    return c;
}

class BuilderTest : public ProtocolTest
{
protected:
    void SetUp() override
    {
        ProtocolTest::SetUp();
        Connect();
    }
    // Runs the builder with its answers and gives the golden line.
    std::string Run(const Case& c)
    {
        link.sent.clear();
        link.answers.clear();
        for (const Bytes& answer : c.answers)
            link.answers[0].push_back(answer); // key 0: any request
        link.onSend = [this](const Bytes&)
        {
            auto& queue = link.answers[0];
            if (!queue.empty())
            {
                PostReply(queue.front());
                queue.erase(queue.begin());
            }
        };
        int result = -1;
        const std::string copied = c.call(result);
        std::string line = std::string(c.name) + ":";
        for (const Bytes& pdu : link.sent)
            line += " [" + Hex(pdu) + "]";
        line += " -> " + std::to_string(result);
        if (!copied.empty())
            line += " " + copied;
        return line + "\n";
    }
};

TEST_F(BuilderTest, EveryBuilderSendsItsGoldenPdu)
{
    std::string out;
    for (const Case& c : Cases())
        out += Run(c);
    EXPECT_GOLDEN(out, "request_pdus.ok");
    EXPECT_EQ(velk::GlobalBlockCount(), blocksAtStart);
}

TEST_F(BuilderTest, NothingIsSentWhileTheLinkIsDown)
{
    g_tcom_state = state_disconnected;
    for (const Case& c : Cases())
    {
        link.sent.clear();
        int result = -1;
        try
        {
            c.call(result);
        }
        catch (const std::invalid_argument&)
        {
            // the description of a reply that never came reads past its empty array
        }
        EXPECT_EQ(result, c.notConnected) << c.name;
        EXPECT_TRUE(link.sent.empty()) << c.name;
    }
}

TEST_F(BuilderTest, OversizedRequestsAreRefusedBeforeTheyAreBuilt)
{
    // 400 + 200 units fill the 1200 bytes exactly; one more is too many; a count byte holds 255.
    link.onSend = [](const Bytes&) { PostReply({20, 0}); };
    EXPECT_EQ(TCOM_SetIDB_ExpectedList(Units(255), Units(200)), 0);
    ASSERT_EQ(link.sent.size(), 1u);
    EXPECT_EQ(link.sent[0].size(), 3u + 2 * 455);
    link.sent.clear();
    EXPECT_EQ(TCOM_SetIDB_ExpectedList(Units(256), Units(0)), 10);
    EXPECT_EQ(TCOM_SetIDB_ExpectedList(Units(255), Units(346)), 10);
    EXPECT_TRUE(link.sent.empty());

    const BYTE data[256] = {};
    CString answer;
    EXPECT_EQ(TCOM_SendConfigurationData(1, 1, data, 256, answer), 10);
    EXPECT_EQ(TCOM_StartMonitor(CString('M', 31), 1, 1, 1), 10);
    EXPECT_EQ(TCOM_SetClimateCabinetParameters_26_0(1, 1, 1, Units(5, 12), Units(4, 12)), 11);
    CByteArray ids;
    ids.SetSize(256 * 4);
    SpecificDynamic_EC_Parameters out;
    EXPECT_EQ(TCOM_GetSpecificDynamicData(static_cast<FuncType>(4), 0, ids, out), 10);
    EXPECT_EQ(TCOM_GetSpecificDynamicData(static_cast<FuncType>(4), 0, CByteArray(), out), 11);
    SpecificDynamic_EC_Parameters bad;
    bad.count = 1; // names an entry its arrays do not hold
    EXPECT_EQ(TCOM_WriteSpecificDynamicParameters(bad), 10);
    CArray<ExtendedCabinetCapability, const ExtendedCabinetCapability&> caps;
    ExtendedCabinetCapability big;
    big.data.SetSize(8000);
    caps.Add(big);
    EXPECT_EQ(TCOM_SetExtendedCabinetCapabilities(caps), 10);
    CArray<RU_PassiveData, const RU_PassiveData&> passive;
    RU_PassiveData entry;
    entry.data.SetSize(7990);
    passive.Add(entry);
    EXPECT_EQ(TCOM_WritePassiveDataParameters(passive), 10);
    EXPECT_TRUE(link.sent.empty());
}

TEST_F(BuilderTest, ThePduLimitIs8000Bytes)
{
    Bytes pdu(8001, 0);
    pdu[0] = 27;
    SendUdata(0, 8001, reinterpret_cast<char*>(pdu.data()));
    EXPECT_TRUE(link.sent.empty());
    SendUdata(0, 8000, reinterpret_cast<char*>(pdu.data()));
    ASSERT_EQ(link.sent.size(), 1u);
    EXPECT_EQ(link.sent[0].size(), 8000u);
}

TEST_F(BuilderTest, TheLargestExpectedListFillsBothCountBytes)
{
    // 1200 list bytes would hold 600 units, but each count is one byte: 255 + 255 is the most.
    link.onSend = [](const Bytes&) { PostReply({20, 0}); };
    EXPECT_EQ(TCOM_SetIDB_ExpectedList(Units(255), Units(255)), 0);
    ASSERT_EQ(link.sent.size(), 1u);
    EXPECT_EQ(link.sent[0].size(), 1023u);
    EXPECT_EQ(link.sent[0][0], 19);
    EXPECT_EQ(link.sent[0][1], 255);
    EXPECT_EQ(link.sent[0][512], 255);
}

TEST_F(BuilderTest, AChunkedRequestReturnsItsFirstFailure)
{
    std::vector<Bytes> replies = {{64, 5, 0}, {64, 0, 1, 4, 1, 5, 6, 7, 8, 0, 1, 9}};
    link.onSend = [&replies](const Bytes&)
    {
        PostReply(replies.front());
        replies.erase(replies.begin());
    };
    CByteArray ids;
    ids.SetSize(16 * 4);
    SpecificDynamic_EC_Parameters out;
    EXPECT_EQ(TCOM_GetSpecificDynamicData(static_cast<FuncType>(4), 1, ids, out), 5);
    EXPECT_EQ(link.sent.size(), 2u);
    EXPECT_EQ(out.count, 1); // the chunk that succeeded still reached the caller
}

TEST_F(BuilderTest, TheBatteryReportWaitOutlastsTheReplyTimeLimit)
{
    // The check lasts as long as the station tests: its report comes long after any reply would.
    const DWORD limit = kolm::ReplyTimeLimit();
    kolm::SetReplyTimeLimit(50);
    const UINT_PTR timer = SetTimer(nullptr, 0, 300,
                                    [](HWND, UINT, UINT_PTR id, DWORD)
                                    {
                                        KillTimer(nullptr, id);
                                        PostReply({87, 0});
                                    });
    EXPECT_EQ(TCOM_GetBatteryBackupTime(), 0);
    KillTimer(nullptr, timer);
    kolm::SetReplyTimeLimit(limit);
}

TEST_F(BuilderTest, AbortEndsThePendingBatteryReportWait)
{
    // A user action inside the report wait: a message of the test's own window calls the abort.
    WNDCLASS wc{};
    wc.lpfnWndProc = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
    {
        if (message == WM_USER)
        {
            TCOM_CheckBatteryBackupTimeAbort();
            return 0;
        }
        return DefWindowProc(hwnd, message, wParam, lParam);
    };
    wc.lpszClassName = "AbortTestWindow";
    RegisterClass(&wc);
    HWND window = CreateWindow("AbortTestWindow", "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    PostMessage(window, WM_USER, 0, 0);
    EXPECT_EQ(TCOM_GetBatteryBackupTime(), 2);
    ASSERT_EQ(link.sent.size(), 1u);
    EXPECT_EQ(link.sent[0], Bytes{88});
    // The report itself ends the wait with its result.
    PostReply({87, 0});
    EXPECT_EQ(TCOM_GetBatteryBackupTime(), 0);
    DestroyWindow(window);
}

} // namespace
} // namespace kolmtest
