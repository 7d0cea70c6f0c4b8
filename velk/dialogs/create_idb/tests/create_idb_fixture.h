// What the Create-IDB main dialog's tests share: the dialogs' fixture with the object manager and the
// operation manager, the configuration database answered by the recording filter, the sub-dialogs'
// slots empty, and the dialog opened on a configuration and driven by a script.
#pragma once

#include "../../tests/dialogs_fixture.h"
#include "list_text.h"
#include "recording_filter.h"

#include "velk/dialogs/create_idb/create_idb_dialog.h"
#include "velk/dialogs/create_idb/create_idb_sub_dialogs.h"
#include "velk/operation/operation_manager.h"
#include "velk/resources/create_idb_resources.h"

#include "common/registry_helpers.h"
#include "outside/configure/configure.h"
#include "platform/ui/help.h"
#include "platform/ui/launcher.h"
#include "platform/ui/list_ctrl.h"
#include "test_support/desktop_opener.h"

#include <QApplication>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace create_idb_test
{

using namespace velk::resources;

// The Create-IDB help topic as a file in a folder of the test's, and the topics opened while it lives.
class HelpTopics
{
public:
    explicit HelpTopics(const std::filesystem::path& folder)
    {
        velk::ui::SetLaunchRecorder(
            [this](const std::vector<std::string>& argv)
            {
                m_launched.push_back(argv);
                return true;
            });
        const std::filesystem::path help = folder / "velk.chm";
        std::filesystem::create_directories(help);
        std::ofstream(help / "137072.html") << "<html></html>";
        velk::ui::SetApplicationHelpFile(help.string());
    }
    ~HelpTopics()
    {
        velk::ui::SetApplicationHelpFile(std::string());
        velk::ui::SetLaunchRecorder(nullptr);
    }
    std::size_t Count() const { return m_launched.size(); }
    const std::vector<std::vector<std::string>>& Launched() const { return m_launched; }
    // The file of the topic opened last; empty when none was.
    std::string Last() const
    {
        return m_launched.empty() ? std::string()
                                  : std::filesystem::path(m_launched.back().back()).filename().string();
    }

private:
    velk_test::StandInOpener m_opener;
    std::vector<std::vector<std::string>> m_launched;
};

class CreateIdbTest : public dialogs_test::DialogsTest
{
protected:
    void SetUp() override
    {
        DialogsTest::SetUp();
        MakeManager();
        COperationManager::Create([](int) {}, [](int) {}, [](int) {}, [](CString*) {}, [] {}, [] {}, 4001);
        // A local IDB in memory (state 2): the facade reads the terminal's IDB behind several answers.
        Hold({{dbh_MainFunction, 1, FuncType(0), 0, 'E'}}, false);
        SetCreateIDB_SubDialogs({});
    }
    void TearDown() override
    {
        if (m_installed)
            ExitInstall();
        SetCreateIDB_SubDialogs({});
        delete COperationManager::Get();
        DialogsTest::TearDown();
    }

    // A fresh settings folder as the installation leaves it (the keys only in the machine's tree), so
    // that the dialogs' stores write; the registry base path.
    std::string UseInstalledSettings()
    {
        InitInstall();
        m_installed = true;
        char base[260] = {};
        GetFromFunc(VELK_INSTALL_REGISTRY_BASE_PATH, base, sizeof base);
        SetRegPath(base);
        return base;
    }

    // The dialog of the method on `config`, the script run inside it; its modal result.
    // With `closes` the script ends the dialog itself; else the dialog still open after it is cancelled.
    INT_PTR Open(const ConfigParams& config, const std::function<void(CCreateIDB_Dialog&)>& script,
                 int method = 0, bool closes = false)
    {
        CCreateIDB_Dialog* dialog = CCreateIDB_Dialog::Create(CObjectManager::Get()->GetIDB_Obj(), 0, method);
        EXPECT_NE(dialog, nullptr);
        if (dialog == nullptr)
            return -1;
        dialog->Config() = config;
        velk::ui::ScriptDialog(
            [&](velk::ui::CDialog& d)
            {
                script(static_cast<CCreateIDB_Dialog&>(d));
                if (!closes && d.GetSafeHwnd() != nullptr && d.IsModalLoopRunning())
                    d.ClickDlgButton(IDCANCEL);
            });
        const INT_PTR result = dialog->DoModal();
        delete dialog;
        return result;
    }

    // The texts of the general log's lines from the first holding `from`, without time stamp and source.
    static std::string LogTexts(const std::filesystem::path& log, const std::string& from)
    {
        std::string texts;
        std::ifstream in(log);
        bool inside = from.empty();
        for (std::string line; std::getline(in, line);)
        {
            inside = inside || line.find(from) != std::string::npos;
            if (inside && line.find("TRACEM:") != std::string::npos)
                texts += line.substr(line.find("TRACEM:") + 7) + "\n";
        }
        return texts;
    }

    static bool Enabled(velk::ui::CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    static bool Checked(velk::ui::CDialog& d, int id) { return d.IsDlgButtonChecked(id) == BST_CHECKED; }
    static velk::ui::CListCtrl& List(velk::ui::CDialog& d, int id)
    {
        return *static_cast<velk::ui::CListCtrl*>(d.GetDlgItem(id));
    }
    static velk::ui::CComboBox& Combo(velk::ui::CDialog& d, int id)
    {
        return *static_cast<velk::ui::CComboBox*>(d.GetDlgItem(id));
    }
    static std::vector<std::string> Rows(velk::ui::CDialog& d, int id) { return ListRows(List(d, id)); }
    static std::vector<std::string> Entries(velk::ui::CDialog& d, int id)
    {
        velk::ui::CComboBox& box = Combo(d, id);
        std::vector<std::string> entries;
        for (int i = 0; i < box.GetCount(); ++i)
        {
            CString text;
            box.GetLBText(i, text);
            entries.emplace_back(text.GetString());
        }
        return entries;
    }
    // The technician's choice of an entry of a drop-down list, as the list tells its dialog.
    static void Choose(velk::ui::CDialog& d, int id, const char* text)
    {
        velk::ui::CComboBox& box = Combo(d, id);
        const int at = box.FindStringExact(-1, text);
        ASSERT_GE(at, 0) << text;
        box.SetCurSel(at);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(box.GetSafeHwnd()));
    }
    static std::string Selected(velk::ui::CDialog& d, int id)
    {
        velk::ui::CComboBox& box = Combo(d, id);
        CString text;
        if (box.GetCurSel() >= 0)
            box.GetLBText(box.GetCurSel(), text);
        return text.GetString();
    }
    static bool Shown(velk::ui::CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowVisible() != FALSE; }
    // A click on a row of a list, as the list tells its dialog.
    static void ClickRow(velk::ui::CDialog& d, int id, int row, UINT code = NM_CLICK)
    {
        velk::ui::CListCtrl& list = List(d, id);
        if (row >= 0)
            list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        else
            for (int r = 0; r < list.GetItemCount(); ++r)
                list.SetItemState(r, 0, LVIS_SELECTED);
        NMHDR header{list.GetSafeHwnd(), static_cast<UINT_PTR>(id), code};
        d.SendMessage(WM_NOTIFY, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&header));
    }
    // The values the filter offers per parameter, the same for every cabinet and sector.
    void Offer(std::map<int, std::vector<int>> offered)
    {
        filter.answer = [offered](const FilterCall& call)
        {
            const auto it = offered.find(call.param);
            return it != offered.end() ? static_cast<int>(it->second.size()) : 0;
        };
        filter.values = [offered](const FilterCall& call)
        {
            const auto it = offered.find(call.param);
            return it != offered.end() ? it->second : std::vector<int>();
        };
    }
    // A cabinet of the type, with its power and climate systems.
    static void AddCabinet(ConfigParams& config, int type, int power = 0, int climate = 0, int radio = 0)
    {
        CabinetParams& cabinet = config.cabinet[config.noOfCabinets++];
        cabinet.cabinetType = type;
        cabinet.powerSystem = power;
        cabinet.climateSystem = climate;
        cabinet.radioUnitTypeID = radio;
    }
    // A classic sector of n antenna systems lettered on from those before it.
    static void AddSector(ConfigParams& config, int systems, int cdu = 1)
    {
        int letter = 0;
        for (int s = 0; s < config.noOfAntennaSectors; ++s)
            letter += config.antennaSector[s].noOfAntennaSystems;
        AntennaSectorParams& sector = config.antennaSector[config.noOfAntennaSectors++];
        sector.noOfAntennaSystems = systems;
        for (int a = 0; a < systems; ++a)
        {
            sector.antennaSystem[a].antennaSystemID = letter + a;
            sector.antennaSystem[a].frequency = 8;
            sector.antennaSystem[a].cduType = cdu;
        }
    }

    RecordingFilter filter;

private:
    bool m_installed = false;
};

} // namespace create_idb_test
