// The older family's radio page over stations in memory: the ways of each TRU walked into segments and
// line records, the messages of ways that cannot be read, the captions and places of the widgets, the
// segments as the page draws them (through a drawing recorder), the faulty marking, and its picture.
#include "hw_pens.h"
#include "widget_view_fixture.h"

#include "kolm/kolm_results.h"
#include "velk/objects/units/ru.h"
#include "velk/views/hw_view.h"

#include "test_support/golden_image.h"

#include <map>
#include <string>
#include <vector>

namespace
{

using namespace velk::resources;
using objects_test::ConfigStation;
using objects_test::ConfigUnit;
using velk::ui::CDrawingRecorder;
using velk::ui::DrawnFigure;
using views_test::PageHost;

using namespace views_test;

class HwViewTest : public WidgetViewTest
{
protected:
    // The RU type of 8:0 of a held main unit, found as HoldConfigured numbers the units of each list.
    void SetType8_0(int funcType, int instance, BYTE type)
    {
        struct Types : IdbTest
        {
            using IdbTest::SetType8_0;
        };
        std::map<int, int> numbers;
        for (const ConfigUnit& unit : heldUnits)
        {
            int kind = KindOf(FuncType(unit.funcType));
            if (kind == dbh_NoFunction)
                kind = dbh_PassiveFunction;
            const int number = ++numbers[kind];
            if (unit.funcType == funcType && unit.instance == instance)
            {
                Types::SetType8_0(*global_IDB, kind, number, type);
                return;
            }
        }
        ADD_FAILURE() << "no unit " << funcType << ":" << instance;
    }
};

// The edge cases of the walks: what each TRU's ways make of segments and line records (a TRU whose
// ways the test does not give has the IDB's own: its cabinet alone).
TEST_F(HwViewTest, WaysBecomeSegmentsAndLineRecordsOfTheirClasses)
{
    const std::vector<ConfigUnit> units = {{1, 0},  {1, 1},  {4, 0},  {4, 1},  {4, 3},
                                           {20, 0}, {47, 0}, {47, 1}, {47, 2}, {47, 3}};
    const std::map<int, char> systems = {{0, 'A'}, {1, 'B'}, {2, 'A'}, {3, 'D'}};
    const struct
    {
        const char* what;
        std::vector<Way> ways;
        std::string segments;
        std::string txLines;
    } kCases[] = {
        {"CDU 0 to antenna 2: the CDU's record names the CDU-antenna segment, the antenna's none",
         {{1, 0, 1, {{4, 0}, {47, 2}}}},
         "TX TRU-CDU 0:0>1:0\nTX CDU-ANT 1:0>4:2\n",
         "4:0=2/0 47:2=0/0 7:0=0/0"},
        {"the TRU listed first points at the segment that leaves it",
         {{1, 0, 1, {{1, 0}, {4, 0}, {47, 2}}}},
         "TX TRU-CDU 0:0>1:0\nTX CDU-ANT 1:0>4:2\n",
         "1:0=1/0 4:0=2/0 47:2=0/0 7:0=0/0"},
        {"CDU 1, CDU 3: the second segment runs CDU to CDU; the last CDU's record is class 2",
         {{1, 0, 1, {{4, 1}, {18, 0}, {4, 3}, {47, 0}}}},
         "TX TRU-CDU 0:0>1:1 1:1>1:3\nTX CDU-ANT 1:3>4:0\n",
         "4:1=0/0 18:0=1/1 4:3=2/0 47:0=0/0 7:0=0/0"},
        {"through TMA-A: its segment ends at the antenna, and no CDU-antenna segment, no class 2",
         {{1, 0, 1, {{4, 0}, {20, 0}, {47, 0}}}},
         "TX TRU-CDU 0:0>1:0\nTX CDU-TMA-A 1:0>2:0\n",
         "4:0=0/0 20:0=0/0 47:0=0/0 7:0=0/0"},
        {"the second TRU's way through a TMA names no segment of the first TRU's",
         {{1, 0, 1, {{4, 0}, {47, 2}}}, {1, 1, 1, {{4, 1}, {20, 0}, {47, 0}}}},
         "TX TRU-CDU 0:0>1:0 0:1>1:1\nTX CDU-TMA-A 1:1>2:0\nTX CDU-ANT 1:0>4:2\n",
         "4:0=2/0 47:2=0/0 4:1=0/0 20:0=0/0 47:0=0/0"},
        {"an antenna of system D gets no segment and no class 2",
         {{1, 0, 1, {{4, 0}, {47, 3}}}},
         "TX TRU-CDU 0:0>1:0\n",
         "4:0=0/0 47:3=0/0 7:0=0/0"},
        {"a way without CDU points nowhere",
         {{1, 0, 1, {{1, 0}, {47, 0}}}, {1, 1, 1, {{4, 1}, {47, 0}}}},
         "TX TRU-CDU 0:1>1:1\nTX CDU-ANT 1:1>4:0\n",
         "1:0=0/0 47:0=0/0 4:1=2/0 47:0=0/0"},
        {"PFWD with two CDUs: the first from the TRU row, the second from the CDU row",
         {{1, 0, 4, {{4, 0}, {4, 1}}}},
         "PFWD TRU-CDU 0:0>1:0 1:0>1:1\n",
         "7:0=0/0"},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.what);
        std::vector<ConfigUnit> all = units;
        all.push_back({18, 0});
        Hold(all, c.ways, systems);
        PageHost<CHW_View> host;
        ASSERT_TRUE(host.Open());
        EXPECT_EQ(Segments(host.page), c.segments);
        EXPECT_EQ(Lines(host.page, CHW_BaseView::llTX), c.txLines);
    }
}

