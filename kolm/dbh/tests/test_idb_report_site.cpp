// The site-specific data report on whole images: golden reports of both station families, the
// progress sequence and a cancel, and the sections' rules where the goldens cannot show them.
#include "general/conv_tables.h"
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/idb/idb_report_file.h"

#include "test_support/idb_builder.h"

#include "kolm/dbh/elements/unit_elements_position.h"
#include "kolm/dbh/elements/elements_identity.h"
#include "kolm/dbh/elements/elements_nodes.h"
#include "kolm/dbh/elements/unit_elements_connections.h"
#include "kolm/dbh/format_dbh.h"
#include "kolm/dbh/unit_blocks.h"
#include "test_support/golden.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <iterator>
#include <sstream>

namespace
{

using namespace idb_builder;

// A unit's passive parameters: id text and value.
using ParameterList = ParameterValues;

// The tests run on an image built in memory: NewerFamily or a test's own unit list makes the IDB,
// Report runs it into a string and CheckGolden compares that string with a stored file. Tests of a
// single rule look at the string or the log directly.
class IdbReportTest : public IdbTest
{
protected:
    // The image of units with the passive data lists of some of them replaced.
    Bytes WithPassiveData(OMS_kolm_struct_rev_type rev, const std::vector<Unit>& units,
                          const std::map<std::pair<int, int>, ParameterList>& lists)
    {
        ImageRequest request;
        request.rev = rev;
        request.units = units;
        return WithParameters(request, lists);
    }

    // The outer key of the lists is function type and instance, not the unit's number: {20, 0} is
    // the first kALNA, whatever its place among the passive units.
    CDBH_IDB_Obj& IdleWith(OMS_kolm_struct_rev_type rev, const std::vector<Unit>& units,
                           const std::map<std::pair<int, int>, ParameterList>& lists)
    {
        return Loaded(WithPassiveData(rev, units, lists));
    }

    CDBH_IDB_Obj& NewerFamily();

    // The result starts as a failure, so a run that never reached the report cannot look like a
    // good one. The text is what the report wrote, before any change of line ends.
    struct ReportRun
    {
        std::string text;
        OMS_kolm_result_type result = oms_kolm_result_not_ok;
        std::vector<int> progress;
    };

    // The argument cancelAt counts the progress calls from 1. The default -1 never equals a count,
    // so such a run goes through to its end.
    static ReportRun Report(CDBH_IDB_Obj& idb, const std::vector<const char*>& operations,
                            std::vector<UINT> alna = {}, int power = 1, int battery = 1, int cancelAt = -1)
    {
        CList<CString, CString> ops;
        for (const char* op : operations)
            ops.AddTail(op);
        CArray<CString, CString> extra;
        extra.Add("Extra text block");
        CUIntArray alnaTypes;
        for (UINT t : alna)
            alnaTypes.Add(t);
        ReportRun run;
        std::ostringstream out;
        run.result = idb.SaveSiteSpecificData(
            out, ops, extra, alnaTypes,
            [&](const CString& text, int percent) -> DWORD
            {
                EXPECT_EQ(std::string(text), "Saving site specific data...");
                run.progress.push_back(percent);
                // The percentage is recorded before the decision, so the call that cancels is
                // itself in the list. A return value other than 0 asks the report to stop.
                return int(run.progress.size()) == cancelAt ? 1 : 0;
            },
            power, battery);
        // The text is taken whatever the result was, because the tests of a cancel and of an
        // unread IDB look at what was written up to that point.
        run.text = out.str();
        return run;
    }

