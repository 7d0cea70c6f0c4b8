// Registration, attribute setters and lookups of the registry. Every list keeps registration order
// and the first match wins: codes may repeat within a table (the model building tells such rows apart
// by their allowed cabinets), and so may names. Lookups by code walk the lists; lookups by name go
// through the index of first places that the registration keeps, since the content's rows look names
// up hundreds of thousands of times.
#include "pomu/engine/config_registry.h"

#include "pomu/engine/pomu_context.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string_view>
#include <unordered_map>

namespace pomu
{

const char* const CabinetTypeNameTable[kCabinetFlags] = {
    "xxxx",   "Bemi",   "Bira",   "Bolu",   "Feso",   "Goba",    "Gupa",    "Hiva",    // 0-7
    "xxxx",   "Fuvo",   "xxxx",   "Buxe",   "Hami",   "Gavi",    "Dafo",    "Heko",    // 8-15
    "Diro",   "Duvi",   "Fipo",   "Buxe/1", "Gilu/1", "Gilu/2",  "Gilu/3",  "Gilu/4",  // 16-23
    "Gilu/5", "Gilu/6", "Gilu/7", "Gilu/8", "Gilu/9", "Gilu/10", "Gilu/11", "Gilu/12", // 24-31
    "Fazo",   "Gexo",   "Dezu",   "Doka",   "Fuvo/1", "Fipo/1",  "Jabo",    "Buxe/2",  // 32-39
    "Fipo/2", "Hodu",   "Hupe",   "Fazo/1", "Gexo/1", "Hupe/1",  "Jabo/1",  "Doka/1",  // 40-47
    "Joka",   "Kevo",   "Kevo/1", "Lafe",   "Jiru",   "Kevo/2",  "Jiru/1",  "Joka/1",  // 48-55
    "Kixa",   "Koru",   "Kixa/1", "Kalu",   "Kalu/1", "Jufe",    "Jufe/1",  "Kusi",    // 56-63
};

namespace
{

constexpr int kGiluCode = 20;
constexpr int kKevoCode = 49;
constexpr int kKevo2Code = 53;

// The texts that give the RBB kind bits, whole-text comparison. The content's attribute rows spell
// the third kind "Ulvo"; the engine has always known it as "Nubo" too.
const struct
{
    const char* text;
    int bit;
} kRbbKinds[] = {{"Single", kRbbSingle}, {"Mixed", kRbbMixed}, {"Nubo", kRbbNubo}, {"Ulvo", kRbbNubo}};

// The code of a cabinet type's name, the first of the table's names that matches, or -1; the
// attribute rows ask it for every allowed cabinet they name.
int CabinetCodeOf(const char* cabinet_name)
{
    if (std::strcmp(cabinet_name, "Gilu") == 0)
        return kGiluCode;
    static const std::unordered_map<std::string_view, int> codes = []
    {
        std::unordered_map<std::string_view, int> built;
        for (int i = 1; i < kCabinetFlags; ++i)
            built.emplace(CabinetTypeNameTable[i], i);
        return built;
    }();
    const auto found = codes.find(cabinet_name);
    return found == codes.end() ? -1 : found->second;
}

std::vector<RegistryEntry>* MutableList(int table)
{
    if (table < 0 || table >= kRegistryTables)
        return nullptr;
    return &context().registry[static_cast<std::size_t>(table)];
}

// The key of a table's name index: an entry's name, read back from the table's list.
auto NameOf(const std::vector<RegistryEntry>& list)
{
    return [&list](int row) -> const std::string& { return list[static_cast<std::size_t>(row)].name; };
}

// The first entry of that name in the table's list.
RegistryEntry* FindInList(int table, const char* name)
{
    PomuContext& ctx = context();
    std::vector<RegistryEntry>& list = ctx.registry[static_cast<std::size_t>(table)];
    const int found = ctx.registry_names[static_cast<std::size_t>(table)].Find(name, NameOf(list));
    return found < 0 ? nullptr : &list[static_cast<std::size_t>(found)];
}

// The TRX configuration of that name, in the list of its first letter.
RegistryEntry* FindTrxEntry(const char* name)
{
    if (!name || !*name)
        return nullptr;
    return FindInList(trx_table_of(name[0]), name);
}

// Mode 1: the TRX configuration of that name; any other mode: the first entry of that name in the
// tables 0 to 23.
RegistryEntry* FindEntryByMode(int mode, const char* name)
{
    if (mode == 1)
        return FindTrxEntry(name);
    if (!name)
        return nullptr;
    for (int table = 0; table < kRegistryTables; ++table)
        if (RegistryEntry* entry = FindInList(table, name))
            return entry;
    return nullptr;
}

// A copy of at most kMaxAttributeText characters; a longer text is cut, with a line in the log.
void StoreLimitedText(std::string& field, const char* text, const RegistryEntry& entry)
{
    const std::size_t length = text ? std::strlen(text) : 0;
    if (length > kMaxAttributeText)
        context().log.Write(kLogTextCut, length, kMaxAttributeText, entry.name.c_str());
    field.assign(text ? text : "", std::min(length, kMaxAttributeText));
}

// The properties record of a code, or null for a code beyond the table.
TrxConfigProperties* MutableProperties(int code)
{
    if (code < 0 || code >= kTrxPropertyCodes)
        return nullptr;
    return &context().trx_properties.Make(static_cast<std::size_t>(code));
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

int CopyOut(const std::string& text, std::string& out)
{
    out = text;
    return 1;
}

int NotFound(std::string& out)
{
    out.clear();
    return 4;
}

// The new entry of a checked registration: filed by its first letter when it names a TRX
// configuration, whose properties it then writes at its code.
void create_registry_entry(int table, int code, const char* name, ModuleRef builder, ModuleRef extra)
{
    PomuContext& ctx = context();
    if (table == kTableTrx)
        table = trx_table_of(name[0]);
    try
    {
        RegistryEntry entry;
        entry.code = code;
        entry.name = name;
        entry.builder = builder;
        entry.extra = extra;
        if (is_trx_table(table))
        {
            // A code beyond the properties table keeps its name and code but no properties.
            const TrxConfigProperties properties =
                derive_trx_properties(entry.name, code, &entry.rbb_kind_bits);
            if (TrxConfigProperties* record = MutableProperties(code))
                *record = properties;
            else
                ctx.log.Write(kLogTrxCodeOutOfRange, code, name);
        }
        std::vector<RegistryEntry>& list = ctx.registry[static_cast<std::size_t>(table)];
        list.push_back(std::move(entry));
        // A name registered again keeps the place of its first entry.
        ctx.registry_names[static_cast<std::size_t>(table)].Add(static_cast<int>(list.size() - 1),
                                                                list.back().name, NameOf(list));
    }
    catch (const std::bad_alloc&)
    {
        // That one registration is dropped; the content goes on.
        context().log.Write(kLogRowNotStored, "registration", name ? name : "");
    }
}

} // namespace

void register_config_entry(int table, int code, const char* name, ModuleRef builder, ModuleRef extra)
{
    PomuContext& ctx = context();
    if (!name)
        name = "";
    const std::size_t length = std::strlen(name);
    if (table < 0 || table >= kRegistryTables)
    {
        ctx.log.Write(kLogTableOutOfRange, table, name);
        return;
    }
    // The registered names fill 40-byte fields of the records the main program and the IDB read.
    if (length >= kNameSize)
    {
        ctx.log.Write(kLogNameTooLong, length, table, name);
        return;
    }
    create_registry_entry(table, code, name, builder, extra);
}

void set_entry_text(int mode, const char* name, const char* text)
{
    if (RegistryEntry* entry = FindEntryByMode(mode, name))
    {
        StoreLimitedText(entry->description, text, *entry);
        entry->allowed_trx_text.clear();
        entry->min_cdu_text.clear();
    }
}

void set_allowed_cabinet(int mode, const char* name, const char* cabinet_name)
{
    RegistryEntry* entry = FindEntryByMode(mode, name);
    if (!entry || !cabinet_name)
        return;
    const int code = CabinetCodeOf(cabinet_name);
    // A cabinet name outside the table allows nothing.
    if (code < 0)
        return;
    entry->allowed_cabinets[static_cast<std::size_t>(code)] = true;
    if (code == kKevoCode)
        entry->allowed_cabinets[kKevo2Code] = true;
}

void set_entry_numbers(const char* name, int min_fus, int min_cus, int min_dus)
{
    if (RegistryEntry* entry = FindTrxEntry(name))
        entry->entry_numbers = {min_fus, min_cus, min_dus};
}

void set_allowed_trx_text(const char* name, const char* text)
{
    if (RegistryEntry* entry = FindTrxEntry(name))
        StoreLimitedText(entry->allowed_trx_text, text, *entry);
}

void set_min_cdu_text(const char* name, const char* text)
{
    if (RegistryEntry* entry = FindTrxEntry(name))
        StoreLimitedText(entry->min_cdu_text, text, *entry);
}

void set_entry_position_text(const char* name, const char* text)
{
    if (RegistryEntry* entry = FindTrxEntry(name))
        StoreLimitedText(entry->rare_to_set().position_text, text, *entry);
}

void set_entry_yes_flag(const char* name, const char* text)
{
    if (RegistryEntry* entry = FindTrxEntry(name))
        entry->yes_flag = text && std::strcmp(text, "YES") == 0 ? 1 : 0;
}

void set_entry_yes_flag2(const char* name, const char* text)
{
    RegistryEntry* entry = FindTrxEntry(name);
    if (!entry)
        return;
    entry->yes_flag2 = text && std::strcmp(text, "YES") == 0 ? 1 : 0;
    if (TrxConfigProperties* properties = MutableProperties(entry->code))
        (*properties)[TrxConfigProperties::yes_flag2] = entry->yes_flag2;
}

void set_entry_tma(const char* name, const char* text)
{
    RegistryEntry* entry = FindTrxEntry(name);
    if (!entry || !text)
        return;
    static const struct
    {
        const char* text;
        int kind;
    } kTmaKinds[] = {{"ACTANT500", 1}, {"ACTANT1250", 2}, {"CEU", 3}};
    if (std::strcmp(text, "TMA") == 0)
    {
        entry->tma_flag = 1;
        return;
    }
    for (const auto& kind : kTmaKinds)
        if (std::strcmp(text, kind.text) == 0)
        {
            entry->tma_kind = kind.kind;
            if (TrxConfigProperties* properties = MutableProperties(entry->code))
                (*properties)[TrxConfigProperties::tma_kind] = kind.kind;
            return;
        }
    if (std::strcmp(text, "SPLITTED") == 0)
        entry->splitted_flag = 1;
}

void set_entry_rbb_text(const char* name, const char* text)
{
    RegistryEntry* entry = FindTrxEntry(name);
    if (!entry)
        return;
    entry->rare_to_set().rbb_text = text ? text : "";
    for (const auto& kind : kRbbKinds)
        if (entry->rare().rbb_text == kind.text)
            entry->rbb_kind_bits |= kind.bit;
}

void set_entry_rbb_name(const char* name, const char* rbb_name)
{
    RegistryEntry* entry = FindTrxEntry(name);
    // The form of "RBB ?? ??": digits at 4, 5 and 7, a lower-case letter at 8; 0 to 3 and 6 are free.
    if (!entry || !rbb_name || std::strlen(rbb_name) != 9)
        return;
    if (!IsDigit(rbb_name[4]) || !IsDigit(rbb_name[5]) || !IsDigit(rbb_name[7]) || rbb_name[8] < 'a' ||
        rbb_name[8] > 'z')
        return;
    const RBB_Id id{static_cast<std::int8_t>(rbb_name[4] - '0'), static_cast<std::int8_t>(rbb_name[5] - '0'),
                    static_cast<std::int8_t>(rbb_name[7] - '0'), rbb_name[8]};
    entry->rbb[entry->rare().rbb_text == "Mixed" ? 1 : 0] = id;
    if (TrxConfigProperties* properties = MutableProperties(entry->code))
    {
        (*properties)[TrxConfigProperties::rbb_first] = id.first_digit;
        (*properties)[TrxConfigProperties::rbb_second] = id.second_digit;
        (*properties)[TrxConfigProperties::rbb_third] = id.third_digit;
        (*properties)[TrxConfigProperties::rbb_letter] = id.letter;
    }
}

void set_entry_ce_text(const char* name, const char* text)
{
    if (RegistryEntry* entry = FindTrxEntry(name))
    {
        RareEntryTexts& texts = entry->rare_to_set();
        (texts.rbb_text == "Mixed" ? texts.mixed_ce_text : texts.ce_text) = text ? text : "";
    }
}

const std::vector<RegistryEntry>* registry_list(int table)
{
    return MutableList(table);
}

int lookup_code_by_name(int table, const char* name)
{
    if (!name)
        return -1;
    if (table == kTableTrx)
    {
        const RegistryEntry* entry = FindTrxEntry(name);
        return entry ? entry->code : -1;
    }
    std::vector<RegistryEntry>* list = MutableList(table);
    if (!list)
    {
        context().log.Write(kLogTableOutOfRange, table, name);
        return -1;
    }
    const RegistryEntry* entry = FindInList(table, name);
    return entry ? entry->code : -1;
}

const RegistryEntry* find_trx_entry_by_code(int code)
{
    for (int table = kTableTrxFirst; table <= kTableTrx; ++table)
        for (const RegistryEntry& entry : context().registry[static_cast<std::size_t>(table)])
            if (entry.code == code)
                return &entry;
    return nullptr;
}

int lookup_name_by_code(int table, int code, std::string& out)
{
    if (table == kTableTrx)
    {
        const RegistryEntry* entry = find_trx_entry_by_code(code);
        return entry ? CopyOut(entry->name, out) : NotFound(out);
    }
    const std::vector<RegistryEntry>* list = registry_list(table);
    if (!list)
    {
        context().log.Write(kLogTableOutOfRange, table, "lookup by code");
        return NotFound(out);
    }
    for (const RegistryEntry& entry : *list)
        if (entry.code == code)
            return CopyOut(entry.name, out);
    return NotFound(out);
}

int position_text_of(int code, std::string& out)
{
    for (int table = kTableTrxFirst; table <= kTableTrx; ++table)
        for (const RegistryEntry& entry : context().registry[static_cast<std::size_t>(table)])
            if (entry.code == code && !entry.rare().position_text.empty())
                return CopyOut(entry.rare().position_text, out);
    return NotFound(out);
}

int has_position_text(int code, std::string& out)
{
    return position_text_of(code, out) == 1 ? 1 : 0;
}

int rbb_name_of(int code, int slot, std::string& out)
{
    if (slot != 0 && slot != 1)
        return NotFound(out);
    for (int table = kTableTrxFirst; table <= kTableTrx; ++table)
        for (const RegistryEntry& entry : context().registry[static_cast<std::size_t>(table)])
            if (entry.code == code && entry.rbb[0].first_digit != 0)
            {
                const RBB_Id& id = entry.rbb[static_cast<std::size_t>(slot)];
                char text[32];
                std::snprintf(text, sizeof text, "RBB %d%d %d%c", id.first_digit, id.second_digit,
                              id.third_digit, id.letter);
                return CopyOut(text, out);
            }
    return NotFound(out);
}

int ce_text_of(int code, std::string& out)
{
    for (int table = kTableTrxFirst; table <= kTableTrx; ++table)
        for (const RegistryEntry& entry : context().registry[static_cast<std::size_t>(table)])
            if (entry.code == code && !entry.rare().ce_text.empty())
                return CopyOut(entry.rare().ce_text, out);
    return NotFound(out);
}

int cabinet_group_code(int cabinet_code)
{
    if (cabinet_code >= 20 && cabinet_code <= 25)
        return 20;
    if (cabinet_code >= 26 && cabinet_code <= 31)
        return 26;
    return cabinet_code;
}

} // namespace pomu
