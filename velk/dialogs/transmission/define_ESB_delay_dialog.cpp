#include "velk/dialogs/transmission/define_ESB_delay_dialog.h"

#include "velk/operation/operation_support.h"
#include "velk/resources/define_dialog_resources.h"
#include "velk/resources/velk_resources.h"
#include "velk/dialogs/transmission/define_tg_delay_dialog.h"

#include "platform/ui/data_exchange.h"

#include <algorithm>
#include <cstdlib>

using namespace velk::resources;

namespace
{

constexpr UINT kLocal = 2;
// IDB open without link, connected with the local IDB, connected.
constexpr UINT kLocalOrConnected = 26;

const define_dialog::HelpGroup kHelpGroups[] = {
    {IDC_ESB_DELAY_LIST, IDC_ESB_DELAY_LIST},
};

bool Holds(const std::vector<ESB_delay>& entries, DWORD instance)
{
    return std::any_of(entries.begin(), entries.end(),
                       [instance](const ESB_delay& entry) { return entry.masterTG_Instance == instance; });
}

} // namespace

CDefineESBDelayDialog::CDefineESBDelayDialog() : CDefineDialog(IDD_DEFINE_ESB_DELAY)
{
    RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_DEFINE_ESB_DELAY);
}

void CDefineESBDelayDialog::InitOperations(int)
{
    CObjectManager* const manager = CObjectManager::Get();
    bool add = MainStructRevision() >= 155 && manager != nullptr && manager->GetESB_Obj() != nullptr;
    UINT mask = kLocal;
    if (add && define_dialog::TerminalConnected())
    {
        add = define_dialog::StationHas(kCapability);
        mask = kLocalOrConnected;
    }
    define_dialog::RegisterEntry<CESB_Obj>(Row(),
                                           {ID_DEFINE_DELAY, ID_DEFINE_DELAY_FOOTER, &Operate, mask, 0,
                                            ID_DEFINE_FEEDER_AND_ESB_DELAY,
                                            ID_DEFINE_FEEDER_AND_ESB_DELAY_FOOTER},
                                           add);
    InstallAutomationEntries();
}

void CDefineESBDelayDialog::Operate(CBaseObject* object)
{
    ShowFor(dynamic_cast<CESB_Obj*>(object), define_dialog::ObjectName(object));
}

bool CDefineESBDelayDialog::Operate(CESB_Obj* object, const VelkDefineESB_DelayRun& block)
{
    return Automate(object, define_dialog::ObjectName(object),
                    [&block](CDefineESBDelayDialog& dialog) { dialog.m_block = block; });
}

void CDefineESBDelayDialog::InstallAutomationEntries()
{
    SetAutomationEntry(AutomationTarget::kDefineESBDelay,
                       [](CBaseObject* object, VelkRun& block, VelkResult&)
                       {
                           const auto* values = std::any_cast<VelkDefineESB_DelayRun>(&block.values);
                           auto* const esb = dynamic_cast<CESB_Obj*>(object);
                           return values != nullptr && esb != nullptr && Operate(esb, *values);
                       });
}

void CDefineESBDelayDialog::InsertSorted(std::vector<ESB_delay>& entries, const ESB_delay& entry)
{
    // The list as the station holds it need not be in order: the first greater instance is sought
    // from the front, not by halving.
    const auto place =
        std::find_if(entries.begin(), entries.end(),
                     [&](const ESB_delay& e) { return e.masterTG_Instance > entry.masterTG_Instance; });
    entries.insert(place, entry);
}

bool CDefineESBDelayDialog::CheckMacroData()
{
    // The count comes from the client: a negative one is no length either.
    if (m_block.inUse < 0 || m_block.inUse > kMaxEntries)
    {
        DisplayUserInfo("Maximum number of allowed Master TG ESB delays exceeded.", Row().checkBoxFlags, 0,
                        true);
        return false;
    }
    for (int i = 0; i < m_block.inUse; ++i)
    {
        const VelkDefineESB_DelayRun::Entry& entry = m_block.entries[i];
        if (entry.tgInstance > kMaxInstance || entry.delay == kUnsetDelay)
        {
            DisplayUserInfo("TG-instance or ESB delay value out of range.", Row().checkBoxFlags);
            return false;
        }
        for (int later = i + 1; later < m_block.inUse; ++later)
            if (m_block.entries[later].tgInstance == entry.tgInstance)
            {
                DisplayUserInfo("ESB delay for this TG-instance is already defined.", Row().checkBoxFlags);
                return false;
            }
    }
    m_entries.clear();
    for (int i = 0; i < m_block.inUse; ++i)
        InsertSorted(m_entries, {m_block.entries[i].tgInstance, m_block.entries[i].delay});
    return true;
}

ServiceResult CDefineESBDelayDialog::OnMacroOK()
{
    VELK_TRACE_FUNCTION("CDefineESBDelayDialog::OnMacroOK()");
    if (!VELK_CHECK(m_object != NULL))
        VELK_ERROR_RETURN(srError);
    VELK_RETURN(Write());
}

