/*
 * Edits the antenna systems of one sector directly in the caller's record. Each command changes
 * the record, then calls UpdateCtrlLists and after it UpdateButtonState, in that order because the
 * button rules read the list's current row. Those rules put questions to the filter, some of them
 * on a record altered for the moment and put back afterwards. The antenna system dialog works on
 * the sector's last slot, so New and Modify set the count to fit before they run it. The
 * constructor copies the sector, and Cancel writes that copy back.
 */
#include "velk/dialogs/create_idb/create_idb_antenna_sector_dialog.h"

#include "velk/dialogs/create_idb/create_idb_sub_dialogs.h"
#include "velk/operation/unit_define_registrations.h"
#include "velk/resources/create_idb_resources.h"
#include "velk/resources/velk_resources.h"

#include "general/conv_tables.h"
#include "platform/ui/command_map.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/help.h"

#include <algorithm>

using namespace velk::resources;

namespace
{

enum : int
{
    kExpert = 1,
};

// The filter's parameters the button rules ask.
enum : int
{
    kParamFrequency = 5,
    kParamCduType = 6,
    kParamActiveAntenna = 11,
};

// The first antenna system of a sector has this TX combining.
bool FirstIsUncombined(const AntennaSectorParams& sector)
{
    return sector.noOfAntennaSystems >= 1 && sector.antennaSystem[0].txCombining == txcUncombined;
}

} // namespace

CCreateIDB_AntennaSectorDialog::CCreateIDB_AntennaSectorDialog(CIDB_Obj* idb, ConfigParams* config,
                                                               int method, int sectorIndex, int currentRow,
                                                               bool showSplitter)
    : CDialog(IDD_CREATE_IDB_ANTENNA_SECTOR), m_method(method),
      m_sectorIndex(std::clamp(sectorIndex, 0, MAX_NO_OF_ANTENNA_SECTORS - 1)), m_ConfigData(config),
      m_pIDB_Obj(idb), m_bShowSplitter(showSplitter), m_oldSector(std::make_unique<AntennaSectorParams>()),
      m_currentRow(currentRow), m_idbFilter(idb)
{
    RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_CREATE_IDB_ANTENNA_SECTOR);
    // An installed filter goes before the dialog's own one, which asks on behalf of the `idb`
    // given.
    m_filter = InstalledCreateIDB_Filter() != nullptr ? InstalledCreateIDB_Filter() : &m_idbFilter;
    *m_oldSector = Sector();
}

CCreateIDB_AntennaSectorDialog::~CCreateIDB_AntennaSectorDialog()
{
    m_pIDB_Obj = nullptr;
}

void CCreateIDB_AntennaSectorDialog::DoDataExchange(velk::ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    velk::ui::DDX_Control(dx, IDC_ANTENNA_SYSTEM_LIST, m_antennaSystemList);
}

BOOL CCreateIDB_AntennaSectorDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    CString caption;
    caption.Format("%s %d", m_template->caption, m_sectorIndex);
    SetWindowText(caption.GetString());
    m_systemList.InitColumnData();
    if (m_method == kExpert)
        SetExpertColumns(m_columns, false, m_bShowSplitter);
    else
        SetStandardColumns(m_columns, false, m_bShowSplitter);
    UpdateCtrlLists();
    UpdateButtonState();
    return TRUE;
}

void CCreateIDB_AntennaSectorDialog::UpdateCtrlLists()
{
    m_antennaSystemList.DeleteAllItems();
    m_systemList.FillList(m_antennaSystemList, m_columns, *m_ConfigData, m_sectorIndex);
    const int rows = m_antennaSystemList.GetItemCount();
    // A current row of -1 stands for the last row. After DeleteAllItems an empty list is left
    // without a selection, which the button rules see as a negative row.
    if (rows > 0)
        m_antennaSystemList.SetCurSel(m_currentRow == -1 ? rows - 1 : m_currentRow);
}

// The values themselves are dropped, as the button rules need just the count: 0 means that nothing
// is possible any more.
int CCreateIDB_AntennaSectorDialog::Ask(int param, int sector, int flag)
{
    int values[ICreateIDB_Filter::kValueRoom] = {};
    return m_filter->FilterConfigParams(m_method, param, m_ConfigData, sector, values, flag);
}

void CCreateIDB_AntennaSectorDialog::Enable(int id, bool enable)
{
    if (CWnd* control = GetDlgItem(id))
        control->EnableWindow(enable ? TRUE : FALSE);
}

bool CCreateIDB_AntennaSectorDialog::IsEnabled(int id) const
{
    // A control that the dialog does not have counts as disabled, and Enable passes over it in the
    // same way.
    const CWnd* control = GetDlgItem(id);
    return control != nullptr && control->IsWindowEnabled() != FALSE;
}

