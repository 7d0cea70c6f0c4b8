/*
 * Moves values between the controls of a dialog and its members, and checks them. A value exchange
 * prepares its control, which records the id in the CDataExchange, and then reads or fills it as
 * m_bSaveAndValidate says; the DDV functions test the value afterwards. A check has to follow the
 * exchange of its own field, because a failure returns the focus to the last control prepared.
 * Nothing is thrown: Fail raises a flag, and the value exchanges and checks that come later see it
 * and do nothing.
 */
#include "platform/ui/data_exchange.h"

#include "platform/ui/controls.h"
#include "platform/ui/date_time_ctrl.h"
#include "platform/ui/message_box.h"
#include "platform/ui/wnd.h"

#include <cerrno>
#include <charconv>
#include <cfloat>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace velk::ui
{
namespace
{

struct Prompt
{
    UINT id;
    const char* text;
};

// The class library's own prompts, in its words.
constexpr Prompt kPrompts[] = {
    {AFX_IDP_PARSE_INT, "Please enter an integer."},
    {AFX_IDP_PARSE_REAL, "Please enter a number."},
    {AFX_IDP_PARSE_INT_RANGE, "Please enter an integer between %1 and %2."},
    {AFX_IDP_PARSE_REAL_RANGE, "Please enter a number between %1 and %2."},
    {AFX_IDP_PARSE_STRING_SIZE, "Please enter no more than %1 characters."},
    {AFX_IDP_PARSE_RADIO_BUTTON, "Please select a button."},
    {AFX_IDP_PARSE_BYTE, "Please enter an integer between 0 and 255."},
    {AFX_IDP_PARSE_UINT, "Please enter a positive integer."},
};

// Callers show the prompt first and call Fail after it, so the focus moves to the field once the
// message is done with.
void ShowPrompt(UINT id, const CString& text)
{
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION, id);
}

// The class library's simple scan: blanks and tabs around one decimal number, nothing else. An
// unsigned number takes no sign. The value saturates at the 32-bit limits, as the system's strtol.
bool ScanNumber(const char* text, bool isSigned, long long& value)
{
    while (*text == ' ' || *text == '\t')
        ++text;
    // Kept because it later tells a typed zero from text that holds no number.
    const char first = *text;
    // strtoull would take a minus and wrap the number round, so it is refused before the parse.
    if (!isSigned && first == '-')
        return false;
    char* end = nullptr;
    errno = 0;
    long long parsed = 0;
    if (isSigned)
    {
        parsed = std::strtoll(text, &end, 10);
        // Too large a number becomes the limit and is not refused here: 3000000000 turns into
        // 2147483647, which an int member takes, while for a short it fails the caller's range
        // test.
        if (parsed > INT_MAX || (errno == ERANGE && parsed > 0))
            parsed = INT_MAX;
        if (parsed < INT_MIN || (errno == ERANGE && parsed < 0))
            parsed = INT_MIN;
    }
    else
    {
        const unsigned long long u = std::strtoull(text, &end, 10);
        parsed =
            u > UINT_MAX || errno == ERANGE ? static_cast<long long>(UINT_MAX) : static_cast<long long>(u);
    }
    // The parsers answer 0 for text without a number, so a 0 counts only when the text starts with
    // that digit. Empty text and "abc" end here.
    if (parsed == 0 && first != '0')
        return false;
    while (*end == ' ' || *end == '\t')
        ++end;
    // Whatever is left after the trailing blanks refuses the text: "12 " passes, "12a" and "1 2"
    // do not.
    if (*end != '\0')
        return false;
    value = parsed;
    return true;
}

// The class library's simple scan of a real number: blanks and tabs around one number in the C form.
// The program's locale does not change what a field takes.
bool ScanReal(const char* text, double& value)
{
    while (*text == ' ' || *text == '\t')
        ++text;
    // from_chars takes no leading plus, so it is stepped over here.
    if (*text == '+')
        ++text;
    const char* end = text + std::strlen(text);
    while (end > text && (end[-1] == ' ' || end[-1] == '\t'))
        --end;
    if (text == end)
        return false;
    double parsed = 0.0;
    const auto [stop, error] = std::from_chars(text, end, parsed, std::chars_format::general);
    // The parse has to reach the end of the text: "22,5" stops at the comma and is refused, and so
    // is a number too large for a double.
    if (error != std::errc() || stop != end)
        return false;
    value = parsed;
    return true;
}

// %.*g in the C form.
CString RealText(double value, int digits)
{
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits);
    // to_chars writes no terminating null, so the length comes from its end pointer. With 6
    // digits, 22.5 gives "22.5".
    return CString(text, static_cast<int>(result.ptr - text));
}

