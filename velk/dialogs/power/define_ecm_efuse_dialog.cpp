/*
 * Lets the user browse the ECMs and efuses of a PDU, change three settings of an efuse and set an
 * ECM to not present. Choosing a PDU rebuilds the tree from the known ECM objects, then asks the
 * station for the efuses and hangs them under those items. Selecting an efuse reads its settings
 * into m_settings, the baseline that the lists are compared with; Apply writes the differences and
 * reads again. Efuse requests all pass through QuilRequest, which needs a connection and leaves
 * errors pending for its callers to check. m_pduIndex, m_ecmIds and m_efuseId tie these steps
 * together, so the PDU must be handled before its efuses.
 */
#include "velk/dialogs/power/define_ecm_efuse_dialog.h"

#include "velk/dialogs/define_dialog.h"
#include "velk/facade/app_call.h"
#include "velk/facade/quil_app.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/units/ru.h"
#include "velk/resources/define_dialog_resources.h"
#include "velk/resources/velk_resources.h"
#include "velk/shell/common/cancel_dialog.h"

#include "general/conv_tables.h"
#include "general/general_log.h"
#include "general/trace.h"
#include "general/user_info.h"
#include "platform/ui/command_map.h"
#include "platform/ui/controls.h"
#include "platform/ui/tree_ctrl.h"

#include <algorithm>
#include <cctype>

using namespace velk::resources;

namespace efuse
{
namespace
{

// An ECM token starts with its index as exactly this many digits, zero-padded: "032" is ECM 32.
constexpr int kIndexDigits = 3;

bool IsYes(char c)
{
    return c == 'Y' || c == 'y';
}

} // namespace

// Splits the reply at spaces: first a token for the controller, then one per ECM with its index
// and a Y or N style letter for each efuse. With ecms {32}, "PDUCtrl5Y 032NYN" gives {-1, 5} and
// {32, 1}. Only efuses marked yes are returned, in reply order; an empty reply gives an empty
// list.
std::vector<Reported> ParseEfuseList(const CString& reply, std::span<const int> ecms,
                                     std::vector<std::string>* skipped)
{
    std::vector<Reported> found;
    std::string text = reply.GetString();
    // The reply's line end is no part of its last token.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    size_t from = 0;
    bool first = true;
    // After the last token from is one past the size, which ends the loop. Runs of spaces give
    // empty tokens that are passed over, and an empty token at the very end stops the scan.
    while (from <= text.size())
    {
        size_t end = text.find(' ', from);
        if (end == std::string::npos)
            end = text.size();
        const std::string token = text.substr(from, end - from);
        from = end + 1;
        if (token.empty())
        {
            if (end == text.size())
                break;
            continue;
        }
        // The first token that is not empty is used up here whatever it holds, so it is never read
        // as an ECM.
        if (first)
        {
            first = false;
            const size_t at = token.find("PDUCtrl");
            if (at == std::string::npos)
                continue;
            // Taking the remainder at each digit gives the same result as taking it once at the
            // end and keeps a long digit run from overflowing. With 32 per PDU, "37" becomes 3,
            // then 37 % 32 = 5.
            int number = 0;
            for (size_t i = at + 7; i < token.size() && std::isdigit(static_cast<unsigned char>(token[i]));
                 ++i)
                number = (number * 10 + (token[i] - '0')) % kPerPDU;
            // The token's last letter tells whether the efuse is there; ECM -1 marks it as the
            // controller's.
            if (IsYes(token.back()))
                found.push_back({-1, number});
            continue;
        }
        // The length is tested first because the digit test reads three characters. A token of
        // just three digits passes and yields no efuses.
        if (token.size() < size_t(kIndexDigits) ||
            !std::all_of(token.begin(), token.begin() + kIndexDigits,
                         [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }))
        {
            if (skipped != nullptr)
                skipped->push_back("efuse reply: token \"" + token + "\" has no ECM index; skipped");
            continue;
        }
        // The digit test above means stoi cannot throw here. An ECM that was not asked for is
        // dropped without an entry in skipped, since the token itself is well formed.
        const int ecm = std::stoi(token.substr(0, kIndexDigits));
        if (std::find(ecms.begin(), ecms.end(), ecm) == ecms.end())
            continue;
        // One letter per efuse: an ECM has 32.
        const size_t letters = std::min(token.size() - kIndexDigits, size_t(kPerPDU));
        for (size_t i = 0; i < letters; ++i)
            if (IsYes(token[kIndexDigits + i]))
                found.push_back({ecm, int(i)});
    }
    return found;
}

} // namespace efuse

