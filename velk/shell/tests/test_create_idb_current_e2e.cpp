// Create IDB's "Current IDB" end to end: the built terminal connected over TCP/IP to the station
// simulator holding an IDB the content created, Read IDB and Disconnect, then the Create-IDB main
// dialog's "Current IDB" of either method: its lists show the station's cabinets and sectors and the
// DBB list what the method offers for the station's DBB. Unconnected and without an IDB, "Current
// IDB" is off.
#include "create_idb_script.h"
#include "program_fixture.h"

#include "velk/dialogs/create_idb/create_idb_dialog.h"
#include "velk/facade/app.h"
#include "velk/resources/create_idb_resources.h"

#include "general/conv_tables.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using shell_test::ListRows;
using shell_test::ProgramTest;
using namespace velk::resources;

class CurrentIdbProgramTest : public ProgramTest
{
protected:
    using Shown = shell_test::CurrentIdbShown;

    // Connect and Read IDB, then Disconnect: Create IDB is offered while the terminal keeps the
    // station's IDB, not while it is connected to the station whose IDB it holds.
    void ReadAndDisconnect(CMainFrame* frame)
    {
        ASSERT_NO_FATAL_FAILURE(ConnectAndRead(frame));
        NoteBoxes(4);
        frame->SendMessage(WM_COMMAND, shell_test::kDisconnect);
        CObjectManager::GetApp()->WaitDisconnectKolm();
        velk::ui::ClearScripts();
        ASSERT_EQ(State(), 2);
        boxes.clear();
    }

    // The station the content creates from the list, read, then "Current IDB": the cabinets of the
    // radio kind, sectors in both lists, nothing told; the lists' rows as the golden has them.
    Shown ReadBack(const char* list, int radioKind, const char* golden,
                   UINT method = ID_CREATE_IDB_STANDARD_METHOD_FOOTER)
    {
        Shown shown;
        HoldCreatedStation(list);
        CMainFrame* const frame = StartProgram();
        if (HasFatalFailure() || frame == nullptr)
            return shown;
        ReadAndDisconnect(frame);
        if (HasFatalFailure())
            return shown;
        shown = PressCurrentIdb(frame, method);
        EXPECT_TRUE(shown.offered);
        EXPECT_TRUE(boxes.empty()) << boxes.front();
        EXPECT_GE(shown.config.noOfCabinets, 1);
        EXPECT_EQ(shown.config.cabinet[0].radioUnitTypeID, radioKind);
        EXPECT_GE(shown.config.noOfAntennaSectors, 1);
        EXPECT_FALSE(shown.cabinets.empty());
        EXPECT_FALSE(shown.sectors.empty());
        EXPECT_EQ(DataFile("velk.err"), "");
        EXPECT_GOLDEN(testing::PrintToString(shown.cabinets) + "\n" + testing::PrintToString(shown.sectors) +
                          "\n",
                      golden);
        return shown;
    }

    Shown PressCurrentIdb(CMainFrame* frame, UINT method = ID_CREATE_IDB_STANDARD_METHOD_FOOTER)
    {
        NoteBoxes(4);
        return shell_test::PressCurrentIdb(*frame, method);
    }
};

// The station's DBB, as its configuration id names it.
constexpr const char* kStationDbb = "DBB 10 02";

std::string DbbText(int dbb)
{
    return g_DBB_TypeConvTableObj.ID_ToText(dbb, CT_PLAIN_LOOKUP).GetString();
}

// The standard method lists the DBB kinds the database still allows for the record. The content's
// station holds its radios only once they are placed: its one RE reads back without a model and with
// one TX, and the database's configurations of the cabinet have REs of two TX, so it allows none. The
// list stays empty and off, and the record keeps the station's DBB.
TEST_F(CurrentIdbProgramTest, TheCurrentIdbOfARusStationShowsItsCabinetsSectorsAndDbb)
{
    const Shown shown = ReadBack("Lafe", rutRUS, "create_idb_current_rus.txt");
    EXPECT_EQ(DbbText(shown.config.dbb), kStationDbb);
    EXPECT_EQ(shown.config.antennaSector[0].antennaSystem[0].re[0].reType, -1);
    EXPECT_EQ(shown.dbb, std::vector<std::string>{});
    EXPECT_FALSE(shown.dbbEnabled);
}

// The expert method lists every regular DBB kind, the station's selected.
TEST_F(CurrentIdbProgramTest, TheExpertCurrentIdbOfARusStationSelectsItsDbb)
{
    ASSERT_NO_FATAL_FAILURE(SetProgramProductionMode());
    const Shown shown =
        ReadBack("Lafe", rutRUS, "create_idb_current_rus.txt", ID_CREATE_IDB_EXPERT_METHOD_FOOTER);
    EXPECT_EQ(shown.dbb.size(), 31u);
    EXPECT_TRUE(std::is_sorted(shown.dbb.begin(), shown.dbb.end()));
    EXPECT_EQ(shown.dbbSelected, kStationDbb);
    EXPECT_EQ(DbbText(shown.config.dbb), kStationDbb);
    EXPECT_TRUE(shown.dbbEnabled);
}

TEST_F(CurrentIdbProgramTest, TheCurrentIdbOfAClassicStationShowsItsCabinetsAndSectors)
{
    const Shown shown = ReadBack("Bira", rutTRU, "create_idb_current_classic.txt");
    // A classic first cabinet: the DBB list holds one empty entry.
    EXPECT_EQ(shown.dbb, std::vector<std::string>{""});
}

TEST_F(CurrentIdbProgramTest, UnconnectedWithoutAnIdbTheCurrentIdbIsOff)
{
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(PressCurrentIdb(frame).offered);
}

} // namespace
