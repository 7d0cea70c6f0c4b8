/*
 * Binds a page's object buttons to station objects, keeps the selection among them and scrolls the
 * page's content. SetClientPtr looks an object up by the button's widget type and instance, then
 * gives the button its pointer and its look. Clicks pass through AnyButtonClick to SelectWgt,
 * which sets the selected button, the selected object and the look to put back later; the
 * operation calls then forward to that selected object, or answer a fixed default when there is
 * none. Scrolling splits into NextScrollStep, which only calculates, and Scroll and FitScrollBar,
 * which move the window and keep the stored offsets in step with it.
 */
#include "velk/views/base_view.h"

#include "velk/objects/base_object.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/radio_objects.h"
#include "velk/objects/units/ru.h"
#include "velk/views/view_module.h"

#include "platform/ui/menu.h"

#include <algorithm>
#include <cstdio>

using namespace velk::ui;

IMPLEMENT_DYNAMIC(CBaseView, CPropertyPage)

namespace velk::views
{

// Offsets are in pixels and positions in bar units, so a position p stands for the offset -(p * W
// / L). With W = 1000, L = 100, S = 400 and p = 10, a line right gives offset -110 and position
// 11, while a page right moves the offset by 400 and the position by 400 * 100 / 1000 = 40.
ScrollStep NextScrollStep(UINT code, int thumb, int pageExtent, int limit, int windowExtent, int offset,
                          int position)
{
    const int W = pageExtent;
    const int L = limit;
    const int S = windowExtent;
    const int p = position;
    // Every step divides by the limit or the page extent: with either 0 there is no step to take.
    if (W == 0 || L == 0)
        return {offset, position};
    // The horizontal codes serve the vertical bar as well, because Windows gives SB_LINEUP,
    // SB_PAGEUP and their counterparts the same values.
    switch (code)
    {
    case SB_LINELEFT:
        // At p = 0 the formula turns positive (10 with W = 1000 and L = 100); the minimum with 0
        // keeps the content from leaving its left or top edge.
        return {std::min(0, -((p - 1) * W / L)), p > 0 ? p - 1 : p};
    case SB_LINERIGHT:
    {
        // Multiplying before dividing keeps the precision of the integer division. At p = L the
        // result passes -W, so the return value stops there.
        const int next = -((p + 1) * W / L);
        return {next > -W ? next : -W, p < L ? p + 1 : p};
    }
    case SB_PAGELEFT:
    {
        // One window extent expressed in bar units. The offset moves by S itself and the position
        // by this share, each with its own stop at the end of its range.
        const int step = L * S / W;
        return {offset + S < 0 ? offset + S : 0, step < p ? p - step : 0};
    }
    case SB_PAGERIGHT:
    {
        const int step = L * S / W;
        return {offset - S > -W ? offset - S : -W, p + step < L ? p + step : L};
    }
    case SB_THUMBTRACK:
    {
        const int t = thumb;
        return {std::clamp(-(t * W / L), -W, 0), t};
    }
    // Other codes, such as the end of a scroll, keep both values, so the caller moves the content
    // by 0.
    default:
        return {offset, position};
    }
}

} // namespace velk::views

CBaseView::CBaseView(UINT templateId)
    : CPropertyPage(templateId), m_pObjectManager(CObjectManager::Get()),
      m_pWidgetArray(new CArray<CViewObjectButton*>())
{
}

CBaseView::~CBaseView()
{
    // Only the pointers go: the array belongs to this class, the buttons in it do not.
    m_pWidgetArray->RemoveAll();
    delete m_pWidgetArray;
    m_pWidgetArray = nullptr;
    m_pObjectManager = nullptr;
    m_pSelectedObject = nullptr;
    m_pSelectedButton = nullptr;
}

// Without a matching button the present selection stays as it is.
void CBaseView::SelectObject(CBaseObject* object)
{
    for (INT_PTR i = 0; i < m_pWidgetArray->GetSize(); ++i)
    {
        CViewObjectButton* button = m_pWidgetArray->GetAt(i);
        if (button->GetObjectPtr() == object)
        {
            SelectWgt(button);
            return;
        }
    }
}

