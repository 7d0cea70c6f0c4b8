// The HL-out to HL-in cable of a CDU: a cable with a loss of its own.
#pragma once

#include "cable_loss.h"

class CHLOUT_HLIN_CableObj : public TCableLossObj<CHLOUT_HLIN_CableObj>
{
public:
    static constexpr const char* kClassName = "CHLOUT_HLIN_CableObj";
    using TCableLossObj::TCableLossObj;
};
