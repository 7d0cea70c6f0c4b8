// The newer series' radio page over a station in memory (a DUG, three radio units in a cascade and a
// lone one, their CPRI cables): its widgets and cables as a golden table, the DUG layouts, the radio
// groups' antenna lines, the IDL2 and candidate-port cables, the ring's dotted path, the labels of
// disabled boxes, the Filter box, and the page's picture.
#include "cable_page_fixture.h"
#include "chain_station.h"
#include "shown_cables.h"
#include "ui_test_environment.h"

#include "velk/resources/radio_resources.h"
#include "velk/views/hw_mevu_view.h"

#include "general/conv_tables.h"
#include "platform/core/clock.h"
#include "general/shared_constants.h"
#include "test_support/golden.h"
#include "test_support/golden_image.h"
#include "platform/ui/tooltip_ctrl.h"

#include <QPaintEvent>
#include <QRegion>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <memory>
#include <sstream>
#include <string>

namespace
{

using namespace velk::resources;

class HwMevuViewTest : public views_test::CablePageTest<CHW_Mevu_View>
{
protected:
    void TearDown() override
    {
        host.reset();
        StoreFeederModels("");
        CablePageTest::TearDown();
    }

    // HoldRadios' station with an MCTR in each radio unit, antennas 0 and 1 in systems A and B (or
    // antenna n in system `systems[n]`), and a feeder of MCTR 0 through a TMA to antenna 0 on the TX,
    // RXA and RXB ways (`ways` more or fewer).
    void Hold(std::vector<BYTE> feederWays = {1, 2, 3}, std::vector<objects_test::Fn> more = {},
              std::vector<objects_test::TypeOf> names = {},
              const std::map<std::pair<int, int>, std::vector<std::pair<int, int>>>& mctrWays = {},
              const std::string& systems = "AB")
    {
        // A station held before goes first.
        manager->DeleteObjects();
        std::vector<objects_test::Fn> units = {{153, 2}, {47, 0}, {47, 1}, {38, 0}, {20, 0}};
        units.insert(units.end(), more.begin(), more.end());
        // Every MCTR has each radio way, most of them empty, as the station's do.
        std::vector<idb_builder::UnitWay> ways;
        for (int mctr = 0; mctr < 3; ++mctr)
            for (BYTE way : {1, 2, 3, 4, 5, 6, 7})
            {
                // PFWD and PREF only where the feeder runs on them.
                if ((way == 4 || way == 5) &&
                    std::find(feederWays.begin(), feederWays.end(), way) == feederWays.end())
                    continue;
                std::vector<std::pair<int, int>> on;
                if (mctr == 0 && std::find(feederWays.begin(), feederWays.end(), way) != feederWays.end())
                    on = {{38, 0}, {20, 0}, {47, 0}};
                else if (mctr == 1 && way == 1)
                    on = {{47, 1}};
                if (const auto given = mctrWays.find({mctr, way}); given != mctrWays.end())
                    on = given->second;
                ways.push_back({153, mctr, way, on});
            }
        names.insert(names.begin(), {{{20, 0}, "TMA_A", 0}, {{38, 0}, "FEEDER", 0}, {{153, 0}, "MCTR", 0}});
        std::map<std::pair<int, int>, idb_builder::ParameterValues> antennas;
        for (std::size_t n = 0; n < systems.size(); ++n)
            antennas[{47, int(n)}] = {{"RX0001", {BYTE(systems[n])}}};
        HoldRadios(units, antennas, ways, names);
        Cadidate_RI_Port_List_Data none;
        ASSERT_EQ(app->SetKolm_Cadidate_RI_Port_List(none), srOK);
        GiveMctrs();
        MFRing ring{};
        ASSERT_EQ(app->SetMFRing(ring), srOK);
        NewErrors();
    }

    // The radio units given make radio group 0; the station's objects are built again.
    void GroupRadios(std::initializer_list<int> radios)
    {
        REG_ConfigurationType reg;
        reg.noOfGroups = 1;
        reg.groups[0].noOfUnits = DWORD(radios.size());
        int n = 0;
        for (int radio : radios)
            reg.groups[0].units[n++] = FuncId{ftRUS, BYTE(radio)};
        ASSERT_EQ(app->SetKolm_REG_Configuration(reg), srOK);
        manager->DeleteObjects();
        manager->CreateObjects();
        GiveMctrs();
        NewErrors();
    }

    // IDL2 to a second DUG on RI E and F, or no IDL2 at all.
    void GiveIdl2(bool onRiE)
    {
        Kolm_DU_IDL2_Data idl2;
        if (onRiE)
        {
            idl2.numberOfEntries = 2;
            idl2.port[0] = 210;
            idl2.port[1] = 211;
        }
        ASSERT_EQ(app->SetKolm_DU_IDL2_Data(idl2), srOK);
    }

    static void StoreFeederModels(const char* models)
    {
        views_test::StoreVelkSetting(velk::constants::kFeederModelList, models);
    }

    void GiveCandidates(std::initializer_list<Cadidate_RI_Port> entries)
    {
        Cadidate_RI_Port_List_Data list;
        list.numberOfEntries = DWORD(entries.size());
        for (const Cadidate_RI_Port& entry : entries)
            list.entries.Add(entry);
        ASSERT_EQ(app->SetKolm_Cadidate_RI_Port_List(list), srOK);
    }

    // Radio unit n holds MCTR n, as the station's objects do.
    void GiveMctrs()
    {
        for (int n = 0; n < 3; ++n)
            if (CRU_Obj* radio = manager->GetRU_Obj(ftRUS, n))
                radio->AddFuncId(ftMCTR, n);
    }

    static std::string Cable(const CCable_Handler& h)
    {
        return views_test::CableLine(h, h.GetCableInfo().Has(CableInfo::kDottedFlag) ? " dotted" : "");
    }

