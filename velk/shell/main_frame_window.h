// The program's main window: an MDI frame with the menu bar, the toolbar, the status bar with its
// progress control and the display frames of the operations. A singleton. It creates the three
// managers in a fixed order, hands each plain callback functions of its own instead of a pointer to
// itself, deletes them at the end, keeps the window size and a few switches in the settings, and
// closes the terminal in an orderly way.
#pragma once

#include "platform/ui/control_bars.h"
#include "platform/ui/controls.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/menu.h"
#include "velk/objects/main_frame_if.h"
#include "velk/shell/logo_status_bar.h"

#include <set>
#include <vector>

class CBaseObject;
class CObjectManager;
class COperationManager;
class CViewManager;

class CMainFrame : public velk::ui::CMDIFrameWnd, public IMainFrame
{
    DECLARE_DYNAMIC(CMainFrame)
public:
    // Resource ids of the frame.
    static constexpr UINT kFrameResource = 4001; // menu, accelerators, icon, title "Velk"
    static constexpr UINT kProgressId = 4008;
    static constexpr UINT kIconNotConsistent = 4043;
    static constexpr UINT kIconState3 = 4044;
    static constexpr UINT kIconState1 = 4045;

    // The frame, made and loaded when there is none yet; null when loading fails.
    static CMainFrame* Create(int cmdShow);
    static CMainFrame* Get() { return m_pMySelf; }
    ~CMainFrame() override;

    // The second start-up stage: settings base path, toolbar, progress control, the three managers.
    // False when a manager stored an error.
    bool Init();
    // Runs a single-object operation of the command.
    void OpenDialog(UINT commandId);
    // The single-object rule of OpenDialog over the objects whose tables hold the command.
    static void RunSingleObjectOperation(CArray<CBaseObject*>& objectList, UINT commandId,
                                         CBaseObject* selected, bool mainMenuMode);
    // The menu bar's popups set it when they are built; the context menu clears it.
    static void SetMainMenuMode(bool mainMenu);
    void Velk_Operate(int index);

    // ---- Status bar, title ----
    static void SetMessageFooterText(CString* text);
    static void SetSelectedObjectFooterText(CString* text);
    static void SetCommandStateInformation(int type, const CString& tip);
    static void SetPos(int position);
    static void ShowProgressBar(int show);
    static void SetBusy(int busy);
    void SetVelk_StateFooterText();
    void SetVelk_TitleText(const CString& text) override;
    void SetCommandState(int state, const CString& tip) override { SetCommandStateInformation(state, tip); }
    void RefreshVelk_TitleText();

    // ---- The managers' callbacks ----
    static void IDB_IsRemovedFunc();
    static void UpdateViewsFunc();
    static void DeleteToolbarButtonFunc(CArray<UINT>& commandIds);
    static void RebuildViewsFunc();
    // After the station object rebuilt its managed objects.
    static void MO_RebuiltFunc();
    static velk::ui::CMenu* GetContextMenu();

    // ---- Command routing: which table a command id stands in (first matching entry) ----
    bool IsIDB_Operation(UINT commandId, int& index) const;
    bool IsVelk_Operation(UINT commandId, int& index) const;
    bool IsView(UINT commandId, int& index) const;
    // The entry's menu-text id.
    bool IsMainMenuOperation(UINT commandId, UINT& nameId) const;
    // The operations' command ids of a popup's rows, in row order; a row that opens a submenu stands
    // for its rows.
    std::vector<int> MenuOperationCommands(velk::ui::CMenu& popup) const;
    // Whether some row of the popup (or of a submenu in it) is enabled, as each row's query says.
    bool IsAnyRowEnabled(velk::ui::CMenu& popup);
    bool IsOperation(UINT commandId, int& index) const;
    bool IsSingleObjectOperation(UINT commandId) const;
    static bool IsToolbarSwitch(UINT commandId) { return commandId == AFX_IDW_TOOLBAR; }
    BOOL OnCmdMsg(UINT id, int code, void* extra, velk::ui::AFX_CMDHANDLERINFO* handlerInfo) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Empties and fills the menu bar's popup at the position (counted from the menu offset).
    void UpdatePopupMenu(int position);
    void BuildContextMenu();
    // 1 while a maximised display frame puts its own items into the menu bar.
    static int GetMenuOffset() { return m_menuOffset; }
    static bool IsMainMenuMode();

