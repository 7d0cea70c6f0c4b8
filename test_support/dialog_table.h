// A dialog's controls as a text for a golden file: one line per control in resource order with its
// id, its class, its text, whether it is enabled and shown, and its rectangle in the dialog's client
// pixels; the check that each control stands where its template's dialog-unit row puts it; and the
// check that each control's texts stand whole inside the part of it that draws them, a drop-down list's
// with every entry it holds.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/resources.h"
#include "platform/ui/tab_ctrl.h"
#include "platform/ui/text_1252.h"
#include "test_support/caption_fit.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velk_test
{

// Of a dialog, or of a form view built from its template.
template <class Window> std::string DialogControlTable(Window& dialog)
{
    std::string table = "id\tclass\ttext\tenabled\tvisible\trect\n";
    for (velk::ui::CWnd* control : dialog.Children())
    {
        velk::ui::CRect rect;
        control->GetWindowRect(&rect);
        dialog.ScreenToClient(&rect);
        CString text;
        control->GetWindowText(text);
        std::string shown(text.GetString());
        for (char& c : shown)
            if (c == '\r' || c == '\n' || c == '\t')
                c = ' ';
        table += std::to_string(control->GetDlgCtrlID()) + "\t" +
                 control->GetRuntimeClass()->m_lpszClassName + "\t" + shown + "\t" +
                 (control->IsWindowEnabled() ? "1" : "0") + "\t" + (control->IsWindowVisible() ? "1" : "0") +
                 "\t" + std::to_string(rect.left) + "," + std::to_string(rect.top) + " " +
                 std::to_string(rect.Width()) + "x" + std::to_string(rect.Height()) + "\n";
    }
    return table;
}

// Every control with an id of its own stands at its template row's rectangle, in the window's client
// pixels.
template <class Window> void ExpectControlGeometry(Window& window, const velk::ui::DialogTemplate& form)
{
    for (const velk::ui::DialogControl& row : form.controls)
    {
        if (row.id == -1)
            continue;
        velk::ui::CWnd* const control = window.GetDlgItem(row.id);
        ASSERT_NE(control, nullptr) << row.id;
        velk::ui::CRect rect;
        control->GetWindowRect(&rect);
        window.ScreenToClient(&rect);
        const QRect expected = velk::ui::DialogUnitsToPixels(row.x, row.y, row.cx, row.cy);
        EXPECT_EQ(rect.left, expected.x()) << row.id;
        EXPECT_EQ(rect.top, expected.y()) << row.id;
        EXPECT_EQ(rect.Width(), expected.width()) << row.id;
        // A drop-down list is as high as its closed box; its template height is the open list's.
        if (row.kind != velk::ui::ControlKind::kComboBox)
        {
            EXPECT_EQ(rect.Height(), expected.height()) << row.id;
        }
    }
}

// A button's text as it shows: "&x" underlines x, "&&" is one '&'.
inline QString ShownMnemonicText(const QString& text)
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

// The texts of one control that it cannot show whole, each with why; none for a control that draws
// no text of its own (an owner-drawn button draws its caption itself, its page measures it).
inline std::vector<std::string> ClippedCaptions(QWidget& widget)
{
    velk::ui::CWnd* const wnd = velk::ui::CWnd::FromWidget(&widget);
    if (wnd == nullptr ||
        (qobject_cast<QPushButton*>(&widget) && (wnd->GetStyle() & BS_TYPEMASK) == BS_OWNERDRAW))
        return {};
    if (auto* label = qobject_cast<QLabel*>(&widget); label != nullptr && !label->text().isEmpty())
        return ClippedLines(label->font(), velk::ui::TextArea(*label), label->text(), label->wordWrap());
    if (auto* group = qobject_cast<QGroupBox*>(&widget); group != nullptr)
    {
        if (group->title().isEmpty() || group->minimumSizeHint().width() <= group->width())
            return {};
        return {"\"" + group->title().toStdString() + "\" is wider than its group box"};
    }
    if (auto* tabs = dynamic_cast<velk::ui::CTabCtrl*>(wnd))
    {
        std::vector<std::string> clipped;
        for (int i = 0; i < tabs->GetItemCount(); ++i)
        {
            RECT tab{};
            tabs->GetItemRect(i, &tab);
            const QString text = velk::ui::FromCp1252(tabs->GetItemText(i).GetString());
            if (tab.right > widget.width())
                clipped.push_back("tab \"" + text.toStdString() + "\" reaches past its tab control");
            for (const std::string& line :
                 ClippedLines(widget.font(), QRect(0, 0, tab.right - tab.left, tab.bottom - tab.top), text))
                clipped.push_back("tab " + line);
        }
        return clipped;
    }
    if (auto* combo = qobject_cast<QComboBox*>(&widget); combo != nullptr && !combo->isEditable())
    {
        // Each entry shows in the closed box when it is chosen: in its edit field, less the style's
        // margin of one pixel each side unless the owner draws it into the whole field.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.frame = combo->hasFrame();
        QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        if ((wnd->GetStyle() & CBS_OWNERDRAWFIXED) == 0)
            field.adjust(1, 0, -1, 0);
        std::vector<std::string> clipped;
        for (int i = 0; i < combo->count(); ++i)
            for (const std::string& line : ClippedLines(combo->font(), field, combo->itemText(i)))
                clipped.push_back("entry " + line);
        return clipped;
    }
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(&widget))
    {
        // A date or time field shows its whole text in its line.
        auto* line = spin->findChild<QLineEdit*>();
        if (line == nullptr || spin->text().isEmpty())
            return {};
        const QRect area = line->contentsRect().marginsRemoved(line->textMargins());
        return ClippedLines(line->font(), QRect(0, 0, area.width() - 2, line->height()), spin->text());
    }
    auto* button = qobject_cast<QAbstractButton*>(&widget);
    if (button == nullptr || button->text().isEmpty())
        return {};
    return ClippedLines(button->font(), velk::ui::TextArea(*button), ShownMnemonicText(button->text()));
}

// Every control of the window shows its texts whole: all of them, or those shown now.
inline void ExpectCaptionsFit(velk::ui::CWnd& window, bool shownOnly = true)
{
    QWidget* const root = window.GetWidget();
    ASSERT_NE(root, nullptr);
    for (QWidget* control : root->findChildren<QWidget*>())
    {
        if (shownOnly && !control->isVisibleTo(root))
            continue;
        for (const std::string& clipped : ClippedCaptions(*control))
            ADD_FAILURE() << "control " << velk::ui::CWnd::FromWidget(control)->GetDlgCtrlID() << ": "
                          << clipped;
    }
}

// The controls as above, the client area is the template's size, and every shown control's texts fit
// it.
inline void ExpectTemplateGeometry(velk::ui::CDialog& dialog)
{
    const velk::ui::DialogTemplate* const form = dialog.GetTemplate();
    ASSERT_NE(form, nullptr);
    velk::ui::CRect client;
    dialog.GetClientRect(&client);
    const QRect size = velk::ui::DialogUnitsToPixels(0, 0, form->cx, form->cy);
    EXPECT_EQ(client.Width(), size.width());
    EXPECT_EQ(client.Height(), size.height());
    ExpectControlGeometry(dialog, *form);
    ExpectCaptionsFit(dialog);
}

} // namespace velk_test
