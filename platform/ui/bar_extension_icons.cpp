#include "platform/ui/internal/bar_extension_icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

#include <optional>

namespace velk::ui
{
namespace
{

// The style's icon, asked for at its first use with what the bar asked with.
class DeferredStandardIcon : public QIconEngine
{
public:
    DeferredStandardIcon(QStyle* style, QStyle::StandardPixmap which, const QStyleOption* option,
                         const QWidget* widget)
        : m_style(style), m_which(which), m_widget(const_cast<QWidget*>(widget))
    {
        if (option != nullptr)
            m_option = *option;
    }

    // What the style's own icon engine does, from the real icon's pictures at the device's size (a
    // scale of 1 asks the icon for exactly that size).
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device() != nullptr ? painter->device()->devicePixelRatio() : 1.0;
        painter->drawPixmap(rect, pixmap(rect.size() * scale, mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return pixmap(size, mode, state).size();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Real().pixmap(size, 1.0, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Real().availableSizes(mode, state);
    }
    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override
    {
        Real().addPixmap(pixmap, mode, state);
    }
    void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        Real().addFile(fileName, size, mode, state);
    }
    QString iconName() override { return Real().name(); }
    bool isNull() override { return Real().isNull(); }
    QIconEngine* clone() const override
    {
        auto* copy = new DeferredStandardIcon(m_style, m_which, m_option ? &*m_option : nullptr, m_widget);
        copy->m_real = m_real;
        return copy;
    }

private:
    QIcon& Real()
    {
        if (!m_real)
        {
            QStyle* style = m_style ? m_style.data() : QApplication::style();
            m_real = style->standardIcon(m_which, m_option ? &*m_option : nullptr, m_widget);
        }
        return *m_real;
    }

    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
    QPointer<QWidget> m_widget; // the style only reads it
    // The bars pass a plain option (its direction and state); a copy keeps it for the first use.
    std::optional<QStyleOption> m_option;
    std::optional<QIcon> m_real;
};

// The platform's style as it is, save that the bars' extension icons come when first used.
class DeferredBarIconsStyle : public QProxyStyle
{
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        if ((option == nullptr || option->type == QStyleOption::SO_Default) &&
            (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton))
            return QIcon(new DeferredStandardIcon(baseStyle(), which, option, widget));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

void DeferBarExtensionIcons()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr ||
        dynamic_cast<DeferredBarIconsStyle*>(QApplication::style()) != nullptr)
        return;
    QApplication::setStyle(new DeferredBarIconsStyle);
}

} // namespace velk::ui
