// Transmission and synchronisation accessors: every accessor as a byte-level row at the revision its
// element appears and below it, the three interface layouts and the TEI check, the PCM C and D
// defaults, the ESB delay list with a damaged count, and the delay of one unit.
#include "idb_radio_support.h"

namespace
{

using namespace idb_builder;
using namespace idb_radio;

// Taking DWORDs makes a BYTE print as a number, not as a character: {2, 5, 0x0102} gives "2 5
// 258". The space goes in only once there is text before it, so the result has no blank at either
// end and an empty list gives "".
std::string Join(std::initializer_list<DWORD> values)
{
    std::string text;
    for (DWORD v : values)
        text += (text.empty() ? "" : " ") + std::to_string(v);
    return text;
}

// Both helpers look their element up through the current IDB on each call and keep no pointer. A
// test that builds a second image has to call them again and not hold on to an earlier result.
class IdbTransmissionTest : public IdbRadioTest
{
protected:
    CDBH_IDB_Element* TransmIf() { return Cdb().m_data.kolm_Transm_Interf_Conf; }
    // The number is the unit's number within its class, not its instance: a row {dbh_MainFunction,
    // 3, ftTRX, 11, 'P'} is reached with Main(3). The cast is unchecked, so callers ask only for
    // numbers their image has.
    CDBH_MFDB_Obj* Main(int number)
    {
        return static_cast<CDBH_MFDB_Obj*>(m_idb->GetUnitDB(dbh_MainFunction, number));
    }
};

TEST_F(IdbTransmissionTest, EveryAccessorWritesOrReadsItsBytesFromItsRevisionOn)
{
    // A row names the accessor, its first revision, the check text logged below it (nullptr for
    // the two PCM C and D accessors, which refuse without a message), the element, the call, the
    // offset and the bytes. Both flags are true for the setters and false for the getters. The
    // rows with an explicit 0 at the end are ones whose call returns a fixed 0 of its own. The
    // element is a function of the CDB, because its pointer belongs to one loaded image.
    const std::vector<AccessorRow> rows = {
        {"SetFDL_Use",
         oms_kolm_struct_rev_3_0,
         "GetStructRev() >= oms_kolm_struct_rev_3_0",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_Tr_If_Conf_Add_3_0; },
         [](CDBH_IDB_Obj& idb, std::string&)
         {
             idb.SetFDL_Use(7);
             return 0;
         },
         3,
         {7},
         true,
         true,
         "",
         0},
        {"GetFDL_Use",
         oms_kolm_struct_rev_3_0,
         "Check failed : db_revision >= oms_kolm_struct_rev_3_0",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_Tr_If_Conf_Add_3_0; },
         [](CDBH_IDB_Obj& idb, std::string& t)
         {
             // The start value keeps the joined text defined when the call is refused below its
             // revision.
             BYTE v = 0;
             idb.GetFDL_Use(&v);
             t = Join({v});
             return 0;
         },
         3,
         {9},
         false,
         false,
         "9",
         0},
        {"DBH_SetTNOM_Element",
         oms_kolm_struct_rev_4_0,
         "GetStructRev() >= oms_kolm_struct_rev_4_0",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_TNOM_Information_4_0; },
         [](CDBH_IDB_Obj& idb, std::string&)
         {
             // Use and timeslot take one byte each and the node id two, high byte first, so 0x1234
             // is stored as 12 34 behind 1 and 17.
             OMS_kolm_TNOM_element_type r{1, 17, 0x1234};
             return int(idb.DBH_SetTNOM_Element(&r));
         },
         3,
         {1, 17, 0x12, 0x34},
         true,
         true,
         ""},
        {"GetTNOM_Element",
         oms_kolm_struct_rev_4_0,
         "GetStructRev() >= oms_kolm_struct_rev_4_0",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_TNOM_Information_4_0; },
         [](CDBH_IDB_Obj& idb, std::string& t)
         {
             OMS_kolm_TNOM_element_type r;
             const int result = idb.GetTNOM_Element(&r);
             // The node id bytes 01 02 are read as 1 * 256 + 2 = 258. Swapped bytes would give
             // 513, so the text also fixes the byte order.
             t = Join({r.tnomUse, r.tnomTimeslot, r.tnomNodeId});
             return result;
         },
         3,
         {2, 5, 0x01, 0x02},
         false,
         false,
         "2 5 258"},
        {"SetTF_CompensationElement",
         oms_kolm_struct_rev_7_0,
         "GetStructRev() >= oms_kolm_struct_rev_7_0",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_TF_Compensation_7_0; },
         [](CDBH_IDB_Obj& idb, std::string&)
         {
             // The value is stored as a sign character and a magnitude, not as two's complement:
             // -300 becomes '-' and 0x012C, high byte first. The configuration source follows as
             // the fourth byte.
             OMS_kolm_TF_Compensation_element_type r{-300, 2};
             return int(idb.SetTF_CompensationElement(r));
         },
         3,
         {'-', 0x01, 0x2C, 2},
         true,
         true,
         ""},
        {"GetTF_CompensationElement",
         oms_kolm_struct_rev_7_0,
         "db_revision >= oms_kolm_struct_rev_7_0",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_TF_Compensation_7_0; },
         [](CDBH_IDB_Obj& idb, std::string& t)
         {
             OMS_kolm_TF_Compensation_element_type r;
             const int result = idb.GetTF_CompensationElement(r);
             // Join takes unsigned DWORDs and could not carry -300, so this text is put together
             // by hand.
             t = std::to_string(r.value) + " " + std::to_string(r.configurationSource);
             return result;
         },
         3,
         {'-', 0x01, 0x2C, 1},
         false,
         false,
         "-300 1"},
        {"SetESB_Delay",
         oms_kolm_struct_rev_7_0,
         "db_revision >= oms_kolm_struct_rev_7_0",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_ESB_Delay_7_0; },
         [](CDBH_IDB_Obj& idb, std::string&) { return int(idb.SetESB_Delay(0xBEEF)); },
         3,
         {0xBE, 0xEF},
         true,
         true,
         ""},
        {"GetESB_Delay",
         oms_kolm_struct_rev_7_0,
         "db_revision >= oms_kolm_struct_rev_7_0",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_ESB_Delay_7_0; },
         [](CDBH_IDB_Obj& idb, std::string& t)
         {
             WORD v = 0;
             // The bytes 01 00 must come back as 256. A reader that took the low byte first would
             // give 1.
             const int result = idb.GetESB_Delay(&v);
             t = Join({v});
             return result;
         },
         3,
         {0x01, 0x00},
         false,
         false,
         "256"},
        {"SetPCM_C_D_Element",
         oms_kolm_struct_rev_10_0,
         nullptr,
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_Tr_If_Conf_Add_10_0; },
         [](CDBH_IDB_Obj& idb, std::string&)
         {
             // The receive sensitivity of C is deliberately wider than the byte it is stored in:
             // 0x105 keeps only its low byte, hence the 5 in the expected bytes. The other values
             // fit and show the order C before D for each pair.
             PCM_C_D_Parameters r{1, 2, 3, 4, 0x105, 6};
             return int(idb.SetPCM_C_D_Element(&r));
         },
         3,
         {1, 2, 3, 4, 5, 6},
         true,
         true,
         ""},
        {"GetPCM_C_D_Element",
         oms_kolm_struct_rev_10_0,
         nullptr,
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_Tr_If_Conf_Add_10_0; },
         [](CDBH_IDB_Obj& idb, std::string& t)
         {
             // The getter's bytes descend from 6 to 1, so two fields read in the wrong order would
             // show in the text.
             PCM_C_D_Parameters r;
             idb.GetPCM_C_D_Element(&r);
             t = Join({r.pcmC, r.pcmD, r.lboC, r.lboD, r.rxSensitivityC, r.rxSensitivityD});
             return 0;
         },
         3,
         {6, 5, 4, 3, 2, 1},
         false,
         false,
         "6 5 4 3 2 1"},
        {"SetGPS_Data",
         oms_kolm_struct_rev_13_0,
         "GetStructRev() >= oms_kolm_struct_rev_13_0",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_GPS_Data; },
         [](CDBH_IDB_Obj& idb, std::string&)
         {
             // One byte for the presence and two words with their high byte first make the five
             // bytes 1, 2, 3, 4, 5.
             GPS_Data r{1, 0x0203, 0x0405};
             return int(idb.SetGPS_Data(r));
         },
         3,
         {1, 2, 3, 4, 5},
         true,
         true,
         ""},
        {"GetGPS_Data",
         oms_kolm_struct_rev_13_0,
         "GetStructRev() >= oms_kolm_struct_rev_13_0",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_GPS_Data; },
         [](CDBH_IDB_Obj& idb, std::string& t)
         {
             GPS_Data r;
             const int result = idb.GetGPS_Data(r);
             // The two words use different halves: 00 09 is 9 and 01 00 is 256, so a wrong byte
             // order or a shifted offset changes the text.
             t = Join({r.gpsPresent, r.gpsRxDelay, r.gpsRxDxuDelay});
             return result;
         },
         3,
         {1, 0, 9, 1, 0},
         false,
         false,
         "1 9 256"},
        {"SetKolm_TF_HoldoverMode",
         oms_kolm_struct_rev_14_0,
         "GetStructRev() >= oms_kolm_struct_rev_14_0",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_TF_HoldoverMode; },
         [](CDBH_IDB_Obj& idb, std::string&)
         {
             idb.SetKolm_TF_HoldoverMode(3);
             return 0;
         },
         3,
         {3},
         true,
         true,
         "",
         0},
        {"GetKolm_TF_HoldoverMode",
         oms_kolm_struct_rev_14_0,
         "GetStructRev() >= oms_kolm_struct_rev_14_0",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_TF_HoldoverMode; },
         [](CDBH_IDB_Obj& idb, std::string& t)
         {
             BYTE v = 0;
             const int result = idb.GetKolm_TF_HoldoverMode(&v);
             t = Join({v});
             return result;
         },
         3,
         {2},
         false,
         false,
         "2"},
        {"SetESB_DelayList",
         oms_kolm_struct_rev_19_0,
         "db_revision >= oms_kolm_struct_rev_19_0",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_ESB_DelayList_19_0; },
         [](CDBH_IDB_Obj& idb, std::string&)
         {
             ESB_DelayArray list;
             // The instance is stored in two bytes, so 0x10102 loses its upper part and goes out
             // as 01 02. The delay 0x0304 follows, also high byte first. The expected bytes begin
             // with the count 1 and go on into the next slot, which has to be filled with 0xFF.
             list.Add(ESB_delay{0x10102, 0x0304});
             return int(idb.SetESB_DelayList(list));
         },
         3,
         {1, 0x01, 0x02, 0x03, 0x04, 0xFF, 0xFF, 0xFF, 0xFF},
         true,
         true,
         ""},
        {"GetESB_DelayList",
         oms_kolm_struct_rev_19_0,
         "db_revision >= oms_kolm_struct_rev_19_0",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_ESB_DelayList_19_0; },
         [](CDBH_IDB_Obj& idb, std::string& t)
         {
             ESB_DelayArray list;
             // An entry from before the call must be gone afterwards: the getter replaces the list
             // and does not append to it, so the expected text has only the two stored pairs.
             list.Add(ESB_delay{9, 9});
             const int result = idb.GetESB_DelayList(list);
             for (INT_PTR i = 0; i < list.GetSize(); ++i)
                 t += Join({list[i].masterTG_Instance, list[i].esbDelay}) + ";";
             return result;
         },
         3,
         {2, 0, 1, 0, 2, 0, 3, 0, 4},
         false,
         false,
         "1 2;3 4;"},
        {"SetKolm_Sync_Node_Priority",
         oms_kolm_struct_rev_48_0,
         "GetStructRev() >= oms_kolm_struct_rev_48_0",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_Sync_Node_Priority; },
         [](CDBH_IDB_Obj& idb, std::string&) { return int(idb.SetKolm_Sync_Node_Priority(4)); },
         3,
         {4},
         true,
         true,
         ""},
        {"GetKolm_Sync_Node_Priority",
         oms_kolm_struct_rev_48_0,
         "GetStructRev() >= oms_kolm_struct_rev_48_0",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_Sync_Node_Priority; },
         [](CDBH_IDB_Obj& idb, std::string& t)
         {
             BYTE v = 0;
             const int result = idb.GetKolm_Sync_Node_Priority(&v);
             t = Join({v});
             return result;
         },
         3,
         {5},
         false,
         false,
         "5"},
    };
    RunRows(rows);
}

