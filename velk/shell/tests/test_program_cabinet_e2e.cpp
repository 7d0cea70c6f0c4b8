// The newer series' cabinet pages end to end: stations that the content creates from its Kevo and Koru
// lists, served by the station simulator over TCP/IP, connected and read by id; the decision's page for
// cabinet 0, its buttons and its picture.
#include "program_fixture.h"

#include "velk/views/cabinet/cab_base.h"
#include "velk/views/cabinet/cabinetkevoV2_48_view.h"
#include "velk/views/cabinet/cabinetkevoV2_view.h"
#include "velk/views/cabinet/cabinetkoru_view.h"

#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/facade/app.h"
#include "velk/objects/config/config_obj.h"
#include "velk/objects/units/unit_objects.h"
#include "test_support/created_idb.h"

#include <functional>
#include <string>
#include <vector>

namespace
{

using namespace velk::resources;
using shell_test::Buttons;
using shell_test::PageNames;
using shell_test::ProgramTest;

using idb_builder::ShelfRecord;

// A unit's place as the station reports it: the content's IDB leaves every unit unplaced.
struct UnitPlace
{
    FuncType funcType;
    int instance, shelf, slot;
};

struct CreatedStation
{
    const char* list;
    int powerSystem;                  // -1: the configuration's own
    CabinetType cabinetType;          // what the content makes of the list
    std::vector<ShelfRecord> shelves; // written into the station's IDB when given
    std::vector<UnitPlace> places;
    const char* golden; // .txt and .png
    std::function<bool(CBaseView*)> isPage;
};

void PrintTo(const CreatedStation& station, std::ostream* out)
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

template <class Page> bool Is(CBaseView* page)
{
    return dynamic_cast<Page*>(page) != nullptr;
}

class CreatedCabinetTest : public ProgramTest, public ::testing::WithParamInterface<CreatedStation>
{
};

TEST_P(CreatedCabinetTest, ConnectAndReadShowTheCreatedCabinetOnItsOwnPage)
{
    const CreatedStation& created = GetParam();
    const std::filesystem::path file = folder / "created.cfg";
    const velk_test::CreatedIdb built = velk_test::BuildListIdb(created.list, 0, file, created.powerSystem);
    ASSERT_TRUE(built.built) << built.why;
    {
        CDBH_IDB_Obj idb;
        ASSERT_EQ(idb.Open(file.c_str(), nullptr, false), oms_kolm_result_ok);
        HoldImage(idb_builder::Bytes(idb.GetImage(), idb.GetImage() + idb.GetIDB_Size()));
    }
    if (!created.shelves.empty())
    {
        ASSERT_TRUE(idb_builder::WriteShelfRecords(*global_IDB, created.shelves));
    }
    for (const UnitPlace& place : created.places)
        ASSERT_NO_FATAL_FAILURE(
            Place(place.funcType, place.instance, 0, 0, BYTE(place.shelf), BYTE(place.slot)));
    const idb_builder::Bytes image(global_IDB->GetImage(),
                                   global_IDB->GetImage() + global_IDB->GetIDB_Size());
    delete CObjectManager::Get();
    manager = nullptr;
    app = nullptr;
    DropIdb();
    SetState(0);
    StationHolding(image);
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
    // Sampled at every visible button's centre, a shelf's at each slot of its own.
    std::vector<QPoint> samples;
    auto sample = [&](CViewObjectButton& button)
    {
        if (button.GetSafeHwnd() == nullptr || !button.IsWindowVisible())
            return;
        RECT r;
        button.GetWindowRect(&r);
        page->ScreenToClient(&r);
        const QPoint at((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        if (picture.rect().contains(at))
            samples.push_back(at);
    };
    const CArray<CViewObjectButton*>& widgets = page->GetWidgetArray();
    for (INT_PTR i = 0; i < widgets.GetSize(); ++i)
    {
        sample(*widgets[i]);
        if (auto* const area = dynamic_cast<shelf*>(widgets[i]))
            for (int k = 1; k <= area->GetNoOfSlots(); ++k)
                sample(*area->GetSlot(k));
    }
    EXPECT_IMAGE_GOLDEN(picture, golden + ".png", samples);
}

INSTANTIATE_TEST_SUITE_P(
    NewerSeries, CreatedCabinetTest,
    ::testing::Values(
        // The shelves as the station reports them: 21 and 41 for the rows, 31, 51 and 11 for the PDUs.
        CreatedStation{"Kevo/1",
                       pstMinus48VDC_33,
                       ctKevoRUS,
                       {},
                       {{ftDX, 0, 21, 5}, {ftPDU, 0, 31, 1}, {ftPDU, 1, 51, 1}, {ftPDU, 2, 11, 1}},
                       "program_kevo_48",
                       Is<CCabinetKevoV2_48_View>},
        CreatedStation{"Kevo/2",
                       pstPlus24VDC_35,
                       ctKevoRUG,
                       {},
                       {{ftDX, 0, 1, 3}, {ftPDU, 0, 41, 1}, {ftPDU, 1, 11, 1}},
                       "program_kevo",
                       Is<CCabinetKevoV2_View>},
        // Power 44: the PDUs mirrored into shelf 1 (slot s at 11 - s) beside the main unit.
        CreatedStation{"Koru",
                       pst100_250VACOptionalBackup0_1BFU_44,
                       ctKoru,
                       {{1, 10, 0}, {2, 6, 0}},
                       {{ftDX, 0, 1, 1}, {ftPDU, 0, 1, 1}, {ftPDU, 1, 1, 2}, {ftPDU, 2, 1, 3}},
                       "program_koru",
                       Is<CCabinetKoru_View>}),
    [](const ::testing::TestParamInfo<CreatedStation>& info)
    {
        std::string name = info.param.golden;
        name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
        return name;
    });

} // namespace
