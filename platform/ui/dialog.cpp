/*
 * Turns a dialog template into a live window with its controls, runs it modally or modelessly, and
 * offers the same windows to code that works with plain handles. DoModal and Create both go
 * through Build and then send WM_INITDIALOG; RunLoop pumps messages until EndDialog sets m_ended,
 * and DestroyWindow undoes what Build made. Cancelling by key, close box or WM_CLOSE is turned
 * into an IDCANCEL command, so one handler decides whether the dialog ends. EndDialog only records
 * the result and wakes the loop; the window is torn down later by RunModal or by the owner of a
 * modeless dialog. The free functions at the end look up the object behind a handle and forward to
 * it.
 */
#include "platform/ui/dialog.h"

#include "platform/ui/dialog_units.h"
#include "platform/ui/help.h"
#include "platform/ui/internal/control_factory.h"
#include "platform/ui/internal/wnd_bridge.h"
#include "platform/ui/text_1252.h"
#include "platform/ui/ui_app.h"
#include "platform/ui/ui_script.h"

#include <QCloseEvent>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdlib>
#include <cstring>

namespace velk::ui
{

// How often an ended modal loop is woken again until it has seen its end (real milliseconds).
constexpr int kEndWakeMs = 20;

// The dialog's top-level widget. Escape and the close box ask the dialog to cancel, as the system
// sends IDCANCEL for them; only EndDialog ends it.
class CDialogWidget : public QDialog
{
public:
    explicit CDialogWidget(CDialog* owner, QWidget* parent) : QDialog(parent), m_owner(owner) {}
    // Called from DestroyWindow: the widget can outlive its dialog for a while, and a late Escape
    // or close must not reach an owner that is gone.
    void Forget() { m_owner = nullptr; }

