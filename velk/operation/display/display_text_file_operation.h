// The text reports of the IDB object: a report written by the IDB object into a file of the data-files
// folder, under the progress dialog (shown only when the writing outlasts its delay, without Cancel),
// then opened in the program the desktop associates with text files. A failed report names why and
// opens nothing. The cable list, the site-specific data and the inventory list are this one flow with
// their own file and writer.
#pragma once

#include "velk/operation/operation_instance.h"

#include "general/general.h"

class CBaseObject;
class CIDB_Obj;
class CProgressDialog;

class CTextFileDisplayOperation
    : public COperationInstance<CTextFileDisplayOperation, NoProgressDialog::kFault>
{
public:
    virtual ~CTextFileDisplayOperation();

    // Writes the report and opens it.
    void Display();
    // Opens the file in the desktop's program for it.
    void StartEditor();
    // The full path of the report: the data-files folder and the file name.
    CString FullPath() const;
    // What a writer's nonzero result tells the user.
    static CString FailureText(ServiceResult result);
    static CTextFileDisplayOperation* Current() { return Get(); }

    static constexpr int kShowDelayMs = 10000;
    static constexpr int kTickMs = 30;

protected:
    // The report of `fileNameId` (a string id) for the IDB object; the current report from now on.
    CTextFileDisplayOperation(CIDB_Obj* idb, UINT fileNameId);
    // The IDB object writes the report to `path`: 0, or why it could not.
    virtual ServiceResult Write(const CString& path) = 0;

    CIDB_Obj* m_idbObject;

private:
    UINT m_fileNameId;
};
