// The RUS antenna sector dialog against the recording filter: its rows in creation order, the selection
// processing with its resets and its bounded further pass, the default RE values, the first sector's
// RE limit, and OK's checks and Cancel.
#include "create_idb_fixture.h"

#include "velk/dialogs/create_idb/create_idb_antenna_sector_rus_dialog.h"

#include "general/conv_tables.h"
#include "general/general.h"
#include "general/general_log.h"
#include "platform/ui/controls.h"
#include "test_support/dialog_table.h"
#include "test_support/golden.h"
#include "test_support/golden_image.h"
#include "ui_fixture.h"

#include <algorithm>
#include <chrono>

namespace
{

using create_idb_test::CreateIdbTest;
using create_idb_test::FilterCall;
using namespace create_idb_rus;
using namespace velk::resources;
using Dialog = CCreateIDB_AntennaSectorRUS_Dialog;

class RusDialogTest : public CreateIdbTest
{
protected:
    void SetUp() override
    {
        CreateIdbTest::SetUp();
        AddCabinet(config, 40, 0, 0, rutRUS);
        config.noOfAntennaSectors = 2;
        for (int k = 0; k < 2; ++k)
        {
            AntennaSystemParams& as = AS(k);
            as.frequency = stGSM900;
            as.rxDiversity = rxd2Way;
            as.rxAntennaSharing = rasNo;
            as.maxNoOfRE = 1;
            as.antennaSystemDevice = asdNo;
            as.cascading = casNo;
            as.ring = rtNo;
            as.crossCable = cctNA;
            as.re[0].reType = retRUSKa;
            as.re[0].instanceID = 7 + k;
        }
        filter.restored = [this](const FilterCall& call)
        {
            const auto it = offered.find(call.param);
            return it != offered.end() ? it->second : std::vector<int>();
        };
        filter.restoredTexts = [this](const FilterCall&) { return names; };
    }

    // The dialog run on the record with the script; cancelled after it unless the script closes it.
    INT_PTR Run(int method, const std::function<void(Dialog&)>& script, bool scriptCloses = false)
    {
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                script(static_cast<Dialog&>(d));
                if (!scriptCloses)
                    d.ClickDlgButton(IDCANCEL);
            });
        Dialog dialog(nullptr, &config, method);
        return dialog.DoModal();
    }
    AntennaSystemParams& AS(int sector) { return config.antennaSector[sector].antennaSystem[0]; }
    // The separate filter runs that start a pass from an empty record.
    std::size_t Passes() const
    {
        std::size_t n = 0;
        for (const FilterCall& call : filter.Of("FiltrateStore"))
            n += call.flag == 0 ? 1 : 0;
        return n;
    }

    ConfigParams config;
    std::map<int, std::vector<int>> offered{
        {kParamNumberOfSectors, {1, 2, 3, 4}},
        {kParamRxDiversity, {rxdNo, rxd2Way}},
        {kParamAntennaSharing, {rasNo}},
        {kParamRECount, {1, 2}},
        {kParamCascading, {casNo}},
        {18, {5, 6}},
    };
    std::vector<std::string> names{"RBB 12 1a"};
};

TEST_F(RusDialogTest, RowsAreMadeInTheTableOrderWithTheRBBRowsOfTheMethod)
{
    for (const int method : {0, 1})
        Run(method,
            [&](Dialog& d)
            {
                const auto& rows = d.Rows();
                ASSERT_EQ(rows.size(), 1u + 6 * 8 + 6);
                EXPECT_EQ(rows[0]->ControlId(), IDC_RUS_NUMBER_OF_SECTORS);
                EXPECT_EQ(rows[0]->Sector(), -1);
                EXPECT_EQ(rows[0]->FilterParameter(), kParamNumberOfSectors);
                EXPECT_EQ(rows[0]->StoresFilter(), method == 0);
                EXPECT_EQ(rows[0]->Value(), &config.noOfAntennaSectors);
                const auto& columns = RusSectorColumns();
                const int tables[8][2] = {
                    {kParamFrequency, 1}, {kParamRxDiversity, 1},         {kParamAntennaSharing, 1},
                    {kParamRECount, 0},   {kParamAntennaSystemDevice, 1}, {kParamCascading, 1},
                    {kParamRing, 1},      {kParamCrossConnect, 1}};
                for (int sector = 0; sector < 6; ++sector)
                    for (int c = 0; c < 8; ++c)
                    {
                        const Parameter& row = *rows[static_cast<std::size_t>(1 + sector * 8 + c)];
                        EXPECT_EQ(row.ControlId(), columns[c].controlIds[sector]) << sector << " " << c;
                        EXPECT_EQ(row.Sector(), sector);
                        EXPECT_EQ(row.FilterParameter(), tables[c][0]);
                        EXPECT_EQ(row.Table() != nullptr, tables[c][1] == 1);
                        EXPECT_EQ(row.StoresFilter(), c != 0 || method == 1);
                        EXPECT_EQ(row.Value(),
                                  &(config.antennaSector[sector].antennaSystem[0].*columns[c].field));
                        EXPECT_EQ(dynamic_cast<const CrossCableParameterObject*>(&row) != nullptr, c == 7);
                    }
                for (int sector = 0; sector < 6; ++sector)
                {
                    const Parameter& row = *rows[static_cast<std::size_t>(49 + sector)];
                    EXPECT_EQ(row.ControlId(), method == 1 ? kRusRBBListIds[sector] : kRusRBBEditIds[sector]);
                    EXPECT_EQ(dynamic_cast<const RBBComboParameterObject*>(&row) != nullptr, method == 1);
                    EXPECT_EQ(row.StoresFilter(), method == 1);
                    EXPECT_EQ(Shown(d, kRusRBBListIds[sector]), method == 1);
                    EXPECT_EQ(Shown(d, kRusRBBEditIds[sector]), method == 0);
                }
            });
}

