// The configuration record rebuilt from the IDB in memory, over IDBs the builder makes: an older-family
// station, newer ones whose main unit carries MCTRs at the revisions the rules branch on, and the
// rules that bound what a damaged IDB can make of the record.
#include "current_config_station.h"

#include "velk/objects/config/config_obj.h"
#include "velk/objects/config/mctr_power_configuration.h"
#include "velk/objects/idb/idb_obj.h"

#include "platform/core/file.h"
#include "test_support/golden.h"

#include <filesystem>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>

namespace
{

using objects_test::ConfigStation;
using objects_test::CurrentConfigStationTest;
using objects_test::DumpConfig;

class CurrentConfigTest : public CurrentConfigStationTest
{
protected:
    void TearDown() override
    {
        CIDB_Obj::LoadInterCabinetCables((folder / "none.txt").c_str());
        CurrentConfigStationTest::TearDown();
    }

    ConfigParams Current(bool skipDevices, bool fillTRX)
    {
        ConfigParams params;
        manager->GetIDB_Obj()->GetCurrentConfig(params, skipDevices, fillTRX);
        return params;
    }
};

TEST_F(CurrentConfigTest, OlderFamilyFieldByField)
{
    HoldConfigured(OlderFamily());
    const ConfigParams params = Current(true, true);
    EXPECT_EQ(NewErrors(), "");
    EXPECT_GOLDEN(DumpConfig(params), "current_config_older_family.txt");
}

} // namespace

namespace
{

TEST_F(CurrentConfigTest, TheSkipDevicesFlagChangesOnlyTheMarkersOfEntriesWithoutRadio)
{
    HoldConfigured(OlderFamily());
    const ConfigParams skipped = Current(true, true);
    const ConfigParams chosen = Current(false, true);
    EXPECT_EQ(NewErrors(), "");
    // Skipped: the radio entry keeps no basic configuration, the entry without radio its marker.
    EXPECT_EQ(skipped.antennaSector[0].antennaSystem[0].basicConfig, -1);
    EXPECT_EQ(skipped.antennaSector[1].antennaSystem[0].basicConfig, 6007);
    // Chosen by the configuration database: the one code the sector allows is its own; nothing else
    // of the radio entry moves.
    AntennaSystemParams radio = chosen.antennaSector[0].antennaSystem[0];
    EXPECT_EQ(radio.basicConfig, int(Code("A18_2.2")));
    radio.basicConfig = -1;
    EXPECT_EQ(radio, skipped.antennaSector[0].antennaSystem[0]);
    // The entry without radio is emptied of radio: no band, CDU type 6, no TRX.
    const AntennaSystemParams& none = chosen.antennaSector[1].antennaSystem[0];
    EXPECT_EQ(none.basicConfig, 6007);
    EXPECT_EQ(none.frequency, -1);
    EXPECT_EQ(none.cduType, 6);
    EXPECT_EQ(none.noOfTRX, 0);
    EXPECT_EQ(none.re[5].noOfTXInRE, 2);
    EXPECT_EQ(chosen.noOfAntennaSectors, 1) << "the sector without radio is no antenna sector";
    EXPECT_EQ(chosen.antennaSector[1].noOfAntennaSystems, 1);
}

} // namespace

