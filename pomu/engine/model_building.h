// Choosing the basic configuration that fits a request and running its builders into the station
// model, and the enumeration of the basic configurations that fit a selection. Every build and every
// enumeration works on copies of the stored records, so the lists stay as they were loaded and one
// build never changes the next.
#pragma once

#include "pomu/engine/basic_configs.h"
#include "pomu/engine/config_registry.h"
#include "pomu/pomu.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace pomu
{

// The twelve-argument form of the content's TRX, power-system, climate and DBB modules.
struct TrxBuildContext;
using ContentModule = void (*)(const char* config_name, int cabinet_number, int position, int sector_mode,
                               int cable_length_code, int row_match_value, int row_match_flag, int as_value,
                               int as_kind, int site_value, int as_raw_kind, TrxBuildContext* context);

// What a TRX module is handed besides its arguments: the special-cabinet flag and the radio-equipment
// record of its sector (seven values), or none.
struct TrxBuildContext
{
    int special_cabinet = 0;
    const std::int32_t* sector_re = nullptr;
    int running_index = 0;
};

// The modules of the content by the name of the registry entry that names them ("own" builders).
void register_content_module(const char* name, ContentModule module);
ContentModule content_module_of(const RegistryEntry& entry);

bool build_value_fits(int row_value, int request_value);
bool selection_value_fits(int row_value, int selection_value);
bool is_special_cabinet_type(int cabinet_type);
// The cabinet model number of a cabinet-type name: its model's number, times 100 plus n for a
// variant "model/n"; 0 for a name that is no cabinet type.
int cabinet_model_value(const std::string& cabinet_name);

// The generic and the derived TRX configuration of the special cabinet types.
int generic_trx_code(int code);
const RegistryEntry* derive_trx_config(int code, int band, int keep_t, int* derived_code);

// The standard method's test; on success the row (a copy) takes the request's choices.
bool row_matches_request(ConfigRecordView row, const ConfigDefineCodes& request);
void take_request(ConfigDefineCodes& row, const ConfigDefineCodes& request);
bool row_fits_request(ConfigDefineCodes& row, const ConfigDefineCodes& request);
// The enumeration's test; on success the row (a copy) takes the selection's choices (only its
// transmission).
bool row_matches_selection(ConfigRecordView row, const ConfigSelection* selection);
void take_selection(ConfigDefineCodes& row, int transmission);
bool row_fits_selection(ConfigDefineCodes& row, const ConfigSelection* selection);
const RegistryEntry* find_builder_entry(int table, int code, int first_cabinet);

// Reset, then choose and build: kPomuDone, or kPomuNotFound when no basic configuration fits. The
// model stays readable until finish_build.
int build_station_model(const ConfigDefineCodes& request, const int slot_band[12], const int slot_keep_t[12]);
int build_config_model(const ConfigDefineCodes& request, const int slot_band[12], const int slot_keep_t[12]);
// After writing: the special cabinet types' codes put back, the model freed, nothing selected.
void finish_build();
int current_first_cabinet();

struct BuildState
{
    int current_first_cabinet = -1;
    std::vector<std::pair<std::string, ContentModule>> modules;
    std::int32_t saved_trx[12] = {};
    std::int32_t saved_dbb[37] = {};
    bool saved = false;
    std::vector<int> enumeration; // the places of the fitting records, oldest first
    int enumeration_transmission = -1;
    std::size_t cursor = 0;
};

} // namespace pomu
