// The benchmarks that time the terminal's window: the station libraries started in a folder of their
// own, the resources registered and the main window created hidden and initialised, holding the
// largest IDB.
#pragma once

#include "platform/ui/win_app.h"
#include "station_bench.h"
#include "velk/resources/velk_resources.h"
#include "velk/shell/main_frame_window.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace velk_bench
{

// The main window of `app`, or null (with a line on stderr) when it did not start; `folder` is the
// libraries' folder, for the caller to remove.
inline CMainFrame* StartMainWindow(const char* name, velk::ui::CWinApp& app, std::string& folder)
{
    folder = StartStationLibraries(name);
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    velk::resources::RegisterVelkResources();
    CMainFrame* frame = CMainFrame::Create(SW_HIDE);
    app.m_pMainWnd = frame;
    if (frame == nullptr || !frame->Init())
    {
        std::fprintf(stderr, "the main window did not start\n");
        return nullptr;
    }
    HoldLargestIdb();
    return frame;
}

} // namespace velk_bench
