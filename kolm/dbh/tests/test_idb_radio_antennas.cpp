// Antenna system and supervision accessors: the byte-level rows at and below each element's revision,
// the supervision addressing, the RUS devices of both layouts with their limits, and the TMA port.
#include "idb_radio_support.h"

namespace
{

using namespace idb_builder;
using namespace idb_radio;

class IdbAntennasTest : public IdbRadioTest
{
};

TEST_F(IdbAntennasTest, EveryAccessorWritesOrReadsItsBytesFromItsRevisionOn)
{
    const std::vector<AccessorRow> rows = {
        {"Set4WRD",
         oms_kolm_struct_rev_18_0,
         "GetStructRev() >= m_cdb->m_data.kolm_4wrd_capability->m_elementStructRev",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_4wrd_capability; },
         [](CDBH_IDB_Obj& idb, std::string&)
         {
             TRX_4WRD r;
             // The two carriers are stored one after the other with six flags each, at index i * 6
             // + j. So [0][0] is the first byte and [1][5] is the twelfth, and these two corners
             // catch swapped indices. A flag is stored as the letter Y or N.
             r.trx[0][0] = true;
             r.trx[1][5] = true;
             return int(idb.Set4WRD(r));
         },
         3,
         {'Y', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'Y'},
         true,
         false,
         ""},
        {"Get4WRD",
         oms_kolm_struct_rev_18_0,
         "GetStructRev() >= m_cdb->m_data.kolm_4wrd_capability->m_elementStructRev",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_4wrd_capability; },
         [](CDBH_IDB_Obj& idb, std::string& t)
         {
             TRX_4WRD r;
             const int result = idb.Get4WRD(r);
             // The twelve flags are flattened in the stored order: i / 6 is the first index and i
             // % 6 the second.
             for (int i = 0; i < 12; ++i)
                 t += r.trx[i / 6][i % 6] ? '1' : '0';
             return result;
         },
         3,
         {'Y', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'Y'},
         false,
         false,
         "100000000001"},
        {"SetAntennaSystemType17_0",
         oms_kolm_struct_rev_17_0,
         "GetStructRev() >= m_cdb->m_data.kolm_antennaSystemType_17_0->m_elementStructRev",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_antennaSystemType_17_0; },
         [](CDBH_IDB_Obj& idb, std::string&)
         {
             AntennaSystemType17_0Data r;
             // The count and the list are separate members, and the test sets both to agree. The
             // slots behind the three entries are written as 255, not left as they were.
             r.numberOfEntries = 3;
             r.systemType.Add(1);
             r.systemType.Add(2);
             r.systemType.Add(3);
             return int(idb.SetAntennaSystemType17_0(r));
         },
         3,
         {3, 1, 2, 3, 255, 255, 255, 255, 255, 255, 255, 255, 255},
         true,
         false,
         ""},
        {"GetAntennaSupervisionInfo",
         oms_kolm_struct_rev_24_0,
         "GetStructRev() >= oms_kolm_struct_rev_24_0",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_AntennaSupervision; },
         [](CDBH_IDB_Obj& idb, std::string& t)
         {
             AntennaSupervisionEntry r;
             // The answer here is 1 for found and 0 for not found, not a result code. It therefore
             // goes into the text, and the function returns a fixed 0 that the row names as its
             // last value.
             const int found = idb.GetAntennaSupervisionInfo(0, 1, &r);
             // The window size is looked at byte by byte because the getter hands over the stored
             // bytes in their stored order. Printed as a number, it would depend on the byte order
             // of the machine.
             const BYTE* w = reinterpret_cast<const BYTE*>(&r.supervisionWindowSize);
             t = std::to_string(found) + " " + std::to_string(r.pathImbalance1) + " " +
                 std::to_string(r.pathImbalance2) + " " + std::to_string(w[0]) + "," + std::to_string(w[1]);
             return 0;
         },
         3,
         {1, 2, 0, 0, 0, 0, 0, 0, 7, 8, 0x01, 0x02, 0, 0},
         false,
         false,
         "1 7 8 1,2",
         0},
        {"SetRX_AntennaWayMappings",
         oms_kolm_struct_rev_25_0,
         "GetStructRev() >= m_cdb->m_data.kolm_RX_AntennaWayMappings->m_elementStructRev",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_RX_AntennaWayMappings; },
         [](CDBH_IDB_Obj& idb, std::string&)
         {
             RX_AntennaWayMappings r;
             // Every mapping gets a defined filler first, since all of them are written. The
             // expected bytes begin with the count 12, which the setter supplies itself, and the
             // second pair shows the dashes.
             for (auto& m : r.mapping)
                 m[0] = m[1] = '-';
             // A lower-case letter goes in and 'A' is expected in the element, so the setter
             // converts to upper case.
             r.mapping[0][0] = 'a';
             r.mapping[0][1] = '1';
             return int(idb.SetRX_AntennaWayMappings(r));
         },
         3,
         {12, 'A', '1', '-', '-'},
         true,
         false,
         ""},
        {"SetRUS_AntennaSystemDevices",
         oms_kolm_struct_rev_31_0,
         "GetStructRev() >= oms_kolm_struct_rev_31_0",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_RUS_Antenna_System_Devices; },
         [](CDBH_IDB_Obj& idb, std::string&)
         {
             RUS_AntennaDeviceArray devices;
             RUS_AntennaDevice d;
             // The port count of the record is not what gets stored: 1 is given here, yet each
             // block is written with 2, its full number of port slots, followed by two bytes for
             // each port.
             d.numberOfPorts = 1;
             d.port[0] = {1, 0};
             d.port[1] = {0, 1};
             devices.Add(d);
             devices.Add(d);
             return int(idb.SetRUS_AntennaSystemDevices(devices));
         },
         3,
         {2, 2, 1, 0, 0, 1, 2, 1, 0, 0, 1},
         true,
         false,
         ""},
        {"SetRUS_AntennaSystemDevices_45_0",
         oms_kolm_struct_rev_45_0,
         "GetStructRev() >= oms_kolm_struct_rev_45_0",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_RUS_Antenna_System_Devices_45_0; },
         [](CDBH_IDB_Obj& idb, std::string&)
         {
             RUS_AntennaDeviceArray devices;
             RUS_AntennaDevice d;
             // Only the last port is filled, which shows that all eight are written whatever the
             // device says about its number of ports. This layout has 8 ports to a block where the
             // one from 31_0 has 2.
             d.port[7] = {1, 1};
             devices.Add(d);
             return int(idb.SetRUS_AntennaSystemDevices_45_0(devices));
         },
         3,
         {1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1},
         true,
         false,
         ""},
    };
    RunRows(rows);
}

