// RI port, shelf and hub-position accessors: the byte-level rows at and below each element's revision,
// the CPRI links of unit 152/0, the hub positions of marked units only, the caller's arrays, and counts
// past the slots of a damaged image or of a record.
#include "idb_radio_support.h"

namespace
{

using namespace idb_builder;
using namespace idb_radio;

class IdbPortsTest : public IdbRadioTest
{
};

// The getter rows start from prefilled records where it matters, so that they also show what a
// getter leaves alone and what it replaces.
TEST_F(IdbPortsTest, EveryAccessorWritesOrReadsItsBytesFromItsRevisionOn)
{
    const std::vector<AccessorRow> rows = {
        {"GetKolm_ShelfInfo", oms_kolm_struct_rev_27_0, "GetStructRev() >= oms_kolm_struct_rev_27_0",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_ShelfInfo; },
         [](CDBH_IDB_Obj& idb, std::string& t)
         {
             // The numbers are joined without separators, which is unambiguous only because the
             // row uses single digits.
             ShelfInfoArray shelves;
             const int result = idb.GetKolm_ShelfInfo(shelves);
             for (INT_PTR i = 0; i < shelves.GetSize(); ++i)
                 t += std::to_string(shelves[i].boardOrientation) + "[" +
                      shelves[i].shelfContent.GetString() + "]" +
                      std::to_string(shelves[i].numberOfPositions) +
                      std::to_string(shelves[i].positionInCabinet) +
                      std::to_string(shelves[i].cabinetIdentifier) +
                      std::to_string(shelves[i].shelfIdentifier);
             return result;
         },
         3,
         []
         {
             Bytes b = {1, 2, 'C', 'T', ' '};
             // The resize pads the text: one byte of count, one of orientation and 36 of shelf
             // content, after which the four single bytes follow. A shelf takes 41 bytes in all.
             b.resize(1 + 1 + 36, 0);
             b.insert(b.end(), {3, 4, 5, 6});
             return b;
         }(),
         false, false, "2[CT ]3456"},
        {"SetSSHWU_HubPosition",
         oms_kolm_struct_rev_32_0,
         "GetStructRev() >= oms_kolm_struct_rev_32_0",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_SSHWU_HubPosition; },
         [](CDBH_IDB_Obj& idb, std::string&)
         {
             SSHWU_HubPosition r;
             r.numberOfEntries = 1;
             // The instance 0x102 does not fit into the single byte it has in the element, and
             // only its low byte 2 is stored.
             r.entries.Add(ECUHubPosition{18, FuncType(142), 0x102});
             return int(idb.SetSSHWU_HubPosition(r));
         },
         3,
         {1, 18, 142, 2},
         true,
         false,
         ""},
        {"SetKolm_DU_IDL2_Data",
         oms_kolm_struct_rev_41_0,
         "GetStructRev() >= oms_kolm_struct_rev_41_0",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_DU_IDL2; },
         [](CDBH_IDB_Obj& idb, std::string&)
         {
             Kolm_DU_IDL2_Data r{2, {7, 8}};
             return int(idb.SetKolm_DU_IDL2_Data(r));
         },
         3,
         {2, 7, 8},
         true,
         false,
         ""},
        {"GetKolm_DU_IDL2_Data",
         oms_kolm_struct_rev_41_0,
         "GetStructRev() >= oms_kolm_struct_rev_41_0",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_DU_IDL2; },
         [](CDBH_IDB_Obj& idb, std::string& t)
         {
             // The record is filled with 9 beforehand. The stored count is 1, so only the first
             // port is taken: the second keeps its 9 although the image holds a 6 there.
             Kolm_DU_IDL2_Data r{9, {9, 9}};
             const int result = idb.GetKolm_DU_IDL2_Data(r);
             t = std::to_string(r.numberOfEntries) + " " + std::to_string(r.port[0]) + " " +
                 std::to_string(r.port[1]);
             return result;
         },
         3,
         {1, 5, 6},
         false,
         false,
         "1 5 9"},
        {"SetKolm_EC_CascadingOrder_Data",
         oms_kolm_struct_rev_44_0,
         "GetStructRev() >= oms_kolm_struct_rev_44_0",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_EC_CascadingOrder; },
         [](CDBH_IDB_Obj& idb, std::string&)
         {
             Kolm_EC_CascadingOrder r;
             r.nodeCascadingOrder = 2;
             // The count says 3 but the array has one entry. This setter accepts that, stores the
             // count as given and writes zeros for the two entries that are missing.
             r.numberOfEntries = 3;
             r.entries.Add(9);
             return int(idb.SetKolm_EC_CascadingOrder_Data(r));
         },
         3,
         {2, 3, 9, 0, 0},
         true,
         false,
         ""},
        {"GetKolm_EC_CascadingOrder_Data",
         oms_kolm_struct_rev_44_0,
         "GetStructRev() >= oms_kolm_struct_rev_44_0",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_EC_CascadingOrder; },
         [](CDBH_IDB_Obj& idb, std::string& t)
         {
             Kolm_EC_CascadingOrder r;
             // Three old entries show that this getter replaces the array's content; the result is
             // 4 and 5 alone, without 77 to 79.
             r.entries.Add(77);
             r.entries.Add(78);
             r.entries.Add(79);
             const int result = idb.GetKolm_EC_CascadingOrder_Data(r);
             t = std::to_string(r.nodeCascadingOrder) + ":";
             for (INT_PTR i = 0; i < r.entries.GetSize(); ++i)
                 t += " " + std::to_string(r.entries[i]);
             return result;
         },
         3,
         {1, 2, 4, 5},
         false,
         false,
         "1: 4 5"},
        {"SetKolm_Cadidate_RI_Port_List_Data",
         oms_kolm_struct_rev_48_0,
         "GetStructRev() >= oms_kolm_struct_rev_48_0",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_Cadidate_RI_Port_List; },
         [](CDBH_IDB_Obj& idb, std::string&)
         {
             Cadidate_RI_Port_List_Data r;
             r.numberOfEntries = 1;
             // The order differs between record and image: the record has unit type, instance and
             // port, while the element stores the port first, giving 2, 153, 4.
             r.entries.Add(Cadidate_RI_Port{FuncType(153), 4, 2});
             return int(idb.SetKolm_Cadidate_RI_Port_List_Data(r));
         },
         3,
         {1, 2, 153, 4},
         true,
         false,
         ""},
        {"GetKolm_Cadidate_RI_Port_List_Data",
         oms_kolm_struct_rev_48_0,
         "GetStructRev() >= oms_kolm_struct_rev_48_0",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_Cadidate_RI_Port_List; },
         [](CDBH_IDB_Obj& idb, std::string& t)
         {
             // The stored triples are port, type and instance, so 3, 153, 1 is read as port 3 of
             // unit 153/1.
             Cadidate_RI_Port_List_Data r;
             const int result = idb.GetKolm_Cadidate_RI_Port_List_Data(r);
             t = std::to_string(r.numberOfEntries);
             for (INT_PTR i = 0; i < r.entries.GetSize(); ++i)
                 t += " " + std::to_string(int(r.entries[i].funcType)) + "/" +
                      std::to_string(r.entries[i].instance) + "@" +
                      std::to_string(r.entries[i].candidatePort);
             return result;
         },
         3,
         {2, 1, 152, 0, 3, 153, 1},
         false,
         false,
         "2 152/0@1 153/1@3"},
    };
    RunRows(rows);
}