namespace
{

constexpr UINT kConnected = 16;

// One row drives the filling, showing, comparing and sending of a setting. A further setting also
// needs a case in SettingOf, its controls in kSettingsGroupControls and an entry in the command
// map.
struct SettingList
{
    int control;
    Efuse_SettingType setting;
    const char* entries[2];
};

// Position = value; in the order they are sent.
const SettingList kSettingLists[] = {
    {IDC_EFUSE_COLD_START, estColdStart, {"False", "True"}},
    {IDC_EFUSE_LOAD_TYPE, estLoadType, {"Main Load", "Priority Load"}},
    {IDC_EFUSE_REMOTE, estRemoteControllable, {"False", "True"}},
};

constexpr int kSettingsGroupControls[] = {
    IDC_EFUSE_COLD_START,      IDC_EFUSE_LOAD_TYPE,    IDC_EFUSE_REMOTE, IDC_EFUSE_COLD_START_LABEL,
    IDC_EFUSE_LOAD_TYPE_LABEL, IDC_EFUSE_REMOTE_LABEL, IDC_EFUSE_GROUP};

constexpr const char* kController = "PDUController";

// Returns a reference into the given settings, so it is valid only as long as they are. The last
// case leaves the switch and shares the final return, which gives every path a result.
int& SettingOf(EfuseStatus_data& settings, Efuse_SettingType setting)
{
    switch (setting)
    {
    case estColdStart:
        return settings.coldStart;
    case estLoadType:
        return settings.loadType;
    case estRemoteControllable:
        break;
    }
    return settings.remoteControllable;
}

bool Connected()
{
    CIDB_Obj* const idb = CIDB_Obj::Get();
    return idb != nullptr && idb->GetVelk_State() == oms_kolm_velk_state_connected;
}

CQuil_App* Quil()
{
    CObjectManager* const manager = CObjectManager::Get();
    return manager != nullptr ? manager->GetQuilApp() : nullptr;
}

// Ignores case; a text shorter than the prefix does not match.
bool StartsWith(const CString& text, const char* prefix)
{
    const int length = int(std::char_traits<char>::length(prefix));
    return text.Left(length).CompareNoCase(prefix) == 0;
}

// The line comes from the caller, so the log points at the place that reported and not at this
// helper.
void Log(unsigned int line, const char* text)
{
    WriteLog(1, VELK_SOURCE_FILE, line, text);
}

} // namespace

CDefineECMandEfuseDialog::CDefineECMandEfuseDialog() : CDialog(IDD_DEFINE_ECM_AND_EFUSES, nullptr)
{
    // The resources are registered before the template is looked up among them.
    RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_DEFINE_ECM_AND_EFUSES);
    ForgetSettings();
}

void CDefineECMandEfuseDialog::InitOperations(int)
{
    const define_dialog::MenuEntry entry{ID_DEFINE_ECM_AND_EFUSES, ID_DEFINE_ECM_AND_EFUSES_FOOTER, &Operate,
                                         kConnected};
    define_dialog::RegisterEntry<CPDU_Obj>(define_dialog::VariantOf(kClassName), entry,
                                           GetKolm_Family(MainCabinetType()) == kfNewerSeries);
    // Only shows its dialog: carried out once it was shown, each write told in it.
    SetAutomationEntry(AutomationTarget::kDefineECMandEfuses, [](CBaseObject* object, VelkRun&, VelkResult&)
                       { return Show(dynamic_cast<CPDU_Obj*>(object)); });
}

