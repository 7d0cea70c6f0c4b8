// The Create-IDB read-back of the IDB in memory over IDBs the builder makes: an older-family station,
// stations of RUS units at the revisions the read-back branches on, the SCC text, the RE types, the
// cross cables and a read that fails half-way.
#include "current_config_station.h"

#include "recording_filter.h"

#include "../../tests/hub_position_host.h"

#include "kolm/kolm_exports_antenna.h"
#include "kolm/kolm_exports_units.h"
#include "velk/dialogs/create_idb/create_idb_current_config.h"
#include "velk/dialogs/create_idb/create_idb_antenna_sector_rus_dialog.h"
#include "velk/dialogs/create_idb/create_idb_cabinet_dialog.h"
#include "velk/dialogs/create_idb/create_idb_dialog.h"
#include "velk/dialogs/create_idb/create_idb_expert_list_dialog.h"
#include "velk/dialogs/create_idb/create_idb_standard_list_dialog.h"
#include "velk/dialogs/create_idb/create_idb_sub_dialogs.h"
#include "velk/dialogs/create_idb/radio_equipment_setup_dialog.h"
#include "velk/facade/app.h"
#include "velk/resources/create_idb_resources.h"
#include "velk/objects/idb/current_config_fields.h"
#include "velk/operation/operation_manager.h"

#include "general/conv_tables.h"
#include "general/one_of.h"

#include "platform/core/messages.h"
#include "platform/ui/ui_script.h"
#include "test_support/golden.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

namespace
{

using objects_test::ConfigStation;
using objects_test::ConfigUnit;
using objects_test::CurrentConfigStationTest;
using objects_test::DumpConfig;

constexpr int kExpertMethod = 1;

class CurrentIDB_Test : public CurrentConfigStationTest
{
protected:
    // The record as the dialog's "Current IDB" rebuilds it; whether the read went through.
    ConfigParams Read(bool& whole, int method = 0)
    {
        ConfigParams config;
        config.dbb = 99; // cleared by the read-back
        whole = ReadCurrentIDB(config, method, *manager->GetIDB_Obj(), *manager, *app);
        return config;
    }
    ConfigParams Read(int method = 0)
    {
        bool whole = false;
        ConfigParams config = Read(whole, method);
        EXPECT_TRUE(whole);
        return config;
    }

    // The station of RUS units of the fixture at a revision, with every newer record the revision
    // holds: DBB code `dbb`, four MCTRs of capability words 1, 2, 1, 2, two sector-RE pairs per
    // sector (the radios of each sector swapped), a ring from port 1 ending at radio 1, voltage 1 on
    // radios 0 and 1. Without `rec` the IDB holds no REC, and so neither its chains nor its ring.
    static ConfigStation Rus(OMS_kolm_struct_rev_type rev, int dbb = 6, bool rec = true)
    {
        ConfigStation station = NewerFamily(rev);
        if (!rec)
            std::erase_if(station.units, [](const ConfigUnit& u) { return u.funcType == ftREC; });
        station.prepare = [rev, dbb, rec](CApp& app)
        {
            Kolm_MCTR_Configuration record;
            CMCTR_PowerConfiguration(4, 2).BuildMCTR_Configuration(record);
            Kolm_MCTR_Configuration previous = record;
            app.SetKolm_MCTR_Configuration(record, previous);
            ConnectedUnits chains;
            chains.noOfSlots = 1;
            chains.slots[0].noOfEntries = 2;
            chains.slots[0].entries[0] = {1, 206, 151, 0};
            chains.slots[0].entries[1] = {207, 207, 151, 1};
            if (rec)
                app.Kolm_SetConnectedUnits(ftREC, 0, chains);
            if (rev >= 173)
                WriteConfigId(app, {"RBB 12 1B", "RBB 22 1F"}, DWORD(dbb));
            if (rev >= 176)
            {
                Kolm_MCTR_Capabilities capabilities;
                capabilities.number = 4;
                const DWORD words[4] = {1, 2, 1, 2};
                std::copy(std::begin(words), std::end(words), capabilities.capability);
                EXPECT_EQ(app.SetMCTR_Capabilities(capabilities), srOK);
            }
            if (rev >= 177)
                WriteMctrReRelation(app, {{0, 0}, {0, 1}, {1, 2}, {1, 3}});
            if (rev >= 181)
            {
                MFRing ring;
                ring.number = 1;
                ring.entry[0] = {1, 2, 151, 1};
                if (rec)
                {
                    EXPECT_EQ(app.SetMFRing(ring), srOK);
                }
                Kolm_RUS_AntennaSysVoltageConfig voltages;
                voltages.noOfEntries = 2;
                voltages.entries[0].instance = 0;
                voltages.entries[0].voltage = TMAvoltage_type(1);
                voltages.entries[1].instance = 1;
                voltages.entries[1].voltage = TMAvoltage_type(1);
                EXPECT_EQ(Kolm_SetAntennaSystemVoltageConfig(&voltages), oms_kolm_result_ok);
            }
            if (rev >= 200)
            {
                Kolm_Sector_ReRelation relation;
                relation.noOfEntries = 4;
                const DWORD pairs[4][2] = {{0, 1}, {0, 0}, {1, 3}, {1, 2}};
                for (int r = 0; r < 4; ++r)
                    relation.entries[r] = {pairs[r][0], pairs[r][1]};
                EXPECT_EQ(app.SetSector_ReRelation(relation), srOK);
            }
        };
        return station;
    }

