// The small attribute tables beside the registry: port names, cable definitions, antenna connections,
// cabinet combinations and per-cabinet revision limits. The content fills them during pomu_init;
// the model building and the IDB writer read them. Texts keep the field widths that the records of
// the IDB and of the main program have; a longer text is cut to fit, with a line in the error log.
#pragma once

#include "pomu/engine/config_registry.h"

#include <array>
#include <string>

namespace pomu
{

struct PortNameRecord
{
    std::string name;     // at most 39 characters
    std::string code;     // two hexadecimal digits such as "01", at most 39
    std::string hardware; // at most 119
};

struct CableDefinition
{
    std::string cable_name;     // at most 39
    std::string instance;       // a number or "*", at most 39
    std::string config_name;    // at most 39
    int cabinet = 0;            // leading decimal digits of the cabinet text, -2 for "*"
    int position = 0;           // the number after the first three characters ("Pos1"), -2 for "*"
    int length_code = 0;        // 1 "3m", 2 "8.5m", 3 "10m", -2 "*", 0 anything else
    std::string product_number; // at most 119
};

struct AntennaConnection
{
    std::string cabinet;  // at most 7
    std::string kind;     // at most 3
    std::string unit;     // at most 12
    std::string instance; // at most 5
    std::string port;     // at most 19
    std::string position; // at most 4, such as "H1"
};

struct CabinetCombination
{
    std::array<int, 4> cabinet_codes{}; // registry table 3 codes, -1 for a name not registered
    ModuleRef builder;
};

constexpr int kRevisionLimitPairs = 8;
constexpr int kRevisionLimitNumbers = 5 + 2 * kRevisionLimitPairs; // texts after the cabinet name

struct CabinetRevisionLimits
{
    int cabinet_code = -1;
    int revision_a_x10 = 0;
    int revision_b_x10 = 0;
    int inlet_count = 0;
    std::array<int, kRevisionLimitPairs> first_values{};
    std::array<int, kRevisionLimitPairs> second_values{};
    int new_cab_handling = 0;
    int extended_rf_cable_supervision = 0;
};

// Setters of the content.
void add_port_name(const char* name, const char* code, const char* hardware);
void add_cable_definition(const char* cable_name, const char* instance, const char* config_name,
                          const char* cabinet, const char* position, const char* length,
                          const char* product_number);
void add_antenna_connection(const char* cabinet, const char* kind, const char* unit, const char* instance,
                            const char* port, const char* position);
// Newest first, as the list is read.
void add_cabinet_combination(ModuleRef builder, const char* cabinet1, const char* cabinet2,
                             const char* cabinet3, const char* cabinet4);
// After the cabinet name: extended RF cable supervision, new cabinet handling, revision A, revision B,
// inlet count, then eight couples of first and second value. Newest first.
void set_cabinet_revision_limits(const char* cabinet_name, const char* const numbers[kRevisionLimitNumbers]);

// Queries; each answers the first record in list order, or null.
const char* port_code_of(const char* name);
const PortNameRecord* find_port_by_code(const char* code);
const char* port_hw_text_of(const char* code);
const char* antenna_position_of(const char* cabinet, const char* kind, const char* unit, const char* instance,
                                const char* port);
// The revision limits, newest first.
const std::vector<CabinetRevisionLimits>& revision_limits_list();

// Value of a revision text: decimal fraction times ten, truncated; "65535" stays 65535.
int revision_x10_of(const char* text);

} // namespace pomu
