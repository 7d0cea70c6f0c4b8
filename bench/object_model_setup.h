// What the object-model benchmarks share: a fresh folder for the settings, data and error file, the
// general tables, the station library, the facade without station monitors and with the Quil client,
// the object manager, and the largest IDB (every unit kind the object manager builds at instances 0
// to 2, the main unit and twelve TRUs, and the units a benchmark adds) held in memory, local.
#pragma once

#include "station_bench.h"
#include "velk/objects/object_manager.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace velk_bench
{

// The libraries started, the object manager made, then the largest IDB held (starting the station
// library resets its IDB, so the manager comes first).
struct ObjectModel
{
    std::string folder;
    CObjectManager* manager = nullptr;
    std::vector<FuncType> funcTypes;
    std::vector<FuncId> units;

    explicit ObjectModel(
        const char* name, const std::function<void(const AddUnits& add)>& extra = {},
        const std::function<idb_builder::Bytes(const idb_builder::ImageRequest&)>& image = {})
        : folder(StartStationLibraries(name))
    {
        manager = CObjectManager::Create(nullptr, nullptr, nullptr);
        HoldLargestIdb(&funcTypes, &units, extra, image);
    }

    ~ObjectModel()
    {
        delete manager;
        EndStation(folder);
    }

    // The size of the error file: a benchmark is meaningless when its subject raises errors.
    std::uintmax_t ErrorBytes() const
    {
        std::error_code ec;
        return std::filesystem::file_size(folder + "/velk.err", ec);
    }
};

} // namespace velk_bench
