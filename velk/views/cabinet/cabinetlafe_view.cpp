#include "velk/views/cabinet/cabinetlafe_view.h"

#include "velk/objects/config/config_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/radio_objects.h"
#include "velk/resources/cabinet_resources.h"

#include <algorithm>

using namespace velk::resources;
using namespace velk::views::cabinet;

IMPLEMENT_DYNAMIC(CCabinetLafe_View, CCabinetFamilyView)

namespace
{

// In member order: the main-unit positions, the radio-unit positions, the SAU and the fan group.
const ButtonRow kButtons[] = {
    {kLafeDug[0], " ", btfUnchanged}, {kLafeDug[1], " ", btfUnchanged},
    {kLafeDadi[0], "", btfVertical},  {kLafeDadi[1], "", btfVertical},
    {kLafeDadi[2], "", btfVertical},  {kLafeDadi[3], "", btfVertical},
    {kLafeDadi[4], "", btfVertical},  {kLafeDadi[5], "", btfVertical},
    {kLafeSau, "SAU", btfUnchanged},  {IDC_CAB_FAN_GRP_0, "FAN GROUP", btfUnchanged},
};
constexpr std::size_t kFirstRadioMember = 2;
constexpr std::size_t kSauMember = 8;

const FixedRow kFixed[] = {
    {kLafeSau, 143, {0, 0, 0}},
    {IDC_CAB_FAN_GRP_0, 12, {0, 0, 0}},
};

const PageRules kRules{.buttons = kButtons, .fixed = kFixed, .anyCabinet = true};

} // namespace

CCabinetLafe_View::CCabinetLafe_View(int cabinetNo) : CCabinetFamilyView(kTemplate, cabinetNo, kRules) {}

CCabinetLafe_View::~CCabinetLafe_View() = default;

BOOL CCabinetLafe_View::OnInitDialog()
{
    VELK_TRACE_FUNCTION("CCabinetLafe_View::OnInitDialog()");
    InitializeButton(0);
    InitializeButton(1);
    if (m_pObjectManager != nullptr)
    {
        int radioUnits = 0;
        if (!CountStationRadioUnits(radioUnits))
            VELK_FAILURE_RETURN(FALSE);
        // Six positions at most: a site with more radio units shows the first six.
        m_radioPositions = std::min(radioUnits, int(std::size(kLafeDadi)));
    }
    for (int k = m_radioPositions - 1; k >= 0; --k)
        InitializeButton(kFirstRadioMember + std::size_t(k));
    InitializeButton(kSauMember);
    InitializeButton(kSauMember + 1);
    PlaceAndBind();
    VELK_RETURN(TRUE);
}

void CCabinetLafe_View::FillWidgetArray()
{
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i]->GetSafeHwnd() != nullptr)
            m_pWidgetArray->Add(m_buttons[i].get());
}

void CCabinetLafe_View::UpdateMainRU_Widgets()
{
    VELK_TRACE_FUNCTION("CCabinetLafe_View::UpdateMainRU_Widgets()");
    if (m_pObjectManager == nullptr)
        VELK_RETURN();
    if (CRU_Obj* dxu = m_pObjectManager->GetDXU_Obj())
        if (dxu->GetShelf() == 1 && (dxu->GetSlot() == 1 || dxu->GetSlot() == 2))
        {
            Bind(*Button(kLafeDug[dxu->GetSlot() - 1]), 0, 0, "DUG", btfUnchanged);
        }
    CConfigObj* config = m_pObjectManager->GetConfigObj();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    int placed = 0;
    for (int i = 0; i < 6; ++i)
    {
        CRUS_Obj* radio = m_pObjectManager->GetRUS_Obj(i);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        if (radio == nullptr)
            continue;
        const CString frequency = GetFreqForRU(radio->GetFuncType(), radio->GetIndex());
        const CString name = TrimmedRE_Name(config, i);
        CRU_Obj* shown = radio;
        if (!ShownObject(shown, Convert_ruName_to_marketName(name), i, config))
            VELK_FAILURE_RETURN();
        if (shown == nullptr)
            continue;
        // A radio unit beyond the positions taken over has no window to show it.
        const int k = placed++;
        if (k >= m_radioPositions)
            continue;
        Bind(*Button(kLafeDadi[k]), int(shown->GetFuncType()), shown->GetIndex(),
             RadioUnitCaption(name, frequency), btfLineFeeds);
    }
    VELK_RETURN();
}
