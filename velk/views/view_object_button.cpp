/*
 * Paints a station object's button from its stored state. DrawItem takes the bitmap or the text
 * path; the text path fills background and outline, adds the diagonal of a terminating unit and
 * lays the caption over both. The caption is measured against the button's font and frame, broken
 * at slashes or shrunk where needed, and cached until text, size or font changes. The setters for
 * text and marks only store their values, while SetButtonState also asks for the repaint, so it
 * belongs after them.
 */
#include "velk/views/view_object_button.h"

#include "general/general.h"

#include <cstring>

using namespace velk::ui;

IMPLEMENT_DYNAMIC(CViewObjectButton, CButton)

CBrush* CViewObjectButton::s_lightStripes = nullptr;
CBrush* CViewObjectButton::s_darkStripes = nullptr;

namespace
{

constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kLightBlue = RGB(207, 220, 240);
constexpr COLORREF kDarkBlue = RGB(51, 51, 153);
constexpr COLORREF kRed = RGB(255, 0, 0);

// The caller owns the brush. Null comes back when the bitmap cannot be loaded; the shared pointer
// then stays null, the next button's constructor tries again, and bound buttons are filled with
// the device context's own brush.
CBrush* StripesBrush(UINT bitmapId)
{
    CBitmap pattern;
    if (!pattern.LoadBitmap(bitmapId))
        return nullptr;
    // The brush keeps its own copy of the pattern.
    auto* brush = new CBrush();
    brush->CreatePatternBrush(&pattern);
    return brush;
}

// A dotted outline with flat line ends, one pixel wide.
void MakeDottedPen(CPen& pen, COLORREF colour)
{
    // End cap styles apply only to geometric pens, and such a pen takes its colour from a
    // LOGBRUSH.
    const LOGBRUSH brush{BS_SOLID, colour, 0};
    pen.CreatePen(PS_GEOMETRIC | PS_DOT | PS_ENDCAP_FLAT, 1, &brush);
}

} // namespace

CViewObjectButton::CViewObjectButton()
{
    if (s_lightStripes == nullptr)
        s_lightStripes = StripesBrush(kLightStripesBitmap);
    if (s_darkStripes == nullptr)
        s_darkStripes = StripesBrush(kDarkStripesBitmap);
}

CViewObjectButton::~CViewObjectButton()
{
    m_bitmap.DeleteObject();
    m_pObject = nullptr;
}

void CViewObjectButton::InitializeTextButton(UINT id, CWnd* parent, const CString& text, int textFlag)
{
    SubclassDlgItem(id, parent);
    SetText(text, textFlag);
}

void CViewObjectButton::SetText(const CString& text, int textFlag)
{
    m_text = text;
    m_textFlag = textFlag;
    // The cache is compared by size and font, not by text, so without this the old caption would
    // go on being painted.
    m_caption.valid = false;
}

void CViewObjectButton::SetWgtType(int type, int elementKind)
{
    VELK_TRACE_FUNCTION("CViewObjectButton::SetWgtType()");
    // The kind is stored before the check, so after a call with oetUnknown GetWgtType answers -1,
    // whatever type an earlier call left.
    m_nType = elementKind;
    if (!VELK_REQUIRE(m_nType != oetUnknown))
        VELK_ERROR_RETURN();
    if (m_nType == oetRU || m_nType == oetMiscObject)
        m_wgtType = type;
    VELK_RETURN();
}

int CViewObjectButton::GetWgtType() const
{
    return m_nType == oetRU || m_nType == oetMiscObject ? m_wgtType : -1;
}

void CViewObjectButton::ForgetObject()
{
    // The object itself is not touched, as it may already be gone. Type, instance and the faulty,
    // external and terminating marks stay as they were.
    m_pObject = nullptr;
    SetButtonState(kNoObject);
}

void CViewObjectButton::SetButtonState(int state)
{
    m_buttonState = state;
    Invalidate(TRUE);
}

