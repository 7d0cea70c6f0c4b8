/*
 * Sets the TNOM use, timeslot and node ID of a Kolm, from a window or an automation run. Both
 * routes meet in Apply, which takes the two numbers as text, checks them and writes them with
 * m_use. Without a connected station the values are stored directly. With one, switching TNOM on
 * first reads the timeslot usage through CheckTimeslotFree and asks for confirmation, so a slot in
 * other use is refused before anything is written.
 */
#include "velk/dialogs/transmission/define_tnom_dialog.h"

#include "velk/facade/app_call.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/station/pcm.h"
#include "velk/resources/define_dialog_resources.h"
#include "velk/resources/velk_resources.h"

#include "general/conv_tables.h"
#include "platform/ui/cursors.h"

#include <optional>

using namespace velk::resources;

namespace
{

constexpr UINT kEnabledMask = 18;
constexpr int kFirstRevision = 14;
constexpr int kQorvRevision = 168;
constexpr int kUnaskedRevision = 201;
constexpr int kCascade = 2;
constexpr int kT1 = 1;
constexpr int kE1 = 0;
constexpr int kMaxTimeslotChars = 2;
constexpr int kMaxNodeIdChars = 5;
constexpr long kMaxNodeId = 65534;

const char* const kTimeslotT1 = "Please enter an integer between 1 and 24 for TNOM Timeslot.";
const char* const kTimeslotE1 = "Please enter an integer between 1 and 31 for TNOM Timeslot.";
const char* const kNodeIdText = "Please enter an integer between 1 and 65534 for TNOM Node ID.";

const define_dialog::HelpGroup kHelpGroups[] = {
    {IDC_TNOM_NODE_ID_EDIT, IDC_TNOM_NODE_ID_EDIT},
    {IDC_TNOM_NODE_ID_LABEL, IDC_TNOM_NODE_ID_EDIT},
    {IDC_TNOM_TIMESLOT_EDIT, IDC_TNOM_TIMESLOT_EDIT},
    {IDC_TNOM_TIMESLOT_LABEL, IDC_TNOM_TIMESLOT_EDIT},
    {IDC_TNOM_OFF, IDC_TNOM_ON},
    {IDC_TNOM_ON, IDC_TNOM_ON},
    {IDC_TNOM_USE_LABEL, IDC_TNOM_ON},
};

// The number of a text of at most `maxChars` decimal digits; none for an empty or longer text or one
// with another character.
std::optional<long> DigitsOf(const CString& text, int maxChars)
{
    // The length limit also keeps the sum below far from overflow. It counts leading zeros: with a
    // limit of 2, "07" gives 7 but "007" is refused.
    if (text.IsEmpty() || text.GetLength() > maxChars)
        return std::nullopt;
    long number = 0;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        if (!IsDigit(text[i]))
            return std::nullopt;
        // For "24" the number goes 0, 2, 24. Signs and blanks never get here, since IsDigit has
        // refused them.
        number = number * 10 + (text[i] - '0');
    }
    return number;
}

// Offered from revision 14 on, except on an IP-enabled station or (from 168) one with Qorv equipment;
// at 201 neither is asked.
bool Offered()
{
    // Without an open IDB object or an application object there is nothing to ask, so the entry is
    // not offered.
    CIDB_Obj* const idb = CIDB_Obj::Get();
    CApp* const app = CObjectManager::GetApp();
    if (idb == nullptr || app == nullptr)
        return false;
    const int revision = int(idb->GetStructRev());
    if (revision < kFirstRevision)
        return false;
    if (revision == kUnaskedRevision)
        return true;
    bool excluded = false;
    int enabled = 0;
    // Only a successful query with a nonzero answer excludes the entry; a failed query counts as
    // not IP-enabled. The equipment query below follows the same rule.
    if (app->IsIPEnabled(enabled) == srOK && enabled != 0)
        excluded = true;
    if (revision >= kQorvRevision)
    {
        Qorv_EquipmentType qorv{};
        if (app->GetQorv_Equipment(qorv) == srOK && int(qorv) != 0)
            excluded = true;
    }
    (void)facade::NoErrorPending();
    return !excluded;
}

int InterfaceType()
{
    CObjectManager* const manager = CObjectManager::Get();
    CPCM_Obj* const pcm = manager != nullptr ? manager->GetPCM_Obj() : nullptr;
    // -1 stands for a missing PCM object or a failed read and equals neither kT1 nor kE1. It is
    // set again after a failure because the call may have changed the variable.
    int type = -1;
    if (pcm == nullptr || pcm->GetTransmInterfType(type) != srOK)
        type = -1;
    return type;
}