// The search goes by the remembered object, not by the remembered button, so the selection can
// land on a different button after a new binding. If no button holds the object, nothing changes.
void CBaseView::Update()
{
    if (m_pSelectedObject == nullptr)
        return;
    for (INT_PTR i = 0; i < m_pWidgetArray->GetSize(); ++i)
    {
        CViewObjectButton* button = m_pWidgetArray->GetAt(i);
        if (button->GetObjectPtr() == m_pSelectedObject)
        {
            SelectWgt(button);
            return;
        }
    }
}

void CBaseView::Refresh() {}

void CBaseView::ObjectsRemoved()
{
    // The buttons drop their pointers as well as the page, since both hold them. ClearSelection is
    // called directly instead of SelectWgt(nullptr), so no saved look is put back and no footer is
    // written.
    for (INT_PTR i = 0; i < m_pWidgetArray->GetSize(); ++i)
        m_pWidgetArray->GetAt(i)->ForgetObject();
    ClearSelection();
}

int CBaseView::BoundState(bool expected)
{
    return expected ? CViewObjectButton::kExpected : CViewObjectButton::kBound;
}

// The pointer is set before the look, and a lookup that leaves an error pending returns before
// either is touched. When the lookup finds no object, the button receives null and its state is
// not set here. An error in a later call leaves the new pointer in place with the old state.
void CBaseView::SetClientPtr(CViewObjectButton* button)
{
    VELK_TRACE_FUNCTION("CBaseView::SetClientPtr()");
    if (button == nullptr || m_pObjectManager == nullptr)
        VELK_RETURN();
    switch (button->IsRU_Type())
    {
    case oetRU:
    {
        CRU_Obj* unit = m_pObjectManager->GetRU_Obj(static_cast<FuncType>(button->GetWgtType()),
                                                    button->GetWgtInstance());
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        button->SetObjectPtr(unit);
        if (unit == nullptr)
            VELK_RETURN();
        CIDB_Obj* idb = m_pObjectManager->GetIDB_Obj();
        // A PSU of the cabinet type 17 always looks expected.
        const bool psuOf17 = idb != nullptr && idb->GetCurrentCabinetType(kMainCabinet) == ctDuvi &&
                             button->GetWgtType() == ftPSU;
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        // For a PSU covered by the cabinet rule the unit itself is not asked, because the first
        // operand already decides.
        const bool expected = psuOf17 || unit->IsExpected();
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        button->SetButtonState(BoundState(expected));
        VELK_RETURN();
    }
    case oetMiscObject:
    {
        CBaseObject* object = m_pObjectManager->GetMiscObj(button->GetWgtType(), button->GetWgtInstance());
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        button->SetObjectPtr(object);
        if (object == nullptr)
            VELK_RETURN();
        CIDB_Obj* idb = m_pObjectManager->GetIDB_Obj();
        // Both the main cabinet's type and the button's caption must match, so this binding
        // depends on the caption text being set before SetClientPtr runs.
        const bool hoduOf41 = idb != nullptr && idb->GetCurrentCabinetType(kMainCabinet) == ctHodu &&
                              button->GetText().Find("Kolm Hodu") >= 0;
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        bool expected = false;
        if (hoduOf41)
        {
            // The micro station's look follows its transceiver; without one it is not expected.
            CTRU_Obj* tru = m_pObjectManager->GetTRU_Obj(button->GetWgtInstance());
            // The transceiver is looked up with the button's own instance number, so button
            // instance 2 follows transceiver 2.
            expected = tru != nullptr && tru->IsExpected();
        }
        else
        {
            expected = object->IsExpected();
        }
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        button->SetButtonState(BoundState(expected));
        VELK_RETURN();
    }
    default:
        VELK_RETURN();
    }
}

void CBaseView::SetFaultyState(CViewObjectButton* button)
{
    if (button != nullptr)
        button->SetFaulty(1);
}

