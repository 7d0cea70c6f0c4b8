// The library's connect, IDB read and install against the station simulator, over the real TCP/IP
// link on loopback and over the real serial link on a pty.
#include "protocol_fixture.h"

#include "general/zlib_manager.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "test_support/idb_builder.h"
#include "kolm/protocol/kolm_connection.h"
#include "kolm/protocol/kolm_transfer.h"
#include "outside/pls_ylda/internal/pls_ylda_internal.h"
#include "test_support/ip_route.h"
#include "tools/station_sim/station_pty.h"
#include "tools/station_sim/station_tcp.h"

#include <chrono>
#include <memory>

namespace kolmtest
{
namespace
{

// The library's callbacks are plain functions with no place for a test object, so what they record
// has to be kept in globals. SetUp clears the first two, as they would otherwise carry over from
// the test before.
std::vector<std::pair<std::string, int>> g_progress;
int g_cancelAt = -1;
std::vector<int>* g_notified = nullptr;

OMS_kolm_result_type Progress(CString& text, unsigned char percent)
{
    g_progress.emplace_back(text.GetString(), percent);
    // The report is stored first, so size() - 1 is its own index, counted from 0: a g_cancelAt of
    // 2 cancels at the third report. The -1 matches none. Clearing g_progress starts the count
    // again.
    return static_cast<int>(g_progress.size()) - 1 == g_cancelAt ? oms_kolm_result_cancel
                                                                 : oms_kolm_result_ok;
}
void Disconnected(int) {}
void Monitor(unsigned short, OMS_kolm_result_type, unsigned char, char*) {}

Bytes Image()
{
    idb_builder::ImageRequest request;
    request.units = {{dbh_MainFunction, 1, static_cast<FuncType>(0), 0}};
    request.rev = oms_kolm_struct_rev_28_0;
    request.bareRecords = true;
    request.totalSize = 20000;
    return idb_builder::Build(request).image;
}

// The parameter picks the line: true for TCP/IP, false for the serial link on a pty. The same test
// bodies run on both, and only SetUp, TearDown and ConnectToStation need to know the difference,
// apart from values a test expects to differ.
class EndToEndTransferTest : public ProtocolTest, public ::testing::WithParamInterface<bool>
{
protected:
    // The base fixture is told not to start the message layer, because SetUp starts the library
    // itself through DllMain and Kolm_Init.
    bool StartsMessageLayer() const override { return false; }
    bool OverIp() const { return GetParam(); }

    // The installs with a reset wait in the library's fixed pauses (30 s before each reconnect): they run
    // on the virtual clock, whose time jumps while every thread of the terminal waits.
    virtual bool VirtualTime() const { return false; }