bool UsableForTNOM(int code)
{
    // A slot already used by TNOM counts as usable, so the present timeslot can be kept while only
    // the node ID changes.
    return code == tsuFree || code == tsuTNOM || code == tsuCascade;
}

} // namespace

CDefineTNOM_Dialog::CDefineTNOM_Dialog() : CDefineDialog(IDD_DEFINE_TNOM)
{
    RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_DEFINE_TNOM);
}

void CDefineTNOM_Dialog::InitOperations(int)
{
    // Offered() is evaluated at each call, so the entry follows the revision and equipment of the
    // current IDB.
    define_dialog::RegisterEntry<CKolm_Obj>(
        Row(), {ID_DEFINE_TNOM, ID_DEFINE_TNOM_FOOTER, &Operate, kEnabledMask}, Offered());
    InstallAutomationEntries();
}

void CDefineTNOM_Dialog::Operate(CBaseObject* object)
{
    ShowFor(dynamic_cast<CKolm_Obj*>(object), CString());
}

bool CDefineTNOM_Dialog::Operate(CKolm_Obj* object, const VelkDefineTNOM_Run& values)
{
    return Automate(object, CString(),
                    [&values](CDefineTNOM_Dialog& dialog)
                    {
                        dialog.m_macroValues = values;
                        // Any nonzero use becomes 1, for example 5. Apply tests m_use against
                        // exactly 1 before checking the timeslot, and ShowValues accepts only 0
                        // and 1.
                        dialog.m_macroValues.use = values.use != 0 ? 1 : 0;
                    });
}

void CDefineTNOM_Dialog::InstallAutomationEntries()
{
    SetAutomationEntry(AutomationTarget::kDefineTNOM,
                       [](CBaseObject* object, VelkRun& block, VelkResult&)
                       {
                           const auto* values = std::any_cast<VelkDefineTNOM_Run>(&block.values);
                           auto* const kolm = dynamic_cast<CKolm_Obj*>(object);
                           return values != nullptr && kolm != nullptr && Operate(kolm, *values);
                       });
}

bool CDefineTNOM_Dialog::CheckMacroData()
{
    // The node ID is judged first, so when both values are bad the refusal names the node ID
    // alone. Timeslot 31, which the window takes on an E1 interface, is refused here.
    if (m_macroValues.nodeId < 1 || m_macroValues.nodeId > kMaxNodeId)
        return RefuseMacroData(kNodeIdText);
    // 1 to 24 whatever the interface.
    if (m_macroValues.timeslot < 1 || m_macroValues.timeslot > 24)
        return RefuseMacroData(kTimeslotT1);
    return true;
}

ServiceResult CDefineTNOM_Dialog::OnMacroOK()
{
    VELK_TRACE_FUNCTION("CDefineTNOM_Dialog::OnMacroOK()");
    if (!VELK_CHECK(m_object != NULL))
        VELK_ERROR_RETURN(srError);
    // m_use must be set before Apply, which reads it from the member and not from a parameter.
    m_use = m_macroValues.use;
    CString timeslot;
    CString nodeId;
    timeslot.Format("%d", int(m_macroValues.timeslot));
    nodeId.Format("%lu", static_cast<unsigned long>(m_macroValues.nodeId));
    // The numbers go in as text so that both routes share one set of checks. With false, Apply
    // selects no field, shows no wait cursor and does not end a window.
    VELK_RETURN(Apply(timeslot, nodeId, false));
}

void CDefineTNOM_Dialog::ShowValues()
{
    TNOM_Information tnom;
    if (m_macro != 0)
    {
        tnom.tnomUse = m_macroValues.use;
        tnom.tnomTimeslot = m_macroValues.timeslot;
        tnom.tnomNodeId = static_cast<WORD>(m_macroValues.nodeId);
    }
    else
        m_object->GetTNOM_Info(tnom);
    // Any other stored use leaves both buttons and m_use as they were.
    if (tnom.tnomUse == 0 || tnom.tnomUse == 1)
    {
        m_use = tnom.tnomUse;
        CheckDlgButton(IDC_TNOM_ON, m_use == 1 ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_TNOM_OFF, m_use == 0 ? BST_CHECKED : BST_UNCHECKED);
    }
    CString text;
    text.Format("%d", int(tnom.tnomTimeslot));
    SetDlgItemText(IDC_TNOM_TIMESLOT_EDIT, text);
    text.Format("%d", int(tnom.tnomNodeId));
    SetDlgItemText(IDC_TNOM_NODE_ID_EDIT, text);
}

