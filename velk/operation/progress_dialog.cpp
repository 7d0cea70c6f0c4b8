#include "velk/facade/app.h"
#include "velk/facade/quil_app.h"
#include "velk/operation/progress_dialog.h"

#include "velk/objects/object_manager.h"
#include "velk/operation/operation_manager.h"
#include "velk/resources/velk_resources.h"

#include "general/general.h"
#include "platform/ui/gdi.h"

using velk::resources::IDC_PROGRESS_BAR;
using velk::resources::IDC_PROGRESS_SLIDE;
using velk::resources::IDC_PROGRESS_TEXT;
using velk::resources::IDD_PROGRESS;

CProgressDialog* CProgressDialog::m_mySelf = nullptr;

CProgressDialog::CProgressDialog(int showDelayMs, int tickPeriodMs, BYTE slide)
    : CDialog(IDD_PROGRESS), m_showDelay(showDelayMs), m_tickPeriod(tickPeriodMs), m_slide(slide)
{
    velk::resources::RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_PROGRESS);
    m_showOnCreate = false;
    SetLibraryCancel(0);
}

CProgressDialog* CProgressDialog::Create(int showDelayMs, int tickPeriodMs, BYTE slide)
{
    VELK_TRACE_FUNCTION("CProgressDialog::Create()");
    if (m_mySelf != nullptr)
    {
        // Reached through the pump while another long operation runs: that one keeps its dialog.
        LogError(TRACE_CHECK_FAILED, VELK_SOURCE_FILE, __LINE__, "m_mySelf == NULL");
        VELK_RETURN(m_mySelf);
    }
    m_mySelf = new CProgressDialog(showDelayMs, tickPeriodMs, slide);
    VELK_RETURN(m_mySelf);
}

CProgressDialog::~CProgressDialog()
{
    COperationManager::SetBusy(0);
    if (GetSafeHwnd() != nullptr)
    {
        if (m_delayTimer != 0)
            KillTimer(kDelayTimer);
        if (m_tickTimer != 0)
            KillTimer(kTickTimer);
    }
    m_delayTimer = 0;
    m_tickTimer = 0;
    if (m_modeless && GetSafeHwnd() != nullptr)
        DestroyWindow();
    if (m_mySelf == this)
        m_mySelf = nullptr;
    COperationManager::ShowProgBar(0);
    SetLibraryCancel(0);
    if (m_slideBitmap != nullptr)
        DeleteObject(m_slideBitmap);
}

void CProgressDialog::SetLibraryCancel(int cancel)
{
    if (CObjectManager* const manager = CObjectManager::Get())
    {
        if (CApp* const app = CObjectManager::GetApp())
            app->SetCancelStatus(cancel);
        if (CQuil_App* const quil = manager->GetQuilApp())
            quil->SetCancel(cancel);
    }
}

BOOL CProgressDialog::Show(velk::ui::CWnd* parent, int cancelShown, int hidden)
{
    m_pParent = parent;
    m_cancelShown = cancelShown;
    m_hidden = hidden;
    m_cancel = 0;
    m_showCalled = true;
    COperationManager::ShowProgBar(1);
    if (parent != nullptr)
    {
        m_parentWnd = parent;
        DoModal();
        COperationManager::ShowProgBar(0);
        return TRUE;
    }
    if (!CDialog::Create(nullptr))
        return FALSE;
    CenterWindow();
    if (hidden)
    {
        if (g_visualMode != 0)
            COperationManager::ShowProgBar(0);
        ShowCancel(false);
    }
    return TRUE;
}

BOOL CProgressDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_title);

    m_pMessageLine = GetDlgItem(IDC_PROGRESS_TEXT);
    if (m_progress.SubclassDlgItem(IDC_PROGRESS_BAR, this))
        m_pProgress = &m_progress;
    if (m_pProgress != nullptr)
    {
        m_pProgress->SetRange(1, 100);
        m_pProgress->SetPos(0);
    }
    if (m_slideImage.SubclassDlgItem(IDC_PROGRESS_SLIDE, this))
        m_pSlideImage = &m_slideImage;
    if (m_pSlideImage != nullptr)
    {
        m_pSlideImage->ShowWindow(SW_HIDE);
        const UINT id = velk::resources::SlideBitmapFor(GetSysColor(COLOR_ACTIVECAPTION));
        HBITMAP const bitmap = ::LoadBitmap(nullptr, MAKEINTRESOURCE(id));
        HBITMAP const previous = m_pSlideImage->SetBitmap(bitmap);
        if (previous != nullptr && previous != bitmap)
            DeleteObject(previous);
        if (m_slideBitmap != nullptr && m_slideBitmap != bitmap)
            DeleteObject(m_slideBitmap);
        m_slideBitmap = bitmap;
    }

    ShowCancel(m_cancelShown != 0);

    if (m_showDelay != 0)
    {
        m_shown = 0;
        ShowCancel(false);
        COperationManager::SetBusy(1);
        m_delayTimer = SetTimer(kDelayTimer, static_cast<UINT>(m_showDelay));
    }
    else if (m_hidden || g_visualMode == 0)
    {
        m_shown = 0;
    }
    else
    {
        MakeVisible();
    }
    return TRUE;
}

