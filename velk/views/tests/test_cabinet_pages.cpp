// The cabinet pages on a real IDB: each page opened in a sheet for cabinets 0 to 3 of a station whose
// units stand at known places, its buttons written out in widget-array order (control id, widget type,
// instance, element kind, caption lines, text flag, visible, state) and compared with the page's
// golden table; then the caption rules and the early end of a unit without a position; and each page's
// controls where their rows in dialog units put them, with its picture.
#include "views_fixture.h"

#include "kolm/kolm_exports_units.h"
#include "velk/resources/cabinet_resources.h"
#include "velk/views/cabinet/cabinetbemi_view.h"
#include "velk/views/cabinet/cabinetbira_view.h"
#include "velk/views/cabinet/cabinetbolu_view.h"
#include "velk/views/cabinet/cabinetbuxe_view.h"
#include "velk/views/cabinet/cabinetdafo_view.h"
#include "velk/views/cabinet/cabinetduvi_view.h"
#include "velk/views/cabinet/cabinetfipo_view.h"
#include "velk/views/cabinet/cabinetfuvo_view.h"
#include "velk/views/cabinet/cabinetgavi_view.h"
#include "velk/views/cabinet/cabinetfazoV2_view.h"
#include "velk/views/cabinet/cabinetgexo_view.h"
#include "velk/views/cabinet/cabinetgexoV2_view.h"
#include "velk/views/cabinet/cabinetgilu_view.h"
#include "velk/views/cabinet/cabinetjiru_view.h"
#include "velk/views/cabinet/cabinetjoka_view.h"
#include "velk/views/cabinet/cabinetjufe_view.h"
#include "velk/views/cabinet/cabinetkalu_view.h"
#include "velk/views/cabinet/cabinetkusi_view.h"
#include "velk/views/cabinet/cabinetlafe_view.h"
#include "velk/views/cabinet/cabinet_main_remote_view.h"
#include "velk/views/cabinet/cabinetkevoV2_48_view.h"
#include "velk/views/cabinet/cabinetkevoV2_view.h"
#include "velk/views/cabinet/cabinetkixa_view.h"
#include "velk/views/cabinet/cabinetkoru_view.h"
#include "velk/views/cabinet/cabinetgoba_view.h"
#include "velk/views/cabinet/cabinetgupa_view.h"
#include "velk/views/cabinet/cabinethami_view.h"
#include "velk/views/cabinet/cabinethiva_view.h"
#include "velk/views/cabinet/cabinetfeso_view.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/radio_objects.h"
#include "velk/objects/units/unit_classes.h"

#include "platform/ui/dialog_units.h"
#include "test_support/golden.h"
#include "test_support/golden_image.h"
#include "ui_fixture.h"

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>

namespace
{

using namespace velk::resources;

std::string Lines(const CString& text)
{
    std::string lines;
    for (char c : std::string(text.GetString()))
        lines += c == '\n' ? std::string("|") : c == '\r' ? std::string("\\r") : std::string(1, c);
    return lines;
}

std::string Table(const CBaseView& page)
{
    std::string table;
    const CArray<CViewObjectButton*>& widgets = page.GetWidgetArray();
    for (INT_PTR i = 0; i < widgets.GetSize(); ++i)
    {
        const CViewObjectButton& b = *widgets[i];
        CString row;
        row.Format("%d type %d instance %d kind %d \"%s\" flag %d visible %d state %d\n", b.GetDlgCtrlID(),
                   b.GetWgtType(), b.GetWgtInstance(), b.IsRU_Type(), Lines(b.GetText()).c_str(),
                   b.GetTextFlag(), b.IsWindowVisible() ? 1 : 0, b.GetButtonState());
        table += row.GetString();
    }
    return table;
}

class CabinetPagesTest : public views_test::ViewsTest
{
protected:
    // A station of three cabinets of the type with six TRU positions: cabinet 0 with the main unit, the
    // ECU, TRUs in slots 0 and 14, CDUs in slots 0 and 28 and two IDMs; cabinet 1 with a TRU in slot 42,
    // a CDU in slot 56 and an IDM; the PSUs, batteries, BFUs, fans and ACCUs of cabinets 0 to 2; and a
    // TRU of cabinet 3, which no page of cabinets 0 to 2 shows.
    void HoldSixTruStation(int cabinetType, std::vector<std::tuple<int, int, char>> extra = {})
    {
        std::vector<std::tuple<int, int, char>> units = {
            {7, 0, 'E'},  {7, 1, 'E'},   {7, 2, 'E'},  {0, 0, 'E'},  {2, 0, 'E'}, {1, 0, 'E'},  {1, 1, 'E'},
            {1, 2, 'E'},  {1, 3, 'E'},   {4, 0, 'E'},  {4, 1, 'E'},  {4, 2, 'E'}, {32, 0, 'E'}, {32, 1, 'E'},
            {32, 2, 'E'}, {5, 0, 'E'},   {5, 1, 'E'},  {5, 2, 'E'},  {5, 3, 'E'}, {5, 10, 'E'}, {13, 0, 'E'},
            {13, 2, 'E'}, {6, 0, 'E'},   {5, 20, 'E'}, {13, 4, 'E'}, {6, 4, 'E'}, {12, 2, 'E'}, {12, 3, 'E'},
            {12, 6, 'E'}, {12, 11, 'E'}, {10, 0, 'E'}, {10, 1, 'E'},
        };
        units.insert(units.end(), extra.begin(), extra.end());
        HoldObjects(cabinetType, units);
        Place(FuncType(1), 0, 0, 0, 0, 0);
        Place(FuncType(1), 1, 0, 0, 0, 14);
        Place(FuncType(1), 2, 1, 0, 0, 42);
        Place(FuncType(1), 3, 3, 0, 0, 0);
        Place(FuncType(4), 0, 0, 0, 0, 0);
        Place(FuncType(4), 1, 0, 0, 0, 28);
        Place(FuncType(4), 2, 1, 0, 0, 56);
        Place(FuncType(32), 2, 1, 0, 0, 0);
    }

    template <class Page> std::string Pages(int lastCabinet = 3)
    {
        std::string all;
        for (int cabinet = 0; cabinet <= lastCabinet; ++cabinet)
        {
            views_test::PageHost<Page> host(cabinet);
            EXPECT_TRUE(host.Open());
            views_test::ExpectCaptionsFit(host.page);
            all += "cabinet " + std::to_string(cabinet) + "\n" + Table(host.page);
        }
        return all;
    }

    // Cabinet 0 of a Bemi station: a CDU in slot 14 (the one CDU button takes it whatever its slot),
    // TRUs in slots 28 and 42; cabinet 1: the fixed units of its numbers and an IDM.
    static std::vector<std::tuple<int, int, char>> BemiUnits()
    {
        return {
            {7, 0, 'E'},  {7, 1, 'E'},  {0, 0, 'E'},  {2, 0, 'E'},  {1, 0, 'E'},  {1, 1, 'E'},  {4, 0, 'E'},
            {32, 0, 'E'}, {32, 1, 'E'}, {5, 0, 'E'},  {5, 1, 'E'},  {5, 10, 'E'}, {5, 11, 'E'}, {31, 0, 'E'},
            {31, 1, 'E'}, {12, 0, 'E'}, {12, 1, 'E'}, {12, 4, 'E'}, {12, 5, 'E'},
        };
    }
    void HoldBemiStation(const std::vector<std::tuple<int, int, char>>& units)
    {
        HoldObjects(1, units);
        Place(FuncType(1), 0, 0, 0, 0, 28);
        Place(FuncType(1), 1, 0, 0, 0, 42);
        Place(FuncType(4), 0, 0, 0, 0, 14);
        Place(FuncType(32), 1, 1, 0, 0, 0);
    }

    // Cabinet 0's page: each button where its template row in dialog units puts it, and the picture,
    // sampled inside each button's bottom right corner, away from its caption.
    template <class Page> void ExpectPicture(const char* golden)
    {
        SCOPED_TRACE(golden);
        views_test::PageHost<Page> host(0);
        ASSERT_TRUE(host.Open());
        views_test::ExpectCaptionsFit(host.page);
        const velk::ui::DialogTemplate* page = velk::ui::FindDialogTemplate(nullptr, Page::kTemplate);
        ASSERT_NE(page, nullptr);
        std::vector<QPoint> samples = {QPoint(1, 1)};
        for (const velk::ui::DialogControl& control : page->controls)
        {
            if (control.id < 0 || control.kind != velk::ui::ControlKind::kButton)
                continue;
            CViewObjectButton* button = host.page.Button(UINT(control.id));
            ASSERT_NE(button, nullptr) << control.id;
            // A position with two controls is drawn by the one its layout chose.
            if (button->GetDlgCtrlID() != control.id)
                continue;
            RECT placed;
            button->GetWindowRect(&placed);
            host.page.ScreenToClient(&placed);
            const QRect expected =
                velk::ui::DialogUnitsToPixels(control.x, control.y, control.cx, control.cy);
            EXPECT_EQ(velk::ui::CRect(placed),
                      velk::ui::CRect(expected.left(), expected.top(), expected.left() + expected.width(),
                                      expected.top() + expected.height()))
                << control.id;
            if (button->IsWindowVisible())
                samples.push_back(expected.bottomRight() - QPoint(3, 3));
        }
        EXPECT_IMAGE_GOLDEN(host.page.Grab(), golden, samples);
    }

    // A station of the models whose page is the same for every cabinet: TRUs in slots 0 (cabinet 0),
    // 14 (cabinet 1), 84, 43, 57 and 71, the first of RU type 48, the third 36, the fifth 7; CDUs in slots
    // 0 and 28 (cabinet 1); a TMA-CM, an FCU, a BFU, a battery, two DC/DC converters, an ACCU, four PSUs,
    // an IDM and splitter 1 but no splitter 0.
    void HoldAnyCabinetStation(int cabinetType)
    {
        HoldObjects(cabinetType,
                    {{7, 0, 'E'},   {7, 1, 'E'}, {0, 0, 'E'},  {1, 0, 'E'},  {1, 1, 'E'},  {1, 2, 'E'},
                     {1, 3, 'E'},   {1, 4, 'E'}, {1, 5, 'E'},  {4, 0, 'E'},  {4, 1, 'E'},  {32, 0, 'E'},
                     {5, 0, 'E'},   {5, 1, 'E'}, {5, 2, 'E'},  {5, 3, 'E'},  {80, 0, 'E'}, {99, 0, 'E'},
                     {118, 1, 'E'}, {6, 0, 'E'}, {13, 0, 'E'}, {31, 0, 'E'}, {31, 1, 'E'}, {10, 0, 'E'}});
        const int slots[] = {0, 14, 84, 43, 57, 71};
        for (int h = 0; h < 6; ++h)
            Place(FuncType(1), h, h == 1 ? 1 : 0, 0, 0, BYTE(slots[h]));
        Place(FuncType(4), 0, 0, 0, 0, 0);
        Place(FuncType(4), 1, 1, 0, 0, 28);
        SetUnitType(FuncType(1), 0, "TRU", 1, 48);
        SetUnitType(FuncType(1), 2, "TRU", 1, 36);
        SetUnitType(FuncType(1), 4, "TRU", 1, 7);
        manager->CreateObjects();
    }

