/*
 * Collects a TEI from 0 to 63 and a timeslot from 1 to 31. Values given to the constructor can be
 * tested with OnMacroOK and read back without a window. Opening the window replaces them with its
 * own start values, and from then on DoDataExchange carries both members to and from the edits.
 */
#include "velk/dialogs/connection/connect_kolm_dialog.h"

#include "velk/resources/connect_dialog_resources.h"
#include "velk/resources/velk_resources.h"

#include "platform/ui/command_map.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/help.h"

using namespace velk::resources;

// Timeslot 0 lies outside 1 to 31, so OnMacroOK refuses a dialog made this way until OnInitDialog
// has set a timeslot.
CConnectKolm_Dialog::CConnectKolm_Dialog(velk::ui::CWnd* parent) : CConnectKolm_Dialog(0, 0, parent) {}

CConnectKolm_Dialog::CConnectKolm_Dialog(unsigned int tei, unsigned int timeslot, velk::ui::CWnd* parent)
    : CDialog(IDD_CONNECT_KOLM, parent), m_tei(tei), m_timeslot(timeslot)
{
    RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_CONNECT_KOLM);
}

INT_PTR CConnectKolm_Dialog::DoModal()
{
    return CDialog::DoModal();
}

bool CConnectKolm_Dialog::OnMacroOK()
{
    // Unsigned comparisons: a negative text converted stands far above 63.
    return m_tei <= 63u && m_timeslot >= 1u && m_timeslot <= 31u;
}

void CConnectKolm_Dialog::DoDataExchange(velk::ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    velk::ui::DDX_Text(dx, IDC_TEI_VALUE, m_tei);
    velk::ui::DDV_MinMaxUInt(dx, m_tei, 0, 63);
    // 1 to 31 also for T1 lines: the static text beside the edit is advice only.
    velk::ui::DDX_Text(dx, IDC_TIMESLOT, m_timeslot);
    velk::ui::DDV_MinMaxUInt(dx, m_timeslot, 1, 31);
}

BOOL CConnectKolm_Dialog::OnInitDialog()
{
    // The window always opens with a stand-alone station on timeslot 23, whatever it was made with.
    m_tei = 0;
    m_timeslot = 23;
    CheckDlgButton(IDC_STAND_ALONE, BST_CHECKED);
    CheckDlgButton(IDC_CASCADE, BST_UNCHECKED);
    ShowTei(false);
    // Called last, so that the start values are in place for whatever the base class does with
    // them.
    return CDialog::OnInitDialog();
}

void CConnectKolm_Dialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

BOOL CConnectKolm_Dialog::OnHelpInfo(HELPINFO*)
{
    velk::ui::ShowApplicationHelp(kConnectKolmHelp);
    return TRUE;
}

const velk::ui::CommandMap* CConnectKolm_Dialog::GetCommandMap() const
{
    static const velk::ui::CommandMap map{
        CDialog::GetCommandMap(),
        {
            velk::ui::OnClicked<CConnectKolm_Dialog>(IDC_STAND_ALONE, &CConnectKolm_Dialog::OnStandAlone),
            velk::ui::OnClicked<CConnectKolm_Dialog>(IDC_CASCADE, &CConnectKolm_Dialog::OnCascade),
        }};
    return &map;
}

void CConnectKolm_Dialog::OnStandAlone()
{
    // Set before UpdateData(FALSE), which copies the members out to the edits; the other order
    // would leave the old number on show.
    m_tei = 0;
    UpdateData(FALSE);
    ShowTei(false);
}

void CConnectKolm_Dialog::OnCascade()
{
    // Only a first proposal: the edit is enabled below and takes any number from 0 to 63.
    m_tei = 62;
    UpdateData(FALSE);
    ShowTei(true);
}

void CConnectKolm_Dialog::ShowTei(bool enabled)
{
    for (int id : {IDC_TEI_LABEL, IDC_TEI_VALUE})
        if (velk::ui::CWnd* const control = GetDlgItem(id))
            control->EnableWindow(enabled ? TRUE : FALSE);
}
