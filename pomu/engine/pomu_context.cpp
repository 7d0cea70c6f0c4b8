#include "pomu/engine/pomu_context.h"

#include <atomic>
#include <cstring>
#include <mutex>
#include <utility>

namespace pomu
{

namespace
{

std::atomic<PomuContext*> g_context{nullptr};

// The start that pomu_init left for the first use. Whoever uses the context first runs it, once,
// whichever thread it is; the others wait for it. The start itself comes back here for every table.
struct PendingStart
{
    PomuProgressCallback progress = nullptr;
    void (*load_content)() = nullptr;
};
std::mutex g_starting;
PendingStart g_pending; // under g_starting
std::atomic<bool> g_startPending{false};
thread_local bool t_starting = false;

// The context made at its first use, with the pending start run on it.
PomuContext& MadeContext()
{
    static PomuContext instance;
    g_context.store(&instance, std::memory_order_release);
    if (g_startPending.load(std::memory_order_acquire) && !t_starting)
    {
        const std::lock_guard<std::mutex> lock(g_starting);
        if (g_startPending.load(std::memory_order_relaxed))
        {
            const PendingStart start = std::exchange(g_pending, PendingStart{});
            t_starting = true;
            start_pomu(start.progress, start.load_content);
            t_starting = false;
            g_startPending.store(false, std::memory_order_release);
        }
    }
    return instance;
}

} // namespace

PomuContext& context()
{
    PomuContext* const made = g_context.load(std::memory_order_acquire);
    if (made == nullptr || g_startPending.load(std::memory_order_acquire)) [[unlikely]]
        return MadeContext();
    return *made;
}

void start_pomu_at_first_use(PomuProgressCallback progress, void (*load_content)())
{
    drop_pending_start();
    if (g_context.load(std::memory_order_acquire) != nullptr)
        reset_context();
    const std::lock_guard<std::mutex> lock(g_starting);
    g_pending = PendingStart{progress, load_content};
    g_startPending.store(true, std::memory_order_release);
}

bool drop_pending_start()
{
    // The start running on this thread is no longer pending: it is the one start_pomu runs.
    if (t_starting)
        return false;
    const std::lock_guard<std::mutex> lock(g_starting);
    g_pending = PendingStart{};
    return g_startPending.exchange(false, std::memory_order_acq_rel);
}

void fit_content_lists()
{
    PomuContext& ctx = context();
    for (std::vector<RegistryEntry>& list : ctx.registry)
        list.shrink_to_fit();
    ctx.port_names.shrink_to_fit();
    ctx.cable_definitions.shrink_to_fit();
    ctx.antenna_connections.shrink_to_fit();
    ctx.revision_limits.shrink_to_fit();
}

void reset_context()
{
    PomuContext& ctx = context();
    ctx.log.Close();
    ctx.progress = nullptr;
    for (std::vector<RegistryEntry>& list : ctx.registry)
        std::vector<RegistryEntry>().swap(list);
    for (auto& names : ctx.registry_names)
        names.Clear();
    ctx.trx_properties.clear();
    std::vector<PortNameRecord>().swap(ctx.port_names);
    std::vector<CableDefinition>().swap(ctx.cable_definitions);
    std::vector<AntennaConnection>().swap(ctx.antenna_connections);
    std::vector<CabinetCombination>().swap(ctx.cabinet_combinations);
    std::vector<CabinetRevisionLimits>().swap(ctx.revision_limits);
    ctx.alt_cursor = PomuContext::make_cursors();
    ctx.basic = BasicConfigState{};
    ctx.climate = ClimateData{};
    ctx.build = BuildState{};
    ctx.filters = FilterState{};
    reset_model();
}

std::string fitted_text(const char* text, std::size_t width, const char* field)
{
    if (!text)
        return std::string();
    const std::size_t length = std::strlen(text);
    if (length <= width)
        return std::string(text, length);
    context().log.Write(kLogTextCut, length, width, field);
    return std::string(text, width);
}

bool refused_during_build(const char* export_name)
{
    // No build runs before the context is made or while its start is pending: asking does not start it.
    if (g_context.load(std::memory_order_acquire) == nullptr ||
        g_startPending.load(std::memory_order_acquire) || !context().building)
        return false;
    context().log.Write(kLogRefusedDuringBuild, export_name);
    return true;
}

void report_progress(int percent, int state)
{
    if (PomuProgressCallback progress = context().progress)
        progress(percent, state);
}

} // namespace pomu