TEST_F(IdbTransmissionTest, PCM_C_D_BeforeItsElementGivesTheDefaultsAndRefusesQuietly)
{
    CDBH_IDB_Obj& idb = At(Below(oms_kolm_struct_rev_10_0));
    const Bytes before = ImageOf(idb);
    MarkLog();
    // No default is 7, so each field the comparison finds at its default was written by the
    // getter.
    PCM_C_D_Parameters r{7, 7, 7, 7, 7, 7};
    idb.GetPCM_C_D_Element(&r);
    EXPECT_EQ(Join({r.pcmC, r.pcmD, r.lboC, r.lboD, r.rxSensitivityC, r.rxSensitivityD}), "0 0 25 25 3 3");
    // The record now holds valid defaults, so the refusal comes from the revision and not from the
    // values. Neither the log, the image nor the change mark may show a trace of it.
    EXPECT_EQ(idb.SetPCM_C_D_Element(&r), oms_kolm_result_not_applicable);
    EXPECT_EQ(ErrorLog(), "");
    EXPECT_EQ(ImageOf(idb), before);
    EXPECT_EQ(idb.DBH_IsChanged(), 0u);
}

TEST_F(IdbTransmissionTest, TheInterfaceTypeChoosesTheLayout)
{
    struct Case
    {
        OMS_kolm_struct_rev_type rev;
        BYTE storedType;
        Bytes stored;     // offsets 5 to 14
        const char* read; // pcmA pcmB crc4 lboA lboB topology | spare | other
    };
    // Types 0 and 3 are read alike: PCM A, PCM B and CRC-4 at offsets 5 to 7, spare bits at 8 to
    // 12, topology at 13. Type 1 has its LBO values and the topology at 7 to 9 instead. At 2:0 the
    // topology, and for type 1 also the LBO values, read as 0 even though the bytes are there: the
    // 9 at offset 13 is ignored. Type 2 takes all ten bytes as they are.
    const Case cases[] = {
        {oms_kolm_struct_rev_2_1, 0, {1, 2, 3, 'A', 'B', 'C', 'D', 'E', 9, 8}, "1 2 3 0 0 9|ABCDE|"},
        {oms_kolm_struct_rev_2_0, 0, {1, 2, 3, 'A', 'B', 'C', 'D', 'E', 9, 8}, "1 2 3 0 0 0|ABCDE|"},
        {oms_kolm_struct_rev_2_1, 3, {1, 2, 3, 'A', 'B', 'C', 'D', 'E', 9, 8}, "1 2 3 0 0 9|ABCDE|"},
        {oms_kolm_struct_rev_2_1, 1, {1, 2, 4, 5, 6, 0, 0, 0, 0, 0}, "1 2 0 4 5 6|     |"},
        {oms_kolm_struct_rev_2_0, 1, {1, 2, 4, 5, 6, 0, 0, 0, 0, 0}, "1 2 0 0 0 0|     |"},
        {oms_kolm_struct_rev_2_1,
         2,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         "0 0 0 0 0 0|     |1,2,3,4,5,6,7,8,9,10"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.storedType) + " at " + RevisionText(c.rev));
        CDBH_IDB_Obj& idb = At(c.rev);
        // Offset 3 holds the TEI and offset 4 the interface type that selects the layout of the
        // bytes from offset 5 on.
        Put(TransmIf(), 3, {0x21, c.storedType});
        Put(TransmIf(), 5, c.stored);
        OMS_kolm_transmission_interf_conf_type r;
        // A layout without spare bits must still leave something definite to compare, so the field
        // starts as five blanks.
        memset(r.spareBits, ' ', 5);
        idb.GetTransmissionInterfConf(&r);
        std::string other;
        // The ten raw bytes have a meaning only for type 2. For the other types the expected text
        // ends at the last bar.
        if (c.storedType == 2)
            for (BYTE b : r.otherTypeParameter)
                other += (other.empty() ? "" : ",") + std::to_string(b);
        EXPECT_EQ(Join({r.pcmA, r.pcmB, r.crc4, r.lboA, r.lboB, r.networkTopology}) + "|" +
                      std::string(r.spareBits, 5) + "|" + other,
                  c.read);
        EXPECT_EQ(r.tei, 0x21);
        EXPECT_EQ(r.interfaceType, c.storedType);
    }
}

