// The antenna system dialog's cascade against the recording filter: the band order, the No-CDU codes,
// the placeholders, the first fill's defaults and the previous sector's values, a change that refills
// only the lists after it, OK, Cancel, and the three classic dialogs run from the main dialog.
#include "create_idb_fixture.h"

#include "velk/dialogs/create_idb/create_idb_antenna_sector_dialog.h"
#include "velk/dialogs/create_idb/create_idb_antenna_system_dialog.h"
#include "velk/dialogs/create_idb/create_idb_cabinet_dialog.h"

#include "general/conv_tables.h"
#include "platform/ui/input.h"
#include "test_support/dialog_table.h"
#include "test_support/golden.h"
#include "test_support/golden_image.h"
#include "ui_fixture.h"

namespace
{

using create_idb_test::CreateIdbTest;
using create_idb_test::FilterCall;
using namespace velk::resources;

using Script = std::function<void(velk::ui::CDialog&)>;

// Parameters of the cascade.
enum : int
{
    // These numbers key the lists passed to `Offer` and are compared with `FilterCall::param`, so
    // they have to match what the dialog asks for. Their numeric order is not the order of the
    // cascade: `pTrx` is 9, yet a TMA change (8) goes on to 13, 14, 15 and 17 without asking for
    // it.
    pFrequency = 5,
    pCdu = 6,
    pDuplexer = 7,
    pTma = 8,
    pTrx = 9,
    pTxCombining = 13,
    pRxSharing = 14,
    pRxDiversity = 15,
    pSplitter = 17,
};

// Each test sets the filter's answers with `Offer`, builds a config and hands `RunSystem` a script
// that runs while the dialog is open. The dialog fills the caller's config as it goes, so most
// values are checked inside the script: the Cancel that follows it puts the slot back.
class AntennaSystemTest : public CreateIdbTest
{
protected:
    // Two or more values in every list.
    void OfferAll()
    {
        // RX diversity gets three values because a first fill lands on the second entry, 1. That
        // leaves 2 as a value that is neither the first entry nor the default, which the tests use
        // to tell a kept choice from a fresh one.
        Offer({{pFrequency, {stGSM900, stGSM1800}},
               {pCdu, {cduA, cduC}},
               {pDuplexer, {dupNo, dupYes}},
               {pTma, {0, 1}},
               {pTxCombining, {txcNo, txcFilterCombiner}},
               {pRxSharing, {0, 1}},
               {pRxDiversity, {0, 1, 2}},
               {pSplitter, {0, 1}},
               {pTrx, {2, 4}}});
    }
    // The dialog on slot `system` of `sector`; a dialog still open after the script is cancelled.
    INT_PTR RunSystem(ConfigParams& config, int sector, int system, int letter, bool isNew,
                      const Script& script, int method = 0, bool splitter = true, bool closes = false)
    {
        // The dialog gets the address of the caller's config, not a copy. That is why scripts
        // capturing `config` by reference can read the slot after each step.
        CCreateIDB_AntennaSystemDialog dialog(nullptr, &config, method, sector, system, letter, isNew,
                                              splitter);
        // The script has to be registered before `DoModal`, which does not return until the dialog
        // has closed.
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                script(d);
                // A script that ends the dialog itself, for instance with OK, must pass `closes`
                // as true, or Cancel would be clicked on a dialog that is already finished.
                if (!closes)
                    d.ClickDlgButton(IDCANCEL);
            });
        return dialog.DoModal();
    }
    static std::string Letter(int id)
    {
        return g_antennaSystemConvTableObj.ID_ToText(id, CT_PLAIN_LOOKUP).GetString();
    }
    // A station of one cabinet and one empty sector.
    static ConfigParams Station(int cabinetType = ctBemi)
    {
        // Only the counts and the cabinet are set; the slot's own fields keep the defaults of
        // `ConfigParams`. Tests needing a second sector or a second system raise the counts
        // themselves.
        ConfigParams config;
        AddCabinet(config, cabinetType, 1, 1);
        config.noOfAntennaSectors = 1;
        config.antennaSector[0].noOfAntennaSystems = 1;
        return config;
    }
};