// Touches no button. A caller that wants the old button to lose its selected look has to restore
// its state first, as SelectWgt does.
void CBaseView::ClearSelection()
{
    m_pSelectedObject = nullptr;
    m_pSelectedButton = nullptr;
    m_savedState = 0;
}

// Moves the selection to the button, or removes it for null. While a button is selected,
// m_savedState holds the look it had before, which is what the next call puts back.
void CBaseView::SelectWgt(CViewObjectButton* button)
{
    // This must come before the new state is read. When a kBound button is selected again, it
    // first returns from kBoundSelected to kBound, so kBound is saved once more; in the other
    // order the selected look would be saved and could not be undone.
    if (m_pSelectedButton != nullptr)
        m_pSelectedButton->SetButtonState(m_savedState);
    m_pSelectedButton = button;
    if (button == nullptr)
    {
        ClearSelection();
        velk::views::SetSelectedObjectFooter("");
        velk::views::SetMessageFooter("");
        return;
    }
    m_pSelectedObject = button->GetObjectPtr();
    m_savedState = button->GetButtonState();
    switch (m_savedState)
    {
    // A button without an object cannot stay selected: both pointers are cleared, and
    // SetObjectName below then gets null and blanks the name.
    case CViewObjectButton::kNoObject:
        ClearSelection();
        break;
    case CViewObjectButton::kBound:
        button->SetButtonState(CViewObjectButton::kBoundSelected);
        break;
    case CViewObjectButton::kExpected:
        button->SetButtonState(CViewObjectButton::kExpectedSelected);
        break;
    // A button in another state keeps its look but is still the selected one, with its object and
    // state remembered.
    default:
        break;
    }
    // Paints a pending change at once instead of waiting for the message loop to reach it.
    button->UpdateWindow();
    SetObjectName(m_pSelectedObject);
}

void CBaseView::SetObjectName(CBaseObject* object)
{
    // The single blank is what the footer shows when there is no object.
    CString name = " ";
    if (object != nullptr)
        object->GetName(name);
    velk::views::SetSelectedObjectFooter(name);
}

// With a selection only the name is rewritten and the message footer keeps its text; without one
// both are emptied.
void CBaseView::SetFooterText()
{
    if (m_pSelectedObject == nullptr)
    {
        velk::views::SetSelectedObjectFooter("");
        velk::views::SetMessageFooter("");
        return;
    }
    CString name;
    m_pSelectedObject->GetName(name);
    velk::views::SetSelectedObjectFooter(name);
}

void CBaseView::AnyButtonClick(CViewObjectButton* button)
{
    if (button == nullptr)
        return;
    // The state is read before SelectWgt, which changes it. The message set here survives that
    // call, because SelectWgt clears the message footer only for a null button.
    if (button->GetButtonState() != CViewObjectButton::kNoObject)
    {
        velk::views::SetMessageFooter("");
    }
    else
    {
        CString text;
        LoadResourceString(nullptr, kObjectNotAvailable, text);
        velk::views::SetSelectedObjectFooter("");
        velk::views::SetMessageFooter(text);
    }
    SelectWgt(button);
}

void CBaseView::AnyButtonDoubleClick(CViewObjectButton* button)
{
    // The click settles the selection first, so DoubleClick acts on this button's object. On a
    // button without an object the selection is cleared and DoubleClick returns without doing
    // anything.
    AnyButtonClick(button);
    DoubleClick();
}

void CBaseView::DoubleClick()
{
    VELK_TRACE_FUNCTION("CBaseView::DoubleClick()");
    if (m_pSelectedButton == nullptr || m_pSelectedObject == nullptr)
        VELK_RETURN();
    m_pSelectedObject->DoubleClick();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}

CString CBaseView::GetFreqForRU(FuncType funcType, int instance)
{
    VELK_TRACE_FUNCTION("CBaseView::GetFreqForRU()");
    if (m_pObjectManager == nullptr)
        VELK_RETURN(CString());
    CRU_Obj* unit = m_pObjectManager->GetRU_Obj(funcType, instance);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(CString());
    if (unit == nullptr)
        VELK_RETURN(CString());
    // The unit holds a frequency identifier, which the conversion table turns into the text to
    // show.
    VELK_RETURN(g_frequencyConvTableObj.ID_ToText(unit->GetFrequency(), CT_PLAIN_LOOKUP));
}

