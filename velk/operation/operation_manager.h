// The operation manager: the one object through which the terminal's operations meet the main
// window. It registers the operations' menu entries on the object classes (once, and the
// state-dependent ones again at every Update), keeps the three main-menu lists and the list of open
// display views, relays busy state, progress, footer texts and view refreshes to the main frame
// through plain callbacks, and keeps the flags of the exit sequence, the automation interface and the
// cancel road. User-interface thread only.
#pragma once

#include "general/general.h"

class CBaseDisplayView;
class CCompareHW_AndIDB_View;
class CBaseObject;

using BusyFunc = void (*)(int busy);
using ProgValFunc = void (*)(int value);
using ProgBarFunc = void (*)(int show);
using FooterTextFunc = void (*)(CString* text);
using ViewsFunc = void (*)();

// One entry of a main-menu list.
struct COperStruct
{
    int nameID;
    int footerID;
    int itemType; // 0 plain, 1 popup header, 2 popup entry, 3 separator, 4 kept but not shown
    int popupType;
    BYTE singleObjectOperation;
};

// One step of the configuration wizard.
struct WizardSteps
{
    struct Attached
    {
        virtual ~Attached() = default;
    };
    int nameID = 0;
    BYTE run = 1;
    Attached* attached = nullptr;
    CString name;
};

class COperationManager
{
public:
    static COperationManager* Create(BusyFunc busy, ProgValFunc progVal, ProgBarFunc progBar,
                                     FooterTextFunc footerText, ViewsFunc updateViews, ViewsFunc rebuildViews,
                                     UINT menuId);
    static COperationManager* Get() { return m_pMySelf; }
    virtual ~COperationManager();
    COperationManager(const COperationManager&) = delete;
    COperationManager& operator=(const COperationManager&) = delete;

    // ---- Registration ----
    void Update();

    // ---- Relays to the main frame ----
    static void SetBusy(int busy);
    static void SetProgVal(int value);
    static void ShowProgBar(int show);
    static void ShowFooterText(CString* text);
    static void UpdateViews();
    static void RebuildViews();

    // ---- Flags ----
    void SetCancel() { m_cancel = 1; }
    void ResetCancel() { m_cancel = 0; }
    BYTE GetCancelStatus() const { return m_cancel; }
    void AnnihilateDisplayViews() { m_shuttingDown = 1; }
    bool IsShuttingDown() const { return m_shuttingDown != 0; }
    bool IsQuitting() const { return m_quitting != 0; }
    void WizardRunning(bool running);
    bool IsWizardRunning() const { return m_wizardRunning != 0; }
    bool IsWizardFromCreate() const { return m_wizardFromCreate != 0; }
    void SetWizardFromCreate() { m_wizardFromCreate = 1; }

    // ---- Exit ----
    // Sets the quitting flag and takes the station link, then the Quil link, down through their
    // disconnect operations when they are connected.
    void DisconnectOnVelk_Exit();

    // ---- Paths ----
    bool GetVelk_Path(CString& path) const;

    // ---- Display views ----
    // The views in order of last activation; each view adds itself when made and leaves when it goes.
    static void AddView(CBaseDisplayView* view);
    static void RemoveView(CBaseDisplayView* view);
    // Closes the frame of the open view of that object name and kind, if there is one; always true.
    static bool RemoveView(const CString& objectName, int& index, int kind);
    static void MoveViewToLast(CBaseDisplayView* view);
    // Whether a single-object view of the kind shows an object of that name; its index.
    static bool IsInViewList(const CString& objectName, int& index, int kind);
    static CBaseDisplayView* GetView(int index);
    static int GetNoOfViews() { return static_cast<int>(m_viewList.GetSize()); }
    // Window Close, Close All and Minimize All.
    static void RemoveActiveView();
    static void RemoveAllViews();
    static void MinimizeAllViews();
    // Edit Select All and Copy act on the last view.
    static bool SelectAllTextInView();
    static bool IsTextInViewSelected();
    // The Check IDB view while it has the focus (it is no display view of the list), for Copy.
    static void SetCompareHWIDBView(CCompareHW_AndIDB_View* view) { m_compareView = view; }
    static CCompareHW_AndIDB_View* GetCompareHWIDBView() { return m_compareView; }
    // Binds every open single-object view of a managed object (SO or MO) to the object of its name
    // after the managed objects were rebuilt, and closes those whose object is gone.
    static void UpdateObjAssociateView();

