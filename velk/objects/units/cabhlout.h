// The HL-out cable of a cabinet: a cable with a loss of its own.
#pragma once

#include "cable_loss.h"

class CCAB_HLOUT_CableObj : public TCableLossObj<CCAB_HLOUT_CableObj>
{
public:
    static constexpr const char* kClassName = "CCAB_HLOUT_CableObj";
    using TCableLossObj::TCableLossObj;
};
