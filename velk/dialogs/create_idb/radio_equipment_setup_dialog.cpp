/*
 * Runs the radio equipment form on the caller's ConfigParams, flattening the REs of all sectors
 * into one list of rows ordered by sector. InitRows builds the rows from the record, fills the
 * lists and locks those the layout rules close; OnSelchangeRE then runs the update cascade, as it
 * does again after a choice in a list left of the MCTR modes. Until OK, choices live mainly in the
 * row objects, and WriteBack copies them into the record once the checks pass. Rows refer to one
 * another by row index and unit identifier, so row order must not change while the dialog is open.
 */
#include "velk/dialogs/create_idb/radio_equipment_setup_dialog.h"

#include "velk/dialogs/create_idb/create_idb_sub_dialogs.h"
#include "velk/resources/velk_resources.h"

#include "general/conv_tables.h"
#include "general/general.h"
#include "general/one_of.h"
#include "general/trace.h"
#include "general/user_info.h"
#include "platform/ui/command_map.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/help.h"

#include <algorithm>
#include <cstdint>

using namespace velk::resources;
using Dialog = CCreateIDB_RadioEquipmentDialog;
using Row = Dialog::REConfigParameter;

namespace
{

constexpr const char* kDualSectorPairText =
    "VAVvimDS configuration is not correct:\nPrimary and Secondary pair not match or pair number wrong.\n"
    "(Note: VAVvim DS pairs number should be 2 if sector number is 5, 3 if sector number is 6)";

// The count comes from the record and bounds loops over fixed arrays, so it is clamped: a negative
// count gives no sectors, and one above the maximum stops at the array's end.
int Sectors(const ConfigParams& config)
{
    return std::clamp(config.noOfAntennaSectors, 0, MAX_NO_OF_ANTENNA_SECTORS);
}

// The REs of a sector as the rows count them.
int REsOf(const ConfigParams& config, int sector)
{
    // Only antennaSystem[0] is used, here and throughout the dialog.
    return std::clamp(config.antennaSector[sector].antennaSystem[0].maxNoOfRE, 0, MAX_NO_OF_RE);
}

} // namespace

bool Dialog::IsOneOf(int value, std::initializer_list<int> set)
{
    return OneOf(value, set);
}

// ---- the row record

int& Row::Value(int column)
{
    switch (column)
    {
    case Dialog::colREType:
        return m_nREType;
    case Dialog::colNoOfTX:
        return m_nNoOfTX;
    case Dialog::colRadioMode:
        return m_nRadioMode;
    case Dialog::colTermRE:
        return m_nTermRE;
    case Dialog::colREPort:
        return m_nREPort;
    default:
        break;
    }
    if (column >= Dialog::colTRX_A && column <= Dialog::colTRX_D)
        return m_nTRX[column - Dialog::colTRX_A];
    // Whatever is left counts as an MCTR mode column. The clamp keeps the index in 0 to 3, so a
    // column of -1 gives the first mode rather than an access outside the array.
    return m_nMCTRMode[std::clamp(column - Dialog::colMCTRMode_A, 0, 3)];
}

// Looks only at the lists of this row's own index, so a control of another row gives -1.
int Row::ColumnOfControl() const
{
    for (int column = 0; column < Dialog::kColumns; ++column)
        if (kRadioEquipmentLists[column][m_nRow] == m_nControlId)
            return column;
    return -1;
}

bool Row::IsFirstRow() const
{
    return m_nRow == m_pDialog->GetFirstReInSector(m_nSector);
}

bool Row::IsPrimary() const
{
    return m_nREType == retTesk32DS && m_bOwnUnit;
}

bool Row::IsSecondary() const
{
    return m_nREType == retTesk32DS && !m_bOwnUnit;
}

REParams& Row::Record() const
{
    // m_nPosInSector counts from 1, hence the minus one. The reference points into the caller's
    // record, so writing to it changes the configuration at once.
    return m_pConfig->antennaSector[m_nSector].antennaSystem[0].re[m_nPosInSector - 1];
}

