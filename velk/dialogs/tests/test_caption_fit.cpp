// Every dialog template of the program built into its widgets: each control's text, measured in the
// dialog's font, stands inside the part of the control that draws it. The owner-drawn unit buttons of
// the view pages draw their own captions at run time; the views' tests measure those.
#include "dialogs_fixture.h"

#include "velk/resources/velk_resources.h"

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "test_support/caption_fit.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace
{

using dialogs_test::DialogsTest;

// The window the child templates (property pages, view pages) are made in.
const velk::ui::DialogTemplate kHost{1, "Host", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION, 600, 600, {}};

// A button's text as it shows: "&x" underlines x, "&&" is one '&'.
QString Shown(const QString& text)
{
    QString shown;
    for (int i = 0; i < text.size(); ++i)
    {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

// The clipped lines of one control; none for a control that draws no text of its own.
std::vector<std::string> ClippedOf(QWidget& widget)
{
    const velk::ui::CWnd* wnd = velk::ui::CWnd::FromWidget(&widget);
    if (wnd == nullptr ||
        (qobject_cast<QPushButton*>(&widget) && (wnd->GetStyle() & BS_TYPEMASK) == BS_OWNERDRAW))
        return {};
    if (auto* label = qobject_cast<QLabel*>(&widget); label != nullptr && !label->text().isEmpty())
        return velk_test::ClippedLines(label->font(), velk::ui::TextArea(*label), label->text(),
                                       label->wordWrap());
    if (auto* group = qobject_cast<QGroupBox*>(&widget); group != nullptr && !group->title().isEmpty())
    {
        if (group->minimumSizeHint().width() <= group->width())
            return {};
        return {"\"" + group->title().toStdString() + "\" is wider than its group box"};
    }
    auto* button = qobject_cast<QAbstractButton*>(&widget);
    if (button == nullptr || button->text().isEmpty())
        return {};
    const QRect client = velk::ui::TextArea(*button);
    return velk_test::ClippedLines(button->font(), client, Shown(button->text()));
}

TEST_F(DialogsTest, EveryTemplatesTextsFitTheirControls)
{
    velk::resources::RegisterVelkResources();
    const std::span<const velk::ui::DialogTemplate> templates = velk::ui::DialogTemplates(nullptr);
    ASSERT_FALSE(templates.empty());
    velk::ui::CDialog host(kHost);
    ASSERT_TRUE(host.Create());
    for (const velk::ui::DialogTemplate& dialogTemplate : templates)
    {
        SCOPED_TRACE("template " + std::to_string(dialogTemplate.id));
        velk::ui::CDialog dialog(dialogTemplate);
        ASSERT_TRUE(dialog.Create(&host));
        for (QWidget* control : dialog.GetWidget()->findChildren<QWidget*>())
            for (const std::string& clipped : ClippedOf(*control))
                ADD_FAILURE() << "control " << velk::ui::CWnd::FromWidget(control)->GetDlgCtrlID() << ": "
                              << clipped;
        dialog.DestroyWindow();
    }
}

} // namespace
