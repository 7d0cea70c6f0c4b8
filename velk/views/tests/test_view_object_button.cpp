// The object button as the screen shows it: a real owner-drawn button in a window, its picture read
// back pixel by pixel.
#include "views_fixture.h"

#include "velk/resources/view_resources.h"
#include "velk/views/view_object_button.h"

#include "platform/ui/gdi.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace
{

using namespace velk::ui;
using views_test::PixelAt;

constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr COLORREF kLightGrey = RGB(192, 192, 192);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kLightBlue = RGB(207, 220, 240);
constexpr COLORREF kDarkBlue = RGB(51, 51, 153);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr UINT kLight = velk::resources::IDB_LIGHT_STRIPES;
constexpr UINT kDark = velk::resources::IDB_DARK_STRIPES;

class ObjectButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        velk::resources::RegisterVelkResources();
        ASSERT_TRUE(host.Create());
    }
    void TearDown() override
    {
        for (auto& b : buttons)
            b->DestroyWindow();
        host.DestroyWindow();
        UnregisterResources("");
    }

    CViewObjectButton& MakeButton(int width, int height)
    {
        buttons.push_back(std::make_unique<CViewObjectButton>());
        CViewObjectButton& button = *buttons.back();
        EXPECT_TRUE(button.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW,
                                  CRect(4, 4, 4 + width, 4 + height), &host,
                                  100 + static_cast<UINT>(buttons.size())));
        return button;
    }

    views_test::CHostDialog host;
    std::vector<std::unique_ptr<CViewObjectButton>> buttons;
};

struct LookRow
{
    int state;
    BYTE external;
    BYTE faulty;
    UINT stripes;  // 0: a solid fill
    COLORREF fill; // the solid fill
    COLORREF edge;
};

// Every state with and without the external and faulty flags: the fill, the outline's colour and
// whether it is dotted. The faulty flag shows in states 3 and 4 only.
const LookRow kLooks[] = {
    {0, 0, 0, 0, kLightGrey, kGrey},  {0, 1, 0, 0, kLightGrey, kGrey},  {0, 0, 1, 0, kLightGrey, kGrey},
    {1, 0, 0, kLight, 0, kBlack},     {1, 1, 0, kLight, 0, kBlack},     {1, 0, 1, kLight, 0, kBlack},
    {1, 1, 1, kLight, 0, kBlack},     {2, 0, 0, kDark, 0, kYellow},     {2, 1, 0, kDark, 0, kYellow},
    {2, 0, 1, kDark, 0, kYellow},     {3, 0, 0, 0, kLightBlue, kBlack}, {3, 1, 0, 0, kLightBlue, kBlack},
    {3, 0, 1, 0, kRed, kBlack},       {3, 1, 1, 0, kRed, kBlack},       {4, 0, 0, 0, kDarkBlue, kYellow},
    {4, 1, 0, 0, kDarkBlue, kYellow}, {4, 0, 1, 0, kRed, kYellow},      {4, 1, 1, 0, kRed, kYellow},
};

TEST_F(ObjectButtonTest, EveryStateFillsOutlinesAndMarksAsItsTableSays)
{
    constexpr int kSide = 40;
    CViewObjectButton& button = MakeButton(kSide, kSide);
    for (const LookRow& row : kLooks)
        for (BYTE terminating : {BYTE(0), BYTE(1)})
        {
            SCOPED_TRACE(testing::Message()
                         << "state " << row.state << " external " << int(row.external) << " faulty "
                         << int(row.faulty) << " terminating " << int(terminating));
            button.SetExternal(row.external);
            button.SetFaulty(row.faulty);
            button.SetTermRE(terminating);
            button.SetButtonState(row.state);
            ResetGdiCounts();
            const GdiCounts aliveBefore = GdiObjectsAlive();
            const QImage picture = button.Grab();
            ASSERT_EQ(picture.width(), kSide);
            // At most one brush and two pens per paint, none left behind.
            EXPECT_LE(GdiObjectsMade().brushes, 1);
            EXPECT_LE(GdiObjectsMade().pens, 2);
            EXPECT_EQ(GdiObjectsAlive().Total(), aliveBefore.Total());

            // The fill, pixel for pixel away from the diagonal.
            for (int y = 2; y < 12; ++y)
                for (int x = 26; x < kSide - 2; ++x)
                {
                    const COLORREF expected =
                        row.stripes != 0 ? velk::resources::StripePixel(row.stripes, x, y) : row.fill;
                    ASSERT_EQ(PixelAt(picture, x, y), expected) << "at " << x << "," << y;
                }
            // The outline: solid, or one pixel on and one off along the top.
            const bool dotted = row.external && row.state != 0;
            for (int x = 4; x < kSide - 4; ++x)
            {
                const bool on = PixelAt(picture, x, 0) == row.edge;
                EXPECT_EQ(on, dotted ? (x % 2 == 0) : true) << "top edge at " << x;
                EXPECT_EQ(PixelAt(picture, kSide - 1, x) == row.edge || dotted, true)
                    << "right edge at " << x;
            }
            // The diagonal of a terminating unit, two pixels wide and black.
            EXPECT_EQ(PixelAt(picture, kSide / 2, kSide / 2) == kBlack, terminating == 1);
            EXPECT_EQ(PixelAt(picture, 30, 30) == kBlack, terminating == 1);
        }
}

