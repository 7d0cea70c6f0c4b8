#include "pomu/engine/pomu_context.h"

#include <cstring>

namespace pomu
{

PomuContext& context()
{
    static PomuContext instance;
    return instance;
}

void reset_context()
{
    PomuContext& ctx = context();
    ctx.log.Close();
    ctx.progress = nullptr;
    for (std::vector<RegistryEntry>& list : ctx.registry)
        std::vector<RegistryEntry>().swap(list);
    for (auto& names : ctx.registry_names)
        std::remove_reference_t<decltype(names)>().swap(names);
    ctx.trx_properties.assign(kTrxPropertyCodes, TrxConfigProperties{});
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
    if (!context().building)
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