    // The report through the report file, compared with its golden file byte for byte.
    void CheckGolden(const ReportRun& run, const std::string& golden)
    {
        // The report writes a mixture of "\n" and CR LF. Only the report file makes each line end
        // one CR LF, so the string has to go through it before it can equal the golden bytes.
        const std::string path = Path(golden);
        {
            // The inner block ends the life of the file object, so the report is closed and
            // complete on disk before it is compared.
            DBH_ReportFile file;
            ASSERT_TRUE(file.Open(path));
            file << run.text;
            ASSERT_TRUE(file.Close());
        }
        EXPECT_GOLDEN_FILE(path, golden);
        const std::string goldenPath = velk_test::GoldenPath(golden).string();
        // Single-byte text: the degree sign is the one byte 0xB0 of code page 1252.
        std::string utf8;
        // The conversion runs on the golden file itself, not on the new report. A byte that code
        // page 1252 does not define makes iconv fail, which shows in the exit status that pclose
        // returns.
        if (FILE* pipe = popen(("iconv -f CP1252 -t UTF-8 '" + goldenPath + "'").c_str(), "r"))
        {
            char chunk[4096];
            for (size_t n; (n = fread(chunk, 1, sizeof chunk, pipe)) > 0;)
                utf8.append(chunk, n);
            EXPECT_EQ(pclose(pipe), 0);
        }
        // In UTF-8 the degree sign is the pair C2 B0. The literal is split before the C because a
        // hexadecimal escape would otherwise take that letter as one more digit.
        EXPECT_NE(utf8.find("\xC2\xB0"
                            "C"),
                  std::string::npos);
        // A golden file that some editor saved as UTF-8 would have a C2 byte before each degree
        // sign. The raw file must not contain that byte at all.
        EXPECT_EQ(ReadFile(goldenPath).find("\xC2"), std::string::npos);
    }
};

// These texts switch sections of the report on. Without them the sections for compensation, node
// information and GPS are missing, while the rest of the report stays the same.
const std::vector<const char*> kAllOperations = {
    "Define T&F Compensation...", "Node Parameters...",         "CPRI...",
    "Define GPS Parameters...",   "Define TF Holdover Mode...", "Define Kolm Identity...",
};

// The constants are the plain type numbers, and the same numbers are the first part of the keys in
// the parameter lists: kLossDelay with instance 2 is {19, 2}.
constexpr FuncType kDX = FuncType(0);
constexpr FuncType kTRX = FuncType(1);
constexpr FuncType kECU = FuncType(2);
constexpr FuncType kPassive3 = FuncType(3);
constexpr FuncType kPSU = FuncType(5);
constexpr FuncType kBFU = FuncType(6);
constexpr FuncType kCabinet = FuncType(7);
constexpr FuncType kBattery = FuncType(13);
constexpr FuncType kLossDelay = FuncType(19);
constexpr FuncType kALNA = FuncType(20);
constexpr FuncType kTMA = FuncType(21);
constexpr FuncType kCable = FuncType(22);
constexpr FuncType kAntenna = FuncType(47);
constexpr FuncType kALNA70 = FuncType(70);
constexpr FuncType kCabinetSub = FuncType(102);
constexpr FuncType kPDU = FuncType(144);
constexpr FuncType kRUS = FuncType(151);
constexpr FuncType kMCTR = FuncType(153);

// Values of more than one byte have their high byte first: 00 68 is 104 and 01 2C is 300. The
// frequency range in RX0004 is two such numbers, the number of channels and then the first
// channel.
const ParameterList kAlnaParameters = {
    {"RX0007", {2}},                      // TMA type
    {"RX0006", {0x00, 0x68}},             // 104: 375 ns
    {"RX0001", {0x00, 0x01}},             // 1: 4 ns
    {"RX0003", {0xFF, 0x00}},             // -3 dB
    {"RX0004", {0x00, 0x02, 0x02, 0x00}}, // 2 channels from 512
    {"RX0005", {0x00, 0x64, 0x01, 0x2C}}, // 100 and 300 mA
};

void AddAlarms(CDBH_IDB_Obj& idb)
{
    ExternalAlarmList alarms;
    const char* const texts[] = {"DOOR OPEN", "MAINS FAIL"};
    for (int i = 0; i < 2; ++i)
    {
        // The setter is handed pointers, but the alarms and their texts remain the test's own.
        // They must live until DBH_SetExtal has returned, and the loop below then frees each text
        // before the alarm that points to it.
        auto* alarm = new ExternalAlarm;
        alarm->inletNo = BYTE(i + 1);
        alarm->alarmId = DWORD(i);
        alarm->severity = 1;
        alarm->type = DWORD(i);
        alarm->text = new CString(texts[i]);
        alarms.Add(alarm);
    }
    EXPECT_EQ(idb.DBH_SetExtal(alarms), oms_kolm_result_ok);
    for (ExternalAlarm* alarm : alarms)
    {
        delete alarm->text;
        delete alarm;
    }
    ARAE_FaultList faults;
    auto* fault = new ARAE_Fault;
    // The fault sits on inlet 1, the inlet the loop above gave to "DOOR OPEN".
    fault->inletNo = 1;
    fault->antennaInstance = 3;
    faults.Add(fault);
    idb.SetARAE_Faults(faults);
    delete fault;
}

// A newer-family IDB with something in every section the report has for that family.
CDBH_IDB_Obj& IdbReportTest::NewerFamily()
{
    // Some units are here for a special case: loss delay 3 becomes a member of a REG group further
    // down, the BFU is prepared and not expected, and kPassive3 has an instance 9 although the
    // transceivers end at 2.
    const std::vector<Unit> units = {
        {dbh_MainFunction, 1, kDX, 0},           {dbh_MainFunction, 2, kTRX, 0},
        {dbh_MainFunction, 3, kTRX, 1},          {dbh_MainFunction, 4, kTRX, 2},
        {dbh_MainFunction, 5, kECU, 0},          {dbh_MainFunction, 6, kRUS, 0},
        {dbh_MainFunction, 7, kMCTR, 0},         {dbh_SubFunction, 1, kPSU, 0},
        {dbh_SubFunction, 2, kPSU, 1},           {dbh_SubFunction, 3, kBFU, 2, 'P'},
        {dbh_SubFunction, 4, kCabinetSub, 0},    {dbh_SubFunction, 5, kCabinetSub, 1},
        {dbh_SubFunction, 6, kCabinetSub, 2},    {dbh_SubFunction, 7, kPDU, 0},
        {dbh_PassiveFunction, 1, kAntenna, 0},   {dbh_PassiveFunction, 2, kALNA, 0},
        {dbh_PassiveFunction, 3, kTMA, 0},       {dbh_PassiveFunction, 4, kALNA70, 0},
        {dbh_PassiveFunction, 5, kLossDelay, 2}, {dbh_PassiveFunction, 6, kLossDelay, 3},
        {dbh_PassiveFunction, 7, kBattery, 0},   {dbh_PassiveFunction, 8, kPassive3, 0},
        {dbh_PassiveFunction, 9, kPassive3, 9},  {dbh_PassiveFunction, 10, kPassive3, 4},
        {dbh_CableFunction, 1, kCable, 0},
    };
    // Only units with an entry get their parameters replaced. Loss delay 3, for one, has none and
    // keeps what the image builder gives it.
    CDBH_IDB_Obj& idb =
        IdleWith(oms_kolm_struct_rev_55_0, units,
                 {{{20, 0}, kAlnaParameters},
                  {{21, 0}, {{"RX0007", {4}}, {"RX0005", {0x00, 0x64, 0x01, 0x2C}}}},
                  {{70, 0}, {{"RX0004", {0x00, 0x03, 0x03, 0xCF}}}}, // 3 channels from 975
                  {{19, 2}, {{"RX0002", {0x01, 0x00}}, {"RX0001", {0x00, 0x68}}}},
                  {{22, 0}, {{"RX0001", {0xFF, 0x00}}}},
                  {{47, 0}, {{"RX0003", {1}}, {"RX0004", {0, 0, 0, 2}}, {"RX0005", {0, 0, 0, 3}}}}});
    SetType(idb, dbh_MainFunction, 1, "DUG", 0);
    SetType(idb, dbh_MainFunction, 6, "RUS 01");
    SetType(idb, dbh_PassiveFunction, 1, "ANTENNA");
    SetType(idb, dbh_PassiveFunction, 2, "ALNA");
    SetType(idb, dbh_PassiveFunction, 3, "TMA");
    SetType(idb, dbh_PassiveFunction, 4, "ALNA2");
    SetType(idb, dbh_PassiveFunction, 5, "DELAY");
    SetType(idb, dbh_PassiveFunction, 6, "GROUPED");
    SetType(idb, dbh_PassiveFunction, 7, "BATTERY");
    SetType(idb, dbh_PassiveFunction, 8, "Kolm Hodu");
    SetType(idb, dbh_PassiveFunction, 9, "Kolm_Hodu");
    SetType(idb, dbh_PassiveFunction, 10, "CDU_SPL_LOSS");
    SetType(idb, dbh_CableFunction, 1, "CABLE");

    OMS_kolm_transmission_interf_conf_type conf;
    conf.tei = 5;
    // Type 1 is the T1 layout, so the LBO values set here are stored. For E1 the setter would
    // write CRC-4 and the spare bits instead.
    conf.interfaceType = 1;
    conf.pcmA = 1;
    conf.pcmB = 1;
    conf.lboA = 1;
    conf.lboB = 2;
    EXPECT_EQ(idb.SetTransmissionInterfConf(&conf), oms_kolm_result_ok);
    idb.SetFDL_Use(1);
    EXPECT_EQ(idb.SetQorv_Equipment(Qorv_EquipmentType(0)), oms_kolm_result_ok);
    OMS_kolm_TNOM_element_type tnom{1, 5, 123};
    EXPECT_EQ(idb.DBH_SetTNOM_Element(&tnom), oms_kolm_result_ok);
    AddAlarms(idb);
    AlarmPortConfiguration ports;
    // The four lists run in parallel: the entries at one index together describe one port. Each of
    // them needs the same number of entries, here one.
    ports.funcList.Add(FuncId{ftSCU, 0});
    ports.portInstanceList.Add(1);
    ports.portIdList.Add(0);
    ports.capabilityList.Add(0);
    EXPECT_EQ(idb.SetAlarmPortConfiguration(ports), oms_kolm_result_ok);
    EXPECT_EQ(idb.SetKolm_NGS_Configuration(NGS_ConfigurationType(2)), oms_kolm_result_ok);
    REG_ConfigurationType reg;
    reg.noOfGroups = 1;
    // The count has to match the array entries filled below it. The group joins the loss delay
    // named "GROUPED" with the MCTR.
    reg.groups[0].noOfUnits = 2;
    reg.groups[0].units[0] = FuncId{kLossDelay, 3};
    reg.groups[0].units[1] = FuncId{kMCTR, 0};
    EXPECT_EQ(idb.SetKolm_REG_Configuration(&reg), oms_kolm_result_ok);

    // The ECU's first way becomes its battery way: its unit is expected, so a battery is connected.
    auto* ecu = static_cast<CDBH_MFDB_Obj*>(idb.GetUnitDB(dbh_MainFunction, 5));
    EXPECT_TRUE(ecu->m_data.dependencyData3_0->Bound().SetValue(
        DBH_UnitDependencyData3_0::Dependency_Way_Id.offset, 1, 10));
    SSHWU_HubPosition hubs;
    // The number of entries is a field of its own beside the array, so it must be kept equal to
    // the number of Add calls.
    hubs.numberOfEntries = 2;
    hubs.entries.Add(ECUHubPosition{1, kPSU, 0});
    hubs.entries.Add(ECUHubPosition{2, kECU, 0}); // no name of its own: the line before's
    EXPECT_EQ(idb.SetSSHWU_HubPosition(hubs), oms_kolm_result_ok);
    auto way = std::make_unique<Kolm_ALD_DependencyWay>();
    // The stored record is read first and written back after a few changes, so all the fields not
    // named here keep the values of the image.
    EXPECT_EQ(idb.DBH_GetKolm_ALD_DependencyWay(*way), oms_kolm_result_ok);
    way->device[0].deviceType = 1; // a single-antenna device
    way->device[0].noOfSubUnits = 1;
    // The reference is matched with the first number of an antenna entry below: 5 and 6 find
    // theirs, while 9 exercises the case without a match.
    way->device[0].subUnit[0].antennaDataRef = 5;
    way->device[1].subUnit[0].antennaDataRef = 6;
    way->device[1].subUnit[1].antennaDataRef = 9; // no antenna has it
    EXPECT_EQ(idb.DBH_SetKolm_ALD_DependencyWay(*way), oms_kolm_result_ok);
    auto antennas = std::make_unique<Kolm_ALD_AntennaData>();
    antennas->noOfEntries = 2;
    antennas->entry[0] = Kolm_ALD_AntennaEntry{5, 100, -20, 3, 253, 0};
    antennas->entry[1] = Kolm_ALD_AntennaEntry{6, 90, 10, -2, 47, 2};
    EXPECT_EQ(idb.SetKolm_ALD_AntennaData(*antennas), oms_kolm_result_ok);
    Kolm_BatteryParameters battery;
    battery.chargingMode = 1;
    battery.chargeMaxCurrent = 30;
    battery.disconnectTemp = 55;
    battery.disconnectTempCeaseOffset = 5;
    battery.batteryType = 2;
    battery.noOfBatteryTypes = 3;
    battery.noOfParameterSets = 1;
    // The battery type is the index into the parameter sets. Type 2 therefore needs set 2 filled
    // and the number of types to be at least 3.
    Kolm_BatteryType& set = battery.batteryTypes[2];
    set.chargingVoltage = 27.3;
    set.increasedChargeVoltage = 28.1;
    set.equalizeChargeCyclicInterval = 90;
    set.equalizeChargeTime = 8;
    set.intermittentChargeConnectTime = 12;
    set.intermittentChargeConnectVoltage = 26.1;
    set.intermittentChargeDisconnectTime = 300;
    set.boostChargeTime = 5;
    set.boostChargeTriggerVoltage = 24.0;
    set.nominalTemp = 25.0;
    set.tempCompMaxVoltage = 1.5;
    set.tempCompMinVoltage = -1.5;
    set.tempCompVoltageSlope = -0.072;
    EXPECT_EQ(idb.SetBatteryParameters_26_0(&battery), oms_kolm_result_ok);
    // The image now holds two charge currents, 30 A in the record of 26:0 and 45 A in that of
    // 34:0. The later one is meant to appear in the report.
    Kolm_BatteryParameter2 battery34{45};
    EXPECT_EQ(idb.SetBatteryParameters_34_0(&battery34), oms_kolm_result_ok);
    EXPECT_EQ(idb.SetKolm_SharedBattery(1), oms_kolm_result_ok);
    // This map is global and no part of the IDB, so the entry outlives the image until it is
    // removed.
    g_Kolm_HasCapabilities.SetAt(Kolm_CapabilitieType(63), true);
    return idb;
}

TEST_F(IdbReportTest, NewerFamilyGolden)
{
    CDBH_IDB_Obj& idb = NewerFamily();
    MarkLog();
    // System type 1 suits the range from channel 512 and type 0 the one from channel 975, the two
    // ranges given to kALNA and kALNA70.
    const ReportRun run = Report(idb, kAllOperations, {1, 0});
    EXPECT_EQ(run.result, oms_kolm_result_ok);
    // The steps are not even: this family never reports 50. The exact list also shows that no
    // section calls the progress function twice.
    EXPECT_EQ(run.progress, (std::vector<int>{10, 20, 30, 40, 60, 70, 80}));
    // The capability goes before the comparison, so it is gone even if a check in CheckGolden ends
    // that function early.
    g_Kolm_HasCapabilities.RemoveKey(Kolm_CapabilitieType(63));
    CheckGolden(run, "report_newer_family.txt");
    EXPECT_EQ(GetErrorStatus(), 0);
}

TEST_F(IdbReportTest, OlderFamilyGolden)
{
    const std::vector<Unit> units = {
        {dbh_MainFunction, 1, kDX, 0},           {dbh_MainFunction, 2, kTRX, 0},
        {dbh_MainFunction, 3, FuncType(152), 0}, {dbh_SubFunction, 1, kBFU, 0},
        {dbh_SubFunction, 2, kPSU, 0, 'P'},      {dbh_PassiveFunction, 1, kAntenna, 0},
        {dbh_PassiveFunction, 2, kCabinet, 0},   {dbh_PassiveFunction, 3, kCabinet, 1},
        {dbh_PassiveFunction, 4, kBattery, 0},   {dbh_PassiveFunction, 5, kAntenna, 1},
    };
    // Voltages are in tenths of a volt, high byte first: 01 F4 is 500, or 50.0 V. The cease value
    // EX0005 is an offset below the disconnect temperature, so 50 and 5 give 45.
    ParameterList battery = {
        {"EX0001", {0x01, 0xF4}}, // 50.0 V
        {"EX0002", {0x01, 0xEA}}, // 49.0 V
        {"EX0003", {0x02, 0x08}}, // 52.0 V
        {"EX0004", {0x32}},       // 50 degrees
        {"EX0005", {0x05}},       // cease at 45
        {"EX0006", {0x07}},       // both boost kinds
        {"EX0007", {0x00}},
        {"EX0008", {0x00}},
        {"EX0009", {0x1E}},             // 30 days
        {"EX0010", {0x03}},             // 3 hours
        {"EX0011", {0x04}},             // 4 hours
        {"EX0012", {0x17, 0x01, 0x09}}, // 23 01 09
    };
    CDBH_IDB_Obj& idb =
        IdleWith(oms_kolm_struct_rev_33_0, units,
                 {{{13, 0}, battery}, {{47, 0}, {{"RX0003", {0}}, {"RX0004", {0, 0, 0, 1}}}}});
    SetType(idb, dbh_MainFunction, 1, "DXU", 4);
    SetType(idb, dbh_PassiveFunction, 1, "ANTENNA");
    SetType(idb, dbh_PassiveFunction, 2, "CABINET");
    SetType(idb, dbh_PassiveFunction, 3, "CABINET");
    SetType(idb, dbh_PassiveFunction, 4, "BATTERY", 0);
    SetType(idb, dbh_PassiveFunction, 5, "ANTENNA");
    // Two cabinets of type 11, power system 1.
    DBH_Extent& cabinets = idb.GetCDB()->m_data.kolm_Config_Id_3_0->Bound();
    ASSERT_TRUE(cabinets.SetValue(DBH_ConfigId_3_0::Number_of_Entries.offset, 1, 2));
    // One cabinet takes four bytes, the type first and the power system last. The first record
    // begins at offset 4 behind the count, the second at 8.
    const BYTE info[4] = {11, 0, 0, 1};
    ASSERT_TRUE(cabinets.Write(4, 4, info));
    ASSERT_TRUE(cabinets.Write(8, 4, info));
    // Reading the type back through the accessor proves that the bytes were put where the IDB
    // looks for them, before the report builds on it.
    ASSERT_EQ(idb.GetCabinetType(0), CabinetType(11));

    OMS_kolm_transmission_interf_conf_type conf;
    conf.tei = 61;
    // Type 0 is the E1 layout, the one with CRC-4 and spare bits. The five characters are copied
    // without a terminating zero, as the field holds only the bits.
    conf.interfaceType = 0;
    conf.pcmA = 1;
    memcpy(conf.spareBits, "10110", 5);
    conf.crc4 = 1;
    ASSERT_EQ(idb.SetTransmissionInterfConf(&conf), oms_kolm_result_ok);
    OMS_kolm_TNOM_element_type tnom{0, 12, 7};
    ASSERT_EQ(idb.DBH_SetTNOM_Element(&tnom), oms_kolm_result_ok);
    ASSERT_EQ(idb.SetQorv_Equipment(Qorv_EquipmentType(0)), oms_kolm_result_ok);
    AddAlarms(idb);
    ASSERT_EQ(idb.SetSystemVoltage(481, 1), oms_kolm_result_ok);
    ASSERT_EQ(idb.SetSystemVoltage(545, 0), oms_kolm_result_ok);
    BatteryBackupTimeTestParameters test;
    // The test parameters take their date and time as digit strings and one expected time per
    // cabinet. Two are filled because the image has two cabinets.
    test.testEnabled = 1;
    test.startDate = "230415";
    test.startTime = "0630";
    test.intervalDays = 30;
    test.stopVoltage = 46500;
    test.expectedBackupTime[0] = 0x021E;
    test.expectedBackupTime[1] = 0x0100;
    ASSERT_EQ(idb.SetBatteryBackupTimeTestParameters(test), oms_kolm_result_ok);
    CPRI_LinkArray links;
    links.Add(CPRI_LinkData{1, 0, 0, 1});
    ASSERT_EQ(idb.DBH_SetCPRILinkConfiguration(links), oms_kolm_result_ok);

    MarkLog();
    const ReportRun run = Report(idb, kAllOperations);
    EXPECT_EQ(run.result, oms_kolm_result_ok);
    // Compared with the newer family the step 60 is missing, so the callers of the progress
    // function cannot rely on one fixed sequence.
    EXPECT_EQ(run.progress, (std::vector<int>{10, 20, 30, 40, 70, 80}));
    CheckGolden(run, "report_older_family.txt");
    EXPECT_EQ(GetErrorStatus(), 0);
}

TEST_F(IdbReportTest, ACancelAtTheFirstCallLeavesTheHeadAndTheTransmissionSection)
{
    CDBH_IDB_Obj& idb = NewerFamily();
    // The uncut report of the same IDB serves as the measure, so the test needs no copy of the
    // head and the transmission section.
    const ReportRun full = Report(idb, kAllOperations);
    MarkLog();
    const ReportRun cancelled = Report(idb, kAllOperations, {}, 1, 1, 1);
    EXPECT_EQ(cancelled.result, oms_kolm_result_not_ok);
    EXPECT_EQ(cancelled.progress, std::vector<int>{10});
    // The first progress call comes after the transmission section. A cancel there must leave the
    // text exactly up to the next heading, "Qorv Equipment:", with nothing half written behind it.
    EXPECT_EQ(cancelled.text, full.text.substr(0, full.text.find("Qorv Equipment:")));
    // Searching backwards from position 0 can match only at the very start, so the result 0 means
    // that the text begins with the head.
    EXPECT_EQ(cancelled.text.rfind("Site Specific Data\n---", 0), 0u);
    EXPECT_TRUE(LogHas("Check failed : result == oms_kolm_result_ok"));
    EXPECT_EQ(GetErrorStatus(), 0);
}

TEST_F(IdbReportTest, WithoutDefineOperationsOnlyTheirSectionsAreLeftOut)
{
    CDBH_IDB_Obj& idb = NewerFamily();
    const ReportRun all = Report(idb, kAllOperations, {1, 0});
    const ReportRun none = Report(idb, {}, {1, 0});
    EXPECT_EQ(none.result, oms_kolm_result_ok);
    // Each operation's section, from its heading to the heading that follows it.
    const std::pair<const char*, const char*> sections[] = {
        {"TF Compensation Value:", "Smoke alarm:"},
        {"\r\nGSM node information:", "Battery test parameters:"},
        {"Kolm GPS Data:", "Antenna Supervision parameters:"},
    };
    // The expected text is made by cutting sections out of the full report. This also proves that
    // every other section keeps its bytes and its order when the operations are missing.
    std::string expected = all.text;
    for (const auto& [from, to] : sections)
    {
        const size_t at = expected.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        // The end is looked for from the start of the section on, so an earlier occurrence of the
        // following heading cannot be taken by mistake. The following heading itself stays.
        expected.erase(at, expected.find(to, at) - at);
    }
    EXPECT_EQ(none.text, expected);
}

TEST_F(IdbReportTest, BadValuesOfTheImageAreNotedAndTheReportGoesOn)
{
    CDBH_IDB_Obj& idb = NewerFamily();
    // A value the setter would refuse, as a damaged image holds it.
    const DBH_FieldRow& ngs = DBH_NGS_Configuration::Kolm_NGS_configuration;
    // The value goes directly into the element's bytes, at the offset and width of its field row.
    // This passes by the setter and its check of the range.
    ASSERT_TRUE(idb.GetCDB()->m_data.kolm_NGS_Configuration->Bound().SetValue(ngs.offset, ngs.width, 4));
    MarkLog();
    const ReportRun run = Report(idb, kAllOperations, {1, 0});
    EXPECT_EQ(run.result, oms_kolm_result_ok);
    // The expected piece runs on into the "Present BFU" heading, which shows that the bad value
    // costs only its own line and the next section follows as usual.
    EXPECT_NE(run.text.find("NGS configuration: \n  Unknown NGS Configuration value! \n\nPresent BFU"),
              std::string::npos);
    EXPECT_TRUE(LogHas("Trace message : Unknown NGS Configuration value!"));
    // A "Kolm_Hodu" whose transceiver the IDB lacks stays the passive unit it is.
    EXPECT_TRUE(LogHas("Trace message : No transceiver 9 for Kolm_Hodu"));
    // Instance 9 is listed under its own name with its product number, as any passive unit is. The
    // transceivers of this image end at 2.
    EXPECT_NE(run.text.find("Kolm_Hodu 9\n  Product No"), std::string::npos);
    EXPECT_EQ(GetErrorStatus(), 0);
}

TEST_F(IdbReportTest, BelowRevision4_0NoAlarmFaultsNorTnomAndTheProgressGoesOnFrom20)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_3_0, {{dbh_MainFunction, 1, kDX, 0}});
    const ReportRun run = Report(idb, kAllOperations);
    EXPECT_EQ(run.result, oms_kolm_result_ok);
    EXPECT_EQ(run.text.find("ARAE"), std::string::npos);
    EXPECT_EQ(run.text.find("TNOM"), std::string::npos);
    // The size is asserted first because the two indexes below would otherwise read past the end
    // of a short list.
    ASSERT_GE(run.progress.size(), 3u);
    // The step 20 is still reported although the alarm faults are left out, so the bar does not
    // jump at this revision.
    EXPECT_EQ(run.progress[1], 20);
    EXPECT_EQ(run.progress[2], 30);
}