namespace
{

// The cable between the first two cabinets by its product number: a matching cabinet-extension cable
// (FuncType 69) overrides one of FuncType 57; two cabinets of type 3 with CDU type 2 in sector 0 take 1.
TEST_F(CurrentConfigTest, InterCabinetCableLengthByProductNumber)
{
    const std::filesystem::path numbers = folder / "cables.txt";
    std::ofstream(numbers, std::ios::binary) << "# test numbers\r\nAAA 111 1111/1\r\nAAA 111 1111/2\r\n"
                                                "AAA 111 1111/3\r\nAAA 111 1111/4\r\n";
    ASSERT_TRUE(CIDB_Obj::LoadInterCabinetCables(numbers.c_str()));
    struct Case
    {
        const char* cable57;
        const char* cable69;
        int cabinet1;
        int length;
    };
    const Case cases[] = {
        {"AAA 111 1111/4", "", 5, 3},
        {"AAA 111 1111/4", "AAA 111 1111/3", 5, 2},
        {"AAA 111 1111/2", "BBB", 5, 1},
        {"BBB", "BBB", 5, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.cable57) + " / " + c.cable69);
        ConfigStation station = OlderFamily();
        station.cabinetTypes[1] = c.cabinet1;
        station.units.push_back({57, 0, "CAB"});
        station.prepare = [&c](CApp& app)
        {
            EXPECT_EQ(app.SetHW_Info(FuncType(57), 0, c.cable57, "R1A", "S1", ""), srOK);
            EXPECT_EQ(app.SetHW_Info(FuncType(69), 0, c.cable69, "R1A", "S1", ""), srOK);
        };
        HoldConfigured(station);
        EXPECT_EQ(Current(true, false).cabinet[1].cableLength, c.length);
        EXPECT_EQ(NewErrors(), "");
    }
}

} // namespace

namespace
{

class CurrentConfigReportTest : public CurrentConfigTest
{
protected:
    std::string Report()
    {
        CString text = "head\r\n";
        manager->GetIDB_Obj()->GetCurrentConfigText(text);
        return text.str();
    }
    std::string Macro()
    {
        CMapStringToString map;
        manager->GetIDB_Obj()->GetCurrentMacroConfigText(map);
        std::map<std::string, std::string> sorted;
        POSITION at = map.GetStartPosition();
        while (at != nullptr)
        {
            CString key, value;
            map.GetNextAssoc(at, key, value);
            sorted[key.str()] = value.str();
        }
        std::string text;
        for (const auto& [key, value] : sorted)
            text += key + " = " + value + "\n";
        return text;
    }
};

TEST_F(CurrentConfigReportTest, WithoutAnIdbTheReportSaysSoAndTheMapStaysEmpty)
{
    HoldConfigured(OlderFamily());
    SetState(3);
    EXPECT_EQ(Report(), "head\r\n\r\nNo IDB Present !");
    EXPECT_EQ(Macro(), "");
}

TEST_F(CurrentConfigReportTest, OlderFamilyReportAndMap)
{
    HoldConfigured(OlderFamily());
    const std::string report = Report();
    EXPECT_EQ(NewErrors(), "");
    EXPECT_GOLDEN(report, "current_config_report_older_family.txt");
    EXPECT_GOLDEN(Macro(), "current_config_macro_older_family.txt");
    EXPECT_EQ(NewErrors(), "");
}

} // namespace

namespace
{

// The oldest IDBs report their configuration element: the release by the version's characters 1
// and 2, and as many basic configurations as the field holds 12-character pieces of.
TEST_F(CurrentConfigReportTest, OldestIdbsReportTheirConfigurationElement)
{
    const std::filesystem::path releases = folder / "releases.txt";
    std::ofstream(releases, std::ios::binary) << "R18\tVelk 18\n";
    ASSERT_TRUE(CIDB_Obj::LoadReleaseMap(releases.c_str()));
    struct Case
    {
        const char* version;
        const char* basic;
        const char* golden;
    };
    const Case cases[] = {
        {"R19A", "A18_2.2     C+18_2.4/1  ", "current_config_report_rev2_unmapped.txt"},
        {"R18A", "A18_2.2     C+18_2.4/1  A18_2.2     ", "current_config_report_rev2_mapped.txt"},
        {"R21B", "A18_2.2", "current_config_report_rev2_release_21.txt"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.version);
        ConfigStation station;
        station.rev = oms_kolm_struct_rev_2_1;
        station.cabinetTypes = {3};
        station.units = {{0, 0, "DXU 21"}};
        station.prepare = [&c](CApp&)
        {
            WriteConfigText(DBH_ConfigId::Kolm_Config_Name, "SITE 7", 16);
            WriteConfigText(DBH_ConfigId::Kolm_Init_Cont_Rev, c.version, 7);
            WriteConfigText(DBH_ConfigId::Kolm_SCC, "1x4", 8);
            WriteConfigText(DBH_ConfigId::Kolm_Cabinet_Conf, "BOLU", 24);
            // The field ends where its text does.
            WriteConfigText(DBH_ConfigId::Kolm_Basic_Conf_Sect_A_or_Omni, c.basic, 36, '\0');
        };
        HoldConfigured(station);
        EXPECT_GOLDEN(Report(), c.golden);
        EXPECT_GOLDEN(Macro(), std::string(c.golden).replace(15, 6, "macro"));
        EXPECT_EQ(NewErrors(), "");
    }
    CIDB_Obj::LoadReleaseMap((folder / "none.txt").c_str());
}

} // namespace

