// The radio pages of the Lezu cabinets and of the DokaV2 model over a station in memory (radio units
// 0 and 1; RRU 0's TX and RXA ways over CDU 4:0, CAB cable 28:0, feeder 38:0 and TMA 20:0 to antenna 0;
// RRU 1's first TRX's TX way over feeder 40:0 to antenna 1): their widgets and cables as golden tables, the
// cable lists, the unit tree, the markers, the boxes, the model rules and the IDB faults they go on from.
#include "cable_page_fixture.h"

#include "velk/objects/units/tru.h"
#include "velk/resources/radio_resources.h"
#include "velk/views/hw_dokaV2_view.h"
#include "velk/views/hw_lezu_view.h"

#include "general/basic_config_info.h"
#include "general/conv_tables.h"
#include "platform/core/clock.h"
#include "test_support/golden.h"
#include "test_support/golden_image.h"

#include <map>
#include <sstream>
#include <string>

namespace
{

using namespace velk::resources;
using Ways = std::map<std::pair<int, int>, std::vector<std::pair<int, int>>>;

template <class Page> class LezuDokaTest : public views_test::CablePageTest<Page>
{
protected:
    // The first TRX of radio unit 1 on a cabinet type: the cabinets group their TRXs in fours or pairs.
    static int SecondRru(int cabinetType) { return cabinetType == ctHami || cabinetType == ctHeko ? 4 : 2; }

    // The station of the file's head in a cabinet of the type given; `given` replaces the ways of the
    // (TRU, way) pairs it names, `more` adds units.
    void Hold(int cabinetType, std::vector<objects_test::Fn> more = {}, const Ways& given = {},
              int tmaType = 1, std::map<std::pair<int, int>, idb_builder::ParameterValues> parameters = {},
              std::vector<BYTE> cduPorts = {84, 85}, const char* sector0 = "MC9d_2.2",
              const char* sector1 = "MC9d_2.2")
    {
        this->manager->DeleteObjects();
        const int second = SecondRru(cabinetType);
        std::vector<objects_test::Fn> units = {{1, 0},  {1, second}, {4, 0},  {28, 0}, {38, 0},
                                               {20, 0}, {47, 0},     {47, 1}, {40, 0}};
        units.insert(units.end(), more.begin(), more.end());
        std::vector<idb_builder::UnitWay> ways;
        for (int trx = 0; trx < 12; ++trx)
        {
            const bool held = std::any_of(units.begin(), units.end(),
                                          [trx](const objects_test::Fn& u)
                                          { return u.funcType == 1 && u.instance == trx; });
            for (BYTE way = 1; way <= 7 && held; ++way)
            {
                std::vector<std::pair<int, int>> on;
                if (trx == 0 && way <= 2)
                    on = {{4, 0}, {28, 0}, {38, 0}, {20, 0}, {47, 0}};
                else if (trx == second && way == 1)
                    on = {{40, 0}, {47, 1}};
                if (const auto g = given.find({trx, way}); g != given.end())
                    on = g->second;
                ways.push_back({1, trx, way, on});
            }
        }
        parameters[{47, 0}].push_back({"RX0001", {BYTE('A')}});
        parameters[{47, 1}].push_back({"RX0001", {BYTE('B')}});
        if (tmaType >= 0)
            parameters[{20, 0}].push_back({"RX0007", {BYTE(tmaType)}});
        std::vector<idb_builder::UnitPorts> ports;
        for (BYTE way = 1; way <= 3; ++way)
        {
            ports.push_back({1, 0, way, {4, 0}, cduPorts});
            for (const objects_test::Fn& unit : more)
                if (unit.funcType == ftRXBP || unit.funcType == ftCD_EXTERNAL || unit.funcType == ftHCOMB ||
                    unit.funcType == ftSplitter || unit.funcType == ftHC)
                    ports.push_back({1, 0, way, {unit.funcType, unit.instance}, {151, 152}});
        }
        std::vector<objects_test::TypeOf> names = {{{0, 0}, "MU", 0},      {{4, 0}, "CDU", 0},
                                                   {{28, 0}, "CAB", 0},    {{38, 0}, "FEEDER", 0},
                                                   {{40, 0}, "FEEDER", 0}, {{20, 0}, "TMA_A", 0}};
        for (const objects_test::Fn& unit : more)
            if (unit.funcType == ftALNA_A && unit.instance != 0)
                names.push_back({unit, "TMA_A", 0});
            else if (unit.funcType == ftFEED_TXB_RXB)
                names.push_back({unit, "FEEDER", 0});
            else if (unit.funcType == ftRXBP)
                names.push_back({unit, "RXBP", 0});
        this->HoldChain(cabinetType, units, ways, ports, names, {}, parameters);
        // Antenna system A in sector 0, B in sector 1.
        struct Images : IdbTest
        {
            using IdbTest::WriteSectorConfigs;
        };
        const int codes[3][4] = {{g_basicConfigTypeConvTableObj.TextToID(sector0)},
                                 {g_basicConfigTypeConvTableObj.TextToID(sector1)},
                                 {}};
        Images::WriteSectorConfigs(*global_IDB, codes);
        this->NewErrors();
    }

    // The page's handler of a way's cable or feeder; null when it has none.
    static const CCable_Handler* HandlerOf(Page& page, int way, int funcType, int instance = 0)
    {
        const CArray<CCable_Handler*>* list = page.Cables().Way(way);
        for (INT_PTR i = 0; list != nullptr && i < list->GetSize(); ++i)
        {
            const CableInfo info = list->GetAt(i)->GetCableInfo();
            if (info.funcType == funcType && info.instance == instance)
                return list->GetAt(i);
        }
        return nullptr;
    }

    // The vertical offset a cable is drawn with beyond its ends' positions.
    static int OffsetOf(Page& page, const CCable_Handler& handler)
    {
        CableInfo placed = handler.GetCableInfo();
        placed.startY = placed.endY = 0;
        page.SetConnectionPoint(placed);
        return handler.GetCableInfo().startY - placed.startY;
    }

    static std::string Cables(Page& page) { return views_test::CableLinesWithFlags(page); }

    static std::string Widget(const char* kind, int n, CViewObjectButton& w, Page& page)
    {
        return views_test::WidgetLine(kind, n, w, page);
    }

    // The shown widgets, the captions, the tree's points, the update rectangle and the cables.
    static std::string Shared(Page& page)
    {
        std::ostringstream out;
        out << Widget("main", 0, page.MainUnitWidget(), page);
        for (int n = 0; n < 3; ++n)
            out << Widget("RRU", n, page.RruWidget(n), page);
        for (int n = 0; n < CHW_LezuDokaView::kTmaWidgets; ++n)
            out << Widget("TMA", n, page.TmaWidget(n), page);
        for (int s = 0; s < CHW_LezuDokaView::kSectors; ++s)
        {
            if (velk::ui::CWnd* caption = page.GetDlgItem(
                    kHwAntennaSystemIds[std::size_t(s)] == IDC_HW_ANT_SYS_A ? IDC_HW_ANT_CAPTION_A
                    : s == 1                                                ? IDC_HW_ANT_CAPTION_B
                                                                            : IDC_HW_ANT_CAPTION_C);
                caption != nullptr && caption->IsWindowVisible())
                out << "caption " << s << " " << views_test::Place(*caption, page) << " \""
                    << caption->GetWindowText().GetString() << "\"\n";
            for (INT_PTR k = 0; k < page.Antennas(s).GetSize(); ++k)
                out << Widget("antenna", s, *page.Antennas(s)[k]->widget, page);
        }
        for (const POINT& p : page.PointList())
            out << "point (" << p.x << "," << p.y << ")\n";
        const RECT& u = page.UpdateRect();
        out << "update (" << u.left << "," << u.top << "," << u.right << "," << u.bottom << ")\n";
        out << "RXB " << (page.GetDlgItem(IDC_HW_CHECK_RXB)->IsWindowEnabled() ? "enabled" : "disabled")
            << "\n";
        return out.str() + Cables(page);
    }
};

class HwLezuViewTest : public LezuDokaTest<CHW_Lezu_View>
{
protected:
    static std::string Table(CHW_Lezu_View& page)
    {
        std::ostringstream out;
        out << "offset " << page.GetRxbpOffset() << "\n";
        for (int n = 0; n < 3; ++n)
            out << Widget("RXBP", n, page.RxbpWidget(n), page);
        for (int n = 0; n < 2; ++n)
            out << Widget("micro", n, page.MicroWidget(n), page);
        return out.str() + Shared(page);
    }
};

TEST_F(HwLezuViewTest, ThePageIsItsGoldenTable)
{
    for (int cabinet : {int(ctHami), int(ctDezu)})
    {
        SCOPED_TRACE(cabinet);
        Hold(cabinet);
        busy.clear();
        CHW_Lezu_View& page = Open();
        EXPECT_GOLDEN(Table(page), "hw_lezu/page_" + std::to_string(cabinet) + ".txt");
        views_test::ExpectCaptionsFit(page);
        EXPECT_EQ(std::string(page.GetOwner()->GetWindowText()), "Radio View");
        EXPECT_EQ(busy, (std::vector<int>{1, 0}));
        ExpectNoErrors();
        host.reset();
    }
}

// The RXBP offset: 1 for the rules of cabinet type 12, for an external RRU beside a sector 0 that
// does not share its RX antennas, and for the three TRX-count patterns of the other types; a text
// the list does not hold is no basic configuration.
TEST_F(HwLezuViewTest, TheRxbpOffsetByTheBasicConfigurations)
{
    struct Row
    {
        CabinetType cabinet;
        std::vector<const char*> texts; // A0 A1 . . B0 B1 . . C0
        int externals;
        int offset;
    };
    const char* no = "No basic config.";
    const char* six = "C+9de_3.6";
    const char* four = "MC9d_4.4";
    const char* two = "MC9d_2.2";
    const char* twoOther = "MC18d_2.2"; // another band
    const char* shared = "MC9dha_2.2";
    const char* one = "MA8dt_2.1/1";
    const Row rows[] = {
        {ctHami, {four, no, no, no, two, no, no, no, no}, 0, 1},
        {ctHami, {six, no, no, no, six, no, no, no, no}, 0, 1},
        {ctHami, {two, no, no, no, two, no, no, no, no}, 0, 0},
        {ctHami, {four, no, no, no, twoOther, no, no, no, no}, 0, 0},
        {ctHami, {four, no, no, no, two, no, no, no, two}, 0, 1},
        {ctHami, {four, no, no, no, two, no, no, no, twoOther}, 0, 0},
        {ctHami, {four, no, no, no, two}, 0, 1}, // C0 missing: none
        {ctHeko, {two}, 1, 1},
        {ctHeko, {shared}, 1, 0},
        {ctHeko, {two, no, no, no, one, no, no, no, one}, 0, 1},
        {ctHeko, {two, one, no, no, one, two, no, no, no}, 0, 1},
        {ctHeko, {two, one, no, no, one, no, no, no, one}, 0, 1},
        {ctHeko, {two, one, no, no, one, one, no, no, no}, 0, 0},
        {ctHeko, {no, no, no, no, one, no, no, no, one}, 0, 0},
        {ctHeko, {}, 0, 0},
    };
    for (const Row& row : rows)
    {
        CStringArray texts;
        for (const char* text : row.texts)
            texts.Add(text);
        EXPECT_EQ(CHW_Lezu_View::RxbpOffset(row.cabinet, texts, row.externals), row.offset)
            << int(row.cabinet) << " " << texts.GetSize() << " "
            << (texts.GetSize() > 0 ? texts[0].GetString() : "");
    }
}

// The cable lists: a cable on TX and RXA is drawn once a way with the same ends; a feeder before a
// TMA carries the TMA flag, and the bias box only for a TMA type read and not 4; RXB's box and label
// are disabled without a way 3; a sector without antennas hides its box and caption, one with
// antennas has its caption moved 32 px to the right.
TEST_F(HwLezuViewTest, TheCableLists)
{
    struct Row
    {
        int tmaType; // -1: not read
        bool bias;
    };
    for (const Row& row : {Row{1, true}, Row{4, false}, Row{-1, false}})
    {
        SCOPED_TRACE(row.tmaType);
        Hold(ctHami, {}, {}, row.tmaType);
        CHW_Lezu_View& page = Open();
        const CCable_Handler* tx = HandlerOf(page, dwTX, ftCAB_RXB);
        const CCable_Handler* rxa = HandlerOf(page, dwRXA, ftCAB_RXB);
        ASSERT_TRUE(tx != nullptr && rxa != nullptr) << Cables(page);
        EXPECT_EQ(tx->StartPoint().x, rxa->StartPoint().x);
        EXPECT_EQ(tx->EndPoint().y, rxa->EndPoint().y);
        EXPECT_EQ(tx->Color(), RGB(0, 0, 0));
        EXPECT_EQ(rxa->Color(), RGB(0, 128, 64));
        for (int way : {dwTX, dwRXA})
        {
            const CCable_Handler* feeder = HandlerOf(page, way, ftFEED_TXA_RXA);
            ASSERT_NE(feeder, nullptr) << Cables(page);
            const CableInfo info = feeder->GetCableInfo();
            EXPECT_TRUE(info.Has(CableInfo::kTmaBetweenFlag));
            EXPECT_EQ(info.Has(CableInfo::kBiasInjectorFlag), row.bias);
            EXPECT_EQ(feeder->CableOffset(), row.bias ? 8 : 4);
        }
        EXPECT_FALSE(page.GetDlgItem(IDC_HW_CHECK_RXB)->IsWindowEnabled());
        EXPECT_FALSE(page.GetDlgItem(IDC_HW_LABEL_RXB)->IsWindowEnabled());
        host.reset();
    }
    ExpectNoErrors();

    Hold(ctHami, {}, {{{0, 3}, {{4, 0}, {28, 0}, {38, 0}, {20, 0}, {47, 0}}}});
    CHW_Lezu_View& page = Open(true);
    EXPECT_TRUE(page.GetDlgItem(IDC_HW_CHECK_RXB)->IsWindowEnabled());
    EXPECT_TRUE(page.GetDlgItem(IDC_HW_LABEL_RXB)->IsWindowEnabled());
    EXPECT_FALSE(page.GetDlgItem(IDC_HW_ANT_SYS_C)->IsWindowVisible());
    EXPECT_FALSE(page.GetDlgItem(IDC_HW_ANT_CAPTION_C)->IsWindowVisible());
    RECT moved, kept;
    page.GetDlgItem(IDC_HW_ANT_CAPTION_A)->GetWindowRect(&moved);
    page.GetDlgItem(IDC_HW_ANT_CAPTION_C)->GetWindowRect(&kept);
    EXPECT_EQ(moved.left - kept.left, 32);
    // A resize places the cables anew but moves no caption again.
    page.SendMessage(WM_SIZE, 0, MAKELPARAM(600, 700));
    RECT after;
    page.GetDlgItem(IDC_HW_ANT_CAPTION_A)->GetWindowRect(&after);
    EXPECT_EQ(after.left, moved.left);
}

// The matches of a unit come ordered by way, each way in main-unit order: the feeder on TRX 0's TX
// and RXA ways and TRX 1's TX way gives TX of 0, TX of 1, RXA of 0.
TEST_F(HwLezuViewTest, TheWaysOfAUnitInWayOrder)
{
    Hold(ctHami, {{1, 1}}, {{{1, 1}, {{4, 0}, {28, 0}, {38, 0}, {20, 0}, {47, 0}}}});
    CHW_Lezu_View& page = Open();
    CArray<FuncId> mains;
    CArray<DepWayID> ways;
    ASSERT_TRUE(page.GetDepWaysForRU(ftFEED_TXA_RXA, 0, mains, ways));
    std::string got;
    for (INT_PTR i = 0; i < mains.GetSize(); ++i)
        got += std::to_string(mains[i].instance) + ":" + std::to_string(int(ways[i])) + " ";
    EXPECT_EQ(got, "0:1 1:1 0:2 ");
    EXPECT_FALSE(page.GetDepWaysForRU(ftFEED_TXA_RXA, 7, mains, ways));
    EXPECT_EQ(mains.GetSize(), 0);
}

// A cable whose two ends name one unit is not drawn, on either of its ways: the TX-TX cable 61:0 looped
// on CDU 0 of TRU 0's TX and RXA ways; the one from CDU 0 to CDU 1 on TRU 1's TX way is.
TEST_F(HwLezuViewTest, ACableLoopedOnOneUnitIsNotDrawn)
{
    const std::vector<std::pair<int, int>> looped = {{4, 0},  {61, 0}, {4, 0}, {28, 0},
                                                     {38, 0}, {20, 0}, {47, 0}};
    Hold(ctHeko, {{61, 0}, {61, 1}, {4, 1}},
         {{{0, 1}, looped},
          {{0, 2}, looped},
          {{SecondRru(ctHeko), 1}, {{4, 0}, {61, 1}, {4, 1}, {40, 0}, {47, 1}}}});
    std::string ways;
    const std::string loop = Connections(Cable(61, 0), &ways);
    EXPECT_EQ(loop, "CDU 0|RX1|CDU 0|RX2\nCDU 0|84|CDU 0|85\n");
    EXPECT_EQ(ways, "2 1 ");
    CHW_Lezu_View& page = Open();
    for (int way : {dwTX, dwRXA})
        EXPECT_EQ(HandlerOf(page, way, ftCU_TX_TX, 0), nullptr) << way << "\n" << Cables(page);
    const CCable_Handler* across = HandlerOf(page, dwTX, ftCU_TX_TX, 1);
    ASSERT_NE(across, nullptr) << Cables(page);
    EXPECT_EQ(std::string(across->GetCableInfo().texts[CableInfo::kEndA_Unit]), "CDU 0");
    EXPECT_EQ(std::string(across->GetCableInfo().texts[CableInfo::kEndB_Unit]), "CDU 1");
    EXPECT_NE(HandlerOf(page, dwTX, ftFEED_TXA_RXA), nullptr) << Cables(page);
    ExpectNoErrors();
}

// The model's feeder rules: a CDU end is named Cabinet 3 or 4 by its last digit on cabinet types 15
// and 12 and keeps its name elsewhere; a feeder with no unit of an end kind on its way (40:0 on RRU 1's
// first TRX: 4 on types 12 and 15, whose radio units group their TRXs in fours, 2 on type 34) starts at
// the radio unit of that TRX; a TX feeder of FuncType 38 is drawn 4 px up on port 44, else 6 px down;
// its RXB record 12 px down; the RXA record where its ports are.
TEST_F(HwLezuViewTest, TheFeederRules)
{
    struct Row
    {
        CabinetType cabinet;
        int cdu;
        const char* unit;
    };
    const Row rows[] = {
        {ctHami, 0, "Cabinet 3"}, {ctHami, 1, "Cabinet 4"}, {ctHeko, 1, "Cabinet 4"}, {ctDezu, 1, "CDU 1"}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::to_string(int(row.cabinet)) + " CDU " + std::to_string(row.cdu));
        Hold(row.cabinet, {{4, 1}}, {{{0, 1}, {{4, row.cdu}, {28, 0}, {38, 0}, {20, 0}, {47, 0}}}});
        CHW_Lezu_View& page = Open();
        const CCable_Handler* feeder = HandlerOf(page, dwTX, ftFEED_TXA_RXA);
        ASSERT_NE(feeder, nullptr) << Cables(page);
        EXPECT_EQ(std::string(feeder->GetCableInfo().texts[CableInfo::kEndA_Unit]), row.unit);
        const CCable_Handler* bare = HandlerOf(page, dwTX, ftFEED_TXA);
        ASSERT_NE(bare, nullptr) << Cables(page);
        EXPECT_EQ(std::string(bare->GetCableInfo().texts[CableInfo::kEndA_Unit]), "RRU 1");
        EXPECT_EQ(bare->GetCableInfo().startX, page.Position(CHW_Lezu_View::kRru1).x);
        host.reset();
    }