TEST_F(RusDialogTest, AChangedDiversityResetsEverySectorAndAFrequencyKeepsTheREs)
{
    Run(0,
        [&](Dialog& d)
        {
            // Nothing changed against the record opened on: the RE records stay.
            EXPECT_EQ(AS(0).re[0].instanceID, 7);
            EXPECT_EQ(AS(1).re[0].instanceID, 8);
            EXPECT_EQ(AS(1).rbbTX, 1);
            EXPECT_EQ(config.dbb, 5);
            EXPECT_TRUE(d.RESetupPending());
            const REParams kept = AS(1).re[0];

            Choose(d, kRusFrequencyIds[1], "GSM 1800 (B3)");
            EXPECT_EQ(AS(1).frequency, stGSM1800);
            EXPECT_EQ(AS(1).re[0], kept);

            Choose(d, kRusRxDiversityIds[0], "No");
            EXPECT_EQ(AS(1).rxDiversity, rxdNo) << "sector 1 follows sector 0";
            for (int k = 0; k < 2; ++k)
            {
                const REParams& re = AS(k).re[0];
                EXPECT_EQ(re.reType, retRUSKa);
                EXPECT_EQ(re.instanceID, k);
                EXPECT_EQ(re.noOfTXInRE, 1);
                EXPECT_EQ(re.noOfTRXInRE, 3);
                EXPECT_EQ(std::vector<int>(re.noOfTRXInMCTR, re.noOfTRXInMCTR + 4),
                          (std::vector<int>{2, 1, 0, 0}));
                EXPECT_EQ(std::vector<int>(re.mixedModeInMCTR, re.mixedModeInMCTR + 4),
                          (std::vector<int>{0, 4, 4, 4}));
                EXPECT_EQ(re.rePort, 0);
                EXPECT_EQ(re.termRE, 0);
            }
        });
}

TEST_F(RusDialogTest, MoreSectorsResetAllAndASectorWithoutRBBEndsTheProcessing)
{
    Run(0,
        [&](Dialog& d)
        {
            Choose(d, IDC_RUS_NUMBER_OF_SECTORS, "3");
            EXPECT_EQ(config.noOfAntennaSectors, 3);
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(AS(k).re[0].instanceID, k) << "every sector's RE data reset";
            for (int k = 0; k < 6; ++k)
                EXPECT_EQ(config.antennaSector[k].noOfAntennaSystems, k < 3 ? 1 : 0);
        });

    // The database names no RBB: each pass asks for another, one further pass is run, and the one it
    // would ask for next is logged as not run.
    names.clear();
    SetTraceLevel(5);
    InitLogFile((folder / "velk.log").c_str());
    const std::size_t before = Passes();
    const auto start = std::chrono::steady_clock::now();
    Run(0,
        [&](Dialog& d)
        {
            EXPECT_EQ(Passes() - before, 2u);
            Choose(d, kRusFrequencyIds[0], "GSM 1800 (B3)");
            EXPECT_EQ(Passes() - before, 4u);
        });
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    CloseLogFile();
    const std::string log = LogTexts(folder / "velk.log", "");
    std::size_t bounded = 0;
    for (std::size_t at = log.find("further pass not run"); at != std::string::npos;
         at = log.find("further pass not run", at + 1))
        ++bounded;
    EXPECT_EQ(bounded, 2u) << log;
}