    // A station for the pages with a CDU row (Buxe, Fuvo): CDUs of the names given in slots 0, 28, 56 ...
    // of cabinet 0, three CXUs, two TMA-CMs, four fans, the PSUs, the ACCU, the battery, TRUs in slots 0
    // and 14, and a splitter when asked.
    void HoldCduRowStation(int cabinetType, std::vector<const char*> cdus, bool splitter = false)
    {
        std::vector<std::tuple<int, int, char>> units = {
            {7, 0, 'E'},  {7, 1, 'E'},  {0, 0, 'E'},  {1, 0, 'E'},  {1, 1, 'E'},  {79, 0, 'E'}, {79, 1, 'E'},
            {79, 2, 'E'}, {99, 0, 'E'}, {99, 1, 'E'}, {12, 0, 'E'}, {12, 1, 'E'}, {12, 2, 'E'}, {12, 3, 'E'},
            {5, 0, 'E'},  {5, 1, 'E'},  {5, 2, 'E'},  {5, 3, 'E'},  {10, 0, 'E'}, {13, 0, 'E'}, {80, 0, 'E'}};
        for (std::size_t n = 0; n < cdus.size(); ++n)
            units.push_back({4, int(n), 'E'});
        if (splitter)
            units.push_back({118, 0, 'E'});
        HoldObjects(cabinetType, units);
        Place(FuncType(1), 0, 0, 0, 0, 0);
        Place(FuncType(1), 1, 0, 0, 0, 14);
        for (int n = 0; n < 3; ++n)
            Place(FuncType(79), n, 0, 0, 0, 0);
        for (std::size_t n = 0; n < cdus.size(); ++n)
        {
            Place(FuncType(4), int(n), 0, 0, 0, BYTE(28 * n));
            SetUnitType(FuncType(4), int(n), cdus[n], 1);
        }
        manager->CreateObjects();
    }

    // The station with a CDU-D's units in cabinet 0 as well: a DU, an FU and CUs in slots 21 and 63.
    void HoldSixTruStationWithCduD(int cabinetType)
    {
        HoldSixTruStation(cabinetType, {{64, 0, 'E'}, {65, 0, 'E'}, {66, 0, 'E'}, {66, 1, 'E'}});
        Place(FuncType(66), 0, 0, 0, 0, 21);
        Place(FuncType(66), 1, 0, 0, 0, 63);
    }

    // The page's update ended at a unit without a position: reported, nothing left pending, the buttons
    // of the steps after it unbound with their first caption, those before it bound.
    // A data error of the IDB was reported and nothing is left pending: the program goes on.
    void ExpectReported(const char* text)
    {
        EXPECT_FALSE(velk::ErrorPending());
        bool reported = false;
        for (const std::string& box : boxes)
            reported = reported || box.find(text) != std::string::npos;
        EXPECT_TRUE(reported) << text;
    }

    template <class Page>
    void ExpectEarlyEnd(std::initializer_list<UINT> bound,
                        std::initializer_list<std::pair<UINT, const char*>> later)
    {
        boxes.clear();
        WatchBoxes(3);
        views_test::PageHost<Page> host(0);
        ASSERT_TRUE(host.Open());
        ExpectReported("tmpButton != NULL");
        for (UINT id : bound)
            EXPECT_NE(host.page.Button(id)->GetWgtType(), -1) << id;
        for (const auto& [id, caption] : later)
        {
            EXPECT_EQ(host.page.Button(id)->GetWgtType(), -1) << id;
            EXPECT_EQ(host.page.Button(id)->GetText(), caption) << id;
            EXPECT_EQ(host.page.Button(id)->GetButtonState(), CViewObjectButton::kNoObject) << id;
        }
    }
};

TEST_F(CabinetPagesTest, BiraPagesBindTheirPositionsByCabinetAsTheGoldenTablesSay)
{
    HoldSixTruStationWithCduD(2);
    EXPECT_GOLDEN(Pages<CCabinetBira_View>(), "cabinet_bira.txt");
    EXPECT_GOLDEN(Pages<CCabinetBira_CduD_View>(), "cabinet_bira_cdu_d.txt");
}

TEST_F(CabinetPagesTest, BoluAndFesoPagesBindTheirPositionsByCabinetAsTheGoldenTablesSay)
{
    // Bolu: fans 2 and 3 and ACCU 0 on cabinet 0, fan 6 and ACCU 1 on cabinet 1, fan 11 on cabinet 2.
    HoldSixTruStationWithCduD(3);
    EXPECT_GOLDEN(Pages<CCabinetBolu_View>(), "cabinet_bolu.txt");
    EXPECT_GOLDEN(Pages<CCabinetBolu_CduD_View>(), "cabinet_bolu_cdu_d.txt");
    HoldSixTruStationWithCduD(4);
    EXPECT_GOLDEN(Pages<CCabinetFeso_View>(), "cabinet_feso.txt");
    EXPECT_GOLDEN(Pages<CCabinetFeso_CduD_View>(), "cabinet_feso_cdu_d.txt");
}

TEST_F(CabinetPagesTest, FipoDafoAndGaviPagesShowTheUnitsOfEveryCabinetAsTheGoldenTablesSay)
{
    // Cabinets 0 and 1 give the same page. Fipo: TRUs by their objects' slots 0 to 70 (slot 84 passed
    // over without a word), letters "Ed", "s" and "d"; SPLITTER 0 always splitter 0. Dafo and Gavi: only
    // slots 43, 57 and 71, no "Ed"; the splitter button splitter 0 as there is a splitter; Dafo's four
    // battery buttons all battery 0.
    HoldAnyCabinetStation(18);
    EXPECT_GOLDEN(Pages<CCabinetFipo_View>(1), "cabinet_fipo.txt");
    HoldAnyCabinetStation(14);
    EXPECT_GOLDEN(Pages<CCabinetDafo_View>(1), "cabinet_dafo.txt");
    HoldAnyCabinetStation(13);
    EXPECT_GOLDEN(Pages<CCabinetGavi_View>(1), "cabinet_gavi.txt");
}

TEST_F(CabinetPagesTest, DuviPageShowsInstanceZeroOfEachUnitWithTheFirstTruFunctionsLetter)
{
    // CDU 1 is never shown; TRU 0 is of RU type 36, but the letter is that of the IDB's first TRU
    // function, the prepared TRU 3 of type 7.
    HoldObjects(17, {{7, 0, 'E'},
                     {0, 0, 'E'},
                     {5, 0, 'E'},
                     {99, 0, 'E'},
                     {4, 0, 'E'},
                     {4, 1, 'E'},
                     {1, 0, 'E'},
                     {1, 3, 'P'},
                     {31, 0, 'E'}});
    Place(FuncType(1), 0, 0, 0, 0, 0);
    Place(FuncType(1), 3, 0, 0, 0, 14);
    Place(FuncType(4), 1, 0, 0, 0, 28);
    SetUnitType(FuncType(1), 0, "TRU", 1, 36);
    SetUnitType(FuncType(1), 3, "TRU", 1, 7);
    SetUnitType(FuncType(4), 0, "CDU-G", 1);
    manager->CreateObjects();
    EXPECT_GOLDEN(Pages<CCabinetDuvi_View>(1), "cabinet_duvi.txt");
}

TEST_F(CabinetPagesTest, BuxePageChoosesItsLayoutByCabinetZeroAndItsCduRowByCduZero)
{
    // Type 19, the standard PSU column, two CDUs by index on the wide row, the battery in place of the
    // lower CDUs; CXU 2 not shown, the others captioned "CXU ".
    HoldCduRowStation(19, {"CDU-G", "CDU-F"});
    EXPECT_GOLDEN(Pages<CCabinetBuxe_View>(1), "cabinet_buxe.txt");
    // Type 39: the alternative column on every cabinet's page, the FCU hidden.
    HoldCduRowStation(39, {"CDU-G", "CDU-F"});
    EXPECT_GOLDEN(Pages<CCabinetBuxe_View>(1), "cabinet_buxe_39.txt");
    // CDU 0 of type K: the narrow row, CDUs by slot.
    HoldCduRowStation(19, {"CDU-K", "CDU-K"});
    EXPECT_GOLDEN(Pages<CCabinetBuxe_View>(0), "cabinet_buxe_k.txt");

    // Four CDUs in cabinet 0: the lower positions show, the battery is hidden and stands for nothing;
    // type 11: the ACCU stands for FuncType 97.
    HoldCduRowStation(11, {"CDU-G", "CDU-G", "CDU-G", "CDU-G"});
    views_test::PageHost<CCabinetBuxe_View> host(0);
    ASSERT_TRUE(host.Open());
    EXPECT_TRUE(host.page.Button(IDC_CAB_CDU_3)->IsWindowVisible());
    EXPECT_EQ(host.page.Button(IDC_CAB_CDU_3)->GetWgtInstance(), 3);
    EXPECT_FALSE(host.page.Button(IDC_CAB_BATT)->IsWindowVisible());
    EXPECT_EQ(host.page.Button(IDC_CAB_BATT)->GetWgtType(), -1);
    EXPECT_EQ(host.page.Button(IDC_CAB_ACCU)->GetWgtType(), 97);
}

TEST_F(CabinetPagesTest, FuvoPageChoosesItsLayoutByCabinetZeroAndItsSplitterOrHcu)
{
    // Type 9 without a splitter: the standard layout with the HCU, CDUs of types G and F on the wide row.
    HoldCduRowStation(9, {"CDU-G", "CDU-F"});
    EXPECT_GOLDEN(Pages<CCabinetFuvo_View>(1), "cabinet_fuvo.txt");
    // Type 36 with a splitter: no FCU, no PSU 3, the DXU at the right edge, the TMA-CMs at 8286 and
    // 8287, the splitter in the HCU's place; CDU 0 of type K gives the narrow row, and CDU 1 of type G
    // then stands on a wide button shown beside it.
    HoldCduRowStation(36, {"CDU-K", "CDU-G"}, true);
    EXPECT_GOLDEN(Pages<CCabinetFuvo_View>(0), "cabinet_fuvo_36.txt");
    // Type 40 takes the alternative layout too.
    HoldCduRowStation(40, {"CDU-G"});
    views_test::PageHost<CCabinetFuvo_View> host(0);
    ASSERT_TRUE(host.Open());
    EXPECT_FALSE(host.page.Button(IDC_CAB_FCU)->IsWindowVisible());
    EXPECT_TRUE(host.page.Button(IDC_CAB_ALT_DXU)->IsWindowVisible());
    EXPECT_EQ(host.page.Button(IDC_CAB_ALT_DXU)->GetWgtType(), 0);
}

TEST_F(CabinetPagesTest, GexoPageShowsItsPowerRowByTheClimateSystemAndItsDrusByPlace)
{
    // DRUs by their place in the object list, captioned "DRU" (no hardware information names them
    // EDRU); two splitters that no cable reaches, both on position 0, where the later one is shown.
    const auto hold = [this](int climateSystem)
    {
        HoldObjects(32, {{7, 0, 'E'},   {0, 0, 'E'},   {80, 0, 'E'},  {32, 0, 'E'},  {10, 0, 'E'},
                         {136, 0, 'E'}, {136, 1, 'E'}, {136, 2, 'E'}, {136, 3, 'E'}, {99, 0, 'E'},
                         {99, 1, 'E'},  {118, 0, 'E'}, {118, 1, 'E'}, {1, 0, 'E'},   {1, 1, 'E'},
                         {1, 2, 'E'},   {1, 3, 'E'},   {1, 4, 'E'},   {1, 5, 'E'},   {1, 6, 'E'}});
        for (int h = 0; h < 7; ++h)
            Place(FuncType(1), h, 0, 0, 0, BYTE(14 * h));
        OMS_kolm_cabinet_info_3_0_type info;
        Kolm_GetCabinetInfo_3_0(0, &info);
        info.climateSystem = BYTE(climateSystem);
        Kolm_SetCabinetInfo_3_0(0, &info);
        manager->CreateObjects();
    };
    hold(0);
    EXPECT_GOLDEN(Pages<CCabinetGexo_View>(1), "cabinet_gexo.txt");
    // An outdoor enclosure: the ACCU's place reads "PSU" for power supply 0, the PSUs show 1 to 3.
    hold(15);
    views_test::PageHost<CCabinetGexo_View> host(0);
    ASSERT_TRUE(host.Open());
    CViewObjectButton* accu = host.page.Button(IDC_CAB_ACCU);
    EXPECT_EQ(accu->GetText(), "PSU");
    EXPECT_EQ(accu->GetWgtType(), 136);
    EXPECT_EQ(accu->GetWgtInstance(), 0);
    EXPECT_EQ(host.page.Button(IDC_CAB_PSU_0)->GetWgtInstance(), 1);
    EXPECT_EQ(host.page.Button(IDC_CAB_PSU_2)->GetWgtInstance(), 3);
}

// One-unit stations of three cabinets: cabinet 0 with two CDUs (the first of band "9/18", the second
// "19") and two TRUs (the second of band "19"), cabinets 1 and 2 with no CDU.
class MicroPagesTest : public CabinetPagesTest
{
protected:
    void HoldMicroStation(int cabinetType)
    {
        HoldObjects(cabinetType, {{7, 0, 'E'},
                                  {7, 1, 'E'},
                                  {7, 2, 'E'},
                                  {0, 0, 'E'},
                                  {4, 0, 'E'},
                                  {4, 1, 'E'},
                                  {1, 0, 'E'},
                                  {1, 1, 'E'}});
        Place(FuncType(4), 0, 0, 0, 0, 0);
        Place(FuncType(4), 1, 0, 0, 0, 28);
        Place(FuncType(1), 0, 0, 0, 0, 0);
        Place(FuncType(1), 1, 0, 0, 0, 14);
        manager->CreateObjects();
        Band(FuncType(4), 0, 3);
        Band(FuncType(4), 1, 2);
        Band(FuncType(1), 1, 2);
    }
    void Band(FuncType funcType, int instance, int frequency)
    {
        CRU_Obj* unit = manager->GetRU_Obj(funcType, instance);
        ASSERT_NE(unit, nullptr);
        unit->SetFrequency(frequency);
    }
    static void SetCabinetType(BYTE cabinet, int type)
    {
        OMS_kolm_cabinet_info_3_0_type info;
        Kolm_GetCabinetInfo_3_0(cabinet, &info);
        info.cabinetType = BYTE(type);
        Kolm_SetCabinetInfo_3_0(cabinet, &info);
    }
};

TEST_F(MicroPagesTest, OneUnitPagesShowTheMicroStationWithTheBandOfTheFirstCdu)
{
    // Goba and Gupa: the first CDU's band with "00" ("9/18" too); no CDU keeps "MICRO\nKolm", even
    // with a TRU in the cabinet. Hiva: without a CDU, the band of the TRU of the cabinet's number;
    // without that TRU the caption stays.
    HoldMicroStation(5);
    EXPECT_GOLDEN(Pages<CCabinetGoba_View>(2), "cabinet_goba.txt");
    HoldMicroStation(6);
    EXPECT_GOLDEN(Pages<CCabinetGupa_View>(2), "cabinet_gupa.txt");
    HoldMicroStation(7);
    EXPECT_GOLDEN(Pages<CCabinetHiva_View>(2), "cabinet_hiva.txt");
}

TEST_F(MicroPagesTest, HivaNamesTheStationByCabinetZerosType)
{
    const struct
    {
        int cabinet0, cabinet1;
        const char* caption; // of cabinet 1's page
        int band = 2;        // of TRU 1
    } cases[] = {
        {41, 7, "Kolm Hodu|1900"},
        {7, 41, "MICRO|Kolm|1900"},
        {41, 41, "Kolm Hodu|1900"},
        {41, 7, "Kolm Hodu|450", 4}, // band "45" is 450 MHz
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.caption);
        HoldMicroStation(c.cabinet0);
        Band(FuncType(1), 1, c.band);
        SetCabinetType(1, c.cabinet1);
        views_test::PageHost<CCabinetHiva_View> host(1);
        ASSERT_TRUE(host.Open());
        CViewObjectButton* button = host.page.Button(IDC_CAB_MICRO_HIVA);
        EXPECT_EQ(Lines(button->GetText()), c.caption);
        EXPECT_EQ(button->GetWgtType(), 6);
        EXPECT_EQ(button->GetWgtInstance(), 1);
        EXPECT_EQ(button->IsRU_Type(), 1);
    }
}

