/*
 * Lets the user or an automation request choose the climate control of a cabinet, and stores the
 * choice in one of two ways. For the newer family above revision 170 the choice is a climate
 * system, written with its profile and regulation system; otherwise it is a name, turned into a
 * record of parameters from the conversion tables. ShowValues fills the list once, and
 * StoreControls reads the selection and picks the way to store it. Automation skips the list:
 * CheckMacroData tests the name and OnMacroOK sends the record, but not to a station that keeps a
 * climate system.
 */
#include "velk/dialogs/climate/define_climate_dialog.h"

#include "velk/facade/app.h"
#include "velk/facade/app_call.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/main_frame_if.h"
#include "velk/operation/operation_support.h"
#include "velk/resources/define_dialog_resources.h"
#include "velk/resources/velk_resources.h"

#include "general/conv_tables.h"
#include "general/general.h"

#include <algorithm>
#include <cstring>

using namespace velk::resources;

namespace climate
{
namespace
{

// One row of the choice: for these cabinet types, which climate systems the list shows, depending
// on the system the cabinet has now.
struct Offer
{
    std::initializer_list<int> cabinetTypes;
    // Offered when the current system is one of them; otherwise `otherwise`.
    std::span<const ClimateSystemType> systems;
    // Where this is the same set as `systems`, the current system makes no difference.
    std::span<const ClimateSystemType> otherwise;
};

constexpr ClimateSystemType kStandardAndExtended16[] = {clsStandard_16, clsExtended_17};
constexpr ClimateSystemType kStandardAndExtended18[] = {clsStandard_18, clsExtended_19};
constexpr ClimateSystemType kDAC26[] = {clsDACStandard_26, clsDACExtended_27};
constexpr ClimateSystemType kTS28[] = {clsTSExtended_28};
constexpr ClimateSystemType kDAC30[] = {clsDACStandard_30, clsDACExtended_31};
constexpr ClimateSystemType kTS32[] = {clsTSExtended_32};

// Cabinet type 59 with current system 27 is offered 26 and 27; with 28, or a system not named in
// the row, it is offered 28 alone. Types 48 and 55 get 16 and 17 in either case.
const Offer kOffers[] = {
    {{48, 55}, kStandardAndExtended16, kStandardAndExtended16},
    {{50, 53}, kStandardAndExtended18, kStandardAndExtended18},
    {{59, 60}, kDAC26, kTS28},
    {{61, 62}, kDAC30, kTS32},
};

// Translates a climate system into the two values it is stored with: whether it is the extended
// one, and its regulation system.
struct Meaning
{
    std::initializer_list<int> systems;
    SystemMeaning meaning;
};

// System 16 gives 0 with regulation system 0, 27 gives 1 with regulation system 1, and 28 gives 1
// with regulation system 2. A system should stand in one row, since the first match is taken.
const Meaning kMeanings[] = {
    {{16, 18}, {0, crsRegulationSystem0}}, {{17, 19}, {1, crsRegulationSystem0}},
    {{26, 30}, {0, crsRegulationSystem1}}, {{27, 31}, {1, crsRegulationSystem1}},
    {{28, 32}, {1, crsRegulationSystem2}},
};

bool Holds(std::initializer_list<int> values, int value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Copies `text` with its terminating zero into the field; false when it does not fit.
template <size_t N> bool Put(const CString& text, char (&field)[N])
{
    // The terminating zero needs a place too, so a field of N characters takes at most N - 1. A
    // text that is too long leaves the field untouched instead of being cut.
    if (size_t(text.GetLength()) >= N)
        return false;
    std::memcpy(field, text.GetString(), size_t(text.GetLength()) + 1);
    return true;
}

template <size_t N> bool Put(const CString& text, BYTE (&field)[N])
{
    // Views the byte field as characters of the same size, so the length check above still sees
    // the true N.
    return Put(text, reinterpret_cast<char(&)[N]>(field));
}

} // namespace

// The first row naming the cabinet type decides. A type in no row gets an empty span, which leaves
// the list without items. The spans point into the constant tables above and stay valid for the
// whole run.
std::span<const ClimateSystemType> OfferedSystems(CabinetType cabinetType, ClimateSystemType current)
{
    for (const Offer& offer : kOffers)
        if (Holds(offer.cabinetTypes, cabinetType))
            return std::find(offer.systems.begin(), offer.systems.end(), current) != offer.systems.end()
                       ? offer.systems
                       : offer.otherwise;
    return {};
}

// A system in no row is treated like 16 and 18: not extended, regulation system 0.
SystemMeaning MeaningOf(ClimateSystemType system)
{
    for (const Meaning& row : kMeanings)
        if (Holds(row.systems, system))
            return row.meaning;
    return {0, crsRegulationSystem0};
}

// Builds the record for a name by walking the id table and the value table side by side. On
// failure it returns nothing and puts the cause into `reason`, worded to fit into the sentence
// that CDefineClimateDialog::Record shows.
std::optional<Kolm_ClimateControlData> ControlData(ClimateSystemType system, const CString& name,
                                                   CString& reason, CConversionTable& ids,
                                                   CConversionTable& values)
{
    Kolm_ClimateControlData data;
    if (!Put(name, data.climateName))
    {
        reason.Format("the name \"%s\" is longer than %d characters", name.GetString(),
                      int(sizeof data.climateName) - 1);
        return std::nullopt;
    }
    // Each table has its own search position, starting before the first row. Both advance once per
    // pass, which pairs the nth id with the nth value.
    int idAt = -1;
    int valueAt = -1;
    for (int n = 0;; ++n)
    {
        const CString id = ids.ID_ToText(idAt, system, name);
        const CString value = values.ID_ToText(valueAt, system, name);
        // "Unknown" from either table ends the list. This is tested before the count, so a control
        // with exactly the permitted number of parameters passes and one more is refused.
        if (id == "Unknown" || value == "Unknown")
            break;
        if (n == DBH_CLIMATE_PARAMETERS)
        {
            reason.Format("it has more than %d parameters", DBH_CLIMATE_PARAMETERS);
            return std::nullopt;
        }
        if (!Put(id, data.parameterId[n]) || !Put(value, data.parameterData[n]))
        {
            reason.Format("the parameter %s or its value %s is longer than %d characters", id.GetString(),
                          value.GetString(), DBH_CLIMATE_SLOT - 1);
            return std::nullopt;
        }
        // Two characters of the value text count as one unit of length, so a text of four
        // characters gives 2. The field itself holds the text.
        data.parameterLength[n] = value.GetLength() / 2;
        // Kept up to date on each pass, because the loop ends by a break and has no later place to
        // set it.
        data.noOfParameters = n + 1;
    }
    return data;
}

} // namespace climate

namespace
{

constexpr UINT kLocal = 2;
// Contains the bit of kLocal and one more: 18 = 16 + 2.
constexpr UINT kLocalOrConnected = 18;
constexpr int kClimateSystemComments = 3;
constexpr int kNameLength = 16;
constexpr int kTextLimit = 37;
// The last revision treated as older: 170 still stores control values, 171 is the first that can
// store a climate system.
constexpr int kLastOlderRevision = 170;
// From this revision on, the regulation system is also written by a call of its own, and some
// cabinet types compare the old and new systems differently.
constexpr int kRegulationRevision = 191;

// Cabinet types whose menu gets the entry. InitOperations stops early for the others.
constexpr int kClimateCabinets[] = {ctBuxe,    ctDafo,    ctBuxeI,   ctBuxeV3,  ctJokaRUS, ctKevoRUG,
                                    ctKevoRUS, ctJokaRUG, ctKaluRUS, ctKaluRUG, ctJufeRUS, ctJufeRUG};

const define_dialog::HelpGroup kHelpGroups[] = {
    {IDC_CLIMATE_LIST, IDC_CLIMATE_LIST},
    {IDC_CLIMATE_LIST_HELP, IDC_CLIMATE_LIST},
};

CApp* App()
{
    return CObjectManager::GetApp();
}

CIDB_Obj* Idb()
{
    CObjectManager* const manager = CObjectManager::Get();
    return manager != nullptr ? manager->GetIDB_Obj() : nullptr;
}

int VelkState()
{
    // With no object manager the state is undefined, which IdbLoaded counts as not loaded.
    CObjectManager* const manager = CObjectManager::Get();
    return manager != nullptr ? manager->GetVelk_State() : oms_kolm_velk_state_undefined;
}

bool IdbLoaded(int state)
{
    return state == oms_kolm_velk_state_local || state == oms_kolm_velk_state_connected_local_IDB ||
           state == oms_kolm_velk_state_connected;
}

// The newer family's entry needs a support-system controller on the newer revisions.
bool NodeControlAllows(CabinetType cabinetType)
{
    // With no IDB loaded, or on an older revision, there is no condition to check and the entry is
    // allowed.
    if (!IdbLoaded(VelkState()) || MainStructRevision() <= kLastOlderRevision)
        return true;
    if (GetKolm_Family(cabinetType) != kfNewerSeries)
        return true;
    Kolm_NodeControl nodeControl;
    CApp* const app = App();
    // Node control that cannot be read counts as a refusal, so the entry is not offered on a
    // guess.
    if (app == nullptr || app->GetKolm_NodeControl(nodeControl) != srOK)
        return false;
    return nodeControl.m_supportSystemControl != 0;
}

// The climate system store is the newer family's on the revisions that know it.
bool StoresClimateSystem(CabinetType cabinetType, int revision)
{
    // Both conditions are needed: the newer family at revision 170 still takes the way of the
    // control values.
    return revision > kLastOlderRevision && GetKolm_Family(cabinetType) == kfNewerSeries;
}

void ClearStatusBar()
{
    if (IMainFrame* const frame = GetMainFrame())
        frame->SetCommandState(0, CString());
}

} // namespace

CDefineClimateDialog::CDefineClimateDialog() : CDefineDialog(IDD_DEFINE_CLIMATE)
{
    // The resources are registered first, so that the template can be found by its id on the next
    // line.
    RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_DEFINE_CLIMATE);
}