    void SetUp() override
    {
        // The clock is put in place before the base fixture, the station and the library are set
        // up, so nothing of theirs starts on real time. TearDown removes it last for the same
        // reason.
        if (VirtualTime())
            scopedClock = std::make_unique<velk::CScopedClock>(clock);
        ProtocolTest::SetUp();
        g_progress.clear();
        g_cancelAt = -1;
        if (OverIp())
        {
            tcp = std::make_unique<station_sim::TcpStation>(model);
            ASSERT_TRUE(tcp->Listening());
            record = velk_test::UseIpRoute(tcp->Port());
        }
        else
        {
            kolm::LinkSeam seam = kolm::DefaultLinkSeam();
            // The link functions stay the default ones; only this check is replaced, with one that
            // returns 0.
            seam.checkVelkType = [] { return 0; };
            kolm::SetLinkSeam(seam);
            pty = std::make_unique<station_sim::PtyStation>(model);
            ASSERT_TRUE(pty->Open());
            velk::pls_ylda::ResetModule();
            HKEY h = nullptr;
            ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "SOFTWARE\\Halvex AB\\Ylda\\Communication\\Serial", 0,
                                     nullptr, 0, KEY_ALL_ACCESS, nullptr, &h, nullptr),
                      ERROR_SUCCESS);
            const DWORD port = 1;
            RegSetValueEx(h, "COM Port", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&port), sizeof port);
            const std::string& device = pty->SlavePath();
            RegSetValueEx(h, "COM1 Device", 0, REG_SZ, reinterpret_cast<const BYTE*>(device.data()),
                          static_cast<DWORD>(device.size()));
            RegCloseKey(h);
        }
        // The wait for a station to come back after its reset ends on this limit when nothing brings the
        // link up again (the TCP/IP link is not re-established by itself).
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "SOFTWARE\\Halvex AB\\Velk Windows\\Kolm", 0, nullptr, 0,
                                 KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        const DWORD waitMs = 2000;
        RegSetValueEx(key, "Disconnect Wait Time", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&waitMs),
                      sizeof waitMs);
        RegCloseKey(key);
        // Stands in for the attach call a loader would make; the handle is just a nonnull value.
        // It comes after the settings above have been written and before Kolm_Init, which must
        // leave the library in its initial state.
        DllMain(reinterpret_cast<HINSTANCE>(1), DLL_PROCESS_ATTACH, nullptr);
        Kolm_Init(Progress, Disconnected, Monitor);
        ASSERT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_init);
        kolm::SetAcceptedRadioUnitNames({});
    }

    void TearDown() override
    {
        // The second argument makes the library forget a stored password, so the next test doesn't
        // connect with this one's. The connection is closed first, while the line and the station
        // it runs over are still there.
        Kolm_Disconnect(1, 1);
        kolm::ResetConnection();
        if (OverIp())
            velk_test::LeaveIpRoute();
        else
            velk::pls_ylda::ResetModule();
        ProtocolTest::TearDown();
        // The stations go before the virtual clock they may have been created under. The model is
        // a member and outlives both.
        tcp.reset();
        pty.reset();
        scopedClock.reset();
    }

    // The two lines use different overloads of Kolm_Connect. The serial one is given an empty
    // password here, so a test about passwords has to call it directly. Over TCP/IP the
    // communication mode is set first, and callers see just the return value, not the separate
    // connect result.
    OMS_kolm_result_type ConnectToStation()
    {
        if (!OverIp())
            return Kolm_Connect(63, 0, 0, 0, CString(), 0);
        Kolm_SetCommunicationMode(1);
        ConnectResultType result = crProtocolError;
        return Kolm_Connect(&record, result, 0, 0);
    }

    // The image as a binary IDB file, for the terminal's own IDB.
    std::string LocalFile(const Bytes& image)
    {
        CDBH_IDB_Obj idb;
        idb.DBH_PrepareWriteIDBX(static_cast<DWORD>(image.size()));
        // The whole image goes in as one packet whose length is a WORD, so an image for this
        // helper must not exceed 65535 bytes. The ones built here are asked for at 3000 and 20000.
        idb.SetPacket(static_cast<WORD>(image.size()), image.data(), false);
        EXPECT_EQ(idb.DBH_WriteIDBX_Done(), 0);
        const std::string path = settingsDir + "/local.dbb";
        // The file name is fixed, so a second call within one test replaces the first file.
        EXPECT_EQ(idb.Save(path.c_str(), nullptr, 1), 0);
        return path;
    }

    // The clock must be declared before the scoped object that refers to it, and the model before
    // the stations, so that destruction in reverse order never leaves one of them with a dead
    // reference.
    velk::CVirtualClock clock;
    std::unique_ptr<velk::CScopedClock> scopedClock;
    station_sim::StationModel model;
    std::unique_ptr<station_sim::TcpStation> tcp;
    std::unique_ptr<station_sim::PtyStation> pty;
    RVELKIP_Connection record;
};

