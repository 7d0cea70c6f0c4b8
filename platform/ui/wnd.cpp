#include "platform/ui/wnd.h"

#include "platform/ui/icons.h"
#include "platform/ui/text_1252.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPixmap>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <QVariant>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

namespace velk::ui
{
namespace
{

constexpr char kWindowClass[] = "VelkUiWindow";
// The text a static control was given, '&' marks included, as GetWindowText must answer it.
constexpr char kTextProperty[] = "velkText";
constexpr UINT kLargestEditLimit = 0x7FFFFFFEu;

std::mutex g_handleLock;
std::map<HWND, CWnd*>& Handles()
{
    static auto* handles = new std::map<HWND, CWnd*>;
    return *handles;
}

LRESULT UiWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* wnd = CWnd::FromHandle(hwnd);
    if (!wnd)
        return DefWindowProc(hwnd, message, wParam, lParam);
    return wnd->WindowProc(message, wParam, lParam);
}

HWND MakeHandle(HWND parent)
{
    // The message core forgets its classes when it is reset (tests do); register again as needed.
    WNDCLASS wc{};
    wc.lpfnWndProc = &UiWindowProc;
    wc.lpszClassName = kWindowClass;
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        if (HWND hwnd = CreateWindowEx(0, kWindowClass, "", 0, 0, 0, 0, 0, parent, nullptr, nullptr, nullptr))
            return hwnd;
        RegisterClass(&wc);
    }
    return nullptr;
}

// What a static control shows of its text: "&x" underlines x in the system, "&&" is one '&'.
QString WithoutMnemonics(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i)
    {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        else if (text[i] == QLatin1Char('&'))
            continue;
        out.append(text[i]);
    }
    return out;
}

RECT RectOf(const QRect& r)
{
    return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

} // namespace

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    Detach();
}

CWnd* CWnd::FromHandle(HWND hwnd)
{
    std::lock_guard<std::mutex> lock(g_handleLock);
    auto it = Handles().find(hwnd);
    return it == Handles().end() ? nullptr : it->second;
}

bool CWnd::Attach(QWidget* widget, int id, CWnd* parent)
{
    m_widget = widget;
    m_id = id;
    m_parent = parent;
    m_hWnd = MakeHandle(parent ? parent->m_hWnd : nullptr);
    if (!m_hWnd)
        return false;
    std::lock_guard<std::mutex> lock(g_handleLock);
    Handles()[m_hWnd] = this;
    return true;
}

void CWnd::Detach()
{
    if (m_hWnd)
    {
        // WM_DESTROY still reaches this window's procedure.
        ::DestroyWindow(m_hWnd);
        std::lock_guard<std::mutex> lock(g_handleLock);
        Handles().erase(m_hWnd);
        m_hWnd = nullptr;
    }
    if (m_widget && !m_widget->parentWidget())
        delete m_widget.data();
    m_widget = nullptr;
}

void CWnd::DestroyWindow()
{
    Detach();
}

CWnd* CWnd::GetDlgItem(int) const
{
    return nullptr;
}

void CWnd::SetWindowText(LPCSTR text)
{
    if (!m_widget)
        return;
    const QString value = FromCp1252(text);
    if (auto* edit = qobject_cast<QLineEdit*>(m_widget))
        edit->setText(value);
    else if (auto* button = qobject_cast<QAbstractButton*>(m_widget))
        button->setText(value);
    else if (auto* label = qobject_cast<QLabel*>(m_widget))
    {
        label->setProperty(kTextProperty, value);
        label->setText(WithoutMnemonics(value));
    }
    else
        m_widget->setWindowTitle(value);
}

CString CWnd::GetWindowText() const
{
    if (!m_widget)
        return CString();
    if (auto* edit = qobject_cast<QLineEdit*>(m_widget))
        return ToCp1252(edit->text());
    if (auto* button = qobject_cast<QAbstractButton*>(m_widget))
        return ToCp1252(button->text());
    if (qobject_cast<QLabel*>(m_widget))
        return ToCp1252(m_widget->property(kTextProperty).toString());
    return ToCp1252(m_widget->windowTitle());
}

int CWnd::GetWindowText(CString& text) const
{
    text = GetWindowText();
    return text.GetLength();
}

