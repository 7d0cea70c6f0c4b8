// CBatteryObj: one battery of the station's power system (FuncType 13). Its charging and alarm
// parameters are passive-unit parameters of the IDB ("EX0001" to "EX0012"); its in-service date,
// and disconnecting and reconnecting the battery, are the connected station's.
#pragma once

#include "info_rows.h"
#include "ru_passive.h"
#include "velk/facade/app_records.h"

// The battery parameter record, field by field "EX0001" to "EX0012": three voltages in tenths of a
// volt, the alarm raise limit and hysteresis (degrees Celsius), the charging mode, "EX0007" and
// "EX0008" carried as read, the days between boost charging, the two boost charge times (hours) and
// the first boost charging date (year since 2000 in bits 16-23, month 8-15, day 0-7).
using BatteryParams = BatteryParameterRecord;

class CBatteryObj : public TOperTable<CBatteryObj, CRU_PassiveObj>
{
public:
    static constexpr const char* kClassName = "CBatteryObj";
    explicit CBatteryObj(int instance) : TOperTable("Battery", instance, ftBATTERY, -1, votNone) {}

    void GetInfo(CString& info) override;                 // 13
    void GetMacroInfo(CMapStringToString& info) override; // 14

    // The facade's result; no state test.
    ServiceResult GetBatteryParameters(BatteryParams& params);
    // Six parameters, from revision 94 on ten; never "EX0007" or "EX0008". One write.
    ServiceResult SetBatteryParameters(const BatteryParams& params);

    // 11 when the terminal state cannot be read or the station lacks capability 22, 17 when not
    // connected; else the facade's result.
    ServiceResult GetInServiceDate(BYTE& year, BYTE& month, BYTE& day);
    ServiceResult SetInServiceDate(BYTE year, BYTE month, BYTE day);
    // 11 or 17 as above (no capability test); the station's battery as a whole.
    ServiceResult DisconnectBattery();
    ServiceResult ReconnectBattery();

private:
    // 11 when the state cannot be read, 17 when not connected, else srOK.
    ServiceResult ConnectedGate();
    // The same, then 11 when the station lacks capability 22.
    ServiceResult InServiceDateGate();
    // Disconnecting or reconnecting the connected station's battery as a whole, behind the gate.
    ServiceResult OnConnectedStation(bool disconnect);
    // Whether the text and map show the parameters, read into `params`.
    bool ShowsParameters(CabinetType cabinetType, BatteryParams& params);
    // What both the text and the map show, read once: none when the parameters are not shown; `read`
    // false when the in-service date's reading left an error pending (the rows before it stand).
    std::vector<InfoRow> ReadInfoRows(CabinetType cabinetType, bool& read);
};
