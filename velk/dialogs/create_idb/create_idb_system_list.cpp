/*
 * Turns a configuration record into the columns and cells of a report list. InitColumnData copies
 * a fixed catalogue, in which each column has a plain function that makes its cell text, into the
 * model, and one of the Set...Columns functions picks the column IDs and their order. FillList
 * then finds each ID in the catalogue and calls its function for the antenna systems shown.
 * InitColumnData has to run before the first FillList, since an ID that is not found gives neither
 * a header nor a cell. The other helpers work on the record alone and need no model.
 */
#include "velk/dialogs/create_idb/create_idb_system_list.h"
#include "general/one_of.h"

#include "velk/objects/idb/idb_obj.h"

#include "general/conv_tables.h"
#include "general/general.h"
#include "platform/ui/list_ctrl.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace
{

using ColumnID = CreateIDB_SystemList::ColumnID;

// Checks no index itself; FillList bounds sector and slot before a cell function receives them.
const AntennaSystemParams& SystemOf(const ConfigParams& config, int sector, int system)
{
    return config.antennaSector[sector].antennaSystem[system];
}

// "%d" and "%i" write the same digits.
CString Decimal(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}

// The cell of one field through its conversion table, looked up without a cabinet type.
template <CConversionTable& Table, int AntennaSystemParams::*Field>
CString TableText(const ConfigParams& config, int sector, int system)
{
    // Table and field are template arguments, so each instantiation is a plain function whose
    // address fits the getText pointer. A lambda with captures would not fit.
    return Table.ID_ToText(SystemOf(config, sector, system).*Field, CT_PLAIN_LOOKUP);
}

CString SectorText(const ConfigParams&, int sector, int)
{
    return Decimal(sector);
}

// The newer series names its bands by their alternative texts.
CString FrequencyText(const ConfigParams& config, int sector, int system)
{
    const int band = SystemOf(config, sector, system).frequency;
    // Cabinet 0 decides for the whole record, whatever sector the row belongs to.
    if (GetKolm_Family(static_cast<CabinetType>(config.cabinet[0].cabinetType)) == kfNewerSeries)
        return g_systemTypeConvTableObj.ID_ToText2(band);
    return g_systemTypeConvTableObj.ID_ToText(band, CT_PLAIN_LOOKUP);
}

CString ReCountText(const ConfigParams& config, int sector, int system)
{
    return Decimal(SystemOf(config, sector, system).maxNoOfRE);
}

CString MctrTrxText(const ConfigParams& config, int sector, int system)
{
    return Decimal(SystemOf(config, sector, system).mctrTRX);
}

CString RbbText(const ConfigParams& config, int sector, int system)
{
    const AntennaSystemParams& as = SystemOf(config, sector, system);
    return RBB_Id{as.rbbTX, as.rbbRX, as.rbbCPRI, static_cast<unsigned char>(as.rbbVariation)}.Format();
}

CString MixedModeText(const ConfigParams& config, int sector, int system)
{
    // Reads the first RE alone, also where the antenna system has several.
    return g_mixedTypeConvTableObj.ID_ToText(SystemOf(config, sector, system).re[0].mixedMode,
                                             CT_PLAIN_LOOKUP);
}

CString SccText(const ConfigParams& config, int, int)
{
    return config.sccString;
}

CString NoOfAntCell(const ConfigParams& config, int, int)
{
    return CreateIDB_SystemList::NoOfAntText(config);
}

CString PortSetupCell(const ConfigParams& config, int, int)
{
    return CreateIDB_SystemList::PortSetupText(config.dbb);
}

// The constant form of ConfigData, free of CString; InitColumnData converts each row. Find looks
// rows up by ID, so their order has no effect on the order of columns on screen.
struct CatalogueRow
{
    ColumnID id;
    const char* header;
    int width;
    CString (*getText)(const ConfigParams&, int, int);
};

// The catalogue in the order it is added.
const CatalogueRow kCatalogue[] = {
    {CreateIDB_SystemList::colSector, "Sector", 50, SectorText},
    {CreateIDB_SystemList::colSystem, "System", 50,
     TableText<g_antennaSystemConvTableObj, &AntennaSystemParams::antennaSystemID>},
    {CreateIDB_SystemList::colFrequency, "Frequency", 102, FrequencyText},
    {CreateIDB_SystemList::colCDUType, "CDU Type", 60,
     TableText<g_CDU_TypeConvTableObj, &AntennaSystemParams::cduType>},
    {CreateIDB_SystemList::colDuplexer, "Duplexer", 55,
     TableText<g_duplexerTypeConvTableObj, &AntennaSystemParams::duplexer>},
    {CreateIDB_SystemList::colTMA, "TMA", 40, TableText<g_TMA_TypeConvTableObj, &AntennaSystemParams::tma>},
    {CreateIDB_SystemList::colTMADevice, "TMA", 70,
     TableText<g_antennaSystemDeviceTypeTableObj, &AntennaSystemParams::antennaSystemDevice>},
    {CreateIDB_SystemList::colTXCombining, "TX Combining", 80,
     TableText<g_tx_combiningTypeConvTableObj, &AntennaSystemParams::txCombining>},
    {CreateIDB_SystemList::colRXShare, "RX Share", 60,
     TableText<g_rx_antSharingTypeConvTableObj, &AntennaSystemParams::rxAntennaSharing>},
    {CreateIDB_SystemList::colRXDiversity, "RX Diversity", 70,
     TableText<g_rx_diversityTypeConvTableObj, &AntennaSystemParams::rxDiversity>},
    {CreateIDB_SystemList::colSplitter, "Splitter", 80,
     TableText<g_splitterTypeConvTableObj, &AntennaSystemParams::splitter>},
    {CreateIDB_SystemList::colTXCombiningNarrow, "TX Combining", 65,
     TableText<g_tx_combiningTypeConvTableObj, &AntennaSystemParams::txCombining>},
    {CreateIDB_SystemList::colRXShareNarrow, "RX Share", 65,
     TableText<g_rx_antSharingTypeConvTableObj, &AntennaSystemParams::rxAntennaSharing>},
    {CreateIDB_SystemList::colRXDiversityNarrow, "RX Diversity", 60,
     TableText<g_rx_diversityTypeConvTableObj, &AntennaSystemParams::rxDiversity>},
    {CreateIDB_SystemList::colSplitterNarrow, "Splitter", 65,
     TableText<g_splitterTypeConvTableObj, &AntennaSystemParams::splitter>},
    {CreateIDB_SystemList::colTRX, "TRX", 40, ReCountText},
    {CreateIDB_SystemList::colRUS, "RUS", 40, ReCountText},
    {CreateIDB_SystemList::colMCTR_TRX, "TRX", 40, MctrTrxText},
    {CreateIDB_SystemList::colRBB, "RBB", 70, RbbText},
    {CreateIDB_SystemList::colMixedMode, "Mixed Mode", 70, MixedModeText},
    {CreateIDB_SystemList::colAntenna, "Antenna", 65,
     TableText<g_activeAntennaTypeConvTableObj, &AntennaSystemParams::activeAntennaType>},
    {CreateIDB_SystemList::colSCC, "SCC", 90, SccText},
    {CreateIDB_SystemList::colNoOfAnt, "No. of Ant.", 80, NoOfAntCell},
    {CreateIDB_SystemList::colPortSetup, "Port Setup", 320, PortSetupCell},
};

struct PortSetupRow
{
    std::initializer_list<int> dbbs;
    const char* text;
};

// No number stands in two rows, so PortSetupText may stop at the first match; a number added twice
// would always give the upper text.
const PortSetupRow kPortSetup[] = {
    {{9, 20, 31}, "External Cascaded RBB, RIA=S0..S5"},
    {{10, 21, 32}, "External Cascaded RBB, RIA=S0..S2, RIB=S3..S5"},
    {{11, 22, 33}, "External Cascaded RBB, RIA=S0,S1, RIB=S2,S3, RIC=S4,S5"},
    {{12}, "External Cascaded RBB, RIA=S0,S3, RIB=S1,S4, RIC=S2,S5"},
    {{13, 23, 34}, "Ring RBB RIA=S1..S6, RIB=S6..S1"},
    {{14, 24, 35}, "Ring RBB RIA=S1..S3, RIB=S4..S6, RIC=S3..S1, RID=S6..S4"},
    {{15}, "Ring RBB RIA=S1,S2, RIB=S3,S4, RIC=S5,S6, RID=S2,S1, RIE=S4,S3, RIF=S6,S5"},
    {{25, 36}, "Ring RBB RIA=S1,S2, RIB=S3,S4, RIC=S2,S1, RID=S4,S3"},
};

// The texts of these columns come from the whole record, not from one sector. FillList tests the
// first column of a set with this and then stays with one sector, as further sectors would only
// repeat the same texts.
bool IsSiteColumn(ColumnID id)
{
    return id == CreateIDB_SystemList::colSCC || id == CreateIDB_SystemList::colNoOfAnt ||
           id == CreateIDB_SystemList::colPortSetup;
}

// What one sector counts in the number-of-antennas text.
int SectorAntennas(const AntennaSystemParams& as)
{
    // The type of the first RE stands for the whole antenna system.
    const int reType = as.re[0].reType;
    switch (as.maxNoOfRE)
    {
    case 2:
        // Reads as (diversity 2 or listed type) ? 4 : 2. With rxDiversity 0, type 4 therefore
        // counts 4 and type 3 counts 2.
        return as.rxDiversity == 2 || OneOf(reType, {4, 7, 9, 11, 13, 15, 17}) ? 4 : 2;
    case 1:
        if (OneOf(reType, {5, 8, 14}))
            return 4;
        return as.rxDiversity != 2 ? 2 : 1;
    case 3:
        return as.rxAntennaSharing == 1 ? 4 : 3;
    default:
        // Zero and counts above 3 pass through unchanged.
        return as.maxNoOfRE;
    }
}

// Empties the set first, so the same set can be filled again for another layout, and keeps the
// written order, which becomes the order of columns on screen. If the list already has its
// headers, ResetColumns must follow, or FillList will not insert the new ones.
void Fill(CreateIDB_SystemList::ColumnSet& set, std::initializer_list<std::pair<ColumnID, bool>> ids)
{
    set.RemoveAll();
    for (const auto& [id, wanted] : ids)
        if (wanted)
            set.Add(id);
}

} // namespace

