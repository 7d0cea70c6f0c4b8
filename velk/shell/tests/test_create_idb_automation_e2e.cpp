// The built terminal's Create IDB by automation against the configuration database: a client's block
// reaches the IDB object's entry, and in visual mode 0 builds "config.cfg" and opens it without a
// window, or a refused block ends as a failed command telling why, with nothing shown and nothing built.
#include "program_fixture.h"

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

} // namespace
