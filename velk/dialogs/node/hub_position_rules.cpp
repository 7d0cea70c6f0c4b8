/*
 * Decides which hub positions and cascading orders a node may be given, from the node data, the
 * support-system units, the cabinet type and the SHU count. InitData comes first: it takes over
 * the pointers to the shared data and builds the tables that the returned row pointers point into.
 * A choice then passes two stages: GetAvailableHubPositions or GetAvailableCascadingOrders gathers
 * candidates, and HubPositionChoices or CascadingOrderChoices strikes out those that clash with
 * the other nodes, by a shared HDLC address or, for positions, by the exclusive map. RecommendFrom
 * separately works out the orders to suggest from the addresses still free.
 */
#include "velk/dialogs/node/hub_position_rules.h"
#include "general/one_of.h"

#include "velk/facade/app.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_manager.h"

#include "general/conv_tables.h"

#include <algorithm>
#include <iterator>

using namespace velk::constants;

// Shared by all instances and built on first need, by InitData or by ExclusiveWith.
std::map<int, std::set<int>> CHubPositionRules::s_exclusiveHubPositions;

namespace
{

// The addresses of a node at EC X and at EC Y by its cascading order; 0 and 1 give the same.
constexpr int kCascadingAddresses[2][CHubPositionRules::kOrders] = {
    {252, 252, 250, 248, 246, 244, 242, 240},
    {250, 250, 248, 246, 244, 242, 240, 238},
};

// Before 28:0 a node controls at most two external nodes.
constexpr StructRev kSevenExternalNodesStructRev = 173;
constexpr int kMaxExternalNodes = 7;

// The cabinet types whose support-system units sit where the hub positions A2 to A4 would be.
bool HasRoomAtA2A3(CabinetType type)
{
    return type == ctKevoRUG || type == ctKevoRUS || type == ctKusi;
}

bool HasNoRoomAtA4(CabinetType type)
{
    switch (type)
    {
    case ctJokaRUS:
    case ctJokaRUG:
    case ctKaluRUS:
    case ctKaluRUG:
    case ctJufeRUS:
    case ctJufeRUG:
        return true;
    default:
        return false;
    }
}

// Whether a support-system unit of `funcType` at `hub` leaves the position to a node: the units of a
// site with two or three SHUs that the hub's layout expects there, and on two cabinet types their
// own units at A2 and A3.
bool IsExcused(FuncType funcType, int hub, int shuUnits, CabinetType cabinetType)
{
    const bool psu = funcType == ftPSU;
    const bool pdu = funcType == ftPDU;
    const bool bfu = funcType == ftBFU;
    // With two SHUs a PSU at A3 or A4 is passed over, while a PDU at either of them still blocks
    // the position.
    if (shuUnits == 2 && ((pdu && hub == hpA2) || (psu && OneOf(hub, {hpA3, hpA4})) || (bfu && hub == hpA5)))
        return true;
    if (shuUnits == 3 &&
        ((psu && hub == hpB1) || ((psu || pdu) && hub == hpA2) ||
         ((psu || bfu) && OneOf(hub, {hpA3, hpA4, hpA5})) || (psu && OneOf(hub, {hpA6, hpA7}))))
        return true;
    return (cabinetType == ctKevoRUG || cabinetType == ctKevoRUS) &&
           ((pdu && hub == hpA2) || (psu && hub == hpA3));
}

} // namespace

void CHubPositionRules::InitData(const HubPositionData& data)
{
    // The copy holds pointers, so later edits to the node data show up in the rules without
    // another InitData; the data pointed to has to outlive their use here.
    m_data = data;
    m_hubPositions.clear();
    for (const HubPositionRow& row : kHubPositions)
        m_hubPositions.push_back({row.number, row.code, row.name});
    m_cascadingOrders.clear();
    for (const NumberRow& row : kHubNumbers)
        m_cascadingOrders.push_back({row.number, row.text});
    m_structRev = ReadStructRev();
    // It pointed into m_hubPositions, whose rows have just been replaced. Row pointers handed out
    // before this call are void for the same reason.
    m_rememberedRow = nullptr;
    if (s_exclusiveHubPositions.empty())
        BuildExclusiveHubPositions();
}