    // The shown widgets, the layout and the cables, a line each.
    static std::string Table(CHW_Mevu_View& page)
    {
        std::ostringstream out;
        out << "layout " << page.DugLayout() << " DUG " << page.DugBar().GetDlgCtrlID() << " "
            << views_test::Place(page.DugBar(), page) << "\n";
        const auto widget = [&](const char* kind, int n, CViewObjectButton& w)
        {
            if (!w.IsWindowVisible())
                return;
            out << kind << " " << n << " " << views_test::Place(w, page) << " \"" << w.GetText().GetString()
                << "\" " << w.GetWgtType() << "/" << w.GetWgtInstance()
                << (w.GetTermRE() ? " terminating" : "") << "\n";
        };
        for (int n = 0; n < CHW_Mevu_View::kPositions; ++n)
        {
            widget("RU", n, page.RuWidget(n));
            widget("VAV", n, page.VavWidget(n));
            widget("EXT", n, page.ExternalWidget(n));
            widget("DUx upper", n, page.DuxMarker(n, true));
            widget("DUx lower", n, page.DuxMarker(n, false));
        }
        for (int n = 0; n < CHW_Mevu_View::kSecondDugBoxes; ++n)
            widget("second DUG", n, page.SecondDugBox(n));
        for (int n = 0; n < CHW_Mevu_View::kTmaWidgets; ++n)
            widget("TMA", n, page.TmaWidget(n));
        for (int s = 0; s < CHW_Mevu_View::kPositions; ++s)
            for (INT_PTR k = 0; k < page.Antennas(s).GetSize(); ++k)
                widget("antenna", int(s), *page.Antennas(s)[k]->widget);
        for (int p = 0; p < CHW_Mevu_View::kPoints; ++p)
            if (page.ConnectionPoint(p).x != 0 || page.ConnectionPoint(p).y != 0)
                out << "point " << p << " (" << page.ConnectionPoint(p).x << "," << page.ConnectionPoint(p).y
                    << ")\n";
        for (int r = 0; r < 3; ++r)
        {
            const RECT& u = page.UpdateRect(r);
            out << "update " << r << " (" << u.left << "," << u.top << "," << u.right << "," << u.bottom
                << ")\n";
        }
        for (const auto& [way, list] : page.Cables().Ways())
            for (INT_PTR i = 0; i < list->GetSize(); ++i)
                out << Cable(*list->GetAt(i));
        for (CCable_Handler* extra : page.ExtraCables())
            out << "extra " << Cable(*extra);
        return out.str();
    }

    static std::string Cables(CHW_Mevu_View& page)
    {
        std::string out;
        for (const auto& [way, list] : page.Cables().Ways())
            for (INT_PTR i = 0; i < list->GetSize(); ++i)
                out += Cable(*list->GetAt(i));
        for (CCable_Handler* extra : page.ExtraCables())
            out += "extra " + Cable(*extra);
        return out;
    }
};

TEST_F(HwMevuViewTest, ThePageIsItsGoldenTable)
{
    Hold();
    CHW_Mevu_View& page = Open();
    EXPECT_GOLDEN(Table(page), "hw_mevu/page.txt");
    views_test::ExpectCaptionsFit(page);
    EXPECT_EQ(std::string(page.GetOwner()->GetWindowText()), "Radio View");
    EXPECT_EQ(busy, (std::vector<int>{1, 0}));
    ExpectNoErrors();
}

// The IDL2 data and the number of radio units choose the DUG bar and the second DUG's boxes.
TEST(HwMevuLayout, TheDugLayoutByTheIdl2DataAndTheRadioUnits)
{
    struct Row
    {
        DWORD entries;
        DWORD firstPort;
        int radioUnits;
        int variant;
    };
    const Row rows[] = {
        {1, 211, 6, 1}, {1, 211, 3, 2}, {2, 210, 5, 3}, {2, 210, 6, 4}, {2, 210, 3, 5},
        {0, 0, 6, 0},   {1, 210, 6, 0}, {2, 211, 5, 0}, {3, 210, 5, 0},
    };
    for (const Row& row : rows)
    {
        Kolm_DU_IDL2_Data idl2;
        idl2.numberOfEntries = row.entries;
        idl2.port[0] = row.firstPort;
        EXPECT_EQ(CHW_Mevu_View::DugLayoutFor(idl2, row.radioUnits), row.variant)
            << row.entries << " " << row.firstPort << " " << row.radioUnits;
    }
}

// A radio group's antennas: two close ones listed, a run given by its ends, one named once, none
// giving no line.
TEST(HwMevuLayout, TheRadioGroupsAntennaLine)
{
    const std::pair<std::pair<int, int>, const char*> rows[] = {
        {{1, 3}, "ANT 1, ANT 3 "}, {{1, 4}, "ANT 1 - ANT 4 "}, {{2, 2}, "ANT 2 "}, {{-1, -1}, ""}};
    for (const auto& [ends, line] : rows)
        EXPECT_EQ(std::string(CHW_Mevu_View::AntennaLine(ends.first, ends.second)), line);
    const std::pair<const char*, int> numbers[] = {
        {"", -1}, {"RUS ", -1}, {"RUS 12", 12}, {"7", 7}, {"DUG 0", 0}};
    for (const auto& [text, number] : numbers)
        EXPECT_EQ(CHW_Mevu_View::GetREInstNo(text), number) << text;
}

// The antenna systems stand level with the radio units' rows when more than three sectors are
// configured or three with a second DUG on RI E; otherwise they keep the template's places.
TEST_F(HwMevuViewTest, TheAntennaSystemsStandLevelWithTheRadioUnitsByTheSectors)
{
    struct Images : IdbTest
    {
        using IdbTest::WriteSectorConfigs;
    };
    const int code = g_basicConfigTypeConvTableObj.TextToID("A18_2.2");
    ASSERT_NE(code, 0);
    struct Row
    {
        int sectors;
        bool riE;
        bool level;
    };
    const Row rows[] = {{3, false, false}, {3, true, true}, {2, true, false}, {4, false, true}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.sectors) + (row.riE ? " sectors, RI E" : " sectors"));
        Hold();
        int codes[4][4] = {};
        for (int s = 0; s < row.sectors; ++s)
            codes[s][0] = code;
        Images::WriteSectorConfigs(*global_IDB, codes);
        GiveIdl2(row.riE);
        CHW_Mevu_View& page = Open();
        ASSERT_EQ(page.Idl2OnRiE(), row.riE);
        for (int s = 1; s < 3; ++s)
        {
            RECT ru, system;
            page.RuWidget(s).GetWindowRect(&ru);
            page.AntennaSystemWidget(s).GetWindowRect(&system);
            EXPECT_EQ(system.top == ru.top, row.level) << s;
        }
        host.reset();
    }
}