// One list carries two kinds of value. 102 makes the row the secondary of row 2: m_unitId becomes
// 102, m_nParentRow 2 and the type retTesk32DS. A value below 100 is a plain RE type, and row 3
// then gets its own unit 103 and no parent.
void Row::TakeREType(int value)
{
    if (value >= Dialog::kUnitIdBase)
    {
        // The parent row is recovered by subtracting the base, which works only while identifiers
        // are the base plus a row index. RenumberUnits ends that numbering.
        m_unitId = value;
        m_nParentRow = value - Dialog::kUnitIdBase;
        m_nREType = retTesk32DS;
        m_bOwnUnit = false;
        return;
    }
    m_unitId = Dialog::kUnitIdBase + m_nRow;
    m_nParentRow = -1;
    m_bOwnUnit = true;
    m_nREType = value;
}

// ---- the dialog

Dialog::CCreateIDB_RadioEquipmentDialog(ConfigParams* config, int expert)
    : CDialog(IDD_CREATE_IDB_RADIO_EQUIPMENT, nullptr), m_pConfig(config),
      m_pSavedConfig(std::make_unique<ConfigParams>(*config)), m_bExpert(expert != 0)
{
    // The resources are registered first so that the template lookup after it can find the form.
    RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_CREATE_IDB_RADIO_EQUIPMENT);
}

Dialog::~CCreateIDB_RadioEquipmentDialog() = default;

const velk::ui::CommandMap* Dialog::GetCommandMap() const
{
    using namespace velk::ui;
    // Built once, on the first call, and then shared by all instances of the dialog. The entries
    // hold member function pointers and no object, so the captured pointer serves only to reach
    // the base class map during the build.
    static const CommandMap map = [this]
    {
        CommandMap built{CDialog::GetCommandMap(), {}};
        // All kRows rows get entries, even those the station does not fill. A change in an MCTR
        // mode list runs only the mode step; any other list runs the whole cascade.
        for (int column = 0; column < kColumns; ++column)
            for (int row = 0; row < kRows; ++row)
                built.entries.push_back(OnCommandOf<Dialog>(
                    kRadioEquipmentLists[column][row], CBN_SELCHANGE,
                    column >= colMCTRMode_A ? &Dialog::OnSelchangeMCTRMode : &Dialog::OnSelchangeRE));
        return built;
    }();
    return &map;
}

void Dialog::DoDataExchange(velk::ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    for (int column = 0; column < kColumns; ++column)
        for (int row = 0; row < kRows; ++row)
            velk::ui::DDX_Control(dx, kRadioEquipmentLists[column][row], m_lists[column][row]);
}

// Adds up the REs of the sectors before this one. With 2, 1 and 2 REs, sector 2 starts at row 3. A
// sector outside the station gives 0.
int Dialog::GetFirstReInSector(int sector) const
{
    VELK_TRACE_FUNCTION("CCreateIDB_RadioEquipmentDialog::GetFirstReInSector()");
    if (!VELK_REQUIRE_TEXT(sector >= 0 && sector < m_pConfig->noOfAntennaSectors,
                           "sector >= 0 && sector < config.noOfAntennaSectors"))
        VELK_ERROR_RETURN(0);
    int row = 0;
    for (int s = 0; s < std::min(sector, MAX_NO_OF_ANTENNA_SECTORS); ++s)
        row += REsOf(*m_pConfig, s);
    VELK_RETURN(row);
}

// The inverse of GetFirstReInSector: the first sector whose running end lies beyond the row. With
// 2, 1 and 2 REs the ends are 2, 3 and 5, so row 2 belongs to sector 1. A row past the last end
// gives 0, the same answer as for sector 0.
int Dialog::GetSectorOfRe(int row) const
{
    VELK_TRACE_FUNCTION("CCreateIDB_RadioEquipmentDialog::GetSectorOfRe()");
    if (!VELK_REQUIRE_TEXT(row >= 0, "reInst >= 0"))
        VELK_ERROR_RETURN(0);
    int end = 0;
    for (int s = 0; s < Sectors(*m_pConfig); ++s)
    {
        end += REsOf(*m_pConfig, s);
        if (row < end)
            VELK_RETURN(s);
    }
    VELK_RETURN(0);
}