TEST_F(CabinetPagesTest, HamiPageShowsTheUnitsOfItsOwnCabinet)
{
    // Two Hami cabinets, each with its TRU (functions 0 and 4, TRU objects 0 and 1) and fans (FAN 0
    // and 2 in cabinet 0: FAN 2 shown), the main unit in cabinet 0.
    HoldObjects(12, {{7, 0, 'E'},
                     {7, 1, 'E'},
                     {0, 0, 'E'},
                     {1, 0, 'E'},
                     {1, 4, 'E'},
                     {12, 0, 'E'},
                     {12, 1, 'E'},
                     {12, 2, 'E'}});
    Place(FuncType(1), 4, 1, 0, 0, 0);
    Place(FuncType(12), 1, 1, 0, 0, 0);
    manager->CreateObjects();
    EXPECT_GOLDEN(Pages<CCabinetHami_View>(1), "cabinet_hami.txt");

    // The main unit in cabinet 1; TRU objects 0 and 1 in cabinet 0, the second keeping the button with
    // a caption of its own, not one built on the first one's; TRU object 2 in cabinet 1 is not below
    // the two cabinets and not shown.
    HoldObjects(15, {{7, 0, 'E'}, {7, 1, 'E'}, {0, 0, 'E'}, {1, 0, 'E'}, {1, 4, 'E'}, {1, 8, 'E'}});
    Place(FuncType(0), 0, 1, 0, 0, 0);
    Place(FuncType(1), 8, 1, 0, 0, 0);
    manager->CreateObjects();
    ASSERT_NE(manager->GetTRU_Obj(2), nullptr);
    EXPECT_GOLDEN(Pages<CCabinetHami_View>(1), "cabinet_hami_two_trus.txt");
}

TEST_F(CabinetPagesTest, V2PagesShowTheStationsUnitsByInstanceWhateverTheirCabinet)
{
    // Seven TRU objects (the seventh has no position), three TMA-CMs (the third not shown), two
    // splitters on position 0 (the later shown), fan 1 and PSU 3 in cabinet 1; the pages of cabinets 0
    // and 1 are the same.
    std::vector<std::tuple<int, int, char>> units = {
        {7, 0, 'E'},  {7, 1, 'E'},  {0, 0, 'E'},  {12, 0, 'E'}, {12, 1, 'E'},  {12, 2, 'E'}, {10, 0, 'E'},
        {6, 0, 'E'},  {31, 0, 'E'}, {31, 1, 'E'}, {5, 0, 'E'},  {5, 1, 'E'},   {5, 2, 'E'},  {5, 3, 'E'},
        {32, 0, 'E'}, {99, 0, 'E'}, {99, 1, 'E'}, {99, 2, 'E'}, {118, 0, 'E'}, {118, 1, 'E'}};
    for (int t = 0; t < 7; ++t)
        units.push_back({1, 2 * t, 'E'});
    for (int type : {44, 43})
    {
        HoldObjects(type, units);
        Place(FuncType(12), 1, 1, 0, 0, 0);
        Place(FuncType(5), 3, 1, 0, 0, 0);
        manager->CreateObjects();
        ASSERT_NE(manager->GetTRU_Obj(6), nullptr);
        if (type == 44)
            EXPECT_GOLDEN(Pages<CCabinetGexoV2_View>(1), "cabinet_gexo_v2.txt");
        else
            EXPECT_GOLDEN(Pages<CCabinetFazoV2_View>(1), "cabinet_fazo_v2.txt");
    }
}

TEST_F(CabinetPagesTest, GiluPagePlacesTheUnitsOfBothCabinetsByShelfAndSlot)
{
    // The main unit in shelf 6, slot 10; MCPAs of the amplifier cabinet in shelves 8, 5 and 2 (one in
    // slot 30, no position) and one of the radio cabinet, not listed; CDUs in shelves 3 and 10 and in
    // shelves 5 and 8, which have no bar; three HCUs and one splitter; TRUs in shelf 6 slot 44, shelf 3
    // slot 20, shelf 9 slot 76, and in shelf 4 and slot 21, which have no position.
    HoldObjects(20, {{7, 0, 'E'},   {7, 1, 'E'},   {0, 0, 'E'},   {80, 0, 'E'},  {123, 0, 'E'}, {123, 1, 'E'},
                     {123, 2, 'E'}, {123, 3, 'E'}, {123, 4, 'E'}, {4, 0, 'E'},   {4, 1, 'E'},   {4, 2, 'E'},
                     {4, 3, 'E'},   {107, 0, 'E'}, {107, 1, 'E'}, {107, 2, 'E'}, {118, 0, 'E'}, {1, 0, 'E'},
                     {1, 2, 'E'},   {1, 4, 'E'},   {1, 6, 'E'},   {1, 8, 'E'}});
    Place(FuncType(0), 0, 0, 0, 6, 10);
    const struct
    {
        int funcType, instance, cabinet, shelf, slot;
    } places[] = {
        {123, 0, 1, 8, 0}, {123, 1, 1, 5, 60}, {123, 2, 1, 2, 20}, {123, 3, 1, 2, 30}, {123, 4, 0, 8, 40},
        {4, 0, 0, 3, 0},   {4, 1, 0, 10, 0},   {4, 2, 0, 5, 0},    {4, 3, 1, 8, 0},    {107, 0, 0, 2, 0},
        {107, 1, 0, 5, 0}, {107, 2, 0, 8, 0},  {118, 0, 0, 7, 0},  {1, 0, 0, 6, 44},   {1, 2, 1, 3, 20},
        {1, 4, 0, 9, 76},  {1, 6, 0, 4, 20},   {1, 8, 0, 3, 21},
    };
    for (const auto& p : places)
        Place(FuncType(p.funcType), p.instance, BYTE(p.cabinet), 0, BYTE(p.shelf), BYTE(p.slot));
    SetUnitType(FuncType(4), 0, "CDU-C+", 1);
    manager->CreateObjects();
    EXPECT_GOLDEN(Pages<CCabinetGilu_View>(1), "cabinet_gilu.txt");

    // A main unit in shelf 3, slot 5 has no position.
    Place(FuncType(0), 0, 0, 0, 3, 5);
    views_test::PageHost<CCabinetGilu_View> host(0);
    ASSERT_TRUE(host.Open());
    for (const auto& row : kGiluDxu)
        for (UINT id : row)
            EXPECT_EQ(host.page.Button(id)->GetWgtType(), -1) << id;
}