// Each antenna takes its system's height shared among the system's antennas; an antenna in system C
// with a second DUG on RI E, or one in system D of a fourth sector, makes every antenna a quarter of
// A's share, 16 px at least.
TEST_F(HwMevuViewTest, AntennaHeightsByTheirSystems)
{
    struct Images : IdbTest
    {
        using IdbTest::WriteSectorConfigs;
    };
    const int code = g_basicConfigTypeConvTableObj.TextToID("A18_2.2");
    struct Row
    {
        bool riE;
        int sectors;
        bool quarter;
    };
    const Row rows[] = {{false, 3, false}, {true, 3, true}, {false, 4, true}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.sectors) + (row.riE ? " sectors, RI E" : " sectors"));
        const bool four = row.sectors == 4;
        Hold({1, 2, 3},
             four ? std::vector<objects_test::Fn>{{47, 2}, {47, 3}} : std::vector<objects_test::Fn>{{47, 2}},
             {}, {}, four ? "ABCD" : "ABC");
        int codes[4][4] = {};
        for (int s = 0; s < row.sectors; ++s)
            codes[s][0] = code;
        Images::WriteSectorConfigs(*global_IDB, codes);
        GiveIdl2(row.riE);
        CHW_Mevu_View& page = Open();
        const auto heightOf = [](const velk::ui::CWnd& w)
        {
            RECT r;
            w.GetClientRect(&r);
            return int(r.bottom - r.top);
        };
        const int quarter = std::max(heightOf(page.AntennaSystemWidget(0)) / 4, 16);
        for (int s = 0; s < row.sectors; ++s)
        {
            ASSERT_EQ(page.Antennas(s).GetSize(), 1) << s;
            EXPECT_EQ(heightOf(*page.Antennas(s)[0]->widget),
                      row.quarter ? quarter : heightOf(page.AntennaSystemWidget(s)))
                << s;
        }
        host.reset();
    }
}

// A radio group of radio units 1 and 2 with antennas 1 and 3: one widget in the row of its first unit,
// none for the second, its antenna line, and the CPRI cable of its unit hidden as a group's own.
TEST_F(HwMevuViewTest, ARadioGroupHasOneWidget)
{
    Hold({1, 2, 3}, {{158, 0}}, {{{151, 1}, "VAV 11", 1}, {{151, 2}, "VAV 11", 1}});
    ASSERT_NO_FATAL_FAILURE(GroupRadios({1, 2}));
    ASSERT_NE(manager->GetREG_Obj(0), nullptr);
    manager->GetREG_Obj(0)->AddFuncId(ftANTENNA, 1);
    manager->GetREG_Obj(0)->AddFuncId(ftANTENNA, 3);
    NewErrors();
    CHW_Mevu_View& page = Open();
    EXPECT_GOLDEN(Table(page), "hw_mevu/radio_group.txt");
    EXPECT_TRUE(page.VavWidget(1).IsWindowVisible());
    EXPECT_FALSE(page.VavWidget(2).IsWindowVisible());
    EXPECT_FALSE(page.RuWidget(1).IsWindowVisible());
    EXPECT_EQ(page.VavWidget(1).GetWgtType(), int(ftREG));
    const CString text = page.VavWidget(1).GetText();
    EXPECT_EQ(std::string(text.Mid(text.Find('\n') + 1)), "ANT 1, ANT 3 ");
    ExpectNoErrors();
}

// A station whose radio units all belong to radio groups has no TX, RXA or RXB box to tick, and TX is
// unticked.
TEST_F(HwMevuViewTest, AnAllRadioGroupStationDisablesTheRadioBoxes)
{
    Hold({1, 2, 3}, {{158, 0}}, {{{151, 0}, "VAV 11", 1}, {{151, 1}, "VAV 11", 1}, {{151, 2}, "VAV 11", 1}});
    CHW_Mevu_View& page = Open();
    for (UINT box : {UINT(IDC_HW_CHECK_TX), UINT(IDC_HW_CHECK_RXA), UINT(IDC_HW_CHECK_RXB),
                     UINT(IDC_HW_CHECK_RXC), UINT(IDC_HW_CHECK_RXD)})
        EXPECT_FALSE(page.GetDlgItem(int(box))->IsWindowEnabled()) << box;
    EXPECT_EQ(page.IsDlgButtonChecked(IDC_HW_CHECK_TX), 0u);
    EXPECT_FALSE(page.IsWayShown(dwTX));
    ExpectNoErrors();
}

// An external radio unit on MCTR 0's RXA way hangs below radio unit 0: its widget shows there, and it
// and the antenna its way reaches get the dotted frame of units of another cabinet.
TEST_F(HwMevuViewTest, AnExternalRadioUnitBelowItsMainUnit)
{
    Hold({1}, {{137, 0}}, {}, {{{0, 2}, {{137, 0}, {47, 0}}}});
    CHW_Mevu_View& page = Open();
    EXPECT_TRUE(page.ExternalWidget(0).IsWindowVisible());
    EXPECT_FALSE(page.ExternalWidget(1).IsWindowVisible());
    EXPECT_EQ(page.ExternalWidget(0).GetWgtType(), int(ftRU_EXTERNAL));
    EXPECT_EQ(page.ExternalWidget(0).GetExternal(), 1);
    ASSERT_GT(page.Antennas(0).GetSize(), 0);
    EXPECT_EQ(page.Antennas(0)[0]->widget->GetExternal(), 1);
    EXPECT_EQ(page.RuWidget(0).GetExternal(), 0);
    const CArray<CViewObjectButton*>& widgets = page.GetWidgetArray();
    EXPECT_EQ(widgets[widgets.GetSize() - 1], &page.ExternalWidget(0));
    ExpectNoErrors();
}

// A second DUG on RI E with five radio units: the long bar, the boxes 8122 and 8870, both IDL2 cables
// from DUG ports 210 and 211 a row lower; a click on the long bar selects the DUG.
TEST_F(HwMevuViewTest, TheSecondDugOverIdl2)
{
    Hold({1, 2, 3}, {{151, 3}, {151, 4}});
    GiveIdl2(true);
    CHW_Mevu_View& page = Open();
    EXPECT_EQ(page.DugLayout(), 3);
    EXPECT_EQ(page.DugBar().GetDlgCtrlID(), int(IDC_HW_DUG_BAR_LONG));
    const bool shown[] = {false, true, true, false};
    for (int b = 0; b < CHW_Mevu_View::kSecondDugBoxes; ++b)
        EXPECT_EQ(page.SecondDugBox(b).IsWindowVisible() != FALSE, shown[b]) << b;
    std::string extra;
    for (CCable_Handler* cable : page.ExtraCables())
        extra += Cable(*cable);
    EXPECT_GOLDEN(extra, "hw_mevu/idl2_ri_e.txt");
    page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_HW_DUG_BAR_LONG, BN_CLICKED), 0);
    EXPECT_EQ(page.GetSelectedButton(), &page.DugBar());
    ExpectNoErrors();
}