TEST_F(HwViewTest, OneTmaRecordForTheSameTmaOnThreeWaysAndASystemWithoutAntennasHidesItsCaption)
{
    Hold({{1, 0}, {4, 0}, {20, 0}, {47, 0}},
         {{1, 0, 1, {{4, 0}, {20, 0}, {47, 0}}},
          {1, 0, 2, {{4, 0}, {20, 0}, {47, 0}}},
          {1, 0, 3, {{4, 0}, {20, 0}, {47, 0}}}},
         {{0, 'A'}});
    PageHost<CHW_View> host;
    ASSERT_TRUE(host.Open());
    CHW_View& page = host.page;
    ASSERT_EQ(page.Tmas(0).GetSize(), 1);
    EXPECT_EQ(page.Tmas(0)[0]->antennaSystem, 0);
    EXPECT_EQ(page.Tmas(0)[0]->tmaOrder, 0);
    EXPECT_EQ(page.Tmas(0)[0]->sector, 0);
    for (DepWayID kind : {dwTX, dwRXA, dwRXB})
        EXPECT_EQ(page.Table(CHW_View::sfCDU_TMA_A, kind).completion, 1) << kind;
    EXPECT_TRUE(page.TmaWidget(0, 0).IsWindowVisible());
    EXPECT_FALSE(page.TmaWidget(0, 1).IsWindowVisible());
    EXPECT_FALSE(page.TmaWidget(1, 0).IsWindowVisible());
    EXPECT_EQ(page.TmaWidget(0, 0).GetWgtType(), int(ftALNA_A));
    // The TMA stands left of its antenna's slice of box A.
    RECT tma, box;
    page.TmaWidget(0, 0).GetWindowRect(&tma);
    page.GetDlgItem(IDC_HW_ANT_SYS_A)->GetWindowRect(&box);
    EXPECT_EQ(tma.right, box.left);
    EXPECT_EQ(tma.top, box.top);
    EXPECT_TRUE(page.GetDlgItem(IDC_HW_ANT_CAPTION_A)->IsWindowVisible());
    EXPECT_FALSE(page.GetDlgItem(IDC_HW_ANT_CAPTION_B)->IsWindowVisible());
    EXPECT_FALSE(page.GetDlgItem(IDC_HW_ANTENNA_B)->IsWindowVisible());
    // Only the expected boxes: PFWD and PREF of TRU 0 have no way in this IDB.
    EXPECT_EQ(boxes, (std::vector<std::string>{"Couldn't get PFWD way for TRU 0",
                                               "Couldn't get PREF way for TRU 0"}));
}

