// What the tests of the widget-drawn radio pages share: a station of the units, ways and antenna
// systems given, its segment tables and line records as text, and the recorded lines of a pen.
#pragma once

#include "hw_fixture.h"

#include "velk/objects/units/ru.h"
#include "velk/views/hw_widget_view.h"

#include "platform/ui/gdi.h"

#include <map>
#include <string>
#include <vector>

namespace views_test
{

inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kGreen = RGB(0, 128, 64);
inline constexpr COLORREF kBlue = RGB(0, 0, 255);
inline constexpr COLORREF kOlive = RGB(128, 128, 0);
inline constexpr COLORREF kPurple = RGB(128, 0, 128);
inline constexpr COLORREF kRed = RGB(255, 0, 0);

class WidgetViewTest : public HwTest
{
protected:
    using Way = idb_builder::UnitWay;
    using ConfigUnit = objects_test::ConfigUnit;

    void SetUp() override
    {
        HwTest::SetUp();
        WatchBoxes(100);
    }

    // A station of the cabinet types, the units, ways and antenna systems given and a DXU; the bands
    // {FuncType, instance} -> frequency code set on the objects before the page opens.
    void Hold(std::vector<ConfigUnit> units, std::vector<Way> ways, std::map<int, char> systems,
              std::map<std::pair<int, int>, int> bands = {}, std::vector<int> cabinetTypes = {ctBira})
    {
        objects_test::ConfigStation station;
        station.cabinetTypes = std::move(cabinetTypes);
        station.units = {{0, 0, "DXU"}};
        station.units.insert(station.units.end(), units.begin(), units.end());
        heldUnits = station.units;
        heldUnits.insert(heldUnits.begin(), ConfigUnit{7, 0});
        station.ways = std::move(ways);
        station.antennaSystems = std::move(systems);
        station.sectors[0][0] = Code("A18_2.2");
        station.sectors[0][1] = Code("A18_2.2");
        station.sectors[1][0] = Code("A18_2.2");
        HoldConfigured(station);
        for (const auto& [unit, frequency] : bands)
        {
            CRU_Obj* object = manager->GetRU_Obj(FuncType(unit.first), unit.second);
            ASSERT_NE(object, nullptr) << unit.first << ":" << unit.second;
            object->SetFrequency(frequency);
        }
        boxes.clear();
    }

    // Every table in use: "TX TRU-CDU 0:0>1:0 ..." a line per table.
    static std::string Segments(const CHW_WidgetView& page)
    {
        static const char* const kKinds[] = {"", "TX", "RXA", "RXB", "PFWD", "PREF"};
        static const char* const kFamilies[] = {"TRU-CDU", "CDU-TMA-A", "CDU-TMA-B", "CDU-ANT"};
        std::string text;
        for (int f = 0; f < CHW_WidgetView::sfCount; ++f)
            for (int k = dwTX; k <= dwPREF; ++k)
            {
                const CHW_WidgetView::SegmentTable& table =
                    page.Table(CHW_WidgetView::Family(f), DepWayID(k));
                if (table.count == 0)
                    continue;
                text += std::string(kKinds[k]) + " " + kFamilies[f];
                for (int i = 0; i < table.count; ++i)
                {
                    const CHW_WidgetView::Segment& s = table.records[i];
                    text += " " + std::to_string(s.fromRow) + ":" + std::to_string(s.fromIndex) + ">" +
                            std::to_string(s.toRow) + ":" + std::to_string(s.toIndex);
                }
                text += "\n";
            }
        return text;
    }
    // The line records of a list with their class and index: "4:0=2/0 47:2=0/0".
    static std::string Lines(const CHW_BaseView& page, CHW_BaseView::LineList list)
    {
        std::string text;
        const CArray<CHW_BaseView::LineRU*>& lines = page.Lines(list);
        for (INT_PTR i = 0; i < lines.GetSize(); ++i)
            text += (i ? " " : "") + std::to_string(lines[i]->FuncType) + ":" +
                    std::to_string(lines[i]->instance) + "=" + std::to_string(lines[i]->segmentClass) + "/" +
                    std::to_string(lines[i]->segmentIndex);
        return text;
    }
    // The recorded lines of a colour and width.
    static std::vector<velk::ui::DrawnFigure> Of(const velk::ui::CDrawingRecorder& recorder, COLORREF colour,
                                                 int width = 1)
    {
        std::vector<velk::ui::DrawnFigure> found;
        for (const velk::ui::DrawnFigure& f : recorder.figures)
            if (f.color == colour && f.width == width && f.kind != velk::ui::DrawnFigure::kFill)
                found.push_back(f);
        return found;
    }
    static int MiddleOf(velk::ui::CWnd& page, CViewObjectButton& widget)
    {
        RECT r;
        widget.GetWindowRect(&r);
        page.ScreenToClient(&r);
        RECT client;
        widget.GetClientRect(&client);
        return r.top + (client.bottom - client.top) / 2;
    }

    static RECT OnPage(velk::ui::CWnd& page, velk::ui::CWnd& widget)
    {
        RECT r;
        widget.GetWindowRect(&r);
        page.ScreenToClient(&r);
        return r;
    }
    // The page's widgets in list order: control id, place, text (line breaks as "|") and object.
    static std::string WidgetTable(CBaseView& page)
    {
        std::string out;
        for (INT_PTR i = 0; i < page.GetWidgetArray().GetSize(); ++i)
        {
            CViewObjectButton& w = *page.GetWidgetArray()[i];
            const RECT r = OnPage(page, w);
            std::string text = w.GetText().GetString();
            for (char& c : text)
                if (c == '\n')
                    c = '|';
            out += std::to_string(w.GetDlgCtrlID()) + " (" + std::to_string(r.left) + "," +
                   std::to_string(r.top) + "," + std::to_string(r.right) + "," + std::to_string(r.bottom) +
                   ") \"" + text + "\" " + std::to_string(w.GetWgtType()) + "/" +
                   std::to_string(w.GetWgtInstance()) + (w.IsWindowVisible() ? "" : " hidden") + "\n";
        }
        return out;
    }

    std::vector<ConfigUnit> heldUnits;
};

} // namespace views_test
