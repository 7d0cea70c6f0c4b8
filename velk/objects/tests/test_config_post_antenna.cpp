// The post-creation steps for MCTR power, the antenna lines, the radio groups and RX diversity, each
// over an IDB in memory and read back through kolm.
#include "config_fixture.h"

#include "common/registry_helpers.h"
#include "general/general_log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using namespace objects_test;

namespace
{

using Bytes = idb_builder::Bytes;

// One cabinet of the type with a RUS radio unit type, one radio entry per sector:
// {RE type, MCTRs, TRX of MCTR 1, TRX of MCTR 2}.
struct Entry
{
    int reType;
    int mctrs = 1;
    int trx1 = 2;
    int trx2 = 0;
};

ConfigParams RusParams(const std::vector<Entry>& sectors)
{
    ConfigParams params;
    params.noOfCabinets = 1;
    params.cabinet[0].cabinetType = 48;
    params.cabinet[0].radioUnitTypeID = rutRUS;
    params.noOfAntennaSectors = int(sectors.size());
    for (size_t s = 0; s < sectors.size(); ++s)
    {
        params.antennaSector[s].noOfAntennaSystems = 1;
        AntennaSystemParams& system = params.antennaSector[s].antennaSystem[0];
        system.maxNoOfRE = 1;
        REParams& re = system.re[0];
        re.reType = sectors[s].reType;
        re.instanceID = int(s);
        re.noOfTXInRE = sectors[s].mctrs;
        re.noOfTRXInMCTR[0] = sectors[s].trx1;
        re.noOfTRXInMCTR[1] = sectors[s].trx2;
    }
    return params;
}

Bytes Parameter(int funcType, int instance, const char* id)
{
    BYTE packed[4] = {};
    CApp::GetParameterID(id, packed);
    CByteArray value;
    Kolm_GetParameter(FuncType(funcType), BYTE(instance), packed, value);
    return Bytes(value.GetData(), value.GetData() + value.GetSize());
}

std::string Groups(CApp* app)
{
    REG_ConfigurationType reg;
    EXPECT_EQ(app->getKolm_REG_Configuration(reg), srOK);
    std::string text;
    for (DWORD g = 0; g < reg.noOfGroups; ++g)
    {
        text += "[";
        for (DWORD m = 0; m < reg.groups[g].noOfUnits; ++m)
            text += (m ? " " : "") + std::to_string(int(reg.groups[g].units[m].funcType)) + ":" +
                    std::to_string(reg.groups[g].units[m].instance);
        text += "]";
    }
    return text;
}

} // namespace

class ConfigPowerTest : public ConfigObjTest
{
protected:
    void SetUp() override
    {
        ConfigObjTest::SetUp();
        SetProductionMode(0);
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Velk Objects Test\\Config", 0, nullptr, 0,
                                 KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }
    void TearDown() override
    {
        SetRegValue("File", "Production Mode", DWORD(0), 1);
        DeleteRegValue("Config", "Default TRX Power Level", 1);
        ConfigObjTest::TearDown();
    }
    // The level of TRX 0 and 1 and the MCTR of each, as the IDB holds them.
    std::string TrxLevels()
    {
        Kolm_MCTR_Configuration record;
        EXPECT_EQ(app->GetKolm_MCTR_Configuration(record), srOK);
        std::string text;
        for (int t = 0; t < 4; ++t)
            text += std::to_string(record.value[26 + t]) + "@" + std::to_string(record.value[38 + t]) + " ";
        return text;
    }
};

