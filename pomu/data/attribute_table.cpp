// The attribute table: the rows that describe the registered entries and fill the engine's lists of
// cables, ports, antenna connections, cabinet limits and climate sets. The rows are data files (one
// row a line, see pomu/CMakeLists.txt), compiled in and run in the order below; where a table comes
// more than once (the port names), the same rows run again.
#include "pomu/data/config_content.h"

#include "pomu/engine/attribute_tables.h"
#include "pomu/engine/basic_configs.h"
#include "pomu/engine/config_registry.h"
#include "pomu/engine/model_building.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace pomu
{

namespace
{

// Calls with the lookup over every registry table (mode 0).
constexpr CallRow kCabinetDescriptions[] = {
#include "cabinet_descriptions.inc"
};

constexpr CallRow kSystemAttributes[] = {
#include "system_attributes.inc"
};

struct CableRow
{
    ContentText kind;
    ContentText instance;
    ContentText module;
    ContentText cabinet; // a cabinet type name, or "*"
    ContentText position;
    ContentText length;
    int product; // the label of cable_product_numbers.tsv
};

constexpr CableRow kCableDefinitions[] = {
#include "cable_definitions.inc"
};

struct ProductNumberRow
{
    int label;
    ContentText product_number;
};

constexpr ProductNumberRow kCableProductNumbers[] = {
#include "cable_product_numbers.inc"
};

struct PortRow
{
    ContentText kind; // "unit" or "connector"
    ContentText name;
    ContentText code;
    ContentText hardware;
};

constexpr PortRow kPortNames[] = {
#include "port_names.inc"
};

struct AntennaRow
{
    ContentText cabinet;
    ContentText cdu_kind;
    ContentText unit;
    ContentText instance;
    ContentText port;
    ContentText connector;
};

constexpr AntennaRow kAntennaConnections[] = {
#include "antenna_connections.inc"
};

// A row is the cabinet's name followed by its numbers, as one flat array of texts.
constexpr ContentText kCabinetLimits[][1 + kRevisionLimitNumbers] = {
#include "cabinet_limits.inc"
};

void SetText(const char* name, const char* text)
{
    set_entry_text(0, name, text);
}

void AllowCabinet(const char* name, const char* cabinet)
{
    set_allowed_cabinet(0, name, cabinet);
}

// The row holds the climate system before the set kind, like every other entry row.
void AddClimateSet(const char* climate_system, const char* kind)
{
    add_climate_set(kind, climate_system);
}

const CallOperation kEntryOperations[] = {
    {"set_entry_text", SetText},
    {"set_allowed_cabinet", AllowCabinet},
    {"add_climate_set", AddClimateSet},
    {"add_climate_param", add_climate_param},
};

const char* ProductNumberOf(int label)
{
    for (const ProductNumberRow& row : kCableProductNumbers)
        if (row.label == label)
            return row.product_number;
    return nullptr;
}

// The engine reads a definition's cabinet as the cabinet model number in the text.
void RunCableDefinitions()
{
    for (const CableRow& row : kCableDefinitions)
    {
        const bool any = std::strcmp(row.cabinet, "*") == 0;
        const std::string cabinet =
            any ? std::string(row.cabinet) : std::to_string(cabinet_model_value(std::string(row.cabinet)));
        add_cable_definition(row.kind, row.instance, row.module, cabinet.c_str(), row.position, row.length,
                             ProductNumberOf(row.product));
    }
}

void RunPortNames(const char* kind)
{
    for (const PortRow& row : kPortNames)
        if (std::strcmp(row.kind, kind) == 0)
            add_port_name(row.name, row.code, row.hardware);
}

void RunAntennaConnections()
{
    for (const AntennaRow& row : kAntennaConnections)
        add_antenna_connection(row.cabinet, row.cdu_kind, row.unit, row.instance, row.port, row.connector);
}

void RunCabinetLimits()
{
    for (const auto& row : kCabinetLimits)
    {
        const char* numbers[kRevisionLimitNumbers];
        for (int i = 0; i < kRevisionLimitNumbers; ++i)
            numbers[i] = row[1 + i];
        set_cabinet_revision_limits(row[0], numbers);
    }
}

} // namespace

void run_call_rows(std::span<const CallRow> rows, std::span<const CallOperation> operations)
{
    // The pool holds each word once: after its first row, a row's word is known by its offset.
    std::vector<std::pair<std::uint32_t, const CallOperation*>> known;
    for (const CallRow& row : rows)
    {
        const auto found =
            std::find_if(known.begin(), known.end(),
                         [&row](const auto& word) { return word.first == row.operation.offset; });
        const CallOperation* run = found != known.end() ? found->second : nullptr;
        if (found == known.end())
        {
            for (const CallOperation& operation : operations)
                if (std::strcmp(row.operation, operation.word) == 0)
                {
                    run = &operation;
                    break;
                }
            known.emplace_back(row.operation.offset, run);
        }
        if (run)
            run->run(row.name, row.text);
    }
}

void set_config_attributes()
{
    run_call_rows(kCabinetDescriptions, kEntryOperations);
    RunCableDefinitions();
    RunPortNames("unit");
    RunAntennaConnections();
    RunCabinetLimits();
    for (int copy = 0; copy < 2; ++copy)
    {
        RunPortNames("unit");
        RunPortNames("connector");
    }
    run_call_rows(kSystemAttributes, kEntryOperations);
    set_trx_attribute_records();
}

} // namespace pomu
