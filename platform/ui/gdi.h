// Drawing as the class library and the system draw: a device context (CDC) with a selected pen,
// brush, font and bitmap, over Qt's painter. Coordinates are pixels with the right and bottom edge
// outside, as the system has them: Rectangle(0, 0, 10, 10) outlines pixels 0..9, a line to a point
// stops before it, and a 1-pixel pen draws exactly the pixels of its path (styled pens with their
// dash pattern carried across the corners of a figure).
//
// Pens: PS_SOLID, PS_DASH (18 on, 6 off), PS_DOT (3 on, 3 off), PS_DASHDOT, PS_DASHDOTDOT,
// PS_ALTERNATE (1 on, 1 off), PS_NULL; a geometric pen (ExtCreatePen form) patterns in units of its
// width (dash 3 on 1 off, dot 1 on 1 off) and takes its line ends from PS_ENDCAP_*. Brushes: solid,
// stock, system-colour, null and pattern brushes (an 8 x 8 bitmap, tiled from the DC's origin).
//
// Every pen, brush, font and bitmap made is counted (GdiObjectsMade, GdiObjectsAlive), so a test can
// tell how many objects a paint makes and that it deletes them again. Stock objects, system-colour
// brushes and the font a window reports are not counted: nobody makes them.
#pragma once

#include "platform/core/cstring.h"
#include "platform/ui/geometry.h"
#include "platform/ui/runtime_class.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QPainter;
class QImage;
class QFont;

// Pen styles.
#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_DASHDOTDOT 4
#define PS_NULL 5
#define PS_INSIDEFRAME 6
#define PS_USERSTYLE 7
#define PS_ALTERNATE 8
#define PS_STYLE_MASK 0x0000000F
#define PS_ENDCAP_ROUND 0x00000000
#define PS_ENDCAP_SQUARE 0x00000100
#define PS_ENDCAP_FLAT 0x00000200
#define PS_ENDCAP_MASK 0x00000F00
#define PS_JOIN_ROUND 0x00000000
#define PS_JOIN_BEVEL 0x00001000
#define PS_JOIN_MITER 0x00002000
#define PS_COSMETIC 0x00000000
#define PS_GEOMETRIC 0x00010000
#define PS_TYPE_MASK 0x000F0000

// Brush styles (LOGBRUSH).
#define BS_SOLID 0
#define BS_NULL 1
#define BS_HOLLOW BS_NULL
#define BS_PATTERN 3

// Stock objects.
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define SYSTEM_FONT 13
#define DEFAULT_GUI_FONT 17

// Background modes.
#define TRANSPARENT 1
#define OPAQUE 2

// Raster operations of BitBlt.
#define SRCCOPY 0x00CC0020u
#define SRCPAINT 0x00EE0086u
#define SRCAND 0x008800C6u
#define SRCINVERT 0x00660046u
#define NOTSRCCOPY 0x00330008u
#define PATCOPY 0x00F00021u
#define BLACKNESS 0x00000042u
#define WHITENESS 0x00FF0062u

// DrawText formats.
#define DT_TOP 0x00000000u
#define DT_LEFT 0x00000000u
#define DT_CENTER 0x00000001u
#define DT_RIGHT 0x00000002u
#define DT_VCENTER 0x00000004u
#define DT_BOTTOM 0x00000008u
#define DT_WORDBREAK 0x00000010u
#define DT_SINGLELINE 0x00000020u
#define DT_EXPANDTABS 0x00000040u
#define DT_NOCLIP 0x00000100u
#define DT_CALCRECT 0x00000400u
#define DT_NOPREFIX 0x00000800u
#define DT_END_ELLIPSIS 0x00008000u

// Font weights.
#define FW_NORMAL 400
#define FW_BOLD 700

// System colours (GetSysColor).
#define COLOR_SCROLLBAR 0
#define COLOR_BACKGROUND 1
#define COLOR_ACTIVECAPTION 2
#define COLOR_INACTIVECAPTION 3
#define COLOR_MENU 4
#define COLOR_WINDOWFRAME 6
#define COLOR_MENUTEXT 7
#define COLOR_WINDOWTEXT 8
#define COLOR_CAPTIONTEXT 9
#define COLOR_ACTIVEBORDER 10
#define COLOR_INACTIVEBORDER 11
#define COLOR_APPWORKSPACE 12
#define COLOR_HIGHLIGHT 13
#define COLOR_HIGHLIGHTTEXT 14
#define COLOR_BTNFACE 15
#define COLOR_3DFACE COLOR_BTNFACE
#define COLOR_BTNSHADOW 16
#define COLOR_3DSHADOW COLOR_BTNSHADOW
#define COLOR_GRAYTEXT 17
#define COLOR_BTNTEXT 18
#define COLOR_INACTIVECAPTIONTEXT 19
#define COLOR_BTNHIGHLIGHT 20
#define COLOR_3DHILIGHT COLOR_BTNHIGHLIGHT
#define COLOR_3DDKSHADOW 21
#define COLOR_3DLIGHT 22
#define COLOR_INFOTEXT 23
#define COLOR_INFOBK 24
#define COLOR_HOTLIGHT 26
#define COLOR_GRADIENTACTIVECAPTION 27
#define COLOR_GRADIENTINACTIVECAPTION 28
#define COLOR_COUNT 31

