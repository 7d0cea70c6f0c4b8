// The standard configuration list of Create IDB (form 6007): the record shown read-only, the standard
// site configurations (SCC) that fit it, of which the chosen one goes into the record, and OK, which
// builds "config.cfg" from the record and opens it as the IDB. The automation path uses the same class
// without a window: the exact match of an SCC text and the windowless build. One instance at a time
// (Create).
#pragma once

#include "velk/dialogs/create_idb/create_idb_filter.h"
#include "velk/dialogs/create_idb/create_idb_system_list.h"
#include "velk/dialogs/create_idb/previous_config_store.h"
#include "velk/dialogs/create_idb/radio_equipment_filtration.h"
#include "velk/shell/common/config_list_ctrl.h"

#include "general/config_params.h"
#include "general/general.h"
#include "platform/core/cstring.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_ctrl.h"

class CIDB_Obj;
class CProgressDialog;

class CCreateIDB_StandardListDialog : public velk::ui::CDialog
{
public:
    // The client size the layout starts from, and the smallest height it lays out; the window's
    // smallest size.
    static constexpr int kMinLayoutHeight = 200;
    static constexpr int kMinTrackWidth = 550;
    static constexpr int kMinTrackHeight = 400;

    // The one list for the record; null, after raising, when one exists already.
    static CCreateIDB_StandardListDialog* Create(CIDB_Obj* idb, bool showActiveAntenna, ConfigParams* config,
                                                 bool preselect, bool currentIDB, bool showSplitter);
    ~CCreateIDB_StandardListDialog() override;

    // The SCC text to match: SCC name without blanks, "-", number-of-antennas text.
    void Set_SCC_str(const CString& scc) { m_SCC_str = scc; }
    void SetMacro(int macro) { m_macro = macro; }
    // Whether the technician asked for the configuration wizard after the build.
    bool RunKolmConfigWizard() const { return m_bRunWizard; }
    // Whether OK built the IDB and opened it; IDOK alone also follows a failed build.
    bool Built() const { return m_bBuilt; }

    // The SCCs that fit the record, in the database's order.
    void GetSCC_Data();
    const SCC_List& SCC_Entries() const { return m_SCC_Data; }
    // The entry the SCC text names, put into the record; -1 (the record untouched) for none.
    int Get_SCC_Index();
    // The automation check: empty when the SCC text names a configuration the database offers for the
    // record (which then holds it), else the reason.
    CString GetExactMatch();
    // Entry `index` into the record: its basic configurations, TRX fields and name, the placeholder
    // moved in or out.
    void SelectIntoRecord(int index);
    // Sector 1's first antenna system moved to sector 2 and the placeholder put in its place (true),
    // or moved back (false).
    void SetFilterParams(bool set);
    bool HoldsPlaceholder() const { return m_bXYPlaceholder; }

    // The windowless build: the record as it stands written to "config.cfg" in the data-files folder
    // and opened as the IDB, with progress; a failure told to the user. The build's or the opening's
    // result.
    ServiceResult CreateMacro_IDB();
    // The message the last failed build showed; empty after a success.
    const CString& FailureText() const { return m_failureText; }
    // The progress callback of the build and the opening.
    static int ProgressRpt(int percent, const CString& text);

protected:
    void DoDataExchange(velk::ui::CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnHelpInfo(HELPINFO* helpInfo) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnGetMinMaxInfo(MINMAXINFO* info) override;
    const velk::ui::CommandMap* GetCommandMap() const override;

private:
    CCreateIDB_StandardListDialog(CIDB_Obj* idb, bool showActiveAntenna);
    int ProgressReport(int percent, const CString& text);
    // Builds and opens with the re-use mask and the record handed to the opening, tells a failure and,
    // after a re-use, the new parameters; the result.
    ServiceResult BuildAndOpen(int extraCode, unsigned long reuseMask, const ConfigParams* openParams);
    // The re-use question and dialog, then the overwrite question: false when OK goes no further.
    bool AskReuseAndOverwrite(unsigned long& reuseMask);

    void InitAntennaSystemListColumns();
    void FillCabinetRows();
    // The remembered row from the IDB in memory.
    void GetCurrentConfig();
    void UpdateText();
    void OnSelchangeConfigSelectScc(NMHDR* header, LRESULT* result);
    void OnClickRunWizard();
    velk::ui::CWnd* Item(int id) const { return GetDlgItem(id); }

    static CCreateIDB_StandardListDialog* m_mySelf;

    CConfigListCtrl m_SCCList;
    velk::ui::CListCtrl m_cabinetList;
    velk::ui::CListCtrl m_antennaSectorList;
    CreateIDB_SystemList m_systemList;
    CreateIDB_SystemList::ColumnSet m_antennaColumns;
    CIDB_Obj* m_pIDB_Obj;
    bool m_bShowActiveAntenna;
    bool m_bShowSplitter = false;
    ConfigParams* m_filterParams = nullptr;
    bool m_bPreselect = false;
    bool m_bCurrentIDB = false;
    int m_macro = 0;
    CString m_SCC_str;
    SCC_List m_SCC_Data;
    previous_config::RememberedRow m_remembered;
    CProgressDialog* m_progressDialog = nullptr;
    bool m_bBuildPhase = true;
    bool m_bXYPlaceholder = false;
    bool m_bRunWizard = false;
    bool m_bBuilt = false;
    bool m_bLayoutReady = false;
    int m_lastHeight;
    int m_minHeight = kMinLayoutHeight;
    int m_lastWidthCabinet;
    int m_lastWidthSector;
    int m_lastWidthSCC;
    CString m_failureText;
    CIDB_ConfigFilter m_idbFilter;
    ICreateIDB_Filter* m_filter;
};

// Puts the list into the Create-IDB main dialog's configuration list slot.
void InstallCreateIDB_StandardListDialog();
