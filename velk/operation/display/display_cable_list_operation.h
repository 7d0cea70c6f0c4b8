// The cable mounting list of the IDB, written to "cable_list.txt" in the data-files folder and opened
// in the desktop's program for text files.
#pragma once

#include "velk/operation/display/display_text_file_operation.h"

class CDisplayCableListOperation : public CTextFileDisplayOperation
{
public:
    explicit CDisplayCableListOperation(CIDB_Obj* idb);
    // The IDB object's "&Cable List" entry in its Display popup, made once with the operation manager.
    static void InitOperations();
    static void InitOperations(int) { InitOperations(); }
    static void Operate(CBaseObject* idb);

protected:
    ServiceResult Write(const CString& path) override;
};
