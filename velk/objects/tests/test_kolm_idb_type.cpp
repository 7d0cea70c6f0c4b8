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

// A station of one Bemi cabinet with one radio sector, Qorv equipment and TNOM use as given.
class IdbTypeTest : public CurrentConfigStationTest
{
protected:
    void HoldStation(int qorv, int tnomUse)
    {
        ConfigStation station;
        station.cabinetTypes = {1};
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

// The record rebuilt from such an IDB names no basic configuration for its radio sector (the devices
// are skipped), and the configuration database builds none for it in either mode: not supported, no
// version comparison and no transmission check. Without the database only the transmission check runs.
TEST_F(IdbTypeTest, ConfigurationDatabaseAndTransmissionChecks)
{
    struct Case
    {
        const char* name;
        bool againstDatabase;
        int qorv;
        ServiceResult result;
        const char* type;
        const char* advice;
        const char* differences;
    };
    const Case cases[] = {
        {"against the database", true, 1, srIDB_NotConforming, "Not supported (by Velk) IDB", "", ""},
        {"transmission alone", false, 1, srIDB_NotConforming, "", "Please update the IDB",
         "Qorv Equipment: Yes <-> TNOM use: Yes"},
        {"transmission alone, no Qorv", false, 0, srOK, "", "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        HoldStation(c.qorv, 1);
        std::filesystem::remove(CheckFile());
        // The type is appended to what the caller holds.
        CString type("IDB type: "), advice, differences;
        EXPECT_EQ(manager->GetKolmObj()->GetCheckIDBInfo(type, advice, differences, c.againstDatabase),
                  c.result);
        EXPECT_EQ(type.str(), std::string("IDB type: ") + c.type);
        EXPECT_EQ(advice, c.advice);
        EXPECT_EQ(differences, c.differences);
        EXPECT_FALSE(std::filesystem::exists(CheckFile()));
        EXPECT_FALSE(velk::ErrorPending()) << NewErrors();
        manager->DeleteObjects();
    }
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
    };
    const Case cases[] = {
        {"expert", oms_kolm_struct_rev_31_0, 4, true, 1, 206, 1},
        {"second data port", oms_kolm_struct_rev_31_0, 4, true, 1, 207, 0},
        {"not mixed mode", oms_kolm_struct_rev_31_0, 4, true, 3, 206, 0},
        {"not cascaded", oms_kolm_struct_rev_31_0, 4, false, 1, 206, 0},
        {"revision 175", oms_kolm_struct_rev_30_0, 4, true, 1, 206, -1},
        {"not a DUG", oms_kolm_struct_rev_31_0, 1, true, 1, 206, -1},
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
        station.antennaSystems = {{0, 'A'}, {1, 'B'}};
        station.sectors[0][0] = Code("A18_2.2");
        station.sectors[1][0] = c.cascadedSector ? cascaded : Code("A18_2.2");
        station.prepare = [&](CApp& app)
        {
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
        EXPECT_EQ(manager->GetKolmObj()->isExpertModeforMixedmode(), c.expected) << NewErrors();
        EXPECT_FALSE(velk::ErrorPending()) << NewErrors();
        manager->DeleteObjects();
    }
}

} // namespace