TEST_F(ConfigPowerTest, TrxPowerLevelOnlyInProductionModeAndAbove43dBm)
{
    HoldModel(48, {{151, 0, 'E'}, {151, 1, 'E'}, {153, 0, 'E'}, {153, 1, 'E'}});
    RelateMCTRs({0, 1});
    // An integrated-antenna radio and another kind, two TRX on one MCTR each.
    const ConfigParams params = RusParams({{6}, {1}});
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("velk_power_" + std::to_string(::getpid()));
    // The post-creation's general log, written to the folder and read back.
    auto postCreate = [&]
    {
        std::filesystem::create_directories(folder);
        SetTraceLevel(5);
        InitLogFile((folder / "velk.log").c_str());
        EXPECT_TRUE(Config()->PostCreateMCTRPowerConfiguration(params)) << NewErrors();
        CloseLogFile();
        std::ifstream file(folder / "velk.log");
        std::stringstream log;
        log << file.rdbuf();
        std::filesystem::remove_all(folder);
        return log.str();
    };
    const std::string log = postCreate();
    // Without production mode the defaults: 43 dBm over two TRX.
    EXPECT_EQ(TrxLevels(), "430@0 430@0 430@1 430@1 ");
    const std::string line =
        "productionMode == no, SetTRXPowerLevel() not executed in PostCreateMCTRPowerConfiguration()";
    const size_t at = log.find(line);
    EXPECT_NE(at, std::string::npos) << log;
    EXPECT_EQ(log.find(line, at + 1), std::string::npos) << "once";

    // In production mode a level above 43 dBm reaches the MCTRs of the integrated-antenna radios only,
    // counted as the default levels number them: the radio of type 8 after the others has MCTRs 2 to 5.
    SetProductionMode(1);
    const ConfigParams three = RusParams({{6}, {1}, {8, 4, 1, 1}});
    struct Case
    {
        DWORD level;
        const char* levels;
    };
    for (const Case c : {Case{43, "430 430 430 430 430 430 "}, {46, "460 430 460 460 460 460 "}})
    {
        SetRegValue("Config", "Default TRX Power Level", c.level, 1);
        CMCTR_PowerConfiguration power;
        for (int i = 0; i < 6; ++i)
            power.SetDefaultLevel(i, 1);
        ASSERT_EQ(power.GetEntry(0).powerLevel, 430);
        EXPECT_TRUE(Config()->SetTRXPowerLevel(power, three)) << NewErrors();
        std::string levels;
        for (int i = 0; i < 6; ++i)
            levels += std::to_string(power.GetEntry(i).powerLevel) + " ";
        EXPECT_EQ(levels, c.levels) << c.level;
    }
    // The whole post-creation: the radio's allowed levels replace the production level, and say so once
    // for its MCTR; a level of 43 dBm is no replacement.
    for (const DWORD level : {DWORD(46), DWORD(43)})
    {
        SetRegValue("Config", "Default TRX Power Level", level, 1);
        const std::string text = postCreate();
        EXPECT_EQ(TrxLevels(), "430@0 430@0 430@1 430@1 ") << level;
        const std::string replaced =
            "Default TRX Power Level 46 not allowed for RE type 6, MCTR 0 keeps its default";
        const size_t found = text.find(replaced);
        EXPECT_EQ(found != std::string::npos, level == 46) << text;
        EXPECT_EQ(text.find(replaced, found + 1), std::string::npos) << "once";
        EXPECT_EQ(text.find("not allowed for RE type 1"), std::string::npos);
    }

    // A station of another radio unit type is refused the TRX level.
    ConfigParams other = params;
    other.cabinet[0].radioUnitTypeID = rutRUG;
    CMCTR_PowerConfiguration power;
    EXPECT_FALSE(Config()->SetTRXPowerLevel(power, other));
    EXPECT_NE(NewErrors().find("radioUnitType == rutRUS || radioUnitType == rutTesk"), std::string::npos);
    ClearErrorStatus();
}

TEST_F(ConfigPowerTest, FourWayDiversityAndTheTwentyFourCharacterAntennaWayMapping)
{
    HoldModel(48, {{151, 0, 'E'}, {151, 1, 'E'}, {153, 0, 'E'}, {153, 1, 'E'}, {153, 2, 'E'}, {153, 3, 'E'}});
    RelateMCTRs({0, 0, 1, 1});
    CConfigObj* const config = Config();
    // Two sectors of a radio with two MCTRs of two TRX each.
    ConfigParams params = RusParams({{4, 2, 2, 2}, {4, 2, 2, 2}});
    params.antennaSector[1].antennaSystem[0].rxDiversity = 2;
    EXPECT_TRUE(config->PostCreateRXDiversityConfiguration(params, false)) << NewErrors();
    EXPECT_TRUE(config->PostRX_AntennaWayMappingsConfiguration(params)) << NewErrors();
    TRX_4WRD flags;
    ASSERT_EQ(app->Get4WRD(flags), srOK);
    std::string set;
    for (int t = 0; t < 12; ++t)
        set += flags.trx[t / 6][t % 6] ? '1' : '0';
    // Twice the TRX of MCTR 1 and 2 of both sectors, bounded by the twelve.
    EXPECT_EQ(set, "111111111111");
    RX_AntennaWayMappings mappings;
    ASSERT_EQ(app->GetRX_AntennaWayMappings(mappings), srOK);
    EXPECT_EQ(std::string(&mappings.mapping[0][0], 24), "ABCDCDABABCDCDAB--------");

    // With the MCTR parameters taken over, the IDB's mapped TRX count; one sector of 2 and 3 TRX.
    Kolm_MCTR_Configuration record;
    ASSERT_EQ(app->GetKolm_MCTR_Configuration(record), srOK);
    for (int t = 0; t < 12; ++t)
        record.value[38 + t] = t < 5 ? DWORD(t / 3) : 255;
    Kolm_MCTR_Configuration previous = record;
    ASSERT_EQ(app->SetKolm_MCTR_Configuration(record, previous), srOK);
    params = RusParams({{4, 2, 2, 3}});
    params.antennaSector[0].antennaSystem[0].rxDiversity = 2;
    EXPECT_TRUE(config->PostCreateRXDiversityConfiguration(params, true)) << NewErrors();
    EXPECT_TRUE(config->PostRX_AntennaWayMappingsConfiguration(params)) << NewErrors();
    ASSERT_EQ(app->Get4WRD(flags), srOK);
    set.clear();
    for (int t = 0; t < 12; ++t)
        set += flags.trx[t / 6][t % 6] ? '1' : '0';
    EXPECT_EQ(set, "111110000000");
    ASSERT_EQ(app->GetRX_AntennaWayMappings(mappings), srOK);
    EXPECT_EQ(std::string(&mappings.mapping[0][0], 24), "ABCDABCDCD--------------");

    // Without a sector of diversity 2 nothing is written.
    params.antennaSector[0].antennaSystem[0].rxDiversity = 1;
    const TRX_4WRD none;
    ASSERT_EQ(app->Set4WRD(none), srOK);
    EXPECT_TRUE(config->PostCreateRXDiversityConfiguration(params, false));
    ASSERT_EQ(app->Get4WRD(flags), srOK);
    EXPECT_FALSE(flags.trx[0][0]);
    EXPECT_EQ(NewErrors(), "");
}

