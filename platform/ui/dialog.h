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
#pragma once

#include "platform/ui/wnd.h"

#include <functional>
#include <memory>
#include <vector>

class QDialog;
class QObject;

namespace velk::ui
{

class CDialog;

// One handler: a control id, its notification (BN_CLICKED, EN_CHANGE, ...) and a member of the class.
struct CommandEntry
{
    int id;
    UINT code;
    std::function<void(CDialog&)> handler;
};

// The handlers of one class, chained to those of its base class; the class's own come first.
struct CommandMap
{
    const CommandMap* base;
    std::vector<CommandEntry> entries;
};

template <class T> CommandEntry OnCommandOf(int id, UINT code, void (T::*member)())
{
    return CommandEntry{id, code, [member](CDialog& dialog) { (static_cast<T&>(dialog).*member)(); }};
}
template <class T> CommandEntry OnClicked(int id, void (T::*member)())
{
    return OnCommandOf<T>(id, BN_CLICKED, member);
}

class CDialog : public CWnd
{
public:
    // From the template `templateId` of a module (null: the main program).
    explicit CDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE instance = nullptr);
    explicit CDialog(const DialogTemplate& dialogTemplate, CWnd* parent = nullptr);
    ~CDialog() override;

    // IDOK, IDCANCEL or what EndDialog was given; -1 when the template is missing or a quit request
    // ended the loop (the request stays for the loops outside).
    virtual INT_PTR DoModal();
    // Modeless: built, initialised and shown; DestroyWindow ends it.
    BOOL Create(CWnd* parent = nullptr);
    void EndDialog(int result);
    bool IsModalLoopRunning() const { return m_inModalLoop; }
    const DialogTemplate* GetTemplate() const { return m_template; }

    CWnd* GetDlgItem(int id) const override;
    BOOL SetDlgItemText(int id, LPCSTR text);
    int GetDlgItemText(int id, CString& text) const;
    CString GetDlgItemText(int id) const;
    // Presses a push button by id as a user would (tests drive dialogs this way).
    BOOL ClickDlgButton(int id);
    // The controls in resource order.
    const std::vector<std::unique_ptr<CWnd>>& Controls() const { return m_controls; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void DestroyWindow() override;

protected:
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    // Before the widgets go; password edits are already wiped.
    virtual void OnDestroy();
    // Answers whether a handler took the command.
    virtual BOOL OnCommand(int id, UINT code);
    virtual const CommandMap* GetCommandMap() const;
    static const CommandMap* DialogCommandMap();

    LPARAM m_initParam = 0;

private:
    friend class CDialogWidget;
    bool Build(CWnd* parent);
    INT_PTR RunModal();

    const DialogTemplate* m_template = nullptr;
    HINSTANCE m_instance = nullptr;
    CWnd* m_parentWnd = nullptr;
    // The connections of the widgets to this object; they go with it when the widgets are let go.
    std::unique_ptr<QObject> m_signals;
    std::vector<std::unique_ptr<CWnd>> m_controls;
    bool m_ended = false;
    bool m_inModalLoop = false;
    bool m_modeless = false;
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
BOOL SetForegroundWindow(HWND hwnd);
HWND GetParent(HWND hwnd);
HWND SetFocus(HWND hwnd);