TEST_F(IdbTransmissionTest, TheSetterWritesTheLayoutOfTheRecordsType)
{
    struct Case
    {
        OMS_kolm_struct_rev_type rev;
        BYTE recordType;
        Bytes written; // offsets 4 to 14 after the call, from all 0xEE
    };
    // The values differ from field to field, so a byte in a wrong place cannot pass. Wherever 0xEE
    // remains, the setter has to leave the stored byte alone, such as offset 14 for E1 or the
    // whole rest after PCM B for T1 at 2:0.
    const Case cases[] = {
        // E1: type, PCM A, PCM B, CRC-4, spare bits, topology from 2:1
        {oms_kolm_struct_rev_2_1, 0, {0, 1, 2, 3, 'S', 'P', 'A', 'R', 'E', 6, 0xEE}},
        {oms_kolm_struct_rev_2_0, 0, {0, 1, 2, 3, 'S', 'P', 'A', 'R', 'E', 0xEE, 0xEE}},
        // type 2 goes out as E1 with the type byte 0; type 3 keeps 3
        {oms_kolm_struct_rev_2_1, 2, {0, 1, 2, 3, 'S', 'P', 'A', 'R', 'E', 6, 0xEE}},
        {oms_kolm_struct_rev_2_1, 3, {3, 1, 2, 3, 'S', 'P', 'A', 'R', 'E', 6, 0xEE}},
        // T1: LBO-A, LBO-B and topology from 2:1
        {oms_kolm_struct_rev_2_1, 1, {1, 1, 2, 4, 5, 6, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}},
        {oms_kolm_struct_rev_2_0, 1, {1, 1, 2, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}},
        // any other type: the ten bytes, the stored type byte kept
        {oms_kolm_struct_rev_2_1, 5, {0xEE, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.recordType) + " at " + RevisionText(c.rev));
        CDBH_IDB_Obj& idb = At(c.rev);
        Put(TransmIf(), 3, Bytes(12, 0xEE));
        OMS_kolm_transmission_interf_conf_type r;
        // The record repeats the TEI just put into the element, so the TEI does not change and the
        // comparison can begin behind it, at offset 4.
        r.tei = 0xEE;
        r.interfaceType = c.recordType;
        r.pcmA = 1;
        r.pcmB = 2;
        r.crc4 = 3;
        memcpy(r.spareBits, "SPARE", 5);
        r.lboA = 4;
        r.lboB = 5;
        r.networkTopology = 6;
        // These become 10 to 19 at offsets 5 to 14, and they may appear only for a type that is
        // none of 0 to 3. The other cases prove that they are not written there.
        for (int i = 0; i < 10; ++i)
            r.otherTypeParameter[i] = BYTE(10 + i);
        EXPECT_EQ(idb.SetTransmissionInterfConf(&r), oms_kolm_result_ok);
        EXPECT_EQ(BytesOf(TransmIf(), 4, 11), c.written);
        EXPECT_EQ(idb.DBH_IsChanged(), 1u);
    }
}

