#include "velk/dialogs/transmission/define_cpri_dialog.h"

#include "velk/operation/operation_support.h"
#include "velk/resources/define_dialog_resources.h"
#include "velk/resources/velk_resources.h"

#include "general/conv_tables.h"

#include <algorithm>
#include <vector>

using namespace velk::resources;

namespace
{

constexpr UINT kLocal = 2;
constexpr LONG kMaster = 0;
constexpr LONG kSlave = 1;

const char* const kCouldNotRetrieve = "Could not retrieve CPRI configuration data.";
const char* const kCouldNotStore = "Could not store CPRI configuration data.";

const define_dialog::HelpGroup kHelpGroups[] = {
    {IDC_CPRI_MODE, IDC_CPRI_MODE},
    {IDC_CPRI_MODE_LABEL, IDC_CPRI_MODE},
};

bool Valid(CConversionTable& table, int id)
{
    // An id without a row answers the table's last text.
    return table.ID_ToText(id, CT_PLAIN_LOOKUP) != "Undefined";
}

// The options of a list: the rows of its table but the last, "Undefined".
int Options(CConversionTable& table)
{
    return table.GetSize(withoutLastRow);
}

} // namespace

const CDefineCPRIDialog::Parameter CDefineCPRIDialog::kParameters[2] = {
    {&CPRI_LinkData::lineSpeed, &g_lineSpeedTypeConvTableObj, IDC_CPRI_LINE_SPEED},
    {&CPRI_LinkData::linkMode, &g_modeTypeConvTableObj, IDC_CPRI_MODE},
};

CDefineCPRIDialog::CDefineCPRIDialog() : CDefineDialog(IDD_DEFINE_CPRI)
{
    RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_DEFINE_CPRI);
    for (DWORD port = kFirstPort; port < kFirstPort + NUM_CPRI_PORTS; ++port)
        m_portNames[port] = g_portCodeTypeConvTableObj.ID_ToText(int(port), CT_PLAIN_LOOKUP);
}

void CDefineCPRIDialog::InitOperations(int)
{
    define_dialog::RegisterEntry<CDUG_Obj>(Row(), {ID_DEFINE_CPRI, ID_DEFINE_CPRI_FOOTER, &Operate, kLocal},
                                           IsDUGwithCPRI_Kolm(MainCabinetType()));
    SetAutomationEntry(AutomationTarget::kDefineCPRI,
                       [](CBaseObject* object, VelkRun& block, VelkResult&)
                       {
                           const auto* values = std::any_cast<VelkDefineCPRI_Run>(&block.values);
                           auto* const dug = dynamic_cast<CDUG_Obj*>(object);
                           return values != nullptr && dug != nullptr && Operate(dug, *values);
                       });
}

void CDefineCPRIDialog::Operate(CBaseObject* object)
{
    ShowFor(dynamic_cast<CDUG_Obj*>(object), define_dialog::ObjectName(object));
}

bool CDefineCPRIDialog::Operate(CDUG_Obj* object, const VelkDefineCPRI_Run& values)
{
    return Automate(object, define_dialog::ObjectName(object),
                    [&values](CDefineCPRIDialog& dialog)
                    {
                        dialog.m_cpriArray.RemoveAll();
                        for (int i = 0; i < VelkDefineCPRI_Run::kPorts; ++i)
                            dialog.m_cpriArray.Add(CPRI_LinkData{values.lineSpeed[i],
                                                                 values.interfacePortType[i],
                                                                 values.linkMode[i], kFirstPort + DWORD(i)});
                    });
}

bool CDefineCPRIDialog::GetCPRIDataFromIDB()
{
    VELK_TRACE_FUNCTION("CDefineCPRIDialog::GetCPRIDataFromIDB()");
    if (!VELK_CHECK(m_object != NULL))
        VELK_ERROR_RETURN(false);
    m_cpriArray.RemoveAll();
    const bool read = m_object->GetCPRILinkConfiguration(m_cpriArray);
    VELK_RETURN(read && m_cpriArray.GetCount() == NUM_CPRI_PORTS);
}