int Dialog::GetTotalTRX(int row) const
{
    // A negative row means all rows, and a row past the end is cut to the last one. With no rows,
    // last is -1 and the total is 0.
    const int last = row < 0 ? RowCount() - 1 : std::min(row, RowCount() - 1);
    int total = 0;
    for (int r = 0; r <= last; ++r)
        for (const int trx : m_REParams[static_cast<std::size_t>(r)]->m_nTRX)
            total += trx;
    return total;
}

// A primary and its secondary share an identifier, so this finds whichever comes first. When
// nothing matches the answer is RowCount(), not -1 as in the two searches below, so callers must
// compare against the count.
int Dialog::GetRowOfUnit(int id) const
{
    for (int r = 0; r < RowCount(); ++r)
        if (m_REParams[static_cast<std::size_t>(r)]->m_unitId == id)
            return r;
    return RowCount();
}

// Looks only at the first `rows` rows, which lets a caller ask how often a unit occurs before a
// given row.
int Dialog::CountRowsOfUnit(int id, int rows) const
{
    int count = 0;
    for (int r = 0; r < std::min(rows, RowCount()); ++r)
        count += m_REParams[static_cast<std::size_t>(r)]->m_unitId == id ? 1 : 0;
    return count;
}

int Dialog::FindOwnRowOfUnit(int id) const
{
    for (int r = 0; r < RowCount(); ++r)
        if (m_REParams[static_cast<std::size_t>(r)]->m_unitId == id &&
            m_REParams[static_cast<std::size_t>(r)]->m_bOwnUnit)
            return r;
    return -1;
}

int Dialog::FindSecondaryRowOfUnit(int id) const
{
    for (int r = 0; r < RowCount(); ++r)
        if (m_REParams[static_cast<std::size_t>(r)]->m_unitId == id &&
            !m_REParams[static_cast<std::size_t>(r)]->m_bOwnUnit)
            return r;
    return -1;
}

int Dialog::CountSecondaryRows() const
{
    return static_cast<int>(std::count_if(m_REParams.begin(), m_REParams.end(),
                                          [](const auto& row) { return row->IsSecondary(); }));
}

// Sectors with 4, 4 and 4 TRX give "3x4"; 4, 2 and 4 give "4+2+4". A sector whose count falls
// outside 1 to 12 is left out of both forms, so 4, 0 and 4 give "2x4".
CString SccStringOfSectors(const ConfigParams& config, const std::vector<int>& sectorTRX)
{
    int counters[13] = {};
    CString list;
    for (std::size_t s = 0; s < sectorTRX.size() && s < MAX_NO_OF_ANTENNA_SECTORS; ++s)
    {
        int trx = sectorTRX[s];
        // With rxd4Way the sum is halved before the range test, so 8 TRX count as 4, and a sum of
        // 1 becomes 0 and is dropped.
        if (config.antennaSector[s].antennaSystem[0].rxDiversity == rxd4Way)
            trx /= 2;
        if (trx < 1 || trx > 12)
            continue;
        ++counters[trx];
        if (list.IsEmpty())
            list.Format("%d", trx);
        else
            list.AppendFormat("+%d", trx);
    }
    int distinct = 0;
    int value = 0;
    for (int v = 1; v <= 12; ++v)
        if (counters[v] >= 1)
        {
            ++distinct;
            value = v;
        }
    if (distinct == 0)
        return "-";
    if (distinct > 1)
        return list;
    CString scc;
    scc.Format("%dx%d", counters[value], value);
    return scc;
}

// Sums the working rows, so it shows choices not yet written to the record.
// StoreSccStringFromConfig sums the record itself and needs no rows.
CString Dialog::BuildSccString() const
{
    std::vector<int> sectorTRX(static_cast<std::size_t>(Sectors(*m_pConfig)), 0);
    for (const auto& row : m_REParams)
        for (const int trx : row->m_nTRX)
            sectorTRX[static_cast<std::size_t>(row->m_nSector)] += trx;
    return SccStringOfSectors(*m_pConfig, sectorTRX);
}

