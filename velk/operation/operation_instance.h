// The skeleton every operation of a kind shares: one runs at a time, the class-wide callbacks that
// the facades call (progress, disconnect, the next step of a session) reach the running one through
// Get(), and its progress dialog is closed when it ends. An operation derives from
// COperationInstance<itself>.
#pragma once

#include "velk/operation/operation_support.h"

template <class Operation> class COperationInstance
{
public:
    // The operation of this kind that runs now; none between operations.
    static Operation* Get() { return static_cast<Operation*>(s_pRunning); }
    static bool IsRunning() { return s_pRunning != nullptr; }
    // The progress report the facades call: into the running operation's dialog (no dialog: go on);
    // answers the dialog's cancel flag.
    static int ProgressRpt(int percent, const CString& text)
    {
        return ReportProgress(RunningProgress(), percent, text);
    }

    COperationInstance(const COperationInstance&) = delete;
    COperationInstance& operator=(const COperationInstance&) = delete;

protected:
    COperationInstance() { s_pRunning = this; }
    ~COperationInstance()
    {
        CloseProgress(m_pProgressDialog);
        if (s_pRunning == this)
            s_pRunning = nullptr;
    }

    // The progress dialog of the running operation; none between operations or before it opens one.
    static CProgressDialog* RunningProgress()
    {
        return s_pRunning != nullptr ? s_pRunning->m_pProgressDialog : nullptr;
    }

    CProgressDialog* m_pProgressDialog = nullptr;

private:
    static inline COperationInstance* s_pRunning = nullptr;
};
