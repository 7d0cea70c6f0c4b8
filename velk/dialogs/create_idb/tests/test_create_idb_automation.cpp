// The automation path of the Create-IDB dialog: a block turned into the station record with one line
// for every wrong value, in the order they are checked, and the station limits it is held against.
#include "create_idb_fixture.h"

#include "general/conv_tables.h"

namespace
{

using create_idb_test::CreateIdbTest;

// Starts each case from one correct block, changes a few of its values and hands it to the
// dialog's VelkCreateIDBRunToConfigParams, then compares both results: the returned text with its
// error lines and the filled ConfigParams. The counts in the record can differ from those
// supplied, because a refused count is replaced while other wrong values are kept. The limits
// behind those counts are tested through MaxNoOfCabsAndSectors, which also looks at the dialog's
// own record. A test that changes that record therefore has to do so after the checks that expect
// it untouched.
int First(CConversionTable& table)
{
    return table.IndexToID(0);
}

// Every value the first known one of its table: a correct block of one cabinet and one sector.
VelkCreateIDBRun GoodBlock()
{
    VelkCreateIDBRun block;
    // E1 matters together with ctBolu below: the same block with titT1 draws an error line for
    // each cabinet.
    block.TransmissionInterface = titE1;
    block.Qorv_Equipment = First(g_qorvEquipment_ConvTableObj);
    block.NoOfCabinets = 1;
    block.NoOfAntennaSectors = 1;
    // All six cabinets and three sectors are filled although the counts say one, so a case can
    // raise a count and still find correct values in the further slots.
    for (int c = 0; c < 6; ++c)
    {
        block.CabinetType[c] = ctBolu;
        block.PowerSystem[c] = First(g_powerSystemTypeConvTableObj);
        block.ClimateSystem[c] = First(g_climateSystemTypeConvTableObj);
        block.InterCabinetCableLength[c] = First(g_cableLengthTypeConvTableObj);
    }
    for (int s = 0; s < 3; ++s)
    {
        block.NoOfAntennaSystems[s] = 1;
        for (int j = 0; j < 4; ++j)
        {
            block.Frequency[s][j] = First(g_systemTypeConvTableObj);
            block.CDUType[s][j] = First(g_CDU_TypeConvTableObj);
            block.Duplexer[s][j] = First(g_duplexerTypeConvTableObj);
            block.TMA[s][j] = First(g_TMA_TypeConvTableObj);
            block.ActiveAntennaType[s][j] = First(g_activeAntennaTypeConvTableObj);
            block.CombinerType[s][j] = First(g_tx_combiningTypeConvTableObj);
            block.RXAntennaSharing[s][j] = First(g_rx_antSharingTypeConvTableObj);
            block.RXDiversity[s][j] = First(g_rx_diversityTypeConvTableObj);
            block.SplitterType[s][j] = First(g_splitterTypeConvTableObj);
        }
    }
    return block;
}

// A number that the checks find in none of the tables. One constant serves for cabinet, antenna
// and station values alike.
constexpr int kUnknown = 9999;

// Gives each test its own dialog on the object manager's IDB object. The base set-up runs first
// and its tear-down last, so the dialog lives entirely within the environment they provide.
class CreateIdbAutomation : public CreateIdbTest
{
protected:
    void SetUp() override
    {
        CreateIdbTest::SetUp();
        dialog = CCreateIDB_Dialog::Create(CObjectManager::Get()->GetIDB_Obj(), 0, 0);
        // A fatal failure in SetUp skips the test body, so the tests can use the pointer without
        // checking it. TearDown still runs then, and deleting a null pointer does nothing.
        ASSERT_NE(dialog, nullptr);
    }
    void TearDown() override
    {
        delete dialog;
        CreateIdbTest::TearDown();
    }
    CCreateIDB_Dialog* dialog = nullptr;
};

TEST_F(CreateIdbAutomation, EveryWrongValueAddsItsLineInTheOrderOfTheCheck)
{
    // `lines` is the whole text expected, not a part of it. `cabinets` and `sectors` are the
    // counts expected in the record, which are not always the ones the block supplies.
    struct Case
    {
        const char* label;
        std::function<void(VelkCreateIDBRun&)> change;
        std::string lines;
        int cabinets;
        int sectors;
    };
    const std::vector<Case> cases = {
        {"a correct block", [](VelkCreateIDBRun&) {}, "", 1, 1},
        {"transmission and Qorv, in that order",
         [](VelkCreateIDBRun& b)
         {
             // Set in the opposite order to the expected lines, so the order of the text can only
             // come from the checks.
             b.Qorv_Equipment = kUnknown;
             b.TransmissionInterface = kUnknown;
         },
         "Unknown Transmission Interface supplied.\r\nUnknown Qorv equipment supplied.\r\n", 1, 1},
        {"no cabinets", [](VelkCreateIDBRun& b) { b.NoOfCabinets = 0; },
         "Illegal number of cabinets supplied. 0 cabinets supplied.\r\n", 1, 1},
        {"a negative cabinet count", [](VelkCreateIDBRun& b) { b.NoOfCabinets = -2; },
         "Illegal number of cabinets supplied. -2 cabinets supplied.\r\n", 1, 1},
        {"a negative sector count", [](VelkCreateIDBRun& b) { b.NoOfAntennaSectors = -1; },
         "Illegal number of antenna sectors supplied. -1 antenna sectors supplied.\r\n", 1, 1},
        {"two cabinets of a newer type",
         [](VelkCreateIDBRun& b)
         {
             // The first cabinet's type sets the limits. ctJokaRUS allows one cabinet and three
             // sectors, so the 2 is reported and becomes 1, while the 3 passes without a line.
             b.CabinetType[0] = ctJokaRUS;
             b.NoOfCabinets = 2;
             b.NoOfAntennaSectors = 3;
         },
         "Illegal number of cabinets supplied. 2 cabinets supplied.\r\n", 1, 3},
        {"the Bolu line once per cabinet",
         [](VelkCreateIDBRun& b)
         {
             // Both cabinets are ctBolu from GoodBlock and two of them are allowed, so the count
             // stays 2 and the T1 check fails once for each.
             b.TransmissionInterface = titT1;
             b.NoOfCabinets = 2;
         },
         "Illegal transmission interface type for Kolm Bolu supplied.\r\n"
         "Illegal transmission interface type for Kolm Bolu supplied.\r\n",
         2, 1},
        {"a master cabinet type of 2", [](VelkCreateIDBRun& b) { b.MasterCabinetType = 2; },
         "Unknown Master cabinet type supplied.\r\n", 1, 1},
        {"every cabinet value, in the order checked",
         [](VelkCreateIDBRun& b)
         {
             // The expected text runs type, cable length, climate, power, which is not the order
             // of these assignments. An unknown type still leaves the single cabinet accepted.
             b.CabinetType[0] = kUnknown;
             b.PowerSystem[0] = kUnknown;
             b.ClimateSystem[0] = kUnknown;
             b.InterCabinetCableLength[0] = kUnknown;
         },
         "Unknown Cabinet type supplied.\r\nUnknown Intercabinet cable length supplied.\r\n"
         "Unknown Climate system supplied.\r\nUnknown Power system supplied.\r\n",
         1, 1},
        {"every antenna-system value, in the order checked",
         [](VelkCreateIDBRun& b)
         {
             // The braced list compiles only while all nine arrays have the same type. Only the
             // first system of the first sector is spoiled, so each check can add just one line.
             for (auto* values : {&b.Frequency, &b.CDUType, &b.Duplexer, &b.TMA, &b.ActiveAntennaType,
                                  &b.CombinerType, &b.RXAntennaSharing, &b.RXDiversity, &b.SplitterType})
                 (*values)[0][0] = kUnknown;
         },
         "Unknown Frequency supplied.\r\nUnknown CDU type supplied.\r\nUnknown value for Duplexer "
         "supplied.\r\n"
         "Unknown value for TMA supplied.\r\nUnknown value for Active antenna supplied.\r\n"
         "Unknown value for TX Combining supplied.\r\nUnknown value for RX antenna Sharing supplied.\r\n"
         "Unknown value for RX Diversity supplied.\r\nUnknown value for Splitter supplied.\r\n",
         1, 1},
        {"five antenna systems in sector 1, wrong values past the first unread",
         [](VelkCreateIDBRun& b)
         {
             // Sector 0 stays correct. In sector 1 the count of 5 is refused and only the first
             // system is read, so the unknown CDU type in the second one adds no line of its own.
             b.NoOfAntennaSectors = 2;
             b.NoOfAntennaSystems[1] = 5;
             b.CDUType[1][1] = kUnknown;
         },
         "Illegal number of antenna systems supplied. 5 antenna systems supplied.\r\n", 1, 2},
        {"no antenna systems", [](VelkCreateIDBRun& b) { b.NoOfAntennaSystems[0] = 0; },
         "Illegal number of antenna systems supplied. 0 antenna systems supplied.\r\n", 1, 1},
    };
    for (const Case& c : cases)
    {
        // A fresh block and a fresh record for each case, so no change carries over into the next.
        VelkCreateIDBRun block = GoodBlock();
        c.change(block);
        ConfigParams config;
        EXPECT_EQ(std::string(dialog->VelkCreateIDBRunToConfigParams(config, block).GetString()), c.lines)
            << c.label;
        EXPECT_EQ(config.noOfCabinets, c.cabinets) << c.label;
        EXPECT_EQ(config.noOfAntennaSectors, c.sectors) << c.label;
        // Wrong values are stored all the same.
        EXPECT_EQ(config.transmissionType, block.TransmissionInterface) << c.label;
        EXPECT_EQ(config.cabinet[0].powerSystem, block.PowerSystem[0]) << c.label;
        EXPECT_EQ(config.antennaSector[0].antennaSystem[0].splitter, block.SplitterType[0][0]) << c.label;
        // The index equals the accepted count, so this is the first slot after the cabinets in
        // use. With two ctJokaRUS supplied and one accepted, slot 1 must still be -1 although the
        // block holds a valid type there.
        EXPECT_EQ(config.cabinet[c.cabinets].cabinetType, -1) << c.label << ": no cabinet past the count";
    }
}

TEST_F(CreateIdbAutomation, EachSectorNumbersItsAntennaSystemsFromTheFirstId)
{
    VelkCreateIDBRun block = GoodBlock();
    block.NoOfAntennaSectors = 2;
    block.NoOfAntennaSystems[0] = block.NoOfAntennaSystems[1] = 2;
    block.NoOfAntennaSystems[2] = 4; // beyond the count: not read
    ConfigParams config;
    EXPECT_EQ(dialog->VelkCreateIDBRunToConfigParams(config, block), "");
    for (int s = 0; s < 2; ++s)
    {
        EXPECT_EQ(config.antennaSector[s].noOfAntennaSystems, 2);
        // Both sectors start again at the table's first entry; the numbering does not run on from
        // sector 0 to sector 1.
        EXPECT_EQ(config.antennaSector[s].antennaSystem[0].antennaSystemID,
                  g_antennaSystemConvTableObj.IndexToID(0));
        EXPECT_EQ(config.antennaSector[s].antennaSystem[1].antennaSystemID,
                  g_antennaSystemConvTableObj.IndexToID(1));
        EXPECT_EQ(config.antennaSector[s].antennaSystem[2].antennaSystemID, -1);
    }
    // The block says 4 for this sector, so 0 shows that the sector count stops the reading before
    // it.
    EXPECT_EQ(config.antennaSector[2].noOfAntennaSystems, 0);
}

TEST_F(CreateIdbAutomation, TheStationLimitsFollowTheFirstCabinetsType)
{
    struct Case
    {
        int type;
        int cabinets;
        int sectors;
    };
    const std::vector<Case> cases = {
        {ctJokaRUS, 1, 3}, {ctKoru, 1, 3}, {ctBemi, 2, 1},   {ctBira, 2, 3},
        {ctGilu_1, 2, 3},  {ctGupa, 3, 3}, {ctHami, 3, 3},   {ctDiro, 3, 3},
        {ctGoba, 1, 1},    {ctHiva, 1, 1}, {ctFuvo, 1, 3},   {ctGilu_7, 1, 1},
        {ctDezu, 1, 1},    {ctHodu, 1, 1}, {ctFipoV3, 1, 3}, {ctJaboV2, 1, 3},
    };
    for (const Case& c : cases)
    {
        // The second argument picks the limit: 0 for cabinets, 1 for sectors. With 2 the answer is
        // 1 for each type listed here.
        EXPECT_EQ(dialog->MaxNoOfCabsAndSectors(c.type, 0), c.cabinets) << c.type;
        EXPECT_EQ(dialog->MaxNoOfCabsAndSectors(c.type, 1), c.sectors) << c.type;
        EXPECT_EQ(dialog->MaxNoOfCabsAndSectors(c.type, 2), 1) << c.type;
    }
    // The dialog's own record decides the four-cabinet stations.
    dialog->Config().cabinet[0].cabinetType = ctHami;
    // The table above gave 3 for ctGupa. With ctHami as the first cabinet of the dialog's record
    // the answer becomes 4, so this part has to come after the loop.
    EXPECT_EQ(dialog->MaxNoOfCabsAndSectors(ctGupa, 0), 4);
    dialog->Config().masterCabinetType = 1;
    // With the master type at 1, ctHami and ctDiro also rise from the 3 of the table to 4.
    for (int type : {ctHami, ctHeko, ctDiro})
        EXPECT_EQ(dialog->MaxNoOfCabsAndSectors(type, 0), 4) << type;
}

} // namespace
