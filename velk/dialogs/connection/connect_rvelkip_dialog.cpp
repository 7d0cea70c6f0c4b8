/*
 * Moves a connection record between the controls, m_edited and m_confirmed. ReadControls fills
 * m_edited; OnOK checks it with CheckRecord and copies it to m_confirmed, from which
 * GetRVELKIP_Data serves the caller. Without a window, CheckMacroData does the checking,
 * PutMacroData fills m_edited and CheckMacroOk confirms it. m_drelOption decides on both ways
 * whether the Drel fields are checked and handed out. Both members may hold passwords, so they are
 * wiped before they are replaced as a whole and again in the destructor.
 */
#include "velk/dialogs/connection/connect_rvelkip_dialog.h"

#include "velk/dialogs/connection/connection_parameter_post.h"
#include "velk/dialogs/connection/connection_parameters_dialog.h"
#include "velk/objects/station/station_objects.h"
#include "velk/resources/connect_dialog_resources.h"
#include "velk/resources/velk_resources.h"

#include "general/general.h"
#include "outside/configure/configure.h"
#include "platform/ui/command_map.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/help.h"

#include <cstring>

using namespace velk::resources;

namespace
{

// The six boxes in the order of the record's fields they show.
constexpr int kBoxIds[6] = {IDC_DREL_USER,   IDC_DREL_ADDRESS, IDC_DREL_PORT,
                            IDC_BSC_ADDRESS, IDC_BSC_PORT,     IDC_MO_INDEX};

// Pointers into the record in the order of kBoxIds, so that one index means the same field here,
// in kBoxIds and in m_boxes. They are good only as long as the record lives.
std::array<CString*, 6> BoxFields(RVELKIP_Connection& record)
{
    return {&record.drelUserName, &record.drelAddress, &record.drelSshPort,
            &record.bscAddress,   &record.bscPort,     &record.bscMOIndex};
}

// The length limits follow from the form: four single digits with three dots make 7 characters,
// four groups of three digits make 15.
bool ValidAddress(const CString& text)
{
    // Strict dotted decimal, naming a host: neither the unspecified nor the all-ones broadcast address.
    return text.GetLength() >= 7 && text.GetLength() <= 15 &&
           velk::IsDottedDecimalAddress(text.GetString()) && text != "0.0.0.0" && text != "255.255.255.255";
}

// Takes digits alone, so a sign or a space fails, while leading zeros pass. The value is compared
// with high after each digit, which stops a long text before it can overflow: with high 65535,
// "70000" passes at 7000 and fails at 70000.
bool NumberIn(const CString& text, unsigned long low, unsigned long high)
{
    if (text.IsEmpty())
        return false;
    unsigned long value = 0;
    for (const char c : std::string_view(text.GetString()))
    {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + static_cast<unsigned long>(c - '0');
        if (value > high)
            return false;
    }
    return value >= low;
}

// An empty drelAddress is what marks a record as direct: CheckMacroData and OnInitDialog both take
// the Drel option from it.
void ClearDrel(RVELKIP_Connection& record)
{
    record.drelAddress.Empty();
    WipeSecret(record.drelPassword);
    record.drelSshPort.Empty();
    record.drelUserName.Empty();
}

} // namespace

CConnectRVELKIP_Dialog::CConnectRVELKIP_Dialog(velk::ui::CWnd* parent) : CDialog(IDD_CONNECT_RVELKIP, parent)
{
    RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_CONNECT_RVELKIP);
}

CConnectRVELKIP_Dialog::~CConnectRVELKIP_Dialog()
{
    WipeSecrets(m_edited);
    WipeSecrets(m_confirmed);
}

INT_PTR CConnectRVELKIP_Dialog::DoModal()
{
    return CDialog::DoModal();
}

std::string CConnectRVELKIP_Dialog::MruPath()
{
    return std::string(GetVelkDataFilesPath()) + "mruparameters.rcp";
}

// Pads to four digits but does not cut: 37 gives "2A003700" and 2047 gives "2A204700". An index
// that has passed CheckRecord has at most four significant digits, so the id keeps its eight
// characters.
CString CConnectRVELKIP_Dialog::MoIdOf(const CString& moIndex)
{
    CString id;
    id.Format("2A%04lu00", std::strtoul(moIndex.GetString(), nullptr, 10));
    return id;
}

