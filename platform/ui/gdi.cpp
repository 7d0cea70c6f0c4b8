/*
 * Emulates GDI pens, brushes, fonts, bitmaps and device contexts on top of Qt. Objects are GdiData
 * records in one mutex-guarded registry keyed by handle value; wrapper classes hold a handle and
 * an ownership flag, while a CDC also holds shared pointers to its selected records, so these
 * survive deletion of their handles. Drawing calls note a figure if a recorder is set, then ask
 * CDC::Painter() for the attached painter or one opened on the selected bitmap. Thin pens are laid
 * out pixel by pixel, wide ones go to QPainter. The global functions at the end work on the same
 * registry.
 */
#include "platform/ui/gdi.h"

#include "platform/ui/icons.h"
#include "platform/ui/internal/paint_target.h"
#include "platform/ui/internal/resource_picture.h"
#include "platform/ui/resources.h"
#include "platform/ui/text_1252.h"
#include "platform/ui/wnd.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <array>
#include <cstring>
#include <mutex>
#include <unordered_map>

namespace velk::ui
{

// One record serves all four kinds, and only the fields of its own kind carry meaning. The kind
// has no default, so records should come from Make, which sets it.
struct GdiData
{
    enum Kind
    {
        kPen,
        kBrush,
        kFont,
        kBitmap,
    };
    Kind kind;
    // False for stock objects, system colour brushes, window fonts, a DC's own font and a pattern
    // brush's bitmap copy. The totals skip such records, and the global DeleteObject leaves them
    // in place.
    bool counted = true;
    // Pens.
    int penStyle = PS_SOLID;
    // CreatePen keeps this at 1 or more. A width of 1 takes the pixel-by-pixel path in the drawing
    // calls, anything above it goes through DrawWide.
    int penWidth = 1;
    bool geometric = false;
    int endCap = PS_ENDCAP_ROUND;
    // Used by pens and brushes alike. A pattern brush leaves it at 0, which is then what
    // GetLogBrush and the recorder report for it.
    COLORREF color = 0;
    // Brushes.
    int brushStyle = BS_SOLID;
    // Set for BS_PATTERN only. The record it points to is never registered, so it has no handle
    // and lives exactly as long as something holds the brush.
    std::shared_ptr<GdiData> pattern;
    // Fonts.
    QFont font;
    // Bitmaps.
    QImage image;
    // The image is stored as RGB32 even for a one-bit bitmap. This flag alone says that white
    // pixels stand for 1 bits and all others for 0 bits.
    bool mono = false;
};

namespace
{

// The mutex is not recursive. Register, Find and the global DeleteObject lock it themselves, so
// calling one of them while holding it would deadlock.
struct Registry
{
    std::mutex mutex;
    std::map<std::uintptr_t, std::shared_ptr<GdiData>> objects;
    // Made only grows until ResetGdiCounts clears it; alive also goes down when a counted object
    // is deleted.
    GdiCounts made;
    GdiCounts alive;
    // Pointers to the live DCs, not owned: the CDC constructor adds its entry and the destructor
    // removes it.
    std::map<std::uintptr_t, CDC*> dcs;
    std::array<HGDIOBJ, 18> stock{};
    std::array<HGDIOBJ, COLOR_COUNT> sysBrushes{};
    // Tells which entries of sysColors override the palette. Clearing a flag is enough to bring
    // the default back, whatever value remains stored.
    std::array<bool, COLOR_COUNT> sysSet{};
    std::array<COLORREF, COLOR_COUNT> sysColors{};
};

// Allocated on first use and never destroyed, because wrappers kept in function-level statics may
// still call DeleteObject while the process is shutting down.
Registry& Objects()
{
    static Registry* registry = new Registry;
    return *registry;
}

// Returns a reference into the given totals so that the caller can raise or lower it in place. The
// caller must hold the registry mutex.
int& CountOf(GdiCounts& counts, GdiData::Kind kind)
{
    switch (kind)
    {
    case GdiData::kPen:
        return counts.pens;
    case GdiData::kBrush:
        return counts.brushes;
    case GdiData::kFont:
        return counts.fonts;
    case GdiData::kBitmap:
    default:
        return counts.bitmaps;
    }
}

// Publishes a finished record and returns its handle. The handle is a key into the map, not the
// record's address, so getting at the data takes a Find.
HGDIOBJ Register(std::shared_ptr<GdiData> data)
{
    Registry& r = Objects();
    const std::uintptr_t value = velk::NewHandleValue();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (data->counted)
    {
        ++CountOf(r.made, data->kind);
        ++CountOf(r.alive, data->kind);
    }
    r.objects.emplace(value, std::move(data));
    return velk::HandleFromValue<HGDIOBJ>(value);
}

// Returns a shared pointer rather than a reference, so the record stays alive after the lock is
// released even if another thread deletes the handle meanwhile. An unknown handle gives null.
std::shared_ptr<GdiData> Find(HGDIOBJ object)
{
    Registry& r = Objects();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.objects.find(velk::HandleValue(object));
    return it == r.objects.end() ? nullptr : it->second;
}

// Makes a record without a handle. Callers fill it in first and then pass it to Register, so other
// threads do not find it half set up.
std::shared_ptr<GdiData> Make(GdiData::Kind kind, bool counted = true)
{
    auto data = std::make_shared<GdiData>();
    data->kind = kind;
    data->counted = counted;
    return data;
}

QColor ToQColor(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

COLORREF ToColorRef(const QColor& c)
{
    return RGB(c.red(), c.green(), c.blue());
}

// Reads the application palette on each call, so a palette change shows up at once for elements
// without an override. Before a QApplication exists it falls back to a default QPalette.
COLORREF DefaultSysColor(int index)
{
    const QPalette palette = QApplication::instance() ? QApplication::palette() : QPalette();
    switch (index)
    {
    case COLOR_WINDOW:
        return ToColorRef(palette.color(QPalette::Base));
    case COLOR_WINDOWTEXT:
    case COLOR_MENUTEXT:
        return ToColorRef(palette.color(QPalette::Text));
    case COLOR_HIGHLIGHT:
    case COLOR_ACTIVECAPTION:
    case COLOR_HOTLIGHT:
        return ToColorRef(palette.color(QPalette::Active, QPalette::Highlight));
    case COLOR_HIGHLIGHTTEXT:
    case COLOR_CAPTIONTEXT:
        return ToColorRef(palette.color(QPalette::Active, QPalette::HighlightedText));
    case COLOR_BTNFACE:
    case COLOR_MENU:
    case COLOR_SCROLLBAR:
    case COLOR_ACTIVEBORDER:
    case COLOR_INACTIVEBORDER:
        return ToColorRef(palette.color(QPalette::Button));
    case COLOR_BTNTEXT:
        return ToColorRef(palette.color(QPalette::ButtonText));
    case COLOR_GRAYTEXT:
        return ToColorRef(palette.color(QPalette::Disabled, QPalette::Text));
    case COLOR_INFOTEXT:
        return ToColorRef(palette.color(QPalette::ToolTipText));
    case COLOR_INFOBK:
        return ToColorRef(palette.color(QPalette::ToolTipBase));
    case COLOR_INACTIVECAPTION:
        return ToColorRef(palette.color(QPalette::Inactive, QPalette::Highlight));
    case COLOR_INACTIVECAPTIONTEXT:
        return ToColorRef(palette.color(QPalette::Inactive, QPalette::HighlightedText));
    // The frame and 3-D colours are fixed: the static frames and status panes draw in them.
    case COLOR_WINDOWFRAME:
    case COLOR_3DDKSHADOW:
        return RGB(0, 0, 0);
    case COLOR_BTNSHADOW:
        return RGB(128, 128, 128);
    case COLOR_BTNHIGHLIGHT:
        return RGB(255, 255, 255);
    case COLOR_3DLIGHT:
        return RGB(227, 227, 227);
    case COLOR_APPWORKSPACE:
    case COLOR_BACKGROUND:
        return ToColorRef(palette.color(QPalette::Dark));
    default:
        // Light grey stands in for valid indexes that have no case above.
        return RGB(192, 192, 192);
    }
}

// A line's pixels as the system sets them: from the start point, the end point left out.
void LinePixels(int x0, int y0, int x1, int y1, QPolygon& out)
{
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    // Bresenham's algorithm with dy kept negative, so one error term serves all directions. From
    // (0,0) to (3,1) dx is 3, dy is -1 and err starts at 2, which yields (0,0), (1,0) and (2,1).
    int err = dx + dy;
    int x = x0;
    int y = y0;
    // Tested before the first pixel is added, so a line with equal ends yields nothing. Leaving
    // out the end point also means joined segments hold their common point once.
    while (x != x1 || y != y1)
    {
        out.append(QPoint(x, y));
        const int e2 = 2 * err;
        if (e2 >= dy)
        {
            err += dy;
            x += sx;
        }
        if (e2 <= dx)
        {
            err += dx;
            y += sy;
        }
    }
}

// Returns alternating on and off run lengths in pixels, starting with an on run; an empty list
// means a solid line. Geometric pens scale the runs by their width, so PS_DASH at width 4 gives 12
// on and 4 off, while other pens use fixed lengths.
std::vector<int> DashPattern(const GdiData& pen)
{
    const int style = pen.penStyle & PS_STYLE_MASK;
    if (pen.geometric)
    {
        const int w = std::max(1, pen.penWidth);
        switch (style)
        {
        case PS_DASH:
            return {3 * w, w};
        case PS_DOT:
            return {w, w};
        case PS_DASHDOT:
            return {3 * w, w, w, w};
        case PS_DASHDOTDOT:
            return {3 * w, w, w, w, w, w};
        default:
            return {};
        }
    }
    switch (style)
    {
    case PS_DASH:
        return {18, 6};
    case PS_DOT:
        return {3, 3};
    case PS_DASHDOT:
        return {9, 6, 3, 6};
    case PS_DASHDOTDOT:
        return {9, 3, 3, 3, 3, 3};
    case PS_ALTERNATE:
        return {1, 1};
    default:
        return {};
    }
}

// Keeps only the pixels of the pattern's "on" runs, counting from the figure's first pixel.
QPolygon Dashed(const QPolygon& pixels, const std::vector<int>& pattern)
{
    if (pattern.empty())
        return pixels;
    int period = 0;
    for (int p : pattern)
        period += p;
    QPolygon out;
    for (int i = 0; i < pixels.size(); ++i)
    {
        // Walks the runs to find the one this pixel falls in; runs with an even index are the
        // drawn ones. With 9, 6, 3, 6 the period is 24, so pixel 40 is at 16, passes the runs of 9
        // and 6, lands 1 into run 2 and is kept. Since the position is below the period, the walk
        // cannot pass the last run.
        int at = i % period;
        std::size_t run = 0;
        while (at >= pattern[run])
        {
            at -= pattern[run];
            ++run;
        }
        if (run % 2 == 0)
            out.append(pixels[i]);
    }
    return out;
}

// What a monochrome image holds: its set (white) bits as white, the rest black.
bool IsWhite(QRgb pixel)
{
    // The mask drops the alpha byte, so only the three colour channels decide.
    return (pixel & 0x00FFFFFFu) == 0x00FFFFFFu;
}

} // namespace

GdiCounts GdiObjectsMade()
{
    std::lock_guard<std::mutex> lock(Objects().mutex);
    return Objects().made;
}

GdiCounts GdiObjectsAlive()
{
    std::lock_guard<std::mutex> lock(Objects().mutex);
    return Objects().alive;
}

// Leaves the alive totals alone, because they must go on matching the counted objects still in the
// registry.
void ResetGdiCounts()
{
    std::lock_guard<std::mutex> lock(Objects().mutex);
    Objects().made = GdiCounts{};
}

// Drops the overrides made by SetSysColors, after which GetSysColor answers from the palette
// again.
void ResetSysColors()
{
    std::lock_guard<std::mutex> lock(Objects().mutex);
    Objects().sysSet.fill(false);
}

// ---- objects ----

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

// Empties the wrapper in any case but passes the handle to the global DeleteObject only if the
// wrapper owns it. An attached handle is merely forgotten, which still counts as success; an empty
// wrapper returns FALSE.
BOOL CGdiObject::DeleteObject()
{
    if (!m_hObject)
        return FALSE;
    const HGDIOBJ object = m_hObject;
    m_hObject = nullptr;
    if (!m_owned)
        return TRUE;
    m_owned = false;
    return ::DeleteObject(object);
}

// Borrows the handle: whatever was held before is released first, and the destructor will not
// delete the new one. A null handle leaves the wrapper empty and returns FALSE.
BOOL CGdiObject::Attach(HGDIOBJ object)
{
    DeleteObject();
    m_hObject = object;
    m_owned = false;
    return object ? TRUE : FALSE;
}

// Gives up the handle without deleting it. The record stays registered, so if the wrapper owned it
// the caller now has to delete it.
HGDIOBJ CGdiObject::Detach()
{
    const HGDIOBJ object = m_hObject;
    m_hObject = nullptr;
    m_owned = false;
    return object;
}

CPen::CPen(int penStyle, int width, COLORREF color)
{
    CreatePen(penStyle, width, color);
}

CPen::CPen(int penStyle, int width, const LOGBRUSH* brush, int styleCount, const DWORD* style)
{
    CreatePen(penStyle, width, brush, styleCount, style);
}

// The style word packs the line style, the pen type and the end cap in separate bit groups, which
// are masked apart here. A width of 0 or less becomes 1. The pen held before is deleted first.
BOOL CPen::CreatePen(int penStyle, int width, COLORREF color)
{
    DeleteObject();
    auto data = Make(GdiData::kPen);
    data->penStyle = penStyle & PS_STYLE_MASK;
    data->penWidth = std::max(1, width);
    data->geometric = (penStyle & PS_TYPE_MASK) == PS_GEOMETRIC;
    data->endCap = penStyle & PS_ENDCAP_MASK;
    data->color = color;
    m_hObject = Register(std::move(data));
    m_owned = true;
    return TRUE;
}

// Only the brush's colour is taken, and a null brush means black. The custom dash array is not
// used, so a pen that relies on one draws as a solid line.
BOOL CPen::CreatePen(int penStyle, int width, const LOGBRUSH* brush, int, const DWORD*)
{
    return CreatePen(penStyle, width, brush ? brush->lbColor : 0);
}

CBrush::CBrush(COLORREF color)
{
    CreateSolidBrush(color);
}

CBrush::CBrush(CBitmap* pattern)
{
    CreatePatternBrush(pattern);
}

BOOL CBrush::CreateSolidBrush(COLORREF color)
{
    DeleteObject();
    auto data = Make(GdiData::kBrush);
    data->color = color;
    m_hObject = Register(std::move(data));
    m_owned = true;
    return TRUE;
}

// The old brush is released before the bitmap is checked, so a failed call leaves the wrapper
// empty rather than keeping its former brush.
BOOL CBrush::CreatePatternBrush(CBitmap* pattern)
{
    DeleteObject();
    std::shared_ptr<GdiData> bitmap = pattern ? Find(pattern->m_hObject) : nullptr;
    if (!bitmap || bitmap->kind != GdiData::kBitmap)
        return FALSE;
    auto data = Make(GdiData::kBrush);
    data->brushStyle = BS_PATTERN;
    // The brush keeps its own copy: the bitmap may be deleted while the brush lives.
    auto copy = Make(GdiData::kBitmap, false);
    copy->image = bitmap->image.copy();
    copy->mono = bitmap->mono;
    data->pattern = std::move(copy);
    m_hObject = Register(std::move(data));
    m_owned = true;
    return TRUE;
}

// The stock brush is attached, not owned, so destroying this wrapper leaves the shared object
// alone.
BOOL CBrush::CreateStockObject(int object)
{
    return Attach(::GetStockObject(object));
}

// Attaches the brush shared by everyone who asks for this element. Its colour can change later,
// when GetSysColorBrush is called again after a colour change.
BOOL CBrush::CreateSysColorBrush(int index)
{
    return Attach(reinterpret_cast<HGDIOBJ>(::GetSysColorBrush(index)));
}

// Returns the size of the structure on success and 0 for a null pointer or a handle that is not a
// brush.
int CBrush::GetLogBrush(LOGBRUSH* logBrush) const
{
    const std::shared_ptr<GdiData> data = Find(m_hObject);
    if (!data || data->kind != GdiData::kBrush || !logBrush)
        return 0;
    *logBrush = LOGBRUSH{};
    logBrush->lbStyle = static_cast<UINT>(data->brushStyle);
    logBrush->lbColor = data->color;
    return static_cast<int>(sizeof(LOGBRUSH));
}

CBrush* CBrush::FromHandle(HBRUSH brush)
{
    // Temporary wrappers of the class library live until the next idle; these live for the process,
    // one per handle, which is bounded by the handles a program asks for.
    static std::map<HBRUSH, std::unique_ptr<CBrush>> wrappers;
    auto& slot = wrappers[brush];
    if (!slot)
    {
        slot = std::make_unique<CBrush>();
        slot->Attach(reinterpret_cast<HGDIOBJ>(brush));
    }
    // Entries are never removed, so the pointer stays good for later calls. It belongs to the map,
    // and callers must not delete it.
    return slot.get();
}

BOOL CFont::CreatePointFont(int pointSize, LPCSTR faceName)
{
    DeleteObject();
    auto data = Make(GdiData::kFont);
    data->font = QFont(QString::fromLatin1(faceName ? faceName : ""));
    // The size is in tenths of a point and is turned into pixels at 96 per inch, 720 being 72
    // points times ten. A size of 90 gives 90 * 96 / 720 = 12 pixels.
    data->font.setPixelSize(std::max(1, MulDiv(pointSize, 96, 720)));
    m_hObject = Register(std::move(data));
    m_owned = true;
    return TRUE;
}

// The unnamed parameters have no effect. Heights of 12 and -12 both give 12 pixels, as the sign is
// dropped, and a height of 0 keeps Qt's default size. Weights below FW_BOLD come out as normal.
BOOL CFont::CreateFont(int height, int, int, int, int weight, BYTE italic, BYTE underline, BYTE strikeOut,
                       BYTE, BYTE, BYTE, BYTE, BYTE, LPCSTR faceName)
{
    DeleteObject();
    auto data = Make(GdiData::kFont);
    data->font = QFont(QString::fromLatin1(faceName ? faceName : ""));
    if (height != 0)
        data->font.setPixelSize(std::abs(height));
    data->font.setBold(weight >= FW_BOLD);
    data->font.setItalic(italic != 0);
    data->font.setUnderline(underline != 0);
    data->font.setStrikeOut(strikeOut != 0);
    m_hObject = Register(std::move(data));
    m_owned = true;
    return TRUE;
}

BOOL CFont::CreateFontIndirect(const LOGFONT* logFont)
{
    // Checked before the old font is released, so a null argument leaves the current font in
    // place.
    if (!logFont)
        return FALSE;
    DeleteObject();
    auto data = Make(GdiData::kFont);
    // The length is bounded by LF_FACESIZE because a name that fills the whole array has no
    // terminating zero.
    data->font =
        QFont(QString::fromLatin1(logFont->lfFaceName, int(strnlen(logFont->lfFaceName, LF_FACESIZE))));
    // Faces the machine lacks fall back as the dialog fonts do.
    data->font.setStyleHint(QFont::SansSerif);
    if (logFont->lfHeight != 0)
        data->font.setPixelSize(std::abs(int(logFont->lfHeight)));
    data->font.setBold(logFont->lfWeight >= FW_BOLD);
    data->font.setItalic(logFont->lfItalic != 0);
    m_hObject = Register(std::move(data));
    m_owned = true;
    return TRUE;
}

int CFont::GetLogFont(LOGFONT* logFont) const
{
    std::shared_ptr<GdiData> data = Find(m_hObject);
    if (!logFont || !data || data->kind != GdiData::kFont)
        return 0;
    *logFont = LOGFONT{};
    const QFontInfo info(data->font);
    // pixelSize() is -1 for a font whose size was set in points; QFontInfo then supplies the
    // resolved pixel size. The result is negated, as GDI marks a character height by a negative
    // value.
    logFont->lfHeight = -(data->font.pixelSize() > 0 ? data->font.pixelSize() : info.pixelSize());
    logFont->lfWeight = data->font.bold() ? FW_BOLD : FW_NORMAL;
    logFont->lfItalic = data->font.italic() ? 1 : 0;
    const QByteArray face = data->font.family().toLatin1();
    // Copies at most LF_FACESIZE - 1 bytes into the zeroed structure, so even a shortened name
    // ends in a zero.
    std::memcpy(logFont->lfFaceName, face.constData(), std::min<std::size_t>(face.size(), LF_FACESIZE - 1));
    return int(sizeof(LOGFONT));
}

CFont* CFont::FromHandle(HFONT font)
{
    static std::map<HFONT, std::unique_ptr<CFont>> wrappers;
    auto& slot = wrappers[font];
    if (!slot)
    {
        slot = std::make_unique<CFont>();
        slot->Attach(reinterpret_cast<HGDIOBJ>(font));
    }
    return slot.get();
}

QFont CFont::GetQFont() const
{
    std::shared_ptr<GdiData> data = Find(m_hObject);
    return data && data->kind == GdiData::kFont ? data->font : QFont();
}

// Replaces the font inside the record that the old handle refers to, so the handle stays the same
// and a DC that has it selected sees the new font as well. If that handle is unknown, an uncounted
// record is registered; DeleteObject does not remove such a record, ForgetWindowFont does.
HFONT CFont::HandleOfWindowFont(const QFont& font, HFONT reuse)
{
    if (std::shared_ptr<GdiData> held = Find(reinterpret_cast<HGDIOBJ>(reuse)))
    {
        held->font = font;
        return reuse;
    }
    auto data = Make(GdiData::kFont, false);
    data->font = font;
    return reinterpret_cast<HFONT>(Register(std::move(data)));
}

// Removes uncounted records only, so a font the program created itself stays registered even if
// its handle is passed here. A DC that has the font selected keeps the data through its own
// pointer.
void CFont::ForgetWindowFont(HFONT font)
{
    std::lock_guard<std::mutex> lock(Objects().mutex);
    auto it = Objects().objects.find(velk::HandleValue(font));
    if (it != Objects().objects.end() && !it->second->counted)
        Objects().objects.erase(it);
}

// The global LoadBitmap hands over a handle that nobody else owns, so this wrapper takes charge of
// deleting it.
BOOL CBitmap::LoadBitmap(UINT id)
{
    DeleteObject();
    m_hObject = reinterpret_cast<HGDIOBJ>(::LoadBitmap(nullptr, MAKEINTRESOURCE(id)));
    m_owned = m_hObject != nullptr;
    return m_owned ? TRUE : FALSE;
}

// The old bitmap is released before the size is checked, so a refused size leaves the wrapper
// empty. The image starts out black, and initial bits are read only for depths of 1 and 32.
BOOL CBitmap::CreateBitmap(int width, int height, UINT, UINT bitsPerPixel, const void* bits)
{
    DeleteObject();
    if (width <= 0 || height <= 0)
        return FALSE;
    auto data = Make(GdiData::kBitmap);
    data->image = QImage(width, height, QImage::Format_RGB32);
    data->image.fill(Qt::black);
    data->mono = bitsPerPixel == 1;
    if (bits && data->mono)
    {
        // Rows of 16-bit words, most significant bit first, as the system's monochrome bitmaps.
        const auto* bytes = static_cast<const unsigned char*>(bits);
        // Each row is padded to whole 16-bit words: a width of 17 needs two words, so 4 bytes.
        // Within a row, pixel 10 is in byte 1 under the mask 0x80 >> 2.
        const int stride = ((width + 15) / 16) * 2;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (bytes[y * stride + x / 8] & (0x80 >> (x % 8)))
                    data->image.setPixel(x, y, 0xFFFFFFFFu);
    }
    else if (bits && bitsPerPixel == 32)
    {
        const auto* pixels = static_cast<const std::uint32_t*>(bits);
        // Source rows follow each other without padding. The top byte is forced to 0xFF because
        // Format_RGB32 expects opaque pixels there.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                data->image.setPixel(x, y, 0xFF000000u | pixels[y * width + x]);
    }
    m_hObject = Register(std::move(data));
    m_owned = true;
    return TRUE;
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height)
{
    // Compatible with a memory DC that still holds its first (monochrome) bitmap means monochrome.
    return CreateBitmap(width, height, 1, dc && dc->IsMonochrome() ? 1 : 32, nullptr);
}

// Describes the bitmap by its nominal depth, not by how it is stored. At a width of 17 a
// monochrome bitmap reports 4 bytes per row and a colour one 68.
int CBitmap::GetBitmap(BITMAP* info) const
{
    std::shared_ptr<GdiData> data = Find(m_hObject);
    if (!info || !data || data->kind != GdiData::kBitmap)
        return 0;
    *info = BITMAP{};
    info->bmWidth = data->image.width();
    info->bmHeight = data->image.height();
    info->bmPlanes = 1;
    info->bmBitsPixel = data->mono ? 1 : 32;
    info->bmWidthBytes = data->mono ? ((info->bmWidth + 15) / 16) * 2 : info->bmWidth * 4;
    return sizeof(BITMAP);
}

CSize CBitmap::GetSize() const
{
    BITMAP info;
    return GetBitmap(&info) ? CSize(info.bmWidth, info.bmHeight) : CSize();
}

CBitmap* CBitmap::FromHandle(HBITMAP bitmap)
{
    static std::map<HBITMAP, std::unique_ptr<CBitmap>> wrappers;
    auto& slot = wrappers[bitmap];
    if (!slot)
    {
        slot = std::make_unique<CBitmap>();
        slot->Attach(reinterpret_cast<HGDIOBJ>(bitmap));
    }
    return slot.get();
}

QImage CBitmap::GetImage() const
{
    std::shared_ptr<GdiData> data = Find(m_hObject);
    if (!data || data->kind != GdiData::kBitmap)
        return QImage();
    // The pixels are shared until either side changes them (a bitmap a memory DC is painting on
    // gives a copy at once), so a control showing the picture holds no second copy of it.
    return data->image;
}

// Converts to RGB32, the format the other bitmap code works in, and leaves the record marked as
// colour even if the picture is black and white. A null image leaves the wrapper empty.
BOOL CBitmap::CreateFromImage(const QImage& image)
{
    DeleteObject();
    if (image.isNull())
        return FALSE;
    auto data = Make(GdiData::kBitmap);
    data->image = image.convertToFormat(QImage::Format_RGB32);
    m_hObject = Register(std::move(data));
    m_owned = true;
    return TRUE;
}

// ---- device contexts ----

struct CDC::State
{
    // These pointers keep the saved records alive, so RestoreDC can bring them back even if their
    // handles were deleted in the meantime.
    std::shared_ptr<GdiData> pen, brush, font, bitmap;
    HGDIOBJ hPen, hBrush, hFont, hBitmap;
    COLORREF textColor, bkColor;
    int bkMode;
    CPoint position, origin;
};

// A new DC has a handle, a black pen and a white brush, but no bitmap, painter or font. Until it
// gets a painter or a bitmap, its drawing calls change no pixels.
CDC::CDC()
{
    m_hDC = velk::HandleFromValue<HDC>(velk::NewHandleValue());
    {
        // The lock is confined to this block because GetStockObject and SelectData below take the
        // same mutex.
        std::lock_guard<std::mutex> lock(Objects().mutex);
        Objects().dcs[velk::HandleValue(m_hDC)] = this;
    }
    SelectData(::GetStockObject(BLACK_PEN));
    SelectData(::GetStockObject(WHITE_BRUSH));
}

CDC::~CDC()
{
    // Both calls must come before the lock below, since ForgetOwnFont locks the same mutex.
    DeleteDC();
    ForgetOwnFont();
    std::lock_guard<std::mutex> lock(Objects().mutex);
    Objects().dcs.erase(velk::HandleValue(m_hDC));
}

// Returns the live DC itself, not a temporary wrapper. The pointer is good only until that DC is
// destroyed, and an unknown handle gives null.
CDC* CDC::FromHandle(HDC dc)
{
    std::lock_guard<std::mutex> lock(Objects().mutex);
    auto it = Objects().dcs.find(velk::HandleValue(dc));
    return it == Objects().dcs.end() ? nullptr : it->second;
}

// Drops any earlier target, then takes over the other DC's font if one is given; pen, brush and
// colours are not copied.
BOOL CDC::CreateCompatibleDC(CDC* dc)
{
    DeleteDC();
    if (dc)
    {
        m_font = dc->m_font;
        m_hFont = dc->m_hFont;
    }
    // The 1 by 1 monochrome bitmap makes IsMonochrome true until another bitmap is selected, and
    // CreateCompatibleBitmap depends on that. The DC owns it, so its handle stays good for
    // selecting it back.
    m_defaultBitmap = std::make_unique<CBitmap>();
    m_defaultBitmap->CreateBitmap(1, 1, 1, 1, nullptr);
    SelectObject(m_defaultBitmap.get());
    return TRUE;
}

// Releases the target only; pen, brush, font and colours remain, and the handle is still found by
// FromHandle until the destructor runs.
BOOL CDC::DeleteDC()
{
    // The painter must be closed before m_bitmap is released below, because it paints on the image
    // inside that record.
    EndMemoryPainting();
    // Covers an owned painter that is not on a memory bitmap, which EndMemoryPainting leaves
    // alone.
    if (m_ownsPainter)
        delete m_painter;
    m_painter = nullptr;
    m_ownsPainter = false;
    m_image = nullptr;
    m_bitmap.reset();
    m_hBitmap = nullptr;
    m_defaultBitmap.reset();
    return TRUE;
}

// Borrows the painter: the caller keeps ownership and has to keep it alive until DetachPainter.
// With a null image drawing still works, but GetPixel and copying from this DC have no pixels to
// read.
void CDC::AttachPainter(QPainter* painter, const QFont& font, QImage* image)
{
    m_painter = painter;
    m_ownsPainter = false;
    m_image = image;
    // The DC's first font: the window's, held by the DC alone.
    ForgetOwnFont();
    auto data = Make(GdiData::kFont, false);
    data->font = font;
    // Registered so that SelectObject can hand out the first font as a previous handle and take it
    // back later. Being uncounted, it stays out of the totals.
    m_hFont = Register(data);
    m_ownFont = m_hFont;
    m_font = data;
    if (m_painter)
    {
        m_painter->setRenderHint(QPainter::Antialiasing, false);
        m_painter->setRenderHint(QPainter::TextAntialiasing, true);
    }
}

// Lets go of a borrowed painter without ending it. An owned painter stays, but the image pointer
// is cleared either way.
void CDC::DetachPainter()
{
    if (m_painter && !m_ownsPainter)
        m_painter = nullptr;
    m_image = nullptr;
}

QImage* CDC::TargetImage() const
{
    return m_image;
}

bool CDC::IsMonochrome() const
{
    // The pointer comparison matters: AttachPainter can aim the DC at another image while a
    // monochrome bitmap is still selected, and that target is not monochrome.
    return m_bitmap && m_bitmap->mono && m_image == &m_bitmap->image;
}

// Erases the record directly, because the global DeleteObject would leave an uncounted one in
// place.
void CDC::ForgetOwnFont()
{
    if (!m_ownFont)
        return;
    std::lock_guard<std::mutex> lock(Objects().mutex);
    Objects().objects.erase(velk::HandleValue(m_ownFont));
    m_ownFont = nullptr;
}

// Opens a painter on the selected bitmap and keeps it open for later calls. Nothing happens if a
// painter is already there or no bitmap is selected.
void CDC::BeginMemoryPainting()
{
    if (m_painter || !m_bitmap)
        return;
    m_image = &m_bitmap->image;
    m_painter = new QPainter(m_image);
    m_ownsPainter = true;
    m_painter->setRenderHint(QPainter::Antialiasing, false);
}

// Closes only a painter the DC owns while a bitmap is selected; a borrowed one is left running.
// Painter() opens a new one when next needed.
void CDC::EndMemoryPainting()
{
    if (m_painter && m_ownsPainter && m_bitmap)
    {
        m_painter->end();
        delete m_painter;
        m_painter = nullptr;
        m_ownsPainter = false;
    }
}

// The way drawing calls get their painter. The result is null for a DC with neither a painter nor
// a bitmap, so callers have to check it.
QPainter* CDC::Painter()
{
    if (!m_painter && m_bitmap)
        BeginMemoryPainting();
    return m_painter;
}

// Gives one non-owning wrapper per handle, cached in the DC, so the pointers returned by
// SelectObject stay good for later calls. The wrapper's class follows the record's kind, which the
// casts in SelectObject and the GetCurrent functions rely on.
CGdiObject* CDC::Wrapper(HGDIOBJ object)
{
    if (!object)
        return nullptr;
    auto& slot = m_wrappers[object];
    if (!slot)
    {
        std::shared_ptr<GdiData> data = Find(object);
        if (data && data->kind == GdiData::kPen)
            slot = std::make_unique<CPen>();
        else if (data && data->kind == GdiData::kBrush)
            slot = std::make_unique<CBrush>();
        else if (data && data->kind == GdiData::kFont)
            slot = std::make_unique<CFont>();
        else
            slot = std::make_unique<CBitmap>();
        slot->Attach(object);
    }
    return slot.get();
}

void CDC::SelectData(HGDIOBJ object)
{
    std::shared_ptr<GdiData> data = Find(object);
    if (!data)
        return;
    switch (data->kind)
    {
    case GdiData::kPen:
        m_pen = data;
        m_hPen = object;
        break;
    case GdiData::kBrush:
        m_brush = data;
        m_hBrush = object;
        break;
    case GdiData::kFont:
        m_font = data;
        m_hFont = object;
        break;
    case GdiData::kBitmap:
        // The open painter still points at the old bitmap's image, so it has to be closed before
        // m_bitmap is replaced.
        EndMemoryPainting();
        m_bitmap = data;
        m_hBitmap = object;
        m_image = &data->image;
        break;
    }
}

// The handle of the same kind selected before is read first, because SelectData overwrites it.
// Null means either an unknown handle or that nothing of this kind was selected yet.
HGDIOBJ CDC::SelectObject(HGDIOBJ object)
{
    std::shared_ptr<GdiData> data = Find(object);
    if (!data)
        return nullptr;
    HGDIOBJ previous = nullptr;
    switch (data->kind)
    {
    case GdiData::kPen:
        previous = m_hPen;
        break;
    case GdiData::kBrush:
        previous = m_hBrush;
        break;
    case GdiData::kFont:
        previous = m_hFont;
        break;
    case GdiData::kBitmap:
        previous = m_hBitmap;
        break;
    }
    SelectData(object);
    return previous;
}

// The returned wrapper belongs to the DC and must not be deleted or used after the DC is gone. The
// overloads for the other object types work the same way.
CPen* CDC::SelectObject(CPen* pen)
{
    return static_cast<CPen*>(Wrapper(pen ? SelectObject(pen->m_hObject) : nullptr));
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    return static_cast<CBrush*>(Wrapper(brush ? SelectObject(brush->m_hObject) : nullptr));
}

CFont* CDC::SelectObject(CFont* font)
{
    return static_cast<CFont*>(Wrapper(font ? SelectObject(font->m_hObject) : nullptr));
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    return static_cast<CBitmap*>(Wrapper(bitmap ? SelectObject(bitmap->m_hObject) : nullptr));
}

CGdiObject* CDC::SelectObject(CGdiObject* object)
{
    return Wrapper(object ? SelectObject(object->m_hObject) : nullptr);
}

CGdiObject* CDC::SelectStockObject(int object)
{
    return Wrapper(SelectObject(::GetStockObject(object)));
}

CPen* CDC::GetCurrentPen()
{
    return static_cast<CPen*>(Wrapper(m_hPen));
}

CBrush* CDC::GetCurrentBrush()
{
    return static_cast<CBrush*>(Wrapper(m_hBrush));
}

CFont* CDC::GetCurrentFont()
{
    return static_cast<CFont*>(Wrapper(m_hFont));
}

// Besides text, this colour paints the 0 bits of monochrome pattern brushes and of monochrome
// bitmaps copied to a colour target; the background colour paints the 1 bits.
COLORREF CDC::SetTextColor(COLORREF color)
{
    const COLORREF old = m_textColor;
    m_textColor = color;
    return old;
}

COLORREF CDC::SetBkColor(COLORREF color)
{
    const COLORREF old = m_bkColor;
    m_bkColor = color;
    return old;
}

int CDC::SetBkMode(int mode)
{
    const int old = m_bkMode;
    m_bkMode = mode;
    return old;
}

// Moves the painter by the difference from the old origin, because its transform may already hold
// the window's offset, which must stay. Going from (10,0) to (15,5) shifts it by (5,5).
CPoint CDC::SetViewportOrg(int x, int y)
{
    const CPoint old = m_origin;
    if (QPainter* p = Painter())
        p->translate(x - m_origin.x, y - m_origin.y);
    m_origin = CPoint(x, y);
    return old;
}

CPoint CDC::OffsetViewportOrg(int dx, int dy)
{
    return SetViewportOrg(m_origin.x + dx, m_origin.y + dy);
}

// Returns the depth of the saved stack, 1 for the first save. The painter's state is saved along
// with it, so clip and translation come back on restore.
int CDC::SaveDC()
{
    auto state =
        std::make_unique<State>(State{m_pen, m_brush, m_font, m_bitmap, m_hPen, m_hBrush, m_hFont, m_hBitmap,
                                      m_textColor, m_bkColor, m_bkMode, m_position, m_origin});
    m_saved.push_back(std::move(state));
    if (QPainter* p = Painter())
        p->save();
    return static_cast<int>(m_saved.size());
}

BOOL CDC::RestoreDC(int saved)
{
    // A negative number counts back from the latest save: with three saved states, -1 becomes 3
    // and -2 becomes 2.
    if (saved < 0)
        saved = static_cast<int>(m_saved.size()) + saved + 1;
    if (saved < 1 || saved > static_cast<int>(m_saved.size()))
        return FALSE;
    // Unwinds one level at a time, including the requested one, so that each earlier painter save
    // gets its restore. Restoring level 1 out of three therefore pops all three.
    while (static_cast<int>(m_saved.size()) >= saved)
    {
        const State& s = *m_saved.back();
        m_pen = s.pen;
        m_brush = s.brush;
        m_font = s.font;
        m_hPen = s.hPen;
        m_hBrush = s.hBrush;
        m_hFont = s.hFont;
        m_textColor = s.textColor;
        m_bkColor = s.bkColor;
        m_bkMode = s.bkMode;
        m_position = s.position;
        m_origin = s.origin;
        // Unlike the other objects, a changed bitmap goes through SelectData, since the painter on
        // the current one has to be closed.
        if (s.hBitmap != m_hBitmap)
            SelectData(s.hBitmap);
        if (m_painter)
            m_painter->restore();
        // Popped last, because s refers to the entry being removed.
        m_saved.pop_back();
    }
    return TRUE;
}

// The first rectangle sets the clip and later ones narrow it; only RestoreDC widens it again here.
// The return value does not tell whether the clip has become empty.
int CDC::IntersectClipRect(int left, int top, int right, int bottom)
{
    if (QPainter* p = Painter())
        p->setClipRect(QRect(left, top, right - left, bottom - top),
                       p->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    return 2; // SIMPLEREGION
}

int CDC::IntersectClipRect(const RECT* rect)
{
    return rect ? IntersectClipRect(rect->left, rect->top, rect->right, rect->bottom) : 0;
}

CPoint CDC::MoveTo(int x, int y)
{
    const CPoint old = m_position;
    m_position = CPoint(x, y);
    return old;
}

namespace
{

// A cosmetic pen of width 1 without antialiasing makes each point one device pixel. The caller's
// composition mode stays in force, which DrawFocusRect needs for its inversion.
void DrawPixels(QPainter& p, const QPolygon& pixels, COLORREF color)
{
    if (pixels.isEmpty())
        return;
    p.save();
    QPen pen(ToQColor(color));
    pen.setWidth(1);
    pen.setCosmetic(true);
    p.setPen(pen);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawPoints(pixels);
    p.restore();
}

// A wide pen, centred on its path, with its line ends.
void DrawWide(QPainter& p, const GdiData& pen, const QPolygon& path)
{
    p.save();
    QPen qpen(ToQColor(pen.color));
    qpen.setWidth(pen.penWidth);
    qpen.setCapStyle(pen.endCap == PS_ENDCAP_FLAT     ? Qt::FlatCap
                     : pen.endCap == PS_ENDCAP_SQUARE ? Qt::SquareCap
                                                      : Qt::RoundCap);
    qpen.setJoinStyle(Qt::RoundJoin);
    const std::vector<int> pattern = DashPattern(pen);
    if (!pattern.empty())
    {
        QList<qreal> dashes;
        // Qt measures dashes in pen widths while DashPattern gives pixels. For a geometric PS_DASH
        // pen of width 4, runs of 12 and 4 become 3 and 1.
        for (int d : pattern)
            dashes.append(static_cast<qreal>(d) / pen.penWidth);
        qpen.setDashPattern(dashes);
    }
    p.setPen(qpen);
    p.setBrush(Qt::NoBrush);
    p.setRenderHint(QPainter::Antialiasing, false);
    // The half-pixel shift puts the path on pixel centres; on whole coordinates it would run along
    // the corners between pixels.
    QPolygonF centred;
    for (const QPoint& pt : path)
        centred.append(QPointF(pt) + QPointF(0.5, 0.5));
    p.drawPolyline(centred);
    p.restore();
}

} // namespace

BOOL CDC::LineTo(int x, int y)
{
    // Recorded before m_position moves, as the figure needs the old position for its start.
    Record(DrawnFigure::kLine, {m_position, CPoint(x, y)}, RECT{});
    QPainter* p = Painter();
    if (p && m_pen && (m_pen->penStyle & PS_STYLE_MASK) != PS_NULL)
    {
        if (m_pen->penWidth <= 1)
        {
            QPolygon pixels;
            LinePixels(m_position.x, m_position.y, x, y, pixels);
            DrawPixels(*p, Dashed(pixels, DashPattern(*m_pen)), m_pen->color);
        }
        else
        {
            DrawWide(*p, *m_pen, QPolygon({QPoint(m_position.x, m_position.y), QPoint(x, y)}));
        }
    }
    // The position moves even with a null pen or no painter, so the next line starts in the right
    // place.
    m_position = CPoint(x, y);
    return TRUE;
}

// Takes its own list of points and neither reads nor moves the current position. Fewer than two
// points are refused before anything is recorded.
BOOL CDC::Polyline(const POINT* points, int count)
{
    if (!points || count < 2)
        return FALSE;
    if (m_recorder)
    {
        std::vector<CPoint> path;
        for (int i = 0; i < count; ++i)
            path.emplace_back(points[i].x, points[i].y);
        Record(DrawnFigure::kPolyline, std::move(path), RECT{});
    }
    QPainter* p = Painter();
    if (p && m_pen && (m_pen->penStyle & PS_STYLE_MASK) != PS_NULL)
    {
        if (m_pen->penWidth <= 1)
        {
            QPolygon pixels;
            // All segments go into one list before dashing, so the dash pattern runs on around the
            // corners instead of starting again at each point.
            for (int i = 1; i < count; ++i)
                LinePixels(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, pixels);
            DrawPixels(*p, Dashed(pixels, DashPattern(*m_pen)), m_pen->color);
        }
        else
        {
            QPolygon path;
            for (int i = 0; i < count; ++i)
                path.append(QPoint(points[i].x, points[i].y));
            DrawWide(*p, *m_pen, path);
        }
    }
    return TRUE;
}

namespace
{

// The text and background colours matter only for a monochrome pattern. A BS_NULL brush or an
// empty area paints nothing.
void FillWithBrush(QPainter& p, const QRect& area, const GdiData& brush, COLORREF textColor, COLORREF bkColor)
{
    if (area.isEmpty() || brush.brushStyle == BS_NULL)
        return;
    if (brush.brushStyle == BS_PATTERN && brush.pattern)
    {
        QImage tile = brush.pattern->image;
        if (brush.pattern->mono)
        {
            // A monochrome pattern paints its 0 bits in the text colour and its 1 bits in the background.
            tile = tile.copy();
            for (int y = 0; y < tile.height(); ++y)
                for (int x = 0; x < tile.width(); ++x)
                    tile.setPixel(x, y, ToQColor(IsWhite(tile.pixel(x, y)) ? bkColor : textColor).rgb());
        }
        QBrush qbrush(tile);
        p.save();
        // The tiles are laid from a fixed origin, not from the area's corner, so the pattern lines
        // up across neighbouring fills.
        p.setBrushOrigin(0, 0);
        p.fillRect(area, qbrush);
        p.restore();
        return;
    }
    p.fillRect(area, ToQColor(brush.color));
}

} // namespace

// The right and bottom edges lie outside the figure. Corners given in reverse are swapped for
// painting, but the recorder gets the box as it was passed.
BOOL CDC::Rectangle(int left, int top, int right, int bottom)
{
    Record(DrawnFigure::kRectangle, {}, RECT{left, top, right, bottom});
    QPainter* p = Painter();
    if (!p)
        return FALSE;
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    const bool nullPen = !m_pen || (m_pen->penStyle & PS_STYLE_MASK) == PS_NULL;
    if (m_brush)
    {
        // With a pen, the fill stays inside the outline: for (0,0,10,10) the outline covers 0 to 9
        // and the fill 1 to 8. With a null pen the fill covers 0 to 8, one short at the right and
        // bottom.
        const QRect inside = nullPen ? QRect(left, top, right - left - 1, bottom - top - 1)
                                     : QRect(left + 1, top + 1, right - left - 2, bottom - top - 2);
        FillWithBrush(*p, inside, *m_brush, m_textColor, m_bkColor);
    }
    if (nullPen || right - left < 1 || bottom - top < 1)
        return TRUE;
    const int r = right - 1;
    const int b = bottom - 1;
    if (m_pen->penWidth <= 1 && DashPattern(*m_pen).empty())
    {
        // A solid outline: its four sides as filled runs, the same pixels as the figure's path and far
        // cheaper to paint than its points.
        const QColor color = ToQColor(m_pen->color);
        p->fillRect(QRect(left, top, r - left + 1, 1), color);
        p->fillRect(QRect(left, b, r - left + 1, 1), color);
        p->fillRect(QRect(left, top, 1, b - top + 1), color);
        p->fillRect(QRect(r, top, 1, b - top + 1), color);
    }
    else if (m_pen->penWidth <= 1)
    {
        // One figure: top, right side, bottom, left side, clockwise from the top left corner.
        QPolygon pixels;
        // Each side omits its end pixel, which the next side supplies as its start, so every
        // corner occurs once and the dash count stays even.
        LinePixels(left, top, r, top, pixels);
        LinePixels(r, top, r, b, pixels);
        LinePixels(r, b, left, b, pixels);
        LinePixels(left, b, left, top, pixels);
        // A 1 by 1 rectangle has four sides of no length, so its single pixel is added by hand.
        if (pixels.isEmpty())
            pixels.append(QPoint(left, top));
        DrawPixels(*p, Dashed(pixels, DashPattern(*m_pen)), m_pen->color);
    }
    else
    {
        DrawWide(
            *p, *m_pen,
            QPolygon({QPoint(left, top), QPoint(r, top), QPoint(r, b), QPoint(left, b), QPoint(left, top)}));
    }
    return TRUE;
}

BOOL CDC::Rectangle(const RECT* rect)
{
    return rect ? Rectangle(rect->left, rect->top, rect->right, rect->bottom) : FALSE;
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom)
{
    Record(DrawnFigure::kEllipse, {}, RECT{left, top, right, bottom});
    QPainter* p = Painter();
    if (!p)
        return FALSE;
    p->save();
    const bool nullPen = !m_pen || (m_pen->penStyle & PS_STYLE_MASK) == PS_NULL;
    p->setPen(nullPen ? QPen(Qt::NoPen) : QPen(ToQColor(m_pen->color), m_pen->penWidth));
    p->setBrush(m_brush && m_brush->brushStyle != BS_NULL ? QBrush(ToQColor(m_brush->color)) : QBrush());
    // The box is one smaller than the given size, because a one-pixel outline in Qt reaches one
    // pixel past the rectangle's width and height.
    p->drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
    p->restore();
    return TRUE;
}

namespace
{

// Qt's angle of the ellipse point that the ray from the centre through (x, y) meets, in degrees
// counter-clockwise from three o'clock: Qt places its arc ends by the ellipse's parameter, not by the
// ray, so the ray is scaled by the radii first.
double ArcAngle(const QRectF& box, int x, int y)
{
    const double rx = box.width() / 2.0;
    const double ry = box.height() / 2.0;
    const QPointF centre = box.center();
    // Dividing by the radii turns the ellipse into a circle. For radii 10 and 5, a point 10 right
    // of and 5 above the centre gives 1 and 1, hence 45 degrees. The y difference is reversed
    // because y grows downwards, and a zero radius gives 0 instead of a division by zero.
    const double dx = rx > 0 ? (x - centre.x()) / rx : 0.0;
    const double dy = ry > 0 ? (centre.y() - y) / ry : 0.0;
    return std::atan2(dy, dx) * 180.0 / 3.14159265358979323846;
}

} // namespace

BOOL CDC::Arc(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY)
{
    Record(DrawnFigure::kArc, {CPoint(startX, startY), CPoint(endX, endY)}, RECT{left, top, right, bottom});
    QPainter* p = Painter();
    if (!p)
        return FALSE;
    if (!m_pen || (m_pen->penStyle & PS_STYLE_MASK) == PS_NULL)
        return TRUE;
    const QRectF box(left, top, right - left - 1, bottom - top - 1);
    const double from = ArcAngle(box, startX, startY);
    double span = ArcAngle(box, endX, endY) - from;
    // The arc runs counter-clockwise from start to end, so the span has to be positive: from 90 to
    // 0 degrees gives -90, which becomes 270. Equal start and end angles give the full ellipse.
    while (span <= 0.0)
        span += 360.0;
    p->save();
    QPen pen(ToQColor(m_pen->color));
    pen.setWidth(std::max(1, m_pen->penWidth));
    pen.setCosmetic(m_pen->penWidth <= 1);
    p->setPen(pen);
    p->setBrush(Qt::NoBrush);
    p->setRenderHint(QPainter::Antialiasing, false);
    // drawArc takes sixteenths of a degree, so 90 degrees is passed as 1440.
    p->drawArc(box, static_cast<int>(std::lround(from * 16.0)), static_cast<int>(std::lround(span * 16.0)));
    p->restore();
    return TRUE;
}

BOOL CDC::Arc(const RECT* rect, POINT start, POINT end)
{
    return rect ? Arc(rect->left, rect->top, rect->right, rect->bottom, start.x, start.y, end.x, end.y)
                : FALSE;
}

// Drawing calls report here before they look for a painter, so figures are noted even on a DC that
// cannot paint. Coordinates are stored as passed, without the viewport origin, and pen data is
// filled in only if a pen is selected.
void CDC::Record(DrawnFigure::Kind kind, std::vector<CPoint> points, const RECT& box)
{
    if (!m_recorder)
        return;
    DrawnFigure figure;
    figure.kind = kind;
    figure.points = std::move(points);
    figure.box = box;
    if (m_pen)
    {
        figure.color = m_pen->color;
        figure.width = m_pen->penWidth;
        figure.style = m_pen->penStyle & PS_STYLE_MASK;
    }
    m_recorder->figures.push_back(std::move(figure));
}

void CDC::RecordFill(const RECT& area, COLORREF color)
{
    if (!m_recorder)
        return;
    DrawnFigure figure;
    figure.kind = DrawnFigure::kFill;
    figure.box = area;
    figure.color = color;
    m_recorder->figures.push_back(std::move(figure));
}

void CDC::FillRect(const RECT* rect, CBrush* brush)
{
    QPainter* p = Painter();
    std::shared_ptr<GdiData> data = brush ? Find(brush->m_hObject) : nullptr;
    // The fill is recorded before the painter check, so a DC without a target still reports it.
    if (rect && data)
        RecordFill(*rect, data->color);
    if (!p || !rect || !data)
        return;
    FillWithBrush(*p, QRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top), *data,
                  m_textColor, m_bkColor);
}

void CDC::FillSolidRect(const RECT* rect, COLORREF color)
{
    if (rect)
        FillSolidRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, color);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
{
    // The background colour stays changed after the call, as with the GDI original, which affects
    // later opaque text.
    SetBkColor(color);
    RecordFill(RECT{x, y, x + cx, y + cy}, color);
    QPainter* p = Painter();
    if (!p)
        return;
    QRect area(x, y, cx, cy);
    p->fillRect(area.normalized(), ToQColor(color));
}

// Draws the frame as four fills one unit thick inside the rectangle, so a recorder sees four fill
// figures rather than a rectangle.
void CDC::FrameRect(const RECT* rect, CBrush* brush)
{
    if (!rect || !brush)
        return;
    const int l = rect->left, t = rect->top, r = rect->right, b = rect->bottom;
    const RECT sides[] = {{l, t, r, t + 1}, {l, b - 1, r, b}, {l, t, l + 1, b}, {r - 1, t, r, b}};
    for (const RECT& side : sides)
        FillRect(&side, brush);
}

void CDC::Draw3dRect(const RECT* rect, COLORREF topLeft, COLORREF bottomRight)
{
    if (rect)
        Draw3dRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, topLeft,
                   bottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight)
{
    // The top and left runs stop one short, so the top right and bottom left corners take the
    // bottomRight colour. With cx of 10 the top run covers 9 pixels and the right side the tenth.
    FillSolidRect(x, y, cx - 1, 1, topLeft);
    FillSolidRect(x, y, 1, cy - 1, topLeft);
    FillSolidRect(x + cx - 1, y, 1, cy, bottomRight);
    FillSolidRect(x, y + cy - 1, cx, 1, bottomRight);
}

void CDC::DrawFocusRect(const RECT* rect)
{
    QPainter* p = Painter();
    if (!p || !rect || rect->right <= rect->left || rect->bottom <= rect->top)
        return;
    QPolygon pixels;
    const int l = rect->left, t = rect->top, r = rect->right - 1, b = rect->bottom - 1;
    for (int x = l; x <= r; x += 2)
    {
        pixels.append(QPoint(x, t));
        // In a rectangle one pixel high, top and bottom are the same row. Adding the point twice
        // would invert it twice and so leave it unchanged.
        if (b != t)
            pixels.append(QPoint(x, b));
    }
    // Starts below the top row and stops before the bottom one, so no corner pixel is inverted
    // twice.
    for (int y = t + 2; y < b; y += 2)
    {
        pixels.append(QPoint(l, y));
        if (r != l)
            pixels.append(QPoint(r, y));
    }
    p->save();
    // XOR with white inverts what is there, so drawing the same rectangle a second time removes
    // it.
    p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    DrawPixels(*p, pixels, RGB(255, 255, 255));
    p->restore();
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color)
{
    if (QPainter* p = Painter())
        DrawPixels(*p, QPolygon({QPoint(x, y)}), color);
    return color;
}

// Needs an image as target, so DCs attached to a widget return the invalid colour. An open
// painter's transform is applied first, so that the point read is the one a drawing call would
// hit.
COLORREF CDC::GetPixel(int x, int y) const
{
    if (!m_image)
        return 0xFFFFFFFFu; // CLR_INVALID
    const QPointF at = m_painter ? m_painter->transform().map(QPointF(x, y)) : QPointF(x, y);
    const QPoint pixel(static_cast<int>(at.x()), static_cast<int>(at.y()));
    if (!m_image->rect().contains(pixel))
        return 0xFFFFFFFFu;
    return ToColorRef(m_image->pixelColor(pixel));
}

BOOL CDC::DrawIcon(int x, int y, HICON icon)
{
    QPainter* p = Painter();
    const QImage image = IconImage(icon);
    if (!p || image.isNull())
        return FALSE;
    p->drawImage(QPoint(x, y), image);
    return TRUE;
}

namespace
{

// A DC that never had a font selected uses the application's font, or Qt's default if there is no
// application yet.
QFont FontOf(const std::shared_ptr<GdiData>& font)
{
    return font ? font->font : (QApplication::instance() ? QApplication::font() : QFont());
}

// A line without its '&' marks; the position of the underlined character, -1 for none.
QString WithoutPrefix(const QString& line, int& underline)
{
    underline = -1;
    QString out;
    for (qsizetype i = 0; i < line.size(); ++i)
    {
        // A doubled mark yields one literal '&' and a lone one at the end is dropped. "&Open"
        // becomes "Open" with underline 0, and "A && B" becomes "A & B" with none. If several
        // characters are marked, the last one counts.
        if (line[i] == QLatin1Char('&') && i + 1 < line.size())
        {
            ++i;
            if (line[i] != QLatin1Char('&'))
                underline = static_cast<int>(out.size());
        }
        else if (line[i] == QLatin1Char('&'))
            continue;
        out.append(line[i]);
    }
    return out;
}

QStringList SplitLines(const QString& text)
{
    QString normal = text;
    // Pairs must go first; replacing single carriage returns earlier would turn each pair into two
    // line breaks.
    normal.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normal.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return normal.split(QLatin1Char('\n'));
}

// A line's advance in a font. Measuring shapes the line, as costly as drawing it, and the same captions
// are measured again on every paint of a window, so the widths are kept: a line measures the same in a
// font at a resolution for the life of the process, which adds no fonts of its own.
int LineAdvance(const QFont& font, const QFontMetrics& fm, const QString& line)
{
    struct Key
    {
        QFont font;
        // Part of the key because the same font has different pixel widths at different
        // resolutions.
        qreal dpi;
        QString text;
        bool operator==(const Key& other) const
        {
            return text == other.text && dpi == other.dpi && font == other.font;
        }
    };
    struct KeyHash
    {
        std::size_t operator()(const Key& key) const { return qHashMulti(0, key.font, key.dpi, key.text); }
    };
    // Plenty for every caption of a session's windows; past it the widths are measured anew.
    constexpr std::size_t kKeptWidths = 4096;
    // Kept to the process's end, as the objects are: a window may still draw while statics go.
    struct Widths
    {
        std::mutex mutex;
        std::unordered_map<Key, int, KeyHash> byLine;
    };
    static Widths* kept = new Widths;
    if (line.isEmpty())
        return 0;
    Key key{font, fm.fontDpi(), line};
    {
        // The lock is not held while measuring. Two threads may then measure the same line, which
        // is harmless, since emplace keeps the entry that is already there.
        std::lock_guard<std::mutex> lock(kept->mutex);
        if (const auto it = kept->byLine.find(key); it != kept->byLine.end())
            return it->second;
    }
    const int width = fm.horizontalAdvance(line);
    std::lock_guard<std::mutex> lock(kept->mutex);
    // The whole table is emptied when full, which bounds its memory without tracking which entries
    // are in use.
    if (kept->byLine.size() >= kKeptWidths)
        kept->byLine.clear();
    kept->byLine.emplace(std::move(key), width);
    return width;
}

// Fills each line with as many words as fit. A single word wider than the limit gets a line to
// itself and is not split, and an empty line comes back as one empty line.
QStringList WrapLine(const QString& line, const QFontMetrics& fm, int width)
{
    QStringList out;
    QString current;
    for (const QString& word : line.split(QLatin1Char(' ')))
    {
        const QString candidate = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
        if (!current.isEmpty() && fm.horizontalAdvance(candidate) > width)
        {
            out.append(current);
            current = word;
        }
        else
            current = candidate;
    }
    out.append(current);
    return out;
}

} // namespace

// Takes the top left corner of the text, whereas Qt draws from the baseline, hence the ascent
// added below. Line breaks and '&' marks get no special treatment here.
BOOL CDC::TextOut(int x, int y, const CString& text)
{
    QPainter* p = Painter();
    if (!p)
        return FALSE;
    const QFont font = FontOf(m_font);
    const QFontMetrics fm(font);
    const QString value = FromCp1252(text, text.GetLength());
    p->save();
    p->setFont(font);
    if (m_bkMode == OPAQUE)
        p->fillRect(QRect(x, y, LineAdvance(font, fm, value), fm.height()), ToQColor(m_bkColor));
    p->setPen(ToQColor(m_textColor));
    p->drawText(QPoint(x, y + fm.ascent()), value);
    p->restore();
    return TRUE;
}

// Splits and wraps the text, strips the '&' marks, then either measures or draws. It returns the
// text height, or for single-line text aligned to the middle or bottom the distance from the
// rectangle's top to the text's lower edge.
int CDC::DrawText(const CString& text, RECT* rect, UINT format)
{
    if (!rect)
        return 0;
    const QFont font = FontOf(m_font);
    const QFontMetrics fm(font);
    const int lineHeight = fm.height();
    const QString value = FromCp1252(text, text.GetLength());
    QStringList lines = (format & DT_SINGLELINE) ? QStringList{QString(value).replace(QLatin1Char('\n'), ' ')}
                                                 : SplitLines(value);
    const int width = rect->right - rect->left;
    if (format & DT_WORDBREAK)
    {
        QStringList wrapped;
        for (const QString& line : lines)
            wrapped += WrapLine(line, fm, width);
        lines = wrapped;
    }
    // Sized after wrapping, since each entry belongs to the final line of the same index.
    std::vector<int> underlines(static_cast<std::size_t>(lines.size()), -1);
    if (!(format & DT_NOPREFIX))
        for (qsizetype i = 0; i < lines.size(); ++i)
            lines[i] = WithoutPrefix(lines[i], underlines[static_cast<std::size_t>(i)]);
    const int total = lineHeight * static_cast<int>(lines.size());
    // Only resizes the rectangle, keeping its top left corner, and paints nothing. It returns
    // before the painter is fetched, so measuring works on a DC without a target.
    if (format & DT_CALCRECT)
    {
        int widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, LineAdvance(font, fm, line));
        rect->right = rect->left + widest;
        rect->bottom = rect->top + total;
        return total;
    }
    QPainter* p = Painter();
    if (!p)
        return total;
    int top = rect->top;
    if (format & DT_SINGLELINE)
    {
        if (format & DT_VCENTER)
            top = (rect->top + rect->bottom - lineHeight) / 2;
        else if (format & DT_BOTTOM)
            top = rect->bottom - lineHeight;
    }
    p->save();
    // Narrows the clip already in force rather than replacing it; the restore at the end brings
    // the old one back.
    if (!(format & DT_NOCLIP))
        p->setClipRect(QRect(rect->left, rect->top, width, rect->bottom - rect->top), Qt::IntersectClip);
    p->setFont(font);
    for (qsizetype i = 0; i < lines.size(); ++i)
    {
        const QString& line = lines[i];
        const int lineWidth = LineAdvance(font, fm, line);
        int x = rect->left;
        if (format & DT_CENTER)
            x = rect->left + (width - lineWidth) / 2;
        else if (format & DT_RIGHT)
            x = rect->right - lineWidth;
        const int y = top + static_cast<int>(i) * lineHeight;
        if (m_bkMode == OPAQUE)
            p->fillRect(QRect(x, y, lineWidth, lineHeight), ToQColor(m_bkColor));
        p->setPen(ToQColor(m_textColor));
        p->drawText(QPoint(x, y + fm.ascent()), line);
        const int u = underlines[static_cast<std::size_t>(i)];
        if (u >= 0)
        {
            // The underline begins after the width of the text before the marked character and is
            // drawn as a filled run just below the baseline.
            const int ux = x + LineAdvance(font, fm, line.left(u));
            const int uw = LineAdvance(font, fm, line.mid(u, 1));
            p->fillRect(QRect(ux, y + fm.ascent() + 1, uw, 1), ToQColor(m_textColor));
        }
    }
    p->restore();
    if (format & (DT_VCENTER | DT_BOTTOM) && (format & DT_SINGLELINE))
        return top - rect->top + lineHeight;
    return total;
}

// Measures the text as one line, with '&' marks counted as ordinary characters.
CSize CDC::GetTextExtent(const CString& text) const
{
    const QFont font = FontOf(m_font);
    const QFontMetrics fm(font);
    return CSize(LineAdvance(font, fm, FromCp1252(text, text.GetLength())), fm.height());
}

// Fields not set below stay zero.
BOOL CDC::GetTextMetrics(TEXTMETRIC* metrics) const
{
    if (!metrics)
        return FALSE;
    const QFontMetrics fm(FontOf(m_font));
    *metrics = TEXTMETRIC{};
    metrics->tmHeight = fm.height();
    metrics->tmAscent = fm.ascent();
    metrics->tmDescent = fm.descent();
    metrics->tmExternalLeading = fm.leading();
    metrics->tmAveCharWidth = fm.averageCharWidth();
    metrics->tmMaxCharWidth = fm.maxWidth();
    metrics->tmWeight = FontOf(m_font).bold() ? FW_BOLD : FW_NORMAL;
    return TRUE;
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, DWORD rop)
{
    QPainter* p = Painter();
    if (!p)
        return FALSE;
    // These two codes and PATCOPY need no source, so they are handled before the source is looked
    // at and work with a null one.
    if (rop == BLACKNESS || rop == WHITENESS)
    {
        p->fillRect(QRect(x, y, width, height), rop == BLACKNESS ? Qt::black : Qt::white);
        return TRUE;
    }
    if (rop == PATCOPY)
    {
        if (m_brush)
            FillWithBrush(*p, QRect(x, y, width, height), *m_brush, m_textColor, m_bkColor);
        return TRUE;
    }
    // A source DC that paints on a widget has no image, so copying from it fails.
    const QImage* from = source ? source->TargetImage() : nullptr;
    if (!from)
        return FALSE;
    // Works on a copy, because the pixels may be converted below and the source may be the very
    // bitmap being painted on.
    QImage piece = from->copy(QRect(sx, sy, width, height)).convertToFormat(QImage::Format_RGB32);
    const bool sourceMono = source->IsMonochrome();
    const bool targetMono = IsMonochrome();
    // Going from monochrome to colour, 1 bits take this DC's background colour and 0 bits its text
    // colour. With black text on white the picture looks unchanged.
    if (sourceMono && !targetMono)
    {
        const QRgb zero = ToQColor(m_textColor).rgb();
        const QRgb one = ToQColor(m_bkColor).rgb();
        for (int py = 0; py < piece.height(); ++py)
            for (int px = 0; px < piece.width(); ++px)
                piece.setPixel(px, py, IsWhite(piece.pixel(px, py)) ? one : zero);
    }
    else if (!sourceMono && targetMono)
    {
        // Going from colour to monochrome, pixels equal to the source DC's background colour
        // become 1 and all others 0. Setting that background to a key colour before the copy is
        // the usual way to make a mask.
        const QRgb background = ToQColor(source->m_bkColor).rgb() & 0x00FFFFFFu;
        for (int py = 0; py < piece.height(); ++py)
            for (int px = 0; px < piece.width(); ++px)
                piece.setPixel(px, py,
                               (piece.pixel(px, py) & 0x00FFFFFFu) == background ? 0xFFFFFFFFu : 0xFF000000u);
    }
    p->save();
    switch (rop)
    {
    case SRCAND:
        p->setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        break;
    case SRCPAINT:
        p->setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        break;
    case SRCINVERT:
        p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        break;
    case NOTSRCCOPY:
        piece.invertPixels();
        p->setCompositionMode(QPainter::CompositionMode_Source);
        break;
    // Codes not listed, SRCCOPY among them, are drawn as a plain copy.
    default:
        p->setCompositionMode(QPainter::CompositionMode_Source);
        break;
    }
    p->drawImage(QPoint(x, y), piece);
    p->restore();
    return TRUE;
}

namespace
{

// The map does not own the recorders, so each must outlive its entry or be taken out with
// RecordPaintsOf(window, nullptr).
std::map<HWND, CDrawingRecorder*>& WatchedWindows()
{
    static std::map<HWND, CDrawingRecorder*> watched;
    return watched;
}

} // namespace

void RecordPaintsOf(HWND window, CDrawingRecorder* recorder)
{
    if (recorder)
        WatchedWindows()[window] = recorder;
    else
        WatchedWindows().erase(window);
}

// The recorder is looked up once, here, so a change through RecordPaintsOf takes effect from the
// next DC. Without a target widget the DC paints nothing but still records.
CPaintDC::CPaintDC(CWnd* wnd)
{
    m_ps.hdc = m_hDC;
    if (wnd)
        if (auto watched = WatchedWindows().find(wnd->GetSafeHwnd()); watched != WatchedWindows().end())
            m_recorder = watched->second;
    PaintTarget target = CurrentPaintTarget(wnd);
    if (target.widget)
    {
        m_painter = new QPainter(target.widget);
        m_ownsPainter = true;
        AttachPainter(m_painter, target.widget->font(), nullptr);
        // AttachPainter marks the painter as borrowed, so ownership has to be set again after it;
        // otherwise the destructor would not delete the painter.
        m_ownsPainter = true;
        m_painter->translate(target.offset);
        // QRect's right and bottom are the last pixels inside, RECT's are the first outside, hence
        // the added 1: a width of 100 from 0 has a right() of 99 and gives 100.
        m_ps.rcPaint =
            RECT{target.rect.left(), target.rect.top(), target.rect.right() + 1, target.rect.bottom() + 1};
    }
}

CPaintDC::~CPaintDC()
{
    if (m_painter && m_ownsPainter)
    {
        m_painter->end();
        delete m_painter;
    }
    // Cleared so that DeleteDC, run by the base destructor afterwards, does not delete the painter
    // a second time.
    m_painter = nullptr;
    m_ownsPainter = false;
}

CClientDC::CClientDC(CWnd* wnd)
{
    // What a window draws on its client area between paints belongs to its picture as well.
    if (wnd)
        if (auto watched = WatchedWindows().find(wnd->GetSafeHwnd()); watched != WatchedWindows().end())
            m_recorder = watched->second;
    PaintTarget target = CurrentPaintTarget(wnd);
    if (target.widget)
    {
        m_painter = new QPainter(target.widget);
        AttachPainter(m_painter, target.widget->font(), nullptr);
        // Set after AttachPainter, which clears it, so that the destructor deletes the painter
        // created here.
        m_ownsPainter = true;
        m_painter->translate(target.offset);
    }
}

CClientDC::~CClientDC()
{
    if (m_painter && m_ownsPainter)
    {
        m_painter->end();
        delete m_painter;
    }
    m_painter = nullptr;
    m_ownsPainter = false;
}

// Lends a temporary DC over the image to the callback, which can read pixels back as well as draw.
// The handle is good only during the call. The DC is detached before the painter ends, so it never
// holds a finished one.
void PaintOwnerDrawn(QImage& target, const QFont& font, const std::function<void(HDC)>& draw)
{
    QPainter painter(&target);
    CDC dc;
    dc.AttachPainter(&painter, font, &target);
    draw(dc.GetSafeHdc());
    dc.DetachPainter();
    painter.end();
}

} // namespace velk::ui

