// The bare Qt program that the terminal's start is measured beside: one main window shown, `atIdle`
// called at the first idle of its message loop, and then the loop's end.
#pragma once

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

namespace velk_bench
{

template <class AtIdle> int RunBareWindow(int argc, char** argv, AtIdle atIdle)
{
    QApplication qt(argc, argv);
    QMainWindow window;
    window.resize(640, 480);
    window.setWindowTitle("Velk");
    window.show();
    QTimer::singleShot(0,
                       [atIdle]
                       {
                           atIdle();
                           QCoreApplication::quit();
                       });
    return QApplication::exec();
}

} // namespace velk_bench
