/*
 * Writes the module state as plain text, so that equal states give equal text. dump_state prints
 * the registry and the other content tables, then hands its stream to dump_model, which goes on
 * with the station model, basic configurations, climate data and build state; dump_model_state
 * runs that second half alone. Pointers appear only as set or not set, or through the data they
 * lead to, because addresses would differ from run to run. The helpers just append to the stream
 * they are given, so the order of the calls is the order of the text.
 */
#include "pomu/engine/state_dump.h"

#include "pomu/engine/pomu_context.h"

#include <sstream>

namespace pomu
{

namespace
{

// Puts a blank before each value and none after the last, so a list can follow any text. One-byte
// values would come out as characters here, which is why such fields are cast to int in their own
// loops.
template <typename Array> void Numbers(std::ostringstream& out, const Array& values)
{
    for (const auto& value : values)
        out << ' ' << value;
}

// Reduces a module reference to its kind. The table it carries is left out, except for the cabinet
// combinations, which print it themselves.
int Kind(ModuleRef module)
{
    return static_cast<int>(module.kind);
}

void DumpCodes(std::ostringstream& out, const ConfigDefineCodes& codes)
{
    Numbers(out, codes.values);
}

// A record the row does not own writes nothing. That keeps a missing connection list apart from an
// empty one, which still leaves its " conn".
void DumpRecords(std::ostringstream& out, const HardwareRow& row)
{
    if (row.connections)
    {
        out << " conn";
        for (const std::string& id : row.connections->ids)
            out << ' ' << id;
    }
    if (row.connections8)
        for (const std::vector<std::string>& list : row.connections8->lists)
        {
            // Written for empty lists too, so the place of each list can be counted from the text.
            out << " conn8";
            for (const std::string& id : list)
                out << ' ' << id;
        }
    if (row.way_list)
        for (const DependencyWay& way : row.way_list->ways)
        {
            out << " way " << way.number;
            for (const WayMember& m : way.members)
                out << ' ' << m.row_id << '/' << m.g_flag << m.trx_flag;
        }
    if (row.way_ports)
    {
        // The count is printed and also bounds the loop; entries beyond it are not in use and stay
        // out of the comparison.
        out << " ports " << row.way_ports->count;
        for (int i = 0; i < row.way_ports->count; ++i)
        {
            const WayPortEntry& e = row.way_ports->entries[static_cast<std::size_t>(i)];
            out << ' ' << e.way << ':' << e.row_id << ':' << e.text;
        }
    }
    if (row.type_data)
        out << " type " << row.type_data->type << ' ' << row.type_data->second << ' '
            << row.type_data->subtype;
    if (row.passive_params)
        for (const PassiveParameter& p : row.passive_params->params)
            out << " param " << p.id << '=' << p.value;
    if (row.passive_values)
        for (const PassiveValue& v : *row.passive_values)
            out << " value " << v.key << '=' << v.value;
}

// Rack and slot are written as numbers because an unset one is a NUL, which would put a zero byte
// into the text: none gives 0, "A" gives 65. The bars mark where texts end that may be empty.
void DumpRow(std::ostringstream& out, std::size_t i, const HardwareRow& r)
{
    out << "row " << i << ' ' << r.row_id << '|' << r.ru_name << '|' << r.instance << ' ' << r.assigned_level
        << ' ' << r.row_code << ' ' << r.cabinet << ' ' << static_cast<int>(r.rack) << ' ' << r.shelf << ' '
        << static_cast<int>(r.slot[0]) << ' ' << static_cast<int>(r.slot[1]) << ' ' << r.product_number << '|'
        << r.band_code << ' ' << r.band_flag << ' ' << r.multi_mark << ' ' << r.linked_instance;
    DumpRecords(out, r);
    out << '\n';
}

} // namespace

// The station model and the basic-configuration and climate data, after the registry.
void dump_model(std::ostringstream& out)
{
    const PomuContext& ctx = context();
    const StationModel& m = ctx.model;
    out << "model " << m.sw_revision_letter << ' ' << m.cabinet_count << ' ' << m.instance_offset << ' '
        << m.instance_delta << ' ' << m.mctr_counter << ' ' << m.next_mctr << ' ' << m.build_aborted << ' '
        << m.block_start << ' ' << m.previous_end;
    Numbers(out, m.row_counters);
    const UnitRecordSelection& s = m.selection;
    // The four flags stand together without blanks: 1010 means that list_row and way_row are set
    // and the other two are not.
    out << " selection " << (s.list_row != nullptr) << (s.list8_row != nullptr) << (s.way_row != nullptr)
        << (s.current_way_row != nullptr) << ' ' << s.current_way << ' ' << s.new_way << '\n';
    // Each row by its place in the four banks; a row not made yet is empty, as those skipped here.
    for (int bank = 0; bank < kBanks; ++bank)
    {
        // Numbers run through all banks: the second row of bank 2 is 2 * kBankRows + 1.
        std::size_t i = static_cast<std::size_t>(bank * kBankRows);
        for (const HardwareRow& r : m.Bank(bank))
        {
            // Counted before the skip below, so a row left out still uses up its number.
            const std::size_t at = i++;
            if (!r.IsAdded() && r.row_id.empty())
                continue;
            DumpRow(out, at, r);
        }
    }
    // Reads through the row pointer, so each entry needs a living row; reset_model empties the
    // instance table together with the banks for that reason.
    for (const InstanceEntry& e : m.instances)
        out << "instance " << e.unit << ' ' << e.number << ' ' << e.kind << ' ' << e.row->row_id << '\n';
    // Has to run before the lists are read, otherwise the text would depend on whether something
    // had asked for them earlier. It makes the dump more than a pure reader of the context.
    make_deferred_basic_config_lists();
    const BasicConfigState& b = ctx.basic;
    out << "basic " << b.configs.size() << ' ' << b.dbb_position << ' ' << b.current_template << ' '
        << b.list_has_config << ' ' << b.has_selected << '\n';
    // Printed in stored order, since each configuration below names its template by index.
    for (const BasicConfigTemplate& t : b.templates)
    {
        out << "template " << (t.callback != nullptr);
        DumpCodes(out, t.codes);
        out << '\n';
    }
    // The stored form itself: what a configuration adds to its template.
    for (std::size_t i = 0; i < b.configs.size(); ++i)
    {
        const StoredBasicConfig c = b.configs.columns().Row(i);
        // The casts make one-byte fields print as numbers, not as characters; the two loops over
        // single bytes below do the same.
        out << "config " << c.template_index << ' ' << int(c.whole) << ' ' << int(c.revision);
        for (std::int16_t v : c.fields)
            out << ' ' << v;
        for (char v : c.antenna)
            out << ' ' << int(v);
        for (std::int8_t v : b.configs.columns().Dbb(i).codes)
            out << ' ' << int(v);
        out << '\n';
    }
    // Codes left in the selection while has_selected is false are not printed, so they cannot make
    // two states differ.
    if (b.has_selected)
    {
        out << "selected";
        DumpCodes(out, b.selected);
        out << '\n';
    }
    for (const ClimateParameterSet& set : ctx.climate.sets)
    {
        out << "climate " << set.climate_code << ' ' << set.set_name << ' ' << set.param_count;
        // Only the first param_count places are filled, so the rest are not read.
        for (int i = 0; i < set.param_count; ++i)
            out << ' ' << set.param_ids[i] << '=' << set.param_values[i];
        out << '\n';
    }
    out << "profile " << ctx.climate.profile_index << '\n';
    for (const ClimateProfileValue& v : ctx.climate.values)
        out << "profile value " << v.index << ' ' << v.name << '=' << v.value << '\n';
    const BuildState& build = ctx.build;
    // Of the modules only the number is compared, while the enumeration follows in full on the
    // next line.
    out << "build " << build.current_first_cabinet << ' ' << build.modules.size() << ' ' << build.saved << ' '
        << build.enumeration.size() << ' ' << build.cursor << '\n';
    out << "enumerated " << build.enumeration_transmission;
    for (int index : build.enumeration)
        out << ' ' << index;
    out << '\n';
}

std::string dump_state()
{
    const PomuContext& ctx = context();
    std::ostringstream out;
    out << "progress " << (ctx.progress != nullptr) << " log " << ctx.log.IsOpen() << '\n';
    // The cursor is part of the state: an enumeration left halfway shows up as a difference.
    for (std::size_t table = 0; table < ctx.registry.size(); ++table)
    {
        out << "table " << table << " rows " << ctx.registry[table].size() << " cursor "
            << ctx.alt_cursor[table] << '\n';
        for (const RegistryEntry& e : ctx.registry[table])
        {
            out << e.code << '|' << e.name << '|' << e.description << '|' << e.allowed_trx_text << '|'
                << e.min_cdu_text << '|' << e.rare().position_text << '|' << e.rare().rbb_text << '|'
                << e.rare().ce_text << '|' << e.rare().mixed_ce_text << '|';
            Numbers(out, e.entry_numbers);
            out << " | " << e.tma_flag << ' ' << e.tma_kind << ' ' << e.splitted_flag << ' '
                << e.rbb_kind_bits << ' ' << e.yes_flag << ' ' << e.yes_flag2 << ' ' << Kind(e.builder) << ' '
                << Kind(e.extra) << " |";
            // Three digits and the number of the letter run together: 1, 2, 3 and a letter value
            // of 65 read "12365".
            for (const RBB_Id& id : e.rbb)
                out << ' ' << int{id.first_digit} << int{id.second_digit} << int{id.third_digit}
                    << static_cast<int>(id.letter);
            out << " |";
            for (std::size_t k = 0; k < e.allowed_cabinets.size(); ++k)
                out << ' ' << e.allowed_cabinets[k];
            out << '\n';
        }
    }
    // The index is the TRX configuration code itself, so codes without properties have their line
    // too.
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
        out << ' ' << Kind(c.builder) << ' ' << c.builder.table << '\n';
    }
    for (const CabinetRevisionLimits& l : ctx.revision_limits)
    {
        out << "limits " << l.cabinet_code << ' ' << l.revision_a_x10 << ' ' << l.revision_b_x10 << ' '
            << l.inlet_count << ' ' << l.new_cab_handling << ' ' << l.extended_rf_cable_supervision;
        Numbers(out, l.first_values);
        Numbers(out, l.second_values);
        out << '\n';
    }
    // Uses the same stream, so the end of this text equals what dump_model_state gives for the
    // same state.
    dump_model(out);
    return out.str();
}

// Enough to compare the state before and after a build without the long registry part.
std::string dump_model_state()
{
    std::ostringstream out;
    dump_model(out);
    return out.str();
}

} // namespace pomu