void CreateIDB_SystemList::AddColumnData(const ConfigData& data)
{
    m_columnData.Add(data);
}

void CreateIDB_SystemList::InitColumnData()
{
    for (const CatalogueRow& row : kCatalogue)
        AddColumnData(ConfigData{row.id, row.header, row.width, row.getText});
}

// The pointer leads into m_columnData and may dangle once AddColumnData makes the array grow, so
// it is used at once and not kept.
const CreateIDB_SystemList::ConfigData* CreateIDB_SystemList::Find(ColumnID id) const
{
    for (INT_PTR i = 0; i < m_columnData.GetSize(); ++i)
        if (m_columnData[i].id == id)
            return &m_columnData[i];
    return nullptr;
}

// Removes nothing: rows are inserted from index 0, so a list that is filled again must be emptied
// by the caller or the old rows stay below the new ones. Cells are placed by their position in
// `columns`, which must therefore be the set the headers were inserted with.
void CreateIDB_SystemList::FillList(velk::ui::CListCtrl& list, const ColumnSet& columns,
                                    const ConfigParams& config, int sector)
{
    if (m_bColumnsPending)
    {
        for (INT_PTR i = 0; i < columns.GetSize(); ++i)
            if (const ConfigData* data = Find(columns[i]))
                list.InsertColumn(static_cast<int>(i), data->header.GetString(), LVCFMT_LEFT, data->width);
        // Cleared even when the set was empty; a set chosen later needs ResetColumns before its
        // headers appear.
        m_bColumnsPending = false;
    }
    if (columns.GetSize() == 0)
        return;
    // Sector -1 starts at 0 and takes the record's sector count; sector 2 starts at 2 with a count
    // of 1.
    const int first = std::max(sector, 0);
    int count = sector >= 0 ? 1 : config.noOfAntennaSectors;
    if (IsSiteColumn(columns[0]))
        count = 1;
    // Keeps the loop inside the sector array when the record claims too many sectors. For a start
    // at or past the end the count falls to 0 or below and no row is made.
    count = std::min(count, MAX_NO_OF_ANTENNA_SECTORS - first);
    int row = 0;
    for (int s = first; s < first + count; ++s)
    {
        const int systems = std::min(config.antennaSector[s].noOfAntennaSystems, MAX_NO_OF_ANTENNA_SYSTEMS);
        for (int a = 0; a < systems; ++a)
        {
            // The slot number only creates the row; the text of the first column replaces it when
            // that column is in the catalogue.
            list.InsertItem(row, Decimal(a).GetString());
            for (INT_PTR j = 0; j < columns.GetSize(); ++j)
                if (const ConfigData* data = Find(columns[j]))
                    list.SetItemText(row, static_cast<int>(j), data->getText(config, s, a).GetString());
            ++row;
        }
    }
}