// Stations of the newer series: radio units (FuncType 151) of the names given, each in the shelf and
// slot given, radio group 0 of the radio units listed, and the units given further at their places.
class SlotPairPagesTest : public CabinetPagesTest
{
protected:
    struct Radio
    {
        const char* name;
        int shelf, slot;
    };
    struct Unit
    {
        int funcType, instance, shelf, slot;
    };
    void HoldNewStation(int cabinetType, const std::vector<Radio>& radios, const std::vector<Unit>& units,
                        std::vector<int> group = {}, int powerSystem = 34)
    {
        std::vector<std::tuple<int, int, char>> functions = {{7, 0, 'E'}};
        for (std::size_t n = 0; n < radios.size(); ++n)
            functions.push_back({151, int(n), 'E'});
        for (const Unit& unit : units)
            functions.push_back({unit.funcType, unit.instance, 'E'});
        // Radio units are made with a main unit of integrated radios and a transceiver controller.
        if (!radios.empty())
            functions.push_back({153, 0, 'E'});
        if (!group.empty())
            functions.push_back({158, 0, 'E'});
        HoldObjects(cabinetType, functions, nullptr, powerSystem);
        if (!radios.empty())
            SetUnitType(FuncType(0), 0, "DUG", 4);
        for (std::size_t n = 0; n < radios.size(); ++n)
        {
            Place(FuncType(151), int(n), 0, 0, BYTE(radios[n].shelf), BYTE(radios[n].slot));
            SetUnitType(FuncType(151), int(n), radios[n].name, 1);
        }
        for (const Unit& unit : units)
            Place(FuncType(unit.funcType), unit.instance, 0, 0, BYTE(unit.shelf), BYTE(unit.slot));
        if (!group.empty())
        {
            REG_ConfigurationType reg{};
            reg.noOfGroups = 1;
            reg.groups[0].noOfUnits = BYTE(group.size());
            for (std::size_t n = 0; n < group.size(); ++n)
                reg.groups[0].units[n] = FuncId{FuncType(151), BYTE(group[n])};
            ASSERT_EQ(app->SetKolm_REG_Configuration(reg), srOK);
        }
        manager->CreateObjects();
    }
    // The support units at their fixed positions.
    static std::vector<Unit> SupportUnits()
    {
        return {{142, 0, 0, 0}, {143, 0, 0, 0}, {12, 0, 0, 0}, {12, 1, 0, 0}, {12, 3, 0, 0}};
    }
};

TEST_F(SlotPairPagesTest, JiruPageShowsShelf12sPairsThePowerRowAndTheRemoteRadios)
{
    // Without a main unit and radios: pair 0 as two narrow buttons, pairs 1 to 6 wide, no remote.
    HoldNewStation(52, {}, SupportUnits());
    EXPECT_GOLDEN(Pages<CCabinetJiru_View>(0), "cabinet_jiru_empty.txt");

    // The main unit in shelf 12, slot 4: pair 1 turns narrow; radio 0 in slot 3 binds the pair's wide
    // button, which stays hidden. Radio 1 (a name without a blank) in slot 2 turns pair 0 wide. Radios 2
    // and 5 are remote; 3 and 4 form radio group 0, shown once, for radio 3. PSU 0 in shelf 22, slot 2;
    // PSU 1 in slot 10 and PSU 2 in shelf 21 get no button; PDU 0 in slot 5, while PDU 3 (not below
    // the two PDU functions) is not looked at; BFU 0 in slot 9, BFU 1 not looked at.
    std::vector<Unit> units = SupportUnits();
    const std::vector<Unit> power = {{0, 0, 12, 4},   {5, 0, 22, 2},   {5, 1, 22, 10}, {5, 2, 21, 3},
                                     {144, 0, 22, 5}, {144, 3, 22, 6}, {6, 0, 22, 9},  {6, 1, 22, 8}};
    units.insert(units.end(), power.begin(), power.end());
    const std::vector<Radio> radios = {{"RUS 01", 12, 3}, {"MRUS", 12, 2}, {"RRU 22", 0, 0},
                                       {"VAV 1", 0, 0},   {"VAV 1", 0, 0}, {"RRU", 0, 0}};
    HoldNewStation(52, radios, units, {3, 4});
    EXPECT_GOLDEN(Pages<CCabinetJiru_View>(0), "cabinet_jiru.txt");

    // On type 54 a radio in the cabinet is captioned "RUG"; a main unit in shelf 1, slot 3 is on 8525.
    units[5] = {0, 0, 1, 3};
    HoldNewStation(54, {{"RUS 01", 12, 6}, {"RUS 02", 12, 14}}, units);
    views_test::PageHost<CCabinetJiru_View> host(1);
    ASSERT_TRUE(host.Open());
    for (UINT id : {kJiruPairs[2].wide, kJiruPairs[6].wide})
        EXPECT_EQ(Lines(host.page.Button(id)->GetText()), "R|U|G|8/19") << id;
    EXPECT_EQ(host.page.Button(kJiruMainUnit[2])->GetWgtType(), 0);
}

TEST_F(SlotPairPagesTest, JokaPagePlacesByShelfAndShowsShelfOnesPowerWithPowerSystem38)
{
    // PSU 0 in shelf 1, slot 3, PSU 1 in shelf 2, slot 3, BFU 0 in shelf 1, slot 1; the main unit in
    // shelf 11, slot 1; radio 0 in shelf 3, slot 5, radio 3 in shelf 23, slot 1, radio 1 in shelf 2 and
    // radio 2 in slot 15 are not shown, nor is radio 6, past the six looked at; radio 5 has an empty
    // name.
    std::vector<Unit> units = SupportUnits();
    const std::vector<Unit> more = {{5, 0, 1, 3}, {5, 1, 2, 3}, {6, 0, 1, 1}, {0, 0, 11, 1}};
    units.insert(units.end(), more.begin(), more.end());
    const std::vector<Radio> radios = {{"RUS 01", 3, 5},  {"RUS 01", 2, 3}, {"RUS 01", 11, 15},
                                       {"RUS 01", 23, 1}, {"RRU 22", 0, 0}, {"", 11, 9},
                                       {"RUS 01", 11, 7}};
    HoldNewStation(48, radios, units, {}, 38);
    EXPECT_GOLDEN(Pages<CCabinetJoka_View>(0), "cabinet_joka_38.txt");

    // Another power system: the shelf-1 positions stay hidden, their units bound to them.
    HoldNewStation(48, radios, units);
    {
        views_test::PageHost<CCabinetJoka_View> host(0);
        ASSERT_TRUE(host.Open());
        for (UINT id : kJokaPowerShelf1)
            EXPECT_FALSE(host.page.Button(id)->IsWindowVisible()) << id;
        EXPECT_FALSE(host.page.GetDlgItem(IDC_JOKA_SHELF_1_POWER)->IsWindowVisible());
        EXPECT_EQ(host.page.Button(kJokaPowerShelf1[0])->GetWgtType(), 6);
        EXPECT_EQ(host.page.Button(kJokaPowerShelf1[2])->GetWgtType(), 5);
        EXPECT_EQ(Lines(host.page.Button(kJokaPowerShelf2[2])->GetText()), "PSU");
    }

    // The main unit in shelf 13, slot 2: "DUG" on one line.
    units.back() = {0, 0, 13, 2};
    HoldNewStation(55, radios, units);
    views_test::PageHost<CCabinetJoka_View> host(0);
    ASSERT_TRUE(host.Open());
    CViewObjectButton* main = host.page.Button(kJokaMainUnit[1]);
    EXPECT_EQ(main->GetWgtType(), 0);
    EXPECT_EQ(main->GetText(), "DUG");
    EXPECT_EQ(main->GetTextFlag(), btfUnchanged);
}

TEST_F(SlotPairPagesTest, KevoV2PagesOpenPairOneAndPlaceTheMainUnitRadiosAndPowerByShelfAndSlot)
{
    // Without a main unit: pair 1 of both rows open, pairs 2 to 7 closed, no radio-unit position.
    HoldNewStation(53, {}, SupportUnits());
    EXPECT_GOLDEN(Pages<CCabinetKevoV2_View>(0), "cabinet_kevov2_empty.txt");

    // The main unit in shelf 1, slot 5 opens pair 3 of row A. Radio units 0 and 2 take the first two
    // radio-unit positions, radio 1 the wide button of row A's pair 7, radio 3 ("RUS 100") pair 1 of
    // row C, which closes; radio 4 has no blank; radio 5 in slot 15 and radio 6 (past the six looked
    // at) are not shown. PDU 0 and PSU 0 share the power row's slot 2 (the PSU shows); PDUs 1 and 2 on
    // the PDU positions of shelves 11 and 31; BFU 0 in slot 5, PSU 1 in slot 9.
    std::vector<Unit> units = SupportUnits();
    const std::vector<Unit> more = {{0, 0, 1, 5},    {144, 0, 41, 2}, {5, 0, 41, 2}, {144, 1, 11, 1},
                                    {144, 2, 31, 1}, {6, 0, 41, 5},   {5, 1, 41, 9}};
    units.insert(units.end(), more.begin(), more.end());
    const std::vector<Radio> radios = {{"RRU 22", 0, 0},   {"RUS 01", 1, 14}, {"RRU 23", 0, 0},
                                       {"RUS 100", 21, 1}, {"MRUS", 21, 6},   {"RUS 05", 1, 15},
                                       {"RRU 24", 0, 0}};
    HoldNewStation(53, radios, units);
    EXPECT_GOLDEN(Pages<CCabinetKevoV2_View>(0), "cabinet_kevov2.txt");
    {
        views_test::PageHost<CCabinetKevoV2_View> host(0);
        ASSERT_TRUE(host.Open());
        EXPECT_EQ(host.page.GetParent()->GetWindowText(), "Cabinet View");
        EXPECT_EQ(Lines(host.page.Button(kKevoV2RowC[0].wide)->GetText()), "R|U|S|100||8/19")
            << "the number after the blank, whatever its length";
        EXPECT_EQ(host.page.Button(kKevoV2Sru[1])->GetWgtType(), 5) << "a PSU takes the PDU's position";
        EXPECT_EQ(host.page.Button(kKevoV2Sru[4])->GetWgtType(), 6);
        EXPECT_EQ(host.page.Button(kKevoV2PduB100)->GetText(), "PDU");
    }

    // A radio in the main unit's pair 1 closes it over the main unit; one in pair 2 beside a main unit
    // in slot 3 stays on the hidden wide button. On type 50 radios are captioned "RUG".
    units[5] = {0, 0, 21, 3};
    HoldNewStation(50, {{"RUS 01", 21, 4}, {"RUS 02", 1, 2}}, units);
    {
        views_test::PageHost<CCabinetKevoV2_View> host(0);
        ASSERT_TRUE(host.Open());
        EXPECT_TRUE(host.page.Button(kKevoV2RowC[1].first)->IsWindowVisible());
        EXPECT_FALSE(host.page.Button(kKevoV2RowC[1].wide)->IsWindowVisible());
        EXPECT_EQ(host.page.Button(kKevoV2RowC[1].wide)->GetWgtType(), 151);
        EXPECT_TRUE(host.page.Button(kJokaRows[0][0].wide)->IsWindowVisible());
        EXPECT_FALSE(host.page.Button(kJokaRows[0][0].second)->IsWindowVisible());
        EXPECT_EQ(Lines(host.page.Button(kJokaRows[0][0].wide)->GetText()), "R|U|G|8/19");
    }

    // Three VAV units of one group whose first is radio 1: one position, bound to the group.
    std::vector<Unit> withMainUnit = SupportUnits();
    withMainUnit.push_back({0, 0, 1, 1});
    HoldNewStation(53, {{"VAV 1", 0, 0}, {"VAV 1", 0, 0}, {"VAV 1", 0, 0}}, withMainUnit, {1, 0, 2});
    views_test::PageHost<CCabinetKevoV2_View> host(0);
    ASSERT_TRUE(host.Open());
    EXPECT_TRUE(host.page.Button(kKevoV2Dadi[0])->IsWindowVisible());
    EXPECT_EQ(host.page.Button(kKevoV2Dadi[0])->GetWgtType(), 158);
    EXPECT_FALSE(host.page.Button(kKevoV2Dadi[1])->IsWindowVisible());
}

