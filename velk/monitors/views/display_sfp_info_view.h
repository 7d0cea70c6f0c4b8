// The SFP information of the CPRI ports of a main unit (six ports, "a" to "f") or of a radio unit (two
// ports), read port by port through the Quil link under the progress dialog.
#pragma once

#include "velk/monitors/views/display_view_engine.h"

class CDisplaySfpInfoView : public CDisplayViewOf<CDisplaySfpInfoView>
{
    DECLARE_DYNCREATE(CDisplaySfpInfoView)
public:
    ~CDisplaySfpInfoView() override;
    int SetObject(CBaseObject* object) override;
    void Update() override {}
    static void UpdateStatus(CDisplaySfpInfoView* view, const CString& text) { view->SetText(text); }

private:
    // The text of every port; a Cancel ends the reads at once (the ports after it are not asked).
    ServiceResult CollectPorts(CString& text);

    CBaseObject* m_object = nullptr;
};