void CDefineECMandEfuseDialog::Operate(CBaseObject* object)
{
    Show(dynamic_cast<CPDU_Obj*>(object));
}

// Returns true if the dialog was shown, however it was closed; a null object or a dialog already
// running gives false. A false result therefore says nothing about writes to the station.
bool CDefineECMandEfuseDialog::Show(CPDU_Obj* object)
{
    VELK_TRACE_FUNCTION("CDefineECMandEfuseDialog::Show()");
    if (object == nullptr || IsRunning())
        VELK_RETURN(false);
    INT_PTR answer = -1;
    bool changed = false;
    {
        // The inner scope destroys the dialog before the managers are updated, so its changed flag
        // is copied out first.
        CDefineECMandEfuseDialog dialog;
        dialog.m_object = object;
        answer = dialog.DoModal();
        changed = dialog.m_idbChanged;
    }
    // The close box too: ECMs set not present must leave the objects and menus.
    define_dialog::UpdateManagers(define_dialog::VariantOf(kClassName), answer != -1,
                                  answer == IDOK || changed);
    VELK_RETURN(answer != -1);
}

// The setting lists are filled before LoadData, because loading goes on to select a PDU and
// request its efuses while the dialog is still being initialised.
BOOL CDefineECMandEfuseDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_efuseId = -1;
    for (const SettingList& list : kSettingLists)
        if (auto* box = dynamic_cast<velk::ui::CComboBox*>(GetDlgItem(list.control)))
        {
            box->ResetContent();
            for (const char* entry : list.entries)
                box->AddString(entry);
            box->SetCurSel(0);
        }
    LoadData();
    return TRUE;
}

// The groups are bits and can be combined; groups not named keep their state. Callers therefore
// often disable kAllGroups first and then enable the few that apply.
void CDefineECMandEfuseDialog::EnableGroups(int groups, bool enable)
{
    const auto enableControl = [&](int id)
    {
        if (velk::ui::CWnd* const control = GetDlgItem(id))
            control->EnableWindow(enable ? TRUE : FALSE);
    };
    if (groups & kTreeGroup)
        enableControl(IDC_ECM_TREE);
    if (groups & kUpdateGroup)
        enableControl(IDC_ECM_UPDATE);
    if (groups & kECMGroup)
    {
        enableControl(IDC_ECM_NOT_PRESENT);
        enableControl(IDC_ECM_GROUP);
    }
    if (groups & kSettingsGroup)
        for (const int id : kSettingsGroupControls)
            enableControl(id);
    if (groups & kApplyGroup)
        enableControl(IDC_EFUSE_APPLY);
}

void CDefineECMandEfuseDialog::ShowGroupTitles(const CString& ecm, const CString& efuse)
{
    SetDlgItemText(IDC_ECM_GROUP, ecm);
    SetDlgItemText(IDC_EFUSE_GROUP, efuse);
}

// -1 matches neither list position, 0 or 1, and so stands for a value that has not been read.
void CDefineECMandEfuseDialog::ForgetSettings()
{
    m_settings.coldStart = -1;
    m_settings.loadType = -1;
    m_settings.remoteControllable = -1;
}