TEST_F(ObjectButtonTest, TheCaptionIsDrawnInTheColourOfTheState)
{
    CViewObjectButton& button = MakeButton(60, 24);
    button.SetText("HIH", btfUnchanged);
    const struct
    {
        int state;
        COLORREF text;
    } rows[] = {{0, kGrey}, {1, kBlack}, {2, kWhite}, {3, kBlack}, {4, kWhite}};
    for (const auto& row : rows)
    {
        button.SetButtonState(row.state);
        const QImage picture = button.Grab();
        // The caption's strongest pixel, the one farthest from the face under it, is the text colour
        // (the edges of the glyphs are blended with the face).
        int farthest = -1;
        COLORREF ink = 0;
        for (int y = 2; y < picture.height() - 2; ++y)
            for (int x = 2; x < picture.width() - 2; ++x)
            {
                const COLORREF face = row.state == 1   ? velk::resources::StripePixel(kLight, x, y)
                                      : row.state == 2 ? velk::resources::StripePixel(kDark, x, y)
                                      : row.state == 0 ? kLightGrey
                                      : row.state == 3 ? kLightBlue
                                                       : kDarkBlue;
                const COLORREF p = PixelAt(picture, x, y);
                const int d = std::abs(GetRValue(p) - GetRValue(face)) +
                              std::abs(GetGValue(p) - GetGValue(face)) +
                              std::abs(GetBValue(p) - GetBValue(face));
                if (d > farthest)
                {
                    farthest = d;
                    ink = p;
                }
            }
        const int off = std::abs(GetRValue(ink) - GetRValue(row.text)) +
                        std::abs(GetGValue(ink) - GetGValue(row.text)) +
                        std::abs(GetBValue(ink) - GetBValue(row.text));
        EXPECT_LT(off, 60) << "state " << row.state << ": " << std::hex << ink;
    }
}

// The rows and the columns that hold the caption's ink: every pixel inside the outline that is not
// the fill of state 3 (light blue).
struct Ink
{
    std::set<int> rows;
    int left = 1 << 20;
    int right = -1;
};
Ink InkOf(const QImage& picture, int fromRow = 1, int toRow = -1)
{
    Ink ink;
    if (toRow < 0)
        toRow = picture.height() - 1;
    for (int y = std::max(1, fromRow); y < std::min(toRow, picture.height() - 1); ++y)
        for (int x = 1; x < picture.width() - 1; ++x)
            if (PixelAt(picture, x, y) != kLightBlue)
            {
                ink.rows.insert(y);
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
            }
    return ink;
}

TEST_F(ObjectButtonTest, CaptionsAreCentredByTheirCountedLines)
{
    constexpr int kHeight = 80;
    CViewObjectButton& button = MakeButton(60, kHeight);
    button.SetButtonState(3);
    const int line = QFontMetrics(button.GetWidget()->font()).height();
    auto inkWith = [&](const char* text, int flag)
    {
        button.SetText(text, flag);
        button.SetButtonState(3);
        return InkOf(button.Grab());
    };

    // "DXU" with flag 1 stands one character a line, the block centred; with 0 and 2 it is one line.
    const Ink vertical = inkWith("DXU", btfVertical);
    const Ink flat = inkWith("DXU", btfUnchanged);
    EXPECT_EQ(inkWith("DXU", btfLineFeeds).rows, flat.rows);
    ASSERT_FALSE(vertical.rows.empty());
    EXPECT_GT(*vertical.rows.rbegin() - *vertical.rows.begin(), 2 * line) << "three lines";
    EXPECT_LT(*flat.rows.rbegin() - *flat.rows.begin(), line) << "one line";
    EXPECT_NEAR((*vertical.rows.begin() + *vertical.rows.rbegin()) / 2.0, kHeight / 2.0, 3.0);
    EXPECT_NEAR((*flat.rows.begin() + *flat.rows.rbegin()) / 2.0, kHeight / 2.0, 3.0);
    // Each of the three lines is centred across the button.
    for (int n = 0; n < 3; ++n)
    {
        const int top = (kHeight - 3 * line) / 2 + n * line;
        button.SetText("DXU", btfVertical);
        button.SetButtonState(3);
        const Ink one = InkOf(button.Grab(), top, top + line);
        EXPECT_NEAR((one.left + one.right) / 2.0, 30.0, 2.0) << "line " << n;
    }

    // Two line feeds: flag 2 counts three lines, flag 0 centres them as if they were one, a line higher.
    const Ink counted = inkWith("A\nA\nA", btfLineFeeds);
    const Ink uncounted = inkWith("A\nA\nA", btfUnchanged);
    ASSERT_FALSE(counted.rows.empty());
    EXPECT_EQ(*uncounted.rows.begin() - *counted.rows.begin(), line);
    EXPECT_EQ(uncounted.rows.size(), counted.rows.size() - 0) << "three lines drawn either way";

    // An empty caption draws the face and nothing else.
    EXPECT_TRUE(inkWith("", btfLineFeeds).rows.empty());
}

