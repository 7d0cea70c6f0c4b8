// Read IDB: the station's Installation Database into the terminal, the object model rebuilt from it,
// the window named after the station, and a note on the status bar when the checks found
// inconsistencies. A read that fails, is cancelled or finds no IDB disconnects both links with a text
// that says why.
#pragma once

#include "velk/operation/operation_instance.h"

#include "general/general.h"

class CBaseObject;
class CIDB_Obj;
class CProgressDialog;

class CReadIDB_Operation : public COperationInstance<CReadIDB_Operation, NoProgressDialog::kFault>
{
public:
    // The "Read IDB" entry of the IDB object.
    static void InitOperations(int unused);
    static void Operate(CBaseObject* object);

    CReadIDB_Operation();

    // The window's title after a read or an install: the station's name from its identity, else
    // "Kolm " and the cabinet type.
    static CString StationTitle(CIDB_Obj* idb);

    // Shows why the read ended and takes both links down; answers the Quil link's disconnect.
    ServiceResult Disconnect(int result);

private:
    void CloseProgress();
    void Run(CIDB_Obj* idb);

    static CIDB_Obj* m_pIDB_Obj;
};