StructRev CHubPositionRules::ReadStructRev() const
{
    CObjectManager* const manager = CObjectManager::Get();
    CIDB_Obj* const idb = manager != nullptr ? manager->GetIDB_Obj() : nullptr;
    return idb != nullptr ? idb->GetStructRev() : NO_STRUCT_REV;
}

CabinetType CHubPositionRules::CabinetTypeOfCabinet0() const
{
    CObjectManager* const manager = CObjectManager::Get();
    CIDB_Obj* const idb = manager != nullptr ? manager->GetIDB_Obj() : nullptr;
    return idb != nullptr ? idb->GetCurrentCabinetType(kMainCabinet) : ctUnknown;
}

int CHubPositionRules::CountSHU_Units() const
{
    CApp* const app = CObjectManager::GetApp();
    if (app == nullptr)
        return 0;
    int count = 0;
    for (int selector : {3, 2})
    {
        // A new array for each selector keeps the units of the first query out of the second
        // count. A query that fails adds nothing.
        CArray<FuncId, FuncId> units;
        if (app->GetFuncs(ftSHU, selector, units, CString()) == srOK)
            count += int(units.GetSize());
    }
    return count;
}

// ---- The shared data as the rules read it ----

int CHubPositionRules::ExternalNodeCount() const
{
    const Kolm_NodeControl* const node = m_data.nodeControl;
    // Records may remain in the array while support-system control is off; they count as no
    // external nodes then.
    if (node == nullptr || node->m_supportSystemControl == 0)
        return 0;
    // Taking the smaller of the stated count and the array size lets loops up to this result index
    // m_externalNodes directly. A result above 0 also implies that nodeControl is set, which those
    // loops rely on.
    return int(std::min<INT_PTR>(INT_PTR(node->m_noOfExternalNodes), node->m_externalNodes.GetSize()));
}

// Entry `index` belongs to the external node with the same index. A missing entry reads as order
// 0, which the rules treat as a real order and not as "unknown".
int CHubPositionRules::ExternalCascadingOrder(int index) const
{
    const Kolm_EC_CascadingOrder* const order = m_data.cascadingOrder;
    if (order == nullptr || index < 0 || DWORD(index) >= order->numberOfEntries ||
        index >= order->entries.GetSize())
        return 0;
    return int(order->entries[index]);
}

int CHubPositionRules::OwnHubPosition() const
{
    return m_data.nodeControl != nullptr ? int(m_data.nodeControl->m_hubPosition) : hpNA;
}

int CHubPositionRules::OwnCascadingOrder() const
{
    return m_data.cascadingOrder != nullptr ? int(m_data.cascadingOrder->nodeCascadingOrder) : 0;
}

// The data holds a pointer to the selected node's pointer, so a change of selection is seen at the
// next call; -1 stands for no selection.
int CHubPositionRules::SelectedHubPosition() const
{
    if (m_data.selectedNode == nullptr || *m_data.selectedNode == nullptr)
        return -1;
    return int((*m_data.selectedNode)->hubPosition);
}

int CHubPositionRules::SelectedCascadingOrder() const
{
    return m_data.selectedCascadingOrder != nullptr ? *m_data.selectedCascadingOrder : kNoOrder;
}

// ---- Addresses and recommendations ----

bool CHubPositionRules::IsECPosition(int hubPosition) const
{
    return IsCascading() && (hubPosition == hpECX || hubPosition == hpECY);
}

