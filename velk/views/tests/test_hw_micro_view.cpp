// The micro station's radio page over stations in memory: one segment per TRU and way from its
// cabinet's widget to the way's first antenna, the bus of the cabinets, the band lines of the cabinets'
// CDUs, the one-cabinet station without RXB, the segments' pens and offsets, the Faults box over the
// micro-station objects, and its golden table and picture.
#include "widget_view_fixture.h"

#include "kolm/kolm_results.h"
#include "velk/views/hw_micro_view.h"

#include "test_support/golden.h"
#include "test_support/golden_image.h"

#include <sstream>

namespace
{

using namespace velk::resources;
using namespace views_test;
using velk::ui::CDrawingRecorder;
using velk::ui::DrawnFigure;

class HwMicroViewTest : public WidgetViewTest
{
protected:
    // A micro station of the cabinet types; each unit {FuncType, instance} placed in its cabinet.
    void HoldMicro(std::vector<int> cabinets, std::vector<std::pair<ConfigUnit, int>> placed,
                   std::vector<Way> ways, std::map<int, char> systems,
                   std::map<std::pair<int, int>, int> bands = {})
    {
        std::vector<ConfigUnit> units;
        for (const auto& [unit, cabinet] : placed)
            units.push_back(unit);
        Hold(units, std::move(ways), std::move(systems), std::move(bands), std::move(cabinets));
        int slot = 0;
        for (const auto& [unit, cabinet] : placed)
            if (unit.funcType == ftTRX || unit.funcType == ftCDU)
                Place(FuncType(unit.funcType), unit.instance, BYTE(cabinet), 0, 0, BYTE(++slot));
    }
    // The tables in use: "TX 0:0>1:4 ..." a line per kind.
    static std::string Segments(const CHW_MicroView& page)
    {
        static const char* const kKinds[] = {"", "TX", "RXA", "RXB"};
        std::string text;
        for (int k = dwTX; k <= dwRXB; ++k)
        {
            const CHW_MicroView::SegmentTable& table = page.Table(DepWayID(k));
            if (table.count == 0)
                continue;
            text += kKinds[k];
            for (int i = 0; i < table.count; ++i)
            {
                const CHW_MicroView::Segment& s = table.records[i];
                text += " " + std::to_string(s.fromRow) + ":" + std::to_string(s.fromIndex) + ">" +
                        std::to_string(s.toRow) + ":" + std::to_string(s.toIndex);
            }
            text += "\n";
        }
        return text;
    }
    static CDrawingRecorder Drawn(CHW_MicroView& page, bool bus)
    {
        page.SetBand();
        page.CalculateConnectionsPoints();
        CDrawingRecorder recorder;
        velk::ui::CDC dc;
        dc.AttachRecorder(&recorder);
        if (bus)
            page.ConnectInMainRU_Wgt(dc);
        else
            for (DepWayID kind : {dwTX, dwRXA, dwRXB})
                page.DrawConnectionsInMicroAnt_Wgt(dc, kind);
        return recorder;
    }
};

TEST_F(HwMicroViewTest, EachTrusWayGivesOneSegmentToItsFirstAntenna)
{
    const struct
    {
        const char* what;
        std::vector<std::pair<ConfigUnit, int>> units;
        std::vector<Way> ways;
        std::string segments;
        std::vector<int> antennasA;
    } kCases[] = {
        {"a TX way with two antennas: the first alone gives a segment, the second goes into no list",
         {{{1, 0}, 0}, {{47, 0}, 0}, {{47, 1}, 0}},
         {{1, 0, 1, {{1, 0}, {47, 1}, {47, 0}}}},
         "TX 0:0>1:1\n",
         {1}},
        {"two TRUs of one cabinet on one antenna: two segments, one record",
         {{{1, 0}, 0}, {{1, 1}, 0}, {{47, 0}, 0}},
         {{1, 0, 2, {{47, 0}}}, {1, 1, 2, {{47, 0}}}},
         "RXA 0:0>1:0 0:0>1:0\n",
         {0}},
        {"the TRU of cabinet 1 draws from MICRO 1",
         {{{1, 0}, 1}, {{47, 0}, 0}},
         {{1, 0, 3, {{47, 0}}}},
         "RXB 0:1>1:0\n",
         {0}},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.what);
        std::map<int, char> systems;
        for (const auto& [unit, cabinet] : c.units)
            if (unit.funcType == ftANTENNA)
                systems[unit.instance] = 'A';
        HoldMicro({ctGoba, ctGoba}, c.units, c.ways, systems);
        PageHost<CHW_MicroView> host;
        ASSERT_TRUE(host.Open());
        EXPECT_EQ(Segments(host.page), c.segments);
        std::vector<int> listed;
        for (INT_PTR i = 0; i < host.page.Antennas(0).GetSize(); ++i)
            listed.push_back(host.page.Antennas(0)[i]->instance);
        EXPECT_EQ(listed, c.antennasA);
        ClearErrorStatus();
    }
}

