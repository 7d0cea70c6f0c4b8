/*
 * Puts the class library's toolbar, status bar and dialog bar on Qt widgets inside a frame's
 * QMainWindow. Creating a bar makes its widget, attaches it to the window object and then
 * registers the bar with the frame. A toolbar keeps its buttons' state in QActions: a click goes
 * to the owner as WM_COMMAND, and OnUpdateCmdUI asks the command handlers for the state to show.
 * The status bar holds its panes itself; PaneRects lays them out for painting, tips and item
 * rectangles alike. The dialog bar builds a template's controls in a dock widget and corrects its
 * size through CalcDynamicLayout while it floats.
 */
#include "platform/ui/control_bars.h"

#include "platform/ui/dialog_units.h"
#include "platform/ui/gdi.h"
#include "platform/ui/icons.h"
#include "platform/ui/internal/control_factory.h"
#include "platform/ui/internal/resource_picture.h"
#include "platform/ui/internal/widgets.h"
#include "platform/ui/internal/wnd_bridge.h"
#include "platform/ui/text_1252.h"

#include <QAction>
#include <QDir>
#include <QIcon>
#include <QDockWidget>
#include <QEvent>
#include <QHelpEvent>
#include <QMainWindow>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOption>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>

namespace velk::ui
{
namespace
{

// The icon theme that scripts/bootstrap installs: plain pictures of the freedesktop names.
constexpr char kSetUpIconTheme[] = "Tango";

// The icon themes in the desktop's folders (the XDG data folders' "icons", and ~/.icons), which Qt
// knows only under a desktop's own platform; where the desktop names no theme, or its theme lacks a
// name, the one the set-up installs.
void UseDesktopIconThemes()
{
    // The paths are gathered in a copy and set only if something was added. LoadToolBar comes here
    // each time, and from the second time on there is normally nothing left to change.
    QStringList paths = QIcon::themeSearchPaths();
    const auto add = [&paths](const QString& path)
    {
        if (!paths.contains(path))
            paths.append(path);
    };
    // New folders go to the end, so the paths Qt has already are searched first, then ~/.icons,
    // then the user's data folder, then the system's.
    add(QDir::homePath() + QLatin1String("/.icons"));
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    // An empty variable counts as an unset one, as the XDG rules have it; the same holds for
    // XDG_DATA_DIRS below.
    if (dataHome.isEmpty())
        dataHome = QDir::homePath() + QLatin1String("/.local/share");
    add(dataHome + QLatin1String("/icons"));
    QString dataDirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dataDirs.isEmpty())
        dataDirs = QStringLiteral("/usr/local/share:/usr/share");
    // The variable may list several folders: "/a::/b" adds /a/icons and /b/icons, and the empty
    // part between the colons is skipped.
    for (const QString& folder : dataDirs.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        add(folder + QLatin1String("/icons"));
    if (paths != QIcon::themeSearchPaths())
        QIcon::setThemeSearchPaths(paths);
    // hicolor is the base theme that the others fall back to, so having it as the theme counts as
    // having chosen none.
    const auto unnamed = [](const QString& theme)
    { return theme.isEmpty() || theme == QLatin1String("hicolor"); };
    // Where a real theme is set, only the fallback is filled in, so the user's theme is still
    // asked first; a fallback that already has a name stays.
    if (unnamed(QIcon::themeName()))
        QIcon::setThemeName(QString::fromLatin1(kSetUpIconTheme));
    else if (unnamed(QIcon::fallbackThemeName()))
        QIcon::setFallbackThemeName(QString::fromLatin1(kSetUpIconTheme));
}

// The QAction property that holds a button's command id: LoadToolBar writes it and GetItemID reads
// it back.
constexpr char kCommandProperty[] = "velkCommand";
// The class library's status-bar layout: 3 pixels of border on each side of a pane's text.
constexpr int kPaneBorder = 6;
// Pixels before the first pane, above and below every pane, and between two panes. PaneRects lays
// out with these three and GetBorders reports them, so both follow a change here.
constexpr int kBorderLeft = 0;
constexpr int kBorderVertical = 2;
constexpr int kBorderBetween = 2;

// Splits a command's resource string at its first line break: "Open a file\nOpen" gives "Open a
// file" for part 0 and "Open" for any other part. Without a line break the whole text is part 0
// and the other part is empty.
CString StringPart(const CString& text, int which)
{
    const int cut = text.Find('\n');
    if (which == 0)
        return cut < 0 ? text : text.Left(cut);
    return cut < 0 ? CString() : text.Mid(cut + 1);
}

QColor SysColor(int index)
{
    const COLORREF c = GetSysColor(index);
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// The enable query of one toolbar button.
class CToolCmdUI : public CCmdUI
{
public:
    // Replaces the base class's way, which would call EnableWindow on m_pOther: that is the whole
    // bar here, so one disabled command would grey every button. m_bEnableChanged must still be
    // set, since DoUpdate reads it to learn whether a handler answered.
    void Enable(BOOL on) override
    {
        m_bEnableChanged = TRUE;
        m_bEnabled = on;
        if (action)
            action->setEnabled(on != FALSE);
    }
    void SetCheck(int check) override
    {
        m_nCheck = check;
        if (action)
        {
            // A QAction shows a check only while it is checkable, so this comes first. Any nonzero
            // value, 2 included, shows as checked. Setting the check emits no triggered signal, so
            // an update sends no command.
            action->setCheckable(true);
            action->setChecked(check != 0);
        }
    }
    // The buttons show icons only, so a handler's text has no place to go. Left to the base class,
    // it would become the window text of the whole bar.
    void SetText(LPCSTR) override {}
    // The button being asked about, set by OnUpdateCmdUI before each query and not owned.
    QAction* action = nullptr;
};

} // namespace

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)
IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)
IMPLEMENT_DYNAMIC(CDialogBar, CControlBar)