// The member is written only after the text has parsed, so a refused field leaves it as it was. A
// dialog without the control is passed over with no message.
template <class T> void ExchangeReal(CDataExchange* dx, int id, T& value, int digits)
{
    if (!dx || dx->Failed())
        return;
    CWnd* control = dx->PrepareEditCtrl(id);
    if (!control)
        return;
    if (!dx->m_bSaveAndValidate)
    {
        control->SetWindowText(RealText(static_cast<double>(value), digits));
        return;
    }
    double parsed = 0.0;
    if (!ScanReal(control->GetWindowText(), parsed))
    {
        ShowPrompt(AFX_IDP_PARSE_REAL, FormatPrompt(AFX_IDP_PARSE_REAL, nullptr));
        dx->Fail();
        return;
    }
    value = static_cast<T>(parsed);
}

template <class T> void CheckRealRange(CDataExchange* dx, T value, T minValue, T maxValue, int digits)
{
    // The test asks for a value inside both limits, so a NaN, for which both comparisons are
    // false, counts as out of range.
    if (!dx || dx->Failed() || (value >= minValue && value <= maxValue))
        return;
    if (!dx->m_bSaveAndValidate)
        return; // initial data out of range: shown as it is
    // The digits are those of the value's type: a float limit of 0.1 reads "0.1" at 6 digits,
    // where 15 would show 0.100000001490116.
    const CString low = RealText(static_cast<double>(minValue), digits);
    const CString high = RealText(static_cast<double>(maxValue), digits);
    ShowPrompt(AFX_IDP_PARSE_REAL_RANGE, FormatPrompt(AFX_IDP_PARSE_REAL_RANGE, low, high));
    dx->Fail();
}

// One body serves the integer types, since long long holds every value they can scan. `low` and
// `high` are the limits of the member and keep the cast after the scan from losing anything: 40000
// for a short is over 32767, so the prompt appears and the member keeps its old value.
template <class T>
void ExchangeNumber(CDataExchange* dx, int id, T& value, bool isSigned, UINT prompt, long long low,
                    long long high)
{
    if (!dx || dx->Failed())
        return;
    CWnd* control = dx->PrepareEditCtrl(id);
    if (!control)
        return;
    if (dx->m_bSaveAndValidate)
    {
        long long parsed = 0;
        if (!ScanNumber(control->GetWindowText(), isSigned, parsed) || parsed < low || parsed > high)
        {
            ShowPrompt(prompt, FormatPrompt(prompt, nullptr));
            dx->Fail();
            return;
        }
        value = static_cast<T>(parsed);
        return;
    }
    CString text;
    if (isSigned)
        text.Format("%lld", static_cast<long long>(value));
    else
        text.Format("%llu", static_cast<unsigned long long>(value));
    control->SetWindowText(text);
}

// The caller has already found the value out of range; `isSigned` only chooses how the limits are
// printed.
void FailRange(CDataExchange* dx, long long minValue, long long maxValue, bool isSigned)
{
    if (!dx->m_bSaveAndValidate)
        return; // initial data out of range: shown as it is
    char low[32];
    char high[32];
    if (isSigned)
    {
        std::snprintf(low, sizeof low, "%lld", minValue);
        std::snprintf(high, sizeof high, "%lld", maxValue);
    }
    else
    {
        std::snprintf(low, sizeof low, "%llu", static_cast<unsigned long long>(minValue));
        std::snprintf(high, sizeof high, "%llu", static_cast<unsigned long long>(maxValue));
    }
    ShowPrompt(AFX_IDP_PARSE_INT_RANGE, FormatPrompt(AFX_IDP_PARSE_INT_RANGE, low, high));
    dx->Fail();
}

} // namespace

// Walks the pattern and copies it, putting a limit in for each mark. Inserted text is not searched
// again, so a percent sign in a limit stays as it is. With "1" and "10" the integer range prompt
// becomes "Please enter an integer between 1 and 10." An unknown id gives an empty text, and a
// null limit adds nothing.
CString FormatPrompt(UINT promptId, const char* first, const char* second)
{
    const char* pattern = "";
    for (const Prompt& p : kPrompts)
        if (p.id == promptId)
            pattern = p.text;
    CString out;
    for (const char* c = pattern; *c; ++c)
    {
        if (c[0] == '%' && (c[1] == '1' || c[1] == '2'))
        {
            const char* with = c[1] == '1' ? first : second;
            out += with ? with : "";
            // Together with the loop's own step this passes both characters of the mark.
            ++c;
        }
        else
            out += *c;
    }
    return out;
}

CWnd* CDataExchange::PrepareCtrl(int id)
{
    CWnd* control = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(id) : nullptr;
    // Recorded even when the dialog has no such control; Fail looks the id up again and then moves
    // no focus.
    m_idLastControl = id;
    m_bEditLastControl = FALSE;
    return control;
}

CWnd* CDataExchange::PrepareEditCtrl(int id)
{
    CWnd* control = PrepareCtrl(id);
    // Has to come after PrepareCtrl, which clears it.
    m_bEditLastControl = TRUE;
    return control;
}

