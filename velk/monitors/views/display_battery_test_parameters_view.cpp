/*
 * Reads the battery test parameters from the station object and lays them out as text. StationText
 * does the read and sorts out its failures; ParametersText formats the values and adds the start
 * day, months and time in one test mode alone.
 */
#include "velk/monitors/views/display_battery_test_parameters_view.h"

#include "velk/facade/app_call.h"

#include "general/conv_table.h"
#include "general/conv_tables.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CDisplayBatteryTestParametersView, CBaseDisplayView)

namespace
{

constexpr int kConfiguredMode = 1;

// Two digits at least: 7 as "07".
CString TwoDigits(int value)
{
    CString text;
    // Both callers pass a single byte, so the value is 0 to 255 and never negative.
    text.Format(value > 9 ? "%d" : "0%d", value);
    return text;
}

} // namespace

std::optional<CString> CDisplayBatteryTestParametersView::StationText(CKolm_Obj& station)
{
    VELK_TRACE_FUNCTION("CDisplayBatteryTestParametersView::StationText()");
    BatteryTestParameters parameters;
    const ServiceResult read = station.GetKolm_BatteryTestParameters(parameters);
    // A pending error gives no text; a read that merely didn't succeed gives an empty one.
    if (!facade::NoErrorPending())
        VELK_ERROR_RETURN(std::optional<CString>());
    VELK_RETURN(std::optional<CString>(read == srOK ? ParametersText(parameters) : CString()));
}

CString CDisplayBatteryTestParametersView::ParametersText(const BatteryTestParameters& parameters)
{
    CString text = "Battery test parameters: \r\n";
    text.AppendFormat("Minimum backup time: %d minute(s)\r\n", parameters.minimumBackupTime);
    text.AppendFormat("Minimum state of health: %d%%\r\n", parameters.minimumStateOfHealth);
    text.AppendFormat("Test mode: %s \r\n",
                      g_testModeConvTableObj.ID_ToText(parameters.testMode, CT_PLAIN_LOOKUP).GetString());
    if (parameters.testMode != kConfiguredMode)
        return text;
    text.AppendFormat("Test start day: %d \r\n", parameters.testStartDay);
    text += "Test start month:  \r\n";
    // The count comes with the data, so it is held within the array before it serves as a loop
    // bound.
    const int months = std::clamp(parameters.noOfMonths, 0, MAX_NO_OF_TEST_START_MONTHS_DATA);
    // Entries of 0 are skipped and leave no empty line.
    for (int i = 0; i < months; ++i)
        if (parameters.months[i] != 0)
            text.AppendFormat("%d\r\n", parameters.months[i]);
    // Hours in the high byte, minutes in the low one: 0x0805 gives 08:05.
    text += "Test start time : " + TwoDigits(parameters.testStartTime >> 8 & 0xFF) + ":" +
            TwoDigits(parameters.testStartTime & 0xFF);
    return text;
}
