/*
 * Shows and edits a station's battery parameters, shared-battery value, climate mode and
 * in-service date. The constructor reads the records that the structure revision offers and keeps
 * each one twice, as read and as a working copy; the controls change the working copy alone.
 * OnInitDialog fills the controls and disables those whose record could not be read. Entering
 * certain fields commits the values typed so far, and Reset brings most of the read values back.
 * ValidateSiteSpecificData checks the date, and UpdateIdb writes, sending most records only if the
 * two copies differ and collecting a text for each failed write.
 */
#include "velk/dialogs/power/battery_parameters_view.h"

#include "velk/objects/object_manager.h"
#include "velk/objects/station/station_objects.h"
#include "velk/operation/operation_support.h"
#include "velk/resources/command_ids.h"
#include "velk/resources/power_battery_resources.h"

#include "general/general.h"
#include "general/trace.h"
#include "general/user_info.h"
#include "platform/ui/controls.h"
#include "platform/ui/date_time_ctrl.h"

#include <utility>

using namespace velk::resources;
using namespace power_battery;

namespace
{

// Each number is the lowest revision at which the matching record is read and written, and all are
// tested with >=. A station at 178 thus has the battery records, the climate mode and the shared
// value, but neither the second current (179) nor the parameters 52 (197).
constexpr StructRev kBatteryRecordsRev = 171;
constexpr StructRev kClimateModeRev = 175;
constexpr StructRev kSharedRev = 178;
constexpr StructRev kCurrent2Rev = 179;
constexpr StructRev kParameters52Rev = 197;
// These limits apply both to what is typed and to the second maximum current as read.
constexpr int kCurrentLow = 20;
constexpr int kCurrentHigh = 270;
constexpr const char* kFutureDate = "Illegal value, In service date can not be a future date.";

// The placeholder of an unknown in-service date.
const velk::ui::COleDateTime kNoDate(9999, 1, 1, 0, 0, 0);
// The station keeps the year less 2000 in one byte.
const velk::ui::COleDateTime kEarliestDate(2000, 1, 1, 0, 0, 0);

velk::ui::CDateTimeCtrl* Picker(velk::ui::CDialog& page)
{
    return dynamic_cast<velk::ui::CDateTimeCtrl*>(page.GetDlgItem(IDC_BP_DATE));
}

// Gives null if the control is missing or is no combo box; the callers test for that before use.
velk::ui::CComboBox* List(velk::ui::CDialog& page, int id)
{
    return dynamic_cast<velk::ui::CComboBox*>(page.GetDlgItem(id));
}

// The position of a text in the list is the value it stands for, so the order of the texts must
// not change without the code that reads GetCurSel. The selection comes last because ResetContent
// clears it.
void Fill(velk::ui::CComboBox* list, std::initializer_list<UINT> texts, int selected)
{
    if (list == nullptr)
        return;
    list->ResetContent();
    for (const UINT text : texts)
        list->AddString(OperationText(text));
    list->SetCurSel(selected);
}

// BatteryRecordsChanged sees a battery type as edited only through the fields compared here. A
// field that becomes editable needs its own comparison, or a change to it alone won't cause a
// write.
bool Differs(const Kolm_BatteryType& a, const Kolm_BatteryType& b)
{
    return a.chargingVoltage != b.chargingVoltage || a.tempCompVoltageSlope != b.tempCompVoltageSlope ||
           a.nominalTemp != b.nominalTemp || a.tempCompMinVoltage != b.tempCompMinVoltage ||
           a.tempCompMaxVoltage != b.tempCompMaxVoltage ||
           a.increasedChargeVoltage != b.increasedChargeVoltage || a.boostChargeTime != b.boostChargeTime ||
           a.boostChargeTriggerVoltage != b.boostChargeTriggerVoltage ||
           a.equalizeChargeTime != b.equalizeChargeTime ||
           a.equalizeChargeCyclicInterval != b.equalizeChargeCyclicInterval ||
           a.intermittentChargeConnectVoltage != b.intermittentChargeConnectVoltage ||
           a.intermittentChargeConnectTime != b.intermittentChargeConnectTime ||
           a.intermittentChargeDisconnectTime != b.intermittentChargeDisconnectTime;
}

} // namespace

