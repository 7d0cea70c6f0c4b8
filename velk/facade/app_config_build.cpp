// Configuration building and filtering: the Create-IDB dialogs' ConfigParams turned into the two
// records of the configuration database (the define-codes record of a whole configuration, the filter
// record of a partly chosen one), the filter and comment calls, and the build of the IDB text file.
#include "app_call.h"
#include "app_config.h"
#include "field_text.h"
#include "pomu_app.h"

#include "common/common.h"

#include <algorithm>
#include <cstring>

namespace
{

using Codes = ConfigDefineCodes;

// The configuration database's tables of the dialogs' configuration parameters, for the comments.
struct BlockTable
{
    int configParam;
    int table;
};
constexpr BlockTable kBlockTables[] = {
    {0, 1},  {1, 3},   {2, 5},   {3, 6},   {5, 8},   {6, 9},   {7, 10},  {8, 11},
    {9, 12}, {10, 13}, {11, 15}, {12, 22}, {18, 23}, {25, 14}, {29, 16},
};

constexpr int kCommentBuffer = kPomuCommentBufferSize;

// A sector's RE numbering in the define-codes record: its count, then six RE numbers.
constexpr int kSectorReWords = 7;

// A head or cabinet code is an enumeration of which the define-codes record takes the low byte. It is
// taken signed, so that undefined (-1) stays undefined and can be widened to any.
int LowByte(int value)
{
    return static_cast<signed char>(value & 0xFF);
}

// Word 3 (the cable length) of the last cabinet that has one.
int LastCableLength(const ConfigParams& config, int unchanged)
{
    int found = unchanged;
    for (const CabinetParams& cabinet : config.cabinet)
        if (cabinet.cableLength != -1)
            found = cabinet.cableLength;
    return found;
}

// 1 for an RE of kind 7, 2 of kind 6, 3 of kind 8; 0 for any other kind.
int KindCode(int kind)
{
    switch (kind)
    {
    case 7:
        return 1;
    case 6:
        return 2;
    case 8:
        return 3;
    default:
        return 0;
    }
}

// The words of one antenna system in the define-codes record, at slot 4s + a of its arrays.
void WriteSystemCodes(Codes& codes, int slot, const AntennaSystemParams& system, bool withConfig)
{
    if (withConfig)
        codes.values[Codes::trx_config + slot] = system.basicConfig;
    codes.values[Codes::as_value + slot] = system.antennaSystemDevice;
    codes.values[Codes::re_value + slot] = system.re[0].noOfTXInRE;
    if (const int code = KindCode(system.re[0].reType); code != 0)
        codes.values[Codes::as_kind_code + slot] = code;
    codes.values[Codes::as_kind + slot] = system.re[0].reType;
}

// A count of sectors or RE entries, of which the RE numbering has room for six; more is cut with a
// trace, so that no sector's numbering runs into the next one or past the record's end.
int AtMostSix(int count, const char* what)
{
    static_assert(MAX_NO_OF_ANTENNA_SECTORS == 6 && MAX_NO_OF_RE == 6, "six sectors of six REs");
    if (count <= 6)
        return count;
    VELK_TRACE_MSG(what);
    return 6;
}

// ---- The filter record ----

// A word of a sector block: sector s (0 to 2), at the block's offset.
std::int32_t& SectorWord(ConfigFilter& filter, int sector, int offset)
{
    return filter.values[ConfigFilter::kHeader + ConfigFilter::kSectorInts * sector + offset];
}

// The antenna-system words copied one for one, at their offsets in the sector block (plus the slot).
struct CopiedWord
{
    int offset;
    int word;
};
constexpr CopiedWord kCopiedWords[] = {
    {ConfigFilter::freq_band, 1},    {ConfigFilter::cdu_type, 2},     {ConfigFilter::duplexer, 3},
    {ConfigFilter::tma, 4},          {ConfigFilter::tma_kind, 7},     {ConfigFilter::basic_config, 8},
    {ConfigFilter::tx_combining, 9}, {ConfigFilter::rx_sharing, 10},  {ConfigFilter::rx_diversity, 11},
    {ConfigFilter::splitter, 12},    {ConfigFilter::has_slash31, 13},
};

// The RE arrays of a slot: six arrays of six values, one value per RE entry.
enum ReArray : int
{
    kReTrx = 0,          // RE word 4
    kReMixed = 6,        // RE word 9
    kReCombination = 12, // the combination code
    kRePort = 18,        // RE word 14
    kReShared = 24,      // kind 16: whether the entry shares an RE
    kReTx = 30,          // RE word 3
};

std::int32_t& ReWord(ConfigFilter& filter, int sector, int slot, int array, int entry)
{
    return SectorWord(filter, sector, ConfigFilter::radio_equipment + 36 * slot + array + entry);
}

// The combination code of an antenna system with exactly two RE entries, from an entry's kind.
int CombinationCode(const AntennaSystemParams& system, int kind)
{
    if (kind == 7)
        return 1;
    if (kind == 8)
        return 3;
    if (system.cascading == 1 && (system.rxDiversity == 2 || system.crossCable == 1))
        return 1;
    return 0;
}

// The letter group (the RBB id's three digits and letter) and its corrections. A folded antenna system
// knows only the first correction.
void WriteLetterGroup(ConfigFilter& filter, int sector, int slot, const AntennaSystemParams& system,
                      bool folded)
{
    std::int32_t* group = &SectorWord(filter, sector, ConfigFilter::rbb + 4 * slot);
    group[0] = system.rbbTX;
    group[1] = system.rbbRX;
    group[2] = system.rbbCPRI;
    char letter = system.rbbVariation;
    if (system.rbbCPRI != 0 && system.rxDiversity != 2)
    {
        if (system.maxNoOfRE == 2 && system.re[0].noOfTXInRE == 1 && system.rxAntennaSharing != 1)
        {
            if (system.cascading == 1 && system.crossCable == 2)
            {
                group[0] = 2;
                group[1] = 2;
                group[2] = 1;
                letter = 'a';
            }
        }
        else if (!folded && system.cascading == 1 && system.rbbTX == 4 && system.rbbRX == 2 &&
                 system.rbbCPRI == 1 && system.rbbVariation == 'b')
        {
            group[0] = 4;
            group[1] = 2;
            group[2] = 2;
            letter = 'e';
        }
    }
    // Only the first byte of the fourth word: the letter.
    std::memcpy(&group[3], &letter, 1);
}

// One antenna system into its slot of a sector block. `withSystems` says whether its own sector has
// antenna systems; a folded system (of sector 3 to 5 in sector 2's block) gives every RE entry its
// word 3 and combination code.
void WriteFilterSystem(ConfigFilter& filter, int sector, int slot, const AntennaSystemParams& system,
                       bool withSystems, bool dugWithCpri, bool folded)
{
    for (const CopiedWord& copied : kCopiedWords)
        SectorWord(filter, sector, copied.offset + slot) = ConfigWord(system, copied.word);
    SectorWord(filter, sector, ConfigFilter::max_trx + slot) =
        dugWithCpri ? system.maxNoOfRE : system.noOfTRX;
    SectorWord(filter, sector, ConfigFilter::yes_flag2 + slot) = system.ring;
    SectorWord(filter, sector, ConfigFilter::mg_group + slot) = system.crossCable;
    std::int32_t& sharedFlag = SectorWord(filter, sector, ConfigFilter::slash5x + slot);
    sharedFlag = system.sharedRus;

    WriteLetterGroup(filter, sector, slot, system, folded);

    const int entries = system.maxNoOfRE;
    for (int k = 0; k < MAX_NO_OF_RE; ++k)
    {
        const REParams& entry = system.re[k];
        ReWord(filter, sector, slot, kReTrx, k) = ConfigWord(entry, 4);
        ReWord(filter, sector, slot, kReMixed, k) = ConfigWord(entry, 9);
        ReWord(filter, sector, slot, kRePort, k) = ConfigWord(entry, 14);

        int combination = -1;
        if (withSystems && entries == 2 && (folded || k == 0))
            combination = CombinationCode(system, entry.reType);
        ReWord(filter, sector, slot, kReCombination, k) = combination;

        int shared = -1;
        if (!withSystems)
            sharedFlag = -1;
        else if (entry.reType == 16)
        {
            shared = entry.parentID == -1 ? 0 : 1;
            sharedFlag = shared;
        }
        ReWord(filter, sector, slot, kReShared, k) = shared;

        int tx = -1;
        if (withSystems && k < entries && (folded || k == 0))
            tx = entry.noOfTXInRE;
        ReWord(filter, sector, slot, kReTx, k) = tx;
    }
}

// Whether an antenna system of sectors 3 to 5 holds anything that the filter must see.
bool IsDefined(const AntennaSystemParams& system)
{
    for (int word : {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 18, 19})
        if (ConfigWord(system, word) != -1)
            return true;
    return system.re[0].noOfTXInRE != -1;
}

// A filter record of the configuration: the filter words filled, every other word undefined.
ConfigFilter FilterOf(ConfigParams& config, int index)
{
    ConfigFilter filter;
    facade::ResetConfigFilter(filter);
    CApp::ConfigParamsToFilterConfigParams(config, filter, index);
    return filter;
}

} // namespace