void CDefineECMandEfuseDialog::LoadData()
{
    VELK_TRACE_FUNCTION("CDefineECMandEfuseDialog::LoadData()");
    auto* const pdus = dynamic_cast<velk::ui::CComboBox*>(GetDlgItem(IDC_ECM_PDU_LIST));
    CObjectManager* const manager = CObjectManager::Get();
    CApp* const app = CObjectManager::GetApp();
    if (pdus == nullptr || manager == nullptr || app == nullptr)
        VELK_ERROR_RETURN();
    pdus->ResetContent();
    CArray<CBaseObject*> objects;
    manager->GetRU_Objs(ftPDU, objects, 3);
    for (INT_PTR i = 0; i < objects.GetSize(); ++i)
    {
        CBaseObject* const pdu = objects[i];
        // Reset for each PDU, so that a failed type read cannot pass on the type of the PDU before
        // it.
        BYTE type = 0;
        app->GetRU_Type8_0(ftPDU, pdu->GetIndex(), type);
        if (!facade::NoErrorPending() || type != 95 || !pdu->IsExpected())
            continue;
        CString name;
        pdu->GetName(name);
        // The pointer is attached to the position AddString returns, which stays right if the list
        // sorts its entries. The list only refers to the object and does not own it.
        pdus->SetItemData(pdus->AddString(name.GetString()), DWORD_PTR(pdu));
    }
    EnableGroups(kAllGroups, false);
    // Starts with the first PDU and moves to the one the dialog was opened for if it is listed.
    // They are matched by index, not by pointer.
    int chosen = pdus->GetCount() > 0 ? 0 : -1;
    for (int i = 0; i < pdus->GetCount(); ++i)
        if (m_object != nullptr &&
            reinterpret_cast<CBaseObject*>(pdus->GetItemData(i))->GetIndex() == m_object->GetIndex())
            chosen = i;
    if (chosen >= 0)
    {
        pdus->SetCurSel(chosen);
        EnableGroups(kUpdateGroup, true);
    }
    ForgetSettings();
    // Called directly so that the tree is filled for the chosen PDU at once. With an empty list it
    // takes the branch that disables the tree and the Update button.
    OnCbnSelchangePdu();
    VELK_RETURN();
}

void CDefineECMandEfuseDialog::OnCbnSelchangePdu()
{
    VELK_TRACE_FUNCTION("CDefineECMandEfuseDialog::OnCbnSelchangePdu()");
    auto* const pdus = dynamic_cast<velk::ui::CComboBox*>(GetDlgItem(IDC_ECM_PDU_LIST));
    auto* const tree = dynamic_cast<velk::ui::CTreeCtrl*>(GetDlgItem(IDC_ECM_TREE));
    CObjectManager* const manager = CObjectManager::Get();
    if (pdus == nullptr || tree == nullptr || manager == nullptr)
        VELK_ERROR_RETURN();
    CBaseObject* const pdu = pdus->GetCurSel() >= 0
                                 ? reinterpret_cast<CBaseObject*>(pdus->GetItemData(pdus->GetCurSel()))
                                 : nullptr;
    m_pduIndex = -1;
    if (pdu != nullptr)
    {
        tree->DeleteAllItems();
        m_pduIndex = pdu->GetIndex();
        m_ecmIds.clear();
        CArray<CBaseObject*> ecms;
        manager->GetRU_Objs(ftECM, ecms, 3);
        for (INT_PTR i = 0; i < ecms.GetSize(); ++i)
        {
            const int index = ecms[i]->GetIndex();
            // The index holds both numbers: the quotient is the PDU and the remainder the ECM
            // within it. With 32 per PDU, index 37 belongs to PDU 1 and is shown as "ECM 5".
            if (index / efuse::kPerPDU != m_pduIndex)
                continue;
            m_ecmIds.push_back(index);
            CString text;
            text.Format("ECM %d", index % efuse::kPerPDU);
            tree->SetItemData(tree->InsertItem(text.GetString()), DWORD_PTR(ecms[i]));
        }
        // The ECM and efuse groups stay disabled until an item is selected in the rebuilt tree.
        EnableGroups(kAllGroups, false);
        EnableGroups(kTreeGroup | kUpdateGroup, true);
        // Must follow the loop above: it requests the efuses of m_ecmIds and attaches them to the
        // ECM items already in the tree.
        GetEfuse();
    }
    else
    {
        Log(__LINE__, "no pdu object in pdu combobox");
        EnableGroups(kTreeGroup | kUpdateGroup, false);
    }
    m_efuseId = -1;
    ShowGroupTitles("ECM", "Efuse");
    ForgetSettings();
    tree->UpdateWindow();
    VELK_RETURN();
}

