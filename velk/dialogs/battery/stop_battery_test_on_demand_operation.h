// Stops the battery test the newer family's station runs on demand, after the technician confirms.
#pragma once

#include "velk/operation/operation_instance.h"

class CBaseObject;

class CStopBatteryTestOnDemandOperation
    : public COperationInstance<CStopBatteryTestOnDemandOperation, NoProgressDialog::kFault>
{
public:
    static constexpr const char* kClassName = "CStopBatteryTestOnDemandOperation";

    static void InitOperations(int argument);
    static void OperateKolm(CBaseObject* object);
};