namespace facade
{

int PomuMode(int mode)
{
    if (mode != 1)
        return 0;
    return GetRegDword("File", "Production Mode", 0, 1) != 0 ? 2 : 1;
}

int DatabaseParameter(int configParam)
{
    if (configParam == 0)
        return pomu::kWantTransmission;
    if (configParam >= 1 && configParam <= 17)
        return configParam - 1;
    if (configParam >= 18 && configParam <= 31)
        return configParam;
    return -1;
}

void FillRePositions(const ConfigParams& config, int (&bands)[12], int (&tmas)[12])
{
    std::fill(std::begin(bands), std::end(bands), -1);
    std::fill(std::begin(tmas), std::end(tmas), -1);
    if (GetKolm_Family(static_cast<CabinetType>(config.cabinet[0].cabinetType)) != kfNewerSeries)
        return;
    constexpr int kPositions[MAX_NO_OF_ANTENNA_SECTORS] = {0, 4, 8, 9, 10, 11};
    for (int s = 0; s < MAX_NO_OF_ANTENNA_SECTORS; ++s)
    {
        const AntennaSystemParams& system = config.antennaSector[s].antennaSystem[0];
        bands[kPositions[s]] = system.frequency;
        tmas[kPositions[s]] = system.tma;
    }
}

int FilterIndex(int parameter, int mode, int index)
{
    // Beyond the head parameters and the TX combining the lists know no index above 2; the basic
    // configurations keep theirs in expert mode.
    const bool headParameter = parameter == pomu::kWantCabinetType || parameter == pomu::kWantPowerSystem ||
                               parameter == pomu::kWantClimateSystem || parameter == pomu::kWantBand ||
                               parameter == pomu::kWantTxCombining;
    if (headParameter || index <= 2 || (mode != 0 && parameter == pomu::kWantBasicConfig))
        return index;
    return 2;
}

} // namespace facade