// Below 3:0 only the older series exists: an IDB whose configuration name names no model still gets
// the older family's report, as one naming "Bira" does.
TEST_F(IdbReportTest, BelowRevision3_0TheReportIsTheOlderFamilysWhateverTheName)
{
    std::string texts[2];
    const char* names[] = {"Site Bira", "Site"};
    for (int i = 0; i < 2; ++i)
    {
        CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_2_1, {{dbh_MainFunction, 1, kDX, 0}});
        std::string name(names[i]);
        // The write below copies the full width of the name field, so the string has to be filled
        // up to that width with blanks.
        name.resize(DBH_ConfigId::Kolm_Config_Name.width, ' ');
        // The sample entries on inlets of the base list's own (0 to 15), the only list below 5:0.
        BYTE* const base = Raw(Cdb(idb).kolm_External_Alarms);
        for (BYTE e = 0; e < base[3]; ++e)
            base[4 + 66 * e] = e;
        ASSERT_TRUE(idb.GetCDB()->m_data.kolm_Config_Id->Bound().Write(
            DBH_ConfigId::Kolm_Config_Name.offset, DBH_ConfigId::Kolm_Config_Name.width,
            reinterpret_cast<const BYTE*>(name.data())));
        const ReportRun run = Report(idb, kAllOperations);
        EXPECT_EQ(run.result, oms_kolm_result_ok) << names[i];
        texts[i] = run.text;
        // The round ends with a cleared IDB, so the second name is tried on a newly loaded image
        // and not on what the first left.
        idb.ClearIDB();
    }
    // The inlets are named by the cabinet model; every section is the same.
    auto sections = [](const std::string& text)
    {
        const std::size_t alarms = text.find("External alarms:"),
                          node = text.find("\r\nGSM node information:");
        return alarms == std::string::npos || node == std::string::npos
                   ? text
                   : text.substr(0, alarms) + text.substr(node);
    };
    EXPECT_EQ(sections(texts[1]), sections(texts[0]));
    // A name without a model has no inlet names to offer, so the alarm shows the plain number,
    // beginning with 0.
    EXPECT_NE(texts[1].find("Alarm Inlet /0"), std::string::npos);
}

