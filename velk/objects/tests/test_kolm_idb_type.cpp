// What the configuration database says of the IDB in memory, on the real pomu and its content: the IDB
// type with the transmission check, and the mixed-mode rule of a DUG main unit.
#include "current_config_station.h"

#include "general/basic_config_info.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>

// The station's chain records name their parts "slots", which the user-interface library defines away.
#undef slots

namespace
{

using objects_test::ConfigStation;
using objects_test::CurrentConfigStationTest;

// A station of one cabinet of the given model with one radio sector, Qorv equipment and TNOM use as
// given. Its power system is none the database's configurations of the model name.
class IdbTypeTest : public CurrentConfigStationTest
{
protected:
    void HoldStation(int qorv, int tnomUse, int cabinetType = 1)
    {
        ConfigStation station;
        station.cabinetTypes = {cabinetType};
        station.powerSystem = 2;
        station.units = {{0, 0, "DXU 21"}, {47, 0}};
        station.antennaSystems = {{0, 'A'}};
        station.sectors[0][0] = Code("A18_2.2");
        station.prepare = [=](CApp& app)
        {
            (void)app.SetQorv_Equipment(Qorv_EquipmentType(qorv));
            TNOM_Information tnom;
            app.GetTNOM_Info(tnom);
            tnom.tnomUse = tnomUse;
            (void)app.SetTNOM_Info(tnom, 0);
        };
        HoldConfigured(station);
    }

