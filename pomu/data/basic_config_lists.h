// The basic configuration lists: the reader of their compact text (see basic_config_lists.cpp) and
// the basic-hardware callbacks their templates name.
#pragma once

#include "pomu/engine/basic_configs.h"

#include <string>
#include <string_view>
#include <vector>

namespace pomu
{

// Adds the 55 lists to the engine, in load order (load_config_database defers it to the lists' first use).
void add_basic_config_lists();

// The compiled-in text of the lists.
std::string_view basic_config_list_text();

// A list as its line gives it: its template, packed as set_basic_config_template takes it.
struct BasicConfigListHead
{
    int number = 0;
    std::string cabinet;
    std::string extension; // empty for none
    std::vector<int> template_values;
    int same_as = 0; // the list whose configurations it repeats, 0 for its own
};

// One configuration row: the arguments of add_basic_config_row but the cabinet types, which are the
// list's, and its DBB types (the first in the row, the others appended after it).
struct BasicConfigRow
{
    int own_cabinets = 0;
    int extension_cabinets = 0;
    int field7 = 0;
    int field8 = 0;
    int cable_length = 0;
    int sectors = 0;
    int mode = 0;
    char revision = '0';
    const char* layout = "";
    const char* names[12] = {};
    const std::vector<std::string>* dbb = nullptr; // none: no DBB type
};

class BasicConfigListVisitor
{
public:
    virtual ~BasicConfigListVisitor() = default;
    virtual void List(const BasicConfigListHead& head) = 0;
    virtual void Configuration(const BasicConfigRow& row) = 0;
};

// Reads the text in one pass, handing each list and then each of its configurations to the visitor.
// A damaged line is logged and ends the walk there: false.
bool walk_basic_config_lists(std::string_view text, BasicConfigListVisitor& visitor);

// The basic-hardware callback of a list (1 to 55); none for another number.
BasicHardwareCallback basic_hardware_callback(int list);

} // namespace pomu
