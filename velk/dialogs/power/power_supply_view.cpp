/*
 * Edits two independent station records, the supply values and the setup, each with its own
 * minimum revision, read flags and pair of copies: one as read, one being edited. OnInitDialog
 * picks the layout from the master cabinet's type and power system, and with it the range allowed
 * for the nominal voltage. That range, m_nominal, is shared state: the extended-range box and
 * ResetData change it, and DoDataExchange applies it at the next exchange. UpdateIdb compares the
 * copies and writes each record on its own.
 */
#include "velk/dialogs/power/power_supply_view.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/units/bfu.h"
#include "velk/objects/object_manager.h"
#include "velk/resources/power_battery_resources.h"

#include "general/conv_tables.h"
#include "general/user_info.h"
#include "platform/ui/controls.h"

using namespace velk::resources;
using namespace power_battery;

namespace
{

constexpr StructRev kPowerRecordsRev = 171;
constexpr StructRev kSetupRev = 196;
// The cabinets whose power system 42 has a setup to choose.
constexpr CabinetType kSetupCabinets[] = {ctKaluRUS, ctKaluRUG, ctJufeRUS, ctJufeRUG};
constexpr PowerSystemType kSetupPowerSystem = pst100_250VACOptionalBackup0_4BFUs;
// Subtracted from a control's top in client coordinates: one at 100 moves up to 59.
constexpr int kCompactShift = 41;
// OnSetupChange stores the selected index as it is, so the order of these texts decides the stored
// number: 0 for "Parallel", 1 for "Multiple".
constexpr const char* kSetups[] = {"Parallel", "Multiple"};
constexpr const char* kExtendedQuestion =
    "Values outside the normal range may damage the PSU.Do you really want to continue?";

// Covers the two overvoltage values as well, although DoDataExchange has no field for them. They
// travel in the working copy as read, because the record is written whole.
bool Differs(const Kolm_PowerSupply& a, const Kolm_PowerSupply& b)
{
    return a.nominalVoltage != b.nominalVoltage || a.overvoltageCeaseOffset != b.overvoltageCeaseOffset ||
           a.overvoltageLevel != b.overvoltageLevel ||
           a.undervoltageCeaseOffset != b.undervoltageCeaseOffset ||
           a.undervoltageLevel != b.undervoltageLevel;
}

bool IsPlus24Vdc(PowerSystemType powerSystem)
{
    // The decision hangs on the table's exact text; rewording that entry would take the
    // extended-range choice off the page.
    return g_powerSystemTypeConvTableObj.ID_ToText(powerSystem, CT_PLAIN_LOOKUP) == "+24 VDC";
}

// A PSU is there, and, while connected, no BFU is expected.
bool NominalEditable()
{
    CObjectManager* const manager = CObjectManager::Get();
    CApp* const app = App();
    if (manager == nullptr || app == nullptr || manager->GetPSU_Obj(0) == nullptr)
        return false;
    // Without a connection the BFU check is skipped, and having a PSU is enough.
    if (VelkState() != oms_kolm_velk_state_connected)
        return true;
    // The loop ends at the first index without a BFU object. One expected BFU among them locks the
    // field.
    for (int n = 0; CBFU_Obj* const bfu = manager->GetBFU_Obj(n); ++n)
        if (app->IsExpected(ftBFU, BYTE(bfu->GetIndex()), CString()))
            return false;
    return true;
}

} // namespace

CPowerSupplyView::CPowerSupplyView(velk::ui::CWnd* parent) : CDialog(IDD_POWER_SUPPLY, parent)
{
    CApp* const app = App();
    const StructRev rev = Revision();
    if (app != nullptr && rev >= kPowerRecordsRev)
    {
        m_supplyRead = app->GetPowerSupply(&m_idbSupply) == srOK;
        m_supplyFailed = !m_supplyRead;
        if (m_supplyFailed)
            m_idbSupply = Kolm_PowerSupply();
        m_supply = m_idbSupply;
    }
    if (app != nullptr && rev >= kSetupRev)
    {
        m_setupRead = app->GetKolm_PowerSystemSetup(&m_idbSetup) == srOK;
        m_setupFailed = !m_setupRead;
        // Setup 1 stands in after a failed read, but with m_setupRead false it is never written.
        if (m_setupFailed)
            m_idbSetup = Kolm_PowerSystemSetup{1};
        m_setup = m_idbSetup;
    }
}

