// The station model a build assembles before the writer turns it into a text IDB: four banks of
// hardware rows (one row per possible unit position of the chosen cabinets), the RU instances the
// builders claim among them in the order they were added, and the few build-state values the
// builders share. Rows are never moved, only cleared before the next build, so a row pointer stays
// valid for the whole build. Problems of the content are lines in "pomu.err"; the build goes on,
// except for a full bank, which aborts it (build_aborted) and leaves the process running.
#pragma once

#include "pomu/engine/unit_records.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace pomu
{

constexpr int kBanks = 4;
constexpr int kBankRows = 4096;
constexpr int kBankCable = 3;
constexpr int kBankAnyCable = 4; // callers may name it; rows go to bank 3
constexpr int kInstanceTableSize = 808;
constexpr std::size_t kUnitNameChars = 21;     // of a hardware row
constexpr std::size_t kInstanceNameChars = 19; // of an instance-table entry
constexpr std::size_t kProductNumberChars = 23;
constexpr int kNoPosition = 255;
constexpr int kAllInstances = 24; // rows added for an instance text without a number

enum InstanceKind : int
{
    kInstanceOfBlock = 0,
    kInstanceAbsolute = 1,
    kInstancePrevious = 2,
};

struct HardwareRow
{
    std::string row_id;  // "%c%04d" once claimed
    std::string ru_name; // empty for a row never added
    int instance = 0;
    int assigned_level = 0;
    std::string row_code; // "00000" once added
    int cabinet = kNoPosition;
    char rack = 0;
    int shelf = kNoPosition;
    std::array<char, 2> slot{}; // two characters, not terminated when both are used
    std::string product_number;
    std::unique_ptr<DependencyWayList> way_list;
    std::unique_ptr<WayPortTable> way_ports;
    std::unique_ptr<RuTypeData> type_data;
    std::unique_ptr<PassiveParameterBlock> passive_params;
    std::unique_ptr<ConnectionList> connections;
    std::unique_ptr<ConnectionList8> connections8;
    std::unique_ptr<std::vector<PassiveValue>> passive_values;
    int band_code = kNoPosition;
    char band_flag = 'N';
    int multi_mark = 0;
    int linked_instance = 0;

    bool IsAdded() const { return !ru_name.empty(); }
    void FreeRecords();
};

struct InstanceEntry
{
    std::string unit;
    int number = 0;
    int kind = kInstanceOfBlock;
    HardwareRow* row = nullptr;
};

// Given by some builders to add_ru: array[0] mapped instances, then one instance per builder instance
// (-1 for none).
struct InstanceMap
{
    int enabled = 0;
    const int* array = nullptr;
};

// One bank of kBankRows hardware rows, made as they are first reached, a block of rows at a time:
// a build holds the memory of the rows it reaches, not that of all four banks. A row not made yet is
// an empty row (HardwareRow{}), as a made row is until it is written. Rows never move.
class HardwareBank
{
public:
    static constexpr std::size_t kBlockRows = 64;

    // The row at `index` (below kBankRows), made with those before it when not made yet.
    HardwareRow& operator[](std::size_t index)
    {
        while (index >= made_)
        {
            blocks_.push_back(std::make_unique<HardwareRow[]>(kBlockRows));
            made_ += kBlockRows;
        }
        return blocks_[index / kBlockRows][index % kBlockRows];
    }
    // The rows made so far; every row from there on is empty.
    std::size_t Made() const { return made_; }
    // Every row empty again, and the memory of the rows made so far freed.
    void Clear()
    {
        blocks_.clear();
        blocks_.shrink_to_fit();
        made_ = 0;
    }

    // The rows made so far, in order.
    template <typename Row> class Iterator
    {
    public:
        using value_type = HardwareRow;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        Iterator(const HardwareBank* bank, std::size_t index) : bank_(bank), index_(index) {}
        Row& operator*() const { return bank_->blocks_[index_ / kBlockRows][index_ % kBlockRows]; }
        Row* operator->() const { return &**this; }
        Iterator& operator++()
        {
            ++index_;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++index_;
            return before;
        }
        bool operator==(const Iterator& other) const { return index_ == other.index_; }

    private:
        const HardwareBank* bank_ = nullptr;
        std::size_t index_ = 0;
    };
    Iterator<HardwareRow> begin() { return {this, 0}; }
    Iterator<HardwareRow> end() { return {this, made_}; }
    Iterator<const HardwareRow> begin() const { return {this, 0}; }
    Iterator<const HardwareRow> end() const { return {this, made_}; }

private:
    std::vector<std::unique_ptr<HardwareRow[]>> blocks_;
    std::size_t made_ = 0;
};
static_assert(kBankRows % HardwareBank::kBlockRows == 0);

// The RU instances of a build in the order they were added.
using InstanceTable = std::vector<InstanceEntry>;

struct StationModel
{
    std::array<HardwareBank, kBanks> banks;
    // Claimed rows by bank and row-id number, so that a row id finds its row at once.
    std::vector<HardwareRow*> by_id = std::vector<HardwareRow*>(kBanks * (kBankRows + 1), nullptr);
    std::array<int, kBanks> row_counters{1, 1, 1, 1};
    // The rows added to each bank: they stand first in it, in the order added, since rows are never
    // moved, so the first empty row follows them and a reset need clear no other.
    std::array<int, kBanks> added{};
    InstanceTable instances;
    std::size_t block_start = 0;
    std::size_t previous_end = 0;

    char sw_revision_letter = 'D';
    int cabinet_count = 0;
    int instance_offset = 0;
    int instance_delta = 0;
    int mctr_counter = 0;
    int next_mctr = 0;
    bool build_aborted = false;

    UnitRecordSelection selection;

    HardwareBank& Bank(int bank) { return banks[static_cast<std::size_t>(bank)]; }
    const HardwareBank& Bank(int bank) const { return banks[static_cast<std::size_t>(bank)]; }
};

// Before every build and after it: every row freed with its records, the counters at 1, the revision letter
// "D", the instance table empty, and every build-state value back to its load-time value, so that one
// build never changes the next.
void reset_model();
bool build_aborted();

// Operations of the content.
void set_cabinet_count(int n);
void add_hardware_row(const char* unit, const char* instance, int bank, const char* cabinet, const char* rack,
                      const char* shelf, const char* slot);
void set_instance_offset(int n);
void raise_sw_revision(char letter);
void add_ru(const char* unit, const char* instance, int level, int bank, int cabinet, int check,
            const char* band_text, const InstanceMap* map);
void mark_multi_instance();

// Steps of the build sequence.
void reset_instance_positions();
void open_instance_block();
void reset_row_counters();
void reset_mctr_counter();

// Lookups and accessors.
int parse_int(const char* text);
int parse_int_or_none(const char* text);
void parse_instance_text(const char* text, const char* unit, int* number, int* kind);
HardwareRow* find_instance(const char* unit, int number, int kind);
std::string ru_id_of(const char* unit, int number, int kind);
HardwareRow* find_row_by_id(const char* row_id);
HardwareRow* find_row_by_name(const char* unit, int instance);
int bank_of_letter(char letter);
int bank_of_row_id(const char* row_id);
int row_exists(const char* row_id);
int row_level_of(const char* row_id);
HardwareRow* set_row_level(const char* row_id, int level);
int row_instance_of(const char* row_id);
std::string row_unit_of(const char* row_id);
std::string row_code_of(const char* row_id);
std::string row_product_number_of(const char* row_id);
int row_band_code_of(const char* row_id);
char row_band_flag_of(const char* row_id);
int row_linked_instance_of(const char* row_id);
const ConnectionList* row_connections_of(const char* row_id);
const ConnectionList8* row_connections8_of(const char* row_id);
const DependencyWayList* row_way_list_of(const char* row_id);
const RuTypeData* row_type_data_of(const char* row_id);
const PassiveParameterBlock* row_passive_params_of(const char* row_id);
std::string row_label_of(const char* row_id);
int row_cabinet_of(const char* row_id, const int cabinet_types[6], int check);
char sw_revision();

int band_code_of(const char* unit, const char* band_text);
char band_flag_of(const char* unit, const char* band_text);

// The cabinet types whose TRX configurations are matched in a generic form and built in a real one;
// the units of a configuration whose first cabinet is one of them link to themselves.
inline constexpr int special_cabinet_types[] = {48, 51, 52, 53, 56, 57, 59, 61, 63};

// The first cabinet type of the configuration links its units to themselves.
bool cabinet_uses_instance_links(int cabinet_type);

} // namespace pomu
