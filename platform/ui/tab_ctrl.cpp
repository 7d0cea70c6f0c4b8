#include "platform/ui/tab_ctrl.h"

#include "platform/ui/internal/control_factory.h"
#include "platform/ui/text_1252.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>

#include <algorithm>
#include <cstring>
#include <functional>

namespace velk::ui
{
namespace
{

constexpr int kMargin = 2;     // around the tabs
constexpr int kPadding = 6;    // beside a tab's text
constexpr int kMinPadding = 2; // beside a tab's text in a single row that is short of room
constexpr int kMinTab = 24;    // the narrowest tab
constexpr int kFrame = 2;      // the display area's border

// The tabs as the system lays them out: rows of tabs, each tab's rectangle.
class CTabWidget : public QWidget
{
public:
    CTabWidget(QWidget* parent, DWORD style) : QWidget(parent), m_style(style)
    {
        setFocusPolicy(Qt::TabFocus);
    }

    struct Item
    {
        QString text;
        LPARAM param = 0;
        int image = -1;
    };
    std::vector<Item> items;
    int current = -1;
    std::function<bool(int)> onClick; // false: the change was refused

    int TabHeight() const { return fontMetrics().height() + 7; }

    // Rows of item indexes in order (first row first), before the selected row is moved down.
    std::vector<std::vector<int>> Rows() const
    {
        std::vector<std::vector<int>> rows;
        const int available = std::max(1, width() - 2 * kMargin);
        int x = 0;
        for (int i = 0; i < static_cast<int>(items.size()); ++i)
        {
            const int w = TabWidth(i);
            if (rows.empty() || ((m_style & TCS_MULTILINE) && x + w > available && !rows.back().empty()))
            {
                rows.emplace_back();
                x = 0;
            }
            rows.back().push_back(i);
            x += w;
        }
        return rows;
    }

    // The room beside each text: a single row whose texts this machine's face draws wider than the
    // control was made for takes it from the padding, evenly, before any tab reaches past the control.
    int Padding() const
    {
        if ((m_style & TCS_MULTILINE) || items.empty())
            return kPadding;
        int texts = 0;
        for (const Item& item : items)
            texts += fontMetrics().horizontalAdvance(item.text);
        const int room = (width() - 2 * kMargin - texts) / (2 * static_cast<int>(items.size()));
        return std::clamp(room, kMinPadding, kPadding);
    }

    int TabWidth(int index) const
    {
        return std::max(kMinTab,
                        fontMetrics().horizontalAdvance(items[static_cast<std::size_t>(index)].text) +
                            2 * Padding());
    }

    std::vector<QRect> Rects() const
    {
        std::vector<QRect> rects(items.size());
        const std::vector<std::vector<int>> rows = Rows();
        const int n = static_cast<int>(rows.size());
        int selectedRow = n - 1;
        for (int r = 0; r < n; ++r)
            if (std::find(rows[static_cast<std::size_t>(r)].begin(), rows[static_cast<std::size_t>(r)].end(),
                          current) != rows[static_cast<std::size_t>(r)].end())
                selectedRow = r;
        const int available = std::max(1, width() - 2 * kMargin);
        const int height = TabHeight();
        for (int r = 0; r < n; ++r)
        {
            const std::vector<int>& row = rows[static_cast<std::size_t>(r)];
            // The selected row sits next to the display area; the others keep their order above it.
            const int shown = (r - selectedRow - 1 + 2 * n) % n;
            int total = 0;
            for (int i : row)
                total += TabWidth(i);
            const bool stretch = n > 1 && !(m_style & TCS_RAGGEDRIGHT);
            int extra = stretch ? std::max(0, available - total) : 0;
            int x = kMargin;
            for (std::size_t k = 0; k < row.size(); ++k)
            {
                int w = TabWidth(row[k]);
                if (stretch)
                {
                    const int share = extra / static_cast<int>(row.size() - k);
                    w += share;
                    extra -= share;
                }
                rects[static_cast<std::size_t>(row[k])] = QRect(x, kMargin + shown * height, w, height);
                x += w;
            }
        }
        return rects;
    }

