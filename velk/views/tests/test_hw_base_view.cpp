// The base of the radio pages over stations in memory: the widget table, the stable sorts and TMA
// positions, the antenna-system captions and sectors from the sector configurations, the units behind
// an external unit, the Faults box by state, and the Faults search with its marks, Cancel, errors and
// a second click.
#include "hw_fixture.h"

#include "kolm/kolm_results.h"
#include "velk/operation/operation_manager.h"
#include "velk/operation/progress_dialog.h"
#include "velk/resources/command_ids.h"

#include "platform/core/clock.h"
#include "platform/core/messages.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace velk::resources;
using views_test::HwTest;
using views_test::PageHost;

// A radio page of the two widgets TRU 0 and CDU 0 on the older family's template.
class CTwoWidgetPage : public CHW_BaseView
{
public:
    CTwoWidgetPage() : CHW_BaseView(IDD_HW_VIEW) {}
    BOOL OnInitDialog() override
    {
        tru.InitializeTextButton(kHwTruIds[0], this, "TRU", btfUnchanged);
        tru.SetWgtType(ftTRX, oetRU);
        tru.SetWgtInstance(0);
        cdu.InitializeTextButton(kHwCduIds[0], this, "CDU", btfUnchanged);
        cdu.SetWgtType(ftCDU, oetRU);
        cdu.SetWgtInstance(0);
        m_pWidgetArray->Add(&tru);
        m_pWidgetArray->Add(&cdu);
        for (INT_PTR i = 0; i < m_pWidgetArray->GetSize(); ++i)
            SetClientPtr(m_pWidgetArray->GetAt(i));
        return TRUE;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (LOWORD(wParam) == IDC_HW_CHECK_FAULTS)
            GetFaulty(true);
        return CHW_BaseView::OnCommand(wParam, lParam);
    }
    using CHW_BaseView::m_microStation;
    using CHW_BaseView::m_subclassState;
    CViewObjectButton tru;
    CViewObjectButton cdu;
};

class HwBaseViewTest : public HwTest
{
protected:
    // A station of the older family: TRU 0 and 1 on CDU 0, the TX way of TRU 0 through a feeder (18)
    // to antenna 0; antennas 0 and 1 in systems A and B.
    void HoldTwoTrus(int state = oms_kolm_velk_state_local)
    {
        objects_test::ConfigStation station;
        station.cabinetTypes = {ctBira};
        station.units = {{0, 0, "DXU"}, {1, 0}, {1, 1}, {4, 0}, {18, 0}, {47, 0}, {47, 1}};
        station.ways = {{1, 0, 1, {{4, 0}, {18, 0}, {47, 0}}}};
        station.antennaSystems = {{0, 'A'}, {1, 'B'}};
        HoldConfigured(station);
        SetState(state);
    }
    static CHW_BaseView::LineRU* Line(int funcType, int instance)
    {
        auto* line = new CHW_BaseView::LineRU;
        line->FuncType = UINT(funcType);
        line->instance = BYTE(instance);
        return line;
    }
};