TEST_F(IdbAntennasTest, SupervisionAddressingAndItsCounts)
{
    CDBH_IDB_Obj& idb = At(oms_kolm_struct_rev_24_0);
    CDBH_IDB_Element* e = Cdb().m_data.kolm_AntennaSupervision;
    // The length is 4 + 3 * 25: three leading bytes and the block count, then three blocks with an
    // entry count and four entries of six bytes. The blocks start at 4, 29 and 54.
    ASSERT_EQ(e->Bound().length, 79u);
    Put(e, 3, {3});
    Put(e, 54, {4});                      // block 2: four entries
    // Entry 2 begins at 55 + 2 * 6 = 67, behind the block's own count byte at 54.
    Put(e, 55 + 12, {9, 10, 0, 5, 0, 6}); // block 2, entry 2
    AntennaSupervisionEntry r;
    EXPECT_EQ(idb.GetAntennaSupervisionInfo(4, 0, &r), 1) << "sector 4 is block 2, entry 2";
    EXPECT_EQ(r.pathImbalance1, 9);
    EXPECT_EQ(r.pathImbalance2, 10);

    // An entry at the block's count is not there: nothing written, the IDB still marked changed.
    Put(e, 29, {1});
    const Bytes before = ImageOf(idb);
    AntennaSupervisionEntry w{1, 1, 1, 1};
    idb.SetAntennaSupervisionInfo(1, 1, &w);
    EXPECT_EQ(ImageOf(idb), before);
    EXPECT_EQ(idb.DBH_IsChanged(), 1u);

    // A damaged count never leads past the four slots of a block or the element.
    Put(e, 54, {200});
    // Both calls must answer 0 although the stored count of 200 would admit them: sector 255 has
    // no block, and index 4 lies behind the last slot.
    EXPECT_EQ(idb.GetAntennaSupervisionInfo(255, 0, &r), 0);
    EXPECT_EQ(idb.GetAntennaSupervisionInfo(2, 4, &r), 0);
    // The getter is given no length, so the buffer has to hold the whole element, including the
    // three leading bytes in front of the data.
    BYTE copy[79];
    idb.GetAntennaSupervisionElement(copy);
    EXPECT_EQ(Bytes(copy, copy + 79), BytesOf(e, 0, 79));
}