    // QDialog's own reject is not called, because it would hide the widget even when the dialog's
    // IDCANCEL handler chooses to stay open.
    void reject() override
    {
        if (m_owner)
            m_owner->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // Ignoring the event keeps Qt from closing the widget; it goes away only if the cancel
        // command leads to EndDialog.
        event->ignore();
        reject();
    }

private:
    CDialog* m_owner;
};

IMPLEMENT_DYNAMIC(CDialog, CWnd)

CDialog::CDialog(UINT templateId, CWnd* parent, HINSTANCE instance)
    : m_template(FindDialogTemplate(instance, templateId)), m_instance(instance), m_parentWnd(parent)
{
}

// Only the address of the template is kept, so the caller's DialogTemplate must outlive this
// object.
CDialog::CDialog(const DialogTemplate& dialogTemplate, CWnd* parent)
    : m_template(&dialogTemplate), m_parentWnd(parent)
{
}

CDialog::~CDialog()
{
    // The derived part is already destroyed here, so virtual calls made during this teardown reach
    // CDialog's versions. A derived class that needs its own OnDestroy must have the window
    // destroyed earlier.
    DestroyWindow();
}

QWidget* CDialog::MakeDialogWidget(QWidget* parentWidget)
{
    if (IsChildDialog())
        return new QWidget(parentWidget);
    auto* dialog = new CDialogWidget(this, parentWidget);
    // CustomizeWindowHint switches off Qt's default title bar hints, so the frame shows just what
    // the template's style bits add below.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    // WS_CAPTION is made of two bits, border and dialog frame, so the whole mask is compared; a
    // plain test would give a title bar to a dialog with just a border.
    if ((m_template->style & WS_CAPTION) == WS_CAPTION)
        flags |= Qt::WindowTitleHint;
    if (m_template->style & WS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (m_template->style & DS_SYSMODAL)
        flags |= Qt::WindowStaysOnTopHint;
    dialog->setWindowFlags(flags);
    return dialog;
}

bool CDialog::BuildControls()
{
    // Controls made from the template are put into m_owned, which is how DestroyWindow later tells
    // them from controls that belong to member objects.
    return ControlFactory::BuildControls(*this, *m_template, m_instance, m_owned);
}

bool CDialog::Build(CWnd* parent)
{
    if (!m_template || !HasGuiThread())
        return false;
    // The same object can be run or created again: what is left of an earlier window goes first,
    // and with nothing left the call does nothing.
    DestroyWindow();
    const bool child = IsChildDialog();
    // A child sits inside the parent's client area, while a top-level dialog takes the parent's
    // outer widget as its Qt parent. A child without a parent widget cannot be built.
    QWidget* parentWidget = parent ? (child ? parent->ClientWidget() : parent->GetWidget()) : nullptr;
    if (child && !parentWidget)
        return false;
    QWidget* widget = MakeDialogWidget(parentWidget);
    // Set before sizeHint is asked for and before the controls exist, since child widgets inherit
    // the font.
    widget->setFont(ChooseDialogFont(m_template->font, m_template->pointSize));
    const QSize client = DialogUnitsToPixels(0, 0, m_template->cx, m_template->cy).size();
    if (client.isEmpty())
        widget->resize(widget->sizeHint()); // a dialog of its own kind, no size in its template
    else if (child || (m_template->style & WS_THICKFRAME))
        widget->resize(client);
    else
        widget->setFixedSize(client);
    if (child)
    {
        // When the client widget is the parent's outer widget itself, the child has to be moved to
        // where the client area starts; a separate client widget already begins at its own origin.
        widget->move(parent && parentWidget == parent->GetWidget() ? ClientOffset(parent) : QPoint());
        widget->setAutoFillBackground(true);
    }
    // Only a child gets the template id as its control id and a real parent. If attaching fails
    // the widget still belongs to this function, which deletes it.
    if (!Attach(widget, child ? static_cast<int>(m_template->id) : 0, child ? parent : nullptr,
                child ? (m_template->style | WS_CHILD) : m_template->style, 0))
    {
        delete widget;
        return false;
    }
    // A modeless dialog with an owner keeps it as its owner, not as its parent.
    if (!child)
        m_owner = parent;
    SetWindowText(m_template->caption);
    if (!BuildControls())
    {
        // The window is already attached here, so OnDestroy can run for a dialog that never
        // received WM_INITDIALOG.
        DestroyWindow();
        return false;
    }
    return true;
}

INT_PTR CDialog::DoModal()
{
    if (HasGuiThread() && !IsGuiThread())
    {
        // Stays -1 if the call never runs. The lambda may refer to this local because
        // RunOnGuiThread returns only after the dialog has finished.
        INT_PTR result = -1;
        RunOnGuiThread([&] { result = RunModal(); });
        return result;
    }
    return RunModal();
}

INT_PTR CDialog::RunModal()
{
    // The state is reset before WM_INITDIALOG, so an EndDialog called from that handler counts:
    // m_ended is then true, the loop is skipped and the window never appears.
    m_modeless = false;
    m_ended = false;
    m_result = IDCANCEL;
    if (!Build(m_parentWnd))
    {
        CString line;
        line.Format("Dialog %u not shown (%s)", m_template ? m_template->id : 0u,
                    m_template ? "no user interface" : "no template");
        LogUnanswered(line);
        return -1;
    }
    SendMessage(WM_INITDIALOG, 0, m_initParam);
    if (!m_ended)
        RunLoop();
    // Taken before the teardown, whose handlers could still call EndDialog and replace m_result.
    const INT_PTR result = m_result;
    DestroyWindow();
    return result;
}

void CDialog::RunLoop()
{
    // A queued script is taken first, so it drives the dialog whether or not the run is
    // unattended.
    std::optional<DialogScript> script = TakeDialogScript();
    if (!script && IsUnattended())
    {
        CString line;
        line.Format("Dialog \"%s\" not shown (nobody to answer), cancelled",
                    m_template->caption ? m_template->caption : "");
        LogUnanswered(line);
        // Sent as a command, so the dialog's own cancel handling runs as it would for a user. If
        // that handler declines to end, the forced EndDialog below keeps an unattended run from
        // hanging.
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        if (!m_ended)
            EndDialog(IDCANCEL);
    }
    else
    {
        // Qt applies a modality change only when the window is next shown, so this comes before
        // show.
        m_widget->setWindowModality(Qt::ApplicationModal);
        m_widget->show();
        if (m_template->style & DS_SETFOREGROUND)
            SetForegroundWindow();
        if (!m_signals)
            m_signals = std::make_unique<QObject>();
        // The zero timer delays the script until the loop below is pumping, so that it meets a
        // running dialog. With m_signals as context, the script is dropped if that object goes
        // first.
        if (script)
            QTimer::singleShot(0, m_signals.get(), [this, run = std::move(*script)] { run(*this); });
        // EndDialog and its wake-up timer read this flag to know that a loop still has to notice
        // the end.
        m_inModalLoop = true;
        while (!m_ended)
        {
            MSG msg;
            const BOOL got = ::GetMessage(&msg, nullptr, 0, 0);
            if (got == 0)
            {
                // A quit request ends every loop; the ones outside this one see it too.
                RepostQuitMessage(msg);
                m_result = -1;
                break;
            }
            // GetMessage answers below zero on failure; leaving with -1 avoids spinning on the
            // same error.
            if (got < 0)
            {
                m_result = -1;
                break;
            }
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
        m_inModalLoop = false;
    }
}

// The window is not destroyed here. Create has set m_modeless, so EndDialog hides it, and the
// caller can still read its controls before destroying it.
INT_PTR CDialog::RunModalLoop()
{
    if (!m_widget)
        return -1;
    // Ended while it was being prepared: it answers at once and never shows.
    if (!m_ended)
        RunLoop();
    return m_result;
}

BOOL CDialog::Create(CWnd* parent)
{
    m_modeless = true;
    m_ended = false;
    m_result = IDCANCEL;
    // A parent passed here takes precedence over the one given to the constructor.
    if (!Build(parent ? parent : m_parentWnd))
        return FALSE;
    SendMessage(WM_INITDIALOG, 0, m_initParam);
    // The widget is checked again because a WM_INITDIALOG handler may have destroyed the window. A
    // child whose template lacks WS_VISIBLE stays hidden.
    if (m_widget && m_showOnCreate && (!IsChildDialog() || (m_template->style & WS_VISIBLE)))
        m_widget->show();
    return TRUE;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    // This replaces the template chosen by the constructor, even when the id is not found; then
    // m_template is null and Build fails.
    m_template = FindDialogTemplate(m_instance, templateId);
    return Create(parent);
}

// Does not destroy anything, so a handler may go on using the controls after calling it. When
// called twice, the later result stands.
void CDialog::EndDialog(int result)
{
    m_result = result;
    m_ended = true;
    if (m_modeless && m_widget)
        m_widget->hide();
    // Wakes the modal loop, which may be waiting for a message.
    if (m_hWnd)
        ::PostMessage(m_hWnd, WM_NULL, 0, 0);
    // The handlers run inside the loop's wait: one that ends the dialog and then waits (a message box,
    // a station request) lets that wait's pump take the wake-up, and the loop would sleep on with the
    // dialog ended. Until the loop has seen the end it is woken again now and then.
    if (m_inModalLoop && m_signals)
    {
        // A lambda cannot name itself, so it receives itself as an argument and each timer carries
        // a copy for the next round. If a handler ends the dialog and then shows a message box for
        // one second, about 50 wake-ups are posted meanwhile, and the loop sees its end within
        // about 20 ms of the box closing.
        const auto wakeAgain = [this](const auto& self) -> void
        {
            QTimer::singleShot(kEndWakeMs, m_signals.get(),
                               [this, self]
                               {
                                   // The chain stops once the loop has left, a new run has cleared
                                   // m_ended, or the window is gone.
                                   if (!m_inModalLoop || !m_ended || m_hWnd == nullptr)
                                       return;
                                   ::PostMessage(m_hWnd, WM_NULL, 0, 0);
                                   self(self);
                               });
        };
        wakeAgain(wakeAgain);
    }
}

// The order matters: password texts are wiped while the edits still exist, OnDestroy runs with the
// controls in place, and only then do controls and widget go. A second call finds neither widget
// nor handle and returns FALSE.
BOOL CDialog::DestroyWindow()
{
    if (!m_widget && !m_hWnd)
        return FALSE;
    for (CWnd* control : Children())
        if (auto* edit = dynamic_cast<CEdit*>(control); edit && edit->IsPassword())
            edit->Wipe();
    // WM_DESTROY (OnDestroy) while the controls are still there.
    if (m_hWnd)
        ::DestroyWindow(m_hWnd);
    if (auto* dialog = dynamic_cast<CDialogWidget*>(m_widget.data()))
        dialog->Forget();
    // Controls a member object took over let go of their windows; the template's own go with m_owned.
    const std::vector<CWnd*> children = Children();
    for (CWnd* child : children)
        if (std::none_of(m_owned.begin(), m_owned.end(), [child](const auto& o) { return o.get() == child; }))
            child->DestroyWindow();
    m_owned.clear();
    DetachWidgetLater();
    // Comes last and is followed by no member access, since by the class library's custom an
    // override may delete the object here.
    PostNcDestroy();
    return TRUE;
}

BOOL CDialog::SetDlgItemText(int id, LPCSTR text)
{
    CWnd* control = GetDlgItem(id);
    if (!control)
        return FALSE;
    control->SetWindowText(text);
    return TRUE;
}

// A missing control reads as empty text with length 0, the same as an empty one; callers that must
// tell them apart need GetDlgItem.
int CDialog::GetDlgItemText(int id, CString& text) const
{
    CWnd* control = GetDlgItem(id);
    text = control ? control->GetWindowText() : CString();
    return text.GetLength();
}

CString CDialog::GetDlgItemText(int id) const
{
    CString text;
    GetDlgItemText(id, text);
    return text;
}

// The text must be a number to its very end: "42" gives 42, while "42x" or an empty text gives 0
// with `translated` FALSE. A signed "-5" comes back as 4294967291, which is -5 again when cast to
// int; with isSigned FALSE it is refused. As 0 is also a valid value, only `translated` reveals a
// failure.
UINT CDialog::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const
{
    const CString text = GetDlgItemText(id);
    char* end = nullptr;
    const char* begin = text;
    while (*begin == ' ')
        ++begin;
    const long long value = std::strtoll(begin, &end, 10);
    const bool ok = end != begin && *end == '\0' && (isSigned || value >= 0);
    if (translated)
        *translated = ok ? TRUE : FALSE;
    return ok ? static_cast<UINT>(value) : 0;
}

// The same 32 bits print differently: 0xFFFFFFFF becomes "-1" when signed and "4294967295" when
// not.
void CDialog::SetDlgItemInt(int id, UINT value, BOOL isSigned)
{
    CString text;
    if (isSigned)
        text.Format("%d", static_cast<int>(value));
    else
        text.Format("%u", value);
    SetDlgItemText(id, text);
}

void CDialog::CheckDlgButton(int id, UINT check)
{
    if (auto* button = dynamic_cast<CButton*>(GetDlgItem(id)))
        button->SetCheck(static_cast<int>(check));
}

// A missing control, or one that is not a button, answers 0 just like an unchecked one.
UINT CDialog::IsDlgButtonChecked(int id) const
{
    auto* button = dynamic_cast<CButton*>(GetDlgItem(id));
    return button ? static_cast<UINT>(button->GetCheck()) : 0;
}

BOOL CDialog::ClickDlgButton(int id)
{
    auto* button = dynamic_cast<CButton*>(GetDlgItem(id));
    return button ? button->Click() : FALSE;
}

void CDialog::NextDlgCtrl() const
{
    if (m_widget)
        if (QWidget* focus = m_widget->focusWidget())
            focus->nextInFocusChain()->setFocus(Qt::TabFocusReason);
}

void CDialog::GotoDlgCtrl(CWnd* control)
{
    if (control)
        control->SetFocus();
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_INITDIALOG:
        // The init parameter is not passed on; an override reads m_initParam instead. RunModal and
        // Create do not look at the returned value.
        return OnInitDialog();
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}

// TRUE means the key was used up and must not be dispatched as well. Keys other than F1, Escape
// and Enter go on to the control.
BOOL CDialog::IsDialogMessage(MSG* msg)
{
    if (!msg || msg->message != WM_KEYDOWN || !m_widget)
        return FALSE;
    CWnd* focus = CWnd::FromHandle(msg->hwnd);
    switch (msg->wParam)
    {
    case VK_F1:
        AskForHelp(focus ? focus : this);
        return TRUE;
    case VK_ESCAPE:
        // A child dialog (a property page) leaves Escape and Enter to the dialog around it.
        if (m_style & WS_CHILD)
            return FALSE;
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return TRUE;
    case VK_RETURN:
    {
        if (m_style & WS_CHILD)
            return FALSE;
        // Such an edit takes Enter as a new line, so the key is left to it.
        if (auto* edit = dynamic_cast<CEdit*>(focus);
            edit && edit->IsMultiLine() && (edit->GetStyle() & ES_WANTRETURN))
            return FALSE;
        if (auto* button = dynamic_cast<CButton*>(focus))
        {
            // Check boxes and radio buttons are not pressed by Enter; with the focus on one of
            // them, the search for the default button below decides.
            const UINT kind = button->GetButtonStyle();
            if (kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON || kind == BS_OWNERDRAW)
            {
                button->Click();
                return TRUE;
            }
        }
        for (CWnd* child : Children())
            if (auto* button = dynamic_cast<CButton*>(child);
                button && button->GetButtonStyle() == BS_DEFPUSHBUTTON)
            {
                // A disabled default button still uses up the key. Otherwise Enter would fall
                // through to the IDOK command and get round the disabled button.
                if (button->IsWindowEnabled())
                    button->Click();
                return TRUE;
            }
        SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        return TRUE;
    }
    default:
        return FALSE;
    }
}

// Only plain and default push buttons change style, so owner-drawn ones and check boxes keep
// theirs. An id that matches none of them leaves no default button, and Enter then sends IDOK.
void CDialog::SetDefID(UINT id)
{
    for (CWnd* child : Children())
        if (auto* button = dynamic_cast<CButton*>(child))
        {
            const UINT kind = button->GetButtonStyle();
            if (kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON)
                button->SetButtonStyle(UINT(button->GetDlgCtrlID()) == id ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        }
}

UINT CDialog::GetDefID() const
{
    for (CWnd* child : Children())
        if (auto* button = dynamic_cast<CButton*>(child);
            button && button->GetButtonStyle() == BS_DEFPUSHBUTTON)
            return UINT(button->GetDlgCtrlID());
    return 0;
}

BOOL CDialog::PreTranslateMessage(MSG* msg)
{
    return IsDialogMessage(msg);
}

BOOL CDialog::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    if (CWnd::OnCmdMsg(id, code, extra, handlerInfo))
        return TRUE;
    // Commands and their enable queries that the dialog does not take go on to its owner.
    if ((code != CN_COMMAND && code != CN_UPDATE_COMMAND_UI) || id >= 0xF000)
        return FALSE;
    CWnd* owner = GetOwner();
    // The test against `this` prevents endless recursion when the dialog is its own owner.
    return owner && owner != this ? owner->OnCmdMsg(id, code, extra, handlerInfo) : FALSE;
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    // If the fields do not pass, m_ended stays false and the dialog remains open for correction.
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::OnDestroy() {}

void CDialog::OnClose()
{
    // Sent as a command instead of calling OnCancel directly, so a command map entry of a derived
    // class for IDCANCEL is honoured too.
    SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

BOOL CDialog::OnCommandHelp(WPARAM, LPARAM lParam)
{
    // Without a context in lParam the topic comes from the template: template 130 asks for
    // HID_BASE_RESOURCE + 130.
    const DWORD context = lParam ? static_cast<DWORD>(lParam) : HID_BASE_RESOURCE + GetTemplateId();
    ShowApplicationHelp(context);
    return TRUE;
}

const CommandMap* CDialog::DialogCommandMap()
{
    // Built once, on first use, and chained to the base map. The entries point to virtual methods,
    // so a derived class that overrides OnOK or OnCancel needs no entry of its own.
    static const CommandMap map{WndCommandMap(),
                                {
                                    OnClicked<CDialog>(IDOK, &CDialog::OnOK),
                                    OnClicked<CDialog>(IDCANCEL, &CDialog::OnCancel),
                                }};
    return &map;
}

const CommandMap* CDialog::GetCommandMap() const
{
    return DialogCommandMap();
}

namespace
{

// A dialog run by a dialog procedure: the procedure sees every message first, and only the
// class library's plain handling (texts, timers) stands behind it; it ends the dialog itself.
class CProcDialog : public CDialog
{
public:
    CProcDialog(const DialogTemplate& dialogTemplate, CWnd* parent, DLGPROC proc, LPARAM initParam)
        : CDialog(dialogTemplate, parent), m_proc(proc)
    {
        m_initParam = initParam;
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        const INT_PTR handled = m_proc(GetSafeHwnd(), message, wParam, lParam);
        // Returned even when zero, so CDialog's OnInitDialog and its data exchange do not run for
        // this form.
        if (message == WM_INITDIALOG)
            return handled;
        if (handled)
            return handled;
        switch (message)
        {
        // An unhandled command stops here and never reaches the command map: OnOK and OnCancel are
        // not called, and the procedure must call EndDialog itself.
        case WM_COMMAND:
        case WM_DESTROY:
        case WM_NOTIFY:
            return 0;
        case WM_CLOSE:
            // Gives the procedure its usual IDCANCEL when it has not handled the close itself.
            SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            return 0;
        default:
            return CWnd::WindowProc(message, wParam, lParam);
        }
    }

private:
    DLGPROC m_proc;
};

// Null for a handle without an object and for a window that is not a dialog.
CDialog* DialogOf(HWND hwnd)
{
    return dynamic_cast<CDialog*>(CWnd::FromHandle(hwnd));
}

} // namespace

} // namespace velk::ui

using velk::ui::CWnd;

INT_PTR DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND parent, DLGPROC proc, LPARAM initParam)
{
    // Templates are found by number only: a name must be an integer in pointer form, such as
    // MAKEINTRESOURCE(130), and a real string is answered with -1.
    if (!proc || !IS_INTRESOURCE(templateName))
        return -1;
    const UINT id = static_cast<UINT>(reinterpret_cast<std::uintptr_t>(templateName));
    const velk::ui::DialogTemplate* dialogTemplate = velk::ui::FindDialogTemplate(instance, id);
    if (!dialogTemplate)
        return -1;
    // The dialog object lives on this stack frame; DoModal returns only after its window has been
    // destroyed.
    velk::ui::CProcDialog dialog(*dialogTemplate, CWnd::FromHandle(parent), proc, initParam);
    return dialog.DoModal();
}

BOOL EndDialog(HWND dialog, INT_PTR result)
{
    velk::ui::CDialog* wnd = velk::ui::DialogOf(dialog);
    if (!wnd)
        return FALSE;
    wnd->EndDialog(static_cast<int>(result));
    return TRUE;
}

HWND GetDlgItem(HWND dialog, int id)
{
    CWnd* wnd = CWnd::FromHandle(dialog);
    CWnd* item = wnd ? wnd->GetDlgItem(id) : nullptr;
    return item ? item->GetSafeHwnd() : nullptr;
}

BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text)
{
    return SetWindowText(GetDlgItem(dialog, id), text);
}

UINT GetDlgItemText(HWND dialog, int id, LPSTR buffer, int bufferSize)
{
    const int n = GetWindowText(GetDlgItem(dialog, id), buffer, bufferSize);
    return n > 0 ? static_cast<UINT>(n) : 0;
}

BOOL SetWindowText(HWND hwnd, LPCSTR text)
{
    CWnd* wnd = CWnd::FromHandle(hwnd);
    if (!wnd)
        return FALSE;
    wnd->SetWindowText(text);
    return TRUE;
}

int GetWindowText(HWND hwnd, LPSTR buffer, int bufferSize)
{
    if (!buffer || bufferSize <= 0)
        return 0;
    // Terminated at once, so a caller that ignores the result still finds an empty string when the
    // handle has no window.
    buffer[0] = '\0';
    CWnd* wnd = CWnd::FromHandle(hwnd);
    if (!wnd)
        return 0;
    const CString text = wnd->GetWindowText();
    // One byte is kept for the terminator: "Settings" in a buffer of 5 gives min(8, 4) = 4, so
    // "Sett" is stored and 4 returned.
    const int n = std::min(text.GetLength(), bufferSize - 1);
    std::memcpy(buffer, static_cast<const char*>(text), static_cast<std::size_t>(n));
    buffer[n] = '\0';
    return n;
}

// This and the BOOL wrappers below answer FALSE when the handle has no window object, so FALSE
// from IsWindowVisible or IsWindowEnabled can also mean that there is no such window.
BOOL ShowWindow(HWND hwnd, int command)
{
    CWnd* wnd = CWnd::FromHandle(hwnd);
    return wnd ? wnd->ShowWindow(command) : FALSE;
}

BOOL EnableWindow(HWND hwnd, BOOL enable)
{
    CWnd* wnd = CWnd::FromHandle(hwnd);
    return wnd ? wnd->EnableWindow(enable) : FALSE;
}

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    CWnd* wnd = CWnd::FromHandle(hwnd);
    return wnd ? wnd->SetWindowPos(insertAfter, x, y, cx, cy, flags) : FALSE;
}

BOOL GetWindowRect(HWND hwnd, RECT* rect)
{
    CWnd* wnd = CWnd::FromHandle(hwnd);
    if (!wnd || !rect)
        return FALSE;
    wnd->GetWindowRect(rect);
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, RECT* rect)
{
    CWnd* wnd = CWnd::FromHandle(hwnd);
    if (!wnd || !rect)
        return FALSE;
    wnd->GetClientRect(rect);
    return TRUE;
}

BOOL SetForegroundWindow(HWND hwnd)
{
    CWnd* wnd = CWnd::FromHandle(hwnd);
    return wnd ? wnd->SetForegroundWindow() : FALSE;
}

HWND GetParent(HWND hwnd)
{
    CWnd* wnd = CWnd::FromHandle(hwnd);
    return wnd && wnd->GetParent() ? wnd->GetParent()->GetSafeHwnd() : nullptr;
}

HWND SetFocus(HWND hwnd)
{
    // Read before the focus moves, since the caller is given the previous holder. An unknown
    // handle moves nothing, but the current holder is still returned.
    CWnd* old = CWnd::GetFocus();
    if (CWnd* wnd = CWnd::FromHandle(hwnd))
        wnd->SetFocus();
    return old ? old->GetSafeHwnd() : nullptr;
}

HWND GetFocus()
{
    CWnd* focus = CWnd::GetFocus();
    return focus ? focus->GetSafeHwnd() : nullptr;
}

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase)
{
    CWnd* wnd = CWnd::FromHandle(hwnd);
    if (!wnd)
        return FALSE;
    wnd->InvalidateRect(rect, erase);
    return TRUE;
}

BOOL UpdateWindow(HWND hwnd)
{
    CWnd* wnd = CWnd::FromHandle(hwnd);
    if (!wnd)
        return FALSE;
    wnd->UpdateWindow();
    return TRUE;
}

BOOL IsWindowVisible(HWND hwnd)
{
    CWnd* wnd = CWnd::FromHandle(hwnd);
    return wnd ? wnd->IsWindowVisible() : FALSE;
}

BOOL IsWindowEnabled(HWND hwnd)
{
    CWnd* wnd = CWnd::FromHandle(hwnd);
    return wnd ? wnd->IsWindowEnabled() : FALSE;
}
