// The monitor dialogs end to end: the program started as main starts it (terminal type 2, remote over
// TCP/IP) against the station simulator, Connect and Read IDB by id; the station object's "&Monitor..."
// starts its fault maps and a Quil monitor with a log file, which the fault-code view and the monitor
// view show and log; the Maintenance menu's "&Monitor..." starts a pair chosen in the selection dialog.
#include "program_fixture.h"

#include "velk/monitors/views/monitor_selection_dialog.h"
#include "velk/objects/station/misc_operations.h"
#include "velk/objects/station/station_objects.h"
#include "velk/operation/display/display_fault_code_description_view.h"
#include "velk/operation/display/display_monitor_operation.h"
#include "velk/operation/display/display_monitor_view.h"
#include "velk/resources/command_ids.h"
#include "velk/resources/monitor_dialog_resources.h"
#include "velk/resources/result_view_resources.h"

#include "common/monitor_object_table.h"
#include "kolm/protocol/signal_catalogue.h"
#include "platform/ui/controls.h"
#include "platform/ui/tree_ctrl.h"
#include "platform/ui/tests/ui_test_environment.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <typeinfo>
#include <vector>

namespace
{

using namespace velk::resources;
using shell_test::ProgramTest;
using shell_test::RunEntry;

std::string NameOf(CBaseObject* object)
{
    CString name;
    object->GetName(name);
    return name.GetString();
}

std::string Caption(CBaseDisplayView* view)
{
    CString caption;
    view->GetParentFrame()->GetWindowText(caption);
    return caption.GetString();
}

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class MonitorDialogsProgramTest : public ProgramTest
{
protected:
    // The program connected to a station of a main unit and a transceiver, holding its IDB.
    CMainFrame* Started()
    {
        StationHolding(StationImage(2, {{7, 0, 'E'}, {0, 0, 'E'}, {1, 0, 'E'}}, {{1, 0, 0, 0}}));
        CMainFrame* const frame = StartProgram();
        if (frame == nullptr)
            return nullptr;
        ConnectAndRead(frame);
        m_quil.scriptMonitors = true;
        return frame;
    }
    // The Quil link offers every second-link monitor the object carries.
    void OfferAll(CBaseObject* object)
    {
        CArray<int, int> ids;
        g_monitorObjectTable.GetMonitorsForRU(object->GetVelk_ObjectType(), object->GetIndex(), ids);
        for (INT_PTR i = 0; i < ids.GetSize(); ++i)
        {
            CString path;
            CString name;
            g_monitorObjectTable.GetMonitorInternalName(ids[i], path, name);
            if (path.Find('/') > 0)
                m_quil.offered[path.Left(path.ReverseFind('/')).GetString()].push_back(path.GetString());
        }
    }
    // The open view of exactly that class (the fault-code view is a monitor view too).
    template <class View> static View* OpenedOf()
    {
        for (int i = 0; i < COperationManager::GetNoOfViews(); ++i)
            if (CBaseDisplayView* const view = COperationManager::GetView(i); typeid(*view) == typeid(View))
                return static_cast<View*>(view);
        return nullptr;
    }
};

TEST_F(MonitorDialogsProgramTest, TheStationsEntryStartsItsFaultMapsAndAQuilMonitorIntoTwoViewsAndTheLog)
{
    CMainFrame* const frame = Started();
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(State(), 5);
    CKolm_Obj* const kolm = CKolm_Obj::Get();
    ASSERT_NE(kolm, nullptr);
    OfferAll(kolm);
    CStringArray stationNames;
    kolm->GetParamNames(1, stationNames);
    const std::filesystem::path log = folder / "monitors.log";
    // A station monitor first reports its value: for the fault maps, a map without faults.
    station_sim::StationData data = station.Data();
    data.monitorData = {1, 0, 0, 2, 7, 35, 0, 0, 0, 0, 0, 0};
    station.SetData(data);

    std::string listed;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& d)
        {
            auto* const list = dynamic_cast<velk::ui::CListBox*>(d.GetDlgItem(IDC_MONITOR_PARAMETER_LIST));
            if (list == nullptr)
            {
                d.ClickDlgButton(IDCANCEL);
                return;
            }
            list->SetSel(-1, FALSE);
            bool quil = false;
            for (int item = 0; item < list->GetCount(); ++item)
            {
                CString text;
                list->GetText(item, text);
                listed += std::string(text.GetString()) + "|";
                bool station = false;
                for (INT_PTR n = 0; n < stationNames.GetSize(); ++n)
                    station = station || stationNames[n] == text;
                if (text == CDisplayMonitorOperation::kFaultMaps || (!station && !quil))
                {
                    list->SetSel(item);
                    quil = quil || !station;
                }
            }
            d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_MONITOR_PARAMETER_LIST, LBN_SELCHANGE),
                          LPARAM(list->GetSafeHwnd()));
            d.ClickDlgButton(IDC_MONITOR_LOG_TO_FILE);
            d.SetDlgItemText(IDC_MONITOR_LOG_FILE_NAME, log.c_str());
            d.ClickDlgButton(IDC_MONITOR_START);
        });
    NoteBoxes(4);
    ASSERT_TRUE(RunEntry(kolm, ID_UNIT_MONITOR));
    velk::ui::ClearScripts();
    // What the fault-code view tells of this station and of a terminal without a description file.
    EXPECT_EQ(boxes,
              (std::vector<std::string>{
                  "Installed Kolm SW  doesn\xC2\xB4t support time stamps in fault map reports,\r\nhence the "
                  "local PC time will be used and it may be inaccurate.",
                  "Fault code descriptions can not be viewed.\r\n (Parser was not initialized with fault "
                  "code description from FCD_internal.xml)."}));
    auto* const faults = OpenedOf<CDisplayFaultCodeDescriptionView>();
    auto* const monitors = OpenedOf<CDisplayMonitorView>();
    ASSERT_NE(faults, nullptr) << listed << DataFile("velk.err");
    ASSERT_NE(monitors, nullptr) << listed;
    EXPECT_EQ(Caption(faults), NameOf(kolm) + " Event Monitor");
    EXPECT_EQ(Caption(monitors), NameOf(kolm) + " Event Monitor");
    ASSERT_EQ(monitors->MonitoredObjects().GetSize(), 1);
    ASSERT_EQ(monitors->MonitoredObjects()[0]->monitors.GetSize(), 1);
    const Quil_Monitor quil = monitors->MonitoredObjects()[0]->monitors[0];

    // The station's fault map of SO TRXC 3, I1A fault 7 raised, under the id the start gave.
    std::vector<station_sim::Bytes> starts;
    for (const station_sim::Bytes& request : station.Requests())
        if (!request.empty() && request[0] == static_cast<int>(kolm::Signal::startMonitor))
            starts.push_back(request);
    ASSERT_FALSE(starts.empty());
    const auto id = static_cast<std::uint16_t>(starts.back()[2] << 8 | starts.back()[3]);
    station.SendMonitorReport(id, 0, {1, 3, 0, 2, 7, 35, 0x80, 0, 0, 0, 0, 0});
    auto* const reports = dynamic_cast<velk::ui::CListBox*>(faults->GetDlgItem(IDC_FAULT_REPORTS));
    ASSERT_NE(reports, nullptr);
    const auto raised = [reports]
    {
        for (int i = 0; i < reports->GetCount(); ++i)
            if (const auto* item = static_cast<const FaultMapItem*>(reports->GetItemDataPtr(i));
                item != nullptr && item->mapLabelAndNumber == "I1A:7")
                return true;
        return false;
    };
    EXPECT_TRUE(velk::ui::test::PumpUntil(raised)) << DataFile("velk.err");

    // A value change of the Quil monitor: a block in the view and in the log.
    kolm->Quil_MonitorReport(monitors, quil.name, "17");
    const std::string block = NameOf(kolm) + ":\r\n  " + quil.displayName.GetString() + ":\r\n17\r\n\r\n";
    const std::string shown = monitors->Text().GetString();
    EXPECT_NE(shown.find(block), std::string::npos) << shown;
    EXPECT_NE(ReadAll(log).find(block), std::string::npos);

    // Stop Monitor: the stop text in the view, never in the log, which the fault-code view shares.
    monitors->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_MONITOR_STOP, BN_CLICKED), 0);
    EXPECT_FALSE(monitors->IsMonitoring());
    EXPECT_EQ(std::string(monitors->Text().GetString()), shown + "\r\n" + CDisplayMonitorView::kStopText);
    const std::string logged = ReadAll(log);
    EXPECT_TRUE(logged.ends_with(block)) << logged;
    kolm->Quil_MonitorReport(monitors, quil.name, "18");
    EXPECT_EQ(ReadAll(log), logged) << "closed";
    COperationManager::RemoveAllViews();
    EXPECT_TRUE(std::filesystem::exists(log));
}

