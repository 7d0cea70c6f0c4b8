// The CDU-D radio page over stations in memory: the CU, DU and FU hops of each TRU's ways walked into
// segments and line records, the power chains and their faulty spots, the captions, the segments as
// the page draws them (through a drawing recorder), the messages of ways that cannot be read, the
// faults of the IDB it goes on after, and its golden table and picture.
#include "widget_view_fixture.h"

#include "kolm/kolm_results.h"
#include "velk/views/hw_cdu_d_view.h"

#include "general/conv_tables.h"
#include "test_support/golden.h"
#include "test_support/golden_image.h"

#include <QCoreApplication>

#include <sstream>

namespace
{

using namespace velk::resources;
using namespace views_test;
using velk::ui::CDrawingRecorder;
using velk::ui::DrawnFigure;

class HwCduD_ViewTest : public WidgetViewTest
{
protected:
    // The page's segments as drawn by the family's painters and the bus.
    static CDrawingRecorder Drawn(CHW_CduD_View& page, std::initializer_list<DepWayID> kinds)
    {
        page.SetUpdateRectangles();
        page.CalculateConnectionsPoints();
        CDrawingRecorder recorder;
        velk::ui::CDC dc;
        dc.AttachRecorder(&recorder);
        for (DepWayID kind : kinds)
            for (int f = 0; f < CHW_WidgetView::sfCount; ++f)
                page.DrawConnections(CHW_WidgetView::Family(f), dc, kind);
        return recorder;
    }
    static void MarkFaulty(CHW_CduD_View& page, CHW_BaseView::LineList list, int funcType, int instance)
    {
        for (INT_PTR i = 0; i < page.Lines(list).GetSize(); ++i)
            if (page.Lines(list)[i]->FuncType == UINT(funcType) && page.Lines(list)[i]->instance == instance)
                page.Lines(list)[i]->faulty = 1;
    }
    // The widgets with their places, texts and objects, then the tables and line records.
    static std::string Table(CHW_CduD_View& page)
    {
        std::ostringstream out;
        out << WidgetTable(page);
        out << Segments(page);
        const char* const names[] = {"TX", "RXA", "RXB", "", "", "PFWD", "PREF"};
        for (int list = 0; list < CHW_BaseView::llCount; ++list)
            if (page.Lines(CHW_BaseView::LineList(list)).GetSize() > 0)
                out << names[list] << " lines " << Lines(page, CHW_BaseView::LineList(list)) << "\n";
        return out.str();
    }
};

// The edge cases of the walks: what a TRU's ways make of segments and line records.
TEST_F(HwCduD_ViewTest, WaysBecomeSegmentsAndLineRecordsOfTheirClasses)
{
    const int indexB = g_antennaSystemConvTableObj.ID_ToIndex(1);
    const struct
    {
        const char* what;
        std::vector<ConfigUnit> units;
        std::vector<Way> ways;
        std::string segments;
        CHW_BaseView::LineList list;
        std::string lines;
    } kCases[] = {
        {"TRU 3, CU 2, FU 1, antenna 4: one TRU-CDU and two CDU-antenna segments; CU and FU name the first",
         {{1, 3}, {66, 2}, {65, 1}, {47, 4}},
         {{1, 3, 1, {{1, 3}, {66, 2}, {65, 1}, {47, 4}}}},
         "TX TRU-CDU 0:3>1:2\nTX CDU-ANT 1:2>3:1 3:1>6:4\n",
         CHW_BaseView::llTX,
         "1:3=1/0 66:2=2/0 65:1=2/0 47:4=0/0"},
        {"DU 0, FU 0, TMA-B to system B: the TMA segment's to-index is B's system index",
         {{1, 0}, {64, 0}, {65, 0}, {21, 0}, {47, 5}},
         {{1, 0, 2, {{64, 0}, {65, 0}, {21, 0}, {47, 5}}}},
         "RXA TRU-CDU 0:0>2:0\nRXA CDU-TMA-B 3:0>5:" + std::to_string(indexB) + "\nRXA CDU-ANT 2:0>3:0\n",
         CHW_BaseView::llRXA,
         "64:0=2/0 65:0=2/0 21:0=2/0 47:5=0/0"},
        {"straight from a CU into a TMA: no CDU-antenna segment for class 2 to name",
         {{1, 0}, {66, 1}, {20, 0}, {47, 6}},
         {{1, 0, 1, {{66, 1}, {20, 0}, {47, 6}}}},
         "TX TRU-CDU 0:0>1:1\nTX CDU-TMA-A 1:1>4:2\n",
         CHW_BaseView::llTX,
         "66:1=0/0 20:0=0/0 47:6=0/0"},
        {"a power way listing the TRU first starts its chain at its first CU, not at the CU numbered like "
         "the TRU",
         {{1, 3}, {66, 0}, {66, 3}, {24, 0}, {65, 0}},
         {{1, 3, 4, {{1, 3}, {66, 0}, {24, 0}, {65, 0}}}},
         "PFWD TRU-CDU 1:0>3:0\n",
         CHW_BaseView::llPFWD,
         "1:3=0/0 66:0=0/0 24:0=1/0 65:0=0/0"},
        {"a power way naming its CU twice draws no hop from the CU to itself",
         {{1, 0}, {66, 0}, {65, 1}},
         {{1, 0, 5, {{66, 0}, {66, 0}, {65, 1}}}},
         "PREF TRU-CDU 1:0>3:1\n",
         CHW_BaseView::llPREF,
         "66:0=0/0 66:0=0/0 65:1=0/0"},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.what);
        // Antenna 4 of system A, 5 of B, 6 of C, as far as the case holds them.
        std::map<int, char> systems;
        for (const ConfigUnit& unit : c.units)
            if (unit.funcType == ftANTENNA)
                systems[unit.instance] = char('A' + unit.instance - 4);
        Hold(c.units, c.ways, systems);
        PageHost<CHW_CduD_View> host;
        ASSERT_TRUE(host.Open());
        EXPECT_EQ(Segments(host.page), c.segments);
        EXPECT_EQ(Lines(host.page, c.list), c.lines);
    }
}

