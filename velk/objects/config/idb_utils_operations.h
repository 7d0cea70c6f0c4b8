// CIDBUtils_Operations: the conversions the configuration object and the IDB object's reports share.
#pragma once

#include "platform/core/cstring.h"

class CIDBUtils_Operations
{
public:
    // The RBB name as the configuration database knows it: a few stored names stand for another one,
    // some of them only outside the "Single" radio mode. Any other name stays; the comparison is exact.
    static void ConvertRBB(CString& name, const CString& mode);
};
