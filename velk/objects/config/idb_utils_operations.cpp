#include "idb_utils_operations.h"

#include <iterator>

namespace
{

struct RbbConversion
{
    const char* from;
    bool onlyOutsideSingle;
    const char* to;
};

constexpr RbbConversion kRbbConversions[] = {
    {"RBB 11 1B", false, "RBB 11 1A"}, {"RBB 12 1B", false, "RBB 12 1A"}, {"RBB 12 2A", true, "RBB 12 1A"},
    {"RBB 22 2C", true, "RBB 22 1B"},  {"RBB 22 4B", false, "RBB 22 2B"}, {"RBB 22 2G", false, "RBB 22 2B"},
    {"RBB 24 2C", false, "RBB 24 2A"}, {"RBB 42 4A", false, "RBB 42 2D"},
};

} // namespace

void CIDBUtils_Operations::ConvertRBB(CString& name, const CString& mode)
{
    for (const RbbConversion& row : kRbbConversions)
    {
        if (name != row.from)
            continue;
        if (!row.onlyOutsideSingle || mode != "Single")
            name = row.to;
        return;
    }
}
