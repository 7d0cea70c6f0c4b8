/*
 * Draws small figures through a CDC onto an in-memory image and compares pixels with the colours
 * the Win32 GDI rules call for. Paint fills an image with kGround, lets a callback draw on it and
 * hands the image back; Ink and ColumnHolds reduce such an image to a bounding box or a yes/no.
 * Callbacks capture locals by reference, so measurements made while drawing can be checked
 * afterwards. The object counts and the system colours are state beyond a single test, so the
 * tests that touch them reset them.
 */
#include "platform/ui/gdi.h"
#include "platform/ui/internal/widgets.h"
#include "ui_test_environment.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <functional>

namespace
{

using namespace velk::ui;

// The alpha byte is 0xFF because QImage::pixel reports an RGB32 pixel as opaque; with another
// alpha no comparison against the ground could match. The tests draw in other colours, so a pixel
// equal to this one counts as untouched.
constexpr QRgb kGround = 0xFF102030u;

// Paints with a DC over a picture, as an owner-drawn item is painted.
QImage Paint(int width, int height, const std::function<void(CDC&)>& draw)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kGround);
    // The callback has to run before this call returns: the image is handed back right after it,
    // and tests read variables that the callback filled in.
    PaintOwnerDrawn(image, QApplication::font(), [&](HDC hdc) { draw(*CDC::FromHandle(hdc)); });
    return image;
}

QRgb Rgb(COLORREF c)
{
    // The two types order their bytes differently: a COLORREF keeps red in its low byte, a QRgb
    // keeps blue there. RGB(255, 255, 0) is 0x0000FFFF as a COLORREF and becomes 0xFFFFFF00 here,
    // so a direct comparison would swap red and blue.
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c)).rgb();
}

TEST(Gdi, RectangleOutlinesItsEdgePixelsAndFillsInsideWithTheRightAndBottomEdgeOutside)
{
    CPen pen(PS_SOLID, 1, RGB(255, 255, 0));
    CBrush brush(RGB(0, 0, 255));
    const QImage image = Paint(16, 14,
                               [&](CDC& dc)
                               {
                                   CPen* oldPen = dc.SelectObject(&pen);
                                   CBrush* oldBrush = dc.SelectObject(&brush);
                                   // The box covers columns 2 to 11 and rows 2 to 9, as the right
                                   // and bottom coordinates, 12 and 10, are exclusive. The outline
                                   // takes the outermost of these pixels, leaving columns 3 to 10
                                   // and rows 3 to 8 to the brush.
                                   dc.Rectangle(2, 2, 12, 10);
                                   dc.SelectObject(oldPen);
                                   dc.SelectObject(oldBrush);
                               });
    for (int x = 2; x <= 11; ++x)
    {
        EXPECT_EQ(image.pixel(x, 2), Rgb(RGB(255, 255, 0))) << x;
        EXPECT_EQ(image.pixel(x, 9), Rgb(RGB(255, 255, 0))) << x;
    }
    for (int y = 2; y <= 9; ++y)
    {
        EXPECT_EQ(image.pixel(2, y), Rgb(RGB(255, 255, 0))) << y;
        EXPECT_EQ(image.pixel(11, y), Rgb(RGB(255, 255, 0))) << y;
    }
    EXPECT_EQ(image.pixel(3, 3), Rgb(RGB(0, 0, 255)));
    EXPECT_EQ(image.pixel(10, 8), Rgb(RGB(0, 0, 255)));
    EXPECT_EQ(image.pixel(12, 5), kGround) << "the right edge lies outside";
    EXPECT_EQ(image.pixel(5, 10), kGround) << "the bottom edge lies outside";

    // With the null pen the filled figure is one pixel smaller each way.
    const QImage bare = Paint(16, 14,
                              [&](CDC& dc)
                              {
                                  dc.SelectStockObject(NULL_PEN);
                                  dc.SelectObject(&brush);
                                  // Without an outline the fill starts at (2, 2) itself and ends
                                  // at column 10 and row 8, so column 11 and row 9, where the pen
                                  // drew before, keep the ground.
                                  dc.Rectangle(2, 2, 12, 10);
                              });
    EXPECT_EQ(bare.pixel(2, 2), Rgb(RGB(0, 0, 255)));
    EXPECT_EQ(bare.pixel(10, 8), Rgb(RGB(0, 0, 255)));
    EXPECT_EQ(bare.pixel(11, 5), kGround);
    EXPECT_EQ(bare.pixel(5, 9), kGround);
}

