/*
 * Registers the delay entry for two unit classes and carries a delay from the edit field or from
 * an automation block to the unit's SetDelay. From the menu, ShowValues reads the unit and
 * StoreControls takes the field back. From automation, Operate puts the value into the dialog,
 * CheckMacroData tests it and OnMacroOK stores it. Both ways meet in Store, which picks the setter
 * by the unit's class.
 */
#include "velk/dialogs/antenna/define_delay_dialog.h"

#include "velk/objects/units/asu_cdu_rx.h"
#include "velk/objects/units/feeder.h"
#include "velk/operation/operation_support.h"
#include "velk/resources/define_dialog_resources.h"
#include "velk/resources/velk_resources.h"

#include "platform/ui/data_exchange.h"

using namespace velk::resources;

namespace
{

constexpr UINT kLocal = 2;

// The two registrations share these ids and flags and differ in the callback alone.
define_dialog::MenuEntry Entry(OperFunc callback)
{
    return {ID_DEFINE_DELAY,
            ID_DEFINE_DELAY_FOOTER,
            callback,
            kLocal,
            0,
            ID_DEFINE_FEEDER_AND_ESB_DELAY,
            ID_DEFINE_FEEDER_AND_ESB_DELAY_FOOTER};
}

const define_dialog::HelpGroup kHelpGroups[] = {
    {IDC_DELAY_EDIT, IDC_DELAY_EDIT},
    {IDC_DELAY_LABEL, IDC_DELAY_EDIT},
};

// The cabinet types whose feeders and links keep no delay.
bool KeepsDelays(CabinetType type)
{
    switch (type)
    {
    case ctGoba:
    case ctGupa:
    case ctHiva:
    case ctHodu:
        return false;
    default:
        return true;
    }
}

} // namespace

CDefineDelayDialog::CDefineDelayDialog() : CDefineDialog(IDD_DEFINE_DELAY)
{
    RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_DEFINE_DELAY);
}

void CDefineDelayDialog::InitOperations(int)
{
    // Worked out anew at each call, so the entries follow the IDB now open. Revision 43 gives
    // false on every cabinet type; revision 44 gives true except on the four types that
    // KeepsDelays turns down.
    const bool add = MainStructRevision() >= 44 && KeepsDelays(MainCabinetType());
    define_dialog::RegisterEntry<CFeederObj>(Row(), Entry(&OperateFeeder), add);
    define_dialog::RegisterEntry<CASU_CDU_RX_Obj>(Row(), Entry(&OperateRX_Link), add);
    InstallAutomationEntries();
}

void CDefineDelayDialog::OperateFeeder(CBaseObject* object)
{
    ShowFor(dynamic_cast<CFeederObj*>(object), define_dialog::ObjectName(object));
}

void CDefineDelayDialog::OperateRX_Link(CBaseObject* object)
{
    ShowFor(dynamic_cast<CASU_CDU_RX_Obj*>(object), define_dialog::ObjectName(object));
}

bool CDefineDelayDialog::Operate(CFeederObj* object, DWORD delay)
{
    return Automate(object, define_dialog::ObjectName(object),
                    [delay](CDefineDelayDialog& dialog)
                    {
                        // Both members are needed: CheckMacroData and ShowValues look at
                        // m_macroDelay, while Store writes m_delay. With the first alone,
                        // OnMacroOK would store whatever m_delay held before.
                        dialog.m_macroDelay = delay;
                        dialog.m_delay = delay;
                    });
}

void CDefineDelayDialog::InstallAutomationEntries()
{
    SetAutomationEntry(AutomationTarget::kDefineDelay,
                       [](CBaseObject* object, VelkRun& block, VelkResult&)
                       {
                           // The pointer form of any_cast gives null for a block of another type
                           // instead of throwing. Such a block, or an object that is not a feeder,
                           // makes the entry return false before a dialog is involved.
                           const auto* values = std::any_cast<VelkDefineDelayRun>(&block.values);
                           auto* const feeder = dynamic_cast<CFeederObj*>(object);
                           return values != nullptr && feeder != nullptr && Operate(feeder, values->delay);
                       });
}

// The value is unsigned, so the upper bound is enough: 0 and 10000 pass, 10001 is refused.
bool CDefineDelayDialog::CheckMacroData()
{
    // All bits set (-1) lies above the range too.
    if (m_macroDelay <= kMaxDelay)
        return true;
    return RefuseMacroData("Invalid delay value");
}

ServiceResult CDefineDelayDialog::OnMacroOK()
{
    VELK_TRACE_FUNCTION("CDefineDelayDialog::OnMacroOK()");
    if (!VELK_CHECK(m_object != NULL))
        VELK_ERROR_RETURN(srError);
    VELK_RETURN(Store());
}

// Whatever is not a feeder counts as kRX_Link, a null object included. Callers may therefore use
// static_cast after kFeeder but must still test the cast to the link class.
CDefineDelayDialog::Kind CDefineDelayDialog::KindOf() const
{
    return dynamic_cast<CFeederObj*>(m_object) != nullptr ? kFeeder : kRX_Link;
}

ServiceResult CDefineDelayDialog::Store()
{
    // Stays srError when the object is of neither class, so that case is reported like a failed
    // setter.
    ServiceResult result = srError;
    if (KindOf() == kFeeder)
        result = static_cast<CFeederObj*>(m_object)->SetDelay(static_cast<int>(m_delay));
    else if (auto* const link = dynamic_cast<CASU_CDU_RX_Obj*>(m_object))
        result = link->SetDelay(static_cast<int>(m_delay));
    return EndByResult(result, "Could not set delay value\r\n");
}

void CDefineDelayDialog::ShowValues()
{
    if (m_macro != 0)
        m_delay = m_macroDelay;
    else if (KindOf() == kFeeder)
    {
        // The feeder's getter fills a WORD and the link's an int, so each branch has its own
        // local. A failed read returns before m_delay or the edit field is touched.
        WORD delay = 0;
        if (static_cast<CFeederObj*>(m_object)->GetDelay(delay) != srOK)
            return;
        m_delay = delay;
    }
    else
    {
        int delay = 0;
        auto* const link = dynamic_cast<CASU_CDU_RX_Obj*>(m_object);
        if (link == nullptr || link->GetDelay(delay) != srOK)
            return;
        m_delay = static_cast<UINT>(delay);
    }
    UpdateData(FALSE);
}

void CDefineDelayDialog::StoreControls()
{
    // The exchange fails on a value outside the range set in DoDataExchange, and then nothing is
    // written to the unit.
    if (!UpdateData(TRUE))
        return;
    Store();
}

void CDefineDelayDialog::DoDataExchange(velk::ui::CDataExchange* dx)
{
    velk::ui::DDX_Text(dx, IDC_DELAY_EDIT, m_delay);
    // Has to follow the transfer, because it tests the m_delay that the line above has just read
    // from the field.
    velk::ui::DDV_MinMaxUInt(dx, m_delay, 0, kMaxDelay);
}

std::span<const define_dialog::HelpGroup> CDefineDelayDialog::HelpGroups() const
{
    return kHelpGroups;
}
