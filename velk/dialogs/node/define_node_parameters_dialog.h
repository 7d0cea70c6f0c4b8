// The node parameters dialog (form 6092, "Define Node Parameters"): how a station of the newer family
// takes part in a site of several cabinets. Its role as support-system controller, its hub position,
// HDLC address and cascading order, its names, the shared cabinet identifier, its external nodes and
// the hub positions of its support-system units are read before the dialog opens, edited on the three
// pages of its tab control and written after OK by SetNodeControlDataInIDB, which also changes the
// units, alarms and objects that go with a change of role.
#pragma once

#include "velk/dialogs/define_dialog.h"
#include "velk/dialogs/node/node_parameter_tab_ctrl.h"

class CDefineNodeParametersDialog : public CDefineDialog<CDefineNodeParametersDialog, CKolm_Obj>
{
public:
    static constexpr const char* kClassName = "CDefineNodeParametersDialog";

    CDefineNodeParametersDialog();
    ~CDefineNodeParametersDialog() override;

    // At every update of the operation manager: the entry on the station object of the newer family.
    static void InitOperations(int argument);
    // The menu callback.
    static void Operate(CBaseObject* object);
    // The automation entry; true when the dialog ended with OK and its data were stored.
    static bool Operate(CKolm_Obj* object, const VelkDefineNodeParameters_Run& values);
    // The automation target kDefineNodeParameters.
    static void InstallAutomationEntries();

    // Checks the automation values and lays them over the working data; false (with the message
    // shown) when any is invalid, the working data unchanged.
    bool SetMacroParameters(const VelkDefineNodeParameters_Run& values);
    // The check of the automation values SetMacroParameters was given; the message of the wrong ones
    // shown while a user is present.
    bool CheckMacroData() override;

    // The reads before the dialog opens, each true on success; they take the backups Reset returns to.
    bool GetNodeControlDataFromIDB();
    bool GetSSHWUHubPositions();
    bool GetSharedCabinetParameters();
    // All three in order, stopping at the first that fails.
    bool ReadFromIDB();
    // The cascading order of a node at EC X or EC Y by its HDLC address; 0 elsewhere.
    static int CalcCascadingOrder(int hubPosition, int hdlcAddress);
    int GetMaxNoOfExternalNodes();
    // The store after OK. False when a write failed (LastStoreResult tells which result) or the error
    // handler's status was set; a write the user cancelled has taken the links down and answers true.
    bool SetNodeControlDataInIDB();
    ServiceResult LastStoreResult() const { return m_storeResult; }

    const Kolm_NodeControl& NodeControl() const { return m_nodeControl; }
    const Kolm_EC_CascadingOrder& CascadingOrder() const { return m_cascadingOrder; }
    const SSHWU_HubPosition& SupportSystemHubPositions() const { return m_supportSystemHubPositions; }
    const Kolm_SharedCabinetParameters& SharedCabinetParameters() const { return m_sharedCabinet; }
    BYTE AllHubPositions() const { return m_allHubPositions; }
    int MaxExternalNodes() const { return m_maxExternalNodes; }
    bool IsStoreSet() const { return m_store != 0; }
    CNodeParameterTabCtrl& Tabs() { return m_tabs; }

protected:
    BOOL OnInitDialog() override;
    CString TitleText() const override { return "Define Node Parameters"; }
    // Reset: back to the values read before the dialog opened.
    void ShowValues() override;
    // OK.
    void StoreControls() override;
    std::span<const define_dialog::HelpGroup> HelpGroups() const override;
    const velk::ui::CommandMap* GetCommandMap() const override;

private:
    // The modal run and, when OK asked for it, the store with its message; true when stored.
    bool RunAndStore();
    void OnAllHubPositions();
    void OnTabSelChanging(NMHDR* header, LRESULT* result);
    void OnTabSelChange(NMHDR* header, LRESULT* result);
    HubPositionData Data();
    // Steps 4 to 9 of the store, under its progress dialog.
    ServiceResult WriteNodeData(bool newRole, bool oldRole, bool& errorStatus);
    ServiceResult MoveSCUs(bool& errorStatus);
    int LargestCascadingOrder() const;
    void Progress(const CString& text);

    Kolm_NodeControl m_nodeControl;
    Kolm_NodeControl m_backupNodeControl;
    Kolm_EC_CascadingOrder m_cascadingOrder;
    Kolm_EC_CascadingOrder m_backupCascadingOrder;
    SSHWU_HubPosition m_supportSystemHubPositions;
    SSHWU_HubPosition m_backupSupportSystemHubPositions;
    Kolm_SharedCabinetParameters m_sharedCabinet;
    ExternalNodeDataType m_placeholder{0, DWORD(-1), 0, CString(), CString(), 0};
    ExternalNodeDataType* m_selectedNode = &m_placeholder;
    int m_selectedCascadingOrder = -1;
    int m_selectedUnitHubPosition = -1;
    BYTE m_allHubPositions = 0;
    int m_maxExternalNodes = 0;
    StructRev m_structRev = NO_STRUCT_REV;
    CabinetType m_cabinetType = ctUnknown;
    BYTE m_store = 0;
    ServiceResult m_storeResult = srOK;
    VelkDefineNodeParameters_Run m_macroValues;
    CNodeParameterTabCtrl m_tabs;
};
