// The elements of the unit blocks: constant elements, the position, identity and type of a unit, and
// the lists of its connections, ways, way ports and passive data. The lengths are the bytes of the
// binary element; list lengths are counted from what is written.
#include "pomu/engine/idb_writer.h"

#include "pomu/engine/basic_configs.h"
#include "pomu/engine/config_registry.h"
#include "pomu/engine/pomu_context.h"
#include "pomu/engine/station_model.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace pomu
{

namespace
{

// Builds the single elements that the unit writers string together into blocks. Each writer
// replaces its out string with an element head, giving code and byte length, and the value lines,
// then returns that string for appending. Where the length depends on the entries, the body is
// built first and the head is put before it. The old forms of the connection and dependency lists
// have no head, because they continue element 5 begun by write_unit_type. Some writers also store
// what they derive, such as cabinet, rack or subtype, in the model row, so later readers of the
// row see it.
constexpr std::size_t kRuNameChars = 12;
constexpr int kOldListEntries = 10; // what element 5 has room for
constexpr std::size_t kConnectedUnits = 30;

PomuLog& Log()
{
    return context().log;
}

// Reads one configuration code. Callers add an offset to a base index, such as a cabinet number
// from 0 to 5, and must stay inside the table themselves.
int Code(int index)
{
    return model_codes().values[index];
}

// Accepts an optional sign followed by at least one digit, to the end of the text: "07" and "+5"
// pass, while "", "-" and "12a" do not.
bool IsDecimal(const std::string& text)
{
    if (text.empty())
        return false;
    std::size_t i = text[0] == '-' || text[0] == '+' ? 1 : 0;
    if (i >= text.size())
        return false;
    // isdigit is undefined for negative values, which a plain char can have, hence the cast.
    for (; i < text.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

// The slot is a fixed array that may be filled to its end, so the scan stops at a zero character
// or at the array size, whichever comes first.
std::string SlotText(const HardwareRow& row)
{
    std::size_t n = 0;
    while (n < row.slot.size() && row.slot[n] != '\0')
        ++n;
    return std::string(row.slot.data(), n);
}

bool InSet(int value, std::initializer_list<int> set)
{
    for (int v : set)
        if (v == value)
            return true;
    return false;
}

// The cabinet of a unit whose type is placed by the per-cabinet codes of the configuration.
void PlaceByCabinetCodes(HardwareRow& row, int func)
{
    const int n = row.instance;
    if (func == 12)
    {
        // The unit with instance n belongs to the cabinet holding the climate code 10 for the (n +
        // 1)th time. With codes 10, 0, 10 instance 1 gets cabinet 2. If there are too few, the row
        // keeps its cabinet.
        int count = 0;
        for (int k = 0; k < 6; ++k)
            if (Code(ConfigDefineCodes::climate_system + k) == 10 && ++count == n + 1)
            {
                row.cabinet = k;
                return;
            }
        return;
    }
    // The power codes are counted in the same way, but each function counts other values. For 36 a
    // code 12 counts as two units and a code 10 as one.
    int count = 0;
    for (int k = 0; k < 6; ++k)
    {
        const int value = Code(ConfigDefineCodes::power_system + k);
        if (func == 13)
            count += value == 21 || value == 6 ? 1 : 0;
        else if (func == 36)
            count += value == 10 ? 1 : (value == 12 ? 2 : 0);
        else
            count += value == 17 || value == 10 ? 1 : 0;
        // A step of two can jump over the wanted number, so 36 needs "at least". With codes 10 and
        // 12 the count runs 1, 3: instance 0 lands in cabinet 0, instances 1 and 2 both in cabinet
        // 1. The other functions step by one at most.
        const bool reached = func == 36 ? count >= n + 1 : count == n + 1;
        if (reached)
        {
            // The index found is used only if that cabinet has the same type code as cabinet 0.
            // Otherwise the position is 4 when its two codes agree, and 3 when they differ.
            if (Code(ConfigDefineCodes::cabinet_type + k) == Code(ConfigDefineCodes::cabinet_type))
                row.cabinet = k;
            else
                row.cabinet =
                    Code(ConfigDefineCodes::cabinets + k) == Code(ConfigDefineCodes::cabinet_type + k) ? 4
                                                                                                       : 3;
            return;
        }
    }
}

} // namespace

std::string& write_fdb_revision(std::string& out)
{
    // Both texts are constants, but the length counts their full fields, 7 + 7 = 14, and not the
    // characters written.
    format_element_head(out, 1, 14);
    append_format(out, "%s\"%s\"\t\t// FDB struct revision (7)\r\n%s\r\n", "", "UNUSED",
                  "\"UNUSED\"\t// FDB Init cont rev (7)");
    return out;
}

std::string& write_local_remote_button(std::string& out, bool cabinet0_is_41)
{
    format_element_head(out, 2, 1);
    append_format(out, "%d \t\t// RU Mode Local/Remote (1)\r\n", cabinet0_is_41 ? 1 : 0);
    return out;
}

std::string& write_system_info_main(std::string& out, const char* row_id)
{
    const HardwareRow* row = find_row_by_id(row_id);
    // The value is normally the instance of the row. DX and EC have fixed values instead, and a
    // row that is not found gives 0.
    int tei = row ? row->instance : 0;
    if (row && row->ru_name == "DX")
        tei = 62;
    else if (row && row->ru_name == "EC")
        tei = 255;
    // Three texts of 15 bytes and one byte make 46, although the texts are empty.
    format_element_head(out, 3, 46);
    append_format(
        out,
        "\"\"\t\t// BSC Identity (15)\r\n\"\"\t\t// Site Id (15)\r\n\"\"\t\t// TG Id (15)\r\n%d\t\t// Tei "
        "Value (1)\r\n",
        tei);
    return out;
}

// Settles the cabinet of the unit first and then writes cabinet, rack, shelf and slot. The cabinet
// found by the rules below is stored in the row.
std::string& write_physical_position(std::string& out, HardwareRow& row)
{
    const RuTypeData* type = row.type_data.get();
    // Without type data the values 0 and -1 match none of the cases below, so the row's own
    // position is written.
    const int t = type ? type->type : 0;
    const int f = type ? type->second : -1;
    int offset = 0;
    if (type && ((f == 1 && (t == 4 || t == 5)) || (f == 2 && (t == 3 || t == 4))))
        offset = Code(ConfigDefineCodes::master_cabinet_type);
    if (type && f == 2)
    {
        // Instances are paired per cabinet: for type 3, 1 and 2 give 0, 3 and 4 give 1, 5 and 6
        // give 2. Type 4 takes only the odd ones, and other instances keep the cabinet they have.
        const int n = row.instance;
        if (t == 3 && n >= 1 && n <= 6)
            row.cabinet = (n - 1) / 2;
        else if (t == 4 && (n == 1 || n == 3 || n == 5))
            row.cabinet = (n - 1) / 2;
    }
    // Only for these cabinet types do the configuration codes decide the cabinet. This must be
    // done before row.cabinet is copied below.
    const bool family = InSet(Code(ConfigDefineCodes::cabinet_type), {12, 15, 16});
    if (type && family && f == 12)
        PlaceByCabinetCodes(row, 12);
    if (type && family && (f == 13 || f == 36 || f == 77))
        PlaceByCabinetCodes(row, f);

    const std::string slot = SlotText(row);
    // The offset is added to a copy, so writing the same row again does not add it twice. It
    // applies only to an empty slot.
    int cabinet = row.cabinet;
    int slot_value = 255;
    if (slot.empty())
        cabinet += offset;
    else if (IsDecimal(slot) && slot[0] != '-')
        slot_value = std::atoi(slot.c_str());
    // A slot that is no number ("-" of the unplaced rows among them) has no position: the reader's
    // slot is one byte, so it is written as 255 like an empty one, without the offset.
    const std::string rack = row.rack ? std::string(1, row.rack) : std::string();
    // The length is made of two bytes for the item id and one each for cabinet, rack, shelf and
    // slot.
    format_element_head(out, 4, 6);
    append_format(out, "00000\t\t// item id.\r\n%d%s\r\n\"%s\"%s\r\n%02d%s\r\n%02d%s\r\n", cabinet,
                  "\t\t// Cabinet Position (1)", rack.c_str(), "\t\t// Rack Position (1)", row.shelf,
                  "\t\t// Shelf Position (1)", slot_value, "\t\t// Slot Position (1)");
    return out;
}

// Writes type, function, name and instance of a unit under one of three element codes. A missing
// subtype is filled in first, and for a row with type data it stays in the model, so the second
// call for a main unit finds it set.
std::string& write_unit_type(std::string& out, HardwareRow& row, bool second_element,
                             const CduKNumbers& cdu_k_numbers)
{
    const bool main_unit = !row.row_id.empty() && row.row_id[0] == 'M';
    // Stands in for missing type data during this call only; what is filled in here does not reach
    // the row. Its -1 marks a unit without a function.
    RuTypeData temporary{0, -1, std::string()};
    RuTypeData* type = row.type_data.get();
    if (!type)
    {
        upper_case_text(row.ru_name);
        if (row.ru_name == "TMA_CM")
        {
            temporary.subtype = "TMA_CM";
            temporary.second = 99;
        }
        type = &temporary;
    }
    if (type->subtype.empty())
    {
        static const struct
        {
            int second;
            const char* text;
        } kSplitNames[] = {{119, "SPLITTRU_RXA"}, {120, "SPLITTRU_RXB"}, {121, "CDUSPLIT_RXA"},
                           {122, "CDUSPLIT_RXB"}, {128, "SPLIT_CX_RXA"}, {129, "SPLIT_CX_RXB"},
                           {132, "DRUSPLIT_RXA"}, {133, "DRUSPLIT_RXB"}, {134, "SPLITDRU_RXA"},
                           {135, "SPLITDRU_RXB"}};
        // Certain functions have a fixed name, so 119 gives SPLITTRU_RXA. For the others the RU
        // name is taken, and it is changed to upper case in the row as well.
        for (const auto& split : kSplitNames)
            if (split.second == type->second)
                type->subtype = split.text;
        if (type->subtype.empty())
            type->subtype = upper_case_text(row.ru_name);
    }
    upper_case_text(type->subtype);
    // The reader's RU name has twelve characters; a longer one would make the file unreadable.
    std::string name = type->subtype;
    // Only the copy is cut; the subtype in the model keeps its full length.
    if (name.size() > kRuNameChars)
    {
        Log().Write("WARNING: RU name %s of %s cut to %zu characters\r\n", name.c_str(), row.row_id.c_str(),
                    kRuNameChars);
        name.resize(kRuNameChars);
    }
    // Only function 4 takes a number from the K table. The range is tested before the table is
    // read, and -1 there means that the unit has no number and keeps its instance.
    int instance = row.instance;
    if (type->second == 4 && cdu_k_numbers.has && instance >= 0 && instance < kCduInstances &&
        cdu_k_numbers.numbers[static_cast<std::size_t>(instance)] != -1)
        instance = cdu_k_numbers.numbers[static_cast<std::size_t>(instance)];
    // 15 is the size of the four fields, 1 + 1 + 12 + 1. Element 5 also covers the old lists at
    // full size: 1 + 10 * 2 = 21 for connections and 1 + 10 * (2 + 10 * 2) = 221 for ways, so 15 +
    // 21 + 221 = 257, however many entries are written.
    if (second_element)
        format_element_head(out, 8, 15);
    else if (main_unit)
        format_element_head(out, 5, 257);
    else
        format_element_head(out, 14, 15);
    // FuncType is one byte in the IDB: the -1 of a unit without type data is the byte 255, which the
    // reader takes; "-1" would make it refuse the file.
    const int func_type = type->second < 0 ? (type->second & 0xFF) : type->second;
    append_format(out, "%d%s\r\n%d%s\r\n\"%s\"%s%s\r\n%d%s\r\n", type->type, "\t\t// RU Type (1)", func_type,
                  "\t\t// Functype (1)", name.c_str(), name.size() >= 6 ? "\t" : "\t\t", "// RU Name (12)",
                  instance, "\t\t// Instance Data (1)");
    return out;
}

std::string& write_mf_test(std::string& out)
{
    format_element_head(out, 6, 1);
    out += "0\t\t// No of Entries\r\n";
    return out;
}

std::string& write_identity(std::string& out, const std::string& product_number)
{
    // The fixed field widths give the length, 22 + 7 + 13 + 20 = 62, whatever the product number
    // holds. The other three fields are written empty.
    format_element_head(out, 12, 62);
    append_format(out, "\"%s\"%s\r\n\"%s\"%s\r\n\"%s\"%s\r\n\"%s\"%s\r\n", product_number.c_str(),
                  "\t\t// RU Product number (22)", "", "\t\t// RU Revision Data (7)", "",
                  "\t\t// RU Serial number (13)", "", "\t\t// RU Information (20)");
    return out;
}

std::string& write_installation_state(std::string& out)
{
    // Two digits make a byte, so each date of six zeros takes three bytes and the four dates
    // twelve.
    format_element_head(out, 13, 12);
    out +=
        "000000\t\t// Defined Date (3)\r\n000000\t\t// Identified Date (3)\r\n000000\t\t// Ready for Service "
        "Date (3)\r\n000000\t\t// In Service Date (3)\r\n";
    return out;
}

std::string& write_production(std::string& out)
{
    format_element_head(out, 15, 6);
    out += "000000\t\t// Date of Production (3)\r\n000000\t\t// Date of Service (3)\r\n";
    return out;
}

std::string& write_specific_threshold(std::string& out, bool sub_unit)
{
    // The length depends only on the kind of unit and stays the same although no entries are
    // written.
    format_element_head(out, 17, sub_unit ? 113 : 281);
    out += "0\t\t// No_of_entries (1)\r\n";
    return out;
}

std::string& write_sf_system_info(std::string& out)
{
    format_element_head(out, 19, 45);
    out += "\"\"\t\t// BSC Identity (15)\r\n\"\"\t\t// Site Id (15)\r\n\"\"\t\t// TG Id (15)\r\n";
    return out;
}

std::string& write_delay_value(std::string& out, unsigned tx_delay)
{
    format_element_head(out, 42, 2);
    append_format(out, "%u\t\t// TX Delay Value (0)\r\n", tx_delay);
    return out;
}

std::string& write_fd_type_8_0(std::string& out)
{
    // The element has the same content for every unit. 65535 needs two bytes, and with the type,
    // the twelve spaces and the instance that makes 2 + 1 + 12 + 1 = 16.
    format_element_head(out, 44, 16);
    append_format(out, "%d%s\r\n%d%s\r\n\"%s\"%s%s\r\n%d%s\r\n", 65535, "\t\t// Functype (1)", 253,
                  "\t\t// RU Type (1)", "            ", "\t", "// RU Name (12)", 255,
                  "\t\t// Local Instance Data (1)");
    return out;
}

std::string& write_mf_type_28_0(std::string& out, const char* row_id)
{
    format_element_head(out, 103, 1);
    append_format(out, "%d \t\t// RU Instance Data (1)\r\n", row_linked_instance_of(row_id));
    return out;
}

std::string& write_cpri_link_configuration(std::string& out, const RuTypeData* type)
{
    // The length leaves room for six entries of four bytes and the count, 1 + 6 * 4 = 25, and is
    // the same when a unit of another function writes none.
    format_element_head(out, 106, 25);
    const int entries = type && type->second == 152 ? 6 : 0;
    append_format(out, "%d\t\t// No of Entries (1)\r\n", entries);
    // The entries differ only in the port, which runs from 206 to 211.
    for (int i = 0; i < entries; ++i)
        append_format(out,
                      "%d\t\t// LineSpeed (1) \r\n%d\t\t// InterfacePortType (1) \r\n%d\t\t// LinkMode (1) "
                      "\r\n%d\t\t// Port (1) \r\n",
                      1, 1, 0, 206 + i);
    return out;
}

std::string& write_technician_present(std::string& out)
{
    format_element_head(out, 121, 1);
    append_format(out, "%d \t\t// TechnicianPresent (1)\r\n", 0);
    return out;
}

std::string& write_mf_ring(std::string& out)
{
    format_element_head(out, 132, 13);
    append_format(out, "%d\t\t// No of Entries (1)\r\n", 0);
    return out;
}

std::string& write_rus_antenna_configuration(std::string& out, const RuTypeData* type)
{
    format_element_head(out, 133, 2);
    // Only function 153 gets real settings here; for other units, and for those without type data,
    // both values are 255.
    if (type && type->second == 153)
        append_format(out, "%d\t\t// %s\r\n%d\t\t// %s\r\n", 1, "ExternalAntenna (0)", 0,
                      "FeederSupervision (1)");
    else
        append_format(out, "%d\t\t// %s\r\n%d\t\t// %s\r\n", 255, "ExternalAntenna (0)", 255,
                      "FeederSupervision (1)");
    return out;
}

std::string& write_product_name(std::string& out)
{
    format_element_head(out, 137, 20);
    // The name is written as spaces over its whole width, so text and length agree.
    append_format(out, "\"%s\"%s\r\n", std::string(20, ' ').c_str(), "\t// Product Name (20)");
    return out;
}

std::string& write_market_name(std::string& out)
{
    format_element_head(out, 148, 32);
    append_format(out, "\"%s\"%s\r\n", std::string(32, ' ').c_str(), "\t// Market Name (32)");
    return out;
}

// Gives CDU_G units with instances 3 to 5 a fixed place in certain cabinet types and leaves other
// rows alone. write_sub_unit calls it before the position is written.
void place_cdu_g(HardwareRow& row)
{
    const RuTypeData* type = row.type_data.get();
    if (!type || type->subtype.compare(0, 5, "CDU_G") != 0 ||
        !InSet(Code(ConfigDefineCodes::cabinet_type), {9, 11, 19, 36, 39}))
        return;
    static const char* const kSlots[] = {"00", "28", "56"};
    // The slot table has three entries and is read at instance - 3, so this range has to be tested
    // before the copy below.
    if (row.instance < 3 || row.instance > 5)
        return;
    row.rack = 'L';
    row.shelf = 7;
    // Copies the two digits without a terminator; instance 4 gets "28", which
    // write_physical_position turns into slot 28.
    std::memcpy(row.slot.data(), kSlots[row.instance - 3], 2);
}

// ---- Lists ----

std::string& write_connection_data(std::string& out, const ConnectionList* list, bool head, bool fill)
{
    // With head set this is element 9, which has no limit on its entries; without it, the list
    // continues element 5. fill matters to the reader: an unfilled list still needs its zero
    // count, since the next value is expected right after it.
    out.clear();
    if (!fill)
    {
        append_format(out, "0\t\t// No of entries (1)\r\n\t\t// %s\r\n",
                      "***  Not used for lowest SW revision >= 'G'");
        return out;
    }
    const std::size_t count = list ? list->ids.size() : 0;
    // The old list has room for ten entries: the rest are comments, and the count says what was
    // written, so that the file stays readable.
    const std::size_t written = head ? count : std::min<std::size_t>(count, kOldListEntries);
    std::string entries;
    // Twelve ids in the old form give the count 10, ten data lines and two comment lines, each
    // with a warning and a log entry. In the new form all twelve are data.
    for (std::size_t i = 0; i < count; ++i)
    {
        const char* id = list->ids[i].c_str();
        if (!head && i >= static_cast<std::size_t>(kOldListEntries))
        {
            append_format(entries, "%s\r\n//%s\t\t// Connected Subunit Data # %d (2)\r\n",
                          "// WARNING more than 10 items, not allowed for rev < 3.0", id,
                          static_cast<int>(i));
            Log().Write("%s%s", "\r\n ERROR: More than 10 connection data ", "in old part (rev < 3:0)");
        }
        else
            append_format(entries, "%s\t\t// Connected Subunit Data # %d (2) \r\n", id, static_cast<int>(i));
    }
    if (head)
    {
        // Two bytes for each id and one for the count: twelve ids give 25.
        format_element_head(out, 9, 2 * static_cast<int>(count) + 1);
        append_format(out, "%d\t\t// No of Entries (1)\r\n", static_cast<int>(count));
    }
    else
        append_format(out, "%d\t\t// No of entries (1)\r\n", static_cast<int>(written));
    out += entries;
    return out;
}

std::string& write_dependency_data(std::string& out, const DependencyWayList* list, bool head, bool fill)
{
    // Works like write_connection_data: head chooses between element 10 and the tail of element 5,
    // and an unfilled list is a zero count. A missing list is written as one without ways.
    out.clear();
    if (!fill)
    {
        append_format(out, "0\t\t// No of entries (1)\r\n\t\t// %s\r\n",
                      "***  Not used for lowest SW revision >= 'G'");
        return out;
    }
    const std::size_t ways = list ? list->ways.size() : 0;
    std::string body;
    int length = 1;
    int ways_written = 0;
    for (std::size_t i = 0; i < ways; ++i)
    {
        const DependencyWay& way = list->ways[i];
        // The members are chosen before they are counted. The old form takes those whose g_flag is
        // 0, and the new one also takes members with trx_flag set. The pointers refer into the
        // list, which is not changed here.
        std::vector<const WayMember*> members;
        for (const WayMember& member : way.members)
            if (head ? (member.trx_flag != 0 || member.g_flag == 0) : member.g_flag == 0)
                members.push_back(&member);
        if (!head && i >= static_cast<std::size_t>(kOldListEntries))
        {
            // Beyond the old list's room: reported, not written.
            if (i == static_cast<std::size_t>(kOldListEntries))
            {
                body += "// ERROR: More than 10 dependency ways!\r\n";
                Log().Write("%s", "\r\n ERROR: More than 10 dependency ways!");
            }
            continue;
        }
        std::string lines;
        int written = 0;
        for (std::size_t j = 0; j < members.size(); ++j)
        {
            if (!head && j >= static_cast<std::size_t>(kOldListEntries))
            {
                lines += "// ERROR: More than 10 element in dep way!\r\n";
                Log().Write("%s", "\r\n ERROR: More than 10 elements ");
                Log().Write("in dependency way no %d", static_cast<int>(i));
                continue;
            }
            // The running number counts the lines written for this way. The count goes before
            // them, so they are collected in a text of their own first.
            append_format(lines, "   %s\t\t// Item Id # %d (2)\r\n", members[j]->row_id.c_str(), written);
            ++written;
        }
        append_format(body, " %d\t\t// Dep Way Id (1)\r\n  %d\t\t// %s\r\n", way.number, written,
                      "No of Entries (1)");
        body += lines;
        // A way takes two bytes for its id and count and two for each member. Ways with 3 and 1
        // members give 1 + 8 + 4 = 13. A way without members is still written, with the count 0.
        length += 2 + 2 * written;
        ++ways_written;
    }
    if (head)
    {
        // format_element_head clears its target, so the head is built apart and put after the
        // title line.
        std::string element;
        format_element_head(element, 10, length);
        out = "\t\t// Dep Rel Data\r\n";
        out += element;
        append_format(out, "%d\t\t// No of Entries (1)\r\n", ways_written);
    }
    else
        append_format(out, "\t\t// Dep Rel Data\r\n%d\t\t// No of entries (1)\r\n", ways_written);
    out += body;
    return out;
}

std::string& write_connection_data_8_0(std::string& out, const ConnectionList* list,
                                       const ConnectionList8* list8)
{
    // For these cabinet types the unit has up to three separate connection lists, if the row holds
    // them. Otherwise the ordinary list is written as the only one, even when it is empty.
    static const std::initializer_list<int> kCableFamilies = {9,  11, 13, 14, 17, 18, 19, 20, 21, 22, 23,
                                                              24, 25, 32, 33, 36, 37, 38, 39, 40, 42, 43,
                                                              44, 45, 46, 50, 54, 55, 58, 60, 62};
    static const std::vector<std::string> kEmpty;
    std::vector<const std::vector<std::string>*> lists;
    if (InSet(Code(ConfigDefineCodes::cabinet_type), kCableFamilies) && list8)
    {
        // Lists after the last filled one are dropped, but an empty one before it stays, because
        // its position identifies it. Sizes 2, 0, 1 give three lists, sizes 2, 0, 0 only one, and
        // three empty lists none.
        int last = -1;
        for (int i = 0; i < 3; ++i)
            if (!list8->lists[static_cast<std::size_t>(i)].empty())
                last = i;
        for (int i = 0; i <= last; ++i)
            lists.push_back(&list8->lists[static_cast<std::size_t>(i)]);
    }
    else
        lists.push_back(list ? &list->ids : &kEmpty);
    // One byte for the number of lists, then one per list and two per id: sizes 2, 0, 1 give 1 + 5
    // + 1 + 3 = 10.
    int length = 1;
    for (const auto* l : lists)
        length += 1 + 2 * static_cast<int>(l->size());
    format_element_head(out, 45, length);
    append_format(out, "%d\t\t// No of Lists (1)\r\n", static_cast<int>(lists.size()));
    for (const auto* l : lists)
    {
        append_format(out, "%d\t\t// No of entries (1)\r\n", static_cast<int>(l->size()));
        for (std::size_t i = 0; i < l->size(); ++i)
            append_format(out, "%s\t\t// Connected Subunit Data # %d (2) \r\n", (*l)[i].c_str(),
                          static_cast<int>(i));
    }
    return out;
}

std::string& write_dependent_ru_info(std::string& out, const WayPortTable* table)
{
    // The count is held between 0 and the number of entries the table has room for, so a count out
    // of range cannot lead past it. No table gives an element with no entries and length 1.
    const int count = table ? std::max(0, std::min(table->count, kWayPortEntries)) : 0;
    std::string body;
    int length = 1;
    for (int i = 0; i < count; ++i)
    {
        const WayPortEntry& entry = table->entries[static_cast<std::size_t>(i)];
        const int chars = static_cast<int>(entry.text.size());
        // Two characters of the text stand for one byte, rounded up: five characters count as
        // three bytes.
        const int bytes = (chars + 1) / 2;
        if (chars == 0)
            Log().Write("\r\n WARNING: Dependent RU data empty (lenght 0) for dep info no %d\r\n", i);
        append_format(body, " %d%s\r\n  %s%s\r\n  %d%s\r\n  %s%s\r\n", entry.way, "\t\t// Dep Way Id (1)",
                      entry.row_id.c_str(), "\t\t\t// Item Id (2)", bytes, "\t\t\t// Length (2)",
                      entry.text.c_str(), "\t\t\t// Dep RU data");
        // The way id takes one byte, the item id two and the length field two, followed by the
        // data.
        length += 5 + bytes;
    }
    format_element_head(out, 7, length);
    append_format(out, "%d\t\t// No of Entries (1)\r\n", count);
    out += body;
    return out;
}

namespace
{

// Common body of the two parameter elements, which differ in code and label only. A missing block
// gives a count of 0, and entries beyond kPassiveParameters are not written.
std::string& WritePassiveParameters(std::string& out, PassiveParameterBlock* block, int code,
                                    const char* label)
{
    const int count = block ? std::min(static_cast<int>(block->params.size()), kPassiveParameters) : 0;
    std::string body;
    int length = 1;
    for (int i = 0; i < count; ++i)
    {
        PassiveParameter& param = block->params[static_cast<std::size_t>(i)];
        int l = static_cast<int>(param.value.size());
        if (l <= 0)
        {
            Log().Write("%s", "\r\n WARNING: Passive data empty (lenght 0)");
            Log().Write(" for specific info no %d\r\n", i);
            body += "\t//Specific Info\r\n  WARNING\t\t// Id (1)\r\n  ZERO\t\t\t// Length\r\n  NO "
                    "DATA!!\t\t\t// Passive "
                    "Data \r\n\r\n";
            length += 6;
            continue;
        }
        if (l % 2)
        {
            Log().Write("%s%s", "\r\nWARNING: Passive Info Length field ", "not a factor of two (2)!\r\n");
            ++l;
        }
        // The length was raised to whole bytes: the data gets the digit it lacks, or the reader
        // refuses a byte of one digit.
        std::string data = param.value;
        // The value "ABC" has three digits, so the length is raised to 4 and the text written is
        // "ABC0", counted as two bytes. Only this copy is filled up; the parameter in the model
        // stays as it is.
        data.resize(static_cast<std::size_t>(l), '0');
        append_format(body, "\t// Specific Info\r\n  %s%s\r\n  %d%s\r\n  %s%s\r\n", param.id.c_str(),
                      "\t\t// Id (2?)", l / 2, "\t\t\t// Length (2?)", data.c_str(), label);
        length += 6 + l / 2;
    }
    format_element_head(out, code, length);
    append_format(out, "%d\t\t// No of Entries (1)\r\n", count);
    out += body;
    return out;
}

} // namespace

std::string& write_data_parameters(std::string& out, PassiveParameterBlock* block)
{
    // Uses the same list as write_passive_data. Main and sub units carry it under code 84, while
    // passive and cable units carry it under 20.
    return WritePassiveParameters(out, block, 84, "\t\t\t// Data");
}

std::string& write_passive_data(std::string& out, PassiveParameterBlock* block)
{
    return WritePassiveParameters(out, block, 20, "\t\t\t// Passive Data");
}

std::string& write_connected_units(std::string& out, const RuTypeData* type)
{
    // Collects the connections of a unit with function 152 from the twelve configuration codes
    // that start at trx_config; other units get an empty list. The order of the codes gives the
    // order of the entries.
    std::vector<std::string> items;
    if (type && type->second == 152)
        for (int s = 0; s < 3; ++s)
            for (int a = 0; a < 4; ++a)
            {
                const int code = Code(ConfigDefineCodes::trx_config + 4 * s + a);
                std::string ce;
                if (code > 0 && ce_text_of(code, ce) == 1 && !ce.empty())
                {
                    std::size_t start = 0;
                    // Splits at the commas. The start may equal the size, so a text ending in a
                    // comma yields an empty last item, and a text without commas yields one item.
                    while (start <= ce.size())
                    {
                        const std::size_t comma = ce.find(',', start);
                        items.push_back(
                            ce.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
                        if (comma == std::string::npos)
                            break;
                        start = comma + 1;
                    }
                }
            }
    // The element has room for 30 connections.
    if (items.size() > kConnectedUnits)
    {
        Log().Write("ERROR: %zu connected units, %zu written\r\n", items.size(), kConnectedUnits);
        items.resize(kConnectedUnits);
    }
    // The length is always that of a full element: the count and 30 entries of five bytes, 1 + 30
    // * 5 = 151.
    format_element_head(out, 104, 151);
    append_format(out, "%d\t\t// No of Entries (1)\r\n", static_cast<int>(items.size()));
    for (std::size_t k = 0; k < items.size(); ++k)
    {
        // The part before the colon is the port in hexadecimal, so "1F:2" gives 31. Without a
        // colon the whole item is read, and text that does not begin with a hexadecimal number
        // gives 0.
        const std::string port = items[k].substr(0, items[k].find(':'));
        const int out_port = static_cast<int>(std::strtol(port.c_str(), nullptr, 16));
        append_format(out, "%d\t\t// %s\r\n%d\t\t// %s\r\n%d\t\t// %s\r\n%d\t\t// %s\r\n%d\t\t// %s\r\n", 1,
                      "No of Connections (1)", out_port, "Out port (1)", 206, "In port (1)", 151,
                      "FuncType (1)", static_cast<int>(k), "Instance Data (1)");
    }
    return out;
}

} // namespace pomu
