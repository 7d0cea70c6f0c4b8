// Station monitor reports through the monitor manager, with a monitor of every data type running:
// fault maps as the station's capabilities vary them (0, 2, 4, 5, 7), the managed-object state (3)
// and the software revision (1). Input: the monitor id (two bytes, big-endian), the result, then the
// report's data; each report is delivered twice, so that a kept fault map meets a newer one.
#include "velk/monitors/current_monitors.h"
#include "velk/monitors/monitor_manager.h"

#include "common/fault_map.h"
#include "fuzz/fuzz_scratch.h"
#include "general/conv_tables.h"
#include "kolm/protocol/kolm_session.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include <unistd.h>

namespace
{

const char kDefinitions[] =
    "MD_DESCRIPTION: fuzz\nMD_IDENTITY_BEGIN\nMD_DOCUMENT_NO: 1\nMD_DATE: 1\n"
    "MD_REVISION: A\nMD_PREPARED: fuzz\nMD_IDENTITY_END\n"
    "MD_PARAMETER_DEFINITION_BEGIN\nMD_PARAMETER_NAME: Faults\nMD_VELK_USAGE: MONITOR\n"
    "MD_MONITOR_TYPE: EV_VAL\nMD_DATA_TYPE: FAULTM\nMD_OBJECT_ADDRESS: socf DXU FAULTS\n"
    "MD_PARAMETER_DESCRIPTION_BEGIN\nf\nMD_PARAMETER_DESCRIPTION_END\n"
    "MD_PARAMETER_DEFINITION_END\n"
    "MD_PARAMETER_DEFINITION_BEGIN\nMD_PARAMETER_NAME: MO State\nMD_VELK_USAGE: INTERNAL\n"
    "MD_MONITOR_TYPE: EV_VAL\nMD_DATA_TYPE: MOSTATE\nMD_OBJECT_ADDRESS: socf DXU STATE\n"
    "MD_PARAMETER_DESCRIPTION_BEGIN\ns\nMD_PARAMETER_DESCRIPTION_END\n"
    "MD_PARAMETER_DEFINITION_END\n"
    "MD_PARAMETER_DEFINITION_BEGIN\nMD_PARAMETER_NAME: SW\nMD_VELK_USAGE: INTERNAL\n"
    "MD_MONITOR_TYPE: EV_VAL\nMD_DATA_TYPE: SW_REV\nMD_OBJECT_ADDRESS: socf DXU SW\n"
    "MD_PARAMETER_DESCRIPTION_BEGIN\nw\nMD_PARAMETER_DESCRIPTION_END\n"
    "MD_PARAMETER_DEFINITION_END\n";

// The callbacks use what they get as a receiver would, so that a text or map built from bytes past
// the report shows.
std::size_t g_seen = 0;

void Value(int, int, int, const CString& name, const CString& value, int status)
{
    for (int i = 0; i < value.GetLength(); ++i)
        g_seen += static_cast<unsigned char>(value[i]);
    g_seen += static_cast<std::size_t>(name.GetLength() + status);
}

void FaultMap(int, int, int, const CString&, CFaultMap* faultMap)
{
    CString state;
    faultMap->GetMO_State(state);
    bool faulty = false;
    faultMap->IsFault(faulty);
    CArray<CString> texts;
    CArray<FaultMapItem*> items;
    faultMap->GetFaultMaps(texts, items);
    for (INT_PTR i = 0; i < items.GetSize(); ++i)
        delete items[i];
    g_seen += static_cast<std::size_t>(state.GetLength() + texts.GetSize() + faulty);
}

struct Setup
{
    Setup()
    {
        // The data-files folder is the scratch folder, removed at exit.
        const std::filesystem::path folder = fuzz::ScratchFolder();
        std::ofstream(folder / "mon_def.mod", std::ios::binary) << kDefinitions;
        setenv("VELK_DATA_DIR", folder.c_str(), 1);
        InitGeneral();
        // Starts pass the station library's state guard; with no link nothing is sent.
        global_state = oms_kolm_velk_state_connected;
    }
};

struct Start
{
    std::initializer_list<int> capabilities;
    const char* name;
    BYTE instance;
    int monitorType;
};

// Ids 0 to 6 in this order; the event user of "Faults" shares id 0.
const Start kStarts[] = {
    {{}, "Faults", 0, 0},   {{}, "Faults", 0, 1},   {{8}, "Faults", 1, 0},    {{24}, "Faults", 2, 0},
    {{33}, "Faults", 3, 0}, {{74}, "Faults", 4, 0}, {{20}, "MO State", 0, 1}, {{}, "SW", 0, 0},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Setup setup;
    if (size < 3)
        return 0;
    CMonitorManager* manager = CMonitorManager::Create(Value, FaultMap);
    if (manager == nullptr)
        __builtin_trap();
    for (const Start& start : kStarts)
    {
        g_Kolm_HasCapabilities.RemoveAll();
        for (int capability : start.capabilities)
            SetCapabilities(static_cast<Kolm_CapabilitieType>(capability), true);
        manager->StartMonitor(start.name, start.monitorType, 4, start.instance);
    }
    if (manager->GetCurrentMonitors().GetCount() != 7)
        __builtin_trap();
    const auto id = static_cast<unsigned short>(data[0] << 8 | data[1]);
    const auto result = static_cast<OMS_kolm_result_type>(data[2]);
    // A copy of exactly the report's size, so that a read past its end is seen.
    std::vector<char> report(data + 3, data + 3 + std::min<std::size_t>(size - 3, 255));
    for (int pass = 0; pass < 2; ++pass)
        CMonitorManager::ReportMonitorValue(id, result, static_cast<unsigned char>(report.size()),
                                            report.data());
    delete manager;
    return 0;
}
