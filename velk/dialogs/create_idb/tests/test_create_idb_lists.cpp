// The cabinet and antenna-sector lists of the main dialog: what their rows show, and what Delete and
// Modify take out of or hand on from the configuration.
#include "create_idb_fixture.h"

namespace
{

using create_idb_test::CreateIdbTest;
using create_idb_test::FilterCall;
using namespace velk::resources;

// The tests open the main dialog on a prepared record, press its buttons from a script and compare
// the list rows with the record behind them. Open's last argument chooses the method: 1 is the
// expert method, and without it the dialog runs in the standard one. Cabinet and sector dialogs
// are replaced through slots that have to be set before Open and that note what the main dialog
// hands them. A row must be clicked before Modify or Delete, as both work on the current row.
// Because a row may stand for two cabinets or for one antenna system of a sector, many checks are
// about finding the right record index from a row.
class CreateIdbLists : public CreateIdbTest
{
protected:
    void SetUp() override
    {
        CreateIdbTest::SetUp();
        // The fake filter answers each question with a count of one, so the dialog finds something
        // on offer wherever it asks.
        filter.answer = [](const FilterCall&) { return 1; };
    }
    static std::string Cell(velk::ui::CDialog& d, int id, int row, int column)
    {
        return List(d, id).GetItemText(row, column).GetString();
    }
};

TEST_F(CreateIdbLists, APairOfCabinetsIsOneRowInTheStandardMethodAndGoesTogether)
{
    // The first two cabinets form a pair. The expert method shows three rows, one for each
    // cabinet, and the standard method two, so row 1 there means cabinet index 2.
    ConfigParams config;
    AddCabinet(config, ctGilu_1);
    AddCabinet(config, ctGilu_7);
    AddCabinet(config, ctHami);
    Open(
        config,
        [&](CCreateIDB_Dialog& d)
        {
            ASSERT_EQ(List(d, IDC_CABINET_LIST).GetItemCount(), 3);
            EXPECT_EQ(Cell(d, IDC_CABINET_LIST, 2, 0), "2");
        },
        1);

    std::vector<int> modified;
    CreateIDB_SubDialogs slots;
    // The slot notes the cabinet index and gives back no dialog, so Modify changes nothing and the
    // same rows can be used for Delete.
    slots.cabinet = [&](CIDB_Obj*, ConfigParams*, int,
                        int cabinet) -> std::unique_ptr<ICreateIDB_CabinetDialog>
    {
        modified.push_back(cabinet);
        return nullptr;
    };
    SetCreateIDB_SubDialogs(slots);
    Open(config,
         [&](CCreateIDB_Dialog& d)
         {
             ASSERT_EQ(List(d, IDC_CABINET_LIST).GetItemCount(), 2);
             EXPECT_EQ(Cell(d, IDC_CABINET_LIST, 0, 0), "0");
             EXPECT_EQ(Cell(d, IDC_CABINET_LIST, 1, 0), "1");
             // The second row stands for the third cabinet: Modify and Delete take that one.
             ClickRow(d, IDC_CABINET_LIST, 1);
             d.ClickDlgButton(IDC_CABINET_MODIFY);
             EXPECT_EQ(modified, (std::vector<int>{2}));
             ClickRow(d, IDC_CABINET_LIST, 1);
             d.ClickDlgButton(IDC_CABINET_DELETE);
             EXPECT_EQ(d.Config().noOfCabinets, 2);
             // The second half of the pair is still at index 1, which proves that Delete took
             // index 2 and did not use the row number as the index.
             EXPECT_EQ(d.Config().cabinet[1].cabinetType, ctGilu_7);
             // The pair's row takes both cabinets.
             ClickRow(d, IDC_CABINET_LIST, 0);
             d.ClickDlgButton(IDC_CABINET_DELETE);
             EXPECT_EQ(d.Config().noOfCabinets, 0);
             // Places that become free go back to the undefined type -1; lowering the count alone
             // would not be enough.
             EXPECT_EQ(d.Config().cabinet[0].cabinetType, -1);
             EXPECT_EQ(d.Config().cabinet[1].cabinetType, -1);
         });
}

TEST_F(CreateIdbLists, PowerSystemsOfTheNewerCabinetsNameTheirPdu)
{
    struct Row
    {
        int type, pdu;
        const char* suffix;
    };
    // Only 1 gives the text with ECM; 0 and the undefined -1 both give the one without. The last
    // row has the value 1 as well but a cabinet type that shows no PDU, so its suffix is empty.
    const Row rows[] = {{ctJokaRUS, 1, "(PDU With ECM)"}, {ctJiruRUS, 0, "(PDU Without ECM)"},
                        {ctKevoRUS, 1, "(PDU With ECM)"}, {ctKoru, -1, "(PDU Without ECM)"},
                        {ctKaluRUS, 1, "(PDU With ECM)"}, {ctHami, 1, ""}};
    for (const Row& row : rows)
    {
        ConfigParams config;
        AddCabinet(config, row.type, 1, 0);
        config.cabinet[0].pduWithEcm = row.pdu;
        // The plain name comes from the same conversion table for the same cabinet type, so the
        // comparison rests on the suffix alone.
        const std::string plain =
            g_powerSystemTypeConvTableObj.ID_ToText(1, CabinetType(row.type)).GetString();
        Open(config, [&](CCreateIDB_Dialog& d)
             { EXPECT_EQ(Cell(d, IDC_CABINET_LIST, 0, 2), plain + row.suffix) << row.type; });
    }
}

TEST_F(CreateIdbLists, ASplitterCabinetAddsTheSplitterColumnUntilItIsGone)
{
    ConfigParams config;
    AddCabinet(config, ctFazo);
    AddCabinet(config, ctHami);
    AddSector(config, 1);
    // The headers are read afresh at each call, since deleting a cabinet changes the columns while
    // the dialog is open.
    auto headers = [](velk::ui::CDialog& d)
    { return create_idb_test::ListHeaders(List(d, IDC_ANTENNA_LIST), false); };
    Open(config,
         [&](CCreateIDB_Dialog& d)
         {
             EXPECT_EQ(headers(d).back(), "Splitter");
             ClickRow(d, IDC_CABINET_LIST, 0);
             d.ClickDlgButton(IDC_CABINET_DELETE);
             // The whole row of headers is compared, so the test also fails if another column
             // vanishes along with the splitter.
             EXPECT_EQ(headers(d),
                       (std::vector<std::string>{"Sector", "System", "Frequency", "CDU Type", "Duplexer",
                                                 "TMA", "TX Combining", "RX Share", "RX Diversity"}));
         });
}

TEST_F(CreateIdbLists, RadioUnitsUnderClassicSectorsKeepOnlyTheCabinets)
{
    ConfigParams config;
    // Radio-unit cabinets do not go with the classic sector added below. On opening, the dialog
    // keeps the cabinets and drops the rest of the station.
    AddCabinet(config, ctJokaRUS, 2, 3, rutRUS);
    AddCabinet(config, ctJokaRUS, 2, 3, rutRUS);
    config.masterCabinetType = 1;
    config.qorvType = qeMoqa;
    config.transmissionType = titT1;
    config.sccString = "3x4";
    config.dbb = 12;
    AddSector(config, 2);
    const ConfigParams before = config;
    Open(config,
         [&](CCreateIDB_Dialog& d)
         {
             // The expected record starts out undefined and takes over only the cabinets, their
             // count and the master cabinet type. A field that the dialog forgot to reset then
             // makes the full comparison fail.
             ConfigParams expected;
             std::copy(std::begin(before.cabinet), std::end(before.cabinet), expected.cabinet);
             expected.noOfCabinets = 2;
             expected.masterCabinetType = 1;
             const ConfigParams seen = d.Config();
             // These single checks come before the full comparison because they name the field
             // that is wrong, which the comparison cannot do.
             EXPECT_EQ(seen.noOfAntennaSectors, 0);
             EXPECT_EQ(seen.qorvType, 0);
             EXPECT_EQ(seen.dbb, 0);
             EXPECT_EQ(seen.sccString, "");
             EXPECT_TRUE(seen == expected) << "transmission, Qorv, sectors, SCC and DBB undefined again";
             EXPECT_EQ(Rows(d, IDC_ANTENNA_LIST), std::vector<std::string>{});
             EXPECT_TRUE(Enabled(d, IDC_SITE_CONFIG_LIST));
         });
}

TEST_F(CreateIdbLists, TheLastCabinetDeletedLeavesNoQorvAndE1)
{
    ConfigParams config;
    AddCabinet(config, ctHodu);
    config.qorvType = qeIntegrated;
    Open(config,
         [&](CCreateIDB_Dialog& d)
         {
             // This cabinet allows one Qorv choice only and goes with the internal transmission.
             // Both limits must go when the cabinet does.
             EXPECT_EQ(Entries(d, IDC_QORV_COMBO), (std::vector<std::string>{"Integrated"}));
             EXPECT_TRUE(Checked(d, IDC_TRANSMISSION_INTERNAL));
             ClickRow(d, IDC_CABINET_LIST, 0);
             d.ClickDlgButton(IDC_CABINET_DELETE);
             EXPECT_EQ(Entries(d, IDC_QORV_COMBO), (std::vector<std::string>{"No Qorv", "Moqa", "Other"}));
             EXPECT_EQ(Combo(d, IDC_QORV_COMBO).GetCurSel(), 0);
             EXPECT_TRUE(Checked(d, IDC_TRANSMISSION_E1));
             EXPECT_FALSE(Checked(d, IDC_TRANSMISSION_INTERNAL));
             // The record has to follow the controls: the first entry of the refilled list and the
             // E1 button are stored without a click by the user.
             EXPECT_EQ(d.Config().qorvType, qeNoQorv);
             EXPECT_EQ(d.Config().transmissionType, titE1);
         });
}

TEST_F(CreateIdbLists, DeletingTheMiddleSectorMovesTheLastUpAndLettersAgainFromA)
{
    ConfigParams config;
    AddCabinet(config, ctHami);
    AddSector(config, 1);
    AddSector(config, 2);
    AddSector(config, 2);
    // A different frequency marks the sector that will move, so its rows can be told from those of
    // the deleted one.
    config.antennaSector[2].antennaSystem[0].frequency = 1;
    Open(config,
         [&](CCreateIDB_Dialog& d)
         {
             // The sectors have 1, 2 and 2 systems, so row 0 is sector 0, rows 1 and 2 are sector
             // 1, and rows 3 and 4 are sector 2.
             ClickRow(d, IDC_ANTENNA_LIST, 1); // the first row of sector 1
             d.ClickDlgButton(IDC_SECTOR_DELETE);
             EXPECT_EQ(d.Config().noOfAntennaSectors, 2);
             std::vector<std::string> shown;
             for (const std::string& row : Rows(d, IDC_ANTENNA_LIST))
                 shown.push_back(row.substr(0, row.find("|", row.find("|", row.find("|") + 1) + 1)));
             // The old sector 2 now has number 1, and its systems, fourth and fifth in the list
             // before, carry the letters B and C.
             EXPECT_EQ(shown, (std::vector<std::string>{"0|A|GSM 900", "1|B|GSM 1800", "1|C|GSM 900"}));
             EXPECT_EQ(d.Config().antennaSector[2].noOfAntennaSystems, 0);
         });
}

// The cabinet dialog as a fake: what the main dialog did with it, and a cabinet added on OK.
struct CabinetDialogFake : ICreateIDB_CabinetDialog
{
    // The pointers are borrowed from the test, which must fill them in before the main dialog uses
    // the fake and keep their targets alive until it is done.
    std::vector<std::string>* notes = nullptr;
    velk::ui::CWnd* main = nullptr;
    ConfigParams* config = nullptr;
    // What PrepareDialog returns; 0 means that the dialog ended during preparation, and the main
    // dialog must then skip the loop.
    int prepared = 1;
    INT_PTR answer = IDOK;

