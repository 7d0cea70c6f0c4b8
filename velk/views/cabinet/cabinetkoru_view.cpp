#include "velk/views/cabinet/cabinetkoru_view.h"

#include "velk/facade/app.h"
#include "velk/objects/config/config_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/radio_objects.h"
#include "velk/objects/units/unit_objects.h"
#include "velk/resources/cabinet_resources.h"

#include "general/shared_constants.h"

using namespace velk::views::cabinet;

IMPLEMENT_DYNAMIC(CCabinetKoru_View, CCabinetShelfPage)

namespace
{

constexpr int kMainUnitShelf48 = 122;
constexpr int kUnknownPosition = 255;
constexpr int kSauShelf = 100;
constexpr int kScuShelf = 101;
constexpr int kFirstFanShelf = 102;

const SingleSlotShelf kSingleSlots[] = {
    {9, kSauShelf, 0}, {10, kScuShelf, 0}, {11, 102, 0}, {12, 103, 0}, {13, 104, 0}, {14, 105, 0},
};

// The widget array: the main shelves, the support positions, the radio-unit positions.
constexpr int kWidgetOrder[] = {0, 2, 1, 9, 10, 11, 12, 13, 14, 3, 4, 5, 6, 7, 8};

// The shelf's slots run the other way: station slot s stands in page slot `top` - s.
int Mirrored(int top, int slot)
{
    return slot == kUnknownPosition ? kUnknownPosition : top - slot;
}

} // namespace

CCabinetKoru_View::CCabinetKoru_View(int cabinetNo)
    : CCabinetShelfPage(kTemplate, cabinetNo, velk::resources::kKoruShelves)
{
}

CCabinetKoru_View::~CCabinetKoru_View() = default;

BOOL CCabinetKoru_View::OnInitDialog()
{
    VELK_TRACE_FUNCTION("CCabinetKoru_View::OnInitDialog()");
    CApp* const app = CObjectManager::GetApp();
    if (app == nullptr || m_pObjectManager == nullptr)
        VELK_RETURN(TRUE);
    m_minus48 = app->GetPowerSystem(kMainCabinet) == pstMinus48VDC_33;
    ShelfInfoArray records;
    app->GetKolm_ShelfInfo(records);
    for (INT_PTR i = 0; i < records.GetSize(); ++i)
    {
        const ShelfInfoType& record = records[i];
        const int slots = int(record.numberOfPositions);
        const int orientation = int(record.boardOrientation);
        if (record.positionInCabinet == 1)
            InitializeShelf(0, 1, slots, orientation);
        else if (record.positionInCabinet == 2)
        {
            if (m_minus48)
                InitializeShelf(2, kMainUnitShelf48, slots, orientation);
            else
                InitializeShelf(1, 2, slots, orientation);
        }
    }
    InitializeSingleSlotShelves(kSingleSlots);

    int radioUnits = 0;
    if (!CountStationRadioUnits(radioUnits))
        VELK_FAILURE_RETURN(FALSE);
    PrepareRadioUnitShelves(3, radioUnits);

    FillWidgetArray();
    UpdateRU_Widgets();
    UpdateMainRU_Widgets();
    FinishShelves();
    VELK_RETURN(TRUE);
}

void CCabinetKoru_View::FillWidgetArray()
{
    for (int member : kWidgetOrder)
        m_pWidgetArray->Add(&m_shelves[member]);
}

void CCabinetKoru_View::UpdateRU_Widgets()
{
    const int pdus = FunctionCount(ftPDU);
    for (int i = 0; i < pdus; ++i)
    {
        CRU_Obj* pdu = m_pObjectManager->GetRU_Obj(ftPDU, i);
        if (pdu == nullptr)
            continue;
        const int shelfNo = pdu->GetShelf();
        const int slot = pdu->GetSlot();
        // With -48 VDC the PDUs stand in the main unit's shelf at their own slots.
        if (m_minus48)
        {
            if (shelfNo != kUnknownPosition)
                Place(kMainUnitShelf48, slot, 1, pdu, "PDU", btfVertical);
        }
        else
            Place(shelfNo, Mirrored(11, slot), 1, pdu, "PDU", btfUnchanged);
    }
    const int psus = FunctionCount(ftPSU);
    for (int j = 0; j < psus; ++j)
        if (CRU_Obj* psu = m_pObjectManager->GetRU_Obj(ftPSU, j))
            Place(psu->GetShelf(), Mirrored(10, psu->GetSlot()), 1, psu, "PSU", btfUnchanged);
    if (CRU_Obj* bfu = m_pObjectManager->GetRU_Obj(ftBFU, 0))
        Place(bfu->GetShelf(), Mirrored(10, bfu->GetSlot()), 1, bfu, "BFU", btfUnchanged);
    PlaceSupportUnits(kSauShelf, kScuShelf, kFirstFanShelf);
}

void CCabinetKoru_View::UpdateMainRU_Widgets()
{
    VELK_TRACE_FUNCTION("CCabinetKoru_View::UpdateMainRU_Widgets()");
    if (CRU_Obj* dxu = m_pObjectManager->GetDXU_Obj())
        Place(m_minus48 ? kMainUnitShelf48 : dxu->GetShelf(), dxu->GetSlot(), 1, dxu, "DUG", btfVertical);
    CConfigObj* const config = m_pObjectManager->GetConfigObj();
    int placed = 0;
    for (int i = 0; i < 6; ++i)
    {
        CRU_Obj* unit = m_pObjectManager->GetRUS_Obj(i);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        if (unit == nullptr)
            continue;
        CString name;
        if (config != nullptr)
            config->GetRE_Name(name, i);
        name.Trim();
        const CString frequency = GetFreqForRU(unit->GetFuncType(), unit->GetIndex());
        if (!ShownObject(unit, name, i, config))
            VELK_FAILURE_RETURN();
        if (unit == nullptr)
            continue;
        if (name.Find("RUS") < 0 && name.Find(velk::constants::kRadioGroupTypeWord) < 0 &&
            name.Find("RRU") < 0)
        {
            // A name the page has no place for comes from the IDB: the placement ends, the page
            // and the program go on.
            VELK_DATA_ERROR(
                "ruName.Find(\"RUS\") != -1 || ruName.Find(\"VAV\") != -1 || ruName.Find(\"RRU\") != -1");
            VELK_RETURN();
        }
        // The position counts even where it is taken or was not prepared.
        const int position = placed++;
        Place(kFirstRadioUnitShelf + position, 1, 1, unit, RadioUnitCaption(name, frequency), btfLineFeeds);
    }
    VELK_RETURN();
}