void CDefineClimateDialog::InitOperations(int)
{
    const define_dialog::MenuEntry entry{ID_DEFINE_CLIMATE, ID_DEFINE_CLIMATE_FOOTER, &Operate, kLocal};
    // This call, with false, is made for all cabinet types. The calls further down, without it,
    // are reached just for the types that qualify.
    define_dialog::RegisterEntry<CCabinetSub_Obj>(Row(), entry, false);
    // Installed before the cabinet type is looked at, so an automation request reaches the
    // dialog's own checks even where the menu has no entry.
    InstallAutomationEntries();
    const CabinetType cabinetType = MainCabinetType();
    if (std::find(std::begin(kClimateCabinets), std::end(kClimateCabinets), int(cabinetType)) ==
        std::end(kClimateCabinets))
        return;
    if (GetKolm_Family(cabinetType) != kfNewerSeries)
    {
        define_dialog::RegisterEntry<CCabinetSub_Obj>(Row(), entry);
        return;
    }
    if (NodeControlAllows(cabinetType))
    {
        // A copy of the entry that differs in its mask, so the newer family can also use it while
        // connected.
        define_dialog::MenuEntry newer = entry;
        newer.enabledMask = kLocalOrConnected;
        define_dialog::RegisterEntry<CCabinetSub_Obj>(Row(), newer);
        return;
    }
    // A newer station whose node control forbids the entry still gets the define popup. The search
    // comes first so that an existing header is not added twice.
    if (!CCabinetSub_Obj::FindPopupHeader(ID_DEFINE_POPUP))
        CCabinetSub_Obj::AddPopupHeader(ID_DEFINE_POPUP, ID_DEFINE_POPUP_FOOTER, kDefinePopup);
}