    struct Offset
    {
        std::vector<BYTE> ports;
        int way;
        int dy;
    };
    const Offset offsets[] = {
        {{84, 85}, dwTX, 6}, {{85, 44}, dwTX, -4}, {{84, 85}, dwRXA, 0}, {{84, 85}, dwRXB, 12}};
    for (const Offset& row : offsets)
    {
        SCOPED_TRACE(std::to_string(row.ports.back()) + " way " + std::to_string(row.way));
        Hold(ctHeko, {}, {{{0, 3}, {{4, 0}, {28, 0}, {38, 0}, {20, 0}, {47, 0}}}}, 1, {}, row.ports);
        CHW_Lezu_View& page = Open();
        const CCable_Handler* feeder = HandlerOf(page, row.way, ftFEED_TXA_RXA);
        ASSERT_NE(feeder, nullptr) << Cables(page);
        EXPECT_EQ(OffsetOf(page, *feeder), row.dy) << Cables(page);
        host.reset();
    }
}

// Cabinet type 12 with the RXBP offset 1: RXBP 0 stands in slot 1 (control 8280), and the feeder from it
// on TRU 0's RXB way is named RXBP 1 and starts at that box, at the height of the RX port the TRU's RXD
// names (45 without "RXBP1"); without the offset both are slot 0's. Cabinet type 34 keeps its one RXBP
// box in slot 0 and the name RXBP 0, its even TRU's port is 44, and it hides the box unless the station
// has an RXBP.
TEST_F(HwLezuViewTest, TheRxbpSlots)
{
    struct Row
    {
        CabinetType cabinet;
        const char* sectors;
        int offset;
        const char* port;
        int dy;
    };
    const Row rows[] = {{ctHami, "MC9d_2.2", 0, "45", 18},
                        {ctHami, "C+9de_3.6", 1, "45", 18},
                        {ctDezu, "MC9d_2.2", 0, "44", 12}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::to_string(int(row.cabinet)) + " " + row.sectors);
        Hold(row.cabinet, {{104, 0}, {39, 0}, {98, 0}}, {{{0, 3}, {{104, 0}, {39, 0}, {47, 1}}}}, 1, {},
             {84, 85}, row.sectors, row.sectors);
        CHW_Lezu_View& page = Open();
        EXPECT_EQ(page.GetRxbpOffset(), row.offset);
        const bool hami = row.cabinet == ctHami;
        const int slot = hami ? row.offset : 0;
        EXPECT_EQ(page.RxbpWidget(slot).GetDlgCtrlID(), kHwLezuRxbpIds[std::size_t(slot)]);
        EXPECT_TRUE(page.RxbpWidget(slot).IsWindowVisible());
        EXPECT_EQ(page.RxbpWidget(slot).GetWgtType(), int(ftRXBP));
        EXPECT_EQ(std::string(page.RxbpWidget(slot).GetText()), "RXBP\n8/1900");
        const CCable_Handler* feeder = HandlerOf(page, dwRXB, ftFEED_TXB_RXB);
        ASSERT_NE(feeder, nullptr) << Cables(page) << NewErrors();
        const CableInfo info = feeder->GetCableInfo();
        EXPECT_EQ(std::string(info.texts[CableInfo::kEndA_Unit]), "RXBP " + std::to_string(slot));
        EXPECT_EQ(std::string(info.texts[CableInfo::kEndA_PortCode]), row.port);
        RECT pageRect;
        page.GetWindowRect(&pageRect);
        const RECT box = CHW_BaseView::PlaceOnPage(page.RxbpWidget(slot), pageRect);
        EXPECT_EQ(info.startX, box.right) << Cables(page);
        EXPECT_EQ(info.startY, box.top + row.dy) << Cables(page);
        ExpectNoErrors();
        host.reset();
    }
    Hold(ctDezu);
    EXPECT_FALSE(Open().RxbpWidget(0).IsWindowVisible());
}