// A password of the wrong length is returned unchanged; one with a wrong character is already in
// upper case when the check fails.
bool CConnectRVELKIP_Dialog::CheckBSC_Password(CString& password)
{
    if (password.GetLength() < 6 || password.GetLength() > 15)
        return false;
    password.MakeUpper();
    for (const char c : std::string_view(password.GetString()))
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

// Stops at the first broken rule. The record is not const because the password check leaves the
// password in upper case in it. For missing fields focus stays 0, as no single control is to
// blame; after that it is set ahead of each test, so that a failing return already names the right
// control.
CString CConnectRVELKIP_Dialog::CheckRecord(RVELKIP_Connection& record, int& focus) const
{
    focus = 0;
    if (record.bscAddress.IsEmpty() || record.bscMOIndex.IsEmpty() || record.bscPassword.IsEmpty() ||
        record.bscPort.IsEmpty())
        return "Not all required BSC fields are filled.\r\n";
    // With the option off, texts left in the Drel fields are not looked at and cannot fail the
    // check.
    if (m_drelOption)
    {
        if (record.drelAddress.IsEmpty() || record.drelSshPort.IsEmpty() || record.drelUserName.IsEmpty())
            return "Not all required Drel fields are filled.\r\n";
        focus = IDC_DREL_USER;
        if (record.drelUserName.GetLength() > 20)
            return "Please enter no more than 20 characters\r\n";
        focus = IDC_DREL_ADDRESS;
        if (!ValidAddress(record.drelAddress))
            return "Invalid Drel IP Address.\r\n";
        focus = IDC_DREL_PORT;
        if (!NumberIn(record.drelSshPort, 1, 65535))
            return "Valid Drel Port number is 1 - 65535.\r\n";
    }
    focus = IDC_BSC_ADDRESS;
    if (!ValidAddress(record.bscAddress))
        return "Invalid BSC IP Address.\r\n";
    focus = IDC_BSC_PORT;
    if (!NumberIn(record.bscPort, 12000, 12110))
        return "Valid BSC Port number is 12000 - 12110.\r\n";
    focus = IDC_MO_INDEX;
    if (!NumberIn(record.bscMOIndex, 0, 2047))
        return "Valid MO Index is 0 - 2047.\r\n";
    focus = IDC_BSC_PASSWORD;
    if (!CheckBSC_Password(record.bscPassword))
        return "Valid characters in password are A-Z and 0-9.\r\nMin. 6 and max. 15 characters.\r\n";
    focus = 0;
    return "";
}

bool CConnectRVELKIP_Dialog::CheckMacroData(RVELKIP_Connection& record)
{
    CString message;
    velk::ui::LoadResourceString(nullptr, IDS_AUTOMATION_VALUES_WRONG, message);
    message += "\r\n\r\nThe following parameters were not correct:\r\n";
    // Must be set before CheckRecord, which reads it. The address alone decides: a record with a
    // Drel user but no Drel address is taken as direct.
    m_drelOption = !record.drelAddress.IsEmpty();
    record.connectionName = "Wizard";
    int focus = 0;
    const CString failure = CheckRecord(record, focus);
    if (!failure.IsEmpty())
    {
        message += failure;
        // Logged as well: without a window it is the only trace of why the step failed.
        DisplayUserInfo(message.GetString(), MB_ICONEXCLAMATION, 0, true);
        m_macro = 0;
        return false;
    }
    m_macro = 1;
    return true;
}

// With m_macro at 1 OnInitDialog keeps this record; otherwise the last used connection, if it can
// be loaded, takes its place.
void CConnectRVELKIP_Dialog::PutMacroData(RVELKIP_Connection& record)
{
    WipeSecrets(m_edited);
    m_edited = record;
    m_edited.connectionName = "Wizard";
}

// Confirms without a window what OnOK confirms with one, but checks nothing and does not write the
// last used connection. The record should therefore have passed CheckMacroData first.
void CConnectRVELKIP_Dialog::CheckMacroOk()
{
    WipeSecrets(m_confirmed);
    m_confirmed = m_edited;
    m_confirmed.bscMOIndex = MoIdOf(m_edited.bscMOIndex);
}

void CConnectRVELKIP_Dialog::GetRVELKIP_Data(RVELKIP_Connection& record)
{
    WipeSecrets(record);
    record = m_confirmed;
    // Clears the caller's copy only; m_confirmed keeps its fields, so the call can be repeated
    // with the same outcome.
    if (!m_drelOption)
        ClearDrel(record);
}

// Differs from GetRVELKIP_Data in the MO index, which is still the plain number here and not the
// id made by MoIdOf.
void CConnectRVELKIP_Dialog::GetEditedRVELKIP_Data(RVELKIP_Connection& record)
{
    WipeSecrets(record);
    record = m_edited;
    if (!m_drelOption)
        ClearDrel(record);
}

void CConnectRVELKIP_Dialog::DoDataExchange(velk::ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    // Binds m_boxes to their controls. FillBoxes, OnReset and ShowRVELKIP_Data work on m_boxes
    // directly, so an exchange has to come before them.
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
        velk::ui::DDX_Control(dx, kBoxIds[i], m_boxes[i]);
    velk::ui::DDX_Text(dx, IDC_CONNECTION_NAME, m_edited.connectionName);
    const std::array<CString*, 6> fields = BoxFields(m_edited);
    for (std::size_t i = 0; i < fields.size(); ++i)
        velk::ui::DDX_CBString(dx, kBoxIds[i], *fields[i]);
    velk::ui::DDX_Text(dx, IDC_BSC_PASSWORD, m_edited.bscPassword);
}

BOOL CConnectRVELKIP_Dialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    ConnectionParameterPost mru;
    // A file that cannot be loaded leaves m_edited as it was, and the boxes then show that.
    if (mru.Load(MruPath()) && m_macro != 1)
    {
        WipeSecrets(m_edited);
        m_edited = mru.Record();
        m_edited.connectionName.Empty();
    }
    SetDlgItemText(IDC_CONNECTION_NAME, m_edited.connectionName.GetString());
    FillBoxes();
    if (m_macro == 1)
        SetDlgItemText(IDC_BSC_PASSWORD, m_edited.bscPassword.GetString());
    else
        WipePasswordEdit();
    // Comes after the record is settled, since the address in it chooses the option, by the same
    // rule as in CheckMacroData.
    SetDrelOption(!m_edited.drelAddress.IsEmpty());
    return TRUE;
}