void CDefineClimateDialog::Operate(CBaseObject* object)
{
    ShowFor(dynamic_cast<CCabinetSub_Obj*>(object), define_dialog::ObjectName(object));
}

bool CDefineClimateDialog::Operate(CCabinetSub_Obj* object, const CString& climateName)
{
    // The name goes into the dialog before its checks, since CheckMacroData and OnMacroOK read it
    // from the member. The callback holds a reference, so it must run before this function
    // returns.
    return Automate(object, define_dialog::ObjectName(object),
                    [&climateName](CDefineClimateDialog& dialog) { dialog.m_climateName = climateName; });
}

void CDefineClimateDialog::InstallAutomationEntries()
{
    SetAutomationEntry(AutomationTarget::kDefineClimate,
                       [](CBaseObject* object, VelkRun& block, VelkResult&)
                       {
                           // The pointer form of the cast gives null for a block of another type
                           // instead of throwing. Then, or when the object is no cabinet, the
                           // request returns false and no dialog is made.
                           const auto* values = std::any_cast<VelkDefineClimate_Run>(&block.values);
                           auto* const sub = dynamic_cast<CCabinetSub_Obj*>(object);
                           return values != nullptr && sub != nullptr && Operate(sub, values->climateName);
                       });
}

// Accepts the name the cabinet has now, or one the name table lists for the cabinet's climate
// system. The comparison is exact, including case.
bool CDefineClimateDialog::CheckMacroData()
{
    if (!VELK_CHECK(m_object != NULL))
        return false;
    CApp* const app = App();
    if (app == nullptr)
        return false;
    const auto system = static_cast<ClimateSystemType>(app->GetClimateSystem(BYTE(m_object->GetIndex())));
    CString current;
    app->GetClimateName(current, m_object->GetIndex());
    (void)facade::NoErrorPending();
    // A cabinet whose own name is unknown has no climate control to change, so any automation name
    // is refused.
    if (current == "Unknown")
        return false;
    if (m_climateName == current)
        return true;
    // The table is walked from before its first row, and "Unknown" marks its end. The position has
    // to be kept between calls, or the walk would start over.
    int position = -1;
    for (CString name = g_climateControlNameConvTableObj.ID_ToText(position, system); name != "Unknown";
         name = g_climateControlNameConvTableObj.ID_ToText(position, system))
        if (name == m_climateName)
            return true;
    return false;
}