TEST_F(IdbTransmissionTest, ANewDXU_TEI_MayNotRepeatTheTEI_OfAMarkedTransceiver)
{
    // Transceiver 0 carries the default mark and transceiver 11 is marked 'P', prepared. The
    // refusal below is provoked with the prepared one, to show that its TEI counts as well.
    const std::vector<Unit> units = {{dbh_MainFunction, 1, ftDX, 0},
                                     {dbh_MainFunction, 2, ftTRX, 0},
                                     {dbh_MainFunction, 3, ftTRX, 11, 'P'}};
    CDBH_IDB_Obj& idb = At(oms_kolm_struct_rev_13_0, units);
    // The stored TEI is 5, so the 31 asked for below is a real change and has to be compared with
    // the transceivers.
    Put(TransmIf(), 3, {5, 0});
    // Byte 48 of a transceiver's main system information is its TEI. DBH_GetTEI reads this 30 back
    // at the end of the test.
    Put(Main(2)->m_data.systemInfoMain, 48, {30});
    Put(Main(3)->m_data.systemInfoMain, 48, {31});
    OMS_kolm_transmission_interf_conf_type r;
    r.tei = 31;
    const Bytes before = ImageOf(idb);
    EXPECT_EQ(idb.SetTransmissionInterfConf(&r), oms_kolm_result_illegal_value) << "prepared transceiver 11";
    // The collision has to be found before the first byte is written, so a refused call leaves
    // both the image and the change mark as they were.
    EXPECT_EQ(ImageOf(idb), before);
    EXPECT_EQ(idb.DBH_IsChanged(), 0u);

    // The same TEI as stored is never compared, and a transceiver that is not marked does not count.
    Put(TransmIf(), 3, {31});
    EXPECT_EQ(idb.SetTransmissionInterfConf(&r), oms_kolm_result_ok);
    // This image has no transceiver 11, so nothing else holds TEI 31. The test goes on using idb,
    // which means At must load the new image into the same object.
    At(oms_kolm_struct_rev_13_0, {{dbh_MainFunction, 1, ftDX, 0}, {dbh_MainFunction, 2, ftTRX, 0}});
    Put(Main(2)->m_data.systemInfoMain, 48, {30});
    r.tei = 31;
    EXPECT_EQ(idb.SetTransmissionInterfConf(&r), oms_kolm_result_ok);
    EXPECT_EQ(BytesOf(TransmIf(), 3, 1), Bytes{31});

    BYTE tei = 0;
    // A transceiver's TEI comes from its own main DB, while that of ftDX comes from the interface
    // element, where the last setter call left 31.
    idb.DBH_GetTEI(ftTRX, 0, &tei);
    EXPECT_EQ(tei, 30);
    idb.DBH_GetTEI(ftDX, 0, &tei);
    EXPECT_EQ(tei, 31);
}