// The expected dashes are worked out pixel by pixel along the outline as one continuous path. The
// pattern must therefore run on around the top right corner instead of starting afresh on the
// right side.
TEST(Gdi, StyledPensCarryTheirDashPatternAroundTheFigure)
{
    struct Row
    {
        const char* name;
        int style;
        std::vector<int> pattern; // on/off runs from the top left corner
    };
    const Row rows[] = {
        {"cosmetic dot", PS_DOT, {3, 3}},
        {"geometric dot, flat ends", PS_GEOMETRIC | PS_DOT | PS_ENDCAP_FLAT, {1, 1}},
        {"cosmetic dash", PS_DASH, {18, 6}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        const LOGBRUSH black{BS_SOLID, RGB(0, 0, 0), 0};
        CPen pen;
        // A geometric pen takes its colour from a LOGBRUSH, a cosmetic one from a plain COLORREF,
        // so the style bit decides which overload is called.
        if (row.style & PS_GEOMETRIC)
            pen.CreatePen(row.style, 1, &black);
        else
            pen.CreatePen(row.style, 1, RGB(0, 0, 0));
        const QImage image = Paint(40, 10,
                                   [&](CDC& dc)
                                   {
                                       dc.SelectObject(&pen);
                                       dc.SelectStockObject(NULL_BRUSH);
                                       dc.Rectangle(0, 0, 40, 10);
                                   });
        // The outline's pixels in drawing order: the top edge left to right, then the right side down.
        std::vector<QPoint> path;
        // Stopping at 38 leaves the corner (39, 0) to the next loop. Listed twice, it would shift
        // each later pixel by one step of the pattern. The path holds 39 + 9 = 48 pixels.
        for (int x = 0; x < 39; ++x)
            path.emplace_back(x, 0);
        for (int y = 0; y < 9; ++y)
            path.emplace_back(39, y);
        int period = 0;
        for (int p : row.pattern)
            period += p;
        for (std::size_t i = 0; i < path.size(); ++i)
        {
            // Finds the run that pixel i falls in by taking off whole runs from its place in the
            // period. For the dash, i = 20 gives 20 % 24 = 20; taking off 18 leaves 2, which is
            // inside run 1, so the pixel is off. The remainder is below the sum of the runs, so
            // the loop stops before the pattern ends.
            int at = static_cast<int>(i) % period;
            std::size_t run = 0;
            while (at >= row.pattern[run])
                at -= row.pattern[run++];
            // Runs alternate starting with a drawn one, so even indices are on and odd ones are
            // gaps.
            const bool on = run % 2 == 0;
            EXPECT_EQ(image.pixel(path[i]) == 0xFF000000u, on) << path[i].x() << "," << path[i].y();
        }
        EXPECT_EQ(image.pixel(5, 5), kGround) << "the null brush fills nothing";
    }
}

TEST(Gdi, LinesStopBeforeTheirEndAndWidePensCoverTheirPath)
{
    CPen thin(PS_SOLID, 1, RGB(255, 0, 0));
    CPen wide(PS_SOLID, 2, RGB(0, 0, 0));
    const QImage image = Paint(20, 20,
                               [&](CDC& dc)
                               {
                                   dc.SelectObject(&thin);
                                   dc.MoveTo(2, 3);
                                   // Draws columns 2 to 11 of row 3: the line starts at the
                                   // position set by MoveTo and leaves out its end point, column
                                   // 12.
                                   dc.LineTo(12, 3);
                                   dc.SelectObject(&wide);
                                   dc.MoveTo(0, 10);
                                   // The diagonal follows y = x + 10, so (5, 15) lies on its path.
                                   // Its end, row 20, is just below the last row of the image, 19.
                                   dc.LineTo(10, 20);
                               });
    EXPECT_EQ(image.pixel(2, 3), 0xFFFF0000u);
    EXPECT_EQ(image.pixel(11, 3), 0xFFFF0000u);
    EXPECT_EQ(image.pixel(12, 3), kGround) << "the end point is not drawn";
    EXPECT_EQ(image.pixel(5, 15), 0xFF000000u);
}

TEST(Gdi, PatternBrushTilesItsEightByEightBitmapFromTheDcOrigin)
{
    QImage stripes(8, 8, QImage::Format_RGB32);
    // Makes diagonal stripes four pixels wide: the colour depends on x + y, repeating after eight.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            stripes.setPixel(x, y, ((x + y) % 8) < 4 ? 0xFF999999u : 0xFFCFDCF0u);
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateFromImage(stripes));
    CBrush brush(&bitmap);
    const QImage image = Paint(24, 24,
                               [&](CDC& dc)
                               {
                                   RECT area{3, 5, 21, 20};
                                   dc.FillRect(&area, &brush);
                               });
    // The expected colour comes from the coordinates in the image, not from those within the
    // filled area: pixel (20, 19) must match stripe pixel (4, 3). ASSERT stops at the first
    // mismatch, where EXPECT could report up to 18 * 15 = 270 of them.
    for (int y = 5; y < 20; ++y)
        for (int x = 3; x < 21; ++x)
            ASSERT_EQ(image.pixel(x, y), stripes.pixel(x % 8, y % 8)) << x << "," << y;
    EXPECT_EQ(image.pixel(21, 10), kGround);
}

