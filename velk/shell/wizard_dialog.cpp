/*
 * Lets the user choose an external wizard program and starts it. GetWizards collects the
 * description files into two parallel lists, a selection shows either the file's description or
 * the step check boxes of CWizardEdit, and OnOK starts the file named in the chosen description.
 * RunKolmConfigWizard takes the first listed wizard without the dialog. Both ways first count the
 * processes running this executable and start nothing if there is a second one. The steps come
 * from the operation manager; the edit control works on copies and writes only run flags back.
 */
#include "velk/shell/wizard_dialog.h"
#include "platform/core/file.h"
#include "platform/core/read_bounds.h"

#include "general/general.h"
#include "platform/ui/command_map.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/file_find.h"
#include "platform/ui/launcher.h"
#include "platform/ui/message_box.h"
#include "velk/operation/operation_manager.h"
#include "velk/resources/tools_dialog_resources.h"
#include "velk/shell/automation_server.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <iterator>
#include <string>

using namespace velk::ui;
using namespace velk::resources;
namespace constants = velk::constants;

namespace
{

// Each step's box is a line high; the fixed text above the first step has four lines.
constexpr int kLineHeight = 16;
constexpr int kLinesAboveSteps = 4;

const char kStepBaseText[] = "Kolm Configuration wizard performs the\r\n"
                             "following Velk operations if the Velk is not\r\n"
                             "connected to the Kolm, with possibility to\r\n"
                             "change values on each operation and object:\r\n";

// The value after the first `tag` up to the "<\" that opens its closing tag; empty when the file
// cannot be read, the tag is missing or the value is not closed before the end of the file.
CString ReadTag(const CString& path, const char* tag)
{
    std::string text;
    if (velk::ReadRegularFile(path.GetString(), velk::ReadBound(velk::ReadKind::HelpText), text) !=
        velk::FileReadResult::Read)
        return CString();
    const std::size_t open = text.find(tag);
    if (open == std::string::npos)
        return CString();
    // The value begins right behind the tag, and the end is searched from there, so an earlier
    // "<\" does not count. With the tag "T:" and the text "xT:abc<\", open is 1, start is 3 and
    // close is 6, which gives "abc".
    const std::size_t start = open + std::char_traits<char>::length(tag);
    const std::size_t close = text.find("<\\", start);
    if (close == std::string::npos)
        return CString();
    return CString(text.substr(start, close - start).c_str());
}

void LogLine(const CString& text)
{
    WriteLog(TRACEH, VELK_SOURCE_FILE, __LINE__, text);
}

// The folder of the running program, ending in "/".
CString ProgramFolder()
{
    char path[4096] = {};
    const DWORD length = GetModuleFileName(nullptr, path, sizeof(path));
    CString folder(length > 0 ? path : "");
    // The cut keeps the slash because file names are appended to the folder directly:
    // "/opt/app/velk" has its last slash at 8 and gives "/opt/app/".
    const int slash = folder.ReverseFind('/');
    return slash >= 0 ? folder.Left(slash + 1) : CString();
}

// A name of the program folder: relative, without "..", not empty.
bool StaysInFolder(const CString& name)
{
    const std::string text = name.GetString();
    if (text.empty() || text.front() == '/')
        return false;
    std::size_t start = 0;
    // Each part between slashes is compared as a whole: "a/../b" is refused at its second part,
    // while "a..b" passes. A trailing slash leaves start equal to the size, where compare still
    // works on an empty part; one step further it would throw, which the loop condition prevents.
    while (start <= text.size())
    {
        std::size_t end = text.find('/', start);
        if (end == std::string::npos)
            end = text.size();
        if (text.compare(start, end - start, "..") == 0)
            return false;
        start = end + 1;
    }
    return true;
}

void ShowStartFailure(int code)
{
    CString text;
    text.Format("Failed opening script: GetLastError returned %u\n", static_cast<unsigned>(code));
    DisplayUserInfo(text, MB_OK);
}

void ShowOtherVelkRunning()
{
    AfxMessageBox(IDS_OTHER_VELK_RUNNING, MB_OK | MB_ICONEXCLAMATION);
}

} // namespace

// ---- The step list ------------------------------------------------------------------------------------

CWizardEdit::CWizardEdit() = default;
CWizardEdit::~CWizardEdit() = default;

