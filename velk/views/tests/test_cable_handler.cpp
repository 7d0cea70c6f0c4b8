// The cable handler on a real page window and the real object model: shapes from the end points, hit
// tests, pens by the drawing recorder and by pixels, the tooltip texts byte for byte, the resting-mouse
// tooltip on the virtual clock with a scripted cursor, and the double click; the cable page's walks of a
// way (the radio-group rules) and its Filter box.
#include "hw_fixture.h"

#include "kolm/kolm_exports_units.h"
#include "velk/facade/app.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/oper_table.h"
#include "velk/views/cable_handler.h"
#include "velk/views/cable_page.h"
#include "velk/views/view_object_button.h"

#include "common/registry_helpers.h"
#include "general/shared_constants.h"

#include "platform/core/clock.h"
#include "platform/ui/gdi.h"

#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using velk::ui::CDC;
using velk::ui::CDrawingRecorder;
using velk::ui::CPoint;
using velk::ui::CRect;
using velk::ui::DrawnFigure;

namespace
{

// Only the four coordinates, the function type and the way are set here; texts, flags, instance
// and unit list keep what CableInfo's own construction gives them. Tests that leave out the last
// two arguments get a cable of ftNoUnit on dwTX, and the page tests rely on that default way.
CableInfo Cable(int x1, int y1, int x2, int y2, FuncType funcType = ftNoUnit, DepWayID way = dwTX)
{
    CableInfo info;
    info.startX = x1;
    info.startY = y1;
    info.endX = x2;
    info.endY = y2;
    info.funcType = funcType;
    info.wayId = way;
    return info;
}

// The record comes in by value and goes out as a changed copy, so calls can be nested to set
// several flags, and a const base record can be reused for many cases without one case leaking
// into the next.
CableInfo With(CableInfo info, CableInfo::Flag flag)
{
    info.flags[flag] = 1;
    return info;
}

// Sets just the two unit texts. Cable name and port names stay as they were in the record passed
// in, so a test has to fill those itself when the expected text contains them.
CableInfo Ends(CableInfo info, const char* endA, const char* endB)
{
    info.texts[CableInfo::kEndA_Unit] = endA;
    info.texts[CableInfo::kEndB_Unit] = endB;
    return info;
}

// The operation registered for the double click is a plain function that cannot carry a test's
// state, so its calls are collected in this global. It outlives a single test; whoever uses it
// clears it first.
std::vector<std::string> g_doubleClicked;
void RecordDoubleClick(CBaseObject* object)
{
    CString name;
    object->GetName(name);
    g_doubleClicked.push_back(name.GetString());
}

// Fixture that owns one real page window and the handlers built on it. Tests reach the handlers
// through references from Make or Shown, which stay usable until the handlers vector is cleared or
// the entry erased.
class CableHandlerTest : public views_test::HwTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, and the handler module is reset before the window exists,
        // so that no state shared between handlers, such as the last tooltip point or a cursor
        // probe, is carried in from another test.
        HwTest::SetUp();
        CCable_Handler::ResetModule();
        ASSERT_TRUE(page.Create());
    }
    void TearDown() override
    {
        // The order matters: handlers were given a pointer to the page, so they go before the
        // window is destroyed. The recorder is detached because it is a local of some test and the
        // page must not keep its address. The empty note name drops a note that a test loaded, and
        // the base fixture, set up first, is torn down last.
        handlers.clear();
        velk::ui::RecordPaintsOf(page.GetSafeHwnd(), nullptr);
        page.DestroyWindow();
        CCable_Handler::ResetModule();
        CIDB_Obj::LoadInventoryNote("");
        HwTest::TearDown();
    }

    CCable_Handler& Make(const CableInfo& info, int offset = 4)
    {
        // The handler is built from a local copy, so the caller's const record stays as it is. The
        // vector stores pointers to heap objects, therefore a reference returned here survives
        // later calls that make the vector grow; several tests hold two or more handlers at once.
        CableInfo copy = info;
        handlers.push_back(std::make_unique<CCable_Handler>(manager, &page, copy, offset));
        return *handlers.back();
    }
    // Constructed, committed and shown, as a page's paint leaves it.
    CCable_Handler& Shown(CableInfo info, int offset = 4)
    {
        // Commit comes before SetVisible because showing draws at once, and the drawing needs the
        // points that committing the record works out.
        CCable_Handler& h = Make(info, offset);
        h.CommitCableInfo(info);
        h.SetVisible(true);
        return h;
    }
    // The figures SetVisible draws on the page.
    std::vector<DrawnFigure> Drawn(CableInfo info)
    {
        // The recorder lives only in this function, so it is detached before the return. Shown is
        // called while it is attached, which makes the result exactly what this one handler drew;
        // the handler itself stays in the vector until teardown.
        CDrawingRecorder recorder;
        velk::ui::RecordPaintsOf(page.GetSafeHwnd(), &recorder);
        Shown(info);
        velk::ui::RecordPaintsOf(page.GetSafeHwnd(), nullptr);
        return recorder.figures;
    }
    // Radios 0 to 12, the last of a model with a market name, and one feeder.
    void HoldRadios(OMS_kolm_struct_rev_type rev = oms_kolm_struct_rev_55_0,
                    std::function<void(CApp&)> prepare = nullptr,
                    const std::vector<objects_test::ConfigUnit>& more = {})
    {
        // Builds the station step by step and hands it over at the end. The numbers matter to the
        // tests: radio 12 carries the model with a market name, radio 7 the group model, and the
        // other eleven are plain "RUS 01" radios.
        objects_test::ConfigStation station;
        station.rev = rev;
        station.cabinetTypes = {50};
        // Radio objects stand on a main unit with an MCTR.
        station.units.push_back({int(ftDX), 0, "DUG 20", 4});
        station.units.push_back({int(ftMCTR), 0});
        for (int n = 0; n <= 12; ++n)
            station.units.push_back({int(ftRUS), n, n == 12 ? "RRU Liba" : n == 7 ? "VAV 01" : "RUS 01"});
        // The one feeder is ftFEED_TXA_RXA instance 0. Tests use ftFEED_TXB_RXB as the type that
        // has no object in this station, so adding such a unit here would break the cases without
        // a loss line, without a double click and without a faulty object.
        station.units.push_back({int(ftFEED_TXA_RXA), 0});
        // A loss of 3 dB (the station counts in 3/256 dB).
        station.parameters[{int(ftFEED_TXA_RXA), 0}] = idb_builder::ParameterValues{{"RX0002", {0x01, 0x00}}};
        // Two RE groups: radio 5 in the first, radio 7 in the second.
        station.units.push_back({int(ftREG), 0});
        station.units.push_back({int(ftREG), 1});
        station.units.insert(station.units.end(), more.begin(), more.end());
        // The callback is moved into the lambda because the station keeps it beyond this scope.
        // The groups are set before the test's own preparation runs, so that preparation can build
        // on them or replace them.
        station.prepare = [prepare = std::move(prepare)](CApp& app)
        {
            // Group index and radio number differ on purpose: radio 7 sits in group 1, so a text
            // or filter result with a 1 in it can only come from the group and not from the radio.
            REG_ConfigurationType reg;
            reg.noOfGroups = 2;
            reg.groups[0].noOfUnits = 1;
            reg.groups[0].units[0] = FuncId{ftRUS, 5};
            reg.groups[1].noOfUnits = 1;
            reg.groups[1].units[0] = FuncId{ftRUS, 7};
            EXPECT_EQ(app.SetKolm_REG_Configuration(reg), srOK);
            if (prepare)
                prepare(app);
        };
        HoldConfigured(station);
    }
    POINT Screen(int x, int y)
    {
        POINT p{x, y};
        page.ClientToScreen(&p);
        return p;
    }
    // The mouse rests at (x, y) of the page (the probe answers it after the wait).
    void CursorAt(int x, int y)
    {
        // The screen point is worked out once, when this is called, and captured by value. The
        // probe then gives the same answer at each query until the next CursorAt replaces it;
        // moving the page in between would leave it stale.
        const POINT at = Screen(x, y);
        CCable_Handler::SetCursorProbe(
            [at](POINT* p)
            {
                *p = at;
                return TRUE;
            });
    }

    // Declared before the handlers, so that even without TearDown the handlers are destroyed
    // first, members being destroyed in reverse order.
    views_test::CHostDialog page;
    std::vector<std::unique_ptr<CCable_Handler>> handlers;
};

