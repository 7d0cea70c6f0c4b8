#include "velk/dialogs/transmission/define_tei_dialog.h"

#include "velk/resources/define_dialog_resources.h"
#include "velk/resources/velk_resources.h"

#include "velk/objects/station/kolm_micro.h"

using namespace velk::resources;

namespace
{

constexpr UINT kLocal = 2;

define_dialog::MenuEntry Entry(OperFunc callback)
{
    return {ID_DEFINE_TEI, ID_DEFINE_TEI_FOOTER, callback, kLocal};
}

using V = CDefineTEI_Dialog::Values;
const define_dialog::Field<V> kFields[] = {
    define_dialog::FieldOf<&V::tei>(IDC_TEI_EDIT, CDefineTEI_Dialog::kMinTEI, CDefineTEI_Dialog::kMaxTEI,
                                    {IDS_INVALID_TEI}, 0, "TEI is outside interval 12-63\r\n"),
};

const define_dialog::HelpGroup kHelpGroups[] = {
    {IDC_TEI_VALUE_LABEL, IDC_TEI_EDIT},
    {IDC_TEI_EDIT, IDC_TEI_EDIT},
};

CString NameOf(CBaseObject* object)
{
    CString name;
    if (object != nullptr)
        object->GetName(name);
    return name;
}

CDXU_Obj* MainUnit()
{
    CObjectManager* const manager = CObjectManager::Get();
    return manager != nullptr ? manager->GetDXU_Obj() : nullptr;
}

} // namespace

CDefineTEI_Dialog::CDefineTEI_Dialog() : CDefineDialog(IDD_DEFINE_TEI)
{
    RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_DEFINE_TEI);
}

void CDefineTEI_Dialog::InitOperations(int)
{
    define_dialog::RegisterEntry<CDXU_Obj>(Row(), Entry(&Operate));
    define_dialog::RegisterEntry<CDUG_Obj>(Row(), Entry(&Operate));
    // Only on the micro object of the main unit's cabinet.
    define_dialog::RegisterMicroEntry(Row(), Entry(&OperateMicroMenu), 0, 0);
    InstallAutomationEntries();
}

void CDefineTEI_Dialog::Operate(CBaseObject* object)
{
    ShowFor(dynamic_cast<CDXU_Obj*>(object), NameOf(object));
}

void CDefineTEI_Dialog::OperateMicroMenu(CBaseObject* object)
{
    ShowFor(MainUnit(), NameOf(object));
}

bool CDefineTEI_Dialog::Operate(CDXU_Obj* object, BYTE tei, DWORD)
{
    return Automate(object, NameOf(object),
                    [tei](CDefineTEI_Dialog& dialog) { dialog.m_macroValues.tei = tei; });
}

bool CDefineTEI_Dialog::OperateMicro(CKolm_MicroObj* object, BYTE tei, DWORD)
{
    return Automate(MainUnit(), NameOf(object),
                    [tei](CDefineTEI_Dialog& dialog) { dialog.m_macroValues.tei = tei; });
}

void CDefineTEI_Dialog::InstallAutomationEntries()
{
    auto teiOf = [](const VelkRun& block, BYTE& tei)
    {
        const auto* values = std::any_cast<VelkDefineTEI_Run>(&block.values);
        if (values != nullptr)
            tei = values->tei;
        return values != nullptr;
    };
    SetAutomationEntry(AutomationTarget::kDefineTEI,
                       [teiOf](CBaseObject* object, VelkRun& block, VelkResult&)
                       {
                           BYTE tei = 0;
                           auto* const unit = dynamic_cast<CDXU_Obj*>(object);
                           return teiOf(block, tei) && unit != nullptr && Operate(unit, tei, 0);
                       });
    SetAutomationEntry(AutomationTarget::kDefineTEI_Micro,
                       [teiOf](CBaseObject* object, VelkRun& block, VelkResult&)
                       {
                           BYTE tei = 0;
                           auto* const micro = dynamic_cast<CKolm_MicroObj*>(object);
                           return teiOf(block, tei) && micro != nullptr && OperateMicro(micro, tei, 0);
                       });
}

std::span<const define_dialog::Field<V>> CDefineTEI_Dialog::Fields()
{
    return kFields;
}

bool CDefineTEI_Dialog::ObjectValues(Values& values)
{
    values.tei = m_object->GetTEI();
    return true;
}

ServiceResult CDefineTEI_Dialog::StoreValues(const Values& values)
{
    return EndByResult(m_object->SetTEI(values.tei), "Couldn't set TEI!\r\n\r\n", IDS_COULD_NOT_SET_TEI);
}

std::span<const define_dialog::HelpGroup> CDefineTEI_Dialog::HelpGroups() const
{
    return kHelpGroups;
}
