/*
 * Decides which battery test entries the menus offer and when they are enabled. ReadFacts takes
 * one snapshot of the station, the IDB and the terminal; the predicates and masks then work from
 * that snapshot and the constant row table alone. A caller reads the facts first and passes the
 * same ones to Offered, EnabledMask and ExpectedMask, so that the entries of one update agree with
 * each other.
 */
#include "velk/operation/display/battery_test_registration.h"

#include "velk/facade/app.h"
#include "velk/objects/base_object.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"
#include "velk/objects/station/station_objects.h"
#include "velk/operation/operation_support.h"

namespace battery_test
{
namespace
{

// Terminal state n has the bit 1 << (n - 1): state 2 gives 2 and state 5 gives 16, together 18.
// The 26 below adds the 8 of state 4.
constexpr UINT kLocalOrConnected = 18; // terminal states 2 and 5
constexpr UINT kConnected = 16;        // terminal state 5
constexpr UINT kAnyWithIdb = 26;       // local IDB, connected with a local IDB, connected
constexpr int kItem = 2;
constexpr int kPlain = 0;
constexpr int kDefinePopup = 4;
constexpr int kDisplayPopup = 5;

bool FamilyOnly(const Facts& f)
{
    return f.newerFamily;
}

bool ExpectedBfuAndBattery(const Facts& f)
{
    return f.newerFamily && f.revisionAbove177 && f.bfuExpected && f.battery;
}

bool ConnectedController(const Facts& f)
{
    return f.newerFamily && f.revisionAbove177 && f.connected && f.bfuOrBdm && f.battery && f.support;
}

// clang-format off
const Row kRows[] = {
    // member                        offered                 enabled            gated expected=enabled item   popup
    {Member::kDefineParameters,    &ExpectedBfuAndBattery, kLocalOrConnected, true,  false,          kItem,  kDefinePopup},
    {Member::kDisplayResult,       &FamilyOnly,            kConnected,        true,  true,           kItem,  kDisplayPopup},
    {Member::kDisplayParameters,   &ExpectedBfuAndBattery, kAnyWithIdb,       true,  false,          kItem,  kDisplayPopup},
    {Member::kStartOnDemand,       &ConnectedController,   kConnected,        false, true,           kPlain, kPlain},
    {Member::kStopOnDemand,        &ConnectedController,   kConnected,        false, true,           kPlain, kPlain},
};
// clang-format on

bool AnyExpected(CObjectManager& objects, FuncType type)
{
    for (int i = 0; i < objects.GetNoOfRU(type); ++i)
        if (CBaseObject* const unit = objects.GetRU_Obj(type, i); unit != nullptr && unit->IsExpected())
            return true;
    return false;
}

} // namespace

Facts ReadFacts()
{
    Facts facts;
    CObjectManager* const objects = CObjectManager::Get();
    // The defaults have newerFamily false, and each predicate asks for it, so without an object
    // manager no entry is offered.
    if (objects == nullptr)
        return facts;
    facts.newerFamily = GetKolm_Family(MainCabinetType()) == kfNewerSeries;
    CIDB_Obj* const idb = CIDB_Obj::Get();
    facts.revisionAbove177 = idb != nullptr && int(idb->GetStructRev()) > int(oms_kolm_struct_rev_32_0);
    (void)facade::NoErrorPending();
    facts.bfuExpected = AnyExpected(*objects, ftBFU);
    facts.bfuOrBdm = objects->GetNoOfRU(ftBFU) > 0 || objects->GetNoOfRU(ftBDM) > 0;
    facts.battery = objects->GetNoOfRU(ftBATTERY) > 0;
    (void)facade::NoErrorPending();
    const int state = objects->GetVelk_State();
    // Asked directly after the state is read, so that the answer is about that call and not a
    // later one.
    facts.stateRead = facade::NoErrorPending();
    facts.connected = state == oms_kolm_velk_state_connected;
    CVelk_Obj* const terminal = objects->GetVelkObj();
    facts.terminalHasIdb = terminal != nullptr && terminal->HasIDB();
    CApp* const app = CObjectManager::GetApp();
    // Without an IDB or an application, support stays false and mainRuType keeps its default.
    if (facts.terminalHasIdb && app != nullptr)
    {
        facts.support = app->IsSupportSystemController();
        app->GetRU_Type(ftDX, 0, facts.mainRuType, CString());
    }
    (void)facade::NoErrorPending();
    return facts;
}

const Row& RowOf(Member member)
{
    for (const Row& row : kRows)
        if (row.member == member)
            return row;
    // A member without a row would get the first one, so a new Member needs its row in the table.
    return kRows[0];
}

bool Offered(Member member, const Facts& facts)
{
    return RowOf(member).offered(facts);
}

UINT EnabledMask(Member member, const Facts& facts)
{
    // On a newer-family node with an IDB that is not the controller, the result entry's 16 becomes
    // 0. The on-demand rows are not gated here because ConnectedController already asks for
    // support before it offers them.
    const Row& row = RowOf(member);
    // Shown but never enabled on a node that is not the support-system controller.
    if (row.gatedBySupport && facts.terminalHasIdb && facts.newerFamily && !facts.support)
        return 0;
    return row.enabledMask;
}

UINT ExpectedMask(Member member, const Facts& facts)
{
    // Goes through EnabledMask so that the gate counts here too: the result entry has 16 and 16,
    // or 0 and 0. The two parameter entries have 0 in either case.
    return RowOf(member).expectedLikeEnabled ? EnabledMask(member, facts) : 0;
}

bool ResultOnDug(const Facts& facts)
{
    return facts.mainRuType == rutDUG_Zuna;
}

} // namespace battery_test
