/*
 * Decides which tool the mouse is over and drives one shared tip frame with two timers. Mouse
 * positions arrive from the Watcher's event filter or from RelayEvent, become screen points and
 * pass through ToolAt to MouseAt, which starts the initial-delay timer. OnTimer finds the tip by
 * the timer's id, shows it and starts the auto-pop timer; hiding the frame runs through Pop.
 * Create has to come before AddTool, because it makes both the frame and the filter. The labels
 * are children of the frame, so they are usable only while m_tip is not null.
 */
#include "platform/ui/tooltip_ctrl.h"

#include "platform/ui/text_1252.h"
#include "platform/ui/wnd.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace velk::ui
{

namespace
{

// The running timers of every tip, by the timer's id.
std::map<UINT_PTR, CToolTipCtrl*>& Timers()
{
    static std::map<UINT_PTR, CToolTipCtrl*> timers;
    return timers;
}

// Clears the caller's member as well as the map entry, so a second call does nothing and a timer
// message still in the queue finds no tip in OnTimer.
void Kill(UINT_PTR& timer)
{
    if (timer == 0)
        return;
    ::KillTimer(nullptr, timer);
    Timers().erase(timer);
    timer = 0;
}

QStyle::StandardPixmap IconOf(UINT icon)
{
    switch (icon)
    {
    case TTI_WARNING:
        return QStyle::SP_MessageBoxWarning;
    case TTI_ERROR:
        return QStyle::SP_MessageBoxCritical;
    default:
        return QStyle::SP_MessageBoxInformation;
    }
}

} // namespace

// The tool widgets' own mouse events, which reach a disabled widget's filters as well.
class CToolTipCtrl::Watcher : public QObject
{
public:
    explicit Watcher(CToolTipCtrl& tip) : m_tip(tip) {}

protected:
    // Positions are turned into screen points and looked up over all the tools, since one widget
    // may carry several rectangles. The false at the end lets the widget handle the event as
    // usual.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type())
        {
        case QEvent::Enter:
        {
            auto* widget = static_cast<QWidget*>(watched);
            const QPoint local = static_cast<QEnterEvent*>(event)->position().toPoint();
            m_tip.MouseAt(m_tip.ToolAt(widget->mapToGlobal(local)));
            break;
        }
        case QEvent::MouseMove:
        {
            auto* widget = static_cast<QWidget*>(watched);
            const QPoint local = static_cast<QMouseEvent*>(event)->position().toPoint();
            m_tip.MouseAt(m_tip.ToolAt(widget->mapToGlobal(local)));
            break;
        }
        case QEvent::Leave:
            m_tip.MouseAt(-1);
            break;
        case QEvent::MouseButtonPress:
            m_tip.Pop();
            break;
        default:
            break;
        }
        return false;
    }

private:
    CToolTipCtrl& m_tip;
};

CToolTipCtrl::CToolTipCtrl() = default;

CToolTipCtrl::~CToolTipCtrl()
{
    // The timers go first, since the map holds a plain pointer to this object.
    StopTimers();
    for (Tool& tool : m_tools)
        if (tool.widget)
            tool.widget->removeEventFilter(m_watcher.get());
    // The frame may already have been deleted with the parent's widget; m_tip is then null and the
    // delete does nothing.
    delete m_tip.data();
}

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD)
{
    if (m_tip)
        return FALSE;
    m_parent = parent;
    QWidget* owner = parent ? parent->GetWidget() : nullptr;
    m_tip = new QFrame(owner, Qt::ToolTip | Qt::FramelessWindowHint);
    m_tip->setFrameShape(QFrame::Box);
    m_tip->setPalette(QApplication::palette("QToolTip"));
    m_tip->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(m_tip.data());
    column->setContentsMargins(4, 2, 4, 2);
    auto* heading = new QHBoxLayout();
    m_icon = new QLabel(m_tip.data());
    m_title = new QLabel(m_tip.data());
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    heading->addWidget(m_icon);
    heading->addWidget(m_title, 1);
    column->addLayout(heading);
    m_text = new QLabel(m_tip.data());
    m_text->setWordWrap(true);
    // Tips show texts of the station and the IDB: a name that looks like markup shows as it stands.
    m_title->setTextFormat(Qt::PlainText);
    m_text->setTextFormat(Qt::PlainText);
    column->addWidget(m_text);
    m_icon->hide();
    m_title->hide();
    m_watcher = std::make_unique<Watcher>(*this);
    return TRUE;
}

void CToolTipCtrl::Activate(BOOL activate)
{
    m_active = activate != FALSE;
    if (!m_active)
        Pop();
}