namespace
{

// The record of an IDB of revision 2:1, whose cabinet model only its configuration name tells and
// which holds no sector configurations: its one expected cabinet (the older series controls its
// support system itself) with the model's power and climate systems, the transmission type, no
// sectors.
TEST_F(CurrentConfigReportTest, TheRecordOfAnOldestIdbFieldByField)
{
    ConfigStation station;
    station.rev = oms_kolm_struct_rev_2_1;
    station.cabinetTypes = {3};
    station.powerSystem = 2;
    station.units = {{0, 0, "DXU 21"}};
    station.prepare = [](CApp&)
    {
        WriteConfigText(DBH_ConfigId::Kolm_Config_Name, "Bolu SITE 7", 16);
        WriteConfigText(DBH_ConfigId::Kolm_Basic_Conf_Sect_A_or_Omni, "A18_2.2", 36);
    };
    HoldConfigured(station);
    ASSERT_EQ(int(app->GetCabinetType(0, CString())), 3);
    EXPECT_GOLDEN(DumpConfig(Current(true, true)), "current_config_rev2.txt");
    EXPECT_EQ(NewErrors(), "");
}

// An IDB of revision 2:1 whose configuration name holds no model word: its model is unknown (64, which
// counts with the newer series), yet such an old IDB has no node control, so its one expected cabinet
// is in the record and nothing is raised.
TEST_F(CurrentConfigReportTest, TheRecordOfAnOldestIdbWithoutItsModelWord)
{
    ConfigStation station;
    station.rev = oms_kolm_struct_rev_2_1;
    station.cabinetTypes = {3};
    station.units = {{0, 0, "DXU 21"}};
    station.prepare = [](CApp&) { WriteConfigText(DBH_ConfigId::Kolm_Config_Name, "SITE 7", 16); };
    HoldConfigured(station);
    ASSERT_EQ(int(app->GetCabinetType(0, CString())), 64);
    NewErrors();
    EXPECT_EQ(Current(true, true).noOfCabinets, 1);
    EXPECT_EQ(NewErrors(), "");
}

TEST_F(CurrentConfigReportTest, InfoTextOfACreatedIdbByMethod)
{
    HoldConfigured(OlderFamily());
    ConfigParams params = Current(true, true);
    params.cabinet[1].cableLength = 1;
    CIDB_Obj* idb = manager->GetIDB_Obj();
    idb->CreateTmpInfoFile(params, 1);
    EXPECT_GOLDEN(idb->GetIDB_InfoText().str(), "idb_info_expert.txt");
    idb->CreateTmpInfoFile(params, 0);
    EXPECT_GOLDEN(idb->GetIDB_InfoText().str(), "idb_info_standard.txt");
    EXPECT_EQ(NewErrors(), "");
}

// "idb_info.txt" by the IDB's origin: a field configuration opened without a text of its own and a
// read or opened IDB write the current report, a created IDB and a field configuration with its text
// write that text; the file is left read-only and not written over while it is.
TEST_F(CurrentConfigReportTest, SavedInfoByOriginIsLeftReadOnly)
{
    HoldConfigured(OlderFamily());
    CIDB_Obj* idb = manager->GetIDB_Obj();
    CString report;
    idb->GetCurrentConfigText(report);
    ConfigParams params = Current(true, true);
    struct Case
    {
        int origin;
        bool created; // the text is a created IDB's before the save
        bool report;  // the file holds the current report
    };
    // In this order: the object's text is empty before the first save.
    const Case cases[] = {{1, false, true}, {0, true, false}, {1, true, false}, {2, true, true}};
    int n = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(n);
        const std::filesystem::path path = folder / ("info" + std::to_string(n++) + ".txt");
        if (c.created)
            idb->CreateTmpInfoFile(params, 1);
        const std::string created = idb->GetIDB_InfoText().str();
        idb->ChangeIDB_OperState(c.origin);
        ASSERT_EQ(idb->SaveIDB_Info(path.c_str()), srOK);
        std::ifstream in(path, std::ios::binary);
        const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(written, c.report ? report.str() : created);
        EXPECT_TRUE(CFile::IsReadOnly(path.c_str()));
        EXPECT_EQ(idb->SaveIDB_Info(path.c_str()), CIDB_Obj::kRefused) << "over its read-only self";
    }
    idb->ChangeIDB_OperState(2);
    EXPECT_EQ(NewErrors(), "");
}

} // namespace

