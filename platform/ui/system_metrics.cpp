#include "platform/ui/system_metrics.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QStyle>

BOOL GetCursorPos(POINT* point)
{
    if (!point)
        return FALSE;
    const QPoint at = QCursor::pos();
    point->x = at.x();
    point->y = at.y();
    return TRUE;
}

int GetSystemMetrics(int index)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    switch (index)
    {
    case SM_CXSCREEN:
        return screen ? screen->geometry().width() : 0;
    case SM_CYSCREEN:
        return screen ? screen->geometry().height() : 0;
    case SM_CYCAPTION:
    case SM_CYSMCAPTION:
        // The title bar of the window style in use; tool windows draw theirs as high.
        return qApp ? QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight) : 0;
    default:
        return 0;
    }
}
