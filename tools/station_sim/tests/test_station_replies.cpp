// Every reply layout of the simulated station read back by the terminal's own builders and decoder:
// what the model holds is what the terminal gets.
#include "protocol_fixture.h"

#include "general/conv_tables.h"
#include "test_support/idb_builder.h"
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/protocol/element_writes.h"
#include "kolm/protocol/kolm_transfer.h"
#include "kolm/protocol/request_builders.h"
#include "tools/station_sim/station_model.h"

namespace
{

using station_sim::StationData;

// One call of the report callback that SetUp gives to TCOM_Init, holding its own copy of the bytes
// so that a test can compare them after the callback has returned.
struct Report
{
    unsigned short id;
    int result;
    kolmtest::Bytes data;
};
// Global because the recording callback captures nothing and so cannot reach the fixture. It
// outlives each test, which is why SetUp empties it.
std::vector<Report> g_reports;

// Takes the length from the CString rather than stopping at a NUL, so a stray NUL inside or after
// a name makes a comparison fail.
std::string Str(const CString& text)
{
    return std::string(text.GetString(), static_cast<std::size_t>(text.GetLength()));
}

// The text as a fixed-width field gives it back: cut at the width or filled with blanks.
// Fixed("R2B", 7) is "R2B" and four blanks.
std::string Fixed(const std::string& text, std::size_t width)
{
    std::string out = text.substr(0, width);
    out.resize(width, ' ');
    return out;
}

// The terminal's message layer on a link whose far end is the station model.
class StationRoundTrip : public kolmtest::ProtocolTest
{
protected:
    // SetUp calls TCOM_Init itself, with the callback that records reports.
    bool StartsMessageLayer() const override { return false; }
    void SetUp() override
    {
        ProtocolTest::SetUp();
        g_reports.clear();
        TCOM_Init([](int) {},
                  [](unsigned short id, OMS_kolm_result_type result, unsigned char length, char* data) {
                      g_reports.push_back({id, result, kolmtest::Bytes(data, data + length)});
                  },
                  reinterpret_cast<HINSTANCE>(1));
        // Hands each PDU the terminal sends to the model and posts the replies in the model's
        // order. Only the replies of the outcome are used, so a release the model asks for does
        // not drop this link. It is set before Connect, so that nothing sent from then on goes
        // unanswered.
        link.onSend = [this](const kolmtest::Bytes& pdu)
        {
            for (const station_sim::Bytes& reply : model.Answer(pdu).replies)
                kolmtest::PostReply(reply);
        };
        Connect();
    }