TEST_F(SlotPairPagesTest, KevoV2PageOfMinus48VoltsShowsTheSameUnitsInTheSameRowsAndItsThreePduPositions)
{
    // The shelves as the station reports them for such a cabinet: 21 and 41 for the rows, 31, 51 and
    // 11 for the PDU positions.
    std::vector<Unit> units = SupportUnits();
    const std::vector<Unit> more = {{0, 0, 21, 5}, {144, 0, 31, 1}, {144, 1, 51, 1}, {144, 2, 11, 1}};
    units.insert(units.end(), more.begin(), more.end());
    HoldNewStation(53, {{"RUS 01", 21, 14}, {"RRU 22", 0, 0}, {"RUS 02", 41, 7}}, units, {}, 33);
    EXPECT_GOLDEN(Pages<CCabinetKevoV2_48_View>(0), "cabinet_kevov2_48.txt");
    views_test::PageHost<CCabinetKevoV2_48_View> host(0);
    ASSERT_TRUE(host.Open());
    EXPECT_EQ(host.page.Button(kJokaRows[0][2].first)->GetWgtType(), 0) << "the main unit in row A";
    EXPECT_EQ(host.page.Button(kJokaRows[0][6].wide)->GetWgtType(), 151);
    EXPECT_EQ(host.page.Button(kKevoV2RowC[3].wide)->GetWgtType(), 151);
    EXPECT_EQ(host.page.Button(kKevoV2_48Dadi[0])->GetWgtType(), 151);
    for (UINT id : {kKevoV2PduB100, kKevoV2PduD100, kKevoV2PduAX100})
    {
        EXPECT_EQ(host.page.Button(id)->GetWgtType(), 144) << id;
        EXPECT_EQ(host.page.Button(id)->GetTextFlag(), btfLineFeeds) << id;
    }
}

TEST_F(SlotPairPagesTest, KevoV2PagesDrawTheirTemplatesAtTheirDialogUnits)
{
    std::vector<Unit> units = SupportUnits();
    const std::vector<Unit> more = {
        {0, 0, 1, 5}, {144, 0, 41, 1}, {5, 0, 41, 2}, {6, 0, 41, 3}, {144, 1, 11, 1}};
    units.insert(units.end(), more.begin(), more.end());
    const std::vector<Radio> radios = {{"RUS 01", 1, 9}, {"RUS 02", 21, 3}, {"RRU 22", 0, 0}};
    HoldNewStation(53, radios, units);
    ExpectPicture<CCabinetKevoV2_View>("cabinet_kevov2.png");
    units[5] = {0, 0, 21, 5};
    HoldNewStation(53, {{"RUS 01", 21, 9}, {"RUS 02", 41, 3}, {"RRU 22", 0, 0}}, units, {}, 33);
    ExpectPicture<CCabinetKevoV2_48_View>("cabinet_kevov2_48.png");
}

// The twins of eight slot pairs: the same units give the same bindings on their own ids.
class TwinPagesTest : public SlotPairPagesTest
{
protected:
    // A RUS cabinet: the main unit in shelf 1, slot 15; radios in shelf 21, slots 16 and 17, then two
    // remote radios and radio group 0 of radios 4 and 5, radio 6 past the six looked at; PDU 0 and PSU 0
    // on the PDU position (the PSU shows), PSU 1 in row E's slot 16, PDUs 1 and 2 in row D's slots 9 and
    // 10, BFU 0 in shelf 21, BFU 1 in row E's slot 3; fan group 7.
    void HoldRusCabinet()
    {
        std::vector<Unit> units = SupportUnits();
        const std::vector<Unit> more = {{12, 7, 0, 0},    {0, 0, 1, 15},  {144, 0, 11, 1},
                                        {5, 0, 11, 1},    {5, 1, 41, 16}, {144, 1, 31, 9},
                                        {144, 2, 31, 10}, {6, 0, 21, 4},  {6, 1, 41, 3}};
        units.insert(units.end(), more.begin(), more.end());
        HoldNewStation(61,
                       {{"RUS 01", 21, 16},
                        {"RUS 02", 21, 17},
                        {"RRU 22", 0, 0},
                        {"RRU 23", 0, 0},
                        {"VAV 1", 0, 0},
                        {"VAV 1", 0, 0},
                        {"RRU 24", 0, 0}},
                       units, {4, 5});
    }
    // A RUG cabinet: the main unit in shelf 21, slot 2, a radio in shelf 1, slot 2, a PDU in shelf 11,
    // slot 1.
    void HoldRugCabinet()
    {
        std::vector<Unit> units = SupportUnits();
        units.push_back({0, 0, 21, 2});
        units.push_back({144, 0, 11, 1});
        HoldNewStation(60, {{"RUS 01", 1, 2}}, units);
    }
    template <class Page> std::string BothCabinets()
    {
        HoldRusCabinet();
        std::string table = "RUS cabinet\n" + Pages<Page>(0);
        HoldRugCabinet();
        return table + "RUG cabinet\n" + Pages<Page>(0);
    }
};

TEST_F(TwinPagesTest, KaluAndJufePagesPlaceByShelfAndSlotAsTheGoldenTablesSay)
{
    EXPECT_GOLDEN(BothCabinets<CCabinetKalu_View>(), "cabinet_kalu.txt");
    EXPECT_GOLDEN(BothCabinets<CCabinetJufe_View>(), "cabinet_jufe.txt");
}

TEST_F(TwinPagesTest, TwinsShowSevenRemoteRadiosOnTheirSixPositions)
{
    std::vector<Unit> units = SupportUnits();
    units.push_back({0, 0, 1, 1});
    HoldNewStation(59, std::vector<Radio>(7, Radio{"RRU 22", 0, 0}), units);
    auto check = [](CCabinetKalu_View& page, std::span<const UINT> dadi)
    {
        for (std::size_t n = 0; n < dadi.size(); ++n)
        {
            CViewObjectButton* button = page.Button(dadi[n]);
            EXPECT_TRUE(button->IsWindowVisible()) << n;
            EXPECT_EQ(button->GetWgtInstance(), int(n)) << n;
        }
    };
    {
        views_test::PageHost<CCabinetKalu_View> host(0);
        ASSERT_TRUE(host.Open());
        check(host.page, kKaluDadi);
    }
    views_test::PageHost<CCabinetJufe_View> host(0);
    ASSERT_TRUE(host.Open());
    check(host.page, kJufeDadi);
}

TEST_F(TwinPagesTest, TwinsKeepPositionsWithoutAControlOutOfDrawingSelectionAndCommands)
{
    HoldRusCabinet();
    for (bool kalu : {true, false})
    {
        SCOPED_TRACE(kalu ? "Kalu" : "Jufe");
        views_test::PageHost<CCabinetKalu_View> kaluHost(0);
        views_test::PageHost<CCabinetJufe_View> jufeHost(0);
        CCabinetKalu_View& page = kalu ? kaluHost.page : jufeHost.page;
        ASSERT_TRUE(kalu ? kaluHost.Open() : jufeHost.Open());
        EXPECT_EQ(page.GetWidgetArray().GetSize(), 90);
        // Kalu's second PDU position has a command id its template lacks.
        EXPECT_EQ(page.Button(8861), nullptr);
        page.SendMessage(WM_COMMAND, MAKEWPARAM(8861, BN_CLICKED), 0);
        EXPECT_EQ(page.GetSelectedButton(), nullptr);
        // PDU 2 in row D's slot 10 and BFU 0 in shelf 21 have no position: selecting them selects
        // nothing.
        for (CBaseObject* object : {static_cast<CBaseObject*>(manager->GetPDU_Obj(2)),
                                    static_cast<CBaseObject*>(manager->GetBFU_Obj(0))})
        {
            ASSERT_NE(object, nullptr);
            page.SelectObject(object);
            EXPECT_EQ(page.GetSelectedButton(), nullptr);
        }
        page.SelectObject(manager->GetPDU_Obj(1));
        ASSERT_NE(page.GetSelectedButton(), nullptr);
        EXPECT_EQ(page.GetSelectedButton()->GetDlgCtrlID(), int((kalu ? kKaluRowD : kJufeRowD)[8]));
    }
}

TEST_F(CabinetPagesTest, NewerTemplatesHoldTheirPositionsAndTheStaticsThatDrawTheCabinet)
{
    struct Case
    {
        UINT id;
        std::size_t buttons, bodies, frames, outlines;
    };
    // Kalu's row A has a frame but no white rectangle; the main-remote frame is the one the page
    // widens.
    const Case cases[] = {
        {CCabinetKalu_View::kTemplate, 90, 4, 5, 3},     {CCabinetJufe_View::kTemplate, 90, 5, 5, 3},
        {CCabinetKusi_View::kTemplate, 34, 2, 3, 2},     {CCabinetLafe_View::kTemplate, 10, 0, 1, 0},
        {CCabinetMainRemoteView::kTemplate, 4, 0, 1, 0},
    };
    for (const Case& c : cases)
    {
        const velk::ui::DialogTemplate* page = velk::ui::FindDialogTemplate(nullptr, c.id);
        ASSERT_NE(page, nullptr) << c.id;
        std::set<int> buttons;
        std::size_t bodies = 0, frames = 0, outlines = 0;
        for (const velk::ui::DialogControl& control : page->controls)
        {
            if (control.kind == velk::ui::ControlKind::kButton)
                EXPECT_TRUE(buttons.insert(control.id).second) << control.id;
            else
            {
                const DWORD style = control.style & 0xFFFF;
                bodies += style == 0x6;
                frames += style == 0x7;
                outlines += style == 0x207;
            }
        }
        EXPECT_EQ(buttons.size(), c.buttons) << c.id;
        EXPECT_EQ(bodies, c.bodies) << c.id;
        EXPECT_EQ(frames, c.frames) << c.id;
        EXPECT_EQ(outlines, c.outlines) << c.id;
    }
}

