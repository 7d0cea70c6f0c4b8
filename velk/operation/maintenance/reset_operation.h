// Reset: the station, its main unit or one of its units restarted from the terminal, after the
// technician confirms. A reset that makes the station drop the link keeps the terminal busy until the
// object manager has handled the disconnection; a reset request that fails ends the busy state at
// once.
#pragma once

#include "general/general.h"

class CBaseObject;

class CResetOperation
{
public:
    // The "&Reset" entries, removed and added again by the cabinet type of the IDB loaded.
    static void InitOperations();
    static void InitOperations(int) { InitOperations(); }

    static void OperateDXU(CBaseObject* object);
    static void OperateDUG(CBaseObject* object);
    static void OperateKolm(CBaseObject* object);
    static void OperateMicro(CBaseObject* object);
    static void OperateECU(CBaseObject* object);
    static void OperateTRU(CBaseObject* object);
    static void OperateRUS(CBaseObject* object);
    static void OperateREG(CBaseObject* object);
    static void OperateBFU(CBaseObject* object);
    static void OperatePDU(CBaseObject* object);
    static void OperatePSU(CBaseObject* object);
    static void OperateSAU(CBaseObject* object);
    static void OperateSCU(CBaseObject* object);
    static void OperateRU(CBaseObject* object, const char* unitWord);

    // Resets the expected transceivers of a main unit of type E or X while connected with the
    // station's IDB; ", TRX n" for each that failed. The last failure's result, 0 when none failed.
    static ServiceResult PreResetDX(CBaseObject* mainUnit, CString& failed);
    // What a DUG or station reset tells, from the transceivers' and the reset's results; empty when
    // both succeeded.
    static CString CombinedMessage(ServiceResult pre, const CString& failed, ServiceResult reset,
                                   const CString& name);
    // The object manager's word that the reset's disconnection has been handled.
    static void Disconnected(int reason);

    static constexpr DWORD kPreResetWaitMs = 500;
    static constexpr DWORD kMicroResetWaitMs = 3000;
};