    // The standard list's windowless build of the record: the SCC `scc` (name without blanks, "-",
    // number of antennas) that the database offers for it taken into the record, which is built as
    // "config.cfg" and opened as the terminal's IDB. False, and why, when the database offers no such
    // SCC or the build fails.
    ::testing::AssertionResult BuildAsTheStandardListDoes(ConfigParams& config, const char* scc)
    {
        const std::unique_ptr<CCreateIDB_StandardListDialog> list(
            CCreateIDB_StandardListDialog::Create(manager->GetIDB_Obj(), false, &config, true, false, false));
        list->Set_SCC_str(scc);
        const CString refused = list->GetExactMatch();
        if (!refused.IsEmpty())
            return ::testing::AssertionFailure() << refused.GetString() << NewErrors();
        const ServiceResult built = list->CreateMacro_IDB();
        if (built != srOK)
            return ::testing::AssertionFailure() << "build " << int(built) << " " << NewErrors();
        return ::testing::AssertionSuccess();
    }

    // The expert list's OK on the record, with the first code each of its lists offers: the record built
    // as "config.cfg" and opened as the terminal's IDB.
    ::testing::AssertionResult BuildAsTheExpertListDoes(ConfigParams& config)
    {
        const std::unique_ptr<CCreateIDB_ExpertListDialog> list(
            CCreateIDB_ExpertListDialog::Create(manager->GetIDB_Obj(), 0, &config));
        velk::ui::ScriptDialog(
            [](velk::ui::CDialog& d)
            {
                d.ClickDlgButton(IDOK);
                if (d.GetSafeHwnd() != nullptr && d.IsModalLoopRunning())
                    d.ClickDlgButton(IDCANCEL);
            });
        list->DoModal();
        velk::ui::ClearScripts();
        if (!list->Built())
            return ::testing::AssertionFailure() << "not built " << NewErrors();
        return ::testing::AssertionSuccess();
    }

