// The MDI child frame that holds one display view: every display frame loads the same menu and
// accelerators, and new frames cascade down the client area, each keeping the horizontal extent of
// the frame opened before it.
#pragma once

#include "platform/ui/frame_wnd.h"

class CDisplayFrameWindow : public velk::ui::CMDIChildWnd
{
    DECLARE_DYNCREATE(CDisplayFrameWindow)
public:
    CDisplayFrameWindow() = default;

    static void SetMainWindowMenu(UINT id) { m_menuId = static_cast<WORD>(id); }
    static UINT GetMainWindowMenu() { return m_menuId; }
    static int GetVerticalPlacement() { return m_verticalPlacement; }
    static void SetVerticalPlacement(int value) { m_verticalPlacement = value; }
    // Before LoadFrame: SWP_HIDEWINDOW | SWP_NOACTIVATE makes the frame hidden.
    void SetWindowPosFlags(UINT flags) { m_positionFlags = flags; }
    velk::ui::CWnd* GetView() const { return m_pView; }

protected:
    BOOL OnCreateClient(CREATESTRUCT* create, velk::ui::CCreateContext* context) override;

private:
    velk::ui::CWnd* m_pView = nullptr;
    UINT m_positionFlags = SWP_SHOWWINDOW | SWP_NOACTIVATE;

    static WORD m_menuId;
    static int m_verticalPlacement;
};
