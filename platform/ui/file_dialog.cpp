/*
 * Runs Qt's file dialog under a CDialog, so that a program and its tests see the class library's
 * controls and ids. DoModal settles title and folder; MakeDialogWidget builds the widget from
 * those and from the name and filters given to the constructor; BuildControls then wraps Qt's own
 * edit, list and buttons and cuts their direct way to Qt's accept and reject. From there both Qt
 * and the buttons speak through WM_COMMAND, and OnOK leads to Accept. Accept writes the result
 * into m_ofn, runs SystemChecks and OnFileNameOK, and ends the dialog when both let the name
 * through. The getters read the result back from m_ofn.lpstrFile.
 */
#include "platform/ui/file_dialog.h"

#include "platform/core/case_1252.h"
#include "platform/ui/controls.h"
#include "platform/ui/internal/control_factory.h"
#include "platform/ui/message_box.h"
#include "platform/ui/text_1252.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <strings.h>

namespace velk::ui
{

// Qt's file dialog in the system's part: accepting and cancelling are the CFileDialog's to decide.
class CFileDialogWidget : public QFileDialog
{
public:
    CFileDialogWidget(CFileDialog* owner, QWidget* parent) : QFileDialog(parent), m_owner(owner)
    {
        // The desktop's native dialog has no Qt child widgets, and BuildControls must find the
        // edit, the list and the buttons by name.
        setOption(QFileDialog::DontUseNativeDialog, true);
        // SystemChecks asks about overwriting itself, by the flags in m_ofn; with Qt's question
        // left on, the user could be asked twice.
        setOption(QFileDialog::DontConfirmOverwrite, true);
        // AnyFile admits a name that does not exist yet. Whether the file must exist is decided by
        // OFN_FILEMUSTEXIST in SystemChecks.
        setFileMode(QFileDialog::AnyFile);
    }
    // Called by the CFileDialog's destructor, because the widget may live on after it. From then
    // on accept and reject do nothing.
    void Forget() { m_owner = nullptr; }
    // Qt calls this for example when a file in the list is double-clicked. The base accept is not
    // called, so Qt neither closes the dialog nor checks the name; the message takes the same way
    // as a click on the accept button and ends in CFileDialog::Accept.
    void accept() override
    {
        if (m_owner)
            m_owner->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    }
    void reject() override
    {
        if (m_owner)
            m_owner->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    }

private:
    // Not owned, and null once Forget has run.
    CFileDialog* m_owner;
};

namespace
{

// Qt's file dialog sizes itself; the template only gives the frame's kind.
const DialogTemplate kFileDialogFrame{0, "", nullptr, 8, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME,
                                      0, 0,  {}};

// Splits the system's filter form into text and pattern pairs. With "All\0*.*\0\0" the text ends
// at 3 and the pattern at 7, which gives ("All", "*.*"); the next start, 8, holds '\0' and ends
// the loop. A last text without an ended pattern is dropped, and an empty filter gives no pairs.
std::vector<std::pair<std::string, std::string>> FilterPairs(const std::string& filter)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    std::size_t at = 0;
    while (at < filter.size() && filter[at] != '\0')
    {
        const std::size_t textEnd = filter.find('\0', at);
        if (textEnd == std::string::npos)
            break;
        const std::size_t patternEnd = filter.find('\0', textEnd + 1);
        if (patternEnd == std::string::npos)
            break;
        pairs.emplace_back(filter.substr(at, textEnd - at),
                           filter.substr(textEnd + 1, patternEnd - textEnd - 1));
        at = patternEnd + 1;
    }
    return pairs;
}

// The pair ("Data", "*.a;*.b") becomes "Data (*.a *.b)": the system separates patterns by
// semicolons, Qt by blanks.
QString QtFilter(const std::pair<std::string, std::string>& pair)
{
    QString patterns = FromCp1252(pair.second.c_str());
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    // Qt reads the patterns from the parentheses at the end of a filter's text.
    return FromCp1252(pair.first.c_str()) + QLatin1String(" (") + patterns + QLatin1Char(')');
}

} // namespace

IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

