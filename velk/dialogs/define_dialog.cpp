/*
 * Holds what a family of define dialogs has in common: a constant table with one row of traits for
 * each dialog class, and the functions that act on those traits. A dialog looks up its row by
 * class name and passes it on to the capability gate, the menu registration and the refresh of the
 * managers. The other functions turn field text into checked numbers and back, and word or show
 * the messages for refused input. Nothing is stored here between calls: the run style comes from
 * g_visualMode, the connection from the object manager, and the menu entries live in the tables of
 * CIDB_Obj and CKolm_MicroObj.
 */
#include "velk/dialogs/define_dialog.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/operation/operation_support.h"

#include "general/conv_tables.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace define_dialog
{
namespace
{

using R = Registration;
using P = Placement;
using U = Updates;
using S = Store;

// Short names that keep the rows of the table aligned. The position in the braces is the run
// style: {W, D, N} stores without a window in style 0, opens the dialog in style 1 and does
// nothing in style 2.
constexpr Run N = Run::kNothing;
constexpr Run D = Run::kDialog;
constexpr Run W = Run::kStore; // without a window

// Both slots are empty, which CapabilityAllows takes as no gate.
constexpr std::array<std::optional<Kolm_CapabilitieType>, 2> kNone{};

// MB_OK carries no icon flag, so this box shows its text alone.
constexpr UINT kPlain = MB_OK;
constexpr UINT kExclamation = MB_ICONEXCLAMATION;
constexpr UINT kInformation = MB_ICONINFORMATION;

// Every member class, each element in its common form unless the family names the member's own.
// clang-format off
const Variant kVariants[] = {
    // class                                registration                    placement                 updates              run style 0, 1, 2  refused store opens  store          capability gate                              title                exchange                 CheckMacroData text              box           automation entry
    {"CDefineTEI_Dialog",                  R::kOnceAtConstruction,         P::kDefinePopup,          U::kAlways,          {W, D, W},         false,               S::kOnMacroOK, kNone,                                       Title::kTextAndName, Exchange::kNone,         CheckText::kValuesWrongAndLines, kExclamation, Entry::kOperate},
    {"CCalibrateOscillatorDialog",         R::kOnceAtConstruction,         P::kPlainItem,            U::kAlways,          {W, D, W},         false,               S::kOnMacroOK, kNone,                                       Title::kTextAndName, Exchange::kNone,         CheckText::kValuesWrongAndLines, kExclamation, Entry::kOperate},
    {"CCheckBatteryBackupTimeDialog",      R::kConstructionAndEveryUpdate, P::kPlainItem,            U::kAlways,          {W, D, D},         false,               S::kOnMacroOK, {kcBackupTimeTest, std::nullopt},            Title::kTextAndName, Exchange::kNone,         CheckText::kValuesWrongAndLines, kInformation, Entry::kOperate},
    {"CChangeBatteryDialog",               R::kConstructionAndEveryUpdate, P::kPlainItem,            U::kAlways,          {W, D, W},         false,               S::kOnMacroOK, kNone,                                       Title::kTextAndName, Exchange::kNone,         CheckText::kValuesWrongAndLines, kExclamation, Entry::kOperate},
    {"CDefineDelayDialog",                 R::kEveryUpdate,                P::kDefinePopupAndBeside, U::kAlways,          {W, D, W},         false,               S::kOnOK,      kNone,                                       Title::kTextAndName, Exchange::kClassLibrary, CheckText::kOwnLine,             kPlain,       Entry::kOperate},
    {"CDefineESBDelayDialog",              R::kEveryUpdate,                P::kDefinePopupAndBeside, U::kAlways,          {W, D, W},         false,               S::kOnOK,      kNone,                                       Title::kText,        Exchange::kNone,         CheckText::kOwnLine,             kPlain,       Entry::kOperate},
    {"CDefineTNOM_Dialog",                 R::kEveryUpdate,                P::kDefinePopup,          U::kAfterOK,         {W, D, W},         false,               S::kOnOK,      kNone,                                       Title::kText,        Exchange::kNone,         CheckText::kOwnLine,             kExclamation, Entry::kOperate},
    {"CDefineECMandEfuseDialog",           R::kEveryUpdate,                P::kDefinePopup,          U::kAfterOK,         {D, D, D},         false,               S::kOnMacroOK, kNone,                                       Title::kTextAndName, Exchange::kNone,         CheckText::kValuesWrongAndLines, kExclamation, Entry::kShowOnly},
    {"CDefineNodeParametersDialog",        R::kEveryUpdate,                P::kDefinePopup,          U::kByStore,         {N, D, D},         false,               S::kOnMacroOK, kNone,                                       Title::kTextAndName, Exchange::kNone,         CheckText::kValuesWrongAndLines, kExclamation, Entry::kOperate},
    {"CDefineMSMMCPRIBaseSynch_Dialog",    R::kEveryUpdate,                P::kDefinePopup,          U::kAlwaysWithViews, {D, D, D},         false,               S::kOnMacroOK, kNone,                                       Title::kTextAndName, Exchange::kNone,         CheckText::kValuesWrongAndLines, kExclamation, Entry::kOperate},
    {"CDefineGPS_Dialog",                  R::kEveryUpdate,                P::kDefinePopup,          U::kAlways,          {W, D, D},         false,               S::kOnOK,      {kcGPS_ParametersConnected, std::nullopt},  Title::kText,        Exchange::kClassLibrary, CheckText::kValuesWrongAndLines, kExclamation, Entry::kOperate},
    {"CDefineBatteryParametersDialog",     R::kEveryUpdate,                P::kDefinePopup,          U::kAlways,          {W, D, D},         false,               S::kOnMacroOK, {kcBatteryParameters, kcBatteryParametersToo}, Title::kTextAndName, Exchange::kNone,         CheckText::kValuesWrongAndLines, kInformation, Entry::kOperate},
    {"CDefineCPRIDialog",                  R::kEveryUpdate,                P::kDefinePopup,          U::kAlways,          {W, D, D},         false,               S::kOnMacroOK, kNone,                                       Title::kTextAndName, Exchange::kNone,         CheckText::kOwnLine,             kPlain,       Entry::kOperate},
    {"CDefineTF_CompensationDialog",       R::kEveryUpdate,                P::kDefinePopup,          U::kAlways,          {W, D, N},         false,               S::kOnMacroOK, kNone,                                       Title::kText,        Exchange::kClassLibrary, CheckText::kValuesWrongAndLines, kInformation, Entry::kOperate},
    {"CDefinePCM_Dialog",                  R::kEveryUpdate,                P::kDefinePopup,          U::kAlways,          {W, D, N},         true,                S::kOnOK,      kNone,                                       Title::kTextAndName, Exchange::kNone,         CheckText::kValuesWrongAndLines, kInformation, Entry::kOperate},
    {"CDefineBatteryBackupTimeTestDialog", R::kEveryUpdate,                P::kDefinePopup,          U::kAlways,          {W, D, W},         false,               S::kOnMacroOK, {kcBackupTimeTest, std::nullopt},            Title::kTextAndName, Exchange::kNone,         CheckText::kValuesWrongAndLines, kInformation, Entry::kOperate},
    {"CDefineBatteryTestParameters",       R::kEveryUpdate,                P::kDefinePopup,          U::kAlways,          {W, D, W},         false,               S::kOnMacroOK, {kcBatteryVariants, std::nullopt},          Title::kTextAndName, Exchange::kNone,         CheckText::kValuesWrongAndLines, kInformation, Entry::kOperate},
    {"CDefinePowerAndBatteryDialog",       R::kEveryUpdate,                P::kDefinePopup,          U::kAlways,          {N, N, N},         false,               S::kOnMacroOK, kNone,                                       Title::kText,        Exchange::kNone,         CheckText::kValuesWrongAndLines, kExclamation, Entry::kNone},
    {"CDefineTF_HoldoverModeDialog",       R::kEveryUpdate,                P::kDefinePopup,          U::kAlways,          {W, D, W},         false,               S::kOnMacroOK, kNone,                                       Title::kText,        Exchange::kNone,         CheckText::kValuesWrongAndLines, kInformation, Entry::kOperate},
    {"CDefineClimateDialog",               R::kEveryUpdate,                P::kDefinePopup,          U::kAlways,          {W, D, W},         false,               S::kOnMacroOK, kNone,                                       Title::kTextAndName, Exchange::kNone,         CheckText::kValuesWrongAndLines, kExclamation, Entry::kOperate},
    {"CDefineLossDialog",                  R::kConstructionAndEveryUpdate, P::kDefinePopup,          U::kAlways,          {W, D, W},         false,               S::kOnMacroOK, kNone,                                       Title::kTextAndName, Exchange::kNone,         CheckText::kOwnLine,             kExclamation, Entry::kOperate},
    {"CDefineVSWR_LimitsDialog",           R::kEveryUpdate,                P::kDefinePopup,          U::kAlways,          {W, D, W},         false,               S::kOnMacroOK, kNone,                                       Title::kTextAndName, Exchange::kNone,         CheckText::kOwnLine,             kExclamation, Entry::kOperate},
    {"CDefineTMA_Dialog",                  R::kOnceAtConstruction,         P::kDefinePopup,          U::kAlways,          {W, D, W},         false,               S::kOnMacroOK, kNone,                                       Title::kTextAndName, Exchange::kNone,         CheckText::kOwnLine,             kExclamation, Entry::kOperate},
};
// clang-format on

} // namespace

// The span looks into a static array, so it stays valid for the whole run and no copy is needed.
std::span<const Variant> Variants()
{
    return kVariants;
}

// The name has to match a row exactly, case included. The reference points into the static table,
// so callers may keep it.
const Variant& VariantOf(std::string_view className)
{
    for (const Variant& row : kVariants)
        if (className == row.className)
            return row;
    // A string literal is never null, so its negation is false and the check fails whenever this
    // line is reached, with the sentence as its message. The first row is returned after it so
    // that the function still has a valid reference to give.
    VELK_CHECK(!"a member of the define-dialog family has a row");
    return kVariants[0];
}

// Gives the index into a row's three run entries, so it has to stay within 0 to 2. A visual mode
// above 2, such as 3, counts as style 1.
int RunStyle()
{
    return g_visualMode <= 2 ? static_cast<int>(g_visualMode) : 1;
}

// Decides whether the dialog may run on the connected station. Without a gate, or without a
// connection, the answer is yes. When connected, one of the row's capabilities is enough: the
// battery parameters pass with either of their two.
bool CapabilityAllows(const Variant& row, const CString& notCapableText)
{
    // The first slot alone decides whether there is a gate, so a row with a single capability must
    // put it first; one placed in the second slot would not be looked at.
    if (!row.capabilities[0])
        return true;
    CObjectManager* const manager = CObjectManager::Get();
    // Without a connected station there is nothing to ask, so the gate applies only to a live
    // connection.
    if (manager == nullptr || manager->GetVelk_State() != oms_kolm_velk_state_connected)
        return true;
    CKolm_Obj* const kolm = manager->GetKolmObj();
    // A connected state without a station object finds no capability here and so ends in the
    // refusal below.
    for (const std::optional<Kolm_CapabilitieType>& capability : row.capabilities)
        if (capability && kolm != nullptr && kolm->GetKolm_Capabilities(*capability) != 0)
            return true;
    // Style 0 is refused without a box; the caller learns of it from the result alone.
    if (g_visualMode != 0)
        DisplayUserInfo(notCapableText.GetString(), MB_OK);
    return false;
}

// A missing object gives an empty name, so callers can put the result straight into a title or a
// text.
CString ObjectName(CBaseObject* object)
{
    CString name;
    if (object != nullptr)
        object->GetName(name);
    return name;
}

// Asks the terminal object itself, whereas StationConnected goes by the manager's state. The two
// can differ, so they are not interchangeable. A missing manager or terminal counts as not
// connected.
bool TerminalConnected()
{
    CObjectManager* const manager = CObjectManager::Get();
    CVelk_Obj* const terminal = manager != nullptr ? manager->GetVelkObj() : nullptr;
    return terminal != nullptr && terminal->IsConnected();
}

bool StationConnected()
{
    CObjectManager* const manager = CObjectManager::Get();
    return manager != nullptr && manager->GetVelk_State() == oms_kolm_velk_state_connected;
}

// Without a manager or a station object the answer is no. CapabilityAllows does the opposite and
// lets a dialog through when no station is connected.
bool StationHas(Kolm_CapabilitieType capability)
{
    CObjectManager* const manager = CObjectManager::Get();
    CKolm_Obj* const kolm = manager != nullptr ? manager->GetKolmObj() : nullptr;
    return kolm != nullptr && kolm->GetKolm_Capabilities(capability) != 0;
}

// Refreshes the managers after a run as the row asks. The two kAlways settings ignore both flags,
// so they refresh after a cancelled dialog as well.
void UpdateManagers(const Variant& row, bool windowShown, bool ok)
{
    switch (row.updates)
    {
    case Updates::kAfterOK:
        // Both flags are needed: an OK from a run without a window does not refresh here.
        if (windowShown && ok)
            RefreshManagers();
        break;
    // Nothing is done here for these rows, whatever the flags say.
    case Updates::kByStore:
        break;
    case Updates::kAlwaysWithViews:
        // The managers are refreshed before the views are rebuilt, so that the views are built on
        // the new state.
        RefreshManagers();
        COperationManager::RebuildViews();
        break;
    case Updates::kAlways:
        RefreshManagers();
        break;
    }
}

// Dialogs and controls count from different bases, so a template and a control with the same
// number get different help contexts.
DWORD DialogHelpContext(UINT templateId)
{
    return HID_BASE_RESOURCE + templateId;
}

DWORD ControlHelpContext(int controlId)
{
    // The family's control contexts stand where the commands' do (65536 + the control).
    return HID_BASE_COMMAND + static_cast<DWORD>(controlId);
}

// The line break at the end lets callers join several failures into one text, each on its own
// line.
CString FailureText(const CString& failureText, ServiceResult result)
{
    return FailureLine(failureText, result) + "\r\n";
}

// The result's text follows directly, so failureText has to bring its own blank or colon at the
// end.
CString FailureLine(const CString& failureText, ServiceResult result)
{
    return failureText + g_serviceResultTypeConvTableObj.ID_ToText(result, CT_PLAIN_LOOKUP);
}

namespace
{

// The field's text without the blanks around it when it holds one number of the reader's form (an
// optional sign, digits, at most one decimal point where `decimal` allows it); empty otherwise.
CString NumberText(const CString& text, bool decimal)
{
    // Works on a copy, because Trim changes the string it is called on.
    CString trimmed = text;
    trimmed.Trim();
    const char* p = trimmed.GetString();
    if (*p == '-' || *p == '+')
        ++p;
    // Digits are counted so that a sign or a point alone is refused. With decimal set, " -3.5 "
    // gives "-3.5" and ".5" passes, while "1.2.3" stops at its second point and "1e5" at the
    // letter.
    int digits = 0;
    int points = 0;
    for (; *p != '\0'; ++p)
    {
        if (IsDigit(*p))
            ++digits;
        else if (decimal && *p == '.' && points == 0)
            ++points;
        else
            return CString();
    }
    return digits == 0 ? CString() : trimmed;
}

} // namespace

// The bounds are inclusive, and value is written only on success, so a caller keeps its old value
// when the text is refused.
bool ReadDecimal(const CString& text, double min, double max, double& value)
{
    const CString number = NumberText(text, true);
    if (number.IsEmpty())
        return false;
    // strtod alone would also take exponents, hexadecimal and "inf", and would stop quietly at the
    // first foreign character; NumberText has ruled those out. It reads the decimal point of the
    // current C locale, which has to be the '.' that NumberText lets through.
    const double read = std::strtod(number.GetString(), nullptr);
    // A row of digits too long for a double reads as infinity, which InRange refuses as not
    // finite.
    if (!InRange(read, min, max))
        return false;
    value = read;
    return true;
}

// Takes whole numbers without a decimal point, so "3." is refused even though its value is whole.
// As in ReadDecimal, value stays untouched on refusal.
bool ReadInteger(const CString& text, long min, long max, long& value)
{
    const CString number = NumberText(text, false);
    if (number.IsEmpty())
        return false;
    // strtoll stops at its own limits (ERANGE) where digits would wrap a narrower type.
    errno = 0;
    // strtoll sets errno on overflow but does not clear it on success, hence the reset before the
    // call. Base 10 is given so that a leading zero does not mean octal: "010" is 10.
    const long long read = std::strtoll(number.GetString(), nullptr, 10);
    if (errno == ERANGE || read < min || read > max)
        return false;
    // The cast loses nothing, because the value has just been held between two limits that are
    // themselves of type long.
    value = static_cast<long>(read);
    return true;
}

// Both ends belong to the range. NaN and the infinities are refused first, even if a limit should
// itself be infinite.
bool InRange(double value, double min, double max)
{
    return std::isfinite(value) && value >= min && value <= max;
}

// Writes a value in the form ReadField accepts for the same number of decimals: 1.5 with two
// decimals gives "1.50", and with none there is no point, which ReadInteger would refuse.
CString FieldText(double value, int decimals)
{
    CString text;
    text.Format("%.*f", decimals, value);
    return text;
}

// The decimals choose the form that is read: any above 0 allows a point, 0 asks for a whole
// number. They do not limit how many decimals may be typed.
bool ReadField(const CString& text, double min, double max, int decimals, double& value)
{
    if (decimals > 0)
        return ReadDecimal(text, min, max, value);
    long whole = 0;
    // The limits are drawn inwards to whole numbers: a range of 0.5 to 9.5 becomes 1 to 9. A plain
    // cast would cut 0.5 down to 0 and let a 0 through.
    if (!ReadInteger(text, static_cast<long>(std::ceil(min)), static_cast<long>(std::floor(max)), whole))
        return false;
    value = static_cast<double>(whole);
    return true;
}

// The id takes precedence, and the text counts only when the id is 0. RefuseField chooses the same
// way, so the two have to be kept alike.
CString MessageText(const Message& message)
{
    return message.id != 0 ? OperationText(message.id) : CString(message.text);
}

void SelectField(velk::ui::CDialog& dialog, int controlId)
{
    velk::ui::CWnd* const control = dialog.GetDlgItem(controlId);
    // A control that the template does not have is passed over without a message.
    if (control == nullptr)
        return;
    // Any control gets the focus, but only an edit field has its text selected. SetSel(0, -1)
    // marks all of it, so that typing replaces the refused entry.
    dialog.GotoDlgCtrl(control);
    if (auto* edit = dynamic_cast<velk::ui::CEdit*>(control))
        edit->SetSel(0, -1);
}

void RefuseField(velk::ui::CDialog& dialog, int controlId, const Message& message)
{
    if (message.id != 0)
        DisplayUserInfo(message.id, MB_ICONEXCLAMATION);
    else
        DisplayUserInfo(message.text, MB_ICONEXCLAMATION);
    // Comes after the message, so that the field has the focus last.
    SelectField(dialog, controlId);
}

// Both arguments go into %s and must not be null. The class name comes first, so the log shows
// which dialog did not run.
void LogAutomationFailure(const char* className, const char* cause)
{
    CString text;
    text.Format("%s: automation not carried out: %s", className, cause);
    LogErrorWithOnlyMsg(text);
}

// Puts a dialog's entry into the IDB popup or takes it out. A row registered once at construction
// is never removed here and is added only if its name is missing, so add == false does nothing for
// it. The other rows are removed on each call and added again when add is true.
void RegisterIDB_Entry(const Variant& row, const MenuEntry& entry, bool add)
{
    const bool once = row.registration == Registration::kOnceAtConstruction;
    // Removing the old entry first keeps repeated updates from piling up duplicates, and the new
    // one takes the current enabledMask. Rows with kConstructionAndEveryUpdate go this way too.
    if (!once)
        CIDB_Obj::DeletePopupFunc(entry.nameID, entry.footerID, entry.callback, kDefinePopup);
    if (!add || (once && CIDB_Obj::OperTable().HoldsName(entry.nameID)))
        return;
    // The entry needs its popup. The first dialog to register creates the header and the later
    // ones find it, so the order in which the dialogs register does not matter.
    if (!CIDB_Obj::FindPopupHeader(velk::resources::ID_DEFINE_POPUP))
        CIDB_Obj::AddPopupHeader(velk::resources::ID_DEFINE_POPUP, velk::resources::ID_DEFINE_POPUP_FOOTER,
                                 kDefinePopup, 1);
    CIDB_Obj::AddPopupFunc(entry.nameID, entry.footerID, entry.callback, entry.enabledMask, kDefinePopup);
}

// The counterpart of RegisterIDB_Entry for the micro object, with the same rules for once-only
// rows and for add. The other cabinets and their mask are passed on unchanged. Here a row may also
// stand as a plain item outside the popup.
void RegisterMicroEntry(const Variant& row, const MenuEntry& entry, BYTE otherCabinets, UINT otherCabinetMask,
                        bool add)
{
    const bool once = row.registration == Registration::kOnceAtConstruction;
    if (!once)
        CKolm_MicroObj::DeleteOperFunc(entry.nameID, entry.footerID, entry.callback);
    // FindPopupHeader answers for any entry of the name, as the table's lookups do.
    if (!add || (once && CKolm_MicroObj::FindPopupHeader(entry.nameID)))
        return;
    // Plain items need no header, so they do not create a popup that could stay empty.
    if (row.placement != Placement::kPlainItem &&
        !CKolm_MicroObj::FindPopupHeader(velk::resources::ID_DEFINE_POPUP))
        CKolm_MicroObj::AddPopupHeader(velk::resources::ID_DEFINE_POPUP,
                                       velk::resources::ID_DEFINE_POPUP_FOOTER, kDefinePopup);
    // Just kPlainItem is told apart. A kDefinePopupAndBeside row goes into the popup like a
    // kDefinePopup one, and this function adds no second entry for it. A plain item has 0 where
    // the others name their popup.
    const bool plain = row.placement == Placement::kPlainItem;
    CKolm_MicroObj::AddOperFunc(entry.nameID, entry.footerID, entry.callback, entry.enabledMask,
                                otherCabinets, otherCabinetMask, plain ? oitPlain : oitPopupEntry,
                                plain ? 0 : kDefinePopup);
}

} // namespace define_dialog