void CWizardEdit::FillStepText(const CArray<WizardSteps*>& steps)
{
    m_baseText = kStepBaseText;
    // Destroys the boxes too, since each step owns its box. New ones are made by the next
    // PlaceCheckBoxes.
    m_steps.clear();
    for (INT_PTR i = 0; i < steps.GetSize(); ++i)
    {
        // A null entry gets neither a blank line nor a Step, so that blank lines and boxes stay
        // one to one.
        if (steps[i] == nullptr)
            continue;
        m_baseText += "\r\n";
        m_steps.push_back(Step{steps[i]->nameID, steps[i]->run, steps[i]->name, nullptr});
    }
    m_baseText += "\r\n";
    m_linesAbove = kLinesAboveSteps;
    SetWindowText(m_baseText);
}

void CWizardEdit::ShowCheckBoxes()
{
    m_checkBoxMode = true;
    m_firstVisibleLine = 0;
    SetWindowText(m_baseText);
    // Must come before the loop below, which uses step.box without a null test: this call makes
    // the boxes that do not exist yet.
    PlaceCheckBoxes();
    for (const Step& step : m_steps)
        step.box->SetCheck(step.run != 0 ? BST_CHECKED : BST_UNCHECKED);
}

void CWizardEdit::HideCheckBoxes()
{
    m_checkBoxMode = false;
    // A box is still null if another wizard is selected before the step list was ever shown.
    for (const Step& step : m_steps)
        if (step.box != nullptr)
            step.box->ShowWindow(SW_HIDE);
}

void CWizardEdit::PlaceCheckBoxes()
{
    CRect area;
    GetRect(&area);
    for (std::size_t j = 0; j < m_steps.size(); ++j)
    {
        Step& step = m_steps[j];
        // A box sits on its step's blank line, counted from the first visible line. With area.top
        // 2 and 4 lines above, step 1 has its top at 2 + 16 * 5 = 82; scrolled down by 3 lines it
        // is at 34, and by 6 lines at -14, where it is hidden below.
        const int top = area.top + kLineHeight * (m_linesAbove + static_cast<int>(j) - m_firstVisibleLine);
        const CRect place(area.left, top, area.right, top + kLineHeight);
        // Made once and afterwards only moved, so a check mark survives scrolling. The index
        // serves as the control id.
        if (step.box == nullptr)
        {
            step.box = std::make_unique<CButton>();
            step.box->Create(step.name, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, place, this,
                             static_cast<UINT>(j));
            if (CWnd* const dialog = GetParent(); dialog != nullptr)
                step.box->SetFont(dialog->GetFont());
        }
        else
            step.box->MoveWindow(place);
        step.box->ShowWindow(top < 0 ? SW_HIDE : SW_SHOW);
    }
}

void CWizardEdit::StoreCheckMarks(const CArray<WizardSteps*>& steps) const
{
    for (std::size_t j = 0; j < m_steps.size() && static_cast<INT_PTR>(j) < steps.GetSize(); ++j)
        if (m_steps[j].box != nullptr && steps[static_cast<INT_PTR>(j)] != nullptr)
            steps[static_cast<INT_PTR>(j)]->run = m_steps[j].box->GetCheck() == BST_CHECKED ? 1 : 0;
}

// The box stays owned by its step, so the pointer must not be kept across a FillStepText.
CButton* CWizardEdit::StepBox(int j) const
{
    return j >= 0 && j < static_cast<int>(m_steps.size()) ? m_steps[static_cast<std::size_t>(j)].box.get()
                                                          : nullptr;
}

void CWizardEdit::OnVScroll(UINT code, UINT pos, CScrollBar* bar)
{
    // The base class scrolls first; only then does GetFirstVisibleLine give the line the boxes
    // have to follow. SB_ENDSCROLL merely reports the end of a scroll, so nothing is placed for
    // it.
    CEdit::OnVScroll(code, pos, bar);
    if (m_checkBoxMode && code != SB_ENDSCROLL)
    {
        m_firstVisibleLine = GetFirstVisibleLine();
        PlaceCheckBoxes();
    }
}

BOOL CWizardEdit::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    const BOOL handled = CEdit::OnMouseWheel(flags, delta, point);
    if (m_checkBoxMode)
    {
        m_firstVisibleLine = GetFirstVisibleLine();
        PlaceCheckBoxes();
    }
    return handled;
}

void CWizardEdit::OnMouseMove(UINT flags, CPoint point)
{
    // The text is not for selecting: a drag puts the caret back at the start.
    if ((flags & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON | MK_SHIFT | MK_CONTROL)) == MK_LBUTTON)
    {
        // Moving the caret may scroll the text, so the boxes are placed again. Returning without
        // the base call keeps the edit control from extending a selection.
        SetSel(0, 0);
        if (m_checkBoxMode)
        {
            m_firstVisibleLine = GetFirstVisibleLine();
            PlaceCheckBoxes();
        }
        return;
    }
    CEdit::OnMouseMove(flags, point);
}