// Candidate RI ports: the radio unit on Data 1 gets its candidate cable to Data 2, the one on Data 2
// to Data 1, and the DUx markers tell the ports they hang on.
TEST_F(HwMevuViewTest, CandidatePortsAndTheirMarkers)
{
    Hold();
    ASSERT_NO_FATAL_FAILURE(GiveCandidates({{ftRUS, 0, 208}, {ftRUS, 2, 209}}));
    CHW_Mevu_View& page = Open();
    std::string extra;
    for (CCable_Handler* cable : page.ExtraCables())
        extra += Cable(*cable);
    EXPECT_GOLDEN(extra, "hw_mevu/candidates.txt");
    EXPECT_TRUE(page.DuxMarker(0, false).IsWindowVisible());
    EXPECT_FALSE(page.DuxMarker(0, true).IsWindowVisible());
    EXPECT_TRUE(page.DuxMarker(2, true).IsWindowVisible());
    EXPECT_FALSE(page.DuxMarker(1, true).IsWindowVisible() || page.DuxMarker(1, false).IsWindowVisible());
    ExpectNoErrors();
}

// The ring: the DUG cable of an RE whose active path is the other DUG port is the dotted one; the RE
// on its active path keeps a solid cable; the ring's REs are marked terminating.
TEST_F(HwMevuViewTest, TheRingsRedundantPathIsDotted)
{
    Hold();
    MFRing ring;
    ring.number = 3;
    ring.entry[0] = {206, 207, 151, 0};
    ring.entry[1] = {206, 207, 151, 2};
    // Radio unit 1's redundant path is DUG port 206, on whose chain it hangs by its Data 1 (206): the
    // cable between the radio units that ends there is the redundant one.
    ring.entry[2] = {207, 206, 151, 1};
    ASSERT_EQ(app->SetMFRing(ring), srOK);
    CHW_Mevu_View& page = Open();
    const CArray<CCable_Handler*>* cpri = page.Cables().Way(dwCPRI);
    ASSERT_NE(cpri, nullptr);
    ASSERT_GE(cpri->GetSize(), 2);
    EXPECT_FALSE(cpri->GetAt(0)->GetCableInfo().Has(CableInfo::kDottedFlag)); // port 206 to RUS 0
    EXPECT_TRUE(cpri->GetAt(1)->GetCableInfo().Has(CableInfo::kDottedFlag));  // port 207 to RUS 2
    ASSERT_GE(cpri->GetSize(), 3);
    EXPECT_EQ(cpri->GetAt(2)->GetCableInfo().funcType, ftRUS_RUS_CPRI);
    EXPECT_TRUE(cpri->GetAt(2)->GetCableInfo().Has(CableInfo::kDottedFlag)); // RUS 0 to RUS 1's Data 1
    EXPECT_EQ(page.RuWidget(0).GetTermRE(), 1);
    EXPECT_EQ(page.RuWidget(1).GetTermRE(), 1);
    EXPECT_EQ(page.RuWidget(2).GetTermRE(), 1);
    ExpectNoErrors();
}

// The boxes: RXC and RXD stay disabled on a station without four RX ways, and a click on a disabled
// box's label changes nothing, where an enabled one's toggles its box. A feeder on two ways draws two
// cables without the RXA/RXB flag, on three ways the RX ones carry it.
TEST_F(HwMevuViewTest, DisabledBoxesAndTheFeederWays)
{
    for (const auto& [ways, flagged] :
         std::vector<std::pair<std::vector<BYTE>, int>>{{{1, 2, 3}, 2}, {{1, 2}, 0}})
    {
        Hold(ways);
        CHW_Mevu_View& page = Open();
        int feeders = 0;
        int withFlag = 0;
        std::map<int, CableInfo> feederByWay;
        for (const auto& [way, list] : page.Cables().Ways())
            for (INT_PTR i = 0; i < list->GetSize(); ++i)
            {
                const CableInfo info = list->GetAt(i)->GetCableInfo();
                feeders += info.Has(CableInfo::kFeederFlag) ? 1 : 0;
                withFlag += info.Has(CableInfo::kRxaRxbFlag) ? 1 : 0;
                if (info.Has(CableInfo::kFeederFlag))
                    feederByWay[way] = info;
            }
        EXPECT_EQ(feeders, int(ways.size())) << Cables(page);
        EXPECT_EQ(withFlag, flagged);
        // To the same TMA, the TX feeder runs 4 px above the RXA one at its TMA end.
        ASSERT_TRUE(feederByWay.count(dwTX) == 1 && feederByWay.count(dwRXA) == 1);
        EXPECT_EQ(feederByWay[dwTX].endY, feederByWay[dwRXA].endY - 4);
        EXPECT_FALSE(page.GetDlgItem(IDC_HW_CHECK_RXC)->IsWindowEnabled());
        EXPECT_TRUE(page.GetDlgItem(IDC_HW_CHECK_RXA)->IsWindowEnabled());
        const auto clickLabel = [&page](UINT label) { views_test::ClickLabel(page, label); };
        clickLabel(IDC_HW_LABEL_RXC);
        EXPECT_EQ(page.IsDlgButtonChecked(IDC_HW_CHECK_RXC), 0u);
        EXPECT_FALSE(page.IsWayShown(dwRXC));
        clickLabel(IDC_HW_LABEL_RXA);
        EXPECT_NE(page.IsDlgButtonChecked(IDC_HW_CHECK_RXA), 0u);
        EXPECT_TRUE(page.IsWayShown(dwRXA));
        // The page goes before the next station's objects are built.
        host.reset();
    }
    ExpectNoErrors();
}