// To be called before `from` is disabled, or the keyboard focus would stay on a button that no
// longer reacts. Focus standing elsewhere is left alone.
void CCreateIDB_AntennaSectorDialog::MoveFocus(int from, int to)
{
    CWnd* focus = CWnd::GetFocus();
    if (focus != nullptr && focus == GetDlgItem(from))
        GotoDlgCtrl(GetDlgItem(to));
}

void CCreateIDB_AntennaSectorDialog::UpdateModifyButtonState(int row)
{
    Enable(IDC_ANTENNA_SYSTEM_MODIFY, true);
    if (row < 0 || row >= MAX_NO_OF_ANTENNA_SYSTEMS)
        return;
    // Could the antenna system of the row still be defined after those before it?
    const AntennaSectorParams saved = Sector();
    // The row itself counts but is emptied. For row 1 of three systems the count becomes 2 and the
    // slots from 1 on are cleared, so the filter is asked whether slot 1 could still get a
    // frequency after slot 0 alone.
    Sector().noOfAntennaSystems = row + 1;
    for (int slot = row; slot < MAX_NO_OF_ANTENNA_SYSTEMS; ++slot)
        Sector().antennaSystem[slot].Clear();
    if (Ask(kParamFrequency, m_sectorIndex, 1) == 0)
        Enable(IDC_ANTENNA_SYSTEM_MODIFY, false);
    Sector() = saved;
}

// The rules run from general to special, and a later one overrides an earlier one: New is enabled
// first and may then be taken away by three separate rules. Moving a block therefore changes the
// result.
void CCreateIDB_AntennaSectorDialog::UpdateButtonState()
{
    const ConfigParams& config = *m_ConfigData;
    const int sectors = config.noOfAntennaSectors;
    const int n = Sector().noOfAntennaSystems;
    const int row = m_antennaSystemList.GetCurSel();
    // Holds when the first cabinet is ctHami or ctHeko and one of the cabinets 1 to 4 is ctGupa.
    // The end pointer, cabinet + 5, is not looked at itself.
    const bool extension =
        (config.cabinet[0].cabinetType == ctHami || config.cabinet[0].cabinetType == ctHeko) &&
        std::any_of(config.cabinet + 1, config.cabinet + 5,
                    [](const CabinetParams& c) { return c.cabinetType == ctGupa; });
    const bool activeAntenna = Ask(kParamActiveAntenna, 0, 0) > 0;
    // Sector indexes start at 0, so `sectors` is the one after the last in use: with two sectors
    // this asks about index 2, a third sector.
    const bool furtherSector = Ask(kParamFrequency, sectors, 1) > 0;

    if (n <= 0)
    {
        Enable(IDC_ANTENNA_SYSTEM_NEW, true);
        Enable(IDC_ANTENNA_SYSTEM_MODIFY, false);
        Enable(IDC_ANTENNA_SYSTEM_DELETE, false);
        Enable(IDOK, false);
        return;
    }
    if (n >= MAX_NO_OF_ANTENNA_SYSTEMS)
    {
        if (row < 0)
        {
            Enable(IDC_ANTENNA_SYSTEM_MODIFY, false);
            Enable(IDC_ANTENNA_SYSTEM_DELETE, false);
        }
        else
        {
            // The focus moves while New is still enabled; New is disabled below for a full sector.
            MoveFocus(IDC_ANTENNA_SYSTEM_NEW, IDC_ANTENNA_SYSTEM_MODIFY);
            UpdateModifyButtonState(row);
        }
        Enable(IDC_ANTENNA_SYSTEM_NEW, false);
        Enable(IDOK, true);
        return;
    }
    Enable(IDC_ANTENNA_SYSTEM_NEW, true);
    Enable(IDC_ANTENNA_SYSTEM_DELETE, true);
    if (row < 0)
    {
        Enable(IDC_ANTENNA_SYSTEM_MODIFY, false);
        Enable(IDC_ANTENNA_SYSTEM_DELETE, false);
    }
    else
        UpdateModifyButtonState(row);
    // An extension cabinet's sectors are told apart by their CDUs.
    if (Ask(extension ? kParamCduType : kParamFrequency, sectors - 1, 1) == 0)
    {
        MoveFocus(IDC_ANTENNA_SYSTEM_NEW, IDC_ANTENNA_SYSTEM_MODIFY);
        Enable(IDC_ANTENNA_SYSTEM_NEW, false);
    }
    if (config.antennaSector[0].antennaSystem[0].cduType == cduMA && sectors > 3)
    {
        Enable(IDOK, true);
        Enable(IDC_ANTENNA_SYSTEM_NEW, false);
    }
    // With an extension, OK is set either way: three sectors need an active antenna, one or two
    // need that or room for a further sector. Two sectors with room for a third but no active
    // antenna give true, three in the same case give false. Without an extension OK is just
    // switched on, and if neither answer holds it keeps the state it had.
    if (extension)
        Enable(IDOK, !((sectors == 3 && !activeAntenna) ||
                       ((sectors == 2 || sectors == 1) && !activeAntenna && !furtherSector)));
    else if (activeAntenna || furtherSector)
        Enable(IDOK, true);

    const AntennaSectorParams* const s = config.antennaSector;
    // Limits on New that follow from the sectors before. In sector 1, one uncombined system is
    // enough if sector 0 has a single system. In sector 2, the two sectors before must have one
    // system each with different TX combining. In sector 3, three single systems before it and one
    // of its own close the list.
    bool uncombinedFull = false;
    if (m_sectorIndex == 1)
        uncombinedFull = s[0].noOfAntennaSystems == 1 && FirstIsUncombined(s[1]);
    else if (m_sectorIndex == 2)
        uncombinedFull = s[0].noOfAntennaSystems == 1 && s[1].noOfAntennaSystems == 1 &&
                         s[0].antennaSystem[0].txCombining != s[1].antennaSystem[0].txCombining &&
                         FirstIsUncombined(s[2]);
    else if (m_sectorIndex == 3)
        uncombinedFull = s[0].noOfAntennaSystems == 1 && s[1].noOfAntennaSystems == 1 &&
                         s[2].noOfAntennaSystems == 1 && s[3].noOfAntennaSystems >= 1;
    if (uncombinedFull)
        Enable(IDC_ANTENNA_SYSTEM_NEW, false);
}

