// The views that monitors keep current, on a station in memory: the status view's reports with the
// asterisk line and the monitors that did not start, none available, a cancel, a stop by the object
// model and the close after it; the paging-queue view's report and its close; software information
// read once or monitored by the bound object's kind.
#include "views_fixture.h"

#include "velk/monitors/views/display_detected_hw_info_view.h"
#include "velk/monitors/views/display_pq_status_view.h"
#include "velk/monitors/views/display_status_view.h"
#include "velk/monitors/views/display_sw_information_view.h"
#include "velk/objects/station/kolm_micro.h"
#include "velk/objects/station/sotrxc.h"
#include "velk/operation/display/display_detected_hw_info_operation.h"
#include "velk/operation/display/display_pq_status_operation.h"
#include "velk/operation/display/object_display_operations.h"

#include "general/error_handler.h"
#include "platform/ui/ui_script.h"

#include <QMessageBox>

#include <functional>
#include <string>
#include <vector>

namespace
{

using views_test::ViewsTest;

// An object with the status parameters a test gives it.
struct StatusProbe : CBaseObject
{
    // A new probe has no status parameters until Offer adds them, which is what the "none
    // available" case relies on.
    StatusProbe() : CBaseObject("Probe", 2, 5, Velk_ObjectType(-1)) {}
};

// Used both as the key in quil.offered and as the front part of each parameter path, so the two
// have to stay the same.
constexpr char kStateGroup[] = "OMS/CF/STATE";

// A test describes what the station offers in quil, opens a view through its operation and feeds
// it reports by hand. It then checks the view's text, the recorded calls and the monitor counts,
// which have to return to 0 once the views are closed.
class MonitorViewsTest : public ViewsTest
{
protected:
    void SetUp() override
    {
        ViewsTest::SetUp();
        quil.scriptMonitors = true;
    }
    void TearDown() override
    {
        // Objects local to a test body are destroyed before TearDown runs, so a test whose view
        // shows such an object has to remove the views itself; this call catches what remains. The
        // capabilities and the trace setting are global and would otherwise reach the next test.
        COperationManager::RemoveAllViews();
        g_Kolm_HasCapabilities.RemoveAll();
        EnableVelkTraces(0);
        ViewsTest::TearDown();
    }
    // The next box's text and whether it carries the icon.
    void NoteBox(QMessageBox::Icon icon)
    {
        // The handler runs later, when the box opens, so it captures the icon by value. A wrong
        // icon is appended to the text, which makes a plain comparison of boxes fail on it too.
        velk::ui::ScriptMessageBox(
            [this, icon](QMessageBox& box) -> std::optional<int>
            {
                boxes.push_back(box.text().toStdString() + (box.icon() == icon ? "" : " (another icon)"));
                return IDOK;
            });
    }
    // Three parameters of the state group; the station offers those named.
    void Offer(StatusProbe& probe, std::vector<std::string> offered)
    {
        // The probe gets all three parameters whatever is offered; one that is missing from the
        // offered list is a monitor that cannot start.
        for (const char* name : {"OPER", "ADMIN", "AVAIL"})
            probe.AddStatusParam(CString(kStateGroup) + "/" + name, "", name, 2, FuncType(0), -1);
        // "OPER" becomes "OMS/CF/STATE/OPER". The list was passed by value, so the caller's short
        // names stay usable for building the expected text.
        for (std::string& name : offered)
            name = std::string(kStateGroup) + "/" + name;
        quil.offered[kStateGroup] = offered;
    }
    CDisplayStatusView* OpenStatus(CBaseObject& object)
    {
        // Null means that no status view is left after the pump, as when nothing could be started.
        CDisplayStatusOperation::Operate(&object);
        Pump();
        return Newest<CDisplayStatusView>();
    }
};

TEST_F(MonitorViewsTest, EveryStatusReportEndsWithTheAsteriskLineAndTheMonitorsThatDidNotStart)
{
    struct Row
    {
        const char* what;
        std::vector<std::string> offered;
        std::string tail; // after the asterisk line
    };
    const Row rows[] = {
        {"all three up", {"OPER", "ADMIN", "AVAIL"}, ""},
        {"two of three up",
         {"OPER", "AVAIL"},
         "Follow status monitors can't started :\r\nOMS/CF/STATE/ADMIN\r\n"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        // Each row has its own probe, and the views are removed at the end of the loop body,
        // before the probe goes out of scope.
        StatusProbe probe;
        Offer(probe, row.offered);
        CDisplayStatusView* const view = OpenStatus(probe);
        ASSERT_NE(view, nullptr) << NewErrors();
        EXPECT_TRUE(view->IsMonitorStarted());
        EXPECT_EQ(TextOf(view), row.tail) << "before the first report";
        // The second value shows that a report replaces the text of the one before instead of
        // being added to it.
        for (const char* value : {"ENABLED", "DISABLED"})
        {
            probe.Quil_MonitorReport(view, "OMS/CF/STATE/OPER", value);
            // The lines of the parameters offered, in their order.
            std::string status;
            // Only OPER has been reported, so the others keep an empty value. In the second row
            // the first report gives "OPER: ENABLED" and "AVAIL: ", and ADMIN appears in the tail
            // alone.
            for (const std::string& name : row.offered)
                status += name + ": " + (name == "OPER" ? value : "") + "\r\n";
            EXPECT_EQ(TextOf(view), status + "\r\n" + std::string(44, '*') + "\r\n" + row.tail);
        }
        EXPECT_EQ(journal.busy, 0);
        COperationManager::RemoveAllViews();
        // The count is static and spans all objects, so 0 shows that the close left no status
        // monitor running anywhere.
        EXPECT_EQ(CBaseObject::NoOfStatusMonitors(), 0);
    }
}

TEST_F(MonitorViewsTest, AStatusViewThatStartsNothingGoesUnseen)
{
    StatusProbe bare;
    NoteBox(QMessageBox::Information);
    EXPECT_EQ(OpenStatus(bare), nullptr);
    EXPECT_EQ(boxes, std::vector<std::string>{"There are no status monitors available"});
    EXPECT_EQ(COperationManager::GetNoOfViews(), 0);

    // A cancel takes both links of the terminal object down, and nothing is left running.
    boxes.clear();
    StatusProbe probe;
    Offer(probe, {"OPER"});
    // The cancel has two halves: the hook presses Cancel on the progress dialog while the list is
    // being asked for, and the list then returns srCancel.
    quil.listResult = srCancel;
    quil.insideList = &PressProgressCancel;
    AnswerBoxes({});
    // Cleared here so that the comparisons below see just what the cancelled opening reports to
    // the frame: one empty title and one state.
    frame.titles.clear();
    frame.states.clear();
    EXPECT_EQ(OpenStatus(probe), nullptr);
    EXPECT_EQ(boxes, std::vector<std::string>{"Operation cancelled.\r\nThe Velk will be disconnected."});
    EXPECT_EQ(frame.titles, std::vector<std::string>{""});
    EXPECT_EQ(frame.states, std::vector<std::string>{"0 "});
    EXPECT_EQ(CBaseObject::NoOfStatusMonitors(), 0);
    EXPECT_EQ(COperationManager::GetNoOfViews(), 0);
    EXPECT_EQ(journal.busy, 0);
}

TEST_F(MonitorViewsTest, AStopByTheObjectModelIsToldOnceAndTheCloseStopsNothingMore)
{
    StatusProbe probe;
    Offer(probe, {"OPER", "ADMIN", "AVAIL"});
    CDisplayStatusView* const view = OpenStatus(probe);
    ASSERT_NE(view, nullptr);
    probe.Quil_MonitorReport(view, "OMS/CF/STATE/OPER", "ENABLED");
    // Kept from before the stop, so that the later comparison shows the old text intact with the
    // stop text added once.
    const std::string last = TextOf(view);
    quil.calls.clear();
    probe.StopAllMonitors(true, true, false);
    // The repeated stop must leave no second stop text in the view.
    probe.StopAllMonitors(true, true, false);
    EXPECT_EQ(TextOf(view), last + CMonitorDisplayView::kStopText);
    EXPECT_FALSE(view->IsMonitorStarted());
    // A snapshot after the stop: if the close sent another stop for monitors already stopped, the
    // list would grow and the comparison below would fail.
    const std::vector<std::string> afterStop = quil.calls;
    COperationManager::RemoveAllViews();
    EXPECT_EQ(quil.calls, afterStop);
    // This also makes the search further down meaningful: the trace line found there can come only
    // from the second close.
    EXPECT_EQ(ErrFile().find("Stop monitor for"), std::string::npos);

    // With traces on, a close that stops a running monitor says how many run.
    StatusProbe other;
    Offer(other, {"OPER"});
    ASSERT_NE(OpenStatus(other), nullptr);
    // Turned on after the view has opened, so that the close is what gets traced. TearDown turns
    // the traces off again.
    EnableVelkTraces(1);
    COperationManager::RemoveAllViews();
    EXPECT_NE(ErrFile().find("trace 1 Stop monitor for 1"), std::string::npos);
    EXPECT_EQ(CBaseObject::NoOfStatusMonitors(), 0);
}

TEST_F(MonitorViewsTest, ThePagingQueueViewShowsTheReportAndStopsItsMonitorOnlyWhileItRuns)
{
    CSOTRXC_Obj trxc(0);
    trxc.AddStatusParam("OMS/RU/TRU-0/PQ/LENGTH", "", "Paging queue length", 2, ftTRX, 0);
    // The key is the parameter's path without its last part, and the list holds full paths, the
    // same shape that Offer builds for the state group.
    quil.offered["OMS/RU/TRU-0/PQ"] = {"OMS/RU/TRU-0/PQ/LENGTH"};
    CDisplayPQ_StatusOperation::SOTRXC_Operate(&trxc);
    Pump();
    auto* const view = Newest<CDisplayPQ_StatusView>();
    ASSERT_NE(view, nullptr) << NewErrors();
    EXPECT_TRUE(view->IsMonitorStarted());
    // Called directly in place of a report from a running monitor, so the text is known exactly.
    CDisplayPQ_StatusView::UpdateStatus(view, "Paging queue length: 3\r\n");
    EXPECT_EQ(TextOf(view), "Paging queue length: 3\r\n");

    // Told by the object model, then closed: one stop of the monitor.
    quil.calls.clear();
    trxc.StopAllMonitors(true, true, false);
    EXPECT_EQ(TextOf(view), std::string("Paging queue length: 3\r\n") + CMonitorDisplayView::kStopText);
    EXPECT_FALSE(view->IsMonitorStarted());
    // The object keeps its parameters after the stop. The refusal at the end of the test therefore
    // comes from the station offering nothing, not from an object without parameters.
    EXPECT_TRUE(trxc.GetPQ_StatusParams().GetSize() > 0);
    const std::vector<std::string> afterStop = quil.calls;
    COperationManager::RemoveAllViews();
    EXPECT_EQ(quil.calls, afterStop);
    EXPECT_EQ(CBaseObject::NoOfMonitors(), 0);

    // Nothing offered: the box, and no view.
    quil.offered.clear();
    NoteBox(QMessageBox::Information);
    CDisplayPQ_StatusOperation::SOTRXC_Operate(&trxc);
    Pump();
    // The whole list is compared, so this also shows that no other box was noted earlier in the
    // test.
    EXPECT_EQ(boxes, std::vector<std::string>{"There are no status monitors available"});
    EXPECT_EQ(COperationManager::GetNoOfViews(), 0);
}

TEST_F(MonitorViewsTest, SoftwareInformationIsReadOnceOnlyFromAConnectedStationOfferingIt)
{
    CKolm_MicroObj micro(1);
    struct Row
    {
        const char* what;
        int state;
        bool capability4;
        CBaseObject* object;
        // Both operations have this signature, so a row can pick the entry point together with the
        // object it is meant for.
        void (*operate)(CBaseObject*);
        bool readOnce;
    };
    // Reading once needs both state 5 and the capability. The last two rows each take one of them
    // away and must start monitors instead.
    const Row rows[] = {
        {"connected with 4", 5, true, Station(), &CDisplaySW_InformationOperation::OperateOnKolm, true},
        {"a micro station connected with 4", 5, true, &micro,
         &CDisplaySW_InformationOperation::OperateOnKolm_Micro, true},
        {"disconnected", 2, true, Station(), &CDisplaySW_InformationOperation::OperateOnKolm, false},
        {"without 4", 5, false, Station(), &CDisplaySW_InformationOperation::OperateOnKolm, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        SetState(row.state);
        g_Kolm_HasCapabilities.RemoveAll();
        // In the last row the key is present with the value false, so a check for mere presence of
        // the key would take the wrong branch.
        g_Kolm_HasCapabilities.SetAt(kcSoftwareOnRequest, row.capability4);
        monitors.events.clear();
        boxes.clear();
        // Armed in every row, although the box is expected only in the rows that read once. An
        // unused handler is dropped by ClearScripts further down; otherwise it would still be
        // waiting in the next row.
        NoteBox(QMessageBox::Warning);
        row.operate(row.object);
        Pump();
        auto* const view = Newest<CDisplaySW_InformationView>();
        ASSERT_NE(view, nullptr);
        std::vector<std::string> starts;
        // Other events may be recorded as well, so the starts are picked out by their prefix.
        // Having none is the sign of a single read.
        for (const std::string& event : monitors.events)
            if (event.rfind("start ", 0) == 0)
                starts.push_back(event);
        EXPECT_EQ(starts.empty(), row.readOnce) << NewErrors();
        if (row.readOnce)
        {
            // This station answers no read: the box, and the text stays empty.
            EXPECT_EQ(boxes, std::vector<std::string>{"An error occured while recieving SW information"});
            EXPECT_EQ(TextOf(view), "");
        }
        else
        {
            EXPECT_EQ(TextOf(view), "") << "nothing until the first report";
            const CString report = "DXU SW: CXP 901 0001 R1A\r\n";
            CDisplaySW_InformationView::UpdateSW_Information(view, &report);
            EXPECT_EQ(TextOf(view), report.GetString());
        }
        velk::ui::ClearScripts();
        // Cleared before the close, so that a start found in the loop below can only have been
        // caused by closing the view.
        monitors.events.clear();
        COperationManager::RemoveAllViews();
        // The close stops the view's monitors by its kind, also after a read once.
        for (const std::string& event : monitors.events)
            EXPECT_NE(event.rfind("start ", 0), 0u) << event;
    }
}

// The four views as the user sees them.
TEST_F(MonitorViewsTest, TheViewsPictures)
{
    // The probe, the trxc object and the software text live outside the lambdas, which capture
    // them by reference, and they have to outlast the views that show them.
    StatusProbe probe;
    Offer(probe, {"OPER", "AVAIL"});
    CSOTRXC_Obj trxc(0);
    trxc.AddStatusParam("OMS/RU/TRU-0/PQ/LENGTH", "", "Paging queue length", 2, ftTRX, 0);
    quil.offered["OMS/RU/TRU-0/PQ"] = {"OMS/RU/TRU-0/PQ/LENGTH"};
    const CString software = "DXU SW: CXP 901 0001 R1A\r\n";
    // Each entry opens one view, gives it a fixed text where it needs one and returns it. A null
    // is passed on instead of being used, so that the loop's assertion reports it.
    const std::function<CRuledDisplayView*()> opens[] = {
        [&]() -> CRuledDisplayView*
        {
            CDisplayStatusView* const view = OpenStatus(probe);
            if (view != nullptr)
                probe.Quil_MonitorReport(view, "OMS/CF/STATE/OPER", "ENABLED");
            return view;
        },
        [&]() -> CRuledDisplayView*
        {
            CDisplayPQ_StatusOperation::SOTRXC_Operate(&trxc);
            Pump();
            auto* const view = Newest<CDisplayPQ_StatusView>();
            if (view != nullptr)
                CDisplayPQ_StatusView::UpdateStatus(view, "Paging queue length: 3\r\n");
            return view;
        },
        [&]() -> CRuledDisplayView*
        {
            CDisplaySW_InformationOperation::OperateOnKolm(Station());
            Pump();
            auto* const view = Newest<CDisplaySW_InformationView>();
            if (view != nullptr)
                CDisplaySW_InformationView::UpdateSW_Information(view, &software);
            return view;
        },
        [&]() -> CRuledDisplayView*
        {
            CDisplayDetectedHW_InfoOperation::Operate(Station());
            Pump();
            return Newest<CDisplayDetectedHW_InfoView>();
        },
    };
    for (const auto& open : opens)
    {
        // Earlier views stay open while the next one is opened, and Newest still finds the right
        // one because it looks at the last index. The assertion comes before the trace, which
        // reads the view's rule.
        CRuledDisplayView* const view = open();
        ASSERT_NE(view, nullptr);
        SCOPED_TRACE(view->Rule().viewClass);
        ExpectPicture(view);
    }
    // The views close before the objects they show go.
    COperationManager::RemoveAllViews();
}

} // namespace