// Each list gets one entry, even an empty one, and selecting it brings the text into the box.
void CConnectRVELKIP_Dialog::FillBoxes()
{
    const std::array<CString*, 6> fields = BoxFields(m_edited);
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
    {
        m_boxes[i].ResetContent();
        m_boxes[i].AddString(fields[i]->GetString());
        m_boxes[i].SetCurSel(0);
    }
}

void CConnectRVELKIP_Dialog::ReadControls()
{
    // Putting a new text over the old password need not clear its characters, so they are wiped
    // before the exchange.
    WipeSecret(m_edited.bscPassword);
    UpdateData(TRUE);
}

void CConnectRVELKIP_Dialog::WipePasswordEdit()
{
    SetDlgItemText(IDC_BSC_PASSWORD, "");
}

// Keeps the flag, the two opposite buttons and the three Drel boxes in step. The texts in the
// boxes stay, so a user who switches back finds them again.
void CConnectRVELKIP_Dialog::SetDrelOption(bool on)
{
    m_drelOption = on;
    CheckDlgButton(IDC_DREL, on ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_SARN, on ? BST_UNCHECKED : BST_CHECKED);
    for (int id : {IDC_DREL_USER, IDC_DREL_ADDRESS, IDC_DREL_PORT})
        if (velk::ui::CWnd* const box = GetDlgItem(id))
            box->EnableWindow(on ? TRUE : FALSE);
}

// Writes the record to the controls and not to m_edited, which takes the values over at the next
// ReadControls.
void CConnectRVELKIP_Dialog::ShowRVELKIP_Data(const RVELKIP_Connection& record)
{
    ReadControls();
    for (velk::ui::CComboBox& box : m_boxes)
    {
        box.ResetContent();
        box.SetWindowText("");
    }
    // Whatever the option was before, a record with a Drel address and user ends with it on, and a
    // record without any Drel field ends with it off.
    const bool drelGiven = !record.drelAddress.IsEmpty() || !record.drelSshPort.IsEmpty();
    if (!m_drelOption && (drelGiven || !record.drelUserName.IsEmpty()))
        SetDrelOption(true);
    else if (m_drelOption && !drelGiven)
        SetDrelOption(false);
    else if (record.drelUserName.IsEmpty())
        SetDrelOption(false);
    SetDlgItemText(IDC_CONNECTION_NAME, record.connectionName.GetString());
    // BoxFields needs a record it can point into for writing, hence the copy. It may hold
    // passwords and is wiped at the end.
    RVELKIP_Connection shown = record;
    const std::array<CString*, 6> fields = BoxFields(shown);
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
    {
        m_boxes[i].AddString(fields[i]->GetString());
        m_boxes[i].SetCurSel(0);
    }
    WipeSecrets(shown);
}

