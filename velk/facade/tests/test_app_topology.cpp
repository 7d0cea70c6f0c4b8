// The unit topology through the facade, on the real kolm holding an IDB whose main units carry the
// dependency ways the tests give them.
#include "station_fixture.h"

#include "velk/facade/read_hold.h"

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

namespace
{

using facade_test::StationAppTest;
using Bytes = idb_builder::Bytes;

struct TopologyImages : IdbTest
{
    using IdbTest::DependencyWays;
    using IdbTest::ElementData;
    using IdbTest::WithUnitElements;
};

constexpr FuncType kCDU = static_cast<FuncType>(4);
constexpr FuncType kFU = static_cast<FuncType>(65);
constexpr FuncType kBattery = static_cast<FuncType>(13);
constexpr FuncType kAntenna = static_cast<FuncType>(47);
constexpr FuncType kPfwdCable = static_cast<FuncType>(25);
constexpr FuncType kPrefCable = static_cast<FuncType>(26);

using Ids = std::vector<std::pair<int, int>>;

Ids ToIds(const CArray<FuncId, FuncId>& units)
{
    Ids ids;
    for (INT_PTR i = 0; i < units.GetSize(); ++i)
        ids.emplace_back(units[i].funcType, units[i].instance);
    return ids;
}

// Two energy control units, the second with the battery on way 11; two transceivers that share the
// CDU and the antenna, each with its own PFWD cable.
const std::vector<idb_builder::Unit> kUnits = {
    {dbh_MainFunction, 1, ftECU, 0},       {dbh_MainFunction, 2, ftECU, 1},
    {dbh_MainFunction, 3, ftTRX, 0},       {dbh_MainFunction, 4, ftTRX, 1},
    {dbh_MainFunction, 5, ftDX, 0},        {dbh_SubFunction, 1, kCDU, 0},
    {dbh_SubFunction, 2, kFU, 0},          {dbh_PassiveFunction, 1, kAntenna, 0},
    {dbh_PassiveFunction, 2, kBattery, 0}, {dbh_CableFunction, 1, kPfwdCable, 0},
    {dbh_CableFunction, 2, kPfwdCable, 1}, {dbh_CableFunction, 3, kPrefCable, 0},
};
constexpr std::array<BYTE, 2> kCduItem = {'S', 1};
constexpr std::array<BYTE, 2> kFuItem = {'S', 2};
constexpr std::array<BYTE, 2> kAntennaItem = {'P', 1};
constexpr std::array<BYTE, 2> kBatteryItem = {'P', 2};

class TopologyTest : public StationAppTest
{
protected:
    static Bytes StationImage()
    {
        idb_builder::ImageRequest request;
        request.units = kUnits;
        return TopologyImages::WithUnitElements(
            request, {TopologyImages::DependencyWays(1, {{12, {kCduItem}}}),
                      TopologyImages::DependencyWays(2, {{10, {kCduItem}}, {11, {kBatteryItem}}}),
                      TopologyImages::DependencyWays(3, {{1, {kCduItem, kFuItem, kAntennaItem}},
                                                         {2, {kAntennaItem}},
                                                         {4, {kCduItem, {'C', 1}, kFuItem}},
                                                         {5, {kCduItem, {'C', 3}}}}),
                      TopologyImages::DependencyWays(
                          4, {{1, {kCduItem, kAntennaItem}}, {4, {kCduItem, {'C', 2}}}, {5, {kCduItem}}}),
                      TopologyImages::DependencyWays(5, {})});
    }

