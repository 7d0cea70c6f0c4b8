/*
 * Runs three checks of the station against its IDB and shows their texts in a scrolling form, or
 * returns them as named texts without a window. SetObject lists the frame, sizes it, lays out the
 * form and calls UpdateView, which runs the hardware comparison first and goes no further if that
 * one fails or is cancelled. The checks are callbacks from GetIdbStationChecks, and one that is
 * not set is passed over. The details buttons flip a flag and go through OnSize, which computes
 * the places of all panes from the current positions. The live count and the frame list are shared
 * by all views of the class.
 */
#include "velk/operation/display/compare_hw_and_idb_view.h"

#include "velk/objects/main_frame_if.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/station_objects.h"
#include "velk/operation/display/display_frame_window.h"
#include "velk/operation/idb/idb_station_checks.h"
#include "velk/operation/operation_instance.h"
#include "velk/operation/operation_manager.h"
#include "velk/operation/operation_support.h"
#include "velk/operation/progress_dialog.h"
#include "velk/resources/result_view_resources.h"
#include "velk/resources/velk_resources.h"

#include "general/general_log.h"
#include "general/user_info.h"
#include "platform/core/clock.h"
#include "platform/core/messages.h"
#include "platform/ui/cursors.h"
#include "platform/ui/help.h"
#include "velk/resources/command_ids.h"

using namespace velk::resources;
using velk::ui::CFormView;
using velk::ui::CRect;

namespace
{

// One comparison under its progress dialog "Check IDB": the progress the station library reports
// meanwhile goes into it, and a report without it is a fault.
class CHW_Comparison : public COperationInstance<CHW_Comparison, NoProgressDialog::kFault>
{
public:
    static CProgressDialog* Dialog() { return RunningProgress(); }

    CProgressDialog* Open()
    {
        // Create may give null; the comparison then runs without a dialog and no Cancel is looked
        // for.
        m_progressDialog = CProgressDialog::Create(10000, 30, 1);
        if (m_progressDialog != nullptr)
        {
            m_progressDialog->Show(nullptr, 1, 0);
            m_progressDialog->SetWindowText("Check IDB");
            m_progressDialog->SetValue(CString("Comparing detected HW info with info from IDB..."));
        }
        return m_progressDialog;
    }
    void Close() { CloseProgress(m_progressDialog); }
};

} // namespace

// The operation hands this class to the frame as a RUNTIME_CLASS, so the view must be creatable at
// run time through its constructor without arguments.
IMPLEMENT_DYNCREATE(CCompareHW_AndIDB_View, CFormView)

int CCompareHW_AndIDB_View::m_liveCount = 0;
CArray<velk::ui::CFrameWnd*>* CCompareHW_AndIDB_View::m_frames = nullptr;

// The order is that of the texts array in GetMacroInfo, which pairs keys and texts by index.
const char* const CCompareHW_AndIDB_View::kMacroKeys[7] = {
    "Compare HW and IDB result",
    "Compare HW and IDB details",
    "IDB type",
    "Check IDB result",
    "Check IDB details",
    "Compare Kolm and IDB Capabilities result",
    "Compare Kolm and IDB Capabilities details",
};

namespace
{

enum : UINT
{
    kHelpContext = 137078,
};

// The comparisons' own answers: 30 nothing inconsistent, 29 inconsistencies found.
constexpr ServiceResult kNoInconsistencies = srNoReasonForUpgrade;
constexpr ServiceResult kInconsistent = srIDB_NotConforming;

const char kNoInconsistenciesText[] = "No inconsistencies were detected";

// The edits whose selection Copy takes.
const int kTextEdits[] = {IDC_HW_IDB_RESULT, IDC_HW_IDB_DETAILS, IDC_IDB_CHECK_RESULT,
                          IDC_CAPABILITIES_RESULT, IDC_CAPABILITIES_DETAILS};
// The controls below each results pane, which move when its details show or hide.
const int kBelowHardware[] = {IDC_CAPABILITIES_GROUP,
                              IDC_CAPABILITIES_RESULT,
                              IDC_CAPABILITIES_DETAILS_BUTTON,
                              IDC_CAPABILITIES_DETAILS,
                              IDC_IDB_STATUS_GROUP,
                              IDC_IDB_TYPE_LABEL,
                              IDC_IDB_TYPE,
                              IDC_IDB_CHECK_RESULT};
const int kBelowCapabilities[] = {IDC_IDB_STATUS_GROUP, IDC_IDB_TYPE_LABEL, IDC_IDB_TYPE,
                                  IDC_IDB_CHECK_RESULT};

// Without an object manager the state is undefined, which the comparisons treat as not connected.
int TerminalState()
{
    CObjectManager* const objects = CObjectManager::Get();
    return objects != nullptr ? objects->GetVelk_State() : oms_kolm_velk_state_undefined;
}

// Gives the station the time it needs before the comparison; the messages are taken meanwhile, so
// that the progress dialog shows and its Cancel can be pressed.
void WaitPumping(DWORD milliseconds)
{
    const ULONGLONG end = GetTickCount64() + milliseconds;
    for (;;)
    {
        MSG msg;
        // The queue is emptied before each wait, because MsgWaitForMultipleObjects wakes for newly
        // arrived messages and not for those already looked at.
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        const ULONGLONG now = GetTickCount64();
        if (now >= end)
            return;
        // Here now is below end, so the difference is at least 1 and at most the time asked for,
        // and fits a DWORD. After a message has woken the wait early, the loop goes on with what
        // is left: of 1000 ms with 400 gone, 600.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
    }
}

} // namespace

