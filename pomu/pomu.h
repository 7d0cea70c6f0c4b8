// The exported functions of the configuration database. Plain functions with C linkage, texts as
// NUL-terminated 8-bit strings in buffers of the caller, numeric results; nothing throws across them.
// Call pomu_init once before any other export and pomu_exit at the end; after pomu_exit only
// pomu_init may be called again, and it starts from the same state as the first time.
#pragma once

#include "pomu/engine/config_define_codes.h"

struct ConfigFilter;

namespace pomu
{
struct ClimateParameterSet;
}

// Result of most exports.
enum ReturnCode_e
{
    kPomuDone = 1,
    kPomuCannotOpenFile = 2,
    kPomuEndOfList = 3,
    kPomuNotFound = 4,
};

// Progress of pomu_build_idb: percent, then state 2 while writing, 1 done, 0 failed.
using PomuProgressCallback = void (*)(int percent, int state);

// The comment exports write at most this many bytes, the terminating NUL included, as the main
// program's buffers hold.
constexpr int kPomuCommentBufferSize = 2048;

extern "C"
{
    void pomu_init(PomuProgressCallback progress);
    void pomu_exit();

    // The name of the first entry with the code (out holds at least 40 bytes); 4 and an empty out
    // when there is none. Table 22 searches every TRX list.
    int pomu_get_config_str(int table, int code, char* out);
    // The code of the first entry with exactly that name; 4 and -1 when there is none. Table 22
    // searches only the TRX list of the name's first letter.
    int pomu_get_config_code(int table, int* code, const char* name);
    // Walk of one table's codes in registration order (table 22: list 22 alone); 3 at the end.
    int pomu_get_alt_first(int table, int* code);
    int pomu_get_alt_next(int table, int* code);

    // Description of the entry with the code (for table 22 with its allowed-TRX and minimum-CDU
    // lines), written into out of kPomuCommentBufferSize bytes; returns out.
    char* pomu_get_block_comment(int table, int code, char* out);
    // The comment on a chosen site configuration, written into out of kPomuCommentBufferSize bytes.
    char* pomu_get_scc_comment(const ConfigDefineCodes* request, char* out);
    // The hardware text of the port with that code, owned by pomu until pomu_exit; null when none.
    const char* pomu_getPortHwName(const char* port_code);
    // The RX-way map of the TRX configuration (out holds at least 1024 bytes: a map keeps at most
    // 1023 characters): 1, or 0 and an empty out when it has none.
    int pomu_GetRxWayMapInfo(int code, char* out);
    // The climate parameter sets, newest first, linked by next: the list itself, owned by pomu until
    // pomu_exit. Stores the head (null when there is none) through out and returns out.
    pomu::ClimateParameterSet** pomu_GetClimateParameters(pomu::ClimateParameterSet** out);

    // Builds the configuration of the request and writes it as a text IDB at path, gated by the
    // structure revision: 1 written, 2 the file cannot be made, 4 no configuration fits (no file is
    // left), 0 the writing failed. slot_band and slot_keep_t hold 12 values each (null: all -1).
    int pomu_build_idb(const ConfigDefineCodes* request, const int slot_band[12], const int slot_keep_t[12],
                       const char* path, int struct_rev);

    // The still possible values of one parameter of a partly chosen configuration (mode 0 standard,
    // 1 and 2 expert): their number, written ascending into the array *result points at; -1 for an
    // unknown parameter or mode.
    int pomu_filter_config_params(int mode, int wantedParam, ConfigFilter* filter, int exact, void** result);
    // Narrows the candidate list (from all rows unless keep) by the filter: the number left.
    int pomu_filter_config_params_separate(int mode, ConfigFilter* filter, int unused, int keep);
    // Values of the candidates the separate filter left: at most capacity written, their number; -1
    // for a parameter without such values. The texts stay valid until the next text call.
    int pomu_filter_config_params_int_result(int parameter, int* out, int capacity, int sector, int slot);
    int pomu_filter_config_params_string_result(int parameter, char** out, int capacity, int sector,
                                                int slot);
    // 1 when a basic configuration fits the radio choices of the filter (kept for the DBB list).
    int pomu_filter_update_basic_config(ConfigFilter* filter);

    // The basic configurations that fit the selection (at least 160 ints), oldest first: 1 and a copy
    // of the record, changed as the selection chose, in out; 3 at the end (also before a first call).
    int pomu_get_config_first(const ConfigSelection* selection, ConfigDefineCodes* out);
    int pomu_get_config_next(const ConfigSelection* selection, ConfigDefineCodes* out);
}
