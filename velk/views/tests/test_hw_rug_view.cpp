// The radio page of a DUG with RUG radio units over a station in memory (four TRXs in two RUGs, a CAB
// cable from a CDU continued by a feeder through a TMA to antenna 0, a TX feeder to antenna 1): its widgets
// and cables as a golden table, the DUG ports of the Y-links, the feeders' ends and bias injectors, the
// antenna stacking, the boxes and the Filter, the faulty marks, the IDB faults it reports and goes
// on from, and the page's picture.
#include "cable_page_fixture.h"

#include "velk/objects/units/tru.h"
#include "velk/resources/radio_resources.h"
#include "velk/views/hw_rug_view.h"

#include "general/conv_tables.h"
#include "platform/ui/tooltip_ctrl.h"
#include "test_support/golden.h"
#include "test_support/golden_image.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <memory>
#include <sstream>
#include <string>

namespace
{

using namespace velk::resources;

class HwRugViewTest : public views_test::CablePageTest<CHW_RUG_View>
{
protected:
    // Two RUGs of two TRXs each in a cabinet of the type given. TRX 0's TX, RXA and RXB ways run over
    // CDU 4:0, CAB cable 42:0, feeder 38:0 and TMA 20:0 (its type parameter given, none when negative) to
    // antenna 0 in system A; TRX 2's TX way over feeder 40:0 to antenna 1 in system B. Every TRX has
    // each radio way, most of them empty, as the station's do; `ways` replaces those given.
    void Hold(int cabinetType = 50, int tmaType = 1, std::vector<objects_test::Fn> more = {},
              const std::map<std::pair<int, int>, std::vector<std::pair<int, int>>>& given = {},
              std::map<std::pair<int, int>, idb_builder::ParameterValues> parameters = {})
    {
        manager->DeleteObjects();
        std::vector<objects_test::Fn> units = {{1, 0},  {1, 1},  {1, 2},  {1, 3},  {4, 0}, {42, 0},
                                               {38, 0}, {20, 0}, {47, 0}, {47, 1}, {40, 0}};
        units.insert(units.end(), more.begin(), more.end());
        std::vector<idb_builder::UnitWay> ways;
        for (int trx = 0; trx < 8; ++trx)
            for (BYTE way = 1; way <= 7 && std::count_if(units.begin(), units.end(),
                                                         [trx](const objects_test::Fn& u) {
                                                             return u.funcType == ftTRX && u.instance == trx;
                                                         }) > 0;
                 ++way)
            {
                std::vector<std::pair<int, int>> on;
                if (trx == 0 && way <= 3)
                    on = {{4, 0}, {42, 0}, {38, 0}, {20, 0}, {47, 0}};
                else if (trx == 2 && way == 1)
                    on = {{40, 0}, {47, 1}};
                if (const auto g = given.find({trx, way}); g != given.end())
                    on = g->second;
                ways.push_back({1, trx, way, on});
            }
        parameters[{47, 0}].push_back({"RX0001", {BYTE('A')}});
        parameters[{47, 1}].push_back({"RX0001", {BYTE('B')}});
        if (tmaType >= 0)
            parameters[{20, 0}].push_back({"RX0007", {BYTE(tmaType)}});
        std::vector<idb_builder::UnitPorts> ports;
        for (BYTE way = 1; way <= 3; ++way)
        {
            ports.push_back({1, 0, way, {4, 0}, {44, 45}});
            ports.push_back({1, 0, way, {42, 0}, {34}});
        }
        HoldChain(cabinetType, units, ways, ports,
                  {{{0, 0}, "DUG", 0},
                   {{4, 0}, "CDU", 0},
                   {{42, 0}, "CAB", 0},
                   {{38, 0}, "FEEDER", 0},
                   {{40, 0}, "FEEDER", 0},
                   {{20, 0}, "TMA_A", 0}},
                  {}, parameters);
        NewErrors();
    }

    static std::string Cable(const CCable_Handler& h) { return views_test::CableLineWithFlags(h); }

    static std::string Cables(CHW_RUG_View& page)
    {
        std::string out;
        for (const auto& [way, list] : page.Cables().Ways())
            for (INT_PTR i = 0; i < list->GetSize(); ++i)
                out += Cable(*list->GetAt(i));
        return out;
    }