    int TabsBottom() const
    {
        const int rows = items.empty() ? 1 : static_cast<int>(Rows().size());
        return kMargin + rows * TabHeight();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QStyleOptionTabWidgetFrame frame;
        frame.initFrom(this);
        frame.rect = QRect(0, TabsBottom(), width(), height() - TabsBottom());
        style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
        const std::vector<QRect> rects = Rects();
        for (std::size_t i = 0; i < items.size(); ++i)
        {
            QStyleOptionTab tab;
            tab.initFrom(this);
            tab.shape = QTabBar::RoundedNorth;
            tab.rect = rects[i];
            if (static_cast<int>(i) == current)
                tab.state |= QStyle::State_Selected;
            // The style draws the tab's shape, the text goes in the tab's own padding: the style's label
            // leaves wider margins than a tab is made for and would cut the caption on both sides.
            style()->drawControl(QStyle::CE_TabBarTabShape, &tab, &painter, this);
            const int padding = Padding() / 2;
            style()->drawItemText(&painter, rects[i].adjusted(padding, 0, -padding, 0),
                                  Qt::AlignCenter | Qt::TextShowMnemonic, tab.palette, isEnabled(),
                                  items[i].text, QPalette::WindowText);
        }
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        const std::vector<QRect> rects = Rects();
        for (std::size_t i = 0; i < rects.size(); ++i)
            if (rects[i].contains(event->position().toPoint()))
            {
                if (static_cast<int>(i) != current && onClick)
                    onClick(static_cast<int>(i));
                event->accept();
                return;
            }
        QWidget::mousePressEvent(event);
    }

private:
    DWORD m_style;
};

CTabWidget* TabsOf(QWidget* widget)
{
    return dynamic_cast<CTabWidget*>(widget);
}

} // namespace

IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

QWidget* CTabCtrl::MakeWidget(DWORD style, QWidget* parent)
{
    return new CTabWidget(parent, style);
}

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return ControlFactory::Create(*this, ControlKind::kTabControl, "", style, 0,
                                  QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top),
                                  parent, id)
               ? TRUE
               : FALSE;
}

CRect CTabCtrl::DisplayAreaIn(const CWnd& parent) const
{
    CRect area;
    GetClientRect(&area);
    AdjustRect(FALSE, &area);
    CRect placed;
    GetWindowRect(&placed);
    parent.ScreenToClient(&placed);
    area.OffsetRect(placed.left, placed.top);
    return area;
}

bool CTabCtrl::AcceptsWidget(QWidget* widget) const
{
    return TabsOf(widget) != nullptr;
}

void CTabCtrl::ConnectNotifications()
{
    if (CTabWidget* tabs = TabsOf(m_widget))
        tabs->onClick = [this, tabs](int index)
        {
            NMHDR changing{m_hWnd, static_cast<UINT_PTR>(m_id), TCN_SELCHANGING};
            if (NotifyParent(&changing))
                return false; // the parent keeps the page it has
            tabs->current = index;
            tabs->update();
            NMHDR changed{m_hWnd, static_cast<UINT_PTR>(m_id), TCN_SELCHANGE};
            NotifyParent(&changed);
            return true;
        };
}

int CTabCtrl::InsertItem(int index, LPCSTR text)
{
    TCITEM item{TCIF_TEXT, 0, 0, const_cast<LPSTR>(text), 0, -1, 0};
    return InsertItem(index, &item);
}

int CTabCtrl::InsertItem(int index, const TCITEM* item)
{
    CTabWidget* tabs = TabsOf(m_widget);
    if (!tabs || !item || index < 0)
        return -1;
    CTabWidget::Item made;
    if ((item->mask & TCIF_TEXT) && item->pszText)
        made.text = FromCp1252(item->pszText);
    if (item->mask & TCIF_PARAM)
        made.param = item->lParam;
    if (item->mask & TCIF_IMAGE)
        made.image = item->iImage;
    index = std::min(index, static_cast<int>(tabs->items.size()));
    tabs->items.insert(tabs->items.begin() + index, made);
    if (tabs->current >= index)
        ++tabs->current;
    if (tabs->current < 0)
        tabs->current = 0;
    tabs->update();
    return index;
}

BOOL CTabCtrl::DeleteItem(int index)
{
    CTabWidget* tabs = TabsOf(m_widget);
    if (!tabs || index < 0 || index >= static_cast<int>(tabs->items.size()))
        return FALSE;
    tabs->items.erase(tabs->items.begin() + index);
    if (tabs->current == index)
        tabs->current = tabs->items.empty() ? -1 : std::min(index, static_cast<int>(tabs->items.size()) - 1);
    else if (tabs->current > index)
        --tabs->current;
    tabs->update();
    return TRUE;
}