TEST_F(IdbAntennasTest, ReceiverSensitivityBeforeItsElement)
{
    CDBH_IDB_Obj& idb = At(Below(oms_kolm_struct_rev_6_0));
    // Starting from 0 makes the 3 visible as a value the getter supplies itself when the revision
    // has no such element.
    BYTE a = 0;
    BYTE b = 0;
    idb.GetReceiver_Sensitivity(&a, &b);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 3);
    OMS_kolm_Receiver_Sensitivity_element_type r{1, 2};
    const Bytes before = ImageOf(idb);
    // Below the revision the setter answers not applicable and logs nothing. This differs from the
    // accessors that treat a wrong revision as a failed Require.
    MarkLog();
    EXPECT_EQ(idb.SetReceiver_Sensitivity(&r), oms_kolm_result_not_applicable);
    EXPECT_EQ(ErrorLog(), "");
    EXPECT_EQ(ImageOf(idb), before);

    // At the first revision with the element, the same record is accepted, and the values read
    // back replace the 3 and 3 from before.
    At(oms_kolm_struct_rev_6_0);
    EXPECT_EQ(idb.SetReceiver_Sensitivity(&r), oms_kolm_result_ok);
    EXPECT_EQ(idb.DBH_IsChanged(), 1u);
    idb.GetReceiver_Sensitivity(&a, &b);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
}

TEST_F(IdbAntennasTest, RUS_DevicesWithinTheirUnitsAndPorts)
{
    CDBH_IDB_Obj& idb = At(oms_kolm_struct_rev_31_0);
    CDBH_IDB_Element* e = Cdb().m_data.kolm_RUS_Antenna_System_Devices;
    // The length is 4 + 6 * 5: six units with a port count and two ports of two bytes. Unit 5 is
    // the last one and starts at 4 + 5 * 5 = 29.
    ASSERT_EQ(e->Bound().length, 34u);
    Put(e, 3, {2});
    Put(e, 29, {2, 1, 0, 0, 1}); // unit 5: not compared with the stored count
    RUS_AntennaDevice d;
    EXPECT_EQ(idb.GetRUS_AntennaSystemDevice(5, d), oms_kolm_result_ok);
    EXPECT_EQ(d.numberOfPorts, 2u);
    EXPECT_EQ(d.port[0].riuPresent, 1u);
    EXPECT_EQ(d.port[1].atmaPresent, 1u);
    MarkLog();
    // Index 6 is the first outside the six units. The single-unit getter checks this limit, not
    // the stored count, which is why unit 5 was readable with a count of 2.
    EXPECT_EQ(idb.GetRUS_AntennaSystemDevice(6, d), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("ru_instance < MAX_NO_OF_RUS_DATA && nofPorts <= MAX_NO_OF_PORT_DATA"));
    Put(e, 29, {3});
    // The same condition text is expected a second time, now because of the port count 3 where two
    // fit. The log is marked anew so that the earlier message cannot satisfy the check.
    MarkLog();
    EXPECT_EQ(idb.GetRUS_AntennaSystemDevice(5, d), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("ru_instance < MAX_NO_OF_RUS_DATA && nofPorts <= MAX_NO_OF_PORT_DATA"));

    // A damaged unit count reads the six blocks there are; the setter writes within the stored count.
    Put(e, 3, {255});
    // The port count of unit 5 is put back within its limit, which leaves the unit count as the
    // only damaged value.
    Put(e, 29, {2});
    RUS_AntennaDeviceArray all;
    EXPECT_EQ(idb.GetRUS_AntennaSystemDevices(all), oms_kolm_result_ok);
    EXPECT_EQ(all.GetSize(), 6);
    Put(e, 3, {1});
    const Bytes before = ImageOf(idb);
    // With a stored count of 1, only unit 0 exists for the setter. Unit 1 is skipped without an
    // error, so the ok here does not mean that anything was written.
    EXPECT_EQ(idb.SetRUS_AntennaSystemDevice(1, d), oms_kolm_result_ok);
    EXPECT_EQ(ImageOf(idb), before);
    RUS_AntennaDeviceArray seven;
    // Seven devices are cut to the six blocks and the call still succeeds; the count byte then
    // shows 6, not 7.
    seven.SetSize(7);
    EXPECT_EQ(idb.SetRUS_AntennaSystemDevices(seven), oms_kolm_result_ok);
    EXPECT_EQ(BytesOf(e, 3, 1), Bytes{6});
}