bool CDefineCPRIDialog::SetCPRIDataInIDB()
{
    VELK_TRACE_FUNCTION("CDefineCPRIDialog::SetCPRIDataInIDB()");
    if (!VELK_CHECK(m_object != NULL) || !VELK_CHECK(m_cpriArray.GetCount() == NUM_CPRI_PORTS))
        VELK_ERROR_RETURN(false);
    VELK_RETURN(m_object->SetCPRILinkConfiguration(m_cpriArray));
}

CString CDefineCPRIDialog::LineOf(const CPRI_LinkData& link) const
{
    const auto name = m_portNames.find(link.port);
    CString line = name == m_portNames.end() || name->second.IsEmpty() ? CString("Undef") : name->second;
    line += " (";
    for (const Parameter& parameter : kParameters)
    {
        const LONG value = link.*parameter.field;
        if (value >= 0 && value < Options(*parameter.options))
            line += parameter.options->IndexToText(int(value));
        line += &parameter == &kParameters[0] ? ", " : ")";
    }
    return line;
}

bool CDefineCPRIDialog::CheckMacroData()
{
    CString lines;
    for (INT_PTR i = 0; i < m_cpriArray.GetCount(); ++i)
    {
        const CPRI_LinkData& link = m_cpriArray[i];
        if (Valid(g_lineSpeedTypeConvTableObj, int(link.lineSpeed)) &&
            Valid(g_interfaceTypeTypeConvTableObj, int(link.interfacePortType)) &&
            Valid(g_modeTypeConvTableObj, int(link.linkMode)))
            continue;
        CString line;
        line.Format("Parameters for port %s are not valid.\r\n",
                    g_portCodeTypeConvTableObj.ID_ToText(int(link.port), CT_PLAIN_LOOKUP).GetString());
        lines += line;
    }
    if (lines.IsEmpty())
        return true;
    return RefuseMacroData(lines + "\r\nDefault values from the IDB will be used.\r\n");
}

ServiceResult CDefineCPRIDialog::OnMacroOK()
{
    if (SetCPRIDataInIDB())
        return srOK;
    // Without a window the failure stays in the error file.
    DisplayUserInfo(kCouldNotStore, MB_OK, 0, true);
    return srError;
}

bool CDefineCPRIDialog::ReadForWindow(bool tell)
{
    if (GetCPRIDataFromIDB())
        return true;
    if (tell)
        DisplayUserInfo(kCouldNotRetrieve, MB_OK);
    return false;
}

bool CDefineCPRIDialog::StoreAfterWindow()
{
    if (SetCPRIDataInIDB())
        return true;
    DisplayUserInfo(kCouldNotStore, MB_OK);
    return false;
}

BOOL CDefineCPRIDialog::OnInitDialog()
{
    VELK_TRACE_FUNCTION("CDefineCPRIDialog::OnInitDialog()");
    if (!VELK_CHECK(m_cpriArray.GetCount() == NUM_CPRI_PORTS))
    {
        velk::ui::CDialog::OnInitDialog();
        VELK_ERROR_RETURN(FALSE);
    }
    m_opening = m_cpriArray;
    // The engine's opening runs Reset, which brings this copy back and fills the lists.
    VELK_RETURN(CDefineDialog::OnInitDialog());
}

void CDefineCPRIDialog::ShowValues()
{
    m_cpriArray = m_opening;
    OnSelchangeLinks();
}

void CDefineCPRIDialog::OnSelchangeLinks()
{
    if (m_cpriArray.GetCount() != NUM_CPRI_PORTS)
        return;
    auto* const list = dynamic_cast<velk::ui::CListBox*>(GetDlgItem(IDC_CPRI_LINKS));
    const int selected = list != nullptr && list->GetCurSel() != LB_ERR ? list->GetCurSel() : 0;
    for (const Parameter& parameter : kParameters)
    {
        auto* const box = dynamic_cast<velk::ui::CComboBox*>(GetDlgItem(parameter.control));
        if (box == nullptr)
            continue;
        box->ResetContent();
        const int options = Options(*parameter.options);
        for (int i = 0; i < options; ++i)
            box->AddString(parameter.options->IndexToText(i));
        LONG& value = m_cpriArray[selected].*parameter.field;
        if (value < 0 || value >= options)
            value = 0;
        box->SetCurSel(int(value));
    }
    RebuildLines(selected);
}

