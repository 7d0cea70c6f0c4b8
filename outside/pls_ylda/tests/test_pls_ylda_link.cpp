/*
 * Runs the link layer against a PtyPeer over a real pty and checks what reaches the client
 * windows, the station and the log. The fixture gives each test fresh settings, points COM1 at the
 * peer and creates one client window per link. The windows' procedure unpacks each indication
 * block into one shared list, which the tests count and compare. The link's reads and timers run
 * inside the pump of the thread that started it, so a test must wait with PumpUntil; a plain sleep
 * would leave the link standing still.
 */
#include "pty_peer.h"

#include "general/general_log.h"
#include "general/link_ind_blocks.h"
#include "general/user_info.h"
#include "outside/pls_ylda/internal/pls_ylda_internal.h"
#include "platform/core/clock.h"
#include "platform/core/global_memory.h"
#include "platform/core/messages.h"
#include "platform/core/settings_store.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <termios.h>
#include <thread>
#include <vector>

namespace
{

using namespace pls_test;
using velk::pls_ylda::kClose;
using velk::pls_ylda::kCloseAck;
using velk::pls_ylda::kData;
using velk::pls_ylda::kOpen;
using velk::pls_ylda::kOpenAck;

const char* const kSerialKey = "SOFTWARE\\Halvex AB\\Ylda\\Communication\\Serial";

// Owns a copy of the data, since the posted block is freed as soon as it has been read. A block
// that cannot be read is still listed, with link 0 and no data.
struct Indication
{
    HWND window;
    UINT message;
    std::uint32_t link;
    Bytes data;
};

// One list for all windows, emptied around each test. It has no lock: the test whose window lives
// on another thread looks at the list from that thread alone until it has joined it.
std::vector<Indication>& Indications()
{
    static std::vector<Indication> indications;
    return indications;
}

LRESULT ClientProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Registered window messages start at 0xC000; whatever lies below, such as the WM_USER posts
    // that fill a queue in the last test, is not an indication.
    if (message < 0xC000)
        return DefWindowProc(hwnd, message, wParam, lParam);
    // The handle in wParam passes to the receiver, which must free the block; TearDown fails the
    // test if one is left.
    auto block = reinterpret_cast<HGLOBAL>(wParam);
    const auto* bytes = static_cast<const unsigned char*>(GlobalLock(block));
    velk::LinkIndication read;
    Indication indication{hwnd, message, 0, {}};
    if (velk::ReadLinkIndication(bytes, GlobalSize(block), read))
    {
        // read.data is used while the block is still locked, so the copy has to come before the
        // unlock and the free.
        indication.link = read.link;
        if (read.data)
            indication.data.assign(read.data, read.data + read.length);
    }
    GlobalUnlock(block);
    GlobalFree(block);
    Indications().push_back(indication);
    return 0;
}

// Pumps until done() holds and returns whether it did. The limit is real time, even under a
// virtual clock, and is looked at only between waits of up to stepMs. With a condition that never
// holds it simply pumps for limitMs.
bool PumpUntil(const std::function<bool()>& done, int limitMs = 5000, DWORD stepMs = 5)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (std::chrono::steady_clock::now() < end)
    {
        velk::PumpWaitingMessages();
        if (done())
            return true;
        MsgWaitForMultipleObjectsEx(0, nullptr, stepMs, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
    // One last look, for a condition that came true during the final wait.
    return done();
}

// A failed assertion leaves only this helper, not the test that called it.
void PutSetting(const char* key, const char* name, DWORD value)
{
    HKEY h = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &h, nullptr),
              ERROR_SUCCESS);
    RegSetValueEx(h, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    RegCloseKey(h);
}

void PutSetting(const char* key, const char* name, const std::string& value)
{
    HKEY h = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &h, nullptr),
              ERROR_SUCCESS);
    RegSetValueEx(h, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.data()),
                  static_cast<DWORD>(value.size()));
    RegCloseKey(h);
}

class PlsYldaLinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char name[] = "/tmp/velk-pls-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        m_dir = name;
        // Both configuration directories are moved into the test's own temporary directory before
        // the settings store is reset.
        setenv("VELK_CONFIG_DIR", (m_dir + "/user").c_str(), 1);
        setenv("VELK_MACHINE_CONFIG_DIR", (m_dir + "/machine").c_str(), 1);
        velk::ResetSettingsStore();
        velk::ResetErrorReporting();
        velk::pls_ylda::ResetModule();
        WNDCLASS windowClass{};
        windowClass.lpfnWndProc = ClientProc;
        windowClass.lpszClassName = "PlsTestClient";
        RegisterClass(&windowClass);
        m_client0 =
            CreateWindow("PlsTestClient", "link 0", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
        m_client1 =
            CreateWindow("PlsTestClient", "link 1", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
        m_est = RegisterWindowMessage("wm_est_ind_event");
        m_rel = RegisterWindowMessage("wm_rel_ind_event");
        m_data = RegisterWindowMessage("wm_udata_ind_event");
        Indications().clear();
        // An empty path means that the peer could not open its pty.
        ASSERT_FALSE(m_peer.path.empty());
        UsePort(1, m_peer.path);
    }

    void TearDown() override
    {
        // The module is reset while the client windows still exist; only then are they destroyed
        // and the remaining messages pumped.
        velk::pls_ylda::ResetModule();
        velk::ResetGeneralLog();
        DestroyWindow(m_client0);
        DestroyWindow(m_client1);
        UnregisterClass("PlsTestClient", nullptr);
        PumpUntil([] { return false; }, 20);
        Indications().clear();
        // Every indication block must have been freed by now, whether or not the test looked at
        // it.
        EXPECT_EQ(velk::GlobalBlockCount(), 0u);
        velk::ResetErrorReporting();
        velk::ResetSettingsStore();
        std::filesystem::remove_all(m_dir);
    }

    // Port 0 sets the scanning value but still names the device of COM1; port 1 writes 1 and "COM1
    // Device".
    void UsePort(DWORD port, const std::string& device)
    {
        PutSetting(kSerialKey, "COM Port", port);
        PutSetting(kSerialKey, ("COM" + std::to_string(port == 0 ? 1 : port) + " Device").c_str(), device);
    }

    void OpenLog()
    {
        InitLogFile((m_dir + "/velk.log").c_str());
        SetTraceLevel(3);
    }
    std::string LogText() const
    {
        std::ifstream in(m_dir + "/velk.log", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    HWND Client(int link) const { return link == 0 ? m_client0 : m_client1; }

    // 63 and 0 are the TEI and timeslot parameters, which the serial line has no use for. param3
    // picks the speed: 1 for 115200 bit/s, otherwise 19200.
    int Start(int link, int param3 = 0)
    {
        return pls_ylda_start_link(Client(link), link, m_est, m_rel, m_data, 63, 0, param3);
    }

    // Counts since the start of the test, so a link that is started twice shows two establish
    // indications.
    int Count(HWND window, UINT message) const
    {
        int n = 0;
        for (const Indication& i : Indications())
            n += i.window == window && i.message == message;
        return n;
    }

    // The link started and answered by the peer.
    void Establish(int link)
    {
        // Compared with the count from before the start, so that a link can be established again
        // in the same test.
        const int before = Count(Client(link), m_est);
        ASSERT_EQ(Start(link), 1);
        ASSERT_TRUE(PumpUntil([&] { return Count(Client(link), m_est) == before + 1; }));
        EXPECT_EQ(Indications().back().link, static_cast<std::uint32_t>(link));
    }

    // Works on a copy because the send function takes a pointer to non-const data.
    int Send(int link, const Bytes& pdu)
    {
        Bytes copy = pdu;
        return pls_ylda_send_udata(Client(link), link, static_cast<unsigned short>(copy.size()),
                                   reinterpret_cast<char*>(copy.data()));
    }

    // In the order of arrival, so a test can compare by index.
    std::vector<Bytes> DataOf(HWND window) const
    {
        std::vector<Bytes> out;
        for (const Indication& i : Indications())
            if (i.window == window && i.message == m_data)
                out.push_back(i.data);
        return out;
    }

    std::string m_dir;
    PtyPeer m_peer;
    HWND m_client0 = nullptr;
    HWND m_client1 = nullptr;
    UINT m_est = 0;
    UINT m_rel = 0;
    UINT m_data = 0;
};

} // namespace

TEST_F(PlsYldaLinkTest, CarriesDataBothWaysOnEachLink)
{
    // The result reads the other way round from the function's name: 1 while no link is up, 0 once
    // one is.
    EXPECT_EQ(pls_ylda_is_link_started(), 1);
    Establish(0);
    Establish(1);
    EXPECT_EQ(pls_ylda_is_link_started(), 0);
    EXPECT_EQ(std::string(velk::pls_ylda::LinePath()), m_peer.path);
    // A single open each: the answer came before the one-second repeat was due.
    EXPECT_EQ(m_peer.Count(0, kOpen), 1);
    EXPECT_EQ(m_peer.Count(1, kOpen), 1);

    // The largest PDU, full of flag bytes, and a short one on link 1.
    const Bytes big(8000, 0x7E);
    // Each flag byte is escaped to two, so the data of this PDU alone takes 16000 bytes on the
    // line.
    EXPECT_EQ(Send(0, big), 1);
    EXPECT_EQ(Send(1, {14, 0, 1}), 1);
    ASSERT_TRUE(PumpUntil([&] { return m_peer.Count(0, kData) == 1 && m_peer.Count(1, kData) == 1; }));
    for (const Frame& frame : m_peer.Received())
    {
        if (frame.type == kData)
        {
            EXPECT_EQ(frame.data, frame.link == 0 ? big : (Bytes{14, 0, 1}));
        }
    }

    // What the station sends reaches the window of its link only.
    m_peer.SendFrame(0, kData, {15, 0, 2});
    m_peer.SendFrame(1, kData, big);
    ASSERT_TRUE(PumpUntil([&] { return DataOf(m_client0).size() == 1 && DataOf(m_client1).size() == 1; }));
    EXPECT_EQ(DataOf(m_client0)[0], (Bytes{15, 0, 2}));
    EXPECT_EQ(DataOf(m_client1)[0], big);

    // Refused sends: too long, another window, a link not up, no data.
    Bytes tooLong(8001, 1);
    // 8001 still fits the unsigned short length, so it is the limit of 8000 that refuses it and
    // not a wrapped value.
    EXPECT_EQ(pls_ylda_send_udata(m_client0, 0, 8001, reinterpret_cast<char*>(tooLong.data())), 0);
    EXPECT_EQ(pls_ylda_send_udata(m_client1, 0, 3, reinterpret_cast<char*>(tooLong.data())), 0);
    EXPECT_EQ(pls_ylda_send_udata(m_client0, 2, 3, reinterpret_cast<char*>(tooLong.data())), 0);
    EXPECT_EQ(pls_ylda_send_udata(m_client0, 0, 3, nullptr), 0);
    // A second start of a link that is up.
    EXPECT_EQ(Start(0), 0);
}

TEST_F(PlsYldaLinkTest, DamagedFramesAreDroppedAndSplitFramesJoined)
{
    OpenLog();
    Establish(0);
    Bytes corrupt = velk::pls_ylda::EncodeFrame(0, kData, Bytes{1, 2, 3}.data(), 3);
    // Index 3 is the first data byte: 01 becomes FE, neither flag nor escape, so the frame keeps
    // its bounds and fails on the check.
    corrupt[3] ^= 0xFF;
    m_peer.Send(corrupt);
    Bytes pdu(300);
    for (std::size_t i = 0; i < pdu.size(); ++i)
        pdu[i] = static_cast<std::uint8_t>(i);
    // The values run through 0x7D and 0x7E, so some writes also end between an escape and the byte
    // it belongs to.
    m_peer.SendFrame(0, kData, pdu, 1); // one byte a write
    // Data of a link nobody started, and a stray answer, are ignored.
    m_peer.SendFrame(5, kData, {9});
    m_peer.SendFrame(0, kCloseAck);
    // Serves as a marker: frames are handled in order, so once this one has arrived the damaged
    // and stray ones before it have been counted.
    m_peer.SendFrame(0, kData, {7, 7});
    ASSERT_TRUE(PumpUntil([&] { return DataOf(m_client0).size() == 2; }));
    EXPECT_EQ(DataOf(m_client0)[0], pdu);
    EXPECT_EQ(DataOf(m_client0)[1], (Bytes{7, 7}));
    EXPECT_EQ(velk::pls_ylda::Counts().framesDropped, 1u);
    // The data for link 5 and the close answer that no stop was waiting for.
    EXPECT_EQ(velk::pls_ylda::Counts().framesIgnored, 2u);
    const std::string log = LogText();
    EXPECT_NE(log.find("TRACEL:serial line " + m_peer.path + ": 1 damaged frame(s) dropped\n"),
              std::string::npos);
    EXPECT_NE(log.find("TRACEL:link 5: frame of type 3 ignored\n"), std::string::npos);
}

TEST_F(PlsYldaLinkTest, StationCloseAndLineFailureRelease)
{
    Establish(0);
    Establish(1);
    // The station drops link 1: its window hears of it, the station gets its answer, link 0 goes on.
    m_peer.SendFrame(1, kClose);
    ASSERT_TRUE(PumpUntil([&] { return Count(m_client1, m_rel) == 1 && m_peer.Count(1, kCloseAck) == 1; }));
    EXPECT_EQ(Indications().back().link, 1u);
    // A released link takes no more data, while link 0 on the same line still does.
    EXPECT_EQ(Send(1, {1}), 0);
    EXPECT_EQ(Send(0, {1}), 1);
    // A stop succeeds for a link that the station has already closed, and the link can then be
    // started again.
    EXPECT_EQ(pls_ylda_stop_link(m_client1, 1), 1);
    Establish(1);

    // The far end goes away: both links are released once; the line is closed.
    m_peer.CloseFarEnd();
    // Link 1 reaches two releases: one from the station's close above, one from the line going
    // down.
    ASSERT_TRUE(PumpUntil([&] { return Count(m_client0, m_rel) == 1 && Count(m_client1, m_rel) == 2; }));
    EXPECT_EQ(std::string(velk::pls_ylda::LinePath()), "");
    EXPECT_EQ(pls_ylda_is_link_started(), 1);
    EXPECT_EQ(Send(0, {1}), 0);
    // Pumps on for 100 ms to show that no second release follows.
    PumpUntil([] { return false; }, 100);
    EXPECT_EQ(Count(m_client0, m_rel), 1);
    EXPECT_EQ(pls_ylda_stop_link(m_client0, 0), 1);
    EXPECT_EQ(pls_ylda_stop_link(m_client1, 1), 1);
}

TEST_F(PlsYldaLinkTest, StopWaitsForTheStationThenTheLinkStartsAgain)
{
    Establish(0);
    // Only the window that started a link may stop it; a link never started stops at once.
    EXPECT_EQ(pls_ylda_stop_link(m_client1, 0), 0);
    EXPECT_EQ(pls_ylda_stop_link(m_client1, 1), 1);

    // Keeps the peer from answering by itself, so that the waiting state can be seen; the test
    // sends the answer further down.
    m_peer.answerClose = false;
    EXPECT_EQ(pls_ylda_stop_link(m_client0, 0), 1);
    ASSERT_TRUE(PumpUntil([&] { return m_peer.Count(0, kClose) == 1; }));
    EXPECT_EQ(pls_ylda_is_link_started(), 0);
    // Nothing more of the stopped link reaches its window.
    m_peer.SendFrame(0, kData, {1});
    // Sent after the data, so the data has already been handled, and withheld from the window,
    // when the stop completes.
    m_peer.SendFrame(0, kCloseAck);
    ASSERT_TRUE(PumpUntil([] { return pls_ylda_is_link_started() == 1; }));
    EXPECT_TRUE(DataOf(m_client0).empty());
    EXPECT_EQ(Count(m_client0, m_rel), 0);
    // With no link left and no stop waiting, the line itself is closed.
    EXPECT_EQ(std::string(velk::pls_ylda::LinePath()), "");

    // Started again, at the increased speed this time.
    m_peer.answerClose = true;
    ASSERT_EQ(Start(0, 1), 1);
    // Two in all, counting the one from the first start.
    ASSERT_TRUE(PumpUntil([&] { return Count(m_client0, m_est) == 2; }));
    termios tio{};
    // Terminal settings belong to the tty and not to a descriptor, so the peer's slave side shows
    // the speed the link has set.
    ASSERT_EQ(tcgetattr(m_peer.Slave(), &tio), 0);
    EXPECT_EQ(cfgetospeed(&tio), static_cast<speed_t>(B115200));
    // Link 1 cannot ask for another speed while link 0 holds the line.
    EXPECT_EQ(Start(1, 0), 0);
    // The refused start of link 1 has left link 0 working.
    EXPECT_EQ(Send(0, {42}), 1);
    ASSERT_TRUE(PumpUntil([&] { return m_peer.Count(0, kData) == 1; }));
}

TEST_F(PlsYldaLinkTest, StartsThatCannotRunAreRefused)
{
    OpenLog();
    struct Case
    {
        const char* name;
        std::function<void(const std::string& dir)> setup;
    };
    // Each case spoils one setting; the loop puts both the PCM switch and the port back, so that
    // no case affects the next.
    const Case cases[] = {
        {"PCM active", [](const std::string&)
         { PutSetting("SOFTWARE\\Halvex AB\\Ylda\\Communication\\PCM", "Active", 1); }},
        {"no such device",
         [](const std::string& dir) { PutSetting(kSerialKey, "COM1 Device", dir + "/none"); }},
        {"not a tty",
         [](const std::string& dir)
         {
             // An existing file can be opened but has no terminal behind it.
             std::ofstream(dir + "/file") << "x";
             PutSetting(kSerialKey, "COM1 Device", dir + "/file");
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.setup(m_dir);
        EXPECT_EQ(Start(0), 0);
        EXPECT_EQ(pls_ylda_is_link_started(), 1);
        // A refused start must not leave the line open.
        EXPECT_EQ(std::string(velk::pls_ylda::LinePath()), "");
        PutSetting("SOFTWARE\\Halvex AB\\Ylda\\Communication\\PCM", "Active", 0);
        UsePort(1, m_peer.path);
    }
    EXPECT_EQ(pls_ylda_start_link(nullptr, 0, m_est, m_rel, m_data, 63, 0, 0), 0);
    // The link number travels in one byte of the frame, so 256 is out of range.
    EXPECT_EQ(pls_ylda_start_link(m_client0, 256, m_est, m_rel, m_data, 63, 0, 0), 0);
    // None of the refused starts has sent the station a frame.
    EXPECT_EQ(m_peer.Received().size(), 0u);
    EXPECT_NE(
        LogText().find("TRACEH:pls_ylda_start_link: PCM link 0 not started: the layer-1 server does not "
                       "carry it yet\n"),
        std::string::npos);

    // At the normal speed unless asked for the increased one.
    Establish(0);
    termios tio{};
    ASSERT_EQ(tcgetattr(m_peer.Slave(), &tio), 0);
    EXPECT_EQ(cfgetospeed(&tio), static_cast<speed_t>(B19200));
}

TEST_F(PlsYldaLinkTest, HandshakeTimersRunOnTheVirtualClock)
{
    velk::CVirtualClock clock;
    // Declared after the clock it refers to, and therefore destroyed before it.
    velk::CScopedClock scoped(clock);
    // No answer: the open goes again every second.
    m_peer.answerOpen = false;
    const std::uint64_t start = clock.MonotonicMs();
    ASSERT_EQ(Start(0), 1);
    // The first open goes out at once and the repeats after 1, 2 and 3 seconds, so the fourth is
    // due at 3000 ms. The upper bound leaves room for one more second, since the peer's thread
    // notes the frames in real time.
    ASSERT_TRUE(PumpUntil([&] { return m_peer.Count(0, kOpen) >= 4; }, 5000, 60000));
    EXPECT_GE(clock.MonotonicMs() - start, 3000u);
    EXPECT_LE(clock.MonotonicMs() - start, 4000u);
    EXPECT_EQ(Count(m_client0, m_est), 0);

    // A stop that the station never answers counts as done after three seconds.
    m_peer.answerClose = false;
    // The link was never established, yet stopping it still sends a close and waits for the
    // answer.
    EXPECT_EQ(pls_ylda_stop_link(m_client0, 0), 1);
    const std::uint64_t stopped = clock.MonotonicMs();
    EXPECT_EQ(pls_ylda_is_link_started(), 0);
    ASSERT_TRUE(PumpUntil([] { return pls_ylda_is_link_started() == 1; }, 5000, 60000));
    EXPECT_GE(clock.MonotonicMs() - stopped, 3000u);
    // The three seconds are checked by a one-second timer, so the end may be noticed up to a
    // second late; the rest is margin.
    EXPECT_LT(clock.MonotonicMs() - stopped, 4500u);
    EXPECT_EQ(std::string(velk::pls_ylda::LinePath()), "");
}

TEST_F(PlsYldaLinkTest, ScanningTriesTheSecondPortWhenTheFirstIsSilent)
{
    velk::CVirtualClock clock;
    velk::CScopedClock scoped(clock);
    PtyPeer silent;
    // This peer reads the opens but never answers, which is what makes the scan move on to COM2.
    silent.answerOpen = false;
    // 0 asks for scanning, so both ports need a device name here.
    PutSetting(kSerialKey, "COM Port", 0u);
    PutSetting(kSerialKey, "COM1 Device", silent.path);
    PutSetting(kSerialKey, "COM2 Device", m_peer.path);
    ASSERT_EQ(Start(0), 1);
    ASSERT_TRUE(PumpUntil([&] { return Count(m_client0, m_est) == 1; }, 5000, 60000));
    EXPECT_EQ(std::string(velk::pls_ylda::LinePath()), m_peer.path);
    // At least one, not exactly one: how often each port is tried depends on when the answer
    // comes.
    EXPECT_GE(silent.Count(0, kOpen), 1);
    EXPECT_GE(m_peer.Count(0, kOpen), 1);
    // Once a link is up the line stays where it is.
    ASSERT_EQ(Start(1), 1);
    ASSERT_TRUE(PumpUntil([&] { return Count(m_client1, m_est) == 1; }, 5000, 60000));
    // Link 1 joined the line already in use instead of scanning from COM1 again.
    EXPECT_EQ(silent.Count(1, kOpen), 0);
}

TEST_F(PlsYldaLinkTest, OnlyTheLinksThreadMayCallIn)
{
    Establish(0);
    // -1 is not a result the calls are expected to give, so a 0 below shows that a call was made
    // and refused.
    int sent = -1;
    int started = -1;
    int stopped = -1;
    std::thread other(
        [&]
        {
            char pdu[] = {1, 2};
            sent = pls_ylda_send_udata(m_client0, 0, 2, pdu);
            started = pls_ylda_start_link(m_client1, 1, m_est, m_rel, m_data, 63, 0, 0);
            stopped = pls_ylda_stop_link(m_client0, 0);
        });
    // The results are plain ints, so they may be read only after the join.
    other.join();
    EXPECT_EQ(sent, 0);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(stopped, 0);
    // The refused calls changed nothing: the link is still up, and its own thread can still send.
    EXPECT_EQ(pls_ylda_is_link_started(), 0);
    EXPECT_EQ(Send(0, {1, 2}), 1);
}

TEST_F(PlsYldaLinkTest, APduItsClientsFullQueueCannotTakeReleasesTheLink)
{
    OpenLog();
    // The client's window lives on a thread that does not pump until told to.
    std::atomic<HWND> client{nullptr};
    std::atomic<bool> go{false};
    std::atomic<bool> released{false};
    std::thread owner(
        [&]
        {
            // Created on this thread because posted messages go to the queue of the thread that
            // made the window.
            client = CreateWindow("PlsTestClient", "full", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
            while (!go)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // The turns are limited so that the thread ends, and can be joined, even if the
            // release never comes.
            for (int turn = 0; turn < 5000 && !released; ++turn)
            {
                velk::PumpWaitingMessages();
                released = Count(client, m_rel) == 1;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            DestroyWindow(client);
        });
    while (client == nullptr)
        std::this_thread::yield();
    // The link belongs to the thread that makes this call, not to the one that owns the window.
    ASSERT_EQ(pls_ylda_start_link(client, 0, m_est, m_rel, m_data, 63, 0, 0), 1);
    ASSERT_TRUE(PumpUntil([] { return pls_ylda_is_link_started() == 0; }));
    // Posts until the queue refuses more, so that the next indication cannot be delivered.
    while (PostMessage(client, WM_USER, 0, 0))
    {
    }
    m_peer.SendFrame(0, kData, {15, 0, 2});
    // The station hears that the link is gone; the client does once its queue has room.
    const bool closed = PumpUntil([&] { return m_peer.Count(0, kClose) == 1; });
    go = true;
    // The owner's pump makes room in the queue while this thread has to keep pumping for the link
    // to get its release through.
    const bool told = PumpUntil([&] { return released.load(); });
    // The two results are checked only after the join, because a fatal assertion would leave the
    // test while the thread is still joinable, and destroying it then ends the process.
    owner.join();
    ASSERT_TRUE(closed);
    EXPECT_TRUE(told);
    EXPECT_TRUE(DataOf(client).empty());
    EXPECT_EQ(pls_ylda_is_link_started(), 1);
    EXPECT_NE(LogText().find("TRACEH:link 0: a PDU of 3 bytes could not be posted to its window; the link is "
                             "released\n"),
              std::string::npos);
    // The window is already destroyed; stopping the released link by its handle still succeeds.
    EXPECT_EQ(pls_ylda_stop_link(client, 0), 1);
}
