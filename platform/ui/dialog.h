// CDialog from a template, modal and modeless, with handlers registered per class by control id and
// notification; and the dialog-procedure form (DialogBoxParam, EndDialog, WM_INITDIALOG, WM_COMMAND)
// for code written in that form.
//
// A modal dialog runs its loop on the message core (GetMessage, DispatchMessage): the thread's waiter
// runs Qt's dispatcher meanwhile, so the dialog paints and takes input, and the core's messages and
// timers keep flowing. DoModal called on another thread runs the dialog on the user-interface thread
// and waits for its result. In a test or an unattended run a modal dialog takes the script queued
// for it (ui_script.h); without one it is cancelled at once, as by its Escape key, and its caption is
// logged (never the texts of its controls).
//
// As the system's dialog manager: Escape is IDCANCEL, Enter presses the button with the focus or the
// default button, F1 asks the window with the focus for help (WM_HELP), which travels up to the
// dialog; unanswered there, the main window's help opens the dialog's topic (HID_BASE_RESOURCE plus
// the template id). A template with WS_CHILD makes a child dialog inside its parent (a property page,
// a form view, a dialog bar).
#pragma once

#include "platform/ui/wnd.h"

#include <memory>
#include <vector>

class QDialog;
class QObject;

namespace velk::ui
{

class CDialog : public CWnd
{
    DECLARE_DYNAMIC(CDialog)
public:
    // From the template `templateId` of a module (null: the main program).
    explicit CDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE instance = nullptr);
    explicit CDialog(const DialogTemplate& dialogTemplate, CWnd* parent = nullptr);
    ~CDialog() override;

    // IDOK, IDCANCEL or what EndDialog was given; -1 when the template is missing or a quit request
    // ended the loop (the request stays for the loops outside).
    virtual INT_PTR DoModal();
    // Modeless: built, initialised and shown (a child dialog shows as its template says); DestroyWindow ends
    // it.
    BOOL Create(CWnd* parent = nullptr);
    BOOL Create(UINT templateId, CWnd* parent);
    // The modal loop of a modeless dialog, run by its owner after Create: shows the window and runs until
    // EndDialog; a dialog that ended already (while being prepared) answers its result at once.
    INT_PTR RunModalLoop();
    void EndDialog(int result);
    bool IsModalLoopRunning() const { return m_inModalLoop; }
    const DialogTemplate* GetTemplate() const { return m_template; }
    UINT GetTemplateId() const { return m_template ? m_template->id : 0; }

    BOOL SetDlgItemText(int id, LPCSTR text);
    int GetDlgItemText(int id, CString& text) const;
    CString GetDlgItemText(int id) const;
    UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
    void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;
    // Presses a push button by id as a user would (tests drive dialogs this way).
    BOOL ClickDlgButton(int id);
    // The controls in resource order (and those made at run time after them).
    const std::vector<CWnd*>& Controls() const { return Children(); }
    void NextDlgCtrl() const;
    void GotoDlgCtrl(CWnd* control);
    // The push button that Enter presses (DM_SETDEFID): it becomes the default one, the others plain.
    void SetDefID(UINT id);
    // The default push button's id; 0 for none.
    UINT GetDefID() const;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL DestroyWindow() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;

protected:
    virtual BOOL OnInitDialog();
    // UpdateData(TRUE), then EndDialog(IDOK) when it held.
    virtual void OnOK();
    virtual void OnCancel();
    // Before the widgets go; password edits are already wiped.
    void OnDestroy() override;
    void OnClose() override;
    BOOL OnCommandHelp(WPARAM wParam, LPARAM lParam) override;
    const CommandMap* GetCommandMap() const override;
    static const CommandMap* DialogCommandMap();
    // The dialog's widget: a modal or modeless window, or a child inside `parentWidget` for a template
    // with WS_CHILD. A dialog of its own kind (the file dialog) makes its own.
    virtual QWidget* MakeDialogWidget(QWidget* parentWidget);
    // The controls: the template's, by default.
    virtual bool BuildControls();
    // A child dialog lives inside its parent (a template with WS_CHILD, a property page).
    virtual bool IsChildDialog() const { return m_template && (m_template->style & WS_CHILD); }
    // The dialog manager's answer to a key (Escape, Enter, F1).
    BOOL IsDialogMessage(MSG* msg);

    LPARAM m_initParam = 0;
    const DialogTemplate* m_template = nullptr;
    HINSTANCE m_instance = nullptr;
    CWnd* m_parentWnd = nullptr;
    bool m_modeless = false;
    // A modeless dialog that decides in OnInitDialog whether and when it shows (the progress window
    // with its delayed show) clears this before Create, so that it never flashes up.
    bool m_showOnCreate = true;

private:
    friend class CDialogWidget;
    bool Build(CWnd* parent);
    INT_PTR RunModal();
    // Shows the window and runs the loop until EndDialog (or takes the script or the unattended answer).
    void RunLoop();

    bool m_ended = false;
    bool m_inModalLoop = false;
    INT_PTR m_result = 0;
};

} // namespace velk::ui

using DLGPROC = INT_PTR (*)(HWND, UINT, WPARAM, LPARAM);

// The dialog-procedure form. The procedure sees WM_INITDIALOG (lParam: initParam), WM_COMMAND for its
// controls and every message sent or posted to the dialog's handle (WM_TIMER included).
INT_PTR DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND parent, DLGPROC proc, LPARAM initParam);
BOOL EndDialog(HWND dialog, INT_PTR result);
HWND GetDlgItem(HWND dialog, int id);
BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text);
UINT GetDlgItemText(HWND dialog, int id, LPSTR buffer, int bufferSize);
BOOL SetWindowText(HWND hwnd, LPCSTR text);
int GetWindowText(HWND hwnd, LPSTR buffer, int bufferSize);
BOOL ShowWindow(HWND hwnd, int command);
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
BOOL GetWindowRect(HWND hwnd, RECT* rect);
BOOL GetClientRect(HWND hwnd, RECT* rect);
BOOL SetForegroundWindow(HWND hwnd);
HWND GetParent(HWND hwnd);
HWND SetFocus(HWND hwnd);
HWND GetFocus();
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL UpdateWindow(HWND hwnd);
BOOL IsWindowVisible(HWND hwnd);
BOOL IsWindowEnabled(HWND hwnd);