TEST_F(ObjectButtonTest, ACaptionTallerThanTheButtonReachesBeyondItsEdges)
{
    // The same six lines in a tall and in a short button: the short one shows the tall one's middle,
    // moved by the difference of the (negative) margins.
    const char* const text = "W\nW\nW\nW\nW\nW";
    CViewObjectButton& tall = MakeButton(40, 150);
    CViewObjectButton& shortOne = MakeButton(40, 20);
    const int line = QFontMetrics(tall.GetWidget()->font()).height();
    for (CViewObjectButton* b : {&tall, &shortOne})
    {
        b->SetText(text, btfLineFeeds);
        b->SetButtonState(3);
    }
    const Ink high = InkOf(tall.Grab());
    const Ink low = InkOf(shortOne.Grab());
    const int shift = (20 - 6 * line) / 2 - (150 - 6 * line) / 2;
    std::set<int> expected;
    for (int row : high.rows)
        if (row + shift >= 1 && row + shift < 19)
            expected.insert(row + shift);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(low.rows, expected);
}

// The caption's layout is kept from one paint to the next: a button painted once and then given another
// text, size or font paints as a button made so.
TEST_F(ObjectButtonTest, ACaptionIsLaidOutAgainForANewTextSizeOrFont)
{
    LOGFONT large{};
    large.lfHeight = -17;
    CFont largeFont;
    ASSERT_TRUE(largeFont.CreateFontIndirect(&large));
    const struct
    {
        const char* what;
        const char* text;
        int width;
        CFont* font;
    } kChanges[] = {
        {"text", "DC24V/1", 40, nullptr},
        {"narrower", "TRU 8/19", 24, nullptr},
        {"font", "TRU 8/19", 40, &largeFont},
    };
    for (const auto& change : kChanges)
    {
        SCOPED_TRACE(change.what);
        CViewObjectButton& reused = MakeButton(40, 30);
        reused.SetText("TRU 8/19", btfUnchanged);
        reused.SetButtonState(3);
        const QImage first = reused.Grab();
        if (reused.GetText() != change.text)
            reused.SetText(change.text, btfUnchanged);
        reused.MoveWindow(4, 4, change.width, 30);
        if (change.font)
            reused.SetFont(change.font);
        reused.SetButtonState(3);

        CViewObjectButton& made = MakeButton(change.width, 30);
        if (change.font)
            made.SetFont(change.font);
        made.SetText(change.text, btfUnchanged);
        made.SetButtonState(3);
        const QImage expected = made.Grab();
        EXPECT_NE(expected, first);
        EXPECT_EQ(reused.Grab(), expected);
    }
}

TEST_F(ObjectButtonTest, AFocusChangeAloneKeepsThePicture)
{
    CViewObjectButton& button = MakeButton(40, 24);
    button.SetText("TRU", btfUnchanged);
    button.SetButtonState(4);
    const QImage before = button.Grab();
    button.SetFocus();
    EXPECT_EQ(button.Grab(), before);
}

TEST_F(ObjectButtonTest, KindsTypesAndVisibility)
{
    CViewObjectButton& button = MakeButton(40, 24);
    EXPECT_EQ(button.GetWgtType(), -1) << "a new button has no type";
    EXPECT_EQ(button.IsRU_Type(), oetUnknown);
    button.SetWgtType(17, oetRU);
    EXPECT_EQ(button.GetWgtType(), 17);
    button.SetWgtType(9, oetMiscObject);
    EXPECT_EQ(button.GetWgtType(), 9);
    EXPECT_EQ(button.IsRU_Type(), oetMiscObject);
    // Another kind stores nothing more and answers -1.
    button.SetWgtType(5, 2);
    EXPECT_EQ(button.GetWgtType(), -1);

    button.SetButtonState(4);
    button.SetVisible();
    EXPECT_EQ(button.GetButtonState(), 0);
    EXPECT_TRUE(button.IsWindowVisible());
    EXPECT_TRUE(button.IsWindowEnabled());
    button.SetButtonState(2);
    button.SetInvisible();
    EXPECT_EQ(button.GetButtonState(), 0);
    EXPECT_FALSE(button.IsWindowVisible());
    EXPECT_FALSE(button.IsWindowEnabled());
}

} // namespace
