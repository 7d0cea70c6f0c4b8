// The bare Qt program that the terminal's start is measured beside: one main window shown, `atIdle`
// called at the first idle of its message loop, or at the first idle after the window's first paint,
// and then the loop's end.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

namespace velk_bench
{

enum class BareIdle
{
    kFirst,           // the loop's first idle: the window shown, not painted yet
    kAfterFirstPaint, // the first idle after the window's first paint
};

template <class AtIdle>
int RunBareWindow(int argc, char** argv, AtIdle atIdle, BareIdle when = BareIdle::kFirst)
{
    QApplication qt(argc, argv);
    QMainWindow window;
    window.resize(640, 480);
    window.setWindowTitle("Velk");
    const auto atNextIdle = [atIdle]
    {
        QTimer::singleShot(0,
                           [atIdle]
                           {
                               atIdle();
                               QCoreApplication::quit();
                           });
    };
    // Told of the window's first paint before the window handles it: the idle comes after.
    struct FirstPaint : QObject
    {
        decltype(atNextIdle) then;
        explicit FirstPaint(decltype(atNextIdle) next) : then(next) {}
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
            {
                watched->removeEventFilter(this);
                then();
            }
            return false;
        }
    } firstPaint(atNextIdle);
    if (when == BareIdle::kAfterFirstPaint)
        window.installEventFilter(&firstPaint);
    window.show();
    if (when == BareIdle::kFirst)
        atNextIdle();
    return QApplication::exec();
}

} // namespace velk_bench