// The one-cabinet station: no RXB, and MICRO 1 and 2 neither bound nor in the widget list.
TEST_F(HwMicroViewTest, TheOneCabinetStationHasNoRxbAndOneMicroWidget)
{
    HoldMicro({ctHiva}, {{{1, 0}, 0}, {{47, 0}, 0}}, {{1, 0, 1, {{47, 0}}}}, {{0, 'A'}});
    PageHost<CHW_MicroView> host;
    ASSERT_TRUE(host.Open());
    CHW_MicroView& page = host.page;
    EXPECT_FALSE(page.GetDlgItem(IDC_HW_CHECK_RXB)->IsWindowEnabled());
    EXPECT_FALSE(page.GetDlgItem(IDC_HW_LABEL_RXB)->IsWindowEnabled());
    EXPECT_NE(page.MicroWidget(0).GetSafeHwnd(), nullptr);
    for (int n : {1, 2})
    {
        EXPECT_EQ(page.MicroWidget(n).GetSafeHwnd(), nullptr) << n;
        for (INT_PTR i = 0; i < page.GetWidgetArray().GetSize(); ++i)
            EXPECT_NE(page.GetWidgetArray()[i], &page.MicroWidget(n)) << n;
    }
    EXPECT_EQ(std::string(page.MicroWidget(0).GetText()), "MICRO\nKOLM");
    EXPECT_EQ(page.MicroWidget(0).GetWgtType(), CHW_BaseView::kMicroStationObjects);
    EXPECT_EQ(std::string(page.GetOwner()->GetWindowText()), "Hardware View");
    // A click on MICRO 1's unbound place selects nothing.
    page.SendMessage(WM_COMMAND, MAKEWPARAM(kHwMicroIds[1], BN_CLICKED), 0);
    EXPECT_EQ(page.GetSelectedButton(), nullptr);
}

// The bus: stubs for two or more cabinets, none for one; it runs from MICRO 0 to the last cabinet's.
TEST_F(HwMicroViewTest, TheBusJoinsTheListedCabinetsOnTheirLeft)
{
    const struct
    {
        const char* what;
        std::vector<int> cabinetTypes;
        std::vector<std::pair<ConfigUnit, int>> units;
        int stubs;
        int busTo; // the MICRO widget the bus ends at
    } kCases[] = {
        {"cabinets 0 and 1", {ctGoba, ctGoba}, {}, 2, 1},
        {"cabinet 0 alone", {ctGoba}, {}, 0, 0},
        {"cabinet 2 alone", {}, {{{7, 2}, 2}}, 0, 2},
    };
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.what);
        HoldMicro(c.cabinetTypes, c.units, {}, {});
        PageHost<CHW_MicroView> host;
        ASSERT_TRUE(host.Open());
        CHW_MicroView& page = host.page;
        ClearErrorStatus();
        const CDrawingRecorder recorder = Drawn(page, true);
        ASSERT_EQ(recorder.figures.size(), std::size_t(c.stubs + 1));
        const RECT micro0 = OnPage(page, page.MicroWidget(0));
        const RECT end = OnPage(page, *page.GetDlgItem(kHwMicroIds[std::size_t(c.busTo)]));
        const DrawnFigure& bus = recorder.figures.back();
        EXPECT_EQ(bus.points[0].y, MiddleOf(page, page.MicroWidget(0)));
        EXPECT_EQ(bus.points[1].y - bus.points[0].y, end.top - micro0.top);
        EXPECT_EQ(bus.points[0].x, bus.points[1].x);
        for (int s = 0; s < c.stubs; ++s)
            EXPECT_EQ(recorder.figures[std::size_t(s)].points[1].x, bus.points[0].x);
    }
}