TEST_P(EndToEndTransferTest, ReadsPlainAndCompressedAndInstallsWithReadBack)
{
    const Bytes plain = Image();
    std::vector<std::uint8_t> packed;
    ASSERT_TRUE(CZlib_Manager().Compress(plain, packed));
    for (const bool compressed : {false, true})
    {
        SCOPED_TRACE(compressed);
        // Capability 26 and the packed image are switched together: the first round serves the
        // plain bytes without it, the second the compressed ones with it. Both must leave the same
        // plain image in the terminal.
        model.SetCapabilities(compressed ? std::vector<std::uint8_t>{26} : std::vector<std::uint8_t>{});
        model.SetImage(compressed ? station_sim::Bytes(packed.begin(), packed.end()) : plain);
        ASSERT_EQ(ConnectToStation(), 0);
        EXPECT_EQ(Kolm_ReadIDB(), 0);
        ASSERT_NE(global_IDB->GetImage(), nullptr);
        EXPECT_EQ(Bytes(global_IDB->GetImage(), global_IDB->GetImage() + global_IDB->GetIDB_Size()), plain);
        EXPECT_EQ(g_progress.back(), std::make_pair(std::string("Reading IDB..."), 100));
        EXPECT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_connected);
        Kolm_Disconnect(1, 0);
    }
    // The terminal's IDB goes back to the station, which then serves it for the read-back.
    model.SetImage(station_sim::Bytes(10, 0));
    ASSERT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_local);
    ASSERT_EQ(ConnectToStation(), 0);
    g_progress.clear();
    EXPECT_EQ(Kolm_InstallIDB(nullptr, false), 0);
    EXPECT_EQ(Bytes(global_IDB->GetImage(), global_IDB->GetImage() + global_IDB->GetIDB_Size()), plain);
    // Capability 26 is still set from the second round. The station's copy is only checked for
    // having been replaced, while the content is compared through what the terminal read back.
    EXPECT_GT(model.Image().size(), 10u);
    EXPECT_EQ(g_progress.front(), std::make_pair(std::string("Installing IDB..."), 0));
    EXPECT_EQ(g_progress.back(), std::make_pair(std::string("Reading IDB..."), 100));
}

// A cancel is not a lost link. The read returns the cancel result, yet request 31 is still the
// last one sent, the connection stays up and no partly read image is kept.
TEST_P(EndToEndTransferTest, CancelInMidReadStillEndsTheRead)
{
    model.SetImage(Image());
    ASSERT_EQ(ConnectToStation(), 0);
    // Cancels at the third progress report, when the read is already under way.
    g_cancelAt = 2;
    EXPECT_EQ(Kolm_ReadIDB(), oms_kolm_result_cancel);
    EXPECT_EQ(model.Requests().back().at(0), 31);
    EXPECT_EQ(g_progress.back(), std::make_pair(std::string("Reading IDB..."), 0));
    EXPECT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_connected_no_IDB);
    EXPECT_EQ(global_IDB->GetImage(), nullptr);
}

// A smaller image for the installs, whose segments over TCP/IP each take a fixed pause.
Bytes InstallImage()
{
    idb_builder::ImageRequest request;
    request.units = {{dbh_MainFunction, 1, static_cast<FuncType>(0), 0}};
    request.rev = oms_kolm_struct_rev_28_0;
    request.bareRecords = true;
    request.totalSize = 3000;
    return idb_builder::Build(request).image;
}

// The progress an install reports while it sends `size` bytes in segments of 1000.
std::vector<std::pair<std::string, int>> Sending(std::size_t size)
{
    std::vector<std::pair<std::string, int>> reports = {{"Installing IDB...", 0}};
    // Starts with the smaller of 1000 and the size, so a short image gives a single report.
    // Sending covers the first half of the scale: 3000 bytes give 16, 33 and 50, and 2500 give 20,
    // 40 and 50. The last report is always 50, because the loop ends only when everything is sent.
    // The size must not be 0, as it is the divisor.
    for (std::size_t sent = std::min<std::size_t>(1000, size);; sent = std::min(sent + 1000, size))
    {
        reports.emplace_back("Sending IDB Data...", static_cast<int>(sent * 50 / size));
        if (sent == size)
            break;
    }
    return reports;
}

// A class of its own, so that the tests with a reset get the virtual clock while the others keep
// real time.
class EndToEndResetTest : public EndToEndTransferTest
{
protected:
    bool VirtualTime() const override { return true; }
};

