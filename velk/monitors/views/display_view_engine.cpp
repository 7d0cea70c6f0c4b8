/*
 * Provides what the display views share: the text field and its layout, long calls under a
 * progress dialog, and the start and stop of monitors. A view binds its object with BindHead, then
 * runs its call through RunUnderProgress, where WaitHold takes the dialog, cursor and busy state
 * and gives them back. The outcome travels as a LongCall, which EndStatusStart turns into a
 * message, a disconnect or a started monitor. m_bMonitorStarted links that start to StopMonitor
 * and the destructor, so that a monitor is stopped only after a successful start.
 */
#include "velk/monitors/views/display_view_engine.h"

#include "velk/operation/operation_manager.h"
#include "velk/operation/operation_support.h"
#include "velk/operation/progress_dialog.h"
#include "velk/resources/command_ids.h"

#include "general/error_handler.h"
#include "general/trace.h"
#include "general/user_info.h"
#include "platform/ui/cursors.h"
#include "velk/facade/app_call.h"

#include <cstdlib>

namespace
{

// The wait's hold on the user's input and on the progress dialog, given back however the wait ends.
class WaitHold
{
public:
    // The dialog pointer is held by reference: the caller's own variable is filled here, so it can
    // be polled during the wait, and is set back to null by the destructor.
    WaitHold(CRuledDisplayView& view, CProgressDialog*& dialog, ObjectProgressFunc report)
        : m_dialog(dialog), m_rule(view.Rule())
    {
        const ProgressHold hold = m_rule.hold;
        m_busy = hold == ProgressHold::kBusy || hold == ProgressHold::kBusyAndCapture;
        m_capture = hold == ProgressHold::kCapture || hold == ProgressHold::kBusyAndCapture;
        if (m_capture)
        {
            m_previousCursor = SetCursor(LoadCursor(nullptr, IDC_WAIT));
            view.SetCapture();
        }
        if (m_busy)
            COperationManager::SetBusy(1);
        m_dialog = CProgressDialog::Create(10000, 30, 1);
        m_dialog->Show(nullptr, 1, 0);
        const CString caption = m_rule.progressCaption != nullptr ? m_rule.progressCaption : "";
        m_dialog->SetTitle(caption);
        m_dialog->SetWindowText(caption);
        m_dialog->SetValue(CString(m_rule.progressText != nullptr ? m_rule.progressText : ""));
        // Set last, so a progress report finds the dialog already created.
        CBaseObject::SetProgressFunc(report);
    }
    ~WaitHold()
    {
        // Cleared first, so no progress report can reach the dialog while it is being ended and
        // deleted.
        CBaseObject::SetProgressFunc(nullptr);
        if (m_dialog != nullptr)
        {
            if (!(m_rule.keepDialogInModalLoop && g_modalLoopRunning))
                m_dialog->EndDialog(0);
            delete m_dialog;
            m_dialog = nullptr;
        }
        if (m_capture)
        {
            ReleaseCapture();
            SetCursor(m_previousCursor);
        }
        // The dialog's end gives the busy state back as well; said again for the views that hold it.
        if (m_busy)
            COperationManager::SetBusy(0);
    }
    WaitHold(const WaitHold&) = delete;
    WaitHold& operator=(const WaitHold&) = delete;

private:
    CProgressDialog*& m_dialog;
    const DisplayViewRule& m_rule;
    bool m_busy = false;
    bool m_capture = false;
    HCURSOR m_previousCursor = nullptr;
};

} // namespace

const DisplayViewRule& DisplayViewRuleOf(const velk::ui::CRuntimeClass* viewClass)
{
    // The rule is looked up by class name, so renaming a view class means renaming its rule as
    // well; without a match the program aborts.
    const DisplayViewRule* const rule = FindDisplayViewRule(viewClass->m_lpszClassName);
    // Found by the first test that makes the class.
    if (rule == nullptr)
        std::abort();
    return *rule;
}

CRuledDisplayView::CRuledDisplayView(const DisplayViewRule& rule)
    : CBaseDisplayView(rule.formId), m_rule(rule)
{
    m_viewKind = m_rule.kind;
    m_singleObject = m_rule.singleType ? 1 : 0;
}

int CRuledDisplayView::BindObject(CBaseObject* object, int)
{
    return SetObject(object);
}

CString CRuledDisplayView::Text() const
{
    velk::ui::CEdit* const edit = TextField();
    return edit != nullptr ? edit->GetWindowText() : CString();
}

void CRuledDisplayView::SetText(const CString& text)
{
    if (velk::ui::CEdit* const edit = TextField())
        edit->SetWindowText(text);
}

void CRuledDisplayView::BindHead(CBaseObject* object)
{
    SetObj(object);
    m_bReady = 1;
    // Without a window there is nothing to lay out yet; m_bReady is already set, so a later OnSize
    // places the field.
    if (GetSafeHwnd() == nullptr)
        return;
    velk::ui::CRect client;
    GetClientRect(&client);
    OnSize(SIZE_RESTORED, client.Width(), client.Height());
}