BOOL CWnd::ShowWindow(int command)
{
    if (!m_widget)
        return FALSE;
    const BOOL wasVisible = m_widget->isVisible() ? TRUE : FALSE;
    if (command == SW_HIDE)
        m_widget->hide();
    else
        m_widget->show();
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const
{
    return m_widget && m_widget->isVisible() ? TRUE : FALSE;
}

BOOL CWnd::EnableWindow(BOOL enable)
{
    if (!m_widget)
        return FALSE;
    const BOOL wasDisabled = m_widget->isEnabled() ? FALSE : TRUE;
    m_widget->setEnabled(enable != FALSE);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const
{
    return m_widget && m_widget->isEnabled() ? TRUE : FALSE;
}

void CWnd::GetWindowRect(RECT* rect) const
{
    if (!rect)
        return;
    if (!m_widget)
    {
        *rect = RECT{0, 0, 0, 0};
        return;
    }
    if (m_widget->isWindow())
    {
        *rect = RectOf(m_widget->frameGeometry());
        return;
    }
    const QPoint topLeft = m_widget->mapToGlobal(QPoint(0, 0));
    *rect = RectOf(QRect(topLeft, m_widget->size()));
}

void CWnd::GetClientRect(RECT* rect) const
{
    if (!rect)
        return;
    *rect = m_widget ? RECT{0, 0, m_widget->width(), m_widget->height()} : RECT{0, 0, 0, 0};
}

BOOL CWnd::SetWindowPos(HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    if (!m_widget)
        return FALSE;
    if (!(flags & SWP_NOZORDER) && m_widget->isWindow())
    {
        if (insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST)
        {
            const bool top = insertAfter == HWND_TOPMOST;
            if (m_widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint) != top)
            {
                // Changing a window's flags hides it; it comes back as it was.
                const bool visible = m_widget->isVisible();
                m_widget->setWindowFlag(Qt::WindowStaysOnTopHint, top);
                if (visible)
                    m_widget->show();
            }
        }
        if (insertAfter != HWND_NOTOPMOST)
            m_widget->raise();
    }
    if (!(flags & SWP_NOMOVE))
        m_widget->move(x, y);
    if (!(flags & SWP_NOSIZE))
        m_widget->resize(cx, cy);
    if (flags & SWP_SHOWWINDOW)
        m_widget->show();
    return TRUE;
}

void CWnd::CenterWindow(CWnd* alternateOwner)
{
    if (!m_widget)
        return;
    CWnd* over = alternateOwner ? alternateOwner : m_parent;
    QRect area;
    if (over && over->m_widget)
        area = over->m_widget->frameGeometry();
    else if (QScreen* screen = m_widget->screen() ? m_widget->screen() : QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    const QRect frame = m_widget->frameGeometry();
    m_widget->move(area.center() - QPoint(frame.width() / 2, frame.height() / 2));
}

BOOL CWnd::SetForegroundWindow()
{
    if (!m_widget)
        return FALSE;
    m_widget->window()->raise();
    m_widget->window()->activateWindow();
    return TRUE;
}

CWnd* CWnd::SetFocus()
{
    if (m_widget)
        m_widget->setFocus(Qt::OtherFocusReason);
    return nullptr;
}

void CWnd::SetIcon(const QImage& icon)
{
    if (m_widget)
        m_widget->setWindowIcon(QIcon(QPixmap::fromImage(icon)));
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc)
{
    return ::SetTimer(m_hWnd, id, elapse, proc);
}

BOOL CWnd::KillTimer(UINT_PTR id)
{
    return ::KillTimer(m_hWnd, id);
}

QImage CWnd::Grab() const
{
    return m_widget ? m_widget->grab().toImage() : QImage();
}

bool CWnd::SaveImage(const char* pngPath) const
{
    const QImage image = Grab();
    return !image.isNull() && image.save(QString::fromLocal8Bit(pngPath), "PNG");
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_TIMER:
        OnTimer(wParam);
        return 0;
    case WM_SETTEXT:
        SetWindowText(reinterpret_cast<LPCSTR>(lParam));
        return TRUE;
    case WM_GETTEXT:
    {
        auto* buffer = reinterpret_cast<char*>(lParam);
        if (!buffer || wParam == 0)
            return 0;
        const CString text = GetWindowText();
        const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(text.GetLength()), wParam - 1);
        std::memcpy(buffer, static_cast<const char*>(text), n);
        buffer[n] = '\0';
        return static_cast<LRESULT>(n);
    }
    case WM_SETICON:
        SetIcon(IconImage(reinterpret_cast<HICON>(lParam)));
        return 0;
    case WM_CLOSE:
        DestroyWindow();
        return 0;
    default:
        return 0;
    }
}

