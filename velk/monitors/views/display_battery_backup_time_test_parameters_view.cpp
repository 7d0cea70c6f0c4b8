/*
 * Reads the backup time test's parameters from the station object and lays them out as text.
 * StationText gathers what the text depends on, namely the parameters, the number of cabinets and
 * whether the stop voltage is the station's own, and passes it to ParametersText, which needs no
 * station.
 */
#include "velk/monitors/views/display_battery_backup_time_test_parameters_view.h"

#include "velk/facade/app_call.h"
#include "velk/objects/object_manager.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNCREATE(CDisplayBatteryBackupTimeTestParametersView, CBaseDisplayView)

namespace
{

constexpr int kMaxCabinets = 6;

// The number a text of digits starts with; 0 for none, as the IDB's text may hold anything.
int NumberOf(const CString& digits)
{
    return std::atoi(digits.GetString());
}

} // namespace

std::optional<CString> CDisplayBatteryBackupTimeTestParametersView::StationText(CKolm_Obj& station)
{
    VELK_TRACE_FUNCTION("CDisplayBatteryBackupTimeTestParametersView::StationText()");
    CObjectManager* const objects = CObjectManager::Get();
    int cabinets = objects->GetNoOfRU(ftCABINET_SUB);
    // Units of type ftCABINET count just when there are none of type ftCABINET_SUB.
    if (cabinets == 0)
        cabinets = objects->GetNoOfRU(ftCABINET);
    BatteryBackupTimeTestParameters parameters;
    const ServiceResult read = station.GetBatteryBackupTimeTestParameters(parameters);
    // Checked before the result: a pending error gives no text at all, while a failed read without
    // one gives an empty text.
    if (!facade::NoErrorPending())
        VELK_ERROR_RETURN(std::optional<CString>());
    if (read != srOK)
        VELK_RETURN(std::optional<CString>(CString()));
    CVelk_Obj* const terminal = objects->GetVelkObj();
    const bool stationsStopVoltage = station.GetKolm_Capabilities(kcBackupTimeCheckConnected) != 0 &&
                                     terminal != nullptr && terminal->IsConnected();
    (void)facade::NoErrorPending();
    VELK_RETURN(std::optional<CString>(ParametersText(parameters, cabinets, stationsStopVoltage)));
}

CString
CDisplayBatteryBackupTimeTestParametersView::ParametersText(const BatteryBackupTimeTestParameters& parameters,
                                                            int cabinets, bool stationsStopVoltage)
{
    CString text = "Battery backup time test: ";
    text += parameters.testEnabled == 0 ? "Disabled" : "Enabled";
    text += "\r\n";
    text += "Start at: " + parameters.startDate;
    // Takes the first and last two characters, so "0730" gives 07:30.
    text.AppendFormat("  %.2d:%.2d", NumberOf(parameters.startTime.Left(2)),
                      NumberOf(parameters.startTime.Right(2)));
    text += "\r\n";
    text += "Stop at system voltage: ";
    if (stationsStopVoltage)
        text += "- \r\n";
    else
    {
        // A stored 43500 is shown as 43.5 V.
        text.AppendFormat("%.1f", parameters.stopVoltage / 1000.0);
        text += " V\r\n";
    }
    text.AppendFormat("Test interval: %d days", int(parameters.intervalDays));
    // A count of 8 still gives six lines, and a count of 0 none.
    for (int i = 0; i < std::min(cabinets, kMaxCabinets); ++i)
    {
        // Hours are in the high byte and minutes in the low one: 0x021E gives 2 hours 30 minutes.
        const WORD expected = parameters.expectedBackupTime[i];
        text.AppendFormat("\r\nExpected backup time for cabinet %d: %d hours %d minutes", i, expected >> 8,
                          expected & 0xFF);
    }
    return text;
}
