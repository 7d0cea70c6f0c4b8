/*
 * Lists the combinations of active antenna types that the filter still allows and writes the
 * chosen one into the caller's record. OnInitDialog first keeps the record's types, then
 * BuildCombinations tries types in that same record, because the filter is asked with it, and puts
 * the kept ones back. The list's rows stand in the order of m_combinations, so OnOK can use the
 * row number as an index. Cancel writes the kept types back.
 */
#include "velk/dialogs/create_idb/create_idb_active_antenna_dialog.h"

#include "velk/dialogs/create_idb/create_idb_sub_dialogs.h"
#include "velk/resources/create_idb_resources.h"
#include "velk/resources/velk_resources.h"

#include "general/conv_tables.h"
#include "general/trace.h"
#include "general/user_info.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/help.h"

#include <algorithm>
#include <memory>

using namespace velk::resources;

namespace
{

constexpr int kActiveAntennaParam = 11;
// The list's width shared by the sectors' columns.
constexpr int kColumnsWidth = 264;
constexpr int kListedSectors = 3;

} // namespace

CCreateIDB_ActiveAntennaDialog* CCreateIDB_ActiveAntennaDialog::Create(CIDB_Obj* object, int method,
                                                                       bool* showActiveAntenna,
                                                                       ConfigParams* params)
{
    VELK_TRACE_FUNCTION("CCreateIDB_ActiveAntennaDialog::Create()");
    if (IsRunning())
    {
        VELK_RAISE("An instance of this class has already been created");
        VELK_ERROR_RETURN(nullptr);
    }
    VELK_RETURN(new CCreateIDB_ActiveAntennaDialog(object, method, showActiveAntenna, params));
}

CCreateIDB_ActiveAntennaDialog::CCreateIDB_ActiveAntennaDialog(CIDB_Obj* object, int method,
                                                               bool* showActiveAntenna, ConfigParams* params)
    : CDialog(IDD_CREATE_IDB_ACTIVE_ANTENNA, nullptr), m_object(object), m_params(params), m_method(method),
      m_pbShowActiveAntenna(showActiveAntenna), m_idbFilter(object)
{
    RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_CREATE_IDB_ACTIVE_ANTENNA);
    // An installed filter goes before the dialog's own. The own one is a member, so the pointer to
    // it stays valid as long as the dialog does.
    m_filter = InstalledCreateIDB_Filter() != nullptr ? InstalledCreateIDB_Filter() : &m_idbFilter;
}

void CCreateIDB_ActiveAntennaDialog::DoDataExchange(velk::ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    velk::ui::DDX_Control(dx, IDC_ACTIVE_ANTENNA_LIST, m_list);
}

std::vector<int> CCreateIDB_ActiveAntennaDialog::TypesOf(int sector)
{
    int values[ICreateIDB_Filter::kValueRoom] = {};
    const int count =
        m_filter->FilterConfigParams(m_method, kActiveAntennaParam, m_params, sector, values, 0);
    // A negative count gives an empty list, and a count beyond the room of `values` is cut to it,
    // so the copy stays inside the array.
    return std::vector<int>(values, values + std::clamp(count, 0, ICreateIDB_Filter::kValueRoom));
}

void CCreateIDB_ActiveAntennaDialog::SetSectorType(int sector, int type, bool allSystems)
{
    AntennaSectorParams& s = m_params->antennaSector[sector];
    // The count comes from the record and is clamped to the array. With allSystems a sector that
    // has no antenna system gets nothing written, while without it the first slot is written
    // whatever the count.
    const int systems = allSystems ? std::clamp(s.noOfAntennaSystems, 0, MAX_NO_OF_ANTENNA_SYSTEMS) : 1;
    for (int a = 0; a < systems; ++a)
        s.antennaSystem[a].activeAntennaType = type;
}

void CCreateIDB_ActiveAntennaDialog::WriteCombination(const Active_Antenna_Data& row)
{
    // All three sectors are written whatever the number in use: a one-sector row {t, -1, -1} puts
    // -1 into the first antenna system of sectors 1 and 2.
    SetSectorType(0, row.sector0Type, false);
    SetSectorType(1, row.sector1Type, false);
    SetSectorType(2, row.sector2Type, false);
}

void CCreateIDB_ActiveAntennaDialog::RestoreTypes()
{
    for (int s = 0; s < MAX_NO_OF_ANTENNA_SECTORS; ++s)
        for (int a = 0; a < MAX_NO_OF_ANTENNA_SYSTEMS; ++a)
            m_params->antennaSector[s].antennaSystem[a].activeAntennaType = m_keptTypes[s][a];
}

void CCreateIDB_ActiveAntennaDialog::BuildCombinations()
{
    // A depth-first walk: each type of a sector is written into the record before the next sector
    // is asked, as the answer may depend on it. If sector 0 allows 1 and 2, and sector 1 answers
    // {1} after 1 but {1, 2} after 2, the rows are {1, 1}, {2, 1} and {2, 2}, each with -1 for the
    // third sector.
    const std::vector<int> first = TypesOf(0);
    switch (m_params->noOfAntennaSectors)
    {
    case 1:
    case 4:
    case 5:
    case 6:
        for (int t0 : first)
            m_combinations.push_back({t0, -1, -1});
        break;
    case 2:
        for (int t0 : first)
        {
            SetSectorType(0, t0, false);
            for (int t1 : TypesOf(1))
                m_combinations.push_back({t0, t1, -1});
        }
        break;
    case 3:
        for (int t0 : first)
        {
            // With three sectors the type is tried in every antenna system the sector has, not
            // just the first as with two. RestoreTypes therefore has to cover all systems.
            SetSectorType(0, t0, true);
            for (int t1 : TypesOf(1))
            {
                SetSectorType(1, t1, true);
                for (int t2 : TypesOf(2))
                {
                    SetSectorType(2, t2, true);
                    m_combinations.push_back({t0, t1, t2});
                }
            }
        }
        break;
    // m_combinations stays empty here, so OnInitDialog leaves the list without rows and OnOK finds
    // no row to take.
    default:
        DisplayUserInfo("Invalid configuration (GetSCC_Data())", MB_ICONERROR);
        break;
    }
    // Each question saw the types tried for the sectors before it; the record keeps none of them.
    RestoreTypes();
}