CString CPowerSupplyView::ReadFailures() const
{
    CString lines;
    if (m_supplyFailed)
        lines += "Could not read power supply data.\r\n";
    if (m_setupFailed)
        lines += "Could not read power system setup.\r\n";
    return lines;
}

const velk::ui::CommandMap* CPowerSupplyView::GetCommandMap() const
{
    using Self = CPowerSupplyView;
    static const velk::ui::CommandMap map{
        CDialog::GetCommandMap(),
        {EditChangeEntry<Self>(IDC_PS_NOMINAL), EditChangeEntry<Self>(IDC_PS_CEASE_OFFSET),
         EditChangeEntry<Self>(IDC_PS_ALARM_LEVEL),
         velk::ui::OnClicked<Self>(IDC_PS_EXTENDED_RANGE, &Self::OnExtendedRange),
         velk::ui::OnCommandOf<Self>(IDC_PS_SETUP, CBN_SELCHANGE, &Self::OnSetupChange),
         velk::ui::OnClicked<Self>(IDC_PB_RESET, &Self::OnReset)}};
    return &map;
}

BOOL CPowerSupplyView::OnInitDialog()
{
    CDialog::OnInitDialog();
    LimitTexts(*this, {{IDC_PS_NOMINAL, 5}, {IDC_PS_CEASE_OFFSET, 3}, {IDC_PS_ALARM_LEVEL, 5}});
    EnableControls(*this, {IDC_PS_NOMINAL}, m_supplyRead && NominalEditable());
    EnableControls(*this, {IDC_PS_CEASE_OFFSET, IDC_PS_ALARM_LEVEL}, m_supplyRead);
    CObjectManager* const manager = CObjectManager::Get();
    CIDB_Obj* const idb = manager != nullptr ? manager->GetIDB_Obj() : nullptr;
    // Without an IDB object the fallbacks match no setup cabinet and not the setup power system,
    // so the setup list ends up disabled.
    const CabinetType cabinetType =
        idb != nullptr ? idb->GetCurrentCabinetType(CIDB_Obj::kMasterCabinet) : ctUnknown;
    const PowerSystemType powerSystem =
        idb != nullptr ? idb->GetPowerSystem(CIDB_Obj::kMasterCabinet) : pstNoPowerSystem;
    const bool setupCabinet = std::find(std::begin(kSetupCabinets), std::end(kSetupCabinets), cabinetType) !=
                              std::end(kSetupCabinets);
    // All three conditions must hold: a listed cabinet at revision 195 still gets its setup list
    // disabled below.
    if (setupCabinet && powerSystem == kSetupPowerSystem && Revision() >= kSetupRev)
    {
        EnableControls(*this, {IDC_PS_SETUP}, m_setupRead);
        CompactLayout();
        return TRUE;
    }
    EnableControls(*this, {IDC_PS_SETUP}, false);
    if (IsPlus24Vdc(powerSystem))
    {
        m_nominal = kNormalNominal;
        ShowControls(*this, {IDC_PS_EXTENDED_RANGE, IDC_PS_GROUP}, true);
        // ResetData replaces the normal range just set with the extended one, and ticks the box,
        // when the stored voltage calls for it.
        ResetData();
    }
    else
        CompactLayout();
    return TRUE;
}

// Closes the gap left by the hidden range controls. The shift is relative to where each control
// stands, so a second call on the same window would move them up again; OnInitDialog reaches it at
// most once.
void CPowerSupplyView::CompactLayout()
{
    m_nominal = kExtendedNominal;
    ShowControls(*this, {IDC_PS_EXTENDED_RANGE, IDC_PS_GROUP}, false);
    for (const int id : {IDC_PS_CEASE_OFFSET_LABEL, IDC_PS_CEASE_OFFSET, IDC_PS_ALARM_LEVEL_LABEL,
                         IDC_PS_ALARM_LEVEL, IDC_PS_SETUP_LABEL, IDC_PS_SETUP, IDC_PB_RESET})
    {
        velk::ui::CWnd* const control = GetDlgItem(id);
        if (control == nullptr)
            continue;
        velk::ui::CRect place;
        control->GetWindowRect(&place);
        // GetWindowRect answers in screen coordinates, while SetWindowPos places a child window in
        // its parent's client coordinates.
        ScreenToClient(&place);
        control->SetWindowPos(nullptr, place.left, place.top - kCompactShift, 0, 0,
                              SWP_NOSIZE | SWP_NOZORDER);
    }
}

