// The battery backup-time test's parameters as the loaded IDB holds them, rebuilt at every Update.
#pragma once

#include "velk/monitors/views/station_text_view.h"

class CDisplayBatteryBackupTimeTestParametersView
    : public CStationTextView<CDisplayBatteryBackupTimeTestParametersView>
{
    DECLARE_DYNCREATE(CDisplayBatteryBackupTimeTestParametersView)
public:
    // No text when the read left an error pending; an empty one when the IDB cannot give them.
    static std::optional<CString> StationText(CKolm_Obj& station);
    // `cabinets` expected-time lines, at most six; the stop voltage is the station's own (no figure)
    // while a connected station checks the backup time itself.
    static CString ParametersText(const BatteryBackupTimeTestParameters& parameters, int cabinets,
                                  bool stationsStopVoltage);
};