void CRuledDisplayView::OnSize(UINT type, int cx, int cy)
{
    CBaseDisplayView::OnSize(type, cx, cy);
    velk::ui::CEdit* const edit = m_bReady ? TextField() : nullptr;
    if (edit == nullptr)
        return;
    velk::ui::CRect client;
    GetClientRect(&client);
    velk::ui::CRect field;
    edit->GetWindowRect(&field);
    // The field keeps a margin of 5 on each side, hence the 10. In a client of 200 by 100 a field
    // of 190 by 90 stays put; if the client grows to 300 wide, the field is moved to 5, 5 and made
    // 290 wide.
    if (client.Width() != field.Width() + 10 || client.Height() != field.Height() + 10)
        edit->MoveWindow(client.left + 5, client.top + 5, client.Width() - 10, client.Height() - 10, TRUE);
}

CRuledDisplayView::LongCall CRuledDisplayView::RunUnderProgress(CProgressDialog*& dialog,
                                                                ObjectProgressFunc report,
                                                                const std::function<ServiceResult()>& call)
{
    VELK_TRACE_FUNCTION("CRuledDisplayView::RunUnderProgress()");
    LongCall outcome;
    if (CProgressDialog::GetProgressDialog() != nullptr)
    {
        // Reached through the pump of a wait that runs: its dialog is not ours to take or to end.
        VELK_TRACE_MSG(BuildString("%s refused: another operation is in progress", m_rule.viewClass));
        outcome.refused = true;
        VELK_RETURN(outcome);
    }
    {
        // The inner block ends the hold before the function returns, so the dialog is gone and the
        // input released by the time the caller handles the outcome.
        WaitHold hold(*this, dialog, report);
        outcome.result = call();
        // Has to be read inside the block, since the hold's destructor deletes the dialog and
        // nulls the pointer.
        outcome.cancelPressed = dialog != nullptr && dialog->GetResponse() != 0;
        outcome.storedError = !facade::NoErrorPending();
    }
    if (outcome.storedError)
        VELK_ERROR_RETURN(outcome);
    VELK_RETURN(outcome);
}

void CRuledDisplayView::CancelAndDisconnect(const LongCall& wait, CBaseObject* object)
{
    // A wait can end as cancelled without the user having pressed Cancel. That case is only
    // traced, and no disconnect is made here.
    if (!wait.cancelPressed)
    {
        VELK_TRACE_MSG(BuildString("%s: the link ended the wait", m_rule.viewClass));
        return;
    }
    ::CancelAndDisconnect(velk::resources::IDS_CANCELLED_DISCONNECT, object);
}

int CRuledDisplayView::PollProgress(CProgressDialog* dialog)
{
    if (dialog == nullptr)
    {
        LogError(TRACE_CHECK_FAILED, VELK_SOURCE_FILE, __LINE__, "m_progressDialog != NULL");
        return 0;
    }
    return dialog->GetResponse();
}

const CMonitorDisplayView::MonitorStop CMonitorDisplayView::kObjectMonitors{
    [](CBaseObject& object, void* view) { object.StopMonitor(view); }, "m_object != NULL", nullptr};
// The third member is asked on close: the status monitors are stopped there only while their count
// is nonzero. The null in kObjectMonitors means stopping without asking.
const CMonitorDisplayView::MonitorStop CMonitorDisplayView::kStatusMonitors{
    [](CBaseObject& object, void* view) { object.StopStatusMon(view); }, "m_obj != NULL",
    [] { return CBaseObject::NoOfStatusMonitors() != 0; }};

CMonitorDisplayView::CMonitorDisplayView(const DisplayViewRule& rule, const MonitorStop& stop)
    : CRuledDisplayView(rule), m_stop(stop)
{
}

// The derived view is already destroyed when this runs, so the stop goes through the m_stop record
// and not through a virtual method.
CMonitorDisplayView::~CMonitorDisplayView()
{
    if (m_pObject == nullptr)
    {
        LogError(TRACE_CHECK_FAILED, VELK_SOURCE_FILE, __LINE__, m_stop.unbound);
        return;
    }
    if (!m_bMonitorStarted)
        return;
    // Cleared before the stop call, so a stop notice that comes back to StopMonitor meanwhile
    // returns at its check.
    m_bMonitorStarted = 0;
    if (m_stop.stopsOnClose == nullptr || m_stop.stopsOnClose())
        m_stop.stop(*m_pObject, this);
}

int CMonitorDisplayView::EndStatusStart(const LongCall& start, CBaseObject* disconnect,
                                        const char* unavailable)
{
    VELK_TRACE_FUNCTION("CMonitorDisplayView::EndStatusStart()");
    // A refused start shows no message and leaves m_bMonitorStarted alone, because no call was
    // made.
    if (start.refused)
        VELK_RETURN(int(srError));
    if (start.storedError)
        VELK_ERROR_RETURN(int(start.result));
    // Any result but srOK clears the flag, so neither a stop notice nor the close will try to stop
    // a monitor that did not start.
    m_bMonitorStarted = start.result == srOK ? 1 : 0;
    if (start.result == srError)
        DisplayUserInfo(unavailable, MB_ICONINFORMATION);
    else if (start.result == srCancel)
        CancelAndDisconnect(start, disconnect);
    VELK_RETURN(int(start.result));
}

void CMonitorDisplayView::StopMonitor()
{
    if (m_pObject == nullptr)
    {
        LogError(TRACE_CHECK_FAILED, VELK_SOURCE_FILE, __LINE__, m_stop.unbound);
        return;
    }
    if (!m_bMonitorStarted)
        return;
    // The stop text is added under the last report, which stays readable. A second notice finds
    // the flag cleared and does not add it again.
    SetText(Text() + kStopText);
    m_stop.stop(*m_pObject, this);
    m_bMonitorStarted = 0;
}
