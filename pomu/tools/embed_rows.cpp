// Turns the tab-separated data files of pomu into the rows of C++ array initialisers whose texts
// stand in one pool:
//   pomu_embed_rows <texts.inc> <in.tsv> <out.inc> <kinds> [<in.tsv> <out.inc> <kinds>]...
// <kinds> lists one kind per column, separated by ",": "int" (a decimal integer, emitted as is),
// "text" (a non-empty text), "any" (a text that may be empty), or a set of words joined by "|" (the
// column must be one of them). Columns are separated by one tab, so empty columns are columns too.
// Empty lines and lines from "#" are notes.
//
// A text column is emitted as the offset of its text in the pool, <texts.inc>: the initialiser of one
// char array holding every text of every table once, each ending in a zero byte, in the order the
// texts first come. The rows are then plain numbers, which the loader never has to relocate.
//
// A data line holds printable ASCII only. Any other byte of a text (a control byte such as 0x01, a
// tab inside a text, a byte of the code page above 0x7F) is written "\xHH" with two hexadecimal
// digits; the backslash is that escape and nothing else ("\x5C" is a backslash). The byte 0x00 cannot
// stand in a text. A line that does not fit stops the build with its file and line, so a damaged data
// file never reaches the tables.
//
// Each file is read once and each line is handled once: the cost grows with the rows and nothing
// else. An output is rewritten only when it changes, so a touched data file with the same rows
// rebuilds nothing.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace
{

struct Failure
{
    std::string message;
};

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;)
    {
        const std::size_t end = text.find(separator, start);
        parts.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The bytes a column stands for, with every escape resolved.
std::string Unescape(std::string_view field, std::size_t column)
{
    std::string bytes;
    bytes.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i)
    {
        const unsigned char c = static_cast<unsigned char>(field[i]);
        if (c < 0x20 || c > 0x7E)
        {
            char hex[8];
            std::snprintf(hex, sizeof hex, "%02X", c);
            throw Failure{"column " + std::to_string(column) + " holds the byte 0x" + hex +
                          ", which a data line writes \\x" + hex};
        }
        if (c != '\\')
        {
            bytes += static_cast<char>(c);
            continue;
        }
        const bool complete = i + 3 < field.size() && field[i + 1] == 'x';
        const int high = complete ? HexDigit(field[i + 2]) : -1;
        const int low = complete ? HexDigit(field[i + 3]) : -1;
        if (high < 0 || low < 0)
            throw Failure{"column " + std::to_string(column) + ": a backslash that is no \\xHH escape"};
        const int value = high * 16 + low;
        if (value == 0)
            throw Failure{"column " + std::to_string(column) + ": the byte 0x00 cannot stand in a text"};
        bytes += static_cast<char>(value);
        i += 3;
    }
    return bytes;
}

// A C++ string literal of the bytes; every byte that is not plain printable ASCII as a three-digit
// octal escape, which no following digit can lengthen.
void AppendLiteral(std::string& out, const std::string& bytes)
{
    out += '"';
    for (const char b : bytes)
    {
        const unsigned char c = static_cast<unsigned char>(b);
        if (c >= 0x20 && c <= 0x7E && c != '"' && c != '\\' && c != '?')
            out += static_cast<char>(c);
        else
        {
            char octal[8];
            std::snprintf(octal, sizeof octal, "\\%03o", c);
            out += octal;
        }
    }
    out += '"';
}

// The texts of all tables, each once, and where each starts.
class TextPool
{
public:
    std::size_t Offset(const std::string& bytes)
    {
        const auto [found, added] = m_offsets.emplace(bytes, m_size);
        if (added)
        {
            m_size += bytes.size() + 1;
            m_initialiser += "    ";
            AppendLiteral(m_initialiser, bytes + '\0');
            m_initialiser += '\n';
        }
        return found->second;
    }
    std::size_t Size() const { return m_size; }
    std::size_t Count() const { return m_offsets.size(); }
    const std::string& Initialiser() const { return m_initialiser; }

private:
    std::unordered_map<std::string, std::size_t> m_offsets;
    std::size_t m_size = 0;
    std::string m_initialiser;
};

bool IsInteger(std::string_view field)
{
    std::size_t i = !field.empty() && field[0] == '-' ? 1 : 0;
    if (i == field.size() || field.size() - i > 10)
        return false;
    for (; i < field.size(); ++i)
        if (field[i] < '0' || field[i] > '9')
            return false;
    return true;
}

