// The cables whose RF loss the technician reads and sets (the HL cables, the feeder cables and the RX
// bypass cables of remote radio units). The loss is no member of the object: it is the cable-loss
// parameter of the cable's first function, read and written through the facade each time, so what
// is shown always comes back in the station's resolution (3/256 dB).
#pragma once

#include "cable.h"

// The one body of the six loss cable classes.
template <class Self> class TCableLossObj : public TOperTable<Self, CCableObj>
{
public:
    using TOperTable<Self, CCableObj>::TOperTable;

    // srError, nothing asked and the loss untouched, when the cable holds no function; else the
    // facade's result.
    ServiceResult GetCableLoss(double& loss);
    ServiceResult SetCableLoss(double loss);

    void GetInfo(CString& info) override;                 // 13: the cable's text, then the loss line
    void GetMacroInfo(CMapStringToString& info) override; // 14: the cable's keys, then "Loss"
};

// The loss as both texts show it: "%3.3f dB", or "Unknown" when it could not be read.
CString CableLossText(ServiceResult result, double loss);

#include "cable_loss_impl.h"
