// The post-creation of an IDB: which steps run by revision, model, radio type, terminal state,
// parameters and copy mask, and what the steps leave in the IDB, read back through kolm.
#include "config_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

// Qt's keyword macro would hide the link record's member of that name.
#undef slots

using namespace objects_test;

namespace
{

std::string Steps(const CConfigObj& config)
{
    std::string text;
    for (INT_PTR n = 0; n < config.StepsRun().GetSize(); ++n)
        text += std::string(config.StepsRun()[n].GetString()) + " ";
    return text;
}

std::string Funcs(CApp* app, int funcType, int selector)
{
    CArray<FuncId, FuncId> units;
    EXPECT_EQ(app->GetFuncs(FuncType(funcType), selector, units, CString()), srOK);
    std::string text;
    for (INT_PTR n = 0; n < units.GetSize(); ++n)
        text += std::to_string(units[n].instance) + " ";
    return text;
}

// One cabinet of the type, the sectors' first antenna systems with the RE entries of the types.
ConfigParams Params(int cabinetType, const std::vector<std::vector<int>>& sectorReTypes = {}, int dbb = 0)
{
    ConfigParams params;
    params.noOfCabinets = 1;
    params.cabinet[0].cabinetType = cabinetType;
    params.cabinet[0].climateSystem = 0;
    params.noOfAntennaSectors = int(sectorReTypes.size());
    params.dbb = dbb;
    int instance = 0;
    for (size_t s = 0; s < sectorReTypes.size(); ++s)
    {
        AntennaSectorParams& sector = params.antennaSector[s];
        sector.noOfAntennaSystems = 1;
        AntennaSystemParams& system = sector.antennaSystem[0];
        system.maxNoOfRE = int(sectorReTypes[s].size());
        for (size_t r = 0; r < sectorReTypes[s].size(); ++r)
        {
            system.re[r].reType = sectorReTypes[s][r];
            system.re[r].instanceID = instance++;
        }
    }
    return params;
}

// The REC's one link entry of three radios, in an IDB then not changed.
void LinkThreeRadios(CApp* app)
{
    ConnectedUnits units;
    units.noOfSlots = 1;
    units.slots[0].noOfEntries = 3;
    units.slots[0].entries[0] = {206, 206, 151, 0};
    units.slots[0].entries[1] = {207, 206, 151, 1};
    units.slots[0].entries[2] = {207, 206, 151, 2};
    ASSERT_EQ(app->Kolm_SetConnectedUnits(FuncType(152), 0, units), srOK);
    app->Set_IsChanged(false);
}

} // namespace

