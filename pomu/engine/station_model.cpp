// The station model under construction. Rows are searched from the first upwards in every bank, so
// the order in which the hardware tables add rows is the order of every later search; instances of a
// builder block are kept consecutive by the instance delta, which is why register_instance may
// renumber a claimed row.
#include "pomu/engine/station_model.h"

#include "pomu/engine/basic_configs.h"
#include "pomu/engine/model_building.h"
#include "pomu/engine/pomu_context.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>

namespace pomu
{

namespace
{

// Indexed by bank number. assign_row puts the letter in front of a row id and bank_of_letter turns
// it back, so the order must agree with the bank constants.
constexpr char kBankLetters[kBanks] = {'M', 'S', 'P', 'C'};

StationModel& Model()
{
    return context().model;
}

PomuLog& Log()
{
    return context().log;
}

// A null text matches nothing, so unit names from callers can be tested without a check; the word
// itself must not be null.
bool Is(const char* text, const char* word)
{
    return text && std::strcmp(text, word) == 0;
}

bool StartsWith(const char* text, const char* prefix)
{
    return text && std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// The size is tested first, as text.size() - n would wrap round for a text shorter than the
// suffix.
bool EndsWith(const std::string& text, const char* suffix)
{
    const std::size_t n = std::strlen(suffix);
    return text.size() >= n && text.compare(text.size() - n, n, suffix) == 0;
}

// Lets a null text go into a "%s" or a std::string as an empty one.
const char* Safe(const char* text)
{
    return text ? text : "";
}

// Reads an optional sign and decimal digits after optional blanks; false when there are no digits.
bool ReadInt(const char* text, int* value)
{
    // On false the caller's value stays untouched, so parse_int can preset -1. Reading stops at
    // the first character that is not a digit: "12ab" gives 12.
    if (!text)
        return false;
    while (*text == ' ' || *text == '\t')
        ++text;
    bool negative = false;
    if (*text == '+' || *text == '-')
        negative = *text++ == '-';
    if (!std::isdigit(static_cast<unsigned char>(*text)))
        return false;
    // Digits stop adding up once the number is beyond INT_MAX, which keeps the wider type from
    // overflowing however long the text is. "9999999999" becomes 2147483647, and with a minus sign
    // -2147483647.
    long long number = 0;
    for (; std::isdigit(static_cast<unsigned char>(*text)); ++text)
        if (number <= INT_MAX)
            number = number * 10 + (*text - '0');
    if (number > INT_MAX)
        number = INT_MAX;
    *value = static_cast<int>(negative ? -number : number);
    return true;
}

// The bank a row goes to; -1 (logged) for a bank that does not exist.
int RowBank(int bank, const char* unit)
{
    // Hardware rows for any cable are stored in the cable bank, whereas AddPlain refuses this bank
    // value when a unit is to be claimed.
    if (bank == kBankAnyCable)
        return kBankCable;
    if (bank < 0 || bank >= kBanks)
    {
        Log().Write(kLogNoSuchBank, bank, Safe(unit));
        return -1;
    }
    return bank;
}

// Added rows fill a bank without gaps, so their number is also the index of the next empty one.
// The bank must be valid, which RowBank sees to; a full bank gives nullptr.
HardwareRow* FirstEmptyRow(int bank)
{
    StationModel& model = Model();
    const int added = model.added[static_cast<std::size_t>(bank)];
    return added < kBankRows ? &model.Bank(bank)[static_cast<std::size_t>(added)] : nullptr;
}

// The cabinet matters only when both sides name one and the check is on: a row without a position,
// a wanted cabinet of -1 or a check of 0 each let the row pass.
bool CabinetFits(const HardwareRow& row, int cabinet, int check)
{
    return row.cabinet == cabinet || row.cabinet == kNoPosition || cabinet == -1 || check == 0;
}

// Finds the lowest row that carries the unit name and is still free. The instance is a pointer
// because 0 is a real number to ask for; null means any instance.
HardwareRow* FreeRowOf(const char* unit, int bank, int cabinet, int check, const int* instance)
{
    if (bank < 0 || bank >= kBanks)
        return nullptr;
    HardwareBank& rows = Model().Bank(bank);
    auto fits = [&](const HardwareRow& row)
    {
        // Level 0 is what makes a row free. assign_row ends that with the level it is given, so a
        // level of 0 would leave the row open to be found again.
        return row.ru_name == Safe(unit) && row.assigned_level == 0 && CabinetFits(row, cabinet, check) &&
               (!instance || row.instance == *instance);
    };
    // Past the added rows there are only empty ones, which no unit name but the empty one matches.
    const std::size_t last =
        *Safe(unit) ? static_cast<std::size_t>(Model().added[static_cast<std::size_t>(bank)]) : rows.Made();
    for (std::size_t i = 0; i < last; ++i)
        if (fits(rows[i]))
            return &rows[i];
    // Past the rows made, every row is empty: the first of them is the one an empty name finds.
    if (!*Safe(unit) && rows.Made() < static_cast<std::size_t>(kBankRows) && fits(HardwareRow{}))
        return &rows[rows.Made()];
    return nullptr;
}

HardwareRow* find_free_row(const char* unit, int bank, int cabinet, int check)
{
    return FreeRowOf(unit, bank, cabinet, check, nullptr);
}

HardwareRow* find_free_row_at(const char* unit, int bank, int cabinet, int check, int instance)
{
    return FreeRowOf(unit, bank, cabinet, check, &instance);
}

// Gives the row its level and its id, the bank letter with a running number: counter 7 in bank 0
// makes "M0007". Ids follow the order of the claims, not the place of the rows in the bank.
void assign_row(int bank, HardwareRow& row, int level)
{
    StationModel& model = Model();
    int& counter = model.row_counters[static_cast<std::size_t>(bank)];
    char id[16];
    std::snprintf(id, sizeof id, "%c%04d", kBankLetters[bank], counter);
    row.assigned_level = level;
    row.row_id = id;
    // The first row given an id keeps it, should the counters be set back within a build.
    if (counter >= 0 && counter <= kBankRows)
    {
        // Each bank has kBankRows + 1 places because the counter runs from 1 up to and including
        // kBankRows. Counter 3 in bank 1 lands at kBankRows + 1 + 3, the same sum find_row_by_id
        // uses.
        HardwareRow*& slot = model.by_id[static_cast<std::size_t>(bank * (kBankRows + 1) + counter)];
        if (!slot)
            slot = &row;
    }
    ++counter;
}

void SetBand(HardwareRow& row, const char* unit, const char* band_text)
{
    row.band_code = band_code_of(unit, band_text);
    row.band_flag = band_flag_of(unit, band_text);
}

// Records that the unit and number now stand for this row, and keeps numbering consecutive within
// a block. instance_delta is the distance from the block's own number to the row's instance, with
// -1 for not set yet. The row's instance may change here, so callers must not rely on an earlier
// copy.
void register_instance(const char* unit, int number, HardwareRow& row, int kind)
{
    StationModel& model = Model();
    row.multi_mark = 0;
    // With a full table the row keeps the id and level from assign_row, but find_instance will not
    // find it under this number.
    if (model.instances.size() >= static_cast<std::size_t>(kInstanceTableSize))
    {
        char item[64];
        std::snprintf(item, sizeof item, "%.30s_%d", Safe(unit), number);
        Log().Write(kLogTableFull, "Instance table", kInstanceTableSize, item);
        return;
    }
    // The entry holds the row's address, so a row must stay where it is for as long as the table
    // refers to it.
    model.instances.push_back(
        InstanceEntry{fitted_text(unit, kInstanceNameChars, "instance unit name"), number, kind, &row});
    // Absolute and previous-block claims lie outside the run; the next claim within a block works
    // out its distance anew.
    if (kind == kInstanceAbsolute || kind == kInstancePrevious)
    {
        model.instance_delta = -1;
        return;
    }
    // MCTR rows are numbered by a counter of their own, whatever number was asked for, and leave
    // the distance alone.
    if (Is(unit, "MCTR"))
    {
        row.instance = model.mctr_counter++;
        return;
    }
    // Number 0 on instance 4 sets the distance to 4; number 1 on a row with instance 7 then gives
    // 6, not 4, so that row is renumbered to 5. When the distance is unset and the first number is
    // not 0, it becomes the instance less 1: number 1 on instance 4 gives 3.
    const int d = row.instance;
    if (d >= number && number == 0)
        model.instance_delta = d;
    else if (model.instance_delta == -1)
        model.instance_delta = d - 1;
    else if (d - number != model.instance_delta)
        row.instance = model.instance_delta + number;
}

// The row an "RXD" or "RE" instance maps to, assigned at the level when it is a free one.
HardwareRow* MappedRow(const char* unit, int number, int level, int bank, int cabinet, int check,
                       const InstanceMap& map, bool* fresh)
{
    *fresh = false;
    // The first element is the count and the entries follow it. With {3, 5, -1, 7}, number 0 maps
    // to instance 5, number 1 to none and number 2 to 7, while number 3 is refused.
    if (!map.array || number < 0 || number >= map.array[0])
        return nullptr;
    const int v = map.array[1 + number];
    if (v == -1)
        return nullptr;
    // A row already claimed keeps its id and level, and fresh stays false. This comes before the
    // bank check because the lookup does not need a bank.
    if (HardwareRow* old = find_instance(unit, v, kInstanceAbsolute))
        return old;
    if (bank < 0 || bank >= kBanks)
        return nullptr;
    HardwareRow* row = find_free_row_at(unit, bank, cabinet, check, v);
    if (row)
    {
        assign_row(bank, *row, level);
        *fresh = true;
    }
    return row;
}

// Counts on even when no such MCTR exists, so that the following links stay in step with their
// numbers.
void LinkNextMctr(int re_instance)
{
    StationModel& model = Model();
    if (HardwareRow* mctr = find_row_by_name("MCTR", model.next_mctr))
        mctr->linked_instance = re_instance;
    ++model.next_mctr;
}

// Claims the mapped RE row, then links the next MCTR rows to it, with the band text deciding how
// many. Without a map nothing is claimed.
void AddRe(const char* unit, const char* instance, int level, int bank, int cabinet, int check,
           const char* band_text, const InstanceMap* map)
{
    int n = 0, k = 0;
    parse_instance_text(instance, unit, &n, &k);
    if (!map)
        return;
    bool fresh = false;
    HardwareRow* re = MappedRow(unit, n, level, bank, cabinet, check, *map, &fresh);
    if (!re)
        return;
    StationModel& model = Model();
    // A newly claimed RE with instance 0 starts the MCTR links over; finding the same row again
    // must not, or its earlier links would be handed out twice.
    if (re->instance == 0 && fresh)
        model.next_mctr = 0;
    const std::string band = Safe(band_text);
    const bool mg = band.size() >= 3 && band.compare(0, 2, "MG") == 0;
    int mctrs = 1;
    bool rxd = false;
    // An MG band ending in "_41" links four MCTRs, one ending in "_21", "_51" or "_52" two, and
    // any other band one. In the first two cases the RXD of the same instance carries the link
    // instead of the RE.
    if (mg && EndsWith(band, "_41"))
        mctrs = 4, rxd = true;
    else if (mg && (EndsWith(band, "_21") || EndsWith(band, "_51") || EndsWith(band, "_52")))
        mctrs = 2, rxd = true;
    for (int i = 0; i < mctrs; ++i)
        LinkNextMctr(re->instance);
    if (rxd)
    {
        if (HardwareRow* row = find_row_by_name("RXD", re->instance))
            row->linked_instance = re->instance;
    }
    else
        re->linked_instance = re->instance;
    // Comes after the links because it may renumber the row; they use the instance the row was
    // found with.
    register_instance(unit, n, *re, k);
    SetBand(*re, unit, band_text);
}

void AddMapped(const char* unit, const char* instance, int level, int bank, int cabinet, int check,
               const char* band_text, const InstanceMap& map)
{
    int n = 0, k = 0;
    parse_instance_text(instance, unit, &n, &k);
    bool fresh = false;
    HardwareRow* row = MappedRow(unit, n, level, bank, cabinet, check, map, &fresh);
    if (!row)
        return;
    register_instance(unit, n, *row, k);
    SetBand(*row, unit, band_text);
}

// A unit whose rows may carry either of two names.
HardwareRow* FreeRowOfEither(const char* first, const char* second, int bank, int cabinet, int check)
{
    // The whole bank is searched for the first name before the second is tried, so a late row of
    // the first name wins over an early row of the second.
    if (HardwareRow* row = find_free_row(first, bank, cabinet, check))
        return row;
    return find_free_row(second, bank, cabinet, check);
}

// Handles the units that go without an instance map. A number already registered either ends the
// call or turns a provisional claim, level 3, into a real one; otherwise a free row is looked up,
// assigned, registered and given its band, in that order.
void AddPlain(const char* unit, const char* instance, int level, int bank, int cabinet, int check,
              const char* band_text)
{
    PomuLog& log = Log();
    StationModel& model = Model();
    // Taken before the range check, since it has a message of its own: the unit was used without
    // being declared.
    if (bank == kBankAnyCable)
    {
        log.Write("Warning: Instance used (%s<%s>) that was not \r\n\t", Safe(unit), Safe(instance));
        log.Write("declared in the data description  document \r\n");
        log.Write("\tRUtype undefined! %s\r\n", "(No output generated for this RU!)");
        return;
    }
    if (bank < 0 || bank >= kBanks)
    {
        log.Write(kLogNoSuchBank, bank, Safe(unit));
        return;
    }
    int n = 0, k = 0;
    parse_instance_text(instance, unit, &n, &k);
    if (HardwareRow* found = find_instance(unit, n, k))
    {
        // The number is already claimed within reach of this block. Asking again provisionally is
        // accepted in silence, with any other level it is logged; the row stays as it is in both
        // cases.
        if (k == kInstanceOfBlock)
        {
            if (level != 3)
            {
                log.Write("ERROR: RU_Item_Id called twice for same instance\r\n");
                log.Write("\t%s_%d\r\n", Safe(unit), n);
            }
            return;
        }
        // No mark means the row was claimed since the last mark_multi_instance, so nothing is left
        // to do.
        if (found->multi_mark == 0)
            return;
        // The provisional row becomes a real one under the same id and instance. Its records are
        // dropped so that they can be filled for the new level, and clearing the mark makes a
        // further call return above.
        if (found->assigned_level == 3)
        {
            found->assigned_level = level;
            found->multi_mark = 0;
            found->FreeRecords();
            SetBand(*found, unit, band_text);
        }
        else
            model.instance_delta = -1;
        return;
    }

    HardwareRow* row = nullptr;
    // A TRU claims a row named "TRX" but is registered as "TRU". Afterwards find_instance knows it
    // by the second name and find_row_by_name by the first.
    if (Is(unit, "TRU"))
        row = k == kInstanceAbsolute ? find_free_row_at("TRX", bank, cabinet, check, n)
                                     : find_free_row("TRX", bank, cabinet, check);
    else if (Is(unit, "BFU"))
        row = FreeRowOfEither("BFU", "BF", bank, cabinet, check);
    else if (Is(unit, "BF"))
        row = FreeRowOfEither("BF", "BFU", bank, cabinet, check);
    else if (Is(unit, "PSU"))
        row = FreeRowOfEither("PSU", "PS", bank, cabinet, check);
    else if (Is(unit, "PS"))
        row = FreeRowOfEither("PS", "PSU", bank, cabinet, check);
    else if (k == kInstanceAbsolute)
        row = find_free_row_at(unit, bank, cabinet, check, n);
    else
    {
        // With a distance of 4, number 2 needs instance 6. If the first free row has instance 7, a
        // level 3 claim returns here with the row still free, while any other level goes on and
        // register_instance renumbers the row to 6.
        row = find_free_row(unit, bank, cabinet, check);
        if (!row)
        {
            log.Write("ERROR: Failed to allocate Instance, not enought defined...\r\n");
            log.Write("\t%s_%d\r\n", Safe(unit), n);
        }
        // A provisional claim that would break the block's consecutive numbering is not made.
        if (n != 0 && model.instance_delta != -1 && (!row || row->instance - n != model.instance_delta) &&
            level == 3)
            return;
    }
    if (!row)
    {
        log.Write("ERROR: Instance used (%s<%d>) that had no", Safe(unit), n);
        log.Write("position\r\n\tdeclared in the specific data doc\r\n\t");
        log.Write("The fault could also be that the position for the");
        log.Write(" RU\r\n\tis incorrect. example: the RU resides in ");
        log.Write("cabinet 2 in a 1 cabinet constellation\r\n");
        log.Write("\t (No output generated for this RU!)\r\n");
        return;
    }
    // Set before register_instance, so the link keeps the instance the row had when it was found.
    // MCTR and RXD are left out because AddRe links them.
    if (!Is(unit, "MCTR") && !Is(unit, "RXD") && cabinet_uses_instance_links(current_first_cabinet()))
        row->linked_instance = row->instance;
    assign_row(bank, *row, level);
    register_instance(unit, n, *row, k);
    SetBand(*row, unit, band_text);
}

// Leaves the record absent, not empty, so row_way_list_of answers nullptr afterwards. The helpers
// below do the same for their records.
void free_way_list(HardwareRow& row)
{
    row.way_list.reset();
}

void free_passive_block(HardwareRow& row)
{
    row.passive_params.reset();
}

void free_connection_list(HardwareRow& row)
{
    row.connections.reset();
}

void free_connection_list8(HardwareRow& row)
{
    row.connections8.reset();
}

void free_passive_values(HardwareRow& row)
{
    row.passive_values.reset();
}

} // namespace

// Drops what is attached to the row but leaves its id, level, instance and band, which AddPlain
// counts on when it turns a provisional claim into a real one.
void HardwareRow::FreeRecords()
{
    free_way_list(*this);
    way_ports.reset();
    type_data.reset();
    free_passive_block(*this);
    free_connection_list(*this);
    free_connection_list8(*this);
    free_passive_values(*this);
}

void reset_model()
{
    StationModel& model = Model();
    // The rows a build reached are freed, not only emptied: the program keeps no model between builds.
    for (HardwareBank& rows : model.banks)
        rows.Clear();
    model.added = {};
    // These pointers, like those in the instance table and the selection, lead into the banks just
    // cleared, so all of them have to go in the same reset.
    std::fill(model.by_id.begin(), model.by_id.end(), nullptr);
    // Ids start at 1: the first row assigned in bank 0 becomes "M0001".
    model.row_counters = {1, 1, 1, 1};
    model.instances.clear();
    model.block_start = 0;
    model.previous_end = 0;
    // One below 'E', the lowest letter raise_sw_revision takes, so the first valid raise takes
    // effect.
    model.sw_revision_letter = 'D';
    model.cabinet_count = 0;
    model.instance_offset = 0;
    model.instance_delta = 0;
    model.mctr_counter = 0;
    model.next_mctr = 0;
    model.build_aborted = false;
    model.selection = UnitRecordSelection{};
    clear_climate_values();
}

bool build_aborted()
{
    return Model().build_aborted;
}

// Has to be set before the hardware rows are added: add_hardware_row drops rows of cabinets at or
// above this count, and after a reset the count is 0.
void set_cabinet_count(int n)
{
    Model().cabinet_count = n;
}

// Adds free rows for a unit, level 0, to be claimed later through add_ru. Once the build is
// aborted, each further call does nothing.
void add_hardware_row(const char* unit, const char* instance, int bank, const char* cabinet, const char* rack,
                      const char* shelf, const char* slot)
{
    StationModel& model = Model();
    if (model.build_aborted)
        return;
    const int target = RowBank(bank, unit);
    if (target < 0)
        return;
    // A missing cabinet, an empty one or a "-" means that the row belongs to no particular
    // cabinet; CabinetFits then accepts it for every cabinet.
    const int cab = (!cabinet || !*cabinet || *cabinet == '-') ? kNoPosition : parse_int(cabinet);
    // Cabinets count from 0, so a count of 2 keeps cabinets 0 and 1. A SPLITTER row is kept
    // whatever its cabinet.
    if (cab != kNoPosition && cab >= model.cabinet_count && !Is(unit, "SPLITTER"))
        return;
    const int number = parse_int(instance);
    const std::string rack_text = Safe(rack);
    const std::string slot_text = Safe(slot);
    if (rack_text.size() > 1)
        Log().Write("WARNING: rack position (%s) more than one letter\r\n", rack_text.c_str());
    if (slot_text.size() > 2)
        Log().Write("WARNING: slot position (%s) more than one letter\r\n", slot_text.c_str());
    const std::string name = fitted_text(unit, kUnitNameChars, "hardware row unit name");
    // "*" reads as -1 and adds kAllInstances rows numbered from 0, while "5" adds a single row
    // with instance 5. A text without a number gives -1 too and takes the first path, after a log
    // line.
    const int first = number == -1 ? 0 : number;
    const int rows = number == -1 ? kAllInstances : 1;
    for (int i = 0; i < rows; ++i)
    {
        HardwareRow* row = FirstEmptyRow(target);
        if (!row)
        {
            // The build cannot hold its hardware: it is given up, the process goes on.
            Log().Write("ERROR: hardcoded database (db) too small\r\n");
            model.build_aborted = true;
            return;
        }
        row->ru_name = name;
        // Raised with every row, as FirstEmptyRow would otherwise hand out the same row again and
        // the searches would stop short of it.
        ++model.added[static_cast<std::size_t>(target)];
        row->instance = first + i;
        row->assigned_level = 0;
        row->cabinet = cab;
        row->shelf = parse_int_or_none(shelf);
        row->rack = rack_text.empty() ? 0 : rack_text[0];
        row->slot = {slot_text.size() > 0 ? slot_text[0] : '\0', slot_text.size() > 1 ? slot_text[1] : '\0'};
        row->row_code = "00000";
    }
}

// Any value but 0 also changes how parse_instance_text reads TRU, TXU and RXU: their plain numbers
// are shifted and become absolute.
void set_instance_offset(int n)
{
    Model().instance_offset = n;
}

// Can only go up: 'F' followed by 'E' stays 'F', and characters outside 'E' to 'Z' are ignored.
void raise_sw_revision(char letter)
{
    StationModel& model = Model();
    if (letter >= 'E' && letter <= 'Z' && letter > model.sw_revision_letter)
        model.sw_revision_letter = letter;
}

// An RE goes through its map in every case, an RXD only when an enabled map is given, and the rest
// take the plain search.
void add_ru(const char* unit, const char* instance, int level, int bank, int cabinet, int check,
            const char* band_text, const InstanceMap* map)
{
    if (Is(unit, "RE"))
        AddRe(unit, instance, level, bank, cabinet, check, band_text, map);
    else if (Is(unit, "RXD") && map && map->enabled != 0)
        AddMapped(unit, instance, level, bank, cabinet, check, band_text, *map);
    else
        AddPlain(unit, instance, level, bank, cabinet, check, band_text);
}

// Closes the current block: after five entries block_start is 5, and numbers within a block can be
// used again. The mark on the rows tells AddPlain that they come from an earlier block.
void mark_multi_instance()
{
    StationModel& model = Model();
    for (InstanceEntry& entry : model.instances)
        entry.row->multi_mark = 1;
    model.block_start = model.instances.size();
}

// Only the table is forgotten. The rows keep their ids and levels, so claimed rows do not become
// free again.
void reset_instance_positions()
{
    StationModel& model = Model();
    model.instances.clear();
    model.block_start = 0;
    model.previous_end = 0;
}

// Unlike mark_multi_instance, this moves previous_end as well, so the entries so far stay within
// reach of the second search in find_instance, and the rows get no mark.
void open_instance_block()
{
    StationModel& model = Model();
    model.block_start = model.instances.size();
    model.previous_end = model.instances.size();
}

// Ids start again from 1 and may repeat within a build; find_row_by_id then keeps to the row that
// had the id first.
void reset_row_counters()
{
    Model().row_counters = {1, 1, 1, 1};
}

void reset_mctr_counter()
{
    Model().mctr_counter = 0;
}

// Answers -1 for a text without a number. "*" and texts starting with "PREVBB" are expected and
// stay out of the log.
int parse_int(const char* text)
{
    int value = -1;
    if (ReadInt(text, &value))
        return value;
    if (!Is(text, "*") && !StartsWith(text, "PREVBB"))
        Log().Write("ERROR: couldn't convert %s to int\r\n", Safe(text));
    return -1;
}

// A leading "-" means no position, so "-3" gives kNoPosition and not a negative number.
int parse_int_or_none(const char* text)
{
    if (!text || !*text || *text == '-')
        return kNoPosition;
    return parse_int(text);
}

// Splits an instance text into number and kind: "PREVBB_2" is 2 of a previous block, "*" is -1
// absolute, "@5" and "A5" are 5 absolute, and a plain "3" is 3 of the current block. With an
// offset of 6, a plain "3" for a TRU is 9 absolute.
void parse_instance_text(const char* text, const char* unit, int* number, int* kind)
{
    const char* t = Safe(text);
    StationModel& model = Model();
    if (StartsWith(t, "PREVBB"))
    {
        // Without an underscore the number is read from an empty text, which logs an error and
        // gives -1.
        const char* underscore = std::strchr(t, '_');
        *number = parse_int(underscore ? underscore + 1 : "");
        *kind = kInstancePrevious;
    }
    else if (Is(t, "*"))
    {
        *number = -1;
        *kind = kInstanceAbsolute;
    }
    else if (*t == '@' || *t == 'A')
    {
        *number = parse_int(t + 1);
        *kind = kInstanceAbsolute;
    }
    else if ((Is(unit, "TRU") || Is(unit, "TXU") || Is(unit, "RXU")) && model.instance_offset != 0)
    {
        *number = parse_int(t) + model.instance_offset;
        *kind = kInstanceAbsolute;
    }
    else
    {
        // Unlike parse_int, a text without a number ends as 0 here, so the unit is treated as
        // number 0 of the block.
        int value = 0;
        if (!ReadInt(t, &value))
        {
            parse_int(t); // logs the text without a number
            value = 0;
        }
        *number = value;
        *kind = kInstanceOfBlock;
    }
}

// Looks a claim up by the rules of its kind. DXU is searched for as "DX"; other names must equal
// the registered one.
HardwareRow* find_instance(const char* unit, int number, int kind)
{
    const char* name = Is(unit, "DXU") ? "DX" : Safe(unit);
    StationModel& model = Model();
    std::vector<InstanceEntry>& table = model.instances;
    auto same = [&](const InstanceEntry& e) { return e.unit == name && e.number == number; };
    if (kind == kInstanceOfBlock)
    {
        // The current block comes first, then the entries before previous_end; those between the
        // two marks are passed over. With ten entries, previous_end 4 and block_start 7, the
        // search covers 7 to 9 and then 0 to 3.
        for (std::size_t i = model.block_start; i < table.size(); ++i)
            if (same(table[i]) && table[i].kind == kInstanceOfBlock)
                return table[i].row;
        for (std::size_t i = 0; i < model.previous_end && i < table.size(); ++i)
            if (same(table[i]) && table[i].kind == kInstanceOfBlock)
                return table[i].row;
        return nullptr;
    }
    if (kind == kInstanceAbsolute)
    {
        // Compares the row's own instance, not the number it was claimed by, so a renumbered row
        // is found under its new instance.
        for (InstanceEntry& e : table)
            if (e.unit == name && e.row->instance == number)
                return e.row;
        return nullptr;
    }
    // Walks back from the start of the block, so the nearest earlier claim wins. The condition
    // tests before it decrements, which lets the unsigned index end at 0 without wrapping.
    for (std::size_t i = std::min(model.block_start, table.size()); i-- > 0;)
        if (same(table[i]) && table[i].kind != kInstanceAbsolute)
            return table[i].row;
    // Last come the entries the current block itself registered as belonging to a previous one.
    for (std::size_t i = model.block_start; i < table.size(); ++i)
        if (same(table[i]) && table[i].kind == kInstancePrevious)
            return table[i].row;
    return nullptr;
}

// Gives the row id for a claimed unit, with BFU looked up as "BF". A miss is logged and answered
// with an empty string, which find_row_by_id rejects by its length.
std::string ru_id_of(const char* unit, int number, int kind)
{
    const char* name = Is(unit, "BFU") ? "BF" : unit;
    if (HardwareRow* row = find_instance(name, number, kind))
        return row->row_id;
    Log().Write("ERROR: couldn't find function %s_%d:s definition\r\n", Safe(unit), number);
    return std::string();
}

int bank_of_letter(char letter)
{
    for (int bank = 0; bank < kBanks; ++bank)
        if (kBankLetters[bank] == letter)
            return bank;
    // The first number past the banks, so a caller must test the result before it uses it as an
    // index.
    return 4;
}

int bank_of_row_id(const char* row_id)
{
    return bank_of_letter(row_id ? row_id[0] : '\0');
}

// Goes straight to the index that assign_row fills, without a search. Only five characters with a
// known bank letter and a number up to kBankRows get that far.
HardwareRow* find_row_by_id(const char* row_id)
{
    if (!row_id)
        return nullptr;
    const int bank = bank_of_letter(row_id[0]);
    int number = 0;
    if (bank >= kBanks || std::strlen(row_id) != 5 || !ReadInt(row_id + 1, &number) || number < 0 ||
        number > kBankRows)
        return nullptr;
    HardwareRow* row = Model().by_id[static_cast<std::size_t>(bank * (kBankRows + 1) + number)];
    // The whole id is compared once more because the number reader is lenient: "M+012" reads as 12
    // and reaches the row "M0012", but must not count as its id.
    return row && row->row_id == row_id ? row : nullptr;
}

// Searches every bank in order and ignores the level, so rows that are still free are found too.
HardwareRow* find_row_by_name(const char* unit, int instance)
{
    StationModel& model = Model();
    for (int bank = 0; bank < kBanks; ++bank)
    {
        HardwareBank& rows = model.Bank(bank);
        for (int i = 0; i < model.added[static_cast<std::size_t>(bank)]; ++i)
        {
            HardwareRow& row = rows[static_cast<std::size_t>(i)];
            if (row.ru_name == Safe(unit) && row.instance == instance)
                return &row;
        }
    }
    return nullptr;
}

// Only levels 1 and 2 count as existing; a free row and a provisional one at level 3 answer 0.
int row_exists(const char* row_id)
{
    const HardwareRow* row = find_row_by_id(row_id);
    return row && (row->assigned_level == 1 || row->assigned_level == 2) ? 1 : 0;
}

int row_level_of(const char* row_id)
{
    const HardwareRow* row = find_row_by_id(row_id);
    return row ? row->assigned_level : 0;
}

// Setting level 0 opens the row to the free-row searches again, while its id stays until the next
// assignment. A missing row gives nullptr.
HardwareRow* set_row_level(const char* row_id, int level)
{
    HardwareRow* row = find_row_by_id(row_id);
    if (row)
        row->assigned_level = level;
    return row;
}

// A missing row answers the value of a cleared one.
int row_instance_of(const char* row_id)
{
    const HardwareRow* row = find_row_by_id(row_id);
    return row ? row->instance : 0;
}

std::string row_unit_of(const char* row_id)
{
    const HardwareRow* row = find_row_by_id(row_id);
    return row ? row->ru_name : std::string();
}

std::string row_code_of(const char* row_id)
{
    const HardwareRow* row = find_row_by_id(row_id);
    return row ? row->row_code : std::string();
}

std::string row_product_number_of(const char* row_id)
{
    const HardwareRow* row = find_row_by_id(row_id);
    return row ? row->product_number : std::string();
}

// A missing row gives kNoPosition, the value band_code_of also uses for no band.
int row_band_code_of(const char* row_id)
{
    const HardwareRow* row = find_row_by_id(row_id);
    return row ? row->band_code : kNoPosition;
}

char row_band_flag_of(const char* row_id)
{
    const HardwareRow* row = find_row_by_id(row_id);
    return row ? row->band_flag : 'N';
}

int row_linked_instance_of(const char* row_id)
{
    const HardwareRow* row = find_row_by_id(row_id);
    return row ? row->linked_instance : 0;
}

// nullptr stands for a missing row as well as for a row without this record. The row keeps
// ownership, so the pointer ends with FreeRecords or reset_model; the same holds for the getters
// below.
const ConnectionList* row_connections_of(const char* row_id)
{
    const HardwareRow* row = find_row_by_id(row_id);
    return row ? row->connections.get() : nullptr;
}

const ConnectionList8* row_connections8_of(const char* row_id)
{
    const HardwareRow* row = find_row_by_id(row_id);
    return row ? row->connections8.get() : nullptr;
}

const DependencyWayList* row_way_list_of(const char* row_id)
{
    const HardwareRow* row = find_row_by_id(row_id);
    return row ? row->way_list.get() : nullptr;
}

const RuTypeData* row_type_data_of(const char* row_id)
{
    const HardwareRow* row = find_row_by_id(row_id);
    return row ? row->type_data.get() : nullptr;
}

const PassiveParameterBlock* row_passive_params_of(const char* row_id)
{
    const HardwareRow* row = find_row_by_id(row_id);
    return row ? row->passive_params.get() : nullptr;
}

// Built from the row's own name and current instance, such as "DX_0", so a renumbering shows in
// it.
std::string row_label_of(const char* row_id)
{
    const HardwareRow* row = find_row_by_id(row_id);
    if (!row)
        return std::string();
    return row->ru_name + "_" + std::to_string(row->instance);
}

// With the check on, instances above 7 ignore the row's own cabinet: 8 and 9 take the first
// cabinet of type 6, higher ones the last. With types {6, 1, 6, 0, 0, 0}, instance 8 gives 0 and
// instance 12 gives 2; without any type 6 the answer is 0.
int row_cabinet_of(const char* row_id, const int cabinet_types[6], int check)
{
    const HardwareRow* row = find_row_by_id(row_id);
    if (!row)
        return 0;
    if (!check || row->instance <= 7)
        return row->cabinet;
    if (row->instance <= 9)
    {
        for (int i = 0; i <= 5; ++i)
            if (cabinet_types[i] == 6)
                return i;
        return 0;
    }
    for (int i = 5; i >= 0; --i) // index 6 lies beyond the six cabinet types
        if (cabinet_types[i] == 6)
            return i;
    return 0;
}

char sw_revision()
{
    return Model().sw_revision_letter;
}

// Reads the band from the part before the first "_", testing 8 before 9 before 4. "18_1" gives 2,
// "8" gives 0, "19" gives 3, "9" gives 1 and "4" gives 4. Units other than TRU, TRX and MCTR have
// no band.
int band_code_of(const char* unit, const char* band_text)
{
    if (!band_text || !*band_text || !(Is(unit, "TRU") || Is(unit, "TRX") || Is(unit, "MCTR")))
        return kNoPosition;
    const std::string text = band_text;
    const std::string part = text.substr(0, text.find('_')); // no "_": the whole text
    // The "18" is looked for in the whole text, so one after the underscore counts as well: "8_18"
    // gives 2. The "19" below must stand before it.
    if (part.find('8') != std::string::npos)
        return text.find("18") != std::string::npos ? 2 : 0;
    if (part.find('9') != std::string::npos)
        return part.find("19") != std::string::npos ? 3 : 1;
    // Only a 4 among the first three characters counts; a later one leaves the row without a band.
    if (part.substr(0, 3).find('4') != std::string::npos)
        return 4;
    return kNoPosition;
}

char band_flag_of(const char* unit, const char* band_text)
{
    if (!band_text || !*band_text || !(Is(unit, "TRU") || Is(unit, "TRX")))
        return 'N';
    const std::string text = band_text;
    const std::string part = text.substr(0, text.find('_'));
    // Needs at least five characters before the underscore with a 4 as the last: "ABCD4_1" gives
    // 'Y', while the short "CD4" gives 'N'.
    return part.size() >= 5 && part.back() == '4' ? 'Y' : 'N';
}

// Decides in AddPlain whether a claimed row is linked to its own instance.
bool cabinet_uses_instance_links(int cabinet_type)
{
    for (int code : special_cabinet_types)
        if (code == cabinet_type)
            return true;
    return false;
}

} // namespace pomu
