// The display operations with windows of their own beyond the object displays: the paging-queue
// status of a TRX, the detected hardware, the battery backup-time test's parameters and result, and
// the station software download. Their entries (by cabinet type, revision, units and family) and
// their flows on real frames offscreen with the view double: reuse, replacement in place, the hidden
// frames, and the refused second download window.
#include "display_fixture.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/station/managed_objects.h"
#include "velk/objects/station/site_objects.h"
#include "velk/objects/station/station_objects.h"
#include "velk/objects/units/dxu.h"
#include "velk/objects/units/ecu.h"
#include "velk/operation/display/display_battery_backup_time_test_parameters_operation.h"
#include "velk/operation/display/display_battery_backup_time_test_result_operation.h"
#include "velk/operation/display/display_detected_hw_info_operation.h"
#include "velk/operation/display/display_kolm_sw_download_operation.h"
#include "velk/operation/display/display_pq_status_operation.h"
#include "velk/operation/display/object_display_operations.h"

#include <optional>
#include <string>
#include <vector>

namespace
{

using operation_test::CDoubleDisplayView;
using operation_test::DisplayOperationTest;

// The entry of that text in one class's own table; none when it has none (or it is there twice).
std::optional<OperStruct> Entry(COperationTable& table, UINT nameID)
{
    std::optional<OperStruct> found;
    for (int i = 0; i < table.OwnCount(); ++i)
        if (table.Own(i).nameID == nameID)
        {
            if (found.has_value())
                return std::nullopt;
            found = table.Own(i);
        }
    return found;
}

int Top(CBaseDisplayView* view)
{
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    view->GetParentFrame()->GetWindowPlacement(&placement);
    return placement.rcNormalPosition.top;
}

using WindowOperationTest = DisplayOperationTest;

TEST_F(WindowOperationTest, EntriesOfTheStationAndTheTransceivers)
{
    struct Row
    {
        COperationTable* table;
        UINT name;
        UINT footer;
        UINT enabled;
        UINT expected;
        int itemType;
    };
    // Made with the operation manager, and after an update no entry is doubled.
    COperationManager::Get()->Update();
    const Row rows[] = {
        {&CSOTRXC_Obj::OperTable(), 46251, 46250, 16, 16, 2},
        {&CKolm_Obj::OperTable(), 46155, 46154, 28, 0, 2},
        {&CKolm_Obj::OperTable(), 46168, 46167, 28, 28, 2},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        const std::optional<OperStruct> entry = Entry(*row.table, row.name);
        ASSERT_TRUE(entry.has_value());
        EXPECT_EQ(entry->footerID, row.footer);
        EXPECT_EQ(entry->enabledMask, row.enabled);
        EXPECT_EQ(entry->expectedMask, row.expected);
        EXPECT_EQ(entry->itemType, row.itemType);
        EXPECT_EQ(entry->popupType, 5);
    }
    // Connected without an IDB the download entry is enabled, detected hardware too.
    SetState(3);
    CKolm_Obj* const station = CKolm_Obj::Get();
    for (int i = 0; i < station->GetNoOfOperations(); ++i)
    {
        const UINT name = station->GetOperationNameID(i);
        EXPECT_TRUE((name != 46168 && name != 46155) || station->IsOperationEnabled(i)) << name;
    }
}

TEST_F(WindowOperationTest, MicroStationEntriesAndWindows)
{
    struct Row
    {
        UINT name;
        UINT mainMask;
        BYTE otherCabinet;
        UINT otherMask;
    };
    // Status and software information on every cabinet; the download on the main unit's only.
    COperationManager::Get()->Update();
    const Row rows[] = {{46307, 16, 1, 16}, {46309, 16, 1, 16}, {46168, 24, 0, 0}};
    auto& table = static_cast<CKolm_MicroOperTable&>(CKolm_MicroObj::OperTable());
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        int entries = 0;
        for (int i = 0; i < table.EntryCount(); ++i)
            if (table.Entry(i).nameID == row.name)
            {
                ++entries;
                EXPECT_EQ(table.Entry(i).enabledMask, row.mainMask);
                EXPECT_EQ(table.Entry(i).otherCabinet, row.otherCabinet);
                EXPECT_EQ(table.Entry(i).otherCabinetMask, row.otherMask);
                EXPECT_EQ(table.Entry(i).itemType, 2);
                EXPECT_EQ(table.Entry(i).popupType, 5);
            }
        EXPECT_EQ(entries, 1);
    }