TEST_F(HwViewTest, CaptionsShowTheCduTypeTheTruKindAndTheBandAndAntennasSplitTheirBox)
{
    // TRU 0 a dTRU by its RU type of 8:0, TRU 1 an sTRU, TRU 2 a dTRU by its current RU type, TRU 3
    // plain; bands 450, 900, 8/19 and 1800.
    Hold({{1, 0}, {1, 1}, {1, 2, "TRU", 3}, {1, 3}, {4, 0, "CDU-A"}, {47, 0}, {47, 1}}, {},
         {{0, 'A'}, {1, 'A'}}, {{{4, 0}, 1}, {{1, 0}, 4}, {{1, 1}, 0}, {{1, 2}, 99}, {{1, 3}, 1}});
    SetType8_0(1, 0, 7);
    SetType8_0(1, 1, 36);
    SetType8_0(1, 3, 2);
    PageHost<CHW_View> host;
    ASSERT_TRUE(host.Open());
    CHW_View& page = host.page;
    EXPECT_EQ(std::string(page.CduWidget(0).GetText()), "CDU-A\n1800");
    EXPECT_EQ(page.CduWidget(0).GetTextFlag(), int(btfLineFeeds));
    EXPECT_EQ(std::string(page.TruWidget(0).GetText()), "dTRU\n450");
    EXPECT_EQ(std::string(page.TruWidget(1).GetText()), "sTRU\n900");
    EXPECT_EQ(std::string(page.TruWidget(2).GetText()), "dTRU\n8/1900");
    EXPECT_EQ(std::string(page.TruWidget(3).GetText()), "TRU\n1800");
    EXPECT_EQ(page.TruWidget(2).GetWgtInstance(), 2);
    EXPECT_EQ(std::string(page.GetOwner()->GetWindowText()), "Radio View");
    // Two antennas of system A: two slices of box A, in instance order.
    RECT box, first, second;
    page.GetDlgItem(IDC_HW_ANT_SYS_A)->GetWindowRect(&box);
    page.GetDlgItem(IDC_HW_ANTENNA_A)->GetWindowRect(&first);
    page.GetDlgItem(IDC_HW_ANTENNA_A + 1)->GetWindowRect(&second);
    const int share = (box.bottom - box.top) / 2;
    EXPECT_EQ(first.top, box.top);
    EXPECT_EQ(second.top, box.top + share);
    EXPECT_EQ(second.bottom - second.top, share);
    EXPECT_TRUE(page.GetDlgItem(IDC_HW_ANTENNA_A + 1)->IsWindowVisible());
}

