// The operation host: an object without data of its own whose table carries operations on the
// station as a whole.
#pragma once

#include "velk/objects/base_object.h"

class CMisc_OperationsObj : public TOperTable<CMisc_OperationsObj, CBaseObject>
{
public:
    static constexpr const char* kClassName = "CMisc_OperationsObj";
    CMisc_OperationsObj();
};