// Two Gupa cabinets beside the main cabinet, as TRUs 8 and 10 (TRU 8 on 1800, TRU 10 on its TRX's
// band): their boxes read "MICRO\nCABINET\n" and the band, stand in the tree below the radio units, and
// end the feeders of CDU 0 (Cabinet 3) and CDU 1 (Cabinet 4); on cabinet type 12 TRU 8 hides RRU 2
// and the third RXBP box.
TEST_F(HwLezuViewTest, TheMicroCabinets)
{
    cabinet1Units = {{1, 8}, {1, 10}};
    cabinet1Type = ctGupa;
    for (int cabinet : {int(ctHami), int(ctHeko)})
    {
        SCOPED_TRACE(cabinet);
        Hold(cabinet, {{1, 8}, {1, 10}, {4, 1}, {39, 0}}, {{{10, 1}, {{4, 1}, {39, 0}, {47, 1}}}});
        CTRU_Obj* micro = manager->GetTRU_Obj(8);
        ASSERT_NE(micro, nullptr);
        ASSERT_NE(manager->GetTRU_Obj(10), nullptr);
        micro->SetFrequency(g_frequencyConvTableObj.TextToID("18"));
        CHW_Lezu_View& page = Open();
        EXPECT_GOLDEN(Table(page), "hw_lezu/micro_" + std::to_string(cabinet) + ".txt");
        views_test::ExpectCaptionsFit(page);
        ExpectNoErrors();
        host.reset();
    }
}