TEST_F(IdbAntennasTest, TheTMA_PortComesFromTheDependentUnitEntryOfTheTMA)
{
    // The TMA is looked up through the TRX main unit: its list of dependent units names the
    // passive unit as 'P' and 2, the number given to that unit here.
    CDBH_IDB_Obj& idb = At(oms_kolm_struct_rev_31_0,
                           {{dbh_MainFunction, 1, ftTRX, 0}, {dbh_PassiveFunction, 2, FuncType(3), 0}});
    auto* main = static_cast<CDBH_MFDB_Obj*>(idb.GetUnitDB(dbh_MainFunction, 1));
    CDBH_IDB_Element* dep = main->m_data.dependentRU_Info;
    // Entry 0 names P2 with length 0, entry 1 names P2 with length 2 and port code 1.
    Put(dep, 3, {2, 1, 'P', 2, 0, 0, 1, 'P', 2, 0, 2, 1, 0});
    CString name = "as before";
    DWORD flag = 7;
    // An entry is five bytes, the last two being a length with the high byte first, followed by
    // that many data bytes. Entry 0 has no data, so the walk has to go on to entry 1, although
    // both name the same unit.
    idb.GetTMAPortInfo(ftTRX, 0, FuncType(3), 0, name, flag);
    EXPECT_EQ(flag, 1u);
    EXPECT_EQ(name, g_portCodeTypeConvTableObj.ID_ToText(1, CabinetType(-2)));

    Put(dep, 3, {1, 1, 'P', 2, 0, 0});
    name = "as before";
    flag = 7;
    // When the only matching entry has no data, neither output is touched. Callers must therefore
    // preset both values, as the test does, to recognise this case.
    idb.GetTMAPortInfo(ftTRX, 0, FuncType(3), 0, name, flag);
    EXPECT_EQ(std::string(name.GetString()), "as before");
    EXPECT_EQ(flag, 7u);

    // A length past the element ends the walk without reading beyond it.
    Put(dep, 3, {1, 1, 'P', 2, 0x7F, 0xFF});
    idb.GetTMAPortInfo(ftTRX, 0, FuncType(3), 0, name, flag);
    EXPECT_EQ(flag, 7u);
    MarkLog();
    // The first unit has to be a main function. A passive one in that place fails the Require
    // instead of being looked up.
    idb.GetTMAPortInfo(FuncType(3), 0, FuncType(3), 0, name, flag);
    EXPECT_TRUE(LogHas("GetKindOfFunction(unit) == dbh_MainFunction"));
}

} // namespace