// ---- The dialog -----------------------------------------------------------------------------------------

CVelk_WizardDialog::CVelk_WizardDialog(CWnd* parent) : CDialog(IDD_VELK_WIZARD, parent)
{
    m_programFolder = ProgramFolder();
}

const CommandMap* CVelk_WizardDialog::GetCommandMap() const
{
    // Built on the first call and shared by all instances. The base class's map is handed in with
    // it, so this table lists only what the dialog adds.
    static const CommandMap map{CDialog::GetCommandMap(),
                                {OnCommandOf<CVelk_WizardDialog>(IDC_WIZARD_LIST, CBN_SELCHANGE,
                                                                 &CVelk_WizardDialog::OnSelChangeWizard)}};
    return &map;
}

void CVelk_WizardDialog::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    // Binds both controls to their members; OnInitDialog relies on this when it fills them.
    DDX_Control(dx, IDC_WIZARD_LIST, m_wizardList);
    DDX_Control(dx, IDC_WIZARD_TEXT, m_edit);
}

CString CVelk_WizardDialog::GetWizardName(const CString& path)
{
    return ReadTag(path, constants::kWizardNameMarker);
}

CString CVelk_WizardDialog::GetDescriptionText(const CString& path)
{
    return ReadTag(path, constants::kDescriptionMarker);
}

CString CVelk_WizardDialog::GetWizardFileName(const CString& path)
{
    return ReadTag(path, constants::kFileNameMarker);
}

void CVelk_WizardDialog::GetWizards()
{
    // The folder is searched by its path: the process's current folder stays as it is.
    m_wizardNames.RemoveAll();
    m_wizardPaths.RemoveAll();
    CFileFind find;
    BOOL more = find.FindFile(m_programFolder + "*.wdf");
    // Remembered now because the loop ends with more at FALSE. It tells that something matched the
    // pattern, not that a name was read: files without a name leave both lists empty, without the
    // placeholder row.
    const bool any = more != FALSE;
    while (more)
    {
        // Loads the entry that the calls below ask about and returns whether another one follows.
        // It therefore stands first in the loop, and the last entry is still handled after more
        // has become FALSE.
        more = find.FindNextFile();
        if (find.IsDirectory())
            continue;
        const CString path = m_programFolder + find.GetFileName();
        const CString name = GetWizardName(path);
        if (!name.IsEmpty())
        {
            // Name and path are added together, so one index serves both lists.
            m_wizardNames.Add(name);
            m_wizardPaths.Add(path);
        }
    }
    find.Close();
    if (!any)
    {
        m_wizardNames.Add(constants::kNoWizardsInstalled);
        m_wizardPaths.Add("");
    }
}

BOOL CVelk_WizardDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    GetWizards();
    // Added in list order, because OnSelChangeWizard uses the selection as an index into
    // m_wizardPaths.
    for (INT_PTR i = 0; i < m_wizardNames.GetSize(); ++i)
        m_wizardList.AddString(m_wizardNames[i]);
    // No wizard to start (none installed, or no description file names one): OK stays off.
    if (m_wizardNames.GetSize() == 0 || m_wizardNames[0] == constants::kNoWizardsInstalled)
        if (CWnd* const ok = GetDlgItem(IDOK); ok != nullptr)
            ok->EnableWindow(FALSE);
    // Has to happen before OnSelChangeWizard below, which may show the step text and its boxes at
    // once.
    if (COperationManager* const operations = COperationManager::Get(); operations != nullptr)
        m_edit.FillStepText(operations->GetWizardSteps());
    else
        m_edit.FillStepText(CArray<WizardSteps*>());
    m_wizardList.SetCurSel(0);
    // Setting the selection from code sends no CBN_SELCHANGE, so the handler is called directly to
    // fill the text.
    OnSelChangeWizard();
    m_wizardList.SetFocus();
    // FALSE tells the dialog framework that the focus has been set here and must stay on the list.
    return FALSE;
}

void CVelk_WizardDialog::OnSelChangeWizard()
{
    // Without a selection this is -1; the path then stays empty and the text is cleared.
    m_selectedWizard = m_wizardList.GetCurSel();
    CString path;
    if (m_selectedWizard >= 0 && m_selectedWizard < m_wizardPaths.GetSize())
        path = m_wizardPaths[m_selectedWizard];
    CString lower = path;
    lower.MakeLower();
    if (lower.Find("kolm_configuration") >= 0)
        m_edit.ShowCheckBoxes();
    else
    {
        m_edit.HideCheckBoxes();
        m_edit.SetWindowText(path.IsEmpty() ? CString() : GetDescriptionText(path));
    }
    m_edit.RedrawWindow();
}

