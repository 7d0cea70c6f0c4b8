/*
 * Sets two VSWR class codes and a supervision code on a TX antenna or an antenna system, from a
 * window or an automation request. Both ways apply the rule in Refusal: StoreControls to the list
 * selections, CheckMacroData to the m_macro values that the automation entry filled in. They meet
 * in Store, which picks the write by the object's runtime type. The lists hold the conversion
 * tables' rows in table order, so a row number converts directly to a code and back.
 */
#include "velk/dialogs/antenna/define_vswr_limits_dialog.h"

#include "velk/objects/station/antenna_system.h"
#include "velk/objects/units/tx_antenna.h"
#include "velk/operation/operation_support.h"
#include "velk/resources/define_dialog_resources.h"
#include "velk/resources/velk_resources.h"

#include "general/conv_tables.h"

#include <algorithm>
#include <iterator>
#include <type_traits>

using namespace velk::resources;

namespace
{

// IDB open without link, connected with the station's IDB.
constexpr UINT kLocalOrConnected = 18;
// 18 is 16 + 2, so kLocalOrConnected includes this bit.
constexpr UINT kConnected = 16;

// A label and its list both carry the list's id as second value, so they share one help group.
const define_dialog::HelpGroup kHelpGroups[] = {
    {IDC_VSWR_CLASS1_LABEL, IDC_VSWR_CLASS1},           {IDC_VSWR_CLASS1, IDC_VSWR_CLASS1},
    {IDC_VSWR_CLASS2_LABEL, IDC_VSWR_CLASS2},           {IDC_VSWR_CLASS2, IDC_VSWR_CLASS2},
    {IDC_VSWR_SUPERVISION_LABEL, IDC_VSWR_SUPERVISION}, {IDC_VSWR_SUPERVISION, IDC_VSWR_SUPERVISION},
};

// The cabinet types whose antennas take no VSWR limits from the terminal.
constexpr CabinetType kWithoutVSWR_Limits[] = {
    ctGoba,   ctGupa,   ctHiva,    ctHami,    ctHeko,    ctDiro,    ctFazo,    ctGexo,
    ctDezu,   ctDoka,   ctJabo,    ctHodu,    ctHupe,    ctFazoV2,  ctGexoV2,  ctHupeV2,
    ctJaboV2, ctDokaV2, ctKevoRUG, ctJiruRUG, ctJokaRUG, ctKixaRUG, ctKaluRUG, ctJufeRUG,
};

// A type missing from the list counts as taking limits, so a new cabinet type gets the entries
// unless it is added above.
bool TakesVSWR_Limits(CabinetType type)
{
    return std::find(std::begin(kWithoutVSWR_Limits), std::end(kWithoutVSWR_Limits), type) ==
           std::end(kWithoutVSWR_Limits);
}

// A code the table lacks reads as its "Unknown" too.
bool IsUnknown(CConversionTable& table, int code, int unknown)
{
    // Comparing the codes alone would let a number outside the table pass as known.
    return table.ID_ToText(code, CT_PLAIN_LOOKUP) == table.ID_ToText(unknown, CT_PLAIN_LOOKUP);
}

} // namespace

CDefineVSWR_LimitsDialog::CDefineVSWR_LimitsDialog() : CDefineDialog(IDD_DEFINE_VSWR_LIMITS)
{
    RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_DEFINE_VSWR_LIMITS);
}

void CDefineVSWR_LimitsDialog::InitOperations(int)
{
    // Worked out anew on each call, so the entries follow the current cabinet type: for ctGoba,
    // add is false for both classes.
    const bool add = TakesVSWR_Limits(MainCabinetType());
    define_dialog::RegisterEntry<CTX_AntennaObj>(
        Row(), {ID_DEFINE_VSWR_LIMITS, ID_DEFINE_VSWR_LIMITS_FOOTER, &Operate, kLocalOrConnected, kConnected},
        add);
    define_dialog::RegisterEntry<CAntennaSystemObj>(
        Row(), {ID_DEFINE_VSWR_LIMITS, ID_DEFINE_VSWR_LIMITS_FOOTER, &Operate, kLocalOrConnected, 0}, add);
    // Done whatever add is: the cabinet type decides only about the two entries above.
    InstallAutomationEntries();
}

