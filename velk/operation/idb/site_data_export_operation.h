// Export of the IDB's site-specific data to a ".ssb" file, for a later import into another IDB.
#pragma once

#include "general/general.h"

class CBaseObject;
class CIDB_Obj;
class CProgressDialog;

class CExportSiteSpecificDataOperation
{
public:
    // The "Export..." item of the site-specific data popup.
    static void InitOperations(int unused);
    static void Operate(CBaseObject* object);
    static int ProgressRpt(int percent, const CString& text);
    // The name the data is written under: the file name lower-cased, cut before its first ".ssb" (not at
    // its start) and ended with ".ssb"; the folders stay as they are.
    static CString ExportPath(const CString& chosen);

    CExportSiteSpecificDataOperation(CIDB_Obj* idb, const CString& fileName);
    ~CExportSiteSpecificDataOperation();
    CExportSiteSpecificDataOperation(const CExportSiteSpecificDataOperation&) = delete;
    CExportSiteSpecificDataOperation& operator=(const CExportSiteSpecificDataOperation&) = delete;

    void Export();

private:
    CProgressDialog* m_pProgressDialog = nullptr;
    CIDB_Obj* m_pIDB_Obj;
    CString m_fileName;
    static CExportSiteSpecificDataOperation* m_pMySelf;
};
