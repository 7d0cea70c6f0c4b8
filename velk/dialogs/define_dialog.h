// The define-dialog family: every dialog with which the technician defines one group of station
// values. What the members do alike lives here once: their menu registration, the menu callback, the
// automation entry by run style, Reset, the numeric field rule of OK, the report of a store's result,
// the station write under the progress dialog with the cancel-and-disconnect road, and help. What
// differs between members is one row of data per member class (the variants), which the engine reads;
// a member gives its controls, its checks and its getter and setter calls. Number fields are rows as
// well (Field): the engine fills, reads and checks them, every typed number through one reader.
#pragma once

#include "velk/objects/base_object.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/kolm_micro.h"
#include "velk/objects/station/station_objects.h"
#include "velk/operation/automation_dispatch.h"
#include "velk/operation/define_entry.h"
#include "velk/operation/operation_instance.h"
#include "velk/operation/operation_manager.h"
#include "velk/operation/progress_dialog.h"
#include "velk/resources/command_ids.h"
#include "velk/resources/define_dialog_resources.h"
#include "velk/shell/common/verify.h"

#include "general/trace.h"
#include "general/user_info.h"
#include "platform/ui/command_map.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/help.h"

#include <array>
#include <optional>
#include <functional>
#include <span>
#include <string_view>