TEST_F(HwBaseViewTest, EveryRowOfTheWidgetTableGivesItsControlAndMinusOneBeyondIt)
{
    const struct
    {
        int funcType, instance, cabinetType, id;
    } kCases[] = {
        {ftRUS, 2, ctHami, 8279},  {ftRUS, 3, ctHami, -1},
        {ftRUS, 3, ctGavi, 8136},  {ftTRX, 8, ctDoka, 8362},
        {ftTRX, 11, ctBira, 8121}, {ftTRX, 12, ctBira, -1},
        {ftDX, 0, ctGilu_1, 0},    {ftDX, 7, ctDokaV2, 8277},
        {ftDX, 0, -2, 0},          {ftCDU, 5, -2, 8122},
        {ftCDU, 6, -2, -1},        {ftALNA_A, 0, -2, 8360},
        {ftALNA_A, 11, -2, 8446},  {ftALNA_B, 6, -2, 8444},
        {ftALNA_B, 12, -2, -1},    {ftANTENNA, 2, -2, 8148},
        {ftANTENNA, 3, -2, -1},    {ftDU, 1, -2, 8184},
        {ftFU, 0, -2, 8182},       {ftCU, 2, -2, 8131},
        {ftCXU, 1, -2, 8267},      {ftSplitter, 0, ctHami, 8266},
        {ftRXD, 5, -2, 8119},      {ftHCOMB, 6, -2, -1},
        {ftRXBP, 1, -2, 8280},     {ftHC, 0, -2, 8284},
        {ftHC, 1, -2, -1},         {ftCD_EXTERNAL, 1, -2, 8385},
        {ftMCPA, 1, -2, 8349},     {ftREG, 5, -2, 8375},
        {ftASU, 0, -2, -1},        {ftNoUnit, 0, -2, -1},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(CHW_BaseView::GetResourceID(UINT(c.funcType), UINT(c.instance), c.cabinetType), c.id)
            << c.funcType << ":" << c.instance << " cabinet " << c.cabinetType;
}

TEST_F(HwBaseViewTest, SortsKeepTheOrderOfEqualKeysAndStepOverWideGapsBetweenKeys)
{
    CArray<FuncId, FuncId> units;
    for (const FuncId& unit :
         {FuncId{ftALNA_A, 3}, FuncId{ftTRX, 1}, FuncId{ftALNA_B, 3}, FuncId{ftCDU, 0}, FuncId{ftTRX, 250}})
        units.Add(unit);
    CHW_BaseView::SortRUArray(units);
    ASSERT_EQ(units.GetSize(), 5);
    const FuncId sorted[] = {{ftCDU, 0}, {ftTRX, 1}, {ftALNA_A, 3}, {ftALNA_B, 3}, {ftTRX, 250}};
    for (INT_PTR i = 0; i < 5; ++i)
        EXPECT_TRUE(units[i] == sorted[i]) << i;

    CHW_BaseView::AntRes antennas[] = {
        {7, 1, nullptr}, {2, 2, nullptr}, {7, 3, nullptr}, {100000, 4, nullptr}};
    CArray<CHW_BaseView::AntRes*> list;
    for (auto& a : antennas)
        list.Add(&a);
    CHW_BaseView::SortAntennas(list);
    std::vector<int> ids;
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        ids.push_back(list[i]->controlId);
    EXPECT_EQ(ids, (std::vector<int>{2, 1, 3, 4}));
    CArray<CHW_BaseView::AntRes*> none;
    CHW_BaseView::SortAntennas(none);
    EXPECT_EQ(none.GetSize(), 0);

    // TMAs by antenna system, then by their order within it; positions follow.
    CHW_BaseView::TmaRes tmas[] = {{0, 4, 0, 1}, {0, 2, 0, 0}, {0, 1, 0, 1}, {0, 0, 0, 2}, {0, 1, 0, 0}};
    CArray<CHW_BaseView::TmaRes*> sortedTmas;
    for (auto& t : tmas)
        sortedTmas.Add(&t);
    CHW_BaseView::SortTmas(sortedTmas);
    std::vector<std::pair<int, int>> order;
    for (INT_PTR i = 0; i < sortedTmas.GetSize(); ++i)
        order.emplace_back(sortedTmas[i]->antennaSystem, sortedTmas[i]->tmaOrder);
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {1, 1}, {1, 4}, {2, 0}}));
}

