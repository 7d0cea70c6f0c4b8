#include "velk/monitors/views/display_info_view.h"

IMPLEMENT_DYNCREATE(CDisplayInfoView, CBaseDisplayView)

int CDisplayInfoView::SetObject(CBaseObject* object)
{
    BindHead(object);
    Update();
    return 0;
}

void CDisplayInfoView::Update()
{
    if (m_pObject == nullptr)
        return;
    CString information;
    m_pObject->GetInfo(information);
    SetText(information);
}
