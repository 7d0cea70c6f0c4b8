/*
 * Keeps a display view registered with the operation manager and serves Copy and Select All on its
 * text field. Construction adds the view to the manager's list, activation moves it to the end and
 * destruction takes it out. The command map leads to the private forwarders, which call the
 * virtual OnEditCopy and OnSelectAll, so that a derived view changes a command by overriding
 * these. The text methods look the field up anew at each call and do nothing, or answer false,
 * without one.
 */
#include "velk/operation/display/base_display_view.h"

#include "velk/objects/base_object.h"
#include "velk/operation/operation_manager.h"
#include "velk/resources/velk_resources.h"

using velk::ui::CFormView;
IMPLEMENT_DYNAMIC(CBaseDisplayView, CFormView)

using velk::resources::IDC_DISPLAY_TEXT;

// The comma expression registers the resources before the base constructor gets the form id, since
// the form's template is among them.
CBaseDisplayView::CBaseDisplayView(UINT formId)
    : CFormView((velk::resources::RegisterVelkResources(), formId))
{
    COperationManager::AddView(this);
}

CBaseDisplayView::~CBaseDisplayView()
{
    COperationManager::RemoveView(this);
    m_pObject = nullptr;
    m_viewName.Empty();
}

void CBaseDisplayView::SetObj(CBaseObject* object)
{
    m_pObject = object;
    // A null object, or a view of several objects, leaves the name as it was.
    if (m_singleObject && object != nullptr)
        object->GetName(m_viewName);
}

int CBaseDisplayView::BindObject(CBaseObject* object, int)
{
    SetObj(object);
    Update();
    return 0;
}

velk::ui::CEdit* CBaseDisplayView::TextField() const
{
    if (GetSafeHwnd() == nullptr)
        return nullptr;
    return dynamic_cast<velk::ui::CEdit*>(GetDlgItem(IDC_DISPLAY_TEXT));
}

bool CBaseDisplayView::IsSelectAllTextAvailableIn(velk::ui::CEdit* edit)
{
    if (edit == nullptr)
        return false;
    const int length = edit->GetWindowTextLength();
    if (length == 0)
        return false;
    int start = 0;
    int end = 0;
    edit->GetSel(start, end);
    // Of 10 characters, a selection from 0 to 4 still leaves something to select (true), one from
    // 0 to 10 does not.
    return length != end - start;
}

bool CBaseDisplayView::IsTextSelectedIn(velk::ui::CEdit* edit)
{
    if (edit == nullptr)
        return false;
    int start = 0;
    int end = 0;
    edit->GetSel(start, end);
    return start < end;
}

bool CBaseDisplayView::IsSelectAllTextAvailable()
{
    return IsSelectAllTextAvailableIn(TextField());
}

bool CBaseDisplayView::IsTextSelected()
{
    return IsTextSelectedIn(TextField());
}

void CBaseDisplayView::OnEditCopy()
{
    if (velk::ui::CEdit* const edit = TextField())
        edit->Copy();
}

void CBaseDisplayView::OnSelectAll()
{
    if (velk::ui::CEdit* const edit = TextField())
        edit->SetSel(0, -1);
}

void CBaseDisplayView::OnActivateView(BOOL activate, velk::ui::CView* activated, velk::ui::CView* deactivated)
{
    // A start of -1 removes the selection; this happens on deactivation as well as on activation.
    if (velk::ui::CEdit* const edit = TextField())
        edit->SetSel(-1, -1);
    if (activate)
        COperationManager::MoveViewToLast(this);
    CFormView::OnActivateView(activate, activated, deactivated);
}

void CBaseDisplayView::DoDataExchange(velk::ui::CDataExchange* dx)
{
    CFormView::DoDataExchange(dx);
}

const velk::ui::CommandMap* CBaseDisplayView::GetCommandMap() const
{
    static const velk::ui::CommandMap map{
        CFormView::GetCommandMap(),
        {
            velk::ui::OnCommandId<CBaseDisplayView>(ID_EDIT_COPY, &CBaseDisplayView::EditCopyCommand),
            velk::ui::OnCommandId<CBaseDisplayView>(ID_EDIT_SELECT_ALL, &CBaseDisplayView::SelectAllCommand),
        }};
    return &map;
}
