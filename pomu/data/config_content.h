// The content of the configuration database as far as it is loaded at start-up: the tables that
// pomu_init runs through the engine's setters.
#pragma once

#include "pomu/data/content_text.h"

#include <span>

namespace pomu
{

// Everything the content registers before the cabinet combinations, in its fixed order: the registry
// of configuration names, then the attribute table and the basic configuration lists (whose rows
// find their entries by name).
void load_config_database();

// The 4,204 registrations of the configuration-name registry, in their order.
void register_config_names();

// The attribute table: descriptions, allowed cabinets, cable definitions, port names, antenna
// connections, cabinet limits and climate parameter sets, in the order the engine is given them, and
// at its end the TRX attribute records.
void set_config_attributes();

// A row of a table whose rows call several operations, the order being data: the operation's word,
// the entry's name and the text. The word is the name of the engine operation the row calls.
struct CallRow
{
    ContentText operation;
    ContentText name;
    ContentText text;
};

struct CallOperation
{
    const char* word;
    void (*run)(const char* name, const char* text);
};

// Runs the rows in order, each with the operation of its word.
void run_call_rows(std::span<const CallRow> rows, std::span<const CallOperation> operations);

// The 23,962 rows of the 3,404 TRX attribute records, in the order they run.
std::span<const CallRow> trx_record_rows();
// Runs them, each row one setter call.
void set_trx_attribute_records();

// The cabinet-combination catalogue, registered after load_config_database: 242 rows, then 2.
void register_cabinet_combinations();
void register_cabinet_combinations2();

// The cabinet hardware tables by their place in the catalogue (the table of a combination's builder).
// Tables that no basic configuration runs hold no rows.
int cabinet_table_count();
int cabinet_table_id(const char* name); // -1 for a name that is no table
// The table of the catalogue's first site whose first three cabinets are these (a null third: none);
// -1 for a site the catalogue does not hold.
int cabinet_site_table(const char* first, const char* second, const char* third);
const char* cabinet_table_name(int table);
int cabinet_table_rows(int table);
// Adds the table's rows to the model under construction, in order.
void run_cabinet_table(int table);

// The common hardware kind table (the extra of every cabinet type): its 2,184 rows without a position,
// added to the model under construction after the cabinet's own.
void run_common_kind_table();

// Registers the modules of the power and climate systems with the engine (the nine that add no unit
// are the engine's empty builder). It belongs to the load: the engine forgets its modules at every start.
void register_system_modules();

// Registers the modules of the 3,399 TRX configurations that have one, in registry order.
void register_trx_modules();

} // namespace pomu
