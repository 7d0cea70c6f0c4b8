/*
 * Drives the rectangle tracker, the file dialog and the file search, the last two on real files in
 * the fixture's folder. Track and DoModal do not return until they are finished, so mouse messages
 * and scripts must be set up before the call. Small subclasses record the arguments of the
 * overridden calls, and the tests compare these records with the final state. Where no input or
 * script is left, the calls are expected to return as cancelled instead of waiting.
 */
#include "platform/ui/cursors.h"
#include "platform/ui/dialog.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/file_find.h"
#include "platform/ui/input.h"
#include "platform/ui/rect_tracker.h"
#include "platform/ui/wnd.h"
#include "ui_fixture.h"

#include <QComboBox>
#include <QMessageBox>

#include <fstream>
#include <vector>

namespace
{

using namespace velk::ui;
using velk::ui::test::UiTest;

constexpr UINT kBoardId = 900;
// A board without controls: the tracker needs just a window to take the mouse and to be drawn in.
const DialogTemplate kDialogs[] = {
    {kBoardId, "Board", "MS Shell Dlg", 8, WS_POPUP | WS_CAPTION, 160, 100, {}},
};

class Tracking : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The tests construct their dialog from its id alone, so the template must be registered
        // before they run.
        Register({"", kDialogs, {}, {}});
    }
};

// Draws its line over the window's full height, as the view bar's edge tracker does.
class CFullHeightTracker : public CRectTracker
{
public:
    std::vector<CRect> asked;
    void DrawTrackerRect(const RECT* rect, CWnd* clipTo, CDC* dc, CWnd* wnd) override
    {
        // Recorded before the widening below, so the tests see the rectangle as the tracker passed
        // it.
        asked.emplace_back(*rect);
        CRect full = *rect;
        // An empty rectangle stands for nothing to draw and is passed on as it is; the rest are
        // stretched from the top to the bottom of the client area.
        if (!full.IsRectEmpty())
        {
            RECT client;
            wnd->GetClientRect(&client);
            full.top = 0;
            full.bottom = client.bottom;
        }
        CRectTracker::DrawTrackerRect(&full, clipTo, dc, wnd);
    }
};

TEST_F(Tracking, TrackFollowsTheMouseToTheReleaseAndEscapeOrNothingCancels)
{
    CDialog board(kBoardId);
    ASSERT_TRUE(board.Create());
    CFullHeightTracker tracker;
    tracker.m_rect = CRect(20, 40, 38, 60);
    tracker.m_nStyle = CRectTracker::hatchInside;
    // Queued in advance because Track reads the mouse in a loop of its own until the button is
    // released.
    QueueMouse(board, WM_MOUSEMOVE, CPoint(49, 50), MK_LBUTTON);
    QueueMouse(board, WM_MOUSEMOVE, CPoint(69, 52), MK_LBUTTON);
    QueueMouse(board, WM_LBUTTONUP, CPoint(69, 52));
    EXPECT_TRUE(tracker.Track(&board, CPoint(29, 50)));
    // Pressed at (29, 50) and released at (69, 52), the mouse moved by (40, 2), which takes (20,
    // 40, 38, 60) to (60, 42, 78, 62).
    EXPECT_EQ(tracker.m_rect, CRect(60, 42, 78, 62)) << "moved whole with the mouse";
    ASSERT_GE(tracker.asked.size(), 3u);
    EXPECT_EQ(tracker.asked[0], CRect(20, 40, 38, 60));
    // The last request is the empty rectangle that clears the drawing, so the final position is
    // the one before it.
    EXPECT_EQ(tracker.asked[tracker.asked.size() - 2], CRect(60, 42, 78, 62));
    EXPECT_TRUE(tracker.LastDrawnRect().IsRectEmpty()) << "nothing left drawn";
    EXPECT_EQ(tracker.asked.back(), CRect());
    EXPECT_EQ(::GetCapture(), nullptr);

    tracker.asked.clear();
    QueueMouse(board, WM_MOUSEMOVE, CPoint(80, 50), MK_LBUTTON);
    // Pressing the right button during the drag cancels it, and the ten pixels already moved are
    // given up.
    QueueMouse(board, WM_RBUTTONDOWN, CPoint(80, 50), MK_LBUTTON);
    EXPECT_FALSE(tracker.Track(&board, CPoint(70, 50)));
    EXPECT_EQ(tracker.m_rect, CRect(60, 42, 78, 62)) << "cancelled: as it was";
    EXPECT_FALSE(tracker.Track(&board, CPoint(70, 50))) << "no input and nobody to give it";
    EXPECT_FALSE(tracker.Track(&board, CPoint(5, 5))) << "a press outside tracks nothing";
}

