/*
 * Fetches the standard configurations for a record through the filter interface, then reduces and
 * renames them for stations whose first cabinet has radio units. GetSCC_Data is the entry point:
 * it empties the list, has FilterConfigParams fill it and drop duplicates, and then puts the text
 * from BuildSCC_TRXText on the entry that remains. Naming has to follow the reduction, because the
 * number of entries left decides which one gets the name. Errors travel as a pending state that is
 * tested after each filter call.
 */
#include "velk/dialogs/create_idb/radio_equipment_filtration.h"

#include "general/conv_tables.h"
#include "general/general_log.h"
#include "general/trace.h"

#include <algorithm>
#include <array>

namespace
{

constexpr int kStandardMethod = 0;
constexpr int kParamSCC_List = 16;
constexpr int kFourWayDiversity = 2;
constexpr int kMaxSectorTRX = 12;

int SectorCount(const ConfigParams& config)
{
    return std::clamp(config.noOfAntennaSectors, 0, MAX_NO_OF_ANTENNA_SECTORS);
}

// The TRX of antenna system 0 of `sector`, counted over its radio equipments' MCTRs; a 4-way receiver
// diversity pairs them.
int SectorTRX(const AntennaSystemParams& system)
{
    int trx = 0;
    const int entries = std::clamp(system.maxNoOfRE, 0, MAX_NO_OF_RE);
    for (int r = 0; r < entries; ++r)
        for (int count : system.re[r].noOfTRXInMCTR)
            trx += count;
    // The halving is an integer division, so an odd sum of 7 counts as 3.
    return system.rxDiversity == kFourWayDiversity ? trx / 2 : trx;
}

} // namespace

int CRadioEquipment_Filtration::FilterConfigParams(int mode, int param, ConfigParams* config, int index,
                                                   SCC_List* list) const
{
    VELK_TRACE_FUNCTION("CRadioEquipment_Filtration::FilterConfigParams()");
    int n = m_filter.FilterConfigParams(mode, param, config, index, *list, 0);
    if (VELK_FAILED())
        VELK_ERROR_RETURN(0);
    if (list->GetSize() > 1 && FirstCabinetHasRadioUnits(*config))
        n = Filter_out_doubbletts(config, list);
    VELK_RETURN(n);
}

int CRadioEquipment_Filtration::Filter_out_doubbletts(ConfigParams* config, SCC_List* list)
{
    VELK_TRACE_FUNCTION("CRadioEquipment_Filtration::Filter_out_doubbletts()");
    if (list->GetSize() <= 1)
        VELK_RETURN(static_cast<int>(list->GetSize()));
    const SCC_Data& first = list->GetAt(0);
    const int sectors = SectorCount(*config);
    // Sector 0 is left out of the comparison on purpose of the rule that entries may differ there.
    // With a single sector nothing is compared, and the list shrinks to its first entry.
    for (INT_PTR e = 1; e < list->GetSize(); ++e)
        for (int s = 1; s < sectors; ++s)
            if (list->GetAt(e).m_basicConfig[s][0] != first.m_basicConfig[s][0])
                VELK_RETURN(static_cast<int>(list->GetSize()));
    // `first` refers into the list, so the entry must be copied before RemoveAll destroys it.
    SCC_Data kept = first;
    list->RemoveAll();
    list->Add(kept);
    VELK_RETURN(static_cast<int>(list->GetSize()));
}

CString BuildSCC_TRXText(const ConfigParams& config)
{
    // Counts sectors by their TRX number, while `running` collects the "+" form in the same pass;
    // which of them is used depends on how many different numbers turn up. Sectors with 4, 4 and 4
    // give "3x4", and 4, 0 and 2 give "4+2".
    std::array<int, kMaxSectorTRX + 1> histogram{};
    CString running;
    for (int s = 0; s < SectorCount(config); ++s)
    {
        const int trx = SectorTRX(config.antennaSector[s].antennaSystem[0]);
        if (trx < 1 || trx > kMaxSectorTRX)
            continue;
        ++histogram[static_cast<std::size_t>(trx)];
        if (running.IsEmpty())
            running.Format("%d", trx);
        else
            running.AppendFormat("+%d", trx);
    }
    int values = 0;
    int value = 0;
    for (int t = 1; t <= kMaxSectorTRX; ++t)
        if (histogram[static_cast<std::size_t>(t)] > 0)
        {
            ++values;
            value = t;
        }
    if (values == 0)
        return CString("-");
    if (values > 1)
        return running;
    CString text;
    text.Format("%dx%d", histogram[static_cast<std::size_t>(value)], value);
    return text;
}

bool GetSCC_Data(ICreateIDB_Filter& filter, ConfigParams& config, SCC_List& list)
{
    VELK_TRACE_FUNCTION("CCreateIDB_StandardListDialog::GetSCC_Data()");
    list.RemoveAll();
    const int n = CRadioEquipment_Filtration(filter).FilterConfigParams(kStandardMethod, kParamSCC_List,
                                                                        &config, 0, &list);
    if (VELK_FAILED())
        VELK_ERROR_RETURN(false);
    WriteLog(TRACEM, VELK_SOURCE_FILE, __LINE__, BuildString("no of SCCs: %d", n));
    if (FirstCabinetHasRadioUnits(config))
    {
        // Two entries left means they differ after the first sector; the second is then kept under
        // the record's own text. Three or more stay as delivered.
        if (n == 1 && list.GetSize() >= 1)
            list[0].m_name = BuildSCC_TRXText(config);
        else if (n == 2 && list.GetSize() >= 2)
        {
            list[1].m_name = BuildSCC_TRXText(config);
            list.RemoveAt(0);
            WriteLog(TRACEM, VELK_SOURCE_FILE, __LINE__, "the first SCC is removed!!");
        }
    }
    VELK_RETURN(true);
}