// A lower count keeps the choices of the sectors left, unless the new last sector holds the first half
// of a dual-sector unit whose second half was in a sector removed: that sector starts again.
TEST_F(RusDialogTest, ALowerCountKeepsTheSectorsLeftSaveADualSectorFirstHalf)
{
    const struct
    {
        int type;
        int shared;
        int frequency;
    } cases[] = {{retRUSKa, -1, stGSM1800}, {retTesk32DS, 1, stGSM1800}, {retTesk32DS, 0, stGSM800}};
    const ConfigParams opened = config;
    for (const auto& c : cases)
    {
        config = opened;
        AS(0).frequency = stGSM1800;
        AS(0).re[0].reType = c.type;
        AS(0).re[0].sharedRusType = c.shared;
        Run(0,
            [&](Dialog& d)
            {
                Choose(d, IDC_RUS_NUMBER_OF_SECTORS, "1");
                EXPECT_EQ(config.noOfAntennaSectors, 1);
                EXPECT_EQ(AS(0).frequency, c.frequency) << c.type << " " << c.shared;
            });
    }
}

// The standard method ends each pass with the station's DBB: the first the database offers, the
// record's own when it offers none; with a choice left the filter is stored on that first one. The
// expert method leaves the DBB to the record.
TEST_F(RusDialogTest, TheStandardPassTakesTheFirstDBBTheDatabaseOffers)
{
    const struct
    {
        int method;
        std::vector<int> dbbs;
        int dbb;
        std::vector<std::string> after; // the questions after the last basic-configuration update
    } cases[] = {
        {0, {}, dbb10_02, {"FiltrateRestore 18"}},
        {0, {dbb10_21}, dbb10_21, {"FiltrateRestore 18"}},
        {0, {dbb10_22, dbb10_21}, dbb10_22, {"FiltrateRestore 18", "FiltrateStore 1"}},
        {1, {dbb10_22, dbb10_21}, dbb10_02, {}},
    };
    const ConfigParams opened = config;
    for (const auto& c : cases)
    {
        config = opened;
        config.dbb = dbb10_02;
        offered[18] = c.dbbs;
        filter.calls.clear();
        Run(c.method,
            [&](Dialog&)
            {
                EXPECT_EQ(config.dbb, c.dbb) << c.method << " " << c.dbbs.size();
                const auto last =
                    std::find_if(filter.calls.rbegin(), filter.calls.rend(),
                                 [](const FilterCall& call) { return call.name == "UpdateBasicConfig"; });
                std::vector<std::string> after;
                for (auto call = last.base(); last != filter.calls.rend() && call != filter.calls.end();
                     ++call)
                    after.push_back(call->name + " " +
                                    std::to_string(call->name == "FiltrateStore" ? call->flag : call->param));
                EXPECT_EQ(after, c.after) << c.method << " " << c.dbbs.size();
            });
    }
}

TEST_F(RusDialogTest, DefaultREValuesByTotalCabinetAndSector)
{
    Dialog d(nullptr, &config, 0);
    const struct
    {
        int total;
        int trx;
    } totals[] = {{1, 3}, {4, 3}, {5, 2}, {6, 2}, {7, 1}, {12, 1}, {13, 0}};
    for (const auto& c : totals)
    {
        int trx = -1;
        int type = -1;
        d.GetDefaultREValues(c.total, trx, type, -1);
        EXPECT_EQ(trx, c.trx) << c.total;
        EXPECT_EQ(type, retRUSKa);
    }
    // In production mode the type comes from the power table's search: the 430 level allows the first
    // types for three TRX, so the search ends where the plain default starts.
    for (const DWORD production : {0u, 1u})
    {
        SetProductionMode(production);
        for (const int cabinet : {51, 57, 63, 40})
        {
            config.cabinet[0].cabinetType = cabinet;
            int trx = 0;
            int type = 0;
            d.GetDefaultREValues(2, trx, type, -1);
            EXPECT_EQ(type, cabinet == 40 ? retRUSKa : retTesk01) << cabinet << " production " << production;
            EXPECT_EQ(trx, 3);
        }
    }
    SetProductionMode(0);
    config.cabinet[0].cabinetType = 40;
    const struct
    {
        int diversity;
        int res;
        int crossCable;
        int cascading;
        int shared;
        int type;
    } sectors[] = {
        {rxd2Way, 2, cctNo, casNo, -1, retTesk12},  {rxd2Way, 2, cctYes, casNo, -1, retRUSKa},
        {rxd4Way, 1, cctNA, casNo, -1, retTesk32},  {rxd4Way, 1, cctNA, casNo, 0, retTesk32DS},
        {rxd2Way, 1, cctNA, casNo, 1, retTesk32DS}, {rxd2Way, 2, cctNA, casNo, 0, retRUSKa},
    };
    for (const auto& c : sectors)
    {
        AS(1).rxDiversity = c.diversity;
        AS(1).maxNoOfRE = c.res;
        AS(1).crossCable = c.crossCable;
        AS(1).cascading = c.cascading;
        AS(1).re[0].sharedRusType = c.shared;
        int trx = 0;
        int type = 0;
        d.GetDefaultREValues(2, trx, type, 1);
        EXPECT_EQ(type, c.type) << c.diversity << " " << c.res << " " << c.shared;
    }
}

