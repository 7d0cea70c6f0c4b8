// The text views of the station object (TEI values, TNOM values, hub positions): each rebuilds its one
// text from the station object on every Update; a view that was never bound says so and keeps its text.
#pragma once

#include "velk/monitors/views/display_view_engine.h"
#include "velk/objects/station/station_objects.h"

#include "general/error_handler.h"
#include "general/trace.h"

template <class View> class CStationTextView : public CDisplayViewOf<View>
{
public:
    int SetObject(CBaseObject* object) override
    {
        m_object = dynamic_cast<CKolm_Obj*>(object);
        this->BindHead(object);
        this->Update();
        return 0;
    }
    void Update() override
    {
        if (m_object == nullptr)
        {
            LogError(TRACE_CHECK_FAILED, VELK_SOURCE_FILE, __LINE__, "m_object != NULL");
            return;
        }
        this->SetText(static_cast<View*>(this)->StationText(*m_object));
    }
    ~CStationTextView() override { m_object = nullptr; }

protected:
    CKolm_Obj* m_object = nullptr;
};
