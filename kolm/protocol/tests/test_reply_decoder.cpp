// The reply decoder on its own: what each layout puts in the store and the shared result, what it
// logs, and that no PDU cut short at any length reads or writes out of bounds or answers a wait
// with anything but 12.
#include "protocol_fixture.h"

#include "general/conv_tables.h"
#include "general/trace.h"
#include "test_support/golden.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace kolmtest
{
namespace
{

class DecoderTest : public ProtocolTest
{
protected:
    void SetUp() override
    {
        scoped = std::make_unique<velk::CScopedClock>(clock);
        ProtocolTest::SetUp();
        dir =
            std::filesystem::temp_directory_path() /
            ("kolm_decoder_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        errPath = (dir / "velk.err").string();
        velk::ResetErrorHandler();
        ErrorHandlerCreate(0, errPath.c_str());
        EnableVelkTraces(1);
        Connect();
    }
    void TearDown() override
    {
        velk::ResetErrorHandler();
        ProtocolTest::TearDown();
        std::filesystem::remove_all(dir);
        scoped.reset();
    }

    // Decodes one PDU as the reply to `request`; answers the shared result.
    int Decode(const Bytes& pdu, int request)
    {
        kolm::ExpectReply(request);
        g_tcom_result = oms_kolm_result_undefined;
        HandleUdataInd(g_tcom_hwnd, pdu.data(), static_cast<int>(pdu.size()));
        // As the window procedure does: a reply that did not fit is the request's failure, not the program's.
        velk::RecoverInternalError();
        kolm::ForgetExpectedReply();
        return g_tcom_result;
    }

    std::string ErrorFile()
    {
        std::ifstream in(errPath, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool Logged(const std::string& text) { return ErrorFile().find(text) != std::string::npos; }

    velk::CVirtualClock clock;
    std::unique_ptr<velk::CScopedClock> scoped;
    std::filesystem::path dir;
    std::string errPath;
};

Bytes Entry83(unsigned char rack)
{
    Bytes e(83, ' ');
    e[0] = 1;
    e[1] = 2;
    e[2] = 3;
    e[3] = 0x12;
    e[4] = 0x34;
    e[79] = 4;
    e[80] = rack;
    e[81] = 5;
    e[82] = 6;
    return e;
}

// A valid reply of every layout, each with data in every field, and the request it answers.
struct Layout
{
    int request;
    Bytes reply;
};

std::vector<Layout> Layouts()
{
    Bytes hw = {62, 0, 1};
    const Bytes entry = Entry83('A');
    hw.insert(hw.end(), entry.begin(), entry.end());
    Bytes hwx = hw;
    hwx[0] = 122;
    Bytes histogram = {80, 0, 1, 2};
    histogram.resize(4 + 512, 1);
    Bytes status = {108, 0};
    status.resize(2 + 192, 7);
    Bytes segment = {34, 0, 0, 3, 9, 8, 7};
    Bytes prod = {118, 0, 1, 1, 2, 3};
    prod.resize(6 + 20, 'P');
    Bytes market = {124, 0, 1, 1, 2, 3};
    market.resize(6 + 32, 'M');
    return {
        {14, {15, 0, 7, 0, 3}},
        {29, {30, 0, 0, 1, 0, 0}},
        {33, segment},
        {41, {42, 0, 2, 1, 2, 3, 4}},
        {55, {56, 0, 2, 1, 2, 3, 4}},
        {43, {44, 0, 1, 5, 2, 'A', 'B'}},
        {57, {58, 0, 1, 90, 1, 'C'}},
        {45, {46, 0, 1, 0, 1, 'X'}},
        {59, {60, 0, 1, 95, 1, 'Y'}},
        {47, {48, 0, 0, 0, 2, 26, 1, 0, 66, 0}},
        {53, {54, 3, 1, 'R', 1, 'F', 1, 'B'}},
        {61, hw},
        {121, hwx},
        {63, {64, 0, 1, 4, 1, 1, 2, 3, 4, 0, 2, 7, 8}},
        {73, {74, 0, 90, 0, 1, 9}},
        {73, {74, 0, 31, 0, 11, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {73, {74, 0, 31, 0, 7, 1, 1, 1, 2, 3, 4, 5}},
        {75, {76, 0, 1, 3, 0, 2, 8, 9}},
        {79, histogram},
        {81, {82, 0, 1, 1, 0, 2}},
        {83, {84, 0, 1, 3, 4}},
        {89, {90, 0, 1, 5, 0, 1, 2, 0x80, 3}},
        {97, {98, 0, 1, 1, 1, 2, 0, 40, 6}},
        {99, {100, 0, 1, 'a', 1, 'b'}},
        {101, {102, 0, 7, 8, 1, 'c', 1, 'd'}},
        {107, status},
        {115, {116, 0, 2, 'O', 'K'}},
        {117, prod},
        {119, {120, 0, 0, 5}},
        {123, market},
    };
}

TEST_F(DecoderTest, EveryLayoutDecodesWholeAndFailsCutShortAtEveryLength)
{
    for (const Layout& layout : Layouts())
    {
        SCOPED_TRACE("reply " + std::to_string(layout.reply[0]));
        kolm::Replies().faultNames.SetSize(96);
        kolm::Replies().unitNames.SetSize(96);
        EXPECT_EQ(Decode(layout.reply, layout.request), 0);
        for (std::size_t length = 1; length < layout.reply.size(); ++length)
        {
            // Cut copies on the heap, so that a read past the end is caught by the sanitizers too.
            Bytes cut(layout.reply.begin(), layout.reply.begin() + static_cast<long>(length));
            EXPECT_EQ(Decode(cut, layout.request), 12) << "length " << length;
        }
    }
}

TEST_F(DecoderTest, RevisionsAndTheirResultByte)
{
    EXPECT_EQ(Decode({15, 0, 7, 0, 3}, 14), 0);
    EXPECT_EQ(kolm::Replies().componentRevision, 7);
    EXPECT_EQ(kolm::Replies().functionRevision, 3);
    EXPECT_EQ(Decode({15, 1, 2, 0, 3}, 14), 1);
    EXPECT_EQ(kolm::Replies().componentRevision, 256 + 2);
}

TEST_F(DecoderTest, TimeslotColumnsStartWithCodeSevenAndKeepTheirTail)
{
    kolm::Replies().tsUsage.pcmA[3] = 9;
    EXPECT_EQ(Decode({42, 0, 2, 1, 2, 3, 4}, 41), 0);
    const OMS_kolm_ts_usage_list& list = kolm::Replies().tsUsage;
    EXPECT_EQ(list.count, 3);
    EXPECT_EQ((std::vector<int>{list.pcmA[0], list.pcmA[1], list.pcmA[2], list.pcmA[3]}),
              (std::vector<int>{7, 1, 2, 9}));
    EXPECT_EQ((std::vector<int>{list.pcmB[0], list.pcmB[1], list.pcmB[2]}), (std::vector<int>{7, 3, 4}));
    // 31 timeslots fill a column; 32 would write past it.
    Bytes full = {42, 0, 31};
    full.resize(3 + 62, 5);
    EXPECT_EQ(Decode(full, 41), 0);
    Bytes over = {42, 0, 32};
    over.resize(3 + 64, 5);
    EXPECT_EQ(Decode(over, 41), 12);
}

TEST_F(DecoderTest, NameEntriesAppendAndAnIndexOutsideEndsTheDecoding)
{
    kolm::Replies().faultNames.SetSize(48);
    EXPECT_EQ(Decode({44, 0, 2, 5, 2, 'A', 'B', 5, 1, 'C'}, 43), 0);
    EXPECT_EQ(kolm::Replies().faultNames[5], CString("ABC"));
    EXPECT_EQ(Decode({44, 0, 2, 6, 1, 'D', 48, 1, 'E'}, 43), 12);
    EXPECT_EQ(kolm::Replies().faultNames[6], CString("D"));
    // 96 names only for the longer reply.
    kolm::Replies().faultNames.SetSize(96);
    EXPECT_EQ(Decode({44, 0, 1, 50, 1, 'F'}, 43), 12);
    EXPECT_EQ(Decode({58, 0, 1, 95, 1, 'F'}, 57), 0);
}

TEST_F(DecoderTest, CapabilitiesAreExactlyTheListedOnes)
{
    kolm::Replies().capabilities[3] = 1;
    EXPECT_EQ(Decode({48, 0, 0, 0, 2, 26, 0, 66, 2, 1, 1}, 47), 0);
    const auto& map = kolm::Replies().capabilities;
    BYTE value = 0;
    EXPECT_EQ(map.GetCount(), 2);
    EXPECT_TRUE(map.Lookup(26, value) && value == 1);
    EXPECT_TRUE(map.Lookup(66, value) && value == 1);
    EXPECT_EQ(g_tcom_state, state_connected);
}

TEST_F(DecoderTest, ARefusedCapabilityListStopsTheLinkOfTheActiveMode)
{
    EXPECT_EQ(Decode({48, 5, 0, 0, 0}, 47), 5);
    EXPECT_EQ(g_tcom_state, state_disconnected);
    EXPECT_EQ(link.plsStops, 1);
    EXPECT_TRUE(link.ipStops.empty());
    Connect();
    g_tcp_ip_mode = 1;
    EXPECT_EQ(Decode({48, 5, 0, 0, 0}, 47), 5);
    EXPECT_EQ(link.plsStops, 1);
    EXPECT_EQ(link.ipStops, std::vector<int>{129});
}

TEST_F(DecoderTest, ElementReplies)
{
    EXPECT_EQ(Decode({74, 0, 90, 0, 1, 9}, 73), 0);
    EXPECT_EQ(kolm::Replies().element.id, 90);
    EXPECT_EQ(kolm::Replies().element.data[0], 9);
    EXPECT_EQ(Decode({74, 0, 31, 0, 11, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 73), 0);
    EXPECT_EQ(kolm::Replies().element.data[10], 9);
    EXPECT_EQ(Decode({74, 0, 31, 0, 3, 1, 2}, 73), 0);
    EXPECT_EQ(kolm::Replies().element.data[2], 4);
    EXPECT_EQ(Decode({74, 0, 7, 0, 1, 1}, 73), 16);
    EXPECT_TRUE(Logged("Unknown ElementId 7 received"));
}

TEST_F(DecoderTest, HistogramStaysZeroedOnAFailure)
{
    kolm::Replies().imbalance.value = 5;
    EXPECT_EQ(Decode({80, 3}, 79), 3);
    EXPECT_EQ(kolm::Replies().imbalance.value, 0);
}

TEST_F(DecoderTest, SoftwareInformationAlwaysSucceeds)
{
    EXPECT_EQ(Decode({54, 9, 0, 0, 0}, 53), 0);
}

TEST_F(DecoderTest, DetectedHardwareEntry)
{
    Bytes hw = {62, 0, 1};
    const Bytes entry = Entry83('A');
    hw.insert(hw.end(), entry.begin(), entry.end());
    EXPECT_EQ(Decode(hw, 61), 0);
    const DetectedHW_Info& e = kolm::Replies().detectedHW[0];
    EXPECT_EQ(e.firstValue, 1);
    EXPECT_EQ(e.funcType, 2);
    EXPECT_EQ(e.unitIndex, 3);
    EXPECT_EQ(e.variantCode, 0x1234);
    EXPECT_EQ(e.unitType, CString(std::string(12, ' ')));
    EXPECT_EQ(e.cabinet, 4);
    EXPECT_EQ(e.rackPosition, g_rackPosTypeConvTableObj.TextToID("A"));
    EXPECT_EQ(e.shelf, 5);
    EXPECT_EQ(e.slot, 6);
}

TEST_F(DecoderTest, RejectionsAndStrangeCodes)
{
    EXPECT_EQ(Decode({18, 57}, 57), 16);
    EXPECT_FALSE(Logged("Unknown signal 57 received"));
    EXPECT_EQ(Decode({18, 91}, 91), 16);
    EXPECT_TRUE(Logged("Unknown signal 91 received"));
    for (int code : {13, 114, 200, 0, 5, 125})
    {
        EXPECT_EQ(Decode({static_cast<unsigned char>(code), 0}, 47), 11);
        EXPECT_TRUE(Logged("Strange signal " + std::to_string(code) + " received")) << code;
    }
}

TEST_F(DecoderTest, AMonitorReportGoesToTheCallbackAndLeavesTheWaitAlone)
{
    static std::vector<int> reports;
    reports.clear();
    TCOM_Exit();
    TCOM_Init([](int) {},
              [](unsigned short id, OMS_kolm_result_type result, unsigned char length, char* data) {
                  reports.insert(reports.end(), {id, result, length, data[0]});
              },
              reinterpret_cast<HINSTANCE>(1));
    EXPECT_EQ(Decode({6, 1, 2, 0, 1, 42}, 47), 11);
    EXPECT_EQ(reports, (std::vector<int>{0x0102, 0, 1, 42}));
    EXPECT_EQ(Decode({6, 1, 2, 0, 2, 42}, 47), 11); // cut short: not reported
    EXPECT_EQ(reports.size(), 4u);
    EXPECT_TRUE(Logged("Reply 6 is shorter than its layout"));
}

TEST_F(DecoderTest, ACutReplyFailsItsRequestNotTheProgram)
{
    PostReply({48, 0});
    kolm::ExpectReply(47);
    EXPECT_EQ(StartTCOM_WaitLoop(), 12);
    EXPECT_EQ(GetErrorStatus(), 0);
    EXPECT_TRUE(Logged("Reply 48 does not fit its layout or its store"));
}

// ---- dumps ----

TEST_F(DecoderTest, SentAndReceivedPdusAreDumpedButPasswordsNever)
{
    EnableVelkTraces(0);
    EnableTraces(1);
    Bytes three = {14, 0, 1};
    SendUdata(0, 3, reinterpret_cast<char*>(three.data()));
    Bytes twentyFive;
    for (int i = 0; i < 25; ++i)
        twentyFive.push_back(static_cast<unsigned char>(200 + i % 50));
    SendUdata(0, 25, reinterpret_cast<char*>(twentyFive.data()));
    Bytes password(51, ' ');
    password[0] = 111;
    SendUdata(0, 51, reinterpret_cast<char*>(password.data()));
    password[0] = 109;
    SendUdata(0, 51, reinterpret_cast<char*>(password.data()));
    PostReply({112, 0});
    velk::PumpWaitingMessages();
    EXPECT_GOLDEN(ErrorFile(), "dumps.ok");
    EXPECT_EQ(link.sent.size(), 4u); // the password requests are sent, only never written down
}

} // namespace
} // namespace kolmtest