    // A station of RUS units as the Create-IDB dialogs of the expert method enter it against the
    // database: cabinet New with a Lafe, sector New with `sectors` sectors and the radio equipment
    // dialog's first choices.
    ConfigParams RusStationOfTheDialogs(int sectors = 1)
    {
        using namespace velk::resources;
        const CreateIDB_SubDialogs before = GetCreateIDB_SubDialogs();
        InstallCreateIDB_CabinetDialog();
        InstallCreateIDB_AntennaSectorRUS_Dialog();
        InstallCreateIDB_RadioEquipmentDialog();
        ConfigParams config;
        CCreateIDB_Dialog* dialog = CCreateIDB_Dialog::Create(manager->GetIDB_Obj(), 0, kExpertMethod);
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& main)
            {
                velk::ui::ScriptDialog(
                    [](velk::ui::CDialog& cabinet)
                    {
                        hub_test::Choose(cabinet, IDC_CABINET_TYPE, "Lafe");
                        cabinet.ClickDlgButton(IDOK);
                    });
                main.ClickDlgButton(IDC_CABINET_NEW);
                velk::ui::ClearScripts();
                velk::ui::ScriptDialog(
                    [sectors](velk::ui::CDialog& sector)
                    {
                        hub_test::Choose(sector, IDC_RUS_NUMBER_OF_SECTORS, std::to_string(sectors).c_str());
                        // OK runs the radio equipment setup still pending.
                        velk::ui::ScriptDialog([](velk::ui::CDialog& equipment)
                                               { equipment.ClickDlgButton(IDOK); });
                        sector.ClickDlgButton(IDOK);
                    });
                main.ClickDlgButton(IDC_SECTOR_NEW);
                velk::ui::ClearScripts();
                config = static_cast<CCreateIDB_Dialog&>(main).Config();
                main.ClickDlgButton(IDCANCEL);
            });
        dialog->DoModal();
        delete dialog;
        SetCreateIDB_SubDialogs(before);
        return config;
    }

    // Every field of the record, the cabinets' radio kind and PDU and the SCC text after it.
    static std::string Text(const ConfigParams& c)
    {
        std::string text = DumpConfig(c);
        for (int i = 0; i < c.noOfCabinets && i < MAX_NO_OF_CABINETS; ++i)
            text += "cabinet " + std::to_string(i) + ": radio " +
                    std::to_string(c.cabinet[i].radioUnitTypeID) + " pdu " +
                    std::to_string(c.cabinet[i].pduWithEcm) + "\n";
        return text + "scc '" + c.sccString.GetString() + "'\n";
    }

    // The record's fields that the read-back restores, read back in `method`: every other field is put
    // back to the state of the clear.
    static std::string Restored(const ConfigParams& config, int method)
    {
        ConfigParams c = config;
        const bool rus = c.cabinet[0].radioUnitTypeID == rutRUS;
        // The IDB keeps neither the cable length nor the build's extra code, and the antenna systems'
        // basic configurations only as the station's sector codes, which the dialog's lists choose
        // again; a station's active antennas and dual-sector roles are not read back.
        c.extraCode = 0;
        for (CabinetParams& cabinet : c.cabinet)
            cabinet.cableLength = -1;
        // Only the sectors in use and the RE entries in use are the station's: the dialogs leave their
        // choices in the others.
        for (int s = std::max(c.noOfAntennaSectors, 0); s < MAX_NO_OF_ANTENNA_SECTORS; ++s)
            c.antennaSector[s].Clear();
        for (AntennaSectorParams& sector : c.antennaSector)
            for (AntennaSystemParams& system : sector.antennaSystem)
            {
                for (int k = std::max(system.maxNoOfRE, 0); k < MAX_NO_OF_RE; ++k)
                    system.re[k].Clear();
                system.basicConfig = -1;
                system.activeAntennaType = -1;
                system.sharedRus = -1;
                if (!rus)
                {
                    // A classic station has no antenna-system device, internal cascading or ring: the
                    // dialogs leave them undefined, the read-back gives them its values for none. The
                    // standard method leaves the TRX count to its list.
                    system.antennaSystemDevice = system.cascading = system.ring = -1;
                    if (method != kExpertMethod)
                        system.noOfTRX = -1;
                    continue;
                }
                // The dialogs of a station of RUS units letter no antenna system, which the read-back
                // letters in their order; its MCTRs come from the build, which spreads the REs' TRX
                // over them.
                system.antennaSystemID = -1;
                system.mctrTRX = -1;
                system.mctr.Clear();
                // The content's radio modules lay RUS-to-RUS RX cables on the RX ways of every radio,
                // whatever the record's cross-cable choice, and the first sector reads one back.
                system.crossCable = -1;
            }
        // The master-cabinet choice is read back only for the first cabinet's models that have one.
        if (!OneOf(c.cabinet[0].cabinetType, {ctDiro, ctHami, ctHeko}))
            c.masterCabinetType = 0;
        return Text(c);
    }

    // An older station with a 2/4-way code: the IDB has no 4-way flags, whose read the station
    // library refuses.
    static ConfigStation FailingAtTheFourWayFlags()
    {
        ConfigStation station = OlderFamily();
        station.sectors[0][0] = int(Code("MG8do_4.1/21"));
        return station;
    }
};

TEST_F(CurrentIDB_Test, EveryFieldOfTheClassicAndTheRusStations)
{
    struct Case
    {
        const char* golden;
        ConfigStation station;
    } const cases[] = {{"current_idb_classic.txt", OlderFamily()},
                       {"current_idb_rus_rev181.txt", Rus(oms_kolm_struct_rev_36_0)},
                       {"current_idb_rus_rev200.txt", Rus(oms_kolm_struct_rev_55_0)}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.golden);
        HoldConfigured(c.station);
        const ConfigParams config = Read();
        EXPECT_EQ(NewErrors(), "");
        EXPECT_GOLDEN(DumpConfig(config) + "scc '" + config.sccString.GetString() + "'\n", c.golden);
        const bool rus = c.station.cabinetTypes[0] == 51;
        for (int i = 0; i < config.noOfCabinets; ++i)
            EXPECT_EQ(config.cabinet[i].radioUnitTypeID, rus ? int(rutRUS) : int(rutTRU)) << i;
        for (const AntennaSectorParams& sector : config.antennaSector)
            for (const AntennaSystemParams& system : sector.antennaSystem)
            {
                if (system.antennaSystemID == -1)
                    continue;
                // A station of RUS units has no classic radio parts; a classic one no radio equipment.
                EXPECT_EQ(system.cduType == -1 && system.duplexer == -1 && system.txCombining == -1 &&
                              system.splitter == -1,
                          rus);
                EXPECT_EQ(system.re[0] == REParams(), !rus);
                if (rus)
                {
                    int sum = 0;
                    for (int m = 0; m < system.mctr.count; ++m)
                        sum += system.mctr.entry[m].noOfTRX;
                    EXPECT_EQ(system.mctrTRX, sum);
                }
            }
    }
}