using velk::ui::GdiData;

// An override from SetSysColors wins over the palette. The lock covers only the lookup, and an
// index out of range gives 0.
COLORREF GetSysColor(int index)
{
    if (index < 0 || index >= COLOR_COUNT)
        return 0;
    {
        std::lock_guard<std::mutex> lock(velk::ui::Objects().mutex);
        if (velk::ui::Objects().sysSet[static_cast<std::size_t>(index)])
            return velk::ui::Objects().sysColors[static_cast<std::size_t>(index)];
    }
    return velk::ui::DefaultSysColor(index);
}

// The handle for an element stays the same for the life of the process. Each call writes the
// current colour into the shared record, so DCs that already have the brush selected follow it
// too.
HBRUSH GetSysColorBrush(int index)
{
    if (index < 0 || index >= COLOR_COUNT)
        return nullptr;
    velk::ui::Registry& r = velk::ui::Objects();
    HGDIOBJ& slot = r.sysBrushes[static_cast<std::size_t>(index)];
    const COLORREF color = GetSysColor(index);
    if (slot)
    {
        // One brush per element, following the element's colour.
        if (std::shared_ptr<GdiData> data = velk::ui::Find(slot))
            data->color = color;
        return reinterpret_cast<HBRUSH>(slot);
    }
    auto data = velk::ui::Make(GdiData::kBrush, false);
    data->color = color;
    slot = velk::ui::Register(std::move(data));
    return reinterpret_cast<HBRUSH>(slot);
}