// All reads happen here, before there is a window, so ReadFailures can be asked as soon as the
// object exists. A record that the revision doesn't offer is not asked for and adds no failure
// text.
CBatteryParametersView::CBatteryParametersView(velk::ui::CWnd* parent)
    : CDialog(IDD_BATTERY_PARAMETERS, parent)
{
    CApp* const app = App();
    const StructRev rev = Revision();
    int shared = 1;
    // Notes in the flag whether the record may be shown and stored later, and gathers one line per
    // failed read. The service call is an argument, so it runs only when the revision test before
    // it holds.
    const auto read = [this](bool& flag, ServiceResult result, const char* failure)
    {
        flag = result == srOK;
        if (!flag)
            m_readFailures += failure;
    };
    if (app != nullptr && rev >= kBatteryRecordsRev)
        read(m_read26, app->GetBatteryParameters_26_0(&m_idbRecord.parameters),
             "Could not read battery parameters.\r\n");
    // Whatever a failed read left in the record is replaced by defaults.
    if (!m_read26)
        m_idbRecord.parameters = Kolm_BatteryParameters();
    if (app != nullptr && rev >= kSharedRev)
        read(m_readShared, app->GetKolm_SharedBattery(shared),
             "Could not read shared battery parameters.\r\n");
    if (!m_readShared)
        shared = 1;
    // Every slot, so that the value written for the selected type is the station's even where the
    // record counts fewer types.
    for (int& slot : m_idbRecord.shared)
        slot = shared;
    // Copied only after the shared slots are filled, so both records start equal and Reset finds
    // the station's shared value in the read one.
    m_record = m_idbRecord;
    if (app != nullptr && rev >= kParameters52Rev)
        read(m_read52, app->GetKolm_Battery_Parameters_52(m_idbParameters52),
             "Could not read battery parameters3.\r\n");
    if (!m_read52)
        m_idbParameters52 = Kolm_BatteryParameters52();
    if (app != nullptr && rev >= kCurrent2Rev)
        read(m_read34, app->GetBatteryParameters_34_0(&m_idbCurrent2),
             "Could not read ChargeMaxCurrent2 of battery parameters.\r\n");
    if (app != nullptr && rev >= kClimateModeRev)
        read(m_readClimate, app->GetKolm_ClimateControlMode(m_idbClimate),
             "Could not read climate control mode.\r\n");
    if (!m_readClimate)
        m_idbClimate = 0;
    // An out-of-range current becomes 270: a read 0 or 300 both end there. The correction is made
    // in the read copy before the working copy is taken, so it doesn't count as an edit.
    if (m_idbCurrent2.chargeMaxCurrent2 > kCurrentHigh || m_idbCurrent2.chargeMaxCurrent2 < kCurrentLow)
        m_idbCurrent2.chargeMaxCurrent2 = kCurrentHigh;
    m_current2 = m_idbCurrent2;
    m_parameters52 = m_idbParameters52;
    m_climate = m_idbClimate;
    CObjectManager* const manager = CObjectManager::Get();
    CKolm_Obj* const kolm = manager != nullptr ? manager->GetKolmObj() : nullptr;
    // Decides which of two values the maximum current field edits. Both the revision and the
    // capability are needed; otherwise the field works on chargeMaxCurrent of the older record.
    // DoDataExchange and EnableByRecords must follow the same choice.
    m_current2Field =
        rev >= kCurrent2Rev && kolm != nullptr && kolm->GetKolm_Capabilities(kcChargeMaxCurrent) != 0;
}

CString CBatteryParametersView::ReadFailures() const
{
    return m_readFailures;
}

// The focus entries make entering one of these five fields commit the values typed before. The
// climate list and the date picker have no such entry, so entering them commits nothing.
const velk::ui::CommandMap* CBatteryParametersView::GetCommandMap() const
{
    using Self = CBatteryParametersView;
    static const velk::ui::CommandMap map{
        CDialog::GetCommandMap(),
        {velk::ui::OnCommandOf<Self>(IDC_BP_CHARGING_MODE, CBN_SELCHANGE, &Self::OnChargingMode),
         velk::ui::OnCommandOf<Self>(IDC_BP_BATTERY_TYPE, CBN_SELCHANGE, &Self::OnBatteryType),
         velk::ui::OnCommandOf<Self>(IDC_BP_CLIMATE, CBN_SELCHANGE, &Self::OnClimateMode),
         velk::ui::OnClicked<Self>(IDC_PB_RESET, &Self::OnReset),
         ControlEntry<Self>(IDC_BP_MAX_CURRENT, EN_SETFOCUS, &Self::OnFieldFocus),
         ControlEntry<Self>(IDC_BP_HIGH_TEMP, EN_SETFOCUS, &Self::OnFieldFocus),
         ControlEntry<Self>(IDC_BP_TEMP_CEASE, EN_SETFOCUS, &Self::OnFieldFocus),
         ControlEntry<Self>(IDC_BP_CHARGING_MODE, CBN_SETFOCUS, &Self::OnFieldFocus),
         ControlEntry<Self>(IDC_BP_BATTERY_TYPE, CBN_SETFOCUS, &Self::OnFieldFocus)}};
    return &map;
}

