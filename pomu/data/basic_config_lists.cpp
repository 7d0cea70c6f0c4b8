// The 55 basic configuration lists, each a template and its rows, in load order. They are 913,992
// engine calls, too many to compile as one array of rows, so the data file (data/basic_config_lists.txt,
// written by make_basic_configs.py) holds them in a compact text that is assembled into the library as
// it stands and read here in one pass: the names, layout texts and DBB sequences once, then each list,
// whose rows are written once and named again by the lists that repeat them. The rows reach the
// engine in list order, one add_basic_config_row per row, with the DBB append rows of a configuration
// right after it.
//
// The file, one record a line, words separated by one space:
//   names N      then N TRX configuration names, one a line
//   layouts N    then N antenna layout texts
//   dbb N        then N DBB sequences, each the DBB type names of one configuration
//   list <number> <cabinet type> <extension cabinet type or -> <template numbers>
//   rows N       then the list's N configurations, or
//   same <list>  the configurations of that earlier list again
//   end
// A configuration: own cabinets, extension cabinets, [7], [8], cable length code, sectors, mode flag,
// revision character, layout number, DBB sequence number or "-", then slot:name pairs (slot 0 to 11
// is [49 + slot], the name a number of the names).
#include "pomu/data/basic_config_lists.h"

#include "pomu/engine/basic_config_image.h"
#include "pomu/engine/config_registry.h"
#include "pomu/engine/pomu_context.h"

#include <charconv>
#include <cstring>
#include <string>
#include <vector>

// The data file in the library's read-only data, between two hidden labels. The build passes the
// file's path (and its hash, so that a changed file is never taken from a compiler cache).
asm(".pushsection .rodata.pomu_basic_config_lists,\"a\"\n"
    ".globl pomu_basic_config_lists_begin\n"
    ".hidden pomu_basic_config_lists_begin\n"
    "pomu_basic_config_lists_begin:\n"
    ".incbin \"" POMU_BASIC_CONFIG_LISTS "\"\n"
    ".globl pomu_basic_config_lists_end\n"
    ".hidden pomu_basic_config_lists_end\n"
    "pomu_basic_config_lists_end:\n"
    ".popsection\n");

extern "C" const char pomu_basic_config_lists_begin[];
extern "C" const char pomu_basic_config_lists_end[];

namespace pomu
{

namespace
{

// The data file as the log names it: its own name, not where the build found it.
constexpr const char* kListsFileName = "basic_config_lists.txt";
constexpr const char* kImageFileName = "basic_config_image.bin";
constexpr int kBasicConfigListCount = 55;
constexpr const char* kLogListsDamaged =
    "ERROR: Basic configuration lists damaged in %s at line %d (%s), the lists from there not loaded\r\n";

// The whole word as an int; a number too large for one is no number.
bool WholeInt(std::string_view word, int& value)
{
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size();
}

// A cursor over the text, line by line and word by word; it never reads past the end.
class Cursor
{
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    int Line() const { return line_; }
    std::size_t Offset() const { return at_; }
    void Seek(std::size_t offset, int line)
    {
        at_ = offset;
        line_ = line;
    }

    // Moves to the start of the next line that is no note.
    bool NextLine()
    {
        while (at_ < text_.size())
        {
            const std::size_t end = text_.find('\n', at_);
            if (end == std::string_view::npos)
                return false; // every line ends in a line feed
            ++line_;
            if (text_[at_] != '#')
            {
                line_end_ = end;
                return true;
            }
            at_ = end + 1;
        }
        return false;
    }

    // The rest of the current line, and past it.
    std::string_view Rest()
    {
        const std::string_view rest = text_.substr(at_, line_end_ - at_);
        at_ = line_end_ + 1;
        return rest;
    }

    bool Word(std::string_view& word)
    {
        if (at_ >= line_end_)
            return false;
        std::size_t end = at_;
        while (end < line_end_ && text_[end] != ' ')
            ++end;
        word = text_.substr(at_, end - at_);
        at_ = end < line_end_ ? end + 1 : end;
        return !word.empty();
    }

    bool Int(int& value)
    {
        std::string_view word;
        return Word(word) && WholeInt(word, value);
    }

    bool AtLineEnd() const { return at_ >= line_end_; }

    void EndLine() { at_ = line_end_ + 1; }