BOOL SetSysColors(int count, const int* elements, const COLORREF* values)
{
    if (count < 0 || (count > 0 && (!elements || !values)))
        return FALSE;
    std::lock_guard<std::mutex> lock(velk::ui::Objects().mutex);
    for (int i = 0; i < count; ++i)
    {
        // A bad index ends the call, but the elements handled before it keep their new colours.
        if (elements[i] < 0 || elements[i] >= COLOR_COUNT)
            return FALSE;
        velk::ui::Objects().sysSet[static_cast<std::size_t>(elements[i])] = true;
        velk::ui::Objects().sysColors[static_cast<std::size_t>(elements[i])] = values[i];
    }
    return TRUE;
}

// Creates each stock object on first request and then returns the same handle each time. The
// records are uncounted, so DeleteObject cannot remove them.
HGDIOBJ GetStockObject(int object)
{
    velk::ui::Registry& r = velk::ui::Objects();
    if (object < 0 || object >= static_cast<int>(r.stock.size()))
        return nullptr;
    HGDIOBJ& slot = r.stock[static_cast<std::size_t>(object)];
    if (slot)
        return slot;
    std::shared_ptr<GdiData> data;
    switch (object)
    {
    case WHITE_BRUSH:
    case LTGRAY_BRUSH:
    case GRAY_BRUSH:
    case DKGRAY_BRUSH:
    case BLACK_BRUSH:
    case NULL_BRUSH:
    {
        // Indexed by the stock constant itself, so the order must follow the brush constants from
        // WHITE_BRUSH to NULL_BRUSH.
        static const COLORREF colors[] = {RGB(255, 255, 255), RGB(192, 192, 192), RGB(128, 128, 128),
                                          RGB(64, 64, 64),    RGB(0, 0, 0),       0};
        data = velk::ui::Make(GdiData::kBrush, false);
        data->color = colors[object];
        data->brushStyle = object == NULL_BRUSH ? BS_NULL : BS_SOLID;
        break;
    }
    case WHITE_PEN:
    case BLACK_PEN:
    case NULL_PEN:
        data = velk::ui::Make(GdiData::kPen, false);
        data->color = object == WHITE_PEN ? RGB(255, 255, 255) : RGB(0, 0, 0);
        data->penStyle = object == NULL_PEN ? PS_NULL : PS_SOLID;
        break;
    case SYSTEM_FONT:
    case DEFAULT_GUI_FONT:
        data = velk::ui::Make(GdiData::kFont, false);
        // The font is fixed at the first request; a later change of the application's font does
        // not reach this object.
        data->font = QApplication::instance() ? QApplication::font() : QFont();
        break;
    default:
        return nullptr;
    }
    slot = velk::ui::Register(std::move(data));
    return slot;
}

BOOL DeleteObject(HGDIOBJ object)
{
    velk::ui::Registry& r = velk::ui::Objects();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.objects.find(velk::HandleValue(object));
    if (it == r.objects.end())
        return FALSE;
    // Stock and system objects are nobody's to delete; deleting them changes nothing.
    if (!it->second->counted)
        return TRUE;
    --velk::ui::CountOf(r.alive, it->second->kind);
    // Removes only the registry's hold on the record. A DC that has the object selected can go on
    // drawing with it, though the handle is no longer found.
    r.objects.erase(it);
    return TRUE;
}

HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name)
{
    // Only numeric resource ids are supported; a name given as a string returns null.
    if (!IS_INTRESOURCE(name))
        return nullptr;
    const UINT id = static_cast<UINT>(reinterpret_cast<std::uintptr_t>(name));
    const QImage image = velk::ui::ResourceImage(instance, velk::ui::ResourceType::kBitmap, id);
    if (image.isNull())
        return nullptr;
    velk::ui::CBitmap bitmap;
    if (!bitmap.CreateFromImage(image))
        return nullptr;
    // Detached so that the local wrapper's destructor does not delete the bitmap. The caller now
    // owns the handle.
    return reinterpret_cast<HBITMAP>(bitmap.Detach());
}
