#include "velk/views/cabinet/cabinetkixa_view.h"

#include "velk/facade/app.h"
#include "velk/objects/config/config_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/radio_objects.h"
#include "velk/objects/units/unit_objects.h"
#include "velk/resources/cabinet_resources.h"

#include "general/shared_constants.h"

using namespace velk::views::cabinet;

IMPLEMENT_DYNAMIC(CCabinetKixa_View, CCabinetShelfPage)

namespace
{

constexpr int kRadioShelf = 11;
constexpr int kSauShelf = 100;
constexpr int kScuShelf = 101;
constexpr int kFirstFanShelf = 102;

const SingleSlotShelf kSingleSlots[] = {
    {3, kSauShelf, 0}, {4, kScuShelf, 0}, {5, 102, 0}, {6, 103, 0}, {7, 104, 0}, {8, 105, 0},
};

} // namespace

CCabinetKixa_View::CCabinetKixa_View(int cabinetNo)
    : CCabinetShelfPage(kTemplate, cabinetNo, velk::resources::kKixaShelves)
{
}

CCabinetKixa_View::~CCabinetKixa_View() = default;

BOOL CCabinetKixa_View::OnInitDialog()
{
    VELK_TRACE_FUNCTION("CCabinetKixa_View::OnInitDialog()");
    CApp* const app = CObjectManager::GetApp();
    if (app == nullptr || m_pObjectManager == nullptr)
        VELK_RETURN(TRUE);
    ShelfInfoArray records;
    app->GetKolm_ShelfInfo(records);
    for (INT_PTR i = 0; i < records.GetSize(); ++i)
    {
        const ShelfInfoType& record = records[i];
        const int member = record.positionInCabinet == 1    ? 0
                           : record.positionInCabinet == 11 ? 1
                           : record.positionInCabinet == 21 ? 2
                                                            : -1;
        if (member >= 0)
            InitializeShelf(member, int(record.positionInCabinet), int(record.numberOfPositions),
                            int(record.boardOrientation));
    }
    InitializeSingleSlotShelves(kSingleSlots);

    // The radios by their display names, the place of each in the list its index.
    CArray<CBaseObject*> radios;
    m_pObjectManager->GetRU_Objs(ftRUS, radios, 0);
    std::vector<CString> names;
    for (INT_PTR i = 0; i < radios.GetSize(); ++i)
    {
        CString name;
        radios[i]->GetName(name);
        names.push_back(name);
    }
    PrepareRadioUnitShelves(9, CountRadioUnits(names, m_pObjectManager->GetConfigObj()));

    for (shelf& area : m_shelves)
        m_pWidgetArray->Add(&area);
    UpdateRU_Widgets();
    UpdateMainRU_Widgets();
    FinishShelves();
    VELK_RETURN(TRUE);
}

void CCabinetKixa_View::UpdateRU_Widgets()
{
    const struct
    {
        FuncType funcType;
        const char* text;
    } power[] = {{ftPDU, "PDU"}, {ftPSU, "PSU"}};
    for (const auto& kind : power)
    {
        const int count = FunctionCount(kind.funcType);
        for (int i = 0; i < count; ++i)
            if (CRU_Obj* unit = m_pObjectManager->GetRU_Obj(kind.funcType, i))
                Place(unit->GetShelf(), unit->GetSlot(), 1, unit, kind.text, btfUnchanged);
    }
    if (CRU_Obj* bfu = m_pObjectManager->GetRU_Obj(ftBFU, 0))
        Place(bfu->GetShelf(), bfu->GetSlot(), 1, bfu, "BFU", btfUnchanged);
    PlaceSupportUnits(kSauShelf, kScuShelf, kFirstFanShelf);
}

void CCabinetKixa_View::UpdateMainRU_Widgets()
{
    VELK_TRACE_FUNCTION("CCabinetKixa_View::UpdateMainRU_Widgets()");
    if (CRU_Obj* dxu = m_pObjectManager->GetDXU_Obj())
    {
        const int shelfNo = dxu->GetShelf();
        Place(shelfNo, dxu->GetSlot(), 1, dxu, "DUG", shelfNo == kRadioShelf ? btfVertical : btfUnchanged);
    }
    CConfigObj* const config = m_pObjectManager->GetConfigObj();
    CApp* const app = CObjectManager::GetApp();
    int placed = 0;
    for (int i = 0; i < 6; ++i)
    {
        CRU_Obj* unit = m_pObjectManager->GetTRU_Obj(i);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        if (unit == nullptr)
            continue;
        CString name;
        if (config != nullptr)
            config->GetRE_Name(name, i);
        name.Trim();
        const CString frequency = GetFreqForRU(unit->GetFuncType(), unit->GetIndex());
        const int shelfNo = unit->GetShelf();
        const int slot = unit->GetSlot();
        if (!ShownObject(unit, name, i, config))
            VELK_FAILURE_RETURN();
        if (unit == nullptr)
            continue;
        const bool remote = name.Find("RRU") >= 0 || name.Find(velk::constants::kRadioGroupTypeWord) >= 0;
        if (remote)
        {
            // The position counts even where it is taken.
            const int position = placed++;
            Place(kFirstRadioUnitShelf + position, 1, 1, unit, RadioUnitCaption(name, frequency),
                  btfLineFeeds);
            continue;
        }
        const CString trx = app != nullptr
                                ? CConfigObj::GetTRX_Name(app->GetCabinetType(kMainCabinet, CString()))
                                : CString();
        CString caption;
        if (name.Find("RUS") < 0 && trx.Find("RUG") >= 0)
        {
            caption = trx;
            InsertNewLines(caption);
            caption += frequency;
        }
        else
            caption = RadioCaption(name, frequency);
        Place(shelfNo, slot, 2, unit, caption, btfLineFeeds);
    }
    VELK_RETURN();
}
