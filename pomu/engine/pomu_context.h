// All module state of the configuration database in one place. The exports are C functions over this
// one context; pomu_init resets it to its start state, so a second init after pomu_exit begins exactly
// where the first did, and tests need not care about their order.
#pragma once

#include "pomu/engine/attribute_tables.h"
#include "pomu/engine/basic_configs.h"
#include "pomu/engine/config_filter.h"
#include "pomu/engine/config_registry.h"
#include "pomu/engine/model_building.h"
#include "pomu/pomu.h"
#include "pomu/engine/pomu_log.h"
#include "pomu/engine/station_model.h"

#include <array>
#include <cstddef>
#include <new>
#include <vector>

namespace pomu
{

struct PomuContext
{
    PomuProgressCallback progress = nullptr;
    PomuLog log;
    bool building = false; // pomu_build_idb is running

    ConfigRegistry registry;
    RegistryNameIndex registry_names;
    TrxPropertyTable trx_properties;

    std::vector<PortNameRecord> port_names;
    std::vector<CableDefinition> cable_definitions;
    std::vector<AntennaConnection> antenna_connections;
    std::vector<CabinetCombination> cabinet_combinations; // newest first
    std::vector<CabinetRevisionLimits> revision_limits;   // newest first

    BasicConfigState basic;
    ClimateData climate;
    StationModel model;
    BuildState build;
    FilterState filters;

    // Cursors of the alternatives walk: the index of the next entry, or -1 before the first walk.
    std::array<int, kRegistryTables> alt_cursor = make_cursors();

    static std::array<int, kRegistryTables> make_cursors()
    {
        std::array<int, kRegistryTables> cursors;
        cursors.fill(-1);
        return cursors;
    }
};

// The one context. A start that pomu_init left for the first use runs here, before the context is
// answered.
PomuContext& context();

// What pomu_init does, with the content loaded by `load_content` in place of the whole of it: the start
// state, the log, the fixed tables, the content, the cabinet combinations. Tests and benchmarks that
// bring their own small content pass the registry alone. A start left for the first use is dropped.
void start_pomu(PomuProgressCallback progress, void (*load_content)());

// pomu_init's start, left for the first use of the context: the program's start needs no configuration
// database, and most runs never open one. The context goes back to its start state now, so that
// nothing of an earlier start shows meanwhile; the log, the tables and the content come at the first
// use, exactly as start_pomu makes them.
void start_pomu_at_first_use(PomuProgressCallback progress, void (*load_content)());

// Drops a start left for the first use; true when there was one, and the context is at its start
// state then.
bool drop_pending_start();

// Gives back the room the content's lists (the registry, the attribute tables) grew beyond their
// records while the content loaded: the records are kept for the program's life, and a list grown by
// doubling holds up to twice the room its records need.
void fit_content_lists();

// Back to the state of a freshly loaded library: every list empty, the log closed.
void reset_context();

// A copy that fits a field of `width` characters; a longer text is cut, with a line in the log.
std::string fitted_text(const char* text, std::size_t width, const char* field);

// Adds the record that `make` builds to the tail of the list, or to its head for the lists read newest
// first. A record for which no memory is left is dropped with a line naming it; the content goes on.
template <typename Record, typename Make>
void store_record(std::vector<Record>& list, Make make, const char* table, const char* name,
                  bool newest_first = false)
{
    try
    {
        if (newest_first)
            list.insert(list.begin(), make());
        else
            list.push_back(make());
    }
    catch (const std::bad_alloc&)
    {
        context().log.Write(kLogRowNotStored, table, name ? name : "");
    }
}

// Reports progress to the callback that pomu_init kept; nothing when there is none.
void report_progress(int percent, int state);

// pomu_build_idb reports its progress to the main program, whose callback pumps the main program's
// messages: from there any export of pomu can be entered while the model is being built, and an init,
// an exit or another build would free or reset it under the build. Every export therefore refuses to
// run during a build: this answers true, with a line in the log, and the export returns its failure
// value.
bool refused_during_build(const char* export_name);

// Marks a build as running for as long as it lives.
class BuildRunning
{
public:
    BuildRunning() { context().building = true; }
    ~BuildRunning() { context().building = false; }
    BuildRunning(const BuildRunning&) = delete;
    BuildRunning& operator=(const BuildRunning&) = delete;
};

} // namespace pomu
