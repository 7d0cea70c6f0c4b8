// Painting a cabinet page's worth of object buttons (116, in mixed states, external, faulty and
// terminating marks, captions of one to three lines) through their owner-draw hook into one picture,
// beside filling and outlining the same rectangles with Qt's painter alone in the same run, and beside
// the same rectangles with the same captions drawn by the painter, the anchor of the goal: 1.5 times it.
#include "velk/resources/velk_resources.h"
#include "velk/views/view_object_button.h"

#include "bench_ratios.h"
#include "platform/ui/gdi.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <memory>
#include <vector>

namespace
{

constexpr int kButtons = 116;
constexpr int kColumns = 12;
constexpr int kWidth = 48;
constexpr int kHeight = 30;

QRect Place(int i)
{
    return QRect((i % kColumns) * (kWidth + 4), (i / kColumns) * (kHeight + 4), kWidth, kHeight);
}

QImage Canvas()
{
    QImage canvas(kColumns * (kWidth + 4), (kButtons / kColumns + 1) * (kHeight + 4), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    return canvas;
}

std::vector<std::unique_ptr<CViewObjectButton>>& Buttons()
{
    static std::vector<std::unique_ptr<CViewObjectButton>> buttons = []
    {
        std::vector<std::unique_ptr<CViewObjectButton>> made;
        const char* const captions[] = {"TRU", "DXU", "PSU\n0", "CDU\nA\n1", ""};
        for (int i = 0; i < kButtons; ++i)
        {
            auto button = std::make_unique<CViewObjectButton>();
            button->SetText(captions[i % 5], i % 3 == 1 ? btfVertical : btfLineFeeds);
            button->SetExternal(BYTE(i % 7 == 0));
            button->SetFaulty(BYTE(i % 11 == 0));
            button->SetTermRE(BYTE(i % 13 == 0));
            button->SetButtonState(i % 5);
            made.push_back(std::move(button));
        }
        return made;
    }();
    return buttons;
}

void BM_ObjectButtons(benchmark::State& state)
{
    QImage canvas = Canvas();
    auto& buttons = Buttons();
    for (auto _ : state)
    {
        QPainter painter(&canvas);
        velk::ui::CDC dc;
        dc.AttachPainter(&painter, QApplication::font(), &canvas);
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_BUTTON;
        item.itemAction = ODA_DRAWENTIRE;
        item.hDC = dc.GetSafeHdc();
        item.rcItem = RECT{0, 0, kWidth, kHeight};
        for (int i = 0; i < kButtons; ++i)
        {
            const QRect at = Place(i);
            dc.SetViewportOrg(at.x(), at.y());
            buttons[std::size_t(i)]->DrawItem(&item);
        }
        dc.DetachPainter();
    }
    benchmark::DoNotOptimize(canvas.bits());
}
BENCHMARK(BM_ObjectButtons)->Unit(benchmark::kMillisecond);

// The same rectangles filled and outlined by the painter.
void BM_PainterRectangles(benchmark::State& state)
{
    QImage canvas = Canvas();
    const QColor fills[] = {QColor(192, 192, 192), QColor(207, 220, 240), QColor(51, 51, 153)};
    for (auto _ : state)
    {
        QPainter painter(&canvas);
        for (int i = 0; i < kButtons; ++i)
        {
            const QRect at = Place(i);
            painter.setPen(i % 2 ? Qt::black : Qt::yellow);
            painter.setBrush(fills[i % 3]);
            painter.drawRect(at.adjusted(0, 0, -1, -1));
        }
    }
    benchmark::DoNotOptimize(canvas.bits());
}
BENCHMARK(BM_PainterRectangles)->Unit(benchmark::kMillisecond);

// The same rectangles with the same captions drawn by the painter: the part of the buttons' time
// that is Qt's own text drawing.
void BM_PainterRectanglesAndCaptions(benchmark::State& state)
{
    QImage canvas = Canvas();
    const QColor fills[] = {QColor(192, 192, 192), QColor(207, 220, 240), QColor(51, 51, 153)};
    const char* const captions[] = {"TRU", "D\nX\nU", "PSU\n0", "CDU\nA\n1", ""};
    for (auto _ : state)
    {
        QPainter painter(&canvas);
        painter.setFont(QApplication::font());
        for (int i = 0; i < kButtons; ++i)
        {
            const QRect at = Place(i);
            painter.setPen(i % 2 ? Qt::black : Qt::yellow);
            painter.setBrush(fills[i % 3]);
            painter.drawRect(at.adjusted(0, 0, -1, -1));
            painter.drawText(at, Qt::AlignHCenter | Qt::AlignVCenter, QString::fromLatin1(captions[i % 5]));
        }
    }
    benchmark::DoNotOptimize(canvas.bits());
}
BENCHMARK(BM_PainterRectanglesAndCaptions)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    velk::resources::RegisterVelkResources();
    return velk_bench::RunWithRatios(argc, argv,
                                     {{"BM_ObjectButtons", "BM_PainterRectangles", 0},
                                      {"BM_ObjectButtons", "BM_PainterRectanglesAndCaptions", 1.5}});
}