void CDefineCPRIDialog::OnSelchangeParameter()
{
    if (m_cpriArray.GetCount() != NUM_CPRI_PORTS)
        return;
    for (const Parameter& parameter : kParameters)
    {
        auto* const box = dynamic_cast<velk::ui::CComboBox*>(GetDlgItem(parameter.control));
        if (box != nullptr && box->GetCurSel() != CB_ERR)
            m_cpriArray[m_selected].*parameter.field = box->GetCurSel();
    }
    RebuildLines(m_selected);
}

void CDefineCPRIDialog::RebuildLines(int selected)
{
    auto* const list = dynamic_cast<velk::ui::CListBox*>(GetDlgItem(IDC_CPRI_LINKS));
    if (list == nullptr)
        return;
    list->ResetContent();
    for (INT_PTR i = 0; i < m_cpriArray.GetCount(); ++i)
        list->AddString(LineOf(m_cpriArray[i]));
    list->SetCurSel(selected);
    m_selected = selected;
}

int CDefineCPRIDialog::ConnectedSlavePorts() const
{
    std::vector<BYTE> turned;
    for (INT_PTR i = 0; i < m_cpriArray.GetCount() && i < m_opening.GetCount(); ++i)
        if (m_cpriArray[i].linkMode == kSlave && m_opening[i].linkMode == kMaster)
            turned.push_back(BYTE(m_cpriArray[i].port));
    if (turned.empty())
        return 0;
    ConnectedUnits units;
    if (CObjectManager::GetRadioChains(units) != srOK)
        return 0;
    int count = 0;
    const int entries = std::min<int>(units.noOfSlots, int(std::size(units.slots)));
    for (int n = 0; n < entries; ++n)
        for (const BYTE port : turned)
            if (units.slots[n].noOfEntries > 0 && units.slots[n].entries[0].outPort == port)
                ++count;
    return count;
}

void CDefineCPRIDialog::StoreControls()
{
    VELK_TRACE_FUNCTION("CDefineCPRIDialog::StoreControls()");
    const int connected = ConnectedSlavePorts();
    if (connected > 0)
    {
        const char* const text =
            connected == 1 ? "RI port is defined as slave, if connects to a radio unit there will be no "
                             "communication on that CPRI link!"
                           : "RI ports are defined as slave, if connects to a radio unit there will be no "
                             "communication on that CPRI link!";
        if (DisplayUserInfo(text, MB_OKCANCEL | MB_ICONINFORMATION) != IDOK)
            VELK_RETURN();
    }
    End(IDOK);
    VELK_RETURN();
}

std::span<const define_dialog::HelpGroup> CDefineCPRIDialog::HelpGroups() const
{
    return kHelpGroups;
}

const velk::ui::CommandMap* CDefineCPRIDialog::GetCommandMap() const
{
    static const velk::ui::CommandMap map{
        CDefineDialog::GetCommandMap(),
        {velk::ui::OnCommandOf<CDefineCPRIDialog>(IDC_CPRI_LINKS, LBN_SELCHANGE,
                                                  &CDefineCPRIDialog::OnSelchangeLinks),
         velk::ui::OnCommandOf<CDefineCPRIDialog>(IDC_CPRI_LINE_SPEED, CBN_SELCHANGE,
                                                  &CDefineCPRIDialog::OnSelchangeParameter),
         velk::ui::OnCommandOf<CDefineCPRIDialog>(IDC_CPRI_MODE, CBN_SELCHANGE,
                                                  &CDefineCPRIDialog::OnSelchangeParameter)}};
    return &map;
}
