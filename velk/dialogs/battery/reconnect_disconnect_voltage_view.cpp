#include "velk/dialogs/battery/reconnect_disconnect_voltage_view.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/station_objects.h"
#include "velk/objects/units/battery.h"
#include "velk/facade/app_call.h"
#include "velk/resources/battery_parameters_resources.h"
#include "velk/resources/define_dialog_resources.h"

#include "general/user_info.h"
#include "platform/ui/command_map.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"

#include <cstdlib>
#include <iterator>

using namespace velk::resources;

namespace
{

// The fields by VoltageField code (1-6).
constexpr int kFieldOfCode[] = {0,         IDC_PRIORITIZED, IDC_MAIN, IDC_RECONNECT, IDC_PRIORITIZED2,
                                IDC_MAIN2, IDC_RECONNECT2};
// Each group's fields: prioritized, main, reconnect.
constexpr int kGroupFields[2][3] = {{IDC_PRIORITIZED, IDC_MAIN, IDC_RECONNECT},
                                    {IDC_PRIORITIZED2, IDC_MAIN2, IDC_RECONNECT2}};
constexpr int kFirstGroup[] = {IDC_BATTERY_GROUP1,  IDC_PRIORITIZED_LABEL, IDC_MAIN_LABEL,
                               IDC_RECONNECT_LABEL, IDC_PRIORITIZED,       IDC_MAIN,
                               IDC_RECONNECT};
constexpr int kSecondGroup[] = {IDC_BATTERY_GROUP2,   IDC_PRIORITIZED2_LABEL, IDC_MAIN2_LABEL,
                                IDC_RECONNECT2_LABEL, IDC_PRIORITIZED2,       IDC_MAIN2,
                                IDC_RECONNECT2};
// The order in which the fields must hold numbers.
constexpr int kNumberOrder[] = {IDC_MAIN,         IDC_MAIN2,     IDC_PRIORITIZED,
                                IDC_PRIORITIZED2, IDC_RECONNECT, IDC_RECONNECT2};

constexpr StructRev kBackupTestRev = 94;

bool BdmPresent()
{
    CObjectManager* const manager = CObjectManager::Get();
    return manager != nullptr && manager->GetNoOfRU(ftBDM) > 0;
}

// The text's number as the range check reads it.
double Number(const CString& text)
{
    return std::strtod(text.GetString(), nullptr);
}

void ExchangeVoltage(velk::ui::CDataExchange* dx, int id, CString& text, double low, double high)
{
    velk::ui::DDX_Text(dx, id, text);
    if (dx->m_bSaveAndValidate)
        velk::ui::DDV_MinMaxDouble(dx, Number(text), low, high);
}

} // namespace

CReconnectDisconnectVoltageView::CReconnectDisconnectVoltageView(BatteryPassiveDataMap* records,
                                                                 SystemVoltageMap* systemVoltages,
                                                                 ServiceDate* serviceDates,
                                                                 velk::ui::CWnd* parent)
    : CBatteryParametersDialog(records, systemVoltages, serviceDates, parent,
                               IDD_RECONNECT_DISCONNECT_VOLTAGE)
{
}

const velk::ui::CommandMap* CReconnectDisconnectVoltageView::GetCommandMap() const
{
    using Self = CReconnectDisconnectVoltageView;
    static const velk::ui::CommandMap map{CDialog::GetCommandMap(),
                                          {velk::ui::OnClicked<Self>(IDC_DEFINE_RESET, &Self::OnReset)}};
    return &map;
}

BOOL CReconnectDisconnectVoltageView::OnInitDialog()
{
    CDialog::OnInitDialog();
    LayOutGroups({kFirstGroup, kSecondGroup, IDC_RECONNECT});
    OnReset();
    return TRUE;
}