// Runs a request behind a progress window and returns its result. Without a connection or a Quil
// object the request is not called and the result is srDisconnected; an error raised inside it
// gives srError and stays pending, so callers test VELK_FAILED before they look at the result.
ServiceResult CDefineECMandEfuseDialog::QuilRequest(const char* title, const char* text,
                                                    const std::function<ServiceResult()>& request)
{
    VELK_TRACE_FUNCTION("CDefineECMandEfuseDialog::QuilRequest()");
    CQuil_App* const quil = Quil();
    if (!Connected() || quil == nullptr)
        VELK_RETURN(srDisconnected);
    // While disabled the dialog takes no input, so the user cannot start a second request from it
    // before this one ends.
    EnableWindow(FALSE);
    m_progressDialog = CProgressDialog::Create(0, 30, 1);
    m_progressDialog->Show(nullptr, 0, 0);
    m_progressDialog->SetWindowText(title);
    m_progressDialog->SetValue(text);
    m_progressDialog->StartProgressTimer();
    const ServiceResult result = request();
    // The error state is taken straight after the request, before the clean-up calls, and acted on
    // only once the progress window is gone and the dialog is enabled again.
    const bool sound = facade::NoErrorPending();
    // On every road, an error raised inside the request too.
    CloseProgress(m_progressDialog);
    EnableWindow(TRUE);
    if (velk::ui::CWnd* const top = GetTopLevelParent())
        top->SetActiveWindow();
    if (!sound)
        VELK_FAILURE_RETURN(srError);
    VELK_RETURN(result);
}

void CDefineECMandEfuseDialog::GetEfuse()
{
    VELK_TRACE_FUNCTION("CDefineECMandEfuseDialog::GetEfuse()");
    // A PDU without ECM objects still needs an id to be asked about, so its first possible one is
    // used: with 32 per PDU, PDU 2 sends 64. Efuses reported for that id find no tree item and are
    // not shown; the controller's still are.
    if (m_ecmIds.empty() && m_pduIndex >= 0)
        m_ecmIds.push_back(m_pduIndex * efuse::kPerPDU);
    CString reply;
    const ServiceResult result = QuilRequest("Get Efuse of PDU", "Collecting Efuse Data...",
                                             [&]
                                             {
                                                 CArray<int> ids;
                                                 for (const int id : m_ecmIds)
                                                     ids.Add(id);
                                                 CString error;
                                                 // QuilRequest has checked Quil() for null before it
                                                 // runs this; the same holds for the other requests
                                                 // below.
                                                 return Quil()->GetEfuse(ids, reply, error);
                                             });
    if (VELK_FAILED())
        VELK_FAILURE_RETURN();
    // A refused or empty reply leaves the tree with its ECMs alone, and no message is shown.
    if (result != srOK || reply.IsEmpty())
        VELK_RETURN();
    std::vector<std::string> skipped;
    AddEfuses(efuse::ParseEfuseList(reply, m_ecmIds, &skipped));
    for (const std::string& line : skipped)
        Log(__LINE__, line.c_str());
    VELK_RETURN();
}