void CDefineTNOM_Dialog::StoreControls()
{
    // The result can be dropped, because Apply itself reports problems and decides whether the
    // window closes.
    Apply(GetDlgItemText(IDC_TNOM_TIMESLOT_EDIT), GetDlgItemText(IDC_TNOM_NODE_ID_EDIT), true);
}

ServiceResult CDefineTNOM_Dialog::Apply(const CString& timeslotText, const CString& nodeIdText, bool windowed)
{
    VELK_TRACE_FUNCTION("CDefineTNOM_Dialog::Apply()");
    // The message depends on the visual mode and the field selection on the window, so a silent
    // automation run gets only the result code.
    auto refuse = [&](int controlId, const char* text)
    {
        if (g_visualMode != 0)
            DisplayUserInfo(text, MB_ICONEXCLAMATION);
        if (windowed)
            SelectField(controlId);
    };
    // Both fields are checked before returning, so one attempt can report two errors. With both
    // wrong, the node ID is selected last and ends up as the field to correct.
    bool valid = true;
    BYTE timeslot = 0;
    const int interfaceType = InterfaceType();
    const std::optional<long> typedSlot = DigitsOf(timeslotText, kMaxTimeslotChars);
    if (interfaceType == kT1 || interfaceType == kE1)
    {
        // The upper limit follows the interface: timeslot 25 passes on E1 and is refused on T1.
        const long last = interfaceType == kT1 ? 24 : 31;
        if (!typedSlot || *typedSlot < 1 || *typedSlot > last)
        {
            refuse(IDC_TNOM_TIMESLOT_EDIT, interfaceType == kT1 ? kTimeslotT1 : kTimeslotE1);
            valid = false;
        }
    }
    // Two digits give at most 99, so the cast to BYTE loses nothing.
    if (typedSlot)
        timeslot = static_cast<BYTE>(*typedSlot);
    // An empty field is refused as an empty timeslot is.
    const std::optional<long> nodeId = DigitsOf(nodeIdText, kMaxNodeIdChars);
    if (!nodeId || *nodeId < 1 || *nodeId > kMaxNodeId)
    {
        refuse(IDC_TNOM_NODE_ID_EDIT, kNodeIdText);
        valid = false;
    }
    // Past this point nodeId holds a value from 1 to 65534, which the dereference and the cast to
    // WORD below depend on.
    if (!valid)
        VELK_RETURN(srIllegalValue);

    TNOM_Information tnom;
    tnom.tnomUse = m_use;
    tnom.tnomTimeslot = timeslot;
    tnom.tnomNodeId = static_cast<WORD>(*nodeId);
    // The optional ties the wait cursor to the rest of the function: it appears only for the
    // window and goes away on whichever return is taken.
    std::optional<velk::ui::CWaitCursor> wait;
    if (windowed)
        wait.emplace();
    // With no station connected there is no timeslot usage to read, so the values are stored
    // without that check, the confirmation or a progress window.
    if (!define_dialog::StationConnected())
    {
        const ServiceResult result = m_object->SetTNOM_Info(tnom);
        if (result != srOK && result != srCancel)
            DisplayUserInfo("Couldn't set TNOM parameter!", 0);
        if (windowed)
            End(IDOK);
        VELK_RETURN(result);
    }
    // Only switching TNOM on claims a timeslot; switching it off goes straight to the write, with
    // no usage check and no question.
    if (m_use == 1)
    {
        // A conflict, a failed read or a cancel ends here with nothing written and the window
        // still open.
        const ServiceResult checked = CheckTimeslotFree(timeslot);
        if (checked != srOK)
            VELK_RETURN(checked);
        // The visual mode is tested first, so a silent run is never held up by the question.
        if (g_visualMode != 0 &&
            DisplayUserInfo("Do you really want to change the TNOM information ?", MB_OKCANCEL) != IDOK)
            VELK_RETURN(srCancel);
    }
    const ServiceResult result = WriteWithProgress("Define TNOM", "Setting TNOM parameters...",
                                                   [&] { return m_object->SetTNOM_Info(tnom); });
    // Cancelling the write leaves the window open for another try. Any other failure is reported,
    // and then the window closes as it does after success.
    if (result == srCancel)
        VELK_RETURN(result);
    if (result != srOK)
        DisplayUserInfo("Couldn't set TNOM parameter", 0);
    if (windowed)
        End(IDOK);
    VELK_RETURN(result);
}

