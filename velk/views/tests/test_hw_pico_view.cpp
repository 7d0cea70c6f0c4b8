// The pico station's radio page over a station in memory: its widgets, antenna lists and feeder cables
// as golden tables, what its paint draws (cables, end markers and the BSU bus) by the drawing recorder,
// the way boxes, the Faults box, the marker tooltips and the page's picture.
#include "hw_fixture.h"
#include "shown_cables.h"

#include "kolm/kolm_results.h"
#include "velk/objects/units/ru.h"
#include "velk/views/hw_pico_view.h"

#include "platform/core/clock.h"
#include "platform/ui/tooltip_ctrl.h"
#include "test_support/golden.h"
#include "test_support/golden_image.h"

#include <QApplication>

#include <map>
#include <sstream>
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

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kGreen = RGB(0, 128, 64);

std::string Hex(COLORREF c)
{
    char text[16];
    std::snprintf(text, sizeof text, "%06X", unsigned(c));
    return text;
}

class HwPicoViewTest : public views_test::HwTest
{
protected:
    void SetUp() override
    {
        HwTest::SetUp();
        WatchBoxes(100);
        CCable_Handler::ResetModule();
    }
    void TearDown() override
    {
        CCable_Handler::ResetModule();
        HwTest::TearDown();
    }