CString CBaseView::BandCaption(const CString& band)
{
    // Tested first, since otherwise an empty band would come out as "00". Only "45" gets a single
    // zero; \"18\", for example, becomes "1800".
    if (band.IsEmpty())
        return band;
    return band + (band == "45" ? "0" : "00");
}

// ---- Operations of the selected object ----

int CBaseView::GetNoOfOperations()
{
    // The queries from here to IsOperationEnable share one shape: a fixed answer without a
    // selection, otherwise the selected object's answer, which is passed on even when the call
    // left an error pending. A caller therefore has to check for failure separately from the
    // value.
    VELK_TRACE_FUNCTION("CBaseView::GetNoOfOperations()");
    if (m_pSelectedObject == nullptr)
        VELK_RETURN(0);
    const int count = m_pSelectedObject->GetNoOfOperations();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(count);
    VELK_RETURN(count);
}

UINT CBaseView::GetOperationNameID(int i)
{
    VELK_TRACE_FUNCTION("CBaseView::GetOperationNameID()");
    if (m_pSelectedObject == nullptr)
        VELK_RETURN(0u);
    const UINT id = m_pSelectedObject->GetOperationNameID(i);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(id);
    VELK_RETURN(id);
}

UINT CBaseView::GetOperationFooterTextID(int i)
{
    VELK_TRACE_FUNCTION("CBaseView::GetOperationFooterTextID()");
    if (m_pSelectedObject == nullptr)
        VELK_RETURN(0u);
    const UINT id = m_pSelectedObject->GetOperationFooterText(i);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(id);
    VELK_RETURN(id);
}

int CBaseView::GetItemType(int i)
{
    VELK_TRACE_FUNCTION("CBaseView::GetItemType()");
    // Without a selection the answer is 4, not 0 as in the neighbouring queries.
    if (m_pSelectedObject == nullptr)
        VELK_RETURN(4);
    const int type = m_pSelectedObject->GetItemType(i);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(type);
    VELK_RETURN(type);
}

int CBaseView::GetPopupType(int i)
{
    VELK_TRACE_FUNCTION("CBaseView::GetPopupType()");
    if (m_pSelectedObject == nullptr)
        VELK_RETURN(0);
    const int type = m_pSelectedObject->GetPopupType(i);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(type);
    VELK_RETURN(type);
}

bool CBaseView::IsOperationEnable(int i)
{
    VELK_TRACE_FUNCTION("CBaseView::IsOperationEnable()");
    if (m_pSelectedObject == nullptr)
        VELK_RETURN(false);
    const bool enabled = m_pSelectedObject->IsOperationEnabled(i);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(enabled);
    VELK_RETURN(enabled);
}

void CBaseView::Operate(int i)
{
    VELK_TRACE_FUNCTION("CBaseView::Operate()");
    // Only an operation the object enables runs: any other index would run the table's first entry,
    // which may be a popup header without a function.
    if (!IsOperationEnable(i))
        VELK_RETURN();
    // IsOperationEnable can answer true and still have failed, so failure is tested on its own
    // before anything runs. Its true answer also proves that m_pSelectedObject is not null below.
    if (VELK_FAILED())
        VELK_ERROR_RETURN();
    m_pSelectedObject->Operate(i);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}

void CBaseView::SetUpdateRectangles(const RECT& first, const RECT& second)
{
    m_updateRect1 = first;
    m_updateRect2 = second;
}

// ---- Window messages ----

