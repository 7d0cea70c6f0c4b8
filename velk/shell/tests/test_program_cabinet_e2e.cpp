// The cabinet pages of the newer series end to end: stations that the content creates from its Kalu,
// Jufe, Kusi, Lafe, Doka, Kevo and Koru lists, served by the station simulator over TCP/IP, connected and
// read by id; the view bar's page of cabinet 0 is the decision's, with its bindings and its picture,
// and the main-remote page's frame is as wide as the station's radio units make it.
#include "program_fixture.h"

#include "velk/resources/cabinet_resources.h"
#include "velk/views/cabinet/cab_base.h"
#include "velk/views/cabinet/cabinet_main_remote_view.h"
#include "velk/views/cabinet/cabinetjufe_view.h"
#include "velk/views/cabinet/cabinetkevoV2_48_view.h"
#include "velk/views/cabinet/cabinetkevoV2_view.h"
#include "velk/views/cabinet/cabinetkoru_view.h"
#include "velk/views/cabinet/cabinetkalu_view.h"
#include "velk/views/cabinet/cabinetkusi_view.h"
#include "velk/views/cabinet/cabinetlafe_view.h"

#include "test_support/idb_builder.h"
#include "platform/ui/dialog_units.h"
#include "velk/objects/idb/idb_obj.h"

#include <string>
#include <vector>

