// Export of the IDB's site-specific data to a ".ssb" file, for a later import into another IDB.
#pragma once

#include "velk/operation/operation_instance.h"

#include "general/general.h"

class CBaseObject;
class CIDB_Obj;
class CProgressDialog;

class CExportSiteSpecificDataOperation : public COperationInstance<CExportSiteSpecificDataOperation>
{
public:
    // The "Export..." item of the site-specific data popup.
    static void InitOperations(int unused);
    static void Operate(CBaseObject* object);
    // The name the data is written under: the file name lower-cased, cut before its first ".ssb" (not at
    // its start) and ended with ".ssb"; the folders stay as they are.
    static CString ExportPath(const CString& chosen);

    CExportSiteSpecificDataOperation(CIDB_Obj* idb, const CString& fileName);

    void Export();

private:
    CIDB_Obj* m_pIDB_Obj;
    CString m_fileName;
};
