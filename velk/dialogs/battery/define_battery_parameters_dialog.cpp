/*
 * Edits battery group records, in-service dates and cabinet system voltages, and writes them to
 * the batteries and cabinets. Three maps hold the data and are shared by address with the tab
 * control; they are filled either by SetMacroParameters from an automation block or by
 * OnInitDialog from the batteries and cabinets. The window path ends in StoreControls, the
 * windowless one in MacroOK. Both use WriteRecords first and WriteSystemVoltages second, and the
 * second runs only when the first reports that its work is written.
 */
#include "velk/dialogs/battery/define_battery_parameters_dialog.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/operation/operation_support.h"
#include "velk/resources/battery_parameters_resources.h"
#include "velk/resources/velk_resources.h"
#include "velk/shell/common/cancel_dialog.h"

#include "general/general.h"
#include "platform/ui/data_exchange.h"

#include <cstring>

using namespace velk::resources;

namespace
{

constexpr UINT kEnabledMask = 18; // terminal states 2 and 5
// Terminal state 5 alone, counted as in the mask above, where state n takes bit n - 1.
constexpr UINT kExpectedMask = 16;
constexpr StructRev kFirstRev = 84;
const char kNotCapable[] = "The Kolm is not capable of setting Battery Parameters in Connected State.\r\n";
const char kWrongParameters[] = "\r\n\r\nThe following parameters were not correct:\r\n";
const char kCancelTitle[] = "Define Battery parameters";

bool CapableNow()
{
    // Either of the two capabilities is enough on a connected station; without a connection
    // neither is asked for.
    return !define_dialog::StationConnected() || define_dialog::StationHas(kcBatteryParameters) ||
           define_dialog::StationHas(kcBatteryParametersToo);
}

} // namespace

CDefineBatteryParametersDialog::CDefineBatteryParametersDialog()
    : CDefineDialog(IDD_DEFINE_BATTERY_PARAMETERS)
{
    RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_DEFINE_BATTERY_PARAMETERS);
    // The control keeps working on these very maps, so they may be cleared and refilled but must
    // stay in place. m_tabs is declared after them and is therefore destroyed before them.
    m_tabs = std::make_unique<CBatteryParametersTabCtrl>(&m_records, &m_systemVoltages, &m_serviceDates);
}

CDefineBatteryParametersDialog::~CDefineBatteryParametersDialog()
{
    m_object = nullptr;
}

bool CDefineBatteryParametersDialog::Offered()
{
    CObjectManager* const manager = CObjectManager::Get();
    CIDB_Obj* const idb = manager != nullptr ? manager->GetIDB_Obj() : nullptr;
    // idb is also null when there is no manager, so this return covers the uses of manager below.
    // Revision 83 is refused, 84 is accepted.
    if (idb == nullptr || idb->GetStructRev() < kFirstRev)
        return false;
    // One unit of either kind is enough to offer the entry.
    if (manager->GetNoOfRU(ftBFU) == 0 && manager->GetNoOfRU(ftBDM) == 0)
        return false;
    return GetKolm_Family(MainCabinetType()) != kfNewerSeries;
}

void CDefineBatteryParametersDialog::InitOperations(int)
{
    // The cast picks the menu overload of Operate; the other overload takes automation values.
    define_dialog::RegisterEntry<CKolm_Obj>(
        Row(),
        {ID_DEFINE_BATTERY_PARAMETERS, ID_DEFINE_BATTERY_PARAMETERS_FOOTER,
         static_cast<void (*)(CBaseObject*)>(&Operate), kEnabledMask, kExpectedMask},
        Offered());
    InstallAutomationEntries();
}

void CDefineBatteryParametersDialog::Operate(CBaseObject* object)
{
    if (!CapableNow())
    {
        DisplayUserInfo(kNotCapable, MB_OK);
        return;
    }
    ShowFor(dynamic_cast<CKolm_Obj*>(object), CString());
}

bool CDefineBatteryParametersDialog::Operate(CKolm_Obj* object, const VelkBatteryParametersRun& values)
{
    return Automate(
        object, CString(),
        [&values](CDefineBatteryParametersDialog& dialog) { dialog.SetMacroParameters(values); },
        kNotCapable);
}