void CConnectRVELKIP_Dialog::OnOK()
{
    ReadControls();
    // Done before the check and the copies, so that texts left in the disabled boxes reach neither
    // m_confirmed nor the file. The empty address also makes the next window open with the option
    // off.
    if (!m_drelOption)
        ClearDrel(m_edited);
    int focus = 0;
    const CString failure = CheckRecord(m_edited, focus);
    if (!failure.IsEmpty())
    {
        DisplayUserInfo(failure.GetString(), 0);
        if (focus != 0 && GetSafeHwnd() != nullptr)
            if (velk::ui::CWnd* const control = GetDlgItem(focus))
                GotoDlgCtrl(control);
        return;
    }
    WipeSecrets(m_confirmed);
    m_confirmed = m_edited;
    // A failed write is not told: the connection goes ahead all the same.
    ConnectionParameterPost mru;
    mru.Record() = m_edited;
    // Wiped between the copy and Save, so that the passwords do not go into the file.
    WipeSecrets(mru.Record());
    mru.Save(MruPath());
    // Converted last and in m_confirmed alone. The file and m_edited keep the plain index, which
    // MoIdOf can read again: from 37 it makes "2A003700", but from that id it would read only the
    // leading 2.
    m_confirmed.bscMOIndex = MoIdOf(m_edited.bscMOIndex);
    WipePasswordEdit();
    EndDialog(IDOK);
}

// m_confirmed is not touched, so GetRVELKIP_Data gives nothing from the cancelled input.
void CConnectRVELKIP_Dialog::OnCancel()
{
    WipePasswordEdit();
    WipeSecret(m_edited.bscPassword);
    EndDialog(IDCANCEL);
}

BOOL CConnectRVELKIP_Dialog::OnHelpInfo(HELPINFO*)
{
    velk::ui::ShowApplicationHelp(kConnectRvelkipHelp);
    return TRUE;
}

const velk::ui::CommandMap* CConnectRVELKIP_Dialog::GetCommandMap() const
{
    using D = CConnectRVELKIP_Dialog;
    static const velk::ui::CommandMap map{
        CDialog::GetCommandMap(),
        {
            velk::ui::OnClicked<D>(IDC_RESET, &D::OnReset),
            velk::ui::OnClicked<D>(IDC_FAVORITES, &D::OnFavorites),
            velk::ui::OnClicked<D>(IDC_DREL, &D::OnDrel),
            velk::ui::OnClicked<D>(IDC_SARN, &D::OnSarn),
            velk::ui::OnCommandOf<D>(IDC_DREL_USER, CBN_EDITCHANGE, &D::OnFieldTyped),
            velk::ui::OnCommandOf<D>(IDC_DREL_ADDRESS, CBN_EDITCHANGE, &D::OnFieldTyped),
            velk::ui::OnCommandOf<D>(IDC_DREL_PORT, CBN_EDITCHANGE, &D::OnFieldTyped),
            velk::ui::OnCommandOf<D>(IDC_BSC_ADDRESS, CBN_EDITCHANGE, &D::OnFieldTyped),
            velk::ui::OnCommandOf<D>(IDC_BSC_PORT, CBN_EDITCHANGE, &D::OnFieldTyped),
            velk::ui::OnCommandOf<D>(IDC_MO_INDEX, CBN_EDITCHANGE, &D::OnFieldTyped),
        }};
    return &map;
}

// The Drel option stays as it is. Apart from the name, m_edited keeps its old values until the
// controls are read again.
void CConnectRVELKIP_Dialog::OnReset()
{
    m_edited.connectionName.Empty();
    SetDlgItemText(IDC_CONNECTION_NAME, "");
    for (velk::ui::CComboBox& box : m_boxes)
    {
        box.ResetContent();
        box.SetWindowText("");
    }
    WipePasswordEdit();
}

void CConnectRVELKIP_Dialog::OnFavorites()
{
    CConnectionParameters_Dialog favorites(this);
    favorites.DoModal();
    if (favorites.IsCancelled())
        return;
    // Saved connections carry no password: it is typed again.
    WipePasswordEdit();
    if (velk::ui::CWnd* const password = GetDlgItem(IDC_BSC_PASSWORD))
        GotoDlgCtrl(password);
}

void CConnectRVELKIP_Dialog::OnDrel()
{
    if (IsDlgButtonChecked(IDC_DREL) == BST_CHECKED)
        SetDrelOption(true);
}

void CConnectRVELKIP_Dialog::OnSarn()
{
    if (IsDlgButtonChecked(IDC_SARN) == BST_CHECKED)
        SetDrelOption(false);
}

void CConnectRVELKIP_Dialog::OnFieldTyped()
{
    // A name is shown only as long as the fields are the saved connection's.
    m_edited.connectionName.Empty();
    SetDlgItemText(IDC_CONNECTION_NAME, "");
    // The name control is emptied before this because the exchange reads it too, and would
    // otherwise bring the old name back into m_edited.
    ReadControls();
}