namespace define_dialog
{

// When the member's InitOperations runs.
enum class Registration
{
    kEveryUpdate,                // at every update of the operation manager, removing before adding
    kOnceAtConstruction,         // once from the operation manager's constructor, adding only
    kConstructionAndEveryUpdate, // from the constructor and at every update, removing before adding
};

// Where its entry stands in the object's context menu.
enum class Placement
{
    kDefinePopup,          // an item of the "&Define" popup
    kPlainItem,            // a plain item of the context menu
    kDefinePopupAndBeside, // the popup item and a second entry of item type 4 (Define menu, automation)
};

// When the object and operation managers are updated after the dialog.
enum class Updates
{
    kAlways,          // after the menu callback and after the automation entry
    kAfterOK,         // only when the modal run returned OK (never after a windowless store)
    kByStore,         // the member's store updates them, its entries do not
    kAlwaysWithViews, // always, and the views are rebuilt as well
};

// What a run style does with valid automation values.
enum class Run
{
    kNothing,
    kDialog, // the dialog opens, filled with the automation values
    kStore,  // stored without a window
};

// Which function carries the windowless store.
enum class Store
{
    kOnMacroOK,
    kOnOK, // OnOK with a windowless branch
};

enum class Title
{
    kTextAndName, // a fixed text followed by the object's name
    kText,        // a fixed text alone
};

enum class Exchange
{
    kNone, // controls read and written directly
    // The class library's data exchange with its range check. It refuses trailing text and an empty
    // field itself, with its own prompts (a parse prompt apart from the range prompt, an unsigned field
    // taking no sign), so its members keep it rather than field rows.
    kClassLibrary,
};

// The text CheckMacroData shows for wrong automation values.
enum class CheckText
{
    kValuesWrongAndLines, // IDS_AUTOMATION_VALUES_WRONG followed by one line per wrong value
    kOwnLine,             // one line of the member's own
};

enum class Entry
{
    kOperate,  // Operate with the object and the values
    kNone,     // no automation entry: the command fails as not implemented
    kShowOnly, // the entry only shows the dialog
};

struct Variant
{
    const char* className;
    Registration registration;
    Placement placement;
    Updates updates;
    std::array<Run, 3> validRun; // by run style 0, 1, 2
    // A windowless store that refuses the values (srIllegalValue) opens the dialog (the transmission
    // dialog).
    bool openWhenStoreRefuses;
    Store store;
    // Asked in connected state before anything is made; the entry runs when the station has any of them.
    // None: no gate.
    std::array<std::optional<Kolm_CapabilitieType>, 2> capabilities;
    Title title;
    Exchange exchange;
    CheckText checkText;
    UINT checkBoxFlags;
    Entry entry;
};

// One row per member class, in the order the family lists them.
std::span<const Variant> Variants();
// The member's row; a class without one is a programming fault (the common form is answered).
const Variant& VariantOf(std::string_view className);

// The run style of the call now (outside automation 1), as an index of Variant::validRun.
int RunStyle();

// The capability gate of the automation entry: true when the entry may go on. Without one of the
// row's capabilities in connected state the member's message is shown (when the run style shows
// messages) and the entry makes nothing.
bool CapabilityAllows(const Variant& row, const CString& notCapableText);

// The object's name, empty without an object.
CString ObjectName(CBaseObject* object);
// The terminal has a station link (states 3 to 5).
bool TerminalConnected();
// The terminal is connected with the station's IDB (state 5).
bool StationConnected();
// The station connected last offers the capability.
bool StationHas(Kolm_CapabilitieType capability);

// The managers' refresh after a dialog by the row's rule; `ok` whether the modal run returned OK.
void UpdateManagers(const Variant& row, bool windowShown, bool ok);

// The help context of a dialog (131072 + template) and of a control group (65536 + its control).
DWORD DialogHelpContext(UINT templateId);
DWORD ControlHelpContext(int controlId);

// A control of a group that help names by one control of it.
struct HelpGroup
{
    int control;
    int groupControl;
};

// The text of a store's failure: the member's failure text, then the result's text and "\r\n".
CString FailureText(const CString& failureText, ServiceResult result);
// The member's failure text followed by the result's text alone.
CString FailureLine(const CString& failureText, ServiceResult result);

// The one reader of numbers typed into the family's fields: a number within [min, max] with nothing
// else in the field but blanks around it, an optional sign before it. An empty field, trailing text,
// an exponent, hexadecimal, infinity or NaN are no number; a number past the range is refused, never
// wrapped. ReadDecimal takes one decimal point, ReadInteger none.
bool ReadDecimal(const CString& text, double min, double max, double& value);
bool ReadInteger(const CString& text, long min, long max, long& value);

// What a field's refusal shows: the string-table text `id`, or the member's own `text`.
struct Message
{
    UINT id = 0;
    const char* text = "";
};
CString MessageText(const Message& message);

// One number field of a member over its values `Values`: the control that shows it, the getter and
// setter of its value, its range, the message that refuses a field without a number in the range,
// and the decimals it is shown with (0: a whole number, typed without a point). `macroLine` is the
// automation check's line when it is not the message's text.
template <class Values> struct Field
{
    int control;
    double (*get)(const Values&);
    void (*set)(Values&, double);
    double min;
    double max;
    Message message;
    int decimals = 0;
    const char* macroLine = nullptr;
};

template <class> struct MemberOf;
template <class V, class T> struct MemberOf<T V::*>
{
    using Values = V;
    using Type = T;
};
template <auto member> double GetMember(const typename MemberOf<decltype(member)>::Values& values)
{
    return static_cast<double>(values.*member);
}
template <auto member> void SetMember(typename MemberOf<decltype(member)>::Values& values, double value)
{
    values.*member = static_cast<typename MemberOf<decltype(member)>::Type>(value);
}
// A field whose value is the member `member` of the values.
template <auto member, class Values = typename MemberOf<decltype(member)>::Values>
constexpr Field<Values> FieldOf(int control, double min, double max, Message message, int decimals = 0,
                                const char* macroLine = nullptr)
{
    return {control, &GetMember<member>, &SetMember<member>, min, max, message, decimals, macroLine};
}

// A field's value as it is shown, and the one reader over a field's text by its decimals.
CString FieldText(double value, int decimals);
bool ReadField(const CString& text, double min, double max, int decimals, double& value);
// The value is within [min, max] (and finite).
bool InRange(double value, double min, double max);

// The focus to the dialog's control, its text selected.
void SelectField(velk::ui::CDialog& dialog, int controlId);
// A refused field: its message, then the focus with the text selected.
void RefuseField(velk::ui::CDialog& dialog, int controlId, const Message& message);

// The fill (and Reset's): every field shows its value of `values`.
template <class Fields, class Values>
void FillFields(velk::ui::CDialog& dialog, const Fields& fields, const Values& values)
{
    for (const Field<Values>& field : fields)
        dialog.SetDlgItemText(field.control, FieldText(field.get(values), field.decimals));
}

// The store's read: every field's number into `values`; at the first field without a number in its
// range, its message and the focus, and false.
template <class Fields, class Values>
bool ReadFields(velk::ui::CDialog& dialog, const Fields& fields, Values& values)
{
    for (const Field<Values>& field : fields)
    {
        double value = 0;
        if (!ReadField(dialog.GetDlgItemText(field.control), field.min, field.max, field.decimals, value))
        {
            RefuseField(dialog, field.control, field.message);
            return false;
        }
        field.set(values, value);
    }
    return true;
}

// The automation check: the first field whose value in `values` is out of its range; null when none.
template <class Fields, class Values>
const Field<Values>* FieldOutOfRange(const Fields& fields, const Values& values)
{
    for (const Field<Values>& field : fields)
        if (!InRange(field.get(values), field.min, field.max))
            return &field;
    return nullptr;
}

// What the automation entry leaves in the log when it did not carry the values out.
void LogAutomationFailure(const char* className, const char* cause);

// A menu entry as a member registers it on one class.
struct MenuEntry
{
    UINT nameID;
    UINT footerID;
    OperFunc callback;
    UINT enabledMask;
    UINT expectedMask = 0;
    // The second entry of item type 4 beside the popup item (Placement::kDefinePopupAndBeside).
    UINT besideNameID = 0;
    UINT besideFooterID = 0;
};

// Registers (or re-registers) the entry on the class by the row: removed first unless the member
// registers once, then added where `add` holds. A member registered once is never registered twice.
template <class Class> void RegisterEntry(const Variant& row, const MenuEntry& entry, bool add = true)
{
    const bool once = row.registration == Registration::kOnceAtConstruction;
    if (!once)
    {
        Class::DeleteOperFunc(entry.nameID, entry.footerID, entry.callback);
        if (entry.besideNameID != 0)
            Class::DeleteOperFunc(entry.besideNameID, entry.besideFooterID, entry.callback);
    }
    // A once-registered member whose entry stands already (a second manager of the same run).
    if (!add || (once && Class::OperTable().HoldsName(entry.nameID)))
        return;
    switch (row.placement)
    {
    case Placement::kPlainItem:
        Class::AddOperFunc(entry.nameID, entry.footerID, entry.callback, entry.enabledMask,
                           entry.expectedMask, oitPlain, 0);
        break;
    case Placement::kDefinePopupAndBeside:
        AddDefineEntry<Class>(entry.nameID, entry.footerID, entry.callback, entry.enabledMask,
                              entry.expectedMask);
        Class::AddOperFunc(entry.besideNameID, entry.besideFooterID, entry.callback, entry.enabledMask,
                           entry.expectedMask, oitHidden, kDefinePopup);
        break;
    case Placement::kDefinePopup:
        AddDefineEntry<Class>(entry.nameID, entry.footerID, entry.callback, entry.enabledMask,
                              entry.expectedMask);
        break;
    }
}

// The popup item on the IDB object, whose table keeps a placement where other tables keep the expected
// mask: the "&Define" header (placement 1) first when it is missing, then the item (placement 2).
void RegisterIDB_Entry(const Variant& row, const MenuEntry& entry, bool add = true);

// The same on the micro-station objects, whose entries carry a mask for the main unit's cabinet and,
// when `otherCabinets` is set, one for the other cabinets.
void RegisterMicroEntry(const Variant& row, const MenuEntry& entry, BYTE otherCabinets, UINT otherCabinetMask,
                        bool add = true);

} // namespace define_dialog