TEST_F(AntennaSystemTest, BandsShowTheLowBandsFirstThenGsm900ThenTheOthers)
{
    // The offer is deliberately out of display order. 800 and 450 move to the front but keep their
    // offered order, 900 follows, then 1800; the value 7 gets no entry in the list.
    Offer({{pFrequency, {stGSM1800, stGSM800, stGSM900, 7, stGSM450}}});
    ConfigParams config = Station();
    RunSystem(config, 0, 0, 0, true,
              [&](velk::ui::CDialog& d)
              {
                  EXPECT_EQ(Entries(d, IDC_AS_FREQUENCY),
                            (std::vector<std::string>{"GSM 800", "GSM 450", "GSM 900", "GSM 1800"}));
                  // The first fill takes the first entry as shown, GSM 800, and not the first
                  // value offered, GSM 1800.
                  EXPECT_EQ(config.antennaSector[0].antennaSystem[0].frequency, stGSM800);
              });
}

TEST_F(AntennaSystemTest, NoCduStandsForTheCodeOfTheFirstCabinetsFamily)
{
    // `firstFill` is the CDU code stored when the dialog opens, `chosen` the one stored after a
    // band change has refilled the list. They differ only for `ctBemi`, which starts at -1 and
    // gets `cduT` on the refill.
    struct Case
    {
        int cabinet;
        int firstFill;
        int chosen;
    };
    const Case cases[] = {
        {ctHami, cduN, cduN},      {ctHeko, cduT, cduT},      {ctDiro, cduT, cduT},
        {ctFazo, cduMA, cduMA},    {ctGexo, cduMA, cduMA},    {ctJabo, cduMA, cduMA},
        {ctHupe, cduMA, cduMA},    {ctFazoV2, cduMA, cduMA},  {ctGexoV2, cduMA, cduMA},
        {ctHupeV2, cduMA, cduMA},  {ctJaboV2, cduMA, cduMA},  {ctDezu, cduMB, cduMB},
        {ctDoka, cduMC, cduMC},    {ctDokaV2, cduMC, cduMC},  {ctHodu, cduMD, cduMD},
        {ctJokaRUS, cduMG, cduMG}, {ctJokaRUG, cduMF, cduMF}, {ctBemi, -1, cduT},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(g_cabinetTypeConvTableObj.ID_ToText(c.cabinet, CT_PLAIN_LOOKUP).GetString());
        // No CDU values are offered, which produces the single "No CDU" entry. Two bands are
        // needed so that the script can switch from one to the other.
        Offer({{pFrequency, {stGSM900, stGSM1800}}});
        ConfigParams config = Station(c.cabinet);
        RunSystem(config, 0, 0, 0, true,
                  [&](velk::ui::CDialog& d)
                  {
                      EXPECT_EQ(Entries(d, IDC_AS_CDU_TYPE), (std::vector<std::string>{"No CDU"}));
                      EXPECT_EQ(config.antennaSector[0].antennaSystem[0].cduType, c.firstFill);
                      Choose(d, IDC_AS_FREQUENCY, "GSM 1800");
                      EXPECT_EQ(config.antennaSector[0].antennaSystem[0].cduType, c.chosen);
                  });
    }
}

TEST_F(AntennaSystemTest, FirstFillDefaultsAndPlaceholders)
{
    // A Hami station without CDUs: "No CDU" is -3 and the duplexer starts on "Yes".
    Offer({{pFrequency, {stGSM900}}, {pDuplexer, {dupNo, dupYes}}, {pRxDiversity, {0, 1, 2}}});
    ConfigParams config = Station(ctHami);
    RunSystem(config, 0, 0, 1, true,
              [&](velk::ui::CDialog& d)
              {
                  const AntennaSystemParams& system = config.antennaSector[0].antennaSystem[0];
                  EXPECT_EQ(system.cduType, cduN);
                  EXPECT_EQ(Selected(d, IDC_AS_DUPLEXER), "Yes");
                  EXPECT_EQ(system.duplexer, dupYes);
                  EXPECT_FALSE(Enabled(d, IDC_AS_FREQUENCY)) << "one band";
                  EXPECT_EQ(Entries(d, IDC_AS_TX_COMBINING), (std::vector<std::string>{"Not defined"}));
                  // The offer is 0, 1, 2, so the second entry is the value 1, shown as "2-Way".
                  EXPECT_EQ(Selected(d, IDC_AS_RX_DIVERSITY), "2-Way") << "the second entry";
                  EXPECT_EQ(system.rxDiversity, 1);
                  // An empty TMA list: "Unknown" is stored and OK waits for a choice.
                  EXPECT_TRUE(Entries(d, IDC_AS_TMA).empty());
                  EXPECT_EQ(system.tma, 2);
                  EXPECT_FALSE(Shown(d, IDOK));
              });
    // The empty RX diversity entry of the first fill; the placeholder-less TX combining of CDU G, F and K.
    for (const int cdu : {cduG, cduF, cduK, cduA})
    {
        // TX combining, RX antenna sharing and RX diversity are left out of the offer, so all
        // three lists show what the dialog does with no answer.
        Offer({{pFrequency, {stGSM900}}, {pCdu, {cdu}}, {pDuplexer, {dupNo}}, {pTma, {0}}, {pSplitter, {0}}});
        ConfigParams station = Station();
        RunSystem(station, 0, 0, 0, true,
                  [&](velk::ui::CDialog& d)
                  {
                      EXPECT_EQ(Entries(d, IDC_AS_RX_DIVERSITY), (std::vector<std::string>{""}));
                      EXPECT_TRUE(Entries(d, IDC_AS_RX_ANT_SHARING).empty());
                      // With `cduA` TX combining still gets one placeholder entry and OK is shown.
                      // With G, F or K the list stays empty and OK is hidden. RX antenna sharing
                      // is empty in all four cases, so it cannot be what hides the button.
                      const bool none = cdu != cduA;
                      EXPECT_EQ(Entries(d, IDC_AS_TX_COMBINING).size(), none ? 0u : 1u) << cdu;
                      EXPECT_EQ(Shown(d, IDOK), !none) << "RX antenna sharing does not count";
                  });
    }
}