// Cabinet type 35 in the 1x4 configuration: the configuration refuses the transceivers' ways and
// completes their RX ways through the other radio unit, and the page builds the feeder records
// itself, with the RRU-to-RRU links, each kept by the filter of its way and instance.
TEST_F(HwLezuViewTest, TheOneByFourFeedersOfTheDoka)
{
    const std::vector<std::pair<int, int>> first = {{4, 0}, {28, 0}, {38, 0}, {20, 0}, {47, 0}};
    const std::vector<std::pair<int, int>> second = {{4, 1}, {38, 1}, {47, 1}};
    Hold(ctDoka, {{1, 1}, {1, 3}, {4, 1}, {38, 1}},
         {{{0, 1}, first},
          {{0, 2}, first},
          {{0, 3}, second},
          {{2, 1}, second},
          {{2, 2}, second},
          {{2, 3}, first}},
         1, {}, {84, 85}, "MC9dh_2.4", "No basic config.");
    CHW_Lezu_View& page = Open();
    EXPECT_FALSE(page.DependencyWayDataCorrect());
    EXPECT_GOLDEN(Cables(page), "hw_lezu/doka_1x4_cables.txt");
    ExpectNoErrors();
}

// Cabinet type 35 with refused ways and more than three feeders: which RX copies of the feeders 38:0 to
// 38:4 the page keeps, by the TRX count of sector 0's first basic configuration (4: T = 1, else T = 2)
// and, for T = 2, by whether the station has an external RRU. The links the configuration puts on the
// RX ways are drawn from the radio unit of the RXD before them to that of the transceiver whose way
// they are on: RXA from RXD 0 on TRX 3's way (RRU 0 to RRU 1), RXB on TRX 1's way from RXD 1 in 1x4 and
// RXD 2 in 1x6 (RRU 0 to RRU 1 or 2, the lower first).
TEST_F(HwLezuViewTest, TheDokaFeederFilterByTrxCountAndExternalRrus)
{
    struct Row
    {
        const char* sector0;
        bool external;
        const char* kept; // way:instance of the RXA and RXB copies
        const char* linked;
    };
    const Row rows[] = {
        {"MC9dh_2.4", false, "2:0 2:2 3:1 3:3 ", "RRU 1"},
        {"MC9dh_2.4", true, "2:0 2:2 3:1 3:3 ", "RRU 1"},
        {"MC9dh_3.6", false, "2:0 2:1 2:3 2:4 3:2 3:4 ", "RRU 2"},
        {"MC9dh_3.6", true, "2:0 2:2 2:4 3:1 3:3 3:4 ", "RRU 2"},
    };
    const std::vector<std::pair<int, int>> rx = {{4, 0},  {38, 0}, {38, 1}, {38, 2},
                                                 {38, 3}, {38, 4}, {47, 0}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::string(row.sector0) + (row.external ? " with an external RRU" : ""));
        std::vector<objects_test::Fn> more = {{1, 1}, {1, 3}, {1, 4}, {38, 1}, {38, 2}, {38, 3}, {38, 4}};
        if (row.external)
            more.push_back({109, 0});
        Hold(ctDoka, more,
             {{{0, 2}, rx},
              {{0, 3}, rx},
              {{1, 3}, {{4, 0}, {38, 0}, {47, 0}}},
              {{3, 2}, {{4, 0}, {38, 0}, {47, 0}}}},
             1, {}, {84, 85}, row.sector0, "No basic config.");
        CHW_Lezu_View& page = Open();
        ASSERT_FALSE(page.DependencyWayDataCorrect());
        std::string kept;
        for (int way : {dwRXA, dwRXB})
            for (int k = 0; k <= 4; ++k)
                if (HandlerOf(page, way, ftFEED_TXA_RXA, k) != nullptr)
                    kept += std::to_string(way) + ":" + std::to_string(k) + " ";
        EXPECT_EQ(kept, row.kept) << Cables(page);
        struct Link
        {
            DepWayID way;
            FuncType type;
            const char* name;
            const char* second;
        };
        for (const Link& expected : {Link{dwRXA, ftRRU_RRU_RXA, "RRU_RRU_RXA 0", "RRU 1"},
                                     Link{dwRXB, ftRRU_RRU_RXB, "RRU_RRU_RXB 0", row.linked}})
        {
            const CCable_Handler* link = HandlerOf(page, expected.way, expected.type);
            ASSERT_NE(link, nullptr) << expected.name << "\n" << Cables(page);
            const CableInfo info = link->GetCableInfo();
            EXPECT_EQ(std::string(info.texts[CableInfo::kEndA_Unit]), "RRU 0") << expected.name;
            EXPECT_EQ(std::string(info.texts[CableInfo::kEndB_Unit]), expected.second) << expected.name;
            EXPECT_EQ(std::string(info.texts[CableInfo::kCableName]), expected.name);
        }
        EXPECT_TRUE(page.GetDlgItem(IDC_HW_CHECK_RXB)->IsWindowEnabled());
        ExpectNoErrors();
        host.reset();
    }
}

