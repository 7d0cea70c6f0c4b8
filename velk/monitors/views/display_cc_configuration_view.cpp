#include "velk/monitors/views/display_cc_configuration_view.h"

#include "general/error_handler.h"
#include "general/trace.h"

IMPLEMENT_DYNCREATE(CDisplayCC_ConfigurationView, CBaseDisplayView)

int CDisplayCC_ConfigurationView::SetObject(CBaseObject* object)
{
    VELK_TRACE_FUNCTION("CDisplayCC_ConfigurationView::SetObject()");
    BindStation(object);
    VELK_RETURN(StartOnStation(&CKolm_Obj::StartCC_ConfigurationMon, "O19"));
}

void CDisplayCC_ConfigurationView::MonitorReport(void* view, CBaseObject*, const CString&,
                                                 const CString& text)
{
    auto* const self = static_cast<CDisplayCC_ConfigurationView*>(view);
    self->SetText(self->Text() + text);
    self->NoteReport();
}