// Wraps climate::ControlData and tells the user why a name does not fit. Callers that get nothing
// back simply stop, without a second message.
std::optional<Kolm_ClimateControlData> CDefineClimateDialog::Record(ClimateSystemType system)
{
    CString reason;
    std::optional<Kolm_ClimateControlData> data = climate::ControlData(system, m_climateName, reason);
    if (!data)
    {
        CString text;
        text.Format("The climate control \"%s\" does not fit the climate record: %s. Nothing was sent.",
                    m_climateName.GetString(), reason.GetString());
        DisplayUserInfo(text.GetString(), MB_ICONEXCLAMATION, 0, true);
    }
    return data;
}

void CDefineClimateDialog::ShowFailure(ServiceResult result)
{
    CString text;
    text.Format("Unable to set Climate Control Values\r\n %s",
                g_serviceResultTypeConvTableObj.ID_ToText(result, CT_PLAIN_LOOKUP).GetString());
    DisplayUserInfo(text.GetString(), 0);
}

ServiceResult CDefineClimateDialog::OnMacroOK()
{
    VELK_TRACE_FUNCTION("CDefineClimateDialog::OnMacroOK()");
    if (!VELK_CHECK(m_object != NULL))
        VELK_ERROR_RETURN(srError);
    CApp* const app = App();
    if (app == nullptr)
        VELK_RETURN(srNoIDB);
    // Climate control values mean nothing to a station that keeps a climate system.
    if (StoresClimateSystem(MainCabinetType(), MainStructRevision()))
    {
        LogErrorWithOnlyMsg("CDefineClimateDialog: climate control values are not sent to a station of the "
                            "newer family; nothing was sent");
        VELK_RETURN(srIncompatible);
    }
    const auto system = static_cast<ClimateSystemType>(app->GetClimateSystem(BYTE(m_object->GetIndex())));
    const std::optional<Kolm_ClimateControlData> data = Record(system);
    if (!data)
        VELK_RETURN(srIllegalValue);
    Kolm_ClimateControlData record = *data;
    // Sent directly, without the progress window and the busy state that StoreControlValues uses
    // for the same call.
    const ServiceResult result = m_object->SetClimateControlValues(record);
    if (result != srOK)
        ShowFailure(result);
    VELK_RETURN(result);
}