void CDefineVSWR_LimitsDialog::Operate(CBaseObject* object)
{
    ShowFor(object, define_dialog::ObjectName(object));
}

bool CDefineVSWR_LimitsDialog::Operate(CBaseObject* object, int class1, int class2, int supervision)
{
    return Automate(object, define_dialog::ObjectName(object),
                    [=](CDefineVSWR_LimitsDialog& dialog)
                    {
                        dialog.m_macroClass1 = class1;
                        dialog.m_macroClass2 = class2;
                        dialog.m_macroSupervision = supervision;
                    });
}

void CDefineVSWR_LimitsDialog::InstallAutomationEntries()
{
    // The argument is a null pointer used only for its type, which becomes the object kind the
    // returned entry accepts.
    const auto entry = [](auto* kind)
    {
        using Kind = std::remove_pointer_t<decltype(kind)>;
        return [](CBaseObject* object, VelkRun& block, VelkResult&)
        {
            // The pointer form of any_cast gives null instead of throwing when the block holds
            // another run's values. The && chain then returns false before values is dereferenced,
            // as it does for an object of the wrong kind.
            const auto* values = std::any_cast<VelkDefineVSWR_LimitsRun>(&block.values);
            return values != nullptr && dynamic_cast<Kind*>(object) != nullptr &&
                   Operate(object, values->class1, values->class2, values->supervision);
        };
    };
    SetAutomationEntry(AutomationTarget::kVSWR_AntennaSystem,
                       entry(static_cast<CAntennaSystemObj*>(nullptr)));
    SetAutomationEntry(AutomationTarget::kVSWR_TX_Antenna, entry(static_cast<CTX_AntennaObj*>(nullptr)));
}

UINT CDefineVSWR_LimitsDialog::Refusal(int class1, int class2, int supervision)
{
    // Unknown codes are ruled out first, because their order against a real class means nothing.
    if (IsUnknown(g_vswrClTypeConvTableObj, class1, vclUnknown) ||
        IsUnknown(g_vswrClTypeConvTableObj, class2, vclUnknown) ||
        IsUnknown(g_vswrTypeConvTableObj, supervision, vtUnknown))
        return IDS_UNKNOWN_ILLEGAL;
    // The codes themselves are compared, so they must rise with the limits they stand for. Equal
    // classes are refused too: known codes 3 and 3 fail, 3 and 4 pass.
    if (class1 >= class2)
        return IDS_VSWR_CLASS_ORDER;
    return 0;
}

bool CDefineVSWR_LimitsDialog::CheckMacroData()
{
    const UINT refusal = Refusal(m_macroClass1, m_macroClass2, m_macroSupervision);
    return refusal == 0 || RefuseMacroData(OperationText(refusal));
}

ServiceResult CDefineVSWR_LimitsDialog::OnMacroOK()
{
    VELK_TRACE_FUNCTION("CDefineVSWR_LimitsDialog::OnMacroOK()");
    if (!VELK_CHECK(m_object != NULL))
        VELK_ERROR_RETURN(srError);
    // Store does not check the values, so CheckMacroData must have accepted them before this
    // point.
    VELK_RETURN(Store(m_macroClass1, m_macroClass2, m_macroSupervision));
}

ServiceResult CDefineVSWR_LimitsDialog::Store(int class1, int class2, int supervision)
{
    // Wrapped so that the same write can run directly or under the progress window. It captures by
    // reference and must not outlive this call.
    const auto write = [&]
    {
        if (auto* const antenna = dynamic_cast<CTX_AntennaObj*>(m_object))
            return antenna->SetVSWR_Limits(class1, class2, supervision);
        // The antenna system takes the supervision first, the antenna takes it last. All three are
        // plain ints, so the compiler would not notice a mix-up.
        if (auto* const system = dynamic_cast<CAntennaSystemObj*>(m_object))
            return system->SetVSWR_Limits(supervision, class1, class2);
        return srError;
    };
    // Connected, the limits go to the station as well.
    const ServiceResult result =
        define_dialog::TerminalConnected()
            ? WriteWithProgress("Define VSWR Limits", "Setting VSWR limits...", write)
            : write();
    // A cancelled write skips EndByResult and so its failure text.
    if (result == srCancel)
        return result;
    return EndByResult(result, "Couldn't set VSWR limits!\r\n\r\n");
}