// The links belong to a unit's own element, so two conditions must hold: main unit 152/0 exists
// and the revision has the links. Each is broken on its own before the working case is tried.
TEST_F(IdbPortsTest, TheCPRI_LinksAreThoseOfMainUnit152)
{
    CPRI_LinkArray links;
    // No unit 152/0, or an IDB older than the links: 12.
    CDBH_IDB_Obj& idb = At(oms_kolm_struct_rev_28_0, {{dbh_MainFunction, 1, ftDX, 0}});
    EXPECT_EQ(idb.DBH_GetCPRILinkConfiguration(links), oms_kolm_result_not_ok);
    EXPECT_EQ(idb.DBH_SetCPRILinkConfiguration(links), oms_kolm_result_not_ok);
    At(Below(oms_kolm_struct_rev_28_0), {{dbh_MainFunction, 1, FuncType(152), 0}});
    EXPECT_EQ(idb.DBH_GetCPRILinkConfiguration(links), oms_kolm_result_not_ok);
    // The failed reads must leave the caller's array empty, as it is filled and used further down.
    EXPECT_EQ(links.GetSize(), 0);

    At(oms_kolm_struct_rev_28_0, {{dbh_MainFunction, 1, FuncType(152), 0}});
    CDBH_IDB_Element* cpri =
        static_cast<CDBH_MFDB_Obj*>(idb.GetUnitDB(dbh_MainFunction, 1))->m_data.cpriLinkConfiguration;
    // The checks below read up to offset 27: 3 for the start, 1 for the count and six links of 4
    // bytes make 28.
    ASSERT_GE(cpri->Bound().length, 28u);
    // Eight links are given for six slots. The setter stores the first six, writes 6 as the count
    // and still reports ok, so the last two are dropped without an error.
    for (int i = 0; i < 8; ++i)
        links.Add(CPRI_LinkData{-1, 1, 2, DWORD(0x100 + i)});
    EXPECT_EQ(idb.DBH_SetCPRILinkConfiguration(links), oms_kolm_result_ok);
    EXPECT_EQ(idb.DBH_IsChanged(), 1u);
    // A link is stored as speed, two single bytes and port. The speed -1 becomes 0xFF, and of the
    // ports 0x100 and 0x101 only the low bytes 0 and 1 remain.
    EXPECT_EQ(BytesOf(cpri, 3, 9), (Bytes{6, 0xFF, 1, 2, 0, 0xFF, 1, 2, 1}));
    // The sixth link starts at 4 + 5 * 4 = 24.
    EXPECT_EQ(BytesOf(cpri, 24, 4), (Bytes{0xFF, 1, 2, 5}));

    // The getter appends, and a damaged count reads the six slots there are.
    Put(cpri, 3, {9});
    CPRI_LinkArray read;
    // One entry is already there, so six appended links give a size of 7 and the first link read
    // is at index 1.
    read.Add(CPRI_LinkData{});
    EXPECT_EQ(idb.DBH_GetCPRILinkConfiguration(read), oms_kolm_result_ok);
    ASSERT_EQ(read.GetSize(), 7);
    // The byte 0xFF has to come back as a signed value, not as 255.
    EXPECT_EQ(read[1].lineSpeed, -1);
    EXPECT_EQ(read[6].port, 5u);
}