CString Dialog::StoreSccStringFromConfig()
{
    std::vector<int> sectorTRX;
    for (int s = 0; s < Sectors(*m_pConfig); ++s)
    {
        int trx = 0;
        for (int e = 0; e < REsOf(*m_pConfig, s); ++e)
            for (const int n : m_pConfig->antennaSector[s].antennaSystem[0].re[e].noOfTRXInMCTR)
                trx += n;
        sectorTRX.push_back(trx);
    }
    m_pConfig->sccString = SccStringOfSectors(*m_pConfig, sectorTRX);
    return m_pConfig->sccString;
}

void Dialog::UpdateSccString()
{
    m_pConfig->sccString = BuildSccString();
    SetDlgItemText(IDC_RE_SCC, m_pConfig->sccString.GetString());
}

void Dialog::UpdateTotal()
{
    CString total;
    total.Format("%d", GetTotalTRX(-1));
    SetDlgItemText(IDC_RE_TOTAL, total.GetString());
}

void Dialog::CreateRows()
{
    VELK_TRACE_FUNCTION("CCreateIDB_RadioEquipmentDialog::CreateRows()");
    const int sectors = Sectors(*m_pConfig);
    // Rows are created sector by sector, an order that GetFirstReInSector, GetSectorOfRe and
    // WriteBack depend on. Creation stops at kRows because the list arrays have no more places.
    for (int s = 0; s < sectors; ++s)
        for (int e = 0; e < REsOf(*m_pConfig, s) && RowCount() < kRows; ++e)
        {
            const REParams& re = m_pConfig->antennaSector[s].antennaSystem[0].re[e];
            const int rowIndex = RowCount();
            int parent = re.parentID;
            // The parent names the primary's row (and, for the TRX copy, its sector): one that is not a
            // row before this one cannot be its primary.
            if (parent >= 0 && (parent >= rowIndex || parent >= sectors))
            {
                CString note;
                note.Format(
                    "RE %d of sector %d names parent %d, which is no row before it: taken as its own unit", e,
                    s, parent);
                VELK_TRACE_MSG(note.GetString());
                parent = -1;
            }
            auto row = std::make_unique<Row>();
            row->m_bExpert = m_bExpert;
            row->m_pConfig = m_pConfig;
            row->m_nRow = rowIndex;
            // A secondary takes the identifier of its parent's row, any other row that of its own.
            // A row 3 with parent 0 gets 100, and without a parent 103.
            row->m_unitId = kUnitIdBase + (parent >= 0 ? parent : rowIndex);
            row->m_bOwnUnit = parent < 0;
            row->m_nParentRow = parent;
            row->m_nSector = s;
            row->m_nPosInSector = e + 1;
            row->m_pDialog = this;
            row->m_nREType = re.reType;
            // A secondary that is first in its sector and has no TRX on the third MCTR takes the
            // primary's third and fourth counts. They go into the record, not the row, because
            // InitControl reads the record afterwards.
            if (parent >= 0 && e == 0 && re.noOfTRXInMCTR[2] == 0)
            {
                const REParams& primary = m_pConfig->antennaSector[parent].antennaSystem[0].re[0];
                REParams& own = m_pConfig->antennaSector[s].antennaSystem[0].re[e];
                own.noOfTRXInMCTR[2] = primary.noOfTRXInMCTR[2];
                own.noOfTRXInMCTR[3] = primary.noOfTRXInMCTR[3];
            }
            m_REParams.push_back(std::move(row));
        }
    VELK_RETURN();
}

BOOL Dialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The rows must exist before the cascade, which works on them and their lists.
    InitRows();
    OnSelchangeRE();
    return TRUE;
}