// A bitmap's picture is what it showed when taken: drawing on the bitmap afterwards, in a memory DC
// that begins painting after the picture was taken or was already painting, changes the bitmap alone.
TEST(Gdi, ABitmapsPictureStaysAsTakenWhenTheBitmapIsDrawnOnLater)
{
    QImage ground(8, 8, QImage::Format_RGB32);
    ground.fill(kGround);
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateFromImage(ground));
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    dc.SelectObject(&bitmap);
    CBrush red(RGB(255, 0, 0));
    CBrush blue(RGB(0, 0, 255));

    // The order matters from here on: one picture is taken before anything is drawn, the next
    // between the two fills, when the DC has already painted. Each fill covers its own half, so a
    // colour in the wrong picture shows which later drawing leaked into it.
    const QImage before = bitmap.GetImage();
    RECT left{0, 0, 4, 8};
    dc.FillRect(&left, &red);
    const QImage during = bitmap.GetImage();
    RECT right{4, 0, 8, 8};
    dc.FillRect(&right, &blue);
    // The bitmap is still selected when its DC is deleted. The last picture is taken after that,
    // so both fills must remain in the bitmap without the DC.
    dc.DeleteDC();

    EXPECT_EQ(before.pixel(1, 1), kGround);
    EXPECT_EQ(before.pixel(6, 1), kGround);
    EXPECT_EQ(during.pixel(1, 1), 0xFFFF0000u);
    EXPECT_EQ(during.pixel(6, 1), kGround);
    const QImage after = bitmap.GetImage();
    EXPECT_EQ(after.pixel(1, 1), 0xFFFF0000u);
    EXPECT_EQ(after.pixel(6, 1), 0xFF0000FFu);
}

TEST(Gdi, ObjectsMadeAreCountedAndStockOnesAreNot)
{
    ResetGdiCounts();
    // Live objects are compared with this baseline instead of zero, so objects that exist before
    // the test do not upset the result.
    const GdiCounts aliveBefore = GdiObjectsAlive();
    {
        // The inner block ends the lives of the pen and the brushes, so the live count can be read
        // again after their destructors have run.
        CPen pen(PS_SOLID, 1, RGB(1, 2, 3));
        CBrush brush(RGB(4, 5, 6));
        CBrush stock;
        // There are two CBrush objects but one counted brush: an object that merely refers to a
        // stock brush adds nothing to the made or live counts.
        stock.CreateStockObject(LTGRAY_BRUSH);
        EXPECT_EQ(GdiObjectsMade().pens, 1);
        EXPECT_EQ(GdiObjectsMade().brushes, 1);
        EXPECT_EQ(GdiObjectsAlive().Total(), aliveBefore.Total() + 2);
        const QImage image = Paint(4, 4,
                                   [&](CDC& dc)
                                   {
                                       RECT all{0, 0, 4, 4};
                                       dc.FillRect(&all, &stock);
                                   });
        EXPECT_EQ(image.pixel(1, 1), 0xFFC0C0C0u) << "the light grey stock brush";
        // Asking twice must give the same handle. The final total of two also shows that these
        // calls made no counted object.
        EXPECT_EQ(GetSysColorBrush(COLOR_WINDOW), GetSysColorBrush(COLOR_WINDOW));
    }
    EXPECT_EQ(GdiObjectsAlive().Total(), aliveBefore.Total()) << "deleted with their objects";
    EXPECT_EQ(GdiObjectsMade().Total(), 2);
}