class CNameCheckDialog : public CFileDialog
{
public:
    using CFileDialog::CFileDialog;
    // The path is copied into a string because the same dialog can be accepted several times, with
    // a different name in its buffer each time.
    struct Seen
    {
        std::string path;
        bool extensionDifferent;
        DWORD filter;
    };
    std::vector<Seen> seen;
    bool keepOpen = false;

protected:
    // A nonzero result refuses the name and keeps the dialog open; zero lets it close.
    BOOL OnFileNameOK() override
    {
        seen.push_back({m_ofn.lpstrFile, (m_ofn.Flags & OFN_EXTENSIONDIFFERENT) != 0, m_ofn.nFilterIndex});
        return keepOpen ? TRUE : FALSE;
    }
};

TEST_F(Tracking, FileDialogHandsTheNameToItsCheckTheSystemsWay)
{
    const std::string folder = m_dir.string();
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // dialog looks for it.
    std::ofstream(m_dir / "site.dbb") << "x";
    CNameCheckDialog save(FALSE, "dbb", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER,
                          "IDB files (*.dbb)|*.dbb|Text IDB files (*.dbt)|*.dbt||");
    // The structure keeps the bare pointer, so folder must live until DoModal has returned.
    save.m_ofn.lpstrInitialDir = folder.c_str();
    save.m_ofn.lpstrTitle = "Save IDB";
    std::vector<std::string> boxes;
    // Answers No and notes the text. One noted box at the end shows that "report.txt" and "new"
    // raised no question.
    ScriptMessageBox(
        [&](QMessageBox& box)
        {
            boxes.push_back(box.text().toStdString());
            return std::optional<int>(IDNO);
        });
    // Three attempts in one run: the check refuses the first, the answer No stops the second, and
    // the third closes the dialog.
    ScriptDialog(
        [&](CDialog& d)
        {
            EXPECT_EQ(d.GetWindowText(), "Save IDB");
            d.SetDlgItemText(cmb13, "report.txt");
            save.keepOpen = true;
            d.ClickDlgButton(IDOK);
            EXPECT_TRUE(d.IsWindowVisible()) << "the check kept it open";
            save.keepOpen = false;
            // The bare name becomes site.dbb, which exists. The question comes before the check,
            // so a No means that the check is not called.
            d.SetDlgItemText(cmb13, "site");
            d.ClickDlgButton(IDOK);
            EXPECT_TRUE(d.IsWindowVisible()) << "No to replacing the file";
            // The combo box counts from 0 and nFilterIndex from 1, so index 1 here is seen as
            // filter 2 below.
            static_cast<QComboBox*>(d.GetDlgItem(cmb1)->GetWidget())->setCurrentIndex(1);
            d.SetDlgItemText(cmb13, "new");
            d.ClickDlgButton(IDOK);
        });
    EXPECT_EQ(save.DoModal(), IDOK);
    // Three clicks on OK but two checks, because the refused replacement did not get that far.
    ASSERT_EQ(save.seen.size(), 2u);
    EXPECT_EQ(save.seen[0].path, folder + "/report.txt");
    EXPECT_TRUE(save.seen[0].extensionDifferent);
    EXPECT_EQ(save.seen[0].filter, 1u);
    // The second filter, *.dbt, is chosen by now, yet the added extension is the dialog's default
    // "dbb".
    EXPECT_EQ(save.seen[1].path, folder + "/new.dbb") << "the default extension for a bare name";
    EXPECT_FALSE(save.seen[1].extensionDifferent);
    EXPECT_EQ(save.seen[1].filter, 2u);
    EXPECT_EQ(boxes,
              (std::vector<std::string>{(folder + "/site.dbb already exists.\nDo you want to replace it?")}));
    EXPECT_EQ(save.GetPathName(), (folder + "/new.dbb").c_str());
    EXPECT_EQ(save.GetFileExt(), "dbb");
    EXPECT_EQ(save.GetFileTitle(), "new");

    CNameCheckDialog open(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                          "All files (*.*)|*.*||");
    open.m_ofn.lpstrInitialDir = folder.c_str();
    // The missing file brings up a message box, which needs an answer for the click on OK to
    // return.
    ScriptMessageBoxAnswer(IDOK);
    ScriptDialog(
        [&](CDialog& d)
        {
            d.SetDlgItemText(cmb13, "missing.dbb");
            d.ClickDlgButton(IDOK);
            EXPECT_TRUE(open.seen.empty()) << "a missing file never reaches the check";
            // The dialog is still open after the refused name, so it must be cancelled for DoModal
            // to return.
            d.ClickDlgButton(IDCANCEL);
        });
    EXPECT_EQ(open.DoModal(), IDCANCEL);
    EXPECT_EQ(CNameCheckDialog(TRUE).DoModal(), IDCANCEL) << "nobody to answer";
}