velk::ui::CComboBox* CDefineVSWR_LimitsDialog::List(int controlId)
{
    // Callers use the result without a null check, so the id must belong to a combo box of the
    // template.
    return dynamic_cast<velk::ui::CComboBox*>(GetDlgItem(controlId));
}

BOOL CDefineVSWR_LimitsDialog::OnInitDialog()
{
    VELK_TRACE_FUNCTION("CDefineVSWR_LimitsDialog::OnInitDialog()");
    if (!VELK_CHECK(m_object != NULL))
        VELK_ERROR_RETURN(FALSE);
    // Every code of each table, "Unknown" with them, so that a stored unknown value shows as such.
    for (const auto& [control, table] : {std::pair{IDC_VSWR_CLASS1, &g_vswrClTypeConvTableObj},
                                         std::pair{IDC_VSWR_CLASS2, &g_vswrClTypeConvTableObj},
                                         std::pair{IDC_VSWR_SUPERVISION, &g_vswrTypeConvTableObj}})
    {
        velk::ui::CComboBox* const list = List(control);
        list->ResetContent();
        // Every row is added in table order. Leaving one out or sorting the list would shift the
        // indexes that ShowValues and StoreControls convert.
        for (int i = 0; i < table->GetSize(allRows); ++i)
            list->AddString(table->IndexToText(i));
    }
    // The lists are filled before the base class takes over, since a selection can only be set on
    // a row that exists.
    VELK_RETURN(CDefineDialog::OnInitDialog());
}

void CDefineVSWR_LimitsDialog::ShowValues()
{
    int class1 = m_macroClass1;
    int class2 = m_macroClass2;
    int supervision = m_macroSupervision;
    // An automation run shows the values it was given; otherwise the object's stored ones replace
    // them.
    if (m_macro == 0)
    {
        if (auto* const antenna = dynamic_cast<CTX_AntennaObj*>(m_object))
        {
            supervision = antenna->GetVSWR_Supervision();
            class1 = antenna->GetVSWR_Class1();
            class2 = antenna->GetVSWR_Class2();
        }
        else if (auto* const system = dynamic_cast<CAntennaSystemObj*>(m_object))
        {
            supervision = system->GetVSWR_Supervision();
            class1 = system->GetVSWR_Class1();
            class2 = system->GetVSWR_Class2();
        }
    }
    List(IDC_VSWR_CLASS1)->SetCurSel(g_vswrClTypeConvTableObj.ID_ToIndex(class1));
    List(IDC_VSWR_CLASS2)->SetCurSel(g_vswrClTypeConvTableObj.ID_ToIndex(class2));
    List(IDC_VSWR_SUPERVISION)->SetCurSel(g_vswrTypeConvTableObj.ID_ToIndex(supervision));
}

void CDefineVSWR_LimitsDialog::StoreControls()
{
    const auto code = [this](int control, CConversionTable& table, int unknown)
    {
        const int index = List(control)->GetCurSel();
        // GetCurSel gives -1 when nothing is selected; that becomes the unknown code, which
        // Refusal then rejects.
        return index < 0 ? unknown : table.IndexToID(index);
    };
    const int class1 = code(IDC_VSWR_CLASS1, g_vswrClTypeConvTableObj, vclUnknown);
    const int class2 = code(IDC_VSWR_CLASS2, g_vswrClTypeConvTableObj, vclUnknown);
    const int supervision = code(IDC_VSWR_SUPERVISION, g_vswrTypeConvTableObj, vtUnknown);
    if (const UINT refusal = Refusal(class1, class2, supervision))
    {
        DisplayUserInfo(refusal, MB_ICONEXCLAMATION);
        // Nothing has been written and the dialog is not ended, so the user can correct the
        // selection.
        return;
    }
    Store(class1, class2, supervision);
}

std::span<const define_dialog::HelpGroup> CDefineVSWR_LimitsDialog::HelpGroups() const
{
    // The span does not own the entries; they stay valid because the table has static storage.
    return kHelpGroups;
}