namespace
{
CString g_countedProgram;
} // namespace

void CVelk_WizardDialog::SetCountedProgram(const CString& path)
{
    g_countedProgram = path;
}

bool CVelk_WizardDialog::IsOtherVelkRunning()
{
    // A program is recognised by device and inode, not by its path or name, so a process started
    // through a link to the same file counts as well.
    struct stat self = {};
    if (stat(g_countedProgram.IsEmpty() ? "/proc/self/exe" : g_countedProgram.GetString(), &self) != 0)
    {
        // Without the process table the count cannot be made: no wizard starts beside an unknown.
        LogLine("The running terminals cannot be counted: /proc is not readable");
        return true;
    }
    DIR* const processes = opendir("/proc");
    if (processes == nullptr)
    {
        LogLine("The running terminals cannot be counted: /proc is not readable");
        return true;
    }
    int count = 0;
    while (const dirent* entry = readdir(processes))
    {
        // Process folders in /proc are named by their number; the other entries start with a
        // letter and are skipped.
        const char* const name = entry->d_name;
        if (name[0] < '0' || name[0] > '9')
            continue;
        const std::string exe = std::string("/proc/") + name + "/exe";
        struct stat other = {};
        // Another user's processes cannot be looked into; they do not share this user's automation.
        if (stat(exe.c_str(), &other) == 0 && other.st_dev == self.st_dev && other.st_ino == self.st_ino)
            ++count;
    }
    closedir(processes);
    // This process is found in the count too: 1 means it runs alone, 2 means there is another.
    return count >= 2;
}

bool CVelk_WizardDialog::StartWizardFile(const CString& descriptionPath, bool documents)
{
    const CString fileName = GetWizardFileName(descriptionPath);
    // The file is this installation's: a name inside the program folder, never a command line.
    if (!StaysInFolder(fileName))
    {
        LogLine("A wizard file outside the program folder is not started: " + fileName);
        return false;
    }
    // The name has passed the folder test by now, so joining and looking at the file come only
    // after it. S_ISREG refuses folders, which access with X_OK would accept.
    const CString path = m_programFolder + fileName;
    struct stat file = {};
    if (stat(path, &file) != 0 || !S_ISREG(file.st_mode))
    {
        LogLine("A wizard file that is not there is not started: " + path);
        return false;
    }
    std::string error;
    // An executable file is started with the program folder as its third argument, and a failure
    // there goes on to the message, not to the desktop's opener. Any other file is opened only
    // when documents are allowed; otherwise the method returns without a message.
    if (access(path, X_OK) == 0)
    {
        if (StartDetached({std::string(path.GetString())}, &error, std::string(m_programFolder.GetString())))
            return true;
    }
    else if (!documents)
        return false;
    else if (OpenWithDesktop(path.GetString(), &error))
        return true;
    const int code = errno;
    LogLine("A wizard did not start: " + CString(error.c_str()));
    ShowStartFailure(code);
    return false;
}

void CVelk_WizardDialog::OnOK()
{
    // Done before the check for a second terminal, so the marks are stored even when no wizard
    // starts.
    if (COperationManager* const operations = COperationManager::Get(); operations != nullptr)
        m_edit.StoreCheckMarks(operations->GetWizardSteps());
    if (IsOtherVelkRunning())
    {
        ShowOtherVelkRunning();
        // The dialog stays open, so the user can close the other terminal and press OK again.
        return;
    }
    if (m_selectedWizard >= 0 && m_selectedWizard < m_wizardPaths.GetSize() &&
        !m_wizardPaths[m_selectedWizard].IsEmpty())
        StartWizardFile(m_wizardPaths[m_selectedWizard], true);
    // The dialog closes whatever StartWizardFile returned; that method has already logged or shown
    // a failure.
    EndDialog(IDOK);
}

void CVelk_WizardDialog::RunKolmConfigWizard()
{
    // Comes before the start, because the wizard drives this terminal through the automation
    // interface.
    velk::shell::RegisterAutomationServer();
    if (IsOtherVelkRunning())
    {
        ShowOtherVelkRunning();
        return;
    }
    GetWizards();
    // An empty first path is the placeholder row of GetWizards. With documents false, a file that
    // is not executable is left alone.
    if (m_wizardPaths.GetSize() > 0 && !m_wizardPaths[0].IsEmpty())
        StartWizardFile(m_wizardPaths[0], false);
}
