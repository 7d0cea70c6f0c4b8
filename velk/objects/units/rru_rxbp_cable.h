// The RX bypass cables (105, 106) of a remote radio unit: a cable with a loss of its own.
#pragma once

#include "cable_loss.h"

class CRRU_RXBP_CableObj : public TCableLossObj<CRRU_RXBP_CableObj>
{
public:
    static constexpr const char* kClassName = "CRRU_RXBP_CableObj";
    using TCableLossObj::TCableLossObj;
};
