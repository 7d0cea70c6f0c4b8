// The information of one object: the text its class writes about it, as it stands now.
#pragma once

#include "velk/monitors/views/display_view_engine.h"

class CDisplayInfoView : public CDisplayViewOf<CDisplayInfoView>
{
    DECLARE_DYNCREATE(CDisplayInfoView)
public:
    int SetObject(CBaseObject* object) override;
    void Update() override;
};
