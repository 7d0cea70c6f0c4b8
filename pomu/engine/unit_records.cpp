// Records attached to the claimed rows of the station model. The selections name the row whose
// records the next calls fill; a record is read through its row at every call, so a record freed
// under a selection (a provisional row taken over) reads as no selection instead of freed memory.
#include "pomu/engine/unit_records.h"

#include "pomu/engine/basic_configs.h"
#include "pomu/engine/pomu_context.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace pomu
{

namespace
{

PomuLog& Log()
{
    return context().log;
}

UnitRecordSelection& Selection()
{
    return context().model.selection;
}

const char* Safe(const char* text)
{
    return text ? text : "";
}

bool Is(const char* text, const char* word)
{
    return text && std::strcmp(text, word) == 0;
}

bool IsUnit(const HardwareRow* row, std::initializer_list<const char*> units)
{
    if (!row)
        return false;
    for (const char* unit : units)
        if (row->ru_name == unit)
            return true;
    return false;
}

HardwareRow* FindByText(const char* unit, const char* instance, int* kind = nullptr)
{
    int n = 0, k = 0;
    parse_instance_text(instance, unit, &n, &k);
    if (kind)
        *kind = k;
    return find_instance(unit, n, k);
}

// The row id of an RU for a connection node, as ru_id_of gives it; empty when it has none.
std::string NodeIdOf(const char* unit, const char* instance)
{
    int n = 0, k = 0;
    parse_instance_text(instance, unit, &n, &k);
    return fitted_text(ru_id_of(unit, n, k).c_str(), kNodeIdChars, "connection node id");
}

// The passive data of a row may be set only once the row is a real instance.
HardwareRow* PassiveRow(const char* unit, const char* instance, bool log_block_instances)
{
    int kind = 0;
    HardwareRow* row = FindByText(unit, instance, &kind);
    if (!row)
    {
        if (log_block_instances || kind != kInstanceOfBlock)
            Log().Write("ERROR: Unable to create passive data, no such instance, %s_%s\r\n", Safe(unit),
                        Safe(instance));
        return nullptr;
    }
    return row->multi_mark ? nullptr : row;
}

std::string BandName(int code)
{
    std::string name;
    lookup_name_by_code(kTableBand, trx_property(code, TrxConfigProperties::freq_band), name);
    return name;
}

// The band a subtype names: of a connected filter unit, or of the unit itself.
std::string BandOfSubtype(const HardwareRow* row, bool filter_unit)
{
    if (!row || (filter_unit && !IsUnit(row, {"CDU", "CU", "DU", "FU"})) || !row->type_data)
        return std::string();
    for (const char* band : {"19", "18", "9", "4"})
        if (row->type_data->subtype.find(band) != std::string::npos)
            return band;
    return std::string();
}

bool CabinetTypeRule(const int types[6])
{
    if (types[0] != 12 && types[0] != 15)
        return false;
    for (int i = 1; i <= 5; ++i)
        if (types[i] == 6)
            return true;
    return false;
}

void CabinetTypes(int out[6])
{
    for (int i = 0; i < 6; ++i)
        out[i] = has_selected_basic_config() ? model_codes().values[ConfigDefineCodes::cabinet_type + i] : -1;
}

int TrxCodeAt(int sector, int system)
{
    return has_selected_basic_config()
               ? model_codes().values[ConfigDefineCodes::trx_config + 4 * sector + system]
               : -1;
}

std::string CabinetTypeName(int index)
{
    std::string name;
    if (index >= 0 && index < 6 && has_selected_basic_config())
        lookup_name_by_code(kTableCabinet, model_codes().values[ConfigDefineCodes::cabinet_type + index],
                            name);
    return name;
}

const char* CduLetters(int type)
{
    static const struct
    {
        int type;
        const char* letters;
    } kLetters[] = {{1, "A"},   {2, "C"},   {3, "D"},  {4, "Cp"},   {7, "M"},    {8, "G"},
                    {9, "F"},   {10, "L"},  {-3, "N"}, {-4, "J"},   {-5, "T"},   {-6, "MA"},
                    {-7, "MB"}, {-8, "MC"}, {-9, "K"}, {-10, "MD"}, {-11, "MF"}, {-12, "MG"}};
    for (const auto& row : kLetters)
        if (row.type == type)
            return row.letters;
    return "";
}

} // namespace

void select_list_ru_direct(const char* unit, int number, int kind)
{
    UnitRecordSelection& selection = Selection();
    HardwareRow* row = find_instance(unit, number, kind);
    if (!row)
    {
        Log().Write("ERROR: RU_Item_Id not called for this instance, ");
        Log().Write("%s_%d\r\n", Safe(unit), number);
        selection.list_row = nullptr;
        return;
    }
    if (!row->connections)
        row->connections = std::make_unique<ConnectionList>();
    selection.list_row = row;
}

void select_list_ru(const char* unit, const char* instance)
{
    int n = 0, k = 0;
    parse_instance_text(instance, unit, &n, &k);
    select_list_ru_direct(unit, n, k);
}

void add_to_connection_list(const char* unit, const char* instance)
{
    HardwareRow* selected = Selection().list_row;
    if (!selected || !selected->connections)
    {
        Log().Write("Could not add RU %s_%s to connection list due to errors\r\n", Safe(unit),
                    Safe(instance));
        return;
    }
    const std::string id = NodeIdOf(unit, instance);
    if (!id.empty())
        selected->connections->ids.push_back(id);
}

void select_list8_ru(const char* unit, const char* instance)
{
    UnitRecordSelection& selection = Selection();
    HardwareRow* row = FindByText(unit, instance);
    if (!row)
    {
        Log().Write("ERROR: RU_Item_Id not called for this instance, ");
        Log().Write("%s_%s\r\n", Safe(unit), Safe(instance));
        selection.list8_row = nullptr;
        return;
    }
    if (!row->connections8)
        row->connections8 = std::make_unique<ConnectionList8>();
    selection.list8_row = row;
}

void add_to_connection_list8(const char* unit, const char* instance, const char*, int list)
{
    if (!unit || !*unit)
        return;
    HardwareRow* selected = Selection().list8_row;
    if (!selected || !selected->connections8)
    {
        Log().Write("Could not add RU %s_%s to connection list, CONNECTIONLIST_8_0 == NULL\r\n", unit,
                    Safe(instance));
        return;
    }
    const std::string id = NodeIdOf(unit, instance);
    if (id.empty())
    {
        Log().Write("Could not add RU %s_%s to connection list due to errors, couldn't get 'S0001' id for "
                    "the RU\r\n",
                    unit, Safe(instance));
        return;
    }
    if (list < 0 || list > 2)
    {
        Log().Write(kLogListIndexOutOfRange, list, unit, Safe(instance));
        return;
    }
    std::vector<std::string>& ids = selected->connections8->lists[static_cast<std::size_t>(list)];
    if (std::find(ids.begin(), ids.end(), id) == ids.end())
        ids.push_back(id);
}

void select_way_instance_direct(const char* unit, int number, int kind)
{
    UnitRecordSelection& selection = Selection();
    HardwareRow* row = find_instance(unit, number, kind);
    if (!row)
    {
        Log().Write("ERROR: RU_Item_Id not called for this instance, %s_%s%d\r\n", Safe(unit),
                    kind == kInstanceAbsolute ? "@" : "", number);
        selection.way_row = nullptr;
        return;
    }
    if (row->way_list && row->way_ports)
    {
        selection.way_row = row;
        return;
    }
    if (row->way_list || row->way_ports)
    {
        Log().Write("ERROR: Unrecoverable inconsistency in ");
        Log().Write("Dependency Way (%s<%s%d>)\r\n", Safe(unit), kind == kInstanceAbsolute ? "@" : "",
                    number);
        return;
    }
    row->way_list = std::make_unique<DependencyWayList>();
    row->way_ports = std::make_unique<WayPortTable>();
    selection.way_row = row;
}

void select_way_instance(const char* unit, const char* instance)
{
    int n = 0, k = 0;
    parse_instance_text(instance, unit, &n, &k);
    select_way_instance_direct(unit, n, k);
}

void start_dependency_way(const char* way_number)
{
    UnitRecordSelection& selection = Selection();
    HardwareRow* row = selection.way_row;
    if (!row || !row->way_list || !row->way_ports)
    {
        Log().Write("The dep. way %s was not added due to errors\r\n", Safe(way_number));
        return;
    }
    const int number = parse_int(way_number);
    row->way_list->ways.push_back(DependencyWay{number, {}});
    selection.current_way_row = row;
    selection.current_way = row->way_list->ways.size() - 1;
    selection.new_way = true;
    WayPortTable& table = *row->way_ports;
    if (table.count < kWayPortEntries)
        table.entries[static_cast<std::size_t>(table.count)].way = number;
}

void add_way_instance(const char* unit, const char* instance, const char* g, int trx_count)
{
    int n = 0, k = 0;
    parse_instance_text(instance, unit, &n, &k);
    if (n == -1 || !find_instance(unit, n, k))
        return;
    UnitRecordSelection& selection = Selection();
    HardwareRow* row = selection.way_row;
    if (!row || !row->way_list)
    {
        Log().Write("The instance %s_%d was not added to dep. way due to errors\r\n", Safe(unit), n);
        return;
    }
    HardwareRow* way_row = selection.current_way_row;
    if (!way_row || !way_row->way_list || selection.current_way >= way_row->way_list->ways.size())
    {
        Log().Write(kLogNoCurrentWay, Safe(unit), Safe(instance));
        return;
    }
    const bool g_member = Is(g, "G");
    WayMember member;
    member.row_id = fitted_text(ru_id_of(unit, n, k).c_str(), kMemberIdChars, "way member id");
    member.g_flag = g_member ? 1 : 0;
    member.trx_flag = g_member && trx_count != 1 ? 0 : 1;
    way_row->way_list->ways[selection.current_way].members.push_back(member);
}

void add_way_port(const char* unit, const char* instance, const char* text1, const char* text2)
{
    int n = 0, k = 0;
    parse_instance_text(instance, unit, &n, &k);
    if (n == -1 || !find_instance(unit, n, k))
        return;
    UnitRecordSelection& selection = Selection();
    HardwareRow* row = selection.way_row;
    if (!row || !row->way_ports)
    {
        Log().Write("The instance %s_%d was not added to dep. way due to errors\r\n", Safe(unit), n);
        return;
    }
    WayPortTable& table = *row->way_ports;
    const std::string id = ru_id_of(unit, n, k);
    const int c = table.count;
    const std::size_t last_length = c == 0 ? 0 : table.entries[static_cast<std::size_t>(c - 1)].text.size();
    int index = c - 1;
    bool fresh = false;
    if (selection.new_way || c == 0) // an empty table opens its first entry
        index = c, fresh = true;
    else if (last_length > 1 && table.entries[static_cast<std::size_t>(c - 1)].row_id != id)
        index = c, fresh = true;
    char item[64];
    std::snprintf(item, sizeof item, "%.30s_%d", Safe(unit), n);
    if (index >= kWayPortEntries)
    {
        Log().Write(kLogTableFull, "Way-port table", kWayPortEntries, item);
        return;
    }
    WayPortEntry& entry = table.entries[static_cast<std::size_t>(index)];
    if (fresh)
    {
        if (!selection.new_way && c > 0)
            entry.way = table.entries[static_cast<std::size_t>(c - 1)].way;
        entry.text.clear();
    }
    const std::string ports = std::string(Safe(text1)) + Safe(text2);
    if (entry.text.size() + ports.size() > kWayPortTextChars)
    {
        Log().Write(kLogTableFull, "Way-port text", static_cast<int>(kWayPortTextChars), item);
        return;
    }
    entry.text += ports;
    entry.row_id = id;
    table.count = index + 1;
    selection.new_way = false;
}

void set_ru_type_data(const char* unit, const char* instance, const char* subtype, const char* type,
                      const char* second)
{
    HardwareRow* row = PassiveRow(unit, instance, false);
    if (!row)
        return;
    const bool re = Is(unit, "RE");
    if (!row->type_data)
    {
        row->type_data = std::make_unique<RuTypeData>();
        row->type_data->type = re ? -1 : 0;
    }
    RuTypeData& data = *row->type_data;
    if (subtype && *subtype)
    {
        if (data.subtype.empty())
            data.subtype = fitted_text(subtype, kSubtypeChars, "subtype");
        else if (!std::strstr(subtype, "Dummy"))
            Log().Write("ERROR: Subtype Data already set for this RU (%s<%s>)\r\n", Safe(unit),
                        Safe(instance));
    }
    if (type && *type)
    {
        // An RE counts its type texts on from the first.
        const bool counted = re && data.type != -1;
        data.type = parse_int(type) + (counted ? 1 : 0);
    }
    if (second && *second)
        data.second = parse_int(second);
}

void add_passive_parameter(const char* unit, const char* instance, const char* name, const char* id,
                           const char* value, int antenna_system)
{
    HardwareRow* row = PassiveRow(unit, instance, true);
    if (!row)
        return;
    static const char* const kSystemIds[] = {"41", "42", "43", "44", "45", "46",
                                             "47", "48", "49", "50", "51", "52"};
    const char* text = Safe(value);
    if (Is(unit, "ANTENNA") && Is(name, "ANTENNA_SYSTEM_ID") && antenna_system >= 0 && antenna_system < 12)
        text = kSystemIds[antenna_system];
    if (!row->passive_params)
        row->passive_params = std::make_unique<PassiveParameterBlock>();
    std::vector<PassiveParameter>& params = row->passive_params->params;
    const std::string key = fitted_text(id, kPassiveIdChars, "passive parameter id");
    for (PassiveParameter& param : params)
        if (param.id == key)
        {
            param.value += text;
            return;
        }
    if (params.size() >= static_cast<std::size_t>(kPassiveParameters))
    {
        Log().Write(kLogTableFull, "Passive parameter block", kPassiveParameters, key.c_str());
        return;
    }
    params.push_back(PassiveParameter{key, text});
}

void add_passive_value(const char* unit, const char* instance, const char* value, const char* key)
{
    HardwareRow* row = PassiveRow(unit, instance, false);
    if (!row)
        return;
    PassiveValue entry;
    entry.key = (key && *key) ? static_cast<int>(std::strtol(key, nullptr, 10)) : -1;
    entry.value = (value && *value) ? static_cast<int>(std::strtoul(value, nullptr, 10)) : 0;
    if (!row->passive_values)
        row->passive_values = std::make_unique<std::vector<PassiveValue>>();
    row->passive_values->push_back(entry);
}

void ru_type_nop(const char*, const char*, const char*, int, int, int) {}

void add_cable(const char* unit, const char* instance, const char* config_name, int cabinet, int position,
               int length_code, const char* product_number)
{
    std::string product = std::string(Safe(product_number)).substr(0, kProductNumberChars);
    int kind = 0;
    HardwareRow* row = FindByText(unit, instance, &kind);
    if (!row)
    {
        if (kind == kInstanceAbsolute)
            Log().Write("ERROR: Unable to insert product number, no such instance, %s_%s\r\n", Safe(unit),
                        Safe(instance));
        return;
    }
    if (!row->product_number.empty())
    {
        Log().Write("ERROR: Product number already set for this RU (%s<%s>)\r\n", Safe(unit), Safe(instance));
        return;
    }
    if (product == "UNDEFINED")
    {
        auto fits = [](int value, int given) { return value == given || value == -2; };
        for (const CableDefinition& def : context().cable_definitions)
            if (def.cable_name == Safe(unit) && (def.instance == Safe(instance) || def.instance == "*") &&
                def.config_name == Safe(config_name) && fits(def.cabinet, cabinet) &&
                fits(def.position, position) && fits(def.length_code, length_code))
            {
                product = def.product_number.substr(0, 22);
                if (product == "Internal fixed cable")
                    product = "INTERNAL FIXED CABLE";
                break;
            }
    }
    row->product_number = product;
}

int tx_delay_of(const char* row_id)
{
    const HardwareRow* row = find_row_by_id(row_id);
    if (!row || !row->passive_values || row->passive_values->empty())
        return 0;
    int types[6];
    CabinetTypes(types);
    std::string band;
    if (CabinetTypeRule(types))
    {
        const int cabinet = row_cabinet_of(row_id, types, 1);
        if (cabinet >= 0 && cabinet < 6 && types[cabinet] == 6)
        {
            for (int j = 0; j < 12; ++j)
                if (trx_property(TrxCodeAt(j / 4, j % 4), TrxConfigProperties::cdu_type) == 7)
                {
                    band = BandName(TrxCodeAt(j / 4, j % 4));
                    break;
                }
        }
        else
            band = BandName(TrxCodeAt(0, 0));
    }
    else
    {
        if (row->cabinet >= 0 && row->cabinet <= 2)
            band = BandName(TrxCodeAt(row->cabinet, 0));
        const int cdu = trx_property(TrxCodeAt(0, 0), TrxConfigProperties::cdu_type);
        if (band.empty() && (cdu == -3 || cdu == -6 || cdu == -5 || cdu == 10))
            band = BandName(TrxCodeAt(0, 0));
    }
    if (band.empty())
    {
        if (row->way_ports)
        {
            for (int i = 0; i < row->way_ports->count && band.empty(); ++i)
                band = BandOfSubtype(
                    find_row_by_id(row->way_ports->entries[static_cast<std::size_t>(i)].row_id.c_str()),
                    true);
        }
        else
            band = BandOfSubtype(row, false);
    }
    if (band.empty())
        return 0;
    const std::vector<PassiveValue>& values = *row->passive_values;
    if (values[0].key == -1 || std::to_string(values[0].key) == band)
        return values[0].value;
    for (std::size_t i = 1; i < values.size(); ++i)
        if (std::to_string(values[i].key) == band)
            return values[i].value;
    return 0;
}

const WayPortTable* way_ports_of(const char* row_id)
{
    HardwareRow* row = find_row_by_id(row_id);
    if (!row || !row->way_ports)
        return nullptr;
    WayPortTable& table = *row->way_ports;
    int types[6];
    CabinetTypes(types);
    const bool rule = CabinetTypeRule(types);
    int bank_mode = 1;
    int misses = 0;
    auto entry = [&](int index) -> WayPortEntry& { return table.entries[static_cast<std::size_t>(index)]; };
    for (int i = 1; i < table.count; ++i)
    {
        if (entry(i).text != "CONNECTION_FIELD")
            continue;
        const int w = entry(i).way;
        int j = -1;
        for (int e = i - 1; e >= 0 && j < 0; --e)
            if (entry(e).way == w &&
                IsUnit(find_row_by_id(entry(e).row_id.c_str()), {"CDU", "AS", "CU", "DU", "FU"}))
                j = e;
        for (int e = i - 1; e >= 0 && j < 0; --e)
            if (entry(e).way == w && entry(e).row_id.find('C') == std::string::npos)
                j = e;
        if (j < 0)
            continue;
        int n = 0;
        for (int e = j + 1; e < table.count && entry(e).row_id.find('C') != std::string::npos; ++e)
            ++n;
        const int t = static_cast<int>(entry(j).text.size() / 4);
        const HardwareRow* unit_row = find_row_by_id(entry(j).row_id.c_str());
        if (!unit_row)
        {
            entry(i).text = "22";
            ++misses;
            continue;
        }
        const int type = unit_row->type_data ? unit_row->type_data->type : 0;
        const int second = unit_row->type_data ? unit_row->type_data->second : 0;
        std::string kind;
        if (IsUnit(unit_row, {"CU", "DU", "FU"}))
            kind = "D";
        else if (IsUnit(unit_row, {"CDU"}))
            kind = CduLetters(type);
        else
        {
            kind = "-";
            bank_mode = second == 79 ? 1 : 2;
        }
        std::string cabinet_name;
        int cabinet_number = unit_row->cabinet;
        if (rule && unit_row->cabinet > 2 && unit_row->cabinet != kNoPosition)
        {
            int first6 = -1;
            for (int x = 1; x <= 5 && first6 < 0; ++x)
                if (types[x] == 6)
                    first6 = x;
            int k = 6; // beyond the six cabinet types: no name
            if (first6 >= 0 && unit_row->cabinet == 3)
                k = first6;
            else if (first6 >= 0 && unit_row->cabinet == 4)
                k = first6 + 1;
            cabinet_name = CabinetTypeName(k);
        }
        else if (second == 118 && unit_row->cabinet == 1)
        {
            cabinet_name = CabinetTypeName(0);
            cabinet_number = 0;
        }
        else
            cabinet_name = CabinetTypeName(unit_row->cabinet);
        int lowest = -1;
        for (const HardwareRow& other : context().model.Bank(bank_mode == 1 ? 1 : 2))
            if (other.IsAdded() && other.ru_name == unit_row->ru_name && other.cabinet == cabinet_number &&
                (lowest == -1 || other.instance < lowest))
                lowest = other.instance;
        const std::string instance_text = std::to_string(lowest == -1 ? 1000 : unit_row->instance - lowest);

        const DependencyWay* way = nullptr;
        if (row->way_list)
            for (const DependencyWay& candidate : row->way_list->ways)
                if (candidate.number == w)
                {
                    way = &candidate;
                    break;
                }
        if (!way)
        {
            entry(i).text = "22";
            ++misses;
            continue;
        }
        int c = 0;
        bool flag = false;
        for (const WayMember& member : way->members)
        {
            if (member.row_id == entry(i).row_id)
            {
                flag = t == n ? i - j > c : c < t;
                break;
            }
            if (member.row_id == entry(j).row_id)
                ++c;
        }
        if (t == n)
            c = i - j;
        else if (t < n && c == 1 && i - j > 1 && t > 1)
            ++c;
        const int half = ((w == 1 && !flag) || (w != 1 && flag)) ? 2 : 0;
        if (c > 0)
            --c;
        const std::size_t at = static_cast<std::size_t>(half + 4 * c);
        const PortNameRecord* port =
            at + 2 <= entry(j).text.size() ? find_port_by_code(entry(j).text.substr(at, 2).c_str()) : nullptr;
        if (!port)
        {
            Log().Write("Port name not found %d %d %d\r\n", TrxCodeAt(0, 0), TrxCodeAt(1, 0),
                        TrxCodeAt(2, 0));
            return nullptr;
        }
        const char* position =
            antenna_position_of(cabinet_name.c_str(), kind.c_str(), unit_row->ru_name.c_str(),
                                instance_text.c_str(), port->name.c_str());
        const char* code = position ? port_code_of(position) : nullptr;
        if (code)
            entry(i).text = code;
        else
        {
            entry(i).text = "22";
            ++misses;
        }
    }
    if (misses)
        Log().Write("Could not find 'Dep RU Data' for %s %d\r\n", row->ru_name.c_str(), row->instance);
    return &table;
}

} // namespace pomu