    // A line "<keyword> <number>", and past it.
    bool Head(const char* keyword, int& count)
    {
        std::string_view word;
        if (!NextLine() || !Word(word) || word != keyword || !Int(count) || count < 0 || !AtLineEnd())
            return false;
        EndLine();
        return true;
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t line_end_ = 0;
    int line_ = 0;
};

struct Tables
{
    std::vector<std::string> names;
    std::vector<std::string> layouts;
    std::vector<std::vector<std::string>> dbb;
};

bool ReadStrings(Cursor& in, const char* keyword, std::vector<std::string>& out)
{
    int count = 0;
    if (!in.Head(keyword, count))
        return false;
    // No room is taken for the count the text claims: a damaged one ends at the text's end instead.
    for (int i = 0; i < count; ++i)
    {
        if (!in.NextLine())
            return false;
        out.emplace_back(in.Rest());
    }
    return true;
}

bool ReadTables(Cursor& in, Tables& tables)
{
    if (!ReadStrings(in, "names", tables.names) || !ReadStrings(in, "layouts", tables.layouts))
        return false;
    int count = 0;
    if (!in.Head("dbb", count))
        return false;
    for (int i = 0; i < count; ++i)
    {
        if (!in.NextLine())
            return false;
        std::vector<std::string> sequence;
        std::string_view word;
        while (in.Word(word))
            sequence.emplace_back(word);
        in.EndLine();
        if (sequence.empty())
            return false;
        tables.dbb.push_back(std::move(sequence));
    }
    return true;
}

// The template of a list as set_basic_config_template reads it: a count and that many transmission
// codes, the value of [8], a count and that many power codes, a count and that many climate codes.
bool ReadTemplate(Cursor& in, std::vector<int>& values)
{
    auto counted = [&](int most)
    {
        int count = 0;
        if (!in.Int(count) || count < 0 || count > most)
            return false;
        values.push_back(count);
        for (int i = 0; i < count; ++i)
        {
            int value = 0;
            if (!in.Int(value))
                return false;
            values.push_back(value);
        }
        return true;
    };
    int value8 = 0;
    if (!counted(3) || !in.Int(value8))
        return false;
    values.push_back(value8);
    return counted(8) && counted(8) && in.AtLineEnd();
}

bool ReadConfiguration(Cursor& in, const Tables& tables, BasicConfigRow& row)
{
    int fields[7];
    for (int& field : fields)
        if (!in.Int(field))
            return false;
    std::string_view revision, dbb;
    int layout = 0;
    if (!in.Word(revision) || revision.size() != 1 || !in.Int(layout) || layout < 0 ||
        layout >= static_cast<int>(tables.layouts.size()) || !in.Word(dbb))
        return false;
    row.own_cabinets = fields[0];
    row.extension_cabinets = fields[1];
    row.field7 = fields[2];
    row.field8 = fields[3];
    row.cable_length = fields[4];
    row.sectors = fields[5];
    row.mode = fields[6];
    row.revision = revision[0];
    row.layout = tables.layouts[static_cast<std::size_t>(layout)].c_str();
    row.dbb = nullptr;
    if (dbb != "-")
    {
        int sequence = 0;
        if (!WholeInt(dbb, sequence) || sequence < 0 || sequence >= static_cast<int>(tables.dbb.size()))
            return false;
        row.dbb = &tables.dbb[static_cast<std::size_t>(sequence)];
    }
    for (const char*& name : row.names)
        name = "";
    std::string_view pair;
    while (in.Word(pair))
    {
        const std::size_t colon = pair.find(':');
        int slot = 0, name = 0;
        if (colon == std::string_view::npos || !WholeInt(pair.substr(0, colon), slot) ||
            !WholeInt(pair.substr(colon + 1), name) || slot < 0 || slot > 11 || name < 0 ||
            name >= static_cast<int>(tables.names.size()))
            return false;
        row.names[slot] = tables.names[static_cast<std::size_t>(name)].c_str();
    }
    in.EndLine();
    return true;
}

} // namespace

bool walk_basic_config_lists(std::string_view text, BasicConfigListVisitor& visitor)
{
    Cursor in(text);
    Tables tables;
    auto damaged = [&](const char* what)
    {
        context().log.Write(kLogListsDamaged, kListsFileName, in.Line(), what);
        return false;
    };
    if (!ReadTables(in, tables))
        return damaged("tables");
    struct Block
    {
        int list;
        std::size_t offset;
        int line;
        int rows;
    };
    std::vector<Block> blocks;
    for (;;)
    {
        std::string_view word;
        if (!in.NextLine() || !in.Word(word))
            return damaged("list");
        if (word == "end")
            return true;
        BasicConfigListHead head;
        std::string_view cabinet, extension;
        if (word != "list" || !in.Int(head.number) || !in.Word(cabinet) || !in.Word(extension) ||
            !ReadTemplate(in, head.template_values))
            return damaged("list");
        in.EndLine();
        head.cabinet.assign(cabinet);
        if (extension != "-")
            head.extension.assign(extension);
        if (!in.NextLine() || !in.Word(word))
            return damaged("rows");
        int same = 0;
        Block block{head.number, 0, 0, 0};
        if (word == "rows" && in.Int(block.rows) && block.rows >= 0 && in.AtLineEnd())
        {
            in.EndLine();
            block.offset = in.Offset();
            block.line = in.Line();
            blocks.push_back(block);
        }
        else if (word == "same" && in.Int(same) && in.AtLineEnd())
        {
            in.EndLine();
            bool found = false;
            for (const Block& earlier : blocks)
                if (earlier.list == same)
                    block = earlier, found = true;
            if (!found)
                return damaged("same");
        }
        else
            return damaged("rows");
        head.same_as = same;
        visitor.List(head);
        // A list that repeats another's rows reads them where they stand and comes back after.
        const std::size_t resume = in.Offset();
        const int resume_line = in.Line();
        in.Seek(block.offset, block.line);
        BasicConfigRow row;
        for (int i = 0; i < block.rows; ++i)
        {
            if (!in.NextLine() || !ReadConfiguration(in, tables, row))
                return damaged("configuration");
            visitor.Configuration(row);
        }
        if (same)
            in.Seek(resume, resume_line);
    }
}

std::string_view basic_config_list_text()
{
    return std::string_view(
        pomu_basic_config_lists_begin,
        static_cast<std::size_t>(pomu_basic_config_lists_end - pomu_basic_config_lists_begin));
}

namespace
{

// Each list to the engine: its template, then every configuration and its DBB append rows.
class Loader : public BasicConfigListVisitor
{
public:
    void List(const BasicConfigListHead& head) override
    {
        cabinet_ = lookup_code_by_name(kTableCabinet, head.cabinet.c_str());
        extension_ = head.extension.empty() ? -1 : lookup_code_by_name(kTableCabinet, head.extension.c_str());
        set_basic_config_template(basic_hardware_callback(head.number), head.template_values.data());
    }