void Dialog::InitRows()
{
    // All rows are created before any list is set up, since InitControl looks up the first row of
    // the sector.
    CreateRows();
    for (int r = 0; r < RowCount(); ++r)
    {
        Row& row = RowAt(r);
        CString sector;
        // Only the first row of a sector names it; the other labels are emptied.
        if (row.IsFirstRow())
            sector.Format("Sector %d", row.m_nSector);
        SetDlgItemText(kRadioEquipmentSectorLabels[r], sector.GetString());
        GetDlgItem(kRadioEquipmentRELabels[r])->EnableWindow(TRUE);
        for (int column = 0; column < kColumns; ++column)
            InitControl(row, column);
    }
    UpdateRingLabel();
    m_nLastRow = RowCount() - 1;
    UpdateSccString();
    GetDlgItem(IDC_RE_TOTAL)->EnableWindow(TRUE);
    UpdateTotal();
    FillTRXLists();
}

// Columns must be set up in order within a row: the TX and port rules read the RE type, and the
// TRX rules read m_nNoOfTX. `enabled` controls whether the list can be used, while `locked` makes
// Refill offer only the current value.
void Dialog::InitControl(Row& row, int column)
{
    const int r = row.m_nRow;
    row.m_nControlId = kRadioEquipmentLists[column][r];
    CComboxNew& list = List(r, column);
    const REParams& re = row.Record();
    const AntennaSystemParams& system = m_pConfig->antennaSector[row.m_nSector].antennaSystem[0];
    const bool first = row.IsFirstRow();
    const int firstType = RowAt(GetFirstReInSector(row.m_nSector)).m_nREType;
    const bool fourWay = system.rxDiversity == rxd4Way;
    bool locked = false;
    bool enabled = true;
    bool placeholder = false;
    switch (column)
    {
    case colREType:
        row.m_nREType = re.reType == -1 ? retUnknown : re.reType;
        // In a sector with several REs, these types can be chosen only on the first row; later
        // rows show theirs locked.
        if (!first && Dialog::IsOneOf(row.m_nREType, {retTesk12, retTesk32, retOvra11, retOvra21, retOvra32,
                                                      retTesk13, retTesk14, retRRULiba, retRRUMozu,
                                                      retRRULodu, retTesk32DS, retRRULupi}))
            locked = true;
        enabled = !locked;
        break;
    case colNoOfTX:
        row.m_nNoOfTX = re.noOfTXInRE;
        locked = !(m_bExpert && Dialog::IsOneOf(row.m_nREType, {retTesk12, retTesk32, retOvra32, retTesk13,
                                                                retTesk14, retRRULiba, retRRUMozu, retRRULodu,
                                                                retTesk32DS, retRRULupi}));
        enabled = !locked;
        break;
    case colRadioMode:
    {
        row.m_nRadioMode = re.mixedMode;
        bool oneREEach = true;
        for (int s = 0; s < Sectors(*m_pConfig); ++s)
            oneREEach = oneREEach && m_pConfig->antennaSector[s].antennaSystem[0].maxNoOfRE == 1;
        // Outside expert mode, a station of more than three sectors can choose the radio mode only
        // if each sector has exactly one RE. The list is disabled but not locked, so Refill still
        // builds its choices.
        enabled = m_bExpert || m_pConfig->noOfAntennaSectors <= 3 || oneREEach;
        break;
    }
    case colTermRE:
        // An unset or unknown value becomes treNo in the row, and that is what OK stores.
        row.m_nTermRE = re.termRE == -1 || re.termRE == treUnknown ? treNo : re.termRE;
        locked = !(system.ring == rtYes || m_bExpert);
        enabled = !locked;
        break;
    case colREPort:
    {
        row.m_nREPort = re.rePort == -1 ? rpUnknown : re.rePort;
        const int count = system.maxNoOfRE;
        // Outside expert mode the port opens in two cases: a single RE whose type fits the antenna
        // sharing setting, or at most two REs without cascading whose first type is none of the
        // three retOvra types listed.
        const bool open =
            m_bExpert ||
            (count == 1 &&
             ((system.rxAntennaSharing == rasYes && firstType == retOvra11) ||
              (system.rxAntennaSharing == rasNo && Dialog::IsOneOf(firstType, {retOvra21, retOvra32})))) ||
            (count <= 2 && system.cascading == casNo &&
             !Dialog::IsOneOf(firstType, {retOvra11, retOvra21, retOvra32}));
        locked = !open;
        enabled = open;
        break;
    }
    case colTRX_A:
    case colTRX_B:
    case colTRX_C:
    case colTRX_D:
    {
        const int mctr = column - colTRX_A;
        row.m_nTRX[mctr] = re.noOfTRXInMCTR[mctr];
        placeholder = true;
        // With rxd4Way, only the first row of a sector can choose its first TRX count. The second
        // column also needs at least two TX, and on later rows with rxd4Way more than two.
        if (mctr == 0)
            enabled = !(!first && fourWay);
        else if (mctr == 1)
            enabled = !((!first && fourWay && row.m_nNoOfTX == 2) || row.m_nNoOfTX <= 1);
        else if (!row.IsSecondary() && (row.m_nNoOfTX <= 3 || (!first && fourWay && row.m_nNoOfTX == 4)))
        {
            row.m_nTRX[mctr] = 0;
            locked = true;
            enabled = false;
        }
        break;
    }
    default:
        row.m_nMCTRMode[column - colMCTRMode_A] = re.mixedModeInMCTR[column - colMCTRMode_A];
        break;
    }
    // The row has one lock flag for all its lists, so it must be set for this column before Refill
    // runs, just like m_nControlId.
    row.m_bLocked = locked;
    list.EnableWindow(enabled ? TRUE : FALSE);
    if (placeholder)
    {
        // The Total step fills the TRX lists once every row's counts are read.
        list.ResetContent();
        list.AddString("");
        return;
    }
    const bool unitEntry = column == colREType && row.IsSecondary();
    // A secondary is shown by its unit entry, so parent row 0 is passed as 100 instead of the RE
    // type.
    const int shown =
        row.Refill(unitEntry ? kUnitIdBase + row.m_nParentRow : row.Value(column), 0, row.m_nSector);
    // A unit entry keeps the row the secondary it is; the type step decides any other change.
    if (!(column == colREType && shown >= kUnitIdBase))
        row.Value(column) = shown;
}

