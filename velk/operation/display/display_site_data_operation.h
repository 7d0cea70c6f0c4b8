// The site-specific data of the IDB in memory, written to "site_specific_data.txt" in the data-files
// folder with the sections of the Define operations that apply to it, and opened in the desktop's
// program for text files.
#pragma once

#include "velk/operation/display/display_text_file_operation.h"

class CDisplaySiteSpecificDataOperation : public CTextFileDisplayOperation
{
public:
    explicit CDisplaySiteSpecificDataOperation(CIDB_Obj* idb);
    // The IDB object's "Dis&play" entry in its "Si&te Specific Data" popup, made once with the
    // operation manager.
    static void InitOperations();
    static void InitOperations(int) { InitOperations(); }
    static void Operate(CBaseObject* idb);

protected:
    ServiceResult Write(const CString& path) override;
};