// ---- toolbar ----

BOOL CToolBarCtrl::DeleteButton(int index)
{
    // The index counts separators as well as buttons, and the ones behind the deleted button move
    // down by one.
    QAction* action = m_bar.ActionAt(index);
    auto* tools = qobject_cast<QToolBar*>(m_bar.GetWidget());
    if (!action || !tools)
        return FALSE;
    tools->removeAction(action);
    // removeAction only takes the action off the bar; the object would otherwise live on until its
    // parent, the toolbar widget, goes.
    delete action;
    return TRUE;
}

int CToolBarCtrl::GetButtonCount() const
{
    return m_bar.GetCount();
}

BOOL CToolBarCtrl::EnableButton(int id, BOOL enable)
{
    // An id without a button gives index -1, for which ActionAt answers null, so an unknown
    // command ends in FALSE here and in the three methods that follow.
    QAction* action = m_bar.ActionAt(m_bar.CommandToIndex(static_cast<UINT>(id)));
    if (!action)
        return FALSE;
    action->setEnabled(enable != FALSE);
    return TRUE;
}

BOOL CToolBarCtrl::CheckButton(int id, BOOL check)
{
    QAction* action = m_bar.ActionAt(m_bar.CommandToIndex(static_cast<UINT>(id)));
    if (!action)
        return FALSE;
    // The button stays checkable after it is unchecked, so GetButtonStyle reports it as
    // TBBS_CHECKBOX from then on.
    action->setCheckable(true);
    action->setChecked(check != FALSE);
    return TRUE;
}

BOOL CToolBarCtrl::IsButtonEnabled(int id) const
{
    QAction* action = m_bar.ActionAt(m_bar.CommandToIndex(static_cast<UINT>(id)));
    return action && action->isEnabled() ? TRUE : FALSE;
}

BOOL CToolBarCtrl::IsButtonChecked(int id) const
{
    QAction* action = m_bar.ActionAt(m_bar.CommandToIndex(static_cast<UINT>(id)));
    return action && action->isChecked() ? TRUE : FALSE;
}

CToolBar::CToolBar() : m_ctrl(*this) {}

CToolBar::~CToolBar() = default;

BOOL CToolBar::CreateEx(CWnd* parent, DWORD controlStyle, DWORD style, CRect borders, UINT id)
{
    auto* frame = dynamic_cast<CFrameWnd*>(parent);
    QMainWindow* main = frame ? frame->MainWindowWidget() : nullptr;
    // The bar needs a frame window whose main window exists, and an object can be created only
    // once: a second call fails while the first handle lives.
    if (!main || GetSafeHwnd())
        return FALSE;
    auto* tools = new QToolBar(main);
    tools->setMovable((style & CBRS_GRIPPER) != 0);
    tools->setFloatable(false);
    tools->setContentsMargins(borders.left, borders.top, borders.right, borders.bottom);
    tools->setToolButtonStyle(Qt::ToolButtonIconOnly);
    if (!(controlStyle & TBSTYLE_FLAT))
        tools->setStyleSheet(QString());
    m_dwStyle = style;
    m_cxLeftBorder = borders.left;
    m_cyTopBorder = borders.top;
    m_cxRightBorder = borders.right;
    m_cyBottomBorder = borders.bottom;
    // Attaching comes before the toolbar joins the main window's layout, so a failure can simply
    // delete the widget and leave the frame as it was.
    if (!Attach(tools, static_cast<int>(id), parent, style | WS_CHILD, 0))
    {
        delete tools;
        return FALSE;
    }
    // If several alignment bits are set, the first one tested wins: bottom, then left, then right.
    // With none of them the bar goes to the top.
    const Qt::ToolBarArea area = (style & CBRS_ALIGN_BOTTOM)  ? Qt::BottomToolBarArea
                                 : (style & CBRS_ALIGN_LEFT)  ? Qt::LeftToolBarArea
                                 : (style & CBRS_ALIGN_RIGHT) ? Qt::RightToolBarArea
                                                              : Qt::TopToolBarArea;
    main->addToolBar(area, tools);
    tools->setVisible((style & WS_VISIBLE) != 0);
    frame->AddControlBar(this);
    // The fly-by prompt goes when the mouse leaves the bar.
    if (!m_signals)
        m_signals = std::make_unique<QObject>();
    return TRUE;
}

BOOL CToolBar::Create(CWnd* parent, DWORD style, UINT id)
{
    return CreateEx(parent, TBSTYLE_FLAT, style, CRect(0, 0, 0, 0), id);
}