// A reset gives every RE of the sectors reset the default TRX count of the station's RE total on
// MCTR A and none on the others; past twelve REs that count is 0, never a -1 left on A or B.
TEST_F(RusDialogTest, AResetPutsTheDefaultTrxOnMctrAAndNoneBeyondTwelveREs)
{
    const struct
    {
        int sectors;
        int trx;
    } cases[] = {{3, 1}, {4, 0}};
    for (const auto& c : cases)
    {
        config.noOfAntennaSectors = c.sectors;
        for (int k = 0; k < c.sectors; ++k)
        {
            AS(k).maxNoOfRE = 4;
            for (REParams& re : AS(k).re)
            {
                re.noOfTRXInRE = -1;
                std::fill(std::begin(re.noOfTRXInMCTR), std::end(re.noOfTRXInMCTR), -1);
            }
        }
        Dialog d(nullptr, &config, 0);
        ASSERT_TRUE(d.ResetSectorsPara(char((1 << c.sectors) - 1)));
        // The reset writes the four REs a sector may hold.
        for (int k = 0; k < c.sectors; ++k)
            for (int r = 0; r < 4; ++r)
            {
                const REParams& re = AS(k).re[r];
                EXPECT_EQ(re.noOfTRXInRE, c.trx) << c.sectors << " sectors, sector " << k;
                EXPECT_EQ(std::vector<int>(std::begin(re.noOfTRXInMCTR), std::end(re.noOfTRXInMCTR)),
                          (std::vector<int>{c.trx, 0, 0, 0}))
                    << c.sectors << " sectors, sector " << k;
            }
    }
}

// A reset after a changed diversity: the default TRX of the station's total, split over MCTR A and B
// in the standard method and all on A in the expert one; only the standard method numbers the REs.
TEST_F(RusDialogTest, AResetWritesTheRERecordsOfTheMethod)
{
    struct Case
    {
        int method;
        int res; // per sector, two sectors
        int trx;
        std::vector<int> mctr;
    };
    const Case cases[] = {
        {0, 1, 3, {2, 1, 0, 0}},
        {0, 3, 2, {1, 1, 0, 0}},
        {1, 1, 3, {3, 0, 0, 0}},
        {1, 3, 2, {2, 0, 0, 0}},
    };
    offered[kParamRECount] = {1, 2, 3};
    const ConfigParams opened = config;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "method " << c.method << ", " << c.res << " REs a sector");
        config = opened;
        for (int k = 0; k < 2; ++k)
        {
            AS(k).maxNoOfRE = c.res;
            for (int r = 0; r < c.res; ++r)
                AS(k).re[r] = AS(k).re[0];
        }
        Run(c.method,
            [&](Dialog& d)
            {
                Choose(d, kRusRxDiversityIds[0], "No");
                EXPECT_TRUE(d.RESetupPending());
                for (int k = 0; k < 2; ++k)
                {
                    ASSERT_EQ(AS(k).maxNoOfRE, c.res);
                    for (int r = 0; r < c.res; ++r)
                    {
                        const REParams& re = AS(k).re[r];
                        EXPECT_EQ(re.reType, retRUSKa);
                        EXPECT_EQ(re.instanceID, c.method == 0 ? k * c.res + r : 7 + k) << k << " " << r;
                        EXPECT_EQ(re.noOfTXInRE, 1);
                        EXPECT_EQ(re.noOfTRXInRE, c.trx);
                        EXPECT_EQ(std::vector<int>(re.noOfTRXInMCTR, re.noOfTRXInMCTR + 4), c.mctr);
                        EXPECT_EQ(std::vector<int>(re.mixedModeInMCTR, re.mixedModeInMCTR + 4),
                                  (std::vector<int>{0, 4, 4, 4}));
                        EXPECT_EQ(re.mixedMode, 0);
                        EXPECT_EQ(re.rePort, 0);
                        EXPECT_EQ(re.termRE, 0);
                    }
                }
            });
    }
}

// The expert method filters each sector from an otherwise empty record; the standard method filters
// every row on the choices of the rows before it.
TEST_F(RusDialogTest, TheExpertMethodFiltersEachSectorOnItsOwn)
{
    for (const int method : {0, 1})
    {
        filter.calls.clear();
        Run(method, [](Dialog&) {});
        std::size_t seenSectorZero = 0;
        std::size_t stores = 0;
        for (const FilterCall& call : filter.Of("FiltrateStore"))
            if (call.flag == 1 && call.index == 1)
            {
                ++stores;
                const AntennaSystemParams& first = call.config.antennaSector[0].antennaSystem[0];
                seenSectorZero += first.frequency != -1 || first.rxDiversity != -1 ? 1 : 0;
            }
        ASSERT_GT(stores, 0u) << method;
        EXPECT_EQ(seenSectorZero, method == 1 ? 0u : stores) << method;
    }
}

