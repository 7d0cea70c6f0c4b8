// Start and end of the configuration database. pomu_init always begins from the start state, so a
// second init after pomu_exit fills exactly the same tables; nothing of it reports failure. Its start
// runs at the first use of the database, not in pomu_init itself (pomu_context.h).
#include "pomu/data/config_content.h"
#include "pomu/engine/pomu_context.h"

#include "outside/configure/configure.h"

#include <new>

namespace pomu
{

namespace
{

// The small tables the engine registers itself, before the content, in this order.
const struct FixedEntry
{
    int table;
    int code;
    const char* name;
} kFixedEntries[] = {
    {kTableBand, 8, "9"},          {kTableBand, 1, "18"},        {kTableBand, 2, "19"},
    {kTableBand, 16, "8"},         {kTableBand, 7, "R-GSM-9"},   {kTableBand, 4, "4"},
    {kTableNoYes, 0, "NO"},        {kTableNoYes, 1, "YES"},      {kTableTmaKind, 0, "NO"},
    {kTableTmaKind, 1, "500W"},    {kTableTmaKind, 2, "1250W"},  {kTableTmaKind, 3, "CEU"},
    {kTableCableLength, 0, "0m"},  {kTableCableLength, 1, "3m"}, {kTableCableLength, 2, "8.5m"},
    {kTableCableLength, 3, "10m"},
};

} // namespace

void start_pomu(PomuProgressCallback progress, void (*load_content)())
{
    drop_pending_start();
    try
    {
        reset_context();
        PomuContext& ctx = context();
        ctx.progress = progress;
        if (const char* folder = GetVelkDataFilesPath())
            ctx.log.Open(folder); // without the log pomu works all the same
        for (const FixedEntry& entry : kFixedEntries)
            register_config_entry(entry.table, entry.code, entry.name, ModuleRef{}, ModuleRef{});
        if (load_content)
            load_content();
        register_cabinet_combinations();
        register_cabinet_combinations2();
    }
    catch (const std::bad_alloc&)
    {
        // A row outside the lists that drop a row of their own: what was loaded stays usable.
        context().log.Write(kLogLoadStopped);
    }
    catch (...)
    {
        // Nothing crosses the library boundary; what was loaded stays usable.
    }
}

} // namespace pomu

extern "C" void pomu_init(PomuProgressCallback progress)
{
    if (pomu::refused_during_build("pomu_init"))
        return;
    try
    {
        pomu::start_pomu_at_first_use(progress, pomu::load_config_database);
    }
    catch (...)
    {
    }
}

extern "C" void pomu_exit()
{
    if (pomu::refused_during_build("pomu_exit"))
        return;
    try
    {
        // A start still pending left the context at its start state already.
        if (!pomu::drop_pending_start())
            pomu::reset_context();
    }
    catch (...)
    {
    }
}