// The dialog side of a member: `Member` derives from CDefineDialog<Member, Object>, names its class
// (kClassName), its template and its fixed title, and gives the hooks below. `Object` is the class of
// `m_object`.
template <class Member, class Object>
class CDefineDialog : public velk::ui::CDialog, public COperationInstance<Member>
{
public:
    using Instance = COperationInstance<Member>;

    static const define_dialog::Variant& Row() { return define_dialog::VariantOf(Member::kClassName); }

    // The menu callback: the dialog for `object`, titled with `name`, run modally; then the managers.
    // Answers the modal run's result.
    static INT_PTR ShowFor(Object* object, const CString& name)
    {
        VELK_TRACE_FUNCTION("CDefineDialog::ShowFor()");
        INT_PTR answer = IDCANCEL;
        {
            Member dialog;
            dialog.m_object = object;
            dialog.m_name = name;
            if (dialog.ReadForWindow(true))
            {
                answer = dialog.DoModal();
                if (answer == IDOK)
                    dialog.StoreAfterWindow();
            }
        }
        define_dialog::UpdateManagers(Row(), true, answer == IDOK);
        VELK_RETURN(answer);
    }

    // The automation entry: `setValues` copies the request's values into the macro values. True only
    // when the values were stored or the window ended with OK; a failure leaves a log line.
    static bool Automate(Object* object, const CString& name, const std::function<void(Member&)>& setValues,
                         const CString& notCapableText = CString())
    {
        VELK_TRACE_FUNCTION("CDefineDialog::Automate()");
        const define_dialog::Variant& row = Row();
        if (!define_dialog::CapabilityAllows(row, notCapableText))
        {
            define_dialog::LogAutomationFailure(Member::kClassName, "the station lacks the capability");
            VELK_RETURN(false);
        }
        bool done = false;
        bool shown = false;
        bool ok = false;
        {
            Member dialog;
            dialog.m_object = object;
            dialog.m_name = name;
            if (setValues)
                setValues(dialog);
            const char* cause = nullptr;
            if (dialog.CheckMacroData())
            {
                dialog.m_macro = 1;
                switch (row.validRun[define_dialog::RunStyle()])
                {
                case define_dialog::Run::kDialog:
                    shown = true;
                    ok = dialog.DoModal() == IDOK && dialog.StoreAfterWindow();
                    done = ok || row.entry == define_dialog::Entry::kShowOnly;
                    cause = "the dialog was not left with OK";
                    break;
                case define_dialog::Run::kStore:
                {
                    const ServiceResult stored = dialog.OnMacroOK();
                    done = stored == srOK;
                    cause = "the values were not stored";
                    // Refused values, not a failed write, bring the dialog up.
                    if (stored == srIllegalValue && row.openWhenStoreRefuses)
                    {
                        shown = true;
                        ok = dialog.DoModal() == IDOK;
                        done = ok;
                    }
                    break;
                }
                case define_dialog::Run::kNothing:
                    cause = "this run style neither stores nor opens the dialog";
                    break;
                }
            }
            else
            {
                cause = "the automation values were refused";
                if (g_visualMode != 0 && dialog.ReadForWindow(false))
                {
                    dialog.m_macro = 0;
                    shown = true;
                    ok = dialog.DoModal() == IDOK && dialog.StoreAfterWindow();
                }
            }
            if (!done)
                define_dialog::LogAutomationFailure(Member::kClassName, cause);
        }
        define_dialog::UpdateManagers(row, shown, ok);
        VELK_RETURN(done);
    }