TEST_F(ConfigObjTest, TheStepsThatRunByRevisionModelRadioTypeStateAndParameters)
{
    struct Case
    {
        int cabinetType;
        OMS_kolm_struct_rev_type rev;
        bool cpri;
        bool withParams;
        const char* steps;
        bool qorv = false;
        unsigned long mask = 0;
    };
    const Case cases[] = {
        // An opened IDB of the older family at 31:0: no step of its own.
        {12, oms_kolm_struct_rev_31_0, false, false, ""},
        {12, oms_kolm_struct_rev_23_0, false, false, "PostCreate_Qorv_IDB ", true},
        {12, oms_kolm_struct_rev_22_0, false, false, "", true},
        {12, oms_kolm_struct_rev_32_0, false, false, "PostCreateMCTRReMCPARelation "},
        {32, oms_kolm_struct_rev_31_0, false, false, "PostFixPSUs "},
        {42, oms_kolm_struct_rev_31_0, false, false, "PostFixPSUs "},
        {48, oms_kolm_struct_rev_31_0, false, false, "PostFixPP_Units "},
        {48, oms_kolm_struct_rev_27_0, true, false, "PostFixPP_Units PostCreateCPRI_Cables "},
        {48, oms_kolm_struct_rev_28_0, true, false,
         "PostFixPP_Units PostCreateCPRI_Cables PostCreateCPRI_LinkConfiguration "},
        // Built from parameters: the rest by revision. Before "28:0" the station library refuses the MCTR
        // records with a result and the post-creation goes on.
        {12, oms_kolm_struct_rev_27_0, false, true,
         "PostCreateMCTRPowerConfiguration PostCreateAntennaSuperVision "},
        {12, oms_kolm_struct_rev_31_0, false, true,
         "PostCreateMCTRPowerConfiguration PostCreateAntennaSuperVision "},
        {12, oms_kolm_struct_rev_32_0, false, true,
         "PostCreateMCTRReMCPARelation PostCreateSSHWU_HubPosition PostCreateMCTRPowerConfiguration "
         "PostCreateAntennaSuperVision "
         "PostCreateSSHWU_HubPosition "},
        {48, oms_kolm_struct_rev_34_0, false, true,
         "PostFixPP_Units PostCreateMCTRReMCPARelation PostCreateSSHWU_HubPosition "
         "PostCreateMCTRPowerConfiguration PostCreateAntennaSuperVision "
         "PostCreateSSHWU_HubPosition "},
        {48, oms_kolm_struct_rev_35_0, false, true,
         "PostFixPP_Units PostCreateMCTRReMCPARelation PostCreateSSHWU_HubPosition "
         "PostCreateMCTRPowerConfiguration PostCreateAntennaSuperVision "
         "PostCreateSSHWU_HubPosition PostCreateAlarmPortConfig35 "},
        {48, oms_kolm_struct_rev_41_0, true, true,
         "PostFixPP_Units PostCreateMCTRReMCPARelation PostCreateCPRI_LinkConfiguration "
         "PostCreateSSHWU_HubPosition PostCreateRU_Names PostCreateMCTRPowerConfiguration "
         "PostCreateAntennaSuperVision PostCreateSSHWU_HubPosition PostCreateAntennaSystemVoltage "
         "PostCreateAlnaParameters PostCreateMFRing PostCreateRE_Functions PostCreateAntennaSystemType "
         "PostCreateREConfiguration PostCreateSectorReRelation PostCreateREG_Configuration "
         "PostCreateAntennaSystemDevice "
         "PostCreateCPRI_Cables PostCreateVSWR PostCreateAlarmPortConfig35 "
         "PostCreateRUS_AntennaConfiguration "
         "PostCreateIDL2Config PostCreateRXDiversityConfiguration PostRX_AntennaWayMappingsConfiguration "},
        // Site data taken over: the MCTR parameters (bit 21) and the ALNA/TMA parameters (bit 8) stay; the
        // diversity still runs. Below "37:0" no RUS antenna, below "36:0" no voltages, ALNA or ring.
        {48, oms_kolm_struct_rev_41_0, true, true,
         "PostFixPP_Units PostCreateMCTRReMCPARelation PostCreateCPRI_LinkConfiguration "
         "PostCreateSSHWU_HubPosition PostCreateRU_Names "
         "PostCreateAntennaSuperVision PostCreateSSHWU_HubPosition PostCreateAntennaSystemVoltage "
         "PostCreateMFRing PostCreateRE_Functions PostCreateAntennaSystemType "
         "PostCreateREConfiguration PostCreateSectorReRelation PostCreateREG_Configuration "
         "PostCreateAntennaSystemDevice "
         "PostCreateCPRI_Cables PostCreateVSWR PostCreateAlarmPortConfig35 "
         "PostCreateRUS_AntennaConfiguration "
         "PostCreateIDL2Config PostCreateRXDiversityConfiguration PostRX_AntennaWayMappingsConfiguration ",
         false, (1ul << 8) | (1ul << 21)},
        {48, oms_kolm_struct_rev_36_0, true, true,
         "PostFixPP_Units PostCreateMCTRReMCPARelation PostCreateCPRI_LinkConfiguration "
         "PostCreateSSHWU_HubPosition PostCreateRU_Names PostCreateMCTRPowerConfiguration "
         "PostCreateAntennaSuperVision PostCreateSSHWU_HubPosition PostCreateAntennaSystemVoltage "
         "PostCreateAlnaParameters PostCreateMFRing PostCreateRE_Functions PostCreateAntennaSystemType "
         "PostCreateREConfiguration PostCreateSectorReRelation PostCreateREG_Configuration "
         "PostCreateAntennaSystemDevice "
         "PostCreateCPRI_Cables PostCreateVSWR PostCreateAlarmPortConfig35 "
         "PostCreateRXDiversityConfiguration PostRX_AntennaWayMappingsConfiguration "},
        {48, oms_kolm_struct_rev_35_0, true, true,
         "PostFixPP_Units PostCreateMCTRReMCPARelation PostCreateCPRI_LinkConfiguration "
         "PostCreateSSHWU_HubPosition PostCreateRU_Names PostCreateMCTRPowerConfiguration "
         "PostCreateAntennaSuperVision PostCreateSSHWU_HubPosition PostCreateRE_Functions "
         "PostCreateAntennaSystemType PostCreateREConfiguration PostCreateSectorReRelation "
         "PostCreateREG_Configuration PostCreateAntennaSystemDevice PostCreateCPRI_Cables PostCreateVSWR "
         "PostCreateAlarmPortConfig35 "
         "PostCreateRXDiversityConfiguration PostRX_AntennaWayMappingsConfiguration "},
        {59, oms_kolm_struct_rev_45_0, false, true,
         "PostFixPP_Units PostCreateMCTRReMCPARelation PostCreateSSHWU_HubPosition "
         "PostCreateMCTRPowerConfiguration PostCreateAntennaSuperVision "
         "PostCreateSSHWU_HubPosition PostCreateAlarmPortConfig35 "},
        {59, oms_kolm_struct_rev_46_0, false, true,
         "PostFixPP_Units PostCreateMCTRReMCPARelation PostCreateSSHWU_HubPosition "
         "PostCreateMCTRPowerConfiguration PostCreateAntennaSuperVision "
         "PostCreateSSHWU_HubPosition PostCreateAlarmPortConfig35 PostCreate_ClimateRegulationSystem "},
    };
    for (const Case& c : cases)
    {
        HoldModel(c.cabinetType, {{136, 0, 'E'}, {136, 1, 'E'}, {136, 2, 'P'}, {136, 3, 'E'}}, c.rev);
        if (c.cpri)
            Name(0, 0, "DUG", 4);
        if (c.rev >= oms_kolm_struct_rev_23_0)
        {
            ASSERT_EQ(app->SetQorv_Equipment(c.qorv ? qePSTU : qeNoQorv), srOK);
        }
        NewErrors();
        const ConfigParams params = Params(c.cabinetType, {{1}}, 16);
        CConfigObj* const config = Config();
        ASSERT_NE(config, nullptr);
        app->Set_IsChanged(false);
        config->PostCreateIDB(!c.withParams, c.withParams ? &params : nullptr, c.mask);
        EXPECT_EQ(Steps(*config), c.steps) << c.cabinetType << " " << c.rev << " " << c.cpri << c.withParams;
        // An opened IDB is left unchanged.
        if (!c.withParams)
        {
            EXPECT_FALSE(manager->GetIDB_Obj()->IsChanged()) << c.cabinetType << " " << c.rev;
        }
        NewErrors();
        manager->DeleteObjects();
    }
}

