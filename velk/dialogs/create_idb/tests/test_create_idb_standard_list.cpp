// The standard configuration list without its window, as the automation path uses it: the SCC text
// that names an entry, the entry put into the record with the placeholder move of an empty sector 1,
// and the main dialog's check of a whole automation block against the database.
#include "create_idb_fixture.h"
#include "standard_list_data.h"

#include "kolm/kolm_results.h"
#include "velk/dialogs/create_idb/create_idb_standard_list_dialog.h"
#include "velk/operation/operation_support.h"
#include "velk/operation/progress_dialog.h"

#include "general/conv_tables.h"

#include <cstring>

namespace
{

using create_idb_test::CreateIdbTest;
using create_idb_test::FilterCall;
using create_idb_test::RecordingFilter;

// Marks a sector without a radio configuration in an entry's list; the placeholder test puts it at
// sector 1.
constexpr int kXY = bcNoRadioConfiguration;

// The list holds one basic configuration per sector, in sector order: {3, 4} gives sector 0 the 3
// and sector 1 the 4.
SCC_Data Entry(const char* name, const char* noOfAnt, std::vector<int> sectorConfigs)
{
    return create_idb_test::SccEntry(name, noOfAnt, sectorConfigs);
}

// A classic station of two sectors, each antenna system with values of its own.
ConfigParams TwoSectors()
{
    ConfigParams config;
    config.noOfCabinets = 1;
    config.cabinet[0].cabinetType = ctBira;
    config.noOfAntennaSectors = 2;
    for (int s = 0; s < 2; ++s)
    {
        config.antennaSector[s].noOfAntennaSystems = 1;
        AntennaSystemParams& as = config.antennaSector[s].antennaSystem[0];
        // The ID, the antenna type and the CDU type differ between the sectors (0, 10, 20 and 1,
        // 11, 21), so a test can tell which sector's system it finds after a move. The other
        // values are the same in both.
        as.antennaSystemID = s;
        as.activeAntennaType = 10 + s;
        as.cduType = 20 + s;
        as.duplexer = 1;
        as.frequency = 2;
        as.tma = 1;
        as.txCombining = 1;
        as.rxDiversity = 1;
        as.splitter = 1;
        as.rxAntennaSharing = 3;
        // Differs from the 4 that an entry writes, so that a test sees the value being replaced.
        as.noOfTRX = 6;
    }
    return config;
}

// Fixture for the list without a window. Its filter answers from the members below, which a test
// sets to say what the database offers.
class StandardList : public CreateIdbTest
{
protected:
    void SetUp() override
    {
        CreateIdbTest::SetUp();
        // Both lambdas read the members when they are called, not when they are set, so a test may
        // fill entries or change cabinetValues after SetUp. Calls other than "Filter" are answered
        // with 0.
        filter.answer = [this](const FilterCall& call) { return call.name == "Filter" ? cabinetValues : 0; };
        filter.sccs = [this](const FilterCall&) { return entries; };
    }
    // The list works on the caller's record through the pointer, so config has to outlive it. The
    // result is null while another list exists, and the unique_ptr ends the list's life at the end
    // of its scope.
    std::unique_ptr<CCreateIDB_StandardListDialog> Make(ConfigParams& config)
    {
        return std::unique_ptr<CCreateIDB_StandardListDialog>(CCreateIDB_StandardListDialog::Create(
            CObjectManager::Get()->GetIDB_Obj(), false, &config, true, false, false));
    }