// The columns and rows that hold something other than the background.
QRect Ink(const QImage& image, const QRect& within)
{
    // Starts as a null rectangle, which united() ignores, so the first inked pixel sets the box by
    // itself. If nothing was drawn the result equals QRect(), which callers compare against.
    QRect ink;
    // QRect's bottom() and right() are inclusive: a height of 60 from row 0 ends at row 59. The
    // area must lie inside the image, since pixel() has no valid answer beyond it.
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (image.pixel(x, y) != kGround)
                ink = ink.united(QRect(x, y, 1, 1));
    return ink;
}

TEST(Gdi, TextIsTransparentOrOpaqueAndCentresLineByLine)
{
    CSize extent;
    int lineHeight = 0;
    const QImage image = Paint(120, 60,
                               [&](CDC& dc)
                               {
                                   dc.SetBkMode(TRANSPARENT);
                                   dc.SetTextColor(RGB(255, 255, 255));
                                   extent = dc.GetTextExtent("WW");
                                   lineHeight = extent.cy;
                                   RECT area{0, 0, 120, 60};
                                   dc.DrawText("WW\nW", &area, DT_CENTER | DT_NOPREFIX);
                               });
    // Splits the picture into two bands, one for each line of text. Both must fit in the 60 rows,
    // so this needs a line height of at most 30.
    const QRect first = Ink(image, QRect(0, 0, 120, lineHeight));
    const QRect second = Ink(image, QRect(0, lineHeight, 120, lineHeight));
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    // Allows one pixel of slack on either side of the centred extent. If the extent were 20 wide,
    // ink could start at column 49 and end at column 71.
    EXPECT_GE(first.left(), (120 - extent.cx) / 2 - 1);
    EXPECT_LE(first.right(), (120 + extent.cx) / 2 + 1);
    EXPECT_LT(second.width(), first.width()) << "each line centred on its own";
    EXPECT_NEAR(second.center().x(), first.center().x(), 2);
    EXPECT_EQ(image.pixel(1, 1), kGround) << "transparent: the ground shows around the letters";

    const QImage opaque = Paint(60, 20,
                                [&](CDC& dc)
                                {
                                    // No background mode is set here, so the check relies on a DC
                                    // starting out opaque.
                                    dc.SetBkColor(RGB(0, 255, 0));
                                    dc.TextOut(2, 2, "W");
                                });
    EXPECT_EQ(opaque.pixel(2, 2), 0xFF00FF00u) << "opaque: the text box is filled first";

    const QImage measured = Paint(10, 10,
                                  [&](CDC& dc)
                                  {
                                      RECT area{5, 5, 6, 6};
                                      // Measuring replaces the one-pixel area's right and bottom
                                      // edges: the height becomes three lines and the width that
                                      // of the widest line, "bb". Comparing with the earlier
                                      // lineHeight requires both paints to start with the same
                                      // font.
                                      EXPECT_EQ(dc.DrawText("a\nbb\nc", &area, DT_CALCRECT), 3 * lineHeight);
                                      EXPECT_EQ(area.bottom - area.top, 3 * lineHeight);
                                      EXPECT_EQ(area.right - area.left, dc.GetTextExtent("bb").cx);
                                  });
    EXPECT_EQ(Ink(measured, measured.rect()), QRect()) << "measuring draws nothing";
}

