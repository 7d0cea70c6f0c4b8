/*
 * Shows and sets the loss of eight unit classes through one dialog. The class list in Loss serves
 * twice, for the menu registration and for finding the getter or setter, so a cable class added
 * there gets both. ReadLoss and WriteLoss are thin fronts of LossCall, which tries the cable
 * classes first and then the feeder and the RX link. Automation comes in through LossEntry and
 * Operate, which leave the value in m_macroValues. StoreValues closes the dialog once a write has
 * succeeded.
 */
#include "velk/dialogs/antenna/define_loss_dialog.h"

#include "velk/objects/units/asu_cdu_rx.h"
#include "velk/objects/units/cabcabhl.h"
#include "velk/objects/units/cabhlin.h"
#include "velk/objects/units/cabhlout.h"
#include "velk/objects/units/feeder.h"
#include "velk/objects/units/feeder_cable.h"
#include "velk/objects/units/hlouhlin.h"
#include "velk/objects/units/rru_rxbp_cable.h"
#include "velk/operation/operation_support.h"
#include "velk/resources/define_dialog_resources.h"
#include "velk/resources/velk_resources.h"

#include "general/conv_tables.h"

using namespace velk::resources;

namespace
{

constexpr UINT kLocal = 2;

using V = CDefineLossDialog::Values;
const define_dialog::Field<V> kFields[] = {
    define_dialog::FieldOf<&V::loss>(IDC_LOSS_EDIT, -CDefineLossDialog::kMaxLoss, CDefineLossDialog::kMaxLoss,
                                     {IDS_ILLEGAL_LOSS}, 3),
};

const define_dialog::HelpGroup kHelpGroups[] = {
    {IDC_LOSS_EDIT, IDC_LOSS_EDIT},
    {IDC_LOSS_LABEL, IDC_LOSS_EDIT},
};

// Returns whether the object is of this class, not whether the call worked; that is in result,
// which stays untouched when the class does not match. A non-null read selects the getter,
// otherwise write must point to the value to set.
template <class Cable>
bool CableCall(CRU_PassiveObj* object, double* read, const double* write, ServiceResult& result)
{
    auto* const cable = dynamic_cast<Cable*>(object);
    if (cable == nullptr)
        return false;
    result = read != nullptr ? cable->GetCableLoss(*read) : cable->SetCableLoss(*write);
    return true;
}

// The loss cables, which keep the loss as the cable-loss parameter of their first function, and the
// units that keep it as a parameter of their own: every class that takes the entry, in its
// registration order (the RX link has no automation target).
template <class... Cables> struct LossClasses
{
    template <class... Units> static void Register(const define_dialog::Variant& row, bool add)
    {
        // Operate is overloaded; the callback type in MenuEntry selects the version that takes a
        // CBaseObject.
        const define_dialog::MenuEntry entry{ID_DEFINE_LOSS, ID_DEFINE_LOSS_FOOTER,
                                             &CDefineLossDialog::Operate, kLocal};
        (define_dialog::RegisterEntry<Cables>(row, entry, add), ...);
        (define_dialog::RegisterEntry<Units>(row, entry, add), ...);
    }

    static bool CallCable(CRU_PassiveObj* object, double* read, const double* write, ServiceResult& result)
    {
        // The fold stops at the first class that matches, even if its getter or setter failed, so
        // no second class is tried on the same object.
        return (CableCall<Cables>(object, read, write, result) || ...);
    }
};
using Loss = LossClasses<CHLOUT_HLIN_CableObj, CCAB_CAB_HLIO_CableObj, CFeederCableObj, CCAB_HLOUT_CableObj,
                         CCAB_HLIN_CableObj, CRRU_RXBP_CableObj>;

// Exactly one of read and write is to be non-null. Writing 1.5 to a feeder, for instance: read is
// null, the six cable casts fail, and SetLoss gets 1.5. A null object fails every cast and ends as
// srError.
ServiceResult LossCall(CRU_PassiveObj* object, double* read, const double* write)
{
    ServiceResult result = srError;
    if (Loss::CallCable(object, read, write, result))
        return result;
    if (auto* const feeder = dynamic_cast<CFeederObj*>(object))
        return read != nullptr ? feeder->GetLoss(*read) : feeder->SetLoss(*write);
    if (auto* const link = dynamic_cast<CASU_CDU_RX_Obj*>(object))
        return read != nullptr ? link->GetLoss(*read) : link->SetLoss(*write);
    return result;
}

// Ties an automation target to one class. The Operate it calls takes any passive unit, so this
// cast is what makes a target refuse an object of another class.
template <class Unit> AutomationEntry LossEntry()
{
    return [](CBaseObject* object, VelkRun& block, VelkResult&)
    {
        const auto* values = std::any_cast<VelkDefineLossRun>(&block.values);
        auto* const unit = dynamic_cast<Unit*>(object);
        return values != nullptr && unit != nullptr && CDefineLossDialog::Operate(unit, values->loss);
    };
}

} // namespace

