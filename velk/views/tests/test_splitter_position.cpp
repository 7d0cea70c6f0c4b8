// The splitter position helper: how a connection name gives its unit's number, and the positions of a
// station without an external DRU or DRU-splitter cables, and with an error pending.
#include "views_fixture.h"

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

} // namespace
