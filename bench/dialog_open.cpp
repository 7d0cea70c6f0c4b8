// Building and showing a dialog of 20 controls from its template, offscreen, beside an empty QDialog
// shown the same way: what the template engine and the message-core handles add to Qt's own cost.
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/ui_app.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace
{

using velk::ui::ControlKind;
using velk::ui::DialogControl;

// Shared by every row of the table below. WS_VISIBLE is part of it because a child without that
// bit stays hidden when its dialog is shown.
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

// Four rows of a label and an edit, then buttons: the shape of the terminal's parameter dialogs.
const DialogControl kControls[] = {
    {1001, ControlKind::kStatic, "Site name:", kChild, 7, 7, 60, 8},
    {1002, ControlKind::kEdit, "", kChild | WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP, 70, 5, 100, 14},
    {1003, ControlKind::kStatic, "Address:", kChild, 7, 25, 60, 8},
    {1004, ControlKind::kEdit, "", kChild | WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP, 70, 23, 100, 14},
    {1005, ControlKind::kStatic, "User:", kChild, 7, 43, 60, 8},
    {1006, ControlKind::kEdit, "", kChild | WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP, 70, 41, 100, 14},
    {1007, ControlKind::kStatic, "Password:", kChild, 7, 61, 60, 8},
    {1008, ControlKind::kEdit, "", kChild | WS_BORDER | ES_PASSWORD | ES_AUTOHSCROLL | WS_TABSTOP, 70, 59,
     100, 14},
    {1009, ControlKind::kStatic, "Port:", kChild, 7, 79, 60, 8},
    {1010, ControlKind::kEdit, "14000", kChild | WS_BORDER | WS_TABSTOP, 70, 77, 40, 14},
    {1011, ControlKind::kStatic, "Timeout (s):", kChild, 7, 97, 60, 8},
    {1012, ControlKind::kEdit, "30", kChild | WS_BORDER | WS_TABSTOP, 70, 95, 40, 14},
    {1013, ControlKind::kStatic, "Retries:", kChild, 7, 115, 60, 8},
    {1014, ControlKind::kEdit, "3", kChild | WS_BORDER | WS_TABSTOP, 70, 113, 40, 14},
    {1015, ControlKind::kStatic, "Changes are stored when you press OK.", kChild, 7, 133, 170, 8},
    {1016, ControlKind::kButton, "&Test", kChild | WS_TABSTOP, 180, 5, 50, 14},
    {1017, ControlKind::kButton, "&Defaults", kChild | WS_TABSTOP, 180, 23, 50, 14},
    {IDOK, ControlKind::kButton, "OK", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 70, 150, 50, 14},
    {IDCANCEL, ControlKind::kButton, "Cancel", kChild | WS_TABSTOP, 125, 150, 50, 14},
    {IDHELP, ControlKind::kButton, "&Help", kChild | WS_TABSTOP, 180, 150, 50, 14},
};
const velk::ui::DialogTemplate kTemplate{
    1,   "Connection", "MS Shell Dlg", 8, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    237, 170,          kControls};

// Runs after the timed loops, so that events and deletions left by one benchmark are not paid for
// by the next.
void Settle()
{
    QCoreApplication::processEvents();
    // A separate call is needed because processEvents() does not deliver DeferredDelete outside a
    // running event loop; the null receiver takes in the pending deletions of all objects in this
    // thread.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void EmptyQDialog(benchmark::State& state)
{
    for (auto _ : state)
    {
        QDialog dialog;
        // The template's size in pixels, at dialog base units of 6 by 13: 237 * 6 / 4 = 355.5 and
        // 170 * 13 / 8 = 276.25, hence 356 by 276. Change it together with kTemplate.
        dialog.resize(356, 276);
        dialog.show();
        // Handles the events that show() has queued, inside the timed region, so an iteration
        // covers more than construction.
        QCoreApplication::processEvents();
    }
    Settle();
}
BENCHMARK(EmptyQDialog)->Unit(benchmark::kMicrosecond);

// The same 20 widgets made by hand in plain Qt: what the widgets themselves cost.
void HandBuiltQDialogOf20Controls(benchmark::State& state)
{
    for (auto _ : state)
    {
        QDialog dialog;
        dialog.setFixedSize(356, 276);
        // Walks the template's own table, so both dialogs keep the same texts and places: 8
        // labels, 7 edits and 5 buttons. A row of any other kind would become a push button here.
        for (const DialogControl& row : kControls)
        {
            QWidget* widget = nullptr;
            if (row.kind == ControlKind::kStatic)
                widget = new QLabel(QString::fromLatin1(row.text), &dialog);
            else if (row.kind == ControlKind::kEdit)
                widget = new QLineEdit(QString::fromLatin1(row.text), &dialog);
            else
                widget = new QPushButton(QString::fromLatin1(row.text), &dialog);
            // The parent given to each constructor owns the widget, so the dialog's destructor
            // frees all 20 within the iteration.
            widget->setGeometry(velk::ui::DialogUnitsToPixels(row.x, row.y, row.cx, row.cy));
        }
        // Comes after the children are made: they appear with their parent, while a child added to
        // a visible dialog needs its own show().
        dialog.show();
        QCoreApplication::processEvents();
    }
    Settle();
}
BENCHMARK(HandBuiltQDialogOf20Controls)->Unit(benchmark::kMicrosecond);

void TemplateDialogOf20Controls(benchmark::State& state)
{
    for (auto _ : state)
    {
        velk::ui::CDialog dialog(kTemplate);
        dialog.Create();
        QCoreApplication::processEvents();
        dialog.DestroyWindow();
        // Deletions still pending are carried out in the iteration that caused them, as the stack
        // dialogs of the other benchmarks are destroyed in theirs; otherwise they would pile up
        // until Settle().
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Settle();
}
BENCHMARK(TemplateDialogOf20Controls)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Must precede QApplication, which picks its platform on construction. The final 0 keeps a
    // value already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    velk::ui::InstallUi();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    velk::ui::RemoveUi();
    return 0;
}
