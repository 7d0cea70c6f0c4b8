// The cabinet pages on a real IDB: each page opened in a sheet for cabinets 0 to 3 of a station whose
// units stand at known places, its buttons written out in widget-array order (control id, widget type,
// instance, element kind, caption lines, text flag, visible, state) and compared with the page's
// golden table; then the caption rules and the early end of a unit without a position.
#include "views_fixture.h"

#include "velk/resources/cabinet_resources.h"
#include "velk/views/cabinet/cabinetbemi_view.h"
#include "velk/views/cabinet/cabinetbira_view.h"

#include "test_support/golden.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using namespace velk::resources;

std::string Lines(const CString& text)
{
    std::string lines;
    for (char c : std::string(text.GetString()))
        lines += c == '\n' ? '|' : c;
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
    // A Bira station of three cabinets: cabinet 0 with the main unit, the ECU, TRUs in slots 0 and 14,
    // CDUs in slots 0 and 28 and two IDMs; cabinet 1 with a TRU in slot 42, a CDU in slot 56 and an
    // IDM; the PSUs, batteries and BFUs of cabinets 0 to 2; and a TRU of cabinet 3, which no page of
    // cabinets 0 to 2 shows.
    void HoldBiraStation(std::vector<std::tuple<int, int, char>> extra = {})
    {
        std::vector<std::tuple<int, int, char>> units = {
            {7, 0, 'E'},  {7, 1, 'E'}, {7, 2, 'E'},  {0, 0, 'E'},  {2, 0, 'E'}, {1, 0, 'E'},  {1, 1, 'E'},
            {1, 2, 'E'},  {1, 3, 'E'}, {4, 0, 'E'},  {4, 1, 'E'},  {4, 2, 'E'}, {32, 0, 'E'}, {32, 1, 'E'},
            {32, 2, 'E'}, {5, 0, 'E'}, {5, 1, 'E'},  {5, 2, 'E'},  {5, 3, 'E'}, {5, 10, 'E'}, {13, 0, 'E'},
            {13, 2, 'E'}, {6, 0, 'E'}, {5, 20, 'E'}, {13, 4, 'E'}, {6, 4, 'E'},
        };
        units.insert(units.end(), extra.begin(), extra.end());
        HoldObjects(2, units);
        Place(FuncType(1), 0, 0, 0, 0, 0);
        Place(FuncType(1), 1, 0, 0, 0, 14);
        Place(FuncType(1), 2, 1, 0, 0, 42);
        Place(FuncType(1), 3, 3, 0, 0, 0);
        Place(FuncType(4), 0, 0, 0, 0, 0);
        Place(FuncType(4), 1, 0, 0, 0, 28);
        Place(FuncType(4), 2, 1, 0, 0, 56);
        Place(FuncType(32), 2, 1, 0, 0, 0);
    }

    template <class Page> std::string Pages()
    {
        std::string all;
        for (int cabinet = 0; cabinet <= 3; ++cabinet)
        {
            views_test::PageHost<Page> host(cabinet);
            EXPECT_TRUE(host.Open());
            all += "cabinet " + std::to_string(cabinet) + "\n" + Table(host.page);
        }
        return all;
    }
};

TEST_F(CabinetPagesTest, BiraPagesBindTheirPositionsByCabinetAsTheGoldenTablesSay)
{
    HoldBiraStation({{64, 0, 'E'}, {65, 0, 'E'}, {66, 0, 'E'}, {66, 1, 'E'}});
    Place(FuncType(66), 0, 0, 0, 0, 21);
    Place(FuncType(66), 1, 0, 0, 0, 63);
    EXPECT_GOLDEN(Pages<CCabinetBira_View>(), "cabinet_bira.txt");
    EXPECT_GOLDEN(Pages<CCabinetBira_CduD_View>(), "cabinet_bira_cdu_d.txt");
}

TEST_F(CabinetPagesTest, AUnitWithoutAPositionEndsThePageUpdateAndTheProgramGoesOn)
{
    // TRU 0 (slot 0) is placed before TRU 1 in slot 7; TRU 3, moved to slot 28 of cabinet 0, comes
    // after it and is not placed.
    HoldBiraStation();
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
    // Cabinet 0: a CDU in slot 14 (the one CDU button takes it whatever its slot), TRUs in slots 28 and
    // 42; cabinet 1: the fixed units of its numbers and an IDM.
    const std::vector<std::tuple<int, int, char>> units = {
        {7, 0, 'E'},  {7, 1, 'E'},  {0, 0, 'E'},  {2, 0, 'E'},  {1, 0, 'E'},  {1, 1, 'E'},  {4, 0, 'E'},
        {32, 0, 'E'}, {32, 1, 'E'}, {5, 0, 'E'},  {5, 1, 'E'},  {5, 10, 'E'}, {5, 11, 'E'}, {31, 0, 'E'},
        {31, 1, 'E'}, {12, 0, 'E'}, {12, 1, 'E'}, {12, 4, 'E'}, {12, 5, 'E'},
    };
    HoldObjects(1, units);
    Place(FuncType(1), 0, 0, 0, 0, 28);
    Place(FuncType(1), 1, 0, 0, 0, 42);
    Place(FuncType(4), 0, 0, 0, 0, 14);
    Place(FuncType(32), 1, 1, 0, 0, 0);
    EXPECT_GOLDEN(Pages<CCabinetBemi_View>(), "cabinet_bemi.txt");

    // A BDM in cabinet 1: cabinet 0's IDM button stays unbound although cabinet 0 has an IDM, and
    // cabinet 1's shows the BDM on one line.
    std::vector<std::tuple<int, int, char>> withBdm = units;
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

} // namespace