TEST_F(HwViewTest, SegmentsAreDrawnWithTheirKindsPenAndOffsetAndFaultySegmentsRed)
{
    Hold({{1, 0}, {1, 1}, {1, 5}, {4, 0}, {4, 1}, {4, 3}, {21, 0}, {47, 0}, {47, 1}},
         {{1, 0, 1, {{4, 0}, {47, 0}}},
          {1, 0, 3, {{4, 0}, {21, 0}, {47, 1}}},
          {1, 0, 4, {{4, 0}}},
          {1, 0, 5, {{4, 0}}},
          {1, 1, 1, {{4, 1}, {4, 3}, {47, 0}}}},
         {{0, 'A'}, {1, 'A'}});
    PageHost<CHW_View> host;
    ASSERT_TRUE(host.Open());
    CHW_View& page = host.page;
    page.SetUpdateRectangles();
    page.CalculateConnectionsPoints();
    const int cdu0 = MiddleOf(page, page.CduWidget(0));
    const int tru0 = MiddleOf(page, page.TruWidget(0));

    CDrawingRecorder recorder;
    velk::ui::CDC dc;
    dc.AttachRecorder(&recorder);
    for (int k = dwTX; k <= dwPREF; ++k)
        for (int f = 0; f < CHW_View::sfCount; ++f)
            page.DrawConnections(CHW_View::Family(f), dc, DepWayID(k));
    // TX: TRU 0 to CDU 0 5 above the middles; TRU 1 to CDU 1, CDU 1 into CDU 3 as a half ellipse.
    const std::vector<DrawnFigure> tx = Of(recorder, kBlack);
    ASSERT_FALSE(tx.empty());
    EXPECT_EQ(tx[0].kind, DrawnFigure::kLine);
    EXPECT_EQ(tx[0].points[0].y, tru0 - 5);
    EXPECT_EQ(tx[0].points[1].y, cdu0 - 5);
    int arcs = 0;
    for (const DrawnFigure& f : tx)
        if (f.kind == DrawnFigure::kArc)
        {
            ++arcs;
            // On the CDU column: from the upper point to the lower one, so it bulges left.
            EXPECT_LT(f.points[0].y, f.points[1].y);
            EXPECT_EQ((f.box.left + f.box.right) / 2, f.points[0].x);
        }
    EXPECT_EQ(arcs, 1);
    // RXB: TRU-CDU 5 below, CDU-TMA-B 10 above (not 5 below).
    const std::vector<DrawnFigure> rxb = Of(recorder, kBlue);
    ASSERT_EQ(rxb.size(), 2u);
    EXPECT_EQ(rxb[0].points[1].y, cdu0 + 5);
    EXPECT_EQ(rxb[1].points[0].y, cdu0 - 10);
    // Power ways between TRU and CDU only, 10 above and below.
    ASSERT_EQ(Of(recorder, kOlive).size(), 1u);
    EXPECT_EQ(Of(recorder, kOlive)[0].points[1].y, cdu0 - 10);
    ASSERT_EQ(Of(recorder, kPurple).size(), 1u);
    EXPECT_EQ(Of(recorder, kPurple)[0].points[1].y, cdu0 + 10);
    EXPECT_TRUE(Of(recorder, kGreen).empty());

    // A faulty unit's line record turns its segment red and 2 pixels wide; the others keep theirs.
    for (INT_PTR i = 0; i < page.Lines(CHW_BaseView::llTX).GetSize(); ++i)
        if (page.Lines(CHW_BaseView::llTX)[i]->FuncType == UINT(ftCDU) &&
            page.Lines(CHW_BaseView::llTX)[i]->instance == 0)
            page.Lines(CHW_BaseView::llTX)[i]->faulty = 1;
    recorder.Clear();
    page.DrawConnections(CHW_View::sfTRU_CDU, dc, dwTX);
    page.DrawConnections(CHW_View::sfCDU_Ant, dc, dwTX);
    const std::vector<DrawnFigure> red = Of(recorder, kRed, 2);
    ASSERT_EQ(red.size(), 2u) << "the CDU-antenna segment: its horizontal and its slant";
    EXPECT_EQ(red[0].points[0].y, red[0].points[1].y);

    // The bus: a stub for TRUs 0, 1 and 5 and the DXU, and the lines between their ends.
    recorder.Clear();
    page.ConnectInMainRU_Wgt(dc);
    EXPECT_EQ(Of(recorder, kBlack).size(), 4u + 3u);
}