TEST_F(HwBaseViewTest, TmaPositionsRunAcrossSharedSystemsAndAreTheSystemOtherwise)
{
    const struct
    {
        std::vector<int> systems;
        std::vector<int> positions;
    } kCases[] = {
        {{0, 0, 1, 2}, {0, 1, 2, 3}}, // shared: consecutive across A, B, C
        {{0, 1, 1, 2}, {0, 1, 2, 3}}, // B before A's count: B takes A's
        {{1, 1, 2}, {0, 1, 2}},       // no A: B from 0, C after B
        {{0, 1, 2}, {0, 1, 2}},       // not shared: the system itself
        {{2, 5, 7}, {2, 5, 9}},       // not shared: codes beyond 5 keep theirs
        {{0, 0, 7}, {0, 1, 9}},       // shared: other codes keep theirs
    };
    for (const auto& c : kCases)
    {
        std::vector<CHW_BaseView::TmaRes> records;
        for (int system : c.systems)
            records.push_back({0, 0, 9, system});
        CArray<CHW_BaseView::TmaRes*> list;
        for (auto& r : records)
            list.Add(&r);
        CHW_BaseView::SetTmaPositions(list);
        std::vector<int> positions;
        for (const auto& r : records)
            positions.push_back(r.tmaPosition);
        EXPECT_EQ(positions, c.positions) << ::testing::PrintToString(c.systems);
    }
}

TEST_F(HwBaseViewTest, CaptionsAndSectorsFollowTheActiveConfigurationsOfEachSector)
{
    const BasicConfigType a = Code("A18_2.2");
    const BasicConfigType c = Code("C+18_2.4/1");
    ASSERT_NE(a, bcNoBasicConfig);
    const struct
    {
        const char* what;
        OMS_kolm_struct_rev_type rev;
        int cabinet;
        int sectors[3][4];
        std::vector<std::string> captions;
        std::vector<int> sectorOf; // GetSector of 0, 1, 2, 3, 12
    } kCases[] = {
        {"below revision 124",
         oms_kolm_struct_rev_11_6,
         ctBira,
         {{a, c}, {bcNoRadioConfiguration}, {a}},
         {"Antenna\nSystem A", "Antenna\nSystem B", "Antenna\nSystem C", "", "", ""},
         {0, 1, 2, 0, 0}},
        {"older family: letters, cut at the last plus, 6007 a sector but no system",
         oms_kolm_struct_rev_55_0,
         ctBira,
         {{a, c}, {bcNoRadioConfiguration}, {a}},
         {"Antenna\nSystem A+B", "Antenna\nSystem ", "Antenna\nSystem C", "Antenna\nSystem ",
          "Antenna\nSystem ", "Antenna\nSystem "},
         {0, 0, 1, 2, 0}},
        {"newer family: numbers",
         oms_kolm_struct_rev_55_0,
         ctJokaRUS,
         {{a}, {a, a}, {}},
         {"Antenna\nSector 0", "Antenna\nSector 1+2", "Antenna\nSector ", "Antenna\nSector ",
          "Antenna\nSector ", "Antenna\nSector "},
         {0, 1, 1, 0, 0}},
        {"no active configuration: bare prefixes",
         oms_kolm_struct_rev_55_0,
         ctBira,
         {{}, {}, {}},
         {"Antenna\nSystem ", "Antenna\nSystem ", "Antenna\nSystem ", "Antenna\nSystem ", "Antenna\nSystem ",
          "Antenna\nSystem "},
         {0, 0, 0, 0, 0}},
    };
    for (const auto& k : kCases)
    {
        SCOPED_TRACE(k.what);
        objects_test::ConfigStation station;
        station.rev = k.rev;
        station.cabinetTypes = {k.cabinet};
        station.units = {{0, 0, "DXU"}};
        std::copy(&k.sectors[0][0], &k.sectors[0][0] + 12, &station.sectors[0][0]);
        HoldConfigured(station);
        PageHost<CTwoWidgetPage> host;
        ASSERT_TRUE(host.Open());
        CString s[6];
        host.page.GetAntennaSystemString(s[0], s[1], s[2], s[3], s[4], s[5]);
        std::vector<std::string> captions;
        for (const CString& text : s)
            captions.emplace_back(text.GetString());
        EXPECT_EQ(captions, k.captions);
        std::vector<int> sectors;
        for (UINT n : {0u, 1u, 2u, 3u, 12u})
            sectors.push_back(host.page.GetSector(n));
        EXPECT_EQ(sectors, k.sectorOf);
        EXPECT_EQ(NewErrors().find("*** ERROR"), std::string::npos);
    }
}

