// Antenna line device accessors: the byte-level rows at and below 39:0, the idle gate of the getters,
// the signed tilts and plain ids, and counts past the slots of a damaged image or of a record.
#include "idb_radio_support.h"

namespace
{

using namespace idb_builder;
using namespace idb_radio;

class IdbALDTest : public IdbRadioTest
{
};

// This is the condition as text, not as a value, so the compiler does not notice when the
// accessors' own check is reworded. It has to be kept in step by hand.
const char kGate39[] = "GetStructRev() >= oms_kolm_struct_rev_39_0";

TEST_F(IdbALDTest, EveryAccessorWritesOrReadsItsBytesFrom39_0On)
{
    // The rows hold functions that pick an element, not element pointers, so the pointer is looked
    // up in whichever CDB object is passed when a row runs.
    auto way = [](CDBH_CDB_Obj& c) { return c.m_data.kolm_ALD_DependencyWay; };
    auto antenna = [](CDBH_CDB_Obj& c) { return c.m_data.kolm_ALD_AntennaData; };
    const std::vector<AccessorRow> rows = {
        {"GetKolm_ALD_Entries",
         oms_kolm_struct_rev_39_0,
         kGate39,
         way,
         [](CDBH_IDB_Obj& idb, std::string& t)
         {
             // The stored count is a single byte, which the getter widens into a DWORD: byte 7
             // gives 7.
             DWORD n = 0;
             const int result = idb.GetKolm_ALD_Entries(&n);
             t = std::to_string(n);
             return result;
         },
         3,
         {7},
         false,
         false,
         "7"},
        {"SetKolm_ALD_UniqueId",
         oms_kolm_struct_rev_39_0,
         kGate39,
         way,
         [](CDBH_IDB_Obj& idb, std::string&) { return int(idb.SetKolm_ALD_UniqueId(1, "ABCDEFGHIJ")); },
         41,
         {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 0, 0, 0, 0, 0, 0, 0, 0, 0},
         true,
         true,
         ""},
        {"DBH_SetKolm_ALD_DependencyWay",
         oms_kolm_struct_rev_39_0,
         kGate39,
         way,
         [](CDBH_IDB_Obj& idb, std::string&)
         {
             auto r = std::make_unique<Kolm_ALD_DependencyWay>();
             r->noOfDevices = 1;
             // The id takes 19 bytes, and a shorter one is filled up with zeros. Five single-byte
             // fields follow in the order assigned here, then the sub unit count and three bytes
             // for each sub unit.
             r->device[0].uniqueId = "U1";
             r->device[0].deviceType = 1;
             r->device[0].aldInstance = 2;
             r->device[0].funcType = 3;
             r->device[0].reInstance = 4;
             r->device[0].rePort = 5;
             r->device[0].noOfSubUnits = 1;
             r->device[0].subUnit[0] = {6, 7, 8};
             return int(idb.DBH_SetKolm_ALD_DependencyWay(*r));
         },
         3,
         {1, 'U', '1', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 1, 6, 7, 8},
         true,
         true,
         ""},
        {"DBH_GetKolm_ALD_DependencyWay",
         oms_kolm_struct_rev_39_0,
         kGate39,
         way,
         [](CDBH_IDB_Obj& idb, std::string& t)
         {
             auto r = std::make_unique<Kolm_ALD_DependencyWay>();
             // This is a marker for a slot the getter must leave alone. The stored device has a
             // sub unit count of 0, so 99 has to survive the read. The expected text also shows
             // that the id ends at its first zero byte and keeps its trailing blank.
             r->device[0].subUnit[0].instanceData = 99;
             const int result = idb.DBH_GetKolm_ALD_DependencyWay(*r);
             t = std::to_string(r->noOfDevices) + " [" + r->device[0].uniqueId.GetString() + "] " +
                 std::to_string(r->device[0].rePort) + " " +
                 std::to_string(r->device[0].subUnit[0].instanceData);
             return result;
         },
         3,
         {1, 'I', 'D', ' ', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 0},
         false,
         false,
         "1 [ID ] 5 99"},
        {"SetKolm_ALD_AntennaData",
         oms_kolm_struct_rev_39_0,
         kGate39,
         antenna,
         [](CDBH_IDB_Obj& idb, std::string&)
         {
             auto r = std::make_unique<Kolm_ALD_AntennaData>();
             r->noOfEntries = 1;
             // Each tilt is stored as a sign character and a two-byte magnitude, high byte first.
             // So -1 becomes 0x2D 0 1, 300 becomes 0x2B 1 0x2C, and zero carries the plus sign
             // 0x2B. The other three fields take one byte each, which makes 11 bytes for an entry.
             r->entry[0] = {9, -1, 300, 0, 153, 2};
             return int(idb.SetKolm_ALD_AntennaData(*r));
         },
         3,
         {1, 9, 0x2D, 0, 1, 0x2B, 1, 0x2C, 0x2B, 0, 0, 153, 2},
         true,
         true,
         ""},
        {"GetKolm_ALD_AntennaData",
         oms_kolm_struct_rev_39_0,
         kGate39,
         antenna,
         [](CDBH_IDB_Obj& idb, std::string& t)
         {
             auto r = std::make_unique<Kolm_ALD_AntennaData>();
             const int result = idb.GetKolm_ALD_AntennaData(*r);
             const Kolm_ALD_AntennaEntry& e = r->entry[0];
             // The tilts are printed as signed numbers, so a getter that dropped the sign
             // character would show 1 here instead of -1.
             t = std::to_string(r->noOfEntries) + " " + std::to_string(e.antennaDataRef) + " " +
                 std::to_string(e.maxTotalTilt) + " " + std::to_string(e.minTotalTilt) + " " +
                 std::to_string(e.mechanicalTilt) + " " + std::to_string(e.funcType) + " " +
                 std::to_string(e.instance);
             return result;
         },
         3,
         {1, 9, 0x2D, 0, 1, 0x2B, 1, 0x2C, 0x2B, 0, 0, 153, 2},
         false,
         false,
         "1 9 -1 300 0 153 2"},
    };
    RunRows(rows);
}

TEST_F(IdbALDTest, EvenTheGettersWantIdle)
{
    CDBH_IDB_Obj& idb = At(oms_kolm_struct_rev_39_0);
    // This takes the object out of idle. The revision is high enough, so the idle check is the
    // only reason left for the getter to refuse.
    idb.DBH_PrepareRead(false);
    DWORD n = 0;
    MarkLog();
    EXPECT_EQ(idb.GetKolm_ALD_Entries(&n), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("Require failed : m_state.idb_State == idle"));
}

TEST_F(IdbALDTest, CountsPastTheSlotsStayInsideTheElementAndTheRecord)
{
    CDBH_IDB_Obj& idb = At(oms_kolm_struct_rev_39_0);
    CDBH_IDB_Element* way = Cdb().m_data.kolm_ALD_DependencyWay;
    // The length fixes the layout the offsets below rely on: three leading bytes, the count at 3,
    // then 50 devices of 37 bytes, 4 + 50 * 37 = 1854. Device 1 therefore starts at 41, the offset
    // used in the row for the unique id.
    ASSERT_EQ(way->Bound().length, 1854u);
    Put(way, 3, {255});
    // A device's sub unit count follows its 19 id bytes and five single-byte fields, at offset 24
    // within the device.
    Put(way, 4 + 24, {200}); // device 0: 200 sub units
    Put(Cdb().m_data.kolm_ALD_AntennaData, 3, {255});
    auto r = std::make_unique<Kolm_ALD_DependencyWay>();
    // Counts that are too large are cut down when reading, not refused: 255 devices become 50, 200
    // sub units become 4, and the result is still ok.
    EXPECT_EQ(idb.DBH_GetKolm_ALD_DependencyWay(*r), oms_kolm_result_ok);
    EXPECT_EQ(r->noOfDevices, 50u);
    EXPECT_EQ(r->device[0].noOfSubUnits, 4u);
    auto a = std::make_unique<Kolm_ALD_AntennaData>();
    EXPECT_EQ(idb.GetKolm_ALD_AntennaData(*a), oms_kolm_result_ok);
    EXPECT_EQ(a->noOfEntries, 50u);

    // Setters treat the same situation differently. A count past the slots is refused as a whole,
    // so neither the image nor the changed state may move.
    const Bytes before = ImageOf(idb);
    r->noOfDevices = 51;
    EXPECT_EQ(idb.DBH_SetKolm_ALD_DependencyWay(*r), oms_kolm_result_not_ok);
    // The device count is valid again, so that the refusal can only come from the fifth sub unit,
    // where a device has four slots.
    r->noOfDevices = 1;
    r->device[0].noOfSubUnits = 5;
    EXPECT_EQ(idb.DBH_SetKolm_ALD_DependencyWay(*r), oms_kolm_result_not_ok);
    a->noOfEntries = 51;
    EXPECT_EQ(idb.SetKolm_ALD_AntennaData(*a), oms_kolm_result_not_ok);
    // Devices are indexed from 0, so 49 is the last one and 50 is the first index outside.
    EXPECT_EQ(idb.SetKolm_ALD_UniqueId(50, "X"), oms_kolm_result_not_ok);
    EXPECT_EQ(ImageOf(idb), before);
    EXPECT_EQ(idb.DBH_IsChanged(), 0u);
}

} // namespace