// CTLCOLOR kinds of OnCtlColor.
#define CTLCOLOR_MSGBOX 0
#define CTLCOLOR_EDIT 1
#define CTLCOLOR_LISTBOX 2
#define CTLCOLOR_BTN 3
#define CTLCOLOR_DLG 4
#define CTLCOLOR_SCROLLBAR 5
#define CTLCOLOR_STATIC 6

struct LOGBRUSH
{
    UINT lbStyle;
    COLORREF lbColor;
    DWORD_PTR lbHatch;
};

struct BITMAP
{
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    LPVOID bmBits;
};

struct TEXTMETRIC
{
    LONG tmHeight;
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
};

#define LF_FACESIZE 32

// The parts of a font's description that the system's code reads and changes.
struct LOGFONT
{
    LONG lfHeight; // below 0: the character height in pixels
    LONG lfWeight;
    BYTE lfItalic;
    char lfFaceName[LF_FACESIZE];
};

struct PAINTSTRUCT
{
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
};

// The system colour of an element; what SetSysColors set, else the platform's palette (the active
// caption: the palette's highlight).
COLORREF GetSysColor(int index);
// A brush of that colour, owned by the system (never deleted, not counted).
HBRUSH GetSysColorBrush(int index);
// Sets system colours for the process (tests choose the active caption this way).
BOOL SetSysColors(int count, const int* elements, const COLORREF* values);
HGDIOBJ GetStockObject(int object);
BOOL DeleteObject(HGDIOBJ object);
// A bitmap resource of the module (null: the main program) by id; null when missing or unreadable.
HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name);

namespace velk::ui
{

struct GdiCounts
{
    int pens = 0;
    int brushes = 0;
    int fonts = 0;
    int bitmaps = 0;
    int Total() const { return pens + brushes + fonts + bitmaps; }
};
// Objects made since the process started (or since ResetGdiCounts), and the ones not deleted yet.
GdiCounts GdiObjectsMade();
GdiCounts GdiObjectsAlive();
void ResetGdiCounts();
// Undoes SetSysColors.
void ResetSysColors();

struct GdiData;

class CGdiObject : public CObject
{
public:
    CGdiObject() = default;
    ~CGdiObject() override;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    operator HGDIOBJ() const { return m_hObject; }
    BOOL DeleteObject();
    // Ties this object to a handle it does not own (FromHandle's form).
    BOOL Attach(HGDIOBJ object);
    HGDIOBJ Detach();

    HGDIOBJ m_hObject = nullptr;

protected:
    bool m_owned = false;
};

class CPen : public CGdiObject
{
public:
    CPen() = default;
    CPen(int penStyle, int width, COLORREF color);
    // The ExtCreatePen form: PS_GEOMETRIC with a line end (PS_ENDCAP_FLAT ...) and a solid brush.
    CPen(int penStyle, int width, const LOGBRUSH* brush, int styleCount = 0, const DWORD* style = nullptr);
    BOOL CreatePen(int penStyle, int width, COLORREF color);
    BOOL CreatePen(int penStyle, int width, const LOGBRUSH* brush, int styleCount = 0,
                   const DWORD* style = nullptr);
    operator HPEN() const { return reinterpret_cast<HPEN>(m_hObject); }
};

class CBitmap;

class CBrush : public CGdiObject
{
public:
    CBrush() = default;
    explicit CBrush(COLORREF color);
    explicit CBrush(CBitmap* pattern);
    BOOL CreateSolidBrush(COLORREF color);
    BOOL CreatePatternBrush(CBitmap* pattern);
    // A stock brush or a system-colour brush: not owned, not counted.
    BOOL CreateStockObject(int object);
    BOOL CreateSysColorBrush(int index);
    // Style (BS_SOLID, BS_NULL, BS_PATTERN) and colour; 0 for a handle that is no brush.
    int GetLogBrush(LOGBRUSH* logBrush) const;
    operator HBRUSH() const { return reinterpret_cast<HBRUSH>(m_hObject); }
    static CBrush* FromHandle(HBRUSH brush);
};

class CFont : public CGdiObject
{
public:
    // `pointSize` in tenths of a point, at 96 dots per inch.
    BOOL CreatePointFont(int pointSize, LPCSTR faceName);
    // A height below 0 is the character height in pixels, above 0 the cell height.
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                    BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                    BYTE quality, BYTE pitchAndFamily, LPCSTR faceName);
    // A font like `logFont` describes; a font made from another's description draws as that one
    // does, at its own height.
    BOOL CreateFontIndirect(const LOGFONT* logFont);
    // The description of this font, its height in pixels below 0; 0 for an empty object.
    int GetLogFont(LOGFONT* logFont) const;
    operator HFONT() const { return reinterpret_cast<HFONT>(m_hObject); }
    static CFont* FromHandle(HFONT font);
    // The Qt font behind it (a default font for an empty object).
    QFont GetQFont() const;
    // For the window layer: the handle of a font it holds for a window (not counted); `reuse`, the
    // window's handle of before, is updated in place.
    static HFONT HandleOfWindowFont(const QFont& font, HFONT reuse = nullptr);
    static void ForgetWindowFont(HFONT font);
};

