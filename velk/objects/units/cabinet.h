// CCabinetObj: one cabinet of the station (FuncType 7; the instance is the cabinet number), with the
// cabinet's system voltage, a value of the IDB, read and written through the facade. Some cabinet
// types and power systems have no system voltage; the power system of cabinet 0 decides for every
// cabinet of the station.
#pragma once

#include "info_rows.h"
#include "ru_passive.h"

class CCabinetObj : public TOperTable<CCabinetObj, CRU_PassiveObj>
{
public:
    static constexpr const char* kClassName = "CCabinetObj";
    explicit CCabinetObj(int instance) : TOperTable("CABINET", instance, ftCABINET, -1, votNone) {}

    // The last piece of the text: "System Voltage: ..." without a line end, from revision 84 on.
    void GetInfo(CString& info) override;                 // 13
    void GetMacroInfo(CMapStringToString& info) override; // 14: the key "System Voltage"

    // The facade's result for this cabinet, in volts.
    ServiceResult GetSystemVoltage(float& volts);
    ServiceResult SetSystemVoltage(float volts);

    // Whether the station has a system voltage: by its cabinet type and cabinet 0's power system. The
    // information text also counts "No power system" (0) as none; the key-value map reads it then.
    static bool HasSystemVoltage(CabinetType cabinetType, PowerSystemType powerSystem, bool forText);

private:
    // The system voltage as the text or the map shows it; false when it shows none.
    bool SystemVoltageRow(bool forText, InfoRow& row);
};