// Counts the first antenna system of each sector only. Equal counts are written as a product,
// unequal ones as a sum: three sectors of 2 give "3x2", counts of 2, 4 and 2 give "2+4+2", and a
// single sector of 4 gives "1x4". Without sectors the text is empty.
CString CreateIDB_SystemList::NoOfAntText(const ConfigParams& config)
{
    const int sectors = std::clamp(config.noOfAntennaSectors, 0, MAX_NO_OF_ANTENNA_SECTORS);
    if (sectors == 0)
        return CString();
    int values[MAX_NO_OF_ANTENNA_SECTORS] = {};
    for (int s = 0; s < sectors; ++s)
        values[s] = SectorAntennas(config.antennaSector[s].antennaSystem[0]);
    CString text;
    if (std::all_of(values, values + sectors, [&](int v) { return v == values[0]; }))
    {
        text.Format("%ix%i", sectors, values[0]);
        return text;
    }
    text = Decimal(values[0]);
    for (int s = 1; s < sectors; ++s)
        text += "+" + Decimal(values[s]);
    return text;
}

CString CreateIDB_SystemList::PortSetupText(int dbb)
{
    for (const PortSetupRow& row : kPortSetup)
        if (OneOf(dbb, row.dbbs))
            return row.text;
    // Reached for every number the table does not list, 0 and negative ones included.
    return "No External Cascaded RBB";
}