std::string Row(std::string_view line, const std::vector<std::string>& kinds, TextPool& pool)
{
    const std::vector<std::string_view> fields = Split(line, '\t');
    if (fields.size() != kinds.size())
        throw Failure{std::to_string(fields.size()) + " columns where " + std::to_string(kinds.size()) +
                      " are expected"};
    std::string row = "    {";
    for (std::size_t column = 0; column < kinds.size(); ++column)
    {
        if (column > 0)
            row += ", ";
        const std::string& kind = kinds[column];
        const std::string_view field = fields[column];
        if (kind == "int")
        {
            if (!IsInteger(field))
                throw Failure{"column " + std::to_string(column) + " is not an integer: '" +
                              std::string(field) + "'"};
            row += field;
            continue;
        }
        const std::string bytes = Unescape(field, column);
        if (kind == "text" && bytes.empty())
            throw Failure{"column " + std::to_string(column) + " is empty"};
        if (kind != "text" && kind != "any")
        {
            bool found = false;
            for (const std::string_view word : Split(kind, '|'))
                found = found || word == bytes;
            if (!found)
                throw Failure{"column " + std::to_string(column) + " is not one of " + kind + ": '" + bytes +
                              "'"};
        }
        row += std::to_string(pool.Offset(bytes));
    }
    row += "},\n";
    return row;
}

std::string ReadAll(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw Failure{"cannot be read"};
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Writes `text` to `path` unless the file holds it already; false when writing failed.
bool WriteIfChanged(const char* path, const std::string& text)
{
    {
        std::ifstream old(path, std::ios::binary);
        if (old && std::string(std::istreambuf_iterator<char>(old), std::istreambuf_iterator<char>()) == text)
            return true;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    if (!file)
    {
        std::fprintf(stderr, "%s: cannot be written\n", path);
        return false;
    }
    return true;
}

// The rows of one data file, their texts added to the pool; false, said on stderr, for a file that
// does not fit its kinds.
bool EmbedTable(const char* in, const char* kindList, TextPool& pool, std::string* rowsText)
{
    std::string name = in;
    name = name.substr(name.find_last_of('/') + 1);
    std::vector<std::string> kinds;
    for (const std::string_view kind : Split(kindList, ','))
        kinds.emplace_back(kind);

    std::string body;
    std::size_t rows = 0;
    std::size_t lineNo = 0;
    try
    {
        const std::string text = ReadAll(in);
        std::size_t start = 0;
        while (start < text.size())
        {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos)
                end = text.size();
            const std::string_view line(text.data() + start, end - start);
            start = end + 1;
            ++lineNo;
            if (line.empty() || line[0] == '#')
                continue;
            body += Row(line, kinds, pool);
            ++rows;
        }
        lineNo = 0;
        if (rows == 0)
            throw Failure{"no rows"};
    }
    catch (const Failure& failure)
    {
        if (lineNo > 0)
            std::fprintf(stderr, "%s:%zu: %s\n", in, lineNo, failure.message.c_str());
        else
            std::fprintf(stderr, "%s: %s\n", in, failure.message.c_str());
        return false;
    }
    *rowsText = "// Generated from pomu/data/" + name + " by pomu_embed_rows (" + std::to_string(rows) +
                " rows); edit the data file.\n" + body;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5 || (argc - 2) % 3 != 0)
    {
        std::fprintf(stderr,
                     "usage: pomu_embed_rows <texts.inc> <in.tsv> <out.inc> <kinds> [<in.tsv> <out.inc> "
                     "<kinds>]...\n");
        return 2;
    }
    TextPool pool;
    std::vector<std::string> tables;
    for (int i = 2; i < argc; i += 3)
    {
        tables.emplace_back();
        if (!EmbedTable(argv[i], argv[i + 2], pool, &tables.back()))
            return 1;
    }
    if (pool.Size() > 0xFFFFFFFFu)
    {
        std::fprintf(stderr, "%s: %zu bytes of texts, more than an offset of 32 bits reaches\n", argv[1],
                     pool.Size());
        return 1;
    }
    const std::string texts = "// Generated by pomu_embed_rows: the " + std::to_string(pool.Count()) +
                              " texts of the content tables (" + std::to_string(pool.Size()) +
                              " bytes); edit the data files.\n" + pool.Initialiser();
    if (!WriteIfChanged(argv[1], texts))
        return 1;
    for (std::size_t table = 0; table < tables.size(); ++table)
        if (!WriteIfChanged(argv[3 + 3 * table], tables[table]))
            return 1;
    return 0;
}