    void OpenStation()
    {
        NewApp();
        CString path(File(StationImage(), "topology.dbb").c_str());
        ASSERT_EQ(app->OpenIDB(path, 0, false), srOK);
    }
};

TEST_F(TopologyTest, WaysInPathOrderAndTheUnitsTheyPassThrough)
{
    OpenStation();
    CArray<FuncId, FuncId> units;
    units.Add(FuncId{ftDX, 9});
    EXPECT_EQ(app->GetDependencyWay(ftTRX, 0u, dwTX, units), srOK);
    EXPECT_EQ(ToIds(units), (Ids{{0, 9}, {4, 0}, {65, 0}, {47, 0}}));
    EXPECT_EQ(app->GetDependencyWay(ftTRX, 0u, dwRXB, units), srCancel);
    EXPECT_EQ(units.GetSize(), 4);

    // Only the CDUs, antennas, DUs, FUs and CUs.
    units.RemoveAll();
    EXPECT_EQ(app->GetDependentRUs(ftTRX, 0, dwPFWD, units), srOK);
    EXPECT_EQ(ToIds(units), (Ids{{4, 0}, {65, 0}}));

    CArray<FuncId, const FuncId&> mains;
    CArray<DepWayID, const DepWayID&> ways;
    EXPECT_TRUE(app->GetDependencyWaysForRU(kAntenna, 0, mains, ways));
    ASSERT_EQ(mains.GetSize(), 3);
    EXPECT_EQ(mains[0].instance, 0);
    EXPECT_EQ(ways[0], dwTX);
    EXPECT_EQ(ways[1], dwRXA);
    EXPECT_EQ(mains[2].instance, 1);
    EXPECT_EQ(ways[2], dwTX);
    mains.RemoveAll();
    ways.RemoveAll();
    EXPECT_FALSE(app->GetDependencyWaysForRU(kBattery, 0, mains, ways)); // only on a battery way

    // Once per transmit way through the antenna.
    CArray<FuncId, FuncId> antennas;
    EXPECT_EQ(app->GetTX_Funcs(kAntenna, antennas), srOK);
    EXPECT_EQ(ToIds(antennas), (Ids{{47, 0}, {47, 0}}));

    EXPECT_EQ(app->GetDepwayState(ftTRX, 0, dwTX), 3);
    EXPECT_EQ(app->GetDepwayState(ftTRX, 0, dwRXB), 0);

    // Without an IDB the antennas cannot be listed: an error, not an empty success.
    NewApp();
    antennas.RemoveAll();
    EXPECT_EQ(app->GetTX_Funcs(kAntenna, antennas), srError);
    EXPECT_EQ(antennas.GetSize(), 0);
    TakeQuit();
}

// A read hold answers each way and each list of dependent main units as they were first read, also
// to a caller that appends; once the last hold goes, an IDB opened anew is read again.
TEST_F(TopologyTest, AReadHoldKeepsItsAnswersUntilItEnds)
{
    OpenStation();
    const auto wayOfTRX0 = [this](DepWayID way, ServiceResult expected)
    {
        CArray<FuncId, FuncId> units;
        units.Add(FuncId{ftDX, 9});
        EXPECT_EQ(app->GetDependencyWay(ftTRX, 0u, BYTE(way), units), expected);
        return ToIds(units);
    };
    const auto mainsOf = [this](FuncType funcType)
    {
        CArray<FuncId, FuncId> mains;
        mains.Add(FuncId{ftDX, 9});
        EXPECT_EQ(app->GetDependentMainRU(funcType, 0u, mains), srOK);
        return ToIds(mains);
    };
    {
        const CReadHold hold;
        const CReadHold inner;
        for (int pass = 0; pass < 2; ++pass)
        {
            SCOPED_TRACE(pass);
            EXPECT_EQ(wayOfTRX0(dwTX, srOK), (Ids{{0, 9}, {4, 0}, {65, 0}, {47, 0}}));
            EXPECT_EQ(wayOfTRX0(dwRXB, srCancel), (Ids{{0, 9}}));
            EXPECT_EQ(mainsOf(kPfwdCable), (Ids{{1, 0}}));
            EXPECT_EQ(mainsOf(kAntenna), (Ids{{1, 0}, {1, 1}}));
        }
    }
    // TRX 0 now reaches the antenna alone, and no cable.
    idb_builder::ImageRequest request;
    request.units = kUnits;
    const Bytes changed =
        TopologyImages::WithUnitElements(request, {TopologyImages::DependencyWays(3, {{1, {kAntennaItem}}}),
                                                   TopologyImages::DependencyWays(5, {})});
    CString path(File(changed, "changed.dbb").c_str());
    ASSERT_EQ(app->OpenIDB(path, 0, false), srOK);
    const CReadHold hold;
    EXPECT_EQ(wayOfTRX0(dwTX, srOK), (Ids{{0, 9}, {47, 0}}));
    EXPECT_EQ(mainsOf(kPfwdCable), (Ids{}));
}

// The lists a hold keeps, asked in any order: each key answers its own result and units, appended to
// what the caller holds; a key kept already keeps its first list; a cleared store answers none, and
// keeps anew as many lists as a list writer's hold asks.
TEST(ReadHoldLists, EachKeyAnswersItsOwnListWhateverTheOrderKept)
{
    using Key = std::tuple<int, unsigned int, BYTE>;
    CReadHold::UnitLists<Key> lists;
    const auto unitsOf = [](const Key& key)
    {
        std::vector<FuncId> units;
        for (BYTE n = 0; n < BYTE(std::get<2>(key) % 4); ++n)
            units.push_back(FuncId{FuncType(std::get<0>(key)), BYTE(std::get<1>(key) + n)});
        return units;
    };
    const auto keys = [](int count)
    {
        std::vector<Key> all;
        for (int n = 0; n < count; ++n)
            all.emplace_back((n * 7) % 13, unsigned((n * 5) % 3), BYTE(5 - n % 5));
        return all;
    };
    const auto keep = [&](const std::vector<Key>& all)
    {
        for (const Key& key : all)
        {
            const std::vector<FuncId> units = unitsOf(key);
            lists.Keep(key, std::get<2>(key) == 3 ? srCancel : srOK, units.data(), units.size());
        }
    };
    const auto expectKept = [&](const std::vector<Key>& all)
    {
        for (const Key& key : all)
        {
            SCOPED_TRACE(::testing::Message()
                         << std::get<0>(key) << ":" << std::get<1>(key) << ":" << int(std::get<2>(key)));
            const auto* list = lists.Find(key);
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->result, std::get<2>(key) == 3 ? srCancel : srOK);
            CArray<FuncId, FuncId> units;
            units.Add(FuncId{ftDX, 9});
            lists.AppendTo(*list, units);
            std::vector<FuncId> expected = {FuncId{ftDX, 9}};
            const std::vector<FuncId> own = unitsOf(key);
            expected.insert(expected.end(), own.begin(), own.end());
            EXPECT_EQ(units.vector(), expected);
        }
    };
    keep(keys(40));
    expectKept(keys(40));
    const FuncId other{ftDX, 1};
    lists.Keep(keys(1)[0], srError, &other, 1);
    expectKept(keys(1));
    EXPECT_EQ(lists.Find(Key{99, 0u, 1}), nullptr);

