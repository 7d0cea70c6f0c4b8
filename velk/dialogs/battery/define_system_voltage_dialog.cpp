/*
 * Edits the system voltage of one or two cabinets and writes the accepted values back into the map
 * the caller passed in. A slot number, 0 or 1, ties together a listed object, an edit field and an
 * entry of the global g_systemVoltage, while the map is keyed by the object's GetIndex(), so each
 * transfer matches keys against slots. Opening the page ends in OnReset, which carries the map to
 * the fields. On the way back CheckUserInput tests that the texts are numbers, and SaveData checks
 * them against the charging mode before storing them.
 */
#include "velk/dialogs/battery/define_system_voltage_dialog.h"

#include "velk/dialogs/define_dialog.h"
#include "velk/facade/app.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/units/battery.h"
#include "velk/objects/units/cabinet.h"
#include "velk/objects/units/cabinet_sub.h"
#include "velk/resources/battery_parameters_resources.h"
#include "velk/resources/define_dialog_resources.h"

#include "general/user_info.h"
#include "platform/ui/command_map.h"
#include "platform/ui/data_exchange.h"

#include <cstdlib>

using namespace velk::resources;

namespace
{

constexpr int kField[2] = {IDC_SYSTEM_VOLTAGE, IDC_SYSTEM_VOLTAGE2};
// The dependency ways of an energy control unit that lead to its batteries.
constexpr BYTE kBatteryWays[] = {10, 11};

} // namespace

CDefineSystemVoltageDialog::CDefineSystemVoltageDialog(BatteryPassiveDataMap* records,
                                                       SystemVoltageMap* systemVoltages,
                                                       ServiceDate* serviceDates, velk::ui::CWnd* parent)
    : CBatteryParametersDialog(records, systemVoltages, serviceDates, parent, IDD_DEFINE_SYSTEM_VOLTAGE)
{
}

// The objects must be set before the page opens, because OnInitDialog decides from them what is
// enabled and shown.
void CDefineSystemVoltageDialog::SetCabinetObj(const SystemVoltageObjects& objects)
{
    m_objects = objects;
}

std::vector<CBaseObject*> CDefineSystemVoltageDialog::List() const
{
    std::vector<CBaseObject*> list;
    // The two kinds are not mixed: a single cabinet-sub object is enough to leave the cabinet
    // objects out. Pointers are copied here, not the objects.
    if (!m_objects.cabinetSubs.empty())
        list.assign(m_objects.cabinetSubs.begin(), m_objects.cabinetSubs.end());
    else
        list.assign(m_objects.cabinets.begin(), m_objects.cabinets.end());
    // Only the first two take part.
    if (list.size() > 2)
        list.resize(2);
    return list;
}

const velk::ui::CommandMap* CDefineSystemVoltageDialog::GetCommandMap() const
{
    using Self = CDefineSystemVoltageDialog;
    // Built on the first call and shared by all instances, so the returned address stays valid
    // after the call.
    static const velk::ui::CommandMap map{CDialog::GetCommandMap(),
                                          {velk::ui::OnClicked<Self>(IDC_DEFINE_RESET, &Self::OnReset)}};
    return &map;
}

BOOL CDefineSystemVoltageDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    const std::vector<CBaseObject*> list = List();
    // A station that keeps no system voltage the technician may set: nothing to edit or check.
    if (list.empty())
    {
        for (const int id : {int(IDC_CABINET_GROUP), int(IDC_SYSTEM_VOLTAGE_LABEL), int(IDC_SYSTEM_VOLTAGE),
                             int(IDC_CABINET_GROUP2), int(IDC_SYSTEM_VOLTAGE2_LABEL),
                             int(IDC_SYSTEM_VOLTAGE2), int(IDC_DEFINE_RESET)})
            EnableCtrl(id, false);
        return TRUE;
    }
    if (!m_systemVoltages->empty())
    {
        CString name;
        list[0]->GetName(name);
        SetDlgItemText(IDC_CABINET_GROUP, name);
        for (const int id : {IDC_CABINET_GROUP2, IDC_SYSTEM_VOLTAGE2_LABEL, IDC_SYSTEM_VOLTAGE2})
            GetDlgItem(id)->ShowWindow(list.size() > 1 ? SW_SHOW : SW_HIDE);
        if (list.size() > 1)
        {
            list[1]->GetName(name);
            SetDlgItemText(IDC_CABINET_GROUP2, name);
        }
    }
    if (list.size() < 2)
    {
        const velk::ui::CRect box = PlaceOf(IDC_CABINET_GROUP);
        PlaceReset(box.right, box.bottom);
    }
    OnReset();
    return TRUE;
}