BOOL CToolTipCtrl::AddTool(CWnd* tool, LPCSTR text, const RECT* rect, UINT_PTR toolId)
{
    if (!m_tip || tool == nullptr || tool->GetWidget() == nullptr)
        return FALSE;
    Tool entry;
    entry.widget = tool->GetWidget();
    entry.wnd = tool;
    entry.id = toolId;
    if (rect != nullptr)
        entry.rect = *rect;
    entry.text = text ? text : "";
    // The toolkit hands a widget moves without a button only when it tracks the mouse.
    entry.widget->setMouseTracking(true);
    entry.widget->installEventFilter(m_watcher.get());
    m_tools.push_back(entry);
    return TRUE;
}

void CToolTipCtrl::DelTool(CWnd* tool, UINT_PTR toolId)
{
    const int found = FindTool(tool, toolId);
    if (found < 0)
        return;
    // Erasing shifts the indices behind the tool (with tool 1 of three removed, tool 2 becomes
    // tool 1), so the tip is hidden and m_current reset first.
    Pop();
    m_current = -1;
    Tool& entry = m_tools[static_cast<std::size_t>(found)];
    if (entry.widget)
        entry.widget->removeEventFilter(m_watcher.get());
    m_tools.erase(m_tools.begin() + found);
}

void CToolTipCtrl::UpdateTipText(LPCSTR text, CWnd* tool, UINT_PTR toolId)
{
    const int found = FindTool(tool, toolId);
    if (found < 0)
        return;
    m_tools[static_cast<std::size_t>(found)].text = text ? text : "";
    // The new text is stored in any case; the label changes only when this very tool's tip is on
    // screen.
    if (IsTipShown() && m_current == found)
        m_text->setText(FromCp1252(m_tools[static_cast<std::size_t>(found)].text.GetString()));
}

void CToolTipCtrl::SetDelayTime(DWORD which, int milliseconds)
{
    switch (which)
    {
    case TTDT_INITIAL:
        m_initial = milliseconds;
        break;
    case TTDT_AUTOPOP:
        m_autoPop = milliseconds;
        break;
    case TTDT_AUTOMATIC:
        m_initial = milliseconds;
        // A value of 200 gives an initial delay of 200 ms and an auto-pop delay of 2000 ms.
        m_autoPop = milliseconds * 10;
        break;
    default:
        break;
    }
}

int CToolTipCtrl::GetDelayTime(DWORD which) const
{
    return which == TTDT_AUTOPOP ? m_autoPop : m_initial;
}

int CToolTipCtrl::SetMaxTipWidth(int width)
{
    const int before = m_maxWidth;
    m_maxWidth = width;
    if (m_tip)
        m_tip->setMaximumWidth(width < 0 ? QWIDGETSIZE_MAX : width);
    return before;
}

// The icon belongs to the title line: with an empty title it stays hidden, whichever icon is asked
// for.
BOOL CToolTipCtrl::SetTitle(UINT icon, LPCSTR title)
{
    if (!m_tip)
        return FALSE;
    const QString text = FromCp1252(title ? title : "");
    m_title->setText(text);
    m_title->setVisible(!text.isEmpty());
    if (icon == TTI_NONE)
        m_icon->hide();
    else
    {
        m_icon->setPixmap(m_tip->style()->standardIcon(IconOf(icon)).pixmap(16, 16));
        m_icon->setVisible(!text.isEmpty());
    }
    return TRUE;
}