    // An update over IDB data that fails `check`: reported on the recoverable road, the busy mark
    // taken back, no error left pending.
    void UpdateReporting(CHW_RUG_View& page, const char* check)
    {
        busy.clear();
        page.Update();
        EXPECT_EQ(busy, (std::vector<int>{1, 0}));
        EXPECT_NE(NewErrors().find(check), std::string::npos) << check;
        EXPECT_FALSE(velk::ErrorPending());
    }

    // The shown widgets, the points, the update rectangles and the cables, a line each.
    static std::string Table(CHW_RUG_View& page)
    {
        std::ostringstream out;
        out << "DUG " << views_test::Place(page.DugBar(), page) << "\n";
        const auto widget = [&](const char* kind, int n, CViewObjectButton& w)
        {
            if (!w.IsWindowVisible())
                return;
            std::string text = w.GetText().GetString();
            for (char& c : text)
                c = c == '\n' ? '|' : c;
            out << kind << " " << n << " " << views_test::Place(w, page) << " \"" << text << "\" "
                << w.GetWgtType() << "/" << w.GetWgtInstance() << (w.GetExternal() ? " external" : "")
                << "\n";
        };
        for (int n = 0; n < CHW_RUG_View::kPositions; ++n)
        {
            widget("RU", n, page.RuWidget(n));
            widget("EXT", n, page.ExternalWidget(n));
        }
        for (int n = 0; n < CHW_RUG_View::kTmaWidgets; ++n)
            widget("TMA", n, page.TmaWidget(n));
        for (int s = 0; s < CHW_RUG_View::kPositions; ++s)
        {
            if (velk::ui::CWnd* caption = page.GetDlgItem(kHwMevuCaptionIds[std::size_t(s)]);
                caption != nullptr && caption->IsWindowVisible())
                out << "caption " << s << " " << views_test::Place(*caption, page) << "\n";
            for (INT_PTR k = 0; k < page.Antennas(s).GetSize(); ++k)
                widget("antenna", s, *page.Antennas(s)[k]->widget);
        }
        for (int p = 0; p < CHW_RUG_View::kPoints; ++p)
            if (page.ConnectionPoint(p).x != 0 || page.ConnectionPoint(p).y != 0)
                out << "point " << p << " (" << page.ConnectionPoint(p).x << "," << page.ConnectionPoint(p).y
                    << ")\n";
        for (int r = 0; r < 2; ++r)
        {
            const RECT& u = page.UpdateRect(r);
            out << "update " << r << " (" << u.left << "," << u.top << "," << u.right << "," << u.bottom
                << ")\n";
        }
        return out.str() + Cables(page);
    }
};

TEST_F(HwRugViewTest, ThePageIsItsGoldenTable)
{
    Hold();
    CHW_RUG_View& page = Open();
    EXPECT_GOLDEN(Table(page), "hw_rug/page.txt");
    views_test::ExpectCaptionsFit(page);
    EXPECT_EQ(std::string(page.GetOwner()->GetWindowText()), "Radio View");
    EXPECT_EQ(busy, (std::vector<int>{1, 0}));
    for (int id : kHwRugRiTextIds)
        EXPECT_FALSE(page.GetDlgItem(id)->IsWindowVisible()) << id;
    ExpectNoErrors();
}

// The three-way trim: with sector 0's first basic configuration "F9dt_2.12" the CAB cable on three
// ways draws its first two only; another configuration, or none at all, keeps all three.
TEST_F(HwRugViewTest, TheThreeWayTrimBySectorZerosConfiguration)
{
    struct Images : IdbTest
    {
        using IdbTest::WriteSectorConfigs;
    };
    struct Row
    {
        int code; // 0: sector 0 without a configuration
        int ways;
    };
    const Row rows[] = {{bcF9dt_2_12, 2}, {bcNoRadioConfiguration, 3}, {0, 3}};
    for (const Row& row : rows)
    {
        Hold();
        if (row.code != 0)
        {
            const int codes[3][4] = {{row.code, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
            Images::WriteSectorConfigs(*global_IDB, codes);
        }
        CHW_RUG_View& page = Open();
        int cab = 0;
        for (const auto& [way, list] : page.Cables().Ways())
            for (INT_PTR i = 0; i < list->GetSize(); ++i)
                cab += list->GetAt(i)->GetCableInfo().funcType == ftCAB_TXA_RXA ? 1 : 0;
        EXPECT_EQ(cab, row.ways) << row.code << "\n" << Cables(page);
        host.reset();
    }
    ExpectNoErrors();
}

// The DUG's RI port of a RUG by its first unit's instance; an instance not listed, or no unit, none.
TEST(HwRugPorts, TheDugPortOfARugByItsFirstUnit)
{
    const std::tuple<int, const char*, const char*> rows[] = {
        {0, "206", "RI A"}, {2, "207", "RI B"},  {4, "208", "RI C"}, {6, "209", "RI D"},
        {8, "210", "RI E"}, {10, "211", "RI F"}, {1, "", ""},        {12, "", ""},
    };
    for (const auto& [instance, code, name] : rows)
    {
        CArray<FuncId, FuncId> units;
        units.Add(FuncId{ftTRX, BYTE(instance)});
        units.Add(FuncId{ftTRX, 0});
        CString gotCode = "x", gotName = "x";
        CHW_RUG_View::GetDugRugPorts(units, gotCode, gotName);
        EXPECT_EQ(std::string(gotCode), code) << instance;
        EXPECT_EQ(std::string(gotName), name) << instance;
    }
    CString code = "x", name = "x";
    CHW_RUG_View::GetDugRugPorts(CArray<FuncId, FuncId>(), code, name);
    EXPECT_TRUE(code.IsEmpty() && name.IsEmpty());
}

// The bias injector of the TMA before antenna 0: drawn on the CAB cable's TX record (offset 8) only
// for a TMA type that was read and is not 4, in a cabinet not of the DUG-with-RUG kind; the TX feeder
// that finds no radio-side end is named by the family's port names.
TEST_F(HwRugViewTest, BiasInjectorsAndTheFamilysPortNames)
{
    struct Row
    {
        int cabinetType;
        int tmaType;
        bool bias;
        const char* txPort;
    };
    const Row rows[] = {
        {50, 1, false, "RF A"},
        {9, 1, true, "TX/RX_ANT1"},
        {9, 4, false, "TX/RX_ANT1"},
        {9, -1, false, "TX/RX_ANT1"},
    };
    for (const Row& row : rows)
    {
        Hold(row.cabinetType, row.tmaType);
        CHW_RUG_View& page = Open();
        const std::string at = std::to_string(row.cabinetType) + "/" + std::to_string(row.tmaType);
        int biased = 0;
        for (const auto& [way, list] : page.Cables().Ways())
            for (INT_PTR i = 0; i < list->GetSize(); ++i)
            {
                const CableInfo info = list->GetAt(i)->GetCableInfo();
                const bool onCabTx = info.funcType == ftCAB_TXA_RXA && info.wayId == dwTX;
                if (info.Has(CableInfo::kBiasInjectorFlag))
                {
                    ++biased;
                    EXPECT_EQ(list->GetAt(i)->CableOffset(), CCablePage::kBiasInjectorOffset) << at;
                }
                if (onCabTx)
                {
                    EXPECT_EQ(info.Has(CableInfo::kBiasInjectorFlag), row.bias)
                        << at << Cable(*list->GetAt(i));
                }
                if (info.funcType == ftFEED_TXA)
                {
                    EXPECT_EQ(std::string(info.texts[CableInfo::kEndA_PortName]), row.txPort) << at;
                }
                // The feeder itself is never the bias injector's cable when it continues a CAB cable.
                if (info.funcType == ftFEED_TXA_RXA)
                {
                    EXPECT_FALSE(info.Has(CableInfo::kBiasInjectorFlag)) << at;
                }
            }
        // The CAB cable's first record (its RXB way) and its TX record.
        EXPECT_EQ(biased, row.bias ? 2 : 0) << at << "\n" << Cables(page);
        host.reset();
    }
}

// A feeder on RXA from a CDU with one port name and no CAB cable before it stands for an external
// RUG; a feeder way whose two ends are the same unit draws nothing.
TEST_F(HwRugViewTest, AFeederWithOnePortIsAnExternalRug)
{
    Hold(50, 1, {{39, 0}, {4, 1}}, {{{2, 2}, {{4, 1}, {39, 0}, {47, 1}}}});
    CHW_RUG_View& page = Open();
    const CArray<CCable_Handler*>* rxa = page.Cables().Way(dwRXA);
    ASSERT_NE(rxa, nullptr);
    std::string found;
    for (INT_PTR i = 0; i < rxa->GetSize(); ++i)
        if (rxa->GetAt(i)->GetCableInfo().funcType == ftFEED_TXB_RXB)
            found = Cable(*rxa->GetAt(i));
    EXPECT_NE(found.find("EXTERNAL_RUG (44 TX/RX1) to Antenna 1 ( )"), std::string::npos) << Cables(page);
    ExpectNoErrors();
}

// A click on antenna system D, E or F selects A, B or C.
TEST_F(HwRugViewTest, TheLowerSystemsSelectTheUpperOnes)
{
    Hold();
    CHW_RUG_View& page = Open();
    // A click selects a system that has its object; a second click on it selects nothing again.
    const auto click = [&page](int s)
    {
        page.SendMessage(WM_COMMAND, MAKEWPARAM(kHwMevuSystemIds[std::size_t(s)], BN_CLICKED), 0);
        return page.GetSelectedButton();
    };
    for (int s = 3; s < 6; ++s)
    {
        const CViewObjectButton* upper = click(s - 3);
        if (upper != nullptr)
            click(s - 3);
        EXPECT_EQ(click(s), upper) << s;
        if (s < 5)
        {
            EXPECT_EQ(upper, &page.AntennaSystemWidget(s - 3)) << s;
        }
        if (page.GetSelectedButton() != nullptr)
            click(s);
    }
    const CArray<CViewObjectButton*>& widgets = page.GetWidgetArray();
    for (int s = 3; s < 6; ++s)
        EXPECT_EQ(std::count(widgets.GetData(), widgets.GetData() + widgets.GetSize(),
                             &page.AntennaSystemWidget(s)),
                  0);
    // No external radio units: none of their widgets is in the array.
    for (int n = 0; n < CHW_RUG_View::kPositions; ++n)
        EXPECT_EQ(
            std::count(widgets.GetData(), widgets.GetData() + widgets.GetSize(), &page.ExternalWidget(n)), 0);
}

// Stacking: an antenna 16 px high or lower is drawn 17 high; a system whose caption would reach above
// the bottom so far moves its caption down by the overlap plus 15, and its first antenna starts at
// that bottom + 15 + the caption's height.
TEST_F(HwRugViewTest, AntennaSystemsStackBelowEachOther)
{
    Hold();
    CHW_RUG_View& page = Open();
    CArray<CHW_BaseView::AntRes*>& list = const_cast<CArray<CHW_BaseView::AntRes*>&>(page.Antennas(0));
    ASSERT_EQ(list.GetSize(), 2);
    velk::ui::CWnd* caption = page.GetDlgItem(IDC_HW_ANT_CAPTION_B);
    const auto place = [&page](velk::ui::CWnd& w)
    {
        RECT r;
        w.GetWindowRect(&r);
        page.ScreenToClient(&r);
        return r;
    };
    const RECT system = place(*page.GetDlgItem(IDC_HW_ANT_SYS_B));
    const RECT before = place(*caption);
    const int captionHeight = before.bottom - before.top;
    struct Row
    {
        int height;
        int bottom;
        int drawn;
        int shift;
    };
    const Row rows[] = {
        {10, 0, 17, 0},
        {16, int(system.top) - captionHeight, 17, 0},
        {30, int(system.top), 30, 15 + captionHeight},
    };
    for (const Row& row : rows)
    {
        const RECT was = place(*caption);
        const int end = page.ArrangeAntennaSystems(list, IDC_HW_ANTENNA_REFERENCE, IDC_HW_ANT_SYS_B,
                                                   row.height, IDC_HW_ANT_CAPTION_B, row.bottom);
        const RECT first = place(*list[0]->widget);
        const RECT second = place(*list[1]->widget);
        EXPECT_EQ(first.top, system.top + row.shift) << row.height;
        EXPECT_EQ(second.top - first.top, row.drawn) << row.height;
        EXPECT_EQ(end, second.top + row.drawn) << row.height;
        EXPECT_EQ(place(*caption).top - was.top, row.shift) << row.height;
    }
    CArray<CHW_BaseView::AntRes*> none;
    EXPECT_EQ(page.ArrangeAntennaSystems(none, IDC_HW_ANTENNA_REFERENCE, IDC_HW_ANT_SYS_C, 20,
                                         IDC_HW_ANT_CAPTION_C, 7),
              7);
}

// Over four sectors each antenna system has its own sector; an antenna in system D halves A's share
// for every antenna, which an antenna 16 px high or lower still draws 17 high.
TEST_F(HwRugViewTest, AnAntennaInSystemDHalvesEveryAntenna)
{
    struct Images : IdbTest
    {
        using IdbTest::WriteSectorConfigs;
    };
    const auto heightOf = [](const velk::ui::CWnd& w)
    {
        RECT r;
        w.GetClientRect(&r);
        return int(r.bottom - r.top);
    };
    const auto drawn = [](int h) { return h <= 16 ? 17 : h; };
    for (bool inD : {false, true})
    {
        SCOPED_TRACE(inD ? "an antenna in D" : "none in D");
        std::map<std::pair<int, int>, idb_builder::ParameterValues> parameters;
        if (inD)
            parameters[{47, 2}].push_back({"RX0001", {BYTE('D')}});
        Hold(50, 1, inD ? std::vector<objects_test::Fn>{{47, 2}} : std::vector<objects_test::Fn>{}, {},
             parameters);
        const int codes[4][4] = {{bcF9dt_2_12}, {bcF9dt_2_12}, {bcF9dt_2_12}, {bcF9dt_2_12}};
        Images::WriteSectorConfigs(*global_IDB, codes);
        CHW_RUG_View& page = Open();
        const int shareOfA = heightOf(page.AntennaSystemWidget(0));
        const int systems[] = {0, 1, 3};
        for (int s : systems)
        {
            if (s == 3 && !inD)
            {
                EXPECT_EQ(page.Antennas(s).GetSize(), 0);
                continue;
            }
            ASSERT_EQ(page.Antennas(s).GetSize(), 1) << s;
            EXPECT_EQ(heightOf(*page.Antennas(s)[0]->widget),
                      inD ? drawn(shareOfA / 2) : drawn(heightOf(page.AntennaSystemWidget(s))))
                << s;
        }
        host.reset();
    }
    ExpectNoErrors();
}

// An external radio unit on TRX 7's RXA way hangs below the RUG of TRX 6 and 7: its widget 3 shows, and
// the external widgets join the widget array.
TEST_F(HwRugViewTest, AnExternalUnitBelowTheRugOfItsTrx)
{
    Hold(50, 1, {{1, 4}, {1, 5}, {1, 6}, {1, 7}, {137, 0}}, {{{7, 2}, {{137, 0}, {47, 1}}}});
    CHW_RUG_View& page = Open();
    for (int n = 0; n < CHW_RUG_View::kPositions; ++n)
        EXPECT_EQ(page.ExternalWidget(n).IsWindowVisible() != FALSE, n == 3) << n;
    const CArray<CViewObjectButton*>& widgets = page.GetWidgetArray();
    EXPECT_EQ(std::count(widgets.GetData(), widgets.GetData() + widgets.GetSize(), &page.ExternalWidget(3)),
              1);
    EXPECT_EQ(page.ExternalWidget(3).GetWgtType(), int(ftRU_EXTERNAL));
}

// The boxes: RXC and RXD stay disabled without four RX ways. Unticking RXA hides its cables; ticking it
// again shows them at the repaint; the Y-links show whatever the boxes say. Under the Filter box a
// selected RUG keeps only the cables of its TRU.
TEST_F(HwRugViewTest, TheBoxesAndTheFilter)
{
    Hold();
    CHW_RUG_View& page = Open(true);
    EXPECT_FALSE(page.GetDlgItem(IDC_HW_CHECK_RXC)->IsWindowEnabled());
    EXPECT_FALSE(page.GetDlgItem(IDC_HW_CHECK_RXD)->IsWindowEnabled());
    const auto visible = [&page] { return views_test::VisibleCables(page); };
    const auto click = [&page](UINT box, UINT state)
    {
        page.CheckDlgButton(box, state);
        page.SendMessage(WM_COMMAND, MAKEWPARAM(box, BN_CLICKED), 0);
    };
    EXPECT_EQ(visible(), "1:42:0 1:38:0 1:40:0 0:5005:0 0:5005:1 ");
    click(IDC_HW_CHECK_TX, BST_UNCHECKED);
    EXPECT_EQ(visible(), "0:5005:0 0:5005:1 ");
    click(IDC_HW_CHECK_RXA, BST_CHECKED);
    EXPECT_EQ(visible(), "2:42:0 2:38:0 0:5005:0 0:5005:1 ");
    click(IDC_HW_CHECK_RXA, BST_UNCHECKED);
    click(IDC_HW_CHECK_TX, BST_CHECKED);
    click(IDC_HW_CHECK_FILTER, BST_CHECKED);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(kHwTruIds[1], BN_CLICKED), 0);
    ASSERT_EQ(page.GetSelectedButton(), &page.RuWidget(1));
    EXPECT_EQ(visible(), "1:40:0 0:5005:1 ");
}

// Faulty marks are decided by the TRU that holds a cable's unit: a faulty cable object outside every
// TRU stays unmarked.
TEST_F(HwRugViewTest, FaultyLinesByTheContainingTru)
{
    Hold();
    CHW_RUG_View& page = Open();
    manager->GetRU_Obj(ftCAB_TXA_RXA, 0)->SetFaulty(true);
    page.SetFaultyLines(true);
    for (const auto& [way, list] : page.Cables().Ways())
        for (INT_PTR i = 0; i < list->GetSize(); ++i)
            EXPECT_FALSE(list->GetAt(i)->GetCableInfo().Has(CableInfo::kFaultyFlag))
                << Cable(*list->GetAt(i));
}

// A cable whose connections do not name its four ends is the IDB's fault: reported on the recoverable
// road, the page keeps the cables it had, the busy mark is taken back and the page goes on.
TEST_F(HwRugViewTest, ACableWithoutItsFourNamesKeepsTheCablesDrawn)
{
    Hold();
    CHW_RUG_View& page = Open();
    const std::string before = Cables(page);
    ASSERT_NE(before, "");
    // TRX 0's ways lose their CDU: the CAB cable no longer names its ends.
    std::map<std::pair<int, int>, std::vector<std::pair<int, int>>> bare;
    for (int way = 1; way <= 3; ++way)
        bare[{0, way}] = {{42, 0}, {38, 0}, {20, 0}, {47, 0}};
    Hold(50, 1, {}, bare);
    UpdateReporting(page, "portNames.GetSize() == 4");
    EXPECT_EQ(Cables(page), before);
    host.reset();
}

// The page as a technician sees it: the DUG, two RUGs, the Y-links, the CAB cable and feeders to the
// TMA and the antennas.
TEST_F(HwRugViewTest, ThePageLooksAsItsGoldenPicture)
{
    Hold();
    CHW_RUG_View& page = Open(true);
    const QImage image = page.Grab();
    const CCable_Handler& ylink = *page.Cables().Way(dwCPRI)->GetAt(0);
    const QPoint onYLink((ylink.StartPoint().x + ylink.EndPoint().x) / 2, ylink.StartPoint().y);
    EXPECT_EQ(views_test::PixelAt(image, onYLink.x(), onYLink.y()), RGB(128, 0, 128));
    // The Y-link markers are tools of the CPRI tooltip.
    ASSERT_NE(page.Cables().MarkerTooltip(RGB(128, 0, 128)), nullptr);
    EXPECT_GT(page.Cables().MarkerTooltip(RGB(128, 0, 128))->GetToolCount(), 0);
    RECT ru;
    page.RuWidget(0).GetWindowRect(&ru);
    page.ScreenToClient(&ru);
    EXPECT_IMAGE_GOLDEN(
        image, "hw_rug/radio_page.png",
        (std::vector<QPoint>{onYLink, QPoint(5, 5), QPoint((ru.left + ru.right) / 2, ru.top + 3)}));
}

// The radio-side port of a feeder ending at a unit: the last name and code for TX, the ones before them
// for RX, none (the texts kept) for an RX way with fewer than two names; a code list shorter than the
// names gives an empty code, never one read outside the list.
TEST(HwRugPorts, AFeedersRadioSidePortFromTheUnitsPortLists)
{
    struct Row
    {
        DepWayID way;
        std::vector<const char*> names, codes;
        bool taken;
        const char* code;
        const char* name;
    };
    const Row rows[] = {
        {dwTX, {"TX/RX1", "RF A"}, {"44", "45"}, true, "45", "RF A"},
        {dwRXA, {"TX/RX1", "RF A"}, {"44", "45"}, true, "44", "TX/RX1"},
        {dwRXB, {"RF A"}, {"45"}, false, "old", "old"},
        {dwRXA, {"A", "B", "C"}, {"1"}, true, "", "B"},
        {dwTX, {"A", "B"}, {}, true, "", "B"},
        {dwTX, {}, {"1"}, true, "1", ""},
    };
    for (const Row& row : rows)
    {
        CStringArray names, codes;
        for (const char* n : row.names)
            names.Add(n);
        for (const char* c : row.codes)
            codes.Add(c);
        CableInfo info;
        info.wayId = row.way;
        info.texts[CableInfo::kEndA_PortCode] = "old";
        info.texts[CableInfo::kEndA_PortName] = "old";
        EXPECT_EQ(CHW_RUG_View::SetRadioSidePort(names, codes, info), row.taken);
        const std::string at = std::to_string(int(row.way)) + "/" + std::to_string(row.names.size()) + "/" +
                               std::to_string(row.codes.size());
        EXPECT_EQ(std::string(info.texts[CableInfo::kEndA_PortCode]), row.code) << at;
        EXPECT_EQ(std::string(info.texts[CableInfo::kEndA_PortName]), row.name) << at;
    }
}

// Every Y-link runs level from the DUG bar's right edge to its RUG's left edge, 22 px below the RUG's
// top.
TEST_F(HwRugViewTest, TheYLinksRunLevelFromTheDugToTheRugs)
{
    Hold();
    CHW_RUG_View& page = Open();
    const auto place = [&page](velk::ui::CWnd& w)
    {
        RECT r;
        w.GetWindowRect(&r);
        page.ScreenToClient(&r);
        return r;
    };
    const RECT dug = place(page.DugBar());
    const CArray<CCable_Handler*>* links = page.Cables().Way(dwCPRI);
    ASSERT_NE(links, nullptr);
    ASSERT_EQ(links->GetSize(), 2);
    for (INT_PTR i = 0; i < links->GetSize(); ++i)
    {
        const CableInfo info = links->GetAt(i)->GetCableInfo();
        const RECT ru = place(page.RuWidget(info.instance));
        EXPECT_EQ(info.startX, dug.right) << i;
        EXPECT_EQ(info.endX, ru.left) << i;
        EXPECT_EQ(info.startY, ru.top + 22) << i;
        EXPECT_EQ(info.endY, ru.top + 22) << i;
    }
}

// A TRU without its TRX is the IDB's fault: reported on the recoverable road, it ends the Y-links
// there (those before it stay, none after it is made) while every other cable is drawn and the page
// goes on.
TEST_F(HwRugViewTest, ATruWithoutItsTrxEndsTheYLinksOnly)
{
    // The TRU's own list of units, which only the object manager fills.
    struct Units : CTRU_Obj
    {
        static auto List() { return &Units::m_funcIdList; }
    };
    Hold(50, 1, {{1, 4}, {1, 5}});
    CHW_RUG_View& page = Open(true);
    ASSERT_EQ(manager->GetNoOfTRUs(), 3);
    const std::string before = views_test::VisibleCables(page);
    ASSERT_EQ(before, "1:42:0 1:38:0 1:40:0 0:5005:0 0:5005:1 0:5005:2 ");
    CTRU_Obj* tru = manager->GetTRU_Obj(1);
    ASSERT_NE(tru, nullptr);
    (tru->*Units::List()).RemoveAll();
    UpdateReporting(page, "trxInstance != -1");
    EXPECT_EQ(views_test::VisibleCables(page), "1:42:0 1:38:0 1:40:0 0:5005:0 ");
    host.reset();
}

// The band under a RUG's name: "45" reads "450", "18" reads "1800".
TEST_F(HwRugViewTest, TheRugCaptionsNameTheirBands)
{
    Hold();
    const int bands[] = {4, 1}; // the frequency table's "45" and "18"
    for (int n = 0; n < 2; ++n)
        manager->GetRU_Obj(ftTRX, n)->SetFrequency(bands[n]);
    CHW_RUG_View& page = Open();
    EXPECT_EQ(std::string(page.RuWidget(0).GetText()), "RUG\n450");
    EXPECT_EQ(std::string(page.RuWidget(1).GetText()), "RUG\n1800");
    ExpectNoErrors();
}

} // namespace
