// A dialog's controls as a text for a golden file: one line per control in resource order with its
// id, its class, its text, whether it is enabled and shown, and its rectangle in the dialog's client
// pixels; and the check that each control stands where its template's dialog-unit row puts it.
#pragma once

#include "platform/ui/dialog.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/resources.h"

#include <gtest/gtest.h>

#include <string>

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

// The controls as above, and the client area is the template's size.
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
}

} // namespace velk_test