INT_PTR CCreateIDB_AntennaSectorDialog::RunAntennaSystemDialog(int letter, bool isNew)
{
    // The slot handed over is noOfAntennaSystems - 1, so the caller must first set the count to
    // make its slot the last. Without an installed dialog the result is IDCANCEL, which makes the
    // callers undo that.
    const auto& run = GetCreateIDB_SubDialogs().antennaSystem;
    if (!run)
    {
        DialogNotAvailable("The antenna system dialog");
        return IDCANCEL;
    }
    return run(m_pIDB_Obj, m_ConfigData, m_method, m_sectorIndex, Sector().noOfAntennaSystems - 1, letter,
               isNew, m_bShowSplitter);
}

void CCreateIDB_AntennaSectorDialog::OnConfigureAntennaSystemListNew()
{
    AntennaSectorParams& sector = Sector();
    if (sector.noOfAntennaSystems >= MAX_NO_OF_ANTENNA_SYSTEMS)
        return;
    // Raised before the dialog runs, so that the new slot is the last one, and lowered again
    // unless the dialog ends with IDOK.
    ++sector.noOfAntennaSystems;
    // Letters run on from sector to sector.
    int letter = -1;
    // The letter is an index from 0 and the new system is already counted. Two systems in sector 0
    // and the first one in sector 1 give -1 + 2 + 1 = 2, the third letter.
    for (int s = 0; s <= m_sectorIndex; ++s)
        letter += std::clamp(m_ConfigData->antennaSector[s].noOfAntennaSystems, 0, MAX_NO_OF_ANTENNA_SYSTEMS);
    if (RunAntennaSystemDialog(letter, true) == IDOK)
    {
        // Makes the new system, which is the last row, current.
        m_currentRow = -1;
        UpdateCtrlLists();
        UpdateButtonState();
    }
    else
        --sector.noOfAntennaSystems;
}

void CCreateIDB_AntennaSectorDialog::OnConfigureAntennaSystemListModify()
{
    const int row = m_antennaSystemList.GetCurSel();
    AntennaSectorParams& sector = Sector();
    if (row < 0 || row >= std::min(sector.noOfAntennaSystems, MAX_NO_OF_ANTENNA_SYSTEMS))
        return;
    // The systems after the row are set aside, so that the dialog's filters see only those before it.
    const AntennaSectorParams kept = sector;
    for (int slot = row + 1; slot < MAX_NO_OF_ANTENNA_SYSTEMS; ++slot)
        sector.antennaSystem[slot].Clear();
    sector.noOfAntennaSystems = row + 1;
    // An existing system keeps its place in the alphabet: the index comes from its stored ID and
    // is not counted anew.
    const int letter = g_antennaSystemConvTableObj.ID_ToIndex(sector.antennaSystem[row].antennaSystemID);
    if (RunAntennaSystemDialog(letter, false) == IDOK)
    {
        // The edited slot keeps what the dialog wrote, while the later slots and the full count
        // come back from the copy. Any other result puts the whole sector back, the edited slot
        // included.
        std::copy(kept.antennaSystem + row + 1, kept.antennaSystem + MAX_NO_OF_ANTENNA_SYSTEMS,
                  sector.antennaSystem + row + 1);
        sector.noOfAntennaSystems = kept.noOfAntennaSystems;
    }
    else
        sector = kept;
    m_currentRow = row;
    UpdateCtrlLists();
    UpdateButtonState();
}