BOOL CCreateIDB_ActiveAntennaDialog::OnInitDialog()
{
    VELK_TRACE_FUNCTION("CCreateIDB_ActiveAntennaDialog::OnInitDialog()");
    CDialog::OnInitDialog();
    if (!VELK_REQUIRE_TEXT(m_pbShowActiveAntenna != nullptr && m_object != nullptr && m_params != nullptr,
                           "m_pbShowActiveAntenna != NULL && m_object != NULL && m_params != NULL"))
        VELK_ERROR_RETURN(TRUE);
    *m_pbShowActiveAntenna = true;
    // OnCancel takes this pointer as the sign that the types have been kept, so it is set together
    // with them and before the walk changes the record.
    m_activeAntenna = &m_list;
    for (int s = 0; s < MAX_NO_OF_ANTENNA_SECTORS; ++s)
        for (int a = 0; a < MAX_NO_OF_ANTENNA_SYSTEMS; ++a)
            m_keptTypes[s][a] = m_params->antennaSector[s].antennaSystem[a].activeAntennaType;
    // The types as the record came in, for the macro's comparison. All three must match, so a row
    // with -1 for a sector matches only if the record holds -1 there too.
    const Active_Antenna_Data remembered{m_keptTypes[0][0], m_keptTypes[1][0], m_keptTypes[2][0]};
    BuildCombinations();

    if (m_combinations.size() == 1)
    {
        WriteCombination(m_combinations.front());
        EndDialog(IDOK);
        *m_pbShowActiveAntenna = false;
        VELK_RETURN(TRUE);
    }
    if (m_combinations.empty())
        VELK_RETURN(TRUE);
    // One combination has already been taken above, for four to six sectors as well. Several
    // combinations can be shown for one to three sectors, since a row carries three types.
    const int sectors = m_params->noOfAntennaSectors;
    // The configuration the technician entered, not a fault of the program: it must not end it.
    if (sectors < 1 || sectors > kListedSectors)
    {
        VELK_DATA_ERROR("Invalid no of Antennas");
        VELK_ERROR_RETURN(TRUE);
    }
    for (int s = 0; s < sectors; ++s)
    {
        CString heading;
        heading.Format("Sector %d", s);
        // The width is shared out evenly: 264 for one sector, 132 each for two, 88 each for three.
        m_list.InsertColumn(s, heading, LVCFMT_LEFT, kColumnsWidth / sectors);
    }
    int current = -1;
    for (int row = 0; row < static_cast<int>(m_combinations.size()); ++row)
    {
        const Active_Antenna_Data& c = m_combinations[static_cast<std::size_t>(row)];
        const int types[kListedSectors] = {c.sector0Type, c.sector1Type, c.sector2Type};
        for (int s = 0; s < sectors; ++s)
        {
            const CString text = g_activeAntennaTypeConvTableObj.ID_ToText(types[s], CT_PLAIN_LOOKUP);
            if (s == 0)
                m_list.InsertItem(row, text);
            else
                m_list.SetItemText(row, s, text);
        }
        // A macro run selects the row equal to the record's earlier types, and no row (-1) if none
        // is equal. Otherwise the first row is current.
        if (m_bMacro ? c == remembered : row == 0)
            current = row;
    }
    m_list.SetCurSel(current);
    VELK_RETURN(TRUE);
}

void CCreateIDB_ActiveAntennaDialog::OnOK()
{
    VELK_TRACE_FUNCTION("CCreateIDB_ActiveAntennaDialog::OnOK()");
    if (!VELK_REQUIRE(m_activeAntenna != NULL))
        VELK_ERROR_RETURN();
    const int index = m_activeAntenna->GetCurSel();
    // A press without a row is the technician's, and the dialog stays for the next one.
    if (!VELK_DATA_REQUIRE_TEXT(index != -1, "index != -1") ||
        index >= static_cast<int>(m_combinations.size()))
        VELK_ERROR_RETURN();
    // The walk left the record with its old types, so this is where the choice enters it.
    WriteCombination(m_combinations[static_cast<std::size_t>(index)]);
    CDialog::OnOK();
    VELK_RETURN();
}

void CCreateIDB_ActiveAntennaDialog::OnCancel()
{
    // Before OnInitDialog has kept the types, m_keptTypes holds zeros, and restoring would write
    // those over the record.
    if (m_params != nullptr && m_activeAntenna != nullptr)
        RestoreTypes();
    CDialog::OnCancel();
}

BOOL CCreateIDB_ActiveAntennaDialog::OnHelpInfo(HELPINFO*)
{
    velk::ui::ShowApplicationHelp(kCreateIdbHelp);
    return TRUE;
}

void InstallCreateIDB_ActiveAntennaDialog()
{
    // A copy of the table is changed and handed back whole, so the slots filled by other dialogs
    // stay as they are.
    CreateIDB_SubDialogs dialogs = GetCreateIDB_SubDialogs();
    dialogs.activeAntenna = [](CIDB_Obj* idb, int method, bool* shown, ConfigParams* config,
                               int macro) -> INT_PTR
    { return RunCreateIDB_Step(CCreateIDB_ActiveAntennaDialog::Create(idb, method, shown, config), macro); };
    SetCreateIDB_SubDialogs(std::move(dialogs));
}
