#include "velk/shell/common/cancel_dialog.h"

#include "velk/objects/main_frame_if.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/station_objects.h"
#include "velk/operation/operation_manager.h"
#include "velk/operation/progress_dialog.h"
#include "velk/resources/velk_resources.h"

#include "general/general.h"
#include "platform/ui/cursors.h"
#include "platform/ui/gdi.h"

using velk::resources::IDC_PROGRESS_BAR;
using velk::resources::IDC_PROGRESS_SLIDE;
using velk::resources::IDC_PROGRESS_TEXT;
using velk::resources::IDD_PROGRESS;

namespace
{

// The slide moves 3 pixels at a step, 51 steps across the bar, and then goes back to its start.
constexpr int kSlideStep = 3;
constexpr int kLastStep = 52;
constexpr int kSlideReturn = kSlideStep * (kLastStep - 1);

} // namespace

CCancelDialog* CCancelDialog::m_mySelf = nullptr;

CCancelDialog::CCancelDialog(const CString& caption, UINT cancelMessage, bool confirm)
    : CDialog(IDD_PROGRESS), m_caption(caption), m_cancelMessage(cancelMessage), m_confirm(confirm)
{
    velk::resources::RegisterVelkResources();
    m_showOnCreate = false;
}

CCancelDialog* CCancelDialog::Create(const CString& caption, UINT cancelMessage, bool confirm)
{
    VELK_TRACE_FUNCTION("CCancelDialog::Create()");
    if (!VELK_REQUIRE_TEXT(m_mySelf == nullptr, "m_mySelf == NULL"))
        VELK_ERROR_RETURN(m_mySelf);
    auto* const dialog = new CCancelDialog(caption, cancelMessage, confirm);
    m_mySelf = dialog;
    if (!dialog->CDialog::Create(IDD_PROGRESS, nullptr))
    {
        VELK_RAISE("the cancel dialog could not be made");
        m_mySelf = nullptr;
        delete dialog;
        VELK_ERROR_RETURN(nullptr);
    }
    dialog->m_delayTimer = dialog->SetTimer(kDelayTimer, static_cast<UINT>(dialog->m_showDelay));
    dialog->m_previousCursor = ::SetCursor(::LoadCursor(nullptr, IDC_WAIT));
    dialog->m_waitCursor = true;
    dialog->SetCapture();
    VELK_RETURN(dialog);
}

CCancelDialog::~CCancelDialog()
{
    if (m_cancelled && m_confirm)
        DisconnectAndRefresh();
    if (m_mySelf == this)
        m_mySelf = nullptr;
    COperationManager::ShowProgBar(0);
    CProgressDialog::SetLibraryCancel(0);
    if (GetSafeHwnd() != nullptr)
    {
        if (m_delayTimer != 0)
            KillTimer(kDelayTimer);
        if (m_animationTimer != 0)
            KillTimer(kAnimationTimer);
    }
    m_delayTimer = 0;
    m_animationTimer = 0;
    if (m_waitCursor)
        ::SetCursor(m_previousCursor);
    if (::GetCapture() != nullptr && ::GetCapture() == GetSafeHwnd())
        ::ReleaseCapture();
    if (GetSafeHwnd() != nullptr)
        DestroyWindow();
    if (m_slideBitmap != nullptr)
        DeleteObject(m_slideBitmap);
}

BOOL CCancelDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow();
    SetWindowText(m_caption);
    if (m_progress.SubclassDlgItem(IDC_PROGRESS_BAR, this))
    {
        m_progress.SetRange(1, 100);
        m_progress.SetPos(0);
    }
    if (m_bitmap.SubclassDlgItem(IDC_PROGRESS_SLIDE, this))
    {
        m_bitmap.ShowWindow(SW_HIDE);
        const UINT id = velk::resources::SlideBitmapFor(GetSysColor(COLOR_ACTIVECAPTION));
        m_slideBitmap = ::LoadBitmap(nullptr, MAKEINTRESOURCE(id));
        HBITMAP const previous = m_bitmap.SetBitmap(m_slideBitmap);
        if (previous != nullptr && previous != m_slideBitmap)
            DeleteObject(previous);
    }
    m_initialised = true;
    if (!m_message.IsEmpty())
        SetDlgItemText(IDC_PROGRESS_TEXT, m_message);
    StartProgressTimer();
    return TRUE;
}

void CCancelDialog::StartProgressTimer()
{
    m_animationTimer = SetTimer(kAnimationTimer, static_cast<UINT>(kAnimationMs));
}

void CCancelDialog::OnTimer(UINT_PTR id)
{
    if (id == kDelayTimer)
    {
        KillTimer(kDelayTimer);
        m_delayTimer = 0;
        CenterWindow();
        ShowWindow(SW_SHOW);
        if (m_waitCursor)
        {
            ::SetCursor(m_previousCursor);
            m_waitCursor = false;
        }
        ::ReleaseCapture();
    }
    else if (id == kAnimationTimer && !m_cancelled)
    {
        Animate();
    }
    CDialog::OnTimer(id);
}

void CCancelDialog::Animate()
{
    if (m_bitmap.GetSafeHwnd() == nullptr)
        return;
    velk::ui::CRect place;
    m_bitmap.GetWindowRect(&place);
    ScreenToClient(&place);
    if (m_step == 0)
    {
        m_bitmap.ShowWindow(SW_SHOW);
        m_step = 1;
    }
    else if (m_step == kLastStep)
    {
        m_bitmap.MoveWindow(place.left - kSlideReturn, place.top, place.Width(), place.Height());
        m_step = 0;
    }
    else
    {
        m_bitmap.MoveWindow(place.left + kSlideStep, place.top, place.Width(), place.Height());
        ++m_step;
    }
}

void CCancelDialog::SetValue(const CString& text)
{
    m_message = text;
    if (m_initialised && GetSafeHwnd() != nullptr)
        SetDlgItemText(IDC_PROGRESS_TEXT, text);
}

void CCancelDialog::OnCancel()
{
    SetValue("Cancelling, please wait...");
    if (!m_confirm)
    {
        CDialog::OnCancel();
        return;
    }
    // The waiting request learns at once that it must stop; the links go down after it returned.
    m_cancelled = true;
    CProgressDialog::SetLibraryCancel(1);
    ShowWindow(SW_HIDE);
    DisplayUserInfo(m_cancelMessage, MB_ICONEXCLAMATION);
    EndDialog(IDOK);
}

void CCancelDialog::DisconnectAndRefresh()
{
    CObjectManager* const objects = CObjectManager::Get();
    if (objects == nullptr)
        return;
    if (CVelk_Obj* const terminal = objects->GetVelkObj())
    {
        terminal->Disconnect(false, 0, true);
        terminal->Disconnect(true, 0, true);
    }
    if (IMainFrame* const frame = GetMainFrame())
        frame->SetVelk_TitleText("");
    objects->Update();
    if (COperationManager* const operations = COperationManager::Get())
        operations->Update();
    COperationManager::UpdateViews();
    if (IMainFrame* const frame = GetMainFrame())
        frame->SetCommandState(0, "");
}
