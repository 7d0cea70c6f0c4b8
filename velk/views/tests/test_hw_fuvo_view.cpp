// The radio page of the DXU cabinets with combining units over stations in memory: its widgets by
// cabinet type and combining units as golden tables, the moves of the radio configurations, the CDU-K
// order and the stacked antenna systems; its cables with their ends and flags; the radio ways inside
// the combining units under their box and the Filter; the IDB faults it reports and goes on from; and
// the page's picture.
#include "cable_page_fixture.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/units/tru.h"
#include "velk/resources/radio_resources.h"
#include "velk/views/hw_fuvo_view.h"

#include "general/conv_tables.h"
#include "platform/ui/gdi.h"
#include "platform/ui/tooltip_ctrl.h"
#include "test_support/golden.h"
#include "test_support/golden_image.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using namespace velk::resources;
using objects_test::Fn;

class HwFuvoViewTest : public views_test::CablePageTest<CHW_Fuvo_View>
{
protected:
    using Ways = std::map<std::pair<int, int>, std::vector<std::pair<int, int>>>;

    // The combining station: TRU 0 (TRX 0, 1) and TRU 1 (TRX 2, 3), an HCU, a CXU and two splitters,
    // two CDUs. TRX 0's TX way runs over the HCU to CDU 0, its RXA way from CDU 0 over splitter 0 and
    // the CXU, both on over CAB cable 42:0, feeder 38:0 and TMA 20:0 to antenna 0; its RXB way from
    // CDU 0 only; TRX 2's TX way over feeder 40:0 to antenna 1.
    static std::vector<Fn> CombiningUnits()
    {
        return {{1, 0},   {1, 1},   {1, 2},   {1, 3},   {4, 0},   {4, 1},  {107, 0},
                {79, 0},  {118, 0}, {118, 1}, {111, 0}, {110, 0}, {88, 0}, {128, 0},
                {121, 0}, {42, 0},  {38, 0},  {20, 0},  {47, 0},  {47, 1}, {40, 0}};
    }
    static Ways CombiningWays()
    {
        const std::vector<std::pair<int, int>> antenna = {{4, 0}, {42, 0}, {38, 0}, {20, 0}, {47, 0}};
        Ways ways;
        ways[{0, 1}] = {{111, 0}, {107, 0}, {110, 0}};
        ways[{0, 2}] = {{88, 0}, {79, 0}, {128, 0}, {118, 0}, {121, 0}};
        ways[{0, 3}] = {};
        for (int way = 1; way <= 3; ++way)
            ways[{0, way}].insert(ways[{0, way}].end(), antenna.begin(), antenna.end());
        ways[{2, 1}] = {{40, 0}, {47, 1}};
        return ways;
    }

    // A station of cabinet 0's type with the units and ways given (every TRX has each radio way, most
    // empty, as the station's do); TRU n (TRX 2n and 2n + 1) stands in the slot given for n.
    void Hold(int cabinetType, std::vector<Fn> units, const Ways& given, int tmaType = 1,
              std::map<int, int> slots = {{0, 0}, {1, 14}, {2, 28}, {3, 42}, {4, 56}, {5, 70}})
    {
        manager->DeleteObjects();
        std::vector<idb_builder::UnitWay> ways;
        for (const Fn& u : units)
            if (u.funcType == ftTRX)
                for (BYTE way = 1; way <= 7; ++way)
                {
                    const auto g = given.find({u.instance, way});
                    ways.push_back({1, u.instance, way,
                                    g != given.end() ? g->second : std::vector<std::pair<int, int>>{}});
                }
        const auto has = [&units](int funcType, int instance)
        {
            return std::any_of(units.begin(), units.end(),
                               [&](const Fn& u) { return u.funcType == funcType && u.instance == instance; });
        };
        std::map<std::pair<int, int>, idb_builder::ParameterValues> parameters;
        if (has(47, 0))
            parameters[{47, 0}].push_back({"RX0001", {BYTE('A')}});
        if (has(47, 1))
            parameters[{47, 1}].push_back({"RX0001", {BYTE('B')}});
        if (tmaType >= 0 && has(20, 0))
            parameters[{20, 0}].push_back({"RX0007", {BYTE(tmaType)}});
        std::vector<idb_builder::UnitPorts> ports;
        for (BYTE way = 1; way <= 3 && has(42, 0); ++way)
        {
            ports.push_back({1, 0, way, {4, 0}, {44, 45}});
            ports.push_back({1, 0, way, {42, 0}, {34}});
        }
        // The units' names, for those the station holds.
        const objects_test::TypeOf names[] = {
            {{4, 0}, "CDU", 0},        {{4, 1}, "CDU", 0},
            {{4, 2}, "CDU", 0},        {{4, 3}, "CDU", 0},
            {{42, 0}, "CAB", 0},       {{38, 0}, "FEEDER", 0},
            {{40, 0}, "FEEDER", 0},    {{20, 0}, "TMA_A", 0},
            {{107, 0}, "HCU", 0},      {{79, 0}, "CXU", 0},
            {{79, 1}, "CXU", 0},       {{118, 0}, "SPLITTER", 0},
            {{118, 1}, "SPLITTER", 0}, {{108, 0}, "ASU", 0},
            {{108, 1}, "ASU", 0},      {{109, 0}, "EXTERNAL_CDU", 0},
        };
        std::vector<objects_test::TypeOf> types = {{{0, 0}, "DXU", 0}};
        for (const objects_test::TypeOf& t : names)
            if (has(t.unit.funcType, t.unit.instance))
                types.push_back(t);
        HoldChain(cabinetType, units, ways, ports, types, {}, parameters);
        // The two TRXs of a TRU share its slot.
        std::map<int, int> trxSlots;
        for (const Fn& u : units)
            if (const auto s = slots.find(u.instance / 2); u.funcType == ftTRX && s != slots.end())
                trxSlots[u.instance] = s->second;
        PlaceTrxs(trxSlots);
    }

    // Puts each TRX given in its slot and builds the objects anew from the slots.
    void PlaceTrxs(const std::map<int, int>& trxSlots)
    {
        for (const auto& [trx, slot] : trxSlots)
        {
            Position position{0, 0, 0, BYTE(slot)};
            ASSERT_EQ(app->SetPosition(ftTRX, trx, &position), srOK);
        }
        manager->DeleteObjects();
        manager->CreateObjects();
        manager->GetIDB_Obj()->SetRadioConfigType();
        NewErrors();
    }

    static std::string Cable(const CCable_Handler& h) { return views_test::CableLineWithFlags(h); }