    lists.Clear();
    EXPECT_EQ(lists.Find(keys(1)[0]), nullptr);
    std::vector<Key> many;
    for (int n = 0; n < 1000; ++n)
        many.emplace_back(n % 31, unsigned(n / 31), BYTE(1 + n % 5));
    std::reverse(many.begin(), many.end());
    keep(many);
    expectKept(many);
}

// A read hold keeps the structure revision once read without an error: a read that failed is made
// again, and an IDB opened while the hold lives is not seen until the last hold goes.
TEST_F(TopologyTest, AReadHoldKeepsTheRevisionOnlyOnceReadSoundly)
{
    NewApp();
    const auto revisionFile = [this](OMS_kolm_struct_rev_type rev, const char* name)
    {
        idb_builder::ImageRequest request;
        request.rev = rev;
        request.units = kUnits;
        return CString(File(TopologyImages::WithUnitElements(request, {}), name).c_str());
    };
    {
        const CReadHold hold;
        {
            // A list writer holds its reads inside its own call. No IDB yet: the read fails, and is
            // not kept.
            VELK_TRACE_FUNCTION("writer");
            EXPECT_EQ(app->GetStructRev(), NO_STRUCT_REV);
        }
        ClearErrorStatus();
        TakeQuit();
        VELK_TRACE_FUNCTION("writer");
        CString newest = revisionFile(oms_kolm_struct_rev_55_0, "r55.dbb");
        ASSERT_EQ(app->OpenIDB(newest, 0, false), srOK);
        const StructRev first = app->GetStructRev();
        EXPECT_EQ(first, ConvertStructRev(oms_kolm_struct_rev_55_0));
        CString older = revisionFile(oms_kolm_struct_rev_36_0, "r181.dbb");
        ASSERT_EQ(app->OpenIDB(older, 0, false), srOK);
        EXPECT_EQ(app->GetStructRev(), first);
    }
    EXPECT_EQ(app->GetStructRev(), ConvertStructRev(oms_kolm_struct_rev_36_0));
}

