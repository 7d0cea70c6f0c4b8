#include "velk/dialogs/battery/battery_parameter_writes.h"

#include "velk/dialogs/define_dialog.h"
#include "velk/facade/app.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/battery.h"
#include "velk/objects/units/cabinet.h"
#include "velk/objects/units/cabinet_sub.h"

#include "general/user_info.h"

namespace
{

// The outcome of one write: cancelled at once, or told and counted as failed.
bool Failed(ServiceResult result, const char* failureText, WriteOutcome& outcome)
{
    if (result == srOK)
        return false;
    if (result == srCancel)
    {
        outcome = WriteOutcome::kCancelled;
        return true;
    }
    DisplayUserInfo(define_dialog::FailureLine(failureText, result).GetString(), MB_OK);
    outcome = WriteOutcome::kFailed;
    return true;
}

bool DateToWrite(const ServiceDate& dates, const ServiceDate& readDates, int key,
                 velk::ui::COleDateTime& date)
{
    const auto set = dates.find(key);
    if (set == dates.end() || set->second.GetStatus() != velk::ui::COleDateTime::valid)
        return false;
    const auto read = readDates.find(key);
    if (read != readDates.end() && read->second.GetStatus() == velk::ui::COleDateTime::valid &&
        read->second == set->second)
        return false;
    date = set->second;
    return true;
}

} // namespace

WriteOutcome WriteBatteryRecords(const BatteryPassiveDataMap& records, const ServiceDate& dates,
                                 const ServiceDate& readDates, bool writeDates, const WriteProgress& progress)
{
    CObjectManager* const manager = CObjectManager::Get();
    CApp* const app = CObjectManager::GetApp();
    WriteOutcome outcome = WriteOutcome::kWritten;
    if (manager == nullptr || app == nullptr)
        return outcome;
    std::vector<BatteryCabinet> cabinets;
    std::map<int, CBatteryObj*> batteries;
    for (int i = 0; i < manager->GetNoOfRU(ftBATTERY); ++i)
    {
        CBatteryObj* const battery = manager->GetBatteryObj(i);
        if (battery == nullptr)
            continue;
        Position position;
        app->GetPosition(ftBATTERY, battery->GetIndex(), position);
        cabinets.push_back({battery->GetIndex(), int(position.cabinet)});
        batteries[battery->GetIndex()] = battery;
    }
    for (const auto& [key, record] : records)
    {
        if (record == nullptr)
            continue;
        for (const int index : BatteriesOfGroup(key, cabinets))
        {
            CBatteryObj* const battery = batteries[index];
            CString text;
            text.Format("Setting parameters for battery %d...", index);
            progress(text);
            if (Failed(battery->SetBatteryParameters(*record), "Unable to set Battery Parameters\r\n ",
                       outcome))
            {
                if (outcome == WriteOutcome::kCancelled)
                    return outcome;
                break;
            }
            velk::ui::COleDateTime date;
            if (!writeDates || !DateToWrite(dates, readDates, key, date))
                continue;
            text.Format("Setting service date for battery %d...", index);
            progress(text);
            if (Failed(battery->SetInServiceDate(BYTE(date.GetYear() - 2000), BYTE(date.GetMonth()),
                                                 BYTE(date.GetDay())),
                       "Unable to set In service date\r\n ", outcome))
            {
                if (outcome == WriteOutcome::kCancelled)
                    return outcome;
                break;
            }
        }
    }
    return outcome;
}

WriteOutcome WriteSystemVoltages(const SystemVoltageMap& voltages, const SystemVoltageObjects& objects,
                                 const WriteProgress& progress)
{
    WriteOutcome outcome = WriteOutcome::kWritten;
    if (voltages.empty())
        return outcome;
    progress("Setting system voltage for cabinet ...");
    const auto write = [&outcome](auto* object, float volts)
    { return Failed(object->SetSystemVoltage(volts), "Unable to set System Voltage\r\n ", outcome); };
    for (const auto& [index, volts] : voltages)
    {
        for (CCabinetSub_Obj* const sub : objects.cabinetSubs)
            if (sub->GetIndex() == index)
            {
                if (write(sub, volts) && outcome == WriteOutcome::kCancelled)
                    return outcome;
                break;
            }
        for (CCabinetObj* const cabinet : objects.cabinets)
            if (cabinet->GetIndex() == index)
            {
                if (write(cabinet, volts) && outcome == WriteOutcome::kCancelled)
                    return outcome;
                break;
            }
    }
    return outcome;
}