    station_sim::StationModel model;
};

// One set of data is loaded and then read back layout by layout. Two steps change the model on the
// way, the parameter write and the refusal set for 79, so the checks after each of them depend on
// the order.
TEST_F(StationRoundTrip, ListsTablesAndTextsArriveAsTheStationHoldsThem)
{
    StationData d;
    d.timeslotsA = {5, 6};
    d.timeslotsB = {7, 8};
    d.timeslotsC = {9};
    d.timeslotsD = {10};
    // The empty name in the middle has to keep its place: the long one is still expected at index
    // 2.
    d.faultNames = {"Fan", "", std::string(300, 'x')}; // the long one travels in two entries
    d.unitNames = {"PSU", "TRU"};
    d.software = {3, "ram", "flash", ""};
    // Each entry is unit type, instance, four-byte id and data. The third has the same id as the
    // first but belongs to unit 21/0, so an answer that matched on the id alone would show up as
    // one parameter too many.
    d.parameters = {{20, 0, {0, 0, 0, 1}, {1, 2}}, {20, 0, {0, 0, 0, 2}, {3}}, {21, 0, {0, 0, 0, 1}, {4}}};
    d.cabinetCapabilities = {{3, {1, 2, 3}}, {4, {}}};
    d.imbalance.value = 9;
    d.imbalance.rowA[0] = 1;
    // All 32 bits set, to show a value cut short on the way; the cells not set here are expected
    // to read 0.
    d.imbalance.rowB[63] = 0xFFFFFFFF;
    d.frequencies = {{1, 2, 3}, {4, 5, 6}};
    d.switchInformation = {{1, 0}, {0, 1}};
    d.alarmPorts = {{10, 1, 2, 3, 0x8001}};
    d.rusHardware = {{1, {{1, 400, 2}, {2, 0xFFFF, 6}}}, {2, {}}};
    d.rusSoftware = {"one", "two"};
    d.extRusSoftware = {8, 9, "three", "four"};
    // The first and the last of the 192 port statuses, so that a shift or a short answer is
    // noticed at either end.
    d.alarmPortStatus[0] = 1;
    d.alarmPortStatus[191] = 2;
    d.configurationAnswer = std::string(255, 'c');
    d.productNames = {{1, 2, 3, "short"}, {4, 5, 6, std::string(25, 'p')}};
    d.marketNames = {{7, 8, 9, "market"}};
    model.SetData(d);

    OMS_kolm_ts_usage_list ab;
    ASSERT_EQ(TCOM_GetTimeslotUsage(&ab), 0);
    // The lists come back with a leading entry of 7 ahead of the slots the model holds: {5, 6}
    // reads as {7, 5, 6}, hence a count of 3 for two slots. The same holds for C and D below,
    // where the single slot is at index 1.
    EXPECT_EQ(ab.count, 3);
    EXPECT_EQ((std::vector<int>(ab.pcmA, ab.pcmA + 3)), (std::vector<int>{7, 5, 6}));
    EXPECT_EQ((std::vector<int>(ab.pcmB, ab.pcmB + 3)), (std::vector<int>{7, 7, 8}));
    TimeslotUsagePCM_C_D_List cd;
    ASSERT_EQ(TCOM_GetTimeslotUsagePCM_C_D(cd), 0);
    EXPECT_EQ(cd.count, 2);
    EXPECT_EQ(cd.pcmC[1], 9);
    EXPECT_EQ(cd.pcmD[1], 10);

    // The code picks the getter, the expected size and the expected names, and labels a failure.
    for (int code : {43, 57, 45, 59})
    {
        CStringArray names;
        const OMS_kolm_result_type result = code == 43   ? TCOM_GetFaultNames(1, 2, names)
                                            : code == 57 ? TCOM_GetFaultNamesXFR(1, 2, names)
                                            : code == 45 ? TCOM_GetRU_Names(1, names)
                                                         : TCOM_GetRU_NamesXFR(1, names);
        ASSERT_EQ(result, 0) << code;
        // The size belongs to the layout and not to the names held: three fault names and two unit
        // names both come back as 48 entries, or as 96 through the XFR getters.
        ASSERT_EQ(names.GetSize(), code == 43 || code == 45 ? 48 : 96) << code;
        const std::vector<std::string>& want = code == 43 || code == 57 ? d.faultNames : d.unitNames;
        for (std::size_t i = 0; i < want.size(); ++i)
            EXPECT_EQ(Str(names[static_cast<int>(i)]), want[i]) << code << " name " << i;
        // The first entry past the names held must be empty.
        EXPECT_EQ(Str(names[static_cast<int>(want.size())]), "") << code;
    }

    Kolm_SW_Information sw;
    ASSERT_EQ(TCOM_GetKolm_SW_Information(sw), 0);
    EXPECT_EQ(sw.swFunctionality, 3);
    EXPECT_EQ(Str(sw.ramFilePackage), "ram");
    EXPECT_EQ(Str(sw.flashFilePackage), "flash");
    EXPECT_EQ(Str(sw.flashBackupFilePackage), "");

    // Asked for three parameters of unit 20/0: the two it has come back; 65 adds the third.
    CByteArray ids;
    for (BYTE b : {0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 9})
        ids.Add(b);
    SpecificDynamic_EC_Parameters dynamic;
    ASSERT_EQ(TCOM_GetSpecificDynamicData(static_cast<FuncType>(20), 0, ids, dynamic), 0);
    // The unit has no parameter with the id ending in 9; it is left out of the answer and the
    // request still succeeds.
    EXPECT_EQ(dynamic.count, 2);
    ASSERT_EQ(dynamic.dataLengths.GetSize(), 2);
    EXPECT_EQ(dynamic.dataLengths[0], 2);
    EXPECT_EQ(dynamic.dataLengths[1], 1);
    ASSERT_EQ(dynamic.data.GetSize(), 3);
    // The data of all parameters lies end to end, and the lengths tell where each begins: 2 and 1
    // put the second parameter's only byte at index 2.
    EXPECT_EQ(dynamic.data[2], 3);
    // Ids are four bytes each, so index 7 is the last byte of the second id.
    EXPECT_EQ(dynamic.parameterIds[7], 2);
    SpecificDynamic_EC_Parameters write;
    write.unitTypes.Add(20);
    write.instances.Add(0);
    for (BYTE b : {0, 0, 0, 9})
        write.parameterIds.Add(b);
    // The lengths, ids and data are separate arrays that must agree with each other and with
    // count: one parameter, four id bytes, one length of 1 and one data byte.
    write.dataLengths.Add(1);
    write.data.Add(0x5A);
    write.count = 1;
    ASSERT_EQ(TCOM_WriteSpecificDynamicParameters(write), 0);
    ASSERT_EQ(TCOM_GetSpecificDynamicData(static_cast<FuncType>(20), 0, ids, dynamic), 0);
    // The result object is used a second time and holds three parameters, not five, so the getter
    // replaces what was there. The new byte follows the 2 + 1 bytes of the first two, at index 3.
    EXPECT_EQ(dynamic.count, 3);
    EXPECT_EQ(dynamic.data[3], 0x5A);

    CArray<ExtendedCabinetCapability, const ExtendedCabinetCapability&> cabinet;
    ASSERT_EQ(TCOM_GetExtendedCabinetCapabilities(cabinet), 0);
    ASSERT_EQ(cabinet.GetSize(), 2);
    EXPECT_EQ(cabinet[0].capabilityId, 3);
    EXPECT_EQ(cabinet[0].dataLength, 3);
    EXPECT_EQ(cabinet[0].data[2], 3);
    EXPECT_EQ(cabinet[1].dataLength, 0);

    RXPathImbalanceHistogram histogram;
    ASSERT_EQ(TCOM_GetRXPathImbalanceHistogram(2, histogram), 0);
    EXPECT_EQ(histogram.value, 9);
    EXPECT_EQ(histogram.rowA[0], 1u);
    EXPECT_EQ(histogram.rowB[63], 0xFFFFFFFFu);
    EXPECT_EQ(histogram.rowA[1], 0u);
    model.SetResult(79, 12); // a refusal carries no histogram
    EXPECT_EQ(TCOM_GetRXPathImbalanceHistogram(2, histogram), 12);
    // The terminal's stored reply must not keep the 9 of the answer before, or a refused request
    // could pass for a fresh histogram.
    EXPECT_EQ(kolm::Replies().imbalance.value, 0);

    CArray<RU_Frequency, const RU_Frequency&> frequencies;
    ASSERT_EQ(TCOM_GetFrequencies(frequencies), 0);
    ASSERT_EQ(frequencies.GetSize(), 2);
    EXPECT_EQ(frequencies[1].funcType, 4);
    EXPECT_EQ(frequencies[1].instance, 5);
    EXPECT_EQ(frequencies[1].frequencySystem, 6);

    CArray<TRX_UCHC_SwitchInformation, const TRX_UCHC_SwitchInformation&> uchc;
    ASSERT_EQ(TCOM_GetUCHC_SwitchInformation(uchc), 0);
    ASSERT_EQ(uchc.GetSize(), 2);
    EXPECT_EQ(uchc[0].value1, 1);
    EXPECT_EQ(uchc[1].value2, 1);

    AlarmPortConfiguration ports;
    ASSERT_EQ(TCOM_GetAlarmPortCapabilities(ports), 0);
    // The function, port instance, port id and capability lists run in parallel: index 0 of each
    // describes the same port.
    ASSERT_EQ(ports.funcList.GetSize(), 1);
    EXPECT_EQ(static_cast<int>(ports.funcList[0].funcType), 10);
    EXPECT_EQ(ports.funcList[0].instance, 1);
    EXPECT_EQ(ports.portInstanceList[0], 2);
    EXPECT_EQ(ports.portIdList[0], 3);
    EXPECT_EQ(ports.capabilityList[0], 0x8001);

    CArray<RUS_HW_Info, const RUS_HW_Info&> rus;
    ASSERT_EQ(TCOM_GetRUS_HW_Information(rus), 0);
    ASSERT_EQ(rus.GetSize(), 2);
    EXPECT_EQ(rus[0].mctrCount, 2);
    EXPECT_EQ(rus[0].mctr[1].maxPower, 0xFFFF);
    EXPECT_EQ(rus[0].mctr[1].maxTrx, 6);
    EXPECT_EQ(rus[1].reNumber, 2);
    EXPECT_EQ(rus[1].mctrCount, 0);

    RUS_SW_Info rusSw;
    ASSERT_EQ(TCOM_GetRUS_SW_Information(rusSw), 0);
    EXPECT_EQ(Str(rusSw.text1), "one");
    EXPECT_EQ(Str(rusSw.text2), "two");
    ExtRUS_SW_Info ext;
    ASSERT_EQ(TCOM_GetExtRUS_SW_Information(1, ext), 0);
    EXPECT_EQ(ext.byte1, 8);
    EXPECT_EQ(ext.byte2, 9);
    EXPECT_EQ(Str(ext.text1), "three");
    EXPECT_EQ(Str(ext.text2), "four");

    CByteArray status;
    ASSERT_EQ(TCOM_GetAlarmportPortConfigStatus(status), 0);
    ASSERT_EQ(status.GetSize(), 192);
    EXPECT_EQ(status[0], 1);
    EXPECT_EQ(status[191], 2);

    CString answer;
    const BYTE config[] = {1, 2};
    ASSERT_EQ(TCOM_SendConfigurationData(1, 2, config, 2, answer), 0);
    EXPECT_EQ(Str(answer), d.configurationAnswer);

    CArray<HW_ProdName, const HW_ProdName&> products;
    ASSERT_EQ(TCOM_GetHW_ProdName(products), 0);
    ASSERT_EQ(products.GetSize(), 2);
    EXPECT_EQ(Str(products[0].name), Fixed("short", 20));
    EXPECT_EQ(Str(products[1].name), std::string(20, 'p')); // cut to its width
    EXPECT_EQ(static_cast<int>(products[1].funcType), 5);
    EXPECT_EQ(products[1].unitIndex, 6);
    CArray<HW_MarketName, const HW_MarketName&> markets;
    ASSERT_EQ(TCOM_GetHW_MarketName(markets), 0);
    ASSERT_EQ(markets.GetSize(), 1);
    EXPECT_EQ(Str(markets[0].name), Fixed("market", 32));
    EXPECT_EQ(markets[0].firstValue, 7);
}

// Makes n units that differ in serial number, "S0", "S1" and so on, which lets a test check their
// order. The unit index is one byte, so it repeats from 256 units on.
std::vector<station_sim::DetectedUnit> Units(std::size_t n)
{
    std::vector<station_sim::DetectedUnit> units;
    for (std::size_t i = 0; i < n; ++i)
        units.push_back({1, static_cast<std::uint8_t>(i % 3), static_cast<std::uint8_t>(i), 0x0102, "TRU",
                         "PN 100 0002/1", "R2B", "S" + std::to_string(i), "last", 2, 'R', 3, 4});
    return units;
}

// The init call gives the total, and each following call fetches the next part until that many
// units have arrived.
TEST_F(StationRoundTrip, DetectedHardwareComesAllAtOnceOrAsACountAndItsParts)
{
    // Units the station holds, units per part, and the parts the loop takes.
    struct Case
    {
        std::size_t units;
        std::size_t part;
        int parts;
    };
    // 25 units in parts of 10 come as 10, 10 and 5, so three parts; with no units the loop asks
    // for none.
    for (const Case c : {Case{0, 10, 0}, Case{3, 10, 1}, Case{25, 10, 3}})
    {
        StationData d = model.Data();
        d.hardware = Units(c.units);
        d.hardwarePart = c.part;
        model.SetData(d);

        // A start value no case expects, so that a count left unwritten fails even when the
        // station holds no units.
        WORD count = 99;
        ASSERT_EQ(TCOM_GetHW_InformationX_Init(count), 0);
        ASSERT_EQ(count, c.units);
        std::vector<std::string> serials;
        int parts = 0;
        // The limit on parts ends the loop if the station keeps answering with empty ones.
        while (serials.size() < count && parts < 10)
        {
            CArray<DetectedHW_Info, const DetectedHW_Info&> part;
            ASSERT_EQ(TCOM_GetHW_InformationX(part), 0);
            ++parts;
            for (int i = 0; i < part.GetSize(); ++i)
                serials.push_back(Str(part[i].serialNumber));
        }
        EXPECT_EQ(parts, c.parts) << c.units;
        ASSERT_EQ(serials.size(), c.units);
        for (std::size_t i = 0; i < c.units; ++i)
            EXPECT_EQ(serials[i], Fixed("S" + std::to_string(i), 13));
    }

    // All at once, every field of an entry.
    StationData d = model.Data();
    d.hardware = Units(2);
    model.SetData(d);
    CArray<DetectedHW_Info, const DetectedHW_Info&> hw;
    ASSERT_EQ(TCOM_GetHW_Information(hw), 0);
    ASSERT_EQ(hw.GetSize(), 2);
    // The second entry is checked because its fields only line up if the first was read at its
    // full length.
    const DetectedHW_Info& e = hw[1];
    EXPECT_EQ(e.firstValue, 1);
    EXPECT_EQ(static_cast<int>(e.funcType), 1);
    EXPECT_EQ(e.unitIndex, 1);
    EXPECT_EQ(e.variantCode, 0x0102);
    EXPECT_EQ(Str(e.unitType), Fixed("TRU", 12));
    EXPECT_EQ(Str(e.productNumber), Fixed("PN 100 0002/1", 22));
    EXPECT_EQ(Str(e.revision), Fixed("R2B", 7));
    EXPECT_EQ(Str(e.lastText), Fixed("last", 20));
    EXPECT_EQ(e.cabinet, 2);
    // The station holds the letter; the terminal turns it into the id of its conversion table.
    EXPECT_EQ(e.rackPosition, g_rackPosTypeConvTableObj.TextToID(CString("R")));
    EXPECT_EQ(e.shelf, 3);
    EXPECT_EQ(e.slot, 4);
}

TEST_F(StationRoundTrip, AStartedMonitorReports)
{
    StationData d = model.Data();
    d.monitorResult = 1;
    d.monitorData = {4, 5, 6};
    model.SetData(d);
    ASSERT_EQ(TCOM_StartMonitor("Temperature", 2, 0x0304, 1), 0);
    // The start is answered by its own result, and the report is delivered only when the waiting
    // messages are pumped.
    velk::PumpWaitingMessages();
    ASSERT_EQ(g_reports.size(), 1u);
    EXPECT_EQ(g_reports[0].id, 0x0304);
    EXPECT_EQ(g_reports[0].result, 1);
    EXPECT_EQ(g_reports[0].data, (kolmtest::Bytes{4, 5, 6}));
    TCOM_StopMonitor(0x0304, 2); // no answer, no report
    velk::PumpWaitingMessages();
    EXPECT_EQ(g_reports.size(), 1u);
}

// The offset in the image of element `id` of the station-level block, and its record's length.
std::pair<std::size_t, std::size_t> FindElement(const kolmtest::Bytes& image, int id)
{
    CDBH_IDB_Obj idb;
    idb.DBH_PrepareWriteIDBX(static_cast<DWORD>(image.size()));
    idb.SetPacket(static_cast<WORD>(image.size()), image.data(), false);
    std::pair<std::size_t, std::size_t> found{0, 0};
    // An image that does not parse leaves the pair at zero, which the caller's check on the length
    // catches.
    if (idb.DBH_WriteIDBX_Done() == oms_kolm_result_ok)
        for (int i = 0; i < idb.GetCDB()->GetChildCount(); ++i)
        {
            const CDBH_IDB_Element* e = idb.GetCDB()->GetChild(i);
            // The first match wins, since a length other than zero stops later ones. The pointers
            // are turned into an offset here, before ClearIDB, so the result does not depend on
            // the parsed image.
            if (e->GetElementID() == id && found.second == 0)
                found = {static_cast<std::size_t>(e->Bound().data - idb.GetImage()), e->Bound().length};
        }
    idb.ClearIDB();
    return found;
}

TEST_F(StationRoundTrip, AnElementIsReadFromTheImageUnlessWrittenSince)
{
    IDB_Element element;
    // An element the image does not hold is refused inside the layout.
    EXPECT_EQ(TCOM_ReadIDB_Element(static_cast<ElementId>(90), element), oms_kolm_result_read_element_failed);

    idb_builder::ImageRequest request;
    kolmtest::Bytes image = idb_builder::Build(request).image;
    // FindElement passes the size on as a WORD, which would cut a larger image.
    ASSERT_LT(image.size(), 65536u);
    const auto [at90, length90] = FindElement(image, 90);
    // The record has three bytes ahead of its data, so at least four are needed for the patch at
    // offset 3 to hit a data byte. The terminal is then expected to report the length without
    // those three.
    ASSERT_GE(length90, 4u);
    image[at90 + 3] = 0x42;
    model.SetImage(image);
    ASSERT_EQ(TCOM_ReadIDB_Element(static_cast<ElementId>(90), element), 0);
    EXPECT_EQ(element.id, 90);
    EXPECT_EQ(element.length, length90 - 3);
    EXPECT_EQ(element.data[0], 0x42);

    const BYTE written90[] = {0x24};
    ASSERT_EQ(TCOM_WriteElement(90, 1, written90), 0);
    // The written value now hides the image's: one byte of 0x24 in place of the record patched
    // with 0x42.
    ASSERT_EQ(TCOM_ReadIDB_Element(static_cast<ElementId>(90), element), 0);
    EXPECT_EQ(element.length, 1);
    EXPECT_EQ(element.data[0], 0x24);
    const BYTE written31[] = {0x11, 1, 2, 3, 4, 5, 0x77}; // interface type 1: seven data bytes
    ASSERT_EQ(TCOM_WriteElement(31, 7, written31), 0);
    ASSERT_EQ(TCOM_ReadIDB_Element(static_cast<ElementId>(31), element), 0);
    EXPECT_EQ(element.length, 7);
    EXPECT_EQ((kolmtest::Bytes(element.data, element.data + 7)), kolmtest::Bytes(written31, written31 + 7));
}

} // namespace