    // In SetUp and in the tests of this fixture, the name filter means this object.
    RecordingFilter filter;
    int cabinetValues = 1;
    std::vector<SCC_Data> entries;
};

TEST_F(StandardList, TheSCC_TextNamesTheFirstEntryOfItsBlanklessNameAndAntennaText)
{
    // Without blanks the first three names are all "S11", and entries 1 and 2 share the antenna
    // text as well. "S11-2x2" therefore fits both, and the lower index has to win.
    entries = {Entry("S 11", "1x2", {1, 2}), Entry("S11", "2x2", {3, 4}), Entry("S 1 1", "2x2", {5, 6}),
               Entry("", "3x2", {7, 8})};
    struct Case
    {
        const char* scc;
        // -1 means that no entry matches.
        int index;
    };
    // Blanks are dropped from the entry's name only, not from the text given: "S11-1x2" finds the
    // entry "S 11", while "S 11-1x2" finds nothing. The nameless last entry answers with and
    // without the leading "-".
    const std::vector<Case> cases = {
        {"S11-2x2", 1},
        {"S11-1x2", 0},
        {"S 11-1x2", -1},
        {"S11-", -1},
        {"S11-2x2 ", -1},
        // Without "-" only an entry without a name could match.
        {"S112x2", -1},
        {"3x2", 3},
        {"-3x2", 3},
        {"", -1},
    };
    for (const Case& c : cases)
    {
        // Each case gets a fresh record, because a match writes into it. The list ends with the
        // loop pass too, which the next Make needs.
        ConfigParams config = TwoSectors();
        const ConfigParams before = config;
        auto list = Make(config);
        ASSERT_NE(list, nullptr);
        // Fetches the entries from the filter first, so that the text has something to be compared
        // with.
        list->GetSCC_Data();
        list->Set_SCC_str(c.scc);
        EXPECT_EQ(list->Get_SCC_Index(), c.index) << c.scc;
        if (c.index < 0)
        {
            EXPECT_EQ(config, before) << c.scc << ": the record untouched";
            continue;
        }
        // The record takes the entry's name alone, with its blanks and without the antenna text:
        // "S11-1x2" leaves "S 11".
        EXPECT_STREQ(config.sccString.GetString(),
                     entries[static_cast<std::size_t>(c.index)].m_name.GetString());
        // The entries are numbered so that the value gives the index away: entry 1 holds 3 and 4,
        // entry 3 holds 7 and 8.
        EXPECT_EQ(config.antennaSector[0].antennaSystem[0].basicConfig, 1 + 2 * c.index) << c.scc;
        EXPECT_EQ(config.antennaSector[1].antennaSystem[0].basicConfig, 2 + 2 * c.index) << c.scc;
        // The entry's choice replaces the 6 that the station started with, while the unused sector
        // 3 still reads -1.
        EXPECT_EQ(config.antennaSector[1].antennaSystem[0].noOfTRX, 4) << c.scc;
        EXPECT_EQ(config.antennaSector[3].antennaSystem[0].noOfTRX, -1) << c.scc;
    }
}

TEST_F(StandardList, AnEmptySector1MovesItsAntennaSystemToSector2AndAnotherChoiceMovesItBack)
{
    // The first entry names three sectors for a station of two; its middle one is the empty sector
    // that calls for the move. The second entry has no empty sector and so undoes it.
    entries = {Entry("XY", "0+2", {1, kXY, 9}), Entry("Plain", "2x2", {1, 2})};
    ConfigParams config = TwoSectors();
    // A copy, not a reference: the selection overwrites sector 1, and the original values are
    // needed for the comparisons up to the end.
    const AntennaSystemParams a1 = config.antennaSector[1].antennaSystem[0];
    auto list = Make(config);
    list->GetSCC_Data();
    list->SelectIntoRecord(0);
    EXPECT_TRUE(list->HoldsPlaceholder());
    // Bound by reference, so it shows the record as it stands and not as it was before the
    // selection.
    const AntennaSystemParams& moved = config.antennaSector[2].antennaSystem[0];
    EXPECT_EQ(config.antennaSector[2].noOfAntennaSystems, 1);
    EXPECT_EQ(moved.antennaSystemID, a1.antennaSystemID);
    EXPECT_EQ(moved.activeAntennaType, a1.activeAntennaType);
    EXPECT_EQ(moved.cduType, a1.cduType);
    EXPECT_EQ(moved.splitter, a1.splitter);
    EXPECT_EQ(moved.basicConfig, 9) << "the SCC's own configuration";
    // Sector 1 had 3 here, so -1 shows that this value stays behind when the others move.
    EXPECT_EQ(moved.rxAntennaSharing, -1) << "not moved";
    const AntennaSystemParams& placeholder = config.antennaSector[1].antennaSystem[0];
    // What is left in sector 1 is no longer the user's system: its ID and frequency are back to
    // -1, and it carries fixed values of its own.
    EXPECT_EQ(placeholder.basicConfig, kXY);
    EXPECT_EQ(placeholder.cduType, 6);
    EXPECT_EQ(placeholder.antennaSystemID, -1);
    EXPECT_EQ(placeholder.frequency, -1);
    EXPECT_EQ(placeholder.maxNoOfRE, 0);
    // The count stays at 2 although the sector with index 2 is now in use, so code that walks the
    // record by this count does not reach the moved system.
    EXPECT_EQ(config.noOfAntennaSectors, 2);

    // Chosen again, it stays where it is.
    list->SelectIntoRecord(0);
    // A second move would carry the placeholder's CDU type 6 into sector 2 and lose the real one,
    // 21.
    EXPECT_EQ(config.antennaSector[2].antennaSystem[0].cduType, a1.cduType);

    list->SelectIntoRecord(1);
    EXPECT_FALSE(list->HoldsPlaceholder());
    const AntennaSystemParams& back = config.antennaSector[1].antennaSystem[0];
    EXPECT_EQ(back.antennaSystemID, a1.antennaSystemID);
    EXPECT_EQ(back.cduType, a1.cduType);
    EXPECT_EQ(back.activeAntennaType, a1.activeAntennaType);
    // The system returns with its own values, but the configuration is the second one of "Plain".
    EXPECT_EQ(back.basicConfig, 2);
    // The borrowed sector is emptied again, so nothing of the move remains in the record.
    EXPECT_EQ(config.antennaSector[2].noOfAntennaSystems, 0);
    EXPECT_EQ(config.antennaSector[2].antennaSystem[0].cduType, -1);
    EXPECT_STREQ(config.sccString.GetString(), "Plain");
}

TEST_F(StandardList, OnlyOneListAtATime)
{
    ConfigParams config;
    auto list = Make(config);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Make(config), nullptr);
    // The search is for the exact text, so the spelling here has to agree with the message in the
    // dialog's code.
    EXPECT_NE(NewErrors().find("An object of class CCreateIDB_StandardListDialog has allready been created"),
              std::string::npos);
    // Destroying the first list makes room for the next one; while it lives, Create answers null.
    list.reset();
    EXPECT_NE(Make(config), nullptr);
}