    // Two BSUs (bands 900 and 450), feeders of instances 0, 1 and 5, antennas in systems A, B and C.
    void Hold(std::vector<ConfigUnit> feeders = {{int(ftFEED_TXA_RXA), 0},
                                                 {int(ftFEED_TXB_RXB), 1},
                                                 {int(ftFEED_TXA_RXA), 5}},
              std::map<int, char> systems = {{0, 'A'}, {1, 'B'}, {2, 'C'}, {3, 'A'}})
    {
        ConfigStation station;
        station.cabinetTypes = {41};
        station.units = {{int(ftDX), 0, "DXU"}, {int(ftTRX), 0}, {int(ftTRX), 1}};
        for (ConfigUnit& feeder : feeders)
            feeder.name = "FEEDER";
        station.units.insert(station.units.end(), feeders.begin(), feeders.end());
        for (const auto& [instance, letter] : systems)
            station.units.push_back({int(ftANTENNA), instance});
        station.antennaSystems = std::move(systems);
        station.sectors[0][0] = Code("A18_2.2");
        station.sectors[1][0] = Code("A18_2.2");
        HoldConfigured(station);
        const int bands[] = {0, 4};
        for (int n = 0; n < 2; ++n)
            if (CRU_Obj* tru = manager->GetRU_Obj(ftTRX, n))
                tru->SetFrequency(bands[n]);
        boxes.clear();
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

    // Widgets, captions, antennas and cables, a line each.
    static std::string Table(CHW_PicoView& page)
    {
        std::ostringstream out;
        for (int n = 0; n < CHW_PicoView::kBsuWidgets; ++n)
        {
            CViewObjectButton& w = page.BsuWidget(n);
            out << "BSU " << n << " " << Place(w, page) << " \"" << w.GetText().GetString() << "\" "
                << w.GetWgtType() << "/" << w.GetWgtInstance() << "\n";
        }
        const UINT captions[] = {IDC_HW_ANT_CAPTION_A, IDC_HW_ANT_CAPTION_B};
        for (int s = 0; s < CHW_PicoView::kSystems; ++s)
        {
            const velk::ui::CWnd* caption = page.GetDlgItem(int(captions[s]));
            out << "system " << char('A' + s) << " " << Place(page.AntennaSystemWidget(s), page)
                << " caption \"" << caption->GetWindowText().GetString() << "\""
                << (caption->IsWindowVisible() ? "" : " hidden") << "\n";
            const CArray<CHW_BaseView::AntRes*>& list = page.Antennas(s);
            for (INT_PTR k = 0; k < list.GetSize(); ++k)
                out << "  antenna " << list[k]->instance << " " << list[k]->controlId << " "
                    << Place(*list[k]->widget, page) << " \"" << list[k]->widget->GetText().GetString()
                    << "\"\n";
        }
        out << "bus offset " << page.BusOffset() << " points";
        for (INT_PTR i = 0; i < page.MainUnitPoints().GetSize(); ++i)
            out << " (" << page.MainUnitPoints()[i].x << "," << page.MainUnitPoints()[i].y << ")";
        const RECT& u = page.UpdateRect();
        out << "\nupdate (" << u.left << "," << u.top << "," << u.right << "," << u.bottom << ")\n";
        for (const auto& [way, list] : page.Cables().Ways())
            for (INT_PTR i = 0; i < list->GetSize(); ++i)
            {
                CCable_Handler& h = *list->GetAt(i);
                const CableInfo info = h.GetCableInfo();
                out << "way " << way << " " << info.funcType << ":" << int(info.instance) << " "
                    << info.texts[CableInfo::kEndA_Unit].GetString() << " ("
                    << info.texts[CableInfo::kEndA_PortCode].GetString() << " "
                    << info.texts[CableInfo::kEndA_PortName].GetString() << ") to "
                    << info.texts[CableInfo::kEndB_Unit].GetString() << " (" << info.startX << ","
                    << info.startY << ")-(" << info.endX << "," << info.endY << ") drawn ("
                    << h.StartPoint().x << "," << h.StartPoint().y << ")-(" << h.EndPoint().x << ","
                    << h.EndPoint().y << ") colour " << Hex(h.Color()) << " \""
                    << info.texts[CableInfo::kCableName].GetString() << "\"\n";
            }
        return out.str();
    }

    // What one paint of the page draws: lines, fills and rectangles with their pens.
    static std::string Painted(CHW_PicoView& page)
    {
        CDrawingRecorder recorder;
        velk::ui::RecordPaintsOf(page.GetSafeHwnd(), &recorder);
        page.Grab();
        velk::ui::RecordPaintsOf(page.GetSafeHwnd(), nullptr);
        std::ostringstream out;
        for (const DrawnFigure& f : recorder.figures)
        {
            const char* kinds[] = {"line", "polyline", "arc", "rectangle", "ellipse", "fill"};
            out << kinds[f.kind];
            for (const velk::ui::CPoint& p : f.points)
                out << " (" << p.x << "," << p.y << ")";
            if (f.kind == DrawnFigure::kFill || f.kind == DrawnFigure::kRectangle)
                out << " [" << f.box.left << "," << f.box.top << "," << f.box.right << "," << f.box.bottom
                    << "]";
            out << " " << Hex(f.color) << (f.kind == DrawnFigure::kFill ? "" : " w" + std::to_string(f.width))
                << "\n";
        }
        return out.str();
    }
};

// The page of three feeders and four antennas: the BSU captions with their bands, the antennas of
// sectors 0 and 1 (the one of system C has none), the TX and RXA cable of each feeder from its BSU
// to its antenna, the TX cable 6 px below the RXA one.
TEST_F(HwPicoViewTest, ThePageIsItsGoldenTable)
{
    Hold();
    PageHost<CHW_PicoView> host;
    ASSERT_TRUE(host.Open());
    CHW_PicoView& page = host.page;
    EXPECT_GOLDEN(Table(page), "hw_pico/page.txt");
    EXPECT_EQ(page.BsuWidget(0).GetText(), "Kolm Hodu\n900");
    EXPECT_EQ(page.BsuWidget(1).GetText(), "Kolm Hodu\n450");
    EXPECT_EQ(std::string(page.GetOwner()->GetWindowText()), "Radio View");
    ASSERT_NE(page.Cables().Way(dwTX), nullptr);
    ASSERT_EQ(page.Cables().Way(dwTX)->GetSize(), 3);
    ASSERT_EQ(page.Cables().Way(dwRXA)->GetSize(), 3);
    EXPECT_EQ(page.Cables().Way(dwRXB), nullptr);
    for (INT_PTR i = 0; i < 3; ++i)
    {
        const CableInfo tx = page.Cables().Way(dwTX)->GetAt(i)->GetCableInfo();
        const CableInfo rxa = page.Cables().Way(dwRXA)->GetAt(i)->GetCableInfo();
        EXPECT_EQ(tx.startY, rxa.startY + 6);
        EXPECT_EQ(tx.endY, rxa.endY + 6);
        EXPECT_EQ(CString(tx.instance == 0 ? "BSU 0" : "BSU 1"), tx.texts[CableInfo::kEndA_Unit]);
    }
    EXPECT_FALSE(page.GetDlgItem(IDC_HW_CHECK_RXB)->IsWindowEnabled());
    EXPECT_FALSE(page.GetDlgItem(IDC_HW_LABEL_RXB)->IsWindowEnabled());
    EXPECT_FALSE(page.GetDlgItem(IDC_HW_CHECK_FAULTS)->IsWindowVisible());
    // A click on a widget selects it, an antenna's as a BSU's.
    page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_HW_PICO_BSU1, BN_CLICKED), 0);
    EXPECT_EQ(page.GetSelectedButton(), &page.BsuWidget(1));
    page.SendMessage(WM_COMMAND, MAKEWPARAM(page.Antennas(1)[0]->controlId, BN_CLICKED), 0);
    EXPECT_EQ(page.GetSelectedButton(), page.Antennas(1)[0]->widget);
}