namespace
{

using namespace velk::resources;
using shell_test::Buttons;
using shell_test::PageNames;

struct Station
{
    const char* list;
    bool (*isPage)(CBaseView*);
};

template <class Page> bool Is(CBaseView* page)
{
    return dynamic_cast<Page*>(page) != nullptr;
}

class CabinetProgramTest : public shell_test::ProgramTest, public testing::WithParamInterface<Station>
{
};

TEST_P(CabinetProgramTest, CabinetZeroOfACreatedStationIsTheDecisionsPageWithItsUnits)
{
    const Station& station0 = GetParam();
    const std::string list = station0.list;
    ASSERT_NO_FATAL_FAILURE(HoldCreatedStation(list));
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    CViewManager* const views = frame->GetViewManager();
    ASSERT_NE(views, nullptr);
    ASSERT_NO_FATAL_FAILURE(ConnectAndRead(frame));

    const std::vector<UINT> names = PageNames(*views);
    const auto cabinet = std::find(names.begin(), names.end(), CabinetViewName(0));
    ASSERT_NE(cabinet, names.end()) << "the view bar has a page for cabinet 0";
    const int index = static_cast<int>(cabinet - names.begin());
    frame->SendMessage(WM_COMMAND, CabinetViewCommand(0));
    EXPECT_EQ(views->GetActiveView(), index);
    CBaseView* const page = views->GetView(index);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(station0.isPage(page)) << "the decision's page for the " << list << " cabinet";
    EXPECT_TRUE(page->IsWindowVisible());
    EXPECT_GOLDEN(Buttons(*page), "program_cabinet_" + list + ".txt");

    velk::ui::test::PumpUntil([] { return false; }, 100);
    const QImage picture = page->Grab();
    const std::vector<QPoint> samples = shell_test::WidgetSamples(
        *page, picture, [](const RECT& r) { return QPoint(r.right - 3, r.bottom - 3); });
    EXPECT_IMAGE_GOLDEN(picture, "program_cabinet_" + list + ".png", samples);

    if (auto* const mainRemote = dynamic_cast<CCabinetMainRemoteView*>(page))
    {
        // One step for each radio unit shown after the first.
        int shown = 0;
        for (UINT id : {IDC_CAB_RRU_1, IDC_CAB_RRU_2})
            shown += mainRemote->Button(id)->IsWindowVisible() ? 1 : 0;
        const QRect frameAt = velk::ui::DialogUnitsToPixels(51, 42, 104, 89);
        const int step = velk::ui::DialogUnitsToPixels(95, 49, 55, 75).width() + 5;
        RECT placed;
        mainRemote->GetDlgItem(IDC_CAB_MAIN_REMOTE_FRAME)->GetWindowRect(&placed);
        mainRemote->ScreenToClient(&placed);
        EXPECT_EQ(placed.right - placed.left, frameAt.width() + shown * step);
        EXPECT_EQ(shown, std::min(CObjectManager::Get()->GetNoOfRU(ftTRX), 3) - 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    NewerSeries, CabinetProgramTest,
    testing::Values(Station{"Kalu", &Is<CCabinetKalu_View>}, Station{"Jufe", &Is<CCabinetJufe_View>},
                    Station{"Kusi", &Is<CCabinetKusi_View>}, Station{"Doka", &Is<CCabinetMainRemoteView>},
                    Station{"Lafe", &Is<CCabinetLafe_View>}),
    [](const testing::TestParamInfo<Station>& info) { return std::string(info.param.list); });

// A unit's place as the station reports it: the content's IDB leaves every unit unplaced.
struct UnitPlace
{
    FuncType funcType;
    int instance, shelf, slot;
};

// A Kevo or Koru station: the power system chosen, the shelves and places the station reports.
struct ShapedStation
{
    const char* list;
    int powerSystem; // -1: the configuration's own
    CabinetType cabinetType;
    std::vector<idb_builder::ShelfRecord> shelves;
    std::vector<UnitPlace> places;
    const char* golden; // .txt and .png
    bool (*isPage)(CBaseView*);
};

void PrintTo(const ShapedStation& station, std::ostream* out)
{
    *out << station.list;
}

// The page's buttons, then for a page of shelves each shelf's slots that hold a unit: the slot, the
// unit, its caption, its span and the state the slot draws.
std::string Table(const CBaseView& page)
{
    std::string table = Buttons(page);
    const CArray<CViewObjectButton*>& widgets = page.GetWidgetArray();
    for (INT_PTR i = 0; i < widgets.GetSize(); ++i)
    {
        auto* const area = dynamic_cast<shelf*>(widgets[i]);
        if (area == nullptr || area->GetShelfId() < 0)
            continue;
        table += "shelf " + std::to_string(area->GetShelfId()) + " slots " +
                 std::to_string(area->GetNoOfSlots()) + "\n";
        for (int k = 1; k <= area->GetNoOfSlots(); ++k)
        {
            cabinetRu& slot = *area->GetSlot(k);
            if (!slot.IsOccupied() || slot.GetRU() == nullptr)
                continue;
            std::string caption = slot.GetText().GetString();
            std::replace(caption.begin(), caption.end(), '\n', '|');
            table += "  slot " + std::to_string(k) + " type " + std::to_string(slot.GetWgtType()) +
                     " instance " + std::to_string(slot.GetWgtInstance()) + " \"" + caption + "\" span " +
                     std::to_string(slot.GetSpan()) + " state " + std::to_string(slot.GetButtonState()) +
                     "\n";
        }
    }
    return table;
}

class ShapedCabinetProgramTest : public shell_test::ProgramTest,
                                 public testing::WithParamInterface<ShapedStation>
{
};

TEST_P(ShapedCabinetProgramTest, ConnectAndReadShowTheCreatedCabinetOnItsOwnPage)
{
    const ShapedStation& created = GetParam();
    ASSERT_NO_FATAL_FAILURE(
        HoldCreatedStation(created.list, created.powerSystem,
                           [&]
                           {
                               if (!created.shelves.empty())
                               {
                                   ASSERT_TRUE(idb_builder::WriteShelfRecords(*global_IDB, created.shelves));
                               }
                               for (const UnitPlace& place : created.places)
                                   ASSERT_NO_FATAL_FAILURE(Place(place.funcType, place.instance, 0, 0,
                                                                 BYTE(place.shelf), BYTE(place.slot)));
                           }));
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    CViewManager* const views = frame->GetViewManager();
    ASSERT_NE(views, nullptr);
    ASSERT_NO_FATAL_FAILURE(ConnectAndRead(frame));
    CIDB_Obj* const idb = CObjectManager::Get()->GetIDB_Obj();
    ASSERT_NE(idb, nullptr);
    EXPECT_EQ(idb->GetCurrentCabinetType(0), created.cabinetType);

    const std::vector<UINT> names = PageNames(*views);
    const auto cabinet = std::find(names.begin(), names.end(), CabinetViewName(0));
    ASSERT_NE(cabinet, names.end()) << "the decision gives cabinet 0 a page";
    const int index = static_cast<int>(cabinet - names.begin());
    frame->SendMessage(WM_COMMAND, CabinetViewCommand(0));
    EXPECT_EQ(views->GetActiveView(), index);
    CBaseView* const page = views->GetView(index);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(created.isPage(page)) << "the page of its own class, not one the terminal lacks";
    EXPECT_TRUE(page->IsWindowVisible());
    const std::string golden = created.golden;
    EXPECT_GOLDEN(Table(*page), golden + ".txt");

    // A window large enough for the whole cabinet.
    frame->GetWidget()->resize(1000, 900);
    velk::ui::test::PumpUntil([] { return false; }, 100);
    const QImage picture = page->Grab();
    auto centre = [](const RECT& r) { return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2); };
    std::vector<QPoint> samples = shell_test::WidgetSamples(*page, picture, centre);
    // A shelf is sampled at each of its slots.
    const CArray<CViewObjectButton*>& widgets = page->GetWidgetArray();
    for (INT_PTR i = 0; i < widgets.GetSize(); ++i)
        if (auto* const area = dynamic_cast<shelf*>(widgets[i]))
            for (int k = 1; k <= area->GetNoOfSlots(); ++k)
            {
                cabinetRu& slot = *area->GetSlot(k);
                if (slot.GetSafeHwnd() == nullptr || !slot.IsWindowVisible())
                    continue;
                RECT r;
                slot.GetWindowRect(&r);
                page->ScreenToClient(&r);
                if (picture.rect().contains(centre(r)))
                    samples.push_back(centre(r));
            }
    EXPECT_IMAGE_GOLDEN(picture, golden + ".png", samples);
}

INSTANTIATE_TEST_SUITE_P(
    NewerSeries, ShapedCabinetProgramTest,
    testing::Values(
        // The shelves as the station reports them: 21 and 41 for the rows, 31, 51 and 11 for the PDUs.
        ShapedStation{"Kevo/1",
                      pstMinus48VDC_33,
                      ctKevoRUG,
                      {},
                      {{ftDX, 0, 21, 5}, {ftPDU, 0, 31, 1}, {ftPDU, 1, 51, 1}, {ftPDU, 2, 11, 1}},
                      "program_kevo_48",
                      &Is<CCabinetKevoV2_48_View>},
        ShapedStation{"Kevo/2",
                      pstPlus24VDC_35,
                      ctKevoRUS,
                      {},
                      {{ftDX, 0, 1, 3}, {ftPDU, 0, 41, 1}, {ftPDU, 1, 11, 1}},
                      "program_kevo",
                      &Is<CCabinetKevoV2_View>},
        // Power 44: the PDUs mirrored into shelf 1 (slot s at 11 - s) beside the main unit.
        ShapedStation{"Koru",
                      pst100_250VACOptionalBackup0_1BFU_44,
                      ctKoru,
                      {{1, 10, 0}, {2, 6, 0}},
                      {{ftDX, 0, 1, 1}, {ftPDU, 0, 1, 1}, {ftPDU, 1, 1, 2}, {ftPDU, 2, 1, 3}},
                      "program_koru",
                      &Is<CCabinetKoru_View>}),
    [](const testing::TestParamInfo<ShapedStation>& info)
    {
        std::string name = info.param.golden;
        name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
        return name;
    });

} // namespace
