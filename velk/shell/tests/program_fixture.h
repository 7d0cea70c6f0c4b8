// The terminal as its program starts it, in-process, for the shell's end-to-end tests: terminal type 2
// (remote over TCP/IP), commands sent by id to the main window, the real dialogs answered by script,
// and the station simulator on a loopback port as the station.
#pragma once

#include "sound_transmission.h"
#include "unit_station.h"
#include "ui_test_environment.h"

#include "platform/core/clock.h"
#include "velk/resources/velk_resources.h"
#include "velk/resources/view_bar_resources.h"
#include "velk/shell/main_frame_window.h"
#include "velk/shell/object_selection_dialog.h"
#include "velk/shell/view_manager.h"
#include "velk/shell/view_sheet.h"
#include "velk/shell/floating_dialog_bar.h"
#include "velk/views/base_view.h"
#include "velk/dialogs/transmission/define_tnom_dialog.h"
#include "velk/resources/define_dialog_resources.h"
#include "velk/views/hw_cable_page_view.h"
#include "velk/views/view_object_button.h"

#include "velk/facade/quil_client_if.h"
#include "velk/objects/object_manager.h"
#include "velk/operation/display/base_display_view.h"
#include "velk/operation/operation_manager.h"
#include "velk/operation/progress_dialog.h"
#include "velk/resources/connect_dialog_resources.h"
#include "velk/program/velk_main.h"

#include "test_support/idb_builder.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/kolm.h"
#include "platform/core/child_process.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/dialog.h"
#include "platform/ui/ui_script.h"
#include "test_support/created_idb.h"
#include "test_support/golden.h"
#include "test_support/golden_image.h"
#include "test_support/ip_route.h"
#include "tools/station_sim/station_tcp.h"