TEST_F(ConfigObjTest, AConnectedStationSkipsThePowerUnitFixAndTheCpriCables)
{
    // A station of the newer family with CPRI radios, read over TCP/IP: the power units and the CPRI
    // cables stay as the station has them.
    HoldModel(48, {{136, 0, 'E'}, {136, 1, 'P'}, {152, 0, 'E'}, {156, 0, 'P'}, {156, 1, 'P'}});
    Name(0, 0, "DUG", 4);
    ASSERT_EQ(app->SetQorv_Equipment(qeNoQorv), srOK);
    ConnectStationHoldingTheIdb();
    CConfigObj* const config = Config();
    ASSERT_NE(config, nullptr);
    config->PostCreateIDB(true, nullptr, 0);
    EXPECT_EQ(Steps(*config), "PostCreateMCTRReMCPARelation PostCreateCPRI_LinkConfiguration ")
        << NewErrors();
    EXPECT_EQ(Funcs(app, 136, 2), "1 ");
    EXPECT_EQ(Funcs(app, 156, 2), "0 1 ");
    EXPECT_FALSE(manager->GetIDB_Obj()->IsChanged());
    NewErrors();
    DisconnectStation();
}

TEST_F(ConfigObjTest, PowerSupplyPairAndTheOpenedIdbStaysUnchanged)
{
    // The creation leaves PSU_A 2 the only prepared one.
    HoldModel(32, {{136, 0, 'E'}, {136, 1, 'E'}, {136, 2, 'P'}, {136, 3, 'E'}});
    app->Set_IsChanged(true);
    CConfigObj* const config = Config();
    config->PostCreateIDB(true, nullptr, 0);
    EXPECT_EQ(NewErrors(), "");
    EXPECT_EQ(Funcs(app, 136, 3), "0 1 ");
    EXPECT_EQ(Funcs(app, 136, 2), "2 3 ");
    EXPECT_FALSE(manager->GetIDB_Obj()->IsChanged());
    // Any other prepared list stays as it is.
    HoldModel(42, {{136, 0, 'E'}, {136, 1, 'P'}, {136, 2, 'P'}});
    Config()->PostFixPSUs(false);
    EXPECT_EQ(Funcs(app, 136, 3), "0 ");
    EXPECT_EQ(Funcs(app, 136, 2), "1 2 ");
    EXPECT_EQ(NewErrors(), "");
}