TEST_F(TopologyTest, BatteryOnTheSecondEnergyControlUnitsWay11)
{
    OpenStation();
    BYTE unit = 99;
    EXPECT_EQ(app->GetEC_Instance(0, unit), srOK);
    EXPECT_EQ(unit, 1);
    unit = 99;
    EXPECT_EQ(app->GetEC_Instance(1, unit), srError);
    EXPECT_EQ(unit, 99);
}

TEST_F(TopologyTest, CDU_PowerSupervisionListsASharedCDUOnce)
{
    Connect(facade_test::Idb::e1, facade_test::kConnectedNoIdb);
    model.SetImage(StationImage());
    ASSERT_EQ(app->ReadIDB(), srOK);
    ASSERT_EQ(app->GetVelk_State(), facade_test::kConnected);
    EXPECT_EQ(app->SetCDU_PowerSupervision(kCDU, 0, 1), srOK);
    // Request 21: on, the number of units, then each unit's FuncType and instance.
    const Bytes request = LastRequest();
    const Bytes units = {1, 5, 4, 0, 25, 0, 65, 0, 26, 0, 25, 1};
    ASSERT_GE(request.size(), units.size());
    EXPECT_EQ(Bytes(request.end() - long(units.size()), request.end()), units);
}

TEST_F(TopologyTest, PackedWayListsAreReadBackByTheStationLibrary)
{
    const Bytes packed = []
    {
        std::vector<Kolm_DepListEntry> entries(2);
        entries[0] = {ftTRX, 0, {1, 4}};
        entries[1] = {ftTRX, 1, {5}};
        void* list = Kolm_PackDepList(entries);
        const auto* bytes = static_cast<const BYTE*>(list);
        Bytes copy(bytes, bytes + 1 + 2 * kDepListEntryHead + 3);
        free(list);
        return copy;
    }();
    Bytes expected(1 + 2 * kDepListEntryHead + 3, 0);
    expected[0] = 2;
    expected[1] = 1; // FuncType 1, little-endian
    expected[9] = 2; // two ways
    expected[13] = 1;
    expected[14] = 4;
    expected[15] = 1;
    expected[19] = 1; // the second entry's instance
    expected[23] = 1;
    expected[27] = 5;
    EXPECT_EQ(packed, expected);
    EXPECT_EQ(Kolm_PackDepList(std::vector<Kolm_DepListEntry>(256)), nullptr);

    // The facade's lists reach the IDB: a transceiver's receive way becomes prepared.
    OpenStation();
    ASSERT_EQ(app->GetDepwayState(ftTRX, 0, dwRXA), 3);
    DepWay receive;
    receive.instance = 0;
    receive.wayIds.Add(0x0100 | dwRXA); // only the low byte is the way
    CArray<DepWay*, DepWay*> expectedWays;
    CArray<DepWay*, DepWay*> preparedWays;
    preparedWays.Add(&receive);
    EXPECT_EQ(app->SetDepwayState(ftTRX, expectedWays, preparedWays), srOK);
    EXPECT_EQ(app->GetDepwayState(ftTRX, 0, dwRXA), 2);
}

