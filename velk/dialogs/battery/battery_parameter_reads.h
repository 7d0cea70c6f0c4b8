// What the battery parameters dialog reads before its pages show anything: one record per battery
// group from the batteries, the groups' in-service dates from a connected station, and the system
// voltage of each cabinet whose voltage the station lets the technician set.
#pragma once

#include "velk/dialogs/battery/battery_parameter_rules.h"

#include "platform/ui/ole_date_time.h"

#include <map>
#include <optional>
#include <vector>

class CCabinetObj;
class CCabinetSub_Obj;

// Battery group key (0 or 2) to the group's in-service date.
using ServiceDate = std::map<int, velk::ui::COleDateTime>;

// The objects whose system voltages the dialog edits: one of the two lists is filled, by where the
// station keeps its system voltages. Not owned.
struct SystemVoltageObjects
{
    std::vector<CCabinetObj*> cabinets;
    std::vector<CCabinetSub_Obj*> cabinetSubs;
};
// By the IDB's structure revision, the power system and cabinet type of cabinet 0; empty lists
// without an IDB.
SystemVoltageObjects CollectSystemVoltageObjects();

// The record of each battery group from its key battery (the batteries of index 1 and 3 share their
// group's); with `readDates` (a connected station with in-service dates) each group's date, invalid
// when it could not be read, so that it is written back only when the user sets one. A battery whose
// record cannot be read is told and left out.
void ReadBatteryRecords(BatteryPassiveDataMap& records, ServiceDate& dates, bool readDates);

// The system voltage of each listed object under its index; one that cannot be read is told and
// left out.
void ReadSystemVoltages(const SystemVoltageObjects& objects, SystemVoltageMap& systemVoltages);

// The system voltage of the cabinet that holds battery `key`; none when the station sets none there,
// and then no charging mode is checked against one.
std::optional<float> KeyBatterysSystemVoltage(const SystemVoltageMap& systemVoltages, int key);

// The groups of the maps as the automation rules see them, in key order, with what the station
// says of each: whether its key battery is expected, the system voltage of that battery's cabinet,
// the backup time test (read once; none when it cannot be read) and whether a BDM stands.
std::vector<MacroGroup> MacroGroupsOf(const BatteryPassiveDataMap& records, const ServiceDate& dates,
                                      const SystemVoltageMap& systemVoltages);
