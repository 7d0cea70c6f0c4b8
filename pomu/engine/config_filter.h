// The bounded accessors of the partly chosen configuration that the Create-IDB dialogs hand to the
// filters (the record and the codes of its fields are pomu's face, pomu/pomu.h): an index from the
// caller never reads outside the record. And the filters' module state between calls.
#pragma once

#include "pomu/engine/basic_configs.h"
#include "pomu/pomu.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pomu
{

// A header value; -1 for an index outside the header.
int filter_value(const ConfigFilter& filter, int index);
void set_filter_value(ConfigFilter& filter, int index, int value);
int filter_cabinet_type(const ConfigFilter& filter, int cabinet);
int filter_power_system(const ConfigFilter& filter, int cabinet);
int filter_climate_system(const ConfigFilter& filter, int cabinet);
int filter_antenna_system_count(const ConfigFilter& filter, int sector);
std::string filter_antenna_text(const ConfigFilter& filter);
// A value of a sector block; -1 for a sector outside 0 to 2 or a slot outside 0 to 3.
int filter_sector_value(const ConfigFilter& filter, int sector, int field, int slot);
int filter_radio_equipment(const ConfigFilter& filter, int sector, int slot, int array, int entry);

// The filters' state between calls; back to empty with the rest of the module.
struct FilterState
{
    std::vector<SccRecord> scc_records; // the list of the last parameter-15 call, linked by next
    std::vector<ConfigRecordView> candidates;
    bool candidates_from_registry = false;
    std::vector<ConfigDefineCodes> registry_rows; // built on first need
    bool registry_rows_built = false;
    int updated_trx_codes[12] = {};
    std::vector<std::string> kept_texts;
};

// The row tests the lists share.
bool allowed_by_list(int value, ConfigRecordView row, int first);
bool row_fits_site(const ConfigFilter& filter, ConfigRecordView row, int mode);

// row_fits_site for a walk over many rows: the filter's values read once, and the values a row takes
// from its template (transmission, power and climate lists) tested once for the rows of a template in
// a row. The filter must not change while it is in use.
class SiteFit
{
public:
    SiteFit(const ConfigFilter& filter, int mode);
    bool operator()(ConfigRecordView row) const;
    // The first cabinet type every fitting row has, for basic_configs_with_first_cabinet.
    int first_cabinet() const { return cabinets_ > 0 ? cabinet_[0] : kCodeAny; }

private:
    bool TemplateFits(ConfigRecordView row) const;

    int mode_;
    int master_;
    int dbb_;
    int transmission_;
    int cabinets_ = 0;
    int cabinet_[6];
    int power_[6];
    int climate_[6];
    mutable const ConfigDefineCodes* last_base_ = nullptr;
    mutable bool last_fits_ = false;
};

// row_fits_sectors for a walk over many rows: the site test, the antenna-system counts and the slot
// tests of the choices the filter holds, read once.
class SectorsFit
{
public:
    SectorsFit(const ConfigFilter& filter, int param, int last, int count);
    bool operator()(ConfigRecordView row) const;
    int first_cabinet() const { return site_.first_cabinet(); }

private:
    struct Choice
    {
        int sector;
        int param;
        int w[4];
    };
    SiteFit site_;
    int counted_ = 0;
    int antenna_systems_[2] = {};
    Choice choices_[3 * 9] = {};
    int choice_count_ = 0;
};
// The antenna systems a sector of the row holds: its slots up to the first without a configuration.
inline int used_slots(ConfigRecordView row, int sector)
{
    if (sector < 0 || sector > 2)
        return 0;
    int n = 0;
    while (n < 4 && row.values[ConfigDefineCodes::trx_config + 4 * sector + n] != -1)
        ++n;
    return n;
}
int property_of(int code, int param);
// The field of a sector block that holds the choices of a wanted parameter; -1 for one without.
int sector_field_of(int param);
bool match_slot_attributes(bool exact, int n, int param, const int w[4], const int c[4]);
bool row_fits_sectors(const ConfigFilter& filter, ConfigRecordView row, int param, int last, int count);

// The lists of the main program have no size of their own: none is longer than this, the raw list of
// basic configurations included, which is cut there.
constexpr int kFilterResultCapacity = 12680;

int filter_config_params(int mode, int wantedParam, ConfigFilter& filter, int exact, int* out);
// Parameters 4 to 8, 10 to 14 and 16.
int filter_radio_params(int mode, int wanted, ConfigFilter& filter, int exact, int* out);
int filter_separate(int mode, ConfigFilter& filter, int keep);
int filter_int_result(int parameter, int* out, int capacity, int sector, int slot);
int filter_string_result(int parameter, char** out, int capacity, int sector, int slot);
int filter_update_basic_config(const ConfigFilter& filter);
// Parameter 15: the records, the head stored through head.
int filter_site_configurations(int mode, ConfigFilter& filter, SccRecord** head);

} // namespace pomu