// Expert: every row below the count stores its choice, the sectors in use get one antenna system.
TEST_F(RusDialogTest, TheExpertMethodStoresTheSectorsInUse)
{
    Run(1,
        [&](Dialog& d)
        {
            Choose(d, IDC_RUS_NUMBER_OF_SECTORS, "3");
            EXPECT_EQ(config.noOfAntennaSectors, 3);
            for (int k = 0; k < 6; ++k)
            {
                EXPECT_EQ(config.antennaSector[k].noOfAntennaSystems, k < 3 ? 1 : 0) << k;
                // A new count resets every choice to the first the database offers.
                EXPECT_EQ(AS(k).rxDiversity, k < 3 ? rxdNo : -1) << k;
                EXPECT_EQ(AS(k).maxNoOfRE, k < 3 ? 1 : -1) << k;
            }
        });
}

// Expert reset: the RE type and TX count follow the sector (a 12V CWA turns a one-TX type into
// type 2), the TMA follows the device and every RE gets the device's voltage.
TEST_F(RusDialogTest, AnExpertResetFollowsTheSectorsDevice)
{
    struct Case
    {
        int device;
        int diversity;
        int type;
        int tx;
        int tma;
    };
    const Case cases[] = {
        {asd12VCWA, rxd2Way, retRUSKe, 1, 1},
        {asdATMA, rxd4Way, retTesk32, 4, 0},
        {asd30VTMA, rxd2Way, retRUSKa, 1, 1},
    };
    offered[kParamRECount] = {1};
    offered[kParamRxDiversity] = {rxd2Way, rxd4Way};
    const ConfigParams opened = config;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.device);
        config = opened;
        // One sector of two REs cut to one: a new total, the sector reset.
        config.noOfAntennaSectors = 1;
        AS(0).maxNoOfRE = 2;
        AS(0).rxDiversity = c.diversity;
        AS(0).antennaSystemDevice = c.device;
        Run(1,
            [&](Dialog&)
            {
                for (int k = 0; k < 1; ++k)
                {
                    const AntennaSystemParams& as = AS(k);
                    ASSERT_EQ(as.antennaSystemDevice, c.device);
                    EXPECT_EQ(as.re[0].reType, c.type) << k;
                    EXPECT_EQ(as.re[0].noOfTXInRE, c.tx) << k;
                    EXPECT_EQ(as.tma, c.tma) << k;
                    EXPECT_EQ(as.re[0].rusAntennaSystemVoltage,
                              GetAntennaSysVol(static_cast<AntennaSystemDeviceType>(c.device)));
                }
            });
    }
}

// Expert: a sector the database never gives an RBB asks for another pass each time; one is run.
TEST_F(RusDialogTest, AnExpertSectorWithoutRBBGetsOneFurtherPass)
{
    const struct
    {
        std::vector<std::string> names;
        std::size_t passes;
    } cases[] = {{{"RBB 12 1a"}, 1}, {{}, 2}};
    for (const auto& c : cases)
    {
        names = c.names;
        filter.calls.clear();
        // An expert pass clears the record once for the count and once a sector.
        Run(1, [&](Dialog&) { EXPECT_EQ(Passes(), 7 * c.passes) << c.names.size(); });
    }
}

