// The re-use checks of the configuration lists against a stand-in for the IDB in memory: the revision
// gates, the TMA comparison before and from 181, the ALD sectors, the NGS candidates' radio units and
// the NGS correction of a newly opened IDB.
#include "velk/dialogs/create_idb/site_data_reuse_checks.h"

#include "general/basic_config_info.h"
#include "general/conv_tables.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

namespace
{

// The old station as the checks read it; every write noted.
struct OldStation : ISiteDataReuseSource
{
    // The default lies beyond the revisions the tests use as gates (176, 181, 184, 193 and 199),
    // so a test that sets none runs the newest rules.
    StructRev revision = 200;
    CabinetType cabinetType = CabinetType(48);
    // Zero throughout, so a test fills in just the antenna systems its case needs.
    int configs[MAX_NO_OF_ANTENNA_SECTORS][MAX_NO_OF_ANTENNA_SYSTEMS] = {};
    bool configsFail = false;
    BYTE ruType = 4;
    // A sector without an entry reads as device 0, so a test lists only the sectors that had one.
    std::map<int, int> devices;  // by sector
    // A RUS without an entry reads as -1. That has to differ from 0, which is a real setting with
    // a meaning of its own in the TMA comparison.
    std::map<int, int> voltages; // by RUS
    std::vector<int> aldRE;      // the RE instance of each ALD device
    std::map<int, int> rusSector;
    std::vector<int> candidatePorts;
    int ngs = 1;
    BYTE priority = 1;
    ConnectedUnits units;
    // The NGS values written, in order. An empty list therefore means that nothing was written,
    // and a repeated write would show as a second element.
    std::vector<int> written;

    StructRev GetStructRev() override { return revision; }
    CabinetType GetCurrentCabinetType() override { return cabinetType; }
    ServiceResult GetSectorConfigs(int (&out)[MAX_NO_OF_ANTENNA_SECTORS][MAX_NO_OF_ANTENNA_SYSTEMS]) override
    {
        // The array is filled even when the call is set to fail, so a check that did not look at
        // the result would go on with believable data and miss the expected outcome. The count is
        // rows times columns, copied as one run.
        std::copy(&configs[0][0], &configs[0][0] + std::size(configs) * std::size(configs[0]), &out[0][0]);
        return configsFail ? srError : srOK;
    }
    bool GetMainUnitRU_Type(BYTE& type) override
    {
        type = ruType;
        return true;
    }
    int GetAntennaSystemDeviceForSector(int sector) override
    {
        // The lookup goes through count first because operator[] on a map would insert the missing
        // sector.
        return devices.count(sector) ? devices[sector] : 0;
    }
    int GetRUS_AntennaSystemVoltageConfig(int rus) override
    {
        return voltages.count(rus) ? voltages[rus] : -1;
    }
    ServiceResult GetALD_DependencyWay(Kolm_ALD_DependencyWay& way) override
    {
        // The devices are laid into the array of the structure itself, so aldRE must not hold more
        // than way.device has room for.
        way.noOfDevices = static_cast<DWORD>(aldRE.size());
        for (std::size_t d = 0; d < aldRE.size(); ++d)
            way.device[d].reInstance = static_cast<DWORD>(aldRE[d]);
        return srOK;
    }
    int GetRUS_Sector(int reInstance) override
    {
        return rusSector.count(reInstance) ? rusSector[reInstance] : -1;
    }
    ServiceResult GetCandidateRI_Ports(Cadidate_RI_Port_List_Data& ports) override
    {
        for (const int port : candidatePorts)
        {
            Cadidate_RI_Port entry;
            entry.candidatePort = static_cast<DWORD>(port);
            ports.entries.Add(entry);
        }
        // The count is kept beside the list and not derived from it, so the two have to be set
        // together.
        ports.numberOfEntries = static_cast<DWORD>(candidatePorts.size());
        return srOK;
    }
    ServiceResult GetNGS_Configuration(int& configuration) override
    {
        configuration = ngs;
        return srOK;
    }
    ServiceResult GetSyncNodePriority(BYTE& out) override
    {
        out = priority;
        return srOK;
    }
    ServiceResult SetNGS_Configuration(int configuration) override
    {
        // The write is noted but does not change ngs, so a later read still gives the value the
        // test set.
        written.push_back(configuration);
        return srOK;
    }
    void GetConnectedUnits(const ConfigParams&, ConnectedUnits& out) override { out = units; }