// First reads one IDB from the station, then opens a different one locally and connects again, so
// the terminal holds an IDB that is not the station's. The install must then send it, get through
// the reset, reconnect and read it back without help from the caller.
TEST_P(EndToEndResetTest, InstallWithTheResetReconnectsItselfAndReadsTheNewIdb)
{
    const Bytes installed = InstallImage();
    model.SetCapabilities({0});
    model.SetResetDelay(std::chrono::milliseconds(300));
    model.SetImage(Image());
    ASSERT_EQ(ConnectToStation(), 0);
    ASSERT_EQ(Kolm_ReadIDB(), 0);
    Kolm_Disconnect(1, 0);
    ASSERT_EQ(global_IDB->Open(LocalFile(installed).c_str(), nullptr, false), 0);
    ASSERT_EQ(ConnectToStation(), 0);
    // This state tells that the terminal's IDB is a local one; after the install and its read-back
    // it has to change to plain connected.
    ASSERT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_connected_local_IDB);
    g_progress.clear();
    std::vector<int> notified;
    // The callback passed below can't capture anything, so it reaches the local vector through
    // this pointer. It is set back to null after the call, before the vector goes out of scope.
    g_notified = &notified;
    EXPECT_EQ(Kolm_InstallIDB([](int tcpIp) { g_notified->push_back(tcpIp); }, false), 0);
    g_notified = nullptr;
    // Exactly one call is expected, with 1 over TCP/IP and 0 over the serial line.
    EXPECT_EQ(notified, std::vector<int>{OverIp() ? 1 : 0});
    EXPECT_EQ(model.Resets(), 1);
    EXPECT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_connected);
    EXPECT_EQ(global_function, oms_kolm_operation_no);
    EXPECT_EQ(model.Image().size(), installed.size());
    EXPECT_EQ(Bytes(global_IDB->GetImage(), global_IDB->GetImage() + global_IDB->GetIDB_Size()),
              model.Image());
    // The whole list is compared, so an extra, missing or reordered report fails the test. Sending
    // ends at 50, the reset and reconnect take it from 50 to 60, and the read-back brings it to
    // 100.
    auto expected = Sending(installed.size());
    expected.emplace_back("Resetting & reconnecting...", 50);
    expected.emplace_back("Resetting & reconnecting...", 60);
    expected.emplace_back("Receiving IDB Data...", 100);
    expected.emplace_back("Reading IDB...", 100);
    EXPECT_EQ(g_progress, expected);
}

TEST_P(EndToEndResetTest, InstallWithTheCallerReconnectingLeavesTheReconnectToIt)
{
    const Bytes installed = InstallImage();
    model.SetCapabilities({0});
    model.SetResetDelay(std::chrono::milliseconds(300));
    ASSERT_EQ(global_IDB->Open(LocalFile(installed).c_str(), nullptr, false), 0);
    // Opening the file directly on global_IDB doesn't go through a connect and disconnect, which
    // is how the test above gets to the local state, so the state is set by hand.
    global_state = oms_kolm_velk_state_local;
    ASSERT_EQ(ConnectToStation(), 0);
    g_progress.clear();
    // With true as the second argument the install returns 0 once the reset has been ordered, and
    // global_function keeps the pending reconnect. The progress therefore stops at 50, with no 60
    // and no reading. The next successful connect clears the pending operation.
    EXPECT_EQ(Kolm_InstallIDB(nullptr, true), 0);
    EXPECT_EQ(global_function, operationConnectAfterReset);
    EXPECT_EQ(model.Resets(), 1);
    auto expected = Sending(installed.size());
    expected.emplace_back("Resetting & reconnecting...", 50);
    EXPECT_EQ(g_progress, expected);
    // The caller's own connect and read after the reset.
    EXPECT_EQ(ConnectToStation(), 0);
    EXPECT_EQ(global_function, oms_kolm_operation_no);
    EXPECT_EQ(Kolm_ReadIDB(), 0);
    EXPECT_EQ(model.Image().size(), installed.size());
    EXPECT_EQ(Bytes(global_IDB->GetImage(), global_IDB->GetImage() + global_IDB->GetIDB_Size()),
              model.Image());
}