void CDefineClimateDialog::ShowDescription(int code)
{
    // Starts empty, so with no IDB the description is cleared instead of keeping the text of the
    // previous choice.
    CString comment;
    if (CIDB_Obj* const idb = Idb())
        idb->GetBlockComment(kClimateSystemComments, code, comment);
    (void)facade::NoErrorPending();
    SetDlgItemText(IDC_CLIMATE_DESCRIPTION, comment);
}

void CDefineClimateDialog::InitChoiceBoxClimate()
{
    if (!VELK_CHECK(m_object != NULL))
        return;
    CApp* const app = App();
    CIDB_Obj* const idb = Idb();
    auto* const list = dynamic_cast<velk::ui::CComboBox*>(GetDlgItem(IDC_CLIMATE_LIST));
    if (app == nullptr || idb == nullptr || list == nullptr)
        return;
    list->ResetContent();
    const CabinetType cabinetType = app->GetCabinetType(kMainCabinet, CString());
    if (GetKolm_Family(cabinetType) == kfNewerSeries)
    {
        // Filled as from the menu in every run style: the automation name is the older family's.
        const ClimateSystemType current = idb->GetClimateSystem(kMainCabinet);
        SetDlgItemText(IDC_CLIMATE_LABEL, "Climate system:");
        ShowDescription(current);
        // The item data holds the system itself, because StoreClimateSystem reads the choice from
        // there and not from the text.
        for (const ClimateSystemType system : climate::OfferedSystems(cabinetType, current))
        {
            const int item = list->AddString(
                g_climateSystemTypeConvTableObj.ID_ToText(system, CT_PLAIN_LOOKUP).GetString());
            list->SetItemData(item, DWORD_PTR(system));
            if (system == current)
                m_initialIndex = item;
        }
    }
    else
    {
        SetDlgItemText(IDC_CLIMATE_LABEL, "Climate name:");
        const auto system = static_cast<ClimateSystemType>(app->GetClimateSystem(BYTE(m_object->GetIndex())));
        CString current;
        app->GetClimateName(current, m_object->GetIndex());
        (void)facade::NoErrorPending();
        // The current name goes in first and is skipped in the loop below, so it appears once even
        // when the table lists it too. All names carry the same system as item data, so the
        // description does not change with the name.
        if (!current.IsEmpty())
            list->SetItemData(list->AddString(current.GetString()), DWORD_PTR(system));
        int position = -1;
        for (CString name = g_climateControlNameConvTableObj.ID_ToText(position, system); name != "Unknown";
             name = g_climateControlNameConvTableObj.ID_ToText(position, system))
            if (name != current)
                list->SetItemData(list->AddString(name.GetString()), DWORD_PTR(system));
        ShowDescription(system);
        if (list->GetCount() > 0)
        {
            // Under automation the requested name is preselected, otherwise the one the cabinet
            // has.
            const CString wanted = m_macro != 0 ? m_climateName : current;
            // An empty name has to be kept out: it is the beginning of any text and would match
            // the first item.
            for (int i = 0; !wanted.IsEmpty() && i < list->GetCount(); ++i)
            {
                CString text;
                list->GetLBText(i, text);
                // The wanted name needs to match just the beginning of an item, in any case, so
                // "abc" selects "ABC 2". The first match is taken.
                if (text.Left(wanted.GetLength()).CompareNoCase(wanted) == 0)
                {
                    m_initialIndex = i;
                    break;
                }
            }
        }
        else
        {
            list->AddString("NO CLIMATE CONTROL");
            SetDlgItemText(IDC_CLIMATE_DESCRIPTION, "Climate control is not present");
            // Stops OnCbnSelchangeClimate from replacing the text set above, since the placeholder
            // item has no system as its data. OK is disabled because there is nothing to store.
            m_noClimateControl = true;
            if (velk::ui::CWnd* const ok = GetDlgItem(IDOK))
                ok->EnableWindow(FALSE);
        }
    }
    list->SetCurSel(m_initialIndex);
}

