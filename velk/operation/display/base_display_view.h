// The base of every display view: a form view that shows one station object (or several, for the
// monitor view), is found by the operation manager through its name and kind, keeps itself in the
// manager's view list for its whole life (the most recently activated one last), and offers Select All
// and Copy on the form's text field.
#pragma once

#include "platform/ui/view.h"

class CBaseObject;

class CBaseDisplayView : public velk::ui::CFormView
{
    DECLARE_DYNAMIC(CBaseDisplayView)
public:
    ~CBaseDisplayView() override;

    CBaseObject* GetObject() const { return m_pObject; }
    void GetViewName(CString& name) const { name = m_viewName; }
    int IsSingleType() const { return m_singleObject; }
    int GetViewKind() const { return m_viewKind; }
    // Binds the object; a single-object view takes the object's name as its own.
    void SetObj(CBaseObject* object);

    // Refills the view from its object.
    virtual void Update() = 0;
    // Binds the object and fills the view, as the display operations open it (`selector` picks one of
    // several reports where a view has them); nonzero when the view has nothing to show, such as a
    // status view whose monitors cannot start.
    virtual int BindObject(CBaseObject* object, int selector);
    virtual bool IsSelectAllTextAvailable();
    virtual bool IsTextSelected();
    virtual void OnEditCopy();
    virtual void OnSelectAll();
    // Views that follow the station's monitor objects take the rebuilt ones after the managed objects
    // were made anew; others have nothing to refresh.
    virtual void RefreshMonitorObjects() {}

protected:
    // Adds the view to the operation manager's list.
    explicit CBaseDisplayView(UINT formId);
    void OnActivateView(BOOL activate, velk::ui::CView* activated, velk::ui::CView* deactivated) override;
    void DoDataExchange(velk::ui::CDataExchange* dx) override;
    const velk::ui::CommandMap* GetCommandMap() const override;
    // The form's text field, null when the form has none.
    velk::ui::CEdit* TextField() const;
    // Whether the edit (none: false) has text not all selected, and has a selection.
    static bool IsSelectAllTextAvailableIn(velk::ui::CEdit* edit);
    static bool IsTextSelectedIn(velk::ui::CEdit* edit);

    int m_viewKind = 0;
    CBaseObject* m_pObject = nullptr;
    int m_singleObject = 1;
    CString m_viewName;

private:
    void EditCopyCommand() { OnEditCopy(); }
    void SelectAllCommand() { OnSelectAll(); }
};