// At EC X and EC Y the cascading order picks the address: order 3 gives 248 at EC X and 246 at EC
// Y. Other positions, and these two without cascading, have the fixed code of their row whatever
// the order. An unknown position gives 0.
int CHubPositionRules::GetHDLCAddress(int cascadingOrder, int hubPosition) const
{
    // An order read from an IDB may lie outside the table (8 would give 238 at EC X): the
    // position's own address then.
    if (IsECPosition(hubPosition) && cascadingOrder >= 0 && cascadingOrder < kOrders)
        return kCascadingAddresses[hubPosition == hpECX ? 0 : 1][cascadingOrder];
    for (const HubPositionRow& row : kHubPositions)
        if (row.number == hubPosition)
            return row.code;
    return 0;
}

// Reads the cabinet type and the SHU count anew at each call; a loop over many positions does
// better to read them once and call IsRecommended.
bool CHubPositionRules::IsHubPositionRecommended(int hubPosition) const
{
    return IsRecommended(hubPosition, CabinetTypeOfCabinet0(), CountSHU_Units());
}

// The SHU count matters only at A2, A3 and A4, where SHU type 1 needs at least two units; cabinet
// types with room there take A2 and A3 whatever the count. Positions not listed, such as A8, EC C
// or hpNA, are never recommended.
bool CHubPositionRules::IsRecommended(int hubPosition, CabinetType cabinetType, int shuUnits)
{
    const SHU_Type shuType = GetSHU_Type(cabinetType);
    const bool typeOne = shuType == shuType1;
    const bool several = shuUnits > 1;
    switch (hubPosition)
    {
    case hpA2:
    case hpA3:
        return (typeOne && several) || HasRoomAtA2A3(cabinetType);
    case hpA4:
        return typeOne && several && !HasNoRoomAtA4(cabinetType);
    case hpA5:
    case hpA6:
    case hpA7:
    case hpB1:
        return typeOne;
    case hpB2:
        return typeOne && cabinetType == ctKusi;
    case hpECA:
        return shuType == shuType2 || shuType == shuType3;
    case hpECB:
    case hpECX:
    case hpECY:
        return shuType == shuType2;
    case hpECD:
        return shuType == shuType3;
    default:
        return false;
    }
}

// With A1 in use, each of B1, Ain, Bin and EC A has one conflict. The position itself is not in
// its own set, so double use of one position does not show up here.
int CHubPositionRules::CountExclusiveConflicts(const std::set<int>& used, int hubPosition)
{
    const std::set<int>& exclusive = ExclusiveWith(hubPosition);
    return int(std::count_if(used.begin(), used.end(), [&](int hub) { return exclusive.count(hub) != 0; }));
}

// Compares addresses, not positions: EC X at order 2 and EC Y at order 1 both give 250 and so
// collide.
bool CHubPositionRules::IsHDLCAddressUsed(const HubNodeEntries& entries, int hubPosition,
                                          int cascadingOrder) const
{
    const int address = GetHDLCAddress(cascadingOrder, hubPosition);
    return std::any_of(entries.begin(), entries.end(),
                       [&](const HubNodeEntry& entry)
                       { return GetHDLCAddress(entry.cascadingOrder, entry.hubPosition) == address; });
}

void CHubPositionRules::ResetRecommendedCascadingOrders(int value)
{
    std::fill(std::begin(m_recommended), std::end(m_recommended), value);
}

// Expects the first two slots at kNoOrder, since a slot already set is not replaced. With one node
// at EC X, order 1 (252), order 1 is free only at EC Y (250), while order 2 is free at both hubs.
// The result is 2 for EC X, 1 for EC Y and 2 in common.
void CHubPositionRules::CalcRecommendedCascadingOrders(const HubNodeEntries& entries)
{
    int& onX = m_recommended[0];
    int& onY = m_recommended[1];
    int& common = m_recommended[2];
    // Order 0 is left out because it has the same address as order 1.
    for (int order = 1; order < kOrders; ++order)
    {
        const bool freeX = !IsHDLCAddressUsed(entries, hpECX, order);
        const bool freeY = !IsHDLCAddressUsed(entries, hpECY, order);
        if (freeX && onX == kNoOrder)
            onX = order;
        if (freeY && onY == kNoOrder)
            onY = order;
        if (freeX && freeY)
        {
            common = order;
            return;
        }
    }
    // No order is free at both hubs, so the common slot takes that of EC X, else that of EC Y, and
    // stays at kNoOrder when neither has one.
    common = onX != kNoOrder ? onX : onY;
}