TEST_F(ConfigObjTest, AlnaParametersAndAntennaSystemVoltagesByRadio)
{
    const Bytes zeros(8, 0);
    HoldModel(48,
              {{151, 0, 'E'},
               {151, 1, 'E'},
               {151, 2, 'E'},
               {151, 3, 'E'},
               {153, 0, 'E'},
               {153, 1, 'E'},
               {20, 0, 'E'},
               {21, 0, 'E'},
               {20, 1, 'E'}},
              oms_kolm_struct_rev_55_0,
              {{153, 0, 1, {{20, 0}}}, {153, 0, 3, {{21, 0}}}, {153, 1, 2, {{20, 1}}}},
              {{{20, 0}, {{"RX0005", zeros}, {"RX0007", {0}}}},
               {{21, 0}, {{"RX0005", zeros}, {"RX0007", {0}}}},
               {{20, 1}, {{"RX0005", zeros}, {"RX0007", {0}}}}});
    RelateMCTRs({0, 1});
    CConfigObj* const config = Config();
    ConfigParams params = RusParams({{1}, {1}, {8}, {15}});
    // Radio 0 carries a TMA of parameters, radio 1 one of TMA type; 2 and 3 no ALNA.
    const int fields[] = {1, 0, 0, 2};
    for (int s = 0; s < 4; ++s)
        params.antennaSector[s].antennaSystem[0].re[0].rusAntennaSystemVoltage = fields[s];
    EXPECT_TRUE(config->PostCreateAlnaParameters(params)) << NewErrors();
    const Bytes rx0005{0, 50, 0, 155, 27, 88, 50, 200};
    EXPECT_EQ(Parameter(20, 0, "RX0005"), rx0005);
    EXPECT_EQ(Parameter(21, 0, "RX0005"), rx0005);
    EXPECT_EQ(Parameter(20, 0, "RX0007"), Bytes{0});
    EXPECT_EQ(Parameter(20, 1, "RX0007"), Bytes{4});
    EXPECT_EQ(Parameter(20, 1, "RX0005"), zeros);

    // Voltages: radio 3 (type 15) has one antenna line device, radio 1 (type 1) two, radio 0 none.
    Kolm_ALD_DependencyWay way;
    way.noOfDevices = 3;
    way.device[0].funcType = 151;
    way.device[0].reInstance = 3;
    way.device[1].funcType = 151;
    way.device[1].reInstance = 1;
    way.device[2].funcType = 151;
    way.device[2].reInstance = 1;
    ASSERT_EQ(app->SetKolm_ALD_DependencyWay(way), srOK) << NewErrors();
    EXPECT_TRUE(config->PostCreateAntennaSystemVoltage(params)) << NewErrors();
    Kolm_RUS_AntennaSysVoltageConfig read;
    ASSERT_EQ(Kolm_GetAntennaSystemVoltageConfig(&read), oms_kolm_result_ok);
    std::string rows;
    for (int e = 0; e < read.noOfEntries; ++e)
        rows += std::to_string(read.entries[e].funcType) + "/" + std::to_string(read.entries[e].instance) +
                ":" + std::to_string(int(read.entries[e].voltage)) + " ";
    // Radio 0 without lines keeps its configured code; radio 1 has 30 V by its two lines, radio 2 by
    // its kind, radio 3 by its one line as a type 15.
    EXPECT_EQ(rows, "151/0:1 151/1:3 151/2:3 151/3:3 ");
    // One line: the integrated-antenna kinds by kind, type 15 30 V, any other 17 V.
    for (const auto& [type, code] : {std::pair{8, 3}, {6, 2}, {7, 2}, {15, 3}, {1, 2}})
        EXPECT_EQ(config->GetAldAntennaSystemVoltage(3, type), code) << type;
    EXPECT_EQ(NewErrors(), "");
}