void CDataExchange::Fail()
{
    // Raised before the early returns, so the exchange ends even when there is no field to go back
    // to. An id of 0 means that nothing has been prepared yet.
    m_failed = true;
    if (!m_bSaveAndValidate || m_idLastControl == 0 || !m_pDlgWnd)
        return;
    CWnd* control = m_pDlgWnd->GetDlgItem(m_idLastControl);
    if (!control)
        return;
    control->SetFocus();
    if (m_bEditLastControl)
        if (auto* edit = dynamic_cast<CEdit*>(control))
            edit->SetSel(0, -1);
}

// A control that already has a window is left alone, so the exchange can run again and again and
// attach it just once. This call neither looks at the failed flag nor records the id.
void DDX_Control(CDataExchange* dx, int id, CWnd& control)
{
    if (!dx || !dx->m_pDlgWnd || control.GetSafeHwnd())
        return;
    control.SubclassDlgItem(static_cast<UINT>(id), dx->m_pDlgWnd);
}

void DDX_Text(CDataExchange* dx, int id, CString& value)
{
    if (!dx || dx->Failed())
        return;
    CWnd* control = dx->PrepareEditCtrl(id);
    if (!control)
        return;
    if (dx->m_bSaveAndValidate)
        value = control->GetWindowText();
    else
        control->SetWindowText(value);
}

void DDX_Text(CDataExchange* dx, int id, int& value)
{
    ExchangeNumber(dx, id, value, true, AFX_IDP_PARSE_INT, INT_MIN, INT_MAX);
}

void DDX_Text(CDataExchange* dx, int id, UINT& value)
{
    ExchangeNumber(dx, id, value, false, AFX_IDP_PARSE_UINT, 0, UINT_MAX);
}

// Held to 32 bits even where long is wider, since ScanNumber saturates there.
void DDX_Text(CDataExchange* dx, int id, long& value)
{
    ExchangeNumber(dx, id, value, true, AFX_IDP_PARSE_INT, INT_MIN, INT_MAX);
}

void DDX_Text(CDataExchange* dx, int id, short& value)
{
    ExchangeNumber(dx, id, value, true, AFX_IDP_PARSE_INT, SHRT_MIN, SHRT_MAX);
}

void DDX_Text(CDataExchange* dx, int id, BYTE& value)
{
    // A byte is scanned as an unsigned number and told as the byte range when it does not fit.
    ExchangeNumber(dx, id, value, false, AFX_IDP_PARSE_BYTE, 0, 255);
}

void DDX_Text(CDataExchange* dx, int id, float& value)
{
    ExchangeReal(dx, id, value, FLT_DIG);
}

void DDX_Text(CDataExchange* dx, int id, double& value)
{
    ExchangeReal(dx, id, value, DBL_DIG);
}

// When filling, a value that SetTime refuses, because it is invalid or outside the picker's range,
// leaves the picker showing what it had.
void DDX_DateTimeCtrl(CDataExchange* dx, int id, COleDateTime& value)
{
    if (!dx || dx->Failed())
        return;
    auto* picker = dynamic_cast<CDateTimeCtrl*>(dx->PrepareCtrl(id));
    if (!picker)
        return;
    if (dx->m_bSaveAndValidate)
        picker->GetTime(value);
    else
        picker->SetTime(value);
}

namespace
{

// A control's state to a member and back: `get` reads the control, `set` writes it.
template <class Control, class Get, class Set>
void ExchangeState(CDataExchange* dx, int id, int& value, Get get, Set set)
{
    if (!dx || dx->Failed())
        return;
    // A control of another class makes the cast null and is passed over like a missing one, with
    // the member unchanged.
    auto* control = dynamic_cast<Control*>(dx->PrepareCtrl(id));
    if (!control)
        return;
    if (dx->m_bSaveAndValidate)
        value = get(*control);
    else
        set(*control, value);
}

} // namespace

void DDX_Check(CDataExchange* dx, int id, int& value)
{
    ExchangeState<CButton>(
        dx, id, value, [](CButton& b) { return b.GetCheck(); }, [](CButton& b, int v) { b.SetCheck(v); });
}

