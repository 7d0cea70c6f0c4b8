// The Qt widgets behind the controls that Qt has no exact match for, and the helpers the control
// classes share. Internal to platform/ui.
#pragma once

#include "platform/core/cstring.h"
#include "platform/ui/ui_defs.h"

#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QValidator>

#include <functional>

namespace velk::ui
{

class CWnd;

// The property that ties a widget (and a scroll area's viewport) to its CWnd.
constexpr char kWndProperty[] = "velkWnd";
// The text a widget without a text of its own was given, '&' marks included.
constexpr char kTextProperty[] = "velkText";

// A single-line edit's typing rules: the character limit, digits only (ES_NUMBER), and, without
// ES_AUTOHSCROLL, no more than its width shows. Text set by the program is not checked, as the
// system's edit does not check it.
class CEditValidator : public QValidator
{
public:
    explicit CEditValidator(QLineEdit* edit) : QValidator(edit), m_edit(edit) {}
    State validate(QString& input, int& pos) const override;

    int limit = 0x7FFFFFFE;
    bool numbersOnly = false;
    // ES_UPPERCASE: typed letters become capitals.
    bool upperCase = false;
    bool fitWidth = false;

private:
    QLineEdit* m_edit;
};

// Tells a control's owner when the focus enters (true) or leaves (false) the control's widget, as the
// system's edit and combo box tell their parent; it goes with `owner`.
class CFocusNotifier : public QObject
{
public:
    CFocusNotifier(QWidget* widget, QObject* owner, std::function<void(bool entered)> tell);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(bool)> m_tell;
    bool m_focused = false;
};

// A multi-line edit: its text uses line feeds inside, CR LF outside. With ES_UPPERCASE the letters a
// user types or pastes become capitals.
class CMultiLineEdit : public QPlainTextEdit
{
public:
    explicit CMultiLineEdit(QWidget* parent) : QPlainTextEdit(parent) {}
    bool upperCase = false;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
};

// A button whose owner paints it (BS_OWNERDRAW): each paint asks the parent with WM_DRAWITEM. The
// item action says what changed since the last paint: the press state (ODA_SELECT), the focus alone
// (ODA_FOCUS, drawn over what the last paint left, as the system leaves the screen), or anything else
// (ODA_DRAWENTIRE). A double click gives BN_DOUBLECLICKED instead of a second click.
class COwnerDrawButton : public QPushButton
{
public:
    explicit COwnerDrawButton(QWidget* parent) : QPushButton(parent) {}
    std::function<void()> onDoubleClick;
    // Forgets the last picture, so that the next paint is a whole one.
    void Reset() { m_painted = false; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage m_last;
    bool m_painted = false;
    bool m_lastDown = false;
    bool m_lastFocus = false;
    bool m_swallowRelease = false;
};

// A drop-down list whose owner paints the entries (CBS_OWNERDRAWFIXED): the closed box asks with
// WM_DRAWITEM for its edit part (entry -1 when nothing is chosen; the focus alone on an empty box as
// ODA_FOCUS), the open list for each entry (ODA_SELECT when the entry's selection changed since its
// last paint). Every entry is as high as the font.
class COwnerDrawCombo : public QComboBox
{
public:
    explicit COwnerDrawCombo(QWidget* parent);
    // Asks the owner to draw entry `index` into `picture` (rectangle `area` in the control's terms).
    void DrawEntry(QImage& picture, int index, UINT action, UINT state, const QRect& area);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Static rectangles, frames and etched lines (SS_BLACKRECT ... SS_ETCHEDFRAME), in the system
// colours: black is the window frame, grey the button shadow, white the window.
class CStaticFrame : public QWidget
{
public:
    CStaticFrame(QWidget* parent, DWORD kind) : QWidget(parent), m_kind(kind) {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DWORD m_kind;
};

// Paints one owner-drawn item: runs `draw` with a DC over `target` (a picture the size of the item
// area), the DC's font `font`. The drawing objects it makes are counted as any other.
void PaintOwnerDrawn(QImage& target, const QFont& font, const std::function<void(HDC)>& draw);

// Text of a multi-line edit: CR LF outside, line feeds inside.
QString EditTextIn(const char* text);
CString EditTextOut(const QString& text);

} // namespace velk::ui