TEST_F(MonitorDialogsProgramTest, TheMaintenanceMenusEntryStartsAPairChosenInTheSelectionDialog)
{
    CMainFrame* const frame = Started();
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(State(), 5);
    CBaseObject* const mainUnit = CObjectManager::Get()->GetRU_Obj(ftDX, 0);
    ASSERT_NE(mainUnit, nullptr);
    OfferAll(mainUnit);
    UINT opened = 0;
    std::string moved;
    velk::ui::ScriptDialog(
        [&](velk::ui::CDialog& dialog)
        {
            opened = dialog.GetTemplateId();
            auto* const d = dynamic_cast<CMonitorSelectionDialog*>(&dialog);
            if (d == nullptr)
            {
                dialog.ClickDlgButton(IDCANCEL);
                return;
            }
            velk::ui::CTreeCtrl& available = d->MonitorTree();
            for (HTREEITEM group = available.GetChildItem(available.GetRootItem());
                 group != nullptr && moved.empty(); group = available.GetNextSiblingItem(group))
                for (HTREEITEM item = available.GetChildItem(group); item != nullptr;
                     item = available.GetNextSiblingItem(item))
                    if (reinterpret_cast<CBaseObject*>(available.GetItemData(item)) == mainUnit &&
                        int(available.GetItemData(group)) != CMonitorSelectionDialog::kStationParameter)
                    {
                        available.SelectItem(item);
                        d->ClickDlgButton(IDC_ADD_MONITOR);
                        moved = available.GetItemText(group).GetString();
                        break;
                    }
            d->ClickDlgButton(IDOK);
        });
    NoteBoxes(2);
    frame->SendMessage(WM_COMMAND, ID_MONITOR_FOOTER);
    velk::ui::ClearScripts();
    EXPECT_EQ(opened, static_cast<UINT>(IDD_MONITOR_SELECTION_DIALOG));
    EXPECT_TRUE(boxes.empty()) << boxes.front();
    ASSERT_FALSE(moved.empty());
    auto* const view = OpenedOf<CDisplayMonitorView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Caption(view), NameOf(mainUnit) + " Event Monitor");
    EXPECT_TRUE(view->IsMonitoring());
    ASSERT_EQ(view->MonitoredObjects().GetSize(), 1);
    EXPECT_EQ(std::string(view->MonitoredObjects()[0]->monitors[0].displayName.GetString()), moved);
    COperationManager::RemoveAllViews();
}

} // namespace
