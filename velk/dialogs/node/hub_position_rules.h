// The rules that decide where a node of a multi-cabinet site may sit on its hub: its hub position,
// the HDLC address that position gives, and on the cascading hubs EC X and EC Y its cascading order.
// They work on the node data the node parameters dialog holds and its pages share; nothing here
// needs a window, so the rules run as tables in the tests. `Hub_Position` (hub_position.h) puts them
// into combo boxes.
#pragma once

#include "general/conv_tables.h"
#include "general/general.h"
#include "general/shared_constants.h"
#include "kolm/kolm_idb_records.h"

#include <map>
#include <set>
#include <vector>

// One row of the hub-position table: the position's number, the HDLC address it gives, its name.
struct HDLC_AddressTableEntry_t
{
    int hubPosition = hpNA;
    int hdlcAddress = 0;
    CString name;
};

// One row of the cascading-order table.
struct Cascading_Order_t
{
    int value = -1;
    CString name;
};

// The node data the pages and the add-node dialog share, owned by the node parameters dialog. While
// no external node is selected, `selectedNode` points at a placeholder whose hub position is -1.
struct HubPositionData
{
    Kolm_NodeControl* nodeControl = nullptr;
    ExternalNodeDataType** selectedNode = nullptr;
    Kolm_EC_CascadingOrder* cascadingOrder = nullptr;
    int* selectedCascadingOrder = nullptr;
    SSHWU_HubPosition* supportSystemHubPositions = nullptr;
    int* selectedUnitHubPosition = nullptr;
    BYTE* allHubPositions = nullptr;
    int* maxExternalNodes = nullptr;
    Kolm_SharedCabinetParameters* sharedCabinetParameters = nullptr;
};

// A node as the address rules see it: where it sits and at which cascading order.
struct HubNodeEntry
{
    int hubPosition = hpNA;
    int cascadingOrder = 0;
};
using HubNodeEntries = std::vector<HubNodeEntry>;

// For whom a list is made: the station's own node, the selected external node, or a node to be added.
enum class HubRequest
{
    kOwn,
    kExternal,
    kNewNode,
};

class CHubPositionRules
{
public:
    enum : int
    {
        kNoOrder = -1,
        kOrders = 8,
    };

    virtual ~CHubPositionRules() = default;

    // Keeps the shared data, copies the two tables and reads the IDB's structure revision.
    void InitData(const HubPositionData& data);
    const HubPositionData& Data() const { return m_data; }
    StructRev GetStructRev() const { return m_structRev; }
    bool IsCascading() const { return m_structRev >= kCascadingStructRev; }
    const std::vector<HDLC_AddressTableEntry_t>& HubPositionTable() const { return m_hubPositions; }
    const std::vector<Cascading_Order_t>& CascadingTable() const { return m_cascadingOrders; }

    // The address a node gets at `hubPosition`: on EC X and EC Y (cascading) by its order, elsewhere
    // the table's (N/A and unknown positions 0). An order outside the cascading table takes the
    // position's table address.
    int GetHDLCAddress(int cascadingOrder, int hubPosition) const;
    // The cascading order an HDLC address gives a node at EC X (252 to 240: 1 to 7) or EC Y (250 to
    // 238: 1 to 7); any other position or address 0.
    static int CascadingOrderOf(int hubPosition, int hdlcAddress);
    // The limit of external nodes: the positions free for one (at most 2 before 28:0, 7 from it); on
    // cabinet type 51 a cascading node at EC X or EC Y may have 7, one at another EC hub 1.
    int MaxNoOfExternalNodes(CabinetType cabinetType);
    // EC X or EC Y while the IDB cascades.
    bool IsECPosition(int hubPosition) const;
    bool IsHubPositionRecommended(int hubPosition) const;
    // How many of the positions in use the exclusive map lists against `hubPosition`.
    static int CountExclusiveConflicts(const std::set<int>& used, int hubPosition);
    // Whether `hubPosition` at `cascadingOrder` gives the address one of `entries` has.
    bool IsHDLCAddressUsed(const HubNodeEntries& entries, int hubPosition, int cascadingOrder) const;

