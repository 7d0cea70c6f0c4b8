/*
 * Shows and edits one battery type's charging values in records that belong to another page, so
 * nothing here stores them. The owner passes both record pointers and the read flags before the
 * page exchanges data; each pointer setter also takes the copy that Reset goes back to.
 * DoDataExchange carries the values both ways, picks the record by station revision and, when
 * showing, decides which fields are enabled. The shared list goes its own way: its selection
 * handler writes straight into the record.
 */
#include "velk/dialogs/power/battery_type_parameters_view.h"

#include "velk/resources/power_battery_resources.h"

#include "general/trace.h"
#include "platform/ui/controls.h"

using namespace velk::resources;
using namespace power_battery;

namespace
{

// From this revision on the shared list and its label are shown; below it they are hidden.
constexpr StructRev kSharedRev = 178;
constexpr StructRev kParameters52Rev = 197;
constexpr Range kCompensation{-57.0, -48.0};

} // namespace

// BFU presence is sampled once here, so a page object keeps the answer it was built with.
CBatteryTypeParametersView::CBatteryTypeParametersView(velk::ui::CWnd* parent)
    : CDialog(IDD_BATTERY_TYPE_PARAMETERS, parent), m_bfu(BfuPresent())
{
}

// Calling this again moves the point Reset returns to. A null pointer leaves the earlier copy
// alone, and DoDataExchange then reports an error and exchanges nothing.
void CBatteryTypeParametersView::SetBatteryParameters(BatteryRecord* parameters)
{
    m_batteryParameters = parameters;
    if (parameters != nullptr)
        m_savedParameters = *parameters;
}

void CBatteryTypeParametersView::SetBatteryParameters(Kolm_BatteryParameters52* parameters)
{
    m_batteryParameters3 = parameters;
    if (parameters != nullptr)
        m_savedParameters3 = *parameters;
}

// The flags start as true, so without this call the page treats all records as read.
void CBatteryTypeParametersView::SetRecordsRead(bool parameters, bool parameters52, bool shared)
{
    m_read = parameters;
    m_read52 = parameters52;
    m_readShared = shared;
}

const velk::ui::CommandMap* CBatteryTypeParametersView::GetCommandMap() const
{
    using Self = CBatteryTypeParametersView;
    static const velk::ui::CommandMap map{
        CDialog::GetCommandMap(),
        {velk::ui::OnCommandOf<Self>(IDC_BT_SHARED, CBN_SELCHANGE, &Self::OnCbnSelchangeComboSharedBattery),
         velk::ui::OnClicked<Self>(IDC_PB_RESET, &Self::OnReset)}};
    return &map;
}

BOOL CBatteryTypeParametersView::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The limits count characters, sign and point included: "-55.5" takes five and "28.0" four.
    LimitTexts(*this, {{IDC_BT_FLOAT_CHARGE, 5},
                       {IDC_BT_ELEVATED_CHARGE, 5},
                       {IDC_BT_CONNECT_VOLTAGE, 5},
                       {IDC_BT_BOOST_TRIGGER, 5},
                       {IDC_BT_NOMINAL_TEMP, 4},
                       {IDC_BT_COMP_MAX, 5},
                       {IDC_BT_COMP_MIN, 5},
                       {IDC_BT_COMP_SLOPE, 6}});
    return TRUE;
}