TEST_F(TwinPagesTest, TwinPagesDrawTheirTemplatesAtTheirDialogUnits)
{
    std::vector<Unit> units = SupportUnits();
    const std::vector<Unit> more = {{0, 0, 1, 5}, {144, 0, 11, 1}, {5, 0, 41, 2}, {6, 0, 31, 3}};
    units.insert(units.end(), more.begin(), more.end());
    HoldNewStation(59, {{"RUS 01", 1, 9}, {"RUS 02", 21, 3}, {"RRU 22", 0, 0}}, units);
    ExpectPicture<CCabinetKalu_View>("cabinet_kalu.png");
    ExpectPicture<CCabinetJufe_View>("cabinet_jufe.png");
}

TEST_F(SlotPairPagesTest, KusiPageShowsRowAThePduAndItsRemoteRadiosByTheirIdbNames)
{
    // The main unit in slot 14 opens pair 7; two remote radios of four-letter names; PDU 0 on the PDU
    // position, PDU 1 in shelf 31 nowhere.
    std::vector<Unit> units = SupportUnits();
    const std::vector<Unit> more = {{0, 0, 1, 14}, {144, 0, 31, 1}, {144, 1, 11, 1}};
    units.insert(units.end(), more.begin(), more.end());
    HoldNewStation(63, {{"RRUS 12", 0, 0}, {"RRUW 01", 0, 0}}, units);
    std::string table = Pages<CCabinetKusi_View>(0);
    // The main unit in slot 15 has no position; radio group 0 of radios 1 and 2 is shown once, after
    // radio 0.
    units[5] = {0, 0, 1, 15};
    HoldNewStation(63, {{"RRUS 12", 0, 0}, {"VAV 1", 0, 0}, {"VAV 1", 0, 0}}, units, {1, 2});
    EXPECT_GOLDEN(table + Pages<CCabinetKusi_View>(0), "cabinet_kusi.txt");
}

TEST_F(SlotPairPagesTest, KusiPageEndsItsRadiosAtANameOfNeitherRemoteKindAndTheProgramGoesOn)
{
    std::vector<Unit> units = SupportUnits();
    units.push_back({0, 0, 1, 3});
    HoldNewStation(63, {{"RUS 01", 0, 0}, {"RRUS 12", 0, 0}}, units);
    boxes.clear();
    WatchBoxes(3);
    views_test::PageHost<CCabinetKusi_View> host(0);
    ASSERT_TRUE(host.Open());
    ExpectReported("strName.Find(\"RRU\") != -1 || strName.Find(\"VAV\") != -1");
    EXPECT_EQ(host.page.Button(kKusiRowA[1].first)->GetWgtType(), 0) << "the main unit placed before stays";
    for (UINT id : kKusiDadi)
    {
        EXPECT_EQ(host.page.Button(id)->GetWgtType(), -1) << id;
        EXPECT_FALSE(host.page.Button(id)->IsWindowVisible()) << id;
    }
    EXPECT_EQ(host.page.GetWidgetArray().GetSize(), 34);
}

TEST_F(CabinetPagesTest, MainRemotePageWidensItsFrameByOneStepForEachRadioUnitShownAfterTheFirst)
{
    const QRect frame = velk::ui::DialogUnitsToPixels(51, 42, 104, 89);
    const int step = velk::ui::DialogUnitsToPixels(95, 49, 55, 75).width() + 5;
    struct Case
    {
        const char* what;
        std::vector<int> trus;
        int steps;
        std::vector<const char*> captions; // of 8209, 8278, 8279; "" for a hidden one
        int band = -1;                     // of TRU 0; -1 leaves it
    };
    const Case cases[] = {
        {"no TRU", {}, 0, {"RRU", "", ""}},
        {"three", {0, 1, 2}, 2, {"RRU|8/1900", "RRU|8/1900", "RRU|8/1900"}},
        {"four", {0, 1, 2, 3}, 2, {"RRU|8/1900", "RRU|8/1900", "RRU|8/1900"}},
        // Instances are counted by the highest: the loop reaches TRU 2.
        {"instances 0 and 2", {0, 2}, 1, {"RRU|8/1900", "", "RRU|8/1900"}},
        {"band 45", {0}, 0, {"RRU|450", "", ""}, 4},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // TRU n of these cabinets holds transceiver functions 2n and 2n + 1.
        std::vector<std::tuple<int, int, char>> functions = {{7, 0, 'E'}, {0, 0, 'E'}};
        for (int t : c.trus)
            functions.push_back({1, 2 * t, 'E'});
        HoldObjects(34, functions);
        if (c.band >= 0)
            manager->GetRU_Obj(FuncType(1), 0)->SetFrequency(c.band);
        views_test::PageHost<CCabinetMainRemoteView> host(0);
        ASSERT_TRUE(host.Open());
        EXPECT_EQ(host.page.GetWidgetArray().GetSize(), 4);
        EXPECT_EQ(host.page.Button(IDC_CAB_IXU)->GetWgtType(), 0);
        EXPECT_EQ(Lines(host.page.Button(IDC_CAB_IXU)->GetText()), "MU");
        const UINT radios[] = {IDC_CAB_RRU_0, IDC_CAB_RRU_1, IDC_CAB_RRU_2};
        for (int i = 0; i < 3; ++i)
        {
            CViewObjectButton* button = host.page.Button(radios[i]);
            const std::string caption = c.captions[std::size_t(i)];
            EXPECT_EQ(button->IsWindowVisible(), i == 0 || !caption.empty()) << i;
            if (caption.empty())
                continue;
            EXPECT_EQ(Lines(button->GetText()), caption) << i;
            const bool bound = caption != "RRU" || !c.trus.empty();
            EXPECT_EQ(button->GetWgtType(), bound ? 1 : -1) << i;
            EXPECT_EQ(button->GetTextFlag(), bound ? btfLineFeeds : btfVertical) << i;
        }
        RECT placed;
        host.page.GetDlgItem(IDC_CAB_MAIN_REMOTE_FRAME)->GetWindowRect(&placed);
        host.page.ScreenToClient(&placed);
        EXPECT_EQ(velk::ui::CRect(placed),
                  velk::ui::CRect(frame.left(), frame.top(), frame.left() + frame.width() + c.steps * step,
                                  frame.top() + frame.height()));
    }
    HoldObjects(34, {{7, 0, 'E'}, {0, 0, 'E'}, {1, 0, 'E'}, {1, 2, 'E'}, {1, 4, 'E'}});
    ExpectPicture<CCabinetMainRemoteView>("cabinet_main_remote.png");
}

TEST_F(SlotPairPagesTest, LafePageTakesOverARadioUnitPositionForEachRemoteRadioUpToSix)
{
    // Three remote radio units, the last named without a blank: positions 0 to 2, the others plain.
    std::vector<Unit> units = SupportUnits();
    units.push_back({0, 0, 1, 2});
    HoldNewStation(51, {{"RRU 22", 0, 0}, {"RRU 23", 0, 0}, {"RRUS", 0, 0}}, units);
    std::string table = Pages<CCabinetLafe_View>(0);
    // Seven: the first six.
    std::vector<Radio> seven(7, Radio{"RRU 22", 0, 0});
    HoldNewStation(51, seven, units);
    EXPECT_GOLDEN(table + Pages<CCabinetLafe_View>(0), "cabinet_lafe.txt");

    // A plain position is neither drawn by the page nor reached by a command.
    HoldNewStation(51, {{"RRU 22", 0, 0}}, units);
    views_test::PageHost<CCabinetLafe_View> host(0);
    ASSERT_TRUE(host.Open());
    EXPECT_EQ(host.page.GetWidgetArray().GetSize(), 5);
    host.page.SendMessage(WM_COMMAND, MAKEWPARAM(kLafeDadi[1], BN_CLICKED), 0);
    EXPECT_EQ(host.page.GetSelectedButton(), nullptr);
    host.page.SendMessage(WM_COMMAND, MAKEWPARAM(kLafeDadi[0], BN_CLICKED), 0);
    EXPECT_EQ(host.page.GetSelectedButton(), host.page.Button(kLafeDadi[0]));
}

TEST_F(SlotPairPagesTest, LafePageShowsTheMainUnitOnlyInShelfOneSlotOneOrTwo)
{
    const struct
    {
        int shelf, slot;
        int dug; // the position showing it; -1 none
    } cases[] = {{1, 1, 0}, {1, 2, 1}, {1, 3, -1}, {2, 1, -1}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.shelf << "/" << c.slot);
        HoldNewStation(51, {}, {{0, 0, c.shelf, c.slot}});
        views_test::PageHost<CCabinetLafe_View> host(0);
        ASSERT_TRUE(host.Open());
        for (int k = 0; k < 2; ++k)
        {
            CViewObjectButton* button = host.page.Button(kLafeDug[k]);
            EXPECT_EQ(button->GetWgtType(), k == c.dug ? 0 : -1) << k;
            EXPECT_EQ(button->GetText(), k == c.dug ? "DUG" : " ") << k;
        }
    }
}

TEST_F(SlotPairPagesTest, KusiAndLafePagesDrawTheirTemplatesAtTheirDialogUnits)
{
    std::vector<Unit> units = SupportUnits();
    const std::vector<Unit> more = {{0, 0, 1, 5}, {144, 0, 11, 1}};
    units.insert(units.end(), more.begin(), more.end());
    HoldNewStation(63, {{"RRUS 12", 0, 0}, {"RRUW 01", 0, 0}}, units);
    ExpectPicture<CCabinetKusi_View>("cabinet_kusi.png");
    units[5] = {0, 0, 1, 1};
    HoldNewStation(51, std::vector<Radio>(6, Radio{"RRU 22", 0, 0}), units);
    ExpectPicture<CCabinetLafe_View>("cabinet_lafe.png");
}

// The shelf-based pages: the station's shelf records written into the IDB, and each shelf's slots as a
// table (shelf id and slots, then each slot with its object, caption and span).
class ShelfPagesTest : public SlotPairPagesTest
{
protected:
    using Record = idb_builder::ShelfRecord;
    static void WriteShelfRecords(const std::vector<Record>& records)
    {
        ASSERT_TRUE(idb_builder::WriteShelfRecords(*global_IDB, records));
    }
    template <class Page> static std::string Shelves(Page& page)
    {
        std::string table;
        const CArray<CViewObjectButton*>& widgets = page.GetWidgetArray();
        for (INT_PTR i = 0; i < widgets.GetSize(); ++i)
        {
            auto* area = dynamic_cast<shelf*>(widgets[i]);
            if (area == nullptr || area->GetShelfId() < 0)
                continue;
            table += "shelf " + std::to_string(area->GetShelfId()) + " slots " +
                     std::to_string(area->GetNoOfSlots()) + "\n";
            for (int k = 1; k <= area->GetNoOfSlots(); ++k)
            {
                const cabinetRu& slot = *area->GetSlot(k);
                if (!slot.IsOccupied())
                    continue;
                if (slot.GetRU() == nullptr)
                    continue;
                CString row;
                row.Format("  slot %d type %d instance %d \"%s\" flag %d span %d\n", k, slot.GetWgtType(),
                           slot.GetWgtInstance(), Lines(slot.GetText()).c_str(), slot.GetTextFlag(),
                           slot.GetSpan());
                table += row.GetString();
            }
        }
        return table;
    }
    template <class Page> std::string OpenShelves()
    {
        views_test::PageHost<Page> host(0);
        EXPECT_TRUE(host.Open());
        return Shelves(host.page);
    }
};

