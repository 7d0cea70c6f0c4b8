// Open IDB, Save IDB and Save IDB As: an IDB file (binary ".dbb", or text ".dbt" in production mode or
// under automation) loaded into the terminal with the object model rebuilt from it, or the terminal's
// IDB written to its known name or to one chosen in the file dialog.
#pragma once

#include "velk/operation/operation_instance.h"

#include "general/general.h"

class CBaseObject;
class CIDB_Obj;
class CProgressDialog;

class COpenIDB_Operation : public COperationInstance<COpenIDB_Operation>
{
public:
    static void InitOperations(int unused);
    // The menu entry.
    static void Operate(CBaseObject* object);
    // Automation: the file given by name, checked but not stopped by the check; true when it was opened.
    static bool Operate(CBaseObject* object, const CString& fileName);

    COpenIDB_Operation(CIDB_Obj* idb, const CString& fileName);

    // True when the file was opened.
    bool Open();

private:
    CIDB_Obj* m_pIDB_Obj;
    CString m_fileName;
};

class CSaveIDB_Operation : public COperationInstance<CSaveIDB_Operation>
{
public:
    static void InitOperations(int unused);
    // Save IDB: under the known name without a dialog when it is a ".dbb" or ".dbt" file.
    static void Operate(CBaseObject* object);
    // Save IDB As.
    static void OperateSaveAs(CBaseObject* object);
    // Automation: the name given, checked but not stopped by the check; true when it was written.
    static bool OperateSaveAs(CBaseObject* object, const CString& fileName);

    CSaveIDB_Operation(CIDB_Obj* idb, const CString& fileName);

    void Save();
    void SaveAs();

private:
    // `withoutDialog`: the known name, the file dialog not shown; texts are shown as the visual mode says.
    // True when the IDB was written.
    bool SaveAs(bool withoutDialog);

    CIDB_Obj* m_pIDB_Obj;
    CString m_fileName;
};
