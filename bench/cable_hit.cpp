// A mouse move over a cable-drawn radio page of 300 cables that hits none of them: every handler's
// ShowToolTip runs its hit test and answers 0. Goal: far below one frame, under 2 ms a move. The rest of
// 100 ms on a newly reached cable is by design and not timed here.
#include "velk/resources/velk_resources.h"
#include "velk/views/cable_handler.h"

#include "bench_ratios.h"
#include "platform/ui/dialog.h"

#include <QApplication>

#include <cstdlib>
#include <memory>
#include <vector>

namespace
{

constexpr int kCables = 300;

class CPage : public velk::ui::CDialog
{
public:
    CPage() : CDialog(Template()) {}
    static const velk::ui::DialogTemplate& Template()
    {
        static const velk::ui::DialogTemplate page{
            1, "Page", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION, 800, 600, {}};
        return page;
    }
};

void BM_MouseMoveOverCables(benchmark::State& state)
{
    CPage page;
    page.Create();
    std::vector<std::unique_ptr<CCable_Handler>> handlers;
    for (int i = 0; i < kCables; ++i)
    {
        // Straight cables, arcs and brackets in rows, as a busy page has them.
        CableInfo info;
        info.funcType = i % 3 == 2 ? ftRUS_RUS_CPRI : ftFEED_TXA_RXA;
        const int row = 10 + (i / 3) * 9;
        info.startX = 20 + (i % 3) * 300;
        info.endX = i % 3 == 0 ? info.startX + 250 : info.startX;
        info.startY = row;
        info.endY = i % 3 == 0 ? row + 5 : row + 40;
        int offset = 4;
        auto handler = std::make_unique<CCable_Handler>(nullptr, &page, info, offset);
        handler->CommitCableInfo(info);
        handler->SetVisible(true);
        handlers.push_back(std::move(handler));
    }
    // Between two rows, left of every cable: each ray runs the whole width.
    const int x = 5;
    int y = 14;
    for (auto _ : state)
    {
        int shown = 0;
        for (auto& handler : handlers)
            shown += handler->ShowToolTip(x, y, 0);
        benchmark::DoNotOptimize(shown);
        y = y == 14 ? 15 : 14;
    }
    handlers.clear();
    page.DestroyWindow();
}
BENCHMARK(BM_MouseMoveOverCables)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    velk::resources::RegisterVelkResources();
    return velk_bench::RunWithRatios(argc, argv, {});
}
