// The central part of the text IDB: the file head, the Specific Length and the station-level elements
// in the order kolm's reader takes them, each gated by the structure revision it appeared in. Every
// writer formats its whole element into the work text and adds its binary size to a counter; the
// sum checks the Specific Length of the revision.
#include "pomu/engine/idb_writer.h"

#include "outside/configure/configure.h"
#include "pomu/engine/attribute_tables.h"
#include "pomu/engine/basic_configs.h"
#include "pomu/engine/config_registry.h"
#include "pomu/pomu.h"
#include "pomu/engine/pomu_context.h"
#include "pomu/engine/station_model.h"

#include <cstring>
#include <span>

namespace pomu
{

namespace
{

// Width of the name field in element 22. fitted_text brings the configuration name to this width,
// because kolm's reader refuses a file whose text is wider than its field.
constexpr std::size_t kConfigNameChars = 16;
constexpr std::size_t kCabinetConfChars = 24;
// Width of each of the three position texts of element 22. They are cut to it by a plain resize
// and not by fitted_text, so a longer registry name loses its tail without a log line.
constexpr std::size_t kPositionTextChars = 12;
// Upper bound for every loop over cabinet slots. Fixed element lengths are built on it too:
// element 61 declares 13 bytes, one for the count and two for each of six cabinets.
constexpr int kMaxCabinets = 6;
// Size of the arrays indexed by a row's instance in elements 79 and 80. An instance outside 0 to
// 11 must be refused before it is used as an index.
constexpr int kTrxInstances = 12;
// Element 98 declares 25 bytes: one for the count and four for each of these six ports. More ports
// than this would not fit the declared length.
constexpr int kAlarmPorts = 6;
// Number of climate profile values spread over elements 94 and 115, 100 to each.
// WriteCabinetProfiles takes the newest ones up to this number.
constexpr int kProfileValues = 200;

PomuLog& Log()
{
    return context().log;
}

// Reads one slot of the model's code array with no range check. Callers add a cabinet index to a
// base slot such as cabinet_type, so that index has to stay below Cabinets().
int Code(int index)
{
    return model_codes().values[index];
}

int Cabinets()
{
    const int n = Code(ConfigDefineCodes::cabinets);
    // Clamps the stored number to 0 to 6, so that -1 gives 0 and 9 gives 6. The loops that add k
    // to a base slot rely on this to stay inside their six slots.
    return n < 0 ? 0 : (n > kMaxCabinets ? kMaxCabinets : n);
}

bool InSet(int value, std::initializer_list<int> set)
{
    for (int v : set)
        if (v == value)
            return true;
    return false;
}

// Builds a row name from a letter and a number padded to four digits: 'M' and 7 give "M0007". The
// rows of the model are looked up by exactly this text.
std::string RowId(char letter, int n)
{
    char id[16];
    std::snprintf(id, sizeof id, "%c%04d", letter, n);
    return id;
}

// Answers -1 for a row without type data. No writer here looks for -1, so such a row matches none
// of the function types they test.
int FuncTypeOf(const std::string& row_id)
{
    const RuTypeData* type = row_type_data_of(row_id.c_str());
    return type ? type->second : -1;
}

bool HasCode(int sector, int system)
{
    // A code of 0 or below means that the antenna system is not configured. The sector counts and
    // the per-system loops rest on this test.
    return model_trx_code(sector, system) > 0;
}

// Per sector the antenna systems with a code; the number of sectors is one more than the highest
// sector that has one, at least 1.
int SectorCounts(int counts[3])
{
    int sectors = 1;
    for (int s = 0; s < 3; ++s)
    {
        counts[s] = 0;
        for (int a = 0; a < 4; ++a)
            counts[s] += HasCode(s, a) ? 1 : 0;
        // Overwritten by each later sector that has a code, so a gap is kept: codes in sectors 0
        // and 2 alone give counts 1, 0, 1 and a result of 3.
        if (counts[s] > 0)
            sectors = s + 1;
    }
    return sectors;
}

// Starts at the second antenna system of each sector, so it is also true for a station with no
// codes at all. Elements 22 and 11 have one field per sector and can name the configurations only
// when this holds.
bool OnlyFirstAntennaSystems()
{
    for (int s = 0; s < 3; ++s)
        for (int a = 1; a < 4; ++a)
            if (HasCode(s, a))
                return false;
    return true;
}

// The writer runs inside a build, where the exports refuse to run: it asks the registry itself.
std::string RegistryName(int table, int code)
{
    std::string name;
    lookup_name_by_code(table, code, name);
    return name;
}

int RegistryCode(int table, const char* name)
{
    return lookup_code_by_name(table, name);
}

// Takes the first row with the cabinet type. A null result is normal, and each caller chooses its
// own value for it: 255 inlets in element 86, flag 0 in element 89, no contribution in element 88.
const CabinetRevisionLimits* LimitsOf(int cabinet_type)
{
    for (const CabinetRevisionLimits& limits : revision_limits_list())
        if (limits.cabinet_code == cabinet_type)
            return &limits;
    return nullptr;
}

// What the frame hands to the writers.
struct Central
{
    std::string& work;
    // Sum of the sizes that central_specific_length knows beforehand. At the end it must equal
    // that number, or the mismatch is logged.
    int& counter;
    // Bytes whose number depends on the station's data, at present those of element 49. They are
    // kept out of the check sum and added to the Specific Length line afterwards.
    int& variable_counter;
    int struct_rev;
    int band;
    // 1 when the qorv equipment code is 1 and the transmission code is 0 or 3, otherwise 0.
    // Element 31 writes it as the CRC-4 value in its E1 form.
    int qorv_link;
    char rev_text[8];
    // Empty until element 21 has been written, when write_central_config fills it. Elements 22, 11
    // and 77 use it, so they have to come after 21 in the order.
    std::string version;
};

// The first step of a fixed-length element, called before any field is appended, since the caller
// adds the whole work text to the file.
std::string& Head(Central& c, int code, int length)
{
    format_element_head(c.work, code, length);
    // Three bytes of element head come on top of the declared length. Element 72 of length 5 adds
    // 8, which is the step from 4798 to 4806 between revisions 94 and 104.
    c.counter += length + 3;
    return c.work;
}

// Carries its own line end because Single adds none. Passing it to Labelled would put an empty
// line into the element.
constexpr const char* kNoOfEntries = "No of Entries (1)\r\n";

// An element whose fields are one value line after the head.
std::string& Single(Central& c, int code, int length, const char* comment, int value)
{
    Head(c, code, length);
    // No line end is written here: the comment text has to bring it. The length is the declared
    // size of the element and is counted in full, even when the value is an entry count of 0.
    append_format(c.work, "%d\t\t// %s", value, comment);
    return c.work;
}

std::string& Labelled(Central& c, int code, int length, int value, const char* label)
{
    Head(c, code, length);
    // Unlike Single, this adds the line end itself, so the label must come without one.
    append_format(c.work, "%d\t\t// %s\r\n", value, label);
    return c.work;
}

// ---- Identity and configuration ids ----

int MappedCabinetType(int code)
{
    if (code >= 20 && code <= 25)
        return 20;
    if (code >= 26 && code <= 31)
        return 26;
    // Pairs of code and replacement, applied once. No replacement is itself a code to be replaced,
    // and a new pair has to keep it so, since the result is not looked up again.
    static const int kFolds[][2] = {{17, 13}, {19, 11}, {39, 11}, {32, 33}, {38, 33}, {42, 33},
                                    {43, 33}, {44, 33}, {45, 33}, {46, 33}, {34, 2},  {35, 9},
                                    {36, 9},  {47, 9},  {37, 18}, {40, 18}, {50, 49}, {53, 49},
                                    {54, 52}, {55, 48}, {58, 56}, {60, 59}, {62, 61}};
    for (const auto& fold : kFolds)
        if (fold[0] == code)
            return fold[1];
    // A code in no range and no pair is written as it is.
    return code;
}

// The cabinet block common to elements 11 and 77, four values per cabinet. The variant is written
// as 0, and an empty station gives an empty text after the count of 0 that the callers write.
std::string CabinetList()
{
    std::string text;
    for (int k = 0; k < Cabinets(); ++k)
        append_format(text, "%s(Cab %d)\r\n  %d%s\r\n  %d%s\r\n  %d%s\r\n  %d%s\r\n",
                      "\t\t\t// Cabinet Info 3:0 ", k + 1,
                      MappedCabinetType(Code(ConfigDefineCodes::cabinet_type + k)),
                      "\t\t\t\t// Kolm Cabinet Type (1)", 0, "\t\t\t\t// Kolm Cabinet Variant (1)",
                      Code(ConfigDefineCodes::climate_system + k), "\t\t\t\t// Kolm Climate System (1)",
                      Code(ConfigDefineCodes::power_system + k), "\t\t\t\t// Kolm Power System (1)");
    return text;
}

// Works on a copy of the antenna text, which is first shortened and then put in upper case on
// request. Element 22 asks for it unchanged in case because it converts all its texts together
// later.
std::string SccText(bool upper)
{
    std::string scc = model_antenna_text();
    shorten_scc_text(scc);
    return upper ? upper_case_text(scc) : scc;
}

std::string& write_idb_id(Central& c)
{
    Head(c, 21, 7);
    append_format(c.work, "\"%s\"\t\t// Kolm DB struct revision (7)\r\n", c.rev_text);
    return c.work;
}

std::string& write_configuration_id(Central& c)
{
    // Slots 0 to 3 hold the name, version, SCC and cabinet texts, and slots 4 to 6 the three
    // position texts. Slots left unset are written as empty quoted texts.
    std::string texts[7];
    // Wider texts than the reader's fields would make it refuse the file.
    const std::string name = config_name_text();
    texts[0] = fitted_text(name.c_str(), kConfigNameChars, "configuration name");
    texts[1] = c.version;
    texts[2] = SccText(false);
    const std::string cabinets = cabinet_conf_text();
    texts[3] = fitted_text(cabinets.c_str(), kCabinetConfChars, "cabinet configuration");
    const char* comments[3] = {"Kolm Basic Conf", "Kolm Basic Conf", "Kolm Basic Conf"};
    // Three cases for the position texts: running numbers when more than three sectors are used,
    // the configuration names when each sector has at most its first system, and otherwise three
    // empty texts.
    if (Code(ConfigDefineCodes::more_than_three_sectors) > 0)
    {
        // Counts the systems that have a code, not their places in the grid: five configured
        // systems give "01234", wherever they stand. Everything goes into the first text, and the
        // other two stay empty.
        int next = 0;
        for (int s = 0; s < 3; ++s)
            for (int a = 0; a < 4; ++a)
                if (HasCode(s, a))
                    texts[4] += std::to_string(next++);
        comments[0] = "Position for antenna systems 1-12";
        comments[1] = "Position for antenna systems 13-24";
        comments[2] = "Position for antenna systems 25-36";
    }
    else if (OnlyFirstAntennaSystems())
        for (int s = 0; s < 3; ++s)
            texts[4 + s] = RegistryName(kTableTrx, model_trx_code(s, 0));
    // Registered names may be up to 39 characters long, so the position texts are cut to the 12
    // characters of their field.
    for (int i = 4; i < 7; ++i)
        if (texts[i].size() > kPositionTextChars)
            texts[i].resize(kPositionTextChars);
    // Done after the lengths are fixed and over all seven texts at once, which is why SccText was
    // asked for the text without upper case.
    for (std::string& text : texts)
        upper_case_text(text);
    // The 91 bytes are 16 for the name, 7 for the version, 24 for the cabinet text and three times
    // 12 for the positions, which leaves 8 for the SCC.
    Head(c, 22, 91);
    static const char* const kComments[] = {"// Kolm config name", "// Kolm Inital Content Revision",
                                            "// Kolm SCC cabConf", "// Kolm Cabinet Conf"};
    for (int i = 0; i < 4; ++i)
        append_format(c.work, "\"%s\"\t\t%s\r\n", texts[i].c_str(), kComments[i]);
    for (int i = 0; i < 3; ++i)
        append_format(c.work, "\"%s\"\t\t// %s\r\n", texts[4 + i].c_str(), comments[i]);
    return c.work;
}

std::string& write_cdb_update(Central& c)
{
    // Two dates of six digits at two digits a byte make the 6 bytes. Both are written as zeros.
    Head(c, 23, 6);
    append_format(c.work, "%s\t\t// Modification date\r\n%s\t\t// Read date\r\n", "000000", "000000");
    return c.work;
}

std::string& write_configuration_id_3_0(Central& c)
{
    const std::string scc = SccText(true);
    // This element has room for one code per sector. The three values stay 0 as soon as any sector
    // has a second system; element 77 carries all twelve codes from revision 124 on.
    int sectors[3] = {0, 0, 0};
    if (OnlyFirstAntennaSystems())
        for (int s = 0; s < 3; ++s)
            sectors[s] = model_trx_code(s, 0);
    // The length stays 47 however many cabinets there are: 1 for the count, 24 for six cabinets of
    // four values, 7 for the version, 8 for the SCC, 1 for the second cabinet count and 6 for
    // three sector codes.
    Head(c, 11, 47);
    append_format(c.work, "%s\r\n %d%s\r\n%s", "\t\t// Kolm Config Value 3:0", Cabinets(),
                  "\t\t\t// No of Entries (1)", CabinetList().c_str());
    append_format(c.work, " \"%s\"%s\r\n \"%s\"%s\r\n %d%s\r\n %s\r\n  %d%s\r\n  %d%s\r\n  %d%s\r\n",
                  c.version.c_str(), "\t\t// Kolm Initial Content Revision", scc.c_str(), "\t\t// Kolm SCC",
                  Cabinets(), "\t\t// Kolm No Of Cabinets (1)", "\t\t// Kolm Sector Configuration",
                  sectors[0], "\t\t\t// Sector 1 (2)", sectors[1], "\t\t\t// Sector 2 (2)", sectors[2],
                  "\t\t\t// Sector 3 (2)");
    return c.work;
}

std::string& write_configuration_id_15_0(Central& c)
{
    const std::string scc = SccText(true);
    int counts[3];
    const int sectors = SectorCounts(counts);
    std::string sector_text;
    append_format(sector_text, "%d%s\r\n", sectors, "\t\t\t//Kolm No of sectors (2)");
    for (int s = 0; s < 3; ++s)
    {
        // The count tells how many systems of the sector have a code, but four code lines follow
        // in every sector, and all three sectors are written whatever the number of sectors says.
        append_format(sector_text, "%d%s\r\n", counts[s], "\t\t\t//Number of entries (2)");
        for (int a = 0; a < 4; ++a)
            append_format(sector_text, "%d%s%d%s\r\n", model_trx_code(s, a),
                          "\t\t\t// Kolm basic conf. Sect. ", s + 1, " (2)");
    }
    Head(c, 77, 69);
    append_format(c.work, "%s\r\n %d%s\r\n%s", "\t\t// Kolm Config Value 15:0", Cabinets(),
                  "\t\t\t// No of Entries (1)", CabinetList().c_str());
    append_format(c.work, " \"%s\"%s\r\n \"%s\"%s\r\n %d%s\r\n %s\r\n %s\r\n", c.version.c_str(),
                  "\t\t// Kolm Initial Content Revision", scc.c_str(), "\t\t// Kolm SCC", Cabinets(),
                  "\t\t// Kolm No Of Cabinets (1)", "\t\t// Kolm Sector Configuration", sector_text.c_str());
    return c.work;
}

std::string& write_station_identity(Central& c)
{
    Head(c, 78, 120);
    c.work += " \"\"\t\t// Kolm Name\r\n \"\"\t\t// Kolm Identity Description\r\n";
    return c.work;
}

std::string& write_config_id_28_0(Central& c)
{
    // Looks for one row of function type 152 among M0001 to M0062 and stops at the first. The RBB
    // names below are written only when there is one.
    bool has_152 = false;
    for (int n = 1; n <= 62 && !has_152; ++n)
    {
        const std::string id = RowId('M', n);
        has_152 = row_exists(id.c_str()) && FuncTypeOf(id) == 152;
    }
    int counts[3] = {0, 0, 0};
    // Without a row of type 152 the number of sectors is 0 and the loop below writes nothing, so
    // that the element consists of that 0 and the DBB code.
    const int sectors = has_152 ? SectorCounts(counts) : 0;
    // Room for a full station: 1 for the sectors, 3 for the entry counts, 12 names of 9 characters
    // and 1 for the DBB code make 113.
    Head(c, 107, 113);
    append_format(c.work, "%d\t\t// No of Sectors (1)\r\n", sectors);
    for (int s = 0; s < sectors; ++s)
    {
        append_format(c.work, "%d\t\t// No of entries (1)\r\n", counts[s]);
        for (int a = 0; a < counts[s]; ++a)
            if (HasCode(s, a))
            {
                std::string rbb;
                rbb_name_of(model_trx_code(s, a), 0, rbb);
                append_format(c.work, "\"%s\"\t\t// Kolm_RBB (9)\r\n", upper_case_text(rbb).c_str());
            }
    }
    append_format(c.work, "%d\t\t// Kolm_DBB (1)\r\n", Code(ConfigDefineCodes::dbb_types));
    return c.work;
}

// Serves elements 29, 108, 142 and 150, which differ in how many main and sub units they cover. It
// also changes the model: the levels it sets on rows remain after the element is written.
std::string& write_fdb_expected(Central& c, int main_count, int sub_count)
{
    // The lengths grow by one byte per unit: from 31 to 63 main units 606 becomes 638, from 63 to
    // 320 sub units 895, and to 350 sub units 925.
    int code = 29;
    int length = 606;
    // The number of sub units is tested first because 63 main units are common to three of the
    // four elements.
    if (sub_count == 350)
        code = 150, length = 925;
    else if (sub_count == 320)
        code = 142, length = 895;
    else if (main_count == 63)
        code = 108, length = 638;
    // Two or more FuncType 99 sub units: the last of instance 0 and of instance 1 are expected.
    int found = 0;
    // Each later row replaces the earlier one, so these end as the highest row number of instance
    // 0 and of instance 1. Rows of other instances count in found but are not kept.
    std::string last0, last1;
    for (int n = 1; n < sub_count; ++n)
    {
        const std::string id = RowId('S', n);
        if (!row_exists(id.c_str()) || FuncTypeOf(id) != 99)
            continue;
        ++found;
        if (row_instance_of(id.c_str()) == 0)
            last0 = id;
        else if (row_instance_of(id.c_str()) == 1)
            last1 = id;
    }
    // Must run before the lists are formatted, so that they can show the new level. With S0005 and
    // S0009 both of instance 0, found is 2, last1 stays empty, and S0009 alone is set to level 1.
    if (found >= 2)
        for (const std::string& id : {last0, last1})
            if (!id.empty())
                set_row_level(id.c_str(), 1);
    Head(c, code, length);
    // One text handed to all four calls, which are made in the order of kinds 0 to 3. Their
    // results follow each other in the element.
    std::string list;
    for (int kind = 0; kind < 4; ++kind)
        c.work += format_expected_functions(main_count, sub_count, list, kind);
    return c.work;
}

// ---- Battery and climate ----

std::string& write_climate_control(Central& c)
{
    const ClimateParameterSet* sets = climate_set_list();
    // Walks the linked list and takes the first set that has the cabinet's climate code and "NORM"
    // somewhere in its name. Two cabinets with the same climate code therefore write the same set
    // twice.
    auto find = [&](int k) -> const ClimateParameterSet*
    {
        for (const ClimateParameterSet* set = sets; set; set = set->next)
            if (std::strstr(set->set_name, "NORM") &&
                set->climate_code == Code(ConfigDefineCodes::climate_system + k))
                return set;
        return nullptr;
    };
    int count = 0;
    // Starts at 1 for the entry count. A set adds 17 and each parameter 6 plus its data bytes: one
    // set with parameters of 4 and 2 digits gives 1 + 17 + 8 + 7 = 33.
    int length = 1;
    // The entries are collected apart from the work text because the element head needs the final
    // length and the count, which are known only after the loop.
    std::string body;
    for (int k = 0; k < Cabinets(); ++k)
    {
        const ClimateParameterSet* set = find(k);
        if (!set)
            continue;
        ++count;
        // Keeps the loop inside the kClimateParams slots, whatever count the set states; a
        // negative count becomes 0.
        const int params = std::max(0, std::min(set->param_count, kClimateParams));
        append_format(body, "\"%s\"\t// ClimateName (16) \r\n", set->set_name);
        append_format(body, "%d\t\t// No of Entries (1) \r\n", params);
        length += 16 + 1;
        for (int j = 0; j < params; ++j)
        {
            // Two digits make one byte and the division drops an odd one: five digits give 2
            // bytes, and the data text below is cut to four digits to agree.
            const int bytes = static_cast<int>(std::strlen(set->param_values[j])) / 2;
            // The reader takes two digits a byte: an odd last digit has no byte and is left out.
            const std::string data(set->param_values[j], static_cast<std::size_t>(2 * bytes));
            if (data.size() != std::strlen(set->param_values[j]))
                Log().Write(
                    "WARNING: Climate parameter %s of %s has an odd number of digits, the last left out\r\n",
                    set->param_ids[j], set->set_name);
            append_format(body, "%s\t\t// Parameter Id (6) \r\n", set->param_ids[j]);
            append_format(body, "%d\t\t// Length (2) \r\n", bytes);
            append_format(body, "%s\t\t// Parameter Data (%d) \r\n", data.c_str(), bytes);
            length += 6 + bytes;
        }
    }
    // The length is what was written: a cabinet without a "NORM" set adds nothing.
    format_element_head(c.work, 49, length);
    // Goes to the variable counter and not through Head, because the fixed table of lengths cannot
    // know this size. Added to the normal counter, it would make the check sum fail.
    c.variable_counter += length + 3;
    append_format(c.work, "%d\t\t// No of Entries (1)\r\n", count);
    c.work += body;
    return c.work;
}

std::string& write_battery_time_test(Central& c)
{
    // The 24 bytes are 1 for the flag, 3 for the date, 4 for the time, 2 for the interval, six
    // backup times of 2 and 2 for the voltage.
    Head(c, 70, 24);
    append_format(c.work, "%d%s\r\n%s%s\r\n\"%s\"%s\r\n%d%s\r\n", 0, "\t\t// Test enabled (1)", "000000",
                  "\t\t// Date of first battery backup time test (3)", "0000",
                  "\t\t// Time of first battery backup time test (4)", 182,
                  "\t\t// Perform test every (n) day (2)");
    for (int i = 0; i < 6; ++i)
        append_format(c.work, "%d%s%d%s\r\n", 0, "\t\t// Expected backup time ", i, " (2)");
    append_format(c.work, "%d%s\r\n", 23000, "\t\t// Stop test at voltage (2)");
    return c.work;
}

std::string& write_environment(Central& c)
{
    return Single(c, 85, 145, "No of Entries (1)\r\n", 0);
}

std::string& write_cabinet_parameters_26_0(Central& c)
{
    // 329 bytes are one count and eight entries of 41, a profile byte and a 40-character
    // identifier, so the at most six cabinets written fit.
    Head(c, 93, 329);
    append_format(c.work, "%d \t\t// No of entries (1)\r\n", Cabinets());
    for (int k = 0; k < Cabinets(); ++k)
        append_format(c.work, "%d\t\t// %s\r\n%s\t\t// %s\r\n", climate_profile_index(),
                      "Climate Profile (1)", "\"\"", "Cabinet Identifier (40)");
    return c.work;
}

// Writes 100 of the last 200 climate values as two blocks of 50. Element 94 takes positions 1 to
// 50 and 101 to 150, element 115 takes 51 to 100 and 151 to 200, so together they cover each
// position once.
std::string& WriteCabinetProfiles(Central& c, int code, int first_half)
{
    const std::vector<ClimateProfileValue>& all = context().climate.values; // oldest first
    Head(c, code, 301);
    // Without any value there is nothing to pad with, and the lookup below would read past an
    // empty vector. The element then holds an entry count of 0 under its full declared length.
    if (all.empty())
    {
        append_format(c.work, "%d\t\t// %s\r\n", 0, "No of Entries (1)");
        return c.work;
    }
    append_format(c.work, "%d\t\t// %s\r\n", 2, "No of Entries (1)");
    const std::size_t used = std::min<std::size_t>(all.size(), kProfileValues);
    // Skips the oldest values when there are more than 200: with 250 stored values, position 1 is
    // the value at index 50.
    const std::size_t first = all.size() - used;
    // Number of missing values, filled at the front with the oldest one. With 150 values positions
    // 1 to 50 repeat index 0, position 51 is index 0 itself and position 200 is index 149.
    const std::size_t padding = kProfileValues - used;
    auto at = [&](int position) -> const ClimateProfileValue&
    {
        // Positions count from 1, so position 0 would wrap round to a huge index.
        const std::size_t p = static_cast<std::size_t>(position - 1);
        return p < padding ? all[first] : all[first + p - padding];
    };
    // The two starts lie 100 apart, half of the 200 positions. A first_half above 51 would run
    // past the last one.
    for (int start : {first_half, first_half + 100})
        for (int p = start; p < start + 50; ++p)
            append_format(c.work, "%s\t\t// %s\r\n", at(p).value.c_str(), at(p).name.c_str());
    return c.work;
}

std::string& write_battery_parameters_26_0(Central& c)
{
    // 1 for the outer count, 7 for the six values of kBattery and three profiles of 30 bytes make
    // 98. A row added to either table changes this sum.
    Head(c, 97, 98);
    append_format(c.work, "%d\t\t// %s\r\n", 1, "No of Entries (1)");
    // The last row is the number of profiles that follow. It must stay last and agree with the
    // three columns of kProfiles.
    static const struct
    {
        int value;
        const char* label;
    } kBattery[] = {{0, "Charging Mode (1)"},
                    {80, "Charge Max Current (2)"},
                    {60, "Battery Disconnect Temp (1)"},
                    {5, "Battery Disconnect Temp Cease Offset (1)"},
                    {1, "Battery Type (1)"},
                    {3, "No of Entries (1)"}};
    for (const auto& row : kBattery)
        append_format(c.work, "%d\t\t// %s\r\n", row.value, row.label);
    static const struct
    {
        const char* label;
        int values[3];
    } kProfiles[] = {{"Charging Voltage (3)", {-545, -545, -538}},
                     {"Temp Comp Voltage Slope (3)", {-96, -96, -96}},
                     {"NominalTemp (2)", {250, 250, 250}},
                     {"Temp Comp Min Voltage (3)", {-528, -528, -528}},
                     {"Temp Comp Max Voltage (3)", {-569, -569, -569}},
                     {"Increased Charge Voltage (3)", {-564, -564, -576}},
                     {"Boost Charge Time (1)", {5, 5, 8}},
                     {"Boost Charge Trigger Voltage (3)", {-470, -470, -470}},
                     {"Equalize Charge Time (1)", {4, 4, 4}},
                     {"Equalize Charge Cyclic Interval (2)", {30, 30, 30}},
                     {"Intermittent Charge Connect Voltage (3)", {-500, -500, -500}},
                     {"Intermittent Charge Connect Time (1)", {0, 0, 0}},
                     {"Intermittent Charge Disconnect Time (2)", {0, 0, 0}}};
    // Goes through the table column by column: all thirteen values of the first profile are
    // written before the second one begins.
    for (int p = 0; p < 3; ++p)
        for (const auto& row : kProfiles)
            append_format(c.work, "%d\t\t// %s\r\n", row.values[p], row.label);
    return c.work;
}

std::string& write_battery_test_parameters(Central& c)
{
    // The declared 20 bytes hold twelve months: 5 for the first four values, 1 for the count, 12
    // for the months and 2 for the start time. Two months are written, 3 and 9.
    Head(c, 124, 20);
    append_format(c.work, "%d\t\t// %s\r\n%d\t\t// %s\r\n%d\t\t// %s\r\n%d\t\t// %s\r\n", 60,
                  "MinimumBackupTime (2)", 70, "MinimumStateOfHealth (1)", 2, "TestMode (1)", 25,
                  "TestStartDay (1)");
    // Must equal the number of month lines written next.
    append_format(c.work, "%d\t\t// No of Entries (1)\r\n", 2);
    append_format(c.work, "%d\t\t// Month (1)\r\n%d\t\t// Month (1)\r\n", 3, 9);
    append_format(c.work, "%s\t\t// %s\r\n", "0100", "TestStartTime (2)");
    return c.work;
}

std::string& write_battery_parameters_52_0(Central& c)
{
    Head(c, 147, 7);
    append_format(c.work, "%d\t\t// %s\r\n%s\t\t// %s\r\n%s\t\t// %s\r\n", 60,
                  "Battery Disconnect High Temp (1)", "-570", "Elevated Charge Voltage (2)", "-545",
                  "Float Charge Voltage (2)");
    return c.work;
}

// ---- Identity, power and radio capacity ----

std::string& write_kolm_system_type(Central& c)
{
    // The band goes through system_type_of first, because for some cabinet types the file's system
    // type differs from the station band.
    return Single(c, 24, 1, "System Type\r\n", system_type_of(c.band));
}

std::string& write_kolm_installation_state(Central& c)
{
    Head(c, 27, 12);
    append_format(c.work, "%s%s\r\n%s%s\r\n%s%s\r\n%s%s\r\n", "000000", "\t\t// Defined Date", "000000",
                  "\t\t// Installation Date", "000000", "\t\t// Site Acceptance Date", "000000",
                  "\t\t// Maintance Date");
    return c.work;
}

// A line of the test template: the comment begins at a column set by the width of the value.
void TestLine(std::string& out, const char* value, const char* label)
{
    const std::size_t n = std::strlen(value);
    const std::size_t column = n <= 1 ? 4 : (n <= 3 ? 6 : (n == 4 ? 8 : 10));
    out += value;
    out.append(column - n, ' ');
    out += "// ";
    out += label;
    out += "\r\n";
}

// The status block that closes each test, 50 bytes by its labels: 5 for the circumstances, five
// phases of 5 and five results of 4.
void TestStatus(std::string& out)
{
    TestLine(out, "\"NYYYY\"", "Test Circumstance (5)");
    TestLine(out, "", "Test Status (25)");
    for (const char* phase :
         {"Production (5)", "Installation (5)", "Site Acceptance (5)", "Operational (5)", "Maintenance (5)"})
    {
        TestLine(out, "", phase);
        TestLine(out, "0", "Perf./Not Perf. (1)");
        TestLine(out, "\"H\"", "By Halvex/By Oper. (1)");
        TestLine(out, "000000", "Perf. Date (3)");
    }
    TestLine(out, "", "Test Result (20)");
    TestLine(out, "0", "Production Result (4)");
    TestLine(out, "0", "Installation Result (4)");
    TestLine(out, "0", "Site Accept Result (4)");
    TestLine(out, "0", "Operation Result (4)");
    TestLine(out, "0", "Maintenence Result (4)");
}

// The opening block of a test, 24 bytes by its labels. The values passed as entries must match the
// number of parameters the caller writes after it.
void TestHead(std::string& out, const char* id, const char* name, const char* configuration,
              const char* interval, const char* parameters, const char* entries)
{
    TestLine(out, "", "Test Type (16)");
    TestLine(out, id, "Test ID (4)");
    TestLine(out, name, "Test Name (8)");
    TestLine(out, "0", "Exec./Not Exec. (1)");
    TestLine(out, "1", "Int./Ext. (1)");
    TestLine(out, "0", "Perm./Not Perm. (1)");
    TestLine(out, "0", "Int.Test/Not Int.Test (1)");
    TestLine(out, "", configuration);
    TestLine(out, interval, "Interval (4)");
    TestLine(out, "0", "Int.On/Int.Off (1)");
    TestLine(out, "0", "Subj.On/Subj.Off (1)");
    TestLine(out, "0", "Idle On/Idle Off (1)");
    TestLine(out, "", parameters);
    TestLine(out, entries, "No. of Entries (1)");
}

std::string& write_kolm_test(Central& c)
{
    // Id, length in bytes and data. The data must have two digits for each byte of the length, as
    // in "2" with "0000".
    static const char* const kParameters[][3] = {
        {"RD3001", "1", "03"},   {"RD3002", "1", "23"}, {"RD3003", "2", "0000"}, {"RD3004", "1", "01"},
        {"RD3005", "1", "00"},   {"RD3006", "1", "00"}, {"RD3007", "1", "01"},   {"RD3008", "1", "02"},
        {"RD3009", "2", "0000"}, {"RD3010", "1", "01"}, {"TD3001", "1", "E9"},   {"TD3002", "1", "80"},
        {"TD3003", "1", "14"},   {"TD3004", "1", "0A"}, {"TD3005", "1", "0A"},   {"TD3006", "1", "32"},
        {"TD3007", "1", "01"},   {"TD3008", "1", "00"}, {"TD3009", "1", "00"},   {"TD3010", "1", "00"},
        {"TD3011", "1", "03"},   {"TD3012", "1", "00"}, {"TD3013", "1", "02"},   {"TD3014", "1", "01"},
        {"TD3015", "1", "0A"},   {"TD3016", "1", "01"}, {"TD3017", "1", "00"},   {"TD3018", "1", "00"},
        {"TD3019", "1", "00"},   {"TD3020", "1", "01"}};
    // The 376 bytes are 1 for the number of tests, 286 for the first test (24 of head, 212 of
    // parameters, 50 of status) and 89 for the second (24, 15 and 50).
    Head(c, 32, 376);
    TestLine(c.work, "2", "Number of Entries (1)");
    // The "30" is the number of rows in kParameters as text. The two do not follow each other, so
    // a row added to the table needs this changed as well, and the element length too.
    TestHead(c.work, "OD2001", "\"RF LOOP\"", "Test Configuration", "00000500", "Configuration Par. (140)",
             "30");
    for (const auto& parameter : kParameters)
    {
        TestLine(c.work, parameter[0], "Id (4)");
        TestLine(c.work, parameter[1], "Length (2)");
        TestLine(c.work, parameter[2], "Data (1)");
    }
    TestStatus(c.work);
    TestHead(c.work, "OD2002", "\"VSOPWR\"", "Test Configuration (23)", "00000000", "Configuration Par. (20)",
             "2");
    TestLine(c.work, "RD3011", "Id (4)");
    TestLine(c.work, "2", "Length (2)");
    // Chooses the data of RD3011 by the station band itself, not by the result of system_type_of.
    // All the values have four digits, as the length of 2 written above requires.
    switch (c.band)
    {
    case 1:
        c.work += "02BB\t\t// Data (2) DCS 1800\r\n";
        break;
    case 2:
        c.work += "0295\t\t// Data (2) PCS 1900\r\n";
        break;
    case 4:
        c.work += "0000\t\t// Data (2) GSM 450 \r\n";
        break;
    case 8:
        c.work += "003E\t\t// Data (2) GSM 900 \r\n";
        break;
    case 16:
        c.work += "00BE\t\t// Data (2) GSM 800 \r\n";
        break;
    default:
        // Any other band, 9 for example, still writes four digits, so that the element keeps its
        // length.
        c.work += "0000\t\t// Data (2) UNDEFINED SYSTEM TYPE!!\r\n";
        break;
    }
    TestLine(c.work, "RD3012", "Id (4)");
    TestLine(c.work, "1", "Length (2)");
    TestLine(c.work, "23", "Data (2)");
    TestStatus(c.work);
    return c.work;
}

std::string& write_kolm_load_file_id(Central& c)
{
    Head(c, 34, 1);
    append_format(c.work, "\"%c\"\t\t// First Allowed BTS SW Revision (1)\r\n", sw_revision());
    return c.work;
}

std::string& write_kolm_system_voltage(Central& c)
{
    Head(c, 61, 13);
    append_format(c.work, "%d\t\t%s\r\n", Cabinets(), "// No of Entries (1)");
    for (int k = 0; k < Cabinets(); ++k)
        append_format(c.work, "%d\t\t%s\r\n", 27200, "// System Voltage (2)");
    return c.work;
}

// Builds one letter per TRX instance, 'N' unless a row of function type 1 says otherwise. The
// letter's place in the text is the instance, not the row number.
std::string& write_kolm_4wrd(Central& c)
{
    std::string flags(kTrxInstances, 'N');
    for (int n = 0; n <= 30; ++n)
    {
        const std::string id = RowId('M', n);
        if (!row_exists(id.c_str()) || FuncTypeOf(id) != 1)
            continue;
        const int instance = row_instance_of(id.c_str());
        // The instance becomes an index into a text of twelve characters, so one outside it is
        // logged and left out while the rest of the element is still written.
        if (instance < 0 || instance >= kTrxInstances)
        {
            Log().Write("ERROR: %s of instance %d has no place in the 4WRD capability\r\n", id.c_str(),
                        instance);
            continue;
        }
        // If two rows have the same instance, the one with the higher row number wins.
        flags[static_cast<std::size_t>(instance)] = row_band_flag_of(id.c_str());
    }
    Head(c, 80, 12);
    append_format(c.work, " \"%s\"%s\r\n", flags.c_str(), "\t\t//Kolm 4WRD Capability");
    return c.work;
}

std::string& write_kolm_new_cab_handling(Central& c)
{
    // One cabinet is enough to set the flag for the whole station. A cabinet type without revision
    // limits leaves it unchanged.
    int flag = 0;
    for (int k = 0; k < Cabinets(); ++k)
        if (const CabinetRevisionLimits* limits = LimitsOf(Code(ConfigDefineCodes::cabinet_type + k)))
            flag |= limits->new_cab_handling == 1 ? 1 : 0;
    return Labelled(c, 88, 1, flag, "Flag");
}

// Reads the position texts of all configured systems into twelve slots of two characters; a slot
// that no text names stays "--". Systems are read sector by sector, and a later one overwrites the
// slots of an earlier one.
std::string& write_kolm_rx_antenna_way_mappings(Central& c)
{
    std::array<std::string, 12> slots;
    slots.fill("--");
    for (int s = 0; s < 3; ++s)
        for (int a = 0; a < 4; ++a)
        {
            const int code = model_trx_code(s, a);
            std::string text;
            if (code == 0 || position_text_of(code, text) != 1)
                continue;
            std::size_t i = 0;
            // The text is a run of pairs, a slot of one or two digits and then two characters:
            // "0A110B1" puts "A1" into slot 0 and "B1" into slot 10. Reading stops at the first
            // pair that does not begin with a digit.
            while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
            {
                int slot = text[i] - '0';
                ++i;
                if (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
                    slot = slot * 10 + (text[i++] - '0');
                // A slot number without two characters after it ends the reading, and the pairs
                // before it are kept.
                if (i + 2 > text.size())
                    break;
                // Slots above 11 are skipped, not fatal: their two characters are still stepped
                // over, so the next pair is read correctly.
                if (slot < 12)
                    slots[static_cast<std::size_t>(slot)] = text.substr(i, 2);
                i += 2;
            }
        }
    Head(c, 92, 25);
    append_format(c.work, "%d\t\t// No of Entries\r\n", 12);
    for (const std::string& slot : slots)
        append_format(c.work, "\"%s\"\t\t// Rx way mapping\r\n", slot.c_str());
    return c.work;
}

std::string& write_kolm_power_supply(Central& c)
{
    // The 11 bytes are three levels of 3 and two cease offsets of 1.
    Head(c, 95, 11);
    append_format(c.work, "%s\t\t// %s\r\n%d\t\t// %s\r\n%s\t\t// %s\r\n%d\t\t// %s\r\n%s\t\t// %s\r\n",
                  "-545", "Nominal Voltage (3)", 5, "System Overvoltage Alarm Cease Offset (1)", "-575",
                  "System Overvoltage Alarm Level (3)", 30, "System Undervoltage Alarm Cease Offset (1)",
                  "-475", "System Undervoltage Alarm Level (3)");
    return c.work;
}

std::string& write_kolm_power_distribution(Central& c)
{
    Head(c, 96, 7);
    append_format(c.work, "%s\t\t// %s\r\n%s\t\t// %s\r\n%d\t\t// %s\r\n", "-460",
                  "Main Load Undervoltage Disconnect (3)", "-450",
                  "Priority Load Undervoltage Disconnect (3)", 70,
                  "Undervoltage Disconnect Cease Offset (1)");
    return c.work;
}

// Counts the rows M0001 to M0062 of function type 153. Elements 105 and 116 both use this number,
// so they agree on whether there are any entries.
int MctrCount()
{
    int n = 0;
    for (int i = 1; i <= 62; ++i)
    {
        const std::string id = RowId('M', i);
        n += row_exists(id.c_str()) && FuncTypeOf(id) == 153 ? 1 : 0;
    }
    return n;
}

std::string& write_kolm_mctr_configuration(Central& c)
{
    const int n = MctrCount();
    // The length of 62 is that of the filled form: a count with twelve 2-byte values, then a count
    // with twelve entries of 3 bytes. It is declared even when the number is 0 and one line is all
    // that follows.
    Head(c, 105, 62);
    append_format(c.work, "%d\t\t// No of Entries (1)\r\n", n >= 1 ? 12 : 0);
    if (n == 0)
        return c.work;
    // One entry per possible unit: with two units the first two hold 480 and the other ten the
    // filler 65535.
    for (int i = 0; i < 12; ++i)
        append_format(c.work, "%d\t\t// MaxPowerSetting (1)\r\n", i < n ? 480 : 65535);
    append_format(c.work, "%d\t\t// No of Entries (1)\r\n", 12);
    // Each unit owns three entries in a row. With two units entries 0 to 5 hold 430 with instances
    // 0, 0, 0, 1, 1, 1; from entry 6 on the power is 65535, while the instance goes on counting.
    for (int j = 0; j < 12; ++j)
        append_format(c.work, "%d\t\t// MaxPowerSetting (1)\r\n%d\t\t// Instance_Data (1)\r\n",
                      j < 3 * n ? 430 : 65535, j / 3);
    return c.work;
}

std::string& write_kolm_mctr_capabilities(Central& c)
{
    // Either no entries or all twelve: the number of units does not matter beyond being at least
    // one.
    const int count = MctrCount() >= 1 ? 12 : 0;
    Head(c, 116, 25);
    append_format(c.work, "%d\t\t// No of Entries (1)\r\n", count);
    for (int i = 0; i < count; ++i)
        append_format(c.work, "%d\t\t// MCTR Capabilities (2)\r\n", 0);
    return c.work;
}

std::string& write_kolm_mctr_configuration_31_0(Central& c)
{
    // Same 62-byte form as element 105, but with twelve zero entries in both lists whether or not
    // the station has such units.
    Head(c, 118, 62);
    append_format(c.work, "%d\t\t// No of MCTR Entries (1)\r\n", 12);
    for (int i = 0; i < 12; ++i)
        append_format(c.work, "%d\t\t// Max power setting (2)\r\n", 0);
    append_format(c.work, "%d\t\t// No of TRX Entries (1)\r\n", 12);
    for (int i = 0; i < 12; ++i)
        append_format(c.work, "%d\t\t// Max power setting (2)\r\n%d\t\t// Instance Data (1)\r\n", 0, 0);
    return c.work;
}

// Writes twelve pairs of zeros for elements 119 and 152, which differ in code, length and labels.
// For 119 the length is 1 + 12 * 2 = 25.
std::string& WriteRelation(Central& c, int code, int length, const char* count_label, const char* index_label)
{
    Head(c, code, length);
    append_format(c.work, "%d\t\t// %s\r\n", 12, count_label);
    for (int i = 0; i < 12; ++i)
        append_format(c.work, "%d\t\t// RE instance (1)\r\n%d\t\t// %s\r\n", 0, 0, index_label);
    return c.work;
}

// ---- Transmission and synchronisation ----

std::string& write_kolm_transmission_interface(Central& c)
{
    const int transmission = Code(ConfigDefineCodes::transmission);
    const int cabinet0 = Code(ConfigDefineCodes::cabinet_type);
    // Three cabinet types, found by their registered names, get topology 2 and every other type
    // gets 1. Only the first cabinet is looked at.
    const int topology = cabinet0 == RegistryCode(kTableCabinet, "Goba") ||
                                 cabinet0 == RegistryCode(kTableCabinet, "Gupa") ||
                                 cabinet0 == RegistryCode(kTableCabinet, "Hiva")
                             ? 2
                             : 1;
    // kolm's reader takes the LBO settings for DS1 only and the E1 settings for every other type (IP
    // among them), so IP is written in the E1 form, or its file would be refused.
    const bool e1 = transmission != lookup_code_by_name(kTableTransmission, "DS1");
    Head(c, 31, 12);
    // The two forms share the TEI, interface type, PCM-A and PCM-B values and the closing
    // topology. In between, E1 has CRC-4 and the spare bits where DS1 has two LBO values.
    if (e1)
    {
        append_format(c.work, "%d\t\t// TEI (DXU)\r\n%d%s", 62, transmission,
                      "\t\t// Transmision Interface Type");
        // The leading line end belongs to the interface type line, which was written without one.
        // Removing it would join two values on one line.
        append_format(c.work, "\r\n%d\t\t// PCM-A\r\n%d\t\t// PCM-B\r\n", 1, 0);
        append_format(c.work, "%d\t\t// CRC-4\r\n\"%s\"%s\r\n", c.qorv_link, "11111", "\t\t// Spare bits");
    }
    else
    {
        append_format(c.work, "%d\t\t// TEI (DXU)\r\n", 62);
        append_format(c.work, "%d\t\t// Transmision Interface Type\r\n", transmission);
        append_format(c.work, "%d\t\t// PCM-A\r\n%d\t\t// PCM-B\r\n", 1, 0);
        append_format(c.work, "%d\t\t// LBO-A\r\n%d\t\t// LBO-B\r\n", 1, 1);
    }
    append_format(c.work, "%d\t\t// Network Topology\r\n", topology);
    return c.work;
}

std::string& write_kolm_tnom_information(Central& c)
{
    // The last timeslot of the line type: 24 on DS1 and 31 on everything else, the same division
    // as in element 31.
    const int timeslot =
        Code(ConfigDefineCodes::transmission) == lookup_code_by_name(kTableTransmission, "DS1") ? 24 : 31;
    Head(c, 36, 4);
    append_format(c.work, "%d\t\t// %s\r\n%d\t\t// %s\r\n%d\t\t// %s\r\n", 0, "TNOM usage", timeslot,
                  "TNOM timeslot", 1, "TNOM node id");
    return c.work;
}

std::string& write_kolm_transmission_add_6_0(Central& c)
{
    Head(c, 39, 2);
    append_format(c.work, "%d\t\t// %s\r\n%d\t\t// %s\r\n", 1,
                  "Reciever Sensivity-A value (Only for G703 Transm) (1)", 1,
                  "Reciever Sensivity-B value (Only for G703 Transm) (1)");
    return c.work;
}

std::string& write_kolm_transmission_add_10_0(Central& c)
{
    Head(c, 60, 6);
    append_format(c.work, "%d\t\t%s\r\n%d\t\t%s\r\n", 0, "// PCM-C", 0, "// PCM-D");
    append_format(c.work, "%d\t\t%s\r\n%d\t\t%s\r\n", 1,
                  "// Reciever Sensivity-C value (Only for G703 Transm) (1)", 1,
                  "// Reciever Sensivity-D value (Only for G703 Transm) (1)");
    append_format(c.work, "%d\t\t// LBO-A\r\n%d\t\t// LBO-B\r\n", 1, 1);
    return c.work;
}

std::string& write_kolm_tf_compensation_value(Central& c)
{
    Head(c, 41, 4);
    append_format(c.work, "%d\t\t// TF Compensation Value (0)\r\n%d\t\t// %s\r\n", 0, 2,
                  "Configuration source");
    return c.work;
}

// Four entries of an interface number and a six-character revision make 4 * 7 + 1 = 29 bytes. The
// revisions must come in the order of kInterfaces, because the index joins the two.
std::string& WriteRunningMode(Central& c, int code, const char* const revisions[4])
{
    static const char* const kInterfaces[] = {"OML", "RSL", "GSL", "TRA"};
    Head(c, code, 29);
    append_format(c.work, "%d\t\t// No of Entries (4)\r\n", 4);
    for (int i = 0; i < 4; ++i)
        append_format(c.work, "%d\t\t// %s\r\n\"%s\"\t// IWD Revision\r\n", i, kInterfaces[i], revisions[i]);
    return c.work;
}

// ---- Shelves, nodes and hub positions ----

bool HubEc()
{
    return InSet(Code(ConfigDefineCodes::cabinet_type), {51, 56, 58});
}

std::string& write_kolm_node_control_26_0(Central& c)
{
    Head(c, 101, 770);
    append_format(c.work, "%d\t\t// %s\r\n%d\t\t// %s\r\n%s\t\t// %s\r\n%d\t\t// %s\r\n", 1,
                  "Support System Control (1)", HubEc() ? 18 : 8, "HubPosition", "\"\"", "Logical Name (255)",
                  0, "No of Entries (1)");
    return c.work;
}

std::string& write_kolm_node_control_28_0(Central& c)
{
    // Repeats the fields of element 101 and adds the HDLC address between the hub position and the
    // name. From revision 173 on the file carries both, so a changed hub position must reach both.
    Head(c, 109, 2065);
    append_format(c.work, "%d\t\t// %s\r\n%d\t\t// %s\r\n%d\t\t// %s\r\n%s\t\t// %s\r\n%d\t\t// %s\r\n", 1,
                  "Support System Control (1)", HubEc() ? 18 : 8, "HubPosition (1)", HubEc() ? 252 : 251,
                  "HDLC Address (1)", "\"\"", "Logical Name (255)", 0, "No of Entries (1)");
    return c.work;
}

// The layout tables fill this by position, so the order of the fields cannot change without
// rewriting every table.
struct Shelf
{
    int orientation;
    const char* content;
    int positions;
    int position;
    int cabinet;
    int shelf;
};

// The fixed shelf layouts of element 102; the first cabinet's type and power system choose one.
const Shelf kShelvesA[] = {{0, "", 14, 1, 0, 0},      {1, "POWER", 1, 11, 0, 1},  {0, "DU-RU", 14, 21, 0, 2},
                           {1, "POWER", 1, 31, 0, 3}, {0, "DU-RU", 14, 41, 0, 4}, {1, "POWER", 1, 51, 0, 5}};
const Shelf kShelvesB[] = {{0, "DU-RU", 14, 1, 0, 0}, {1, "POWER", 1, 11, 0, 1}, {0, "DU-RU", 14, 21, 0, 2},
                           {1, "POWER", 1, 31, 0, 3}, {0, "POWER", 9, 41, 0, 4}, {1, "", 1, 51, 0, 5}};
const Shelf kShelvesC[] = {
    {0, "DU", 3, 1, 0, 0}, {1, "", 2, 2, 0, 1}, {1, "DU-RU", 14, 12, 0, 2}, {0, "POWER", 9, 22, 0, 3}};
const Shelf kShelvesD[] = {{0, "DU-RU", 14, 1, 0, 0},  {1, "POWER", 9, 2, 0, 2}, {0, "DU-RU", 14, 3, 0, 3},
                           {0, "DU-RU", 14, 11, 0, 4}, {1, "DU", 2, 13, 0, 5},   {0, "DU-RU", 14, 23, 0, 6}};
const Shelf kShelvesE[] = {{1, "DU", 2, 1, 0, 0}, {0, "DU-RU", 14, 11, 0, 1}, {1, "POWER", 1, 21, 0, 2}};
const Shelf kShelvesF[] = {{1, "DU", 2, 1, 0, 0}};
const Shelf kShelvesG[] = {{0, "DU", 4, 2, 0, 1}, {1, "POWER", 9, 1, 0, 0}};
const Shelf kShelvesH[] = {{0, "DU-POWER", 6, 2, 0, 2}};
const Shelf kShelvesI[] = {{0, "DU-RU", 16, 1, 0, 0},
                           {1, "POWER", 1, 11, 0, 0},
                           {0, "DU-RU", 16, 21, 0, 0},
                           {1, "POWER", 1, 31, 0, 0},
                           {0, "POWER", 16, 41, 0, 0}};
const Shelf kShelvesJ[] = {{0, "DU", 14, 1, 0, 0}, {1, "POWER", 1, 11, 0, 0}};

// Each value is an index into shelf_layout_table, so both must list the layouts in the same order.
enum ShelfLayout
{
    kLayoutA,
    kLayoutB,
    kLayoutC,
    kLayoutD,
    kLayoutE,
    kLayoutF,
    kLayoutG,
    kLayoutH,
    kLayoutI,
    kLayoutJ,
};

// Spans over the constant arrays above, so each layout keeps its own number of shelves without a
// separate count.
const std::span<const Shelf> shelf_layout_table[] = {kShelvesA, kShelvesB, kShelvesC, kShelvesD, kShelvesE,
                                                     kShelvesF, kShelvesG, kShelvesH, kShelvesI, kShelvesJ};

std::string& write_kolm_shelf_info(Central& c)
{
    const int type = Code(ConfigDefineCodes::cabinet_type);
    const int power = Code(ConfigDefineCodes::power_system);
    std::vector<Shelf> shelves;
    // Copies the layout into the local list, which may then be changed for this station without
    // touching the shared table.
    auto use = [&](ShelfLayout layout)
    { shelves.assign(shelf_layout_table[layout].begin(), shelf_layout_table[layout].end()); };
    // The first match decides, so a case that also tests the power system stands before the
    // general one for the same types. A cabinet type that matches nothing leaves the list empty
    // and the element is written with 0 entries.
    if (type == 52 || type == 54)
        use(kLayoutC);
    else if (type == 48 || type == 55)
    {
        use(kLayoutD);
        // With power system 38 the first shelf of this layout, "DU-RU" with 14 positions, becomes
        // a "POWER" shelf with 9. The other five shelves stay.
        if (power == 38)
            shelves[0].content = "POWER", shelves[0].positions = 9;
    }
    else if ((type == 50 || type == 53) && power == 33)
        use(kLayoutA);
    else if (type == 50 || type == 53)
        use(kLayoutB);
    else if (type == 56 || type == 58)
        use(kLayoutE);
    else if (type == 51)
        use(kLayoutF);
    else if (type == 57 && power != 33)
        use(kLayoutG);
    else if (type == 57)
        use(kLayoutH);
    else if (type >= 59 && type <= 62)
        use(kLayoutI);
    else if (type == 63)
        use(kLayoutJ);
    // Room for fifty shelves of 41 bytes, a 36-character content and five single bytes, plus the
    // count: 2051. The longest layout has six.
    Head(c, 102, 2051);
    append_format(c.work, "%d\t\t// No of Entries (1)\r\n", static_cast<int>(shelves.size()));
    for (const Shelf& s : shelves)
        append_format(c.work,
                      "%d\t\t// ShelfBoardOrientation (1) \r\n\"%s\"\t\t// ShelfContent (36) \r\n%d\t\t// "
                      "ShelfNoOfPositions (1) \r\n%d\t\t// ShelfPositionInCabinet (1) \r\n%d\t\t// "
                      "Cabinet_Position (1) "
                      "\r\n%d\t\t// Shelf_Position (1) \r\n",
                      s.orientation, s.content, s.positions, s.position, s.cabinet, s.shelf);
    return c.work;
}

std::string& write_kolm_node_information(Central& c)
{
    Head(c, 110, 255);
    append_format(c.work, "\"%s\"\t// Full Distinguished Name (255)\r\n", "NOT AVAILABLE");
    return c.work;
}

std::string& write_kolm_shared_cabinet_parameters(Central& c)
{
    Head(c, 145, 38);
    c.work += "\"\"\t\t// Shared Cabinet Identifier (38)\r\n";
    return c.work;
}

std::string& write_kolm_su_attributes(Central& c)
{
    Head(c, 151, 4080);
    c.work += "\r\n";
    for (int i = 0; i < 30; ++i)
        c.work += "255 // SU Instance\r\n0 // Provided Service\r\n0 // Number of Reserved by\r\n0 // Number "
                  "of Address "
                  "Info\r\n";
    return c.work;
}

// ---- Alarms, antennas and fixed lists ----

std::string& write_alarm_port_configuration(Central& c)
{
    struct Port
    {
        int func, instance, port_instance, port_id;
    };
    // Collected first and written later, because the entry count precedes the entries and may
    // still be cut.
    std::vector<Port> ports;
    // Port ids run on over the rows in their order. A type 142 row of instance 0 followed by one
    // of type 143 gives id 0, then ids 1 and 2.
    int port = 0;
    for (int n = 0; n <= 62; ++n)
    {
        const std::string id = RowId('S', n);
        if (!row_exists(id.c_str()))
            continue;
        const int func = FuncTypeOf(id);
        const int instance = row_instance_of(id.c_str());
        // Type 142 gives one port and only for instance 0, while each row of type 143 gives two,
        // with port instances 1 and 2.
        if (func == 142 && instance == 0)
            ports.push_back({142, 0, 0, port++});
        else if (func == 143)
        {
            ports.push_back({143, instance, 1, port});
            ports.push_back({143, instance, 2, port + 1});
            port += 2;
        }
    }
    // The element's 25 bytes hold six entries of four. Further ports are dropped from the end,
    // that is, those of the highest row numbers, and the log tells how many there were.
    if (ports.size() > static_cast<std::size_t>(kAlarmPorts))
    {
        Log().Write("ERROR: %zu alarm ports, the first %d written\r\n", ports.size(), kAlarmPorts);
        ports.resize(kAlarmPorts);
    }
    Head(c, 98, 25);
    append_format(c.work, "%d\t\t// %s\r\n", static_cast<int>(ports.size()), "No of Entries (1)");
    for (const Port& p : ports)
        append_format(c.work, "%d\t\t// %s\r\n%d\t\t// %s\r\n%d\t\t// %s\r\n%d\t\t// %s\r\n", p.func,
                      "FuncType (1)", p.instance, "Instance_Data (1)", p.port_instance, "PortInst (1)",
                      p.port_id, "PortId (1)");
    return c.work;
}

std::string& write_antenna_system_type(Central& c)
{
    std::array<int, kTrxInstances> types;
    // 255 marks an instance that no row fills.
    types.fill(255);
    // Rows of type 153 always count. Those of type 1 count only when the first cabinet's type does
    // not use instance links.
    const bool func1 = !cabinet_uses_instance_links(Code(ConfigDefineCodes::cabinet_type));
    for (int n = 0; n <= 62; ++n)
    {
        const std::string id = RowId('M', n);
        if (!row_exists(id.c_str()))
            continue;
        const int func = FuncTypeOf(id);
        if (func != 153 && !(func == 1 && func1))
            continue;
        const int instance = row_instance_of(id.c_str());
        // Guards the array of twelve against an instance that is missing or too high. The row is
        // logged and the other instances are still written.
        if (instance < 0 || instance >= kTrxInstances)
        {
            Log().Write("ERROR: %s of instance %d has no place in the antenna system types\r\n", id.c_str(),
                        instance);
            continue;
        }
        types[static_cast<std::size_t>(instance)] = row_band_code_of(id.c_str());
    }
    Head(c, 79, 13);
    append_format(c.work, "%d%s\r\n", 12, "\t\t// No of Entries (1)");
    for (int i = 0; i < kTrxInstances; ++i)
        append_format(c.work, "%d\t\t// System type TRX %d\r\n", types[static_cast<std::size_t>(i)], i);
    return c.work;
}

std::string& write_external_inlets(Central& c)
{
    // The first cabinet decides for all: if its type has no revision limits, no entry is written,
    // even when later cabinets have some.
    const bool first = Cabinets() > 0 && LimitsOf(Code(ConfigDefineCodes::cabinet_type)) != nullptr;
    const int entries = first ? Cabinets() : 0;
    Head(c, 86, 7);
    append_format(c.work, "%d\t\t// No of Entries (1)\r\n", entries);
    for (int k = 0; k < entries; ++k)
    {
        const CabinetRevisionLimits* limits = LimitsOf(Code(ConfigDefineCodes::cabinet_type + k));
        int inlets = limits ? limits->inlet_count : 255;
        // A cabinet of type 12 in second or later place has no inlets, whatever its limits say; as
        // the first cabinet it keeps the number from its limits.
        if (k > 0 && Code(ConfigDefineCodes::cabinet_type + k) == 12)
            inlets = 0;
        append_format(c.work, "%d\t\t// No of Inlets (1)\r\n", inlets);
    }
    return c.work;
}

std::string& write_extended_rf_cable_supervision(Central& c)
{
    // 255 stays for a station without cabinets. Otherwise the last cabinet alone decides, and a
    // type without limits gives 0.
    int flag = 255;
    if (Cabinets() > 0)
    {
        const CabinetRevisionLimits* limits =
            LimitsOf(Code(ConfigDefineCodes::cabinet_type + Cabinets() - 1));
        flag = limits ? limits->extended_rf_cable_supervision : 0;
    }
    return Labelled(c, 89, 1, flag, "Flag");
}

std::string& write_antenna_supervision(Central& c)
{
    int counts[3];
    const int sectors = SectorCounts(counts);
    // Called directly and not through Head, because the head states the room of 76 bytes while the
    // counter must get the size of what is written.
    format_element_head(c.work, 91, 76);
    // Grows as the entries are written: 1 for the number of sectors, 1 per sector and 12 per
    // system. Two sectors with one system each give 27, which adds 30 to the counter.
    int size = 1;
    append_format(c.work, "%d\t\t// No of Sectors\r\n", sectors);
    for (int s = 0; s < sectors; ++s)
    {
        append_format(c.work, "%d\t\t// No of entries\r\n", counts[s]);
        size += 1;
        for (int a = 0; a < counts[s]; ++a)
        {
            // Receive diversity 1 or 2 gives the second path an imbalance limit of 60. Any other
            // value writes 255, as the first path has in all cases.
            const int diversity = model_trx_rx_diversity(s, a);
            append_format(
                c.work,
                "%d\t\t// RX_PathImbalance1\r\n%d\t\t// RX_PathImbalance2\r\n288\t\t// Supervision Windows "
                "Size\r\n7000\t\t// Minimum Number Of Measurements\r\n",
                255, diversity == 1 || diversity == 2 ? 60 : 255);
            size += 12;
        }
    }
    c.counter += size + 3;
    return c.work;
}

// ---- Elements of one line or a fixed form ----

const char* const kRunning7[] = {"G12R03", "G01R06", "000000", "G01R03"};
// Revisions for OML, RSL, GSL and TRA in that order, each of six characters, as the 29-byte length
// of WriteRunningMode requires.
const char* const kRunning12[] = {"G12R07", "G01R10", "G01R02", "G01R05"};

std::string& write_external_alarm(Central& c)
{
    // No entry is written, yet the full 1057 bytes are declared and counted. The elements below
    // with an entry count of 0 work the same way.
    return Single(c, 25, 1057, kNoOfEntries, 0);
}

std::string& write_antenna_system_configuration(Central& c)
{
    return Single(c, 26, 1159, kNoOfEntries, 0);
}

std::string& write_kolm_remote_connection(Central& c)
{
    return Single(c, 28, 2, "Starting ICP\r\n", 4);
}

std::string& write_kolm_sync_source(Central& c)
{
    return Single(c, 30, 1, "Sync Source\r\n", 0);
}

std::string& write_kolm_transmission_add_3_0(Central& c)
{
    return Labelled(c, 33, 1, 1, "Info about FDL-link usage (Only for DS1 Transm) (1)");
}

std::string& write_arae_supervision_4_0(Central& c)
{
    return Single(c, 35, 81, kNoOfEntries, 0);
}

std::string& write_external_alarm_5_0(Central& c)
{
    return Single(c, 37, 1057, kNoOfEntries, 0);
}

std::string& write_arae_supervision_5_0(Central& c)
{
    return Single(c, 38, 81, kNoOfEntries, 0);
}

std::string& write_kolm_running_mode_7_0(Central& c)
{
    return WriteRunningMode(c, 40, kRunning7);
}

std::string& write_esb_delay_value(Central& c)
{
    return Single(c, 43, 2, "ESB Delay Value (0)\r\n", 0);
}

std::string& write_antenna_hopping_state(Central& c)
{
    return Labelled(c, 62, 1, 0, "State");
}

std::string& write_kolm_running_mode_12_0(Central& c)
{
    return WriteRunningMode(c, 71, kRunning12);
}

std::string& write_gps_data(Central& c)
{
    Head(c, 72, 5);
    append_format(c.work, "%d%s\r\n%d%s\r\n%d%s\r\n", 0, "\t\t// GPS Present (1)", 0,
                  "\t\t// GPS RX delay (2)", 0, "\t\t// GPS RX DXU delay (2)");
    return c.work;
}

std::string& write_kolm_tf_holdover_mode(Central& c)
{
    return Labelled(c, 75, 1, 0, "Kolm TF Holdover Mode Value");
}

std::string& write_esb_delay_list(Central& c)
{
    return Single(c, 83, 61, kNoOfEntries, 0);
}

std::string& write_kolm_qorv(Central& c)
{
    // Writes the equipment code itself, unlike element 31, which writes c.qorv_link and so also
    // depends on the transmission type.
    return Labelled(c, 90, 1, Code(ConfigDefineCodes::qorv_equipment), "Flag");
}

std::string& write_cabinet_profiles_26_0(Central& c)
{
    // Positions 1 to 50 and 101 to 150. The other half follows in element 115, which needs
    // revision 175, so revisions 171 to 174 carry this half alone.
    return WriteCabinetProfiles(c, 94, 1);
}

std::string& write_arae_supervision_26_0(Central& c)
{
    return Single(c, 99, 81, kNoOfEntries, 0);
}

std::string& write_external_alarm_26_0(Central& c)
{
    return Single(c, 100, 1057, kNoOfEntries, 0);
}

std::string& write_external_node_information(Central& c)
{
    return Single(c, 111, 1793, kNoOfEntries, 0);
}

std::string& write_arae_supervision_30_0(Central& c)
{
    return Single(c, 112, 81, kNoOfEntries, 0);
}

std::string& write_external_alarm_30_0(Central& c)
{
    return Single(c, 113, 1057, kNoOfEntries, 0);
}

std::string& write_climate_control_mode(Central& c)
{
    return Labelled(c, 114, 1, 0, "Kolm Climate Control Mode Value");
}

std::string& write_cabinet_profiles_2(Central& c)
{
    return WriteCabinetProfiles(c, 115, 51);
}

std::string& write_kolm_rus_antenna_system_devices(Central& c)
{
    return Single(c, 117, 31, "No of RUS Entries (1)\r\n", 0);
}

std::string& write_kolm_mctr_re_mcpa_relation(Central& c)
{
    return WriteRelation(c, 119, 25, "No of MCTR RE MCPA Relation (1)", "MCPA index (1)");
}

std::string& write_alarm_suppressed(Central& c)
{
    return Labelled(c, 120, 1, 0, "Alarm Suppressed (1)");
}

std::string& write_kolm_sshwu_hub_position(Central& c)
{
    return Single(c, 122, 109, "No of Hub Position Entries (1)\r\n", 0);
}

std::string& write_battery_parameters_33_0(Central& c)
{
    return Labelled(c, 123, 1, 0, "SharedBattery (1)");
}

std::string& write_battery_parameters_34_0(Central& c)
{
    return Labelled(c, 125, 2, 80, "ChargeMaxCurrent2 (2)");
}

std::string& write_kolm_reg_configuration(Central& c)
{
    return Single(c, 126, 199, "Number of Entries (1)\r\n", 0);
}

std::string& write_alarm_port_configuration_35_0(Central& c)
{
    return Labelled(c, 127, 49, 0, "No of Entries (1)");
}

std::string& write_external_alarm_re1(Central& c)
{
    return Single(c, 128, 2113, kNoOfEntries, 0);
}

std::string& write_external_alarm_re2(Central& c)
{
    return Single(c, 129, 2113, kNoOfEntries, 0);
}

std::string& write_external_alarm_re3(Central& c)
{
    return Single(c, 130, 2113, kNoOfEntries, 0);
}

std::string& write_kolm_rus_antenna_system_voltage(Central& c)
{
    return Labelled(c, 131, 19, 0, "No of Entries (1)");
}

std::string& write_ald_chains(Central& c)
{
    return Labelled(c, 134, 1851, 0, "No of ALD device chains (1)");
}

std::string& write_spare_135(Central& c)
{
    return Labelled(c, 135, 601, 0, "Number of Entries (1)");
}

std::string& write_spare_136(Central& c)
{
    return Labelled(c, 136, 3, 0, "Number of Entries (1)");
}

std::string& write_ec_cascading_order(Central& c)
{
    Head(c, 138, 9);
    append_format(c.work, "%d\t\t// %s\r\n%d\t\t// %s\r\n", 0, "Node Cascadig Order(1)", 0,
                  "Number of Entries (1)");
    return c.work;
}

std::string& write_kolm_rus_antenna_system_devices_45_0(Central& c)
{
    return Single(c, 139, 103, "No of RUS Entries (1)\r\n", 0);
}

std::string& write_climate_regulation_system(Central& c)
{
    return Labelled(c, 141, 1, 0, "Climate Regulation System");
}

std::string& write_kolm_node_priority(Central& c)
{
    return Single(c, 143, 1, "node priority(1) \r\n", 0);
}

std::string& write_candidate_ri_ports(Central& c)
{
    return Single(c, 144, 19, "No of Cadidate RI Port List Entries (1)\r\n", 0);
}

std::string& write_kolm_power_system_setup(Central& c)
{
    return Labelled(c, 146, 1, 1, "Power System Setup");
}

std::string& write_kolm_ngs_configuration(Central& c)
{
    return Single(c, 149, 1, "NGS configuration(1) \r\n", 0);
}

std::string& write_kolm_sector_re_relation(Central& c)
{
    return WriteRelation(c, 152, 49, "No of SECTOR RE Relation (1)", "Sector index (1)");
}

// ---- The order ----

using Writer = std::string& (*)(Central&);

struct CentralRow
{
    // Compared with 21 in write_central_config and used for nothing else; the code in the file
    // comes from the writer itself. Both must be changed together.
    int code;
    int gate; // lowest structure revision that carries it
    Writer write;
};

// The reader's order, which is not the order of the codes: 31 comes first, 11 stands between 32
// and 33, and 107 before 105. A new fixed-length row also changes the sums in
// central_specific_length from its gate on.
const CentralRow kCentralOrder[] = {
    {31, 0, write_kolm_transmission_interface},
    {21, 0, write_idb_id},
    {22, 0, write_configuration_id},
    {23, 0, write_cdb_update},
    {24, 0, write_kolm_system_type},
    {25, 0, write_external_alarm},
    {26, 0, write_antenna_system_configuration},
    {27, 0, write_kolm_installation_state},
    {28, 0, write_kolm_remote_connection},
    {29, 0, [](Central& c) -> std::string& { return write_fdb_expected(c, 31, 63); }},
    {30, 0, write_kolm_sync_source},
    {32, 0, write_kolm_test},
    {11, 0, write_configuration_id_3_0},
    {33, 0, write_kolm_transmission_add_3_0},
    {34, 0, write_kolm_load_file_id},
    {35, 0, write_arae_supervision_4_0},
    {36, 0, write_kolm_tnom_information},
    {37, 0, write_external_alarm_5_0},
    {38, 0, write_arae_supervision_5_0},
    {39, 0, write_kolm_transmission_add_6_0},
    {40, 0, write_kolm_running_mode_7_0},
    {41, 0, write_kolm_tf_compensation_value},
    {43, 0, write_esb_delay_value},
    {49, 0, write_climate_control},
    {60, 0, write_kolm_transmission_add_10_0},
    {61, 0, write_kolm_system_voltage},
    {62, 0, write_antenna_hopping_state},
    {70, 94, write_battery_time_test},
    {71, 94, write_kolm_running_mode_12_0},
    {72, 104, write_gps_data},
    {75, 114, write_kolm_tf_holdover_mode},
    {77, 124, write_configuration_id_15_0},
    {78, 134, write_station_identity},
    {79, 144, write_antenna_system_type},
    {80, 145, write_kolm_4wrd},
    {83, 155, write_esb_delay_list},
    {85, 166, write_environment},
    {86, 166, write_external_inlets},
    {88, 166, write_kolm_new_cab_handling},
    {89, 167, write_extended_rf_cable_supervision},
    {90, 168, write_kolm_qorv},
    {91, 169, write_antenna_supervision},
    {92, 170, write_kolm_rx_antenna_way_mappings},
    {93, 171, write_cabinet_parameters_26_0},
    {94, 171, write_cabinet_profiles_26_0},
    {95, 171, write_kolm_power_supply},
    {96, 171, write_kolm_power_distribution},
    {97, 171, write_battery_parameters_26_0},
    {98, 171, write_alarm_port_configuration},
    {99, 171, write_arae_supervision_26_0},
    {100, 171, write_external_alarm_26_0},
    {101, 171, write_kolm_node_control_26_0},
    {102, 172, write_kolm_shelf_info},
    {107, 173, write_config_id_28_0},
    {105, 173, write_kolm_mctr_configuration},
    {108, 173, [](Central& c) -> std::string& { return write_fdb_expected(c, 63, 63); }},
    {109, 173, write_kolm_node_control_28_0},
    {112, 175, write_arae_supervision_30_0},
    {113, 175, write_external_alarm_30_0},
    {114, 175, write_climate_control_mode},
    {115, 175, write_cabinet_profiles_2},
    {110, 176, write_kolm_node_information},
    {111, 176, write_external_node_information},
    {116, 176, write_kolm_mctr_capabilities},
    {117, 176, write_kolm_rus_antenna_system_devices},
    {118, 176, write_kolm_mctr_configuration_31_0},
    {119, 177, write_kolm_mctr_re_mcpa_relation},
    {120, 177, write_alarm_suppressed},
    {122, 177, write_kolm_sshwu_hub_position},
    {123, 178, write_battery_parameters_33_0},
    {124, 178, write_battery_test_parameters},
    {125, 179, write_battery_parameters_34_0},
    {126, 180, write_kolm_reg_configuration},
    {127, 180, write_alarm_port_configuration_35_0},
    {128, 180, write_external_alarm_re1},
    {129, 180, write_external_alarm_re2},
    {130, 180, write_external_alarm_re3},
    {131, 181, write_kolm_rus_antenna_system_voltage},
    {134, 184, write_ald_chains},
    {135, 184, write_spare_135},
    {136, 186, write_spare_136},
    {138, 189, write_ec_cascading_order},
    {139, 190, write_kolm_rus_antenna_system_devices_45_0},
    {141, 191, write_climate_regulation_system},
    {142, 192, [](Central& c) -> std::string& { return write_fdb_expected(c, 63, 320); }},
    {143, 193, write_kolm_node_priority},
    {144, 193, write_candidate_ri_ports},
    {145, 195, write_kolm_shared_cabinet_parameters},
    {146, 196, write_kolm_power_system_setup},
    {147, 197, write_battery_parameters_52_0},
    {149, 199, write_kolm_ngs_configuration},
    {150, 200, [](Central& c) -> std::string& { return write_fdb_expected(c, 63, 350); }},
    {151, 200, write_kolm_su_attributes},
    {152, 200, write_kolm_sector_re_relation},
};

} // namespace

// Gives the system type number of a station band. For the listed types of the first cabinet it is
// the band itself; for the others band 8 becomes 0 and 9 becomes 3. Every other band comes back
// unchanged, so the list matters for 8 and 9 alone.
int system_type_of(int station_band)
{
    if (InSet(Code(ConfigDefineCodes::cabinet_type),
              {9,  11, 12, 13, 17, 18, 19, 20, 21, 22, 23, 24, 25, 32, 33, 36,
               37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 50, 54, 55, 58, 60, 62}))
        return station_band;
    return station_band == 8 ? 0 : (station_band == 9 ? 3 : station_band);
}

// Turns the numeric structure revision into the text of element 21, for example 94 into "12:0".
// The caller's buffer must have 8 bytes, and all of them are cleared first.
void struct_rev_text(int struct_rev, char out[8])
{
    std::memset(out, 0, 8);
    static const int kNamed[][2] = {{94, 12},  {104, 13}, {114, 14}, {124, 15}, {134, 16},
                                    {144, 17}, {145, 18}, {155, 19}, {156, 20}};
    // Used for every revision that is neither in the table nor in the range below, 200 among them.
    int major = 55;
    for (const auto& named : kNamed)
        if (named[0] == struct_rev)
            major = named[1];
    // These revisions follow each other without gaps, so the number is computed: 166 gives 21, 171
    // gives 26 and 199 gives 54.
    if (struct_rev >= 166 && struct_rev <= 199)
        major = struct_rev - 145;
    std::snprintf(out, 8, "%d:0", major);
}

int central_specific_length(int struct_rev)
{
    // First and last revision, both included, and the sum of the fixed-length elements with their
    // heads and the 2 bytes of the length line. Element 49 is not part of it. A change to an
    // element's length has to be repeated in every row from its gate on.
    static const int kLengths[][3] = {
        {94, 94, 4798},    {104, 104, 4806},  {114, 114, 4810},  {124, 124, 4882},  {134, 134, 5005},
        {144, 144, 5021},  {145, 145, 5036},  {155, 156, 5100},  {166, 166, 5262},  {167, 167, 5266},
        {168, 168, 5270},  {169, 169, 5300},  {170, 170, 5328},  {171, 171, 8957},  {172, 172, 11008},
        {173, 174, 13892}, {175, 175, 15332}, {176, 176, 17513}, {177, 177, 17657}, {178, 178, 17684},
        {179, 179, 17689}, {180, 180, 24239}, {181, 183, 24276}, {184, 185, 26374}, {186, 188, 26380},
        {189, 189, 26392}, {190, 190, 26464}, {191, 191, 26467}, {192, 192, 27365}, {193, 194, 27391},
        {195, 195, 27432}, {196, 196, 27436}, {197, 198, 27446}, {199, 199, 27450}};
    for (const auto& row : kLengths)
        if (struct_rev >= row[0] && struct_rev <= row[1])
            return row[2];
    // Revision 200 and above, but also any number that falls between the rows, such as 95.
    return 32520;
}

std::string version_text_of(const char* revision_text)
{
    if (!revision_text)
        return std::string();
    const char* ver = std::strstr(revision_text, "Ver ");
    if (!ver)
        return std::string();
    const char* start = ver + 4;
    const char* build = std::strstr(start, "Build");
    std::string version;
    // "Build" right after "Ver " leaves no version at all.
    if (build)
        version.assign(start, build > start ? static_cast<std::size_t>(build - start - 1) : 0);
    else
        version = start;
    // The version fields of elements 22, 11 and 77 take seven characters, so a longer text is cut,
    // also when no "Build" ended it.
    if (version.size() > 7)
        version.resize(7);
    return version;
}

std::string& write_specific_length(std::string& work, int value, int& counter)
{
    // This line has no element head, so the work text is cleared here; otherwise the text of the
    // previous use would be written again.
    work.clear();
    append_format(work, "%d%s\r\n", value, "\t\t// Specific Length");
    // The line itself counts as 2 bytes of the length it states.
    counter += 2;
    return work;
}

// Builds the whole central part into out and returns 1, or 0 when memory runs out, in which case
// out may hold a part of the text. A wrong check sum is logged but still returns 1.
int write_central_config(std::string& out, int struct_rev)
{
    try
    {
        std::string work;
        work.reserve(20000);
        int counter = 0;
        int variable_counter = 0;
        const int transmission = Code(ConfigDefineCodes::transmission);
        Central c{
            work,
            counter,
            variable_counter,
            struct_rev,
            station_band_code(),
            Code(ConfigDefineCodes::qorv_equipment) == 1 && (transmission == 0 || transmission == 3) ? 1 : 0,
            {},
            std::string()};
        // Has to be done before the loop, because element 21 writes this text.
        struct_rev_text(struct_rev, c.rev_text);
        const int specific = central_specific_length(struct_rev);
        out.clear();
        append_format(out, "\"%s\"\t\t// File Format Revision\r\n%s\r\n", "R1A",
                      "// Central Config and Common Data");
        // Start and end of the length line are kept as offsets, not pointers, since out moves in
        // memory as it grows.
        const std::size_t head = out.size();
        // A first version of the line with the fixed length. It is written now so that its 2 bytes
        // are counted, and replaced at the end when the variable part is known.
        out += write_specific_length(work, specific, counter);
        const std::size_t line_end = out.size();
        for (const CentralRow& row : kCentralOrder)
        {
            // Goes on to the next row instead of stopping, so the loop does not depend on the
            // gates being sorted.
            if (struct_rev < row.gate)
                continue;
            out += row.write(c);
            // The version is read once element 21 is written and before element 22, the first to
            // use it. Moving 21 further down the order would leave the version empty in the
            // elements before it.
            if (row.code == 21)
            {
                // Zeroed first, so that if nothing is written into it the text is empty and the
                // version too.
                char revision[62] = {};
                GetFromFunc(VELK_INSTALL_REVISION_TEXT, revision, sizeof revision);
                c.version = version_text_of(revision);
            }
        }
        // On a mismatch the line keeps the fixed length without the variable part, and the numbers
        // in the log show how far apart the two sums are.
        if (counter != specific)
            Log().Write("The Specific Length(=%d) is not equal to the check sum(=%d)\r\n", specific, counter);
        else
        {
            // The line is rebuilt, not patched, so that a longer number never runs into the tabs.
            std::string line;
            int ignored = 0;
            // Adds the bytes of element 49 to the fixed length: 5270 for revision 168 and 36 from
            // a 33-byte climate element give 5306. The counter passed here is thrown away, because
            // the line was already counted.
            write_specific_length(line, specific + variable_counter, ignored);
            out.replace(head, line_end - head, line);
        }
        return 1;
    }
    catch (const std::bad_alloc&)
    {
        return 0;
    }
}

} // namespace pomu
