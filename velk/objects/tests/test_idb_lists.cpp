// The inventory list, the RX/TX antenna mapping and the site-specific data of the IDB in memory, over
// the stations of the current-configuration tests, and what every list writer shares: the file-name
// line, a file that cannot be made.
#include "current_config_station.h"

#include "velk/objects/idb/idb_obj.h"

#include "test_support/golden.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace
{

using objects_test::ConfigStation;
using objects_test::CurrentConfigStationTest;

std::string FileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class IdbListsTest : public CurrentConfigStationTest
{
protected:
    void TearDown() override
    {
        CIDB_Obj::LoadInventoryNote((folder / "none.txt").c_str());
        CurrentConfigStationTest::TearDown();
    }

    CIDB_Obj* Idb() { return manager->GetIDB_Obj(); }

    // The oldest IDBs: one cabinet, whose model only the configuration's texts tell, the main unit.
    static ConfigStation Oldest()
    {
        ConfigStation station;
        station.rev = oms_kolm_struct_rev_2_1;
        station.cabinetTypes = {3};
        station.units = {{0, 0, "DXU 21"}};
        station.prepare = [](CApp&)
        {
            DBH_Extent& e = global_IDB->GetCDB()->m_data.kolm_Config_Id->Bound();
            for (const DBH_FieldRow* row :
                 {&DBH_ConfigId::Kolm_Config_Name, &DBH_ConfigId::Kolm_Cabinet_Conf})
            {
                std::string text(row->width, ' ');
                text.replace(0, 6, "Bolu 1");
                ASSERT_TRUE(
                    e.Write(row->offset, DWORD(row->width), reinterpret_cast<const BYTE*>(text.data())));
            }
        };
        return station;
    }

    std::string Inventory()
    {
        const std::filesystem::path path = folder / "inventory_list.txt";
        EXPECT_EQ(Idb()->SaveInventory(nullptr, path.c_str()), srOK);
        return FileText(path);
    }
    std::string Mapping()
    {
        const std::filesystem::path path = folder / "rx_tx_antenna_mapping.txt";
        EXPECT_EQ(Idb()->SaveRX_TX_AntennaMapping(nullptr, path.c_str()), srOK);
        return FileText(path);
    }
    std::string SiteData(const CList<CString, CString>& operations)
    {
        const std::filesystem::path path = folder / "site_specific_data.txt";
        EXPECT_EQ(Idb()->SaveSiteSpecificData(nullptr, path.c_str(), operations, CString(), 1, 1), srOK);
        return FileText(path);
    }
    std::string Cables()
    {
        const std::filesystem::path path = folder / "cable_list.txt";
        EXPECT_EQ(Idb()->SaveCableList(nullptr, path.c_str()), srOK);
        return FileText(path);
    }
};

// The four lists of each station, byte for byte; the MCTR power table (which goes out with the CPRI
// section of the newer series) only from revision 173 on.
TEST_F(IdbListsTest, ListsOfTheFourStations)
{
    struct Case
    {
        const char* name;
        ConfigStation station;
        bool newer;
    };
    const Case cases[] = {{"older_family", OlderFamily(), false},
                          {"newer_rev181", NewerFamily(oms_kolm_struct_rev_36_0), true},
                          {"newer_rev200", NewerFamily(oms_kolm_struct_rev_55_0), true},
                          {"rev2", Oldest(), false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        HoldConfigured(c.station);
        const std::string name = c.name;
        EXPECT_GOLDEN(Inventory(), "inventory_list_" + name + ".txt");
        EXPECT_GOLDEN(Mapping(), "rx_tx_antenna_mapping_" + name + ".txt");
        CList<CString, CString> operations;
        if (c.newer)
        {
            operations.AddTail("Node Parameters...");
            operations.AddTail("CPRI...");
        }
        const std::string site = SiteData(operations);
        EXPECT_GOLDEN(site, "site_specific_data_" + name + ".txt");
        EXPECT_EQ(site.find("MCTR Power Configuration:\r\n  MCTR\tPower level") != std::string::npos,
                  c.newer);
        if (c.newer)
        {
            EXPECT_GOLDEN(Cables(), "cable_list_" + name + ".txt");
        }
        EXPECT_EQ(NewErrors(), "");
    }
}

} // namespace