void CPowerSupplyView::DoDataExchange(velk::ui::CDataExchange* dx)
{
    // Keeps OnEditChange from taking the notifications raised by filling the fields for edits by
    // the user.
    m_exchanging = true;
    ExchangeField(dx, IDC_PS_NOMINAL, m_supply.nominalVoltage, m_nominal);
    ExchangeField(dx, IDC_PS_CEASE_OFFSET, m_supply.undervoltageCeaseOffset, {0.0, 5.0});
    ExchangeField(dx, IDC_PS_ALARM_LEVEL, m_supply.undervoltageLevel, {-48.0, -38.0});
    ExchangeList(dx, IDC_PS_SETUP, kSetups, m_setup.setupValue);
    m_exchanging = false;
}

void CPowerSupplyView::OnEditChange(UINT id)
{
    if (!m_exchanging && m_lastEdited != nullptr)
        *m_lastEdited = int(id);
}

void CPowerSupplyView::OnSetupChange()
{
    if (auto* const list = dynamic_cast<velk::ui::CComboBox*>(GetDlgItem(IDC_PS_SETUP)))
        m_setup.setupValue = list->GetCurSel();
}

void CPowerSupplyView::OnExtendedRange()
{
    if (IsDlgButtonChecked(IDC_PS_EXTENDED_RANGE) != BST_CHECKED)
    {
        m_nominal = kNormalNominal;
        return;
    }
    // "No" is the default button, so pressing Enter straight away does not widen the range.
    if (DisplayUserInfo(kExtendedQuestion, MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) == IDYES)
    {
        m_nominal = kExtendedNominal;
        return;
    }
    // The click has already ticked the box, so a refusal has to untick it to match the normal
    // range.
    CheckDlgButton(IDC_PS_EXTENDED_RANGE, BST_UNCHECKED);
    m_nominal = kNormalNominal;
}

// Fits the range to a value that comes from the record, without asking the user: a stored extended
// voltage must be accepted by the exchange.
void CPowerSupplyView::SetRangeFor(double nominal)
{
    const bool extended = IsExtendedNominal(nominal);
    m_nominal = extended ? kExtendedNominal : kNormalNominal;
    // ResetData is public, so the range is set even where there is no box to tick.
    if (GetDlgItem(IDC_PS_EXTENDED_RANGE) != nullptr)
        CheckDlgButton(IDC_PS_EXTENDED_RANGE, extended ? BST_CHECKED : BST_UNCHECKED);
}

void CPowerSupplyView::ResetData()
{
    m_supply = m_idbSupply;
    m_setup = m_idbSetup;
    // Must follow the copy above, since the range is derived from the restored voltage.
    SetRangeFor(m_supply.nominalVoltage);
}

void CPowerSupplyView::OnReset()
{
    ResetData();
    // Comes after ResetData so that the fields are filled from the restored values and under the
    // matching range.
    UpdateData(FALSE);
}

bool CPowerSupplyView::CheckUserInput()
{
    return CheckNumbers(*this, {IDC_PS_NOMINAL, IDC_PS_CEASE_OFFSET, IDC_PS_ALARM_LEVEL});
}

void CPowerSupplyView::UpdateIdb(CString& errors)
{
    CApp* const app = App();
    if (app == nullptr)
        return;
    // The && chain calls the setter last, so an unread or unchanged record causes neither a write
    // nor an error line. A failure here does not stop the setup below from being stored.
    if (m_supplyRead && Differs(m_supply, m_idbSupply) && app->SetPowerSupply(&m_supply) != srOK)
        errors += "Could not store power supply data.\r\n";
    if (m_setupRead && m_setup.setupValue != m_idbSetup.setupValue &&
        app->SetKolm_PowerSystemSetup(&m_setup) != srOK)
        errors += "Could not store power system setup.\r\n";
}