// Both rule chains against the snapshot of the pass before (two sectors of one RE each, sector 0 on
// 4-way diversity, sector 1 cascaded); the first rule that applies decides.
TEST_F(RusDialogTest, TheResetRulesAndTheFurtherPassRulesDecideInTheirOrder)
{
    AS(0).rxDiversity = rxd4Way;
    AS(1).cascading = casYes;
    offered[kParamRxDiversity] = {rxd2Way, rxd4Way};
    offered[kParamCascading] = {casNo, casYes};
    using Change = std::function<void(AntennaSystemParams&, int& total, int& diversity)>;
    const Change none = [](AntennaSystemParams&, int&, int&) {};
    struct Case
    {
        const char* name;
        int sector;
        Change change;
        bool reset;
        bool resetAsksAnotherPass;
        bool furtherPass;
    };
    const std::vector<Case> cases{
        {"nothing changed", 0, none, false, false, false},
        {"1 total", 0, [](auto&, int& total, int&) { ++total; }, true, false, true},
        {"2 diversity of sector 0", 1, [](auto&, int&, int& d) { d = rxd2Way; }, true, false, true},
        {"3 sharing", 0, [](auto& as, int&, int&) { as.rxAntennaSharing = rasYes; }, true, false, true},
        {"3 ring", 0, [](auto& as, int&, int&) { as.ring = rtYes; }, true, false, true},
        {"3 cascading", 1, [](auto& as, int&, int&) { as.cascading = casNo; }, true, false, true},
        {"4 device with an Ovra", 0,
         [](auto& as, int&, int&)
         {
             as.antennaSystemDevice = asdATMA;
             as.re[0].reType = retOvra21;
         },
         true, false, true},
        {"4 no device with an Ovra", 0, [](auto& as, int&, int&) { as.re[0].reType = retOvra32; }, false,
         false, false},
        {"5 12V CWA with type 1", 0,
         [](auto& as, int&, int&)
         {
             as.antennaSystemDevice = asd12VCWA;
             as.re[0].reType = retTesk01;
         },
         true, false, false},
        {"5 12V CWA with another type", 0, [](auto& as, int&, int&) { as.antennaSystemDevice = asd12VCWA; },
         false, false, false},
        {"further 1 beats sharing: 12V CWA, type 0, shared", 0,
         [](auto& as, int&, int&)
         {
             as.antennaSystemDevice = asd12VCWA;
             as.re[0].reType = retRUSKa;
             as.rxAntennaSharing = rasYes;
         },
         true, false, false},
        {"6 cross cable", 0, [](auto& as, int&, int&) { as.crossCable = cctYes; }, true, false, true},
        {"8 no RBB", 0, [](auto& as, int&, int&) { as.rbbTX = as.rbbRX = as.rbbCPRI = as.rbbVariation = 0; },
         true, true, true},
        {"1 before 8: no RBB and a new total", 0,
         [](auto& as, int& total, int&)
         {
             as.rbbTX = as.rbbRX = as.rbbCPRI = as.rbbVariation = 0;
             ++total;
         },
         true, false, true},
        {"further 3 RE port", 0, [](auto& as, int&, int&) { as.re[0].rePort = 1; }, false, false, true},
        {"further 8 cascaded on 4-way", 1, none, false, false, true},
    };
    Run(0,
        [&](Dialog& d)
        {
            // The pass just run left the record as the snapshot holds it.
            const ConfigParams passed = config;
            ASSERT_EQ(AS(0).rxDiversity, rxd4Way);
            ASSERT_EQ(AS(1).cascading, casYes);
            const int totalOfPass = AS(0).maxNoOfRE + AS(1).maxNoOfRE;
            for (const Case& c : cases)
            {
                SCOPED_TRACE(c.name);
                AntennaSystemParams as = passed.antennaSector[c.sector].antennaSystem[0];
                as.re[0].reType = retTesk12;
                as.rbbTX = 12;
                as.rbbRX = 1;
                as.rbbVariation = 'a';
                int total = totalOfPass;
                int diversity = rxd4Way;
                c.change(as, total, diversity);
                AS(0).rxDiversity = diversity;
                const RBB_Id rbb{as.rbbTX, as.rbbRX, as.rbbCPRI, static_cast<unsigned char>(as.rbbVariation)};
                bool another = false;
                EXPECT_EQ(d.IsSectorREResetNeeded(total, as, rbb, another, c.sector), c.reset);
                EXPECT_EQ(another, c.resetAsksAnotherPass);
                EXPECT_EQ(d.IsFurtherPassNeeded(total, another, as, as.re[0], c.sector), c.furtherPass);
                // A pass already asked for stays asked for, save under the first rule.
                EXPECT_EQ(d.IsFurtherPassNeeded(total, true, as, as.re[0], c.sector),
                          std::string(c.name).find("further 1") == std::string::npos);
            }
        });
}

TEST_F(RusDialogTest, TwoSectorsLimitTheFirstSectorsREsToSixInAll)
{
    offered[kParamRECount] = {1, 2, 3, 4};
    AS(1).maxNoOfRE = 4;
    Run(0,
        [&](Dialog& d)
        {
            EXPECT_EQ(Entries(d, kRusRECountIds[0]), (std::vector<std::string>{"1", "2"}));
            EXPECT_EQ(Entries(d, kRusRECountIds[1]), (std::vector<std::string>{"1", "2", "3", "4"}));
        });
}

