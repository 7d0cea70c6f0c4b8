// The station's software download followed in a window of its own, for the station or a micro-station
// cabinet; the window's view starts the software-download monitor. One window per object: a second
// request is refused with a message.
#pragma once

#include "general/general.h"

class CBaseObject;

class CDisplayKolm_SW_DownloadOperation
{
public:
    // The entries, removed and added again at every update.
    static void InitOperations();
    static void InitOperations(int) { InitOperations(); }
    static void OperateOnKolm(CBaseObject* station);
    static void OperateOnMicroKolm(CBaseObject* micro);
};