void CToolBar::DockIn(QMainWindow* main, Qt::DockWidgetArea area)
{
    auto* tools = qobject_cast<QToolBar*>(GetWidget());
    if (!main || !tools)
        return;
    // Toolbars and dock widgets have separate area types in Qt, so the side is translated; an area
    // other than the three named here means the top.
    const Qt::ToolBarArea bar = area == Qt::BottomDockWidgetArea  ? Qt::BottomToolBarArea
                                : area == Qt::LeftDockWidgetArea  ? Qt::LeftToolBarArea
                                : area == Qt::RightDockWidgetArea ? Qt::RightToolBarArea
                                                                  : Qt::TopToolBarArea;
    // For a toolbar the main window already holds, addToolBar moves it instead of adding it twice.
    main->addToolBar(bar, tools);
}

BOOL CToolBar::LoadToolBar(UINT id)
{
    auto* tools = qobject_cast<QToolBar*>(GetWidget());
    const ToolbarResource* resource = FindToolbarResource(AfxGetResourceHandle(), id);
    // Both are checked before anything is removed: a missing resource leaves the present buttons
    // in place, and without a widget from CreateEx there is nothing to fill.
    if (!tools || !resource)
        return FALSE;
    // actions() returns a list of its own, so removing actions from the toolbar does not disturb
    // the loop.
    for (QAction* action : tools->actions())
    {
        tools->removeAction(action);
        delete action;
    }
    // The strip holds the button pictures side by side. It is converted to ARGB32 first because
    // the loop below writes raw ARGB values, and the alpha of 0 it writes needs a format that has
    // alpha.
    QImage strip = ResourceImage(AfxGetResourceHandle(), ResourceType::kBitmap, id)
                       .convertToFormat(QImage::Format_ARGB32);
    // The light grey of the pictures is the bar's face: transparent.
    for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < strip.width(); ++x)
            if ((strip.pixel(x, y) & 0x00FFFFFFu) == 0x00C0C0C0u)
                strip.setPixel(x, y, 0x00000000u);
    tools->setIconSize(QSize(resource->width, resource->height));
    // Must run before the first QIcon::fromTheme below, which finds icons only through the search
    // paths and theme names set here.
    UseDesktopIconThemes();
    // Counts buttons, not items, since a separator has no picture in the strip. With pictures 16
    // wide and the items A, separator, B, the picture of A starts at x = 0 and that of B at x =
    // 16.
    int picture = 0;
    for (UINT command : resource->items)
    {
        if (command == ID_SEPARATOR)
        {
            tools->addSeparator();
            continue;
        }
        auto* action = new QAction(tools);
        action->setProperty(kCommandProperty, command);
        const QImage image = strip.copy(picture * resource->width, 0, resource->width, resource->height);
        // The list of names may be shorter than the list of buttons, and a name in it may be null;
        // such a button takes its picture from the strip.
        const char* const iconName = static_cast<std::size_t>(picture) < resource->iconNames.size()
                                         ? resource->iconNames[picture]
                                         : nullptr;
        ++picture;
        QIcon icon;
        if (iconName != nullptr)
            icon = QIcon::fromTheme(QString::fromLatin1(iconName));
        // The theme's icon is preferred; the strip's picture steps in when there is no name or no
        // theme has it.
        action->setIcon(icon.isNull() ? QIcon(QPixmap::fromImage(image)) : icon);
        CString text;
        LoadResourceString(AfxGetResourceHandle(), command, text);
        // The tip is the part of the command's string after the line break; the part before it is
        // the longer prompt.
        if (m_dwStyle & CBRS_TOOLTIPS)
            action->setToolTip(FromCp1252(StringPart(text, 1)));
        // m_signals is the connection's context object: once it is destroyed, Qt drops the
        // connection, so the lambda is not called with a bar that is gone. CreateEx makes it,
        // which is why the buttons can be loaded only after that.
        QObject::connect(action, &QAction::triggered, m_signals.get(),
                         [this, command]
                         {
                             // The owner is looked up at the click, so a later change of owner
                             // takes effect. BN_CLICKED is 0, the same number as CN_COMMAND, so
                             // the message is routed like a menu command.
                             if (CWnd* owner = GetOwner())
                                 owner->SendMessage(WM_COMMAND, MAKEWPARAM(command, BN_CLICKED),
                                                    reinterpret_cast<LPARAM>(GetSafeHwnd()));
                         });
        // Hovering asks the frame to show the command's prompt, but only with CBRS_FLYBY in the
        // style and a dock site set; both are read at that moment, not when the button is made.
        QObject::connect(action, &QAction::hovered, m_signals.get(),
                         [this, command]
                         {
                             if (m_dwStyle & CBRS_FLYBY)
                                 if (CFrameWnd* frame = m_pDockSite)
                                     frame->SetMessageText(command);
                         });
        tools->addAction(action);
    }
    return TRUE;
}

QAction* CToolBar::ActionAt(int index) const
{
    auto* tools = qobject_cast<QToolBar*>(GetWidget());
    // Refuses negative indexes, so the -1 of CommandToIndex can be passed straight in; an index
    // past the end gives null as well.
    if (!tools || index < 0)
        return nullptr;
    const QList<QAction*> actions = tools->actions();
    return index < actions.size() ? actions[index] : nullptr;
}