void CDefineBatteryParametersDialog::InstallAutomationEntries()
{
    SetAutomationEntry(AutomationTarget::kDefineBatteryParameters,
                       [](CBaseObject* object, VelkRun& block, VelkResult&)
                       {
                           const auto* values = std::any_cast<VelkBatteryParametersRun>(&block.values);
                           auto* const kolm = dynamic_cast<CKolm_Obj*>(object);
                           return values != nullptr && kolm != nullptr && Operate(kolm, *values);
                       });
}

void CDefineBatteryParametersDialog::SetMacroParameters(const VelkBatteryParametersRun& values)
{
    FillBatteryMapsFromBlock(values, m_records, m_systemVoltages);
    // The count comes from the block, so it is held within the arrays: -1 becomes 0, and a count
    // above kSlots becomes kSlots.
    const int slots = std::clamp(values.cabinetCount, 0, VelkBatteryParametersRun::kSlots);
    for (int slot = 0; slot < slots; ++slot)
    {
        const char* text = values.inServiceDate[slot];
        DWORD packed = 0;
        // The length is bounded by the field's size, because a date that fills the field has no
        // terminating zero. Text that cannot be converted leaves its slot without a date.
        if (ConvertDate(CString(text, static_cast<int>(strnlen(text, sizeof values.inServiceDate[slot]))),
                        packed) != 0)
            continue;
        velk::ui::COleDateTime date;
        // Year, month and day sit in one byte each: 0x18020F is 24, 2 and 15, thus 15 February
        // 2024. A date the calendar does not have still enters the map, marked invalid.
        if (date.SetDate(2000 + static_cast<int>((packed >> 16) & 0xFF),
                         static_cast<int>((packed >> 8) & 0xFF), static_cast<int>(packed & 0xFF)) != 0)
            date.SetStatus(velk::ui::COleDateTime::invalid);
        // Dates use the even keys: slot 0 goes to 0, slot 1 to 2, slot 2 to 4.
        m_serviceDates[slot * 2] = date;
    }
}

bool CDefineBatteryParametersDialog::CheckMacroData()
{
    const MacroVerdict verdict = CheckMacroGroups(MacroGroupsOf(m_records, m_serviceDates, m_systemVoltages));
    if (!verdict.rejected)
        return true;
    return RefuseMacroData(kWrongParameters + verdict.lines);
}

bool CDefineBatteryParametersDialog::ReadForWindow(bool)
{
    // Cleared in place, since the tab control holds the addresses of these maps.
    m_records.clear();
    m_systemVoltages.clear();
    m_serviceDates.clear();
    return true;
}

void CDefineBatteryParametersDialog::DoDataExchange(velk::ui::CDataExchange* dx)
{
    velk::ui::DDX_Control(dx, IDC_BATTERY_PARAMETERS_TAB, *m_tabs);
}

BOOL CDefineBatteryParametersDialog::OnInitDialog()
{
    if (!VELK_CHECK(m_object))
        return FALSE;
    velk::ui::CDialog::OnInitDialog();
    m_inServiceDateFlag = define_dialog::StationHas(kcBatteryInServiceDate);
    // With automation values the maps are already filled, and a read would overwrite them.
    if (m_macro == 0)
    {
        ReadBatteryRecords(m_records, m_serviceDates,
                           define_dialog::StationConnected() && m_inServiceDateFlag);
        // Taken before the pages can edit the dates; WriteRecords passes both maps on so that they
        // can be compared.
        m_readDates = m_serviceDates;
    }
    m_objects = CollectSystemVoltageObjects();
    // Tells WriteSystemVoltages that the objects are known. Without a window this method does not
    // run, and they are collected at the write instead.
    m_objectsCollected = true;
    if (m_macro == 0)
        ReadSystemVoltages(m_objects, m_systemVoltages);
    // The pages are built from the control's data, so the maps and the cabinet objects are set
    // before InitDialogs, and activation comes last.
    m_tabs->SetCabinetObj(m_objects);
    m_tabs->InitDialogs(this);
    m_tabs->ActivateTabDialogs();
    return TRUE;
}

