/*
 * Tests the serial line on a pseudo-terminal, so no hardware is needed: the test holds the master
 * as the far end, and the line opens the slave by its path. Incoming bytes and the close are
 * delivered through the handlers given to SetHandlers while the test pumps messages. Queued output
 * also leaves during pumping, so both directions depend on PumpUntil.
 */
#include "platform/core/serial_line.h"

#include "platform/core/messages.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <pty.h>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace
{

// Returns true as soon as the condition holds and false once the limit has passed. The condition
// may do work of its own, such as reading the master, since it is called in every round.
bool PumpUntil(const std::function<bool()>& done, int limitMs = 10000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (!done())
    {
        if (std::chrono::steady_clock::now() > end)
            return false;
        velk::PumpWaitingMessages();
        if (!done())
            MsgWaitForMultipleObjectsEx(0, nullptr, 20, QS_ALLINPUT, 0);
    }
    return true;
}

// The far end of the line: a pty's master side, read without blocking.
class PtyPair : public ::testing::Test
{
protected:
    void SetUp() override
    {
        velk::ResetMessageCore();
        char name[256];
        ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
        path = name;
        fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    }
    void TearDown() override
    {
        // A test that closes the master itself sets it to -1, which keeps the descriptor from
        // being closed twice.
        if (master >= 0)
            close(master);
        close(slave);
    }

    std::string ReadMaster()
    {
        std::string got;
        char buffer[4096];
        ssize_t n;
        // With O_NONBLOCK an empty pty gives -1 instead of waiting, so this returns what has come
        // so far, possibly nothing.
        while ((n = read(master, buffer, sizeof buffer)) > 0)
            got.append(buffer, static_cast<std::size_t>(n));
        return got;
    }

    int master = -1;
    int slave = -1;
    std::string path;
};

TEST_F(PtyPair, TheLineIsRawEightNoneOneAtTheSetRate)
{
    velk::CSerialLine line;
    ASSERT_TRUE(line.Open(path, 9600));
    termios tio{};
    ASSERT_EQ(tcgetattr(line.Descriptor(), &tio), 0);
    EXPECT_EQ(cfgetospeed(&tio), static_cast<speed_t>(B9600));
    EXPECT_EQ(cfgetispeed(&tio), static_cast<speed_t>(B9600));
    EXPECT_EQ(tio.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(tio.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
    EXPECT_EQ(tio.c_iflag & (IXON | IXOFF | ICRNL | ISTRIP), 0u);
    EXPECT_EQ(tio.c_lflag & (ICANON | ECHO | ISIG), 0u);
    EXPECT_EQ(tio.c_oflag & OPOST, 0u);

    ASSERT_TRUE(line.SetRate(115200));
    // The settings are read back from the terminal, so the check covers what the driver took and
    // not just what SetRate returned.
    ASSERT_EQ(tcgetattr(line.Descriptor(), &tio), 0);
    EXPECT_EQ(cfgetospeed(&tio), static_cast<speed_t>(B115200));
    EXPECT_FALSE(line.SetRate(12345));

    velk::CSerialLine other;
    EXPECT_FALSE(other.Open("/dev/null", 9600)) << "not a tty";
    EXPECT_FALSE(other.Open(path, 9601)) << "no such rate";
    EXPECT_FALSE(other.Open("/no/such/tty", 9600));
}

TEST_F(PtyPair, EveryByteValueCrossesBothWaysThroughThePump)
{
    velk::CSerialLine line;
    ASSERT_TRUE(line.Open(path, 9600));
    std::string atLine;
    int closes = 0;
    line.SetHandlers(
        [&]
        {
            char buffer[512];
            int n;
            // Reads until nothing is left, so one call of the handler can take in more than a
            // buffer's worth.
            while ((n = line.Read(buffer, sizeof buffer)) > 0)
                atLine.append(buffer, static_cast<std::size_t>(n));
        },
        [&](int) { ++closes; });
    std::string all;
    for (int i = 0; i < 256; ++i)
        all.push_back(static_cast<char>(i));
    // Control characters (XON, XOFF, CR, ^C, ^D) included: nothing may be taken out or turned.
    ASSERT_EQ(write(master, all.data(), all.size()), 256);
    ASSERT_TRUE(PumpUntil([&] { return atLine.size() >= all.size(); }));
    EXPECT_TRUE(atLine == all);

    // More than the pty holds: queued, and sent from the pump as the far end reads.
    std::string big;
    // The cast keeps the low byte: i = 9 gives 279, stored as 23. As 31 is odd, all 256 values
    // pass before the pattern repeats, so shifted or swapped bytes show.
    for (int i = 0; i < 200000; ++i)
        big.push_back(static_cast<char>(i * 31));
    // Write reports the full size even though part of it is only queued, as the pending count
    // shows.
    ASSERT_EQ(line.Write(big.data(), big.size()), static_cast<int>(big.size()));
    EXPECT_GT(line.PendingOutput(), 0u);
    std::string atMaster;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            // Reading inside the condition is what makes room in the pty; without it the queue
            // could not drain and the wait would run out.
            atMaster += ReadMaster();
            return atMaster.size() >= big.size();
        }));
    EXPECT_TRUE(atMaster == big);
    EXPECT_EQ(line.PendingOutput(), 0u);
    EXPECT_EQ(closes, 0);
}

TEST_F(PtyPair, AFarEndThatClosesIsReportedOnce)
{
    velk::CSerialLine line;
    ASSERT_TRUE(line.Open(path, 19200));
    std::vector<int> closes;
    std::string atLine;
    line.SetHandlers(
        [&]
        {
            char buffer[64];
            int n;
            while ((n = line.Read(buffer, sizeof buffer)) > 0)
                atLine.append(buffer, static_cast<std::size_t>(n));
        },
        [&](int error) { closes.push_back(error); });
    ASSERT_EQ(write(master, "last", 4), 4);
    // Waits for the data before closing, so the bytes and the close are checked apart.
    ASSERT_TRUE(PumpUntil([&] { return atLine == "last"; }));
    close(master);
    master = -1;
    ASSERT_TRUE(PumpUntil([&] { return !closes.empty(); }));
    // Pumps for another 200 ms, in which a second report of the same close would be caught.
    PumpUntil([] { return false; }, 200);
    EXPECT_EQ(closes, std::vector<int>{0});
    char byte;
    EXPECT_EQ(line.Read(&byte, 1), -1);
    EXPECT_EQ(line.Write("x", 1), -1);
}

} // namespace