BOOL CBatteryParametersView::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Must be set before IsClimateControlModeAvailable is called, which reads it.
    m_bfu = BfuPresent();
    if (m_bfu)
    {
        UpdateChargingModeComboBox();
        UpdateBatteryTypeComboBox();
    }
    else
        EnableControls(*this,
                       {IDC_BP_MAX_CURRENT, IDC_BP_HIGH_TEMP, IDC_BP_TEMP_CEASE, IDC_BP_CHARGING_MODE,
                        IDC_BP_BATTERY_TYPE, IDC_PB_RESET},
                       false);
    if (IsClimateControlModeAvailable())
        UpdateClimateControlModeComboBox();
    else
        EnableControls(*this, {IDC_BP_CLIMATE}, false);
    m_readDate = kNoDate;
    if (velk::ui::CDateTimeCtrl* const picker = Picker(*this))
        picker->SetRange(&kEarliestDate, nullptr);
    CApp* const app = App();
    // The date is read from the station only while it is connected and a BFU is present. In other
    // cases the placeholder stays as the read date.
    if (app != nullptr && VelkState() == oms_kolm_velk_state_connected && m_bfu)
    {
        EnableControls(*this, {IDC_BP_DATE}, true);
        BYTE year = 0;
        BYTE month = 0;
        BYTE day = 0;
        // The year comes as an offset from 2000, so 24 means 2024; 100 and above is not accepted.
        if (app->GetInServiceDateKolmMevu(year, month, day) == srOK && year < 100)
        {
            const velk::ui::COleDateTime read(2000 + year, month, day, 0, 0, 0);
            // The three bytes need not form a real date. A month of 0, for example, gives an
            // invalid status, and the placeholder is kept.
            m_dateKnown = read.GetStatus() == velk::ui::COleDateTime::valid;
            if (m_dateKnown)
                m_readDate = read;
        }
    }
    // Both dates start equal, so DateStored sends nothing until another one is picked.
    m_enteredDate = m_readDate;
    ShowDate(m_enteredDate);
    // Comes last because it only disables: a control left enabled above is still closed if its
    // record could not be read.
    EnableByRecords();
    return TRUE;
}

// Keeps a field from being edited when the record behind it wasn't read. The two choices at the
// top mirror DoDataExchange: at revision 197 the high temperature depends on the parameters 52
// record, at 196 on the older one.
void CBatteryParametersView::EnableByRecords()
{
    const bool highTempRead = Revision() >= kParameters52Rev ? m_read52 : m_read26;
    const bool currentRead = m_current2Field ? m_read34 : m_read26;
    if (!m_read26)
        EnableControls(*this, {IDC_BP_CHARGING_MODE, IDC_BP_BATTERY_TYPE, IDC_BP_TEMP_CEASE}, false);
    if (!highTempRead)
        EnableControls(*this, {IDC_BP_HIGH_TEMP}, false);
    if (!currentRead)
        EnableControls(*this, {IDC_BP_MAX_CURRENT}, false);
    if (!m_readClimate)
        EnableControls(*this, {IDC_BP_CLIMATE}, false);
}

// From revision 175 on the mode is offered with a BFU, or without one if the cabinet profile gives
// a minimum external fan speed above 0. A failed profile read counts as not available.
bool CBatteryParametersView::IsClimateControlModeAvailable() const
{
    if (Revision() < kClimateModeRev)
        return false;
    if (m_bfu)
        return true;
    CApp* const app = App();
    CString name("MinimumExternalFanSpeed");
    LONG speed = 0;
    return app != nullptr && app->GetKolm_CabinetParameterInProfile(name, &speed) == srOK && speed > 0;
}