int CToolBar::GetCount() const
{
    auto* tools = qobject_cast<QToolBar*>(GetWidget());
    return tools ? static_cast<int>(tools->actions().size()) : 0;
}

int CToolBar::CommandToIndex(UINT id) const
{
    // The test for id 0 matters because GetItemID answers 0 for a separator: without it, looking
    // for 0 would find the first separator. If an id occurs twice, the first button counts.
    for (int i = 0; i < GetCount(); ++i)
        if (GetItemID(i) == id && id != 0)
            return i;
    return -1;
}

UINT CToolBar::GetItemID(int index) const
{
    QAction* action = ActionAt(index);
    return action && !action->isSeparator() ? action->property(kCommandProperty).toUInt() : 0;
}

UINT CToolBar::GetButtonStyle(int index) const
{
    QAction* action = ActionAt(index);
    if (!action)
        return 0;
    if (action->isSeparator())
        return TBBS_SEPARATOR;
    // The style is not stored but worked out from the action, so it also reflects what the update
    // handlers last set.
    UINT style = action->isCheckable() ? TBBS_CHECKBOX : TBBS_BUTTON;
    if (action->isChecked())
        style |= TBBS_CHECKED;
    if (!action->isEnabled())
        style |= TBBS_DISABLED;
    return style;
}

void CToolBar::SetButtonStyle(int index, UINT style)
{
    QAction* action = ActionAt(index);
    if (!action || action->isSeparator())
        return;
    // A checked button has to be checkable, so TBBS_CHECKED alone is enough to make it so. The
    // three settings replace the old ones: a flag left out is switched off.
    action->setCheckable((style & TBBS_CHECKBOX) != 0 || (style & TBBS_CHECKED) != 0);
    action->setChecked((style & TBBS_CHECKED) != 0);
    action->setEnabled(!(style & TBBS_DISABLED));
}

void CToolBar::GetItemRect(int index, RECT* rect) const
{
    if (!rect)
        return;
    *rect = RECT{0, 0, 0, 0};
    auto* tools = qobject_cast<QToolBar*>(GetWidget());
    QAction* action = ActionAt(index);
    if (!tools || !action)
        return;
    // QRect's right() and bottom() name the last pixel inside, while a RECT ends one past it,
    // hence left plus width: a button at x = 10 that is 24 wide gives right 34, where right()
    // would give 33.
    const QRect r = tools->actionGeometry(action);
    *rect = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

CString CToolBar::GetButtonTip(int index) const
{
    QAction* action = ActionAt(index);
    return action ? ToCp1252(action->toolTip()) : CString();
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler)
{
    // One query object serves all the buttons. DoUpdate clears m_bEnableChanged each time, so an
    // answer for one button does not count for the next.
    CToolCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(GetCount());
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex)
    {
        // Fetched anew for each index, with null skipped, so the loop keeps no list of actions
        // that a handler's changes to the bar could make stale.
        state.action = ActionAt(static_cast<int>(state.m_nIndex));
        if (!state.action || state.action->isSeparator())
            continue;
        state.m_nID = GetItemID(static_cast<int>(state.m_nIndex));
        state.DoUpdate(target, disableIfNoHandler);
    }
}

CSize CToolBar::CalcFixedLayout(BOOL, BOOL)
{
    QWidget* tools = GetWidget();
    return tools ? CSize(tools->sizeHint().width(), tools->sizeHint().height()) : CSize();
}

// ---- status bar ----

class CStatusBarWidget : public QStatusBar
{
public:
    // The widget only keeps a pointer to its bar and reads the panes through it whenever it paints
    // or looks for a tip.
    CStatusBarWidget(CStatusBar* bar, QWidget* parent) : QStatusBar(parent), m_bar(bar)
    {
        setSizeGripEnabled(false);
        // The panes are drawn here; Qt's own message and widgets are not used.
        setContentsMargins(0, 0, 0, 0);
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* event) override;

private:
    CStatusBar* m_bar;
};

void CStatusBarWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), SysColor(COLOR_BTNFACE));
    if (!m_bar)
        return;
    const std::vector<CRect> rects = m_bar->PaneRects();
    const QFontMetrics fm(font());
    for (std::size_t i = 0; i < rects.size() && i < m_bar->m_panes.size(); ++i)
    {
        const CStatusBar::Pane& pane = m_bar->m_panes[i];
        const CRect& r = rects[i];
        const QRect area(r.left, r.top, r.Width(), r.Height());
        if (!(pane.style & SBPS_NOBORDERS))
        {
            // A sunken pane: shadow above and left, highlight below and right.
            const QColor shadow = SysColor(COLOR_BTNSHADOW);
            const QColor light = SysColor(COLOR_BTNHIGHLIGHT);
            // The lines lie inside the pane, as QRect's bottom() and right() are its last row and
            // column. The highlight is drawn last and so takes the two corners where it meets the
            // shadow.
            painter.fillRect(QRect(area.left(), area.top(), area.width(), 1), shadow);
            painter.fillRect(QRect(area.left(), area.top(), 1, area.height()), shadow);
            painter.fillRect(QRect(area.left(), area.bottom(), area.width(), 1), light);
            painter.fillRect(QRect(area.right(), area.top(), 1, area.height()), light);
        }
        if (pane.style & SBPS_OWNERDRAW)
        {
            CWnd* parent = m_bar->GetParent();
            // The owner draws on a separate picture as large as the pane, so it cannot spill into
            // the neighbours. The size is at least 1 by 1 because an empty QImage cannot be
            // painted on.
            QImage picture(QSize(std::max(1, area.width()), std::max(1, area.height())),
                           QImage::Format_RGB32);
            picture.fill(SysColor(COLOR_BTNFACE));
            DRAWITEMSTRUCT item{};
            item.CtlType = 0;
            item.CtlID = static_cast<UINT>(m_bar->GetDlgCtrlID());
            item.itemID = static_cast<UINT>(i);
            item.itemAction = ODA_DRAWENTIRE;
            item.hwndItem = m_bar->GetSafeHwnd();
            // The picture has its own origin, so the rectangle starts at 0,0; drawImage below puts
            // the result at the pane's place in the bar.
            item.rcItem = RECT{0, 0, area.width(), area.height()};
            PaintOwnerDrawn(picture, font(),
                            [&](HDC dc)
                            {
                                item.hDC = dc;
                                // SendMessage returns only when the parent has drawn, so the
                                // structure on this stack and the hDC stay valid for as long as
                                // they are used. Without a parent the bar's own DrawItem draws.
                                if (parent)
                                    parent->SendMessage(WM_DRAWITEM, item.CtlID,
                                                        reinterpret_cast<LPARAM>(&item));
                                else
                                    m_bar->DrawItem(&item);
                            });
            painter.drawImage(area.topLeft(), picture);
            // The owner drew into the pane's rectangle: rcItem says where in the bar.
            continue;
        }
        // Content starts 2 pixels in, and an icon pushes the text on by its width and 2 more: with
        // an icon 16 wide the text starts at left + 20.
        int x = area.left() + 2;
        if (pane.icon)
        {
            const QImage icon = IconImage(pane.icon);
            painter.drawImage(QPoint(x, area.top() + (area.height() - icon.height()) / 2), icon);
            x += icon.width() + 2;
        }
        if (!pane.text.IsEmpty())
        {
            painter.setPen((pane.style & SBPS_DISABLED) ? SysColor(COLOR_GRAYTEXT) : SysColor(COLOR_BTNTEXT));
            // Text longer than the pane is cut inside the border lines instead of running over
            // them.
            painter.setClipRect(area.adjusted(1, 1, -1, -1));
            painter.drawText(QRect(x, area.top(), area.right() - x, area.height()),
                             Qt::AlignVCenter | Qt::AlignLeft, FromCp1252(pane.text));
            // Without this, the next pane's borders would be clipped to this pane and vanish.
            painter.setClipping(false);
        }
    }
}

bool CStatusBarWidget::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && m_bar)
    {
        // A pane's tip shows when the pane holds only an icon or its text does not fit, as the system's.
        auto* help = static_cast<QHelpEvent*>(event);
        const std::vector<CRect> rects = m_bar->PaneRects();
        const QFontMetrics fm(font());
        for (std::size_t i = 0; i < rects.size(); ++i)
        {
            const CStatusBar::Pane& pane = m_bar->m_panes[i];
            if (!rects[i].PtInRect(POINT{help->pos().x(), help->pos().y()}) || pane.tip.IsEmpty())
                continue;
            const bool iconOnly = pane.icon && pane.text.IsEmpty();
            // Text starts 2 pixels in, and 2 more are left at the right. A pane measured for a
            // text of 40 is 46 wide, which leaves 42, so its own text fits; a text of 43 set later
            // counts as cut.
            const bool cut = fm.horizontalAdvance(FromCp1252(pane.text)) > rects[i].Width() - 4;
            if (iconOnly || cut)
            {
                QToolTip::showText(help->globalPos(), FromCp1252(pane.tip), this);
                return true;
            }
        }
        // Reached when no pane under the mouse has a tip to show: a tip left from another pane is
        // taken down, and the event ends here without going on to QStatusBar.
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return QStatusBar::event(event);
}

CStatusBar::CStatusBar() : m_ctrl(*this) {}

CStatusBar::~CStatusBar() = default;

BOOL CStatusBar::Create(CWnd* parent, DWORD style, UINT id)
{
    return CreateEx(parent, 0, style, id);
}

BOOL CStatusBar::CreateEx(CWnd* parent, DWORD, DWORD style, UINT id)
{
    auto* frame = dynamic_cast<CFrameWnd*>(parent);
    QMainWindow* main = frame ? frame->MainWindowWidget() : nullptr;
    if (!main || GetSafeHwnd())
        return FALSE;
    auto* bar = new CStatusBarWidget(this, main);
    // The control style of the unnamed parameter has no effect; only the window style is kept.
    m_dwStyle = style;
    if (!Attach(bar, static_cast<int>(id), parent, style | WS_CHILD, 0))
    {
        delete bar;
        return FALSE;
    }
    // From here on the main window owns the widget, so the failure path that deletes it has to
    // come earlier.
    main->setStatusBar(bar);
    bar->setVisible((style & WS_VISIBLE) != 0);
    frame->AddControlBar(this);
    // Needs the attached widget: a wish of 0 gives the bar its natural height, fixed from the
    // font.
    m_ctrl.SetMinHeight(0);
    return TRUE;
}

