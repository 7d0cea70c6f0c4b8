// The transmission dialog from the running terminal connected over TCP/IP to the simulator: the
// transmission object's Define Transmission entry opens it on a four-port station, PCM B made the
// synchronisation source in place of PCM A, and Yes to the question writes the sync source, the
// topology and the ports C and D record to the station, in that order; a write the station answers late,
// cancelled in the progress dialog, takes both links down.
#include "program_fixture.h"

#include "velk/dialogs/transmission/define_pcm_dialog.h"
#include "velk/objects/station/pcm.h"
#include "velk/operation/operation_support.h"
#include "velk/resources/define_dialog_resources.h"

#include "kolm/dbh/elements/element_numbers.h"
#include "kolm/protocol/signal_catalogue.h"
#include "platform/ui/controls.h"

namespace
{

using namespace velk::resources;
using shell_test::CancelProgress;
using shell_test::ProgramTest;
using shell_test::RunEntry;

// Runs the same dialog script twice against one simulated station, first with prompt answers, then
// with the first write delayed. The script pcmBSync plays the user inside the dialog, so it is
// registered before RunEntry opens that dialog. The first run is judged from three sides: the
// requests the simulator logged, the element bytes it now holds and the sync sources the PCM
// object reports. The second run reuses the question text kept from the first and needs the
// connection to be still up when it starts.
TEST_F(ProgramTest, TheTransmissionDialogWritesSyncTopologyAndPortsC_D_InOrderAndItsCancelTakesTheLinksDown)
{
    const idb_builder::Bytes image =
        StationImage(ctFuvo, {{7, 0, 'E'}, {0, 0, 'E'}, {1, 0, 'E'}}, {{0, 0, 0, 1}}, {},
                     [] { Kolm_SetQorv_Equipment(static_cast<Qorv_EquipmentType>(0)); });
    station.SetCapabilities({kcFourPCM});
    StationHolding(image);
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    ASSERT_NO_FATAL_FAILURE(ConnectAndRead(frame));
    CPCM_Obj* const pcm = CObjectManager::Get()->GetPCM_Obj();
    ASSERT_NE(pcm, nullptr);
    // Connecting and reading have already filled the simulator's request log. The write check
    // starts at this index, so it sees what the dialog sends and nothing from the connect.
    const std::size_t requestsBefore = station.Requests().size();

    std::vector<UINT> opened;
    NoteBoxes(2, {IDYES});
    auto pcmBSync = [&](velk::ui::CDialog& d)
    {
        opened.push_back(d.GetTemplateId());
        auto* const topology = dynamic_cast<velk::ui::CComboBox*>(d.GetDlgItem(IDC_PCM_TOPOLOGY));
        ASSERT_NE(topology, nullptr);
        // The entry is searched by its text from the start of the list (-1), so its position does
        // not matter here. The station is later expected to hold it as the single byte 1.
        topology->SetCurSel(topology->FindStringExact(-1, "Stand alone"));
        // Clearing A, C and D leaves B as the one source, which the station must receive as {0,
        // 1}: 0 for PCM A, 1 for PCM B.
        for (const int box : {IDC_PCM_SYNC_A, IDC_PCM_SYNC_C, IDC_PCM_SYNC_D})
            d.CheckDlgButton(box, BST_UNCHECKED);
        d.CheckDlgButton(IDC_PCM_SYNC_B, BST_CHECKED);
        d.ClickDlgButton(IDOK);
        // When OK is refused the dialog stays open and RunEntry would not return. Cancel closes
        // it, so the test fails on its checks instead of hanging.
        if (d.GetSafeHwnd() != nullptr && !dynamic_cast<CDefinePCM_Dialog&>(d).HasEnded())
            d.ClickDlgButton(IDCANCEL);
    };
    velk::ui::ScriptDialog(pcmBSync);
    ASSERT_TRUE(RunEntry(pcm, ID_DEFINE_TRANSMISSION));
    velk::ui::ClearScripts();
    EXPECT_EQ(opened, std::vector<UINT>{IDD_DEFINE_PCM});
    ASSERT_EQ(boxes.size(), 1u) << ::testing::PrintToString(boxes);
    const std::string question = boxes[0];
    EXPECT_EQ(question,
              "Do you really want to change the parameters?\r\n\r\n Note: incorrectly set parameters "
              "may lead to loss of communiction between the Kolm and the BSC.");

    std::vector<int> order;
    const std::vector<station_sim::Bytes> requests = station.Requests();
    // Byte 0 of a request is its signal and byte 1 the element number. The size test comes first
    // so that neither index reads past a shorter request.
    for (std::size_t i = requestsBefore; i < requests.size(); ++i)
        if (requests[i].size() > 1 && requests[i][0] == int(kolm::Signal::writeElement))
            order.push_back(requests[i][1]);
    EXPECT_EQ(order,
              (std::vector<int>{dbh_element::PcmElement.Station(), dbh_element::NetworkTopology.Station(),
                                dbh_element::PcmCD.Station()}));
    const std::map<int, idb_builder::Bytes> written = station.Elements();
    ASSERT_TRUE(written.count(dbh_element::PcmElement.Station()) != 0);
    EXPECT_EQ(written.at(dbh_element::PcmElement.Station()), (idb_builder::Bytes{0, 1}))
        << "PCM B, not PCM A";
    ASSERT_TRUE(written.count(dbh_element::NetworkTopology.Station()) != 0);
    EXPECT_EQ(written.at(dbh_element::NetworkTopology.Station()), (idb_builder::Bytes{1})) << "stand alone";
    ASSERT_TRUE(written.count(dbh_element::PcmCD.Station()) != 0);
    const idb_builder::Bytes& cd = written.at(dbh_element::PcmCD.Station());
    // Fatal, because the next check copies the first two bytes and would run past the end of a
    // shorter record. Bytes after those two are not compared.
    ASSERT_GE(cd.size(), 2u);
    EXPECT_EQ(idb_builder::Bytes(cd.begin(), cd.begin() + 2), (idb_builder::Bytes{0, 0}))
        << "PCM C and D off";
    // Both start at -1, which neither expectation accepts, so a call that leaves them untouched
    // cannot pass.
    int sources[2] = {-1, -1};
    ASSERT_EQ(pcm->GetSynchSource(sources), srOK);
    EXPECT_EQ(sources[0], 0);
    EXPECT_EQ(sources[1], 1);

    // The sync-source write answered late: Cancel in the progress dialog.
    station.AddFault(
        *station_sim::ParseFault("late:3000@16/" + std::to_string(dbh_element::PcmElement.Station())));
    // Drops the first run's question; the comparison below is for the complete list of boxes of
    // the second run.
    boxes.clear();
    NoteBoxes(4, {IDYES});
    velk::ui::ScriptDialog(pcmBSync);
    // Set before RunEntry because the test is held inside that call while the progress dialog is
    // up. With no window given, Windows picks the timer's id itself, so the returned value is the
    // one KillTimer needs.
    const UINT_PTR timer = SetTimer(nullptr, 0, 200, CancelProgress);
    ASSERT_TRUE(RunEntry(pcm, ID_DEFINE_TRANSMISSION));
    KillTimer(nullptr, timer);
    velk::ui::ClearScripts();
    EXPECT_EQ(boxes,
              (std::vector<std::string>{question, OperationText(IDS_CANCELLED_DATA_SENT).GetString()}));
    // Other tests in this folder see state 3 or 4 after a connect and 2 after a disconnect that
    // keeps the IDB, so below 3 means no station link.
    EXPECT_LT(State(), 3) << "the station link is down";
    EXPECT_NE(m_quil.quilState, dstConnected) << "the Quil link is down";
}

} // namespace