// A correct block of one Bira cabinet and two sectors.
VelkCreateIDBRun Block(const char* scc)
{
    VelkCreateIDBRun block;
    block.TransmissionInterface = titE1;
    // Index 0 of each conversion table gives an ID that the table knows, so the block passes the
    // value checks without fixing any particular ID here.
    block.Qorv_Equipment = g_qorvEquipment_ConvTableObj.IndexToID(0);
    block.NoOfCabinets = 1;
    block.NoOfAntennaSectors = 2;
    block.CabinetType[0] = ctBira;
    block.PowerSystem[0] = g_powerSystemTypeConvTableObj.IndexToID(0);
    block.ClimateSystem[0] = g_climateSystemTypeConvTableObj.IndexToID(0);
    block.InterCabinetCableLength[0] = g_cableLengthTypeConvTableObj.IndexToID(0);
    for (int s = 0; s < 2; ++s)
    {
        block.NoOfAntennaSystems[s] = 1;
        block.Frequency[s][0] = g_systemTypeConvTableObj.IndexToID(0);
        block.CDUType[s][0] = g_CDU_TypeConvTableObj.IndexToID(0);
        block.Duplexer[s][0] = g_duplexerTypeConvTableObj.IndexToID(0);
        block.TMA[s][0] = g_TMA_TypeConvTableObj.IndexToID(0);
        block.ActiveAntennaType[s][0] = g_activeAntennaTypeConvTableObj.IndexToID(0);
        block.CombinerType[s][0] = g_tx_combiningTypeConvTableObj.IndexToID(0);
        block.RXAntennaSharing[s][0] = g_rx_antSharingTypeConvTableObj.IndexToID(0);
        block.RXDiversity[s][0] = g_rx_diversityTypeConvTableObj.IndexToID(0);
        block.SplitterType[s][0] = g_splitterTypeConvTableObj.IndexToID(0);
    }
    // Copies at most one byte less than the array holds. After a shorter text, strncpy fills the
    // rest of that length with zeros.
    std::strncpy(block.SccStr, scc, sizeof block.SccStr - 1);
    return block;
}

