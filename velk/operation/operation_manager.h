// The operation manager: the one object through which the terminal's operations meet the main
// window. It registers the operations' menu entries on the object classes (once, and the
// state-dependent ones again at every Update), keeps the three main-menu lists and the list of open
// display views, relays busy state, progress, footer texts and view refreshes to the main frame
// through plain callbacks, and keeps the flags of the exit sequence, the automation interface and the
// cancel road. User-interface thread only.
#pragma once

#include "general/general.h"
#include "velk/operation/automation_dispatch.h"
#include "velk/resources/command_ids.h"

#include <set>
#include <vector>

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
    // How long the exit gives the links it took down to go.
    static constexpr DWORD kLinksDownWaitMs = 3000;
    // Waits while a link taken down is still going, at most `limitMs` on the clock, with the timers
    // and the painting going on; not at all when no link is going.
    void WaitWhileLinksGoDown(DWORD limitMs);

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
    // After the Create IDB dialog's OK: the station configuration wizard, when no automation client is
    // attached; every wizard step runs from then on until the client detaches.
    void RunKolmConfigWizard();
    // Starts the station configuration wizard program (the main frame's Wizards dialog installs it).
    using ConfigWizardStarter = void (*)();
    static ConfigWizardStarter SetConfigWizardStarter(ConfigWizardStarter starter);

    // ---- Automation ----
    // One request of the automation server: true when the command was handled (run, or skipped as an
    // unticked wizard step), false when the object offers no matching operation or its entry failed.
    bool AutomationCommand(CBaseObject* object, VelkRun& block, VelkResult& result);
    // The command's parameterised entry: S_OK when it ran successfully, E_FAIL when it failed or the
    // object offers no enabled operation with that nameID (code 2), E_NOTIMPL when it has no entry.
    HRESULT RunParameterDlg(VelkRun& block, VelkResult& result, UINT commandId, CBaseObject* object);

    // The parameterised entries, one per command (the table in automation_dispatch.cpp).
    bool AttachFieldConfig(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool ChangeLocalRemoteState(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool CheckIDB(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool CreateIDB(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool ConnectVelk(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool CreateZip(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool DefineTMA_Dialog(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool DefineBatteryParameters(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool DefineBatteryBackupTimeTestParameters(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool DefineLoss(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool DefineClimate(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool DefineDelay(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool DefineGPSParameters(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool DefineHardwareInfo(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool DefineAlarmInlets(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool DefinePCM(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool DefineTEI(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool DefineTF_Compensation(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool DefineTNOM(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool DefineVSWR_Limits(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool DefinePresentRUs(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool DefineKolm_Identity(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool DefineTF_HoldoverMode(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool DisplayLog(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool Quil_Wizard(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool OpenFieldConfig(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool GetInfo(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool ImportSiteSpecificData(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool Monitor(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool OpenIDB(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool Reset(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool SaveFieldConfig(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool SaveIDB(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool SetMeasurmentReport(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool SetSSQIU(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool Unzip(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool DefineAntennaSupervision(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool DisplayRXPathImbalanceHistogram(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool CheckBatteryBackupTime(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool DefineCPRI_Parameters(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool DefineMCTR_Configuration(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool DisplayPostMortemLog(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool DefineNodeParameters(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool DefineCabinetLayout(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool DisplayListLoadModuleContainersLog(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool DefineBatteryTestParameters(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool DefineALDSystemSetup(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool DisplayALDData(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool DefineALDData(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool DisplayREAdditionalLog(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool DefineECMandEfuses(VelkRun& block, VelkResult& result, CBaseObject* object);
    bool DefineMSMMCPRIBaseSynch(VelkRun& block, VelkResult& result, CBaseObject* object);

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
    // IsMenuEnabled's answers for many commands in one walk over the objects (a menu's show asks for
    // all its rows): the commands any object enables, in `enabled`.
    void GetEnabledMenuCommands(const std::vector<int>& commandIds, std::set<int>& enabled) const;
    void GetAllDefineOperations(CArray<UINT>& ids) const;
    bool IsOperationApplicable(UINT nameID) const;
    void GetApplicableDefineOperations(CList<UINT, UINT>& ids) const;
    // The same commands as their menu texts; a command without a text is left out.
    void GetApplicableDefineOperations(CStringList& texts) const;
    static UINT GetToolbar() { return 6800; }
    static UINT GetStandardButton() { return velk::resources::ID_CREATE_IDB_STANDARD_METHOD_FOOTER; }
    static UINT GetExpertButton() { return velk::resources::ID_CREATE_IDB_EXPERT_METHOD_FOOTER; }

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

    // The plain run of a request: the object's menu callback, code 5 when the run was cancelled.
    void RunPlainly(CBaseObject* object, int operation, VelkResult& result);
    // The post-mortem and additional logs: fetched into a file, archived beside it, the file removed.
    bool ArchiveUnitLog(AutomationTarget fetch, VelkRun& block, VelkResult& result, CBaseObject* object);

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