CDefineLossDialog::CDefineLossDialog() : CDefineDialog(IDD_DEFINE_LOSS)
{
    RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_DEFINE_LOSS);
}

void CDefineLossDialog::InitOperations(int)
{
    // The cable classes come from the alias; the feeder and the RX link are named here because
    // their loss is reached in another way. The flag is the same for all eight.
    Loss::Register<CFeederObj, CASU_CDU_RX_Obj>(Row(), MainCabinetType() != ctHodu);
    InstallAutomationEntries();
}

void CDefineLossDialog::Operate(CBaseObject* object)
{
    ShowFor(dynamic_cast<CRU_PassiveObj*>(object), define_dialog::ObjectName(object));
}

bool CDefineLossDialog::Operate(CRU_PassiveObj* object, double loss)
{
    return Automate(object, define_dialog::ObjectName(object),
                    [loss](CDefineLossDialog& dialog) { dialog.m_macroValues.loss = loss; });
}

void CDefineLossDialog::InstallAutomationEntries()
{
    using T = AutomationTarget;
    SetAutomationEntry(T::kLossHLOUT_HLIN, LossEntry<CHLOUT_HLIN_CableObj>());
    SetAutomationEntry(T::kLossCAB_CAB_HLIO, LossEntry<CCAB_CAB_HLIO_CableObj>());
    // CFeederObj and CFeederCableObj are different units with similar names: this target takes the
    // feeder itself, kLossFeederCable below takes its cable.
    SetAutomationEntry(T::kLossFeeder, LossEntry<CFeederObj>());
    SetAutomationEntry(T::kLossCAB_HLIN, LossEntry<CCAB_HLIN_CableObj>());
    SetAutomationEntry(T::kLossCAB_HLOUT, LossEntry<CCAB_HLOUT_CableObj>());
    SetAutomationEntry(T::kLossFeederCable, LossEntry<CFeederCableObj>());
    SetAutomationEntry(T::kLossRRU_RXBP, LossEntry<CRRU_RXBP_CableObj>());
}

ServiceResult CDefineLossDialog::ReadLoss(CRU_PassiveObj* object, double& loss)
{
    return LossCall(object, &loss, nullptr);
}

ServiceResult CDefineLossDialog::WriteLoss(CRU_PassiveObj* object, double loss)
{
    return LossCall(object, nullptr, &loss);
}

std::span<const define_dialog::Field<V>> CDefineLossDialog::Fields()
{
    return kFields;
}

bool CDefineLossDialog::ObjectValues(Values& values)
{
    return ReadLoss(m_object, values.loss) == srOK;
}

ServiceResult CDefineLossDialog::StoreValues(const Values& values)
{
    const ServiceResult result = WriteLoss(m_object, values.loss);
    if (result == srOK)
    {
        // Reached on success alone. After a failed write this method shows the reason and leaves
        // the dialog as it is.
        End(IDOK);
        return result;
    }
    CString text = OperationText(IDS_COULD_NOT_SET_LOSS);
    // The message text holds the placeholder %1, which is replaced by the table's wording for the
    // result code.
    text.Replace("%1", g_serviceResultTypeConvTableObj.ID_ToText(result, CT_PLAIN_LOOKUP).GetString());
    DisplayUserInfo(text.GetString(), MB_ICONEXCLAMATION);
    return result;
}

void CDefineLossDialog::ShowValues()
{
    Values values = m_macroValues;
    // With automation values the unit is not read at all, so they are shown even if its loss
    // cannot be read. Otherwise ObjectValues overwrites the copy. A failed read is shown as a word
    // because 0 is a legal loss and would pass for a value that was read.
    if (m_macro != 0 || ObjectValues(values))
        FillFields(kFields, values);
    else
        SetDlgItemText(IDC_LOSS_EDIT, "Unknown");
}

std::span<const define_dialog::HelpGroup> CDefineLossDialog::HelpGroups() const
{
    return kHelpGroups;
}
