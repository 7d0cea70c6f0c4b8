// The exports that answer names, codes, descriptions and comments from the registry. They only read;
// texts are built in growable strings and copied into the caller's buffer at the buffer's size, so
// a description with long allowed-TRX and minimum-CDU texts is cut (and logged) instead of running
// past the 2048 bytes the main program gives.
#include "pomu/pomu.h"
#include "pomu/engine/pomu_context.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace pomu
{

namespace
{

// The caller's name buffer has to hold this many bytes, because pomu_get_config_str is given no
// size. A longer name is cut there without a log line.
constexpr std::size_t kNameBufferSize = kNameSize;
// One byte more than the longest attribute text, for the closing NUL.
constexpr std::size_t kRxWayMapBufferSize = kMaxAttributeText + 1;

// Copies text NUL-terminated into out of `size` bytes; false when it had to cut.
bool CopyToBuffer(const std::string& text, char* out, std::size_t size)
{
    // The size must be at least 1, since size - 1 would wrap round for 0. With size 4 and the text
    // "abcdef", length is 3, out receives "abc" and its NUL, and the answer is false.
    const std::size_t length = std::min(text.size(), size - 1);
    std::memcpy(out, text.data(), length);
    out[length] = '\0';
    return length == text.size();
}

// Case-sensitive, and a match anywhere in the text counts: "2.2" is also found in "12.2", and a
// lower-case "t" does not count as "T".
bool Holds(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

// An unknown code gives an empty name, which matches none of the family tests in SccComment and so
// changes none of its flags.
std::string NameOfTrxCode(int code)
{
    const RegistryEntry* entry = find_trx_entry_by_code(code);
    return entry ? entry->name : std::string();
}

// The minimum units of a TRX configuration for the site-configuration comment.
std::string min_units_text_of(int code)
{
    if (code == 6007)
        return std::string(); // the placeholder configuration has none
    const RegistryEntry* entry = find_trx_entry_by_code(code);
    if (!entry)
        return std::string();
    const std::array<int, 3>& n = entry->entry_numbers;
    // The numbers count only when all three are set; a single zero falls back to the stored
    // minimum-CDU text. They are stored as FU, CU, DU but printed as CU, FU, DU, so {1, 2, 3}
    // reads as 2 CUs, 1 FU and 3 DUs.
    if (n[0] != 0 && n[1] != 0 && n[2] != 0)
    {
        char text[160];
        std::snprintf(text, sizeof text,
                      "\r\n\tMin_NO_Of_CUs\t%d\t\r\n\tMin_NO_Of_FUs\t%d\t\r\n\tMin_NO_Of_DUs\t%d\t", n[1],
                      n[0], n[2]);
        return text;
    }
    return entry->min_cdu_text;
}

// The TRX table has its own lookup and extra texts; any other table is scanned from the front, so
// the first entry with the code wins. An unknown code gives an empty text without a log line, an
// unknown table is logged.
std::string BlockComment(int table, int code)
{
    if (table == kTableTrx)
    {
        const RegistryEntry* entry = find_trx_entry_by_code(code);
        if (!entry)
            return std::string();
        std::string text = entry->description;
        if (!entry->allowed_trx_text.empty())
            text += "\r\n Allowed Nr of TRX's: " + entry->allowed_trx_text;
        if (!entry->min_cdu_text.empty())
            text += "\r\n Min Nr of CDUs's: " + entry->min_cdu_text;
        return text + "\r\n";
    }
    const std::vector<RegistryEntry>* list = registry_list(table);
    if (!list)
    {
        context().log.Write(kLogTableOutOfRange, table, "block comment");
        return std::string();
    }
    for (const RegistryEntry& entry : *list)
        if (entry.code == code)
            return entry.description;
    return std::string();
}

// Works in two passes: the first reduces the names of the twelve antenna positions to a few flags,
// the second turns these flags into text. Most flags hold for the whole station, so one matching
// name in any sector is enough to set them.
std::string SccComment(const ConfigDefineCodes& q)
{
    bool hybridQuestion = false, internalHybrid = false;
    bool rxbpQuestion = false, rxbpRequired = false;
    bool maFamily = false, mfFamily = false, mgFamily = false;
    bool marked[3] = {false, false, false};
    std::string positioning;
    const std::string antennaText = GetAntennaText(q);

    for (int s = 0; s < 3; ++s)
        for (int a = 0; a < 4; ++a)
        {
            // The positions lie flat, four to a sector: sector 1, antenna 2 is trx_config + 6. A
            // value of -1 marks an unused position.
            const int code = q.values[ConfigDefineCodes::trx_config + 4 * s + a];
            if (code == -1)
                continue;
            const std::string n = NameOfTrxCode(code);
            // The order of these tests decides the family, as the first match ends the chain: a
            // name with both "N" and "T" is handled as "N", and "MA" is reached only by names
            // without either letter.
            if (Holds(n, "N"))
            {
                rxbpQuestion = true;
                if (Holds(n, "2.2") || Holds(n, "4.4") || Holds(n, "4.6") || Holds(n, "8.8") ||
                    Holds(n, "12.12"))
                    rxbpRequired = true;
            }
            else if (Holds(n, "T"))
            {
                rxbpQuestion = true;
                if (Holds(n, "2.1/1") || Holds(n, "2.1/2"))
                    rxbpRequired = true;
            }
            else if (Holds(n, "MA"))
            {
                maFamily = true;
                // A later antenna overwrites the positioning found by an earlier one, so the last
                // match ends up in the text.
                if (Holds(n, "dhtas_4.4/21"))
                    positioning = "Side-by-side";
                else if (Holds(n, "dhtas_4.4/22"))
                    positioning = "Over-Under";
            }
            else if (Holds(n, "MF"))
            {
                mfFamily = true;
                const bool twoAntennas = antennaText == "1x2" || antennaText == "2x2" || antennaText == "3x2";
                if (s == 0 && twoAntennas && Holds(n, "2.2"))
                {
                    if (Holds(n, "/1"))
                        positioning = "Left adjusted";
                    else if (Holds(n, "/2"))
                        positioning = "Right adjusted";
                }
            }
            // Tested apart from the chain above, so a name already handled there can still set the
            // MG or hybrid flags. "MG" must come before "G", or an MG name would raise the hybrid
            // question as well.
            if (Holds(n, "MG"))
                mgFamily = true;
            else if (Holds(n, "G") || Holds(n, "J") || Holds(n, "K"))
            {
                hybridQuestion = true;
                // "_2.3" marks only its own sector and hides an "h" in the same name; the "h" flag
                // holds for the whole station.
                if (Holds(n, "_2.3"))
                    marked[s] = true;
                else if (Holds(n, "h"))
                    internalHybrid = true;
            }
        }

    std::string t =
        "The selected configuration data are valid for maximum Site Cell Configuration: " + antennaText;
    if (hybridQuestion)
    {
        t += "\r\n\r\n";
        // Runs from the most marked sectors to the fewest. A mark in sector 2 alone, or in just
        // one of the first two, has no sentence of its own and ends in the general branches below.
        if (marked[0] && marked[1] && marked[2])
            t += "The selected configuration uses TRU internal hybrid combiner on TRU 2, TRU 3 and TRU 5. "
                 "TRU 0 and "
                 "TRU 4 are uncombined.";
        else if (marked[0] && marked[1])
        {
            // Offset 8 is the first antenna of sector 2 (4 * 2). When it is unused, the sentence
            // leaves out TRU 4.
            if (q.values[ConfigDefineCodes::trx_config + 8] == -1)
                t += "The selected configuration uses TRU internal hybrid combiner on TRU 2 and TRU 3. TRU 0 "
                     "is "
                     "uncombined.";
            else if (internalHybrid)
                t += "The selected configuration uses TRU internal hybrid combiner on TRU 2, TRU 3, TRU 4 "
                     "and TRU 5. "
                     "TRU 0 is uncombined.";
            else
                t += "The selected configuration uses TRU internal hybrid combiner on TRU 2 and TRU 3. TRU 0 "
                     "and TRU "
                     "4 are uncombined.";
        }
        else if (internalHybrid)
            t += "The selected configuration uses TRU internal hybrid combiner.";
        else
            t += "The selected configuration does not support hybrid combiner.";
    }
    // Any "N" or "T" name brings this paragraph in; one name with a listed pattern turns it into
    // "requires" for the whole station.
    if (rxbpQuestion)
    {
        t += "\r\n\r\n";
        t += rxbpRequired ? "The selected configuration requires RXBP."
                          : "The selected configuration does not support RXBP.";
    }
    t += "\r\n\r\n";
    // One MG name anywhere drops the rest, the closing sentence on the mapping included; the text
    // then ends with the blank line added above.
    if (!mgFamily)
    {
        if (maFamily || mfFamily)
        {
            if (!positioning.empty())
                t += "Cabinet Positioning: " + positioning;
        }
        else
        {
            t += "Minimum numbers of CDUs required: \r\n";
            // The letter runs on across the sectors: with two systems in sector 0 they are A and
            // B, and sector 1 starts at C. Twelve positions reach L at most.
            char letter = 'A';
            for (int s = 0; s < 3; ++s)
            {
                // The first position speaks for the sector: -1 there leaves out the heading and
                // all four positions.
                if (q.values[ConfigDefineCodes::trx_config + 4 * s] == -1)
                    continue;
                t += "In Antenna Sector " + std::to_string(s) + ": \r\n";
                for (int a = 0; a < 4; ++a)
                {
                    const int code = q.values[ConfigDefineCodes::trx_config + 4 * s + a];
                    if (code == -1)
                        continue;
                    t += "  Antenna System ";
                    t += letter;
                    t += ": " + min_units_text_of(code) + "\r\n";
                    ++letter;
                }
            }
        }
        t += "\r\nThe antenna systems are mapped on cabinet positions from left to right with increasing "
             "antenna "
             "system numbers.";
    }
    return t;
}

} // namespace

} // namespace pomu

using namespace pomu;

// A null out is allowed but answers kPomuNotFound even for a known code. On refusal or an
// exception out becomes an empty string, so the caller can read it after any result.
extern "C" int pomu_get_config_str(int table, int code, char* out)
{
    if (refused_during_build("pomu_get_config_str"))
    {
        if (out)
            out[0] = '\0';
        return kPomuNotFound;
    }
    try
    {
        std::string name;
        const int result = lookup_name_by_code(table, code, name);
        if (out)
            CopyToBuffer(name, out, kNameBufferSize);
        return out ? result : kPomuNotFound;
    }
    catch (...)
    {
        if (out)
            out[0] = '\0';
        return kPomuNotFound;
    }
}

// With a null code the call only tells whether the name exists. Every failure stores -1, the same
// value that lookup_code_by_name gives for no match.
extern "C" int pomu_get_config_code(int table, int* code, const char* name)
{
    if (refused_during_build("pomu_get_config_code"))
    {
        if (code)
            *code = -1;
        return kPomuNotFound;
    }
    try
    {
        const int found = lookup_code_by_name(table, name);
        if (code)
            *code = found;
        return found != -1 ? kPomuDone : kPomuNotFound;
    }
    catch (...)
    {
        if (code)
            *code = -1;
        return kPomuNotFound;
    }
}

// Continues from the table's cursor in the shared context, so two enumerations of one table would
// advance each other, while different tables do not interfere. At the end of the list code keeps
// its old value.
extern "C" int pomu_get_alt_next(int table, int* code)
{
    if (refused_during_build("pomu_get_alt_next"))
        return kPomuEndOfList;
    const std::vector<RegistryEntry>* list = registry_list(table);
    if (!list)
    {
        context().log.Write(kLogTableOutOfRange, table, "alternatives");
        return kPomuEndOfList;
    }
    int& cursor = context().alt_cursor[static_cast<std::size_t>(table)];
    // The cursor stays put at the end, so further calls go on answering kPomuEndOfList until
    // pomu_get_alt_first sets it back.
    if (cursor < 0 || static_cast<std::size_t>(cursor) >= list->size())
        return kPomuEndOfList;
    if (code)
        *code = (*list)[static_cast<std::size_t>(cursor)].code;
    // Advances with a null code too; such a call skips one entry.
    ++cursor;
    return kPomuDone;
}

extern "C" int pomu_get_alt_first(int table, int* code)
{
    if (refused_during_build("pomu_get_alt_first"))
        return kPomuEndOfList;
    // An index outside the tables must not reach alt_cursor; it is passed on, and
    // pomu_get_alt_next logs it.
    if (table >= 0 && table < kRegistryTables)
        context().alt_cursor[static_cast<std::size_t>(table)] = 0;
    return pomu_get_alt_next(table, code);
}

extern "C" char* pomu_get_block_comment(int table, int code, char* out)
{
    if (!out)
        return out;
    if (refused_during_build("pomu_get_block_comment"))
    {
        out[0] = '\0';
        return out;
    }
    try
    {
        const std::string text = BlockComment(table, code);
        // The logged limit is one less than the buffer, for the NUL: a buffer of 2048 bytes keeps
        // 2047 characters.
        if (!CopyToBuffer(text, out, kPomuCommentBufferSize))
            context().log.Write(kLogCommentCut, text.size(), kPomuCommentBufferSize - 1, table, code);
    }
    catch (...)
    {
        out[0] = '\0';
    }
    return out;
}

extern "C" char* pomu_get_scc_comment(const ConfigDefineCodes* request, char* out)
{
    if (!out)
        return out;
    // Cleared before the checks, so a refused call and a null request both leave an empty text.
    out[0] = '\0';
    if (refused_during_build("pomu_get_scc_comment"))
        return out;
    if (!request)
        return out;
    try
    {
        const std::string text = SccComment(*request);
        if (!CopyToBuffer(text, out, kPomuCommentBufferSize))
            context().log.Write(kLogSccCommentCut, text.size(), kPomuCommentBufferSize - 1);
    }
    catch (...)
    {
        out[0] = '\0';
    }
    return out;
}

// Answers a pointer instead of filling a buffer; while a build runs it is nullptr, so the caller
// has to test it.
extern "C" const char* pomu_getPortHwName(const char* port_code)
{
    if (refused_during_build("pomu_getPortHwName"))
        return nullptr;
    return port_hw_text_of(port_code);
}

// 0 stands for a refused or failed call, with out emptied. A null out is fine when only the result
// is wanted.
extern "C" int pomu_GetRxWayMapInfo(int code, char* out)
{
    if (refused_during_build("pomu_GetRxWayMapInfo"))
    {
        if (out)
            out[0] = '\0';
        return 0;
    }
    try
    {
        std::string text;
        const int result = has_position_text(code, text);
        if (out)
            CopyToBuffer(text, out, kRxWayMapBufferSize);
        return result;
    }
    catch (...)
    {
        if (out)
            out[0] = '\0';
        return 0;
    }
}