const velk::ui::CommandMap* CDefineBatteryParametersDialog::GetCommandMap() const
{
    using Self = CDefineBatteryParametersDialog;
    static const velk::ui::CommandMap map{
        CDefineDialog::GetCommandMap(),
        {velk::ui::OnNotifyOf<Self>(TCN_SELCHANGE, IDC_BATTERY_PARAMETERS_TAB, &Self::OnTabSelChange)}};
    return &map;
}

void CDefineBatteryParametersDialog::OnTabSelChange(NMHDR*, LRESULT* result)
{
    m_tabs->OnSelchange();
    *result = TRUE;
}

BOOL CDefineBatteryParametersDialog::OnHelpInfo(HELPINFO* helpInfo)
{
    // A negative key state means the key is down, which tells F1 from a click with the help
    // pointer. A call without help information counts as F1 with control 0.
    const bool f1Held = velk::ui::GetKeyState(VK_F1) < 0;
    velk::ui::ShowApplicationHelp(BatteryParametersHelpContext(helpInfo != nullptr ? helpInfo->iCtrlId : 0,
                                                               f1Held || helpInfo == nullptr));
    return TRUE;
}

WriteProgress CDefineBatteryParametersDialog::Progress()
{
    // The dialog pointer is looked at on each call, not when the callback is made, so the same
    // callback does nothing when no cancel dialog is up.
    return [this](const CString& text)
    {
        if (m_cancelDialog != nullptr)
            m_cancelDialog->SetValue(text);
    };
}

WriteOutcome CDefineBatteryParametersDialog::WriteRecords()
{
    CObjectManager* const manager = CObjectManager::Get();
    // No batteries counts as written, not as a failure, so the system voltages are still sent
    // afterwards.
    if (manager == nullptr || manager->GetNoOfRU(ftBATTERY) == 0)
        return WriteOutcome::kWritten;
    // The dates depend on the same condition as in OnInitDialog: a connected station and the
    // in-service date flag.
    return WriteBatteryRecords(m_records, m_serviceDates, m_readDates,
                               define_dialog::StationConnected() && m_inServiceDateFlag, Progress());
}

WriteOutcome CDefineBatteryParametersDialog::WriteSystemVoltages()
{
    if (!m_objectsCollected)
    {
        m_objects = CollectSystemVoltageObjects();
        m_objectsCollected = true;
    }
    // The leading :: calls the free function; the plain name would find this method.
    return ::WriteSystemVoltages(m_systemVoltages, m_objects, Progress());
}

bool CDefineBatteryParametersDialog::SetBatteryParameters()
{
    // A cancel and a failure both give false here; StoreControls needs the difference and calls
    // WriteRecords itself.
    return WriteRecords() == WriteOutcome::kWritten;
}

bool CDefineBatteryParametersDialog::SaveSystemVoltage()
{
    return WriteSystemVoltages() == WriteOutcome::kWritten;
}

bool CDefineBatteryParametersDialog::MacroOK()
{
    // The voltages are not tried when the records were not written completely.
    return SetBatteryParameters() && SaveSystemVoltage();
}

void CDefineBatteryParametersDialog::StoreControls()
{
    if (!m_tabs->ValidateTab() || !m_tabs->ValidateSiteSpecificData())
        return;
    // One cancel dialog over every write: a cancel anywhere stops the rest.
    if (g_visualMode != 0)
    {
        // Disabled only together with creating the cancel dialog, so the cleanup below can use
        // that pointer as the sign for both.
        EnableWindow(FALSE);
        m_cancelDialog = CCancelDialog::Create(kCancelTitle, IDS_CANCELLED_DATA_SENT, true);
    }
    WriteOutcome outcome = WriteRecords();
    if (outcome == WriteOutcome::kWritten)
        outcome = WriteSystemVoltages();
    if (m_cancelDialog != nullptr)
    {
        // Deleting it takes the links down after a cancel.
        delete m_cancelDialog;
        // Set to null so that Progress stops using the deleted dialog.
        m_cancelDialog = nullptr;
        EnableWindow(TRUE);
    }
    // A cancel closes the window as cancelled. Any outcome other than these two leaves it open
    // with the values still in the maps.
    if (outcome == WriteOutcome::kCancelled)
        End(IDCANCEL);
    else if (outcome == WriteOutcome::kWritten)
        End(IDOK);
}
