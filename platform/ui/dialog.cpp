#include "platform/ui/dialog.h"

#include "platform/ui/dialog_units.h"
#include "platform/ui/text_1252.h"
#include "platform/ui/ui_app.h"
#include "platform/ui/ui_script.h"

#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>
#include <QTimer>

#include <cstdlib>
#include <cstring>

namespace velk::ui
{

// The dialog's top-level widget. Escape and the close box ask the dialog to cancel, as the system
// sends IDCANCEL for them; only EndDialog ends it.
class CDialogWidget : public QDialog
{
public:
    explicit CDialogWidget(CDialog* owner, QWidget* parent) : QDialog(parent), m_owner(owner) {}
    void Forget() { m_owner = nullptr; }

    void reject() override
    {
        if (m_owner)
            m_owner->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        reject();
    }

private:
    CDialog* m_owner;
};

namespace
{

// An edit without ES_AUTOHSCROLL takes no more typing than its width shows, as the system's does.
class CFitWidthValidator : public QValidator
{
public:
    explicit CFitWidthValidator(QLineEdit* edit) : QValidator(edit), m_edit(edit) {}

    State validate(QString& input, int&) const override
    {
        QString shown = input;
        if (m_edit->echoMode() == QLineEdit::Password)
            shown.fill(
                QChar(m_edit->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, m_edit)));
        QStyleOptionFrame option;
        option.initFrom(m_edit);
        const QRect room = m_edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, m_edit);
        // Two pixels of margin on each side inside the contents, as the edit draws its text.
        return m_edit->fontMetrics().horizontalAdvance(shown) <= room.width() - 4 ? Acceptable : Invalid;
    }

private:
    QLineEdit* m_edit;
};

struct MadeControl
{
    std::unique_ptr<CWnd> wnd;
    QWidget* widget = nullptr;
};

MadeControl MakeControl(const DialogControl& row, QWidget* parent, HINSTANCE instance)
{
    std::unique_ptr<CWnd> wnd;
    QWidget* widget = nullptr;
    switch (row.kind)
    {
    case ControlKind::kStatic:
    {
        auto* label = new QLabel(parent);
        label->setWordWrap(true);
        const DWORD align = row.style & 0x3u;
        label->setAlignment(Qt::AlignTop | (align == SS_CENTER ? Qt::AlignHCenter
                                            : align == 2       ? Qt::AlignRight
                                                               : Qt::AlignLeft));
        widget = label;
        wnd = std::make_unique<CStatic>();
        break;
    }
    case ControlKind::kButton:
    {
        auto* button = new QPushButton(parent);
        button->setAutoDefault(false);
        button->setDefault((row.style & 0xFu) == BS_DEFPUSHBUTTON);
        widget = button;
        wnd = std::make_unique<CButton>();
        break;
    }
    case ControlKind::kEdit:
    {
        auto* edit = new QLineEdit(parent);
        if (row.style & ES_PASSWORD)
            edit->setEchoMode(QLineEdit::Password);
        edit->setReadOnly((row.style & ES_READONLY) != 0);
        edit->setFrame((row.style & WS_BORDER) != 0);
        if (!(row.style & ES_AUTOHSCROLL))
            edit->setValidator(new CFitWidthValidator(edit));
        widget = edit;
        wnd = std::make_unique<CEdit>();
        break;
    }
    case ControlKind::kIcon:
    {
        auto* label = new QLabel(parent);
        const UINT iconId = static_cast<UINT>(std::strtoul(row.text ? row.text : "", nullptr, 10));
        if (const BinaryResource* icon = FindBinaryResource(instance, ResourceType::kIcon, iconId))
        {
            QPixmap pixmap;
            pixmap.loadFromData(icon->data.data(), static_cast<uint>(icon->data.size()));
            label->setPixmap(pixmap);
        }
        widget = label;
        wnd = std::make_unique<CStatic>();
        break;
    }
    case ControlKind::kAnimation:
    {
        auto* label = new QLabel(parent);
        label->setAlignment((row.style & ACS_CENTER) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
        widget = label;
        wnd = std::make_unique<CAnimateCtrl>();
        break;
    }
    }
    widget->setGeometry(DialogUnitsToPixels(row.x, row.y, row.cx, row.cy));
    if (!(row.style & WS_VISIBLE))
        widget->hide();
    if (row.style & WS_DISABLED)
        widget->setEnabled(false);
    if (row.kind == ControlKind::kButton || row.kind == ControlKind::kEdit)
        widget->setFocusPolicy((row.style & WS_TABSTOP) || row.kind == ControlKind::kButton ? Qt::StrongFocus
                                                                                            : Qt::ClickFocus);
    return MadeControl{std::move(wnd), widget};
}

} // namespace