void Dialog::FillTRXLists()
{
    for (int r = 0; r < RowCount(); ++r)
    {
        Row& row = RowAt(r);
        for (int column = colTRX_A; column <= colTRX_D; ++column)
        {
            row.m_nControlId = kRadioEquipmentLists[column][r];
            // The total is taken anew for each list and includes the row's own counts. A count
            // that Refill changes is therefore already in the total used for the next list.
            row.Value(column) = row.Refill(row.Value(column), GetTotalTRX(r), row.m_nSector);
        }
    }
}

// Primaries and secondaries must be equal in number. Five sectors then refuse a single pair, and
// six refuse one or two. Having no pairs passes for any number of sectors.
bool Dialog::CheckDualSectorPairs() const
{
    int primaries = 0;
    int secondaries = 0;
    for (const auto& row : m_REParams)
    {
        primaries += row->IsPrimary() ? 1 : 0;
        secondaries += row->IsSecondary() ? 1 : 0;
    }
    const int sectors = m_pConfig->noOfAntennaSectors;
    if (primaries != secondaries)
        return false;
    if (sectors == 5 && primaries == 1)
        return false;
    if (sectors == 6 && (primaries == 1 || primaries == 2))
        return false;
    return true;
}

// Replaces the working identifiers by consecutive ones from 0, with a secondary sharing its
// primary's number. Three rows where row 1 has parent 0 become 0, 0 and 1. Going upwards ensures
// that the parent already has its new number.
void Dialog::RenumberUnits()
{
    int counter = -1;
    for (int r = 0; r < RowCount(); ++r)
    {
        Row& row = RowAt(r);
        if (row.m_nParentRow >= 0 && row.m_nParentRow < r)
            row.m_unitId = RowAt(row.m_nParentRow).m_unitId;
        else
            row.m_unitId = ++counter;
    }
}

