// The radio object button: its inner ways drawn over the unit's own look, one colour per way kind,
// and switched by the path filter.
#include "views_fixture.h"

#include "velk/views/radio_view_object_button.h"

#include <gtest/gtest.h>

namespace
{

using namespace velk::ui;
using views_test::PixelAt;

// Each test gets a fresh host dialog with one 60 by 60 button on it. The button is a child of the
// host, so the host is created first and destroyed last.
class RadioButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        velk::resources::RegisterVelkResources();
        ASSERT_TRUE(host.Create());
        ASSERT_TRUE(button.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(4, 4, 64, 64), &host, 101));
        button.SetButtonState(3);
    }
    void TearDown() override
    {
        button.DestroyWindow();
        host.DestroyWindow();
        UnregisterResources("");
    }

    // A way across the button at height y, holding the functions given.
    static CableInfo Way(DepWayID kind, int y, std::initializer_list<FuncId> functions = {})
    {
        // Both ends share y, so the line is horizontal from x 5 to x 55 and a sample at x 30 falls
        // in its middle.
        CableInfo way;
        way.wayId = kind;
        way.startX = 5;
        way.startY = y;
        way.endX = 55;
        way.endY = y;
        for (const FuncId& f : functions)
            way.functions.Add(f);
        return way;
    }
    // A cable record of a function.
    static CableInfo Cable(int funcType, BYTE instance)
    {
        // Just the two fields that name a function are set, since the filter tests look a way up
        // by type and instance together.
        CableInfo cable;
        cable.funcType = FuncType(funcType);
        cable.instance = instance;
        return cable;
    }

    views_test::CHostDialog host;
    CRadioViewObjectButton button;
};

TEST_F(RadioButtonTest, EachWayKindHasItsColourAndTheOthersTheCurrentPen)
{
    CArray<CableInfo> ways;
    const struct
    {
        DepWayID kind;
        COLORREF colour;
    } rows[] = {
        {dwTX, RGB(0, 0, 0)},      {dwRXA, RGB(0, 128, 64)}, {dwRXB, RGB(0, 0, 255)}, {dwRXC, RGB(128, 0, 0)},
        {dwRXD, RGB(255, 128, 0)}, {dwPFWD, RGB(0, 0, 0)},   {dwPREF, RGB(0, 0, 0)},
    };
    // The seven ways lie 6 apart, at 6, 12 and so on to 42. That keeps them inside the button's
    // height and leaves background to sample 2 below each line.
    int y = 6;
    for (const auto& row : rows)
    {
        ways.Add(Way(row.kind, y));
        y += 6;
    }
    button.SetRadioWays(ways);
    // The counts restart here, so the pen check after the painting does not include pens made
    // during setup.
    ResetGdiCounts();
    const QImage picture = button.Grab();
    y = 6;
    for (const auto& row : rows)
    {
        EXPECT_EQ(PixelAt(picture, 30, y), row.colour) << "way " << int(row.kind);
        EXPECT_EQ(PixelAt(picture, 30, y + 2), RGB(207, 220, 240)) << "one pixel wide";
        y += 6;
    }
    EXPECT_EQ(GdiObjectsAlive().pens, 0) << "the five pens are deleted";
    // A focus change alone keeps the lines.
    button.SetFocus();
    EXPECT_EQ(button.Grab(), picture);
}

TEST_F(RadioButtonTest, TheFilterSwitchesTheFirstWayOfTheCableAndARepaintShowsIt)
{
    const FuncId feeder{FuncType(20), 1};
    CArray<CableInfo> ways;
    // The feeder stands second in this way. A search that looked at just the first function of a
    // way would miss it and hide the RXB way instead.
    ways.Add(Way(dwRXA, 10, {{FuncType(3), 0}, feeder}));
    ways.Add(Way(dwRXB, 20, {feeder}));
    ways.Add(Way(dwTX, 30, {{FuncType(21), 4}}));
    button.SetRadioWays(ways);
    ways.RemoveAll();
    EXPECT_EQ(button.GetRadioWays().GetSize(), 3) << "the button keeps its own copy";

    button.EnableRadioWay(Cable(20, 1), 0);
    EXPECT_FALSE(button.GetRadioWays()[0].IsShown());
    EXPECT_TRUE(button.GetRadioWays()[1].IsShown()) << "only the first way that holds the cable";
    button.EnableRadioWay(Cable(20, 2), 0);
    EXPECT_TRUE(button.GetRadioWays()[1].IsShown()) << "another instance is another function";
    EXPECT_TRUE(button.GetRadioWays()[2].IsShown());

    button.Invalidate();
    QImage picture = button.Grab();
    EXPECT_EQ(PixelAt(picture, 30, 10), RGB(207, 220, 240)) << "a hidden way is not drawn";
    EXPECT_EQ(PixelAt(picture, 30, 20), RGB(0, 0, 255));
    // The RXA way is hidden by now but must still be found as the first match. If the search
    // passed over hidden ways, this call would reach the RXB way and height 10 would stay
    // background.
    button.EnableRadioWay(Cable(20, 1), 1);
    button.Invalidate();
    picture = button.Grab();
    EXPECT_EQ(PixelAt(picture, 30, 10), RGB(0, 128, 64));
}

} // namespace