void CApp::ConfigParamsToConfigDefineCodes(const ConfigParams& config, ConfigDefineCodes& codes, int mode)
{
    VELK_TRACE_FUNCTION("CApp::ConfigParamsToConfigDefineCodes()");
    std::int32_t* w = codes.values;
    const bool moreThanThree = config.noOfAntennaSectors > 3;
    w[Codes::more_than_three_sectors] = moreThanThree ? 1 : 0;
    w[Codes::transmission] = LowByte(config.transmissionType);
    w[Codes::transmission_alt] = -1;
    w[Codes::transmission_alt + 1] = -1;
    w[Codes::qorv_equipment] = LowByte(config.qorvType);
    w[Codes::build_method] = mode;
    w[Codes::master_cabinet_type] = LowByte(config.masterCabinetType);
    w[Codes::per_cabinet] = LowByte(config.extraCode);
    w[Codes::cabinets] = LowByte(config.noOfCabinets);
    for (int k = 0; k < MAX_NO_OF_CABINETS; ++k)
    {
        const CabinetParams& cabinet = config.cabinet[k];
        w[Codes::cabinet_type + k] = LowByte(cabinet.cabinetType);
        w[Codes::power_system + k] = LowByte(cabinet.powerSystem);
        w[Codes::climate_system + k] = LowByte(cabinet.climateSystem);
        w[Codes::cabinet_value + k] = cabinet.pduWithEcm;
    }
    // The record keeps 15 characters of the text, and its power and climate lists after them.
    if (!SetAntennaText(codes, config.sccString.GetString()))
        VELK_TRACE_MSG("The antenna text is longer than 15 characters: cut");
    w[Codes::cable_length] = LastCableLength(config, w[Codes::cable_length]);
    for (int s = 0; s < 3; ++s)
        for (int a = 0; a < MAX_NO_OF_ANTENNA_SYSTEMS; ++a)
            WriteSystemCodes(codes, 4 * s + a, config.antennaSector[s].antennaSystem[a], true);
    w[Codes::dbb_types] = config.dbb;
    // Sectors 3 to 5 of a larger site take the places of sector 2's antenna systems 1 to 3.
    if (moreThanThree)
        for (int t = 3; t < MAX_NO_OF_ANTENNA_SECTORS; ++t)
            WriteSystemCodes(codes, 4 * 2 + t - 2, config.antennaSector[t].antennaSystem[0], true);
    w[Codes::sector_count] = config.noOfAntennaSectors;
    const int sectors = AtMostSix(config.noOfAntennaSectors, "More than six antenna sectors: six numbered");
    for (int s = 0; s < sectors; ++s)
    {
        const AntennaSystemParams& system = config.antennaSector[s].antennaSystem[0];
        const int entries = AtMostSix(system.maxNoOfRE, "More than six RE entries: six numbered");
        w[Codes::sector_re + kSectorReWords * s] = entries;
        for (int j = 0; j < entries; ++j)
            w[Codes::sector_re + kSectorReWords * s + 1 + j] = system.re[j].instanceID;
    }
    VELK_RETURN();
}