TEST_F(IdbReportTest, AlnaFrequencyRangesFollowTheSystemTypeTable)
{
    struct Case
    {
        UINT systemType;
        WORD first;
        WORD channels;
        const char* range;
    };
    // Channels are 0.2 MHz apart and the high end belongs to the last channel: 35 channels from
    // 259 start at 450.6 and end 34 steps later at 457.4. A range that runs out of its band gives
    // 0.0 twice, as 10 channels from 880 do for type 1, and so does type 3, which has no band.
    const Case cases[] = {
        {1, 512, 2, "1710.2 MHz\r\n    High : 1710.4"}, {0, 975, 3, "880.2 MHz\r\n    High : 880.6"},
        {8, 10, 1, "892.0 MHz\r\n    High : 892.0"},    {1, 880, 10, "0.0 MHz\r\n    High : 0.0"},
        {2, 512, 300, "0.0 MHz\r\n    High : 0.0"},     {4, 259, 35, "450.6 MHz\r\n    High : 457.4"},
        {16, 128, 1, "824.2 MHz\r\n    High : 824.2"},  {3, 512, 2, "0.0 MHz\r\n    High : 0.0"},
    };
    std::vector<Unit> units = {{dbh_MainFunction, 1, kDX, 0}};
    std::map<std::pair<int, int>, ParameterList> lists;
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        // The unit numbers count from 1 but the instances from 0, so the instance is also the
        // index of the case.
        units.push_back({dbh_PassiveFunction, int(i + 1), kALNA, BYTE(i)});
        const Case& c = cases[i];
        lists[{kALNA, int(i)}] = {
            {"RX0004", {BYTE(c.channels >> 8), BYTE(c.channels), BYTE(c.first >> 8), BYTE(c.first)}}};
    }
    // One more unit whose range is too short for its two numbers.
    const BYTE shortOne = BYTE(std::size(cases));
    units.push_back({dbh_PassiveFunction, shortOne + 1, kALNA, shortOne});
    // Two bytes hold the number of channels but no first channel. The report must notice this by
    // the length and write nothing, not even the heading of the range.
    lists[{kALNA, shortOne}] = {{"RX0004", {0x00, 0x02}}};
    CDBH_IDB_Obj& idb = IdleWith(oms_kolm_struct_rev_55_0, units, lists);
    MarkLog();
    std::ostringstream shortOut;
    idb.SaveALNA_Parameters(kALNA, shortOne, 1, shortOut);
    EXPECT_EQ(shortOut.str(), "");
    EXPECT_TRUE(LogHas("Trace message : Too little data in IDB"));
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        SCOPED_TRACE(i);
        MarkLog();
        std::ostringstream out;
        // The section is written to a plain stream and not through the report file, so its own
        // mixture of CR LF and "\n" is what the expected text shows.
        idb.SaveALNA_Parameters(kALNA, BYTE(i), cases[i].systemType, out);
        EXPECT_EQ(out.str(), std::string("  RX Frequency Range\r\n    Low  : ") + cases[i].range + " MHz\n");
        // A system type without a band is said so and the report goes on.
        EXPECT_EQ(LogHas("Unhandled SystemType"), cases[i].systemType == 3);
        EXPECT_EQ(GetErrorStatus(), 0);
    }
}