// A record the Create-IDB dialogs complete, built by the configuration database as "config.cfg" and
// opened as the terminal's IDB, reads back as it was built, in every field the read-back restores.
TEST_F(CurrentIDB_Test, ARecordBuiltAsConfigCfgReadsBackAsBuilt)
{
    // A Bira of two sectors of one antenna system each, as the cabinet and sector dialogs leave it.
    ConfigParams classic;
    classic.transmissionType = titE1;
    classic.qorvType = g_qorvEquipment_ConvTableObj.IndexToID(0);
    classic.noOfCabinets = 1;
    classic.cabinet[0] = {ctBira, 4, 5, g_cableLengthTypeConvTableObj.IndexToID(0), rutTRU, pduPDUWithoutECM};
    classic.noOfAntennaSectors = 2;
    for (int s = 0; s < 2; ++s)
    {
        AntennaSectorParams& sector = classic.antennaSector[s];
        sector.noOfAntennaSystems = 1;
        AntennaSystemParams& system = sector.antennaSystem[0];
        system.antennaSystemID = g_antennaSystemConvTableObj.IndexToID(s);
        system.frequency = 8;
        system.cduType = 1;
        system.duplexer = 1;
        system.tma = 0;
        system.activeAntennaType = g_activeAntennaTypeConvTableObj.IndexToID(0);
        system.txCombining = 1;
        system.rxAntennaSharing = 0;
        system.rxDiversity = 1;
        system.splitter = 0;
    }
    COperationManager::Create([](int) {}, [](int) {}, [](int) {}, [](CString*) {}, [] {}, [] {}, 4001);
    const std::unique_ptr<COperationManager> operations(COperationManager::Get());
    struct Case
    {
        const char* golden;
        int method;
        ConfigParams record;
    } cases[] = {{"current_idb_round_trip_classic.txt", 0, classic},
                 {"current_idb_round_trip_rus.txt", kExpertMethod, RusStationOfTheDialogs()}};
    // The station of RUS units goes by the expert method: the standard list offers it no configuration
    // of the database, neither with the radio equipment dialog's first choices nor with an RE of two TX.
    for (Case& c : cases)
    {
        SCOPED_TRACE(c.golden);
        ASSERT_EQ(NewErrors(), "");
        // The lists build into a terminal without an IDB: no question to overwrite one.
        SetState(oms_kolm_velk_state_connected_no_IDB);
        ASSERT_TRUE(c.method == kExpertMethod ? BuildAsTheExpertListDoes(c.record)
                                              : BuildAsTheStandardListDoes(c.record, "2x2-2x2"));
        EXPECT_EQ(NewErrors(), "") << "the build and the opening raise nothing";
        EXPECT_EQ(int(CObjectManager::GetApp()->GetStructRev()), int(oms_kolm_struct_rev_55_0));
        const ConfigParams back = Read(c.method);
        EXPECT_EQ(NewErrors(), "");
        EXPECT_EQ(Restored(back, c.method), Restored(c.record, c.method));
        EXPECT_GOLDEN(Text(back), c.golden);
        // The build puts every TRX of a sector's REs on the sector's MCTRs.
        for (int s = 0; c.method == kExpertMethod && s < c.record.noOfAntennaSectors; ++s)
        {
            const AntennaSystemParams& built = c.record.antennaSector[s].antennaSystem[0];
            int trx = 0;
            for (int r = 0; r < built.maxNoOfRE; ++r)
                trx += built.re[r].noOfTRXInRE;
            EXPECT_EQ(back.antennaSector[s].antennaSystem[0].mctrTRX, trx) << s;
        }
    }
}

// A station of RUS units of one to three sectors, each of one radio with its TRX on MCTR A, built by
// the expert method and opened: every radio reads back with its TRX on the MCTRs the build related
// to it, and each sector's MCTRs carry them.
TEST_F(CurrentIDB_Test, ARusStationsRadiosReadBackWithTheirTrxForEachSectorCount)
{
    COperationManager::Create([](int) {}, [](int) {}, [](int) {}, [](CString*) {}, [] {}, [] {}, 4001);
    const std::unique_ptr<COperationManager> operations(COperationManager::Get());
    for (const int sectors : {1, 2, 3})
    {
        SCOPED_TRACE(sectors);
        ConfigParams record = RusStationOfTheDialogs(sectors);
        ASSERT_EQ(record.noOfAntennaSectors, sectors);
        SetState(oms_kolm_velk_state_connected_no_IDB);
        ASSERT_TRUE(BuildAsTheExpertListDoes(record));
        const ConfigParams back = Read(kExpertMethod);
        EXPECT_EQ(NewErrors(), "");
        ASSERT_EQ(back.noOfAntennaSectors, sectors);
        for (int s = 0; s < sectors; ++s)
        {
            SCOPED_TRACE(s);
            const AntennaSystemParams& built = record.antennaSector[s].antennaSystem[0];
            const AntennaSystemParams& read = back.antennaSector[s].antennaSystem[0];
            ASSERT_EQ(read.maxNoOfRE, built.maxNoOfRE);
            ASSERT_EQ(built.maxNoOfRE, 1);
            const REParams& re = read.re[0];
            EXPECT_EQ(built.re[0].noOfTRXInRE, 3);
            EXPECT_EQ(re.noOfTRXInRE, built.re[0].noOfTRXInRE);
            EXPECT_EQ(std::vector<int>(std::begin(re.noOfTRXInMCTR), std::end(re.noOfTRXInMCTR)),
                      (std::vector<int>{3, 0, 0, 0}));
            EXPECT_EQ(read.mctrTRX, 3);
        }
        EXPECT_EQ(Restored(back, kExpertMethod), Restored(record, kExpertMethod));
    }
}