void CApp::ConfigDefineCodesConvertUndefinedToAll(ConfigDefineCodes& codes)
{
    VELK_TRACE_FUNCTION("CApp::ConfigDefineCodesConvertUndefinedToAll()");
    // The compared words; the mode, the antenna text, the DBB code and the RE numbering are never
    // widened.
    constexpr struct
    {
        int first;
        int last;
    } kWidened[] = {{2, 5}, {7, 15}, {36, 48}, {49, 60}, {146, 163}};
    for (const auto& range : kWidened)
        for (int i = range.first; i <= range.last; ++i)
            if (codes.values[i] == kCodeUndefined)
                codes.values[i] = kCodeAny;
    VELK_RETURN();
}

void CApp::ConfigParamsToFilterConfigParams(ConfigParams& config, ConfigFilter& filter, int index)
{
    VELK_TRACE_FUNCTION("CApp::ConfigParamsToFilterConfigParams()");
    std::int32_t* w = filter.values;
    const bool moreThanThree = config.noOfAntennaSectors > 3;
    w[ConfigFilter::more_than_three_sectors] =
        moreThanThree && config.antennaSector[3].noOfAntennaSystems >= 1 ? 1 : 0;
    w[ConfigFilter::transmission] = config.transmissionType;
    w[ConfigFilter::index] = index;
    w[ConfigFilter::master_cabinet_type] = config.masterCabinetType;
    // The larger sites know only one DBB of this kind.
    if (moreThanThree && (config.dbb == 6 || config.dbb == 7))
        config.dbb = 2;
    w[ConfigFilter::dbb_type] = config.dbb;
    if (!SetFilterAntennaText(filter, config.sccString.GetString()))
        VELK_TRACE_MSG("The antenna text is longer than 15 characters: cut");
    for (int k = 0; k < MAX_NO_OF_CABINETS; ++k)
        for (int word = 0; word < 3; ++word)
            w[ConfigFilter::cabinet_type + 4 * k + word] = ConfigWord(config.cabinet[k], word);
    w[ConfigFilter::cable_length] = LastCableLength(config, w[ConfigFilter::cable_length]);
    for (int s = 0; s < 3; ++s)
        w[ConfigFilter::antenna_system_count + s] = config.antennaSector[s].noOfAntennaSystems;

    const bool dugWithCpri = IsDUGwithCPRI_Kolm(static_cast<CabinetType>(config.cabinet[0].cabinetType));
    for (int s = 0; s < 3; ++s)
    {
        const AntennaSectorParams& sector = config.antennaSector[s];
        for (int a = 0; a < MAX_NO_OF_ANTENNA_SYSTEMS; ++a)
            WriteFilterSystem(filter, s, a, sector.antennaSystem[a], sector.noOfAntennaSystems > 0,
                              dugWithCpri, false);
    }

    // Sectors 3 to 5 are folded into sector 2's block: their antenna system 0 in its slots 1 to 3.
    bool fold = moreThanThree;
    for (int t = 3; t < MAX_NO_OF_ANTENNA_SECTORS && !fold; ++t)
        for (const AntennaSystemParams& system : config.antennaSector[t].antennaSystem)
            fold = fold || IsDefined(system);
    if (fold)
        for (int t = 3; t < MAX_NO_OF_ANTENNA_SECTORS; ++t)
        {
            const AntennaSectorParams& sector = config.antennaSector[t];
            WriteFilterSystem(filter, 2, t - 2, sector.antennaSystem[0], sector.noOfAntennaSystems > 0,
                              dugWithCpri, true);
            w[ConfigFilter::antenna_system_count + 2] += sector.noOfAntennaSystems;
        }
    VELK_RETURN();
}

