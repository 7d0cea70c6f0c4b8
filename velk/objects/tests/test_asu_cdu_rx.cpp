// The RX link between ASU and CDU on the real kolm: delay and loss as parameters of its own function
// in the station's resolution, in the texts and the map; an unreadable delay; no function; the MCPA as
// a plain passive unit.
#include "chain_station.h"

#include "velk/objects/units/unit_classes.h"

#include "test_support/golden.h"

#include <string>

namespace
{

using objects_test::CableTest;

class RxLinkTest : public CableTest
{
protected:
    // Links 114:0 and 117:0, each with the delay (raw, "RX0001") and loss ("RX0002") given; an MCPA.
    void HoldLinks(const idb_builder::Bytes& delay = {0, 0})
    {
        HoldChain(9, {{114, 0}, {117, 0}, {123, 0}}, {}, {}, {}, {},
                  {{{114, 0}, {{"RX0001", delay}, {"RX0002", {0, 0}}}},
                   {{117, 0}, {{"RX0001", {0, 0}}, {"RX0002", {0, 0}}}}});
    }
    CASU_CDU_RX_Obj& Link(int funcType)
    {
        auto* link = dynamic_cast<CASU_CDU_RX_Obj*>(manager->GetRU_Obj(FuncType(funcType), 0));
        if (link == nullptr)
        {
            ADD_FAILURE() << "no link " << funcType;
            static CASU_CDU_RX_Obj none(FuncType(114), 0);
            return none;
        }
        return *link;
    }
    static std::string Tail(CBaseObject& object)
    {
        CString info;
        object.GetInfo(info);
        const std::string text = info.GetString();
        const size_t at = text.find("\r\nLoss:");
        return at == std::string::npos ? text : text.substr(at);
    }
    static std::string Keys(CBaseObject& object)
    {
        CMapStringToString macro;
        object.GetMacroInfo(macro);
        CString loss("(none)"), delay("(none)");
        macro.Lookup("Loss", loss);
        macro.Lookup("Delay", delay);
        return std::string(loss.GetString()) + "|" + delay.GetString();
    }
};

// 1.0 dB is 85 steps of 3/256 dB (0.996 dB); 100 ns is 28 steps of 375/104 ns (101 ns), 1000 ns 277
// steps (999 ns). The two FuncTypes of one instance are two objects with parameters of their own.
TEST_F(RxLinkTest, DelayAndLossInTheStationsResolution)
{
    HoldLinks();
    CASU_CDU_RX_Obj& a = Link(114);
    CASU_CDU_RX_Obj& b = Link(117);
    ASSERT_NE(&a, &b);
    ASSERT_EQ(a.SetLoss(1.0), srOK);
    ASSERT_EQ(a.SetDelay(100), srOK);
    ASSERT_EQ(b.SetLoss(1.5), srOK);
    ASSERT_EQ(b.SetDelay(1000), srOK);
    WORD raw = 0;
    ASSERT_EQ(app->GetDelay(FuncType(114), 0, raw), srOK);
    EXPECT_EQ(Tail(a), "\r\nLoss: 0.996 dB\r\nDelay: 101 ns");
    EXPECT_EQ(Keys(a), "0.996 dB|101 ns");
    EXPECT_EQ(Tail(b), "\r\nLoss: 1.500 dB\r\nDelay: 999 ns");
    EXPECT_EQ(Keys(b), "1.500 dB|999 ns");
    // The delay goes to the low half of the caller's integer.
    int delay = 0x7FFF0000;
    EXPECT_EQ(b.GetDelay(delay), srOK);
    EXPECT_EQ(delay, 0x7FFF0000 | 999);
    CString info;
    a.GetInfo(info);
    EXPECT_GOLDEN(std::string(info.GetString()), "rx_link_info.txt");
    ExpectNoErrors();
}

// A delay of one byte cannot be read: "Unknown", the loss still shown. Without a function: the check,
// 25, the outputs untouched.
TEST_F(RxLinkTest, UnreadableDelayAndNoFunction)
{
    HoldLinks({7});
    EXPECT_EQ(Tail(Link(114)), "\r\nLoss: 0.000 dB\r\nDelay: Unknown");
    EXPECT_EQ(Keys(Link(114)), "0.000 dB|Unknown");
    ExpectNoErrors();
    CASU_CDU_RX_Obj bare(FuncType(114), 0);
    int delay = 5;
    double loss = 5;
    EXPECT_EQ(bare.GetDelay(delay), srError);
    EXPECT_EQ(bare.GetLoss(loss), srError);
    EXPECT_EQ(bare.SetDelay(1), srError);
    EXPECT_EQ(bare.SetLoss(1), srError);
    EXPECT_EQ(delay, 5);
    EXPECT_EQ(loss, 5);
    EXPECT_NE(NewErrors().find("m_funcIdList.GetSize() > 0"), std::string::npos);
    ClearErrorStatus();
}

// The MCPA's texts are a plain passive unit's, its table the passive units'.
TEST_F(RxLinkTest, McpaIsAPlainPassiveUnit)
{
    HoldLinks();
    auto* mcpa = dynamic_cast<CMCPA_Obj*>(manager->GetRU_Obj(FuncType(123), 0));
    ASSERT_NE(mcpa, nullptr);
    CString info, plain;
    mcpa->GetInfo(info);
    mcpa->CRU_PassiveObj::GetInfo(plain);
    EXPECT_EQ(info, plain);
    CRU_PassiveObj passive("MCPA", 0, FuncType(123), -1, Velk_ObjectType(-1));
    EXPECT_EQ(mcpa->GetNoOfOperations(), passive.GetNoOfOperations());
    ExpectNoErrors();
}

} // namespace
