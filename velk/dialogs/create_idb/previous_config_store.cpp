/*
 * Saves a ConfigParams record as named values under a registry key and rebuilds it from them, with
 * one table, kStore, steering both directions. Writing walks cabinets, sectors, antenna systems
 * and REs, fills one text per table row and stores the texts after the walk. Reading takes the
 * cabinets first, because the first cabinet's radio unit type decides whether the classic or the
 * RE branch interprets the other lists. Both directions must number systems and REs in the same
 * running order, since the lists carry bare values. Two smaller functions keep the texts of a list
 * row, and the installer hooks the record functions into the dialogs.
 */
#include "velk/dialogs/create_idb/previous_config_store.h"

#include "velk/dialogs/create_idb/create_idb_sub_dialogs.h"
#include "velk/dialogs/create_idb/create_idb_system_list.h"
#include "velk/shell/common/config_list_ctrl.h"

#include "common/registry_helpers.h"
#include "general/conv_tables.h"
#include "general/general.h"
#include "general/general_log.h"
#include "general/shared_constants.h"
#include "general/trace.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <iterator>
#include <string>

namespace previous_config
{
namespace
{

constexpr int kRelative = 1;
// Added to a value to make its character: 0 to 9 appear as the digits '0' to '9', and 12 becomes
// character 60, '<'.
constexpr int kCharOffset = 48;
constexpr int kExpert = 1;
// Fills the list positions that no entry uses. ValueAt turns it into 32 - 48 = -16, so an unused
// position reads differently from an undefined value, which gives -1.
constexpr char kBlank = ' ';
constexpr char kUndefinedChar = '/'; // -1 + 48
constexpr int kSccInfoLength = 7;

// Where an entry of the record lies: the running numbers of the lists point here.
struct Place
{
    // Members that do not apply stay 0. An accessor looks only at the ones it needs: Cab at the
    // cabinet, Sys at sector and system, Re at the RE as well.
    int cabinet = 0;
    int sector = 0;
    int system = 0;
    int re = 0;
};

enum class Kind
{
    kNumber,  // a 32-bit number
    kText,    // the record's SCC text
    kBlanks,  // seven blanks, nothing of the record
    kList,    // characters of value + 48
    kRawList, // the record's own characters
    kCount,   // one character: the MCTR entries in use
    kPowers,  // "%d;" per MCTR entry
};

// What a list is indexed by, and so its fixed length.
enum class Over
{
    kRecord,
    kCabinet,
    kSector,
    kSystem,
    kRE,
    kMctr,
};

// Gives the number of characters written for a list, whatever part of it is in use. It is one more
// than the largest number of entries, so the last position stays blank, and a stored list is
// non-empty even for an empty record. That matters because the reader takes an empty list as
// missing.
int ListLength(Over over)
{
    switch (over)
    {
    case Over::kCabinet:
    case Over::kSector:
        return MAX_NO_OF_CABINETS + 1;
    case Over::kSystem:
        return MAX_NO_OF_ANTENNA_SECTORS * MAX_NO_OF_ANTENNA_SYSTEMS + 1;
    case Over::kRE:
        return MAX_NO_OF_ANTENNA_SECTORS * MAX_NO_OF_ANTENNA_SYSTEMS * MAX_NO_OF_RE + 1;
    case Over::kMctr:
        return MAX_NO_OF_MCTR + 1;
    // Values of the record itself have no list; the writer asks for a length only for character
    // lists.
    case Over::kRecord:
        break;
    }
    return 1;
}

// How the reader uses a value: the lists a branch needs non-empty, those whose length limits the
// sectors, and those it reads.
enum : unsigned
{
    // Needing, limiting and reading are separate demands. "Parent ID", for example, must be
    // present for the RE branch and is read by it, but its length does not cut the number of
    // sectors.
    kNeedClassic = 1u << 0,
    kLimitClassic = 1u << 1,
    kReadClassic = 1u << 2,
    kNeedRE = 1u << 3,
    kLimitRE = 1u << 4,
    kReadRE = 1u << 5,
    kFinal = 1u << 6, // read once the cabinets are known
    // Marks the one row that both branches handle by hand instead of in their loops over the
    // table.
    kTrx = 1u << 7,   // written only in some runs; the classic branch reads it in the expert method
    kClassic = kNeedClassic | kLimitClassic | kReadClassic,
    kRE = kNeedRE | kLimitRE | kReadRE,
};

using Field = int& (*)(ConfigParams&, const Place&);

AntennaSystemParams& System(ConfigParams& c, const Place& p)
{
    return c.antennaSector[p.sector].antennaSystem[p.system];
}
// The member pointer is a template argument, so each instantiation is a plain function with the
// signature of Field and can stand in the constant table. The Place is ignored, which is why
// Place{} is enough for values of the record.
template <int ConfigParams::*F> int& Rec(ConfigParams& c, const Place&)
{
    return c.*F;
}
template <int CabinetParams::*F> int& Cab(ConfigParams& c, const Place& p)
{
    return c.cabinet[p.cabinet].*F;
}
int& SectorSystems(ConfigParams& c, const Place& p)
{
    return c.antennaSector[p.sector].noOfAntennaSystems;
}
template <int AntennaSystemParams::*F> int& Sys(ConfigParams& c, const Place& p)
{
    return System(c, p).*F;
}
template <int REParams::*F> int& Re(ConfigParams& c, const Place& p)
{
    return System(c, p).re[p.re].*F;
}
// Reaches one element of a four-element array member, so K has to lie between 0 and 3; the table
// gives each element a row of its own.
template <int (REParams::*F)[4], int K> int& ReOf(ConfigParams& c, const Place& p)
{
    return (System(c, p).re[p.re].*F)[K];
}
int& Trx(ConfigParams& c, const Place& p)
{
    return TrxField(c, System(c, p));
}

// One row of the table that both directions loop over. Adding a value with a field of its own
// usually takes no more than a row here, with flags for the branches that read it.
struct StoreValue
{
    const char* name;
    Kind kind;
    Over list;
    // Rows with a null field are filled and read by dedicated code, so a loop that calls the
    // accessor must either test for null or select rows that are known to have one.
    Field field; // null where the value is no field of its own
    unsigned use;
    // Used for the kFinal numbers when nothing is stored.
    int defaultNumber;
};

using A = AntennaSystemParams;
using R = REParams;

// The names are the names of the stored values, so changing one cuts the link to settings already
// saved. The loops choose rows by list and flags, so a new row must fit both: a kRE or kCabinet
// row needs a field, because those loops call it without a test, and so does a row flagged
// kReadClassic.
const StoreValue kStore[] = {
    {"No of cabinets", Kind::kNumber, Over::kRecord, Rec<&ConfigParams::noOfCabinets>, 0, 0},
    {"Cabinet", Kind::kList, Over::kCabinet, Cab<&CabinetParams::cabinetType>, 0, 0},
    {"Power System", Kind::kList, Over::kCabinet, Cab<&CabinetParams::powerSystem>, 0, 0},
    {"Climate System", Kind::kList, Over::kCabinet, Cab<&CabinetParams::climateSystem>, 0, 0},
    {"Cable Length", Kind::kList, Over::kCabinet, Cab<&CabinetParams::cableLength>, 0, 0},
    {"Radio Unit Type", Kind::kList, Over::kCabinet, Cab<&CabinetParams::radioUnitTypeID>, 0, 0},
    {"PDUWithECM", Kind::kList, Over::kCabinet, Cab<&CabinetParams::pduWithEcm>, 0, 0},
    {"SCC Info", Kind::kBlanks, Over::kRecord, nullptr, 0, 0},
    {"No of antenna sectors", Kind::kNumber, Over::kRecord, Rec<&ConfigParams::noOfAntennaSectors>, 0, 0},
    {"No of antenna systems", Kind::kList, Over::kSector, SectorSystems, kNeedClassic | kNeedRE, 0},
    {"Frequency", Kind::kList, Over::kSystem, Sys<&A::frequency>, kClassic | kRE, 0},
    {"CDU Type", Kind::kList, Over::kSystem, Sys<&A::cduType>, kClassic, 0},
    {"Duplexer", Kind::kList, Over::kSystem, Sys<&A::duplexer>, kClassic, 0},
    {"TMA", Kind::kList, Over::kSystem, Sys<&A::tma>, kClassic | kRE, 0},
    {"TX Combining", Kind::kList, Over::kSystem, Sys<&A::txCombining>, kClassic, 0},
    {"RX Antenna Sharing", Kind::kList, Over::kSystem, Sys<&A::rxAntennaSharing>, kClassic | kRE, 0},
    {"Cross Cable", Kind::kList, Over::kSystem, Sys<&A::crossCable>, kReadRE, 0},
    {"RX Diversity", Kind::kList, Over::kSystem, Sys<&A::rxDiversity>, kClassic | kRE, 0},
    {"Splitter", Kind::kList, Over::kSystem, Sys<&A::splitter>, kClassic, 0},
    {"Cascading", Kind::kList, Over::kSystem, Sys<&A::cascading>, kReadRE, 0},
    {"Ring", Kind::kList, Over::kSystem, Sys<&A::ring>, kReadRE, 0},
    {"RBB TX", Kind::kList, Over::kSystem, Sys<&A::rbbTX>, kRE, 0},
    {"RBB RX", Kind::kList, Over::kSystem, Sys<&A::rbbRX>, kRE, 0},
    {"RBB CPRI", Kind::kList, Over::kSystem, Sys<&A::rbbCPRI>, kRE, 0},
    {"RBB variation", Kind::kRawList, Over::kSystem, nullptr, kRE, 0},
    {"MCTR TRX", Kind::kList, Over::kSystem, Sys<&A::mctrTRX>, kRE, 0},
    {"Antenna System Device", Kind::kList, Over::kSystem, Sys<&A::antennaSystemDevice>,
     kReadClassic | kReadRE, 0},
    // The RE branch reads it into maxNoOfRE before the REs it counts.
    {"TRX", Kind::kList, Over::kSystem, Trx, kTrx | kNeedRE | kLimitRE, 0},
    {"RE Type", Kind::kList, Over::kRE, Re<&R::reType>, kReadRE, 0},
    {"Re Instance ID", Kind::kList, Over::kRE, Re<&R::instanceID>, kReadRE, 0},
    {"Parent ID", Kind::kList, Over::kRE, Re<&R::parentID>, kReadRE | kNeedRE, 0},
    {"num of TX in RE", Kind::kList, Over::kRE, Re<&R::noOfTXInRE>, kReadRE, 0},
    {"num TRX in RE", Kind::kList, Over::kRE, Re<&R::noOfTRXInRE>, kReadRE, 0},
    {"num TRX in MCTR A", Kind::kList, Over::kRE, ReOf<&R::noOfTRXInMCTR, 0>, kReadRE, 0},
    {"num TRX in MCTR B", Kind::kList, Over::kRE, ReOf<&R::noOfTRXInMCTR, 1>, kReadRE, 0},
    {"num TRX in MCTR C", Kind::kList, Over::kRE, ReOf<&R::noOfTRXInMCTR, 2>, kReadRE, 0},
    {"num TRX in MCTR D", Kind::kList, Over::kRE, ReOf<&R::noOfTRXInMCTR, 3>, kReadRE, 0},
    {"Mixed mode", Kind::kList, Over::kRE, Re<&R::mixedMode>, kReadRE, 0},
    {"Mixed mode in MCTR A", Kind::kList, Over::kRE, ReOf<&R::mixedModeInMCTR, 0>, kReadRE, 0},
    {"Mixed mode in MCTR B", Kind::kList, Over::kRE, ReOf<&R::mixedModeInMCTR, 1>, kReadRE, 0},
    {"Mixed mode in MCTR C", Kind::kList, Over::kRE, ReOf<&R::mixedModeInMCTR, 2>, kReadRE, 0},
    {"Mixed mode in MCTR D", Kind::kList, Over::kRE, ReOf<&R::mixedModeInMCTR, 3>, kReadRE, 0},
    {"RE port", Kind::kList, Over::kRE, Re<&R::rePort>, kReadRE, 0},
    {"Term RE", Kind::kList, Over::kRE, Re<&R::termRE>, kReadRE, 0},
    {"RUS Antenna System Voltage", Kind::kList, Over::kRE, Re<&R::rusAntennaSystemVoltage>, kReadRE, 0},
    {"Shared RUS Type", Kind::kList, Over::kRE, Re<&R::sharedRusType>, kReadRE, 0},
    {"No of MCTR", Kind::kCount, Over::kMctr, nullptr, 0, 0},
    {"MCTR system", Kind::kList, Over::kMctr, nullptr, 0, 0},
    {"MCTR num TRX", Kind::kList, Over::kMctr, nullptr, 0, 0},
    {"MCTR power", Kind::kPowers, Over::kMctr, nullptr, 0, 0},
    {"Transmission type", Kind::kNumber, Over::kRecord, Rec<&ConfigParams::transmissionType>, kFinal, 999},
    {"Master cabinet type", Kind::kNumber, Over::kRecord, Rec<&ConfigParams::masterCabinetType>, kFinal, 0},
    {"Qorv type", Kind::kNumber, Over::kRecord, Rec<&ConfigParams::qorvType>, kFinal, 0},
    {"DBB", Kind::kNumber, Over::kRecord, Rec<&ConfigParams::dbb>, kFinal, 0},
    {"SCC", Kind::kText, Over::kRecord, nullptr, kFinal, 0},
};
constexpr int kRows = static_cast<int>(std::size(kStore));

// Compares the whole name, case included, and answers -1 for an unknown one.
int Row(const char* name)
{
    for (int i = 0; i < kRows; ++i)
        if (std::string(kStore[i].name) == name)
            return i;
    return -1;
}
// These positions are used directly as array indexes, so each name must match its table row
// exactly; renaming a row means renaming it here too. They must also stay below kStore, which Row
// searches while they are initialised.
const int kTrxRow = Row("TRX");
const int kRbbVariationRow = Row("RBB variation");
const int kMctrCountRow = Row("No of MCTR");
const int kMctrSystemRow = Row("MCTR system");
const int kMctrTrxRow = Row("MCTR num TRX");
const int kMctrPowerRow = Row("MCTR power");
const int kSystemsRow = Row("No of antenna systems");

// The attribute lets the compiler check the arguments against the format. GCC takes it in this
// place on a declaration but not on a definition, hence the separate declaration.
void Note(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Note(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    CString line;
    line.FormatV(format, args);
    va_end(args);
    WriteLog(TRACEH, VELK_SOURCE_FILE, __LINE__, line.GetString());
}

// One text per row of the table.
using Texts = std::string[std::size(kStore)];

// ---- Writing ----

void Put(std::string& list, const StoreValue& row, int position, int value)
{
    if (position < 0 || position >= static_cast<int>(list.size()))
        return;
    // The bounds keep the sum within a signed character: -176 gives -128 and 79 gives 127. The
    // value -48 lies inside them but would give NUL and cut the stored text short, so it is
    // refused separately.
    if (value < kLowestValue || value > kHighestValue || value == -kCharOffset)
    {
        Note("Previous configuration: %d cannot be stored in \"%s\"; stored as undefined", value, row.name);
        list[static_cast<std::size_t>(position)] = kUndefinedChar;
        return;
    }
    list[static_cast<std::size_t>(position)] = static_cast<char>(value + kCharOffset);
}

// In the standard method the TRX list is written only for two radio unit types of the first
// cabinet. Otherwise the store is not touched for that row, so a list saved there earlier stays.
bool WritesTrx(int method, const ConfigParams& config)
{
    const int kind = config.cabinet[0].radioUnitTypeID;
    return method == kExpert || kind == rutRUS || kind == rutTesk;
}

// ---- Reading ----

// The value at a position; past the list's end, undefined.
int ValueAt(const std::string& list, int position)
{
    if (position < 0 || position >= static_cast<int>(list.size()))
        return -1;
    // The cast makes characters above 127 come out negative whether plain char is signed or not,
    // which mirrors the range Put accepts.
    return static_cast<signed char>(list[static_cast<std::size_t>(position)]) - kCharOffset;
}

// The number from `at` up to the next ";" or the end; `at` moves past the ";".
int NextPower(const std::string& powers, std::size_t& at)
{
    long long value = 0;
    bool negative = false;
    if (at < powers.size() && powers[at] == '-')
    {
        negative = true;
        ++at;
    }
    // Capping at INT_MAX after each digit keeps the next multiplication by ten well inside long
    // long, however many digits the text holds.
    for (; at < powers.size() && powers[at] != ';'; ++at)
        if (powers[at] >= '0' && powers[at] <= '9')
            value = std::min<long long>(value * 10 + (powers[at] - '0'), INT_MAX);
    // At the end of the text there is no ";" to step over, and `at` stays at the size.
    if (at < powers.size())
        ++at;
    return static_cast<int>(negative ? -value : value);
}

int Length(const std::string& text)
{
    return static_cast<int>(text.size());
}

// The sectors a branch may read: the stored count and the lengths of the lists that limit it.
int LimitSectors(int sectors, const Texts& texts, unsigned limit, bool withTrx)
{
    for (int i = 0; i < kRows; ++i)
        if ((kStore[i].use & limit) != 0 || (withTrx && i == kTrxRow))
            sectors = std::min(sectors, Length(texts[i]));
    return sectors;
}

// One missing or empty list among the needed ones rules the whole branch out.
bool AllNonEmpty(const Texts& texts, unsigned need)
{
    for (int i = 0; i < kRows; ++i)
        if ((kStore[i].use & need) != 0 && texts[i].empty())
            return false;
    return true;
}

// A sector's antenna systems as the store gives them, within the record.
int SystemsOf(ConfigParams& config, const Texts& texts, int sector)
{
    const int stored = ValueAt(texts[kSystemsRow], sector);
    const int systems = std::clamp(stored, 0, MAX_NO_OF_ANTENNA_SYSTEMS);
    if (systems != stored)
        Note("Previous configuration: sector %d with %d antenna systems; %d read", sector, stored, systems);
    config.antennaSector[sector].noOfAntennaSystems = systems;
    return systems;
}

void ReadClassic(ConfigParams& config, const Texts& texts, int sectors, int method)
{
    // Running number of the antenna system over all sectors, without gaps. If sector 0 has two
    // systems, the first system of sector 1 is number 2 in every list.
    int a = -1;
    for (int s = 0; s < sectors; ++s)
        for (int j = 0, systems = SystemsOf(config, texts, s); j < systems; ++j)
        {
            ++a;
            const Place at{0, s, j, 0};
            System(config, at).antennaSystemID = g_antennaSystemConvTableObj.IndexToID(a);
            for (int i = 0; i < kRows; ++i)
                if ((kStore[i].use & kReadClassic) != 0)
                    kStore[i].field(config, at) = ValueAt(texts[i], a);
            // Outside the expert method the TRX list may never have been written, or may be left
            // from an earlier run, so the field is set to undefined instead.
            Trx(config, at) = method == kExpert ? ValueAt(texts[kTrxRow], a) : -1;
        }
}

// Appends the stored entries to the antenna systems they name. The writer leaves out entries
// without TRX, so entries that sat at 0 and 2 of a system come back at 0 and 1. The caller must
// have cleared the record first, as the blocks are filled from their present count.
void ReadMctr(ConfigParams& config, const Texts& texts, int sectors)
{
    const std::string& count = texts[kMctrCountRow];
    if (count.empty())
        return;
    const int stored = ValueAt(count, 0);
    const int n = std::clamp(stored, 0, MAX_NO_OF_MCTR);
    if (n != stored)
        Note("Previous configuration: \"No of MCTR\" of %d; %d read", stored, n);
    std::size_t at = 0;
    for (int m = 0; m < n; ++m)
    {
        const int v = ValueAt(texts[kMctrSystemRow], m);
        const int trx = ValueAt(texts[kMctrTrxRow], m);
        // The power has to be consumed before the checks below can skip the entry; otherwise each
        // later entry would receive the power of the one before it.
        const int power = NextPower(texts[kMctrPowerRow], at);
        const int sector = v / MAX_NO_OF_ANTENNA_SYSTEMS;
        // The sign is tested by itself because integer division truncates towards zero: -1 divided
        // by the systems per sector can give 0 and would pass for sector 0.
        if (v < 0 || sector >= sectors)
        {
            Note("Previous configuration: MCTR entry %d names antenna system %d; skipped", m, v);
            continue;
        }
        MCTR_PowerBlock& block =
            config.antennaSector[sector].antennaSystem[v % MAX_NO_OF_ANTENNA_SYSTEMS].mctr;
        // Several stored entries may name the same system, so the count is checked before it
        // serves as an index.
        if (block.count < 0 || block.count >= MAX_NO_OF_MCTR)
        {
            Note("Previous configuration: MCTR entry %d finds its antenna system full; skipped", m);
            continue;
        }
        block.entry[block.count].noOfTRX = trx;
        block.entry[block.count].powerLevel = power;
        ++block.count;
    }
}

void ReadRE(ConfigParams& config, const Texts& texts, int sectors)
{
    // Two running numbers are kept: `a` for antenna systems and `r` for REs. Neither restarts at a
    // new sector, and `r` moves only for REs that are actually read.
    int a = -1;
    int r = -1;
    for (int s = 0; s < sectors; ++s)
        for (int j = 0, systems = SystemsOf(config, texts, s); j < systems; ++j)
        {
            ++a;
            Place at{0, s, j, 0};
            AntennaSystemParams& system = System(config, at);
            system.antennaSystemID = g_antennaSystemConvTableObj.IndexToID(a);
            for (int i = 0; i < kRows; ++i)
                if ((kStore[i].use & kReadRE) != 0 && kStore[i].list == Over::kSystem && kStore[i].field)
                    kStore[i].field(config, at) = ValueAt(texts[i], a);
            const std::string& variation = texts[kRbbVariationRow];
            const char raw = a < Length(variation) ? variation[static_cast<std::size_t>(a)] : '\0';
            // Undoes the writer's replacement of NUL by a blank; a list that is too short gives
            // NUL as well.
            system.rbbVariation = raw == kBlank ? '\0' : raw;
            const int stored = ValueAt(texts[kTrxRow], a);
            // Only the upper end is limited. An undefined count stays -1 in the record, and the
            // loop over the REs then does not run.
            system.maxNoOfRE = std::min(stored, MAX_NO_OF_RE);
            if (system.maxNoOfRE != stored)
                Note("Previous configuration: %d RE in antenna system %d; %d read", stored, a, MAX_NO_OF_RE);
            for (at.re = 0; at.re < system.maxNoOfRE; ++at.re)
            {
                ++r;
                for (int i = 0; i < kRows; ++i)
                    if (kStore[i].list == Over::kRE)
                        kStore[i].field(config, at) = ValueAt(texts[i], r);
            }
        }
    // Comes last because it needs just the final number of sectors and addresses the systems by
    // their own numbers, not by `a`.
    ReadMctr(config, texts, sectors);
}

} // namespace

void SetPreviousConfig(const char* key, int method, const ConfigParams& original)
{
    VELK_TRACE_FUNCTION("CCreateIDB_Dialog::SetPreviousConfig()");
    // The fields are reached through the same accessors as the reader's; the copy keeps them writable.
    ConfigParams config = original;
    Texts texts;
    // Character lists get their full length up front, since Put writes only to existing positions.
    // The power text is left empty and grows by appending.
    for (int i = 0; i < kRows; ++i)
        if (kStore[i].kind == Kind::kList || kStore[i].kind == Kind::kRawList ||
            kStore[i].kind == Kind::kCount)
            texts[i].assign(
                static_cast<std::size_t>(kStore[i].kind == Kind::kCount ? 1 : ListLength(kStore[i].list)),
                kBlank);

    for (int c = 0; c < std::min(config.noOfCabinets, MAX_NO_OF_CABINETS); ++c)
        for (int i = 0; i < kRows; ++i)
            if (kStore[i].list == Over::kCabinet)
                Put(texts[i], kStore[i], c, kStore[i].field(config, Place{c, 0, 0, 0}));

    const bool withTrx = WritesTrx(method, config);
    int a = -1;
    int r = -1;
    int m = 0;
    for (int s = 0; s < std::min(config.noOfAntennaSectors, MAX_NO_OF_ANTENNA_SECTORS); ++s)
    {
        AntennaSectorParams& sector = config.antennaSector[s];
        // The count goes in as it is, while the loop below stops at the maximum; SystemsOf applies
        // the same limit when reading.
        Put(texts[kSystemsRow], kStore[kSystemsRow], s, sector.noOfAntennaSystems);
        for (int j = 0; j < std::min(sector.noOfAntennaSystems, MAX_NO_OF_ANTENNA_SYSTEMS); ++j)
        {
            ++a;
            Place at{0, s, j, 0};
            for (int i = 0; i < kRows; ++i)
                if (kStore[i].list == Over::kSystem && kStore[i].field && i != kTrxRow)
                    Put(texts[i], kStore[i], a, kStore[i].field(config, at));
            // A NUL would end the stored text, and every list behind it.
            const char variation = sector.antennaSystem[j].rbbVariation;
            texts[kRbbVariationRow][static_cast<std::size_t>(a)] = variation == '\0' ? kBlank : variation;
            for (at.re = 0; at.re < std::min(sector.antennaSystem[j].maxNoOfRE, MAX_NO_OF_RE); ++at.re)
            {
                ++r;
                for (int i = 0; i < kRows; ++i)
                    if (kStore[i].list == Over::kRE)
                        Put(texts[i], kStore[i], r, kStore[i].field(config, at));
            }
            if (withTrx)
                Put(texts[kTrxRow], kStore[kTrxRow], a, Trx(config, at));
            // Goes through the whole array and not just up to the block's count, so having TRX is
            // what makes an entry worth storing.
            for (const MCTR_PowerEntry& entry : sector.antennaSystem[j].mctr.entry)
            {
                if (entry.noOfTRX <= 0)
                    continue;
                // Tested before anything is added, because the power text has no fixed length and
                // would otherwise run ahead of the two character lists.
                if (m >= MAX_NO_OF_MCTR)
                {
                    Note("Previous configuration: MCTR of sector %d, antenna system %d past the %d stored", s,
                         j, MAX_NO_OF_MCTR);
                    continue;
                }
                CString power;
                power.Format("%d;", entry.powerLevel);
                texts[kMctrPowerRow] += power.GetString();
                Put(texts[kMctrTrxRow], kStore[kMctrTrxRow], m, entry.noOfTRX);
                // Here the number uses a fixed step per sector, unlike `a`. System 1 of sector 2
                // is stored as 2 * MAX_NO_OF_ANTENNA_SYSTEMS + 1, and ReadMctr gets both parts
                // back by division and remainder without knowing how many systems the sectors
                // have.
                Put(texts[kMctrSystemRow], kStore[kMctrSystemRow], m, MAX_NO_OF_ANTENNA_SYSTEMS * s + j);
                ++m;
            }
        }
    }
    // Can only be filled now that all sectors have been counted; with no entries it holds '0'.
    Put(texts[kMctrCountRow], kStore[kMctrCountRow], 0, m);

    for (int i = 0; i < kRows; ++i)
    {
        const StoreValue& row = kStore[i];
        switch (row.kind)
        {
        case Kind::kNumber:
            // A negative number wraps to unsigned here, and the reader's cast turns it back: -1 is
            // stored as 0xFFFFFFFF.
            SetRegValue(key, row.name, static_cast<DWORD>(row.field(config, Place{})), kRelative);
            break;
        case Kind::kText:
            SetRegValue(key, row.name, config.sccString, kRelative);
            break;
        case Kind::kBlanks:
            SetRegValue(key, row.name, CString(kBlank, kSccInfoLength), kRelative);
            break;
        case Kind::kList:
        case Kind::kRawList:
        case Kind::kCount:
        case Kind::kPowers:
            if (i != kTrxRow || withTrx)
                SetRegValue(key, row.name, CString(texts[i]), kRelative);
            break;
        }
    }
    VELK_RETURN();
}

void GetPreviousConfig(const char* key, int method, ConfigParams& config)
{
    VELK_TRACE_FUNCTION("CCreateIDB_Dialog::GetPreviousConfig()");
    // Kept so that the record can be put back untouched if no cabinet turns out to be readable,
    // since it is cleared before anything is read.
    const ConfigParams copy = config;
    config.Clear();
    auto text = [key](int i)
    { return std::string(GetRegString(key, kStore[i].name, "", kRelative).GetString()); };
    auto number = [key](const char* name, int fallback)
    { return static_cast<int>(GetRegDword(key, name, static_cast<DWORD>(fallback), kRelative)); };
    Texts texts;

    // Only the lowest byte counts, so a stored -1 arrives as 255.
    int cabinets = number("No of cabinets", 0) & 0xFF;
    if (cabinets != 0)
    {
        // A count past the record is refused as a whole rather than cut down, and this ends in the
        // old record being restored.
        if (cabinets > MAX_NO_OF_CABINETS)
            cabinets = 0;
        bool all = true;
        for (int i = 0; i < kRows && all; ++i)
            if (kStore[i].list == Over::kCabinet)
            {
                texts[i] = text(i);
                // Stops at the first empty list; a single missing one makes all cabinets
                // unreadable.
                all = !texts[i].empty();
            }
        if (all)
        {
            // These four lists limit the cabinets. The radio unit type and PDU lists may be
            // shorter, and a cabinet past their end gets -1.
            for (const char* name : {"Cabinet", "Power System", "Climate System", "Cable Length"})
                cabinets = std::min(cabinets, Length(texts[Row(name)]));
            for (int c = 0; c < cabinets; ++c)
                for (int i = 0; i < kRows; ++i)
                    if (kStore[i].list == Over::kCabinet)
                        kStore[i].field(config, Place{c, 0, 0, 0}) = ValueAt(texts[i], c);
        }
        else
            cabinets = 0;
    }
    config.noOfCabinets = cabinets;

    int sectors = number("No of antenna sectors", 0) & 0xFF;
    if (sectors > 0 && cabinets > 0)
    {
        if (sectors > MAX_NO_OF_ANTENNA_SECTORS)
            sectors = 0;
        for (int i = 0; i < kRows; ++i)
            if (kStore[i].list != Over::kRecord && kStore[i].list != Over::kCabinet)
                texts[i] = text(i);
        // Valid only because the cabinets were read above; with no cabinet this block is not
        // entered.
        const int kind = config.cabinet[0].radioUnitTypeID;
        if (AllNonEmpty(texts, kNeedClassic) && kind == rutTRU)
        {
            sectors = LimitSectors(sectors, texts, kLimitClassic, method == kExpert);
            ReadClassic(config, texts, sectors, method);
        }
        else if (AllNonEmpty(texts, kNeedRE) && kind != rutTRU && kind != -1)
        {
            // The TRX row already carries kLimitRE, so it limits the sectors here without the
            // extra flag.
            sectors = LimitSectors(sectors, texts, kLimitRE, false);
            ReadRE(config, texts, sectors);
        }
        else
            sectors = 0;
    }
    else
        sectors = 0;
    config.noOfAntennaSectors = sectors;

    // Missing sectors do not lead here: the cabinets are then kept, and the values below are still
    // read.
    if (cabinets < 1)
    {
        config = copy;
        VELK_RETURN();
    }
    for (const StoreValue& row : kStore)
        if ((row.use & kFinal) != 0 && row.kind == Kind::kNumber)
            row.field(config, Place{}) = number(row.name, row.defaultNumber);
    // 999 is the table's default and shows that no transmission type was stored; the record must
    // not keep it.
    if (config.transmissionType == 999)
        config.transmissionType = 0;
    config.sccString = GetRegString(key, "SCC", "", kRelative);
    VELK_RETURN();
}

RememberedRow GetPreviousListConfig()
{
    namespace c = velk::constants;
    return {GetRegString(c::kConfigKey, "SCC", "", kRelative),
            GetRegString(c::kConfigKey, "No of antennas", "", kRelative),
            GetRegString(c::kConfigKey, "SCC Info", "", kRelative)};
}

// Writes two names that SetPreviousConfig also writes, "SCC" and "SCC Info". Under the same key
// the later call wins, and a saved record leaves blanks in "SCC Info".
void SetPreviousListConfig(const CConfigListCtrl* list, RememberedRow& row)
{
    VELK_TRACE_FUNCTION("CCreateIDB_StandardListDialog::SetPreviousConfig()");
    if (!VELK_REQUIRE_TEXT(list != nullptr, "m_pSCClist != NULL"))
        VELK_ERROR_RETURN();
    namespace c = velk::constants;
    const int current = list->GetCurSel();
    row = {list->GetItemText(current, 0), list->GetItemText(current, 1), list->GetItemText(current, 2)};
    SetRegValue(c::kConfigKey, "SCC", row.scc, kRelative);
    SetRegValue(c::kConfigKey, "No of antennas", row.noOfAnt, kRelative);
    SetRegValue(c::kConfigKey, "SCC Info", row.sccInfo, kRelative);
    VELK_RETURN();
}

} // namespace previous_config

void InstallPreviousConfigStore()
{
    // Fetches the present set, changes two slots and hands it back, so that the other slots keep
    // what was installed there before.
    CreateIDB_SubDialogs dialogs = GetCreateIDB_SubDialogs();
    dialogs.getPreviousConfig = previous_config::GetPreviousConfig;
    dialogs.setPreviousConfig = previous_config::SetPreviousConfig;
    SetCreateIDB_SubDialogs(std::move(dialogs));
}