TEST_F(HwPicoViewTest, AnEmptyAntennaListHidesItsSystem)
{
    Hold({{int(ftFEED_TXA_RXA), 0}}, {{0, 'A'}});
    PageHost<CHW_PicoView> host;
    ASSERT_TRUE(host.Open());
    CHW_PicoView& page = host.page;
    EXPECT_EQ(page.Antennas(0).GetSize(), 1);
    EXPECT_EQ(page.Antennas(1).GetSize(), 0);
    EXPECT_TRUE(page.GetDlgItem(IDC_HW_ANT_CAPTION_A)->IsWindowVisible());
    EXPECT_FALSE(page.GetDlgItem(IDC_HW_ANT_CAPTION_B)->IsWindowVisible());
    EXPECT_FALSE(page.AntennaSystemWidget(1).IsWindowVisible());
}

// A paint draws the BSU bus, then each ticked way's markers and cables; unticking TX leaves its cables
// out of the next paint, and the markers are tools of the marker tooltips only once painted.
TEST_F(HwPicoViewTest, ThePaintDrawsTheTickedWaysAndTheBus)
{
    Hold({{int(ftFEED_TXA_RXA), 0}, {int(ftFEED_TXB_RXB), 1}}, {{0, 'A'}, {1, 'B'}});
    PageHost<CHW_PicoView> host;
    ASSERT_TRUE(host.Open());
    host.host.ShowWindow(SW_SHOW);
    CHW_PicoView& page = host.page;
    ASSERT_NE(page.Cables().MarkerTooltip(kBlack), nullptr);
    EXPECT_EQ(page.Cables().MarkerTooltip(kBlack)->GetToolCount(), 0);

    page.CheckDlgButton(IDC_HW_CHECK_RXA, BST_CHECKED);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_HW_CHECK_RXA, BN_CLICKED), 0);
    EXPECT_GOLDEN(Painted(page), "hw_pico/paint_tx_rxa.txt");
    EXPECT_EQ(page.Cables().MarkerTooltip(kBlack)->GetToolCount(), 2);
    EXPECT_EQ(page.Cables().MarkerTooltip(kGreen)->GetToolCount(), 2);

    page.CheckDlgButton(IDC_HW_CHECK_TX, BST_UNCHECKED);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_HW_CHECK_TX, BN_CLICKED), 0);
    EXPECT_FALSE(page.IsWayShown(dwTX));
    EXPECT_FALSE(page.Cables().Way(dwTX)->GetAt(0)->IsVisible());
    const std::string rxaOnly = Painted(page);
    EXPECT_EQ(rxaOnly.find("w2"), std::string::npos);
    EXPECT_EQ(page.Cables().MarkerTooltip(kBlack)->GetToolCount(), 0);
    EXPECT_EQ(page.Cables().MarkerTooltip(kGreen)->GetToolCount(), 2);
    // Four bus lines (two stubs, the bus) and the two RXA cables in green.
    int green = 0;
    for (std::size_t at = rxaOnly.find("408000 w1"); at != std::string::npos;
         at = rxaOnly.find("408000 w1", at + 1))
        ++green;
    EXPECT_EQ(green, 2);

    // A marker tooltip that hides repaints the cables under it.
    CDrawingRecorder recorder;
    velk::ui::RecordPaintsOf(page.GetSafeHwnd(), &recorder);
    QApplication::processEvents();
    recorder.Clear();
    NMHDR pop{nullptr, 0, TTN_POP};
    page.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&pop));
    QApplication::processEvents();
    velk::ui::RecordPaintsOf(page.GetSafeHwnd(), nullptr);
    EXPECT_FALSE(recorder.figures.empty());

    // The label toggles its box as a click on the box does.
    DRAWITEMSTRUCT click{};
    click.CtlID = IDC_HW_LABEL_TX;
    click.itemAction = ODA_SELECT;
    click.itemState = ODS_SELECTED;
    page.SendMessage(WM_DRAWITEM, IDC_HW_LABEL_TX, reinterpret_cast<LPARAM>(&click));
    EXPECT_TRUE(page.IsWayShown(dwTX));
}