BOOL CTabCtrl::DeleteAllItems()
{
    CTabWidget* tabs = TabsOf(m_widget);
    if (!tabs)
        return FALSE;
    tabs->items.clear();
    tabs->current = -1;
    tabs->update();
    return TRUE;
}

int CTabCtrl::GetItemCount() const
{
    CTabWidget* tabs = TabsOf(m_widget);
    return tabs ? static_cast<int>(tabs->items.size()) : 0;
}

BOOL CTabCtrl::SetItem(int index, const TCITEM* item)
{
    CTabWidget* tabs = TabsOf(m_widget);
    if (!tabs || !item || index < 0 || index >= static_cast<int>(tabs->items.size()))
        return FALSE;
    CTabWidget::Item& target = tabs->items[static_cast<std::size_t>(index)];
    if ((item->mask & TCIF_TEXT) && item->pszText)
        target.text = FromCp1252(item->pszText);
    if (item->mask & TCIF_PARAM)
        target.param = item->lParam;
    if (item->mask & TCIF_IMAGE)
        target.image = item->iImage;
    tabs->update();
    return TRUE;
}

BOOL CTabCtrl::GetItem(int index, TCITEM* item) const
{
    CTabWidget* tabs = TabsOf(m_widget);
    if (!tabs || !item || index < 0 || index >= static_cast<int>(tabs->items.size()))
        return FALSE;
    const CTabWidget::Item& source = tabs->items[static_cast<std::size_t>(index)];
    if ((item->mask & TCIF_TEXT) && item->pszText && item->cchTextMax > 0)
    {
        const CString text = ToCp1252(source.text);
        const int n = std::min(text.GetLength(), item->cchTextMax - 1);
        std::memcpy(item->pszText, static_cast<const char*>(text), static_cast<std::size_t>(n));
        item->pszText[n] = '\0';
    }
    if (item->mask & TCIF_PARAM)
        item->lParam = source.param;
    if (item->mask & TCIF_IMAGE)
        item->iImage = source.image;
    return TRUE;
}

CString CTabCtrl::GetItemText(int index) const
{
    CTabWidget* tabs = TabsOf(m_widget);
    if (!tabs || index < 0 || index >= static_cast<int>(tabs->items.size()))
        return CString();
    return ToCp1252(tabs->items[static_cast<std::size_t>(index)].text);
}

int CTabCtrl::GetCurSel() const
{
    CTabWidget* tabs = TabsOf(m_widget);
    return tabs ? tabs->current : -1;
}

int CTabCtrl::SetCurSel(int index)
{
    CTabWidget* tabs = TabsOf(m_widget);
    if (!tabs || index < 0 || index >= static_cast<int>(tabs->items.size()))
        return -1;
    const int old = tabs->current;
    tabs->current = index;
    tabs->update();
    return old;
}

int CTabCtrl::GetRowCount() const
{
    CTabWidget* tabs = TabsOf(m_widget);
    return tabs ? std::max(1, static_cast<int>(tabs->Rows().size())) : 0;
}

BOOL CTabCtrl::GetItemRect(int index, RECT* rect) const
{
    CTabWidget* tabs = TabsOf(m_widget);
    if (!tabs || !rect || index < 0 || index >= static_cast<int>(tabs->items.size()))
        return FALSE;
    const QRect r = tabs->Rects()[static_cast<std::size_t>(index)];
    *rect = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    return TRUE;
}

void CTabCtrl::AdjustRect(BOOL larger, RECT* rect) const
{
    CTabWidget* tabs = TabsOf(m_widget);
    if (!tabs || !rect)
        return;
    const int tabs_ = tabs->TabsBottom();
    if (larger)
    {
        rect->left -= kFrame;
        rect->right += kFrame;
        rect->bottom += kFrame;
        rect->top -= tabs_ + kFrame;
    }
    else
    {
        rect->left += kFrame;
        rect->right -= kFrame;
        rect->bottom -= kFrame;
        rect->top += tabs_ + kFrame;
    }
}

int CTabCtrl::HitTest(POINT point) const
{
    CTabWidget* tabs = TabsOf(m_widget);
    if (!tabs)
        return -1;
    const std::vector<QRect> rects = tabs->Rects();
    for (std::size_t i = 0; i < rects.size(); ++i)
        if (rects[i].contains(QPoint(point.x, point.y)))
            return static_cast<int>(i);
    return -1;
}

} // namespace velk::ui
