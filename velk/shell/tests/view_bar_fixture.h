// The main window of the terminal, made as the program makes it, for the shell's tests (the frame,
// the view bar and the view manager); the settings live in the test's own folder. The close path's
// wait for the links passes on the virtual clock.
#pragma once

#include "objects_fixture.h"
#include "platform/core/clock.h"
#include "platform/ui/win_app.h"
#include "velk/resources/velk_resources.h"
#include "velk/shell/main_frame_window.h"
#include "velk/shell/shell_constants.h"

namespace shell_test
{

class ViewBarTest : public objects_test::ObjectsTest
{
protected:
    void SetUp() override
    {
        objects_test::ObjectsTest::SetUp();
        velk::resources::RegisterVelkResources();
        m_realClock = velk::InstallClock(&m_clock);
    }
    void TearDown() override
    {
        if (CMainFrame::Get() != nullptr)
            CMainFrame::Get()->DestroyWindow();
        velk::ui::UnregisterResources("");
        velk::InstallClock(m_realClock);
        objects_test::ObjectsTest::TearDown();
    }
    // `asMainWindow`: as the program does it, the frame is the main window before its managers are
    // made (and the view manager docks its bar in it); a test of a bar of its own leaves it out.
    CMainFrame* Start(bool asMainWindow = true)
    {
        CMainFrame* frame = CMainFrame::Create(SW_SHOWNORMAL);
        EXPECT_NE(frame, nullptr);
        if (asMainWindow)
            app.m_pMainWnd = frame;
        if (frame != nullptr)
        {
            EXPECT_TRUE(frame->Init());
        }
        return frame;
    }
    // A value under the terminal's own key (made first, as the installation makes it).
    static void StoreWindowsValue(const char* name, const char* value)
    {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, velk::shell::kWindowsKey, 0, nullptr, 0, KEY_ALL_ACCESS,
                                 nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        RegCloseKey(key);
        SetRegValue(velk::shell::kWindowsKey, name, value, 0);
    }
    static CString WindowsValue(const char* name)
    {
        return GetRegString(velk::shell::kWindowsKey, name, "", 0);
    }

    velk::ui::CWinApp app;
    velk::CVirtualClock m_clock;
    velk::IClock* m_realClock = nullptr;
};

} // namespace shell_test
