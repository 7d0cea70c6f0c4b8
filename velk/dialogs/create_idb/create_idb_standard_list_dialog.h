// The standard configuration list of Create IDB: the standard site configurations (SCC) that fit the
// record, of which the chosen one goes into the record. This is its windowless side, which the
// automation path uses: the exact match of an SCC text and the selection into the record, with the
// placeholder move for an SCC whose sector 1 is empty. One instance at a time (Create).
#pragma once

#include "velk/dialogs/create_idb/create_idb_filter.h"
#include "velk/dialogs/create_idb/radio_equipment_filtration.h"

#include "general/config_params.h"
#include "general/general.h"
#include "platform/core/cstring.h"

class CIDB_Obj;
class CProgressDialog;

class CCreateIDB_StandardListDialog
{
public:
    // The basic configuration "XY_0.0/4": an empty sector.
    static constexpr int kEmptySectorConfig = 6007;

    // The one list for the record; null, after raising, when one exists already.
    static CCreateIDB_StandardListDialog* Create(CIDB_Obj* idb, bool showActiveAntenna, ConfigParams* config,
                                                 bool preselect, bool currentIDB, bool showSplitter);
    ~CCreateIDB_StandardListDialog();
    CCreateIDB_StandardListDialog(const CCreateIDB_StandardListDialog&) = delete;
    CCreateIDB_StandardListDialog& operator=(const CCreateIDB_StandardListDialog&) = delete;

    // The SCC text to match: SCC name without blanks, "-", number-of-antennas text.
    void Set_SCC_str(const CString& scc) { m_SCC_str = scc; }
    void SetMacro(int macro) { m_macro = macro; }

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

private:
    CCreateIDB_StandardListDialog(CIDB_Obj* idb, bool showActiveAntenna);
    int ProgressReport(int percent, const CString& text);
    // Builds and opens with the re-use mask and the record handed to the opening; 0 on success.
    ServiceResult BuildAndOpen(int extraCode, unsigned long reuseMask, const ConfigParams* openParams);

    static CCreateIDB_StandardListDialog* m_mySelf;

    CIDB_Obj* m_pIDB_Obj;
    bool m_bShowActiveAntenna;
    bool m_bShowSplitter = false;
    ConfigParams* m_filterParams = nullptr;
    bool m_bPreselect = false;
    bool m_bCurrentIDB = false;
    int m_macro = 0;
    CString m_SCC_str;
    SCC_List m_SCC_Data;
    bool m_bXYPlaceholder = false;
    CProgressDialog* m_progressDialog = nullptr;
    bool m_bBuildPhase = true;
    CString m_failureText;
    CIDB_ConfigFilter m_idbFilter;
    ICreateIDB_Filter* m_filter;
};
