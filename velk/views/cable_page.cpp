#include "velk/views/cable_page.h"

#include "general/error_handler.h"
#include "platform/ui/gdi.h"
#include "platform/ui/wnd.h"

#include <utility>

using velk::ui::CDC;

namespace
{

constexpr int kMarkerToolId = 1;
constexpr int kInitialDelayMs = 1;
constexpr int kAutoPopMs = 30000;

} // namespace

CCablePage::CCablePage(CObjectManager* manager, velk::ui::CWnd* page, Policy policy)
    : m_manager(manager), m_page(page), m_policy(std::move(policy))
{
}

CCablePage::~CCablePage()
{
    EmptyCableHandler();
}

void CCablePage::EmptyCableHandler()
{
    for (auto& [way, list] : m_cables)
    {
        for (INT_PTR i = 0; i < list->GetSize(); ++i)
            delete list->GetAt(i);
        list->RemoveAll();
    }
    m_cables.clear();
}

CCable_Handler* CCablePage::AddCable(CableInfo& info, COLORREF colour)
{
    std::unique_ptr<CArray<CCable_Handler*>>& list = m_cables[info.wayId];
    if (!list)
        list = std::make_unique<CArray<CCable_Handler*>>();
    int offset = info.Has(CableInfo::kBiasInjectorFlag) ? kBiasInjectorOffset : kCableOffset;
    auto* handler = new CCable_Handler(m_manager, m_page, info, offset);
    handler->SetColor(colour);
    list->Add(handler);
    return handler;
}

CArray<CCable_Handler*>* CCablePage::Way(int way)
{
    const auto found = m_cables.find(way);
    return found == m_cables.end() ? nullptr : found->second.get();
}

void CCablePage::ResetTooltips()
{
    m_tooltips.clear();
    for (std::size_t i = 0; i < m_policy.markerColours.size(); ++i)
    {
        auto tip = std::make_unique<velk::ui::CToolTipCtrl>();
        tip->Create(m_page, 0);
        tip->Activate(TRUE);
        tip->SetDelayTime(TTDT_INITIAL, kInitialDelayMs);
        tip->SetDelayTime(TTDT_AUTOPOP, kAutoPopMs);
        m_tooltips.push_back(std::move(tip));
    }
}

void CCablePage::HideTooltips()
{
    for (auto& tip : m_tooltips)
        tip->Pop();
}

void CCablePage::RelayEvent(MSG* msg)
{
    for (auto& tip : m_tooltips)
        tip->RelayEvent(msg);
}

velk::ui::CToolTipCtrl* CCablePage::MarkerTooltip(COLORREF colour)
{
    for (std::size_t i = 0; i < m_policy.markerColours.size() && i < m_tooltips.size(); ++i)
        if (m_policy.markerColours[i] == colour)
            return m_tooltips[i].get();
    return nullptr;
}

void CCablePage::DrawConnectionMarker(CDC& dc, int x, int y, const CString& port, COLORREF colour,
                                      bool biasInjector)
{
    RECT square{x, y, x + 4, y + 4};
    CString text = port;
    if (biasInjector)
    {
        square.right = x + 8;
        velk::ui::CPen frame(PS_SOLID, 1, RGB(0, 0, 0));
        velk::ui::CBrush fill(kBiasInjectorFill);
        velk::ui::CPen* oldPen = dc.SelectObject(&frame);
        velk::ui::CBrush* oldBrush = dc.SelectObject(&fill);
        dc.Rectangle(&square);
        dc.SelectObject(oldBrush);
        dc.SelectObject(oldPen);
        // The port name is the station's text: an argument, never the format.
        text.Format("Bias Injector on %s", port.GetString());
    }
    else
    {
        dc.FillSolidRect(&square, colour);
    }
    velk::ui::CToolTipCtrl* tip = MarkerTooltip(colour);
    if (tip == nullptr)
    {
        VELK_TRACE_MSG("Default statement reached");
        return;
    }
    tip->AddTool(m_page, text.GetString(), &square, kMarkerToolId);
    tip->SetTipTextColor(colour);
}

int CCablePage::MouseMove(int x, int y, int rxaAndRxb)
{
    for (auto& [way, list] : m_cables)
        for (INT_PTR i = 0; i < list->GetSize(); ++i)
        {
            CCable_Handler* handler = list->GetAt(i);
            const int result = handler->ShowToolTip(x, y, rxaAndRxb);
            if (result == 0)
                continue;
            HideTooltips();
            if (result == 2)
                handler->ShowToolTip(x, y, rxaAndRxb);
            return result;
        }
    return 0;
}

void CCablePage::DoubleClick(int x, int y)
{
    for (auto& [way, list] : m_cables)
        for (INT_PTR i = 0; i < list->GetSize(); ++i)
            list->GetAt(i)->DisplayInfo(x, y);
}