#include <QMessageBox>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace shell_test
{

using namespace velk::resources;

constexpr UINT kConnect = 46042;
constexpr UINT kReadIdb = 46273;
constexpr UINT kDisconnect = 46141;

// A page's buttons in its widget order: control id, widget type, instance, caption lines, visible and
// the button's state (the unit's presence as the page draws it).
inline std::string Buttons(const CBaseView& page)
{
    std::string table;
    const CArray<CViewObjectButton*>& widgets = page.GetWidgetArray();
    for (INT_PTR i = 0; i < widgets.GetSize(); ++i)
    {
        const CViewObjectButton& b = *widgets[i];
        std::string caption = b.GetText().GetString();
        for (char& c : caption)
            if (c == '\n')
                c = '|';
        table += std::to_string(b.GetDlgCtrlID()) + " type " + std::to_string(b.GetWgtType()) + " instance " +
                 std::to_string(b.GetWgtInstance()) + " \"" + caption + "\" visible " +
                 (b.IsWindowVisible() ? "1" : "0") + " state " + std::to_string(b.GetButtonState()) + "\n";
    }
    return table;
}

// The drawn cables of a cable page: way, FuncType and instance, both ends' unit texts.
inline std::string CableTable(CHW_CablePageView& page)
{
    std::string out;
    for (const auto& [way, list] : page.Cables().Ways())
        for (INT_PTR i = 0; i < list->GetSize(); ++i)
        {
            const CableInfo info = list->GetAt(i)->GetCableInfo();
            out += std::to_string(way) + " " + std::to_string(int(info.funcType)) + ":" +
                   std::to_string(int(info.instance)) + " " + info.texts[CableInfo::kEndA_Unit].GetString() +
                   " to " + info.texts[CableInfo::kEndB_Unit].GetString() + "\n";
        }
    return out;
}

// The top middle of a widget's rectangle.
inline QPoint TopMiddle(const RECT& r)
{
    return QPoint((r.left + r.right) / 2, r.top + 3);
}

// The page's visible widgets sampled in its picture, each at the point `at` gives for its rectangle in
// the page; points outside the picture are left out.
inline std::vector<QPoint> WidgetSamples(const CBaseView& page, const QImage& picture,
                                         const std::function<QPoint(const RECT&)>& at = TopMiddle)
{
    std::vector<QPoint> samples;
    const CArray<CViewObjectButton*>& widgets = page.GetWidgetArray();
    for (INT_PTR i = 0; i < widgets.GetSize(); ++i)
        if (widgets[i]->IsWindowVisible())
        {
            RECT r;
            widgets[i]->GetWindowRect(&r);
            page.ScreenToClient(&r);
            const QPoint point = at(r);
            if (picture.rect().contains(point))
                samples.push_back(point);
        }
    return samples;
}

// Valid parameters of a battery: disconnect level main 22.0 V.
inline idb_builder::ParameterValues BatteryParameterValues()
{
    idb_builder::ParameterValues values;
    for (int n = 1; n <= 12; ++n)
        values.push_back({(n < 10 ? "EX000" : "EX00") + std::to_string(n), {0, 0}});
    values[0].second = {0, 216};
    values[1].second = {0, 220};
    values[2].second = {0, 250};
    values[3].second = {0, 57};
    values[5].second = {1};
    values[8].second = {0, 30};
    values[9].second = {4};
    values[10].second = {6};
    values[11].second = {16, 3, 9};
    return values;
}

// An ESB delay list of one master TG with the delay: a site value an import can be seen to bring.
inline ESB_DelayArray EsbDelays(DWORD delay)
{
    ESB_DelayArray list;
    list.Add(ESB_delay{0, delay});
    return list;
}

// Picks the object's entry with the name id as its context menu does; false when it has none enabled.
inline bool RunEntry(CBaseObject* object, UINT nameID)
{
    for (int i = 0; object != nullptr && i < object->GetNoOfOperations(); ++i)
        if (object->GetOperationNameID(i) == nameID && object->IsOperationEnabled(i))
        {
            object->Operate(i);
            return true;
        }
    return false;
}

// A dialog script for an entry that may ask for its object first: the object selection dialog runs
// the entry for the picked object, and `answer` answers the entry's own dialog.
inline std::function<void(velk::ui::CDialog&)>
AfterObjectSelection(std::function<void(velk::ui::CDialog&)> answer)
{
    return [answer](velk::ui::CDialog& d)
    {
        if (dynamic_cast<CObjectSelectionDialog*>(&d) != nullptr)
        {
            d.ClickDlgButton(CObjectSelectionDialog::kRun);
            if (d.GetSafeHwnd() != nullptr)
                d.ClickDlgButton(IDCANCEL);
            return;
        }
        answer(d);
    };
}

// The TNOM dialog answered On with the timeslot and the node id, then OK: whether it closed.
inline bool AnswerTnomDialog(velk::ui::CDialog& d, const char* timeslot, const char* nodeId)
{
    d.ClickDlgButton(IDC_TNOM_ON);
    d.SetDlgItemText(IDC_TNOM_TIMESLOT_EDIT, timeslot);
    d.SetDlgItemText(IDC_TNOM_NODE_ID_EDIT, nodeId);
    d.ClickDlgButton(IDOK);
    return dynamic_cast<CDefineTNOM_Dialog&>(d).HasEnded();
}

// A timer procedure: presses the progress dialog's Cancel once it is there, while a store waits for the
// station.
inline void CancelProgress(HWND, UINT, UINT_PTR id, DWORD)
{
    if (CProgressDialog* const progress = CProgressDialog::GetProgressDialog())
    {
        KillTimer(nullptr, id);
        ::PostMessage(progress->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    }
}

// The view bar's pages by their View menu names.
inline std::vector<UINT> PageNames(const CViewManager& views)
{
    std::vector<UINT> names;
    for (int i = 0; i < views.GetNoOfViews(); ++i)
        names.push_back(views.GetViewName(i));
    return names;
}

// The view bar's radio page, made the active one through the View menu; null without one.
inline CBaseView* ShowRadioPage(CMainFrame& frame, CViewManager& views)
{
    const std::vector<UINT> names = PageNames(views);
    const auto radio = std::find(names.begin(), names.end(), velk::resources::kRadioViewName);
    if (radio == names.end())
        return nullptr;
    const int index = static_cast<int>(radio - names.begin());
    frame.SendMessage(WM_COMMAND, velk::resources::kRadioViewCommand);
    return views.GetActiveView() == index ? views.GetView(index) : nullptr;
}

// The Quil link comes up at once; the station link is what these tests are about.
struct QuilUp : objects_test::QuilClientDouble
{
    ServiceResult Connect(RVELKIP_Connection*) override
    {
        quilState = dstConnected;
        return srOK;
    }
};

// The view an entry opened, with its frame's caption and its text.
struct OpenedView
{
    CBaseDisplayView* view = nullptr;
    std::string caption;
    std::string text;
};

// The file dialog of Open and Save answered with the path.
inline void AnswerFileDialog(const std::string& path)
{
    velk::ui::ScriptDialog(
        [path](velk::ui::CDialog& d)
        {
            d.SetDlgItemText(cmb13, path.c_str());
            d.ClickDlgButton(IDOK);
        });
}

// Open IDB of the file, by id as the menu sends it.
inline void OpenIdbFile(CMainFrame* frame, const std::string& path)
{
    AnswerFileDialog(path);
    frame->SendMessage(WM_COMMAND, velk::resources::ID_OPEN_IDB_FOOTER);
    velk::ui::ClearScripts();
}

// Save IDB and then Open IDB of the same file, by id as the menu sends them.
inline void SaveAndOpen(CMainFrame* frame, const std::string& path)
{
    AnswerFileDialog(path);
    frame->SendMessage(WM_COMMAND, velk::resources::ID_SAVE_IDB_FOOTER);
    velk::ui::ClearScripts();
    OpenIdbFile(frame, path);
}

// The unit-station fixture gives the station's IDB its cabinets; its own object manager goes before
// the program makes the terminal's. The links' waits pass on the virtual clock.

class ProgramTest : public objects_test::UnitStationTest
{
protected:
    void SetUp() override
    {
        objects_test::UnitStationTest::SetUp();
        velk::resources::RegisterVelkResources();
        m_realClock = velk::InstallClock(&m_clock);
        setenv("VELK_TERMINAL_TYPE", "2", 1);
        kolm::SetAcceptedRadioUnitNames({});
    }
    void TearDown() override
    {
        velk::ui::ClearScripts();
        if (CApp* a = CObjectManager::GetApp(); a != nullptr && a->GetVelk_State() >= 3)
            a->DisconnectKolm(1);
        if (CApp* a = CObjectManager::GetApp(); a != nullptr)
            a->WaitDisconnectKolm();
        if (CMainFrame::Get() != nullptr)
            CMainFrame::Get()->DestroyWindow();
        if (m_started)
            m_velk.ExitInstance();
        SetQuil_Client(&quil);
        if (m_route)
        {
            velk_test::LeaveIpRoute();
            kolm::SetLinkSeam(kolm::DefaultLinkSeam());
            m_station.reset();
        }
        // The program's start took the error handler to its own file.
        ErrorHandlerCreate(0, ErrPath().c_str());
        ClearErrorStatus();
        unsetenv("VELK_TERMINAL_TYPE");
        velk::ui::UnregisterResources("");
        velk::InstallClock(m_realClock);
        objects_test::UnitStationTest::TearDown();
    }

    // Production Mode on in the program's own settings (the installation's base path, not the tests'),
    // where the program reads it when it starts.
    static void SetProgramProductionMode()
    {
        SetUserSetting("SOFTWARE\\Halvex AB\\Velk Windows\\File", "Production Mode", 1);
    }

    // The image of a station of the cabinet type holding the functions {FuncType, instance, 'E' or
    // 'P'} at the places {FuncType, instance, cabinet, slot} (shelf 0), built through the fixture's
    // own object manager, which then goes, the terminal left without an IDB.
    // `parameters` replaces the parameter lists of the units it gives; `shape` changes the IDB held
    // before it is imaged; `ways` are the dependency ways of its main units; `subModel` names the cabinet
    // sub-unit's model; `ports` the main units' dependent-unit data.
    idb_builder::Bytes
    StationImage(int cabinetType, const std::vector<std::tuple<int, int, char>>& functions,
                 const std::vector<std::tuple<int, int, int, int>>& places,
                 const std::map<std::pair<int, int>, idb_builder::ParameterValues>& parameters = {},
                 const std::function<void()>& shape = nullptr,
                 const std::vector<idb_builder::UnitWay>& ways = {}, const char* subModel = nullptr,
                 const std::vector<idb_builder::UnitPorts>& ports = {})
    {
        HoldStation(cabinetType, 34, oms_kolm_struct_rev_55_0, UnitsOf(functions), subModel, parameters, ways,
                    ports);
        if (shape)
            shape();
        for (const auto& [funcType, instance, cabinet, slot] : places)
            Place(FuncType(funcType), instance, BYTE(cabinet), 0, 0, BYTE(slot));
        // Transmission parameters that pass the read's PCM check.
        objects_test::MakeTransmissionSound();
        idb_builder::Bytes image = objects_test::StationImageOfTheIdb();
        EXPECT_EQ(global_IDB->Save((folder / "station.dbb").c_str(), nullptr, 1), oms_kolm_result_ok);
        delete CObjectManager::Get();
        manager = nullptr;
        app = nullptr;
        DropIdb();
        SetState(0);
        return image;
    }

    // StationImage of an older family's cabinet (type 11) whose cabinet sub-unit has a climate system
    // (heat exchanger 9) the configuration database holds a parameter set for beside the IDB's own.
    idb_builder::Bytes OlderFamilyClimateImage()
    {
        constexpr int kCabinetSub = 102;
        return StationImage(
            11, {{7, 0, 'E'}, {0, 0, 'E'}, {kCabinetSub, 0, 'E'}}, {{0, 0, 0, 0}, {kCabinetSub, 0, 0, 1}}, {},
            [&]
            {
                struct Roomy : IdbTest
                {
                    using IdbTest::WithClimateRoom;
                };
                // Room for the database's set of ten parameters in place of the sample's own.
                HoldImage(Roomy::WithClimateRoom(*global_IDB, 200));
                SetClimateSystems(BYTE(clsHeatExchanger_9));
            },
            {}, g_cabinetTypeConvTableObj.ID_ToGI_Text(11).GetString());
    }

    // Within StationImage's `shape`: the type element of every unit among `functions` whose FuncType
    // `types` names gets that name and RU type.
    static void NameUnits(const std::vector<std::tuple<int, int, char>>& functions,
                          const std::map<int, std::pair<const char*, BYTE>>& types)
    {
        struct Types : IdbTest
        {
            using IdbTest::SetType;
        };
        for (const idb_builder::Unit& unit : UnitsOf(functions))
            if (const auto type = types.find(int(unit.funcType)); type != types.end())
                Types::SetType(*global_IDB, unit.kind, unit.number, type->second.first, type->second.second);
    }

    // The station holds the IDB the content creates from the first configuration of the cabinet
    // model's list; `powerSystem` as BuildListIdb takes it. `shape`, when given, changes that IDB,
    // held in memory, before the station takes it: what a station reports that the content leaves out.
    void HoldCreatedStation(const std::string& list, int powerSystem = -1,
                            const std::function<void()>& shape = nullptr)
    {
        // A list's name may hold a slash ("Kevo/1"): the file is named without it.
        std::string file = list;
        std::replace(file.begin(), file.end(), '/', '_');
        const std::filesystem::path created = folder / (file + ".cfg");
        const velk_test::CreatedIdb built = velk_test::BuildListIdb(list, 0, created, powerSystem);
        ASSERT_TRUE(built.built) << built.why;
        idb_builder::Bytes image;
        {
            CDBH_IDB_Obj idb;
            ASSERT_EQ(idb.Open(created.c_str(), nullptr, false), oms_kolm_result_ok);
            image.assign(idb.GetImage(), idb.GetImage() + idb.GetIDB_Size());
        }
        if (shape)
        {
            ASSERT_NO_FATAL_FAILURE(HoldImage(image));
            ASSERT_NO_FATAL_FAILURE(shape());
            image.assign(global_IDB->GetImage(), global_IDB->GetImage() + global_IDB->GetIDB_Size());
            delete CObjectManager::Get();
            manager = nullptr;
            app = nullptr;
            DropIdb();
            SetState(0);
        }
        StationHolding(image);
    }
    // The station simulator holding the IDB the content creates from configuration `index` of the
    // cabinet's first list (BuildListIdb), written to `file` first.
    void StationHoldingCreated(const char* list, int index, const std::filesystem::path& file)
    {
        const velk_test::CreatedIdb built = velk_test::BuildListIdb(list, index, file);
        ASSERT_TRUE(built.built) << built.why;
        CDBH_IDB_Obj idb;
        ASSERT_EQ(idb.Open(file.c_str(), nullptr, false), oms_kolm_result_ok);
        StationHolding(idb_builder::Bytes(idb.GetImage(), idb.GetImage() + idb.GetIDB_Size()));
    }
    // The station simulator holding `image` on the first free port the IP dialog takes (12000 to
    // 12110).
    void StationHolding(const idb_builder::Bytes& image)
    {
        station.SetImage(image);
        for (int port = 12000; port <= 12110 && m_station == nullptr; ++port)
        {
            m_station = std::make_unique<station_sim::TcpStation>(station, "127.0.0.1", port);
            if (!m_station->Listening())
                m_station.reset();
        }
        ASSERT_NE(m_station, nullptr);
        velk_test::UseIpRoute(m_station->Port());
        m_route = true;
    }

    // The program's start as main makes it; no error is left raised by it.
    CMainFrame* StartProgram()
    {
        static const char* argv[] = {"velk"};
        m_velk.SetArguments(1, argv);
        // The menus' mode as a new process starts in it, whatever an earlier test's context menu left.
        CMainFrame::SetMainMenuMode(true);
        const BOOL started = m_velk.InitInstance();
        m_started = true;
        EXPECT_TRUE(started);
        EXPECT_EQ(GetErrorStatus(), 0) << DataFile("velk.err");
        EXPECT_EQ(DataFile("velk.err"), "") << "the start leaves no error";
        SetQuil_Client(&m_quil);
        return started ? CMainFrame::Get() : nullptr;
    }

    // The IP connect dialog answered as a technician fills it in for the simulator; its form noted.
    void AnswerIpDialog(const char* password, int port = 0)
    {
        if (port == 0)
            port = m_station->Port();
        velk::ui::ScriptDialog(
            [this, password, port](velk::ui::CDialog& d)
            {
                m_dialogs.push_back(d.GetTemplateId());
                d.SetDlgItemText(IDC_BSC_ADDRESS, "127.0.0.1");
                d.SetDlgItemText(IDC_BSC_PORT, std::to_string(port).c_str());
                d.SetDlgItemText(IDC_MO_INDEX, "8");
                d.SetDlgItemText(IDC_BSC_PASSWORD, password);
                d.ClickDlgButton(IDOK);
            });
    }
    // Every box from here on noted and answered OK.
    void NoteBoxes(int count, std::vector<int> answers = {})
    {
        velk::ui::NoteMessageBoxes(boxes, count, std::move(answers));
    }
    // Connect and Read IDB sent by id, as the toolbar sends them, the IP dialog answered: the terminal
    // connected, holding the station's IDB.
    void ConnectAndRead(CMainFrame* frame, int port = 0)
    {
        NoteBoxes(6);
        AnswerIpDialog("secret12", port);
        frame->SendMessage(WM_COMMAND, kConnect);
        ASSERT_EQ(State(), 3) << (boxes.empty() ? DataFile("velk.err") : boxes.front());
        frame->SendMessage(WM_COMMAND, kReadIdb);
        velk::ui::ClearScripts();
        EXPECT_TRUE(boxes.empty()) << boxes.front();
        ASSERT_EQ(State(), 5) << DataFile("velk.err");
    }

public:
    // The main menu's entry for the object picked: the entry lists the objects it is for, the picked
    // one's row selected; Run, then Close.
    static void RunForPicked(CMainFrame* frame, CBaseObject* object, UINT command)
    {
        frame->GetViewManager()->SelectObject(object);
        velk::ui::ScriptDialog(
            [object](velk::ui::CDialog& dialog)
            {
                if (auto* const selection = dynamic_cast<CObjectSelectionDialog*>(&dialog))
                    for (int row = 0; row < selection->List().GetItemCount(); ++row)
                    {
                        const bool picked =
                            reinterpret_cast<CBaseObject*>(selection->List().GetItemData(row)) == object;
                        selection->List().SetItemState(row, picked ? LVIS_SELECTED | LVIS_FOCUSED : 0,
                                                       LVIS_SELECTED | LVIS_FOCUSED);
                    }
                dialog.ClickDlgButton(CObjectSelectionDialog::kRun);
                if (dialog.GetSafeHwnd() != nullptr)
                    dialog.ClickDlgButton(IDCANCEL);
            });
        frame->SendMessage(WM_COMMAND, command);
        velk::ui::ClearScripts();
    }

    // An object's Display entry sent as its menu sends it with the object picked; the view it opened.
    static OpenedView OpenByMenu(CMainFrame* frame, CBaseObject* object, UINT command)
    {
        const int before = COperationManager::GetNoOfViews();
        RunForPicked(frame, object, command);
        OpenedView opened;
        if (COperationManager::GetNoOfViews() != before + 1)
            return opened;
        opened.view = COperationManager::GetView(before);
        CString caption;
        opened.view->GetParentFrame()->GetWindowText(caption);
        opened.caption = caption.GetString();
        // A view of a form of its own has no text field.
        CString shown;
        if (velk::ui::CWnd* const text = opened.view->GetDlgItem(velk::resources::IDC_DISPLAY_TEXT))
            text->GetWindowText(shown);
        opened.text = shown.GetString();
        return opened;
    }

protected:
    std::string DataFile(const char* name) const { return facade_test::ReadFile(folder / "data" / name); }
    static int State() { return CObjectManager::GetApp()->GetVelk_State(); }

    CVelkApp m_velk;
    bool m_started = false;
    QuilUp m_quil;
    std::unique_ptr<station_sim::TcpStation> m_station;
    bool m_route = false;
    std::vector<UINT> m_dialogs;
    velk::CVirtualClock m_clock;
    velk::IClock* m_realClock = nullptr;
};

// The simulator's arguments as scripts/run passes them (the try-it station), one a line.
inline std::vector<std::string> StationArguments()
{
    std::ifstream in(STATION_SIM_ARGUMENTS);
    std::vector<std::string> arguments;
    for (std::string line; std::getline(in, line);)
        arguments.push_back(line);
    return arguments;
}

// The built simulator as a program of its own, so that a test ends it as the system ends a program.
class SimulatorProcess
{
public:
    // Serves `idb` on the first free port that the IP dialog takes (12000 to 12110).
    bool Start(const std::string& idb, const std::vector<std::string>& faults)
    {
        std::vector<std::string> arguments{"--idb", idb};
        for (const std::string& fault : faults)
        {
            arguments.push_back("--fault");
            arguments.push_back(fault);
        }
        return Start(arguments);
    }
    // The same with the simulator's own arguments but its port.
    bool Start(const std::vector<std::string>& arguments)
    {
        for (int candidate = 12000; candidate <= 12110; ++candidate)
        {
            std::vector<std::string> argv{STATION_SIM_PROGRAM, "--tcp", std::to_string(candidate)};
            argv.insert(argv.end(), arguments.begin(), arguments.end());
            m_child = std::make_unique<velk::CChildProcess>();
            if (!m_child->Start(argv))
                return false;
            std::string said;
            char buffer[256];
            while (said.find('\n') == std::string::npos)
            {
                const int n = m_child->Read(buffer, sizeof buffer, 10000);
                if (n <= 0)
                    break;
                said.append(buffer, static_cast<std::size_t>(n));
            }
            if (said.rfind("tcp: ", 0) == 0)
            {
                m_port = candidate;
                return true;
            }
            m_child->Terminate();
            if (said.find("cannot listen") == std::string::npos)
                return false;
        }
        return false;
    }
    int Port() const { return m_port; }
    pid_t Pid() const { return m_child->ProcessId(); }
    bool Ended() { return m_child->WaitForEnd(10000); }

private:
    std::unique_ptr<velk::CChildProcess> m_child;
    int m_port = 0;
};

// The terminal against a simulator program of its own; the waits on the real clock, as the
// simulator's replies come in real time.
class SimulatorProgramTest : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        velk::InstallClock(m_realClock);
        velk_test::UseIpRoute(0);
        m_route = true;
    }
};

} // namespace shell_test