// PFWD and PREF are enabled by the records of their ways alone.
TEST_F(HwMevuViewTest, PfwdAndPrefBoxesByTheirRecords)
{
    struct Row
    {
        std::vector<BYTE> ways;
        bool pfwd;
        bool pref;
    };
    const Row rows[] = {
        {{1, 2, 3}, false, false}, {{1, 4}, true, false}, {{1, 5}, false, true}, {{1, 4, 5}, true, true}};
    for (const Row& row : rows)
    {
        Hold(row.ways);
        CHW_Mevu_View& page = Open();
        EXPECT_EQ(page.GetDlgItem(IDC_HW_CHECK_PFWD)->IsWindowEnabled() != FALSE, row.pfwd) << Cables(page);
        EXPECT_EQ(page.GetDlgItem(IDC_HW_CHECK_PREF)->IsWindowEnabled() != FALSE, row.pref) << Cables(page);
        host.reset();
    }
    ExpectNoErrors();
}

// The IDL2 cables sit one row (91 px) lower in layouts 1 and 3, two rows in layout 4, and where their
// ends fall in layouts 2 and 5.
TEST_F(HwMevuViewTest, TheIdl2CablesMoveDownByTheDugLayout)
{
    struct Row
    {
        DWORD entries;
        DWORD port;
        std::vector<objects_test::Fn> radios;
        int layout;
        int shift;
    };
    const Row rows[] = {
        {1, 211, {{151, 3}, {151, 4}, {151, 5}}, 1, 91},
        {1, 211, {}, 2, 0},
        {2, 210, {{151, 3}, {151, 4}}, 3, 91},
        {2, 210, {{151, 3}, {151, 4}, {151, 5}}, 4, 182},
        {2, 210, {}, 5, 0},
    };
    for (const Row& row : rows)
    {
        Hold({1, 2, 3}, row.radios);
        Kolm_DU_IDL2_Data idl2;
        idl2.numberOfEntries = row.entries;
        idl2.port[0] = row.port;
        idl2.port[1] = 211;
        ASSERT_EQ(app->SetKolm_DU_IDL2_Data(idl2), srOK);
        CHW_Mevu_View& page = Open();
        ASSERT_EQ(page.DugLayout(), row.layout);
        ASSERT_FALSE(page.ExtraCables().empty());
        for (CCable_Handler* cable : page.ExtraCables())
        {
            const CableInfo drawn = cable->GetCableInfo();
            // The DUG end takes the box end's height, then both move by the layout.
            int instance = -1;
            CString unit, port;
            const POINT at = page.GetRU_Pos(drawn, 1, instance, unit, port);
            const int endY = at.y + page.GetPortOffset(unit, port, 1).y;
            EXPECT_EQ(drawn.endY, endY + row.shift) << row.layout << " " << Cable(*cable);
            EXPECT_EQ(drawn.startY, endY + row.shift) << row.layout << " " << Cable(*cable);
        }
        host.reset();
    }
    ExpectNoErrors();
}

// A DUG cable to a radio group whose box sits on the VAV row (y 276 for Data 1, 294 for Data 2) starts
// at the DUG in the row of the group's unit it names: one row (91 px) lower per unit past the third,
// and one more for the fifth; not when radio unit 2 is of another family than RUS or RRU, the cable
// is not a DUG one or its end is off the VAV row.
TEST_F(HwMevuViewTest, TheDugEndOfACableToTheVavRowMovesByItsUnit)
{
    struct Row
    {
        const char* secondRadio; // the name of radio unit 2
        const char* endB;
        const char* port;
        const char* cable;
        int endY;
        int startY;
    };
    const Row rows[] = {
        {"RUS 01", "VAV 11 3", "206", "DUG_RUS 0", 276, 276 + 91},
        {"RUS 01", "VAV 11 3", "207", "DUG_RUS 0", 294, 294 + 91},
        {"RUS 01", "VAV 11 4", "206", "DUG_RUS 1", 276, 276 + 3 * 91},
        {"RUS 01", "VAV 11 3", "206", "RUS_RUS_CPRI 0", 276, 276},
        {"RUS 01", "VAV 11 3", "44", "DUG_RUS 0", 269, 269},
        {"RRU 01", "VAV 11 3", "206", "DUG_RUS 0", 276, 276 + 91},
        {"DADI 01", "VAV 11 3", "206", "DUG_RUS 0", 276, 276},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::string(row.secondRadio) + " " + row.endB + " " + row.port + " " + row.cable);
        // Radio units 3 and 4 make radio group 0.
        Hold({1, 2, 3}, {{151, 3}, {151, 4}, {158, 0}},
             {{{151, 2}, row.secondRadio, 1}, {{151, 3}, "VAV 11", 1}, {{151, 4}, "VAV 11", 1}});
        ASSERT_NO_FATAL_FAILURE(GroupRadios({3, 4}));
        CHW_Mevu_View& page = Open();
        // The group's box on the VAV row.
        RECT box;
        page.VavWidget(3).GetWindowRect(&box);
        page.ScreenToClient(&box);
        page.VavWidget(3).MoveWindow(box.left, 263, box.right - box.left, box.bottom - box.top, TRUE);
        page.CalculateConnectionsPoints();
        CableInfo info;
        info.wayId = dwCPRI;
        info.funcType = ftDUG_RUS;
        info.texts[CableInfo::kEndA_Unit] = "DUG 0";
        info.texts[CableInfo::kEndA_PortCode] = "206";
        info.texts[CableInfo::kEndB_Unit] = row.endB;
        info.texts[CableInfo::kEndB_PortCode] = row.port;
        info.texts[CableInfo::kCableName] = row.cable;
        page.SetConnectionPoint(info);
        EXPECT_EQ(info.endY, row.endY);
        EXPECT_EQ(info.startY, row.startY);
        host.reset();
    }
}