// A radio unit's caption: "RRU" over its band in megahertz ("45" reads 450, every other band gets
// "00").
TEST_F(HwLezuViewTest, TheRadioUnitsBandCaptions)
{
    struct Row
    {
        const char* band;
        const char* caption;
    };
    const Row rows[] = {{"18", "RRU\n1800"}, {"9/18", "RRU\n9/1800"}, {"45", "RRU\n450"}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.band);
        Hold(ctHeko);
        CTRU_Obj* tru = manager->GetTRU_Obj(0);
        ASSERT_NE(tru, nullptr);
        const int id = g_frequencyConvTableObj.TextToID(row.band);
        ASSERT_EQ(std::string(g_frequencyConvTableObj.ID_ToText(id, CT_PLAIN_LOOKUP)), row.band);
        tru->SetFrequency(id);
        CHW_Lezu_View& page = Open();
        EXPECT_EQ(std::string(page.RruWidget(0).GetText()), row.caption);
        host.reset();
    }
}

// Where a unit's box is, by its text and number; a radio unit past the three and a text of no known
// kind take RRU 0's and are traced.
TEST_F(HwLezuViewTest, TheBoxesOfTheUnitTexts)
{
    Hold(ctHeko);
    CHW_Lezu_View& page = Open();
    using P = CHW_Lezu_View;
    struct Row
    {
        const char* unit;
        int n;
        int position;
        const char* trace; // null: none
    };
    const Row rows[] = {
        {"RRU 1", 1, P::kRru1, nullptr},
        {"ftRXD 1", 1, P::kRru1, nullptr},
        {"RRU 5", 5, P::kRru0, "Default statement reached"},
        {"Cabinet 4", 4, P::kMicro2, nullptr},
        {"ftCDU 3", 3, P::kMicro1, nullptr},
        {"Cabinet 2", 2, P::kRru0, nullptr},
        {"EXTERNAL_RRU 0", 0, P::kRxbp0, nullptr},
        {"RXBP 2", 2, P::kRxbp1, nullptr},
        {"ANTENNA 1", 1, P::kRru0, "Unhandled else reached"},
    };
    // The trace notes are written out while the traces are on.
    EnableVelkTraces(1);
    NewErrors();
    for (const Row& row : rows)
    {
        const POINT at = page.GetRU_Pos(row.unit, row.n);
        EXPECT_EQ(at.x, page.Position(row.position).x) << row.unit;
        EXPECT_EQ(at.y, page.Position(row.position).y) << row.unit;
        const std::string traced = NewErrors();
        EXPECT_EQ(traced.find(row.trace != nullptr ? row.trace : "reached") != std::string::npos,
                  row.trace != nullptr)
            << row.unit << "\n"
            << traced.substr(0, 400);
    }
    EnableVelkTraces(0);
}

// Cabinet type 35 with an external RRU: its box is the first RXBP button, and the units of the RX
// ways from it on are another cabinet's, drawn dotted: its button framed, the feeder's cable dotted.
TEST_F(HwLezuViewTest, TheExternalUnitsAreDotted)
{
    Hold(ctDoka, {{109, 0}, {39, 0}}, {{{0, 2}, {{109, 0}, {39, 0}, {47, 1}}}});
    CHW_Lezu_View& page = Open();
    EXPECT_EQ(page.RxbpWidget(0).GetWgtType(), int(ftCD_EXTERNAL));
    EXPECT_TRUE(page.RxbpWidget(0).IsWindowVisible());
    EXPECT_EQ(std::string(page.RxbpWidget(0).GetText()), "EXT_RRU\n8/1900");
    EXPECT_TRUE(page.RxbpWidget(0).GetExternal());
    EXPECT_FALSE(page.RruWidget(0).GetExternal());
    const CCable_Handler* feeder = HandlerOf(page, dwRXA, ftFEED_TXB_RXB);
    ASSERT_NE(feeder, nullptr) << Cables(page) << NewErrors();
    EXPECT_TRUE(feeder->GetCableInfo().Has(CableInfo::kDottedGeometricFlag)) << Cables(page);
    EXPECT_FALSE(HandlerOf(page, dwTX, ftFEED_TXA_RXA)->GetCableInfo().Has(CableInfo::kDottedGeometricFlag));
}

// The RRU-to-RRU links put the lower radio unit first.
TEST(HwLezuSort, TheLowerRruIsTheFirstEnd)
{
    struct Row
    {
        const char* first;
        const char* second;
        const char* sortedFirst;
    };
    const Row rows[] = {{"RRU 2", "RRU 1", "RRU 1"},
                        {"RRU 1", "RRU 2", "RRU 1"},
                        {"RRU 1", "RRU 1", "RRU 1"},
                        {"CDU 2", "RRU 1", "CDU 2"},
                        {"RRU 2", "CDU 1", "RRU 2"}};
    for (const Row& row : rows)
    {
        CableInfo info;
        info.texts[CableInfo::kEndA_Unit] = row.first;
        info.texts[CableInfo::kEndA_PortCode] = "A";
        info.texts[CableInfo::kEndB_Unit] = row.second;
        info.texts[CableInfo::kEndB_PortCode] = "B";
        CHW_Lezu_View::SortRUConnectionPoint(info);
        EXPECT_EQ(std::string(info.texts[CableInfo::kEndA_Unit]), row.sortedFirst) << row.first;
        const bool swapped = std::string(row.first) != row.sortedFirst;
        EXPECT_EQ(std::string(info.texts[CableInfo::kEndA_PortCode]), swapped ? "B" : "A") << row.first;
    }
}