void CDefineSystemVoltageDialog::OnReset()
{
    const std::vector<CBaseObject*> list = List();
    if (list.empty())
        return;
    // A key that matches no listed object is passed over, and a slot without a key keeps its
    // earlier global value.
    for (const auto& [key, volts] : *m_systemVoltages)
        for (size_t slot = 0; slot < list.size(); ++slot)
            if (list[slot]->GetIndex() == key)
            {
                CString text;
                text.Format("%.1f", static_cast<double>(volts));
                SetDlgItemText(kField[slot], text);
                g_systemVoltage[slot] = volts;
            }
    // The exchange writes both globals to the fields, so the hidden second field of a one-cabinet
    // page holds a number too. CheckUserInput reads both fields and depends on that.
    UpdateData(FALSE);
}

void CDefineSystemVoltageDialog::DoDataExchange(velk::ui::CDataExchange* dx)
{
    if (List().empty())
        return;
    velk::ui::DDX_Text(dx, IDC_SYSTEM_VOLTAGE, g_systemVoltage[0]);
    velk::ui::DDX_Text(dx, IDC_SYSTEM_VOLTAGE2, g_systemVoltage[1]);
}

bool CDefineSystemVoltageDialog::CheckUserInput()
{
    if (List().empty())
        return true;
    for (int slot = 0; slot < 2; ++slot)
    {
        const CString text = GetDlgItemText(kField[slot]);
        if (!IsValidNumber(text))
        {
            FailField(kField[slot], "Please enter a valid number.");
            return false;
        }
        g_systemVoltage[slot] = std::strtof(text.GetString(), nullptr);
    }
    return true;
}

// Stops at the first refused field. Values accepted before it are already in the map by then.
bool CDefineSystemVoltageDialog::SaveData()
{
    const std::vector<CBaseObject*> list = List();
    for (auto& [key, volts] : *m_systemVoltages)
        for (size_t slot = 0; slot < list.size(); ++slot)
        {
            if (list[slot]->GetIndex() != key)
                continue;
            // GetChargingMode needs a record to read into; its content is not used here.
            BatteryPassiveData scratch;
            const int mode = GetChargingMode(static_cast<int>(slot), scratch);
            float value = 0.0f;
            if (!ValidValue(key, mode, GetDlgItemText(kField[slot]), kField[slot], value))
                return false;
            volts = value;
        }
    return true;
}

int CDefineSystemVoltageDialog::GetChargingMode(int slot, BatteryPassiveData& scratch)
{
    CObjectManager* const manager = CObjectManager::Get();
    CApp* const app = CObjectManager::GetApp();
    // A station without that energy control unit has no batteries on its ways.
    if (app == nullptr || manager->GetECU_Obj(slot) == nullptr)
        return -1;
    int modes[2] = {-1, -1};
    for (int way = 0; way < 2; ++way)
    {
        // The second way starts from the first way's mode, so a way without batteries does not
        // count as a difference. With mode 1 on the first way and no battery on the second,
        // CombinedChargingMode gets 1 and 1.
        if (way == 1)
            modes[1] = modes[0];
        CArray<FuncId, FuncId> units;
        app->GetDependencyWay(ftECU, static_cast<unsigned>(slot), kBatteryWays[way], units);
        for (int i = 0; i < units.GetSize(); ++i)
        {
            const FuncId unit = units[i];
            if (unit.funcType != ftBATTERY || !app->IsExpected(ftBATTERY, unit.instance, CString()))
                continue;
            // A battery whose parameters cannot be read leaves the mode as it was. Among several
            // on one way, the last one read sets it.
            if (app->GetBatteryParameters(unit.instance, &scratch) == srOK)
                modes[way] = scratch.field6;
        }
    }
    return CombinedChargingMode(modes[0], modes[1]);
}

bool CDefineSystemVoltageDialog::ValidValue(int cabinet, int mode, const CString& text, int controlId,
                                            float& value)
{
    CObjectManager* const manager = CObjectManager::Get();
    CApp* const app = CObjectManager::GetApp();
    bool expected = false;
    const int batteries = manager != nullptr ? manager->GetNoOfRU(ftBATTERY) : 0;
    for (int i = 0; app != nullptr && i < batteries; ++i)
    {
        CBatteryObj* const battery = manager->GetBatteryObj(i);
        if (battery == nullptr || !battery->IsExpected())
            continue;
        Position position;
        app->GetPosition(ftBATTERY, battery->GetIndex(), position);
        // One expected battery standing in this cabinet is enough; the flag then selects the
        // permitted range together with the mode.
        expected = expected || int(position.cabinet) == cabinet;
    }
    const int state = manager != nullptr ? manager->GetVelk_State() : 0;
    // A connected station must also have the capability, while the local state needs none. In the
    // other states the flag is false.
    const bool mayBeSet =
        (state == oms_kolm_velk_state_connected && define_dialog::StationHas(kcSystemVoltage)) ||
        state == oms_kolm_velk_state_local;
    const SystemVoltageVerdict verdict =
        CheckSystemVoltage(text, SystemVoltageRange(expected, mode), mode, mayBeSet);
    if (!verdict.accepted)
    {
        FailField(controlId, verdict.message);
        return false;
    }
    value = verdict.volts;
    return true;
}