// Both pointers must be set whatever the revision, although the second record supplies values only
// from kParameters52Rev on.
void CBatteryTypeParametersView::DoDataExchange(velk::ui::CDataExchange* dx)
{
    if (m_batteryParameters == nullptr)
    {
        ::velk::ReportError(1, VELK_SOURCE_FILE, __LINE__, "m_batteryParameters != NULL");
        return;
    }
    if (m_batteryParameters3 == nullptr)
    {
        ::velk::ReportError(1, VELK_SOURCE_FILE, __LINE__, "m_batteryParameters3 != NULL");
        return;
    }
    Kolm_BatteryParameters& parameters = m_batteryParameters->parameters;
    // The type is worked out anew from the record at each exchange, so showing the page again
    // after the type changed displays the other entry, and a save goes to the entry selected at
    // that moment.
    const int selected = SelectedBatteryType(parameters);
    Kolm_BatteryType& type = parameters.batteryTypes[selected];
    const bool newer = Revision() >= kParameters52Rev;
    // From this revision float and elevated voltage come from one pair in the second record
    // instead of the type's own entry. The float range is narrower there: -56.0 lies within -57.0
    // to -48.0 but outside -55.5 to -51.0.
    if (newer)
    {
        ExchangeField(dx, IDC_BT_FLOAT_CHARGE, m_batteryParameters3->floatChargeVoltage, {-55.5, -51.0});
        ExchangeField(dx, IDC_BT_ELEVATED_CHARGE, m_batteryParameters3->elevatedChargeVoltage,
                      {-57.3, -55.5});
    }
    else
    {
        ExchangeField(dx, IDC_BT_FLOAT_CHARGE, type.chargingVoltage, {-57.0, -48.0});
        ExchangeField(dx, IDC_BT_ELEVATED_CHARGE, type.increasedChargeVoltage, {-57.3, -55.5});
    }
    ExchangeField(dx, IDC_BT_EQUALIZE_INTERVAL, type.equalizeChargeCyclicInterval, 0, 365);
    ExchangeField(dx, IDC_BT_EQUALIZE_TIME, type.equalizeChargeTime, 0, 24);
    ExchangeField(dx, IDC_BT_CONNECT_TIME, type.intermittentChargeConnectTime, 0, 72);
    ExchangeField(dx, IDC_BT_CONNECT_VOLTAGE, type.intermittentChargeConnectVoltage, {-53.0, -46.0});
    ExchangeField(dx, IDC_BT_DISCONNECT_TIME, type.intermittentChargeDisconnectTime, 0, 2400);
    ExchangeField(dx, IDC_BT_BOOST_TIME, type.boostChargeTime, 0, 48);
    ExchangeField(dx, IDC_BT_BOOST_TRIGGER, type.boostChargeTriggerVoltage, {-50.0, -42.0});
    ExchangeField(dx, IDC_BT_NOMINAL_TEMP, type.nominalTemp, {17.0, 28.0});
    ExchangeField(dx, IDC_BT_COMP_MAX, type.tempCompMaxVoltage, kCompensation);
    ExchangeField(dx, IDC_BT_COMP_MIN, type.tempCompMinVoltage, kCompensation);
    ExchangeField(dx, IDC_BT_COMP_SLOPE, type.tempCompVoltageSlope, {-10.0, 0.0});
    // Sorted, the list shows "No" before "Yes": the item is the shared value.
    static constexpr const char* kShared[] = {"Yes", "No"};
    // A nonzero flag counts as 1. After a save this local value is not copied back; the selection
    // handler has already put the choice in the record.
    int shared = m_batteryParameters->shared[selected] != 0 ? 1 : 0;
    ExchangeList(dx, IDC_BT_SHARED, kShared, shared);
    if (dx == nullptr || dx->m_bSaveAndValidate || dx->Failed())
        return;
    // Entry 0 is the one type that can be edited, which is why ResetData restores only that entry.
    const bool editable = parameters.chargingMode == 1 && parameters.batteryType == 0 && m_bfu && m_read;
    EnableControls(*this,
                   {IDC_BT_EQUALIZE_INTERVAL, IDC_BT_EQUALIZE_TIME, IDC_BT_CONNECT_TIME,
                    IDC_BT_CONNECT_VOLTAGE, IDC_BT_DISCONNECT_TIME, IDC_BT_BOOST_TIME, IDC_BT_BOOST_TRIGGER,
                    IDC_BT_NOMINAL_TEMP, IDC_BT_COMP_MAX, IDC_BT_COMP_MIN, IDC_BT_COMP_SLOPE, IDC_PB_RESET},
                   editable);
    // On newer stations these two fields need the second record as well, so they can stay disabled
    // while the rest of the type is editable.
    EnableControls(*this, {IDC_BT_FLOAT_CHARGE, IDC_BT_ELEVATED_CHARGE}, editable && (!newer || m_read52));
    const bool sharedShown = Revision() >= kSharedRev;
    ShowControls(*this, {IDC_BT_SHARED, IDC_BT_SHARED_LABEL}, sharedShown);
    // Sharing does not depend on the charging mode or the battery type, only on the BFU and on its
    // own record having been read.
    if (sharedShown)
        EnableControls(*this, {IDC_BT_SHARED}, m_bfu && m_readShared);
}

// Compares the entry's text rather than its position, so the result holds however the list is
// sorted.
void CBatteryTypeParametersView::OnCbnSelchangeComboSharedBattery()
{
    auto* const list = dynamic_cast<velk::ui::CComboBox*>(GetDlgItem(IDC_BT_SHARED));
    if (m_batteryParameters == nullptr || list == nullptr || list->GetCurSel() < 0)
        return;
    CString text;
    list->GetLBText(list->GetCurSel(), text);
    m_batteryParameters->shared[SelectedBatteryType(m_batteryParameters->parameters)] = text == "Yes" ? 1 : 0;
}

// Changes only the records; OnReset follows it with UpdateData(FALSE) to refresh the fields. The
// shared flags are left as they are.
void CBatteryTypeParametersView::ResetData()
{
    if (m_batteryParameters != nullptr)
        m_batteryParameters->parameters.batteryTypes[0] = m_savedParameters.parameters.batteryTypes[0];
    if (m_batteryParameters3 != nullptr)
    {
        m_batteryParameters3->elevatedChargeVoltage = m_savedParameters3.elevatedChargeVoltage;
        m_batteryParameters3->floatChargeVoltage = m_savedParameters3.floatChargeVoltage;
    }
}

void CBatteryTypeParametersView::OnReset()
{
    ResetData();
    UpdateData(FALSE);
}

bool CBatteryTypeParametersView::CheckUserInput()
{
    return CheckNumbers(*this, {IDC_BT_BOOST_TRIGGER, IDC_BT_FLOAT_CHARGE, IDC_BT_CONNECT_VOLTAGE,
                                IDC_BT_ELEVATED_CHARGE, IDC_BT_COMP_MIN, IDC_BT_COMP_MAX, IDC_BT_COMP_SLOPE});
}