TEST_F(IdbReportTest, TheRev34ChargeMaxCurrentTakesThePlaceOfTheRev26One)
{
    Kolm_BatteryParameters battery;
    battery.chargeMaxCurrent = 30;
    battery.batteryType = 5; // no charging parameters for it
    // A battery type without a parameter set gives only the general lines. The text ends after the
    // cease offset, with no charging voltages and no error.
    const CString text = CDBH_IDB_Obj::BatteryParametersReportText(battery);
    EXPECT_EQ(std::string(text),
              "Battery parameters:\r\n  Charging mode: Automatic\r\n  Battery type: Type 05\r\n"
              "  Charge max current: 30 A\r\n  Battery disconnect temperature: 0 \xB0"
              "C\r\n  Battery disconnect temp. cease offset: 0 \xB0"
              "C\r\n");
    Kolm_BatteryParameter2 battery34{45};
    // The function works on the finished text and not on the record. Only the 30 becomes 45, and
    // the rest comes back byte for byte, degree signs included.
    EXPECT_EQ(std::string(CDBH_IDB_Obj::ReplaceChargeMaxCurrent(battery34, text)),
              "Battery parameters:\r\n  Charging mode: Automatic\r\n  Battery type: Type 05\r\n"
              "  Charge max current: 45 A\r\n  Battery disconnect temperature: 0 \xB0"
              "C\r\n  Battery disconnect temp. cease offset: 0 \xB0"
              "C\r\n");
}