// One antenna record and one TMA record, however many ways reach them; the message of a way the IDB
// has not, the PREF one worded as the others.
TEST_F(HwCduD_ViewTest, WaysReachingOneAntennaMakeOneRecordAndUnreadableWaysAreTold)
{
    const std::vector<std::pair<int, int>> way = {{64, 0}, {65, 0}, {21, 0}, {47, 5}};
    Hold({{1, 0}, {64, 0}, {65, 0}, {21, 0}, {47, 5}}, {{1, 0, 1, way}, {1, 0, 2, way}, {1, 0, 3, way}},
         {{5, 'B'}});
    PageHost<CHW_CduD_View> host;
    ASSERT_TRUE(host.Open());
    CHW_CduD_View& page = host.page;
    EXPECT_EQ(page.Antennas(1).GetSize(), 1);
    EXPECT_EQ(page.Antennas(0).GetSize(), 0);
    ASSERT_EQ(page.Tmas(1).GetSize(), 1);
    EXPECT_EQ(page.Tmas(1)[0]->tmaOrder, 5);
    EXPECT_EQ(page.Tmas(1)[0]->antennaSystem, 1);
    EXPECT_FALSE(page.GetDlgItem(IDC_HW_ANT_CAPTION_A)->IsWindowVisible());
    EXPECT_TRUE(page.GetDlgItem(IDC_HW_ANT_CAPTION_B)->IsWindowVisible());
    EXPECT_EQ(boxes, (std::vector<std::string>{"Couldn't get PFWD way for TRU 0",
                                               "Couldn't get PREF way for TRU 0"}));
}

TEST_F(HwCduD_ViewTest, UnitCaptionsCarryTheirBandAndThePageLeavesItsOwnersCaption)
{
    const struct
    {
        int funcType;
        int instance;
        int frequency;
        const char* caption;
    } kCases[] = {
        {66, 0, 0, "CU\n900"},
        {66, 5, 4, "CU\n450"},
        {64, 1, 1, "DU\n1800"},
        {65, 0, 0, "FU\n900"},
    };
    std::vector<ConfigUnit> units = {{1, 0}};
    std::map<std::pair<int, int>, int> bands;
    for (const auto& c : kCases)
    {
        units.push_back({c.funcType, c.instance});
        bands[{c.funcType, c.instance}] = c.frequency;
    }
    Hold(units, {}, {}, bands);
    PageHost<CHW_CduD_View> host;
    ASSERT_TRUE(host.Open());
    CHW_CduD_View& page = host.page;
    for (const auto& c : kCases)
    {
        CViewObjectButton& w =
            page.UnitWidget(CHW_CduD_View::RuTypeToViewObjectType(UINT(c.funcType)), c.instance);
        EXPECT_EQ(std::string(w.GetText()), c.caption);
        EXPECT_EQ(w.GetTextFlag(), int(btfLineFeeds));
        EXPECT_EQ(w.GetWgtType(), c.funcType);
        EXPECT_EQ(w.GetWgtInstance(), c.instance);
    }
    EXPECT_EQ(std::string(page.UnitWidget(CHW_CduD_View::wrDU, 0).GetText()), "DU") << "no unit, no caption";
    EXPECT_EQ(std::string(page.GetOwner()->GetWindowText()), "") << "no page caption set";
}

