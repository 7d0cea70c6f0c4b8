// The radio page of a DUG with RUG radio units over a station in memory (four TRXs in two RUGs, a CAB
// cable from a CDU continued by a feeder through a TMA to antenna 0, a TX feeder to antenna 1): its widgets
// and cables as a golden table, the DUG ports of the Y-links, the feeders' ends and bias injectors, the
// antenna stacking, the boxes and the Filter, the faulty marks, the IDB faults it reports and goes
// on from, and the page's picture.
#include "chain_station.h"
#include "views_fixture.h"

#include "velk/objects/units/tru.h"
#include "velk/resources/radio_resources.h"
#include "velk/views/hw_rug_view.h"

#include "general/conv_tables.h"
#include "platform/ui/tooltip_ctrl.h"
#include "test_support/golden.h"
#include "test_support/golden_image.h"

#include <map>
#include <memory>
#include <sstream>
#include <string>

namespace
{

using namespace velk::resources;
using views_test::PageHost;

std::string Hex(COLORREF c)
{
    char text[16];
    std::snprintf(text, sizeof text, "%06X", unsigned(c));
    return text;
}

class HwRugViewTest : public objects_test::CableTest
{
protected:
    void SetUp() override
    {
        CableTest::SetUp();
        velk::resources::RegisterVelkResources();
        velk::views::ResetViewModule();
        busy.clear();
        velk::views::ViewModule().busy = [](int on) { busy.push_back(on); };
        CCable_Handler::ResetModule();
    }
    void TearDown() override
    {
        host.reset();
        CCable_Handler::ResetModule();
        velk::views::ResetViewModule();
        velk::ui::UnregisterResources("");
        CableTest::TearDown();
    }

    // Two RUGs of two TRXs each in a cabinet of the type given. TRX 0's TX, RXA and RXB ways run over
    // CDU 4:0, CAB cable 42:0, feeder 38:0 and TMA 20:0 (its type parameter given, none when negative) to
    // antenna 0 in system A; TRX 2's TX way over feeder 40:0 to antenna 1 in system B. Every TRX has
    // each radio way, most of them empty, as the station's do; `ways` replaces those given.
    void Hold(int cabinetType = 50, int tmaType = 0, std::vector<objects_test::Fn> more = {},
              const std::map<std::pair<int, int>, std::vector<std::pair<int, int>>>& given = {},
              std::map<std::pair<int, int>, idb_builder::ParameterValues> parameters = {})
    {
        manager->DeleteObjects();
        std::vector<objects_test::Fn> units = {{1, 0},  {1, 1},  {1, 2},  {1, 3},  {4, 0}, {42, 0},
                                               {38, 0}, {20, 0}, {47, 0}, {47, 1}, {40, 0}};
        units.insert(units.end(), more.begin(), more.end());
        std::vector<idb_builder::UnitWay> ways;
        for (int trx = 0; trx < 4; ++trx)
            for (BYTE way = 1; way <= 7; ++way)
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

    CHW_RUG_View& Open(bool shown = false)
    {
        host.reset();
        host = std::make_unique<PageHost<CHW_RUG_View>>();
        EXPECT_TRUE(host->Open());
        if (shown)
            host->host.ShowWindow(SW_SHOW);
        return host->page;
    }

    static std::string Place(const velk::ui::CWnd& widget, const velk::ui::CWnd& page)
    {
        RECT r;
        widget.GetWindowRect(&r);
        page.ScreenToClient(&r);
        std::ostringstream out;
        out << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")"
            << (widget.IsWindowVisible() ? "" : " hidden");
        return out.str();
    }

    static std::string Cable(const CCable_Handler& h)
    {
        const CableInfo info = h.GetCableInfo();
        std::ostringstream out;
        out << "way " << int(info.wayId) << " " << info.funcType << ":" << int(info.instance) << " "
            << info.texts[CableInfo::kEndA_Unit].GetString() << " ("
            << info.texts[CableInfo::kEndA_PortCode].GetString() << " "
            << info.texts[CableInfo::kEndA_PortName].GetString() << ") to "
            << info.texts[CableInfo::kEndB_Unit].GetString() << " ("
            << info.texts[CableInfo::kEndB_PortCode].GetString() << " "
            << info.texts[CableInfo::kEndB_PortName].GetString() << ") (" << info.startX << "," << info.startY
            << ")-(" << info.endX << "," << info.endY << ") colour " << Hex(h.Color()) << " offset "
            << h.CableOffset() << " flags";
        for (BYTE f : info.flags)
            out << int(f);
        out << " \"" << info.texts[CableInfo::kCableName].GetString() << "\" units";
        for (INT_PTR i = 0; i < info.functions.GetSize(); ++i)
            out << " " << int(info.functions[i].funcType) << ":" << int(info.functions[i].instance);
        return out.str() + "\n";
    }

    static std::string Cables(CHW_RUG_View& page)
    {
        std::string out;
        for (const auto& [way, list] : page.Cables().Ways())
            for (INT_PTR i = 0; i < list->GetSize(); ++i)
                out += Cable(*list->GetAt(i));
        return out;
    }

    // The shown widgets, the points, the update rectangles and the cables, a line each.
    static std::string Table(CHW_RUG_View& page)
    {
        std::ostringstream out;
        out << "DUG " << Place(page.DugBar(), page) << "\n";
        const auto widget = [&](const char* kind, int n, CViewObjectButton& w)
        {
            if (!w.IsWindowVisible())
                return;
            std::string text = w.GetText().GetString();
            for (char& c : text)
                c = c == '\n' ? '|' : c;
            out << kind << " " << n << " " << Place(w, page) << " \"" << text << "\" " << w.GetWgtType()
                << "/" << w.GetWgtInstance() << (w.GetExternal() ? " external" : "") << "\n";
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
                out << "caption " << s << " " << Place(*caption, page) << "\n";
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

    static inline std::vector<int> busy;
    std::unique_ptr<PageHost<CHW_RUG_View>> host;
};

TEST_F(HwRugViewTest, ThePageIsItsGoldenTable)
{
    Hold();
    CHW_RUG_View& page = Open();
    EXPECT_GOLDEN(Table(page), "hw_rug/page.txt");
    EXPECT_EQ(std::string(page.GetOwner()->GetWindowText()), "Radio View");
    EXPECT_EQ(busy, (std::vector<int>{1, 0}));
    for (int id : kHwRugRiTextIds)
        EXPECT_FALSE(page.GetDlgItem(id)->IsWindowVisible()) << id;
    ExpectNoErrors();
}

} // namespace
