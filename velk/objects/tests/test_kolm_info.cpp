// The station object's information text and macro map over IDBs in memory: the sections by IDB
// revision, station family and terminal state, the gates of the define operations, and the values
// that must not be shown.
#include "objects_fixture.h"

#include "velk/objects/config/config_obj.h"
#include "velk/objects/object_call.h"

#include "test_support/golden.h"

#include <string>
#include <vector>

namespace
{

using objects_test::ObjectsTest;

FuncType Ft(int funcType)
{
    return static_cast<FuncType>(funcType);
}

void AllDefineTexts(CStringArray& texts)
{
    for (const char* text :
         {"Define GPS Parameters...", "Define T&F Compensation...", "Define TF Holdover Mode...",
          "Define Kolm Identity...", "Define Power and Battery..."})
        texts.Add(text);
}

class KolmInfoTest : public ObjectsTest
{
protected:
    void SetUp() override
    {
        ObjectsTest::SetUp();
        manager = MakeManager();
        ASSERT_NE(manager, nullptr);
        kolm = manager->GetKolmObj();
        app = manager->GetApp();
        CKolm_Obj::SetDefineTextsFunc(AllDefineTexts);
    }
    void TearDown() override
    {
        CKolm_Obj::SetDefineTextsFunc(nullptr);
        for (int capability : {15, 63})
            ::SetCapabilities(Kolm_CapabilitieType(capability), false);
        ObjectsTest::TearDown();
    }

    // A station of main unit, cabinet of the type, PSU, BFU and battery, its objects built, every
    // setting the text shows written into the IDB.
    void HoldStation(int cabinetType, OMS_kolm_struct_rev_type rev)
    {
        manager->DeleteObjects();
        std::vector<idb_builder::Unit> units;
        int number[5] = {1, 1, 1, 1, 1};
        int cabinetKind = 0;
        int cabinetNumber = 0;
        for (int funcType : {0, 7, 5, 6, 13})
        {
            int list = KindOf(Ft(funcType));
            if (list == dbh_NoFunction)
                list = dbh_PassiveFunction;
            if (funcType == 7)
            {
                cabinetKind = list;
                cabinetNumber = number[list];
            }
            units.push_back({list, number[list]++, Ft(funcType), 0, 'E'});
        }
        Hold(units, false, rev);
        struct Types : IdbTest
        {
            using IdbTest::SetType;
        };
        Types::SetType(*global_IDB, cabinetKind, cabinetNumber, "CABINET", 1);
        OMS_kolm_cabinet_info_3_0_type info;
        info.cabinetType = BYTE(cabinetType);
        Kolm_SetCabinetInfo_3_0(0, &info);

        GPS_Data gps;
        gps.gpsPresent = 1;
        gps.gpsRxDelay = 120;
        gps.gpsRxDxuDelay = 45;
        (void)app->SetGPS_Data(gps);
        (void)app->SetTF_Compensation(-350, 1);
        (void)app->SetKolm_TF_HoldoverMode(1);
        Kolm_Identity identity;
        identity.name = "  North Ridge ";
        identity.description = "Mast 4 ";
        (void)app->SetKolm_Identity(identity);
        // Each setting only from the revision on that holds it.
        const int r = int(rev);
        if (r >= 193)
            (void)app->SetKolm_Sync_Node_Priority(14);
        if (r >= 199)
            (void)app->SetKolm_NGS_Configuration(NGS_ConfigurationType(3));
        Kolm_PowerSupply supply;
        supply.nominalVoltage = 48;
        supply.undervoltageCeaseOffset = 1.5;
        supply.undervoltageLevel = 43.2;
        if (r >= 171)
            (void)app->SetPowerSupply(&supply);
        Kolm_PowerDistribution distribution;
        distribution.mainLoadUndervoltageDisconnect = 42.5;
        distribution.priorityLoadUndervoltageDisconnect = 41;
        distribution.undervoltageDisconnectCeaseOffset = 2;
        if (r >= 171)
            (void)app->SetPowerDistribution(&distribution);
        Kolm_BatteryParameters battery;
        battery.noOfParameterSets = 1;
        battery.chargingMode = 1;
        battery.batteryType = 2;
        battery.chargeMaxCurrent = 30;
        battery.disconnectTemp = 55;
        battery.disconnectTempCeaseOffset = 5;
        battery.noOfBatteryTypes = 3;
        battery.batteryTypes[2].chargingVoltage = 54.5;
        battery.batteryTypes[2].tempCompVoltageSlope = -0.072;
        battery.batteryTypes[2].nominalTemp = 25;
        battery.batteryTypes[2].boostChargeTime = 4;
        if (r >= 171)
            (void)app->SetBatteryParameters_26_0(&battery);
        Kolm_BatteryParameter2 newer;
        newer.chargeMaxCurrent2 = 64;
        if (r >= 179)
            (void)app->SetBatteryParameters_34_0(&newer);
        Kolm_PowerSystemSetup setup;
        setup.setupValue = 0;
        if (r >= 196)
            (void)app->SetKolm_PowerSystemSetup(&setup);
        if (r >= 178)
            (void)app->SetKolm_SharedBattery(0);
        if (r >= 175)
            (void)app->SetKolm_ClimateControlMode(1);
        if (r >= 191)
            (void)app->SetKolm_ClimateRegulationSystem(1);
        const std::string refused = NewErrors();
        EXPECT_EQ(refused.find("ERROR"), std::string::npos) << "revision " << r << refused.substr(0, 300);
        manager->CreateObjects();
        // A station of the newer family at 25:0 lacks the records its objects read: the build
        // refuses those and ends the caller's frame, which the text's own calls need again.
        NewErrors();
        ClearError();
    }