// ---- What the two pages share, on the Lezu page ----

// The station of the file's head in a cabinet of type 15.
class HwLezuSharedTest : public HwLezuViewTest
{
protected:
    void HoldHeko() { Hold(ctHeko); }
    static POINT Start(const CCable_Handler& h)
    {
        return POINT{h.GetCableInfo().startX, h.GetCableInfo().startY};
    }
};

// The unit tree: a stub left of every unit button and a spine from the main unit down to the lowest;
// with the main unit alone only its stub.
TEST_F(HwLezuSharedTest, TheTreeEndsAtTheLowestUnit)
{
    HoldHeko();
    CHW_Lezu_View& page = Open(true);
    const QImage image = page.Grab();
    const std::vector<POINT>& points = page.PointList();
    ASSERT_EQ(points.size(), 3u);
    RECT main;
    page.MainUnitWidget().GetClientRect(&main);
    const int spineX = points[0].x - (main.right - main.left) - page.LeftMargin();
    EXPECT_EQ(views_test::PixelAt(image, spineX, (points[0].y + points[2].y) / 2), RGB(0, 0, 0));
    EXPECT_EQ(views_test::PixelAt(image, spineX, points[2].y - 1), RGB(0, 0, 0));
    EXPECT_NE(views_test::PixelAt(image, spineX, points[2].y + 3), RGB(0, 0, 0));
    EXPECT_NE(views_test::PixelAt(image, spineX, points[0].y - 3), RGB(0, 0, 0));
    EXPECT_EQ(views_test::PixelAt(image, points[1].x - page.LeftMargin() / 2, points[1].y), RGB(0, 0, 0));
    host.reset();

    manager->DeleteObjects();
    HoldChain(ctHeko, {{47, 0}}, {}, {});
    CHW_Lezu_View& alone = Open(true);
    const QImage bare = alone.Grab();
    ASSERT_EQ(alone.PointList().size(), 1u);
    const POINT p = alone.PointList()[0];
    EXPECT_EQ(views_test::PixelAt(bare, p.x - (main.right - main.left) - 1, p.y), RGB(0, 0, 0));
    EXPECT_NE(views_test::PixelAt(bare, p.x - (main.right - main.left) - alone.LeftMargin(), p.y + 3),
              RGB(0, 0, 0));
}

// The boxes: RXA's cables are drawn only while its box is ticked; a click on its label ticks it as a
// click on the box does.
TEST_F(HwLezuSharedTest, TheWayBoxesAndTheirLabels)
{
    HoldHeko();
    CHW_Lezu_View& page = Open(true);
    EXPECT_EQ(views_test::VisibleCables(page), "1:28:0 1:38:0 1:40:0 ");
    DRAWITEMSTRUCT click{};
    click.CtlID = IDC_HW_LABEL_RXA;
    click.itemAction = ODA_SELECT;
    click.itemState = ODS_SELECTED;
    page.SendMessage(WM_DRAWITEM, IDC_HW_LABEL_RXA, reinterpret_cast<LPARAM>(&click));
    EXPECT_EQ(page.IsDlgButtonChecked(IDC_HW_CHECK_RXA), UINT(BST_CHECKED));
    EXPECT_EQ(views_test::VisibleCables(page), "2:28:0 2:38:0 1:28:0 1:38:0 1:40:0 ");
    page.CheckDlgButton(IDC_HW_CHECK_TX, BST_UNCHECKED);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_HW_CHECK_TX, BN_CLICKED), 0);
    EXPECT_EQ(views_test::VisibleCables(page), "2:28:0 2:38:0 ");
}

// While RXA is unticked the mouse resting on an RXA cable shows no tooltip and a double click there runs
// nothing: the RXA-only feeder 39:0 answers neither until RXA is ticked.
TEST_F(HwLezuSharedTest, AHiddenRxaCableIsNotHit)
{
    const views_test::DoubleClicks clicks;
    const std::vector<std::string>& clicked = views_test::DoubleClicks::Names();
    velk::CVirtualClock clock;
    velk::CScopedClock scoped(clock);
    Hold(ctHeko, {{39, 0}}, {{{0, 2}, {{4, 0}, {39, 0}, {47, 1}}}});
    CHW_Lezu_View& page = Open(true);
    page.Grab();
    CCable_Handler* rxa = const_cast<CCable_Handler*>(HandlerOf(page, dwRXA, ftFEED_TXB_RXB));
    ASSERT_NE(rxa, nullptr) << Cables(page);
    ASSERT_EQ(HandlerOf(page, dwTX, ftFEED_TXB_RXB), nullptr) << Cables(page);
    const POINT on{(rxa->StartPoint().x + rxa->EndPoint().x) / 2,
                   (rxa->StartPoint().y + rxa->EndPoint().y) / 2};
    const auto rest = [&page, on]
    {
        views_test::RestMouseAt(page, on);
        page.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(on.x, on.y));
    };
    rest();
    EXPECT_FALSE(rxa->IsToolTipShown());
    EXPECT_TRUE(clicked.empty());

    views_test::ClickLabel(page, IDC_HW_LABEL_RXA);
    page.Grab();
    rest();
    EXPECT_TRUE(rxa->IsToolTipShown());
    EXPECT_EQ(clicked, std::vector<std::string>{"FEEDER 0"});
}

// Markers: a feeder shows one at its first end, an 8 x 4 bias box filled RGB(207, 219, 240) whose
// tooltip names the port; a faulty cable is drawn red and its markers have no tooltip.
TEST_F(HwLezuSharedTest, TheMarkers)
{
    HoldHeko();
    CHW_Lezu_View& page = Open(true);
    const CCable_Handler* feeder = HandlerOf(page, dwTX, ftFEED_TXA_RXA);
    ASSERT_NE(feeder, nullptr) << Cables(page);
    ASSERT_TRUE(feeder->GetCableInfo().Has(CableInfo::kBiasInjectorFlag)) << Cables(page);
    QImage image = page.Grab();
    const POINT a = Start(*feeder);
    const auto near = [](COLORREF got, COLORREF want)
    {
        const auto channel = [](COLORREF c, int shift) { return int((c >> shift) & 0xFF); };
        for (int shift : {0, 8, 16})
            if (std::abs(channel(got, shift) - channel(want, shift)) > 1)
                return false;
        return true;
    };
    EXPECT_EQ(views_test::PixelAt(image, a.x, a.y - 2), RGB(0, 0, 0)); // the frame
    EXPECT_PRED2(near, views_test::PixelAt(image, a.x + 6, a.y - 1), RGB(207, 219, 240));
    EXPECT_EQ(views_test::PixelAt(image, a.x + 7, a.y - 1), RGB(0, 0, 0)); // its right side
    views_test::RelayMouseAt(page, a.x + 5, a.y - 1);
    velk::ui::CToolTipCtrl* black = page.Cables().MarkerTooltip(RGB(0, 0, 0));
    ASSERT_NE(black, nullptr);
    const std::string port = feeder->GetCableInfo().texts[CableInfo::kEndA_PortName].GetString();
    EXPECT_EQ(std::string(black->GetShownText()), "Bias Injector on " + port);

    // The CAB cable faulty: red, and its two markers no tools of any tooltip.
    page.ResetTooltips();
    page.Grab();
    const int before = page.Cables().MarkerTooltip(RGB(0, 0, 0))->GetToolCount();
    CCable_Handler& cab = *const_cast<CCable_Handler*>(HandlerOf(page, dwTX, ftCAB_RXB));
    CableInfo faulty = cab.GetCableInfo();
    faulty.flags[CableInfo::kFaultyFlag] = 1;
    cab.CommitCableInfo(faulty);
    EXPECT_EQ(CHW_LezuDokaView::GetColor(faulty), RGB(255, 0, 0));
    page.ResetTooltips();
    page.Grab();
    EXPECT_EQ(page.Cables().MarkerTooltip(RGB(0, 0, 0))->GetToolCount(), before - 2);
    EXPECT_EQ(page.Cables().MarkerTooltip(RGB(255, 0, 0)), nullptr);
}