ServiceResult CApp::BuildConfiguration(const ConfigParams& config, const CString& fileName, int mode)
{
    VELK_TRACE_FUNCTION("CApp::BuildConfiguration()");
    if (!VELK_CHECK(m_pPomuApp != NULL))
        VELK_ERROR_RETURN(srError);
    ConfigDefineCodes codes;
    ResetConfigDefineCodes(codes);
    int bands[12];
    int keep[12];
    ConfigParamsToConfigDefineCodes(config, codes, facade::PomuMode(mode));
    ConfigDefineCodesConvertUndefinedToAll(codes);
    facade::FillRePositions(config, bands, keep);
    facade::FillContentTables();
    const int result = pomu_build_idb(&codes, bands, keep, fileName.GetString(), oms_kolm_struct_rev_55_0);
    VELK_RETURN(ConvRC_Result(static_cast<ReturnCode_e>(result)));
}

int CApp::FilterConfigParams(int mode, int wantedParam, ConfigParams& config, int index, int count,
                             CArray<SCC_Data, SCC_Data&>& found)
{
    VELK_TRACE_FUNCTION("CApp::FilterConfigParams()");
    if (wantedParam != 16)
    {
        VELK_RAISE("Invalid enum in FilterConfigParams()");
        VELK_ERROR_RETURN(0);
    }
    if (!VELK_CHECK(m_pPomuApp != NULL))
        VELK_ERROR_RETURN(0);
    ConfigFilter filter = FilterOf(config, index);
    void* list = nullptr;
    const int n = pomu_filter_config_params(facade::PomuMode(mode), pomu::kWantSiteConfigurations, &filter,
                                            count, &list);
    CString line;
    line.Format("FilterConfigParams(wantedParam: %d, noOfFiltered: %d)", wantedParam, n);
    WriteLog(TRACEM, VELK_SOURCE_FILE, __LINE__, line.GetString());
    const SccRecord* entry = static_cast<const SccRecord*>(list);
    for (int i = 0; i < n && entry != nullptr; ++i, entry = entry->next)
    {
        int grid[SCC_Data::NO_OF_SECTORS][SCC_Data::NO_OF_SLOTS];
        std::memcpy(grid, entry->ids, sizeof grid);
        const CString name = facade::FieldText(entry->name);
        SCC_Data data(name, grid, facade::FieldText(entry->text));
        found.Add(data);
        line.Format("SCC: %s", name.GetString());
        WriteLog(TRACEM, VELK_SOURCE_FILE, __LINE__, line.GetString());
        line.Format("BasicConfig(%d, %d, %d, %d, %d, %d)", grid[0][0], grid[1][0], grid[2][0], grid[3][0],
                    grid[4][0], grid[5][0]);
        WriteLog(TRACEM, VELK_SOURCE_FILE, __LINE__, line.GetString());
    }
    VELK_RETURN(n);
}