int CHubPositionRules::RecommendedOrderAt(int hubPosition) const
{
    if (hubPosition == hpECX)
        return m_recommended[0];
    if (hubPosition == hpECY)
        return m_recommended[1];
    return kNoOrder;
}

// A node at order 0 on EC X or EC Y settles the matter whatever the other entries hold, and so
// does having no node there: all three recommendations become 0. Otherwise the slots are cleared
// first, as the search requires. Without cascading no entry passes IsECPosition, so the answer is
// kNone.
CHubPositionRules::CascadeUse CHubPositionRules::RecommendFrom(const HubNodeEntries& collected)
{
    bool anyEC = false;
    for (const HubNodeEntry& entry : collected)
    {
        if (!IsECPosition(entry.hubPosition))
            continue;
        if (entry.cascadingOrder == 0)
        {
            ResetRecommendedCascadingOrders(0);
            return CascadeUse::kAtOrderZero;
        }
        anyEC = true;
    }
    if (!anyEC)
    {
        ResetRecommendedCascadingOrders(0);
        return CascadeUse::kNone;
    }
    ResetRecommendedCascadingOrders(kNoOrder);
    CalcRecommendedCascadingOrders(collected);
    return CascadeUse::kInUse;
}

// ---- The exclusive map ----

void CHubPositionRules::BuildExclusiveHubPositions()
{
    s_exclusiveHubPositions.clear();
    // An exclusion has to be entered for both partners, because CountExclusiveConflicts looks only
    // at the candidate's set. The loop for B1 to B8 relies on the A and the B numbers each running
    // without gaps: digit 2 pairs B3 with A3.
    auto& map = s_exclusiveHubPositions;
    map[hpA1] = {hpB1, hpAin, hpBin, hpECA};
    map[hpA2] = {hpB2, hpECB};
    map[hpA3] = {hpB3, hpECE, hpECZ};
    map[hpA4] = {hpB4};
    map[hpA5] = {hpB5, hpECD};
    map[hpA6] = {hpB6};
    map[hpA7] = {hpB7, hpECC};
    map[hpA8] = {hpB8};
    // Bn with the A position of its digit.
    for (int digit = 0; digit < 8; ++digit)
        map[hpB1 + digit] = {hpA1 + digit};
    map[hpAin] = {hpA1, hpBin};
    map[hpBin] = {hpA1, hpAin};
    const std::set<int> ecCascades = {hpECX, hpECY, hpECZ};
    const std::pair<int, int> ecHubs[] = {
        {hpECA, hpA1}, {hpECB, hpA2}, {hpECC, hpA7}, {hpECD, hpA5}, {hpECE, hpA3}};
    for (const auto& [ec, a] : ecHubs)
    {
        // EC C, for example, ends up excluding EC X, EC Y, EC Z and A7.
        map[ec] = ecCascades;
        map[ec].insert(a);
    }
    const std::set<int> ecSingles = {hpECA, hpECB, hpECC, hpECD, hpECE};
    map[hpECX] = ecSingles;
    map[hpECY] = ecSingles;
    map[hpECZ] = ecSingles;
    map[hpECZ].insert(hpA3);
    map[hpNA] = {};
}