void CDefineECMandEfuseDialog::AddEfuses(const std::vector<efuse::Reported>& efuses)
{
    auto* const tree = dynamic_cast<velk::ui::CTreeCtrl*>(GetDlgItem(IDC_ECM_TREE));
    if (tree == nullptr)
        return;
    for (const efuse::Reported& fuse : efuses)
    {
        CString text;
        text.Format("Efuse %d", fuse.number);
        if (fuse.ecm < 0)
        {
            // The inner call makes the controller's item, the outer one puts the efuse below it.
            // The parser returns at most one controller efuse, so no second controller item
            // appears.
            tree->InsertItem(text.GetString(), tree->InsertItem(kController));
            continue;
        }
        // Walks only the top level, where the ECMs are. The text is tested before the object is
        // used, because the controller item was given no object; an efuse without a matching ECM
        // is dropped.
        for (HTREEITEM item = tree->GetRootItem(); item != nullptr; item = tree->GetNextSiblingItem(item))
        {
            auto* const ecm = reinterpret_cast<CBaseObject*>(tree->GetItemData(item));
            if (StartsWith(tree->GetItemText(item), "ECM") && ecm != nullptr && ecm->GetIndex() == fuse.ecm)
            {
                tree->InsertItem(text.GetString(), item);
                break;
            }
        }
    }
}

// The item's text decides what can be done: an ECM can be set to not present, an efuse gets its
// settings read, and the controller item enables neither.
void CDefineECMandEfuseDialog::OnTreeSelChanged(NMHDR*, LRESULT* result)
{
    VELK_TRACE_FUNCTION("CDefineECMandEfuseDialog::OnTreeSelChanged()");
    if (result != nullptr)
        *result = 0;
    auto* const tree = dynamic_cast<velk::ui::CTreeCtrl*>(GetDlgItem(IDC_ECM_TREE));
    const HTREEITEM item = tree != nullptr ? tree->GetSelectedItem() : nullptr;
    if (item == nullptr)
        VELK_RETURN();
    const CString text = tree->GetItemText(item);
    if (StartsWith(text, "ECM"))
    {
        EnableGroups(kECMGroup, true);
        EnableGroups(kSettingsGroup | kApplyGroup, false);
        m_efuseId = -1;
        ShowGroupTitles(text, "Efuse");
        VELK_RETURN();
    }
    if (StartsWith(text, "Efuse"))
    {
        // Mid(5) cuts off "Efuse" and atoi skips the space, so "Efuse 12" gives 12. The id is
        // built from the PDU and this number; the ECM above the item plays no part.
        m_efuseId = efuse::EfuseId(m_pduIndex, atoi(text.Mid(5).GetString()));
        const HTREEITEM parent = tree->GetParentItem(item);
        const CString parentText = parent != nullptr ? tree->GetItemText(parent) : CString();
        ShowGroupTitles(parentText.CompareNoCase(kController) == 0 ? CString("ECM") : parentText, text);
        EnableGroups(kECMGroup, false);
        // The groups are set before the read because GetEfuseSettings may disable cold start and
        // load type again and decides on Apply itself. In the other order these calls would undo
        // its work.
        EnableGroups(kSettingsGroup, true);
        EnableGroups(kApplyGroup, false);
        GetEfuseSettings();
        VELK_RETURN();
    }
    ShowGroupTitles("ECM", "Efuse");
    EnableGroups(kECMGroup | kSettingsGroup | kApplyGroup, false);
    VELK_RETURN();
}

// Returns true only if the station answered with srOK. Otherwise the lists keep what they showed,
// while the Apply button is still updated unless an error is pending.
bool CDefineECMandEfuseDialog::GetEfuseSettings()
{
    VELK_TRACE_FUNCTION("CDefineECMandEfuseDialog::GetEfuseSettings()");
    const ServiceResult result =
        QuilRequest("Get Efuse data", "Collecting Efuse Data...",
                    [&]
                    {
                        CString error;
                        return Quil()->GetEfuseSettings(m_efuseId, m_settings, error);
                    });
    if (VELK_FAILED())
        VELK_FAILURE_RETURN(false);
    if (result == srOK)
    {
        // Any value other than 1 is shown as the first entry, which includes a setting that is
        // still -1.
        for (const SettingList& list : kSettingLists)
            if (auto* box = dynamic_cast<velk::ui::CComboBox*>(GetDlgItem(list.control)))
                box->SetCurSel(SettingOf(m_settings, list.setting) == 1 ? 1 : 0);
        // Cold start and load type follow only a remote-controllable efuse.
        if (m_settings.remoteControllable == 0 || m_settings.remoteControllable == 1)
            for (const int id : {IDC_EFUSE_COLD_START, IDC_EFUSE_LOAD_TYPE})
                if (velk::ui::CWnd* const control = GetDlgItem(id))
                    control->EnableWindow(m_settings.remoteControllable == 1 ? TRUE : FALSE);
    }
    UpdateApplyButton();
    VELK_RETURN(result == srOK);
}

