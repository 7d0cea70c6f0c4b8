#include "velk/views/cabinet/cabinetkusi_view.h"

#include "velk/facade/app.h"
#include "velk/objects/config/config_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/radio_objects.h"

using namespace velk::resources;
using namespace velk::views::cabinet;

IMPLEMENT_DYNAMIC(CCabinetKusi_View, CCabinetSlotPairPage)

namespace
{

// In the widget-array order.
const ButtonRow kButtons[] = {
    VELK_SLOT_PAIR_ROW_BUTTONS(kKusiRowA),
    {kKusiPdu, " ", btfVertical},
    VELK_SUPPORT_BUTTONS,
    VELK_REMOTE_BUTTONS(kKusiDadi),
};

const PageRules kRules{.buttons = kButtons, .fixed = kSupportPositions, .anyCabinet = true};

const PairRow kRows[] = {
    {1, kKusiRowA, false},
};

} // namespace

CCabinetKusi_View::CCabinetKusi_View(int cabinetNo)
    : CCabinetSlotPairPage(kTemplate, cabinetNo, kRules, kRows, kKusiDadi)
{
}

CCabinetKusi_View::~CCabinetKusi_View() = default;

void CCabinetKusi_View::UpdateRU_Widgets()
{
    for (CRU_Obj* unit : UnitsByFunctionCount(ftPDU))
        if (unit->GetShelf() == 11 && unit->GetSlot() == 1)
            Bind(*Button(kKusiPdu), int(ftPDU), unit->GetIndex(), "PDU", btfLineFeeds);
    PlaceFixed();
}

void CCabinetKusi_View::UpdateMainRU_Widgets()
{
    VELK_TRACE_FUNCTION("CCabinetKusi_View::UpdateMainRU_Widgets()");
    if (m_pObjectManager == nullptr)
        VELK_RETURN();
    PlaceMainUnit();
    PlaceRemoteRadios();
    VELK_RETURN();
}

void CCabinetKusi_View::PlaceRemoteRadios()
{
    VELK_TRACE_FUNCTION("CCabinetKusi_View::PlaceRemoteRadios()");
    CConfigObj* config = m_pObjectManager->GetConfigObj();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    std::size_t remote = 0;
    for (int j = 0; j < 6; ++j)
    {
        CRUS_Obj* radio = m_pObjectManager->GetRUS_Obj(j);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        if (radio == nullptr)
            continue;
        const CString frequency = GetFreqForRU(radio->GetFuncType(), radio->GetIndex());
        const CString name = TrimmedRE_Name(config, j);
        CRU_Obj* shown = radio;
        if (!ShownObject(shown, name, j, config))
            VELK_FAILURE_RETURN();
        if (name.Find("RRU") < 0 && name.Find(velk::constants::kRadioGroupTypeWord) < 0)
        {
            // Every radio unit of this cabinet is remote; another name comes from the IDB: the
            // placement ends, the page and the program go on.
            VELK_DATA_ERROR("strName.Find(\"RRU\") != -1 || strName.Find(\"VAV\") != -1");
            VELK_RETURN();
        }
        if (shown == nullptr || remote >= std::size(kKusiDadi))
            continue;
        CViewObjectButton* button = Button(kKusiDadi[remote++]);
        button->SetVisible();
        Bind(*button, int(shown->GetFuncType()), shown->GetIndex(), RadioCaption(name, frequency),
             btfLineFeeds);
    }
    VELK_RETURN();
}
