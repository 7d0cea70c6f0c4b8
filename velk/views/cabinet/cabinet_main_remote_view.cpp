/*
 * Shows a main unit and up to three radio units, and fits the frame to the radios in use. The base
 * class initialises the four buttons and then calls the overrides here, which place the units by
 * index with no regard to slots or cabinet number.
 */
#include "velk/views/cabinet/cabinet_main_remote_view.h"

#include "velk/objects/object_manager.h"
#include "velk/objects/units/radio_objects.h"
#include "velk/resources/cabinet_resources.h"

using namespace velk::resources;
using namespace velk::views::cabinet;

IMPLEMENT_DYNAMIC(CCabinetMainRemoteView, CCabinetFamilyView)

namespace
{

constexpr UINT kRadios[] = {IDC_CAB_RRU_0, IDC_CAB_RRU_1, IDC_CAB_RRU_2};

const ButtonRow kButtons[] = {
    {IDC_CAB_IXU, "MU", btfVertical},
    {kRadios[0], "RRU", btfVertical},
    {kRadios[1], "RRU", btfVertical},
    {kRadios[2], "RRU", btfVertical},
};

// The base class keeps a reference to these rules, so they have to live as long as any page.
const PageRules kRules{.buttons = kButtons, .anyCabinet = true};

} // namespace

CCabinetMainRemoteView::CCabinetMainRemoteView(int cabinetNo)
    : CCabinetFamilyView(kTemplate, cabinetNo, kRules)
{
}

CCabinetMainRemoteView::~CCabinetMainRemoteView() = default;

void CCabinetMainRemoteView::FillWidgetArray()
{
    for (const auto& button : m_buttons)
        m_pWidgetArray->Add(button.get());
}

void CCabinetMainRemoteView::UpdateMainRU_Widgets()
{
    VELK_TRACE_FUNCTION("CCabinetMainRemoteView::UpdateMainRU_Widgets()");
    // The frame grows by a radio unit's width and the gap to the next.
    RECT first{};
    Button(kRadios[0])->GetClientRect(&first);
    const int step = first.right - first.left + 5;

    CViewObjectButton* mainUnit = Button(IDC_CAB_IXU);
    mainUnit->SetWgtType(0, oetRU);
    mainUnit->SetWgtInstance(0);
    // Hidden before the object manager is tested, so that a page without one shows just the first
    // radio position.
    Button(kRadios[1])->SetInvisible();
    Button(kRadios[2])->SetInvisible();
    if (m_pObjectManager == nullptr)
        VELK_RETURN();

    const int count = m_pObjectManager->GetNoOfRU(ftTRX);
    for (int i = 0; i < count && i < int(std::size(kRadios)); ++i)
    {
        if (m_pObjectManager->GetTRU_Obj(i) == nullptr)
            continue;
        CString caption = "RRU";
        const CString band = BandCaption(GetFreqForRU(ftTRX, i));
        // Without a band no line feed is added, and the caption stays the single line "RRU".
        if (!band.IsEmpty())
            caption += "\n" + band;
        CViewObjectButton* button = Button(kRadios[i]);
        // The first radio already fits the template's frame. With a button 60 wide the step is 65,
        // so radios 1 and 2 together widen the frame by 130.
        if (i > 0)
        {
            button->SetVisible();
            if (CWnd* frame = GetDlgItem(IDC_CAB_MAIN_REMOTE_FRAME))
            {
                RECT outline{};
                frame->GetWindowRect(&outline);
                outline.right += step;
                // GetWindowRect gives screen coordinates, but MoveWindow expects a child's place
                // relative to its parent's client area.
                ScreenToClient(&outline);
                frame->MoveWindow(&outline);
                frame->Invalidate();
            }
        }
        Bind(*button, int(ftTRX), i, caption, btfLineFeeds);
    }
    VELK_RETURN();
}