// The feeder model list: on a station without radio groups, a feeder end naming either radio group
// model is renamed by the single unit's model; a list not of three names, or a station with radio
// groups, renames nothing.
TEST_F(HwMevuViewTest, TheFeederModelListRenamesTheGroupModels)
{
    struct Row
    {
        const char* models;
        bool groups;
        const char* model;
    };
    const Row rows[] = {
        {"VAV 11, VAV 12, DADI 01", false, "DADI 01"}, {"VAV 12,VAV 11,DADI 01", false, "DADI 01"},
        {"VAV 11, DADI 01", false, "VAV 11"},          {"", false, "VAV 11"},
        {"VAV 11, VAV 12, DADI 01", true, "VAV 11"},
    };
    for (const Row& row : rows)
    {
        StoreFeederModels(row.models);
        // The feeder's RXA way runs from an RX divider of radio unit 0, named by that unit.
        std::vector<objects_test::Fn> units = {{98, 0}};
        if (row.groups)
            units.push_back({158, 0});
        Hold({1, 2}, units, {{{151, 0}, "VAV 11", 1}}, {{{0, 2}, {{98, 0}, {38, 0}, {20, 0}, {47, 0}}}});
        if (row.groups)
        {
            ASSERT_NO_FATAL_FAILURE(GroupRadios({0}));
        }
        CHW_Mevu_View& page = Open();
        const CArray<CCable_Handler*>* rxa = page.Cables().Way(dwRXA);
        ASSERT_NE(rxa, nullptr) << Cables(page);
        ASSERT_EQ(rxa->GetSize(), 1);
        // The model gives way; the unit's number stays.
        const std::string endA = rxa->GetAt(0)->GetCableInfo().texts[CableInfo::kEndA_Unit].GetString();
        EXPECT_EQ(endA.substr(0, std::string(row.model).size() + 1), std::string(row.model) + " ")
            << row.models << (row.groups ? " groups" : "") << ": " << endA;
        EXPECT_EQ(endA.back(), '0');
        host.reset();
    }
}

// A drawn candidate cable from a DUG port the DUG's map lacks starts 22 px below the DUG's point.
TEST_F(HwMevuViewTest, ADrawnCableOnAnUnknownPortStartsAtR22)
{
    Hold();
    ASSERT_NO_FATAL_FAILURE(GiveCandidates({{ftRUS, 0, 208}, {ftRUS, 2, 214}}));
    CHW_Mevu_View& page = Open();
    const std::vector<CCable_Handler*> extra = page.ExtraCables();
    ASSERT_EQ(extra.size(), 2u);
    const CableInfo known = extra[0]->GetCableInfo();
    const CableInfo unknown = extra[1]->GetCableInfo();
    EXPECT_EQ(known.startY, known.endY);
    EXPECT_EQ(unknown.startY, page.ConnectionPoint(0).y + 22) << Cable(*extra[1]);
    EXPECT_NE(unknown.startY, unknown.endY);
    ExpectNoErrors();
}

// Under the Filter box a selected radio unit keeps only the cables that run through it; a click on the
// background clears the selection and every cable of the ticked ways shows again.
TEST_F(HwMevuViewTest, TheFilterFollowsTheSelection)
{
    Hold();
    CHW_Mevu_View& page = Open(true);
    const auto visible = [&page] { return views_test::VisibleCables(page); };
    EXPECT_EQ(visible(), "0:156:0 0:156:1 0:157:0 1:38:0 ");
    page.CheckDlgButton(IDC_HW_CHECK_FILTER, BST_CHECKED);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_HW_CHECK_FILTER, BN_CLICKED), 0);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(kHwTruIds[1], BN_CLICKED), 0);
    ASSERT_EQ(page.GetSelectedButton(), &page.RuWidget(1));
    EXPECT_EQ(visible(), "0:157:0 ");
    page.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(300, 700));
    EXPECT_EQ(page.GetSelectedButton(), nullptr);
    EXPECT_EQ(visible(), "0:156:0 0:156:1 0:157:0 1:38:0 ");
}

// A radio unit whose CPRI cable leads to no MCTR is the IDB's fault: reported on the recoverable road,
// the page keeps the cables it had (none yet), the busy mark is taken back and the page goes on.
TEST_F(HwMevuViewTest, ACableWithoutItsMctrIsReportedAndTheRebuildEnds)
{
    Hold();
    manager->DeleteObjects();
    manager->CreateObjects();
    NewErrors();
    CHW_Mevu_View& page = Open();
    EXPECT_TRUE(page.Cables().Ways().empty());
    EXPECT_EQ(busy, (std::vector<int>{1, 0}));
    EXPECT_NE(NewErrors().find("mctrInstance != -1"), std::string::npos);
    EXPECT_FALSE(velk::ErrorPending());
    EXPECT_TRUE(page.RuWidget(0).IsWindowVisible());
}

// A cable whose connections do not name its four ends ends the rebuild, reported on the recoverable
// road: the cables drawn before stay, the busy mark is taken back and the page goes on.
TEST_F(HwMevuViewTest, ACableWithoutItsFourNamesKeepsTheCablesDrawn)
{
    Hold();
    CHW_Mevu_View& page = Open();
    const std::string before = Cables(page);
    ASSERT_NE(before, "");
    // DUG port 1's chain gone: its CPRI cable no longer finds the units it joins.
    ASSERT_NO_FATAL_FAILURE(objects_test::WriteChains(*app, {{2, 206, 206, 151, 0, 207, 206, 151, 1}}));
    NewErrors();
    busy.clear();
    page.Update();
    EXPECT_EQ(Cables(page), before);
    EXPECT_EQ(busy, (std::vector<int>{1, 0}));
    EXPECT_NE(NewErrors().find("portNames.GetSize() == 4"), std::string::npos);
    EXPECT_FALSE(velk::ErrorPending());
}

// A cable whose two ends name the same unit is not drawn: radio unit 0 cabled to itself.
TEST_F(HwMevuViewTest, ACableBetweenEqualEndsIsNotDrawn)
{
    Hold();
    ASSERT_NO_FATAL_FAILURE(
        objects_test::WriteChains(*app, {{2, 206, 206, 151, 0, 207, 206, 151, 0}, {1, 207, 207, 151, 2}}));
    CHW_Mevu_View& page = Open();
    const std::string cables = Cables(page);
    EXPECT_NE(cables.find("156:0 DUG 0"), std::string::npos) << cables;
    EXPECT_EQ(cables.find("157:0"), std::string::npos) << cables;
}