// Before the page is built a resize does only the base view's part.
TEST_F(HwLezuSharedTest, ASizeBeforeTheBuildingPlacesNothing)
{
    HoldHeko();
    struct Unbuilt : CHW_Lezu_View
    {
        using CHW_Lezu_View::OnSize;
    };
    Unbuilt page;
    page.OnSize(0, 400, 300);
    EXPECT_TRUE(page.PointList().empty());
    EXPECT_EQ(page.Cables().Ways().size(), 0u);
}

// The IDB's faults the page goes on from: a TMA past the twelve controls is reported and ends the
// placing of the TMAs, and the feeder to it is not drawn; a sector holds fifteen antennas, and a TMA
// before a sixteenth stays hidden with the feeder to it; a feeder whose way holds only itself is not
// drawn.
TEST_F(HwLezuSharedTest, TheIdbFaultsItGoesOnFrom)
{
    const std::vector<std::pair<int, int>> past = {{4, 0}, {28, 0}, {38, 0}, {20, 6}, {47, 0}};
    Hold(ctHeko, {{20, 6}}, {{{0, 1}, past}, {{0, 2}, past}});
    CHW_Lezu_View& page = Open();
    EXPECT_NE(NewErrors().find("tmpButton != NULL"), std::string::npos);
    EXPECT_FALSE(velk::ErrorPending());
    EXPECT_EQ(HandlerOf(page, dwTX, ftFEED_TXA_RXA), nullptr) << Cables(page);
    EXPECT_NE(HandlerOf(page, dwTX, ftCAB_RXB), nullptr) << Cables(page);
    host.reset();

    std::map<std::pair<int, int>, idb_builder::ParameterValues> parameters;
    std::vector<objects_test::Fn> more;
    for (int a = 2; a <= 16; ++a)
    {
        more.push_back({47, a});
        parameters[{47, a}].push_back({"RX0001", {BYTE('A')}});
    }
    const std::vector<std::pair<int, int>> sixteenth = {{4, 0}, {28, 0}, {38, 0}, {20, 0}, {47, 16}};
    Hold(ctHeko, more, {{{0, 1}, sixteenth}, {{0, 2}, sixteenth}}, 1, parameters);
    CHW_Lezu_View& hidden = Open();
    EXPECT_EQ(hidden.Antennas(0).GetSize(), 15);
    EXPECT_FALSE(hidden.TmaWidget(0).IsWindowVisible());
    EXPECT_EQ(HandlerOf(hidden, dwTX, ftFEED_TXA_RXA), nullptr) << Cables(hidden);
    ExpectNoErrors();
    host.reset();

    Hold(ctHeko, {}, {{{SecondRru(ctHeko), 1}, {{40, 0}}}});
    CHW_Lezu_View& bare = Open();
    EXPECT_EQ(HandlerOf(bare, dwTX, ftFEED_TXA), nullptr) << Cables(bare);
    EXPECT_NE(HandlerOf(bare, dwTX, ftFEED_TXA_RXA), nullptr) << Cables(bare);
    ExpectNoErrors();
}

// The MU page of cabinet type 34: the tree, the TX feeder from RRU 1 to antenna 1, the TX and RXA
// feeders through the TMA beside antenna 0, and the RXB box disabled.
TEST_F(HwLezuSharedTest, ThePageLooksAsItsGoldenPicture)
{
    Hold(ctDezu);
    CHW_Lezu_View& page = Open(true);
    page.CheckDlgButton(IDC_HW_CHECK_RXA, BST_CHECKED);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_HW_CHECK_RXA, BN_CLICKED), 0);
    const QImage image = page.Grab();
    EXPECT_IMAGE_GOLDEN(image, "hw_lezu/radio_page.png", (std::vector<QPoint>{QPoint(5, 5)}));
}

// ---- The DokaV2 page ----

class HwDokaV2ViewTest : public LezuDokaTest<CHW_DokaV2_View>
{
protected:
    static std::string Table(CHW_DokaV2_View& page)
    {
        std::ostringstream out;
        out << "radio configuration " << page.RadioConfigType() << "\n";
        for (int n = 0; n < 2; ++n)
            out << Widget("box", n, page.SplitterWidget(n), page);
        return out.str() + Shared(page);
    }

    // The station with the units given, its radio configuration read as a read IDB has it.
    void HoldDoka(std::vector<objects_test::Fn> more,
                  std::map<std::pair<int, int>, idb_builder::ParameterValues> parameters = {})
    {
        Hold(ctDokaV2, std::move(more), {}, 1, std::move(parameters));
        manager->GetIDB_Obj()->SetRadioConfigType();
    }
};

// Two splitters: both boxes are external splitters; the feeder without a CDU, TRU-like unit, splitter
// or EHCU before it is not drawn; RXA cables 7 px up; the CAB cable 28:0 on TX 18 px up.
TEST_F(HwDokaV2ViewTest, ThePageIsItsGoldenTable)
{
    HoldDoka({{118, 0}, {118, 1}});
    busy.clear();
    CHW_DokaV2_View& page = Open(true);
    EXPECT_GOLDEN(Table(page), "hw_dokaV2/page.txt");
    EXPECT_EQ(std::string(page.GetOwner()->GetWindowText()), "Radio View");
    EXPECT_EQ(busy, (std::vector<int>{1, 0}));
    EXPECT_EQ(HandlerOf(page, dwTX, ftFEED_TXA), nullptr);
    const CCable_Handler* txCab = HandlerOf(page, dwTX, ftCAB_RXB);
    const CCable_Handler* rxaCab = HandlerOf(page, dwRXA, ftCAB_RXB);
    ASSERT_TRUE(txCab != nullptr && rxaCab != nullptr);
    EXPECT_EQ(OffsetOf(page, *txCab), -18);
    EXPECT_EQ(OffsetOf(page, *rxaCab), -7);
    ExpectNoErrors();
    page.CheckDlgButton(IDC_HW_CHECK_RXA, BST_CHECKED);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_HW_CHECK_RXA, BN_CLICKED), 0);
    EXPECT_IMAGE_GOLDEN(page.Grab(), "hw_dokaV2/radio_page.png", (std::vector<QPoint>{QPoint(5, 5)}));
}