void CDefineClimateDialog::ShowValues()
{
    // The first call fills the list. Later calls put the first selection back without filling
    // again, so a choice not yet stored is dropped.
    if (!m_filled)
    {
        m_filled = true;
        InitChoiceBoxClimate();
        return;
    }
    if (auto* const list = dynamic_cast<velk::ui::CComboBox*>(GetDlgItem(IDC_CLIMATE_LIST)))
        list->SetCurSel(m_initialIndex);
    // Selecting from code sends no notification, so the description is brought into line by a
    // direct call.
    OnCbnSelchangeClimate();
}

void CDefineClimateDialog::OnCbnSelchangeClimate()
{
    auto* const list = dynamic_cast<velk::ui::CComboBox*>(GetDlgItem(IDC_CLIMATE_LIST));
    // With no selection there is no item whose data could be read.
    if (list == nullptr || m_noClimateControl || list->GetCurSel() < 0)
        return;
    ShowDescription(int(list->GetItemData(list->GetCurSel())));
}

void CDefineClimateDialog::StoreControls()
{
    CApp* const app = App();
    CIDB_Obj* const idb = Idb();
    auto* const list = dynamic_cast<velk::ui::CComboBox*>(GetDlgItem(IDC_CLIMATE_LIST));
    if (app == nullptr || idb == nullptr || list == nullptr)
        return;
    const CabinetType cabinetType = app->GetCabinetType(kMainCabinet, CString());
    const int revision = int(idb->GetStructRev());
    const ClimateSystemType current = idb->GetClimateSystem(m_object->GetIndex());
    // Checked before the text and the item data are read, here and in StoreClimateSystem, which
    // relies on a valid selection.
    if (list->GetCurSel() < 0)
    {
        DisplayUserInfo("No climate control is selected; nothing was stored.", MB_ICONEXCLAMATION);
        return;
    }
    CString text;
    list->GetLBText(list->GetCurSel(), text);
    // The smaller limit decides, so a text of 20 characters is cut to its first 16. Record later
    // looks the parameters up under this cut name.
    m_climateName = text.Left(std::min(kTextLimit, kNameLength));
    if (StoresClimateSystem(cabinetType, revision))
        StoreClimateSystem(cabinetType, revision, current);
    else
        StoreControlValues(current);
}