    std::filesystem::path CheckFile() const { return folder / "data" / "check.cfg"; }
};

// The database builds such a station only in expert mode (no version comparison; the transmission
// check with its heading follows); a model it has no configuration of is not supported (no
// transmission check either). Without the database only the transmission check runs.
TEST_F(IdbTypeTest, ConfigurationDatabaseAndTransmissionChecks)
{
    struct Case
    {
        const char* name;
        int cabinetType;
        bool againstDatabase;
        int qorv;
        ServiceResult result;
        const char* type;
        const char* advice;
        const char* differences;
        bool checkFile;
    };
    const Case cases[] = {
        {"expert", 1, true, 1, srIDB_NotConforming, "Expert IDB", "Please update the IDB",
         "IDB element inconsistency.\r\n  Qorv Equipment: Yes <-> TNOM use: Yes", true},
        {"expert, no Qorv", 1, true, 0, srIDB_NotConforming, "Expert IDB", "", "", true},
        {"a model without configurations", 8, true, 1, srIDB_NotConforming, "Not supported (by Velk) IDB", "",
         "", false},
        {"transmission alone", 1, false, 1, srIDB_NotConforming, "", "Please update the IDB",
         "Qorv Equipment: Yes <-> TNOM use: Yes", false},
        {"transmission alone, no Qorv", 1, false, 0, srOK, "", "", "", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        HoldStation(c.qorv, 1, c.cabinetType);
        std::filesystem::remove(CheckFile());
        // The type is appended to what the caller holds.
        CString type("IDB type: "), advice, differences;
        EXPECT_EQ(manager->GetKolmObj()->GetCheckIDBInfo(type, advice, differences, c.againstDatabase),
                  c.result);
        EXPECT_EQ(type.str(), std::string("IDB type: ") + c.type);
        EXPECT_EQ(advice, c.advice);
        EXPECT_EQ(differences, c.differences);
        EXPECT_EQ(std::filesystem::exists(CheckFile()), c.checkFile);
        EXPECT_FALSE(velk::ErrorPending()) << NewErrors();
        manager->DeleteObjects();
    }
}

// Builds run to their end.
int BuildOn(int, const CString&)
{
    return 0;
}

// An IDB the configuration database built for one of its configurations is standard, and the same
// as the one the check builds; with its power system edited to one the configuration does not name it
// is an expert IDB.
TEST_F(IdbTypeTest, AnIdbTheDatabaseBuiltIsStandard)
{
    HoldStation(0, 0);
    CIDB_Obj* idb = manager->GetIDB_Obj();
    ConfigParams params;
    idb->GetCurrentConfig(params, false, false);
    // The power and climate systems of the model's configurations.
    params.cabinet[0].powerSystem = 1;
    params.cabinet[0].climateSystem = 4;
    const std::string built = (folder / "built.cfg").string();
    ASSERT_EQ(idb->BuildConfig(BuildOn, params, built.c_str(), 0), srOK) << NewErrors();
    ASSERT_EQ(idb->Open(BuildOn, built.c_str(), 0, false, false, &params), srOK) << NewErrors();
    ClearErrorStatus();
    CString type, advice, differences;
    EXPECT_EQ(manager->GetKolmObj()->GetCheckIDBInfo(type, advice, differences, true), srNoReasonForUpgrade);
    EXPECT_EQ(type, "Standard IDB");
    EXPECT_EQ(advice, "No reason for upgrade has been detected\r\n");
    EXPECT_EQ(differences, "");
    EXPECT_FALSE(velk::ErrorPending()) << NewErrors();

    OMS_kolm_cabinet_info_3_0_type info;
    Kolm_GetCabinetInfo_3_0(0, &info);
    info.powerSystem = 2;
    Kolm_SetCabinetInfo_3_0(0, &info);
    type.Empty();
    advice.Empty();
    EXPECT_EQ(manager->GetKolmObj()->GetCheckIDBInfo(type, advice, differences, true), srIDB_NotConforming);
    EXPECT_EQ(type, "Expert IDB");
    EXPECT_EQ(advice, "");
    EXPECT_EQ(differences, "");
    EXPECT_FALSE(velk::ErrorPending()) << NewErrors();
}

// A DUG main unit whose sector holds a mixed-mode MCTR, internal RBB cascading and a radio on its
// first data port is an expert configuration; what cannot be read leaves it untold.
class MixedModeTest : public CurrentConfigStationTest
{
protected:
    // A basic configuration name of internal RBB cascading, from the table.
    static int CascadedConfig()
    {
        const CBasicConfig_Info info;
        const int size = g_basicConfigTypeConvTableObj.GetSize(withoutLastRow);
        for (int index = 1; index < size; ++index)
        {
            const int id = g_basicConfigTypeConvTableObj.IndexToID(index);
            if (info.GetRBBCascIntern(BasicConfigType(id)) == casYes)
                return id;
        }
        return -1;
    }
};

TEST_F(MixedModeTest, ExpertWhenTheCascadedSectorsChainStartsOnTheFirstDataPort)
{
    const int cascaded = CascadedConfig();
    ASSERT_GE(cascaded, 0);
    struct Case
    {
        const char* name;
        OMS_kolm_struct_rev_type rev;
        BYTE mainType;
        bool cascadedSector; // sector 1 of internal RBB cascading (sector 0 is not)
        DWORD capability1;   // the capability of sector 1's first MCTR
        BYTE inPort;         // of the radio in chain 1
        int expected;
        bool rec = true; // a DUG without a REC has no radio chains
    };
    const Case cases[] = {
        {"expert", oms_kolm_struct_rev_31_0, 4, true, 1, 206, 1},
        {"second data port", oms_kolm_struct_rev_31_0, 4, true, 1, 207, 0},
        {"not mixed mode", oms_kolm_struct_rev_31_0, 4, true, 3, 206, 0},
        {"not cascaded", oms_kolm_struct_rev_31_0, 4, false, 1, 206, 0},
        {"revision 175", oms_kolm_struct_rev_30_0, 4, true, 1, 206, -1},
        {"not a DUG", oms_kolm_struct_rev_31_0, 1, true, 1, 206, -1},
        {"no REC", oms_kolm_struct_rev_31_0, 4, true, 1, 206, 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ConfigStation station;
        station.rev = c.rev;
        station.cabinetTypes = {51};
        // Two radios for each sector's antenna system.
        station.units = {{0, 0, "DUG 20", c.mainType},
                         {151, 0, "RUS ka"},
                         {151, 1, "RUS ka"},
                         {151, 2, "RUS ka"},
                         {151, 3, "RUS ka"},
                         {152, 0},
                         {47, 0},
                         {47, 1}};
        if (!c.rec)
            station.units.erase(station.units.begin() + 5);
        station.antennaSystems = {{0, 'A'}, {1, 'B'}};
        station.sectors[0][0] = Code("A18_2.2");
        station.sectors[1][0] = c.cascadedSector ? cascaded : Code("A18_2.2");
        station.prepare = [&](CApp& app)
        {
            if (!c.rec)
                return;
            ConnectedUnits chains;
            chains.noOfSlots = 2;
            chains.slots[0].noOfEntries = 1;
            chains.slots[0].entries[0] = {1, 206, 151, 0};
            chains.slots[1].noOfEntries = 1;
            chains.slots[1].entries[0] = {2, c.inPort, 151, 2};
            EXPECT_EQ(app.Kolm_SetConnectedUnits(FuncType(152), 0, chains), srOK);
        };
        HoldConfigured(station);
        // Sector 1's first MCTR follows the RE entries of sector 0's antenna system (a DUG's record from
        // revision 176 on only: the others are told before).
        if (c.expected >= 0)
        {
            ConfigParams params;
            manager->GetIDB_Obj()->GetCurrentConfig(params, false, false);
            ASSERT_GE(params.noOfAntennaSectors, 2);
            const int first = params.antennaSector[0].antennaSystem[0].maxNoOfRE;
            ASSERT_GE(first, 1);
            ASSERT_LT(first, 12);
            Kolm_MCTR_Capabilities capabilities;
            capabilities.number = 12;
            std::fill(std::begin(capabilities.capability), std::end(capabilities.capability), DWORD(3));
            capabilities.capability[first] = c.capability1;
            EXPECT_EQ(app->SetMCTR_Capabilities(capabilities), srOK);
        }
        NewErrors();
        EXPECT_EQ(manager->GetKolmObj()->isExpertModeforMixedmode(), c.expected);
        EXPECT_FALSE(velk::ErrorPending());
        EXPECT_EQ(NewErrors(), "");
        manager->DeleteObjects();
    }
}

} // namespace