class CBitmap : public CGdiObject
{
public:
    // A bitmap resource of the main program (through AfxGetResourceHandle).
    BOOL LoadBitmap(UINT id);
    // bitsPerPixel 1 makes a monochrome bitmap; `bits` rows of 16-bit words (may be null: black).
    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
    BOOL CreateCompatibleBitmap(class CDC* dc, int width, int height);
    int GetBitmap(BITMAP* info) const;
    CSize GetSize() const;
    operator HBITMAP() const { return reinterpret_cast<HBITMAP>(m_hObject); }
    static CBitmap* FromHandle(HBITMAP bitmap);
    // The picture as it is now, unchanged by later drawing on the bitmap; a monochrome bitmap in
    // black and white.
    QImage GetImage() const;
    // For tests and resources: a bitmap made from a picture.
    BOOL CreateFromImage(const QImage& image);
};

// What a DC drew, figure by figure, for tests that check a picture by its geometry: each line,
// polyline, arc, rectangle and ellipse with the pen it was drawn with, each fill with its colour.
struct DrawnFigure
{
    enum Kind : int
    {
        kLine,
        kPolyline,
        kArc,
        kRectangle,
        kEllipse,
        kFill,
    };
    Kind kind = kLine;
    // A line's two ends, a polyline's points, an arc's start and end points as given (radial).
    std::vector<CPoint> points;
    RECT box{};         // an arc's, rectangle's or ellipse's bounding box, a fill's area
    COLORREF color = 0; // the pen's; a fill's brush colour
    int width = 0;      // the pen's
    int style = 0;      // the pen's, PS_SOLID ...
};

// Collects the figures of every DC it is attached to (CDC::AttachRecorder), and of every paint of a
// window it watches (RecordPaintsOf).
class CDrawingRecorder
{
public:
    std::vector<DrawnFigure> figures;
    void Clear() { figures.clear(); }
};

// The paints of the window (CPaintDC) and its client DCs report to the recorder until it is called
// with null.
void RecordPaintsOf(HWND window, CDrawingRecorder* recorder);

