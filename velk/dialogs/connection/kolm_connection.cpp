#include "velk/dialogs/connection/kolm_connection.h"

#include "velk/dialogs/connection/connect_rvelkip_dialog.h"
#include "velk/objects/station/station_objects.h"
#include "velk/resources/connect_dialog_resources.h"
#include "velk/resources/velk_resources.h"

#include "platform/core/clock.h"
#include "platform/core/file.h"
#include "platform/core/read_bounds.h"
#include "platform/core/safe_save.h"
#include "platform/ui/command_map.h"
#include "platform/ui/help.h"

#include <pugixml.hpp>

namespace
{

// The text of an element as the list means it: all its character data, without the blanks and line
// breaks around it.
CString TextOf(const pugi::xml_node& element)
{
    std::string text;
    for (pugi::xml_node node = element.first_child(); node; node = node.next_sibling())
    {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
            text += node.value();
        else if (node.type() == pugi::node_element)
            text += TextOf(node).GetString();
    }
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return CString(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

// A value as element text: the three escapes keep the file well-formed. Inside a commented-out entry
// "-" is written as a character reference too, since "--" may not stand in a comment; the entry still
// reads back right when someone takes the comment marks away.
std::string Escaped(const CString& value, bool inComment)
{
    std::string out;
    for (const char c : std::string(value.GetString()))
    {
        switch (c)
        {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '-':
            out += inComment ? "&#45;" : "-";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace

KolmConnection::KolmConnection()
{
    StampTime();
}

KolmConnection::KolmConnection(const CString& moIndex, const CString& bscPort, const CString& bscAddress,
                               const CString& drelPort, const CString& drelAddress,
                               const CString& drelUserName)
    : KolmConnection()
{
    m_connection.bscMOIndex = moIndex;
    m_connection.bscPort = bscPort;
    m_connection.bscAddress = bscAddress;
    m_connection.drelSshPort = drelPort;
    m_connection.drelAddress = drelAddress;
    m_connection.drelUserName = drelUserName;
}

void KolmConnection::StampTime()
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    m_time.Format("%.4d-%.2d-%.2d %.2d:%.2d:%.2d", now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute,
                  now.wSecond);
}

CString KolmConnection::GetDescription() const
{
    CString text = "Kolm with MO index " + m_connection.bscMOIndex + " on BSC " + m_connection.bscAddress +
                   ":" + m_connection.bscPort;
    if (!m_connection.drelAddress.IsEmpty())
        text += " at Drel " + m_connection.drelAddress + ":" + m_connection.drelSshPort;
    return text;
}

CString KolmConnection::GetResultText() const
{
    if (m_updated)
        return "Password was updated.";
    if (!IsLegal())
        return "Password not updated: Illegal formatting in connection file.";
    if (!m_passwordSupported)
        return "Password not updated: Kolm password not supported in SW.";
    if (m_cancelled)
        return "Password not updated: Cancelled by user.";
    if (m_connectResult != crNoError)
        return "Password not updated: Could not connect.";
    return "Password not updated: Internal error.";
}

bool KolmConnection::IsLegal() const
{
    const RVELKIP_Connection& c = m_connection;
    return !c.bscAddress.IsEmpty() && !c.bscPort.IsEmpty() && !c.bscMOIndex.IsEmpty() &&
           !c.drelAddress.IsEmpty() && !c.drelSshPort.IsEmpty() && !c.drelUserName.IsEmpty();
}

KolmConnectionReader::KolmConnectionReader(KolmConnectionArray& connections) : m_connections(connections) {}

KolmConnectionReader::~KolmConnectionReader() = default;

bool KolmConnection::Connect(KolmConnectionSteps& steps)
{
    RVELKIP_Connection& c = m_connection;
    bool asked = false;
    for (;;)
    {
        // Checked on a copy: the station keeps the password as it was typed.
        CString bsc = c.bscPassword;
        const bool ready = (c.drelAddress.IsEmpty() || !c.drelPassword.IsEmpty()) &&
                           CConnectRVELKIP_Dialog::CheckBSC_Password(bsc) && IsLegal();
        WipeSecret(bsc);
        if (ready)
        {
            RVELKIP_Connection quiet = c;
            quiet.unattended = true;
            m_connectResult = steps.ConnectOnce(quiet);
            WipeSecrets(quiet);
            if (m_connectResult != crIncorrectPassword)
                break;
        }
        CString drel = c.drelPassword;
        CString bscTyped = c.bscPassword;
        const KolmConnectionSteps::Answer answer =
            steps.AskPasswords(drel, bscTyped, !c.drelUserName.IsEmpty(), asked);
        asked = true;
        if (answer == KolmConnectionSteps::Answer::Ok)
        {
            c.drelPassword = drel;
            c.bscPassword = bscTyped;
        }
        WipeSecret(drel);
        WipeSecret(bscTyped);
        m_skipAll = answer == KolmConnectionSteps::Answer::SkipAll;
        m_cancelled = answer != KolmConnectionSteps::Answer::Ok;
        if (m_cancelled)
            break;
    }
    StampTime();
    return m_connectResult == crNoError;
}

void KolmConnection::SetIBORPassword(KolmConnectionSteps& steps, const CString& password)
{
    m_passwordSupported = steps.HasCapability(kcTerminalPassword);
    if (m_passwordSupported && steps.SetPassword(password) == srOK)
        m_updated = true;
}

KolmConnectionRun::~KolmConnectionRun()
{
    WipeSecrets(m_previous.Record());
    for (INT_PTR i = 0; i < m_connections.GetSize(); ++i)
        WipeSecrets(m_connections[i].Record());
}

void KolmConnectionRun::ProcessAll(const CString& password, KolmConnectionLog& log)
{
    bool skipAll = false;
    for (INT_PTR i = 0; i < m_connections.GetSize(); ++i)
    {
        KolmConnection& station = m_connections[i];
        RVELKIP_Connection& c = station.Record();
        log.AddEmptyLine();
        if (skipAll)
        {
            station.SetCancelled(true);
            station.StampTime();
            continue;
        }
        if (!station.IsLegal())
        {
            log.Add("Connection ignored: Illegal formatting in connection file.");
            log.AddEmptyLine();
            station.StampTime();
            continue;
        }
        log.Add("Connecting to " + station.GetDescription() + "...");
        if (m_hasPrevious)
        {
            const RVELKIP_Connection& p = m_previous.Record();
            if (p.drelAddress == c.drelAddress && p.drelSshPort == c.drelSshPort &&
                p.drelUserName == c.drelUserName)
            {
                c.drelPassword = p.drelPassword;
                if (p.bscAddress == c.bscAddress && p.bscPort == c.bscPort)
                    c.bscPassword = p.bscPassword;
            }
        }
        const bool connected = station.Connect(m_steps);
        WipeSecrets(m_previous.Record());
        m_previous = station;
        m_hasPrevious = true;
        if (connected)
        {
            log.Add("Connected");
            station.SetIBORPassword(m_steps, password);
            m_steps.Disconnect();
            if (!station.IsPasswordSupported())
            {
                log.Add("Error: Software does not support password in Kolm.");
                station.StampTime();
            }
            else if (!station.IsUpdated())
            {
                log.Add("Error: Could not set password in Kolm.");
                station.StampTime();
            }
            else
                log.Add(CString("Password ") + (password.IsEmpty() ? "cleared" : "updated"));
            continue;
        }
        skipAll = station.IsSkipAll();
        if (skipAll)
            log.Add("Operation cancelled by user.");
        else if (station.IsCancelled())
            log.Add("Connection attempt cancelled by user.");
        else
            log.Add("Connection failed");
    }
}

bool KolmConnectionReader::Load(const std::string& path)
{
    m_document.reset();
    m_errorText.Empty();
    std::string bytes;
    const velk::FileReadResult read =
        velk::ReadRegularFile(path.c_str(), velk::ReadBound(velk::ReadKind::StationList), bytes);
    if (read == velk::FileReadResult::Missing)
    {
        m_errorText = "Could not find file.";
        return false;
    }
    // The default parse reads no document type and expands no entity but the five of XML itself.
    auto document = std::make_unique<pugi::xml_document>();
    if (read != velk::FileReadResult::Read || !document->load_buffer(bytes.data(), bytes.size()))
    {
        m_errorText = "Could not get any connections from file.";
        return false;
    }
    m_document = std::move(document);
    return true;
}

void KolmConnectionReader::ReadConnections()
{
    if (!m_document)
        return;
    const pugi::xml_node list = m_document->child("connectionlist");
    for (pugi::xml_node entry = list.child("connectionparameters"); entry;
         entry = entry.next_sibling("connectionparameters"))
    {
        const pugi::xml_node bsc = entry.child("bscparameters");
        const pugi::xml_node drel = entry.child("drelsettings");
        m_connections.Add(KolmConnection(TextOf(bsc.child("moindex")), TextOf(bsc.child("portno")),
                                         TextOf(bsc.child("ipaddress")), TextOf(drel.child("drelportno")),
                                         TextOf(drel.child("drelipaddress")),
                                         TextOf(drel.child("drelusername"))));
    }
}

std::string KolmConnectionWriter::Text() const
{
    std::string text = "<?xml version=\"1.0\"?>\r\n<connectionlist>\r\n";
    for (INT_PTR i = 0; i < m_connections.GetSize(); ++i)
    {
        const KolmConnection& station = m_connections[i];
        const RVELKIP_Connection& c = station.Record();
        const bool updated = station.IsUpdated();
        auto leaf = [&](const char* indent, const char* name, const CString& value)
        { text += std::string(indent) + "<" + name + ">" + Escaped(value, updated) + "</" + name + ">\r\n"; };
        text += std::string("\t<!-- ") + station.GetTime().GetString() + " " +
                station.GetResultText().GetString() + " -->\r\n";
        text += updated ? "\t<!--connectionparameters>\r\n" : "\t<connectionparameters>\r\n";
        if (!c.drelAddress.IsEmpty())
        {
            text += "\t\t<drelsettings>\r\n";
            leaf("\t\t\t", "drelusername", c.drelUserName);
            leaf("\t\t\t", "drelipaddress", c.drelAddress);
            leaf("\t\t\t", "drelportno", c.drelSshPort);
            text += "\t\t</drelsettings>\r\n";
        }
        text += "\t\t<bscparameters>\r\n";
        leaf("\t\t\t", "ipaddress", c.bscAddress);
        leaf("\t\t\t", "portno", c.bscPort);
        leaf("\t\t\t", "moindex", c.bscMOIndex);
        text += "\t\t</bscparameters>\r\n";
        text += updated ? "\t</connectionparameters-->\r\n" : "\t</connectionparameters>\r\n";
    }
    return text + "</connectionlist>";
}

bool KolmConnectionWriter::Write(const std::string& path) const
{
    return velk::SaveWholeFile(path, Text());
}

using namespace velk::resources;

CDrel_BSC_PasswordDialog::CDrel_BSC_PasswordDialog(velk::ui::CWnd* parent)
    : CDialog(IDD_DREL_BSC_PASSWORD, parent)
{
    RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_DREL_BSC_PASSWORD);
}

CDrel_BSC_PasswordDialog::~CDrel_BSC_PasswordDialog()
{
    WipeSecret(m_drelPassword);
    WipeSecret(m_bscPassword);
}

KolmConnectionSteps::Answer CDrel_BSC_PasswordDialog::Ask(CString& drelPassword, CString& bscPassword,
                                                          bool drelUsed, bool failureNotice)
{
    CDrel_BSC_PasswordDialog dialog;
    dialog.m_drelPassword = drelPassword;
    dialog.m_bscPassword = bscPassword;
    dialog.m_drelUsed = drelUsed;
    dialog.m_failureNotice = failureNotice;
    dialog.DoModal();
    if (dialog.m_skipAll)
        return KolmConnectionSteps::Answer::SkipAll;
    if (dialog.m_skip)
        return KolmConnectionSteps::Answer::Skip;
    drelPassword = dialog.m_drelPassword;
    bscPassword = dialog.m_bscPassword;
    return KolmConnectionSteps::Answer::Ok;
}

BOOL CDrel_BSC_PasswordDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (velk::ui::CWnd* const drel = GetDlgItem(IDC_DREL_PASSWORD))
    {
        drel->EnableWindow(m_drelUsed ? TRUE : FALSE);
        if (m_drelUsed)
            drel->SetWindowText(m_drelPassword);
    }
    SetDlgItemText(IDC_STATION_BSC_PASSWORD, m_bscPassword);
    if (velk::ui::CWnd* const notice = GetDlgItem(IDC_CONNECTION_FAILED))
        notice->ShowWindow(m_failureNotice ? SW_SHOW : SW_HIDE);
    return TRUE;
}

void CDrel_BSC_PasswordDialog::OnOK()
{
    GetDlgItemText(IDC_DREL_PASSWORD, m_drelPassword);
    GetDlgItemText(IDC_STATION_BSC_PASSWORD, m_bscPassword);
    WipeEdits();
    EndDialog(IDOK);
}

void CDrel_BSC_PasswordDialog::OnSkipKolm()
{
    m_skip = true;
    WipeEdits();
    EndDialog(IDC_SKIP_KOLM);
}

void CDrel_BSC_PasswordDialog::OnSkipAll()
{
    m_skipAll = true;
    WipeEdits();
    EndDialog(IDC_SKIP_ALL);
}

void CDrel_BSC_PasswordDialog::WipeEdits()
{
    SetDlgItemText(IDC_DREL_PASSWORD, "");
    SetDlgItemText(IDC_STATION_BSC_PASSWORD, "");
}

BOOL CDrel_BSC_PasswordDialog::OnHelpInfo(HELPINFO*)
{
    velk::ui::ShowApplicationHelp(kDrelBscPasswordHelp);
    return TRUE;
}

const velk::ui::CommandMap* CDrel_BSC_PasswordDialog::GetCommandMap() const
{
    using D = CDrel_BSC_PasswordDialog;
    static const velk::ui::CommandMap map{CDialog::GetCommandMap(),
                                          {
                                              velk::ui::OnClicked<D>(IDC_SKIP_KOLM, &D::OnSkipKolm),
                                              velk::ui::OnClicked<D>(IDC_SKIP_ALL, &D::OnSkipAll),
                                          }};
    return &map;
}