TEST_F(ShelfPagesTest, KoruPageLaysItsShelvesFromTheRecordsAndMirrorsThePowerSlots)
{
    // Without shelf records only the single-slot shelves: no main unit, PDU or PSU.
    std::vector<Unit> units = SupportUnits();
    const std::vector<Unit> power = {
        {0, 0, 1, 1}, {144, 0, 1, 1}, {5, 0, 1, 1}, {5, 1, 2, 3}, {144, 1, 255, 2}};
    units.insert(units.end(), power.begin(), power.end());
    HoldNewStation(57, {}, units);
    EXPECT_GOLDEN(OpenShelves<CCabinetKoru_View>(), "cabinet_koru_no_records.txt");

    // Shelf 1 of ten slots: the PDU of slot 1 in slot 10, the PSU of slot 1 in slot 9, the main unit in
    // slot 1; shelf 2 of six: PSU 1 of slot 3 in slot 7, beyond it. Seven radio units: six positions.
    std::vector<Radio> radios;
    for (int n = 0; n < 7; ++n)
        radios.push_back({n % 2 == 0 ? "RRU 22" : "RRU 23", 0, 0});
    HoldNewStation(57, radios, units);
    WriteShelfRecords({{1, 10, 0}, {2, 6, 1}, {5, 4, 0}});
    EXPECT_GOLDEN(OpenShelves<CCabinetKoru_View>(), "cabinet_koru.txt");

    // With -48 VDC the record of position 2 lays out shelf 122: the main unit and the PDUs of a known
    // shelf at their own slots, one character a line; shelf 2 stays empty.
    units[5] = {0, 0, 1, 2};
    HoldNewStation(57, {}, units, {}, 33);
    WriteShelfRecords({{1, 8, 0}, {2, 6, 0}});
    EXPECT_GOLDEN(OpenShelves<CCabinetKoru_View>(), "cabinet_koru_48.txt");
}

TEST_F(ShelfPagesTest, KoruPageEndsItsRadiosAtANameItHasNoPlaceForAndTheProgramGoesOn)
{
    std::vector<Unit> units = SupportUnits();
    units.push_back({0, 0, 1, 1});
    HoldNewStation(57, {{"RRU 22", 0, 0}, {"XYZ 1", 0, 0}, {"RRU 23", 0, 0}}, units);
    const std::string shelves = OpenShelves<CCabinetKoru_View>();
    EXPECT_NE(shelves.find("shelf 106 slots 1\n  slot 1 type 151 instance 0"), std::string::npos) << shelves;
    EXPECT_EQ(shelves.find("instance 2 \"R"), std::string::npos) << "the placement ended at radio 1";
    // The page opens again: nothing ended the program.
    EXPECT_EQ(OpenShelves<CCabinetKoru_View>(), shelves);
}

TEST_F(ShelfPagesTest, KixaPagePutsARadioOverTwoSlotsAndFindsItsSlotsByTheirIds)
{
    // RUS 0 in shelf 11, slot 3 covers slots 3 and 4; RUS 1 in slot 4 and RUS 2 in the last slot are
    // not shown; radio unit 3 on the first radio-unit position; the main unit in shelf 11 one character
    // a line; a PDU in shelf 1, slot 2.
    std::vector<Unit> units = SupportUnits();
    const std::vector<Unit> more = {{0, 0, 11, 1}, {144, 0, 1, 2}, {5, 0, 21, 6}};
    units.insert(units.end(), more.begin(), more.end());
    HoldNewStation(56, {{"RUS 01", 11, 3}, {"RUS 02", 11, 4}, {"RUS 03", 11, 8}, {"RRU 22", 0, 0}}, units);
    WriteShelfRecords({{11, 8, 0}, {1, 4, 0}, {21, 6, 0}});
    views_test::PageHost<CCabinetKixa_View> host(0);
    ASSERT_TRUE(host.Open());
    EXPECT_GOLDEN(Shelves(host.page), "cabinet_kixa.txt");

    // A click on a bound slot selects its object; on an empty one the footer says it has none.
    shelf& radios = host.page.Shelf(1);
    host.page.SendMessage(WM_COMMAND, MAKEWPARAM(radios.GetSlot(3)->GetId(), BN_CLICKED), 0);
    EXPECT_NE(LastSelectedFooter(), "<none>");
    host.page.SendMessage(WM_COMMAND, MAKEWPARAM(radios.GetSlot(6)->GetId(), BN_CLICKED), 0);
    EXPECT_EQ(LastMessageFooter(), "Object is not available");
}

TEST_F(ShelfPagesTest, ShelfPagesDrawTheirShelvesOverTheirPlaceholders)
{
    std::vector<Unit> units = SupportUnits();
    const std::vector<Unit> more = {{0, 0, 1, 1}, {144, 0, 1, 1}, {5, 0, 2, 2}};
    units.insert(units.end(), more.begin(), more.end());
    HoldNewStation(57, {{"RRU 22", 0, 0}, {"RRU 23", 0, 0}}, units);
    WriteShelfRecords({{1, 10, 0}, {2, 6, 0}});
    {
        views_test::PageHost<CCabinetKoru_View> host(0);
        ASSERT_TRUE(host.Open());
        EXPECT_IMAGE_GOLDEN(host.page.Grab(), "cabinet_koru.png",
                            velk::ui::test::SamplesOf({{37, 80, 52, 105}}));
    }
    units.back() = {5, 0, 21, 2};
    HoldNewStation(58, {{"RUS 01", 11, 1}, {"RRU 22", 0, 0}}, units);
    WriteShelfRecords({{11, 8, 0}, {1, 4, 0}, {21, 6, 0}});
    views_test::PageHost<CCabinetKixa_View> host(0);
    ASSERT_TRUE(host.Open());
    EXPECT_IMAGE_GOLDEN(host.page.Grab(), "cabinet_kixa.png",
                        velk::ui::test::SamplesOf({{77, 121, 153, 83}}));
}

TEST_F(SlotPairPagesTest, JiruAndJokaPagesDrawTheirTemplatesAtTheirDialogUnits)
{
    // A main unit, two radios in the cabinet and a remote one; Joka's power in shelves 1 and 2.
    std::vector<Unit> units = SupportUnits();
    const std::vector<Unit> more = {{0, 0, 12, 6}, {5, 0, 22, 1}, {5, 1, 1, 2}, {5, 2, 2, 4}};
    units.insert(units.end(), more.begin(), more.end());
    HoldNewStation(52, {{"RUS 01", 12, 1}, {"RUS 01", 12, 9}, {"RRU 22", 0, 0}}, units);
    ExpectPicture<CCabinetJiru_View>("cabinet_jiru.png");
    units[5] = {0, 0, 11, 6};
    const std::vector<Radio> radios = {
        {"RUS 01", 1, 1}, {"RUS 01", 3, 9}, {"RUS 01", 23, 4}, {"RRU 22", 0, 0}};
    HoldNewStation(48, radios, units, {}, 38);
    ExpectPicture<CCabinetJoka_View>("cabinet_joka_38.png");
    HoldNewStation(48, radios, units);
    ExpectPicture<CCabinetJoka_View>("cabinet_joka.png");
}

TEST_F(CabinetPagesTest, V2PagesCaptionADruByItsHardwareName)
{
    // DRU 1's hardware reports an EDRU: "EDRU" above its band; DRU 0 keeps "DRU".
    for (int type : {44, 43})
    {
        SCOPED_TRACE(type);
        HoldObjects(type, {{7, 0, 'E'}, {0, 0, 'E'}, {1, 0, 'E'}, {1, 2, 'E'}});
        SetUnitName8_0(FuncType(1), 2, "EDRU 31");
        manager->CreateObjects();
        const auto expect = [](CCabinetFamilyView& page)
        {
            EXPECT_EQ(Lines(page.Button(IDC_CAB_DRU_0)->GetText()), "D|R|U|8/19");
            EXPECT_EQ(Lines(page.Button(IDC_CAB_DRU_1)->GetText()), "E|D|R|U|8/19");
        };
        if (type == 44)
        {
            views_test::PageHost<CCabinetGexoV2_View> host(0);
            ASSERT_TRUE(host.Open());
            expect(host.page);
        }
        else
        {
            views_test::PageHost<CCabinetFazoV2_View> host(0);
            ASSERT_TRUE(host.Open());
            expect(host.page);
        }
    }
}

TEST_F(CabinetPagesTest, ACduOrCuWithoutAPositionEndsTheUpdateBeforeTheLaterSteps)
{
    // A CDU in slot 14 of a Feso cabinet: the CDU before it stays, the ECU and the TRUs are not placed.
    HoldSixTruStation(4);
    Place(FuncType(4), 1, 0, 0, 0, 14);
    ExpectEarlyEnd<CCabinetFeso_View>({IDC_CAB_CDU_0, IDC_CAB_DXU, IDC_CAB_PSU_0, IDC_CAB_IDM},
                                      {{IDC_CAB_ECU, "ECU"}, {IDC_CAB_TRU_0, "TRU"}, {IDC_CAB_TRU_1, "TRU"}});
    // A CU in slot 0 on a CDU-D page: the DU, the FU, the ECU and the TRUs are not placed.
    HoldSixTruStationWithCduD(4);
    Place(FuncType(66), 0, 0, 0, 0, 0);
    ExpectEarlyEnd<CCabinetFeso_CduD_View>(
        {IDC_CAB_DXU, IDC_CAB_FAN_0},
        {{IDC_CAB_DU, "DU"}, {IDC_CAB_FU, "FU"}, {IDC_CAB_ECU, "ECU"}, {IDC_CAB_TRU_0, "TRU"}});
    // A CDU in slot 14 on the Fipo page: the TRUs are not placed.
    HoldAnyCabinetStation(18);
    Place(FuncType(4), 1, 0, 0, 0, 14);
    ExpectEarlyEnd<CCabinetFipo_View>({IDC_CAB_CDU_0, IDC_CAB_DXU, IDC_CAB_TMA_CM},
                                      {{IDC_CAB_TRU_0, "TRU"}, {IDC_CAB_TRU_2, "TRU"}});
    // Buxe: a CDU of type K in slot 7, and a seventh CDU of another type, have no position.
    HoldCduRowStation(19, {"CDU-K", "CDU-K"});
    Place(FuncType(4), 1, 0, 0, 0, 7);
    ExpectEarlyEnd<CCabinetBuxe_View>({IDC_CAB_CDU_N0, IDC_CAB_DXU},
                                      {{IDC_CAB_TMA_CM, "TMA-CM"}, {IDC_CAB_TRU_0, "TRU"}});
    HoldCduRowStation(19, {"CDU-G", "CDU-G", "CDU-G", "CDU-G", "CDU-G", "CDU-G", "CDU-G"});
    ExpectEarlyEnd<CCabinetBuxe_View>({IDC_CAB_CDU_5}, {{IDC_CAB_CXU_0, "CXU"}, {IDC_CAB_TRU_0, "TRU"}});
    // Fuvo: a CDU of type A has no place.
    HoldCduRowStation(9, {"CDU-G", "CDU-A"});
    ExpectEarlyEnd<CCabinetFuvo_View>({IDC_CAB_CDU_0, IDC_CAB_TMA_CM}, {{IDC_CAB_TRU_0, "TRU"}});
}

