// Captions that fit their controls, for the tests that link Qt: the picture goldens compare colours at
// sample points, so they cannot see a line cut at a control's edge. Each line is measured in the font
// the control draws with against the rectangle it draws into.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace velk_test
{

// The lines of a caption that do not fit `client` in `font`, each with why: wider than the rectangle,
// or below its bottom. With `wrap` the lines break at blanks first, as a word-wrapping control does,
// and only a word wider than the rectangle or a line below the bottom is clipped.
inline std::vector<std::string> ClippedLines(const QFont& font, const QRect& client, const QString& caption,
                                             bool wrap = false)
{
    std::vector<std::string> clipped;
    const QFontMetrics metrics(font);
    auto describe = [&](const QString& line, const char* why)
    {
        clipped.push_back("\"" + line.toStdString() + "\" " + why + " (" +
                          std::to_string(metrics.horizontalAdvance(line)) + " px in " +
                          std::to_string(client.width()) + " x " + std::to_string(client.height()) + ")");
    };
    int lines = 0;
    for (const QString& line : caption.split('\n'))
    {
        const QStringList pieces = wrap ? line.split(' ') : QStringList{line};
        QString current;
        auto place = [&](const QString& text)
        {
            ++lines;
            if (metrics.horizontalAdvance(text) > client.width())
                describe(text, "is wider than its control");
            else if (lines * metrics.height() > client.height())
                describe(text, "stands below its control");
        };
        for (const QString& piece : pieces)
        {
            const QString joined = current.isEmpty() ? piece : current + ' ' + piece;
            if (!current.isEmpty() && metrics.horizontalAdvance(joined) > client.width())
            {
                place(current);
                current = piece;
            }
            else
                current = joined;
        }
        place(current);
    }
    return clipped;
}

} // namespace velk_test