// Works before InitData too, as it builds the map when it is empty. Positions without an entry
// share one empty set, so the returned reference is valid in both cases.
const std::set<int>& CHubPositionRules::ExclusiveWith(int hubPosition)
{
    static const std::set<int> kNone;
    if (s_exclusiveHubPositions.empty())
        BuildExclusiveHubPositions();
    const auto found = s_exclusiveHubPositions.find(hubPosition);
    return found != s_exclusiveHubPositions.end() ? found->second : kNone;
}

// ---- The positions and orders offered ----

bool CHubPositionRules::IsBlockedBySupportSystemUnit(int hubPosition, int shuUnits,
                                                     CabinetType cabinetType) const
{
    const SSHWU_HubPosition* const units = m_data.supportSystemHubPositions;
    if (units == nullptr)
        return false;
    const INT_PTR count = std::min<INT_PTR>(INT_PTR(units->numberOfEntries), units->entries.GetSize());
    for (INT_PTR i = 0; i < count; ++i)
    {
        const ECUHubPosition& unit = units->entries[i];
        // An excused unit does not free the position by itself: the search goes on, and another
        // unit there that is not excused still blocks it.
        if (int(unit.hubPosition) == hubPosition &&
            !IsExcused(unit.funcType, hubPosition, shuUnits, cabinetType))
            return true;
    }
    return false;
}

// Reads the address table backwards: 250 is order 2 at EC X but order 1 at EC Y. An address
// missing from the hub's row gives 0, as does a position other than these two.
int CHubPositionRules::CascadingOrderOf(int hubPosition, int hdlcAddress)
{
    if (hubPosition != hpECX && hubPosition != hpECY)
        return 0;
    const int(&addresses)[kOrders] = kCascadingAddresses[hubPosition == hpECX ? 0 : 1];
    // Order 0 shares order 1's address: an address reads back as the order from 1.
    for (int order = 1; order < kOrders; ++order)
        if (addresses[order] == hdlcAddress)
            return order;
    return 0;
}

// The count covers positions that external nodes already hold, so the result is the total a node
// may control and not how many can still be added. The structure revision then caps it at 2 or 7.
int CHubPositionRules::MaxNoOfExternalNodes(CabinetType cabinetType)
{
    std::vector<const HDLC_AddressTableEntry_t*> rows;
    int limit = std::min(GetAvailableHubPositions(rows, false, true, true, false, true),
                         m_structRev < kSevenExternalNodesStructRev ? 2 : kMaxExternalNodes);
    if (cabinetType == ctLafe)
    {
        const int own = OwnHubPosition();
        const bool cascadingHub = own == hpECX || own == hpECY;
        // On this cabinet type the own node's place decides. With cascading and a nonzero order at
        // EC X or EC Y the limit is 7; otherwise EC X, EC Y, EC A and EC B leave at most one, and
        // a limit of 0 stays 0.
        if (cascadingHub && IsCascading() && OwnCascadingOrder() != 0)
            limit = kMaxExternalNodes;
        else if (cascadingHub || own == hpECA || own == hpECB)
            limit = std::min(limit, 1);
    }
    return limit;
}