void CWnd::OnTimer(UINT_PTR) {}

BOOL CButton::Click()
{
    auto* button = qobject_cast<QAbstractButton*>(m_widget);
    if (!button || !button->isEnabled() || button->isHidden())
        return FALSE;
    button->click();
    return TRUE;
}

void CEdit::SetLimitText(UINT limit)
{
    if (auto* edit = qobject_cast<QLineEdit*>(m_widget))
        edit->setMaxLength(
            static_cast<int>(limit == 0 ? kLargestEditLimit : std::min(limit, kLargestEditLimit)));
}

UINT CEdit::GetLimitText() const
{
    auto* edit = qobject_cast<QLineEdit*>(m_widget);
    return edit ? static_cast<UINT>(edit->maxLength()) : 0;
}

BOOL CEdit::IsPassword() const
{
    auto* edit = qobject_cast<QLineEdit*>(m_widget);
    return edit && edit->echoMode() == QLineEdit::Password ? TRUE : FALSE;
}

void CEdit::Wipe()
{
    auto* edit = qobject_cast<QLineEdit*>(m_widget);
    if (!edit)
        return;
    // Over the characters first, then empty: the edit's own buffer is reused, and a password edit
    // keeps no undo history to bring it back.
    // Nobody is told of these changes: they are not the user's.
    const QSignalBlocker quiet(edit);
    edit->setText(QString(edit->text().size(), QLatin1Char(' ')));
    edit->clear();
}

CAnimateCtrl::~CAnimateCtrl()
{
    Close();
}

BOOL CAnimateCtrl::Open(HINSTANCE instance, UINT clipId)
{
    Close();
    auto* label = qobject_cast<QLabel*>(m_widget);
    const BinaryResource* clip = FindBinaryResource(instance, ResourceType::kClip, clipId);
    if (!label || !clip)
        return FALSE;
    m_clip = new QByteArray(reinterpret_cast<const char*>(clip->data.data()),
                            static_cast<qsizetype>(clip->data.size()));
    auto* buffer = new QBuffer(m_clip);
    m_movie = new QMovie(buffer, QByteArray(), label);
    buffer->setParent(m_movie);
    m_movie->setCacheMode(QMovie::CacheAll);
    if (!m_movie->isValid() || !m_movie->jumpToFrame(0))
    {
        Close();
        return FALSE;
    }
    label->setPixmap(m_movie->currentPixmap());
    QObject::connect(m_movie, &QMovie::frameChanged, label,
                     [this, label](int frame)
                     {
                         label->setPixmap(m_movie->currentPixmap());
                         const int last = m_to < 0 ? m_movie->frameCount() - 1 : m_to;
                         if (frame < last || m_movie->state() != QMovie::Running)
                             return;
                         ++m_played;
                         if (m_repeat >= 0 && m_played >= m_repeat)
                             m_movie->setPaused(true);
                         else
                             QTimer::singleShot(m_movie->nextFrameDelay(), m_movie,
                                                [this] { m_movie->jumpToFrame(m_from); });
                     });
    return TRUE;
}

BOOL CAnimateCtrl::Play(UINT from, UINT to, UINT repeat)
{
    if (!m_movie)
        return FALSE;
    m_from = static_cast<int>(from);
    m_to = to == 0xFFFFu || to == 0xFFFFFFFFu ? -1 : static_cast<int>(to);
    m_repeat = repeat == 0xFFFFFFFFu ? -1 : static_cast<int>(repeat);
    m_played = 0;
    m_movie->jumpToFrame(m_from);
    if (m_movie->state() == QMovie::Paused)
        m_movie->setPaused(false);
    else
        m_movie->start();
    return TRUE;
}

BOOL CAnimateCtrl::Stop()
{
    if (!m_movie)
        return FALSE;
    m_movie->setPaused(true);
    return TRUE;
}

BOOL CAnimateCtrl::Close()
{
    if (!m_movie)
        return FALSE;
    delete m_movie.data();
    m_movie = nullptr;
    delete m_clip;
    m_clip = nullptr;
    if (auto* label = qobject_cast<QLabel*>(m_widget))
        label->clear();
    return TRUE;
}

bool CAnimateCtrl::IsPlaying() const
{
    return m_movie && m_movie->state() == QMovie::Running;
}

int CAnimateCtrl::CurrentFrame() const
{
    return m_movie ? m_movie->currentFrameNumber() : -1;
}

} // namespace velk::ui