TEST_F(HwBaseViewTest, UnitsBehindAUnitStartTheLeadBeforeItAndComeOnce)
{
    objects_test::ConfigStation station;
    station.cabinetTypes = {ctBuxe};
    station.units = {{0, 0, "DXU"}, {1, 0}, {1, 1}, {4, 0}, {4, 1}, {108, 0}, {20, 0}, {47, 0}, {47, 1}};
    station.ways = {{1, 0, 2, {{4, 0}, {108, 0}, {20, 0}, {47, 0}}},
                    {1, 0, 3, {{4, 1}, {108, 0}, {47, 1}}},
                    {1, 1, 2, {{4, 0}, {108, 0}, {20, 0}, {47, 0}}},
                    {1, 1, 1, {{4, 0}, {20, 0}, {47, 0}}}};
    HoldConfigured(station);
    PageHost<CTwoWidgetPage> host;
    ASSERT_TRUE(host.Open());
    CArray<FuncId, FuncId> mains;
    mains.Add(FuncId{ftTRX, 0});
    mains.Add(FuncId{ftTRX, 1});
    auto collect = [&](FuncId unit, int state)
    {
        host.page.m_subclassState = state;
        CArray<FuncId, FuncId> out;
        host.page.CollectDependencyWayUnits(unit, mains, out);
        std::string text;
        for (INT_PTR i = 0; i < out.GetSize(); ++i)
            text += std::to_string(int(out[i].funcType)) + ":" + std::to_string(out[i].instance) + " ";
        return text;
    };
    // Two before the unit, from the first when it stands closer; the TX way is not looked at.
    EXPECT_EQ(collect({ftALNA_A, 0}, 0), "4:0 108:0 20:0 47:0 ");
    // An ASU: no lead, one on the cabinets that keep 11, 19 or 39 as their state word.
    EXPECT_EQ(collect({ftASU, 0}, ctBira), "108:0 20:0 47:0 47:1 ");
    EXPECT_EQ(collect({ftASU, 0}, ctBuxeI), "4:0 108:0 20:0 47:0 4:1 47:1 ");
    EXPECT_EQ(collect({ftFEED_RXA, 0}, 0), "");
}

TEST_F(HwBaseViewTest, ThePageIsEnabledWithAnIdbAndShowsTheFaultsBoxOnlyWhenConnected)
{
    HoldTwoTrus();
    PageHost<CTwoWidgetPage> host;
    ASSERT_TRUE(host.Open());
    host.host.ShowWindow(SW_SHOW);
    host.page.ShowWindow(SW_SHOW);
    for (int state = 0; state <= 5; ++state)
    {
        SCOPED_TRACE(state);
        SetState(state);
        EXPECT_EQ(host.page.IsViewEnable(), state == 2 || state == 4 || state == 5);
        host.page.Refresh();
        for (int id : {IDC_HW_CHECK_FAULTS, IDC_HW_LABEL_FAULTS})
            EXPECT_EQ(host.page.GetDlgItem(id)->IsWindowVisible() != FALSE, state == 5) << id;
    }
}

