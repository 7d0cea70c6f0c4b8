// The hub-position rules as tables: addresses by position and cascading order, the exclusive map,
// the recommendations by cabinet type and SHU units, the support-system units' excuses, the positions
// and cascading orders offered to each caller, the recommended orders, and a property over random
// node sets.
#include "../../tests/hub_position_host.h"

#include <map>
#include <random>
#include <set>

namespace
{

using hub_test::HubPositionTest;

// The names of the table, by number, as the test reads the rows it gets back.
const std::map<std::string, int> kNumbers = {
    {"A1", 0},    {"A2", 1},    {"A3", 2},    {"A4", 3},    {"A5", 4},    {"A6", 5},    {"A7", 6},
    {"A8", 7},    {"B1", 8},    {"B2", 9},    {"B3", 10},   {"B4", 11},   {"B5", 12},   {"B6", 13},
    {"B7", 14},   {"B8", 15},   {"Ain", 16},  {"Bin", 17},  {"EC A", 18}, {"EC B", 19}, {"EC C", 20},
    {"EC D", 21}, {"EC E", 22}, {"EC X", 23}, {"EC Y", 24}, {"EC Z", 25}, {"N/A", 99},
};

// The expected addresses follow one pattern on the two cascading hubs: EC X starts at 252, EC Y at
// 250, and each order above 1 takes off 2, while order 0 reads like order 1. So order 7 gives 252
// - 6 * 2 = 240 on EC X and 250 - 12 = 238 on EC Y. Elsewhere the order is ignored: A1 at order 5
// stays 252 and EC Z at order 3 stays 240.
TEST_F(HubPositionTest, AddressesComeFromTheTableAndOnEcXAndEcYFromTheCascadingOrder)
{
    // No revision is passed, so the host's default applies. It has to be one that cascades, or the
    // rows below with orders 2 to 7 on EC X and EC Y would all read 252 or 250.
    Site(ctKevo, 1);
    CHubPositionRules rules;
    rules.InitData(Data());
    // 27 rows match the 27 names in kNumbers, N/A included, and the cascading table has one row
    // for each order from 0 to 7. These are assertions because the rows below mean nothing on a
    // shorter table.
    ASSERT_EQ(rules.HubPositionTable().size(), 27u);
    ASSERT_EQ(rules.CascadingTable().size(), 8u);
    struct Row
    {
        int order;
        int hub;
        int address;
    };
    // An address of 0 does not by itself mean an unknown position: A8 and B8 give 0 although they
    // are in the table, as do N/A and the number 55, which has no row.
    const Row rows[] = {
        {0, hpB6, 225},
        {0, hpA8, 0},
        {0, hpB8, 0},
        {3, hpNA, 0},
        {3, 55, 0},
        {5, hpA1, 252},
        {0, hpECX, 252},
        {1, hpECX, 252},
        {2, hpECX, 250},
        {7, hpECX, 240},
        {0, hpECY, 250},
        {1, hpECY, 250},
        {7, hpECY, 238},
        {3, hpECZ, 240},
        // An order read from an IDB outside the table takes the position's own address.
        {8, hpECX, 252},
        {8, hpECY, 250},
        {-1, hpECX, 252},
    };
    for (const Row& row : rows)
        EXPECT_EQ(rules.GetHDLCAddress(row.order, row.hub), row.address) << row.hub << "/" << row.order;

    // Below structure revision 189 nothing cascades.
    Site(ctKevo, 1, oms_kolm_struct_rev_43_0);
    // The same rules object is initialised again, so it has to drop the cascading state of the
    // first site. Order 3 on EC X now gives 252 where it would give 248 with cascading, and order
    // 7 on EC Y gives 250 instead of 238.
    rules.InitData(Data());
    EXPECT_FALSE(rules.IsCascading());
    EXPECT_EQ(rules.GetHDLCAddress(3, hpECX), 252);
    EXPECT_EQ(rules.GetHDLCAddress(7, hpECY), 250);

    // The automation checks' names: "NA" for none and for a number the table lacks.
    EXPECT_EQ(g_hubPositionConvTableObj.ID_ToText(hpECX, CT_PLAIN_LOOKUP), "EC X");
    // The text here is "NA" without a slash, while the table's own row name is "N/A", so the two
    // cannot be compared directly.
    EXPECT_EQ(g_hubPositionConvTableObj.ID_ToText(hpNA, CT_PLAIN_LOOKUP), "NA");
    EXPECT_EQ(g_hubPositionConvTableObj.ID_ToText(55, CT_PLAIN_LOOKUP), "NA");
}

// The exclusive map as the site's hubs are wired: each position with those that share its port.
const std::map<std::string, std::set<std::string>> kExclusive = {
    {"A1", {"B1", "Ain", "Bin", "EC A"}},
    {"A2", {"B2", "EC B"}},
    {"A3", {"B3", "EC E", "EC Z"}},
    {"A4", {"B4"}},
    {"A5", {"B5", "EC D"}},
    {"A6", {"B6"}},
    {"A7", {"B7", "EC C"}},
    {"A8", {"B8"}},
    {"B1", {"A1"}},
    {"B2", {"A2"}},
    {"B3", {"A3"}},
    {"B4", {"A4"}},
    {"B5", {"A5"}},
    {"B6", {"A6"}},
    {"B7", {"A7"}},
    {"B8", {"A8"}},
    {"Ain", {"A1", "Bin"}},
    {"Bin", {"A1", "Ain"}},
    {"EC A", {"A1", "EC X", "EC Y", "EC Z"}},
    {"EC B", {"A2", "EC X", "EC Y", "EC Z"}},
    {"EC C", {"A7", "EC X", "EC Y", "EC Z"}},
    {"EC D", {"A5", "EC X", "EC Y", "EC Z"}},
    {"EC E", {"A3", "EC X", "EC Y", "EC Z"}},
    {"EC X", {"EC A", "EC B", "EC C", "EC D", "EC E"}},
    {"EC Y", {"EC A", "EC B", "EC C", "EC D", "EC E"}},
    {"EC Z", {"A3", "EC A", "EC B", "EC C", "EC D", "EC E"}},
    {"N/A", {}},
};

// The code's map is compared with kExclusive, and kExclusive is then checked for symmetry against
// itself. Together they show that the code's map is symmetric too, and a position added to one row
// of the expected table but not to its partner's fails here.
TEST_F(HubPositionTest, TheExclusiveMapHoldsEveryRowBothWays)
{
    // The map belongs to the class and no rules object is created in this test, so it is built
    // explicitly before ExclusiveWith reads it.
    CHubPositionRules::BuildExclusiveHubPositions();
    for (const auto& [name, exclusive] : kExclusive)
    {
        std::set<int> numbers;
        for (const std::string& other : exclusive)
            numbers.insert(kNumbers.at(other));
        // The sets must be equal, so a surplus neighbour fails as well as a missing one. N/A has
        // an empty row: a node without a position excludes nobody.
        EXPECT_EQ(CHubPositionRules::ExclusiveWith(kNumbers.at(name)), numbers) << name;
        for (const std::string& other : exclusive)
            EXPECT_EQ(kExclusive.at(other).count(name), 1u) << other << " against " << name;
    }
    // A node at A1 keeps B1, Ain, Bin and EC A from the others; one at EC X keeps EC A to EC E, not
    // EC Y or EC Z.
    std::set<int> used = {hpA1};
    // The count is of used positions that appear in the candidate's exclusive set, so with one
    // used position it can be 0 or 1.
    EXPECT_EQ(CHubPositionRules::CountExclusiveConflicts(used, hpAin), 1);
    EXPECT_EQ(CHubPositionRules::CountExclusiveConflicts(used, hpA2), 0);
    used = {hpECX};
    EXPECT_EQ(CHubPositionRules::CountExclusiveConflicts(used, hpECC), 1);
    EXPECT_EQ(CHubPositionRules::CountExclusiveConflicts(used, hpECY), 0);
    EXPECT_EQ(CHubPositionRules::CountExclusiveConflicts(used, hpECZ), 0);
    used = {hpA1, hpECX, hpA7};
    // EC C excludes A7, EC X, EC Y and EC Z. Of the three used positions, A7 and EC X are in that
    // set and A1 is not, which makes 2.
    EXPECT_EQ(CHubPositionRules::CountExclusiveConflicts(used, hpECC), 2) << "A7 and EC X both";
}

// The rules on a cabinet type given outright: a type of a pair the main unit decides between reads
// as the IDB's main unit says, and the station of these tests has none.
struct CabinetRules : CHubPositionRules
{
    // Set by the test before InitData, so the chosen type is in force whenever the rules ask for
    // it.
    CabinetType cabinetType = ctUnknown;
    CabinetType CabinetTypeOfCabinet0() const override { return cabinetType; }
};

// Names come out in the order of the table's rows, not sorted, so the expected strings in the
// tests have to list them in that order too. The rules need InitData first.
std::string RecommendedNames(const CHubPositionRules& rules)
{
    std::string names;
    for (const HDLC_AddressTableEntry_t& row : rules.HubPositionTable())
        if (rules.IsHubPositionRecommended(row.hubPosition))
            names += (names.empty() ? "" : ",") + std::string(row.name.GetString());
    return names;
}

// One SHU unit has its own expected list, while two and three share the other. Going from one to
// several adds A4 on ctKevoRUG, A2 and A3 on ctJokaRUS, and A2 to A4 on ctKevo; on ctLafe and the
// ctKixa pair nothing changes.
TEST_F(HubPositionTest, RecommendationsFollowTheCabinetTypeAndTheNumberOfShuUnits)
{
    struct Row
    {
        std::vector<int> cabinetTypes;
        const char* oneShu;
        const char* severalShus;
    };
    const Row rows[] = {
        {{ctLafe}, "EC A,EC B,EC X,EC Y", "EC A,EC B,EC X,EC Y"},
        {{ctKixaRUS, ctKixaRUG}, "EC A,EC D", "EC A,EC D"},
        {{ctKevoRUG, ctKevoRUS}, "A2,A3,A5,A6,A7,B1", "A2,A3,A4,A5,A6,A7,B1"},
        {{ctKusi}, "A2,A3,A5,A6,A7,B1,B2", "A2,A3,A4,A5,A6,A7,B1,B2"},
        {{ctJokaRUS, ctJokaRUG, ctKaluRUS, ctKaluRUG, ctJufeRUS, ctJufeRUG},
         "A5,A6,A7,B1",
         "A2,A3,A5,A6,A7,B1"},
        {{ctKevo, ctJiruRUS, ctJiruRUG, ctKoru}, "A5,A6,A7,B1", "A2,A3,A4,A5,A6,A7,B1"},
    };
    // Collects the types that were run. Being a set, it counts a type listed twice once, so the
    // size check at the end shows that 16 different types were covered.
    std::set<int> covered;
    for (const Row& row : rows)
        for (int cabinetType : row.cabinetTypes)
        {
            covered.insert(cabinetType);
            for (int shus : {1, 2, 3})
            {
                // The site is ctKevo for each row, and just its number of SHU units matters here.
                // The cabinet type under test comes from the override in CabinetRules.
                Site(ctKevo, shus);
                CabinetRules rules;
                rules.cabinetType = CabinetType(cabinetType);
                rules.InitData(Data());
                EXPECT_EQ(RecommendedNames(rules), shus == 1 ? row.oneShu : row.severalShus)
                    << "cabinet type " << cabinetType << ", " << shus << " SHU units";
            }
        }
    EXPECT_EQ(covered.size(), 16u) << "cabinet types 48 to 63";
}

// A unit is excused by its type and position together. With two SHUs on ctKevo a PDU at A2 does
// not block, but a PSU there does.
TEST_F(HubPositionTest, ASupportSystemUnitBlocksItsPositionUnlessTheSitesShuCountOrCabinetTypeExcusesIt)
{
    struct Row
    {
        int cabinetType;
        int shus;
        FuncType unit;
        int hub;
        bool blocks;
    };
    // The excuses by cabinet type hold apart from the SHU count: with four SHUs a PDU at A2 blocks
    // on ctKevo but not on ctKevoRUS. The excuses by count do not carry over from one count to
    // another, as a PSU at A3 is let through with two SHUs and blocks with four.
    const Row rows[] = {
        {ctKevo, 2, ftPDU, hpA2, false},    {ctKevo, 2, ftPSU, hpA2, true},
        {ctKevo, 2, ftPSU, hpA3, false},    {ctKevo, 2, ftPSU, hpA4, false},
        {ctKevo, 2, ftBFU, hpA5, false},    {ctKevo, 2, ftPSU, hpA5, true},
        {ctKevo, 2, ftBFU, hpA3, true},     {ctKevo, 2, ftPSU, hpB1, true},
        {ctKevo, 3, ftPSU, hpA2, false},    {ctKevo, 3, ftPDU, hpA2, false},
        {ctKevo, 3, ftPSU, hpB1, false},    {ctKevo, 3, ftBFU, hpA4, false},
        {ctKevo, 3, ftPSU, hpA6, false},    {ctKevo, 3, ftPSU, hpA7, false},
        {ctKevo, 3, ftBFU, hpA6, true},     {ctKevo, 3, ftPDU, hpA3, true},
        {ctKevo, 1, ftPDU, hpA2, true},     {ctKevo, 4, ftPDU, hpA2, true},
        {ctKevo, 4, ftPSU, hpA3, true},     {ctKevoRUG, 1, ftPDU, hpA2, false},
        {ctKevoRUG, 1, ftPSU, hpA3, false}, {ctKevoRUG, 1, ftPSU, hpA2, true},
        {ctKevoRUS, 4, ftPDU, hpA2, false}, {ctKevoRUS, 4, ftBFU, hpA5, true},
        {ctKevo, 3, ftSCU, hpA2, true},
    };
    for (const Row& row : rows)
    {
        Site(row.cabinetType, row.shus);
        // The host's state outlives a row, so the previous row's node and units are cleared; a
        // unit left behind would go on blocking its position.
        node = {};
        units = {};
        // The own node takes no position, so a missing row can be put down to the unit alone.
        Own(hpNA);
        Unit(row.unit, row.hub);
        CHubPositionRules rules;
        rules.InitData(Data());
        std::vector<const HDLC_AddressTableEntry_t*> offered;
        // The fourth flag asks for every position, recommended or not. Without it B1 or A4 could
        // be missing because of the recommendations, and the test would take that for a block.
        rules.GetAvailableHubPositions(offered, false, false, false, true, false);
        const bool there =
            std::any_of(offered.begin(), offered.end(),
                        [&](const HDLC_AddressTableEntry_t* r) { return r->hubPosition == row.hub; });
        EXPECT_EQ(there, !row.blocks) << "cabinet type " << row.cabinetType << ", " << row.shus
                                      << " SHUs, unit " << int(row.unit) << " at " << row.hub;
    }
}

TEST_F(HubPositionTest, EachCallerGetsThePositionsItsFlagsOffer)
{
    // Two SHUs on a cabinet of SHU type 1: A2 to A7 and B1 recommended.
    Site(ctKevo, 2);
    // Of the recommended A2 to A7 and B1, the own node takes A5 and the external nodes take A2 and
    // A6. That leaves A3, A4, A7 and B1 as the base list; each flag below adds to it.
    Own(hpA5);
    External(hpA2);
    External(hpA6);
    CHubPositionRules rules;
    rules.InitData(Data());
    // Each call starts with an empty vector, and the returned count is checked against the number
    // of rows it received.
    auto offered = [&](bool own, bool external, bool unit, bool all, bool counting)
    {
        std::vector<const HDLC_AddressTableEntry_t*> rows;
        const int count = rules.GetAvailableHubPositions(rows, own, external, unit, all, counting);
        EXPECT_EQ(count, int(rows.size()));
        return Names(rows);
    };
    EXPECT_EQ(offered(true, false, false, false, false), "A3,A4,A5,A7,B1") << "own page";
    // The external flag gives back the selected node's position, so without a selection it changes
    // nothing.
    EXPECT_EQ(offered(true, true, false, false, false), "A3,A4,A5,A7,B1") << "start check, no node selected";
    EXPECT_EQ(offered(false, false, false, false, false), "A3,A4,A7,B1") << "new node";
    // Index 0 is the external node added first, the one at A2. A6 belongs to the second one and
    // stays taken.
    Select(0);
    EXPECT_EQ(offered(false, true, false, false, false), "A2,A3,A4,A7,B1") << "external page: its own A2";
    EXPECT_EQ(offered(true, true, false, false, false), "A2,A3,A4,A5,A7,B1") << "start check";
    // Counting: the externals' positions count as free, the own one does not.
    EXPECT_EQ(offered(false, true, true, false, true), "A2,A3,A4,A6,A7,B1");
    all = 1;
    // 27 rows less N/A, A5, A2 and A6 leave these 23. A2 is missing although its node is selected,
    // because the external flag is off. The exclusive map plays no part in this call: B5 shares a
    // port with the own A5 and is still listed.
    EXPECT_EQ(offered(false, false, false, true, false),
              "A1,A3,A4,A7,A8,B1,B2,B3,B4,B5,B6,B7,B8,Ain,Bin,EC A,EC B,EC C,EC D,EC E,EC X,EC Y,EC Z")
        << "every row but N/A, the own and the taken";

    // A support-system unit blocks its position but for the selected unit's.
    Unit(ftSCU, hpA4);
    // InitData is not called again after the unit is added, yet A4 must disappear. The rules
    // therefore have to follow the host's current data at each call, as they do for the changes
    // further down.
    EXPECT_EQ(offered(false, false, false, false, false), "A3,A7,B1");
    selectedUnit = hpA4;
    EXPECT_EQ(offered(false, true, true, false, false), "A2,A3,A4,A7,B1");
    // Counting brings back A6, held by an external node, but drops A4 even though its unit is the
    // selected one.
    EXPECT_EQ(offered(false, true, true, false, true), "A2,A3,A6,A7,B1") << "counting lets no unit through";

    // An own position that is not recommended is remembered, not offered; with every position on it is
    // offered.
    units = {};
    // Moving the own node to Ain frees A5, and clearing the units frees A4, so both are back in
    // the next list.
    Own(hpAin);
    std::vector<const HDLC_AddressTableEntry_t*> rows;
    rules.GetAvailableHubPositions(rows, true, false, false, false, false);
    EXPECT_EQ(Names(rows), "A3,A4,A5,A7,B1");
    ASSERT_NE(rules.RememberedRow(), nullptr);
    EXPECT_EQ(rules.RememberedRow()->name, "Ain");
    // Emptied so that the search for Ain below can match rows of the second call alone.
    rows.clear();
    rules.GetAvailableHubPositions(rows, true, false, false, true, false);
    EXPECT_EQ(rules.RememberedRow(), nullptr);
    EXPECT_NE(Names(rows).find("Ain"), std::string::npos);
    // Ain comes last because the remembered row is added after the recommended ones; it is not
    // sorted into its place in the table.
    EXPECT_EQ(rules.HubPositionChoices(HubRequest::kOwn, false, -1).back()->name, "Ain")
        << "the own page's list gains it";
}

// The three nodes hold 252 (EC X at 1), 250 (EC X at 2) and 246 (EC Y at 3). The expected values
// below follow from these addresses.
TEST_F(HubPositionTest, OnTheCascadingHubsTheOrderDecidesWhoTakesAPositionAndItsAddress)
{
    // SHU type 2: EC A, EC B, EC X and EC Y recommended.
    Site(ctLafe, 1);
    Own(hpECX, 1);
    External(hpECX, 2);
    External(hpECY, 3);
    CHubPositionRules rules;
    rules.InitData(Data());
    std::vector<const HDLC_AddressTableEntry_t*> rows;
    rules.GetAvailableHubPositions(rows, false, false, false, false, false);
    EXPECT_EQ(Names(rows), "EC A,EC B,EC X,EC Y") << "a new node at order 0 takes nobody's place";
    // The combo rule: EC A and EC B are exclusive with the nodes at EC X and EC Y; the addresses
    // decide the rest (252, 250 and 246 are taken).
    EXPECT_EQ(Names(rules.HubPositionChoices(HubRequest::kNewNode, false, 4)), "EC Y");
    // At order 5 EC X gives 244 and EC Y 242, both free. At order 4 EC X would give 246, which the
    // external node on EC Y already holds, so EC Y with 244 was left alone.
    EXPECT_EQ(Names(rules.HubPositionChoices(HubRequest::kNewNode, false, 5)), "EC X,EC Y");
    rules.ResetRecommendedCascadingOrders(-1);
    rules.CalcRecommendedCascadingOrders(rules.OtherNodes(HubRequest::kNewNode));
    // EC X is free from order 3 (248) and EC Y from order 2 (248). The common order must be free
    // on both hubs: 3 fails on EC Y (246), 4 fails on EC X (246), and 5 is the first that passes.
    EXPECT_EQ(rules.RecommendedOrderEC_X(), 3);
    EXPECT_EQ(rules.RecommendedOrderEC_Y(), 2);
    EXPECT_EQ(rules.RecommendedOrderCommon(), 5);
    EXPECT_EQ(Names(rules.HubPositionChoices(HubRequest::kNewNode, false, -1)), "EC X,EC Y")
        << "-1 takes the common recommendation";
    // Order 4 is left out because of the node on the other hub: EC X at 4 and EC Y at 3 have the
    // same address, 246.
    EXPECT_EQ(Names(rules.CascadingOrderChoices(HubRequest::kNewNode, hpECX)), "3,5,6,7");
}

// This call judges by order number, not by address. If no other node cascades, all eight orders
// are offered; if one sits at order 0, just 0 is; otherwise 0 goes and 1 to 7 remain, less the
// orders that are used up.
TEST_F(HubPositionTest, CascadingOrdersOfferedByTheRestrictedAndTheUnrestrictedRule)
{
    Site(ctLafe, 1);
    struct Node
    {
        int hub;
        int order;
    };
    struct Row
    {
        const char* label;
        Node own;
        std::vector<Node> externals;
        HubRequest request;
        int selected; // index of the selected external node, -1 none
        const char* offered;
    };
    // An order is used up when two other nodes hold it, one on EC X and one on EC Y. A single
    // holder leaves it on offer: with EC X at 3 as the other node, 3 stays; with EC Y at 3 as
    // well, it goes. The node that asks does not count, so a selected node keeps an order it
    // shares with one other.
    const Row rows[] = {
        {"own, no node cascades: unrestricted",
         {hpECX, 2},
         {{hpA5, 0}},
         HubRequest::kOwn,
         -1,
         "0,1,2,3,4,5,6,7"},
        {"own among cascading nodes",
         {hpECX, 2},
         {{hpECX, 3}, {hpECY, 3}},
         HubRequest::kOwn,
         -1,
         "1,2,4,5,6,7"},
        {"own at order 0 ends the list", {hpECX, 0}, {{hpECY, 0}}, HubRequest::kOwn, -1, "0"},
        {"a new node beside one at order 0", {hpA1, 0}, {{hpECX, 0}}, HubRequest::kNewNode, -1, "0"},
        {"a new node, nothing cascades", {hpA1, 0}, {{hpA5, 0}}, HubRequest::kNewNode, -1, "0,1,2,3,4,5,6,7"},
        {"the only cascading node selected",
         {hpA1, 0},
         {{hpECX, 2}},
         HubRequest::kExternal,
         0,
         "0,1,2,3,4,5,6,7"},
        {"the selected among others",
         {hpA1, 0},
         {{hpECX, 2}, {hpECX, 3}},
         HubRequest::kExternal,
         0,
         "1,2,3,4,5,6,7"},
        {"an order two others share",
         {hpA1, 0},
         {{hpECX, 2}, {hpECX, 3}, {hpECY, 3}},
         HubRequest::kExternal,
         0,
         "1,2,4,5,6,7"},
        {"the selected keeps its shared order",
         {hpA1, 0},
         {{hpECX, 2}, {hpECX, 3}, {hpECY, 3}},
         HubRequest::kExternal,
         1,
         "1,2,3,4,5,6,7"},
        {"own cascades, the selected node alone",
         {hpECX, 4},
         {{hpECY, 1}},
         HubRequest::kExternal,
         0,
         "1,2,3,4,5,6,7"},
    };
    for (const Row& row : rows)
    {
        // Site runs once, before the loop, so each row has to undo the nodes, orders and selection
        // of the row before. The placeholder stands for no selected node.
        node = {};
        cascading = {};
        selected = &placeholder;
        selectedOrder = -1;
        Own(row.own.hub, row.own.order);
        for (const Node& external : row.externals)
            External(external.hub, external.order);
        // Comes after the external nodes are added, because the index refers to them.
        if (row.selected >= 0)
            Select(row.selected);
        CHubPositionRules rules;
        rules.InitData(Data());
        std::vector<const Cascading_Order_t*> orders;
        // A new node is the request for which both flags are false.
        rules.GetAvailableCascadingOrders(orders, row.request == HubRequest::kOwn,
                                          row.request == HubRequest::kExternal);
        EXPECT_EQ(Names(orders), row.offered) << row.label;
    }
}

TEST_F(HubPositionTest, RecommendedOrdersAreTheFirstFreeOnEachHubAndOnBoth)
{
    Site(ctLafe, 1);
    Own(hpB1);
    External(hpECX, 2);
    External(hpECX, 3);
    CHubPositionRules rules;
    rules.InitData(Data());
    // Here the choice is made for one hub by address, so a single holder is enough to remove 2 and
    // 3. GetAvailableCascadingOrders would still offer them, since each could be free on EC Y.
    EXPECT_EQ(Names(rules.CascadingOrderChoices(HubRequest::kNewNode, hpECX)), "1,4,5,6,7")
        << "EC X 2 and 3 used leave 1 and 4 to 7";
    struct Row
    {
        const char* label;
        std::vector<HubNodeEntry> used;
        int onX, onY, common;
    };
    // Fills a hub with orders 1 to 7. Order 0 is left out because it has the same address as order
    // 1 and would make the set one at order zero.
    auto orders = [](int hub)
    {
        std::vector<HubNodeEntry> entries;
        for (int order = 1; order < 8; ++order)
            entries.push_back({hub, order});
        return entries;
    };
    // With EC X at 2 and 3, the addresses 250 and 248 are taken: EC X is free at 1, EC Y first at
    // 3 (246), and both at 4 (246 and 244). A full EC X covers 252 to 240, which leaves EC Y just
    // order 7 (238). If one hub has nothing free, the common order is that of the other.
    const Row rows[] = {
        {"EC X 2 and 3", {{hpB1, 0}, {hpECX, 2}, {hpECX, 3}}, 1, 3, 4},
        {"EC X full: EC Y's", orders(hpECX), -1, 7, 7},
        {"EC Y full: EC X's", orders(hpECY), 1, -1, 1},
        {"nothing used", {}, 1, 1, 1},
    };
    for (const Row& row : rows)
    {
        // One rules object serves all rows, so the previous row's results are reset first. -1 is
        // also what a full hub is expected to show.
        rules.ResetRecommendedCascadingOrders(-1);
        rules.CalcRecommendedCascadingOrders(row.used);
        EXPECT_EQ(rules.RecommendedOrderEC_X(), row.onX) << row.label;
        EXPECT_EQ(rules.RecommendedOrderEC_Y(), row.onY) << row.label;
        EXPECT_EQ(rules.RecommendedOrderCommon(), row.common) << row.label;
    }
    // Order 2 at EC X and order 1 at EC Y share the address 250.
    EXPECT_TRUE(rules.IsHDLCAddressUsed({{hpECX, 2}}, hpECY, 1));
    // The same order number on the other hub is no clash, since EC Y at order 2 has 248 and not
    // 250.
    EXPECT_FALSE(rules.IsHDLCAddressUsed({{hpECX, 2}}, hpECY, 2));

    // What the collected nodes say: one at order 0 or none cascading sets all three to 0.
    using Use = CHubPositionRules::CascadeUse;
    // One node at order 0 outweighs the other that cascades properly at order 1.
    EXPECT_EQ(rules.RecommendFrom({{hpECX, 1}, {hpECY, 0}}), Use::kAtOrderZero);
    EXPECT_EQ(rules.RecommendedOrderCommon(), 0);
    // The order 3 at B2 does not count, because B2 is not a cascading hub.
    EXPECT_EQ(rules.RecommendFrom({{hpA1, 0}, {hpB2, 3}}), Use::kNone);
    EXPECT_EQ(rules.RecommendedOrderEC_X(), 0);
    EXPECT_EQ(rules.RecommendFrom({{hpECX, 1}, {hpECX, 2}}), Use::kInUse);
    EXPECT_EQ(rules.RecommendedOrderEC_X(), 3);
    EXPECT_EQ(rules.RecommendedOrderEC_Y(), 2);
    EXPECT_EQ(rules.RecommendedOrderCommon(), 3);
}

// The address of a node as the hubs give it, written out for the property below.
int AddressOf(int hub, int order)
{
    // Written out by hand so that the property does not lean on the rules' own calculation. From
    // order 1 on, EC Y at n equals EC X at n + 1, which is how nodes on different hubs can
    // collide.
    static const int kX[8] = {252, 252, 250, 248, 246, 244, 242, 240};
    static const int kY[8] = {250, 250, 248, 246, 244, 242, 240, 238};
    // The range check keeps the index inside the array; any other order falls through to the
    // position's own address, as the rules do.
    if (hub == hpECX && order >= 0 && order < 8)
        return kX[order];
    if (hub == hpECY && order >= 0 && order < 8)
        return kY[order];
    for (const auto& row : velk::constants::kHubPositions)
        if (row.number == hub)
            return row.code;
    return 0;
}

// Two cabinet types, 150 trials and three requests make 900 lists of choices. The nodes already
// placed may clash with one another; the property covers just the positions offered next to them.
TEST_F(HubPositionTest, EveryPositionTheComboRuleLeavesConflictsWithNoOtherNode)
{
    std::map<int, std::string> names;
    for (const auto& [name, number] : kNumbers)
        names[number] = name;
    // A fixed seed makes the same build draw the same sets, so the trial number in a failure
    // message is enough to find the case again.
    std::mt19937 random(20261229);
    // N/A is among the candidates, so the own node or an external one may be without a position.
    const std::vector<int> hubs = []
    {
        std::vector<int> all;
        for (const auto& [name, number] : kNumbers)
            all.push_back(number);
        return all;
    }();
    int checked = 0;
    for (int cabinetType : {int(ctKevo), int(ctLafe)})
    {
        Site(cabinetType, 2);
        for (int trial = 0; trial < 150; ++trial)
        {
            node = {};
            cascading = {};
            selected = &placeholder;
            selectedOrder = -1;
            // The same value goes to HubPositionChoices as an argument below, so the host's
            // setting and the argument agree.
            all = BYTE(random() % 2);
            Own(hubs[random() % hubs.size()], int(random() % 8));
            const int externals = int(random() % 8);
            for (int i = 0; i < externals; ++i)
                External(hubs[random() % hubs.size()], int(random() % 8));
            // Without external nodes the first test stops the evaluation, which also keeps the
            // modulo from dividing by zero.
            if (externals > 0 && random() % 2 == 0)
                Select(int(random() % externals));
            CHubPositionRules rules;
            rules.InitData(Data());
            for (HubRequest request : {HubRequest::kOwn, HubRequest::kExternal, HubRequest::kNewNode})
            {
                // Gives -1 to 7, where -1 asks for the common recommendation.
                const int order = int(random() % 9) - 1;
                const HubNodeEntries others = rules.OtherNodes(request);
                // For -1 the choices go by the common recommendation, so the addresses have to be
                // worked out with that order. AddressOf would take -1 itself as outside the range
                // and answer with the position's own address.
                const int used = order == -1 ? rules.RecommendedOrderCommon() : order;
                for (const HDLC_AddressTableEntry_t* row : rules.HubPositionChoices(request, all != 0, order))
                {
                    const std::string& name = names.at(row->hubPosition);
                    for (const HubNodeEntry& other : others)
                    {
                        EXPECT_EQ(kExclusive.at(name).count(names.at(other.hubPosition)), 0u)
                            << name << " beside " << names.at(other.hubPosition) << ", trial " << trial;
                        // Needed beside the exclusive check, because EC X and EC Y do not exclude
                        // each other and can still give the same address, as at orders 2 and 1.
                        EXPECT_NE(AddressOf(row->hubPosition, used),
                                  AddressOf(other.hubPosition, other.cascadingOrder))
                            << name << " at order " << used << " beside " << names.at(other.hubPosition)
                            << ", trial " << trial;
                    }
                    ++checked;
                }
            }
        }
    }
    // Empty lists would let the loops pass without checking anything, so a minimum number of
    // offered rows is demanded.
    EXPECT_GT(checked, 300) << "the random sets leave rows to check";
}

} // namespace