// The straight cable runs from its left end, shifted in by the offset and (but for a feeder) half of it
// at the right; equal x gives a bracket for the radio-to-radio CPRI class and an arc otherwise.
TEST_F(CableHandlerTest, TheShapeAndEndsFollowFromTheRecord)
{
    struct Case
    {
        const char* what;
        CableInfo info;
        CPoint start, end;
        bool arc, polyline;
    };
    // With the default offset of 4, the cable from (100, 50) to (20, 80) is turned round: it
    // starts at 20 + 4 = 24 and ends at 100 - 2 = 98, while a feeder keeps 100. Vertical cables
    // are moved sideways instead, to 50 - 4 = 46 on the left or 50 + 4 = 54 on the right. The
    // second bracket uses dwPFWD, a way that sends an arc to the right, to show that a bracket
    // ignores it.
    const Case cases[] = {
        {"straight", Cable(100, 50, 20, 80), {24, 80}, {98, 50}, false, false},
        {"feeder", With(Cable(100, 50, 20, 80), CableInfo::kFeederFlag), {24, 80}, {100, 50}, false, false},
        {"equal x straight order", Cable(20, 80, 20, 80), {16, 80}, {16, 80}, true, false},
        {"bracket", Cable(50, 100, 50, 20, ftRUS_RUS_CPRI), {46, 20}, {46, 100}, false, true},
        {"bracket keeps left",
         Cable(50, 20, 50, 100, ftRUS_RUS_CPRI, dwPFWD),
         {46, 20},
         {46, 100},
         false,
         true},
        {"left arc", Cable(50, 100, 50, 20, ftFEED_TXA_RXA), {46, 20}, {46, 100}, true, false},
        {"right arc", Cable(50, 20, 50, 100, ftFEED_TXA_RXA, dwPREF), {54, 20}, {54, 100}, true, false},
    };
    for (const Case& c : cases)
    {
        CableInfo info = c.info;
        CCable_Handler& h = Make(info);
        h.CommitCableInfo(info);
        EXPECT_EQ(h.StartPoint(), c.start) << c.what;
        EXPECT_EQ(h.EndPoint(), c.end) << c.what;
        EXPECT_EQ(h.IsArc(), c.arc) << c.what;
        EXPECT_EQ(h.IsPolyline(), c.polyline) << c.what;
    }
}

// Every rule that puts an arc on the right of its widgets, and the ones that do not.
TEST_F(CableHandlerTest, ArcsBulgeRightForTheRightSideRulesOnly)
{
    struct Case
    {
        const char* endA;
        const char* endB;
        FuncType funcType;
        DepWayID way;
        bool right;
    };
    // The first row is the neutral one; each later row changes what decides the side. The unit
    // names count at one end only: "MCPA" and "DRU" at end A put the arc on the right, but the
    // same names at end B do not, while the two external unit names are given at end B.
    const Case cases[] = {
        {"", "", ftFEED_TXA_RXA, dwTX, false},
        {"MCPA 0", "", ftFEED_TXA_RXA, dwTX, true},
        {"CDU 0", "MCPA 0", ftFEED_TXA_RXA, dwTX, false},
        {"DRU 1", "", ftFEED_TXA_RXA, dwTX, true},
        {"", "EXTERNAL_RRU 0", ftFEED_TXA_RXA, dwTX, true},
        {"", "EXTERNAL_RUG 0", ftFEED_TXA_RXA, dwTX, true},
        {"", "DRU 1", ftFEED_TXA_RXA, dwTX, false},
        {"", "", ftRRU_RXBP_RXA, dwTX, true},
        {"", "", ftRRU_RXBP_RXB, dwTX, true},
        {"", "", ftRUG_RUG_RXA, dwTX, true},
        {"", "", ftRUG_RUG_RXB, dwTX, true},
        {"", "", ftRUS_RUS_RXA, dwTX, true},
        {"", "", ftRUS_RUS_RXB, dwTX, true},
        {"", "", ftRRU_RRU_RXA, dwTX, true},
        {"", "", ftRRU_RRU_RXB, dwTX, true},
        {"", "", ftDUG_RUS, dwTX, false},
        {"", "", ftFEED_TXA_RXA, dwPFWD, true},
        {"", "", ftFEED_TXA_RXA, dwPREF, true},
        {"", "", ftFEED_TXA_RXA, dwRXD, false},
    };
    for (const Case& c : cases)
    {
        // Both ends have x 50, which makes each case an arc. The side shows up in the start point
        // too, since the offset of 4 is added for the right (54) and subtracted for the left (46),
        // so a side flag that disagreed with the geometry would be caught.
        CableInfo info = Ends(Cable(50, 20, 50, 100, c.funcType, c.way), c.endA, c.endB);
        CCable_Handler& h = Make(info);
        h.CommitCableInfo(info);
        EXPECT_EQ(h.IsRightSide(), c.right) << c.endA << "|" << c.endB << "|" << c.funcType << "|" << c.way;
        EXPECT_EQ(h.StartPoint().x, c.right ? 54 : 46) << c.endA << "|" << c.endB << "|" << c.funcType;
    }
    // "MCPA" at end A counts only for an arc.
    CableInfo straight = Ends(Cable(20, 20, 50, 100), "MCPA 0", "");
    // Here x runs from 20 to 50, so this is a straight cable and the name that would turn an arc
    // to the right has no effect.
    CCable_Handler& h = Make(straight);
    h.CommitCableInfo(straight);
    EXPECT_FALSE(h.IsRightSide());
}

// The box of an arc is its height tall and two fifths of it wide, whichever end comes first; the arc is
// drawn counter-clockwise from the top on the left, from the bottom on the right.
TEST_F(CableHandlerTest, TheArcsBoxAndSideAreWhatItDraws)
{
    // The cable is given bottom end first. Its height is 100, so the box is 40 wide and centred on
    // the shifted x: 200 - 4 = 196, giving 176 to 216. The two points run from the top to the
    // bottom, although the record had them the other way round.
    const std::vector<DrawnFigure> left = Drawn(Cable(200, 120, 200, 20, ftFEED_TXA_RXA));
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].kind, DrawnFigure::kArc);
    EXPECT_EQ(CRect(left[0].box), CRect(176, 20, 216, 120));
    EXPECT_EQ(left[0].points, (std::vector<CPoint>{{196, 20}, {196, 120}}));

    // The mirror case: the centre is 200 + 4 = 204 and the box 184 to 224. The points now run from
    // the bottom up, because the same counter-clockwise drawing direction then sweeps the right
    // half of the box.
    const std::vector<DrawnFigure> right = Drawn(Cable(200, 20, 200, 120, ftFEED_TXA_RXA, dwPFWD));
    ASSERT_EQ(right.size(), 1u);
    EXPECT_EQ(CRect(right[0].box), CRect(184, 20, 224, 120));
    EXPECT_EQ(right[0].points, (std::vector<CPoint>{{204, 120}, {204, 20}}));

    // The ends lie at 300 - 4 = 296 and the upright part 5 px further left, at 291, which gives
    // the four points of one open polyline.
    const std::vector<DrawnFigure> bracket = Drawn(Cable(300, 20, 300, 120, ftRUS_RUS_CPRI));
    ASSERT_EQ(bracket.size(), 1u);
    EXPECT_EQ(bracket[0].kind, DrawnFigure::kPolyline);
    EXPECT_EQ(bracket[0].points, (std::vector<CPoint>{{296, 20}, {291, 20}, {291, 120}, {296, 120}}));
}