    // A DUG port with one radio unit, or two in a chain.
    void Port(BYTE port, std::vector<BYTE> instances)
    {
        ConnectedUnitsSlot& slot = units.slots[units.noOfSlots++];
        for (const BYTE instance : instances)
        {
            // Worked out before noOfEntries grows below, since a count of 0 is what marks the
            // first unit of the chain.
            const BYTE out = slot.noOfEntries == 0 ? port : BYTE(207);
            slot.entries[slot.noOfEntries++] = {out, 206, BYTE(ftRUS), instance};
        }
    }
};

// The helpers build a record, then run one check on a fresh CSiteDataReuseChecks and return its
// flag, so nothing is carried from one case to the next except what the test keeps in its
// OldStation.
class SiteDataReuseChecks : public ::testing::Test
{
protected:
    // Runs once, before the first test of the suite. The general tables have to be set up before
    // Config and the checks look anything up in them.
    static void SetUpTestSuite() { InitGeneral(); }

    // The first basic configuration with antennas and a TMA, or without one.
    static int Config(bool tma)
    {
        const CBasicConfig_Info info;
        const int size = g_basicConfigTypeConvTableObj.GetSize(withoutLastRow);
        // Row 0 is passed over and withoutLastRow keeps the last row out, so the search sees just
        // the rows in between.
        for (int index = 1; index < size; ++index)
        {
            const auto id = static_cast<BasicConfigType>(g_basicConfigTypeConvTableObj.IndexToID(index));
            if (info.GetMaxNrAntennas(id) > 0 && info.GetMaxNrTRX(id) > 0 &&
                (info.GetTMA(id) == tmaYes) == tma)
                return id;
        }
        // ADD_FAILURE marks the test as failed but does not stop it, so a value still has to be
        // returned.
        ADD_FAILURE() << "no basic configuration " << (tma ? "with" : "without") << " a TMA";
        return 0;
    }
    // A new record of `sectors` sectors of one antenna system each.
    static ConfigParams Record(int sectors)
    {
        ConfigParams config;
        config.noOfAntennaSectors = sectors;
        for (int s = 0; s < sectors; ++s)
        {
            config.antennaSector[s].noOfAntennaSystems = 1;
            // Device and TMA are set to 0 explicitly, so a case starts from a sector without
            // either, whatever a new ConfigParams holds.
            config.antennaSector[s].antennaSystem[0].antennaSystemDevice = 0;
            config.antennaSector[s].antennaSystem[0].tma = 0;
        }
        return config;
    }
    // A radio-unit sector of REs with their instances, types and mixed modes.
    struct RE
    {
        int instance, type, mixedMode;
    };
    // Fills antenna system 0 of a sector that Record has already made. The list must fit the re
    // array; an empty one leaves the system with no radio units.
    static void Radios(ConfigParams& config, int sector, std::vector<RE> res)
    {
        AntennaSystemParams& system = config.antennaSector[sector].antennaSystem[0];
        // The number of units comes from the list, so the checks do not read entries beyond those
        // filled below.
        system.maxNoOfRE = static_cast<int>(res.size());
        for (std::size_t r = 0; r < res.size(); ++r)
            system.re[r] = {};
        for (std::size_t r = 0; r < res.size(); ++r)
        {
            system.re[r].instanceID = res[r].instance;
            system.re[r].reType = res[r].type;
            system.re[r].mixedMode = res[r].mixedMode;
        }
    }
    static bool Tma(OldStation& old, const ConfigParams& config)
    {
        // Starts as false, so a check that leaves the flag alone reads as no re-use.
        bool flag = false;
        CSiteDataReuseChecks(old, config).IsTMAReuse(&flag);
        return flag;
    }
    static int Ald(OldStation& old, const ConfigParams& config)
    {
        // Neither of the two answers, so a check that returns without setting the flag fails the
        // comparison.
        int flag = -1;
        CSiteDataReuseChecks(old, config).IsALDReuse(&flag);
        return flag;
    }
    static int Mcbs(OldStation& old, const ConfigParams& config)
    {
        int flag = -1;
        CSiteDataReuseChecks(old, config).IsMCBSReuse(&flag);
        return flag;
    }
};

// Both sides of each gate are tried. ALD re-use is off at 183 and on from 184. MCBS re-use is off
// at 192 and on from 193, there even with NGS at 0; from 199 it needs NGS and the priority both
// set, and either one at 0 turns it off.
TEST_F(SiteDataReuseChecks, TheRevisionGatesOfALDAndNGS)
{
    struct Case
    {
        StructRev revision;
        int ngs;
        BYTE priority;
        int ald, mcbs;
    };
    const Case cases[] = {
        {183, 1, 1, 0, 0}, {184, 1, 1, 1, 0}, {192, 1, 1, 1, 0}, {193, 0, 1, 1, 1},
        {198, 0, 1, 1, 1}, {199, 0, 1, 1, 0}, {199, 1, 1, 1, 1}, {199, 1, 0, 1, 0},
    };
    for (const Case& c : cases)
    {
        OldStation old;
        old.revision = c.revision;
        old.ngs = c.ngs;
        old.priority = c.priority;
        // One ALD device in an existing sector, since without a device the ALD flag would be 0 at
        // any revision. The candidate ports stay empty, which the MCBS check accepts, so the
        // revision, NGS and priority alone decide.
        old.aldRE = {7};
        old.rusSector = {{7, 0}};
        const ConfigParams config = Record(1);
        EXPECT_EQ(Ald(old, config), c.ald) << c.revision;
        EXPECT_EQ(Mcbs(old, config), c.mcbs)
            << c.revision << " NGS " << c.ngs << " priority " << int(c.priority);
    }
}

// One unsuitable sector refuses the whole re-use. With three new sectors, numbered 0 to 2, devices
// in 0 and 2 pass, while devices in 0 and 3 fail although sector 0 would do.
TEST_F(SiteDataReuseChecks, ALDDataGoOnlyToSectorsThatExistWithoutADevice)
{
    struct Case
    {
        const char* label;
        std::vector<int> sectors; // of the devices' radio units
        int newDevice;            // of antenna system 0 in every new sector
        int flag;
    };
    const Case cases[] = {
        {"no devices", {}, 0, 0},
        {"sectors 0 and 2 of three", {0, 2}, 0, 1},
        {"sector 3 of three", {0, 3}, 0, 0},
        {"a radio unit in no sector", {-1}, 0, 0},
        {"the new sector has a device", {1}, 2, 0},
    };
    for (const Case& c : cases)
    {
        OldStation old;
        for (std::size_t d = 0; d < c.sectors.size(); ++d)
        {
            // The instances start at 10, so that a check mixing up a device's index, its RE
            // instance and its sector would find no match.
            old.aldRE.push_back(static_cast<int>(10 + d));
            if (c.sectors[d] >= 0)
                old.rusSector[static_cast<int>(10 + d)] = c.sectors[d];
        }
        ConfigParams config = Record(3);
        for (int s = 0; s < 3; ++s)
            config.antennaSector[s].antennaSystem[0].antennaSystemDevice = c.newDevice;
        EXPECT_EQ(Ald(old, config), c.flag) << c.label;
    }
}

// Below 181 the old TMA is judged from the old basic configuration and the old device. Re-use
// needs a new TMA, an old one, and a device that fits: an old RIU with a TMA matches asdRIUTMA,
// and a 30 V device over the old TMA is refused.
TEST_F(SiteDataReuseChecks, TMAFollowsTheOldDevicesBelow181)
{
    const int withTma = Config(true);
    const int without = Config(false);
    struct Case
    {
        const char* label;
        StructRev revision;
        int oldConfig, oldDevice;
        int newTma, newDevice;
        CabinetType cabinet;
        bool flag;
    };
    // The rows for 175 and 176 differ in the revision alone. The old configuration has no TMA
    // there, so the answer turns on whether the old device is read: at 175 it is not and the flag
    // stays false, at 176 it is and the flag becomes true.
    const Case cases[] = {
        {"no new TMA, none before", 180, without, 0, 0, 0, CabinetType(48), false},
        {"no new TMA, an old TMA", 180, withTma, 0, 0, 0, CabinetType(48), false},
        {"a new TMA over an old one", 180, withTma, 0, 1, asd17VCWA, CabinetType(48), true},
        {"a new TMA over an old RIU", 180, withTma, asdRIU, 1, asdRIUTMA, CabinetType(48), true},
        {"a new TMA where none was", 180, without, 0, 1, asd17VCWA, CabinetType(48), false},
        {"a new TMA of another device", 180, withTma, 0, 1, asd30VTMA, CabinetType(48), false},
        {"the devices unread before 176", 175, without, asd17VCWA, 1, asd17VCWA, CabinetType(48), false},
        {"read from 176", 176, without, asd17VCWA, 1, asd17VCWA, CabinetType(48), true},
        {"a 12 V TMA on the older family", 180, withTma, 0, 1, asd12VCWA, CabinetType(11), false},
    };
    for (const Case& c : cases)
    {
        OldStation old;
        old.revision = c.revision;
        old.cabinetType = c.cabinet;
        old.configs[0][0] = c.oldConfig;
        old.devices[0] = c.oldDevice;
        ConfigParams config = Record(1);
        config.antennaSector[0].antennaSystem[0].tma = c.newTma;
        config.antennaSector[0].antennaSystem[0].antennaSystemDevice = c.newDevice;
        EXPECT_EQ(Tma(old, config), c.flag) << c.label;
    }
}

// From 181 the old device is worked out from the configuration and the voltage setting of its RUS,
// then compared with the new one. A TMA configuration without a setting counts as 17 V, setting 1
// as 12 V and setting 0 as external.
TEST_F(SiteDataReuseChecks, From181TMAComparesTheOldDeviceListsVoltage)
{
    const int withTma = Config(true);
    const int without = Config(false);
    struct Case
    {
        const char* label;
        BYTE ruType;
        int oldConfig, oldDevice, voltage;
        int newTma, newDevice;
        bool flag;
    };
    // The second and the last row ask for the same 30 V device. With RU type 4 the old list says
    // 17 V and the answer is no; with type 0 there is no list to compare with, and the new TMA is
    // accepted.
    const Case cases[] = {
        {"the same 17 V device", 4, withTma, 0, -1, 1, asd17VCWA, true},
        {"a 30 V device for a 17 V one", 4, withTma, 0, -1, 1, asd30VTMA, false},
        {"voltage setting 1 makes it 12 V", 4, withTma, 0, 1, 1, asd12VCWA, true},
        {"voltage setting 0 makes it external", 4, withTma, 0, 0, 1, asdEXTTMA, true},
        {"no new TMA over an ATMA", 4, without, asdATMA, -1, 0, 0, false},
        {"no new TMA over an old 17 V device", 4, withTma, 0, -1, 0, 0, false},
        {"no list without a DUG", 0, withTma, 0, -1, 1, asd30VTMA, true},
    };
    for (const Case& c : cases)
    {
        OldStation old;
        old.revision = 181;
        old.ruType = c.ruType;
        old.configs[0][0] = c.oldConfig;
        old.devices[0] = c.oldDevice;
        if (c.voltage >= 0)
            old.voltages[0] = c.voltage;
        ConfigParams config = Record(1);
        config.antennaSector[0].antennaSystem[0].tma = c.newTma;
        config.antennaSector[0].antennaSystem[0].antennaSystemDevice = c.newDevice;
        EXPECT_EQ(Tma(old, config), c.flag) << c.label;
    }
}

// The first RUS of a sector is found by adding up the TRX of the sectors before it. Sector 0
// starts at RUS 0 and sector 1 at RUS trx, so with two TRX for each configuration sector 1 would
// read the setting of RUS 2.
TEST_F(SiteDataReuseChecks, TheOldDeviceListCountsTheRUSByTheirTRX)
{
    const int withTma = Config(true);
    const int trx = CBasicConfig_Info().GetMaxNrTRX(static_cast<BasicConfigType>(withTma));
    OldStation old;
    old.revision = 181;
    old.configs[0][0] = withTma;
    old.configs[1][0] = withTma;
    old.configs[3][0] = withTma; // beyond the two sectors that have any: not counted
    old.devices = {{0, asdRIU}, {1, asdNo}};
    old.voltages = {{0, 5}, {trx, 1}};
    CArray<AntennaSystemDeviceType, AntennaSystemDeviceType&> devices;
    CSiteDataReuseChecks(old, ConfigParams()).GetSectorSystemDevice(devices);
    // ASSERT and not EXPECT, because the lines below index the array and must not run on a shorter
    // one.
    ASSERT_EQ(devices.GetSize(), 2);
    // The RIU with a TMA configuration becomes asdRIUTMA, while sector 1, with no device of its
    // own, takes its type from voltage setting 1.
    EXPECT_EQ(devices[0], asdRIUTMA);
    EXPECT_EQ(devices[1], asd12VCWA);
    old.configsFail = true;
    // The same array is passed again with its two entries still in it, so the failing call has to
    // empty it and not just add nothing.
    CSiteDataReuseChecks(old, ConfigParams()).GetSectorSystemDevice(devices);
    EXPECT_EQ(devices.GetSize(), 0);
}

// The default station has a late revision with NGS and priority set, so the gates are open and the
// candidates alone decide.
TEST_F(SiteDataReuseChecks, NGSCandidatePortsNeedMixedModeRadioUnits)
{
    const int group = retOvra11; // the radio-group family
    const int single = retRUSKa;
    struct Case
    {
        const char* label;
        std::vector<int> candidates;
        std::vector<std::vector<BYTE>> ports; // the radio units on DUG ports 1, 2, ...
        std::vector<RE> radios;               // sector 0
        int flag;
    };
    // No candidates means nothing stands against re-use. Otherwise each candidate needs a
    // connected port and a unit in mixed mode there, and a radio-group unit must not share its
    // antenna system with another mixed-mode unit. In the chains it is the second unit that has to
    // be mixed: 0 then 1 passes with a group unit second, 1 then 1 does not, and 1 then 0 fails.
    const Case cases[] = {
        {"no candidates", {}, {}, {}, 1},
        {"more candidates than connected units", {1, 2}, {{0}}, {{0, single, 1}}, 0},
        {"a candidate on no connected port", {2}, {{0}}, {{0, single, 1}}, 0},
        {"one mixed-mode unit", {1}, {{0}}, {{0, single, 1}}, 1},
        {"one unit not in mixed mode", {1}, {{0}}, {{0, single, 0}}, 0},
        {"a group unit alone in its antenna system", {1}, {{0}}, {{0, group, 1}}, 1},
        {"a group unit beside another", {1, 2}, {{0}, {1}}, {{0, group, 1}, {1, single, 1}}, 0},
        {"a chain: the second mixed, the first not", {1}, {{0, 1}}, {{0, single, 0}, {1, group, 1}}, 1},
        {"a chain of two mixed-mode group units", {1}, {{0, 1}}, {{0, single, 1}, {1, group, 1}}, 0},
        {"a chain whose second is not mixed", {1}, {{0, 1}}, {{0, single, 1}, {1, single, 0}}, 0},
    };
    for (const Case& c : cases)
    {
        OldStation old;
        old.candidatePorts = c.candidates;
        // The ports are numbered from 1, so the first list is port 1. Candidate 2 beside a single
        // list is therefore on no connected port.
        for (std::size_t p = 0; p < c.ports.size(); ++p)
            old.Port(BYTE(p + 1), c.ports[p]);
        ConfigParams config = Record(1);
        Radios(config, 0, c.radios);
        EXPECT_EQ(Mcbs(old, config), c.flag) << c.label;
    }
}

// A correction writes the value 1. It happens when a priority is set but NGS is 0, and when the
// NGS value does not suit the DBB: 3 on a DBB 12 and 2 on a DBB 10. DBB 12 with 2 stays as it is,
// and so does DBB 10 with 3.
TEST_F(SiteDataReuseChecks, NGSReuseCorrectsTheNewIDBsConfiguration)
{
    const auto dbb = [](const char* prefix)
    {
        const int size = g_DBB_TypeConvTableObj.GetSize(withoutLastRow);
        // Compares the first six characters, so a prefix has to be exactly six long to match; the
        // first row that fits is taken.
        for (int index = 0; index < size; ++index)
            if (g_DBB_TypeConvTableObj.IndexToText(index).Left(6) == prefix)
                return g_DBB_TypeConvTableObj.IndexToID(index);
        ADD_FAILURE() << prefix;
        return -1;
    };
    struct Case
    {
        const char* label;
        const char* dbb;
        int ngs;
        BYTE priority;
        std::vector<int> written;
    };
    const Case cases[] = {
        {"a priority with NGS off", "DBB 12", 0, 1, {1}},
        {"DBB 12 with NGS 3", "DBB 12", 3, 1, {1}},
        {"DBB 12 with NGS 2", "DBB 12", 2, 1, {}},
        {"DBB 10 with NGS 2", "DBB 10", 2, 1, {1}},
        {"DBB 10 with NGS 3 and no priority", "DBB 10", 3, 0, {}},
    };
    for (const Case& c : cases)
    {
        OldStation old;
        old.ngs = c.ngs;
        old.priority = c.priority;
        ConfigParams config = Record(1);
        config.dbb = dbb(c.dbb);
        CSiteDataReuseChecks(old, config).NGSReuse();
        EXPECT_EQ(old.written, c.written) << c.label;
    }
}

} // namespace