// The hops as drawn: TRU to CU straight, CU to FU as a half ellipse right of the column, FU to the
// antenna with its stub; a CU's TMA segment starts at the CU, a TMA of system C ends at its widget.
TEST_F(HwCduD_ViewTest, HopsAreDrawnFromTheirUnitsEdgesToTheirEnds)
{
    Hold({{1, 0}, {1, 1}, {66, 2}, {65, 1}, {66, 1}, {20, 0}, {47, 4}, {47, 6}},
         {{1, 0, 1, {{66, 2}, {65, 1}, {47, 4}}}, {1, 1, 2, {{66, 1}, {20, 0}, {47, 6}}}},
         {{4, 'A'}, {6, 'C'}});
    PageHost<CHW_CduD_View> host;
    ASSERT_TRUE(host.Open());
    CHW_CduD_View& page = host.page;
    const CDrawingRecorder recorder = Drawn(page, {dwTX, dwRXA});
    const RECT tru0 = OnPage(page, page.TruWidget(0));
    const RECT cu2 = OnPage(page, page.UnitWidget(CHW_CduD_View::wrCU, 2));
    const RECT fu1 = OnPage(page, page.UnitWidget(CHW_CduD_View::wrFU, 1));
    const RECT antenna = OnPage(page, *page.Antennas(0)[0]->widget);
    const int cuMiddle = MiddleOf(page, page.UnitWidget(CHW_CduD_View::wrCU, 2));
    const int fuMiddle = MiddleOf(page, page.UnitWidget(CHW_CduD_View::wrFU, 1));

    const std::vector<DrawnFigure> tx = Of(recorder, kBlack);
    ASSERT_EQ(tx.size(), 4u) << "TRU-CU, CU-FU arc, the antenna's stub and the slant";
    EXPECT_EQ(tx[0].kind, DrawnFigure::kLine);
    EXPECT_EQ(tx[0].points[0].x, tru0.right);
    EXPECT_EQ(tx[0].points[1].x, cu2.left);
    EXPECT_EQ(tx[0].points[1].y, cuMiddle - 5);
    ASSERT_EQ(tx[1].kind, DrawnFigure::kArc);
    // On the column's right edge: counter-clockwise from the lower (FU 1) to the upper (CU 2) point.
    EXPECT_EQ((tx[1].box.left + tx[1].box.right) / 2, cu2.right);
    EXPECT_EQ(tx[1].points[0].y, fuMiddle - 5);
    EXPECT_EQ(tx[1].points[1].y, cuMiddle - 5);
    EXPECT_EQ(tx[2].points[0].x, antenna.left);
    EXPECT_EQ(tx[3].points[0].x, fu1.right);

    // RXA: the TMA segment from CU 1's right edge, not from the page's corner, to TMA-A widget 2.
    const std::vector<DrawnFigure> rxa = Of(recorder, kGreen);
    ASSERT_EQ(rxa.size(), 2u);
    const RECT cu1 = OnPage(page, page.UnitWidget(CHW_CduD_View::wrCU, 1));
    const RECT tma = OnPage(page, page.TmaWidget(0, 2));
    EXPECT_EQ(rxa[1].points[0].x, cu1.right);
    EXPECT_EQ(rxa[1].points[0].y, MiddleOf(page, page.UnitWidget(CHW_CduD_View::wrCU, 1)));
    EXPECT_EQ(rxa[1].points[1].x, tma.left);
    EXPECT_TRUE(page.TmaWidget(0, 2).IsWindowVisible());
    EXPECT_FALSE(page.TmaWidget(0, 0).IsWindowVisible());
}

