// The frame of the text IDB: element heads, unit-block headers, the expected-function lists, the
// block composition of each kind of unit and the walk over the model. The reader takes blocks and
// elements in exactly this order.
#include "pomu/engine/idb_writer.h"

#include "platform/core/case_1252.h"
#include "pomu/engine/pomu_context.h"
#include "pomu/engine/station_model.h"

#include <cstdarg>
#include <cstring>

namespace pomu
{

// Writes a station model as IDB text, one unit at a time. write_idb_text puts the central
// configuration first, then walks the main, sub, passive and cable rows by number; the matching
// unit writer fills a shared block, which goes to the file before the next unit. A unit writer is
// a plain run of element calls, so the order of its statements is the order in the file. Writing
// is not read-only: positions, type names and cable product numbers in the model rows can change
// on the way. The table below is indexed by element code, so inserting an entry shifts the names
// after it.
const char* const element_name_table[kElementNames] = {
    "spare",
    "FDB Revision",
    "MF Local Remote Button",
    "MF System Info Main",
    "FD Physical position",
    "MF Type Main",
    "MF Test",
    "MF Dependent RU Info",
    "FD Type_3:0",
    "MF Connection Data_3:0",
    "MF Dependency Data_3:0",
    "Kolm Configuration Id_3:0",
    "FD Identity",
    "FD Installation State",
    "FD Type",
    "FD Production",
    "FD Specific Static",
    "FD Specific Threshold",
    "FD Specific Dynamic",
    "SF System Info",
    "PF Passive Data",
    "Kolm IDB Id",
    "Kolm Configuration Id",
    "Kolm CDB Update",
    "Kolm System Type",
    "Kolm External Alarm",
    "Kolm Antenna System Configuration",
    "Kolm Installation State",
    "Kolm Remote Connection",
    "Kolm FDB Expected",
    "Kolm Sync Source",
    "Kolm Transmission Interface Configuration",
    "Kolm Test",
    "Kolm Transmission Interface Configuration add 3:0",
    "Kolm Load File ID 3:0",
    "Kolm ARAE Supervision_4:0",
    "Kolm TNOM Information_4:0",
    "Kolm External Alarm_5:0",
    "Kolm ARAE Supervision_5:0",
    "Kolm Transmission Interface Configuration add 6:0",
    "Kolm Running Mode 7:0",
    "Kolm TF Compensation Value 7:0",
    "FD Delay Value 7:0",
    "Kolm ESB Delay Value 7:0",
    "FD Type 8:0",
    "MF Connection Data 8:0",
    "spare",
    "HWDB Revision 8:0",
    "HW Board Type 8:0",
    "Kolm Climate Control",
    "spare", // 50
    "spare",
    "spare",
    "spare",
    "spare",
    "spare",
    "spare",
    "spare",
    "spare",
    "spare",
    "Kolm Transmission Interface Configuration add 10:0", // 60
    "Kolm System Voltage",
    "Kolm Antenna Hopping Adm State",
    "spare",
    "spare",
    "spare",
    "spare",
    "spare",
    "spare",
    "spare",
    "Kolm Battery Time Test", // 70
    "Kolm Running Mode 12:0",
    "Kolm GPS Data",
    "spare",
    "spare",
    "Kolm TF Holdover Mode",
    "spare",
    "Kolm Configuration Id 15:0",
    "Kolm Identity",
    "Kolm Antenna System Type 17:0",
    "Kolm 4WRD", // 80
    "spare",
    "spare",
    "Kolm ESB Delay List 19:0",
    "FD Data Parameters",
    "Kolm Environment",
    "Kolm External Inlets",
    "Kolm Internal Inlets",
    "Kolm New Cab Handling",
    "Kolm Extended RF Cable Supervision",
    "Kolm_Qorv", // 90
    "Kolm Antenna Supervision",
    "Kolm RX Antenna Way Mappings",
    "Kolm Cabinet Parameters 26:0",
    "Kolm Cabinet Parameters Profiles 26:0",
    "Kolm Power Supply 26:0",
    "Kolm Power Distribution 26:0",
    "Kolm Battery Parameters 26:0",
    "Kolm Alarm Port Configuration",
    "Kolm ARAE Supervision 26:0",
    "Kolm External Alarm 26:0", // 100
    "Kolm Node Control 26:0",
    "Kolm Shelf Info 27:0",
    "MF Type 28:0",
    "MF Connected Units",
    "Kolm MCTR Configuration",
    "MF CPRI LinkConfiguration",
    "Kolm Config Id 28:0",
    "Kolm FDB Expected 28:0",
    "Kolm NodeControl 28:0",
    "Kolm Node Information 30:0", // 110
    "Kolm External Node Information 30:0",
    "Kolm ARAE Supervision 30:0",
    "Kolm External Alarm 30:0",
    "Kolm Climate Control Mode",
    "Kolm Cabinet Parameters Profiles 2",
    "Kolm MCTR Capabilities",
    "Kolm RUS Antenna System Devices",
    "Kolm MCTR Configuration 31:0",
    "Kolm MCTR RE MCPA Relation",
    "Kolm Alarm Suppressed", // 120
    "MF TechnicianPresent",
    "Kolm SSHWU HubPosition",
    "Kolm BatteryParameters 33:0",
    "Kolm BatteryTestParameters",
    "Kolm BatteryParameters 34:0",
    "Kolm REG Configuration",
    "Kolm Alarm Port Configuration 35:0",
    "Kolm External Alarm RE1",
    "Kolm External Alarm RE2",
    "Kolm External Alarm RE3", // 130
    "Kolm RUS AntennaSystemVoltage",
    "MF Ring",
    "MF RUS Antenna Configuration",
    "spare",
    "spare",
    "spare",
    "FD Product Name",
    "Kolm EC CascadingOrder",
    "Kolm RUS Antenna System Devices 45:0",
    "spare", // 140
    "Kolm Climate Regulation System",
    "Kolm FDB Expected 47:0",
    "Kolm Node Priority",
    "Kolm Candidate RI Port List",
    "Kolm Shared Cabinet Parameters",
    "Kolm Power System Setup",
    "Kolm Battery Parameters 52:0",
    "FD Market Name 53:0",
    "Kolm NGS_Configuration",
    "Kolm FDB Expected 55:0", // 150
    "Kolm SU ATTRIBUTES",
    "Kolm SECTOR RE Relation",
};

namespace
{

constexpr const char* kMemoryMessage = "Not enough memory to allocate buffer\r\n";
// The walk in write_idb_text counts from 0 up to these limits, so 63 main units means M0000 to
// M0062. The passive and cable counts also fix the length of their expected-function lists.
constexpr int kMainUnits = 63;
constexpr int kSubUnits = 350;
constexpr int kPassiveUnits = 254;
constexpr int kCables = 254;

// The key is the kind letter and the number padded to four digits: 'S' and 7 give S0007. The model
// lookups in the walk are made with this form.
std::string RowId(char letter, int n)
{
    char id[16];
    std::snprintf(id, sizeof id, "%c%04d", letter, n);
    return id;
}

// The block writers build every element in a work text of their own and append it.
struct Block
{
    // text belongs to the caller and collects the whole unit, while work is overwritten by each
    // element writer. An element must be added before the next writer gets the same work string,
    // or it is lost.
    std::string& text;
    std::string work;
    void Add(std::string& element) { text += element; }
};

} // namespace

// Formats into a stack buffer first and formats again straight into the string only when the
// result is too long for it. No argument may point into out, because growing out can move its
// characters before the second pass reads them.
void append_format(std::string& out, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // The first vsnprintf uses up args, so the second pass needs its own copy, which has to be
    // ended on each way out.
    va_list again;
    va_copy(again, args);
    char small[512];
    const int n = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (n < 0)
    {
        va_end(again);
        return;
    }
    // The returned length leaves out the terminator: 511 characters still fit the buffer of 512,
    // while 512 take the longer way.
    if (static_cast<std::size_t>(n) < sizeof small)
        out.append(small, static_cast<std::size_t>(n));
    else
    {
        const std::size_t at = out.size();
        // One character more than the text is reserved because vsnprintf also writes a terminator;
        // the last resize takes it off again.
        out.resize(at + static_cast<std::size_t>(n) + 1);
        std::vsnprintf(&out[at], static_cast<std::size_t>(n) + 1, format, again);
        out.resize(at + static_cast<std::size_t>(n));
    }
    va_end(again);
}

// Clears out before writing, so a writer calls it before its own values. Code 1 with length 14
// gives the comment FDB Revision, then 01, then 14. The caller works out the length; it is not
// checked against what follows.
std::string& format_element_head(std::string& out, int code, int length)
{
    out.clear();
    // A code outside the table is still written as a number and only its name falls back to
    // "spare", so the lookup cannot run past the array.
    const char* name = code >= 0 && code < kElementNames ? element_name_table[code] : "spare";
    append_format(out, "\t// %s\r\n%02d\t\t// Element Code (1)\r\n%d%s\r\n", name, code, length,
                  "\t\t// Element Length (2)");
    return out;
}

// Starts a unit block with the row id and a body length; the unit writers here pass 0 as that
// length. The label with name and instance stands in a comment of the text, and it becomes "_0"
// when the row is not found.
std::string& format_item_header(std::string& out, const char* row_id, int body_length)
{
    out.clear();
    const HardwareRow* row = find_row_by_id(row_id);
    char label[64];
    std::snprintf(label, sizeof label, "%s_%d", row ? row->ru_name.c_str() : "", row ? row->instance : 0);
    append_format(out, "\t// %s (%s)\r\n\t// Header\r\n%s%s%d%s\r\n", row_id, label, row_id,
                  "\t\t//Item id\r\n\t// Body\r\n", body_length, "\t\t// Body Length");
    return out;
}

// Writes one letter per row of a kind, 0 to 3 for main, sub, passive and cable; another kind
// leaves out empty. Only the main and sub counts come from the caller.
std::string& format_expected_functions(int main_count, int sub_count, std::string& out, int kind)
{
    static const char* const kComments[] = {
        "\t\t\t// Expected Main Function\r\n", "\t\t\t// Expected Sub Function\r\n",
        "\t\t\t// Expected Passive Function\r\n", "\t\t\t// Expected Cable Function\r\n"};
    static const char kLetters[] = {'M', 'S', 'P', 'C'};
    out.clear();
    if (kind < 0 || kind > 3)
        return out;
    const int counts[] = {main_count, sub_count, kPassiveUnits, kCables};
    const char letter = kLetters[kind];
    out += kComments[kind];
    out += '"';
    out += letter;
    const int count = counts[kind];
    // Position i stands for row i, starting with 1. After every 20 letters the quoted text is
    // closed with a dash and reopened on the next line, but not after the last letter: 40 letters
    // have one break, and 254 have twelve with 14 letters on the last line.
    for (int i = 1; i <= count; ++i)
    {
        const int level = row_level_of(RowId(letter, i).c_str());
        out += level == 1 ? 'P' : (level == 2 ? 'E' : 'N');
        if (i % 20 == 0 && i != count)
            out += "\"-\r\n \"";
    }
    out += "\"\r\n";
    return out;
}

// The code page's own folding: the user's locale must not change the names a created IDB holds.
std::string& upper_case_text(std::string& text)
{
    for (char& c : text)
        c = velk::ToUpper1252(c);
    return text;
}

// Tries to bring the text down to eight characters by rewriting known patterns. A text that fits
// no pattern, or stays too long, is left whole and only reported in the log.
void shorten_scc_text(std::string& text)
{
    if (text.find('|') != std::string::npos)
    {
        // Drops 'x' and '+' and turns each bar into a space: "1x2+1x2|1x2" becomes "1212 12",
        // seven characters. A result above eight is thrown away and the original stays.
        std::string kept;
        for (char c : text)
            if (c != 'x' && c != '+')
                kept += c == '|' ? ' ' : c;
        if (kept.size() <= 8)
            text = kept;
    }
    else if (text.size() == 11 && text[0] == '1' && text[1] == 'x' && text[3] == '+' && text[4] == '1' &&
             text[5] == 'x' && text[7] == '+' && text[8] == '1' && text[9] == 'x')
        text = std::string{text[2], '+', text[6], '+', text[10]};
    // Single characters joined by plus signs get one leading plus instead: "2+2+2+2+2" becomes
    // "+22222". The size test comes first, so the index 7 exists.
    if (text.size() > 8 && text[1] == '+' && text[3] == '+' && text[5] == '+' && text[7] == '+')
    {
        std::string kept = "+";
        for (char c : text)
            if (c != '+')
                kept += c;
        if (kept.size() <= 8)
            text = kept;
    }
    if (text.size() > 8)
        context().log.Write("\r\n WARNING: SCC string longer than 8 characters (%s).", text.c_str());
}

// Gives the CDUs whose subtype has K as its fifth character consecutive numbers, which
// write_unit_type then writes in place of their instances. With no such unit the table is returned
// as it was created.
CduKNumbers number_k_cdus()
{
    CduKNumbers table;
    int next = 0;
    // The order of this list decides the numbers, and skipped instances use none up. With K units
    // at instances 0, 1 and 3, instance 0 gets 0, instance 3 gets 1 and instance 1 gets 2.
    for (int instance : {0, 3, 1, 4, 2, 5})
    {
        const HardwareRow* row = find_row_by_name("CDU", instance);
        if (!row || row->row_id.empty() || !row_exists(row->row_id.c_str()))
            continue;
        const RuTypeData* type = row->type_data.get();
        if (!type || type->second != 4 || type->subtype.size() < 5 || type->subtype[4] != 'K')
            continue;
        table.has = true;
        table.numbers[static_cast<std::size_t>(instance)] = next++;
    }
    return table;
}

// Appends the block of one main unit. An unknown row adds nothing and still returns 1, since 0
// would make write_idb_text give up the whole file.
int write_main_unit(std::string& block, const char* row_id, int struct_rev, int cabinet_type0)
{
    HardwareRow* row = find_row_by_id(row_id);
    if (!row)
        return 1;
    Block b{block, {}};
    b.work.reserve(5000);
    // Main units keep their own instance numbers, so write_unit_type gets a table that was never
    // filled.
    const CduKNumbers none;
    // Below 'G' the old lists inside element 5 are filled; from 'G' on they hold only a zero
    // count. The newer elements 9 and 10 are filled in both cases.
    const bool old_lists = sw_revision() < 'G';
    b.Add(format_item_header(b.work, row_id, 0));
    b.Add(write_local_remote_button(b.work, cabinet_type0 == 41));
    b.Add(write_system_info_main(b.work, row_id));
    b.Add(write_fdb_revision(b.work));
    b.Add(write_physical_position(b.work, *row));
    b.Add(write_identity(b.work, row->product_number));
    b.Add(write_installation_state(b.work));
    b.Add(write_production(b.work));
    b.Add(write_specific_threshold(b.work, false));
    // The next three calls form one element: write_unit_type writes the head of element 5, and the
    // two lists follow without heads of their own. Nothing may be put between them.
    b.Add(write_unit_type(b.work, *row, false, none));
    b.Add(write_connection_data(b.work, row->connections.get(), false, old_lists));
    b.Add(write_dependency_data(b.work, row->way_list.get(), false, old_lists));
    b.Add(write_mf_test(b.work));
    b.Add(write_dependent_ru_info(b.work, way_ports_of(row_id)));
    b.Add(write_unit_type(b.work, *row, true, none));
    b.Add(write_connection_data(b.work, row->connections.get(), true, true));
    b.Add(write_dependency_data(b.work, row->way_list.get(), true, true));
    b.Add(write_delay_value(b.work, static_cast<unsigned>(tx_delay_of(row_id))));
    b.Add(write_fd_type_8_0(b.work));
    b.Add(write_connection_data_8_0(b.work, row->connections.get(), row->connections8.get()));
    // From here on elements depend on the structure revision, and each threshold adds to the ones
    // before it. A lower revision leaves the element out completely rather than writing it empty.
    if (struct_rev >= kStructRev20_0)
        b.Add(write_data_parameters(b.work, row->passive_params.get()));
    if (struct_rev >= kStructRev28_0)
    {
        b.Add(write_mf_type_28_0(b.work, row_id));
        b.Add(write_connected_units(b.work, row->type_data.get()));
        b.Add(write_cpri_link_configuration(b.work, row->type_data.get()));
    }
    if (struct_rev >= kStructRev32_0)
        b.Add(write_technician_present(b.work));
    if (struct_rev >= kStructRev36_0)
        b.Add(write_mf_ring(b.work));
    if (struct_rev >= kStructRev37_0)
        b.Add(write_rus_antenna_configuration(b.work, row->type_data.get()));
    if (struct_rev >= kStructRev42_0)
        b.Add(write_product_name(b.work));
    if (struct_rev >= kStructRev53_0)
        b.Add(write_market_name(b.work));
    return 1;
}

int write_sub_unit(std::string& block, const char* row_id, int struct_rev, const CduKNumbers& cdu_k_numbers)
{
    HardwareRow* row = find_row_by_id(row_id);
    if (!row)
        return 1;
    // Has to come before write_physical_position, which reads the rack, shelf and slot that this
    // call may set.
    place_cdu_g(*row);
    Block b{block, {}};
    b.work.reserve(1500);
    b.Add(format_item_header(b.work, row_id, 0));
    b.Add(write_fdb_revision(b.work));
    b.Add(write_physical_position(b.work, *row));
    b.Add(write_identity(b.work, row->product_number));
    b.Add(write_installation_state(b.work));
    b.Add(write_production(b.work));
    b.Add(write_specific_threshold(b.work, true));
    b.Add(write_unit_type(b.work, *row, false, cdu_k_numbers));
    b.Add(write_sf_system_info(b.work));
    b.Add(write_delay_value(b.work, static_cast<unsigned>(tx_delay_of(row_id))));
    b.Add(write_fd_type_8_0(b.work));
    if (struct_rev >= kStructRev20_0)
        b.Add(write_data_parameters(b.work, row->passive_params.get()));
    if (struct_rev >= kStructRev42_0)
        b.Add(write_product_name(b.work));
    if (struct_rev >= kStructRev53_0)
        b.Add(write_market_name(b.work));
    return 1;
}

namespace
{

// The common block of passive and cable units, which has fewer elements than a sub unit and ends
// with the passive data. work_size is only a first reservation; the string grows beyond it when
// needed.
void WritePassiveBlock(std::string& block, HardwareRow& row, const CduKNumbers& cdu_k_numbers,
                       std::size_t work_size)
{
    Block b{block, {}};
    b.work.reserve(work_size);
    b.Add(format_item_header(b.work, row.row_id.c_str(), 0));
    b.Add(write_fdb_revision(b.work));
    b.Add(write_physical_position(b.work, row));
    b.Add(write_identity(b.work, row.product_number));
    b.Add(write_production(b.work));
    b.Add(write_unit_type(b.work, row, false, cdu_k_numbers));
    b.Add(write_passive_data(b.work, row.passive_params.get()));
}

} // namespace

int write_passive_unit(std::string& block, const char* row_id, const CduKNumbers& cdu_k_numbers)
{
    if (HardwareRow* row = find_row_by_id(row_id))
        WritePassiveBlock(block, *row, cdu_k_numbers, 5000);
    return 1;
}

int write_cable_unit(std::string& block, const char* row_id, const CduKNumbers& cdu_k_numbers)
{
    HardwareRow* row = find_row_by_id(row_id);
    if (!row)
        return 1;
    // Cuts the product number at its last slash, so "AB 12/3" becomes "AB 12". The cut is made in
    // the model row itself and has to precede the identity element, which writes that number.
    const std::size_t slash = row->product_number.rfind('/');
    if (slash != std::string::npos)
        row->product_number.erase(slash);
    WritePassiveBlock(block, *row, cdu_k_numbers, 1500);
    return 1;
}

// Returns 1 when everything was written and 0 on a failed write or lack of memory. Blocks go out
// as they are finished, so after a 0 the file can already hold the first part of the text. The
// file stays open for the caller.
int write_idb_text(std::FILE* file, int struct_rev, int cabinet_type0)
{
    PomuLog& log = context().log;
    std::string block;
    try
    {
        block.reserve(40000);
        // Sends the block to the file and empties it, so memory holds one unit at a time. An empty
        // block counts as written; a short write gives false and ends the run.
        auto flush = [&]() -> bool
        {
            const bool ok = block.empty() || std::fwrite(block.data(), 1, block.size(), file) == block.size();
            block.clear();
            return ok;
        };
        if (!write_central_config(block, struct_rev) || !flush())
        {
            log.Write("%s", kMemoryMessage);
            return 0;
        }
        report_progress(40, 2);
        for (int n = 0; n < kMainUnits; ++n)
        {
            const std::string id = RowId('M', n);
            if (row_exists(id.c_str()) &&
                (!write_main_unit(block, id.c_str(), struct_rev, cabinet_type0) || !flush()))
            {
                log.Write("%s", kMemoryMessage);
                return 0;
            }
        }
        report_progress(50, 2);
        // Numbered once before the sub, passive and cable passes, so all of them use the same
        // table. write_unit_type can fill in subtypes during these passes, and the numbering reads
        // subtypes.
        const CduKNumbers cdu_k_numbers = number_k_cdus();
        struct Pass
        {
            char letter;
            int count;
            int percent;
        };
        // The kinds follow in the fixed order S, P, C, and row numbers without a row are skipped.
        // The last figure of each pass is the progress reported once it is done.
        for (const Pass& pass :
             {Pass{'S', kSubUnits, 65}, Pass{'P', kPassiveUnits, 80}, Pass{'C', kCables, 98}})
        {
            for (int n = 0; n < pass.count; ++n)
            {
                const std::string id = RowId(pass.letter, n);
                if (!row_exists(id.c_str()))
                    continue;
                const int done = pass.letter == 'S'
                                     ? write_sub_unit(block, id.c_str(), struct_rev, cdu_k_numbers)
                                 : pass.letter == 'P' ? write_passive_unit(block, id.c_str(), cdu_k_numbers)
                                                      : write_cable_unit(block, id.c_str(), cdu_k_numbers);
                if (!done || !flush())
                {
                    log.Write("%s", kMemoryMessage);
                    return 0;
                }
            }
            report_progress(pass.percent, 2);
        }
        return 1;
    }
    catch (const std::bad_alloc&)
    {
        // The unit writers have no failure return of their own; a string that cannot grow throws,
        // and the exception ends up here.
        log.Write("%s", kMemoryMessage);
        return 0;
    }
}

} // namespace pomu