CCompareHW_AndIDB_View::CCompareHW_AndIDB_View()
    : CFormView((velk::resources::RegisterVelkResources(), IDD_COMPARE_HW_IDB_FORM))
{
    // Counts view objects, not windows: the temporary view of OperateWizard counts too while it
    // lives. Operate opens a window only at 0.
    ++m_liveCount;
}

CCompareHW_AndIDB_View::~CCompareHW_AndIDB_View()
{
    m_object = nullptr;
    if (m_liveCount > 0)
        --m_liveCount;
    // The manager must not keep a pointer to a view that is gone; another view's pointer is left
    // alone.
    if (COperationManager::GetCompareHWIDBView() == this)
        COperationManager::SetCompareHWIDBView(nullptr);
    if (m_frames != nullptr && m_parentFrame != nullptr)
    {
        for (INT_PTR i = 0; i < m_frames->GetSize(); ++i)
            if ((*m_frames)[i] == m_parentFrame)
            {
                m_frames->RemoveAt(i);
                // The search ends here, since RemoveAt has moved the later elements down by one.
                break;
            }
        // The list goes with its last frame, and the null pointer tells SetObject to make a new
        // one.
        if (m_frames->GetSize() == 0)
        {
            delete m_frames;
            m_frames = nullptr;
        }
    }
}

// Works on a copy, because destroying a frame can run its view's destructor, which removes
// elements from the shared list and deletes it with the last one.
void CCompareHW_AndIDB_View::RemoveAllFrames()
{
    if (m_frames == nullptr)
        return;
    // Each frame's view takes its frame out of the list as it goes.
    const CArray<velk::ui::CFrameWnd*> frames = *m_frames;
    for (INT_PTR i = 0; i < frames.GetSize(); ++i)
        if (frames[i] != nullptr && frames[i]->GetSafeHwnd() != nullptr)
            frames[i]->DestroyWindow();
    // Tested again, since the last view's destructor may have deleted the list during the loop.
    if (m_frames != nullptr)
    {
        delete m_frames;
        m_frames = nullptr;
    }
}

CProgressDialog* CCompareHW_AndIDB_View::GetProgressDialog()
{
    return CHW_Comparison::Dialog();
}