// The member holds the place of the checked button in its group, counted from 0, or -1 for none.
// With three buttons and the second checked, saving gives 1; filling with 1 checks the second and
// clears the others, and filling with -1 clears them all.
void DDX_Radio(CDataExchange* dx, int id, int& value)
{
    if (!dx || dx->Failed() || !dx->m_pDlgWnd)
        return;
    // The group starts at `id` and runs over the radio buttons that follow it among the children.
    const std::vector<CWnd*>& children = dx->m_pDlgWnd->Children();
    auto it =
        std::find_if(children.begin(), children.end(), [id](CWnd* w) { return w->GetDlgCtrlID() == id; });
    dx->PrepareCtrl(id);
    // Set before the walk, so a group with no button checked, or an id that is not found, saves
    // -1.
    if (dx->m_bSaveAndValidate)
        value = -1;
    for (int index = 0; it != children.end(); ++it, ++index)
    {
        auto* radio = dynamic_cast<CButton*>(*it);
        const UINT kind = radio ? radio->GetButtonStyle() : 0;
        // Any other child ends the group, so the buttons of one group have to be neighbours among
        // the children.
        if (!radio || (kind != BS_RADIOBUTTON && kind != BS_AUTORADIOBUTTON))
            break;
        // WS_GROUP on a later button starts the next group. The first button may carry it for its
        // own group, so index 0 is not tested.
        if (index > 0 && (radio->GetStyle() & WS_GROUP))
            break;
        if (dx->m_bSaveAndValidate)
        {
            if (radio->GetCheck())
                value = index;
        }
        else
            radio->SetCheck(index == value ? BST_CHECKED : BST_UNCHECKED);
    }
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index)
{
    ExchangeState<CComboBox>(
        dx, id, index, [](CComboBox& c) { return c.GetCurSel(); },
        [](CComboBox& c, int v) { c.SetCurSel(v); });
}

// Filling tries the list first, where SelectString takes the first item that begins with the
// value; only when there is none is the text itself written to the control.
void DDX_CBString(CDataExchange* dx, int id, CString& value)
{
    if (!dx || dx->Failed())
        return;
    auto* combo = dynamic_cast<CComboBox*>(dx->PrepareCtrl(id));
    if (!combo)
        return;
    if (dx->m_bSaveAndValidate)
        value = combo->GetWindowText();
    else if (combo->SelectString(-1, value) == CB_ERR)
        combo->SetWindowText(value);
}

// An index of -1 stands for no selection in both directions.
void DDX_LBIndex(CDataExchange* dx, int id, int& index)
{
    ExchangeState<CListBox>(
        dx, id, index, [](CListBox& l) { return l.GetCurSel(); }, [](CListBox& l, int v) { l.SetCurSel(v); });
}

void DDV_MaxChars(CDataExchange* dx, const CString& value, int count)
{
    if (!dx || dx->Failed())
        return;
    // A text of exactly `count` characters passes. When filling, a longer one is shown as it is,
    // with no message.
    if (dx->m_bSaveAndValidate && value.GetLength() > count)
    {
        char limit[32];
        std::snprintf(limit, sizeof limit, "%d", count);
        ShowPrompt(AFX_IDP_PARSE_STRING_SIZE, FormatPrompt(AFX_IDP_PARSE_STRING_SIZE, limit));
        dx->Fail();
        return;
    }
    // The field takes no more typing than the check allows.
    if (dx->m_idLastControl != 0 && dx->m_bEditLastControl && dx->m_pDlgWnd)
        if (auto* edit = dynamic_cast<CEdit*>(dx->m_pDlgWnd->GetDlgItem(dx->m_idLastControl)))
            edit->SetLimitText(static_cast<UINT>(count));
}

namespace
{

// Both limits belong to the range: with 1 to 10, the values 1 and 10 pass, while 0 and 11 go to
// FailRange. The value and its limits share one type, so signed and unsigned numbers are not mixed
// in the comparison.
template <class T> void CheckRange(CDataExchange* dx, T value, T minValue, T maxValue)
{
    if (dx && !dx->Failed() && (value < minValue || value > maxValue))
        FailRange(dx, minValue, maxValue, std::is_signed_v<T>);
}

} // namespace

void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue)
{
    CheckRange(dx, value, minValue, maxValue);
}

void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minValue, UINT maxValue)
{
    CheckRange(dx, value, minValue, maxValue);
}

void DDV_MinMaxLong(CDataExchange* dx, long value, long minValue, long maxValue)
{
    CheckRange(dx, value, minValue, maxValue);
}

void DDV_MinMaxDWord(CDataExchange* dx, DWORD value, DWORD minValue, DWORD maxValue)
{
    CheckRange(dx, value, minValue, maxValue);
}

// The prompt names the limits given here; DDX_Text for a byte has already refused anything above
// 255 with its own prompt.
void DDV_MinMaxByte(CDataExchange* dx, BYTE value, BYTE minValue, BYTE maxValue)
{
    CheckRange(dx, value, minValue, maxValue);
}

void DDV_MinMaxFloat(CDataExchange* dx, float value, float minValue, float maxValue)
{
    CheckRealRange(dx, value, minValue, maxValue, FLT_DIG);
}

void DDV_MinMaxDouble(CDataExchange* dx, double value, double minValue, double maxValue)
{
    CheckRealRange(dx, value, minValue, maxValue, DBL_DIG);
}

} // namespace velk::ui