TEST_F(CableHandlerTest, TheMouseIsOnACableOnlyWithinItsHitArea)
{
    // All five are shown at the same time, yet each case asks a single handler, so cables lying
    // near each other cannot influence the result.
    CCable_Handler& line = Shown(Cable(100, 50, 300, 50));                 // (104, 50) to (298, 50)
    CCable_Handler& far = Shown(Cable(900, 70, 1400, 70));                 // past the old ray's end
    CCable_Handler& arc = Shown(Cable(200, 120, 200, 20, ftFEED_TXA_RXA)); // box (176, 20, 216, 120)
    CCable_Handler& flat = Shown(Cable(500, 50, 500, 50, ftFEED_TXA_RXA));
    CCable_Handler& bracket = Shown(Cable(300, 20, 300, 120, ftRUS_RUS_CPRI)); // X 296, 20 to 120
    struct Case
    {
        CCable_Handler* h;
        int x, y;
        bool on;
    };
    // The straight cable answers one pixel above and below its line but not three, and not left of
    // 104 or right of 298. The arc answers along its drawn left half only: neither the chord at
    // 196 nor the right edge of the box at 216 counts. An arc of no height is never hit at the
    // points tried. The bracket's cases fit a margin of one pixel round its lines: on its upright
    // at 291, x 292 hits and 293 misses; on its upper leg at y 20, y 21 hits and 22 misses.
    const Case cases[] = {
        {&line, 150, 49, true},     {&line, 150, 51, true},      {&line, 150, 47, false},
        {&line, 150, 53, false},    {&line, 102, 50, false},     {&line, 105, 50, true},
        {&line, 299, 50, false},    {&far, 950, 70, true},       {&far, 1100, 70, true},
        {&far, 1397, 70, true},     {&far, 1450, 70, false},     {&arc, 176, 70, true},
        {&arc, 178, 70, true},      {&arc, 186, 70, false},      {&arc, 196, 70, false},
        {&arc, 216, 70, false},     {&arc, 196, 20, true},       {&flat, 500, 50, false},
        {&flat, 496, 50, false},    {&bracket, 297, 20, true},   {&bracket, 298, 20, false},
        {&bracket, 290, 21, true},  {&bracket, 289, 20, false},  {&bracket, 297, 22, false},
        {&bracket, 292, 60, true},  {&bracket, 293, 60, false},  {&bracket, 290, 121, true},
        {&bracket, 297, 120, true}, {&bracket, 297, 118, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.h->isMouseOnCable(c.x, c.y), c.on) << c.x << "," << c.y;
    // Both points lie on the cables, so it is only the hidden state that makes the answers false.
    // A hidden cable keeps its geometry but must not react to the mouse.
    line.SetVisible(false);
    arc.SetVisible(false);
    EXPECT_FALSE(line.isMouseOnCable(150, 50));
    EXPECT_FALSE(arc.isMouseOnCable(176, 70));
}

TEST_F(CableHandlerTest, OrientationTellsTheTurnAndCollinearPointsByTheirOrder)
{
    struct Case
    {
        int x0, y0, x1, y1, x2, y2, turn;
    };
    // Of the rows on one straight line, the third point decides: beyond the second gives 1, as
    // with 0, 1, 2; between the first two gives 0, as with 0, 2, 1; behind the first gives -1, as
    // with 0, 1, -1. Three equal points give 0. The intersection test depends on this order to
    // judge segments that touch or lie on one line.
    const Case cases[] = {
        {0, 0, 10, 0, 10, 10, 1}, {0, 0, 10, 0, 10, -10, -1}, {0, 0, 1, 0, 2, 0, 1}, {0, 0, 2, 0, 1, 0, 0},
        {0, 0, 1, 0, -1, 0, -1},  {0, 0, 0, 1, 0, -1, -1},    {0, 0, 0, 1, 0, 2, 1}, {5, 5, 5, 5, 5, 5, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CCable_Handler::ccw(c.x0, c.y0, c.x1, c.y1, c.x2, c.y2), c.turn)
            << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    // Three situations: a true crossing of two diagonals, a shared end point at (10, 0), and two
    // segments on the same line with a gap between x 10 and x 11, which must not count as meeting.
    EXPECT_TRUE(CCable_Handler::intersect(0, 0, 10, 10, 0, 10, 10, 0));
    EXPECT_TRUE(CCable_Handler::intersect(0, 0, 10, 0, 10, 0, 20, 5)); // touching ends count
    EXPECT_FALSE(CCable_Handler::intersect(0, 0, 10, 0, 11, 0, 20, 0));
}

// Faulty is red and 2 px; the dotted-geometric flag wins over the dotted one; an arc knows no plain
// dotted pen.
TEST_F(CableHandlerTest, PensFollowTheFlags)
{
    struct Case
    {
        const char* what;
        CableInfo info;
        COLORREF color;
        int width, style;
    };
    // A colour with no red in it, so the recorded colour tells at once whether the pen came from
    // SetColor or from the faulty rule.
    const COLORREF way = RGB(0, 128, 64);
    const CableInfo line = Cable(20, 20, 120, 20);
    const CableInfo arc = Cable(50, 20, 50, 100, ftFEED_TXA_RXA);
    const CableInfo bracket = Cable(50, 20, 50, 100, ftRUS_RUS_CPRI);
    // The geometric flag also settles the width, and by shape: a straight line has 1 px and keeps
    // it even when faulty, while an arc or a bracket gets 2. The plain dotted flag leaves the
    // width alone, so a faulty dotted line is 2 px wide and dotted. An arc with only the plain
    // dotted flag is drawn solid, though a bracket with it is dotted.
    const Case cases[] = {
        {"line", line, way, 1, PS_SOLID},
        {"faulty line", With(line, CableInfo::kFaultyFlag), RGB(255, 0, 0), 2, PS_SOLID},
        {"dotted line", With(line, CableInfo::kDottedFlag), way, 1, PS_DOT},
        {"faulty dotted line", With(With(line, CableInfo::kDottedFlag), CableInfo::kFaultyFlag),
         RGB(255, 0, 0), 2, PS_DOT},
        {"both dotted line", With(With(line, CableInfo::kDottedFlag), CableInfo::kDottedGeometricFlag), way,
         1, PS_DOT},
        {"faulty geometric line", With(With(line, CableInfo::kDottedGeometricFlag), CableInfo::kFaultyFlag),
         RGB(255, 0, 0), 1, PS_DOT},
        {"arc", arc, way, 1, PS_SOLID},
        {"dotted arc", With(arc, CableInfo::kDottedFlag), way, 1, PS_SOLID},
        {"geometric arc", With(arc, CableInfo::kDottedGeometricFlag), way, 2, PS_DOT},
        {"faulty arc", With(arc, CableInfo::kFaultyFlag), RGB(255, 0, 0), 2, PS_SOLID},
        {"dotted bracket", With(bracket, CableInfo::kDottedFlag), way, 1, PS_DOT},
        {"geometric bracket", With(bracket, CableInfo::kDottedGeometricFlag), way, 2, PS_DOT},
    };
    for (const Case& c : cases)
    {
        // Each case has a recorder of its own, so the count of one figure below covers this
        // handler alone. The colour is set before SetVisible because that call draws immediately.
        // The recorder is detached before the assertion, which may leave the test, and the
        // assertion protects the access to the first figure.
        CDrawingRecorder recorder;
        velk::ui::RecordPaintsOf(page.GetSafeHwnd(), &recorder);
        CableInfo info = c.info;
        CCable_Handler& h = Make(info);
        h.SetColor(way);
        h.CommitCableInfo(info);
        h.SetVisible(true);
        velk::ui::RecordPaintsOf(page.GetSafeHwnd(), nullptr);
        ASSERT_EQ(recorder.figures.size(), 1u) << c.what;
        EXPECT_EQ(recorder.figures[0].color, c.color) << c.what;
        EXPECT_EQ(recorder.figures[0].width, c.width) << c.what;
        EXPECT_EQ(recorder.figures[0].style, c.style) << c.what;
    }
    // Hidden draws nothing; the colour reaches the tooltip's text.
    CDrawingRecorder recorder;
    // The handler gets the same colour and record as the first case, and only the visibility
    // differs, so an empty recorder shows that the hidden state alone suppresses the drawing.
    velk::ui::RecordPaintsOf(page.GetSafeHwnd(), &recorder);
    CableInfo info = line;
    CCable_Handler& h = Make(info);
    h.SetColor(way);
    h.CommitCableInfo(info);
    h.SetVisible(false);
    velk::ui::RecordPaintsOf(page.GetSafeHwnd(), nullptr);
    EXPECT_TRUE(recorder.figures.empty());
    EXPECT_EQ(h.ToolTip().GetTipTextColor(), way);
}

TEST_F(CableHandlerTest, AFaultyCableIsTwoRedPixelsWide)
{
    CableInfo info = With(Cable(10, 20, 60, 20), CableInfo::kFaultyFlag);
    CCable_Handler& h = Shown(info);
    // The picture starts white throughout and is larger than the line, which runs at y 20 from x
    // 14 to x 58. Red pixels can therefore come only from the handler.
    QImage white(80, 40, QImage::Format_RGB32);
    white.fill(Qt::white);
    velk::ui::CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateFromImage(white));
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
    // The previous bitmap is remembered and put back after drawing, so that the picture is no
    // longer selected into the device context when its pixels are read and when the context is
    // destroyed.
    velk::ui::CBitmap* old = memory.SelectObject(&bitmap);
    h.Draw(memory);
    memory.SelectObject(old);
    const QImage image = bitmap.GetImage();
    int red = 0;
    // The whole column at x 30, well inside the line, is counted, so a pen that is too thick fails
    // as well as one that is too thin. The next check pins one of the two pixels to y 20, the
    // cable's own row.
    for (int y = 0; y < image.height(); ++y)
        red += views_test::PixelAt(image, 30, y) == RGB(255, 0, 0) ? 1 : 0;
    EXPECT_EQ(red, 2);
    EXPECT_EQ(views_test::PixelAt(image, 30, 20), RGB(255, 0, 0));
    EXPECT_EQ(views_test::PixelAt(image, 5, 20), RGB(255, 255, 255)); // left of the shifted start
}

// The tooltip's four forms, the radios' own names and numbers, and the loss of a feeder.
TEST_F(CableHandlerTest, TheTooltipTextsNameTheCableItsWayAndItsEnds)
{
    // The texts depend on the station: radio names, the group of radio 7 and the feeder's loss are
    // looked up in the held objects, not in the cable record.
    HoldRadios();
    const auto texts = [](CableInfo info, const char* name, const char* portA, const char* portB)
    {
        info.texts[CableInfo::kCableName] = name;
        info.texts[CableInfo::kEndA_PortName] = portA;
        info.texts[CableInfo::kEndB_PortName] = portB;
        return info;
    };
    // The expected texts are compared in full, with the CRLF line ends, the two leading spaces of
    // an end point and the double space before a radio's number. An end without a port name has no
    // colon in the feeder rows here, as with "Antenna 0".
    struct Case
    {
        CableInfo info;
        const char* text;
    };
    // On the CPRI way there is no dependency line. "RUS 12" becomes the market name with its
    // number, and port "RI A" reads "Data 1" and "RI B" "Data 2" there. "RUS 7" shows as "VAV 01
    // 1", since radio 7 is in group 1, and keeps "RI C". Radio 40 does not exist, so its name is
    // blank and only the number remains. Loss appears only with the feeder flag and an existing
    // object: "FEEDER 9" has the flag but no object. The last row shows that percent signs and
    // angle brackets pass through unchanged.
    const Case cases[] = {
        {With(texts(Ends(Cable(0, 0, 0, 0, ftFEED_TXA_RXA, dwRXB), "RRU Liba 0", "Antenna 0"), "FEEDER 1",
                    "TX/RX", ""),
              CableInfo::kRxaRxbFlag),
         "Cable: FEEDER 1\r\nDependency way: RXA/RXB\r\nConnection points:\r\n  Radio Liba: TX/RX\r\n  "
         "Antenna 0"},
        {texts(Ends(Cable(0, 0, 0, 0, ftDUG_RUS, dwCPRI), "DUG 0", "RUS 12"), "DUG_RUS 0", "RI A", "RI A"),
         "Cable: DUG_RUS 0\r\nConnection points:\r\n  DUG 0: RI A\r\n  Radio Liba  12: Data 1"},
        {texts(Ends(Cable(0, 0, 0, 0, ftDUG_RUS, dwCPRI), "DUG 0", "RUS 3"), "DUG_RUS 1", "RI B", "RI B"),
         "Cable: DUG_RUS 1\r\nConnection points:\r\n  DUG 0: RI B\r\n  RUS 01  3: Data 2"},
        {texts(Ends(Cable(0, 0, 0, 0, ftDUG_RUS, dwCPRI), "DUG 0", "RUS 7"), "DUG_RUS 2", "RI C", "RI C"),
         "Cable: DUG_RUS 2\r\nConnection points:\r\n  DUG 0: RI C\r\n  VAV 01  1: RI C"},
        {texts(Ends(Cable(0, 0, 0, 0, ftNoUnit, dwCPRI), "DUG 0", "RUS 40"), "DUG_RUS_NGS", "RI C", "RI C"),
         "Cable: DUG_RUS_NGS\r\nConnection points:\r\n  DUx: unknown\r\n    40: RI C"},
        {texts(Ends(Cable(0, 0, 0, 0, ftRUS_RUS_CPRI, dwCPRI), "RUS 12", "RUS 2"), "RUS_RUS 0", "Data 2",
               "RI B"),
         "Cable: RUS_RUS 0\r\nConnection points:\r\n  Radio Liba  12: Data 2\r\n  RUS 01  2: Data 2"},
        {texts(Ends(Cable(0, 0, 0, 0, ftFEED_TXA_RXA, dwTX), "RRU Liba 0", "Antenna 1"), "FEEDER 0", "TX/RX",
               ""),
         "Cable: FEEDER 0\r\nDependency way: TX\r\nConnection points:\r\n  Radio Liba: TX/RX\r\n  Antenna 1"},
        {With(texts(Ends(Cable(0, 0, 0, 0, ftFEED_TXA_RXA, dwRXA), "BSU 0", "Antenna 0"), "FEEDER 0", "TX/RX",
                    ""),
              CableInfo::kFeederFlag),
         "Cable: FEEDER 0\r\nDependency way: RXA\r\nConnection points:\r\n  BSU 0: TX/RX\r\n  Antenna 0\r\n"
         "Loss: 3.000 dB"},
        {With(texts(Ends(Cable(0, 0, 0, 0, ftFEED_TXB_RXB, dwRXA), "BSU 0", "Antenna 0"), "FEEDER 9", "TX/RX",
                    ""),
              CableInfo::kFeederFlag),
         "Cable: FEEDER 9\r\nDependency way: RXA\r\nConnection points:\r\n  BSU 0: TX/RX\r\n  Antenna 0"},
        {texts(Ends(Cable(0, 0, 0, 0, ftFEED_TXA_RXA, dwPREF), "<b>CDU 0</b>", "Antenna %s"), "%s%n", "TX",
               "RX"),
         "Cable: %s%n\r\nDependency way: PREF\r\nConnection points:\r\n  <b>CDU 0</b>: TX\r\n  Antenna %s: "
         "RX"},
    };
    // The handlers are built but neither committed nor shown: the text comes from the record given
    // at construction, so all coordinates may be zero.
    for (const Case& c : cases)
        EXPECT_EQ(std::string(Make(c.info).ToolTipText().GetString()), c.text);
}

// The note on the two-port model goes with a feeder from that model, once the note file names one.
TEST_F(CableHandlerTest, AFeederFromTheTwoPortModelCarriesTheNote)
{
    // The unit text is the model "ABCD 12" followed by the instance 0, and the note has to be
    // found by the model part. Cable name and port names are left empty, which is why the expected
    // text has nothing after "Cable: " and after end A's colon.
    const CableInfo feeder =
        With(Ends(Cable(0, 0, 0, 0, ftFEED_TXA_RXA, dwTX), "ABCD 12 0", "Antenna 0"), CableInfo::kFeederFlag);
    const std::string plain =
        "Cable: \r\nDependency way: TX\r\nConnection points:\r\n  ABCD 12 0: \r\n  Antenna 0";
    // Asked before any note is loaded, this gives the text that the later check extends; the same
    // record must then gain nothing but the note.
    EXPECT_EQ(std::string(Make(feeder).ToolTipText().GetString()), plain);

    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "cable_note";
    std::filesystem::create_directories(folder);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before it is loaded. The expected text shows how it is read: the "#" line is skipped, the
    // next line names the model, and the remaining lines become the note.
    std::ofstream(folder / "note.txt") << "# comment\nABCD 12\nTwo ports.\nFour ports.\n";
    ASSERT_TRUE(CIDB_Obj::LoadInventoryNote((folder / "note.txt").c_str()));
    EXPECT_EQ(std::string(Make(feeder).ToolTipText().GetString()),
              plain + "\r\n\r\nNote:\r\nTwo ports.\r\nFour ports.");
    // A feeder from another model, with the same flag and the note still loaded, gets no note, so
    // the match is on the model and not on the cable being a feeder.
    EXPECT_EQ(std::string(Make(With(Ends(feeder, "WXYZ 12 0", "Antenna 0"), CableInfo::kFeederFlag))
                              .ToolTipText()
                              .GetString())
                  .find("Note:"),
              std::string::npos);
    // Removes the file only. The note already loaded stays in force until TearDown loads an empty
    // name.
    std::filesystem::remove_all(folder);
}

TEST_F(CableHandlerTest, TheSecondDugsLinkNamesItsPortFromRevision186)
{
    struct Case
    {
        OMS_kolm_struct_rev_type rev;
        DWORD entries, port;
        const char* connected;
    };
    // The port is named "RI F" with two entries and 210; with one entry, 211 gives the undecided
    // "RI E or RI F" and 210 gives nothing. The last two rows have the same data on both sides of
    // the revision limit: 41_0 names the port, 40_0 leaves it empty.
    const Case cases[] = {
        {oms_kolm_struct_rev_55_0, 2, 210, "RI F"}, {oms_kolm_struct_rev_55_0, 1, 211, "RI E or RI F"},
        {oms_kolm_struct_rev_55_0, 1, 210, ""},     {oms_kolm_struct_rev_41_0, 2, 210, "RI F"},
        {oms_kolm_struct_rev_40_0, 2, 210, ""},
    };
    for (const Case& c : cases)
    {
        // The handler of the previous round was built against the previous station, so it is
        // dropped before the next one is set up.
        handlers.clear();
        HoldRadios(c.rev,
                   [c](CApp& app)
                   {
                       // Only the first port is filled, even when two entries are announced,
                       // because the cases differ in that port alone. The error status is cleared
                       // so that whatever the setter leaves behind does not reach the checks that
                       // follow.
                       Kolm_DU_IDL2_Data data;
                       data.numberOfEntries = c.entries;
                       data.port[0] = c.port;
                       app.SetKolm_DU_IDL2_Data(data);
                       ClearErrorStatus();
                   });
        // No end units are given, yet the text names "DUG 0": for this cable name the ends come
        // from the handler itself and not from the record.
        CableInfo info = Cable(0, 0, 0, 0, ftNoUnit, dwCPRI);
        info.texts[CableInfo::kCableName] = "DUG_DUG";
        info.texts[CableInfo::kEndA_PortName] = "RI E";
        EXPECT_EQ(std::string(Make(info).ToolTipText().GetString()),
                  std::string("Cable: DUG_DUG\r\nConnection points:\r\n  DUG 0: RI E\r\n Connected DUG: ") +
                      c.connected)
            << c.rev << " " << c.port;
    }
}

// A quick move shows nothing; a rest shows the tip 15 px below the cursor; the point of the last tip
// shows none; a tip of another handler is hidden first (2); off the cable the tip goes (1).
TEST_F(CableHandlerTest, TheTooltipShowsOnlyWhereTheMouseRests)
{
    // ShowToolTip waits before it asks where the cursor is. The virtual clock lets that wait pass
    // without real time and makes its length measurable.
    velk::CVirtualClock clock;
    velk::CScopedClock scoped(clock);
    CCable_Handler& a = Shown(Cable(100, 50, 300, 50));
    CCable_Handler& b = Shown(Cable(100, 150, 300, 150));

    // The call reports x 150, but the probe answers 160 after the wait, so the mouse counts as
    // still moving and no tip appears.
    CursorAt(160, 50);
    EXPECT_EQ(a.ShowToolTip(150, 50, 0), 0); // moved on meanwhile
    EXPECT_FALSE(a.ToolTip().IsTipShown());

    // The clock must have moved on by at least 100 ms during the call, which proves that the tip
    // came after a wait and not at once.
    const std::uint64_t before = clock.MonotonicMs();
    CursorAt(150, 50);
    EXPECT_EQ(a.ShowToolTip(150, 50, 0), 1);
    EXPECT_GE(clock.MonotonicMs() - before, 100u);
    EXPECT_TRUE(a.ToolTip().IsTipShown());
    const POINT screen = Screen(150, 50);
    EXPECT_EQ(a.ToolTip().TipWindow()->pos(), QPoint(screen.x, screen.y + 15));
    EXPECT_EQ(a.ToolTip().GetShownText(), a.ToolTipText());
    EXPECT_EQ(CCable_Handler::LastToolTipPoint(), CPoint(150, 50));
    EXPECT_EQ(a.ShowToolTip(151, 50, 0), 0); // shown already

    // The first call over the second cable only clears away the first cable's tip and returns 2;
    // it takes another call at the same point to show the new tip. Callers therefore need a
    // further mouse event or call after a 2.
    CursorAt(150, 150);
    EXPECT_EQ(b.ShowToolTip(150, 150, 0), 2);
    EXPECT_FALSE(a.IsToolTipShown());
    EXPECT_FALSE(a.ToolTip().IsTipShown());
    EXPECT_EQ(b.ShowToolTip(150, 150, 0), 1);
    EXPECT_TRUE(b.ToolTip().IsTipShown());

    // The point (150, 100) lies between the two cables. The result 1 stands for a change, whether
    // a tip was shown or hidden: the first call hides the tip, the second finds nothing to hide
    // and returns 0. Back at (150, 150) the remembered point blocks the tip, and only the move to
    // x 200 brings one again.
    EXPECT_EQ(b.ShowToolTip(150, 100, 0), 1); // off the cable
    EXPECT_FALSE(b.ToolTip().IsTipShown());
    EXPECT_EQ(b.ShowToolTip(150, 100, 0), 0);
    EXPECT_EQ(b.ShowToolTip(150, 150, 0), 0); // where the last tip was
    CursorAt(200, 150);
    EXPECT_EQ(b.ShowToolTip(200, 150, 0), 1);

    b.SetVisible(false);
    EXPECT_EQ(b.ShowToolTip(200, 150, 0), 0);
}

// Unit texts come from the IDB: one that looks like markup shows as it stands.
TEST_F(CableHandlerTest, TheTooltipShowsItsTextAsPlainText)
{
    CCable_Handler& h = Shown(Ends(Cable(100, 50, 300, 50), "<b>CDU 0</b>", "<i>x</i>"));
    // Shows the tip directly, without the wait and the cursor query, so this test needs neither a
    // virtual clock nor a probe.
    h.DisplayToolTip(150, 50);
    ASSERT_TRUE(h.ToolTip().IsTipShown());
    // A QLabel left at its default format guesses whether its text is markup. The check on the
    // format guards against that, and the count of exactly one makes sure that such a label was
    // really found and the loop did not pass by finding none.
    int found = 0;
    for (const QLabel* label : h.ToolTip().TipWindow()->findChildren<QLabel*>())
        if (label->text().contains("<b>CDU 0</b>"))
        {
            ++found;
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
        }
    EXPECT_EQ(found, 1);
}

TEST_F(CableHandlerTest, AFeederOnBothRxWaysExplainsItselfFromItsRxbCopy)
{
    velk::CVirtualClock clock;
    velk::CScopedClock scoped(clock);
    CCable_Handler& rxa = Shown(With(Cable(100, 50, 300, 50, ftFEED_TXA_RXA, dwRXA), CableInfo::kRxaRxbFlag));
    CCable_Handler& rxb = Shown(With(Cable(100, 50, 300, 50, ftFEED_TXA_RXA, dwRXB), CableInfo::kRxaRxbFlag));
    // Both handlers cover the same line. With 1 as the last argument the RXA copy returns 0 and
    // leaves the tip to the RXB copy, so a feeder lying on both ways does not show two tips over
    // each other.
    CursorAt(150, 50);
    EXPECT_EQ(rxa.ShowToolTip(150, 50, 1), 0);
    EXPECT_EQ(rxb.ShowToolTip(150, 50, 1), 1);
    EXPECT_TRUE(rxb.IsToolTipShown());
    // The cursor moves to x 160 because the point of the last tip, x 150, would show none. The RXA
    // copy first hides the other's tip, returning 2, and shows its own on the next call.
    CursorAt(160, 50);
    EXPECT_EQ(rxa.ShowToolTip(160, 50, 0), 2); // one box only: the RXA copy speaks too

    EXPECT_TRUE(rxa.ShowToolTip(160, 50, 0) == 1 && rxa.IsToolTipShown());
    // The handler passed in is spared, and the result tells whether a tip was hidden. Sparing the
    // only one shown thus gives false, null hides it and gives true, and a second call with null
    // has nothing left to do.
    EXPECT_FALSE(CCable_Handler::HideAllToolTips(&rxa));
    EXPECT_TRUE(rxa.IsToolTipShown());
    EXPECT_TRUE(CCable_Handler::HideAllToolTips(nullptr));
    EXPECT_FALSE(rxa.IsToolTipShown());
    EXPECT_FALSE(CCable_Handler::HideAllToolTips(nullptr));
}

TEST_F(CableHandlerTest, TheRegistryHoldsTheLiveHandlersOnly)
{
    CCable_Handler& a = Make(Cable(0, 0, 10, 0));
    CCable_Handler& b = Make(Cable(0, 0, 10, 0));
    EXPECT_EQ(CCable_Handler::Handlers().GetSize(), 2);
    // Handlers register on construction and keep that order. Erasing the first one destroys it,
    // which must take it off the list and move the second to index 0; from then on the reference a
    // must not be used.
    EXPECT_EQ(CCable_Handler::Handlers()[0], &a);
    handlers.erase(handlers.begin());
    ASSERT_EQ(CCable_Handler::Handlers().GetSize(), 1);
    EXPECT_EQ(CCable_Handler::Handlers()[0], &b);
    handlers.clear();
    EXPECT_EQ(CCable_Handler::Handlers().GetSize(), 0);
}

TEST_F(CableHandlerTest, ADoubleClickOnAVisibleCableRunsItsObjectsOperation)
{
    HoldRadios();
    // Registers the recording function as operation 11 and then names 11 as the operation that a
    // double click runs; the two numbers have to agree.
    CBaseObject::AddOperFunc(1, 11, RecordDoubleClick, 0, 0, TRUE, oitPlain, 0);
    CBaseObject::AddDoubleClickFunc(11);
    g_doubleClicked.clear();
    // Two cables on the same line, differing in type only: the station has an object for the first
    // and none for the second.
    CCable_Handler& feeder = Shown(Cable(100, 50, 300, 50, ftFEED_TXA_RXA));
    CCable_Handler& none = Shown(Cable(100, 50, 300, 50, ftFEED_TXB_RXB));
    ASSERT_NE(feeder.CableObject(), nullptr);
    EXPECT_EQ(none.CableObject(), nullptr);
    // Two calls that must do nothing for different reasons: the first is 10 px off the line, the
    // second hits a cable that has no object to run the operation on.
    feeder.DisplayInfo(150, 40);
    none.DisplayInfo(150, 50);
    EXPECT_TRUE(g_doubleClicked.empty());
    feeder.DisplayInfo(150, 50);
    EXPECT_EQ(g_doubleClicked.size(), 1u);
    feeder.SetVisible(false);
    feeder.DisplayInfo(150, 50);
    EXPECT_EQ(g_doubleClicked.size(), 1u);
    // The registrations are static, not part of the fixture, so they are taken back here;
    // otherwise a later test's double click would still run the recorder.
    COperationTable::DeleteAllRegistered();
    CBaseObject::AddDoubleClickFunc(0);
}

TEST_F(CableHandlerTest, TheRadioNumberIsTheWholeTrailingNumber)
{
    // The number must stand at the very end: "RUS 3a" gives 0, and "VAV 105" gives 105 and not its
    // last digit. A text without a number also gives 0, so the result alone does not tell "RUS"
    // from "RUS 0".
    const std::pair<const char*, int> cases[] = {{"RUS 0", 0}, {"RUS 7", 7}, {"RUS 12", 12}, {"VAV 105", 105},
                                                 {"RUS", 0},   {"", 0},      {"RUS 3a", 0},  {"1", 1}};
    for (const auto& [text, n] : cases)
        EXPECT_EQ(CCable_Handler::TrailingNumber(text), n) << text;
}

// Adds a cable page on top of the same window and manager. The handlers under test here are the
// ones made by the page's AddCable, not those of the base fixture's vector.
class CablePageTest : public CableHandlerTest
{
protected:
    void TearDown() override
    {
        // The cable page refers to the window and the manager, so it goes before the base tears
        // those down. The stored setting would otherwise stay behind for other tests and is
        // emptied as well.
        cables.reset();
        StoreMarkModel("");
        CableHandlerTest::TearDown();
    }
    static void StoreMarkModel(const char* model)
    {
        views_test::StoreVelkSetting(velk::constants::kRadioGroupMarkModel, model);
    }
    CCablePage& Page(bool radioGroupRules)
    {
        // Each call replaces the page, so a case in a loop starts without cables from the case
        // before. References and handler pointers taken from the earlier page end with it.
        cables = std::make_unique<CCablePage>(manager, &page, CCablePage::Policy{{}, radioGroupRules});
        return *cables;
    }
    // The end units of each cable of the way that ShowHideCable left visible, in list order, and the
    // cables whose markers it drew.
    std::string Shown(int way, StructRev revision, std::string* marked = nullptr)
    {
        // This overload hides the base fixture's Shown inside the page tests. It needs at least
        // one cable on the way, because Way returns null for a way that has none and the loop
        // below uses the result unchecked.
        velk::ui::CClientDC dc(&page);
        std::string shown;
        std::string markers;
        cables->ShowHideCable(dc, way, true, revision, {},
                              [&markers](CDC&, const CableInfo& info) {
                                  markers += std::string(info.texts[CableInfo::kEndA_Unit].GetString()) + ";";
                              });
        // Visibility is read after the walk has finished, from the handlers themselves, while the
        // markers were gathered during it. The two strings are separate evidence and can be
        // compared with each other.
        for (INT_PTR i = 0; i < cables->Way(way)->GetSize(); ++i)
            if (cables->Way(way)->GetAt(i)->IsVisible())
                shown +=
                    std::string(cables->Way(way)->GetAt(i)->GetCableInfo().texts[CableInfo::kEndA_Unit]) +
                    ";";
        if (marked != nullptr)
            *marked = markers;
        return shown;
    }
    void Add(const char* endA, const char* endB, FuncType funcType = ftNoUnit)
    {
        // The way is left at its default, dwTX, which is the way the caller then walks. The ends
        // differ in x and y, so all these cables are straight.
        CableInfo info = Ends(Cable(10, 10, 90, 20, funcType), endA, endB);
        cables->AddCable(info, 0);
    }

    std::unique_ptr<CCablePage> cables;
};

// A radio group's own cables hide from revision 180 on; the mark model's cable to an external unit hides
// that unit's later cables there, by the unit's whole number, and a number above 5 marks nothing.
TEST_F(CablePageTest, RadioGroupRulesHideItsCablesFromRevision180)
{
    struct Case
    {
        const char* model;
        StructRev revision;
        bool rules;
        const char* shown;
    };
    // In the first row the cable to unit 3 marks it, which hides "EXTERNAL_RU 3" further down,
    // while 6 is above the limit and stays. Without a mark model the three "VAV 01" cables still
    // hide, but unit 3 comes back. One revision lower, or with the rules off, all nine cables
    // show. The "VAV 02" cable of type ftDUG_RUS and the cable with "VAV 01" at end B stay in each
    // row.
    const Case cases[] = {
        {"VAV 01", oms_kolm_struct_rev_35_0, true, "EXTERNAL_RU 2;VAV 02;RUS 1;EXTERNAL_RU 2;EXTERNAL_RU 6;"},
        {"VAV 01", oms_kolm_struct_rev_35_0 - 1, true,
         "EXTERNAL_RU 2;VAV 01;VAV 01;VAV 01;VAV 02;RUS 1;EXTERNAL_RU 2;EXTERNAL_RU 3;EXTERNAL_RU 6;"},
        {"", oms_kolm_struct_rev_35_0, true,
         "EXTERNAL_RU 2;VAV 02;RUS 1;EXTERNAL_RU 2;EXTERNAL_RU 3;EXTERNAL_RU 6;"},
        {"VAV 01", oms_kolm_struct_rev_35_0, false,
         "EXTERNAL_RU 2;VAV 01;VAV 01;VAV 01;VAV 02;RUS 1;EXTERNAL_RU 2;EXTERNAL_RU 3;EXTERNAL_RU 6;"},
    };
    for (const Case& c : cases)
    {
        // The setting is stored before the page is made, so that the new page works with this
        // case's model from the start.
        StoreMarkModel(c.model);
        Page(c.rules);
        // The order of these calls is part of the test: a mark acts on later cables only, so the
        // marking cables stand between the unit cables that come before and after them.
        Add("EXTERNAL_RU 2", "RUS 1"); // before the mark: stays
        Add("VAV 01", "EXTERNAL_RU 12");
        Add("VAV 01", "EXTERNAL_RU 3");
        Add("VAV 01", "EXTERNAL_RU 6");
        Add("VAV 02", "DUG", ftDUG_RUS); // the group's own cable
        Add("RUS 1", "VAV 01");
        Add("EXTERNAL_RU 2", "RUS 1"); // "12" marks no unit 2
        Add("EXTERNAL_RU 3", "RUS 1");
        Add("EXTERNAL_RU 6", "RUS 1");
        std::string marked;
        EXPECT_EQ(Shown(dwTX, c.revision, &marked), c.shown)
            << c.model << " " << c.revision << " " << c.rules;
        EXPECT_EQ(marked, c.shown) << "markers of the shown cables only";
    }
}

TEST_F(CablePageTest, AWayWithoutCablesDrawsNothing)
{
    Page(true);
    velk::ui::CClientDC dc(&page);
    int drawn = 0;
    // Nothing was ever added for this way, so there is no list at all, not an empty one. The walk
    // has to cope with that null, and so must other callers of Way.
    cables->ShowHideCable(dc, dwRXB, true, oms_kolm_struct_rev_55_0, {},
                          [&drawn](CDC&, const CableInfo&) { ++drawn; });
    EXPECT_EQ(drawn, 0);
    EXPECT_EQ(cables->Way(dwRXB), nullptr);
}

// The Filter box keeps a cable when a unit of its list stands for the selected widget: its own unit on
// the radio ways, its transceiver's radio (or group) for an MCTR, and on the CPRI way the radio at
// end B by its whole number, any radio of a chain that holds both for the chain's cables.
TEST_F(CablePageTest, TheFilterKeepsTheCablesOfTheSelectedUnit)
{
    HoldRadios(oms_kolm_struct_rev_55_0,
               [](CApp& app)
               {
                   // One chain of three radios, 8, 9 and 10. The cases use radio 9 as the cable's
                   // end, its neighbours as selections that match through the chain, and 11 as the
                   // first number outside it.
                   ConnectedUnits chains{};
                   chains.noOfSlots = 1;
                   chains.slots[0].noOfEntries = 3;
                   for (BYTE n = 0; n < 3; ++n)
                       chains.slots[0].entries[n] = ConnectedUnitsEntry{206, 206, 151, BYTE(8 + n)};
                   EXPECT_EQ(app.Kolm_SetConnectedUnits(ftREC, 0, chains), srOK);
               },
               {{int(ftREC), 0, "DUG"}});
    Page(true);
    struct Case
    {
        DepWayID way;
        std::vector<FuncId> units;
        const char* endB;
        const char* name;
        int selectedType; // -1: none selected
        int selectedInstance;
        bool filterOn;
        bool show;
        bool expected;
    };
    // With the filter off, or with nothing selected, the incoming show value is returned as it is;
    // with a match, false still stays false. On CPRI, "RUS 12" does not match radio 2. Radio 9's
    // cable matches 10 or 8 through the chain only under the names "DUG_RUS" and "RUS_RUS", not
    // "CPRI". Radio 7 belongs to group 1, so its "DUG_RUS" cable answers to the group and not to
    // the radio, but its "RUS_RUS" cable answers to the radio.
    const Case cases[] = {
        {dwTX, {{ftRUS, 3}}, "", "", ftRUS, 4, false, true, true},
        {dwTX, {{ftRUS, 3}}, "", "", ftRUS, 4, false, false, false},
        {dwTX, {{ftRUS, 3}}, "", "", ftRUS, 3, true, false, false},
        {dwTX, {{ftRUS, 3}}, "", "", -1, 0, true, true, true},
        {dwTX, {{ftRUS, 3}}, "", "", ftRUS, 3, true, true, true},
        {dwTX, {{ftFEED_TXA_RXA, 0}, {ftRUS, 3}}, "", "", ftRUS, 4, true, true, false},
        {dwTX, {}, "", "", ftRUS, 3, true, true, false},
        {dwTX, {{ftMCTR, 5}}, "", "", ftRUS, 5, true, true, false}, // no radio holds it
        {dwCPRI, {{ftRUS, 12}}, "RUS 12", "CPRI", ftRUS, 12, true, true, true},
        {dwCPRI, {{ftRUS, 12}}, "RUS 12", "CPRI", ftRUS, 2, true, true, false},
        {dwCPRI, {{ftRUS, 9}}, "RUS 9", "DUG_RUS", ftRUS, 10, true, true, true},
        {dwCPRI, {{ftRUS, 9}}, "RUS 9", "RUS_RUS", ftRUS, 8, true, true, true},
        {dwCPRI, {{ftRUS, 9}}, "RUS 9", "CPRI", ftRUS, 10, true, true, false},
        {dwCPRI, {{ftRUS, 9}}, "RUS 9", "DUG_RUS", ftRUS, 11, true, true, false},
        {dwCPRI, {{ftRUS, 7}}, "VAV 7", "DUG_RUS", ftREG, 1, true, true, true},
        {dwCPRI, {{ftRUS, 7}}, "VAV 7", "DUG_RUS", ftRUS, 7, true, true, false},
        {dwCPRI, {{ftRUS, 7}}, "VAV 7", "RUS_RUS", ftRUS, 7, true, true, true},
    };
    for (const Case& c : cases)
    {
        CableInfo info = Ends(Cable(0, 0, 10, 10, ftNoUnit, c.way), "DUG", c.endB);
        info.texts[CableInfo::kCableName] = c.name;
        for (const FuncId& unit : c.units)
            info.functions.Add(unit);
        CViewObjectButton selected;
        selected.SetWgtType(c.selectedType, oetRU);
        selected.SetWgtInstance(c.selectedInstance);
        // A type of -1 becomes a null selection here, which is how the filter learns that no
        // widget is selected. Otherwise the state points at the local button, so it may not be
        // used beyond this round of the loop.
        const CCablePage::FilterState state{c.filterOn, c.selectedType < 0 ? nullptr : &selected,
                                            oms_kolm_struct_rev_55_0};
        EXPECT_EQ(cables->FilterShowCable(info, c.show, state), c.expected)
            << c.way << " " << c.endB << " " << c.name << " " << c.selectedType << ":" << c.selectedInstance;
    }
    // Below revision 180 a group's radio stands for itself.
    CableInfo group = Ends(Cable(0, 0, 10, 10, ftNoUnit, dwCPRI), "DUG", "VAV 7");
    group.texts[CableInfo::kCableName] = "DUG_RUS";
    group.functions.Add(FuncId{ftRUS, 7});
    CViewObjectButton radio;
    radio.SetWgtType(ftRUS, oetRU);
    radio.SetWgtInstance(7);
    EXPECT_TRUE(cables->FilterShowCable(group, true, {true, &radio, oms_kolm_struct_rev_35_0 - 1}));
}

// The Faults box marks the cables whose own object the search found faulty; a cable without an object
// keeps its mark until the box is cleared.
TEST_F(CablePageTest, FaultyLinesFollowTheirObjects)
{
    HoldRadios();
    Page(true);
    // Three situations in one list: an object that will be faulty, an object that is not, and a
    // type without an object. Only the last cable starts with the mark set, to show what happens
    // to a mark that no object can confirm.
    const std::pair<FuncType, int> owners[] = {{ftFEED_TXA_RXA, 0}, {ftRUS, 3}, {ftFEED_TXB_RXB, 0}};
    for (const auto& [type, instance] : owners)
    {
        CableInfo info = Cable(10, 10, 90, 20, type, dwRXA);
        info.instance = BYTE(instance);
        info.flags[CableInfo::kFaultyFlag] = type == ftFEED_TXB_RXB ? 1 : 0;
        cables->AddCable(info, 0);
    }
    // These two checks secure the premise: the first and third cable must really differ in having
    // an object, or the expected marks would prove nothing.
    ASSERT_NE(manager->GetRU_Obj(ftFEED_TXA_RXA, 0), nullptr);
    ASSERT_EQ(manager->GetRU_Obj(ftFEED_TXB_RXB, 0), nullptr);
    manager->GetRU_Obj(ftFEED_TXA_RXA, 0)->SetFaulty(true);
    const auto marks = [this]
    {
        std::string text;
        for (INT_PTR i = 0; i < cables->Way(dwRXA)->GetSize(); ++i)
            text += cables->Way(dwRXA)->GetAt(i)->GetCableInfo().Has(CableInfo::kFaultyFlag) ? '1' : '0';
        return text;
    };
    // Switching on gives "101": the first cable takes the mark from its object, the second has a
    // sound object, and the third keeps the mark it came with. Switching off clears all three, the
    // third included, and since it has no object, nothing but a new mark in its record could bring
    // it back.
    cables->SetFaultyLines(true);
    EXPECT_EQ(marks(), "101");
    cables->SetFaultyLines(false);
    EXPECT_EQ(marks(), "000");
}

// Two cables over one another: the mouse walk takes the ways in the order they were first added and
// stops at its first hit.
TEST_F(CablePageTest, TheMouseWalkTakesTheFirstAddedWayFirst)
{
    velk::CVirtualClock clock;
    velk::CScopedClock scoped(clock);
    Page(true);
    std::vector<CCable_Handler*> added;
    // dwRXB is added before dwTX, and both cables have the same end points, so the mouse hits
    // either one and only the order of adding can decide.
    for (DepWayID way : {dwRXB, dwTX})
    {
        CableInfo info = Cable(100, 50, 300, 50, ftNoUnit, way);
        // The test keeps plain pointers to the handlers the page made; they are valid only as long
        // as this cable page. Committing and showing is done by hand because an unseen cable would
        // not be hit.
        added.push_back(cables->AddCable(info, 0));
        added.back()->CommitCableInfo(info);
        added.back()->SetVisible(true);
    }
    ASSERT_EQ(cables->Ways().front().first, dwRXB);
    CursorAt(150, 50);
    // The 1 is the first handler's own result. Had the walk gone on, the second handler would have
    // hidden that tip, so the first tip still being shown proves that the walk stopped.
    EXPECT_EQ(cables->MouseMove(150, 50, 0), 1);
    EXPECT_TRUE(added[0]->IsToolTipShown());
    EXPECT_FALSE(added[1]->IsToolTipShown());
}

} // namespace
