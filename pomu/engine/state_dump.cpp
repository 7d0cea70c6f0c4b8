#include "pomu/engine/state_dump.h"

#include "pomu/engine/pomu_context.h"

#include <sstream>

namespace pomu
{

namespace
{

template <typename Array> void Numbers(std::ostringstream& out, const Array& values)
{
    for (const auto& value : values)
        out << ' ' << value;
}

int Kind(ModuleRef module)
{
    return static_cast<int>(module.kind);
}

} // namespace

std::string dump_state()
{
    const PomuContext& ctx = context();
    std::ostringstream out;
    out << "progress " << (ctx.progress != nullptr) << " log " << ctx.log.IsOpen() << '\n';
    for (std::size_t table = 0; table < ctx.registry.size(); ++table)
    {
        out << "table " << table << " rows " << ctx.registry[table].size() << " cursor "
            << ctx.alt_cursor[table] << '\n';
        for (const RegistryEntry& e : ctx.registry[table])
        {
            out << e.code << '|' << e.name << '|' << e.description << '|' << e.allowed_trx_text << '|'
                << e.min_cdu_text << '|' << e.position_text << '|' << e.rbb_text << '|' << e.ce_cf_texts[0]
                << '|' << e.ce_cf_texts[1] << '|';
            Numbers(out, e.entry_numbers);
            out << " | " << e.tma_flag << ' ' << e.tma_kind << ' ' << e.splitted_flag << ' '
                << e.rbb_kind_bits << ' ' << e.yes_flag << ' ' << e.yes_flag2 << ' ' << Kind(e.builder) << ' '
                << Kind(e.extra) << " |";
            for (const RBB_Id& id : e.rbb)
                out << ' ' << id.first_digit << id.second_digit << id.third_digit
                    << static_cast<int>(id.letter);
            out << " |";
            Numbers(out, e.allowed_cabinets);
            out << '\n';
        }
    }
    for (std::size_t code = 0; code < ctx.trx_properties.size(); ++code)
    {
        out << "trx " << code;
        Numbers(out, ctx.trx_properties[code].fields);
        out << '\n';
    }
    for (const PortNameRecord& p : ctx.port_names)
        out << "port " << p.name << '|' << p.code << '|' << p.hardware << '\n';
    for (const CableDefinition& c : ctx.cable_definitions)
        out << "cable " << c.cable_name << '|' << c.instance << '|' << c.config_name << '|' << c.cabinet
            << ' ' << c.position << ' ' << c.length_code << '|' << c.product_number << '\n';
    for (const AntennaConnection& a : ctx.antenna_connections)
        out << "antenna " << a.cabinet << '|' << a.kind << '|' << a.unit << '|' << a.instance << '|' << a.port
            << '|' << a.position << '\n';
    for (const CabinetCombination& c : ctx.cabinet_combinations)
    {
        out << "combination";
        Numbers(out, c.cabinet_codes);
        out << ' ' << Kind(c.builder) << '\n';
    }
    for (const CabinetRevisionLimits& l : ctx.revision_limits)
    {
        out << "limits " << l.cabinet_code << ' ' << l.revision_a_x10 << ' ' << l.revision_b_x10 << ' '
            << l.inlet_count << ' ' << l.new_cab_handling << ' ' << l.extended_rf_cable_supervision;
        Numbers(out, l.first_values);
        Numbers(out, l.second_values);
        out << '\n';
    }
    return out.str();
}

} // namespace pomu