    static std::string Cables(CHW_Fuvo_View& page) { return views_test::CableLinesWithFlags(page); }

    static std::string Widget(const char* kind, int n, CViewObjectButton& w, CHW_Fuvo_View& page)
    {
        return views_test::WidgetLine(kind, n, w, page);
    }

    // The shown widgets, the boxes, the points, the update rectangles and the cables, a line each.
    static std::string Layout(CHW_Fuvo_View& page)
    {
        std::string out = Widget("DXU", 0, page.DxuWidget(), page);
        for (int n = 0; n < CHW_Fuvo_View::kTrus; ++n)
            out += Widget("TRU", n, page.TruWidget(n), page);
        for (int n = 0; n < CHW_Fuvo_View::kCdus; ++n)
            out += Widget("CDU", n, page.CduWidget(n), page);
        for (int n = 0; n < CHW_Fuvo_View::kInternalUnits; ++n)
            out += Widget("internal", n, page.InternalWidget(CHW_Fuvo_View::Internal(n)), page);
        for (int id : {int(IDC_HW_MCPA_0), int(IDC_HW_MCPA_1), int(IDC_HW_CDU_EXT), int(IDC_HW_EXT_DRU_0),
                       int(IDC_HW_EXT_DRU_1)})
            if (velk::ui::CWnd* w = page.GetDlgItem(id); w != nullptr && w->IsWindowVisible())
                out += "unit " + std::to_string(id) + " " + views_test::Place(*w, page) + "\n";
        for (int n = 0; n < CHW_Fuvo_View::kTmaWidgets; ++n)
            out += Widget("TMA", n, page.TmaWidget(n), page);
        for (int s = 0; s < CHW_Fuvo_View::kSystems; ++s)
        {
            if (velk::ui::CWnd* caption = page.GetDlgItem(kHwMevuCaptionIds[std::size_t(s)]);
                caption != nullptr && caption->IsWindowVisible())
                out += "caption " + std::to_string(s) + " " + views_test::Place(*caption, page) + " \"" +
                       std::string(caption->GetWindowText()) + "\"\n";
            out += Widget("system", s, page.AntennaSystemWidget(s), page);
            for (INT_PTR k = 0; k < page.Antennas(s).GetSize(); ++k)
                out += Widget("antenna", s, *page.Antennas(s)[k]->widget, page);
        }
        for (int id : {int(IDC_HW_CHECK_RXC), int(IDC_HW_CHECK_RXD), int(IDC_HW_CHECK_PFWD),
                       int(IDC_HW_CHECK_PREF), int(IDC_HW_CHECK_INTERNAL_WAYS)})
            out += "box " + std::to_string(id) +
                   (page.GetDlgItem(id)->IsWindowEnabled() ? " enabled" : " disabled") + "\n";
        out += "label 8325 \"" + std::string(page.GetDlgItem(IDC_HW_LABEL_INTERNAL_WAYS)->GetWindowText()) +
               "\"\n";
        return out;
    }

    static std::string Table(CHW_Fuvo_View& page)
    {
        std::ostringstream out;
        out << Layout(page);
        for (int p = 0; p < CHW_Fuvo_View::kPoints; ++p)
            if (page.ConnectionPoint(p).x != 0 || page.ConnectionPoint(p).y != 0)
                out << "point " << p << " (" << page.ConnectionPoint(p).x << "," << page.ConnectionPoint(p).y
                    << ")\n";
        for (int r = 0; r < 4; ++r)
        {
            const RECT& u = page.UpdateRect(r);
            out << "update " << r << " (" << u.left << "," << u.top << "," << u.right << "," << u.bottom
                << ")\n";
        }
        for (int n = 0; n < CHW_Fuvo_View::kInternalUnits; ++n)
        {
            const CArray<CableInfo>& ways = page.InternalWidget(CHW_Fuvo_View::Internal(n)).GetRadioWays();
            for (INT_PTR i = 0; i < ways.GetSize(); ++i)
            {
                const CableInfo& w = ways[i];
                out << "inside " << n << " way " << int(w.wayId) << " (" << w.startX << "," << w.startY
                    << ")-(" << w.endX << "," << w.endY << ")" << (w.IsShown() ? " shown" : "") << " units";
                for (INT_PTR k = 0; k < w.functions.GetSize(); ++k)
                    out << " " << int(w.functions[k].funcType) << ":" << int(w.functions[k].instance);
                out << "\n";
            }
        }
        return out.str() + Cables(page);
    }
};

TEST_F(HwFuvoViewTest, TheCombiningStationIsItsGoldenTable)
{
    Hold(ctFuvo, CombiningUnits(), CombiningWays());
    CHW_Fuvo_View& page = Open();
    ASSERT_TRUE(page.Initialised()) << NewErrors();
    EXPECT_GOLDEN(Table(page), "hw_fuvo/combining.txt");
    EXPECT_EQ(std::string(page.GetOwner()->GetWindowText()), "Radio View");
    EXPECT_EQ(busy, (std::vector<int>{1, 0}));
    ExpectNoErrors();
}

} // namespace