void CViewObjectButton::SetVisible()
{
    ShowWindow(SW_SHOW);
    EnableWindow(TRUE);
    // This resets the look but not the object pointer, so a bound or expected state has to be set
    // after this call.
    SetButtonState(kNoObject);
}

void CViewObjectButton::SetInvisible()
{
    ShowWindow(SW_HIDE);
    EnableWindow(FALSE);
    SetButtonState(kNoObject);
}

void CViewObjectButton::DrawItem(LPDRAWITEMSTRUCT drawItem)
{
    if (m_bitmap.GetSafeHandle() != nullptr)
        DrawBmpItem(drawItem);
    else
        DrawTextItem(drawItem);
}

void CViewObjectButton::DrawBmpItem(LPDRAWITEMSTRUCT drawItem)
{
    CDC* dc = CDC::FromHandle(drawItem->hDC);
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap* previous = memory.SelectObject(&m_bitmap);
    const RECT& r = drawItem->rcItem;
    dc->BitBlt(r.left, r.top, r.right - r.left, r.bottom - r.top, &memory, 0, 0, SRCCOPY);
    // The bitmap has to leave the memory context before that context is destroyed, or it could not
    // be selected again at the next paint.
    memory.SelectObject(previous);
}

void CViewObjectButton::SetBackGroundColor(CDC* dc, const RECT& rect)
{
    // At most one brush and one pen are made here; the striped brushes are the shared ones.
    CBrush solid;
    CPen outline;
    CBrush* brush = nullptr;
    const bool selected = m_buttonState == kBoundSelected || m_buttonState == kExpectedSelected;
    switch (m_buttonState)
    {
    case kNoObject:
        brush = CBrush::FromHandle(static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
        outline.CreatePen(PS_SOLID, 1, kGrey);
        break;
    case kBound:
    case kBoundSelected:
        brush = m_buttonState == kBound ? s_lightStripes : s_darkStripes;
        break;
    case kExpected:
    case kExpectedSelected:
        // A fault shows only in the expected states, where red replaces both blues; a selected
        // faulty button then differs by its yellow edge and white text.
        solid.CreateSolidBrush(m_faulty ? kRed : (m_buttonState == kExpected ? kLightBlue : kDarkBlue));
        brush = &solid;
        break;
    default:
        break;
    }
    // The test relies on the four object states being numbered 1 to 4 without a gap; kNoObject has
    // its grey pen already.
    if (m_buttonState >= kBound && m_buttonState <= kExpectedSelected)
    {
        const COLORREF edge = selected ? kYellow : kBlack;
        if (m_external)
            MakeDottedPen(outline, edge);
        else if (selected)
            outline.CreatePen(PS_SOLID, 1, edge);
        // Not selected and not external: the device context's own pen, black.
    }
    // Null means nothing was selected, so the context keeps its own brush or pen. What was
    // selected is put back below, before the local brush and pen are destroyed.
    CBrush* oldBrush = brush != nullptr ? dc->SelectObject(brush) : nullptr;
    CPen* oldPen = outline.GetSafeHandle() != nullptr ? dc->SelectObject(&outline) : nullptr;
    dc->Rectangle(&rect);
    if (oldPen != nullptr)
        dc->SelectObject(oldPen);
    if (oldBrush != nullptr)
        dc->SelectObject(oldBrush);
}

namespace
{

// The smallest pixel height a caption is made smaller to.
constexpr int kSmallestCaptionPixels = 7;

// Whether every line of `text` stands inside the frame of `item` in the font selected into `dc`.
bool CaptionFits(CDC& dc, const CString& text, int lines, const RECT& item)
{
    const int width = item.right - item.left - 2 * CViewObjectButton::kCaptionFrame;
    // GetTextExtent measures the text as one line, line feeds included, so its height is that of a
    // single line and is multiplied by the count.
    if (lines * dc.GetTextExtent(text).cy > item.bottom - item.top - 2 * CViewObjectButton::kCaptionFrame)
        return false;
    // Running up to and including the length also measures an empty last line; the loop ends
    // because start then becomes length + 1.
    for (int start = 0; start <= text.GetLength();)
    {
        int end = text.Find('\n', start);
        if (end < 0)
            end = text.GetLength();
        if (dc.GetTextExtent(text.Mid(start, end - start)).cx > width)
            return false;
        start = end + 1;
    }
    return true;
}

} // namespace

CViewObjectButton::CaptionLayout CViewObjectButton::LayOutCaption(CDC& dc, const RECT& item) const
{
    CaptionLayout layout;
    switch (m_textFlag)
    {
    case btfVertical:
        // "DXU" becomes "D\nX\nU" with three lines; no feed follows the last character, as it
        // would add an empty line.
        for (int i = 0; i < m_text.GetLength(); ++i)
        {
            layout.text += m_text[i];
            if (i + 1 < m_text.GetLength())
                layout.text += '\n';
        }
        layout.lines = m_text.GetLength();
        break;
    case btfLineFeeds:
        layout.text = m_text;
        for (int i = 0; i < m_text.GetLength(); ++i)
            if (m_text[i] == '\n')
                ++layout.lines;
        break;
    default:
        layout.text = m_text;
        break;
    }
    if (CaptionFits(dc, layout.text, layout.lines, item))
        return layout;

    // A narrow unit's band ("8/19") goes on after its slash; what still does not fit is drawn in a
    // smaller size of the button's font. The caption itself stays as set.
    CaptionLayout broken = layout;
    for (int start = 0; start <= broken.text.GetLength();)
    {
        int end = broken.text.Find('\n', start);
        if (end < 0)
            end = broken.text.GetLength();
        const CString line = broken.text.Mid(start, end - start);
        // Only a line that is too wide is split, and one already ending in its slash is left
        // alone, since a break there would add just an empty line.
        if (dc.GetTextExtent(line).cx > item.right - item.left - 2 * kCaptionFrame && line.Find('/') >= 0 &&
            line.Right(1) != "/")
        {
            CString split = line;
            // Replace returns the number of slashes broken: "8/19" becomes "8/\n19" and the count
            // goes from 1 to 2. The end is then moved behind the longer text, so the new pieces
            // are not visited again.
            broken.lines += split.Replace("/", "/\n");
            broken.text = broken.text.Left(start) + split + broken.text.Mid(end);
            end = start + split.GetLength();
        }
        start = end + 1;
    }
    // An unchanged count means nothing was split, and the same text has already failed to fit.
    if (broken.lines != layout.lines && CaptionFits(dc, broken.text, broken.lines, item))
        return broken;
    LOGFONT own{};
    CFont* font = GetFont();
    if (font == nullptr || font->GetLogFont(&own) == 0)
        return layout;
    // A negative lfHeight gives the character height in pixels, so a font of -11 is tried at 10,
    // 9, 8 and 7, and the largest size that fits wins.
    for (int pixels = -own.lfHeight - 1; pixels >= kSmallestCaptionPixels; --pixels)
    {
        LOGFONT smallerFont = own;
        smallerFont.lfHeight = -pixels;
        CFont smaller;
        smaller.CreateFontIndirect(&smallerFont);
        CFont* previous = dc.SelectObject(&smaller);
        // At each size the unbroken text goes first, so a caption is broken only where that saves
        // it from shrinking further.
        for (CaptionLayout* candidate : {&layout, &broken})
            if (CaptionFits(dc, candidate->text, candidate->lines, item))
            {
                dc.SelectObject(previous);
                candidate->pixelHeight = pixels;
                return *candidate;
            }
        dc.SelectObject(previous);
    }
    // Nothing fitted: the unbroken caption is drawn in the button's own font and may reach past
    // the frame.
    return layout;
}

// Called only for a nonzero pixel height, which LayOutCaption sets only after GetFont gave it a
// font. The caller's CFont must outlive its selection into a context.
CFont* CViewObjectButton::SmallerFont(CFont& smaller, int pixelHeight)
{
    LOGFONT logFont{};
    GetFont()->GetLogFont(&logFont);
    logFont.lfHeight = -pixelHeight;
    smaller.CreateFontIndirect(&logFont);
    return &smaller;
}

// Expects the button's font to be selected into the context already, since both the measuring and
// the comparison with the cached font use the current one.
const CViewObjectButton::CaptionCache& CViewObjectButton::Caption(CDC& dc, const RECT& item)
{
    LOGFONT font{};
    CFont* current = dc.GetCurrentFont();
    const bool named = current != nullptr && current->GetLogFont(&font) != 0;
    const int width = item.right - item.left;
    const int height = item.bottom - item.top;
    if (named && m_caption.valid && m_caption.width == width && m_caption.height == height &&
        m_caption.font.lfHeight == font.lfHeight && m_caption.font.lfWeight == font.lfWeight &&
        m_caption.font.lfItalic == font.lfItalic &&
        std::strncmp(m_caption.font.lfFaceName, font.lfFaceName, LF_FACESIZE) == 0)
        return m_caption;
    m_caption.layout = LayOutCaption(dc, item);
    CFont smaller;
    CFont* previous = m_caption.layout.pixelHeight != 0
                          ? dc.SelectObject(SmallerFont(smaller, m_caption.layout.pixelHeight))
                          : nullptr;
    // The line height must come from the font the caption will be drawn in, so the smaller one is
    // selected for this measurement.
    m_caption.lineHeight = dc.GetTextExtent(m_caption.layout.text).cy;
    if (previous != nullptr)
        dc.SelectObject(previous);
    // Without a readable font there is nothing to compare next time, so the layout is made anew at
    // each paint.
    m_caption.valid = named;
    m_caption.width = width;
    m_caption.height = height;
    m_caption.font = font;
    return m_caption;
}

void CViewObjectButton::DrawTextItem(LPDRAWITEMSTRUCT drawItem)
{
    // A change of focus alone keeps the picture: the look comes from the state alone.
    if ((drawItem->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) == 0)
        return;
    CDC* dc = CDC::FromHandle(drawItem->hDC);
    const RECT item = drawItem->rcItem;
    SetBackGroundColor(dc, item);

    // Drawn before the test for an empty text, so a button without a caption shows the diagonal
    // too.
    if (m_termRE)
    {
        CPen diagonal(PS_SOLID, 2, kBlack);
        CPen* old = dc->SelectObject(&diagonal);
        dc->MoveTo(item.left, item.top);
        dc->LineTo(item.right, item.bottom);
        dc->SelectObject(old);
    }

    if (m_text.IsEmpty())
        return;
    // Transparent, so that the stripes and the diagonal remain visible between the letters.
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    switch (m_buttonState)
    {
    case kNoObject:
        dc->SetTextColor(kGrey);
        break;
    case kBound:
    case kExpected:
        dc->SetTextColor(kBlack);
        break;
    case kBoundSelected:
    case kExpectedSelected:
        dc->SetTextColor(kWhite);
        break;
    default:
        break;
    }
    CFont* oldFont = nullptr;
    if (CFont* font = GetFont())
        oldFont = dc->SelectObject(font);
    const CaptionCache& caption = Caption(*dc, item);
    CFont smaller;
    if (caption.layout.pixelHeight != 0)
        dc->SelectObject(SmallerFont(smaller, caption.layout.pixelHeight));
    const CString& drawn = caption.layout.text;
    const int lines = caption.layout.lines;
    const int lineHeight = caption.lineHeight;
    const int itemHeight = item.bottom - item.top;
    // Centres the block of lines: two lines of 13 pixels in a height of 40 leave a margin of 7. A
    // block taller than the button gives a negative margin and sticks out equally above and below.
    const int margin = (itemHeight - lines * lineHeight) / 2;
    RECT text{item.left, item.top + margin, item.right, item.bottom - margin};
    // Lines that reach past the text rectangle (a caption whose lines were not counted) stay visible up
    // to the button's edges.
    dc->DrawText(drawn, &text, DT_CENTER | DT_NOCLIP);
    if (oldFont != nullptr)
        dc->SelectObject(oldFont);
    dc->SetBkMode(oldMode);
}
