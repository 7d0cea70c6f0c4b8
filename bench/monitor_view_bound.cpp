// The monitor view's bound on its text: 10,000 report blocks appended to the view's edit as the reports
// arrive, the oldest lines dropped past nine tenths of the limit. The subject is the last thousand
// blocks of the 10,000, the anchor the first thousand into an empty edit, in the same run. Goal: the
// last thousand within 2x of the first; the text after all 10,000 is printed against the limit of
// 111,111 characters (goal: below it).
#include "bench_ratios.h"

#include "velk/operation/display/display_frame_window.h"
#include "velk/operation/display/display_monitor_view.h"
#include "velk/operation/display/display_operation.h"
#include "velk/resources/result_view_resources.h"
#include "velk/resources/velk_resources.h"

#include "general/user_info.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/ui_app.h"
#include "platform/ui/win_app.h"
#include "platform/ui/wnd.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace
{

constexpr int kReports = 10000;
constexpr int kMeasured = 1000;

velk::ui::CEdit* Edit()
{
    static velk::ui::CEdit* const edit = []() -> velk::ui::CEdit*
    {
        auto* const main = new velk::ui::CMDIFrameWnd;
        main->LoadFrame(velk::resources::IDR_DISPLAY_FRAME);
        main->ShowWindow(SW_SHOW);
        velk::ui::AfxSetMainWnd(main);
        CDisplayFrameWindow* const frame = display_operation::OpenDisplayFrame(
            velk::resources::IDD_MONITOR_FORM, RUNTIME_CLASS(CDisplayMonitorView));
        if (frame == nullptr)
            return nullptr;
        return dynamic_cast<velk::ui::CEdit*>(
            frame->GetView()->GetDlgItem(velk::resources::IDC_MONITOR_TEXT));
    }();
    return edit;
}

// A block as the view writes it: time stamp, object, monitor and the report's text.
CString Block(int n)
{
    CString block;
    block.Format("12/30/2026 3:%02d:%02d AM\r\nDXU:\r\n  Battery Voltage:\r\nvalue %d mV\r\n\r\n",
                 n / 60 % 60, n % 60, 48000 + n);
    return block;
}

int g_finalLength = 0;

void Append(int from, int to)
{
    for (int n = from; n < to; ++n)
        AppendBoundedBlock(*Edit(), Block(n), CDisplayMonitorView::kTextLimit);
}

void BM_FirstThousand(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        Edit()->SetWindowText("");
        state.ResumeTiming();
        Append(0, kMeasured);
    }
}
BENCHMARK(BM_FirstThousand)->Unit(benchmark::kMillisecond);

void BM_LastThousand(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        Edit()->SetWindowText("");
        Append(0, kReports - kMeasured);
        state.ResumeTiming();
        Append(kReports - kMeasured, kReports);
    }
    g_finalLength = Edit()->GetWindowTextLength();
}
BENCHMARK(BM_LastThousand)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    velk::ui::InstallUi();
    g_visualMode = 0;
    velk::resources::RegisterVelkResources();
    const int result = velk_bench::RunWithRatios(argc, argv, {{"BM_LastThousand", "BM_FirstThousand", 2.0}});
    std::printf("text after %d reports: %d characters (goal: below %d)\n", kReports, g_finalLength,
                CDisplayMonitorView::kTextLimit);
    return result;
}
