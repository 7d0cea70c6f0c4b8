#include "velk/views/cabinet/micro_page.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_manager.h"

using namespace velk::views::cabinet;

IMPLEMENT_DYNAMIC(CCabinetMicroPage, CCabinetFamilyView)

namespace
{
// The object manager's misc-object type of a micro station.
constexpr int kMicroStation = 6;
} // namespace

CCabinetMicroPage::CCabinetMicroPage(UINT templateId, int cabinetNo, const PageRules& rules, Kind kind)
    : CCabinetFamilyView(templateId, cabinetNo, rules), m_kind(kind)
{
}

CCabinetMicroPage::~CCabinetMicroPage() = default;

void CCabinetMicroPage::ArrangeLayout()
{
    if (!m_kind.hiva)
        return;
    // The station's kind follows cabinet 0, whichever cabinet the page shows.
    CIDB_Obj* idb = m_pObjectManager != nullptr ? m_pObjectManager->GetIDB_Obj() : nullptr;
    if (idb != nullptr && idb->GetCurrentCabinetType(kMainCabinet) == ctHodu)
        Button(m_kind.control)->SetText("Kolm Hodu", btfLineFeeds);
}

void CCabinetMicroPage::UpdateRU_Widgets()
{
    CViewObjectButton* button = Button(m_kind.control);
    button->SetWgtType(kMicroStation, oetMiscObject);
    button->SetWgtInstance(m_cabinetNo);
    UpdateFreqText();
}

void CCabinetMicroPage::UpdateFreqText()
{
    CArray<unsigned int, unsigned int> cdus;
    GetRUsInCabinet(cdus, m_cabinetNo, ftCDU);
    CString frequency;
    if (cdus.GetSize() > 0)
        frequency = GetFreqForRU(ftCDU, int(cdus[0]));
    else if (m_kind.hiva)
        frequency = GetFreqForRU(ftTRX, m_cabinetNo);
    if (frequency.IsEmpty())
        return;
    CViewObjectButton* button = Button(m_kind.control);
    button->SetText(button->GetText() + "\n" + BandCaption(frequency), btfLineFeeds);
}