// Compares the lists with the settings last read, so moving a list back to its old entry disables
// Apply again. With loadType 0, choosing "Priority Load" gives 1 against 0 and enables it; a
// setting outside 0 and 1 always counts as changed.
void CDefineECMandEfuseDialog::UpdateApplyButton()
{
    bool changed = false;
    for (const SettingList& list : kSettingLists)
        if (auto* box = dynamic_cast<velk::ui::CComboBox*>(GetDlgItem(list.control)))
            changed = changed || box->GetCurSel() != SettingOf(m_settings, list.setting);
    EnableGroups(kApplyGroup, changed);
}

void CDefineECMandEfuseDialog::OnSettingChanged()
{
    UpdateApplyButton();
}

// Sends only the lists that differ from m_settings and leaves m_settings itself unchanged, so the
// settings must be read again afterwards to renew the baseline.
void CDefineECMandEfuseDialog::SetEfuseSettings()
{
    VELK_TRACE_FUNCTION("CDefineECMandEfuseDialog::SetEfuseSettings()");
    CString error;
    const ServiceResult result =
        QuilRequest("Set Efuse", "Setting Efuse Data...",
                    [&]
                    {
                        for (const SettingList& list : kSettingLists)
                        {
                            auto* box = dynamic_cast<velk::ui::CComboBox*>(GetDlgItem(list.control));
                            if (box == nullptr || box->GetCurSel() < 0 ||
                                box->GetCurSel() == SettingOf(m_settings, list.setting))
                                continue;
                            const ServiceResult set =
                                Quil()->SetEfuseSettings(m_efuseId, list.setting, box->GetCurSel(), error);
                            // The first refusal ends the sequence. Settings sent before it have
                            // already been written, and error holds the text of the failed call if
                            // there is one.
                            if (set != srOK)
                                return set;
                        }
                        return srOK;
                    });
    if (VELK_FAILED())
        VELK_FAILURE_RETURN();
    // The read that follows shows what the station holds.
    if (result != srOK && result != srDisconnected)
        DisplayUserInfo(
            (error.IsEmpty() ? g_serviceResultTypeConvTableObj.ID_ToText(result, CT_PLAIN_LOOKUP) : error)
                .GetString(),
            MB_ICONEXCLAMATION);
    VELK_RETURN();
}

// Reads back after a refused write too, since part of the settings may have been accepted; only a
// pending error prevents it.
void CDefineECMandEfuseDialog::OnBnClickedApply()
{
    SetEfuseSettings();
    if (!VELK_FAILED())
        GetEfuseSettings();
}

// Takes the same path as choosing a PDU, so the tree is built anew. Everything is disabled first
// and stays so if the handler returns early. The focus then goes to the tree because the clicked
// button was disabled meanwhile.
void CDefineECMandEfuseDialog::OnBnClickedUpdate()
{
    EnableGroups(kAllGroups, false);
    OnCbnSelchangePdu();
    if (velk::ui::CWnd* const tree = GetDlgItem(IDC_ECM_TREE))
        tree->SetFocus();
}

