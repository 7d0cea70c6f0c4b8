// The text views of the station object (TEI values, TNOM values, hub positions, the battery test
// parameters): each rebuilds its one text from the station object on every Update; a view that was
// never bound says so and keeps its text, as does one whose read gives no text (std::nullopt).
#pragma once

#include "velk/monitors/views/display_view_engine.h"
#include "velk/objects/station/station_objects.h"

#include "general/error_handler.h"
#include "general/trace.h"

#include <optional>
#include <type_traits>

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
        if constexpr (std::is_same_v<decltype(View::StationText(*m_object)), std::optional<CString>>)
        {
            if (const std::optional<CString> text = View::StationText(*m_object))
                this->SetText(*text);
        }
        else
            this->SetText(View::StationText(*m_object));
    }
    ~CStationTextView() override { m_object = nullptr; }

protected:
    CKolm_Obj* m_object = nullptr;
};
