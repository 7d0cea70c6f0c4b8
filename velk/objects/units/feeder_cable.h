// The feeder cables (FuncTypes 27, 28, 42 to 45, 50, 73, 74): cables with a loss of their own, each of
// its own function, so two feeder cables never share a loss.
#pragma once

#include "cable_loss.h"

class CFeederCableObj : public TCableLossObj<CFeederCableObj>
{
public:
    static constexpr const char* kClassName = "CFeederCableObj";
    using TCableLossObj::TCableLossObj;

    // The name the Define Loss dialog reads the feeder cable's loss by.
    ServiceResult GetCable_Loss(double& loss) { return GetCableLoss(loss); }
};
