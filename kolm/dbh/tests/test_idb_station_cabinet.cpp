// The system type, the node entries of the cabinet parameters, the shared cabinet identifier and the
// support-unit attributes, read and written in place.
#include "kolm/dbh/dbh_cdb_obj.h"

#include "test_support/idb_builder.h"

#include <cstring>

namespace
{

using namespace idb_builder;

class IdbCabinetTest : public IdbTest
{
};

TEST_F(IdbCabinetTest, SystemTypeOr32)
{
    CDBH_IDB_Obj& none = NewIdb();
    EXPECT_EQ(none.GetSystemType(), SystemType(32));
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_26_0);
    Raw(Cdb(idb).kolm_System_Type)[3] = 8;
    EXPECT_EQ(idb.GetSystemType(), stGSM900);
    idb.DBH_PrepareRead(false);
    EXPECT_EQ(idb.GetSystemType(), stGSM900) << "readable while the station reads";
}

TEST_F(IdbCabinetTest, NodeEntryKeepsItsBlanks)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_26_0);
    BYTE* e = Raw(Cdb(idb).kolm_CabinetParameters_26_0);
    e[45] = 1;
    memset(e + 46, ' ', 40);
    memcpy(e + 46, "NODE B", 6);
    BYTE entry = 1;
    BYTE profile = 9;
    CString id;
    ASSERT_EQ(idb.GetCabinetParameters_26_0(entry, profile, id), oms_kolm_result_ok);
    EXPECT_EQ(profile, 1);
    EXPECT_EQ(id, CString("NODE B") + CString(' ', 34));

    entry = 8;
    profile = 9;
    EXPECT_EQ(idb.GetCabinetParameters_26_0(entry, profile, id), oms_kolm_result_not_ok);
    EXPECT_EQ(profile, 9) << "a node past the eight reads nothing";

    CDBH_IDB_Obj& old = Idle(oms_kolm_struct_rev_21_0);
    entry = 0;
    MarkLog();
    EXPECT_EQ(old.GetCabinetParameters_26_0(entry, profile, id), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("Require failed : GetStructRev() >= oms_kolm_struct_rev_26_0"));
}

TEST_F(IdbCabinetTest, SharedCabinetIdentifierIsStoredAsGiven)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_50_0);
    BYTE* e = Raw(Cdb(idb).kolm_Shared_Cabinet_Identifier);
    memset(e + 3, 'X', 38);
    ASSERT_EQ(idb.SetKolm_SharedCabinetParameters("ab 12"), oms_kolm_result_ok);
    EXPECT_EQ(memcmp(e + 3, "ab 12", 5), 0);
    for (int i = 5; i < 38; ++i)
        ASSERT_EQ(e[3 + i], 0) << i;
    EXPECT_EQ(idb.DBH_IsChanged(), 1u);
    Kolm_SharedCabinetParameters out;
    ASSERT_EQ(idb.GetKolm_SharedCabinetParameters(out), oms_kolm_result_ok);
    EXPECT_EQ(out.identifier, CString("ab 12"));

    CDBH_IDB_Obj& old = Idle(oms_kolm_struct_rev_46_0);
    MarkLog();
    EXPECT_EQ(old.SetKolm_SharedCabinetParameters("A"), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("Require failed : NULL != m_cdb->m_data.kolm_Shared_Cabinet_Identifier"));
    EXPECT_EQ(old.GetKolm_SharedCabinetParameters(out), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("GetStructRev() >= oms_kolm_struct_rev_50_0"));
    CDBH_IDB_Obj& none = NewIdb();
    EXPECT_EQ(none.SetKolm_SharedCabinetParameters("A"), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("Require failed : NULL != m_cdb"));
}

TEST_F(IdbCabinetTest, SupportUnitAttributesOfAll30Units)
{
    CDBH_IDB_Obj& idb = Idle(oms_kolm_struct_rev_55_0);
    BYTE* e = Raw(Cdb(idb).kolm_SU_Attributes);
    memset(e + 3, 0, 30 * 136);
    BYTE* su = e + 3 + 136 * 29; // the last unit
    const BYTE head[] = {7, 2, 2, 142, 1, 143, 2, 0, 0, 1};
    memcpy(su, head, sizeof head);
    BYTE* info = su + 10;
    info[0] = 0x01;
    info[1] = 0x02;
    memset(info + 2, ' ', 32);
    memcpy(info + 2, "OBJ", 3);
    const BYTE tail[] = {0x00, 0x50, 0x0A, 0x0B, 0x0C, 0x0D, 0x12, 0x34};
    memcpy(info + 34, tail, sizeof tail);
    // A damaged count past the room of the unit stops at the three it holds.
    e[3 + 136 * 4 + 2] = 200;

    SU_Attributes data;
    data.entries.SetSize(30);
    ASSERT_EQ(idb.GetKolm_SU_Attributes(&data), oms_kolm_result_ok);
    const SU_Attributes_Entry& last = data.entries[29];
    EXPECT_EQ(last.suInstance, 7);
    EXPECT_EQ(last.providedService, 2);
    ASSERT_EQ(last.reservedBy.GetSize(), 2);
    EXPECT_EQ(last.reservedBy[1].funcType, 143);
    EXPECT_EQ(last.reservedBy[1].instance, 2);
    ASSERT_EQ(last.addressInfo.GetSize(), 1);
    EXPECT_EQ(last.addressInfo[0].hostedSU_Ref, 0x0102);
    EXPECT_EQ(last.addressInfo[0].hostedObjRef, CString("OBJ") + CString(' ', 29));
    EXPECT_EQ(last.addressInfo[0].hostedPortNumber, 0x50);
    EXPECT_EQ(last.addressInfo[0].suBusAddress, 0x0A0B0C0D);
    EXPECT_EQ(last.addressInfo[0].suHostPortNumber, 0x1234);
    EXPECT_EQ(data.entries[4].reservedBy.GetSize(), 3);
    EXPECT_EQ(data.entries[4].noOfReservedBy, 3);
    EXPECT_EQ(data.entries[0].addressInfo.GetSize(), 0);

    CDBH_IDB_Obj& old = Idle(oms_kolm_struct_rev_54_0);
    MarkLog();
    EXPECT_EQ(old.GetKolm_SU_Attributes(&data), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("Require failed : oms_kolm_struct_rev_55_0 <= GetStructRev()"));
    SU_Attributes small;
    EXPECT_EQ(idb.GetKolm_SU_Attributes(&small), oms_kolm_result_not_ok);
}

} // namespace