TEST_F(HwViewTest, TheBusSkipsTrusOutOfOrderAndAnUntickedWayLeavesOnlyTheBus)
{
    // TRU 1 expected, TRU 0 prepared: the list is 1, 0 and TRU 0 comes after its place.
    Hold({{1, 1}, {1, 0, nullptr, 1, 'P'}, {4, 0}, {47, 0}},
         {{1, 0, 1, {{4, 0}, {47, 0}}}, {1, 1, 1, {{4, 0}, {47, 0}}}}, {{0, 'A'}});
    PageHost<CHW_View> host;
    ASSERT_TRUE(host.Open());
    CHW_View& page = host.page;
    ASSERT_EQ(page.TruList().GetSize(), 2);
    EXPECT_EQ(page.TruList()[0].instance, 1);
    page.SetUpdateRectangles();
    page.CalculateConnectionsPoints();
    CDrawingRecorder recorder;
    velk::ui::CDC dc;
    dc.AttachRecorder(&recorder);
    page.ConnectInMainRU_Wgt(dc);
    EXPECT_EQ(Of(recorder, kBlack).size(), 2u + 1u) << "stubs of TRU 1 and the DXU, one line between";

    // Painted: with TX unticked only the bus is left.
    host.host.ShowWindow(SW_SHOW);
    recorder.Clear();
    velk::ui::RecordPaintsOf(page.GetSafeHwnd(), &recorder);
    page.Grab();
    const size_t withTx = Of(recorder, kBlack).size();
    page.CheckDlgButton(IDC_HW_CHECK_TX, BST_UNCHECKED);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_HW_CHECK_TX, BN_CLICKED), 0);
    EXPECT_FALSE(page.IsWayShown(dwTX));
    recorder.Clear();
    page.Grab();
    velk::ui::RecordPaintsOf(page.GetSafeHwnd(), nullptr);
    EXPECT_EQ(Of(recorder, kBlack).size(), 3u);
    EXPECT_GT(withTx, 3u);
}

// The page as a technician sees it: two TRUs on two CDUs, a TMA, antennas in A and B, TX and RXA on.
TEST_F(HwViewTest, ThePageLooksAsItsGoldenPicture)
{
    Hold({{1, 0}, {1, 1}, {4, 0, "CDU-A"}, {4, 1, "CDU-A"}, {20, 0}, {47, 0}, {47, 1}, {47, 2}},
         {{1, 0, 1, {{4, 0}, {47, 0}}},
          {1, 0, 2, {{4, 0}, {20, 0}, {47, 1}}},
          {1, 1, 1, {{4, 1}, {47, 2}}},
          {1, 1, 4, {{4, 1}}}},
         {{0, 'A'}, {1, 'A'}, {2, 'B'}}, {{{4, 0}, 0}, {{4, 1}, 0}, {{1, 0}, 0}, {{1, 1}, 0}});
    PageHost<CHW_View> host;
    ASSERT_TRUE(host.Open());
    host.host.ShowWindow(SW_SHOW);
    CHW_View& page = host.page;
    page.CheckDlgButton(IDC_HW_CHECK_RXA, BST_CHECKED);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_HW_CHECK_RXA, BN_CLICKED), 0);
    page.CheckDlgButton(IDC_HW_CHECK_PFWD, BST_CHECKED);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_HW_CHECK_PFWD, BN_CLICKED), 0);
    const QImage image = page.Grab();
    page.SetUpdateRectangles();
    page.CalculateConnectionsPoints();
    // A TX pixel where the TRU 0 segment leaves the TRU, 5 above its middle.
    RECT tru, cdu;
    page.TruWidget(0).GetWindowRect(&tru);
    page.CduWidget(0).GetWindowRect(&cdu);
    page.ScreenToClient(&tru);
    page.ScreenToClient(&cdu);
    const int y = MiddleOf(page, page.TruWidget(0)) - 5;
    const QPoint onTx(tru.right, y);
    EXPECT_EQ(views_test::PixelAt(image, onTx.x(), onTx.y()), kBlack);
    const std::vector<QPoint> samples = {onTx, QPoint(5, 5), QPoint((tru.left + tru.right) / 2, tru.top + 3),
                                         QPoint((cdu.left + cdu.right) / 2, cdu.top + 3)};
    EXPECT_IMAGE_GOLDEN(image, "hw_view/radio_page.png", samples);
    views_test::ExpectCaptionsFit(page);
}

} // namespace