CFileDialog::CFileDialog(BOOL openFileDialog, LPCSTR defaultExtension, LPCSTR fileName, DWORD flags,
                         LPCSTR filter, CWnd* parent)
    : CDialog(kFileDialogFrame, parent), m_bOpenFileDialog(openFileDialog)
{
    m_defaultExtension = defaultExtension ? defaultExtension : "";
    // The buffer starts zeroed and its last byte is not written here, so the name stays terminated
    // even when a longer one is cut.
    if (fileName)
        std::strncpy(m_szFileName, fileName, sizeof m_szFileName - 1);
    if (filter)
    {
        // The class library's form, each text and pattern ended by '|', becomes the system's.
        m_filterText = filter;
        // "A|*.a||" becomes "A\0*.a\0\0". The extra '\0' pushed after it also ends the last
        // pattern of a filter written without closing bars, so FilterPairs still finds that pair.
        std::replace(m_filterText.begin(), m_filterText.end(), '|', '\0');
        m_filterText.push_back('\0');
    }
    // m_ofn points into this object's own strings and buffers. m_filterText and m_defaultExtension
    // must therefore stay unchanged from here on, or lpstrFilter and lpstrDefExt would dangle.
    m_ofn.lStructSize = sizeof(OPENFILENAME);
    m_ofn.hwndOwner = parent ? parent->GetSafeHwnd() : nullptr;
    m_ofn.lpstrFilter = m_filterText.empty() ? nullptr : m_filterText.data();
    m_ofn.nFilterIndex = 1;
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = sizeof m_szFileName;
    m_ofn.lpstrFileTitle = m_szFileTitle;
    m_ofn.nMaxFileTitle = sizeof m_szFileTitle;
    m_ofn.Flags = flags | OFN_EXPLORER | OFN_ENABLESIZING;
    m_ofn.lpstrDefExt = m_defaultExtension.empty() ? nullptr : m_defaultExtension.c_str();
}

CFileDialog::~CFileDialog()
{
    // The cast gives null when no widget was made or it is already gone, and then there is nothing
    // to cut loose.
    if (auto* widget = dynamic_cast<CFileDialogWidget*>(GetWidget()))
        widget->Forget();
}

INT_PTR CFileDialog::DoModal()
{
    // Title and folder are read here and not in the constructor, since m_ofn is public and a
    // caller can set both fields between construction and this call. The copies serve
    // MakeDialogWidget, OnInitDialog and the message boxes of SystemChecks.
    m_title = m_ofn.lpstrTitle ? m_ofn.lpstrTitle : (m_bOpenFileDialog ? "Open" : "Save As");
    m_initialFolder = m_ofn.lpstrInitialDir ? m_ofn.lpstrInitialDir : "";
    return CDialog::DoModal();
}