void CBatteryParametersView::UpdateChargingModeComboBox()
{
    Fill(List(*this, IDC_BP_CHARGING_MODE), {IDS_CHARGING_MODE_AUTOMATIC, IDS_CHARGING_MODE_USER_DEFINED},
         m_record.parameters.chargingMode);
}

// Below revision 197 the list depends on the charging mode. Automatic mode leaves out the
// user-defined type, so index 0 is type 1 and m_offset is 1; in user-defined mode index and type
// are equal. Type 2 is therefore index 1 in the first case and index 2 in the second.
void CBatteryParametersView::UpdateBatteryTypeComboBox()
{
    velk::ui::CComboBox* const list = List(*this, IDC_BP_BATTERY_TYPE);
    if (list == nullptr)
        return;
    // From this revision on the list shows one fixed entry and is disabled; the type in the record
    // is left as it was read.
    if (Revision() >= kParameters52Rev)
    {
        list->ResetContent();
        list->AddString("Type01");
        list->SetCurSel(0);
        list->EnableWindow(FALSE);
        return;
    }
    Kolm_BatteryParameters& parameters = m_record.parameters;
    m_offset = parameters.chargingMode != 0 ? 0 : 1;
    int selected = parameters.batteryType - m_offset;
    // Happens when the user-defined type 0 meets automatic mode: 0 - 1 gives -1. The working
    // record is moved to type 1, so that it agrees with the entry shown.
    if (selected < 0)
    {
        parameters.batteryType = 1;
        selected = 0;
    }
    if (m_offset == 0)
        Fill(list, {IDS_BATTERY_TYPE_USER_DEFINED, IDS_BATTERY_TYPE_01, IDS_BATTERY_TYPE_02}, selected);
    else
        Fill(list, {IDS_BATTERY_TYPE_01, IDS_BATTERY_TYPE_02}, selected);
}

void CBatteryParametersView::UpdateClimateControlModeComboBox()
{
    Fill(List(*this, IDC_BP_CLIMATE), {IDS_CLIMATE_MODE_NORMAL, IDS_CLIMATE_MODE_BATTERY_LIFE_EXTENSION},
         m_climate);
}

// Serves both directions, showing the working copies and taking the typed values back within their
// ranges. The upper limit of the high temperature is 60 from revision 197 on and 70 below it, and
// the value then lives in a different record.
void CBatteryParametersView::DoDataExchange(velk::ui::CDataExchange* dx)
{
    Kolm_BatteryParameters& parameters = m_record.parameters;
    if (m_current2Field)
        ExchangeField(dx, IDC_BP_MAX_CURRENT, m_current2.chargeMaxCurrent2, kCurrentLow, kCurrentHigh);
    else
        ExchangeField(dx, IDC_BP_MAX_CURRENT, parameters.chargeMaxCurrent, kCurrentLow, kCurrentHigh);
    if (Revision() >= kParameters52Rev)
        ExchangeField(dx, IDC_BP_HIGH_TEMP, m_parameters52.disconnectHighTemp, 40, 60);
    else
        ExchangeField(dx, IDC_BP_HIGH_TEMP, parameters.disconnectTemp, 40, 70);
    ExchangeField(dx, IDC_BP_TEMP_CEASE, parameters.disconnectTempCeaseOffset, 1, 20);
    // The date is taken from the picker on commit only: Reset shows the read date without taking it.
    if (dx != nullptr && dx->m_bSaveAndValidate)
        if (velk::ui::CWnd* const picker = GetDlgItem(IDC_BP_DATE);
            picker != nullptr && picker->IsWindowEnabled())
            velk::ui::DDX_DateTimeCtrl(dx, IDC_BP_DATE, m_enteredDate);
}

void CBatteryParametersView::ShowDate(const velk::ui::COleDateTime& date)
{
    if (velk::ui::CDateTimeCtrl* const picker = Picker(*this))
        picker->SetTime(date);
}

