// The monitor view against the station simulator over TCP/IP with the real Quil client: two objects'
// monitors started, the station's value changes shown as time-stamped blocks, a start the station
// refuses told once in the view, the link dropped ending the view with its stop text once, and a Cancel
// in the first start ending the starts.
#include "known_monitor.h"
#include "station_link_fixture.h"

#include "velk/objects/units/dxu.h"
#include "velk/operation/display/display_frame_window.h"
#include "velk/operation/display/display_monitor_view.h"
#include "velk/operation/display/display_operation.h"
#include "velk/resources/result_view_resources.h"

#include "common/monitor_object_table.h"
#include "platform/ui/locale_date.h"
#include "platform/ui/tests/ui_test_environment.h"

#include <QLocale>

#include <string>

namespace
{

using namespace velk::resources;
using operation_test::Unstamped;
using View = CDisplayMonitorView;

class MonitorViewStationTest : public operation_test::StationLinkTest
{
protected:
    MonitorViewStationTest() : StationLinkTest({{0, 0, 'E'}, {7, 0, 'E'}}, 2, &QuilClientAdapter()) {}
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        StationLinkTest::SetUp();
        if (HasFatalFailure())
            return;
        known = operation_test::FirstKnownMonitor();
        ASSERT_FALSE(known.internalName.IsEmpty());
        ASSERT_TRUE(window.Open(900, 800));
        Pump();
    }
    void TearDown() override
    {
        COperationManager::RemoveAllViews();
        window.Close([] { Pump(); });
        StationLinkTest::TearDown();
        QLocale::setDefault(QLocale::system());
    }
    // A view over the objects, each with the monitors of the names.
    View* Start(const std::vector<std::pair<CBaseObject*, std::vector<CString>>>& objects)
    {
        CDisplayFrameWindow* const frame =
            display_operation::OpenDisplayFrame(IDD_MONITOR_FORM, RUNTIME_CLASS(CDisplayMonitorView));
        auto* const view = frame != nullptr ? dynamic_cast<View*>(frame->GetView()) : nullptr;
        if (view == nullptr)
            return nullptr;
        CArray<Quil_MonitoredObject*> records;
        for (const auto& [object, names] : objects)
        {
            auto* const record = new Quil_MonitoredObject;
            record->object = object;
            record->objectType = int(object->GetVelk_ObjectType());
            record->index = object->GetIndex();
            for (const CString& name : names)
                record->monitors.Add(Quil_Monitor{name, DisplayName(name)});
            records.Add(record);
        }
        view->SetObject(records, 0, "");
        Pump();
        return view;
    }
    static CString DisplayName(const CString& internalName)
    {
        const auto& rows = *g_monitorObjectTable.InternalNameList();
        CString shown;
        for (INT_PTR i = 0; i < rows.GetSize() && shown.IsEmpty(); ++i)
            if (rows[i].internalName == internalName)
                g_monitorObjectTable.GetMonitorName(rows[i].internalId, shown);
        return shown;
    }
    std::string Block(CBaseObject& object, const CString& monitor, const std::string& text) const
    {
        CString name;
        object.GetName(name);
        return std::string("@\r\n") + name.GetString() + ":\r\n  " + monitor.GetString() + ":\r\n" + text +
               "\r\n\r\n";
    }

    operation_test::MainWindow window;
    operation_test::KnownMonitor known;
};

} // namespace