    // The progress-report hook of a station write: the current dialog's ProgressReport.
    static int ProgressRpt(int percent, const CString& text)
    {
        Member* const dialog = Instance::Get();
        return dialog != nullptr ? dialog->ProgressReport(percent, text) : 0;
    }
    int ProgressReport(int percent, const CString& text)
    {
        VELK_TRACE_FUNCTION("CDefineDialog::ProgressReport()");
        if (this->m_progressDialog == nullptr)
        {
            ::velk::ReportError(1, VELK_SOURCE_FILE, __LINE__, "m_progressDialog != NULL");
            VELK_ERROR_RETURN(0);
        }
        this->m_progressDialog->SetValue(static_cast<BYTE>(percent), text);
        VELK_RETURN(this->m_progressDialog->GetResponse());
    }

    Object* GetObject() const { return m_object; }
    int GetMacroFlag() const { return m_macro; }
    bool IsWriting() const { return this->m_progressDialog != nullptr; }
    // Whether the dialog has ended its modal run (by OK, Cancel or a cancelled write).
    bool HasEnded() const { return m_ended; }

    // The windowless store; srOK when stored. A member without its own stores nothing; one whose OnOK
    // carries the windowless store (Store::kOnOK) runs that branch from here. A member on field rows
    // stores its macro values.
    virtual ServiceResult OnMacroOK()
    {
        if constexpr (OnRows())
        {
            VELK_TRACE_FUNCTION("CDefineDialog::OnMacroOK()");
            if (!VELK_CHECK(m_object != NULL))
                VELK_ERROR_RETURN(srError);
            Member& member = static_cast<Member&>(*this);
            VELK_RETURN(member.StoreValues(member.m_macroValues));
        }
        return srNotImplemented;
    }
    // True when every macro value is valid; otherwise the member's text is shown (logged). A member on
    // field rows has its values checked against the rows' ranges.
    virtual bool CheckMacroData()
    {
        if constexpr (OnRows())
            return CheckFields(Member::Fields(), static_cast<Member&>(*this).m_macroValues);
        VELK_CHECK(!"a member off the field rows checks its own automation values");
        return false;
    }
    // A member whose window edits values that its entry reads before the window opens and stores once
    // the window ended with OK (the CPRI links). The read before a window without automation values:
    // false keeps the window shut, told when `tell` is set. The store: false when not stored (told).
    virtual bool ReadForWindow(bool /*tell*/) { return true; }
    virtual bool StoreAfterWindow() { return true; }

protected:
    explicit CDefineDialog(UINT templateId) : CDialog(templateId, nullptr) {}