// Resting on a feeder shows its tooltip and pops the marker tooltips; a double click runs nothing off
// the cables.
TEST_F(HwPicoViewTest, ARestOnAFeederShowsItsTooltip)
{
    Hold({{int(ftFEED_TXA_RXA), 0}}, {{0, 'A'}});
    velk::CVirtualClock clock;
    velk::CScopedClock scoped(clock);
    PageHost<CHW_PicoView> host;
    ASSERT_TRUE(host.Open());
    host.host.ShowWindow(SW_SHOW);
    CHW_PicoView& page = host.page;
    page.Grab();
    CCable_Handler& tx = *page.Cables().Way(dwTX)->GetAt(0);
    // The mouse on the TX marker, relayed as the page relays every message: its tooltip shows.
    const CableInfo placed = tx.GetCableInfo();
    views_test::RelayMouseAt(page, placed.startX + 1, placed.startY - 1);
    velk::ui::CToolTipCtrl* marker = page.Cables().MarkerTooltip(kBlack);
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->IsTipShown());
    EXPECT_EQ(std::string(marker->GetShownText().GetString()), "TX/RX");
    const velk::ui::CPoint on((tx.StartPoint().x + tx.EndPoint().x) / 2,
                              (tx.StartPoint().y + tx.EndPoint().y) / 2);
    views_test::RestMouseAt(page, POINT{on.x, on.y});
    EXPECT_TRUE(tx.IsToolTipShown());
    EXPECT_FALSE(marker->IsTipShown()); // the cable's tooltip pops the markers'
    EXPECT_EQ(
        std::string(tx.ToolTip().GetShownText().GetString()),
        "Cable: FEEDER 0\r\nDependency way: TX\r\nConnection points:\r\n  BSU 0: TX/RX\r\n  Antenna 0\r\n"
        "Loss: 0.000 dB");
    page.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(on.x, on.y + 30));
    EXPECT_FALSE(tx.IsToolTipShown());
}

// While connected the Faults box shows; ticking it marks the faulty units' widgets, while the cables
// keep their way colours (nothing on this page marks a cable faulty).
TEST_F(HwPicoViewTest, TheFaultsBoxMarksWidgetsOnlyWhileConnected)
{
    Hold({{int(ftFEED_TXA_RXA), 0}}, {{0, 'A'}});
    DefineFaultMonitors();
    AnswerFaulty({{ftANTENNA, 0}, {ftFEED_TXA_RXA, 0}});
    SetState(oms_kolm_velk_state_connected);
    PageHost<CHW_PicoView> host;
    ASSERT_TRUE(host.Open());
    CHW_PicoView& page = host.page;
    EXPECT_TRUE(page.GetDlgItem(IDC_HW_CHECK_FAULTS)->IsWindowVisible());
    EXPECT_TRUE(page.GetDlgItem(IDC_HW_LABEL_FAULTS)->IsWindowVisible());
    page.CheckDlgButton(IDC_HW_CHECK_FAULTS, BST_CHECKED);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_HW_CHECK_FAULTS, BN_CLICKED), 0);
    ASSERT_EQ(page.Antennas(0).GetSize(), 1);
    EXPECT_EQ(page.Antennas(0)[0]->widget->GetFaulty(), 1);
    EXPECT_EQ(page.BsuWidget(0).GetFaulty(), 0);
    EXPECT_EQ(page.Cables().Way(dwTX)->GetAt(0)->Color(), kBlack);
    EXPECT_FALSE(page.Cables().Way(dwTX)->GetAt(0)->GetCableInfo().Has(CableInfo::kFaultyFlag));
    EXPECT_EQ(page.Cables().Way(dwRXA)->GetAt(0)->Color(), kGreen);
}

// The page as a technician sees it: two BSUs, two antennas, TX and RXA on.
TEST_F(HwPicoViewTest, ThePageLooksAsItsGoldenPicture)
{
    Hold({{int(ftFEED_TXA_RXA), 0}, {int(ftFEED_TXB_RXB), 1}}, {{0, 'A'}, {1, 'B'}});
    PageHost<CHW_PicoView> host;
    ASSERT_TRUE(host.Open());
    host.host.ShowWindow(SW_SHOW);
    CHW_PicoView& page = host.page;
    page.CheckDlgButton(IDC_HW_CHECK_RXA, BST_CHECKED);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_HW_CHECK_RXA, BN_CLICKED), 0);
    const QImage image = page.Grab();
    const CCable_Handler& tx = *page.Cables().Way(dwTX)->GetAt(0);
    const CCable_Handler& rxa = *page.Cables().Way(dwRXA)->GetAt(0);
    // The cables' first pixels beside their markers.
    const QPoint onTx(tx.StartPoint().x + 1, tx.StartPoint().y);
    const QPoint onRxa(rxa.StartPoint().x + 1, rxa.StartPoint().y);
    EXPECT_EQ(views_test::PixelAt(image, onTx.x(), onTx.y()), kBlack);
    EXPECT_EQ(views_test::PixelAt(image, onRxa.x(), onRxa.y()), kGreen);
    RECT bsu;
    page.BsuWidget(0).GetWindowRect(&bsu);
    page.ScreenToClient(&bsu);
    const std::vector<QPoint> samples = {onTx, onRxa, QPoint(5, 5),
                                         QPoint((bsu.left + bsu.right) / 2, bsu.top + 3)};
    EXPECT_IMAGE_GOLDEN(image, "hw_pico/radio_page.png", samples);
    views_test::ExpectCaptionsFit(page);
}

} // namespace