void CToolTipCtrl::RelayEvent(MSG* msg)
{
    if (msg == nullptr)
        return;
    switch (msg->message)
    {
    case WM_MOUSEMOVE:
    {
        CWnd* wnd = CWnd::FromHandle(msg->hwnd);
        if (wnd == nullptr || wnd->GetWidget() == nullptr)
            return;
        // The words are signed: while the mouse is captured it may be left of or above the window,
        // and 0xFFF6 has to be read as -10, not 65526.
        CPoint client(static_cast<short>(LOWORD(msg->lParam)), static_cast<short>(HIWORD(msg->lParam)));
        wnd->ClientToScreen(&client);
        MouseAt(ToolAt(QPoint(client.x, client.y)));
        break;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        Pop();
        break;
    default:
        break;
    }
}

// Answers an index into m_tools, or -1. Tools are tried in the order they were added, so where two
// overlap the earlier one wins; destroyed and hidden widgets are passed over.
int CToolTipCtrl::ToolAt(const QPoint& global) const
{
    for (std::size_t i = 0; i < m_tools.size(); ++i)
    {
        const Tool& tool = m_tools[i];
        if (!tool.widget || !tool.widget->isVisible())
            continue;
        CRect area;
        if (tool.rect.IsRectEmpty())
        {
            const QPoint origin = tool.widget->mapToGlobal(QPoint(0, 0));
            area = CRect(origin.x(), origin.y(), origin.x() + tool.widget->width(),
                         origin.y() + tool.widget->height());
        }
        else
        {
            // A rectangle in the window's client terms.
            area = tool.rect;
            CPoint origin(0, 0);
            tool.wnd->ClientToScreen(&origin);
            area.OffsetRect(origin);
        }
        if (area.PtInRect(CPoint(global.x(), global.y())))
            return static_cast<int>(i);
    }
    return -1;
}

void CToolTipCtrl::MouseAt(int tool)
{
    if (!m_active || !m_tip || m_tracking)
        return;
    // Pop leaves m_current alone, so a tip that timed out or was clicked away does not start again
    // until the mouse has left the tool and come back.
    if (tool == m_current)
        return;
    Pop();
    m_current = tool;
    if (tool < 0)
        return;
    // A negative delay counts as zero; cast to UINT unchanged, -1 would become 4294967295 ms. With
    // no window the system picks the timer's id, which is why the map is needed to find the tip
    // again.
    m_initialTimer =
        ::SetTimer(nullptr, 0, static_cast<UINT>(std::max(m_initial, 0)), &CToolTipCtrl::OnTimer);
    Timers()[m_initialTimer] = this;
}

void CToolTipCtrl::OnTimer(HWND, UINT, UINT_PTR timer, DWORD)
{
    const auto found = Timers().find(timer);
    if (found == Timers().end())
        return;
    CToolTipCtrl* tip = found->second;
    if (timer == tip->m_initialTimer)
    {
        // System timers repeat, so the initial one has to be killed or it would show the tip again
        // and again.
        Kill(tip->m_initialTimer);
        tip->Show(tip->m_current);
    }
    else
        tip->Pop();
}

void CToolTipCtrl::Show(int tool)
{
    if (tool < 0 || tool >= static_cast<int>(m_tools.size()))
        return;
    m_text->setText(FromCp1252(m_tools[static_cast<std::size_t>(tool)].text.GetString()));
    // The text is set before this call so that the frame takes the size of the new text.
    m_tip->adjustSize();
    m_tip->move(QCursor::pos() + QPoint(0, 20));
    m_tip->show();
    m_popTimer = ::SetTimer(nullptr, 0, static_cast<UINT>(std::max(m_autoPop, 0)), &CToolTipCtrl::OnTimer);
    Timers()[m_popTimer] = this;
}

void CToolTipCtrl::StopTimers()
{
    Kill(m_initialTimer);
    Kill(m_popTimer);
}

// Also ends tracking and cancels a tip that is still waiting for its delay. The parent is notified
// only if a tip was really on screen.
void CToolTipCtrl::Pop()
{
    StopTimers();
    m_tracking = false;
    if (!IsTipShown())
        return;
    // The frame is hidden before the parent hears of it, so a handler that calls Pop again stops
    // at the check above and no second notification follows.
    m_tip->hide();
    if (m_parent != nullptr && m_parent->GetSafeHwnd() != nullptr)
    {
        NMHDR header{nullptr, 0, TTN_POP};
        m_parent->SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header));
    }
}

int CToolTipCtrl::FindTool(CWnd* tool, UINT_PTR toolId) const
{
    for (std::size_t i = 0; i < m_tools.size(); ++i)
        if (m_tools[i].wnd == tool && m_tools[i].id == toolId)
            return static_cast<int>(i);
    return -1;
}

void CToolTipCtrl::SetTipTextColor(COLORREF color)
{
    m_textColor = color;
    if (!m_tip)
        return;
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::WindowText, QColor(GetRValue(color), GetGValue(color), GetBValue(color)));
    m_text->setPalette(palette);
}

// Switching from one tracked tool to another only swaps the text and position; the parent gets no
// TTN_POP for it.
void CToolTipCtrl::TrackActivate(BOOL activate, CWnd* tool, UINT_PTR toolId)
{
    if (!activate)
    {
        Pop();
        return;
    }
    const int found = FindTool(tool, toolId);
    if (!m_tip || found < 0)
        return;
    // A waiting initial timer would replace the tracked text, and a running auto-pop timer would
    // hide it.
    StopTimers();
    m_current = found;
    m_text->setText(FromCp1252(m_tools[static_cast<std::size_t>(found)].text.GetString()));
    m_tip->adjustSize();
    m_tip->move(m_trackAt);
    m_tip->show();
    m_tracking = true;
}

// The point is remembered even while nothing is tracked, so it may be set before TrackActivate
// shows the tip there.
void CToolTipCtrl::TrackPosition(int x, int y)
{
    m_trackAt = QPoint(x, y);
    if (m_tracking && m_tip)
        m_tip->move(m_trackAt);
}

bool CToolTipCtrl::IsTipShown() const
{
    return m_tip && m_tip->isVisible();
}

CString CToolTipCtrl::GetShownText() const
{
    return IsTipShown() ? ToCp1252(m_text->text()) : CString();
}

QWidget* CToolTipCtrl::TipWindow() const
{
    return m_tip.data();
}

} // namespace velk::ui