void CCompareHW_AndIDB_View::SetObject(CKolm_Obj* station)
{
    VELK_TRACE_FUNCTION("CCompareHW_AndIDB_View::SetObject()");
    m_object = station;
    // Set before the frame is resized: OnSize lays nothing out until then, so sizes that arrive
    // while the window is being made leave the form as it is.
    m_ready = 1;
    if (m_frames == nullptr)
        m_frames = new CArray<velk::ui::CFrameWnd*>;
    m_parentFrame = GetParentFrame();
    if (m_parentFrame != nullptr)
    {
        m_frames->Add(m_parentFrame);
        CRect client;
        GetClientRect(&client);
        // Each placement step is 20 pixels down: placement 1 gives 0, placement 3 gives 40.
        const int y = 20 * CDisplayFrameWindow::GetVerticalPlacement() - 20;
        // The first call shows the frame at the size of the view's client area, the second
        // enlarges it by 15 and 220. A client area of 600 by 400 gives a frame of 600 by 400, then
        // 615 by 620. Neither call activates it.
        m_parentFrame->SetWindowPos(HWND_TOP, client.left, y, client.Width(), client.Height(),
                                    SWP_SHOWWINDOW | SWP_NOACTIVATE);
        m_parentFrame->SetWindowPos(HWND_TOP, client.left, y, client.Width() + 15, client.Height() + 220,
                                    SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Read again, because the frame's new size has changed the view's client area.
    CRect client;
    GetClientRect(&client);
    OnSize(SIZE_RESTORED, client.Width(), client.Height());
    UpdateView();
    VELK_RETURN();
}

void CCompareHW_AndIDB_View::UpdateView()
{
    VELK_TRACE_FUNCTION("CCompareHW_AndIDB_View::UpdateView()");
    if (!VELK_CHECK(m_object != NULL))
        VELK_ERROR_RETURN();
    velk::ui::CWaitCursor wait;
    // The view holds the mouse while the checks run. Both ways out below this line must release it
    // and restore the cursor.
    SetCapture();
    ShowWindow(SW_HIDE);
    // The button stays disabled unless the comparison brings details, so that an empty details
    // edit cannot be opened.
    EnableControl(IDC_HW_IDB_DETAILS_BUTTON, false);

    CString result;
    CString details;
    // Gathers the findings of the first two checks: it is set to true by either and not reset in
    // between.
    bool inconsistent = false;
    // Kept in a member, because the operation that opened the window asks afterwards whether to
    // destroy the frame.
    m_comparisonFailed = !GetHW_IDBInfo(result, details, m_object, inconsistent);
    if (m_comparisonFailed)
    {
        WriteLog(1, VELK_SOURCE_FILE, __LINE__,
                 "GetHW_IDBInfo() call failed in CCompareHW_AndIDB_View::UpdateView()");
        // This way out leaves the view hidden and the other two checks not run.
        wait.Restore();
        ::ReleaseCapture();
        VELK_RETURN();
    }
    SetText(IDC_HW_IDB_RESULT, result);
    if (!details.IsEmpty())
    {
        EnableControl(IDC_HW_IDB_DETAILS_BUTTON, true);
        SetText(IDC_HW_IDB_DETAILS, details);
    }

    CString idbType;
    CString checkResult;
    CString checkDetails;
    // The details of this check have no field in the form; they go out through GetMacroInfo only.
    if (GetCheckIDBInfo(idbType, checkResult, checkDetails, m_object) == kInconsistent)
        inconsistent = true;
    SetText(IDC_IDB_TYPE, idbType);
    SetText(IDC_IDB_CHECK_RESULT, checkResult);

    EnableControl(IDC_CAPABILITIES_DETAILS_BUTTON, false);
    CString capabilities;
    CString capabilityDetails;
    const ServiceResult capabilityCode = GetCheckCapabilitiesInfo(capabilities, capabilityDetails, m_object);
    SetText(IDC_CAPABILITIES_RESULT, capabilities);
    if (!capabilityDetails.IsEmpty())
    {
        EnableControl(IDC_CAPABILITIES_DETAILS_BUTTON, true);
        SetText(IDC_CAPABILITIES_DETAILS, capabilityDetails);
    }

    if (IMainFrame* frame = GetMainFrame(); frame != nullptr)
    {
        // One finding in any of the three checks is enough for state 2 and its text; otherwise
        // state 0 with an empty text takes an earlier message away.
        const bool found = capabilityCode == kInconsistent || inconsistent;
        frame->SetCommandState(found ? 2 : 0, found ? OperationText(IDS_IDB_INCONSISTENCIES) : CString());
    }
    wait.Restore();
    ::ReleaseCapture();
    if (m_parentFrame != nullptr)
        m_parentFrame->ShowWindow(SW_SHOW);
    ShowWindow(SW_SHOWNORMAL);
    VELK_RETURN();
}

// False means a raised failure or a cancel, and UpdateView then stops. A station that is not
// connected is no failure: the result says that no hardware was detected and the answer is true,
// so that the IDB is still checked. The flag inconsistent is only ever set here, never cleared, so
// the caller starts it at false.
bool CCompareHW_AndIDB_View::GetHW_IDBInfo(CString& result, CString& details, CKolm_Obj* station,
                                           bool& inconsistent)
{
    VELK_TRACE_FUNCTION("CCompareHW_AndIDB_View::GetHW_IDBInfo()");
    result = "No hardware detected";
    const int state = TerminalState();
    if (state != oms_kolm_velk_state_connected_local_IDB && state != oms_kolm_velk_state_connected)
        VELK_RETURN(true);
    (void)station;
    CHW_Comparison running;
    CProgressDialog* const dialog = running.Open();
    // The progress function is shared by all station objects, so the previous one is kept and put
    // back afterwards.
    const ObjectProgressFunc previous = CBaseObject::GetProgressFunc();
    CBaseObject::SetProgressFunc(&CHW_Comparison::ProgressRpt);
    WaitPumping(kCompareWaitMs);
    const IdbStationChecks& checks = GetIdbStationChecks();
    CString comparison;
    CString text;
    // Stays undefined when no hardware comparison is set, which ends in the "Could not compare"
    // text below.
    ServiceResult code = srUndefined;
    // A Cancel pressed during the wait ends the comparison before it asks the station anything.
    if (dialog != nullptr && dialog->GetResponse() != 0)
        code = srCancel;
    else if (checks.compareHardware)
        code = checks.compareHardware(0, comparison, text);
    // Read before the cleanup, so that it tells about the comparison and not about closing the
    // dialog.
    const bool failed = !facade::NoErrorPending();
    // Put back before the dialog closes: a progress report that arrives at ProgressRpt without a
    // dialog counts as a fault.
    CBaseObject::SetProgressFunc(previous);
    running.Close();
    // The result still says that no hardware was detected; GetMacroInfo passes that text on,
    // UpdateView does not show it.
    if (failed)
        VELK_RETURN(false);

    switch (code)
    {
    case kNoInconsistencies:
        result = kNoInconsistenciesText;
        break;
    case kInconsistent:
        result = "Inconsistencies were detected.";
        details += comparison;
        inconsistent = true;
        break;
    // Reached by a Cancel during the wait and by a comparison that itself answers srCancel; both
    // disconnect the station and return false.
    case srCancel:
        CancelAndDisconnect(IDS_CANCELLED_DISCONNECT, CKolm_Obj::Get());
        break;
    case srOK: // nothing compared: the result stays
        break;
    default:
        result = "Could not compare HW and IDB: \r\n" +
                 g_serviceResultTypeConvTableObj.ID_ToText(code, CT_PLAIN_LOOKUP);
        break;
    }
    // Added whatever the code is, so a comparison without inconsistencies can still have details,
    // and after inconsistencies it follows their list.
    if (!text.IsEmpty())
        details += text + "\r\n";
    VELK_RETURN(code != srCancel);
}

// Joins two checks into one answer. Unlike the other two comparisons it does not ask for a
// connection, so it also runs on a local IDB.
ServiceResult CCompareHW_AndIDB_View::GetCheckIDBInfo(CString& idbType, CString& result, CString& details,
                                                      CKolm_Obj* station)
{
    VELK_TRACE_FUNCTION("CCompareHW_AndIDB_View::GetCheckIDBInfo()");
    (void)station;
    const IdbStationChecks& checks = GetIdbStationChecks();
    ServiceResult code = srUndefined;
    if (checks.checkIdbInfo)
        code = checks.checkIdbInfo(1, idbType, result, details);
    CString independent;
    if (checks.checkIndependent && checks.checkIndependent(independent) == kInconsistent)
    {
        // The first check's text would contradict the finding, so it is dropped: 30 from the first
        // and 29 from the second give 29 with the second text alone. If the first also found
        // something, both texts stand, one after the other.
        if (code == kNoInconsistencies)
            result.Empty();
        result += independent;
        code = kInconsistent;
    }
    VELK_RETURN(code);
}

// Gives srUndefined both when the station is not connected and when no check is set; only the
// result text tells the two apart.
ServiceResult CCompareHW_AndIDB_View::GetCheckCapabilitiesInfo(CString& result, CString& details,
                                                               CKolm_Obj* station)
{
    VELK_TRACE_FUNCTION("CCompareHW_AndIDB_View::GetCheckCapabilitiesInfo()");
    (void)station;
    result = "No Kolm SW capabilities detected";
    const int state = TerminalState();
    if (state != oms_kolm_velk_state_connected_local_IDB && state != oms_kolm_velk_state_connected)
        VELK_RETURN(srUndefined);
    const IdbStationChecks& checks = GetIdbStationChecks();
    const ServiceResult code = checks.checkKeyAttribute ? checks.checkKeyAttribute(details) : srUndefined;
    if (code == kNoInconsistencies)
        result = kNoInconsistenciesText;
    else if (code == kInconsistent)
    {
        result = "Inconsistencies were detected.\r\n";
        // Follows what the check has written. The details are therefore never empty after a
        // finding, and UpdateView enables the button.
        details += "\r\nNo other inconsistencies between IDB and Kolm SW capabilities were detected.\r\n";
    }
    else
        result = "Could not compare Kolm and IDB Capabilities.";
    VELK_RETURN(code);
}

// Runs all three checks even if the first is cancelled or fails, and sets all seven keys, so the
// caller finds each key, if need be with an empty text. The return codes are dropped because the
// texts carry the outcome.
void CCompareHW_AndIDB_View::GetMacroInfo(CMapStringToString& map, CKolm_Obj* station)
{
    VELK_TRACE_FUNCTION("CCompareHW_AndIDB_View::GetMacroInfo()");
    CString texts[7];
    bool inconsistent = false;
    (void)GetHW_IDBInfo(texts[0], texts[1], station, inconsistent);
    (void)GetCheckIDBInfo(texts[2], texts[3], texts[4], station);
    (void)GetCheckCapabilitiesInfo(texts[5], texts[6], station);
    for (int i = 0; i < 7; ++i)
        map.SetAt(kMacroKeys[i], texts[i]);
    VELK_RETURN();
}

// Gives the place in the view's client coordinates, the ones MoveWindow takes for a child window.
// They shift with scrolling, so a control scrolled above the edge has a negative top.
CRect CCompareHW_AndIDB_View::ControlRect(int id) const
{
    CRect rect;
    if (velk::ui::CWnd* const control = GetDlgItem(id))
    {
        control->GetWindowRect(&rect);
        ScreenToClient(&rect);
    }
    return rect;
}

void CCompareHW_AndIDB_View::PlaceControl(int id, const CRect& rect)
{
    if (velk::ui::CWnd* const control = GetDlgItem(id))
        control->MoveWindow(&rect);
}

void CCompareHW_AndIDB_View::SetText(int id, const CString& text)
{
    if (velk::ui::CWnd* const control = GetDlgItem(id))
        control->SetWindowText(text);
}

void CCompareHW_AndIDB_View::EnableControl(int id, bool enable)
{
    if (velk::ui::CWnd* const control = GetDlgItem(id))
        control->EnableWindow(enable ? TRUE : FALSE);
}

void CCompareHW_AndIDB_View::MoveControl(int id, int delta)
{
    CRect rect = ControlRect(id);
    rect.OffsetRect(0, delta);
    PlaceControl(id, rect);
}

void CCompareHW_AndIDB_View::ResizeControl(int id, int delta)
{
    CRect rect = ControlRect(id);
    // Only the lower edge moves; a negative delta makes the control shorter.
    rect.bottom += delta;
    PlaceControl(id, rect);
}

// Stacks result, button and details inside one group and returns the group's lower edge, from
// which the next pane is placed. All rectangles are computed before a control is moved, as each
// depends on the one above it.
int CCompareHW_AndIDB_View::LayOutPane(int groupId, int resultId, int buttonId, int detailsId,
                                       bool resultAtGroupTop, int top, int width, int groupHeight,
                                       bool detailsShown)
{
    CRect group = ControlRect(groupId);
    group.OffsetRect(0, top - group.top);
    group.right = group.left + width - 20;
    group.bottom = group.top + groupHeight;

    CRect result = ControlRect(resultId);
    // Needed for a pane whose group moves with the pane above it. The hardware group stays at its
    // own top, so its result keeps its place.
    if (resultAtGroupTop)
        result.OffsetRect(0, group.top + 20 - result.top);
    result.right = result.left + width - 30;
    // With a group height of 290 the result gets 290 / 4 - 10 = 62 pixels.
    result.bottom = result.top + groupHeight / 4 - 10;

    CRect button = ControlRect(buttonId);
    button.OffsetRect(0, result.bottom + 10 - button.top);

    CRect details = ControlRect(detailsId);
    details.OffsetRect(0, button.bottom + 10 - details.top);
    details.right = details.left + width - 30;
    // The button's height comes off the remaining three quarters: height 290 with a button of 20
    // gives 217 - 20 - 40 = 157. With the details hidden the group is then 290 - 157 = 133 high.
    details.bottom = details.top + groupHeight * 3 / 4 + button.top - button.bottom - 40;
    // A hidden details edit takes no room: its group ends where the edit's place would begin.
    if (!detailsShown)
        group.bottom = group.top + groupHeight - details.Height();

    // The hidden details edit is placed too, so that it is in position when it is shown.
    PlaceControl(groupId, group);
    PlaceControl(resultId, result);
    PlaceControl(buttonId, button);
    PlaceControl(detailsId, details);
    return group.bottom;
}

void CCompareHW_AndIDB_View::OnSize(UINT type, int cx, int cy)
{
    CFormView::OnSize(type, cx, cy);
    if (!m_ready || GetSafeHwnd() == nullptr)
        return;
    // The layout hangs from where the first group stands now, scrolled or not, so laying out again
    // does not move the picture.
    const int hardwareTop = ControlRect(IDC_HW_IDB_GROUP).top;
    const int hardwareBottom =
        LayOutPane(IDC_HW_IDB_GROUP, IDC_HW_IDB_RESULT, IDC_HW_IDB_DETAILS_BUTTON, IDC_HW_IDB_DETAILS, false,
                   hardwareTop, cx, cy / 2 - 20, m_hwDetailsShown != 0);
    // A height of 620 gives the hardware pane 620 / 2 - 20 = 290 and this one 620 / 3 - 20 = 186.
    const int capabilityBottom = LayOutPane(
        IDC_CAPABILITIES_GROUP, IDC_CAPABILITIES_RESULT, IDC_CAPABILITIES_DETAILS_BUTTON,
        IDC_CAPABILITIES_DETAILS, true, hardwareBottom + 10, cx, cy / 3 - 20, m_capabilityDetailsShown != 0);

    // The last group keeps its height: it is moved to 10 below the capabilities pane and only its
    // width follows the window.
    CRect group = ControlRect(IDC_IDB_STATUS_GROUP);
    group.OffsetRect(0, capabilityBottom + 10 - group.top);
    group.right = group.left + cx - 20;
    PlaceControl(IDC_IDB_STATUS_GROUP, group);
    CRect label = ControlRect(IDC_IDB_TYPE_LABEL);
    label.OffsetRect(0, group.top + 20 - label.top);
    PlaceControl(IDC_IDB_TYPE_LABEL, label);
    CRect typeField = ControlRect(IDC_IDB_TYPE);
    typeField.OffsetRect(0, group.top + 20 - typeField.top);
    PlaceControl(IDC_IDB_TYPE, typeField);
    CRect check = ControlRect(IDC_IDB_CHECK_RESULT);
    // Placed from the type field's new lower edge, so the type field has to be moved first.
    check.OffsetRect(0, typeField.bottom + 10 - check.top);
    check.right = check.left + cx - 30;
    PlaceControl(IDC_IDB_CHECK_RESULT, check);

    // The whole picture scrolls: from the first group's top to 15 below the last, in window pages.
    SetScrollSizes(MM_TEXT, velk::ui::CSize(group.right, group.bottom - hardwareTop + 15),
                   velk::ui::CSize(cx, cy));
}

// Here shown is a reference to the view's own flag, which OnSize reads for the layout, so it must
// be flipped before OnSize is called. The caller passes the controls below its pane, which move by
// the same amount as the group grows or shrinks.
void CCompareHW_AndIDB_View::ToggleDetails(BYTE& shown, int groupId, int buttonId, int detailsId,
                                           const int* below, int belowCount, bool scrollBack)
{
    const bool show = shown == 0;
    shown = show ? 1 : 0;
    const int sign = show ? 1 : -1;
    SetText(buttonId, show ? "Hide Details..." : "Show Details...");
    if (velk::ui::CWnd* const details = GetDlgItem(detailsId))
        details->ShowWindow(show ? SW_SHOW : SW_HIDE);
    ResizeControl(detailsId, sign * kDetailsGrowth);
    ResizeControl(groupId, sign * kGroupGrowth);
    for (int i = 0; i < belowCount; ++i)
        MoveControl(below[i], sign * kGroupGrowth);
    if (!show && scrollBack)
    {
        const int position = GetScrollPosition().y;
        if (position > 1)
            ScrollToPosition(velk::ui::CPoint(GetScrollPosition().x, position - (position - 60)));
    }
    // No size message comes from a toggle, so OnSize is called directly; it sets the final places
    // for the new flag.
    CRect window;
    GetWindowRect(&window);
    OnSize(SIZE_RESTORED, window.Width(), window.Height());
    if (!show)
    {
        // The first group comes back 5 pixels below the view's top.
        const int top = ControlRect(IDC_HW_IDB_GROUP).top;
        // At scroll position 60 with the group at -45, the new position is 60 - 45 - 5 = 10;
        // scrolling back by 50 puts the group at 5. A result below 0 becomes 0.
        const int position = GetScrollPosition().y + top - 5;
        ScrollToPosition(velk::ui::CPoint(GetScrollPosition().x, position > 0 ? position : 0));
    }
    // Draws the view and its children at once, since many controls have changed places.
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void CCompareHW_AndIDB_View::OnViewHW_IDB_Details()
{
    ToggleDetails(m_hwDetailsShown, IDC_HW_IDB_GROUP, IDC_HW_IDB_DETAILS_BUTTON, IDC_HW_IDB_DETAILS,
                  kBelowHardware, static_cast<int>(std::size(kBelowHardware)), true);
}

void CCompareHW_AndIDB_View::OnViewCheckCapabilities_Details()
{
    ToggleDetails(m_capabilityDetailsShown, IDC_CAPABILITIES_GROUP, IDC_CAPABILITIES_DETAILS_BUTTON,
                  IDC_CAPABILITIES_DETAILS, kBelowCapabilities,
                  static_cast<int>(std::size(kBelowCapabilities)), false);
}

bool CCompareHW_AndIDB_View::IsTextSelected()
{
    // A view whose window is gone withdraws itself from the manager, so that it is not asked
    // again.
    if (GetSafeHwnd() == nullptr)
    {
        if (COperationManager::GetCompareHWIDBView() == this)
            COperationManager::SetCompareHWIDBView(nullptr);
        return false;
    }
    velk::ui::CWnd* const focus = velk::ui::CWnd::GetFocus();
    if (focus == nullptr)
        return false;
    // Only a focus on one of the listed edits counts; a selection in another control or window
    // gives false.
    for (int id : kTextEdits)
        if (GetDlgItem(id) == focus)
        {
            auto* const edit = dynamic_cast<velk::ui::CEdit*>(focus);
            if (edit == nullptr)
                return false;
            int start = 0;
            int end = 0;
            edit->GetSel(start, end);
            return start < end;
        }
    return false;
}

void CCompareHW_AndIDB_View::OnEditCopy()
{
    // Goes to whatever window has the focus; an edit copies its selection, and without one it
    // copies nothing.
    if (velk::ui::CWnd* const focus = velk::ui::CWnd::GetFocus())
        focus->SendMessage(WM_COPY);
}

void CCompareHW_AndIDB_View::OnSetFocus(velk::ui::CWnd* oldWnd)
{
    CFormView::OnSetFocus(oldWnd);
    // The manager learns here which view Copy concerns. The pointer is withdrawn when the focus
    // goes, and by the destructor if it still names this view.
    COperationManager::SetCompareHWIDBView(this);
}

void CCompareHW_AndIDB_View::OnKillFocus(velk::ui::CWnd* newWnd)
{
    CFormView::OnKillFocus(newWnd);
    COperationManager::SetCompareHWIDBView(nullptr);
}

BOOL CCompareHW_AndIDB_View::OnHelpInfo(HELPINFO*)
{
    velk::ui::ShowApplicationHelp(kHelpContext);
    // TRUE marks the help request as handled.
    return TRUE;
}

const velk::ui::CommandMap* CCompareHW_AndIDB_View::GetCommandMap() const
{
    // Built at the first call and shared by all views of the class; it names the base class's map
    // as its parent.
    static const velk::ui::CommandMap map{
        CFormView::GetCommandMap(),
        {
            velk::ui::OnClicked<CCompareHW_AndIDB_View>(IDC_HW_IDB_DETAILS_BUTTON,
                                                        &CCompareHW_AndIDB_View::OnViewHW_IDB_Details),
            velk::ui::OnClicked<CCompareHW_AndIDB_View>(
                IDC_CAPABILITIES_DETAILS_BUTTON, &CCompareHW_AndIDB_View::OnViewCheckCapabilities_Details),
            velk::ui::OnCommandId<CCompareHW_AndIDB_View>(ID_EDIT_COPY,
                                                          &CCompareHW_AndIDB_View::EditCopyCommand),
        }};
    return &map;
}
