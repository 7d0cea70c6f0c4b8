// The basic configurations the database offers, each a ConfigDefineCodes record with the generated
// callback that builds its hardware, and the climate data: the parameter sets registered at start-up
// and the profile values the climate builders add during a build. The accessors of the model read
// the record selected for the current build.
#pragma once

#include "pomu/pomu.h"

#include <list>
#include <string>
#include <vector>

namespace pomu
{

// Called once per build with (cabinets, n, count6, 0).
using BasicHardwareCallback = void (*)(int cabinets, int n, int count6, int zero);

constexpr int kDbbFields = 37;
constexpr std::size_t kClimateSetNameChars = 19;
constexpr std::size_t kClimateParamChars = 9;
constexpr std::size_t kClimateValueNameChars = 59;
constexpr std::size_t kClimateValueTextChars = 11;

struct BasicConfigTemplate
{
    ConfigDefineCodes codes{};
    BasicHardwareCallback callback = nullptr;
};

struct BasicConfigEntry
{
    ConfigDefineCodes codes{};
    BasicHardwareCallback callback = nullptr;
};

struct ClimateProfileValue
{
    int index = 0;
    std::string name;
    std::string value;
};

struct BasicConfigState
{
    BasicConfigTemplate current_template;
    bool has_template = false;
    std::vector<BasicConfigEntry> entries; // oldest first; the list is read newest first
    int dbb_position = 0;
    ConfigDefineCodes selected{};
    bool has_selected = false;
};

struct ClimateData
{
    std::list<ClimateParameterSet> sets; // newest first, linked through next as handed out
    ClimateParameterSet* current_set = nullptr;
    std::vector<ClimateProfileValue> values; // oldest first; the list is read newest first
    int profile_index = 0;
};

void set_basic_config_template(BasicHardwareCallback callback, const int* values);
void add_basic_config_row(int count1, int cabinet1, int count2, int cabinet2, int field7, int field8,
                          int field48, int antenna_sectors, int mode, const char* const trx_names[12],
                          const char* antenna_text, char revision, const char* dbb_name);
int dbb_index_of(const char* name);

// The list newest first: entry 0 is the last one added.
int basic_config_count();
const BasicConfigEntry* basic_config_at(int index);
int count_basic_configs(int first);
std::vector<BasicConfigEntry> copy_basic_configs(int first);

// The record of the current build (a copy of the chosen entry's).
void select_basic_config(const ConfigDefineCodes& codes);
void clear_basic_config_selection();
bool has_selected_basic_config();
const ConfigDefineCodes& model_codes();
int model_code0();
int model_code2();
int model_code5();
int model_code7();
int model_cabinet_count();
void model_power_codes(int out[6]);
void model_climate_codes(int out[6]);
std::string model_antenna_text();
int model_trx_code(int sector, int system);
int model_trx_rx_diversity(int sector, int system);
std::string config_name_text();
std::string cabinet_conf_text();
int station_band_code();

void add_climate_set(const char* set_name, const char* climate_system);
void add_climate_param(const char* id, const char* value);
const ClimateParameterSet* climate_set_list();
void set_climate_values_index(int index);
int climate_profile_index();
void add_climate_value(int index, const char* name, const char* value);
// Newest first.
std::vector<ClimateProfileValue> climate_value_list();
void clear_climate_values();

} // namespace pomu
