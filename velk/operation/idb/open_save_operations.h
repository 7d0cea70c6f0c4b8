// Open IDB, Save IDB and Save IDB As: an IDB file (binary ".dbb", or text ".dbt" in production mode or
// under automation) loaded into the terminal with the object model rebuilt from it, or the terminal's
// IDB written to its known name or to one chosen in the file dialog.
#pragma once

#include "general/general.h"

class CBaseObject;
class CIDB_Obj;
class CProgressDialog;

class COpenIDB_Operation
{
public:
    static void InitOperations(int unused);
    // The menu entry.
    static void Operate(CBaseObject* object);
    // Automation: the file given by name, checked but not stopped by the check.
    static void Operate(CBaseObject* object, const CString& fileName);
    static int ProgressRpt(int percent, const CString& text);

    COpenIDB_Operation(CIDB_Obj* idb, const CString& fileName);
    ~COpenIDB_Operation();
    COpenIDB_Operation(const COpenIDB_Operation&) = delete;
    COpenIDB_Operation& operator=(const COpenIDB_Operation&) = delete;

    void Open();

private:
    CProgressDialog* m_pProgressDialog = nullptr;
    CIDB_Obj* m_pIDB_Obj;
    CString m_fileName;
    static COpenIDB_Operation* m_pMySelf;
};

class CSaveIDB_Operation
{
public:
    static void InitOperations(int unused);
    // Save IDB: under the known name without a dialog when it is a ".dbb" or ".dbt" file.
    static void Operate(CBaseObject* object);
    // Save IDB As.
    static void OperateSaveAs(CBaseObject* object);
    // Automation: the name given, checked but not stopped by the check.
    static void OperateSaveAs(CBaseObject* object, const CString& fileName);
    static int ProgressRpt(int percent, const CString& text);

    CSaveIDB_Operation(CIDB_Obj* idb, const CString& fileName);
    ~CSaveIDB_Operation();
    CSaveIDB_Operation(const CSaveIDB_Operation&) = delete;
    CSaveIDB_Operation& operator=(const CSaveIDB_Operation&) = delete;

    void Save();
    void SaveAs();

private:
    // `withoutDialog`: the known name, the file dialog not shown; texts are shown as the visual mode says.
    void SaveAs(bool withoutDialog);

    CProgressDialog* m_pProgressDialog = nullptr;
    CIDB_Obj* m_pIDB_Obj;
    CString m_fileName;
    static CSaveIDB_Operation* m_pMySelf;
};