// A device context. A DC of a window paints only while the window paints (OnPaint, owner drawing);
// a memory DC paints into the bitmap selected into it.
class CDC : public CObject
{
public:
    CDC();
    ~CDC() override;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }
    static CDC* FromHandle(HDC dc);

    // A memory DC; a 1 x 1 monochrome bitmap is selected until another is.
    BOOL CreateCompatibleDC(CDC* dc);
    BOOL DeleteDC();

    // The previous object of the kind (a wrapper owned by this DC, valid while it lives).
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);
    CGdiObject* SelectObject(CGdiObject* object);
    HGDIOBJ SelectObject(HGDIOBJ object);
    CGdiObject* SelectStockObject(int object);
    CPen* GetCurrentPen();
    CBrush* GetCurrentBrush();
    CFont* GetCurrentFont();

    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_textColor; }
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const { return m_bkColor; }
    int SetBkMode(int mode);
    int GetBkMode() const { return m_bkMode; }
    CPoint SetViewportOrg(int x, int y);
    CPoint OffsetViewportOrg(int dx, int dy);
    CPoint GetViewportOrg() const { return m_origin; }
    int SaveDC();
    BOOL RestoreDC(int saved);
    int IntersectClipRect(int left, int top, int right, int bottom);
    int IntersectClipRect(const RECT* rect);

    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
    CPoint GetCurrentPosition() const { return m_position; }
    BOOL Polyline(const POINT* points, int count);
    // Outlined with the pen, filled with the brush; with the null pen one pixel smaller each way.
    BOOL Rectangle(int left, int top, int right, int bottom);
    BOOL Rectangle(const RECT* rect);
    BOOL Ellipse(int left, int top, int right, int bottom);
    BOOL Ellipse(const RECT* rect) { return Ellipse(rect->left, rect->top, rect->right, rect->bottom); }
    // The part of the ellipse in the box that runs counter-clockwise from where the ray from its centre
    // through `start` meets it to where the ray through `end` does: swapping the two points draws the
    // other side. Equal rays draw the whole ellipse.
    BOOL Arc(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY);
    BOOL Arc(const RECT* rect, POINT start, POINT end);
    void FillRect(const RECT* rect, CBrush* brush);
    // As the class library's: also leaves the background colour set to `color`.
    void FillSolidRect(const RECT* rect, COLORREF color);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    void FrameRect(const RECT* rect, CBrush* brush);
    void Draw3dRect(const RECT* rect, COLORREF topLeft, COLORREF bottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);
    // Inverts every other pixel of the outline; drawn twice it is gone.
    void DrawFocusRect(const RECT* rect);
    COLORREF SetPixel(int x, int y, COLORREF color);
    COLORREF GetPixel(int x, int y) const;
    BOOL DrawIcon(int x, int y, HICON icon);

    // The text at (x, y), its top left corner, in the text colour; OPAQUE fills its box first.
    BOOL TextOut(int x, int y, const CString& text);
    // Lines break at line feeds only (DT_WORDBREAK also at blanks); DT_CENTER centres each line,
    // DT_VCENTER / DT_BOTTOM act with DT_SINGLELINE. "&x" underlines x unless DT_NOPREFIX. Clipped to
    // the rectangle unless DT_NOCLIP. Answers the height of the text; DT_CALCRECT only measures, into
    // the rectangle.
    int DrawText(const CString& text, RECT* rect, UINT format);
    CSize GetTextExtent(const CString& text) const;
    BOOL GetTextMetrics(TEXTMETRIC* metrics) const;

    // Copies from another DC, through a raster operation. A monochrome source paints its 0 bits in
    // this DC's text colour and its 1 bits in its background colour; a colour source painted into a
    // monochrome bitmap gives 1 where it has the source DC's background colour.
    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, DWORD rop);

    // The picture the DC paints into: a memory DC's selected bitmap, an owner-drawn item's picture;
    // null when it paints a window directly.
    QImage* TargetImage() const;
    // A memory DC whose selected bitmap is monochrome.
    bool IsMonochrome() const;

    // For the window layer: a DC over a painter it holds (and the picture under it, if any).
    void AttachPainter(QPainter* painter, const QFont& font, QImage* image);
    void DetachPainter();
    // Every figure drawn from now on is also told to the recorder (null: no more).
    void AttachRecorder(CDrawingRecorder* recorder) { m_recorder = recorder; }

protected:
    QPainter* Painter();

    struct State;
    HDC m_hDC = nullptr;
    QPainter* m_painter = nullptr;
    bool m_ownsPainter = false;
    QImage* m_image = nullptr; // the device, when it is a picture
    std::shared_ptr<GdiData> m_pen, m_brush, m_font, m_bitmap;
    HGDIOBJ m_hPen = nullptr, m_hBrush = nullptr, m_hFont = nullptr, m_hBitmap = nullptr;
    COLORREF m_textColor = 0;
    COLORREF m_bkColor = 0xFFFFFF;
    int m_bkMode = OPAQUE;
    CPoint m_position;
    CPoint m_origin;
    std::vector<std::unique_ptr<State>> m_saved;
    std::map<HGDIOBJ, std::unique_ptr<CGdiObject>> m_wrappers;
    std::unique_ptr<CBitmap> m_defaultBitmap;
    HGDIOBJ m_ownFont = nullptr;
    CDrawingRecorder* m_recorder = nullptr;

    CGdiObject* Wrapper(HGDIOBJ object);
    void SelectData(HGDIOBJ object);
    void EndMemoryPainting();
    void BeginMemoryPainting();
    void ForgetOwnFont();
    void Record(DrawnFigure::Kind kind, std::vector<CPoint> points, const RECT& box);
    void RecordFill(const RECT& area, COLORREF color);
};

class CWnd;

// The DC of a window's paint (OnPaint): paints the window where it is invalid.
class CPaintDC : public CDC
{
public:
    explicit CPaintDC(CWnd* wnd);
    ~CPaintDC() override;
    PAINTSTRUCT m_ps{};
};

// The DC of a window's client area. While the window paints it draws with the paint; outside a
// paint nothing it draws reaches the screen (Qt paints only in paint events).
class CClientDC : public CDC
{
public:
    explicit CClientDC(CWnd* wnd);
    ~CClientDC() override;
};

class CWindowDC : public CClientDC
{
public:
    explicit CWindowDC(CWnd* wnd) : CClientDC(wnd) {}
};

} // namespace velk::ui