TEST_F(AntennaSystemTest, ANewSystemStartsFromThePreviousSectorsSameSlotWhereOffered)
{
    OfferAll();
    ConfigParams config = Station();
    config.noOfAntennaSectors = 2;
    // The values differ from what a first fill would pick unaided, such as 2 for RX diversity
    // where the default is 1. A dialog that ignored the previous sector would therefore fail the
    // comparison.
    AntennaSystemParams& before = config.antennaSector[0].antennaSystem[0];
    before.frequency = stGSM1800;
    before.cduType = cduC;
    before.duplexer = dupYes;
    before.tma = 1;
    before.txCombining = txcUncombined; // not offered: the first entry
    before.rxAntennaSharing = 1;
    before.rxDiversity = 2;
    before.splitter = 1;
    RunSystem(config, 1, 0, 1, true,
              [&](velk::ui::CDialog& d)
              {
                  const AntennaSystemParams& system = config.antennaSector[1].antennaSystem[0];
                  EXPECT_EQ(std::vector<int>({system.frequency, system.cduType, system.duplexer, system.tma,
                                              system.txCombining, system.rxAntennaSharing, system.rxDiversity,
                                              system.splitter}),
                            std::vector<int>({stGSM1800, cduC, dupYes, 1, txcNo, 1, 2, 1}));
                  EXPECT_EQ(Selected(d, IDC_AS_TX_COMBINING), "No");
              });
}

TEST_F(AntennaSystemTest, ATmaChangeRefillsOnlyTheListsAfterItKeepingEachChoiceStillOffered)
{
    OfferAll();
    ConfigParams config = Station();
    RunSystem(config, 0, 0, 0, true,
              [&](velk::ui::CDialog& d)
              {
                  // "4-Way" is the value 2, which the second offer below still contains; the
                  // default, 1, is missing from it.
                  Choose(d, IDC_AS_RX_DIVERSITY, "4-Way");
                  // TX combining offers "Not defined" above "No" from now on: "No" finds it first.
                  Offer({{pFrequency, {stGSM900, stGSM1800}},
                         {pCdu, {cduA, cduC}},
                         {pDuplexer, {dupNo, dupYes}},
                         {pTma, {0, 1}},
                         {pTxCombining, {txcNotDefined, txcNo}},
                         {pRxSharing, {1, 0}},
                         {pRxDiversity, {2, 0}},
                         {pSplitter, {1}}});
                  // Dropping the calls of the first fill leaves only those caused by the TMA
                  // change. The new offer has no effect on the open dialog until that change asks
                  // the filter again.
                  filter.calls.clear();
                  Choose(d, IDC_AS_TMA, "Yes");
                  std::vector<int> order;
                  for (const FilterCall& call : filter.Of("Filter"))
                      order.push_back(call.param);
                  // An exact match also proves that frequency, CDU and duplexer were not asked
                  // again.
                  EXPECT_EQ(order, (std::vector<int>{pTxCombining, pRxSharing, pRxDiversity, pSplitter}));
                  // Each question sees the lists before it chosen and those after it cleared.
                  const std::vector<FilterCall> calls = filter.Of("Filter");
                  // Each recorded call holds the config as it was when the question was asked.
                  // Index 0 is the question for parameter 13 and index 2 the one for 15, following
                  // the order checked above.
                  const AntennaSystemParams& at13 = calls[0].config.antennaSector[0].antennaSystem[0];
                  EXPECT_EQ(
                      std::vector<int>({at13.tma, at13.txCombining, at13.rxAntennaSharing, at13.rxDiversity}),
                      std::vector<int>({1, -1, -1, -1}));
                  const AntennaSystemParams& at15 = calls[2].config.antennaSector[0].antennaSystem[0];
                  EXPECT_EQ(std::vector<int>({at15.txCombining, at15.rxAntennaSharing, at15.rxDiversity}),
                            std::vector<int>({txcNotDefined, 0, -1}));
                  const AntennaSystemParams& system = config.antennaSector[0].antennaSystem[0];
                  EXPECT_EQ(std::vector<int>({system.frequency, system.cduType, system.duplexer}),
                            std::vector<int>({stGSM900, cduA, dupNo}));
                  // The earlier choice is looked up by its text: "No" is also the start of "Not
                  // defined", which now stands first, so that entry wins although `txcNo` is still
                  // offered.
                  EXPECT_EQ(system.txCombining, txcNotDefined) << "prefix search";
                  // The new offer lists 1 before 0, so a 0 here shows that the earlier choice was
                  // kept and the first entry not simply taken.
                  EXPECT_EQ(system.rxAntennaSharing, 0);
                  EXPECT_EQ(system.rxDiversity, 2) << "still offered";
                  EXPECT_EQ(system.splitter, 1);
                  EXPECT_FALSE(Enabled(d, IDC_AS_SPLITTER)) << "one splitter value";
              });
}