namespace
{

std::vector<Fn> Trxs(int count)
{
    std::vector<Fn> units;
    for (int n = 0; n < count; ++n)
        units.push_back({ftTRX, n});
    return units;
}

std::vector<Fn> With(std::vector<Fn> units, const std::vector<Fn>& more)
{
    units.insert(units.end(), more.begin(), more.end());
    return units;
}

int Left(CHW_Fuvo_View& page, int id)
{
    RECT r;
    page.GetDlgItem(id)->GetWindowRect(&r);
    page.ScreenToClient(&r);
    return r.left;
}

int Top(CHW_Fuvo_View& page, int id)
{
    RECT r;
    page.GetDlgItem(id)->GetWindowRect(&r);
    page.ScreenToClient(&r);
    return r.top;
}

// The template's place of antenna system A, in pixels.
constexpr int kSystemA_Left = 495;

// The widgets by cabinet type and internal units: the counts of TRU and CDU widgets, TRUs by number
// where the cabinet has no slots, the ASUs on the splitter widgets, the radio configuration with one
// HCU and one CXU.
TEST_F(HwFuvoViewTest, TheLayoutsAreTheirGoldenTables)
{
    struct Row
    {
        const char* name;
        int cabinetType;
        std::vector<Fn> units;
        std::map<int, int> slots = {{0, 0}, {1, 14}, {2, 28}, {3, 42}, {4, 56}, {5, 70}};
        // TRXs by their own slots, over those of the TRUs.
        std::map<int, int> trxSlots = {};
    };
    const Row rows[] = {
        {"cabinet 17: one TRU, one CDU", ctDuvi, With(Trxs(4), {{4, 0}, {4, 1}})},
        {"cabinet 13: three of each",
         ctGavi,
         With(Trxs(8), {{4, 0}, {4, 1}, {4, 2}, {4, 3}}),
         {{0, 43}, {1, 57}, {2, 71}, {3, 71}}},
        {"cabinet 32: six TRUs, no CDU", ctFazo, With(Trxs(12), {{4, 0}})},
        {"cabinet 20: five TRUs", ctGilu_1, With(Trxs(10), {{4, 0}})},
        {"two ASUs", ctFuvo, With(Trxs(4), {{4, 0}, {108, 0}, {108, 1}})},
        {"cabinet 11: one HCU and one CXU", ctBuxe, With(Trxs(4), {{4, 0}, {107, 0}, {79, 0}})},
        {"no internal unit", ctFuvo, With(Trxs(2), {{4, 0}})},
        {"cabinet 9: a TRX alone in each of slots 41, 42, 56 and 70",
         ctFuvo,
         With(Trxs(4), {{4, 0}}),
         {},
         {{0, 41}, {1, 42}, {2, 56}, {3, 70}}},
    };
    std::string out;
    for (const Row& row : rows)
    {
        Hold(row.cabinetType, row.units, {}, 1, row.slots);
        if (!row.trxSlots.empty())
            PlaceTrxs(row.trxSlots);
        CHW_Fuvo_View& page = Open();
        out += std::string("== ") + row.name + " (radio configuration " +
               std::to_string(page.RadioConfigType()) + ")\n" + Layout(page);
        host.reset();
    }
    EXPECT_GOLDEN(out, "hw_fuvo/layouts.txt");
    ExpectNoErrors();
}

// Radio configuration 6 in cabinet type 11: the CDU column 20 px right of SPLITTER 0, the antenna
// column 75 px left; in another cabinet 100 px.
TEST_F(HwFuvoViewTest, OneHcuAndOneCxuMoveTheColumns)
{
    for (const auto& [cabinet, shift] : {std::pair{ctBuxe, -75}, std::pair{ctFuvo, -100}})
    {
        Hold(cabinet, With(Trxs(4), {{4, 0}, {107, 0}, {79, 0}}), {});
        CHW_Fuvo_View& page = Open();
        ASSERT_EQ(page.RadioConfigType(), 6) << cabinet;
        EXPECT_EQ(Left(page, kHwCduIds[0]) - Left(page, IDC_HW_SPLITTER_0), 20) << cabinet;
        EXPECT_EQ(Left(page, IDC_HW_ANT_SYS_A) - kSystemA_Left, shift) << cabinet;
        host.reset();
    }
}

// More than three configured sectors put the six antenna systems in one column, 90 px apart, D to F
// on A's left edge; three keep the template's places.
TEST_F(HwFuvoViewTest, FourConfiguredSectorsStackTheSystems)
{
    struct Images : IdbTest
    {
        using IdbTest::WriteSectorConfigs;
    };
    Hold(ctFuvo, With(Trxs(4), {{4, 0}}), {});
    const int codes[6][4] = {{1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0},
                             {1, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    Images::WriteSectorConfigs(*global_IDB, codes);
    CHW_Fuvo_View& page = Open();
    for (int s = 1; s < CHW_Fuvo_View::kSystems; ++s)
    {
        EXPECT_EQ(
            Top(page, kHwMevuSystemIds[std::size_t(s)]) - Top(page, kHwMevuSystemIds[std::size_t(s - 1)]), 90)
            << s;
        EXPECT_EQ(Left(page, kHwMevuSystemIds[std::size_t(s)]), Left(page, IDC_HW_ANT_SYS_A)) << s;
    }
    host.reset();
    Hold(ctFuvo, With(Trxs(4), {{4, 0}}), {});
    const int three[3][4] = {{1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}};
    Images::WriteSectorConfigs(*global_IDB, three);
    CHW_Fuvo_View& other = Open();
    EXPECT_EQ(Top(other, IDC_HW_ANT_SYS_D), Top(other, IDC_HW_ANT_SYS_A));
}

// A CDU-K configuration with four CDUs puts the CDU rows in numeric order; without it the template's
// order 0, 3, 1, 4, 2, 5 stays.
TEST_F(HwFuvoViewTest, TheCduKOrder)
{
    struct Images : IdbTest
    {
        using IdbTest::WriteSectorConfigs;
    };
    for (const auto& [code, order] : {std::pair{10950, std::vector<int>{0, 1, 2, 3, 4, 5}},
                                      std::pair{1, std::vector<int>{0, 3, 1, 4, 2, 5}}})
    {
        Hold(ctFuvo, With(Trxs(4), {{4, 0}, {4, 1}, {4, 2}, {4, 3}}), {});
        const int codes[3][4] = {{code, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
        Images::WriteSectorConfigs(*global_IDB, codes);
        CHW_Fuvo_View& page = Open();
        EXPECT_EQ(page.CduK(), code != 1);
        std::vector<std::pair<int, int>> rows;
        for (int n = 0; n < CHW_Fuvo_View::kCdus; ++n)
            rows.push_back({Top(page, kHwCduIds[std::size_t(n)]), n});
        std::sort(rows.begin(), rows.end());
        std::vector<int> got;
        for (const auto& [top, n] : rows)
            got.push_back(n);
        EXPECT_EQ(got, order) << code;
        host.reset();
    }
}

// Every row of the cabinet port places, against the connection points of CDU 0, CDU 2 and the
// external CDU and the CDU widget's width.
TEST_F(HwFuvoViewTest, TheCabinetPortPlaces)
{
    enum From : int
    {
        kNone = -1, // the coordinate is 0
        kCdu0 = 0,
        kCdu2 = 2,
        kExt = 3,
    };
    struct Row
    {
        int cabinetType;
        const char* unit;
        const char* port;
        From xFrom;
        int xWidths; // CDU widths added to x
        int xPx;
        From yFrom;
        int yPx;
    };
    const Row rows[] = {
        {ctFuvo, "Cabinet 0", "A1", kCdu0, 0, 0, kCdu0, 70},
        {ctFuvo, "Cabinet 0", "A2", kCdu0, 0, 0, kCdu0, 60},
        {ctFuvo, "Cabinet 0", "A3", kCdu0, -1, 0, kCdu0, 70},
        {ctFuvo, "Cabinet 0", "A4", kCdu0, -1, 0, kCdu0, 60},
        {ctFuvo, "Cabinet 0", "A5", kCdu0, -1, 0, kCdu2, 60},
        {ctFuvo, "Cabinet 1", "A5", kCdu0, 0, 0, kCdu2, 60},
        {ctFuvo, "Cabinet 0", "A6", kCdu0, 0, 0, kCdu2, 70},
        {ctFuvo, "Cabinet 0", "A7", kCdu0, 0, 0, kNone, 0},
        {ctBuxe, "Cabinet 0", "A1", kCdu0, 0, 35, kCdu0, 12},
        {ctBuxe, "Cabinet 1", "A1", kExt, 0, 35, kExt, 22},
        {ctBuxe, "Cabinet 0", "A2", kCdu0, 0, 35, kCdu0, 28},
        {ctBuxe, "Cabinet 0", "A3", kCdu0, 0, 35, kCdu0, 107},
        {ctBuxe, "Cabinet 0", "A4", kCdu0, 0, 35, kCdu0, 123},
        {ctBuxe, "Cabinet 0", "A5", kCdu0, 0, 35, kCdu0, 203},
        {ctBuxe, "Cabinet 1", "A5", kExt, 0, 35, kExt, 22},
        {ctBuxe, "Cabinet 0", "A6", kCdu0, 0, 35, kCdu0, 219},
        {ctBuxe, "Cabinet 0", "A7", kCdu0, 0, 35, kCdu0, 60},
        {ctBuxe, "Cabinet 0", "A8", kCdu0, 0, 35, kCdu0, 76},
        {ctBuxe, "Cabinet 0", "A9", kCdu0, 0, 35, kCdu0, 155},
        {ctBuxe, "Cabinet 0", "A10", kCdu0, 0, 35, kCdu0, 171},
        {ctBuxe, "Cabinet 1", "A11", kCdu0, 0, 70, kCdu0, 250},
        {ctBuxe, "Cabinet 0", "A12", kCdu0, 0, 35, kCdu0, 266},
        {ctBuxe, "Cabinet 0", "B1", kCdu0, 0, 35, kNone, 0},
        {ctGilu_1, "Cabinet 0", "A1", kCdu0, -1, -45, kNone, 0},
        {ctGavi, "Cabinet 0", "A1", kNone, 0, 0, kNone, 0},
    };
    int held = -1;
    CHW_Fuvo_View* page = nullptr;
    for (const Row& row : rows)
    {
        if (row.cabinetType != held)
        {
            host.reset();
            Hold(row.cabinetType, With(Trxs(4), {{4, 0}, {4, 1}, {4, 2}, {109, 0}}), {});
            page = &Open();
            held = row.cabinetType;
            // The rows that follow the radio configuration are those of the others.
            ASSERT_TRUE(page->RadioConfigType() < 2 || page->RadioConfigType() == 10)
                << page->RadioConfigType();
        }
        RECT cdu;
        page->CduWidget(0).GetClientRect(&cdu);
        const auto point = [page](From from)
        {
            if (from == kNone)
                return POINT{0, 0};
            return page->ConnectionPoint(from == kExt ? CHW_Fuvo_View::pCDU_EXT
                                                      : int(CHW_Fuvo_View::pCDU0) + int(from));
        };
        const POINT got = page->GetCabinetPortPos(row.unit, row.port);
        const std::string at = std::to_string(row.cabinetType) + " " + row.unit + " " + row.port;
        EXPECT_EQ(got.x, point(row.xFrom).x + row.xWidths * (cdu.right - cdu.left) + row.xPx) << at;
        EXPECT_EQ(got.y, row.yFrom == kNone ? 0 : point(row.yFrom).y + row.yPx) << at;
    }
}

} // namespace

namespace
{

void Click(CHW_Fuvo_View& page, int id, bool checked)
{
    page.CheckDlgButton(id, checked ? BST_CHECKED : BST_UNCHECKED);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
}

// The internal ways of a widget that are shown, "way " each.
std::string ShownInside(CRadioViewObjectButton& widget)
{
    std::string out;
    const CArray<CableInfo>& ways = widget.GetRadioWays();
    for (INT_PTR i = 0; i < ways.GetSize(); ++i)
        if (ways[i].IsShown())
            out += std::to_string(int(ways[i].wayId)) + " ";
    return out;
}

// Ticking TX with the internal-ways box off shows the TX cables but no line inside the units; the box
// shows the ways of the ticked boxes; unticking a way hides its lines and its cables.
TEST_F(HwFuvoViewTest, TheInternalWaysFollowTheirBoxAndTheWayBoxes)
{
    Hold(ctFuvo, CombiningUnits(), CombiningWays());
    CHW_Fuvo_View& page = Open(true);
    CRadioViewObjectButton& hcu = page.InternalWidget(CHW_Fuvo_View::iuHCU);
    CRadioViewObjectButton& cxu = page.InternalWidget(CHW_Fuvo_View::iuCXU0);
    ASSERT_GT(hcu.GetRadioWays().GetSize(), 0);
    ASSERT_GT(cxu.GetRadioWays().GetSize(), 0);
    Click(page, IDC_HW_CHECK_TX, true);
    EXPECT_NE(views_test::VisibleCables(page), "");
    EXPECT_EQ(ShownInside(hcu), "");
    Click(page, IDC_HW_CHECK_INTERNAL_WAYS, true);
    EXPECT_EQ(ShownInside(hcu), "1 ");
    EXPECT_EQ(ShownInside(cxu), "");
    Click(page, IDC_HW_CHECK_RXA, true);
    EXPECT_EQ(ShownInside(cxu), "2 ");
    Click(page, IDC_HW_CHECK_TX, false);
    EXPECT_EQ(ShownInside(hcu), "");
    Click(page, IDC_HW_CHECK_INTERNAL_WAYS, false);
    EXPECT_EQ(ShownInside(cxu), "");
    ExpectNoErrors();
}

// With the Filter ticked and TRU 1 selected, neither the cables nor the internal ways of TRU 0 show; a
// click on the background shows them all again.
TEST_F(HwFuvoViewTest, TheFilterKeepsTheSelectedUnitsCablesAndWays)
{
    Hold(ctFuvo, CombiningUnits(), CombiningWays());
    CHW_Fuvo_View& page = Open(true);
    CRadioViewObjectButton& hcu = page.InternalWidget(CHW_Fuvo_View::iuHCU);
    Click(page, IDC_HW_CHECK_INTERNAL_WAYS, true);
    Click(page, IDC_HW_CHECK_FILTER, true);
    const std::string all = views_test::VisibleCables(page);
    EXPECT_EQ(ShownInside(hcu), "1 ");
    page.SendMessage(WM_COMMAND, MAKEWPARAM(kHwTruIds[1], BN_CLICKED), 0);
    const std::string filtered = views_test::VisibleCables(page);
    EXPECT_NE(filtered, all);
    EXPECT_EQ(filtered.find("111:0"), std::string::npos) << filtered;
    EXPECT_EQ(ShownInside(hcu), "");
    page.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 360));
    EXPECT_EQ(views_test::VisibleCables(page), all);
    EXPECT_EQ(ShownInside(hcu), "1 ");
}

// A unit that stands first on a way has no internal way there; the page builds the others and
// finishes its initialisation, and resizing places it anew.
TEST_F(HwFuvoViewTest, AUnitFirstOnAWayIsSkipped)
{
    Ways ways = CombiningWays();
    ways[{2, 2}] = {{79, 0}, {128, 0}, {118, 0}};
    Hold(ctFuvo, CombiningUnits(), ways);
    CHW_Fuvo_View& page = Open();
    EXPECT_TRUE(page.Initialised());
    EXPECT_GT(page.InternalWidget(CHW_Fuvo_View::iuCXU0).GetRadioWays().GetSize(), 0);
    EXPECT_NE(page.UpdateRect(3).right, 0);
    ExpectNoErrors();
}

} // namespace

namespace
{

// An unticked PFWD box hides its cables from the mouse as well as from the paint.
TEST_F(HwFuvoViewTest, AnUntickedPfwdCableIsNeitherDrawnNorHit)
{
    Ways ways = CombiningWays();
    ways[{0, 4}] = {{25, 0}, {4, 0}};
    Hold(ctFuvo, With(CombiningUnits(), {{25, 0}}), ways);
    CHW_Fuvo_View& page = Open(true);
    const CArray<CCable_Handler*>* pfwd = page.Cables().Way(dwPFWD);
    ASSERT_NE(pfwd, nullptr) << Cables(page);
    ASSERT_GT(pfwd->GetSize(), 0);
    EXPECT_TRUE(page.GetDlgItem(IDC_HW_CHECK_PFWD)->IsWindowEnabled());
    Click(page, IDC_HW_CHECK_PFWD, true);
    EXPECT_NE(views_test::VisibleCables(page).find("4:25:0"), std::string::npos);
    Click(page, IDC_HW_CHECK_PFWD, false);
    EXPECT_EQ(views_test::VisibleCables(page).find("4:25:0"), std::string::npos);
    for (INT_PTR i = 0; i < pfwd->GetSize(); ++i)
        EXPECT_FALSE(pfwd->GetAt(i)->IsVisible()) << i;
}

} // namespace

namespace
{

// The TMA before antenna 0 puts a bias injector on the CAB cable's TX record (offset 8) for a TMA type
// read and other than 4, in a cabinet whose TMAs take one (type 9, not 33). A TX feeder from port 44
// runs 5 px above its port, one from any other port 5 px below.
TEST_F(HwFuvoViewTest, BiasInjectorsAndTheTxFeedersShift)
{
    struct Row
    {
        int cabinetType;
        int tmaType;
        bool bias;
    };
    const Row rows[] = {{ctFuvo, 1, true}, {ctGexo, 1, false}, {ctFuvo, 4, false}, {ctFuvo, -1, false}};
    for (const Row& row : rows)
    {
        Hold(row.cabinetType, CombiningUnits(), CombiningWays(), row.tmaType);
        CHW_Fuvo_View& page = Open();
        const std::string at = std::to_string(row.cabinetType) + "/" + std::to_string(row.tmaType);
        const CArray<CCable_Handler*>* tx = page.Cables().Way(dwTX);
        ASSERT_NE(tx, nullptr) << at;
        for (INT_PTR i = 0; i < tx->GetSize(); ++i)
        {
            const CCable_Handler& h = *tx->GetAt(i);
            const CableInfo info = h.GetCableInfo();
            if (info.funcType == ftCAB_TXA_RXA)
            {
                EXPECT_EQ(info.Has(CableInfo::kBiasInjectorFlag), row.bias) << at << Cable(h);
                EXPECT_EQ(h.CableOffset(),
                          row.bias ? CCablePage::kBiasInjectorOffset : CCablePage::kCableOffset)
                    << at;
            }
            // Feeder 40:0 starts at TRU 1's port 44 (6 px down its widget), feeder 38:0 at the CAB
            // cable's cabinet port.
            if (info.funcType == ftFEED_TXA && row.cabinetType == ctFuvo)
            {
                EXPECT_EQ(info.startY, page.ConnectionPoint(CHW_Fuvo_View::pTRU0 + 1).y + 6 - 5) << at;
            }
            if (info.funcType == ftFEED_TXA_RXA && row.cabinetType == ctFuvo)
            {
                const CArray<CCable_Handler*>* rxa = page.Cables().Way(dwRXA);
                for (INT_PTR k = 0; rxa != nullptr && k < rxa->GetSize(); ++k)
                    if (rxa->GetAt(k)->GetCableInfo().funcType == ftFEED_TXA_RXA)
                    {
                        EXPECT_EQ(info.startY, rxa->GetAt(k)->GetCableInfo().startY + 5) << at;
                    }
            }
        }
        host.reset();
    }
}

// A cable whose connections do not name its four ends is the IDB's fault: reported on the recoverable
// road, and the page finishes its initialisation without that cable's rebuild.
TEST_F(HwFuvoViewTest, ACableWithoutItsFourNamesStillInitialisesThePage)
{
    Ways bare = CombiningWays();
    for (int way = 1; way <= 3; ++way)
        bare[{0, way}] = {{42, 0}, {38, 0}, {20, 0}, {47, 0}};
    Hold(ctFuvo, CombiningUnits(), bare);
    CHW_Fuvo_View& page = Open();
    EXPECT_NE(NewErrors().find("portNames.GetSize() == 4"), std::string::npos);
    EXPECT_FALSE(velk::ErrorPending());
    EXPECT_TRUE(page.Initialised());
    EXPECT_EQ(std::string(page.GetOwner()->GetWindowText()), "Radio View");
}

// The combining station as a technician sees it, with the internal ways shown: the DXU bus, the TX
// cables through the HCU, the RXA cables through the CXU and splitter, the feeders to the antennas.
TEST_F(HwFuvoViewTest, ThePageLooksAsItsGoldenPicture)
{
    Hold(ctFuvo, CombiningUnits(), CombiningWays());
    CHW_Fuvo_View& page = Open(true);
    Click(page, IDC_HW_CHECK_RXA, true);
    Click(page, IDC_HW_CHECK_INTERNAL_WAYS, true);
    const QImage image = page.Grab();
    // The bus stub left of the DXU.
    const POINT dxu = page.ConnectionPoint(CHW_Fuvo_View::pDXU);
    RECT size;
    page.DxuWidget().GetClientRect(&size);
    const QPoint stub(dxu.x - (size.right - size.left) - 2, dxu.y + (size.bottom - size.top) / 2);
    EXPECT_EQ(views_test::PixelAt(image, stub.x(), stub.y()), RGB(0, 0, 0));
    EXPECT_IMAGE_GOLDEN(image, "hw_fuvo/page.png", (std::vector<QPoint>{stub, QPoint(5, 5)}));
    views_test::ExpectCaptionsFit(page);
}

} // namespace

namespace
{

// The moves of every radio configuration this station can give, in a cabinet of group 11 and another,
// with and without a TMA-CM: the places of the splitter, external-unit, CDU and antenna columns.
// Configurations 1 and 3 share the RX antennas (sector 0's basic configuration "F9da_2.4/11"), 8 has
// at most four TRXs ("C9d_2.4").
TEST_F(HwFuvoViewTest, TheRadioConfigurationsMoveTheColumns)
{
    struct Images : IdbTest
    {
        using IdbTest::WriteSectorConfigs;
    };
    struct Row
    {
        int radioConfig;
        std::vector<Fn> units;
        int basicConfig = 0;
    };
    const Row rows[] = {
        {1, {{108, 0}, {108, 1}, {107, 0}}, 5428},
        {2, {{108, 0}, {108, 1}, {107, 0}}},
        {3, {{108, 0}, {108, 1}}, 5428},
        {4, {{108, 0}, {108, 1}}},
        {5, {{107, 0}, {118, 0}}},
        {6, {{107, 0}, {79, 0}}},
        {7, {{79, 0}, {79, 1}}},
        {8, {{79, 0}, {118, 0}, {118, 1}}, 1005},
        {9, {{79, 0}, {118, 0}, {118, 1}}},
        {11, {{118, 0}, {118, 1}, {118, 2}}},
        {10, {}},
    };
    std::string out;
    for (const Row& row : rows)
        for (const int cabinet : {int(ctFuvo), int(ctBuxe)})
            for (const bool tmaCm : {false, true})
            {
                std::vector<Fn> units =
                    With(With(Trxs(4), {{4, 0}, {4, 1}, {109, 0}, {137, 0}, {137, 1}}), row.units);
                if (tmaCm)
                    units.push_back({99, 0});
                Hold(cabinet, units, {});
                if (row.basicConfig != 0)
                {
                    const int codes[3][4] = {{row.basicConfig, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
                    Images::WriteSectorConfigs(*global_IDB, codes);
                    manager->GetIDB_Obj()->SetRadioConfigType();
                }
                CHW_Fuvo_View& page = Open();
                EXPECT_EQ(page.RadioConfigType(), row.radioConfig) << cabinet;
                out += "R " + std::to_string(row.radioConfig) + " cabinet " + std::to_string(cabinet) +
                       (tmaCm ? " with TMA-CM" : "") + ":";
                for (int id : {int(IDC_HW_SPLITTER_0), int(IDC_HW_SPLITTER_1), int(IDC_HW_SPLITTER_2),
                               int(IDC_HW_CDU_EXT), int(IDC_HW_EXT_DRU_0), kHwCduIds[0], int(IDC_HW_MCPA_0),
                               int(IDC_HW_ANT_SYS_A), kHwRugTmaIds[0], int(IDC_HW_ANT_CAPTION_A)})
                    out += " " + std::to_string(id) + "(" + std::to_string(Left(page, id)) + "," +
                           std::to_string(Top(page, id)) + ")";
                out += "\n";
                host.reset();
            }
    EXPECT_GOLDEN(out, "hw_fuvo/radio_configurations.txt");
    ExpectNoErrors();
}

} // namespace

namespace
{

// A TRU's widget by its slot (rows 0, 1 and 2 for slots 0, 14 and 28). A TRU in a slot without a row
// (its two TRXs numbered alone, so that TRX 2n is not among them) has no widget and has no unit type
// read.
TEST_F(HwFuvoViewTest, TrusBySlot)
{
    Hold(ctFuvo, Trxs(8), {}, 1, {{0, 0}, {1, 14}, {2, 28}, {3, 5}});
    CHW_Fuvo_View& page = Open();
    std::string rows;
    for (int n = 0; n < CHW_Fuvo_View::kTrus; ++n)
        if (page.TruWidget(n).GetWgtType() == ftTRX)
            rows += std::to_string(n) + ":" + std::to_string(page.TruWidget(n).GetWgtInstance()) + " ";
    EXPECT_EQ(rows, "0:0 1:1 2:2 ");
    ExpectNoErrors();
}

} // namespace

namespace
{

int MarkerTools(CHW_Fuvo_View& page)
{
    int tools = 0;
    for (COLORREF c : {RGB(0, 0, 0), RGB(0, 128, 64), RGB(0, 0, 255), RGB(128, 0, 0), RGB(255, 128, 0)})
        if (velk::ui::CToolTipCtrl* tip = page.Cables().MarkerTooltip(c))
            tools += tip->GetToolCount();
    return tools;
}

// The paint draws the DXU bus first and the TX CAB cable's end A as the 8 x 4 bias-injector box with
// a black frame; the PFWD cables' markers register with no marker tooltip.
TEST_F(HwFuvoViewTest, TheMarkersOfThePaint)
{
    Ways ways = CombiningWays();
    ways[{0, 4}] = {{25, 0}, {4, 0}};
    Hold(ctFuvo, With(CombiningUnits(), {{25, 0}}), ways);
    CHW_Fuvo_View& page = Open(true);
    velk::ui::CDrawingRecorder recorder;
    velk::ui::RecordPaintsOf(page.GetSafeHwnd(), &recorder);
    page.Grab();
    velk::ui::RecordPaintsOf(page.GetSafeHwnd(), nullptr);
    int boxes = 0;
    for (const velk::ui::DrawnFigure& f : recorder.figures)
        if (f.kind == velk::ui::DrawnFigure::kRectangle && f.box.right - f.box.left == 8 &&
            f.box.bottom - f.box.top == 4 && f.color == RGB(0, 0, 0))
            ++boxes;
    EXPECT_EQ(boxes, 1) << "on the TX CAB cable's end A only";
    ASSERT_FALSE(recorder.figures.empty());
    EXPECT_EQ(recorder.figures.front().kind, velk::ui::DrawnFigure::kLine) << "the DXU bus first";

    page.ResetTooltips();
    page.Grab();
    const int txOnly = MarkerTools(page);
    EXPECT_GT(txOnly, 0);
    Click(page, IDC_HW_CHECK_PFWD, true);
    page.ResetTooltips();
    page.Grab();
    EXPECT_EQ(page.Cables().MarkerTooltip(RGB(128, 128, 0)), nullptr);
    EXPECT_EQ(MarkerTools(page), txOnly) << "the PFWD markers add no tool";
}

} // namespace

namespace
{

// A click on the label of a disabled box changes nothing; on the internal-ways label it ticks the box
// and shows the ways. A click on antenna system D selects system A's widget.
TEST_F(HwFuvoViewTest, LabelsAndTheLowerSystems)
{
    Hold(ctFuvo, CombiningUnits(), CombiningWays());
    CHW_Fuvo_View& page = Open();
    const auto clickLabel = [&page](UINT label) { views_test::ClickLabel(page, label); };
    ASSERT_FALSE(page.GetDlgItem(IDC_HW_CHECK_RXC)->IsWindowEnabled());
    clickLabel(IDC_HW_LABEL_RXC);
    EXPECT_EQ(page.IsDlgButtonChecked(IDC_HW_CHECK_RXC), 0u);
    EXPECT_FALSE(page.IsWayShown(dwRXC));
    clickLabel(IDC_HW_LABEL_INTERNAL_WAYS);
    EXPECT_NE(page.IsDlgButtonChecked(IDC_HW_CHECK_INTERNAL_WAYS), 0u);
    EXPECT_EQ(ShownInside(page.InternalWidget(CHW_Fuvo_View::iuHCU)), "1 ");

    page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_HW_ANT_SYS_D, BN_CLICKED), 0);
    EXPECT_EQ(page.GetSelectedButton(), &page.AntennaSystemWidget(0));
}

} // namespace

namespace
{

// A TRU's name by the unit type of its TRX 2n: "s" before it for type 36, "E" for 48 and 59 and for 54
// when the unit's hardware name holds "EDRU", none for another type.
TEST_F(HwFuvoViewTest, TheTruNamesByTheirUnitType)
{
    struct Types : IdbTest
    {
        using IdbTest::SetName8_0;
        using IdbTest::SetType8_0;
    };
    const std::vector<Fn> units = Trxs(12);
    Hold(ctFuvo, units, {});
    // The numbers HoldChain gives the units of each list: the DXU and both cabinets first.
    std::map<int, int> numbers;
    const std::map<int, BYTE> types = {{0, 36}, {2, 48}, {4, 59}, {6, 1}, {8, 54}, {10, 54}};
    const std::map<int, const char*> hardwareNames = {{8, "KRC EDRU 2"}, {10, "KRC DRU 2"}};
    std::vector<Fn> all = {{0, 0}, {7, 0}, {7, 1}};
    all.insert(all.end(), units.begin(), units.end());
    for (const Fn& unit : all)
    {
        int kind = KindOf(FuncType(unit.funcType));
        if (kind == dbh_NoFunction)
            kind = dbh_PassiveFunction;
        const int number = ++numbers[kind];
        if (const auto t = types.find(unit.instance); unit.funcType == ftTRX && t != types.end())
        {
            ASSERT_NO_FATAL_FAILURE(Types::SetType8_0(*global_IDB, kind, number, t->second));
        }
        if (const auto h = hardwareNames.find(unit.instance);
            unit.funcType == ftTRX && h != hardwareNames.end())
        {
            ASSERT_NO_FATAL_FAILURE(Types::SetName8_0(*global_IDB, kind, number, h->second));
        }
    }
    CHW_Fuvo_View& page = Open();
    std::string names;
    for (int n = 0; n < 6; ++n)
    {
        const std::string text = page.TruWidget(n).GetText().GetString();
        names += text.substr(0, text.find('\n')) + " ";
    }
    EXPECT_EQ(names, "sdTRU EdTRU EdTRU dTRU EdTRU dTRU ");
    ExpectNoErrors();
}

// The band under a TRU's and a CDU's name: "45" reads "450", "18" reads "1800", the default "8/19"
// "8/1900".
TEST_F(HwFuvoViewTest, TheTruAndCduCaptionsNameTheirBands)
{
    Hold(ctFuvo, With(Trxs(6), {{4, 0}, {4, 1}, {4, 2}}), {});
    const int bands[] = {4, 1}; // the frequency table's "45" and "18"
    for (int n = 0; n < 2; ++n)
    {
        manager->GetRU_Obj(ftTRX, n)->SetFrequency(bands[n]);
        manager->GetRU_Obj(ftCDU, n)->SetFrequency(bands[n]);
    }
    CHW_Fuvo_View& page = Open();
    std::string texts;
    for (CViewObjectButton* w : {&page.TruWidget(0), &page.TruWidget(1), &page.TruWidget(2),
                                 &page.CduWidget(0), &page.CduWidget(1), &page.CduWidget(2)})
    {
        const std::string text = w->GetText().GetString();
        const std::size_t line = text.find('\n');
        texts += (line == std::string::npos ? std::string() : text.substr(line + 1)) + ";";
    }
    EXPECT_EQ(texts, "450;1800;8/1900;450;1800;8/1900;");
    ExpectNoErrors();
}

} // namespace

namespace
{

// The offset of a port on its widget by the unit's kind and the port's position code, with the
// defaults of codes a map lacks: 22 px down on the right for end 0 and on the left for end 1 at a CDU,
// 100 px at the combining units; "L" moves the end left by the widget's width ("-": the other end's
// height).
TEST_F(HwFuvoViewTest, ThePortOffsets)
{
    Hold(ctFuvo, CombiningUnits(), CombiningWays());
    CHW_Fuvo_View& page = Open();
    const auto width = [&page](int id)
    {
        RECT r;
        page.GetDlgItem(id)->GetClientRect(&r);
        return r.right - r.left;
    };
    const int cdu = width(kHwCduIds[0]), cxu = width(IDC_HW_CXU_0), hcu = width(IDC_HW_HCU),
              dru = width(IDC_HW_EXT_DRU_0), mcpa = width(IDC_HW_MCPA_0), tru = width(kHwTruIds[0]);
    ASSERT_GT(tru, 0);
    struct Row
    {
        const char* unit;
        const char* port;
        int end;
        const char* unitA; // the record's ends, which choose the CXU-splitter map
        const char* unitB;
        const char* portCodeB;
        int dx;
        int dy;
    };
    const Row rows[] = {
        {"dTRU 0", "44", 0, "", "", "", 0, 6},
        {"dTRU 0", "7", 1, "", "", "", 0, 22},
        {"CDU 0", "1", 0, "", "", "44", -cdu, 12},
        {"CDU 0", "1", 0, "", "", "", 0, 12},
        {"CDU 0", "99", 0, "", "", "44", 0, 22},
        {"CDU 0", "99", 1, "", "", "44", -cdu, 22},
        {"CDUL 0", "38", 0, "", "", "44", -cdu, 8},
        {"EXTERNAL_CDU", "44", 0, "", "", "", 0, 12},
        {"EXTERNAL_CDU", "7", 1, "", "", "", -cdu, 22},
        {"EXTERNAL_DRU 0", "1", 0, "", "", "", 0, 22},
        {"EXTERNAL_DRU 0", "1", 1, "", "", "", -dru, 22},
        {"CNU 1", "71", 0, "", "", "", -cdu, 28},
        {"ASU 0", "19", 0, "", "", "", -cxu, 25},
        {"ASU 0", "7", 0, "", "", "", 0, 100},
        {"CXU 0", "159", 0, "CXU 0", "SPLITTER 0", "", -cxu, 25},
        {"CXU 0", "159", 0, "CXU 0", "CDU 0", "", -cxu, -1},
        {"SPLITTER 0", "99", 1, "CXU 0", "SPLITTER 0", "", 0, -1},
        {"HCU 0", "61", 0, "", "", "", 0, -1},
        {"HCU 0", "7", 1, "", "", "", -hcu, 100},
        {"MCPA 0", "1", 0, "", "", "", -mcpa, 6},
        {"Cabinet 0", "A5", 1, "", "", "", 0, 1},
    };
    for (const Row& row : rows)
    {
        CableInfo info;
        info.texts[CableInfo::kEndA_Unit] = row.unitA;
        info.texts[CableInfo::kEndB_Unit] = row.unitB;
        info.texts[CableInfo::kEndB_PortCode] = row.portCodeB;
        const POINT got = page.GetPortOffset(info, row.unit, row.port, row.end);
        EXPECT_EQ(got.x, row.dx) << row.unit << " " << row.port << " " << row.end;
        EXPECT_EQ(got.y, row.dy) << row.unit << " " << row.port << " " << row.end;
    }
}

} // namespace

namespace
{

// In a 4-way RX station the RXC and RXD boxes are enabled, and each unit's RXC ways are built from its
// RXA way, as the IDB remaps it for that unit: without an RX map RXA stays RXA; a map that sends TRX 0's
// RXA to RXC puts TRX 0's RXA cables in the RXC list, and the ways inside the CXU with them, which the
// RXC box shows and the RXA box does not. Without 4-way RX there are neither.
TEST_F(HwFuvoViewTest, RxcWaysFollowRxaInA4WayRxStation)
{
    struct Images : IdbTest
    {
        using IdbTest::WriteSectorConfigs;
    };
    struct Row
    {
        int basicConfig;
        const char* trx0Map; // TRX 0's letters of ways 2 and 3; nullptr for an empty map
        const char* inside;  // the ways built inside the CXU
        DepWayID cxuCables;  // the way whose list holds the CXU's cables
        const char* shownByRxa;
        const char* shownByRxc;
    };
    const Row rows[] = {
        {5862, nullptr, "2 2 ", dwRXA, "2 ", ""},
        {5862, "CD", "6 6 ", dwRXC, "", "6 "},
        {1, nullptr, "2 ", dwRXA, "2 ", ""},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.basicConfig) + (row.trx0Map != nullptr ? row.trx0Map : ""));
        Hold(ctFuvo, CombiningUnits(), CombiningWays());
        const int codes[3][4] = {{row.basicConfig, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
        Images::WriteSectorConfigs(*global_IDB, codes);
        RX_AntennaWayMappings mappings;
        for (auto& letters : mappings.mapping)
            letters[0] = letters[1] = '-';
        if (row.trx0Map != nullptr)
        {
            mappings.mapping[0][0] = row.trx0Map[0];
            mappings.mapping[0][1] = row.trx0Map[1];
        }
        ASSERT_EQ(app->SetRX_AntennaWayMappings(mappings), srOK);
        manager->GetIDB_Obj()->SetRxMapInfo();
        CHW_Fuvo_View& page = Open(true);
        const bool rx4 = row.basicConfig != 1;
        EXPECT_EQ(page.GetDlgItem(IDC_HW_CHECK_RXC)->IsWindowEnabled() != FALSE, rx4);
        EXPECT_EQ(page.GetDlgItem(IDC_HW_CHECK_RXD)->IsWindowEnabled() != FALSE, rx4);
        CRadioViewObjectButton& cxu = page.InternalWidget(CHW_Fuvo_View::iuCXU0);
        std::string ways;
        for (INT_PTR i = 0; i < cxu.GetRadioWays().GetSize(); ++i)
            ways += std::to_string(int(cxu.GetRadioWays()[i].wayId)) + " ";
        EXPECT_EQ(ways, row.inside);
        // The CXU's cables 88:0 and 128:0 lie in the list of the way they were remapped to.
        std::string cxuCables;
        for (const auto& [way, list] : page.Cables().Ways())
            for (INT_PTR i = 0; i < list->GetSize(); ++i)
                if (const CableInfo info = list->GetAt(i)->GetCableInfo();
                    info.funcType == 88 || info.funcType == 128)
                    cxuCables += std::to_string(int(way)) + ":" + std::to_string(int(info.funcType)) + " ";
        EXPECT_EQ(cxuCables,
                  std::to_string(int(row.cxuCables)) + ":88 " + std::to_string(int(row.cxuCables)) + ":128 ");
        Click(page, IDC_HW_CHECK_INTERNAL_WAYS, true);
        Click(page, IDC_HW_CHECK_RXA, true);
        EXPECT_EQ(ShownInside(cxu), row.shownByRxa);
        Click(page, IDC_HW_CHECK_RXA, false);
        if (rx4)
        {
            Click(page, IDC_HW_CHECK_RXC, true);
            EXPECT_EQ(ShownInside(cxu), row.shownByRxc);
        }
        host.reset();
    }
    ExpectNoErrors();
}

} // namespace