namespace
{

// The newer-series station of the fixture (NewerFamily).
class NewerFamilyTest : public CurrentConfigReportTest
{
};

TEST_F(NewerFamilyTest, RecordReportAndMapByRevision)
{
    for (const auto& [rev, name] :
         {std::pair{oms_kolm_struct_rev_36_0, "rev181"}, std::pair{oms_kolm_struct_rev_55_0, "rev200"}})
    {
        SCOPED_TRACE(name);
        HoldConfigured(NewerFamily(rev));
        EXPECT_GOLDEN(DumpConfig(Current(true, true)), std::string("current_config_newer_") + name + ".txt");
        EXPECT_GOLDEN(Report(), std::string("current_config_report_newer_") + name + ".txt");
        EXPECT_GOLDEN(Macro(), std::string("current_config_macro_newer_") + name + ".txt");
        EXPECT_EQ(NewErrors(), "");
    }
}

// The used links of the entries, as text.
std::string LinksOf(const ConnectedUnits& units)
{
    std::string text = std::to_string(units.noOfSlots) + ":";
    for (int e = 0; e < units.noOfSlots && e < 6; ++e)
    {
        text += " [";
        for (int k = 0; k < units.slots[e].noOfEntries && k < 6; ++k)
        {
            const ConnectedUnitsEntry& link = units.slots[e].entries[k];
            text += (k ? " " : "") + std::to_string(link.outPort) + ">" + std::to_string(link.inPort) + "@" +
                    std::to_string(link.funcType) + ":" + std::to_string(link.instance);
        }
        text += "]";
    }
    return text;
}

// Round trip: the radios a configuration places (instances out of their running order) are post-
// created into the IDB; the record rebuilt from it gives back each sector's RE entries, and run
// through the configuration object's link builder it gives the links the post-creation stored.
TEST_F(NewerFamilyTest, TheRecordOfAPostCreatedIdbGivesBackItsRadiosAndTheirLinks)
{
    HoldConfigured(NewerFamily(oms_kolm_struct_rev_55_0));
    CIDB_Obj* const idb = manager->GetIDB_Obj();
    ConfigParams created;
    idb->GetCurrentConfig(created, true, true);
    ASSERT_EQ(NewErrors(), "");
    ASSERT_EQ(created.noOfAntennaSectors, 2);
    const int instances[2][2] = {{3, 1}, {0, 2}};
    for (int s = 0; s < 2; ++s)
    {
        AntennaSystemParams& system = created.antennaSector[s].antennaSystem[0];
        ASSERT_EQ(system.maxNoOfRE, 2);
        system.ring = 0;
        for (int r = 0; r < 2; ++r)
        {
            system.re[r].instanceID = instances[s][r];
            system.re[r].rePort = r;
            system.re[r].sharedRusType = -1;
        }
    }
    created.dbb = 6;
    manager->CreateConfigObject();
    CConfigObj* const config = manager->GetConfigObj();
    ASSERT_NE(config, nullptr);
    ASSERT_TRUE(config->PostCreateREConfiguration(created)) << NewErrors();
    ASSERT_TRUE(config->PostCreateSectorReRelation(created)) << NewErrors();
    ConnectedUnits stored;
    ASSERT_EQ(app->Kolm_GetConnectedUnits(FuncType(152), 0, stored), srOK);
    ConnectedUnits expected;
    config->UpdateConnectedUnits(created, expected);
    ASSERT_EQ(LinksOf(stored), LinksOf(expected));
    ASSERT_NE(stored.noOfSlots, 0);

    ConfigParams rebuilt;
    rebuilt.dbb = created.dbb; // the record leaves the DBB type to its caller
    idb->GetCurrentConfig(rebuilt, true, true);
    EXPECT_EQ(NewErrors(), "");
    ASSERT_EQ(rebuilt.noOfAntennaSectors, 2);
    for (int s = 0; s < 2; ++s)
    {
        const AntennaSystemParams& system = rebuilt.antennaSector[s].antennaSystem[0];
        ASSERT_EQ(system.maxNoOfRE, 2) << s;
        for (int r = 0; r < 2; ++r)
        {
            EXPECT_EQ(system.re[r].instanceID, instances[s][r]) << s << "," << r;
            EXPECT_EQ(system.re[r].parentID, -1) << s << "," << r;
        }
    }
    ConnectedUnits again;
    config->UpdateConnectedUnits(rebuilt, again);
    EXPECT_EQ(LinksOf(again), LinksOf(stored));
}

// An IDB as the content creates it, before its radios are placed: sector 1's basic configuration counts
// two radios, the IDB holds only the first. The record still counts two, the one the IDB holds keeps
// its model and the missing one has none; the read-back asks nothing of a radio the IDB does not hold.
TEST_F(NewerFamilyTest, ARadioTheIdbDoesNotHoldHasNoModelAndEndsNothing)
{
    ConfigStation station = NewerFamily(oms_kolm_struct_rev_36_0);
    std::erase_if(station.units,
                  [](const objects_test::ConfigUnit& u) { return u.funcType == 151 && u.instance == 3; });
    HoldConfigured(station);
    const ConfigParams params = Current(true, true);
    const std::string errors = NewErrors();
    EXPECT_EQ(errors.find("IsPrepared"), std::string::npos) << errors.substr(0, 600);
    ASSERT_EQ(params.noOfAntennaSectors, 2);
    const AntennaSystemParams& system = params.antennaSector[1].antennaSystem[0];
    ASSERT_EQ(system.maxNoOfRE, 2);
    EXPECT_EQ(system.re[0].instanceID, 2);
    EXPECT_NE(system.re[0].reType, -1);
    EXPECT_EQ(system.re[1].instanceID, 3);
    EXPECT_EQ(system.re[1].reType, -1);
}

// A sector's radios are those the station's sector-RE relation puts in it; of their device rows (the
// first ports of radios 0 to 2, then their second ports) a port with an RIU makes the sector's device
// 5, one with an ATMA only 6; a sector without radios has none.
TEST_F(NewerFamilyTest, TheAntennaSystemDeviceOfASectorIsThatOfItsRadiosPorts)
{
    ConfigStation station = NewerFamily(oms_kolm_struct_rev_55_0);
    station.prepare = [newer = station.prepare](CApp& app)
    {
        newer(app);
        Kolm_Sector_ReRelation relation;
        relation.noOfEntries = 4;
        const DWORD pairs[4][2] = {{0, 0}, {0, 1}, {1, 2}, {1, 3}};
        for (int r = 0; r < 4; ++r)
            relation.entries[r] = {pairs[r][0], pairs[r][1]};
        EXPECT_EQ(app.SetSector_ReRelation(relation), srOK);
        RUS_AntennaDeviceArray devices;
        RUS_AntennaDevice none;
        none.numberOfPorts = 4;
        for (int row = 0; row < 6; ++row)
            devices.Add(none);
        devices[4].port[1].atmaPresent = 1; // radio 1's second port: sector 0
        devices[2].port[0].atmaPresent = 1; // radio 2's first port: sector 1
        devices[5].port[3].riuPresent = 1;  // radio 2's second port
        EXPECT_EQ(app.SetAntennaSystemDevices(devices), srOK);
    };
    HoldConfigured(station);
    CIDB_Obj* const idb = manager->GetIDB_Obj();
    EXPECT_EQ(idb->GetAntennaSystemDeviceForSector(0), 6);
    EXPECT_EQ(idb->GetAntennaSystemDeviceForSector(1), 5);
    EXPECT_EQ(idb->GetAntennaSystemDeviceForSector(2), 0);
    EXPECT_EQ(NewErrors(), "");
    EXPECT_EQ(idb->GetAntennaSystemDeviceForSector(6), 0);
    EXPECT_NE(NewErrors(), "");
}

} // namespace

