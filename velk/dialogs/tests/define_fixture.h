// What the define dialogs' tests share: a station in memory (state local) whose main unit stands in
// cabinet 0 with its TEI set, the program's resources, and the object and operation managers made as
// the program makes them, with every update of the operation manager counted.
#pragma once

#include "unit_station.h"

#include "kolm/kolm_results.h"
#include "velk/operation/automation_dispatch.h"
#include "velk/operation/operation_manager.h"
#include "velk/operation/progress_dialog.h"
#include "velk/operation/registrations.h"
#include "velk/resources/velk_resources.h"

#include "platform/ui/controls.h"
#include "platform/ui/help.h"
#include "platform/ui/launcher.h"
#include "platform/ui/dialog.h"
#include "platform/ui/tree_ctrl.h"
#include "platform/ui/ui_script.h"
#include "test_support/desktop_opener.h"

#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <vector>

#include <string>

namespace define_test
{

// The item of the tree whose path of texts is given ("ECM 2/Efuse 0"); null when there is none.
inline HTREEITEM TreeItem(velk::ui::CTreeCtrl& tree, const std::string& path)
{
    HTREEITEM item = tree.GetRootItem();
    size_t from = 0;
    while (item != nullptr)
    {
        const size_t end = path.find('/', from);
        const std::string part = path.substr(from, end == std::string::npos ? std::string::npos : end - from);
        while (item != nullptr && std::string(tree.GetItemText(item).GetString()) != part)
            item = tree.GetNextSiblingItem(item);
        if (item == nullptr || end == std::string::npos)
            return item;
        from = end + 1;
        item = tree.GetChildItem(item);
    }
    return nullptr;
}

// The items of a tree below `item` and its siblings, one a line, each level indented further.
inline std::string TreeText(velk::ui::CTreeCtrl& tree, HTREEITEM item, const std::string& indent = "")
{
    std::string out;
    for (; item != nullptr; item = tree.GetNextSiblingItem(item))
    {
        out += indent + tree.GetItemText(item).GetString() + "\n";
        out += TreeText(tree, tree.GetChildItem(item), indent + "  ");
    }
    return out;
}

// Presses Cancel of the progress dialog once one is up and `ready` holds of it (from Start on,
// every 10 ms); `ready` sees the dialog first.
class ProgressCanceller
{
public:
    explicit ProgressCanceller(std::function<bool(CProgressDialog&)> ready)
    {
        QObject::connect(
            &m_poll, &QTimer::timeout,
            [this, ready = std::move(ready)]
            {
                CProgressDialog* const progress = CProgressDialog::GetProgressDialog();
                if (progress == nullptr || progress->GetSafeHwnd() == nullptr || !ready(*progress))
                    return;
                m_poll.stop();
                ::PostMessage(progress->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            });
    }
    void Start() { m_poll.start(10); }
    void Stop() { m_poll.stop(); }

private:
    QTimer m_poll;
};

class DefineTest : public objects_test::UnitStationTest
{
protected:
    void SetUp() override
    {
        UnitStationTest::SetUp();
        velk::resources::RegisterVelkResources();
        g_visualMode = 1;
        operationUpdates = 0;
        viewRebuilds = 0;
        // Every update of the operation manager runs the update rows: one of them counts.
        ASSERT_TRUE(operation::BindRegistrant("CDefineTNOM_Dialog", &CountUpdate));
    }
    void TearDown() override
    {
        delete COperationManager::Get();
        operation::BindRegistrant("CDefineTNOM_Dialog", nullptr);
        ResetAutomationEntries();
        g_visualMode = 1;
        UnitStationTest::TearDown();
    }
    // The station of the cabinet type (5: two micro objects, the main unit's first) with the main
    // unit's RU type (4: a DUG, named so; else a DXU) and TEI, and the managers.
    void Station(int cabinetType, BYTE tei, BYTE ruType = 1)
    {
        HoldStation(cabinetType, 0, oms_kolm_struct_rev_55_0,
                    UnitsOf({{0, 0, 'E'}, {7, 0, 'E'}, {7, 1, 'E'}, {1, 0, 'E'}}));
        struct Namer : IdbTest
        {
            using IdbTest::SetType;
        };
        Namer::SetType(*global_IDB, dbh_MainFunction, 1, ruType == 4 ? "DUG 20 01" : "DXU 21", ruType);
        Place(FuncType(0), 0, 0, 0, 0, 0);
        Place(FuncType(1), 0, 1, 0, 0, 1);
        ASSERT_EQ(app->SetTEI(FuncType(0), tei), srOK);
        MakeManagers();
        ASSERT_NE(manager->GetDXU_Obj(), nullptr);
    }

    // The objects of the IDB held, and the operation manager over them, as the program makes them.
    void MakeManagers()
    {
        manager->CreateObjects();
        ASSERT_NE(COperationManager::Create(Nothing, Nothing, Nothing, NoFooter, NoViews, CountRebuild, 4001),
                  nullptr);
    }