    CString Info()
    {
        NewErrors();
        const int level = velk::GetNestingLevel();
        CString text;
        kolm->GetInfo(text);
        EXPECT_EQ(velk::GetNestingLevel(), level);
        EXPECT_TRUE(facade::NoErrorPending());
        const std::string errors = NewErrors();
        EXPECT_EQ(errors.find("ERROR"), std::string::npos)
            << errors.substr(errors.size() > 2500 ? errors.size() - 2500 : 0);
        return text;
    }

    CObjectManager* manager = nullptr;
    CKolm_Obj* kolm = nullptr;
    CApp* app = nullptr;
};

// Every revision band of both families, in the local state: which sections a revision has, the
// newer family's climate line, and the newer battery record's charge current at 179 with capability
// 63 (one "Charge max current:" line, the text starting with a line end).
TEST_F(KolmInfoTest, InformationTextByRevisionAndFamily)
{
    struct Band
    {
        int rev;
        bool capability63;
    };
    const Band bands[] = {{170, false}, {171, false}, {175, false}, {178, false}, {179, false}, {179, true},
                          {191, false}, {193, false}, {196, false}, {199, false}, {199, true}};
    std::string all;
    for (int cabinetType : {12, 57})
        for (const Band& band : bands)
        {
            HoldStation(cabinetType, OMS_kolm_struct_rev_type(band.rev));
            ::SetCapabilities(Kolm_CapabilitieType(63), band.capability63);
            all += "==== cabinet type " + std::to_string(cabinetType) + ", revision " +
                   std::to_string(band.rev) + (band.capability63 ? ", capability 63" : "") + "\n";
            all += Info().GetString();
            all += "\n";
        }
    EXPECT_GOLDEN(all, "kolm_info_state_2.txt");
}

// Connected with the station's IDB: GPS only with capability 15, no nominal voltage while a BFU is
// expected; the battery date is asked of the station, whose link is down: that request fails and the
// text goes on with what the IDB holds.
TEST_F(KolmInfoTest, ConnectedStateGatesGpsAndNominalVoltageAndALinkThatIsDownLeavesOutTheStationsAnswers)
{
    HoldStation(12, OMS_kolm_struct_rev_type(199));
    SetState(5);
    std::string all;
    for (const bool gps : {false, true})
    {
        ::SetCapabilities(Kolm_CapabilitieType(15), gps);
        CString text;
        kolm->GetInfo(text);
        ClearError();
        all += std::string("==== capability 15 ") + (gps ? "on" : "off") + "\n" + text.GetString() + "\n";
    }
    EXPECT_GOLDEN(all, "kolm_info_state_5.txt");
}

// Connected with the station's IDB, the battery installation date is the station's; it shows only
// when it is a date (month 1 to 12, day 1 to 31, year below 100).
TEST_F(KolmInfoTest, TheStationsBatteryDateShowsOnlyWhenItIsADate)
{
    HoldStation(12, OMS_kolm_struct_rev_type(199));
    ConnectStationHoldingTheIdb();
    ASSERT_EQ(manager->GetVelk_State(), 5);
    const struct
    {
        station_sim::Bytes date;
        const char* shown;
    } cases[] = {
        {{26, 3, 31}, "  Battery installation date: 31\\3\\2026\r\n"},
        {{26, 0, 5}, nullptr},
        {{26, 3, 32}, nullptr},
        {{100, 3, 5}, nullptr},
    };
    for (const auto& c : cases)
    {
        station_sim::StationData data = station.Data();
        station_sim::DynamicParameter parameter;
        parameter.funcType = ftECU;
        parameter.id = {'E', 'E', 0x00, 0x41};
        parameter.data = c.date;
        data.parameters = {parameter};
        station.SetData(data);
        const std::string text = Info().GetString();
        const std::size_t at = text.find("  Battery installation date: ");
        if (c.shown == nullptr)
            EXPECT_EQ(at, std::string::npos)
                << int(c.date[0]) << "/" << int(c.date[1]) << "/" << int(c.date[2]);
        else
            EXPECT_NE(text.find(c.shown), std::string::npos) << text;
    }
}

TEST_F(KolmInfoTest, NoIdbStatesShowOnlyThatAndTheMacroOnlyTheName)
{
    HoldStation(12, OMS_kolm_struct_rev_type(199));
    for (int state : {1, 3})
    {
        SetState(state);
        EXPECT_STREQ(Info().GetString(), "No IDB Present !\r\n") << state;
        CMapStringToString map;
        kolm->GetMacroInfo(map);
        EXPECT_EQ(map.GetCount(), 1);
        CString name;
        EXPECT_TRUE(map.Lookup("Object Name", name));
        EXPECT_STREQ(name.GetString(), "Kolm");
    }
}

// Without the define operations in the menu their sections go; the ungated ones stay.
TEST_F(KolmInfoTest, SectionsOfDefineOperationsFollowTheMenu)
{
    HoldStation(57, OMS_kolm_struct_rev_type(199));
    CKolm_Obj::SetDefineTextsFunc(nullptr);
    BYTE profile = 0;
    CString identifier;
    ASSERT_EQ(app->GetCabinetParameters_26_0(0, profile, identifier, CString()), srOK);
    EXPECT_STREQ(Info().GetString(),
                 "\r\nKolm NGS configuration: Unknown NGS Configuration value!."
                 "\r\nKolm synchronization node priority: 14.\r\n"
                 "\r\n\r\nClimate system: DAC " +
                     g_climateProfileTypeConvTableObj.ID_ToText(profile, CT_PLAIN_LOOKUP));
}

// The NGS texts by configuration and priority.
TEST_F(KolmInfoTest, NgsConfigurationTexts)
{
    CKolm_Obj::SetDefineTextsFunc(nullptr);
    struct Case
    {
        int configuration;
        int priority;
        const char* text;
    } const cases[] = {
        {0, 0, "NGS Off"},
        {0, 3, "Unknown NGS Configuration value!"},
        {1, 2, "Basic NGS"},
        {1, 0, "Unknown NGS Configuration value!"},
        {2, 9, "Master DUG zuna with NGS-Out"},
        {3, 15, "Slave DUG zuna with NGS-Out"},
        {3, 14, "Unknown NGS Configuration value!"},
    };
    HoldStation(12, OMS_kolm_struct_rev_type(199));
    for (const Case& c : cases)
    {
        ASSERT_EQ(app->SetKolm_NGS_Configuration(NGS_ConfigurationType(c.configuration)), srOK);
        ASSERT_EQ(app->SetKolm_Sync_Node_Priority(BYTE(c.priority)), srOK);
        const std::string text = Info().GetString();
        EXPECT_EQ(text.substr(0, text.find('\n', 2) + 1),
                  "\r\nKolm NGS configuration: " + std::string(c.text) + ".\r\n")
            << c.configuration << "/" << c.priority;
    }
}

// The macro map: the settings by key, the main unit's TEI and position, the TNOM element.
TEST_F(KolmInfoTest, MacroMapHoldsTheSettings)
{
    HoldStation(12, OMS_kolm_struct_rev_type(199));
    CMapStringToString map;
    kolm->GetMacroInfo(map);
    EXPECT_TRUE(facade::NoErrorPending());
    std::string dump;
    CStringArray keys;
    for (POSITION at = map.GetStartPosition(); at != NULL;)
    {
        CString key;
        CString value;
        map.GetNextAssoc(at, key, value);
        keys.Add(key + " = " + value);
    }
    std::vector<std::string> lines;
    for (INT_PTR i = 0; i < keys.GetSize(); ++i)
        lines.emplace_back(keys[i].GetString());
    std::sort(lines.begin(), lines.end());
    for (const std::string& line : lines)
        dump += line + "\n";
    EXPECT_GOLDEN(dump, "kolm_macro_state_2.txt");
}

TEST(ConfigObjDX_Name, MainUnitNameByCabinetType)
{
    const std::pair<int, const char*> cases[] = {{5, "DXB"}, {7, "DXB"}, {12, "IXU"}, {16, "IXU"},
                                                 {34, "MU"}, {47, "MU"}, {41, "BSU"}, {57, "DUG"},
                                                 {4, "DXU"}, {0, "DXU"}};
    for (const auto& [type, name] : cases)
        EXPECT_STREQ(CConfigObj::GetDX_Name(CabinetType(type)).GetString(), name) << type;
}

} // namespace