TEST_F(HwBaseViewTest, TickingSearchesAndMarksWidgetsAndEveryLineListAndUntickingRestoresThem)
{
    HoldTwoTrus(oms_kolm_velk_state_connected);
    DefineFaultMonitors();
    AnswerFaulty({{ftTRX, 0}, {18, 0}});
    PageHost<CTwoWidgetPage> host;
    ASSERT_TRUE(host.Open());
    CTwoWidgetPage& page = host.page;
    for (CHW_BaseView::LineList list :
         {CHW_BaseView::llTX, CHW_BaseView::llList4, CHW_BaseView::llList5, CHW_BaseView::llPREF})
    {
        page.Lines(list).Add(Line(18, 0));
        page.Lines(list).Add(Line(1, 0)); // the TRU is shown by its widget, not on its lines
    }
    page.CheckDlgButton(IDC_HW_CHECK_FAULTS, BST_CHECKED);
    page.GetFaulty(true);
    EXPECT_EQ(busy, (std::vector<int>{1, 0}));
    EXPECT_EQ(page.tru.GetFaulty(), 1);
    EXPECT_EQ(page.cdu.GetFaulty(), 0);
    for (CHW_BaseView::LineList list :
         {CHW_BaseView::llTX, CHW_BaseView::llList4, CHW_BaseView::llList5, CHW_BaseView::llPREF})
    {
        EXPECT_EQ(page.Lines(list)[0]->faulty, 1) << list;
        EXPECT_EQ(page.Lines(list)[1]->faulty, 0) << list;
    }
    EXPECT_EQ(CProgressDialog::GetProgressDialog(), nullptr);
    EXPECT_EQ(CBaseObject::GetProgressFunc(), nullptr);

    // Without line marking (the cable pages mark their own) only the widgets.
    page.Lines(CHW_BaseView::llRXA).Add(Line(18, 0));
    page.GetFaulty(false);
    EXPECT_EQ(page.Lines(CHW_BaseView::llRXA)[0]->faulty, 0);

    page.CheckDlgButton(IDC_HW_CHECK_FAULTS, BST_UNCHECKED);
    page.GetFaulty(true);
    EXPECT_EQ(page.tru.GetFaulty(), 0);
    for (CHW_BaseView::LineList list :
         {CHW_BaseView::llTX, CHW_BaseView::llList4, CHW_BaseView::llList5, CHW_BaseView::llPREF})
        EXPECT_EQ(page.Lines(list)[0]->faulty, 0) << list;
}

