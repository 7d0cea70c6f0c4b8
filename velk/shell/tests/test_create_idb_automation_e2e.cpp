// The built terminal's Create IDB by automation against the configuration database: a client's block
// reaches the IDB object's entry, and in visual mode 0 builds "config.cfg" and opens it without a
// window, or a refused block ends as a failed command telling why, with nothing shown and nothing built.
#include "program_fixture.h"

#include "velk/dialogs/create_idb/create_idb_dialog.h"
#include "velk/dialogs/create_idb/create_idb_standard_list_dialog.h"
#include "velk/operation/automation_dispatch.h"
#include "velk/operation/idb/create_idb_operations.h"

#include <cstring>
#include <filesystem>

namespace
{

using shell_test::ProgramTest;
using namespace velk::resources;

// One Bira cabinet and two sectors of one antenna system each, with the values the
// Create IDB dialogs take first for it.
VelkCreateIDBRun ClassicBlock(const char* scc)
{
    VelkCreateIDBRun block;
    block.TransmissionInterface = titE1;
    block.Qorv_Equipment = g_qorvEquipment_ConvTableObj.IndexToID(0);
    block.NoOfCabinets = 1;
    block.NoOfAntennaSectors = 2;
    block.CabinetType[0] = ctBira;
    block.PowerSystem[0] = 4;
    block.ClimateSystem[0] = 5;
    block.InterCabinetCableLength[0] = g_cableLengthTypeConvTableObj.IndexToID(0);
    for (int s = 0; s < 2; ++s)
    {
        block.NoOfAntennaSystems[s] = 1;
        block.Frequency[s][0] = 8;
        block.CDUType[s][0] = 1;
        block.Duplexer[s][0] = 1;
        block.TMA[s][0] = 0;
        block.ActiveAntennaType[s][0] = g_activeAntennaTypeConvTableObj.IndexToID(0);
        block.CombinerType[s][0] = 1;
        block.RXAntennaSharing[s][0] = 0;
        block.RXDiversity[s][0] = 1;
        block.SplitterType[s][0] = 0;
    }
    std::strncpy(block.SccStr, scc, sizeof block.SccStr - 1);
    return block;
}

// The standard run's station of radio units: one Joka RUS cabinet of its first power and climate
// systems and three sectors of one antenna system in the band the RUS sector dialog offers first.
VelkCreateIDBRun RusBlock(const char* scc)
{
    VelkCreateIDBRun block = ClassicBlock(scc);
    block.CabinetType[0] = ctJokaRUS;
    block.PowerSystem[0] = 33;
    block.ClimateSystem[0] = 16;
    block.NoOfAntennaSectors = 3;
    block.NoOfAntennaSystems[2] = 1;
    for (int s = 0; s < 3; ++s)
    {
        block.Frequency[s][0] = 16;
        block.CDUType[s][0] = block.CDUType[0][0];
        block.Duplexer[s][0] = block.Duplexer[0][0];
        block.ActiveAntennaType[s][0] = block.ActiveAntennaType[0][0];
        block.CombinerType[s][0] = block.CombinerType[0][0];
        block.RXDiversity[s][0] = block.RXDiversity[0][0];
    }
    return block;
}

class CreateIdbAutomationProgramTest : public ProgramTest
{
protected:
    // The client's Create IDB on the IDB object in visual mode 0, as the automation server hands it on.
    bool Run(const VelkCreateIDBRun& values, VelkResult& result)
    {
        VelkRun block;
        block.operationIndex = AutomationOperationIndex(ID_CREATE_IDB);
        block.objectName = "IDB";
        block.runStyle = 0;
        block.values = values;
        const int visualMode = g_visualMode;
        g_visualMode = 0;
        const bool ran =
            COperationManager::Get()->AutomationCommand(CObjectManager::Get()->GetIDB_Obj(), block, result);
        g_visualMode = visualMode;
        return ran;
    }
    std::string ConfigCfg() const { return (folder / "data" / "config.cfg").string(); }
};

TEST_F(CreateIdbAutomationProgramTest, ABlockTheDatabaseOffersBuildsConfigCfgWithoutAWindow)
{
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    NoteBoxes(3);
    VelkResult result;
    EXPECT_TRUE(Run(ClassicBlock("2x2-2x2"), result)) << result.text.GetString();
    EXPECT_EQ(result.code, 0);
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    EXPECT_TRUE(std::filesystem::exists(ConfigCfg()));
    EXPECT_EQ(State(), oms_kolm_velk_state_local);
    EXPECT_EQ(CObjectManager::Get()->GetIDB_Obj()->GetCurrentSCC_String().CompareNoCase("2x2"), 0)
        << CObjectManager::Get()->GetIDB_Obj()->GetCurrentSCC_String().GetString();
    EXPECT_GT(frame->GetViewManager()->GetNoOfViews(), 0) << "the new IDB's pages on the view bar";
}

// The cabinets have configurations; only the SCC names none of them.
TEST_F(CreateIdbAutomationProgramTest, ABlockWithAnUnknownSCC_FailsWithItsMessageAndBuildsNothing)
{
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    NoteBoxes(3);
    VelkResult result;
    EXPECT_FALSE(Run(ClassicBlock("2x2-9x9"), result));
    CString expected;
    velk::ui::LoadResourceString(nullptr, IDS_AUTOMATION_VALUES_WRONG, expected);
    expected += "\r\n\r\nThe following parameters were not correct:\r\n"
                "No valid antenna sector configuration found.\r\n";
    EXPECT_STREQ(result.text.GetString(), expected.GetString());
    EXPECT_TRUE(boxes.empty()) << "mode 0 shows nothing: " << boxes.front();
    EXPECT_FALSE(std::filesystem::exists(ConfigCfg()));
    EXPECT_NE(State(), oms_kolm_velk_state_local);
}

// The standard run's station of radio units by automation: the block has no fields for radio equipment
// or RBBs, and the database has no configuration for sectors without them. Whichever name the client
// gives, nothing fits, and the command fails with the list's message, shown nowhere, with nothing built.
TEST_F(CreateIdbAutomationProgramTest, ARusBlockFindsNoConfigurationByNameAndBuildsNothing)
{
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    NoteBoxes(3);
    CString expected;
    velk::ui::LoadResourceString(nullptr, IDS_AUTOMATION_VALUES_WRONG, expected);
    expected += "\r\n\r\nThe following parameters were not correct:\r\n"
                "No valid antenna sector configuration found.\r\n";
    // What the standard list offers for the block's record.
    std::vector<std::string> offered;
    {
        std::unique_ptr<CCreateIDB_Dialog> main(
            CCreateIDB_Dialog::Create(CObjectManager::Get()->GetIDB_Obj(), 0, 0));
        ASSERT_NE(main, nullptr);
        ConfigParams record;
        ASSERT_EQ(main->VelkCreateIDBRunToConfigParams(record, RusBlock("")), "");
        const std::unique_ptr<CCreateIDB_StandardListDialog> list(CCreateIDB_StandardListDialog::Create(
            CObjectManager::Get()->GetIDB_Obj(), false, &record, true, false, false));
        ASSERT_NE(list, nullptr);
        list->GetSCC_Data();
        for (INT_PTR i = 0; i < list->SCC_Entries().GetSize(); ++i)
            offered.push_back(std::string(list->SCC_Entries()[i].m_name.GetString()) + "-" +
                              list->SCC_Entries()[i].m_noOfAntString.GetString());
    }
    EXPECT_EQ(offered, std::vector<std::string>{});
    for (const char* scc : {"3x1-3x2", "3x3-3x2", "--3x2"})
    {
        VelkResult result;
        EXPECT_FALSE(Run(RusBlock(scc), result)) << scc;
        EXPECT_STREQ(result.text.GetString(), expected.GetString()) << scc;
    }
    EXPECT_TRUE(boxes.empty()) << "mode 0 shows nothing: " << boxes.front();
    EXPECT_FALSE(std::filesystem::exists(ConfigCfg()));
    EXPECT_NE(State(), oms_kolm_velk_state_local);
}

} // namespace
