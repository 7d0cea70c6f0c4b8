// The fixture of the window-layer tests: a fresh message core, no scripts left, and a resource module
// of the test's own tables registered as the main program's (and gone afterwards).
#pragma once

#include "platform/core/messages.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/geometry.h"
#include "platform/ui/resources.h"
#include "platform/ui/ui_script.h"
#include "ui_test_environment.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <unistd.h>
#include <vector>

namespace velk::ui
{

// Readable rectangles, points and sizes in failure messages.
inline void PrintTo(const CRect& r, std::ostream* out)
{
    *out << "(" << r.left << "," << r.top << " - " << r.right << "," << r.bottom << ")";
}
inline void PrintTo(const CPoint& p, std::ostream* out)
{
    *out << "(" << p.x << "," << p.y << ")";
}
inline void PrintTo(const CSize& s, std::ostream* out)
{
    *out << s.cx << "x" << s.cy;
}

} // namespace velk::ui

namespace velk::ui::test
{

// Sample points of a window's picture for EXPECT_IMAGE_GOLDEN: its face at (1, 1) and the centre of
// each place given in dialog units. Give places whose look does not rest on the font: a control's
// empty part, a picture, a frame, an owner's drawing.
inline std::vector<QPoint> SamplesOf(std::initializer_list<QRect> placesInUnits)
{
    std::vector<QPoint> points = {QPoint(1, 1)};
    for (const QRect& units : placesInUnits)
        points.push_back(DialogUnitsToPixels(units.x(), units.y(), units.width(), units.height()).center());
    return points;
}

// The PNG bytes of a square picture of one colour, for bitmap and icon resources of a test.
inline std::vector<unsigned char> SolidPng(const QColor& color, int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

class UiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        velk::ResetMessageCore();
        ClearScripts();
        m_dir = std::filesystem::temp_directory_path() /
                ("velk_ui_" + std::to_string(getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override
    {
        EXPECT_EQ(PendingScripts(), 0) << "a script never ran";
        ClearScripts();
        UnregisterResources("");
        velk::ResetMessageCore();
        std::filesystem::remove_all(m_dir);
    }
    // The tables stand for the main program's resources (the caller keeps them alive).
    void Register(const ResourceModule& module) { RegisterResources(module); }

    std::filesystem::path m_dir;
};

} // namespace velk::ui::test
