// The units the station finds faulty, searched through the Quil link under the progress dialog; each
// time the view is asked for again it searches anew.
#pragma once

#include "velk/monitors/views/display_view_engine.h"

class CKolm_Obj;

class CDisplayFaultyRU_View : public CDisplayViewOf<CDisplayFaultyRU_View>
{
    DECLARE_DYNCREATE(CDisplayFaultyRU_View)
public:
    ~CDisplayFaultyRU_View() override { m_object = nullptr; }
    int SetObject(CBaseObject* object) override;
    void Update() override {}

private:
    CKolm_Obj* m_object = nullptr;
};