// Cancel pressed once the dialog shows: the warning, both links down in order, the title emptied,
// the managers and views refreshed and the status note cleared; no dialog, no slot, not busy.
TEST_F(HwBaseViewTest, CancelInTheShownDialogDisconnectsBothLinksAndLeavesNothingBehind)
{
    HoldTwoTrus(oms_kolm_velk_state_connected);
    DefineFaultMonitors();
    velk::CVirtualClock clock;
    velk::CScopedClock scoped(clock);
    bool shownBeforeCancel = false;
    int answered = -1;
    quil.quilState = dstConnected;
    quil.faultyRUs = [&](CArray<FaultMonitorStruct>&, CArray<CString>&)
    {
        clock.Advance(10001);
        velk::WaitDispatchingTimers(50);
        CProgressDialog* dialog = CProgressDialog::GetProgressDialog();
        shownBeforeCancel = dialog != nullptr && CProgressDialog::IsShown();
        if (dialog != nullptr)
            dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        answered = CBaseObject::GetProgressFunc() != nullptr ? CBaseObject::GetProgressFunc()(0, "") : -1;
        return answered == 1 ? srCancel : srOK;
    };
    WatchBoxes(1);
    PageHost<CTwoWidgetPage> host;
    ASSERT_TRUE(host.Open());
    static int viewsUpdated = 0;
    viewsUpdated = 0;
    const std::unique_ptr<COperationManager> operations(COperationManager::Create(
        nullptr, nullptr, nullptr, nullptr, [] { ++viewsUpdated; }, nullptr, 4001));
    quil.calls.clear();
    host.page.CheckDlgButton(IDC_HW_CHECK_FAULTS, BST_CHECKED);
    host.page.GetFaulty(true);
    EXPECT_TRUE(shownBeforeCancel);
    EXPECT_EQ(answered, 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Operation cancelled.\r\nThe Velk will be disconnected.");
    ASSERT_FALSE(frame.titles.empty());
    EXPECT_EQ(frame.titles.back(), "");
    EXPECT_EQ(frame.states, (std::vector<std::string>{"0 "}));
    EXPECT_EQ(viewsUpdated, 1);
    EXPECT_NE(std::find(quil.calls.begin(), quil.calls.end(), "Disconnect(0)"), quil.calls.end());
    EXPECT_EQ(CProgressDialog::GetProgressDialog(), nullptr);
    EXPECT_EQ(CBaseObject::GetProgressFunc(), nullptr);
    EXPECT_EQ(busy, (std::vector<int>{1, 0}));
}

// A failed read-out ends the search on its error road, yet the dialog and the slot go and the main
// window is not left busy; a click while the search pumps is turned away.
TEST_F(HwBaseViewTest, AFailedSearchLeavesNoDialogNoSlotAndNoBusyAndASecondClickIsTurnedAway)
{
    HoldTwoTrus(oms_kolm_velk_state_connected);
    DefineFaultMonitors();
    PageHost<CTwoWidgetPage> host;
    ASSERT_TRUE(host.Open());
    int searches = 0;
    quil.quilState = dstConnected;
    quil.faultyRUs = [&](CArray<FaultMonitorStruct>&, CArray<CString>&)
    {
        ++searches;
        // The user clicks the box again while the read-out pumps.
        host.page.GetFaulty(true);
        EXPECT_TRUE(CHW_BaseView::IsSearching());
        VELK_RAISE("link lost");
        return srError;
    };
    host.page.CheckDlgButton(IDC_HW_CHECK_FAULTS, BST_CHECKED);
    host.page.GetFaulty(true);
    ClearErrorStatus();
    NewErrors();
    EXPECT_EQ(searches, 1);
    EXPECT_FALSE(CHW_BaseView::IsSearching());
    EXPECT_EQ(CProgressDialog::GetProgressDialog(), nullptr);
    EXPECT_EQ(CBaseObject::GetProgressFunc(), nullptr);
    EXPECT_EQ(busy, (std::vector<int>{1, 0}));
    EXPECT_EQ(host.page.tru.GetFaulty(), 0);
    // Without a search running the progress callback has no dialog to ask.
    EXPECT_EQ(CHW_BaseView::ProgressReport(0, ""), 0);
    EXPECT_NE(NewErrors().find("m_progressDialog != NULL"), std::string::npos);
    ClearErrorStatus();
}

} // namespace

namespace
{

// The view bar rebuilt while the search pumps (the link dropped): the page is gone when the read-out
// returns, and nothing of it is touched after; the main window is not left busy.
TEST_F(HwBaseViewTest, APageDeletedDuringTheSearchIsNotTouchedAfterIt)
{
    HoldTwoTrus(oms_kolm_velk_state_connected);
    DefineFaultMonitors();
    views_test::CHostDialog host;
    velk::ui::CPropertySheet sheet;
    ASSERT_TRUE(host.Create());
    auto* page = new CTwoWidgetPage;
    sheet.AddPage(page);
    ASSERT_TRUE(sheet.Create(&host, WS_CHILD | WS_VISIBLE));
    quil.quilState = dstConnected;
    quil.faultyRUs = [&](CArray<FaultMonitorStruct>& entries, CArray<CString>&)
    {
        for (INT_PTR i = 0; i < entries.GetSize(); ++i)
            entries[i].faulty = true;
        sheet.RemovePage(page);
        delete page;
        page = nullptr;
        return srOK;
    };
    page->CheckDlgButton(IDC_HW_CHECK_FAULTS, BST_CHECKED);
    page->GetFaulty(true);
    EXPECT_EQ(page, nullptr);
    EXPECT_EQ(busy, (std::vector<int>{1, 0}));
    EXPECT_EQ(CProgressDialog::GetProgressDialog(), nullptr);
    EXPECT_FALSE(CHW_BaseView::IsSearching());
    sheet.DestroyWindow();
    host.DestroyWindow();
}

} // namespace
