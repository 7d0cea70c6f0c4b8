#include "velk/operation/idb/idb_station_checks.h"

#include <utility>

namespace
{

IdbStationChecks& Checks()
{
    static IdbStationChecks checks;
    return checks;
}

} // namespace

IdbStationChecks SetIdbStationChecks(IdbStationChecks checks)
{
    return std::exchange(Checks(), std::move(checks));
}

const IdbStationChecks& GetIdbStationChecks()
{
    return Checks();
}

ServiceResult CheckIdbInfo(int mode, CString& text)
{
    const IdbStationChecks& checks = Checks();
    if (!checks.checkIdbInfo)
        return srUndefined;
    CString type;
    CString details;
    return checks.checkIdbInfo(mode, type, text, details);
}
