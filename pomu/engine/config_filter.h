// The record of a partly chosen configuration that the Create-IDB dialogs hand to the filters, read
// through bounded accessors (an index from the caller never reads outside the record), the codes of
// the parameters they ask for, and the filters' module state between calls.
#pragma once

#include "pomu/engine/config_define_codes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// 696 values: a header of 36, then one block of 220 per antenna sector 0 to 2.
struct ConfigFilter
{
    static constexpr int kSize = 696;
    static constexpr int kHeader = 36;
    static constexpr int kSectorInts = 220;

    // Header fields.
    enum ConfigFilterField : int
    {
        more_than_three_sectors = 0,
        transmission = 1,
        index = 2,
        master_cabinet_type = 3,
        dbb_type = 4,
        antenna_text = 5, // four values overlaid by the text
        cabinet_type = 9, // these three for cabinet k at + 4k
        power_system = 10,
        climate_system = 11,
        cable_length = 12,
        antenna_system_count = 33, // three values
    };

    // Fields of a sector block, each one value per antenna system (slot) 0 to 3.
    enum ConfigFilterSectorField : int
    {
        freq_band = 0,
        cdu_type = 4,
        duplexer = 8,
        tma = 12,
        max_trx = 16,
        tma_kind = 20,
        basic_config = 24,
        tx_combining = 28,
        rx_sharing = 32,
        rx_diversity = 36,
        splitter = 40,
        yes_flag2 = 44,
        has_slash31 = 48,
        rbb = 52, // four values per slot
        mg_group = 68,
        radio_equipment = 72, // 36 values per slot: six arrays of six
        slash5x = 216,
    };

    std::int32_t values[kSize];
};
static_assert(sizeof(ConfigFilter) == 2784, "ConfigFilter crosses the library boundary as 2784 bytes");

// One complete site configuration of the list of wanted parameter 15, laid out as the main program
// copies it.
struct SccRecord
{
    char name[16];
    std::int32_t ids[6][4];
    char text[16];
    SccRecord* next;
};
// The 132 bytes of the record are those of a 32-bit build; here the link is a 64-bit pointer, and the
// fields before it keep their places.
static_assert(offsetof(SccRecord, ids) == 16 && offsetof(SccRecord, text) == 112 &&
                  offsetof(SccRecord, next) == 128,
              "SccRecord keeps the main program's field offsets");

namespace pomu
{

// Radio-equipment arrays of a slot.
constexpr int kReNuboFlag = 12;
constexpr int kReSlash5x = 24;
constexpr int kReTrxGroup = 30;

// Wanted parameters.
enum WantedParam : int
{
    kWantCabinetType = 0,
    kWantPowerSystem = 1,
    kWantClimateSystem = 2,
    kWantCableLength = 3,
    kWantBand = 4,
    kWantCduType = 5,
    kWantDuplexer = 6,
    kWantTma = 7,
    kWantMaxTrx = 8,
    kWantTrxGroup = 9,
    kWantTmaKind = 10,
    kWantBasicConfig = 11,
    kWantTxCombining = 12,
    kWantRxSharing = 13,
    kWantRxDiversity = 14,
    kWantSiteConfigurations = 15,
    kWantSplitter = 16,
    kWantTransmission = 17,
    kWantDbbType = 18,
    kWantNuboCount = 25,
    kWantHasSlash31 = 27,
    kWantYesFlag2 = 28,
    kWantMgGroup = 29,
    kWantSlash5x = 30,
};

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
    std::vector<const ConfigDefineCodes*> candidates;
    bool candidates_from_registry = false;
    std::vector<ConfigDefineCodes> registry_rows; // built on first need
    bool registry_rows_built = false;
    int updated_trx_codes[12] = {};
    std::vector<std::string> kept_texts;
};

// The row tests the lists share.
bool allowed_by_list(int value, const ConfigDefineCodes& row, int first);
bool row_fits_site(const ConfigFilter& filter, const ConfigDefineCodes& row, int mode);
int used_slots(const ConfigDefineCodes& row, int sector);
int property_of(int code, int param);
// The field of a sector block that holds the choices of a wanted parameter; -1 for one without.
int sector_field_of(int param);
bool match_slot_attributes(bool exact, int n, int param, const int w[4], const int c[4]);
bool row_fits_sectors(const ConfigFilter& filter, const ConfigDefineCodes& row, int param, int last,
                      int count);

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
