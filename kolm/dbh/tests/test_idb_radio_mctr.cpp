// MCTR and MF ring accessors: the byte-level rows at and below each element's revision, the relation
// written into the MCTR units the lists name whatever their instances, the information blocks, and the
// ring of unit 152/0 with a damaged count.
#include "idb_radio_support.h"

namespace
{

using namespace idb_builder;
using namespace idb_radio;

class IdbMCTRTest : public IdbRadioTest
{
protected:
    // The cast is not checked, so the number must belong to a main function unit that the test has
    // passed to At beforehand.
    CDBH_MFDB_Obj* Main(int number)
    {
        return static_cast<CDBH_MFDB_Obj*>(m_idb->GetUnitDB(dbh_MainFunction, number));
    }
};

TEST_F(IdbMCTRTest, EveryAccessorWritesOrReadsItsBytesFromItsRevisionOn)
{
    const std::vector<AccessorRow> rows = {
        {"SetMCTR_Capability",
         oms_kolm_struct_rev_31_0,
         "GetStructRev() >= m_cdb->m_data.kolm_MCTR_Capabilities->m_elementStructRev",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_MCTR_Capabilities; },
         [](CDBH_IDB_Obj& idb, std::string&)
         {
             Kolm_MCTR_Capabilities r;
             r.number = 1;
             r.capability[0] = 0x0102;
             // The last word is filled although the number is 1. The expected bytes end in 3 and
             // 4, so the setter writes all twelve words, high byte first, whatever the number
             // says.
             r.capability[11] = 0x0304;
             return int(idb.SetMCTR_Capability(r));
         },
         3,
         {1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 4},
         true,
         false,
         ""},
        {"SetMCTR_Configuration",
         oms_kolm_struct_rev_28_0,
         "GetStructRev() >= oms_kolm_struct_rev_28_0",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_MCTR_Configuration; },
         [](CDBH_IDB_Obj& idb, std::string&)
         {
             Kolm_MCTR_Configuration r;
             // The values differ in width: 0, 25 and 38 take one byte, while 1 and 26 take two,
             // high byte first. An index is therefore not a byte offset; value 38 lands directly
             // behind value 26.
             r.value[0] = 1;
             r.value[1] = 0x0A0B;
             r.value[25] = 2;
             r.value[26] = 0x0C0D;
             r.value[38] = 5;
             return int(idb.SetMCTR_Configuration(r));
         },
         3,
         {1, 0x0A, 0x0B, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0x0C, 0x0D, 5},
         true,
         true,
         ""},
        {"GetMCTR_Configuration31_0",
         oms_kolm_struct_rev_31_0,
         "GetStructRev() >= oms_kolm_struct_rev_31_0",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_MCTR_Configuration_31_0; },
         [](CDBH_IDB_Obj& idb, std::string& t)
         {
             Kolm_MCTR_Configuration r;
             const int result = idb.GetMCTR_Configuration31_0(r);
             // The picked values cover both widths. The stored bytes 1 and 0 for value 26 must
             // read as 256, which a swapped byte order would turn into 1.
             t = std::to_string(r.value[0]) + " " + std::to_string(r.value[1]) + " " +
                 std::to_string(r.value[25]) + " " + std::to_string(r.value[26]) + " " +
                 std::to_string(r.value[38]);
             return result;
         },
         3,
         {3, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 1, 0, 7},
         false,
         false,
         "3 9 4 256 7"},
        {"GetMCTRReMCPARelation",
         oms_kolm_struct_rev_32_0,
         "GetStructRev() >= oms_kolm_struct_rev_32_0",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_MCTR_RE_MCPA_Relation; },
         [](CDBH_IDB_Obj& idb, std::string& t)
         {
             Kolm_MCTR_ReMCPARelation r;
             const int result = idb.GetMCTRReMCPARelation(r);
             // Entry 1 is read out although the stored number is 1, so the getter fills entries
             // past the number, and a caller has to go by the number itself.
             t = std::to_string(r.number) + " " + std::to_string(r.entry[1].reInstance) + "/" +
                 std::to_string(r.entry[1].mcpaIndex);
             return result;
         },
         3,
         {1, 0, 0, 6, 2},
         false,
         false,
         "1 6/2"},
    };
    RunRows(rows);
}

TEST_F(IdbMCTRTest, TheConfigurationWantsIdleEvenToRead)
{
    CDBH_IDB_Obj& idb = At(oms_kolm_struct_rev_31_0);
    // The revision is valid, so leaving idle is what makes the read fail.
    idb.DBH_PrepareRead(false);
    Kolm_MCTR_Configuration r;
    MarkLog();
    EXPECT_EQ(idb.GetMCTR_Configuration(r), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("Require failed : m_state.idb_State == idle"));
}