void CDefineECMandEfuseDialog::OnBnClickedNotPresent()
{
    VELK_TRACE_FUNCTION("CDefineECMandEfuseDialog::OnBnClickedNotPresent()");
    auto* const tree = dynamic_cast<velk::ui::CTreeCtrl*>(GetDlgItem(IDC_ECM_TREE));
    const HTREEITEM item = tree != nullptr ? tree->GetSelectedItem() : nullptr;
    if (item == nullptr)
        VELK_RETURN();
    auto* const ecm = dynamic_cast<CRU_Obj*>(reinterpret_cast<CBaseObject*>(tree->GetItemData(item)));
    CIDB_Obj* const idb = CIDB_Obj::Get();
    if (ecm == nullptr || idb == nullptr)
    {
        Log(__LINE__, "do not find ecm object");
        VELK_RETURN();
    }
    // The expected list stays empty on purpose; the ECM is named in the prepared list alone.
    CArray<FuncId, FuncId> expected;
    CArray<FuncId, FuncId> prepared;
    prepared.Add(FuncId{ecm->GetFuncType(), BYTE(ecm->GetIndex())});
    EnableWindow(FALSE);
    CCancelDialog* const cancel =
        CCancelDialog::Create("Setting ECM to Not Present", IDS_CANCELLED_DATA_SENT, true);
    cancel->SetValue("Setting ECM to Not present...");
    const ServiceResult result = idb->SetRUs(expected, prepared);
    // Read before anything else can change the error state. A cancelled write is not reported, as
    // the user chose it.
    const bool sound = facade::NoErrorPending();
    if (sound && result != srOK && result != srCancel)
    {
        CString text;
        text.Format("Unable to set ECM to not present\r\n %s",
                    g_serviceResultTypeConvTableObj.ID_ToText(result, CT_PLAIN_LOOKUP).GetString());
        DisplayUserInfo(text.GetString(), 0);
    }
    // Only a write that took removes the ECM.
    if (sound && result == srOK)
    {
        // Makes Show refresh the managers even if the dialog is later left by its close box.
        m_idbChanged = true;
        // Disabled before the item is deleted, so that a selection change caused by the deletion
        // can enable the group again for another ECM.
        EnableGroups(kECMGroup, false);
        ecm->SetExpected(false);
        tree->DeleteItem(item);
        tree->SetFocus();
    }
    // Reached on success, refusal, cancel and pending error alike, so the cancel window is freed
    // and the dialog enabled before either return.
    delete cancel;
    EnableWindow(TRUE);
    if (!sound)
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}

// Built once on first use and shared by later instances, so it may hold only member pointers and
// no state of one dialog. The base map comes first in the chain, and the three setting lists share
// one handler because it compares all of them.
const velk::ui::CommandMap* CDefineECMandEfuseDialog::GetCommandMap() const
{
    using D = CDefineECMandEfuseDialog;
    static const velk::ui::CommandMap map{
        CDialog::GetCommandMap(),
        {
            velk::ui::OnCommandOf<D>(IDC_ECM_PDU_LIST, CBN_SELCHANGE, &D::OnCbnSelchangePdu),
            velk::ui::OnNotifyOf<D>(TVN_SELCHANGED, IDC_ECM_TREE, &D::OnTreeSelChanged),
            velk::ui::OnCommandOf<D>(IDC_EFUSE_COLD_START, CBN_SELCHANGE, &D::OnSettingChanged),
            velk::ui::OnCommandOf<D>(IDC_EFUSE_LOAD_TYPE, CBN_SELCHANGE, &D::OnSettingChanged),
            velk::ui::OnCommandOf<D>(IDC_EFUSE_REMOTE, CBN_SELCHANGE, &D::OnSettingChanged),
            velk::ui::OnClicked<D>(IDC_ECM_UPDATE, &D::OnBnClickedUpdate),
            velk::ui::OnClicked<D>(IDC_EFUSE_APPLY, &D::OnBnClickedApply),
            velk::ui::OnClicked<D>(IDC_ECM_NOT_PRESENT, &D::OnBnClickedNotPresent),
        }};
    return &map;
}