// The boxes by the radio configuration type: two splitters (12), one EHCU (13, box 1 hidden), two
// EHCUs (14), none (both hidden); the TX offset of the CAB cable only with 12 and 14.
TEST_F(HwDokaV2ViewTest, TheBoxesByTheRadioConfiguration)
{
    struct Row
    {
        std::vector<objects_test::Fn> units;
        int type;
        const char* box0; // null: hidden
        const char* box1;
        int wgt;
        int txOffset;
    };
    const Row rows[] = {
        {{{118, 0}, {118, 1}}, 12, "EXT SPLITTER", "EXT SPLITTER", ftSplitter, -18},
        {{{107, 0}}, 13, "EHCU", nullptr, ftHC, 0},
        {{{107, 0}, {107, 1}}, 14, "EHCU", "EHCU", ftHC, -18},
        {{}, 0, nullptr, nullptr, 0, 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.type);
        HoldDoka(row.units);
        CHW_DokaV2_View& page = Open(true);
        EXPECT_EQ(page.RadioConfigType(), row.type);
        const char* texts[] = {row.box0, row.box1};
        for (int n = 0; n < 2; ++n)
        {
            CRadioViewObjectButton& box = page.SplitterWidget(n);
            EXPECT_EQ(box.IsWindowVisible() != FALSE, texts[n] != nullptr) << n;
            if (texts[n] == nullptr)
                continue;
            EXPECT_EQ(std::string(box.GetText()), texts[n]) << n;
            EXPECT_EQ(box.GetWgtType(), row.wgt) << n;
            EXPECT_EQ(box.GetWgtInstance(), n);
        }
        const CCable_Handler* txCab = HandlerOf(page, dwTX, ftCAB_RXB);
        ASSERT_NE(txCab, nullptr);
        EXPECT_EQ(OffsetOf(page, *txCab), row.txOffset);
        host.reset();
    }
}

// The shifts of the ways, on the CAB cable 28:0 that lies on all three with two splitters: TX 18 px up,
// RXA 7 px up, RXB 7 px down.
TEST_F(HwDokaV2ViewTest, TheWaysShifts)
{
    Hold(ctDokaV2, {{118, 0}, {118, 1}}, {{{0, 3}, {{4, 0}, {28, 0}, {38, 0}, {20, 0}, {47, 0}}}});
    manager->GetIDB_Obj()->SetRadioConfigType();
    CHW_DokaV2_View& page = Open();
    ASSERT_EQ(page.RadioConfigType(), 12);
    for (const auto& [way, dy] : {std::pair{dwTX, -18}, std::pair{dwRXA, -7}, std::pair{dwRXB, 7}})
    {
        const CCable_Handler* cab = HandlerOf(page, way, ftCAB_RXB);
        ASSERT_NE(cab, nullptr) << int(way) << "\n" << Cables(page);
        EXPECT_EQ(OffsetOf(page, *cab), dy) << int(way);
    }
    ExpectNoErrors();
}

// Where the ends of a cable attach: a radio unit by its port map; a splitter port "159" at the right
// side level with the other end, "1" at the left side (the box's width further left), either end level
// with the other, a port not in
// the map 100 px down on the right for the first end and the left for the second; EHCU 0 at box 0;
// an end of no known kind where the other end's code does not reach.
TEST_F(HwDokaV2ViewTest, WhereTheEndsAttach)
{
    HoldDoka({{118, 0}, {118, 1}});
    CHW_DokaV2_View& page = Open();
    const POINT rru = page.Position(CHW_DokaV2_View::kRru0);
    const POINT s0 = page.Position(CHW_DokaV2_View::kSplitter0);
    const POINT s1 = page.Position(CHW_DokaV2_View::kSplitter1);
    RECT box;
    page.SplitterWidget(1).GetClientRect(&box);
    const int w = box.right - box.left;
    struct Row
    {
        const char* unitA;
        const char* portA;
        const char* unitB;
        const char* portB;
        POINT a;
        POINT b;
    };
    const Row rows[] = {
        {"RRU 0", "84", "EXT_SPLITTER 1", "159", {rru.x, rru.y + 12}, {s1.x, rru.y + 12}},
        {"EXT_SPLITTER 0", "1", "RRU 0", "85", {s0.x - w, rru.y + 40}, {rru.x, rru.y + 40}},
        {"RRU 0", "85", "EXT_SPLITTER 1", "1", {rru.x, rru.y + 40}, {s1.x - w, rru.y + 40}},
        {"EXT_SPLITTER 0", "7", "EXT_SPLITTER 1", "7", {s0.x, s0.y + 100}, {s1.x - w, s1.y + 100}},
        {"EHCU 0", "7", "RRU 0", "98", {s0.x, s0.y + 100}, {rru.x, rru.y + 6}},
        {"RRU 0", "84", "TRU 0", "84", {rru.x, rru.y + 12}, {rru.x, rru.y + 1}},
    };
    for (const Row& row : rows)
    {
        CableInfo info;
        info.texts[CableInfo::kEndA_Unit] = row.unitA;
        info.texts[CableInfo::kEndA_PortCode] = row.portA;
        info.texts[CableInfo::kEndB_Unit] = row.unitB;
        info.texts[CableInfo::kEndB_PortCode] = row.portB;
        page.SetConnectionPoint(info);
        EXPECT_EQ(info.startX, row.a.x) << row.unitA << " " << row.unitB;
        EXPECT_EQ(info.startY, row.a.y) << row.unitA << " " << row.unitB;
        EXPECT_EQ(info.endX, row.b.x) << row.unitA << " " << row.unitB;
        EXPECT_EQ(info.endY, row.b.y) << row.unitA << " " << row.unitB;
    }
}

// Sector 0 with six antennas stacks them a quarter of its box high each, so the last two reach below
// the box; sector 1 shares its box among its antennas.
TEST_F(HwDokaV2ViewTest, SixAntennasAQuarterHigh)
{
    std::map<std::pair<int, int>, idb_builder::ParameterValues> parameters;
    std::vector<objects_test::Fn> more;
    for (int a = 2; a < 6; ++a)
    {
        more.push_back({47, a});
        parameters[{47, a}].push_back({"RX0001", {BYTE('A')}});
    }
    HoldDoka(more, parameters);
    CHW_DokaV2_View& page = Open();
    RECT box;
    page.AntennaSystemWidget(0).GetClientRect(&box);
    ASSERT_EQ(page.Antennas(0).GetSize(), 5);
    // Five: the box shared among them.
    RECT first;
    page.Antennas(0)[0]->widget->GetClientRect(&first);
    EXPECT_EQ(first.bottom - first.top, (box.bottom - box.top) / 5);
    host.reset();

    more.push_back({47, 6});
    parameters[{47, 6}].push_back({"RX0001", {BYTE('A')}});
    HoldDoka(more, parameters);
    CHW_DokaV2_View& six = Open();
    ASSERT_EQ(six.Antennas(0).GetSize(), 6);
    six.Antennas(0)[0]->widget->GetClientRect(&first);
    EXPECT_EQ(first.bottom - first.top, (box.bottom - box.top) / 4);
}

} // namespace