TEST_F(StandardList, TheMainDialogsCheckAcceptsABlockOnlyWithAnSCCTheDatabaseOffers)
{
    // The beginning that every refusal shares. A case appends the line for its own reason, so the
    // whole box text is compared.
    const std::string frame =
        std::string(OperationText(velk::resources::IDS_AUTOMATION_VALUES_WRONG).GetString()) +
        "\r\n\r\nThe following parameters were not correct:\r\n";
    // The blank in the name makes the accepted cases depend on the blankless comparison: "S22-2x2"
    // has to find "S 22".
    entries = {Entry("S 22", "2x2", {11, 12})};
    struct Case
    {
        const char* label;
        int visualMode;
        int cabinetValues;
        VelkCreateIDBRun block;
        std::string box; // empty: accepted
    };
    VelkCreateIDBRun wrong = Block("S22-2x2");
    // An ID the conversion table does not know, so the block fails before any question about the
    // SCC.
    wrong.Qorv_Equipment = 9999;
    // Each refused case differs from an accepted one in a single point: the antenna text 2x4, a
    // database without a cabinet configuration, or the unknown equipment.
    const std::vector<Case> cases = {
        {"accepted, shown", 1, 1, Block("S22-2x2"), ""},
        {"accepted, windowless", 0, 1, Block("S22-2x2"), ""},
        {"no such SCC", 1, 1, Block("S22-2x4"), frame + "No valid antenna sector configuration found.\r\n"},
        {"no cabinet configuration", 1, 0, Block("S22-2x2"),
         frame + "No valid cabinet configuration found.\r\n"},
        {"a wrong value", 1, 1, wrong, frame + "Unknown Qorv equipment supplied.\r\n"},
    };
    for (const Case& c : cases)
    {
        // The mode is global and is set before the dialog is created, so that every pass runs
        // wholly in its own mode.
        g_visualMode = c.visualMode;
        cabinetValues = c.cabinetValues;
        filter.calls.clear();
        std::vector<std::string> boxes;
        NoteBoxes(boxes, 1);
        CCreateIDB_Dialog* dialog = CCreateIDB_Dialog::Create(CObjectManager::Get()->GetIDB_Obj(), 0, 0);
        ASSERT_NE(dialog, nullptr);
        dialog->SetMacro(1);
        // A copy of its own, so the case in the table keeps its values.
        VelkCreateIDBRun block = c.block;
        EXPECT_EQ(dialog->CheckMacroData(block), c.box.empty()) << c.label;
        // A refused block shows exactly one box and an accepted one none. The same text has to be
        // available from MacroMessage.
        EXPECT_EQ(boxes, c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box})
            << c.label;
        EXPECT_EQ(std::string(dialog->MacroMessage().GetString()), c.box)
            << c.label << ": what the client is told";
        if (c.box.empty())
        {
            const ConfigParams& config = dialog->Config();
            // The dialog keeps the text as the client sent it, not the entry's name "S 22".
            EXPECT_STREQ(dialog->SccString().GetString(), "S22-2x2") << c.label;
            EXPECT_EQ(config.noOfAntennaSectors, 2) << c.label;
            EXPECT_EQ(config.antennaSector[1].antennaSystem[0].cduType, block.CDUType[1][0]) << c.label;
            // Windowless, the record is built as matched; shown, the technician's chain chooses again.
            EXPECT_EQ(config.antennaSector[1].antennaSystem[0].basicConfig, c.visualMode == 0 ? 12 : -1)
                << c.label;
        }
        else
            EXPECT_EQ(dialog->Config().noOfCabinets, 0) << c.label << ": the dialog's record untouched";
        // The entries are fetched once, and only after the values and the cabinets have passed.
        // The case without a matching SCC still counts 1, since it fails on the fetched entries.
        // The label is compared with a std::string because two char pointers would compare
        // addresses.
        EXPECT_EQ(filter.Of("SCC").size(),
                  c.cabinetValues > 0 && c.label != std::string("a wrong value") ? 1u : 0u)
            << c.label;
        // Create returns a plain pointer and the test owns the dialog, so each pass deletes its
        // own.
        delete dialog;
    }
}

} // namespace