void CReconnectDisconnectVoltageView::OnReset()
{
    const bool bdm = BdmPresent();
    for (int group = 0; group < 2; ++group)
    {
        const BatteryPassiveData* const record = RecordOf(group);
        if (record == nullptr)
            break;
        if (bdm)
        {
            if (velk::ui::CWnd* const main = GetDlgItem(kGroupFields[group][1]))
            {
                GotoDlgCtrl(main);
                if (auto* edit = dynamic_cast<velk::ui::CEdit*>(main))
                    edit->SetSel(0, -1);
            }
            EnableCtrl(kGroupFields[group][0], false);
        }
        m_prioritized[group].Format("%.1f", record->field1 / 10.0);
        m_main[group].Format("%.1f", record->field2 / 10.0);
        m_reconnect[group].Format("%.1f", record->field3 / 10.0);
    }
    UpdateData(FALSE);
}

BOOL CReconnectDisconnectVoltageView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == EN_SETFOCUS)
        for (int code = vfPrioritized; code <= vfReconnect2; ++code)
            if (kFieldOfCode[code] == static_cast<int>(LOWORD(wParam)))
                m_lastFocused = code;
    return CBatteryParametersDialog::OnCommand(wParam, lParam);
}

void CReconnectDisconnectVoltageView::DoDataExchange(velk::ui::CDataExchange* dx)
{
    const int groups = SecondGroupShown() ? 2 : 1;
    for (int group = 0; group < groups; ++group)
    {
        ExchangeVoltage(dx, kGroupFields[group][0], m_prioritized[group], 20.0, 23.8);
        ExchangeVoltage(dx, kGroupFields[group][1], m_main[group], 20.2, 24.0);
        ExchangeVoltage(dx, kGroupFields[group][2], m_reconnect[group], 24.0, 26.0);
    }
}

bool CReconnectDisconnectVoltageView::CheckUserInput()
{
    return FieldsHoldNumbers(kNumberOrder, kSecondGroup);
}

bool CReconnectDisconnectVoltageView::CheckLegalValues(const BatteryPassiveData& values, int groupKey)
{
    CObjectManager* const manager = CObjectManager::Get();
    CIDB_Obj* const idb = manager != nullptr ? manager->GetIDB_Obj() : nullptr;
    std::optional<BackupTestStop> stop;
    if (idb != nullptr && idb->GetStructRev() >= kBackupTestRev)
    {
        BatteryBackupTimeTestParameters test;
        CKolm_Obj* const kolm = manager->GetKolmObj();
        if (kolm == nullptr || kolm->GetBatteryBackupTimeTestParameters(test) != srOK ||
            !facade::NoErrorPending())
            return false;
        bool expected = false;
        for (int i = 0; i < manager->GetNoOfRU(ftBATTERY); ++i)
            if (CBatteryObj* const battery = manager->GetBatteryObj(i);
                battery != nullptr && battery->GetIndex() == groupKey)
                expected = battery->IsExpected();
        stop = BackupTestStop{expected && test.testEnabled == 1, test.stopVoltage};
    }
    // The controls' group of the record decides the fields to focus, as it decided those read.
    const auto record = m_records->find(groupKey);
    const int group = record != m_records->end() ? static_cast<int>(std::distance(m_records->begin(), record))
                                                 : (groupKey > 1 ? 1 : 0);
    const VoltageVerdict verdict = CheckLegalVoltages({values.field1, values.field2, values.field3},
                                                      group * 2, m_lastFocused, BdmPresent(), stop);
    if (verdict.legal)
        return true;
    FailField(kFieldOfCode[verdict.focus], verdict.message);
    return false;
}

bool CReconnectDisconnectVoltageView::StoreGroups()
{
    int group = 0;
    for (auto& [key, record] : *m_records)
    {
        if (group > 1)
            break;
        BatteryPassiveData values = *record;
        if (!GetBatteryValues(kGroupFields[group][0], values.field1) ||
            !GetBatteryValues(kGroupFields[group][1], values.field2) ||
            !GetBatteryValues(kGroupFields[group][2], values.field3))
            return false;
        if (!CheckLegalValues(values, key))
            return false;
        record->field1 = values.field1;
        record->field2 = values.field2;
        record->field3 = values.field3;
        ++group;
    }
    return true;
}