TEST_F(IdbTransmissionTest, TheTEI_OfAUnitIsGatedByItsMarkThenByItsType)
{
    // A unit of a type without a TEI is present in the image, so it passes the test of its mark
    // and fails only at its type.
    CDBH_IDB_Obj& idb = At(oms_kolm_struct_rev_13_0, {{dbh_MainFunction, 1, FuncType(2), 0}});
    BYTE tei = 77;
    MarkLog();
    idb.DBH_GetTEI(FuncType(2), 0, &tei);
    EXPECT_TRUE(LogHas("(unit == ftDX) || (unit == ftTRX) || (unit == ftMCTR)"));
    MarkLog();
    // Here the type is right but the image has no transceiver 4. The log was marked anew, so the
    // missing "ftMCTR" shows that the type check never ran for this call. The 77 at the end covers
    // both refusals: neither wrote to the output.
    idb.DBH_GetTEI(ftTRX, 4, &tei);
    EXPECT_TRUE(LogHas("(IsExpected(unit, instance)) || (IsPrepared(unit, instance))"));
    EXPECT_FALSE(LogHas("ftMCTR"));
    EXPECT_EQ(tei, 77);
}

TEST_F(IdbTransmissionTest, TheESB_ListHoldsFifteenSlotsWhateverTheCountSays)
{
    CDBH_IDB_Obj& idb = At(oms_kolm_struct_rev_19_0);
    CDBH_IDB_Element* list = Cdb().m_data.kolm_ESB_DelayList_19_0;
    // Three bytes come before the count, then one count byte and 15 slots of 4 bytes: 3 + 1 + 60 =
    // 64. The element ends exactly with the last slot.
    ASSERT_EQ(list->Bound().length, 64u);
    ESB_DelayArray sixteen;
    // One entry more than the slots can take. The list is refused as a whole and not cut to
    // fifteen, so the image must stay the same.
    sixteen.SetSize(16);
    const Bytes before = ImageOf(idb);
    MarkLog();
    EXPECT_EQ(idb.SetESB_DelayList(sixteen), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("esbDelayList.GetSize()<= MAX_NO_ESB_DELAYS"));
    EXPECT_EQ(ImageOf(idb), before);

    EXPECT_EQ(idb.SetESB_DelayList(ESB_DelayArray()), oms_kolm_result_ok);
    Bytes empty = {0};
    // The growth keeps the count byte 0 and adds 60 bytes of 0xFF. An empty list therefore clears
    // all fifteen slots as well as the count.
    empty.resize(61, 0xFF);
    EXPECT_EQ(BytesOf(list, 3, 61), empty);
    ESB_DelayArray read;
    EXPECT_EQ(idb.GetESB_DelayList(read), oms_kolm_result_ok);
    EXPECT_EQ(read.GetSize(), 0);

    // A damaged count: the fifteen slots are read, the byte after the element never.
    Put(list, 3, {200});
    EXPECT_EQ(idb.GetESB_DelayList(read), oms_kolm_result_ok);
    // Taken at its word, a count of 200 would need 4 + 200 * 4 = 804 bytes in an element of 64, so
    // the getter limits it to the slots there are.
    EXPECT_EQ(read.GetSize(), 15);
}

