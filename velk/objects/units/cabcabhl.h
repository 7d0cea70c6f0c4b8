// The HL in/out cable between two cabinets: a cable with a loss of its own.
#pragma once

#include "cable_loss.h"

class CCAB_CAB_HLIO_CableObj : public TCableLossObj<CCAB_CAB_HLIO_CableObj>
{
public:
    static constexpr const char* kClassName = "CCAB_CAB_HLIO_CableObj";
    using TCableLossObj::TCableLossObj;
};