TEST_F(RusDialogTest, OKRefusesWhatTheRESetupCannotTakeAndCancelPutsTheRecordBack)
{
    std::vector<std::string> told;
    NoteBoxes(told, 100);
    const ConfigParams opened = config;
    EXPECT_EQ(Run(0,
                  [&](Dialog& d)
                  {
                      Choose(d, kRusRxDiversityIds[0], "No");
                      EXPECT_NE(config, opened);
                  }),
              IDCANCEL);
    EXPECT_EQ(config, opened);

    // A ring without a terminating RE; a dual-sector first half on another band than the next sector.
    AS(0).ring = rtYes;
    EXPECT_EQ(Run(0, [&](Dialog& d) { d.ClickDlgButton(IDOK); }), IDCANCEL);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0].find("not available") != std::string::npos, true) << told[0];
    EXPECT_EQ(told[1],
              "Ring RBB is chosen, but no term RE has been selected.\r\nAt least one term RE needs to be "
              "selected in RE setup.");
    config = opened;
    AS(0).re[0].sharedRusType = 0;
    AS(1).frequency = stGSM1800;
    told.clear();
    EXPECT_EQ(Run(0, [&](Dialog& d) { d.ClickDlgButton(IDOK); }), IDCANCEL);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[1], "DADI vim DS primary and secondary have been configured as different frequency type");

    // The last sector's first half has no following sector to disagree with.
    config = opened;
    AS(1).re[0].sharedRusType = 0;
    AS(1).frequency = stGSM1800;
    told.clear();
    EXPECT_EQ(Run(
                  0,
                  [&](Dialog& d)
                  {
                      d.ClickDlgButton(IDOK);
                      // Refused: the refusal was told, and the dialog is left open.
                      if (told.size() > 1)
                          d.ClickDlgButton(IDCANCEL);
                  },
                  true),
              IDOK);
    EXPECT_EQ(told.size(), 1u) << (told.empty() ? "" : told.back());

    // More than six REs, in both methods.
    for (const int method : {0, 1})
    {
        config = opened;
        config.noOfAntennaSectors = 3;
        AS(2) = AS(1);
        AS(0).maxNoOfRE = 3;
        AS(1).maxNoOfRE = 3;
        offered[kParamRECount] = {1, 2, 3};
        told.clear();
        EXPECT_EQ(Run(method, [&](Dialog& d) { d.ClickDlgButton(IDOK); }), IDCANCEL) << method;
        ASSERT_FALSE(told.empty());
        EXPECT_EQ(told[0], "Configurations with more than 6 RE is not supported");
    }
}

// "RE Setup" and a pending OK open the radio equipment dialog on the record; its OK processes the
// selection again and ends the pending state, its Cancel leaves the setup pending but does not stop OK.
TEST_F(RusDialogTest, RESetupAndAPendingOKRunTheRadioEquipmentDialog)
{
    struct Case
    {
        const char* name;
        bool clickSetup;
        INT_PTR setupAnswer;
        INT_PTR okAnswer;
        std::vector<bool> runs; // the slot's `run` per call
        bool pendingAfterSetup;
        bool processedAfterOK; // a selection pass after OK's call
        const char* scc;
    };
    const std::vector<Case> cases{
        {"pending OK answered OK", false, IDOK, IDOK, {true}, true, true, "shown"},
        {"pending OK answered Cancel", false, IDOK, IDCANCEL, {true}, true, false, "shown"},
        {"setup answered OK", true, IDOK, IDOK, {true, false}, false, false, "counted"},
        {"setup answered Cancel", true, IDCANCEL, IDOK, {true, true}, true, true, "shown"},
    };
    std::vector<std::string> told;
    NoteBoxes(told, 100);
    const ConfigParams opened = config;
    for (const int method : {0, 1})
        for (const Case& c : cases)
        {
            SCOPED_TRACE(testing::Message() << c.name << ", method " << method);
            config = opened;
            config.sccString = "before";
            told.clear();
            std::vector<bool> runs;
            std::size_t passesAtCall = 0;
            INT_PTR answer = c.setupAnswer;
            CreateIDB_SubDialogs slots;
            slots.radioEquipment = [&](ConfigParams* record, int m, bool run)
            {
                EXPECT_EQ(record, &config);
                EXPECT_EQ(m, method);
                runs.push_back(run);
                passesAtCall = Passes();
                record->sccString = run ? "shown" : "counted";
                return answer;
            };
            SetCreateIDB_SubDialogs(slots);
            std::size_t passesBeforeOK = 0;
            EXPECT_EQ(Run(
                          method,
                          [&](Dialog& d)
                          {
                              if (c.clickSetup)
                              {
                                  d.ClickDlgButton(IDC_RUS_RE_SETUP);
                                  ASSERT_EQ(runs, std::vector<bool>{true});
                                  EXPECT_EQ(d.RESetupPending(), c.pendingAfterSetup);
                                  EXPECT_EQ(Passes() > passesAtCall, c.setupAnswer == IDOK);
                              }
                              answer = c.okAnswer;
                              passesBeforeOK = Passes();
                              d.ClickDlgButton(IDOK);
                          },
                          true),
                      IDOK);
            EXPECT_EQ(runs, c.runs);
            // A pending setup is run on a freshly processed selection.
            EXPECT_EQ(passesAtCall > passesBeforeOK, c.runs.back());
            EXPECT_EQ(Passes() > passesAtCall, c.processedAfterOK);
            EXPECT_EQ(std::string(config.sccString.GetString()), c.scc);
            EXPECT_TRUE(told.empty()) << told.front();
        }
}