BOOL CStatusBar::SetIndicators(const UINT* ids, int count)
{
    // Checked before the panes are cleared, so a bad call changes nothing. A count of 0 is valid
    // and empties the bar.
    if (count < 0 || (count > 0 && !ids))
        return FALSE;
    // The panes start anew, so icons, tips and styles set earlier are lost and have to be set
    // after this call.
    m_panes.clear();
    QWidget* bar = GetWidget();
    const QFontMetrics fm(bar ? bar->font() : QFont());
    for (int i = 0; i < count; ++i)
    {
        Pane pane;
        pane.id = ids[i];
        if (ids[i] != ID_SEPARATOR)
        {
            // The indicator's own text sets the pane's width, measured in the bar's font. A
            // separator gets no text or measured width; SetPaneInfo can give it a width or let it
            // stretch.
            LoadResourceString(AfxGetResourceHandle(), ids[i], pane.text);
            pane.width = fm.horizontalAdvance(FromCp1252(pane.text));
        }
        m_panes.push_back(pane);
    }
    if (bar)
        bar->update();
    return TRUE;
}

void CStatusBar::SetPaneInfo(int index, UINT id, UINT style, int width)
{
    if (index < 0 || index >= GetCount())
        return;
    Pane& pane = m_panes[static_cast<std::size_t>(index)];
    pane.id = id;
    pane.style = style;
    // The width is that of the text alone; PaneRects adds the borders.
    pane.width = width;
    if (GetWidget())
        GetWidget()->update();
}

void CStatusBar::GetPaneInfo(int index, UINT& id, UINT& style, int& width) const
{
    if (index < 0 || index >= GetCount())
    {
        // A bad index still fills all three results, so the caller does not read values that were
        // never set.
        id = style = 0;
        width = 0;
        return;
    }
    const Pane& pane = m_panes[static_cast<std::size_t>(index)];
    id = pane.id;
    style = pane.style;
    width = pane.width;
}

UINT CStatusBar::GetPaneStyle(int index) const
{
    return index >= 0 && index < GetCount() ? m_panes[static_cast<std::size_t>(index)].style : 0;
}

void CStatusBar::SetPaneStyle(int index, UINT style)
{
    if (index < 0 || index >= GetCount())
        return;
    m_panes[static_cast<std::size_t>(index)].style = style;
    if (GetWidget())
        GetWidget()->update();
}

BOOL CStatusBar::SetPaneText(int index, LPCSTR text, BOOL update)
{
    if (index < 0 || index >= GetCount())
        return FALSE;
    // Null counts as an empty text. The pane's width stays as it is, so a longer text is cut when
    // painted and becomes a reason to show the tip.
    m_panes[static_cast<std::size_t>(index)].text = text ? text : "";
    if (QWidget* bar = GetWidget())
    {
        if (update)
            bar->repaint();
        else
            bar->update();
    }
    return TRUE;
}

CString CStatusBar::GetPaneText(int index) const
{
    return index >= 0 && index < GetCount() ? m_panes[static_cast<std::size_t>(index)].text : CString();
}

std::vector<CRect> CStatusBar::PaneRects() const
{
    std::vector<CRect> rects;
    QWidget* bar = GetWidget();
    const int width = bar ? bar->width() : 0;
    const int height = bar ? bar->height() : 0;
    // The space left for stretching panes. One gap is added in advance because the loop takes a
    // gap off for every pane, though the last one has none behind it.
    int extra = width + kBorderBetween;
    int stretchy = 0;
    for (const Pane& pane : m_panes)
    {
        if (pane.style & SBPS_STRETCH)
            ++stretchy;
        // In a bar 300 wide with a stretching pane of width 0 and a fixed one of 40, extra goes
        // from 302 to 294 and then to 246. The first pane ends at 6 + 246 = 252; the second runs
        // from 254 to 300, the edge of the bar.
        extra -= pane.width + kPaneBorder + kBorderBetween;
    }
    int right = kBorderLeft;
    int left = kBorderLeft;
    for (const Pane& pane : m_panes)
    {
        right += pane.width + kPaneBorder;
        // If the panes need more than the bar has, extra is not positive: nothing stretches, no
        // pane shrinks, and the last ones run past the right edge.
        if ((pane.style & SBPS_STRETCH) && extra > 0 && stretchy > 0)
        {
            // Dividing what is left by the panes still to come loses no pixel to rounding: 5 over
            // two panes gives 2 and then 3.
            const int add = extra / stretchy;
            right += add;
            extra -= add;
            --stretchy;
        }
        rects.emplace_back(left, kBorderVertical, right, height - kBorderVertical);
        right += kBorderBetween;
        left = right;
    }
    return rects;
}

void CStatusBar::GetItemRect(int index, RECT* rect) const
{
    if (!rect)
        return;
    const std::vector<CRect> rects = PaneRects();
    *rect = index >= 0 && index < static_cast<int>(rects.size())
                ? static_cast<RECT>(rects[static_cast<std::size_t>(index)])
                : RECT{0, 0, 0, 0};
}

int CStatusBar::CommandToIndex(UINT id) const
{
    // The first pane with the id wins. Unlike the toolbar's search this one excludes no id, so
    // ID_SEPARATOR finds the first pane that was given it.
    for (int i = 0; i < GetCount(); ++i)
        if (m_panes[static_cast<std::size_t>(i)].id == id)
            return i;
    return -1;
}