// The getter compares the type and instance of the stored entries with the units set up in the
// image and skips those without a match. The count it returns is that of the entries kept, not the
// stored one.
TEST_F(IdbPortsTest, HubPositionsAreThoseOfMarkedUnitsOnly)
{
    CDBH_IDB_Obj& idb = At(oms_kolm_struct_rev_32_0,
                           {{dbh_SubFunction, 1, FuncType(142), 0}, {dbh_SubFunction, 2, FuncType(143), 1}});
    // After the count come triples of hub position, type and instance. The third, 20 for unit
    // 143/2, has no unit set up above.
    Put(Cdb().m_data.kolm_SSHWU_HubPosition, 3, {3, 18, 142, 0, 19, 143, 1, 20, 143, 2});
    SSHWU_HubPosition r;
    EXPECT_EQ(idb.GetSSHWU_HubPosition(r), oms_kolm_result_ok);
    EXPECT_EQ(r.numberOfEntries, 2u) << "143/2 is not marked";
    ASSERT_EQ(r.entries.GetSize(), 2);
    EXPECT_EQ(r.entries[0].hubPosition, 18u);
    EXPECT_EQ(r.entries[1].funcType, FuncType(143));

    // A record whose count passes its array is refused before a byte is written.
    const Bytes before = ImageOf(idb);
    // The array has two entries after the read, so raising the count to 3 is enough to make the
    // record inconsistent.
    r.numberOfEntries = 3;
    MarkLog();
    EXPECT_EQ(idb.SetSSHWU_HubPosition(r), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("hubPositions.numberOfEntries <= hubPositions.entries.GetSize()"));
    EXPECT_EQ(ImageOf(idb), before);
}