TEST_F(TopologyTest, NamesAndPositions)
{
    OpenStation();
    struct Case
    {
        const char* stored;
        const char* shown;
    } const cases[] = {{"R_SX", "R_SX"}, {"KAVU_21_B", "KAVU 21"}, {"RUS_01", "RUS 01"}};
    for (const Case& c : cases)
    {
        ASSERT_EQ(app->SetRU_Name(ftTRX, 0, c.stored), srOK);
        CString name;
        EXPECT_EQ(app->GetRU_Name(ftTRX, 0, name, 0, CString()), srOK);
        EXPECT_EQ(std::string(name.GetString()), c.shown);
    }

    Position position;
    position.cabinet = 1;
    position.rackPosition = 2;
    position.shelf = 3;
    position.slot = 4;
    EXPECT_EQ(app->SetPosition(ftTRX, 1, &position), srOK);
    Position read;
    app->GetPosition(ftTRX, 1, read);
    EXPECT_EQ(read.cabinet, 1);
    EXPECT_EQ(read.rackPosition, 2);
    EXPECT_EQ(read.shelf, 3);
    EXPECT_EQ(read.slot, 4);
}

// Radio units at positions 0 to 5 (three expected, three prepared) and the REGs of each case.
class RadioGroupTest : public StationAppTest
{
protected:
    void OpenWithGroups(const std::vector<std::vector<int>>& groups)
    {
        idb_builder::ImageRequest request;
        for (int i = 0; i < 6; ++i)
            request.units.push_back(
                {dbh_MainFunction, i + 1, ftRUS, static_cast<BYTE>(i), i < 3 ? 'E' : 'P'});
        NewApp();
        CString path(File(idb_builder::Build(request).image, "radio.dbb").c_str());
        ASSERT_EQ(app->OpenIDB(path, 0, false), srOK);
        REG_ConfigurationType reg;
        reg.noOfGroups = static_cast<DWORD>(groups.size());
        for (std::size_t g = 0; g < groups.size(); ++g)
        {
            reg.groups[g].noOfUnits = static_cast<DWORD>(groups[g].size());
            for (std::size_t m = 0; m < groups[g].size(); ++m)
                reg.groups[g].units[m] = FuncId{ftRUS, static_cast<BYTE>(groups[g][m])};
        }
        ASSERT_EQ(app->SetKolm_REG_Configuration(reg), srOK);
    }

    std::vector<int> Numbers()
    {
        std::vector<int> numbers;
        for (int position = 0; position < 6; ++position)
            numbers.push_back(app->GetRESequenceNumber(position));
        return numbers;
    }
};

TEST_F(RadioGroupTest, MembersOfOneGroupShareANumber)
{
    struct Case
    {
        std::vector<std::vector<int>> groups;
        std::vector<int> numbers;
    } const cases[] = {
        {{}, {0, 1, 2, 3, 4, 5}},
        {{{2, 3}}, {0, 1, 2, 2, 3, 4}},
        {{{1, 2}, {4, 5}}, {0, 1, 1, 2, 3, 3}},
        {{{1, 3}}, {0, 1, 2, 1, 3, 4}},
        {{{5, 9}}, {0, 1, 2, 3, 4, 5}}, // 9 names no radio unit
    };
    for (const Case& c : cases)
    {
        OpenWithGroups(c.groups);
        EXPECT_EQ(Numbers(), c.numbers) << c.groups.size();
    }
    EXPECT_EQ(app->GetRESequenceNumber(6), -1);
}

TEST_F(RadioGroupTest, TheLaterGroupWins)
{
    OpenWithGroups({{1, 2}, {2, 3}});
    int index = -2;
    EXPECT_TRUE(app->GetContainingREG_Instance(ftRUS, 2, index));
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(app->GetContainingREG_Instance(ftRUS, 1, index));
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(app->GetContainingREG_Instance(ftRUS, 5, index));
    EXPECT_EQ(index, -1);
}

} // namespace
