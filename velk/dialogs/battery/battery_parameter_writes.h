// What the battery parameters dialog writes after OK or from an automation block: each group's record
// to every battery in its key battery's cabinet with the group's in-service date, and each cabinet's
// system voltage. A cancel stops the writing at once; every failure is told and counts.
#pragma once

#include "velk/dialogs/battery/battery_parameter_reads.h"

#include <functional>

enum class WriteOutcome
{
    kWritten,
    kFailed,    // at least one write failed and was told
    kCancelled, // a write answered cancelled: nothing more was written
};

// Shows what is being written now ("Setting parameters for battery 2...").
using WriteProgress = std::function<void(const CString& text)>;

// With `writeDates` (a connected station with in-service dates) a group's date is written after its
// record when it is valid and differs from the one read (`readDates`). A failed group's batteries
// not yet written are skipped; the next group is written still.
WriteOutcome WriteBatteryRecords(const BatteryPassiveDataMap& records, const ServiceDate& dates,
                                 const ServiceDate& readDates, bool writeDates,
                                 const WriteProgress& progress);

// Each voltage to the cabinet-sub or cabinet object of its index.
WriteOutcome WriteSystemVoltages(const SystemVoltageMap& voltages, const SystemVoltageObjects& objects,
                                 const WriteProgress& progress);