void Dialog::WriteBack()
{
    int sector = -1;
    for (const auto& row : m_REParams)
    {
        AntennaSystemParams& system = m_pConfig->antennaSector[row->m_nSector].antennaSystem[0];
        // The sector's sum is reset when the first of its rows comes up, which works because the
        // rows of a sector are adjacent.
        if (row->m_nSector != sector)
        {
            sector = row->m_nSector;
            system.mctrTRX = 0;
        }
        REParams& re = row->Record();
        re.reType = row->m_nREType;
        re.instanceID = row->m_unitId;
        re.parentID = row->m_nParentRow;
        const int shared = row->IsPrimary() ? 0 : row->IsSecondary() ? 1 : -1;
        re.sharedRusType = shared;
        // This field belongs to the sector, so with several REs the value of the sector's last row
        // remains.
        system.sharedRus = shared;
        re.noOfTXInRE = row->m_nNoOfTX;
        re.mixedMode = row->m_nRadioMode;
        re.rePort = row->m_nREPort;
        int trx = 0;
        for (int c = 0; c < 4; ++c)
        {
            re.noOfTRXInMCTR[c] = row->m_nTRX[c];
            re.mixedModeInMCTR[c] = row->m_nMCTRMode[c];
            trx += row->m_nTRX[c];
        }
        re.noOfTRXInRE = trx;
        // Two REs with counts 2, 2, 0, 0 each store 4 as their own sum and bring the sector to 8.
        system.mctrTRX += trx;
        re.termRE = row->m_nTermRE;
    }
}

void Dialog::OnOK()
{
    VELK_TRACE_FUNCTION("CCreateIDB_RadioEquipmentDialog::OnOK()");
    // The pairs are checked before anything is renumbered or written. On failure EndDialog is not
    // reached, so the form stays open with the choices as they were.
    if (!CheckDualSectorPairs())
    {
        DisplayUserInfo(kDualSectorPairText, MB_OK);
        VELK_RETURN();
    }
    // Renumbering comes before the loop because the loop stores the new identifiers in the record.
    // The remaining fields follow in WriteBack, after both checks have passed.
    RenumberUnits();
    for (const auto& row : m_REParams)
    {
        m_pConfig->antennaSector[row->m_nSector].antennaSystem[0].mctrTRX = 0;
        row->Record().instanceID = row->m_unitId;
        row->Record().termRE = row->m_nTermRE;
    }
    if (!CheckValueForREPort() || !CheckValueForTermRE())
        VELK_RETURN();
    WriteBack();
    m_pConfig->sccString = BuildSccString();
    EndDialog(IDOK);
    VELK_RETURN();
}

void Dialog::OnCancel()
{
    *m_pConfig = *m_pSavedConfig;
    // The whole record has been put back by now, including values that the steps wrote directly
    // into it.
    EndDialog(IDCANCEL);
}

BOOL Dialog::OnHelpInfo(HELPINFO*)
{
    velk::ui::ShowApplicationHelp(kCreateIdbHelp);
    return TRUE;
}

void InstallCreateIDB_RadioEquipmentDialog()
{
    // The current set is fetched, one slot replaced and the set stored again, so the other
    // sub-dialogs stay installed.
    CreateIDB_SubDialogs dialogs = GetCreateIDB_SubDialogs();
    dialogs.radioEquipment = [](ConfigParams* config, int method, bool run) -> INT_PTR
    {
        CCreateIDB_RadioEquipmentDialog dialog(config, method);
        // Without `run` the form is not shown and the result is IDCANCEL, but the SCC text is
        // still computed from the record. The same happens after a real Cancel, once the saved
        // copy is back.
        const INT_PTR result = run ? dialog.DoModal() : IDCANCEL;
        dialog.StoreSccStringFromConfig();
        return result;
    };
    SetCreateIDB_SubDialogs(std::move(dialogs));
}