ServiceResult CDefineESBDelayDialog::Write()
{
    ESB_DelayArray list;
    for (const ESB_delay& entry : m_entries)
        list.Add(entry);
    const ServiceResult result = WriteWithProgress("Setting ESB Delay", "Setting ESB delay parameters...",
                                                   [&] { return m_object->SetDelayList(list); });
    if (result == srCancel)
        return result;
    return EndByResult(result, "Could not set delay value\r\n");
}

void CDefineESBDelayDialog::ShowValues()
{
    if (!m_columns)
    {
        RECT client{};
        m_list.GetClientRect(&client);
        const int half = (client.right - client.left) / 2;
        m_list.InsertColumn(0, "TG Instance", LVCFMT_LEFT, half);
        m_list.InsertColumn(1, "ESB Delay", LVCFMT_LEFT, half);
        m_columns = true;
    }
    if (define_dialog::TerminalConnected() && !define_dialog::StationHas(kCapability))
        return;
    if (velk::ui::CWnd* add = GetDlgItem(IDC_ESB_DELAY_ADD))
        add->EnableWindow(TRUE);
    m_list.EnableWindow(TRUE);
    if (m_macro == 0)
    {
        ESB_DelayArray stored;
        if (m_object->GetDelayList(stored) != srOK)
            return;
        for (int i = 0; i < stored.GetSize(); ++i)
            m_entries.push_back(stored[i]);
    }
    ShowList();
}

void CDefineESBDelayDialog::ShowList()
{
    m_list.DeleteAllItems();
    for (std::size_t i = 0; i < m_entries.size(); ++i)
    {
        CString text;
        text.Format("%u", static_cast<unsigned>(m_entries[i].masterTG_Instance));
        const int row = m_list.InsertItem(static_cast<int>(i), text);
        text.Format("%u", static_cast<unsigned>(m_entries[i].esbDelay));
        m_list.SetItemText(row, 1, text);
    }
}

void CDefineESBDelayDialog::OnAdd()
{
    if (m_entries.size() >= kMaxEntries)
    {
        DisplayUserInfo("Maximum number of ESB Delays already defined.", MB_OK);
        return;
    }
    TG_Delay pair{0, 0};
    CDefineTGdelayDialog ask(&pair);
    if (ask.DoModal() != IDOK)
        return;
    const ESB_delay entry{static_cast<DWORD>(pair.tgInstance), static_cast<DWORD>(pair.delayNs)};
    if (Holds(m_entries, entry.masterTG_Instance))
    {
        DisplayUserInfo("Delay for this instance already defined", MB_OK);
        return;
    }
    InsertSorted(m_entries, entry);
    ShowList();
}

void CDefineESBDelayDialog::OnRemove()
{
    velk::ui::CWnd* const remove = GetDlgItem(IDC_ESB_DELAY_REMOVE);
    const int row = m_list.GetSelectedItem();
    if (row >= 0)
    {
        const CString text = m_list.GetItemText(row, 0);
        DWORD instance = kUnsetDelay;
        if (!text.IsEmpty())
            instance = static_cast<DWORD>(std::strtoul(text.GetString(), nullptr, 10));
        const auto found =
            std::find_if(m_entries.begin(), m_entries.end(),
                         [instance](const ESB_delay& entry) { return entry.masterTG_Instance == instance; });
        if (found != m_entries.end())
            m_entries.erase(found);
        m_list.DeleteItem(row);
    }
    if (remove != nullptr)
        remove->EnableWindow(FALSE);
}

void CDefineESBDelayDialog::OnClickList(NMHDR*, LRESULT* result)
{
    if (velk::ui::CWnd* remove = GetDlgItem(IDC_ESB_DELAY_REMOVE))
        remove->EnableWindow(m_list.GetSelectedItem() >= 0);
    if (result != nullptr)
        *result = 0;
}

void CDefineESBDelayDialog::StoreControls()
{
    if (!UpdateData(TRUE))
        return;
    Write();
}

void CDefineESBDelayDialog::DoDataExchange(velk::ui::CDataExchange* dx)
{
    velk::ui::DDX_Control(dx, IDC_ESB_DELAY_LIST, m_list);
}

std::span<const define_dialog::HelpGroup> CDefineESBDelayDialog::HelpGroups() const
{
    return kHelpGroups;
}

const velk::ui::CommandMap* CDefineESBDelayDialog::GetCommandMap() const
{
    using D = CDefineESBDelayDialog;
    static const velk::ui::CommandMap map{
        CDefineDialog::GetCommandMap(),
        {velk::ui::OnClicked<D>(IDC_ESB_DELAY_ADD, &D::OnAdd),
         velk::ui::OnClicked<D>(IDC_ESB_DELAY_REMOVE, &D::OnRemove),
         velk::ui::OnNotifyOf<D>(NM_CLICK, IDC_ESB_DELAY_LIST, &D::OnClickList)}};
    return &map;
}
