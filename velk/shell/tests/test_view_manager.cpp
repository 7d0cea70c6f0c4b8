#include "view_bar_fixture.h"

#include "idb_builder.h"
#include "platform/ui/help.h"
#include "platform/ui/input.h"
#include "platform/ui/launcher.h"
#include "velk/operation/operation_manager.h"
#include "velk/shell/floating_dialog_bar.h"
#include "velk/shell/view_manager.h"
#include "velk/shell/view_sheet.h"
#include "velk/views/base_view.h"

#include <QApplication>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace
{

using namespace velk::ui;

class ViewManagerTest : public shell_test::ViewBarTest
{
protected:
    CViewManager* Views() { return CViewManager::Get(); }
    CViewSheet* Sheet() { return Views()->GetFloatBar()->GetPropertySheet(); }

    // The pages as "caption name command" lines, checking that the sheet holds the manager's pages in
    // its order.
    std::string Pages()
    {
        CViewManager* views = Views();
        CViewSheet* sheet = Sheet();
        EXPECT_EQ(sheet->GetPageCount(), views->GetNoOfViews());
        std::string text;
        for (int i = 0; i < views->GetNoOfViews(); ++i)
        {
            EXPECT_EQ(sheet->GetPage(i), views->GetView(i)) << i;
            TCITEM item{};
            char caption[64] = {};
            item.mask = TCIF_TEXT;
            item.pszText = caption;
            item.cchTextMax = sizeof caption;
            sheet->GetTabControl()->GetItem(i, &item);
            text += std::string(caption) + " " + std::to_string(views->GetViewName(i)) + " " +
                    std::to_string(views->GetViewFooterText(i)) + "\n";
        }
        return text;
    }
    void Rebuild(int state)
    {
        SetState(state);
        COperationManager::RebuildViews();
    }
    // The units, expected unless marked, each in the list the station keeps its FuncType in.
    void HoldUnits(const std::vector<std::tuple<int, int, char>>& functions)
    {
        std::vector<idb_builder::Unit> units;
        int number[5] = {1, 1, 1, 1, 1};
        for (const auto& [funcType, instance, mark] : functions)
        {
            int list = KindOf(static_cast<FuncType>(funcType));
            if (list == dbh_NoFunction)
                list = dbh_PassiveFunction;
            m_items[{funcType, instance}] = {list, number[list]};
            units.push_back({list, number[list]++, static_cast<FuncType>(funcType), BYTE(instance), mark});
        }
        Hold(units, false);
    }
    void Name(int funcType, int instance, const char* name)
    {
        struct Types : IdbTest
        {
            using IdbTest::SetType;
        };
        const auto [kind, number] = m_items.at({funcType, instance});
        Types::SetType(*global_IDB, kind, number, name);
    }
    void CabinetOfType(int cabinet, int type, const char* name = "CABINET")
    {
        Name(7, cabinet, name);
        OMS_kolm_cabinet_info_3_0_type info;
        info.cabinetType = BYTE(type);
        Kolm_SetCabinetInfo_3_0(BYTE(cabinet), &info);
    }
    std::map<std::pair<int, int>, std::pair<int, int>> m_items;
};

TEST_F(ViewManagerTest, EachTerminalStateGetsItsPagesInOneOrderAcrossTheSheetAndTheIds)
{
    ASSERT_NE(Start(), nullptr);
    // The object page's class has not come yet: the bar shows the others.
    EXPECT_EQ(Pages(), "System 8159 8160\n");
    for (int state : {1, 3})
    {
        Rebuild(state);
        EXPECT_EQ(Pages(), "System 8159 8160\n"
                           "Cabinet 8152 8158\n"
                           "Radio 8188 8191\n")
            << state;
    }
    Rebuild(0);
    EXPECT_EQ(Pages(), "System 8159 8160\n");
    EXPECT_FALSE(Views()->IsViewEnable(1));
    EXPECT_EQ(Views()->GetViewName(1), 0u);
}

TEST_F(ViewManagerTest, ALocalIdbGetsAPagePerCabinetAndTheRadioPageOfCabinetZero)
{
    ASSERT_NE(Start(), nullptr);
    // Cabinets 0 and 2 without a picture of their own (type 10), a "Kolm_Jemi" cabinet left out, and
    // a CDU, which asks for a radio page; cabinet 0's type gives it the empty one.
    HoldUnits({{0, 0, 'E'}, {7, 0, 'E'}, {7, 1, 'E'}, {7, 2, 'E'}, {4, 0, 'E'}});
    CabinetOfType(0, 10);
    CabinetOfType(1, 10, "Kolm_Jemi");
    CabinetOfType(2, 10);
    CObjectManager::Get()->CreateObjects();
    COperationManager::RebuildViews();
    EXPECT_EQ(Pages(), "System 8159 8160\n"
                       "Cabinet 0 8153 8173\n"
                       "Cabinet 2 8155 8177\n"
                       "Radio 8188 8191\n");
    EXPECT_EQ(Views()->GetView(1)->GetPageKind(), CBaseView::kCabinetPage);
    EXPECT_EQ(Views()->GetView(3)->GetPageKind(), CBaseView::kRadioPage);
}

TEST_F(ViewManagerTest, TheActiveTabSurvivesARebuildThatKeepsEnoughPages)
{
    ASSERT_NE(Start(), nullptr);
    Rebuild(1);
    // The user's click on the third tab selects its view.
    CRect tab;
    Sheet()->GetTabControl()->GetItemRect(2, &tab);
    ASSERT_TRUE(SimulateClick(*Sheet()->GetTabControl(), tab.CenterPoint()));
    EXPECT_EQ(Views()->GetActiveView(), 2);
    Rebuild(3);
    EXPECT_EQ(Views()->GetActiveView(), 2);
    Rebuild(0);
    EXPECT_EQ(Views()->GetActiveView(), 0);
    Rebuild(1);
    Views()->SelectView(1);
    EXPECT_EQ(Views()->GetActiveView(), 1);
    Views()->SelectView(3);
    EXPECT_EQ(Views()->GetActiveView(), 0) << "past the last page: the system overview page";
}

TEST_F(ViewManagerTest, F1OnTheSheetOpensTheTopicOfTheActiveViewsName)
{
    std::vector<std::vector<std::string>> launched;
    SetLaunchRecorder(
        [&](const std::vector<std::string>& argv)
        {
            launched.push_back(argv);
            return true;
        });
    const std::filesystem::path help = folder / "velk.chm";
    std::filesystem::create_directories(help);
    for (const char* topic : {"139072", "139086", "139087", "139091", "131672"})
        std::ofstream(help / (std::string(topic) + ".html")) << "<html></html>";
    SetApplicationHelpFile(help.string());
    ASSERT_NE(Start(), nullptr);
    Rebuild(1);
    auto topicOf = [&](int page, UINT keys) -> std::string
    {
        launched.clear();
        Views()->SelectView(page);
        SimulateKey(*Sheet()->GetPage(page), VK_F1, keys);
        return launched.empty() ? "" : std::filesystem::path(launched.back().back()).filename().string();
    };
    EXPECT_EQ(topicOf(0, 0), "139072.html");
    EXPECT_EQ(topicOf(1, 0), "139086.html");
    EXPECT_EQ(topicOf(2, 0), "139087.html");
    EXPECT_NE(topicOf(1, MK_CONTROL), "139086.html") << "with Ctrl the sheet's own help runs";
    SetApplicationHelpFile(std::string());
    SetLaunchRecorder(nullptr);
}

TEST_F(ViewManagerTest, TheBarsWidthIsStoredAtTheNextRebuildAndAtTheEnd)
{
    StoreWindowsValue(velk::constants::kViewWindowWidth, "250");
    CMainFrame* frame = Start();
    ASSERT_NE(frame, nullptr);
    frame->MoveWindow(0, 0, 800, 600);
    CFloatingDialogBar* bar = Views()->GetFloatBar();
    bar->UpdateWindow();
    QApplication::processEvents();
    const CPoint press(250 - 9, 100);
    SimulateMouse(*bar, WM_MOUSEMOVE, press);
    QueueMouse(*bar, WM_MOUSEMOVE, CPoint(press.x + 40, press.y), MK_LBUTTON);
    QueueMouse(*bar, WM_LBUTTONUP, CPoint(press.x + 40, press.y));
    bar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(press.x, press.y));
    EXPECT_EQ(WindowsValue(velk::constants::kViewWindowWidth), "250");
    COperationManager::RebuildViews();
    EXPECT_EQ(WindowsValue(velk::constants::kViewWindowWidth), "290");
    StoreWindowsValue(velk::constants::kViewWindowWidth, "1");
    frame->DestroyWindow();
    EXPECT_EQ(WindowsValue(velk::constants::kViewWindowWidth), "290");
}

TEST_F(ViewManagerTest, ASecondManagerIsRefusedAndTheOperationQueriesGoToTheActivePage)
{
    ASSERT_NE(Start(), nullptr);
    CViewManager* views = Views();
    EXPECT_EQ(CViewManager::Create(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), views);
    ClearErrorStatus();
    // Nothing is selected on the system overview page.
    EXPECT_EQ(views->GetNoOfOperations(), 0);
    EXPECT_EQ(views->GetItemType(0), 4);
    EXPECT_FALSE(views->IsOperationEnable(0));
    EXPECT_EQ(views->GetSelectedObject(), nullptr);
}

} // namespace
