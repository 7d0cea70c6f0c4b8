// The six loss cable classes on the real kolm: the loss as the cable-loss parameter of the cable's own
// function, in the station's resolution, in the information text and the macro map; unreadable and
// hostile values; a cable without a function.
#include "chain_station.h"

#include "velk/objects/units/unit_classes.h"

#include "test_support/golden.h"

#include <string>
#include <typeinfo>
#include <vector>

namespace
{

using objects_test::CableTest;

class CableLossTest : public CableTest
{
protected:
    // The cables given, each holding the cable-loss parameter with the raw value given, each between
    // CDUs 0 and 1 on the RX way of a transceiver of its own.
    void HoldLosses(const std::vector<std::pair<int, idb_builder::Bytes>>& cables)
    {
        std::vector<objects_test::Fn> units = {{4, 0}, {4, 1}};
        std::vector<idb_builder::UnitWay> ways;
        std::vector<idb_builder::UnitPorts> ports;
        std::map<std::pair<int, int>, idb_builder::ParameterValues> parameters;
        int transceiver = 0;
        for (const auto& [funcType, raw] : cables)
        {
            units.push_back({1, transceiver});
            units.push_back({funcType, 0});
            ways.push_back({1, transceiver, 1, {{4, 0}, {funcType, 0}, {4, 1}}});
            ports.push_back({1, transceiver, 1, {4, 0}, {44, 45}});
            ports.push_back({1, transceiver, 1, {4, 1}, {206}});
            parameters[{funcType, 0}] = {{"RX0001", raw}};
            ++transceiver;
        }
        HoldChain(9, units, ways, ports, {}, {}, parameters);
    }
    // The information text from its loss line on.
    static std::string LossLine(CCableObj& cable)
    {
        CString info;
        cable.GetInfo(info);
        const std::string text = info.GetString();
        const size_t at = text.find("\r\nCable Loss:");
        return at == std::string::npos ? text : text.substr(at);
    }
    static std::string LossKey(CCableObj& cable)
    {
        CMapStringToString macro;
        cable.GetMacroInfo(macro);
        CString value;
        return macro.Lookup("Loss", value) ? value.GetString() : "(none)";
    }
};

// Each loss class reached as the object manager builds it, through its own setter and getter.
struct LossClass
{
    int funcType;
    const std::type_info* type;
    ServiceResult (*set)(CCableObj&, double);
    ServiceResult (*get)(CCableObj&, double&);
};

template <class C> ServiceResult SetOn(CCableObj& cable, double loss)
{
    return dynamic_cast<C&>(cable).SetCableLoss(loss);
}
template <class C> ServiceResult GetOn(CCableObj& cable, double& loss)
{
    return dynamic_cast<C&>(cable).GetCableLoss(loss);
}
ServiceResult GetFeederCable(CCableObj& cable, double& loss)
{
    return dynamic_cast<CFeederCableObj&>(cable).GetCable_Loss(loss);
}
template <class C> LossClass Row(int funcType)
{
    return {funcType, &typeid(C), &SetOn<C>, &GetOn<C>};
}

const std::vector<LossClass>& LossClasses()
{
    static const std::vector<LossClass> rows = []
    {
        std::vector<LossClass> all = {Row<CHLOUT_HLIN_CableObj>(57), Row<CCAB_CAB_HLIO_CableObj>(69),
                                      Row<CCAB_HLOUT_CableObj>(68),  Row<CCAB_HLIN_CableObj>(67),
                                      Row<CRRU_RXBP_CableObj>(105),  Row<CRRU_RXBP_CableObj>(106)};
        for (int feeder : {27, 28, 42, 43, 44, 45, 50, 73, 74})
            all.push_back({feeder, &typeid(CFeederCableObj), &SetOn<CFeederCableObj>, &GetFeederCable});
        return all;
    }();
    return rows;
}

// 1.0 dB is 85 steps of 3/256 dB and comes back as 0.996 dB; -0.75 dB is exactly -64 steps.
TEST_F(CableLossTest, EveryLossClassWritesAndReadsItsOwnFunctionsLoss)
{
    for (const LossClass& row : LossClasses())
    {
        SCOPED_TRACE(row.funcType);
        HoldLosses({{row.funcType, {0, 0}}});
        CCableObj& cable = Cable(row.funcType, 0);
        ASSERT_EQ(typeid(cable), *row.type);
        ASSERT_EQ(row.set(cable, 1.0), srOK);
        double loss = 0;
        ASSERT_EQ(row.get(cable, loss), srOK);
        EXPECT_DOUBLE_EQ(loss, 85 * 3.0 / 256);
        EXPECT_EQ(LossLine(cable), "\r\nCable Loss: 0.996 dB");
        EXPECT_EQ(LossKey(cable), "0.996 dB");
        ASSERT_EQ(row.set(cable, -0.75), srOK);
        EXPECT_EQ(LossLine(cable), "\r\nCable Loss: -0.750 dB");
        EXPECT_EQ(LossKey(cable), "-0.750 dB");
        // The naming rules name no end of 73 and 74 on a transceiver's RX way: their connection points
        // are not the loss's concern.
        NewErrors();
        ClearErrorStatus();
        manager->DeleteObjects();
    }
}

// Two feeder cables each keep the loss of their own function.
TEST_F(CableLossTest, TwoFeederCablesNeverShareALoss)
{
    HoldLosses({{44, {0, 0}}, {73, {0, 0}}});
    auto& first = dynamic_cast<CFeederCableObj&>(Cable(44, 0));
    auto& second = dynamic_cast<CFeederCableObj&>(Cable(73, 0));
    ASSERT_EQ(first.SetCableLoss(1.5), srOK);
    ASSERT_EQ(second.SetCableLoss(-0.75), srOK);
    double loss = 0;
    EXPECT_EQ(first.GetCable_Loss(loss), srOK);
    EXPECT_DOUBLE_EQ(loss, 1.5);
    EXPECT_EQ(second.GetCable_Loss(loss), srOK);
    EXPECT_DOUBLE_EQ(loss, -0.75);
    double stored = 0;
    EXPECT_EQ(app->GetCableLoss(FuncType(44), 0, stored), srOK);
    EXPECT_DOUBLE_EQ(stored, 1.5);
    EXPECT_EQ(NewErrors(), "");
}

// Values the station does not write: a loss of one byte is unsigned, one of three bytes no loss at all.
TEST_F(CableLossTest, UnreadableAndHostileValues)
{
    struct Case
    {
        idb_builder::Bytes raw;
        ServiceResult result;
        const char* line;
        const char* key;
    };
    const Case cases[] = {
        {{200}, srOK, "\r\nCable Loss: 2.344 dB", "2.344 dB"},
        {{0x80, 0x00}, srOK, "\r\nCable Loss: -384.000 dB", "-384.000 dB"},
        {{0, 1, 2}, srUndefined, "\r\nCable Loss: Unknown", "Unknown"},
        {{}, srUndefined, "\r\nCable Loss: Unknown", "Unknown"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        HoldLosses({{57, c.raw}});
        auto& cable = dynamic_cast<CHLOUT_HLIN_CableObj&>(Cable(57, 0));
        double loss = 0;
        EXPECT_EQ(cable.GetCableLoss(loss), c.result);
        EXPECT_EQ(LossLine(cable), c.line);
        EXPECT_EQ(LossKey(cable), c.key);
        EXPECT_EQ(NewErrors(), "");
        manager->DeleteObjects();
    }
}

// Without a function nothing is asked: the check's text, 25, the caller's loss as it was.
TEST_F(CableLossTest, ACableWithoutAFunction)
{
    HoldLosses({{57, {0, 10}}});
    CHLOUT_HLIN_CableObj bare(FuncType(57), 0);
    double loss = 7;
    EXPECT_EQ(bare.GetCableLoss(loss), srError);
    EXPECT_EQ(loss, 7);
    EXPECT_NE(NewErrors().find("m_funcIdList.GetSize() > 0"), std::string::npos);
    ClearErrorStatus();
    EXPECT_EQ(bare.SetCableLoss(1.0), srError);
    EXPECT_NE(NewErrors().find("m_funcIdList.GetSize() > 0"), std::string::npos);
    ClearErrorStatus();
    double stored = 0;
    EXPECT_EQ(app->GetCableLoss(FuncType(57), 0, stored), srOK);
    EXPECT_DOUBLE_EQ(stored, 10 * 3.0 / 256); // untouched
}

// The whole information text of a loss cable, byte for byte.
TEST_F(CableLossTest, InformationTextGolden)
{
    HoldLosses({{57, {0, 128}}}); // 1.5 dB
    CString info;
    Cable(57, 0).GetInfo(info);
    EXPECT_GOLDEN(std::string(info.GetString()), "cable_loss_info.txt");
    EXPECT_EQ(NewErrors(), "");
}

} // namespace