    void Configuration(const BasicConfigRow& row) override
    {
        const char* first_dbb = row.dbb ? row.dbb->front().c_str() : "";
        add_basic_config_row(row.own_cabinets, cabinet_, row.extension_cabinets,
                             row.extension_cabinets > 0 ? extension_ : -1, row.field7, row.field8,
                             row.cable_length, row.sectors, row.mode, row.names, row.layout, row.revision,
                             first_dbb);
        if (!row.dbb)
            return;
        // The further DBB types of the configuration, each a row whose first name is the DBB type; the
        // engine reads nothing else of such a row.
        const char* names[12] = {"", "", "", "", "", "", "", "", "", "", "", ""};
        for (std::size_t i = 1; i < row.dbb->size(); ++i)
        {
            names[0] = (*row.dbb)[i].c_str();
            add_basic_config_row(0, cabinet_, 0, -1, 0, 0, 0, 0, 0, names, "", '0', "");
        }
    }

private:
    int cabinet_ = -1;
    int extension_ = -1;
};

} // namespace

void add_basic_config_lists_from_text()
{
    Loader loader;
    walk_basic_config_lists(basic_config_list_text(), loader);
}

bool add_basic_config_lists_from_image(std::string_view image)
{
    if (install_basic_config_image(image, basic_hardware_callback))
        return true;
    context().log.Write(kLogListsDamaged, kImageFileName, 0, "image");
    return false;
}

int basic_hardware_list_of(BasicHardwareCallback callback)
{
    if (!callback)
        return 0;
    for (int list = 1; list <= kBasicConfigListCount; ++list)
        if (basic_hardware_callback(list) == callback)
            return list;
    return -1;
}

} // namespace pomu