// Reads the usage codes of the PCM ports and compares the chosen timeslot on those that matter. It
// returns srOK only when no compared port has the slot in other use; a failed or cancelled read
// returns its own code.
ServiceResult CDefineTNOM_Dialog::CheckTimeslotFree(BYTE timeslot)
{
    VELK_TRACE_FUNCTION("CDefineTNOM_Dialog::CheckTimeslotFree()");
    CObjectManager* const manager = CObjectManager::Get();
    CPCM_Obj* const pcm = manager != nullptr ? manager->GetPCM_Obj() : nullptr;
    const bool fourPorts = pcm != nullptr && pcm->IsKolm_4_PCM_Capable();
    // One array holds two ports: PCM A at index timeslot and PCM B at kTimeslots + timeslot. The
    // size and both lookups below must change together.
    int usage[2 * kTimeslots] = {};
    TimeslotUsagePCM_C_D_List usageC_D;
    const ServiceResult read =
        WriteWithProgress("Define TNOM", "Checking timeslots A and B...",
                          [&]
                          {
                              ServiceResult result = m_object->checkTimeslot(usage);
                              // A cancel stops before C and D are read. Another failure on A and B
                              // still lets C and D be read, but the first failure is the one
                              // returned.
                              if (!fourPorts || result == srCancel)
                                  return result;
                              if (m_progressDialog != nullptr)
                                  m_progressDialog->SetWindowText("Checking timeslots C and D...");
                              const ServiceResult cd = m_object->CheckTimeslotPCM_C_D(usageC_D);
                              return result != srOK ? result : cd;
                          });
    if (read == srCancel)
        VELK_RETURN(read);
    if (read != srOK)
    {
        DisplayUserInfo("Couldn't check timeslot usage!\r\nTNOM was not set.", 0);
        VELK_RETURN(read);
    }
    // This must come before the lookups, since timeslot indexes the usage arrays directly.
    if (timeslot >= kTimeslots)
    {
        ::velk::ReportError(1, VELK_SOURCE_FILE, __LINE__, "Invalid TS");
        VELK_ERROR_RETURN(srIllegalValue);
    }
    int topology = 0;
    // A missing PCM object or an unreadable topology is treated like a cascade. In these cases
    // only A and C are compared, and B and D are left out.
    const bool cascade = pcm == nullptr || pcm->GetNetworkTopology(topology) != srOK || topology == kCascade;
    (void)facade::NoErrorPending();
    // Codes past the count are not the station's answer.
    const bool belowCount = timeslot < std::min(usageC_D.count, kTimeslots);
    CString conflicts;
    // Conflicts are gathered line by line instead of stopping at the first, so one message names
    // all the compared ports where the slot is taken.
    auto note = [&](const char* line, int code)
    {
        if (!UsableForTNOM(code))
            conflicts +=
                CString(line) + g_timeslotUsageTypeConvTableObj.ID_ToText(code, CT_PLAIN_LOOKUP) + "\r\n";
    };
    note("PCM A: ", usage[timeslot]);
    if (!cascade)
        note("PCM B: ", usage[kTimeslots + timeslot]);
    // C and D count only on a four-port station whose returned list reaches this timeslot.
    if (fourPorts && belowCount)
    {
        note("PCM C: ", usageC_D.pcmC[timeslot]);
        if (!cascade)
            note("PCM D: ", usageC_D.pcmD[timeslot]);
    }
    if (conflicts.IsEmpty())
        VELK_RETURN(srOK);
    // Without the visual mode the conflict is not shown, and the caller learns of it from
    // srIllegalValue alone.
    if (g_visualMode != 0)
        DisplayUserInfo(("The selected TNOM timeslot is already in use: \r\n" + conflicts +
                         "\r\nThe TNOM timeslot cannot be used.")
                            .GetString(),
                        MB_ICONEXCLAMATION);
    VELK_RETURN(srIllegalValue);
}

std::span<const define_dialog::HelpGroup> CDefineTNOM_Dialog::HelpGroups() const
{
    return kHelpGroups;
}

const velk::ui::CommandMap* CDefineTNOM_Dialog::GetCommandMap() const
{
    // The map is static because its address is returned; it is built at the first call and links
    // to the base dialog's map.
    static const velk::ui::CommandMap map{
        CDefineDialog::GetCommandMap(),
        {velk::ui::OnClicked<CDefineTNOM_Dialog>(IDC_TNOM_ON, &CDefineTNOM_Dialog::OnOn),
         velk::ui::OnClicked<CDefineTNOM_Dialog>(IDC_TNOM_OFF, &CDefineTNOM_Dialog::OnOff)}};
    return &map;
}