TEST_F(IdbTransmissionTest, TheDelayOfAUnitComesFromItsMainOrSubDB)
{
    // One unit of each class: the main and the sub unit have a delay of their own, the passive one
    // is there to be refused although the IDB holds it.
    const std::vector<Unit> units = {{dbh_MainFunction, 1, ftTRX, 2},
                                     {dbh_SubFunction, 1, FuncType(4), 0},
                                     {dbh_PassiveFunction, 1, FuncType(3), 0}};
    CDBH_IDB_Obj& idb = At(oms_kolm_struct_rev_13_0, units);
    Put(Main(1)->m_data.delayValue7_0, 3, {0x01, 0x02});
    // Unit 1 exists in three classes here, so the class passed to GetUnitDB decides which DB comes
    // back and which type the cast has to name.
    auto* sub = static_cast<CDBH_SFDB_Obj*>(idb.GetUnitDB(dbh_SubFunction, 1));
    Put(sub->m_data.delayValue7_0, 3, {0x03, 0x04});
    WORD delay = 9;
    EXPECT_EQ(idb.GetRU_Delay(ftTRX, 2, &delay), oms_kolm_result_ok);
    EXPECT_EQ(delay, 0x0102);
    EXPECT_EQ(idb.GetRU_Delay(FuncType(4), 0, &delay), oms_kolm_result_ok);
    EXPECT_EQ(delay, 0x0304);
    MarkLog();
    EXPECT_EQ(idb.GetRU_Delay(FuncType(3), 0, &delay), oms_kolm_result_not_main_or_sub_unit);
    // The variable still held 0x0304 from the call before, so the 0 was written by the refused
    // call. A caller cannot mistake an earlier delay for this unit's. The refusal is an ordinary
    // answer and logs nothing.
    EXPECT_EQ(delay, 0);
    EXPECT_EQ(ErrorLog(), "");
}

} // namespace
