// Dialog data exchange as the class library does it: DoDataExchange lists the controls with their
// members (DDX_*) and the checks on them (DDV_*); UpdateData(TRUE) reads and checks, UpdateData(FALSE)
// fills the controls. A value that does not parse or breaks its check shows the class library's
// message (exclamation icon), puts the focus back on the field with its text selected, and ends the
// exchange: UpdateData answers FALSE and OnOK leaves the dialog open.
#pragma once

#include "platform/core/cstring.h"
#include "platform/ui/ui_defs.h"

// The class library's prompts (the texts are its own; %1 and %2 are the limits).
#define AFX_IDP_PARSE_INT 0xF110u
#define AFX_IDP_PARSE_REAL 0xF111u
#define AFX_IDP_PARSE_INT_RANGE 0xF112u
#define AFX_IDP_PARSE_REAL_RANGE 0xF113u
#define AFX_IDP_PARSE_STRING_SIZE 0xF114u
#define AFX_IDP_PARSE_RADIO_BUTTON 0xF115u
#define AFX_IDP_PARSE_BYTE 0xF116u
#define AFX_IDP_PARSE_UINT 0xF117u

#define EM_LIMITTEXT 0x00C5u
#define EM_SETSEL 0x00B1u

namespace velk::ui
{

class CWnd;
class COleDateTime;

class CDataExchange
{
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog)
    {
    }

    // The control `id`, remembered as the field a failed check returns to.
    CWnd* PrepareCtrl(int id);
    CWnd* PrepareEditCtrl(int id);
    // Ends the exchange after a check's message: the focus (and, in an edit, the selection of all its
    // text) goes to the last field prepared.
    void Fail();
    bool Failed() const { return m_failed; }

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    int m_idLastControl = 0;
    BOOL m_bEditLastControl = FALSE;

private:
    bool m_failed = false;
};

// The text of a prompt with %1 (and %2) put in.
CString FormatPrompt(UINT promptId, const char* first, const char* second = nullptr);

void DDX_Control(CDataExchange* dx, int id, CWnd& control);
void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, UINT& value);
void DDX_Text(CDataExchange* dx, int id, long& value);
void DDX_Text(CDataExchange* dx, int id, short& value);
void DDX_Text(CDataExchange* dx, int id, BYTE& value);
// A number in the C form ("22.5", never "22,5"), shown with 6 (float) or 15 (double) significant digits.
void DDX_Text(CDataExchange* dx, int id, float& value);
void DDX_Text(CDataExchange* dx, int id, double& value);
// The date-time picker `id` and its value.
void DDX_DateTimeCtrl(CDataExchange* dx, int id, COleDateTime& value);
void DDX_Check(CDataExchange* dx, int id, int& value);
void DDX_Radio(CDataExchange* dx, int id, int& value);
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
void DDX_CBString(CDataExchange* dx, int id, CString& value);
void DDX_LBIndex(CDataExchange* dx, int id, int& index);

void DDV_MaxChars(CDataExchange* dx, const CString& value, int count);
void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue);
void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minValue, UINT maxValue);
void DDV_MinMaxLong(CDataExchange* dx, long value, long minValue, long maxValue);
void DDV_MinMaxDWord(CDataExchange* dx, DWORD value, DWORD minValue, DWORD maxValue);
void DDV_MinMaxByte(CDataExchange* dx, BYTE value, BYTE minValue, BYTE maxValue);
void DDV_MinMaxFloat(CDataExchange* dx, float value, float minValue, float maxValue);
void DDV_MinMaxDouble(CDataExchange* dx, double value, double minValue, double maxValue);

} // namespace velk::ui