    // The software information of a cabinet: the view reads the micro station's (selector 2).
    CKolm_MicroObj micro(0);
    CDoubleDisplayView::nextKind = 4;
    CDisplaySW_InformationOperation::OperateOnKolm_Micro(&micro);
    Pump();
    ASSERT_EQ(COperationManager::GetNoOfViews(), 1);
    EXPECT_EQ(CDoubleDisplayView::lastSelector, 2);
    EXPECT_EQ(Title(COperationManager::GetView(0)), NameOf(&micro) + " Software Information");
    // Its download window, and a second one refused.
    CDoubleDisplayView::nextKind = 16;
    AnswerBoxes({}, 2);
    CDisplayKolm_SW_DownloadOperation::OperateOnMicroKolm(&micro);
    CDisplayKolm_SW_DownloadOperation::OperateOnMicroKolm(&micro);
    velk::ui::ClearScripts();
    CDoubleDisplayView::nextKind = 2;
    EXPECT_EQ(COperationManager::GetNoOfViews(), 2);
    EXPECT_EQ(boxes, std::vector<std::string>{
                         "The Kolm Software Download is already running, please close it and try again"});
    COperationManager::RemoveAllViews();
    Pump();
}

TEST_F(WindowOperationTest, BatteryResultEntryByCabinetType)
{
    struct Row
    {
        int cabinet;
        bool onEcu;
        bool onDxu;
    };
    const Row rows[] = {{4, true, false},  {1, true, false},  {9, false, true},
                        {46, false, true}, {5, false, false}, {48, false, false}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.cabinet);
        SetCabinetType(row.cabinet);
        CDisplayBatteryBackupTimeTestResultOperation::InitOperations();
        CDisplayBatteryBackupTimeTestResultOperation::InitOperations();
        const std::optional<OperStruct> ecu = Entry(CECU_Obj::OperTable(), 46151);
        const std::optional<OperStruct> dxu = Entry(CDXU_Obj::OperTable(), 46151);
        EXPECT_EQ(ecu.has_value(), row.onEcu);
        EXPECT_EQ(dxu.has_value(), row.onDxu);
        for (const std::optional<OperStruct>& entry : {ecu, dxu})
            if (entry.has_value())
            {
                EXPECT_EQ(entry->enabledMask, 16u);
                EXPECT_EQ(entry->expectedMask, 16u);
            }
    }
}

