// The splitter position helper: how a connection name gives its unit's number, the positions of a
// station without an external DRU or DRU-splitter cables, and with an error pending, and the positions
// the DRU-splitter cables of a station give.
#include "chain_station.h"
#include "views_fixture.h"

#include "velk/resources/cabinet_resources.h"
#include "velk/views/cabinet/cabinetfazoV2_view.h"
#include "velk/views/cabinet/cabinetgexoV2_view.h"
#include "velk/views/cabinet/splitter_position.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{

using velk::views::cabinet::ConnectionNumber;
using velk::views::cabinet::GetDRU_Inst;
using velk::views::cabinet::GetSplitterPos;
using velk::views::cabinet::IsExternalSplitter;

TEST(SplitterPositionTest, AConnectionNameGivesTheLeadingDigitsAfterItsFirstBlank)
{
    struct Case
    {
        const char* name;
        std::optional<int> number;
    };
    const Case cases[] = {
        {"DRU 3", 3},
        {"Splitter 12 RXA", 12}, // up to the first character that is no digit
        {"DRU 4b", 4},
        {"42", 42}, // without a blank the whole name
        {"DRU", 0}, // without digits 0
        {"DRU x1", 0},
        {"DRU 2147483647", 2147483647},
        {"DRU 2147483648", std::nullopt}, // past 32 bits: no unit at all
        {"DRU 99999999999999999999", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConnectionNumber(c.name), c.number) << c.name;
}

class SplitterStationTest : public views_test::ViewsTest
{
};

TEST_F(SplitterStationTest, ASplitterNoCableReachesStandsUnderTheFirstDrusAndAPendingErrorPutsItNowhere)
{
    HoldObjects(32, {{7, 0, 'E'}, {0, 0, 'E'}, {118, 0, 'E'}, {118, 1, 'E'}});
    // No external DRU: no splitter is external and no way is asked.
    EXPECT_FALSE(IsExternalSplitter(*manager, 0));
    EXPECT_EQ(GetDRU_Inst(*manager, FuncType(132), 0), 0);
    EXPECT_EQ(GetSplitterPos(*manager, 0), 0);
    EXPECT_EQ(GetSplitterPos(*manager, 1), 0);
    EXPECT_FALSE(velk::ErrorPending());

    NewErrors();
    VELK_RAISE("an earlier query failed");
    EXPECT_EQ(GetSplitterPos(*manager, 0), -1);
    ClearErrorStatus();
}

// Seven DRUs (functions 2d and 2d + 1 make DRU d), five splitters and their DRU-splitter cables (RX A
// 132, RX B 133), each on a DRU's receive way between the splitter and the DRU; the external DRU's
// main unit has splitter 4 on its RX A way.
class SplitterCableTest : public objects_test::CableTest
{
protected:
    struct CableRow
    {
        int funcType, instance, splitter, dru;
    };
    // Splitter 0: RX A to DRU 3, RX B to DRU 4; 1: DRU 1; 2: DRU 6; 3: DRU 4, then DRU 2; 4: DRU 5.
    static std::vector<CableRow> Cables()
    {
        return {{132, 0, 0, 3}, {133, 0, 0, 4}, {132, 1, 1, 1}, {132, 2, 2, 6},
                {132, 3, 3, 4}, {132, 4, 3, 2}, {132, 5, 4, 5}};
    }
    void HoldCables(const std::vector<CableRow>& cables, bool external, int cabinetType = 32)
    {
        std::vector<objects_test::Fn> units;
        for (int t = 0; t < 14; ++t)
            units.push_back({1, t});
        for (int s = 0; s < 5; ++s)
            units.push_back({118, s});
        std::vector<idb_builder::UnitWay> ways;
        for (const CableRow& c : cables)
        {
            units.push_back({c.funcType, c.instance});
            ways.push_back({1,
                            2 * c.dru,
                            BYTE(c.funcType == 132 ? dwRXA : dwRXB),
                            {{118, c.splitter}, {c.funcType, c.instance}, {1, 2 * c.dru}}});
        }
        if (external)
        {
            units.push_back({137, 0});
            ways.push_back({1, 1, BYTE(dwRXA), {{137, 0}, {118, 4}}});
        }
        HoldChain(cabinetType, units, ways, {});
    }
};

TEST_F(SplitterCableTest, TheDrusItsCablesReachGiveASplittersPosition)
{
    // The connection names as the cables give them: the splitter, its port, the DRU, its port.
    HoldCables(Cables(), true);
    const struct
    {
        int splitter;
        int position;
        const char* why;
    } cases[] = {
        {0, 2, "RX A to DRU 3, RX B to DRU 4: the higher DRU"},
        {1, 0, "DRU 1 only"},
        {2, 0, "DRU 6 is under no position"},
        {3, 1, "of two RX A cables the later one, to DRU 2"},
        {4, -1, "on the external DRU's way, despite its cable to DRU 5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetSplitterPos(*manager, c.splitter), c.position) << c.why;
    EXPECT_TRUE(IsExternalSplitter(*manager, 4));
    EXPECT_FALSE(IsExternalSplitter(*manager, 0));
    EXPECT_EQ(GetDRU_Inst(*manager, FuncType(133), 0), 4);
    EXPECT_FALSE(velk::ErrorPending());
}

// The V2 pages draw each splitter at its position, the later of two on one position; the external
// splitter nowhere.
class SplitterPageTest : public SplitterCableTest
{
protected:
    void SetUp() override
    {
        SplitterCableTest::SetUp();
        velk::resources::RegisterVelkResources();
        velk::views::ResetViewModule();
    }
    void TearDown() override
    {
        velk::views::ResetViewModule();
        velk::ui::UnregisterResources("");
        SplitterCableTest::TearDown();
    }
};

TEST_F(SplitterPageTest, V2PagesShowNoExternalSplitter)
{
    using namespace velk::resources;
    const UINT buttons[] = {IDC_CAB_SPLITTER_0, IDC_CAB_SPLITTER_1, IDC_CAB_SPLITTER_2};
    for (int type : {44, 43})
    {
        SCOPED_TRACE(type);
        HoldCables(Cables(), true, type);
        const auto expect = [&buttons](CCabinetFamilyView& page)
        {
            // Splitters 1 and 2 on position 0 (the later shown), 3 on 1, 0 on 2; 4 is external.
            const int shown[] = {2, 3, 0};
            for (int p = 0; p < 3; ++p)
            {
                EXPECT_EQ(page.Button(buttons[p])->GetWgtType(), 118) << p;
                EXPECT_EQ(page.Button(buttons[p])->GetWgtInstance(), shown[p]) << p;
            }
        };
        if (type == 44)
        {
            views_test::PageHost<CCabinetGexoV2_View> host(0);
            ASSERT_TRUE(host.Open());
            expect(host.page);
        }
        else
        {
            views_test::PageHost<CCabinetFazoV2_View> host(0);
            ASSERT_TRUE(host.Open());
            expect(host.page);
        }
    }
}

} // namespace