// Makes the widget that BuildControls later takes apart. What is chosen here (filters, folder,
// name) is set before BuildControls connects its signals, so the starting values do not reach
// OnFileNameChange or OnTypeChange.
QWidget* CFileDialog::MakeDialogWidget(QWidget* parentWidget)
{
    auto* dialog = new CFileDialogWidget(this, parentWidget);
    dialog->setAcceptMode(m_bOpenFileDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    QStringList filters;
    for (const auto& pair : FilterPairs(m_filterText))
        filters.append(QtFilter(pair));
    if (!filters.isEmpty())
        dialog->setNameFilters(filters);
    // File names are bytes in the file system's encoding and go through decodeName; filter texts
    // are code page 1252 and go through FromCp1252.
    const QString name = QFile::decodeName(m_szFileName);
    QString folder = QFile::decodeName(m_initialFolder.c_str());
    // A folder given by the caller wins. Without one, an absolute starting name supplies it:
    // "/data/x.dbb" opens "/data" and selects "x.dbb". With neither, Qt's own starting folder
    // stays.
    if (folder.isEmpty() && !name.isEmpty() && QFileInfo(name).isAbsolute())
        folder = QFileInfo(name).absolutePath();
    if (!folder.isEmpty())
        dialog->setDirectory(folder);
    if (!name.isEmpty())
        dialog->selectFile(QFileInfo(name).fileName());
    // nFilterIndex counts from 1 and the list from 0. An index of 0 or one past the end leaves
    // Qt's own selection.
    if (m_ofn.nFilterIndex >= 1 && static_cast<qsizetype>(m_ofn.nFilterIndex) <= filters.size())
        dialog->selectNameFilter(filters[static_cast<qsizetype>(m_ofn.nFilterIndex) - 1]);
    return dialog;
}

// Gives Qt's child widgets the system's ids by wrapping each in a control object, which m_owned
// keeps. The widgets are found by the object names Qt's dialog gives them; FALSE comes back when
// the edit or the button box is not there, while a missing type list is tolerated.
bool CFileDialog::BuildControls()
{
    auto* dialog = dynamic_cast<CFileDialogWidget*>(GetWidget());
    if (!dialog)
        return false;
    auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* typeCombo = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    if (!nameEdit || !buttons)
        return false;
    // The buttons' own way to the dialog's accept and reject goes; their clicks come as IDOK / IDCANCEL.
    QObject::disconnect(buttons, nullptr, dialog, nullptr);
    const DWORD child = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
    auto edit = std::make_unique<CEdit>();
    if (!ControlFactory::Adopt(*edit, nameEdit, this, cmb13, child))
        return false;
    m_owned.push_back(std::move(edit));
    if (typeCombo)
    {
        auto combo = std::make_unique<CComboBox>();
        if (ControlFactory::Adopt(*combo, typeCombo, this, cmb1, child | CBS_DROPDOWNLIST))
            m_owned.push_back(std::move(combo));
        QObject::connect(typeCombo, qOverload<int>(&QComboBox::currentIndexChanged), dialog,
                         [this] { OnTypeChange(); });
    }
    for (QAbstractButton* button : buttons->buttons())
    {
        const QDialogButtonBox::ButtonRole role = buttons->buttonRole(button);
        // The roles tell the buttons apart, whatever their captions: the accept button reads
        // differently in an open and a save dialog. A button of another role gets 0 and is left
        // without a wrapper.
        const int id = role == QDialogButtonBox::AcceptRole   ? IDOK
                       : role == QDialogButtonBox::RejectRole ? IDCANCEL
                                                              : 0;
        if (!id)
            continue;
        auto made = std::make_unique<CButton>();
        if (ControlFactory::Adopt(*made, button, this, static_cast<UINT>(id),
                                  child | (id == IDOK ? BS_DEFPUSHBUTTON : 0)))
            m_owned.push_back(std::move(made));
    }
    // Qt's completion selects the typed names in the list, and the selection writes the bare names back
    // into the edit: a typed path would lose its folder. The edit keeps what the user typed, and the
    // accept button follows it.
    QObject::disconnect(nameEdit, &QLineEdit::textChanged, dialog, nullptr);
    QAbstractButton* accept = nullptr;
    for (QAbstractButton* button : buttons->buttons())
        if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
            accept = button;
    // Takes the place of the connection cut above, which also kept the accept button's state. A
    // text of blanks alone disables the button, in line with Accept, which ignores such a name.
    // OnFileNameChange runs after the button is set.
    QObject::connect(nameEdit, &QLineEdit::textChanged, dialog,
                     [this, nameEdit, accept]
                     {
                         if (accept != nullptr)
                             accept->setEnabled(!nameEdit->text().trimmed().isEmpty());
                         OnFileNameChange();
                     });
    return true;
}

BOOL CFileDialog::OnInitDialog()
{
    // The widget was made without a title; the one DoModal settled is put on here.
    SetWindowText(m_title.c_str());
    return CDialog::OnInitDialog();
}

// The base's OnOK is not called: Accept ends the dialog itself, and only for a name that passed
// the checks.
void CFileDialog::OnOK()
{
    Accept();
}

BOOL CFileDialog::OnFileNameOK()
{
    return FALSE;
}

// TRUE means the name may be taken; on FALSE the dialog stays open and the user has been told why
// or has answered No. The folder is tested before the file, so a wrong folder is reported as such
// and not as a missing file.
bool CFileDialog::SystemChecks(const std::string& path)
{
    // The calls that take an error code do not throw. A path that cannot be examined counts as one
    // that does not exist.
    std::error_code ignored;
    const std::filesystem::path chosen(path);
    const CString shown = ToCp1252(QFile::decodeName(path.c_str()));
    auto say = [this](const CString& text, UINT type)
    { return ::MessageBox(GetSafeHwnd(), text, m_title.c_str(), type | MB_ICONEXCLAMATION); };
    if ((m_ofn.Flags & OFN_PATHMUSTEXIST) && !std::filesystem::is_directory(chosen.parent_path(), ignored))
    {
        say(shown + "\nPath does not exist.\nCheck the path and try again.", MB_OK);
        return false;
    }
    const bool exists = std::filesystem::exists(chosen, ignored);
    if ((m_ofn.Flags & OFN_FILEMUSTEXIST) && !exists)
    {
        say(shown + "\nFile not found.\nCheck the file name and try again.", MB_OK);
        return false;
    }
    // Answering No returns to the open dialog with the typed name still in the edit.
    if (!m_bOpenFileDialog && (m_ofn.Flags & OFN_OVERWRITEPROMPT) && exists)
        return say(shown + " already exists.\nDo you want to replace it?", MB_YESNO) == IDYES;
    return true;
}

// Turns the typed text into a full path, fills m_ofn and ends the dialog if nobody objects. Each
// early return leaves the dialog open.
void CFileDialog::Accept()
{
    auto* dialog = dynamic_cast<CFileDialogWidget*>(GetWidget());
    auto* edit = dynamic_cast<CEdit*>(GetDlgItem(cmb13));
    if (!dialog || !edit)
        return;
    QString typed = qobject_cast<QLineEdit*>(edit->GetWidget())->text().trimmed();
    if (typed.isEmpty())
        return;
    // "~" is the home folder, as the desktop's own dialogs read it.
    if (typed == QLatin1String("~") || typed.startsWith(QLatin1String("~/")))
        typed = QDir::homePath() + typed.mid(1);
    // A relative name belongs to the folder the dialog is showing, not to the program's current
    // folder. cleanPath then folds the dots: "/a/b/../c.dbb" becomes "/a/c.dbb".
    QString full = QFileInfo(typed).isAbsolute() ? typed : dialog->directory().filePath(typed);
    full = QDir::cleanPath(full);
    // Tested before the default extension is added, or a folder's name would be turned into a
    // file's.
    if (QFileInfo(full).isDir())
    {
        // A folder typed or chosen is opened, as the system's dialog does.
        dialog->setDirectory(full);
        edit->SetWindowText("");
        return;
    }
    std::string path = QFile::encodeName(full).toStdString();
    const std::size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    std::string extension = dot == std::string::npos ? std::string() : name.substr(dot + 1);
    // With "dbb" as the default, "a" becomes "a.dbb". "a." has an empty extension but does have a
    // dot, so it stays as typed. Path and name grow together because nFileOffset is the difference
    // of their lengths.
    if (extension.empty() && !m_defaultExtension.empty() && dot == std::string::npos)
    {
        path += "." + m_defaultExtension;
        name += "." + m_defaultExtension;
    }
    // Cleared first, since an earlier attempt that was refused may have set it. The comparison
    // ignores case: with "dbb" as the default, "X.DBB" leaves the flag off and "x.txt" sets it.
    m_ofn.Flags &= ~OFN_EXTENSIONDIFFERENT;
    if (!m_defaultExtension.empty() && !extension.empty() &&
        strcasecmp(extension.c_str(), m_defaultExtension.c_str()) != 0)
        m_ofn.Flags |= OFN_EXTENSIONDIFFERENT;
    const QStringList filters = dialog->nameFilters();
    const qsizetype chosenFilter = filters.indexOf(dialog->selectedNameFilter());
    // Back to counting from 1. When two filters have the same text, the first one's index is
    // reported.
    if (chosenFilter >= 0)
        m_ofn.nFilterIndex = static_cast<DWORD>(chosenFilter + 1);
    std::strncpy(m_ofn.lpstrFile, path.c_str(), m_ofn.nMaxFile - 1);
    // strncpy writes no terminator when it cuts a path, so the last byte is set by hand.
    m_ofn.lpstrFile[m_ofn.nMaxFile - 1] = '\0';
    // For "/tmp/a.dbb" the path has 10 characters and the name 5, so the offset is 5; the last dot
    // is at 6 and the extension starts at 7. In "/t.d/a" the last dot lies at 2, before the offset
    // 5, so it belongs to the folder and the path's length, 6, is given.
    m_ofn.nFileOffset = static_cast<WORD>(path.size() - name.size());
    const std::size_t finalDot = path.rfind('.');
    m_ofn.nFileExtension = static_cast<WORD>(
        finalDot == std::string::npos || finalDot < m_ofn.nFileOffset ? path.size() : finalDot + 1);
    if (m_ofn.lpstrFileTitle && m_ofn.nMaxFileTitle > 0)
    {
        std::strncpy(m_ofn.lpstrFileTitle, name.c_str(), m_ofn.nMaxFileTitle - 1);
        m_ofn.lpstrFileTitle[m_ofn.nMaxFileTitle - 1] = '\0';
    }
    // The checks come after m_ofn is filled so that OnFileNameOK can use GetPathName and its
    // companions. A refused name therefore stays in m_ofn until the next attempt overwrites it.
    if (!SystemChecks(path))
        return;
    if (OnFileNameOK())
        return;
    EndDialog(IDOK);
}

// Before a name is accepted this gives the starting name, as lpstrFile points to that buffer from
// the constructor on.
CString CFileDialog::GetPathName() const
{
    return CString(m_ofn.lpstrFile ? m_ofn.lpstrFile : "");
}

CString CFileDialog::GetFileName() const
{
    const CString path = GetPathName();
    const int slash = path.ReverseFind('/');
    return slash < 0 ? path : path.Mid(slash + 1);
}

// The getters cut at the last slash and the last dot: "/tmp/a.b.dbb" gives the name "a.b.dbb", the
// extension "dbb", the title "a.b" and the folder "/tmp".
CString CFileDialog::GetFileExt() const
{
    const CString name = GetFileName();
    const int dot = name.ReverseFind('.');
    return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFileTitle() const
{
    const CString name = GetFileName();
    const int dot = name.ReverseFind('.');
    return dot < 0 ? name : name.Left(dot);
}

CString CFileDialog::GetFolderPath() const
{
    const CString path = GetPathName();
    const int slash = path.ReverseFind('/');
    return slash < 0 ? CString() : path.Left(slash);
}

} // namespace velk::ui