// Commits all fields when another one is entered. If 300 is typed as maximum current and the high
// temperature is entered next, the commit refuses 300 and the focus has to go back to the current
// field.
void CBatteryParametersView::OnFieldFocus(UINT id)
{
    // A refused value keeps the focus: the window may hand it back to the field entered before the
    // message, which then goes to the refused field without a second commit and message.
    if (m_committing)
        return;
    if (m_refusedField != 0)
    {
        // The mark is taken out first: if the refused field itself is entered, the return is
        // complete and the next focus change commits again. For any other field the mark is put
        // back before SelectField, because the focus message it causes may arrive at once and must
        // find it.
        const int refused = std::exchange(m_refusedField, 0);
        if (static_cast<int>(id) != refused)
        {
            m_refusedField = refused;
            SelectField(*this, refused);
        }
        return;
    }
    m_committing = true;
    velk::ui::CDataExchange dx(this, TRUE);
    DoDataExchange(&dx);
    m_committing = false;
    velk::ui::CWnd* const focus = velk::ui::CWnd::GetFocus();
    // The mark is set only if the focus is not yet on the refused field. Set without need, it
    // would swallow a later focus message that should commit.
    if (dx.Failed() && (focus == nullptr || focus->GetDlgCtrlID() != dx.m_idLastControl))
        m_refusedField = dx.m_idLastControl;
}

// A list without a selection gives -1 and leaves the mode unchanged. The type list is rebuilt
// afterwards because its entries and m_offset depend on the mode; going from user-defined type 0
// to automatic also changes the type to 1.
void CBatteryParametersView::OnChargingMode()
{
    if (velk::ui::CComboBox* const list = List(*this, IDC_BP_CHARGING_MODE);
        list != nullptr && list->GetCurSel() >= 0)
        m_record.parameters.chargingMode = list->GetCurSel();
    UpdateBatteryTypeComboBox();
}

void CBatteryParametersView::OnBatteryType()
{
    if (velk::ui::CComboBox* const list = List(*this, IDC_BP_BATTERY_TYPE);
        list != nullptr && list->GetCurSel() >= 0)
        m_record.parameters.batteryType = list->GetCurSel() + m_offset;
}

void CBatteryParametersView::OnClimateMode()
{
    if (velk::ui::CComboBox* const list = List(*this, IDC_BP_CLIMATE);
        list != nullptr && list->GetCurSel() >= 0)
        m_climate = list->GetCurSel();
}

// Takes the working copies back to the values read, except for the user-defined type in slot 0 and
// its shared value. Of the parameters 52 only the high temperature is reset; edits to the two
// charge voltages remain and are still stored.
void CBatteryParametersView::ResetData()
{
    // Saved before the whole record is overwritten and put back after it.
    const Kolm_BatteryType userDefined = m_record.parameters.batteryTypes[0];
    const int userDefinedShared = m_record.shared[0];
    m_record = m_idbRecord;
    m_record.parameters.batteryTypes[0] = userDefined;
    m_record.shared[0] = userDefinedShared;
    m_parameters52.disconnectHighTemp = m_idbParameters52.disconnectHighTemp;
    m_current2 = m_idbCurrent2;
    m_climate = m_idbClimate;
    if (m_bfu)
    {
        UpdateChargingModeComboBox();
        UpdateBatteryTypeComboBox();
    }
    if (IsClimateControlModeAvailable())
        UpdateClimateControlModeComboBox();
    ShowDate(m_readDate);
}

// ResetData refills the lists and the date; the typed fields get their values from
// UpdateData(FALSE).
void CBatteryParametersView::OnReset()
{
    ResetData();
    UpdateData(FALSE);
}

// Returns false only after showing the message and moving the focus to the date.
bool CBatteryParametersView::ValidateSiteSpecificData()
{
    // The placeholder of an unknown date is no date the technician gave: it is neither checked nor sent.
    const bool untouchedPlaceholder = !m_dateKnown && m_enteredDate == m_readDate;
    // The placeholder lies in the year 9999 and would fail the comparison with today, so it has to
    // be let through before that. Without a connection or a BFU the date is not sent, so it isn't
    // checked either.
    if (VelkState() != oms_kolm_velk_state_connected || !m_bfu || untouchedPlaceholder ||
        !(m_enteredDate > velk::ui::COleDateTime::GetCurrentTime()))
        return true;
    DisplayUserInfo(kFutureDate, 0);
    SelectField(*this, IDC_BP_DATE);
    return false;
}