CDialog::CDialog(UINT templateId, CWnd* parent, HINSTANCE instance)
    : m_template(FindDialogTemplate(instance, templateId)), m_instance(instance), m_parentWnd(parent)
{
}

CDialog::CDialog(const DialogTemplate& dialogTemplate, CWnd* parent)
    : m_template(&dialogTemplate), m_parentWnd(parent)
{
}

CDialog::~CDialog()
{
    DestroyWindow();
}

bool CDialog::Build(CWnd* parent)
{
    if (!m_template || !HasGuiThread())
        return false;
    DestroyWindow();
    m_signals = std::make_unique<QObject>();
    QWidget* parentWidget = parent ? parent->GetWidget() : nullptr;
    auto* dialog = new CDialogWidget(this, parentWidget);
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if ((m_template->style & WS_CAPTION) == WS_CAPTION)
        flags |= Qt::WindowTitleHint;
    if (m_template->style & WS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (m_template->style & DS_SYSMODAL)
        flags |= Qt::WindowStaysOnTopHint;
    dialog->setWindowFlags(flags);
    dialog->setFont(ChooseDialogFont(m_template->font, m_template->pointSize));
    const QSize client = DialogUnitsToPixels(0, 0, m_template->cx, m_template->cy).size();
    if (m_template->style & WS_THICKFRAME)
        dialog->resize(client);
    else
        dialog->setFixedSize(client);
    if (!Attach(dialog, 0, parent))
    {
        delete dialog;
        return false;
    }
    SetWindowText(m_template->caption);
    for (const DialogControl& row : m_template->controls)
    {
        MadeControl made = MakeControl(row, dialog, m_instance);
        CWnd* control = made.wnd.get();
        if (!control->Attach(made.widget, row.id, this))
        {
            m_controls.push_back(std::move(made.wnd));
            DestroyWindow();
            return false;
        }
        control->SetWindowText(row.kind == ControlKind::kIcon ? "" : row.text);
        m_controls.push_back(std::move(made.wnd));
        const int id = row.id;
        if (auto* button = qobject_cast<QPushButton*>(made.widget))
            QObject::connect(button, &QPushButton::clicked, m_signals.get(),
                             [this, id, control] {
                                 SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                                             reinterpret_cast<LPARAM>(control->GetSafeHwnd()));
                             });
        else if (auto* edit = qobject_cast<QLineEdit*>(made.widget))
            QObject::connect(edit, &QLineEdit::textChanged, m_signals.get(),
                             [this, id, control] {
                                 SendMessage(WM_COMMAND, MAKEWPARAM(id, EN_CHANGE),
                                             reinterpret_cast<LPARAM>(control->GetSafeHwnd()));
                             });
    }
    return true;
}

INT_PTR CDialog::DoModal()
{
    if (HasGuiThread() && !IsGuiThread())
    {
        INT_PTR result = -1;
        RunOnGuiThread([&] { result = RunModal(); });
        return result;
    }
    return RunModal();
}

