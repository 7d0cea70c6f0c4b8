// g_Quil_Client against the station simulator's Quil servers: over a pty through the real serial link
// and over loopback through the real TCP/IP link. The handshake in every answer the servers can give,
// and the exact bytes that reach the station.
#include "sim_fixture.h"

#include <string>
#include <vector>

namespace quiltest
{
namespace
{

using namespace std::string_literals;
using station_sim::QuilAddressing;
using station_sim::QuilDialect;
using station_sim::QuilReply;

// One row sets up the simulator and gives the outcome the client must reach. The table fills it by
// position, so a field moved or inserted here shifts the values in the rows.
struct SimulatedHandshake
{
    const char* name;
    QuilAddressing addressing;
    QuilDialect dialect;
    std::vector<std::string> initScript; // empty: the servers' own answer
    std::vector<std::string> probeScript;
    // 0 is a connect that succeeded and 25 one that failed; the test derives the expected
    // connection state from this field.
    int result;
    int dialectMade; // -1: none
    int addressingAfter;
    std::vector<std::string> commands;
};

// The s suffix keeps the NUL inside the string's length, so the comparison also checks the
// terminator that went out on the link.
const std::string kInit = "SELF:PLS>INIT\0"s;
const std::string kProbeShort = "DX:PLS> mon_all on\0"s;
const std::string kProbeLong = "DXU:PLS> mon_all on\0"s;

// The addressing starts long (0) before each row.
// clang-format off
const SimulatedHandshake kSimulated[] = {
    {"OK, new", QuilAddressing::shortForm, QuilDialect::newDialect, {}, {}, 0, 0, 1, {kInit, kProbeShort}},
    {"D:, old", QuilAddressing::longForm, QuilDialect::oldDialect, {}, {}, 0, 1, 0, {kInit, kProbeLong}},
    {"C:Ok keeps the addressing", QuilAddressing::none, QuilDialect::newDialect, {}, {}, 0, 0, 0, {kInit, kProbeLong}},
    {"E: to INIT", QuilAddressing::shortForm, QuilDialect::newDialect, {"E:not ready\r\n"}, {}, 25, -1, 0, {kInit}},
    {"another text to INIT", QuilAddressing::shortForm, QuilDialect::newDialect, {"WHAT?\r\n"}, {}, 25, -1, 0, {kInit}},
    {"C:OK, then OK", QuilAddressing::shortForm, QuilDialect::newDialect, {"C:OK\r\n", "OK\r\n"}, {}, 0, 0, 1, {kInit, kProbeShort}},
    {"a C: line, then C:Ok to the probe", QuilAddressing::longForm, QuilDialect::newDialect, {}, {"C:busy\r\n", "C:Ok\r\n"}, 0, 0, 0, {kInit, kProbeLong}},
    {"other text to the probe", QuilAddressing::shortForm, QuilDialect::newDialect, {}, {"Unknown\r\n"}, 0, 1, 1, {kInit, kProbeShort}},
};
// clang-format on

TEST_F(EndToEndTest, HandshakesWithTheSimulatedServersOnBothCarriers)
{
    for (bool ip : {false, true})
    {
        for (const SimulatedHandshake& row : kSimulated)
        {
            SCOPED_TRACE(std::string(row.name) + (ip ? " over TCP/IP" : " over the pty"));
            // A row that succeeded leaves the link up, also from the pty pass into the TCP/IP
            // pass, so it is taken down before the servers are set differently.
            if (CQuil_Com::State() == dstConnected)
                g_Quil_Client.Disconnect(1);
            model.Quil().SetAddressing(row.addressing);
            model.Quil().SetDialect(row.dialect);
            model.Quil().ClearScripts();
            // An empty QuilReply makes the server say nothing, so a row without a script must not
            // install one, or its connect would wait for an answer.
            if (!row.initScript.empty())
                model.Quil().Script("SELF:PLS>INIT", QuilReply{row.initScript});
            // The key "DX" begins both the DX: and the DXU: probe, so one script serves short and
            // long addressing.
            if (!row.probeScript.empty())
                model.Quil().Script("DX", QuilReply{row.probeScript});
            // The addressing is static and outlives a connection. A short-address row leaves 1
            // behind, and the rows that keep or never reach the addressing expect 0.
            CQuil_Com::m_addressFunctions = 0;
            recorder.made.clear();
            TakeCommands();
            EXPECT_EQ(Connect(ip), row.result);
            EXPECT_EQ(TakeCommands(), row.commands);
            // A failed handshake must make no dialect object, so -1 turns into an empty list and
            // not into a list that holds -1.
            EXPECT_EQ(recorder.made,
                      row.dialectMade < 0 ? std::vector<int>{} : std::vector<int>{row.dialectMade});
            EXPECT_EQ(CQuil_Com::AddressFunctions(), row.addressingAfter);
            EXPECT_EQ(g_Quil_Client.GetQuil_State(), row.result == 0 ? dstConnected : dstDisconnected);
        }
    }
}

TEST_F(EndToEndTest, TheBaudStepReachesTheServerOverThePty)
{
    // The last argument asks for the baud step; its command follows the probe, when INIT has
    // already settled the short DX: address.
    ASSERT_EQ(g_Quil_Client.Connect(0, 0, 0, 0, 1), srOK);
    EXPECT_EQ(TakeCommands(), (std::vector<std::string>{kInit, kProbeShort, "DX:SIO>baudrate 115200\0"s}));
    // The server's own rate shows that the command was carried out and not merely received.
    EXPECT_EQ(model.Quil().BaudRate(), 115200u);
}

TEST_F(EndToEndTest, TheServersKeepTheExactBytesOfEveryCommand)
{
    for (bool ip : {false, true})
    {
        SCOPED_TRACE(ip ? "over TCP/IP" : "over the pty");
        if (CQuil_Com::State() == dstConnected)
            g_Quil_Client.Disconnect(1);
        ASSERT_EQ(Connect(ip), srOK);
        TakeCommands();
        EXPECT_EQ(g_Quil_Client.Reset(ftTRX, 1), srOK);
        // Reset does not wait for an answer. The answer to this later command on the same link
        // shows that the reset's bytes have arrived too.
        EXPECT_EQ(g_Quil_Client.SendMsg("SELF:PLS>HELP", 5000), srOK);
        EXPECT_EQ(g_Quil_Client.SetLocalRemoteMode(ftTRX, 2), srOK);
        // The count of 1 uses the refusal up on the next command, so the same call succeeds again
        // in the TCP/IP pass.
        model.Quil().Script("TRX2:PLS>BUTTON", QuilReply{{"E:not allowed\r\n"}}, 1);
        EXPECT_EQ(g_Quil_Client.SetLocalRemoteMode(ftTRX, 2), srError);
        // A server that answers nothing: the wizard's own time-out.
        model.Quil().Script("SELF:PLS>QUIET", QuilReply{}, 1);
        // The 3000 ms time-out runs on the virtual clock, while the grace is spent in real time;
        // it is shortened for the silent command and put back after it.
        clock.SetDescriptorGraceMs(300);
        EXPECT_EQ(g_Quil_Client.SendMsg("SELF:PLS>QUIET", 3000), srTimeout);
        clock.SetDescriptorGraceMs(5000);
        // Commands built by the client's methods end in two NULs and the raw ones in one. The
        // refused BUTTON was sent as well, so it stands here twice.
        EXPECT_EQ(TakeCommands(),
                  (std::vector<std::string>{"TRX1:PLS>HARDWARE RESET 1\0\0"s, "SELF:PLS>HELP\0"s,
                                            "TRX2:PLS>BUTTON LOCAL\0\0"s, "TRX2:PLS>BUTTON LOCAL\0\0"s,
                                            "SELF:PLS>QUIET\0"s}));
    }
}

TEST_F(EndToEndTest, TheServersReleaseEndsTheWait)
{
    for (bool ip : {false, true})
    {
        SCOPED_TRACE(ip ? "over TCP/IP" : "over the pty");
        // The pty pass leaves its -1 in the list, which would otherwise stand before the 73 of the
        // TCP/IP pass.
        g_releases.clear();
        ASSERT_EQ(Connect(ip), srOK);
        model.Quil().Script("TRX2:PLS>BUTTON", QuilReply{{}, 0, true}, 1);
        // The link's loss ends the wait for the answer with srCancel, not with a time-out.
        EXPECT_EQ(g_Quil_Client.SetLocalRemoteMode(ftTRX, 2), srCancel);
        EXPECT_EQ(g_Quil_Client.GetQuil_State(), dstDisconnected);
        // The serial link's release has no reason; the controller's removal gives its own.
        EXPECT_EQ(g_releases, std::vector<int>{ip ? 73 : -1});
    }
}

TEST_F(EndToEndTest, DisconnectOverTcpIpEndsOnTheRemovalsConfirmation)
{
    ASSERT_EQ(Connect(true), srOK);
    recorder.parsed.clear();
    g_Quil_Client.Disconnect(0);
    EXPECT_EQ(g_Quil_Client.GetQuil_State(), dstDisconnected);
    // The confirmation reaches the dialect as the text C:OK, yet the module's result must end as
    // srDisconnected.
    EXPECT_EQ(recorder.parsed, std::vector<std::string>{"C:OK"});
    EXPECT_EQ(CQuil_Com::m_currentResult, srDisconnected);
}

} // namespace
} // namespace quiltest
