// The battery test parameters of the newer station family as the loaded IDB holds them, rebuilt at
// every Update.
#pragma once

#include "velk/monitors/views/station_text_view.h"

class CDisplayBatteryTestParametersView : public CStationTextView<CDisplayBatteryTestParametersView>
{
    DECLARE_DYNCREATE(CDisplayBatteryTestParametersView)
public:
    // No text when the read left an error pending; an empty one when the IDB cannot give them.
    static std::optional<CString> StationText(CKolm_Obj& station);
    static CString ParametersText(const BatteryTestParameters& parameters);
};
