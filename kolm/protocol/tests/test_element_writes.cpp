// The write-element requests against the station: their PDUs against a golden file, the size limits,
// how element 28 is cut into PDUs, and what each does with the link down.
#include "export_fixture.h"

#include "kolm/protocol/element_writes.h"
#include "test_support/golden.h"

#include <cstdio>
#include <memory>
#include <string>

namespace kolmtest
{
namespace
{

// Byte pairs are parted by single spaces, with none before the first. The widest piece, a space
// and two digits, fills the four-byte buffer exactly with its terminating zero, so a longer format
// needs a larger buffer.
std::string Hex(const Bytes& bytes)
{
    std::string out;
    char buffer[4];
    for (std::size_t i = 0; i < bytes.size(); ++i)
    {
        std::snprintf(buffer, sizeof buffer, i ? " %02X" : "%02X", bytes[i]);
        out += buffer;
    }
    return out;
}

// Alarm and fault inlets numbered from 1.
struct Inlets : AlarmLists
{
    // Alarms and faults are numbered separately, both from inlet 1. Alarm ids start at 100, so
    // inlet 1 has id 100 and inlet 3 has id 102, which keeps the two numbers apart in a dumped
    // PDU.
    Inlets(int alarms, int faults, const std::string& text = "T")
    {
        for (int i = 0; i < alarms; ++i)
        {
            ExternalAlarm& alarm = AddAlarm(i + 1, text.c_str());
            alarm.alarmId = 100 + i;
            alarm.severity = 2;
            alarm.type = 1;
        }
        for (int i = 0; i < faults; ++i)
        {
            ARAE_Fault& fault = AddFault(i + 1);
            fault.functionality = 3;
            fault.faultClass = 4;
            fault.antennaInstance = 5;
        }
    }
};

class ElementWriteTest : public ProtocolTest
{
protected:
    void SetUp() override
    {
        ProtocolTest::SetUp();
        Connect();
        // With an empty list the responder still answers, with result 0, so a test that doesn't
        // care about refusals needs no setup of its own.
        ReplyWith({});
    }
    // Answers every request in turn with these results (0 once they run out).
    void ReplyWith(std::vector<int> results)
    {
        pending = std::move(results);
        // The reply code is the request code plus one, so request 0x10 is answered with 0x11. One
        // result is used up per PDU, not per call: a write cut into three PDUs takes three. The
        // handler stays until a test assigns another onSend.
        link.onSend = [this](const Bytes& pdu)
        {
            int result = 0;
            if (!pending.empty())
            {
                result = pending.front();
                pending.erase(pending.begin());
            }
            PostReply({static_cast<unsigned char>(pdu[0] + 1), static_cast<unsigned char>(result)});
        };
    }
    std::vector<int> pending;
};

struct GoldenCase
{
    const char* name;
    std::function<int()> call;
};

// The name is printed in front of the PDUs, so renaming, adding or reordering a case changes the
// text that is compared with the golden file.
std::vector<GoldenCase> GoldenCases()
{
    // Static because the lambda refers to it without capturing it and runs after this function has
    // returned.
    static const BYTE kData[] = {0x12, 0x34};
    return {
        {"WriteElement", [] { return TCOM_WriteElement(1, 2, kData); }},
        {"WriteElementEmpty", [] { return TCOM_WriteElement(33, 0, nullptr); }},
        {"WriteKolmElement",
         []
         {
             Kolm_Identity identity;
             identity.name = "ALPHA";
             identity.description = "Site 7";
             return TCOM_WriteKolmElement(17, kKolmIdentityElement, identity);
         }},
        {"SetAlarmInlets_Element7",
         []
         {
             Inlets inlets(1, 1, "ABC");
             return TCOM_SetAlarmInlets_Element7(inlets.list, inlets.faults);
         }},
        {"SetAlarmInlets",
         []
         {
             Inlets inlets(1, 0, "");
             return TCOM_SetAlarmInlets(inlets.list, inlets.faults);
         }},
        {"SetAlarmInletsNone",
         []
         {
             Inlets inlets(0, 0);
             return TCOM_SetAlarmInlets(inlets.list, inlets.faults);
         }},
        {"SetHW_Info element 8",
         [] { return TCOM_SetHW_Info(static_cast<FuncType>(142), 2, "KDU 137 01", "R2A", "A1234", "free"); }},
        {"SetHW_Info request 95",
         []
         {
             HW_ProductionData production;
             production.firstDate[0] = 0x20;
             production.firstDate[1] = 0x03;
             production.firstDate[2] = 0x15;
             production.secondDate[0] = 0x21;
             production.secondDate[1] = 0x04;
             production.secondDate[2] = 0x16;
             return TCOM_SetHW_Info(static_cast<FuncType>(142), 2, "KDU 137 01", "R2A", "A1234", "free",
                                    production, "FD-X", 104);
         }},
        {"Set_ALD_UniqueId", [] { return TCOM_Set_ALD_UniqueId(3, "ALD-0001"); }},
    };
}

TEST_F(ElementWriteTest, EveryWriterSendsItsGoldenPdu)
{
    std::string out;
    for (const GoldenCase& c : GoldenCases())
    {
        // Without this, a case would also print the PDUs of the cases before it.
        link.sent.clear();
        const int result = c.call();
        out += std::string(c.name) + ":";
        for (const Bytes& pdu : link.sent)
            out += " [" + Hex(pdu) + "]";
        out += " -> " + std::to_string(result) + "\n";
    }
    EXPECT_GOLDEN(out, "element_pdus.ok");
    // A writer that leaves a global memory block allocated makes this count differ, even when its
    // PDU is right.
    EXPECT_EQ(velk::GlobalBlockCount(), blocksAtStart);
}

// The PDU is the data behind four bytes: request, element number and the length with its high byte
// first. Here 0x04B0 is 1200, so the whole PDU has 1204 bytes. A length above the limit or below
// zero gives 10 and sends nothing, which is why the count of sent PDUs is still 1 at the end.
TEST_F(ElementWriteTest, ElementDataIsAtMost1200Bytes)
{
    // One byte more than the limit, so the call with length 1201 has that much data behind its
    // pointer.
    const Bytes data(1201, 0x5A);
    EXPECT_EQ(TCOM_WriteElement(5, 1200, data.data()), 0);
    ASSERT_EQ(link.sent.size(), 1u);
    EXPECT_EQ(link.sent[0].size(), 1204u);
    EXPECT_EQ(Hex(Bytes(link.sent[0].begin(), link.sent[0].begin() + 4)), "10 05 04 B0");
    EXPECT_EQ(TCOM_WriteElement(5, 1201, data.data()), 10);
    EXPECT_EQ(TCOM_WriteElement(5, -1, data.data()), 10);
    Kolm_Identity identity;
    EXPECT_EQ(TCOM_WriteKolmElement(17, 1201, identity), 10);
    EXPECT_EQ(link.sent.size(), 1u);
}

// An alarm takes 66 bytes and a fault 5, with 2 more for the element: 18 * 66 + 5 + 2 = 1195.
// Nineteen alarms alone need 1254, above the limit of 1200, and since this element is not cut into
// pieces the call returns 10 without sending.
TEST_F(ElementWriteTest, Element7GoesInOnePduOrNotAtAll)
{
    Inlets fits(18, 1);
    EXPECT_EQ(TCOM_SetAlarmInlets_Element7(fits.list, fits.faults), 0);
    ASSERT_EQ(link.sent.size(), 1u);
    EXPECT_EQ(link.sent[0].size(), 4u + 1195);
    Inlets tooMany(19, 0);
    EXPECT_EQ(TCOM_SetAlarmInlets_Element7(tooMany.list, tooMany.faults), 10);
    EXPECT_EQ(link.sent.size(), 1u);
}

// What one PDU of element 28 should hold. The length counts the element data without the four
// header bytes, first and last are the flags that mark the ends of the series, and the other two
// are the entries in this piece.
struct Piece
{
    int length, first, last, alarms, faults;
};

TEST_F(ElementWriteTest, Element28IsCutIntoPdusOfAtMost1200Bytes)
{
    struct Case
    {
        int alarms, faults;
        std::vector<Piece> pieces;
    };
    // A piece has 4 fixed bytes, then 66 per alarm and 5 per fault, and alarms are placed before
    // faults. With 40 alarms and 10 faults, 18 alarms make 1192 and one fault 1197; another would
    // make 1202, so a new piece starts. The third holds the remaining 4 alarms and 8 faults: 4 +
    // 264 + 40 = 308. Empty lists still send one piece, flagged both first and last.
    const Case cases[] = {
        {40, 10, {{1197, 1, 0, 18, 1}, {1197, 0, 0, 18, 1}, {308, 0, 1, 4, 8}}},
        {2, 300, {{1196, 1, 0, 2, 212}, {444, 0, 1, 0, 88}}},
        {0, 0, {{4, 1, 1, 0, 0}}},
        {18, 0, {{1192, 1, 1, 18, 0}}},
    };
    for (const Case& c : cases)
    {
        link.sent.clear();
        Inlets inlets(c.alarms, c.faults);
        EXPECT_EQ(TCOM_SetAlarmInlets(inlets.list, inlets.faults), 0);
        ASSERT_EQ(link.sent.size(), c.pieces.size()) << c.alarms << "+" << c.faults;
        int nextFault = 1;
        for (std::size_t i = 0; i < c.pieces.size(); ++i)
        {
            const Bytes& pdu = link.sent[i];
            const Piece& p = c.pieces[i];
            ASSERT_EQ(pdu.size(), 4u + p.length);
            EXPECT_EQ(pdu[1], 28);
            EXPECT_EQ(pdu[2] * 256 + pdu[3], p.length);
            EXPECT_EQ(pdu[4], p.first);
            EXPECT_EQ(pdu[5], p.last);
            EXPECT_EQ(pdu[6], p.alarms);
            // The alarm entries start at offset 7, after the four header bytes, the two flags and
            // the alarm count, so the fault count moves with the number of alarms. With 18 alarms
            // it is at 7 + 1188 = 1195.
            const std::size_t faultCount = 7 + 66u * p.alarms;
            EXPECT_EQ(pdu[faultCount], p.faults);
            // Every ARAE entry goes once, in order.
            if (p.faults > 0)
            {
                EXPECT_EQ(pdu[faultCount + 1], nextFault);
            }
            // Carries the numbering into the next piece: after 212 faults the following one must
            // start with inlet 213. A skipped or repeated entry at a cut shows up there.
            nextFault += p.faults;
        }
    }
}

// Forty alarms and ten faults make three PDUs, one for each listed result. The refusal with 5
// doesn't stop the two that follow, and the later 7 doesn't replace it as the return value.
TEST_F(ElementWriteTest, Element28GoesOnAfterARefusalAndReturnsTheFirstFailure)
{
    Inlets inlets(40, 10);
    ReplyWith({5, 0, 7});
    EXPECT_EQ(TCOM_SetAlarmInlets(inlets.list, inlets.faults), 5);
    EXPECT_EQ(link.sent.size(), 3u);

    // A link lost after the first piece was taken leaves the element incomplete: not a success.
    link.sent.clear();
    link.onSend = [](const Bytes& pdu)
    {
        PostReply({static_cast<unsigned char>(pdu[0] + 1), 0});
        // The piece itself is answered with 0, so the 11 can only come from the link being down
        // when the second piece is due.
        g_tcom_state = state_disconnected;
    };
    EXPECT_EQ(TCOM_SetAlarmInlets(inlets.list, inlets.faults), 11);
    EXPECT_EQ(link.sent.size(), 1u);
}

// An entry is 66 bytes: inlet, type, alarm id, severity and 62 bytes of text. A short text is
// filled up with spaces, but an empty one gives zero bytes instead. Of the id only the low byte is
// kept: 300 - 256 = 44, or 0x2C.
TEST_F(ElementWriteTest, AlarmTextsAreCutOrPaddedTo62)
{
    struct Case
    {
        std::string text;
        Bytes field;
    };
    const Case cases[] = {
        {std::string(70, 'x'), Bytes(62, 'x')},
        {"abc",
         []
         {
             Bytes b = {'a', 'b', 'c'};
             b.insert(b.end(), 59, ' ');
             return b;
         }()},
        {"", Bytes(62, 0)},
    };
    for (const Case& c : cases)
    {
        CString text(c.text.c_str());
        ExternalAlarm alarm;
        alarm.inletNo = 9;
        alarm.type = 1;
        alarm.alarmId = 300; // the low byte travels
        alarm.severity = 4;
        // The alarm holds a pointer to the text, so the CString has to exist for as long as the
        // entry is being built.
        alarm.text = &text;
        const Bytes entry = kolm::ExternalAlarmEntry(alarm);
        ASSERT_EQ(entry.size(), 66u);
        EXPECT_EQ(Hex(Bytes(entry.begin(), entry.begin() + 4)), "09 01 2C 04");
        EXPECT_EQ(Bytes(entry.begin() + 4, entry.end()), c.field) << c.text;
    }
}

TEST_F(ElementWriteTest, ADelayedWriteWaitsForTheDelayAndTheReply)
{
    const BYTE data[] = {1};
    // Taken before the call, so the delay counts wherever in the write it falls. The unsigned
    // difference stays right even if the tick counter wraps in between.
    const DWORD start = GetTickCount();
    EXPECT_EQ(TCOM_WriteElement(25, 1, data, 200), 0);
    EXPECT_GE(GetTickCount() - start, 200u);
    ASSERT_EQ(link.sent.size(), 1u);
}

TEST_F(ElementWriteTest, NothingIsSentWhileTheLinkIsDown)
{
    g_tcom_state = state_disconnected;
    Inlets inlets(1, 1);
    const BYTE data[] = {1};
    Kolm_Identity identity;
    HW_ProductionData production;
    // The calls run while this array is being built, before the first comparison. The two plain
    // element writers report a link that is down as 12, the others as 11, so a caller can't test
    // for one common value.
    const std::pair<int, int> results[] = {
        {TCOM_WriteElement(1, 1, data), 12},
        {TCOM_WriteKolmElement(17, 120, identity), 12},
        {TCOM_SetAlarmInlets(inlets.list, inlets.faults), 11},
        {TCOM_SetAlarmInlets_Element7(inlets.list, inlets.faults), 11},
        {TCOM_SetHW_Info(static_cast<FuncType>(1), 0, "", "", "", ""), 11},
        {TCOM_SetHW_Info(static_cast<FuncType>(1), 0, "", "", "", "", production, "", 0), 11},
        {TCOM_Set_ALD_UniqueId(1, "x"), 11},
    };
    for (const auto& [got, expected] : results)
        EXPECT_EQ(got, expected);
    EXPECT_TRUE(link.sent.empty());
}

} // namespace
} // namespace kolmtest