    // The rows offered, in table order; answers how many. `unit` lets the selected support-system
    // unit's position through, `all` is the "All hub positions" setting, `counting` counts free
    // positions instead of listing the choices of a node.
    int GetAvailableHubPositions(std::vector<const HDLC_AddressTableEntry_t*>& out, bool own, bool external,
                                 bool unit, bool all, bool counting);
    // The own node's current position when it is not recommended and was not offered by the last
    // own request; null otherwise. The own page adds it to its list.
    const HDLC_AddressTableEntry_t* RememberedRow() const { return m_rememberedRow; }
    void GetAvailableCascadingOrders(std::vector<const Cascading_Order_t*>& out, bool own,
                                     bool external) const;

    // The recommended cascading orders: the first free on EC X, on EC Y, and on both (-1: none).
    void CalcRecommendedCascadingOrders(const HubNodeEntries& entries);
    void ResetRecommendedCascadingOrders(int value);
    int RecommendedOrderEC_X() const { return m_recommended[0]; }
    int RecommendedOrderEC_Y() const { return m_recommended[1]; }
    int RecommendedOrderCommon() const { return m_recommended[2]; }
    // The recommendation for a node at `hubPosition`: EC X's or EC Y's; -1 elsewhere.
    int RecommendedOrderAt(int hubPosition) const;
    // From the nodes collected: an EC node at order 0, or none at an EC position, leaves all three
    // recommendations 0; otherwise they are calculated. Answers which it was.
    enum class CascadeUse
    {
        kAtOrderZero,
        kNone,
        kInUse,
    };
    CascadeUse RecommendFrom(const HubNodeEntries& collected);

    // The exclusive map, keyed by hub-position number; built once, rebuilt on request.
    static void BuildExclusiveHubPositions();
    static const std::set<int>& ExclusiveWith(int hubPosition);

    // The nodes other than the one a request is for (the own node, then the external nodes): for the
    // own node every external node; for the selected one the own node and the external nodes that do
    // not sit at its position and order; for a new node all of them.
    HubNodeEntries OtherNodes(HubRequest request) const;
    // The combo rule: the rows offered to the node less those exclusive with another node's position
    // and, when cascading, those whose address at `order` another node has (-1: the common
    // recommendation).
    std::vector<const HDLC_AddressTableEntry_t*> HubPositionChoices(HubRequest request, bool all, int order);
    // The cascading orders offered at `hubPosition` less those whose address there another node has.
    std::vector<const Cascading_Order_t*> CascadingOrderChoices(HubRequest request, int hubPosition) const;

    // The external nodes that count: the first `m_noOfExternalNodes`, only while the node controls
    // the support system.
    int ExternalNodeCount() const;
    int ExternalCascadingOrder(int index) const;
    int OwnHubPosition() const;
    int OwnCascadingOrder() const;
    // The selected external node's position and order (-1 each with none).
    int SelectedHubPosition() const;
    int SelectedCascadingOrder() const;

    // The site facts the rules ask for: the cabinet type of cabinet 0 and the number of SHU units,
    // expected and prepared together.
    virtual CabinetType CabinetTypeOfCabinet0() const;
    virtual int CountSHU_Units() const;

protected:
    virtual StructRev ReadStructRev() const;

private:
    static bool IsRecommended(int hubPosition, CabinetType cabinetType, int shuUnits);
    bool IsBlockedBySupportSystemUnit(int hubPosition, int shuUnits, CabinetType cabinetType) const;

    HubPositionData m_data;
    StructRev m_structRev = NO_STRUCT_REV;
    std::vector<HDLC_AddressTableEntry_t> m_hubPositions;
    std::vector<Cascading_Order_t> m_cascadingOrders;
    int m_recommended[3] = {kNoOrder, kNoOrder, kNoOrder};
    const HDLC_AddressTableEntry_t* m_rememberedRow = nullptr;

    static std::map<int, std::set<int>> s_exclusiveHubPositions;
};