// Widths are kept from one paint to the next; a line is still centred by the width it has in the font
// it is drawn in, whichever font measured it first.
TEST(Gdi, ALineIsCentredByItsWidthInTheFontItIsDrawnIn)
{
    CFont large;
    large.CreateFont(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
    CFont small;
    small.CreateFont(-9, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
    const auto centred = [](CFont& font)
    {
        const QImage image = Paint(200, 30,
                                   [&](CDC& dc)
                                   {
                                       dc.SelectObject(&font);
                                       // With an opaque background the filled text box would count
                                       // as ink, and the result would no longer be the extent of
                                       // the letters.
                                       dc.SetBkMode(TRANSPARENT);
                                       dc.SetTextColor(RGB(255, 255, 255));
                                       RECT area{0, 0, 200, 30};
                                       dc.DrawText("Mimimi", &area, DT_CENTER | DT_NOPREFIX);
                                   });
        return Ink(image, image.rect());
    };
    for (int pass = 0; pass < 2; ++pass)
    {
        const QRect inLarge = centred(large);
        const QRect inSmall = centred(small);
        ASSERT_FALSE(inLarge.isEmpty());
        ASSERT_FALSE(inSmall.isEmpty());
        EXPECT_LT(inSmall.width(), inLarge.width());
        EXPECT_NEAR(inLarge.center().x(), 100, 3) << "pass " << pass;
        EXPECT_NEAR(inSmall.center().x(), 100, 3) << "pass " << pass;
    }
}

TEST(Gdi, MonochromeMaskMakesABitmapsWhiteTransparent)
{
    // The logo's road: a mask of the white pixels, the white blacked out, then AND and OR onto the target.
    QImage logo(6, 4, QImage::Format_RGB32);
    logo.fill(Qt::white);
    logo.setPixel(1, 1, 0xFFFF0000u);
    logo.setPixel(4, 2, 0xFF0000FFu);
    CBitmap picture;
    picture.CreateFromImage(logo);
    const QImage image = Paint(8, 6,
                               [&](CDC& dc)
                               {
                                   CDC bitmapDc;
                                   bitmapDc.CreateCompatibleDC(&dc);
                                   CBitmap* oldBitmap = bitmapDc.SelectObject(&picture);
                                   CDC maskDc;
                                   maskDc.CreateCompatibleDC(&dc);
                                   CBitmap mask;
                                   // One plane and one bit per pixel make this a monochrome
                                   // bitmap. It gets no initial bits, which is fine as the first
                                   // copy overwrites all 6 by 4 pixels.
                                   mask.CreateBitmap(6, 4, 1, 1, nullptr);
                                   CBitmap* oldMask = maskDc.SelectObject(&mask);
                                   // When colour is copied to monochrome, source pixels equal to
                                   // the source DC's background colour become 1 and the others 0.
                                   // White must therefore be set before the copy for the mask to
                                   // mark the logo's white pixels.
                                   bitmapDc.SetBkColor(RGB(255, 255, 255));
                                   maskDc.BitBlt(0, 0, 6, 4, &bitmapDc, 0, 0, SRCCOPY);
                                   // Copied back to colour, 1 bits take the destination's
                                   // background colour and 0 bits its text colour. With black and
                                   // white set this way, the AND turns the logo's white pixels
                                   // black and leaves its coloured pixels as they are.
                                   bitmapDc.SetBkColor(RGB(0, 0, 0));
                                   bitmapDc.SetTextColor(RGB(255, 255, 255));
                                   bitmapDc.BitBlt(0, 0, 6, 4, &maskDc, 0, 0, SRCAND);
                                   // This DC keeps its default black text and white background, so
                                   // the AND keeps the ground under the logo's white and blackens
                                   // the places of its coloured pixels. The OR that follows puts
                                   // the colours into those black holes, while black leaves the
                                   // ground unchanged. The offset of 1 moves logo pixel (4, 2) to
                                   // (5, 3).
                                   dc.BitBlt(1, 1, 6, 4, &maskDc, 0, 0, SRCAND);
                                   dc.BitBlt(1, 1, 6, 4, &bitmapDc, 0, 0, SRCPAINT);
                                   // The old bitmaps go back before the locals are destroyed.
                                   // Destruction runs in reverse order, so mask goes before maskDc
                                   // and must no longer be selected by then.
                                   bitmapDc.SelectObject(oldBitmap);
                                   maskDc.SelectObject(oldMask);
                               });
    EXPECT_EQ(image.pixel(2, 2), 0xFFFF0000u);
    EXPECT_EQ(image.pixel(5, 3), 0xFF0000FFu);
    EXPECT_EQ(image.pixel(1, 1), kGround) << "the logo's white shows the ground";
    EXPECT_EQ(image.pixel(6, 4), kGround);
}

TEST(Gdi, FocusRectangleDrawnTwiceIsGoneAndSystemColoursCanBeSet)
{
    const QImage image = Paint(10, 10,
                               [&](CDC& dc)
                               {
                                   RECT area{1, 1, 9, 9};
                                   dc.DrawFocusRect(&area);
                                   // GetPixel returns a COLORREF, so the ground is spelled here as
                                   // RGB(0x10, 0x20, 0x30) instead of kGround, whose bytes are
                                   // ordered the other way.
                                   EXPECT_NE(dc.GetPixel(1, 1), RGB(0x10, 0x20, 0x30));
                                   EXPECT_EQ(dc.GetPixel(2, 1), RGB(0x10, 0x20, 0x30)) << "every other pixel";
                                   // The focus rectangle inverts pixels instead of painting over
                                   // them, so the same call again restores what was there.
                                   dc.DrawFocusRect(&area);
                               });
    EXPECT_EQ(Ink(image, image.rect()), QRect());

    const int caption = COLOR_ACTIVECAPTION;
    const COLORREF navy = RGB(0, 0, 128);
    // Indices and colours are parallel arrays; with a count of 1, the addresses of two single
    // values will do. The change outlives this test unless it is reset, and the check in between
    // is an EXPECT, so the reset runs even if that check fails.
    SetSysColors(1, &caption, &navy);
    EXPECT_EQ(GetSysColor(COLOR_ACTIVECAPTION), navy);
    ResetSysColors();
    EXPECT_NE(GetSysColor(COLOR_ACTIVECAPTION), 0u);
}

} // namespace

namespace
{

TEST(Gdi, AFontMadeFromAnothersDescriptionMeasuresAsThatOneAtItsOwnHeight)
{
    CFont original;
    original.CreateFont(-13, 0, 0, 0, FW_BOLD, 1, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
    LOGFONT description{};
    // Success is reported as the size of the structure, and 0 means there was no font to describe,
    // as with the empty CFont at the end. ASSERT is used because the fonts below are built from
    // this description.
    ASSERT_EQ(original.GetLogFont(&description), int(sizeof(LOGFONT)));
    EXPECT_EQ(description.lfHeight, -13);
    EXPECT_EQ(description.lfWeight, FW_BOLD);
    EXPECT_EQ(description.lfItalic, 1);

    CFont copy;
    ASSERT_TRUE(copy.CreateFontIndirect(&description));
    // Only the height changes, so the narrower text measured below comes from the size and not
    // from another face or weight.
    description.lfHeight = -9;
    CFont smaller;
    ASSERT_TRUE(smaller.CreateFontIndirect(&description));
    Paint(10, 10,
          [&](CDC& dc)
          {
              dc.SelectObject(&original);
              const CSize own = dc.GetTextExtent("Installation");
              dc.SelectObject(&copy);
              EXPECT_EQ(dc.GetTextExtent("Installation"), own);
              dc.SelectObject(&smaller);
              EXPECT_LT(dc.GetTextExtent("Installation").cx, own.cx);
          });

    CFont empty;
    EXPECT_EQ(empty.GetLogFont(&description), 0);
    // Nothing uses copy after this, so the test does not depend on what the refused call does to
    // the font it held.
    EXPECT_FALSE(copy.CreateFontIndirect(nullptr));
}

} // namespace

namespace
{

// Whether any pixel of the column x between the rows holds the colour.
bool ColumnHolds(const QImage& image, int x, int top, int bottom, QRgb colour)
{
    // Both end rows are included. The colour must carry an alpha of 0xFF, as Rgb() gives it, to
    // match a pixel of an RGB32 image.
    for (int y = top; y <= bottom; ++y)
        if (image.pixel(x, y) == colour)
            return true;
    return false;
}

// An arc runs counter-clockwise from the start ray to the end ray: from the lower point to the
// upper one it is the right half of its box, the other way round the left half; the rays need not
// touch the ellipse.
TEST(Gdi, ArcRunsCounterClockwiseBetweenItsRaysSoTheOrderOfThePointsChoosesTheSide)
{
    CPen pen(PS_SOLID, 1, RGB(255, 0, 0));
    const QRgb red = Rgb(RGB(255, 0, 0));
    const struct
    {
        POINT start, end;
        bool right;
    } kCases[] = {
        {{20, 35}, {20, 5}, true},   // lower to upper: counter-clockwise through three o'clock
        {{20, 5}, {20, 35}, false},  // upper to lower: through nine o'clock
        {{20, 90}, {20, -50}, true}, // far outside the ellipse, the rays are what count
    };
    for (const auto& c : kCases)
    {
        const QImage image = Paint(44, 44,
                                   [&](CDC& dc)
                                   {
                                       dc.SelectObject(&pen);
                                       // The box spans columns 0 to 40 and rows 5 to 35, so its
                                       // centre is near (20, 20). The points lie straight above
                                       // and below that centre, which makes the rays vertical and
                                       // splits the ellipse into a left and a right half.
                                       const RECT box{0, 5, 41, 36};
                                       dc.Arc(&box, c.start, c.end);
                                   });
        SCOPED_TRACE(c.right ? "right" : "left");
        // Columns 39 and 1 lie one pixel inside the two ends of the ellipse, and rows 15 to 25
        // surround its middle. Checking both sides with opposite expectations rejects a full
        // ellipse as well as an arc on the wrong side.
        EXPECT_EQ(ColumnHolds(image, 39, 15, 25, red), c.right);
        EXPECT_EQ(ColumnHolds(image, 1, 15, 25, red), !c.right);
    }
}

// The recorder hears every figure with its pen, and the paints of a window it watches.
TEST(Gdi, TheDrawingRecorderKeepsEveryFigureWithItsPenAndFillsWithTheirColour)
{
    CDrawingRecorder recorder;
    CPen red(PS_SOLID, 2, RGB(255, 0, 0));
    CPen dashed(PS_DASH, 1, RGB(0, 0, 255));
    CBrush green(RGB(0, 255, 0));
    Paint(40, 40,
          [&](CDC& dc)
          {
              dc.AttachRecorder(&recorder);
              dc.SelectObject(&red);
              // Moving records no figure of its own, but it supplies the first point of the line
              // that follows.
              dc.MoveTo(1, 2);
              dc.LineTo(30, 4);
              dc.SelectObject(&dashed);
              const POINT path[] = {{0, 0}, {5, 5}, {9, 0}};
              dc.Polyline(path, 3);
              // The eight numbers are the box, then the start point, then the end point. The
              // recorder keeps the last two pairs as the arc's points and the first four numbers
              // as its box.
              dc.Arc(0, 0, 20, 20, 10, 20, 10, 0);
              dc.Rectangle(1, 1, 9, 9);
              const RECT area{3, 3, 7, 8};
              dc.FillRect(&area, &green);
              dc.FillSolidRect(0, 0, 4, 4, RGB(1, 2, 3));
              // Detaching comes before the last LineTo, so that line is not recorded and the count
              // stays at six.
              dc.AttachRecorder(nullptr);
              dc.LineTo(0, 0);
          });
    // ASSERT guards the fixed indices 0 to 5 used below, which would read past the end of a
    // shorter list.
    ASSERT_EQ(recorder.figures.size(), 6u);
    const DrawnFigure& line = recorder.figures[0];
    EXPECT_EQ(line.kind, DrawnFigure::kLine);
    EXPECT_EQ(line.points, (std::vector<CPoint>{CPoint(1, 2), CPoint(30, 4)}));
    EXPECT_EQ(line.color, RGB(255, 0, 0));
    EXPECT_EQ(line.width, 2);
    EXPECT_EQ(line.style, PS_SOLID);
    EXPECT_EQ(recorder.figures[1].kind, DrawnFigure::kPolyline);
    EXPECT_EQ(recorder.figures[1].points.size(), 3u);
    EXPECT_EQ(recorder.figures[1].style, PS_DASH);
    const DrawnFigure& arc = recorder.figures[2];
    EXPECT_EQ(arc.kind, DrawnFigure::kArc);
    EXPECT_EQ(arc.points, (std::vector<CPoint>{CPoint(10, 20), CPoint(10, 0)}));
    EXPECT_EQ(arc.box.right, 20);
    EXPECT_EQ(recorder.figures[3].kind, DrawnFigure::kRectangle);
    EXPECT_EQ(recorder.figures[4].kind, DrawnFigure::kFill);
    // A fill reports the colour it was filled with, taken from the brush here and from the
    // argument of FillSolidRect in the next figure, although the blue dashed pen is still
    // selected.
    EXPECT_EQ(recorder.figures[4].color, RGB(0, 255, 0));
    EXPECT_EQ(recorder.figures[5].box.right, 4);
    EXPECT_EQ(recorder.figures[5].color, RGB(1, 2, 3));
}

} // namespace
