// The one shape of every display view: a view class takes its row of the family's table (kind, form,
// one view per object), binds its object and fills its edit to the view at once, keeps the 5-pixel
// margin on every resize, and runs each wait on the station under its class's own progress dialog.
// The wait ends on every road (done, cancelled, a stored error) with the dialog gone, the object
// model's progress callback cleared, and the busy state and the mouse capture given back; while any
// progress dialog is up a second wait is refused, since it would take the first one's dialog. A view
// kept up to date by a monitor stops it with the family's stop text, and stops it unseen when it closes.
#pragma once

#include "velk/monitors/views/display_view_rules.h"
#include "velk/objects/base_object.h"
#include "velk/operation/display/base_display_view.h"

#include "general/conv_tables.h"

#include <functional>
#include <utility>

class CProgressDialog;

class CRuledDisplayView : public CBaseDisplayView
{
public:
    const DisplayViewRule& Rule() const { return m_rule; }
    bool IsReady() const { return m_bReady != 0; }
    int BindObject(CBaseObject* object, int selector) override;
    // The object bound and the view filled, as the member fills it; nonzero from a view with nothing
    // to show.
    virtual int SetObject(CBaseObject* object) = 0;

    // The edit's text; setting it does nothing once the window has gone.
    CString Text() const;
    void SetText(const CString& text);

    // How a wait on the station ended.
    struct LongCall
    {
        bool refused = false;       // another progress dialog was up: nothing ran
        bool storedError = false;   // the call left an error pending: the caller ends at once
        bool cancelPressed = false; // the progress dialog answered Cancel while the call ran
        ServiceResult result = srOK;
    };

protected:
    explicit CRuledDisplayView(const DisplayViewRule& rule);
    void OnSize(UINT type, int cx, int cy) override;

    // The family's head of SetObject: bound, ready, the edit filling the view.
    void BindHead(CBaseObject* object);
    // `call` under the class's progress dialog (`dialog`, polled through `report`).
    LongCall RunUnderProgress(CProgressDialog*& dialog, ObjectProgressFunc report,
                              const std::function<ServiceResult()>& call);
    // After a wait that ended cancelled (`wait`): when the user pressed Cancel, the message, both links of
    // `object` down, everything refreshed. A wait the dropped link ended has been told by the link
    // already, which is down: nothing more is said or done.
    void CancelAndDisconnect(const LongCall& wait, CBaseObject* object);
    void CancelAndDisconnect(const LongCall& wait) { CancelAndDisconnect(wait, m_pObject); }
    // The Cancel flag of the class's dialog; with none the assertion, and the call goes on.
    static int PollProgress(CProgressDialog* dialog);

    int m_bReady = 0;

private:
    const DisplayViewRule& m_rule;
};

// The row of a view class of the family; a class without one is a fault of the program.
const DisplayViewRule& DisplayViewRuleOf(const velk::ui::CRuntimeClass* viewClass);

// A member whose text a monitor of its object keeps up to date.
class CMonitorDisplayView : public CRuledDisplayView
{
public:
    // Appended to the text when a running monitor stops.
    static constexpr char kStopText[] = "\r\n***********************\r\n      Status Monitor stopped. \r\n ";

    // How a member's object stops what it runs for the view, the assertion of a member never bound (as
    // the member names its object), and the condition under which a closing view stops its running
    // monitor (null: always).
    struct MonitorStop
    {
        void (*stop)(CBaseObject& object, void* view);
        const char* unbound;
        bool (*stopsOnClose)();
    };
    // The report monitors the object runs for the view.
    static const MonitorStop kObjectMonitors;
    // The status view's: the object's status monitors, only while any runs, its object named `m_obj`.
    static const MonitorStop kStatusMonitors;

    bool IsMonitorStarted() const { return m_bMonitorStarted != 0; }
    // The object's monitor of this view stopped and the stop text appended, when it runs.
    void StopMonitor();

protected:
    explicit CMonitorDisplayView(const DisplayViewRule& rule, const MonitorStop& stop = kObjectMonitors);
    // How the start of a view's monitors ended, handed back as the view's answer: running, told
    // `unavailable` when none could start, or cancelled (both links of `disconnect` taken down). A start
    // refused under another operation's dialog leaves nothing to show.
    int EndStatusStart(const LongCall& start, CBaseObject* disconnect,
                       const char* unavailable = "There are no status monitors available");
    // A running monitor is stopped without a text.
    ~CMonitorDisplayView() override;

    int m_bMonitorStarted = 0;

private:
    const MonitorStop m_stop;
};

// A member class `View` over `Base` (the family's shape, or its monitor views'): its own progress
// dialog and progress callback.
template <class View, class Base = CRuledDisplayView> class CDisplayViewOf : public Base
{
public:
    static int ProgressReport(int, const CString&) { return Base::PollProgress(m_progressDialog); }
    static CProgressDialog* GetProgressDialog() { return m_progressDialog; }

protected:
    template <class... Args>
    explicit CDisplayViewOf(Args&&... args)
        : Base(DisplayViewRuleOf(View::ThisRuntimeClass()), std::forward<Args>(args)...)
    {
    }
    typename Base::LongCall RunLong(const std::function<ServiceResult()>& call)
    {
        return this->RunUnderProgress(m_progressDialog, &ProgressReport, call);
    }

private:
    static inline CProgressDialog* m_progressDialog = nullptr;
};