INT_PTR CDialog::RunModal()
{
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
    {
        std::optional<DialogScript> script = TakeDialogScript();
        if (!script && IsUnattended())
        {
            CString line;
            line.Format("Dialog \"%s\" not shown (nobody to answer), cancelled",
                        m_template->caption ? m_template->caption : "");
            LogUnanswered(line);
            SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            if (!m_ended)
                EndDialog(IDCANCEL);
        }
        else
        {
            m_widget->setWindowModality(Qt::ApplicationModal);
            m_widget->show();
            if (m_template->style & DS_SETFOREGROUND)
                SetForegroundWindow();
            if (script)
                QTimer::singleShot(0, m_signals.get(), [this, run = std::move(*script)] { run(*this); });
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
    const INT_PTR result = m_result;
    DestroyWindow();
    return result;
}

BOOL CDialog::Create(CWnd* parent)
{
    m_modeless = true;
    m_ended = false;
    if (!Build(parent ? parent : m_parentWnd))
        return FALSE;
    SendMessage(WM_INITDIALOG, 0, m_initParam);
    if (m_widget)
        m_widget->show();
    return TRUE;
}

void CDialog::EndDialog(int result)
{
    m_result = result;
    m_ended = true;
    if (m_modeless && m_widget)
        m_widget->hide();
    // Wakes the modal loop, which may be waiting for a message.
    if (m_hWnd)
        ::PostMessage(m_hWnd, WM_NULL, 0, 0);
}

void CDialog::DestroyWindow()
{
    if (!m_widget && !m_hWnd)
        return;
    for (const std::unique_ptr<CWnd>& control : m_controls)
        if (auto* edit = dynamic_cast<CEdit*>(control.get()); edit && edit->IsPassword())
            edit->Wipe();
    // WM_DESTROY (OnDestroy) while the controls are still there.
    if (m_hWnd)
        ::DestroyWindow(m_hWnd);
    m_signals.reset();
    m_controls.clear();
    QPointer<QWidget> widget = m_widget;
    if (auto* dialog = dynamic_cast<CDialogWidget*>(widget.data()))
        dialog->Forget();
    // The widget goes below, later; Detach only lets go of the handle.
    m_widget = nullptr;
    Detach();
    if (widget)
    {
        widget->hide();
        // Not at once: this may run inside one of the widget's own signals.
        widget->deleteLater();
    }
}

CWnd* CDialog::GetDlgItem(int id) const
{
    for (const std::unique_ptr<CWnd>& control : m_controls)
        if (control->GetDlgCtrlID() == id)
            return control.get();
    return nullptr;
}

BOOL CDialog::SetDlgItemText(int id, LPCSTR text)
{
    CWnd* control = GetDlgItem(id);
    if (!control)
        return FALSE;
    control->SetWindowText(text);
    return TRUE;
}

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

BOOL CDialog::ClickDlgButton(int id)
{
    auto* button = dynamic_cast<CButton*>(GetDlgItem(id));
    return button ? button->Click() : FALSE;
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_INITDIALOG:
        return OnInitDialog();
    case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_CLOSE:
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return 0;
    case WM_DESTROY:
        OnDestroy();
        return 0;
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}

BOOL CDialog::OnInitDialog()
{
    return TRUE;
}

void CDialog::OnOK()
{
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::OnDestroy() {}

BOOL CDialog::OnCommand(int id, UINT code)
{
    for (const CommandMap* map = GetCommandMap(); map; map = map->base)
    {
        for (const CommandEntry& entry : map->entries)
        {
            if (entry.id == id && entry.code == code)
            {
                entry.handler(*this);
                return TRUE;
            }
        }
    }
    return FALSE;
}

const CommandMap* CDialog::DialogCommandMap()
{
    static const CommandMap map{nullptr,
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
        if (message == WM_INITDIALOG)
            return handled;
        if (handled)
            return handled;
        switch (message)
        {
        case WM_COMMAND:
        case WM_DESTROY:
            return 0;
        case WM_CLOSE:
            SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            return 0;
        default:
            return CWnd::WindowProc(message, wParam, lParam);
        }
    }

private:
    DLGPROC m_proc;
};

CDialog* DialogOf(HWND hwnd)
{
    return dynamic_cast<CDialog*>(CWnd::FromHandle(hwnd));
}

} // namespace

} // namespace velk::ui

using velk::ui::CWnd;

INT_PTR DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND parent, DLGPROC proc, LPARAM initParam)
{
    if (!proc || !IS_INTRESOURCE(templateName))
        return -1;
    const UINT id = static_cast<UINT>(reinterpret_cast<std::uintptr_t>(templateName));
    const velk::ui::DialogTemplate* dialogTemplate = velk::ui::FindDialogTemplate(instance, id);
    if (!dialogTemplate)
        return -1;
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
    buffer[0] = '\0';
    CWnd* wnd = CWnd::FromHandle(hwnd);
    if (!wnd)
        return 0;
    const CString text = wnd->GetWindowText();
    const int n = std::min(text.GetLength(), bufferSize - 1);
    std::memcpy(buffer, static_cast<const char*>(text), static_cast<std::size_t>(n));
    buffer[n] = '\0';
    return n;
}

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
    if (CWnd* wnd = CWnd::FromHandle(hwnd))
        wnd->SetFocus();
    return nullptr;
}