// The cabinets' captions: a band line for each CDU of the cabinet; a CDU of a cabinet beyond the
// widgets is reported and the page opens.
TEST_F(HwMicroViewTest, CabinetCaptionsCarryTheirCdusBands)
{
    HoldMicro({ctGoba, ctGoba}, {{{4, 0}, 1}, {{4, 1}, 0}, {{4, 2}, 0}}, {}, {},
              {{{4, 0}, 0}, {{4, 1}, 1}, {{4, 2}, 4}});
    PageHost<CHW_MicroView> host;
    ASSERT_TRUE(host.Open());
    EXPECT_EQ(std::string(host.page.MicroWidget(1).GetText()), "MICRO\nKOLM\n900");
    EXPECT_EQ(std::string(host.page.MicroWidget(0).GetText()), "MICRO\nKOLM\n1800\n450");
    EXPECT_EQ(host.page.MicroWidget(1).GetTextFlag(), int(btfLineFeeds));

    HoldMicro({ctGoba}, {{{4, 0}, 3}}, {}, {});
    PageHost<CHW_MicroView> beyond;
    ASSERT_TRUE(beyond.Open());
    const std::string errors = NewErrors();
    EXPECT_NE(errors.find("tmpButton != NULL"), std::string::npos) << errors.substr(0, 800);
    ClearErrorStatus();
}

// One TRU's TX, RXA and RXB segments lie 3 px above, on and 3 px below the MICRO widget's middle, in
// 1 px pens of their kinds, and end at the antenna they name.
TEST_F(HwMicroViewTest, TheWaysOfOneTruLieThreePixelsApart)
{
    // Antenna 2, the only one and of system B, has the first point: the segment ends at its widget.
    HoldMicro({ctGoba}, {{{1, 0}, 0}, {{47, 2}, 0}},
              {{1, 0, 1, {{47, 2}}}, {1, 0, 2, {{47, 2}}}, {1, 0, 3, {{47, 2}}}}, {{2, 'B'}});
    PageHost<CHW_MicroView> host;
    ASSERT_TRUE(host.Open());
    CHW_MicroView& page = host.page;
    const CDrawingRecorder recorder = Drawn(page, false);
    const int middle = MiddleOf(page, page.MicroWidget(0));
    const RECT micro = OnPage(page, page.MicroWidget(0));
    const RECT antenna = OnPage(page, *page.Antennas(1)[0]->widget);
    const struct
    {
        COLORREF colour;
        int offset;
    } kKinds[] = {{kBlack, -3}, {kGreen, 0}, {kBlue, 3}};
    for (const auto& k : kKinds)
    {
        const std::vector<DrawnFigure> lines = Of(recorder, k.colour);
        ASSERT_EQ(lines.size(), 1u) << k.offset;
        EXPECT_EQ(lines[0].points[0].x, micro.right);
        EXPECT_EQ(lines[0].points[0].y, middle + k.offset);
        EXPECT_EQ(lines[0].points[1].x, antenna.left);
        EXPECT_EQ(lines[0].points[1].y, (antenna.top + antenna.bottom) / 2 + k.offset);
    }
}

