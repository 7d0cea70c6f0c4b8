// The station object's station-wide operations: the gates in front of the facade, the values read
// from the Quil link's monitors, the TNOM text and the alarm inlets as flags.
#include "objects_fixture.h"

#include "test_support/golden.h"
#include "velk/objects/object_call.h"

#include <functional>
#include <string>

namespace
{

using objects_test::ObjectsTest;

class KolmOperationsTest : public ObjectsTest
{
protected:
    void SetUp() override
    {
        ObjectsTest::SetUp();
        manager = MakeManager();
        ASSERT_NE(manager, nullptr);
        kolm = manager->GetKolmObj();
        ASSERT_NE(kolm, nullptr);
    }
    CObjectManager* manager = nullptr;
    CKolm_Obj* kolm = nullptr;
};

// The antenna line device operations need the station's IDB on a connected terminal: before that
// they answer 11 and the Quil link hears nothing; once connected the link is asked.
TEST_F(KolmOperationsTest, DeviceOperationsAnswerUndefinedUnlessConnectedWithTheStationsIdb)
{
    CString reply;
    CString data = "data";
    CString status;
    int tilt = 0;
    ALD_DevData devData{};
    ALD_DevInfo devInfo{};
    const std::vector<std::pair<const char*, std::function<ServiceResult()>>> operations = {
        {"ALD_Calibrate", [&] { return kolm->ALD_Calibrate(1, reply); }},
        {"ClearActiveAlarms", [&] { return kolm->ClearActiveAlarms(1, reply); }},
        {"AisgResetSoftware", [&] { return kolm->AisgResetSoftware(1, reply); }},
        {"AisgSelfTest", [&] { return kolm->AisgSelfTest(1, reply); }},
        {"GetAISGDevData", [&] { return kolm->GetAISGDevData(devData, 1, reply); }},
        {"GetAISGDevInfo", [&] { return kolm->GetAISGDevInfo(devInfo, 1, reply); }},
        {"SetAISGDevData", [&] { return kolm->SetAISGDevData(data, 1, reply); }},
        {"GetAlarmStatus", [&] { return kolm->GetAlarmStatus(status, 1, reply); }},
        {"GetTilt", [&] { return kolm->GetTilt(1, tilt, reply); }},
        {"SetTilt", [&] { return kolm->SetTilt(1, 30, reply); }},
    };
    quil.calls.clear();
    for (int state : {1, 2, 3, 4})
    {
        SetState(state);
        for (const auto& [name, operation] : operations)
        {
            EXPECT_EQ(operation(), ServiceResult(11)) << name << " in state " << state;
            EXPECT_TRUE(facade::NoErrorPending()) << name;
        }
    }
    EXPECT_TRUE(quil.calls.empty());
    // Connected, the call reaches the Quil link, which has no link of its own here and says so.
    SetState(5);
    for (const auto& [name, operation] : operations)
    {
        operation();
        ClearErrorStatus();
        ASSERT_FALSE(quil.calls.empty());
        EXPECT_EQ(quil.calls.back(), name);
    }
    EXPECT_EQ(quil.calls.size(), operations.size());
}

// Revision gates: node control from 171, hub positions from 177 (29 below), shared cabinet from 195;
// below its gate a read leaves the caller's record as it was and does not reach the station library.
TEST_F(KolmOperationsTest, RevisionGatesAnswerTheirValueAndLeaveTheRecord)
{
    const std::vector<idb_builder::Unit> units;
    Hold(units, true, OMS_kolm_struct_rev_type(170));
    Kolm_NodeControl node;
    node.m_hubPosition = 77;
    EXPECT_EQ(kolm->GetKolm_NodeControl(node), srOK);
    EXPECT_EQ(node.m_hubPosition, 77u);
    EXPECT_TRUE(facade::NoErrorPending());

    Hold(units, true, OMS_kolm_struct_rev_type(176));
    SSHWU_HubPosition hubs{};
    EXPECT_EQ(kolm->GetKolm_SSHWUHubPosition(hubs), ServiceResult(29));
    EXPECT_EQ(kolm->SetKolm_SSHWUHubPosition(hubs, 0), ServiceResult(29));

    Hold(units, true, OMS_kolm_struct_rev_type(194));
    Kolm_SharedCabinetParameters shared;
    shared.identifier = "kept";
    EXPECT_EQ(kolm->GetKolm_SharedCabinetParameters(shared), srOK);
    EXPECT_STREQ(shared.identifier.GetString(), "kept");
    EXPECT_TRUE(facade::NoErrorPending());
}

// Below revision 171 the node control is not read: the hub text shows the record as made, hub code 0
// being "A1"; below 177 it has no support-system part. A station without capability 22 has no battery
// log (15).
TEST_F(KolmOperationsTest, HubTextAndBatteryLogFollowTheirGates)
{
    Hold({}, true, OMS_kolm_struct_rev_type(170));
    CString text;
    kolm->GetHubPositionInfo(text);
    EXPECT_TRUE(facade::NoErrorPending());
    const std::string control =
        g_supportSystemControllerTypeConvTableObj.ID_ToText(0, CT_PLAIN_LOOKUP).GetString();
    EXPECT_EQ(std::string(text.GetString()),
              "GSM Node:\r\n Support system control: " + control +
                  "\r\n Logical Name: \r\n Hub Position: A1\r\n Shared Cabinet Identifier: \r\n"
                  " Full Distinguished Name: \r\n\r\nExternal Nodes: Undefined\r\n");

    SpecificDynamic_EC_Parameters log{};
    EXPECT_EQ(kolm->GetBatteryLog(0, log), ServiceResult(15));
}

// Below 177 there are no support-system hub positions, below 189 no cascading order; from 189 on the
// order shows for the nodes of hub codes 23 and 24, and an external node whose code has no name shows
// an empty line in its place.
TEST_F(KolmOperationsTest, HubTextsAtRevisions176And189)
{
    std::string all;
    for (int revision : {176, 189})
    {
        Hold({}, false, OMS_kolm_struct_rev_type(revision));
        Kolm_NodeControl node;
        node.m_supportSystemControl = 1;
        node.m_hubPosition = 23;
        node.m_logicalName = "  NODE A ";
        node.m_fullDistinguishedName = "FDN-A";
        node.m_noOfExternalNodes = 3;
        for (const auto& [hub, name] : {std::pair{24, "EXT 1"}, {99, "EXT 2"}, {250, "EXT 3"}})
        {
            ExternalNodeDataType external;
            external.externalSupportSystemControl = 0;
            external.hubPosition = DWORD(hub);
            external.logicalName = name;
            external.externalFullDistinguishedName = "FDN";
            node.m_externalNodes.Add(external);
        }
        ASSERT_EQ(kolm->SetKolm_NodeControl(node), srOK) << revision << NewErrors();
        if (revision >= 189)
        {
            Kolm_EC_CascadingOrder order;
            order.nodeCascadingOrder = 3;
            order.numberOfEntries = 2;
            order.entries.Add(5);
            order.entries.Add(6);
            ASSERT_EQ(kolm->SetKolm_ECCascadingOrder(order), srOK) << NewErrors();
        }
        CString text;
        kolm->GetHubPositionInfo(text);
        EXPECT_TRUE(facade::NoErrorPending()) << NewErrors().substr(0, 3000);
        all += "==== " + std::to_string(revision) + "\r\n" + text.GetString();
    }
    EXPECT_GOLDEN(all, "kolm_hub_texts.txt");
}

// One line per hub entry whose unit exists; without support-system control only " Undefined".
TEST_F(KolmOperationsTest, SupportSystemUnitsListOnlyUnitsThatExist)
{
    SSHWU_HubPosition hubs;
    hubs.numberOfEntries = 3; // more than the record holds
    hubs.entries.Add({23, FuncType(77), 0});
    CStringArray lines;
    kolm->AppendExternalNodeUnits(lines, hubs, 0);
    ASSERT_EQ(lines.GetSize(), 1);
    EXPECT_STREQ(lines[0].GetString(), " Undefined");
    lines.RemoveAll();
    kolm->AppendExternalNodeUnits(lines, hubs, 1);
    EXPECT_EQ(lines.GetSize(), 0);
    EXPECT_TRUE(facade::NoErrorPending());
}

// A station without transceivers has no chain: delay 0 and the note says so (the first empties it).
TEST_F(KolmOperationsTest, NoTransceiverMeansNoTransmitChain)
{
    Hold({});
    CString note = "old\r\n";
    EXPECT_EQ(kolm->GetTransmissionChainDelay(note), 0);
    EXPECT_STREQ(note.GetString(), "    No TX Chain\r\n");
    note = "old\r\n";
    EXPECT_EQ(kolm->GetRUSTransmissionChainDelay(note), 0);
    EXPECT_STREQ(note.GetString(), "old\r\n    No TX Chain\r\n");
    EXPECT_TRUE(facade::NoErrorPending());
}

// What "P19", "P16" and "O17" read, as the maintenance mode, the local/remote state and the
// technician-present flag; leading blanks and case do not matter, an unread value is undetermined.
TEST_F(KolmOperationsTest, MonitorValuesBecomeModesAndStates)
{
    SetState(5);
    const struct
    {
        const char* value;
        int mode;
    } modes[] = {{"ON", 2}, {"off", 0}, {" fast flash", 1}, {"  FLASH", 3}, {"FLASHING", 4}, {"", 4}};
    for (const auto& row : modes)
    {
        quil.values["P19"] = row.value;
        int mode = -1;
        EXPECT_EQ(kolm->GetMaintenanceMode(mode), srOK) << row.value;
        EXPECT_EQ(mode, row.mode) << row.value;
    }
    const struct
    {
        const char* value;
        int status;
    } leds[] = {{"LED=0(0=OFF,1=FLASHING,2=ON)", 0},
                {"  LED=2(0=OFF,1=FLASHING,2=ON) more", 2},
                {"LED=1(0=OFF,1=FLASHING,2=ON)", 1},
                {"led=1(0=off,1=flashing,2=on)", 3},
                {"LED=3", 3}};
    for (const auto& row : leds)
    {
        quil.values["P16"] = row.value;
        int status = -1;
        EXPECT_EQ(kolm->GetLocalRemoteStatus(status), srOK) << row.value;
        EXPECT_EQ(status, row.status) << row.value;
    }
    for (const auto& [value, present] : {std::pair{"active", true}, {"ACTIVE ", false}, {"INACTIVE", false}})
    {
        quil.values["O17"] = value;
        EXPECT_EQ(kolm->IsTechnicianPresent(), present) << value;
    }
    EXPECT_EQ(quil.calls.back(), "GetMonitorValue(0,0,O17)");

    // A read that fails leaves the values undetermined and the technician absent.
    quil.raiseInValue = true;
    quil.values["P19"] = "ON";
    quil.values["O17"] = "ACTIVE";
    int mode = -1;
    EXPECT_NE(kolm->GetMaintenanceMode(mode), srOK);
    EXPECT_EQ(mode, 4);
    ClearErrorStatus();
    EXPECT_FALSE(kolm->IsTechnicianPresent());
    ClearErrorStatus();
}

// At connect the station family is 1 when the maintenance mode could be read, else 0; before any
// connect it is 0.
TEST_F(KolmOperationsTest, InitialCabinetTypeIsWhetherTheMaintenanceModeAnswered)
{
    EXPECT_EQ(kolm->GetInitialCabinetType(), 0);
    quil.values["P19"] = "whatever";
    kolm->ReadInitialCabinetType();
    EXPECT_EQ(kolm->GetInitialCabinetType(), 1);
    quil.raiseInValue = true;
    kolm->ReadInitialCabinetType();
    EXPECT_EQ(kolm->GetInitialCabinetType(), 0);
    ClearErrorStatus();
}

// The TNOM lines as the IDB holds them, the last without a line end; an unread element adds nothing.
TEST_F(KolmOperationsTest, TnomTextShowsTheElementAndNothingWhenItCannotBeRead)
{
    CString text = "head\r\n";
    kolm->GetTNOM_InfoStr(text);
    EXPECT_STREQ(text.GetString(), "head\r\n");
    ClearErrorStatus();

    Hold({}, false);
    for (const auto& [use, line] : {std::pair{0, "OFF"}, {1, "ON"}, {2, "Unknown"}})
    {
        TNOM_Information tnom{use, 17, 4321};
        ASSERT_EQ(kolm->SetTNOM_Info(tnom), srOK);
        text.Empty();
        kolm->GetTNOM_InfoStr(text);
        EXPECT_EQ(std::string(text.GetString()),
                  std::string("TNOM Use: ") + line + "\r\nTNOM Timeslot: 17\r\nTNOM Nodeid: 4321");
    }
}

// Alarm inlets as flags: with radio units by inlet position, sized to reach the highest one written;
// without, 16 flags per unit in turn.
TEST(AlarmPortInletFlags, FlagsFollowThePortIdsAndReachTheHighestInlet)
{
    auto config = [](std::initializer_list<std::tuple<FuncType, BYTE, WORD>> rows)
    {
        AlarmPortConfiguration c;
        for (const auto& [type, port, mask] : rows)
        {
            c.funcList.Add(FuncId{type, 0});
            c.portInstanceList.Add(0);
            c.portIdList.Add(port);
            c.capabilityList.Add(mask);
        }
        return c;
    };
    auto ones = [](const CByteArray& flags)
    {
        std::vector<int> set;
        for (INT_PTR i = 0; i < flags.GetSize(); ++i)
            if (flags[i] != 0)
                set.push_back(int(i));
        return set;
    };
    auto range = [](int from, int to)
    {
        std::vector<int> r;
        for (int i = from; i <= to; ++i)
            r.push_back(i);
        return r;
    };

    CByteArray flags;
    config({{ftRUS, 7, 0xFFFF}, {FuncType(142), 2, 0xFFFF}}).GetInletFlags(flags);
    EXPECT_EQ(flags.GetSize(), 112);
    std::vector<int> expected = range(32, 47);
    const std::vector<int> radio = range(104, 111);
    expected.insert(expected.end(), radio.begin(), radio.end());
    EXPECT_EQ(ones(flags), expected);

    // A unit of port id 5 beside a radio unit of port id 0 writes up to inlet 95.
    flags.RemoveAll();
    config({{ftRUS, 0, 0x0001}, {FuncType(142), 5, 0x8000}}).GetInletFlags(flags);
    EXPECT_EQ(flags.GetSize(), 96);
    EXPECT_EQ(ones(flags), (std::vector<int>{0, 95}));

    // No radio unit: by port id while the ids are distinct, else each unit's 16 bits in list order.
    flags.RemoveAll();
    config({{FuncType(142), 9, 0x0003}, {FuncType(142), 0, 0x8000}}).GetInletFlags(flags);
    EXPECT_EQ(flags.GetSize(), 136);
    EXPECT_EQ(ones(flags), (std::vector<int>{15, 120, 121}));
    flags.RemoveAll();
    config({{FuncType(142), 0, 0x0003}, {FuncType(142), 0, 0x8000}}).GetInletFlags(flags);
    EXPECT_EQ(flags.GetSize(), 32);
    EXPECT_EQ(ones(flags), (std::vector<int>{0, 1, 31}));
}

} // namespace