TEST_F(AntennaSystemTest, AChangedSystemComesBackWhereOfferedAndCancelRestoresTheSlot)
{
    OfferAll();
    ConfigParams config = Station();
    config.antennaSector[0].noOfAntennaSystems = 2;
    AntennaSystemParams& old = config.antennaSector[0].antennaSystem[1];
    old.antennaSystemID = 1;
    old.frequency = stGSM1800;
    old.cduType = cduM; // no longer offered: the first CDU entry
    old.duplexer = dupYes;
    old.tma = 1;
    old.txCombining = txcFilterCombiner;
    old.rxDiversity = 2;
    old.noOfTRX = 4;
    // A full copy is needed because `old` refers into `config`, which the dialog writes to while
    // it is open.
    const ConfigParams before = config;
    RunSystem(
        config, 0, 1, 4, false,
        [&](velk::ui::CDialog& d)
        {
            // The letter follows the `letter` argument, where 4 gives E, and neither the slot
            // index 1 nor the stored ID 1.
            EXPECT_EQ(d.GetWindowText(), "Define Antenna System E");
            const AntennaSystemParams& system = config.antennaSector[0].antennaSystem[1];
            // Only the CDU falls back to the first entry; the lists after it still get their old
            // values back.
            EXPECT_EQ(std::vector<int>({system.frequency, system.cduType, system.duplexer, system.tma,
                                        system.txCombining, system.rxDiversity}),
                      std::vector<int>({stGSM1800, cduA, dupYes, 1, txcFilterCombiner, 2}));
            EXPECT_EQ(Selected(d, IDC_AS_TRX), "4");
            // The edits make the slot differ from its start, and the fill has already replaced
            // `cduM`. Cancel has to undo both for the comparison after the run to hold.
            Choose(d, IDC_AS_FREQUENCY, "GSM 900");
            Choose(d, IDC_AS_TMA, "No");
        },
        1);
    EXPECT_EQ(config.antennaSector[0].antennaSystem[1], before.antennaSector[0].antennaSystem[1]);
}

TEST_F(AntennaSystemTest, OkStoresTheChoicesAndTheTransceiverNumberInItsByte)
{
    // The two cabinets store the transceiver number in different fields: `ctBemi` in `noOfTRX`,
    // `ctJokaRUS` in `maxNoOfRE`. The field not used stays at -1.
    for (const int cabinet : {ctBemi, ctJokaRUS})
    {
        Offer({{pFrequency, {stGSM900}},
               {pCdu, {cduA}},
               {pDuplexer, {dupNo}},
               {pTma, {0}},
               {pTxCombining, {txcNo}},
               {pRxDiversity, {1}},
               {pSplitter, {0}},
               {pTrx, {300, 2}}});
        ConfigParams config = Station(cabinet);
        const INT_PTR result = RunSystem(
            config, 0, 0, 0, true, [](velk::ui::CDialog& d) { d.ClickDlgButton(IDOK); }, 1, false, true);
        EXPECT_EQ(result, IDOK);
        const AntennaSystemParams& system = config.antennaSector[0].antennaSystem[0];
        // The first TRX entry, 300, is taken without a choice. One byte keeps 300 - 256 = 44.
        EXPECT_EQ(cabinet == ctJokaRUS ? system.maxNoOfRE : system.noOfTRX, 44);
        EXPECT_EQ(cabinet == ctJokaRUS ? system.noOfTRX : system.maxNoOfRE, -1);
        EXPECT_EQ(Letter(system.antennaSystemID), "A");
        EXPECT_EQ(system.frequency, stGSM900);
    }
}