void CBaseView::OnContextMenu(CWnd* wnd, CPoint point)
{
    // A right click on an object button selects it first, so the menu concerns the object under
    // the pointer. Elsewhere on the page the existing selection stays.
    if (wnd != nullptr && wnd->IsKindOf(RUNTIME_CLASS(CViewObjectButton)))
        AnyButtonClick(static_cast<CViewObjectButton*>(wnd));
    // The point is in screen coordinates, as TrackPopupMenu expects, and the main window is the
    // owner, so it receives the chosen command.
    if (CMenu* menu = velk::views::GetViewContextMenu())
        menu->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, AfxGetMainWnd());
}

void CBaseView::OnLButtonDown(UINT flags, CPoint point)
{
    // Shift, Ctrl or another button held keep the selection.
    if (flags == MK_LBUTTON)
        SelectWgt(nullptr);
    CPropertyPage::OnLButtonDown(flags, point);
}

// Shows the bar while the window is smaller than the page. Once the page fits, it hides the bar
// and moves the content back to its origin: an offset of -120 scrolls the window by +120 and then
// becomes 0.
void CBaseView::FitScrollBar(int bar, int windowExtent)
{
    const int pageExtent = bar == SB_VERT ? m_pageHeight : m_pageWidth;
    // A reference, so the reset below writes the member itself.
    int& offset = bar == SB_VERT ? m_totalScrollSizeY : m_totalScrollSizeX;
    if (windowExtent < pageExtent)
    {
        ShowScrollBar(static_cast<UINT>(bar), TRUE);
        return;
    }
    ShowScrollBar(static_cast<UINT>(bar), FALSE);
    if (GetScrollPos(bar) > 0)
        SetScrollPos(bar, 0, TRUE);
    if (offset < 0)
    {
        if (bar == SB_VERT)
            ScrollWindow(0, -offset);
        else
            ScrollWindow(-offset, 0);
        offset = 0;
        RedrawWindow();
    }
}

void CBaseView::OnSize(UINT type, int cx, int cy)
{
    CPropertyPage::OnSize(type, cx, cy);
    CRect window;
    // Measures the whole window, not the client size passed in. Showing or hiding a bar changes
    // the client area and can bring another size message, but the window rectangle stays the same,
    // so the decision does not flip back and forth.
    GetWindowRect(&window);
    FitScrollBar(SB_VERT, window.Height());
    FitScrollBar(SB_HORZ, window.Width());
}

// Applies one scroll request to either axis. The thumb value matters only while the thumb is
// dragged; NextScrollStep ignores it for the other codes.
void CBaseView::Scroll(int bar, UINT code, UINT thumb)
{
    CRect window;
    GetWindowRect(&window);
    const bool vertical = bar == SB_VERT;
    int& offset = vertical ? m_totalScrollSizeY : m_totalScrollSizeX;
    const velk::views::ScrollStep step = velk::views::NextScrollStep(
        code, static_cast<int>(thumb), vertical ? m_pageHeight : m_pageWidth, GetScrollLimit(bar),
        vertical ? window.Height() : window.Width(), offset, GetScrollPos(bar));
    // ScrollWindow takes a distance, not a target: going from offset -90 to -100 moves the content
    // by -10. The difference has to be taken before the stored offset is overwritten.
    const int moved = step.offset - offset;
    if (vertical)
        ScrollWindow(0, moved);
    else
        ScrollWindow(moved, 0);
    offset = step.offset;
    if (step.position != GetScrollPos(bar))
        SetScrollPos(bar, step.position, TRUE);
    InvalidateRect(&m_updateRect1, TRUE);
    InvalidateRect(&m_updateRect2, TRUE);
    if (!vertical && code == SB_THUMBTRACK)
    {
        char line[64];
        std::snprintf(line, sizeof line, "m_totalScrollSizeX = %d", m_totalScrollSizeX);
        VELK_TRACE_MSG(line);
    }
}

void CBaseView::OnHScroll(UINT code, UINT pos, CScrollBar* bar)
{
    Scroll(SB_HORZ, code, pos);
    CPropertyPage::OnHScroll(code, pos, bar);
}

void CBaseView::OnVScroll(UINT code, UINT pos, CScrollBar* bar)
{
    Scroll(SB_VERT, code, pos);
    CPropertyPage::OnVScroll(code, pos, bar);
}
