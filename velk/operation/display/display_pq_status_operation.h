// The paging-queue status of one TRX: a window of its own for an SO TRXC object, whose view starts the
// paging-queue status monitor; opened again for the same TRX, the open window comes to the front.
#pragma once

#include "general/general.h"

class CBaseObject;

class CDisplayPQ_StatusOperation
{
public:
    // The SO TRXC's "Display &Paging Queue Status" entry, made once with the operation manager.
    static void InitOperations();
    static void InitOperations(int) { InitOperations(); }
    static void SOTRXC_Operate(CBaseObject* trx);
};