// Which revision lets the read-back ask what: each row a revision and what its record shows.
TEST_F(CurrentIDB_Test, TheRevisionGates)
{
    struct Case
    {
        OMS_kolm_struct_rev_type rev;
        int dbb;        // the record's DBB (configuration id from 173)
        int mixedMode;  // sector 0's first RE (capability words from 176)
        int trxOnMctrB; // its TRX on MCTR B (the MCTR-RE relation from 177)
        int crossCable; // sector 0's antenna system (from 177)
        int ring;       // (the MF ring from 181)
        int termRE;     // sector 0's second RE
        int voltage;    // sector 0's first RE
        int firstRE;    // sector 0's first RE instance (the sector-RE relation from 200)
        char rbbLetter; // sector 1 (the half-band flags from 200)
    } const cases[] = {
        {oms_kolm_struct_rev_23_0, 0, 0, 0, -1, 0, 0, -1, 0, 0},
        {oms_kolm_struct_rev_28_0, 1, 0, 0, -1, 0, 0, -1, 0, 'f'},
        {oms_kolm_struct_rev_31_0, 1, 2, 0, -1, 0, 0, -1, 0, 'f'},
        {oms_kolm_struct_rev_32_0, 1, 2, 2, 1, 0, 0, -1, 0, 'f'},
        {oms_kolm_struct_rev_36_0, 1, 2, 2, 1, 1, 1, 1, 0, 'f'},
        {oms_kolm_struct_rev_55_0, 1, 2, 2, 1, 1, 0, 1, 1, 'f'},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(int(c.rev));
        HoldConfigured(Rus(c.rev));
        const ConfigParams config = Read();
        EXPECT_EQ(NewErrors(), "");
        const AntennaSystemParams& system = config.antennaSector[0].antennaSystem[0];
        EXPECT_EQ(config.dbb, c.dbb);
        EXPECT_EQ(system.re[0].mixedMode, c.mixedMode);
        EXPECT_EQ(system.re[0].noOfTRXInMCTR[1], c.trxOnMctrB);
        EXPECT_EQ(system.crossCable, c.crossCable);
        EXPECT_EQ(system.ring, c.ring);
        EXPECT_EQ(system.re[1].termRE, c.termRE);
        EXPECT_EQ(system.re[0].rusAntennaSystemVoltage, c.voltage);
        EXPECT_EQ(system.re[0].instanceID, c.firstRE);
        EXPECT_EQ(config.antennaSector[1].antennaSystem[0].rbbVariation, c.rbbLetter);
    }
}

// The facade's calls of a read-back, as their frames are entered.
std::vector<std::string> g_calls;
void NoteCall(const char* name)
{
    g_calls.emplace_back(name);
}

