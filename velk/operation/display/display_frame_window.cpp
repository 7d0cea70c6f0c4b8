/*
 * Creates the view inside a new MDI child frame, gives the frame the common menu and accelerators
 * and then places it. Placement takes the left and right edges from the frame opened before it and
 * the top from a static counter, which moves 20 pixels down a step and starts again at the top
 * when the frame would no longer fit. Creation fails when no view was made.
 */
#include "velk/operation/display/display_frame_window.h"

#include "velk/operation/display/base_display_view.h"
#include "velk/operation/operation_manager.h"

#include "platform/ui/menu.h"
#include "platform/ui/view.h"

using velk::ui::CMDIChildWnd;
IMPLEMENT_DYNCREATE(CDisplayFrameWindow, CMDIChildWnd)

WORD CDisplayFrameWindow::m_menuId = 0;
int CDisplayFrameWindow::m_verticalPlacement = 0;

BOOL CDisplayFrameWindow::OnCreateClient(CREATESTRUCT*, velk::ui::CCreateContext* context)
{
    m_pView = CreateView(context, AFX_IDW_PANE_FIRST);
    if (auto* const view = dynamic_cast<velk::ui::CView*>(m_pView))
    {
        view->ShowWindow(SW_SHOW);
        view->OnInitialUpdate();
        SetActiveView(view, TRUE);
        RecalcLayout(TRUE);
    }

    // A child made without a document template has no menu of its own: every display frame shows the
    // same one, from the module that holds it.
    HINSTANCE const module = velk::ui::FindMenuModule(m_menuId);
    auto menu = std::make_unique<velk::ui::CMenu>();
    if (menu->LoadMenu(module, m_menuId))
    {
        m_sharedMenu = std::move(menu);
        m_hMenuShared = m_sharedMenu->GetSafeHmenu();
    }
    m_hAccelTable = ::LoadAccelerators(module, MAKEINTRESOURCE(m_menuId));

    velk::ui::CWnd* const parent = m_mdiFrame != nullptr ? m_mdiFrame->GetMDIClient() : nullptr;
    if (parent != nullptr && parent->GetSafeHwnd() != nullptr)
    {
        velk::ui::CRect client;
        parent->GetClientRect(&client);
        int left = client.left;
        int right = client.right;
        const int count = COperationManager::GetNoOfViews();
        if (count > 1)
        {
            // The new view is already last; the frame opened before it gives the horizontal extent.
            CBaseDisplayView* const previous = COperationManager::GetView(count - 2);
            velk::ui::CWnd* const previousFrame = previous != nullptr ? previous->GetParentFrame() : nullptr;
            WINDOWPLACEMENT placement{};
            placement.length = sizeof placement;
            // The low two bits are non-zero for a normal, minimised or maximised window (1, 2, 3)
            // and zero for a hidden one, whose rectangle is not used; rcNormalPosition gives the
            // restored extent in all three states.
            if (previousFrame != nullptr && previousFrame->GetWindowPlacement(&placement) &&
                (placement.showCmd & 3) != 0)
            {
                left = placement.rcNormalPosition.left;
                right = placement.rcNormalPosition.right;
            }
        }
        const int height = static_cast<int>(client.Height() / 1.3);
        int k = m_verticalPlacement;
        // With a client height of 1000 the frame is 769 high: step 11 ends at 989 and still fits,
        // while step 12 would end at 1009 and goes back to 0.
        if (20 * k + height > client.Height())
        {
            k = 0;
            m_verticalPlacement = 0;
        }
        SetWindowPos(HWND_TOP, left, 20 * k, right - left, height, m_positionFlags);
        if (IsZoomed() || IsIconic())
        {
            // Made while another frame is maximised: the place is this frame's restored rectangle.
            WINDOWPLACEMENT placement{};
            placement.length = sizeof placement;
            GetWindowPlacement(&placement);
            placement.rcNormalPosition = RECT{left, 20 * k, right, 20 * k + height};
            SetWindowPlacement(&placement);
        }
        // Left for the next frame; callers can override it through SetVerticalPlacement to reuse a
        // place.
        m_verticalPlacement = k + 1;
    }
    return m_pView != nullptr ? TRUE : FALSE;
}