TEST_F(MonitorViewStationTest, TheStationsReportsBecomeBlocksUntilTheLinkDropsAndTheStopTextIsOnce)
{
    station_sim::QuilNewServer& sim = station.Quil().NewDialect();
    sim.SetMonitor("DX:", known.internalName.GetString(), "");
    CDXU_Obj* const dxu = CObjectManager::Get()->GetDXU_Obj();
    CKolm_Obj* const kolm = CKolm_Obj::Get();
    ASSERT_NE(dxu, nullptr);
    ASSERT_NE(kolm, nullptr);
    // A second monitor of the table that the station does not have: its start is refused.
    CString absent;
    CString absentName;
    const auto& rows = *g_monitorObjectTable.InternalNameList();
    for (INT_PTR i = 0; i < rows.GetSize() && absent.IsEmpty(); ++i)
    {
        CString path;
        CString name;
        g_monitorObjectTable.GetMonitorInternalName(rows[i].internalId, path, name);
        // The external alarms' monitors run through the station's alarm handling instead.
        if (name != known.internalName && g_monitorObjectTable.MonitorExists(name) &&
            path.Find("OMS/EXTAL") != 0)
        {
            absent = name;
            g_monitorObjectTable.GetMonitorName(rows[i].internalId, absentName);
        }
    }
    ASSERT_FALSE(absent.IsEmpty());
    View* const view = Start({{dxu, {known.internalName}}, {kolm, {known.internalName, absent}}});
    ASSERT_NE(view, nullptr) << NewErrors();
    EXPECT_TRUE(view->IsMonitoring());
    EXPECT_EQ(CProgressDialog::GetProgressDialog(), nullptr);
    const std::string refused = Block(*kolm, absentName, "Could not start monitor");
    const std::string started = Unstamped(view->Text());
    EXPECT_EQ(started.rfind(refused, 0), 0u) << started;
    // The link and the object both tell of the refusal; the user reads it once.
    EXPECT_EQ(started.find("Could not start monitor", refused.size()), std::string::npos) << started;

    // One value change reaches both objects' monitors of that unit; the first record of each object
    // gets its block.
    sim.SetMonitor("DX:", known.internalName.GetString(), "17");
    EXPECT_TRUE(
        velk::ui::test::PumpUntil([&] { return Unstamped(view->Text()).find("17") != std::string::npos; }))
        << view->Text().GetString() << NewErrors();
    velk::ui::test::PumpUntil([] { return false; }, 300);
    const std::string shown = Unstamped(view->Text());
    EXPECT_NE(shown.find(Block(*dxu, known.displayName, "17")), std::string::npos) << shown;
    EXPECT_EQ(shown.rfind(started, 0), 0u) << "appended after what was there";

    // The station goes: the stop text once, the view no longer monitoring.
    AnswerBoxes({});
    const CString before = view->Text();
    stationTcp.reset();
    EXPECT_TRUE(velk::ui::test::PumpUntil([] { return !Connected(); }));
    velk::ui::test::PumpUntil([] { return false; }, 500);
    EXPECT_FALSE(view->IsMonitoring());
    EXPECT_EQ(std::string(view->Text().GetString()),
              std::string(before.GetString()) + "\r\n" + View::kStopText);
    COperationManager::RemoveAllViews();
}

// A Cancel while the first object's start waits for the station ends the starts: the user is told,
// both links go down and the second object's monitor is never asked for.
TEST_F(MonitorViewStationTest, ACancelInTheFirstStartEndsTheStartsAndDisconnects)
{
    station_sim::QuilNewServer& sim = station.Quil().NewDialect();
    sim.SetMonitor("DX:", known.internalName.GetString(), "");
    station.Quil().Script("DX:PLS>MONITOR ENABLE", station_sim::QuilReply{{}, 0, false});
    CDXU_Obj* const dxu = CObjectManager::Get()->GetDXU_Obj();
    ASSERT_NE(dxu, nullptr);
    AnswerBoxes({});
    const UINT_PTR timer = SetTimer(nullptr, 0, 300, &operation_test::PressCancel);
    View* const view = Start({{dxu, {known.internalName}}, {CKolm_Obj::Get(), {known.internalName}}});
    KillTimer(nullptr, timer);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(boxes, std::vector<std::string>{"Operation cancelled.\r\nThe Velk will be disconnected."});
    EXPECT_FALSE(Connected());
    EXPECT_EQ(QuilClientAdapter().GetQuil_State(), dstDisconnected);
    int enables = 0;
    for (const std::string& command : Heard())
        enables += command.find("PLS>MONITOR ENABLE") != std::string::npos ? 1 : 0;
    EXPECT_EQ(enables, 1) << testing::PrintToString(Heard());
    EXPECT_EQ(CProgressDialog::GetProgressDialog(), nullptr);
    COperationManager::RemoveAllViews();
}