UINT CStatusBar::GetItemID(int index) const
{
    return index >= 0 && index < GetCount() ? m_panes[static_cast<std::size_t>(index)].id : 0;
}

// Called for an owner-drawn pane when the bar has no parent; here it draws nothing and leaves the
// plain background.
void CStatusBar::DrawItem(LPDRAWITEMSTRUCT) {}

CSize CStatusBar::CalcFixedLayout(BOOL, BOOL)
{
    QWidget* bar = GetWidget();
    return bar ? CSize(bar->width(), bar->height()) : CSize();
}

// The panes do not take part in the update cycle here; their text and style change only through
// the setters.
void CStatusBar::OnUpdateCmdUI(CFrameWnd*, BOOL) {}

LRESULT CStatusBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The window text of a status bar is its message pane.
    if (message == WM_SETTEXT)
        return SetPaneText(0, reinterpret_cast<LPCSTR>(lParam));
    if (message == WM_GETTEXT || message == WM_GETTEXTLENGTH)
    {
        const CString text = GetPaneText(0);
        if (message == WM_GETTEXTLENGTH)
            return text.GetLength();
        auto* buffer = reinterpret_cast<char*>(lParam);
        if (!buffer || wParam == 0)
            return 0;
        // wParam is the buffer's size with room for the closing zero: a buffer of 5 takes 4
        // characters of "Ready" and the zero, and the result is 4.
        const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(text.GetLength()), wParam - 1);
        std::memcpy(buffer, static_cast<const char*>(text), n);
        buffer[n] = '\0';
        return static_cast<LRESULT>(n);
    }
    return CControlBar::WindowProc(message, wParam, lParam);
}

BOOL CStatusBarCtrl::SetIcon(int pane, HICON icon)
{
    if (pane < 0 || pane >= m_bar.GetCount())
        return FALSE;
    // Only the handle is kept, and each paint turns it into a picture again, so the icon has to
    // exist for as long as the pane shows it.
    m_bar.m_panes[static_cast<std::size_t>(pane)].icon = icon;
    if (m_bar.GetWidget())
        m_bar.GetWidget()->update();
    return TRUE;
}

HICON CStatusBarCtrl::GetIcon(int pane) const
{
    return pane >= 0 && pane < m_bar.GetCount() ? m_bar.m_panes[static_cast<std::size_t>(pane)].icon
                                                : nullptr;
}

void CStatusBarCtrl::SetTipText(int pane, LPCSTR text)
{
    // Nothing is repainted, since the tip is read only when the mouse rests on the pane.
    if (pane >= 0 && pane < m_bar.GetCount())
        m_bar.m_panes[static_cast<std::size_t>(pane)].tip = text ? text : "";
}

CString CStatusBarCtrl::GetTipText(int pane) const
{
    return pane >= 0 && pane < m_bar.GetCount() ? m_bar.m_panes[static_cast<std::size_t>(pane)].tip
                                                : CString();
}

void CStatusBarCtrl::SetMinHeight(int height)
{
    m_bar.m_minHeight = height;
    if (QWidget* bar = m_bar.GetWidget())
    {
        // At least as high as its text with the borders, as the system's bar.
        const int natural = bar->fontMetrics().height() + 2 * kBorderVertical + 4;
        bar->setFixedHeight(std::max(height, natural));
    }
}

BOOL CStatusBarCtrl::GetBorders(int& horizontal, int& vertical, int& between) const
{
    horizontal = kBorderLeft;
    vertical = kBorderVertical;
    between = kBorderBetween;
    return TRUE;
}

BOOL CStatusBarCtrl::SetText(LPCSTR text, int pane, int type)
{
    if (pane < 0 || pane >= m_bar.GetCount())
        return FALSE;
    CStatusBar::Pane& p = m_bar.m_panes[static_cast<std::size_t>(pane)];
    p.text = text ? text : "";
    // The control's type flags are translated into the pane styles that paintEvent tests.
    if (type & SBT_OWNERDRAW)
        p.style |= SBPS_OWNERDRAW;
    if (type & SBT_NOBORDERS)
        p.style |= SBPS_NOBORDERS;
    if (m_bar.GetWidget())
        m_bar.GetWidget()->update();
    return TRUE;
}

BOOL CStatusBarCtrl::GetRect(int pane, RECT* rect) const
{
    // A bad index is reported as FALSE and leaves the rectangle untouched, whereas GetItemRect
    // would set it to zero.
    if (pane < 0 || pane >= m_bar.GetCount() || !rect)
        return FALSE;
    m_bar.GetItemRect(pane, rect);
    return TRUE;
}

// ---- dialog bar ----

CDialogBar::CDialogBar() = default;

CDialogBar::~CDialogBar() = default;

