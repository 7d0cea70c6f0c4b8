// What the benchmarks of a view page's first show share: the plain window the page's sheet is made in,
// the floor of a show (the page's template made into a plain dialog in the same host, its controls
// made by the window layer from the same rows as the page makes them), and the errors a show wrote to
// the error file.
#pragma once

#include "platform/ui/dialog.h"
#include "platform/ui/resources.h"

#include <QCoreApplication>
#include <QEvent>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

namespace velk_bench
{

// A plain popup window of the size given, in dialog units.
class CPageHost : public velk::ui::CDialog
{
public:
    explicit CPageHost(short cx = 400, short cy = 400) : CDialog(Template(cx, cy)) {}

private:
    // One template per size, kept for the process: the dialog reads its template while it lives.
    static const velk::ui::DialogTemplate& Template(short cx, short cy)
    {
        static std::map<std::pair<short, short>, velk::ui::DialogTemplate> templates;
        return templates
            .try_emplace(
                {cx, cy},
                velk::ui::DialogTemplate{1, "Host", "MS Sans Serif", 8, WS_POPUP | WS_CAPTION, cx, cy, {}})
            .first->second;
    }
};

// What the program's event loop does after each show: the events the show posted and the deferred
// deletion of the windows it destroyed. A benchmark runs no loop; without this each repetition would
// inherit the queue and the live windows of every one before it, and time their walks too.
inline void SettleEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The floor of a page's first show, timed: its template `id` made into a plain dialog in a host of the
// size given, both destroyed, and the events settled.
inline void TemplateFloor(benchmark::State& state, UINT id, short cx = 400, short cy = 400)
{
    const velk::ui::DialogTemplate* page = velk::ui::FindDialogTemplate(nullptr, id);
    if (page == nullptr)
    {
        state.SkipWithError("no such template");
        return;
    }
    for (auto _ : state)
    {
        CPageHost host(cx, cy);
        host.Create();
        velk::ui::CDialog plain(*page, &host);
        plain.Create(&host);
        benchmark::DoNotOptimize(plain.GetSafeHwnd());
        plain.DestroyWindow();
        host.DestroyWindow();
        SettleEvents();
    }
}

// The size of the error file of the benchmark's folder.
inline std::uintmax_t ErrorBytes(const std::string& folder)
{
    std::error_code ec;
    return std::filesystem::file_size(folder + "/velk.err", ec);
}

// What the error file of the folder got after its first `before` bytes, shown on the error stream; the
// file goes with the folder at the end. Nothing when it got nothing.
inline void ShowNewErrors(const std::string& folder, std::uintmax_t before, const char* what)
{
    if (ErrorBytes(folder) == before)
        return;
    std::fprintf(stderr, "%s raised errors:\n", what);
    if (std::FILE* file = std::fopen((folder + "/velk.err").c_str(), "rb"))
    {
        char text[4096] = {};
        std::fseek(file, long(before), SEEK_SET);
        const size_t read = std::fread(text, 1, sizeof text - 1, file);
        std::fclose(file);
        std::fprintf(stderr, "%.*s\n", int(read), text);
    }
}

} // namespace velk_bench