TEST_F(IdbMCTRTest, TheRelationReachesTheListedUnitsWhateverTheirInstances)
{
    // The instances 3 and 7 match neither the entry indices nor the RE instances below, so a
    // setter that looked units up by instance would miss them.
    CDBH_IDB_Obj& idb = At(oms_kolm_struct_rev_32_0,
                           {{dbh_MainFunction, 1, ftMCTR, 3}, {dbh_MainFunction, 2, ftMCTR, 7, 'P'}});
    Kolm_MCTR_ReMCPARelation r;
    r.number = 2;
    r.entry[0] = {4, 1};
    r.entry[1] = {5, 2};
    EXPECT_EQ(idb.SetMCTRReMCPARelation(r), oms_kolm_result_ok);
    EXPECT_EQ(BytesOf(Cdb().m_data.kolm_MCTR_RE_MCPA_Relation, 3, 5), (Bytes{2, 4, 1, 5, 2}));
    // Entries are handed out by position in the unit list: unit 1 receives the 4 of entry 0 and
    // unit 2 the 5 of entry 1. The IDB is still not marked as changed after these writes.
    EXPECT_EQ(BytesOf(Main(1)->m_data.type28_0, 3, 1), Bytes{4});
    EXPECT_EQ(BytesOf(Main(2)->m_data.type28_0, 3, 1), Bytes{5});
    EXPECT_EQ(idb.DBH_IsChanged(), 0u);

    // The first byte put here is the element's count at offset 3. The information block leaves it
    // out and starts with the 9 at offset 4.
    Put(Main(2)->m_data.dependentRU_Info, 3, {1, 9, 8, 7});
    auto info = std::make_unique<Kolm_MCTR_Infor>();
    EXPECT_EQ(idb.GetMCTRInfor(*info), oms_kolm_result_ok);
    ASSERT_EQ(info->number, 2u);
    EXPECT_EQ(Bytes(info->entry[1].itemId, info->entry[1].itemId + 2), (Bytes{'M', 2}));
    EXPECT_EQ(Bytes(info->entry[1].data, info->entry[1].data + 3), (Bytes{9, 8, 7}));
    // Never more than the element holds: its own bytes, then zeros.
    const DWORD length = Main(2)->m_data.dependentRU_Info->Bound().length;
    // A block has room for 511 bytes, and 4 + 511 = 515 is the longest element that fits. The
    // check also keeps the size 511 - (length - 4) below from going negative.
    ASSERT_LT(length, 515u + 1);
    EXPECT_EQ(Bytes(info->entry[1].data + (length - 4), info->entry[1].data + 511),
              Bytes(511 - (length - 4), 0));

    // Without any MCTR unit the call still succeeds and reports zero blocks.
    At(oms_kolm_struct_rev_32_0);
    info = std::make_unique<Kolm_MCTR_Infor>();
    EXPECT_EQ(idb.GetMCTRInfor(*info), oms_kolm_result_ok);
    EXPECT_EQ(info->number, 0u);
}

TEST_F(IdbMCTRTest, TheRingOfUnit152)
{
    CDBH_IDB_Obj& idb = At(oms_kolm_struct_rev_36_0, {{dbh_MainFunction, 1, FuncType(152), 0}});
    CDBH_IDB_Element* ring = Main(1)->m_data.ring;
    // The length is 4 + 3 * 4: three leading bytes, the count, and three slots of four bytes.
    ASSERT_EQ(ring->Bound().length, 16u);
    MFRing r;
    r.number = 2;
    r.entry[0] = {1, 2, 3, 4};
    // The last field is wider than its stored byte: only the low byte of 0x108 is kept, so 8 is
    // expected.
    r.entry[1] = {5, 6, 7, 0x108};
    EXPECT_EQ(idb.SetMFRing(r), oms_kolm_result_ok);
    EXPECT_EQ(BytesOf(ring, 3, 9), (Bytes{2, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(idb.DBH_IsChanged(), 0u);

    Put(ring, 3, {0});
    MFRing kept;
    // With a stored count of 0 the getter sets the number but leaves the entries as they were, so
    // the 9 has to remain.
    kept.entry[0].activePath = 9;
    EXPECT_EQ(idb.GetMFRing(kept), oms_kolm_result_ok);
    EXPECT_EQ(kept.number, 0u);
    EXPECT_EQ(kept.entry[0].activePath, 9);

    // Reading cuts the count of 200 to the three slots, while writing four entries is refused.
    Put(ring, 3, {200});
    EXPECT_EQ(idb.GetMFRing(kept), oms_kolm_result_ok);
    EXPECT_EQ(kept.number, 3u) << "three slots in the element";
    r.number = 4;
    EXPECT_EQ(idb.SetMFRing(r), oms_kolm_result_not_ok);
}

} // namespace