namespace
{

// What the IDB may hold beyond the page's widgets and tables: a CDU above 5 and a TRU above 11 are
// reported on the recoverable road and the page opens; more than 15 antennas of a system keep 15, more
// segments than a table holds keep 100, each told once in the trace.
TEST_F(HwViewTest, UnitsBeyondTheWidgetsAndTablesAreReportedAndThePageGoesOn)
{
    std::vector<ConfigUnit> units = {{1, 0}, {1, 12}, {4, 0}, {4, 1}, {4, 6}};
    std::map<int, char> systems;
    for (int a = 0; a < 17; ++a)
    {
        units.push_back({47, a});
        systems[a] = 'A';
    }
    std::vector<std::pair<int, int>> zigzag;
    for (int i = 0; i < 101; ++i)
        zigzag.emplace_back(4, i % 2);
    Hold(units, {{1, 0, 1, zigzag}, {1, 12, 1, {{4, 6}, {47, 0}}}}, systems);
    EnableVelkTraces(1);
    PageHost<CHW_View> host;
    ASSERT_TRUE(host.Open());
    EnableVelkTraces(0);
    CHW_View& page = host.page;
    const std::string errors = NewErrors();
    EXPECT_NE(errors.find("tmpButton != NULL"), std::string::npos) << errors.substr(0, 800);
    EXPECT_EQ(page.Table(CHW_View::sfTRU_CDU, dwTX).count, CHW_View::kSegmentsPerTable);
    EXPECT_EQ(page.Antennas(0).GetSize(), kHwAntennasPerSystem);
    EXPECT_NE(errors.find("Antenna 15 is not shown"), std::string::npos);
    EXPECT_NE(errors.find("More radio way segments than a segment table holds"), std::string::npos);
    EXPECT_EQ(errors.find("More radio way segments", errors.find("More radio way segments") + 1),
              std::string::npos);
    ClearErrorStatus();
    // Drawn without a point for the CDU or the TRU beyond the widgets: nothing runs to the corner.
    page.SetUpdateRectangles();
    page.CalculateConnectionsPoints();
    CDrawingRecorder recorder;
    velk::ui::CDC dc;
    dc.AttachRecorder(&recorder);
    page.DrawConnections(CHW_View::sfTRU_CDU, dc, dwTX);
    page.DrawConnections(CHW_View::sfCDU_Ant, dc, dwTX);
    for (const DrawnFigure& f : recorder.figures)
        for (const velk::ui::CPoint& p : f.points)
            EXPECT_FALSE(p.x < 10 && p.y < 10) << p.x << "," << p.y;
}

} // namespace

namespace
{

// The Faults box of the page: the TRU and the cable between it and its CDU reported faulty turn the
// TRU's widget and that TX segment red; unticking restores both.
TEST_F(HwViewTest, FaultsBoxMarksTheFaultyTruAndItsCablesSegmentAndUntickingRestores)
{
    Hold({{1, 0}, {4, 0}, {24, 0}, {47, 0}}, {{1, 0, 1, {{24, 0}, {4, 0}, {47, 0}}}}, {{0, 'A'}});
    DefineFaultMonitors();
    AnswerFaulty({{ftTRX, 0}, {ftCDU_TRU_TX, 0}});
    SetState(oms_kolm_velk_state_connected);
    PageHost<CHW_View> host;
    ASSERT_TRUE(host.Open());
    CHW_View& page = host.page;
    EXPECT_TRUE(page.GetDlgItem(IDC_HW_CHECK_FAULTS)->IsWindowEnabled());
    auto txPens = [&page] { return views_test::TruCduPens(page, dwTX); };
    EXPECT_EQ(txPens(), "way1 ");
    page.CheckDlgButton(IDC_HW_CHECK_FAULTS, BST_CHECKED);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_HW_CHECK_FAULTS, BN_CLICKED), 0);
    EXPECT_EQ(page.TruWidget(0).GetFaulty(), 1);
    EXPECT_EQ(page.CduWidget(0).GetFaulty(), 0);
    EXPECT_EQ(txPens(), "red2 ");
    page.CheckDlgButton(IDC_HW_CHECK_FAULTS, BST_UNCHECKED);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_HW_CHECK_FAULTS, BN_CLICKED), 0);
    EXPECT_EQ(page.TruWidget(0).GetFaulty(), 0);
    EXPECT_EQ(txPens(), "way1 ");
}

} // namespace