    // ---- What a member gives ----
    // A member whose values are all number fields is on field rows: it gives, reachable from here (a
    // friend), `Values`, `static std::span<const define_dialog::Field<Values>> Fields()`, the automation
    // values `Values m_macroValues`, `bool ObjectValues(Values&)` (the object's; false: none to show)
    // and `ServiceResult StoreValues(const Values&)` (the store of OK and of the windowless store,
    // ended by its result, EndByResult). The engine makes the fill, Reset, OK's read, the automation
    // check and the windowless store from them; the member may still give any of those itself.
    static constexpr bool OnRows()
    {
        return requires(Member & member, typename Member::Values & values)
        {
            Member::Fields();
            member.m_macroValues;
            member.ObjectValues(values);
            member.StoreValues(values);
        };
    }
    // The fixed part of the title.
    virtual CString TitleText() const = 0;
    // Reset's fill: the macro values (macro flag set) or the object's.
    virtual void ShowValues()
    {
        if constexpr (OnRows())
        {
            Member& member = static_cast<Member&>(*this);
            typename Member::Values values = member.m_macroValues;
            if (m_macro != 0 || member.ObjectValues(values))
                FillFields(Member::Fields(), values);
            return;
        }
        VELK_CHECK(!"a member off the field rows fills its own controls");
    }
    // OK's read, check and store of the control values (m_object is there, no write runs).
    virtual void StoreControls()
    {
        if constexpr (OnRows())
        {
            typename Member::Values values{};
            if (ReadFields(Member::Fields(), values))
                static_cast<Member&>(*this).StoreValues(values);
            return;
        }
        VELK_CHECK(!"a member off the field rows reads its own controls");
    }
    // The control groups that help names by one control.
    virtual std::span<const define_dialog::HelpGroup> HelpGroups() const { return {}; }

