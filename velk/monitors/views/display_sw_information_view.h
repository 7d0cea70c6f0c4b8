// The software of the station: read once when the connected station offers it on request, else kept
// current by the software-revision monitors of the bound object's main units.
#pragma once

#include "velk/monitors/views/display_view_engine.h"

class CDisplaySW_InformationView : public CDisplayViewOf<CDisplaySW_InformationView>
{
    DECLARE_DYNCREATE(CDisplaySW_InformationView)
public:
    // What the bound object is, which picks its software monitor.
    enum ObjectKind : int
    {
        kStation = 0,
        kMainUnit = 1,
        kMicroStation = 2,
    };

    ~CDisplaySW_InformationView() override;
    // The selector of the opening operation is the object's kind.
    int BindObject(CBaseObject* object, int objectKind) override;
    // The kind told by the object's class.
    int SetObject(CBaseObject* object) override;
    void SetObject(CBaseObject* object, int objectKind);
    void Update() override {}
    // Also the software monitors' report callback.
    static void UpdateSW_Information(const void* view, const CString* text);

private:
    void StartMonitor();

    CBaseObject* m_object = nullptr;
    int m_objectKind = kStation;
};
