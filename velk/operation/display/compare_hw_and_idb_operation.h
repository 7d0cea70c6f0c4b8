// Check IDB: the window in which the detected hardware is compared with the IDB, the IDB checked and
// the station software's capabilities compared with the IDB. At most one such window is open; the
// automation form answers the same results as named texts.
#pragma once

#include "general/general.h"
#include "platform/core/containers.h"

class CBaseObject;

class CCompareHW_AndIDB_Operation
{
public:
    // The station's "C&heck IDB" entry, registered anew at every update.
    static void InitOperations();
    static void InitOperations(int) { InitOperations(); }
    // Opens the window unless one is open.
    static void Operate(CBaseObject* station);
    // The window as Operate opens it when the program shows itself; the seven results in any case.
    static void OperateWizard(CBaseObject* station, CMapStringToString& results);

    explicit CCompareHW_AndIDB_Operation(CBaseObject* station);
    CCompareHW_AndIDB_Operation(const CCompareHW_AndIDB_Operation&) = delete;
    CCompareHW_AndIDB_Operation& operator=(const CCompareHW_AndIDB_Operation&) = delete;

private:
    CBaseObject* m_object;
};