namespace
{

CableRecord Cable(const char* name, const char* first, const char* port)
{
    CableRecord record;
    record.name = name;
    record.connections.Add(first);
    record.connections.Add(port);
    record.connections.Add("CDU 0");
    record.connections.Add("TX");
    return record;
}

// Sorted by the first end and its port with transceivers 10 and 11 after 9, equal keys in their order,
// and every cable whose first end is a transceiver ahead of the others.
TEST(ArrangeCablesTest, TransceiversFirstInNumberOrderAndStable)
{
    CArray<CableRecord, const CableRecord&> cables;
    for (const CableRecord& record :
         {Cable("a", "TRU 11", "TX"), Cable("b", "CDU 1", "RX"), Cable("c", "TRU 10", "TX"),
          Cable("d", "TRU 9", "TX"), Cable("e", "TRU 2", "TX"), Cable("f", "ACU 0", "P1"),
          Cable("g", "TRU 2", "TX")})
        cables.Add(record);
    CIDB_Obj::ArrangeCables(cables);
    std::string order;
    for (INT_PTR i = 0; i < cables.GetSize(); ++i)
        order += cables[i].name.str();
    EXPECT_EQ(order, "egdcafb");
}

TEST_F(CurrentConfigReportTest, CableListOfAStationWithoutCablesAndItsInterDugLinks)
{
    struct Case
    {
        OMS_kolm_struct_rev_type rev;
        DWORD links;
        const char* golden;
    };
    const Case cases[] = {{oms_kolm_struct_rev_11_6, 0, "cable_list_none.txt"},
                          {oms_kolm_struct_rev_41_0, 1, "cable_list_one_link.txt"},
                          {oms_kolm_struct_rev_41_0, 2, "cable_list_two_links.txt"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.golden);
        ConfigStation station = OlderFamily();
        station.rev = c.rev;
        station.units = {{0, 0, "DXU 21"}};
        station.antennaSystems.clear();
        station.prepare = [&c](CApp& app)
        {
            if (c.links == 0)
                return;
            Kolm_DU_IDL2_Data links;
            links.numberOfEntries = c.links;
            EXPECT_EQ(app.SetKolm_DU_IDL2_Data(links), srOK);
        };
        HoldConfigured(station);
        const std::filesystem::path path = folder / "cables.txt";
        ASSERT_EQ(manager->GetIDB_Obj()->SaveCableList(nullptr, path.c_str()), srOK);
        EXPECT_GOLDEN_FILE(path.string(), c.golden);
        EXPECT_EQ(NewErrors(), "");
    }
    EXPECT_EQ(manager->GetIDB_Obj()->SaveCableList(nullptr, (folder / "no" / "such.txt").c_str()),
              ServiceResult(26));
}

} // namespace

