// The progress dialog's SetValue with an empty queue (the footer, the bar, the message line and the
// drain of the thread's messages) beside its anchor in the same run: a bare PeekMessage drain and one
// SetWindowText on the dialog's message line. Goal: within 2x of the anchor and under 100 us a call.
#include "bench_ratios.h"

#include "velk/operation/progress_dialog.h"
#include "velk/resources/velk_resources.h"

#include "general/user_info.h"
#include "platform/ui/ui_app.h"

#include <QApplication>

#include <cstdlib>

namespace
{

CProgressDialog* Dialog()
{
    static CProgressDialog* const dialog = []
    {
        g_visualMode = 1;
        CProgressDialog* const made = CProgressDialog::Create(0, 30, 1);
        made->Show(nullptr, 1, 0);
        return made;
    }();
    return dialog;
}

// A report as the station library repeats it while it waits: the same value and text each time.
void BM_SetValue(benchmark::State& state)
{
    CProgressDialog* const dialog = Dialog();
    const CString text("Reading IDB");
    for (auto _ : state)
        benchmark::DoNotOptimize(dialog->SetValue(50, text));
}
BENCHMARK(BM_SetValue)->Unit(benchmark::kMicrosecond);

// Each report moves the bar on: the bar's repaint comes in.
void BM_SetValueMovingBar(benchmark::State& state)
{
    CProgressDialog* const dialog = Dialog();
    const CString text("Reading IDB");
    BYTE value = 0;
    for (auto _ : state)
    {
        value = static_cast<BYTE>(value % 100 + 1);
        benchmark::DoNotOptimize(dialog->SetValue(value, text));
    }
}
BENCHMARK(BM_SetValueMovingBar)->Unit(benchmark::kMicrosecond);

void BM_DrainAndLabel(benchmark::State& state)
{
    CProgressDialog* const dialog = Dialog();
    velk::ui::CWnd* const label = dialog->GetDlgItem(velk::resources::IDC_PROGRESS_TEXT);
    const CString text("Reading IDB");
    for (auto _ : state)
    {
        label->SetWindowText(text);
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
}
BENCHMARK(BM_DrainAndLabel)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    velk::ui::InstallUi();
    const int result = velk_bench::RunWithRatios(argc, argv, {{"BM_SetValue", "BM_DrainAndLabel", 2.0}});
    delete CProgressDialog::GetProgressDialog();
    velk::ui::RemoveUi();
    return result;
}