    // ---- The pattern ----
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        SetWindowText(Row().title == define_dialog::Title::kText ? TitleText() : TitleText() + m_name);
        if (!(m_macro != 0 && Row().exchange == define_dialog::Exchange::kClassLibrary))
            OnReset();
        return TRUE;
    }

    void OnReset()
    {
        VELK_TRACE_FUNCTION("CDefineDialog::OnReset()");
        if (!VELK_CHECK(m_object != NULL))
            VELK_ERROR_RETURN();
        ShowValues();
        VELK_RETURN();
    }

    void OnOK() override
    {
        VELK_TRACE_FUNCTION("CDefineDialog::OnOK()");
        if (!VELK_CHECK(m_object != NULL))
            VELK_ERROR_RETURN();
        // A second OK while this dialog's write pumps messages.
        if (this->m_progressDialog != nullptr)
            VELK_RETURN();
        StoreControls();
        VELK_RETURN();
    }

    // Cancel, Esc and the close box do nothing while a write runs: the progress dialog's Cancel is
    // the way out, and the write's hook must not reach a dialog being torn down.
    void OnCancel() override
    {
        if (this->m_progressDialog != nullptr)
            return;
        End(IDCANCEL);
    }

    BOOL OnHelpInfo(HELPINFO* helpInfo) override
    {
        DWORD context = define_dialog::DialogHelpContext(GetTemplateId());
        if (velk::ui::GetKeyState(VK_F1) >= 0 && helpInfo != nullptr)
            for (const define_dialog::HelpGroup& group : HelpGroups())
                if (group.control == helpInfo->iCtrlId)
                    context = define_dialog::ControlHelpContext(group.groupControl);
        velk::ui::ShowApplicationHelp(context);
        return TRUE;
    }

    const velk::ui::CommandMap* GetCommandMap() const override
    {
        static const velk::ui::CommandMap map{
            CDialog::GetCommandMap(),
            {velk::ui::OnClicked<CDefineDialog>(velk::resources::IDC_DEFINE_RESET, &CDefineDialog::OnReset)}};
        return &map;
    }

    // ---- Helpers ----
    // CheckMacroData's refusal: `lines` (one per wrong value) after IDS_AUTOMATION_VALUES_WRONG, or the
    // member's own line, shown with the row's box flags and logged, so that a run without windows leaves it
    // in the error file. Answers false.
    bool RefuseMacroData(const CString& lines)
    {
        CString text = lines;
        if (Row().checkText == define_dialog::CheckText::kValuesWrongAndLines)
            text = OperationText(velk::resources::IDS_AUTOMATION_VALUES_WRONG) + lines;
        DisplayUserInfo(text.GetString(), Row().checkBoxFlags, 0, true);
        return false;
    }

    // The focus to the field, its text selected.
    void SelectField(int controlId) { define_dialog::SelectField(*this, controlId); }

    // The member's field rows over its values: the fill, the store's read and the automation check.
    // The check refuses the first value out of its range with the field's line (RefuseMacroData).
    template <class Fields, class Values> void FillFields(const Fields& fields, const Values& values)
    {
        define_dialog::FillFields(*this, fields, values);
    }
    template <class Fields, class Values> bool ReadFields(const Fields& fields, Values& values)
    {
        return define_dialog::ReadFields(*this, fields, values);
    }
    template <class Fields, class Values> bool CheckFields(const Fields& fields, const Values& values)
    {
        const define_dialog::Field<Values>* const field = define_dialog::FieldOutOfRange(fields, values);
        if (field == nullptr)
            return true;
        return RefuseMacroData(field->macroLine != nullptr ? CString(field->macroLine)
                                                           : define_dialog::MessageText(field->message));
    }

    // The end of OK after a store: 0 closes with OK; 10 shows `illegalValueId` when the member has
    // one; every other result shows the failure text with the result's text; the dialog stays open.
    // In the windowless store nothing closes and messages show only when the run style shows them.
    ServiceResult EndByResult(ServiceResult result, const CString& failureText, UINT illegalValueId = 0)
    {
        if (result == srOK)
        {
            End(IDOK);
            return result;
        }
        if (result == srIllegalValue && illegalValueId != 0)
            DisplayUserInfo(illegalValueId, MB_ICONEXCLAMATION);
        else
            DisplayUserInfo(define_dialog::FailureText(failureText, result).GetString(), MB_ICONEXCLAMATION);
        return result;
    }

    // A write to the connected station under the progress dialog (when the run style shows windows),
    // with the dialog's ProgressRpt as the object model's hook for its length. A write the user
    // cancelled (2) closes the dialog and takes both links down.
    ServiceResult WriteWithProgress(const CString& title, const CString& text,
                                    const std::function<ServiceResult()>& write)
    {
        VELK_TRACE_FUNCTION("CDefineDialog::WriteWithProgress()");
        BeginProgress(title, text);
        const ServiceResult result = write();
        EndProgress();
        if (result == srCancel)
            CancelWrite(IDCANCEL);
        VELK_RETURN(result);
    }

    // The progress dialog of station writes (when the run style shows windows), with the dialog's
    // ProgressRpt as the object model's hook; EndProgress removes both.
    void BeginProgress(const CString& title, const CString& text)
    {
        if (g_visualMode == 0)
            return;
        this->m_progressDialog = CProgressDialog::Create(10000, 30, 1);
        this->m_progressDialog->Show(nullptr, 1, 0);
        this->m_progressDialog->SetWindowText(title);
        this->m_progressDialog->SetValue(text);
        CBaseObject::SetProgressFunc(&CDefineDialog::ProgressRpt);
    }
    void EndProgress()
    {
        if (CBaseObject::GetProgressFunc() == &CDefineDialog::ProgressRpt)
            CBaseObject::SetProgressFunc(nullptr);
        CloseProgress(this->m_progressDialog);
    }
    // After a write the user cancelled: both links go down, the dialog ends with `endResult`. The end
    // comes last: the message box of the disconnect would take the modal loop's wake-up.
    void CancelWrite(int endResult)
    {
        CancelAndDisconnect(velk::resources::IDS_CANCELLED_DATA_SENT, m_object, TitleRule::kQuilDisconnected);
        End(endResult);
    }

    Object* m_object = nullptr;
    CString m_name;
    int m_macro = 0;

    // The windowless store has no window to end.
    void End(int result)
    {
        if (!IsModalLoopRunning())
            return;
        m_ended = true;
        EndDialog(result);
    }

private:
    bool m_ended = false;
};