// The Faults box reads each micro-station object's fault over the second link: the faulty one's
// widget turns red; no line record is marked.
TEST_F(HwMicroViewTest, FaultsMarkTheMicroStationObjectsAndNoLineRecords)
{
    HoldMicro({ctGoba, ctGoba}, {{{1, 0}, 0}, {{47, 0}, 0}}, {{1, 0, 1, {{47, 0}}}}, {{0, 'A'}});
    SetState(oms_kolm_velk_state_connected);
    AnswerFaulty({});
    quil.values["OMS/RU/MICRO_ENV-1/FAULT_STATUS"] = "FAULTY";
    PageHost<CHW_MicroView> host;
    ASSERT_TRUE(host.Open());
    CHW_MicroView& page = host.page;
    CArray<CBaseObject*> micros;
    manager->GetMiscObjs(CHW_BaseView::kMicroStationObjects, micros);
    ASSERT_EQ(micros.GetSize(), 2);
    for (INT_PTR i = 0; i < micros.GetSize(); ++i)
    {
        CString name;
        name.Format("OMS/RU/MICRO_ENV-%d/FAULT_STATUS", int(i));
        micros[i]->AddStatusParam(name, "", "Environment fault", 2, ftDX, 0);
    }
    page.CheckDlgButton(IDC_HW_CHECK_FAULTS, BST_CHECKED);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_HW_CHECK_FAULTS, BN_CLICKED), 0);
    EXPECT_FALSE(micros[0]->GetFaulty());
    EXPECT_TRUE(micros[1]->GetFaulty());
    EXPECT_EQ(page.MicroWidget(1).GetFaulty(), 1);
    EXPECT_EQ(page.MicroWidget(0).GetFaulty(), 0);
    for (int list = 0; list < CHW_BaseView::llCount; ++list)
        for (INT_PTR i = 0; i < page.Lines(CHW_BaseView::LineList(list)).GetSize(); ++i)
            EXPECT_EQ(page.Lines(CHW_BaseView::LineList(list))[i]->faulty, 0);
}

// The page of two cabinets as a technician sees it: two TRUs each, antennas of A, B and C.
TEST_F(HwMicroViewTest, ThePageIsItsGoldenTableAndPicture)
{
    HoldMicro({ctGoba, ctGoba},
              {{{1, 0}, 0},
               {{1, 1}, 0},
               {{1, 2}, 1},
               {{4, 0}, 0},
               {{4, 1}, 1},
               {{47, 0}, 0},
               {{47, 1}, 0},
               {{47, 2}, 1}},
              {{1, 0, 1, {{47, 0}}},
               {1, 0, 2, {{47, 0}}},
               {1, 1, 1, {{47, 1}}},
               {1, 2, 1, {{47, 2}}},
               {1, 2, 3, {{47, 2}}}},
              {{0, 'A'}, {1, 'B'}, {2, 'C'}}, {{{4, 0}, 0}, {{4, 1}, 4}});
    PageHost<CHW_MicroView> host;
    ASSERT_TRUE(host.Open());
    host.host.ShowWindow(SW_SHOW);
    CHW_MicroView& page = host.page;
    for (UINT check : {IDC_HW_CHECK_RXA, IDC_HW_CHECK_RXB})
    {
        page.CheckDlgButton(int(check), BST_CHECKED);
        page.SendMessage(WM_COMMAND, MAKEWPARAM(check, BN_CLICKED), 0);
    }
    std::ostringstream table;
    table << WidgetTable(page);
    const RECT& band = page.Band();
    table << "band (" << band.left << "," << band.top << "," << band.right << "," << band.bottom << ")\n"
          << Segments(page);
    EXPECT_GOLDEN(table.str(), "hw_micro/page.txt");
    const QImage image = page.Grab();
    const RECT micro = OnPage(page, page.MicroWidget(0));
    const std::vector<QPoint> samples = {QPoint(5, 5), QPoint((micro.left + micro.right) / 2, micro.top + 3)};
    EXPECT_IMAGE_GOLDEN(image, "hw_micro/radio_page.png", samples);
    ExpectCaptionsFit(page);
}

} // namespace