// Compares only records that were read, since an unread one holds defaults. The shared value,
// climate mode and date are not covered here; UpdateIdb handles them by themselves.
bool CBatteryParametersView::BatteryRecordsChanged() const
{
    const StructRev rev = Revision();
    const Kolm_BatteryParameters& a = m_record.parameters;
    const Kolm_BatteryParameters& b = m_idbRecord.parameters;
    if (rev >= kParameters52Rev && m_read52 &&
        (m_parameters52.disconnectHighTemp != m_idbParameters52.disconnectHighTemp ||
         m_parameters52.elevatedChargeVoltage != m_idbParameters52.elevatedChargeVoltage ||
         m_parameters52.floatChargeVoltage != m_idbParameters52.floatChargeVoltage))
        return true;
    if (rev >= kCurrent2Rev && m_read34 && m_current2.chargeMaxCurrent2 != m_idbCurrent2.chargeMaxCurrent2)
        return true;
    if (!m_read26)
        return false;
    if (a.chargingMode != b.chargingMode || a.chargeMaxCurrent != b.chargeMaxCurrent ||
        a.disconnectTemp != b.disconnectTemp || a.disconnectTempCeaseOffset != b.disconnectTempCeaseOffset ||
        a.batteryType != b.batteryType)
        return true;
    // Only as many types as the working record counts are compared; the slots beyond that don't
    // matter.
    for (int n = 0; n < BatteryTypeCount(a); ++n)
        if (Differs(a.batteryTypes[n], b.batteryTypes[n]))
            return true;
    return false;
}

// True only for a cabinet of the newer series that is connected and has a BFU, and only if the
// date differs from the one read. An untouched placeholder equals the read date and is never sent.
bool CBatteryParametersView::DateStored() const
{
    CApp* const app = App();
    return app != nullptr && GetKolm_Family(app->GetCabinetType(kMainCabinet, CString())) == kfNewerSeries &&
           VelkState() == oms_kolm_velk_state_connected && m_bfu && m_enteredDate != m_readDate;
}

// Each failed write adds its own line to errors and the next write is still tried, so one refusal
// doesn't hold back the other records.
void CBatteryParametersView::UpdateIdb(CString& errors)
{
    VELK_TRACE_FUNCTION("CBatteryParametersView::UpdateIdb()");
    CApp* const app = App();
    if (app == nullptr)
        VELK_RETURN();
    const StructRev rev = Revision();
    // Stands before all writes: if the battery records may not be stored, the climate mode and the
    // date are not written either, and this method adds no text to errors.
    if (m_read26 && !power_battery::BatteryRecordsStorable(m_record, m_idbRecord))
        VELK_RETURN();
    // One difference is enough to write all battery records that were read. At revision 197 a
    // changed maximum current also sends the parameters 52 again.
    if (BatteryRecordsChanged())
    {
        if (rev >= kParameters52Rev && m_read52 && app->SetKolm_Battery_Parameters_52(m_parameters52) != srOK)
            errors += "Could not store battery parameters3.\r\n";
        if (m_read26 && app->SetBatteryParameters_26_0(&m_record.parameters) != srOK)
            errors += "Could not store battery parameters.\r\n";
        if (rev >= kCurrent2Rev && m_read34 && app->SetBatteryParameters_34_0(&m_current2) != srOK)
            errors += "Could not store ChargeMaxCurrent2 of battery parameters.\r\n";
    }
    // Written without a comparison whenever it was read. The slots all start with the station's
    // value, so with no edit the same value goes back, whichever type is selected.
    if (rev >= kSharedRev && m_readShared &&
        app->SetKolm_SharedBattery(m_record.shared[SelectedBatteryType(m_record.parameters)]) != srOK)
        errors += "Could not store shared battery parameters.\r\n";
    if (rev >= kClimateModeRev && m_readClimate && m_climate != m_idbClimate &&
        app->SetKolm_ClimateControlMode(BYTE(m_climate)) != srOK)
        errors += "Could not store climate control mode.\r\n";
    // The reverse of the reading in OnInitDialog: 2024 is sent as 24. The picker's earliest date,
    // 1 January 2000, keeps the difference from going below 0.
    if (DateStored() &&
        app->SetInServiceDateKolmMevu(BYTE(m_enteredDate.GetYear() - 2000), BYTE(m_enteredDate.GetMonth()),
                                      BYTE(m_enteredDate.GetDay())) != srOK)
        errors += "Could not store in service date.\r\n";
    VELK_RETURN();
}
