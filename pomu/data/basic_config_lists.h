// The basic configuration lists: the reader of their compact text (see basic_config_lists.cpp) and
// the basic-hardware callbacks their templates name.
#pragma once

#include "pomu/engine/basic_configs.h"

#include <string>
#include <string_view>
#include <vector>

namespace pomu
{

// Adds the 55 lists to the engine, in load order (load_config_database defers it to the lists' first use):
// the library from the image the build made of them, the maker of that image from their text.
void add_basic_config_lists();
// The lists read from their text and added row by row, as the image was made.
void add_basic_config_lists_from_text();
// The lists from an image of them (pomu/engine/basic_config_image.h); a damaged one is logged: false.
bool add_basic_config_lists_from_image(std::string_view image);
// The image of the lists the library holds, as the build made it.
std::string_view basic_config_image();

// The list whose basic-hardware callback `callback` is: 0 for none, -1 for one of no list.
int basic_hardware_list_of(BasicHardwareCallback callback);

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