// The revision is the newest of those these elements need, so all five lists can be read from the
// same image.
TEST_F(IdbPortsTest, ListGettersAppendAndDamagedCountsStayInsideTheirSlots)
{
    CDBH_IDB_Obj& idb = At(oms_kolm_struct_rev_48_0);
    // Only the count is set, as the content of the shelves does not matter for how many are
    // appended.
    Put(Cdb().m_data.kolm_ShelfInfo, 3, {2});
    ShelfInfoArray shelves;
    idb.GetKolm_ShelfInfo(shelves);
    idb.GetKolm_ShelfInfo(shelves);
    EXPECT_EQ(shelves.GetSize(), 4) << "every shelf twice";

    struct Case
    {
        const char* name;
        CDBH_IDB_Element* element;
        WORD countAt;
        // The call returns the number of entries taken, either from the record's count or from its
        // array's size. Each lambda starts with a fresh record, because getters that append would
        // otherwise add to earlier entries.
        std::function<DWORD()> read;
        DWORD slots;
    };
    const Case cases[] = {
        {"DU IDL2", Cdb().m_data.kolm_DU_IDL2, 3,
         [&]
         {
             Kolm_DU_IDL2_Data r;
             idb.GetKolm_DU_IDL2_Data(r);
             return r.numberOfEntries;
         },
         2},
        {"EC cascading order", Cdb().m_data.kolm_EC_CascadingOrder, 4,
         [&]
         {
             Kolm_EC_CascadingOrder r;
             idb.GetKolm_EC_CascadingOrder_Data(r);
             return DWORD(r.entries.GetSize());
         },
         7},
        {"candidate RI ports", Cdb().m_data.kolm_Cadidate_RI_Port_List, 3,
         [&]
         {
             Cadidate_RI_Port_List_Data r;
             idb.GetKolm_Cadidate_RI_Port_List_Data(r);
             return DWORD(r.entries.GetSize());
         },
         6},
        {"shelves", Cdb().m_data.kolm_ShelfInfo, 3,
         [&]
         {
             ShelfInfoArray r;
             idb.GetKolm_ShelfInfo(r);
             return DWORD(r.GetSize());
         },
         50},
        {"hub positions", Cdb().m_data.kolm_SSHWU_HubPosition, 3,
         [&]
         {
             SSHWU_HubPosition r;
             idb.GetSSHWU_HubPosition(r);
             return r.numberOfEntries;
         },
         0}, // no unit is marked, so none is taken however many the count says
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Put(c.element, c.countAt, {255});
        // The image is copied after the damage, so the comparison shows that reading does not
        // repair the stored count: only what the caller gets is limited.
        const Bytes before = ImageOf(idb);
        EXPECT_EQ(c.read(), c.slots);
        EXPECT_EQ(ImageOf(idb), before);
    }

    // The setter is stricter than the getter: a count of 3 for two ports is refused with a logged
    // condition and not cut down to 2.
    Kolm_DU_IDL2_Data three{3, {1, 2}};
    MarkLog();
    EXPECT_EQ(idb.SetKolm_DU_IDL2_Data(three), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("data.numberOfEntries <= MAX_NO_OF_DU_IDL2"));
}

} // namespace