TEST_F(CabinetPagesTest, CaptionsCarryTheTruTypeLetterTheCduTypeAndIdbTextsAsTheyStand)
{
    // Five TRUs of cabinet 0 in slots 0 to 56, each of another RU type (of 8:0, then current); three
    // CDUs of cabinet 0 whose names give their type texts.
    HoldSixTruStation(3, {{1, 4, 'E'}});
    Place(FuncType(1), 4, 0, 0, 0, 28);
    Place(FuncType(1), 2, 0, 0, 0, 42);
    Place(FuncType(1), 3, 0, 0, 0, 56);
    Place(FuncType(4), 2, 0, 0, 0, 56);
    struct Case
    {
        int instance;
        int ruType8_0;
        BYTE ruType;
        UINT id;
        const char* lines;
    };
    const Case cases[] = {
        {0, 2, 3, IDC_CAB_TRU_0, "T|R|U|8/19"},    // 2: no letter, the current type is not asked
        {1, 7, 1, IDC_CAB_TRU_1, "d|T|R|U|8/19"},  // 7: "d"
        {4, 36, 1, IDC_CAB_TRU_2, "s|T|R|U|8/19"}, // 36: "s"
        {2, 1, 3, IDC_CAB_TRU_3, "d|T|R|U|8/19"},  // any other: the current type, 3 gives "d"
        {3, 1, 1, IDC_CAB_TRU_4, "T|R|U|8/19"},    // and anything else no letter
    };
    for (const Case& c : cases)
        SetUnitType(FuncType(1), c.instance, "TRU", c.ruType, c.ruType8_0);
    SetUnitType(FuncType(4), 0, "CDU-C+", 1);
    SetUnitType(FuncType(4), 1, "CDU-A", 1);
    SetUnitType(FuncType(4), 2, "CDU-%s%d", 1);
    // The units' names are read when the objects are made.
    manager->CreateObjects();

    views_test::PageHost<CCabinetBolu_View> host(0);
    ASSERT_TRUE(host.Open());
    for (const Case& c : cases)
    {
        const CViewObjectButton& button = *host.page.Button(c.id);
        EXPECT_EQ(Lines(button.GetText()), c.lines) << c.instance;
        EXPECT_EQ(button.GetTextFlag(), btfLineFeeds) << c.instance;
    }
    EXPECT_EQ(Lines(host.page.Button(IDC_CAB_CDU_0)->GetText()), "C|D|U|-|C|+|8/19");
    EXPECT_EQ(Lines(host.page.Button(IDC_CAB_CDU_1)->GetText()), "C|D|U|-|A|8/19");
    // A name with format marks goes into the caption and the footer as it stands.
    CViewObjectButton* marked = host.page.Button(IDC_CAB_CDU_2);
    EXPECT_EQ(Lines(marked->GetText()), "C|D|U|-|%|8/19");
    host.page.AnyButtonClick(marked);
    EXPECT_EQ(LastSelectedFooter(), "CDU-%s%d 2");
}

TEST_F(CabinetPagesTest, AUnitWithoutAPositionEndsThePageUpdateAndTheProgramGoesOn)
{
    // TRU 0 (slot 0) is placed before TRU 1 in slot 7; TRU 3, moved to slot 28 of cabinet 0, comes
    // after it and is not placed.
    HoldSixTruStation(2);
    Place(FuncType(1), 1, 0, 0, 0, 7);
    Place(FuncType(1), 3, 0, 0, 0, 28);
    WatchBoxes(3);
    views_test::PageHost<CCabinetBira_View> host(0);
    ASSERT_TRUE(host.Open());
    EXPECT_FALSE(velk::ErrorPending());
    bool reported = false;
    for (const std::string& box : boxes)
        reported = reported || box.find("tmpButton != NULL") != std::string::npos;
    EXPECT_TRUE(reported);
    EXPECT_EQ(host.page.Button(IDC_CAB_TRU_0)->GetWgtType(), 1);
    for (UINT later : {IDC_CAB_TRU_1, IDC_CAB_TRU_2})
    {
        EXPECT_EQ(host.page.Button(later)->GetWgtType(), -1);
        EXPECT_EQ(host.page.Button(later)->GetText(), "TRU");
        EXPECT_EQ(host.page.Button(later)->GetButtonState(), CViewObjectButton::kNoObject);
    }
    // The units of the steps before the TRUs stay bound.
    EXPECT_EQ(host.page.Button(IDC_CAB_CDU_0)->GetWgtType(), 4);
    EXPECT_EQ(host.page.Button(IDC_CAB_ECU)->GetWgtType(), 2);
    // The fixed positions came before and stay bound.
    EXPECT_EQ(host.page.Button(IDC_CAB_PSU_0)->GetWgtType(), 5);
}

TEST_F(CabinetPagesTest, BemiPageShowsTheCabinetsOneCduAndItsIdmOrItsBdm)
{
    HoldBemiStation(BemiUnits());
    EXPECT_GOLDEN(Pages<CCabinetBemi_View>(), "cabinet_bemi.txt");

    // A BDM in cabinet 1: cabinet 0's IDM button stays unbound although cabinet 0 has an IDM, and
    // cabinet 1's shows the BDM on one line.
    std::vector<std::tuple<int, int, char>> withBdm = BemiUnits();
    withBdm.push_back({46, 0, 'P'});
    HoldObjects(1, withBdm);
    Place(FuncType(46), 0, 1, 0, 0, 0);
    Place(FuncType(32), 1, 1, 0, 0, 0);
    {
        views_test::PageHost<CCabinetBemi_View> host(0);
        ASSERT_TRUE(host.Open());
        EXPECT_EQ(host.page.Button(IDC_CAB_IDM)->GetWgtType(), -1);
        EXPECT_EQ(host.page.Button(IDC_CAB_IDM)->GetText(), "IDM");
    }
    views_test::PageHost<CCabinetBemi_View> host(1);
    ASSERT_TRUE(host.Open());
    CViewObjectButton* bdm = host.page.Button(IDC_CAB_IDM);
    EXPECT_EQ(bdm->GetWgtType(), 46);
    EXPECT_EQ(bdm->GetWgtInstance(), 0);
    EXPECT_EQ(bdm->GetText(), "BDM");
    EXPECT_EQ(bdm->GetTextFlag(), btfUnchanged);
}

TEST_F(CabinetPagesTest, EachPageDrawsItsTemplateAtItsDialogUnits)
{
    HoldBemiStation(BemiUnits());
    ExpectPicture<CCabinetBemi_View>("cabinet_bemi.png");
    HoldSixTruStationWithCduD(2);
    ExpectPicture<CCabinetBira_View>("cabinet_bira.png");
    ExpectPicture<CCabinetBira_CduD_View>("cabinet_bira_cdu_d.png");
    HoldSixTruStationWithCduD(3);
    ExpectPicture<CCabinetBolu_View>("cabinet_bolu.png");
    ExpectPicture<CCabinetBolu_CduD_View>("cabinet_bolu_cdu_d.png");
    HoldSixTruStationWithCduD(4);
    ExpectPicture<CCabinetFeso_View>("cabinet_feso.png");
    ExpectPicture<CCabinetFeso_CduD_View>("cabinet_feso_cdu_d.png");
    HoldAnyCabinetStation(18);
    ExpectPicture<CCabinetFipo_View>("cabinet_fipo.png");
    HoldAnyCabinetStation(14);
    ExpectPicture<CCabinetDafo_View>("cabinet_dafo.png");
    HoldAnyCabinetStation(13);
    ExpectPicture<CCabinetGavi_View>("cabinet_gavi.png");
    HoldAnyCabinetStation(17);
    ExpectPicture<CCabinetDuvi_View>("cabinet_duvi.png");
    HoldCduRowStation(19, {"CDU-G", "CDU-F"});
    ExpectPicture<CCabinetBuxe_View>("cabinet_buxe.png");
    HoldCduRowStation(39, {"CDU-K"});
    ExpectPicture<CCabinetBuxe_View>("cabinet_buxe_39_k.png");
    HoldCduRowStation(9, {"CDU-G", "CDU-F"});
    ExpectPicture<CCabinetFuvo_View>("cabinet_fuvo.png");
    HoldCduRowStation(36, {"CDU-K", "CDU-G"}, true);
    ExpectPicture<CCabinetFuvo_View>("cabinet_fuvo_36.png");
    HoldAnyCabinetStation(32);
    ExpectPicture<CCabinetGexo_View>("cabinet_gexo.png");
    HoldObjects(5, {{7, 0, 'E'}, {4, 0, 'E'}});
    ExpectPicture<CCabinetGoba_View>("cabinet_goba.png");
    HoldObjects(6, {{7, 0, 'E'}, {4, 0, 'E'}});
    ExpectPicture<CCabinetGupa_View>("cabinet_gupa.png");
    HoldObjects(41, {{7, 0, 'E'}, {1, 0, 'E'}});
    ExpectPicture<CCabinetHiva_View>("cabinet_hiva.png");
    HoldObjects(12, {{7, 0, 'E'}, {0, 0, 'E'}, {1, 0, 'E'}, {12, 0, 'E'}});
    ExpectPicture<CCabinetHami_View>("cabinet_hami.png");
    HoldObjects(44, {{7, 0, 'E'}, {0, 0, 'E'}, {1, 0, 'E'}, {12, 0, 'E'}, {5, 0, 'E'}});
    ExpectPicture<CCabinetGexoV2_View>("cabinet_gexo_v2.png");
    HoldObjects(43, {{7, 0, 'E'}, {0, 0, 'E'}, {1, 0, 'E'}, {12, 0, 'E'}, {5, 0, 'E'}});
    ExpectPicture<CCabinetFazoV2_View>("cabinet_fazo_v2.png");
    HoldObjects(20, {{7, 0, 'E'}, {7, 1, 'E'}, {0, 0, 'E'}, {80, 0, 'E'}, {1, 0, 'E'}, {4, 0, 'E'}});
    Place(FuncType(0), 0, 0, 0, 3, 10);
    Place(FuncType(1), 0, 0, 0, 6, 28);
    Place(FuncType(4), 0, 0, 0, 9, 0);
    manager->CreateObjects();
    ExpectPicture<CCabinetGilu_View>("cabinet_gilu.png");
}

} // namespace