    // For the tests and the view manager.
    CLogoStatusBar& StatusBar() { return m_wndStatusBar; }
    velk::ui::CToolBar& ToolBar() { return m_wndToolBar; }
    velk::ui::CProgressCtrl& Progress() { return m_wndProgress; }
    CObjectManager* GetObjectManager() const { return m_pObjectManager; }
    COperationManager* GetOperationManager() const { return m_pOperationManager; }
    CViewManager* GetViewManager() const { return m_pViewManager; }
    int GetStoredWidth() const { return m_nWidth; }
    int GetStoredHeight() const { return m_nHeight; }
    bool IsBusy() const { return m_bBusy != 0; }
    const CString& GetTitleText() const { return m_strTitle; }

protected:
    CMainFrame();
    int OnCreate(CREATESTRUCT* create) override;
    void OnClose() override;
    void OnSize(UINT type, int cx, int cy) override;
    int OnMouseActivate(velk::ui::CWnd* topParent, UINT hitTest, UINT message) override;
    void OnInitMenuPopup(velk::ui::CMenu* popup, UINT index, BOOL sysMenu) override;
    void OnMenuSelect(UINT itemId, UINT flags, HMENU menu) override;
    void OnContextMenu(velk::ui::CWnd* wnd, velk::ui::CPoint point) override;
    const velk::ui::CommandMap* GetCommandMap() const override;

    void OnAbout();
    void OnWindowClose();
    void OnWindowCloseAll();
    void OnWindowMinimizeAll();
    void OnHelpContents();
    void OnHelpSearch();
    // Whether the application's help has its contents page; the first time it has not, the user is
    // told so.
    bool IsHelpInstalled();
    // The Tools menu (tools_commands.cpp): Options of a local and of a remote terminal, Wizards.
    void OnOptions();
    void OnRemoteOptions();
    void OnWizards();

private:
    // The pane widths of the start-up (w = (width - 165) / 4) and of a resize (w = (width - 70) / 4).
    void LayoutPanesAtStart();
    void LayoutPanesOnResize();
    void PlaceProgressAtPane0();
    void KeepOuterSize();
    bool LoadToolbarButtons();

    CLogoStatusBar m_wndStatusBar;
    velk::ui::CToolBar m_wndToolBar;
    velk::ui::CProgressCtrl m_wndProgress;
    CString m_strTitle;
    CObjectManager* m_pObjectManager = nullptr;
    COperationManager* m_pOperationManager = nullptr;
    CViewManager* m_pViewManager = nullptr;
    int m_nActiveView = 0;
    int m_nPreviousView = -1;
    // The help's absence has been told in this run.
    bool m_helpMissingTold = false;
    BYTE m_bBusy = 0;
    velk::ui::CMenu* m_pContextMenu = nullptr;
    int m_nWidth = 0;
    int m_nHeight = 0;
    HICON m_hStateIcon = nullptr;
    int m_bPcmActive = 0;
    // The size read at start, which the window keeps once its frame is known.
    int m_startWidth = 0;
    int m_startHeight = 0;

    // The first maintenance, else configuration, entry of the command: its menu text and single flag.
    bool FindMainMenuEntry(UINT commandId, UINT& nameId, BYTE& single) const;
    // Runs a main-menu command that is no single-object operation on an object the user picks.
    void RunOnSelectedObjects(UINT commandId, UINT nameId);
    void ComputeMenuOffset();
    // The main-menu commands of the popup's rows (a popup row: its rows'), asked of the operation
    // manager at once for one update cycle; none outside a cycle.
    void AnswerMenuEnableQueries(velk::ui::CMenu& popup);
    bool IsMainMenuCommandEnabled(UINT commandId) const;
    std::set<int> m_askedMenuCommands;
    std::set<int> m_enabledMenuCommands;

    static CMainFrame* m_pMySelf;
    static int m_menuOffset;
};