TEST_F(IdbReportTest, AnIdbThatCannotBeReadEndsTheReportBeforeItsFirstLine)
{
    // Nothing has been loaded into this IDB, so it is in neither of the two states the report
    // requires. The check comes before any output and before the first progress call.
    CDBH_IDB_Obj& idb = NewIdb();
    MarkLog();
    const ReportRun run = Report(idb, kAllOperations);
    EXPECT_EQ(run.result, oms_kolm_result_not_ok);
    EXPECT_EQ(run.text, "");
    EXPECT_TRUE(run.progress.empty());
    EXPECT_TRUE(LogHas("Require failed : (m_state.idb_State == idle) || (m_state.idb_State == read_Kolm)"));
    // The failed requirement is intended here, so the error status it may have left is cleared
    // before anything else runs.
    ClearErrorStatus();
}

TEST_F(IdbReportTest, CabinetsPastTheSixTheRecordsHoldAreNotedAndLeftOut)
{
    std::vector<Unit> units = {
        {dbh_MainFunction, 1, kDX, 0}, {dbh_SubFunction, 1, kBFU, 0}, {dbh_PassiveFunction, 1, kBattery, 0}};
    for (int c = 0; c < 7; ++c)
        units.push_back({dbh_PassiveFunction, c + 2, kCabinet, BYTE(c)});
    // Number 1 of the passive units is the battery, so the cabinets have numbers 2 to 8 and
    // instances 0 to 6. The seventh is one more than the voltages and the backup times have room
    // for.
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_33_0, units);
    for (int c = 0; c < 7; ++c)
        SetType(idb, dbh_PassiveFunction, c + 2, "CABINET");
    DBH_Extent& cabinets = idb.GetCDB()->m_data.kolm_Config_Id_3_0->Bound();
    ASSERT_TRUE(cabinets.SetValue(DBH_ConfigId_3_0::Number_of_Entries.offset, 1, 1));
    const BYTE info[4] = {11, 0, 0, 1};
    ASSERT_TRUE(cabinets.Write(4, 4, info));
    MarkLog();
    const ReportRun run = Report(idb, {});
    EXPECT_EQ(run.result, oms_kolm_result_ok);
    // Instance 5 is the sixth cabinet and the last with a record. Finding it and missing 6 fixes
    // the limit from both sides, first for the voltages and then for the backup times.
    EXPECT_NE(run.text.find("  CABINET 5: "), std::string::npos);
    EXPECT_EQ(run.text.find("  CABINET 6: "), std::string::npos);
    EXPECT_NE(run.text.find("Expected backup time for cabinet 5:"), std::string::npos);
    EXPECT_EQ(run.text.find("Expected backup time for cabinet 6:"), std::string::npos);
    // Each of the two sections notes the surplus cabinet by itself, yet the report still ends with
    // ok and no error status.
    EXPECT_TRUE(LogHas("Trace message : More cabinets than system voltages"));
    EXPECT_TRUE(LogHas("Trace message : More cabinets than expected backup times"));
    EXPECT_EQ(GetErrorStatus(), 0);
}

} // namespace