TEST(FileFind, NamesFitPatternsByTheSystemsWildcards)
{
    struct Case
    {
        const char* pattern;
        const char* name;
        bool fits;
    };
    // A "?" needs exactly one character, so "site?.dbt" does not fit "site.dbt". In "a*b*c" the
    // second star must stretch over "YbZ" to reach the final c. A trailing ".*" may stand for
    // nothing, but what comes before it must still fit whole: "x.*" takes "x" and not "xy".
    const Case cases[] = {
        {"*.*", "Favorite List", true}, // a trailing ".*" fits a name without a dot
        {"*.*", ".profile", true},
        {"*.idb", "site.idb", true},
        {"*.idb", "site.idb.old", false},
        {"*.idb", "site.IDB", false}, // names compare as they are
        {"site?.dbt", "site1.dbt", true},
        {"site?.dbt", "site.dbt", false},
        {"a*b*c", "aXbYbZc", true},
        {"a*b*c", "aXbYbZ", false},
        {"[ab].txt", "a.txt", false}, // brackets are no set
        {"[ab].txt", "[ab].txt", true},
        {"*", "", true},
        {"x.*", "x", true},
        {"x.*", "xy", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileNameFits(c.pattern, c.name), c.fits) << c.pattern << " / " << c.name;
}

TEST_F(Tracking, FileSearchFindsTheFittingEntriesInNameOrderAndAnEntryByItsName)
{
    std::filesystem::create_directories(m_dir / "field");
    // Made before a.idb, so the order of creation differs from the order of names the search must
    // give.
    std::ofstream(m_dir / "b.idb") << "12345";
    std::ofstream(m_dir / "a.idb") << "1";
    std::ofstream(m_dir / "notes.txt") << "";
    const std::string root = m_dir.string() + "/";

    CFileFind find;
    std::vector<std::string> names;
    BOOL more = find.FindFile((root + "*.idb").c_str());
    EXPECT_EQ(find.GetFileName(), "") << "nothing stepped onto yet";
    while (more)
    {
        // FindNextFile steps onto an entry and tells whether another follows. With two files it
        // returns TRUE on a.idb and FALSE on b.idb, so the name is read after the step whatever
        // the result.
        more = find.FindNextFile();
        names.push_back(find.GetFileName().GetString());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a.idb", "b.idb"})) << "the last one is seen too";
    EXPECT_EQ(find.GetFilePath(), (root + "b.idb").c_str());
    EXPECT_EQ(find.GetRoot(), root.c_str());
    // The search still stands on b.idb, whose content "12345" is five bytes long.
    EXPECT_EQ(find.GetLength(), 5u);
    EXPECT_FALSE(find.IsDirectory());

    names.clear();
    // The loop needs no step expression, as its body renews the flag. The pattern also fits
    // "field", which has no dot, and the two dot entries come first.
    for (more = find.FindFile((root + "*.*").c_str()); more;)
    {
        more = find.FindNextFile();
        names.push_back(std::string(find.GetFileName().GetString()) + (find.IsDots() ? "=dots" : ""));
    }
    EXPECT_EQ(names, (std::vector<std::string>{".=dots", "..=dots", "a.idb", "b.idb", "field", "notes.txt"}));

    ASSERT_TRUE(find.FindFile((root + "field").c_str())) << "no wildcard: the entry itself";
    EXPECT_FALSE(find.FindNextFile()) << "and nothing after it";
    EXPECT_TRUE(find.IsDirectory());
    EXPECT_FALSE(find.IsDots());
    EXPECT_FALSE(find.FindFile((root + "missing").c_str()));
    EXPECT_FALSE(find.FindFile((root + "*.dbt").c_str()));
    EXPECT_FALSE(find.FindFile(root.c_str())) << "a folder's path with its slash names no entry";
    EXPECT_FALSE(find.FindFile((root + "gone/*.*").c_str()));
    // Dot entries would sort to the front, as in the listing above, so looking at the first entry
    // is enough.
    ASSERT_TRUE(find.FindFile("/*"));
    find.FindNextFile();
    EXPECT_FALSE(find.IsDots()) << "the root folder has no dots, as a drive's root";
    // Closing forgets the current entry, so the name is empty again, as before the first step.
    find.Close();
    EXPECT_EQ(find.GetFileName(), "");
}

} // namespace
