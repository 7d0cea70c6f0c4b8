// The attribute lists beside the registry. Port names, cable definitions and antenna connections keep
// content order and are searched first-match; combinations and revision limits are read newest first.
#include "pomu/engine/attribute_tables.h"

#include "pomu/engine/pomu_context.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace pomu
{

namespace
{

bool Equal(const std::string& field, const char* text)
{
    return text && field == text;
}

// The leading decimal digits of a text; 0 when there are none.
int LeadingDigits(const char* text)
{
    long value = 0;
    for (; text && *text >= '0' && *text <= '9'; ++text)
        value = std::min(value * 10 + (*text - '0'), static_cast<long>(INT_MAX));
    return static_cast<int>(value);
}

// A decimal integer, sign allowed; 0 when the text holds no number.
int DecimalOf(const char* text)
{
    if (!text)
        return 0;
    const long value = std::strtol(text, nullptr, 10);
    return static_cast<int>(std::clamp(value, static_cast<long>(INT_MIN), static_cast<long>(INT_MAX)));
}

int LengthCodeOf(const char* text)
{
    static const struct
    {
        const char* text;
        int code;
    } kLengths[] = {{"3m", 1}, {"8.5m", 2}, {"10m", 3}, {"*", -2}};
    for (const auto& length : kLengths)
        if (text && std::strcmp(text, length.text) == 0)
            return length.code;
    return 0;
}

} // namespace

void add_port_name(const char* name, const char* code, const char* hardware)
{
    store_record(
        context().port_names,
        [&]
        {
            return PortNameRecord{fitted_text(name, 39, "port name"), fitted_text(code, 39, "port code"),
                                  fitted_text(hardware, 119, "port hardware text")};
        },
        "port name", name);
}

void add_cable_definition(const char* cable_name, const char* instance, const char* config_name,
                          const char* cabinet, const char* position, const char* length,
                          const char* product_number)
{
    store_record(
        context().cable_definitions,
        [&]
        {
            CableDefinition cable;
            cable.cable_name = fitted_text(cable_name, 39, "cable name");
            cable.instance = fitted_text(instance, 39, "cable instance");
            cable.config_name = fitted_text(config_name, 39, "cable configuration");
            const bool anyCabinet = cabinet && std::strcmp(cabinet, "*") == 0;
            cable.cabinet = anyCabinet ? -2 : LeadingDigits(cabinet);
            // "Pos1": the number after the first three characters; a shorter text has none.
            const bool anyPosition = position && std::strcmp(position, "*") == 0;
            const bool longEnough = position && std::strlen(position) > 3;
            cable.position = anyPosition ? -2 : longEnough ? LeadingDigits(position + 3) : 0;
            cable.length_code = LengthCodeOf(length);
            cable.product_number = fitted_text(product_number, 119, "cable product number");
            return cable;
        },
        "cable definition", config_name);
}

void add_antenna_connection(const char* cabinet, const char* kind, const char* unit, const char* instance,
                            const char* port, const char* position)
{
    store_record(
        context().antenna_connections,
        [&]
        {
            return AntennaConnection{
                fitted_text(cabinet, 7, "antenna cabinet"), fitted_text(kind, 3, "antenna kind"),
                fitted_text(unit, 12, "antenna unit"),      fitted_text(instance, 5, "antenna instance"),
                fitted_text(port, 19, "antenna port"),      fitted_text(position, 4, "antenna position")};
        },
        "antenna connection", port);
}

void add_cabinet_combination(ModuleRef builder, const char* cabinet1, const char* cabinet2,
                             const char* cabinet3, const char* cabinet4)
{
    store_record(
        context().cabinet_combinations,
        [&]
        {
            CabinetCombination combination;
            const char* names[4] = {cabinet1, cabinet2, cabinet3, cabinet4};
            for (std::size_t i = 0; i < 4; ++i)
                combination.cabinet_codes[i] = lookup_code_by_name(kTableCabinet, names[i]);
            combination.builder = builder;
            return combination;
        },
        "cabinet combination", cabinet1, true);
}

int revision_x10_of(const char* text)
{
    if (!text)
        return 0;
    if (std::strcmp(text, "65535") == 0)
        return 65535;
    // Revisions are written with a point whatever locale the program runs in.
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const double value = strtod_l(text, nullptr, c_locale) * 10.0;
    // Truncated toward zero; a number beyond an int cannot be a revision.
    if (!(value > INT_MIN && value < INT_MAX))
        return 0;
    return static_cast<int>(value);
}

void set_cabinet_revision_limits(const char* cabinet_name, const char* const numbers[kRevisionLimitNumbers])
{
    if (!numbers)
        return;
    store_record(
        context().revision_limits,
        [&]
        {
            CabinetRevisionLimits limits;
            limits.cabinet_code = lookup_code_by_name(kTableCabinet, cabinet_name);
            limits.extended_rf_cable_supervision = DecimalOf(numbers[0]);
            limits.new_cab_handling = DecimalOf(numbers[1]);
            limits.revision_a_x10 = revision_x10_of(numbers[2]);
            limits.revision_b_x10 = revision_x10_of(numbers[3]);
            limits.inlet_count = DecimalOf(numbers[4]);
            for (std::size_t pair = 0; pair < kRevisionLimitPairs; ++pair)
            {
                limits.first_values[pair] = DecimalOf(numbers[5 + 2 * pair]);
                limits.second_values[pair] = DecimalOf(numbers[6 + 2 * pair]);
            }
            return limits;
        },
        "cabinet limit", cabinet_name, true);
}

const char* port_code_of(const char* name)
{
    for (const PortNameRecord& port : context().port_names)
        if (Equal(port.name, name))
            return port.code.c_str();
    return nullptr;
}

const PortNameRecord* find_port_by_code(const char* code)
{
    for (const PortNameRecord& port : context().port_names)
        if (Equal(port.code, code))
            return &port;
    return nullptr;
}

const char* port_hw_text_of(const char* code)
{
    const PortNameRecord* port = find_port_by_code(code);
    return port ? port->hardware.c_str() : nullptr;
}

const char* antenna_position_of(const char* cabinet, const char* kind, const char* unit, const char* instance,
                                const char* port)
{
    for (const AntennaConnection& connection : context().antenna_connections)
        if (Equal(connection.cabinet, cabinet) && Equal(connection.kind, kind) &&
            Equal(connection.unit, unit) && Equal(connection.instance, instance) &&
            Equal(connection.port, port))
            return connection.position.c_str();
    return nullptr;
}

const std::vector<CabinetRevisionLimits>& revision_limits_list()
{
    return context().revision_limits;
}

} // namespace pomu