TEST_F(RusDialogTest, AResetDualSectorPairSharesTheInstanceAndPointsAtTheFirstHalf)
{
    for (int k = 0; k < 2; ++k)
    {
        AS(k).re[0].reType = retTesk32DS;
        AS(k).re[0].sharedRusType = k;
        AS(k).sharedRus = k;
    }
    AS(1).re[0].parentID = 5;
    Run(0,
        [&](Dialog& d)
        {
            Choose(d, kRusRxDiversityIds[0], "No");
            const REParams& first = AS(0).re[0];
            const REParams& second = AS(1).re[0];
            EXPECT_EQ(first.reType, retTesk32DS);
            EXPECT_EQ(second.reType, retTesk32DS);
            EXPECT_EQ(first.noOfTXInRE, 2);
            EXPECT_EQ(second.noOfTXInRE, 2);
            EXPECT_EQ(first.instanceID, 0);
            EXPECT_EQ(second.instanceID, 0);
            EXPECT_EQ(first.parentID, -1);
            EXPECT_EQ(second.parentID, 0);
            EXPECT_EQ(std::vector<int>(first.noOfTRXInMCTR, first.noOfTRXInMCTR + 4),
                      (std::vector<int>{2, 1, 0, 0}));
            EXPECT_EQ(std::vector<int>(second.noOfTRXInMCTR, second.noOfTRXInMCTR + 4),
                      (std::vector<int>{0, 0, 2, 1}));
            EXPECT_EQ(std::vector<int>(first.mixedModeInMCTR, first.mixedModeInMCTR + 4),
                      (std::vector<int>{0, 0, 4, 4}));
            EXPECT_EQ(std::vector<int>(second.mixedModeInMCTR, second.mixedModeInMCTR + 4),
                      (std::vector<int>{4, 4, 0, 0}));
        });
}

TEST_F(RusDialogTest, ALowerCountCutsOffADualSectorFirstHalf)
{
    Dialog d(nullptr, &config, 0);
    const struct
    {
        int sectors;
        int previous;
        int type;
        int shared;
        bool cutOff;
    } cases[] = {
        {1, 2, retTesk32DS, 0, true},   {1, 2, retTesk32DS, 1, false}, {1, 2, retRUSKa, 0, false},
        {2, 2, retTesk32DS, 0, false},  {0, 2, retTesk32DS, 0, false}, {-1, 2, retTesk32DS, 0, false},
        {1, -1, retTesk32DS, 0, false},
    };
    for (const auto& c : cases)
    {
        config.noOfAntennaSectors = c.sectors;
        AS(0).re[0].reType = c.type;
        AS(0).re[0].sharedRusType = c.shared;
        EXPECT_EQ(d.isVAVvimDSCutOff(c.previous), c.cutOff) << c.sectors << " of " << c.previous;
    }
    // Only the sectors of the map are reset, to the defaults of their own REs.
    config.noOfAntennaSectors = 2;
    AS(1).maxNoOfRE = 2;
    EXPECT_TRUE(d.ResetSectorsPara(0x02));
    EXPECT_EQ(AS(0).re[0].instanceID, 7);
    EXPECT_EQ(AS(1).frequency, -1);
    EXPECT_EQ(config.antennaSector[1].noOfAntennaSystems, 0);
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(AS(1).re[r].noOfTRXInRE, r < 4 ? 3 : -1) << r;
    EXPECT_FALSE(d.ResetSectorsPara(static_cast<char>(0x81)));
}

// The log of a reset, an OK with its RE setup still pending and a Cancel, each closing with the record.
TEST_F(RusDialogTest, TheLogTellsTheResetsAndPrintsTheRecordOnOKAndCancel)
{
    std::vector<std::string> told;
    NoteBoxes(told, 100);
    SetTraceLevel(5);
    InitLogFile((folder / "velk.log").c_str());
    const ConfigParams opened = config;
    EXPECT_EQ(Run(
                  0,
                  [&](Dialog& d)
                  {
                      Choose(d, kRusRxDiversityIds[0], "No");
                      d.ClickDlgButton(IDOK);
                  },
                  true),
              IDOK);
    config = opened;
    EXPECT_EQ(Run(0, [](Dialog&) {}), IDCANCEL);
    CloseLogFile();
    EXPECT_GOLDEN(LogTexts(folder / "velk.log", ""), "create_idb/antenna_sector_rus_log.txt");
}

TEST_F(RusDialogTest, TheFormShowsTheRBBBoxesInTheStandardMethodAndTheRBBListsInTheExpertOne)
{
    std::string golden;
    for (const int method : {0, 1})
        Run(method,
            [&](Dialog& d)
            {
                golden += "== 6096 method " + std::to_string(method) + " \"" +
                          std::string(d.GetWindowText().GetString()) + "\"\n" +
                          velk_test::DialogControlTable(d);
                velk_test::ExpectTemplateGeometry(d);
                EXPECT_IMAGE_GOLDEN(d.Grab(),
                                    method == 0 ? "create_idb/antenna_sector_rus_standard.png"
                                                : "create_idb/antenna_sector_rus_expert.png",
                                    velk::ui::test::SamplesOf({{7, 150, 50, 14}, {428, 26, 56, 16}}));
            });
    EXPECT_GOLDEN(golden, "create_idb/antenna_sector_rus_controls.txt");
}

} // namespace