// A PFWD hop is a half ellipse left of the column ending one pixel right of its edge; two TRUs' hops on
// one spot turn red together when one of them is faulty, and the other chains keep their pen.
TEST_F(HwCduD_ViewTest, AFaultyPowerHopTurnsEveryHopOnItsSpotRed)
{
    Hold({{1, 0}, {1, 1}, {66, 0}, {65, 0}, {65, 1}, {24, 0}, {24, 1}, {24, 2}},
         {{1, 0, 4, {{66, 0}, {24, 0}, {65, 0}}}, {1, 1, 4, {{66, 0}, {24, 1}, {65, 0}, {24, 2}, {65, 1}}}},
         {});
    PageHost<CHW_CduD_View> host;
    ASSERT_TRUE(host.Open());
    CHW_CduD_View& page = host.page;
    ASSERT_EQ(Segments(page), "PFWD TRU-CDU 1:0>3:0 1:0>3:0 3:0>3:1\n");
    CDrawingRecorder recorder = Drawn(page, {dwPFWD});
    const std::vector<DrawnFigure> olive = Of(recorder, kOlive);
    ASSERT_EQ(olive.size(), 3u);
    const RECT cu0 = OnPage(page, page.UnitWidget(CHW_CduD_View::wrCU, 0));
    for (const DrawnFigure& f : olive)
    {
        ASSERT_EQ(f.kind, DrawnFigure::kArc);
        EXPECT_EQ((f.box.left + f.box.right) / 2, cu0.left);
        EXPECT_EQ(f.points[0].x, cu0.left);
        EXPECT_EQ(f.points[1].x, cu0.left + 1);
    }
    MarkFaulty(page, CHW_BaseView::llPFWD, 24, 0);
    recorder = Drawn(page, {dwPFWD});
    EXPECT_EQ(Of(recorder, kRed, 2).size(), 2u) << "both CU 0 to FU 0 hops";
    EXPECT_EQ(Of(recorder, kOlive).size(), 1u) << "FU 0 to FU 1 keeps its pen";
    EXPECT_EQ(page.Lines(CHW_BaseView::llPFWD)[4]->faulty, 1) << "the other TRU's record of the hop";
}

// Without TRUs nothing is drawn but the DXU's stub, and every antenna system's caption is hidden.
TEST_F(HwCduD_ViewTest, AStationWithoutTrusDrawsOnlyTheDxuStub)
{
    Hold({{66, 0}, {47, 0}}, {}, {{0, 'A'}});
    PageHost<CHW_CduD_View> host;
    ASSERT_TRUE(host.Open());
    CHW_CduD_View& page = host.page;
    CDrawingRecorder recorder = Drawn(page, {dwTX, dwRXA, dwRXB, dwPFWD, dwPREF});
    EXPECT_TRUE(recorder.figures.empty());
    velk::ui::CDC dc;
    dc.AttachRecorder(&recorder);
    page.ConnectInMainRU_Wgt(dc);
    ASSERT_EQ(Of(recorder, kBlack).size(), 1u);
    for (UINT caption : {IDC_HW_ANT_CAPTION_A, IDC_HW_ANT_CAPTION_B, IDC_HW_ANT_CAPTION_C})
        EXPECT_FALSE(page.GetDlgItem(int(caption))->IsWindowVisible()) << caption;
    EXPECT_EQ(std::string(page.TruWidget(0).GetText()), "TRU");
}

// A unit of the IDB without a widget, or a TMA beyond the three display positions, is reported on the
// recoverable road and the page opens with its segments.
TEST_F(HwCduD_ViewTest, AUnitWithoutAWidgetIsReportedAndThePageGoesOn)
{
    std::vector<ConfigUnit> tmaUnits = {{1, 0}, {1, 1}, {66, 0}};
    std::vector<Way> tmaWays;
    std::map<int, char> tmaSystems;
    for (int n = 0; n < 4; ++n)
    {
        tmaUnits.push_back({20, n});
        tmaUnits.push_back({47, n});
        tmaSystems[n] = 'A';
    }
    tmaWays.push_back({1, 0, 1, {{66, 0}, {20, 0}, {47, 0}}});
    tmaWays.push_back({1, 0, 2, {{66, 0}, {20, 1}, {47, 1}}});
    tmaWays.push_back({1, 0, 3, {{66, 0}, {20, 2}, {47, 2}}});
    tmaWays.push_back({1, 1, 1, {{66, 0}, {20, 3}, {47, 3}}});
    const struct
    {
        const char* what;
        std::vector<ConfigUnit> units;
        std::vector<Way> ways;
        std::map<int, char> systems;
        std::string segments;
    } kCases[] = {
        {"DU 2",
         {{1, 0}, {66, 0}, {64, 2}, {47, 0}},
         {{1, 0, 1, {{66, 0}, {47, 0}}}},
         {{0, 'A'}},
         "TX TRU-CDU 0:0>1:0\nTX CDU-ANT 1:0>6:0\n"},
        {"four TMAs of system A", tmaUnits, tmaWays, tmaSystems,
         "TX TRU-CDU 0:0>1:0 0:1>1:0\nRXA TRU-CDU 0:0>1:0\nRXB TRU-CDU 0:0>1:0\n"
         "TX CDU-TMA-A 1:0>4:0 1:0>4:0\nRXA CDU-TMA-A 1:0>4:0\nRXB CDU-TMA-A 1:0>4:0\n"},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.what);
        Hold(c.units, c.ways, c.systems);
        PageHost<CHW_CduD_View> host;
        ASSERT_TRUE(host.Open());
        const std::string errors = NewErrors();
        EXPECT_NE(errors.find("tmpButton != NULL"), std::string::npos) << errors.substr(0, 800);
        ClearErrorStatus();
        EXPECT_EQ(Segments(host.page), c.segments);
    }
}