void CProgressDialog::MakeVisible()
{
    ShowWindow(SW_SHOW);
    m_shown = 1;
}

void CProgressDialog::ShowCancel(bool show)
{
    if (velk::ui::CWnd* const cancel = GetDlgItem(IDCANCEL))
        cancel->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CProgressDialog::OnTimer(UINT_PTR id)
{
    if (id == kDelayTimer)
    {
        if (g_canShowCancelDlg && g_visualMode != 0)
        {
            COperationManager::SetBusy(0);
            KillTimer(kDelayTimer);
            m_delayTimer = 0;
            if (m_showDelay != 0 && m_simulate)
                StartProgressTimer();
            MakeVisible();
            ShowCancel(true);
        }
    }
    else if (id == kTickTimer)
    {
        if (!m_cancel)
            Tick();
    }
    CDialog::OnTimer(id);
}

void CProgressDialog::StartProgressTimer()
{
    m_tickTimer = SetTimer(kTickTimer, static_cast<UINT>(m_tickPeriod));
}

void CProgressDialog::Tick()
{
    if (m_slide == 0)
    {
        if (m_pProgress != nullptr)
            m_pProgress->SetPos(m_position);
        ++m_position;
        return;
    }
    if (m_pProgress == nullptr || m_pSlideImage == nullptr)
        return;
    velk::ui::CRect bar;
    velk::ui::CRect image;
    m_pProgress->GetWindowRect(&bar);
    m_pSlideImage->GetWindowRect(&image);
    m_pSlideImage->ShowWindow(SW_SHOW);
    ScreenToClient(&bar);
    ScreenToClient(&image);
    // The image has reached the bar's right end when its own right edge lies 4 pixels inside it.
    // Where the two widths leave an odd gap the 2-pixel steps jump over that place, so the wrap is
    // taken as soon as it is reached or passed; otherwise the image would leave the bar for good.
    if (bar.right <= image.right + 4)
    {
        m_pSlideImage->MoveWindow(image.left - m_position, image.top, image.Width(), image.Height());
        m_position = 0;
    }
    else
    {
        m_pSlideImage->MoveWindow(image.left + 2, image.top, image.Width(), image.Height());
        m_position += 2;
    }
}

int CProgressDialog::SetValue(BYTE value, const CString& text)
{
#ifndef NDEBUG
    if (!m_showCalled)
        LogError(TRACE_CHECK_FAILED, VELK_SOURCE_FILE, __LINE__, "Show() before SetValue()");
#endif
    const bool reports = !text.IsEmpty() || value != 0;
    if (reports)
    {
        if (g_visualMode != 0)
        {
            CString footer = text;
            COperationManager::ShowFooterText(&footer);
            SetValue(text);
        }
        else
        {
            COperationManager::SetProgVal(value);
        }
    }
    if (!m_cancel && reports)
    {
        // The message line took the text just above.
        if (g_visualMode != 0)
            SetPos(value);
        else
            COperationManager::SetProgVal(value);
    }
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return m_cancel;
}

void CProgressDialog::SetValue(const CString& text)
{
    if (m_pMessageLine != nullptr && GetSafeHwnd() != nullptr)
        m_pMessageLine->SetWindowText(text);
}

void CProgressDialog::SetPos(int pos)
{
    if (m_pProgress != nullptr)
        m_pProgress->SetPos(pos);
}

void CProgressDialog::EnableCancel(bool enable)
{
    if (GetSafeHwnd() == nullptr)
        return;
    if (velk::ui::CWnd* const cancel = GetDlgItem(IDCANCEL))
        cancel->EnableWindow(enable ? TRUE : FALSE);
}

void CProgressDialog::ShowDialog(bool show)
{
    CProgressDialog* const self = m_mySelf;
    if (self == nullptr || self->GetSafeHwnd() == nullptr)
    {
        g_canShowCancelDlg = show;
        return;
    }
    if (show)
    {
        self->ShowWindow(SW_SHOW);
        g_canShowCancelDlg = true;
        self->m_position = 0;
    }
    else
    {
        self->ShowWindow(SW_HIDE);
        g_canShowCancelDlg = false;
    }
}

void CProgressDialog::OnCancel()
{
    SetValue(CString("Cancelling, please wait..."));
    m_cancel = 1;
    DisableCancel();
    SetLibraryCancel(1);
    velk::WaitDispatchingTimers(500);
}