// Appends to `out` without clearing it and returns how many rows were added. `own` and `external`
// say whose position is being chosen; with neither set, EC X and EC Y are compared at order 0.
// Each call also replaces m_rememberedRow, so a caller that wants it has to read it before the
// next call.
int CHubPositionRules::GetAvailableHubPositions(std::vector<const HDLC_AddressTableEntry_t*>& out, bool own,
                                                bool external, bool unit, bool all, bool counting)
{
    m_rememberedRow = nullptr;
    const int ownHub = OwnHubPosition();
    const int ownOrder = OwnCascadingOrder();
    const int selectedHub = SelectedHubPosition();
    const int order = IsCascading() && own        ? ownOrder
                      : IsCascading() && external ? SelectedCascadingOrder()
                                                  : 0;
    const int shuUnits = CountSHU_Units();
    const CabinetType cabinetType = CabinetTypeOfCabinet0();
    const int unitHub = m_data.selectedUnitHubPosition != nullptr ? *m_data.selectedUnitHubPosition : -1;
    const int externals = ExternalNodeCount();
    int offeredCount = 0;
    for (const HDLC_AddressTableEntry_t& row : m_hubPositions)
    {
        const int hub = row.hubPosition;
        const bool ec = IsECPosition(hub);
        const bool recommended = IsRecommended(hub, cabinetType, shuUnits);
        const bool allowed = all ? hub != hpNA : recommended;
        // The own node's position is closed to other nodes, except that at EC X and EC Y a
        // different order makes it another place. With the own node at EC X, order 1, EC X stays
        // open to an external node at order 2.
        bool free = allowed && !(hub == ownHub && !own && (!ec || order == ownOrder));
        if (!counting)
        {
            bool taken = false;
            for (int i = 0; i < externals && !taken; ++i)
                taken = int(m_data.nodeControl->m_externalNodes[i].hubPosition) == hub &&
                        (!ec || ExternalCascadingOrder(i) == order);
            // The selected external node is among the holders just checked, so its position is put
            // back; it would otherwise be missing from its own list.
            free = (free && !taken) || (external && hub == selectedHub);
        }
        const bool blocked = IsBlockedBySupportSystemUnit(hub, shuUnits, cabinetType);
        // The selected unit's position is offered even when it is blocked or taken. Counting
        // ignores this exception.
        const bool offered = counting ? free && !blocked : (free && !blocked) || (unit && hub == unitHub);
        if (offered)
        {
            out.push_back(&row);
            ++offeredCount;
        }
        else if (own && !all && !recommended && hub != hpNA && hub == ownHub)
            m_rememberedRow = &row;
    }
    return offeredCount;
}

void CHubPositionRules::GetAvailableCascadingOrders(std::vector<const Cascading_Order_t*>& out, bool own,
                                                    bool external) const
{
    const int selectedHub = external ? SelectedHubPosition() : -1;
    const int selectedOrder = external ? SelectedCascadingOrder() : kNoOrder;
    const bool ownEC = IsECPosition(OwnHubPosition());
    const int externals = ExternalNodeCount();
    bool anyEC = false;
    bool otherEC = false;
    for (int i = 0; i < externals; ++i)
    {
        const int hub = int(m_data.nodeControl->m_externalNodes[i].hubPosition);
        if (!IsECPosition(hub))
            continue;
        anyEC = true;
        if (hub != selectedHub || ExternalCascadingOrder(i) != selectedOrder)
        {
            // Both flags are set at this point, so the remaining nodes cannot change the result.
            otherEC = true;
            break;
        }
    }
    const bool newNode = !own && !external;
    // Orders are restricted only when another node sits at EC X or EC Y: an external one for the
    // own node, the own or a different external one for an external node, any of them for a new
    // node. Without such a node all rows are offered.
    const bool restricted =
        (!own || anyEC) && (!external || otherEC || ownEC) && (own || external || ownEC || anyEC);
    for (const Cascading_Order_t& row : m_cascadingOrders)
    {
        const int value = row.value;
        if (!restricted)
        {
            out.push_back(&row);
            continue;
        }
        const bool ownUse = ownEC && value == OwnCascadingOrder();
        int externalUsers = 0;
        for (int i = 0; i < externals; ++i)
            if (IsECPosition(int(m_data.nodeControl->m_externalNodes[i].hubPosition)) &&
                ExternalCascadingOrder(i) == value)
                ++externalUsers;
        const int users = (ownUse ? 1 : 0) + externalUsers;
        if (value == 0)
        {
            // An external node being edited at order 0 is in the count itself, so a second user is
            // needed; a new node is not in it, and one user is enough. When the own node is at EC
            // X or EC Y, its order alone decides for the others.
            const bool offered = own     ? externalUsers > 0 || ownUse
                                 : ownEC ? ownUse
                                         : users > 1 || (users == 1 && newNode);
            if (offered)
            {
                // A node at order 0 takes its hub's first address: no other order goes with it.
                out.push_back(&row);
                // Leaving here makes 0 the only order offered as long as its row comes before the
                // others in m_cascadingOrders.
                return;
            }
            continue;
        }
        // Two nodes can share an order, one at EC X and one at EC Y, because their addresses
        // differ. A node's current order stays on offer even with two users, so that it can be
        // shown as selected.
        if (users < 2 || (own && ownUse) || (external && value == selectedOrder))
            out.push_back(&row);
    }
}