namespace
{

// A flat radio-function index over the radio units' function counts: its unit and its place there.
TEST(KolmLookups, FlatIndexFindsItsGroupAndPlace)
{
    CArray<int> counts;
    EXPECT_EQ(CKolm_Obj::GetGroupIndex(counts, 0), -1);
    EXPECT_EQ(CKolm_Obj::GetIndexInGroup(counts, 0), -1);
    for (int count : {2, 0, 3})
        counts.Add(count);
    const struct
    {
        int flat, group, place;
    } rows[] = {{0, 0, 0}, {1, 0, 1}, {2, 2, 0}, {4, 2, 2}, {5, -1, -1}};
    for (const auto& row : rows)
    {
        EXPECT_EQ(CKolm_Obj::GetGroupIndex(counts, row.flat), row.group) << row.flat;
        EXPECT_EQ(CKolm_Obj::GetIndexInGroup(counts, row.flat), row.place) << row.flat;
    }

    CArray<CKolm_Obj::IntPair> pairs;
    pairs.Add({5, 1});
    pairs.Add({7, 0});
    pairs.Add({5, 9});
    EXPECT_EQ(CKolm_Obj::FindPairValue(5, pairs), 1);
    EXPECT_EQ(CKolm_Obj::FindPairValue(7, pairs), 0);
    EXPECT_EQ(CKolm_Obj::FindPairValue(6, pairs), 2);
}

} // namespace
