// The inventory list, the RX/TX antenna mapping and the site-specific data of the IDB in memory, over
// the stations of the current-configuration tests, and what every list writer shares: the file-name
// line, a file written over, a file that cannot be made.
#include "current_config_station.h"

#include "velk/objects/idb/idb_obj.h"

#include "test_support/golden.h"

#include "platform/core/safe_save.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace
{

using objects_test::ConfigStation;
using objects_test::ConfigUnit;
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
        EXPECT_GOLDEN(site, "site_data_" + name + ".txt");
        EXPECT_EQ(site.find("MCTR Power Configuration:\r\n  MCTR\tPower level") != std::string::npos,
                  c.newer);
        EXPECT_EQ(NewErrors(), "");
        // The older family's inter-cabinet cable names fewer than its two ends and ports: it is
        // listed with the ends it lacks empty, and nothing is reported.
        const std::filesystem::path cables = folder / "cable_list.txt";
        EXPECT_EQ(Idb()->SaveCableList(nullptr, cables.c_str()), srOK);
        EXPECT_GOLDEN_FILE(cables.string(), "cable_list_" + name + ".txt");
        EXPECT_EQ(NewErrors(), "");
    }
}

} // namespace

namespace
{

bool Listed(const std::string& list, const std::string& name)
{
    return list.find("\r\n" + name + "\r\n") != std::string::npos;
}

// Which objects the inventory list names, case by case: a station, what it changes, and the names that
// are and are not listed.
TEST_F(IdbListsTest, InventoryRules)
{
    struct Case
    {
        const char* what;
        ConfigStation station;
        std::vector<const char*> listed;
        std::vector<const char*> left;
    };
    const auto named = [](ConfigStation station, std::vector<ConfigUnit> units)
    {
        for (const ConfigUnit& unit : units)
        {
            bool replaced = false;
            for (ConfigUnit& held : station.units)
                if (held.funcType == unit.funcType && held.instance == unit.instance)
                    held = unit, replaced = true;
            if (!replaced)
                station.units.push_back(unit);
        }
        return station;
    };
    ConfigStation master41 = OlderFamily();
    master41.cabinetTypes = {41};
    ConfigStation master17 = named(OlderFamily(), {{5, 0, "PSU", 1, 'P'}, {8, 1, "HEAT", 1, 'P'}});
    master17.cabinetTypes = {17};
    ConfigStation grouped =
        named(NewerFamily(oms_kolm_struct_rev_36_0), {{157, 0, "RUS_RUS_CPRI"}, {157, 1, "RUS_RUS_CPRI"}});
    grouped.prepare = [prepare = grouped.prepare](CApp& app)
    {
        prepare(app);
        REG_ConfigurationType groups;
        groups.noOfGroups = 1;
        groups.groups[0].noOfUnits = 2;
        groups.groups[0].units[0] = {FuncType(151), 1};
        groups.groups[0].units[1] = {FuncType(157), 0};
        EXPECT_EQ(app.SetKolm_REG_Configuration(groups), srOK);
    };
    const Case cases[] = {
        {"no radios: antennas as they stand, never a splitter loss",
         named(OlderFamily(), {{47, 2, "ANTENNA"}, {8, 0, "CDU_SPL_LOSS"}}),
         {"DXU 21 0", "CABINET 1", "ANTENNA 2"},
         {"CDU_SPL_LOSS 0"}},
        {"master cabinet 41: not its main unit and cabinet", master41, {"CDU 0"}, {"DXU 21 0", "CABINET 0"}},
        {"master cabinet 17: of the units not expected, only the FuncType 5 ones",
         master17,
         {"PSU 0", "DXU 21 0"},
         {"HEAT 1"}},
        {"radios: an integrated-antenna radio and the antenna on its MCTR are not mounted",
         named(grouped, {{151, 0, "Ovra 11"}, {47, 0, "ANTENNA"}, {47, 1, "ANTENNA"}, {158, 0}}),
         {"ANTENNA 1", "RUS ka  1", "RUS ka  2", "Tesk 32DS  3"},
         {"ANTENNA 0", "Ovra 11  0"}},
        {"from revision 180 a radio group's CPRI cable is the group's",
         grouped,
         {"RUS_RUS_CPRI 1"},
         {"RUS_RUS_CPRI 0"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        HoldConfigured(c.station);
        const std::string list = Inventory();
        for (const char* name : c.listed)
            EXPECT_TRUE(Listed(list, name)) << name << "\n" << list;
        for (const char* name : c.left)
            EXPECT_FALSE(Listed(list, name)) << name;
        EXPECT_EQ(NewErrors(), "");
    }
}

} // namespace

namespace
{

// The file-name line of the lists with the IDB's saved state, and 26 from every writer for a file it
// cannot make.
TEST_F(IdbListsTest, FileNameLineAndAFileThatCannotBeMade)
{
    HoldConfigured(OlderFamily());
    // A list written over a longer file keeps none of that file's bytes.
    const std::string list = Inventory();
    std::ofstream(folder / "inventory_list.txt", std::ios::binary) << list << std::string(5000, 'x');
    EXPECT_EQ(Inventory(), list);
    const std::string head = "This file is created by Velk Ver R01_00 Build 1\r\n\r\nIDB Filename: ";
    EXPECT_EQ(Inventory().substr(0, head.size() + 10), head + "<none>\r\n\r\n");
    const std::filesystem::path saved = folder / "station.dbb";
    ASSERT_EQ(Idb()->Save(nullptr, saved.c_str(), true, false, true), srOK);
    EXPECT_EQ(Inventory().substr(0, head.size() + saved.string().size() + 12),
              head + saved.string() + " (Saved)\r\n\r\n");
    app->Set_IsChanged(true);
    EXPECT_EQ(Inventory().substr(0, head.size() + saved.string().size() + 17),
              head + saved.string() + "* (Not Saved)\r\n\r\n");
    const CString nowhere = (folder / "no" / "such.txt").c_str();
    CList<CString, CString> operations;
    EXPECT_EQ(Idb()->SaveInventory(nullptr, nowhere), ServiceResult(26));
    EXPECT_EQ(Idb()->SaveRX_TX_AntennaMapping(nullptr, nowhere), ServiceResult(26));
    EXPECT_EQ(Idb()->SaveSiteSpecificData(nullptr, nowhere, operations, CString(), 1, 1), ServiceResult(26));
    EXPECT_EQ(NewErrors(), "");

    // A list whose writing fails leaves the file it was to replace as it was, never a part of the list.
    const std::filesystem::path kept = folder / "kept.txt";
    std::ofstream(kept, std::ios::binary) << "the old list";
    velk::SetSafeSaveHook([](velk::SafeSaveStep step) { return step != velk::SafeSaveStep::BeforeRename; });
    EXPECT_EQ(Idb()->SaveCableList(nullptr, kept.c_str()), ServiceResult(26));
    EXPECT_EQ(Idb()->SaveInventory(nullptr, kept.c_str()), ServiceResult(26));
    velk::SetSafeSaveHook(nullptr);
    EXPECT_EQ(FileText(kept), "the old list");
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
    EXPECT_EQ(NewErrors(), "");
}

} // namespace