// The link is released while the install is running. The call returns 24, the station keeps the
// image it had, and the terminal keeps its own IDB and falls back to the local state, with no
// operation left pending, so the install can be tried again after a new connect.
TEST_P(EndToEndTransferTest, AReleaseInMidInstallLeavesTheStationsIdbAndOurs)
{
    const Bytes before = Image();
    model.SetImage(before);
    model.AddFault({station_sim::FaultKind::release, 27, 0, 1});
    const Bytes installed = InstallImage();
    ASSERT_EQ(global_IDB->Open(LocalFile(installed).c_str(), nullptr, false), 0);
    global_state = oms_kolm_velk_state_local;
    ASSERT_EQ(ConnectToStation(), 0);
    EXPECT_EQ(Kolm_InstallIDB(nullptr, false), 24);
    EXPECT_EQ(model.Image(), before);
    EXPECT_EQ(Bytes(global_IDB->GetImage(), global_IDB->GetImage() + global_IDB->GetIDB_Size()), installed);
    EXPECT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_local);
    EXPECT_EQ(global_function, oms_kolm_operation_no);
}

// The technician's disconnect asks the station to remove the connection and waits for the line to
// drop; the next connect in the same session must come up on the same link module.
TEST_P(EndToEndTransferTest, ConnectsAgainAfterTheOperatorsDisconnect)
{
    model.SetImage(Image());
    // One round shows the first connect; the two after it show that a disconnect leaves nothing
    // behind that blocks the next.
    for (int round = 0; round < 3; ++round)
    {
        SCOPED_TRACE(round);
        ASSERT_EQ(ConnectToStation(), 0);
        EXPECT_EQ(Kolm_ReadIDB(), 0);
        // With 0 as the first argument the link is not yet down when the call returns, so the wait
        // has to come before the state is checked and the next round connects.
        Kolm_Disconnect(0, 0);
        EXPECT_EQ(Kolm_WaitDisconnect(), 0);
        EXPECT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_local);
    }
}

// The name function ends each test name in Ip or Pty instead of an index, which makes a failing
// line easy to pick out or filter.
INSTANTIATE_TEST_SUITE_P(Lines, EndToEndTransferTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info)
                         { return info.param ? "Ip" : "Pty"; });

// A derived fixture is a suite of its own in GoogleTest: it doesn't inherit the tests of its base,
// and its tests run only with an instantiation of their own.
INSTANTIATE_TEST_SUITE_P(Lines, EndToEndResetTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info)
                         { return info.param ? "Ip" : "Pty"; });

// The station password is a step of the serial connect only (the TCP/IP link logs in by itself).
using EndToEndPasswordTest = EndToEndTransferTest;

TEST_P(EndToEndPasswordTest, AWrongPasswordIsRefusedAndTheRightOneStored)
{
    model.SetCapabilities({66});
    model.SetPassword("secret");
    // A refused password undoes the connect completely: the library is back in its initial state
    // and the link is down, so the next call starts from the beginning.
    EXPECT_EQ(Kolm_Connect(63, 0, 0, 0, CString("guess"), 0), oms_kolm_result_authentication_failed);
    EXPECT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_init);
    EXPECT_EQ(g_tcom_state, state_disconnected);
    EXPECT_EQ(Kolm_Connect(63, 0, 0, 0, CString("secret"), 0), 0);
    EXPECT_EQ(Kolm_GetVelk_State(), oms_kolm_velk_state_connected_no_IDB);
    // The next connect verifies the stored password, whatever is given, until it is forgotten.
    Kolm_Disconnect(1, 0);
    // Succeeds although the password given is wrong, because the stored one is used. The
    // disconnect before it passed 0 as its second argument and so kept it.
    EXPECT_EQ(Kolm_Connect(63, 0, 0, 0, CString("guess"), 0), 0);
    Kolm_Disconnect(1, 1);
    // The same wrong password is refused now, which shows that the disconnect with 1 as its second
    // argument did forget the stored one.
    EXPECT_EQ(Kolm_Connect(63, 0, 0, 0, CString("guess"), 0), oms_kolm_result_authentication_failed);
}

// The alias gives these tests a suite name of their own, so they can be instantiated for the
// serial line alone.
INSTANTIATE_TEST_SUITE_P(Serial, EndToEndPasswordTest, ::testing::Values(false),
                         [](const ::testing::TestParamInfo<bool>&) { return "Pty"; });

} // namespace
} // namespace kolmtest
