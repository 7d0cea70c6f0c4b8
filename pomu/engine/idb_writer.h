// The text IDB writer: the station model of a build as the text IDB that kolm's reader opens. The
// file is the central part (file head, Specific Length and the station-level elements in the order
// the reader takes them), then one block per existing unit, M, S, P and C in row-id order.
//
// Every element is formatted from the name table by its code; its length is the number of bytes its
// fields take in the binary IDB, which the reader checks against what it read, so a length here is
// the file format. Every line ends in CR LF written by the format itself. Texts grow as needed: no
// element is cut by a buffer.
#pragma once

#include "pomu/engine/unit_records.h"

#include <array>
#include <cstdio>
#include <string>

namespace pomu
{

struct HardwareRow;

constexpr int kElementNames = 153;
extern const char* const element_name_table[kElementNames];

// Structure revision codes the writer's gates name.
constexpr int kStructRev20_0 = 156;
constexpr int kStructRev28_0 = 173;
constexpr int kStructRev32_0 = 177;
constexpr int kStructRev36_0 = 181;
constexpr int kStructRev37_0 = 182;
constexpr int kStructRev42_0 = 187;
constexpr int kStructRev53_0 = 198;
constexpr int kStructRevCurrent = 200;

constexpr int kCentralHeadChars = 67; // the Specific Length number starts here
constexpr int kCduInstances = 6;
// The K-type CDUs' numbers by CDU instance; -1 for none. Absent (has == false) without K-type CDUs.
struct CduKNumbers
{
    bool has = false;
    std::array<int, kCduInstances> numbers{-1, -1, -1, -1, -1, -1};
};

// printf into the end of a text.
void append_format(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));

// ---- Frame ----
std::string& format_element_head(std::string& out, int code, int length);
std::string& format_item_header(std::string& out, const char* row_id, int body_length);
std::string& format_expected_functions(int main_count, int sub_count, std::string& out, int kind);
std::string& upper_case_text(std::string& text);
void shorten_scc_text(std::string& text);
CduKNumbers number_k_cdus();

// 1 written; 0 failed (the memory message is in the log). Reports 40, 50, 65, 80 and 98.
int write_idb_text(std::FILE* file, int struct_rev, int cabinet_type0);
int write_main_unit(std::string& block, const char* row_id, int struct_rev, int cabinet_type0);
int write_sub_unit(std::string& block, const char* row_id, int struct_rev, const CduKNumbers& cdu_k_numbers);
int write_passive_unit(std::string& block, const char* row_id, const CduKNumbers& cdu_k_numbers);
int write_cable_unit(std::string& block, const char* row_id, const CduKNumbers& cdu_k_numbers);

// ---- Unit elements ----
std::string& write_fdb_revision(std::string& out);
std::string& write_local_remote_button(std::string& out, bool cabinet0_is_41);
std::string& write_system_info_main(std::string& out, const char* row_id);
std::string& write_physical_position(std::string& out, HardwareRow& row);
std::string& write_unit_type(std::string& out, HardwareRow& row, bool second_element,
                             const CduKNumbers& cdu_k_numbers);
std::string& write_mf_test(std::string& out);
std::string& write_identity(std::string& out, const std::string& product_number);
std::string& write_installation_state(std::string& out);
std::string& write_production(std::string& out);
std::string& write_specific_threshold(std::string& out, bool sub_unit);
std::string& write_sf_system_info(std::string& out);
std::string& write_delay_value(std::string& out, unsigned tx_delay);
std::string& write_fd_type_8_0(std::string& out);
std::string& write_mf_type_28_0(std::string& out, const char* row_id);
std::string& write_cpri_link_configuration(std::string& out, const RuTypeData* type);
std::string& write_technician_present(std::string& out);
std::string& write_mf_ring(std::string& out);
std::string& write_rus_antenna_configuration(std::string& out, const RuTypeData* type);
std::string& write_product_name(std::string& out);
std::string& write_market_name(std::string& out);
void place_cdu_g(HardwareRow& row);

// ---- Unit list elements ----
std::string& write_connection_data(std::string& out, const ConnectionList* list, bool head, bool fill);
std::string& write_dependency_data(std::string& out, const DependencyWayList* list, bool head, bool fill);
std::string& write_connection_data_8_0(std::string& out, const ConnectionList* list,
                                       const ConnectionList8* list8);
std::string& write_dependent_ru_info(std::string& out, const WayPortTable* table);
std::string& write_data_parameters(std::string& out, PassiveParameterBlock* block);
std::string& write_passive_data(std::string& out, PassiveParameterBlock* block);
std::string& write_connected_units(std::string& out, const RuTypeData* type);

// ---- Central configuration ----
int write_central_config(std::string& out, int struct_rev);
// The System Type of the selected configuration for its station band code. The IDB holds it in one
// byte: a configuration without a band (no TRX configuration built in its first slot) has none.
int system_type_of(int station_band);
void struct_rev_text(int struct_rev, char out[8]);
int central_specific_length(int struct_rev);
// The version text of the installation's revision text: at most 7 characters after "Ver ".
std::string version_text_of(const char* revision_text);
std::string& write_specific_length(std::string& work, int value, int& counter);

} // namespace pomu