// A scroll moves the widgets, and so does a resize that scrolls the page back; the connection points
// and the cable ends follow them.
TEST_F(HwMevuViewTest, TheCableEndsFollowAScroll)
{
    Hold();
    CHW_Mevu_View& page = Open(true);
    const POINT before = page.ConnectionPoint(CHW_Mevu_View::kRuPoint);
    const CableInfo cable = page.Cables().Way(dwCPRI)->GetAt(0)->GetCableInfo();
    page.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0);
    const POINT after = page.ConnectionPoint(CHW_Mevu_View::kRuPoint);
    const int moved = after.y - before.y;
    EXPECT_LT(moved, 0) << "the page scrolled";
    EXPECT_EQ(after.x, before.x);
    const CableInfo shifted = page.Cables().Way(dwCPRI)->GetAt(0)->GetCableInfo();
    EXPECT_EQ(shifted.startY, cable.startY + moved);
    EXPECT_EQ(shifted.endY, cable.endY + moved);
    RECT ru;
    page.RuWidget(0).GetWindowRect(&ru);
    page.ScreenToClient(&ru);
    EXPECT_EQ(page.Cables().Way(dwCPRI)->GetAt(0)->EndPoint().y - ru.top, cable.endY - before.y);
    // A page grown past its content scrolls back: the ends follow the widgets again.
    page.MoveWindow(0, 0, 2000, 2000, TRUE);
    RECT grown;
    page.RuWidget(0).GetWindowRect(&grown);
    page.ScreenToClient(&grown);
    ASSERT_NE(grown.top, ru.top) << "the resize scrolled the page back";
    EXPECT_EQ(page.ConnectionPoint(CHW_Mevu_View::kRuPoint).y, grown.top);
    EXPECT_EQ(page.Cables().Way(dwCPRI)->GetAt(0)->EndPoint().y - grown.top, cable.endY - before.y);
}

// Where a cable's end sits: the point of its unit's widget (the first radio unit's for a number past
// the rows) and the offset of its port, "R22" for a port the maps lack, the DUG's ports placed by the
// caller (-1).
TEST_F(HwMevuViewTest, EndPointsAndPortOffsets)
{
    Hold();
    CHW_Mevu_View& page = Open();
    struct Row
    {
        const char* unit;
        const char* port;
        int end;
        int point;
        POINT offset;
    };
    const int ruWidth = [&page]
    {
        RECT r;
        page.RuWidget(0).GetClientRect(&r);
        return int(r.right - r.left);
    }();
    const Row rows[] = {
        {"RUS 2", "44", 0, CHW_Mevu_View::kRuPoint + 2, {0, 6}},
        {"RUS 0", "206", 1, CHW_Mevu_View::kRuPoint, {-ruWidth, 13}},
        {"RUS 1", "999", 0, CHW_Mevu_View::kRuPoint + 1, {0, 22}},
        {"RUS 9", "45", 0, CHW_Mevu_View::kRuPoint, {0, 40}},
        {"DUG 0", "210", 0, 0, {0, -1}},
        {"DUG 0", "999", 0, 0, {0, 22}},
        {"EXTERNAL_RU 1", "999", 1, CHW_Mevu_View::kRuPoint, {0, 22}},
        {"Antenna 3", "", 1, CHW_Mevu_View::kRuPoint, {0, 1}},
    };
    for (const Row& row : rows)
    {
        CableInfo info;
        info.texts[row.end == 0 ? CableInfo::kEndA_Unit : CableInfo::kEndB_Unit] = row.unit;
        info.texts[row.end == 0 ? CableInfo::kEndA_PortCode : CableInfo::kEndB_PortCode] = row.port;
        int instance = -1;
        CString unit, port;
        const POINT at = page.GetRU_Pos(info, row.end, instance, unit, port);
        EXPECT_EQ(at.x, page.ConnectionPoint(row.point).x) << row.unit;
        EXPECT_EQ(at.y, page.ConnectionPoint(row.point).y) << row.unit;
        const POINT offset = page.GetPortOffset(unit, port, row.end);
        EXPECT_EQ(offset.x, row.offset.x) << row.unit << " " << row.port;
        EXPECT_EQ(offset.y, row.offset.y) << row.unit << " " << row.port;
    }
}

// Only the twelve positions of the two TMA branches have a widget.
TEST_F(HwMevuViewTest, TmaWidgetsByBranchAndPosition)
{
    Hold();
    CHW_Mevu_View& page = Open();
    EXPECT_EQ(page.GetTMAbutton(ftALNA_A, 0), &page.TmaWidget(0));
    EXPECT_EQ(page.GetTMAbutton(ftALNA_B, 11), &page.TmaWidget(23));
    EXPECT_EQ(page.GetTMAbutton(ftALNA_A, 12), nullptr);
    EXPECT_EQ(page.GetTMAbutton(ftALNA_A, -1), nullptr);
    EXPECT_EQ(page.GetTMAbutton(ftANTENNA, 0), nullptr);
}

// A way's box repaints the three update rectangles of the cables and nothing else of the page but
// the box.
TEST_F(HwMevuViewTest, AWaysBoxRepaintsOnlyTheUpdateRectangles)
{
    struct PaintedRegion : QObject
    {
        QRegion painted;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                painted += static_cast<QPaintEvent*>(event)->region();
            return false;
        }
    };
    Hold();
    CHW_Mevu_View& page = Open(true);
    page.Grab();
    velk::ui::test::PumpUntil([] { return false; }, 100);
    PaintedRegion recorder;
    page.GetWidget()->installEventFilter(&recorder);
    page.CheckDlgButton(IDC_HW_CHECK_RXA, BST_CHECKED);
    page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_HW_CHECK_RXA, BN_CLICKED), 0);
    velk::ui::test::PumpUntil([&recorder] { return !recorder.painted.isEmpty(); }, 2000);
    velk::ui::test::PumpUntil([] { return false; }, 100);
    page.GetWidget()->removeEventFilter(&recorder);
    // The box itself repaints where it stands, over the page.
    RECT box;
    page.GetDlgItem(IDC_HW_CHECK_RXA)->GetWindowRect(&box);
    page.ScreenToClient(&box);
    QRegion allowed(QRect(box.left, box.top, box.right - box.left, box.bottom - box.top));
    for (int r = 0; r < 3; ++r)
    {
        const RECT& u = page.UpdateRect(r);
        allowed += QRect(u.left, u.top, u.right - u.left, u.bottom - u.top);
    }
    ASSERT_FALSE(recorder.painted.isEmpty());
    EXPECT_TRUE((recorder.painted - allowed).isEmpty())
        << "painted " << recorder.painted.boundingRect().x() << "," << recorder.painted.boundingRect().y()
        << " " << recorder.painted.boundingRect().width() << "x" << recorder.painted.boundingRect().height();
}

