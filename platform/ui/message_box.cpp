/*
 * Shows a Win32-style message box as a QMessageBox and answers with the Win32 id of the button
 * chosen. The public functions settle the caption and go through Present, which takes the work to
 * the GUI thread; there a queued script, an unattended run or the user decides the answer. One
 * ordered button list per type serves to build the box, to find the default and to turn the
 * clicked button back into an id. A box that can't be shown is logged and answers its default
 * button.
 */
#include "platform/ui/message_box.h"

#include "platform/core/cstring.h"
#include "platform/ui/resources.h"
#include "platform/ui/text_1252.h"
#include "platform/ui/ui_app.h"
#include "platform/ui/ui_script.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <vector>

namespace velk::ui
{
namespace
{

// How often a script that has no answer yet is asked again.
constexpr int kScriptPollMs = 10;

// Pairs the id the caller gets with the Qt button that stands for it.
struct ButtonRow
{
    int id;
    QMessageBox::StandardButton button;
};

// The buttons of each MB_TYPEMASK value, left to right as the system shows them.
std::vector<ButtonRow> ButtonsOf(unsigned int type)
{
    switch (type & MB_TYPEMASK)
    {
    case MB_OKCANCEL:
        return {{IDOK, QMessageBox::Ok}, {IDCANCEL, QMessageBox::Cancel}};
    case MB_ABORTRETRYIGNORE:
        return {
            {IDABORT, QMessageBox::Abort}, {IDRETRY, QMessageBox::Retry}, {IDIGNORE, QMessageBox::Ignore}};
    case MB_YESNOCANCEL:
        return {{IDYES, QMessageBox::Yes}, {IDNO, QMessageBox::No}, {IDCANCEL, QMessageBox::Cancel}};
    case MB_YESNO:
        return {{IDYES, QMessageBox::Yes}, {IDNO, QMessageBox::No}};
    case MB_RETRYCANCEL:
        return {{IDRETRY, QMessageBox::Retry}, {IDCANCEL, QMessageBox::Cancel}};
    // MB_OK and unknown types end here, so the list is never empty; the fallback to entry 0 in
    // DefaultBoxAnswer and ShowOnGuiThread relies on that.
    default:
        return {{IDOK, QMessageBox::Ok}};
    }
}

QMessageBox::Icon IconOf(unsigned int type)
{
    switch (type & MB_ICONMASK)
    {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

QString ApplicationCaption()
{
    return QGuiApplication::applicationDisplayName();
}

int ShowOnGuiThread(const char* text, const QString& caption, unsigned int type)
{
    const int fallback = DefaultBoxAnswer(type);
    // Taken before the unattended test, so a scripted box is really built and run even when nobody
    // is there.
    std::optional<BoxScript> script = TakeBoxScript();
    if (!script && IsUnattended())
    {
        CString line;
        line.Format("Message box not shown (nobody to answer), answered %d: %s: %s", fallback,
                    static_cast<const char*>(ToCp1252(caption)), text);
        LogUnanswered(line);
        return fallback;
    }
    QMessageBox box;
    box.setWindowTitle(caption);
    box.setText(FromCp1252(text));
    box.setIcon(IconOf(type));
    // Without this Qt guesses the format, and a text with something like <b> in it could be shown
    // as rich text.
    box.setTextFormat(Qt::PlainText);
    const std::vector<ButtonRow> rows = ButtonsOf(type);
    std::vector<QPushButton*> buttons;
    for (const ButtonRow& row : rows)
        buttons.push_back(box.addButton(row.button));
    // Same index and same fallback as DefaultBoxAnswer, so the highlighted button and the
    // unattended answer agree.
    const std::size_t defaultIndex = (type & MB_DEFMASK) >> 8;
    box.setDefaultButton(buttons[defaultIndex < buttons.size() ? defaultIndex : 0]);
    // The system's boxes close with Escape only where they have a Cancel button (or just OK).
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].id == IDCANCEL || rows.size() == 1)
            box.setEscapeButton(buttons[i]);
    // Setting the modality gives the box its flags anew, so the z-order band comes after it.
    box.setWindowModality(Qt::ApplicationModal);
    if (type & (MB_SYSTEMMODAL | MB_TOPMOST))
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);

    // Stands if the box closes without any of its buttons being clicked.
    int answer = fallback;
    bool scripted = false;
    QTimer driver;
    if (script)
    {
        driver.setInterval(kScriptPollMs);
        QObject::connect(&driver, &QTimer::timeout, &box,
                         [&]
                         {
                             // Ticks may still arrive while the box closes; the script isn't
                             // called again once it has answered.
                             if (scripted)
                                 return;
                             std::optional<int> id = (*script)(box);
                             if (!id)
                                 return;
                             scripted = true;
                             answer = *id;
                             for (std::size_t i = 0; i < rows.size(); ++i)
                             {
                                 if (rows[i].id == *id)
                                 {
                                     // A real click, so that clickedButton reports it below just
                                     // as for a user.
                                     buttons[i]->click();
                                     return;
                                 }
                             }
                             // The script named an id this box has no button for: close it and let
                             // that id be returned from answer.
                             box.done(0);
                         });
        // Queued, so polling begins inside the event loop that exec starts.
        QTimer::singleShot(0, &box, [&] { driver.start(); });
    }
    box.exec();
    driver.stop();
    QAbstractButton* clicked = box.clickedButton();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (clicked == buttons[i])
            return rows[i].id;
    return answer;
}

int Present(const char* text, const QString& caption, unsigned int type)
{
    // Set beforehand, because the lambda doesn't run when there is no user interface. It writes
    // through a reference, so RunOnGuiThread has to finish it before returning.
    int answer = DefaultBoxAnswer(type);
    if (!RunOnGuiThread([&] { answer = ShowOnGuiThread(text ? text : "", caption, type); }))
    {
        CString line;
        line.Format("Message box not shown (no user interface), answered %d: %s", answer, text ? text : "");
        LogUnanswered(line);
    }
    return answer;
}

} // namespace

int DefaultBoxAnswer(unsigned int type)
{
    const std::vector<ButtonRow> rows = ButtonsOf(type);
    // MB_DEFBUTTON2 is 0x100, giving index 1: with MB_YESNO that is IDNO. MB_DEFBUTTON3 gives 2,
    // past the end of that list, so the first button, IDYES, is used.
    const std::size_t index = (type & MB_DEFMASK) >> 8;
    return rows[index < rows.size() ? index : 0].id;
}

int PresentMessageBox(const char* text, const char* caption, unsigned int type, unsigned int)
{
    return Present(text, caption ? FromCp1252(caption) : ApplicationCaption(), type);
}

} // namespace velk::ui

int MessageBox(HWND, LPCSTR text, LPCSTR caption, UINT type)
{
    return velk::ui::Present(text, caption ? velk::ui::FromCp1252(caption) : QStringLiteral("Error"), type);
}

int AfxMessageBox(LPCSTR text, UINT type, UINT helpId)
{
    // The null caption selects the application's display name, where MessageBox falls back to
    // "Error".
    return velk::ui::PresentMessageBox(text, nullptr, type, helpId);
}

int AfxMessageBox(UINT promptId, UINT type, UINT helpId)
{
    CString text;
    velk::ui::LoadResourceString(nullptr, promptId, text);
    return velk::ui::PresentMessageBox(text, nullptr, type, helpId);
}
