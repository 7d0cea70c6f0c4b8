#include "platform/ui/dialog_units.h"

#include <QFontMetrics>
#include <QString>

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

int MulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0)
        return -1;
    const std::int64_t product = static_cast<std::int64_t>(number) * numerator;
    const bool negative = (product < 0) != (denominator < 0);
    const std::int64_t a = product < 0 ? -product : product;
    const std::int64_t b = denominator < 0 ? -static_cast<std::int64_t>(denominator) : denominator;
    const std::int64_t q = (a + b / 2) / b;
    if (q > INT32_MAX)
        return -1;
    return static_cast<int>(negative ? -q : q);
}

namespace velk::ui
{

int DialogUnitsToPixelsX(int units)
{
    return MulDiv(units, kBaseUnitX, 4);
}

int DialogUnitsToPixelsY(int units)
{
    return MulDiv(units, kBaseUnitY, 8);
}

QRect DialogUnitsToPixels(int x, int y, int cx, int cy)
{
    return QRect(DialogUnitsToPixelsX(x), DialogUnitsToPixelsY(y), DialogUnitsToPixelsX(cx),
                 DialogUnitsToPixelsY(cy));
}

void MapDialogRect(RECT* rect)
{
    if (!rect)
        return;
    rect->left = DialogUnitsToPixelsX(rect->left);
    rect->right = DialogUnitsToPixelsX(rect->right);
    rect->top = DialogUnitsToPixelsY(rect->top);
    rect->bottom = DialogUnitsToPixelsY(rect->bottom);
}

int DialogBaseUnitX(const QFont& font)
{
    // The letters' extent over 26, rounded half up: their mean width in whole pixels.
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return (QFontMetrics(font).horizontalAdvance(letters) / 26 + 1) / 2;
}

QFont ChooseDialogFont(const char* face, int pointSize)
{
    // Fonts are looked at once per face and size: every dialog of a kind asks for the same one.
    static std::mutex lock;
    static std::map<std::pair<std::string, int>, QFont> chosen;
    const std::pair<std::string, int> key(face ? face : "", pointSize);
    std::lock_guard<std::mutex> guard(lock);
    auto it = chosen.find(key);
    if (it != chosen.end())
        return it->second;
    QFont font(QString::fromLatin1(key.first.c_str()));
    font.setStyleHint(QFont::SansSerif);
    // The size the face would have on the system the units come from (96 dots per inch), then smaller
    // until it fits.
    int pixels = MulDiv(pointSize > 0 ? pointSize : 8, 96, 72);
    for (; pixels > 6; --pixels)
    {
        font.setPixelSize(pixels);
        if (DialogBaseUnitX(font) <= kBaseUnitX && QFontMetrics(font).height() <= kBaseUnitY)
            break;
    }
    font.setPixelSize(pixels);
    chosen.emplace(key, font);
    return font;
}

} // namespace velk::ui
