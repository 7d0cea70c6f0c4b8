#include "velk/views/cabinet/cabinethami_view.h"

#include "velk/objects/object_manager.h"
#include "velk/objects/units/radio_objects.h"
#include "velk/objects/units/unit_classes.h"
#include "velk/resources/cabinet_resources.h"

using namespace velk::resources;
using namespace velk::views::cabinet;

IMPLEMENT_DYNAMIC(CCabinetHami_View, CCabinetFamilyView)

namespace
{

constexpr const char* kRruCaption = "RRU";
const ButtonRow kButtons[] = {
    {IDC_CAB_IXU, "IXU", btfVertical},
    {IDC_CAB_RRU, kRruCaption, btfVertical},
    {IDC_CAB_FAN, "FAN", btfUnchanged},
};
const UINT kWidgetOrder[] = {IDC_CAB_IXU, IDC_CAB_RRU, IDC_CAB_FAN};
// The page keeps the state its initialisation gave its buttons; it checks the cabinet itself.
const PageRules kRules{.buttons = kButtons, .widgetOrder = kWidgetOrder, .anyCabinet = true};

} // namespace

CCabinetHami_View::CCabinetHami_View(int cabinetNo) : CCabinetFamilyView(kTemplate, cabinetNo, kRules) {}

CCabinetHami_View::~CCabinetHami_View() = default;

bool CCabinetHami_View::StandsHere(CRU_Obj* unit)
{
    return unit != nullptr && unit->GetCabinetNo() == m_cabinetNo;
}

void CCabinetHami_View::UpdateMainRU_Widgets()
{
    if (m_pObjectManager == nullptr)
        return;
    // The TRUs examined are bounded by the number of cabinet objects, whatever their instances.
    CArray<CBaseObject*> cabinets;
    m_pObjectManager->GetRU_Objs(ftCABINET, cabinets, 0);
    const int cabinetCount = int(cabinets.GetSize());

    if (StandsHere(m_pObjectManager->GetDXU_Obj()))
    {
        Button(IDC_CAB_IXU)->SetWgtType(0, oetRU);
        Button(IDC_CAB_IXU)->SetWgtInstance(0);
    }
    CViewObjectButton* rru = Button(IDC_CAB_RRU);
    for (int i = 0; i < cabinetCount; ++i)
    {
        const CString frequency = GetFreqForRU(ftTRX, i);
        if (!StandsHere(m_pObjectManager->GetTRU_Obj(i)))
            continue;
        rru->SetWgtType(1, oetRU);
        rru->SetWgtInstance(i);
        // Built on the button's first caption: built on the one it holds, every update of the page
        // would make the caption vertical again, line feeds and band included.
        CString caption = kRruCaption;
        InsertNewLines(caption);
        rru->SetText(caption + "\r\n" + frequency, btfLineFeeds);
    }
    for (int i = 0; i < 3; ++i)
        if (StandsHere(m_pObjectManager->GetFAN_Obj(i)))
        {
            Button(IDC_CAB_FAN)->SetWgtType(12, oetRU);
            Button(IDC_CAB_FAN)->SetWgtInstance(i);
        }
}