    // The station simulator holding the IDB in memory, connected and read, and the object and operation
    // managers made again over what was read.
    void ConnectAndRemakeManagers()
    {
        ConnectStationHoldingTheIdb();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(manager->GetVelk_State(), oms_kolm_velk_state_connected);
        manager->DeleteObjects();
        manager->CreateObjects();
        delete COperationManager::Get();
        ASSERT_NE(COperationManager::Create(Nothing, Nothing, Nothing, NoFooter, NoViews, CountRebuild, 4001),
                  nullptr);
    }

    // The automation request of the command on the object as a client makes it, in the run style.
    template <class Values>
    static HRESULT Request(UINT command, CBaseObject* object, const char* name, int style,
                           const Values& values)
    {
        VelkRun block;
        block.objectName = name;
        block.runStyle = style;
        block.values = values;
        VelkResult result;
        g_visualMode = static_cast<std::uint32_t>(style);
        const HRESULT answer = COperationManager::Get()->RunParameterDlg(block, result, command, object);
        g_visualMode = 1;
        return answer;
    }

    static std::string NameOf(CBaseObject* object)
    {
        CString name;
        object->GetName(name);
        return name.GetString();
    }
    // The entry with the name id on the object: "E"/"D" enabled or not, and its item type; "-" none.
    static std::string EntryOf(CBaseObject* object, UINT nameID)
    {
        std::string found = "-";
        for (int i = 0; i < object->GetNoOfOperations(); ++i)
            if (object->GetOperationNameID(i) == nameID)
                found = (object->IsOperationEnabled(i) ? "E" : "D") + std::to_string(object->GetItemType(i));
        return found;
    }

    // The controls as they stand: id, text (a list's items, with their data when asked; a tree's
    // items), enabled and visible, and when asked the place in pixels.
    static std::string Controls(velk::ui::CDialog& d, bool itemData = false, bool places = false)
    {
        std::string out = "title \"" + std::string(d.GetWindowText().GetString()) + "\"\n";
        for (const velk::ui::DialogControl& control : d.GetTemplate()->controls)
        {
            velk::ui::CWnd* const w = d.GetDlgItem(control.id);
            if (w == nullptr)
                continue;
            std::string text = "\"" + std::string(w->GetWindowText().GetString()) + "\"";
            if (auto* list = dynamic_cast<velk::ui::CComboBox*>(w))
            {
                text = "[";
                for (int i = 0; i < list->GetCount(); ++i)
                {
                    CString item;
                    list->GetLBText(i, item);
                    text += std::string(i == list->GetCurSel() ? "*" : "") + item.GetString() +
                            (itemData ? "=" + std::to_string(list->GetItemData(i)) : "") +
                            (i + 1 < list->GetCount() ? ", " : "");
                }
                text += "]";
            }
            if (auto* tree = dynamic_cast<velk::ui::CTreeCtrl*>(w))
                text = "\n" + TreeText(*tree, tree->GetRootItem(), "    ");
            out += std::to_string(control.id) + " " + text +
                   (w->IsWindowEnabled() ? " enabled" : " disabled") +
                   (w->IsWindowVisible() ? " visible" : " hidden");
            if (places)
            {
                RECT place{};
                w->GetWindowRect(&place);
                d.ScreenToClient(&place);
                out += " at " + std::to_string(place.left) + "," + std::to_string(place.top) + " " +
                       std::to_string(place.right - place.left) + "x" +
                       std::to_string(place.bottom - place.top);
            }
            out += "\n";
        }
        return out;
    }

    // The help topics (file names) opened while `run` runs, over a help file in the test's folder that
    // holds `topics`.
    std::vector<std::string> HelpOpened(std::initializer_list<const char*> topics,
                                        const std::function<void()>& run)
    {
        velk_test::StandInOpener opener;
        std::vector<std::string> opened;
        velk::ui::SetLaunchRecorder(
            [&](const std::vector<std::string>& argv)
            {
                opened.push_back(std::filesystem::path(argv.back()).filename().string());
                return true;
            });
        const std::string help = (folder / "velk.chm").string();
        std::filesystem::create_directories(help);
        for (const char* topic : topics)
            std::ofstream(help + "/" + topic) << "topic";
        velk::ui::SetApplicationHelpFile(help);
        run();
        velk::ui::SetLaunchRecorder(nullptr);
        velk::ui::SetApplicationHelpFile("");
        return opened;
    }
    // The dialog's help asked for each control as a click with the help cursor gives it.
    static void AskHelp(velk::ui::CDialog& d, std::initializer_list<int> controls)
    {
        for (const int control : controls)
        {
            HELPINFO info{sizeof(HELPINFO), HELPINFO_WINDOW, control, nullptr, 0, {}};
            d.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
        }
    }

    static void Nothing(int) {}
    static void NoFooter(CString*) {}
    static void NoViews() {}
    static void CountUpdate(int) { ++operationUpdates; }
    static void CountRebuild() { ++viewRebuilds; }
    static inline int operationUpdates = 0;
    static inline int viewRebuilds = 0;
};

} // namespace define_test
