// The fault-code description view's report list: 5000 report lines inserted in time order and 5000 in
// reverse order (each then goes first, after a walk over every line), beside the anchor in the same
// run: the same lines appended to a plain list box. Goal: in order within 2x of the append; the
// slowest single report of the reversed run is printed (goal: none above 16 ms).
#include "bench_ratios.h"

#include "velk/operation/display/display_fault_code_description_view.h"
#include "velk/operation/display/display_frame_window.h"
#include "velk/operation/display/display_operation.h"
#include "velk/resources/result_view_resources.h"
#include "velk/resources/velk_resources.h"

#include "general/user_info.h"
#include "platform/core/clock.h"
#include "platform/ui/controls.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/ui_app.h"
#include "platform/ui/win_app.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{

constexpr int kLines = 5000;

std::vector<CString> Lines(bool reversed)
{
    std::vector<CString> lines;
    for (int i = 0; i < kLines; ++i)
    {
        const int n = reversed ? kLines - 1 - i : i;
        CString line;
        line.Format("2016-11-%02d %02d:%02d:%02d SO TRXC %d I1A:%d RAISED", 1 + n / 86400 % 28, n / 3600 % 24,
                    n / 60 % 60, n % 60, n % 12, n % 40);
        lines.push_back(line);
    }
    return lines;
}

CDisplayFaultCodeDescriptionView* View()
{
    static CDisplayFaultCodeDescriptionView* const view = []
    {
        auto* const main = new velk::ui::CMDIFrameWnd;
        main->LoadFrame(velk::resources::IDR_DISPLAY_FRAME);
        main->ShowWindow(SW_SHOW);
        velk::ui::AfxSetMainWnd(main);
        CDisplayFrameWindow* const frame = display_operation::OpenDisplayFrame(
            velk::resources::IDD_FAULT_CODE_FORM, RUNTIME_CLASS(CDisplayFaultCodeDescriptionView));
        return frame != nullptr ? dynamic_cast<CDisplayFaultCodeDescriptionView*>(frame->GetView()) : nullptr;
    }();
    return view;
}

velk::ui::CListBox* List()
{
    return dynamic_cast<velk::ui::CListBox*>(View()->GetDlgItem(velk::resources::IDC_FAULT_REPORTS));
}

double g_slowestReportMs = 0;

void Insert(benchmark::State& state, bool reversed)
{
    const std::vector<CString> lines = Lines(reversed);
    for (auto _ : state)
    {
        List()->ResetContent();
        for (const CString& line : lines)
        {
            const auto start = std::chrono::steady_clock::now();
            View()->AddReport(line, nullptr);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            if (reversed)
                g_slowestReportMs = std::max(g_slowestReportMs, ms);
        }
    }
    state.counters["lines"] = List()->GetCount();
}

void BM_InsertInOrder(benchmark::State& state)
{
    Insert(state, false);
}
BENCHMARK(BM_InsertInOrder)->Unit(benchmark::kMillisecond);

void BM_InsertReversed(benchmark::State& state)
{
    Insert(state, true);
}
BENCHMARK(BM_InsertReversed)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_AppendPlain(benchmark::State& state)
{
    const std::vector<CString> lines = Lines(false);
    velk::ui::CListBox* const list = List();
    for (auto _ : state)
    {
        list->ResetContent();
        for (const CString& line : lines)
            list->AddString(line.GetString());
    }
}
BENCHMARK(BM_AppendPlain)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    velk::ui::InstallUi();
    // No user present: the view's notes are answered at once.
    g_visualMode = 0;
    velk::resources::RegisterVelkResources();
    const int result = velk_bench::RunWithRatios(argc, argv, {{"BM_InsertInOrder", "BM_AppendPlain", 2.0}});
    std::printf("slowest single report of the reversed run: %.2f ms (goal: at most 16 ms)\n",
                g_slowestReportMs);
    return result;
}