// The Faults box: the faulty cable before the CU turns the TX segment it lies on red, in the repaint of
// the bands.
TEST_F(HwCduD_ViewTest, FaultsBoxMarksTheFaultyUnitAndItsSegment)
{
    Hold({{1, 0}, {24, 0}, {66, 0}, {47, 0}}, {{1, 0, 1, {{24, 0}, {66, 0}, {47, 0}}}}, {{0, 'A'}});
    DefineFaultMonitors();
    AnswerFaulty({{ftCDU_TRU_TX, 0}});
    SetState(oms_kolm_velk_state_connected);
    PageHost<CHW_CduD_View> host;
    ASSERT_TRUE(host.Open());
    CHW_CduD_View& page = host.page;
    host.host.ShowWindow(SW_SHOW);
    QCoreApplication::processEvents();
    EXPECT_TRUE(page.GetDlgItem(IDC_HW_CHECK_FAULTS)->IsWindowVisible());
    CDrawingRecorder painted;
    velk::ui::RecordPaintsOf(page.GetSafeHwnd(), &painted);
    page.CheckDlgButton(IDC_HW_CHECK_FAULTS, BST_CHECKED);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_HW_CHECK_FAULTS, BN_CLICKED), 0);
    QCoreApplication::processEvents();
    velk::ui::RecordPaintsOf(page.GetSafeHwnd(), nullptr);
    EXPECT_EQ(page.UnitWidget(CHW_CduD_View::wrCU, 0).GetFaulty(), 0);
    EXPECT_EQ(Of(painted, kRed, 2).size(), 1u) << "the bands repainted with the cable's TRU-CU segment red";
}

// The page as a technician sees it: two TRUs through DUs, FUs and CUs to antennas of A and B, one TMA.
TEST_F(HwCduD_ViewTest, ThePageIsItsGoldenTableAndPicture)
{
    Hold({{1, 0},
          {1, 1},
          {1, 2},
          {64, 0},
          {65, 0},
          {66, 0},
          {66, 1},
          {65, 1},
          {64, 1},
          {21, 0},
          {47, 0},
          {47, 1},
          {47, 2}},
         {{1, 0, 1, {{66, 0}, {65, 0}, {47, 0}}},
          {1, 0, 2, {{64, 0}, {65, 0}, {21, 0}, {47, 1}}},
          {1, 0, 4, {{66, 0}, {65, 0}}},
          {1, 1, 1, {{66, 1}, {65, 0}, {47, 0}}},
          {1, 1, 4, {{66, 1}, {65, 0}}},
          {1, 2, 1, {{66, 0}, {65, 1}, {47, 2}}}},
         {{0, 'A'}, {1, 'A'}, {2, 'B'}}, {{{66, 0}, 0}, {{65, 0}, 0}, {{64, 0}, 0}, {{1, 0}, 0}});
    PageHost<CHW_CduD_View> host;
    ASSERT_TRUE(host.Open());
    host.host.ShowWindow(SW_SHOW);
    CHW_CduD_View& page = host.page;
    for (UINT check : {IDC_HW_CHECK_RXA, IDC_HW_CHECK_PFWD})
    {
        page.CheckDlgButton(int(check), BST_CHECKED);
        page.SendMessage(WM_COMMAND, MAKEWPARAM(check, BN_CLICKED), 0);
    }
    EXPECT_GOLDEN(Table(page), "hw_cdu_d/page.txt");
    const QImage image = page.Grab();
    const RECT tru = OnPage(page, page.TruWidget(0));
    const QPoint onTx(tru.right, MiddleOf(page, page.TruWidget(0)) - 5);
    EXPECT_EQ(PixelAt(image, onTx.x(), onTx.y()), kBlack);
    const std::vector<QPoint> samples = {onTx, QPoint(5, 5), QPoint((tru.left + tru.right) / 2, tru.top + 3)};
    EXPECT_IMAGE_GOLDEN(image, "hw_cdu_d/radio_page.png", samples);
    ExpectCaptionsFit(page);
}

} // namespace