// Which of the newer records each revision lets the read-back ask for: the facade calls recorded,
// one column a query, "x" where the read-back asks it.
TEST_F(CurrentIDB_Test, TheQueriesEachRevisionAsks)
{
    const char* const queries[] = {
        "CApp::IsIPEnabled()",
        "CApp::GetQorv_Equipment()",
        "CApp::GetKolm_ConfigId_28_0()",
        "CApp::Kolm_GetConnectedUnits()",
        "CApp::GetKolm_MCTR_Capabilities()",
        "CApp::GetRUS_AntennaSystemDevices()",
        "CApp::GetMCTR_ReMCPARelation()",
        "CApp::GetMFRing()",
        "CApp::GetRUS_AntennaSystemVoltageConfig()",
        "CApp::GetSector_ReRelation()",
    };
    struct Case
    {
        const char* what;
        ConfigStation station;
        const char* asked; // one character a query above
    } const cases[] = {
        {"older family", OlderFamily(), "x........."},
        {"RUS 167", Rus(oms_kolm_struct_rev_22_0), "x........."},
        {"RUS 168", Rus(oms_kolm_struct_rev_23_0), ".x........"},
        {"RUS 173", Rus(oms_kolm_struct_rev_28_0), ".xxx......"},
        {"RUS 176", Rus(oms_kolm_struct_rev_31_0), ".xxxxx...."},
        {"RUS 177", Rus(oms_kolm_struct_rev_32_0), ".xxxxxx..."},
        {"RUS 181", Rus(oms_kolm_struct_rev_36_0), ".xxxxxxxx."},
        {"RUS 200", Rus(oms_kolm_struct_rev_55_0), ".xxxxxxxxx"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        HoldConfigured(c.station);
        g_calls.clear();
        velk::SetFrameObserver(NoteCall);
        Read();
        velk::SetFrameObserver(nullptr);
        EXPECT_EQ(NewErrors(), "");
        std::string asked;
        for (const char* query : queries)
            asked += std::find(g_calls.begin(), g_calls.end(), query) != g_calls.end() ? 'x' : '.';
        EXPECT_EQ(asked, c.asked);
    }
}

// Variants of the older-family station, each with the fields it changes.
TEST_F(CurrentIDB_Test, ClassicVariants)
{
    struct Case
    {
        const char* what;
        std::function<void(ConfigStation&)> change;
        std::function<std::string(const ConfigParams&)> shows;
        std::string expected;
    };
    const auto sectors = [](const ConfigParams& c)
    {
        std::string text = std::to_string(c.noOfAntennaSectors) + ":";
        for (const AntennaSectorParams& sector : c.antennaSector)
            text += " " + std::to_string(sector.noOfAntennaSystems);
        return text;
    };
    const auto diversity = [](const ConfigParams& c)
    { return std::to_string(c.antennaSector[0].antennaSystem[0].rxDiversity); };
    const auto fourWay = [](bool first)
    {
        return [first](ConfigStation& s)
        {
            s.rev = oms_kolm_struct_rev_55_0; // the IDB holds the 4-way flags
            s.sectors[0][0] = int(Code("MG8do_4.1/21"));
            s.sectors[0][1] = 0;
            s.prepare = [first](CApp& app)
            {
                TRX_4WRD flags;
                flags.trx[0][0] = first;
                flags.trx[1][0] = !first;
                EXPECT_EQ(app.Set4WRD(flags), srOK);
            };
        };
    };
    const auto master = [](BYTE cabinet)
    {
        return [cabinet](ConfigStation& s)
        {
            s.cabinetTypes = {ctDiro};
            s.units.push_back({1, 0, "TRU"});
            s.prepare = [cabinet](CApp& app)
            {
                Position position;
                position.cabinet = cabinet;
                position.shelf = position.slot = 0;
                EXPECT_EQ(app.SetPosition(ftTRX, 0, &position), srOK);
            };
        };
    };
    const Case cases[] = {
        {"codes 1234 and 0",
         [](ConfigStation& s)
         {
             s.sectors[0][0] = 1234;
             s.sectors[0][1] = 0;
             s.sectors[1][0] = 0;
         },
         sectors, "1: 1 0 0 0 0 0"},
        {"an empty second sector takes the third's code",
         [](ConfigStation& s) { s.sectors[2][0] = int(Code("A18_2.2")); }, sectors, "2: 1 1 0 0 0 0"},
        {"an empty second sector without a third", [](ConfigStation&) {}, sectors, "1: 1 0 0 0 0 0"},
        {"2/4-way diversity, the first TRX with four", fourWay(true), diversity, "2"},
        {"2/4-way diversity, the first TRX with two", fourWay(false), diversity, "1"},
        {"an ECM",
         [](ConfigStation& s) {
             s.units.push_back({161, 0});
         },
         [](const ConfigParams& c)
         { return std::to_string(c.cabinet[0].pduWithEcm) + std::to_string(c.cabinet[1].pduWithEcm); },
         "11"},
        {"no ECM", [](ConfigStation&) {},
         [](const ConfigParams& c) { return std::to_string(c.cabinet[0].pduWithEcm); }, "0"},
        {"a 20/26 pair",
         [](ConfigStation& s) {
             s.cabinetTypes = {ctGilu_1, ctGilu_7};
         },
         [](const ConfigParams& c)
         {
             return std::to_string(c.noOfCabinets) + ": " + std::to_string(c.cabinet[0].cabinetType) + " " +
                    std::to_string(c.cabinet[1].cabinetType);
         },
         "2: " + std::to_string(int(ctGilu_1)) + " " + std::to_string(int(ctGilu_7))},
        {"the master cabinet's TRX in cabinet 1", master(1),
         [](const ConfigParams& c) { return std::to_string(c.masterCabinetType); }, "1"},
        {"the master cabinet's TRX in cabinet 0", master(0),
         [](const ConfigParams& c) { return std::to_string(c.masterCabinetType); }, "0"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ConfigStation station = OlderFamily();
        c.change(station);
        HoldConfigured(station);
        const ConfigParams config = Read();
        EXPECT_EQ(NewErrors(), "");
        EXPECT_EQ(c.shows(config), c.expected);
    }
}

// From 177 an antenna system of one RE needs no cross cable, of more one without; an MCTR of the sector
// whose RX A way leads to a RUS-to-RUS RX cable at a place no sector took before gives it one.
TEST_F(CurrentIDB_Test, CrossCables)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<int, int>> secondWay;
        std::string expected;
    } const cases[] = {{"the second sector's cable at a place of its own", {{154, 1}}, "2 2"},
                       {"the second sector's cable where the first's is", {{47, 1}, {154, 1}}, "2 0"},
                       {"no cable on the second sector", {{47, 1}}, "2 0"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ConfigStation station = Rus(oms_kolm_struct_rev_32_0);
        station.sectors[1][0] = int(Code("C18_2.1")); // one RE
        station.units.push_back({154, 0});
        station.units.push_back({154, 1});
        std::erase_if(station.ways, [](const idb_builder::UnitWay& w) { return w.id == 2; });
        // MCTR 2 serves the second sector's one radio.
        station.prepare = [rus = station.prepare](CApp& app)
        {
            rus(app);
            WriteMctrReRelation(app, {{0, 0}, {0, 1}, {2, 2}, {1, 3}});
        };
        station.ways.push_back({153, 0, 2, {{47, 0}, {154, 0}}});
        station.ways.push_back({153, 2, 2, c.secondWay});
        HoldConfigured(station);
        const ConfigParams config = Read();
        EXPECT_EQ(NewErrors(), "");
        EXPECT_EQ(std::to_string(config.antennaSector[0].antennaSystem[0].crossCable) + " " +
                      std::to_string(config.antennaSector[1].antennaSystem[0].crossCable),
                  c.expected);
    }
}

// The record holds six cabinets and six REs an antenna system: what the IDB has beyond them is left
// out, and nothing past them is written.
TEST_F(CurrentIDB_Test, SixCabinetsAndSixREsAtMost)
{
    ConfigStation seven = OlderFamily();
    seven.cabinetTypes.assign(7, 3);
    HoldConfigured(seven);
    EXPECT_EQ(Read().noOfCabinets, MAX_NO_OF_CABINETS);
    NewErrors();

    ConfigStation twelve = Rus(oms_kolm_struct_rev_36_0);
    twelve.sectors[0][0] = int(Code("D18_2.12"));
    HoldConfigured(twelve);
    const ConfigParams config = Read();
    const AntennaSystemParams& system = config.antennaSector[0].antennaSystem[0];
    EXPECT_EQ(system.maxNoOfRE, 12);
    EXPECT_EQ(system.re[5].instanceID, 5);
    EXPECT_EQ(system.ring, 1) << "the ring flag after the six entries is the ring's";
    EXPECT_EQ(system.sharedRus, -1);
    AntennaSystemParams cleared;
    cleared.Clear();
    EXPECT_EQ(config.antennaSector[0].antennaSystem[1], cleared);
    EXPECT_EQ(config.antennaSector[1].antennaSystem[0].re[0].instanceID, 6) << "the running RE number";
}

TEST_F(CurrentIDB_Test, TheStationsDbbCodesSixAndSevenAreNamedOtherwise)
{
    for (const auto& [code, dbb] : {std::pair{6, 1}, std::pair{7, 2}, std::pair{12, 12}})
    {
        HoldConfigured(Rus(oms_kolm_struct_rev_55_0, code));
        EXPECT_EQ(Read().dbb, dbb) << code;
    }
}

TEST_F(CurrentIDB_Test, AQueryThatFailsHalfWayLeavesTheRecordAsFarAsItWasRead)
{
    HoldConfigured(FailingAtTheFourWayFlags());
    bool whole = true;
    const ConfigParams config = Read(whole);
    EXPECT_FALSE(whole);
    EXPECT_NE(NewErrors().find("4wrd"), std::string::npos);
    EXPECT_EQ(config.noOfCabinets, 2);
    EXPECT_EQ(config.noOfAntennaSectors, 1);
    EXPECT_FALSE(config.sccString.IsEmpty());
    const AntennaSystemParams& system = config.antennaSector[0].antennaSystem[0];
    EXPECT_NE(system.frequency, -1) << "what came before the failure is read";
    EXPECT_EQ(system.rxDiversity, int(rxd2_4Way)) << "the failed query's field keeps the code's";
    EXPECT_EQ(system.ring, -1) << "the steps after it are not made";
    EXPECT_EQ(config.transmissionType, -1);
}

// A station of RUS units whose IDB holds no REC has no radio chains and no ring: from the ring's
// revision on the read-back goes on without them, its radios on no ring and their voltage still read.
TEST_F(CurrentIDB_Test, AStationWithoutARecIsReadWhole)
{
    for (const OMS_kolm_struct_rev_type rev : {oms_kolm_struct_rev_36_0, oms_kolm_struct_rev_55_0})
    {
        SCOPED_TRACE(int(rev));
        HoldConfigured(Rus(rev, 6, false));
        bool whole = false;
        const ConfigParams config = Read(whole);
        EXPECT_TRUE(whole);
        EXPECT_EQ(NewErrors(), "");
        const AntennaSystemParams& system = config.antennaSector[0].antennaSystem[0];
        EXPECT_EQ(system.ring, 0);
        for (const REParams& re : {system.re[0], system.re[1]})
        {
            EXPECT_EQ(re.termRE, int(treNo));
            EXPECT_EQ(re.rePort, int(rpData1));
            EXPECT_EQ(re.rusAntennaSystemVoltage, 1);
        }
        EXPECT_NE(config.transmissionType, -1) << "the steps after the radios are made";
    }
}

// A created IDB holds its radios only once they are placed: a radio the code counts but the IDB does
// not hold has no model, and the read goes on.
TEST_F(CurrentIDB_Test, ARadioTheIdbDoesNotHoldHasNoModel)
{
    ConfigStation station = Rus(oms_kolm_struct_rev_36_0);
    std::erase_if(station.units, [](const ConfigUnit& u) { return u.funcType == 151 && u.instance == 3; });
    HoldConfigured(station);
    const ConfigParams config = Read();
    EXPECT_EQ(NewErrors().find("ERROR"), std::string::npos);
    const AntennaSystemParams& system = config.antennaSector[1].antennaSystem[0];
    EXPECT_NE(system.re[0].reType, -1);
    EXPECT_EQ(system.re[1].instanceID, 3);
    EXPECT_EQ(system.re[1].reType, -1);
    EXPECT_EQ(system.crossCable, 1) << "the steps after it are made";
}

// The dialog's "Current IDB": offered while the terminal holds an IDB; a read that fails half-way is
// told once and leaves the record as far as it was read on show.
TEST_F(CurrentIDB_Test, TheDialogOffersTheCurrentIdbAndTellsAReadThatFailed)
{
    using namespace velk::resources;
    create_idb_test::RecordingFilter filter;
    const auto open = [&](const std::function<void(CCreateIDB_Dialog&)>& script)
    {
        // A refusal that raised while the station was built requested the quit, which would end the
        // dialog's loop at once.
        velk::ResetMessageCore();
        CCreateIDB_Dialog* dialog = CCreateIDB_Dialog::Create(manager->GetIDB_Obj(), 0, 0);
        ASSERT_NE(dialog, nullptr);
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                script(static_cast<CCreateIDB_Dialog&>(d));
                d.ClickDlgButton(IDCANCEL);
            });
        dialog->DoModal();
        delete dialog;
    };
    const auto enabled = [](CCreateIDB_Dialog& d)
    { return d.GetDlgItem(IDC_CURRENT_IDB)->IsWindowEnabled() != FALSE; };

    HoldConfigured(FailingAtTheFourWayFlags());
    for (const auto& [state, offered] : {std::pair{1, false}, std::pair{3, false}, std::pair{2, true}})
    {
        SetState(state);
        open([&, offered = offered](CCreateIDB_Dialog& d) { EXPECT_EQ(enabled(d), offered); });
    }
    // As the program runs: messages are shown, not only logged.
    const int visual = g_visualMode;
    g_visualMode = 1;
    WatchBoxes(3);
    open(
        [&](CCreateIDB_Dialog& d)
        {
            EXPECT_TRUE(enabled(d));
            d.ClickDlgButton(IDC_CURRENT_IDB);
            EXPECT_EQ(d.Config().noOfCabinets, 2);
            EXPECT_EQ(d.Config().noOfAntennaSectors, 1);
        });
    g_visualMode = visual;
    // The raised error has its own box; the read-back tells its own word once, after it.
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(std::count_if(boxes.begin(), boxes.end(),
                            [](const std::string& box) {
                                return box.find("The current IDB could not be read completely.") !=
                                       std::string::npos;
                            }),
              1);
    EXPECT_NE(boxes.back().find("The current IDB could not be read completely."), std::string::npos);
    EXPECT_NE(NewErrors(), "");
}