void CDefineClimateDialog::StoreClimateSystem(CabinetType cabinetType, int revision,
                                              ClimateSystemType current)
{
    VELK_TRACE_FUNCTION("CDefineClimateDialog::StoreClimateSystem()");
    auto* const list = dynamic_cast<velk::ui::CComboBox*>(GetDlgItem(IDC_CLIMATE_LIST));
    const auto chosen = static_cast<ClimateSystemType>(list->GetItemData(list->GetCurSel()));
    const climate::SystemMeaning meaning = climate::MeaningOf(chosen);
    const int state = VelkState();
    // In any other state there is nowhere to write, so the dialog closes as on OK without storing.
    if (state != oms_kolm_velk_state_local && state != oms_kolm_velk_state_connected)
    {
        End(IDOK);
        VELK_RETURN();
    }
    CApp* const app = App();
    BYTE profile = 0;
    CString identifier;
    app->GetCabinetParameters_26_0(0, profile, identifier, CString());
    (void)facade::NoErrorPending();
    // From revision 191, and for cabinet types between ctKaluRUS and ctJufeRUG, the chosen system
    // is compared with the current one remapped by the profile. Otherwise the extended value is
    // compared with the profile: choosing 17 with profile 1 counts as unchanged. The type test
    // relies on the order of the enumeration.
    const bool unchanged =
        revision >= kRegulationRevision && cabinetType >= ctKaluRUS && cabinetType <= ctJufeRUG
            ? chosen == RemapClimateSystem(current, static_cast<ClimateProfile>(profile))
            : meaning.extended == profile;
    ServiceResult result = srOK;
    // An unchanged choice skips the write but still goes through the refresh below and closes the
    // dialog with srOK.
    if (!unchanged)
    {
        CString footer("Setting climate parameters");
        COperationManager::ShowFooterText(&footer);
        COperationManager::SetBusy(1);
        result = WriteWithProgress("Define Climate", "Setting climate parameters...",
                                   [&]
                                   {
                                       ServiceResult written = app->SetClimateCabinetParameter_26_0(
                                           0, chosen, meaning.extended, cabinetType, meaning.regulation);
                                       // The regulation system is written after the cabinet
                                       // parameter and only when that succeeded, so the first
                                       // failure is the result reported.
                                       if (written == srOK && revision >= kRegulationRevision)
                                           written =
                                               app->SetKolm_ClimateRegulationSystem(BYTE(meaning.regulation));
                                       return written;
                                   });
        COperationManager::SetBusy(0);
    }
    // The climate system decides which climate units the cabinet has.
    if (CIDB_Obj* const idb = Idb())
        idb->Modify();
    // The managers are refreshed before the views are rebuilt, so the views show the units that
    // now exist. This happens after a failed or cancelled write as well.
    RefreshManagers();
    COperationManager::RebuildViews();
    ClearStatusBar();
    // A cancelled write needs no message; the dialog stays open, as it does after a failure.
    if (result == srCancel)
        VELK_RETURN();
    if (result != srOK)
    {
        ShowFailure(result);
        VELK_RETURN();
    }
    End(IDOK);
    VELK_RETURN();
}

void CDefineClimateDialog::StoreControlValues(ClimateSystemType current)
{
    VELK_TRACE_FUNCTION("CDefineClimateDialog::StoreControlValues()");
    const std::optional<Kolm_ClimateControlData> data = Record(current);
    // Record has already told the user the reason, and the dialog stays open for another choice.
    if (!data)
        VELK_RETURN();
    Kolm_ClimateControlData record = *data;
    CString footer("Setting climate parameters...");
    COperationManager::ShowFooterText(&footer);
    COperationManager::SetBusy(1);
    const ServiceResult result = WriteWithProgress("Define Climate", "Setting climate parameters...",
                                                   [&] { return m_object->SetClimateControlValues(record); });
    // Reset before the result is looked at, so the busy state ends on success, cancel and failure
    // alike.
    COperationManager::SetBusy(0);
    if (result == srOK)
        End(IDOK);
    else if (result == srCancel)
    {
        // After a cancel the managers and views are brought up to date and the dialog stays open.
        // Here the views are updated, not rebuilt as after a change of climate system.
        RefreshManagers();
        COperationManager::UpdateViews();
        ClearStatusBar();
    }
    else
        ShowFailure(result);
    VELK_RETURN();
}

std::span<const define_dialog::HelpGroup> CDefineClimateDialog::HelpGroups() const
{
    return kHelpGroups;
}

const velk::ui::CommandMap* CDefineClimateDialog::GetCommandMap() const
{
    // Built on the first call and kept, so the returned pointer stays valid. It links to the base
    // class map, which keeps the base dialog's commands working.
    static const velk::ui::CommandMap map{
        CDefineDialog::GetCommandMap(),
        {velk::ui::OnCommandOf<CDefineClimateDialog>(IDC_CLIMATE_LIST, CBN_SELCHANGE,
                                                     &CDefineClimateDialog::OnCbnSelchangeClimate)}};
    return &map;
}