namespace
{

// A segment's antenna end is the antenna's instance, while the antennas' points are numbered over A,
// B and C in turn: antenna 3, the only one of A, has the first point, antenna 1 of B the second.
TEST_F(HwViewTest, ASegmentRunsToTheAntennaItNamesWhereInstanceAndRunningIndexDiffer)
{
    Hold({{1, 0}, {4, 0}, {47, 1}, {47, 3}}, {{1, 0, 1, {{4, 0}, {47, 3}}}, {1, 0, 2, {{4, 0}, {47, 1}}}},
         {{3, 'A'}, {1, 'B'}});
    PageHost<CHW_View> host;
    ASSERT_TRUE(host.Open());
    CHW_View& page = host.page;
    page.SetUpdateRectangles();
    page.CalculateConnectionsPoints();
    CDrawingRecorder recorder;
    velk::ui::CDC dc;
    dc.AttachRecorder(&recorder);
    for (DepWayID kind : {dwTX, dwRXA})
        page.DrawConnections(CHW_View::sfCDU_Ant, dc, kind);
    const struct
    {
        COLORREF colour;
        UINT antenna;
    } kEnds[] = {{kBlack, IDC_HW_ANTENNA_A}, {kGreen, IDC_HW_ANTENNA_B}};
    for (const auto& end : kEnds)
    {
        const std::vector<DrawnFigure> lines = Of(recorder, end.colour);
        ASSERT_EQ(lines.size(), 2u);
        RECT antenna;
        page.GetDlgItem(int(end.antenna))->GetWindowRect(&antenna);
        page.ScreenToClient(&antenna);
        // The horizontal starts at the antenna's left edge, inside its slice.
        EXPECT_EQ(lines[0].points[0].x, antenna.left) << end.antenna;
        EXPECT_GT(lines[0].points[0].y, antenna.top) << end.antenna;
        EXPECT_LT(lines[0].points[0].y, antenna.bottom) << end.antenna;
    }
}

} // namespace

namespace
{

// Pressing a coloured label turns its check box over and shows or hides its way, as the box would.
TEST_F(HwViewTest, PressingAWaysLabelTurnsItsCheckBoxAndItsWayOver)
{
    Hold({{1, 0}, {4, 0}, {47, 0}}, {{1, 0, 1, {{4, 0}, {47, 0}}}}, {{0, 'A'}});
    PageHost<CHW_View> host;
    ASSERT_TRUE(host.Open());
    CHW_View& page = host.page;
    auto press = [&page](UINT label)
    {
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_BUTTON;
        item.CtlID = label;
        item.itemAction = ODA_SELECT;
        item.itemState = ODS_SELECTED;
        item.hwndItem = page.GetDlgItem(int(label))->GetSafeHwnd();
        page.SendMessage(WM_DRAWITEM, label, reinterpret_cast<LPARAM>(&item));
    };
    ASSERT_TRUE(page.IsWayShown(dwTX));
    press(IDC_HW_LABEL_TX);
    EXPECT_EQ(page.IsDlgButtonChecked(IDC_HW_CHECK_TX), UINT(BST_UNCHECKED));
    EXPECT_FALSE(page.IsWayShown(dwTX));
    press(IDC_HW_LABEL_PREF);
    EXPECT_EQ(page.IsDlgButtonChecked(IDC_HW_CHECK_PREF), UINT(BST_CHECKED));
    EXPECT_TRUE(page.IsWayShown(dwPREF));
    // The Faults label turns its box over; the search follows the label's own click.
    press(IDC_HW_LABEL_FAULTS);
    EXPECT_EQ(page.IsDlgButtonChecked(IDC_HW_CHECK_FAULTS), UINT(BST_CHECKED));
}

} // namespace
