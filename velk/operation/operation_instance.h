// The skeleton every operation of a kind shares: one runs at a time, the class-wide callbacks that
// the facades call (progress, disconnect, the next step of a session) reach the running one through
// Get(), its progress dialog is closed when it ends, and its menu entries are registered anew by
// RegisterOperFunc. An operation derives from COperationInstance<itself>.
#pragma once

#include "velk/operation/operation_support.h"

// What a progress report meets when the running operation has no dialog to take it.
enum class NoProgressDialog
{
    kGoOn,  // the progress shows where a dialog is open, else nowhere
    kFault, // the operation reports only under its own dialog: a report without one is raised
};

// The part of the skeleton that is the same for every kind.
class COperationProgress
{
public:
    // A report into this operation's dialog; without one a fault (raised), answered 0 (go on).
    int ProgressReport(int percent, const CString& text);

protected:
    // The same for the running operation of a kind; none running is the same fault.
    static int ProgressReportOf(COperationProgress* running, int percent, const CString& text);

    CProgressDialog* m_progressDialog = nullptr;
};

template <class Operation, NoProgressDialog kNoDialog = NoProgressDialog::kGoOn>
class COperationInstance : public COperationProgress
{
public:
    // The operation of this kind that runs now; none between operations.
    static Operation* Get() { return static_cast<Operation*>(s_pRunning); }
    static bool IsRunning() { return s_pRunning != nullptr; }
    // The progress report the facades call: into the running operation's dialog (without one as
    // `kNoDialog` says); answers the dialog's cancel flag.
    static int ProgressRpt(int percent, const CString& text)
    {
        if constexpr (kNoDialog == NoProgressDialog::kFault)
            return ProgressReportOf(s_pRunning, percent, text);
        else
            return ReportProgress(RunningProgress(), percent, text);
    }

    COperationInstance(const COperationInstance&) = delete;
    COperationInstance& operator=(const COperationInstance&) = delete;

protected:
    COperationInstance() { s_pRunning = this; }
    ~COperationInstance()
    {
        CloseProgress(m_progressDialog);
        if (s_pRunning == this)
            s_pRunning = nullptr;
    }

    // The progress dialog of the running operation; none between operations or before it opens one.
    static CProgressDialog* RunningProgress()
    {
        return s_pRunning != nullptr ? s_pRunning->m_progressDialog : nullptr;
    }

private:
    static inline COperationInstance* s_pRunning = nullptr;
};

// An operation's entry on the table of `Table`, registered anew: the entry an earlier registration left
// goes first, so that InitOperations, which runs again at every rebuild of the objects, leaves one; it
// comes back where `offered`. `row` is the rest of the table's AddOperFunc row (masks, item and popup
// type).
template <class Table, class... Row>
void RegisterOperFunc(bool offered, UINT nameID, UINT footerID, void (*fn)(CBaseObject*), Row... row)
{
    Table::DeleteOperFunc(nameID, footerID, fn);
    if (offered)
        Table::AddOperFunc(nameID, footerID, fn, row...);
}