CString CabinetPowerText(const CabinetParams& cabinet, int cabinetType)
{
    const CabinetType type = static_cast<CabinetType>(cabinetType);
    CString power = g_powerSystemTypeConvTableObj.ID_ToText(cabinet.powerSystem, type);
    // For these types any pduWithEcm other than 1 is looked up as 0, so an unexpected value in the
    // record still gives a valid table key.
    if (OneOf(type, {ctJokaRUS, ctJiruRUS, ctKevoRUS, ctKoru, ctKaluRUS}))
        power += "(" +
                 g_pduWithECMTypeConvTableObj.ID_ToText(cabinet.pduWithEcm == 1 ? 1 : 0, CT_PLAIN_LOOKUP) +
                 ")";
    return power;
}

// Returns a reference into `system`, so one function serves both reading and writing the count; it
// stays valid only as long as that antenna system does. The record is asked for nothing but the
// type of cabinet 0.
int& TrxField(const ConfigParams& config, AntennaSystemParams& system)
{
    return IsDUGwithCPRI_Kolm(static_cast<CabinetType>(config.cabinet[0].cabinetType)) ? system.maxNoOfRE
                                                                                       : system.noOfTRX;
}

void RenumberAntennaSystems(ConfigParams& config)
{
    // Runs on across sectors and is not reset: sectors with 2 and 1 antenna systems get the
    // indexes 0, 1 and 2, which the table turns into IDs.
    int letter = 0;
    for (int j = 0; j < std::clamp(config.noOfAntennaSectors, 0, MAX_NO_OF_ANTENNA_SECTORS); ++j)
    {
        AntennaSectorParams& sector = config.antennaSector[j];
        for (int a = 0; a < std::clamp(sector.noOfAntennaSystems, 0, MAX_NO_OF_ANTENNA_SYSTEMS); ++a)
            sector.antennaSystem[a].antennaSystemID = g_antennaSystemConvTableObj.IndexToID(letter++);
    }
}

void SetStandardColumns(CreateIDB_SystemList::ColumnSet& set, bool withSector, bool withSplitter)
{
    using L = CreateIDB_SystemList;
    Fill(set, {{L::colSector, withSector},
               {L::colSystem, true},
               {L::colFrequency, true},
               {L::colCDUType, true},
               {L::colDuplexer, true},
               {L::colTMA, true},
               {L::colTXCombining, true},
               {L::colRXShare, true},
               {L::colRXDiversity, true},
               {L::colSplitter, withSplitter}});
}

void SetExpertColumns(CreateIDB_SystemList::ColumnSet& set, bool withSector, bool withSplitter)
{
    using L = CreateIDB_SystemList;
    Fill(set, {{L::colSector, withSector},
               {L::colSystem, true},
               {L::colFrequency, true},
               {L::colCDUType, true},
               {L::colDuplexer, true},
               {L::colTMA, true},
               {L::colTXCombiningNarrow, true},
               {L::colRXShareNarrow, true},
               {L::colRXDiversityNarrow, true},
               {L::colSplitter, withSplitter},
               {L::colTRX, true}});
}

void SetRadioUnitColumns(CreateIDB_SystemList::ColumnSet& set, bool withSector)
{
    using L = CreateIDB_SystemList;
    // Has no colSystem, so the rows of one sector can be told apart only by their other cells.
    Fill(set, {{L::colSector, withSector},
               {L::colFrequency, true},
               {L::colRXDiversity, true},
               {L::colRXShare, true},
               {L::colRUS, true},
               {L::colTMADevice, true},
               {L::colMixedMode, true},
               {L::colRBB, true}});
}

void SetSiteConfigColumns(CreateIDB_SystemList::ColumnSet& set)
{
    using L = CreateIDB_SystemList;
    // All three are site columns. A column of another kind put in front would make FillList,
    // called with sector -1, list the antenna systems of every sector.
    Fill(set, {{L::colSCC, true}, {L::colNoOfAnt, true}, {L::colPortSetup, true}});
}