namespace
{

// A first cabinet of type 20 takes its type from the main unit's position; without a main unit it has
// none.
TEST_F(CurrentConfigTest, AFirstCabinetOfType20WithoutAMainUnitHasNoType)
{
    ConfigStation station;
    station.rev = oms_kolm_struct_rev_11_6;
    station.cabinetTypes = {20};
    station.units = {{1, 0}};
    HoldConfigured(station);
    ASSERT_EQ(manager->GetRU_Obj(FuncType(0), 0), nullptr);
    const ConfigParams params = Current(true, false);
    EXPECT_EQ(params.noOfCabinets, 1);
    EXPECT_EQ(params.cabinet[0].cabinetType, -1);
    EXPECT_EQ(NewErrors(), "");
}

} // namespace

namespace
{

// From revision 181 the MF ring marks its own radio (position 16) and makes an antenna system
// ring-connected when a chain that leaves by one of its entry's ports reaches one of its radios; a radio
// on the ring is reached only through its entry's active path.
TEST_F(NewerFamilyTest, MfRingMarksItsRadioAndTheRadiosItsChainsReach)
{
    struct Case
    {
        const char* what;
        DWORD ringRadio;
        BYTE activePath;
        BYTE redundantPath;
        int termRE[2];
        int ring;
    };
    // One chain, leaving the main unit by port 1 into radio 1.
    const Case cases[] = {
        {"a radio on the ring, reached by the active path", 1, 1, 2, {0, 1}, 1},
        {"a radio on the ring, reached by the redundant path only", 1, 3, 1, {0, 1}, -1},
        {"a radio off the ring, reached by the redundant path", 0, 3, 1, {1, 0}, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ConfigStation station = NewerFamily(oms_kolm_struct_rev_36_0);
        station.prepare = [&c, prepare = station.prepare](CApp& app)
        {
            prepare(app);
            ConnectedUnits chains;
            chains.noOfSlots = 1;
            chains.slots[0].noOfEntries = 1;
            chains.slots[0].entries[0] = {1, 206, 151, 1};
            EXPECT_EQ(app.Kolm_SetConnectedUnits(FuncType(152), 0, chains), srOK);
            MFRing ring;
            ring.number = 1;
            ring.entry[0] = {c.activePath, c.redundantPath, 151, c.ringRadio};
            EXPECT_EQ(app.SetMFRing(ring), srOK);
        };
        HoldConfigured(station);
        const AntennaSystemParams system = Current(true, true).antennaSector[0].antennaSystem[0];
        EXPECT_EQ(system.re[0].termRE, c.termRE[0]);
        EXPECT_EQ(system.re[1].termRE, c.termRE[1]);
        EXPECT_EQ(system.ring, c.ring);
        EXPECT_EQ(NewErrors(), "");
    }
}

} // namespace

namespace
{

// A micro cabinet's IXU-only word reads TRX 0's position: an IDB without TRX 0 leaves the word 0
// without a raise.
TEST_F(CurrentConfigTest, AMicroCabinetWithoutTRX0_IsNoIXU_OnlyCabinet)
{
    ConfigStation station;
    station.rev = oms_kolm_struct_rev_55_0;
    station.cabinetTypes = {12};
    station.units = {{0, 0, "DXU 21"}};
    HoldConfigured(station);
    EXPECT_EQ(Current(false, false).masterCabinetType, 0);
    EXPECT_EQ(NewErrors(), "");
}

} // namespace