TEST_F(AntennaSystemTest, BothMethodsShowTheirRowsAndF1OpensTheCreateIdbTopic)
{
    const create_idb_test::HelpTopics topics(folder);
    OfferAll();
    std::string golden;
    for (const auto& [method, splitter] : {std::pair{0, false}, std::pair{1, true}})
    {
        ConfigParams config = Station();
        RunSystem(
            config, 0, 0, 1, true,
            [&](velk::ui::CDialog& d)
            {
                // Both runs append to one string, compared once after the loop, so the golden file
                // holds the two control tables in the order of the loop.
                golden += "== method " + std::to_string(method) + (splitter ? ", splitter" : "") + " \"" +
                          d.GetWindowText().GetString() + "\"\n" + velk_test::DialogControlTable(d);
                if (method != 1)
                    return;
                velk_test::ExpectTemplateGeometry(d);
                EXPECT_IMAGE_GOLDEN(
                    d.Grab(), "create_idb/antenna_system_dialog.png",
                    velk::ui::test::SamplesOf(
                        {{7, 9, 80, 8}, {90, 7, 110, 12}, {90, 151, 110, 12}, {93, 173, 50, 14}}));
                // The key goes to a child control, so the test covers F1 pressed while a list has
                // the focus and not just on the dialog itself.
                velk::ui::SimulateKey(*d.GetDlgItem(IDC_AS_TMA), VK_F1);
                EXPECT_EQ(topics.Last(), "137072.html");
            },
            method, splitter);
    }
    EXPECT_GOLDEN(golden, "create_idb/antenna_system_dialog_controls.txt");
}

TEST_F(AntennaSystemTest, AClassicStationIsEnteredFromTheMainDialog)
{
    InstallCreateIDB_CabinetDialog();
    InstallCreateIDB_AntennaSectorDialog();
    InstallCreateIDB_AntennaSystemDialog();
    // Each list has a single value, so every dialog can be confirmed with OK without choosing
    // anything. RX antenna sharing is left out, which does not hold OK back.
    Offer({{1, {ctBemi}},
           {2, {pst230VACNoBackup_1}},
           {3, {clsFanFilter_1}},
           {pFrequency, {stGSM900}},
           {pCdu, {cduA}},
           {pDuplexer, {dupNo}},
           {pTma, {0}},
           {pTxCombining, {txcNo}},
           {pRxDiversity, {1}},
           {pSplitter, {0}},
           {pTrx, {2}},
           {11, {1}}});
    Open(ConfigParams(),
         [&](CCreateIDB_Dialog& d)
         {
             // Each script is registered just before the click that opens its dialog, because the
             // click returns only once that modal dialog has closed.
             velk::ui::ScriptDialog([](velk::ui::CDialog& cabinet) { cabinet.ClickDlgButton(IDOK); });
             d.ClickDlgButton(IDC_CABINET_NEW);
             velk::ui::ScriptDialog(
                 [](velk::ui::CDialog& sector)
                 {
                     // The system dialog opens from inside the sector dialog, so its script is
                     // registered within the sector's script. The sector's own OK comes after the
                     // system has been stored.
                     velk::ui::ScriptDialog([](velk::ui::CDialog& system) { system.ClickDlgButton(IDOK); });
                     sector.ClickDlgButton(IDC_ANTENNA_SYSTEM_NEW);
                     sector.ClickDlgButton(IDOK);
                 });
             d.ClickDlgButton(IDC_SECTOR_NEW);
             EXPECT_EQ(Rows(d, IDC_CABINET_LIST).size(), 1u);
             const std::vector<std::string> systems = Rows(d, IDC_ANTENNA_LIST);
             // An assertion that stops the script is needed here, since the next line indexes the
             // first row.
             ASSERT_EQ(systems.size(), 1u);
             EXPECT_NE(systems[0].find("GSM 900"), std::string::npos) << systems[0];
         });
}

} // namespace
