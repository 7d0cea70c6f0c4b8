#include "velk/dialogs/battery/battery_parameter_reads.h"

#include "velk/facade/app_call.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/station_objects.h"
#include "velk/objects/units/battery.h"
#include "velk/objects/units/cabinet.h"
#include "velk/objects/units/cabinet_sub.h"

#include "general/user_info.h"

SystemVoltageObjects CollectSystemVoltageObjects()
{
    SystemVoltageObjects objects;
    CObjectManager* const manager = CObjectManager::Get();
    CIDB_Obj* const idb = manager != nullptr ? manager->GetIDB_Obj() : nullptr;
    if (idb == nullptr)
        return objects;
    const SystemVoltageSource source =
        SystemVoltageSourceOf(int(idb->GetStructRev()), int(idb->GetPowerSystem(CIDB_Obj::kMasterCabinet)),
                              int(idb->GetCurrentCabinetType(CIDB_Obj::kMasterCabinet)));
    if (source == SystemVoltageSource::kCabinetSub)
    {
        for (int i = 0; i < manager->GetNoOfRU(ftCABINET_SUB); ++i)
            if (CCabinetSub_Obj* const sub = manager->GetCabinetSub_Obj(i))
                objects.cabinetSubs.push_back(sub);
    }
    else if (source == SystemVoltageSource::kCabinet)
    {
        for (int i = 0; i < manager->GetNoOfRU(ftCABINET); ++i)
            if (CCabinetObj* const cabinet = manager->GetCabinetObj(i))
                objects.cabinets.push_back(cabinet);
    }
    return objects;
}

void ReadBatteryRecords(BatteryPassiveDataMap& records, ServiceDate& dates, bool readDates)
{
    CObjectManager* const manager = CObjectManager::Get();
    if (manager == nullptr)
        return;
    for (int i = 0; i < manager->GetNoOfRU(ftBATTERY); ++i)
    {
        CBatteryObj* const battery = manager->GetBatteryObj(i);
        if (battery == nullptr || battery->GetIndex() == 1 || battery->GetIndex() == 3)
            continue;
        auto record = std::make_unique<BatteryPassiveData>();
        if (battery->GetBatteryParameters(*record) != srOK)
        {
            DisplayUserInfo("Could not read the Battery Parameters.", MB_OK);
            continue;
        }
        records[battery->GetIndex()] = std::move(record);
        if (!readDates)
            continue;
        BYTE year = 0;
        BYTE month = 0;
        BYTE day = 0;
        velk::ui::COleDateTime date;
        date.SetStatus(velk::ui::COleDateTime::invalid);
        if (battery->GetInServiceDate(year, month, day) == srOK)
            date.SetDate(2000 + year, month, day);
        dates[battery->GetIndex()] = date;
    }
}

void ReadSystemVoltages(const SystemVoltageObjects& objects, SystemVoltageMap& systemVoltages)
{
    const auto read = [&systemVoltages](auto* object)
    {
        float volts = 0.0f;
        if (object->GetSystemVoltage(volts) != srOK)
            DisplayUserInfo("Could not read the System Voltage.", MB_OK);
        else
            systemVoltages[object->GetIndex()] = volts;
    };
    for (CCabinetSub_Obj* const sub : objects.cabinetSubs)
        read(sub);
    for (CCabinetObj* const cabinet : objects.cabinets)
        read(cabinet);
}

std::optional<float> KeyBatterysSystemVoltage(const SystemVoltageMap& systemVoltages, int key)
{
    CApp* const app = CObjectManager::GetApp();
    if (app == nullptr)
        return std::nullopt;
    Position position;
    app->GetPosition(ftBATTERY, key, position);
    if (const auto volts = systemVoltages.find(int(position.cabinet)); volts != systemVoltages.end())
        return volts->second;
    return std::nullopt;
}

std::vector<MacroGroup> MacroGroupsOf(const BatteryPassiveDataMap& records, const ServiceDate& dates,
                                      const SystemVoltageMap& systemVoltages)
{
    std::vector<MacroGroup> groups;
    CObjectManager* const manager = CObjectManager::Get();
    CApp* const app = CObjectManager::GetApp();
    if (manager == nullptr || app == nullptr)
        return groups;
    std::optional<BatteryBackupTimeTestParameters> test;
    if (CKolm_Obj* const kolm = manager->GetKolmObj())
    {
        BatteryBackupTimeTestParameters read;
        if (kolm->GetBatteryBackupTimeTestParameters(read) == srOK && facade::NoErrorPending())
            test = read;
    }
    const bool bdm = manager->GetNoOfRU(ftBDM) > 0;
    for (const auto& [key, record] : records)
    {
        MacroGroup group;
        group.record = record.get();
        group.bdm = bdm;
        if (const auto date = dates.find(key); date != dates.end())
            group.serviceDate =
                MacroGroup::Date{date->second.GetStatus() == velk::ui::COleDateTime::valid,
                                 date->second.GetYear(), date->second.GetMonth(), date->second.GetDay()};
        group.systemVoltage = KeyBatterysSystemVoltage(systemVoltages, key);
        if (test)
        {
            bool expected = false;
            for (int i = 0; i < manager->GetNoOfRU(ftBATTERY); ++i)
                if (CBatteryObj* const battery = manager->GetBatteryObj(i);
                    battery != nullptr && battery->GetIndex() == key)
                    expected = battery->IsExpected();
            group.stop = BackupTestStop{expected && test->testEnabled == 1, test->stopVoltage};
        }
        groups.push_back(group);
    }
    return groups;
}
