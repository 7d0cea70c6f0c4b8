/*
 * Keeps one replaceable set of station check functions, which callers reach through
 * GetIdbStationChecks or CheckIdbInfo. The default set forwards each call to the current station
 * object, the IDB object or the object passed in, and has a fixed answer where that object is
 * absent. SetIdbStationChecks swaps the whole set at once.
 */
#include "velk/operation/idb/idb_station_checks.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/station/station_objects.h"
#include "velk/objects/units/alna.h"

#include <utility>

namespace
{

// The checks the station object offers; the others stay "not checked" until it offers them.
IdbStationChecks StationObjectChecks()
{
    IdbStationChecks checks;
    // Mode 1 checks against what the configuration database builds; mode 0 only the transmission.
    checks.checkIdbInfo = [](int mode, CString& type, CString& result, CString& details)
    {
        CKolm_Obj* station = CKolm_Obj::Get();
        // Any mode other than 0 becomes true here. Without a station the answer is srUndefined,
        // unless a pending error turns it into srError.
        const ServiceResult answer =
            station != nullptr ? station->GetCheckIDBInfo(type, result, details, mode != 0) : srUndefined;
        // A check that raised on the way could not read the IDB through: the error is told, and the
        // answer says so, for the caller to refuse the IDB.
        return facade::NoErrorPending() ? answer : srError;
    };
    // Unlike checkIdbInfo, the outcome of NoErrorPending is dropped here, so a pending error does
    // not change the result.
    checks.checkIndependent = [](CString& text)
    {
        CKolm_Obj* station = CKolm_Obj::Get();
        const ServiceResult result = station != nullptr ? station->CheckIDBIndependent(text) : srUndefined;
        (void)facade::NoErrorPending();
        return result;
    };
    checks.compareHardware = [](int mode, CString& details, CString& text)
    {
        CKolm_Obj* station = CKolm_Obj::Get();
        const ServiceResult result =
            station != nullptr ? station->CompareHW_AndIDB(mode, details, text) : srUndefined;
        (void)facade::NoErrorPending();
        return result;
    };
    checks.checkKeyAttribute = [](CString& text)
    {
        CKolm_Obj* station = CKolm_Obj::Get();
        const ServiceResult result = station != nullptr ? station->CheckKeyAttribute(text) : srUndefined;
        (void)facade::NoErrorPending();
        return result;
    };
    checks.keyAttributesAvailable = []
    {
        const CKolm_Obj* station = CKolm_Obj::Get();
        return station != nullptr && station->KeyAttributesAreAvailable() != 0;
    };
    // The number is cast as it stands, so the caller must pass a valid Key_Attribute value.
    // Without a station the answer is 1.
    checks.keyAttribute = [](int number)
    {
        CKolm_Obj* station = CKolm_Obj::Get();
        return station != nullptr ? station->GetKeyAttribute(static_cast<Key_Attribute>(number)) : 1;
    };
    // Null or an object of another class gives -1 without a query. Otherwise the answer is the
    // code from GetTMA_Voltage; the two output values are not passed on.
    checks.tmaVoltage = [](CBaseObject* object)
    {
        auto* const alna = dynamic_cast<CALNA_Obj*>(object);
        if (alna == nullptr)
            return -1;
        bool nextTo137 = false;
        int voltage = -1;
        const int code = alna->GetTMA_Voltage(nextTo137, voltage);
        (void)facade::NoErrorPending();
        return code;
    };
    checks.loadTrxMapping = []
    {
        if (CIDB_Obj* idb = CIDB_Obj::Get())
            idb->LoadTrxMapping();
        (void)facade::NoErrorPending();
    };
    return checks;
}

// The default set is made on first use, even when that use is the setter, so the first replacement
// hands back the defaults.
IdbStationChecks& Checks()
{
    static IdbStationChecks checks = StationObjectChecks();
    return checks;
}

} // namespace

IdbStationChecks SetIdbStationChecks(IdbStationChecks checks)
{
    return std::exchange(Checks(), std::move(checks));
}

// The reference is to the live set: after a later SetIdbStationChecks it shows the new functions.
const IdbStationChecks& GetIdbStationChecks()
{
    return Checks();
}

ServiceResult CheckIdbInfo(int mode, CString& text)
{
    const IdbStationChecks& checks = Checks();
    // A replaced set may leave this function empty, and calling an empty std::function would
    // throw.
    if (!checks.checkIdbInfo)
        return srUndefined;
    CString type;
    CString details;
    // `text` takes the place of the check's result text; the type and details are discarded.
    return checks.checkIdbInfo(mode, type, text, details);
}
