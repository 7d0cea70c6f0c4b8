// The write-through road and the element data encodings every family of station exports shares.
#include "protocol_fixture.h"

#include "kolm/protocol/export_shapes.h"

namespace kolmtest
{
namespace
{

using kolm::ElementData;
using kolm::OnTimeout;

// Run puts two counting lambdas in place of the real station and IDB writes, so a test can tell
// from the counters which of the two ran. WriteThrough may change global_state, and the tests read
// it again afterwards.
class WriteThroughTest : public ProtocolTest
{
protected:
    // Runs the setter with a station write that answers `stationResult`; counts what ran.
    OMS_kolm_result_type Run(OMS_kolm_velk_state_type state, OMS_kolm_result_type stationResult,
                             OnTimeout onTimeout)
    {
        global_state = state;
        // Reset on each run; otherwise the counts of one table row would add up into the next.
        stationCalls = idbCalls = 0;
        return kolm::WriteThrough(
            [&]
            {
                ++stationCalls;
                return stationResult;
            },
            [&]
            {
                ++idbCalls;
                return oms_kolm_result_ok;
            },
            onTimeout);
    }
    int stationCalls = 0;
    int idbCalls = 0;
};

TEST_F(WriteThroughTest, StationFirstOnlyWhileTheStationsIdbIsHeld)
{
    struct Case
    {
        OMS_kolm_velk_state_type state;
        OMS_kolm_result_type station;
        OnTimeout onTimeout;
        OMS_kolm_result_type result;
        int stationCalls, idbCalls;
        OMS_kolm_velk_state_type after;
    };
    const auto C = oms_kolm_velk_state_connected;
    const auto CL = oms_kolm_velk_state_connected_local_IDB;
    const auto L = oms_kolm_velk_state_local;
    // The station's answer matters only in state C. A time-out there leaves C with keepState but
    // gives CL with dropToLocalIdb, while idb_changed needs dropToLocalIdbAlsoOnChange to do the
    // same. In CL and L the station lambda is not called, so its not_ok is not seen and the result
    // is the IDB lambda's ok.
    const Case cases[] = {
        {C, oms_kolm_result_ok, OnTimeout::keepState, oms_kolm_result_ok, 1, 1, C},
        {C, oms_kolm_result_not_ok, OnTimeout::dropToLocalIdb, oms_kolm_result_not_ok, 1, 0, C},
        {C, oms_kolm_result_timeout, OnTimeout::keepState, oms_kolm_result_timeout, 1, 0, C},
        {C, oms_kolm_result_timeout, OnTimeout::dropToLocalIdb, oms_kolm_result_timeout, 1, 0, CL},
        {C, oms_kolm_result_idb_changed, OnTimeout::dropToLocalIdb, oms_kolm_result_idb_changed, 1, 0, C},
        {C, oms_kolm_result_idb_changed, OnTimeout::dropToLocalIdbAlsoOnChange, oms_kolm_result_idb_changed,
         1, 0, CL},
        {CL, oms_kolm_result_not_ok, OnTimeout::dropToLocalIdb, oms_kolm_result_ok, 0, 1, CL},
        {L, oms_kolm_result_not_ok, OnTimeout::dropToLocalIdb, oms_kolm_result_ok, 0, 1, L},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.state << " station " << c.station);
        EXPECT_EQ(Run(c.state, c.station, c.onTimeout), c.result);
        EXPECT_EQ(stationCalls, c.stationCalls);
        EXPECT_EQ(idbCalls, c.idbCalls);
        EXPECT_EQ(global_state, c.after);
    }
}

TEST_F(WriteThroughTest, TheElementGoesOutAsOneWriteRequest)
{
    Connect();
    global_state = oms_kolm_velk_state_connected;
    // Answers are keyed by the first byte of the request, here 16; the reply 17 with result byte 0
    // accepts the write.
    link.answers[16] = {{17, 0}};
    int idbCalls = 0;
    const OMS_kolm_result_type result = kolm::WriteElementThrough(15, {1, 0x12, 0x34},
                                                                  [&]
                                                                  {
                                                                      ++idbCalls;
                                                                      return oms_kolm_result_ok;
                                                                  });
    EXPECT_EQ(result, oms_kolm_result_ok);
    EXPECT_EQ(idbCalls, 1);
    ASSERT_EQ(link.sent.size(), 1u);
    // Request 16, element 15, the length 3 as two bytes with the high one first, then the data
    // unchanged.
    EXPECT_EQ(link.sent[0], (Bytes{16, 15, 0, 3, 1, 0x12, 0x34}));
}

TEST(ElementDataTest, Encodings)
{
    ElementData data;
    // Byte and Word keep the low bits, so 0x1FF gives FF and 0x12345 gives 23 45. Signed writes a
    // sign character and the magnitude as a word: -300 becomes '-', 01, 2C, and zero counts as
    // '+'. Text pads with blanks or cuts to the given width.
    data.Byte(0x1FF).Word(0x12345).Signed(-300).Signed(0).Text("AB", 4).Text("ABCDEF", 3);
    EXPECT_EQ(data.Data(), (std::vector<BYTE>{0xFF, 0x23, 0x45, '-', 0x01, 0x2C, '+', 0, 0, 'A', 'B', ' ',
                                              ' ', 'A', 'B', 'C'}));
    // The factor is 10 unless given, and the fraction is dropped towards zero: -12.7 becomes -12,
    // not -13, and 72.5 becomes 72.
    EXPECT_EQ(ElementData::Scaled(272.9), 2729);
    EXPECT_EQ(ElementData::Scaled(-1.27), -12);
    EXPECT_EQ(ElementData::Scaled(0.0725, 1000), 72);
}

TEST(FileIdbTest, AnUnreadableFileRunsNoQuery)
{
    bool ran = false;
    EXPECT_FALSE(kolm::WithFileIdb("/nonexistent/velk.dbb", [&](CDBH_IDB_Obj&) { ran = true; }));
    EXPECT_FALSE(ran);
}

} // namespace
} // namespace kolmtest