TEST_F(WindowOperationTest, BatteryParametersOfferedByRevisionUnitsAndFamily)
{
    struct Row
    {
        const char* what;
        std::vector<std::tuple<int, int, char>> units;
        OMS_kolm_struct_rev_type revision;
        int cabinet;
        bool offered;
    };
    const std::vector<std::tuple<int, int, char>> base = {{0, 0, 'E'}, {7, 0, 'E'}};
    auto with = [&base](std::vector<std::tuple<int, int, char>> more)
    {
        more.insert(more.begin(), base.begin(), base.end());
        return more;
    };
    const Row rows[] = {
        {"BFU and battery", with({{6, 0, 'E'}, {13, 0, 'E'}}), oms_kolm_struct_rev_12_0, 2, true},
        {"BDM and battery", with({{46, 0, 'E'}, {13, 0, 'E'}}), oms_kolm_struct_rev_55_0, 2, true},
        {"revision 93", with({{6, 0, 'E'}, {13, 0, 'E'}}), oms_kolm_struct_rev_11_9, 2, false},
        {"no battery", with({{6, 0, 'E'}, {46, 0, 'E'}}), oms_kolm_struct_rev_55_0, 2, false},
        {"battery alone", with({{13, 0, 'E'}}), oms_kolm_struct_rev_55_0, 2, false},
        {"newer family", with({{6, 0, 'E'}, {13, 0, 'E'}}), oms_kolm_struct_rev_55_0, 48, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        BuildStation(row.units, 5, {}, row.revision);
        SetCabinetType(row.cabinet);
        CDisplayBatteryBackupTimeTestParametersOperation::InitOperations();
        const std::optional<OperStruct> entry = Entry(CKolm_Obj::OperTable(), 46149);
        ASSERT_EQ(entry.has_value(), row.offered);
        if (!entry.has_value())
            continue;
        EXPECT_EQ(entry->footerID, 46148u);
        EXPECT_EQ(entry->enabledMask, 26u);
        EXPECT_EQ(entry->expectedMask, 0u);
        EXPECT_EQ(entry->itemType, 2);
        EXPECT_EQ(entry->popupType, 5);
    }
}

TEST_F(WindowOperationTest, PagingQueueReusedAndDestroyedUnseenWithoutAMonitor)
{
    CSOTRXC_Obj* const trx = CObjectManager::Get()->GetSOTRXC_Obj(1);
    ASSERT_NE(trx, nullptr);
    CDoubleDisplayView::nextKind = 9;
    CDoubleDisplayView::bindAnswer = 11;
    CDisplayPQ_StatusOperation::SOTRXC_Operate(trx);
    Pump();
    EXPECT_EQ(COperationManager::GetNoOfViews(), 0) << "no monitor started: never shown";
    EXPECT_EQ(CDoubleDisplayView::binds, 1);

    CDoubleDisplayView::bindAnswer = 0;
    CDisplayPQ_StatusOperation::SOTRXC_Operate(trx);
    CDisplayPQ_StatusOperation::SOTRXC_Operate(trx);
    Pump();
    ASSERT_EQ(COperationManager::GetNoOfViews(), 1);
    EXPECT_EQ(CDoubleDisplayView::binds, 2) << "the open window came to the front";
    CBaseDisplayView* const view = COperationManager::GetView(0);
    EXPECT_EQ(Title(view), NameOf(trx) + " PQ Status");
    EXPECT_TRUE(view->GetParentFrame()->IsWindowVisible());
    CDoubleDisplayView::nextKind = 2;
}

TEST_F(WindowOperationTest, DetectedHardwareReplacedInTheSamePlace)
{
    CKolm_Obj* const station = CKolm_Obj::Get();
    CDoubleDisplayView::nextKind = 2;
    CDisplayFrameWindow::SetVerticalPlacement(0);
    // A status window first, so that the detected hardware is not in the first place.
    CDisplayFrameWindow* const first = display_operation::OpenDisplayFrame(velk::resources::IDD_DISPLAY_FORM,
                                                                           RUNTIME_CLASS(CDoubleDisplayView));
    ASSERT_NE(first, nullptr);
    CDoubleDisplayView::nextKind = 11;
    CDisplayDetectedHW_InfoOperation::Operate(station);
    Pump();
    ASSERT_EQ(COperationManager::GetNoOfViews(), 2);
    CBaseDisplayView* const old = COperationManager::GetView(1);
    EXPECT_EQ(Title(old), "Detected HW Information");
    const int place = Top(old);
    // Another window below it, then the detected hardware again.
    CDoubleDisplayView::nextKind = 2;
    display_operation::OpenDisplayFrame(velk::resources::IDD_DISPLAY_FORM, RUNTIME_CLASS(CDoubleDisplayView));
    Pump();
    CDoubleDisplayView::nextKind = 11;
    CDisplayDetectedHW_InfoOperation::Operate(station);
    Pump();
    CDoubleDisplayView::nextKind = 2;
    EXPECT_EQ(COperationManager::GetNoOfViews(), 3) << "the old window went";
    EXPECT_EQ(CDoubleDisplayView::binds, 2) << "the report built afresh";
    int index = -1;
    CBaseDisplayView* const replaced = display_operation::FindOpenView(11, station, index);
    ASSERT_NE(replaced, nullptr);
    EXPECT_NE(replaced, old);
    EXPECT_EQ(Top(replaced), place);
    EXPECT_TRUE(replaced->GetParentFrame()->IsWindowVisible());
}

TEST_F(WindowOperationTest, BatteryWindows)
{
    BuildStation({{0, 0, 'E'}, {7, 0, 'E'}, {2, 0, 'E'}}, 5);
    CECU_Obj* const ecu = CObjectManager::Get()->GetECU_Obj(0);
    ASSERT_NE(ecu, nullptr);
    // The result: titled with the unit's name, the view given its FuncType; again brought to the front.
    CDoubleDisplayView::nextKind = 14;
    CDisplayBatteryBackupTimeTestResultOperation::OperateECU(ecu);
    CDisplayBatteryBackupTimeTestResultOperation::OperateECU(ecu);
    Pump();
    ASSERT_EQ(COperationManager::GetNoOfViews(), 1);
    EXPECT_EQ(CDoubleDisplayView::binds, 1);
    EXPECT_EQ(CDoubleDisplayView::lastSelector, 2) << "the ECU's FuncType";
    EXPECT_EQ(Title(COperationManager::GetView(0)), "Battery Backup Time Test Result for " + NameOf(ecu));

    // The parameters: hidden without a user interface, but bound to the station.
    CDoubleDisplayView::nextKind = 13;
    g_visualMode = 0;
    CDisplayBatteryBackupTimeTestParametersOperation::Operate(CKolm_Obj::Get());
    g_visualMode = 1;
    Pump();
    CDoubleDisplayView::nextKind = 2;
    int index = -1;
    CBaseDisplayView* const parameters = display_operation::FindOpenView(13, CKolm_Obj::Get(), index);
    ASSERT_NE(parameters, nullptr);
    EXPECT_EQ(Title(parameters), "Battery Backup Time Test Parameters");
    EXPECT_FALSE(parameters->GetParentFrame()->IsWindowVisible());
    EXPECT_EQ(parameters->GetObject(), CKolm_Obj::Get());
}

TEST_F(WindowOperationTest, TheBatteryEntriesOpenTheirOwnClassAndAViewOfTheKindCountsForBoth)
{
    CKolm_Obj* const station = CKolm_Obj::Get();
    // Kind 13 has two view classes: the class installed for the kind alone is not the entry's.
    SetNamedDisplayViewClass(kNamed[0], nullptr);
    SetDisplayViewClass(13, RUNTIME_CLASS(CDoubleDisplayView));
    CDoubleDisplayView::nextKind = 13;
    CDisplayBatteryBackupTimeTestParametersOperation::Operate(station);
    Pump();
    SetDisplayViewClass(13, nullptr);
    EXPECT_EQ(COperationManager::GetNoOfViews(), 0);
    EXPECT_EQ(CDoubleDisplayView::binds, 0);

    // A view of kind 13 open on the station, of whichever class, is the one the entry brings forward.
    CDisplayFrameWindow* const frame = display_operation::OpenDisplayFrame(velk::resources::IDD_DISPLAY_FORM,
                                                                           RUNTIME_CLASS(CDoubleDisplayView));
    ASSERT_NE(frame, nullptr);
    auto* const open = dynamic_cast<CBaseDisplayView*>(frame->GetView());
    ASSERT_NE(open, nullptr);
    open->BindObject(station, 0);
    SetNamedDisplayViewClass(kNamed[0], RUNTIME_CLASS(CDoubleDisplayView));
    CDisplayBatteryBackupTimeTestParametersOperation::Operate(station);
    Pump();
    CDoubleDisplayView::nextKind = 2;
    EXPECT_EQ(COperationManager::GetNoOfViews(), 1);
    EXPECT_EQ(CDoubleDisplayView::binds, 1);
}

TEST_F(WindowOperationTest, SecondDownloadWindowRefused)
{
    CKolm_Obj* const station = CKolm_Obj::Get();
    CDoubleDisplayView::nextKind = 16;
    AnswerBoxes({}, 2);
    CDisplayKolm_SW_DownloadOperation::OperateOnKolm(station);
    Pump();
    ASSERT_EQ(COperationManager::GetNoOfViews(), 1);
    CBaseDisplayView* const view = COperationManager::GetView(0);
    EXPECT_EQ(Title(view), "Kolm Software Download");
    EXPECT_EQ(view->GetParentFrame()->m_nIDHelp, 6042u) << "the download frame's own resource";
    EXPECT_TRUE(boxes.empty());
    CDisplayKolm_SW_DownloadOperation::OperateOnKolm(station);
    Pump();
    velk::ui::ClearScripts();
    CDoubleDisplayView::nextKind = 2;
    EXPECT_EQ(boxes, std::vector<std::string>{
                         "The Kolm Software Download is already running, please close it and try again"});
    EXPECT_EQ(COperationManager::GetNoOfViews(), 1);
    EXPECT_EQ(COperationManager::GetView(0), view) << "the open window untouched";
    EXPECT_EQ(CDoubleDisplayView::binds, 1);
}

} // namespace