TEST_F(ConfigObjTest, RadioGroupsRingFunctionsAndTheirAntennas)
{
    HoldModel(48,
              {{151, 0, 'P'},
               {151, 1, 'P'},
               {151, 2, 'P'},
               {98, 0, 'P'},
               {98, 1, 'P'},
               {153, 0, 'P'},
               {153, 1, 'P'},
               {4, 0, 'P'},
               {4, 1, 'P'},
               {20, 0, 'P'},
               {47, 0, 'P'},
               {47, 1, 'P'}},
              oms_kolm_struct_rev_55_0, {{153, 0, 1, {{20, 0}, {47, 0}}}, {153, 1, 2, {{47, 1}}}},
              {{{47, 0}, {{"RX0003", {1}}, {"RX0004", {0, 0, 0, 5}}, {"RX0005", {0, 0, 0, 6}}}},
               {{47, 1}, {{"RX0003", {1}}, {"RX0004", {0, 0, 0, 5}}, {"RX0005", {0, 0, 0, 6}}}}});
    RelateMCTRs({0, 1});
    CConfigObj* const config = Config();
    // (The builder's main-unit blocks connect sub units 3 and 4: the two of FuncType 4.)
    // Sector 0 on a ring (radio 0 carries MCTR 0), sector 1 an integrated-antenna radio of four MCTRs,
    // sector 2 a dual one on the ring.
    ConfigParams params = RusParams({{1}, {8, 4, 1, 1}, {6}});
    params.antennaSector[0].antennaSystem[0].ring = 1;
    params.antennaSector[2].antennaSystem[0].re[0].termRE = 1;
    EXPECT_TRUE(config->PostCreateRE_Functions(params)) << NewErrors();
    CArray<FuncId, FuncId> units;
    auto listed = [&](int funcType, int selector)
    {
        app->GetFuncs(FuncType(funcType), selector, units, CString());
        std::string text;
        for (INT_PTR n = 0; n < units.GetSize(); ++n)
            text += std::to_string(units[n].instance) + " ";
        return text;
    };
    EXPECT_EQ(listed(151, 3), "0 ");
    EXPECT_EQ(listed(151, 2), "1 2 ");
    EXPECT_EQ(listed(98, 3), "0 ");
    EXPECT_EQ(listed(153, 3), "0 ");
    EXPECT_EQ(listed(20, 3), "0 ");
    EXPECT_EQ(listed(47, 3), "0 ");

    EXPECT_TRUE(config->PostCreateREG_Configuration(params)) << NewErrors();
    // MCTRs count on through sector 0's one: the four of radio 1 are 1 to 4.
    EXPECT_EQ(Groups(app),
              "[151:1 153:1 47:0 153:2 47:1 153:3 47:2 153:4 47:3][151:2 47:4 154:0 155:0 157:0]");
    int group = -1;
    EXPECT_TRUE(app->GetContainingREG_Instance(FuncType(153), 1, group));
    EXPECT_EQ(group, 0);

    // The grouped antennas that transmit (antenna 0 on MCTR 0's TX way) get their VSWR limits off;
    // antenna 1 is on no TX way.
    EXPECT_TRUE(config->PostCreateVSWR(params)) << NewErrors();
    EXPECT_EQ(Parameter(47, 0, "RX0003"), Bytes{0});
    EXPECT_EQ(Parameter(47, 0, "RX0004"), (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(Parameter(47, 0, "RX0005"), (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(Parameter(47, 1, "RX0003"), Bytes{1});

    // The grouped MCTR 1 gets its own antenna with the feeder supervised; MCTR 0 stays.
    MF_RUS_AntennaConfiguration antenna{1, 0};
    ASSERT_EQ(app->SetRUS_AntennaConfiguration(FuncId{FuncType(153), 0}, antenna), srOK) << NewErrors();
    ASSERT_EQ(app->SetRUS_AntennaConfiguration(FuncId{FuncType(153), 1}, antenna), srOK);
    EXPECT_TRUE(config->PostCreateRUS_AntennaConfiguration()) << NewErrors();
    ASSERT_EQ(app->GetRUS_AntennaConfiguration(FuncId{FuncType(153), 1}, antenna), srOK);
    EXPECT_EQ(antenna.externalAntenna, 0u);
    EXPECT_EQ(antenna.feederSupervision, 1u);
    ASSERT_EQ(app->GetRUS_AntennaConfiguration(FuncId{FuncType(153), 0}, antenna), srOK);
    EXPECT_EQ(antenna.externalAntenna, 1u);
    EXPECT_EQ(NewErrors(), "");
}

TEST_F(ConfigObjTest, AntennaSystemTypesGoFromTheMctrsToTheirTrx)
{
    HoldModel(48, {{153, 0, 'E'}, {153, 1, 'E'}});
    CConfigObj* const config = Config();
    AntennaSystemType17_0Data byMctr;
    byMctr.numberOfEntries = 2;
    for (DWORD type : {3u, 5u, 0u, 0u, 0u, 0u, 0u, 0u, 0u, 0u, 0u, 0u})
        byMctr.systemType.Add(type);
    ASSERT_EQ(app->SetAntennaSystemType17_0(byMctr), srOK);
    Kolm_MCTR_Configuration record;
    ASSERT_EQ(app->GetKolm_MCTR_Configuration(record), srOK);
    for (int t = 0; t < 12; ++t)
        record.value[38 + t] = t < 2 ? 0 : t == 2 ? 1 : 255;
    Kolm_MCTR_Configuration previous = record;
    ASSERT_EQ(app->SetKolm_MCTR_Configuration(record, previous), srOK);
    EXPECT_TRUE(config->PostCreateAntennaSystemType(RusParams({{1}}))) << NewErrors();
    AntennaSystemType17_0Data byTrx;
    ASSERT_EQ(app->GetAntennaSystemType17_0(byTrx), srOK);
    EXPECT_EQ(byTrx.numberOfEntries, 3u);
    std::string types;
    for (INT_PTR t = 0; t < byTrx.systemType.GetSize(); ++t)
        types += std::to_string(byTrx.systemType[t]) + " ";
    EXPECT_EQ(types, "3 3 5 255 255 255 255 255 255 255 255 255 ");
    EXPECT_EQ(NewErrors(), "");
}

TEST_F(ConfigObjTest, AntennaSystemDevicesOnTheRfPortsTheWaysReach)
{
    // MCTR 0's TRX 0 reaches RF A (code 200) on way 2 and RF B (201) on way 6; MCTR 1 has no ports.
    HoldModel(48, {{153, 0, 'E'}, {153, 1, 'E'}, {98, 0, 'E'}, {98, 1, 'E'}, {4, 0, 'E'}, {4, 1, 'E'}},
              oms_kolm_struct_rev_55_0, {{153, 0, 2, {{98, 0}}}, {153, 0, 6, {{98, 0}}}}, {},
              {{153, 0, 2, {98, 0}, {200}}, {153, 0, 6, {98, 0}, {201}}});
    CConfigObj* const config = Config();
    struct Case
    {
        int kind;
        const char* ports; // RIU and ATMA of ports A to D of the first radio's device
    };
    for (const Case c : {Case{asdATMA, "01 01 00 00"},
                         {asdRIUTMA, "11 11 00 00"},
                         {asdRIU, "10 10 00 00"},
                         {asdNo, "00 00 00 00"}})
    {
        ConfigParams params = RusParams({{1}, {1}});
        for (int s = 0; s < 2; ++s)
            params.antennaSector[s].antennaSystem[0].antennaSystemDevice = c.kind;
        EXPECT_TRUE(config->PostCreateAntennaSystemDevice(params)) << NewErrors();
        RUS_AntennaDeviceArray devices;
        ASSERT_EQ(app->GetRUS_AntennaSystemDevices(devices), srOK);
        ASSERT_EQ(devices.GetSize(), 2) << c.kind;
        std::string ports;
        for (int p = 0; p < 4; ++p)
            ports += std::string(p ? " " : "") + std::to_string(devices[0].port[p].riuPresent) +
                     std::to_string(devices[0].port[p].atmaPresent);
        EXPECT_EQ(ports, c.ports) << c.kind;
        // The second radio's MCTR 1 reaches no port.
        EXPECT_EQ(devices[1].port[0].atmaPresent + devices[1].port[0].riuPresent, 0u) << c.kind;
    }
    EXPECT_EQ(NewErrors(), "");
}