void CCreateIDB_AntennaSectorDialog::OnConfigureAntennaSystemListDelete()
{
    const int row = m_antennaSystemList.GetCurSel();
    AntennaSectorParams& sector = Sector();
    if (row >= 0 && row < std::min(sector.noOfAntennaSystems, MAX_NO_OF_ANTENNA_SYSTEMS))
    {
        m_currentRow = row;
        // Later systems move down one slot, so that those in use stay without gaps. Deleting row 1
        // of four copies slot 2 to 1 and 3 to 2, then the count falls to 3 and slot 3 is cleared.
        // The last system needs no move, and k stops at 2 because k + 1 is read.
        if (row <= 2 && row != sector.noOfAntennaSystems - 1)
            for (int k = row; k <= 2; ++k)
                sector.antennaSystem[k] = sector.antennaSystem[k + 1];
        --sector.noOfAntennaSystems;
        sector.antennaSystem[sector.noOfAntennaSystems].Clear();
    }
    // After the last row is deleted the one before it becomes current. An emptied sector gives -1.
    if (m_currentRow >= sector.noOfAntennaSystems)
        m_currentRow = sector.noOfAntennaSystems - 1;
    UpdateCtrlLists();
    UpdateButtonState();
}

void CCreateIDB_AntennaSectorDialog::OnSelChangeAntennaSystem(NMHDR*, LRESULT* result)
{
    UpdateModifyButtonState(m_antennaSystemList.UpdateCurSel());
    *result = 0;
}

void CCreateIDB_AntennaSectorDialog::OnDblclkConfigureAntennaSystemList(NMHDR*, LRESULT* result)
{
    // Without a row, or in an empty sector, a double click means New, provided there is a cabinet.
    // On a row it means Modify, and the button's state is asked because a double click does not go
    // through the button.
    if (m_antennaSystemList.GetCurSel() < 0 || Sector().noOfAntennaSystems == 0)
    {
        if (m_ConfigData->noOfCabinets > 0)
            OnConfigureAntennaSystemListNew();
    }
    else if (IsEnabled(IDC_ANTENNA_SYSTEM_MODIFY))
        OnConfigureAntennaSystemListModify();
    *result = 0;
}

void CCreateIDB_AntennaSectorDialog::OnOK()
{
    CDialog::OnOK();
    // A sector left empty gives up its place in the count. This comes before the renumbering, so
    // that the letters are given to the record as it will be kept.
    if (Sector().noOfAntennaSystems == 0)
        --m_ConfigData->noOfAntennaSectors;
    RenumberAntennaSystems(*m_ConfigData);
}

void CCreateIDB_AntennaSectorDialog::OnCancel()
{
    // The copy covers this one sector, which is enough because the commands here write to no
    // other.
    Sector() = *m_oldSector;
    CDialog::OnCancel();
}

BOOL CCreateIDB_AntennaSectorDialog::OnHelpInfo(HELPINFO*)
{
    velk::ui::ShowApplicationHelp(kCreateIdbHelp);
    return TRUE;
}

const velk::ui::CommandMap* CCreateIDB_AntennaSectorDialog::GetCommandMap() const
{
    using D = CCreateIDB_AntennaSectorDialog;
    using namespace velk::ui;
    // Built once and shared by all instances. It names the base map as its parent, so what is not
    // listed here is left to CDialog.
    static const CommandMap map{
        CDialog::GetCommandMap(),
        {
            OnNotifyOf<D>(NM_CLICK, IDC_ANTENNA_SYSTEM_LIST, &D::OnSelChangeAntennaSystem),
            OnNotifyOf<D>(NM_DBLCLK, IDC_ANTENNA_SYSTEM_LIST, &D::OnDblclkConfigureAntennaSystemList),
            OnClicked<D>(IDC_ANTENNA_SYSTEM_NEW, &D::OnConfigureAntennaSystemListNew),
            OnClicked<D>(IDC_ANTENNA_SYSTEM_MODIFY, &D::OnConfigureAntennaSystemListModify),
            OnClicked<D>(IDC_ANTENNA_SYSTEM_DELETE, &D::OnConfigureAntennaSystemListDelete),
        }};
    return &map;
}

void InstallCreateIDB_AntennaSectorDialog()
{
    CreateIDB_SubDialogs dialogs = GetCreateIDB_SubDialogs();
    dialogs.sector =
        [](CIDB_Obj* idb, ConfigParams* config, int method, int sector, int system, bool showSplitter)
    {
        // The slot's `system` becomes the row to make current when the dialog opens.
        CCreateIDB_AntennaSectorDialog dialog(idb, config, method, sector, system, showSplitter);
        return dialog.DoModal();
    };
    SetCreateIDB_SubDialogs(std::move(dialogs));
}
