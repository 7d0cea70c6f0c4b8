// The feeder on the real kolm: its loss and delay through the station parameters of its function, in
// the information text and the macro map, and the nine feeder FuncTypes built into this one class.
#include "unit_station.h"

#include "velk/objects/unit_class_table.h"
#include "velk/objects/units/unit_classes.h"

#include <string>

namespace
{

using objects_test::UnitStationTest;

constexpr FuncType kFeeder = FuncType(18);

class FeederTest : public UnitStationTest
{
protected:
    // A feeder whose parameter list holds the delay and the loss with the raw values given (the loss of
    // one or two bytes).
    void HoldFeeder(const idb_builder::Bytes& loss = {0, 0})
    {
        struct Images : IdbTest
        {
            using IdbTest::Load;
            using IdbTest::WithParameters;
        };
        idb_builder::ImageRequest request;
        request.units = objects_test::StationUnits();
        request.units.push_back({KindOf(kFeeder), 7, kFeeder, 0});
        const idb_builder::Bytes image =
            Images::WithParameters(request, {{{18, 0}, {{"RX0001", {0, 0}}, {"RX0002", loss}}}});
        DropIdb();
        global_IDB = new CDBH_IDB_Obj();
        ASSERT_EQ(Images::Load(*global_IDB, image), oms_kolm_result_ok);
        SetState(2);
    }
    static std::string Tail(CFeederObj& feeder)
    {
        CString text;
        feeder.GetInfo(text);
        const int at = text.Find("\r\nLoss:");
        return at < 0 ? std::string() : std::string(text.Mid(at).GetString());
    }
};

TEST_F(FeederTest, LossAndDelayAsTheStationParametersHoldThem)
{
    HoldFeeder();
    CFeederObj feeder(kFeeder, 0);
    feeder.AddFuncId(kFeeder, 0);
    ASSERT_EQ(feeder.SetLoss(1.5), srOK);
    ASSERT_EQ(feeder.SetDelay(0), srOK);
    EXPECT_EQ(Tail(feeder), "\r\nLoss: 1.500 dB\r\nDelay: 0 ns");
    ASSERT_EQ(feeder.SetDelay(0x10000 + 375), srOK); // the low 16 bits
    WORD delay = 0;
    EXPECT_EQ(feeder.GetDelay(delay), srOK);
    EXPECT_EQ(delay, 375);
    CMapStringToString macro;
    feeder.GetMacroInfo(macro);
    CString loss, shownDelay;
    EXPECT_TRUE(macro.Lookup("Loss", loss));
    EXPECT_TRUE(macro.Lookup("Delay", shownDelay));
    EXPECT_EQ(loss, "1.500 dB");
    EXPECT_EQ(shownDelay, "375 ns");
    EXPECT_TRUE(macro.Lookup("Product No", loss)); // the unit base's entries first
    EXPECT_EQ(NewErrors(), "");
}

TEST_F(FeederTest, ALossBeyondTheStationsRangeIsUnknown)
{
    HoldFeeder();
    CFeederObj feeder(kFeeder, 0);
    feeder.AddFuncId(kFeeder, 0);
    // The raw value 0x8000 is -384 dB, the edge of the range.
    ASSERT_EQ(feeder.SetLoss(-384.0), srOK);
    EXPECT_EQ(Tail(feeder).substr(0, 19), "\r\nLoss: -384.000 dB");
    // A value of three bytes is no loss the station writes.
    HoldFeeder({0, 1, 2});
    CFeederObj wrong(kFeeder, 0);
    wrong.AddFuncId(kFeeder, 0);
    EXPECT_EQ(Tail(wrong), "\r\nLoss: Unknown\r\nDelay: 0 ns");
    CMapStringToString macro;
    wrong.GetMacroInfo(macro);
    CString shown;
    EXPECT_TRUE(macro.Lookup("Loss", shown));
    EXPECT_EQ(shown, "Unknown");
    CFeederObj bare(kFeeder, 0);
    double loss = 7;
    WORD delay = 7;
    EXPECT_EQ(bare.GetLoss(loss), srUndefined);
    EXPECT_EQ(bare.GetDelay(delay), srUndefined);
    EXPECT_EQ(bare.SetLoss(1), srUndefined);
    EXPECT_EQ(bare.SetDelay(1), srUndefined);
    EXPECT_EQ(loss, 7);
    EXPECT_EQ(delay, 7);
    EXPECT_NE(NewErrors().find("m_funcIdList.GetSize() > 0"), std::string::npos);
    ClearErrorStatus();
}

TEST_F(FeederTest, EveryFeederFuncTypeIsThisClass)
{
    for (const int funcType : {18, 19, 38, 39, 40, 41, 49, 71, 72})
    {
        const UnitClassBinding* row = FindUnitClassBinding(FuncType(funcType));
        ASSERT_NE(row, nullptr) << funcType;
        EXPECT_STREQ(row->className, "CFeederObj");
        EXPECT_EQ(*row->type, typeid(CFeederObj));
    }
}

} // namespace