// ---- The combo rule ----

HubNodeEntries CHubPositionRules::OtherNodes(HubRequest request) const
{
    HubNodeEntries nodes;
    // The node being placed must not count against itself: the own node is left out for kOwn, the
    // selected external node for kExternal.
    if (request != HubRequest::kOwn)
        nodes.push_back({OwnHubPosition(), OwnCascadingOrder()});
    const int selectedHub = SelectedHubPosition();
    const int selectedOrder = SelectedCascadingOrder();
    for (int i = 0; i < ExternalNodeCount(); ++i)
    {
        const HubNodeEntry entry{int(m_data.nodeControl->m_externalNodes[i].hubPosition),
                                 ExternalCascadingOrder(i)};
        // With cascading, several nodes may sit at EC X, so the position alone would not tell the
        // selected one apart; the order has to match too.
        if (request == HubRequest::kExternal && entry.hubPosition == selectedHub &&
            (!IsCascading() || entry.cascadingOrder == selectedOrder))
            continue;
        nodes.push_back(entry);
    }
    return nodes;
}

std::vector<const HDLC_AddressTableEntry_t*> CHubPositionRules::HubPositionChoices(HubRequest request,
                                                                                   bool all, int order)
{
    std::vector<const HDLC_AddressTableEntry_t*> rows;
    GetAvailableHubPositions(rows, request == HubRequest::kOwn, request == HubRequest::kExternal, false, all,
                             false);
    // A current own position that is not recommended is added so that the list can still show it.
    // It goes in before the clash tests, which can strike it out again.
    if (request == HubRequest::kOwn && m_rememberedRow != nullptr)
        rows.push_back(m_rememberedRow);
    const HubNodeEntries others = OtherNodes(request);
    std::set<int> used;
    for (const HubNodeEntry& entry : others)
        used.insert(entry.hubPosition);
    // The addresses of EC X and EC Y depend on the order, so without a given one the recommended
    // common order is tried.
    const int cascadingOrder = order != kNoOrder ? order : RecommendedOrderCommon();
    std::erase_if(rows,
                  [&](const HDLC_AddressTableEntry_t* row)
                  {
                      // The address test finds clashes that the exclusive map does not hold: a
                      // node at EC X, order 2, removes EC Y when order 1 is tried, since both give
                      // 250.
                      return CountExclusiveConflicts(used, row->hubPosition) > 0 ||
                             (IsCascading() && IsHDLCAddressUsed(others, row->hubPosition, cascadingOrder));
                  });
    return rows;
}

std::vector<const Cascading_Order_t*> CHubPositionRules::CascadingOrderChoices(HubRequest request,
                                                                               int hubPosition) const
{
    std::vector<const Cascading_Order_t*> rows;
    GetAvailableCascadingOrders(rows, request == HubRequest::kOwn, request == HubRequest::kExternal);
    const HubNodeEntries others = OtherNodes(request);
    // With another node at EC X, order 2 (250), a node at EC Y loses order 1 and also order 0,
    // which shares its address. At positions whose address does not depend on the order, the rows
    // all stay or all go, so the result can be empty.
    std::erase_if(rows, [&](const Cascading_Order_t* row)
                  { return IsHDLCAddressUsed(others, hubPosition, row->value); });
    return rows;
}