BOOL CDialogBar::Create(CWnd* parent, UINT templateId, UINT style, UINT id)
{
    auto* frame = dynamic_cast<CFrameWnd*>(parent);
    QMainWindow* main = frame ? frame->MainWindowWidget() : nullptr;
    m_template = FindDialogTemplate(AfxGetResourceHandle(), templateId);
    if (!main || !m_template || GetSafeHwnd())
        return FALSE;
    auto* dock = new QDockWidget(main);
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    // Docked, the bar has no caption of its own; floating, it has one.
    auto* noTitle = new QWidget(dock);
    dock->setTitleBarWidget(noTitle);
    // A null title widget brings back Qt's own caption and does not delete the old one. noTitle
    // belongs to the dock, so it can be put back each time the bar is docked again.
    QObject::connect(dock, &QDockWidget::topLevelChanged, dock,
                     [dock, noTitle](bool floating)
                     { dock->setTitleBarWidget(floating ? nullptr : noTitle); });
    auto* content = new QWidget(dock);
    content->setFont(ChooseDialogFont(m_template->font, m_template->pointSize));
    dock->setWidget(content);
    m_dock = dock;
    m_dwStyle = style;
    // The template's size is in dialog units. In pixels it becomes the default size, which
    // CalcFixedLayout answers whatever it is asked.
    m_sizeDefault = CSize(DialogUnitsToPixelsX(m_template->cx), DialogUnitsToPixelsY(m_template->cy));
    content->resize(m_sizeDefault.cx, m_sizeDefault.cy);
    if (!Attach(content, static_cast<int>(id), parent, style | WS_CHILD, 0))
    {
        // The content widget is the dock's child and goes with it; m_dock is cleared so that it
        // does not point to the deleted dock.
        delete dock;
        m_dock = nullptr;
        return FALSE;
    }
    if (!ControlFactory::BuildControls(*this, *m_template, AfxGetResourceHandle(), m_owned))
        return FALSE;
    frame->AddControlBar(this);
    const DWORD align = style & CBRS_ALIGN_ANY;
    const Qt::DockWidgetArea area = (align & CBRS_ALIGN_TOP)      ? Qt::TopDockWidgetArea
                                    : (align & CBRS_ALIGN_BOTTOM) ? Qt::BottomDockWidgetArea
                                    : (align & CBRS_ALIGN_RIGHT)  ? Qt::RightDockWidgetArea
                                                                  : Qt::LeftDockWidgetArea;
    main->addDockWidget(area, dock);
    dock->setVisible((style & WS_VISIBLE) != 0);
    // A floating bar takes the size its dynamic layout answers for the length the user drags.
    struct FloatWatch : QObject
    {
        CDialogBar* bar;
        FloatWatch(CDialogBar* b, QObject* dockWidget) : QObject(dockWidget), bar(b) {}
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            auto* dock = qobject_cast<QDockWidget*>(watched);
            // The resize below comes back here as another Resize event; m_adjusting lets that one
            // pass, or the bar would keep correcting its own correction.
            if (!dock || event->type() != QEvent::Resize || !dock->isFloating() || bar->m_adjusting)
                return false;
            auto* resize = static_cast<QResizeEvent*>(event);
            // The side that changed is taken as the one being dragged. From 200 by 80 to 200 by
            // 120 the length is 120 and LM_LENGTHY marks it as a height; from 200 by 80 to 260 by
            // 80 it is the width, 260. If both change, the height counts.
            const bool height = resize->size().height() != resize->oldSize().height();
            const int length = height ? resize->size().height() : resize->size().width();
            const CSize size = bar->CalcDynamicLayout(length, height ? (LM_HORZ | LM_LENGTHY) : LM_HORZ);
            if (size.cx != resize->size().width() || size.cy != resize->size().height())
            {
                bar->m_adjusting = true;
                dock->resize(size.cx, size.cy);
                bar->m_adjusting = false;
            }
            // False lets the dock widget handle the event as well; the filter only watches.
            return false;
        }
    };
    dock->installEventFilter(new FloatWatch(this, dock)); // goes with the dock widget
    QObject::connect(dock, &QDockWidget::topLevelChanged, dock,
                     [this](bool floating)
                     {
                         // Length -1 gives no dragged size; the mode flags say what is wanted
                         // instead. The size that comes back is not used here.
                         if (floating)
                             CalcDynamicLayout(-1, LM_HORZ | LM_MRUWIDTH);
                         else
                             CalcDynamicLayout(-1, LM_HORZ | LM_COMMIT);
                     });
    return TRUE;
}

CSize CDialogBar::CalcFixedLayout(BOOL, BOOL)
{
    return m_sizeDefault;
}

void CDialogBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler)
{
    // The bar's buttons follow their commands' handlers, as the class library updates dialog controls.
    CCmdUI state;
    for (CWnd* child : Children())
    {
        const int id = child->GetDlgCtrlID();
        // Only ids from 1 to 0xFFFE are asked about, which leaves out 0xFFFF, the usual id of
        // static texts that carry no command.
        if (id <= 0 || id >= 0xFFFF)
            continue;
        auto* button = dynamic_cast<CButton*>(child);
        const bool pushButton = button && (button->GetButtonStyle() == BS_PUSHBUTTON ||
                                           button->GetButtonStyle() == BS_DEFPUSHBUTTON);
        state.m_nID = static_cast<UINT>(id);
        state.m_pOther = child;
        // Only push buttons are greyed for want of a handler. An edit field or a check box without
        // one stays usable, but a handler that does exist can still disable it.
        state.DoUpdate(target, disableIfNoHandler && pushButton);
    }
}

} // namespace velk::ui