// A double click on a drawn cable runs its cable object's double-click operation; off the cables it
// runs nothing.
TEST_F(HwMevuViewTest, ADoubleClickOnACableRunsItsObjectsOperation)
{
    const views_test::DoubleClicks clicks;
    const std::vector<std::string>& clicked = views_test::DoubleClicks::Names();
    Hold();
    CHW_Mevu_View& page = Open(true);
    page.Grab();
    const CCable_Handler& cpri = *page.Cables().Way(dwCPRI)->GetAt(0);
    ASSERT_NE(cpri.CableObject(), nullptr);
    CString name;
    cpri.CableObject()->GetName(name);
    page.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(300, 700));
    EXPECT_TRUE(clicked.empty());
    const int x = (cpri.StartPoint().x + cpri.EndPoint().x) / 2;
    page.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(x, cpri.StartPoint().y));
    EXPECT_EQ(clicked, std::vector<std::string>{name.GetString()});
}

// The mouse resting on the TX feeder shows the feeder's tooltip and pops the TX marker's; off the
// cables nothing shows.
TEST_F(HwMevuViewTest, ARestOnACablePopsTheMarkersTooltip)
{
    velk::CVirtualClock clock;
    velk::CScopedClock scoped(clock);
    Hold();
    CHW_Mevu_View& page = Open(true);
    page.Grab();
    CCable_Handler& tx = *page.Cables().Way(dwTX)->GetAt(0);
    const CableInfo placed = tx.GetCableInfo();
    views_test::RelayMouseAt(page, placed.startX + 1, placed.startY + 1);
    velk::ui::CToolTipCtrl* marker = page.Cables().MarkerTooltip(RGB(0, 0, 0));
    ASSERT_NE(marker, nullptr);
    ASSERT_TRUE(marker->IsTipShown());
    const POINT on{(tx.StartPoint().x + tx.EndPoint().x) / 2, (tx.StartPoint().y + tx.EndPoint().y) / 2};
    views_test::RestMouseAt(page, on);
    EXPECT_TRUE(tx.IsToolTipShown());
    EXPECT_FALSE(marker->IsTipShown());
    page.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(on.x, on.y + 30));
    EXPECT_FALSE(tx.IsToolTipShown());
}

// A marker of a radio way joins the tooltip of its colour, which then writes in that colour; the
// markers of the PFWD, PREF and CPRI ways and of faulty cables join none and are traced.
TEST_F(HwMevuViewTest, MarkersJoinTheTooltipOfTheirWaysColour)
{
    Hold();
    CHW_Mevu_View& page = Open();
    page.ResetTooltips();
    velk::ui::CClientDC dc(&page);
    const std::pair<DepWayID, COLORREF> tipped[] = {
        {dwTX, 0x000000}, {dwRXA, 0x408000}, {dwRXB, 0xFF0000}, {dwRXC, 0x000080}, {dwRXD, 0x0080FF}};
    for (const auto& [way, colour] : tipped)
    {
        CableInfo info;
        info.wayId = way;
        ASSERT_EQ(CHW_Mevu_View::GetColor(info), colour) << int(way);
        page.Cables().DrawConnectionMarker(dc, 10, 10, "44", colour, false);
        velk::ui::CToolTipCtrl* tip = page.Cables().MarkerTooltip(colour);
        ASSERT_NE(tip, nullptr) << int(way);
        EXPECT_EQ(tip->GetToolCount(), 1) << int(way);
        EXPECT_EQ(tip->GetTipTextColor(), colour) << int(way);
    }
    CableInfo faulty;
    faulty.flags[CableInfo::kFaultyFlag] = 1;
    std::vector<COLORREF> untipped = {CHW_Mevu_View::GetColor(faulty)};
    for (DepWayID way : {dwPFWD, dwPREF, dwCPRI})
    {
        CableInfo info;
        info.wayId = way;
        untipped.push_back(CHW_Mevu_View::GetColor(info));
    }
    // With the traces on, each marker without a tooltip leaves its trace line.
    NewErrors();
    EnableVelkTraces(1);
    std::vector<bool> traced;
    for (COLORREF colour : untipped)
    {
        page.Cables().DrawConnectionMarker(dc, 10, 10, "44", colour, false);
        EXPECT_EQ(page.Cables().MarkerTooltip(colour), nullptr) << views_test::Hex(colour);
        traced.push_back(NewErrors().find("Default statement reached") != std::string::npos);
    }
    page.Cables().DrawConnectionMarker(dc, 10, 10, "44", tipped[0].second, false);
    traced.push_back(NewErrors().find("Default statement reached") != std::string::npos);
    EnableVelkTraces(0);
    EXPECT_EQ(traced, (std::vector<bool>{true, true, true, true, false}));
    for (const auto& [way, colour] : tipped)
        EXPECT_EQ(page.Cables().MarkerTooltip(colour)->GetToolCount(), way == dwTX ? 2 : 1) << int(way);
}

// The page as a technician sees it: the DUG, three radio units, the CPRI cables and the feeder on TX.
TEST_F(HwMevuViewTest, ThePageLooksAsItsGoldenPicture)
{
    Hold();
    CHW_Mevu_View& page = Open(true);
    const QImage image = page.Grab();
    const CCable_Handler& cpri = *page.Cables().Way(dwCPRI)->GetAt(0);
    const QPoint onCpri((cpri.StartPoint().x + cpri.EndPoint().x) / 2, cpri.StartPoint().y);
    EXPECT_EQ(views_test::PixelAt(image, onCpri.x(), onCpri.y()), RGB(128, 0, 128));
    // The TX feeder's marker is a tool of the TX tooltip; the CPRI markers have no tooltip.
    ASSERT_NE(page.Cables().MarkerTooltip(RGB(0, 0, 0)), nullptr);
    EXPECT_GT(page.Cables().MarkerTooltip(RGB(0, 0, 0))->GetToolCount(), 0);
    EXPECT_EQ(page.Cables().MarkerTooltip(RGB(128, 0, 128)), nullptr);
    RECT ru;
    page.RuWidget(0).GetWindowRect(&ru);
    page.ScreenToClient(&ru);
    EXPECT_IMAGE_GOLDEN(
        image, "hw_mevu/radio_page.png",
        (std::vector<QPoint>{onCpri, QPoint(5, 5), QPoint((ru.left + ru.right) / 2, ru.top + 3)}));
}

} // namespace