// The RE types are read by their model names in the conversion tables.
class CurrentIDB_Fields : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitGeneral(); }
};

TEST_F(CurrentIDB_Fields, TheSccTextLedByAPlusIsJoinedWhole)
{
    EXPECT_EQ(ExpandSccString("+112"), "1+1+2");
    EXPECT_EQ(ExpandSccString("112"), "112");
    EXPECT_EQ(ExpandSccString("+"), "");
    const CString thirty = "+12345678901234567890123456789";
    const CString joined = ExpandSccString(thirty);
    EXPECT_EQ(joined.GetLength(), 2 * 29 - 1);
    EXPECT_EQ(joined.Right(5), "7+8+9");
}

TEST_F(CurrentIDB_Fields, TheRE_TypeOfAnRU_Name)
{
    struct Case
    {
        const char* name;
        int cabinet;
        int reType;
    } const cases[] = {{"RUS", 51, retTesk01},     {"RUS", 57, retTesk01}, {"RUS", 52, retRUSKa},
                       {"Tesk 12", 52, retTesk12}, {"RUS xy", 51, -1},     {"", 51, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(current_config::REType(c.name, c.cabinet), c.reType) << c.name << " " << c.cabinet;
}

TEST_F(CurrentIDB_Fields, OnlyAWholeRbbIdChangesTheRbbFields)
{
    for (const char* text : {"RBB 22", "RBB 2", "RBB 22 1", "XYZ 22 1f", ""})
    {
        AntennaSystemParams system;
        system.rbbTX = 7;
        EXPECT_FALSE(current_config::ParseRbbId(system, current_config::RbbIdText(text))) << text;
        EXPECT_EQ(system.rbbTX, 7) << text;
    }
    AntennaSystemParams system;
    EXPECT_TRUE(current_config::ParseRbbId(system, current_config::RbbIdText("RBB 22 1F")));
    EXPECT_EQ(system.rbbTX * 100 + system.rbbRX * 10 + system.rbbCPRI, 221);
    EXPECT_EQ(system.rbbVariation, 'f');
}

} // namespace
