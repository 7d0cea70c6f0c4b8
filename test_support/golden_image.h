// Golden pictures of windows, for the tests that link Qt. Fonts and their rendering differ between
// machines, so a picture is not compared pixel for pixel: its size must be the same, and the colour
// at each sample point must be within a tolerance of the golden's. The sample points are the test's
// own: inside the controls, texts and icons it is about, so that a control that moved, vanished or
// changed its face is seen, not only the dialog's background. The update rule and the kept actual
// picture are golden.h's.
#pragma once

#include "test_support/golden.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>

#include <cstdlib>
#include <initializer_list>
#include <vector>

namespace velk_test
{

// The largest sum of the red, green and blue differences taken as the same colour.
constexpr int kImageTolerance = 48;

inline ::testing::AssertionResult ImageMatchesGolden(const QImage& actual, const std::filesystem::path& name,
                                                     const std::vector<QPoint>& samples,
                                                     int tolerance = kImageTolerance)
{
    const std::filesystem::path path = GoldenPath(name);
    const QString file = QString::fromStdString(path.string());
    if (UpdatingGoldens())
    {
        std::error_code ignored;
        std::filesystem::create_directories(path.parent_path(), ignored);
        if (!actual.save(file, "PNG"))
            return ::testing::AssertionFailure() << "cannot write golden picture " << path.string();
        return ::testing::AssertionSuccess();
    }
    const QImage expected(file);
    if (expected.isNull())
        return ::testing::AssertionFailure()
               << "no golden picture " << path.string() << " (VELK_UPDATE_GOLDEN=1 writes it)";
    if (samples.empty())
        return ::testing::AssertionFailure() << "no sample points for " << path.string();
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    bool differs = false;
    if (actual.size() != expected.size())
    {
        differs = true;
        result = ::testing::AssertionFailure() << "size " << actual.width() << "x" << actual.height()
                                               << " against " << expected.width() << "x" << expected.height();
    }
    else
    {
        for (const QPoint& at : samples)
        {
            if (!actual.rect().contains(at))
            {
                differs = true;
                result = ::testing::AssertionFailure()
                         << "sample " << at.x() << "," << at.y() << " is outside";
                break;
            }
            const QColor a = actual.pixelColor(at);
            const QColor e = expected.pixelColor(at);
            const int distance =
                std::abs(a.red() - e.red()) + std::abs(a.green() - e.green()) + std::abs(a.blue() - e.blue());
            if (distance > tolerance)
            {
                differs = true;
                result = ::testing::AssertionFailure()
                         << "at " << at.x() << "," << at.y() << " colour " << a.name().toStdString()
                         << " against " << e.name().toStdString();
                break;
            }
        }
    }
    if (differs)
    {
        const std::filesystem::path kept = ActualPath(path);
        std::error_code ignored;
        std::filesystem::create_directories(kept.parent_path(), ignored);
        actual.save(QString::fromStdString(kept.string()), "PNG");
        result << " (golden picture " << path.string() << "; actual picture in " << kept.string() << ")";
    }
    return result;
}

} // namespace velk_test

#define EXPECT_IMAGE_GOLDEN(image, name, ...)                                                                \
    EXPECT_TRUE(::velk_test::ImageMatchesGolden((image), (name), __VA_ARGS__))