    BOOL Create(UINT templateId, velk::ui::CWnd* owner) override
    {
        // The note records the state at the moment of creation: the main dialog has to be the
        // owner and must already be disabled by then.
        notes->push_back("create " + std::to_string(templateId) + (owner == main ? " owned" : "") +
                         (main->IsWindowEnabled() ? " main on" : " main off"));
        return TRUE;
    }
    int PrepareDialog() override
    {
        notes->push_back("prepare");
        return prepared;
    }
    INT_PTR RunModalLoop() override
    {
        notes->push_back("loop");
        if (answer == IDOK)
        {
            // The cabinet is written straight into the main dialog's record through the pointer
            // handed over, at the first free place, and the count goes up with it.
            CabinetParams& added = config->cabinet[config->noOfCabinets++];
            added.cabinetType = ctHodu;
        }
        return answer;
    }
    void CCreateIDB_SaveOldType(const CabinetParams (&saved)[MAX_NO_OF_CABINETS]) override
    {
        notes->push_back("saved " + std::to_string(saved[0].cabinetType));
    }
};

TEST_F(CreateIdbLists, CabinetDialogRunsItsLoopWhileTheMainDialogIsOff)
{
    std::vector<std::string> notes;
    // This and the next variable are captured by reference, so the slot sees the values of the
    // moment when a button is pressed. The script has to set the window before its first click.
    velk::ui::CWnd* main = nullptr;
    int prepared = 1;
    CreateIDB_SubDialogs slots;
    slots.cabinet = [&](CIDB_Obj*, ConfigParams* config, int,
                        int cabinet) -> std::unique_ptr<ICreateIDB_CabinetDialog>
    {
        notes.push_back("cabinet " + std::to_string(cabinet));
        auto fake = std::make_unique<CabinetDialogFake>();
        fake->notes = &notes;
        fake->main = main;
        fake->config = config;
        fake->prepared = prepared;
        return fake;
    };
    SetCreateIDB_SubDialogs(slots);
    Open(ConfigParams(),
         [&](CCreateIDB_Dialog& d)
         {
             main = &d;
             d.ClickDlgButton(IDC_CABINET_NEW);
             // The main dialog was off while the loop ran, so it has to be switched on again
             // before the click returns.
             EXPECT_TRUE(d.IsWindowEnabled());
             EXPECT_EQ(notes, (std::vector<std::string>{"cabinet 0", "create 6013 owned main off", "prepare",
                                                        "loop"}));
             // The cabinet added shows; its Qorv list gives the choice to the record.
             EXPECT_EQ(Rows(d, IDC_CABINET_LIST).size(), 1u);
             // Nobody chose a Qorv here. The new cabinet leaves one entry in the list, and the
             // dialog has to store it together with the matching transmission.
             EXPECT_EQ(d.Config().qorvType, qeIntegrated);
             EXPECT_EQ(d.Config().transmissionType, titInternal3);
             EXPECT_FALSE(Enabled(d, IDC_TRANSMISSION_E1));

             // A dialog that ends in its preparation runs no loop; the expert Modify of the first cabinet
             // hands the records over as they were.
             notes.clear();
             prepared = 0;
             ClickRow(d, IDC_CABINET_LIST, 0);
             d.ClickDlgButton(IDC_CABINET_MODIFY);
             EXPECT_EQ(notes,
                       (std::vector<std::string>{"cabinet 0", "create 6013 owned main off", "prepare"}));
         });
    notes.clear();
    ConfigParams one;
    AddCabinet(one, ctHami);
    Open(
        one,
        [&](CCreateIDB_Dialog& d)
        {
            main = &d;
            ClickRow(d, IDC_CABINET_LIST, 0);
            d.ClickDlgButton(IDC_CABINET_MODIFY);
            // In the expert method the old cabinet records are handed over before the window is
            // created. The 12 is the type code of the cabinet added above, so the records still
            // hold their values from before the change.
            EXPECT_EQ(notes, (std::vector<std::string>{"cabinet 0", "saved 12", "create 6013 owned main off",
                                                       "prepare"}));
        },
        1);
}

TEST_F(CreateIdbLists, SectorModifyOpensTheSectorAndAntennaSystemOfTheCurrentRow)
{
    std::vector<std::string> opened;
    CreateIDB_SubDialogs slots;
    slots.sector = [&](CIDB_Obj*, ConfigParams*, int method, int sector, int system, bool)
    {
        // The note has the form method:sector/system, so "1:0/1" is the expert method on sector 0,
        // antenna system 1.
        opened.push_back(std::to_string(method) + ":" + std::to_string(sector) + "/" +
                         std::to_string(system));
        return INT_PTR(IDOK);
    };
    SetCreateIDB_SubDialogs(slots);
    ConfigParams config;
    AddCabinet(config, ctHami);
    AddSector(config, 2);
    AddSector(config, 1);
    Open(
        config,
        [&](CCreateIDB_Dialog& d)
        {
            // Rows 0 and 1 belong to the two systems of sector 0 and row 2 to the only system of
            // sector 1, so the last click must open 1/0 and not 2.
            for (const int row : {0, 1, 2})
            {
                ClickRow(d, IDC_ANTENNA_LIST, row);
                d.ClickDlgButton(IDC_SECTOR_MODIFY);
            }
            // New: the next sector, no antenna system yet.
            d.ClickDlgButton(IDC_SECTOR_NEW);
            // The fake only answers OK and adds nothing to the record, so it is the main dialog
            // itself that counts the new sector.
            EXPECT_EQ(d.Config().noOfAntennaSectors, 3);
        },
        1);
    EXPECT_EQ(opened, (std::vector<std::string>{"1:0/0", "1:0/1", "1:1/0", "1:2/-1"}));
}

TEST_F(CreateIdbLists, ExpertModifyOfTheFirstCabinetKeepsItsTypeWhenNoCabinetDialogRuns)
{
    ConfigParams config;
    AddCabinet(config, ctHami);
    std::vector<std::string> told;
    // No cabinet slot is set in this test, so Modify finds no dialog to run and reports that in a
    // message box.
    NoteBoxes(told, 1);
    Open(
        config,
        [&](CCreateIDB_Dialog& d)
        {
            ClickRow(d, IDC_CABINET_LIST, 0);
            d.ClickDlgButton(IDC_CABINET_MODIFY);
            // The expert Modify must leave the cabinet as it was when no dialog follows, otherwise
            // a failed attempt would cost the user the type already chosen.
            EXPECT_EQ(d.Config().cabinet[0].cabinetType, ctHami);
            EXPECT_EQ(Rows(d, IDC_CABINET_LIST).size(), 1u);
        },
        1);
    EXPECT_EQ(told, std::vector<std::string>{"This function is not available for this configuration"});
}

} // namespace