int CApp::FilterConfigParams(int mode, int wantedParam, ConfigParams& config, int index, int count,
                             void** result)
{
    VELK_TRACE_FUNCTION("CApp::FilterConfigParams()");
    const int parameter = facade::DatabaseParameter(wantedParam);
    if (parameter < 0)
    {
        VELK_RAISE("Invalid enum in FilterConfigParams()");
        VELK_ERROR_RETURN(0);
    }
    if (!VELK_CHECK(m_pPomuApp != NULL))
        VELK_ERROR_RETURN(0);
    ConfigFilter filter = FilterOf(config, index);
    filter.values[ConfigFilter::index] =
        facade::FilterIndex(parameter, mode, filter.values[ConfigFilter::index]);
    const int n = pomu_filter_config_params(facade::PomuMode(mode), parameter, &filter, count, result);
    VELK_RETURN(n);
}

bool CApp::FilterUpdateBasicConfig(ConfigParams& config)
{
    VELK_TRACE_FUNCTION("CApp::FilterUpdateBasicConfig()");
    if (!VELK_CHECK(m_pPomuApp != NULL))
        VELK_ERROR_RETURN(false);
    ConfigFilter filter = FilterOf(config, 0);
    const bool updated = pomu_filter_update_basic_config(&filter) != 0;
    CString line;
    line.Format("update basic config: %d", updated ? 1 : 0);
    WriteLog(TRACEM, VELK_SOURCE_FILE, __LINE__, line.GetString());
    VELK_RETURN(updated);
}

int CApp::FiltrateRestore(int wantedParam, int* values, int capacity, int sector, int slot)
{
    VELK_TRACE_FUNCTION("CApp::FiltrateRestore()");
    const int parameter = facade::DatabaseParameter(wantedParam);
    if (parameter < 0)
        VELK_RETURN(-1);
    if (!VELK_CHECK(m_pPomuApp != NULL))
        VELK_ERROR_RETURN(-1);
    VELK_RETURN(pomu_filter_config_params_int_result(parameter, values, capacity, sector, slot));
}

int CApp::FiltrateRestore(int wantedParam, char** texts, int capacity, int sector, int slot)
{
    VELK_TRACE_FUNCTION("CApp::FiltrateRestore()");
    const int parameter = facade::DatabaseParameter(wantedParam);
    if (parameter < 0)
        VELK_RETURN(-1);
    if (!VELK_CHECK(m_pPomuApp != NULL))
        VELK_ERROR_RETURN(-1);
    VELK_RETURN(pomu_filter_config_params_string_result(parameter, texts, capacity, sector, slot));
}

int CApp::FiltrateStore(int mode, ConfigParams& config, int count, int index, BYTE keep)
{
    VELK_TRACE_FUNCTION("CApp::FiltrateStore()");
    if (!VELK_CHECK(m_pPomuApp != NULL))
        VELK_ERROR_RETURN(0);
    const int pomuMode = facade::PomuMode(mode);
    ConfigFilter filter = FilterOf(config, index);
    VELK_RETURN(pomu_filter_config_params_separate(pomuMode, &filter, count, keep));
}

ServiceResult CApp::GetBlockComment(int configParam, int code, CString& comment)
{
    VELK_TRACE_FUNCTION("CApp::GetBlockComment()");
    const BlockTable* found =
        std::find_if(std::begin(kBlockTables), std::end(kBlockTables),
                     [&](const BlockTable& row) { return row.configParam == configParam; });
    if (found == std::end(kBlockTables))
    {
        comment = "Debug info : Invalid enum value";
        VELK_RETURN(srOK);
    }
    if (!VELK_CHECK(m_pPomuApp != NULL))
        VELK_ERROR_RETURN(srError);
    char buffer[kCommentBuffer] = {};
    pomu_get_block_comment(found->table, code, buffer);
    comment = facade::FieldText(buffer);
    VELK_RETURN(srOK);
}

ServiceResult CApp::GetSCC_Comment(const ConfigParams& config, CString& comment)
{
    VELK_TRACE_FUNCTION("CApp::GetSCC_Comment()");
    if (!VELK_CHECK(m_pPomuApp != NULL))
        VELK_ERROR_RETURN(srError);
    // Undefined stays undefined here: the explanation is of what the user chose.
    ConfigDefineCodes codes;
    ResetConfigDefineCodes(codes);
    ConfigParamsToConfigDefineCodes(config, codes, 0);
    char buffer[kCommentBuffer] = {};
    pomu_get_scc_comment(&codes, buffer);
    comment = facade::FieldText(buffer);
    VELK_RETURN(srOK);
}