    // ---- Wizard steps ----
    const CArray<WizardSteps*>& GetWizardSteps() const { return m_wizardSteps; }

    // ---- Main-menu lists ----
    void AddMaintenanceFunc(int nameID, int footerID, int popupType, int itemType, BYTE single);
    void AddConfigurationFunc(int nameID, int footerID, int popupType, int itemType, BYTE single);
    void AddDefineFunc(int nameID, int footerID, int popupType, int itemType, BYTE single);
    void CreateMaintenanceMenu();
    void CreateConfigurationMenu();
    int GetNoOfMaintenanceOperations() const;
    int GetNoOfConfigurationOperations() const;
    int GetMaintenanceOperationNameID(int i) const;
    int GetMaintenanceOperationFooterText(int i) const;
    int GetMaintenanceItemType(int i) const;
    int GetMaintenancePopupType(int i) const;
    BYTE GetMaintenanceSingleObjectOperation(int i) const;
    int GetConfigurationOperationNameID(int i) const;
    int GetConfigurationOperationFooterText(int i) const;
    int GetConfigurationItemType(int i) const;
    int GetConfigurationPopupType(int i) const;
    BYTE GetConfigurationSingleObjectOperation(int i) const;
    int GetNoOfDefineOperations() const { return m_defineList != nullptr ? m_defineList->GetSize() : 0; }
    // Whether any object enables the main-menu command.
    bool IsMenuEnabled(int commandId) const;
    void GetAllDefineOperations(CArray<UINT>& ids) const;
    bool IsOperationApplicable(UINT nameID) const;
    void GetApplicableDefineOperations(CList<UINT, UINT>& ids) const;
    // The same commands as their menu texts; a command without a text is left out.
    void GetApplicableDefineOperations(CStringList& texts) const;
    static UINT GetToolbar() { return 6800; }
    static UINT GetStandardButton() { return 46304; }
    static UINT GetExpertButton() { return 46177; }

    // Production Mode as the settings hold it now (1: on).
    static bool IsProductionMode();

private:
    COperationManager(BusyFunc busy, ProgValFunc progVal, ProgBarFunc progBar, FooterTextFunc footerText,
                      ViewsFunc updateViews, ViewsFunc rebuildViews, UINT menuId);
    static COperStruct* NewEntry(int nameID, int footerID, int popupType, int itemType, BYTE single);
    static const COperStruct* Entry(const CArray<COperStruct*>* list, int i);
    static void DeleteEntries(CArray<COperStruct*>*& list);

    CString m_dataPath;
    ProgValFunc m_pProgValFunc;
    ProgBarFunc m_pProgBarFunc;
    FooterTextFunc m_pFooterTextFunc;
    ViewsFunc m_pUpdateViewsFunc;
    ViewsFunc m_pRebuildViewsFunc;
    BusyFunc m_pBusyFunc;
    BYTE m_shuttingDown = 0;
    BYTE m_quitting = 0;
    BYTE m_cancel = 0;
    BYTE m_wizardRunning = 0;
    BYTE m_wizardFromCreate = 0;
    CArray<WizardSteps*> m_wizardSteps;

    static bool InViewList(const CBaseDisplayView* view);
    // Closes the view's frame; a view without one only leaves the list.
    static void CloseView(CBaseDisplayView* view);

    static COperationManager* m_pMySelf;
    static CArray<CBaseDisplayView*> m_viewList;
    static CCompareHW_AndIDB_View* m_compareView;
    static CArray<COperStruct*>* m_maintenanceList;
    static CArray<COperStruct*>* m_configurationList;
    static CArray<COperStruct*>* m_defineList;
};
