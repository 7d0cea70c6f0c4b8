// The HL-in cable of a cabinet: a cable with a loss of its own.
#pragma once

#include "cable_loss.h"

class CCAB_HLIN_CableObj : public TCableLossObj<CCAB_HLIN_CableObj>
{
public:
    static constexpr const char* kClassName = "CCAB_HLIN_CableObj";
    using TCableLossObj::TCableLossObj;
};
