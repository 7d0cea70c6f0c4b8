// The page base of the view bar: every page (system overview, empty, object, cabinet and radio pages)
// is a property page from its dialog template whose object buttons it binds to station objects. It
// keeps the page's single selection, writes the selected object's name and short messages into the
// status bar through the view module's footers, answers the frame's questions about the selected
// object's operations and runs them, shows the context menu, and scrolls a picture larger than its
// window with the page's own scroll bars.
#pragma once

#include "velk/views/view_object_button.h"

#include "general/general.h"
#include "platform/core/containers.h"
#include "platform/ui/property_sheet.h"

class CBaseObject;
class CObjectManager;

namespace velk::views
{

// One scroll step of a page: the content offset (0 or negative, never below minus the page's extent)
// and the bar's position after the request, from the page extent W, the bar's limit L, the window's
// extent S, the offset X and the position p. With W or L 0 nothing moves.
struct ScrollStep
{
    int offset;
    int position;
};
ScrollStep NextScrollStep(UINT code, int thumb, int pageExtent, int limit, int windowExtent, int offset,
                          int position);

} // namespace velk::views

class CBaseView : public velk::ui::CPropertyPage
{
    DECLARE_DYNAMIC(CBaseView)
public:
    enum PageKind : int
    {
        kSystemPage = 0,
        kCabinetPage = 1,
        kRadioPage = 2,
        kOtherPage = 4,
    };
    // String 8162.
    static constexpr UINT kObjectNotAvailable = 8162;

    explicit CBaseView(UINT templateId);
    ~CBaseView() override;

    // ---- Added virtual operations, in slot order ----
    // Selects the first button bound to the object.
    virtual void SelectObject(CBaseObject* object);
    // Applies the selection again after the buttons were bound anew.
    virtual void Update();
    // Brings what the page shows up to date; nothing here.
    virtual void Refresh();
    // Whether the page can be shown.
    virtual bool IsViewEnable() = 0;
    // The object manager deleted its objects: the page keeps no pointer to any of them, so that
    // whatever paints or asks it before its rebuild finds no object instead of a freed one.
    virtual void ObjectsRemoved();

    // Binding and selection.
    void SetClientPtr(CViewObjectButton* button);
    void SetFaultyState(CViewObjectButton* button);
    void SelectWgt(CViewObjectButton* button);
    CBaseObject* GetSelectedObject() const { return m_pSelectedObject; }
    CViewObjectButton* GetSelectedButton() const { return m_pSelectedButton; }
    void SetObjectName(CBaseObject* object);
    // The view manager calls it when the page becomes the active one.
    void SetFooterText();
    void AnyButtonClick(CViewObjectButton* button);
    void AnyButtonDoubleClick(CViewObjectButton* button);
    void DoubleClick();
    // The frequency text of a unit, for the cabinet pages' captions; empty when there is no such unit.
    CString GetFreqForRU(FuncType funcType, int instance);
    // A band text as captions show it, in megahertz: "9" reads "900", "45" reads "450"; empty stays empty.
    static CString BandCaption(const CString& band);

    // The selected object's operations, for the frame's menus.
    int GetNoOfOperations();
    UINT GetOperationNameID(int i);
    UINT GetOperationFooterTextID(int i);
    int GetItemType(int i);
    int GetPopupType(int i);
    bool IsOperationEnable(int i);
    void Operate(int i);

    int GetPageKind() const { return m_pageKind; }
    int GetPageWidth() const { return m_pageWidth; }
    int GetPageHeight() const { return m_pageHeight; }
    int GetScrollOffsetX() const { return m_totalScrollSizeX; }
    int GetScrollOffsetY() const { return m_totalScrollSizeY; }
    // The areas repainted after every scroll step (the radio pages' cable pictures).
    void SetUpdateRectangles(const RECT& first, const RECT& second);
    const CArray<CViewObjectButton*>& GetWidgetArray() const { return *m_pWidgetArray; }

protected:
    void OnContextMenu(velk::ui::CWnd* wnd, velk::ui::CPoint point) override;
    void OnLButtonDown(UINT flags, velk::ui::CPoint point) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnHScroll(UINT code, UINT pos, velk::ui::CScrollBar* bar) override;
    void OnVScroll(UINT code, UINT pos, velk::ui::CScrollBar* bar) override;

    // The state a bound object gives its button: 3 expected, 1 not.
    static int BoundState(bool expected);

    CObjectManager* m_pObjectManager;
    CArray<CViewObjectButton*>* m_pWidgetArray; // the derived page's buttons, not owned
    RECT m_updateRect1{};
    RECT m_updateRect2{};
    int m_pageWidth = 0;
    int m_pageHeight = 0;
    int m_pageKind = kOtherPage;
    CBaseObject* m_pSelectedObject = nullptr;
    CViewObjectButton* m_pSelectedButton = nullptr;
    int m_savedState = 0;
    int m_totalScrollSizeX = 0;
    int m_totalScrollSizeY = 0;

private:
    void Scroll(int bar, UINT code, UINT thumb);
    void FitScrollBar(int bar, int windowExtent);
    void ClearSelection();
};