namespace
{

using create_idb_test::BuildableStation;

TEST_F(CreateIdbTest, TheWindowlessBuildWritesConfigCfgAndOpensItAsTheIDB)
{
    CIDB_Obj* idb = CObjectManager::Get()->GetIDB_Obj();
    ConfigParams config = BuildableStation();
    std::vector<std::string> boxes;
    NoteBoxes(boxes, 1);
    {
        // The inner scope ends the list before the checks that follow, so they look at what
        // remains after it is gone.
        std::unique_ptr<CCreateIDB_StandardListDialog> list(
            CCreateIDB_StandardListDialog::Create(idb, false, &config, true, false, false));
        EXPECT_EQ(list->CreateMacro_IDB(), srOK) << NewErrors();
    }
    EXPECT_EQ(boxes, std::vector<std::string>{});
    CString data;
    ASSERT_TRUE(COperationManager::Get()->GetVelk_Path(data));
    // The file name is appended directly, so the path has to come with its separator at the end.
    EXPECT_TRUE(std::filesystem::exists(std::string(data.GetString()) + "config.cfg"));
    EXPECT_EQ(idb->GetVelk_State(), oms_kolm_velk_state_local);
    // The chosen name, as the database keeps it: in capitals.
    EXPECT_STREQ(idb->GetCurrentSCC_String().GetString(), "A18 2X2");
    EXPECT_EQ(config.extraCode, 0);
    EXPECT_EQ(CProgressDialog::GetProgressDialog(), nullptr) << "the progress dialog is gone";
}

TEST_F(CreateIdbTest, AFailedWindowlessBuildSaysSoAndAnswersTheFailure)
{
    CIDB_Obj* idb = CObjectManager::Get()->GetIDB_Obj();
    ConfigParams config = BuildableStation();
    config.cabinet[0].cabinetType = 99; // no model of the database
    std::vector<std::string> boxes;
    NoteBoxes(boxes, 2);
    std::unique_ptr<CCreateIDB_StandardListDialog> list(
        CCreateIDB_StandardListDialog::Create(idb, false, &config, true, false, false));
    const ServiceResult result = list->CreateMacro_IDB();
    ClearErrorStatus();
    EXPECT_NE(result, srOK);
    // Which failure the build meets is left open; the result selects the text. The variants differ
    // in their capitals, and both the box and FailureText must match them exactly.
    const char* expected = result == srInsufficientFilePermission
                               ? "Could not save the IDB!\r\n\r\nInsufficient file permission!"
                           : result == srIllegalFilename ? "Could Not Save the IDB!\r\n\r\nIllegal Filename!"
                                                         : "Could Not Save the IDB!";
    EXPECT_EQ(boxes, std::vector<std::string>{expected});
    EXPECT_STREQ(list->FailureText().GetString(), expected) << "what the automation client is told";
}

// Cabinets of these types get the extra build code without a window only from the second cabinet on.
TEST_F(CreateIdbTest, TheWindowlessExtraCodeNeedsTwoCabinets)
{
    CIDB_Obj* idb = CObjectManager::Get()->GetIDB_Obj();
    for (int type : {ctHami, ctHeko, ctDiro, ctBira})
        for (int cabinets : {1, 2})
        {
            ConfigParams config = BuildableStation();
            // Only the first cabinet's type is set; the second pass merely raises the count to 2.
            config.cabinet[0].cabinetType = type;
            config.noOfCabinets = cabinets;
            std::vector<std::string> boxes;
            NoteBoxes(boxes, 2);
            // The list lives for one pass only. If the one before still existed, Create would
            // answer null and the call below would have no object.
            std::unique_ptr<CCreateIDB_StandardListDialog> list(
                CCreateIDB_StandardListDialog::Create(idb, false, &config, true, false, false));
            (void)list->CreateMacro_IDB();
            ClearErrorStatus();
            // The result of the build is ignored, as only the code left in the record matters. Two
            // cabinets with ctHami, ctHeko or ctDiro give 1; ctBira gives 0 even with two, which
            // shows that the count alone is not enough.
            EXPECT_EQ(config.extraCode, cabinets > 1 && type != ctBira ? 1 : 0) << type << " " << cabinets;
        }
}

} // namespace