// The power supply pair and the fan groups mark only the units the IDB holds: an opened file may lack
// some its model names, and those are left out without an error.
TEST_F(ConfigObjTest, ThePowerSupplyPairAndTheFansSkipUnitsTheIdbDoesNotHold)
{
    struct Case
    {
        const char* label;
        int cabinetType;
        std::vector<std::tuple<int, int, char>> held;
        bool (*fix)(CConfigObj&);
        int funcType;
        const char* expected;
        const char* prepared;
    };
    const Case cases[] = {
        // The placeholder PSU_A 2 names the pair 0 and 1 expected, 2 and 3 prepared; 3 is not there.
        {"power supply pair",
         32,
         {{136, 0, 'E'}, {136, 1, 'E'}, {136, 2, 'P'}},
         [](CConfigObj& c) { return c.PostFixPSUs(false); },
         136,
         "0 1 ",
         "2 "},
        // The model's fan groups in the cabinet's climate profile: all four expected; 1 and 3 are not
        // there.
        {"fans",
         48,
         {{12, 0, 'P'}, {12, 2, 'P'}},
         [](CConfigObj& c) { return c.PostFixPP_Units(false, nullptr); },
         12,
         "0 2 ",
         ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        HoldModel(c.cabinetType, c.held);
        CConfigObj* const config = Config();
        ASSERT_NE(config, nullptr);
        EXPECT_TRUE(c.fix(*config));
        EXPECT_EQ(Funcs(app, c.funcType, 3), c.expected);
        EXPECT_EQ(Funcs(app, c.funcType, 2), c.prepared);
        EXPECT_EQ(NewErrors(), "");
    }
}

TEST_F(ConfigObjTest, DataLinksAlarmPortsAndClimateRegulation)
{
    HoldModel(59, {}, oms_kolm_struct_rev_46_0);
    CConfigObj* const config = Config();
    struct Link
    {
        int dbb;
        std::vector<DWORD> ports;
    };
    for (const Link& l :
         {Link{16, {211}}, {25, {211}}, {26, {210, 211}}, {36, {210, 211}}, {5, {}}, {37, {}}})
    {
        EXPECT_TRUE(config->PostCreateIDL2Config(Params(59, {}, l.dbb))) << l.dbb;
        Kolm_DU_IDL2_Data data;
        ASSERT_EQ(app->GetKolm_DU_IDL2_Data(data), srOK);
        std::vector<DWORD> got(data.port, data.port + std::min<DWORD>(data.numberOfEntries, 2));
        EXPECT_EQ(got, l.ports) << l.dbb;
    }
    // The alarm ports of the remote radios continue across sectors.
    HoldModel(59, {{151, 0, 'E'}, {151, 1, 'E'}, {151, 2, 'E'}, {151, 3, 'E'}, {151, 4, 'E'}},
              oms_kolm_struct_rev_46_0);
    EXPECT_TRUE(config->PostCreateAlarmPortConfig35(Params(59, {{1, 2}, {3, 6, 17}})));
    AlarmPortConfiguration ports;
    ASSERT_EQ(app->GetAlarmPortConfiguration_35_0(ports), srOK);
    std::string rows;
    for (INT_PTR n = 0; n < ports.funcList.GetSize(); ++n)
        rows += std::to_string(ports.funcList[n].instance) + ":" + std::to_string(ports.portInstanceList[n]) +
                " ";
    EXPECT_EQ(rows, "0:6 2:7 4:8 ");
    struct Climate
    {
        int climateSystem;
        int regulation;
    };
    for (const Climate c :
         {Climate{28, 2}, {32, 2}, {29, 0}, {33, 0}, {35, 3}, {26, 1}, {34, 1}, {25, 0}, {36, 0}})
    {
        ConfigParams params = Params(59);
        params.cabinet[0].climateSystem = c.climateSystem;
        EXPECT_TRUE(config->PostCreate_ClimateRegulationSystem(params));
        int regulation = -1;
        ASSERT_EQ(app->GetKolm_ClimateRegulationSystem(regulation), srOK);
        EXPECT_EQ(regulation, c.regulation) << c.climateSystem;
    }
    EXPECT_EQ(NewErrors(), "");
}

TEST_F(ConfigObjTest, SupervisionOfTheSecondBranchPairByDiversity)
{
    HoldModel(12);
    CConfigObj* const config = Config();
    // Three blocks of four entries; every entry holds 255 for the second pair.
    CDBH_IDB_Element* const supervision = global_IDB->GetCDB()->m_data.kolm_AntennaSupervision;
    ASSERT_NE(supervision, nullptr);
    ASSERT_TRUE(supervision->Bound().SetValue(3, 1, 3));
    for (DWORD block = 0; block < 3; ++block)
        ASSERT_TRUE(supervision->Bound().SetValue(4 + 25 * block, 1, 4));
    for (const auto& [a, b] : {std::pair{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}})
    {
        Kolm_AntennaSupervisionEntry entry;
        entry.pathImbalanceClass2 = 255;
        ASSERT_EQ(app->SetAntennaSupervisionInfo(BYTE(a), BYTE(b), &entry), srOK) << a << b;
    }
    ConfigParams params = Params(12, {{}, {}, {}, {}, {}});
    const int diversity[] = {1, 0, 2, 3, 2};
    for (int s = 0; s < 5; ++s)
        params.antennaSector[s].antennaSystem[0].rxDiversity = diversity[s];
    EXPECT_TRUE(config->PostCreateAntennaSuperVision(params));
    EXPECT_EQ(NewErrors(), "");
    struct Want
    {
        int a, b;
        unsigned value;
    };
    // Sector 4 uses entry (2, 2).
    for (const Want w : {Want{0, 0, 60}, {1, 0, 255}, {2, 0, 60}, {2, 1, 255}, {2, 2, 60}})
    {
        Kolm_AntennaSupervisionEntry entry;
        ASSERT_EQ(app->GetAntennaSupervisionInfo(BYTE(w.a), BYTE(w.b), &entry), srOK);
        EXPECT_EQ(entry.pathImbalanceClass2, w.value) << w.a << w.b;
    }
}

TEST_F(ConfigObjTest, QorvTransmissionDefaultsByInterfaceAndEquipment)
{
    struct Case
    {
        int cabinetType;
        int interfaceType;
        int equipment;
        bool g703;
        bool tnomOff;
        bool ip;
    };
    // The IDB's main unit has no IP switch: where the step switches IP on, it fails there, after
    // the TNOM.
    const Case cases[] = {
        {12, 0, 2, true, false, false}, // E1, integrated: the G.703 settings only
        {12, 1, 1, false, true, true},  // T1, PSTU: the TNOM, and IP on this cabinet type
        {5, 1, 1, false, true, false},  // T1, PSTU elsewhere: the TNOM only
        {5, 0, 1, true, true, false},
    };
    for (const Case& c : cases)
    {
        HoldModel(c.cabinetType, {}, oms_kolm_struct_rev_55_0);
        G703_Settings start;
        std::memcpy(start.spareBits, "00000", 5);
        start.crc4 = 0;
        ASSERT_EQ(app->SetTransmissionInterfG703(start, BYTE(c.interfaceType), 1), srOK);
        TNOM_Information tnom;
        tnom.tnomUse = 1;
        ASSERT_EQ(app->SetTNOM_Info(tnom, 1), srOK);
        NewErrors();
        EXPECT_EQ(Config()->PostCreate_Qorv_IDB(c.equipment, true), !c.ip)
            << c.cabinetType << c.interfaceType;
        ClearErrorStatus();
        NewErrors();
        G703_Settings g703;
        ASSERT_EQ(app->GetTransmissionInterfG703(&g703), srOK);
        // A T1 line has no G.703 settings to read.
        EXPECT_EQ(std::string(g703.spareBits, 5) == "11111", c.g703) << c.cabinetType << c.interfaceType;
        EXPECT_EQ(g703.crc4 == 1, c.g703);
        TNOM_Information read;
        app->GetTNOM_Info(read);
        EXPECT_EQ(read.tnomUse, c.tnomOff ? 0 : 1) << c.cabinetType << c.interfaceType;
        if (!c.ip)
        {
            EXPECT_FALSE(manager->GetIDB_Obj()->IsChanged());
        }
        EXPECT_EQ(NewErrors(), "");
    }
}

TEST_F(ConfigObjTest, HubPositionsByPreferenceAndTheFirstFreeOne)
{
    // Two PSUs on a model without the wide rows: 2 and 10 preferred, then the rest.
    HoldModel(56, {{5, 0, 'E'}, {5, 1, 'E'}, {144, 0, 'E'}, {142, 0, 'E'}}, oms_kolm_struct_rev_32_0);
    CConfigObj* const config = Config();
    EXPECT_TRUE(config->PostCreateSSHWU_HubPosition(0, nullptr)) << NewErrors();
    SSHWU_HubPosition rows;
    ASSERT_EQ(app->GetKolm_SSHWUHubPosition(rows), srOK);
    std::string text;
    for (INT_PTR n = 0; n < rows.entries.GetSize(); ++n)
        text += std::to_string(int(rows.entries[n].funcType)) + "/" +
                std::to_string(rows.entries[n].instance) + "@" + std::to_string(rows.entries[n].hubPosition) +
                " ";
    // PDU: 1 is not eligible on 56, 19 is its only position there. The SCU's only position, 0, is
    // the node's own: it gets no row.
    EXPECT_EQ(text, "144/0@19 5/0@2 5/1@10 ");
    EXPECT_EQ(NewErrors(), "");
}

TEST_F(ConfigObjTest, ASecondaryNodeAndItsControllerRestoredTwiceFromTheSavedLists)
{
    HoldModel(48, {{5, 0, 'E'},
                   {5, 1, 'P'},
                   {142, 0, 'P'},
                   {12, 0, 'P'},
                   {12, 1, 'P'},
                   {12, 2, 'P'},
                   {12, 3, 'P'},
                   {12, 4, 'P'},
                   {12, 5, 'P'},
                   {12, 6, 'P'},
                   {12, 7, 'P'}});
    manager->CreateObjects();
    CConfigObj* const config = Config();
    auto lists = [this]
    {
        return "PSU " + Funcs(app, 5, 3) + "/ " + Funcs(app, 5, 2) + "SCU " + Funcs(app, 142, 3) + "/ " +
               Funcs(app, 142, 2);
    };
    // Secondary: every power and climate unit goes.
    EXPECT_EQ(config->PostFixSecondaryNode(false, false, 1), srOK);
    EXPECT_EQ(lists(), "PSU / 0 1 SCU / 0 ");
    EXPECT_FALSE(manager->GetRU_Obj(FuncType(5), 0)->IsExpected());
    for (int round = 0; round < 2; ++round)
    {
        // The controller gets the saved lists back; the SCUs follow their number.
        EXPECT_EQ(config->PostFixSecondaryNode(true, false, 1), srOK);
        EXPECT_EQ(lists(), "PSU 0 / 1 SCU 0 / ") << round;
        EXPECT_TRUE(manager->GetRU_Obj(FuncType(5), 0)->IsExpected());
        // Secondary again, keeping the units: only the cabinet's own would go; the saved lists stay.
        EXPECT_EQ(config->PostFixSecondaryNode(false, true, 1), srOK);
        EXPECT_EQ(lists(), "PSU 0 / 1 SCU 0 / ") << round;
    }
    EXPECT_EQ(config->PostFixSecondaryNode(true, true, 1), srOK);
    EXPECT_EQ(NewErrors(), "");
}

// Its climate system wants fans the IDB does not hold: the error the unit lists raise is a failure,
// whichever way the role goes.
TEST_F(ConfigObjTest, ARoleChangeThatRaisesAnErrorFails)
{
    for (const bool controller : {true, false})
    {
        HoldModel(48, {{5, 0, 'E'}, {5, 1, 'P'}, {142, 0, 'P'}});
        manager->CreateObjects();
        EXPECT_NE(Config()->PostFixSecondaryNode(controller, false, 1), srOK) << controller;
        EXPECT_NE(NewErrors(), "") << controller;
        manager->DeleteObjects();
    }
}

namespace
{

std::string Links(const ConnectedUnits& units)
{
    std::string text = std::to_string(units.noOfSlots) + ":";
    for (int e = 0; e < units.noOfSlots; ++e)
    {
        text += " [";
        for (int k = 0; k < units.slots[e].noOfEntries; ++k)
        {
            const ConnectedUnitsEntry& link = units.slots[e].entries[k];
            text += (k ? " " : "") + std::to_string(link.outPort) + ">" + std::to_string(link.inPort) + "@" +
                    std::to_string(link.instance);
        }
        text += "]";
    }
    return text;
}

} // namespace

TEST_F(ConfigObjTest, CascadedLinksByDbbTypeAndSectors)
{
    HoldModel(48);
    CConfigObj* const config = Config();
    // The entry counts of the cascade classes for one to six sectors of one radio each.
    struct Count
    {
        int dbb;
        int counts[6];
    };
    for (const Count& c : {Count{9, {1, 1, 1, 1, 1, 1}},
                           {20, {1, 1, 1, 1, 1, 1}},
                           {10, {1, 1, 1, 2, 2, 2}},
                           {32, {1, 1, 1, 2, 2, 2}},
                           {11, {1, 1, 2, 2, 3, 3}},
                           {22, {1, 1, 2, 2, 3, 3}},
                           {12, {1, 2, 3, 3, 3, 3}}})
        for (int n = 1; n <= 6; ++n)
        {
            ConnectedUnits units;
            config->UpdateConnectedUnits(Params(48, std::vector<std::vector<int>>(size_t(n), {1}), c.dbb),
                                         units);
            EXPECT_EQ(units.noOfSlots, c.counts[n - 1]) << c.dbb << " " << n;
        }
    struct Case
    {
        int dbb;
        std::vector<std::vector<int>> sectors;
        const char* links;
    };
    const Case cases[] = {
        // The first radio of a sector from the DUG port or the previous radio's 207, the next ones 207 into
        // 206.
        {9, {{1, 1}, {1, 1}}, "1: [206>206@0 207>206@1 207>206@2 207>206@3]"},
        {10, {{1}, {1}, {1}, {1}}, "2: [206>206@0 207>206@1 207>206@2] [207>206@3]"},
        {12, {{1}, {1}, {1}}, "3: [206>206@0] [207>206@1] [208>206@2]"},
        // An entry holds six links: the seventh is left out.
        {9,
         {{1, 1}, {1, 1}, {1, 1}, {1}},
         "1: [206>206@0 207>206@1 207>206@2 207>206@3 207>206@4 207>206@5]"},
        // A DBB type without a port table: no entries.
        {5, {{1}}, "0:"},
    };
    for (const Case& c : cases)
    {
        ConnectedUnits units;
        config->UpdateConnectedUnits(Params(48, c.sectors, c.dbb), units);
        EXPECT_EQ(Links(units), c.links) << c.dbb;
    }
    EXPECT_EQ(NewErrors(), "");
    // A ring class: the entries counted without links, and the trace says why.
    EnableVelkTraces(1);
    ConnectedUnits ring;
    config->UpdateConnectedUnits(Params(48, {{1}, {1}}, 13), ring);
    EXPECT_EQ(Links(ring), "3: [] [] []");
    EXPECT_NE(NewErrors().find("DBB type 13 links its radios in rings: 3 DUG link entries without links"),
              std::string::npos);
    EnableVelkTraces(0);
}

TEST_F(ConfigObjTest, AnEntryOfThreeLinksMakesOneDugCableAndTwoRadioCablesExpected)
{
    HoldModel(48, {{152, 0, 'E'}, {156, 0, 'P'}, {156, 1, 'P'}, {157, 0, 'P'}, {157, 1, 'P'}, {157, 2, 'P'}});
    CConfigObj* const config = Config();
    ASSERT_NO_FATAL_FAILURE(LinkThreeRadios(app));
    EXPECT_TRUE(config->PostCreateCPRI_Cables(true)) << NewErrors();
    EXPECT_EQ(Funcs(app, 156, 3), "0 ");
    EXPECT_EQ(Funcs(app, 156, 2), "1 ");
    EXPECT_EQ(Funcs(app, 157, 3), "0 1 ");
    EXPECT_EQ(Funcs(app, 157, 2), "2 ");
    EXPECT_FALSE(manager->GetIDB_Obj()->IsChanged());
    EXPECT_EQ(NewErrors(), "");
}

TEST_F(ConfigObjTest, AnOpenedIdbWithoutTheCablesItsLinksNameKeepsTheCablesItHas)
{
    // The file holds one DUG cable and no radio cables for a link entry of three.
    HoldModel(48, {{152, 0, 'E'}, {156, 0, 'P'}});
    CConfigObj* const config = Config();
    ASSERT_NO_FATAL_FAILURE(LinkThreeRadios(app));
    EXPECT_TRUE(config->PostCreateCPRI_Cables(true)) << NewErrors();
    EXPECT_EQ(Funcs(app, 156, 3), "0 ");
    EXPECT_EQ(Funcs(app, 157, 3), "");
    EXPECT_EQ(GetErrorStatus(), 0);
    EXPECT_EQ(NewErrors(), "");
}

TEST_F(ConfigObjTest, TheRadioConfigurationWritesLinksCapabilitiesAndTheConfigurationId)
{
    struct Case
    {
        int dbb;
        DWORD stored;
    };
    for (const Case c : {Case{6, 1}, {7, 2}, {9, 9}})
    {
        HoldModel(48, {{152, 0, 'E'}});
        Name(0, 0, "DUG", 4);
        CConfigObj* const config = Config();
        ConfigParams params = Params(48, {{1, 1}, {4}}, c.dbb);
        REParams& shared = params.antennaSector[0].antennaSystem[0].re[0];
        shared.noOfTXInRE = 2;
        shared.mixedModeInMCTR[0] = 1;
        shared.mixedModeInMCTR[1] = 2;
        REParams& ring = params.antennaSector[1].antennaSystem[0].re[0];
        ring.noOfTXInRE = 1;
        ring.mixedModeInMCTR[0] = 2;
        ring.termRE = 1;
        EXPECT_TRUE(config->PostCreateREConfiguration(params)) << NewErrors();
        ConfigId_28_0_type configId;
        ASSERT_EQ(app->GetKolm_ConfigId_28_0(configId), srOK);
        EXPECT_EQ(configId.dbbKind, c.stored) << c.dbb;
        Kolm_MCTR_Capabilities capabilities;
        ASSERT_EQ(app->GetKolm_MCTR_Capabilities(capabilities), srOK);
        ASSERT_EQ(capabilities.number, 3u);
        EXPECT_EQ(capabilities.capability[0], 1u);
        EXPECT_EQ(capabilities.capability[1], 2u);
        EXPECT_EQ(capabilities.capability[2], 3u);
        ConnectedUnits units;
        ASSERT_EQ(app->Kolm_GetConnectedUnits(FuncType(152), 0, units), srOK);
        // A cascade for DBB type 9; DBB types 6 and 7 feed each radio from the sector's port of its
        // place, a radio without a port gets no link.
        EXPECT_EQ(Links(units), c.dbb == 9   ? "1: [206>206@0 207>206@1 207>206@2]"
                                : c.dbb == 6 ? "3: [206>206@0] [209>206@1] [207>206@2]"
                                             : "2: [206>206@0] [207>206@2]")
            << c.dbb;
        EXPECT_EQ(NewErrors(), "");
    }
}

TEST_F(ConfigObjTest, TheMctrPortWordsGiveTheRadioAndItsMcpa)
{
    // The port word of an MCTR's radio data is the first port couple of its first entry, the radio's
    // port first: A, B, A, B (200, 201, 200, 201), then one the relation does not know on way 200, a
    // way number that is no port.
    const int words[] = {200, 201, 200, 201, 7};
    std::vector<std::tuple<int, int, char>> units = {{98, 0, 'E'}};
    std::vector<idb_builder::UnitPorts> ports;
    for (int m = 0; m < 5; ++m)
    {
        units.push_back({153, m, 'E'});
        ports.push_back({153, m, BYTE(m < 4 ? 1 : 200), {98, 0}, {BYTE(words[m]), 0xCA}});
    }
    HoldModel(48, units, oms_kolm_struct_rev_55_0, {}, {}, ports);
    EXPECT_TRUE(Config()->PostCreateMCTRReMCPARelation()) << NewErrors();
    Kolm_MCTR_ReMCPARelation relation;
    ASSERT_EQ(app->GetMCTR_ReMCPARelation(relation), srOK);
    std::string text = std::to_string(relation.number) + ":";
    for (DWORD m = 0; m < 6; ++m)
        text += " {" + std::to_string(int(relation.entry[m].reInstance)) + "," +
                std::to_string(int(relation.entry[m].mcpaIndex)) + "}";
    // An entry the words leave unset is stored as the record's byte of none.
    EXPECT_EQ(text, "5: {0,1} {0,2} {1,1} {1,2} {255,255} {255,255}");
    EXPECT_EQ(NewErrors(), "");
}
