// What the builders attach to a claimed hardware row: its connections, its dependency ways with the
// ports along them, its type data, passive parameters and values, and a cable's product number; and
// the two derived values the IDB writer reads (the TX delay and the resolved way ports). Every record
// is bounded as the IDB's fields are; what does not fit is cut or dropped with a line in the log.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace pomu
{

struct HardwareRow;

constexpr std::size_t kNodeIdChars = 15;
constexpr std::size_t kMemberIdChars = 7;
constexpr int kWayPortEntries = 30;
constexpr std::size_t kWayPortTextChars = 20;
constexpr std::size_t kSubtypeChars = 15;
constexpr int kPassiveParameters = 20;
constexpr std::size_t kPassiveIdChars = 7;

// One unit id of a connection list.
using ConnectionNode = std::string;

struct ConnectionList
{
    std::vector<ConnectionNode> ids; // insertion order, duplicates kept
};

struct ConnectionList8
{
    std::array<std::vector<ConnectionNode>, 3> lists; // no duplicate within one list
};

struct WayMember
{
    std::string row_id;
    int g_flag = 0;
    int trx_flag = 1;
};

struct DependencyWay
{
    int number = 0;
    std::vector<WayMember> members;
};

struct DependencyWayList
{
    std::vector<DependencyWay> ways;
};

struct WayPortEntry
{
    int way = -1;
    std::string row_id;
    std::string text; // port couples of four characters one after the other; its size is the length
};

struct WayPortTable
{
    int count = 0;
    std::array<WayPortEntry, kWayPortEntries> entries{};
};

struct RuTypeData
{
    int type = 0;
    int second = 0;
    std::string subtype;
};

struct PassiveParameter
{
    std::string id;
    std::string value;
};

struct PassiveParameterBlock
{
    std::vector<PassiveParameter> params; // at most kPassiveParameters
};

struct PassiveValue
{
    int key = -1;
    int value = 0;
};

// The lists the next connection, way and way-port calls go to. Kept as the row they belong to, so
// that a record freed under them (a provisional row taken over) is never followed.
struct UnitRecordSelection
{
    HardwareRow* list_row = nullptr;
    HardwareRow* list8_row = nullptr;
    HardwareRow* way_row = nullptr;
    HardwareRow* current_way_row = nullptr;
    std::size_t current_way = 0;
    bool new_way = false;
};

void select_list_ru(const char* unit, const char* instance);
void select_list_ru_direct(const char* unit, int number, int kind);
void add_to_connection_list(const char* unit, const char* instance);
void select_list8_ru(const char* unit, const char* instance);
void add_to_connection_list8(const char* unit, const char* instance, const char* ignored, int list);
void select_way_instance(const char* unit, const char* instance);
void select_way_instance_direct(const char* unit, int number, int kind);
void start_dependency_way(const char* way_number);
void add_way_instance(const char* unit, const char* instance, const char* g, int trx_count);
void add_way_port(const char* unit, const char* instance, const char* text1, const char* text2);
void set_ru_type_data(const char* unit, const char* instance, const char* subtype, const char* type,
                      const char* second);
void add_passive_parameter(const char* unit, const char* instance, const char* name, const char* id,
                           const char* value, int antenna_system);
void add_passive_value(const char* unit, const char* instance, const char* value, const char* key);
// Every cable definition ends with it; it does nothing.
void ru_type_nop(const char* unit, const char* instance, const char* config_name, int cabinet, int position,
                 int length_code);
void add_cable(const char* unit, const char* instance, const char* config_name, int cabinet, int position,
               int length_code, const char* product_number);

int tx_delay_of(const char* row_id);
// The row's way-port table with its connection fields resolved; null when a port code has no name.
const WayPortTable* way_ports_of(const char* row_id);

} // namespace pomu
